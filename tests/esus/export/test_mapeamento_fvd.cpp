// A home-visit sheet's row and a territorial visit's row turned into the visit
// record: a plain visit in the file's order, the reasons and the outcome gate, the
// measurement rules as one table under a comma-decimal locale, the micro-area, the
// territorial subset, and the rows that leave the visit out.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/visitas/u_mapeamento_fvd.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

// Sheet 345 of unit 12 on 10/03/2024 at 08:30, patient 4521 born on 02/01/1980,
// with card and CPF, the outcome computed 1, nothing ticked.
Colunas SimplesFVD() {
  // DATA_ESUS and the birth date are stored one day after the real ones. They are written as
  // midnight UTC, so the 11th at 00:00 UTC is 21:00 of the 10th at São Paulo. Both documents are
  // present, which lets the tests see which one wins, and the micro-area and the property are
  // absent, which shows their defaults.
  return {{"NFICHA", "345"},
          {"NMATRICULA", "4521"},
          {"DATA_ESUS", "2024-03-11"},
          {"HORA", "08:30"},
          {"DATANASCIMENTO_ESUS", "1980-01-03"},
          {"SEXO", "F"},
          {"NCARTAO", "700000000000345"},
          {"CPF", "123.456.789-09"},
          {"ESUS_VD_DESFECHO", "1"},
          {"MEDICO_CNS", "898001160347225"},
          {"CD_CBO", "515105"},
          {"INE", "0001234567"}};
}

// Visit 77 of unit 12 on 10/03/2024 at 13:05, a home, nothing ticked.
Colunas SimplesFVT() {
  // The column names lack the VD and VT parts used by the home visit: FLG_DESFECHO and MICROAREA
  // here, ESUS_VD_DESFECHO and FLG_VD_MICROAREA there. There is no patient column at all, and the
  // mapping must do without one.
  return {{"NFICHA", "77"},
          {"DATA_ESUS", "2024-03-11"},
          {"HORA", "13:05:00"},
          {"FLG_DESFECHO", "1"},
          {"FLG_TIPO_IMOVEL", "01"},
          {"MICROAREA", "05"},
          {"MEDICO_CNS", "898001160347225"},
          {"CD_CBO", "515140"},
          {"INE", "0001234567"}};
}

// Lays b's columns over a copy of a, so the plain sheets stay untouched. A blank value is stored
// as a blank, while the marker "<null>" removes the column, which keeps the two inputs apart. The
// marker acts on a and is not carried into the result.
Colunas ComFVD(Colunas a, const Colunas& b) {
  for (const auto& [k, v] : b) {
    if (v == "<null>") a.erase(k);
    else a[k] = v;
  }
  return a;
}

// The host is a process-wide setting, so it is set for each test and blanked after it.
struct MapeamentoFVD : ::testing::Test {
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // Both kinds of visit go into the same master record and are read back by the same path; only
  // the mapping called differs. The document preference has no meaning for a territorial visit,
  // which has no citizen, so it is ignored there.
  static std::vector<std::string> Elementos(const Colunas& p, bool territorial = false, bool prefereCPF = false) {
    TDocumentoESUS doc(dadotransporte_FVD());
    const TUnidadeAtendimentoESUS u{1234567, 12, "3199999"};
    if (territorial) PreencheVisitaTerritorial(OpenTransportEnvelope(doc), LinhaTesteESUS(p), u);
    else PreencheVisitaDomiciliar(OpenTransportEnvelope(doc), LinhaTesteESUS(p), u, prefereCPF);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaVisitaDomiciliarMasterTransport");
  }
  // The visit's elements, without their path's first part.
  static std::vector<std::string> Visita(const Colunas& p, bool territorial = false, bool prefereCPF = false) {
    std::vector<std::string> r;
    const std::string_view v = "visitasDomiciliares/";
    for (const std::string& e : Elementos(p, territorial, prefereCPF))
      if (e.starts_with(v)) r.push_back(e.substr(v.size()));
    // Header elements and uuidFicha do not start with the prefix and are dropped, so what is left
    // starts at turno.
    return r;
  }
  // Just the reason codes, in the order written; 14 is the length of "motivosVisita=". An empty
  // result means that no reason was written, not that the visit is missing.
  static std::vector<std::string> Motivos(const Colunas& p, bool territorial = false) {
    std::vector<std::string> r;
    for (const std::string& e : Visita(p, territorial))
      if (e.starts_with("motivosVisita=")) r.push_back(e.substr(14));
    return r;
  }
};

