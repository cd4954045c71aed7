/*
 * Fills two registries keyed by text names: RegisterForm pairs a name with a function that returns
 * the form, and RegistraTela pairs one with a handler for a request (TPedidoTela). A handler
 * fetches its form, copies the request's named values into its public fields and controls, and
 * then runs MostraTela, so a value set later would miss the showing. Choosers afterwards hand the
 * picked row back through Devolve, while the two receipts skip MostraTela and set ModalResult
 * themselves. Names and request keys are plain text shared with the callers, so the compiler does
 * not catch one that is renamed on one side only.
 */
#include "scheduling/u_telas_agenda.h"

#include "frame/u_registro_telas.h"
#include "platform/text/format.h"
#include "platform/ui/form_registry.h"
#include "scheduling/f_agenda_consultas.h"
#include "scheduling/f_agenda_exames.h"
#include "scheduling/f_exames_agendados.h"
#include "scheduling/f_lista_espera.h"
#include "scheduling/f_lista_guias_detalhe.h"
#include "scheduling/f_mostra_paciente_agenda.h"
#include "scheduling/f_consultas_agendadas.h"
#include "scheduling/f_consultas_reagendar.h"
#include "scheduling/u_dm_comprovante_agendamento.h"
#include "scheduling/f_agenda_paciente.h"
#include "scheduling/f_importa_espera.h"
#include "scheduling/f_importa_guias.h"
#include "scheduling/f_input_lote.h"
#include "scheduling/f_agenda_procedimento_paciente.h"
#include "scheduling/f_ausencia_profissional.h"
#include "scheduling/f_feriados.h"
#include "scheduling/f_lancamento_vagas_consulta.h"
#include "scheduling/f_lancamento_vagas_exame.h"
#include "scheduling/f_preparo_exame.h"
#include "scheduling/f_tipo_vaga.h"

