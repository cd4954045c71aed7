#include "data/u_grava_dados.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "data/u_log_servidor.h"
#include "data/u_sessao_dados.h"

namespace vel {

namespace {

struct Copia {
  TClientDataSet* ds;
  TDataPacket data;
};

std::vector<Copia> Copias(const std::vector<TClientDataSet*>& datasets) {
  std::vector<Copia> out;
  for (TClientDataSet* d : datasets)
    if (d && d->Active()) {
      d->CheckBrowseMode();
      out.push_back({d, d->Data()});
    }
  return out;
}

class Gravacao;

// The saves in progress of each session, innermost last. A session's entry is
// only touched by that session; the map is shared by all.
std::mutex abertas_mu;
std::map<const void*, std::vector<Gravacao*>> abertas;
std::atomic<uint64_t> numero_gravacao{0};

void InsereLinhaLog(TSQLConnection& log, const TLinhaLog& l) {
  TParams p;
  p.CreateParam("USUARIO").SetAsString(l.Usuario);
  p.CreateParam("ACAO").SetAsString(l.Acao);
  if (l.Tabela.empty()) p.CreateParam("TABELA").Clear();
  else p.CreateParam("TABELA").SetAsString(l.Tabela);
  p.CreateParam("LOG").SetAsString(l.Texto);
  log.Execute("INSERT INTO LOG (USUARIO, ACAO, TABELA, LOG)\nVALUES (:USUARIO, :ACAO, :TABELA, :LOG)", p);
}

// The session's log database, on a connection of the save's own (attachments are
// pooled): the session's CnxLog stays free for the rows written outside saves.
std::unique_ptr<TSQLConnection> ConexaoLog() {
  TSQLConnection& cnx = SessaoDados().ConexaoLog();
  if (cnx.DatabaseName.empty()) cnx.Open();  // its BeforeConnect checks and sets the location
  auto log = std::make_unique<TSQLConnection>(nullptr, cnx.Name());
  log->DatabaseName = cnx.DatabaseName;
  log->UserName = cnx.UserName;
  log->Password = cnx.Password;
  log->Role = cnx.Role;
  log->SQLDialect = cnx.SQLDialect;
  log->LockTimeout = cnx.LockTimeout;
  return log;
}

// Gives a connection its location (its BeforeConnect checks and sets it) without
// attaching: the attachment comes from the pool when a statement or a transaction
// needs it, so an idle session holds none.
void LocalDefinido(TSQLConnection& c) {
  if (c.DatabaseName.empty() && c.BeforeConnect) c.BeforeConnect(c);
}

// The session's photo connection, located, for a main save to take in; none when the
// session has no usable photo database.
TSQLConnection* ConexaoFotos() {
  TSQLConnection& f = SessaoDados().ConexaoFotos();
  if (f.InTransaction()) return nullptr;
  try {
    LocalDefinido(f);
  } catch (const std::exception&) {
    return nullptr;  // none configured: a photo save would say so itself
  }
  return f.DatabaseName.empty() ? nullptr : &f;
}

// One save on a connection. It begins its own transaction over the connection and
// the log database (a main save also over the photo database, so that a photo
// saved inside it stands or falls with it; a database takes part only from its
// first statement, so a save that touches no photo leaves that one alone), or joins
// the transaction in progress on that connection under a savepoint. It ends as its
// outcome says.
class Gravacao {
 public:
  Gravacao(TSQLConnection& con, std::vector<Copia> copias, bool principal)
      : con_(con), mm_(SessaoDados().Gravacao()), sessao_(&SessaoDados()), copias_(std::move(copias)) {
    if (!con_.InTransaction()) {
      log_ = ConexaoLog();
      if (con_.DatabaseName.empty()) con_.Open();
      partes_ = {&con_, log_.get()};
      if (principal)
        if (TSQLConnection* f = ConexaoFotos()) partes_.push_back(f);
      RecuperaGravacoesInterrompidas(partes_);
      anterior_ = mm_.TD;
      mm_.TD = TSQLConnection::StartTransaction(partes_);
      began_ = true;
      numero_ = ++numero_gravacao;
    } else {
      partes_ = {&con_};
      pai_ = Interna(&con_);
      numero_ = pai_ ? pai_->numero_ : ++numero_gravacao;
      savepoint_ = "GRAVA_" + std::to_string(++mm_.TD_Nivel);
      con_.ExecuteDirect("SAVEPOINT " + savepoint_);
    }
    std::lock_guard lock(abertas_mu);
    abertas[sessao_].push_back(this);
  }
  Gravacao(const Gravacao&) = delete;
  Gravacao& operator=(const Gravacao&) = delete;

