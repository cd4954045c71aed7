// The medicines and referrals of the complete individual attendance: the four
// lookups as tables, the lists' sizes and ends, the prescription items and the
// referrals as tables of rows against the elements written.
#include <gtest/gtest.h>

#include <algorithm>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/atendimento_individual_completo/u_itens_faic.h"
#include "esus/export/u_dadotransporte.h"
#include "model/u_especialidades_cbo_esus.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

// Case and accents are folded, as "Oral" gives 0 and "oftálmica" gives 20, but a leading space is
// not trimmed: " ORAL" misses its entry. A miss is not an error. Blank and unknown texts get 3,
// the same code as "OUTROS", so a caller cannot tell them apart from the result.
TEST(ItensFAIC, TheRoutes) {
  const std::pair<const char*, int64_t> casos[] = {
      {"ORAL", 0},
      {"Oral", 0},
      {"OUTROS", 3},
      {"VAGINAL", 27},
      {"", 3},
      {"Intravenosa", 17},
      {"oftálmica", 20},
      {"dermatológica", 6},
      {"INTRAMUSCULAR", 14},
      {"sublingual", 24},
      {"inalatórial por via nasal", 9},
      {"irrigação", 18},
      {"via desconhecida", 3},
      {" ORAL", 3},
  };
  for (auto [texto, codigo] : casos) EXPECT_EQ(RetornaViaAdministracao(texto), codigo) << texto;
  // Pins the size of the route table, so a row added or dropped by accident shows up even when
  // none of the texts above uses it.
  EXPECT_EQ(ViasAdministracaoESUS().size(), 28u);
}

// Here surrounding spaces are trimmed, unlike in the route lookup: " 251605 " still gives 61. The
// result 0 means no specialty, whether the occupation has none in the table, is blank or contains
// a letter.
TEST(ItensFAIC, TheSpecialtiesByOccupation) {
  const std::pair<const char*, int64_t> casos[] = {{"225136", 49},   {"225285", 49}, {"225105", 1},
                                                   {" 251605 ", 61}, {"223208", 62}, {"225125", 19},
                                                   {"225142", 0},    {"", 0},        {"2231F9", 0}};
  for (auto [cbo, codigo] : casos) EXPECT_EQ(RetornaEspecialidadeCBO(cbo), codigo) << cbo;
  // 46 rows, 45 codes (two occupations share 49), none of the codes given to no one.
  const auto t = EspecialidadesCboESUS();
  EXPECT_EQ(t.size(), 46u);
  std::vector<int> codigos;
  for (const TEspecialidadeCboESUS& e : t) codigos.push_back(e.Codigo);
  // The sort must come first: unique drops just adjacent equals, and the binary_search below needs
  // ordered codes.
  std::sort(codigos.begin(), codigos.end());
  EXPECT_EQ(std::unique(codigos.begin(), codigos.end()) - codigos.begin(), 45);
  // These 17 codes and the 45 in use add up to 62, the highest code among the cases above. Giving
  // an occupation to one of them means changing this list and both counts.
  for (int semCbo : {9, 23, 24, 31, 35, 38, 39, 41, 44, 46, 48, 50, 51, 52, 53, 54, 60})
    EXPECT_FALSE(std::binary_search(codigos.begin(), codigos.end(), semCbo)) << semCbo;
}

TEST(ItensFAIC, TheTwoListsAndTheirSearches) {
  const std::string_view cid = ListaCboCidESUS();
  // Dashes separate the codes, with none at the end, so the number of entries is the dashes plus
  // one.
  EXPECT_EQ(std::count(cid.begin(), cid.end(), '-') + 1, 34);
  EXPECT_NE(cid.find("2231F9"), std::string_view::npos);
  const std::string& ciap = ListaCiapESUS();
  // Each code takes three characters and a dash, except the last, which has no dash: 686 * 4 - 1 =
  // 2743.
  EXPECT_EQ(ciap.size(), 686u * 4 - 1);
  EXPECT_EQ(ciap.substr(0, 11), "A01-A02-A03");
  EXPECT_EQ(ciap.substr(ciap.size() - 11), "Z27-Z28-Z29");
  for (const char* c : {"A12", "B01", "K23", "Z17", "Z26"}) EXPECT_FALSE(CIAPValido(c)) << c;
  for (const char* c : {"A11", "K86", "T90", "W78", "X99", "Y16"}) EXPECT_TRUE(CIAPValido(c)) << c;
  // Searches of the text inside the joined list.
  EXPECT_FALSE(CIAPValido("57"));
  // A plain substring search finds an empty text at position 0 of any list, so a blank code has to
  // be refused separately. The same holds for the occupation below.
  EXPECT_FALSE(CIAPValido(""));
  EXPECT_FALSE(CBOPermiteCID(""));
  EXPECT_TRUE(CBOPermiteCID("225125"));
  EXPECT_TRUE(CBOPermiteCID("2231F9"));
  EXPECT_FALSE(CBOPermiteCID("223505"));  // a nurse
}

