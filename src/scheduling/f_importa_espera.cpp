/*
 * Lets the user pick a patient from the waiting list to be given an appointment. A search builds
 * one statement from the filters in use, runs it on the data module's shared dataset and copies
 * the rows into the form's cdsLista. Changing a filter closes that list, so the rows on screen
 * belong to the filters shown. The choice is returned through the modal result: on mrOk the
 * current row of cdsLista is the chosen patient. Conta and FechaLista keep the schedule button
 * enabled only while there is such a row.
 */
#include "scheduling/f_importa_espera.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "model/u_classe_espera.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmImporta_Espera& frmImporta_Espera() { return SessionInstance<TfrmImporta_Espera>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmImporta_Espera", .Bounds = {0, 0, 980, 560}, .Caption = ".: Lista de Pacientes aguardando Agendamento"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 64},
    {.Name = "lblEntrada", .Parent = "pnFiltro", .Bounds = {8, 4, 200, 17}},
    {.Name = "edDATA_DE", .Parent = "pnFiltro", .Bounds = {8, 24, 110, 26}},
    {.Name = "edDATA_ATE", .Parent = "pnFiltro", .Bounds = {122, 24, 110, 26}},
    {.Name = "lblMedico", .Parent = "pnFiltro", .Bounds = {242, 4, 100, 17}},
    {.Name = "edCD_MEDICO", .Parent = "pnFiltro", .Bounds = {242, 24, 80, 26}},
    {.Name = "btnBusca_Medico", .Parent = "pnFiltro", .Bounds = {324, 24, 26, 26}},
    {.Name = "lblEspec", .Parent = "pnFiltro", .Bounds = {360, 4, 100, 17}},
    {.Name = "edCd_Espec", .Parent = "pnFiltro", .Bounds = {360, 24, 60, 26}},
    {.Name = "btnBusca_Especialidade", .Parent = "pnFiltro", .Bounds = {422, 24, 26, 26}},
    {.Name = "lblPrioridade", .Parent = "pnFiltro", .Bounds = {458, 4, 100, 17}},
    {.Name = "cbPrioridade", .Parent = "pnFiltro", .Bounds = {458, 24, 110, 26}},
    {.Name = "lblTipo_Vaga", .Parent = "pnFiltro", .Bounds = {578, 4, 100, 17}},
    {.Name = "edCd_Tipo_Vaga", .Parent = "pnFiltro", .Bounds = {578, 24, 60, 26}},
    {.Name = "btnBusca_Tipo_Vaga", .Parent = "pnFiltro", .Bounds = {640, 24, 26, 26}},
    {.Name = "btnPesquisa", .Parent = "pnFiltro", .Bounds = {680, 22, 100, 30}, .ScreenMask = "Carregando..."},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "pnNavegar", .Parent = "pnBotoes", .Bounds = {8, 8, 120, 26}, .Visible = false},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {4, 4, 110, 17}},
    {.Name = "btnAgendar", .Parent = "pnBotoes", .Bounds = {760, 6, 100, 30}, .ModalResult = mrOk},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {866, 6, 100, 30}, .ModalResult = mrCancel},
    {.Name = "dbgLista", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 75},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 220},
    {.Field = "DT_LANCTO", .Title = "Entrada", .Width = 85},
    {.Field = "FLG_PRIORIDADE", .Title = "Prioridade", .Width = 80},
    {.Field = "DE_TIPO_VAGA", .Title = " Vaga ", .Width = 100},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 160},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 130},
    {.Field = "CELULAR", .Title = "Celular", .Width = 100},
    {.Field = "FONE", .Title = "F. Residencial", .Width = 100},
    {.Field = "ENDERECO_COMPLETO", .Title = "Endereço", .Width = 200},
    {.Field = "BAIRRO", .Title = "Bairro", .Width = 120},
    {.Field = "OBSER", .Title = "Observação", .Width = 200},
};

}  // namespace

