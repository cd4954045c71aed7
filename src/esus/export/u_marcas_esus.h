// The send marks of a batch. They are gathered while the batch's files are
// written and run together once the batch is packed, in one transaction before
// the download is offered: a failure on the way leaves no record marked as sent
// that never left (and then hidden by the not-sent filters).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "esus/export/u_membros_esus.h"
#include "platform/db/connection.h"
#include "platform/db/params.h"

namespace vel::esus {

class TMarcasESUS {
 public:
  // An attendance sheet sent: its history row (inserted when the search found its
  // three send dates empty, else, and when the insert meets a row, updated with
  // ENVIO + 1) takes today and now as DATA1/HORA1, and the sheet FLG_ESUS "S".
  void Atendimento(int unidade, int ficha, bool semDatas);
  // The history row alone, on the pair 1 (DATA1/HORA1) or 2 (DATA2/HORA2); an insert
  // leaves the other pair and ENVIO null. The table is the exporter's constant: the
  // territorial visits keep theirs in HISTORICO_VISITA_ESUS.
  void Historico(int unidade, int ficha, bool semDatas, int par, std::string_view tabela = "HISTORICO_ESUS");
  // The sheet's FLG_ESUS "S" (also from "X", a sheet the national system refused).
  void FichaEnviada(int unidade, int ficha);
  // DATA_ENVIO (today) and HORA_ENVIO (now, to the second) of a source row; the table
  // and its number column are the exporter's constants.
  void Envio(std::string_view tabela, std::string_view chave, int unidade, int64_t numero);
  // The marks of the member's row: its history pair, FLG_ESUS, DATA_ENVIO/HORA_ENVIO.
  void Membro(const TMembroESUS& m, int unidade, int64_t numero, bool semDatas);
  // Any other mark: one statement, its values as parameters.
  void Comando(std::string sql, TParams params);

  // Another batch's marks appended (a window's, to the hub's single batch).
  void Junta(TMarcasESUS&& outras);

  size_t Count() const { return marcas_.size(); }
  bool Vazio() const { return marcas_.empty(); }
  void Limpa() { marcas_.clear(); }

  // Runs every mark in one transaction on the connection and commits; on a failure
  // rolls back and rethrows (nothing marked). A mark that meets another session's
  // uncommitted change of its row waits for it and runs again on the committed row.
  void Grava(TSQLConnection& con) const;

 private:
  struct Marca {
    std::string sql;
    TParams params;
    std::string seJaExiste;  // an insert: the update run when the row exists
  };
  std::vector<Marca> marcas_;
};

}  // namespace vel::esus