TEST_F(MapeamentoFVD, APlainVisitInTheFilesOrder) {
  // In this record the uuidFicha and the origin come before the header, the reverse of the
  // vaccination record. The uuid is the unit's 1234567, the sheet number padded to ten digits, a
  // tag for the kind of sheet, and the unit number 12, also padded to ten.
  const std::vector<std::string> cabeca = {
      "uuidFicha=1234567-0000000345-FDVD-0000-0000-0000000012",
      "tpCdsOrigem=3",
      "headerTransport/profissionalCNS=898001160347225",
      "headerTransport/cboCodigo_2002=515105",
      "headerTransport/cnes=1234567",
      "headerTransport/ine=0001234567",
      "headerTransport/dataAtendimento=1710115200000",
      "headerTransport/codigoIbgeMunicipio=3199999",
  };
  std::vector<std::string> esperado = cabeca;
  // The bare "microArea" only marks the place that element would have, between the outcome and
  // stForaArea, and is skipped when the list is built: the plain sheet has no micro-area, so
  // stForaArea is true. With both documents present and no preference the card is written and the
  // CPF is not.
  for (const char* e :
       {"turno=1", "numProntuario=1004521", "cnsCidadao=700000000000345", "dtNascimento=315705600000", "sexo=1",
        "statusVisitaCompartilhadaOutroProfissional=false", "desfecho=1", "microArea", "stForaArea=true", "tipoDeImovel=1"})
    if (std::string_view(e) != "microArea") esperado.push_back(std::string("visitasDomiciliares/") + e);
  EXPECT_EQ(Elementos(SimplesFVD()), esperado);

  // The territorial one: no citizen, no measurement, property 2 when blank.
  std::vector<std::string> t = Elementos(ComFVD(SimplesFVT(), {{"TEMPERATURA", "36"}, {"PESO", "70"}}), true);
  // The same unit with sheet 77 and the tag FDVT: the tag keeps a territorial visit's uuid apart
  // from that of a home visit with the same number.
  EXPECT_EQ(t.at(0), "uuidFicha=1234567-0000000077-FDVT-0000-0000-0000000012");
  // Skips the eight elements of identification and header, as many as in the home visit. The
  // remainder is compared whole, so the temperature and weight given in the row are shown to be
  // ignored.
  EXPECT_EQ(std::vector<std::string>(t.begin() + 8, t.end()),
            (std::vector<std::string>{"visitasDomiciliares/turno=2",
                                      "visitasDomiciliares/statusVisitaCompartilhadaOutroProfissional=false",
                                      "visitasDomiciliares/desfecho=1", "visitasDomiciliares/microArea=05",
                                      "visitasDomiciliares/stForaArea=false", "visitasDomiciliares/tipoDeImovel=1"}));
}

