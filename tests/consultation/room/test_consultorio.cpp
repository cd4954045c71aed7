// The consulting room: the re-open rule and the screen a sheet type opens, and
// through the test client the waiting list (own and same-title generic sheets,
// hide items), the call, the opening of a consultation, an absence recorded with the
// demo's grants, and two professionals taking one generic sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "consultation/room/f_consultorio.h"
#include "consultation/room/u_regras_consultorio.h"
#include "frame/f_main.h"
#include "frame/sessao_cadastros.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"

using namespace vel;
using test::Um;

namespace {

TDateTime Em(int d, int h, int m) { return EncodeDate(2025, 4, d) + EncodeTime(h, m, 0); }

}  // namespace

TEST(Consultorio, ReopeningAConcludedConsultation) {
  const std::string dentro, duas = "Esta consulta já foi concluída a mais de 2 horas e não pode ser reaberta!",
                            quatro = "Esta consulta já foi concluída a mais de 4 horas e não pode ser reaberta!",
                            nunca = "Esta consulta já foi concluída! Ela não pode ser reaberta!",
                            assinada = "Esta consulta já foi concluída e assinada digitalmente! Ela não pode ser reaberta!";
  struct Caso {
    const char* reabrir;
    bool assinada, temConclusao;
    TDateTime concluiu, agora;
    const std::string& recusa;
  } casos[] = {
      {"N", false, true, Em(2, 8, 0), Em(2, 9, 59), dentro}, {"N", false, true, Em(2, 8, 0), Em(2, 10, 0), dentro},
      {"N", false, true, Em(2, 8, 0), Em(2, 10, 1), duas},   {"4", false, true, Em(2, 8, 0), Em(2, 11, 59), dentro},
      {"4", false, true, Em(2, 8, 0), Em(2, 12, 0), dentro}, {"4", false, true, Em(2, 8, 0), Em(2, 12, 1), quatro},
      {"N", false, true, Em(2, 23, 30), Em(3, 0, 10), duas}, {"4", false, true, Em(2, 23, 30), Em(3, 0, 10), quatro},
      {"N", false, false, 0, Em(5, 0, 0), dentro},           {"I", false, true, Em(2, 8, 0), Em(2, 8, 1), nunca},
      {"", false, true, Em(2, 8, 0), Em(9, 8, 0), dentro},   {"S", false, true, Em(2, 8, 0), Em(9, 8, 0), dentro},
      {"", true, true, Em(2, 8, 0), Em(2, 8, 1), assinada},  {"I", true, false, 0, Em(2, 8, 1), assinada},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(RecusaReabertura(k.reabrir, k.assinada, k.temConclusao, k.concluiu, k.agora), k.recusa)
        << k.reabrir << " " << k.assinada << " " << FormatDateTime("dd hh:nn", k.agora);

  EXPECT_EQ(TelaConsulta("O", 2), "frmConsulta_Odonto");
  EXPECT_EQ(TelaConsulta("D", 2), "frmConsulta_Odonto2");
  EXPECT_EQ(TelaConsulta("F", kUnidade176745), "frmConsulta_Oftalmo");
  EXPECT_EQ(TelaConsulta("F", 2), "frmConsulta_Oftalmo_Padrao");
  EXPECT_EQ(TelaConsulta("", 2), "frmConsulta_Clinica_Teste");
  EXPECT_EQ(TelaConsulta("f", kUnidade176745), "frmConsulta_Clinica_Teste");
}

namespace {

// Unit 2 on 02/04/2025: Dr. Marina's sheets (0000001, title 001), a generic
// professional of her title (0000090) and one of another title (0000091), and a
// sheet of another named doctor; user 4 is Dr. Helena (0000092, title 001).
const std::vector<std::string> kDia = {
    "UPDATE DADOSMUNICIPIOS SET FLG_USAR_PAINEL = 'S'",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME, CARGO, FLG_ATIVO, FLG_GENERICO) VALUES ('0000090', 'CLÍNICO DO DIA', "
    "'001', 'S', 'S')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME, CARGO, FLG_ATIVO, FLG_GENERICO) VALUES ('0000091', 'ENFERMAGEM DO DIA', "
    "'002', 'S', 'S')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME, CARGO, FLG_ATIVO, FLG_GENERICO) VALUES ('0000092', 'HELENA DIAS', '001', "
    "'S', 'N')",
    "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, CD_MEDICO, FLG_PERFIL) VALUES (4, 'helena', 'HELENA DIAS', "
    "'0000092', 'N')",
    "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (4, 1)",
    "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (4, 2)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, CD_RISCO) VALUES "
    "(2, 41, '2025-04-02', '07:10', 1, 68, '001', '001', '0000001', 'N', 'S', 'N', 2)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO) VALUES "
    "(2, 42, '2025-04-02', '07:20', 14, 47, '001', '001', '0000090', 'N', 'N', 'N')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO) VALUES "
    "(2, 43, '2025-04-02', '07:30', 5, 71, '001', '001', '0000091', 'N', 'N', 'N')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO) VALUES "
    "(2, 44, '2025-04-02', '07:40', 12, 39, '001', '001', '0000002', 'N', 'N', 'N')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, HR_CONCLUIU_CONSULTA) VALUES "
    "(2, 45, '2025-04-02', '07:50', 4, 31, '001', '001', '0000001', 'S', 'S', 'S', '2025-04-02 08:30')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, HR_CONCLUIU_CONSULTA) VALUES "
    "(2, 46, '2025-04-02', '08:00', 3, 12, '001', '001', '0000001', 'S', 'S', 'N', '2025-04-02 08:40')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_MEDICO, POSCONSULTA, FLG_SEQUENCIA) VALUES "
    "(2, 47, '2025-04-02', '08:10', 6, 50, '001', '001', '0000001', 'N', 'S')",
};

struct SessaoConsultorio : test::SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  explicit SessaoConsultorio(std::vector<std::string> mais = {}) : SessaoCadastros(Junta(std::move(mais))) {
    c->Run([] { MainForm().aclMenu.Find("Cad_Consultorio")->Execute(); });
  }
  static std::vector<std::string> Junta(std::vector<std::string> mais) {
    std::vector<std::string> r = kDia;
    r.insert(r.end(), mais.begin(), mais.end());
    return r;
  }
  std::vector<std::string> Fichas(TestClient& cl) {
    std::vector<std::string> r;
    for (int i = 0; i < cl.RowCount("dbgEspera"); ++i) r.push_back(cl.Cell("dbgEspera", i, "NFICHA"));
    return r;
  }
  std::string Msg(TestClient& cl) {
    std::string t = cl.Messages().empty() ? std::string() : cl.Messages().back();
    while (cl.HasMessage()) cl.Answer(mrOk);
    return t;
  }
  int Item(const std::string& texto) {
    const auto& itens = c->Get("pmnFiltros").props["items"];
    for (size_t i = 0; i < itens.size(); ++i)
      if (itens[i].value("t", "").find(texto) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  void Menu(const std::string& texto) { c->Post("pmnFiltros", "item", {{"i", Item(texto)}}); }
  std::string Banco(const std::string& sql) { return Um(m.dbs.main, sql); }
};

}  // namespace

// The wait of the list runs from the sheet's opening: one opened later than now has
// waited nothing yet.
TEST(Consultorio, ASheetOpenedLaterHasNoWaitYet) {
  SessaoConsultorio s(
      {"INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
       "CD_TIPO_ATEND, CD_MEDICO, POSCONSULTA) VALUES (2, 48, '2025-04-02', '11:30', 2, 40, '001', '001', "
       "'0000001', 'N')"});
  TestClient& c = *s.c;
  const std::vector<std::string> fichas = s.Fichas(c);
  const auto linha = std::find(fichas.begin(), fichas.end(), "48");
  ASSERT_NE(linha, fichas.end());
  const int i = static_cast<int>(linha - fichas.begin());
  EXPECT_EQ(c.Cell("dbgEspera", i, "ESPERA"), "00:00:00");
  EXPECT_EQ(c.Cell("dbgEspera", 0, "ESPERA"), "02:50:00");
}

TEST(Consultorio, WaitingListCallAndOpening) {
  SessaoConsultorio s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmConsultorio");
  EXPECT_EQ(c.Text("frmConsultorio"), ".: Consultório");
  // Her own sheets and the generic ones of her title; never a sequel sheet.
  EXPECT_EQ(s.Fichas(c), (std::vector<std::string>{"41", "42", "45", "46"}));
  EXPECT_EQ(c.Text("pnPacientes"), "Pacientes: 4");
  EXPECT_EQ(c.Text("pnAtendidos"), "Atendidos: 2");
  EXPECT_EQ(c.Text("lblRegistro"), "1/4 ");
  EXPECT_EQ(c.Cell("dbgEspera", 0, "ESPERA"), "02:50:00");
  EXPECT_EQ(c.Cell("dbgEspera", 2, "ESPERA"), "00:40:00");
  // Hide items: attended ones in observation stay unless observed ones hide too.
  struct Caso {
    std::vector<const char*> itens;
    std::vector<std::string> fichas;
  } casos[] = {
      {{"Ocultar Atendidos"}, {"41", "42", "45"}},    {{"Ocultar Atendidos", "Ocultar Observados"}, {"41", "42"}},
      {{"Ocultar Observados"}, {"41", "42", "46"}},   {{"Mostrar somente Triados"}, {"41", "45", "46"}},
      {{"Mostrar somente Meus"}, {"41", "45", "46"}},
  };
  for (const Caso& k : casos) {
    for (const char* i : k.itens) s.Menu(i);
    EXPECT_EQ(s.Fichas(c), k.fichas) << k.itens.front();
    for (const char* i : k.itens) s.Menu(i);
  }

  // A call needs a room; the room goes as typed, its number into the history.
  c.Type("edConsultorio", "");
  c.Click("btnPainel");
  EXPECT_EQ(s.Msg(c), "Informe o consultório antes de chamar um paciente!");
  c.Type("edConsultorio", "3");
  c.SelectRow("dbgEspera", 0);
  c.Click("btnPainel");
  auto scripts = c.Scripts();
  ASSERT_FALSE(scripts.empty());
  EXPECT_NE(scripts.back().find("Chamar||2||41||3||"), std::string::npos) << scripts.back();
  EXPECT_EQ(s.Banco("SELECT FLG_ORIGEM || '/' || SENHA FROM CHAMADAS WHERE NFICHA = 41"), "C/3");
  EXPECT_NE(s.Banco("SELECT HR_CHAMOU_CONSULTA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 41"), "");

  // Opening: the clinical screen by name, with the sheet loaded.
  std::vector<TPedidoTela> pedidos;
  RegistraTela("frmConsulta_Clinica_Teste", [&](TPedidoTela& p) { pedidos.push_back(p); });
  c.SelectRow("dbgEspera", 0);
  c.Click("btnConsulta");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Valor("NFICHA").AsString(), "41");
  EXPECT_TRUE(pedidos[0].Valor("btnSair.Visible").AsBool());
  // A concluded sheet re-opens without a limit by default, its exit hidden.
  c.SelectRow("dbgEspera", 2);
  c.Click("btnConsulta");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_FALSE(pedidos[1].Valor("btnSair.Visible").AsBool());
  RegistraTela("frmConsulta_Clinica_Teste", {});
  // Absence of a concluded sheet without one: refused.
  c.Click("btnFalta");
  EXPECT_EQ(s.Msg(c),
            "Já foi lançada a Produção para esta ficha!\nCaso realmente o paciente tenha faltado, será necessário "
            "estornar a Produção!");
  // Signing checks.
  c.SelectRow("dbgEspera", 0);
  c.Run([] { frmConsultorio().btnAssinarFichaClick(); });
  EXPECT_EQ(s.Msg(c),
            "Este paciente ainda não foi atendido!\nSomente será possível assinar eletronicamente após atendimento.");
}

namespace {

// Dr. Marina's grants as the demo writes them (the test sessions take hers out).
std::vector<std::string> ConcessoesDaDemo() {
  test::Databases demo = test::FreshDatabases();
  return test::Coluna(demo.main,
                      "SELECT 'INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, ''' || OPCAO || "
                      "''', ''' || MODULO || ''', ''' || INC || ''', ''' || ALT || ''', ''' || EXC || ''')' FROM "
                      "PERMISSAO WHERE CODIGO = 2");
}

}  // namespace

// Dr. Marina, with the demo's grants, records from her room that the patient of her
// waiting sheet did not come.
TEST(Consultorio, TheDoctorRecordsAnAbsenceFromHerRoomWithTheDemosGrants) {
  std::vector<std::string> antes = ConcessoesDaDemo();
  ASSERT_FALSE(antes.empty());
  antes.push_back("UPDATE FICHAATENDIMENTO SET CD_ESPEC = '001' WHERE CD_UNIDADE = 2 AND NFICHA = 41");
  SessaoConsultorio s(antes);
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmConsultorio");
  ASSERT_EQ(s.Fichas(c).front(), "41");
  c.SelectRow("dbgEspera", 0);
  c.Click("btnFalta");
  ASSERT_EQ(c.TopForm(), "frmFalta_Ficha") << testing::PrintToString(c.Messages());
  c.Choose("dblCD_MOTIVO_FALTA", "PACIENTE NÃO COMPARECEU");
  c.Click("frmFalta_Ficha.btnSalvar");
  EXPECT_EQ(s.Msg(c), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Banco("SELECT CD_MOTIVO_FALTA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 41"), "1");
  EXPECT_EQ(c.TopForm(), "frmConsultorio");
}

TEST(Consultorio, TwoProfessionalsTakingOneGenericSheet) {
  SessaoConsultorio s;
  auto outro = s.m.Abre(4);
  outro->Click("btnok");
  outro->Run([] { MainForm().aclMenu.Find("Cad_Consultorio")->Execute(); });
  ASSERT_EQ(outro->TopForm(), "frmConsultorio");
  // Both see the generic sheet 42 of their title.
  EXPECT_EQ(s.Fichas(*outro), (std::vector<std::string>{"42"}));
  RegistraTela("frmConsulta_Clinica_Teste", [](TPedidoTela&) {});
  s.c->SelectRow("dbgEspera", 1);
  s.c->Click("btnConsulta");
  EXPECT_FALSE(s.c->HasMessage());
  EXPECT_EQ(
      s.Banco("SELECT CD_MEDICO || '/' || CD_MEDICO_ANTERIOR FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 42"),
      "0000001/0000090");
  // The other one's list still shows it: her opening is refused, her list refreshed.
  outro->SelectRow("dbgEspera", 0);
  outro->Click("btnConsulta");
  EXPECT_EQ(s.Msg(*outro),
            "Este paciente já foi atendido pelo profissional: \nMARINA ALVES PEREIRA\nChame o próximo da lista!");
  EXPECT_EQ(s.Fichas(*outro), (std::vector<std::string>{}));
  EXPECT_EQ(s.Banco("SELECT CD_MEDICO FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 42"), "0000001");
  RegistraTela("frmConsulta_Clinica_Teste", {});
}

// Forced-first mode: the risk order fixed, and the call takes its first row
// whatever row is chosen.
TEST(Consultorio, ForcedFirstCallsTheFirstOfTheRiskOrder) {
  SessaoConsultorio s({"UPDATE DADOSMUNICIPIOS SET FLG_FORCA_PRIMEIRO = 'S'"});
  TestClient& c = *s.c;
  EXPECT_EQ(c.Text("btnPainel"), "Chamar próximo paciente");
  EXPECT_EQ(c.Text("cmbOrdem"), "Classificação de Risco");
  EXPECT_FALSE(c.Enabled("cmbOrdem"));
  ASSERT_EQ(s.Fichas(c).front(), "41");  // the only one with a risk level
  c.Type("edConsultorio", "12A");
  c.SelectRow("dbgEspera", 2);
  c.Click("btnPainel");
  EXPECT_NE(c.Scripts().back().find("Chamar||2||41||12A||"), std::string::npos) << c.Scripts().back();
  EXPECT_EQ(s.Banco("SELECT SENHA FROM CHAMADAS WHERE NFICHA = 41"), "0");
}

// Signing: the password goes from the prompt to the monitor's signing only, and a
// cancelled prompt opens no monitor; e-mail needs a signed sheet.
TEST(Consultorio, SigningHandsThePasswordToTheMonitorOnly) {
  SessaoConsultorio s({"INSERT INTO USUARIO_CERTIFICADO (CR_ID, CR_TIPO, CD_USUARIO) VALUES ('X', 'A1', 2)"});
  TestClient& c = *s.c;
  EXPECT_TRUE(c.Visible("pnCertificado"));
  int resposta = mrCancel;
  std::vector<TPedidoTela> monitor;
  RegistraTela("frmInputSenhaCertificado", [&](TPedidoTela& p) {
    p.Resultado.ModalResult = resposta;
    if (resposta == mrOk) p.Devolve("SENHA", Variant("segredo"));
  });
  RegistraTela("frmMonitor_Assinaturas", [&](TPedidoTela& p) { monitor.push_back(p); });
  c.SelectRow("dbgEspera", 3);  // 46, concluded
  c.Click("btnAssinarFicha");
  EXPECT_TRUE(monitor.empty());
  resposta = mrOk;
  c.SelectRow("dbgEspera", 3);
  c.Click("btnAssinarFicha");
  ASSERT_EQ(monitor.size(), 1u);
  EXPECT_EQ(monitor[0].Tag, 1);
  EXPECT_EQ(monitor[0].Valor("edNFicha").AsString(), "46");
  EXPECT_EQ(monitor[0].Valor("Senha_Certificado").AsString(), "segredo");
  while (c.HasMessage()) c.Answer(mrOk);
  if (c.IsShown("frmImpressao")) c.Click("frmImpressao.btnSair");  // the signed sheet's print
  c.SelectRow("dbgEspera", 3);
  c.Click("btnEmail");
  EXPECT_EQ(s.Msg(c), "Esta ficha ainda não foi assinada eletronicamente!\nSomente será possível enviar após assinatura.");
  RegistraTela("frmInputSenhaCertificado", {});
  RegistraTela("frmMonitor_Assinaturas", {});
}

// "Planilha" opens her day sheet of the room's day with her locked in: the chosen
// shift's hours, the whole day for "Todos".
TEST(Consultorio, TheDaySheetOfTheShift) {
  SessaoConsultorio s;
  TestClient& c = *s.c;
  for (const auto& [turno, h1, h2] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"07:00-12:59", "07:00", "12:59"}, {"Todos", "00:00", "23:59"}}) {
    c.Choose("cbTurno", turno);
    c.Click("btnPlanilha");
    ASSERT_EQ(c.TopForm(), "frmRel_Planilha_Profissional") << turno;
    const std::string p = "frmRel_Planilha_Profissional.";
    EXPECT_EQ(c.Text(p + "edData"), "02/04/2025") << turno;
    EXPECT_EQ(c.Text(p + "edCD_MEDICO"), "0000001") << turno;
    EXPECT_NE(c.Text(p + "deDE_MEDICO"), "") << turno;
    EXPECT_FALSE(c.Enabled(p + "edCD_MEDICO")) << turno;
    EXPECT_EQ(c.Text(p + "edHora1"), h1) << turno;
    EXPECT_EQ(c.Text(p + "edHora2"), h2) << turno;
    c.Click(p + "btnCancelar");
    ASSERT_EQ(c.TopForm(), "frmConsultorio") << turno;
  }
}
