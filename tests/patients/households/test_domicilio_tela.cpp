// The family maintenance screen through the test client on the demo households:
// the search held to the unit's segment and area, member marks and the save of
// household and members in one transaction (a fault at the third member leaves
// everything as it was), a new household with its checks, and the delete.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/u_registro_telas.h"
#include "patients/u_telas_pacientes.h"
#include <cstdio>
#include <filesystem>
#include <memory>

#include "patients/households/f_domicilio.h"
#include "patients/households/f_rel_ficha_familiar.h"
#include "platform/core/clock.h"
#include "platform/ui/session.h"
#include "patients/sessao_pacientes.h"
#include "platform/ui/actions.h"

using namespace vel;

namespace {

constexpr int kF4 = 115;

// The text of a PDF, as pdftotext reads it.
std::string TextoPdf(const std::string& pdf) {
  std::string cmd = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

struct SessaoFamilias : test::SessaoPacientes {
  void AbreFamilias() {
    c->Run([] { vel::AbreTela(TPedidoTela{"Cad_Pacientes_Familia", "frmDomicilio", 0}); });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
  // Patient records cannot be updated while `condicao` holds in the update (NEW.x).
  void RecusaPaciente(const std::string& condicao) {
    test::Executa(m.dbs.main, "CREATE EXCEPTION E_TESTE_MEMBRO 'membro recusado'");
    test::Executa(m.dbs.main, "CREATE TRIGGER T_TESTE_MEMBRO FOR CADSOCIAL BEFORE UPDATE AS BEGIN IF (" + condicao +
                                  ") THEN EXCEPTION E_TESTE_MEMBRO; END");
  }
  void Sai(const char* campo) { c->Post(campo, "exit", Json::object()); }
  // Lists the household of micro-area 03 of the demo.
  void Lista(const std::string& familia) {
    c->Type("edMicroArea", "03");
    c->Type("edFamilia", familia);
    c->Click("btnPesquisa");
  }
};

}  // namespace

TEST(DomicilioTela, SearchHeldToTheUnitsAreaAndKeyFieldsPadded) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  s.AbreFamilias();
  ASSERT_EQ(c.TopForm(), "frmDomicilio") << testing::PrintToString(c.Messages());
  EXPECT_EQ(c.Text("frmDomicilio"), ".: Manutenção de Famílias");
  EXPECT_EQ(c.Text("edSegmento"), "01");
  EXPECT_EQ(c.Text("edArea"), "0001");
  EXPECT_FALSE(c.Enabled("edSegmento"));
  c.Type("edMicroArea", "3");
  s.Sai("edMicroArea");
  EXPECT_EQ(c.Text("edMicroArea"), "03");
  c.Type("edFamilia", "12a");
  s.Sai("edFamilia");
  EXPECT_EQ(s.Msg(), "Código inválido");
  EXPECT_EQ(c.Text("edFamilia"), "");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 3);
  EXPECT_EQ(c.Text("lblRegistro"), "1/3");
  c.Type("edFamilia", "52");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.RowCount("dbgMembros"), 6);
  EXPECT_EQ(c.Text("dbcTP_CONSTRUCAO"), "Alvenaria não revestida");  // stored "Tijolo / alvenaria"
  EXPECT_EQ(c.Text("dbcTP_ESCOAMENTO"), "Fossa séptica");
  EXPECT_EQ(c.Text("dbcST_MORADIA"), "Alugado");
  EXPECT_EQ(c.Text("lblRisco"), "R03");
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao") << testing::PrintToString(c.Messages());
  c.Click("btnSair");
}

