// The notices of the booking screen: the patients of the listed day told of their
// transport by SMS, WhatsApp or the citizen app, the keys of what was recorded kept
// on each booking, the delivery asked for, and the screen's options kept as
// preferences (the channels and the template shared by every user, the rest per user).
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "messaging/u_envio_notificacao.h"
#include "model/u_classe_agendatransp.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "transport/f_transportes_agendados.h"
#include "transport/u_agenda_transporte.h"

namespace vel {

namespace {

constexpr const char* kSecaoAgendaTransporte = "AGENDA_TRANSPORTE";
constexpr const char* kMensagemTransporte =
    "[PACIENTE], viagem marcada para [DATA_AGENDADA] as [HORA_AGENDADA] com destino a [DESTINO].";

int UsuarioNotificacaoTransporte() {
  int64_t n = 0;
  return TryStrToInt64(Trim(uMM().US_CODIGO), n) ? static_cast<int>(n) : 0;
}

std::string TextoLinhaTransporte(TClientDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

// A stored index of a two- or three-item combo; the default when unreadable.
int IndiceTransporte(const std::string& Valor, int Padrao, int Itens) {
  int64_t n = 0;
  return TryStrToInt64(Trim(Valor), n) && n >= 0 && n < Itens ? static_cast<int>(n) : Padrao;
}

}  // namespace

void TfrmTransportes_Agendados::CarregaParametros() {
  Tdm& d = dm();
  d.CarregaPreferencias(0, kSecaoAgendaTransporte);
  smsLido_ = UpperCase(d.GetPreferencia("ENVIAR_SMS", "TRUE")) == "TRUE" ? "TRUE" : "FALSE";
  whatsLido_ = UpperCase(d.GetPreferencia("ENVIAR_WHATS", "FALSE")) == "TRUE" ? "TRUE" : "FALSE";
  appLido_ = UpperCase(d.GetPreferencia("ENVIAR_APLICATIVO", "FALSE")) == "TRUE" ? "TRUE" : "FALSE";
  mensagemLida_ = d.GetPreferencia("Transp_Mensagem", kMensagemTransporte);
  d.FechaPreferencias();
  chSMS.SetChecked(smsLido_ == "TRUE");
  chWhatsapp.SetChecked(whatsLido_ == "TRUE");
  chAplicativo.SetChecked(appLido_ == "TRUE");
  mmMensagem.SetText(mensagemLida_);
  d.CarregaPreferencias(UsuarioNotificacaoTransporte(), kSecaoAgendaTransporte);
  cbFaltas.SetItemIndex(IndiceTransporte(d.GetPreferencia("MOSTRA_FALTAS", "1"), 1, 2));
  cbComprovante.SetItemIndex(IndiceTransporte(d.GetPreferencia("COMPROVANTE", "0"), 0, 2));
  cbHistorico.SetItemIndex(IndiceTransporte(d.GetPreferencia("MOSTRA_HISTORICO", "1"), 1, 2));
  d.FechaPreferencias();
}

void TfrmTransportes_Agendados::GravaParametros() {
  Tdm& d = dm();
  const int usuario = UsuarioNotificacaoTransporte();
  const std::string sms = chSMS.Checked() ? "TRUE" : "FALSE", whats = chWhatsapp.Checked() ? "TRUE" : "FALSE",
                    app = chAplicativo.Checked() ? "TRUE" : "FALSE", msg = mmMensagem.Text();
  // What every user shares changes only when changed, and only by who may change bookings.
  if ((sms != smsLido_ || whats != whatsLido_ || app != appLido_ || msg != mensagemLida_) &&
      d.VerificaPermissaoBotao("Age_Agenda_Transporte", usuario, "ALT")) {
    d.CarregaPreferencias(0, kSecaoAgendaTransporte);
    d.SetPreferencia("ENVIAR_SMS", sms, kSecaoAgendaTransporte, 0);
    d.SetPreferencia("ENVIAR_WHATS", whats, kSecaoAgendaTransporte, 0);
    d.SetPreferencia("ENVIAR_APLICATIVO", app, kSecaoAgendaTransporte, 0);
    d.SetPreferencia("Transp_Mensagem", msg, kSecaoAgendaTransporte, 0);
    d.GravaPreferencias();
    d.FechaPreferencias();
  }
  d.CarregaPreferencias(usuario, kSecaoAgendaTransporte);
  d.SetPreferencia("MOSTRA_FALTAS", std::to_string(std::max(0, cbFaltas.ItemIndex())), kSecaoAgendaTransporte, usuario);
  d.SetPreferencia("MOSTRA_HISTORICO", std::to_string(std::max(0, cbHistorico.ItemIndex())), kSecaoAgendaTransporte,
                   usuario);
  d.SetPreferencia("COMPROVANTE", std::to_string(std::max(0, cbComprovante.ItemIndex())), kSecaoAgendaTransporte, usuario);
  d.GravaPreferencias();
  d.FechaPreferencias();
}

void TfrmTransportes_Agendados::EnviaLinha(int& Enviados, int& Falhas) {
  Tdm& d = dm();
  TDadosMensagemTransporte dados;
  dados.Paciente = TextoLinhaTransporte(cdsLista, "PACIENTE");
  dados.Unidade = d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? TextoLinhaTransporte(d.cdsUA, "NOMEFANTASIA") : std::string();
  dados.DataAgendada =
      cdsLista.FieldByName("DATASAIDA").IsNull() ? std::string() : DateToStr(cdsLista.FieldByName("DATASAIDA").AsDateTime());
  dados.HoraAgendada = cdsLista.FieldByName("HORASAIDA").IsNull()
                           ? std::string()
                           : FormatDateTime("hh:nn:ss", cdsLista.FieldByName("HORASAIDA").AsDateTime());
  dados.Destino = TextoLinhaTransporte(cdsLista, "LUGAR");
  dados.Embarque = TextoLinhaTransporte(cdsLista, "ONDE_BUSCAR");
  TContagemAviso contagem;
  const TChavesAviso chaves = EnviaAviso("AT", {chSMS.Checked(), chWhatsapp.Checked(), chAplicativo.Checked()},
                                         {TextoLinhaTransporte(cdsLista, "CELULAR"), TextoLinhaTransporte(cdsLista, "CPF"),
                                          TextoLinhaTransporte(cdsLista, "NCARTAO")},
                                         MontaMensagem(mmMensagem.Text(), dados), contagem);
  Enviados += contagem.Enviados;
  Falhas += contagem.NaoEnviados();
  if (chaves.Vazias()) return;
  // The keys of what was recorded go on the booking, with its audit row; a kind that
  // gave none keeps its old key.
  try {
    AbreConsulta(cdsVinculo, TAgendatransp.Get_SQL(2),
                 {{"CD_AGENDATRANSP", cdsLista.FieldByName("CD_AGENDATRANSP").Value()}});
    if (cdsVinculo.IsEmpty()) return;
    cdsVinculo.Edit();
    if (!chaves.SMS.empty()) cdsVinculo.FieldByName("CD_NOTIFICACAO_SMS").SetAsString(chaves.SMS);
    if (!chaves.WhatsApp.empty()) cdsVinculo.FieldByName("CD_NOTIFICACAO_WHATS").SetAsString(chaves.WhatsApp);
    if (!chaves.Aplicativo.empty()) cdsVinculo.FieldByName("CD_NOTIFICACAO_APLICATIVO").SetAsString(chaves.Aplicativo);
    cdsVinculo.Post();
    GravaDados({&cdsVinculo});
  } catch (const EAbort&) {
    if (cdsVinculo.State() == dsEdit) cdsVinculo.Cancel();
  } catch (const std::exception& e) {
    if (cdsVinculo.State() == dsEdit) cdsVinculo.Cancel();
    TrataErroPost(e);
  }
  cdsVinculo.Close();
}

// The single send writes its keys on the booking as the list's does: the same right.
void TfrmTransportes_Agendados::EnviaSelecionado() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione pelo menos 1 paciente para o envio.", 2);
    return;
  }
  if (!Pode("ALT", "notificar")) return;
  int enviados = 0, falhas = 0;
  EnviaLinha(enviados, falhas);
  Pesquisa();
}

