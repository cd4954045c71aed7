#include "support_sessao/sessao.h"

#include "frame/f_main.h"
#include "frame/u_dmconexao.h"
#include "frame/u_mm.h"
#include "frame/u_server_module.h"
#include "frame/u_telas_frame.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "patients/address/u_telas_enderecos.h"
#include "reception/absences/u_telas_faltas.h"
#include "reception/sheets/u_telas_fichas.h"
#include "reception/desk/u_telas_recepcao.h"
#include "reception/room/u_telas_fila_triagem.h"
#include "consultation/eye/u_telas_oftalmo.h"
#include "consultation/room/u_telas_consultorio.h"
#include "programmes/u_telas_programas.h"
#include "registers/u_telas_cadastros.h"
#include "patients/u_telas_pacientes.h"
#include "patients/prints/u_telas_impressoes_paciente.h"
#include "observation/u_telas_observacao.h"
#include "patients/history/u_telas_historico.h"
#include "patients/households/u_telas_domicilio.h"
#include "patients/attachments/u_telas_anexos.h"
#include "reports/framework/u_telas_relatorios.h"
#include "messaging/u_telas_mensageria.h"
#include "reception/triage/u_telas_triagem.h"
#include "reception/embracement/u_telas_acolhimento.h"
#include "documents/u_telas_documentos.h"
#include "documents/certificates/u_telas_atestados.h"
#include "documents/guides/u_telas_guias.h"
#include "signing/u_telas_assinatura.h"
#include "documents/lme/u_telas_lme.h"
#include "documents/orientation/u_telas_orientacao.h"
#include "documents/exams/u_telas_exames.h"
#include "consultation/clinical/u_telas_consulta.h"
#include "scheduling/u_telas_agenda.h"
#include "esus/u_telas_esus.h"
#include "referrals/u_telas_encaminhamentos.h"
#include "transport/u_telas_transporte.h"
#include "billing/u_telas_faturamento.h"
#include "admin/u_telas_admin.h"
#include "indicators/u_telas_indicadores.h"
#include "reports/care/u_telas_relatorios_care.h"
#include "vaccination/u_telas_vacinacao.h"

namespace vel::test {

Modulo::Modulo(bool seed) : Modulo(FreshDatabases(seed)) {
  // The demo links its administrator to Dr. Marina, so that the side menu's consulting
  // room opens for him; these sessions use him as the administrator without a
  // professional, and a test that wants him linked links him itself. Dr. Marina's
  // grants (user 2) are the demo's too: here she holds every action (no row), as the
  // administrator does, and a test of a right writes the rows it needs.
  if (seed) {
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    c.ExecuteDirect("UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1");
    c.ExecuteDirect("DELETE FROM PERMISSAO WHERE CODIGO = 2");
  }
}

std::vector<std::string> ConcessoesDemo() {
  std::vector<std::string> r;
  for (const char* g : {"'acModulo_Vel', 'VEL', 'S', 'S', 'S'", "'Cad_Pacientes', 'VEL', 'S', 'S', 'N'",
                        "'Ate_Ficha_Atendimento', 'VEL', 'S', 'S', 'N'", "'Ate_Recepcao', 'VEL', 'S', 'S', 'N'",
                        "'Cad_Consultorio', 'VEL', 'S', 'S', 'N'", "'Ate_Pos_Consulta', 'VEL', 'S', 'S', 'N'",
                        "'Age_Agenda_Consulta', 'VEL', 'S', 'S', 'S'"})
    r.push_back(std::string("UPDATE OR INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, ") + g +
                ") MATCHING (CODIGO, OPCAO)");
  return r;
}

Modulo::Modulo(Databases existentes) : dbs(std::move(existentes)) {
  Settings& s = Settings::Process();
  s.Set("Banco", "Principal", dbs.main);
  s.Set("Banco", "Log", dbs.log);
  s.Set("Banco", "Fotos", dbs.fotos);
  s.Set("Banco", "Usuario", "SYSDBA");
  s.Set("Banco", "Senha", "");
  s.Set("Criptografia", "criptoGeral", "Qv24");
  s.Set("Criptografia", "criptoMarundel", "Mrd#2026");
  s.Set("Criptografia", "criptoSaude", "Sd@19");
  s.Set("Criptografia", "criptoWeb", "Wb!735");
  TUniServerModule& m = UniServerModule();
  m.PastaEstatica = (dbs.dir / "static").string();
  m.PastaFiles = (dbs.dir / "files").string();
  app.TempFolder = (dbs.dir / "temp").string();
  m.UniGUIServerModuleCreate(app);
  RegistraTelasFrame();
  RegistraTelasRelatorios();
  RegistraTelasMensageria();
  RegistraTelasTriagem();
  RegistraTelasAcolhimento();
  RegistraTelasEnderecos();
  RegistraTelasFaltas();
  RegistraTelasFichas();
  RegistraTelasRecepcao();
  RegistraTelasFilaTriagem();
  RegistraTelasConsultorio();
  RegistraTelasCadastros();
  RegistraTelasPacientes();
  RegistraTelasImpressoesPaciente();
  RegistraTelasObservacao();
  RegistraTelasHistorico();
  RegistraTelasDomicilio();
  RegistraTelasAnexos();
  RegistraTelasAgenda();
  RegistraTelasDocumentos();
  RegistraTelasProgramas();
  RegistraTelasAtestados();
  RegistraTelasGuias();
  RegistraTelasAssinatura();
  RegistraTelasLME();
  RegistraTelasOrientacao();
  RegistraTelasExames();
  RegistraTelasConsulta();
  RegistraTelasOftalmo();
  RegistraTelasEncaminhamentos();
  RegistraTelasVacinacao();
  RegistraTelasESUS();
  RegistraTelasTransporte();
  RegistraTelasFaturamento();
  RegistraTelasAdmin();
  RegistraTelasRelatoriosCare();
  RegistraTelasIndicadores();
  app.OnSessionStart = [](Session&) { uMM(); };
  app.MainForm = [](Session&) -> TForm& { return MainForm(); };
}

Modulo::~Modulo() { TSQLConnection::ClosePool(); }

std::string Modulo::ParametroUser(int codigo) const {
  TSQLConnection c;
  c.DatabaseName = dbs.main;
  return MontaParametroUserDoBanco(c, codigo, dbs.main, dbs.log, dbs.fotos);
}

std::unique_ptr<TestClient> Modulo::Abre(int codigo) { return AbreCom({{"user", ParametroUser(codigo)}}); }

std::unique_ptr<TestClient> Modulo::AbreCom(Session::UrlParamMap params) {
  return std::make_unique<TestClient>(app, std::move(params));
}

}  // namespace vel::test