// In the layout's table order, only for an outcome below 2; 'S' as stored only.
TEST_F(MapeamentoFVD, TheReasonsAndTheOutcomeGate) {
  // Deliberately listed out of order: 37, 11 and 1 must come out as 1, 11, 37. The lower-case "s"
  // and the " S" with a blank before it are not ticks, so diabetes and asthma give nothing.
  const Colunas tres = {{"FLG_VT_TT_FOCAL", "S"},
                        {"FLG_VD_HIPERTENSAO", "S"},
                        {"FLG_VD_CADASTRO", "S"},
                        {"FLG_VD_DIABETES", "s"},
                        {"FLG_VD_ASMA", " S"}};
  EXPECT_EQ(Motivos(ComFVD(SimplesFVD(), tres)), (std::vector<std::string>{"1", "11", "37"}));
  // A gated outcome drops the reasons only; the visit and its outcome are still written.
  const std::vector<std::string> v3 = Visita(ComFVD(SimplesFVD(), ComFVD(tres, {{"ESUS_VD_DESFECHO", "3"}})));
  EXPECT_FALSE(TemElementoESUS(v3, "motivosVisita"));
  EXPECT_TRUE(TemElementoESUS(v3, "desfecho=3"));
  // Outcome 2 is the edge: the gate already closes there, with the same three flags ticked.
  EXPECT_TRUE(Motivos(ComFVD(SimplesFVD(), ComFVD(tres, {{"ESUS_VD_DESFECHO", "2"}}))).empty());
  // No outcome stored (the window's search gives 1; a blank reads 1 too).
  const std::vector<std::string> v0 = Visita(ComFVD(SimplesFVD(), ComFVD(tres, {{"ESUS_VD_DESFECHO", "<null>"}})));
  EXPECT_TRUE(TemElementoESUS(v0, "desfecho=1"));
  // A blank outcome replaces the plain sheet's "1" here and is read as 1, so the gate stays open.
  EXPECT_EQ(Motivos(ComFVD(SimplesFVD(), ComFVD(tres, {{"ESUS_VD_DESFECHO", " "}}))),
            (std::vector<std::string>{"1", "11", "37"}));

  // Every flag: the table's 36 codes in its order, no 26.
  const char* colunas[] = {"CADASTRO",    "PERIODICA", "INTERNACAO",  "CAMPANHA",     "PREVENCAO",     "OUTRO",
                           "CONSULTA",    "EXAME",     "VACINACAO",   "BUSCA_ATIVA",  "GESTANTE",      "PUERPERA",
                           "RN",          "CRIANCA",   "DESNUTRICAO", "REABILITACAO", "HIPERTENSAO",   "DIABETES",
                           "ASMA",        "DPOC",      "CANCER",      "CRONICO",      "HANSENIASE",    "TUBERCULOSE",
                           "SINTOMATICO", "TABAGISTA", "ACAMADO",     "VULNERAVEL",   "BOLSA_FAMILIA", "MENTAL",
                           "ALCOOL",      "DROGA"};
  Colunas todos = SimplesFVD();
  // The thirty-two home-visit flags and the four FLG_VT_ ones below make up the 36 codes.
  for (const char* c : colunas) todos[std::string("FLG_VD_") + c] = "S";
  for (const char* c : {"AC_EDUCATIVA", "IM_FOCO", "AC_MECANICA", "TT_FOCAL"}) todos[std::string("FLG_VT_") + c] = "S";
  // The order is the table's and not ascending: 29 comes right after 1, and 32 and 33 stand
  // between 18 and 19. Sorting the codes would break the expected file.
  EXPECT_EQ(Motivos(todos),
            (std::vector<std::string>{"1",  "29", "25", "27", "31", "28", "2",  "3",  "4",  "30", "5",  "6",
                                      "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16", "17", "18",
                                      "32", "33", "19", "20", "21", "22", "23", "24", "34", "35", "36", "37"}));
}