TEST(DomicilioTela, KeptRemovedAndResponsibleMembersAreSavedWithTheHousehold) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  s.AbreFamilias();
  s.Lista("0052");
  ASSERT_EQ(c.RowCount("dbgMembros"), 6);
  c.Click("btnAlterar");
  // Members by name: ANA CLARA (89) removed, IZABEL CRISTINA (90) the responsible.
  ASSERT_EQ(c.Cell("dbgMembros", 0, "NOME"), "ANA CLARA VASCONCELOS");
  c.SelectRow("dbgMembros", 0);
  c.Key("dbgMembros", vk::Delete);
  std::string marca;
  c.Run([&] { marca = frmDomicilio().cdsMembros.FieldByName("EXCLUIR").AsString(); });
  EXPECT_EQ(marca, "S");
  EXPECT_TRUE(c.CellRaw("dbgMembros", 0, 1).contains("bg"));  // drawn on red
  c.SelectRow("dbgMembros", 1);
  c.Key("dbgMembros", kF4);
  EXPECT_EQ(c.Cell("dbgMembros", 1, "ESUS_RESP_FAMILIA"), "S");
  EXPECT_EQ(c.Cell("dbgMembros", 5, "ESUS_RESP_FAMILIA"), "N");  // RAIMUNDO lost the mark
  c.Type("dbeFONE", "(38)99999-0000");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Alterações Salvas com sucesso!");
  EXPECT_EQ(
      s.Um("SELECT COALESCE(SEGMENTO, '-') || '/' || SEGMENTO_EXC || FAMILIA_EXC || ESUS_SITUACAO || ATIVO || ENDERECO "
           "FROM CADSOCIAL WHERE NMATRICULA = 89"),
      "-/010052MTAVENIDA DAS PALMEIRAS");
  EXPECT_NE(s.Um("SELECT DTMUDANCA FROM CADSOCIAL WHERE NMATRICULA = 89"), "");
  EXPECT_EQ(s.Um("SELECT ESUS_RESP_FAMILIA FROM CADSOCIAL WHERE NMATRICULA = 90"), "S");
  EXPECT_EQ(s.Um("SELECT ESUS_RESP_FAMILIA FROM CADSOCIAL WHERE NMATRICULA = 85"), "N");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE FAMILIA = '0052' AND FONE = '(38)99999-0000'"), "5");
  EXPECT_EQ(s.Um("SELECT CD_RESPONSAVEL FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0052'"), "90");
  EXPECT_EQ(c.RowCount("dbgMembros"), 5);
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao") << testing::PrintToString(c.Messages());
  c.Click("btnSair");
}

TEST(DomicilioTela, AFaultAtTheThirdMemberLeavesHouseholdAndMembersAsTheyWere) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  // The third member by name (JOSÉ HENRIQUE, 88) cannot be written.
  s.RecusaPaciente("NEW.NMATRICULA = 88");
  s.AbreFamilias();
  s.Lista("0052");
  c.Click("btnAlterar");
  c.Type("dbeNUMERO", "999");
  c.Click("btnSalvar");
  const std::string msg = s.Msg();
  EXPECT_NE(msg, "Alterações Salvas com sucesso!");
  EXPECT_EQ(s.Um("SELECT NUMERO FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0052'"), "455");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE FAMILIA = '0052' AND NUMERO = '455'"), "6");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PSF_HISTORICO WHERE FAMILIA = '0052'"), "0");
  // The screen keeps what was typed, still editing.
  EXPECT_EQ(c.Text("dbeNUMERO"), "999");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
}

TEST(DomicilioTela, ANewHouseholdIsCheckedInOrderAndGetsItsResponsible) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  int escolhido = 93;
  RegistraTela("frmPesq_Paciente", [&](TPedidoTela& p) {
    p.Resultado.ModalResult = 1;
    p.Devolve("NMATRICULA", Variant(escolhido));
  });
  s.AbreFamilias();
  c.Click("btnIncluir");
  EXPECT_EQ(c.Text("dbeSEGMENTO"), "01");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "A microárea é obrigatória!");
  c.Type("dbeMICROAREA", "3");
  s.Sai("dbeMICROAREA");
  c.Type("dbeFAMILIA", "51");
  s.Sai("dbeFAMILIA");
  EXPECT_EQ(c.Text("dbeFAMILIA"), "0051");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Já existe uma família com o mesmo código!\nVerifique.");
  c.Type("dbeFAMILIA", "0060");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O endereço é obrigatório!");
  // The member's address fills the household's blanks.
  c.Key("dbgMembros", vk::Insert);
  ASSERT_EQ(c.RowCount("dbgMembros"), 1);
  EXPECT_EQ(c.Text("dbeENDERECO"), "TRAVESSA BOA VISTA");
  EXPECT_EQ(c.Text("dbeNUMERO"), "77");
  c.Key("dbgMembros", kF4);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Alterações Salvas com sucesso!");
  EXPECT_EQ(s.Um("SELECT CD_RESPONSAVEL || '/' || QT_HABITANTES FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0060'"),
            "93/1");
  EXPECT_EQ(s.Um("SELECT FAMILIA || ESUS_RESP_FAMILIA FROM CADSOCIAL WHERE NMATRICULA = 93"), "0060S");
  // The member moved from its household: the address history keeps the old key.
  EXPECT_EQ(s.Um("SELECT FAMILIA FROM PSF_HISTORICO WHERE NMATRICULA = 93 AND DATA_ALTERACAO IS NOT NULL "
                 "ORDER BY ID_PSF_HISTORICO DESC"),
            "0053");
  EXPECT_EQ(c.Text("edFamilia"), "0060");
  EXPECT_EQ(c.RowCount("dbgLista"), 1);
  RegistraTelasPacientes();  // the patient search as the program registers it
}

