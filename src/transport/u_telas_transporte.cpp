#include "transport/u_telas_transporte.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "transport/f_agenda_transportes.h"
#include "transport/f_gera_datas.h"
#include "transport/f_mostra_paciente_transporte.h"
#include "transport/f_motoristas.h"
#include "transport/f_pesq_agenda_transporte.h"
#include "transport/f_pesq_veiculo.h"
#include "transport/f_ponto_agendamento_transp.h"
#include "transport/f_tipo_agendamento_transp.h"
#include "transport/f_transportes_agendados.h"
#include "transport/f_veiculos.h"
#include "transport/f_viagem_acomp.h"
#include "transport/f_viagens.h"
#include "transport/f_viagens_tipos_lanctos.h"

namespace vel {

void RegistraTelasTransporte() {
  // Tag 0 (main menu) or 10 (a search's "Novo": insert one record and close).
  RegisterForm("frmVeiculos", []() -> TForm& { return frmVeiculos(); });
  RegistraTela("frmVeiculos", [](TPedidoTela& p) { MostraTela(frmVeiculos(), p); });
  RegisterForm("frmMotoristas", []() -> TForm& { return frmMotoristas(); });
  RegistraTela("frmMotoristas", [](TPedidoTela& p) { MostraTela(frmMotoristas(), p); });
  RegisterForm("frmTipo_Agendamento_Transp", []() -> TForm& { return frmTipo_Agendamento_Transp(); });
  RegistraTela("frmTipo_Agendamento_Transp", [](TPedidoTela& p) { MostraTela(frmTipo_Agendamento_Transp(), p); });
  RegisterForm("frmPonto_Agendamento_Transp", []() -> TForm& { return frmPonto_Agendamento_Transp(); });
  RegistraTela("frmPonto_Agendamento_Transp", [](TPedidoTela& p) { MostraTela(frmPonto_Agendamento_Transp(), p); });
  RegisterForm("frmViagens_Tipos_Lanctos", []() -> TForm& { return frmViagens_Tipos_Lanctos(); });
  RegistraTela("frmViagens_Tipos_Lanctos", [](TPedidoTela& p) { MostraTela(frmViagens_Tipos_Lanctos(), p); });
  // The dates a booking or a trip is replicated onto. In: DT_INICIO (the caller's own
  // date, as text), LIMPA_FIM (the end left empty). Out: TAG (0 confirmed, 1
  // cancelled) and DATAS (the pieces of u_datas_replicacao.h).
  RegisterForm("frmGera_Datas", []() -> TForm& { return frmGera_Datas(); });
  RegistraTela("frmGera_Datas", [](TPedidoTela& p) {
    TfrmGera_Datas& f = frmGera_Datas();
    if (const Variant inicio = p.Valor("DT_INICIO"); !inicio.IsNull()) f.meDT_INICIO.SetText(inicio.AsString());
    if (const Variant limpa = p.Valor("LIMPA_FIM"); !limpa.IsNull() && limpa.AsBool()) f.meDT_FIM.SetText("");
    MostraTela(f, p);
    p.Devolve("TAG", Variant(static_cast<int>(f.Tag)));
    p.Devolve("DATAS", Variant(f.Tag == 0 ? f.edDATAS.Text() : std::string()));
  });
  // A patient's bookings (in: NMATRICULA; FUTUROS false lists the earlier ones too)
  // and no-shows (in: NMATRICULA), opened by the booking screen and the agenda.
  RegisterForm("frmMostra_Paciente_Transporte", []() -> TForm& { return frmMostra_Paciente_Transporte(); });
  RegistraTela("frmMostra_Paciente_Transporte", [](TPedidoTela& p) {
    TfrmMostra_Paciente_Transporte& f = frmMostra_Paciente_Transporte();
    if (const Variant n = p.Valor("NMATRICULA"); !n.IsNull()) f.edPaciente.SetText(n.AsString());
    if (const Variant futuros = p.Valor("FUTUROS"); !futuros.IsNull()) f.cbFuturos.SetChecked(futuros.AsBool());
    MostraTela(f, p);
  });
  RegisterForm("frmFaltas_Transporte", []() -> TForm& { return frmFaltas_Transporte(); });
  RegistraTela("frmFaltas_Transporte", [](TPedidoTela& p) {
    TfrmFaltas_Transporte& f = frmFaltas_Transporte();
    if (const Variant n = p.Valor("NMATRICULA"); !n.IsNull()) {
      f.edPaciente.SetText(n.AsString());
      f.CarregaPaciente(n.AsString());
    }
    MostraTela(f, p);
  });
  // The trips. Tag 10 in: DATA, HORA, DESTINO, VEICULO, MOTORISTA; out: VIAGEM (the
  // trip saved). Tag 20 in: CD_VIAGEM (the trip opened for a change).
  RegisterForm("frmViagens", []() -> TForm& { return frmViagens(); });
  RegistraTela("frmViagens", [](TPedidoTela& p) {
    TfrmViagens& f = frmViagens();
    if (const Variant v = p.Valor("DATA"); !v.IsNull()) f.Data = v.AsDateTime();
    if (const Variant v = p.Valor("HORA"); !v.IsNull()) f.Hora = v.AsDateTime();
    if (const Variant v = p.Valor("DESTINO"); !v.IsNull()) f.Destino = v.AsString();
    if (const Variant v = p.Valor("VEICULO"); !v.IsNull()) f.Veiculo = v.AsString();
    if (const Variant v = p.Valor("MOTORISTA"); !v.IsNull()) f.Motorista = v.AsString();
    if (const Variant v = p.Valor("CD_VIAGEM"); !v.IsNull()) f.edCodigo.SetText(v.AsString());
    MostraTela(f, p);
    p.Devolve("VIAGEM", Variant(f.Viagem));
  });
  // The bookings put on a trip. In: VIAGEM, VAGAS (seats left, 0 no limit) and
  // DATA_SAIDA (the trip's departure, both date filters too).
  RegisterForm("frmPesq_Agenda_Transporte", []() -> TForm& { return frmPesq_Agenda_Transporte(); });
  RegistraTela("frmPesq_Agenda_Transporte", [](TPedidoTela& p) {
    TfrmPesq_Agenda_Transporte& f = frmPesq_Agenda_Transporte();
    if (const Variant v = p.Valor("VIAGEM"); !v.IsNull()) f.Viagem = v.AsInt();
    if (const Variant v = p.Valor("VAGAS"); !v.IsNull()) f.Vagas = v.AsInt();
    if (const Variant v = p.Valor("DATA_SAIDA"); !v.IsNull()) {
      f.Data_Saida = v.AsDateTime();
      f.edData1.SetDate(f.Data_Saida);
      f.edData2.SetDate(f.Data_Saida);
    }
    MostraTela(f, p);
  });
  // The current passenger's companions on the trip screen.
  RegisterForm("frmViagem_Acomp", []() -> TForm& { return frmViagem_Acomp(); });
  RegistraTela("frmViagem_Acomp", [](TPedidoTela& p) { MostraTela(frmViagem_Acomp(), p); });
  // The month agenda of the bookings (the main menu's Age_Agenda_Transporte).
  RegisterForm("frmAgenda_Transportes", []() -> TForm& { return frmAgenda_Transportes(); });
  RegistraTela("frmAgenda_Transportes", [](TPedidoTela& p) { MostraTela(frmAgenda_Transportes(), p); });
  // A day's bookings. In: DIA, CD_UNIDADE, CD_DESTINO, CD_MUNICIPIO, CD_VAGA (the
  // agenda's filters, text) and FILTROS (their description); Tag: a referral
  // guide's key to import into a new booking.
  RegisterForm("frmTransportes_Agendados", []() -> TForm& { return frmTransportes_Agendados(); });
  RegistraTela("frmTransportes_Agendados", [](TPedidoTela& p) {
    TfrmTransportes_Agendados& f = frmTransportes_Agendados();
    auto texto = [&p](const char* nome) {
      const Variant v = p.Valor(nome);
      return v.IsNull() ? std::string() : v.AsString();
    };
    if (const Variant d = p.Valor("DIA"); !d.IsNull()) f.edDia.SetDate(d.AsDateTime());
    f.pCdUnidade = texto("CD_UNIDADE");
    f.pCdDestino = texto("CD_DESTINO");
    f.pCdMunicipio = texto("CD_MUNICIPIO");
    f.pCdVaga = texto("CD_VAGA");
    f.mmFiltros.SetText(texto("FILTROS"));
    MostraTela(f, p);
  });
  // The vehicle search; on 1 the chosen vehicle's columns come back.
  RegisterForm("frmPesq_Veiculo", []() -> TForm& { return frmPesq_Veiculo(); });
  RegistraTela("frmPesq_Veiculo", [](TPedidoTela& p) {
    TfrmPesq_Veiculo& f = frmPesq_Veiculo();
    if (MostraTela(f, p) != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
    for (const char* campo : {"CD_VEICULO", "DESCRICAO", "PLACA", "LOTACAO"})
      p.Devolve(campo, f.cdsPesquisa.FieldByName(campo).Value());
  });
}

}  // namespace vel
