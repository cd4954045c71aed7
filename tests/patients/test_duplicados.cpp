// The checks for patients already registered while a patient is typed on the
// registry screen: which edit asks in which state, the list of the found
// patients, the cancel-and-jump of the CPF and the card, and the floating
// patient whose data is imported instead.
#include <gtest/gtest.h>

#include "data/u_fonetica.h"
#include "patients/sessao_pacientes.h"
#include "platform/core/clock.h"
#include "platform/text/format.h"

using namespace vel;
using test::Um;

namespace {

// A floating patient with a CPF and a card no one else has.
std::vector<std::string> FixtureDuplicados() {
  return {
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, CPF, NCARTAO, MAE, FONE, ENDERECO, FLG_FLUTUANTE, "
      "ATIVO, DATAMATRICULA, NMATRICULA_ANT) VALUES (1000901, 'ROSALVO VIAJANTE', '" +
      GeraFonetica("ROSALVO VIAJANTE") +
      "', '390.533.447-05', '898000000000901', 'ANA VIAJANTE', '(31)3333-2222', 'RUA DO PORTO', 'T', 'T', "
      "'2020-01-01', 77)"};
}

struct SessaoDuplicados : test::SessaoPacientes {
  SessaoDuplicados() : SessaoPacientes(FixtureDuplicados()) { AbreTela(); }
  void Sai(const char* edit, const std::string& texto) {
    c->Type(edit, texto);
    c->Post(edit, "exit", Json::object());
  }
  void Inclui() { c->Click("btnIncluir"); }
  // Opens the first patient of the name for editing.
  void Altera(const std::string& nome) {
    Procura(nome);
    c->Click("btnAlterar");
    while (c->HasMessage()) c->Answer(mrYes);
  }
};

}  // namespace

TEST(Duplicados, EachEditAsksInItsStateAndShowsTheFoundPatients) {
  SessaoDuplicados s;
  TestClient& c = *s.c;
  TestClock relogio(EncodeDate(2026, 1, 10));
  const std::string daniel = "DANIEL GABRIEL MENDES FREITAS";  // 101 of the demo, born 27/01/1996
  struct Caso {
    const char* nome;
    bool inclusao;
    const char* edit;
    std::string texto;
    const char* pergunta;  // nullptr: none
    const char* titulo = nullptr;
  } casos[] = {
      {"nome parecido", true, "dbeNOME", "DANYEL GABRIEL MENDES FREITAS",
       "Já existe(m) paciente(s) cadastrada(s) com o mesmo nome ou muito parecido, deseja visualizar?",
       "Paciente(s) encontrado(s) com o mesmo nome ou muito parecido"},
      {"nome, ao alterar", false, "dbeNOME", daniel, nullptr},
      {"CPF da documentação só informa", true, "dbeCPF_", "532.998.875-64",
       "Já existe(m) paciente(s) cadastrada(s) com o mesmo CPF, deseja visualizar?",
       "Paciente(s) encontrado(s) com o mesmo CPF"},
      {"CPF inválido", true, "dbeCPF", "532.998.875-65", nullptr},
      {"CPF vazio", true, "dbeCPF", "", nullptr},
  };
  for (const Caso& k : casos) {
    if (k.inclusao) s.Inclui();
    else s.Altera("DANIEL GABRIEL");
    const size_t vistas = c.Messages().size();
    s.Sai(k.edit, k.texto);
    if (!k.pergunta) {
      const bool invalido = std::string(k.nome) == "CPF inválido";
      ASSERT_EQ(c.Messages().size(), vistas + (invalido ? 1 : 0)) << k.nome;
      if (invalido) {
        EXPECT_EQ(s.Msg(), "CPF inválido! Verifique.");
      }
    } else {
      ASSERT_TRUE(c.HasMessage()) << k.nome;
      EXPECT_EQ(c.Messages().back(), k.pergunta) << k.nome;
      c.Answer(mrYes);
      ASSERT_EQ(c.TopForm(), "frmMostra_Pacientes_Encontrados") << k.nome;
      EXPECT_EQ(c.Text("frmMostra_Pacientes_Encontrados"), k.titulo) << k.nome;
      EXPECT_EQ(c.Text("dbeNOME"), daniel) << k.nome;
      EXPECT_EQ(c.Text("lblRegistro"), "1/1") << k.nome;
      EXPECT_FALSE(c.Visible("btnImportar")) << k.nome;  // not a floating patient
      c.Click("btnCancelar");
      ASSERT_EQ(c.TopForm(), "frmPaciente") << k.nome;
    }
    // These checks never end the include or edit.
    EXPECT_FALSE(c.Enabled("btnIncluir")) << k.nome;
    c.Click("btnCancelar");
  }

  // A birth date a hundred and one years back: the age message and no search.
  s.Inclui();
  s.Sai("dbeNOME", "JOAQUIM CENTENARIO");
  s.Msg();
  s.Sai("dbdDATANASCIMENTO", "09/01/1925");
  EXPECT_EQ(s.Msg(), "Verifique a data de nascimento do paciente! Idade: 101 anos");
  // The name's first word and the birth date, then with the mother's.
  s.Sai("dbeNOME", "DANIEL SOUSA");
  s.Msg();
  s.Sai("dbdDATANASCIMENTO", "27/01/1996");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.Messages().back(),
            "Já existe(m) paciente(s) cadastrada(s) com nome parecido e o mesmo nascimento, deseja visualizar?");
  c.Answer(mrNo);
  s.Sai("dbeMAE", "LETÍCIA");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.Messages().back(),
            "Já existe(m) paciente(s) cadastrada(s) com características muito parecidas, deseja visualizar?");
  c.Answer(mrNo);
  c.Click("btnCancelar");
}

