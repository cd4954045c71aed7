// The sweep of the screens: each screen of the main menu opened from pmnTopo, one
// after another in one session as a user's day goes; on each grid and edit that
// binds keys, every key (F2-F12, Insert, Delete, Enter, Escape) and the double click,
// on each tab of the screen, on grids with their rows and without; each box a key
// raises answered with each of its buttons (the key pressed again for each), the
// screens and dialogs it opens swept in their turn and closed; then the screen
// closed. The session, and another, still answer at the end (a fault in one screen
// takes the whole server, which is one process, down with every session), and
// under the sanitizers nothing is reported. A share (the administrator's day and
// the dentist's consultations) runs with the others and in CI under the
// sanitizers; the whole sweep (more users, units and depth) is a long test.
// VEL_VARREDURA_DIZ=1 prints every event and box.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>

#include "frame/sessao_main.h"
#include "data/u_log_servidor.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// What a browser may act on in a form, read from the server's controls, each by
// its name, as the test client finds it under its form.
struct TAlvo {
  std::string nome, tipo;
  bool teclas = false, duplo = false;
  int linhas = 0;  // a grid's, as the browser shows it
};
struct TAbas {
  std::string nome;
  std::vector<int> indices;  // the tabs a user may choose
  int ativa = -1;
};
struct TBotaoModal {
  std::string nome;
};
struct TDescricao {
  bool existe = false;
  std::vector<TAlvo> alvos;
  std::vector<TAbas> abas;
  std::vector<TBotaoModal> botoes;  // buttons that close the form with a result
  std::vector<std::string> textos;  // plain edits a dialog asks for
};

TForm* FormVisivel(TComponent& raiz, const std::string& nome) {
  for (TComponent* k : raiz.Components()) {
    if (auto* f = dynamic_cast<TForm*>(k); f && f->Visible() && SameText(f->Name(), nome)) return f;
    if (TForm* f = FormVisivel(*k, nome)) return f;
  }
  return nullptr;
}

void Descreve(const TForm& f, const TComponent& dono, TDescricao& d, std::set<const TComponent*>& vistos) {
  for (TComponent* k : dono.Components()) {
    if (!vistos.insert(k).second) continue;
    if (auto* c = dynamic_cast<TControl*>(k)) {
      if (dynamic_cast<TForm*>(c)) continue;  // another form, swept when it shows
      if (c->ParentForm() != &f || !c->Showing() || !c->EnabledChain() || c->Name().empty()) {
        Descreve(f, *k, d, vistos);
        continue;
      }
      const std::string tipo = c->ClientType();
      if (auto* p = dynamic_cast<TPageControl*>(c)) {
        TAbas a{c->Name(), {}, p->ActivePageIndex()};
        for (int i = 0; i < p->PageCount(); ++i)
          if (p->Pages(i)->TabVisible() && p->Pages(i)->Enabled()) a.indices.push_back(i);
        d.abas.push_back(a);
      } else if (auto* b = dynamic_cast<TButton*>(c); b && b->ModalResult() != mrNone) {
        d.botoes.push_back({c->Name()});
      } else if (tipo == "edit" || tipo == "number") {
        d.textos.push_back(c->Name());
      }
      static const std::set<std::string> kAlvos = {"grid", "edit", "memo", "number", "date", "time", "lookup", "combo"};
      if (kAlvos.count(tipo)) {
        TAlvo a{c->Name(), tipo};
        a.teclas = static_cast<bool>(c->OnKeyDown) || (f.KeyPreview() && f.OnKeyDown);
        a.duplo = static_cast<bool>(c->OnDblClick);
        if (a.teclas || a.duplo) d.alvos.push_back(a);
      }
    }
    Descreve(f, *k, d, vistos);
  }
}

struct TOpcoes {
  std::vector<int> teclas;
  bool duplo = true;
  int profundidade = 2;  // how deep the screens a key opens are swept
};

// One session's day across the screens.
class TVarredura {
 public:
  TVarredura(TestClient& c, TOpcoes o) : c_(c), o_(std::move(o)) {}