namespace vel {

// The registered lambdas keep no reference to locals of this function, so they stay valid after it
// returns. A new handler must hold to that too: capture by value, or fetch what it needs when it
// runs.
void RegistraTelasAgenda() {
  // The registers; Tag 10 inserts one row and closes after a successful save.
  RegisterForm("frmTipo_Vaga", []() -> TForm& { return frmTipo_Vaga(); });
  // No named value is read here: the request goes as it came to MostraTela. The other registers,
  // the two agendas and the vacancy postings are opened the same way.
  RegistraTela("frmTipo_Vaga", [](TPedidoTela& p) { MostraTela(frmTipo_Vaga(), p); });
  RegisterForm("frmFeriados", []() -> TForm& { return frmFeriados(); });
  RegistraTela("frmFeriados", [](TPedidoTela& p) { MostraTela(frmFeriados(), p); });
  RegisterForm("frmAusencia_Profissionais", []() -> TForm& { return frmAusencia_Profissionais(); });
  RegistraTela("frmAusencia_Profissionais", [](TPedidoTela& p) { MostraTela(frmAusencia_Profissionais(), p); });
  // The consultation agenda (the main menu's Age_Agenda_Consulta).
  RegisterForm("frmAgenda_Consultas", []() -> TForm& { return frmAgenda_Consultas(); });
  RegistraTela("frmAgenda_Consultas", [](TPedidoTela& p) { MostraTela(frmAgenda_Consultas(), p); });
  // A day of the agenda. In: DATA, the four filters (codes and names) and FLAG_AGENDA_TIPO_HORA.
  RegisterForm("frmConsultas_Agendadas", []() -> TForm& { return frmConsultas_Agendadas(); });
  RegistraTela("frmConsultas_Agendadas", [](TPedidoTela& p) {
    TfrmConsultas_Agendadas& f = frmConsultas_Agendadas();
    // Turns a missing value into an empty text, so a filter that the request leaves out is blanked
    // and does not keep what the edit held before.
    auto texto = [&](const char* nome) { return p.Valor(nome).IsNull() ? std::string() : p.Valor(nome).AsString(); };
    // The date is the exception to that blanking: without DATA the edit keeps its present text.
    if (!p.Valor("DATA").IsNull()) f.edData.SetText(DateToStr(p.Valor("DATA").AsDateTime()));
    f.edCd_Unidade.SetText(texto("CD_UNIDADE"));
    f.edNomeFantasia.SetText(texto("NOMEFANTASIA"));
    f.edCd_Medico.SetText(texto("CD_MEDICO"));
    f.edMedico.SetText(texto("MEDICO"));
    f.edCd_Espec.SetText(texto("CD_ESPEC"));
    f.edEspecialidade.SetText(texto("ESPECIALIDADE"));
    f.edCd_Tipo_vaga.SetText(texto("CD_TIPO_VAGA"));
    f.edTipo_Vaga.SetText(texto("TIPO_VAGA"));
    // A plain member with no control behind it, so it has to be set before MostraTela for the
    // showing to find it.
    f.Flag_Agenda_Tipo_Hora = texto("FLAG_AGENDA_TIPO_HORA");
    MostraTela(f, p);
  });
  // The consultation receipt. In: CD_AGENDA (the appointment's key).
  RegistraTela("dmiComprovante", [](TPedidoTela& p) {
    // There is no form to show here. The key goes into the report object first, because
    // ImprimirConsulta takes no arguments and can only learn the appointment from these members.
    TdmiComprovante& r = dmiComprovante();
    r.CD_AGENDA = p.Valor("CD_AGENDA").IsNull() ? std::string() : p.Valor("CD_AGENDA").AsString();
    r.Direto = false;
    // The handler has to fill ModalResult itself as MostraTela is not called: true from the print
    // call becomes mrOk, false becomes mrCancel.
    p.Resultado.ModalResult = r.ImprimirConsulta() ? mrOk : mrCancel;
  });
  // The service agenda (the main menu's Age_Agenda_Exame) and its receipt (In: CD_AGENDA).
  RegisterForm("frmAgenda_Exames", []() -> TForm& { return frmAgenda_Exames(); });
  RegistraTela("frmAgenda_Exames", [](TPedidoTela& p) { MostraTela(frmAgenda_Exames(), p); });
  // A day of the service agenda. In: DATA, the unit, professional and service (codes and names), FLAG_AGENDA_TIPO_HORA.
  RegisterForm("frmExames_Agendados", []() -> TForm& { return frmExames_Agendados(); });
  RegistraTela("frmExames_Agendados", [](TPedidoTela& p) {
    TfrmExames_Agendados& f = frmExames_Agendados();
    // Same rule as in the consultation day: a missing code or name empties its edit, while a
    // missing DATA leaves edData as it is.
    auto texto = [&](const char* nome) { return p.Valor(nome).IsNull() ? std::string() : p.Valor(nome).AsString(); };
    if (!p.Valor("DATA").IsNull()) f.edData.SetText(DateToStr(p.Valor("DATA").AsDateTime()));
    f.edCd_Unidade.SetText(texto("CD_UNIDADE"));
    f.edNomeFantasia.SetText(texto("NOMEFANTASIA"));
    f.edCd_Medico.SetText(texto("CD_MEDICO"));
    f.edMedico.SetText(texto("MEDICO"));
    f.edCd_servico.SetText(texto("CD_SERVICO"));
    f.edServico.SetText(texto("SERVICO"));
    // Set on each opening, also to an empty text, so the flag of an earlier request does not carry
    // over.
    f.Flag_Agenda_Tipo_Hora = texto("FLAG_AGENDA_TIPO_HORA");
    MostraTela(f, p);
  });
  // The finders. In: NMATRICULA, NOME and (consultations) FUTUROS; out: DATA of the row chosen.
  RegisterForm("frmMostra_Paciente_Consulta", []() -> TForm& { return frmMostra_Paciente_Consulta(); });
  RegisterForm("frmMostra_Paciente_Exame", []() -> TForm& { return frmMostra_Paciente_Exame(); });
  // One handler body serves both finders. The capture copies the pointer, not the text, which is
  // sound because the names are string literals and live as long as the program.
  for (const char* nome : {"frmMostra_Paciente_Consulta", "frmMostra_Paciente_Exame"})
    RegistraTela(nome, [nome](TPedidoTela& p) {
      // The std::string makes this a comparison of characters; two const char* would be compared
      // by address.
      const bool consulta = std::string(nome) == "frmMostra_Paciente_Consulta";
      // The casts to the common base give both branches of the conditional one type. They also
      // limit f to what the two finders share.
      TMostraPacienteAgenda& f = consulta ? static_cast<TMostraPacienteAgenda&>(frmMostra_Paciente_Consulta())
                                          : static_cast<TMostraPacienteAgenda&>(frmMostra_Paciente_Exame());
      // Here a missing value leaves the edit alone, unlike in the day screens, so the finder may
      // open with a patient already in it.
      if (!p.Valor("NMATRICULA").IsNull()) f.edPaciente.SetText(p.Valor("NMATRICULA").AsString());
      if (!p.Valor("NOME").IsNull()) f.edNomePaciente.SetText(p.Valor("NOME").AsString());
      // cbFuturos is reached through the consultation form and not through f, hence the test on
      // consulta; FUTUROS sent to the service finder is ignored.
      if (consulta && !p.Valor("FUTUROS").IsNull())
        frmMostra_Paciente_Consulta().cbFuturos.SetChecked(p.Valor("FUTUROS").AsBool());
      // The choice is the row the dataset stands on when the screen closes, so cdsProcura must
      // still be open then. On cancel, or with an empty list, DATA is not returned and the caller
      // has to allow for that.
      if (MostraTela(f, p) == mrOk && f.cdsProcura.Active() && !f.cdsProcura.IsEmpty())
        p.Devolve("DATA", f.cdsProcura.FieldByName("DATA").Value());
    });
  // The waiting list (Age_ListaEspera, and "Espera" of the agenda: In: the filters' codes and names).
  RegisterForm("frmLista_Espera", []() -> TForm& { return frmLista_Espera(); });
  RegistraTela("frmLista_Espera", [](TPedidoTela& p) {
    TfrmLista_Espera& f = frmLista_Espera();
    // The list's element type is deduced from the entry that spells out std::pair, which is what
    // lets the others be bare braces. Values missing from the request leave their edits untouched,
    // so opening the list without filters keeps those already there.
    for (auto [nome, edit] : {std::pair{"CD_MEDICO", &f.edCd_Medico},
                              {"MEDICO", &f.edMedico},
                              {"CD_ESPEC", &f.edCd_Espec},
                              {"ESPECIALIDADE", &f.edEspecialidade},
                              {"CD_TIPO_VAGA", &f.edCd_Tipo_Vaga},
                              {"TIPO_VAGA", &f.edTipo_Vaga}})
      if (!p.Valor(nome).IsNull()) edit->SetText(p.Valor(nome).AsString());
    MostraTela(f, p);
  });
  // The procedure receipt follows the consultation one: CD_AGENDA in, an empty key when it is
  // null, and the print call's result turned into mrOk or mrCancel.
  RegistraTela("dmComprovante_Procedimento", [](TPedidoTela& p) {
    TdmComprovante_Procedimento& r = dmComprovante_Procedimento();
    r.CD_AGENDA = p.Valor("CD_AGENDA").IsNull() ? std::string() : p.Valor("CD_AGENDA").AsString();
    r.Direto = false;
    p.Resultado.ModalResult = r.ImprimirProcedimento() ? mrOk : mrCancel;
  });
  // These two are registered as forms only; no request handler is tied to their names here. The
  // same holds for frmPreparo_Exame further down.
  RegisterForm("frmConsultas_Reagendar", []() -> TForm& { return frmConsultas_Reagendar(); });
  RegisterForm("frmInputLote", []() -> TForm& { return frmInputLote(); });
  // In: CD_MEDICO, CD_ESPEC (the filters; the others keep their last values). Out: ID_ESPERA.
  RegisterForm("frmImporta_Espera", []() -> TForm& { return frmImporta_Espera(); });
  RegistraTela("frmImporta_Espera", [](TPedidoTela& p) {
    TfrmImporta_Espera& f = frmImporta_Espera();
    if (!p.Valor("CD_MEDICO").IsNull()) f.edCD_MEDICO.SetText(p.Valor("CD_MEDICO").AsString());
    if (!p.Valor("CD_ESPEC").IsNull()) f.edCd_Espec.SetText(p.Valor("CD_ESPEC").AsString());
    // The three tests guard the read of the current row: after a cancel, or with a closed or empty
    // list, ID_ESPERA is left out of the answer.
    if (MostraTela(f, p) == mrOk && f.cdsLista.Active() && !f.cdsLista.IsEmpty())
      p.Devolve("ID_ESPERA", f.cdsLista.FieldByName("ID_ESPERA").Value());
  });
  // Out: ID_GUIA_ENCA, NMATRICULA and CD_MEDICO of the request chosen.
  RegisterForm("frmImporta_Guias", []() -> TForm& { return frmImporta_Guias(); });
  RegistraTela("frmImporta_Guias", [](TPedidoTela& p) {
    TfrmImporta_Guias& f = frmImporta_Guias();
    // The answer's keys are the dataset's own field names, so one loop both reads and returns
    // them. They go back together or not at all.
    if (MostraTela(f, p) == mrOk && f.cdsLista.Active() && !f.cdsLista.IsEmpty())
      for (const char* c : {"ID_GUIA_ENCA", "NMATRICULA", "CD_MEDICO"}) p.Devolve(c, f.cdsLista.FieldByName(c).Value());
  });
  // In: ID_GUIA_ENCA (the request shown).
  RegisterForm("frmLista_Guias_Detalhe", []() -> TForm& { return frmLista_Guias_Detalhe(); });
  RegistraTela("frmLista_Guias_Detalhe", [](TPedidoTela& p) {
    TfrmLista_Guias_Detalhe& f = frmLista_Guias_Detalhe();
    // A request without the key shows the form with 0, not with the key of an earlier showing.
    f.ID_GUIA_ENCA = p.Valor("ID_GUIA_ENCA").IsNull() ? 0 : p.Valor("ID_GUIA_ENCA").AsInt();
    MostraTela(f, p);
  });
  // The vacancy postings.
  RegisterForm("frmLancamento_Vagas_Consulta", []() -> TForm& { return frmLancamento_Vagas_Consulta(); });
  RegistraTela("frmLancamento_Vagas_Consulta", [](TPedidoTela& p) { MostraTela(frmLancamento_Vagas_Consulta(), p); });
  RegisterForm("frmLancamento_Vagas_Exame", []() -> TForm& { return frmLancamento_Vagas_Exame(); });
  RegistraTela("frmLancamento_Vagas_Exame", [](TPedidoTela& p) { MostraTela(frmLancamento_Vagas_Exame(), p); });
  RegisterForm("frmPreparo_Exame", []() -> TForm& { return frmPreparo_Exame(); });
  // In: COMPORTAMENTO, MENSAGEM, VIGENCIA (show the specialty's validity).
  RegisterForm("frmMostra_Agenda_Paciente", []() -> TForm& { return frmMostra_Agenda_Paciente(); });
  RegistraTela("frmMostra_Agenda_Paciente", [](TPedidoTela& p) {
    TfrmMostra_Agenda_Paciente& f = frmMostra_Agenda_Paciente();
    f.Comportamento = p.Valor("COMPORTAMENTO").IsNull() ? std::string() : p.Valor("COMPORTAMENTO").AsString();
    f.lblMensagem.SetCaption(p.Valor("MENSAGEM").IsNull() ? std::string() : p.Valor("MENSAGEM").AsString());
    // Set in both directions on each opening, so the panel hides again when a later request omits
    // VIGENCIA or sends false.
    f.pnVigencia.SetVisible(!p.Valor("VIGENCIA").IsNull() && p.Valor("VIGENCIA").AsBool());
    MostraTela(f, p);
  });
  RegisterForm("frmMostra_Agenda_Procedimento_Paciente",
               []() -> TForm& { return frmMostra_Agenda_Procedimento_Paciente(); });
  // Works as the handler above, but reads no VIGENCIA: only the behaviour text and the message are
  // passed on.
  RegistraTela("frmMostra_Agenda_Procedimento_Paciente", [](TPedidoTela& p) {
    TfrmMostra_Agenda_Procedimento_Paciente& f = frmMostra_Agenda_Procedimento_Paciente();
    f.Comportamento = p.Valor("COMPORTAMENTO").IsNull() ? std::string() : p.Valor("COMPORTAMENTO").AsString();
    f.lblMensagem.SetCaption(p.Valor("MENSAGEM").IsNull() ? std::string() : p.Valor("MENSAGEM").AsString());
    MostraTela(f, p);
  });
}

}  // namespace vel
