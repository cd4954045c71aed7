// The vaccination document of the national health-data network: the derived values
// as a table, the offsets in two time zones, the file names, and four documents
// (routine with the leprosy contact, the special strategy with its Condition and
// "R69", another origin, homologation) against documents written by hand, member
// by member.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>

#include "support/valida_fhir.h"
#include "vaccination/u_documento_rnds.h"

using namespace vel;

namespace {

using JsonO = nlohmann::ordered_json;

// The time zone for a scope.
struct Fuso {
  // Holds the zone found on entry, as a copy: the pointer from getenv may stop being valid once
  // setenv changes the environment.
  std::string antes;
  // Tells a variable that was unset from one set to an empty text; antes is empty in both cases,
  // but the destructor must undo them differently.
  bool tinha = false;
  // Changes TZ for the whole process, so the object belongs in a narrow block and no other thread
  // should be reading the time zone while it lives.
  explicit Fuso(const char* tz) {
    if (const char* a = std::getenv("TZ")) antes = a, tinha = true;
    setenv("TZ", tz, 1);
    // The C library keeps its own zone state; tzset makes it read the new TZ before the test asks
    // for local times.
    tzset();
  }
  // Runs at the end of the block, also when an ASSERT returns early or an exception unwinds, so a
  // later test finds the zone it would have had.
  ~Fuso() {
    if (tinha) setenv("TZ", antes.c_str(), 1);
    else unsetenv("TZ");
    // Needed after the restore too, or the library could go on with the zone of the scope.
    tzset();
  }
};

// Every path whose value differs, with both values.
std::vector<std::string> Diferencas(const std::string& esperado, const std::string& obtido) {
  // flatten turns each document into pairs of path and leaf, such as "/entry/0/resource/id" and
  // "transient-0", so nested members compare in one loop. Order is lost to this comparison, and an
  // empty object or array flattens to null; the text comparison in ComparaDocumento covers both.
  // Text that isn't JSON makes parse throw.
  const JsonO e = JsonO::parse(esperado).flatten(), o = JsonO::parse(obtido).flatten();
  std::vector<std::string> r;
  // First pass: paths that are missing or hold another value. A wrong type would read /type:
  // "document" / "collection", expected value first, and a missing path shows "-". Both documents
  // are const, so contains must come before the lookup: a const operator[] requires the key to
  // exist.
  for (auto it = e.begin(); it != e.end(); ++it)
    if (!o.contains(it.key()) || o[it.key()] != it.value())
      r.push_back(it.key() + ": " + it.value().dump() + " / " + (o.contains(it.key()) ? o[it.key()].dump() : "-"));
  // Second pass: paths found in the obtained document alone. Differing values were reported above
  // and are not repeated here.
  for (auto it = o.begin(); it != o.end(); ++it)
    if (!e.contains(it.key())) r.push_back(it.key() + ": - / " + it.value().dump());
  return r;
}

// The sheet's side of the input, which tests copy and alter. Card and CPF carry blanks and
// punctuation on purpose of the expected documents, which hold bare digits: "700 0000 0009 9101"
// must come out as "700000000099101". A change here also changes what the handwritten documents
// must say.
TLinhaRNDS Linha() {
  TLinhaRNDS l;
  l.Unidade = 1;
  l.Ficha = 2341;
  l.Vacina = 15;
  l.Data = EncodeDate(2024, 3, 10);
  l.NCartao = "700 0000 0009 9101";
  l.Cpf = "123.456.789-09";
  l.Cnes = "2765432";
  l.MedicoCns = "796030824628194";
  return l;
}

// One applied dose, the partner of Linha. Several values are raw, so that the whole document also
// exercises the conversions: the lot "ab-x 12.3" is expected as "AB-X12.3" and the group "0" as
// "00". Tests that need another case override single fields.
TVacinaRNDS Vacina() {
  TVacinaRNDS v;
  v.Vacina = 15;
  v.Estrategia = 1;
  v.Dose = "8";
  v.DtVacina = EncodeDate(2024, 3, 10);
  v.Lote = "ab-x 12.3";
  v.Validade = EncodeDate(2025, 5, 31);
  v.Fabricante = "154";
  v.Via = "2";
  v.Local = "8";
  v.Grupo = "0";
  v.Hanseniase = true;
  return v;
}

// Pins down what would change from run to run: the clock, the zone offset and the random draw.
// With these fixed, the generated text can be compared byte by byte.
TContextoRNDS Contexto() {
  TContextoRNDS c;
  // Date and time of day add up to one TDateTime. The 283 milliseconds show up in the bundle's
  // timestamp but not in the Composition's date, which stops at the seconds.
  c.Agora = EncodeDate(2024, 3, 30) + EncodeTime(14, 59, 51, 283);
  // Minutes from UTC, negative to the west: -180 is written as -03:00. Being fixed, it makes the
  // result independent of the machine's zone.
  c.Deslocamento = [](TDateTime) { return -180; };
  c.Sorteio = [](int) { return 0; };  // every position swapped with the first
  c.NS = "http://www.saude.gov.br";
  c.CondicaoClinica = "http://terminology.hl7.org/CodeSystem/condition-clinical";
  return c;
}

// Routine, vaccine 15 with a leprosy contact, production: written from the layout.
constexpr const char* kRotina = R"({
  "resourceType": "Bundle",
  "meta": {"lastUpdated": "2021-09-06T14:59:51.283-03:00"},
  "identifier": {"system": "http://www.saude.gov.br/fhir/r4/NamingSystem/BRRNDS-98765", "value": "1_2341-234567891011121314151"},
  "type": "document",
  "timestamp": "2024-03-30T14:59:51.283-03:00",
  "entry": [
    {"fullUrl": "urn:uuid:transient-0",
     "resource": {
       "resourceType": "Composition",
       "id": "transient-0",
       "meta": {"profile": ["http://www.saude.gov.br/fhir/r4/StructureDefinition/BRRegistroImunobiologicoAdministradoRotina-2.0"]},
       "status": "final",
       "type": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRTipoDocumento", "code": "RIA"}]},
       "subject": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRIndividuo-1.0", "value": "700000000099101"}},
       "date": "2024-03-30T14:59:51-03:00",
       "author": [{"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BREstabelecimentoSaude-1.0", "value": "2765432"}}],
       "title": "Registro de Imunobiologico Administrado na Rotina",
       "section": [{"entry": [{"reference": "urn:uuid:transient-1"}]}]}},
    {"fullUrl": "urn:uuid:transient-1",
     "resource": {
       "resourceType": "Immunization",
       "id": "transient-1",
       "meta": {"profile": ["http://www.saude.gov.br/fhir/r4/StructureDefinition/BRImunobiologicoAdministrado-3.0"]},
       "extension": [
         {"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRGrupoAtendimento",
          "valueCodeableConcept": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRGrupoAtendimento", "code": "00"}]}},
         {"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRCondicaoMaternal",
          "valueCodeableConcept": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRCondicaoMaternal", "code": "1"}]}},
         {"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRContatoHanseniase", "valueBoolean": true}],
       "status": "completed",
       "vaccineCode": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRImunobiologico", "code": "15"}]},
       "patient": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRIndividuo-1.0", "value": "700000000099101"}},
       "occurrenceDateTime": "2024-03-10",
       "primarySource": true,
       "manufacturer": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRFabricantePNI", "value": "154"}},
       "lotNumber": "AB-X12.3",
       "expirationDate": "2025-05-31",
       "site": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRLocalAplicacao", "code": "8"}]},
       "route": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRViaAdministracao", "code": "2"}]},
       "performer": [{"actor": {"reference": "Practitioner/796030824628194"}}],
       "protocolApplied": [{
         "extension": [{"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BREstrategiaVacinacao-1.0",
                        "valueCodeableConcept": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BREstrategiaVacinacao", "code": "1"}]}}],
         "doseNumberString": "8"}]}}
  ]
})";

// Special strategy (2) without a CID on a pentavalent of group 12, pregnant, the
// date of the row missing: the Condition with "R69" and the reason's reference.
constexpr const char* kEspecial = R"({
  "resourceType": "Bundle",
  "meta": {"lastUpdated": "2021-09-06T14:59:51.283-03:00"},
  "identifier": {"system": "http://www.saude.gov.br/fhir/r4/NamingSystem/BRRNDS-98765", "value": "1_2341-234567891011121314151"},
  "type": "document",
  "timestamp": "2024-03-30T14:59:51.283-03:00",
  "entry": [
    {"fullUrl": "urn:uuid:transient-0",
     "resource": {
       "resourceType": "Composition",
       "id": "transient-0",
       "meta": {"profile": ["http://www.saude.gov.br/fhir/r4/StructureDefinition/BRRegistroImunobiologicoAdministradoRotina-2.0"]},
       "status": "final",
       "type": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRTipoDocumento", "code": "RIA"}]},
       "subject": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRIndividuo-1.0", "value": "12345678909"}},
       "date": "2024-03-30T14:59:51-03:00",
       "author": [{"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BREstabelecimentoSaude-1.0", "value": "0012345"}}],
       "title": "Registro de Imunobiologico Administrado na Rotina",
       "section": [{"entry": [{"reference": "urn:uuid:transient-1"}]}]}},
    {"fullUrl": "urn:uuid:transient-1",
     "resource": {
       "resourceType": "Immunization",
       "id": "transient-1",
       "meta": {"profile": ["http://www.saude.gov.br/fhir/r4/StructureDefinition/BRImunobiologicoAdministrado-3.0"]},
       "extension": [
         {"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRGrupoAtendimento",
          "valueCodeableConcept": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRGrupoAtendimento", "code": "000012"}]}},
         {"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRCondicaoMaternal",
          "valueCodeableConcept": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRCondicaoMaternal", "code": "2"}]}}],
       "status": "completed",
       "vaccineCode": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRImunobiologico", "code": "42"}]},
       "patient": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRIndividuo-1.0", "value": "12345678909"}},
       "occurrenceDateTime": "2024-03-10",
       "primarySource": true,
       "manufacturer": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRFabricantePNI", "value": "154"}},
       "lotNumber": "PENTA23019",
       "site": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRLocalAplicacao", "code": "8"}]},
       "route": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRViaAdministracao", "code": "2"}]},
       "performer": [{"actor": {"reference": "Practitioner/796030824628194"}}],
       "reasonReference": [{"reference": "urn:uuid:transient-2"}],
       "protocolApplied": [{
         "extension": [{"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BREstrategiaVacinacao-1.0",
                        "valueCodeableConcept": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BREstrategiaVacinacao", "code": "2"}]}}],
         "doseNumberString": "3"}]}},
    {"fullUrl": "urn:uuid:transient-2",
     "resource": {
       "id": "transient-2",
       "resourceType": "Condition",
       "meta": {"lastUpdated": "2024-03-30T14:59:51.283-03:00",
                "profile": ["http://www.saude.gov.br/fhir/r4/StructureDefinition/BRCID10Avaliado-1.0"]},
       "clinicalStatus": {"coding": [{"system": "http://terminology.hl7.org/CodeSystem/condition-clinical", "code": "active"}]},
       "category": [{"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRCategoriaDiagnostico", "code": "01", "display": "Principal"}]}],
       "code": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRCID10", "code": "R69"}]},
       "subject": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRIndividuo-1.0", "value": "12345678909"}},
       "onsetDateTime": "2024-03-10T00:00:00-03:00"}}
  ]
})";

// Compares from coarse to fine, so that a failure first names the paths at fault and then shows
// the full text. The expected document may be laid out freely, because it is parsed before each
// comparison.
void ComparaDocumento(const char* esperado, const TDocumentoRNDS& d) {
  // An empty Json means the generator refused the document, and parsing it would throw. ASSERT
  // leaves this helper but not the calling test, which goes on with its next statement.
  ASSERT_FALSE(d.Json.empty());
  EXPECT_EQ(d.Json.find('\n'), std::string::npos);
  // The search covers string values as well, so test data passed through here must not contain a
  // colon followed by a blank.
  EXPECT_EQ(d.Json.find(": "), std::string::npos);  // no indentation between tokens
  EXPECT_EQ(Diferencas(esperado, d.Json), std::vector<std::string>{});
  // And the order of the members, as the tables give it.
  EXPECT_EQ(JsonO::parse(esperado).dump(), d.Json);
}

}  // namespace

// Checks the small conversions one at a time, so that a broken one shows up here by name and not
// just as a difference inside a whole document.
TEST(DocumentoRNDS, DerivedValues) {
  // The card wins over the CPF when both are there, and the result keeps its digits alone.
  EXPECT_EQ(IdentificadorPacienteRNDS("700 0000 0009 9101", "123.456.789-09"), "700000000099101");
  // A card of blanks counts as none, and the CPF takes its place.
  EXPECT_EQ(IdentificadorPacienteRNDS("  ", "123.456.789-09"), "12345678909");
  // An input mask without digits comes down to an empty identifier, the state that makes the
  // generator ask for CNS or CPF.
  EXPECT_EQ(IdentificadorPacienteRNDS("", ".   .   -"), "");
  // Seven digits are the target: "12345" gains two zeros on the left, surrounding blanks don't
  // count, and "276543299" loses its last two digits.
  struct {
    const char *entrada, *cnes;
  } cnes[] = {{"2765432", "2765432"}, {"12345", "0012345"}, {" 12345 ", "0012345"}, {"276543299", "2765432"}};
  for (const auto& c : cnes) EXPECT_EQ(CnesRNDS(c.entrada), c.cnes) << c.entrada;
  // Empty and "0" both give the two-digit "00", while other groups are filled up to six: "12"
  // becomes "000012" and "123456" stays as it is.
  struct {
    const char *entrada, *grupo;
  } grupos[] = {{"", "00"}, {"0", "00"}, {"12", "000012"}, {"123456", "123456"}};
  for (const auto& g : grupos) EXPECT_EQ(GrupoRNDS(g.entrada), g.grupo) << g.entrada;
  // X stays: the network's lots hold it.
  struct {
    // Letters go to upper case; hyphen, point and slash stay, blanks and "#" go. "lt/2024#1"
    // therefore closes up to "LT/20241", and leading zeros survive because the lot is text.
    const char *entrada, *lote;
  } lotes[] = {{"ab-x 12.3", "AB-X12.3"}, {" 00PENTA23019 ", "00PENTA23019"}, {"lt/2024#1", "LT/20241"}, {"XYZ", "XYZ"}};
  for (const auto& l : lotes) EXPECT_EQ(LimpaLote(l.entrada), l.lote) << l.entrada;
  // The code is not the stored number throughout. Null, 10 and 99 fall back to "1"; 11 and 12 move
  // down by one to "10" and "11"; 1, 2 and 9 pass unchanged. The null flag is separate because its
  // accompanying value, 0, is a number like any other.
  struct {
    bool nula;
    int valor;
    const char* codigo;
  } estrategias[] = {{true, 0, "1"},    {false, 10, "1"}, {false, 99, "1"}, {false, 11, "10"},
                     {false, 12, "11"}, {false, 2, "2"},  {false, 9, "9"},  {false, 1, "1"}};
  for (const auto& e : estrategias) EXPECT_EQ(EstrategiaRNDS(e.nula, e.valor), e.codigo) << e.valor;
  // The first card is taken when it has content; the second serves when the first is blank.
  EXPECT_EQ(CnsSolicitanteRNDS("700 1234 5678 9012", "796030824628194"), "700123456789012");
  EXPECT_EQ(CnsSolicitanteRNDS("  ", "796030824628194"), "796030824628194");
  // A short number is filled with zeros on the left to 15 digits, here ten zeros before "12345".
  EXPECT_EQ(CnsSolicitanteRNDS("", "12345"), "000000000012345");
  // The parts are unit in 7 digits, sheet in 10, vaccine in 3, then the card.
  EXPECT_EQ(NomeArquivoRNDS(1, 2341, 15, CnsSolicitanteRNDS("700 1234 5678 9012", "")),
            "0000001-0000002341-015-RNDSR-700123456789012.json");
  // The widths are minimums: a unit of eight digits is written whole, since cutting it could give
  // two units the same name.
  EXPECT_EQ(NomeArquivoRNDS(12345678, 2341, 102, "700123456789012"), "12345678-0000002341-102-RNDSR-700123456789012.json");
  // A vaccine of -1 leaves its part out and changes the marker from RNDSR to RNDS.
  EXPECT_EQ(NomeArquivoRNDS(1, 2341, -1, "700123456789012"), "0000001-0000002341-RNDS-700123456789012.json");
}

// The injected draw receives a position and returns the one to swap it with, which makes the
// shuffle repeatable.
TEST(DocumentoRNDS, IdentifierShufflesOneToFifteen) {
  // Each position swapped with itself leaves 1 to 15 in order, joined without separators after the
  // unit, the sheet and a hyphen.
  EXPECT_EQ(GeraIdentificadorBundle(1, 2341, [](int i) { return i; }), "1_2341-123456789101112131415");
  // The result shows that the swaps run from the last position to the first. With three numbers: 1
  // 2 3 becomes 3 2 1, then 2 3 1. Going upwards would end in 3 1 2 instead, and the expected
  // documents, which carry this value, would no longer match.
  EXPECT_EQ(GeraIdentificadorBundle(1, 2341, [](int) { return 0; }), "1_2341-234567891011121314151");
  // Drawn anew: the numbers 1 to 15 once each.
  const std::string id = GeraIdentificadorBundle(7, 8, {});
  // rfind from position 0 can match at the start alone, so this asks whether the text begins with
  // the prefix.
  ASSERT_EQ(id.rfind("7_8-", 0), 0u);
  // The order of a real draw can't be foreseen, but its length can: nine numbers of one digit and
  // six of two give 9 + 12 = 21 characters after the prefix.
  EXPECT_EQ(id.size(), std::string("7_8-").size() + 9 + 12);
}

// The offset is given in minutes and appended; the clock time itself is not shifted, which is why
// 14:59:51 stays the same for each offset.
TEST(DocumentoRNDS, OffsetIsAlwaysWritten) {
  const TDateTime t = EncodeDate(2024, 3, 30) + EncodeTime(14, 59, 51, 283);
  EXPECT_EQ(FormataDataHoraRNDS(t, -180), "2024-03-30T14:59:51-03:00");
  // A zero offset has two spellings: "+00:00" in the form to the second, "Z" in the form with
  // milliseconds.
  EXPECT_EQ(FormataDataHoraRNDS(t, 0), "2024-03-30T14:59:51+00:00");
  // An offset that isn't a whole hour: 330 minutes are 5 hours and 30 minutes.
  EXPECT_EQ(FormataDataHoraRNDS(t, 330), "2024-03-30T14:59:51+05:30");
  EXPECT_EQ(FormataInstanteRNDS(t, -180), "2024-03-30T14:59:51.283-03:00");
  EXPECT_EQ(FormataInstanteRNDS(t, 0), "2024-03-30T14:59:51.283Z");
  {
    // DeslocamentoLocal depends on the process's zone, hence the block: the destructor puts the
    // old zone back before the next one is set.
    Fuso f("America/Sao_Paulo");
    EXPECT_EQ(DeslocamentoLocal(t), -180);
    // Summer time of 2018 (from November 4th) was an hour less.
    EXPECT_EQ(DeslocamentoLocal(EncodeDate(2018, 12, 1) + EncodeTime(12, 0, 0)), -120);
  }
  {
    // Must live until the document has been generated, because without an injected function the
    // offset is worked out during that call.
    Fuso f("UTC");
    EXPECT_EQ(DeslocamentoLocal(t), 0);
    TContextoRNDS c = Contexto();
    c.Deslocamento = nullptr;  // the server's zone
    // The first value ends up in the identifier's system, after "BRRNDS-". The second is 1 for
    // production and 0 for homologation.
    TParametrosRNDS p{"98765", 1, ""};
    const JsonO d = JsonO::parse(GeraDocumentoRNDS(Linha(), Vacina(), p, c).Json);
    EXPECT_EQ(d["timestamp"], "2024-03-30T14:59:51.283Z");
    EXPECT_EQ(d["entry"][0]["resource"]["date"], "2024-03-30T14:59:51+00:00");
  }
}

// The unaltered fixtures, compared whole. The bundle's meta.lastUpdated is a fixed text in the
// expected document and does not follow Agora, unlike timestamp.
TEST(DocumentoRNDS, RoutineDocument) {
  ComparaDocumento(kRotina, GeraDocumentoRNDS(Linha(), Vacina(), {"98765", 1, ""}, Contexto()));
}

// Strategy 2 adds a third entry. The Immunization points to it through reasonReference, while the
// Composition's section goes on listing the Immunization alone.
TEST(DocumentoRNDS, SpecialStrategyAddsTheCondition) {
  TLinhaRNDS l = Linha();
  l.Vacina = 42;
  // Without a card, the CPF must appear as "12345678909" in all three places that name the
  // patient: the Composition, the Immunization and the Condition.
  l.NCartao = "";
  l.Cnes = "12345";
  // Goes out as code "2"; the other fixtures leave the field alone and expect "1".
  l.CondicaoMaternal = 2;
  TVacinaRNDS v = Vacina();
  v.Vacina = 42;
  v.Estrategia = 2;
  v.Dose = "3";
  // A zero date stands for none. The sheet's March 10th must then serve for occurrenceDateTime
  // and, at midnight with the offset, for the Condition's onsetDateTime.
  v.DtVacina = 0;  // the sheet's date
  v.Lote = "penta23019";
  // In production a lot without validity leaves expirationDate out of the document.
  v.Validade = 0;
  v.Grupo = "12";
  ComparaDocumento(kEspecial, GeraDocumentoRNDS(l, v, {"98765", 1, ""}, Contexto()));
  // With the sheet's CID.
  l.CdCid = "J10.1";
  const JsonO d = JsonO::parse(GeraDocumentoRNDS(l, v, {"98765", 1, ""}, Contexto()).Json);
  EXPECT_EQ(d["entry"][2]["resource"]["code"]["coding"][0]["code"], "J10.1");
}

// Covers the two branches the handwritten routine documents don't take: a record from another
// origin, and homologation.
TEST(DocumentoRNDS, OtherOriginAndHomologation) {
  TLinhaRNDS l = Linha();
  // Turns primarySource to false and brings in reportOrigin, whose code is the number in two
  // digits, "02".
  l.Origem = 2;
  TVacinaRNDS v = Vacina();
  v.Vacina = 22;
  v.Estrategia = 11;
  const JsonO d = JsonO::parse(GeraDocumentoRNDS(l, v, {"98765", 0, ""}, Contexto()).Json);
  // A reference into d, which must therefore outlive it. Since d is const, a missing member would
  // not be created by the lookup.
  const JsonO& im = d["entry"][1]["resource"];
  EXPECT_EQ(im["primarySource"], false);
  EXPECT_EQ(im["reportOrigin"].dump(),
            R"({"coding":[{"system":"http://www.saude.gov.br/fhir/r4/CodeSystem/BRRegistroOrigem","code":"02"}]})");
  // The member follows primarySource, and homologation dates the lot today.
  std::vector<std::string> chaves;
  // ordered_json iterates in the order of the text; the default json type would sort the keys and
  // hide a member out of place.
  for (auto it = im.begin(); it != im.end(); ++it) chaves.push_back(it.key());
  EXPECT_EQ(chaves,
            (std::vector<std::string>{"resourceType", "id", "meta", "extension", "status", "vaccineCode", "patient",
                                      "occurrenceDateTime", "primarySource", "reportOrigin", "manufacturer", "lotNumber",
                                      "expirationDate", "site", "route", "performer", "protocolApplied"}));
  // The row's own validity is 2025-05-31, so this date can come from Agora and not from the
  // fixture.
  EXPECT_EQ(im["expirationDate"], "2024-03-30");
  EXPECT_EQ(im["extension"].size(), 2u);  // no leprosy contact but on vaccine 15
  // Strategy 11 is converted on the way into the document, as in the table of derived values.
  EXPECT_EQ(im["protocolApplied"][0]["extension"][0]["valueCodeableConcept"]["coding"][0]["code"], "10");
  // Composition and Immunization: this strategy brings no Condition.
  EXPECT_EQ(d["entry"].size(), 2u);
  // Production without a validity: no expirationDate.
  v.Validade = 0;
  // The same row with its validity removed, now with 1 for production; in homologation the date
  // above came from the clock.
  const JsonO p = JsonO::parse(GeraDocumentoRNDS(l, v, {"98765", 1, ""}, Contexto()).Json);
  EXPECT_FALSE(p["entry"][1]["resource"].contains("expirationDate"));
}

// The generator gathers all reasons before it gives up, so one pass tells the user everything to
// correct. The order is part of the check: lot, manufacturer, route, site, patient.
TEST(DocumentoRNDS, MissingDataGivesTheReasonsInOrder) {
  TLinhaRNDS l = Linha();
  l.NCartao = "";
  l.Cpf = ".   .   -";
  TVacinaRNDS v = Vacina();
  // Not empty as typed, but nothing is left once the lot has been cleaned, so it has to count as
  // missing.
  v.Lote = " #!";
  v.Fabricante = "";
  v.Via = "";
  // A blank is as good as no site; the test for absence can't be a plain comparison with the empty
  // text.
  v.Local = " ";
  const TDocumentoRNDS d = GeraDocumentoRNDS(l, v, {"98765", 1, ""}, Contexto());
  // Callers can tell a refusal by the empty Json; the reasons come beside it in Faltas.
  EXPECT_TRUE(d.Json.empty());
  EXPECT_EQ(d.Faltas,
            (std::vector<std::string>{
                " -> Faltou indicar Lote da Vacina!",
                " -> Faltou indicar o Fabricante da Vacina ou o Código RNDS no cadastro do Fabricante!",
                " -> Faltou indicar Via de Administração da Vacina!", " -> Faltou indicar Local de Administração da Vacina!",
                " -> Faltou indicar CNS e/ou CPF no Cadastro do Paciente!"}));
}

// Every kind of document the generator writes passes the FHIR R4 JSON schema; a
// date-time without its offset (what a zero offset used to give) does not.
TEST(DocumentoRNDS, DocumentsPassTheFhirSchema) {
  // Gathers the documents first and validates them in one call, which returns an empty text when
  // there is nothing to report.
  std::vector<std::string> docs;
  TLinhaRNDS l = Linha();
  TVacinaRNDS v = Vacina();
  docs.push_back(GeraDocumentoRNDS(l, v, {"98765", 1, ""}, Contexto()).Json);
  // The changes build on each other: l and v keep earlier values, so the third document still has
  // strategy 2 as well as the other origin.
  v.Estrategia = 2;
  docs.push_back(GeraDocumentoRNDS(l, v, {"98765", 1, ""}, Contexto()).Json);
  l.Origem = 2;
  v.Vacina = 22;
  TContextoRNDS utc = Contexto();
  // A zero offset gives the third document the "+00:00" that is cut out below.
  utc.Deslocamento = [](TDateTime) { return 0; };
  docs.push_back(GeraDocumentoRNDS(l, v, {"98765", 0, ""}, utc).Json);
  EXPECT_EQ(test::ErrosFHIR(docs), "");
  std::string semDeslocamento = docs[2];
  // The first match is the Composition's date: the bundle's timestamp comes earlier but spells
  // zero as "Z".
  const size_t p = semDeslocamento.find("+00:00");
  // Stops the test here if nothing was found, since erase at npos would throw.
  ASSERT_NE(p, std::string::npos);
  // Removes the six characters of "+00:00" and leaves "2024-03-30T14:59:51". The check that
  // follows shows that the validator does reject something, without which the empty result above
  // would prove little.
  semDeslocamento.erase(p, 6);
  EXPECT_NE(test::ErrosFHIR({semDeslocamento}), "");
}

namespace {

// A campaign sheet: two doses of vaccine 86 and one of 87, group 12: written from the layout.
std::string ImunizacaoCampanha(int i, int vacina, const char* dose, const char* lote) {
  // The number goes into both fullUrl and id, which have to agree for the section's references to
  // resolve. Lot and dose are inserted as given, so pass the lot already cleaned, in upper case.
  // Compared with the routine form, the manufacturer is a display text, and primarySource, site,
  // route and strategy are absent.
  return std::string(R"({"fullUrl": "urn:uuid:transient-)") + std::to_string(i) + R"(",
     "resource": {
       "resourceType": "Immunization",
       "id": "transient-)" +
         std::to_string(i) + R"(",
       "meta": {"profile": ["http://www.saude.gov.br/fhir/r4/StructureDefinition/BRImunobiologicoAdministradoCampanha-2.0"]},
       "extension": [
         {"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRGrupoAtendimento",
          "valueCodeableConcept": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRGrupoAtendimento", "code": "000012"}]}},
         {"url": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRCondicaoMaternal",
          "valueCodeableConcept": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRCondicaoMaternal", "code": "1"}]}}],
       "status": "completed",
       "vaccineCode": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRImunobiologico", "code": ")" +
         std::to_string(vacina) + R"("}]},
       "patient": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRIndividuo-1.0", "value": "700000000099101"}},
       "occurrenceDateTime": "2024-03-10",
       "manufacturer": {"display": "154"},
       "lotNumber": ")" +
         lote + R"(",
       "performer": [{"actor": {"reference": "Practitioner/796030824628194"}}],
       "protocolApplied": [{"doseNumberString": ")" +
         dose + R"("}]}})";
}

// Puts the sheet together as one Composition followed by its Immunizations. The section's
// references run from 1 to 3 in the order of the entries, so adding a dose means extending both.
// The line breaks between the parts are for reading and vanish when the text is parsed.
std::string Campanha() {
  return std::string(R"({
  "resourceType": "Bundle",
  "meta": {"lastUpdated": "2020-03-23T14:23:56.567-02:00"},
  "identifier": {"system": "http://www.saude.gov.br/fhir/r4/NamingSystem/BRRNDS-98765", "value": "1_2341-234567891011121314151"},
  "type": "document",
  "timestamp": "2024-03-30T14:59:51.283-03:00",
  "entry": [
    {"fullUrl": "urn:uuid:transient-0",
     "resource": {
       "resourceType": "Composition",
       "id": "transient-0",
       "meta": {"profile": ["http://www.saude.gov.br/fhir/r4/StructureDefinition/BRRegistroImunobiologicoAdministradoCampanha-2.0"]},
       "status": "final",
       "type": {"coding": [{"system": "http://www.saude.gov.br/fhir/r4/CodeSystem/BRTipoDocumento", "code": "RIA"}]},
       "subject": {"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BRIndividuo-1.0", "value": "700000000099101"}},
       "date": "2024-03-30T14:59:51-03:00",
       "author": [{"identifier": {"system": "http://www.saude.gov.br/fhir/r4/StructureDefinition/BREstabelecimentoSaude-1.0", "value": "2765432"}}],
       "title": "Registro de Imunobiologico Administrado na Campanha",
       "section": [{"entry": [{"reference": "urn:uuid:transient-1"}, {"reference": "urn:uuid:transient-2"}, {"reference": "urn:uuid:transient-3"}]}]}},
    )") + ImunizacaoCampanha(1, 86, "1", "CAMP-X1") +
         ",\n    " + ImunizacaoCampanha(2, 86, "2", "CAMP-X1") + ",\n    " + ImunizacaoCampanha(3, 87, "1", "FLU24") +
         "\n  ]\n}";
}

// The rows behind the document above, in the same order. Lots are in lower case to go through the
// cleaning. The group expected there, "000012", comes from GrupoCampanha; the Grupo inherited from
// Vacina is still "0".
std::vector<TVacinaRNDS> VacinasCampanha() {
  TVacinaRNDS a = Vacina();
  a.Vacina = 86;
  a.Estrategia = 5;
  a.Dose = "1";
  a.Lote = "camp-x1";
  a.GrupoCampanha = "12";
  a.Via = "";  // not required by the campaign document
  // Copied after the fields of a are set, so both doses share vaccine, lot and group; moving this
  // line up would lose them.
  TVacinaRNDS b = a;
  b.Dose = "2";
  TVacinaRNDS f = a;
  f.Vacina = 87;
  f.Estrategia = 6;
  f.Dose = "1";
  f.Lote = "flu24";
  return {a, b, f};
}

}  // namespace

