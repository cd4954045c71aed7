#include "vaccination/u_telas_vacinacao.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "data/utf8.h"
#include "vaccination/f_agendamento_vacinacao.h"
#include "vaccination/f_carteira_nacional.h"
#include "vaccination/f_carteirinha_vacinacao.h"
#include "vaccination/f_controle_vacinacao.h"
#include "vaccination/f_esus_fa_rnds_vacinacao.h"
#include "vaccination/f_grupo_vacina.h"
#include "vaccination/f_pesq_lote_vacina.h"
#include "vaccination/f_pesq_lote_vacina_esus.h"
#include "vaccination/f_vacina.h"
#include "vaccination/f_vacina_campanha.h"
#include "vaccination/f_vacina_lotes_esus.h"
#include "vaccination/f_vacina_movimento.h"
#include "vaccination/f_vacina_paciente.h"

namespace vel {

namespace {
Variant ValorTela(const TPedidoTela& p, std::string_view nome) {
  Variant v = p.Valor(nome);
  return v.IsEmpty() ? Variant::Null() : v;
}
}  // namespace

void RegistraTelasVacinacao() {
  // The transmission of the routine vaccinations to the national health-data network.
  RegisterForm("frmESUS_RNDS_FA_Vacinacao", []() -> TForm& { return frmESUS_RNDS_FA_Vacinacao(); });
  RegistraTela("frmESUS_RNDS_FA_Vacinacao", [](TPedidoTela& p) { MostraTela(frmESUS_RNDS_FA_Vacinacao(), p); });
  RegisterForm("frmESUS_RNDS_FA_Vacinacao_Campanha", []() -> TForm& { return frmESUS_RNDS_FA_Vacinacao_Campanha(); });
  RegistraTela("frmESUS_RNDS_FA_Vacinacao_Campanha",
               [](TPedidoTela& p) { MostraTela(frmESUS_RNDS_FA_Vacinacao_Campanha(), p); });
  // The control screen in the mode of its Tag. In: NMATRICULA (the patient of a new
  // record, modes 20 and 21), CD_VACINA and DOSE (its vaccine and dose, as two
  // numbers), CONTROLE (the record to open, modes 10, 12, 30 and 31).
  RegisterForm("frmControle_Vacinacao", []() -> TForm& { return frmControle_Vacinacao(); });
  RegistraTela("frmControle_Vacinacao", [](TPedidoTela& p) {
    TfrmControle_Vacinacao& f = frmControle_Vacinacao();
    const Variant paciente = ValorTela(p, "NMATRICULA");
    f.Matricula = paciente.IsNull() ? 0 : paciente.AsInt();
    f.vVacina = ValorTela(p, "CD_VACINA");
    f.vDose = ValorTela(p, "DOSE");
    f.vControle = ValorTela(p, "CONTROLE");
    if (const Variant filtro = ValorTela(p, "PACIENTE"); !filtro.IsNull()) f.Filtros.edPaciente.SetText(filtro.AsString());
    f.vAgendadas = ValorTela(p, "AGENDADAS");
    MostraTela(f, p);
  });
  // The vaccines of a patient. In: vNMatricula, vControle_Vacinacao ('S' from the control screen).
  RegisterForm("frmVacina_Paciente", []() -> TForm& { return frmVacina_Paciente(); });
  RegistraTela("frmVacina_Paciente", [](TPedidoTela& p) {
    TfrmVacina_Paciente& f = frmVacina_Paciente();
    const Variant m = ValorTela(p, "vNMatricula"), c = ValorTela(p, "vControle_Vacinacao");
    f.vNMatricula = m.IsNull() ? 0 : m.AsInt();
    f.vControle_Vacinacao = c.IsNull() ? std::string() : c.AsString();
    MostraTela(f, p);
  });
  // The card of a group of the module's vaccines. In: NMATRICULA.
  RegisterForm("frmCarteirinha_Vacinacao", []() -> TForm& { return frmCarteirinha_Vacinacao(); });
  RegistraTela("frmCarteirinha_Vacinacao", [](TPedidoTela& p) {
    TfrmCarteirinha_Vacinacao& f = frmCarteirinha_Vacinacao();
    if (const Variant m = ValorTela(p, "NMATRICULA"); !m.IsNull()) {
      f.Paciente.edPaciente.SetText(m.AsString());
      f.Paciente.Carrega(m.AsInt());
    }
    MostraTela(f, p);
  });
  // The national card. In: NMATRICULA (the patient loaded: the card opens to choose a
  // dose), ChamadaPorOutraTela. Out on Ok: the chosen dose's SG_VACINA, DE_VACINA,
  // DE_DOSE, CD_VACINA and CD_DOSE (national codes); nothing for a cell without dose.
  RegisterForm("frmCarteira_Nacional", []() -> TForm& { return frmCarteira_Nacional(); });
  RegistraTela("frmCarteira_Nacional", [](TPedidoTela& p) {
    TfrmCarteira_Nacional& f = frmCarteira_Nacional();
    const Variant m = ValorTela(p, "NMATRICULA"), chamada = ValorTela(p, "ChamadaPorOutraTela");
    f.ChamadaPorOutraTela = !chamada.IsNull() && chamada.AsBool();
    if (!m.IsNull()) {
      f.Paciente.edPaciente.SetText(m.AsString());
      f.Paciente.Carrega(m.AsInt());
    }
    if (MostraTela(f, p) != mrOk) return;
    const TCelulaNacional* c = f.CelulaAtual();
    if (!c || c->Tipo != TCelulaNacional::Dose || Trim(c->DeDose).empty()) return;
    p.Devolve("SG_VACINA", Variant(c->SgVacina));
    p.Devolve("DE_VACINA", Variant(c->DeVacina));
    p.Devolve("DE_DOSE", Variant(c->DeDose));
    p.Devolve("CD_VACINA", Variant(c->CdVacina));
    p.Devolve("CD_DOSE", Variant(c->CdDose));
  });
  // The scheduling screen; Tag 20 schedules a dose of NMATRICULA's CD_VACINA.
  RegisterForm("frmAgendamento_Vacinacao", []() -> TForm& { return frmAgendamento_Vacinacao(); });
  RegistraTela("frmAgendamento_Vacinacao", [](TPedidoTela& p) {
    TfrmAgendamento_Vacinacao& f = frmAgendamento_Vacinacao();
    f.vPaciente = ValorTela(p, "NMATRICULA");
    f.vVacina = ValorTela(p, "CD_VACINA");
    MostraTela(f, p);
  });
  // The registers open also by their class's name: a search's "Novo" names them so
  // (Tag 10: insert one and close).
  RegisterForm("frmVacina", []() -> TForm& { return frmVacina(); });
  for (const char* nome : {"frmVacina", "TfrmVacina"})
    RegistraTela(nome, [](TPedidoTela& p) { MostraTela(frmVacina(), p); });
  RegisterForm("frmGrupo_Vacina", []() -> TForm& { return frmGrupo_Vacina(); });
  for (const char* nome : {"frmGrupo_Vacina", "TfrmGrupo_Vacina"})
    RegistraTela(nome, [](TPedidoTela& p) { MostraTela(frmGrupo_Vacina(), p); });
  RegisterForm("frmVacina_Campanha", []() -> TForm& { return frmVacina_Campanha(); });
  for (const char* nome : {"frmVacina_Campanha", "TfrmVacina_Campanha"})
    RegistraTela(nome, [](TPedidoTela& p) { MostraTela(frmVacina_Campanha(), p); });
  RegisterForm("frmVacina_Movimento", []() -> TForm& { return frmVacina_Movimento(); });
  RegistraTela("frmVacina_Movimento", [](TPedidoTela& p) { MostraTela(frmVacina_Movimento(), p); });
  RegisterForm("frmVacina_Lotes_ESUS", []() -> TForm& { return frmVacina_Lotes_ESUS(); });
  for (const char* nome : {"frmVacina_Lotes_ESUS", "TfrmVacina_Lotes_ESUS"})
    RegistraTela(nome, [](TPedidoTela& p) { MostraTela(frmVacina_Lotes_ESUS(), p); });
  // In: VACINA, the national vaccine whose lots are wanted (empty: all), DATA, the
  // sheet's date ("dd/mm/yyyy", empty: today). Out: the lot's columns.
  RegisterForm("frmPesq_Lote_Vacina_Esus", []() -> TForm& { return frmPesq_Lote_Vacina_Esus(); });
  RegistraTela("frmPesq_Lote_Vacina_Esus", [](TPedidoTela& p) {
    TfrmPesq_Lote_Vacina_Esus& f = frmPesq_Lote_Vacina_Esus();
    const Variant v = p.Valor("VACINA"), d = p.Valor("DATA");
    f.vVacina = v.IsNull() ? std::string() : v.AsString();
    f.vData = d.IsNull() ? std::string() : d.AsString();
    MostraPesquisa(f, p, f.cdsPesquisa);
  });
  // In: VACINA, the local vaccine whose lots are wanted (empty: all). Out: the lot's columns.
  RegisterForm("frmPesq_Lote_Vacina", []() -> TForm& { return frmPesq_Lote_Vacina(); });
  RegistraTela("frmPesq_Lote_Vacina", [](TPedidoTela& p) {
    TfrmPesq_Lote_Vacina& f = frmPesq_Lote_Vacina();
    const Variant v = p.Valor("VACINA");
    f.vVacina = v.IsNull() ? std::string() : v.AsString();
    MostraPesquisa(f, p, f.cdsPesquisa);
  });
}

}  // namespace vel