void TfrmTransportes_Agendados::EnviaTodos() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione pelo menos 1 paciente para o envio.", 1);
    return;
  }
  if (!Pode("ALT", "notificar")) return;
  EnviaLista(cdsLista, [this](int& Enviados, int& Falhas) { EnviaLinha(Enviados, Falhas); });
  Pesquisa();
}

void TfrmTransportes_Agendados::ConsultaLinha() {
  ConsultaAviso({TextoLinhaTransporte(cdsLista, "CD_NOTIFICACAO_SMS"),
                 TextoLinhaTransporte(cdsLista, "CD_NOTIFICACAO_WHATS"),
                 TextoLinhaTransporte(cdsLista, "CD_NOTIFICACAO_APLICATIVO")});
}

void TfrmTransportes_Agendados::ConsultaSelecionado() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione um agendamento antes de consultar.", 2);
    return;
  }
  if (!Pode("ALT", "consultar")) return;
  ConsultaLinha();
  Pesquisa();
}

void TfrmTransportes_Agendados::ConsultaTodos() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione um agendamento antes de consultar.", 2);
    return;
  }
  if (!Pode("ALT", "consultar")) return;
  ConsultaLista(cdsLista, [this] { ConsultaLinha(); });
  Pesquisa();
}

}  // namespace vel
