// Indicators 4 to 7: the merge of a population's parts, the evaluation of a row as
// tables, and the tiles computed through the panel, on the demo and on a small
// fixture of the first four-month period of 2024 (the dates each statement receives,
// the bulk and one-woman evaluations of indicator 4, an empty population).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "data/u_funcoes_data.h"
#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/u_avaliacao_indicadores_4_7.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/clock.h"
#include "platform/db/query.h"
#include "platform/text/format.h"

using namespace vel;

namespace {

// ---- The merge --------------------------------------------------------------

// Rows as "NMATRICULA:ORIGEM:NM_AGENTE" in the dataset's order (NULL as "-").
std::vector<std::string> LinhasUniao(TDataSet& d) {
  std::vector<std::string> r;
  // The walk moves the dataset's own cursor and leaves it past the last row, so a caller that
  // needs a current row has to position it again.
  for (d.First(); !d.Eof(); d.Next()) {
    auto campo = [&](const char* n) {
      TField& f = d.FieldByName(n);
      // The dash keeps a NULL apart from an empty text, which would leave nothing after the last
      // colon. Two of the merge cases turn on that difference.
      return f.IsNull() ? std::string("-") : f.AsString();
    };
    r.push_back(campo("NMATRICULA") + ":" + campo("ORIGEM") + ":" + campo("NM_AGENTE"));
  }
  return r;
}

// Builds the SELECT of one literal row on RDB$DATABASE, Firebird's one-row table, so that rows can
// be chained with UNION ALL. The origin gets its quotes here, but the agent is pasted as it comes:
// pass 'ANA' with its quotes, or NULL. The extra text lands before FROM and must begin with a
// comma. The casts give every branch of a union the same column types.
std::string Linha(int mat, const char* origem, const char* agente, const char* extra = "") {
  return std::string("SELECT CAST(") + std::to_string(mat) + " AS INTEGER) AS NMATRICULA, CAST('" + origem +
         "' AS CHAR(1)) AS ORIGEM, CAST(" + agente + " AS VARCHAR(60)) AS NM_AGENTE" + extra + " FROM RDB$DATABASE";
}

// Each case starts from the same two-row target, merges its own source into it and compares the
// whole target in order, so a lost, changed, added or misplaced row fails the case.
TEST(UneListas, AppendsThePatientsTheTargetLacksWithTheirNonBlankFields) {
  // Patient 20 has no agent on purpose of the second case: the source offers BIA for her, and the
  // expected 20:A:- shows that a merge does not fill the blanks of a row the target already has.
  const std::string alvo = Linha(10, "A", "'ANA'") + " UNION ALL " + Linha(20, "A", "NULL");
  // The source text may hold several rows. In the third case it lists 40, 30 and 40 again: the
  // first 40 is appended with DORA, and the later one, from part P with FE, is dropped because the
  // target has a 40 by then. WHERE 1 = 0 gives a source that has its columns but no rows.
  struct Caso {
    const char* nome;
    std::string origem;
    std::vector<std::string> esperado;
  } casos[] = {
      {"an empty source merges nothing", Linha(30, "E", "'X'") + " WHERE 1 = 0", {"10:A:ANA", "20:A:-"}},
      {"a patient in both keeps the first part's row",
       Linha(20, "E", "'BIA'") + " UNION ALL " + Linha(10, "E", "'CIDA'"),
       {"10:A:ANA", "20:A:-"}},
      {"appended in the source's order, the first row of a patient winning",
       Linha(40, "E", "'DORA'") + " UNION ALL " + Linha(30, "E", "'EVA'") + " UNION ALL " + Linha(40, "P", "'FE'"),
       {"10:A:ANA", "20:A:-", "40:E:DORA", "30:E:EVA"}},
      {"a blank field is not copied", Linha(50, "E", "'   '"), {"10:A:ANA", "20:A:-", "50:E:-"}},
      {"a field only the source has is dropped",
       Linha(60, "E", "'GIL'", ", CAST(41 AS INTEGER) AS IDADE"),
       {"10:A:ANA", "20:A:-", "60:E:GIL"}},
  };
  test::SessaoUnidade s;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    s.c->Run([&] {
      // Both datasets are created anew for each case, so no row of one merge is left for the next.
      TClientDataSet destino(nullptr, "destino"), origem(nullptr, "origem");
      // cdsGet_Data serves both loads, so it is closed before its command text changes. The rows
      // handed to the target have to outlive that second use, since the target is read only after
      // the source has been loaded.
      dm().cdsGet_Data.Close();
      dm().cdsGet_Data.SetCommandText(alvo);
      dm().cdsGet_Data.OpenSetDataTo(destino);
      dm().cdsGet_Data.Close();
      dm().cdsGet_Data.SetCommandText(k.origem);
      dm().cdsGet_Data.OpenSetDataTo(origem);
      UneListas(destino, origem);
      EXPECT_EQ(LinhasUniao(destino), k.esperado);
      // Checked in every case, though only the last source has IDADE: merging must leave the
      // target's own set of columns as it was.
      EXPECT_EQ(destino.FindField("IDADE"), nullptr);
    });
  }
}

