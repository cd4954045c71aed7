// The encounter-sheet types register through the test client on the embedded
// database: the defaults of a new type, the legend of the combined e-SUS kinds, the
// checks and the two layout questions, the origins written on insert, the code fixed
// once saved, and the delete question.
#include <gtest/gtest.h>

#include <string>

#include "admin/f_tipo_ficha.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

// Legenda is called on the class itself, so this test opens no session. Exact texts are compared
// because the form shows them in lblLegenda, where the next test checks their leading asterisks.
TEST(TipoFicha, LegendOfTheCombinedKinds) {
  EXPECT_EQ(TfrmTipo_Ficha::Legenda("AI"),
            "* Ficha Combinada - Serão exportadas 1 FAI + 1 Ficha de Procedimentos para o profissional da FA.");
  EXPECT_EQ(TfrmTipo_Ficha::Legenda("AIT"),
            "** Ficha Combinada - Serão esportadas 1 FAI para o profissional da FA + 1 Ficha de Procedimentos para o "
            "profissional do Acolhimento.");
  // A kind outside the two combined ones, the empty one included, has no legend; the streamed k
  // tells which kind failed.
  for (const char* k : {"AIS", "V", "X", ""}) EXPECT_EQ(TfrmTipo_Ficha::Legenda(k), "") << k;
}

// One row, code 050, is carried from insert to delete, so each step relies on the state left by
// the one before.
TEST(TipoFicha, InsertDefaultsQuestionsOriginsAndTheFixedCode) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Cad_Tipo_Ficha")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmTipo_Ficha");
  EXPECT_EQ(c->Text("frmTipo_Ficha"), ".: Cadastro de Tipos de Ficha de Atendimento");
  c->Click("btnPesquisa");
  EXPECT_GT(c->RowCount("dbgLista"), 3);

  c->Click("btnIncluir");
  EXPECT_TRUE(c->Enabled("dbeCD_TIPOFICHA"));
  EXPECT_EQ(c->FocusedId(), c->Get("dbeCD_TIPOFICHA").id);
  EXPECT_EQ(c->Text("dbrFLG_FICHA_ESUS"), "Ficha de Atendimento Individual + Procedimentos");
  EXPECT_EQ(c->Text("dbcFLG_TIPO_CONSULTORIO"), "Clínico");
  EXPECT_TRUE(c->Checked("dbxFLG_MOSTRAR_RECEPCAO"));
  // Two characters are enough to tell the legends apart: the one for AIT has a second asterisk
  // where this one has a space.
  EXPECT_EQ(c->Text("lblLegenda").substr(0, 2), "* ");
  c->Choose("dbrFLG_FICHA_ESUS", "Ficha de Atendimento Individual + Acolhimento");
  EXPECT_EQ(c->Text("lblLegenda").substr(0, 3), "** ");
  c->Choose("dbrFLG_FICHA_ESUS", "Ficha de Vacinação");
  EXPECT_EQ(c->Text("lblLegenda"), "");
  // Back to the default kind, because the saved row is expected to hold AI further down.
  c->Choose("dbrFLG_FICHA_ESUS", "Ficha de Atendimento Individual + Procedimentos");

  // The checks in order; each question's No keeps the row unsaved, on its combo.
  c->Click("btnSalvar");
  // Code and description are both blank here, so this also fixes which of the two is reported
  // first.
  EXPECT_EQ(c->MessageText(), "O código do tipo de ficha é obrigatório!");
  FechaMensagens(*c);
  c->Type("dbeCD_TIPOFICHA", "050");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do tipo de ficha é obrigatória!");
  FechaMensagens(*c);
  c->Type("dbeTIPOFICHA", "atendimento em grupo");
  struct Caso {
    int primeira, segunda;  // the answers (0: not asked)
    const char* foco;
  } casos[] = {{mrNo, 0, "dblLAYOUT_COMUM"}, {mrYes, mrNo, "dblLAYOUT_PREENCHIDO"}};
  for (const Caso& k : casos) {
    c->AnswerNext(k.primeira);
    if (k.segunda) c->AnswerNext(k.segunda);
    c->Click("btnSalvar");
    EXPECT_EQ(c->FocusedId(), c->Get(k.foco).id) << k.foco;
    EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM TIPOFICHA WHERE CD_TIPOFICHA = '050'"), "0") << k.foco;
  }
  // The save adds three messages: the two questions at antes and antes + 1, then the success text.
  // The size is asserted before indexing so that a missing question cannot cause a read past the
  // end.
  const size_t antes = c->Messages().size();
  c->AnswerNext(mrYes);
  c->AnswerNext(mrYes);
  c->Click("btnSalvar");
  ASSERT_EQ(c->Messages().size(), antes + 3);
  EXPECT_EQ(c->Messages()[antes],
            "Não foi informado um modelo de impressão para a FA comum desse tipo. Deseja realmente salvar sem informar?");
  EXPECT_EQ(c->Messages()[antes + 1],
            "Não foi informado um modelo de impressão para a FA preenchida desse tipo. Deseja realmente salvar sem "
            "informar?");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(*c);
  // In SQL a null operand makes the whole concatenation null, so the layout left blank is read
  // through COALESCE as '-'. The origins derive from the code: 050 gives F050 for the common sheet
  // and F050P for the filled one.
  EXPECT_EQ(Um(m.dbs,
               "SELECT TIPOFICHA || '|' || FLG_FICHA_ESUS || '|' || FLG_TIPO_CONSULTORIO || '|' || "
               "FLG_MOSTRAR_RECEPCAO || '|' || ORIGEM_COMUM || '|' || ORIGEM_PREENCHIDA || '|' || "
               "COALESCE(LAYOUT_COMUM, '-') FROM TIPOFICHA WHERE CD_TIPOFICHA = '050'"),
            "ATENDIMENTO EM GRUPO|AI|C|S|F050|F050P|-");
  // The list must stand on the saved row, since Alterar and Excluir below are clicked without
  // selecting it again.
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "CD_TIPOFICHA"), "050");

  // Alterar: the code stays; layouts chosen, no question; the flags as ticked.
  c->Click("btnAlterar");
  EXPECT_FALSE(c->Enabled("dbeCD_TIPOFICHA"));
  // The combos are chosen by their displayed text, while the row stores a key: this one becomes
  // FICHA_AMBULATORIAL.
  c->Choose("dblLAYOUT_COMUM", "FICHA AMBULATORIAL - PAPEL CARTA");
  c->Choose("dblLAYOUT_PREENCHIDO", "FICHA DE ATENDIMENTO PREENCHIDA - PAPEL CARTA");
  c->Choose("dbcFLG_TIPO_CONSULTORIO", "Oftalmológico");
  // The two ticks are stored differently: this flag becomes P, the next one S.
  c->Check("dbxFLG_CID_CIAP", true);
  c->Check("dbxFLG_ENVIAR_PEC", true);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(*c);
  EXPECT_EQ(Um(m.dbs,
               "SELECT LAYOUT_COMUM || '|' || LAYOUT_PREENCHIDO || '|' || FLG_TIPO_CONSULTORIO || '|' || "
               "FLG_CID_CIAP || '|' || FLG_ENVIAR_PEC || '|' || ORIGEM_COMUM FROM TIPOFICHA WHERE CD_TIPOFICHA = '050'"),
            "FICHA_AMBULATORIAL|FA_PREENCHIDA|F|P|S|F050");

  c->AnswerNext(mrNo);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o tipo de ficha ATENDIMENTO EM GRUPO ?");
  EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM TIPOFICHA WHERE CD_TIPOFICHA = '050'"), "1");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM TIPOFICHA WHERE CD_TIPOFICHA = '050'"), "0");
}

