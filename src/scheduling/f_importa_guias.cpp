/*
 * Runs a modal picker of referral requests: on show it sets both dates to today and searches, and
 * the search builds one SQL text with a parameter for each filter in use and opens cdsLista with
 * it. A move in the list reloads cdsDet with the services of the current row and shows the lower
 * panel when there are some. A changed filter closes both datasets and disables btnAgendar, so
 * that a request found under other filters cannot be chosen. The buttons end the dialog through
 * their ModalResult, and cdsLista stays open for the caller to read its current row.
 */
#include "scheduling/f_importa_guias.h"

#include <cmath>

#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmImporta_Guias& frmImporta_Guias() { return SessionInstance<TfrmImporta_Guias>(); }

namespace {

// Each Name repeats the string its member was constructed with in the header, so a rename has to
// be made in both places. Designated initializers must keep the order in which TLayoutRow declares
// its fields; those left out take their defaults.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmImporta_Guias", .Bounds = {0, 0, 980, 520}, .Caption = ".: Lista de Solicitações"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 70},
    {.Name = "lblData", .Parent = "pnFiltro", .Bounds = {8, 10, 100, 17}},
    {.Name = "edDATA_DE", .Parent = "pnFiltro", .Bounds = {110, 6, 120, 24}},
    {.Name = "edDATA_ATE", .Parent = "pnFiltro", .Bounds = {235, 6, 120, 24}},
    {.Name = "chNaoAgendadas", .Parent = "pnFiltro", .Bounds = {370, 8, 420, 22}, .Enabled = false},
    {.Name = "lblUnidade", .Parent = "pnFiltro", .Bounds = {8, 42, 60, 17}},
    {.Name = "edCD_UNIDADE", .Parent = "pnFiltro", .Bounds = {70, 38, 60, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "pnFiltro", .Bounds = {132, 37, 26, 26}},
    {.Name = "lblMedico", .Parent = "pnFiltro", .Bounds = {172, 42, 80, 17}},
    {.Name = "edCD_MEDICO", .Parent = "pnFiltro", .Bounds = {254, 38, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "pnFiltro", .Bounds = {336, 37, 26, 26}},
    {.Name = "lblTipo", .Parent = "pnFiltro", .Bounds = {376, 42, 40, 17}},
    {.Name = "edCD_ENCAM", .Parent = "pnFiltro", .Bounds = {418, 38, 60, 24}},
    {.Name = "btnBusca_Tipo", .Parent = "pnFiltro", .Bounds = {480, 37, 26, 26}},
    {.Name = "lblTipoVaga", .Parent = "pnFiltro", .Bounds = {520, 42, 100, 17}},
    {.Name = "edCD_TIPO_VAGA", .Parent = "pnFiltro", .Bounds = {622, 38, 60, 24}},
    {.Name = "btnBusca_Tipo_Vaga", .Parent = "pnFiltro", .Bounds = {684, 37, 26, 26}},
    {.Name = "btnPesquisa", .Parent = "pnFiltro", .Bounds = {850, 6, 110, 30}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "lblRegistro", .Parent = "pnBotoes", .Bounds = {10, 12, 100, 17}},
    {.Name = "btnAgendar", .Parent = "pnBotoes", .Bounds = {760, 7, 100, 28}, .ModalResult = 1},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {865, 7, 100, 28}, .ModalResult = 2},
    {.Name = "pnDetalhe", .Align = alBottom, .Height = 130, .Visible = false},
    {.Name = "dbgDet", .Parent = "pnDetalhe", .Align = alClient},
    {.Name = "dbgLista", .Align = alClient},
};

// The fields are those of the SELECT in btnPesquisaClick. NOME is the patient there, which is why
// the professional's name comes under the alias MEDICO.
constexpr TColumnRow kColunas[] = {
    {.Field = "ID_GUIA_ENCA", .Title = "Código", .Width = 70, .Alignment = taRightJustify},
    {.Field = "DT_GUIA_ENCA", .Title = "Data", .Width = 90},
    {.Field = "NOME", .Title = "Paciente", .Width = 240},
    {.Field = "DESCRICAO", .Title = "Tipo", .Width = 150},
    {.Field = "DE_ENCA_TIPO_VAGA", .Title = "Vaga/Prioridade", .Width = 120},
    {.Field = "DE_ENCA_STATUS", .Title = "Situação", .Width = 120},
    {.Field = "MEDICO", .Title = "Profissional Solicitante", .Width = 180},
    {.Field = "NOMEFANTASIA", .Title = "Unidade Solicitante", .Width = 160},
};

constexpr TColumnRow kServicos[] = {{.Field = "PROCEDIMENTO", .Title = "Procedimento", .Width = 600}};

}  // namespace

