#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <utility>

#include "fixture.h"
#include "platform/core/after_answer.h"

namespace vel::test {
namespace {

TEST(Session, StartShowsTheMainFormAndKeepsTheStartParameters) {
  TestClient c(TestApp(), {{"user", "ABC123"}});
  EXPECT_EQ(c.TopForm(), "frmPrincipal");
  EXPECT_EQ(c.session().UrlParam("user"), "ABC123");
  EXPECT_EQ(c.session().UrlParam("outro"), "");
  EXPECT_EQ(c.Text("dbeNome"), "PACIENTE 1");
}

TEST(Session, EachSessionHasItsOwnInstancesCreatedOnFirstUseAndFreedWithIt) {
  TdmTeste::created = TdmTeste::destroyed = 0;
  {
    TestClient a(TestApp()), b(TestApp());
    TdmTeste *pa = nullptr, *pa2 = nullptr, *pb = nullptr;
    a.Run([&] {
      pa = &dmTeste();
      pa2 = &dmTeste();
    });
    b.Run([&] { pb = &dmTeste(); });
    EXPECT_EQ(pa, pa2);
    EXPECT_NE(pa, pb);
    EXPECT_EQ(TdmTeste::created, 2);
    EXPECT_EQ(TdmTeste::destroyed, 0);
  }
  EXPECT_EQ(TdmTeste::destroyed, 2);
}

TEST(Session, DataModulesMadeAfterAFormOutliveIt) {
  // The form is made at the start, the module only later; at the end the form's
  // OnDestroy still reaches the module, which is freed once, after it.
  TdmTeste::created = TdmTeste::destroyed = 0;
  int vivoNoFim = -1;
  {
    TestClient c(TestApp());
    c.Run([&] {
      dmTeste();
      frmPrincipal().OnDestroy = [&](TForm&) {
        vivoNoFim = TdmTeste::destroyed == 0 && Session::Current().ExistingInstance<TdmTeste>() ? 1 : 0;
      };
    });
  }
  EXPECT_EQ(vivoNoFim, 1);
  EXPECT_EQ(TdmTeste::created, 1);
  EXPECT_EQ(TdmTeste::destroyed, 1);
}

// A form made and freed within one event, whose edit asked for the focus before it
// was ever drawn: the answer goes out without reading the freed edit (a sanitizer
// build caught the read).
TEST(Session, TheFocusOfAControlFreedInTheSameEventIsDropped) {
  TestClient c(TestApp());
  c.Run([&] {
    TForm& f = Session::Current().Root().Create<TForm>("frmPassageira");
    TEdit& e = f.Create<TEdit>("edPassageiro");
    e.SetParent(&f);
    e.SetFocus();
    Session::Current().Root().Free(&f);
  });
  EXPECT_EQ(c.TopForm(), "frmPrincipal");
  EXPECT_EQ(c.Text("dbeNome"), "PACIENTE 1");
}

TEST(Session, AccessorOutsideASessionThrows) { EXPECT_THROW(dmTeste(), Exception); }

TEST(Session, RefusedEventsLeaveTheSessionWorking) {
  TestClient c(TestApp());
  uint32_t disabled = c.Get("btnDesabilitado").id, hidden = c.Get("btnInvisivel").id;
  struct Case {
    std::string message, reason;
  } cases[] = {
      {"{", "Mensagem inválida."},
      {"[1,2]", "Mensagem inválida."},
      {R"({"t":"ev","seq":1,"c":99999,"e":"click"})", "Componente inexistente."},
      {R"({"t":"ev","seq":1,"c":)" + std::to_string(disabled) + R"(,"e":"click"})", "Componente desabilitado."},
      {R"({"t":"ev","seq":1,"c":)" + std::to_string(hidden) + R"(,"e":"click"})", "Componente invisível."},
      {R"({"t":"ev","seq":1,"c":)" + std::to_string(disabled) + R"(,"e":"nao existe"})", "Evento inválido."},
      {R"({"t":"ev","seq":1,"c":)" + std::to_string(c.Get("lblResultado").id) + R"(,"e":"explode"})",
       "Evento desconhecido."},
      {std::string(kMaxEventMessage + 1, ' '), "Mensagem muito grande."},
  };
  for (auto& k : cases) {
    auto r = c.PostRaw(k.message);
    EXPECT_TRUE(r.refused) << k.message.substr(0, 60);
    EXPECT_EQ(r.message, k.reason) << k.message.substr(0, 60);
  }
  // Nothing ran, and the session still answers.
  c.Type("edNome", "maria");
  EXPECT_EQ(c.Text("edNome"), "MARIA");
  EXPECT_EQ(Log(c), std::vector<std::string>{"nome MARIA"});
}

TEST(Session, TypedTextKeepsMaximumLengthAndCase) {
  TestClient c(TestApp());
  c.Type("edNome", "joão da silva sauro");
  EXPECT_EQ(c.Text("edNome"), "JOÃO DA SI");  // ten characters, not ten bytes
}

TEST(Session, DownloadsAreReadableByTheirSession) {
  TestClient c(TestApp());
  std::string path = ::testing::TempDir() + "vel_ui_download_" + std::to_string(getpid()) + ".txt";
  std::ofstream(path) << "conteúdo";
  std::string url;
  c.Run([&] { url = Session::Current().Download(path, "relatório 1.txt"); });
  ASSERT_EQ(c.Downloads().size(), 1u);
  EXPECT_EQ(c.Downloads()[0].name, "relatório 1.txt");
  EXPECT_EQ(c.Downloads()[0].url, url);
  EXPECT_EQ(c.DownloadBytes(0), "conteúdo");
  TestClient other(TestApp());
  EXPECT_THROW(c.Downloads()[0].Bytes(other.session()), TestClientError);
}

TEST(Session, ToastsScriptsAndMaskReachTheBrowser) {
  TestClient c(TestApp());
  size_t before = c.Received().size();
  c.Run([&] {
    Session& s = Session::Current();
    s.ShowMask("Processando  ( 1 de 2 )");
    s.Toast("Gravado", tkSuccess);
    s.AddJS("console.log(1)");
  });
  // The mask went out at once, before the answer of the handler.
  ASSERT_GE(c.Received().size(), before + 2);
  EXPECT_NE(c.Received()[before].find("1 de 2"), std::string::npos);
  ASSERT_EQ(c.Toasts().size(), 1u);
  EXPECT_EQ(c.Toasts()[0].text, "Gravado");
  EXPECT_EQ(c.Scripts(), std::vector<std::string>{"console.log(1)"});
}

TEST(Session, ClosingTheMainFormEndsTheSession) {
  TestClient c(TestApp());
  c.CloseForm("frmPrincipal");
  EXPECT_TRUE(c.Ended());
  EXPECT_EQ(c.EndMessage(), "Sessão da Web encerrada.");
  EXPECT_TRUE(c.session().Ended());
}

// Each answer carries what changed since the one before, whatever the change: a
// drawn control's property, a control added to a drawn panel, a form made in one
// event and shown in a later one, a control changed and freed in one event, a
// drawn control moved to another parent.
TEST(Session, EveryAnswerCarriesWhatChangedSinceTheLastOne) {
  TestClient c(TestApp());
  TLabel* novo = nullptr;
  TForm* tardia = nullptr;
  struct Passo {
    const char* what;
    std::function<void()> run;
    std::function<bool()> drawn;
  };
  const Passo passos[] = {
      {"a drawn label's caption", [&] { frmPrincipal().lblResultado.SetCaption("um"); },
       [&] { return c.Text("lblResultado") == "um"; }},
      {"a label added to a drawn panel",
       [&] {
         novo = &frmPrincipal().Create<TLabel>("lblNovo", "novo");
         novo->SetParent(&frmPrincipal().pnTopo);
       },
       [&] { return c.Find("lblNovo") && c.Text("lblNovo") == "novo"; }},
      {"a form made hidden",
       [&] {
         tardia = &Session::Current().Root().Create<TForm>("frmTardia");
         tardia->Create<TEdit>("edTardio").SetParent(tardia);
       },
       [&] { return !c.IsShown("frmTardia"); }},
      {"that form shown in a later event", [&] { tardia->Show(); },
       [&] { return c.IsShown("frmTardia") && c.Find("edTardio"); }},
      {"a control changed and freed in one event",
       [&] {
         novo->SetCaption("outro");
         frmPrincipal().Free(novo);
         frmPrincipal().lblResultado.SetCaption("dois");
       },
       [&] { return !c.Find("lblNovo") && c.Text("lblResultado") == "dois"; }},
      {"a drawn control moved to another parent", [&] { frmPrincipal().lblResultado.SetParent(&frmPrincipal().pnTopo); },
       [&] { return c.Get("lblResultado").parent == c.Get("pnTopo").id && c.Text("lblResultado") == "dois"; }},
  };
  for (const Passo& p : passos) {
    c.Run(p.run);
    EXPECT_TRUE(p.drawn()) << p.what;
  }
}

TEST(Session, ReconnectDrawsEverythingAgainWithTheSameIds) {
  std::vector<std::string> got;
  TestClient c(TestApp());
  c.Type("edNome", "ana");
  uint32_t id = c.Get("edNome").id;
  c.session().Attach([&](std::string m) { got.push_back(std::move(m)); });
  ASSERT_EQ(got.size(), 1u);
  Json msg = Json::parse(got[0]);
  EXPECT_TRUE(msg.value("reset", false));
  bool found = false;
  for (auto& op : msg["ops"])
    if (op["op"] == "new" && op["id"] == id) found = op["props"]["v"] == "ANA";
  EXPECT_TRUE(found);
}

// A refused event is answered with its own seq (the browser waits for that one);
// a message whose seq cannot be read is answered with 0.
TEST(Session, ARefusedEventIsAcknowledgedWithItsOwnSeq) {
  std::vector<std::string> got;
  TestClient c(TestApp());
  c.session().Attach([&](std::string m) { got.push_back(std::move(m)); });
  struct Caso {
    const char* mensagem;
    uint64_t ack;
    const char* motivo;
  } casos[] = {
      {R"({"t":"ev","seq":7,"c":0,"e":"click"})", 7, "Componente inexistente."},
      {R"({"t":"ev","seq":8,"c":4294967296,"e":"click"})", 8, "Componente inexistente."},
      {R"({"t":"ev","seq":9,"c":1,"e":"a/b"})", 9, "Evento inválido."},
      {R"({"t":"ev","seq":10,"c":"1","e":"click"})", 10, "Mensagem inválida."},
      {R"({"t":"ev","seq":11,"c":999999,"e":"click"})", 11, "Componente inexistente."},
      {R"({"t":"ev","seq":-1,"c":0,"e":"click"})", 0, "Mensagem inválida."},
      {"nada", 0, "Mensagem inválida."},
  };
  for (const Caso& k : casos) {
    got.clear();
    c.session().Deliver(k.mensagem);
    ASSERT_EQ(got.size(), 1u) << k.mensagem;
    Json a = Json::parse(got[0]);
    EXPECT_EQ(a["ack"], k.ack) << k.mensagem;
    EXPECT_EQ(a["refused"], k.motivo) << k.mensagem;
  }
}
TEST(Session, PostedJobsRunLaterAsEventsOfTheirSession) {
  TestClient c(TestApp());
  std::vector<std::string> feito;
  Session* dentro = nullptr;
  c.Run([&] {
    Session::Current().Post([&] {
      dentro = Session::CurrentOrNull();
      feito.push_back("job");
      Session::Current().Toast("pronto");
    });
    feito.push_back("evento");
  });
  // Posted from another thread too.
  std::thread([&] { c.session().Post([&] { feito.push_back("de fora"); }); }).join();
  EXPECT_EQ(feito, (std::vector<std::string>{"evento"}));
  EXPECT_EQ(c.RunPosted(), 2u);
  EXPECT_EQ(feito, (std::vector<std::string>{"evento", "job", "de fora"}));
  EXPECT_EQ(dentro, &c.session());
  ASSERT_FALSE(c.Toasts().empty());
  EXPECT_EQ(c.Toasts().back().text, "pronto");
  // A session that ended drops what is posted to it.
  c.session().End({});
  c.session().Post([&] { feito.push_back("tarde"); });
  EXPECT_EQ(c.RunPosted(), 0u);
}

// What an event hands over to ReleaseAfterAnswer is freed once the event's answer
// has gone out, also when its handler waits on a modal form meanwhile; outside an
// event it goes at once.
TEST(Session, WhatAnEventLetsGoOfIsFreedAfterItsAnswer) {
  TestClient c(TestApp());
  // Each freed value notes how many answers the browser had by then.
  std::vector<std::pair<std::string, size_t>> livres;
  struct Sonda {
    std::vector<std::pair<std::string, size_t>>* livres;
    TestClient* c;
    std::string nome;
    Sonda(std::vector<std::pair<std::string, size_t>>* l, TestClient* cl, std::string n)
        : livres(l), c(cl), nome(std::move(n)) {}
    Sonda(Sonda&& o) noexcept : livres(std::exchange(o.livres, nullptr)), c(o.c), nome(std::move(o.nome)) {}
    ~Sonda() {
      if (livres) livres->emplace_back(nome, c->Received().size());
    }
  };
  ReleaseAfterAnswer(Sonda(&livres, &c, "fora"));
  ASSERT_EQ(livres.size(), 1u);
  EXPECT_EQ(TAnswerScope::Held(), 0u);

  const size_t antes = c.Received().size();
  size_t dentro = 0;
  c.Run([&] {
    ReleaseAfterAnswer(Sonda(&livres, &c, "evento"));
    frmPrincipal().lblResultado.SetCaption("mudou");
    dentro = TAnswerScope::Held();
  });
  EXPECT_EQ(dentro, 1u);
  ASSERT_EQ(livres.size(), 2u);
  EXPECT_EQ(livres[1].first, "evento");
  EXPECT_EQ(livres[1].second, antes + 1);  // after the event's answer, which carried the change
  EXPECT_EQ(c.Text("lblResultado"), "mudou");
  EXPECT_EQ(TAnswerScope::Held(), 0u);

  // A handler parked in ShowModal: what it let go of before goes with the answer
  // that shows the dialog, what it lets go of after with the answer of the event
  // that closed it.
  int resultado = -1;
  c.Run([&] {
    ReleaseAfterAnswer(Sonda(&livres, &c, "antes do modal"));
    resultado = frmDialogo().ShowModal();
    ReleaseAfterAnswer(Sonda(&livres, &c, "depois do modal"));
  });
  EXPECT_EQ(c.TopForm(), "frmDialogo");
  ASSERT_EQ(livres.size(), 3u);
  EXPECT_EQ(livres[2].first, "antes do modal");
  const size_t comModal = c.Received().size();
  EXPECT_EQ(livres[2].second, comModal);
  c.Click("btnOk");
  EXPECT_EQ(resultado, mrOk);
  ASSERT_EQ(livres.size(), 4u);
  EXPECT_EQ(livres[3].first, "depois do modal");
  EXPECT_EQ(livres[3].second, comModal + 1);
  EXPECT_EQ(TAnswerScope::Held(), 0u);
}

}  // namespace
}  // namespace vel::test
