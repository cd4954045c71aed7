// The repeat browser of earlier doses and the administration model register, through
// the test client: the windows and ticks, repeated doses joining the caller's unsaved
// ones with their new dates, the period search's refusals; the model register's own and
// public models and its delete.
#include <gtest/gtest.h>

#include "documents/administration/f_repetir_prescricao_anterior.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "data/u_grava_dados.h"
#include "model/model_teste.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_prescricao.h"
#include "platform/core/clock.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

// Sheet 9821 at 09:00 on 10/06: prescription 9801 (dipyrone) with doses yesterday 08:00,
// today 06:00, three days ago 12:00 and a suspended one yesterday 20:00; 9802 a service
// dose today 07:00.
struct Repeticao {
  TestClock relogio{EncodeDate(2026, 6, 10) + EncodeTime(9, 0, 0)};
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  Repeticao() {
    c->Run([&] {
      u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
      uMM().Us_Usuario_medico = "";
    });
    const std::string script =
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA) VALUES (" + u +
        ", 9821, '2026-06-07', '10:00', 1);"
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, REPETIR, "
        "INTERVALO, TIPO_INTERVALO) VALUES (9801, " +
        u +
        ", 9821, 'M', '001.002.001', 2, 4, 6, 'H');"
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CD_SERVICO, QUAN_DOSE, REPETIR) "
        "VALUES (9802, " +
        u +
        ", 9821, 'S', 1, 1, 1);"
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE, UNIDADE, "
        "OBSERVACAO) VALUES (6001, 9801, '2026-06-09', '08:00', '001.002.001', 2, 'CP', 'APOS O CAFE');"
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE, UNIDADE) "
        "VALUES (6002, 9801, '2026-06-10', '06:00', '001.002.001', 2, 'CP');"
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE, UNIDADE) "
        "VALUES (6003, 9801, '2026-06-07', '12:00', '001.002.001', 2, 'CP');"
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE, UNIDADE, "
        "FLG_OK) VALUES (6004, 9801, '2026-06-09', '20:00', '001.002.001', 2, 'CP', 'X');"
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CD_SERVICO, QUAN_DOSE) "
        "VALUES (6005, 9802, '2026-06-10', '07:00', 1, 1)";
    for (size_t i = 0, j; i < script.size(); i = j + 1) {
      j = script.find(';', i);
      if (j == std::string::npos) j = script.size();
      Executa(m.dbs.main, script.substr(i, j - i));
    }
  }
  // The sheet prescription form's part: its sheet, its prescriptions and an unsaved dose.
  void Abre(const char* tipo) {
    c->Run([&, tipo] {
      TdmVel& v = dmVel();
      v.cdsPos.Close();
      v.cdsPos.SetCommandText(TFichaatendimento.Get_SQL(2));
      v.cdsPos.Params.ParamByName("CD_UNIDADE").SetAsString(u);
      v.cdsPos.Params.ParamByName("NFICHA").SetAsInteger(9821);
      v.cdsPos.Open();
      v.cdsFAPre.Close();
      v.cdsFAPre.SetCommandText(TFichaatendimento_prescricao.Get_SQL(3));
      v.cdsFAPre.Params.ParamByName("CD_UNIDADE").SetAsString(u);
      v.cdsFAPre.Params.ParamByName("NFICHA").SetAsInteger(9821);
      v.cdsFAPre.Open();
      v.cdsPreCro.Close();
      v.cdsPreCro.SetCommandText(TFichaatendimento_cronograma.Get_SQL(1));
      v.cdsPreCro.Open();
      v.cdsPreCro.Append();
      v.cdsPreCro.FieldByName("ID_CRONOGRAMA").SetAsInteger(0);
      v.cdsPreCro.FieldByName("ID_PRESCRICAO").SetAsInteger(9801);
      v.cdsPreCro.FieldByName("DATA").SetAsDateTime(EncodeDate(2026, 6, 10));
      v.cdsPreCro.FieldByName("HORA").SetAsDateTime(EncodeTime(18, 0, 0));
      v.cdsPreCro.FieldByName("CADPRO").SetAsString("001.002.001");
      v.cdsPreCro.Post();
      TPedidoTela p{"", "frmRepetir_Prescricao"};
      AbreTela(p.Com("TIPO", Variant(tipo)).Com("MEDICO", Variant("0000001")));
    });
  }
  std::vector<std::string> Lista() {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgAnterior"); ++i)
      r.push_back(c->Cell("dbgAnterior", i, "DATA") + " " + c->Cell("dbgAnterior", i, "HORA").substr(0, 5) + " " +
                  c->Cell("dbgAnterior", i, "FLG_REPETIR"));
    return r;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
};

}  // namespace

