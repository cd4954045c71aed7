// The validation services of the session data module that screens and field
// rules call before an operation goes on.
#include <gtest/gtest.h>

#include "data/u_mensagens.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/db/clientdataset.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

using test::Mensagens;

// Each row calls the same check in one session and expects either acceptance with no message or
// refusal with exactly one, so the first rule that fails must end the check. The order of the
// rules shows in which message comes out.
TEST(Validacoes, ProcedureRulesInTheirOrder) {
  test::Modulo m;
  // These updates come before the session opens and give three procedures one restriction each, so
  // the rows below can reach the inactive, sex and age rules separately.
  test::Executa(m.dbs.main, "UPDATE CADPROCED SET ATIVO = 'N' WHERE CD_PROCED = '0204030153'");
  test::Executa(m.dbs.main, "UPDATE CADPROCED SET SEXO = 'F' WHERE CD_PROCED = '0202020380'");
  test::Executa(m.dbs.main, "UPDATE CADPROCED SET VALIDA_IDADE = 'S', IDADE_MIN = 18 WHERE CD_PROCED = '0214010015'");
  auto c = m.Abre(2);
  c->Click("btnok");  // at UBS CENTRO, a unit of provider type 1
  struct Caso {
    const char* proced;
    const char* cbo;
    const char* idade;
    const char* sexo;
    const char* cns;
    const char* cid;
    const char* matricula;
    const char* mensagem;  // empty: accepted
  };
  // The first row is accepted, and the next five change one value of it each: the CBO, an empty
  // CNS, an empty matricula, an empty CID, then a CID that does not match. 0202020380 is refused
  // for M and accepted for F with all else equal. An empty age does not skip the minimum of 18 but
  // is refused.
  const Caso casos[] = {
      {"0301010064", "225125", "40", "M", "700000000000001", "I10", "1", ""},
      {"0301010064", "223505", "40", "M", "700000000000001", "I10", "1",
       "Procedimento não é compatível com o CBO da Especialidade do Lançamento!"},
      {"0301010064", "225125", "40", "M", "", "I10", "1", "CNS do profissional é obrigatório para este procedimento"},
      {"0301010064", "225125", "40", "M", "700000000000001", "I10", "",
       "Informar o paciente é obrigatório para este procedimento"},
      {"0301010064", "225125", "40", "M", "700000000000001", "", "1", "O CID é obrigatório para este procedimento"},
      {"0301010064", "225125", "40", "M", "700000000000001", "J00", "1",
       "Procedimento não é compatível com o CID informado!"},
      {"0204030153", "225125", "40", "M", "", "", "", "Este procedimento está inativo!"},
      {"0202020380", "225125", "40", "M", "", "", "", "Procedimento não é compatível com o sexo do paciente!"},
      {"0202020380", "225125", "40", "F", "", "", "", ""},
      {"0214010015", "223505", "", "F", "", "", "", "Procedimento não é compatível com a idade do paciente!"},
      {"9999999999", "225125", "40", "M", "", "", "", "Procedimento não é compatível com a modalidade do lançamento!"},
  };
  Mensagens msgs;
  c->Run([&] {
    for (const Caso& k : casos) {
      // The call takes the CBO before the procedure, the reverse of the order in Caso; both are
      // strings, so a swap would still compile.
      bool ok = dm().Validar_Procedimento(k.cbo, k.proced, k.idade, k.sexo, k.cns, k.cid, "01", k.matricula);
      // Taking the messages also empties the collector, so each row is compared with its own
      // messages alone.
      auto vistas = msgs.Tira();
      EXPECT_EQ(ok, !*k.mensagem) << k.proced << " " << k.mensagem;
      EXPECT_EQ(vistas, *k.mensagem ? std::vector<std::string>{k.mensagem} : std::vector<std::string>{}) << k.proced;
    }
  });
}

