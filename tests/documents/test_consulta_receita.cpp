// The consulting room's prescription editor through a stand-in of the consultation
// screen (which opens cdsRec and shows the editor with Tag 1 or 2): an include with
// the product search, a model applied twice and a typed item, saved in one
// transaction; a failed save keeping the editor open with nothing written; the
// clean-up of an empty include; a change; the default layout; the model search's
// owner filter; a save that fails at any step.
#include <gtest/gtest.h>

#include "data/u_rotinas_dataset.h"
#include "documents/f_consulta_receita.h"
#include "documents/f_pesquisa_receita_modelo.h"
#include "documents/u_dm_consulta.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/model_teste.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_receita.h"
#include "platform/db/connection.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

int LogsConsultaReceita(const Modulo& m, const std::string& tabela) {
  return std::stoi(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = '" + tabela + "'").front());
}

// The consultation screen's part: the sheet under consultation and the editor
// opened on it (Tag 1 include; Tag 2 change of the prescription given).
struct ConsultaConsultaReceita {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  static constexpr int kFicha = 9801;
  ConsultaConsultaReceita() {
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) "
            "VALUES (" +
                u + ", 9801, '2025-03-20', '09:00', 1, '001', '0000001')");
    Executa(m.dbs.main,
            "INSERT INTO RECEITA_MODELO (CD_RECEITA_MODELO, DE_RECEITA_MODELO, CD_MEDICO, OBSERVACAO) "
            "VALUES (501, 'HIPERTENSÃO', '0000001', 'Retorno em 30 dias')");
    Executa(m.dbs.main,
            "INSERT INTO RECEITA_MODELO_ITEM (CD_RECEITA_MODELO, CD_ITEM, CADPRO, QTD, POSOLOGIA, CD_APLICACAO) "
            "VALUES (501, 1, '001.001.001', 0, '1 COMPRIMIDO A CADA 12 HORAS', 1)");
    Executa(m.dbs.main,
            "INSERT INTO RECEITA_MODELO_ITEM (CD_RECEITA_MODELO, CD_ITEM, CD_MEDICAMENTO, QTD, POSOLOGIA) "
            "VALUES (501, 2, 2, 30, '1 CÁPSULA EM JEJUM')");
  }
  void Abre(int tag, int receita = 0) {
    c->Run([&, tag, receita] {
      TdmVel& v = dmVel();
      v.cdsPos.Close();
      v.cdsPos.SetCommandText(TFichaatendimento.Get_SQL(2));
      v.cdsPos.Params.ParamByName("CD_UNIDADE").SetAsString(u);
      v.cdsPos.Params.ParamByName("NFICHA").SetAsInteger(kFicha);
      v.cdsPos.Open();
      v.cdsRec.Close();
      v.cdsRec.SetCommandText(TReceita.Get_SQL(tag == 1 ? 2 : 3));
      v.cdsRec.Params.ParamByName("CD_UNIDADE").SetAsString(u);
      if (tag == 1) {
        v.cdsRec.Params.ParamByName("NFICHA").SetAsInteger(kFicha);
      } else {
        v.cdsRec.Params.ParamByName("ANO_RECEITA").SetAsInteger(2025);
        v.cdsRec.Params.ParamByName("CD_RECEITA").SetAsInteger(receita);
      }
      v.cdsRec.Open();
      AbreTela(TPedidoTela{"", "frmConsulta_Receita", tag});
    });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
};

// What a failed save must leave as it was: the prescriptions, their items, the
// counters and the audit rows.
std::string BasesConsultaReceita(const Modulo& m) {
  std::string t;
  for (const char* sql : {"SELECT CD_UNIDADE || '|' || ANO_RECEITA || '|' || CD_RECEITA FROM RECEITA ORDER BY 1",
                          "SELECT CD_UNIDADE || '|' || ANO_RECEITA || '|' || CD_RECEITA || '|' || CD_ITEM FROM "
                          "RECEITA_ITEM ORDER BY 1",
                          "SELECT TABELA || '|' || ID FROM PK ORDER BY 1"})
    for (const std::string& l : Coluna(m.dbs.main, sql)) t += l + "\n";
  return t + Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG").front();
}

}  // namespace