// ---- The evaluation ---------------------------------------------------------

std::string Plano(const TAvaliacaoIndicador& a) {
  // Joins the advice lines with a bar, so an evaluation without advice gives an empty text and one
  // with a single line gives that line unchanged.
  std::string t;
  for (const std::string& l : a.Plano) t += (t.empty() ? "" : "|") + l;
  return t;
}

// One record is enough: counts of 2 and 1 pass, the latter with no advice, and 0 gives NÃO with
// nothing to add to the numerator. The date is handed over as text and appears unchanged in the
// advice.
TEST(AvaliacaoIndicadores, CytologyCountsWithOneRecordAndOtherwiseAsksForItByThePeriodsEnd) {
  EXPECT_EQ(I4_Avalia(2, "30/04/2024").FlgOk, "SIM");
  EXPECT_EQ(Plano(I4_Avalia(1, "30/04/2024")), "");
  const TAvaliacaoIndicador sem = I4_Avalia(0, "30/04/2024");
  EXPECT_EQ(sem.FlgOk, "NÃO");
  EXPECT_EQ(sem.QtdContar, 0);
  EXPECT_EQ(Plano(sem), "Registrar Coleta de Exame Citopatológico até o dia 30/04/2024 (Final do Quadrimestre)");
}

// The dose flags go in the order Penta, VIP, Hexa, acellular Penta, Hepatitis B. A child counts
// when one complete scheme is present: the first two flags, the third alone, or the last two.
// Otherwise every missing dose gets its own line in that same order, with the scheme's letter on
// the lines of B and C. Acellular Penta with VIP therefore lists Penta, Hexa and Hepatitis B,
// although a single one of them would complete a scheme.
TEST(AvaliacaoIndicadores, ThirdDoseSchemesAndTheDosesStillMissing) {
  const std::string fim = "31/08/2024 (Final do Quadrimestre)";
  const std::string penta = "Registrar 3ª Dose da Penta até o dia " + fim, vip = "Registrar 3ª Dose da VIP até o dia " + fim,
                    hexa = "B: Registrar 3ª Dose da Hexavalente até o dia " + fim,
                    ace = "C: Registrar 3ª Dose da Penta Acelular até o dia " + fim,
                    hb = "C: Registrar 3ª Dose da Hepatite B até o dia " + fim;
  struct Caso {
    const char* nome;
    TDoses3 d;
    bool conta;
    std::vector<std::string> plano;
  } casos[] = {
      {"Penta with VIP (A)", {true, true, false, false, false}, true, {}},
      {"Penta alone", {true, false, false, false, false}, false, {vip, hexa, ace, hb}},
      {"Hexa alone (B)", {false, false, true, false, false}, true, {}},
      {"acellular Penta with HB (C)", {false, false, false, true, true}, true, {}},
      {"acellular Penta with VIP", {false, true, false, true, false}, false, {penta, hexa, hb}},
      {"none", {}, false, {penta, vip, hexa, ace, hb}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    const TAvaliacaoIndicador a = I5_Avalia(k.d, "31/08/2024");
    // The number added to the numerator and the flag shown to the user are separate results, so
    // both are held to the same expectation.
    EXPECT_EQ(a.QtdContar, k.conta ? 1 : 0);
    EXPECT_EQ(a.FlgOk, k.conta ? "SIM" : "NÃO");
    EXPECT_EQ(a.Plano, k.plano);
  }
}

TEST(AvaliacaoIndicadores, PressureHbA1cAndConsultationAdviceNameTheLastSixMonths) {
  const std::string afericao =
      "Registrar Aferição de Pressão Arterial entre os dias 01/11/2023 e 30/04/2024 (Final do Quadrimetre)";
  const std::string consulta = "Registrar Consulta entre os dias 01/11/2023 e 30/04/2024 (Final do Quadrimetre)";
  const std::string hemoglobina =
      "Registrar Solicitação de Hemoglobina Glicada entre os dias 01/11/2023 e 30/04/2024 (Final do Quadrimestre)";
  // The exam count means pressure measurements for indicator 6 and HbA1c requests for indicator 7.
  // Both need at least one exam and one consultation, and a surplus of one does not make up for
  // the other: 3 measurements with 0 consultations still ask for the consultation. When both are
  // missing, the exam's line comes first.
  struct Caso {
    int indicador, exame, consultas;
    bool conta;
    std::vector<std::string> plano;
  } casos[] = {
      {6, 1, 1, true, {}},
      {6, 3, 0, false, {consulta}},
      {6, 0, 2, false, {afericao}},
      {6, 0, 0, false, {afericao, consulta}},
      {7, 1, 1, true, {}},
      {7, 0, 1, false, {hemoglobina}},
      {7, 0, 0, false, {hemoglobina, consulta}},
      {7, 2, 0, false, {consulta}},
  };
  for (const Caso& k : casos) {
    // These cases have no name, so the trace shows their three numbers: 7:0:1 is indicator 7 with
    // no request and one consultation.
    SCOPED_TRACE(std::to_string(k.indicador) + ":" + std::to_string(k.exame) + ":" + std::to_string(k.consultas));
    const TAvaliacaoIndicador a = k.indicador == 6 ? I6_Avalia(k.exame, k.consultas, "01/11/2023", "30/04/2024")
                                                   : I7_Avalia(k.exame, k.consultas, "01/11/2023", "30/04/2024");
    EXPECT_EQ(a.FlgOk, k.conta ? "SIM" : "NÃO");
    EXPECT_EQ(a.Plano, k.plano);
  }
}

// ---- The tiles --------------------------------------------------------------

struct Tiles : test::SessaoUnidade {
  // Created in the constructor's body, once the base session exists, because its date may come
  // from a query on that session. As a member of the derived class it is destroyed before the
  // session is.
  std::unique_ptr<TestClock> relogio;
  // The panel on the clock's period; without a date, the day the demo was made.
  explicit Tiles(TDateTime dia = 0) {
    // Zero stands for "no date given". The time is added to a whole day, so the clock reads ten in
    // the morning of the chosen day.
    relogio = std::make_unique<TestClock>((dia ? dia : StrToDate(Um("SELECT CURRENT_DATE FROM RDB$DATABASE"))) +
                                          EncodeTime(10, 0, 0));
  }
  // Kept out of the constructor so that a test can insert its own rows first, as Tiles2024 does.
  // The box belongs to the screen, so it can be cleared only after the screen has been opened.
  void Abre() {
    c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
    c->Check("chSomenteExportados", false);
  }
  // Gives the count as text, read from the log database and not from the main one. The words after
  // the number belong to the pattern too, so the number has to match as a whole.
  std::string Log(int n) {
    return test::Coluna(m.dbs.log,
                        "SELECT COUNT(*) FROM LOG WHERE ACAO = 'MSG' AND LOG CONTAINING 'Mensagem: ATUALIZOU O "
                        "INDICADOR " +
                            std::to_string(n) + " DO PREVINE BRASIL'")
        .at(0);
  }
  // A field of the indicator's rows by patient.
  std::map<int, std::string> Campo(int n, const std::string& campo, int de, int ate) {
    // Both ends of the range are included, and patients outside it are left out, so other rows of
    // the population do not disturb a comparison. A patient without a row gets no entry: a
    // comparison of whole maps shows that, while a lookup with [] gives an empty text. A second
    // row of the same patient would replace the first.
    std::map<int, std::string> r;
    c->Run([&] {
      // This local name hides the fixture's member m, through which the databases are reached, so
      // the lambda cannot use that member.
      TClientDataSet& m = *dmInd().Mestre(n);
      for (m.First(); !m.Eof(); m.Next()) {
        const int k = m.FieldByName("NMATRICULA").AsInteger();
        if (k >= de && k <= ate) r[k] = m.FieldByName(campo).AsString();
      }
    });
    return r;
  }
  std::string Frente() {
    std::string n;
    // The page name is copied out inside Run, and only the copy is used after it returns.
    c->Run([&] { n = frmESUS_Painel_Indicadores().pgcDetalhes.ActivePage()->Name(); });
    return n;
  }
  // The search includes the starting position itself and gives npos when no answer holds the text.
  size_t Posicao(const std::string& texto, size_t desde) {
    const auto& r = c->Received();
    for (size_t i = desde; i < r.size(); ++i)
      if (r[i].find(texto) != std::string::npos) return i;
    return std::string::npos;
  }
  // The step texts reached the browser in this order during the tile's one request.
  void Passos(const char* tile, std::initializer_list<const char*> passos) {
    // Taken before the click, so that the same words sent by an earlier tile cannot satisfy this
    // one.
    size_t p = c->Received().size();
    c->Click(tile);
    for (const char* passo : passos) {
      const size_t q = Posicao(passo, p);
      ASSERT_NE(q, std::string::npos) << passo;
      // The next search starts at the answer just found and not after it, so two steps that share
      // one answer are accepted but a step that came earlier is not. The assertion above ends only
      // this helper when a step is missing; the calling test goes on with its own checks.
      p = q;
    }
  }
};

// The four tiles are computed in one session, one after the other, and the order of the checks
// matters: some hold only before the next tile is clicked, such as the filter lists that are still
// unfilled.
TEST(CalculoIndicadores4a7, TilesComputeOnTheDemoWithTheirStepsRowsLogAndStoredResult) {
  Tiles s;
  s.Abre();
  s.Passos("pnl4", {"4 - Cobertura de Exame Citopatológico",
                    "Aguarde! Identificando as mulheres de 25 a 64 anos atendidas no quadrimestre...",
                    "Aguarde! Identificando as mulheres de 25 a 64 anos exportadas (FCI)...", "Processando...",
                    "Verificando exames citopatológicos solicitados..."});
  // The four women cover both origins with both outcomes: 6241 and 6242 come from the attendances,
  // 6243 and 6244 from the registrations, and in each pair the first has a sample and the second
  // has none.
  EXPECT_EQ(s.Campo(4, "FLG_OK", 6241, 6244),
            (std::map<int, std::string>{{6241, "SIM"}, {6242, "NÃO"}, {6243, "SIM"}, {6244, "NÃO"}}));
  // Attended and registered: once, as attended.
  EXPECT_EQ(s.Campo(4, "ORIGEM", 6241, 6244),
            (std::map<int, std::string>{{6241, "A"}, {6242, "A"}, {6243, "E"}, {6244, "E"}}));
  // The demo's period follows the day its database was made, so the closing date is read from the
  // data module instead of being written out.
  std::string ate;
  s.c->Run([&] { ate = dmInd().DataAte; });
  EXPECT_EQ(s.Campo(4, "DE_PLANO", 6242, 6242)[6242],
            "Registrar Coleta de Exame Citopatológico até o dia " + ate + " (Final do Quadrimestre)");
  // The advice on the registration has its own column, apart from the advice on the exam, so a
  // woman can carry both.
  EXPECT_EQ(s.Campo(4, "DE_PLANO_DENOMINADOR", 6244, 6244)[6244], "Vincular este cadastro a um Agente/Equipe");
  EXPECT_EQ(s.Frente(), "tsI4");
  EXPECT_EQ(s.Log(4), "1");
  // The tab's own lists: the agent's unit and the unit of the last attendance.
  const std::vector<std::string> unidades = s.c->Items("cbI4_Filtro_Unidade"),
                                 ultimas = s.c->Items("cbI4_Filtro_Unidade_FA");
  // The lists are searched for a name instead of being compared whole. The same copies are
  // searched again below for the second unit.
  EXPECT_NE(std::find(unidades.begin(), unidades.end(), "ESF VILA NOVA"), unidades.end());
  EXPECT_NE(std::find(ultimas.begin(), ultimas.end(), "ESF VILA NOVA"), ultimas.end());
  EXPECT_EQ(s.Campo(4, "NM_UNIDADE_FA", 6242, 6242)[6242], "ESF VILA NOVA");
  // The downtown unit's women, under its agent and its sheets.
  EXPECT_EQ(s.Campo(4, "FLG_OK", 6273, 6274), (std::map<int, std::string>{{6273, "SIM"}, {6274, "NÃO"}}));
  EXPECT_EQ(s.Campo(4, "NM_UNIDADE", 6273, 6274), (std::map<int, std::string>{{6273, "UBS CENTRO"}, {6274, "UBS CENTRO"}}));
  EXPECT_EQ(s.Campo(4, "NM_UNIDADE_FA", 6273, 6273)[6273], "UBS CENTRO");
  EXPECT_NE(std::find(unidades.begin(), unidades.end(), "UBS CENTRO"), unidades.end());
  // Only the tab's own lists.
  EXPECT_EQ(s.c->Items("cbI1_FIltro_Unidade"), std::vector<std::string>{" Independente"});
  // This has to be checked before the next click, because computing indicator 5 is what may fill
  // its own tab.
  EXPECT_EQ(s.c->Items("cbI5_Filtro_Unidade"), std::vector<std::string>{" Independente"});

  // "Processando..." is listed twice because the request sends it after each merge. The second
  // search starts at the answer with the exported children, so the first occurrence cannot stand
  // in for it.
  s.Passos("pnl5", {"Aguarde! Identificando as crianças vacinadas no quadrimestre...",
                    "Aguarde! Identificando as crianças atendidas no quadrimestre...", "Processando...",
                    "Aguarde! Identificando as crianças exportadas (FCI)...", "Processando...",
                    "Verificando as vacinas VIP e PENTA aplicadas"});
  EXPECT_EQ(s.Campo(5, "FLG_OK", 6251, 6257),
            (std::map<int, std::string>{
                {6251, "SIM"}, {6252, "SIM"}, {6253, "SIM"}, {6254, "NÃO"}, {6255, "NÃO"}, {6256, "NÃO"}, {6257, "NÃO"}}));
  EXPECT_EQ(s.Campo(5, "FLG_OK", 6275, 6276), (std::map<int, std::string>{{6275, "SIM"}, {6276, "NÃO"}}));
  EXPECT_EQ(s.Campo(5, "ORIGEM", 6251, 6257)[6256], "A");
  EXPECT_EQ(s.Campo(5, "ORIGEM", 6251, 6257)[6257], "E");
  // 6252 counts through the Hexa dose, which is a complete scheme by itself.
  EXPECT_EQ(s.Campo(5, "FLG_3D_HEXA", 6252, 6252)[6252], "S");
  // The evaluation returns an empty list for a child who counts, and the row stores this text in
  // its place.
  EXPECT_EQ(s.Campo(5, "DE_PLANO", 6251, 6251)[6251], "Numerador Ok");
  // Only the beginning is compared: rfind with position 0 can match at the start alone. The
  // remaining schemes add more lines after this one, as in the "Penta alone" case of the
  // evaluation above.
  EXPECT_EQ(s.Campo(5, "DE_PLANO", 6254, 6254)[6254].rfind("Registrar 3ª Dose da VIP até o dia " + ate, 0), 0u);
  // Indicator 4's last attendances and population parts are gone after its tile.
  bool abertos = true;
  // The flag starts as true, so the check fails if the lambda does not set it.
  s.c->Run([&] { abertos = dmInd().cdsUltAtend.Active() || dmInd().cdsAux.Active(); });
  EXPECT_FALSE(abertos);

  s.Passos("pnl6", {"Aguarde! Identificando os pacientes hipertensos...", "Identificando hipertensos autorreferidos...",
                    "Processando...", "Verificando as aferições de pressão arterial..."});
  EXPECT_EQ(s.Campo(6, "FLG_OK", 6261, 6265),
            (std::map<int, std::string>{{6261, "SIM"}, {6262, "NÃO"}, {6263, "NÃO"}, {6264, "NÃO"}, {6265, "NÃO"}}));
  EXPECT_EQ(s.Campo(6, "FLG_OK", 6277, 6278), (std::map<int, std::string>{{6277, "SIM"}, {6278, "NÃO"}}));
  // Indicator 6 marks its attended patients with F, where indicators 4 and 5 use A, and the
  // self-declared ones with P.
  EXPECT_EQ(s.Campo(6, "ORIGEM", 6262, 6263), (std::map<int, std::string>{{6262, "F"}, {6263, "P"}}));
  // Each of these two patients has one half of what is needed: 6262 has a consultation and lacks
  // the measurement, 6263 has the measurement and lacks the consultation. Both are therefore NÃO
  // above.
  EXPECT_EQ(s.Campo(6, "QTD_CONSULTAS", 6262, 6262)[6262], "1");
  EXPECT_EQ(s.Campo(6, "QTD_AFERICOES_SEMESTRE2", 6263, 6263)[6263], "1");

  s.Passos("pnl7",
           {"Aguarde! Identificando os diabéticos atendidos...", "Aguarde! Identificando diabéticos autorreferidos...",
            "Processando...", "Verificando exames de hemoglobina glicada solicitados..."});
  EXPECT_EQ(s.Campo(7, "FLG_OK", 6266, 6268), (std::map<int, std::string>{{6266, "SIM"}, {6267, "NÃO"}, {6268, "NÃO"}}));
  // A request alone is not enough here either: 6268 has one and is still NÃO, for want of a
  // consultation.
  EXPECT_EQ(s.Campo(7, "QTD_SOLICITACOES", 6268, 6268)[6268], "1");
  EXPECT_EQ(s.Campo(7, "FLG_OK", 6279, 6280), (std::map<int, std::string>{{6279, "SIM"}, {6280, "NÃO"}}));
  EXPECT_EQ(s.Campo(7, "NM_UNIDADE_FA", 6280, 6280)[6280], "UBS CENTRO");

  // Run after all four tiles, so a count of one also shows that computing a later indicator did
  // not log or store an earlier one again.
  for (int n = 4; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const std::string t = std::to_string(n);
    EXPECT_EQ(s.Log(n), "1");
    // In LIKE an underscore matches exactly one character, so the pattern accepts a name for any
    // period of that shape, such as Q1-2024-I4-CACHE.XML.
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ARQUIVOS_PREVINE WHERE ARQ_NOME LIKE 'Q_-____-I" + t + "-CACHE.XML'"), "1");
    // The expected percentage comes from the numerator and denominator shown on the tab, so this
    // checks that tile and tab agree, whatever the demo's totals are. An empty box would make
    // std::stod throw and fail the test.
    const std::string esperado =
        Percentual(std::stod(s.c->Text("edI" + t + "_Numerador")), std::stod(s.c->Text("edI" + t + "_Denominador")));
    EXPECT_EQ(s.c->Text("pnl" + t), esperado);
    TColor cor = 0;
    s.c->Run([&] { cor = frmESUS_Painel_Indicadores().Quadro(n).pnl.Color(); });
    EXPECT_EQ(cor, CorIndicador(n, esperado));
    // A patient of the computed result is evaluated again on the result itself.
    bool avalia = false;
    s.c->Run([&] { avalia = frmESUS_Painel_Indicadores().AvaliaNoResultado(n); });
    EXPECT_TRUE(avalia);
  }
}

// The first four-month period of 2024: a woman attended and registered without a
// sample, one only registered without micro-area with a sample at the view; a
// hypertensive patient measured without a consultation, attended and self-declared;
// a diabetic patient consulted without an HbA1c request.
const std::initializer_list<const char*> kFixture2024 = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, AREA, MICROAREA, ATIVO, ESUS_SITUACAO, "
    "ESUS_DT_ENVIO, ESUS_HIPERTENSO_ENVIO) VALUES (7001, 'ZULMIRA TESTE', 'F', '1984-05-10', '700000000007001', '0001', "
    "'02', 'T', 'S', '2023-06-01', NULL)",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, AREA, MICROAREA, ATIVO, ESUS_SITUACAO, "
    "ESUS_DT_ENVIO) VALUES (7002, 'YOLANDA TESTE', 'F', '1970-02-01', '700000000007002', '0001', NULL, 'T', 'S', "
    "'2023-06-01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, AREA, MICROAREA, ATIVO, ESUS_SITUACAO, "
    "ESUS_DT_ENVIO, ESUS_HIPERTENSO_ENVIO) VALUES (7011, 'XAVIER TESTE', 'M', '1950-01-01', '700000000007011', '0001', "
    "'02', 'T', 'S', '2023-06-01', 'S')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, AREA, MICROAREA, ATIVO, ESUS_SITUACAO, "
    "ESUS_DT_ENVIO) VALUES (7013, 'WALDIR TESTE', 'M', '1950-01-01', '700000000007013', '0001', '02', 'T', 'S', "
    "'2023-06-01')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, "
    "FLG_ESUS) VALUES (2, 1781, '2024-02-10', 7001, 39, '003', '003', '0000003', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1) VALUES (2, 1781, 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, "
    "FLG_ESUS) VALUES (2, 1782, '2022-03-01', 7002, 52, '005', '002', '0000002', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAI_P_EXAMCOLO) VALUES (2, 1782, 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, "
    "FLG_ESUS) VALUES (2, 1783, '2023-06-01', 7011, 73, '003', '003', '0000003', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 1783, 'I10')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, "
    "FLG_ESUS) VALUES (2, 1784, '2024-01-10', 7011, 74, '005', '002', '0000002', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_PROCED1) VALUES (2, 1784, '0301100039')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, "
    "FLG_ESUS) VALUES (2, 1785, '2024-02-01', 7013, 74, '003', '003', '0000003', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 1785, 'E11.9')",
};

