// Saving a patient's vaccination record through the shared data module: the
// schedules an applied or scheduled dose leaves (the others of its dose gone, one
// next dose on the chosen date), the group's update of the patient, the keys of
// the vaccination providers with one audit row per applied row, the vaccine and
// lot datasets' defaults, and a save that fails at any step leaving nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadvacina.h"
#include "model/u_classe_cadvacina_lote.h"
#include "model/u_classe_coletiva.h"
#include "model/u_classe_vacina.h"
#include "platform/db/connection.h"
#include "support/mensagens.h"
#include "support/test_databases.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using SessaoVacinas = test::SessaoUnidade;

// Vaccine 20 in three doses 30 days apart; group 2 (pregnant women) marks the
// patient, group 98 names a column the database lacks.
constexpr std::initializer_list<const char*> kFixtureVacinas = {
    "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES) VALUES (20, 'HEPATITE B ADULTO', 3)",
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (20, 1, '1ª DOSE', 30, 'S')",
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (20, 2, '2ª DOSE', 30, 'S')",
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (20, 3, '3ª DOSE', 0, 'S')",
    "INSERT INTO PNI_GRUPO (CD_GRUPO, DE_GRUPO, ATUALIZA_TABELA, ATUALIZA_CAMPO, ATUALIZA_VALOR) VALUES (98, "
    "'CAMPO ERRADO', 'CADSOCIAL', 'NAO_EXISTE', 'S')",
    "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('VACINA', 700) MATCHING (TABELA)",
    "UPDATE CADSOCIAL SET GESTANTE = 'N' WHERE NMATRICULA = 5",
};

