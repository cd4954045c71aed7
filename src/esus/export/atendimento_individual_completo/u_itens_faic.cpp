/*
 * Turns one prescription row and one referral row into items of an attendance record, and holds
 * the code lists those items are checked against. MedicamentoFAIC and EncaminhamentoFAIC both
 * convert the numbers that may fail first and only then add their item, so a bad number throws
 * with the record untouched. A medicine gets its route code from a position in a list; a referral
 * gets its specialty from the occupation table and its hypothesis after searches in two joined
 * texts. The CIAP-2 text is built from ranges on first use and shared from then on.
 */
#include "esus/export/atendimento_individual_completo/u_itens_faic.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "data/utf8.h"
#include "esus/export/u_dadotransporte.h"
#include "model/u_especialidades_cbo_esus.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// A route's code is its index here, from ORAL at 0 to VAGINAL at 27, so inserting, removing or
// moving an entry changes the codes sent for others.
constexpr std::string_view kViasFAIC[] = {
    "ORAL",
    "PARENTERAL",
    "LOCAL",
    "OUTROS",
    "BUCAL",
    "CAPILAR",
    "DERMATOLÓGICA",
    "EPIDURAL",
    "INALATÓRIA",
    "INALATÓRIAL POR VIA NASAL",
    "INALATÓRIA POR VIA ORAL",
    "INTRA-ARTERIAL",
    "INTRA-ARTICULAR",
    "INTRADÉRMICA",
    "INTRAMUSCULAR",
    "INTRATECAL",
    "INTRAUTERINA",
    "INTRAVENOSA",
    "IRRIGAÇÃO",
    "NASAL",
    "OFTÁLMICA",
    "OTOLÓGICA",
    "RETAL",
    "SUBCUTÂNEA",
    "SUBLINGUAL",
    "TRANSDÉRMICA",
    "URETRAL",
    "VAGINAL",
};
// The index of "OUTROS" in the list above; the two must change together.
constexpr int64_t kOutrasViasFAIC = 3;

// Each piece but the last ends with "-", which keeps two codes apart where the literals are
// joined.
constexpr std::string_view kCboCidFAIC =
    "225105-225110-225154-225120-225125-225142-225130-225135-225140-225155-225160-225165-225170-225180-225250-225185-"
    "225195-225103-225255-225109-225350-225112-225118-225265-225121-225270-225275-225124-225127-225133-2231F9-225136-"
    "225139-225285";

// The CIAP-2 codes by chapter: inclusive ranges of the two digits.
struct CapituloCiapFAIC {
  char letra;
  // Does not own its pairs: they live as long as the table in MontaCiapsFAIC, so a copy must not
  // outlive that table.
  std::initializer_list<std::pair<int, int>> faixas;
};

// Expands the ranges in table order: {1, 11} and {13, 13} of 'A' give A01 to A11 and then A13,
// leaving A12 out.
std::string MontaCiapsFAIC() {
  const CapituloCiapFAIC capitulos[] = {
      {'A', {{1, 11}, {13, 13}, {16, 16}, {18, 18}, {20, 21}, {23, 23}, {25, 29}, {70, 82}, {84, 99}}},
      {'B', {{2, 2}, {4, 4}, {25, 29}, {70, 84}, {87, 87}, {90, 90}, {99, 99}}},
      {'D', {{1, 21}, {23, 29}, {70, 99}}},
      {'F', {{1, 5}, {13, 18}, {27, 29}, {70, 76}, {79, 86}, {91, 95}, {99, 99}}},
      {'H', {{1, 5}, {13, 13}, {15, 15}, {27, 29}, {70, 86}, {99, 99}}},
      {'K', {{1, 7}, {22, 22}, {24, 25}, {27, 29}, {70, 96}, {99, 99}}},
      {'L', {{1, 5}, {7, 20}, {26, 29}, {70, 99}}},
      {'N', {{1, 1}, {3, 8}, {16, 19}, {26, 29}, {70, 76}, {79, 81}, {85, 95}, {99, 99}}},
      {'P', {{1, 13}, {15, 20}, {22, 25}, {27, 29}, {70, 82}, {85, 86}, {98, 99}}},
      {'R', {{1, 9}, {21, 21}, {23, 29}, {71, 90}, {92, 92}, {95, 99}}},
      {'S', {{1, 24}, {26, 29}, {70, 99}}},
      {'T', {{1, 5}, {7, 8}, {10, 11}, {26, 29}, {70, 73}, {78, 78}, {80, 83}, {85, 87}, {89, 93}, {99, 99}}},
      {'U', {{1, 2}, {4, 8}, {13, 14}, {26, 29}, {70, 72}, {75, 80}, {85, 85}, {88, 88}, {90, 90}, {95, 95}, {98, 99}}},
      {'W', {{1, 3}, {5, 5}, {10, 15}, {17, 19}, {21, 21}, {27, 29}, {70, 73}, {75, 76}, {78, 85}, {90, 96}, {99, 99}}},
      {'X', {{1, 29}, {70, 92}, {99, 99}}},
      {'Y', {{1, 8}, {10, 10}, {13, 14}, {16, 16}, {24, 29}, {70, 86}, {99, 99}}},
      {'Z', {{1, 16}, {18, 25}, {27, 29}}},
  };
  std::string r;
  for (const CapituloCiapFAIC& c : capitulos)
    for (auto [de, ate] : c.faixas)
      for (int n = de; n <= ate; ++n) {
        // With a separator before every code but the first, a three-character code can match only
        // a whole entry.
        if (!r.empty()) r += '-';
        r += c.letra;
        // Two digits with a leading zero, so 7 gives "07"; the ranges must stay within 0 to 99.
        r += static_cast<char>('0' + n / 10);
        r += static_cast<char>('0' + n % 10);
      }
  return r;
}

