/*
 * Searches the postings that tie a professional to a unit and a specialty, and offers the entry
 * screens one function that picks from either this window or the plain professional one. Unidade,
 * Especialidade and Condicao are set from outside and narrow the query that MontaSQL assembles
 * together with the combo boxes. When a specialty is given, AoMostrar searches immediately;
 * otherwise it waits for the user. PesquisaProfissionalOuLotacao opens the window by name and
 * reads the chosen row from the returned values.
 */
#include "frame/f_pesq_lotacao.h"

#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Lotacao& frmPesq_Lotacao() { return SessionInstance<TfrmPesq_Lotacao>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Lotacao", .Bounds = {0, 0, 800, 480}, .Caption = " .: Pesquisa Lotação"},
    {.Name = "pnPesquisa", .Height = 65},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 120, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {136, 24, 300, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {444, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {542, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {542, 24, 110, 24}},
    {.Name = "cmbFiltro", .Parent = "pnPesquisa", .Bounds = {660, 24, 110, 24}},
    {.Name = "chFiltro", .Parent = "pnFiltro", .Caption = "Mostrar somente profissionais lotados com a especialidade: "},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {600, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {690, 8, 85, 26}},
};

// The low byte holds red: 0xEC is 236, 0xEF is 239 and 0xF0 is 240.
const TColor kLinhaPar = 0xF0EFEC;  // red 236, green 239, blue 240

}  // namespace

TfrmPesq_Lotacao::TfrmPesq_Lotacao(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Lotacao") {
  ApplyLayout(*this, kLayout);
  cmbCampo.SetItems({"Nome", "Cartão SUS", "Conselho", "Nº Conselho"});
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbFiltro.SetStyle(csDropDownList);
  cmbFiltro.SetItems({"Ativos", "Todos"});
  for (TComboBox* c : {&cmbCampo, &cmbOpcao, &cmbFiltro}) c->SetItemIndex(0);
  // Text typed for one column rarely suits another, so a new column starts with an empty search
  // box.
  cmbCampo.OnChange = [this](TComponent&) {
    edConteudo.SetText({});
    edConteudo.SetFocus();
  };
  Colunas({{"CD_MEDICO", " Código", 80},
           {"NOME", " Nome", 260},
           {"ESPECIFICACAO", " Especialidade", 160},
           {"TIPCODIGO", " Conselho", 70},
           {"NUMEROCR", " Número", 70},
           {"CNS", "CNS", 120}});
  dbgLista.SetOptions(dbgLista.Options() | dgTitleClick);
  // Sorts the loaded rows locally by the clicked column, without a new query. It needs an open
  // dataset and a column bound to a field.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!cdsPesquisa.Active() || c.FieldName.empty()) return;
    cdsPesquisa.SetIndexFieldNames(c.FieldName);
    dbgLista.Refresh();
  };
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int Row, TColumn&, TCellAttribs& a) {
    // An inactive professional takes the red row ahead of the banding, so the colour stays visible
    // on odd and even rows alike.
    if (cdsPesquisa.FieldByName("FLG_ATIVO").AsString() == "F") {
      a.Color = clRed;
      a.FontColor = clWhite;
    } else if (Row % 2 == 1) {
      a.Color = kLinhaPar;
    }
  };
  Escolhas = {{"OPCAO", &cmbOpcao}, {"FILTRO", &cmbFiltro}, {"ESCOLHA", &cmbCampo}};
}

