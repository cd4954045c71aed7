#include "scheduling/f_consultas_reagendar.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_dadosmunicipios.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "scheduling/u_agenda_consultas.h"

namespace vel {

TfrmConsultas_Reagendar& frmConsultas_Reagendar() { return SessionInstance<TfrmConsultas_Reagendar>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsultas_Reagendar", .Bounds = {0, 0, 760, 480}, .Caption = ".: Reagendamento de Consultas ::.. "},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "lblPaciente", .Parent = "pnTopo", .Bounds = {8, 12, 60, 17}},
    {.Name = "edPaciente", .Parent = "pnTopo", .Bounds = {70, 8, 430, 24}},
    {.Name = "btnHistorico", .Parent = "pnTopo", .Bounds = {510, 6, 200, 28}},
    {.Name = "lblVagas", .Align = alTop, .Height = 20, .FontBold = true},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnConfirmar", .Parent = "pnBotoes", .Bounds = {540, 7, 100, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {645, 7, 100, 28}, .ModalResult = 2},
    {.Name = "pnHorario", .Align = alBottom, .Height = 36, .Visible = false},
    {.Name = "lblHorario", .Parent = "pnHorario", .Bounds = {8, 10, 55, 17}},
    {.Name = "meHORA", .Parent = "pnHorario", .Bounds = {65, 6, 60, 24}},
    {.Name = "lblNota", .Parent = "pnHorario", .Bounds = {132, 10, 400, 17}},
    {.Name = "dbgVagas", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "DIA_SEMANA", .Title = "Dia", .Width = 45},
    {.Field = "DATA", .Title = " Data", .Width = 100},
    {.Field = "QTD_VAGAS", .Title = "Total de Vagas", .Width = 100, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendadas", .Width = 90, .Alignment = taRightJustify},
    {.Field = "QTD_DISPONIVEL", .Title = "Disponíveis", .Width = 95, .Alignment = taRightJustify},
    {.Field = "HR_INI", .Title = "Hora Início", .Width = 90},
    {.Field = "HR_FIM", .Title = "Hora Fim", .Width = 90},
};

// "hh:mm" typed in full as a time of day.
bool HoraPreenchida(const std::string& t, TDateTime& out) {
  if (t.size() != 5 || t[2] != ':') return false;
  for (int i : {0, 1, 3, 4})
    if (t[i] < '0' || t[i] > '9') return false;
  const int h = (t[0] - '0') * 10 + (t[1] - '0'), m = (t[3] - '0') * 10 + (t[4] - '0');
  if (h > 23 || m > 59) return false;
  out = EncodeTime(h, m, 0);
  return true;
}

}  // namespace

TfrmConsultas_Reagendar::TfrmConsultas_Reagendar(TComponent* owner) : TForm(owner, "frmConsultas_Reagendar") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  edPaciente.SetReadOnly(true);
  edPaciente.SetTabStop(false);
  meHORA.SetEditMask("99:99;1;_");
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgVagas.SetDataSource(&dsLista);
  dbgVagas.SetReadOnly(true);
  AddColumns(dbgVagas, kColunas);
  dbgVagas.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "QTD_DISPONIVEL") a.Color = clMoneyGreen;
  };
  dbgVagas.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      Key = 0;
      btnConfirmarClick();
    }
  };
  dbgVagas.OnDblClick = [this](TComponent&) { btnConfirmarClick(); };
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::F1 + 2) {
      Key = 0;
      btnHistoricoClick();
    }
  };
  OnShow = Handler(this, &TfrmConsultas_Reagendar::UniFormShow);
  btnConfirmar.OnClick = [this](TComponent&) { btnConfirmarClick(); };
  btnHistorico.OnClick = [this](TComponent&) { btnHistoricoClick(); };
}

void TfrmConsultas_Reagendar::UniFormShow() {
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  TField* f = d.cdsGet_Values.IsEmpty() ? nullptr : d.cdsGet_Values.FindField("FLAG_AGENDA_TIPO_HORA");
  Flag_Agenda_Tipo_Hora = f ? Trim(f->AsString()) : std::string();
  d.cdsGet_Values.Close();
  pnHorario.SetVisible(Flag_Agenda_Tipo_Hora == "1");
  meHORA.SetText({});
  PesquisaVagas();
  dbgVagas.SetFocus();
}

// The free blocks from today at the session's unit, with the holiday and absence
// rules of booking (holidays of every year and the unit's exceptions included).
void TfrmConsultas_Reagendar::PesquisaVagas() {
  Tdm& d = dm();
  TFiltroAgenda f;
  f.Unidade = d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? d.cdsUA.FieldByName("CD_UNIDADE").AsInteger() : 0;
  f.Medico = Trim(CD_MEDICO);
  f.Especialidade = Trim(CD_ESPEC);
  f.TipoVaga = InteiroPositivo(CD_TIPO_VAGA);
  const TConsultaLivres q = MontaVagasLivres(f, Date());
  std::vector<std::pair<std::string, Variant>> params;
  for (const TParam& p : q.Params) params.emplace_back(p.Name, p.Value);
  cdsLista.Close();
  d.cdsGet_Data.OpenSetDataTo(q.SQL, params, cdsLista);
}

void TfrmConsultas_Reagendar::btnConfirmarClick() {
  if (cdsLista.Active() && cdsLista.IsEmpty()) {
    Mensagem("Não existe vaga disponível!", 2);
    btnCancelar.SetFocus();
    return;
  }
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (a.State() != dsEdit && a.State() != dsInsert) {
    Mensagem("O agendamento não está em edição!", 0);
    return;
  }
  a.FieldByName("DATARETORNO").SetValue(cdsLista.FieldByName("DATA").Value());
  TDateTime h = 0;
  if (pnHorario.Visible() && HoraPreenchida(Trim(meHORA.Text()), h)) a.FieldByName("HORA").SetValue(Variant::FromTime(h));
  else a.FieldByName("HORA").SetValue(cdsLista.FieldByName("HR_INI").Value());
  SetModalResult(mrOk);
}

void TfrmConsultas_Reagendar::btnHistoricoClick() {
  TPedidoTela p{"", "frmMostra_Paciente_Consulta", 0};
  p.Com("NMATRICULA", Variant(NMATRICULA)).Com("NOME", Variant(edPaciente.Text())).Com("FUTUROS", Variant(false));
  AbreTela(std::move(p), "Histórico do Paciente");
}

}  // namespace vel
