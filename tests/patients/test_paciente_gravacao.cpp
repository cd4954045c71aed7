// "Salvar" of the patient registry screen: the checks in their order, the stamps,
// the move out of the household, the registration unit's series, and the main and
// photo databases of a save and of a deletion.
#include <gtest/gtest.h>

#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "patients/sessao_pacientes.h"
#include "platform/db/connection.h"

using namespace vel;
using test::Um;

namespace {

// Patient 1 opened for editing as another screen opens it (Tag 2), saved, and the
// screen closed again when the save stopped.
struct Salvar {
  test::SessaoPacientes& s;
  std::vector<int> respostas{};
  std::string Mensagem() {
    TestClient& c = *s.c;
    c.Run([] { AbreTela(TPedidoTela{"", "frmPaciente", 2}.Com("NMATRICULA", 1)); });
    EXPECT_EQ(c.TopForm(), "frmPaciente");
    size_t antes = c.Messages().size();
    for (int r : respostas) c.AnswerNext(r);
    c.Click("btnSalvar");
    std::string m = c.Messages().size() > antes ? s.Msg() : std::string("<nada>");
    if (c.TopForm() == "frmPaciente") c.Click("btnCancelar");
    return m;
  }
};

const char* const kSalvo = "Registro salvo com sucesso!";

}  // namespace

TEST(PacienteGravacao, MandatoryAndRecommendedFieldsByTheirFlag) {
  test::SessaoPacientes s;
  const std::string& db = s.m.dbs.main;
  struct {
    const char* flag;
    const char* valor;  // FONE: null, empty or filled
    std::vector<int> respostas;
    const char* mensagem;
  } casos[] = {
      {"S", nullptr, {}, "O Campo Fone Residencial é obrigatório!"},
      {"S", "''", {}, "O Campo Fone Residencial é obrigatório!"},
      {"S", "'(38)3521-0000'", {}, kSalvo},
      {"X", nullptr, {mrNo}, "O Campo Fone Residencial deveria ser preenchido!\nDeseja continuar mesmo assim?"},
      {"X", "''", {mrYes}, kSalvo},
      {"X", "'(38)3521-0000'", {}, kSalvo},
      {"N", nullptr, {}, kSalvo},
      {"", "''", {}, kSalvo},
  };
  test::Executa(
      db, "INSERT INTO CADSOCIAL_OBRIGATORIOS (CAMPO, DESCRICAO, FLG_PACIENTE) VALUES ('FONE', 'Fone Residencial', 'N')");
  // A column that is no text counts as filled once it is not null.
  test::Executa(
      db, "INSERT INTO CADSOCIAL_OBRIGATORIOS (CAMPO, DESCRICAO, FLG_PACIENTE) VALUES ('DTEMRG', 'Emissão do RG', 'S')");
  EXPECT_EQ(Salvar{s}.Mensagem(), "O Campo Emissão do RG é obrigatório!");
  test::Executa(db, "UPDATE CADSOCIAL SET DTEMRG = '2001-01-01' WHERE NMATRICULA = 1");
  for (auto& c : casos) {
    test::Executa(db, std::string("UPDATE CADSOCIAL_OBRIGATORIOS SET FLG_PACIENTE = '") + c.flag + "' WHERE CAMPO = 'FONE'");
    test::Executa(db, std::string("UPDATE CADSOCIAL SET FONE = ") + (c.valor ? c.valor : "NULL") +
                          ", CD_UNIDADE_ALTEROU = NULL WHERE NMATRICULA = 1");
    std::string m = Salvar{s, c.respostas}.Mensagem();
    EXPECT_EQ(m, c.mensagem) << c.flag << " " << (c.valor ? c.valor : "null");
    // Only a save stamps the record.
    EXPECT_EQ(Um(db, "SELECT COALESCE(CD_UNIDADE_ALTEROU, 0) FROM CADSOCIAL WHERE NMATRICULA = 1"), m == kSalvo ? "2" : "0");
  }
}

