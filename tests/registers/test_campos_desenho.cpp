// The custom-field register (the proposed column name, the save checks and the
// kind rule, the column made by the save, hostile names) and the layout designer
// (fields placed from the picker, moved, saved in one save that a failure leaves
// undone, "Limpar Tela" taking effect at the next save, reloading as placed).
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "registers/fields/f_campo_customizado.h"
#include "registers/fields/f_customizar.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

std::string Coluna(const test::Databases& dbs, const std::string& tabela, const std::string& campo) {
  return test::Um(dbs, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '" + tabela +
                           "' AND TRIM(RDB$FIELD_NAME) = '" + campo + "'");
}

void AbreRegistro(TestClient& c, const std::string& questionario) {
  c.Run([&] {
    TfrmCampo_Customizado& f = frmCampo_Customizado();
    f.vOrigem = "FICHAATENDIMENTO_CUSTOMIZADO";
    f.vQuestionario = questionario;
    f.ShowModal();
  });
}

void AbreDesenho(TestClient& c) {
  c.Run([] {
    AbreTela(TPedidoTela{"", "frmCustomizar", 0}.Com("ORIGEM", "FICHAATENDIMENTO_CUSTOMIZADO").Com("QUESTIONARIO", 1));
  });
}

}  // namespace

TEST(CamposCustomizados, ProposedNameChecksAndTheColumn) {
  EXPECT_EQ(TfrmCampo_Customizado::NomeColuna("Pressão Arterial"), "CTM_PRESSAO_ARTERIAL");
  EXPECT_EQ(TfrmCampo_Customizado::NomeColuna(" Nº de filhos? "), "CTM_N_DE_FILHOS");
  TComandoCadastro q = TfrmCampo_Customizado::Pesquisa("FICHAATENDIMENTO_CUSTOMIZADO", "1", "pressão");
  EXPECT_NE(q.SQL.find("UPPER(ROTULO) LIKE '%' || :ROTULO || '%' AND CD_QUESTIONARIO = :CD_QUESTIONARIO"), std::string::npos)
      << q.SQL;
  EXPECT_EQ(q.Params.ParamByName("ROTULO").AsString(), "PRESSÃO");

  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const test::Databases& db = m.dbs;
  AbreRegistro(*c, "1");
  ASSERT_EQ(c->TopForm(), "frmCampo_Customizado");
  EXPECT_EQ(c->RowCount("dbgLista"), 3);

  // The table of the save checks: what is typed, the message.
  struct Caso {
    const char *kind, *tipo, *tamanho, *v1, *v2, *msg;
  } casos[] = {
      {"Edit", "Escrita/Livre", "", "", "", "Informe o tamanho do campo no banco de dados!"},
      {"Edit", "Escrita/Livre", "300", "", "", "Um campo do tipo escrita deve ter tamanho entre 1 e 256 caracteres!"},
      {"Combo", nullptr, "10", "ALTA", "", "Informe pelo menos duas opções pro combobox!"},
      {"Checkbox", nullptr, nullptr, "", "NÃO", "Informe o valor do campo quando o checkbox estiver marcado!"},
      {"Checkbox", nullptr, nullptr, "SIM", "", "Informe o valor do campo quando o checkbox estiver desmarcado!"},
  };
  c->Click("btnIncluir");
  c->Type("dbeROTULO", "Pressão Arterial");
  EXPECT_EQ(c->Text("dbeCAMPO"), "CTM_PRESSAO_ARTERIAL");
  for (const Caso& k : casos) {
    c->Choose("cbFLAG_APRESENTACAO", k.kind);
    if (k.tipo) c->Choose("cbFLAG_TIPO", k.tipo);
    if (k.tamanho) c->Type("dbeTAMANHO", k.tamanho);
    if (c->Enabled("dbeVALOR1")) {
      c->Type("dbeVALOR1", k.v1);
      c->Type("dbeVALOR2", k.v2);
    }
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), k.msg) << k.kind << " " << (k.tamanho ? k.tamanho : "");
    test::FechaMensagens(*c);
  }
  EXPECT_EQ(Coluna(db, "FICHAATENDIMENTO_CUSTOMIZADO", "CTM_PRESSAO_ARTERIAL"), "0");
  // The kind rule: a check box has no size or screen width; SIM / NÃO gives size 3.
  EXPECT_FALSE(c->Enabled("dbeTAMANHO"));
  EXPECT_FALSE(c->Enabled("cbFLAG_PROPORCAO"));
  EXPECT_FALSE(c->Enabled("dbeVALOR3"));
  c->Type("dbeVALOR1", "SIM");
  c->Type("dbeVALOR2", "NÃO");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(db,
                     "SELECT FLAG_TIPO || TAMANHO || '-' || FLAG_ORDEM || '-' || CD_QUESTIONARIO FROM CAMPO_CUSTOMIZADO "
                     "WHERE CAMPO = 'CTM_PRESSAO_ARTERIAL'"),
            "S3-4-1");
  EXPECT_EQ(Coluna(db, "FICHAATENDIMENTO_CUSTOMIZADO", "CTM_PRESSAO_ARTERIAL"), "1");

  // A text turned into an integer would lose its answers: refused, the field and
  // its column as they were, the screen still editing.
  c->Click("btnAlterar");
  c->Choose("cbFLAG_APRESENTACAO", "Edit");
  c->Choose("cbFLAG_TIPO", "Inteiro");
  EXPECT_FALSE(c->Enabled("dbeTAMANHO"));
  c->Click("btnSalvar");
  EXPECT_NE(c->MessageText().find("as respostas já gravadas seriam perdidas"), std::string::npos) << c->MessageText();
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(db, "SELECT FLAG_TIPO FROM CAMPO_CUSTOMIZADO WHERE CAMPO = 'CTM_PRESSAO_ARTERIAL'"), "S");
  // Wider text keeps its place in the order.
  c->Choose("cbFLAG_TIPO", "Escrita/Livre");
  c->Type("dbeTAMANHO", "20");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(
      test::Um(
          db,
          "SELECT FLAG_TIPO || TAMANHO || '-' || FLAG_ORDEM FROM CAMPO_CUSTOMIZADO WHERE CAMPO = 'CTM_PRESSAO_ARTERIAL'"),
      "S20-4");
  EXPECT_EQ(test::Um(db,
                     "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                     "R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'FICHAATENDIMENTO_CUSTOMIZADO' AND "
                     "TRIM(R.RDB$FIELD_NAME) = 'CTM_PRESSAO_ARTERIAL'"),
            "20");

  // A hostile column name: refused by the column rules, nothing made.
  c->Click("btnIncluir");
  c->Type("dbeROTULO", "X");
  c->Type("dbeCAMPO", "CTM_X\" INTEGER); DROP TABLE CADSOCIAL; --");
  c->Choose("cbFLAG_APRESENTACAO", "Edit");
  c->Choose("cbFLAG_TIPO", "Inteiro");
  c->Click("btnSalvar");
  EXPECT_TRUE(c->HasMessage());
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO WHERE ROTULO = 'X'"), "0");
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CADSOCIAL'"), "1");
  c->Click("btnCancelar");

  // Excluir drops the column.
  c->Type("edPesquisa", "pressão");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(Coluna(db, "FICHAATENDIMENTO_CUSTOMIZADO", "CTM_PRESSAO_ARTERIAL"), "0");
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO WHERE CAMPO = 'CTM_PRESSAO_ARTERIAL'"), "0");
}