  void Guarda(TLinhaLog l) { linhas_.push_back(std::move(l)); }
  void GuardaChave(const std::string& tabela, int64_t provisoria, int64_t gerada) { chaves_[{tabela, provisoria}] = gerada; }
  const std::map<std::pair<std::string, int64_t>, int64_t>& Chaves() const { return chaves_; }
  void Depois(std::function<void()> fn) { depois_.push_back(std::move(fn)); }
  void AntesDoFim(std::function<void()> fn) { antes_.push_back(std::move(fn)); }
  // What was left for the end of the records, in order (it may leave more).
  void Fecha() {
    for (size_t i = 0; i < antes_.size(); ++i) {
      auto fn = std::move(antes_[i]);
      fn();
    }
    antes_.clear();
  }
  uint64_t Numero() const { return numero_; }

  void Sucesso() {
    std::vector<std::function<void()>> depoisCommit;
    if (began_) {
      // The audit rows go in the same transaction: all databases commit or none.
      for (const TLinhaLog& l : linhas_) InsereLinhaLog(*log_, l);
      con_.Commit();
      mm_.TD = anterior_;
      depoisCommit = std::move(depois_);
    } else {
      con_.ExecuteDirect("RELEASE SAVEPOINT " + savepoint_);
      --mm_.TD_Nivel;
      if (pai_) {
        // Undone with the enclosing save if that one fails: rows, and the screen's data.
        for (TLinhaLog& l : linhas_) pai_->Guarda(std::move(l));
        for (auto& [k, v] : chaves_) pai_->chaves_[k] = v;
        for (Copia& c : copias_) pai_->copias_.push_back(std::move(c));
        for (auto& fn : depois_) pai_->depois_.push_back(std::move(fn));
      } else if (!linhas_.empty()) {
        // A transaction no save began: its owner commits it; the rows have a
        // transaction of their own.
        auto log = ConexaoLog();
        log->StartTransaction();
        for (const TLinhaLog& l : linhas_) InsereLinhaLog(*log, l);
        log->Commit();
      }
      if (!pai_) depoisCommit = std::move(depois_);
    }
    linhas_.clear();
    copias_.clear();
    depois_.clear();
    done_ = true;
    for (auto& fn : depoisCommit) fn();
  }
  // Rolls back its work and gives every dataset it saved (its own, and those of
  // the saves inside it) its data of before.
  void Falha() {
    if (done_) return;
    done_ = true;
    linhas_.clear();
    depois_.clear();
    antes_.clear();
    struct Restaurar {
      std::vector<Copia>& c;
      ~Restaurar() {
        // Innermost saves last in the list, and their datasets were copied later.
        for (auto it = c.rbegin(); it != c.rend(); ++it) it->ds->SetData(it->data);
        c.clear();
      }
    } restaurar{copias_};
    if (began_) {
      mm_.TD = anterior_;
      if (con_.InTransaction()) con_.Rollback();
    } else {
      --mm_.TD_Nivel;
      if (con_.InTransaction()) con_.ExecuteDirect("ROLLBACK TO SAVEPOINT " + savepoint_);
    }
  }
  ~Gravacao() {
    if (!done_) {
      try {
        Falha();
      } catch (...) {
      }
    }
    std::lock_guard lock(abertas_mu);
    auto it = abertas.find(sessao_);
    if (it != abertas.end()) {
      std::erase(it->second, this);
      if (it->second.empty()) abertas.erase(it);
    }
  }

