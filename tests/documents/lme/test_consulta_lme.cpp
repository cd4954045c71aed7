// The consulting room's LME editor through a stand-in of the consultation screen
// (which reads cdsAC and shows the editor with Tag 1 or 2): a new request with the
// validity rules, the medicines by their name list and by the search, the CIDs and
// the capacity, saved with its medicines in one transaction; items added to a
// request saved earlier; the form's five rows; the history's repetition; a save the
// database refuses, and one that fails at any step.
#include <gtest/gtest.h>

#include "data/u_rotinas_dataset.h"
#include "documents/lme/f_consulta_lme.h"
#include "documents/lme/u_lme.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_auto_custo.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/db/connection.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

int LogsConsultaLme(const Modulo& m, const std::string& tabela) {
  return std::stoi(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = '" + tabela + "'").front());
}

// The consultation screen's part: the sheet under consultation (Raimundo, 5) and
// the editor opened on it.
struct ConsultaConsultaLme {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  static constexpr int kFicha = 9811;
  ConsultaConsultaLme() {
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, PESO, "
            "ESTATURA) VALUES (" +
                u + ", 9811, '2025-03-20', '09:00', 5, '001', '0000001', 74.5, 168)");
  }
  // Tag 1: a new request of the sheet; Tag 2: the request given.
  void Abre(int tag, int pedido = 0) {
    c->Run([&, tag, pedido] {
      TdmVel& v = dmVel();
      v.cdsPos.Close();
      v.cdsPos.SetCommandText(TFichaatendimento.Get_SQL(2));
      v.cdsPos.Params.ParamByName("CD_UNIDADE").SetAsString(u);
      v.cdsPos.Params.ParamByName("NFICHA").SetAsInteger(kFicha);
      v.cdsPos.Open();
      v.cdsAC.Close();
      v.cdsAC.SetCommandText(TAuto_custo.Get_SQL(tag == 1 ? 3 : 2));
      if (tag == 1) {
        v.cdsAC.Params.ParamByName("CD_UNIDADE").SetAsString(u);
        v.cdsAC.Params.ParamByName("NFICHA").SetAsInteger(kFicha);
      } else {
        v.cdsAC.Params.ParamByName("ID_AUTO_CUSTO").SetAsInteger(pedido);
      }
      v.cdsAC.Open();
      AbreTela(TPedidoTela{"", "frmConsulta_LME", tag});
    });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
};

// What a failed save must leave as it was: the requests, their items, the
// counters and the audit rows.
std::string BasesConsultaLme(const Modulo& m) {
  std::string t;
  for (const char* sql : {"SELECT ID_AUTO_CUSTO || '|' || COALESCE(NFICHA, 0) FROM AUTO_CUSTO ORDER BY 1",
                          "SELECT ID_AUTO_CUSTO || '|' || ID_ITEM || '|' || COALESCE(CD_PROCED, '') FROM "
                          "AUTO_CUSTO_ITEM ORDER BY 1",
                          "SELECT TABELA || '|' || ID FROM PK ORDER BY 1"})
    for (const std::string& l : Coluna(m.dbs.main, sql)) t += l + "\n";
  return t + Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG").front();
}

}  // namespace