TEST(ConsultaReceita, IncludeWithSearchModelsTwiceAndATypedItemSavesInOneTransaction) {
  ConsultaConsultaReceita k;
  k.Abre(1);
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(c.Text("frmConsulta_Receita"), ".: Consultório - Receituário");
  EXPECT_EQ(c.Text("dbeCODIGO_RECEITA"), "0000000-0000-0");
  // [F2] - Medicamento: the search's current row becomes the item.
  c.Click("btnIncluirItem");
  c.Click("btnMedicamento");
  ASSERT_EQ(c.TopForm(), "frmPesq_Produto_Receita");
  c.Type("edConteudo", "METFORMINA");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnok");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(c.Text("dbeCADPRO"), "001.004.001");
  c.Type("dbeQTD", "60");
  // The model, twice: its items are added once and updated the second time.
  for (int vez = 0; vez < 2; ++vez) {
    c.Run([] { frmConsulta_Receita().AplicaModelo(501); });
    EXPECT_EQ(c.RowCount("dbgItens"), 3) << vez;
  }
  EXPECT_EQ(c.Cell("dbgItens", 0, "DISC1"), "METFORMINA 850 MG");
  EXPECT_EQ(c.Cell("dbgItens", 1, "QTD"), "1");  // a model quantity of 0 counts 1
  EXPECT_EQ(c.Cell("dbgItens", 2, "POSOLOGIA"), "1 CÁPSULA EM JEJUM");
  EXPECT_EQ(c.Text("dbmRECEITA"), "Retorno em 30 dias");
  // A zero quantity keeps the editor open with the item in edit.
  c.Key("dbgItens", vk::Insert);
  c.Type("dbeCADPRO", "001.002.001");
  c.Type("dbeQTD", "0");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "É obrigatório informar a quantidade receitada!");
  FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA WHERE NFICHA = 9801"), "0");
  c.Type("dbeQTD", "20");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Receita");
  const std::string numero = k.Um("SELECT CD_RECEITA FROM RECEITA WHERE NFICHA = 9801");
  ASSERT_NE(numero, "<nada>");
  EXPECT_EQ(k.Um("SELECT CAST(DT_RECEITA AS VARCHAR(10)) FROM RECEITA WHERE NFICHA = 9801"), "2025-03-20");
  EXPECT_EQ(k.Um("SELECT LIST(CD_ITEM || ':' || COALESCE(CADPRO, CD_MEDICAMENTO) || ':' || QTD, ',') FROM (SELECT * FROM "
                 "RECEITA_ITEM WHERE CD_RECEITA = " +
                 numero + " AND ANO_RECEITA = 2025 ORDER BY CD_ITEM)"),
            "1:001.004.001:60,2:001.001.001:1,3:2:30,4:001.002.001:20");
  EXPECT_EQ(LogsConsultaReceita(k.m, "RECEITA"), 1);
  EXPECT_EQ(LogsConsultaReceita(k.m, "RECEITA_ITEM"), 4);
}

// Items are numbered from 1 without the drafts deleted before a save; a stored item
// deleted in a change keeps its number from the new ones of the same save.
TEST(ConsultaReceita, ADeletedDraftGivesItsNumberBack) {
  ConsultaConsultaReceita k;
  TestClient& c = *k.c;
  k.Abre(1);
  c.Click("btnIncluirItem");
  c.Type("dbeCADPRO", "001.002.001");
  c.Click("btnExcluirItem");
  c.Click("btnIncluirItem");
  c.Type("dbeCADPRO", "001.001.002");
  c.Click("btnSalvar");
  FechaMensagens(c);
  ASSERT_NE(c.TopForm(), "frmConsulta_Receita");
  const std::string numero = k.Um("SELECT CD_RECEITA FROM RECEITA WHERE NFICHA = 9801");
  const std::string itens =
      "SELECT LIST(CD_ITEM || ':' || CADPRO, ',') FROM (SELECT * FROM RECEITA_ITEM WHERE "
      "ANO_RECEITA = 2025 AND CD_RECEITA = " +
      numero + " ORDER BY CD_ITEM)";
  EXPECT_EQ(k.Um(itens), "1:001.001.002");
  k.Abre(2, std::stoi(numero));
  ASSERT_EQ(c.TopForm(), "frmConsulta_Receita");
  c.Click("btnExcluirItem");
  c.Click("btnIncluirItem");
  c.Type("dbeCADPRO", "001.004.001");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um(itens), "2:001.004.001");
}