  // The innermost save in progress of the session (one whose transaction covers
  // that connection, when given).
  static Gravacao* Interna(const TSQLConnection* con = nullptr) {
    std::lock_guard lock(abertas_mu);
    auto it = abertas.find(&SessaoDados());
    if (it == abertas.end()) return nullptr;
    for (auto g = it->second.rbegin(); g != it->second.rend(); ++g)
      if (!con || std::find((*g)->partes_.begin(), (*g)->partes_.end(), con) != (*g)->partes_.end()) return *g;
    return nullptr;
  }

 private:
  TSQLConnection& con_;
  TGravacaoSessao& mm_;
  const void* sessao_;
  std::vector<Copia> copias_;
  std::unique_ptr<TSQLConnection> log_;
  std::vector<TSQLConnection*> partes_;
  TTransaction* anterior_ = nullptr;
  Gravacao* pai_ = nullptr;
  bool began_ = false, done_ = false;
  std::string savepoint_;
  std::vector<TLinhaLog> linhas_;
  std::map<std::pair<std::string, int64_t>, int64_t> chaves_;
  std::vector<std::function<void()>> depois_, antes_;
  uint64_t numero_ = 0;
};

// Applies the datasets in order; `todos`: also the inactive ones (ApplyUpdates then
// refuses them), every record whatever the errors.
int Aplica(TSQLConnection& con, const std::vector<TClientDataSet*>& datasets, bool todos, bool principal,
           std::function<void()> noFim = {}) {
  Gravacao g(con, Copias(datasets), principal);
  int total = 0;
  try {
    for (TClientDataSet* d : datasets) {
      if (!d || (!todos && !d->Active())) continue;
      total += d->ApplyUpdates(todos ? -1 : 0);
      if (!todos && total > 0) break;
    }
    if (total == 0) {
      if (noFim) g.AntesDoFim(std::move(noFim));
      g.Fecha();
      g.Sucesso();
    }
  } catch (...) {
    g.Falha();
    throw;
  }
  if (total > 0) g.Falha();
  return total;
}

}  // namespace

bool GuardaLinhaLogGravacao(TLinhaLog Linha) {
  Gravacao* g = Gravacao::Interna();
  if (!g) return false;
  g->Guarda(std::move(Linha));
  return true;
}

bool GuardaChaveGerada(const std::string& Tabela, int64_t Provisoria, int64_t Gerada) {
  Gravacao* g = Gravacao::Interna();
  if (!g) return false;
  g->GuardaChave(Tabela, Provisoria, Gerada);
  return true;
}

std::optional<int64_t> ChaveGerada(const std::string& Tabela, int64_t Provisoria) {
  // The innermost save first: a nested save sees the keys of the saves around it.
  std::lock_guard lock(abertas_mu);
  auto it = abertas.find(&SessaoDados());
  if (it == abertas.end()) return std::nullopt;
  for (auto g = it->second.rbegin(); g != it->second.rend(); ++g) {
    auto c = (*g)->Chaves().find({Tabela, Provisoria});
    if (c != (*g)->Chaves().end()) return c->second;
  }
  return std::nullopt;
}

uint64_t GravacaoEmCurso() {
  Gravacao* g = Gravacao::Interna();
  return g ? g->Numero() : 0;
}

bool AntesDoFimGravacao(std::function<void()> fn) {
  Gravacao* g = Gravacao::Interna();
  if (!g) return false;
  g->AntesDoFim(std::move(fn));
  return true;
}

bool AposGravacao(std::function<void()> fn) {
  Gravacao* g = Gravacao::Interna();
  if (!g) return false;
  g->Depois(std::move(fn));
  return true;
}

namespace {

// "Gravações interrompidas resolvidas: 2 transações (Conexao 1378 desfeita em <local>; ...)".
std::string TextoResolvidas(const std::vector<TLimboResolution>& r) {
  std::string t = "Gravações interrompidas resolvidas: " + std::to_string(r.size()) + " transações (";
  for (size_t i = 0; i < r.size(); ++i) {
    if (i) t += "; ";
    t += r[i].part + " " + std::to_string(r[i].transaction) + (r[i].committed ? " confirmada" : " desfeita") + " em " +
         r[i].location;
  }
  return t + ")";
}

}  // namespace

int RecuperaGravacoesInterrompidas(const std::vector<TSQLConnection*>& Conexoes) {
  // What a statement of a session resolves later, when it meets a save that another
  // process left in limbo, goes to the log as well.
  static std::once_flag relato;
  std::call_once(relato, [] {
    TSQLConnection::SetLimboReport([](const std::vector<TLimboResolution>& r) { LogServidor(TextoResolvidas(r)); });
  });
  // Every connection that a session takes from the pool, and every save, asks
  // again. A set once recovered stays so, so each thread keeps the last sets it saw
  // answered and compares them in place: only a set new to it goes to the lock.
  using Locais = std::vector<std::pair<std::string, std::string>>;  // name, location
  thread_local std::vector<Locais> vistos;
  thread_local size_t proximo = 0;
  auto mesmo = [&](const Locais& v) {
    if (v.size() != Conexoes.size()) return false;
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].first != Conexoes[i]->Name() || v[i].second != Conexoes[i]->DatabaseName) return false;
    return true;
  };
  if (std::any_of(vistos.begin(), vistos.end(), mesmo)) return 0;
  static std::mutex mu;
  static std::set<Locais> feitos;
  Locais visto;
  for (TSQLConnection* c : Conexoes) visto.emplace_back(c->Name(), c->DatabaseName);
  int n = 0;
  {
    std::lock_guard lock(mu);
    if (feitos.insert(visto).second) {
      try {
        std::vector<TLimboResolution> resolvidas;
        n = TSQLConnection::ResolveLimbo(Conexoes, &resolvidas);
        if (n > 0) LogServidor(TextoResolvidas(resolvidas));
      } catch (const std::exception& e) {
        LogServidor(std::string("Recuperação de gravações interrompidas: ") + e.what());
      }
    }
  }
  constexpr size_t kVistos = 8;
  if (vistos.size() < kVistos) vistos.push_back(std::move(visto));
  else vistos[proximo++ % kVistos] = std::move(visto);
  return n;
}

