// Professionals and postings: the searches, the colleague and area lists, the
// posting procedures, the specialty that follows a professional, and saving a
// professional with a posting through providers.
#include <gtest/gtest.h>

#include "model/u_classe_cadmedico.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_unidade_prof.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "model/u_especialidade_profissional.h"
#include "sessao_teste.h"
#include "support/test_databases.h"

using namespace vel;
using test::Coluna;
using test::ListaTextos;

namespace {

// Runs the statements of the professional and posting classes on a fresh database per test and
// compares the resulting columns as lists of text. A test adds rows to the seed through the two
// insert helpers, picks a statement by its number with Get_SQL, opens it through dm with named
// parameters and checks rows, order and nulls. Expected lists therefore mix seed codes with codes
// inserted by the test, so a change to the seed can alter them. The last test takes the other
// direction: it writes through providers and reads the result back.
class Profissionais : public ::testing::Test {
 protected:
  // The databases must exist before dm, which is built over dbs.main.
  void SetUp() override {
    dbs = test::FreshDatabases();
    dm = std::make_unique<test::Leitura>(dbs.main);
  }
  // The code and the name are quoted here, so neither may contain an apostrophe. The active flag
  // goes in as raw SQL: pass "'T'" with its own quotes, or "NULL" for an empty flag.
  void Profissional(const std::string& codigo, const std::string& nome, const std::string& ativo) {
    dm->Executa("INSERT INTO CADMEDICO (CD_MEDICO, NOME, FLG_ATIVO) VALUES ('" + codigo + "', '" + nome + "', " + ativo +
                ")");
  }
  // Area, microarea and team are raw SQL like the active flag above, with NULL as the default. The
  // row goes to UNIDADE_PROF_ESPEC alone; a test that reads UNIDADE_PROF has to insert there
  // itself.
  void Lotacao(int unidade, const std::string& medico, const std::string& espec, const std::string& area = "NULL",
               const std::string& micro = "NULL", const std::string& ine = "NULL") {
    dm->Executa("INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA, INE) VALUES (" +
                std::to_string(unidade) + ", '" + medico + "', '" + espec + "', " + area + ", " + micro + ", " + ine + ")");
  }
  // Declared before dm so that the reader is destroyed first and the databases outlive it.
  test::Databases dbs;
  std::unique_ptr<test::Leitura> dm;
};

}  // namespace

TEST_F(Profissionais, CodeRangeGivesOneRowPerPostingAndOneWithout) {
  Profissional("0000010", "CARLA DIAS MOURA", "'T'");
  Profissional("0000011", "RENATO ALVES LIMA", "'T'");
  // Text comparison finds the first six characters equal to those of "0000010" and puts the
  // shorter code first, so it falls outside the range.
  Profissional("000001", "CÓDIGO DE SEIS", "'T'");  // below the range as text
  Lotacao(1, "0000010", "001");
  Lotacao(2, "0000010", "001");
  Lotacao(2, "0000010", "003");
  auto cds = dm->Abre(TCadmedico.Get_SQL(7), {{"CD_MEDICO1", "0000010"}, {"CD_MEDICO2", "0000011"}});
  // Three postings give three rows for 0000010; 0000011 has none and still keeps one row, which
  // the statement's own order puts last.
  EXPECT_EQ(Coluna(*cds, "CD_MEDICO"), (ListaTextos{"0000010", "0000010", "0000010", "0000011"}));
  cds->Last();
  EXPECT_TRUE(cds->FieldByName("LOTACAO_UNIDADE").IsNull());
  EXPECT_TRUE(cds->FieldByName("LOTACAO_ESPECIALIDADE").IsNull());
  cds->First();
  cds->SetIndexFieldNames("LOTACAO_UNIDADE;LOTACAO_ESPECIALIDADE");
  // The null unit sorts first. The next two rows are unit 2 with specialties 001 and 003, the last
  // is unit 1 with 001, so the unit column does not sort by unit number here.
  EXPECT_EQ(Coluna(*cds, "LOTACAO_ESPECIALIDADE"),
            (ListaTextos{"<null>", "CLÍNICO GERAL", "MEDICINA DE FAMÍLIA", "CLÍNICO GERAL"}));

  // The contract's specialty comes from CARGO, not from the postings.
  auto marina = dm->Abre(TCadmedico.Get_SQL(7), {{"CD_MEDICO1", "0000001"}, {"CD_MEDICO2", "0000001"}});
  // The text is expected twice because 0000001 has two rows, one per seed posting, and both carry
  // the same contract specialty.
  EXPECT_EQ(Coluna(*marina, "CONTRATO_ESPECIALIDADE"), ListaTextos(2, "CLÍNICO GERAL"));
  EXPECT_EQ(Coluna(*marina, "CONTRATO_CBO"), ListaTextos(2, "MÉDICO CLÍNICO"));
}