  struct TTelaMenu {
    std::string item, tela;
    double ms = 0;
    int eventos = 0;
  };
  std::vector<TTelaMenu> telas;
  std::vector<std::string> achados;  // error boxes, screens that do not close
  int eventos = 0;

  // Opens the screen of a menu item, sweeps it and closes it.
  void Item(const std::string& texto) {
    const auto t0 = std::chrono::steady_clock::now();
    const int antes = eventos;
    item_ = texto;
    std::string tela = AbreItem(), primeira = tela;
    // A screen that opens behind a first one (a picker, a choice) is swept next.
    for (int i = 0; i < 4 && !tela.empty() && !c_.Ended(); ++i) {
      pilha_ = {tela};
      Varre(tela, o_.profundidade, i == 0);
      Fecha(tela);
      pilha_.clear();
      const std::string topo = c_.TopForm();
      tela = topo == "MainForm" || topo.empty() || c_.HasMessage() ? std::string() : topo;
    }
    if (!tela.empty()) {
      Achado("ficou aberta: " + tela);
      ADD_FAILURE() << item_ << ": " << tela << " ficou aberta";
    }
    tela = primeira;
    telas.push_back({texto, tela, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(),
                     eventos - antes});
  }

 private:
  TestClient& c_;
  TOpcoes o_;
  std::string item_;
  std::vector<std::string> pilha_;  // the forms being swept, the screen first
  std::set<std::string> varridas_;  // forms a key opened, swept once a day
  uint64_t seq_ = 1ull << 40;

  TestClient::Reply Evento(const std::string& tela, const std::string& nome, const char* evento, Json args) {
    const TestClient::Node* n = c_.Find(tela + "." + nome);
    if (!n) return {true, "sem " + nome};
    return Evento(n->id, evento, std::move(args));
  }
  TestClient::Reply Evento(uint32_t id, const char* evento, Json args) {
    ++eventos;
    Json m = {{"t", "ev"}, {"seq", ++seq_}, {"c", id}, {"e", evento}, {"a", args}};
    TestClient::Reply r = c_.PostRaw(m.dump());
    if (Diz())
      std::cout << "  [ev] " << c_.TopForm() << " " << alvo_ << " " << evento << " " << args.dump()
                << (r.refused ? " RECUSADO " + r.message : "") << (c_.HasMessage() ? " caixa: " + c_.MessageText() : "")
                << "\n";
    return r;
  }
  static bool Diz() {
    static const bool diz = getenv("VEL_VARREDURA_DIZ") != nullptr;
    return diz;
  }

  TDescricao Descricao(const std::string& tela) {
    TDescricao d;
    c_.Run([&] {
      TForm* f = FormVisivel(Session::Current().Root(), tela);
      if (!f) return;
      d.existe = true;
      std::set<const TComponent*> vistos;
      Descreve(*f, *f, d, vistos);
    });
    return d;
  }

  bool NaPilha(const std::string& f) const {
    for (const std::string& p : pilha_)
      if (SameText(p, f)) return true;
    return false;
  }

  std::string AbreItem() {
    // "frmNome:NFICHA": a screen the menus' screens open for a sheet (the room's
    // consultations), opened by name as they open it.
    if (const size_t p = item_.find(':'); item_.rfind("frm", 0) == 0 && p != std::string::npos) {
      const std::string nome = item_.substr(0, p);
      const int ficha = std::stoi(item_.substr(p + 1));
      c_.Run([&] {
        AbreTela(TPedidoTela{"", nome, 0}.Com("NFICHA", Variant(ficha)).Com("btnSair.Visible", Variant(true)));
      });
    } else {
      c_.ClickNode("pmnTopo", item_);
    }
    // What it says as it opens, taken as the first button takes it.
    for (int i = 0; i < 20 && c_.HasMessage(); ++i) {
      Achado("ao abrir: " + c_.MessageText());
      c_.Answer(BotoesMensagem().front());
    }
    const std::string topo = c_.TopForm();
    return topo == "MainForm" || topo.empty() ? std::string() : topo;
  }

