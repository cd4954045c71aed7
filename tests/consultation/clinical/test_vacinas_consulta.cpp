// The sheet's vaccine lines through the clinical consultation: saved in the
// consultation's one transaction with their audit rows, mirrored in the patient's
// vaccination record (applied dose, scheduled next dose, obsolete schedules gone,
// both removed with the line), all or nothing; and a vaccination group's patient
// update whose table or column is not the database's own refuses the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consultation/clinical/sessao_consulta.h"
#include "frame/u_dm_velantrio.h"

using namespace vel;
using vel::test::SessaoConsulta;

namespace {

struct Linha {
  int vacina, estrategia, dose;
  const char* lote;
  int grupo = 0;  // 0: none
};

void Acrescenta(SessaoConsulta& s, const Linha& l) {
  s.Run([&] {
    TClientDataSet& v = dmVel().cdsFAVac;
    ASSERT_TRUE(v.Active());
    v.Append();
    v.FieldByName("CD_UNIDADE").SetAsInteger(2);
    v.FieldByName("NFICHA").SetAsInteger(960);
    v.FieldByName("CD_VACINA").SetAsInteger(l.vacina);
    v.FieldByName("CD_ESTRATEGIA").SetAsInteger(l.estrategia);
    v.FieldByName("CD_DOSE").SetAsInteger(l.dose);
    v.FieldByName("DE_LOTE").SetAsString(l.lote);
    if (l.grupo) v.FieldByName("CD_GRUPO").SetAsInteger(l.grupo);
    v.Post();
  });
}

// The default procedure of the sheet asks for its diagnosis before any save.
void Diagnostico(SessaoConsulta& s) {
  s.Run([] {
    TClientDataSet& p = dmVel().cdsProFic;
    if (p.State() != dsEdit && p.State() != dsInsert) p.Edit();
    p.FieldByName("CD_CID").SetAsString("I10");
    p.Post();
  });
}

std::vector<std::string> Registro(SessaoConsulta& s) {
  return test::Coluna(s.m.dbs.main,
                      "SELECT CD_VACINA || '/' || DOSE || '/' || COALESCE(FLG_OK, '-') || '/' || DATA || '/' || "
                      "COALESCE(LOTE, '-') || '/' || COALESCE(NFICHA, 0) FROM VACINA WHERE NMATRICULA = 4 "
                      "ORDER BY CD_VACINA, DOSE, DATA");
}

std::string Linhas(SessaoConsulta& s) {
  return s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA WHERE CD_UNIDADE = 2 AND NFICHA = 960");
}

// Ana's record before the consultation: a scheduled first and second dose of
// hepatitis B and an old BCG.
const std::vector<std::string> kRegistroAnterior = {
    "UPDATE CADSOCIAL SET GESTANTE = 'F' WHERE NMATRICULA = 4",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (90001, 4, '2025-03-01', 2, '1', "
    "'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, DATA, CD_VACINA, DOSE) VALUES (90002, 4, '2025-04-01', 2, '2')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (90003, 4, '2024-01-01', 1, '1', "
    "'S')",
    "INSERT INTO CADVACINA_LOTE (CD_UNIDADE, CD_VACINA, LOTE, QSAIDA, ESTOQUE) VALUES (2, 2, '00000000HB77', 0, 10)",
};

std::string EstoqueHB77(SessaoConsulta& s) {
  return s.Um("SELECT ESTOQUE || '/' || QSAIDA FROM CADVACINA_LOTE WHERE CD_UNIDADE = 2 AND LOTE = '00000000HB77'");
}

}  // namespace

TEST(VacinasConsulta, LinesSavedChangedAndRemovedKeepTheRecordInStep) {
  SessaoConsulta s(kRegistroAnterior);
  TestClient& c = *s.c;
  s.Abre(960);
  Diagnostico(s);
  Acrescenta(s, {15, 1, 8, "BCG123"});   // the single dose: applied only
  Acrescenta(s, {9, 1, 1, "HB77", 1});   // first of three, 30 days to the next
  Acrescenta(s, {22, 1, 1, "VIP1", 2});  // no vaccine of the module: no record, no group update
  s.Run([] { EXPECT_EQ(dmVel().cdsFAVac.FieldByName("SG_VACINA").AsString(), "VIP"); });
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(Linhas(s), "3");
  EXPECT_EQ(test::Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAATENDIMENTO_VACINA'"), "3");
  EXPECT_EQ(Registro(s), (std::vector<std::string>{"1/1/S/2024-01-01/-/0", "1/1/S/2025-03-12/BCG123/960",
                                                   "2/1/S/2025-03-12/HB77/960", "2/2/N/2025-04-11/-/960"}));
  EXPECT_EQ(s.Um("SELECT CD_MEDICO || '|' || CD_UNIDADE || '|' || CD_GRUPO || '|' || OBSERVACAO FROM VACINA WHERE "
                 "NMATRICULA = 4 AND CD_VACINA = 2 AND DOSE = '1'"),
            "0000001|2|1|GERADO A PARTIR DA FICHA DE VACINAÇÃO (ESUS)");
  EXPECT_EQ(EstoqueHB77(s), "9/1");                                             // the dose came out of the unit's lot
  EXPECT_EQ(s.Um("SELECT GESTANTE FROM CADSOCIAL WHERE NMATRICULA = 4"), "F");  // group 2 not reached
  s.Run([] {
    TClientDataSet& v = dmVel().cdsFAVac;
    ASSERT_EQ(v.RecordCount(), 3);  // read again after the save, with the names
    ASSERT_TRUE(v.Locate("CD_VACINA", Variant(15)));
    EXPECT_EQ(v.FieldByName("DE_VACINA").AsString(), "VACINA BCG");
    EXPECT_EQ(v.FieldByName("VACINA").AsString(), "BCG - VACINA BCG");
    EXPECT_EQ(v.FieldByName("DE_DOSE").AsString(), "DOSE ÚNICA");
  });

  // A changed line is saved; the record keeps what the dose gave.
  s.Run([] {
    TClientDataSet& v = dmVel().cdsFAVac;
    ASSERT_TRUE(v.Locate("CD_VACINA", Variant(9)));
    v.Edit();
    v.FieldByName("DE_LOTE").SetAsString("HB78");
    v.Post();
  });
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Um("SELECT DE_LOTE FROM FICHAATENDIMENTO_VACINA WHERE NFICHA = 960 AND CD_VACINA = 9"), "HB78");
  EXPECT_EQ(Registro(s).size(), 4u);

  // A removed line takes its applied dose along, and the next dose it scheduled: no
  // dose left pending (and late one day) that was never given.
  s.Run([] {
    TClientDataSet& v = dmVel().cdsFAVac;
    ASSERT_TRUE(v.Locate("CD_VACINA", Variant(9)));
    v.Delete();
  });
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(Linhas(s), "2");
  EXPECT_EQ(Registro(s), (std::vector<std::string>{"1/1/S/2024-01-01/-/0", "1/1/S/2025-03-12/BCG123/960"}));
  EXPECT_EQ(EstoqueHB77(s), "10/0");
  EXPECT_TRUE(c.IsShown("frmConsulta_Clinica_Teste"));
}

// A line the database refuses (the same vaccine, strategy and dose twice) fails the
// whole save: no line, no record row, not the sheet's text; every line stays.
TEST(VacinasConsulta, RefusedLineSavesNothingAndKeepsTheLines) {
  SessaoConsulta s(kRegistroAnterior);
  TestClient& c = *s.c;
  s.Abre(960);
  Diagnostico(s);
  c.Type("dbmAVALIACAO", "Vacinada.");
  Acrescenta(s, {9, 1, 1, "HB77"});
  Acrescenta(s, {9, 1, 1, "OUTRO"});
  c.Click("btnSalvar");
  {
    const std::string m = s.Msg();
    EXPECT_NE(m.find("Violação de chave primária!"), std::string::npos) << m;
  }
  EXPECT_EQ(Linhas(s), "0");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM VACINA WHERE NFICHA = 960"), "0");
  EXPECT_EQ(Registro(s).size(), 3u);
  EXPECT_EQ(s.Um("SELECT COALESCE(DESCEXCLI, '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "-");
  s.Run([] { EXPECT_EQ(dmVel().cdsFAVac.RecordCount(), 2); });
  EXPECT_TRUE(c.IsShown("frmConsulta_Clinica_Teste"));
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Vacinada.");
}

// The group's table and column are names typed in a register: each refused one
// stops the save with the group's message and changes nothing; the line stays and
// is saved once the group names a real column of a patients' table.
TEST(VacinasConsulta, GroupUpdateTakesOnlyTheDatabasesOwnNames) {
  SessaoConsulta s({"INSERT INTO PNI_GRUPO (CD_GRUPO, DE_GRUPO) VALUES (99, 'TRABALHADORES DA SAÚDE')",
                    "UPDATE CADSOCIAL SET GESTANTE = 'F', ALERTA = NULL"});
  TestClient& c = *s.c;
  s.Abre(960);
  Diagnostico(s);
  Acrescenta(s, {9, 1, 1, "HB77", 99});
  struct Caso {
    const char* tabela;
    const char* campo;
  };
  const Caso recusados[] = {
      {"CADSOCIAL SET ALERTA = ''x'' WHERE 1 = 1 --", "GESTANTE"},  // a statement for a table
      {"CADSOCIAL", "ALERTA = ''x'', GESTANTE"},                    // and for a column
      {"NAO_EXISTE", "GESTANTE"},                                   // no such table
      {"CADSOCIAL", "NAO_EXISTE"},                                  // no such column
      {"CADSOCIAL", ""},                                            // no column at all
      {"CID", "DESCRICAO"},                                         // not a patients' table
      {"CADSOCIAL", "NMATRICULA"},                                  // the patient's own number
      {"RDB$DATABASE", "RDB$DESCRIPTION"},                          // the catalogue
  };
  for (const Caso& k : recusados) {
    SCOPED_TRACE(std::string(k.tabela) + " / " + k.campo);
    test::Executa(s.m.dbs.main, std::string("UPDATE PNI_GRUPO SET ATUALIZA_TABELA = '") + k.tabela +
                                    "', ATUALIZA_CAMPO = '" + k.campo + "', ATUALIZA_VALOR = 'T' WHERE CD_GRUPO = 99");
    c.Click("btnSalvar");
    {
      const std::string m = s.Msg();
      EXPECT_NE(m.find("O grupo de vacinação 99 manda atualizar"), std::string::npos) << m;
    }
    EXPECT_EQ(Linhas(s), "0");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM VACINA WHERE NFICHA = 960"), "0");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE GESTANTE = 'T' OR ALERTA IS NOT NULL"), "0");
  }
  // Names as typed, in any case and with spaces; the value bound as typed, trimmed.
  test::Executa(s.m.dbs.main,
                "UPDATE PNI_GRUPO SET ATUALIZA_TABELA = ' cadsocial ', ATUALIZA_CAMPO = 'alerta', ATUALIZA_VALOR = "
                "' Profissional de saúde; vacinar ''HB'' ' WHERE CD_GRUPO = 99");
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(Linhas(s), "1");
  EXPECT_EQ(s.Um("SELECT ALERTA FROM CADSOCIAL WHERE NMATRICULA = 4"), "Profissional de saúde; vacinar 'HB'");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE ALERTA IS NOT NULL"), "1");
}
