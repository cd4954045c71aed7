// The address registers: the list queries of municipalities and districts, the
// district code padding, countries from their menu action, and the district
// merge (all or nothing).
#include <gtest/gtest.h>

#include <functional>

#include "data/u_faixa_texto.h"
#include "frame/f_main.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "patients/address/f_bairros.h"
#include "patients/address/f_logradouros.h"
#include "patients/address/f_municipios.h"
#include "patients/address/f_pesq_bairro.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// The value of a query's parameter, or "<sem>" when the query has no such parameter, so that a
// missing one is not mistaken for an empty one.
std::string Valor(const TComandoCadastro& q, const char* p) {
  const TParam* x = q.Params.FindParam(p);
  return x ? x->AsString() : "<sem>";
}

}  // namespace

TEST(Enderecos, MunicipalityListByNameAndState) {
  struct Caso {
    const char *nome, *uf, *municipio, *ufEsperada;
  } casos[] = {
      {"", "S", "", "S%"},           // one letter: the states it starts
      {"", "sp", "", "SP"},          // more: exactly that state
      {" vale ", "", "VALE", "%%"},  // the name contains the text
  };
  for (const Caso& k : casos) {
    TComandoCadastro q = TfrmMunicipios::Pesquisa(k.nome, k.uf);
    // Filling either filter brings in both conditions; the one left blank must then match by its
    // wildcards.
    EXPECT_NE(q.SQL.find("MUNICIPIO LIKE '%' || :MUNICIPIO || '%' AND UF LIKE :UF"), std::string::npos) << k.uf;
    // The name is trimmed and put in capitals. Its wildcards are in the SQL, so the parameter
    // holds the bare text.
    EXPECT_EQ(Valor(q, "MUNICIPIO"), k.municipio);
    // The state's wildcards are in the parameter instead: "S" becomes "S%", "sp" becomes an exact
    // "SP", and a blank one becomes "%%", which any state matches.
    EXPECT_EQ(Valor(q, "UF"), k.ufEsperada);
  }
  // A name of spaces counts as blank, and with both filters blank the query has no WHERE at all.
  EXPECT_EQ(TfrmMunicipios::Pesquisa(" ", "").SQL, "SELECT * FROM CADMUN ");
}

TEST(Enderecos, DistrictListAndCodePadding) {
  // The apostrophe travels inside the parameter, so it cannot end a text in the SQL. Option 2
  // filters by the municipality given.
  TComandoCadastro q = TfrmBairros::Pesquisa("CENTRO'", 2, "3199999");
  EXPECT_NE(q.SQL.find("WHERE (B.DESCRICAO LIKE '%' || :DESCRICAO || '%')  AND  (B.CD_MUNICIPIO = :CD_MUNICIPIO)"),
            std::string::npos)
      << q.SQL;
  EXPECT_EQ(Valor(q, "DESCRICAO"), "CENTRO'");
  EXPECT_EQ(Valor(q, "CD_MUNICIPIO"), "3199999");
  // Option 1 lists the districts without a municipality, and option 0 below adds no condition and
  // no parameter.
  EXPECT_NE(TfrmBairros::Pesquisa("", 1, "").SQL.find(" WHERE  (B.CD_MUNICIPIO IS NULL)"), std::string::npos);
  EXPECT_EQ(TfrmBairros::Pesquisa("", 0, "").Params.Count(), 0);
  // Codes are filled with zeros to five digits: "12" gives "00012". A letter, a sign or a sixth
  // digit gives an empty text, which the screen treats as an invalid code.
  for (auto [typed, padded] : {std::pair{"12", "00012"}, {"00007", "00007"}, {"1A", ""}, {"-3", ""}, {"123456", ""}})
    EXPECT_EQ(TfrmBairros::CompletaCodigo(typed), padded) << typed;
}

TEST(Enderecos, CountriesOpenFromTheirActionAndKeepCode000) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Nacionalidade")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmPaises");
  EXPECT_EQ(c->Text("frmPaises"), ".: Cadastro de Países/Nacionalidades");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Cell("dbgLista", 0, "CD_NACIONALIDADE"), "010");
  c->Type("edPesquisar", "045");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Text("dbePais"), "PORTUGAL");
  // A code longer than the column finds nothing, as a code nobody has, where the engine
  // stopped the list with its truncation error.
  test::ConfereTamanhoTexto(
      *c, "frmPaises", "frmPaises.edPesquisar", [&] { c->Click("btnPesquisa"); }, kTamNacionalidade);
  c->Click("btnPesquisa");
  c->Click("btnIncluir");
  // A new country starts with code 000, and the query after saving checks that the record is
  // stored under that same code.
  EXPECT_EQ(c->Text("dbeCD_NACIONALIDADE"), "000");
  c->Type("dbePais", "GROENLÂNDIA");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  // The message box has to be closed before the screen's next button is clicked.
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT PAIS FROM NACIONALIDADE WHERE CD_NACIONALIDADE = '000'"), "GROENLÂNDIA");
  c->Click("btnSair");
  EXPECT_NE(c->TopForm(), "frmPaises");
}

