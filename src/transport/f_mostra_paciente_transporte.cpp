#include "transport/f_mostra_paciente_transporte.h"

#include <cmath>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_agendatransp.h"
#include "model/u_classe_cadsocial.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"
#include "reports/framework/u_modelo_historico.h"

namespace vel {

TfrmMostra_Paciente_Transporte& frmMostra_Paciente_Transporte() { return SessionInstance<TfrmMostra_Paciente_Transporte>(); }
TfrmFaltas_Transporte& frmFaltas_Transporte() { return SessionInstance<TfrmFaltas_Transporte>(); }

namespace {

// The patient's row (TCadsocial 2) into the dataset; false when there is none.
bool LePaciente(int Matricula, TClientDataSet& Destino) {
  Destino.Close();
  if (Matricula <= 0) return false;
  const std::vector<std::pair<std::string, Variant>> p{{"NMATRICULA", Variant(Matricula)}};
  dm().cdsGet_Data.OpenSetDataTo(TCadsocial.Get_SQL(2), p, Destino);
  if (!Destino.IsEmpty()) return true;
  Destino.Close();
  return false;
}

constexpr TLayoutRow kFaltas[] = {
    {.Name = "frmFaltas_Transporte",
     .Bounds = {0, 0, 760, 460},
     .Caption = ".: Histórico de Faltas por Paciente (Transportes Agendados)"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "lblPaciente", .Parent = "pnTopo", .Bounds = {8, 10, 60, 17}},
    {.Name = "edPaciente", .Parent = "pnTopo", .Bounds = {70, 6, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnTopo", .Bounds = {152, 6, 26, 24}, .Hint = "Pesquisar paciente"},
    {.Name = "lblNome", .Parent = "pnTopo", .Bounds = {186, 10, 500, 17}, .FontBold = true},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {540, 7, 100, 28}, .ScreenMask = "Imprimindo..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {646, 7, 100, 28}, .ModalResult = 2},
    {.Name = "dbgFaltas", .Align = alClient},
};

constexpr TColumnRow kColunasFaltas[] = {
    {.Field = "DATASAIDA", .Title = "Data", .Width = 90},
    {.Field = "HORASAIDA", .Title = "Hora", .Width = 60},
    {.Field = "LUGAR", .Title = "Destino", .Width = 250},
    {.Field = "MOTORISTA", .Title = "Motorista", .Width = 180},
    {.Field = "DE_AGENDATRANSP_TIPO", .Title = "Vaga", .Width = 140},
};

constexpr TColunaHistorico kImpressaoFaltas[] = {
    {"DATASAIDA", "Data", 21, "dd/mm/yyyy"}, {"HORASAIDA", "Hora", 13, "hh:nn"},   {"LUGAR", "Local", 71},
    {"MOTORISTA", "Motorista", 46},          {"DE_AGENDATRANSP_TIPO", "Vaga", 37},
};

}  // namespace

// --- booking history ---

TfrmMostra_Paciente_Transporte::TfrmMostra_Paciente_Transporte(TComponent* owner)
    : TMostraPacienteAgenda(owner, "frmMostra_Paciente_Transporte", ".: Procura Paciente na Agenda de Transportes") {
  cbFuturos.SetParent(&pnTopo);
  cbFuturos.SetBounds(8, 40, 320, 22);
  cbFuturos.SetChecked(true);
  dbgAgendamento.AddColumn("DATA", "Data", 90);
  dbgAgendamento.AddColumn("HORA", "Hora", 70);
  dbgAgendamento.AddColumn("LUGAR", "Destino", 260);
  dbgAgendamento.AddColumn("FLG_REALIZOU", "Ok", 40);
  dbgAgendamento.AddColumn("UNIDADE", "Unidade Solicitante", 220);
  // Today and earlier in teal.
  dbgAgendamento.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    const TField& data = cdsProcura.FieldByName("DATA");
    if (!data.IsNull() && DateOf(data.AsDateTime()) <= DateOf(Date())) a.FontColor = clTeal;
  };
  // A double click or Enter searches again; leaving the code names the patient.
  dbgAgendamento.OnDblClick = [this](TComponent&) { btnPesquisaClick(); };
  dbgAgendamento.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      Key = 0;
      btnPesquisaClick();
    }
  };
  edPaciente.OnExit = [this](TComponent&) { edPacienteSai(); };
}