// Fixture for the element writers. The namespace host is a process-wide setting, so it is set
// before each test and blanked afterwards to keep it from reaching other tests.
struct ItensFAICMapa : ::testing::Test {
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // The attendance's elements after one item or referral.
  static std::vector<std::string> Escreve(const Colunas& linha, bool guia, const Colunas& ficha) {
    // Builds the smallest envelope that can hold an item: one master sheet with one attendance.
    // The writer under test then adds its elements to that attendance node.
    TDocumentoESUS doc(dadotransporte_FAIC());
    TNoESUS a =
        OpenTransportEnvelope(doc).Lista("fichaAtendimentoIndividualMaster").Add().Lista("atendimentosIndividuais").Add();
    // Both writers take the item's or referral's own row first and the sheet's row second; the
    // sheet supplies the date for medicines and the professional's occupation and CIAP codes for
    // referrals.
    if (guia) EncaminhamentoFAIC(a, LinhaTesteESUS(linha), LinhaTesteESUS(ficha));
    else MedicamentoFAIC(a, LinhaTesteESUS(linha), LinhaTesteESUS(ficha));
    // Every row written through this helper is also checked against the structure of the transport
    // type, so a case can fail here even when its element list matches.
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAIC(), doc.Texto()), std::vector<std::string>{});
    std::vector<std::string> r;
    // Drops the path in front of the element's name. "atendimentosIndividuais/" is 24 characters
    // long, so a search from position 24 finds the slash after the next level. A slash inside a
    // value is left alone, since it comes later.
    for (const std::string& e : ElementosTesteESUS(doc.Texto(), "ns4:fichaAtendimentoIndividualMasterTransport"))
      r.push_back(e.substr(e.find('/', 24) + 1));
    return r;
  }
};

// An item for 7 days, 1 tablet three times a day (by times per period).
Colunas ItemFAIC() {
  return {{"CD_CATMAT_ESUS", "BR0267530"},
          {"DE_APLICACAO", "ORAL"},
          {"POSOLOGIA", "1 comprimido de 8 em 8 horas"},
          {"DOSE", "1"},
          {"QTD", "21"},
          {"FLG_CONTINUO", "N"},
          {"FLG_FREQUENCIA", "F"},
          {"PERIODO", "3"},
          {"FLG_TRATAMENTO", "D"},
          {"TRATAMENTO", "7"}};
}

// 10/05/2024: the treatment starts on the attendance date.
const Colunas kFichaItensFAIC = {{"DATA_ESUS", "2024-05-11"}, {"CD_CBO", "225125"}};

