/*
 * Ties the name of each care report to its form, once for creating the form and once for opening
 * it as a screen. Most openings just hand the request to MostraTela; a few first copy values from
 * the request into the form's fields. Those fields may still hold what an earlier opening left, so
 * each such handler decides for each value whether absence clears it or keeps it. The copying
 * comes before MostraTela, so the form is already filled when it is shown.
 */
#include "reports/care/u_telas_relatorios_care.h"

#include <optional>

#include "frame/u_registro_telas.h"
#include "platform/text/format.h"
#include "platform/ui/form_registry.h"
#include "reports/care/f_rel_acomp_pressao_arterial.h"
#include "reports/care/f_rel_atendimentos_detalhes.h"
#include "reports/care/f_rel_hiperdia_paciente.h"
#include "reports/care/f_rel_acomp_gestante.h"
#include "reports/care/f_rel_doencas.h"
#include "reports/care/f_rel_agendamento_consulta.h"
#include "reports/care/f_rel_agendamento_exames.h"
#include "reports/care/f_rel_agendamento_solicitante.h"
#include "reports/care/f_rel_agendamento_transportes.h"
#include "reports/care/f_rel_analise_atendimento_profissional.h"
#include "reports/care/f_rel_atend_especialidade_cid.h"
#include "reports/care/f_rel_atendimentos_analitico.h"
#include "reports/care/f_rel_atendimentos_consultorio.h"
#include "reports/care/f_rel_atendimentos_paciente.h"
#include "reports/care/f_rel_busca_ativa_vacinacao.h"
#include "reports/care/f_rel_encaminhamentos_solicitacoes.h"
#include "reports/care/f_rel_epidemias.h"
#include "reports/care/f_rel_epidemias_fichas.h"
#include "reports/care/f_rel_escala_medica_agendada.h"
#include "reports/care/f_rel_esus_gestante.h"
#include "reports/care/f_rel_estatistica_atendimento.h"
#include "reports/care/f_rel_estatistica_epidemia.h"
#include "reports/care/f_rel_exames_outros.h"
#include "reports/care/f_rel_estatisticas_esus_cadastro.h"
#include "reports/care/f_rel_familias.h"
#include "reports/care/f_rel_morbidade_sexo_fxeta.h"
#include "reports/care/f_rel_indicadores_atendimentos.h"
#include "reports/care/f_rel_historico_atestados.h"
#include "reports/care/f_rel_lista_espera.h"
#include "reports/care/f_rel_paciente_ciap.h"
#include "reports/care/f_rel_paciente_microarea_faixa.h"
#include "reports/care/f_rel_pacientes.h"
#include "reports/care/f_rel_pacientes_espec_cbo.h"
#include "reports/care/f_rel_pacientes_profissional.h"
#include "reports/care/f_rel_pacientes_profissional_municipio.h"
#include "reports/care/f_rel_pacientes_unidade.h"
#include "reports/care/f_rel_planilha_atendimento.h"
#include "reports/care/f_rel_planilha_profissional.h"
#include "reports/care/f_rel_prescricoes.h"
#include "reports/care/f_rel_pos_situacao.h"
#include "reports/care/f_rel_proxima_vacina.h"
#include "reports/care/f_rel_ranking_atendimentos.h"
#include "reports/care/f_rel_resumo_atendimento_bairro.h"
#include "reports/care/f_rel_resumo_convenio_especialidade.h"
#include "reports/care/f_rel_resumo_mensal_hora.h"
#include "reports/care/f_rel_resumo_solicitacoes.h"
#include "reports/care/f_rel_vacinacao.h"
#include "reports/care/f_rel_vacinacao_anual.h"
#include "reports/care/f_rel_viagens.h"
#include "reports/care/f_rel_pacientes_samu.h"

