#include "fixture.h"

namespace vel::test {
namespace {

TEST(Modal, ShowModalReturnsTheResultToTheWaitingHandler) {
  TestClient c(TestApp());
  c.Click("btnAbrir");
  EXPECT_EQ(c.TopForm(), "frmDialogo");
  EXPECT_EQ(c.Text("edTexto"), "inicial");
  EXPECT_TRUE(Log(c).empty());  // the handler waits
  c.Type("edTexto", "digitado");
  c.Click("btnOk");
  EXPECT_EQ(c.TopForm(), "frmPrincipal");
  EXPECT_EQ(Log(c), std::vector<std::string>{"resultado 1 digitado"});
  EXPECT_EQ(c.Text("lblResultado"), "1");
  // Once more: the same instance, a new result.
  c.Click("btnAbrir");
  c.CloseForm("frmDialogo");
  EXPECT_EQ(Log(c).back(), "resultado 2 inicial");
}

TEST(Modal, EventsForFormsBelowTheModalOneAreRefused) {
  TestClient c(TestApp());
  c.Click("btnAbrir");
  auto r = c.TryPost("frmPrincipal.btnAbrir", "click", Json::object());
  EXPECT_TRUE(r.refused);
  EXPECT_EQ(r.message, "Há uma janela modal aberta.");
  c.Click("btnCancelar");
  EXPECT_EQ(Log(c), std::vector<std::string>{"resultado 2 inicial"});
}

// While a handler waits, each later event is told unknown by its own control
// alone; the waiting handler ends inside a later event without touching it.
TEST(Modal, EventsWhileAHandlerWaitsAreToldUnknownByTheirOwnControl) {
  TestClient c(TestApp());
  c.Click("btnAbrir");
  auto unknown = c.TryPost("frmDialogo.edTexto", "explode", Json::object());
  EXPECT_TRUE(unknown.refused);
  EXPECT_EQ(unknown.message, "Evento desconhecido.");
  auto ok = c.TryPost("frmDialogo.btnOk", "click", Json::object());
  EXPECT_FALSE(ok.refused) << ok.message;
  EXPECT_EQ(c.TopForm(), "frmPrincipal");
  EXPECT_EQ(Log(c), std::vector<std::string>{"resultado 1 inicial"});
  auto again = c.TryPost("frmPrincipal.lblResultado", "explode", Json::object());
  EXPECT_EQ(again.message, "Evento desconhecido.");
}

TEST(Modal, NestedModalsReturnInnerFirst) {
  TestClient c(TestApp());
  c.Click("btnAbrir");
  c.Click("btnAninhado");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "Continuar?");
  c.Answer(mrNo);
  int inner = -1;
  c.Run([&] { inner = frmDialogo().aninhado; });
  EXPECT_EQ(inner, mrNo);
  EXPECT_EQ(c.TopForm(), "frmDialogo");
  c.Click("btnOk");
  EXPECT_EQ(Log(c), std::vector<std::string>{"resultado 1 inicial"});
}

TEST(Modal, ClickHandlerCanKeepTheFormOpen) {
  TestClient c(TestApp());
  c.Run([] {
    frmDialogo().btnOk.OnClick = [](TComponent&) {
      if (frmDialogo().edTexto.Text().empty()) {
        ShowMessage("Informe o texto!", mtWarning);
        frmDialogo().SetModalResult(mrNone);
      }
    };
  });
  c.Click("btnAbrir");
  c.Type("edTexto", "");
  c.Click("btnOk");
  EXPECT_EQ(c.MessageText(), "Informe o texto!");
  c.Answer(mrOk);
  EXPECT_EQ(c.TopForm(), "frmDialogo");
  c.Type("edTexto", "x");
  c.Click("btnOk");
  EXPECT_EQ(c.TopForm(), "frmPrincipal");
}

TEST(Modal, FailingClickHandlerKeepsTheFormOpen) {
  TestClient c(TestApp());
  c.Run([] { frmDialogo().btnOk.OnClick = [](TComponent&) { throw EDatabaseError("Falha ao gravar"); }; });
  c.Click("btnAbrir");
  c.Click("btnOk");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "Falha ao gravar");
  c.Answer(mrOk);
  EXPECT_EQ(c.TopForm(), "frmDialogo");
  EXPECT_TRUE(Log(c).empty());
}

TEST(Modal, MessageDlgReturnsTheButtonPressed) {
  TestClient c(TestApp());
  for (int answer : {mrYes, mrNo}) {
    int got = -1;
    c.AnswerNext(answer);
    c.Run([&] { got = MessageDlg("Excluir?", mtConfirmation, mbYesNo); });
    EXPECT_EQ(got, answer);
    EXPECT_FALSE(c.HasMessage());
  }
}