TEST(ConsultaReceita, AFailedSaveKeepsTheEditorOpenAndWritesNothing) {
  ConsultaConsultaReceita k;
  // The unit's counter of 2025 gives a number that already exists.
  Executa(k.m.dbs.main,
          "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NMATRICULA) VALUES (" + k.u + ", 2025, 41, 1)");
  Executa(k.m.dbs.main,
          "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('RECEITA-000000" + k.u + "-2025', 40) MATCHING (TABELA)");
  k.Abre(1);
  TestClient& c = *k.c;
  c.Click("btnIncluirItem");
  c.Type("dbeCADPRO", "001.002.001");
  c.Click("btnSalvar");
  EXPECT_TRUE(c.HasMessage());
  FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA WHERE NFICHA = 9801"), "0");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA_ITEM WHERE CD_RECEITA = 41"), "0");
  EXPECT_EQ(LogsConsultaReceita(k.m, "RECEITA"), 0);
  // Cancelar drops everything.
  c.Click("btnCancelar");
  EXPECT_NE(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA WHERE NFICHA = 9801"), "0");
}

TEST(ConsultaReceita, AnEmptyIncludeLeavesNoHeaderAndAChangeKeepsItsItems) {
  ConsultaConsultaReceita k;
  TestClient& c = *k.c;
  k.Abre(1);
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA WHERE NFICHA = 9801"), "0");
  // A prescription with only its observation stays; an empty item goes with its header.
  Executa(k.m.dbs.main, "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA, RECEITA) VALUES (" +
                            k.u + ", 2025, 71, 9801, 1, 'Só orientações')");
  Executa(k.m.dbs.main, "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA) VALUES (" + k.u +
                            ", 2025, 72, 9801, 1)");
  Executa(k.m.dbs.main, "INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, QTD) VALUES (" + k.u +
                            ", 2025, 72, 1, 1)");
  k.Abre(2, 71);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Receita");
  c.Click("btnIncluirItem");
  c.Type("dbeCADPRO", "001.001.002");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA_ITEM WHERE CD_RECEITA = 71 AND CADPRO = '001.001.002'"), "1");
  EXPECT_EQ(k.Um("SELECT CAST(DT_RECEITA AS VARCHAR(10)) FROM RECEITA WHERE CD_RECEITA = 71"), "2025-03-20");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA WHERE CD_RECEITA = 72"), "0");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA_ITEM WHERE CD_RECEITA = 72"), "0");
}

TEST(ConsultaReceita, DefaultLayoutOfTheInclude) {
  struct Caso {
    const char* nome;
    std::vector<std::string> layouts;  // NOME:DESCRICAO:FLG_PADRAO
    const char* esperado;
  };
  const Caso casos[] = {
      {"none", {}, ""},
      {"one", {"REC1:RECEITA SIMPLES:N"}, "REC1"},
      {"several, none marked", {"REC2:B RECEITA:N", "REC1:A RECEITA:N"}, "REC1"},
      {"several, one marked", {"REC1:A RECEITA:N", "REC2:B RECEITA:S", "REC3:C RECEITA:N"}, "REC2"},
  };
  for (const Caso& k : casos) {
    ConsultaConsultaReceita s;
    Executa(s.m.dbs.main, "DELETE FROM RELATORIO WHERE ORIGEM = 'RECEITAS'");
    for (const std::string& l : k.layouts) {
      const size_t a = l.find(':'), b = l.rfind(':');
      Executa(s.m.dbs.main, "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, FLG_PADRAO) VALUES ('" + l.substr(0, a) +
                                "', '" + l.substr(a + 1, b - a - 1) + "', 'RECEITAS', '" + l.substr(b + 1) + "')");
    }
    s.Abre(1);
    std::string layout;
    s.c->Run([&] { layout = dmVel().cdsRec.FieldByName("LAYOUT").AsString(); });
    EXPECT_EQ(layout, k.esperado) << k.nome;
  }
}