TEST(DomicilioTela, DeletingRewritesTheMembersAddressesWithTheHousehold) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  s.AbreFamilias();
  s.Lista("0053");
  ASSERT_EQ(c.RowCount("dbgMembros"), 3);
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0053'"), "0");
  EXPECT_EQ(s.Um("SELECT ENDERECO || '/' || COALESCE(SEGMENTO, '-') || COALESCE(NUMERO, '-') || COALESCE(CEP, '-') "
                 "FROM CADSOCIAL WHERE NMATRICULA = 91"),
            "[ATUALIZAR] TRAVESSA BOA VISTA 77/---");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
}

TEST(DomicilioTela, TheUpdateButtonCountsTheMembersOnTheSessionsDay) {
  TestClock relogio(EncodeDate(2026, 12, 17) + 0.5);
  SessaoFamilias s;
  TestClient& c = *s.c;
  // Household 0053 gains members aged 180 and 181 days, one who is 70 today and one
  // who will be tomorrow.
  for (auto [n, nasc] : {std::pair{9101, "2026-06-20"}, {9102, "2026-06-19"}, {9103, "1956-12-17"}, {9104, "1956-12-18"}})
    test::Executa(s.m.dbs.main,
                  "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, SEGMENTO, AREA, MICROAREA, FAMILIA, "
                  "ESUS_SITUACAO) VALUES (" +
                      std::to_string(n) + ", 'MEMBRO " + std::to_string(n) + "', '" + nasc +
                      "', '01', '0001', '03', '0053', 'S')");
  s.AbreFamilias();
  s.Lista("0053");
  ASSERT_EQ(c.RowCount("dbgMembros"), 7);
  c.Click("btnAtualizar");
  EXPECT_EQ(c.Text("dbsQT_PAC_MENOR_6MESES"), "1");
  EXPECT_EQ(c.Text("dbsQT_PAC_MAIOR_70"), "1");
  EXPECT_EQ(c.Text("dbsQT_PAC_DEP_QUIMICO"), "1");  // OSVALDO's alcoholism
  EXPECT_EQ(c.Text("dbsQT_PAC_DIABETICO"), "1");
  // 2 + 1 + 1 + 1, poor sanitation 3, seven inhabitants in three rooms 3.
  EXPECT_EQ(c.Text("lblScore"), "11");
  EXPECT_EQ(c.Text("lblRisco"), "R03");
  EXPECT_EQ(c.Text("lblFator"), "Maior que 1");
  // The update saved the household and its members first; the counts go with Salvar.
  EXPECT_EQ(s.Um("SELECT QT_PAC_MENOR_6MESES FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0053'"), "0");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Alterações Salvas com sucesso!");
  EXPECT_EQ(s.Um("SELECT QT_PAC_MENOR_6MESES || QT_PAC_MAIOR_70 || FLG_RISCO || QT_HABITANTES FROM DOMICILIO "
                 "WHERE MICROAREA = '03' AND FAMILIA = '0053'"),
            "11R037");
}