TEST_F(Profissionais, CpfOfOneAndCnsOfAnotherGiveBothHighestCodeFirst) {
  auto cds = dm->Abre(TCadmedico.Get_SQL(3), {{"CPF", "494.544.373-48"}, {"CNS", "737215901092815"}});
  // Each parameter matches a different professional, so either match is enough; requiring both
  // would return no row.
  EXPECT_EQ(Coluna(*cds, "CD_MEDICO"), (ListaTextos{"0000002", "0000001"}));
  EXPECT_EQ(Coluna(*cds, "ESPECIFICACAO"), (ListaTextos{"ENFERMAGEM", "CLÍNICO GERAL"}));
  EXPECT_EQ(Coluna(*cds, "DE_CBO"), (ListaTextos{"ENFERMEIRO", "MÉDICO CLÍNICO"}));
}

// Colleagues at unit 2 of the general practitioner 0000001: the dentist, the
// ophthalmologist, the family doctor (two specialties), the nurse, the three agents,
// and two more posted there.
TEST_F(Profissionais, ColleaguesOfAUnitTakeAnEmptyActiveFlagAsActive) {
  // An unquoted NULL leaves the flag empty. This professional must appear in the list below, while
  // 0000005 with 'F' must not.
  Profissional("0000012", "LÚCIA FERREIRA GOMES", "NULL");
  Lotacao(2, "0000012", "002");
  Lotacao(2, "0000005", "001");  // 'F': left the service
  auto cds = dm->Abre(TUnidade_prof_espec.Get_SQL(13), {{"CD_UNIDADE", 2}, {"CD_MEDICO", "0000001"}});
  // The order is by name, not by code: JOSÉ (0000002) comes before LÚCIA (0000012) and PAULO
  // (0000003). PAULO appears twice, once per specialty, and the professional asked about is left
  // out.
  EXPECT_EQ(Coluna(*cds, "CD_MEDICO"), (ListaTextos{"0000006", "0000041", "0000048", "0000002", "0000012", "0000040",
                                                    "0000003", "0000003", "0000004"}));
  EXPECT_EQ(cds->FieldByName("NOME").AsString(), "CAMILA DUARTE FONSECA - ODONTOLOGIA");

  // The colleague list of the triage screen has no active rule and one row each.
  dm->Executa("INSERT INTO UNIDADE_PROF (CD_UNIDADE, CD_MEDICO) VALUES (2, '0000005')");
  auto triagem = dm->Abre(TUnidade_prof.Get_SQL(5), {{"CD_UNIDADE", 2}, {"CD_MEDICO", "0000001"}});
  triagem->SetIndexFieldNames("CD_MEDICO");
  // 0000005 is now listed despite its 'F', and 0000003 appears once. 0000012 is missing because
  // its posting was added to UNIDADE_PROF_ESPEC without a row in UNIDADE_PROF.
  EXPECT_EQ(Coluna(*triagem, "CD_MEDICO"),
            (ListaTextos{"0000002", "0000003", "0000004", "0000005", "0000006", "0000040", "0000041", "0000048"}));
}

TEST_F(Profissionais, SharedAreaAndMicroareaCompareProfessionalsNotUnits) {
  // The agent 0000004 holds 0001/02 at unit 2 (seed) and again at unit 1: alone.
  Lotacao(1, "0000004", "004", "'0001'", "'02'");
  // Two professionals with 0009/05, each at another unit: both listed.
  Lotacao(1, "0000002", "004", "'0009'", "'05'");
  Lotacao(2, "0000003", "004", "'0009'", "'05'");
  // The statement takes no parameters and searches the seed rows too, so the two-row result also
  // requires that the seed holds no other shared pair.
  auto cds = dm->Abre(TUnidade_prof_espec.Get_SQL(11));
  cds->SetIndexFieldNames("CD_MEDICO");
  EXPECT_EQ(Coluna(*cds, "CD_MEDICO"), (ListaTextos{"0000002", "0000003"}));
  EXPECT_EQ(Coluna(*cds, "CD_UNIDADE"), (ListaTextos{"1", "2"}));
  EXPECT_EQ(Coluna(*cds, "NOME"), (ListaTextos{"JOSÉ ROBERTO NUNES", "PAULO HENRIQUE CASTRO"}));
}

