// The dental consultation's rules on their own: where a default procedure goes,
// who is asked about pregnancy, and the order of the checks of saving and concluding.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "consultation/dental/u_figura_odontograma.h"
#include "consultation/dental/u_odontograma.h"
#include "consultation/dental/u_regras_odonto.h"
#include "platform/core/datetime.h"

using namespace vel;

// Calls the consultation and odontogram rules directly on values built in the test, with no
// session, screen or database. The consultation tests fix precedence and limits with tables and by
// mending a failing state one field at a time. The odontogram tests go from a tooth's marked
// columns to its code and colour, its faces, the boxes left enabled and finally the drawn cell.
// The code and box tests share Marcadas, which plays the part of a tooth's row.
TEST(RegrasOdonto, DefaultProceduresGoToTheirPlace) {
  using L = TLugarProcedimento;
  struct Caso {
    TRegraOdonto regra;
    L lugar;
  };
  // Rows with several flags set fix the precedence tooth, sextant, arch, mouth: with Arcada and
  // Boca both true the arch is expected. Flags not named in a row keep their defaults.
  const Caso casos[] = {
      {{.Permanente = true}, L::Dente},
      {{.Deciduo = true, .Sextante = true, .Boca = true}, L::Dente},  // a tooth rule wins
      {{.Sextante = true, .Arcada = true, .Boca = true}, L::Sextante},
      {{.Arcada = true, .Boca = true}, L::Arcada},
      {{.Boca = true}, L::Boca},
      {{}, L::Boca},  // no dental rule at all: the whole mouth
  };
  for (const Caso& c : casos) EXPECT_EQ(LugarDoPadrao(c.regra), c.lugar);
}

TEST(RegrasOdonto, PregnancyQuestionFromTenToFiftyFive) {
  // The day is fixed so the ages don't move with the calendar. Age counts birthdays reached: 2025
  // - 2015 is 10, but a birth on 13 March is still 9 on 12 March. Both 10 and 55 are inside the
  // range.
  const TDateTime dia = EncodeDate(2025, 3, 12);
  EXPECT_FALSE(PerguntaGestante("F", EncodeDate(2015, 3, 13), dia));  // 9
  EXPECT_TRUE(PerguntaGestante("F", EncodeDate(2015, 3, 10), dia));   // 10
  EXPECT_TRUE(PerguntaGestante("F", EncodeDate(1970, 3, 10), dia));   // 55
  EXPECT_FALSE(PerguntaGestante("F", EncodeDate(1969, 3, 10), dia));  // 56
  // This birth date gives 35, well inside the range, so only the sex can turn the question off. A
  // missing birth date also means no question.
  EXPECT_FALSE(PerguntaGestante("M", EncodeDate(1990, 1, 1), dia));
  EXPECT_FALSE(PerguntaGestante("F", std::nullopt, dia));
}