// Patient 5's record before each case: dose 1 applied, dose 2 scheduled twice,
// dose 3 scheduled once; and a dose of another vaccine that nothing touches.
const char* const kRegistroVacinas[] = {
    "DELETE FROM VACINA WHERE NMATRICULA = 5",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (601, 5, 2, "
    "'2025-01-02', 20, 1, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (602, 5, 2, "
    "'2025-02-01', 20, 2, 'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE) VALUES (603, 5, 2, '2025-02-10', 20, "
    "2)",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (604, 5, 2, "
    "'2025-03-03', 20, 3, 'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (605, 5, 2, "
    "'2025-03-04', 2, 2, 'N')",
};

std::string UmLog(SessaoVacinas& s, const std::string& sql) {
  auto v = test::Coluna(s.m.dbs.log, sql);
  return v.empty() ? "<nenhum>" : v.front();
}

void RestauraRegistro(SessaoVacinas& s) {
  for (const char* sql : kRegistroVacinas) test::Executa(s.m.dbs.main, sql);
}

// Patient 5's rows as dose/state/date, by dose and date ('-' for an empty dose).
std::vector<std::string> RegistroVacinasDmVel(SessaoVacinas& s) {
  return test::Coluna(s.m.dbs.main,
                      "SELECT CD_VACINA || '/' || COALESCE(DOSE, '-') || '/' || COALESCE(FLG_OK, '-') || '/' || DATA "
                      "FROM VACINA WHERE NMATRICULA = 5 ORDER BY CD_VACINA, DOSE NULLS FIRST, DATA, FLG_OK");
}

// A screen's own dataset over one of the module's vaccination providers.
struct TelaVacinas {
  TClientDataSet cds{nullptr, "cdsVacTela"};
  explicit TelaVacinas(TDataSetProvider& dsp, const std::string& sql = TVacina.Get_SQL(1)) {
    cds.SetProvider(&dsp);
    cds.SetCommandText(sql);
    cds.Open();
  }
};

struct Dose {
  const char* dose;      // "" none
  const char* aplicada;  // FLG_OK
  const char* proxima;   // "" none
  int grupo = 0;
};

void Novo(TClientDataSet& cds, const Dose& d) {
  cds.Append();
  cds.FieldByName("CONTROLE").SetAsInteger(0);
  cds.FieldByName("NMATRICULA").SetAsInteger(5);
  cds.FieldByName("CD_UNIDADE").SetAsInteger(2);
  cds.FieldByName("DATA").SetAsString("15/02/2025");
  cds.FieldByName("CD_VACINA").SetAsInteger(20);
  if (*d.dose) cds.FieldByName("DOSE").SetAsString(d.dose);
  cds.FieldByName("FLG_OK").SetAsString(d.aplicada);
  if (*d.proxima) cds.FieldByName("PROXIMA_DOSE").SetAsString(d.proxima);
  if (d.grupo) cds.FieldByName("CD_GRUPO").SetAsInteger(d.grupo);
  cds.Post();
}

const std::vector<std::string> kAntes = {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/N/2025-02-01", "20/2/-/2025-02-10",
                                         "20/3/N/2025-03-03"};

}  // namespace

// Inserts through the control screen's provider (applied doses) and the scheduling
// screen's, each over the same record.
TEST(VacinasDmVel, ANewDoseLeavesOneScheduleOfTheNextDose) {
  SessaoVacinas s(kFixtureVacinas);
  test::Mensagens msgs;
  struct Caso {
    const char* nome;
    bool agenda;  // through dspAgeVac
    Dose dose;
    std::vector<std::string> depois;
  };
  const Caso casos[] = {
      {"dose 2 applied with the next date",
       false,
       {"2", "S", "20/03/2025"},
       {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/S/2025-02-15", "20/3/N/2025-03-20"}},
      {"dose 2 applied without it",
       false,
       {"2", "S", ""},
       {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/S/2025-02-15", "20/3/N/2025-03-03"}},
      {"dose 2 scheduled: the other schedules of dose 2 go",
       false,
       {"2", "N", "20/03/2025"},
       {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/N/2025-02-15", "20/3/N/2025-03-03"}},
      {"no dose: nothing scheduled",
       false,
       {"", "S", "20/03/2025"},
       {"2/2/N/2025-03-04", "20/-/S/2025-02-15", "20/1/S/2025-01-02", "20/2/N/2025-02-01", "20/2/-/2025-02-10",
        "20/3/N/2025-03-03"}},
      {"scheduling: dose 2 applied with the next date",
       true,
       {"2", "S", "20/03/2025"},
       {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/S/2025-02-15", "20/3/N/2025-03-20"}},
      {"scheduling: no dose gets a schedule without one",
       true,
       {"", "S", "20/03/2025"},
       {"2/2/N/2025-03-04", "20/-/S/2025-02-15", "20/-/N/2025-03-20", "20/1/S/2025-01-02", "20/2/N/2025-02-01",
        "20/2/-/2025-02-10", "20/3/N/2025-03-03"}},
  };
  int auditoria = 0;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    RestauraRegistro(s);
    ASSERT_EQ(RegistroVacinasDmVel(s), kAntes);
    s.c->Run([&] {
      TelaVacinas t(k.agenda ? dmVel().dspAgeVac : dmVel().dspVac);
      Novo(t.cds, k.dose);
      ASSERT_EQ(GravaDados({&t.cds}), 0) << testing::PrintToString(msgs.Tira());
    });
    EXPECT_EQ(RegistroVacinasDmVel(s), k.depois);
    // One audit row for the saved row, none for the schedules it made or removed.
    EXPECT_EQ(UmLog(s, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'VACINA'"), std::to_string(++auditoria));
  }
}

// Changes: a next dose only when its date changed in this save; the state's rule
// for the other schedules of the dose; a delete writes only its audit row.
TEST(VacinasDmVel, AChangedDoseSchedulesOnlyWhenItsNextDateChanged) {
  SessaoVacinas s(kFixtureVacinas);
  test::Mensagens msgs;
  struct Caso {
    const char* nome;
    int controle;
    const char* campo;
    const char* valor;
    std::vector<std::string> depois;
  };
  const Caso casos[] = {
      {"dose 1's lot", 601, "LOTE", "L1", kAntes},
      {"dose 1's next date",
       601,
       "PROXIMA_DOSE",
       "25/02/2025",
       {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/N/2025-02-25", "20/3/N/2025-03-03"}},
      {"dose 2 applied: its other schedule goes",
       602,
       "FLG_OK",
       "S",
       {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/S/2025-02-01", "20/3/N/2025-03-03"}},
      {"a scheduled dose 2 moved: nothing else",
       602,
       "DATA",
       "12/02/2025",
       {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/-/2025-02-10", "20/2/N/2025-02-12", "20/3/N/2025-03-03"}},
      // Only 'N' counts as scheduled here: an empty state removes the dose's other schedules.
      {"a dose 2 of no state moved",
       603,
       "DATA",
       "12/02/2025",
       {"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/-/2025-02-12", "20/3/N/2025-03-03"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    RestauraRegistro(s);
    s.c->Run([&] {
      TelaVacinas t(dmVel().dspVac, TVacina.Get_SQL(0) + " WHERE V.CONTROLE = " + std::to_string(k.controle));
      ASSERT_EQ(t.cds.RecordCount(), 1);
      t.cds.Edit();
      t.cds.FieldByName(k.campo).SetAsString(k.valor);
      t.cds.Post();
      ASSERT_EQ(GravaDados({&t.cds}), 0) << testing::PrintToString(msgs.Tira());
    });
    EXPECT_EQ(RegistroVacinasDmVel(s), k.depois);
  }
  // A dose without number whose next date changes gets a schedule without one.
  RestauraRegistro(s);
  test::Executa(s.m.dbs.main, "UPDATE VACINA SET DOSE = NULL WHERE CONTROLE = 601");
  s.c->Run([&] {
    TelaVacinas t(dmVel().dspVac, TVacina.Get_SQL(0) + " WHERE V.CONTROLE = 601");
    t.cds.Edit();
    t.cds.FieldByName("PROXIMA_DOSE").SetAsString("01/04/2025");
    t.cds.Post();
    ASSERT_EQ(GravaDados({&t.cds}), 0);
    // A delete removes the row and leaves the rest.
    t.cds.Delete();
    ASSERT_EQ(GravaDados({&t.cds}), 0);
  });
  EXPECT_EQ(RegistroVacinasDmVel(s), (std::vector<std::string>{"2/2/N/2025-03-04", "20/-/N/2025-04-01", "20/2/N/2025-02-01",
                                                               "20/2/-/2025-02-10", "20/3/N/2025-03-03"}));
  EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT ACAO FROM LOG WHERE TABELA = 'VACINA' ORDER BY ID DESC ROWS 2"),
            (std::vector<std::string>{"EXCLUIU", "ALTEROU"}));
}

// The applied dose's group updates the patient through the catalogue's own names; a
// group naming a column the schema lacks refuses the whole save with its message.
TEST(VacinasDmVel, AnAppliedDosesGroupUpdatesThePatientOrRefusesTheSave) {
  SessaoVacinas s(kFixtureVacinas);
  test::Mensagens msgs;
  RestauraRegistro(s);
  s.c->Run([&] {
    TelaVacinas t(dmVel().dspVac);
    Novo(t.cds, {"2", "S", "20/03/2025", 98});
    EXPECT_GT(GravaDados({&t.cds}), 0);
    const auto textos = msgs.Tira();
    ASSERT_FALSE(textos.empty());
    EXPECT_NE(textos.back().find("O grupo de vacinação 98 manda atualizar a coluna \"NAO_EXISTE\""), std::string::npos)
        << textos.back();
    EXPECT_EQ(t.cds.ChangeCount(), 1);  // kept for a retry
  });
  EXPECT_EQ(RegistroVacinasDmVel(s), kAntes);
  EXPECT_EQ(UmLog(s, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'VACINA'"), "0");
  s.c->Run([&] {
    TelaVacinas t(dmVel().dspVac);
    Novo(t.cds, {"2", "S", "", 2});
    ASSERT_EQ(GravaDados({&t.cds}), 0) << testing::PrintToString(msgs.Tira());
    // Scheduled doses and a scheduling save leave the patient alone.
    TelaVacinas a(dmVel().dspAgeVac);
    Novo(a.cds, {"3", "N", "", 98});
    ASSERT_EQ(GravaDados({&a.cds}), 0) << testing::PrintToString(msgs.Tira());
  });
  EXPECT_EQ(s.Um("SELECT GESTANTE FROM CADSOCIAL WHERE NMATRICULA = 5"), "T");
}

// Keys: the record's rows from "VACINA", a vaccine's 0 from "CADVACINA" while a
// typed code stays, a collective activity from its unit's own counter; each
// applied row writes one audit row.
TEST(VacinasDmVel, KeysByTheirRules) {
  SessaoVacinas s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('VACINA', 700) MATCHING (TABELA)",
                   "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADVACINA', 40) MATCHING (TABELA)"});
  test::Mensagens msgs;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TelaVacinas t(v.dspVac);
    Novo(t.cds, {"", "N", ""});
    ASSERT_EQ(GravaDados({&t.cds}), 0) << testing::PrintToString(msgs.Tira());
    EXPECT_EQ(t.cds.FieldByName("CONTROLE").AsInteger(), 701);

    TClientDataSet& vac = test::AbreCom(v.cdsVacina, TCadvacina.Get_SQL(1));
    for (const char* codigo : {"", "77"}) {
      vac.Append();
      EXPECT_EQ(vac.FieldByName("CD_VACINA").AsString(), "0");
      if (*codigo) vac.FieldByName("CD_VACINA").SetAsString(codigo);
      vac.FieldByName("DE_VACINA").SetAsString(std::string("VACINA ") + (*codigo ? codigo : "NOVA"));
      vac.Post();
    }
    ASSERT_EQ(GravaDados({&vac}), 0) << testing::PrintToString(msgs.Tira());

    TelaVacinas col(v.dspAtvCol, TColetiva.Get_SQL(1));
    for (int unidade : {123, 123, 2}) {
      col.cds.Append();
      col.cds.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
      col.cds.FieldByName("NCOLETIVA").SetAsInteger(0);
      col.cds.Post();
      ASSERT_EQ(GravaDados({&col.cds}), 0) << testing::PrintToString(msgs.Tira());
      EXPECT_EQ(v.dspAtvCol.Tag, col.cds.FieldByName("NCOLETIVA").AsInteger());
    }
  });
  EXPECT_EQ(s.Um("SELECT LIST(CD_VACINA, ',') FROM (SELECT CD_VACINA FROM CADVACINA WHERE DE_VACINA LIKE 'VACINA %' "
                 "ORDER BY 1)"),
            "41,77");
  // Unit 2's counter goes on from the demo's activities.
  EXPECT_EQ(
      test::Coluna(s.m.dbs.main,
                   "SELECT CD_UNIDADE || '-' || NCOLETIVA FROM COLETIVA WHERE NOT (CD_UNIDADE = 2 AND NCOLETIVA <= 10) "
                   "ORDER BY 1"),
      (std::vector<std::string>{"123-1", "123-2", "2-11"}));
  EXPECT_EQ(s.Um("SELECT ID FROM PK WHERE TABELA = 'COLETIVA-0000123'"), "2");
  EXPECT_EQ(test::Coluna(s.m.dbs.log,
                         "SELECT TABELA || ':' || COUNT(*) FROM LOG WHERE TABELA IN ('VACINA', 'CADVACINA', 'COLETIVA') "
                         "GROUP BY TABELA ORDER BY TABELA"),
            (std::vector<std::string>{"CADVACINA:2", "COLETIVA:3", "VACINA:1"}));
}

// A dose applied at the unit from one of its lots takes it from the lot's stock (and
// counts it given out); changing the lot, the state or "taken elsewhere" and deleting
// the dose move it back, in the same save. A scheduled dose, one taken elsewhere and
// a lot the unit does not keep move nothing.
TEST(VacinasDmVel, ADoseFromALotOfTheUnitTakesItFromTheStock) {
  SessaoVacinas s(kFixtureVacinas);
  test::Mensagens msgs;
  for (const char* sql : {
           "INSERT INTO CADVACINA_LOTE (CD_UNIDADE, CD_VACINA, LOTE, QENTRADA, QSAIDA, ESTOQUE) VALUES (2, 20, "
           "'0000000000L7', 10, 0, 10)",
           "INSERT INTO CADVACINA_LOTE (CD_UNIDADE, CD_VACINA, LOTE, QENTRADA, QSAIDA, ESTOQUE) VALUES (2, 20, "
           "'0000000000L8', 6, 1, 5)",
           "INSERT INTO CADVACINA_LOTE (CD_UNIDADE, CD_VACINA, LOTE, QENTRADA, QSAIDA, ESTOQUE) VALUES (1, 20, "
           "'0000000000L7', 3, 0, 3)",
           "DELETE FROM VACINA WHERE NMATRICULA = 5",
       })
    test::Executa(s.m.dbs.main, sql);
  auto estoque = [&] {
    return test::Coluna(s.m.dbs.main,
                        "SELECT CD_UNIDADE || ':' || TRIM(LEADING '0' FROM LOTE) || '=' || ESTOQUE || '/' || QSAIDA "
                        "FROM CADVACINA_LOTE WHERE CD_VACINA = 20 ORDER BY CD_UNIDADE DESC, LOTE");
  };
  struct Passo {
    const char* nome;
    std::function<void(TClientDataSet&)> muda;
    std::vector<std::string> depois;
  };
  auto campo = [](const char* c, const char* v) {
    return [c, v](TClientDataSet& d) {
      d.Edit();
      d.FieldByName(c).SetAsString(v);
      d.Post();
    };
  };
  // A new dose of lot L7, as typed.
  auto nova = [campo](const char* dose, const char* aplicada) {
    return [=](TClientDataSet& d) {
      Novo(d, {dose, aplicada, ""});
      campo("LOTE", "L7")(d);
    };
  };
  const Passo passos[] = {
      {"applied from L7 as typed", nova("1", "S"), {"2:L7=9/1", "2:L8=5/1", "1:L7=3/0"}},
      {"another lot", campo("LOTE", "0000000000L8"), {"2:L7=10/0", "2:L8=4/2", "1:L7=3/0"}},
      {"scheduled again", campo("FLG_OK", "N"), {"2:L7=10/0", "2:L8=5/1", "1:L7=3/0"}},
      {"applied again", campo("FLG_OK", "S"), {"2:L7=10/0", "2:L8=4/2", "1:L7=3/0"}},
      {"taken elsewhere", campo("FLG_FORA", "S"), {"2:L7=10/0", "2:L8=5/1", "1:L7=3/0"}},
      {"taken here after all", campo("FLG_FORA", "N"), {"2:L7=10/0", "2:L8=4/2", "1:L7=3/0"}},
      {"a lot the unit does not keep", campo("LOTE", "L9"), {"2:L7=10/0", "2:L8=5/1", "1:L7=3/0"}},
      {"back to L7 and deleted",
       [campo](TClientDataSet& d) {
         campo("LOTE", "L7")(d);
         d.Delete();
       },
       {"2:L7=10/0", "2:L8=5/1", "1:L7=3/0"}},
      {"a scheduled dose", nova("2", "N"), {"2:L7=10/0", "2:L8=5/1", "1:L7=3/0"}},
  };
  s.c->Run([&] {
    TelaVacinas t(dmVel().dspVac);
    for (const Passo& p : passos) {
      SCOPED_TRACE(p.nome);
      p.muda(t.cds);
      ASSERT_EQ(GravaDados({&t.cds}), 0) << testing::PrintToString(msgs.Tira());
      EXPECT_EQ(estoque(), p.depois);
    }
  });
}

// The vaccine register's and the lot's datasets: the placeholder key and the field
// rules of a vaccine, the unit and zero quantities of a lot, its number zero-filled.
TEST(VacinasDmVel, VaccineAndLotDatasets) {
  SessaoVacinas s;
  test::Mensagens msgs;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& vac = test::AbreCom(v.cdsVacina, TCadvacina.Get_SQL(1));
    for (const char* campo :
         {"CD_PROCED", "CD_ESPEC", "CD_SERVICO", "CD_CLASS", "CD_CADVACINA_GRUPO", "CD_PRODUTO", "CD_PNI_VACINA"})
      EXPECT_TRUE(vac.FieldByName(campo).OnChange) << campo;
    EXPECT_FALSE(vac.FieldByName("DE_VACINA").OnChange);
    vac.Append();
    EXPECT_EQ(vac.FieldByName("CD_VACINA").AsInteger(), 0);
    vac.FieldByName("CD_PNI_VACINA").SetAsInteger(9);
    EXPECT_EQ(vac.FieldByName("DE_PNI_VACINA").AsString(), "VACINA HEPATITE B RECOMBINANTE");
    vac.Cancel();

    TClientDataSet& lote = test::AbreCom(v.cdsVacLote, TCadvacina_lote.Get_SQL(1));
    EXPECT_TRUE(lote.FieldByName("CD_VACINA").OnChange);
    struct Caso {
      const char* digitado;
      const char* gravado;
    };
    const Caso casos[] = {
        {"ABC", "000000000ABC"}, {"", "000000000000"}, {" A12 ", "000000000A12"}, {"ABCDEFGHIJKL", "ABCDEFGHIJKL"}};
    for (const Caso& k : casos) {
      lote.Append();
      EXPECT_EQ(lote.FieldByName("CD_UNIDADE").AsInteger(), 2);
      EXPECT_EQ(lote.FieldByName("QENTRADA").AsString(), "0");
      EXPECT_EQ(lote.FieldByName("QSAIDA").AsString(), "0");
      lote.FieldByName("CD_VACINA").SetAsInteger(2);
      EXPECT_EQ(lote.FieldByName("DE_VACINA").AsString(), "HEPATITE B");
      if (*k.digitado) lote.FieldByName("LOTE").SetAsString(k.digitado);
      lote.Post();
      EXPECT_EQ(lote.FieldByName("LOTE").AsString(), k.gravado) << k.digitado;
    }
    ASSERT_EQ(GravaDados({&lote}), 0) << testing::PrintToString(msgs.Tira());
  });
  EXPECT_EQ(test::Coluna(s.m.dbs.main,
                         "SELECT LOTE FROM CADVACINA_LOTE WHERE CD_UNIDADE = 2 AND CD_VACINA = 2 AND "
                         "QENTRADA = 0 ORDER BY LOTE"),
            (std::vector<std::string>{"000000000000", "000000000A12", "000000000ABC", "ABCDEFGHIJKL"}));
  EXPECT_EQ(UmLog(s, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADVACINA_LOTE'"), "4");
}

// A dose with a next date and a group update: whatever step of the save fails, the
// record, the patient and the audit rows are all as before, or all as after.
TEST(VacinasDmVel, AFailureAtAnyStepOfADoseSaveLeavesNothing) {
  test::GravacaoForcada forcada;
  bool falhou = false, gravou = false;
  for (int passo = 1; passo <= 60 && !gravou; ++passo) {
    SessaoVacinas s(kFixtureVacinas);
    test::Mensagens msgs;
    RestauraRegistro(s);
    int erros = -1;
    bool disparou = false;
    s.c->Run([&] {
      TelaVacinas t(dmVel().dspVac);
      Novo(t.cds, {"2", "S", "20/03/2025", 2});
      TFaultInjection::FailNth(passo);
      try {
        erros = GravaDados({&t.cds});
      } catch (const std::exception&) {
        erros = 1;
      }
      disparou = TFaultInjection::Fired();
      TFaultInjection::Off();
    });
    TSQLConnection cPrincipal(nullptr, "Conexao"), cLog(nullptr, "CnxLog"), cFoto(nullptr, "CnxFoto");
    cPrincipal.DatabaseName = s.m.dbs.main;
    cLog.DatabaseName = s.m.dbs.log;
    cFoto.DatabaseName = s.m.dbs.fotos;
    RecuperaGravacoesInterrompidas({&cPrincipal, &cLog, &cFoto});
    SCOPED_TRACE("step " + std::to_string(passo));
    const auto registro = RegistroVacinasDmVel(s);
    const std::string gestante = s.Um("SELECT GESTANTE FROM CADSOCIAL WHERE NMATRICULA = 5");
    const std::string auditoria = UmLog(s, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'VACINA'");
    if (erros == 0) {
      EXPECT_EQ(registro, (std::vector<std::string>{"2/2/N/2025-03-04", "20/1/S/2025-01-02", "20/2/S/2025-02-15",
                                                    "20/3/N/2025-03-20"}));
      EXPECT_EQ(gestante, "T");
      EXPECT_EQ(auditoria, "1");
      gravou = !disparou;
    } else {
      EXPECT_TRUE(disparou);
      EXPECT_EQ(registro, kAntes);
      EXPECT_EQ(gestante, "N");
      EXPECT_EQ(auditoria, "0");
      falhou = true;
    }
  }
  EXPECT_TRUE(falhou);
  EXPECT_TRUE(gravou);
}