// A column read as a whole number: a null integer column reads 0 (as the data
// layer gives it), any other text must be one.
int64_t InteiroItemFAIC(const TLinhaAtendimentoESUS& l, std::string_view coluna, bool nuloZero) {
  const TLeitorAtendimentoESUS c{l};
  if (nuloZero && c.Vazio(coluna)) return 0;
  return c.Inteiro(coluna);
}

// Cuts by code point, not by byte, so an accented letter is never split in the middle of its UTF-8
// sequence.
std::string PrimeirosFAIC(std::string_view t, size_t n) {
  const std::u32string cp = Utf8ToCodePoints(t);
  return cp.size() <= n ? std::string(t) : CodePointsToUtf8(std::u32string_view(cp).substr(0, n));
}

}  // namespace

std::span<const std::string_view> ViasAdministracaoESUS() { return kViasFAIC; }
std::string_view ListaCboCidESUS() { return kCboCidFAIC; }
const std::string& ListaCiapESUS() {
  static const std::string lista = MontaCiapsFAIC();
  return lista;
}

int64_t RetornaViaAdministracao(std::string_view texto) {
  const std::string t = AnsiUpperCase(texto);
  const auto i = std::find(std::begin(kViasFAIC), std::end(kViasFAIC), t);
  return i == std::end(kViasFAIC) ? kOutrasViasFAIC : i - std::begin(kViasFAIC);
}

int64_t RetornaEspecialidadeCBO(std::string_view cbo) {
  const std::string t = Trim(cbo);
  char* fim = nullptr;
  errno = 0;
  const long v = t.empty() ? 0 : std::strtol(t.c_str(), &fim, 10);
  // The number counts only if strtol used the whole text: "2231F9" stops at the F and becomes 0,
  // as does a number out of range. The empty test must come first, because fim is still null then.
  const long n = (t.empty() || *fim != '\0' || errno == ERANGE) ? 0 : v;
  for (const TEspecialidadeCboESUS& e : EspecialidadesCboESUS())
    if (e.Cbo == n) return e.Codigo;
  return 0;
}

bool CBOPermiteCID(std::string_view cbo) { return !cbo.empty() && kCboCidFAIC.find(cbo) != std::string_view::npos; }
bool CIAPValido(std::string_view ciap) { return !ciap.empty() && ListaCiapESUS().find(ciap) != std::string::npos; }