TfrmImporta_Espera::TfrmImporta_Espera(TComponent* owner) : TForm(owner, "frmImporta_Espera") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  // Escape leaves without a choice.
  btnSair.SetCancel(true);
  // The fixed list prevents free text, since the item's text itself is the value searched for. The
  // blank first item means any priority.
  cbPrioridade.SetStyle(csDropDownList);
  cbPrioridade.SetItems({"", "Urgente", "Alta", "Normal", "Baixa"});
  dsLista.SetDataSet(&cdsLista);
  // Together with the read-only grid, this keeps the list from going into edit, as it serves only
  // for choosing.
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  AddColumns(dbgLista, kColunas);
  dbgLista.OnDblClick = [this](TComponent&) {
    // A double click does what the button does, closing with mrOk. The test keeps an empty list
    // from returning mrOk with no row behind it.
    if (btnAgendar.Enabled()) btnAgendar.Click();
  };
  // Refreshes the position as the user moves, for example from 1/12 to 2/12.
  cdsLista.AfterScroll = [this](TDataSet&) { Conta(); };
  OnShow = Handler(this, &TfrmImporta_Espera::UniFormShow);
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  edCD_MEDICO.OnExit = [this](TComponent&) { edCD_MEDICOExit(); };
  edCd_Espec.OnExit = [this](TComponent&) { edCd_EspecExit(); };
  edCd_Tipo_Vaga.OnExit = [this](TComponent&) { edCd_EspecExit(); };
  for (TEdit* e : {&edCD_MEDICO, &edCd_Espec, &edCd_Tipo_Vaga}) e->OnChange = [this](TComponent&) { FechaLista(); };
  edDATA_DE.OnChange = [this](TComponent&) { FechaLista(); };
  edDATA_ATE.OnChange = [this](TComponent&) { FechaLista(); };
  cbPrioridade.OnChange = [this](TComponent&) { FechaLista(); };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "T";
    // The dataset is tested as well as the result, so an OK with no row leaves the typed code
    // alone. The exit check runs in either case, because setting the text from code does not stand
    // for leaving the box.
    if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
      edCD_MEDICO.SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
    edCD_MEDICOExit();
  };
  btnBusca_Especialidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edCd_Espec);
    cbPrioridade.SetFocus();
  };
  btnBusca_Tipo_Vaga.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipo de Vaga", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", edCd_Tipo_Vaga);
    btnPesquisa.SetFocus();
  };
  // Starts with the button disabled and the counter hidden, the same state as after a filter
  // changes.
  FechaLista();
}

void TfrmImporta_Espera::UniFormShow() {
  // Date 0 stands for no date, so the search that follows runs without a date range. The other
  // filters are not touched here and still apply.
  edDATA_DE.SetDate(0);
  edDATA_ATE.SetDate(0);
  btnPesquisaClick();
  dbgLista.SetFocus();
}

// Disables the button along with closing the list; otherwise the form could return mrOk with no
// current row.
void TfrmImporta_Espera::FechaLista() {
  cdsLista.Close();
  btnAgendar.SetEnabled(false);
  pnNavegar.SetVisible(false);
}

void TfrmImporta_Espera::Conta() {
  // Active() is tested first, so IsEmpty and the record numbers are asked only of an open list.
  const bool tem = cdsLista.Active() && !cdsLista.IsEmpty();
  pnNavegar.SetVisible(tem);
  btnAgendar.SetEnabled(tem);
  lblRegistro.SetCaption(tem ? std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount())
                             : std::string("0/0"));
}