TEST_F(Profissionais, PostingsOutsideTheirUnitsAreas) {
  // Unit 2 covers areas 0001 and 0002, unit 1 none.
  Lotacao(2, "0000002", "001", "'0009'");
  // This posting must not be reported: with no areas registered for unit 1 there is nothing to
  // compare 0009 with.
  Lotacao(1, "0000003", "002", "'0009'");
  auto cds = dm->Abre(TUnidade_prof_espec.Get_SQL(12));
  cds->SetIndexFieldNames("AREA_UP");
  // One posting gives two rows, one for each area its unit covers: 0009 is shown against 0001 and
  // again against 0002.
  EXPECT_EQ(Coluna(*cds, "CD_MEDICO"), (ListaTextos{"0000002", "0000002"}));
  EXPECT_EQ(Coluna(*cds, "AREA"), (ListaTextos{"0009", "0009"}));
  EXPECT_EQ(Coluna(*cds, "AREA_UP"), (ListaTextos{"0001", "0002"}));
}

TEST_F(Profissionais, PostingProceduresWithAndWithoutPlanEquivalents) {
  // The consultation has an AMB equivalent, the blood-pressure check none.
  dm->Executa(
      "INSERT INTO MEDICO_PROCED (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_PROCED) VALUES (2, '0000001', '001', '0301100039')");
  auto p3 = dm->Abre(TMedico_proced.Get_SQL(3), {{"CD_UNIDADE", 2}, {"CD_MEDICO", "0000001"}, {"CD_ESPEC", "001"}});
  p3->SetIndexFieldNames("CD_PROCED");
  // The test inserted just the second code; the first comes from the seed. Sorting by code keeps
  // the three column checks below in step.
  EXPECT_EQ(Coluna(*p3, "CD_PROCED"), (ListaTextos{"0301010064", "0301100039"}));
  EXPECT_EQ(Coluna(*p3, "FLG_OK"), (ListaTextos{"S", "S"}));
  EXPECT_EQ(Coluna(*p3, "NOME"), (ListaTextos{"CONSULTA MÉDICA EM ATENÇÃO BÁSICA", "AFERIÇÃO DE PRESSÃO ARTERIAL"}));
  EXPECT_EQ(Coluna(*p3, "DE_CLASS"), (ListaTextos{"ATENÇÃO BÁSICA - EQUIPE DE SAÚDE DA FAMÍLIA", "<null>"}));

  auto p4 = dm->Abre(TMedico_proced.Get_SQL(4), {{"CD_UNIDADE", 2}, {"CD_MEDICO", "0000001"}, {"CD_ESPEC", "001"}});
  // Stops the test on an empty result, which would otherwise let the loop pass without checking
  // anything.
  ASSERT_GT(p4->RecordCount(), 0);
  for (p4->First(); !p4->Eof(); p4->Next()) {
    EXPECT_EQ(p4->FieldByName("CD_PROCED").AsString(), "0301010064");
    EXPECT_EQ(p4->FieldByName("CD_TABELA_2").AsString(), "AMB92");
    EXPECT_EQ(p4->FieldByName("ID_PROCED_2").AsInteger(), 3);
  }
}

TEST_F(Profissionais, UnitLinkWithTheHighestTeamAndItsUnitName) {
  // A second posting of 0000001 at unit 2, under another specialty, brings in the team number that
  // must win.
  Lotacao(2, "0000001", "003", "NULL", "NULL", "'0001234599'");
  auto cds = dm->Abre(TUnidade_prof.Get_SQL(4), {{"CD_MEDICO", "0000001"}, {"CD_UNIDADE", 2}});
  // The link stays a single row although the professional now has two postings at the unit.
  ASSERT_EQ(cds->RecordCount(), 1);
  // The team is read by position, so it has to remain the last column of the statement.
  EXPECT_EQ(cds->Field(cds->FieldCount() - 1).AsString(), "0001234599");
  TUnidade_prof.SetFieldsProperties(*cds);
  EXPECT_EQ(cds->FieldByName("NOMEFANTASIA").DisplayLabel(), "Nome Fantasia");
  EXPECT_EQ(cds->FieldByName("NOMEFANTASIA").Size, 80);
  EXPECT_EQ(cds->FieldByName("CD_MEDICO").DisplayLabel(), "Cód.Profissional");
}

