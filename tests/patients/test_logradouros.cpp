// The street register: its list query, the postal-code lookup against the local
// HTTPS peer (a street, an avenue, a whole municipality, an unknown code, a
// time-out, a refused connection), the protections of streets filled from the
// service, the code change and the merge, each all or nothing.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "patients/address/f_logradouros.h"
#include "patients/address/u_busca_cep.h"
#include "platform/core/settings.h"
#include "platform/ui/session.h"
#include "support/https_local.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// The answer is a run of label:value items, each closed by a bar, and an item may be empty, as
// COMPLEMENTO is here. The tests below expect the values in capitals and without accents: "Rua das
// Hortênsias" comes out as "RUA DAS HORTENSIAS".
const char* const kRua =
    "CEP:39990-700|LOGRADOURO:Rua das Hortênsias|COMPLEMENTO:|BAIRRO:Jardim Primavera|"
    "LOCALIDADE:Serra do Vale|UF:MG|IBGE:3199999|";
const char* const kAvenida = "CEP:39990-710|LOGRADOURO:Avenida Brasil|BAIRRO:Centro|IBGE:3199999|";
// The empty LOGRADOURO and BAIRRO are what set this answer apart: the municipality is known, but
// the street and district have to come from the user.
const char* const kMunicipio = "CEP:39990-000|LOGRADOURO:|BAIRRO:|LOCALIDADE:Serra do Vale|IBGE:3199999|";

// Points the process-wide CEP settings at a local server for as long as the object lives. Tests
// declare it before the session, so it is destroyed after the session and the lookups have a peer
// to the end.
struct Peer {
  test::HttpsLocal https;
  Peer() {
    https.Responde("/ws/39990700/piped/", kRua);
    https.Responde("/ws/39990710/piped/", kAvenida);
    https.Responde("/ws/39990000/piped/", kMunicipio);
    https.Responde("/ws/39990999/piped/", "erro:true");
    // This path accepts the request and stays silent, so the lookup can only end through the
    // TempoTotal limit set below.
    https.Silencia("/ws/39990888/piped/");
    Settings& s = Settings::Process();
    s.Set("CEP", "Endereco", https.Base());
    s.Set("CEP", "ArquivoCA", test::HttpsLocal::CAFile());
    s.Set("CEP", "TempoTotal", "1");
  }
  // The destructor body runs before the https member is destroyed, so the setting stops naming the
  // server before the server goes away.
  ~Peer() { Settings::Process().Set("CEP", "Endereco", ""); }
};

// Opens the form with Tag 10, which leads straight to a new record with the postal code field
// showing; Tag 0, used in the last test, gives the list instead. Run comes back while the form is
// still open, so the caller can go on typing into it.
void AbreInclusao(TestClient& c) {
  c.Run([] {
    frmLogradouros().Tag = 10;
    frmLogradouros().ShowModal();
  });
}

}  // namespace

TEST(Logradouros, ListQueryBindsEveryFilterAndTheCodeStandsAlone) {
  // The code is trimmed (" 12 " binds "12"), and the four other filters, though filled in, add no
  // parameter.
  TComandoCadastro q = TfrmLogradouros::Pesquisa(" 12 ", "81", "flores", "00001", "3199999");
  EXPECT_NE(q.SQL.find("WHERE (R.CD_LOGRADOURO = :CD_LOGRADOURO)"), std::string::npos);
  EXPECT_EQ(q.Params.Count(), 1);
  EXPECT_EQ(q.Params.ParamByName("CD_LOGRADOURO").AsString(), "12");
  // A code that is not a number gives an empty SQL text instead of a query without the filter.
  EXPECT_TRUE(TfrmLogradouros::Pesquisa("12A", "", "", "", "").SQL.empty());
  q = TfrmLogradouros::Pesquisa("", "81", "d'ávila", "00001", "3199999");
  // The match is on the exact text, double spaces included, so it also fixes the order of the
  // conditions.
  EXPECT_NE(
      q.SQL.find(
          " WHERE (R.CD_TIPOLOGR = :CD_TIPOLOGR)  AND (R.NOME LIKE '%' || :NOME || '%')  AND (R.CD_BAIRRO = :CD_BAIRRO)  "
          "AND (R.CD_MUNICIPIO = :CD_MUNICIPIO) "),
      std::string::npos)
      << q.SQL;
  // The name is put in capitals, accent included, and its apostrophe needs no escaping because the
  // value is bound.
  EXPECT_EQ(q.Params.ParamByName("NOME").AsString(), "D'ÁVILA");
  EXPECT_EQ(TfrmLogradouros::Pesquisa("", "", "", "", "").Params.Count(), 0);
}