// Opened by a search's "Novo" (Tag 10): a save the database refuses (a code in use)
// keeps it open on the row; a good one closes it. The list prints under its title.
TEST(TipoFicha, ANewOneFromASearchClosesOnlyAfterASaveAndTheListPrints) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  // Captured by reference and read after Run: it is still mrNone while the form is open and mrOk
  // once the good save closes it.
  TResultadoTela r;
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmTipo_Ficha", 10}); });
  ASSERT_EQ(c->TopForm(), "frmTipo_Ficha");
  // No click on Incluir comes first, as the form opens already on a new row. With the name and
  // both layouts filled in, the code in use is the only reason left for a refusal.
  c->Type("dbeCD_TIPOFICHA", "001");
  c->Type("dbeTIPOFICHA", "grupo de tabagismo");
  c->Choose("dblLAYOUT_COMUM", "FICHA AMBULATORIAL - PAPEL CARTA");
  c->Choose("dblLAYOUT_PREENCHIDO", "FICHA DE ATENDIMENTO PREENCHIDA - PAPEL CARTA");
  c->Click("btnSalvar");
  ASSERT_TRUE(c->HasMessage());
  EXPECT_NE(c->MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmTipo_Ficha");
  EXPECT_EQ(r.ModalResult, mrNone);
  // Only the code is typed again; the name stored below shows that the rest of the row survived
  // the refused save.
  c->Type("dbeCD_TIPOFICHA", "061");
  c->Click("btnSalvar");
  FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmTipo_Ficha");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(Um(m.dbs, "SELECT TIPOFICHA FROM TIPOFICHA WHERE CD_TIPOFICHA = '061'"), "GRUPO DE TABAGISMO");

  // Opened from the menu, the form is used as a search: the lower-case text must find the
  // upper-case name, and only that row.
  c->Run([] { MainForm().aclMenu.Find("Cad_Tipo_Ficha")->Execute(); });
  c->Type("edNome", "tabagismo");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnImprimir");
  const std::string texto = TextoUltimaImpressao(*c);
  EXPECT_NE(texto.find("Relação de Tipos de Ficha de Atendimento"), std::string::npos) << texto;
  EXPECT_NE(texto.find("GRUPO DE TABAGISMO"), std::string::npos) << texto;
}
