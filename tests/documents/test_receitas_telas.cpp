// The prescription area's screens and data rules in a session: the posology and
// other-medicine registers from their menu actions (checks, keys, audit rows, the
// merge over every table that names a medicine, all or nothing), a prescription and
// its items numbered in one save, the posology assistant writing into an item, and
// the product searches.
#include <gtest/gtest.h>

#include "data/u_grava_dados.h"
#include "documents/f_pesquisa_produto_generica.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "documents/f_receita_posologia.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/model_teste.h"
#include "model/u_classe_receita.h"
#include "model/u_classe_receita_item.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

int LogsReceitasTelas(const Modulo& m, const std::string& tabela) {
  return std::stoi(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = '" + tabela + "'").front());
}

std::unique_ptr<TestClient> AbreMenu(Modulo& m, const char* acao, const char* tela) {
  auto c = SessaoNaUnidade(m);
  EXPECT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([acao] { MainForm().aclMenu.Find(acao)->Execute(); });
  EXPECT_EQ(c->TopForm(), tela);
  return c;
}

// Other medicines 901 (to be removed) and 902 (kept), referred to by every table
// that names a medicine; patient 1 keeps both in his continuous-use list, patient 2
// only the removed one.
void ReferenciasDosMedicamentos(const Modulo& m) {
  for (
      const char* sql : {
          "INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, FLG_ATIVO) VALUES (901, 'AAA REMOVIDO', 'CP', 'S')",
          "INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, FLG_ATIVO) VALUES (902, 'AAB MANTIDO', 'CP', 'S')",
          "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NMATRICULA, DT_RECEITA) VALUES (1, 2020, 1, 1, '2020-01-01')",
          "INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CD_MEDICAMENTO, QTD) VALUES (1, 2020, 1, 1, 901, 1)",
          "INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CD_MEDICAMENTO, QTD) VALUES (1, 2020, 1, 2, 901, 1)",
          "INSERT INTO RECEITA_MODELO (CD_RECEITA_MODELO, DE_RECEITA_MODELO) VALUES (901, 'MODELO')",
          "INSERT INTO RECEITA_MODELO_ITEM (CD_RECEITA_MODELO, CD_ITEM, CD_MEDICAMENTO, QTD) VALUES (901, 1, 901, 1)",
          "INSERT INTO FICHAATENDIMENTO_RECEITA (CD_UNIDADE, NFICHA, CD_ITEM, CD_MEDICAMENTO, QTD) VALUES (1, 1, 1, 901, 1)",
          "INSERT INTO PRESCRICAO_MODELO_ITEM (CD_PRESCRICAO_MODELO, CD_PRESCRICAO_ITEM, CD_MEDICAMENTO) VALUES (1, 77, 901)",
          "INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CD_MEDICAMENTO) VALUES (1, '901', 901)",
          "INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CD_MEDICAMENTO) VALUES (1, '902', 902)",
          "INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CD_MEDICAMENTO) VALUES (2, '901', 901)",
      })
    Executa(m.dbs.main, sql);
}

// Where the medicines stand: the count of rows naming 901 and 902 in each table.
std::string Situacao(const Modulo& m) {
  std::string r;
  for (const char* t : {"RECEITA_ITEM", "RECEITA_MODELO_ITEM", "FICHAATENDIMENTO_RECEITA", "PRESCRICAO_MODELO_ITEM",
                        "CADSOCIAL_CONTINUO", "CADEST_OUTROS"})
    r += std::string(t) + ":" + Um(m.dbs, std::string("SELECT COUNT(*) FROM ") + t + " WHERE CD_MEDICAMENTO = 901") + "/" +
         Um(m.dbs, std::string("SELECT COUNT(*) FROM ") + t + " WHERE CD_MEDICAMENTO = 902") + " ";
  return r;
}

// Selects the rows of the two medicines, the kept one current, and presses Unificar.
void Unifica(TestClient& c, bool confirma = true) {
  c.Type("edPesquisa", "AA");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  ASSERT_EQ(c.Cell("dbgLista", 0, "CD_MEDICAMENTO"), "901");
  c.SelectRows("dbgLista", {0, 1});
  c.SelectRow("dbgLista", 1);
  if (confirma) c.AnswerNext(mrYes);
  c.Click("btnUnificar");
}

}  // namespace