TEST(Enderecos, DistrictCodeAndMergeAllOrNothing) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] {
    frmBairros().Tag = 0;
    frmBairros().ShowModal();
  });
  ASSERT_EQ(c->TopForm(), "frmBairros");
  EXPECT_EQ(c->Items("cbPesqMunicipios").front(), "Todos");
  c->Click("btnIncluir");
  // A new district proposes the next code at once; typed codes are padded.
  EXPECT_EQ(c->Text("dbeCD_BAIRRO"), "00022");
  c->Type("dbeCD_BAIRRO", "12");
  // The padding happens on leaving the field, so the exit event is posted after typing.
  c->Post("dbeCD_BAIRRO", "exit", Json::object());
  EXPECT_EQ(c->Text("dbeCD_BAIRRO"), "00012");
  c->Type("dbeCD_BAIRRO", "1A");
  c->Post("dbeCD_BAIRRO", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Código inválido para bairros!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->Text("dbeCD_BAIRRO"), "");
  // Ends the include without saving, so that the list can be searched and its rows selected for
  // the merge.
  c->Click("btnCancelar");

  // CENTRO (00001) goes into SÃO JOSÉ (00002).
  test::Executa(m.dbs.main,
                "UPDATE CADSOCIAL SET CD_BAIRRO = '00001' WHERE NMATRICULA IN (SELECT FIRST 3 NMATRICULA FROM CADSOCIAL)");
  // Other patients may already live in the district, so the references are counted rather than
  // taken to be the three just moved there.
  const std::string antes = test::Um(m.dbs, "SELECT COUNT(*) FROM CADSOCIAL WHERE CD_BAIRRO = '00001'");
  c->Type("edNome", "");
  c->Click("btnPesquisa");
  // The merge below picks its rows by position, so the order of the list is made sure of first.
  ASSERT_EQ(c->Cell("dbgLista", 0, "CD_BAIRRO"), "00001");
  ASSERT_EQ(c->Cell("dbgLista", 1, "CD_BAIRRO"), "00002");
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_TESTE 'recusado'");
  // Makes the engine refuse the deletion of any district, to break the merge at the point where
  // the old one is removed.
  test::Executa(m.dbs.main, "CREATE TRIGGER T_TESTE FOR REGIAO BEFORE DELETE AS BEGIN EXCEPTION E_TESTE; END");
  // The failing pass comes first. Since it must leave everything as it was, the second pass can
  // start from the same rows and the same count.
  for (bool falha : {true, false}) {
    if (!falha) test::Executa(m.dbs.main, "DROP TRIGGER T_TESTE");
    // Both districts are marked, and then the second becomes the current row: the current one is
    // kept and the other goes into it.
    c->SelectRows("dbgLista", {0, 1});
    c->SelectRow("dbgLista", 1);
    // The answer is prepared before the click, because the merge asks its question while the click
    // is still being handled.
    c->AnswerNext(mrYes);
    // The messages already seen stay in the list, so the index n is the first one this click adds:
    // the question naming the district to disappear and its references.
    const size_t n = c->Messages().size();
    c->Click("btnUnificar");
    ASSERT_GT(c->Messages().size(), n);
    EXPECT_NE(c->Messages()[n].find("00001-CENTRO com " + antes + " referência(s)"), std::string::npos) << c->Messages()[n];
    const std::string fim = c->MessageText();
    test::FechaMensagens(*c);
    if (falha) {
      EXPECT_NE(fim.find("nada foi alterado"), std::string::npos) << fim;
      // The patients still point to the old district, so no part of the refused merge was kept.
      EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSOCIAL WHERE CD_BAIRRO = '00001'"), antes);
      EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM REGIAO WHERE CD_BAIRRO = '00001'"), "1");
    } else {
      EXPECT_NE(fim.find("Bairro unificado"), std::string::npos) << fim;
      EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSOCIAL WHERE CD_BAIRRO = '00001'"), "0");
      // The streets follow the patients to the kept district, and the old district's own row is
      // gone.
      EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_BAIRRO = '00001'"), "0");
      EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM REGIAO WHERE CD_BAIRRO = '00001'"), "0");
    }
  }
}