TfrmImporta_Guias::TfrmImporta_Guias(TComponent* owner) : TForm(owner, "frmImporta_Guias") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  // The layout disables this box, so it stays checked as a notice: the search does not read it and
  // applies its two NOT EXISTS conditions every time.
  chNaoAgendadas.SetChecked(true);
  // Escape leaves without a choice.
  btnSair.SetCancel(true);
  dsLista.SetDataSet(&cdsLista);
  // Without AutoEdit, typing in a bound control does not put the dataset into edit state; this
  // list is only read.
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  AddColumns(dbgLista, kColunas);
  HabilitaOrdenacaoGrid(dbgLista);
  // Sorts by the clicked column, ascending unless the list already stands on that column's
  // ascending index. With IndexName at NOME_index_asc, a click on NOME passes false and a click on
  // DT_GUIA_ENCA passes true.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
    CriaIndicesOrdenacao(cdsLista);
    OrdenaColuna(cdsLista, c.FieldName, cdsLista.IndexName() != c.FieldName + "_index_asc");
  };
  dsDet.SetDataSet(&cdsDet);
  dsDet.AutoEdit = false;
  dbgDet.SetDataSource(&dsDet);
  dbgDet.SetReadOnly(true);
  AddColumns(dbgDet, kServicos);
  dbgLista.OnDblClick = [this](TComponent&) {
    if (!cdsLista.Active() || cdsLista.IsEmpty() || cdsLista.FieldByName("ID_GUIA_ENCA").IsNull()) return;
    TPedidoTela p{"", "frmLista_Guias_Detalhe", 0};
    p.Com("ID_GUIA_ENCA", cdsLista.FieldByName("ID_GUIA_ENCA").Value());
    AbreTela(std::move(p), "Detalhes da Solicitação");
  };
  // Each move of the cursor runs the services query again, so a loop added over cdsLista would run
  // it once for every row it passes.
  cdsLista.AfterScroll = [this](TDataSet&) {
    ContadorRegistros(cdsLista, lblRegistro);
    MostraServicos();
  };
  for (TEdit* e : {&edCD_UNIDADE, &edCD_MEDICO, &edCD_ENCAM, &edCD_TIPO_VAGA})
    e->OnChange = [this](TComponent&) { FiltroAlterado(); };
  for (TDateEdit* e : {&edDATA_DE, &edDATA_ATE}) e->OnChange = [this](TComponent&) { FiltroAlterado(); };
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  edCD_UNIDADE.OnExit = [this](TComponent&) { edCD_UNIDADEExit(); };
  edCD_MEDICO.OnExit = [this](TComponent&) { edCD_MEDICOExit(); };
  edCD_ENCAM.OnExit = [this](TComponent&) { edCD_ENCAMExit(); };
  edCD_TIPO_VAGA.OnExit = [this](TComponent&) { edCD_TIPO_VAGAExit(); };
  // The search buttons: the code chosen, checked as on leaving it, then the next filter.
  btnBusca_Unidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Unidade Solicitante", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCD_UNIDADE);
    edCD_UNIDADEExit();
    edCD_MEDICO.SetFocus();
  };
  // The code is taken from the picker's current row, and only after OK with a row present;
  // otherwise the filter keeps its text.
  btnBusca_Medico.OnClick = [this](TComponent&) {
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "T";
    if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
      edCD_MEDICO.SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
    edCD_ENCAM.SetFocus();
  };
  btnBusca_Tipo.OnClick = [this](TComponent&) {
    PesquisaEditFiltro("Tipo Guia/Espec.", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "FLG_ATIVO='S'", edCD_ENCAM);
    edCD_ENCAMExit();
    edCD_TIPO_VAGA.SetFocus();
  };
  btnBusca_Tipo_Vaga.OnClick = [this](TComponent&) {
    PesquisaEdit("Vaga/Prioridade", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA", edCD_TIPO_VAGA);
    edCD_TIPO_VAGAExit();
    btnPesquisa.SetFocus();
  };
  // The dates go in before the search because it reads them, and floor drops the time of day. The
  // four code filters are not touched, so values set before ShowModal already count in this first
  // search.
  OnShow = [this](TForm&) {
    edDATA_DE.SetDate(std::floor(Date()));
    edDATA_ATE.SetDate(std::floor(Date()));
    btnPesquisaClick();
    dbgLista.SetFocus();
  };
}