TEST(RepetirPrescricao, WindowsTicksAndRepeatedDosesJoiningTheUnsavedOnes) {
  Repeticao k;
  k.Abre("M");
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmRepetir_Prescricao");
  EXPECT_FALSE(c.Visible("pnFiltro"));
  // The last 27 hours, from 06:00 yesterday: medicines only; a suspended dose unticked.
  std::vector<std::string> lista = k.Lista();
  std::sort(lista.begin(), lista.end());
  EXPECT_EQ(lista, (std::vector<std::string>{"09/06/2026 08:00 ☑", "09/06/2026 20:00 ☐", "10/06/2026 06:00 ☑"}));
  // The last week, newest first.
  c.Type("cbFiltro", "Prescrito na última semana (Mesma Internação)");
  EXPECT_EQ(k.Lista(), (std::vector<std::string>{"10/06/2026 06:00 ☑", "09/06/2026 20:00 ☐", "09/06/2026 08:00 ☑",
                                                 "07/06/2026 12:00 ☑"}));
  c.Click("btnNenhuma");
  EXPECT_EQ(k.Lista()[0], "10/06/2026 06:00 ☐");
  c.Click("btnTodos");
  EXPECT_EQ(k.Lista()[1], "09/06/2026 20:00 ☑");  // ticked, a suspended dose repeats like any other
  c.Post("dbgAnterior", "cellclick", Json{{"row", 2}, {"col", 0}});
  EXPECT_EQ(k.Lista()[2], "09/06/2026 08:00 ☐");
  c.Click("btnRepetir");
  EXPECT_NE(c.TopForm(), "frmRepetir_Prescricao");
  // Today's dose goes to tomorrow, yesterday's to today, the older one to today.
  std::vector<std::string> doses, itens;
  c.Run([&] {
    TdmVel& v = dmVel();
    for (v.cdsPreCro.First(); !v.cdsPreCro.Eof(); v.cdsPreCro.Next())
      doses.push_back(v.cdsPreCro.FieldByName("DATA").AsString() + " " + v.cdsPreCro.FieldByName("HORA").AsString() + " " +
                      v.cdsPreCro.FieldByName("QUAN_DOSE").AsString());
    for (v.cdsFAPre.First(); !v.cdsFAPre.Eof(); v.cdsFAPre.Next())
      itens.push_back(v.cdsFAPre.FieldByName("ID_PRESCRICAO").AsString());
  });
  EXPECT_EQ(doses, (std::vector<std::string>{"10/06/2026 18:00:00 ", "11/06/2026 06:00:00 2", "10/06/2026 20:00:00 2",
                                             "10/06/2026 12:00:00 2"}));
  EXPECT_EQ(itens.size(), 2u + 3u);  // the sheet's two and one per repeated dose
  // The caller saves: one prescription per repeated dose, one group, the given professional.
  int erros = -1;
  c.Run([&] {
    TdmVel& v = dmVel();
    erros = GravaDados({&v.cdsFAPre, &v.cdsPreCro});
  });
  ASSERT_EQ(erros, 0);
  EXPECT_EQ(k.Um("SELECT COUNT(*) || ':' || COUNT(DISTINCT ID_PRESCRICAO_GRUPO) || ':' || MIN(REPETIR) || ':' || "
                 "MIN(CD_MEDICO) || ':' || MIN(CAST(DT_PRESCRICAO AS VARCHAR(10))) FROM FICHAATENDIMENTO_PRESCRICAO "
                 "WHERE NFICHA = 9821 AND ID_PRESCRICAO NOT IN (9801, 9802)"),
            "3:1:4:0000001:2026-06-10");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_CRONOGRAMA C WHERE C.ID_PRESCRICAO NOT IN (9801, 9802) "
                 "AND NOT EXISTS (SELECT 1 FROM FICHAATENDIMENTO_PRESCRICAO P WHERE P.ID_PRESCRICAO = C.ID_PRESCRICAO)"),
            "0");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_CRONOGRAMA WHERE ID_PRESCRICAO = 9801"), "5");
}

