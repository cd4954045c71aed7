/*
 * Draws and sets a day's ticket number in PAINEL_SENHA over a given connection or the session's
 * own. Both operations try an update first and insert the row when none was there, and both repeat
 * the attempt when another desk got in the way.
 */
#include "reception/desk/u_senha_painel.h"

#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// Total attempts, the first included: a conflict on attempt 21 ends the loop.
constexpr int kTentativas = 21;

// Moves the counter by one statement; false when the day has no row yet.
bool Avanca(TSQLConnection& c, const std::string& parametro, int& senha) {
  TSQLQuery q(nullptr, "qSenha");
  q.SQLConnection = &c;
  q.SetSQL("UPDATE PAINEL_SENHA SET SENHA = COALESCE(SENHA, 0) + 1 WHERE PARAMETRO = :PARAMETRO RETURNING SENHA");
  q.ParamByName("PARAMETRO").SetAsString(parametro);
  q.Open();
  // A stored 41 comes back as 42, and a null counter as 1, since the statement returns the value
  // after the change.
  const bool achou = !q.Eof() && q.RowsAffected() > 0 && !q.Field(0).IsNull();
  if (achou) senha = q.Field(0).AsInteger();
  q.Close();
  return achou;
}

void Insere(TSQLConnection& c, const std::string& parametro, int senha) {
  TParams p;
  p.CreateParam("PARAMETRO").SetAsString(parametro);
  p.CreateParam("SENHA").SetAsInteger(senha);
  c.Execute("INSERT INTO PAINEL_SENHA (PARAMETRO, SENHA) VALUES (:PARAMETRO, :SENHA)", p);
}

// A unique violation means another desk inserted the day's row first, so the next attempt finds it
// and updates it.
bool Concorrente(const EFirebirdError& e) { return IsLockConflict(e) || IsUniqueViolation(e); }

}  // namespace

std::string ParametroSenha(int Unidade, TDateTime Dia) {
  return std::to_string(Unidade) + "-" + FormatDateTime("yyyymmdd", Dia);
}

int GeraSenhaPainelConexao(TSQLConnection& Conexao, const std::string& Parametro) {
  try {
    for (int i = 1;; ++i) {
      try {
        int senha = 0;
        if (Avanca(Conexao, Parametro, senha)) return senha;
        Insere(Conexao, Parametro, 1);
        return 1;
      } catch (const EFirebirdError& e) {
        if (!Concorrente(e)) throw;
        if (i >= kTentativas)
          throw EDatabaseError("[smBase: 1263] Erro ao gerar identificador de registro! Tente Salvar Novamente!");
      }
    }
  } catch (const Exception& e) {
    // The inner handler's exceptions arrive here as well, so running out of attempts gives the
    // 1263 text inside the 1269 one.
    throw EDatabaseError(std::string("[smBase: 1269] Erro ao gerar identificador de registro!\r-> ") + e.what());
  }
}

bool DefineUltimaSenhaConexao(TSQLConnection& Conexao, const std::string& Parametro, const std::string& Texto) {
  const std::string t = Trim(Texto);
  int64_t n = 0;
  // The upper limit is tested before the cast to int. A typed "12" is stored as 12, and the next
  // draw gives 13.
  if (t.empty() || t == "0" || !TryStrToInt64(t, n) || n <= 0 || n > INT32_MAX) return false;
  for (int i = 1;; ++i) {
    try {
      TParams p;
      p.CreateParam("SENHA").SetAsInteger(static_cast<int>(n));
      p.CreateParam("PARAMETRO").SetAsString(Parametro);
      if (Conexao.Execute("UPDATE PAINEL_SENHA SET SENHA = :SENHA WHERE PARAMETRO = :PARAMETRO", p) == 0)
        Insere(Conexao, Parametro, static_cast<int>(n));
      return true;
    } catch (const EFirebirdError& e) {
      // Unlike the draw, this passes the last database error on unchanged.
      if (!Concorrente(e) || i >= kTentativas) throw;
    }
  }
}

int GeraSenhaPainel(const std::string& Parametro) { return GeraSenhaPainelConexao(SessaoDados().ConexaoBanco(), Parametro); }

bool DefineUltimaSenha(const std::string& Parametro, const std::string& Texto) {
  return DefineUltimaSenhaConexao(SessaoDados().ConexaoBanco(), Parametro, Texto);
}

}  // namespace vel
