// Procedure rows of a sheet: their numbering, the procedure rules before a post,
// the sheet's diagnosis list kept in step, and one pre-hospital save of sheet,
// procedures and complement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_samu.h"
#include "model/u_classe_procedficha.h"
#include "platform/core/errors.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using test::Coluna;

struct SessaoDmVelantrioProcedimentos : test::SessaoUnidade {
  using SessaoUnidade::SessaoUnidade;
  // Lists the diagnoses of one sheet of unit 2, sorted. Codes are not made distinct, so a
  // diagnosis stored twice would appear twice and fail the comparison.
  std::vector<std::string> Cids(int nficha) {
    return Coluna(m.dbs.main, "SELECT CD_CID FROM CIDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = " + std::to_string(nficha) +
                                  " ORDER BY CD_CID");
  }
};

// Procedure rules that accept, or refuse every procedure.
struct Regras : TdmVel::TValidacaoProcedimento {
  // Read at each call, so a test can switch from accepting to refusing halfway through, even after
  // the object has been handed to the data module.
  bool aceita = true;
  int chamadas = 0;
  // Ignores its eight arguments: the tests using it check when the rules are asked and what
  // follows from the answer, not the rules themselves.
  bool Validar_Procedimento(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, const std::string&) override {
    ++chamadas;
    return aceita;
  }
};

TClientDataSet& AbreDmVelantrioProcedimentos(TClientDataSet& cds, const std::string& sql) { return test::AbreCom(cds, sql); }

// The pre-hospital providers read their own query's text.
TClientDataSet& AbreQuery(TClientDataSet& cds, TSQLQuery& query, const std::string& sql) {
  // The new text goes into the query component while the dataset is closed, so that the next Open
  // reads it. Changing the dataset's own command text, as the other helper does, is not what these
  // providers look at.
  cds.Close();
  query.SetSQL(sql);
  cds.Open();
  return cds;
}

}  // namespace