// Gathers the conditions in w and appends them after the joins. Typed text and codes travel as
// parameters; Condicao is the exception, being SQL text itself.
TConsultaPesquisa TfrmPesq_Lotacao::MontaSQL() {
  TConsultaPesquisa q;
  TCondicoes w;
  q.SQL =
      "SELECT UPE.CD_MEDICO, M.TIPCODIGO, M.NOME, M.FLG_ATIVO, M.NUMEROCR, M.CNS, UPE.CD_ESPEC, E.ESPECIFICACAO, "
      "E.CD_CBO FROM UNIDADE_PROF_ESPEC UPE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO LEFT JOIN "
      "ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC ";
  // An empty Unidade or "T" adds no unit condition. The conversion runs before that test, but
  // returns 0 for both values, which is then ignored.
  if (int u = UnidadeDoFiltro(Unidade); !Trim(Unidade).empty() && Trim(Unidade) != "T") {
    w.Add("((UPE.CD_UNIDADE = :UNIDADE)) ");
    q.Param("UNIDADE", u);
  }
  if (!Conteudo().empty()) {
    // The order must follow the entries of cmbCampo: index 2, "Conselho", selects M.TIPCODIGO. An
    // index outside 0 to 3, such as -1 for no selection, falls back to the name.
    static const char* const kColunas[] = {"M.NOME", "M.CNS", "M.TIPCODIGO", "M.NUMEROCR"};
    int i = cmbCampo.ItemIndex();
    w.Add(std::string(" (UPPER(") + kColunas[i >= 0 && i < 4 ? i : 0] + ") LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))) ");
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  if (cmbFiltro.ItemIndex() == 0) w.Add(" (M.FLG_ATIVO = 'T')");
  bool especialidade = !Trim(Especialidade).empty() && chFiltro.Checked();
  if (especialidade) {
    // The session's unit has a parameter name of its own because UNIDADE may already be bound to
    // another value in the same query.
    w.Add("((UPE.CD_ESPEC = :ESPECIALIDADE) AND (UPE.CD_UNIDADE = :UNIDADE_ATUAL))");
    q.Param("ESPECIALIDADE", Trim(Especialidade));
    q.Param("UNIDADE_ATUAL", UnidadeAtualSessao());
  }
  // With the filter on, the rows share one specialty, so its column would repeat a single value;
  // it returns when the filter is off.
  if (TColumn* c = dbgLista.ColumnByField("ESPECIFICACAO")) c->Visible = !especialidade;
  // The parentheses keep an OR inside Condicao from loosening the other conditions. Its text must
  // use the aliases UPE, M and E.
  if (!Trim(Condicao).empty()) w.Add("(" + Condicao + ")");
  q.SQL += w.Texto();
  q.Indice = "NOME;ESPECIFICACAO";
  return q;
}

// Prepares the window for each showing: without a specialty it hides the filter panel and waits;
// with one it searches at once and, if nothing is found, unticks the filter for the next attempt.
void TfrmPesq_Lotacao::AoMostrar() {
  btnok.SetEnabled(false);
  if (Trim(Especialidade).empty()) {
    pnPesquisa.SetHeight(65);
    pnFiltro.SetVisible(false);
    edConteudo.SetFocus();
    return;
  }
  chFiltro.SetCaption("Mostrar somente profissionais lotados com a especialidade: " + Trim(Especialidade));
  pnFiltro.SetVisible(true);
  pnPesquisa.SetHeight(110 - 30);  // with the filter panel below it: 110 in all
  Pesquisa();
  if (cdsPesquisa.IsEmpty()) {
    chFiltro.SetChecked(false);
    edConteudo.SetFocus();
  }
}

bool PesquisaProfissionalOuLotacao(TField& Medico, TField* Especialidade) {
  const bool lotacao = dmVel().vValidarLotacao;
  TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
  p.Com("UNIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, lotacao ? "Lotações" : "Pesquisa de Profissionais");
  // Cancelling, or a result without CD_MEDICO, leaves both target fields untouched.
  if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return false;
  Medico.SetAsString(r.Valor("CD_MEDICO").AsString());
  // A row without CD_ESPEC keeps the specialty field's earlier content, although the professional
  // has been replaced.
  if (lotacao && Especialidade && !r.Valor("CD_ESPEC").IsNull()) Especialidade->SetAsString(r.Valor("CD_ESPEC").AsString());
  return true;
}

}  // namespace vel