// The clock is set by the base constructor, then the rows go in, and only then does the panel
// open. A day in March puts the period's end at the end of April, and the six months that
// indicators 6 and 7 look at begin with November of the year before. The statements run in list
// order: patients first, then each sheet followed by its complement of the same unit and number.
struct Tiles2024 : Tiles {
  Tiles2024() : Tiles(EncodeDate(2024, 3, 15)) {
    for (const char* sql : kFixture2024) test::Executa(m.dbs.main, sql);
    Abre();
  }
};

// The statements' texts, told as they open.
struct Comandos {
  // Guards the list while the watcher adds to it. Com and the loops in the test read without
  // taking it, so they belong after the clicks have returned.
  std::mutex mu;
  std::vector<std::string> sql;
  Comandos() {
    // Only the statement's text is kept and the bound values are ignored, so a date can be checked
    // here only when it is written into the SQL itself.
    SetCursorWatcher([this](const std::string&, const std::string& s, const std::vector<Variant>&) {
      std::lock_guard<std::mutex> l(mu);
      sql.push_back(s);
    });
  }
  // The watcher holds a pointer to this object, so it must be removed before the object goes away;
  // otherwise the next statement opened would call into a destroyed one.
  ~Comandos() { SetCursorWatcher(nullptr); }
  // The one statement that names the column.
  std::string Com(const std::string& coluna) {
    // GROUP BY tells the counting statement from others that merely mention the column. With no
    // match the result is empty and with several it is the last one; both fail the expectation,
    // and the caller still goes on.
    std::string achado;
    int n = 0;
    for (const std::string& s : sql)
      if (s.find(coluna) != std::string::npos && s.find("GROUP BY") != std::string::npos) achado = s, ++n;
    EXPECT_EQ(n, 1) << coluna;
    return achado;
  }
};