TEST(Validacoes, PatientPostingBillingPeriodRequiredFieldsPostalCodesAndLogins) {
  test::Modulo m;
  // Patient 1 becomes both inactive and deceased, March 2024 is billed for unit 1 alone, TRIAGEM
  // requires two fields, and one postal code belongs to municipality 319999.
  for (const char* sql :
       {"UPDATE CADSOCIAL SET ATIVO = 'F', OBITO = 'T' WHERE NMATRICULA = 1",
        "INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2024, 3, '2024-03-01', '2024-03-31')",
        "INSERT INTO FATURA_BPA_TU (ANO, MES, CD_UNIDADE) VALUES (2024, 3, 1)",
        "INSERT INTO CAMPOS_OBRIGATORIOS (TABELA, CAMPO, DESCRICAO) VALUES ('TRIAGEM', 'PESO', 'Peso do paciente')",
        "INSERT INTO CAMPOS_OBRIGATORIOS (TABELA, CAMPO, DESCRICAO) VALUES ('TRIAGEM', 'OUTRO', 'Campo de outra tela')",
        "INSERT INTO CEP (CD_CEP, CD_MUNICIPIO) VALUES ('39990000', '319999')"})
    test::Executa(m.dbs.main, sql);
  auto c = m.Abre(2);
  Mensagens msgs;
  c->Run([&] {
    Tdm& d = dm();
    // Both reasons are reported in one call: unlike the procedure rules, the first refusal does
    // not stop the second.
    EXPECT_FALSE(d.Validar_Paciente_Ativo("1"));
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"Paciente INATIVO! A operação será cancelada!",
                                                     "Paciente FALECIDO! A operação será cancelada!"}));
    // Blank, non-numeric and unknown numbers pass, so only a patient who is found can be refused.
    for (const char* ok : {"2", "", "  ", "abc", "999"}) EXPECT_TRUE(d.Validar_Paciente_Ativo(ok)) << ok;

    EXPECT_TRUE(d.Validar_Lotacao("1", "0000001", "001"));
    // A blank second argument passes even with 999 as the third.
    EXPECT_TRUE(d.Validar_Lotacao("2", " ", "999"));
    // This also covers the patient numbers accepted above, as nothing has emptied the collector
    // since.
    EXPECT_TRUE(msgs.Tira().empty());
    EXPECT_FALSE(d.Validar_Lotacao("2", "0000001", "002"));
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{
                               "Profissional não está habilitado para esta ESPECIALIDADE! \r\rA operação será cancelada!"}));

    // True needs both the unit and a date within the period: unit 2 in March and unit 1 in April
    // give false, and so does text that is no date.
    EXPECT_TRUE(d.Verifica_Competencia_Fechada("1", "15/03/2024"));
    EXPECT_FALSE(d.Verifica_Competencia_Fechada("2", "15/03/2024"));
    EXPECT_FALSE(d.Verifica_Competencia_Fechada("1", "15/04/2024"));
    EXPECT_FALSE(d.Verifica_Competencia_Fechada("1", "amanhã"));

    // The field definitions must be set before CreateDataSet, which builds the columns from them;
    // Append then leaves a new row with PESO still empty.
    TClientDataSet triagem;
    TFieldDef f;
    f.Name = "PESO";
    f.DataType = ftString;
    f.Size = 10;
    triagem.FieldDefs = {f};
    triagem.CreateDataSet();
    triagem.Append();
    EXPECT_FALSE(d.CamposObrigatorios("TRIAGEM", triagem));
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"O Campo [ Peso do paciente ] é obrigatório!"}));
    triagem.FieldByName("PESO").SetAsString("70");
    EXPECT_TRUE(d.CamposObrigatorios("TRIAGEM", triagem));  // a field the screen lacks is not asked for
    // A table with no rows in CAMPOS_OBRIGATORIOS requires nothing.
    EXPECT_TRUE(d.CamposObrigatorios("OUTRA", triagem));

    d.ImportouCEP = false;  // postal codes never imported: every code passes
    EXPECT_TRUE(d.Validar_CEP("11111-111"));
    d.ImportouCEP = true;
    // The code is stored as 39990000, so the hyphen must not count in the lookup. Text without
    // digits passes below, while a well-formed code that is not stored is refused.
    EXPECT_TRUE(d.Validar_CEP("39990-000"));
    EXPECT_FALSE(d.Validar_CEP("11111-111"));
    EXPECT_TRUE(d.Validar_CEP("sem número"));
    // The leading space is dropped and 3199999 is cut to 319999, the stored value; 3100000 gives
    // 310000 and is refused. An empty municipality is not compared.
    EXPECT_TRUE(d.Validar_CEP_Municipio("39990-000", " 3199999"));  // six characters compared
    EXPECT_FALSE(d.Validar_CEP_Municipio("39990-000", "3100000"));
    EXPECT_TRUE(d.Validar_CEP_Municipio("39990-000", ""));

    // The same login is refused for user 2 and accepted for user 1, so keeping one's own login is
    // no conflict. The apostrophe in the third name must not break the query.
    EXPECT_FALSE(d.LoginDisponivel("admin", "2"));
    EXPECT_TRUE(d.LoginDisponivel("admin", "1"));
    EXPECT_TRUE(d.LoginDisponivel("o'brien", "0"));
    // Nothing was raised since the required-field message was taken: the postal code and login
    // checks refuse by their result alone, and telling the user is left to the caller.
    EXPECT_TRUE(msgs.Tira().empty());
  });
}