  // The buttons of the open message box, in the order of the box.
  std::vector<int> BotoesMensagem() const {
    static const std::pair<int, const char*> kBotoes[] = {
        {mrYes, "btnSim"},         {mrNo, "btnNao"},        {mrOk, "btnOk"},
        {mrCancel, "btnCancelar"}, {mrAbort, "btnAbortar"}, {mrRetry, "btnRepetir"},
        {mrIgnore, "btnIgnorar"},  {mrAll, "btnTodos"},     {mrClose, "btnFechar"}};
    std::vector<int> r;
    for (auto [mr, nome] : kBotoes)
      if (c_.Find(std::string("MessageDlg.") + nome)) r.push_back(mr);
    return r;
  }

  // How many answers the thing on top takes: a box its buttons, a dialog its
  // buttons with a result; nothing on top, none.
  int Respostas() {
    if (c_.Ended()) return 0;
    if (c_.HasMessage()) return static_cast<int>(BotoesMensagem().size());
    const std::string topo = c_.TopForm();
    if (topo.empty() || topo == "MainForm" || NaPilha(topo)) return 0;
    return std::max<int>(1, static_cast<int>(Descricao(topo).botoes.size()));
  }

  // Answers what a key raised, with its answer r (modulo its count), until the form
  // on top is one being swept again: boxes, dialogs (their edits filled in first),
  // and screens, swept when new and deep enough, then closed.
  void Acomoda(int r, int profundidade) {
    for (int volta = 0; volta < 60; ++volta) {
      if (c_.Ended()) return;
      if (c_.HasMessage()) {
        const std::string texto = c_.MessageText();
        if (Diz()) std::cout << "  [caixa] " << texto << " -> " << r << "\n";
        if (texto.find("Ocorreu") != std::string::npos || texto.find("rro") != std::string::npos)
          Achado("caixa \"" + texto + "\"");
        std::vector<int> b = BotoesMensagem();
        if (b.empty()) {
          Achado("caixa sem botões: " + texto);
          return;
        }
        c_.Answer(b[static_cast<size_t>(r) % b.size()]);
        continue;
      }
      const std::string topo = c_.TopForm();
      if (topo.empty() || topo == "MainForm" || NaPilha(topo)) return;
      if (profundidade > 0 && varridas_.insert(Utf8Upper(topo)).second) {
        pilha_.push_back(topo);
        Varre(topo, profundidade - 1, false);
        pilha_.pop_back();
        if (c_.TopForm() != topo || c_.HasMessage()) continue;
      }
      Responde(topo, r);
    }
    Achado("não acomoda: " + c_.TopForm());
  }

  // A dialog answered with its r-th button (its edits filled in), or a screen closed.
  void Responde(const std::string& topo, int r) {
    TDescricao d = Descricao(topo);
    if (!d.botoes.empty()) {
      for (const std::string& e : d.textos) Evento(topo, e, "change", {{"v", "1"}});
      if (c_.HasMessage() || c_.TopForm() != topo) return;
      Evento(topo, d.botoes[static_cast<size_t>(r) % d.botoes.size()].nome, "click", Json::object());
      if (c_.TopForm() != topo || c_.HasMessage()) return;
    }
    FechaUmaVez(topo);
  }

  void FechaUmaVez(const std::string& tela) {
    const std::string antes = c_.TopForm();
    if (const TestClient::Node* f = c_.Find(tela)) Evento(f->id, "close", Json::object());
    if (c_.HasMessage() || c_.TopForm() != antes) return;
    // No close button on its title: its own way out.
    TDescricao d = Descricao(tela);
    for (const TBotaoModal& b : d.botoes)
      if (b.nome.find("anc") != std::string::npos || b.nome.find("air") != std::string::npos ||
          b.nome.find("echar") != std::string::npos) {
        Evento(tela, b.nome, "click", Json::object());
        return;
      }
    for (const char* nome : {"btnSair", "btnFechar", "btnCancelar", "btncancel", "btnVoltar"})
      if (const TestClient::Node* n = c_.Find(tela + "." + nome); n && c_.Visible(tela + "." + nome)) {
        Evento(n->id, "click", Json::object());
        return;
      }
    if (!d.botoes.empty()) Evento(tela, d.botoes.back().nome, "click", Json::object());
  }

