// Statuses with their colours and vacancy types: the colour codec, code 0 numbered
// and a typed code kept, the colour buttons in edit state only, the checks.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/ui/actions.h"
#include "frame/u_cores_ficha.h"
#include "referrals/f_status_encaminhamento.h"
#include "referrals/u_escolha_cor_grid.h"
#include "support_sessao/sessao.h"

using namespace vel;

// The codec is checked in both directions from one table: text to colour for each row, and colour
// back to text where a colour came out. TColor holds its bytes as blue, green, red from high to
// low, which is why $00FF0000 is clBlue and decimal 255 is clRed.
TEST(CoresDoGrid, TextToColourAndBack) {
  struct Caso {
    const char* texto;
    std::optional<TColor> cor;
    const char* volta;  // the text written back for the colour (null: none)
  };
  // Names match in any case and with blanks around them, and a number that has a name comes back
  // as the name. The refused rows include clWindow, which the status form stores to mean no chosen
  // colour, and ten hex digits, refused although their value would be zero.
  const Caso casos[] = {
      {"clRed", clRed, "clRed"},
      {"CLRED", clRed, "clRed"},
      {" clYellow ", clYellow, "clYellow"},
      {"clSilver", clSilver, "clSilver"},
      {"clBtnFace", 0xF0F0F0, "clBtnFace"},
      {"clInfoBk", 0xE1FFFF, "clInfoBk"},
      {"$00FF0000", clBlue, "clBlue"},
      {"$008080FF", 0x8080FF, "$008080FF"},
      {"$0080FF80", 0x80FF80, "$0080FF80"},
      {"255", clRed, "clRed"},
      {"clWindow", std::nullopt, nullptr},
      {"", std::nullopt, nullptr},
      {"azul", std::nullopt, nullptr},
      {"$00GG0000", std::nullopt, nullptr},
      {"$0000000000", std::nullopt, nullptr},
      {"-5", std::nullopt, nullptr},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CorDoTexto(c.texto), c.cor) << c.texto;
    // A refused text has no colour to write back, and reading the empty optional would be
    // undefined behaviour.
    if (c.cor) {
      EXPECT_EQ(TextoDaCor(*c.cor), c.volta) << c.texto;
    }
  }
  // Every colour the chooser offers survives the way to text and back.
  for (TColor cor : TEscolhaCorGrid::CoresOferecidas()) EXPECT_EQ(CorDoTexto(TextoDaCor(cor)), cor) << cor;
}

