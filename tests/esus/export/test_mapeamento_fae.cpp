// An assessment sheet's row turned into the eligibility and admission assessment
// record: the state numbers as a table, a plain AD2 assessment in the file's
// order, the value rules as one table of rows changed from the plain one, and the
// rows that leave the sheet out.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/avaliacao_elegibilidade/u_mapeamento_fae.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

TEST(RetornaUFDne, TheStatesThenNone) {
  // The first two digits of the municipality choose the state, and the result is a numbering of
  // its own: 35 gives "26" and 31 gives "14". The code " 3199999 " shows that blanks around it are
  // dropped and that the digits after the prefix do not matter. An unknown prefix such as 99, or a
  // code too short to have one, gives an empty text and no exception, so the caller has to check.
  const std::pair<const char*, const char*> casos[] = {
      {"1200401", "01"}, {"2704302", "02"}, {"1600303", "03"}, {"1302603", "04"},   {"2927408", "05"}, {"2304400", "06"},
      {"5300108", "07"}, {"3205309", "08"}, {"1400100", "09"}, {"5208707", "10"},   {"2111300", "11"}, {"5103403", "12"},
      {"5002704", "13"}, {"3106200", "14"}, {"1501402", "15"}, {"2507507", "16"},   {"4106902", "17"}, {"2611606", "18"},
      {"2211001", "19"}, {"3304557", "20"}, {"2408102", "21"}, {"4314902", "22"},   {"1100205", "23"}, {"1721000", "24"},
      {"4205407", "25"}, {"3550308", "26"}, {"2800308", "27"}, {" 3199999 ", "14"}, {"9912345", ""},   {"", ""},
      {"3", ""},
  };
  for (const auto& [municipio, uf] : casos) EXPECT_EQ(RetornaUFDne(municipio), uf) << "'" << municipio << "'";
}

// Sheet 345 of unit 12 at 08:30 of 15/03/2024: a woman of the hospital (origin
// 11) admitted in AD2 by the team itself, her mother known, her father not; a
// house in the centre with a street without type.
Colunas SimplesFAE() {
  // Several values are untidy on purpose: an accent in NOME, blanks around MEDICO_CNS, a blank at
  // the end of ENDERECO, and punctuation in CEP and CELULAR. The expected record shows which of
  // them are cleaned and which are kept. PAI and CD_TIPOLOGR are missing, so the plain sheet also
  // covers the unknown father and the street without type.
  return {{"NFICHA", "345"},
          {"DATA_ESUS", "2024-03-16"},
          {"HORA", "08:30:00"},
          {"DATANASCIMENTO_ESUS", "1950-06-02"},
          {"SEXO", "F"},
          {"NCARTAO", "700000000000345"},
          {"NOME", "Maria das Dôres"},
          {"MAE", "JOSEFA DAS DORES"},
          {"CD_RACA", "3"},
          {"MUNNASCTO", "3106200"},
          {"CD_MUNICIPIO", "3199999"},
          {"ESUS_CUIDADOR", "2"},
          {"FAE_PROCEDENCIA", "11"},
          {"FAE_CONCLUSAO", "2"},
          {"FAE_DEST_ELEGIVEL", "1"},
          {"CD_CID", "I64"},
          {"ENDERECO", "RUA DAS FLORES "},
          {"NUMERO", "120"},
          {"BAIRRO", "CENTRO"},
          {"CEP", "39990-000"},
          {"CELULAR", "(38) 99999-1234"},
          {"MEDICO_CNS", " 898001160347225 "},
          {"CD_CBO", "225142"},
          {"INE", "0001234567"}};
}

struct MapeamentoFAE : ::testing::Test {
  // Set for each test before any envelope is opened, because the value is read from settings
  // shared by the whole process.
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // Fills one record in a new document and reads it back from the written text. There is no choice
  // of document or list of procedures to pass, unlike for the attendance records: what varies here
  // is in the row alone.
  static std::vector<std::string> Elementos(const Colunas& p) {
    TDocumentoESUS doc(dadotransporte_FAE());
    PreencheAvaliacaoElegibilidade(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {1234567, 12, "3199999"});
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaAvaliacaoElegibilidadeTransport");
  }
};

