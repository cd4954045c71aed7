// A patient's row turned into the individual registration record: a table of
// rows, each changed from one plain patient, against the elements written and
// those left out; and the rows that leave the patient out.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>

#include "esus/export/cadastro_individual/u_mapeamento_ci.h"
#include "esus/export/u_dadotransporte.h"
#include "frame/sessao_main.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

using Colunas = std::map<std::string, std::string, std::less<>>;

// A plain patient: no flag, no list, born 10/05/1990, Brazilian, never sent.
Colunas Simples() {
  return {{"NMATRICULA", "1234"},
          {"NOME", "MARIA DAS DORES LIMA"},
          {"SEXO", "F"},
          {"DATANASCIMENTO", "1990-05-10"},
          {"DATANASCIMENTO_ESUS", "1990-05-11"},
          {"NCARTAO", "700000000001234"},
          {"MAE", "ROSA LIMA"},
          {"PAI", "JOSE LIMA"},
          {"MUNNASCTO", "3106200"},
          {"CD_MUNICIPIO", "3170206"},
          {"MICROAREA", "21"},
          {"ESUS_RESP_FAMILIA", "N"}};
}

// "path=value" of every element of the record, in file order (a complex one by its
// children; an empty one as "path=").
void Achata(pugi::xml_node n, const std::string& onde, std::vector<std::string>& r) {
  for (pugi::xml_node c : n.children()) {
    if (c.type() != pugi::node_element) continue;
    const std::string w = onde.empty() ? c.name() : onde + "/" + c.name();
    if (c.first_child() && c.first_child().type() == pugi::node_element) Achata(c, w, r);
    else r.push_back(w + "=" + c.text().get());
  }
}

struct MapeamentoCI : ::testing::Test {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  TSQLConnection con{nullptr, "Teste"};
  const TDateTime hoje = EncodeDate(2026, 3, 10);

  void SetUp() override {
    Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid");
    con.DatabaseName = m.dbs.main;
  }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  static TLinhaCI Linha(const Colunas& p) {
    return {[&p](std::string_view k) {
              auto i = p.find(k);
              return i == p.end() ? std::string() : i->second;
            },
            [&p](std::string_view k) -> TDateTime {
              auto i = p.find(k);
              if (i == p.end() || i->second.empty()) return 0;
              const std::string& s = i->second;
              return EncodeDate(std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2)));
            }};
  }
  // The record's elements, and the marks.
  std::vector<std::string> Elementos(const Colunas& p, bool prefereCPF = false, TMarcasCI* marcas = nullptr,
                                     TDateTime dia = 0) {
    std::vector<std::string> r;
    c->Run([&] {
      TDocumentoESUS doc(dadotransporte_CI());
      TMarcasCI mc = PreencheCadastroIndividual(OpenTransportEnvelope(doc), Linha(p), {"2765432", "3170206"}, prefereCPF,
                                                dia ? dia : hoje);
      if (marcas) *marcas = mc;
      pugi::xml_document x;
      ASSERT_TRUE(x.load_string(doc.Texto().c_str()));
      Achata(x.document_element().child("ns4:cadastroIndividualTransport"), "", r);
    });
    return r;
  }
};

bool Tem(const std::vector<std::string>& e, const std::string& s) {
  // "path=value" exactly, or "path" with any value.
  for (const std::string& x : e)
    if (x == s || (s.find('=') == std::string::npos && x.starts_with(s + "="))) return true;
  return false;
}

