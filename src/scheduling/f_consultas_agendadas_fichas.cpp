// Encounter sheets from the scheduled consultations (on save, for every listed
// appointment, for the selected one) and the notices to their patients through
// the notification service.
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "messaging/u_dm_notificacao.h"
#include "messaging/u_envio_notificacao.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "scheduling/f_consultas_agendadas.h"
#include "scheduling/u_consultas_agendadas.h"

namespace vel {

// The sheet's columns from the appointment being saved (cdsAgeCon) or from the
// current row of the day list.
void TfrmConsultas_Agendadas::PreencheFicha(TClientDataSet& Ficha, const std::string& TipoAtend, bool DaLista) {
  TDataSet& o = DaLista ? static_cast<TDataSet&>(cdsLista) : static_cast<TDataSet&>(dmVel().cdsAgeCon);
  auto poe = [&](const char* campo, const Variant& v) {
    if (TField* f = Ficha.FindField(campo); f && !v.IsNull() && !v.IsEmpty()) f->SetValue(v);
  };
  auto de = [&](const char* campo) {
    TField* f = o.FindField(campo);
    return f ? f->Value() : Variant();
  };
  poe("CD_UNIDADE", de("CD_UNIDADE"));
  poe("DATA", de("DATARETORNO"));
  poe("HORA", de("HORA"));
  std::string tipoFicha = TextoCampo(o, DaLista ? "CD_TIPO_FICHA" : "CD_TIPOFICHA");
  poe("CD_TIPOFICHA", Variant(tipoFicha.empty() ? std::string("001") : tipoFicha));
  poe("CD_TIPO_ATEND", Variant(TipoAtend.empty() ? std::string("000") : TipoAtend));
  poe("NMATRICULA", de("NMATRICULA"));
  if (DaLista) {
    poe("DATANASCIMENTO", de("DATANASCIMENTO"));
  } else {
    TClientDataSet& p = dm().cdsPaciente;
    if (p.Active() && !p.IsEmpty()) poe("DATANASCIMENTO", p.FieldByName("DATANASCIMENTO").Value());
  }
  poe("CD_MEDICO", de("CD_MEDICO"));
  poe("CD_ESPEC", de("CD_ESPEC"));
  poe("CD_CONVENIO", de("CD_CONVENIO"));
  poe("FLG_GESTANTE", de("FLG_GESTANTE"));
  poe("CD_CARATER_ATEND", Variant("01"));
  // A new appointment's key is given by the save the sheet goes in.
  const Variant agenda = de("CD_AGENDA");
  poe("AGENDA", agenda.IsNull() || agenda.IsEmpty() ? Variant(0) : agenda);
}

// One sheet for the current list row, saved alone; its number goes to the print
// list. False when it was refused (the cause shown).
bool TfrmConsultas_Agendadas::CriaFichaDaLinha(const std::string& TipoAtend) {
  TClientDataSet& fa = dmVel().cdsFicAte;
  try {
    fa.Close();
    fa.SetCommandText(TFichaatendimento.Get_SQL(1));
    fa.Open();
    fa.Append();
    PreencheFicha(fa, TipoAtend, true);
    fa.Post();
    int erros = 0;
    TDataPacket volta = GravaDadosRetorno({&fa}, true, &erros);
    fa.Close();
    if (erros != 0) return false;
    TClientDataSet& r = dm().cdsRetorno;
    r.Close();
    r.SetData(volta);
    const std::string numero = r.IsEmpty() ? std::string() : TextoCampo(r, "NFICHA");
    r.Close();
    if (!numero.empty()) Fichas.push_back(numero);
    return true;
  } catch (const EAbort&) {
    fa.Close();
    return false;
  } catch (const std::exception& e) {
    fa.Close();
    Mensagem(std::string("Não foi possível gerar a Ficha de Atendimento!\r\r") + e.what(), 1);
    return false;
  }
}

void TfrmConsultas_Agendadas::ImprimeFichas() {
  if (Fichas.empty()) {
    Mensagem("Já foram geradas Fichas de Atendimento para todos os pacientes listados!", 2);
    return;
  }
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  const std::string faImp = d.cdsGet_Values.IsEmpty() ? std::string() : TextoCampo(d.cdsGet_Values, "FA_IMP");
  d.cdsGet_Values.Close();
  if (faImp == "2") return;
  std::string lista;
  for (const std::string& f : Fichas) lista += (lista.empty() ? "" : ",") + f;
  TPedidoTela p{"", "frmImprime_Ficha", 0};
  AbreTela(p.Com("FICHAS", Variant(lista)), "Impressão de Fichas de Atendimento");
}

void TfrmConsultas_Agendadas::btnGeraFAClick() {
  if (dm().VerificaPermissaoBotao("Vel_Bloquear_Gera_FA_Agenda", InteiroPositivo(uMM().US_CODIGO), "BLQ")) {
    Mensagem("Usuário sem permissão para gerar Fichas de Atendimento pela agenda!", 0);
    return;
  }
  if (MensagemConfirmacao("Deseja gerar/imprimir Fichas de Atendimento para todos os pacientes listados?",
                          TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return;
  Fichas.clear();
  int geradas = 0, falhas = 0;
  TClientDataSet& fa = dmVel().cdsFicAte;
  fa.Tag = 9;
  if (TemRegistros(cdsLista)) {
    // The rows are walked by position: the list is read again only at the end.
    const int total = cdsLista.RecordCount();
    for (int i = 1; i <= total; ++i) {
      cdsLista.SetRecNo(i);
      const std::string realizou = TextoCampo(cdsLista, "FLG_REALIZOU");
      if (!realizou.empty() && realizou != "S") continue;
      const std::string nficha = TextoCampo(cdsLista, "NFICHA");
      if (InteiroPositivo(nficha) == 0) {
        if (CriaFichaDaLinha(TextoCampo(cdsLista, "CD_TIPO_ATEND"))) ++geradas;
        else {
          ++falhas;
          break;
        }
      } else if (cbkTodas.Checked()) {
        Fichas.push_back(nficha);
      }
    }
  }
  fa.Tag = 0;
  ImprimeFichas();
  AtualizaLista();
  if (falhas == 0) Mensagem("Processo realizado com sucesso!", 2);
  else
    Mensagem(
        "O processo foi interrompido: " + std::to_string(geradas) + " ficha(s) gerada(s) antes da falha. Confira a lista.",
        0);
}

void TfrmConsultas_Agendadas::GerarFAdesteAgendamento() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja realmente gerar/imprimir Ficha de Atendimento para o paciente selecionado?",
                          TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return;
  if (TextoCampo(cdsLista, "FLG_REALIZOU") == "N" &&
      MensagemConfirmacao("Já foi informado que este paciente \"Não Compareceu\" à consulta. \rDeseja gerar uma Ficha "
                          "de Atendimento mesmo assim?",
                          TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return;
  Fichas.clear();
  bool falhou = false;
  const std::string nficha = TextoCampo(cdsLista, "NFICHA");
  if (InteiroPositivo(nficha) == 0) {
    std::string tipo = TextoCampo(cdsLista, "CD_TIPO_ATEND");
    if (tipo.empty() || tipo == "000")
      tipo = dmVel().Consulta_Retorno(cdsLista.FieldByName("NMATRICULA").AsInteger(), TextoCampo(cdsLista, "CD_MEDICO"),
                                      TextoCampo(cdsLista, "CD_ESPEC"), cdsLista.FieldByName("DATARETORNO").AsDateTime());
    TClientDataSet& fa = dmVel().cdsFicAte;
    fa.Tag = 9;
    falhou = !CriaFichaDaLinha(tipo);
    fa.Tag = 0;
    if (!falhou && cbMostrar_Ficha.Checked() && !Fichas.empty()) {
      TPedidoTela p{"", "frmFicha_Atendimento", 9};
      AbreTela(p.Com("edNFicha", Variant(Fichas.back())), "Ficha de Atendimento");
    }
  } else if (cbkTodas.Checked()) {
    Fichas.push_back(nficha);
  }
  if (!falhou) ImprimeFichas();
  AtualizaLista();
  if (!falhou) Mensagem("Processo realizado com sucesso!", 2);
}

// --- notices ---

void TfrmConsultas_Agendadas::EnviaLinha(int& Enviados, int& Falhas) {
  Tdm& d = dm();
  TDadosAviso dados;
  dados.Paciente = TextoCampo(cdsLista, "PACIENTE");
  dados.Unidade = d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? TextoCampo(d.cdsUA, "NOMEFANTASIA") : std::string();
  dados.Data = cdsLista.FieldByName("DATARETORNO").IsNull() ? std::string()
                                                            : DateToStr(cdsLista.FieldByName("DATARETORNO").AsDateTime());
  dados.Hora = cdsLista.FieldByName("HORA").IsNull() ? std::string()
                                                     : FormatDateTime("hh:nn:ss", cdsLista.FieldByName("HORA").AsDateTime());
  dados.Medico = TextoCampo(cdsLista, "MEDICO");
  dados.Especialidade = TextoCampo(cdsLista, "ESPECIFICACAO");
  const std::string mensagem = MontaMensagem(mmMensagem.Text(), dados);
  TContagemAviso contagem;
  const TChavesAviso chaves = EnviaAviso(
      "AC", {chSMS.Checked(), chWhatsapp.Checked(), chAplicativo.Checked()},
      {TextoCampo(cdsLista, "CELULAR"), TextoCampo(cdsLista, "CPF"), TextoCampo(cdsLista, "NCARTAO")}, mensagem, contagem);
  Enviados += contagem.Enviados;
  Falhas += contagem.NaoEnviados();
  const std::string &sms = chaves.SMS, &whats = chaves.WhatsApp, &app = chaves.Aplicativo;
  if (sms.empty() && whats.empty() && app.empty()) return;
  // The keys of what was recorded go into the appointment, with its audit row.
  TClientDataSet& a = dmVel().cdsAgeCon;
  try {
    a.Close();
    a.SetCommandText(TAgenda.Get_SQL(2));
    a.Params.ParamByName("CD_AGENDA").SetValue(cdsLista.FieldByName("CD_AGENDA").Value());
    a.Open();
    if (a.IsEmpty()) return;
    a.Edit();
    if (!sms.empty()) a.FieldByName("CD_NOTIFICACAO_SMS").SetAsString(sms);
    if (!whats.empty()) a.FieldByName("CD_NOTIFICACAO_WHATS").SetAsString(whats);
    if (!app.empty()) a.FieldByName("CD_NOTIFICACAO_APLICATIVO").SetAsString(app);
    a.Post();
    GravaDados({&a});
  } catch (const EAbort&) {
    if (a.State() == dsEdit) a.Cancel();
  } catch (const std::exception& e) {
    if (a.State() == dsEdit) a.Cancel();
    TrataErroPost(e);
  }
}

void TfrmConsultas_Agendadas::EnviaSelecionado() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Selecione pelo menos 1 paciente para o envio.", 2);
    return;
  }
  int enviados = 0, falhas = 0;
  EnviaLinha(enviados, falhas);
  AtualizaLista();
}

void TfrmConsultas_Agendadas::EnviaTodos() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Selecione pelo menos 1 paciente para o envio.", 2);
    return;
  }
  EnviaLista(cdsLista, [this](int& Enviados, int& Falhas) { EnviaLinha(Enviados, Falhas); });
  AtualizaLista();
}

void TfrmConsultas_Agendadas::ConsultaLinha() {
  ConsultaAviso({TextoCampo(cdsLista, "CD_NOTIFICACAO_SMS"), TextoCampo(cdsLista, "CD_NOTIFICACAO_WHATS"),
                 TextoCampo(cdsLista, "CD_NOTIFICACAO_APLICATIVO")});
}

void TfrmConsultas_Agendadas::ConsultaSelecionado() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Selecione um agendamento antes de consultar.", 2);
    return;
  }
  ConsultaLinha();
  AtualizaLista();
}

void TfrmConsultas_Agendadas::ConsultaTodos() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Selecione um agendamento antes de consultar.", 2);
    return;
  }
  ConsultaLista(cdsLista, [this] { ConsultaLinha(); });
  AtualizaLista();
}

}  // namespace vel