// Each measurement inside its range only, the others written all the same; the
// decimals with a point whatever the process's separator.
TEST_F(MapeamentoFVD, TheMeasurementsAsOneTable) {
  // Puts the process under a locale that writes 36,7, so a number formatted through the locale
  // would show a comma and fail the cases with decimals.
  LocaleVirgula locale;
  // Stops the test when the locale is not installed; without it the cases would pass without
  // proving anything about the separator.
  ASSERT_TRUE(locale.Ativo()) << "no comma locale (package locales)";
  struct Caso {
    const char *coluna, *valor, *elemento;  // elemento null: none written
  };
  // The range is checked on the stored value, before rounding: 24.9 and 250.4 would round to 25
  // and 250, yet neither is written. Whole measurements round a half to the even neighbour, so
  // 72.5 and 80.5 go down and 73.5 goes up; the temperature keeps one decimal. A weight of 1000
  // stands as it is, while 3250 is taken as grams and divided by 1000.
  const Caso casos[] = {
      {"PESO", "72.6", "pesoAcompanhamentoNutricional=73"},
      {"PESO", "72.5", "pesoAcompanhamentoNutricional=72"},  // a half to the even neighbour
      {"PESO", "73.5", "pesoAcompanhamentoNutricional=74"},
      {"PESO", "1000", "pesoAcompanhamentoNutricional=1000"},
      {"PESO", "3250", "pesoAcompanhamentoNutricional=3.25"},  // grams
      {"PESO", "0", nullptr},
      {"PESO", "-3", nullptr},
      {"ESTATURA", "24.9", nullptr},
      {"ESTATURA", "25", "alturaAcompanhamentoNutricional=25"},
      {"ESTATURA", "250", "alturaAcompanhamentoNutricional=250"},
      {"ESTATURA", "250.4", nullptr},
      {"PRESSAO1", "999", "pressaoSistolica=999"},
      {"PRESSAO1", "1000", nullptr},
      {"PRESSAO2", "80.5", "pressaoDiastolica=80"},
      {"PRESSAO2", "0", nullptr},
      {"TEMPERATURA", "36.66", "temperatura=36.7"},
      {"TEMPERATURA", "50", "temperatura=50"},
      {"TEMPERATURA", "50.1", nullptr},
      {"GLICEMIA_CAPILAR", "800", "glicemia=800"},
      {"GLICEMIA_CAPILAR", "801", nullptr},
  };
  // Keeps only the measurement elements, in their order. The prefix "pressao" covers both
  // pressures, and the break adds an element once even if two prefixes should match it.
  auto medidas = [](const std::vector<std::string>& v) {
    std::vector<std::string> r;
    for (const std::string& e : v)
      for (const char* p : {"peso", "altura", "pressao", "temperatura", "glicemia", "tipoGlicemia"})
        if (e.starts_with(p)) {
          r.push_back(e);
          break;
        }
    return r;
  };
  for (const Caso& k : casos) {
    const std::string nome = std::string(k.coluna) + " " + k.valor;
    const std::vector<std::string> v = Visita(ComFVD(SimplesFVD(), {{k.coluna, k.valor}}));
    std::vector<std::string> esperado;
    if (k.elemento) esperado.push_back(k.elemento);
    // A glycaemia always brings its type with it, and the row has none here, so the default 3 is
    // expected as a second element. The out-of-range 801 brings neither.
    if (k.elemento && std::string_view(k.coluna) == "GLICEMIA_CAPILAR") esperado.push_back("tipoGlicemia=3");
    EXPECT_EQ(medidas(v), esperado) << nome;
    // Nothing else lost.
    EXPECT_TRUE(TemElementoESUS(v, "tipoDeImovel=1")) << nome;
  }
  // Written together, in the layout's order.
  EXPECT_EQ(medidas(Visita(ComFVD(SimplesFVD(), {{"GLICEMIA_CAPILAR", "99.5"},
                                                 {"GLICEMIA_TIPO", "J"},
                                                 {"TEMPERATURA", "36.66"},
                                                 {"PRESSAO2", "80"},
                                                 {"PRESSAO1", "120"},
                                                 {"ESTATURA", "160.5"},
                                                 {"PESO", "3250"}}))),
            (std::vector<std::string>{"pesoAcompanhamentoNutricional=3.25", "alturaAcompanhamentoNutricional=160",
                                      "pressaoSistolica=120", "pressaoDiastolica=80", "temperatura=36.7", "glicemia=100",
                                      "tipoGlicemia=0"}));
  // The glycaemia's type only with a glycaemia.
  struct Tipo {
    // The stored glycaemia, the stored type, and the element expected; null means that no type may
    // be written, whatever its value.
    const char *glicemia, *tipo, *escrito;
  };
  // J, P and R give 0, 1 and 2, a trailing blank being ignored; another text or a blank gives 3.
  // With 801 or 0 the glycaemia itself is left out, and a valid type does not bring it back.
  const Tipo tipos[] = {{"90", "J", "tipoGlicemia=0"},
                        {"90", "P", "tipoGlicemia=1"},
                        {"90", "R ", "tipoGlicemia=2"},
                        {"90", "Hi", "tipoGlicemia=3"},
                        {"90", "", "tipoGlicemia=3"},
                        {"801", "J", nullptr},
                        {"0", "R", nullptr}};
  for (const Tipo& k : tipos) {
    const std::vector<std::string> v =
        Visita(ComFVD(SimplesFVD(), {{"GLICEMIA_CAPILAR", k.glicemia}, {"GLICEMIA_TIPO", k.tipo}}));
    if (k.escrito) EXPECT_TRUE(TemElementoESUS(v, k.escrito)) << k.glicemia << " " << k.tipo;
    else EXPECT_FALSE(TemElementoESUS(v, "tipoGlicemia")) << k.glicemia << " " << k.tipo;
  }
  EXPECT_EQ(PesoFVD(2500.5), 2.5);  // 2500 to the even, then kilograms
  EXPECT_EQ(TemperaturaFVD(0), std::nullopt);
}