namespace vel {

// Has to run before a screen is asked for by one of these names. Each pair of calls uses the same
// text, and that text is what callers must pass, so renaming a form means changing both calls and
// the callers.
void RegistraTelasRelatoriosCare() {
  // The return type is written out because a lambda without it would return by value and try to
  // copy the form; it also turns the specific form into a plain TForm reference.
  RegisterForm("frmRel_Epidemias", []() -> TForm& { return frmRel_Epidemias(); });
  // The form accessor is called inside the lambda, so it runs when the screen is opened and not
  // while the names are being registered.
  RegistraTela("frmRel_Epidemias", [](TPedidoTela& p) { MostraTela(frmRel_Epidemias(), p); });
  RegisterForm("frmRel_Epidemias_Fichas", []() -> TForm& { return frmRel_Epidemias_Fichas(); });
  RegistraTela("frmRel_Epidemias_Fichas", [](TPedidoTela& p) { MostraTela(frmRel_Epidemias_Fichas(), p); });
  RegisterForm("frmRel_Estatistica_Epidemia", []() -> TForm& { return frmRel_Estatistica_Epidemia(); });
  RegistraTela("frmRel_Estatistica_Epidemia", [](TPedidoTela& p) { MostraTela(frmRel_Estatistica_Epidemia(), p); });
  // The professional's day sheet. In: edData (or DATA_AGENDA, the booking's date,
  // "dd/mm/yyyy"), edCD_MEDICO and deDE_MEDICO (or CD_MEDICO and MEDICO), CD_ESPEC and
  // ESPECIALIDADE, edHora1 and edHora2. A preset professional is locked for that
  // opening only.
  RegisterForm("frmRel_Planilha_Profissional", []() -> TForm& { return frmRel_Planilha_Profissional(); });
  RegistraTela("frmRel_Planilha_Profissional", [](TPedidoTela& p) {
    // A reference, so the values set below land on the form that is passed to MostraTela and not
    // on a copy.
    TfrmRel_Planilha_Profissional& f = frmRel_Planilha_Profissional();
    // A disabled professional edit is the sign of a preset from an earlier opening. It is cleared
    // before the new values are read; afterwards it would wipe them.
    if (!f.edCD_MEDICO.Enabled()) f.LimpaPreset();
    // Cleared each time because the assignment below happens only when the request brings a date;
    // otherwise the date of the previous booking would remain.
    f.Data_Agenda.clear();
    // Looks a value up under a first name and then, if that is absent, under a second; `b` may be
    // null when there is no second name. The optional keeps "not sent" apart from "sent empty": an
    // empty text under the first name is taken as it is and the second is not tried.
    const auto texto = [&p](const char* a, const char* b) {
      Variant v = p.Valor(a);
      if (v.IsNull() && b) v = p.Valor(b);
      return v.IsNull() ? std::optional<std::string>() : std::optional<std::string>(v.AsString());
    };
    // DATA_AGENDA wins when both names are sent.
    if (auto d = texto("DATA_AGENDA", "edData")) f.Data_Agenda = *d;
    // The code decides: a description sent without one is ignored. Here the edit's own name wins
    // over CD_MEDICO.
    if (auto m = texto("edCD_MEDICO", "CD_MEDICO")) {
      f.edCD_MEDICO.SetText(*m);
      // A code that comes without its name empties the description, so that the name of an earlier
      // professional does not stand beside the new code.
      f.deDE_MEDICO.SetText(texto("deDE_MEDICO", "MEDICO").value_or(""));
    }
    // Same rule as for the professional, but with a single accepted name for each value. Without
    // CD_ESPEC both specialty edits are left as they are.
    if (auto e = texto("CD_ESPEC", nullptr)) {
      f.edCD_ESPEC.SetText(*e);
      f.deDE_ESPEC.SetText(texto("ESPECIALIDADE", nullptr).value_or(""));
    }
    // Each hour is taken by itself; one that is not sent leaves its edit unchanged.
    if (auto h = texto("edHora1", nullptr)) f.edHora1.SetText(*h);
    if (auto h = texto("edHora2", nullptr)) f.edHora2.SetText(*h);
    MostraTela(f, p);
  });
  RegisterForm("frmRel_Agendamento_Exames", []() -> TForm& { return frmRel_Agendamento_Exames(); });
  RegistraTela("frmRel_Agendamento_Exames", [](TPedidoTela& p) { MostraTela(frmRel_Agendamento_Exames(), p); });
  RegisterForm("frmRel_Agendamento_Solicitante", []() -> TForm& { return frmRel_Agendamento_Solicitante(); });
  RegistraTela("frmRel_Agendamento_Solicitante", [](TPedidoTela& p) { MostraTela(frmRel_Agendamento_Solicitante(), p); });
  // The waiting list. In (the waiting-list screen): edMedico, deMedico, edEspec, deEspec and
  // cbPrioridade (the index of the same five items).
  RegisterForm("frmRel_Lista_Espera", []() -> TForm& { return frmRel_Lista_Espera(); });
  RegistraTela("frmRel_Lista_Espera", [](TPedidoTela& p) {
    TfrmRel_Lista_Espera& f = frmRel_Lista_Espera();
    // The control's own name is the key looked up in the request, so renaming one of these
    // controls silently stops its value from arriving. A value that is absent leaves the edit as
    // it was, while an empty text clears it.
    for (TEdit* e : {&f.edMedico, &f.deMedico, &f.edEspec, &f.deEspec})
      if (const Variant v = p.Valor(e->Name()); !v.IsNull()) e->SetText(v.AsString());
    // The index is passed on as sent, so the sender's list and this combo must keep the same items
    // in the same order.
    if (const Variant i = p.Valor("cbPrioridade"); !i.IsNull()) f.cbPrioridade.SetItemIndex(i.AsInt());
    MostraTela(f, p);
  });
  // The appointments. In (the booked consultations, Tag 1): DATA_AGENDA, CD_MEDICO, MEDICO
  // and PAGINA_FILTRO (the tab); each opening brings its own Tag.
  RegisterForm("frmRel_Agendamento_Consulta", []() -> TForm& { return frmRel_Agendamento_Consulta(); });
  RegistraTela("frmRel_Agendamento_Consulta", [](TPedidoTela& p) {
    TfrmRel_Agendamento_Consulta& f = frmRel_Agendamento_Consulta();
    // Unlike the day sheet's helper, this one returns an empty text for an absent value, which
    // suits fields that should be emptied then.
    const auto texto = [&p](const char* nome) {
      const Variant v = p.Valor(nome);
      return v.IsNull() ? std::string() : v.AsString();
    };
    // Assigned at every opening: without DATA_AGENDA the date becomes empty and nothing is carried
    // over from before.
    f.Data_agenda = texto("DATA_AGENDA");
    // The professional, by contrast, is kept when no code is sent. When one is, the name is
    // replaced too, by an empty text if MEDICO is missing.
    if (const Variant m = p.Valor("CD_MEDICO"); !m.IsNull()) {
      f.edMedico.SetText(m.AsString());
      f.deMedico.SetText(texto("MEDICO"));
    }
    // Selects the filter tab by its position, so reordering the tabs changes what callers open.
    // Without the value the current tab stays.
    if (const Variant g = p.Valor("PAGINA_FILTRO"); !g.IsNull()) f.pgcFiltro.SetActivePageIndex(g.AsInt());
    MostraTela(f, p);
  });
  // The referral list. In (the referral and regulation screens): edDATA_DE, edDATA_ATE
  // (replaced by today when the form shows), edPaciente, edUNID_SOLIC, edStatus,
  // edTIPO_VAGA; the descriptions are not filled.
  RegisterForm("frmRel_Encaminhamentos_Solicitacoes", []() -> TForm& { return frmRel_Encaminhamentos_Solicitacoes(); });
  RegistraTela("frmRel_Encaminhamentos_Solicitacoes", [](TPedidoTela& p) {
    TfrmRel_Encaminhamentos_Solicitacoes& f = frmRel_Encaminhamentos_Solicitacoes();
    // The request carries these dates as text under the names of the controls.
    for (TDateEdit* d : {&f.edDATA_DE, &f.edDATA_ATE}) {
      // A fresh variable for each edit, so a date parsed for the first cannot reach the second.
      TDateTime data = 0;
      // The null test comes first, so only a value that was sent is parsed. Text that is not a
      // date leaves the edit as it was and raises no error.
      if (const Variant v = p.Valor(d->Name()); !v.IsNull() && TryStrToDate(v.AsString(), data)) d->SetDate(data);
    }
    // Codes only, each under its control's name; an absent one leaves its edit unchanged.
    for (TEdit* e : {&f.edPaciente, &f.edUNID_SOLIC, &f.edStatus, &f.edTIPO_VAGA})
      if (const Variant v = p.Valor(e->Name()); !v.IsNull()) e->SetText(v.AsString());
    MostraTela(f, p);
  });
  RegisterForm("frmRel_Indicadores_Atendimentos", []() -> TForm& { return frmRel_Indicadores_Atendimentos(); });
  RegistraTela("frmRel_Indicadores_Atendimentos", [](TPedidoTela& p) { MostraTela(frmRel_Indicadores_Atendimentos(), p); });
  RegisterForm("frmRel_Morbidade_Sexo_FxEta", []() -> TForm& { return frmRel_Morbidade_Sexo_FxEta(); });
  RegistraTela("frmRel_Morbidade_Sexo_FxEta", [](TPedidoTela& p) { MostraTela(frmRel_Morbidade_Sexo_FxEta(), p); });
  RegisterForm("frmRel_Estatistica_Atendimento", []() -> TForm& { return frmRel_Estatistica_Atendimento(); });
  RegistraTela("frmRel_Estatistica_Atendimento", [](TPedidoTela& p) { MostraTela(frmRel_Estatistica_Atendimento(), p); });
  // The transport bookings. In (the transport-bookings screen): CD_UNIDADE (its unit,
  // kept for the session); the dates it writes give way to the month so far at the show.
  RegisterForm("frmRel_Agendamento_Transportes", []() -> TForm& { return frmRel_Agendamento_Transportes(); });
  RegistraTela("frmRel_Agendamento_Transportes", [](TPedidoTela& p) {
    TfrmRel_Agendamento_Transportes& f = frmRel_Agendamento_Transportes();
    // Not cleared when absent: an opening without CD_UNIDADE goes on with the unit of an earlier
    // one.
    if (const Variant u = p.Valor("CD_UNIDADE"); !u.IsNull()) f.pCdUnidade = u.AsString();
    // Here the request names (DATA1, DATA2) differ from the control names (edData1, edData2), so
    // the key is chosen by comparing the pointer with the first edit. The value is read as a date
    // and not parsed from text as in the referral list.
    for (TDateEdit* d : {&f.edData1, &f.edData2})
      if (const Variant v = p.Valor(d == &f.edData1 ? "DATA1" : "DATA2"); !v.IsNull()) d->SetDate(v.AsDateTime());
    MostraTela(f, p);
  });
  // In: TIPO_PACIENTE ("Flutuante": the type combo on its item 2); SEGMENTO, AREA,
  // MICROAREA (the e-SUS registration's territory: both edits of each range).
  RegisterForm("frmRel_Pacientes", []() -> TForm& { return frmRel_Pacientes(); });
  RegistraTela("frmRel_Pacientes", [](TPedidoTela& p) {
    TfrmRel_Pacientes& f = frmRel_Pacientes();
    // Only this exact text moves the combo; another value, or none, leaves its selection alone.
    if (const Variant t = p.Valor("TIPO_PACIENTE"); !t.IsNull() && t.AsString() == "Flutuante") f.cmbTIPO.SetItemIndex(2);
    // The three parts of the territory are read together, because one of them is enough to set the
    // sector.
    const Variant s = p.Valor("SEGMENTO"), a = p.Valor("AREA"), m = p.Valor("MICROAREA");
    // If at least one part is sent, all three are handed over with the missing ones empty:
    // SEGMENTO "1" alone gives MostraSetor("1", "", ""). If none is sent the call is skipped and
    // the form's ranges are not touched.
    if (!s.IsNull() || !a.IsNull() || !m.IsNull())
      f.MostraSetor(s.IsNull() ? std::string() : s.AsString(), a.IsNull() ? std::string() : a.AsString(),
                    m.IsNull() ? std::string() : m.AsString());
    MostraTela(f, p);
  });
  // From here to the families list the openings take nothing from the request themselves; the
  // whole request goes to MostraTela.
  RegisterForm("frmRel_Atendimentos_Paciente", []() -> TForm& { return frmRel_Atendimentos_Paciente(); });
  RegistraTela("frmRel_Atendimentos_Paciente", [](TPedidoTela& p) { MostraTela(frmRel_Atendimentos_Paciente(), p); });
  RegisterForm("frmRel_Resumo_Convenio_Especialidade", []() -> TForm& { return frmRel_Resumo_Convenio_Especialidade(); });
  RegistraTela("frmRel_Resumo_Convenio_Especialidade",
               [](TPedidoTela& p) { MostraTela(frmRel_Resumo_Convenio_Especialidade(), p); });
  RegisterForm("frmRel_Atend_Especialidade_CID", []() -> TForm& { return frmRel_Atend_Especialidade_CID(); });
  RegistraTela("frmRel_Atend_Especialidade_CID", [](TPedidoTela& p) { MostraTela(frmRel_Atend_Especialidade_CID(), p); });
  RegisterForm("frmRel_Paciente_CIAP", []() -> TForm& { return frmRel_Paciente_CIAP(); });
  RegistraTela("frmRel_Paciente_CIAP", [](TPedidoTela& p) { MostraTela(frmRel_Paciente_CIAP(), p); });
  // The registered name follows the form's accessor and not its header, which has a longer name.
  // To find a screen, search for the text its callers use.
  RegisterForm("frmRel_Acomp_Pressao", []() -> TForm& { return frmRel_Acomp_Pressao(); });
  RegistraTela("frmRel_Acomp_Pressao", [](TPedidoTela& p) { MostraTela(frmRel_Acomp_Pressao(), p); });
  RegisterForm("frmRel_Atendimentos_Detalhes", []() -> TForm& { return frmRel_Atendimentos_Detalhes(); });
  RegistraTela("frmRel_Atendimentos_Detalhes", [](TPedidoTela& p) { MostraTela(frmRel_Atendimentos_Detalhes(), p); });
  RegisterForm("frmRel_Hiperdia_Paciente", []() -> TForm& { return frmRel_Hiperdia_Paciente(); });
  RegistraTela("frmRel_Hiperdia_Paciente", [](TPedidoTela& p) { MostraTela(frmRel_Hiperdia_Paciente(), p); });
  RegisterForm("frmRel_Acomp_Gestante", []() -> TForm& { return frmRel_Acomp_Gestante(); });
  RegistraTela("frmRel_Acomp_Gestante", [](TPedidoTela& p) { MostraTela(frmRel_Acomp_Gestante(), p); });
  RegisterForm("frmRel_Doencas", []() -> TForm& { return frmRel_Doencas(); });
  RegistraTela("frmRel_Doencas", [](TPedidoTela& p) { MostraTela(frmRel_Doencas(), p); });
  RegisterForm("frmRel_ESUS_Gestantes", []() -> TForm& { return frmRel_ESUS_Gestantes(); });
  RegistraTela("frmRel_ESUS_Gestantes", [](TPedidoTela& p) { MostraTela(frmRel_ESUS_Gestantes(), p); });
  RegisterForm("frmRel_Historico_Atestados", []() -> TForm& { return frmRel_Historico_Atestados(); });
  RegistraTela("frmRel_Historico_Atestados", [](TPedidoTela& p) { MostraTela(frmRel_Historico_Atestados(), p); });
  RegisterForm("frmRel_Resumo_Mensal_Hora", []() -> TForm& { return frmRel_Resumo_Mensal_Hora(); });
  RegistraTela("frmRel_Resumo_Mensal_Hora", [](TPedidoTela& p) { MostraTela(frmRel_Resumo_Mensal_Hora(), p); });
  // Here too the words come in another order than in the header's name; both calls must keep this
  // spelling.
  RegisterForm("frmRel_Vacinacao_Busca_Ativa", []() -> TForm& { return frmRel_Vacinacao_Busca_Ativa(); });
  RegistraTela("frmRel_Vacinacao_Busca_Ativa", [](TPedidoTela& p) { MostraTela(frmRel_Vacinacao_Busca_Ativa(), p); });
  RegisterForm("frmRel_Escala_Medica_Agendada", []() -> TForm& { return frmRel_Escala_Medica_Agendada(); });
  RegistraTela("frmRel_Escala_Medica_Agendada", [](TPedidoTela& p) { MostraTela(frmRel_Escala_Medica_Agendada(), p); });
  RegisterForm("frmRel_Resumo_Solicitacoes", []() -> TForm& { return frmRel_Resumo_Solicitacoes(); });
  RegistraTela("frmRel_Resumo_Solicitacoes", [](TPedidoTela& p) { MostraTela(frmRel_Resumo_Solicitacoes(), p); });
  RegisterForm("frmRel_Exames_Outros", []() -> TForm& { return frmRel_Exames_Outros(); });
  RegistraTela("frmRel_Exames_Outros", [](TPedidoTela& p) { MostraTela(frmRel_Exames_Outros(), p); });
  RegisterForm("frmRel_Proxima_Vacina", []() -> TForm& { return frmRel_Proxima_Vacina(); });
  RegistraTela("frmRel_Proxima_Vacina", [](TPedidoTela& p) { MostraTela(frmRel_Proxima_Vacina(), p); });
  RegisterForm("frmRel_ESUS_Estatisticas_Cadastros", []() -> TForm& { return frmRel_ESUS_Estatisticas_Cadastros(); });
  RegistraTela("frmRel_ESUS_Estatisticas_Cadastros",
               [](TPedidoTela& p) { MostraTela(frmRel_ESUS_Estatisticas_Cadastros(), p); });
  // In (the registrations browser, Tag 1): SEGMENTO, AREA, MICROAREA of a household
  // into both edits of each range.
  RegisterForm("frmRel_Familias", []() -> TForm& { return frmRel_Familias(); });
  RegistraTela("frmRel_Familias", [](TPedidoTela& p) {
    TfrmRel_Familias& f = frmRel_Familias();
    // Same treatment as in the patients report: one part sent is enough, the missing ones go as
    // empty texts, and with none sent the form keeps its ranges.
    const Variant s = p.Valor("SEGMENTO"), a = p.Valor("AREA"), m = p.Valor("MICROAREA");
    if (!s.IsNull() || !a.IsNull() || !m.IsNull())
      f.MostraSetor(s.IsNull() ? std::string() : s.AsString(), a.IsNull() ? std::string() : a.AsString(),
                    m.IsNull() ? std::string() : m.AsString());
    MostraTela(f, p);
  });
  // The rest are plain openings again. A report that comes to need values from its caller should
  // copy them before MostraTela, as the handlers above do.
  RegisterForm("frmRel_Pacientes_Profissional", []() -> TForm& { return frmRel_Pacientes_Profissional(); });
  RegistraTela("frmRel_Pacientes_Profissional", [](TPedidoTela& p) { MostraTela(frmRel_Pacientes_Profissional(), p); });
  RegisterForm("frmRel_Pacientes_Profissional_Municipio",
               []() -> TForm& { return frmRel_Pacientes_Profissional_Municipio(); });
  RegistraTela("frmRel_Pacientes_Profissional_Municipio",
               [](TPedidoTela& p) { MostraTela(frmRel_Pacientes_Profissional_Municipio(), p); });
  RegisterForm("frmRel_Pacientes_Espec_CBO", []() -> TForm& { return frmRel_Pacientes_Espec_CBO(); });
  RegistraTela("frmRel_Pacientes_Espec_CBO", [](TPedidoTela& p) { MostraTela(frmRel_Pacientes_Espec_CBO(), p); });
  RegisterForm("frmRel_Atendimentos_Analitico", []() -> TForm& { return frmRel_Atendimentos_Analitico(); });
  RegistraTela("frmRel_Atendimentos_Analitico", [](TPedidoTela& p) { MostraTela(frmRel_Atendimentos_Analitico(), p); });
  RegisterForm("frmRel_Atendimentos_Consultorio", []() -> TForm& { return frmRel_Atendimentos_Consultorio(); });
  RegistraTela("frmRel_Atendimentos_Consultorio", [](TPedidoTela& p) { MostraTela(frmRel_Atendimentos_Consultorio(), p); });
  RegisterForm("frmRel_Planilha_Atendimento", []() -> TForm& { return frmRel_Planilha_Atendimento(); });
  RegistraTela("frmRel_Planilha_Atendimento", [](TPedidoTela& p) { MostraTela(frmRel_Planilha_Atendimento(), p); });
  RegisterForm("frmRel_Analise_Atendimento_Profissional",
               []() -> TForm& { return frmRel_Analise_Atendimento_Profissional(); });
  RegistraTela("frmRel_Analise_Atendimento_Profissional",
               [](TPedidoTela& p) { MostraTela(frmRel_Analise_Atendimento_Profissional(), p); });
  // The ranking report is reached under this name, which differs from that of its header.
  RegisterForm("frmRel_Ranking_Velantrio", []() -> TForm& { return frmRel_Ranking_Velantrio(); });
  RegistraTela("frmRel_Ranking_Velantrio", [](TPedidoTela& p) { MostraTela(frmRel_Ranking_Velantrio(), p); });
  RegisterForm("frmRel_Pos_Situacao", []() -> TForm& { return frmRel_Pos_Situacao(); });
  RegistraTela("frmRel_Pos_Situacao", [](TPedidoTela& p) { MostraTela(frmRel_Pos_Situacao(), p); });
  // The short name is the one to use when opening the screen, though the header's name also
  // mentions the patient.
  RegisterForm("frmRel_Faixa_Microarea", []() -> TForm& { return frmRel_Faixa_Microarea(); });
  RegistraTela("frmRel_Faixa_Microarea", [](TPedidoTela& p) { MostraTela(frmRel_Faixa_Microarea(), p); });
  RegisterForm("frmRel_Pacientes_Unidade", []() -> TForm& { return frmRel_Pacientes_Unidade(); });
  RegistraTela("frmRel_Pacientes_Unidade", [](TPedidoTela& p) { MostraTela(frmRel_Pacientes_Unidade(), p); });
  RegisterForm("frmRel_Vacinacao", []() -> TForm& { return frmRel_Vacinacao(); });
  RegistraTela("frmRel_Vacinacao", [](TPedidoTela& p) { MostraTela(frmRel_Vacinacao(), p); });
  RegisterForm("frmRel_Prescricoes", []() -> TForm& { return frmRel_Prescricoes(); });
  RegistraTela("frmRel_Prescricoes", [](TPedidoTela& p) { MostraTela(frmRel_Prescricoes(), p); });
  RegisterForm("frmRel_Vacinacao_Anual", []() -> TForm& { return frmRel_Vacinacao_Anual(); });
  RegistraTela("frmRel_Vacinacao_Anual", [](TPedidoTela& p) { MostraTela(frmRel_Vacinacao_Anual(), p); });
  RegisterForm("frmRel_Resumo_Atendimento_Bairro", []() -> TForm& { return frmRel_Resumo_Atendimento_Bairro(); });
  RegistraTela("frmRel_Resumo_Atendimento_Bairro",
               [](TPedidoTela& p) { MostraTela(frmRel_Resumo_Atendimento_Bairro(), p); });
  RegisterForm("frmRel_Viagens", []() -> TForm& { return frmRel_Viagens(); });
  RegistraTela("frmRel_Viagens", [](TPedidoTela& p) { MostraTela(frmRel_Viagens(), p); });
  // A report added after this one needs both calls, with the same text in each: with only the
  // first its name has no opening handler, and with only the second it has no factory under that
  // name.
  RegisterForm("frmRel_Pacientes_SAMU", []() -> TForm& { return frmRel_Pacientes_SAMU(); });
  RegistraTela("frmRel_Pacientes_SAMU", [](TPedidoTela& p) { MostraTela(frmRel_Pacientes_SAMU(), p); });
}

}  // namespace vel