TEST(ConsultaLME, ANewRequestWithItsMedicinesSavesInOneTransaction) {
  ConsultaConsultaLme k;
  const std::string numero = std::to_string(std::stoi(k.Um("SELECT ID FROM PK WHERE TABELA = 'AUTO_CUSTO'")) + 1);
  k.Abre(1);
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_LME");
  EXPECT_EQ(c.Text("frmConsulta_LME"), ".: Consultório - LMEs");
  // The sheet's date starts it; the end is 90 days later, even after choosing six
  // months: only leaving the start with no end gives the 180 days.
  EXPECT_EQ(c.Text("dbeDT_INICIO_LME"), "20/03/2025");
  EXPECT_EQ(c.Text("dbeDT_FIM_LME"), "18/06/2025");
  EXPECT_EQ(c.Text("dbePESO"), "74,5");
  EXPECT_EQ(c.Text("dbeALTURA"), "168");
  EXPECT_TRUE(c.Visible("dbeQTD4"));  // no validity chosen yet
  c.Choose("cbxTP_VIGENCIA", "3 Meses");
  EXPECT_FALSE(c.Visible("dbeQTD4"));
  c.Choose("cbxTP_VIGENCIA", "6 Meses");
  EXPECT_TRUE(c.Visible("dbeQTD6"));
  EXPECT_EQ(c.Text("dbeDT_FIM_LME"), "18/06/2025");
  c.Key("dbeDT_FIM_LME", vk::Delete);
  EXPECT_EQ(c.Text("dbeDT_FIM_LME"), "");
  c.Post("dbeDT_INICIO_LME", "exit", Json::object());
  EXPECT_EQ(c.Text("dbeDT_FIM_LME"), "16/09/2025");
  // A medicine by its name in the list of procedures "06", its CIDs normalised and
  // looked up; an unknown CID is cleared with its message.
  c.Click("btnIncluir");
  c.Choose("dblNOME", "ADALIMUMABE 40 MG INJETÁVEL (SERINGA PREENCHIDA)");
  for (const char* q : {"dbeQTD", "dbeQTD2", "dbeQTD3", "dbeQTD4", "dbeQTD5", "dbeQTD6"}) c.Type(q, "2");
  c.Type("dbeCID_1", "m058");
  EXPECT_EQ(c.Text("dbeCID_1"), "M05.8");
  c.Key("dbgItens", vk::Up);  // posts the item
  EXPECT_EQ(c.Cell("dbgItens", 0, "CD_PROCED"), "0604380046");
  EXPECT_EQ(c.Cell("dbgItens", 0, "DESC_CID1"), "OUTRAS ARTRITES REUMATÓIDES SORO-POSITIVAS");
  c.Type("dbeCID_2", "X99.9");
  EXPECT_EQ(c.MessageText(), "Código do CID não encontrado!");
  FechaMensagens(c);
  EXPECT_EQ(c.Text("dbeCID_2"), "");
  // A second one by the search ([F2]).
  c.Key("dbgItens", vk::Insert);
  c.Key("dbgItens", vk::F1 + 1);
  ASSERT_EQ(c.TopForm(), "frmPesq_Medicamento_AC");
  EXPECT_EQ(c.Text("frmPesq_Medicamento_AC"), "Localizando Medicamentos (Alto Custo)");
  c.Type("edConteudo", "metotrexato");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnok");
  ASSERT_EQ(c.TopForm(), "frmConsulta_LME");
  c.Key("dbgItens", vk::Up);
  EXPECT_EQ(c.Cell("dbgItens", 1, "CD_PROCED"), "0604380062");
  EXPECT_EQ(c.Cell("dbgItens", 1, "NOME"), "METOTREXATO 2,5 MG (POR COMPRIMIDO)");
  c.Type("dbeQTD", "1500");
  // "Paciente Incapaz" opens the responsible person; unticking clears it.
  EXPECT_FALSE(c.Enabled("dbeRESPONSAVEL"));
  c.Check("dbxFLG_CAPAZ_LME", true);
  EXPECT_TRUE(c.Enabled("dbeRESPONSAVEL"));
  c.Type("dbeRESPONSAVEL", "antônia aparecida dos santos");
  c.Check("dbxFLG_CAPAZ_LME", false);
  EXPECT_EQ(c.Text("dbeRESPONSAVEL"), "");
  EXPECT_FALSE(c.Enabled("dbeRESPONSAVEL"));
  c.Check("dbxFLG_CAPAZ_LME", true);
  c.Type("dbeRESPONSAVEL", "antônia aparecida dos santos");
  c.Type("dbmANAMNESE", "Artrite reumatoide em atividade.");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_LME");
  // The counter gives the request its number; its medicines take it.
  EXPECT_EQ(k.Um("SELECT ID_AUTO_CUSTO || '|' || CD_UNI_SOL || '|' || NMATRICULA || '|' || TP_VIGENCIA || '|' || "
                 "FLG_CAPAZ || '|' || RESPONSAVEL || '|' || STATUS || TP_PROCESSO || '|' || CAST(DT_FIM AS VARCHAR(10)) "
                 "|| '|' || CD_MEDICO_PREENCHEU FROM AUTO_CUSTO WHERE NFICHA = 9811"),
            numero + "|" + k.u + "|5|6|S|ANTÔNIA APARECIDA DOS SANTOS|LPN|2025-09-16|0000001");
  EXPECT_EQ(Coluna(k.m.dbs.main,
                   "SELECT ID_ITEM || '|' || CD_PROCED || '|' || CAST(QTD AS INTEGER) || '|' || COALESCE(CID_1, '-') "
                   "|| '|' || COALESCE(CID_2, '-') FROM AUTO_CUSTO_ITEM WHERE ID_AUTO_CUSTO = " +
                       numero + " ORDER BY ID_ITEM"),
            (std::vector<std::string>{"1|0604380046|2|M05.8|-", "2|0604380062|1500|-|-"}));
  EXPECT_EQ(LogsConsultaLme(k.m, "AUTO_CUSTO"), 1);
  EXPECT_EQ(LogsConsultaLme(k.m, "AUTO_CUSTO_ITEM"), 2);
}