TEST_F(MapeamentoCI, APlainPatientInTheFilesOrder) {
  TMarcasCI marcas;
  EXPECT_EQ(Elementos(Simples(), false, &marcas),
            (std::vector<std::string>{"condicoesDeSaude/statusTemDiabetes=false",
                                      "condicoesDeSaude/statusTemDoencaRespiratoria=false",
                                      "condicoesDeSaude/statusTemHanseniase=false",
                                      "condicoesDeSaude/statusTemHipertensaoArterial=false",
                                      "condicoesDeSaude/statusTemTeveCancer=false",
                                      "condicoesDeSaude/statusTemTeveDoencasRins=false",
                                      "condicoesDeSaude/statusTemTuberculose=false",
                                      "condicoesDeSaude/statusTeveAvcDerrame=false",
                                      "condicoesDeSaude/statusTeveDoencaCardiaca=false",
                                      "condicoesDeSaude/statusTeveInfarto=false",
                                      "condicoesDeSaude/statusTeveInternadoEm12Meses=false",
                                      "emSituacaoDeRua/statusSituacaoRua=false",
                                      "fichaAtualizada=false",
                                      "identificacaoUsuarioCidadao/codigoIbgeMunicipioNascimento=3106200",
                                      "identificacaoUsuarioCidadao/dataNascimentoCidadao=642384000000",
                                      "identificacaoUsuarioCidadao/nacionalidadeCidadao=1",
                                      "identificacaoUsuarioCidadao/nomeCidadao=MARIA DAS DORES LIMA",
                                      "identificacaoUsuarioCidadao/nomeMaeCidadao=ROSA LIMA",
                                      "identificacaoUsuarioCidadao/cnsCidadao=700000000001234",
                                      "identificacaoUsuarioCidadao/paisNascimento=31",
                                      "identificacaoUsuarioCidadao/racaCorCidadao=6",
                                      "identificacaoUsuarioCidadao/sexoCidadao=1",
                                      "identificacaoUsuarioCidadao/statusEhResponsavel=false",
                                      "identificacaoUsuarioCidadao/nomePaiCidadao=JOSE LIMA",
                                      "identificacaoUsuarioCidadao/microArea=21",
                                      "identificacaoUsuarioCidadao/stForaArea=false",
                                      "informacoesSocioDemograficas/statusFrequentaEscola=false",
                                      "informacoesSocioDemograficas/statusTemAlgumaDeficiencia=false",
                                      "informacoesSocioDemograficas/statusDesejaInformarIdentidadeGenero=false",
                                      "saidaCidadaoCadastro=",
                                      "statusTermoRecusaCadastroIndividualAtencaoBasica=false",
                                      "tpCdsOrigem=3",
                                      "uuid=00001234-FDCI-0000-0000-000000000000",
                                      "uuidFichaOriginadora=00001234-FDCI-0000-0000-000000000000",
                                      "headerTransport/profissionalCNS=",
                                      "headerTransport/cboCodigo_2002=",
                                      "headerTransport/cnes=2765432",
                                      "headerTransport/ine=",
                                      "headerTransport/dataAtendimento=1773187200000",
                                      "headerTransport/codigoIbgeMunicipio=3170206"}));
  EXPECT_FALSE(marcas.Hipertenso || marcas.Diabetico || marcas.SaiuDoTerritorio);
}

