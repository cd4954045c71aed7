/*
 * Collects SQL statements with their values in marcas_ and runs them later, in the order they were
 * added, as one transaction. The adding methods touch no database; the dates and times they store
 * are those of the call, not of the write. Grava needs the connection and leaves the list as it
 * was, so a second call would run the same marks again unless Limpa empties it first.
 */
#include "esus/export/u_marcas_esus.h"

#include "platform/core/datetime.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// The pair number becomes part of the column and parameter names: 2 gives DATA2, HORA2, :DATA2 and
// :HORA2.
std::string InsereHistorico(int par, std::string_view tabela) {
  const std::string n = std::to_string(par);
  return "INSERT INTO " + std::string(tabela) + " (CD_UNIDADE, NFICHA, DATA" + n + ", HORA" + n +
         ") VALUES (:CD_UNIDADE, :NFICHA, :DATA" + n + ", :HORA" + n + ")";
}
// Takes the same parameter names as the insert, so one TParams serves both. COALESCE counts a null
// ENVIO as 0: null becomes 1, then 2.
std::string AtualizaHistorico(int par, std::string_view tabela) {
  const std::string n = std::to_string(par);
  return "UPDATE " + std::string(tabela) + " SET DATA" + n + " = :DATA" + n + ", HORA" + n + " = :HORA" + n +
         ", ENVIO = COALESCE(ENVIO, 0) + 1 WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA";
}
constexpr const char* kMarcaFicha =
    "UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'S' WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA";

// Waiting on a row another transaction holds ends, when it commits, in a conflict:
// the statement then runs again and reads the committed row.
constexpr int kTentativas = 10;

void Executa(TSQLConnection& con, const std::string& sql, const TParams& p) {
  for (int i = 1;; ++i) {
    try {
      con.Execute(sql, p);
      return;
    } catch (const EFirebirdError& e) {
      // A conflict is retried at once, up to ten runs in all; another error, or the tenth
      // conflict, goes to the caller.
      if (!IsLockConflict(e) || i >= kTentativas) throw;
    }
  }
}

}  // namespace

void TMarcasESUS::Atendimento(int unidade, int ficha, bool semDatas) {
  Historico(unidade, ficha, semDatas, 1);
  FichaEnviada(unidade, ficha);
}

void TMarcasESUS::Historico(int unidade, int ficha, bool semDatas, int par, std::string_view tabela) {
  if (par != 1 && par != 2) throw Exception("Par de datas do histórico inválido: " + std::to_string(par));
  const std::string n = std::to_string(par);
  TParams p;
  p.CreateParam("CD_UNIDADE").SetAsInteger(unidade);
  p.CreateParam("NFICHA").SetAsInteger(ficha);
  // One reading of the clock serves both columns, so midnight cannot fall between them. The time
  // drops its fraction: 14:05:09.7 is kept as 14:05:09.
  const TDateTime agora = Now();
  const TimeParts t = DecodeTime(agora);
  p.CreateParam("DATA" + n).SetAsDate(DateOf(agora));
  p.CreateParam("HORA" + n).SetAsTime(EncodeTime(t.hour, t.minute, t.second));
  if (semDatas) marcas_.push_back({InsereHistorico(par, tabela), p, AtualizaHistorico(par, tabela)});
  else marcas_.push_back({AtualizaHistorico(par, tabela), p, {}});
}

void TMarcasESUS::FichaEnviada(int unidade, int ficha) {
  TParams f;
  f.CreateParam("CD_UNIDADE").SetAsInteger(unidade);
  f.CreateParam("NFICHA").SetAsInteger(ficha);
  marcas_.push_back({kMarcaFicha, std::move(f), {}});
}

void TMarcasESUS::Envio(std::string_view tabela, std::string_view chave, int unidade, int64_t numero) {
  TParams p;
  const TDateTime agora = Now();
  const TimeParts t = DecodeTime(agora);
  p.CreateParam("DATA_ENVIO").SetAsDate(DateOf(agora));
  p.CreateParam("HORA_ENVIO").SetAsTime(EncodeTime(t.hour, t.minute, t.second));
  p.CreateParam("CD_UNIDADE").SetAsInteger(unidade);
  p.CreateParam("NUMERO").SetValue(Variant(static_cast<long long>(numero)));
  marcas_.push_back({"UPDATE " + std::string(tabela) +
                         " SET DATA_ENVIO = :DATA_ENVIO, HORA_ENVIO = :HORA_ENVIO WHERE "
                         "CD_UNIDADE = :CD_UNIDADE AND " +
                         std::string(chave) + " = :NUMERO",
                     std::move(p),
                     {}});
}

// The member's fields add up: FAD, with history pair 1 and MarcaFicha, queues two marks; FAC, with
// MarcaEnvio alone, queues one.
void TMarcasESUS::Membro(const TMembroESUS& m, int unidade, int64_t numero, bool semDatas) {
  if (m.ParHistorico > 0) Historico(unidade, static_cast<int>(numero), semDatas, m.ParHistorico);
  if (m.MarcaFicha) FichaEnviada(unidade, static_cast<int>(numero));
  if (m.MarcaEnvio) Envio(m.Tabela, m.Chave, unidade, numero);
}

void TMarcasESUS::Comando(std::string sql, TParams params) { marcas_.push_back({std::move(sql), std::move(params), {}}); }

void TMarcasESUS::Junta(TMarcasESUS&& outras) {
  for (Marca& m : outras.marcas_) marcas_.push_back(std::move(m));
  outras.marcas_.clear();
}

void TMarcasESUS::Grava(TSQLConnection& con) const {
  // Begun outside the try: if this fails there is nothing to roll back.
  con.StartTransaction();
  try {
    for (const Marca& m : marcas_) {
      if (m.seJaExiste.empty()) {
        Executa(con, m.sql, m.params);
        continue;
      }
      try {
        Executa(con, m.sql, m.params);
      } catch (const EFirebirdError& e) {
        // The dates were cleared by an editing screen, or another session sent it first.
        if (!IsUniqueViolation(e)) throw;
        // Firebird undoes only the failed insert, so the transaction goes on with the update and
        // the marks before it stand.
        Executa(con, m.seJaExiste, m.params);
      }
    }
    con.Commit();
  } catch (...) {
    if (con.InTransaction()) con.Rollback();
    throw;
  }
}

}  // namespace vel::esus