TEST_F(MapeamentoFAE, APlainAssessmentInTheFilesOrder) {
  // Cleaning differs by element: the name loses its accent, the CEP and telephone keep only
  // digits, but the street keeps its closing blank. Missing data differs as well: the social name
  // and home telephone are written empty, while the father's name is left out and
  // desconheceNomePai=true takes its place. Conclusion 2 becomes the modality, and the state
  // number 14 comes from the 31 that opens CD_MUNICIPIO.
  EXPECT_EQ(Elementos(SimplesFAE()), (std::vector<std::string>{
                                         "headerTransport/lotacaoFormPrincipal/profissionalCNS=898001160347225",
                                         "headerTransport/lotacaoFormPrincipal/cboCodigo_2002=225142",
                                         "headerTransport/lotacaoFormPrincipal/cnes=1234567",
                                         "headerTransport/lotacaoFormPrincipal/ine=0001234567",
                                         "headerTransport/dataAtendimento=1710547200000",
                                         "headerTransport/codigoIbgeMunicipio=3199999",
                                         "uuidFicha=1234567-0000000345-FDAE-0000-0000-0000000012",
                                         "tpCdsOrigem=3",
                                         "turno=1",
                                         "cnsCidadao=700000000000345",
                                         "dataNascimentoCidadao=-618019200000",
                                         "sexoCidadao=1",
                                         "nomeCidadao=Maria das Dores",
                                         "racaCorCidadao=3",
                                         "nomeSocialCidadao=",
                                         "nomeMaeCidadao=JOSEFA DAS DORES",
                                         "codigoIbgeMunicipioNascimento=3106200",
                                         "nacionalidadeCidadao=1",
                                         "cuidadorCidadao=2",
                                         "atencaoDomiciliarProcedencia=11",
                                         "atencaoDomiciliarModalidade=2",
                                         "cid10Principal=I64",
                                         "conclusaoDestinoElegivel=1",
                                         "endereco/bairro=CENTRO",
                                         "endereco/cep=39990000",
                                         "endereco/codigoIbgeMunicipio=3199999",
                                         "endereco/nomeLogradouro=RUA DAS FLORES ",
                                         "endereco/numero=120",
                                         "endereco/numeroDneUf=14",
                                         "endereco/telefoneContato=38999991234",
                                         "endereco/telefoneResidencia=",
                                         "endereco/tipoLogradouroNumeroDne=081",
                                         "desconheceNomePai=true",
                                         "paisNascimento=31",
                                     }));
}