TEST(ConsultaReceita, ModelSearchOwnerFilterAndPublicModelsAreNotChanged) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  dm.Executar(
      "INSERT INTO RECEITA_MODELO (CD_RECEITA_MODELO, DE_RECEITA_MODELO, CD_MEDICO) VALUES (601, 'Asma leve', '0000001');"
      "INSERT INTO RECEITA_MODELO (CD_RECEITA_MODELO, DE_RECEITA_MODELO, CD_MEDICO) VALUES (602, 'ASMA GRAVE', NULL);"
      "INSERT INTO RECEITA_MODELO (CD_RECEITA_MODELO, DE_RECEITA_MODELO, CD_MEDICO) VALUES (603, 'ASMA INFANTIL', '0000002');");
  const struct {
    const char* medico;
    bool publicos, contendo;
    const char* texto;
    const char* codigos;
  } casos[] = {
      {"0000001", true, false, "asma", "602,601"},  // upper-cased on both sides: "Asma leve" is found
      {"0000001", false, false, "", "601"},
      {"0000001", true, true, "GRAVE", "602"},
      {"", true, false, "", "602"},  // without a professional: the public ones only
      {"", false, false, "", ""},
  };
  for (auto k : casos) {
    TConsultaPesquisa q = TfrmPesq_Modelos_Receita::Consulta(k.medico, k.publicos, k.contendo, k.texto);
    Parametros ps(q.Parametros.begin(), q.Parametros.end());
    auto cds = Abrir(dm, q.SQL, ps);
    std::string r;
    for (const std::string& l : Linhas(*cds, {"CD_RECEITA_MODELO"}))
      if (l == "601" || l == "602" || l == "603") r += (r.empty() ? "" : ",") + l;
    EXPECT_EQ(r, k.codigos) << k.medico << " " << k.texto;
  }
}

TEST(ConsultaReceita, HistoryRepeatsTheShownPrescriptionAndContinuousUseAddsEachOnce) {
  ConsultaConsultaReceita k;
  TestClient& c = *k.c;
  Executa(k.m.dbs.main,
          "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NMATRICULA, DT_RECEITA, LAYOUT, RECEITA) "
          "VALUES (" +
              k.u + ", 2024, 81, 1, '2024-11-05', 'REC1', 'Repetir por 3 meses')");
  Executa(k.m.dbs.main,
          "INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA) "
          "VALUES (" +
              k.u + ", 2024, 81, 1, '001.001.003', 30, '1 COMPRIMIDO AO DIA')");
  Executa(k.m.dbs.main,
          "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NMATRICULA, DT_RECEITA, RECEITA) "
          "VALUES (" +
              k.u + ", 2024, 82, 1, '2024-12-01', 'Só orientação')");
  k.Abre(1);
  c.Run([] { frmConsulta_Receita().HistoricoClick(); });
  ASSERT_EQ(c.TopForm(), "frmRepetir_Receita");
  EXPECT_EQ(c.Text("lblContador"), "3/3");  // the newest first (the demo's of March 2025)
  // An observation only: listed, nothing to repeat.
  c.Click("btnAnterior");
  EXPECT_EQ(c.Text("lblContador"), "2/3");
  c.Click("btnRepetir");
  EXPECT_EQ(c.TopForm(), "frmRepetir_Receita");
  c.Click("btnAnterior");
  EXPECT_EQ(c.Text("lblContador"), "1/3");
  c.Click("btnRepetir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(c.RowCount("dbgItens"), 1);
  EXPECT_EQ(c.Cell("dbgItens", 0, "POSOLOGIA"), "1 COMPRIMIDO AO DIA");
  EXPECT_EQ(c.Text("dbmRECEITA"), "Repetir por 3 meses");

  // Continuous use: the patient's list, assigned twice, each medicine once.
  Executa(k.m.dbs.main,
          "INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CD_MEDICAMENTO, DOSE_RECEITA, POSOLOGIA) "
          "VALUES (1, '3', 3, 0, '2 JATOS SE FALTA DE AR')");
  c.Run([] { frmConsulta_Receita().UsoContinuoClick(); });
  ASSERT_EQ(c.TopForm(), "frmUso_Continuo");
  const int linhas = c.RowCount("dbgItens");
  EXPECT_GE(linhas, 2);
  EXPECT_TRUE(c.Visible("lblInstrucao"));
  constexpr int kF4 = vk::F1 + 3;
  c.Key("dbgItens", kF4);
  c.Key("dbgItens", kF4);
  // A row in edit is not assigned.
  c.Type("dbePOSOLOGIA", "MUDOU");
  c.Key("dbgItens", kF4);
  EXPECT_EQ(c.MessageText(), "Salve o registro antes de atribuí-lo à requisição!");
  FechaMensagens(c);
  c.Click("btnCancelar");
  c.Click("btnSair");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(c.RowCount("dbgItens"), 1 + linhas);
  bool achou = false;
  for (int i = 0; i < c.RowCount("dbgItens"); ++i)
    if (c.Cell("dbgItens", i, "POSOLOGIA") == "2 JATOS SE FALTA DE AR") {
      achou = true;
      EXPECT_EQ(c.Cell("dbgItens", i, "QTD"), "1");  // no quantity to prescribe: 1
    }
  EXPECT_TRUE(achou);
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA_ITEM I JOIN RECEITA R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO_RECEITA = "
                 "I.ANO_RECEITA AND R.CD_RECEITA = I.CD_RECEITA WHERE R.NFICHA = 9801"),
            std::to_string(1 + linhas));
}

