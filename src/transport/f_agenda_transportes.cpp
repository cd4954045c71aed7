#include "transport/f_agenda_transportes.h"

#include <cmath>

#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAgenda_Transportes& frmAgenda_Transportes() { return SessionInstance<TfrmAgenda_Transportes>(); }

namespace {

// The calendars: holiday, an empty day, the people booked, patients and companions;
// the fifth is never filled.
enum : int { caFeriadoTransp = 1, caNenhumTransp, caPessoasTransp, caDivisaoTransp, caReservaTransp };

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAgenda_Transportes", .Bounds = {0, 0, 1000, 640}, .Caption = ".: Agendamento de Transportes"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 112},
    {.Name = "lblUnidade", .Parent = "pnFiltro", .Bounds = {8, 8, 90, 17}},
    {.Name = "edCD_UNIDADE", .Parent = "pnFiltro", .Bounds = {100, 4, 70, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "pnFiltro", .Bounds = {172, 4, 26, 24}, .Hint = "Pesquisar unidade"},
    {.Name = "edDE_UNIDADE", .Parent = "pnFiltro", .Bounds = {200, 4, 330, 24}},
    {.Name = "lblMunicipio", .Parent = "pnFiltro", .Bounds = {8, 34, 90, 17}},
    {.Name = "edCD_MUNICIPIO", .Parent = "pnFiltro", .Bounds = {100, 30, 70, 24}},
    {.Name = "btnBusca_Municipio", .Parent = "pnFiltro", .Bounds = {172, 30, 26, 24}, .Hint = "Pesquisar município"},
    {.Name = "edDE_MUNICIPIO", .Parent = "pnFiltro", .Bounds = {200, 30, 330, 24}},
    {.Name = "lblDestino", .Parent = "pnFiltro", .Bounds = {8, 60, 90, 17}},
    {.Name = "edCD_DESTINO", .Parent = "pnFiltro", .Bounds = {100, 56, 70, 24}},
    {.Name = "btnBusca_Destino", .Parent = "pnFiltro", .Bounds = {172, 56, 26, 24}, .Hint = "Pesquisar destino"},
    {.Name = "edDE_DESTINO", .Parent = "pnFiltro", .Bounds = {200, 56, 330, 24}},
    {.Name = "lblVaga", .Parent = "pnFiltro", .Bounds = {8, 86, 90, 17}},
    {.Name = "edCD_VAGA", .Parent = "pnFiltro", .Bounds = {100, 82, 70, 24}},
    {.Name = "btnBusca_Vaga", .Parent = "pnFiltro", .Bounds = {172, 82, 26, 24}, .Hint = "Pesquisar tipo de vaga"},
    {.Name = "edDE_VAGA", .Parent = "pnFiltro", .Bounds = {200, 82, 330, 24}},
    {.Name = "btnCalendario", .Parent = "pnFiltro", .Bounds = {545, 4, 110, 30}, .Hint = "Calendário (F4)"},
    {.Name = "btnAgendar", .Parent = "pnFiltro", .Bounds = {660, 4, 110, 30}},
    {.Name = "btnImprimir", .Parent = "pnFiltro", .Bounds = {775, 4, 100, 30}},
    {.Name = "btnSair", .Parent = "pnFiltro", .Bounds = {880, 4, 100, 30}},
    {.Name = "cdpAgenda", .Align = alClient, .Visible = false},
};

}  // namespace