void MedicamentoFAIC(TNoESUS atendimento, const TLinhaAtendimentoESUS& item, const TLinhaAtendimentoESUS& ficha) {
  const TLeitorAtendimentoESUS c{item};
  // Every number read before the item is added: one that is not a number leaves
  // the whole item out, never half of it.
  const int64_t dose = InteiroItemFAIC(item, "DOSE", false), qtd = InteiroItemFAIC(item, "QTD", true);
  const std::string freq = c.Bruto("FLG_FREQUENCIA"), trat = c.Bruto("FLG_TRATAMENTO");
  const bool periodo = freq == "P", vezes = freq == "F", intervalo = freq == "I";
  // DOSE 1 with QTD 1 is a single dose; DOSE 1 with QTD 2 is not.
  const bool unica = dose <= 1 && qtd == 1;
  const int64_t unidade = !unica && (periodo || vezes) && !c.Vazio("PERIODO") ? InteiroItemFAIC(item, "PERIODO", true) : 1;
  // For a single dose or a treatment marked "I" the TRATAMENTO column is not read, so its text
  // cannot make the item fail.
  const int64_t duracao = !unica && trat != "I" ? InteiroItemFAIC(item, "TRATAMENTO", true) : 0;
  // The treatment starts on the attendance's date.
  const int64_t inicio = DataESUS(ficha.Data("DATA_ESUS"));
  TNoESUS m = atendimento.Lista("medicamentos").Add();
  m.SetTexto("codigoCatmat", c.Bruto("CD_CATMAT_ESUS"));
  m.SetInt64("viaAdministracao", RetornaViaAdministracao(c.Bruto("DE_APLICACAO")));
  m.SetTexto("dose", PrimeirosFAIC(c.Bruto("POSOLOGIA"), 100));
  m.SetLogico("doseUnica", unica);
  // A single dose ends here, without any frequency or duration element.
  if (unica) {
    m.SetLogico("usoContinuo", false);
    m.SetInt64("dtInicioTratamento", inicio);
    m.SetInteiro("quantidadeReceitada", 1);
    return;
  }
  m.SetLogico("usoContinuo", c.S("FLG_CONTINUO"));
  // Period is 1, interval is 3, and 2 covers both "F" and any other mark.
  m.SetInt64("doseFrequenciaTipo", periodo ? 1 : intervalo ? 3 : 2);
  if (periodo) {
    const std::string turno = c.Bruto("FLG_TURNO");
    if (turno == "M") m.SetTexto("doseFrequencia", "Manhã");
    else if (turno == "T") m.SetTexto("doseFrequencia", "Tarde");
    else if (turno == "N") m.SetTexto("doseFrequencia", "Noite");
  } else if (intervalo) {
    m.SetTexto("doseFrequencia", c.Bruto("FLG_INTERVALO"));
  }
  if (!intervalo) {
    // With "F", DOSE 2, PERIODO 3 and QTD 10 this writes quantity 2 and unit 3. With a mark other
    // than "P", "F" or "I" it writes quantity 10 and unit 1.
    m.SetInteiro("doseFrequenciaQuantidade", static_cast<int32_t>(periodo || vezes ? dose : qtd));
    m.SetInt64("doseFrequenciaUnidadeMedida", unidade);
  }
  m.SetInt64("dtInicioTratamento", inicio);
  if (trat != "I") m.SetInteiro("duracaoTratamento", static_cast<int32_t>(duracao));
  constexpr std::pair<std::string_view, int64_t> kMedidas[] = {{"D", 1}, {"S", 2}, {"M", 3}, {"I", 4}};
  // "I" has no duration but still gets measure 4; a letter outside the table gets no measure.
  for (auto [letra, codigo] : kMedidas)
    if (trat == letra) m.SetInt64("duracaoTratamentoMedida", codigo);
  m.SetInteiro("quantidadeReceitada", static_cast<int32_t>(qtd));
}

void EncaminhamentoFAIC(TNoESUS atendimento, const TLinhaAtendimentoESUS& guia, const TLinhaAtendimentoESUS& ficha) {
  const TLeitorAtendimentoESUS g{guia}, f{ficha};
  // "XX" is not a number and must be caught before the conversion; the specialty then comes from
  // the referral's occupation. The "X" of the risk below is caught the same way and gives 3.
  const int64_t especialidade =
      g("FLG_TIPO_ESUS") == "XX" ? RetornaEspecialidadeCBO(g.Bruto("CD_CBO")) : g.Inteiro("FLG_TIPO_ESUS");
  const int64_t risco = g("FLG_RISCO_ESUS") == "X" ? 3 : g.Inteiro("FLG_RISCO_ESUS");
  TNoESUS e = atendimento.Lista("encaminhamentos").Add();
  e.SetInt64("especialidade", especialidade);
  // Exactly one branch runs, so a referral carries one hypothesis. The occupation tested is the
  // sheet's, while the ICD-10 code is the referral's.
  if (CBOPermiteCID(f.Bruto("CD_CBO")) && !g.Vazio("CD_CID")) {
    std::string cid = g.Bruto("CD_CID");
    // Drops the first point only: "K02.1" becomes "K021".
    if (const size_t i = cid.find('.'); i != std::string::npos) cid.erase(i, 1);
    e.SetTexto("hipoteseDiagnosticoCid10", cid);
  } else if (!f.Vazio("CD_CIAP1") && CIAPValido(f.Bruto("CD_SIA1"))) {
    // CD_CIAP1 only decides whether this branch is tried; the text checked against the list and
    // sent is CD_SIA1. The second pair works alike.
    e.SetTexto("hipoteseDiagnosticoCiap2", f.Bruto("CD_SIA1"));
  } else if (!f.Vazio("CD_CIAP2") && CIAPValido(f.Bruto("CD_SIA2"))) {
    e.SetTexto("hipoteseDiagnosticoCiap2", f.Bruto("CD_SIA2"));
  } else {
    e.SetTexto("hipoteseDiagnosticoCiap2", "A01");
  }
  e.SetInt64("classificacaoRisco", risco);
}

}  // namespace vel::esus
