/*
 * Runs statements through a bare loop over the Firebird client API, as a yardstick for the data
 * layer's own time. Watchers record what a piece of work ran, with its parameter values; the loop
 * attaches by itself, prepares those statements once and converts their values into ready
 * messages, so that a run only executes and fetches. Batches of plain reads take one transaction a
 * statement, while writes, commits or joined databases send the whole batch through the writing
 * path. The comparison adds up both sides' times and reports averages and their ratio as benchmark
 * counters.
 */
#include "support/laco_simples.h"

#include <firebird/Interface.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/core/datetime.h"
#include "platform/db/connection.h"
#include "platform/db/connection_charset.h"
#include "platform/db/query.h"
#include "platform/text/encoding.h"

namespace vel::bench {

using namespace Firebird;

namespace {
IMaster* M() { return fb_get_master_interface(); }

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// A status that throws the engine's text.
struct Status {
  // Declared before the wrapper because members are initialized in order and the wrapper is built
  // on this pointer.
  IStatus* raw = M()->getStatus();
  CheckStatusWrapper w{raw};
  ~Status() { raw->dispose(); }
  // Warnings alone pass. The text is formatted before init() clears the wrapper, and the clearing
  // lets the same object serve the next call after the throw.
  void Confere() {
    if (!(w.getState() & IStatus::STATE_ERRORS)) return;
    char buf[1024];
    M()->getUtilInterface()->formatStatus(buf, sizeof buf, &w);
    w.init();
    throw std::runtime_error(buf);
  }
};

constexpr unsigned kUtf8 = 4, kOctets = 1, kWin1252 = 53;
}  // namespace

// Reads and, if asked for, writes are appended to one list, so it keeps the order in which the
// work ran them.
std::vector<Instrucao> Captura(const std::function<void()>& trabalho, bool escritas) {
  std::vector<Instrucao> out;
  SetCursorWatcher([&](const std::string& banco, const std::string& sql, const std::vector<Variant>& v) {
    out.push_back({banco, sql, v});
  });
  if (escritas)
    SetWriteWatcher([&](const std::string& banco, const std::string& sql, const std::vector<Variant>& v) {
      out.push_back({banco, sql, v, true});
    });
  // The watchers refer to the local list, so they must be gone before this function ends, also
  // when the work throws.
  struct Solta {
    ~Solta() {
      SetCursorWatcher(nullptr);
      SetWriteWatcher(nullptr);
    }
  } solta;
  trabalho();
  return out;
}

struct LacoSimples::Estado {
  Status s;
  IProvider* prov = nullptr;
  IAttachment* att = nullptr;
  std::vector<IAttachment*> juntos;  // the other databases of a save's transaction
  std::vector<unsigned char> tpb;
  bool desfeita = false;    // writes among them: one writing transaction, rolled back
  bool confirmada = false;  // ... or committed where the work committed
  // A writing transaction: over the database alone, or over all of them.
  ITransaction* Inicia(const unsigned char* tpb, unsigned n) {
    // One database takes an ordinary transaction; with others joined, the coordinator starts a
    // single transaction over all attachments, each with the same parameter block.
    if (juntos.empty()) {
      ITransaction* tr = att->startTransaction(&s.w, n, tpb);
      s.Confere();
      return tr;
    }
    IDtcStart* b = M()->getDtc()->startBuilder(&s.w);
    s.Confere();
    b->addWithTpb(&s.w, att, n, tpb);
    for (IAttachment* a : juntos) b->addWithTpb(&s.w, a, n, tpb);
    s.Confere();
    ITransaction* tr = b->start(&s.w);
    s.Confere();
    return tr;
  }
  void Confirma(ITransaction* tr) {
    // Over several databases the transaction is prepared first, the first phase of a two-phase
    // commit, so a database that cannot commit raises its error before any is told to.
    if (!juntos.empty()) {
      tr->prepare(&s.w, 0, nullptr);
      s.Confere();
    }
    tr->commit(&s.w);
    s.Confere();
  }
  // A statement with its reusable buffers: the metadata in and out give the offsets at which
  // entrada and saida hold their raw values.
  struct Preparada {
    IStatement* st = nullptr;
    IMessageMetadata* in = nullptr;
    IMessageMetadata* out = nullptr;
    std::vector<unsigned char> entrada, saida;
    bool escreve = false;
    bool confirma = false;
    std::string sql;
  };
  std::vector<Preparada> ps;
};

namespace {
// The input message: each value in the plainest type of its kind, converted by the engine.
// Texts go in the attachment's character set (`win1252`: as the data layer sends them
// to a WIN1252 database, converted beforehand).
IMessageMetadata* Entrada(Status& s, IStatement* st, const std::vector<Variant>& vs, std::vector<unsigned char>& buf,
                          bool win1252) {
  IMessageMetadata* decl = st->getInputMetadata(&s.w);
  s.Confere();
  const unsigned n = decl->getCount(&s.w);
  IMetadataBuilder* b = decl->getBuilder(&s.w);
  s.Confere();
  decl->release();
  // The builder starts from the declared parameters, so a recorded value list of another length
  // cannot be bound and stops here.
  if (n != vs.size()) throw std::runtime_error("parameter count");
  // Converted texts are kept between the two passes: the first needs their sizes for the layout,
  // the second their bytes.
  std::vector<std::string> textos(n);
  for (unsigned i = 0; i < n; ++i) {
    const Variant& v = vs[i];
    // These defaults serve null and empty values: a one-byte text of which only the null indicator
    // matters.
    unsigned tipo = SQL_TEXT, len = 1, cs = 0;
    int escala = 0;
    switch (v.Type()) {
      case VarType::Empty:
      case VarType::Null: break;
      case VarType::Bool: tipo = SQL_BOOLEAN; break;
      case VarType::Int: tipo = SQL_INT64, len = 8; break;
      // Sent as a scaled integer: 12.34 with scale 2 goes as 1234 with escala -2.
      case VarType::Decimal: tipo = SQL_INT64, len = 8, escala = -v.Scale(); break;
      case VarType::Float: tipo = SQL_DOUBLE, len = 8; break;
      case VarType::Date: tipo = SQL_TYPE_DATE, len = 4; break;
      case VarType::Time: tipo = SQL_TYPE_TIME, len = 4; break;
      case VarType::DateTime: tipo = SQL_TIMESTAMP, len = 8; break;
      case VarType::String:
      case VarType::Blob:
        textos[i] = v.AsString();
        // Blob bytes are not text to convert; they go unchanged, marked as octets.
        if (win1252 && v.Type() != VarType::Blob) textos[i] = Utf8ToWin1252(textos[i]);
        // An empty text still declares a length of 1; its real length, 0, is written into the
        // message below.
        tipo = SQL_VARYING, len = static_cast<unsigned>(std::max<size_t>(textos[i].size(), 1));
        cs = v.Type() == VarType::Blob ? kOctets : win1252 ? kWin1252 : kUtf8;
        break;
    }
    // The lowest bit of a Firebird type code marks the field as nullable.
    b->setType(&s.w, i, tipo | 1);
    b->setSubType(&s.w, i, 0);
    b->setLength(&s.w, i, len);
    b->setScale(&s.w, i, escala);
    b->setCharSet(&s.w, i, cs);
    s.Confere();
  }
  IMessageMetadata* meta = b->getMetadata(&s.w);
  b->release();
  s.Confere();
  // Offsets and total length depend on all the types set above, so the buffer can be sized and
  // filled only now.
  buf.assign(meta->getMessageLength(&s.w), 0);
  for (unsigned i = 0; i < n; ++i) {
    const Variant& v = vs[i];
    unsigned char* p = &buf[meta->getOffset(&s.w, i)];
    // Firebird reads -1 in the two-byte indicator as null; the value's own bytes then stay zero
    // and are skipped.
    int16_t nulo = v.IsNull() ? -1 : 0;
    std::memcpy(&buf[meta->getNullOffset(&s.w, i)], &nulo, 2);
    if (nulo) continue;
    switch (v.Type()) {
      case VarType::Bool: *p = v.AsBool() ? 1 : 0; break;
      case VarType::Int: {
        int64_t x = v.AsInt64();
        std::memcpy(p, &x, 8);
        break;
      }
      case VarType::Decimal: {
        int64_t x = v.AsScaled(v.Scale());
        std::memcpy(p, &x, 8);
        break;
      }
      case VarType::Float: {
        double x = v.AsDouble();
        std::memcpy(p, &x, 8);
        break;
      }
      case VarType::Date: {
        int32_t x = ToIscDate(v.AsDateTime());
        std::memcpy(p, &x, 4);
        break;
      }
      case VarType::Time: {
        uint32_t x = ToIscTime(v.AsDateTime());
        std::memcpy(p, &x, 4);
        break;
      }
      case VarType::DateTime: {
        // A timestamp is two four-byte halves, the date first and the time of day after it.
        int32_t d = ToIscDate(v.AsDateTime());
        uint32_t t = ToIscTime(v.AsDateTime());
        std::memcpy(p, &d, 4);
        std::memcpy(p + 4, &t, 4);
        break;
      }
      default: {
        const std::string& t = textos[i];
        uint16_t len = static_cast<uint16_t>(t.size());
        // A varying text is a two-byte length followed by its bytes: "abc" is stored as 3, then a,
        // b, c.
        std::memcpy(p, &len, 2);
        std::memcpy(p + 2, t.data(), t.size());
        break;
      }
    }
  }
  s.Confere();
  return meta;
}
}  // namespace

// Attaches, then prepares each statement in short read transactions that end with the constructor.
// Prepared statements outlive those transactions, so the runs can execute them again in their own.
LacoSimples::LacoSimples(const std::string& banco, const std::vector<Instrucao>& instrucoes,
                         const std::vector<std::string>& juntos)
    : e_(std::make_unique<Estado>()) {
  Status& s = e_->s;
  IXpbBuilder* dpb = M()->getUtilInterface()->getXpbBuilder(&s.w, IXpbBuilder::DPB, nullptr, 0);
  dpb->insertString(&s.w, isc_dpb_user_name, "SYSDBA");
  s.Confere();
  e_->prov = M()->getDispatcher();
  // The engine settings the data layer's attachments to the database carry (its page
  // cache), so that the loop runs on the engine the data layer runs on whichever of
  // them opens the database.
  auto anexa = [&](const std::string& local) {
    // Each attachment copies the common block with the user name and adds its own character set
    // and engine settings, so dpb must live until the last one is made.
    IXpbBuilder* d =
        M()->getUtilInterface()->getXpbBuilder(&s.w, IXpbBuilder::DPB, dpb->getBuffer(&s.w), dpb->getBufferLength(&s.w));
    d->insertString(&s.w, isc_dpb_lc_ctype, ConnectionCharset(local).c_str());
    const std::string config = TSQLConnection::EngineConfig(local);
    if (!config.empty()) d->insertString(&s.w, isc_dpb_config, config.c_str());
    s.Confere();
    IAttachment* a = e_->prov->attachDatabase(&s.w, local.c_str(), d->getBufferLength(&s.w), d->getBuffer(&s.w));
    d->dispose();
    s.Confere();
    return a;
  };
  e_->att = anexa(banco);
  for (const std::string& j : juntos) e_->juntos.push_back(anexa(j));
  // Joined databases force the writing path, because the read path starts its transactions on the
  // main attachment alone.
  e_->desfeita = !juntos.empty();
  dpb->dispose();
  // Read-only read committed, as the data layer reads.
  e_->tpb = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
  auto leitura = [&](IAttachment* a) {
    ITransaction* t = a->startTransaction(&s.w, static_cast<unsigned>(e_->tpb.size()), e_->tpb.data());
    s.Confere();
    return t;
  };
  std::vector<std::pair<IAttachment*, ITransaction*>> preparo{{e_->att, leitura(e_->att)}};
  for (IAttachment* a : e_->juntos) preparo.push_back({a, leitura(a)});
  for (const Instrucao& i : instrucoes) {
    // Index into preparo: 0 is the main database, 1 + j the j-th joined one. With two joined, a
    // statement of the second gets 2. An empty banco means the main one.
    size_t onde = 0;
    if (!i.banco.empty() && i.banco != banco) {
      auto j = std::find(juntos.begin(), juntos.end(), i.banco);
      // A statement of a database that is not attached here is left out of the loop.
      if (j == juntos.end()) continue;
      onde = 1 + static_cast<size_t>(j - juntos.begin());
    }
    IAttachment* att = preparo[onde].first;
    ITransaction* tr = preparo[onde].second;
    Estado::Preparada p;
    p.escreve = i.escreve;
    p.confirma = i.confirma;
    p.sql = i.sql;
    // A single write or commit is enough to move the whole batch to the writing path.
    e_->desfeita |= i.escreve || i.confirma;
    e_->confirmada |= i.confirma;
    const bool win1252 = ConnectionCharset(onde ? juntos[onde - 1] : banco) == "WIN1252";
    // The statement's text is converted like its parameters, so literals inside it match the
    // attachment's character set. The length 0 tells the engine that the text ends at its null
    // character.
    p.st = att->prepare(&s.w, tr, 0, (win1252 ? Utf8ToWin1252(i.sql) : i.sql).c_str(), 3,
                        IStatement::PREPARE_PREFETCH_METADATA);
    s.Confere();
    p.in = Entrada(s, p.st, i.valores, p.entrada, win1252);
    // With VEL_BENCH_PLANO set, each statement and its detailed plan go to stderr once, at
    // preparation.
    if (std::getenv("VEL_BENCH_PLANO")) {
      const char* plano = p.st->getPlan(&s.w, true);
      s.Confere();
      std::fprintf(stderr, "%s\n%s\n\n", i.sql.c_str(), plano ? plano : "");
    }
    p.out = p.st->getOutputMetadata(&s.w);
    s.Confere();
    // A statement without output columns has a message length of 0; one byte is kept so that
    // data() still points at storage.
    p.saida.assign(std::max(1u, p.out->getMessageLength(&s.w)), 0);
    e_->ps.push_back(std::move(p));
  }
  for (auto& [a, t] : preparo) {
    t->commit(&s.w);
    s.Confere();
  }
}

// Statements are freed before their attachments detach, and the provider is released last. Errors
// are cleared rather than thrown, since a destructor must not throw.
LacoSimples::~LacoSimples() {
  Status& s = e_->s;
  for (auto& p : e_->ps) {
    p.in->release();
    p.out->release();
    p.st->free(&s.w);
    s.w.init();
  }
  for (IAttachment* a : e_->juntos) {
    a->detach(&s.w);
    s.w.init();
  }
  if (e_->att) e_->att->detach(&s.w);
  if (e_->prov) e_->prov->release();
}

// With primeiras above 0, the time until the first statement has given that many rows is taken as
// well; corta stops that statement there.
LacoSimples::Tempo LacoSimples::Executa(int primeiras, bool corta) {
  Status& s = e_->s;
  Tempo t;
  const auto t0 = std::chrono::steady_clock::now();
  // The writing path measures only the total; the time to the first rows keeps its default.
  if (e_->desfeita) {
    ExecutaDesfeita(t);
    t.ms = Ms(t0, std::chrono::steady_clock::now());
    return t;
  }
  bool primeira = true;
  for (auto& p : e_->ps) {
    ITransaction* tr = e_->att->startTransaction(&s.w, static_cast<unsigned>(e_->tpb.size()), e_->tpb.data());
    s.Confere();
    IResultSet* rs = p.st->openCursor(&s.w, tr, p.in, p.entrada.empty() ? nullptr : p.entrada.data(), p.out, 0);
    s.Confere();
    long n = 0;
    while (rs->fetchNext(&s.w, p.saida.data()) == IStatus::RESULT_OK) {
      ++t.linhas;
      // Only the first statement counts towards n, and 0 never matches because n starts at 1 here.
      // The break leaves this statement's fetching alone: with primeiras 50 and corta it stops
      // after 50 rows, while later statements are read whole.
      if (primeira && ++n == primeiras) {
        t.primeiras_ms = Ms(t0, std::chrono::steady_clock::now());
        if (corta) break;
      }
    }
    // The loop ends on the last row and on an error alike; the status tells them apart.
    s.Confere();
    // A first statement with fewer rows than asked for counts the time to its end.
    if (primeira && primeiras > 0 && t.primeiras_ms < 0) t.primeiras_ms = Ms(t0, std::chrono::steady_clock::now());
    primeira = false;
    rs->close(&s.w);
    s.Confere();
    tr->commit(&s.w);
    s.Confere();
  }
  t.ms = Ms(t0, std::chrono::steady_clock::now());
  return t;
}

// A save's statements in their order in one read-committed writing transaction, as
// the data layer saves, rolled back at the end.
void LacoSimples::ExecutaDesfeita(Tempo& t) {
  Status& s = e_->s;
  static const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                       isc_tpb_wait};
  ITransaction* tr = e_->Inicia(kTpb, sizeof kTpb);
  // VEL_BENCH_TEMPOS: each statement's time of the first run, on stderr.
  static bool tempos = std::getenv("VEL_BENCH_TEMPOS") != nullptr;
  try {
    for (auto& p : e_->ps) {
      const auto t0 = std::chrono::steady_clock::now();
      // Prints from its destructor, so the time covers execution and fetching, and a statement
      // that throws is shown too.
      struct Mostra {
        bool sim;
        const std::string& sql;
        std::chrono::steady_clock::time_point t0;
        ~Mostra() {
          if (sim) std::fprintf(stderr, "%8.3f ms  %.160s\n", Ms(t0, std::chrono::steady_clock::now()), sql.c_str());
        }
      } mostra{tempos, p.sql, t0};
      unsigned char* entrada = p.entrada.empty() ? nullptr : p.entrada.data();
      if (p.escreve) {
        // A write that returns values, as with RETURNING, has output columns and needs a buffer
        // for its row; other writes pass null.
        const bool linha = p.out->getCount(&s.w) > 0;
        p.st->execute(&s.w, tr, p.in, entrada, linha ? p.out : nullptr, linha ? p.saida.data() : nullptr);
        s.Confere();
      }
      if (!p.escreve) {
        IResultSet* rs = p.st->openCursor(&s.w, tr, p.in, entrada, p.out, 0);
        s.Confere();
        while (rs->fetchNext(&s.w, p.saida.data()) == IStatus::RESULT_OK) ++t.linhas;
        s.Confere();
        rs->close(&s.w);
        s.Confere();
      }
      if (p.confirma) {
        // Where the recorded work committed, the loop commits too and goes on in a new
        // transaction, so the cost of the commit is part of the time.
        e_->Confirma(tr);
        tr = e_->Inicia(kTpb, sizeof kTpb);
      }
    }
  } catch (...) {
    // The failed call's error is cleared before the rollback reuses the status; the exception
    // already carries its text.
    s.w.init();
    tr->rollback(&s.w);
    throw;
  }
  // The flag is static: after the first complete run no loop in the process prints times again.
  tempos = false;
  // A batch holding a commit also commits its last transaction, so its changes stay. Otherwise the
  // rollback lets the next run meet the same rows.
  if (e_->confirmada) {
    e_->Confirma(tr);
    return;
  }
  tr->rollback(&s.w);
  s.Confere();
}