TfrmAgenda_Transportes::TfrmAgenda_Transportes(TComponent* owner) : TForm(owner, "frmAgenda_Transportes") {
  ApplyLayout(*this, kLayout);
  for (TEdit* e : {&edDE_UNIDADE, &edDE_MUNICIPIO, &edDE_DESTINO, &edDE_VAGA}) {
    e->SetReadOnly(true);
    e->SetTabStop(false);
  }
  cdpAgenda.SetFirstDaySunday(true);
  cdpAgenda.SetCaptions("Dia", "Mês", "Hoje", "Semana");
  cdpAgenda.AddCategory(caFeriadoTransp, "Feriado", 0x2828C6);
  cdpAgenda.AddCategory(caNenhumTransp, "Nenhum", 0x757575);
  cdpAgenda.AddCategory(caPessoasTransp, "Agendados", 0x327D2E);
  cdpAgenda.AddCategory(caDivisaoTransp, "Pacientes e Acompanhantes", 0xC06515);
  cdpAgenda.AddCategory(caReservaTransp, "", 0x006CEF);
  SetKeyPreview(true);

  OnShow = [this](TForm&) { UniFormShow(); };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) { UniFormKeyDown(Key); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnCalendario.OnClick = [this](TComponent&) { AtualizaAgenda(); };
  btnAgendar.OnClick = [this](TComponent&) { btnAgendarClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  edCD_UNIDADE.OnExit = [this](TComponent&) {
    ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCD_UNIDADE, &edDE_UNIDADE, "Unidade Inválida!");
  };
  edCD_UNIDADE.OnChange = [this](TComponent&) { FechaDias(); };
  edCD_MUNICIPIO.OnExit = [this](TComponent&) {
    ValidaCodigoEdit("CADMUN", "CD_MUNICIPIO", "MUNICIPIO", edCD_MUNICIPIO, &edDE_MUNICIPIO, "Município Inválido!");
  };
  edCD_DESTINO.OnExit = [this](TComponent&) {
    ValidaCodigoEdit("TELEFONES_UTEIS", "CONT", "LUGAR", edCD_DESTINO, &edDE_DESTINO, "Destino Inválido!");
  };
  edCD_VAGA.OnExit = [this](TComponent&) {
    ValidaCodigoEdit("AGENDATRANSP_TIPO", "CD_AGENDATRANSP_TIPO", "DE_AGENDATRANSP_TIPO", edCD_VAGA, &edDE_VAGA,
                     "Tipo de Vaga Inválida!");
  };
  btnBusca_Unidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCD_UNIDADE);
    edCD_UNIDADE.OnExit(edCD_UNIDADE);
  };
  btnBusca_Municipio.OnClick = [this](TComponent&) {
    PesquisaEdit("Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", edCD_MUNICIPIO);
    edCD_MUNICIPIO.OnExit(edCD_MUNICIPIO);
  };
  btnBusca_Destino.OnClick = [this](TComponent&) {
    TFiltroDestinos filtro = FiltroDestinosMunicipio(edCD_MUNICIPIO.Text());
    if (filtro.Condicao.empty()) PesquisaEdit("Destino", "TELEFONES_UTEIS", "CONT", "LUGAR", edCD_DESTINO);
    else
      PesquisaEditFiltro("Destino", "TELEFONES_UTEIS", "CONT", "LUGAR", filtro.Condicao, edCD_DESTINO,
                         std::move(filtro.Parametros));
    edCD_DESTINO.OnExit(edCD_DESTINO);
  };
  btnBusca_Vaga.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipo de Vaga", "AGENDATRANSP_TIPO", "CD_AGENDATRANSP_TIPO", "DE_AGENDATRANSP_TIPO", edCD_VAGA);
    edCD_VAGA.OnExit(edCD_VAGA);
  };
  cdpAgenda.OnDateChange = [this](TCalendarPanel& c) {
    Data_Base = c.StartDate();
    AtualizaAgenda();
  };
  cdpAgenda.OnDayClick = [this](TCalendarPanel&, TDateTime d) { AbreAgenda(d); };
  cdpAgenda.OnEventClick = [this](TCalendarPanel&, const TCalendarEvent& e) { AbreAgenda(e.StartDate); };
}

TfrmAgenda_Transportes::~TfrmAgenda_Transportes() = default;

TFiltroTransporte TfrmAgenda_Transportes::Filtro() const {
  return {.Unidade = Trim(edCD_UNIDADE.Text()),
          .Destino = Trim(edCD_DESTINO.Text()),
          .Municipio = Trim(edCD_MUNICIPIO.Text()),
          .Vaga = Trim(edCD_VAGA.Text())};
}

void TfrmAgenda_Transportes::UniFormShow() {
  Data_Base = Date();
  cdpAgenda.SetStartDate(Data_Base);
  Tdm& d = dm();
  if (d.cdsUA.Active() && !d.cdsUA.IsEmpty()) {
    edCD_UNIDADE.SetText(d.cdsUA.FieldByName("CD_UNIDADE").AsString());
    edDE_UNIDADE.SetText(d.cdsUA.FieldByName("NOMEFANTASIA").AsString());
  }
  FechaDias();
  edCD_MUNICIPIO.SetFocus();
}

void TfrmAgenda_Transportes::FechaDias() {
  Dias.clear();
  cdpAgenda.ClearEvents();
}

void TfrmAgenda_Transportes::UniFormKeyDown(int& Key) {
  if (Key == vk::F1 + 1) {
    Key = 0;
    // The bookings of a patient, to look at.
    AbreTela({"", "frmMostra_Paciente_Transporte", 0}, "Histórico de Agendamentos");
  } else if (Key == vk::F1 + 3) {
    Key = 0;
    AtualizaAgenda();
  }
}