// A blank code means no filter and passes unchecked. The other three exit handlers follow the same
// rule with their own table and message.
void TfrmImporta_Guias::edCD_UNIDADEExit() {
  if (!Trim(edCD_UNIDADE.Text()).empty())
    ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCD_UNIDADE, nullptr, "Unidade Inválida!");
}

void TfrmImporta_Guias::edCD_MEDICOExit() {
  if (!Trim(edCD_MEDICO.Text()).empty())
    ValidaCodigoEdit("CADMEDICO", "CD_MEDICO", "NOME", edCD_MEDICO, nullptr, "Profissional Inválido!");
}

void TfrmImporta_Guias::edCD_ENCAMExit() {
  if (!Trim(edCD_ENCAM.Text()).empty())
    ValidaCodigoEdit("TIPOENCA", "CD_ENCAM", "DESCRICAO", edCD_ENCAM, nullptr, "Tipo de Encaminhamento Inválido!");
}

void TfrmImporta_Guias::edCD_TIPO_VAGAExit() {
  if (!Trim(edCD_TIPO_VAGA.Text()).empty())
    ValidaCodigoEdit("ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA", edCD_TIPO_VAGA, nullptr,
                     "Vaga/Prioridade Inválida!");
}

void TfrmImporta_Guias::btnPesquisaClick() {
  // PONTUACAO adds six flags with COALESCE, because one null would make the whole sum null: 1,
  // null, 1, 0, 0, 1 gives 3. The LEFT JOINs keep a request whose patient, unit or professional is
  // not found.
  std::string sql =
      "SELECT E.*, P.NOME, P.DATANASCIMENTO, P.PAI, P.MAE, P.RG, P.NCARTAO, U.NOMEFANTASIA, M.NOME AS MEDICO, "
      "T.DESCRICAO, S.DE_ENCA_STATUS, V.DE_ENCA_TIPO_VAGA, US.NOMECOMPLETO, CAST(COALESCE(E.FLG_RELEVANCIA_EXAME, 0) + "
      "COALESCE(E.FLG_INJURIA_TECIDUAL, 0) + COALESCE(E.FLG_COMORBIDADES, 0) + COALESCE(E.FLG_CRONICIDADE, 0) + "
      "COALESCE(E.FLG_SINTOMATOLOGIA, 0) + COALESCE(E.FLG_MORBIDADE, 0) AS INTEGER) AS PONTUACAO "
      "FROM ENCAMINHAMENTO E LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO "
      "LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM LEFT JOIN ENCA_STATUS S ON S.ID_ENCA_STATUS = E.ID_ENCA_STATUS "
      "LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA "
      "LEFT JOIN USUARIOS US ON US.CODIGO = E.CD_USUARIO "
      // No appointment holds it yet, of a consultation or of a service.
      "WHERE NOT EXISTS (SELECT 1 FROM AGENDA A WHERE A.ID_GUIA_ENCA = E.ID_GUIA_ENCA) "
      "AND NOT EXISTS (SELECT 1 FROM AGENDASERV X WHERE X.ID_GUIA_ENCA = E.ID_GUIA_ENCA) ";
  // Each condition below adds its placeholder to sql and its value here in the same step; the two
  // must stay in pairs.
  std::vector<std::pair<std::string, Variant>> p;
  const TDateTime de = edDATA_DE.Date(), ate = edDATA_ATE.Date();
  // The period counts only when both dates are filled; with one of them empty there is no date
  // limit. An end before the start returns before the lists are touched. BETWEEN includes both
  // ends, so equal dates search one day.
  if (de > 0 && ate > 0) {
    if (ate < de) {
      Mensagem("Data inválida!", 1);
      edDATA_DE.SetFocus();
      return;
    }
    sql += "AND (E.DT_GUIA_ENCA BETWEEN :DATA_DE AND :DATA_ATE) ";
    p.emplace_back("DATA_DE", Variant::FromDate(std::floor(de)));
    p.emplace_back("DATA_ATE", Variant::FromDate(std::floor(ate)));
  }
  // A result of 0 adds no condition, so the search then covers all units; edCD_ENCAM works the
  // same way below.
  if (const int u = InteiroPositivo(edCD_UNIDADE.Text())) {
    sql += "AND (E.CD_UNIDADE = :CD_UNIDADE) ";
    p.emplace_back("CD_UNIDADE", Variant(u));
  }
  if (!Trim(edCD_MEDICO.Text()).empty()) {
    sql += "AND (E.CD_MEDICO = :CD_MEDICO) ";
    // When CodigoNaColuna gives null, the comparison is true for no row and the list comes out
    // empty, instead of ignoring the filter.
    p.emplace_back("CD_MEDICO", CodigoNaColuna(Trim(edCD_MEDICO.Text()), kTamMedico));  // null: nobody's
  }
  if (const int t = InteiroPositivo(edCD_ENCAM.Text())) {
    sql += "AND (E.CD_ENCAM = :CD_ENCAM) ";
    p.emplace_back("CD_ENCAM", Variant(t));
  }
  if (const std::string v = Trim(edCD_TIPO_VAGA.Text()); !v.empty()) {
    sql += "AND (E.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA) ";
    p.emplace_back("CD_ENCA_TIPO_VAGA", Variant(v));
  }
  // The services close first, so that none of the previous request remain beside the new list.
  cdsDet.Close();
  cdsLista.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, p, cdsLista);
  btnAgendar.SetEnabled(!cdsLista.IsEmpty());
  // Called directly, so that the counter and the panel are also right when the result is empty and
  // there is no row to scroll to.
  ContadorRegistros(cdsLista, lblRegistro);
  MostraServicos();
}

