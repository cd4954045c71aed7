#include "data/u_gera_id.h"

#include "data/u_classe_rdbdatabase.h"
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

// Runs a single-row statement and returns its first column, or nothing.
bool Singleton(TSQLConnection& c, const std::string& sql, const std::string& param, const std::string& value, int& out) {
  TSQLQuery q(nullptr, "qGera");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  if (!param.empty()) q.ParamByName(param).SetAsString(value);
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

}  // namespace

int GeraID(std::string_view Tabela) { return GeraIDConexao(SessaoDados().ConexaoBanco(), Tabela); }
int GeraOrdemAtendimento(std::string_view Parametro) {
  return GeraOrdemAtendimentoConexao(SessaoDados().ConexaoBanco(), Parametro);
}

int GeraIDConexao(TSQLConnection& Conexao, std::string_view Tabela) {
  std::string t = Utf8Upper(Tabela);
  try {
    return WithRetries([&] {
      int id = 0;
      if (Singleton(Conexao, "UPDATE PK SET ID = COALESCE(ID, 0) + 1 WHERE TABELA = :TABELA RETURNING ID", "TABELA", t, id))
        return id;
      // First use: after the largest key of a table of that name with a one-column key.
      int next = 1, keys = 0;
      Singleton(Conexao, TRdbdatabase.Get_SQL(11), "TABELA", t, keys);
      if (keys == 1) {
        TSQLQuery q(nullptr, "qChave");
        q.SQLConnection = &Conexao;
        q.SetSQL(TRdbdatabase.Get_SQL(12));
        q.ParamByName("TABELA").SetAsString(t);
        q.Open();
        std::string column = q.FieldByName("CAMPO").AsString();
        q.Close();
        column.erase(column.find_last_not_of(' ') + 1);
        // Names from the catalogue, quoted: the table exists under exactly these names.
        auto quote = [](const std::string& id) {
          std::string r = "\"";
          for (char ch : id) r += ch == '"' ? std::string("\"\"") : std::string(1, ch);
          return r + "\"";
        };
        int max = 0;
        if (Singleton(Conexao, "SELECT MAX(" + quote(column) + ") FROM " + quote(t), "", "", max)) next = max + 1;
      }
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
      if (Singleton(
              Conexao,
              "UPDATE ORDEM_ATENDIMENTO SET ORDEM = COALESCE(ORDEM, 0) + 1 WHERE PARAMETRO = :PARAMETRO RETURNING ORDEM",
              "PARAMETRO", p, ordem))
        return ordem;
      TParams params;
      params.CreateParam("PARAMETRO").SetAsString(p);
      Conexao.Execute("INSERT INTO ORDEM_ATENDIMENTO (PARAMETRO, ORDEM) VALUES (:PARAMETRO, 1)", params);
      return 1;
    });
  } catch (const Exception& e) {
    throw EDatabaseError(std::string("[Rdm_Vel: 1890] Erro ao gerar ordem do atendimento!\r-> ") + e.what());
  }
}

}  // namespace vel