// Each case changes the plain patient; the elements named must be there (a path
// alone: with any value), those after "!" must not.
TEST_F(MapeamentoCI, TableOfPatientRows) {
  struct Caso {
    const char* nome;
    Colunas mudas;
    std::vector<std::string> tem, naoTem;
    bool prefereCPF = false;
  };
  const std::string id = "identificacaoUsuarioCidadao/", so = "informacoesSocioDemograficas/", cs = "condicoesDeSaude/",
                    sa = "saidaCidadaoCadastro/";
  const Caso casos[] = {
      {"sent once: the third group counts the sends, the origin stays",
       {{"ENVIO", "1"}},
       {"uuid=00001234-FDCI-0001-0000-000000000000", "uuidFichaOriginadora=00001234-FDCI-0000-0000-000000000000",
        "fichaAtualizada=true"},
       {}},
      {"a long matrícula and many sends widen their groups",
       {{"NMATRICULA", "123456789"}, {"ENVIO", "12345"}},
       {"uuid=123456789-FDCI-12345-0000-000000000000"},
       {}},
      {"the empty CPF mask is no CPF",
       {{"CPF", ".   .   -"}},
       {id + "cnsCidadao=700000000001234"},
       {id + "cpfCidadao"},
       true},
      {"CPF preferred", {{"CPF", "123.456.789-09"}}, {id + "cpfCidadao=12345678909"}, {id + "cnsCidadao"}, true},
      {"a mobile of 10 digits gets a leading zero",
       {{"CELULAR", "(38) 9123-4567"}},
       {id + "telefoneCelular=03891234567"},
       {}},
      {"a mobile of 13 digits keeps its first 11", {{"CELULAR", "5538991234567"}}, {id + "telefoneCelular=55389912345"}, {}},
      {"a PIS of 11 digits", {{"PIS", "123.45678.90-1"}}, {id + "numeroNisPisPasep=12345678901"}, {}},
      {"a PIS of 10 digits", {{"PIS", "1234567890"}}, {}, {id + "numeroNisPisPasep"}},
      {"a PIS of 12 digits", {{"PIS", "123456789012"}}, {}, {id + "numeroNisPisPasep"}},
      {"micro-area fa", {{"MICROAREA", "fa"}}, {id + "stForaArea=true"}, {id + "microArea"}},
      {"micro-area Fa", {{"MICROAREA", "Fa "}}, {id + "stForaArea=true"}, {id + "microArea"}},
      {"no micro-area", {{"MICROAREA", ""}}, {id + "stForaArea=true"}, {id + "microArea"}},
      {"micro-area as stored", {{"MICROAREA", "21 "}}, {id + "microArea=21 ", id + "stForaArea=false"}, {}},
      {"moved: out of the area, exit 136",
       {{"ESUS_SITUACAO", "M"}},
       {id + "stForaArea=true", sa + "motivoSaidaCidadao=136"},
       {id + "microArea", sa + "dataObito"}},
      {"died: exit 135, the date plus one day, the certificate cut to 9",
       {{"ESUS_SITUACAO", "O"}, {"DTOBITO", "2026-02-02"}, {"CERTOBITO", "123456789012"}},
       {sa + "motivoSaidaCidadao=135", sa + "dataObito=1769990400000", sa + "numeroDO=123456789", id + "stForaArea=true"},
       {}},
      {"died: the certificate's nine digits, its check digit kept and its dash dropped",
       {{"ESUS_SITUACAO", "O"}, {"DTOBITO", "2026-02-02"}, {"CERTOBITO", "31245678-9"}},
       {sa + "numeroDO=312456789"},
       {}},
      {"died: a certificate typed with dots and blanks",
       {{"ESUS_SITUACAO", "O"}, {"DTOBITO", "2026-02-02"}, {"CERTOBITO", " 3.124.567 8-9"}},
       {sa + "numeroDO=312456789"},
       {}},
      {"the family's responsible: no relationship, responsible while in the area",
       {{"ESUS_RESP_FAMILIA", "S"}, {"ESUS_PARENTESCO", "Filho(a)"}},
       {id + "statusEhResponsavel=true"},
       {so + "relacaoParentescoCidadao"}},
      {"the responsible who moved is not written as responsible",
       {{"ESUS_RESP_FAMILIA", "S"}, {"ESUS_SITUACAO", "M"}},
       {id + "statusEhResponsavel=false"},
       {}},
      {"a member's relationship", {{"ESUS_PARENTESCO", "Filho(a)"}}, {so + "relacaoParentescoCidadao=138"}, {}},
      {"single-word names",
       {{"NOME", "MARIA"}, {"MAE", "ROSA"}, {"PAI", " "}, {"ESUS_APELIDO", "MARIINHA"}},
       {id + "desconheceNomeMae=true", id + "desconheceNomePai=true"},
       {id + "nomeCidadao", id + "nomeMaeCidadao", id + "nomePaiCidadao", id + "nomeSocial"}},
      {"a social name", {{"ESUS_APELIDO", "MARIA  LIMA"}}, {id + "nomeSocial=MARIA LIMA"}, {}},
      {"no birth municipality: the residence's", {{"MUNNASCTO", ""}}, {id + "codigoIbgeMunicipioNascimento=3170206"}, {}},
      {"naturalised",
       {{"FLG_NACIONALIDADE", "2"}, {"DTNATURALIZACAO", "2010-01-01"}, {"PORTNATURA", "PORTARIA 12"}},
       {id + "nacionalidadeCidadao=2", id + "dtNaturalizacao=1262304000000", id + "portariaNaturalizacao=PORTARIA 12"},
       {id + "paisNascimento", id + "codigoIbgeMunicipioNascimento"}},
      {"a foreigner",
       {{"FLG_NACIONALIDADE", "3"}, {"CD_NACIONALIDADE", "45"}, {"DTCHEGADABRASIL", "2019-06-01"}},
       {id + "nacionalidadeCidadao=3", id + "paisNascimento=45", id + "dtEntradaBrasil=1559347200000"},
       {id + "codigoIbgeMunicipioNascimento", id + "dtNaturalizacao"}},
      {"a foreigner without a country", {{"FLG_NACIONALIDADE", "3"}}, {}, {id + "paisNascimento"}},
      {"indigenous with an ethnicity",
       {{"CD_RACA", "5"}, {"CD_ETNIA", "12"}},
       {id + "racaCorCidadao=5", id + "etnia=12"},
       {}},
      {"indigenous as the sheet stores it",
       {{"CD_RACA", "05"}, {"CD_ETNIA", "0230"}},
       {id + "racaCorCidadao=5", id + "etnia=230"},
       {}},
      {"indigenous without one", {{"CD_RACA", "5"}}, {id + "racaCorCidadao=6"}, {id + "etnia"}},
      {"a race that is not a number", {{"CD_RACA", "x"}}, {}, {id + "racaCorCidadao"}},
      {"an ethnicity that is not a number",
       {{"CD_RACA", "5"}, {"CD_ETNIA", "x"}},
       {id + "racaCorCidadao=5"},
       {id + "etnia"}},
      {"an unknown sex", {{"SEXO", "I"}}, {id + "sexoCidadao=4"}, {}},
      {"pregnant woman",
       {{"GESTANTE", "T"}, {"ESUS_MATERNIDADE", "SANTA CASA"}},
       {cs + "maternidadeDeReferencia=SANTA CASA", cs + "statusEhGestante=true"},
       {}},
      {"pregnant flag on a man", {{"GESTANTE", "T"}, {"SEXO", "M"}}, {}, {cs + "statusEhGestante"}},
      {"the diseases with their lists",
       {{"CARDIACO", "S"},
        {"ESUS_CARD_OUTR", "S"},
        {"FLG_DPOC", "T"},
        {"ESUS_ASMA", "S"},
        {"ESUS_RESP_NS", "S"},
        {"HEMODIALISE", "T"},
        {"ESUS_RENA_INSUF", "S"}},
       {cs + "doencaCardiaca=25", cs + "doencaRespiratoria=30", cs + "doencaRespiratoria=33", cs + "doencaRins=27",
        cs + "statusTeveDoencaCardiaca=true", cs + "statusTemDoencaRespiratoria=true", cs + "statusTemTeveDoencasRins=true"},
       {}},
      {"a list's items without its box",
       {{"ESUS_CARD_INSUF", "S"}},
       {cs + "statusTeveDoencaCardiaca=false"},
       {cs + "doencaCardiaca"}},
      {"a stay in hospital needs its cause",
       {{"ESUS_INTERNA_ANO", "S"}},
       {cs + "statusTeveInternadoEm12Meses=false"},
       {cs + "descricaoCausaInternacaoEm12Meses"}},
      {"medicinal plants",
       {{"ESUS_PLANTAS", "S"}, {"ESUS_QUAL_PLANTA", "BOLDO"}},
       {cs + "descricaoPlantasMedicinaisUsadas=BOLDO", cs + "statusUsaPlantaMedicinais=true"},
       {}},
      {"schooling, occupation, community",
       {{"ESCOLARIDADE", "3"}, {"CD_CBO_PROFISSAO", "622020"}, {"ESUS_CD_COMUNIT", "7"}, {"ESUS_ETNIA", "QUILOMBOLA"}},
       {so + "grauInstrucaoCidadao=3", so + "ocupacaoCodigoCbo2002=622020", so + "coPovoComunidadeTradicional=7",
        so + "statusMembroPovoComunidadeTradicional=true"},
       {}},
      {"schooling 0 is not written", {{"ESCOLARIDADE", "0"}}, {}, {so + "grauInstrucaoCidadao"}},
      {"orientation and gender",
       {{"ESUS_ORIENTACAO_SEXUAL", "Bissexual"}, {"ESUS_GENERO", "Não quis informar"}},
       {so + "orientacaoSexualCidadao=154", so + "statusDesejaInformarOrientacaoSexual=true",
        so + "statusDesejaInformarIdentidadeGenero=false"},
       {so + "identidadeGeneroCidadao"}},
      {"a gender outside the table still wishes to inform",
       {{"ESUS_GENERO", "Não binário"}},
       {so + "statusDesejaInformarIdentidadeGenero=true"},
       {so + "identidadeGeneroCidadao"}},
      {"disabilities in writing order",
       {{"DEF_AUDITIVA", "S"}, {"DEF_MENTAL", "S"}},
       {so + "deficienciasCidadao=14", so + "deficienciasCidadao=12", so + "statusTemAlgumaDeficiencia=true"},
       {}},
  };
  for (const Caso& k : casos) {
    Colunas p = Simples();
    for (const auto& [col, v] : k.mudas) p[col] = v;
    const auto e = Elementos(p, k.prefereCPF);
    for (const std::string& s : k.tem) EXPECT_TRUE(Tem(e, s)) << k.nome << ": " << s;
    for (const std::string& s : k.naoTem) EXPECT_FALSE(Tem(e, s)) << k.nome << ": " << s;
  }
  // The disabilities stand in the list's order, one after the other.
  Colunas p = Simples();
  p["DEF_AUDITIVA"] = p["DEF_MENTAL"] = p["DEF_OUTRA"] = "S";
  const auto e = Elementos(p);
  auto i = std::find(e.begin(), e.end(), "informacoesSocioDemograficas/deficienciasCidadao=14");
  ASSERT_NE(i, e.end());
  EXPECT_EQ(*(i + 1), "informacoesSocioDemograficas/deficienciasCidadao=12");
  EXPECT_EQ(*(i + 2), "informacoesSocioDemograficas/deficienciasCidadao=16");
}