// The specialty that follows a professional typed at a unit: none puts back what the
// record had, one is taken, several go to the picker.
TEST_F(Profissionais, SpecialtyFollowsTheProfessionalsPostingsAtTheUnit) {
  TClientDataSet ficha(dm.get(), "cdsFicha");
  for (const char* nome : {"CD_MEDICO", "CD_ESPEC"}) {
    TFieldDef d;
    d.Name = nome;
    d.DataType = ftString;
    d.Size = 7;
    ficha.FieldDefs.push_back(d);
  }
  // The field definitions have to be complete before this call, which builds the in-memory dataset
  // from them.
  ficha.CreateDataSet();
  TClientDataSet cdsMedEsp(dm.get(), "cdsMedEsp");

  // One row per outcome: the input, the picker's behaviour, and the expected result, specialty
  // field and number of postings found.
  struct Caso {
    int unidade;
    const char* medico;
    int escolhe;  // picker: -1 cancels, else the row it chooses
    TEscolhaEspecialidade resultado;
    const char* especialidade;
    int linhas;
  };
  const Caso casos[] = {
      {1, "0000004", -1, TEscolhaEspecialidade::Nenhuma, "002", 0},  // the agent has no posting at unit 1
      {2, "0000004", -1, TEscolhaEspecialidade::Unica, "004", 1},
      {2, "0000003", 1, TEscolhaEspecialidade::Escolhida, "003", 2},  // family doctor: 001 and 003
      {2, "0000003", 0, TEscolhaEspecialidade::Escolhida, "001", 2},
      {2, "0000003", -1, TEscolhaEspecialidade::Cancelada, "<null>", 2},
  };
  for (const Caso& c : casos) {
    ficha.Append();
    // What the record had before the professional was typed; the professional's own
    // rule empties the specialty.
    Variant anterior("002");
    ficha.FieldByName("CD_MEDICO").SetAsString(c.medico);
    // Stays -1 unless the picker runs, which tells "not opened" apart from "opened on an empty
    // list".
    int vistas = -1;
    // The picker answers by leaving the cursor on the chosen row and returning true. Sorted by
    // specialty, the family doctor's list has 001 at row 0 and 003 at row 1, so escolhe = 1 gives
    // 003. The count is taken before the cancel exit so that a cancelled case is checked too.
    auto escolher = [&](TClientDataSet& lista) {
      vistas = lista.RecordCount();
      if (c.escolhe < 0) return false;
      lista.SetIndexFieldNames("CD_ESPEC");
      lista.First();
      lista.MoveBy(c.escolhe);
      return true;
    };
    // The record is newly appended and its specialty is empty, so the "002" expected in the first
    // case can come from anterior alone. Cancelling does not restore it: the field stays null.
    TEscolhaEspecialidade r = EspecialidadeDoProfissional(dm->cdsGet_Data, cdsMedEsp, c.unidade, c.medico,
                                                          ficha.FieldByName("CD_ESPEC"), anterior, escolher);
    EXPECT_EQ(r, c.resultado) << c.medico << "@" << c.unidade;
    TField& espec = ficha.FieldByName("CD_ESPEC");
    EXPECT_EQ(espec.IsNull() ? std::string("<null>") : espec.AsString(), c.especialidade) << c.medico << "@" << c.unidade;
    // The same dataset serves all the cases, so its count shows that the list is refilled on each
    // call.
    EXPECT_EQ(cdsMedEsp.RecordCount(), c.linhas);
    EXPECT_EQ(vistas, c.linhas > 1 ? c.linhas : -1) << "the picker opens only for several postings";
    // Drops the appended record so that the next case starts from an empty one.
    ficha.Cancel();
  }
}