TEST(Logradouros, AnswerItemsFromThePeer) {
  Peer p;
  struct Caso {
    const char *cep, *rua, *bairro, *ibge, *respostaCep;
  } casos[] = {
      {"39990-700", "RUA DAS HORTENSIAS", "JARDIM PRIMAVERA", "3199999", "39990-700"},
      {"39990000", "", "", "3199999", "39990-000"},
      {"39990-999", "", "", "", ""},
  };
  // The postal code is accepted with or without its hyphen and comes back with it: "39990000"
  // gives "39990-000". The answer "erro:true" leaves every item checked here empty and raises
  // nothing.
  for (const Caso& k : casos) {
    TRespostaCEP r = LeRespostaCEP(ConsultaServicoCEP(k.cep));
    EXPECT_EQ(r.CEP, k.respostaCep) << k.cep;
    EXPECT_EQ(r.NOME, k.rua) << k.cep;
    EXPECT_EQ(r.BAIRRO, k.bairro) << k.cep;
    EXPECT_EQ(r.IBGE, k.ibge) << k.cep;
  }
  // The hyphen is dropped from the request path: 39990-700 is asked for as 39990700.
  EXPECT_EQ(p.https.Pedidos().front(), "/ws/39990700/piped/");
  EXPECT_ANY_THROW(ConsultaServicoCEP("39990-888"));  // time-out
  // From here the address refuses connections. A connection fault must reach the caller as an
  // exception, unlike an unknown code, which is an ordinary empty answer.
  Settings::Process().Set("CEP", "Endereco", test::HttpsLocal::EnderecoRecusado());
  EXPECT_ANY_THROW(ConsultaServicoCEP("39990-700"));
}