TEST_F(MapeamentoCI, TheChildsCarerUpToNineAndTheMarks) {
  Colunas p = Simples();
  p["DATANASCIMENTO"] = "2016-03-10";
  p["DATANASCIMENTO_ESUS"] = "2016-03-11";
  p["ESUS_QUEM_CUIDA"] = "Creche";
  p["HIPERTENSO"] = "T";
  p["DIABETICO"] = "T";
  TMarcasCI marcas;
  const std::string item = "informacoesSocioDemograficas/responsavelPorCrianca=134";
  EXPECT_TRUE(Tem(Elementos(p, false, &marcas, EncodeDate(2026, 3, 9)), item));  // 9 years and 364 days
  EXPECT_TRUE(marcas.Hipertenso && marcas.Diabetico);
  EXPECT_FALSE(
      Tem(Elementos(p, false, nullptr, EncodeDate(2026, 3, 11)), "informacoesSocioDemograficas/responsavelPorCrianca"));
  p["ESUS_SITUACAO"] = "O";
  p["DTOBITO"] = "2026-01-02";
  Elementos(p, false, &marcas);
  EXPECT_TRUE(marcas.SaiuDoTerritorio);
}

TEST_F(MapeamentoCI, RowsThatLeaveThePatientOut) {
  struct Caso {
    Colunas mudas;
    std::string mensagem;
  } casos[] = {
      {{{"DATANASCIMENTO", ""}}, "sem data de nascimento"},
      {{{"ESUS_SITUACAO", "O"}}, "óbito sem data"},
      {{{"ESCOLARIDADE", "médio"}}, "ESCOLARIDADE não é um número: 'médio'"},
      {{{"FLG_NACIONALIDADE", "B"}}, "FLG_NACIONALIDADE não é um número: 'B'"},
      {{{"FLG_NACIONALIDADE", "3"}, {"CD_NACIONALIDADE", "BR"}}, "CD_NACIONALIDADE não é um número: 'BR'"},
      {{{"ESUS_CD_COMUNIT", "1a"}}, "ESUS_CD_COMUNIT não é um número: '1a'"},
  };
  for (const Caso& k : casos) {
    Colunas p = Simples();
    for (const auto& [col, v] : k.mudas) p[col] = v;
    c->Run([&] {
      TDocumentoESUS doc(dadotransporte_CI());
      try {
        PreencheCadastroIndividual(OpenTransportEnvelope(doc), Linha(p), {"1", "2"}, false, hoje);
        ADD_FAILURE() << k.mensagem;
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), k.mensagem);
      }
    });
  }
}

}  // namespace
}  // namespace vel::esus