TEST(Posologias, RegisterFromTheMenuRefusesABlankTextAndNumbersNewRows) {
  Modulo m;
  auto c = AbreMenu(m, "Cad_Posologia", "frmPosologia");
  EXPECT_EQ(c->Text("frmPosologia"), ".: Cadastro de Posologias");
  c->Click("btnIncluir");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição da posologia é obrigatória!");
  FechaMensagens(*c);
  c->Type("dbeDE_POSOLOGIA", "2 comprimidos ao deitar");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(*c);
  const std::string codigo = Um(m.dbs, "SELECT CD_POSOLOGIA FROM POSOLOGIA WHERE DE_POSOLOGIA = '2 COMPRIMIDOS AO DEITAR'");
  EXPECT_NE(codigo, "<nada>");
  EXPECT_NE(codigo, "0");
  EXPECT_EQ(LogsReceitasTelas(m, "POSOLOGIA"), 1);
  // The search matches anywhere in the text.
  c->Type("edPesquisa", "deitar");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
}

TEST(OutrosMedicamentos, NewOnesStartActiveAndBadInputSavesNothing) {
  Modulo m;
  auto c = AbreMenu(m, "Cad_Outros_Medicamentos", "frmOutros_Medicamentos");
  EXPECT_EQ(c->Text("frmOutros_Medicamentos"), ".: Cadastro de Outros Medicamentos");
  const std::string antes = Um(m.dbs, "SELECT COUNT(*) FROM CADEST_OUTROS");
  c->Click("btnIncluir");
  EXPECT_TRUE(c->Checked("dbcFLG_ATIVO"));
  EXPECT_EQ(c->Text("dbcFLG_ATIVO"), "Medicamento Ativo");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O nome do medicamento é obrigatório!");
  FechaMensagens(*c);
  c->Type("dbeDISC1", "loratadina 10 mg");
  c->Type("dbeUNID1", "XYZ");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Unidade não encontrada!");
  FechaMensagens(*c);
  c->Type("dbeUNID1", "CP");
  c->Type("dbeCD_APLICACAO", "99");
  c->Post("dbeCD_APLICACAO", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Tipo de Aplicação não encontrada!");
  FechaMensagens(*c);
  EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM CADEST_OUTROS"), antes);
  c->Type("dbeCD_APLICACAO", "1");
  c->Post("dbeCD_APLICACAO", "exit", Json::object());
  EXPECT_EQ(c->Text("dbeDE_APLICACAO"), "ORAL");
  c->Check("dbcFLG_ATIVO", false);
  EXPECT_EQ(c->Text("dbcFLG_ATIVO"), "Medicamento Inativo");
  c->Check("dbcFLG_ATIVO", true);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(*c);
  EXPECT_EQ(
      Um(m.dbs,
         "SELECT UNID1 || '|' || FLG_ATIVO || '|' || CD_APLICACAO FROM CADEST_OUTROS WHERE DISC1 = 'LORATADINA 10 MG'"),
      "CP|S|1");
  EXPECT_NE(Um(m.dbs, "SELECT CD_MEDICAMENTO FROM CADEST_OUTROS WHERE DISC1 = 'LORATADINA 10 MG'"), "0");
  EXPECT_EQ(LogsReceitasTelas(m, "CADEST_OUTROS"), 1);
}

TEST(OutrosMedicamentos, MergeMovesEveryReferenceThenDeletesInOneSave) {
  Modulo m;
  ReferenciasDosMedicamentos(m);
  auto c = AbreMenu(m, "Cad_Outros_Medicamentos", "frmOutros_Medicamentos");
  // One row: the steps instead.
  c->Type("edPesquisa", "AA");
  c->Click("btnPesquisa");
  c->SelectRows("dbgLista", {0});
  c->Click("btnUnificar");
  EXPECT_NE(c->MessageText().find("você precisa escolher dois medicamentos!"), std::string::npos);
  EXPECT_NE(c->MessageText().find("3) Clique no botão Unificar."), std::string::npos);
  FechaMensagens(*c);
  const size_t antes = c->Messages().size();
  Unifica(*c);
  ASSERT_GT(c->Messages().size(), antes);
  const std::string pergunta = c->Messages()[antes];
  EXPECT_EQ(pergunta.find("Deseja realmente substituir o medicamento: "), 0u) << pergunta;
  EXPECT_NE(pergunta.find("901-AAA REMOVIDO com 2 referência(s)"), std::string::npos) << pergunta;
  EXPECT_LT(pergunta.find("901-AAA REMOVIDO"), pergunta.find("Pelo medicamento: ")) << pergunta;
  EXPECT_NE(pergunta.find("902-AAB MANTIDO com 0 referência(s)"), std::string::npos) << pergunta;
  EXPECT_NE(pergunta.find("Atenção, pois esta alteração não terá como ser desfeita!"), std::string::npos) << pergunta;
  EXPECT_EQ(c->MessageText(), "Unificação realizada com sucesso!");
  FechaMensagens(*c);
  EXPECT_EQ(Situacao(m),
            "RECEITA_ITEM:0/2 RECEITA_MODELO_ITEM:0/1 FICHAATENDIMENTO_RECEITA:0/1 PRESCRICAO_MODELO_ITEM:0/1 "
            "CADSOCIAL_CONTINUO:0/2 CADEST_OUTROS:0/1 ");
  // Patient 1 kept one row of the medicine; patient 2's row took its key.
  EXPECT_EQ(Um(m.dbs,
               "SELECT LIST(NMATRICULA || ':' || CD_ITEM, ',') FROM (SELECT NMATRICULA, CD_ITEM FROM CADSOCIAL_CONTINUO "
               "WHERE CD_MEDICAMENTO = 902 ORDER BY NMATRICULA)"),
            "1:902,2:902");
  EXPECT_EQ(LogsReceitasTelas(m, "RECEITA_ITEM"), 2);
  EXPECT_EQ(LogsReceitasTelas(m, "CADEST_OUTROS"), 1);
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
}

TEST(OutrosMedicamentos, AMergeThatFailsMidwayLeavesEverythingAsItWas) {
  Modulo m;
  ReferenciasDosMedicamentos(m);
  // The sheet's medicines refuse the kept one: the third table of the save fails.
  Executa(m.dbs.main, "ALTER TABLE FICHAATENDIMENTO_RECEITA ADD CONSTRAINT CK_TESTE_UNIFICA CHECK (CD_MEDICAMENTO <> 902)");
  const std::string inicio = Situacao(m);
  const int logs = LogsReceitasTelas(m, "RECEITA_ITEM");
  auto c = AbreMenu(m, "Cad_Outros_Medicamentos", "frmOutros_Medicamentos");
  Unifica(*c);
  for (const std::string& msg : c->Messages()) EXPECT_EQ(msg.find("Unificação realizada com sucesso!"), std::string::npos);
  FechaMensagens(*c);
  EXPECT_EQ(Situacao(m), inicio);
  EXPECT_EQ(LogsReceitasTelas(m, "RECEITA_ITEM"), logs);
  EXPECT_EQ(LogsReceitasTelas(m, "CADEST_OUTROS"), 0);
}

TEST(OutrosMedicamentos, MergeNeedsTheDeleteRight) {
  Modulo m;
  ReferenciasDosMedicamentos(m);
  auto c = AbreMenu(m, "Cad_Outros_Medicamentos", "frmOutros_Medicamentos");
  // Rights given to user 1 after the screen opened: no delete right now.
  Executa(
      m.dbs.main,
      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Cad_Outros_Medicamentos', 'VEL', 'S', 'S', 'N')");
  const std::string inicio = Situacao(m);
  Unifica(*c, false);
  EXPECT_EQ(c->MessageText(), "Você não tem permissão para unificar medicamentos!");
  FechaMensagens(*c);
  EXPECT_EQ(Situacao(m), inicio);
}

TEST(ReceitaDados, HeaderAndItemsNumberedInOneSavePerUnitAndYear) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  std::string u;
  c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
  const std::string contador = "RECEITA-000000" + u + "-2024";
  Executa(m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) "
          "VALUES (" +
              u + ", 9701, '2024-06-10', '08:00', 1, '001', '0000001')");
  Executa(m.dbs.main, "INSERT INTO PK (TABELA, ID) VALUES ('" + contador + "', 1233)");
  const std::string outroAno = "SELECT ID FROM PK WHERE TABELA = 'RECEITA-000000" + u + "-2025'";
  const std::string antes = Um(m.dbs, outroAno);
  c->Run([&] {
    TdmVel& v = dmVel();
    Tdm& d = dm();
    // The sheet comes from the reception's list when the form outside the room asks.
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText("SELECT * FROM FICHAATENDIMENTO WHERE CD_UNIDADE = " + u + " AND NFICHA = 9701");
    d.cdsGet_Data.OpenSetDataTo(dmLista().cdsFicAte);
    v.vLocal_Receita = "frmFicha_Atendimento";
    v.cdsRec.Close();
    v.cdsRec.SetCommandText(TReceita.Get_SQL(1));
    v.cdsRec.Open();
    v.cdsRec.Append();
    EXPECT_TRUE(v.vLocal_Receita.empty());
    EXPECT_EQ(v.cdsRec.FieldByName("CODIGO_RECEITA").AsString(), "0000000-0000-0");
    EXPECT_EQ(v.cdsRec.FieldByName("CD_RECEITA").AsInteger(), 0);
    EXPECT_EQ(v.cdsRec.FieldByName("ANO_RECEITA").AsInteger(), 2024);
    EXPECT_EQ(v.cdsRec.FieldByName("NFICHA").AsInteger(), 9701);
    EXPECT_EQ(v.cdsRec.FieldByName("NMATRICULA").AsInteger(), 1);
    EXPECT_EQ(v.cdsRec.FieldByName("MEDICO").AsString(), "MARINA ALVES PEREIRA");
    v.cdsRec.FieldByName("DT_RECEITA").SetAsDateTime(EncodeDate(2024, 6, 10));
    v.cdsRec.Post();
    v.cdsItRec.Close();
    v.cdsItRec.SetCommandText(TReceita_item.Get_SQL(1));
    v.cdsItRec.Open();
    for (int i = 0; i < 3; ++i) {
      v.cdsItRec.Append();
      v.cdsItRec.FieldByName("CD_MEDICAMENTO").SetAsInteger(1);
      v.cdsItRec.Post();
    }
    // A zero quantity stays in edit.
    v.cdsItRec.Append();
    v.cdsItRec.FieldByName("CD_MEDICAMENTO").SetAsInteger(1);
    v.cdsItRec.FieldByName("QTD").SetAsInteger(0);
    EXPECT_ANY_THROW(v.cdsItRec.Post());
    EXPECT_EQ(v.cdsItRec.State(), dsInsert);
    v.cdsItRec.Cancel();
    // An item not saved yet, cancelled or deleted, gives its number back: the items
    // print from 1 without gaps.
    v.cdsItRec.Last();
    v.cdsItRec.Delete();
    v.cdsItRec.Append();
    v.cdsItRec.FieldByName("CADPRO").SetAsString("001.001.001");
    EXPECT_EQ(v.cdsItRec.FieldByName("CD_ITEM").AsInteger(), 3);
    v.cdsItRec.Post();
    EXPECT_EQ(GravaDados({&v.cdsRec, &v.cdsItRec}), 0);
  });
  FechaMensagens(*c);
  EXPECT_EQ(Um(m.dbs, "SELECT CD_RECEITA FROM RECEITA WHERE NFICHA = 9701"), "1234");
  EXPECT_EQ(Um(m.dbs,
               "SELECT LIST(CD_ITEM || ':' || CD_RECEITA, ',') FROM (SELECT CD_ITEM, CD_RECEITA FROM RECEITA_ITEM "
               "WHERE ANO_RECEITA = 2024 AND CD_UNIDADE = " +
                   u + " ORDER BY CD_ITEM)"),
            "1:1234,2:1234,3:1234");
  EXPECT_EQ(Um(m.dbs, "SELECT DISC1 FROM RECEITA_ITEM I JOIN CADEST P ON P.CADPRO = I.CADPRO WHERE I.CD_RECEITA = 1234"),
            "LOSARTANA POTÁSSICA 50 MG");
  EXPECT_EQ(LogsReceitasTelas(m, "RECEITA"), 1);
  EXPECT_EQ(LogsReceitasTelas(m, "RECEITA_ITEM"), 3);
  // Another year of the same unit numbers from its own counter.
  EXPECT_EQ(Um(m.dbs, "SELECT ID FROM PK WHERE TABELA = '" + contador + "'"), "1234");
  EXPECT_EQ(Um(m.dbs, outroAno), antes);
}

