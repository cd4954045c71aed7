#include "referrals/f_pesq_guia.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"

namespace vel {

TfrmPesq_Guia& frmPesq_Guia() { return SessionInstance<TfrmPesq_Guia>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Guia", .Bounds = {0, 0, 760, 520}, .Caption = "Localizando Guia de Encaminhamento/Solicitação"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 150, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {166, 24, 300, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {474, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {572, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {572, 24, 110, 24}},
    {.Name = "pnFiltro", .Height = 50, .Visible = true},
    {.Name = "chFiltro", .Parent = "pnFiltro", .Visible = false},
    {.Name = "cxHoje", .Parent = "pnFiltro", .Bounds = {8, 6, 300, 20}},
    {.Name = "cxSomenteUnidadeA", .Parent = "pnFiltro", .Bounds = {320, 6, 200, 20}},
    {.Name = "lbPeriodo", .Parent = "pnFiltro", .Bounds = {8, 34, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltro", .Bounds = {210, 32, 100, 24}},
    {.Name = "edData2", .Parent = "pnFiltro", .Bounds = {318, 32, 100, 24}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {560, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {650, 8, 85, 26}},
};

// The field choices: column searched, sort field, whether the match mode applies.
struct TCampoGuia {
  const char* coluna;
  const char* ordem;
  char tipo;  // 'T' text, 'N' whole number, 'D' date
};
constexpr TCampoGuia kCampos[] = {
    {"P.NOME", "NOME", 'T'},
    {"E.ID_GUIA_ENCA", "ID_GUIA_ENCA", 'N'},
    {"E.DT_GUIA_ENCA", "DT_GUIA_ENCA", 'D'},
    {"T.DESCRICAO", "DESCRICAO", 'T'},
    {"M.NOME", "MEDICO", 'T'},
    {"U.NOMEFANTASIA", "NOMEFANTASIA", 'T'},
    {"S.DE_ENCA_STATUS", "DE_ENCA_STATUS", 'T'},
    {"E.NMATRICULA", "NMATRICULA", 'N'},
};

const TCampoGuia& CampoEscolhido(int i) { return kCampos[i >= 0 && i < 8 ? i : 0]; }

}  // namespace

TfrmPesq_Guia::TfrmPesq_Guia(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Guia") {
  ApplyLayout(*this, kLayout);
  cmbCampo.SetItems(
      {"Nome Paciente", "Nº Guia", "Data", "Tipo", "Nome Solicitante", "Unidade Solicitante", "Status", "Matrícula"});
  cmbCampo.SetItemIndex(0);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  Colunas({{"ID_GUIA_ENCA", "Guia", 70},
           {"DT_GUIA_ENCA", "Data", 90},
           {"NOME", "Nome", 260},
           {"DESCRICAO", "Tipo de Solicitação", 160},
           {"MEDICO", "Médico Solicitante", 160}});
  Escolhas = {{"OPCAO", &cmbOpcao}, {"CAMPO", &cmbCampo}};
  cmbCampo.OnChange = Handler(this, &TfrmPesq_Guia::cmbCampoChange);
  cxHoje.OnChange = Handler(this, &TfrmPesq_Guia::cxHojeChange);
  cxSomenteUnidadeA.OnChange = [this](TComponent&) { Pesquisa(); };
  dbgLista.OnDrawColumnCell = [this](TDBGrid& g, int r, TColumn& c, TCellAttribs& a) { Desenha(g, r, c, a); };
}

void TfrmPesq_Guia::AoMostrar() {
  const std::string hoje = FormatDateTime("dd/mm/yyyy", Date());
  cxHoje.SetCaption("Somente solicitadas em " + hoje);
  cxHoje.SetChecked(true);
  edData1.SetText(hoje);
  edData2.SetText(hoje);
  cxSomenteUnidadeA.SetChecked(false);
  cmbCampoChange();
  cxHojeChange();
  edConteudo.SetFocus();
}

void TfrmPesq_Guia::cmbCampoChange() {
  const TCampoGuia& c = CampoEscolhido(cmbCampo.ItemIndex());
  cmbOpcao.SetVisible(c.tipo == 'T');
  lbOpcao.SetVisible(c.tipo == 'T');
  edConteudo.SetEditMask(c.tipo == 'D' ? "99/99/9999" : "");
  edConteudo.SetText("");
  if (cdsPesquisa.Active()) cdsPesquisa.SetIndexFieldNames(c.ordem);
}

void TfrmPesq_Guia::cxHojeChange() {
  const bool hoje = cxHoje.Checked();
  pnFiltro.SetHeight(hoje ? 50 : 85);
  lbPeriodo.SetVisible(!hoje);
  edData1.SetVisible(!hoje);
  edData2.SetVisible(!hoje);
}

TConsultaPesquisa TfrmPesq_Guia::MontaSQL() {
  const TCampoGuia& c = CampoEscolhido(cmbCampo.ItemIndex());
  std::string conteudo = Conteudo();
  TDateTime dia = 0;
  // A date edit left with its mask only is empty.
  if (c.tipo == 'D' && Trim(ReplaceAll(ReplaceAll(conteudo, "/", ""), "_", "")).empty()) conteudo.clear();
  // Nothing to search by: no content and no date to filter on.
  TDateTime d1 = 0, d2 = 0;
  const bool periodo = TryStrToDate(Trim(edData1.Text()), d1) || TryStrToDate(Trim(edData2.Text()), d2);
  if (conteudo.empty() && !cxHoje.Checked() && !periodo) {
    Mensagem("Informe pelo menos parte do Conteúdo à pesquisar!", 2);
    throw EAbort();
  }
  TConsultaPesquisa q;
  q.SQL =
      "SELECT E.*, P.NOME, P.DATANASCIMENTO, P.PAI, P.MAE, P.RG, P.NCARTAO, U.NOMEFANTASIA, M.NOME AS MEDICO, "
      "T.DESCRICAO, S.DE_ENCA_STATUS, S.COR_GRID FROM ENCAMINHAMENTO E LEFT JOIN CADSOCIAL P ON P.NMATRICULA = "
      "E.NMATRICULA LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = "
      "E.CD_MEDICO LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM LEFT JOIN ENCA_STATUS S ON S.ID_ENCA_STATUS = "
      "E.ID_ENCA_STATUS ";
  TCondicoes w;
  if (cxHoje.Checked()) {
    w.Add(" (E.DT_GUIA_ENCA = :HOJE) ");
    q.Param("HOJE", Variant::FromDate(Date()));
  } else {
    if (TryStrToDate(Trim(edData1.Text()), d1)) {
      w.Add(" (E.DT_GUIA_ENCA >= :DATA1) ");
      q.Param("DATA1", Variant::FromDate(d1));
    }
    if (TryStrToDate(Trim(edData2.Text()), d2)) {
      w.Add(" (E.DT_GUIA_ENCA <= :DATA2) ");
      q.Param("DATA2", Variant::FromDate(d2));
    }
  }
  if (cxSomenteUnidadeA.Checked()) {
    w.Add(" (E.CD_UNIDADE = :CD_UNIDADE) ");
    q.Param("CD_UNIDADE", dm().cdsUA.FieldByName("CD_UNIDADE").Value());
  }
  if (!conteudo.empty()) {
    if (c.tipo == 'T') {
      w.Add(std::string(" (") + c.coluna + " LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))) ");
      q.Param("PESQUISA_CONTEUDO", Padrao());
    } else if (c.tipo == 'N') {
      // Not a whole number of the column: the search fails and says so.
      int64_t n = 0;
      if (!InteiroNaFaixa(conteudo, n)) throw EConvertError("'" + conteudo + "' is not a valid integer value");
      q.Param("PESQUISA_CONTEUDO", Variant(n));
      w.Add(std::string(" (") + c.coluna + " = :PESQUISA_CONTEUDO) ");
    } else if (TryStrToDate(conteudo, dia)) {
      w.Add(std::string(" (") + c.coluna + " = :PESQUISA_CONTEUDO) ");
      q.Param("PESQUISA_CONTEUDO", Variant::FromDate(dia));
    }
  }
  q.SQL += w.Texto();
  q.Indice = c.ordem;
  return q;
}

void TfrmPesq_Guia::FalhaPesquisa() { Mensagem("Houve um problema com a pesquisa! Verifique os parâmetros informados.", 0); }

// Each row in its status's colour, black text; white without one.
void TfrmPesq_Guia::Desenha(TDBGrid&, int, TColumn&, TCellAttribs& Attribs) {
  TField* cor = cdsPesquisa.Active() ? cdsPesquisa.FindField("COR_GRID") : nullptr;
  std::optional<TColor> c = cor && !cor->IsNull() ? CorDoTexto(Trim(cor->AsString())) : std::nullopt;
  Attribs.Color = c ? *c : clWhite;
  Attribs.FontColor = clBlack;
}

}  // namespace vel
