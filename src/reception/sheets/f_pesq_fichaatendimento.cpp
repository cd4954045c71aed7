/*
 * Adds the filters for encounter sheets to the common search dialog and builds the query they
 * describe. MontaSQL copies the controls into a TFiltroPesqFicha, and
 * MontaPesquisaFichaAtendimento turns that into SQL, parameters and a sort index without touching
 * the form. The position chosen in cmbCampo picks both the column searched and the column sorted
 * by, so the combo's items and the two arrays below must keep the same order.
 */
#include "reception/sheets/f_pesq_fichaatendimento.h"

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"

namespace vel {

TfrmPesq_FichaAtendimento& frmPesq_FichaAtendimento() { return SessionInstance<TfrmPesq_FichaAtendimento>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_FichaAtendimento", .Bounds = {0, 0, 760, 520}, .Caption = "Localizando Ficha de Atendimento"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 140, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {156, 24, 330, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {494, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {592, 4, 120, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {592, 24, 150, 24}},
    {.Name = "pnOpcoes", .Align = alTop, .Height = 25},
    {.Name = "cxHoje", .Parent = "pnOpcoes", .Bounds = {8, 3, 260, 20}},
    {.Name = "chObservacao", .Parent = "pnOpcoes", .Bounds = {300, 3, 260, 20}},
    {.Name = "deData1", .Parent = "pnOpcoes", .Bounds = {8, 26, 130, 30}, .Visible = false},
    {.Name = "deData2", .Parent = "pnOpcoes", .Bounds = {146, 26, 130, 30}, .Visible = false},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {560, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {650, 8, 85, 26}},
};

// The sheet number is cast to text so that LIKE can compare it: "12" with "Começando" finds 12,
// 120 and 1234.
constexpr const char* kColunaCampo[] = {"P.NOME", "M.NOME", "CAST(F.NFICHA AS VARCHAR(12))"};
// These are column names of the result, used to sort the loaded rows, not table columns for the
// SQL.
constexpr const char* kOrdemCampo[] = {"PACIENTE", "MEDICO", "NFICHA"};

// A combo without a selection gives -1, which becomes 0, the patient. The limit 2 must follow the
// length of the two arrays.
int Indice(int i) { return i >= 0 && i <= 2 ? i : 0; }

}  // namespace

// Each filter is appended as " AND (...)", so query 8 must end inside its WHERE clause, with no
// ORDER BY of its own.
TConsultaPesquisa MontaPesquisaFichaAtendimento(const TFiltroPesqFicha& Filtro) {
  TConsultaPesquisa q;
  q.SQL = TFichaatendimento.Get_SQL(8);
  // The unit is passed even when it is 0; it is up to the text of query 8 to read 0 as every unit.
  q.Param("CD_UNIDADE", Variant(Filtro.Unidade));
  // Today's filter replaces the period: with Hoje set, Data1 and Data2 are ignored.
  if (Filtro.Hoje) {
    q.SQL += " AND (F.DATA = :DATA_HOJE)";
    q.Param("DATA_HOJE", DataParam(Filtro.DataHoje));
  } else {
    // The two bounds are independent and inclusive. With Data1 at 0 and Data2 set, the search
    // takes every sheet up to and including that day.
    if (Filtro.Data1 > 0) {
      q.SQL += " AND (F.DATA >= :DATA1)";
      q.Param("DATA1", DataParam(Filtro.Data1));
    }
    if (Filtro.Data2 > 0) {
      q.SQL += " AND (F.DATA <= :DATA2)";
      q.Param("DATA2", DataParam(Filtro.Data2));
    }
  }
  const int campo = Indice(Filtro.Campo);
  if (!Filtro.Conteudo.empty()) {
    q.SQL += std::string(" AND (") + kColunaCampo[campo] + " LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250)))";
    // "SILVA" becomes "SILVA%", or "%SILVA%" when Opcao is 1. Any other Opcao, -1 included,
    // searches from the beginning of the text.
    q.Param("PESQUISA_CONTEUDO", Filtro.Opcao == 1 ? "%" + Filtro.Conteudo + "%" : Filtro.Conteudo + "%");
  }
  if (Filtro.Observacao) q.SQL += " AND (F.FLG_OBSERVACAO = 'S')";
  q.SQL += " ORDER BY P.NOME";
  q.Indice = kOrdemCampo[campo];
  return q;
}