void TfrmAgenda_Transportes::btnAgendarClick() {
  if (cdpAgenda.Visible()) {
    Mensagem("Clique sobre o dia no calendário para agendar!", 0);
    return;
  }
  AtualizaAgenda();
}

void TfrmAgenda_Transportes::btnImprimirClick() {
  // The listing comes without presets: its own month so far.
  AbreTela({"", "frmRel_Agendamento_Transportes", 0}, "Relatórios de Transportes");
}

void TfrmAgenda_Transportes::AtualizaAgenda() {
  int64_t unidade = 0;
  if (Trim(edCD_UNIDADE.Text()).empty() || !InteiroNaFaixa(Trim(edCD_UNIDADE.Text()), unidade)) {
    Mensagem("Informe uma Unidade de Saúde para o Agendamento!", 0);
    edCD_UNIDADE.SetFocus();
    return;
  }
  const std::vector<TFeriadoAgenda> feriados = LeFeriadosMes(static_cast<int>(unidade), Data_Base);
  const TComandoCadastro q = ContagemAgendaTransporte(Filtro(), Data_Base);
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(q.SQL);
  for (const TParam& p : q.Params) d.cdsGet_Data.Params.ParamByName(p.Name) = p;
  std::vector<TContagemTransporte> contagem;
  d.cdsGet_Data.Open();
  for (d.cdsGet_Data.First(); !d.cdsGet_Data.Eof(); d.cdsGet_Data.Next())
    contagem.push_back({d.cdsGet_Data.FieldByName("DIA").AsDateTime(), d.cdsGet_Data.FieldByName("QTD").AsInteger(),
                        d.cdsGet_Data.FieldByName("QTD_ACOMP").AsInteger()});
  d.cdsGet_Data.Close();
  Dias = MontaDiasTransporte(Data_Base, contagem, feriados);
  cdpAgenda.SetStartDate(Data_Base);
  cdpAgenda.SetVisible(true);
  AtualizaCalendario();
}

void TfrmAgenda_Transportes::AtualizaCalendario() {
  cdpAgenda.ClearEvents();
  for (const TDiaTransporte& d : Dias) {
    const TTextosDiaAgenda t = TextosDiaAgenda(d.Qtd, d.QtdAcomp);
    if (!d.Motivo.empty()) cdpAgenda.AddEvent(caFeriadoTransp, d.Motivo, d.Dia, d.Dia);
    cdpAgenda.AddEvent(t.Texto == "Nenhum" ? caNenhumTransp : caPessoasTransp, t.Texto, d.Dia, d.Dia);
    if (!t.Texto2.empty()) cdpAgenda.AddEvent(caDivisaoTransp, t.Texto2, d.Dia, d.Dia);
  }
}

void TfrmAgenda_Transportes::AbreAgenda(TDateTime Dia) {
  Data_Base = std::floor(Dia);
  // The memo of the day's screen names the filters that are set.
  std::string memo;
  auto linha = [&memo](const std::string& t) { memo += (memo.empty() ? "" : "\r\n") + t; };
  if (!Trim(edCD_UNIDADE.Text()).empty()) linha("Unidade: " + Trim(edCD_UNIDADE.Text()) + "-" + edDE_UNIDADE.Text());
  if (!Trim(edCD_DESTINO.Text()).empty()) linha("Destino: " + edDE_DESTINO.Text());
  if (!Trim(edCD_MUNICIPIO.Text()).empty()) linha("Município: " + edDE_MUNICIPIO.Text());
  if (!Trim(edCD_VAGA.Text()).empty()) linha("Tipo de Vaga: " + Trim(edCD_VAGA.Text()));
  TPedidoTela p{"", "frmTransportes_Agendados", 0};
  p.Com("DIA", Variant::FromDate(Data_Base))
      .Com("CD_UNIDADE", Variant(Trim(edCD_UNIDADE.Text())))
      .Com("CD_DESTINO", Variant(Trim(edCD_DESTINO.Text())))
      .Com("CD_MUNICIPIO", Variant(Trim(edCD_MUNICIPIO.Text())))
      .Com("CD_VAGA", Variant(Trim(edCD_VAGA.Text())))
      .Com("FILTROS", Variant(memo));
  AbreTela(std::move(p), "Agendamento de Transportes");
  AtualizaAgenda();
}

}  // namespace vel