TEST(ReceitaDados, AssistantWritesTextQuantityAndSchemeIntoTheItem) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([&] {
    TdmVel& v = dmVel();
    v.cdsItRec.Close();
    v.cdsItRec.SetCommandText(TReceita_item.Get_SQL(1));
    v.cdsItRec.Open();
    v.cdsItRec.Append();
    for (const char* k : {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA"}) v.cdsItRec.FieldByName(k).SetAsInteger(1);
    EXPECT_EQ(AbreAssistentePosologia(v.cdsItRec), mrNone);
  });
  EXPECT_EQ(c->MessageText(), "Primeiro informe o medicamento!");
  FechaMensagens(*c);
  c->Run([&] {
    TdmVel& v = dmVel();
    v.cdsItRec.FieldByName("CADPRO").SetAsString("001.004.001");
    v.cdsItRec.FieldByName("UNID1").SetAsString("COMPRIMIDO");
    AbreAssistentePosologia(v.cdsItRec);
  });
  ASSERT_EQ(c->TopForm(), "frmReceita_Posologia");
  EXPECT_EQ(c->Text("cmbFLG_FREQUENCIA"), "Intervalo");
  c->Choose("cmbFLG_INTERVALO", "8 horas");
  c->Type("edTRATAMENTO", "7");
  EXPECT_EQ(c->Text("edPosologia"), "1 comprimido a cada 8 horas durante 7 dia(s)");
  EXPECT_EQ(c->Text("edQuantidade"), "21");
  c->Click("btnSalvar");
  EXPECT_NE(c->TopForm(), "frmReceita_Posologia");
  c->Run([&] {
    TClientDataSet& i = dmVel().cdsItRec;
    EXPECT_EQ(i.State(), dsBrowse);
    EXPECT_EQ(i.FieldByName("POSOLOGIA").AsString(), "1 comprimido a cada 8 horas durante 7 dia(s)");
    EXPECT_EQ(i.FieldByName("QTD").AsInteger(), 21);
    EXPECT_EQ(i.FieldByName("FLG_FREQUENCIA").AsString() + i.FieldByName("FLG_INTERVALO").AsString() +
                  i.FieldByName("TRATAMENTO").AsString() + i.FieldByName("FLG_TRATAMENTO").AsString(),
              "I087D");
  });
  // An indefinite treatment is refused and the item stays in edit.
  c->Run([&] { AbreAssistentePosologia(dmVel().cdsItRec); });
  c->Choose("cmbFLG_TRATAMENTO", "indeterminado");
  EXPECT_EQ(c->Text("edQuantidade"), "0");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Posologia inválida ! Revise.");
  FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmReceita_Posologia");
  c->Click("btnCancelar");
  c->Run([&] { EXPECT_EQ(dmVel().cdsItRec.State(), dsEdit); });
}

TEST(PesquisaProdutos, BalanceByStockModeStockProductsFirst) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  auto linhas = [&](const TOpcoesProdutoReceita& o) {
    TConsultaPesquisa q = TfrmPesq_Produto_Receita::Consulta(o);
    Parametros ps(q.Parametros.begin(), q.Parametros.end());
    auto cds = Abrir(dm, q.SQL + " ORDER BY 4", ps);
    return Linhas(*cds, {"DISC1", "TIPO", "ESTOQUE_TOTAL"});
  };
  TOpcoesProdutoReceita o;
  o.Texto = "losartana";
  o.UnidadeAtual = 2;
  o.UnidadeEstoque = 1;
  const struct {
    char modo;
    int referencia;
    const char* saldo;
  } casos[] = {{'G', -1, "2160"}, {'A', -1, "360"}, {'P', -1, "1800"}, {'E', -1, "2160"}, {'E', 0, "360"}, {'E', 1, "1800"}};
  for (auto k : casos) {
    o.ModoEstoque = k.modo;
    o.ReferenciaEstoque = k.referencia;
    EXPECT_EQ(linhas(o), (std::vector<std::string>{std::string("  LOSARTANA POTÁSSICA 50 MG|P|") + k.saldo})) << k.modo;
  }
  // Both kinds, stock products first; not prescribable ones never; inactive ones only when not asked.
  o = {};
  o.Contendo = true;
  o.Texto = "omepraz";
  EXPECT_EQ(linhas(o), (std::vector<std::string>{"OMEPRAZOL 20 MG|O|-", "OMEPRAZOL 20MG CAPSULA|O|-"}));
  o.Texto = "";
  o.Tipo = 1;
  std::vector<std::string> todos = linhas(o);
  for (const std::string& l : todos) EXPECT_EQ(l.substr(0, 2), "  ") << l;
  EXPECT_EQ(std::count_if(todos.begin(), todos.end(), [](auto& l) { return l.find("GAZE") != std::string::npos; }), 0);
  EXPECT_EQ(std::count_if(todos.begin(), todos.end(), [](auto& l) { return l.find("CEFALEXINA") != std::string::npos; }), 1);
  o.SomenteAtivos = true;
  todos = linhas(o);
  EXPECT_EQ(std::count_if(todos.begin(), todos.end(), [](auto& l) { return l.find("CEFALEXINA") != std::string::npos; }), 0);
  o.Tipo = 2;
  todos = linhas(o);
  EXPECT_EQ(std::count_if(todos.begin(), todos.end(), [](auto& l) { return l.find("RANITIDINA") != std::string::npos; }), 0);
}