TEST(CalculoIndicadores4a7, EachCountOfSixAndSevenCoversTheLastSixMonthsOfTheWindow) {
  Tiles2024 s;
  std::string ate;
  {
    // The inner block limits the recording to the two clicks. The watcher is gone before the rows
    // are read further down.
    Comandos c;
    s.c->Click("pnl6");
    s.c->Click("pnl7");
    // The dates go through TextoDataSQL, so the comparison does not depend on how that function
    // writes a date.
    const std::string semestre = TextoDataSQL("01/11/2023"), fim = TextoDataSQL("30/04/2024");
    for (const char* coluna : {"AS QTD_AFERICOES_SEMESTRE2", "AS QTD_SOLICITACOES"}) {
      SCOPED_TRACE(coluna);
      const std::string sql = c.Com(coluna);
      EXPECT_NE(sql.find("BETWEEN " + semestre + " AND " + fim), std::string::npos) << sql;
    }
    // Both consultation counts.
    int consultas = 0;
    // Com cannot be used for this column, because it insists on a single statement and two are
    // expected after the two clicks.
    for (const std::string& sql : c.sql)
      if (sql.find("AS QTD_CONSULTAS FROM") != std::string::npos) {
        ++consultas;
        EXPECT_NE(sql.find("BETWEEN " + semestre + " AND " + fim), std::string::npos) << sql;
      }
    EXPECT_EQ(consultas, 2);
  }
  // Measured without a consultation: only the consultation advice; attended and
  // self-declared, once as attended.
  EXPECT_EQ(s.Campo(6, "FLG_OK", 7011, 7011)[7011], "NÃO");
  // The fixture gives him both an attendance with a hypertension code and the self-declared flag,
  // and the attendance decides his origin.
  EXPECT_EQ(s.Campo(6, "ORIGEM", 7011, 7011)[7011], "F");
  // His consultation dates from the June before, outside the six months, while the January
  // measurement falls inside them. That leaves the consultation as the one thing to ask for.
  EXPECT_EQ(s.Campo(6, "DE_PLANO", 7011, 7011)[7011],
            "Registrar Consulta entre os dias 01/11/2023 e 30/04/2024 (Final do Quadrimetre)");
  // The February consultation lies inside the six months and he has no request at all, so only the
  // HbA1c line appears.
  EXPECT_EQ(s.Campo(7, "DE_PLANO", 7013, 7013)[7013],
            "Registrar Solicitação de Hemoglobina Glicada entre os dias 01/11/2023 e 30/04/2024 (Final do Quadrimestre)");
  EXPECT_EQ(s.Campo(7, "FLG_OK", 7013, 7013)[7013], "NÃO");
}