TEST(Logradouros, NewStreetsTypedByPostalCode) {
  Peer peer;
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();

  // A street: its key is the postal code, the new district is created, type 81.
  AbreInclusao(*c);
  ASSERT_EQ(c->TopForm(), "frmLogradouros");
  EXPECT_TRUE(c->Visible("dbeSIGEP"));
  EXPECT_EQ(c->Text("lblCodigo"), "CEP");
  c->Type("dbeSIGEP", "39990-700");
  // Typing alone does not start the lookup; leaving the field does, so each case posts the exit
  // event after the text.
  c->Post("dbeSIGEP", "exit", Json::object());
  EXPECT_EQ(c->Text("dbeNOME"), "RUA DAS HORTENSIAS");
  EXPECT_EQ(c->Text("dbeBAIRRO"), "JARDIM PRIMAVERA");
  EXPECT_FALSE(c->Enabled("dbeCD_BAIRRO"));
  EXPECT_FALSE(c->Enabled("dbeCD_MUNICIPIO"));
  // Counted before btnSalvar is clicked: the district is already stored by the lookup, not by the
  // save of the street.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM REGIAO WHERE DESCRICAO = 'JARDIM PRIMAVERA' AND CD_MUNICIPIO = '3199999'"),
            "1");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmLogradouros");
  EXPECT_EQ(
      test::Um(m.dbs, "SELECT FLG_SIGEP || '-' || CD_TIPOLOGR || '-' || NOME FROM RUAS WHERE CD_LOGRADOURO = 39990700"),
      "C-81-RUA DAS HORTENSIAS");

  // An avenue of a known district.
  AbreInclusao(*c);
  c->Type("dbeSIGEP", "39990-710");
  c->Post("dbeSIGEP", "exit", Json::object());
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  // "Centro" is matched to the existing district 00001, and "Avenida" gives type 8 where "Rua"
  // gave 81.
  EXPECT_EQ(
      test::Um(m.dbs, "SELECT FLG_SIGEP || '-' || CD_TIPOLOGR || '-' || CD_BAIRRO FROM RUAS WHERE CD_LOGRADOURO = 39990710"),
      "C-8-00001");

  // A whole municipality: "P", the district left to the user, the key generated.
  AbreInclusao(*c);
  c->Type("dbeSIGEP", "39990000");
  c->Post("dbeSIGEP", "exit", Json::object());
  EXPECT_TRUE(c->Enabled("dbeCD_BAIRRO"));
  EXPECT_EQ(c->Text("dbeMUNICIPIO"), "SERRA DO VALE");
  c->Type("dbeNOME", "PROJETADA 9");
  // The typed "4" finds the district and is stored padded to five digits, 00004, as the saved row
  // shows.
  c->Type("dbeCD_BAIRRO", "4");
  EXPECT_EQ(c->Text("dbeBAIRRO"), "JARDIM AMÉRICA");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT FLG_SIGEP || '-' || CD_BAIRRO FROM RUAS WHERE NOME = 'PROJETADA 9'"), "P-00004");
  // The key cannot be the postal code here, since many streets of the municipality may share it;
  // it is 34 and not 39990000.
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_LOGRADOURO FROM RUAS WHERE NOME = 'PROJETADA 9'"), "34");

  // An unknown code: nothing filled, the postal code typed without a lookup; a
  // blank postal code or name is refused.
  AbreInclusao(*c);
  c->Type("dbeSIGEP", "39990-999");
  c->Post("dbeSIGEP", "exit", Json::object());
  EXPECT_TRUE(c->Visible("dbeCEP_Inclusao"));
  EXPECT_EQ(c->Text("dbeNOME"), "");
  // The checks run in order, postal code before name. Both fields are blank at this point, yet
  // only the first message appears; the second needs the postal code filled in.
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O CEP do logradouro é obrigatório !");
  test::FechaMensagens(*c);
  c->Type("dbeCEP_Inclusao", "39990-999");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O nome do logradouro é obrigatório !");
  test::FechaMensagens(*c);
  // A service that does not answer: no message, the fields open.
  c->Click("btnCancelar");
  AbreInclusao(*c);
  c->Type("dbeSIGEP", "39990-888");
  c->Post("dbeSIGEP", "exit", Json::object());
  EXPECT_FALSE(c->HasMessage());
  EXPECT_TRUE(c->Enabled("dbeCD_MUNICIPIO"));
  EXPECT_TRUE(c->Enabled("dbeCD_BAIRRO"));
  c->Click("btnCancelar");
  EXPECT_NE(c->TopForm(), "frmLogradouros");
}