TEST(PesquisaProdutos, GenericSearchByNameIdBarCodeAndList) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  auto codigos = [&](int campo, const char* texto, bool unidade) {
    TOpcoesProdutoGenerica o;
    o.Campo = campo;
    o.Texto = texto;
    o.Unidade = 1;
    o.SomenteUnidade = unidade;
    TConsultaPesquisa q = TfrmPesq_Produto_Generica::Consulta(o);
    Parametros ps(q.Parametros.begin(), q.Parametros.end());
    auto cds = Abrir(dm, q.SQL + " ORDER BY C.CADPRO", ps);
    return Linhas(*cds, {"CADPRO"});
  };
  EXPECT_EQ(codigos(0, "losar", false), (std::vector<std::string>{"001.001.001"}));
  EXPECT_EQ(codigos(2, "1008", false), (std::vector<std::string>{"001.004.001"}));
  EXPECT_EQ(codigos(4, "7896004700014", false), (std::vector<std::string>{"001.001.001"}));
  EXPECT_EQ(codigos(3, "LISTA C1", false), (std::vector<std::string>{"001.002.003"}));
  EXPECT_EQ(codigos(1, "CAIXA COM 21", false), (std::vector<std::string>{"001.003.001"}));
  // Only products the unit has stock history for: the inactive antibiotic has none.
  EXPECT_EQ(codigos(0, "CEFALEXINA", true), std::vector<std::string>{});
  EXPECT_EQ(codigos(0, "CEFALEXINA", false), (std::vector<std::string>{"001.003.002"}));
}