TEST(RegrasOdonto, ChecksInTheirOrder) {
  // Every requirement is switched on and unmet at once, so the message that comes back tells which
  // check runs first.
  TEstadoOdonto tudo{.Procedimentos = 0,
                     .AvaliacaoVazia = true,
                     .PlanoVazio = true,
                     .Bloquear_Anamnese = true,
                     .Bloquear_Conduta = true,
                     .Bloquear_CID = true,
                     .Bloquear_ESUS = true,
                     .TemDiagnostico = false,
                     .ESUSCompleto = false,
                     .BotaoESUSVisivel = true,
                     .TriagemPendente = true,
                     .ProfissionalTriagem = false};
  // Each step of the conclusion, mended in turn, shows the next.
  const std::string esperado[] = {
      "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!",
      "Informe a \"Avaliação\". É obrigatório!",
      "Informe o \"Plano\". É obrigatório!",
      "Informe ao menos um \"CID\" (Hipótese Diagnóstica). É obrigatório!",
      "Informe a \"Complemento ESUS desse atendimento!",
      "Informe o profissional responsável pela triagem!",
  };
  // The loop mends a copy, because the saving checks further down start again from the untouched
  // tudo.
  TEstadoOdonto e = tudo;
  for (int i = 0; i < 6; ++i) {
    TFalhaConsulta f = VerificaOdonto(TAcaoConsulta::Concluir, e);
    ASSERT_TRUE(f) << i;
    EXPECT_EQ(f.Mensagem, esperado[i]);
    // Mends just the failure reported in this turn: with Procedimentos at 1, turn 1 must report
    // the assessment. The cases, esperado and the loop's limit of 6 have to change together when a
    // check is added or moved.
    switch (i) {
      case 0: e.Procedimentos = 1; break;
      case 1: e.AvaliacaoVazia = false; break;
      case 2: e.PlanoVazio = false; break;
      case 3: e.TemDiagnostico = true; break;
      case 4: e.ESUSCompleto = true; break;
      default: e.ProfissionalTriagem = true; break;
    }
  }
  EXPECT_FALSE(VerificaOdonto(TAcaoConsulta::Concluir, e));
  // On the e-SUS tab its own check runs: no message of the conclusion's.
  TEstadoOdonto aba = e;
  // Outside the tab this same gap gave the complement's message in turn 4. On the tab the failure
  // carries only its stage, so a caller has to look at Etapa and not just at an empty Mensagem.
  aba.ESUSCompleto = false;
  aba.AbaESUSAtiva = true;
  EXPECT_EQ(VerificaOdonto(TAcaoConsulta::Concluir, aba).Etapa, TEtapaConsulta::ESUS);
  EXPECT_TRUE(VerificaOdonto(TAcaoConsulta::Concluir, aba).Mensagem.empty());
  // Saving asks only for the texts, with their own words.
  EXPECT_EQ(VerificaOdonto(TAcaoConsulta::Salvar, tudo).Mensagem, "Informe a \"Descrição do Atendimento\". É obrigatório!");
  TEstadoOdonto plano = tudo;
  plano.AvaliacaoVazia = false;
  EXPECT_EQ(VerificaOdonto(TAcaoConsulta::Salvar, plano).Mensagem, "Informe a \"Conduta Médica\". É obrigatório!");
  plano.PlanoVazio = false;
  // Saving passes although this state still has no procedure, no diagnosis, an incomplete e-SUS
  // and a pending screening; those belong to concluding.
  EXPECT_FALSE(VerificaOdonto(TAcaoConsulta::Salvar, plano));
}

// ---- The odontogram's rules ----

namespace {
// A row with the flags given marked.
std::function<bool(std::string_view)> Marcadas(std::vector<std::string_view> flags) {
  // The list is captured by copy, so the function outlives the argument it came from. The views
  // inside still point at the callers' text, here string literals that last for the whole run. An
  // empty list answers false for any column.
  return [flags](std::string_view c) { return std::find(flags.begin(), flags.end(), c) != flags.end(); };
}
}  // namespace