std::string TfrmMostra_Paciente_Transporte::Consulta(std::vector<std::pair<std::string, Variant>>& Parametros) {
  if (!cbFuturos.Checked()) return TAgendatransp.Get_SQL(3);
  Parametros.emplace_back("DATA", Variant::FromDate(DateOf(Date())));
  return TAgendatransp.Get_SQL(5);
}

void TfrmMostra_Paciente_Transporte::edPacienteSai() {
  if (Trim(edPaciente.Text()).empty()) return;
  TClientDataSet paciente(this, "cdsPacienteLido");
  if (LePaciente(InteiroPositivo(edPaciente.Text()), paciente)) {
    edNomePaciente.SetText(paciente.FieldByName("NOME").AsString());
    return;
  }
  edNomePaciente.SetText({});
  // Told first, then the search opens.
  MensagemConfirmacao("Código de paciente inexistente!", mtWarning, mbOK);
  btnBusca_Paciente.Click();
}

// --- no-shows ---

TfrmFaltas_Transporte::TfrmFaltas_Transporte(TComponent* owner) : TForm(owner, "frmFaltas_Transporte") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kFaltas);
  dsFaltas.SetDataSet(&cdsFaltas);
  dsFaltas.AutoEdit = false;
  dbgFaltas.SetDataSource(&dsFaltas);
  dbgFaltas.SetReadOnly(true);
  dbgFaltas.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgFaltas, kColunasFaltas);
  Tdm& d = dm();
  repFaltas.AddPipeline(d.ppLista);
  repFaltas.AddPipeline(d.ppCabUni);
  repFaltas.AddPipeline(ppPaciente);
  repFaltas.SetTemplateOriginal(ModeloHistoricoPaciente("repFaltas", "Histórico de Faltas", kImpressaoFaltas));
  edPaciente.OnExit = [this](TComponent&) { edPacienteExit(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnBusca_Paciente.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Paciente", 0};
    TResultadoTela r = AbreTela(p.Com("OCULTA_BOTOES", Variant(true)), "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
    dbgFaltas.SetFocus();
  };
  OnShow = [this](TForm&) {
    Lista();
    if (cdsFaltas.Active()) btnCancelar.SetFocus();
    else edPaciente.SetFocus();
  };
  OnClose = [](TForm&, TCloseAction& Action) { Action = caFree; };
}

TfrmFaltas_Transporte::~TfrmFaltas_Transporte() = default;

void TfrmFaltas_Transporte::Lista() {
  cdsFaltas.Close();
  if (!cdsPaciente.Active() || cdsPaciente.IsEmpty()) {
    lblNome.SetCaption({});
    return;
  }
  lblNome.SetCaption(cdsPaciente.FieldByName("NOME").AsString());
  const std::vector<std::pair<std::string, Variant>> p{{"NMATRICULA", cdsPaciente.FieldByName("NMATRICULA").Value()}};
  dm().cdsGet_Data.OpenSetDataTo(TAgendatransp.Get_SQL(10), p, cdsFaltas);
}

bool TfrmFaltas_Transporte::CarregaPaciente(const std::string& Texto) {
  if (!LePaciente(InteiroPositivo(Texto), cdsPaciente)) {
    Lista();
    Mensagem("Número de matrícula inválido!", 1);
    edPaciente.SetFocus();
    return false;
  }
  Lista();
  return true;
}

void TfrmFaltas_Transporte::edPacienteExit() {
  if (Trim(edPaciente.Text()).empty()) {
    cdsPaciente.Close();
    Lista();
    return;
  }
  CarregaPaciente(edPaciente.Text());
}

void TfrmFaltas_Transporte::btnImprimirClick() {
  if (!cdsFaltas.Active() || cdsFaltas.IsEmpty()) {
    Mensagem("Não há nada para imprimir!", 0);
    return;
  }
  try {
    Tdm& d = dm();
    d.cdsLista.Close();
    d.cdsLista.SetData(cdsFaltas.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    repFaltas.CarregaTemplateOriginal();
    ImprimeRelatorio("faltas_transportes", repFaltas);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Faltas em transportes, imprimir: ") + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
}

}  // namespace vel