// The "dose" element carries the POSOLOGIA text, while the DOSE column goes to
// doseFrequenciaQuantidade. With DOSE 0 or 1 and QTD 1 the item is a single dose: usoContinuo is
// forced to false and the frequency and duration elements are left out.
TEST_F(ItensFAICMapa, TheMedicines) {
  struct Caso {
    const char* nome;
    Colunas colunas;
    std::vector<std::string> elementos;
  };
  const std::vector<std::string> cabeca{"codigoCatmat=BR0267530", "viaAdministracao=0"};
  const Caso casos[] = {
      {"times per period",
       {},
       {"dose=1 comprimido de 8 em 8 horas", "doseUnica=false", "usoContinuo=false", "doseFrequenciaTipo=2",
        "doseFrequenciaQuantidade=1", "doseFrequenciaUnidadeMedida=3", "dtInicioTratamento=1715385600000",
        "duracaoTratamento=7", "duracaoTratamentoMedida=1", "quantidadeReceitada=21"}},
      {"DOSE 1 and QTD 1: a single dose, continuous or not",
       {{"QTD", "1"}, {"FLG_CONTINUO", "S"}},
       {"dose=1 comprimido de 8 em 8 horas", "doseUnica=true", "usoContinuo=false", "dtInicioTratamento=1715385600000",
        "quantidadeReceitada=1"}},
      {"DOSE 0 and QTD 1",
       {{"DOSE", "0"}, {"QTD", "1"}},
       {"dose=1 comprimido de 8 em 8 horas", "doseUnica=true", "usoContinuo=false", "dtInicioTratamento=1715385600000",
        "quantidadeReceitada=1"}},
      {"DOSE 1 and QTD 2, continuous, by period without a shift",
       {{"QTD", "2"}, {"FLG_CONTINUO", "S"}, {"FLG_FREQUENCIA", "P"}, {"PERIODO", ""}},
       {"dose=1 comprimido de 8 em 8 horas", "doseUnica=false", "usoContinuo=true", "doseFrequenciaTipo=1",
        "doseFrequenciaQuantidade=1", "doseFrequenciaUnidadeMedida=1", "dtInicioTratamento=1715385600000",
        "duracaoTratamento=7", "duracaoTratamentoMedida=1", "quantidadeReceitada=2"}},
      {"by period at night, for weeks",
       {{"DOSE", "2"},
        {"FLG_FREQUENCIA", "P"},
        {"FLG_TURNO", "N"},
        {"PERIODO", "1"},
        {"FLG_TRATAMENTO", "S"},
        {"TRATAMENTO", "2"}},
       {"dose=1 comprimido de 8 em 8 horas", "doseUnica=false", "usoContinuo=false", "doseFrequenciaTipo=1",
        "doseFrequencia=Noite", "doseFrequenciaQuantidade=2", "doseFrequenciaUnidadeMedida=1",
        "dtInicioTratamento=1715385600000", "duracaoTratamento=2", "duracaoTratamentoMedida=2", "quantidadeReceitada=21"}},
      {"by interval, for an undetermined time",
       {{"FLG_FREQUENCIA", "I"}, {"FLG_INTERVALO", "08"}, {"FLG_TRATAMENTO", "I"}, {"TRATAMENTO", ""}},
       {"dose=1 comprimido de 8 em 8 horas", "doseUnica=false", "usoContinuo=false", "doseFrequenciaTipo=3",
        "doseFrequencia=08", "dtInicioTratamento=1715385600000", "duracaoTratamentoMedida=4", "quantidadeReceitada=21"}},
      {"another letter, for months",
       {{"FLG_FREQUENCIA", "X"}, {"FLG_TRATAMENTO", "M"}, {"TRATAMENTO", "3"}},
       {"dose=1 comprimido de 8 em 8 horas", "doseUnica=false", "usoContinuo=false", "doseFrequenciaTipo=2",
        "doseFrequenciaQuantidade=21", "doseFrequenciaUnidadeMedida=1", "dtInicioTratamento=1715385600000",
        "duracaoTratamento=3", "duracaoTratamentoMedida=3", "quantidadeReceitada=21"}},
      {"no kind, no unit of duration",
       {{"FLG_FREQUENCIA", ""}, {"FLG_TRATAMENTO", ""}},
       {"dose=1 comprimido de 8 em 8 horas", "doseUnica=false", "usoContinuo=false", "doseFrequenciaTipo=2",
        "doseFrequenciaQuantidade=21", "doseFrequenciaUnidadeMedida=1", "dtInicioTratamento=1715385600000",
        "duracaoTratamento=7", "quantidadeReceitada=21"}},
  };
  for (const Caso& k : casos) {
    Colunas p = ItemFAIC();
    // Assignment by key replaces a base column or adds one the base lacks, such as FLG_TURNO or
    // FLG_INTERVALO.
    for (const auto& [col, v] : k.colunas) p[col] = v;
    std::vector<std::string> esperado = cabeca;
    esperado.insert(esperado.end(), k.elementos.begin(), k.elementos.end());
    // Whole lists are compared, so the order of the elements and the absence of optional ones are
    // checked too.
    EXPECT_EQ(Escreve(p, false, kFichaItensFAIC), esperado) << k.nome;
  }
  // 150 characters with a comma: the first 100, the comma kept; accented letters
  // count one each.
  Colunas longo = ItemFAIC();
  // The opening text has 33 characters, so 33 + 117 = 150. The cut at 100 leaves 67 of the x's;
  // counting bytes instead would leave 65, because "ó" and "é" take two bytes each in UTF-8.
  const std::string posologia = "Tomar 1 comprimido, após o café, " + std::string(117, 'x');
  longo["POSOLOGIA"] = posologia;
  const std::vector<std::string> e = Escreve(longo, false, kFichaItensFAIC);
  ASSERT_GT(e.size(), 2u);
  EXPECT_EQ(e[2], "dose=Tomar 1 comprimido, após o café, " + std::string(67, 'x'));
  // The route's code by its text.
  Colunas via = ItemFAIC();
  via["DE_APLICACAO"] = "oftálmica";
  EXPECT_EQ(Escreve(via, false, kFichaItensFAIC)[1], "viaAdministracao=20");
  // A column that is not a whole number leaves the sheet out.
  for (const char* col : {"DOSE", "QTD", "PERIODO", "TRATAMENTO"}) {
    Colunas p = ItemFAIC();
    p[col] = "1,5";
    EXPECT_THROW(Escreve(p, false, kFichaItensFAIC), Exception) << col;
  }
  Colunas semDose = ItemFAIC();
  // A blank DOSE is refused, whereas the cases above accept a blank PERIODO with frequency P and a
  // blank TRATAMENTO with duration I.
  semDose["DOSE"] = "";
  EXPECT_THROW(Escreve(semDose, false, kFichaItensFAIC), Exception);
}