Comparacao::Comparacao(const std::string& banco, const std::vector<Instrucao>& instrucoes, int primeiras,
                       const std::vector<std::string>& juntos)
    : laco_(banco, instrucoes, juntos), primeiras_(primeiras) {}

void Comparacao::Laco() {
  LacoSimples::Tempo t = laco_.Executa(primeiras_, corta_);
  laco_ms_ += t.ms;
  laco_primeiras_ms_ += t.primeiras_ms;
  // Replaced, not added up: it is the row count of one run, while the times are sums to be
  // averaged.
  linhas_ = t.linhas;
  ++lacos_;
}

void Comparacao::Vez(benchmark::State& st, const std::function<void()>& nosso) {
  const auto t0 = std::chrono::steady_clock::now();
  nosso();
  Nosso(Ms(t0, std::chrono::steady_clock::now()));
  // The loop runs with the benchmark's clock stopped, so the reported time is that of our side
  // alone.
  st.PauseTiming();
  Laco();
  st.ResumeTiming();
}

void Comparacao::Conta(benchmark::State& st, double nosso_primeiras_ms) const {
  // Both averages need at least one run; without it no counter is set and nothing is divided by
  // zero.
  if (!nossas_ || !lacos_) return;
  // Each side is averaged over its own number of runs, which may differ: 10 runs in 50 ms against
  // 5 loops in 20 ms give 5 and 4, a razao of 1.25.
  const double nosso = nosso_ms_ / nossas_, laco = laco_ms_ / lacos_;
  st.counters["nosso_ms"] = nosso;
  st.counters["laco_ms"] = laco;
  st.counters["razao"] = laco > 0 ? nosso / laco : 0;
  st.counters["laco_linhas"] = static_cast<double>(linhas_);
  if (primeiras_ > 0) {
    const double lp = laco_primeiras_ms_ / lacos_;
    st.counters["laco_1os_ms"] = lp;
    // A negative value means the caller did not measure our first rows; then only the loop's time
    // is shown.
    if (nosso_primeiras_ms >= 0) {
      st.counters["nosso_1os_ms"] = nosso_primeiras_ms;
      st.counters["razao_1os"] = lp > 0 ? nosso_primeiras_ms / lp : 0;
    }
  }
}

}  // namespace vel::bench