  // Closes a screen with the answers that let it go (the last button of each box:
  // "Não" to leave without saving, "Cancelar" ...), or says it does not close.
  void Fecha(const std::string& tela) {
    for (int volta = 0; volta < 8 && !c_.Ended(); ++volta) {
      if (c_.HasMessage()) {
        std::vector<int> b = BotoesMensagem();
        // "Sim" to "leave?", else the first.
        c_.Answer(std::find(b.begin(), b.end(), mrYes) != b.end() ? mrYes : b.front());
        continue;
      }
      if (!c_.IsShown(tela)) return;
      const std::string topo = c_.TopForm();
      if (!SameText(topo, tela)) {
        FechaUmaVez(topo);
        continue;
      }
      FechaUmaVez(tela);
    }
    if (c_.IsShown(tela)) {
      Achado("a tela não fecha (" + c_.TopForm() + ")");
      // A screen the user cannot leave ends the day's sweep of this session.
      ADD_FAILURE() << item_ << ": " << tela << " não fecha";
    }
  }

  void Achado(const std::string& o) {
    achados.push_back(item_ + " | " + (pilha_.empty() ? std::string() : pilha_.back()) + " | " + alvo_ + " | " + o);
  }
  std::string alvo_;

  // Every key and the double click on every target, on each tab; the screen reopened
  // from the menu when a key closed it.
  void Varre(const std::string& tela, int profundidade, bool doMenu) {
    std::set<std::string> feitos;                // targets swept, by name and whether rows
    std::set<std::pair<std::string, int>> abas;  // tabs chosen
    int reaberturas = 0;
    for (int volta = 0; volta < 200 && !c_.Ended(); ++volta) {
      if (!c_.IsShown(tela) || !SameText(c_.TopForm(), tela)) {
        if (c_.HasMessage() || (c_.IsShown(tela) && !SameText(c_.TopForm(), tela))) {
          Acomoda(0, profundidade);
          if (c_.IsShown(tela) && SameText(c_.TopForm(), tela)) continue;
        }
        if (!doMenu || c_.IsShown(tela) || ++reaberturas > 3) return;
        if (AbreItem() != tela) return;
        continue;
      }
      // The next target not swept yet; a grid again once it has rows, or none.
      TDescricao d = Descricao(tela);
      std::optional<TAlvo> proximo;
      for (const TAlvo& a : d.alvos) {
        const int linhas = a.tipo == "grid" ? c_.RowCount(tela + "." + a.nome) : 0;
        if (!feitos.insert(a.nome + (linhas ? "+" : "0")).second) continue;
        proximo = a;
        proximo->linhas = linhas;
        break;
      }
      if (proximo) {
        VarreAlvo(tela, *proximo, profundidade);
        continue;
      }
      // Then the next tab not chosen yet.
      bool escolheu = false;
      for (const TAbas& p : d.abas) {
        for (int i : p.indices)
          if (abas.insert({p.nome, i}).second) {
            if (i == p.ativa) continue;
            alvo_ = "aba " + std::to_string(i);
            Evento(tela, p.nome, "tab", {{"i", i}});
            Acomoda(0, profundidade);
            escolheu = true;
            break;
          }
        if (escolheu) break;
      }
      if (!escolheu) return;
    }
  }

  void VarreAlvo(const std::string& tela, const TAlvo& a, int profundidade) {
    std::vector<std::pair<const char*, int>> acoes;
    if (a.teclas)
      for (int k : o_.teclas) acoes.push_back({"keydown", k});
    if (a.duplo && o_.duplo) acoes.push_back({"dblclick", 0});
    for (auto [evento, tecla] : acoes) {
      alvo_ = a.nome + " " + (tecla ? "tecla " + std::to_string(tecla) : std::string("duplo clique")) +
              (a.tipo == "grid" ? (a.linhas ? " com linhas" : " sem linhas") : "");
      for (int r = 0, n = 1; r < n; ++r) {
        if (!SameText(c_.TopForm(), tela) || c_.HasMessage()) return;
        if (a.tipo == "grid" && a.linhas > 0) Evento(tela, a.nome, "select", {{"row", 0}});
        if (!SameText(c_.TopForm(), tela) || c_.HasMessage()) Acomoda(0, profundidade);
        if (!SameText(c_.TopForm(), tela)) return;
        Json args = tecla ? Json{{"k", tecla}, {"s", 0}} : Json::object();
        TestClient::Reply rp = Evento(tela, a.nome, evento, args);
        if (rp.refused) break;  // no longer shown or enabled after an answer
        if (r == 0) n = std::max(1, Respostas());
        Acomoda(r, profundidade);
      }
    }
  }
};