TEST(DomicilioTela, EVFamRecountStopsAtTheFirstUnansweredQuestion) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  test::Executa(
      s.m.dbs.main,
      "UPDATE DOMICILIO SET FLG_PAC_DIF_FINANCEIRA = 'S', FLG_DOM_FALTA_DINHEIRO = 'S', FLG_DOM_DIF_ALIMENTO = 'N', "
      "FLG_PAC_MEDICAMENTO = 'S', FLG_PAC_5_MEDICAMENTO = 'N', FLG_PAC_REQ_CUIDADO = 'S', "
      "FLG_PAC_DIF_ATIVIDADE = 'N', FLG_PAC_REQ_AJUDA = 'N', FLG_VULNERABILIDADE = 'B' "
      "WHERE MICROAREA = '03' AND FAMILIA = '0053'");
  s.AbreFamilias();
  s.Lista("0053");
  c.Click("btnAlterar");
  EXPECT_EQ(s.Msg(), "Faltou responder à pergunta 9!");
  EXPECT_EQ(c.Text("lblScoreEVFAM"), "4");
  EXPECT_EQ(c.Text("lblRiscoEVFam"), "Baixa");
  c.Choose("dbrFLG_PAC_MAE_AUSENTE", "Sim");
  EXPECT_EQ(c.Text("lblScoreEVFAM"), "5");
  EXPECT_EQ(c.Text("lblRiscoEVFam"), "Moderada");
  c.Choose("dbrFLG_PAC_MAE_AUSENTE", "Não");
  EXPECT_EQ(c.Text("lblScoreEVFAM"), "4");
  c.Choose("dbrFLG_PAC_MAE_AUSENTE", "Sim");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Alterações Salvas com sucesso!");
  EXPECT_EQ(
      s.Um("SELECT FLG_PAC_MAE_AUSENTE || FLG_VULNERABILIDADE FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0053'"),
      "SM");
}

TEST(DomicilioTela, TheHouseholdSheetTakesTheFirstMembersAddressWithoutAHouseholdRow) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  test::Executa(
      s.m.dbs.main,
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA, ESUS_SITUACAO, ENDERECO, NUMERO) "
      "VALUES (9201, 'BENEDITA SEM DOMICILIO', '01', '0001', '03', '0070', 'S', 'RUA DAS ACÁCIAS', '15')");
  c.Run([] {
    AbreTela(TPedidoTela{"", "frmRel_Ficha_Familiar", 0}
                 .Com("edPaciente_De", Variant(9201))
                 .Com("edNomePaciente_De", Variant("BENEDITA SEM DOMICILIO"))
                 .Com("edSegmento", Variant("01"))
                 .Com("edArea", Variant("0001"))
                 .Com("edMicroArea", Variant("03"))
                 .Com("edFamilia", Variant("0070"))
                 .Com("GruposPacienteDesabilitados", Variant(true)));
  });
  ASSERT_EQ(c.TopForm(), "frmRel_Ficha_Familiar");
  EXPECT_FALSE(c.Enabled("gbPacienteDe"));
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o código final!");
  c.Run([] { frmRel_Ficha_Familiar().edPaciente_Ate.SetText("9201"); });
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao") << testing::PrintToString(c.Messages());
  std::string pdf;
  c.Run([&] {
    for (auto& e : std::filesystem::directory_iterator(Session::Current().CacheFolder()))
      if (e.path().extension() == ".pdf") pdf = e.path().string();
  });
  const std::string texto = TextoPdf(pdf);
  EXPECT_NE(texto.find("PRONTUÁRIO DA FAMÍLIA"), std::string::npos) << texto;
  EXPECT_NE(texto.find("RUA DAS ACÁCIAS"), std::string::npos) << texto;
  EXPECT_NE(texto.find("BENEDITA SEM DOMICILIO"), std::string::npos) << texto;
  c.Click("btnSair");
  // Nothing was saved.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM DOMICILIO WHERE FAMILIA = '0070'"), "0");
}

TEST(DomicilioTela, AMoveIsRefusedToItsOwnOrAnExistingKeyAndCarriesTheMembers) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  s.AbreFamilias();
  s.Lista("0053");
  // The address history of the listed household.
  c.Click("btnHistorico");
  ASSERT_EQ(c.TopForm(), "frmPaciente_Historico_Endereco");
  EXPECT_EQ(c.Text("frmPaciente_Historico_Endereco"), " .: Histórico de Endereços da Família");
  c.Click("btnOK");
  c.Click("btnRemanejar");
  EXPECT_EQ(c.Text("edFamiliaNovo"), "0053");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(),
            "Os campos Segmento, Area, Microarea e Família de destino não podem ser iguais aos de origem!\nVerifique.");
  c.Type("edFamiliaNovo", "51");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Já existe uma família com o mesmo código!\nVerifique.");
  c.Type("edFamiliaNovo", "0077");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Alterações Salvas com sucesso!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0053'"), "0");
  EXPECT_EQ(s.Um("SELECT CD_RESPONSAVEL FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0077'"), "91");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE MICROAREA = '03' AND FAMILIA = '0077'"), "3");
  EXPECT_EQ(c.Text("edFamilia"), "0077");
  EXPECT_EQ(c.RowCount("dbgLista"), 1);
}

