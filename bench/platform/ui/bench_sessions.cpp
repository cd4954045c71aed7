// Sessions: resident memory of idle sessions holding a form of 200 components,
// and server time of an event round trip (message in, handler, answer out) with
// 200 sessions sending events on 2 threads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <utility>
#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/session.h"

using namespace vel;

namespace {

// A register screen of 200 components: panels of labelled edits, checks, combos and buttons.
class TfrmCadastro : public TForm {
 public:
  explicit TfrmCadastro(TComponent* owner) : TForm(owner, "frmCadastro") {
    SetCaption("Cadastro");
    for (int p = 0; p < 20; ++p) {
      auto& pn = Create<TPanel>("pn" + std::to_string(p));
      pn.SetParent(this);
      pn.SetAlign(alTop);
      pn.SetHeight(60);
      for (int i = 0; i < 3; ++i) {
        int n = p * 3 + i;
        auto& l = pn.Create<TLabel>("lbl" + std::to_string(n), "Campo " + std::to_string(n));
        l.SetParent(&pn);
        l.SetBounds(8 + i * 200, 4, 120, 17);
        auto& e = pn.Create<TEdit>("ed" + std::to_string(n));
        e.SetParent(&pn);
        e.SetBounds(8 + i * 200, 22, 180, 22);
        e.SetMaxLength(60);
        e.OnChange = [this](TComponent& s) {
          lblStatus->SetCaption("Alterado: " + static_cast<TEdit&>(s).Text());
          btnGravar->SetEnabled(true);
        };
        if (n == 0) first = &e;
      }
      auto& b = pn.Create<TButton>("btn" + std::to_string(p), "Ação");
      b.SetParent(&pn);
      b.SetBounds(620, 22, 75, 25);
      b.OnClick = [this](TComponent&) { lblStatus->SetCaption("Clicado"); };
      auto& b2 = pn.Create<TButton>("btnB" + std::to_string(p), "Outra");
      b2.SetParent(&pn);
      b2.SetBounds(700, 22, 75, 25);
      if (p < 10) {
        auto& c = pn.Create<TCheckBox>("chk" + std::to_string(p), "Ativo");
        c.SetParent(&pn);
        c.SetBounds(780, 22, 60, 17);
      } else {
        auto& c = pn.Create<TComboBox>("cb" + std::to_string(p));
        c.SetParent(&pn);
        c.SetBounds(780, 22, 100, 22);
        c.SetItems({"Sim", "Não"});
      }
    }
    // 20 panels x 9 = 180; 20 more labels below.
    for (int i = 0; i < 19; ++i) {
      auto& l = Create<TLabel>("lblRodape" + std::to_string(i), "Rodapé");
      l.SetParent(this);
      l.SetAlign(alBottom);
    }
    lblStatus = &Create<TLabel>("lblStatus");
    lblStatus->SetParent(this);
    btnGravar = &Create<TButton>("btnGravar", "Gravar");
    btnGravar->SetParent(this);
  }
  TEdit* first = nullptr;
  TLabel* lblStatus = nullptr;
  TButton* btnGravar = nullptr;
};

TApplication& App() {
  static TApplication app = [] {
    TApplication a;
    a.MainForm = [](Session&) -> TForm& { return SessionInstance<TfrmCadastro>(); };
    return a;
  }();
  return app;
}

size_t ResidentBytes() {
  std::ifstream f("/proc/self/statm");
  size_t pages = 0, resident = 0;
  f >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

void BM_IdleSessionMemory(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<std::unique_ptr<Session>> sessions;
    sessions.reserve(static_cast<size_t>(n));
    size_t before = ResidentBytes();
    for (int i = 0; i < n; ++i) {
      auto s = std::make_unique<Session>(App(), "s" + std::to_string(i), Session::UrlParamMap{{"user", "X"}});
      s->Attach([](std::string) {});  // drawn once, as for a browser
      s->Detach();                    // then idle
      sessions.push_back(std::move(s));
    }
    size_t after = ResidentBytes();
    state.counters["KiB_per_session"] = static_cast<double>(after - before) / 1024.0 / n;
    state.counters["components"] = static_cast<double>(sessions[0]->ControlCount());
    sessions.clear();
  }
}
BENCHMARK(BM_IdleSessionMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each session sends an event, waits for its answer, pauses and sends the next
// (range(1) ms between events: 200 sessions every 50 ms are 4,000 events a second,
// far busier than people typing). Round trip: from the message's arrival at the
// session's queue to the answer handed to the connection, waiting included;
// handler: the time inside the session for the event alone.
void BM_EventRoundTrip(benchmark::State& state) {
  const int nSessions = static_cast<int>(state.range(0));
  const auto pause = std::chrono::milliseconds(state.range(1));
  const int perSession = 50;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    boost::asio::io_context io;
    auto guard = boost::asio::make_work_guard(io);
    struct Client {
      std::unique_ptr<Session> s;
      std::unique_ptr<boost::asio::strand<boost::asio::io_context::executor_type>> strand;
      uint32_t edit = 0;
      int sent = 0;
      Clock::time_point t0;
      std::unique_ptr<boost::asio::steady_timer> timer;
    };
    std::vector<Client> clients(static_cast<size_t>(nSessions));
    std::mutex mu;
    std::vector<double> micros, inside;
    micros.reserve(static_cast<size_t>(nSessions * perSession));
    inside.reserve(static_cast<size_t>(nSessions * perSession));
    std::atomic<int> done{0};
    std::function<void(Client&)> next;
    for (auto& c : clients) {
      c.s = std::make_unique<Session>(App(), "b", Session::UrlParamMap{});
      c.strand = std::make_unique<boost::asio::strand<boost::asio::io_context::executor_type>>(io.get_executor());
      c.timer = std::make_unique<boost::asio::steady_timer>(io);
      Client* cp = &c;
      c.s->Attach([cp, &mu, &micros, &done, &next, perSession, pause](std::string msg) {
        if (cp->edit == 0) {
          // The first answer draws the form: find the first edit's id.
          size_t at = msg.find("\"n\":\"ed0\"");
          size_t id = msg.rfind("\"id\":", at);
          cp->edit = static_cast<uint32_t>(std::stoul(msg.substr(id + 5)));
          return;
        }
        if (msg.find("\"ack\"") == std::string::npos) return;
        double us = std::chrono::duration<double, std::micro>(Clock::now() - cp->t0).count();
        {
          std::lock_guard lock(mu);
          micros.push_back(us);
        }
        if (cp->sent < perSession) {
          cp->timer->expires_after(pause);
          cp->timer->async_wait([cp, &next](auto) { next(*cp); });
        } else {
          ++done;
        }
      });
    }
    next = [&mu, &inside](Client& c) {
      ++c.sent;
      std::string msg = R"({"t":"ev","seq":)" + std::to_string(c.sent) + R"(,"c":)" + std::to_string(c.edit) +
                        R"(,"e":"change","a":{"v":"texto )" + std::to_string(c.sent) + R"("}})";
      c.t0 = Clock::now();
      boost::asio::post(*c.strand, [&c, &mu, &inside, msg] {
        auto t = Clock::now();
        c.s->Deliver(msg);
        double us = std::chrono::duration<double, std::micro>(Clock::now() - t).count();
        std::lock_guard lock(mu);
        inside.push_back(us);
      });
    };
    std::vector<std::thread> threads;
    // Spread the first events over one pause, as people do not start together.
    for (size_t i = 0; i < clients.size(); ++i) {
      Client* cp = &clients[i];
      cp->timer->expires_after(pause * static_cast<int>(i) / nSessions);
      cp->timer->async_wait([cp, &next](auto) { next(*cp); });
    }
    for (int i = 0; i < 2; ++i) threads.emplace_back([&io] { io.run(); });
    while (done < nSessions) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    guard.reset();
    io.stop();
    for (auto& t : threads) t.join();
    std::sort(micros.begin(), micros.end());
    std::sort(inside.begin(), inside.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["handler_p50_us"] = inside[inside.size() / 2];
    state.counters["handler_p99_us"] = inside[inside.size() * 99 / 100];
    state.counters["events"] = static_cast<double>(micros.size());
    for (auto& c : clients) c.s.reset();
  }
}
BENCHMARK(BM_EventRoundTrip)->Args({200, 50})->Args({200, 0})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
