// The floating-population register: its search, the save checks in
// their order and the numbers above 1,000,000, F3 drawing a number no later
// patient gets, the street code taken as a postal code, the move into the full
// register and the entries that need a current patient.
#include <gtest/gtest.h>

#include "frame/u_registro_telas.h"
#include "patients/sessao_pacientes.h"

using namespace vel;
using test::Um;

namespace {

struct SessaoPacienteFlutuante : test::SessaoPacientes {
  SessaoPacienteFlutuante()
      : SessaoPacientes({"INSERT INTO CADSOCIAL_OBRIGATORIOS (CAMPO, DESCRICAO, FLG_PACIENTE, FLG_ESUS, FLG_FLUTUANTE) "
                         "VALUES ('CD_MUNICIPIO', 'Município', 'N', 'N', 'S')",
                         "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADSOCIAL2', 40) MATCHING (TABELA)",
                         "INSERT INTO RUAS (CD_LOGRADOURO, NOME, CD_TIPOLOGR, CD_MUNICIPIO, CEP, NR_INI, NR_FIM) "
                         "VALUES (39990150, 'RUA DO CEP', 81, '3199999', NULL, 10, 200)"}) {}
  void Abre() {
    c->Run([] { vel::AbreTela({"", "frmPaciente_Flutuante", 0}); });
  }
  void Sai(const char* edit, const std::string& texto) {
    c->Type(edit, texto);
    c->Post(edit, "exit", Json::object());
  }
};

}  // namespace

TEST(PacienteFlutuante, MenuSearchAndTheSaveChecksInOrder) {
  SessaoPacienteFlutuante s;
  TestClient& c = *s.c;
  s.Abre();
  ASSERT_EQ(c.TopForm(), "frmPaciente_Flutuante");
  EXPECT_EQ(c.Text("frmPaciente_Flutuante"), ".: Cadastro de População Flutuante");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Preencha pelo menos um parâmetro para a pesquisa!");
  c.Click("btnAnexos");
  EXPECT_EQ(s.Msg(), "Primeiro selecione um paciente!");
  c.Click("btnIncluir");
  struct {
    const char *edit, *texto, *mensagem;
  } passos[] = {
      {nullptr, nullptr, "O nome do paciente é obrigatório!"},
      {"dbeNOME", "  VALDECI ANDARILHO  ", "O sexo do paciente é obrigatório!"},
      {"dbcSEXO", "Masculino", "A data de nascimento do paciente é obrigatória!"},
      {"dbdDATANASCIMENTO", "05/06/1977", "O Campo Município é obrigatório!"},
  };
  for (auto& p : passos) {
    if (p.edit && std::string(p.edit) == "dbcSEXO") c.Choose(p.edit, p.texto);
    else if (p.edit) s.Sai(p.edit, p.texto);
    while (c.HasMessage()) c.Answer(mrNo);
    c.Click("btnSalvar");
    EXPECT_EQ(s.Msg(), p.mensagem);
  }
  EXPECT_EQ(c.Text("dbeNOME"), "VALDECI ANDARILHO");
  // A street code of eight characters is a postal code; the street's range is checked.
  s.Sai("dbeCD_LOGRADOURO", "39990150");
  EXPECT_EQ(c.Text("dbeENDERECO"), "RUA DO CEP");
  EXPECT_EQ(c.Text("dbeCEP"), "39990-150");
  s.Sai("dbeNUMERO", "5");
  EXPECT_EQ(s.Msg(), "Número está fora da faixa permitida para esse logradouro!\n\nFaixa: 10 à 200");
  s.Sai("dbeNUMERO", "50");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // Numbered from its own counter above 1,000,000, floating, from the working unit.
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT NMATRICULA || '|' || FLG_FLUTUANTE || '|' || CD_UNIDADE_ORIGEM FROM CADSOCIAL "
               "WHERE NOME = 'VALDECI ANDARILHO'"),
            "1000041|T|2");
  EXPECT_EQ(c.Cell("dbgLista", 0, "NOME"), "VALDECI ANDARILHO");

  // F3 draws the next number from the counter: the next new patient gets another one.
  c.Click("btnAlterar");
  c.Key("dbeNMATRICULA", vk::F1 + 2);
  EXPECT_EQ(c.Messages().back(), "Deseja atualizar número do prontuário do paciente?");
  c.Answer(mrYes);
  EXPECT_EQ(c.Text("dbeNMATRICULA"), "1000042");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  c.Click("btnIncluir");
  s.Sai("dbeNOME", "ZULEIDE DE PASSAGEM");
  while (c.HasMessage()) c.Answer(mrNo);
  c.Choose("dbcSEXO", "Feminino");
  s.Sai("dbdDATANASCIMENTO", "01/01/1990");
  while (c.HasMessage()) c.Answer(mrNo);
  s.Sai("dbeCD_MUNICIPIO", "3199999");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(test::Coluna(s.m.dbs.main,
                         "SELECT NMATRICULA FROM CADSOCIAL WHERE NOME IN ('VALDECI ANDARILHO', "
                         "'ZULEIDE DE PASSAGEM') ORDER BY NMATRICULA"),
            (std::vector<std::string>{"1000042", "1000043"}));
  c.Click("btnSair");
}

TEST(PacienteFlutuante, ATag3RecordOfTheFullRegisterIsSavedFloatingAndCloses) {
  SessaoPacienteFlutuante s;
  TestClient& c = *s.c;
  // A patient of the full register, shown in mode 3.
  int resultado = -1;
  c.Run([&resultado] {
    TPedidoTela p{"", "frmPaciente_Flutuante", 3};
    p.Com("NMATRICULA", Variant(101));
    resultado = AbreTela(std::move(p)).ModalResult;
  });
  ASSERT_EQ(c.TopForm(), "frmPaciente_Flutuante");
  EXPECT_EQ(c.Text("dbeNOME"), "DANIEL GABRIEL MENDES FREITAS");
  EXPECT_FALSE(c.Enabled("btnIncluir"));  // straight into the edit
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(resultado, mrOk);
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT FLG_FLUTUANTE FROM CADSOCIAL WHERE NMATRICULA = 101"), "T");
}