std::vector<std::string> Folhas(const Json& nos) {
  std::vector<std::string> r;
  for (auto& n : nos) {
    if (n.contains("c") && !n["c"].empty()) {
      for (std::string& f : Folhas(n["c"])) r.push_back(std::move(f));
    } else {
      r.push_back(n.value("t", ""));
    }
  }
  return r;
}

std::vector<int> TodasTeclas() {
  std::vector<int> t;
  for (int f = 2; f <= 12; ++f) t.push_back(vk::F1 + f - 1);
  for (int k : {vk::Insert, vk::Delete, vk::Return, vk::Escape}) t.push_back(k);
  return t;
}
// The same keys, Insert first: the function keys then meet the new row.
std::vector<int> TeclasNaLinhaNova() {
  std::vector<int> t = {vk::Insert};
  for (int k : TodasTeclas())
    if (k != vk::Insert) t.push_back(k);
  return t;
}

// A session of the user at UBS CENTRO (unit 1).
std::unique_ptr<TestClient> Sessao(test::Modulo& m, int usuario, const std::string& unidade = "1") {
  auto c = m.Abre(usuario);
  if (!c->Ended() && c->TopForm() == "frmEscolhe_Unidade") {
    for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
      if (c->Cell("dbgUnidades", i, "CD_UNIDADE") == unidade) c->SelectRow("dbgUnidades", i);
    c->Click("btnok");
  }
  test::FechaMensagens(*c);
  return c;
}

// The administrator's day (user 1, every action), or Dr. Camila's (user 23, the
// dentist, whose patients of the day wait in her room); the sweep over these
// menu items (all of them when empty); the session and another still answer at its
// end.
void Dia(const std::vector<std::string>& itens, TOpcoes o, int usuario = 1, const std::string& unidade = "1") {
  test::Modulo m;
  // The dentist's morning, when her patients of the day wait in her room's shift.
  std::optional<TestClock> relogio;
  if (usuario != 1) relogio.emplace(static_cast<double>(static_cast<int>(Now())) + EncodeTime(10, 0, 0));
  auto c = Sessao(m, usuario, unidade);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  ASSERT_EQ(c->TopForm(), "MainForm");
  std::vector<std::string> folhas = Folhas(c->Get("pmnTopo").props["nodes"]);
  ASSERT_GT(folhas.size(), usuario != 23 && itens.empty() ? 100u : 0u);
  TVarredura v(*c, std::move(o));
  // The server log tells the exceptions the screens met (their boxes answered).
  const std::string log = (m.dbs.dir / "varredura.log").string();
  DefineArquivoLogServidor(log);
  struct Restaura {
    ~Restaura() { DefineArquivoLogServidor(""); }
  } restaura;
  std::streamoff lido = 0;
  auto excecoes = [&](const std::string& item) {
    std::ifstream in(log);
    in.seekg(lido);
    for (std::string l; std::getline(in, l);)
      if (l.find("Trata") != std::string::npos)
        v.achados.push_back(item + " | log: " + l.substr(std::min<size_t>(24, l.size())));
    in.clear();
    in.seekg(0, std::ios::end);
    if (in) lido = in.tellg();
  };
  const auto t0 = std::chrono::steady_clock::now();
  for (const std::string& f : itens.empty() ? folhas : itens) {
    if (f.rfind("frm", 0) != 0 && std::find(folhas.begin(), folhas.end(), f) == folhas.end()) {
      ADD_FAILURE() << "sem o item " << f;
      continue;
    }
    SCOPED_TRACE(f);
    try {
      v.Item(f);
    } catch (const TestClientError& e) {
      ADD_FAILURE() << f << ": " << e.what();
    }
    excecoes(f);
    ASSERT_FALSE(c->Ended()) << f << ": " << c->EndMessage();
    test::FechaMensagens(*c);
    ASSERT_EQ(c->TopForm(), "MainForm") << f;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  for (const auto& t : v.telas)
    std::cout << "[tela] " << t.item << " -> " << (t.tela.empty() ? "-" : t.tela) << " " << t.eventos << " eventos "
              << static_cast<int>(t.ms) << " ms\n";
  for (const std::string& a : v.achados) std::cout << "[achado] " << a << "\n";
  std::cout << "[varredura] " << v.telas.size() << " itens, " << v.eventos << " eventos, " << static_cast<int>(ms)
            << " ms\n";
  // The session still answers, and so does another.
  c->ClickNode("pmnTopo", folhas.front());
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "MainForm");
  auto outra = Sessao(m, usuario, unidade);
  EXPECT_FALSE(outra->Ended()) << outra->EndMessage();
  EXPECT_EQ(outra->TopForm(), "MainForm");
  EXPECT_EQ(outra->Text("lblUsuario"), c->Text("lblUsuario"));
}

}  // namespace