TEST(CalculoIndicadores4a7, CytologyBulkAndOneWomanEvaluationsBothTellTheDenominatorAdvice) {
  Tiles2024 s;
  s.c->Click("pnl4");
  // The only sheet of 7002 is from March 2022 and still counts for the 2024 period, so the
  // look-back for a sample is much longer than the six months of indicators 6 and 7.
  EXPECT_EQ(s.Campo(4, "FLG_OK", 7001, 7002), (std::map<int, std::string>{{7001, "NÃO"}, {7002, "SIM"}}));
  EXPECT_EQ(s.Campo(4, "DE_PLANO", 7001, 7001)[7001],
            "Registrar Coleta de Exame Citopatológico até o dia 30/04/2024 (Final do Quadrimestre)");
  // The bulk rows tell what the registration lacks too.
  EXPECT_EQ(s.Campo(4, "DE_PLANO_DENOMINADOR", 7001, 7002),
            (std::map<int, std::string>{{7001, "Denominador Ok"}, {7002, "Vincular este cadastro a um Agente/Equipe"}}));

  // Her collection recorded afterwards: she alone is evaluated again with her own count.
  test::Executa(s.m.dbs.main,
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, "
                "CD_MEDICO, FLG_ESUS) VALUES (2, 1786, '2024-03-01', 7001, 39, '005', '002', '0000002', 'S')");
  // Completes the sheet inserted just above, with the same unit and number. Here the sample is
  // told by a procedure code, while that of 7002 is told by FAI_P_EXAMCOLO; both ways end up
  // counted.
  test::Executa(s.m.dbs.main,
                "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_PROCED2) VALUES (2, 1786, '0201020033')");
  // Re-evaluates one woman on the computed rows without clicking the tile again. The method
  // receives only the dataset, so Locate has to make her row the current one first. A failed
  // assertion leaves just the inner lambda.
  auto avalia = [&](int mat) {
    s.c->Run([&] {
      TClientDataSet& m = dmInd().cdsI4;
      ASSERT_TRUE(m.Locate("NMATRICULA", Variant(mat)));
      frmESUS_Painel_Indicadores().I4_RecalculaPaciente(m);
    });
  };
  avalia(7001);
  EXPECT_EQ(s.Campo(4, "QTD_CITOPATOLOGICOS", 7001, 7001)[7001], "1");
  EXPECT_EQ(s.Campo(4, "FLG_OK", 7001, 7001)[7001], "SIM");
  EXPECT_EQ(s.Campo(4, "DE_PLANO", 7001, 7001)[7001], "Numerador Ok");
  // Nothing changed for 7002, so her count must stay at 1 and not grow with a second evaluation.
  // Her micro-area is NULL, which keeps the advice to link the registration.
  avalia(7002);
  EXPECT_EQ(s.Campo(4, "QTD_CITOPATOLOGICOS", 7002, 7002)[7002], "1");
  EXPECT_EQ(s.Campo(4, "DE_PLANO_DENOMINADOR", 7002, 7002)[7002], "Vincular este cadastro a um Agente/Equipe");
  int numerador = 0;
  s.c->Run([&] { numerador = static_cast<int>(dmInd().cdsI4.FieldByName("NUMERADOR").Value().AsDouble()); });
  // Both women count by now. The demo may add others in the same period, so only a lower bound is
  // checked.
  EXPECT_GE(numerador, 2);
}

TEST(CalculoIndicadores4a7, AnEmptyPopulationShowsZeroOnRedAndStoresNothing) {
  // Set years before the demo's data and without the 2024 rows, so that no woman falls into the
  // population.
  Tiles s(EncodeDate(2021, 3, 15));
  s.Abre();
  s.c->Click("pnl4");
  // A denominator of zero has to end in this text and not in a failed division.
  EXPECT_EQ(s.c->Text("pnl4"), "0,00");
  TColor cor = 0;
  s.c->Run([&] { cor = frmESUS_Painel_Indicadores().Quadro(4).pnl.Color(); });
  EXPECT_EQ(cor, clRed);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ARQUIVOS_PREVINE WHERE ARQ_NOME LIKE '%-I4-%'"), "0");
  // The update is logged even though no result was stored, so the log row alone does not prove
  // that there is a stored result.
  EXPECT_EQ(s.Log(4), "1");
}

}  // namespace