TEST(ConsultaLME, ItemsAddedToASavedRequestFollowItsNumbersAndTheFormTakesFive) {
  ConsultaConsultaLme k;
  // The demo's three-month request 1 holds items 1 and 2.
  k.Abre(2, 1);
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_LME");
  EXPECT_FALSE(c.Visible("dbeQTD4"));
  EXPECT_EQ(c.Text("cbxTP_VIGENCIA"), "3 Meses");
  EXPECT_EQ(c.RowCount("dbgItens"), 2);
  for (const char* nome : {"ADALIMUMABE 40 MG INJETÁVEL (SERINGA PREENCHIDA)", "METOTREXATO 2,5 MG (POR COMPRIMIDO)",
                           "ALENDRONATO DE SÓDIO 70 MG (POR COMPRIMIDO)"}) {
    c.Click("btnIncluir");
    c.Choose("dblNOME", nome);
    c.Type("dbeQTD", "1");
  }
  // A sixth has no row on the form.
  c.Click("btnIncluir");
  EXPECT_EQ(c.MessageText(), lme::kMensagemSextoMedicamento);
  FechaMensagens(c);
  EXPECT_EQ(c.RowCount("dbgItens"), 5);
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_LME");
  EXPECT_EQ(Coluna(k.m.dbs.main,
                   "SELECT ID_ITEM || '|' || CD_PROCED FROM AUTO_CUSTO_ITEM WHERE ID_AUTO_CUSTO = 1 "
                   "ORDER BY ID_ITEM"),
            (std::vector<std::string>{"1|0604320108", "2|0604320043", "3|0604380046", "4|0604380062", "5|0604510010"}));
}