TEST(Modal, MessageTextIsTextWithItsLineBreaks) {
  TestClient c(TestApp());
  c.Run([] { ShowMessage("<b>Atenção</b>\rLinha 2 & <script>x</script>", mtWarning); });
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "<b>Atenção</b>\nLinha 2 & <script>x</script>");
  EXPECT_EQ(c.Text("MessageDlg"), "Aviso");
  c.Answer(mrOk);
  EXPECT_FALSE(c.HasMessage());
}

TEST(Modal, EndingTheSessionUnwindsAWaitingHandler) {
  bool after = false, unwound = false;
  {
    TestClient c(TestApp());
    c.Run([&] {
      struct Guard {
        bool& flag;
        ~Guard() { flag = true; }
      } g{unwound};
      MessageDlg("Espera", mtConfirmation, mbYesNo);
      after = true;
    });
    EXPECT_TRUE(c.HasMessage());
    EXPECT_FALSE(unwound);
  }
  EXPECT_TRUE(unwound);
  EXPECT_FALSE(after);
}

TEST(Modal, ShowModalOutsideAHandlerIsAnError) {
  TApplication app;
  Session s(app, "x", {});
  TForm f(nullptr, "frmSolto");
  EXPECT_THROW(f.ShowModal(), Exception);
}

// A search is let go after its answer (its chosen row read until the event ends);
// a handler that shows it again in the same event, after a notice that does not
// wait, uses it again: it is not freed under the waiting ShowModal, and goes once
// that one has returned. Freed while shown, the handler got its result from a form
// that was gone, let it go once more, and the session freed what was gone.
TEST(Modal, AFormLetGoAndShownAgainInTheSameEventStaysUntilItCloses) {
  TestClient c(TestApp());
  std::vector<int> resultados;
  c.Run([&] {
    for (int volta = 0; volta < 3; ++volta) {
      TfrmDialogo& f = frmDialogo();
      f.aninhado = volta;
      resultados.push_back(f.ShowModal());
      resultados.push_back(f.aninhado);
      Session::Current().FreeInstance(f);
      ShowMessage("Nenhum registro foi selecionado!", mtInformation);
    }
  });
  for (int volta = 0; volta < 3; ++volta) {
    SCOPED_TRACE(volta);
    ASSERT_EQ(c.TopForm(), "frmDialogo");
    c.Click("btnCancelar");
  }
  EXPECT_EQ(resultados, (std::vector<int>{mrCancel, 0, mrCancel, 1, mrCancel, 2}));
  while (c.HasMessage()) c.Answer(mrOk);
  EXPECT_EQ(c.TopForm(), "frmPrincipal");
  EXPECT_FALSE(c.IsShown("frmDialogo"));
  int aninhado = 0;
  c.Run([&] { aninhado = frmDialogo().aninhado; });
  EXPECT_EQ(aninhado, -1);  // freed at last: the next use made a new one
}

// Let go by a handler of its own while a ShowModal waits on it: it stays open, and
// goes after it closed.
TEST(Modal, AFormLetGoWhileAShowModalWaitsOnItGoesAfterItCloses) {
  TestClient c(TestApp());
  c.Run([] {
    frmDialogo().aninhado = 5;
    frmDialogo().btnAninhado.OnClick = [](TComponent&) { Session::Current().FreeInstance(frmDialogo()); };
  });
  c.Click("btnAbrir");
  c.Click("btnAninhado");
  ASSERT_EQ(c.TopForm(), "frmDialogo");
  c.Type("edTexto", "digitado");
  c.Click("btnOk");
  EXPECT_EQ(Log(c), std::vector<std::string>{"resultado 1 digitado"});
  int aninhado = 0;
  c.Run([&] { aninhado = frmDialogo().aninhado; });
  EXPECT_EQ(aninhado, -1);
}

TEST(Modal, WaitingInsideACatchBlockKeepsTheException) {
  TestClient c(TestApp());
  std::string seen;
  c.Run([&] {
    try {
      throw EDatabaseError("erro original");
    } catch (const EDatabaseError& e) {
      MessageDlg("Tentar de novo?", mtConfirmation, mbYesNo);
      seen = e.what();
      try {
        throw;
      } catch (const EDatabaseError& again) {
        seen += std::string(" / ") + again.what();
      }
    }
  });
  // Another handler throws and catches while the first one waits.
  c.Run([] {
    try {
      throw Exception("outro");
    } catch (...) {
    }
  });
  c.Answer(mrYes);
  EXPECT_EQ(seen, "erro original / erro original");
}

}  // namespace
}  // namespace vel::test