// The share that runs with the suite and in CI under the sanitizers: every screen
// of the menu in the administrator's day, every key; the screens and dialogs a key
// opens swept once, not what these open in turn. Then the dentist's consultations
// (reached from her room's button), where the whole mouth's repeat took the server
// down.
TEST(VarreduraTelas, EveryScreenOfTheMenuTakesEveryKey) { Dia({}, {.teclas = TodasTeclas(), .profundidade = 1}); }
TEST(VarreduraTelas, TheDentistsRoomAndItsConsultations) {
  Dia({"03.03. Consultório", "frmConsulta_Odonto:3402", "frmConsulta_Odonto:3403"},
      {.teclas = TodasTeclas(), .profundidade = 2}, 23);
}

// The whole sweep, with the share above: the screens keys open swept three deep,
// each target's keys from Insert on (the others then meet the new row);
// the administrator's day at the second unit (its lists mostly without rows), the
// general practitioner's at both her units (her room opens for her), the
// dentist's and every one of her sheets.
TEST(VarreduraTelas, EveryScreenOfTheMenuAtTheSecondUnit_Longo) {
  Dia({}, {.teclas = TeclasNaLinhaNova(), .profundidade = 3}, 1, "2");
}
TEST(VarreduraTelas, EveryScreenOfTheGeneralPractitionersDays_Longo) {
  Dia({}, {.teclas = TeclasNaLinhaNova(), .profundidade = 3}, 2, "1");
  Dia({}, {.teclas = TeclasNaLinhaNova(), .profundidade = 3}, 2, "2");
}
TEST(VarreduraTelas, EveryScreenOfTheDentistsDay_Longo) {
  Dia({}, {.teclas = TeclasNaLinhaNova(), .profundidade = 3}, 23);
  Dia({"frmConsulta_Odonto:3401", "frmConsulta_Odonto:3402", "frmConsulta_Odonto:3403", "frmConsulta_Odonto2:3402"},
      {.teclas = TeclasNaLinhaNova(), .profundidade = 3}, 23);
}

// Found by the sweep: Escape (or Backspace) on the last period's date of the
// attendance sheets' screen before a sheet is loaded cleared it on the closed
// sheet ("Um condutor de dados usado nesta janela está fechado!").
TEST(VarreduraTelas, EscapeOnTheLastPeriodOfAnEmptyAttendanceScreen) {
  test::Modulo m;
  auto c = Sessao(m, 1);
  c->ClickNode("pmnTopo", "04.02. Fichas de Atendimento");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmESUS_Atendimentos");
  for (int tecla : {vk::Escape, vk::Back}) {
    c->Key("frmESUS_Atendimentos.dbeESUS_DUM", tecla);
    EXPECT_FALSE(c->HasMessage()) << c->MessageText();
    test::FechaMensagens(*c);
  }
}