TEST(PacienteGravacao, HealthPlanRequirements) {
  test::SessaoPacientes s;
  const std::string& db = s.m.dbs.main;
  // Plan 2 asks for plan, card and validity; 23 for the admission date; 24 for a plan but has none.
  struct {
    const char* sql;
    const char* mensagem;
  } casos[] = {
      {"CD_CONVENIO = 2, CD_PLANO = NULL", "O plano é obrigatório!"},
      {"CD_CONVENIO = 2, CD_PLANO = 'AMBULATORIAL', CONV_CARTEIRA = '  '",
       "O número da carteira é obrigatório para o convênio informado!"},
      {"CD_CONVENIO = 2, CD_PLANO = 'AMBULATORIAL', CONV_CARTEIRA = '123', CONV_CARTEIRA_VALIDADE = NULL",
       "A validade da carteira é obrigatória para o convênio informado!"},
      {"CD_CONVENIO = 2, CD_PLANO = 'AMBULATORIAL', CONV_CARTEIRA = '123', CONV_CARTEIRA_VALIDADE = '2030-01-01'", kSalvo},
      {"CD_CONVENIO = 23, CD_PLANO = 'BASICO', CONV_CARTEIRA_ADM = NULL",
       "A data de admissão é obrigatório para o convênio informado!"},
      {"CD_CONVENIO = 23, CD_PLANO = 'BASICO', CONV_CARTEIRA_ADM = '2015-03-01'", kSalvo},
      // Its plan requirement cannot be met: the plan combo is hidden and cleared.
      {"CD_CONVENIO = 24, CD_PLANO = NULL", kSalvo},
      {"CD_CONVENIO = 24, CD_PLANO = 'AMBULATORIAL'", kSalvo},
      {"CD_CONVENIO = 1, CD_PLANO = 'AMBULATORIAL'", kSalvo},
  };
  for (auto& c : casos) {
    test::Executa(db, std::string("UPDATE CADSOCIAL SET CONV_CARTEIRA = NULL, CONV_CARTEIRA_VALIDADE = NULL, "
                                  "CONV_CARTEIRA_ADM = NULL WHERE NMATRICULA = 1"));
    test::Executa(db, std::string("UPDATE CADSOCIAL SET ") + c.sql + " WHERE NMATRICULA = 1");
    EXPECT_EQ(Salvar{s}.Mensagem(), c.mensagem) << c.sql;
  }
  // A plan that is not the health plan's own is not kept.
  EXPECT_EQ(Um(db, "SELECT COALESCE(CD_PLANO, '-') FROM CADSOCIAL WHERE NMATRICULA = 1"), "-");
}

TEST(PacienteGravacao, SituationsMoveThePatientOutOfTheHousehold) {
  test::SessaoPacientes s;
  const std::string& db = s.m.dbs.main;
  struct {
    const char* sql;
    const char* mensagem;
    const char* posicao;  // SEGMENTO/AREA/MICROAREA/FAMILIA and the *_EXC columns after
  } casos[] = {
      {"ESUS_SITUACAO = 'M', DTMUDANCA = NULL", "Informe a data da mudança/saída do paciente do município!",
       "010001010001|"},
      {"ESUS_SITUACAO = 'O', OBITO = 'T', DTOBITO = NULL", "Informe a data de óbito do paciente!", "010001010001|"},
      {"ESUS_SITUACAO = 'M', DTMUDANCA = '2025-10-01'", kSalvo, "|010001010001"},
      {"ESUS_SITUACAO = 'N', ATIVO = 'F', SEGMENTO = '01', AREA = '0001', MICROAREA = '01', FAMILIA = '0001', "
       "SEGMENTO_EXC = NULL, AREA_EXC = NULL, MICROAREA_EXC = NULL, FAMILIA_EXC = NULL",
       kSalvo, "|010001010001"},
      {"ESUS_SITUACAO = 'S', ATIVO = 'T', SEGMENTO = '01', AREA = '0001', MICROAREA = '01', FAMILIA = '0001', "
       "SEGMENTO_EXC = NULL, AREA_EXC = NULL, MICROAREA_EXC = NULL, FAMILIA_EXC = NULL",
       kSalvo, "010001010001|"},
  };
  int historico = s.Conta(db, "SELECT COUNT(*) FROM PSF_HISTORICO WHERE NMATRICULA = 1");
  for (auto& c : casos) {
    test::Executa(db, std::string("UPDATE CADSOCIAL SET ") + c.sql + " WHERE NMATRICULA = 1");
    EXPECT_EQ(Salvar{s}.Mensagem(), c.mensagem) << c.sql;
    EXPECT_EQ(Um(db,
                 "SELECT COALESCE(SEGMENTO || AREA || MICROAREA || FAMILIA, '') || '|' || "
                 "COALESCE(SEGMENTO_EXC || AREA_EXC || MICROAREA_EXC || FAMILIA_EXC, '') FROM CADSOCIAL "
                 "WHERE NMATRICULA = 1"),
              c.posicao)
        << c.sql;
  }
  (void)historico;
}