TEST(RegrasOdontograma, ToothCodeAndItsColour) {
  struct Caso {
    std::vector<std::string_view> flags;
    const char* codigo;
    TColor cor;
  };
  // One finding gives its own letters, while several give their count: decay plus restoration is
  // "2", and absent, decay and endodontic need is "3". PT and X come before the counting, so X
  // with an implant stays "X" and not "2".
  const Caso casos[] = {
      {{"FLG_PROT_TOTAL", "FLG_CARIADO", "FLG_PERMANENTE", "FLG_AUSENTE"}, "PT", clWhite},  // over everything
      {{"FLG_PERMANENTE", "FLG_IMPLANTE"}, "X", clWhite},
      {{"FLG_CARIADO"}, "C", clWhite},
      {{"FLG_CARIADO", "FLG_RESTAURADO"}, "2", clWhite},
      {{"FLG_AUSENTE", "FLG_CARIADO", "FLG_NEC_TRAT_ENDO"}, "3", clWhite},
      {{"FLG_IMPLANTE"}, "Ip", RGBOdonto(213, 213, 255)},
      {{"FLG_PROT_COR_UNIT"}, "Pc", clInfoBkOdonto},
      {{"FLG_PROT_TEMP"}, "Pt", clInfoBkOdonto},  // "Pt" is not "PT"
      {{"FLG_EXTRAIDO"}, "E", clBtnFace},
      {{"FLG_NUCLEO"}, "PN", RGBOdonto(252, 219, 120)},
      {{"FLG_LESAO_FURCA"}, "LF", RGBOdonto(237, 223, 203)},
      {{"FLG_TRAT_ENDO_REAL"}, "TR", RGBOdonto(166, 202, 240)},
      {{"FLG_NEC_TRAT_ENDO"}, "NT", RGBOdonto(255, 128, 128)},
      {{"FLG_MANT_ESPACO"}, "", clWhite},  // no box, no code
      {{}, "", clWhite},
  };
  for (const Caso& c : casos) {
    // The colour is asked for with the code just computed, not with the flags, so it depends on
    // the exact letters and their case.
    const std::string codigo = CodigoDente(Marcadas(c.flags));
    EXPECT_EQ(codigo, c.codigo);
    EXPECT_EQ(CorCodigoDente(codigo), c.cor) << codigo;
  }
}

TEST(RegrasOdontograma, FacesReadWriteAndCycle) {
  // The slots are D, L, M, V, O. An upper case letter stores 1, a lower case one 2, an absent one
  // 0, so "Dm" fills the first slot with 1 and the third with 2.
  TFaces f = LeFaces("Dm");
  EXPECT_EQ(f, (TFaces{1, 0, 2, 0, 0}));
  EXPECT_EQ(LeFaces("Oo"), (TFaces{0, 0, 0, 0, 2}));  // both cases: needs treatment
  EXPECT_EQ(LeFaces("dlmvo"), (TFaces{2, 2, 2, 2, 2}));
  EXPECT_EQ(EscreveFaces({2, 1, 0, 1, 2}), "dLVo");
  EXPECT_EQ(EscreveFaces({}), "");
  EXPECT_EQ(EscreveFaces(LeFaces("oVmLD")), "DLmVo");  // the fixed order
  int e = 0;
  // The assignment inside the expectation feeds each result into the next turn: 0 gives 1, 1 gives
  // 2, 2 gives 0.
  for (int esperado : {1, 2, 0}) EXPECT_EQ(e = ProximoEstadoFace(e), esperado);
}