// Type "XX" means the specialty is looked up from the referral's CD_CBO; any other type is read as
// the code itself, so " 07" gives 7 and the occupation 999999 is ignored. Risk "X" becomes 3 and a
// number passes through.
TEST_F(ItensFAICMapa, TheReferrals) {
  struct Caso {
    const char* nome;
    Colunas guia, ficha;
    std::vector<std::string> elementos;
  };
  // These are occupations of the sheet's professional, not of the referral's target. CBOPermiteCID
  // accepts the first and refuses the second, which decides between CID and CIAP.
  const Colunas medico = {{"CD_CBO", "225125"}};
  const Colunas enfermeira = {{"CD_CBO", "223505"}};
  // A permitted CID is written without its dot: "I10.0" becomes "I100". Otherwise the CIAP comes
  // from the sheet's pairs of CD_CIAPn and CD_SIAn. A pair counts when its key is filled and its
  // code is in the list, so "57" is passed over for K86 in the second pair. With no usable pair,
  // A01 is written.
  const Caso casos[] = {
      {"type XX to 225285, a doctor's CID",
       {{"FLG_TIPO_ESUS", "XX"}, {"CD_CBO", "225285"}, {"CD_CID", "I10.0"}, {"FLG_RISCO_ESUS", "X"}},
       medico,
       {"especialidade=49", "hipoteseDiagnosticoCid10=I100", "classificacaoRisco=3"}},
      {"a type's code, risk 2",
       {{"FLG_TIPO_ESUS", " 07"}, {"CD_CBO", "999999"}, {"CD_CID", "N39.0"}, {"FLG_RISCO_ESUS", "2"}},
       medico,
       {"especialidade=7", "hipoteseDiagnosticoCid10=N390", "classificacaoRisco=2"}},
      {"a nurse's sheet with a CID gets the CIAP",
       {{"FLG_TIPO_ESUS", "XX"}, {"CD_CBO", "225136"}, {"CD_CID", "I10"}, {"FLG_RISCO_ESUS", "X"}},
       {{"CD_CBO", "223505"}, {"CD_CIAP1", "2"}, {"CD_SIA1", "K86"}},
       {"especialidade=49", "hipoteseDiagnosticoCiap2=K86", "classificacaoRisco=3"}},
      {"a doctor's referral without CID",
       {{"FLG_TIPO_ESUS", "XX"}, {"CD_CBO", "225120"}, {"FLG_RISCO_ESUS", "X"}},
       {{"CD_CBO", "225125"}, {"CD_CIAP1", "2"}, {"CD_SIA1", "K86"}},
       {"especialidade=6", "hipoteseDiagnosticoCiap2=K86", "classificacaoRisco=3"}},
      {"57 is not in the list, K86 is",
       {{"FLG_TIPO_ESUS", "XX"}, {"CD_CBO", "225120"}, {"CD_CID", "I10"}, {"FLG_RISCO_ESUS", "X"}},
       {{"CD_CBO", "223505"}, {"CD_CIAP1", "6"}, {"CD_SIA1", "57"}, {"CD_CIAP2", "2"}, {"CD_SIA2", "K86"}},
       {"especialidade=6", "hipoteseDiagnosticoCiap2=K86", "classificacaoRisco=3"}},
      {"none gives A01",
       {{"FLG_TIPO_ESUS", "XX"}, {"CD_CBO", "225120"}, {"CD_CID", "I10"}, {"FLG_RISCO_ESUS", "X"}},
       enfermeira,
       {"especialidade=6", "hipoteseDiagnosticoCiap2=A01", "classificacaoRisco=3"}},
      {"a CIAP code without its key counts for nothing",
       {{"FLG_TIPO_ESUS", "XX"}, {"CD_CBO", "225120"}, {"FLG_RISCO_ESUS", "X"}},
       {{"CD_CBO", "223505"}, {"CD_SIA1", "K86"}},
       {"especialidade=6", "hipoteseDiagnosticoCiap2=A01", "classificacaoRisco=3"}},
  };
  for (const Caso& k : casos) EXPECT_EQ(Escreve(k.guia, true, k.ficha), k.elementos) << k.nome;
  // A code that is not a number leaves the sheet out.
  EXPECT_THROW(Escreve({{"FLG_TIPO_ESUS", "AB"}, {"FLG_RISCO_ESUS", "X"}}, true, medico), Exception);
  // The occupation 225120 resolves to 6 in the cases above, so the risk letter "Y" is what raises
  // the exception here.
  EXPECT_THROW(Escreve({{"FLG_TIPO_ESUS", "XX"}, {"CD_CBO", "225120"}, {"FLG_RISCO_ESUS", "Y"}}, true, medico), Exception);
}

}  // namespace
}  // namespace vel::esus