TEST(ConsultaReceita, ModelRegisterFromTheSearchOwnAndPublicModels) {
  ConsultaConsultaReceita k;
  TestClient& c = *k.c;
  k.Abre(1);
  c.Run([] { frmConsulta_Receita().ModelosClick(); });
  ASSERT_EQ(c.TopForm(), "frmPesq_Modelos_Receita");
  c.Click("btnPesquisa");
  // The public seeded model cannot be changed.
  int publico = -1;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "DE_RECEITA_MODELO") == "DIABETES TIPO 2 - INÍCIO") publico = i;
  ASSERT_GE(publico, 0);
  c.SelectRow("dbgLista", publico);
  c.Click("btnAlterar");
  EXPECT_EQ(c.MessageText(), "Este modelo é público e não pode ser alterado!");
  FechaMensagens(c);
  // A new model, owned by the sheet's professional, with one item.
  c.Click("btnnovo");
  ASSERT_EQ(c.TopForm(), "frmReceita_Modelo");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "A descrição do modelo é obrigatória!");
  FechaMensagens(c);
  c.Type("dbeDE_RECEITA_MODELO", "asma leve");
  c.Key("dbgItens", vk::Insert);
  c.Click("btnMedicamentos");
  ASSERT_EQ(c.TopForm(), "frmPesq_Produto_Receita");
  c.Type("edConteudo", "SALBUTAMOL");
  c.Click("btnPesquisa");
  c.Click("btnok");
  c.Type("dbeQTD", "1");
  c.Type("dbePOSOLOGIA", "2 jatos se falta de ar");
  c.Click("btnSalvar");
  FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmPesq_Modelos_Receita");
  const std::string modelo = k.Um("SELECT CD_RECEITA_MODELO FROM RECEITA_MODELO WHERE DE_RECEITA_MODELO = 'ASMA LEVE'");
  EXPECT_EQ(k.Um("SELECT CD_MEDICO FROM RECEITA_MODELO WHERE CD_RECEITA_MODELO = " + modelo), "0000001");
  EXPECT_EQ(k.Um("SELECT CD_MEDICAMENTO || '|' || POSOLOGIA FROM RECEITA_MODELO_ITEM WHERE CD_RECEITA_MODELO = " + modelo),
            "3|2 JATOS SE FALTA DE AR");
  // Changing the own model: the box shows it is not public; ticked, it becomes public.
  c.Type("edConteudo", "ASMA");
  c.Click("btnPesquisa");
  c.SelectRow("dbgLista", 0);
  c.Click("btnAlterar");
  ASSERT_EQ(c.TopForm(), "frmReceita_Modelo");
  EXPECT_FALSE(c.Checked("chPublico"));
  c.Check("chPublico", true);
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COALESCE(CD_MEDICO, 'PUBLICO') FROM RECEITA_MODELO WHERE CD_RECEITA_MODELO = " + modelo),
            "PUBLICO");
  // Chosen in the search, applied to the prescription.
  c.Click("btnok");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Receita");
  EXPECT_EQ(c.RowCount("dbgItens"), 1);
}