TEST(Duplicados, ARegisteredCpfOrCardEndsTheIncludeOrEditAndShowsThatPatient) {
  SessaoDuplicados s;
  TestClient& c = *s.c;
  // Include: the CPF of patient 101, answered No; the include ends all the same.
  s.Inclui();
  s.Sai("dbeNOME", "FULANO DE TAL");
  s.Msg();
  s.Sai("dbeCPF", "532.998.875-64");
  ASSERT_TRUE(c.HasMessage());
  c.Answer(mrNo);
  EXPECT_TRUE(c.Enabled("btnIncluir"));
  EXPECT_EQ(c.Text("edPaciente"), "101");
  EXPECT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(s.Conta(s.m.dbs.main, "SELECT COUNT(*) FROM CADSOCIAL WHERE NOME = 'FULANO DE TAL'"), 0);
  // Edit: another patient's card; the patient's own card asks nothing.
  std::string cartao = Um(s.m.dbs.main, "SELECT NCARTAO FROM CADSOCIAL WHERE NMATRICULA = 101");
  c.Type("edPaciente", "");
  s.Altera("DANIEL GABRIEL");
  s.Sai("dbeNCARTAO", cartao);
  EXPECT_FALSE(c.HasMessage());
  c.Click("btnCancelar");
  std::string outro = Um(s.m.dbs.main,
                         "SELECT FIRST 1 NMATRICULA FROM CADSOCIAL WHERE NMATRICULA <> 101 AND NOME "
                         "STARTING WITH 'MARIA' AND COALESCE(FLG_FLUTUANTE, 'F') = 'F' ORDER BY NOME");
  const std::string antes = Um(s.m.dbs.main, "SELECT COALESCE(NCARTAO, '-') FROM CADSOCIAL WHERE NMATRICULA = " + outro);
  c.Type("edPaciente", outro);
  c.Post("edPaciente", "exit", Json::object());
  c.Click("btnAlterar");
  while (c.HasMessage()) c.Answer(mrYes);
  s.Sai("dbeNCARTAO", cartao);
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.Messages().back(), "Já existe(m) paciente(s) cadastrada(s) com o mesmo cartão SUS, deseja visualizar?");
  c.Answer(mrNo);
  EXPECT_EQ(c.Text("edPaciente"), "101");
  EXPECT_TRUE(c.Enabled("btnAlterar"));
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT COALESCE(NCARTAO, '-') FROM CADSOCIAL WHERE NMATRICULA = " + outro), antes);
}

TEST(Duplicados, ACpfOfAFloatingPatientKeepsTheIncludeAndImportsItsData) {
  SessaoDuplicados s;
  TestClient& c = *s.c;
  s.Inclui();
  s.Sai("dbeNOME", "ROSALVO");
  s.Msg();
  s.Sai("dbeCPF", "390.533.447-05");
  ASSERT_TRUE(c.HasMessage());
  c.Answer(mrYes);
  ASSERT_EQ(c.TopForm(), "frmMostra_Pacientes_Encontrados");
  ASSERT_TRUE(c.Visible("btnImportar"));
  c.Click("btnImportar");
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  // Still including, with the floating patient's identity, documents and address.
  EXPECT_FALSE(c.Enabled("btnIncluir"));
  EXPECT_EQ(c.Text("dbeNOME"), "ROSALVO VIAJANTE");
  EXPECT_EQ(c.Text("dbeMAE"), "ANA VIAJANTE");
  EXPECT_EQ(c.Text("dbeENDERECO"), "RUA DO PORTO");
  EXPECT_EQ(c.Text("dbeNCARTAO"), "898000000000901");
  s.Sai("dbdDATANASCIMENTO", "01/01/1980");
  while (c.HasMessage()) c.Answer(mrNo);
  c.Click("btnSalvar");
  while (c.HasMessage() && c.Messages().back() != "Registro salvo com sucesso!") c.Answer(mrYes);
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // A new regular patient, with its own number and stamps; the floating one untouched.
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT COALESCE(FLG_FLUTUANTE, 'F') || '|' || COALESCE(NMATRICULA_ANT, 0) || '|' || "
               "IIF(NMATRICULA < 1000000, 'S', 'N') FROM CADSOCIAL WHERE NOME = 'ROSALVO VIAJANTE' AND NMATRICULA <> "
               "1000901"),
            "F|0|S");
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT FLG_FLUTUANTE || NMATRICULA_ANT FROM CADSOCIAL WHERE NMATRICULA = 1000901"), "T77");
}