TEST(RepetirPrescricao, ServicesAndThePeriodSearchWithItsRefusals) {
  Repeticao k;
  k.Abre("S");
  TestClient& c = *k.c;
  EXPECT_EQ(k.Lista(), (std::vector<std::string>{"10/06/2026 07:00 ☑"}));
  c.Type("cbFiltro", "Por Período");
  EXPECT_TRUE(c.Visible("pnFiltro"));
  // From yesterday 09:00 to now: the service dose only, never the medicines.
  EXPECT_EQ(k.Lista(), (std::vector<std::string>{"10/06/2026 07:00 ☑"}));
  c.Type("edData2", "05/06/2026");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.MessageText(), "O período informado é inválido: o fim é anterior ao início!");
  FechaMensagens(c);
  EXPECT_EQ(c.RowCount("dbgAnterior"), 1);  // the list stays as it was
  // With no tick the repetition still closes and appends nothing.
  c.Click("btnNenhuma");
  c.Click("btnRepetir");
  int doses = 0;
  c.Run([&] { doses = dmVel().cdsPreCro.RecordCount(); });
  EXPECT_EQ(doses, 1);
}

TEST(PrescricaoModelo, OwnAndPublicModelsTheirItemsAndTheDelete) {
  Repeticao k;
  TestClient& c = *k.c;
  // Opened by the model search for a professional: the model is his unless made public.
  c.Run([] {
    TPedidoTela p{"", "frmPrescricao_Modelo", 10};
    AbreTela(p.Com("CD_MEDICO", Variant("0000001")).Com("MODULO", Variant("A")));
  });
  ASSERT_EQ(c.TopForm(), "frmPrescricao_Modelo");
  EXPECT_EQ(c.Text("lblStatus"), "Incluindo modelo de receita");
  EXPECT_TRUE(c.Enabled("chPublico"));
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "A descrição do modelo é obrigatória!");
  FechaMensagens(c);
  c.Type("dbeDE_PRESCRICAO_MODELO", "nebulizacao");
  c.Click("btnServico");
  ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
  c.Click("btnPesquisa");
  c.Click("btnok");
  c.Type("dbeQUANTIDADE", "1");
  c.Type("dbeREPETIR", "3");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmPrescricao_Modelo");
  EXPECT_EQ(
      k.Um(
          "SELECT M.DE_PRESCRICAO_MODELO || ':' || M.FLG_MODULO || ':' || M.CD_MEDICO || ':' || COUNT(I.CD_PRESCRICAO_ITEM) "
          "|| ':' || MIN(I.REPETIR) FROM PRESCRICAO_MODELO M JOIN PRESCRICAO_MODELO_ITEM I ON "
          "I.CD_PRESCRICAO_MODELO = M.CD_PRESCRICAO_MODELO WHERE M.DE_PRESCRICAO_MODELO = 'NEBULIZACAO' GROUP BY "
          "M.DE_PRESCRICAO_MODELO, M.FLG_MODULO, M.CD_MEDICO"),
      "NEBULIZACAO:A:0000001:1:3");
  const std::string chave =
      k.Um("SELECT CD_PRESCRICAO_MODELO FROM PRESCRICAO_MODELO WHERE DE_PRESCRICAO_MODELO = 'NEBULIZACAO'");
  // Changed and made public: CD_MEDICO null though opened for a professional.
  c.Run([&] {
    TPedidoTela p{"", "frmPrescricao_Modelo", 20};
    AbreTela(p.Com("CD_MEDICO", Variant("0000001")).Com("CD_PRESCRICAO_MODELO", Variant(chave)));
  });
  ASSERT_EQ(c.TopForm(), "frmPrescricao_Modelo");
  EXPECT_EQ(c.Text("lblStatus"), "Alterando modelo de receita médica");
  EXPECT_FALSE(c.Checked("chPublico"));
  c.Check("chPublico", true);
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COALESCE(CD_MEDICO, 'PUBLICO') FROM PRESCRICAO_MODELO WHERE CD_PRESCRICAO_MODELO = " + chave),
            "PUBLICO");
  // Opened for nobody, the box cannot be ticked and the model is public.
  c.Run([] { AbreTela(TPedidoTela{"", "frmPrescricao_Modelo", 10}); });
  EXPECT_FALSE(c.Enabled("chPublico"));
  c.Type("dbeDE_PRESCRICAO_MODELO", "SEM DONO");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COALESCE(CD_MEDICO, 'PUBLICO') FROM PRESCRICAO_MODELO WHERE DE_PRESCRICAO_MODELO = 'SEM DONO'"),
            "PUBLICO");
  // The plain register deletes a model with its items in one save.
  c.Run([] { AbreTela(TPedidoTela{"", "frmPrescricao_Modelo", 0}); });
  ASSERT_EQ(c.TopForm(), "frmPrescricao_Modelo");
  c.Type("edPesquisa", "NEBULIZACAO");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM PRESCRICAO_MODELO_ITEM WHERE CD_PRESCRICAO_MODELO = " + chave), "0");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM PRESCRICAO_MODELO WHERE CD_PRESCRICAO_MODELO = " + chave), "0");
}