// The fault switch fails one step of the save of a new prescription with two
// items, the second one being typed (main database: 3 the header's row, 9 the
// coordinator's commit; log: 2 the first item's audit row). The user is told
// once; nothing is written; the editor stays with the header and the second item
// in edit, as typed, the grid on that item; once the fault is lifted the same
// Salvar saves both.
TEST(ConsultaReceita, ASaveFailingAtAnyStepKeepsTheEditorAsTypedOnItsItem) {
  const struct {
    const char* passo;
    bool log;
    int n;
    const char* mensagem;
  } casos[] = {
      {"the header's row", false, 3, "Ocorreram Problemas...\n\nError writing data to the connection."},
      {"an item's audit row", true, 2, "Falha de conexão!"},
      {"the commit", false, 9, "Falha de conexão!"},
  };
  GravacaoForcada forcada;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.passo);
    ConsultaConsultaReceita k;
    k.Abre(1);
    TestClient& c = *k.c;
    c.Type("dbmRECEITA", "Retorno em 30 dias.");
    c.Click("btnIncluirItem");
    c.Type("dbeCADPRO", "001.002.001");
    c.Type("dbeQTD", "20");
    c.Click("btnIncluirItem");
    c.Type("dbeCADPRO", "001.004.001");
    c.Type("dbeQTD", "60");
    FechaMensagens(c);
    const std::string antes = BasesConsultaReceita(k.m);
    const size_t mensagens = c.Messages().size();
    EXPECT_TRUE(test::ClicaComFalha(c, "btnSalvar", caso.n, caso.log ? k.m.dbs.log : k.m.dbs.main));
    ASSERT_EQ(c.Messages().size(), mensagens + 1);
    EXPECT_EQ(c.Messages().back(), caso.mensagem);
    FechaMensagens(c);
    EXPECT_EQ(BasesConsultaReceita(k.m), antes);
    ASSERT_EQ(c.TopForm(), "frmConsulta_Receita");
    bool cabecalho = false, item = false;
    int linha = 0;
    c.Run([&] {
      cabecalho = EmEdicao(dmVel().cdsRec);
      item = EmEdicao(dmVel().cdsItRec);
      linha = dmVel().cdsItRec.RecNo();
    });
    EXPECT_TRUE(cabecalho);
    EXPECT_TRUE(item);
    EXPECT_EQ(linha, 2);
    EXPECT_EQ(c.Text("dbmRECEITA"), "Retorno em 30 dias.");
    EXPECT_EQ(c.Text("dbeCADPRO"), "001.004.001");
    EXPECT_EQ(c.Text("dbeQTD"), "60");
    ASSERT_EQ(c.RowCount("dbgItens"), 2);
    EXPECT_EQ(c.Cell("dbgItens", 0, "CADPRO"), "001.002.001");
    // The fault lifted: the same Salvar saves the header and both items.
    c.Click("btnSalvar");
    FechaMensagens(c);
    EXPECT_NE(c.TopForm(), "frmConsulta_Receita");
    EXPECT_EQ(k.Um("SELECT LIST(CD_ITEM || ':' || CADPRO || ':' || QTD, ',') FROM (SELECT I.* FROM RECEITA_ITEM I "
                   "JOIN RECEITA R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO_RECEITA = I.ANO_RECEITA AND R.CD_RECEITA = "
                   "I.CD_RECEITA WHERE R.NFICHA = 9801 ORDER BY I.CD_ITEM)"),
              "1:001.002.001:20,2:001.004.001:60");
    EXPECT_EQ(LogsConsultaReceita(k.m, "RECEITA"), 1);
    EXPECT_EQ(LogsConsultaReceita(k.m, "RECEITA_ITEM"), 2);
  }
}