void TfrmImporta_Espera::btnPesquisaClick() {
  // The conditions below are appended with AND, so this statement has to end inside its WHERE
  // clause, with no ORDER BY of its own.
  std::string sql = TEspera.Get_SQL(0);
  const TDateTime de = edDATA_DE.Date(), ate = edDATA_ATE.Date();
  // The range needs both ends; with only one date filled in, no date condition is added. BETWEEN
  // includes both days.
  const bool datas = de != 0 && ate != 0;
  if (datas) sql += " AND (E.DT_LANCTO BETWEEN :DATA_DE AND :DATA_ATE)";
  const std::string medico = Trim(edCD_MEDICO.Text()), espec = Trim(edCd_Espec.Text()),
                    prioridade = Trim(cbPrioridade.Text()), tipo = Trim(edCd_Tipo_Vaga.Text());
  int64_t nTipo = 0;
  // Checked before the text is used, since the value is bound as an integer later. A refusal
  // returns before anything is closed, and nTipo is left unused when the box is blank.
  if (!tipo.empty() && !InteiroNaFaixa(tipo, nTipo)) {
    Mensagem("Tipo de Vaga inválida!", 1);
    edCd_Tipo_Vaga.SetFocus();
    return;
  }
  // The codes must fit their columns before they are bound. The || stops at the first bad one, so
  // the user gets a single message.
  if (!EditNaColuna(edCD_MEDICO, kTamMedico, "Profissional Inválido!", 1) ||
      !EditNaColuna(edCd_Espec, kTamEspecialidade, "Especialidade Inválida!", 1))
    return;
  if (!medico.empty()) sql += " AND (E.CD_MEDICO = :CD_MEDICO)";
  if (!espec.empty()) sql += " AND (E.CD_ESPEC = :CD_ESPEC)";
  if (!prioridade.empty()) sql += " AND (E.FLG_PRIORIDADE = :FLG_PRIORIDADE)";
  if (!tipo.empty()) sql += " AND (E.CD_TIPO_VAGA = :CD_TIPO_VAGA)";
  // Has to come after the last condition, as SQL takes no AND after ORDER BY.
  sql += " ORDER BY E.ID_ESPERA, P.NOME ";
  Tdm& d = dm();
  cdsLista.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  // Each parameter is set under the same test that put its condition in the text. With only a
  // professional and a vacancy type filled in, the statement holds :CD_MEDICO and :CD_TIPO_VAGA
  // and only those two are set.
  if (datas) {
    d.cdsGet_Data.Params.ParamByName("DATA_DE").SetAsDate(de);
    d.cdsGet_Data.Params.ParamByName("DATA_ATE").SetAsDate(ate);
  }
  if (!medico.empty()) d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(medico);
  if (!espec.empty()) d.cdsGet_Data.Params.ParamByName("CD_ESPEC").SetAsString(espec);
  if (!prioridade.empty()) d.cdsGet_Data.Params.ParamByName("FLG_PRIORIDADE").SetAsString(prioridade);
  if (!tipo.empty()) d.cdsGet_Data.Params.ParamByName("CD_TIPO_VAGA").SetAsLargeInt(nTipo);
  // cdsLista gets the rows themselves, so the shared dataset can be closed at once and left free
  // for other uses.
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  d.cdsGet_Data.Close();
  cdsLista.First();
  // Called directly so that an empty result also updates the screen, hiding the counter and
  // disabling the button, without depending on a scroll event.
  Conta();
}

void TfrmImporta_Espera::edCD_MEDICOExit() {
  ValidaCodigoEdit("CADMEDICO", "CD_MEDICO", "NOME", edCD_MEDICO, nullptr, "Profissional Inválido!");
}

void TfrmImporta_Espera::edCd_EspecExit() {
  std::string codigo = Trim(edCd_Espec.Text());
  int64_t n = 0;
  // Short numeric codes are padded with zeros to three digits: "7" becomes "007" and "12" becomes
  // "012". Codes with letters, negative numbers and those of three or more characters are left as
  // typed. It comes before the lookup so that the padded code is the one checked.
  if (!codigo.empty() && codigo.size() < 3 && TryStrToInt64(codigo, n) && n >= 0) {
    codigo = std::string(3 - codigo.size(), '0') + codigo;
    edCd_Espec.SetText(codigo);
  }
  ValidaCodigoEdit("ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edCd_Espec, nullptr, "Especialidade Inválida!");
}

}  // namespace vel