TEST(PacienteGravacao, TheRegistrationUnitNumbersThePatientAndKeepsItsRecord) {
  struct {
    const char* cadastro;  // CD_UNIDADE_CADASTRO of the working unit 2
    const char* matricula;
    const char* unidadeLink;
  } casos[] = {
      {"2", "501", "2"},
      {"NULL", nullptr, "2"},  // the common series after the demo's last patient
      {"1", nullptr, "1"},     // downtown registers for Vila Nova: its link, the common series
  };
  for (auto& caso : casos) {
    test::SessaoPacientes s(
        {"UPDATE DADOSMUNICIPIOS SET FLG_PRONT_FISICO = 'I'",
         std::string("UPDATE CADUNI SET CD_UNIDADE_CADASTRO = ") + caso.cadastro + " WHERE CD_UNIDADE = 2"});
    const std::string matricula =
        caso.matricula ? caso.matricula
                       : Um(s.m.dbs.main, "SELECT MAX(NMATRICULA) + 1 FROM CADSOCIAL WHERE NMATRICULA < 1000000");
    TestClient& c = *s.c;
    s.AbreTela();
    c.Click("btnIncluir");
    // "I": the physical record is drawn at the include.
    EXPECT_EQ(c.Text("dbeFISICO"), "7001") << caso.cadastro;
    c.Type("dbeNOME", "OTÁVIO REIS");
    c.Type("dbdDATANASCIMENTO", "01/02/2003");
    c.AnswerNext(mrYes);
    c.Click("btnSalvar");
    EXPECT_EQ(s.Msg(), kSalvo);
    EXPECT_EQ(Um(s.m.dbs.main, "SELECT NMATRICULA || '/' || CD_UNIDADE_ORIGEM FROM CADSOCIAL WHERE NOME = 'OTÁVIO REIS'"),
              matricula + "/" + caso.unidadeLink)
        << caso.cadastro;
    EXPECT_EQ(Um(s.m.dbs.main, "SELECT CD_UNIDADE || '/' || USOMUN FROM CADSOCIAL_CADUNI WHERE NMATRICULA = " + matricula),
              std::string(caso.unidadeLink) + "/7001");
  }
}

TEST(PacienteGravacao, AFailedPictureSaveKeepsThePatientAndThePicturesPending) {
  // The photo database fails at each step in turn: whenever the patient was stored
  // and the picture was not, the screen says no success and keeps the picture for
  // the next Salvar, which sends it.
  test::GravacaoForcada forcada;
  bool pendente = false;
  for (int passo = 1; passo <= 8 && !pendente; ++passo) {
    test::SessaoPacientes s;
    TestClient& c = *s.c;
    s.AbreTela();
    c.Type("edPaciente", "1");
    c.Click("btnPesquisa");
    c.Click("btnAlterar");
    c.Type("dbeNOME", "JOÃO BATISTA DOS SANTOS FILHO");
    c.Run([&] {
      dm().cdsPacFot.FieldByName("FOTO1").SetValue(Variant::FromBlob("\xFF\xD8\xFF foto"));
      TFaultInjection::FailNth(passo, s.m.dbs.fotos);
    });
    c.Click("btnSalvar");
    c.Run([] { TFaultInjection::Off(); });
    std::string m = s.Msg();
    bool paciente = Um(s.m.dbs.main, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 1") == "JOÃO BATISTA DOS SANTOS FILHO";
    bool foto = Um(s.m.dbs.fotos, "SELECT COUNT(*) FROM FOTOS WHERE NMATRICULA = 1") == "1";
    if (!paciente || foto) continue;
    pendente = true;
    EXPECT_NE(m, kSalvo) << passo;
    int pendentes = 0;
    c.Run([&] { pendentes = dm().cdsPacFot.ChangeCount(); });
    EXPECT_EQ(pendentes, 1) << passo;
    c.Click("btnSalvar");
    EXPECT_EQ(s.Msg(), kSalvo);
    EXPECT_EQ(Um(s.m.dbs.fotos, "SELECT COUNT(*) FROM FOTOS WHERE NMATRICULA = 1"), "1");
  }
  EXPECT_TRUE(pendente);
}

TEST(PacienteGravacao, ADeleteThatFailsOnEitherDatabaseLeavesBothAsTheyWere) {
  test::GravacaoForcada forcada;
  bool falhou = false, excluiu = false;
  for (bool fotos : {true, false}) {
    for (int passo = 1; passo <= 6; ++passo) {
      test::SessaoPacientes s({"UPDATE PERMISSAO SET EXC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Cad_Pacientes'"});
      const std::string& db = s.m.dbs.main;
      test::Executa(s.m.dbs.fotos, "INSERT INTO FOTOS (NMATRICULA, AJUSTAR1) VALUES (5, 'S')");
      int linksAntes = s.Conta(db, "SELECT COUNT(*) FROM CADSOCIAL_CADUNI WHERE NMATRICULA = 5");
      ASSERT_GT(linksAntes, 0);
      TestClient& c = *s.c;
      s.AbreTela();
      c.Type("edPaciente", "5");
      c.Click("btnPesquisa");
      const std::string alvo = fotos ? s.m.dbs.fotos : db;
      c.Run([&] { TFaultInjection::FailNth(passo, alvo); });
      c.AnswerNext(mrYes);
      c.Click("btnExcluir");
      c.Run([] { TFaultInjection::Off(); });
      int paciente = s.Conta(db, "SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA = 5");
      int links = s.Conta(db, "SELECT COUNT(*) FROM CADSOCIAL_CADUNI WHERE NMATRICULA = 5");
      int foto = s.Conta(s.m.dbs.fotos, "SELECT COUNT(*) FROM FOTOS WHERE NMATRICULA = 5");
      EXPECT_EQ(foto, paciente) << (fotos ? "fotos " : "principal ") << passo;
      EXPECT_EQ(links, paciente * linksAntes) << passo;
      (paciente ? falhou : excluiu) = true;
    }
  }
  EXPECT_TRUE(falhou);
  EXPECT_TRUE(excluiu);
}