TEST(StatusEncaminhamento, CodeZeroNumberedTypedKeptAndColourOnlyWhileEditing) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Ate_Tabela_Status")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmStatus_Encaminhamento");
  c->Click("btnPesquisa");
  ASSERT_GE(c->RowCount("dbgLista"), 3);
  // Browsing: the colour buttons are off and the stored colour is shown.
  EXPECT_FALSE(c->Enabled("btnDefinirCor"));
  EXPECT_FALSE(c->Enabled("btnRemoverCor"));
  // Posting straight to the button must fail too, so the edit-state rule does not rest on the
  // screen alone.
  EXPECT_ANY_THROW(c->Post("btnDefinirCor", "item", {{"i", 0}}));
  EXPECT_EQ(test::Um(m.dbs, "SELECT COR_GRID FROM ENCA_STATUS WHERE ID_ENCA_STATUS = 2"), "$0080FF80");

  // The expected number is one above the PK counter, or above the highest existing code when PK
  // has no row for the table: with no row and a maximum of 7 it is 8. It has to be read before the
  // insert, which moves both sources on.
  const std::string proximo =
      std::to_string(std::stoi(test::Um(m.dbs,
                                        "SELECT COALESCE((SELECT ID FROM PK WHERE TABELA = 'ENCA_STATUS'), "
                                        "(SELECT MAX(ID_ENCA_STATUS) FROM ENCA_STATUS)) FROM RDB$DATABASE")) +
                     1);
  c->Click("btnIncluir");
  EXPECT_TRUE(c->Enabled("btnDefinirCor"));
  EXPECT_EQ(c->Text("dbeCOR_GRID"), "clWindow");
  c->Type("dbeID_ENCA_STATUS", "");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O código do status é obrigatório !");
  test::FechaMensagens(*c);
  // Zero passes the required-code check, so the refusal now comes from the description, where
  // blanks alone count as empty.
  c->Type("dbeID_ENCA_STATUS", "0");
  c->Type("dbeDE_ENCA_STATUS", "   ");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do status é obrigatória!");
  test::FechaMensagens(*c);
  c->Type("dbeDE_ENCA_STATUS", "em análise");
  c->Post("btnDefinirCor", "item", {{"i", 0}});  // Vermelho
  EXPECT_EQ(c->Text("dbeCOR_GRID"), "clRed");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  // Finding the row under the predicted number shows that the typed 0 was replaced. The
  // description typed in lower case is stored in capitals, accented letter included.
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_ENCA_STATUS || '|' || COR_GRID FROM ENCA_STATUS WHERE ID_ENCA_STATUS = " + proximo),
            "EM ANÁLISE|clRed");
  EXPECT_FALSE(c->Enabled("btnRemoverCor"));

  // A typed code stays; "Excluir Cor" stores the default.
  c->Click("btnIncluir");
  c->Type("dbeID_ENCA_STATUS", "77");
  c->Type("dbeDE_ENCA_STATUS", "ARQUIVADO");
  // A colour is picked first so that the removal has something to undo; a new record already
  // starts at clWindow.
  c->Post("btnDefinirCor", "item", {{"i", 3}});
  c->Click("btnRemoverCor");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COR_GRID FROM ENCA_STATUS WHERE ID_ENCA_STATUS = 77"), "clWindow");
  // The two inserts are the numbered status and 77; the refused saves add no entry.
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'ENCA_STATUS' AND ACAO = 'INCLUIU'").front(),
            "2");

  // Cancelling an edit drops a chosen colour.
  c->Click("btnAlterar");
  c->Post("btnDefinirCor", "item", {{"i", 8}});
  c->Click("btnCancelar");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COR_GRID FROM ENCA_STATUS WHERE ID_ENCA_STATUS = 77"), "clWindow");
  EXPECT_EQ(c->Text("dbeCOR_GRID"), "clWindow");

  // A delete is audited and runs no key rule.
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCA_STATUS WHERE ID_ENCA_STATUS = 77"), "0");
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'ENCA_STATUS' AND ACAO = 'EXCLUIU'").front(),
            "1");
}

TEST(TipoVagaEncaminhamento, CodeZeroNumberedTypedKeptAndBlankRefused) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Ate_Tipo_Vaga_Encaminhamento")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmTipo_Vaga_Encaminhamento");
  c->Click("btnIncluir");
  EXPECT_EQ(c->Text("dbeCD_ENCA_TIPO_VAGA"), "0");
  c->Type("dbeDE_ENCA_TIPO_VAGA", "  ");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do tipo de vaga é obrigatória!");
  test::FechaMensagens(*c);
  c->Type("dbeDE_ENCA_TIPO_VAGA", "reserva técnica");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  // The generated code is not known beforehand, so the row is found by its description, in the
  // capitals it was stored with.
  const std::string gerado =
      test::Um(m.dbs, "SELECT CD_ENCA_TIPO_VAGA FROM ENCA_TIPO_VAGA WHERE DE_ENCA_TIPO_VAGA = 'RESERVA TÉCNICA'");
  EXPECT_NE(gerado, "0");
  // PK holds the last number given out, not the next free one, which agrees with the plus one in
  // the status test.
  EXPECT_EQ(gerado, test::Um(m.dbs, "SELECT ID FROM PK WHERE TABELA = 'ENCA_TIPO_VAGA'"));
  c->Click("btnIncluir");
  c->Type("dbeCD_ENCA_TIPO_VAGA", "");
  c->Type("dbeDE_ENCA_TIPO_VAGA", "X");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O código do tipo de vaga é obrigatório !");
  test::FechaMensagens(*c);
  // Codes here are text, so letters are accepted and kept as typed; only 0 asks for a number. The
  // refused save left the form in edit state, so typing goes on in the same record.
  c->Type("dbeCD_ENCA_TIPO_VAGA", "EL");
  c->Type("dbeDE_ENCA_TIPO_VAGA", "ELETIVA REGULADA");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_ENCA_TIPO_VAGA FROM ENCA_TIPO_VAGA WHERE CD_ENCA_TIPO_VAGA = 'EL'"),
            "ELETIVA REGULADA");
}
