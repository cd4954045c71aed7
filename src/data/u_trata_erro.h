// Database-error translation: the errors of the data layer, of Firebird and of the
// run-time library become the system's Portuguese messages.
//
// The Traduz* functions are pure: they give the message to show (icon kind and
// text), or none. The Trata* routines write the raw error to the server log and
// show the message through MensagemIcone. Messages quote at most the first line of
// a database server's error (the constraint, the table, the error's class); the
// lines after it (key values, SQL, values of columns) go to the log only.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "data/u_mensagens.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"

namespace vel {

struct TMensagemErro {
  TMsgDlgType Tipo;
  std::string Texto;
  bool operator==(const TMensagemErro&) const = default;
};

// The exception hook of the server module: every exception that escapes a handler.
std::optional<TMensagemErro> TraduzExcecao(const std::exception& E);
// A record a provider could not write, or a post refused by a client dataset (the
// same rules). `doServidor`: the text is the database server's own (then only its
// first line is shown when no rule knows it).
TMensagemErro TraduzErroUpdate(std::string_view texto, bool doServidor = false);
TMensagemErro TraduzErroPost(std::string_view texto, bool doServidor = false);

void TrataExcecao(const std::exception& E);
void TrataErroUpdate(std::string_view texto);
void TrataErroUpdate(const EUpdateError& E);  // a server error when E.ErrorCode != 0
void TrataErroPost(std::string_view texto);
void TrataErroPost(const std::exception& E);

// The reconcile action after a failed record: a delete is cancelled, an insert or a
// modification stays in the change log to be corrected. Shows nothing.
TReconcileAction AcaoReconcileError(TUpdateKind kind);

}  // namespace vel