// Closing first means that a list without rows leaves the services closed and the panel hidden.
// The request's ID is the only parameter, so cdsLista must stand on the wanted row.
void TfrmImporta_Guias::MostraServicos() {
  cdsDet.Close();
  const bool temLista = cdsLista.Active() && !cdsLista.IsEmpty();
  if (temLista) {
    dm().cdsGet_Data.OpenSetDataTo(
        "SELECT P.ID_GUIA_ENCA, P.ID_ITEM, S.CD_PROCED, E.DATA_AGENDADA, E.HORA_AGENDADA, E.MEDICO_AGENDADO, "
        "S.DE_SERVICO AS PROCEDIMENTO FROM ENCA_PROCED P "
        "INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = P.ID_GUIA_ENCA "
        "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO "
        "WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER BY P.ID_ITEM",
        std::vector<std::pair<std::string, Variant>>{{"ID_GUIA_ENCA", cdsLista.FieldByName("ID_GUIA_ENCA").Value()}},
        cdsDet);
  }
  pnDetalhe.SetVisible(temLista && cdsDet.Active() && !cdsDet.IsEmpty());
}

// Closes the results because they no longer answer the filters on screen; btnAgendar stays
// disabled until btnPesquisaClick finds rows again.
void TfrmImporta_Guias::FiltroAlterado() {
  pnDetalhe.SetVisible(false);
  cdsDet.Close();
  cdsLista.Close();
  btnAgendar.SetEnabled(false);
  ContadorRegistros(cdsLista, lblRegistro);
}

}  // namespace vel