TEST(RegrasOdontograma, GroupRulesEnableTheirBoxes) {
  // Collects the enabled boxes in the order of OrdemCaixas, so the expected lists must follow that
  // order too.
  auto habilitadas = [](const TEstadoCondicoes& e) {
    std::vector<std::string_view> h;
    for (std::string_view c : OrdemCaixas())
      if (e.Habilitada(c)) h.push_back(c);
    return h;
  };
  // The two iterators come from separate calls, which works only while OrdemCaixas hands back the
  // same sequence both times.
  std::vector<std::string_view> todas(OrdemCaixas().begin(), OrdemCaixas().end());
  auto sem = [&](std::vector<std::string_view> fora) {
    std::vector<std::string_view> r;
    for (std::string_view c : todas)
      if (std::find(fora.begin(), fora.end(), c) == fora.end()) r.push_back(c);
    return r;
  };
  const std::vector<std::string_view> proteses = {"FLG_PROT_PARC_REM", "FLG_PROT_TEMP", "FLG_PROT_COR_UNIT", "FLG_IMPLANTE",
                                                  "FLG_NUCLEO",        "FLG_COROA",     "FLG_PILAR"};
  std::vector<std::string_view> ausente = {"FLG_AUSENTE", "FLG_PERMANENTE", "FLG_PROT_TOTAL"};
  std::vector<std::string_view> ausentePermanente = ausente;
  ausentePermanente.insert(ausentePermanente.end(), proteses.begin(), proteses.end());
  // Only the boxes no rule excludes: X, PT and the prostheses of a permanent tooth.
  std::vector<std::string_view> livres = {"FLG_PERMANENTE", "FLG_PROT_TOTAL"};
  livres.insert(livres.end(), proteses.begin(), proteses.end());
  // Taken from the conditions table instead of written out, so a condition added to group 3 joins
  // the expected list by itself.
  std::vector<std::string_view> achados;
  for (const TCondicao& c : Condicoes())
    if (c.Grupo == 3) achados.push_back(c.Coluna);
  std::vector<std::string_view> achadosMais = achados;
  achadosMais.insert(achadosMais.end(), {"FLG_PERMANENTE", "FLG_PROT_TOTAL"});
  achadosMais.insert(achadosMais.end(), proteses.begin(), proteses.end());
  // marcadas is the row after the click: an empty list with a clicked box means that box was just
  // unchecked.
  struct Caso {
    const char* clicada;
    std::vector<std::string_view> marcadas;
    bool deciduo;
    std::vector<std::string_view> habilitadas;  // in the boxes' order
    bool faces, limpa;
  };
  // Vectors compare position by position, and the lists above are joined group by group, so they
  // are put into the boxes' order first. A name that is not in todas drops out.
  auto ordena = [&](std::vector<std::string_view> v) {
    std::vector<std::string_view> r;
    for (std::string_view c : todas)
      if (std::find(v.begin(), v.end(), c) != v.end()) r.push_back(c);
    return r;
  };
  const Caso casos[] = {
      {"FLG_AUSENTE", {"FLG_AUSENTE"}, false, ordena(ausentePermanente), false, true},
      {"FLG_AUSENTE", {"FLG_AUSENTE"}, true, ordena(ausente), false, true},
      {"FLG_AUSENTE", {}, false, todas, true, false},  // unchecked again
      {"FLG_AUSENTE", {}, true, sem(proteses), true, false},
      {"FLG_PERMANENTE", {"FLG_PERMANENTE"}, true, sem(proteses), true, false},  // X runs PT's rule: PT unchecked
      {"FLG_PERMANENTE", {"FLG_PROT_TOTAL"}, false, ordena(livres), false, true},
      {"FLG_COROA", {"FLG_COROA"}, false, ordena(livres), false, false},
      {"FLG_CARIADO", {"FLG_CARIADO"}, false, ordena(achadosMais), true, false},
      {"FLG_CARIADO", {"FLG_CARIADO"}, true, ordena(achadosMais), true, false},
      {"FLG_CARIADO", {}, false, todas, true, false},  // the last finding unchecked
  };
  for (const Caso& c : casos) {
    TEstadoCondicoes e;
    // Each case starts from a fresh state with everything enabled, so what is disabled afterwards
    // comes from this one click.
    HabilitaTodas(e);
    AplicaRegrasCondicao(e, c.clicada, Marcadas(c.marcadas), c.deciduo);
    std::vector<std::string_view> esperado = c.habilitadas;
    // The two FLG_CARIADO rows with the box checked share one list; for the deciduous tooth the
    // columns SoPermanente accepts are taken out here, which makes the difference between them.
    if (c.deciduo)
      esperado.erase(std::remove_if(esperado.begin(), esperado.end(), [&](std::string_view x) { return SoPermanente(x); }),
                     esperado.end());
    EXPECT_EQ(habilitadas(e), esperado) << c.clicada << " " << c.deciduo;
    EXPECT_EQ(e.Faces, c.faces) << c.clicada;
    EXPECT_EQ(e.LimpaFaces, c.limpa) << c.clicada;
  }
}