TEST(ConsultaLME, TheHistoryRepeatsEarlierRequestsWithoutDoublesOrTheLaterMonths) {
  ConsultaConsultaLme k;
  // A request without medicines is not in the history.
  Executa(k.m.dbs.main,
          "INSERT INTO AUTO_CUSTO (ID_AUTO_CUSTO, NMATRICULA, DATA, CD_UNI_SOL) VALUES (90, 5, '2025-03-15', 1)");
  k.Abre(1);
  TestClient& c = *k.c;
  c.Click("btnIncluir");
  c.Choose("dblNOME", "INSULINA ANÁLOGA DE AÇÃO RÁPIDA 100 UI/ML (FRASCO)");
  c.Type("dbeQTD", "4");
  c.Run([] { frmConsulta_LME().HistoricoClick(); });
  ASSERT_EQ(c.TopForm(), "frmRepetir_LME");
  EXPECT_EQ(c.Text("lblRegistro"), "2/2");  // the newest shown first
  EXPECT_EQ(c.RowCount("dbgItens"), 3);
  c.Click("btnAnterior");
  EXPECT_EQ(c.Text("lblRegistro"), "1/2");
  EXPECT_EQ(c.RowCount("dbgItens"), 2);
  c.Click("btnRepetir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_LME");
  // The insulin already listed keeps its quantity; the other one comes in.
  ASSERT_EQ(c.RowCount("dbgItens"), 2);
  EXPECT_EQ(c.Cell("dbgItens", 0, "QTD"), "4");
  EXPECT_EQ(c.Cell("dbgItens", 1, "CD_PROCED"), "0604320043");
  EXPECT_EQ(c.Text("dbmTRATAMENTOS"), "Insulina NPH e regular desde 2015; metformina 850 mg.");
  // The six-month request: its months 4 to 6 stay behind.
  c.Run([] { frmConsulta_LME().HistoricoClick(); });
  c.Click("btnRepetir");
  ASSERT_EQ(c.RowCount("dbgItens"), 5);
  EXPECT_EQ(c.Cell("dbgItens", 3, "CD_PROCED"), "0604380062");
  EXPECT_EQ(c.Cell("dbgItens", 3, "QTD"), "1500");
  EXPECT_EQ(c.Cell("dbgItens", 3, "QTD4"), "");
  EXPECT_EQ(c.Cell("dbgItens", 4, "NOME"), "ÁCIDO FÓLICO 5 MG (MANIPULADO)");  // a free name
  EXPECT_TRUE(c.Checked("dbxFLG_CAPAZ_LME"));
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM AUTO_CUSTO_ITEM I JOIN AUTO_CUSTO A ON A.ID_AUTO_CUSTO = I.ID_AUTO_CUSTO "
                 "WHERE A.NFICHA = 9811"),
            "5");
}

TEST(ConsultaLME, ASaveTheDatabaseRefusesKeepsTheEditorOpenWithItsData) {
  ConsultaConsultaLme k;
  k.Abre(1);
  TestClient& c = *k.c;
  c.Click("btnIncluir");
  c.Choose("dblNOME", "METOTREXATO 2,5 MG (POR COMPRIMIDO)");
  c.Type("dbeQTD", "30");
  // The database refuses the save (its audit row cannot be written).
  TFaultInjection::FailNth(1, k.m.dbs.log);
  c.Click("btnSalvar");
  EXPECT_TRUE(c.HasMessage());
  FechaMensagens(c);
  EXPECT_TRUE(TFaultInjection::Fired());
  TFaultInjection::Off();
  EXPECT_EQ(c.TopForm(), "frmConsulta_LME");
  EXPECT_EQ(c.Cell("dbgItens", 0, "QTD"), "30");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM AUTO_CUSTO WHERE NFICHA = 9811"), "0");
  EXPECT_EQ(LogsConsultaLme(k.m, "AUTO_CUSTO"), 0);
  // An unknown name is cleared with its message.
  c.Run([] {
    TClientDataSet& i = frmConsulta_LME().cdsACIt;
    i.Edit();
    i.FieldByName("NOME").SetAsString("REMÉDIO QUE NÃO EXISTE");
  });
  EXPECT_EQ(c.MessageText(), "Código do procedimento não encontrado!");
  FechaMensagens(c);
  EXPECT_EQ(c.Cell("dbgItens", 0, "CD_PROCED"), "");
  // The next number is free: the same data saves.
  Executa(k.m.dbs.main, "UPDATE PK SET ID = 10 WHERE TABELA = 'AUTO_CUSTO'");
  c.Choose("dblNOME", "METOTREXATO 2,5 MG (POR COMPRIMIDO)");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_LME");
  EXPECT_EQ(k.Um("SELECT ID_AUTO_CUSTO FROM AUTO_CUSTO WHERE NFICHA = 9811"), "11");
}