TEST_F(Profissionais, SavingAProfessionalWithAPostingThroughProviders) {
  test::Triplice prof(*dm, "Profissional", "CADMEDICO", TCadmedico);
  prof.Abre(TCadmedico.Get_SQL(1));
  prof.cds.Append();
  prof.cds.FieldByName("CD_MEDICO").SetAsString("0000020");
  prof.cds.FieldByName("NOME").SetAsString("HELENA PRADO VIEIRA");
  prof.cds.FieldByName("CARGO").SetAsString("002");
  prof.cds.FieldByName("FLG_TIPO").SetAsString("X");
  prof.cds.FieldByName("FLG_ATIVO").SetAsString("T");
  struct Recusa {
    const char* campo;
    const char* valor;
    const char* mensagem;
  };
  // Each turn first restores both flags and then spoils one, so the message can come from that
  // field alone. A refused Post leaves the record in edit, which lets the next turn go on with it.
  for (Recusa r : {Recusa{"FLG_TIPO", "X", "Tipo de Cadastro Inválido!"}, Recusa{"FLG_ATIVO", "S", "Tipo Inválido!"}}) {
    prof.cds.FieldByName("FLG_TIPO").SetAsString("P");
    prof.cds.FieldByName("FLG_ATIVO").SetAsString("T");
    prof.cds.FieldByName(r.campo).SetAsString(r.valor);
    try {
      prof.cds.Post();
      FAIL() << r.campo << " " << r.valor << " was accepted";
    } catch (const EDatabaseError& e) {
      EXPECT_STREQ(e.what(), r.mensagem);
    }
  }
  // The last turn left FLG_ATIVO at "S", so the valid values have to be set again before the real
  // Post.
  prof.cds.FieldByName("FLG_TIPO").SetAsString("P");
  prof.cds.FieldByName("FLG_ATIVO").SetAsString("T");
  prof.cds.FieldByName("ESPECIFICACAO").SetAsString("TEXTO DA TELA");
  prof.cds.Post();
  ASSERT_EQ(prof.cds.ApplyUpdates(0), 0);
  // The typed text belongs to a joined column. With no provider flags it stays out of the
  // statement, and the read below finds ENFERMAGEM, the name for CARGO 002.
  EXPECT_EQ(prof.aplicados.at(0)["ESPECIFICACAO"], 0);

  test::Triplice lota(*dm, "ProfEspec", "UNIDADE_PROF_ESPEC", TUnidade_prof_espec);
  lota.Abre(TUnidade_prof_espec.Get_SQL(2), {{"CD_MEDICO", "0000020"}});
  lota.cds.Append();
  lota.cds.FieldByName("CD_UNIDADE").SetAsInteger(2);
  lota.cds.FieldByName("CD_MEDICO").SetAsString("0000020");
  lota.cds.FieldByName("CD_ESPEC").SetAsString("002");
  lota.cds.FieldByName("INE").SetAsString("0001234575");
  lota.cds.FieldByName("AREA").SetAsString("0002");
  lota.cds.FieldByName("NOME").SetAsString("TEXTO DA TELA");
  lota.cds.Post();
  ASSERT_EQ(lota.cds.ApplyUpdates(0), 0);
  for (const char* j : {"NOMEFANTASIA", "NOME", "ESPECIFICACAO", "CD_CBO", "DE_CBO", "AREA_UP"})
    EXPECT_EQ(lota.aplicados.at(0)[j], 0) << j;
  // The specialty is part of the key and so also locates the row, while INE is written but takes
  // no part in finding it.
  EXPECT_EQ(lota.aplicados.at(0)["CD_ESPEC"], pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(lota.aplicados.at(0)["INE"], pfInUpdate);

  test::Triplice uni(*dm, "ProfUni", "UNIDADE_PROF", TUnidade_prof);
  uni.Abre(TUnidade_prof.Get_SQL(2), {{"CD_MEDICO", "0000020"}});
  uni.cds.Append();
  uni.cds.FieldByName("CD_UNIDADE").SetAsInteger(2);
  uni.cds.FieldByName("CD_MEDICO").SetAsString("0000020");
  uni.cds.Post();
  ASSERT_EQ(uni.cds.ApplyUpdates(0), 0);

  // Reading through newly opened datasets shows what reached the database, not what the client
  // datasets still hold.
  auto lido = dm->Abre(TCadmedico.Get_SQL(2), {{"CD_MEDICO", "0000020"}});
  EXPECT_EQ(lido->FieldByName("NOME").AsString(), "HELENA PRADO VIEIRA");
  EXPECT_EQ(lido->FieldByName("ESPECIFICACAO").AsString(), "ENFERMAGEM");
  auto postos = dm->Abre(TUnidade_prof_espec.Get_SQL(3), {{"CD_UNIDADE", 2}, {"CD_MEDICO", "0000020"}});
  EXPECT_EQ(Coluna(*postos, "ESPECIFICACAO"), (ListaTextos{"ENFERMAGEM"}));
  EXPECT_EQ(Coluna(*postos, "AREA"), (ListaTextos{"0002"}));
  EXPECT_EQ(dm->Abre(TUnidade_prof.Get_SQL(3), {{"CD_MEDICO", "0000020"}, {"CD_UNIDADE", 2}})->RecordCount(), 1);
  // The posting check finds the new posting.
  EXPECT_EQ(dm->Abre(TUnidade_prof_espec.Get_SQL(6), {{"CD_UNIDADE", 2}, {"CD_MEDICO", "0000020"}, {"CD_ESPEC", "002"}})
                ->RecordCount(),
            1);
}