void RecuperaGravacoesInterrompidas() {
  std::vector<TSQLConnection*> cs{&SessaoDados().ConexaoBanco(), &SessaoDados().ConexaoLog()};
  LocalDefinido(*cs[1]);
  if (TSQLConnection* f = ConexaoFotos()) cs.push_back(f);
  RecuperaGravacoesInterrompidas(cs);
}

int GravaDados(const std::vector<TClientDataSet*>& Datasets) {
  return Aplica(SessaoDados().ConexaoBanco(), Datasets, false, true);
}

int GravaDados(const std::vector<TClientDataSet*>& Datasets, std::function<void()> NoFim) {
  return Aplica(SessaoDados().ConexaoBanco(), Datasets, false, true, std::move(NoFim));
}

TDataPacket GravaDadosRetorno(const std::vector<TClientDataSet*>& Datasets, bool RetornaDados, int* Erros) {
  int total = Aplica(SessaoDados().ConexaoBanco(), Datasets, true, true);
  if (Erros) *Erros = total;
  if (total > 0 || !RetornaDados || Datasets.empty() || !Datasets.front()) return TDataPacket();
  return Datasets.front()->Data();
}

int GravaDadosFoto(const std::vector<TClientDataSet*>& Datasets) {
  return Aplica(SessaoDados().ConexaoFotos(), Datasets, true, false);
}

}  // namespace vel