// The fault switch fails one step of the save of a new request with two medicines,
// the second one being typed (main database: 2 the request's counter, 7 the second
// medicine's row, 9 the coordinator's commit; log: 3 the second medicine's audit
// row). The user is told once; nothing is written; the editor stays with the
// request in edit and the grid on the second medicine, in edit, as typed; once the
// fault is lifted the same Salvar saves both under one number.
TEST(ConsultaLME, ASaveFailingAtAnyStepKeepsTheEditorAsTypedOnItsMedicine) {
  const struct {
    const char* passo;
    bool log;
    int n;
    const char* mensagem;
  } casos[] = {
      {"the counter", false, 2,
       "Falha de conexão! \nErro original:[Server error: 6191] Erro ao gerar identificador de registro!\n-> Error "
       "writing data to the connection.\n(fault injected at step 2)"},
      {"a medicine's row", false, 7, "Ocorreram Problemas...\n\nError writing data to the connection."},
      {"a medicine's audit row", true, 3, "Falha de conexão!"},
      {"the commit", false, 9, "Falha de conexão!"},
  };
  GravacaoForcada forcada;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.passo);
    ConsultaConsultaLme k;
    k.Abre(1);
    TestClient& c = *k.c;
    c.Type("dbmANAMNESE", "Artrite reumatoide em atividade.");
    c.Click("btnIncluir");
    c.Choose("dblNOME", "ADALIMUMABE 40 MG INJETÁVEL (SERINGA PREENCHIDA)");
    c.Type("dbeQTD", "2");
    c.Click("btnIncluir");
    c.Choose("dblNOME", "METOTREXATO 2,5 MG (POR COMPRIMIDO)");
    c.Type("dbeQTD", "30");
    FechaMensagens(c);
    const std::string antes = BasesConsultaLme(k.m);
    const size_t mensagens = c.Messages().size();
    EXPECT_TRUE(test::ClicaComFalha(c, "btnSalvar", caso.n, caso.log ? k.m.dbs.log : k.m.dbs.main));
    ASSERT_EQ(c.Messages().size(), mensagens + 1);
    EXPECT_EQ(c.Messages().back(), caso.mensagem);
    FechaMensagens(c);
    EXPECT_EQ(BasesConsultaLme(k.m), antes);
    ASSERT_EQ(c.TopForm(), "frmConsulta_LME");
    bool pedido = false, item = false;
    int linha = 0;
    c.Run([&] {
      pedido = EmEdicao(dmVel().cdsAC);
      item = EmEdicao(frmConsulta_LME().cdsACIt);
      linha = frmConsulta_LME().cdsACIt.RecNo();
    });
    EXPECT_TRUE(pedido);
    EXPECT_TRUE(item);
    EXPECT_EQ(linha, 2);
    EXPECT_EQ(c.Text("dbmANAMNESE"), "Artrite reumatoide em atividade.");
    EXPECT_EQ(c.Text("dbeQTD"), "30");
    ASSERT_EQ(c.RowCount("dbgItens"), 2);
    EXPECT_EQ(c.Cell("dbgItens", 0, "CD_PROCED"), "0604380046");
    EXPECT_EQ(c.Cell("dbgItens", 1, "QTD"), "30");
    // The fault lifted: the same Salvar saves the request and both medicines.
    c.Click("btnSalvar");
    FechaMensagens(c);
    EXPECT_NE(c.TopForm(), "frmConsulta_LME");
    EXPECT_EQ(Coluna(k.m.dbs.main,
                     "SELECT I.CD_PROCED || '|' || CAST(I.QTD AS INTEGER) FROM AUTO_CUSTO_ITEM I JOIN AUTO_CUSTO A ON "
                     "A.ID_AUTO_CUSTO = I.ID_AUTO_CUSTO WHERE A.NFICHA = 9811 ORDER BY I.ID_ITEM"),
              (std::vector<std::string>{"0604380046|2", "0604380062|30"}));
    EXPECT_EQ(LogsConsultaLme(k.m, "AUTO_CUSTO"), 1);
    EXPECT_EQ(LogsConsultaLme(k.m, "AUTO_CUSTO_ITEM"), 2);
  }
}