TEST(DesenhoCampos, PlaceMoveSaveInOneSaveClearAndReload) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const test::Databases& db = m.dbs;
  const char* linhas = "SELECT COUNT(*) FROM DESENHO_CAMPO_CUSTOMIZADO WHERE CD_QUESTIONARIO = 1";
  AbreDesenho(*c);
  ASSERT_EQ(c->TopForm(), "frmCustomizar");
  // The demo's three stored controls are drawn.
  std::vector<std::string> antes;
  c->Run([&] {
    for (const TControleDesenho& d : frmCustomizar().Controles()) antes.push_back(d.Nome);
  });
  EXPECT_EQ(antes.size(), 3u);
  EXPECT_EQ(c->Text("lblCTM_CIGARROS"), "CIGARROS POR DIA");
  EXPECT_EQ(c->Text("btnMovimentar"), "Movimentar");

  // Importar: the picker places the chosen field (a label and an edit).
  c->Click("btnImportar");
  ASSERT_EQ(c->TopForm(), "frmEscolha_Campo");
  int cigarros = -1;
  for (int i = 0; i < c->RowCount("dbgCampos"); ++i)
    if (c->Cell("dbgCampos", i, "ROTULO") == "CIGARROS POR DIA") cigarros = i;
  ASSERT_GE(cigarros, 0);
  c->SelectRow("dbgCampos", cigarros);
  c->DblClick("dbgCampos");
  c->Click("btnCancelar");
  ASSERT_EQ(c->TopForm(), "frmCustomizar");
  ASSERT_TRUE(c->Find("Q1TLabel4"));
  ASSERT_TRUE(c->Find("Q1TDBEdit5"));

  // Moving: refused while dragging is off, taken while it is on.
  c->Post("Q1TDBEdit5", "moved", {{"x", 120}, {"y", 90}});
  c->Click("btnMovimentar");
  EXPECT_EQ(c->Text("btnMovimentar"), "Não Movimentar");
  c->Post("Q1TDBEdit5", "moved", {{"x", 150}, {"y", 95}});

  // A failure in the save leaves every stored row as it was.
  test::Executa(db.main,
                "ALTER TABLE DESENHO_CAMPO_CUSTOMIZADO ADD CONSTRAINT CK_TESTE_FALHA CHECK (CAMPO <> 'Q1TDBEdit5')");
  const std::string textos =
      test::Um(db, "SELECT LIST(CAMPO || ':' || CHAR_LENGTH(PROPRIEDADES)) FROM DESENHO_CAMPO_CUSTOMIZADO");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(db, linhas), "3");
  EXPECT_EQ(test::Um(db, "SELECT LIST(CAMPO || ':' || CHAR_LENGTH(PROPRIEDADES)) FROM DESENHO_CAMPO_CUSTOMIZADO"), textos);
  test::Executa(db.main, "ALTER TABLE DESENHO_CAMPO_CUSTOMIZADO DROP CONSTRAINT CK_TESTE_FALHA");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Objetos salvos com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(db, linhas), "5");
  const std::string texto = test::Um(db, "SELECT PROPRIEDADES FROM DESENHO_CAMPO_CUSTOMIZADO WHERE CAMPO = 'Q1TDBEdit5'");
  EXPECT_NE(texto.find("  Left = 150\r\n  Top = 95\r\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("DataField = 'CTM_CIGARROS'"), std::string::npos) << texto;

  // Closed and opened again: drawn where it was put.
  c->Click("btnSair");
  EXPECT_NE(c->TopForm(), "frmCustomizar");
  AbreDesenho(*c);
  int x = -1, y = -1;
  c->Run([&] {
    for (const TControleDesenho& d : frmCustomizar().Controles())
      if (d.Nome == "Q1TDBEdit5") x = d.Left, y = d.Top;
  });
  EXPECT_EQ(x, 150);
  EXPECT_EQ(y, 95);

  // The advanced editor: a sequence and a hand-typed line; the line is read past
  // (only the known properties count) and the designer draws again.
  c->Click("btnAvancado");
  ASSERT_EQ(c->TopForm(), "frmCustomizar_Avancado");
  int linha = -1;
  for (int i = 0; i < c->RowCount("dbgCampos"); ++i)
    if (c->Cell("dbgCampos", i, "CAMPO") == "Q1TDBEdit5") linha = i;
  ASSERT_GE(linha, 0);
  c->SelectRow("dbgCampos", linha);
  c->Type("dbeTAB_ORDER", "1");
  c->Type("dbmPROPRIEDADES", texto.substr(0, texto.size() - 5) + "  Color = clRed\r\nend\r\n");
  c->Click("btnSalvar");
  ASSERT_EQ(c->TopForm(), "frmCustomizar");
  EXPECT_EQ(test::Um(db, "SELECT TAB_ORDER FROM DESENHO_CAMPO_CUSTOMIZADO WHERE CAMPO = 'Q1TDBEdit5'"), "1");
  ASSERT_TRUE(c->Find("Q1TDBEdit5"));
  // Unsaved now: the advanced editor waits for a save.
  c->Click("btnAvancado");
  EXPECT_EQ(c->MessageText(), "Primeiro salve suas alterações!");
  test::FechaMensagens(*c);

  // "Limpar Tela" changes nothing stored until the next save; "Sair" asks first.
  c->AnswerNext(mrYes);
  c->Click("btnLimpar");
  EXPECT_FALSE(c->Find("Q1TDBEdit5"));
  EXPECT_EQ(test::Um(db, linhas), "5");
  c->AnswerNext(mrNo);
  c->Click("btnSair");
  EXPECT_EQ(c->TopForm(), "frmCustomizar");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(db, linhas), "0");
}
