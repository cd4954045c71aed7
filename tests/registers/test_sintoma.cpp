// The symptoms register (opened from its menu action: search, insert with the
// counter and the audit row, alter, delete, print) and the symptom picker (marks,
// "Novo" through the insert-only register, OK in list order, Cancelar).
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "registers/f_sintoma.h"
#include "support_sessao/sessao.h"

using namespace vel;

TEST(Sintomas, ListFilterIsBoundUpperCasedAndContains) {
  TComandoCadastro q = TfrmSintoma::Pesquisa("  dor' ab ");
  EXPECT_NE(q.SQL.find("WHERE DE_SINTOMA LIKE '%' || :DE_SINTOMA || '%'"), std::string::npos) << q.SQL;
  EXPECT_EQ(q.Params.ParamByName("DE_SINTOMA").AsString(), "DOR' AB");
  q = TfrmSintoma::Pesquisa(" ");
  EXPECT_EQ(q.SQL.find("WHERE"), std::string::npos) << q.SQL;
  EXPECT_EQ(q.Params.Count(), 0);
}

TEST(Sintomas, SearchInsertAlterDeleteAndPrint) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Sintoma")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmSintoma");
  EXPECT_EQ(c->Text("frmSintoma"), ".: Cadastro de Sintomas");

  c->Type("edPesquisa", "dor");
  c->Click("btnPesquisa");
  ASSERT_GE(c->RowCount("dbgLista"), 2);
  bool abdominal = false;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) {
    EXPECT_NE(c->Cell("dbgLista", i, "DE_SINTOMA").find("DOR"), std::string::npos);
    abdominal = abdominal || c->Cell("dbgLista", i, "DE_SINTOMA") == "DOR ABDOMINAL";
  }
  EXPECT_TRUE(abdominal);

  // Inserir: a blank description is refused and the row stays; the new row takes
  // the counter's next number and leaves its audit row.
  const std::string proximo = std::to_string(std::stoi(test::Um(m.dbs, "SELECT ID FROM PK WHERE TABELA = 'SINTOMA'")) + 1);
  c->Click("btnIncluir");
  c->Type("dbeDE_SINTOMA", "   ");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do sintoma é obrigatória!");
  test::FechaMensagens(*c);
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  c->Type("dbeDE_SINTOMA", "dor no ouvido");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_SINTOMA FROM SINTOMA WHERE DE_SINTOMA = 'DOR NO OUVIDO'"), proximo);
  EXPECT_EQ(test::Um(m.dbs, "SELECT ID FROM PK WHERE TABELA = 'SINTOMA'"), proximo);
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'SINTOMA' AND ACAO = 'INCLUIU'").front(), "1");
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "DE_SINTOMA"), "DOR NO OUVIDO");

  // Alterar keeps the code.
  c->Click("btnAlterar");
  c->Type("dbeDE_SINTOMA", "OTALGIA");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_SINTOMA FROM SINTOMA WHERE CD_SINTOMA = " + proximo), "OTALGIA");

  // Imprimir prints the list.
  c->Type("edPesquisa", "");
  c->Click("btnPesquisa");
  c->Click("btnImprimir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  c->Click("btnSair");
  ASSERT_EQ(c->TopForm(), "frmSintoma");

  // Excluir asks by the description; "Não" keeps the row, "Sim" deletes it.
  c->Type("edPesquisa", "OTALGIA");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->AnswerNext(mrNo);
  c->Click("btnExcluir");
  ASSERT_FALSE(c->Messages().empty());
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o sintoma OTALGIA ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM SINTOMA WHERE CD_SINTOMA = " + proximo), "1");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM SINTOMA WHERE CD_SINTOMA = " + proximo), "0");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
}

TEST(Sintomas, PickerMarksNewAndReturnsTheTickedInListOrder) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  TResultadoTela r;
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmAtribui_Sintoma", 0}); });
  ASSERT_EQ(c->TopForm(), "frmAtribui_Sintoma");
  const int linhas = c->RowCount("dbgSintomas");
  ASSERT_GE(linhas, 3);
  EXPECT_EQ(c->Cell("dbgSintomas", 0, "CD_SINTOMA"), "1");
  // The mark column shows only its image.
  auto marcado = [&](int row) { return c->CellRaw("dbgSintomas", row, 0).dump().find("/checked.svg") != std::string::npos; };
  EXPECT_EQ(c->Cell("dbgSintomas", 0, "FLG_OK"), "");
  EXPECT_FALSE(marcado(0));

  // Rows 2 and 0 ticked (in that order), row 1 ticked and cleared again.
  for (int row : {2, 1, 0}) {
    c->SelectRow("dbgSintomas", row);
    c->DblClick("dbgSintomas");
  }
  c->SelectRow("dbgSintomas", 1);
  c->Key("dbgSintomas", vk::Return);
  EXPECT_TRUE(marcado(0));
  EXPECT_FALSE(marcado(1));
  EXPECT_TRUE(marcado(2));

  // "Novo": the register opens insert-only; a failed save keeps it open, a saved
  // symptom closes it and the list comes back with the new one and no marks.
  c->Click("btnNovo");
  ASSERT_EQ(c->TopForm(), "frmSintoma");
  bool lista = true;
  c->Run([&] { lista = frmSintoma().tsVisualizar.TabVisible(); });
  EXPECT_FALSE(lista);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do sintoma é obrigatória!");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmSintoma");
  c->Type("dbeDE_SINTOMA", "PRURIDO");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmAtribui_Sintoma");
  ASSERT_EQ(c->RowCount("dbgSintomas"), linhas + 1);
  EXPECT_EQ(c->Cell("dbgSintomas", linhas, "DE_SINTOMA"), "PRURIDO");
  for (int i = 0; i <= linhas; ++i) EXPECT_FALSE(marcado(i)) << i;

  // OK gives the ticked ones in list order, whatever the order of ticking.
  const std::string d0 = c->Cell("dbgSintomas", 0, "DE_SINTOMA"), d2 = c->Cell("dbgSintomas", 2, "DE_SINTOMA");
  for (int row : {linhas, 2, 0}) {
    c->SelectRow("dbgSintomas", row);
    c->DblClick("dbgSintomas");
  }
  c->Click("btnOK");
  EXPECT_NE(c->TopForm(), "frmAtribui_Sintoma");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("SINTOMAS").AsString(), d0 + "\r\n" + d2 + "\r\nPRURIDO");

  // Cancelar gives nothing; OK with no marks an empty list.
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmAtribui_Sintoma", 0}); });
  c->SelectRow("dbgSintomas", 0);
  c->DblClick("dbgSintomas");
  c->Click("btnCancelar");
  EXPECT_NE(r.ModalResult, mrOk);
  EXPECT_TRUE(r.Valor("SINTOMAS").IsNull());
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmAtribui_Sintoma", 0}); });
  c->Click("btnOK");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("SINTOMAS").AsString(), "");
}