// Each row changed from the plain one: the elements it must hold ("name=value", or
// "name" with any value) and those it must not, by their own names.
TEST_F(MapeamentoFAE, TheValueRules) {
  struct Caso {
    const char* nome;
    Colunas mudadas;
    std::vector<std::string> tem, naoTem;
  };
  // The third flag is a lower-case "s", which does not count as ticked, so this set holds two
  // reasons and not three.
  const Colunas motivos = {{"FAE_FLG_INSTABILIDADE", "S"}, {"FAE_FLG_SOCIAL", "S"}, {"FAE_FLG_OUTRO", "s"}};
  // Lays the changes over a copy of the base, so each case starts again from the plain row.
  auto com = [](Colunas a, const Colunas& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
  };
  // Conclusion 4 writes no eligible destination, and an empty FAE_DEST_ELEGIVEL then raises no
  // error, so the column is not converted. Without a conclusion the modality is 0 and the
  // destination is still written. A parent's name of one word counts as unknown, and a lone
  // initial is dropped: "JOÃO B. SOUZA" gives "JOAO SOUZA". Race 7 or blank falls back to 1, but
  // "x" leaves the element out. A missing birth municipality takes the patient's own, as 2800308
  // shows.
  const Caso casos[] = {
      {"05:59", {{"HORA", "05:59"}}, {"turno=3"}, {}},
      {"11:59", {{"HORA", "11:59"}}, {"turno=1"}, {}},
      {"18:59", {{"HORA", "18:59"}}, {"turno=2"}, {}},
      {"19:00", {{"HORA", "19:00"}}, {"turno=3"}, {}},
      {"ineligible without reasons",
       {{"FAE_CONCLUSAO", "4"}},
       {"atencaoDomiciliarModalidade=4"},
       {"conclusaoDestinoElegivel", "conclusaoDestinoInelegivel"}},
      {"ineligible with two reasons, no destination looked at",
       com(motivos, {{"FAE_CONCLUSAO", "4"}, {"FAE_DEST_ELEGIVEL", ""}}),
       {},
       {"conclusaoDestinoElegivel"}},
      {"eligible with reason flags", motivos, {"conclusaoDestinoElegivel=1"}, {"conclusaoDestinoInelegivel"}},
      {"no conclusion",
       {{"FAE_CONCLUSAO", ""}, {"FAE_DEST_ELEGIVEL", "3"}},
       {"atencaoDomiciliarModalidade=0", "conclusaoDestinoElegivel=3"},
       {}},
      {"a mother of one word", {{"MAE", "JOSEFA"}}, {"desconheceNomeMae=true"}, {"nomeMaeCidadao"}},
      {"a father of one word", {{"PAI", " Ignorado "}}, {"desconheceNomePai=true"}, {"nomePaiCidadao"}},
      {"a father with a lone initial", {{"PAI", "JOÃO B. SOUZA"}}, {"nomePaiCidadao=JOAO SOUZA"}, {"desconheceNomePai"}},
      {"a father known", {{"PAI", "José  da Silva"}}, {"nomePaiCidadao=Jose da Silva"}, {"desconheceNomePai"}},
      {"a social name", {{"ESUS_APELIDO", "Zeca Flor"}}, {"nomeSocialCidadao=Zeca Flor"}, {}},
      {"race 7", {{"CD_RACA", "7"}}, {"racaCorCidadao=1"}, {}},
      {"race blank", {{"CD_RACA", " "}}, {"racaCorCidadao=1"}, {}},
      {"race x", {{"CD_RACA", "x"}}, {}, {"racaCorCidadao"}},
      {"no birth municipality", {{"MUNNASCTO", " "}}, {"codigoIbgeMunicipioNascimento=3199999"}, {}},
      {"an e-mail", {{"EMAIL", " maria@exemplo.com.br "}}, {"emailCidadao=maria@exemplo.com.br"}, {}},
      {"no caregiver", {{"ESUS_CUIDADOR", ""}}, {"cuidadorCidadao=1"}, {}},
      {"no origin", {{"FAE_PROCEDENCIA", " "}}, {}, {"atencaoDomiciliarProcedencia"}},
      {"a man", {{"SEXO", "M"}}, {"sexoCidadao=0"}, {}},
      {"sex not told", {{"SEXO", ""}}, {"sexoCidadao=1"}, {}},
      {"two diagnoses, first points only",
       {{"CD_CID", "A01.1"}, {"CD_CID2", "B.2.0"}},
       {"cid10Principal=A011", "cid10SecundarioUm=B2.0"},
       {}},
      {"no diagnosis", {{"CD_CID", " "}}, {}, {"cid10Principal", "cid10SecundarioUm"}},
      {"no house number", {{"NUMERO", " "}}, {"stSemNumero=true"}, {"numero"}},
      {"a complement twice", {{"COMPLEMENTO", "FUNDOS "}}, {"complemento=FUNDOS ", "pontoReferencia=FUNDOS "}, {}},
      {"street type 7", {{"CD_TIPOLOGR", "7"}}, {"tipoLogradouroNumeroDne=007"}, {}},
      {"no address parts",
       {{"BAIRRO", ""}, {"CEP", " "}, {"CELULAR", ""}, {"FONE", "(38) 3521-0000"}},
       {"telefoneContato=", "telefoneResidencia=3835210000"},
       {"bairro", "cep"}},
      {"another state",
       {{"CD_MUNICIPIO", "2800308"}, {"MUNNASCTO", ""}},
       {"numeroDneUf=27", "codigoIbgeMunicipio=2800308", "codigoIbgeMunicipioNascimento=2800308"},
       {}},
      {"no card", {{"NCARTAO", ""}}, {"cnsCidadao="}, {}},
      {"a posting without INE", {{"INE", " "}}, {}, {"ine"}},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> todos = Elementos(com(SimplesFAE(), k.mudadas));
    // Drops the path, so address fields are named like the others. Equal names then fall together:
    // codigoIbgeMunicipio stands in the header and in the address, and the case of another state
    // can only match the address, since the header keeps 3199999. The cut is made at the last
    // slash of the whole string, so expected values cannot hold one.
    for (std::string& e : todos)
      if (const size_t b = e.rfind('/'); b != std::string::npos) e = e.substr(b + 1);
    for (const std::string& t : k.tem) EXPECT_TRUE(TemElementoESUS(todos, t)) << k.nome << ": " << t;
    // Whole names are compared and not beginnings: the case without a house number needs "numero"
    // absent while "numeroDneUf" is still written.
    for (const std::string& t : k.naoTem) EXPECT_FALSE(TemElementoESUS(todos, t)) << k.nome << ": " << t;
    // Rebuilds each element's name with "=false" and demands that it differ. In this record a
    // yes-or-no element is written when true and left out otherwise, so a known father gives no
    // desconheceNomePai at all. The check runs for every case, whatever the row was meant to show.
    for (const std::string& e : todos) EXPECT_NE(e, std::string(e.substr(0, e.find('='))) + "=false") << k.nome;
  }
}

