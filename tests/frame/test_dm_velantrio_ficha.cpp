// The encounter-sheet rules of the shared data module: numbering per unit, the
// attendance order, the attendance time, the appointments a sheet realises and
// frees, the production rows that follow it, and the audit rows of a save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using test::Coluna;
using test::Mensagens;

// Inherits the base session's constructors, so each test hands over the SQL statements it needs as
// seed data and gets a session with those rows in place.
struct SessaoDmVelantrioFicha : test::SessaoUnidade {
  using SessaoUnidade::SessaoUnidade;
  // Reads the sheet audit texts from the log database, which is separate from the main one, in ID
  // order. The tests compare only the size of the result, as the number of audit rows for one
  // action. The action is spliced into the SQL unescaped, so pass plain literals such as INCLUIU,
  // ALTEROU or EXCLUIU.
  std::vector<std::string> Log(const std::string& acao) {
    return Coluna(m.dbs.log, "SELECT LOG FROM LOG WHERE TABELA = 'FICHAATENDIMENTO' AND ACAO = '" + acao + "' ORDER BY ID");
  }
};

// cdsFicAte opened empty with the table class's query, one new sheet appended and
// filled for patient 3 with the professional and specialty given.
TClientDataSet& NovaFicha(const char* medico = "0000001", const char* espec = "001") {
  // The result refers to the shared module's own dataset, not to a new one. Each call therefore
  // returns the same object, positioned on a fresh row, and a reference kept from an earlier call
  // sees that row too.
  TClientDataSet& f = dmVel().cdsFicAte;
  // Opening is skipped when the dataset is already active, so sheets saved earlier in the test
  // stay in it and can be edited or located again.
  if (!f.Active()) {
    f.SetCommandText(TFichaatendimento.Get_SQL(1));
    f.Open();
  }
  f.Append();
  f.FieldByName("NMATRICULA").SetAsInteger(3);
  // SetText passes through the field's text handling, unlike SetAsString. The numbering test
  // relies on this when it types "1" and reads back "001".
  f.FieldByName("CD_TIPOFICHA").SetText("1");
  f.FieldByName("CD_MEDICO").SetAsString(medico);
  f.FieldByName("CD_ESPEC").SetText(espec);
  return f;
}

// Post only places the row among the dataset's pending changes; GravaDados then sends them to the
// database. The tests take 0 as success. Exceptions from either step pass through to the caller.
int Salva(TClientDataSet& f) {
  f.Post();
  return GravaDados({&f});
}

}  // namespace