TEST(ProcedimentosFicha, TheDiagnosisListFollowsTheProceduresOfTheSheet) {
  SessaoDmVelantrioProcedimentos s(
      {"INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (2, 201, '2025-05-09', 7)",
       "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PROCEDFICHA', 40) MATCHING (TABELA)"});
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    auto regras = std::make_unique<Regras>();
    // The data module takes ownership of the object on the next line. This reference stays usable
    // for as long as v.Validacao is not replaced.
    Regras& r = *regras;
    v.Validacao = std::move(regras);
    // Sheet 201 is opened first because new procedure rows take their sheet number from it, as the
    // check inside novo confirms.
    AbreDmVelantrioProcedimentos(v.cdsPos, TFichaatendimento.Get_SQL(0) + "WHERE F.CD_UNIDADE = 2 AND F.NFICHA = 201");
    TClientDataSet& p = AbreDmVelantrioProcedimentos(v.cdsProFic, TProcedficha.Get_SQL(1));
    auto novo = [&](const char* cid) {
      p.Append();
      EXPECT_EQ(p.FieldByName("NFICHA").AsInteger(), 201);
      p.FieldByName("CD_PROCED").SetAsString("0301010064");
      if (*cid) p.FieldByName("CD_CID").SetAsString(cid);
      p.Post();
    };
    // Two rows saved together take consecutive numbers; their diagnosis is listed once.
    novo("J06.9");
    novo("J06.9");
    // A row without a diagnosis is numbered like the others, as 43, but adds nothing to the list.
    novo("");
    ASSERT_EQ(GravaDados({&p}), 0);
    p.First();
    std::vector<int> codigos;
    for (; !p.Eof(); p.Next()) codigos.push_back(p.FieldByName("CODIGO").AsInteger());
    EXPECT_EQ(codigos, (std::vector<int>{41, 42, 43}));
    EXPECT_EQ(s.Cids(201), (std::vector<std::string>{"J06.9"}));
    // Three posts, three calls: the rules are asked once per posted row, and the save does not ask
    // them again.
    EXPECT_EQ(r.chamadas, 3);

    // A change of value only leaves the list; a change of diagnosis moves it.
    p.First();
    p.Edit();
    p.FieldByName("VALOR").SetAsFloat(10);
    p.Post();
    ASSERT_EQ(GravaDados({&p}), 0);
    EXPECT_EQ(s.Cids(201), (std::vector<std::string>{"J06.9"}));
    // Still on the first row, number 41. Its new diagnosis I10 is added, while J06.9 must stay
    // because row 42 uses it.
    p.Edit();
    p.FieldByName("CD_CID").SetAsString("I10");
    p.Post();
    ASSERT_EQ(GravaDados({&p}), 0);
    EXPECT_EQ(s.Cids(201), (std::vector<std::string>{"I10", "J06.9"}));  // the second row still carries J06.9

    // Deleting a procedure removes its diagnosis only when no other row carries it.
    ASSERT_TRUE(p.Locate("CODIGO", Variant(42)));
    p.Delete();
    ASSERT_EQ(GravaDados({&p}), 0);
    EXPECT_EQ(s.Cids(201), (std::vector<std::string>{"I10"}));
    ASSERT_TRUE(p.Locate("CODIGO", Variant(43)));
    p.Delete();
    ASSERT_EQ(GravaDados({&p}), 0);
    EXPECT_EQ(s.Cids(201), (std::vector<std::string>{"I10"}));

    // Refused rows stay in edit; with the Tag set they are posted unchecked.
    r.aceita = false;
    p.Append();
    p.FieldByName("CD_PROCED").SetAsString("0301010064");
    EXPECT_THROW(p.Post(), EAbort);
    EXPECT_EQ(p.State(), dsInsert);
    // The Tag makes the same refused row acceptable without asking the rules. The row is then only
    // pending in the dataset, and CancelUpdates discards it before anything is saved.
    p.Tag = 1;
    p.Post();
    p.Tag = 0;
    EXPECT_EQ(p.ChangeCount(), 1);
    p.CancelUpdates();
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(ProcedimentosFicha, PreHospitalSaveNumbersTheSheetAndItsRows) {
  // Unit 1234 has its own sheet counter, standing at 57, so a sheet saved without a number becomes
  // 58. The vehicle row supplies the description that the complement is expected to show.
  SessaoDmVelantrioProcedimentos s(
      {"INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (1234, 'SAMU REGIONAL')",
       "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC) VALUES (1234, '0000001', '001')",
       "INSERT INTO PK (TABELA, ID) VALUES ('FA-0001234', 57)",
       "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, LOTACAO) VALUES ('U01', 'USA 01', 3)"});
  test::Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    v.Validacao = std::make_unique<Regras>();
    struct Caso {
      int dada;  // the sheet number typed (0: numbered by the save)
      int gravada;
    };
    // First a sheet left at 0, which the save numbers 58, then one typed as 12, which must be
    // kept. The datasets are reopened on each pass, so the second save does not carry the first
    // one's rows.
    for (Caso k : {Caso{0, 58}, Caso{12, 12}}) {
      TClientDataSet& ficha = AbreQuery(v.cdsSAMU, v.sqlSAMU, TFichaatendimento.Get_SQL(1));
      TClientDataSet& proced = AbreQuery(v.cdsProSAMU, v.sqlProSAMU, TProcedficha.Get_SQL(1));
      TClientDataSet& comp = AbreDmVelantrioProcedimentos(v.cdsFicSAMU, TFichaatendimento_samu.Get_SQL(1));
      ficha.Append();
      ficha.FieldByName("NMATRICULA").SetAsInteger(3);
      ficha.FieldByName("CD_TIPOFICHA").SetAsString("001");
      ficha.FieldByName("CD_MEDICO").SetAsString("0000001");
      ficha.FieldByName("CD_ESPEC").SetAsString("001");
      ficha.FieldByName("CD_UNIDADE").SetAsInteger(1234);
      ficha.FieldByName("NFICHA").SetAsInteger(k.dada);
      ficha.FieldByName("HORA").SetAsDateTime(EncodeTime(9, 40, 0));
      ficha.Post();
      proced.Append();
      EXPECT_EQ(proced.FieldByName("NFICHA").AsInteger(), k.dada);
      // The row had copied the number from the sheet. Setting it back to 0 means that the stored
      // number, 58 or 12, has to be filled in from the sheet during the save.
      proced.FieldByName("NFICHA").SetAsInteger(0);
      proced.FieldByName("CD_PROCED").SetAsString("0301010064");
      proced.Post();
      comp.Append();
      comp.FieldByName("CD_UNIDADE").SetAsInteger(1234);
      comp.FieldByName("CD_VEICULO").SetAsString("U01");
      // Entering the vehicle code alone fills in its description, before the row is posted.
      EXPECT_EQ(comp.FieldByName("VEICULO").AsString(), "USA 01");
      comp.FieldByName("KM_SAIDA").SetAsInteger(1200);
      comp.FieldByName("KM_CHEGADA").SetAsInteger(1235);
      comp.Post();
      // Distance driven is arrival minus departure: 1235 - 1200 = 35.
      EXPECT_EQ(comp.FieldByName("KM_RODADO").AsInteger(), 35);
      // Starts at -1, a value different from the expected 0, so a save that never reported its
      // error count would not pass as a success.
      int erros = -1;
      GravaDadosRetorno({&ficha, &proced, &comp}, true, &erros);
      ASSERT_EQ(erros, 0) << k.dada;
      const std::string n = std::to_string(k.gravada);
      // Reading the time back as text and keeping five characters gives "09:40", which shows that
      // the hour typed was stored under the expected number.
      EXPECT_EQ(Coluna(s.m.dbs.main,
                       "SELECT SUBSTRING(CAST(HORA AS VARCHAR(13)) FROM 1 FOR 5) FROM FICHAATENDIMENTO "
                       "WHERE CD_UNIDADE = 1234 AND NFICHA = " +
                           n),
                (std::vector<std::string>{"09:40"}));
      EXPECT_EQ(Coluna(s.m.dbs.main, "SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 1234 AND NFICHA = " + n).front(),
                "1");
      EXPECT_EQ(
          Coluna(s.m.dbs.main, "SELECT KM_CHEGADA FROM FICHAATENDIMENTO_SAMU WHERE CD_UNIDADE = 1234 AND NFICHA = " + n),
          (std::vector<std::string>{"1235"}));
    }
    // The distance driven is never negative, and an empty arrival counts as 0.
    TClientDataSet& comp = v.cdsFicSAMU;
    // With no arrival reading the difference would be 0 - 1200 = -1200, and the field has to show
    // 0.
    comp.Append();
    comp.FieldByName("KM_SAIDA").SetAsInteger(1200);
    comp.Post();
    EXPECT_EQ(comp.FieldByName("KM_RODADO").AsInteger(), 0);
    comp.CancelUpdates();
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // One audit row for each of the two passes; the cancelled row above must not have left one.
  EXPECT_EQ(
      Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAATENDIMENTO_SAMU' AND ACAO = 'INCLUIU'").front(),
      "2");
}
