#include "data/u_gera_id.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "data/u_sessao_dados.h"
#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/text/encoding.h"

namespace vel {

namespace {

constexpr int kMaxAttempts = 1000;

// Another transaction held the row or the key: worth running the statement again.
bool Concurrent(const EFirebirdError& e) { return IsLockConflict(e) || IsUniqueViolation(e); }

// Runs a single-row statement and gives its first column, or nothing (no row, or a null).
bool Singleton(TSQLConnection& c, const std::string& sql, const TParams& params, int& out) {
  TSQLQuery q(nullptr, "qGera");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  for (const TParam& p : params)
    if (TParam* x = q.Params.FindParam(p.Name)) x->SetValue(p.Value);
  q.Open();
  bool got = !q.Eof() && !q.Field(0).IsNull() && (q.RowsAffected() > 0 || sql.rfind("SELECT", 0) == 0);
  if (got) out = q.Field(0).AsInteger();
  q.Close();
  return got;
}

template <class Fn>
int WithRetries(Fn&& attempt) {
  for (int i = 0;; ++i) {
    try {
      return attempt();
    } catch (const EFirebirdError& e) {
      if (!Concurrent(e) || i >= kMaxAttempts) throw;
    }
  }
}

// Names from the catalogue, quoted: the table exists under exactly these names.
std::string NomeCatalogo(const std::string& id) {
  std::string r = "\"";
  for (char ch : id) r += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return r + "\"";
}

// The key column a counter numbers, where its table is known: the table of the
// counter's name with a one-column integer key, or, for a name ending in "-" and a
// unit's code, the table before the dash (FA: the encounter sheets) whose key is the
// unit and one integer column, numbered per unit.
struct Semente {
  std::string tabela, coluna;
  bool porUnidade = false;
  int unidade = 0;
};

std::optional<Semente> LeSemente(TSQLConnection& c, const std::string& contador) {
  Semente s;
  s.tabela = contador;
  const size_t traco = contador.rfind('-');
  if (traco != std::string::npos && traco + 1 < contador.size() && contador.size() - traco <= 10 &&
      std::all_of(contador.begin() + static_cast<long>(traco) + 1, contador.end(),
                  [](char ch) { return ch >= '0' && ch <= '9'; })) {
    s.tabela = contador.substr(0, traco);
    if (s.tabela == "FA") s.tabela = "FICHAATENDIMENTO";
    s.porUnidade = true;
    s.unidade = std::stoi(contador.substr(traco + 1));
  }
  TSQLQuery q(nullptr, "qSemente");
  q.SQLConnection = &c;
  q.SetSQL(
      "SELECT TRIM(S.RDB$FIELD_NAME) AS CAMPO, F.RDB$FIELD_TYPE AS TIPO, COALESCE(F.RDB$FIELD_SCALE, 0) AS ESCALA "
      "FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
      "JOIN RDB$RELATION_FIELDS R ON R.RDB$RELATION_NAME = C.RDB$RELATION_NAME AND R.RDB$FIELD_NAME = S.RDB$FIELD_NAME "
      "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
      "WHERE C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
  q.ParamByName("TABELA").SetAsString(s.tabela);
  std::vector<std::string> chave, inteiras;
  for (q.Open(); !q.Eof(); q.Next()) {
    std::string campo = q.FieldByName("CAMPO").AsString();
    const int tipo = q.FieldByName("TIPO").AsInteger();
    // SMALLINT, INTEGER, BIGINT
    if ((tipo == 7 || tipo == 8 || tipo == 16) && q.FieldByName("ESCALA").AsInteger() == 0) inteiras.push_back(campo);
    chave.push_back(std::move(campo));
  }
  q.Close();
  if (!s.porUnidade) {
    if (chave.size() != 1 || inteiras.size() != 1) return std::nullopt;
    s.coluna = chave.front();
    return s;
  }
  if (chave.size() != 2 || std::count(chave.begin(), chave.end(), "CD_UNIDADE") != 1) return std::nullopt;
  for (const std::string& k : inteiras)
    if (k != "CD_UNIDADE") s.coluna = k;
  if (s.coluna.empty()) return std::nullopt;
  return s;
}

// The catalogue does not change while the process runs: each counter's key is read
// once for each database.
std::optional<Semente> SementeDo(TSQLConnection& c, const std::string& contador) {
  static std::mutex mu;
  static std::map<std::string, std::optional<Semente>> lidas;
  const std::string chave = c.DatabaseName + "\n" + contador;
  {
    std::lock_guard lock(mu);
    if (auto it = lidas.find(chave); it != lidas.end()) return it->second;
  }
  std::optional<Semente> s = LeSemente(c, contador);
  if (!c.DatabaseName.empty()) {
    std::lock_guard lock(mu);
    lidas.emplace(chave, s);
  }
  return s;
}

// The rows of the counter's table (of its unit) as X, and a condition on them.
std::string DaSemente(const Semente& s, const std::string& condicao = {}) {
  std::string r = "FROM " + NomeCatalogo(s.tabela) + " X";
  if (s.porUnidade) r += " WHERE X.\"CD_UNIDADE\" = :UNIDADE";
  if (!condicao.empty()) r += (s.porUnidade ? " AND " : " WHERE ") + condicao;
  return r;
}

// The counter moves one up, or, when its table already holds that number (a counter
// set behind its table: a restored database, rows written by another program), past
// the table's largest key, in the same statement. Both looks go through the key's
// index from the counter's number on; a free number is handed out as before.
std::string AvancaContador(const Semente& s) {
  const std::string k = "X." + NomeCatalogo(s.coluna), proximo = "COALESCE(P.ID, 0) + 1";
  return "UPDATE PK P SET P.ID = CASE WHEN EXISTS (SELECT 1 " + DaSemente(s, k + " = " + proximo) + ") THEN (SELECT MAX(" +
         k + ") " + DaSemente(s, k + " >= " + proximo) + ") + 1 ELSE " + proximo +
         " END WHERE P.TABELA = :TABELA RETURNING P.ID";
}

// The parameters of the counter's statements.
TParams ParametrosContador(const std::string& contador, const std::optional<Semente>& s) {
  TParams p;
  p.CreateParam("TABELA").SetAsString(contador);
  if (s && s->porUnidade) p.CreateParam("UNIDADE").SetAsInteger(s->unidade);
  return p;
}

}  // namespace

int GeraID(std::string_view Tabela) { return GeraIDConexao(SessaoDados().ConexaoBanco(), Tabela); }
int GeraOrdemAtendimento(std::string_view Parametro) {
  return GeraOrdemAtendimentoConexao(SessaoDados().ConexaoBanco(), Parametro);
}

int GeraIDConexao(TSQLConnection& Conexao, std::string_view Tabela) {
  std::string t = Utf8Upper(Tabela);
  try {
    return WithRetries([&] {
      const std::optional<Semente> semente = SementeDo(Conexao, t);
      const TParams params = ParametrosContador(t, semente);
      int id = 0;
      if (Singleton(Conexao,
                    semente ? AvancaContador(*semente)
                            : "UPDATE PK SET ID = COALESCE(ID, 0) + 1 WHERE TABELA = :TABELA RETURNING ID",
                    params, id))
        return id;
      // First use: after the largest key of its table, when it has one.
      int next = 1, max = 0;
      if (semente &&
          Singleton(Conexao, "SELECT MAX(X." + NomeCatalogo(semente->coluna) + ") " + DaSemente(*semente), params, max))
        next = max + 1;
      TParams p;
      p.CreateParam("TABELA").SetAsString(t);
      p.CreateParam("ID").SetAsInteger(next);
      Conexao.Execute("INSERT INTO PK (TABELA, ID) VALUES (:TABELA, :ID)", p);
      return next;
    });
  } catch (const Exception& e) {
    throw EDatabaseError(std::string("[Server error: 6191] Erro ao gerar identificador de registro!\r-> ") + e.what());
  }
}

int GeraOrdemAtendimentoConexao(TSQLConnection& Conexao, std::string_view Parametro) {
  std::string p = Utf8Upper(Parametro);
  try {
    return WithRetries([&] {
      int ordem = 0;
      TParams params;
      params.CreateParam("PARAMETRO").SetAsString(p);
      if (Singleton(
              Conexao,
              "UPDATE ORDEM_ATENDIMENTO SET ORDEM = COALESCE(ORDEM, 0) + 1 WHERE PARAMETRO = :PARAMETRO RETURNING ORDEM",
              params, ordem))
        return ordem;
      Conexao.Execute("INSERT INTO ORDEM_ATENDIMENTO (PARAMETRO, ORDEM) VALUES (:PARAMETRO, 1)", params);
      return 1;
    });
  } catch (const Exception& e) {
    throw EDatabaseError(std::string("[Rdm_Vel: 1890] Erro ao gerar ordem do atendimento!\r-> ") + e.what());
  }
}

}  // namespace vel