TEST(Logradouros, ProtectedStreetsCodeChangeAndMerge) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // Two patients are placed on street 3 so that the counts below can follow them from 3 to 900 and
  // then to 4.
  test::Executa(m.dbs.main,
                "UPDATE CADSOCIAL SET CD_LOGRADOURO = 3, ENDERECO = 'TIRADENTES' WHERE NMATRICULA IN "
                "(SELECT FIRST 2 NMATRICULA FROM CADSOCIAL ORDER BY NMATRICULA)");
  c->Run([] {
    frmLogradouros().Tag = 0;
    frmLogradouros().ShowModal();
  });
  // A street filled from the service can be neither altered nor deleted.
  c->Type("edCodigo", "39990500");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnAlterar");
  EXPECT_EQ(c->MessageText(), "Este logradouro foi importado via ws dos correios e não pode ser alterado!");
  test::FechaMensagens(*c);
  c->Click("btnExcluir");
  EXPECT_EQ(c->MessageText(), "Este logradouro foi importado via ws dos correios e não pode ser excluído!");
  test::FechaMensagens(*c);
  // A "P" street: its postal code and municipality stay.
  c->Type("edCodigo", "28");
  c->Click("btnPesquisa");
  c->Click("btnAlterar");
  EXPECT_FALSE(c->Enabled("dbeCEP"));
  EXPECT_FALSE(c->Enabled("dbeCD_MUNICIPIO"));
  EXPECT_TRUE(c->Enabled("dbeNOME"));
  c->Click("btnCancelar");

  // Trocar Código: an existing code or no number changes nothing; a fault
  // between the statements undoes all.
  c->Type("edCodigo", "3");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  ASSERT_EQ(c->Cell("dbgLista", 0, "NOME"), "TIRADENTES");
  // Acts on the list's current row, street 3, and types the new code into the memo dialog. The
  // caller checks the outcome, as refusals and success differ in their messages.
  auto troca = [&](const std::string& novo) {
    c->Click("btnTroca");
    EXPECT_EQ(c->TopForm(), "frmInputMemo");
    c->Type("mmTexto", novo);
    c->Click("btnOK");
  };
  // The second text begins with a valid number, so it shows that the whole text must be numeric,
  // not just its start.
  for (auto [novo, msg] : {std::pair{"4", "Já existe um logradouro com esse código!"},
                           {"4; DELETE FROM RUAS", "Código inválido para logradouros!"}}) {
    troca(novo);
    EXPECT_EQ(c->MessageText(), msg);
    test::FechaMensagens(*c);
  }
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_TESTE 'recusado'");
  // The change ends up removing the old street row, and this trigger makes that delete fail.
  // Finding no street 900 and both patients still on 3 then proves that the earlier statements
  // were rolled back.
  test::Executa(m.dbs.main, "CREATE TRIGGER T_TESTE FOR RUAS BEFORE DELETE AS BEGIN EXCEPTION E_TESTE; END");
  troca("900");
  EXPECT_NE(c->MessageText().find("nada foi alterado"), std::string::npos);
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_LOGRADOURO = 900"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSOCIAL WHERE CD_LOGRADOURO = 3"), "2");
  // The trigger must go before the retry, and before the merge too, which also deletes a street.
  test::Executa(m.dbs.main, "DROP TRIGGER T_TESTE");
  troca("900");
  EXPECT_FALSE(c->HasMessage());
  EXPECT_EQ(test::Um(m.dbs, "SELECT NOME FROM RUAS WHERE CD_LOGRADOURO = 900"), "TIRADENTES");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_LOGRADOURO = 3"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSOCIAL WHERE CD_LOGRADOURO = 900"), "2");

  // The merge: a street from the service cannot be merged away; 900 goes into
  // SANTOS DUMONT (4), the addresses taking its name, postal code and district.
  c->Type("edCodigo", "");
  c->Type("edNome", "");
  c->Type("edBairro", "00001");
  c->Click("btnPesquisa");
  std::vector<std::string> codigos;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) codigos.push_back(c->Cell("dbgLista", i, "CD_LOGRADOURO"));
  // Finds a row by street code, so the test does not depend on the list's order. It reads the
  // codes collected above, which stay right after the refused merge because that leaves the list
  // as it was.
  auto linha = [&](const std::string& cod) {
    for (size_t i = 0; i < codigos.size(); ++i)
      if (codigos[i] == cod) return static_cast<int>(i);
    ADD_FAILURE() << cod;
    return 0;
  };
  c->SelectRows("dbgLista", {linha("39990500"), linha("4")});
  // The marked rows take part in the merge and the current row is the one that survives: with 900
  // and 4 marked and 4 current, 900 disappears.
  c->SelectRow("dbgLista", linha("4"));
  c->Click("btnUnificar");
  EXPECT_NE(c->MessageText().find("foi importado via ws dos correios!"), std::string::npos) << c->MessageText();
  test::FechaMensagens(*c);
  c->SelectRows("dbgLista", {linha("900"), linha("4")});
  c->SelectRow("dbgLista", linha("4"));
  // The answer is set before the click because the confirmation is asked while the click is being
  // handled.
  c->AnswerNext(mrYes);
  c->Click("btnUnificar");
  EXPECT_NE(c->MessageText().find("Logradouro unificado"), std::string::npos) << c->MessageText();
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) FROM CADSOCIAL WHERE CD_LOGRADOURO = 4 AND ENDERECO = 'SANTOS DUMONT' "
                     "AND CEP = '39990-210' AND CD_BAIRRO = '00001'"),
            "2");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_LOGRADOURO = 900"), "0");
}