// 'FA' in any case or blank: out of the area; otherwise the micro-area as stored.
TEST_F(MapeamentoFVD, TheMicroAreaAndTheProperty) {
  struct Caso {
    const char *microarea, *imovel;
    std::vector<std::string> esperado;
  };
  // The area rule ignores case and surrounding blanks for 'FA', and an area code keeps its leading
  // zero as in "03". The property is read as a number instead, so "07" is written as 7, and a
  // blank becomes 1.
  const Caso casos[] = {
      {"fa", "07", {"desfecho=1", "stForaArea=true", "tipoDeImovel=7"}},
      {" FA", "", {"desfecho=1", "stForaArea=true", "tipoDeImovel=1"}},
      {"03", "99", {"desfecho=1", "microArea=03", "stForaArea=false", "tipoDeImovel=99"}},
      {"  ", "01", {"desfecho=1", "stForaArea=true", "tipoDeImovel=1"}},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> v =
        Visita(ComFVD(SimplesFVD(), {{"FLG_VD_MICROAREA", k.microarea}, {"FLG_VD_TIPO_IMOVEL", k.imovel}}));
    // Six elements come first because the plain sheet has a patient number, a card, a birth date
    // and a sex. No reason or measurement is set, so the outcome follows them directly.
    v.erase(v.begin(), v.begin() + 6);  // turno ... statusVisitaCompartilhada
    EXPECT_EQ(v, k.esperado) << k.microarea;
  }
  // The shared-visit flag is trimmed before it is compared, unlike the reason flags, where " S"
  // does not count.
  EXPECT_TRUE(TemElementoESUS(Visita(ComFVD(SimplesFVD(), {{"ESUS_VD_COMPART", " S "}})),
                              "statusVisitaCompartilhadaOutroProfissional=true"));
  // The CPF preferred; neither document: no element at all.
  const std::vector<std::string> cpf = Visita(SimplesFVD(), false, true);
  EXPECT_TRUE(TemElementoESUS(cpf, "cpfCidadao=12345678909"));
  EXPECT_FALSE(TemElementoESUS(cpf, "cnsCidadao"));
  // A blank card and a CPF mask without digits both count as no document, and the visit is still
  // written.
  const std::vector<std::string> sem = Visita(ComFVD(SimplesFVD(), {{"NCARTAO", " "}, {"CPF", ".   .   -"}}));
  EXPECT_FALSE(TemElementoESUS(sem, "cpfCidadao"));
  EXPECT_FALSE(TemElementoESUS(sem, "cnsCidadao"));
}

