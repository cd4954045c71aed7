// The e-SUS attendance statistics: the team search of a unit, the value expressions and
// conditions, the counting over a small month, the advanced filter and both prints.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>

#include "billing/f_pesquisa_equipe_esf.h"
#include "billing/f_rel_estatisticas_esus_atendimento.h"
#include "billing/u_estatisticas_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "reports/framework/f_relatorios.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/ui/session.h"
#include "reports/care/linhas_rel.h"
#include "reports/framework/relatorio_teste.h"

using namespace vel;

namespace {

// Two teams of unit 2 on top of the ones the module's data already has. The first name starts with
// "ESF" and holds an apostrophe (doubled here only because SQL text needs it); the second has
// "ESF" at its end. That difference is what tells the "Começando" search from the "Contendo" one.
const char* const kEquipes[] = {
    "INSERT INTO CADUNI_INE (CD_UNIDADE, INE, AREA, DE_EQUIPE, SG_EQUIPE) VALUES (2, '0009000011', '0003', "
    "'ESF D''ÁGUA LIMPA', 'ESF AL')",
    "INSERT INTO CADUNI_INE (CD_UNIDADE, INE, AREA, DE_EQUIPE, SG_EQUIPE) VALUES (2, '0009000012', '0004', "
    "'EQUIPE MULTI ESF', 'EM')",
};

// Joins the INE cells of the result grid with single blanks, in the order the grid shows them, so
// a comparison checks the order as well as the content. An empty grid gives an empty text, which
// is how a case expects no match.
std::string Ines(TestClient& c) {
  std::string r;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i) r += (r.empty() ? "" : " ") + c.Cell("dbgLista", i, "INE");
  return r;
}

}  // namespace

// The inner block ends the first session before a second one is opened on the same database. If
// both shared a session, the last check could pass merely because the form was still in memory.
TEST(PesqEquipeESF, ListsTheUnitsTeamsByNameBoundAndKeepsTheOption) {
  test::Modulo m;
  for (const char* sql : kEquipes) test::Executa(m.dbs.main, sql);
  {
    auto c = test::SessaoNaUnidade(m, "2");
    int resultado = -1;
    // Run returns while the dialog is still open: the form is on top afterwards, and the result of
    // ShowModal reaches the variable only when Enter or Esc closes the dialog further down. The
    // variable therefore has to outlive the dialog, and its initial -1 is not a result.
    c->Run([&] {
      frmPesq_Equipe_ESF().vUnidade = "2";
      resultado = frmPesq_Equipe_ESF().ShowModal();
    });
    ASSERT_EQ(c->TopForm(), "frmPesq_Equipe_ESF");
    EXPECT_EQ(c->Text("frmPesq_Equipe_ESF"), "Localizando Equipe");
    EXPECT_EQ(c->Text("cmbOpcao"), "Começando");
    EXPECT_FALSE(c->Enabled("btnok"));
    struct Caso {
      const char* opcao;
      const char* texto;
      const char* ines;
    };
    // Each case chooses an option, types the text and searches with Enter. "esf" in small letters
    // still finds "ESF D'ÁGUA LIMPA", but not "EQUIPE MULTI ESF", which only contains it. The
    // order of the cases matters: the last one leaves an empty list and the option "Contendo", and
    // the checks after the loop build on both.
    const Caso casos[] = {
        {"Começando", "", "0001234567 0001234575 0009000011 0009000012"},  // every team of unit 2, none of 1
        {"Começando", "esf", "0009000011"},
        {"Contendo", "ESF", "0009000011 0009000012"},
        {"Contendo", "D'ÁGUA", "0009000011"},
        {"Contendo", "'; DROP TABLE CADUNI_INE; --", ""},
    };
    for (const Caso& k : casos) {
      SCOPED_TRACE(std::string(k.opcao) + " " + k.texto);
      c->Choose("cmbOpcao", k.opcao);
      c->Type("edConteudo", k.texto);
      c->Key("edConteudo", vk::Return);
      EXPECT_EQ(Ines(*c), k.ines);
      // The first character of an empty expected text is its terminator, so this asks that the
      // confirm button be enabled exactly when the search found a team.
      EXPECT_EQ(c->Enabled("btnok"), *k.ines != '\0');
    }
    // This is the state left by the last case: no current row out of none.
    EXPECT_EQ(c->Text("pnRecNo"), "0/0");
    // Enter on an empty list does not confirm.
    c->Key("dbgLista", vk::Return);
    EXPECT_EQ(c->TopForm(), "frmPesq_Equipe_ESF");
    // "Contendo" is still chosen, and an empty text is contained in every name, so the four teams
    // of the unit come back with the first one current.
    c->Type("edConteudo", "");
    c->Click("btnPesquisa");
    EXPECT_EQ(c->Text("pnRecNo"), "1/4");
    c->Key("dbgLista", vk::Return);
    EXPECT_EQ(resultado, mrOk);
    std::string ine;
    // The form keeps its dataset after the dialog has closed, and a caller reads the chosen team
    // from the current row. Enter was pressed on row 1 of 4, so the INE is the first of the list.
    c->Run([&] { ine = frmPesq_Equipe_ESF().cdsPesquisa.FieldByName("INE").AsString(); });
    EXPECT_EQ(ine, "0001234567");
    // Esc cancels.
    c->Run([&] { resultado = frmPesq_Equipe_ESF().ShowModal(); });
    // Nothing chose an option after the form was opened again; it shows the one that the last
    // search used.
    EXPECT_EQ(c->Text("cmbOpcao"), "Contendo");
    c->Key("dbgLista", vk::Escape);
    EXPECT_EQ(resultado, mrCancel);
  }
  // A later session of the same user finds "Contendo" again.
  auto c = test::SessaoNaUnidade(m, "2");
  c->Run([&] { frmPesq_Equipe_ESF().ShowModal(); });
  EXPECT_EQ(c->Text("cmbOpcao"), "Contendo");
  // The text with the quote and the SQL words was searched for as a plain value, so the table
  // still holds its five rows: the two added above and three that were there before. Four of the
  // five belong to unit 2, as the "1/4" showed.
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT COUNT(*) FROM CADUNI_INE"), (std::vector<std::string>{"5"}));
}

// ---------------------------------------------------------------------------------
// The statistics report over April 2020 (nothing of the demo falls in it).