TEST(DomicilioTela, AMoveIsComparedWithTheKeyItStartedFromAfterAFailedSave) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  // The members cannot be written while TESTE_FALHA has a row.
  test::Executa(s.m.dbs.main, "CREATE TABLE TESTE_FALHA (ID INTEGER)");
  s.RecusaPaciente("EXISTS (SELECT 1 FROM TESTE_FALHA)");
  s.AbreFamilias();
  s.Lista("0053");
  c.Click("btnRemanejar");
  const char* const kIguais =
      "Os campos Segmento, Area, Microarea e Família de destino não podem ser iguais aos de origem!\nVerifique.";
  const char* const kSalvas = "Alterações Salvas com sucesso!";
  struct {
    const char* familia;
    bool falha;
    const char* mensagem;  // nullptr: the database's refusal
    const char* origem;    // households left at 0053 and at 0077
    const char* destino;
  } casos[] = {
      {"0053", false, kIguais, "1", "0"},
      {"0051", false, "Já existe uma família com o mesmo código!\nVerifique.", "1", "0"},
      {"0077", true, nullptr, "1", "0"},
      // After the failed save the record holds 0077: the origin is still 0053.
      {"0053", false, kIguais, "1", "0"},
      {"0077", false, kSalvas, "0", "1"},
  };
  for (auto& k : casos) {
    test::Executa(s.m.dbs.main, k.falha ? "INSERT INTO TESTE_FALHA VALUES (1)" : "DELETE FROM TESTE_FALHA");
    c.Type("edFamiliaNovo", k.familia);
    c.Click("btnSalvar");
    const std::string m = s.Msg();
    if (k.mensagem) {
      EXPECT_EQ(m, k.mensagem) << k.familia;
    } else {
      EXPECT_NE(m, kSalvas) << k.familia;
    }
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0053'"), k.origem) << k.familia;
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0077'"), k.destino) << k.familia;
  }
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE MICROAREA = '03' AND FAMILIA = '0077'"), "3");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE MICROAREA = '03' AND FAMILIA = '0053'"), "0");
}

TEST(DomicilioTela, TheStreetSearchChecksTheCodeWhateverItReturned) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  int buscas = 0;
  Variant escolhido;
  RegistraTela("frmPesq_Logradouro", [&](TPedidoTela& p) {
    ++buscas;
    p.Resultado.ModalResult = escolhido.IsNull() ? 2 : 1;
    if (!escolhido.IsNull()) p.Devolve("CD_LOGRADOURO", escolhido);
  });
  s.AbreFamilias();
  s.Lista("0053");
  c.Click("btnAlterar");
  // An unknown code opens the search once; given up, the code is told again, no second search.
  const size_t antes = c.Messages().size();
  c.Type("dbeCD_LOGRADOURO", "99999");
  s.Sai("dbeCD_LOGRADOURO");
  EXPECT_EQ(buscas, 1);
  EXPECT_EQ(c.Messages().size() - antes, 2u);
  EXPECT_EQ(s.Msg(), "Código de logradouro inválido");
  // A known code typed, the search given up: the street still fills the address.
  const std::string rua = s.Um("SELECT FIRST 1 CD_LOGRADOURO FROM RUAS WHERE NOME IS NOT NULL ORDER BY CD_LOGRADOURO");
  const std::string nome = s.Um("SELECT NOME FROM RUAS WHERE CD_LOGRADOURO = " + rua);
  c.Type("dbeCD_LOGRADOURO", rua);
  c.Type("dbeENDERECO", "OUTRA");
  c.Click("btnBusca_Logradouro");
  EXPECT_EQ(buscas, 2);
  EXPECT_EQ(c.Text("dbeENDERECO"), nome);
  // A street chosen there fills it too.
  c.Type("dbeENDERECO", "OUTRA");
  escolhido = Variant(std::stoi(rua));
  c.Click("btnBusca_Logradouro");
  EXPECT_EQ(buscas, 3);
  EXPECT_EQ(c.Text("dbeENDERECO"), nome);
  c.Click("btnCancelar");
}