// Reasons 28, 29 (a home only), 34 to 37; the registration, campaign and
// prevention flags and FLG_FORA never read.
TEST_F(MapeamentoFVD, TheTerritorialSubset) {
  // With the plain row's property "01" both give a reason, 29 and 35. Changing only the property
  // to "02" takes away 29 and leaves 35, so the home condition belongs to that one reason.
  const Colunas focos = {{"FLG_PERIODICA", "S"}, {"FLG_IM_FOCO", "S"}};
  EXPECT_EQ(Motivos(ComFVD(SimplesFVT(), focos), true), (std::vector<std::string>{"29", "35"}));
  EXPECT_EQ(Motivos(ComFVD(SimplesFVT(), ComFVD(focos, {{"FLG_TIPO_IMOVEL", "02"}})), true),
            (std::vector<std::string>{"35"}));
  EXPECT_EQ(Motivos(ComFVD(SimplesFVT(),
                           {{"FLG_OUTRO", "S"}, {"FLG_AC_EDUCATIVA", "S"}, {"FLG_AC_MECANICA", "S"}, {"FLG_TT_FOCAL", "S"}}),
                    true),
            (std::vector<std::string>{"28", "34", "36", "37"}));
  // In a home visit these three reasons have codes of their own; here, ticked with the outcome at
  // 1, they still write nothing.
  EXPECT_TRUE(
      Motivos(ComFVD(SimplesFVT(), {{"FLG_CADASTRO", "S"}, {"FLG_CAMPANHA", "S"}, {"FLG_PREVENCAO", "S"}}), true).empty());
  // The outcome gate is the same as for a home visit: 2 silences the reasons and is itself
  // written.
  const std::vector<std::string> recusada = Visita(ComFVD(SimplesFVT(), ComFVD(focos, {{"FLG_DESFECHO", "2"}})), true);
  EXPECT_FALSE(TemElementoESUS(recusada, "motivosVisita"));
  EXPECT_TRUE(TemElementoESUS(recusada, "desfecho=2"));
  struct Caso {
    Colunas mudadas;
    std::vector<std::string> tem;
  };
  // An absent hour gives shift 1 instead of an error, though an hour that cannot be read still
  // fails. A blank property gives 2, where a home visit gives 1. FLG_FORA has no say in either
  // direction: 'N' does not bring FA into the area, and 'S' does not take 05 out of it.
  const Caso casos[] = {
      {{{"HORA", "<null>"}}, {"turno=1"}},
      {{{"FLG_TIPO_IMOVEL", ""}}, {"tipoDeImovel=2"}},
      {{{"FLG_TIPO_IMOVEL", "12"}}, {"tipoDeImovel=12"}},
      {{{"MICROAREA", "FA"}, {"FLG_FORA", "N"}}, {"stForaArea=true"}},
      {{{"FLG_FORA", "S"}}, {"microArea=05", "stForaArea=false"}},
      {{{"FLG_COMPARTILHADO", "S"}}, {"statusVisitaCompartilhadaOutroProfissional=true"}},
  };
  for (const Caso& k : casos) {
    const std::vector<std::string> v = Visita(ComFVD(SimplesFVT(), k.mudadas), true);
    for (const std::string& t : k.tem) EXPECT_TRUE(TemElementoESUS(v, t)) << t;
    // Checked for each case, since no change to the row may bring a citizen's element into a
    // territorial visit.
    for (const char* n : {"numProntuario", "cnsCidadao", "cpfCidadao", "dtNascimento", "sexo"})
      EXPECT_FALSE(TemElementoESUS(v, n)) << n;
  }
}

// What cannot be converted leaves the visit out, with nothing written.
TEST_F(MapeamentoFVD, RowsThatLeaveTheVisitOut) {
  struct Caso {
    const char* nome;
    Colunas mudadas;
    const char* mensagem;
    // False unless a case says otherwise, so only the last two cases go through the territorial
    // mapping.
    bool territorial = false;
  };
  // Messages about numbers quote the column and the stored text, so a user can find the row. "0A"
  // shows that a number must be readable to its end: a leading zero alone is not enough. A missing
  // date stops both kinds of visit with the same message.
  const Caso casos[] = {
      {"an hour that is no number", {{"HORA", "__:__"}}, "hora inválida: '__:__'"},
      {"no birth date", {{"DATANASCIMENTO_ESUS", "<null>"}}, "sem data de nascimento"},
      {"no date", {{"DATA_ESUS", "<null>"}}, "sem data da visita"},
      {"an outcome that is no number", {{"ESUS_VD_DESFECHO", "X"}}, "ESUS_VD_DESFECHO não é um número: 'X'"},
      {"a property that is no number", {{"FLG_VD_TIPO_IMOVEL", "0A"}}, "FLG_VD_TIPO_IMOVEL não é um número: '0A'"},
      {"a visit without a date", {{"DATA_ESUS", "<null>"}}, "sem data da visita", true},
      {"a visit's hour that is no number", {{"HORA", "x1:00"}}, "hora inválida: 'x1:00'", true},
  };
  for (const Caso& k : casos) {
    TDocumentoESUS doc(dadotransporte_FVD());
    TNoESUS env = OpenTransportEnvelope(doc);
    const TUnidadeAtendimentoESUS u{1234567, 12, "3199999"};
    try {
      if (k.territorial) PreencheVisitaTerritorial(env, LinhaTesteESUS(ComFVD(SimplesFVT(), k.mudadas)), u);
      else PreencheVisitaDomiciliar(env, LinhaTesteESUS(ComFVD(SimplesFVD(), k.mudadas)), u, false);
      ADD_FAILURE() << k.nome << ": written";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), k.mensagem) << k.nome;
    }
    // Counts the visits in the envelope itself, so even an empty record left behind by a failed
    // conversion would be noticed.
    EXPECT_EQ(env.Lista("fichaVisitaDomiciliarMaster").Count(), 0) << k.nome;
  }
}

}  // namespace
}  // namespace vel::esus