namespace {

// The four sheet types get codes of their own, and FLG_FICHA_ESUS decides the kind a sheet is
// counted as: 'AI' and 'AIS' both come out as individual attendance. Numbers repeat across tables
// on purpose: 9701 is a patient, a sheet, an activity and a visit at once. All dates lie between 2
// and 8 April, inside the default period of the fixture below; moving one out of the month changes
// the totals expected by several tests.
const char* const kFichasEstatistica[] = {
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('E81', 'INDIVIDUAL E', 'AI')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('E82', 'INDIVIDUAL S', 'AIS')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('E83', 'VACINA E', 'V')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('E84', 'ELEGIB E', 'AEA')",
    // Two patients of one name, of two households.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, SEGMENTO, AREA, MICROAREA) VALUES (9701, "
    "'JOSE HOMONIMO', 'M', '1950-01-02', '01', '0001', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, SEGMENTO, AREA, MICROAREA) VALUES (9702, "
    "'JOSE HOMONIMO', 'F', '1960-01-02', '01', '0002', '02')",
    // 9701: an individual attendance at 09:30 at the UBS, one CIAP twice, hypertension and
    // diabetes, one requested exam. 9702 (an AIS sheet of the other patient) at 12:00:00
    // with diabetes. 9703 not completed. 9704 at unit 2, 22:30, in the street.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9701, '2020-04-02', '09:30:00', 9701, '0000001', '001', 'E81', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, CD_CIAP1, CD_CIAP2, FLG_PROB_HIPERTENSAO, "
    "FLG_PROB_DIABETES) VALUES (1, 9701, '1', 2, 2, 'S', 'S')",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED, FLG_SOLICITADO) VALUES (1, 9701, '0214010015', "
    "1, 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9702, '2020-04-03', '12:00:00', 9702, '0000001', '001', 'E82', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_PROB_DIABETES) VALUES (1, 9702, '01', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9703, '2020-04-03', '10:00:00', 9701, '0000001', '001', 'E81', 'N')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (1, 9703, '1')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (2, 9704, '2020-04-04', '22:30:00', 9701, '0000002', '002', 'E81', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (2, 9704, '3')",
    // A vaccination of a pregnant woman (place 99 is no place of the list) and an eligibility assessment.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9705, '2020-04-05', '08:00:00', 9702, '0000001', '001', 'E83', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, ESUS_PAC_GESTANTE) VALUES (1, 9705, '99', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9706, '2020-04-06', '08:00:00', 9702, '0000001', '001', 'E84', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAE_FLG_SOCIAL) VALUES (1, 9706, 'S')",
    // A collective activity for pregnant women and the elderly; a territorial visit done, one without outcome.
    "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, FLG_ATIVIDADE, FLG_PA_GESTANTE, FLG_PA_IDOSO) "
    "VALUES (1, 9701, '2020-04-07', '0000001', '04', 'S', 'S')",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, FLG_DESFECHO, FLG_TIPO_IMOVEL, "
    "FLG_PERIODICA) VALUES (1, 9701, '2020-04-08', '0000001', '001', '1', '01', 'S')",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, FLG_PERIODICA) VALUES (1, 9702, "
    "'2020-04-08', '0000001', '001', 'S')",
};

using test::Compacto;

// The form's name and a dot, put before each control name so that a control is addressed on this
// form and not on another one that may be open.
constexpr const char* kEst = "frmRel_ESUS_Estatisticas_Atendimentos.";

// Opens the statistics screen on a database prepared with a list of inserts, with the period
// already typed. The members are built in the order of declaration and destroyed in reverse, so
// the session goes before the database it works on. Keep the client declared after the module.
struct SessaoEstatisticas {
  // A fixed moment, 2 June 2020 at 10:00, later than April and May but before the end of June. It
  // is declared first, so it exists before the module and the session are built and is the last to
  // go.
  TestClock relogio{EncodeDate(2020, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // The address of the form as the session's own accessor returns it. The fixture does not own it,
  // and it must not be used once the session is gone.
  TfrmRel_ESUS_Estatisticas_Atendimentos* f = nullptr;
  // The rows of a fixture and its month (April 2020 unless told).
  explicit SessaoEstatisticas(std::span<const char* const> fixture = kFichasEstatistica, const char* de = "2020-04-01",
                              const char* ate = "2020-04-30") {
    // The rows go in before the session opens. Then the screen is opened, its address is taken,
    // and only then can the two dates be typed, because the controls belong to the open form.
    for (const char* sql : fixture) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_ESUS_Estatisticas_Atendimentos", 0}); });
    c->Run([&] { f = &frmRel_ESUS_Estatisticas_Atendimentos(); });
    // The dates are typed year first; the printed heading shows the same period as 01/04/2020 à
    // 30/04/2020.
    c->Type(std::string(kEst) + "edDATA_DE", de);
    c->Type(std::string(kEst) + "edDATA_ATE", ate);
  }
  std::string E(const char* n) const { return std::string(kEst) + n; }
  // "record:parameter=value", sorted; the kind by its first letters after "Ficha de "
  // (all of them when told).
  std::string Linhas(size_t letras = 6) {
    // Each call gives the rows for the filters as they stand on the screen at that moment, so a
    // test changes a control and simply calls this again, without printing.
    return test::LinhasRel(
        *c, *f,
        [letras](TClientDataSet& d) {
          // "Ficha de " is nine characters long, so the cut starts right after it; a shorter text
          // would make substr throw. Six letters turn "Vacinação" into "Vacina" and stop just
          // before the "ç", which takes two bytes in UTF-8. They do not tell individual, dental
          // and home care sheets apart, since each begins with "Atendi", nor home from territorial
          // visits. Tests that mix those pass npos.
          const std::string k = d.FieldByName("FICHA_ESUS").AsString().substr(9, letras);
          return k + "#" + d.FieldByName("NFICHA").AsString() + ":" + d.FieldByName("PARAMETRO").AsString() + "=" +
                 d.FieldByName("DESCRICAO").AsString();
        },
        true);
  }
};

}  // namespace

// The functions under test return SQL text, not values, so each expression is evaluated by the
// database itself. That covers the comparison of times and codes as the report's queries will do
// it.
TEST(EstatisticasESUS, ShiftBoundsAndValueListsInTheDatabase) {
  test::Modulo m;
  // Selects one expression from RDB$DATABASE, a Firebird system table with a single row. COALESCE
  // replaces NULL by a marker, so a code that is not in a list can be told from one whose label is
  // an empty text.
  auto um = [&](const std::string& expr) {
    const auto v = test::Coluna(m.dbs.main, "SELECT COALESCE(" + expr + ", '<vazio>') FROM RDB$DATABASE");
    return v.empty() ? std::string() : v.front();
  };
  struct Caso {
    const char* hora;
    const char* turno;
  };
  // The shifts include their upper bound: 12:00:00 is still MANHA, 18:00:00 still TARDE and
  // 22:00:00 still NOITE. The half second after noon is here because bounds written in whole
  // seconds would leave a gap between 12:00:00 and 12:00:01, and such a time would get no shift or
  // the wrong one. MADRUGADA runs over midnight, so both 22:30 and 06:59 fall in it.
  for (const Caso& k : {Caso{"07:00:00", "MANHA"}, Caso{"12:00:00", "MANHA"}, Caso{"12:00:00.5", "MANHA"},
                        Caso{"12:00:01", "TARDE"}, Caso{"18:00:00", "TARDE"}, Caso{"18:00:01", "NOITE"},
                        Caso{"22:00:00", "NOITE"}, Caso{"22:30:00", "MADRUGADA"}, Caso{"06:59:00", "MADRUGADA"}})
    EXPECT_EQ(um(TurnoESUS(std::string("CAST('") + k.hora + "' AS TIME)")), k.turno) << k.hora;
  // Places are accepted with and without the leading zero, since sheets hold both '1' and '01'. A
  // code outside a list yields NULL and not an error.
  EXPECT_EQ(um(LocalESUS("'1'")), "UBS");
  EXPECT_EQ(um(LocalESUS("'01'")), "UBS");
  EXPECT_EQ(um(LocalESUS("'15'")), "HOSPITAL DEMAIS SETORES");
  EXPECT_EQ(um(LocalESUS("'16'")), "<vazio>");
  // '99' is an entry of the property types, although '13' is not, so the list has a gap. Among the
  // places '99' is no entry, and sheet 9705 of the April rows relies on that for its empty label.
  EXPECT_EQ(um(TipoImovelESUS("'99'")), "OUTROS");
  EXPECT_EQ(um(TipoImovelESUS("'13'")), "<vazio>");
  EXPECT_EQ(um(DesfechoESUS("'3'")), "AUSENTE");
  EXPECT_EQ(um(ModalidadeESUS("'02'")), "AD 02");
}

// Which fragment reaches which kind, with every value bound.
TEST(EstatisticasESUS, TheThreeConditionsFollowTheFilterMatrix) {
  // The three texts hold only what a filter adds to each condition; the period and the completion
  // test that surround it are added when comparing. The two flags say whether the conditions leave
  // the activities and the territorial visits in.
  struct Caso {
    const char* nome;
    TFiltrosESUS f;
    const char *ficha, *coletiva, *territorial;
    bool comColetiva, comTerritorial;
  };
  // The comparison is on the whole text, so the order is part of the expectation: the period
  // first, then the filter's fragment, then the completion test. That last one applies to sheets
  // only; activities and visits are counted without it.
  const std::string periodo = " AND (F.DATA BETWEEN :DATA_DE AND :DATA_ATE)";
  const std::string completo = " AND (F.FLG_ESUS = 'S')";
  TFiltrosESUS base;
  // Gives a case its filter set: a copy of the empty one changed in a single field, so that each
  // row of the table shows the effect of one filter alone.
  auto com = [&](auto muda) {
    TFiltrosESUS f = base;
    muda(f);
    return f;
  };
  // Unit and professional reach the three conditions. A specialty skips the activities. A
  // micro-area is looked up through the patient, so it limits the sheets, drops the visits and
  // leaves the activities as they are. A type or a patient drops the activities, while the flag
  // for visits stays true. A team limits the sheets alone.
  const Caso casos[] = {
      {"nada", base, "", "", "", true, true},
      {"unidade", com([](TFiltrosESUS& f) { f.Unidade = 2; }), " AND (F.CD_UNIDADE = :UNIDADE)",
       " AND (F.CD_UNIDADE = :UNIDADE)", " AND (F.CD_UNIDADE = :UNIDADE)", true, true},
      {"profissional", com([](TFiltrosESUS& f) { f.Medico = "0000001"; }), " AND (F.CD_MEDICO = :MEDICO)",
       " AND (F.CD_MEDICO = :MEDICO)", " AND (F.CD_MEDICO = :MEDICO)", true, true},
      {"especialidade", com([](TFiltrosESUS& f) { f.Especialidade = "001"; }), " AND (F.CD_ESPEC = :ESPECIALIDADE)", "",
       " AND (F.CD_ESPEC = :ESPECIALIDADE)", true, true},
      {"microárea", com([](TFiltrosESUS& f) { f.MicroArea = "01"; }), " AND (P.MICROAREA = :MICROAREA)", "", "", true,
       false},
      {"tipo", com([](TFiltrosESUS& f) { f.Tipo = "E'1"; }), " AND (F.CD_TIPOFICHA = :TIPO)", "",
       " AND (F.CD_TIPOFICHA = :TIPO)", false, true},
      {"paciente", com([](TFiltrosESUS& f) { f.Paciente = 9701; }), " AND (F.NMATRICULA = :PACIENTE)", "", "", false, true},
      {"equipe", com([](TFiltrosESUS& f) { f.Equipe = "0001234567"; }), " AND (UPE.INE = :EQUIPE)", "", "", true, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    // The bound values are collected here while the conditions are built, so every case needs a
    // fresh set; one that was reused would carry values of the case before.
    TCondicoesRel v;
    const TCondicoesESUS c = MontaCondicoesESUS(k.f, v);
    EXPECT_EQ(c.Ficha, periodo + k.ficha + completo);
    EXPECT_EQ(c.Coletiva, periodo + k.coletiva);
    EXPECT_EQ(c.Territorial, periodo + k.territorial);
    EXPECT_EQ(c.ComColetiva, k.comColetiva);
    EXPECT_EQ(c.ComTerritorial, k.comTerritorial);
    for (const auto& [nome, valor] : v.Parametros()) {
      // The type was given with an apostrophe in it. It has to arrive in the parameter unchanged,
      // neither doubled nor cut, because it is not part of the SQL text.
      if (nome == "TIPO") {
        EXPECT_EQ(valor.AsString(), "E'1");  // bound as typed
      }
    }
    // Batch 4 only with activities; its visit part only with territorial visits.
    const std::string lote4 = SqlLoteESUS(4, c);
    EXPECT_EQ(lote4.find("FROM COLETIVA") != std::string::npos, k.comColetiva);
    // The visits sit in the same batch as the activities and go with them. For a type or a patient
    // the visits' own flag is true, yet the batch reads neither table, so that flag alone does not
    // say that visits are counted.
    EXPECT_EQ(lote4.find("FROM VISITA_ESUS") != std::string::npos, k.comColetiva && k.comTerritorial);
  }
}

// One session runs through the whole test, and each filter has to be cleared before the next one
// is tried, or the two would combine. The refused codes are part of that chain: the steps after
// them count on the field being empty again.
TEST(EstatisticasESUS, CountsEachInformedAnswerByBatchAndFlagWithTheFilters) {
  SessaoEstatisticas s;
  TestClient& c = *s.c;
  // The box is checked when the screen opens, so the first count covers unit 1 alone and sheet
  // 9704 of unit 2 is absent from it.
  EXPECT_TRUE(c.Checked(s.E("cbUnidadeAtual")));
  // The AIS sheet counts its flag too; CIAP 2 twice on one sheet is once; 9703 not at all.
  const std::string unidade1 =
      "Atendi#9701:Exames Solicitados=OUT 0214010015-GLICEMIA CAPILAR "
      "Atendi#9701:Local do Atendimento=UBS Atendi#9701:Periodo=MANHA "
      "Atendi#9701:Problema/Condicao=CIAP K86-HIPERTENSÃO SEM COMPLICAÇÕES Atendi#9701:Problema/Condicao=DIABETES "
      "Atendi#9701:Problema/Condicao=HIPERTENSAO ARTERIAL "
      "Atendi#9702:Local do Atendimento=UBS Atendi#9702:Periodo=MANHA Atendi#9702:Problema/Condicao=DIABETES "
      "Ativid#9701:Atividade=EDUCACAO EM SAUDE Ativid#9701:Publico Alvo=GESTANTE Ativid#9701:Publico Alvo=IDOSO "
      "Avalia#9706:Destino quando Inelegivel=OUTRAS CONDICOES SOCIAIS "
      "Vacina#9705:Local do Atendimento= Vacina#9705:Periodo=MANHA Vacina#9705:Se feminino=GESTANTE "
      "Visita#9701:Desfecho=VISITA REALIZADA Visita#9701:Microárea= Visita#9701:Motivo da Visita=VISITA PERIODICA "
      "Visita#9701:Tipo de Imovel=DOMICILIO";
  // Twenty rows, the total that the prints must show later. A value that is filled in but not
  // listed still counts, with an empty label: place 99 of sheet 9705. The visit without a
  // micro-area also keeps its line, whereas visit 9702, which has no outcome, gives no row at all,
  // not even for its reason.
  EXPECT_EQ(s.Linhas(), unidade1);
  c.Check(s.E("cbUnidadeAtual"), false);
  const std::string todas = s.Linhas();
  // 22:30 belongs to MADRUGADA and place 3 is the street. The sheet appears only now, because the
  // current unit is no longer imposed.
  EXPECT_NE(todas.find("Atendi#9704:Periodo=MADRUGADA"), std::string::npos) << todas;
  EXPECT_NE(todas.find("Atendi#9704:Local do Atendimento=RUA"), std::string::npos);
  c.Check(s.E("cbUnidadeAtual"), true);

  // A type or a patient drops activities, visits and the eligibility and vaccination flags.
  c.Type(s.E("edPaciente"), "9702");
  // The eligibility sheet 9706 disappears completely, since its only answer was a flag. The
  // vaccination 9705 keeps its place and shift, which are value items, and loses GESTANTE. The
  // flag DIABETES of the individual sheet 9702 stays.
  EXPECT_EQ(s.Linhas(),
            "Atendi#9702:Local do Atendimento=UBS Atendi#9702:Periodo=MANHA Atendi#9702:Problema/Condicao=DIABETES "
            "Vacina#9705:Local do Atendimento= Vacina#9705:Periodo=MANHA");
  c.Type(s.E("edPaciente"), "97x");
  // The field was not left after typing, so its own check on exit has not run; the print has to
  // refuse the code by itself.
  c.Click(s.E("btnImprimir"));
  EXPECT_EQ(test::MensagemRel(c), "Código inválido!");
  c.Type(s.E("edPaciente"), "");
  // A household filter drops territorial visits only.
  c.Type(s.E("edSegmento"), "1");
  // Typing does not leave the field, so the exit event is sent separately. It pads "1" to "01",
  // the form in which the patients' segments are stored.
  c.Post(s.E("edSegmento"), "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.E("edSegmento")), "01");
  const std::string segmento = s.Linhas();
  EXPECT_EQ(segmento.find("Visita#"), std::string::npos);
  EXPECT_NE(segmento.find("Ativid#9701:Atividade"), std::string::npos);
  c.Type(s.E("edSegmento"), "");
  // Bad codes: a territory that is not a whole number, an unknown sheet type or patient.
  c.Type(s.E("edArea"), "1a");
  c.Post(s.E("edArea"), "exit", nlohmann::json::object());
  // "1a" has to be refused as a whole and not read as 1. The field is emptied along with the
  // message, so the bad value does not filter what follows.
  EXPECT_EQ(test::MensagemRel(c), "Código inválido!");
  EXPECT_EQ(c.Text(s.E("edArea")), "");
  c.Type(s.E("edTipo"), "ZZ9");
  c.Post(s.E("edTipo"), "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Tipo de Ficha não encontrada");
  EXPECT_EQ(c.Text(s.E("edTipo")), "");
  c.Type(s.E("edPaciente"), "999999");
  c.Post(s.E("edPaciente"), "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Paciente não encontrada");
  // A team: the sheets of its postings; activities and visits of every team.
  c.Type(s.E("edEquipe"), "0009999999");
  // No posting carries this INE, so every sheet is filtered out. The activities remain, which also
  // shows that the unknown patient refused just before is no longer in force: a patient filter
  // would have dropped them, and the visits with them.
  EXPECT_EQ(s.Linhas(),
            "Ativid#9701:Atividade=EDUCACAO EM SAUDE Ativid#9701:Publico Alvo=GESTANTE Ativid#9701:Publico Alvo=IDOSO "
            "Visita#9701:Desfecho=VISITA REALIZADA Visita#9701:Microárea= Visita#9701:Motivo da Visita=VISITA PERIODICA "
            "Visita#9701:Tipo de Imovel=DOMICILIO");
  c.Type(s.E("edEquipe"), "");
  // An empty period runs nothing.
  c.Type(s.E("edDATA_DE"), "");
  // Without a start date the print stops with a message, so no report is run over an open period.
  c.Click(s.E("btnImprimir"));
  EXPECT_EQ(test::MensagemRel(c), "Digite o período do atendimento!");
}

// The steps build on one list of entries: add, refuse, delete, combine and finally clear. These
// entries act on the rows that were counted, unlike the filter fields above them, which change the
// queries.
TEST(EstatisticasESUS, TheAdvancedFilterKeepsCheckedEntriesAndFiltersTheRows) {
  SessaoEstatisticas s;
  TestClient& c = *s.c;
  EXPECT_FALSE(c.Visible(s.E("upFiltroAvancado")));
  c.Check(s.E("chAvancado"), true);
  EXPECT_TRUE(c.Visible(s.E("upFiltroAvancado")));
  // The form grows to make room for the panel: 700 with it and 518 without, so the two heights
  // checked in this test differ by the 182 the panel takes.
  int altura = 0;
  c.Run([&] { altura = s.f->Height(); });
  EXPECT_EQ(altura, 700);
  auto e = [&](const char* n) { return s.E(n); };
  // Fills field, operator and value and presses the button that adds the entry. The letter in
  // brackets before a field's name goes with the way its value is written: 'F' and dates in
  // quotes, 9706 bare.
  auto adiciona = [&](const char* campo, const char* operador, const char* valor) {
    test::AdicionaFiltroAvancado(c, e, campo, operador, valor);
  };
  auto linhas = [&] { return test::LinhasFiltroAvancado(c, e); };
  adiciona("[C] NOME", "Começando com", "JOSE");
  adiciona("[C] SEXO", "=", "F");
  // Entries are shown one after the other with a bar between them. The first begins with two
  // blanks and the later ones with " AND ", so the joined text can serve as one condition.
  EXPECT_EQ(linhas(), "  (NOME LIKE 'JOSE%')| AND (SEXO = 'F')");
  EXPECT_EQ(c.Text(s.E("edValor")), "");
  // Values that do not fit their column are refused; a quote or NULL in a text is text.
  adiciona("[N] NFICHA", ">=", "9701 OR 1=1");
  // The value must be a number as a whole, not merely begin with one. The next one has the form of
  // a date, but February has no 31st. Neither is added, so the list still has two entries.
  EXPECT_EQ(test::MensagemRel(c), "Valor inválido para o campo NFICHA!");
  adiciona("[D] DATANASCIMENTO", "<", "31/02/1960");
  EXPECT_EQ(test::MensagemRel(c), "Valor inválido para o campo DATANASCIMENTO!");
  EXPECT_EQ(c.RowCount(s.E("lbFiltros")), 2);
  // The name alone fits both patients and the sex leaves 9702. Her eligibility and pregnancy flags
  // are present here, whereas the patient field of the screen would have left them out: the sheets
  // were counted in full and the rows filtered afterwards. Activities and visits have no patient
  // name and fall out.
  EXPECT_EQ(s.Linhas(),
            "Atendi#9702:Local do Atendimento=UBS Atendi#9702:Periodo=MANHA Atendi#9702:Problema/Condicao=DIABETES "
            "Avalia#9706:Destino quando Inelegivel=OUTRAS CONDICOES SOCIAIS "
            "Vacina#9705:Local do Atendimento= Vacina#9705:Periodo=MANHA Vacina#9705:Se feminino=GESTANTE");
  // Deleting the first entry: SEXO alone, now first.
  c.Run([&] { s.f->avancado.cdsFiltros.First(); });
  c.Click(s.E("btnExcluir"));
  // The entry that was second has lost its " AND " now that it stands first. Had it kept the word,
  // the condition would begin with it and not be valid.
  EXPECT_EQ(linhas(), "  (SEXO = 'F')");
  adiciona("[D] DATANASCIMENTO", "<", "01/01/1960");
  adiciona("[N] NFICHA", ">=", "9706");
  EXPECT_EQ(linhas(), "  (SEXO = 'F')| AND (DATANASCIMENTO < '01/01/1960')| AND (NFICHA >= 9706)");
  // Sheet 9706 meets the number and the sex, but its patient was born on 2 January 1960, one day
  // too late for a date before 01/01/1960. The other patient fails on the sex, so nothing is left.
  EXPECT_EQ(s.Linhas(), "");
  c.Click(s.E("btnImprimir"));
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
  // Goes back to the first entry before deleting, because the cursor stands where the last
  // addition left it. Three clicks then remove the three entries, one each.
  c.Run([&] { s.f->avancado.cdsFiltros.First(); });
  c.Click(s.E("btnExcluir"));
  c.Click(s.E("btnExcluir"));
  c.Click(s.E("btnExcluir"));
  adiciona("[C] PARAMETRO", "Contendo", "Alvo");
  adiciona("[C] NOME", "Em branco", "");
  EXPECT_EQ(linhas(), "  (PARAMETRO LIKE '%Alvo%')| AND (NOME IS NULL)");
  // Only activities and visits come without a patient name, and of their parameters only "Publico
  // Alvo" contains the text. Both audiences of activity 9701 remain.
  EXPECT_EQ(s.Linhas(), "Ativid#9701:Publico Alvo=GESTANTE Ativid#9701:Publico Alvo=IDOSO");
  // Hiding the panel clears the entries.
  c.Check(s.E("chAvancado"), false);
  c.Run([&] { altura = s.f->Height(); });
  EXPECT_EQ(altura, 518);
  EXPECT_EQ(c.RowCount(s.E("lbFiltros")), 0);
  // The visit's rows are back, so clearing removed the filter itself and not just its lines on the
  // screen.
  EXPECT_NE(s.Linhas().find("Visita#9701"), std::string::npos);
}

// The same twenty rows are printed three ways: synthetic, analytic and grouped by patient. The
// total has to stay at 20 throughout, because model and grouping change the layout and not what is
// counted.
TEST(EstatisticasESUS, BothPrintsCountEachValueOnItsHeaderAndPatientsOfOneNameStayApart) {
  SessaoEstatisticas s;
  TestClient& c = *s.c;
  c.Click(s.E("btnImprimir"));
  std::string pdf = Compacto(test::TextoUltimaImpressao(c));
  EXPECT_NE(pdf.find("Estatísticas do complemento ESUS - Período: 01/04/2020 à 30/04/2020"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Problema/Condicao"), std::string::npos);
  // Sheets 9701 and 9702 each have the diabetes flag, and the synthetic print adds them up on the
  // line of the value.
  EXPECT_NE(pdf.find("DIABETES 2"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Total Geral: 20"), std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("09701"), std::string::npos);
  EXPECT_EQ(pdf.find("02/04/2020"), std::string::npos);  // synthetic: no occurrences
  c.Choose(s.E("cbModelo"), "Analítico");
  c.Click(s.E("btnImprimir"));
  pdf = Compacto(test::TextoUltimaImpressao(c));
  // The analytic model adds a line per occurrence with date, sheet number and patient. The same
  // date had to be absent from the synthetic print above.
  EXPECT_NE(pdf.find("02/04/2020 9701 JOSE HOMONIMO"), std::string::npos) << pdf;
  // By patient: the two of one name are two groups, the activities and visits a third.
  c.Check(s.E("chPaciente"), true);
  c.Click(s.E("btnImprimir"));
  pdf = Compacto(test::TextoUltimaImpressao(c));
  // Both patients are called JOSE HOMONIMO, so grouping by name alone would merge them into one.
  // The registration number in the group heading keeps 9701 and 9702 apart.
  EXPECT_NE(pdf.find("1 JOSE HOMONIMO 9701 Ficha de Atendimento Individual"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("1 JOSE HOMONIMO 9702 Ficha de Atendimento Individual"), std::string::npos) << pdf;
  // Under a patient heading the occurrence names the unit, not the patient again.
  EXPECT_NE(pdf.find("02/04/2020 9701 UBS CENTRO"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Total Geral: 20"), std::string::npos);
}

// The block ends the first session and its database before a second module is set up with
// permissions. The layout part runs for a user without those restrictions.
TEST(EstatisticasESUS, TheLayoutButtonFollowsTheGroupingAndABlockedUserKeepsTheCurrentUnit) {
  {
    SessaoEstatisticas s;
    TestClient& c = *s.c;
    EXPECT_TRUE(c.Enabled(s.E("cbUnidadeAtual")));
    // Each pass opens the layout form from the button and closes it again, since the next pass
    // needs the statistics form on top to check the box and click. The key, the title and the
    // report object must change together: a layout edited under one key but applied to the other
    // report would be lost.
    for (bool paciente : {false, true}) {
      c.Check(s.E("chPaciente"), paciente);
      c.Click(s.E("btnLayout"));
      ASSERT_EQ(c.TopForm(), "frmRelatorios");
      c.Run([&] {
        TfrmRelatorios& r = frmRelatorios();
        EXPECT_EQ(r._Origem, paciente ? "RESTPACESUSA" : "RESTESUSA");
        EXPECT_EQ(r._Nome, paciente ? "Relação de Estatísticas de Atendimento Paciente"
                                    : "Relação de Estatísticas de Atendimento Geral");
        EXPECT_EQ(r._Relatorio, paciente ? &s.f->repPaciente : &s.f->repGeral);
        r.Close();
      });
    }
  }
  // A fresh database, as the rows added here would otherwise also affect the first half. Both
  // inserts select from USUARIOS, so every user gets the action, whichever one the session logs on
  // with.
  test::Modulo m;
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) SELECT CODIGO, "
                "'Vel_Bloquear_Rel_Consolidado', 'VEL', 'N', 'N', 'N' FROM USUARIOS");
  // The report's own action, without which it does not open for users with rows.
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) SELECT CODIGO, "
                "'Rel_ESUS_Est_Atendimentos', 'VEL', 'N', 'N', 'N' FROM USUARIOS");
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { AbreTela({"", "frmRel_ESUS_Estatisticas_Atendimentos", 0}); });
  // The mere presence of the blocking action locks the box, although its three rights are all 'N'.
  // The box is checked and disabled, so this user cannot widen the count to the other units.
  EXPECT_TRUE(c->Checked(std::string(kEst) + "cbUnidadeAtual"));
  EXPECT_FALSE(c->Enabled(std::string(kEst) + "cbUnidadeAtual"));
}

// ---------------------------------------------------------------------------------
// The catalogue of what is counted, kind by kind.

namespace {

// Recognises a kind by the address of its object, not by its content, so catalogue items must
// point at these very objects; a copy would come out as "?". That mark makes the comparison fail
// and shows which item is the stranger.
const char* Sigla(const TFichaESUS* k) {
  const std::pair<const TFichaESUS*, const char*> siglas[] = {
      {&kFichaIndividual, "AI"},     {&kFichaOdonto, "AOI"},           {&kFichaVisitaDomiciliar, "VD"},
      {&kFichaDomiciliar, "AD"},     {&kFichaConsumoAlimentar, "MCA"}, {&kFichaProcedimentos, "PRC"},
      {&kFichaElegibilidade, "AEA"}, {&kFichaVacinacao, "V"},          {&kFichaColetiva, "COL"},
      {&kFichaTerritorial, "VT"}};
  for (const auto& [k2, s] : siglas)
    if (k2 == k) return s;
  return "?";
}

}  // namespace

// Written out by hand from the sheets' lists: the value items of each batch in order,
// and per kind the flag groups in order with their size and first and last labels.
TEST(EstatisticasESUS, TheCatalogueHoldsEveryItemInItsOrderBatchAndKind) {
  // One text per batch, with the items in the order they are counted. A label repeats where
  // several items feed one parameter, as with "AI:Problema/Condicao", for which the sheets have
  // CIAP and CID columns. A kind may span two batches: AI runs from the first into the second, AD
  // from the second into the third.
  const char* const lotes[] = {
      "AI:Local do Atendimento|AI:Periodo|AI:Tipo do Atendimento|AI:Modalidade AD|AI:Racionalidade em Saude|"
      "AI:Aleitamento Materno|AI:Problema/Condicao|AI:Problema/Condicao|AI:Problema/Condicao|AI:Problema/Condicao|"
      "AI:Exames Solicitados",
      "AI:Exames Avaliados|AOI:Local do Atendimento|AOI:Periodo|AOI:Tipo do Atendimento|AOI:Tipo de Consulta|"
      "VD:Tipo de Imovel|VD:Desfecho|AD:Local do Atendimento|AD:Periodo|AD:Modalidade AD|AD:Tipo de Atendimento|"
      "AD:Condicao Avaliada",
      "AD:Condicao Avaliada|AD:Conduta/Desfecho|MCA:Local do Atendimento|MCA:Periodo|PRC:Local do Atendimento|"
      "PRC:Periodo|AEA:Procedência|AEA:Conclusão|AEA:Destino quando Elegível|AEA:Problema/Condicao|"
      "AEA:Problema/Condicao|V:Local do Atendimento|V:Periodo|V:Vacina|V:Grupo",
      "COL:Atividade|VT:Desfecho|VT:Microárea|VT:Tipo de Imovel",
  };
  std::string lidos[4];
  int ultimo = 1;
  for (const TItemValorESUS& i : ItensValorESUS()) {
    // Besides the order, this guards the index below: starting from 1 and not falling, the batch
    // stays between 1 and 4 and the index between 0 and 3. It has to be an ASSERT, because an
    // EXPECT would go on and write outside the array.
    ASSERT_TRUE(i.Lote >= ultimo && i.Lote <= 4) << i.Parametro;  // batches in order
    ultimo = i.Lote;
    std::string& l = lidos[i.Lote - 1];
    l += (l.empty() ? "" : "|") + std::string(Sigla(i.Ficha)) + ":" + std::string(i.Parametro);
  }
  for (int l = 0; l < 4; ++l) EXPECT_EQ(lidos[l], lotes[l]) << "lote " << l + 1;

  struct Grupo {
    const char* ficha;
    const char* parametro;
    size_t n;
    const char *primeiro, *ultimo;
  };
  // The order of the lines is the expected order of the groups, and a parameter's label is
  // compared letter by letter. To add a flag, change the size of its group here, the first or last
  // label if it stands at an end, and the totals per kind below.
  const Grupo grupos[] = {
      {"AI", "Vacinacao em Dia", 1, "SIM", "SIM"},
      {"AI", "Problema/Condicao", 22, "ASMA", "RAST. RISCO CARDIOVASCULAR"},
      {"AI", "Exames Solicitados", 24, "COLESTEROL TOTAL", "CITOPATOLOGICO"},
      {"AI", "Exames Avaliados", 24, "COLESTEROL TOTAL", "CITOPATOLOGICO"},
      {"AI", "NASF/Polo", 3, "AVALIACAO/DIAGNOSTICO", "PRESCRICAO TERAPEUTICA"},
      {"AI", "Conduta", 12, "RETORNO AGENDADO", "ENCAM. INTERSETORIAL"},
      {"AOI", "Pac. Necessidades Especiais", 1, "SIM", "SIM"},
      {"AOI", "Pac. Gestantes", 1, "SIM", "SIM"},
      {"AOI", "Vigilancia em Saude Bucal", 7, "ABCESSO DENTOALVEOLAR", "NAO IDENTIFICADO"},
      {"AOI", "Fornecimento", 3, "ESCOVA DENTAL", "FIO DENTAL"},
      {"AOI", "Conduta/Encaminhamento", 17, "RETORNO AGENDADO", "OUTROS"},
      {"VD", "Visita Compartilhada", 1, "SIM", "SIM"},
      {"VD", "Motivo da Visita", 36, "CADASTRO/ATUALIZACAO", "OUTROS"},
      {"AD", "Condicao Avaliada", 24, "ACAMADO", "MEDICACAO PARENTERAL"},
      {"MCA", "Refeições no dia", 6, "CAFE DA MANHA", "CEIA"},
      {"MCA", "Tomou Leite no Peito", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Mingau", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Agua/Chá", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Leite de Vaca", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Fórmula Infantil", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Suco de Fruta", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Fruta", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Comida de Sal", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Outros Alimentos/Bebidas", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Fruta - Vezes", 4, "UMA", "NAO SABE"},
      {"MCA", "Consumiu Comida de Sal - Vezes", 4, "UMA", "NAO SABE"},
      {"MCA", "Consumiu Comida de Sal - Forma", 6, "PEDACOS", "NAO SABE"},
      {"MCA", "Consumiu Iogurte", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Legumes", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Vegetais Alaranjados", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Verduras", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Carne", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Fígado", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Feijão", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Arroz/Batata/Mandioca/Macarrão", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Hamburguer/Embutidos", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Bebidas Adoçadas", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Macarrão Inst./Biscoito Salgado", 3, "SIM", "NAO SABE"},
      {"MCA", "Consumiu Guloseima/Biscoito Doce", 3, "SIM", "NAO SABE"},
      {"MCA", "Costuma Comer vendo TV/Computador/Celular", 3, "SIM", "NAO SABE"},
      {"AEA", "Condicao Avaliada", 24, "ACAMADO", "MEDICACAO PARENTERAL"},
      {"AEA", "Destino quando Inelegivel", 5, "INSTABILIDADE CLINICA", "OUTRAS CONDICOES SOCIAIS"},
      {"V", "Se feminino", 2, "GESTANTE", "PUERPERA"},
      {"V", "Origem", 1, "VIAJANTE", "VIAJANTE"},
      {"COL", "Tema para Reuniao", 7, "QUESTOES ADMINISTRATIVAS", "OUTROS"},
      {"COL", "Publico Alvo", 17, "COMUNIDADE EM GERAL", "OUTROS"},
      {"COL", "Temas para Saude", 16, "COMBATE AEDES AEGYPTI", "OUTROS"},
      {"COL", "Praticas em Saude", 14, "ANTROPOMETRIA", "OUTRO PROCEDIMENTO COLETIVO"},
      {"VT", "Motivo da Visita", 6, "VISITA PERIODICA", "OUTROS"},
  };
  // The flat list cut where the kind or the parameter changes, "kind:parameter n first..last".
  auto texto = [](std::string_view k, std::string_view p, size_t n, std::string_view a, std::string_view z) {
    // Both the groups read and the groups expected pass through this, so they can differ only in
    // content, for example "AI:Conduta 12 RETORNO AGENDADO..ENCAM. INTERSETORIAL".
    return std::string(k) + ":" + std::string(p) + " " + std::to_string(n) + " " + std::string(a) + ".." + std::string(z);
  };
  const auto marcas = ItensMarcaESUS();
  std::vector<std::string> lido;
  std::map<std::string, size_t> porFicha;
  // A column may return with another value (a food answer has yes, no and unknown) or under
  // another kind (home care and eligibility share their conditions). The same kind, column and
  // value twice would count one answer double, and the insert then reports that nothing was added.
  std::set<std::string> chaves;
  for (size_t i = 0, ini = 0; i < marcas.size(); ++i) {
    const char* k = Sigla(marcas[i].Ficha);
    ++porFicha[k];
    EXPECT_TRUE(
        chaves.insert(std::string(k) + " " + std::string(marcas[i].Coluna) + "=" + std::string(marcas[i].Valor)).second)
        << k << " " << marcas[i].Coluna << " counted twice";
    // The test for the last item comes first, so the item after it is not read past the end of the
    // list.
    const bool fim =
        i + 1 == marcas.size() || marcas[i + 1].Ficha != marcas[i].Ficha || marcas[i + 1].Parametro != marcas[i].Parametro;
    if (!fim) continue;
    // The size is the distance from the group's start, both ends included. The first group has one
    // item: i = 0, ini = 0, size 1, and ini becomes 1. The next one has 22 and ends at i = 22: 22
    // + 1 - 1 = 22.
    lido.push_back(texto(k, marcas[i].Parametro, i + 1 - ini, marcas[ini].Descricao, marcas[i].Descricao));
    ini = i + 1;
  }
  std::vector<std::string> esperado;
  for (const Grupo& g : grupos) esperado.push_back(texto(g.ficha, g.parametro, g.n, g.primeiro, g.ultimo));
  EXPECT_EQ(lido, esperado);
  // The nine kinds add up: 86 + 29 + 37 + 24 + 86 + 29 + 3 + 54 + 6 = 354. The procedures sheet
  // has value items but no flags, so it must be missing from the map; an entry for it would make
  // the comparison fail.
  EXPECT_EQ(marcas.size(), 354u);
  EXPECT_EQ(
      porFicha,
      (std::map<std::string, size_t>{
          {"AI", 86}, {"AOI", 29}, {"VD", 37}, {"AD", 24}, {"MCA", 86}, {"AEA", 29}, {"V", 3}, {"COL", 54}, {"VT", 6}}));
  // The labels as the sheets print them, misspellings and the trailing blank kept.
  std::set<std::string> rotulos;
  // Joins kind, parameter, column and label into one key. A label that moved to another column is
  // thus noticed, which the group table above cannot see, as it knows only the first and last
  // label of each group.
  for (const TItemMarcaESUS& i : marcas)
    rotulos.insert(std::string(Sigla(i.Ficha)) + "|" + std::string(i.Parametro) + "|" + std::string(i.Coluna) + "|" +
                   std::string(i.Descricao));
  for (const char* r :
       {"AI|Exames Solicitados|ESUS_S_GRAVIDEZ|TESDE DE GRAVIDEZ", "AI|Exames Avaliados|ESUS_A_GRAVIDEZ|TESDE DE GRAVIDEZ",
        "AI|Problema/Condicao|FLG_PROB_HANSENISASE|HANSENIASE", "AI|Problema/Condicao|FLG_TRAN_TUBERCULOSE|TUBERCULOSE",
        "AD|Condicao Avaliada|FLG_AD_COND_NONCOL|CUID. PALEAT. NAO ONCOLOGICOS ",
        "AEA|Condicao Avaliada|FLG_AD_COND_NONCOL|CUID. PALEAT. NAO ONCOLOGICOS ",
        "AD|Condicao Avaliada|FLG_AD_COND_DIALIS|DIALISE PERITORIAL",
        "AD|Condicao Avaliada|FLG_AD_COND_CISTOS|USO DE SISTOSTOMIA",
        "COL|Temas para Saude|FLG_PT_AUTOCUIDADO|AUTOCUIDADE DE CRONICOS",
        "COL|Temas para Saude|FLG_PT_PREVENCAO|PROMOCAO DA PAZ", "V|Origem|ESUS_PAC_ESPECIAL|VIAJANTE",
        "VD|Motivo da Visita|FLG_VT_TT_FOCAL|VETOR - TRATAMENTO FOCAL",
        "MCA|Consumiu Comida de Sal - Forma|FLG_SAL_FORMA|LIQUIDIFICADA"})
    EXPECT_EQ(rotulos.count(r), 1u) << r;
}

// Every flag column exists in its kind's table (the value items' columns and joins run
// in the counting tests below).
TEST(EstatisticasESUS, EveryCataloguedColumnAndTableIsInTheSchema) {
  // Reads the columns from Firebird's own system table. The names there are padded with blanks, so
  // without TRIM none of the joined "table.column" texts would match.
  test::Modulo m;
  std::set<std::string> campos;
  for (const std::string& l : test::Coluna(m.dbs.main,
                                           "SELECT TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) FROM "
                                           "RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME IN ('FICHAATENDIMENTO_ESUS', "
                                           "'COLETIVA', 'VISITA_ESUS')"))
    campos.insert(l);
  for (const TItemMarcaESUS& i : ItensMarcaESUS()) {
    // The kind's source decides the table. Joining it to the name matters, because a column that
    // exists in one of the three tables only would otherwise seem to be present for a kind that
    // reads another.
    const char* tabela = i.Ficha->Fonte == TFonteESUS::Ficha      ? "FICHAATENDIMENTO_ESUS."
                         : i.Ficha->Fonte == TFonteESUS::Coletiva ? "COLETIVA."
                                                                  : "VISITA_ESUS.";
    EXPECT_EQ(campos.count(tabela + std::string(i.Coluna)), 1u) << tabela << i.Coluna;
  }
}

// ---------------------------------------------------------------------------------
// Each kind counted on a small month of its own (May to September 2020).

namespace {

constexpr const char* kSheet =
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES ";

// The second sheet tries the edges. The exam is both requested and evaluated, giving a row under
// each parameter. Procedure 0299999999 is not registered and counts with an empty label, while the
// unregistered CID Z99.9 gives no row. The two equal CIAP codes count once, a flag of 'N' does not
// count, and 18:00:01 is the first second of NOITE.
const char* const kIndividuais[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9711, 'MARIA EXEMPLO', 'F', '1970-03-04')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9712, 'ANA VARIANTE', 'F', '1980-05-06')",
    // The worked example: an AI sheet at 09:30, place 1, hypertension and diabetes, one requested exam.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9711, '2020-05-04', '09:30:00', 9711, '0000001', '001', '003', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_PROB_HIPERTENSAO, FLG_PROB_DIABETES) "
    "VALUES (1, 9711, '1', 'S', 'S')",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED, FLG_SOLICITADO) VALUES (1, 9711, '0214010015', "
    "1, 'S')",
    // An AIS sheet with every value item, an exam both as procedure and as flag, a
    // procedure missing from the register, equal CIAP codes and a CID missing from its register.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9712, '2020-05-05', '18:00:01', 9712, '0000001', '001', '012', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, ESUS_MODALIDADE_AD, "
    "ESUS_RACIONALIDADE, ESUS_ALEIT, CD_CIAP1, CD_CIAP2, CD_CID, CD_CID2, ESUS_FLG_VACINA_OK, FLG_PROB_HANSENISASE, "
    "FLG_RAST_CARDIO, ESUS_S_GLICEMIA, ESUS_A_GRAVIDEZ, ESUS_NASF_PRES_TER, FLG_ENCA_INTER_SETOR) VALUES (1, 9712, "
    "'05', 'E', '02', '02', 'Exclusivo', 3, 3, 'A90.', 'Z99.9', 'S', 'S', 'N', 'S', 'S', 'S', 'S')",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED, FLG_SOLICITADO, FLG_AVALIADO) VALUES (1, 9712, "
    "'0214010015', 1, 'S', 'S')",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED, FLG_SOLICITADO) VALUES (1, 9712, '0299999999', "
    "1, 'S')",
};

// The cases that give little or nothing are the point. Origin 'P' is filled in but not on the
// dental list, so it counts with an empty label, as does property type '13'. Procedures sheet 9726
// has an hour but no place and leaves no row, not even a shift; 9725 at the same hour has both.
const char* const kOdontoVisitas[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9721, 'JOANA SORRISO', 'F', '1990-01-02')",
    // Dental: origin 'P' is none of the dental list; a second one at the emergency.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9721, '2020-06-02', '14:00:00', 9721, '0000001', '001', '006', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO, "
    "ESUS_PAC_GESTANTE, FLG_VB_DOR, ESUS_FN_FIO, FLG_ENCA_OUTROS, FLG_COND_AGEN_RET) VALUES (1, 9721, '2', 'P', 'R', "
    "'S', 'S', 'S', 'S', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9722, '2020-06-03', '23:10:00', 9721, '0000001', '001', '006', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO) "
    "VALUES (1, 9722, '12', 'U', 'M')",
    // Home visits: a refused one at a religious building, one of an unlisted property and no outcome.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9723, '2020-06-04', '08:00:00', 9721, '0000001', '001', '004', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FLG_VD_TIPO_IMOVEL, ESUS_VD_DESFECHO, ESUS_VD_COMPART, "
    "FLG_VD_BOLSA_FAMILIA, FLG_VT_TT_FOCAL, FLG_VD_OUTRO) VALUES (1, 9723, '12', '2', 'S', 'S', 'S', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9724, '2020-06-05', '08:00:00', 9721, '0000001', '001', '004', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FLG_VD_TIPO_IMOVEL, FLG_VD_CADASTRO) VALUES (1, 9724, '13', "
    "'S')",
    // Procedures: a night one at the hospital, one without place.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9725, '2020-06-06', '19:00:00', 9721, '0000001', '001', '005', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (1, 9725, '11')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9726, '2020-06-06', '19:00:00', 9721, '0000001', '001', '005', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 9726)",
};

// Sheets 9731 to 9736 all belong to patient 9731, and 9737 to patient 9732, so sheet 9732 is not a
// sheet of patient 9732. It has a care type but no modality and yields no row; the reverse, on
// sheet 9731, gives the type an empty label. Vaccine 9999 is unregistered and counts without a
// label, group 99 not at all, and group 2 once for its two vaccines.
const char* const kDomiciliares[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9731, 'LUIZA ACAMADA', 'F', '1940-01-02')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9732, 'CLARA VACINADA', 'F', '1995-01-02')",
    // Home care: a modality without care type, a care type without modality, '7' and 'P'
    // both programmed, a post-death visit with its CIAP, CID and conduct.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9731, '2020-07-01', '10:00:00', 9731, '0000001', '001', '007', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, ESUS_MODALIDADE_AD, FLG_AD_COND_NONCOL, "
    "FLG_AD_COND_DIALIS) VALUES (1, 9731, '4', '01', 'S', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9732, '2020-07-02', '10:00:00', 9731, '0000001', '001', '007', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FLG_AD_TIPO) VALUES (1, 9732, '8')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9733, '2020-07-03', '10:00:00', 9731, '0000001', '001', '007', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_MODALIDADE_AD, FLG_AD_TIPO) VALUES (1, 9733, '02', '7')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9734, '2020-07-04', '10:00:00', 9731, '0000001', '001', '007', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_MODALIDADE_AD, FLG_AD_TIPO) VALUES (1, 9734, '02', 'P')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9735, '2020-07-05', '10:00:00', 9731, '0000001', '001', '007', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_MODALIDADE_AD, FLG_AD_TIPO, CD_CIAP1, CD_CID, "
    "FLG_AD_CONDUTA) VALUES (1, 9735, '03', '9', 2, 'A91.', '3')",
    // Eligibility: every value item and two flags.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9736, '2020-07-06', '10:00:00', 9731, '0000001', '001', '010', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAE_PROCEDENCIA, FAE_CONCLUSAO, FAE_DEST_ELEGIVEL, CD_CID, "
    "CD_CID2, FLG_AD_COND_CPAP, FAE_FLG_SEM_CUIDADOR) VALUES (1, 9736, '16', '4', '2', 'A91.', 'A51.0', 'S', 'S')",
    // Vaccination: two vaccines of one group and one of no registered group, a pregnant traveller.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9737, '2020-07-07', '15:00:00', 9732, '0000001', '001', '011', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, ESUS_PAC_GESTANTE, ESUS_PAC_ESPECIAL) VALUES "
    "(1, 9737, '1', 'S', 'S')",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, CD_GRUPO) VALUES (1, "
    "9737, 57, 1, 1, 2)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, CD_GRUPO) VALUES (1, "
    "9737, 24, 1, 1, 2)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, CD_GRUPO) VALUES (1, "
    "9737, 9999, 1, 1, 99)",
};

// The meaning of a letter depends on the question. 'N' for lunch gives no row, since a meal counts
// only when taken, whereas 'N' for breast milk is the answer NAO and is counted. 'X' is NAO SABE,
// 'Z' fits no answer of its questions, and '2' fruits is DUAS. The hour is the first second of
// MANHA.
const char* const kAlimentares[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9741, 'PEDRO LACTENTE', 'M', '2019-10-02')",
    // 'N', 'X' and a stray 'Z' (counted nowhere) among the answers.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9741, '2020-08-03', '07:00:00', 9741, '0000001', '001', '008', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_CAFE_MANHA, FLG_CEIA, FLG_ALMOCO, "
    "FLG_LEITE_PEITO, FLG_MINGAU, FLG_AGUA_CHA, FLG_FRUTA_QTD, FLG_SAL_QTD, FLG_SAL_FORMA, FLG_REFEICAO_TV) VALUES (1, "
    "9741, '1', 'S', 'S', 'N', 'N', 'X', 'Z', '2', 'Z', 'L', 'S')",
};

// An activity with an unlisted code still counts, under an empty label, and a visit with an
// outcome but no property type does too. Visit 9752 has a type and a reason but lacks the outcome,
// and so it contributes nothing.
const char* const kColetivasTerritoriais[] = {
    // An evaluation for toddlers and families; an activity of an unknown code.
    "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, FLG_ATIVIDADE, FLG_PA_0A3ANOS, FLG_PA_FAMILIA, "
    "FLG_PT_AUTOCUIDADO, FLG_PT_PNCT2, FLG_TM_OUTROS) VALUES (1, 9751, '2020-09-01', '0000001', '06', 'S', 'S', 'S', "
    "'S', 'S')",
    "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, FLG_ATIVIDADE) VALUES (1, 9752, '2020-09-02', "
    "'0000001', '09')",
    // Visits: absent at a property of no type, one without outcome, one of another specialty.
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, FLG_DESFECHO, MICROAREA, FLG_AC_EDUCATIVA, "
    "FLG_OUTRO) VALUES (1, 9751, '2020-09-03', '0000001', '001', '3', '03', 'S', 'S')",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, FLG_TIPO_IMOVEL, FLG_PERIODICA) VALUES (1, "
    "9752, '2020-09-03', '0000001', '001', '01', 'S')",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, FLG_DESFECHO, MICROAREA, FLG_TIPO_IMOVEL, "
    "FLG_IM_FOCO) VALUES (1, 9753, '2020-09-04', '0000001', '002', '1', '05', '04', 'S')",
};

}  // namespace

// Both sheets lie in the same month, and the patient field singles out one at a time. That loses
// none of their flags, because individual sheets keep theirs when a patient is given.
TEST(EstatisticasESUS, IndividualAttendanceTheWorkedExampleAndAVariantWithEveryValue) {
  SessaoEstatisticas s(kIndividuais, "2020-05-01", "2020-05-31");
  TestClient& c = *s.c;
  c.Type(s.E("edPaciente"), "9711");
  EXPECT_EQ(s.Linhas(),
            "Atendi#9711:Exames Solicitados=OUT 0214010015-GLICEMIA CAPILAR Atendi#9711:Local do Atendimento=UBS "
            "Atendi#9711:Periodo=MANHA Atendi#9711:Problema/Condicao=DIABETES "
            "Atendi#9711:Problema/Condicao=HIPERTENSAO ARTERIAL");
  c.Click(s.E("btnImprimir"));
  const std::string pdf = Compacto(test::TextoUltimaImpressao(c));
  EXPECT_NE(pdf.find("Local do Atendimento UBS 1 Periodo MANHA 1"), std::string::npos) << pdf;
  // Five rows were listed above, and the printed total must agree with them.
  EXPECT_NE(pdf.find("Total Geral: 5"), std::string::npos) << pdf;
  // The variant counts by its value items and its flags alike.
  c.Type(s.E("edPaciente"), "9712");
  // The exam appears twice under "Exames Solicitados", as the procedure "OUT 0214010015" and as
  // the flag GLICEMIA. The two ways of recording it are not merged. The third line there, with an
  // empty label, is the procedure missing from the register.
  EXPECT_EQ(s.Linhas(),
            "Atendi#9712:Aleitamento Materno=EXCLUSIVO Atendi#9712:Conduta=ENCAM. INTERSETORIAL "
            "Atendi#9712:Exames Avaliados=OUT 0214010015-GLICEMIA CAPILAR Atendi#9712:Exames Avaliados=TESDE DE GRAVIDEZ "
            "Atendi#9712:Exames Solicitados= Atendi#9712:Exames Solicitados=GLICEMIA "
            "Atendi#9712:Exames Solicitados=OUT 0214010015-GLICEMIA CAPILAR "
            "Atendi#9712:Local do Atendimento=ESCOLA/CRECHE Atendi#9712:Modalidade AD=AD 02 "
            "Atendi#9712:NASF/Polo=PRESCRICAO TERAPEUTICA Atendi#9712:Periodo=NOITE "
            "Atendi#9712:Problema/Condicao=CIAP T90-DIABETES NÃO INSULINO-DEPENDENTE "
            "Atendi#9712:Problema/Condicao=CID A90.-DENGUE [DENGUE CLÁSSICO] Atendi#9712:Problema/Condicao=HANSENIASE "
            "Atendi#9712:Racionalidade em Saude=ANTROFOSIA APLICADA A SAUDE "
            "Atendi#9712:Tipo do Atendimento=ESCUTA INICIAL Atendi#9712:Vacinacao em Dia=SIM");
}

// Kinds are spelled out in full here, since the short form would give dental sheets the same
// prefix as other attendances and home visits the same as territorial ones.
TEST(EstatisticasESUS, DentalHomeVisitAndProceduresSheets) {
  SessaoEstatisticas s(kOdontoVisitas, "2020-06-01", "2020-06-30");
  // The refused home visit counts like any other outcome and keeps its reasons. Sheet 9724,
  // without an outcome, has no such line but still counts its reason, which differs from the rule
  // for territorial visits. Sheet 9726 is absent altogether.
  EXPECT_EQ(s.Linhas(std::string::npos),
            "Atendimento Odontologico#9721:Conduta/Encaminhamento=OUTROS "
            "Atendimento Odontologico#9721:Conduta/Encaminhamento=RETORNO AGENDADO "
            "Atendimento Odontologico#9721:Fornecimento=FIO DENTAL "
            "Atendimento Odontologico#9721:Local do Atendimento=UNIDADE MOVEL "
            "Atendimento Odontologico#9721:Pac. Gestantes=SIM Atendimento Odontologico#9721:Periodo=TARDE "
            "Atendimento Odontologico#9721:Tipo de Consulta=CONSULTA DE RETORNO "
            "Atendimento Odontologico#9721:Tipo do Atendimento= "
            "Atendimento Odontologico#9721:Vigilancia em Saude Bucal=DOR DE DENTE "
            "Atendimento Odontologico#9722:Local do Atendimento=UNIDADE DE PRONTO ATENDIMENTO "
            "Atendimento Odontologico#9722:Periodo=MADRUGADA "
            "Atendimento Odontologico#9722:Tipo de Consulta=CONSULTA DE MANUTENCAO "
            "Atendimento Odontologico#9722:Tipo do Atendimento=URGENCIA "
            "Procedimentos#9725:Local do Atendimento=HOSPITAL Procedimentos#9725:Periodo=NOITE "
            "Visita Domiciliar#9723:Desfecho=VISITA RECUSADA "
            "Visita Domiciliar#9723:Motivo da Visita=CONDIC. BOLSA FAMILIA "
            "Visita Domiciliar#9723:Motivo da Visita=OUTROS "
            "Visita Domiciliar#9723:Motivo da Visita=VETOR - TRATAMENTO FOCAL "
            "Visita Domiciliar#9723:Tipo de Imovel=ESTABELECIMENTO RELIGIOSO "
            "Visita Domiciliar#9723:Visita Compartilhada=SIM "
            "Visita Domiciliar#9724:Motivo da Visita=CADASTRO/ATUALIZACAO Visita Domiciliar#9724:Tipo de Imovel=");
}

TEST(EstatisticasESUS, HomeCareEligibilityAndVaccinationWithAndWithoutAPatient) {
  SessaoEstatisticas s(kDomiciliares, "2020-07-01", "2020-07-31");
  TestClient& c = *s.c;
  // The vaccination's lines, its flags (sorted among its value items) when told.
  auto vacinacao = [](bool marcas) {
    // The rows come sorted, so the flag lines fall between the value items and cannot simply be
    // appended: Origem stands before Periodo, and "Se feminino" after it.
    return std::string("Vacinação#9737:Grupo=GESTANTES Vacinação#9737:Local do Atendimento=UBS ") +
           (marcas ? "Vacinação#9737:Origem=VIAJANTE " : "") + "Vacinação#9737:Periodo=TARDE " +
           (marcas ? "Vacinação#9737:Se feminino=GESTANTE " : "") +
           "Vacinação#9737:Vacina= Vacinação#9737:Vacina=VACINA DTPA ADULTO "
           "Vacinação#9737:Vacina=VACINA TRÍPLICE VIRAL";
  };
  auto elegibilidade = [](bool marcas) {
    // The eligible destination is counted although the conclusion is INELEGIVEL: each item is
    // counted on its own, without checking it against the others. The conditions and the other
    // destination are flags and drop out with a patient.
    return std::string("Avaliação de Elegibilidade#9736:Conclusão=INELEGIVEL ") +
           (marcas ? "Avaliação de Elegibilidade#9736:Condicao Avaliada=CPAP " : "") +
           "Avaliação de Elegibilidade#9736:Destino quando Elegível=ENCAMINHADO OUTRA EMAD " +
           (marcas ? "Avaliação de Elegibilidade#9736:Destino quando Inelegivel=AUSENCIA DE CUIDADOR " : "") +
           "Avaliação de Elegibilidade#9736:Problema/Condicao=CID A51.0-SÍFILIS GENITAL PRIMÁRIA "
           "Avaliação de Elegibilidade#9736:Problema/Condicao=CID A91.-DENGUE HEMORRÁGICO "
           "Avaliação de Elegibilidade#9736:Procedência=INICIATIVA DO PACIENTE OU TERCEIRO";
  };
  // The trailing blank of a label stays (two blanks before the next row).
  const std::string domiciliar =
      "Atendimento Domiciliar#9731:Condicao Avaliada=CUID. PALEAT. NAO ONCOLOGICOS  "
      "Atendimento Domiciliar#9731:Condicao Avaliada=DIALISE PERITORIAL "
      "Atendimento Domiciliar#9731:Local do Atendimento=DOMICILIO Atendimento Domiciliar#9731:Modalidade AD=AD 01 "
      "Atendimento Domiciliar#9731:Periodo=MANHA Atendimento Domiciliar#9731:Tipo de Atendimento= "
      "Atendimento Domiciliar#9733:Modalidade AD=AD 02 Atendimento Domiciliar#9733:Tipo de Atendimento=PROGRAMADO "
      "Atendimento Domiciliar#9734:Modalidade AD=AD 02 Atendimento Domiciliar#9734:Tipo de Atendimento=PROGRAMADO "
      "Atendimento Domiciliar#9735:Condicao Avaliada=CIAP K86-HIPERTENSÃO SEM COMPLICAÇÕES "
      "Atendimento Domiciliar#9735:Condicao Avaliada=CID A91.-DENGUE HEMORRÁGICO "
      "Atendimento Domiciliar#9735:Conduta/Desfecho=ALTA ADMINISTRATIVA Atendimento Domiciliar#9735:Modalidade AD=AD 03 "
      "Atendimento Domiciliar#9735:Tipo de Atendimento=VISITA PÓS ÓBITO ";
  // The home care text already ends in a blank and the eligibility text does not, hence the single
  // blank added between the last two. Sheet 9732 must be missing from the result.
  EXPECT_EQ(s.Linhas(std::string::npos), domiciliar + elegibilidade(true) + " " + vacinacao(true));
  c.Click(s.E("btnImprimir"));
  const std::string pdf = Compacto(test::TextoUltimaImpressao(c));
  // Codes '7' and 'P' of sheets 9733 and 9734 share the label PROGRAMADO and are added into one
  // line of 2. The label's trailing blank is no longer visible here, as the text is compared with
  // single blanks between words.
  for (const char* t : {"PROGRAMADO 2 VISITA PÓS ÓBITO 1", "CUID. PALEAT. NAO ONCOLOGICOS 1",
                        "Procedência INICIATIVA DO PACIENTE OU TERCEIRO 1", "Grupo GESTANTES 1"})
    EXPECT_NE(pdf.find(t), std::string::npos) << t << " in " << pdf;
  // With a patient: the value items of the eligibility and vaccination sheets, none of their flags.
  c.Type(s.E("edPaciente"), "9731");
  // Home care keeps its flags with a patient, for example DIALISE PERITORIAL, while the
  // eligibility sheet of the same patient loses them. The rule goes by the kind of sheet, not by
  // the patient.
  EXPECT_EQ(s.Linhas(std::string::npos), domiciliar + elegibilidade(false));
  c.Type(s.E("edPaciente"), "9732");
  EXPECT_EQ(s.Linhas(std::string::npos), vacinacao(false));
}

// A single sheet of a baby with ten answers filled in; seven of them are counted, and the place
// and the shift make nine rows. Lunch, water or tea and the servings of salted food must be
// missing.
TEST(EstatisticasESUS, FoodConsumptionCountsEachAnswerOfItsQuestionOnly) {
  SessaoEstatisticas s(kAlimentares, "2020-08-01", "2020-08-31");
  TestClient& c = *s.c;
  EXPECT_EQ(s.Linhas(std::string::npos),
            "Consumo Alimentar#9741:Consumiu Comida de Sal - Forma=LIQUIDIFICADA "
            "Consumo Alimentar#9741:Consumiu Fruta - Vezes=DUAS Consumo Alimentar#9741:Consumiu Mingau=NAO SABE "
            "Consumo Alimentar#9741:Costuma Comer vendo TV/Computador/Celular=SIM "
            "Consumo Alimentar#9741:Local do Atendimento=UBS Consumo Alimentar#9741:Periodo=MANHA "
            "Consumo Alimentar#9741:Refeições no dia=CAFE DA MANHA Consumo Alimentar#9741:Refeições no dia=CEIA "
            "Consumo Alimentar#9741:Tomou Leite no Peito=NAO");
  c.Click(s.E("btnImprimir"));
  const std::string pdf = Compacto(test::TextoUltimaImpressao(c));
  // The longest of the food labels must reach the print whole and with its count next to it.
  EXPECT_NE(pdf.find("Costuma Comer vendo TV/Computador/Celular SIM 1"), std::string::npos) << pdf;
}

TEST(EstatisticasESUS, CollectiveActivitiesAndTerritorialVisitsWithTheSpecialtyFilter) {
  SessaoEstatisticas s(kColetivasTerritoriais, "2020-09-01", "2020-09-30");
  TestClient& c = *s.c;
  // Despite its name this text also holds the visit 9751, which is of specialty 001. It is the
  // part common to both counts, so the last check can use it alone.
  const std::string atividades =
      "Atividade Coletiva#9751:Atividade=AVALIACAO/PROCEDIMENTO COLETIVO Atividade Coletiva#9751:Praticas em Saude=PNCT2 "
      "Atividade Coletiva#9751:Publico Alvo=CRIANCA DE 0 A 3 ANOS Atividade Coletiva#9751:Publico Alvo=FAMILIARES "
      "Atividade Coletiva#9751:Tema para Reuniao=OUTROS "
      "Atividade Coletiva#9751:Temas para Saude=AUTOCUIDADE DE CRONICOS Atividade Coletiva#9752:Atividade= "
      "Visita Territorial#9751:Desfecho=AUSENTE Visita Territorial#9751:Microárea=03 "
      "Visita Territorial#9751:Motivo da Visita=OUTROS Visita Territorial#9751:Motivo da Visita=VETOR - ACAO EDUCATIVA "
      "Visita Territorial#9751:Tipo de Imovel=";
  EXPECT_EQ(s.Linhas(std::string::npos),
            atividades +
                " Visita Territorial#9753:Desfecho=VISITA REALIZADA Visita Territorial#9753:Microárea=05 "
                "Visita Territorial#9753:Motivo da Visita=VETOR - IMOVEL COM FOCO "
                "Visita Territorial#9753:Tipo de Imovel=PONTO ESTRATEGICO");
  c.Click(s.E("btnImprimir"));
  const std::string pdf = Compacto(test::TextoUltimaImpressao(c));
  // The first "1" belongs to activity 9752: its unlisted code is printed as a line without a label
  // but with its count, ahead of the named value.
  EXPECT_NE(pdf.find("Atividade 1 AVALIACAO/PROCEDIMENTO COLETIVO 1"), std::string::npos) << pdf;
  // A specialty drops the other specialties' visits, no activity.
  c.Type(s.E("edEspecialidade"), "001");
  // Visit 9753 is of specialty 002 and goes. Both activities stay, as they have no specialty to
  // compare. Visit 9752 has the chosen specialty but is still left out, for its missing outcome.
  EXPECT_EQ(s.Linhas(std::string::npos), atividades);
}
