/*
 * Builds the vaccination documents as ordered JSON trees, so members come out in the order the
 * code assigns them. Both generators first normalise the patient identifier and lot and refuse
 * incomplete rows through Faltas. They then link the resources by "urn:uuid:transient-N" names: 0
 * is the Composition, and the numbers from 1 are what it or an Immunization refers to. The tree is
 * dumped twice, compact into Json and indented into Linhas, so both texts carry the same bundle
 * identifier. No state is kept between calls; clock, offset and random source come from the
 * context, with the system's own offset and generator when those functions are empty.
 */
#include "vaccination/u_documento_rnds.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

#include "data/u_funcoes_data.h"
#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "platform/core/settings.h"

namespace vel {

namespace {

using JsonO = nlohmann::ordered_json;

constexpr std::string_view kNSPadrao = "http://www.saude.gov.br";
constexpr std::string_view kCondicaoClinicaPadrao = "http://terminology.hl7.org/CodeSystem/condition-clinical";
// The lot characters the network takes.
constexpr std::string_view kCaracteresLote = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/.-";

std::string DataISO(TDateTime d) {
  const DateParts p = DecodeDate(d);
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", p.year, p.month, p.day);
  return b;
}

// The sign is written apart from the absolute value, since dividing a negative number would put a
// minus on both parts or lose it from the hours. So -210 gives "-03:30" and -30 gives "-00:30".
std::string Deslocamento(int minutos) {
  const char sinal = minutos < 0 ? '-' : '+';
  const int m = std::abs(minutos);
  char b[24];
  std::snprintf(b, sizeof b, "%c%02d:%02d", sinal, m / 60, m % 60);
  return b;
}

// The text starts with the "T" separator, so callers append it straight to DataISO's result.
std::string HoraISO(TDateTime dt, bool milissegundos) {
  const TimeParts t = DecodeTime(dt);
  char b[24];
  if (milissegundos) std::snprintf(b, sizeof b, "T%02d:%02d:%02d.%03d", t.hour, t.minute, t.second, t.msec);
  else std::snprintf(b, sizeof b, "T%02d:%02d:%02d", t.hour, t.minute, t.second);
  return b;
}

// A moment without its milliseconds' carry: 23:59:59.9996 stays on its day.
TDateTime Arredonda(TDateTime dt) { return std::floor(dt * 86400000.0 + 0.5) / 86400000.0; }

JsonO Codificacao(const std::string& sistema, const std::string& codigo) {
  // The array is spelled out because the JSON library reads a braced list of pairs that start with
  // a string as an object. The result is {"coding":[{"system":...,"code":...}]}.
  return JsonO{{"coding", JsonO::array({JsonO{{"system", sistema}, {"code", codigo}}})}};
}

JsonO Identificador(const std::string& sistema, const std::string& valor) {
  return JsonO{{"identifier", JsonO{{"system", sistema}, {"value", valor}}}};
}

JsonO Extensao(const std::string& url, const std::string& sistema, const std::string& codigo) {
  return JsonO{{"url", url}, {"valueCodeableConcept", Codificacao(sistema, codigo)}};
}

}  // namespace

// Agora, Deslocamento and Sorteio stay at their defaults here. The caller must set Agora before
// generating a document, because it supplies the Composition's date and the Bundle's timestamp.
TContextoRNDS ContextoRNDS() {
  TContextoRNDS c;
  const Settings& s = Settings::Process();
  c.NS = s.Get("RNDS", "NS", kNSPadrao);
  c.CondicaoClinica = s.Get("RNDS", "CondicaoClinica", kCondicaoClinicaPadrao);
  return c;
}

int DeslocamentoLocal(TDateTime local) { return UtcOffsetMinutes(local); }

std::string FormataDataHoraRNDS(TDateTime dt, int DeslocamentoMinutos) {
  // Rounding to the millisecond comes first, so that the date and the time are both decoded from
  // the same value.
  dt = Arredonda(dt);
  return DataISO(dt) + HoraISO(dt, false) + Deslocamento(DeslocamentoMinutos);
}

std::string FormataInstanteRNDS(TDateTime dt, int DeslocamentoMinutos) {
  dt = Arredonda(dt);
  return DataISO(dt) + HoraISO(dt, true) + (DeslocamentoMinutos == 0 ? "Z" : Deslocamento(DeslocamentoMinutos));
}

std::string IdentificadorPacienteRNDS(std::string_view NCartao, std::string_view Cpf) {
  // The card number wins whenever it has any text besides blanks; the CPF is read only when it has
  // none. Punctuation goes afterwards, so "123.456" becomes "123456". An empty result makes both
  // generators refuse the document.
  return SomenteNumeros(Trim(NCartao).empty() ? Cpf : NCartao);
}

std::string CnesRNDS(std::string_view Cnes) { return CompletaTexto(Cnes, "0", 7, true); }

std::string GrupoRNDS(std::string_view Grupo) {
  const std::string g = Trim(Grupo);
  // An absent group and "0" both become the two-digit "00", not six zeros; other codes are filled
  // to six characters, as "101" to "000101". This is why the routine document never refuses a row
  // for its group.
  if (g.empty() || g == "0") return "00";
  return CompletaTexto(g, "0", 6, true);
}

std::string LimpaLote(std::string_view Lote) {
  std::string r;
  // Letters are raised before the filter, because the accepted list holds capitals only.
  // Characters outside it are dropped, not replaced, inner blanks included: "ab 12#c" becomes
  // "AB12C". A lot with no accepted character comes out empty.
  for (char ch : Trim(UpperCase(Lote)))
    if (kCaracteresLote.find(ch) != std::string_view::npos) r += ch;
  return r;
}

std::string EstrategiaRNDS(bool Nula, int Estrategia) {
  // Null, 10 and 99 are sent as "1". Codes above 10 move down by one to close the gap that 10
  // leaves, so 11 becomes "10" and 12 becomes "11", while 0 to 9 pass unchanged. GeraDocumentoRNDS
  // compares this result with "2", not the stored code.
  if (Nula || Estrategia == 10 || Estrategia == 99) return "1";
  if (Estrategia > 9) return std::to_string(Estrategia - 1);
  return std::to_string(Estrategia);
}

std::string CnsSolicitanteRNDS(std::string_view CnsParametro, std::string_view MedicoCns) {
  // The parameter takes precedence over the professional's own number, and only a blank one gives
  // way. Non-digits go before the fill to 15, so they don't count towards the length.
  return ZerosEsquerda(SomenteNumeros(Trim(CnsParametro).empty() ? MedicoCns : CnsParametro), 15);
}

std::string GeraIdentificadorBundle(int Unidade, int Ficha, const std::function<int(int)>& Sorteio) {
  std::array<int, 15> n{};
  for (int i = 0; i < 15; ++i) n[static_cast<size_t>(i)] = i + 1;
  std::function<int(int)> sorteio = Sorteio;
  if (!sorteio) {
    // The generator sits behind a shared pointer because std::function copies what it holds:
    // copies of the function then advance one sequence instead of each repeating it.
    auto gerador = std::make_shared<std::mt19937>(std::random_device{}());
    sorteio = [gerador](int max) { return std::uniform_int_distribution<int>(0, max)(*gerador); };
  }
  // Shuffles from the last position down, swapping each with a drawn position not above it. A
  // supplied source is called 15 times, with 14 down to 0, and must answer within that range or
  // the index leaves the array. One that returns its argument keeps the order: unit 1 and sheet
  // 2341 give "1_2341-123456789101112131415".
  for (int i = 14; i >= 0; --i) std::swap(n[static_cast<size_t>(i)], n[static_cast<size_t>(sorteio(i))]);
  std::string r = std::to_string(Unidade) + "_" + std::to_string(Ficha) + "-";
  for (int v : n) r += std::to_string(v);
  return r;
}

std::string NomeArquivoRNDS(int Unidade, int Ficha, int Vacina, std::string_view Cns) {
  char b[64];
  // Only a negative vaccine selects the campaign form; 0 still writes "000". Unit 1, sheet 2341
  // and vaccine -1 start with "0000001-0000002341-RNDS-". The CNS is joined outside the buffer, so
  // its length can't overrun it.
  if (Vacina < 0) std::snprintf(b, sizeof b, "%07d-%010d-RNDS-", Unidade, Ficha);
  else std::snprintf(b, sizeof b, "%07d-%010d-%03d-RNDSR-", Unidade, Ficha, Vacina);
  return b + std::string(Cns) + ".json";
}

namespace {

// The log lines of what a row lacks, in their order.
std::vector<std::string> Faltas(bool lote, bool fabricante, bool via, bool local, bool paciente) {
  // Each flag is true when the item is present. All are plain booleans, so a call with two swapped
  // would compile and report the wrong item.
  std::vector<std::string> f;
  if (!lote) f.emplace_back(" -> Faltou indicar Lote da Vacina!");
  if (!fabricante) f.emplace_back(" -> Faltou indicar o Fabricante da Vacina ou o Código RNDS no cadastro do Fabricante!");
  if (!via) f.emplace_back(" -> Faltou indicar Via de Administração da Vacina!");
  if (!local) f.emplace_back(" -> Faltou indicar Local de Administração da Vacina!");
  if (!paciente) f.emplace_back(" -> Faltou indicar CNS e/ou CPF no Cadastro do Paciente!");
  return f;
}

std::string LoteRNDS(const std::string& lote) {
  // A lot that is blank once its accents and special characters are removed counts as missing.
  // Otherwise LimpaLote works on the original text and may still return empty, which callers treat
  // the same way.
  return Trim(RemoveAcentosEspeciais(lote)).empty() ? std::string() : LimpaLote(lote);
}

}  // namespace

std::vector<std::string> GeraReferenciasSecao(int N) {
  std::vector<std::string> r;
  // Counting starts at 1 because "transient-0" is the Composition itself. N of 0 gives an empty
  // list.
  for (int i = 1; i <= N; ++i) r.push_back("urn:uuid:transient-" + std::to_string(i));
  return r;
}

TDocumentoRNDS GeraDocumentoCampanhaRNDS(const TLinhaRNDS& l, const std::vector<TVacinaRNDS>& Vacinas,
                                         const TParametrosRNDS& p, const TContextoRNDS& c) {
  const std::string ns = c.NS;
  const std::string sd = ns + "/fhir/r4/StructureDefinition/";
  const std::string cs = ns + "/fhir/r4/CodeSystem/";
  auto desloc = [&](TDateTime dt) { return c.Deslocamento ? c.Deslocamento(dt) : DeslocamentoLocal(dt); };
  const std::string paciente = IdentificadorPacienteRNDS(l.NCartao, l.Cpf);
  const std::string individuo = sd + "BRIndividuo-1.0";
  TDocumentoRNDS d;
  JsonO entradas = JsonO::array();
  int i = 0;
  for (const TVacinaRNDS& v : Vacinas) {
    const std::string lote = LoteRNDS(v.Lote), fabricante = Trim(v.Fabricante), grupo = Trim(v.GrupoCampanha);
    // The first incomplete row ends the whole document, with Json and Linhas still empty. Via and
    // Local don't cause the refusal here, though Faltas lists them if they are blank too. A
    // missing group code alone refuses the document without a line of its own.
    if (lote.empty() || fabricante.empty() || grupo.empty() || paciente.empty()) {
      d.Faltas = Faltas(!lote.empty(), !fabricante.empty(), !Trim(v.Via).empty(), !Trim(v.Local).empty(), !paciente.empty());
      return d;
    }
    // Counted only after the checks, so the numbers run without gaps and match the references made
    // by GeraReferenciasSecao(i).
    ++i;
    JsonO im;
    im["resourceType"] = "Immunization";
    im["id"] = "transient-" + std::to_string(i);
    im["meta"] = JsonO{{"profile", JsonO::array({sd + "BRImunobiologicoAdministradoCampanha-2.0"})}};
    JsonO ext = JsonO::array();
    ext.push_back(Extensao(sd + "BRGrupoAtendimento", cs + "BRGrupoAtendimento", CompletaTexto(grupo, "0", 6, true)));
    ext.push_back(Extensao(sd + "BRCondicaoMaternal", cs + "BRCondicaoMaternal", std::to_string(l.CondicaoMaternal)));
    im["extension"] = ext;
    im["status"] = "completed";
    im["vaccineCode"] = Codificacao(cs + "BRImunobiologico", std::to_string(v.Vacina));
    im["patient"] = Identificador(individuo, paciente);
    im["occurrenceDateTime"] = DataISO(v.DtVacina != 0 ? v.DtVacina : l.Data);
    im["manufacturer"] = JsonO{{"display", fabricante}};
    im["lotNumber"] = lote;
    im["performer"] = JsonO::array({JsonO{{"actor", JsonO{{"reference", "Practitioner/" + l.MedicoCns}}}}});
    // Each row's own dose, as on the routine document.
    im["protocolApplied"] = JsonO::array({JsonO{{"doseNumberString", v.Dose}}});
    entradas.push_back(JsonO{{"fullUrl", "urn:uuid:transient-" + std::to_string(i)}, {"resource", im}});
  }
  // With no rows, Json and Faltas are both empty: there is nothing to send and nothing to report.
  if (i == 0) return d;
  JsonO secao = JsonO::array();
  for (const std::string& r : GeraReferenciasSecao(i)) secao.push_back(JsonO{{"reference", r}});
  JsonO composicao;
  composicao["resourceType"] = "Composition";
  composicao["id"] = "transient-0";
  composicao["meta"] = JsonO{{"profile", JsonO::array({sd + "BRRegistroImunobiologicoAdministradoCampanha-2.0"})}};
  composicao["status"] = "final";
  composicao["type"] = Codificacao(cs + "BRTipoDocumento", "RIA");
  composicao["subject"] = Identificador(individuo, paciente);
  composicao["date"] = FormataDataHoraRNDS(c.Agora, desloc(c.Agora));
  composicao["author"] = JsonO::array({Identificador(sd + "BREstabelecimentoSaude-1.0", CnesRNDS(l.Cnes))});
  composicao["title"] = "Registro de Imunobiologico Administrado na Campanha";
  composicao["section"] = JsonO::array({JsonO{{"entry", secao}}});
  JsonO bundle;
  bundle["resourceType"] = "Bundle";
  bundle["meta"] = JsonO{{"lastUpdated", "2020-03-23T14:23:56.567-02:00"}};
  bundle["identifier"] = JsonO{{"system", ns + "/fhir/r4/NamingSystem/BRRNDS-" + p.Identificacao},
                               {"value", GeraIdentificadorBundle(l.Unidade, l.Ficha, c.Sorteio)}};
  bundle["type"] = "document";
  bundle["timestamp"] = FormataInstanteRNDS(c.Agora, desloc(c.Agora));
  JsonO todas = JsonO::array();
  // The Composition goes in first, as FHIR requires of a document Bundle; the Immunizations
  // collected earlier follow in row order.
  todas.push_back(JsonO{{"fullUrl", "urn:uuid:transient-0"}, {"resource", composicao}});
  for (auto& e : entradas) todas.push_back(std::move(e));
  bundle["entry"] = todas;
  // The texts must be valid UTF-8 by now, since dump throws on a malformed sequence.
  d.Json = bundle.dump();
  d.Linhas = bundle.dump(2);
  return d;
}

TDocumentoRNDS GeraDocumentoRNDS(const TLinhaRNDS& l, const TVacinaRNDS& v, const TParametrosRNDS& p,
                                 const TContextoRNDS& c) {
  const std::string ns = c.NS;
  const std::string sd = ns + "/fhir/r4/StructureDefinition/";
  const std::string cs = ns + "/fhir/r4/CodeSystem/";
  auto desloc = [&](TDateTime dt) { return c.Deslocamento ? c.Deslocamento(dt) : DeslocamentoLocal(dt); };
  const std::string paciente = IdentificadorPacienteRNDS(l.NCartao, l.Cpf);
  const std::string lote = LoteRNDS(v.Lote);
  const std::string estrategia = EstrategiaRNDS(v.SemEstrategia, v.Estrategia);
  const std::string fabricante = Trim(v.Fabricante), via = Trim(v.Via), local = Trim(v.Local);

  TDocumentoRNDS d;
  // Unlike the campaign document, all five items are required, and every missing one is listed at
  // once.
  d.Faltas = Faltas(!lote.empty(), !fabricante.empty(), !via.empty(), !local.empty(), !paciente.empty());
  if (!d.Faltas.empty()) return d;

  const std::string individuo = sd + "BRIndividuo-1.0";
  JsonO bundle;
  bundle["resourceType"] = "Bundle";
  bundle["meta"] = JsonO{{"lastUpdated", "2021-09-06T14:59:51.283-03:00"}};
  bundle["identifier"] = JsonO{{"system", ns + "/fhir/r4/NamingSystem/BRRNDS-" + p.Identificacao},
                               {"value", GeraIdentificadorBundle(l.Unidade, l.Ficha, c.Sorteio)}};
  bundle["type"] = "document";
  bundle["timestamp"] = FormataInstanteRNDS(c.Agora, desloc(c.Agora));

  JsonO composicao;
  composicao["resourceType"] = "Composition";
  composicao["id"] = "transient-0";
  composicao["meta"] = JsonO{{"profile", JsonO::array({sd + "BRRegistroImunobiologicoAdministradoRotina-2.0"})}};
  composicao["status"] = "final";
  composicao["type"] = Codificacao(cs + "BRTipoDocumento", "RIA");
  composicao["subject"] = Identificador(individuo, paciente);
  composicao["date"] = FormataDataHoraRNDS(c.Agora, desloc(c.Agora));
  composicao["author"] = JsonO::array({Identificador(sd + "BREstabelecimentoSaude-1.0", CnesRNDS(l.Cnes))});
  composicao["title"] = "Registro de Imunobiologico Administrado na Rotina";
  composicao["section"] = JsonO::array({JsonO{{"entry", JsonO::array({JsonO{{"reference", "urn:uuid:transient-1"}}})}}});

  JsonO imunizacao;
  imunizacao["resourceType"] = "Immunization";
  imunizacao["id"] = "transient-1";
  imunizacao["meta"] = JsonO{{"profile", JsonO::array({sd + "BRImunobiologicoAdministrado-3.0"})}};
  JsonO ext = JsonO::array();
  ext.push_back(Extensao(sd + "BRGrupoAtendimento", cs + "BRGrupoAtendimento", GrupoRNDS(v.Grupo)));
  ext.push_back(Extensao(sd + "BRCondicaoMaternal", cs + "BRCondicaoMaternal", std::to_string(l.CondicaoMaternal)));
  // For other vaccines the extension is left out altogether, not sent as false.
  if (v.Vacina == 15) ext.push_back(JsonO{{"url", sd + "BRContatoHanseniase"}, {"valueBoolean", v.Hanseniase}});
  imunizacao["extension"] = ext;
  imunizacao["status"] = "completed";
  imunizacao["vaccineCode"] = Codificacao(cs + "BRImunobiologico", std::to_string(v.Vacina));
  imunizacao["patient"] = Identificador(individuo, paciente);
  // A row without its own date was given on the sheet's day.
  imunizacao["occurrenceDateTime"] = DataISO(v.DtVacina != 0 ? v.DtVacina : l.Data);
  // Origin 2 makes primarySource false and adds reportOrigin; any other value makes it true and
  // sends no origin.
  imunizacao["primarySource"] = l.Origem != 2;
  if (l.Origem == 2) imunizacao["reportOrigin"] = Codificacao(cs + "BRRegistroOrigem", "02");
  imunizacao["manufacturer"] = Identificador(cs + "BRFabricantePNI", fabricante);
  imunizacao["lotNumber"] = lote;
  // In homologation the current day is sent whatever the lot's expiry date. Elsewhere the lot's
  // own date is used, and the member is omitted when it is 0.
  if (p.Ambiente == 0) imunizacao["expirationDate"] = DataISO(c.Agora);
  else if (v.Validade != 0) imunizacao["expirationDate"] = DataISO(v.Validade);
  imunizacao["site"] = Codificacao(cs + "BRLocalAplicacao", local);
  imunizacao["route"] = Codificacao(cs + "BRViaAdministracao", via);
  imunizacao["performer"] = JsonO::array({JsonO{{"actor", JsonO{{"reference", "Practitioner/" + l.MedicoCns}}}}});
  // Points at the Condition added further down under the same test. The two conditions must change
  // together, or the reference would lead to no entry.
  if (estrategia == "2") imunizacao["reasonReference"] = JsonO::array({JsonO{{"reference", "urn:uuid:transient-2"}}});
  imunizacao["protocolApplied"] = JsonO::array({JsonO{
      {"extension", JsonO::array({Extensao(sd + "BREstrategiaVacinacao-1.0", cs + "BREstrategiaVacinacao", estrategia)})},
      {"doseNumberString", v.Dose}}});

  JsonO entradas = JsonO::array();
  entradas.push_back(JsonO{{"fullUrl", "urn:uuid:transient-0"}, {"resource", composicao}});
  entradas.push_back(JsonO{{"fullUrl", "urn:uuid:transient-1"}, {"resource", imunizacao}});
  if (estrategia == "2") {
    // A blank indication is sent as "R69", so the Condition always has a code.
    const std::string cid = Trim(l.CdCid).empty() ? std::string("R69") : Trim(l.CdCid);
    JsonO condicao;
    condicao["id"] = "transient-2";
    condicao["resourceType"] = "Condition";
    condicao["meta"] =
        JsonO{{"lastUpdated", "2024-03-30T14:59:51.283-03:00"}, {"profile", JsonO::array({sd + "BRCID10Avaliado-1.0"})}};
    condicao["clinicalStatus"] = Codificacao(c.CondicaoClinica, "active");
    condicao["category"] = JsonO::array({JsonO{
        {"coding",
         JsonO::array({JsonO{{"system", cs + "BRCategoriaDiagnostico"}, {"code", "01"}, {"display", "Principal"}}})}}});
    condicao["code"] = Codificacao(cs + "BRCID10", cid);
    condicao["subject"] = Identificador(individuo, paciente);
    // The time of day is cut off, so the onset is midnight of the sheet's date. The offset is
    // asked for that midnight, not for the current moment, as the two can differ under daylight
    // saving time.
    const TDateTime inicio = std::floor(l.Data);
    condicao["onsetDateTime"] = FormataDataHoraRNDS(inicio, desloc(inicio));
    entradas.push_back(JsonO{{"fullUrl", "urn:uuid:transient-2"}, {"resource", condicao}});
  }
  bundle["entry"] = entradas;
  d.Json = bundle.dump();
  d.Linhas = bundle.dump(2);
  return d;
}

}  // namespace vel