// The coded lists in their tables' orders.
TEST_F(MapeamentoFAE, ConditionsAndReasonsInOrder) {
  Colunas p = SimplesFAE();
  // Ticked in the order 24, 3, 9 and expected as 3, 9, 24, so the codes must follow the table and
  // not the order of the ticks.
  for (const char* c : {"FLG_AD_COND_PARENT", "FLG_AD_COND_ULCERA", "FLG_AD_COND_CISTOS"}) p[c] = "S";
  std::vector<std::string> lista;
  for (const std::string& e : Elementos(p))
    if (e.starts_with("condicoesAvaliadas=")) lista.push_back(e);
  EXPECT_EQ(lista, (std::vector<std::string>{"condicoesAvaliadas=3", "condicoesAvaliadas=9", "condicoesAvaliadas=24"}));

  // Starts again from the plain row, which clears the condition flags. The conclusion has to be 4,
  // because reasons ticked on an eligible sheet are not written.
  p = SimplesFAE();
  p["FAE_CONCLUSAO"] = "4";
  // All five reasons are ticked in a mixed order. The list has to come out as 1 to 5, each number
  // once.
  for (const char* c :
       {"FAE_FLG_SOCIAL", "FAE_FLG_SEM_CUIDADOR", "FAE_FLG_OUTRO", "FAE_FLG_PROPEDEUTICA", "FAE_FLG_INSTABILIDADE"})
    p[c] = "S";
  lista.clear();
  // Only the text after the equals sign is kept, so the comparison below is about the codes and
  // their order.
  for (const std::string& e : Elementos(p))
    if (e.starts_with("conclusaoDestinoInelegivel=")) lista.push_back(e.substr(e.find('=') + 1));
  EXPECT_EQ(lista, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// What cannot be converted leaves the sheet out, with nothing written.
TEST_F(MapeamentoFAE, RowsThatLeaveTheSheetOut) {
  struct Caso {
    const char* nome;
    Colunas mudadas;
    const char* mensagem;
  };
  // A missing patient municipality stops the sheet. The 3199999 passed in for the header is not
  // used in its place, because the address needs the patient's state. The blank destination is an
  // error here since the plain row's conclusion is 2, whereas under conclusion 4 the same blank is
  // accepted.
  const Caso casos[] = {
      {"blank hour", {{"HORA", ""}}, "hora inválida: ''"},
      {"no birth date", {{"DATANASCIMENTO_ESUS", ""}}, "sem data de nascimento"},
      {"eligible without destination", {{"FAE_DEST_ELEGIVEL", ""}}, "FAE_DEST_ELEGIVEL não é um número: ''"},
      {"a caregiver that is no number", {{"ESUS_CUIDADOR", "x"}}, "ESUS_CUIDADOR não é um número: 'x'"},
      {"an origin that is no number", {{"FAE_PROCEDENCIA", "H"}}, "FAE_PROCEDENCIA não é um número: 'H'"},
      {"a street type that is no number", {{"CD_TIPOLOGR", "R"}}, "CD_TIPOLOGR não é um número: 'R'"},
      {"a municipality of no state", {{"CD_MUNICIPIO", "9912345"}}, "município do paciente sem UF conhecida: '9912345'"},
      {"no municipality", {{"CD_MUNICIPIO", ""}}, "município do paciente sem UF conhecida: ''"},
  };
  for (const Caso& k : casos) {
    Colunas p = SimplesFAE();
    // Here an empty value removes the column, while the value rules leave it in the row as empty
    // text. Between them the two tests cover both forms in which a missing value can reach the
    // mapping.
    for (const auto& [c, v] : k.mudadas) {
      if (v.empty()) p.erase(c);
      else p[c] = v;
    }
    TDocumentoESUS doc(dadotransporte_FAE());
    // Opened outside the try block, so that its list can be counted once the exception has been
    // handled.
    TNoESUS env = OpenTransportEnvelope(doc);
    try {
      PreencheAvaliacaoElegibilidade(env, LinhaTesteESUS(p), {1234567, 12, "3199999"});
      ADD_FAILURE() << k.nome << ": written";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), k.mensagem) << k.nome;
    }
    // A sheet left out must leave no trace: the conversions come before the record is added, so a
    // street type of "R" cannot leave a record with half an address behind.
    EXPECT_EQ(env.Lista("fichaAvaliacaoElegibilidade").Count(), 0) << k.nome;
  }
}

}  // namespace
}  // namespace vel::esus