TEST(DocumentoRNDS, CampaignDocumentOfASheet) {
  const TDocumentoRNDS d = GeraDocumentoCampanhaRNDS(Linha(), VacinasCampanha(), {"98765", 1, ""}, Contexto());
  // The temporary string lives until the end of this full expression, long enough for the pointer
  // given to the comparison.
  ComparaDocumento(Campanha().c_str(), d);
  EXPECT_EQ(test::ErrosFHIR({d.Json}), "");
  // Numbering starts at 1 because transient-0 is the Composition itself.
  EXPECT_EQ(GeraReferenciasSecao(2), (std::vector<std::string>{"urn:uuid:transient-1", "urn:uuid:transient-2"}));
}

// One incomplete row refuses the document of the whole sheet, even though the other two are
// complete.
TEST(DocumentoRNDS, ACampaignRowWithoutWhatTheDocumentNeedsDropsIt) {
  struct Caso {
    const char* nome;
    // Takes a single value away from the row, so that each case has one cause.
    std::function<void(TVacinaRNDS&)> tira;
    std::vector<std::string> faltas;
  };
  // The route's reason appears in each case because the rows have no route. It does not cause the
  // refusal: the complete sheet lacks the route too and still gives a document. It is expected
  // once, not once for each row.
  const Caso casos[] = {
      {"lot",
       [](TVacinaRNDS& v) { v.Lote = ""; },
       {" -> Faltou indicar Lote da Vacina!", " -> Faltou indicar Via de Administração da Vacina!"}},
      {"manufacturer",
       [](TVacinaRNDS& v) { v.Fabricante = " "; },
       {" -> Faltou indicar o Fabricante da Vacina ou o Código RNDS no cadastro do Fabricante!",
        " -> Faltou indicar Via de Administração da Vacina!"}},
      // The group is not named in the log.
      {"group", [](TVacinaRNDS& v) { v.GrupoCampanha = ""; }, {" -> Faltou indicar Via de Administração da Vacina!"}},
  };
  for (const Caso& k : casos) {
    // Fresh rows for each case, or the values removed earlier would add their own reasons.
    std::vector<TVacinaRNDS> v = VacinasCampanha();
    // The middle row, so a check of the first or the last row alone would not be enough to pass.
    k.tira(v[1]);
    const TDocumentoRNDS d = GeraDocumentoCampanhaRNDS(Linha(), v, {"98765", 1, ""}, Contexto());
    EXPECT_TRUE(d.Json.empty()) << k.nome;
    EXPECT_EQ(d.Faltas, k.faltas) << k.nome;
  }
  // With neither card nor CPF there is no patient identifier, and complete rows can't make up for
  // that.
  TLinhaRNDS semDocumento = Linha();
  semDocumento.NCartao = "";
  semDocumento.Cpf = "";
  EXPECT_TRUE(GeraDocumentoCampanhaRNDS(semDocumento, VacinasCampanha(), {"98765", 1, ""}, Contexto()).Json.empty());
}