TEST(Enderecos, SearchQueriesStartOrContainTheContent) {
  TConsultaEndereco q = MontaConsultaPesquisa("SELECT X FROM T ", "B.DESCRICAO", 0, " cent' ");
  // The two spaces before WHERE are expected: one ends the given SELECT and the other starts the
  // added condition.
  EXPECT_EQ(q.SQL, "SELECT X FROM T  WHERE (B.DESCRICAO LIKE :CONTEUDO)");
  // Option 0 searches by the start: " cent' " is trimmed, put in capitals and gets one wildcard at
  // its end. Option 1 puts one on each side.
  EXPECT_EQ(q.Params.ParamByName("CONTEUDO").AsString(), "CENT'%");
  EXPECT_EQ(MontaConsultaPesquisa("S", "R.NOME", 1, "flor").Params.ParamByName("CONTEUDO").AsString(), "%FLOR%");
  // Blank content adds nothing, and the SELECT comes back as it was given.
  EXPECT_EQ(MontaConsultaPesquisa("S", "R.NOME", 1, "  ").SQL, "S");
}

TEST(Enderecos, DistrictDialogSearchesKeepsItsOptionsAndAddsWithNovo) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // Each opening shows the "Novo" button before the dialog runs, as a caller that allows new
  // districts does. Run comes back with the dialog still open.
  auto abre = [&] {
    c->Run([] {
      TfrmPesq_Bairro& f = frmPesq_Bairro();
      f.btnNovo.SetVisible(true);
      f.ShowModal();
    });
  };
  abre();
  ASSERT_EQ(c->TopForm(), "frmPesq_Bairro");
  // No option has been chosen yet, so this search is by the start of the name.
  c->Type("edConteudo", "cent");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 4);  // CENTRO of three municipalities and CENTENÁRIO
  c->Choose("cmbOpcao", "Contendo");
  c->Type("edConteudo", "vista");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 2);  // BOA VISTA, BELA VISTA
  // The panel shows the current row and the total.
  EXPECT_EQ(c->Text("pnRecNo"), "1/2");
  EXPECT_TRUE(c->Enabled("btnOk"));
  c->Type("edConteudo", "nada assim");
  c->Click("btnPesquisa");
  // With no row to choose, OK is disabled.
  EXPECT_FALSE(c->Enabled("btnOk"));
  // "Novo": the district register in insert-only mode; the search runs again.
  c->Type("edConteudo", "vista alegre");
  c->Click("btnNovo");
  ASSERT_EQ(c->TopForm(), "frmBairros");
  c->Type("dbeBAIRRO", "VISTA ALEGRE");
  c->Type("dbeCD_MUNICIPIO", "3199999");
  c->Click("btnSalvar");
  // Saving closes the register by itself and returns to the dialog, whose repeated search for
  // "vista alegre" finds just the new district.
  EXPECT_EQ(c->TopForm(), "frmPesq_Bairro");
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
  // The dialog is left with Cancel, and its options are kept all the same.
  c->Click("btnCancelar");
  // The options come back the next time.
  abre();
  EXPECT_EQ(c->Text("cmbOpcao"), "Contendo");
  // Choosing another field empties the content, which was typed for the previous field.
  c->Choose("cmbCampo", "Município");
  EXPECT_EQ(c->Text("edConteudo"), "");
  c->Click("btnCancelar");
  abre();
  EXPECT_EQ(c->Text("cmbCampo"), "Município");
  c->Click("btnCancelar");
}

// The streets' district and municipality and the municipalities' state longer than
// their columns find nothing, as codes nobody has, where the engine stopped the list
// with its truncation error.
TEST(Enderecos, AStreetOrStateCodePastItsColumnFindsNothing) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // Pairs each column's length with a query that filters by it. The state is tried both alone and
  // together with a name.
  const std::pair<size_t, std::function<TComandoCadastro(const std::string&)>> listas[] = {
      {kTamBairro, [](const std::string& v) { return TfrmLogradouros::Pesquisa("", "", "", v, ""); }},
      {kTamMunicipio, [](const std::string& v) { return TfrmLogradouros::Pesquisa("", "", "", "", v); }},
      {kTamUF, [](const std::string& v) { return TfrmMunicipios::Pesquisa("", v); }},
      {kTamUF, [](const std::string& v) { return TfrmMunicipios::Pesquisa("VALE", v); }},
  };
  for (const auto& [tamanho, pesquisa] : listas)
    test::ConfereTamanhoTexto(
        [&](const std::string& v) {
          // The query is run on the session's database, not just built, because a length error
          // would come from the engine when it receives the parameter.
          const TComandoCadastro q = pesquisa(v);
          return test::Executa(*c, q.SQL, q.Params);
        },
        tamanho);
}
