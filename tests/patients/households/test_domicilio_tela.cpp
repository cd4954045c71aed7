// The family maintenance screen through the test client on the demo households:
// the search held to the unit's segment and area, member marks and the save of
// household and members in one transaction (a fault at the third member leaves
// everything as it was), a new household with its checks, and the delete.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/u_registro_telas.h"
#include "patients/households/f_domicilio.h"
#include "patients/sessao_pacientes.h"
#include "platform/ui/actions.h"

using namespace vel;

namespace {

constexpr int kF4 = 115;

struct SessaoFamilias : test::SessaoPacientes {
  void AbreFamilias() {
    c->Run([] { vel::AbreTela(TPedidoTela{"Cad_Pacientes_Familia", "frmDomicilio", 0}); });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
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
  EXPECT_EQ(s.Um("SELECT COALESCE(SEGMENTO, '-') || '/' || SEGMENTO_EXC || FAMILIA_EXC || ESUS_SITUACAO || ATIVO || ENDERECO "
                 "FROM CADSOCIAL WHERE NMATRICULA = 89"),
            "-/010052MTAVENIDA DAS PALMEIRAS");
  EXPECT_NE(s.Um("SELECT DTMUDANCA FROM CADSOCIAL WHERE NMATRICULA = 89"), "");
  EXPECT_EQ(s.Um("SELECT ESUS_RESP_FAMILIA FROM CADSOCIAL WHERE NMATRICULA = 90"), "S");
  EXPECT_EQ(s.Um("SELECT ESUS_RESP_FAMILIA FROM CADSOCIAL WHERE NMATRICULA = 85"), "N");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE FAMILIA = '0052' AND FONE = '(38)99999-0000'"), "5");
  EXPECT_EQ(s.Um("SELECT CD_RESPONSAVEL FROM DOMICILIO WHERE MICROAREA = '03' AND FAMILIA = '0052'"), "90");
  EXPECT_EQ(c.RowCount("dbgMembros"), 5);
}

TEST(DomicilioTela, AFaultAtTheThirdMemberLeavesHouseholdAndMembersAsTheyWere) {
  SessaoFamilias s;
  TestClient& c = *s.c;
  // The third member by name (JOSÉ HENRIQUE, 88) cannot be written.
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE_MEMBRO 'membro recusado'");
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER T_TESTE_MEMBRO FOR CADSOCIAL BEFORE UPDATE AS BEGIN "
                "IF (NEW.NMATRICULA = 88) THEN EXCEPTION E_TESTE_MEMBRO; END");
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
  RegistraTela("frmPesq_Paciente", {});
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