TEST(RegrasOdontograma, CellPictureShowsNumberStyleCharacteristicAndRing) {
  const report::Color branco{255, 255, 255};
  // Sets only the tooth and its position; the other members keep their defaults, so each check
  // below adds just the one thing it looks at.
  auto celula = [](int dente, int registro, int coluna) {
    TCelulaDente c;
    c.Dente = dente;
    c.Registro = registro;
    c.Coluna = coluna;
    return c;
  };
  TCelulaDente vazia;
  // A cell without a tooth still has the full 25 by 95 size and a white middle.
  const report::Picture v = FiguraCelulaDente(vazia);
  EXPECT_EQ(v.Width(), 25);
  EXPECT_EQ(v.Height(), 95);
  EXPECT_EQ(v.PixelAt(12, 40), branco);
  // The number's background by the tooth's first procedure row: own, sextant, arch, none.
  const std::pair<std::optional<int>, report::Color> ordens[] = {
      {0, {128, 128, 128}}, {1, {192, 192, 192}}, {2, CorRelatorio(cl3DLightOdonto)}, {std::nullopt, branco}};
  for (const auto& [ordem, cor] : ordens) {
    TCelulaDente c = celula(18, 1, 1);
    c.Numero = EstiloNumeroDente(ordem);
    EXPECT_EQ(FiguraCelulaDente(c).PixelAt(5, 16), cor) << ordem.value_or(-1);
    // Bold follows the presence of an order, not its value: 0, the tooth's own procedure, is bold
    // as well.
    EXPECT_EQ(EstiloNumeroDente(ordem).Negrito, ordem.has_value());
  }
  // The ring's colour by the code; the abbreviation under the tooth.
  TCelulaDente anel = celula(36, 4, 14);
  anel.Codigo = "Ip";
  // The same colour the code table expects for "Ip", so the ring and the code agree.
  EXPECT_EQ(FiguraCelulaDente(anel).PixelAt(8, 44), (report::Color{213, 213, 255}));
  TCelulaDente sigla = celula(55, 2, 4);
  sigla.Sigla = "X";
  const report::Picture s = FiguraCelulaDente(sigla);
  // One pixel that isn't white among the 16 by 12 scanned is enough, so the check doesn't depend
  // on the shape of the letters.
  bool escrito = false;
  for (int x = 4; x < 20 && !escrito; ++x)
    for (int y = 76; y < 88 && !escrito; ++y) escrito = s.PixelAt(x, y) != branco;
  EXPECT_TRUE(escrito);
  // Roots up on the upper rows: the top of an upper molar is root, of a lower one crown.
  EXPECT_NE(FiguraDente(1, 3).PixelAt(12, 3), FiguraDente(4, 3).PixelAt(12, 3));
  EXPECT_EQ(UrlCelulaDente(anel), UrlCelulaDente(anel));
  // Searching backwards from position 0 can match only at the very start, so 0 means the text
  // begins with this prefix.
  EXPECT_EQ(UrlCelulaDente(anel).rfind("data:image/png;base64,", 0), 0u);
  // The quick PNG the browser gets reads back pixel for pixel.
  for (const TCelulaDente& c : {anel, sigla, vazia}) {
    const report::Picture desenho = FiguraCelulaDente(c);
    const report::Picture lido = report::Picture::FromPng(desenho.PngRapido());
    // The sizes are asserted before the loops, which read both pictures by the same coordinates.
    ASSERT_EQ(lido.Width(), 25);
    ASSERT_EQ(lido.Height(), 95);
    // Differences are counted, so a bad round trip gives one failure with a total instead of up to
    // 2375.
    int diferentes = 0;
    for (int x = 0; x < 25; ++x)
      for (int y = 0; y < 95; ++y) diferentes += lido.PixelAt(x, y) != desenho.PixelAt(x, y);
    EXPECT_EQ(diferentes, 0) << c.Dente;
  }
}