// The counters live in PK under 'FA-' plus the unit padded to seven digits. Unit 1234 is seeded at
// 57, so its next sheet must be 58. For unit 4321 a trigger rejects any insert or update of its
// counter, which forces the failure at the end.
TEST(FichaAtendimento, NewSheetsAreNumberedPerUnitAndAFailedNumberStoresNothing) {
  SessaoDmVelantrioFicha s(
      {"INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (1234, 'UBS TESTE')",
       "INSERT INTO PK (TABELA, ID) VALUES ('FA-0001234', 57)", "CREATE EXCEPTION SEM_NUMERO 'contador bloqueado'",
       "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (4321, 'UBS BLOQUEADA')",
       "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC) VALUES (1234, '0000001', '001')",
       "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC) VALUES (4321, '0000001', '001')",
       "CREATE TRIGGER PK_BLOQUEIO FOR PK BEFORE INSERT OR UPDATE AS BEGIN "
       "IF (NEW.TABELA = 'FA-0004321') THEN EXCEPTION SEM_NUMERO; END"});
  Mensagens msgs;
  bool completo = false;
  // Unit 2's counter follows the demo's sheets.
  const int u2 = std::stoi(s.Um("SELECT ID FROM PK WHERE TABELA = 'FA-0000002'"));
  s.c->Run([&] {
    struct Caso {
      int unidade;
      int esperado;
    };
    // The units are interleaved on purpose: the sheet of unit 1234 between the two of unit 2 must
    // not move unit 2's counter, so the numbers run u2 + 1, 58, u2 + 2.
    for (Caso k : {Caso{2, u2 + 1}, Caso{1234, 58}, Caso{2, u2 + 2}}) {
      TClientDataSet& f = NovaFicha();
      EXPECT_EQ(f.FieldByName("CD_UNIDADE").AsInteger(), 2);  // the session's unit
      // The number stays 0 until the save, since the counter is drawn while GravaDados runs.
      EXPECT_EQ(f.FieldByName("NFICHA").AsInteger(), 0);
      EXPECT_EQ(f.FieldByName("CD_CARATER_ATEND").AsString(), "01");
      EXPECT_EQ(f.FieldByName("FLG_COMPARTILHADO").AsString(), "N");
      EXPECT_FALSE(f.FieldByName("DT_CADASTRO").IsNull());
      EXPECT_EQ(f.FieldByName("CD_TIPOFICHA").AsString(), "001");
      // The unit is changed after the append filled in the session's one, which shows that the
      // number follows the unit on the row at save time.
      f.FieldByName("CD_UNIDADE").SetAsInteger(k.unidade);
      ASSERT_EQ(Salva(f), 0) << k.unidade;
      EXPECT_TRUE(msgs.Tira().empty());
      EXPECT_EQ(f.FieldByName("NFICHA").AsInteger(), k.esperado);
      EXPECT_EQ(s.Um("SELECT NMATRICULA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = " + std::to_string(k.unidade) +
                     " AND NFICHA = " + std::to_string(k.esperado)),
                "3");
    }
    // No number, no sheet: the save stops with the generator's message.
    TClientDataSet& f = NovaFicha();
    f.FieldByName("CD_UNIDADE").SetAsInteger(4321);
    // Posted outside the try, so only GravaDados may raise the expected error; a refusal by Post
    // would not be mistaken for it.
    f.Post();
    try {
      GravaDados({&f});
      ADD_FAILURE() << "saved without a number";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("[Server error: 6191] Erro ao gerar identificador de registro!"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 4321"), "0");
    EXPECT_EQ(f.ChangeCount(), 1);  // kept for a retry
    f.Last();
    EXPECT_EQ(f.FieldByName("NFICHA").AsInteger(), 0);
    // An ASSERT that fails returns from the lambda alone, and the test body would carry on. This
    // flag, set as the last step, lets the check after Run notice an early exit.
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  EXPECT_EQ(s.Log("INCLUIU").size(), 3u);
}

TEST(FichaAtendimento, OrderParameterByTheMunicipalSetting) {
  const TDateTime dia = EncodeDate(2025, 4, 1);
  // With "E" the key joins unit, specialty, professional and date, padding the specialty "1" to
  // "001". With "P" the specialty is left out, so all specialties of a professional share one key
  // per day. Other settings give an empty key.
  EXPECT_EQ(ParametroOrdemAtendimento("E", 2, "1", "0000001", dia), "0000002-001-0000001-20250401");
  EXPECT_EQ(ParametroOrdemAtendimento("P", 1234, "001", "0000001", dia), "0001234-0000001-20250401");
  EXPECT_EQ(ParametroOrdemAtendimento("N", 2, "001", "0000001", dia), "");
  EXPECT_EQ(ParametroOrdemAtendimento("", 2, "001", "0000001", dia), "");
}

TEST(FichaAtendimento, AttendanceOrdersCountPerSpecialtyOrPerProfessional) {
  SessaoDmVelantrioFicha s(
      {"INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC) VALUES (2, '0000001', '002')"});
  bool completo = false;
  s.c->Run([&] {
    struct Caso {
      const char* flag;
      int dia;
      std::vector<std::string> ordens;  // same specialty twice, then another specialty
    };
    // Each setting uses its own day, and the date is part of the key, so counting starts again at
    // 1. For specialties 001, 001, 002, "E" gives 1, 2, 1 because 002 has its own key, while "P"
    // gives 1, 2, 3.
    for (const Caso& k : {Caso{"E", 1, {"1", "2", "1"}}, Caso{"P", 2, {"1", "2", "3"}}, Caso{"N", 3, {"", "", ""}}}) {
      test::Executa(s.m.dbs.main, std::string("UPDATE DADOSMUNICIPIOS SET FLAG_ORDEM_FA = '") + k.flag + "'");
      std::vector<std::string> ordens;
      for (const char* espec : {"001", "001", "002"}) {
        TClientDataSet& f = NovaFicha("0000001", espec);
        f.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 4, k.dia));
        ASSERT_EQ(Salva(f), 0) << k.flag;
        ordens.push_back(f.FieldByName("ORDEM_ATENDIMENTO").AsString());
        // COALESCE turns a null order into an empty string, which is what the field's AsString
        // yields under "N".
        EXPECT_EQ(s.Um("SELECT COALESCE(ORDEM_ATENDIMENTO, '') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = " +
                       f.FieldByName("NFICHA").AsString()),
                  ordens.back());
      }
      EXPECT_EQ(ordens, k.ordens) << k.flag;
    }
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(FichaAtendimento, AttendanceTimeByTheAppointmentMarkAndTheSetting) {
  SessaoDmVelantrioFicha s;
  bool completo = false;
  s.c->Run([&] {
    struct Caso {
      bool insercao;
      int tag;
      const char* flag;
      bool mantem;  // the time typed stays
    };
    // The typed time is replaced in just one combination: a new sheet, no appointment mark (Tag 0)
    // and the setting "S". The edit cases must come last, because they reuse the sheet that the
    // insert before them left current.
    const Caso casos[] = {
        {true, 0, "S", false}, {true, 0, "N", true},  {true, 9, "S", true},
        {true, 9, "N", true},  {false, 0, "S", true}, {false, 9, "S", true},
    };
    const TDateTime digitada = EncodeTime(6, 15, 0, 0);
    for (const Caso& k : casos) {
      test::Executa(s.m.dbs.main, std::string("UPDATE DADOSMUNICIPIOS SET FLAG_ATU_HORA_FA = '") + k.flag + "'");
      TClientDataSet& f = dmVel().cdsFicAte;
      if (!k.insercao) {
        f.Edit();
      } else {
        NovaFicha();
      }
      // Tag belongs to the dataset and not to the row, so it is set before each save.
      f.Tag = k.tag;
      f.FieldByName("HORA").SetAsDateTime(digitada);
      ASSERT_EQ(Salva(f), 0);
      const std::string hora = FormatDateTime("hh:nn", f.FieldByName("HORA").AsDateTime());
      EXPECT_EQ(hora == "06:15", k.mantem) << k.insercao << " " << k.tag << " " << k.flag << " " << hora;
      // The appointment's mark served its sheet.
      EXPECT_EQ(f.Tag, k.insercao ? 0 : k.tag);
      f.Tag = 0;
    }
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(FichaAtendimento, AppointmentsRealisedAndFreedProductionFollowsAndSideEffectsFailTheSave) {
  SessaoDmVelantrioFicha s(
      {"INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, NMATRICULA, CD_MEDICO, CD_ESPEC) "
       "VALUES (900, 2, '2025-04-01', 3, '0000001', '001')",
       "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, NMATRICULA) VALUES (901, 2, '2025-04-01', 3)",
       "CREATE EXCEPTION AGENDA_BLOQUEADA 'agenda bloqueada'", "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE) VALUES (999, 2)",
       "CREATE TRIGGER AGENDA_BLOQUEIO FOR AGENDA BEFORE UPDATE AS BEGIN "
       "IF (NEW.CD_AGENDA = 999) THEN EXCEPTION AGENDA_BLOQUEADA; END"});
  bool completo = false;
  s.c->Run([&] {
    TClientDataSet& f = NovaFicha();
    f.FieldByName("AGENDA").SetAsInteger(900);
    ASSERT_EQ(Salva(f), 0);
    const std::string consulta = f.FieldByName("NFICHA").AsString();
    EXPECT_EQ(s.Um("SELECT FLG_REALIZOU || '-' || NFICHA FROM AGENDA WHERE CD_AGENDA = 900"), "S-" + consulta);

    // The returned dataset is the one f already refers to, so the Salva(f) below saves this new
    // row.
    NovaFicha().FieldByName("AGENDAEX").SetAsInteger(901);
    ASSERT_EQ(Salva(f), 0);
    const std::string exame = f.FieldByName("NFICHA").AsString();
    EXPECT_EQ(s.Um("SELECT FLG_REALIZOU || '-' || NFICHA FROM AGENDASERV WHERE CD_AGENDA = 901"), "S-" + exame);

    // Production rows follow a new date or patient, not a new professional.
    test::Executa(s.m.dbs.main, "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NFICHA, DATA, NMATRICULA) VALUES (2, 9001, " +
                                    exame + ", '2025-04-01', 3)");
    // The cursor is still on the exam sheet, the one the production row is linked to through
    // NFICHA.
    f.Edit();
    f.FieldByName("CD_MEDICO_COMP").SetAsString("0000001");
    ASSERT_EQ(Salva(f), 0);
    EXPECT_EQ(s.Um("SELECT EXTRACT(DAY FROM DATA) FROM PRODUCAO WHERE NPRODUCAO = 9001"), "1");
    f.Edit();
    f.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 4, 7));
    ASSERT_EQ(Salva(f), 0);
    EXPECT_EQ(s.Um("SELECT EXTRACT(DAY FROM DATA) || '-' || NMATRICULA FROM PRODUCAO WHERE NPRODUCAO = 9001"), "7-3");

    // Deleting the sheets frees both appointments.
    ASSERT_TRUE(f.Locate("NFICHA", Variant(std::stoi(consulta))));
    f.Delete();
    ASSERT_TRUE(f.Locate("NFICHA", Variant(std::stoi(exame))));
    f.Delete();
    ASSERT_EQ(GravaDados({&f}), 0);
    // TRIM and COALESCE make a null and a blank flag read alike, and a null number read as 0, so
    // either form of a freed appointment gives "-0".
    EXPECT_EQ(
        s.Um("SELECT TRIM(COALESCE(FLG_REALIZOU, '')) || '-' || COALESCE(NFICHA, 0) FROM AGENDA WHERE CD_AGENDA = 900"),
        "-0");
    EXPECT_EQ(
        s.Um("SELECT TRIM(COALESCE(FLG_REALIZOU, '')) || '-' || COALESCE(NFICHA, 0) FROM AGENDASERV WHERE CD_AGENDA = 901"),
        "-0");

    // An appointment that cannot be marked fails the save: no sheet, no audit row.
    const size_t linhas = s.Log("INCLUIU").size();
    NovaFicha().FieldByName("AGENDA").SetAsInteger(999);
    f.Post();
    EXPECT_ANY_THROW(GravaDados({&f}));
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA = 999"), "0");
    EXPECT_EQ(s.Log("INCLUIU").size(), linhas);
    // Drops the sheet whose save failed, which would otherwise remain among the pending changes.
    f.CancelUpdates();
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // Two sheets were inserted, for appointments 900 and 901, then two edits changed the
  // professional and the date, and two deletions followed. The failed sheet for 999 adds nothing.
  EXPECT_EQ(s.Log("INCLUIU").size(), 2u);
  EXPECT_EQ(s.Log("ALTEROU").size(), 2u);
  EXPECT_EQ(s.Log("EXCLUIU").size(), 2u);
}

TEST(FichaAtendimento, RefusedPostsStayAsTypedAndWriteNothing) {
  // Patient 5 is made inactive, and the CBPA and FATURA_BPA_TU rows make March 2024 a closed
  // period for unit 2.
  SessaoDmVelantrioFicha s({"UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 5",
                            "INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2024, 3, '2024-03-01', '2024-03-31')",
                            "INSERT INTO FATURA_BPA_TU (ANO, MES, CD_UNIDADE) VALUES (2024, 3, 2)"});
  Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    v.vBloquearCompFechada = true;
    TClientDataSet& f = NovaFicha();
    f.FieldByName("DATA").SetAsDateTime(EncodeDate(2024, 3, 15));
    EXPECT_THROW(f.Post(), EAbort);
    // The refused row is still being inserted, so the user can correct it and post again.
    EXPECT_EQ(f.State(), dsInsert);
    EXPECT_EQ(
        msgs.Tira(),
        (std::vector<std::string>{
            "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rVerifique a data!"}));
    // With the period check off, the date in March 2024 no longer stops the post, so the next
    // refusal can come only from the inactive patient.
    v.vBloquearCompFechada = false;
    f.FieldByName("NMATRICULA").SetAsInteger(5);
    EXPECT_THROW(f.Post(), EAbort);
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"Paciente INATIVO! A operação será cancelada!"}));
    EXPECT_EQ(f.FieldByName("NMATRICULA").AsInteger(), 5);
    f.Cancel();
    EXPECT_EQ(f.ChangeCount(), 0);
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // Looks for either the refused date or the refused patient, so a row stored by either attempt
  // would be counted.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND (DATA = '2024-03-15' OR NMATRICULA = 5)"),
            "0");
}