TfrmPesq_FichaAtendimento::TfrmPesq_FichaAtendimento(TComponent* owner)
    : TfrmPesquisa_Base(owner, "frmPesq_FichaAtendimento") {
  ApplyLayout(*this, kLayout);
  cmbCampo.SetItems({"Nome Paciente", "Nome Profissional", "Nº FA"});
  cmbCampo.SetItemIndex(0);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  deData1.SetFieldLabel("Período de");
  deData2.SetFieldLabel("até");
  Colunas({{"NFICHA", "Ficha", 70},
           {"DATA", "Data", 85},
           {"PACIENTE", "Paciente", 230},
           {"CD_LEITO", "Leito", 55},
           {"CONVENIO", "Convênio", 110},
           {"QTD_REQ", "Req. Farm.", 70},
           {"DE_SETOR", "Setor", 110},
           {"ESPECIFICACAO", "Especialidade", 150}});
  Escolhas = {{"OPCAO", &cmbOpcao}, {"CAMPO", &cmbCampo}};
  cxHoje.OnChange = [this](TComponent&) { cxHojeClick(); };
  cmbCampo.OnChange = [this](TComponent&) { cmbCampoChange(); };
  deData2.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key != vk::Return) return;
    Key = 0;
    btnPesquisa.SetFocus();
  };
  // The risk level's colour with black text; an absent sheet without one in grey.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    TField* cor = cdsPesquisa.FindField("COR_GRID");
    // A missing COR_GRID field, or a text that gives no colour, falls through to the absence test.
    // An absent sheet that has a risk colour therefore keeps that colour with black text.
    if (auto c = cor ? CorDoTexto(cor->AsString()) : std::nullopt) {
      a.Color = *c;
      a.FontColor = clBlack;
    } else if (TField* f = cdsPesquisa.FindField("CD_MOTIVO_FALTA"); f && !f->IsNull()) {
      a.FontColor = clGray;
    }
  };
}

TConsultaPesquisa TfrmPesq_FichaAtendimento::MontaSQL() {
  TFiltroPesqFicha f;
  f.Unidade = vUnidade;
  f.Hoje = cxHoje.Checked();
  f.DataHoje = vel::Date();
  f.Data1 = deData1.Date();
  f.Data2 = deData2.Date();
  f.Campo = cmbCampo.ItemIndex();
  f.Opcao = cmbOpcao.ItemIndex();
  f.Conteudo = Conteudo();
  f.Observacao = chObservacao.Checked();
  return MontaPesquisaFichaAtendimento(f);
}

void TfrmPesq_FichaAtendimento::CarregaOutrasEscolhas() {
  chObservacao.SetChecked(dm().GetPreferencia("OBSERVACAO", "FALSE") == "TRUE");
}

void TfrmPesq_FichaAtendimento::GravaOutrasEscolhas() {
  dm().SetPreferencia("OBSERVACAO", BoolParaTexto(chObservacao.Checked()), SecaoPreferencia(), UsuarioAtualSessao());
}

void TfrmPesq_FichaAtendimento::AoMostrar() {
  const TDateTime hoje = vel::Date();
  cxHoje.SetCaption("Somente lançadas em " + DateToStr(hoje));
  cxHoje.SetChecked(true);
  // Called directly so that the period fields are hidden even if the box was already checked and
  // its change event does not fire.
  cxHojeClick();
  deData1.SetDate(hoje);
  deData2.SetDate(hoje);
  // The immediate search comes after the box and the dates are set, because MontaSQL reads those
  // controls.
  if (Tag == 2) {
    SetCaption(".: Pesquisa de Fichas de Atendimento");
    Pesquisa();
  }
  edConteudo.SetFocus();
}

void TfrmPesq_FichaAtendimento::cxHojeClick() {
  const bool periodo = !cxHoje.Checked();
  deData1.SetVisible(periodo);
  deData2.SetVisible(periodo);
  // The date fields start at 26 and are 30 high, so they end at 56: a height of 60 shows them, and
  // 25 leaves just the row of checkboxes.
  pnOpcoes.SetHeight(periodo ? 60 : 25);
}

void TfrmPesq_FichaAtendimento::cmbCampoChange() {
  edConteudo.SetText({});
  // Sorts the rows already loaded by the new field without running the query again; before the
  // first search there is nothing to sort.
  if (cdsPesquisa.Active()) cdsPesquisa.SetIndexFieldNames(kOrdemCampo[Indice(cmbCampo.ItemIndex())]);
}

}  // namespace vel
