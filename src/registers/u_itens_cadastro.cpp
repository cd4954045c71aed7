/*
 * Keeps a detail dataset and its grid in step with the record shown on the screen. The screen
 * reports its moves, inserts, edits and saves, and those calls reload the rows or flip editando_
 * together with the grid's read-only state. Editaveis reads that flag and so decides whether
 * Inclui and Exclui act at all.
 */
#include "registers/u_itens_cadastro.h"

#include "data/u_classe_base.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/query.h"
#include "platform/ui/dbgrid.h"

namespace vel {

TItensCadastro::TItensCadastro(TClientDataSet& Itens, TDBGrid& Grade, TSQLQuery& Consulta, const TClasse_Base& Classe,
                               std::string CampoPai)
    : itens_(Itens), grade_(Grade), consulta_(Consulta), classe_(Classe), campoPai_(std::move(CampoPai)) {
  grade_.SetReadOnly(true);
}

void TItensCadastro::Carrega(const Variant& Pai) {
  // Closed first, because the command text and its parameter are about to change; the parameter is
  // set only for kind 2, and before Open.
  itens_.Close();
  const std::string sql = Pai.IsNull() ? classe_.Get_SQL(1) : classe_.Get_SQL(2);
  consulta_.SetSQL(sql);
  itens_.SetCommandText(sql);
  if (!Pai.IsNull()) itens_.Params.ParamByName(campoPai_).SetValue(Pai);
  itens_.Open();
}

void TItensCadastro::AoRolar(TClientDataSet& Registro) {
  const bool tem = Registro.Active() && !Registro.IsEmpty();
  Carrega(tem ? Registro.FieldByName(campoPai_).Value() : Variant(-1));
  grade_.SetReadOnly(true);
  editando_ = false;
}

void TItensCadastro::AoInserir() {
  Carrega(Variant::Null());
  grade_.SetReadOnly(false);
  editando_ = true;
}

void TItensCadastro::AoAlterar(TClientDataSet& Registro) {
  // AoRolar also turns editing off, so it has to run before the two lines below.
  if (!itens_.Active()) AoRolar(Registro);
  grade_.SetReadOnly(false);
  editando_ = true;
}

void TItensCadastro::AposSalvar(bool Salvou) {
  if (!Salvou) return;
  grade_.SetReadOnly(true);
  editando_ = false;
}

// The screen's edit state, which a refused save keeps (its rows posted, for a retry).
bool TItensCadastro::Editaveis() const { return editando_ && itens_.Active(); }

void TItensCadastro::Posta() {
  if (EmEdicao(itens_)) itens_.Post();
}

bool TItensCadastro::Inclui() {
  if (!Editaveis()) return false;
  Posta();
  itens_.Append();
  itens_.Last();
  return true;
}

bool TItensCadastro::Exclui() {
  // A new item goes; a posted one is deleted, never the one under it.
  if (!Editaveis() || !TemLinhaAtual(itens_)) return false;
  itens_.Delete();
  grade_.Refresh();
  return true;
}

void TItensCadastro::RemoveSem(const std::string& Campo) {
  Posta();
  if (!itens_.Active()) return;
  itens_.First();
  while (!itens_.Eof()) {
    // Delete leaves the cursor on the following row, so a Next after it would skip one.
    if (Trim(itens_.FieldByName(Campo).AsString()).empty()) itens_.Delete();
    else itens_.Next();
  }
}

void TItensCadastro::ExcluiTodos(TClientDataSet& Registro) {
  if (!itens_.Active()) AoRolar(Registro);
  while (!itens_.IsEmpty()) {
    itens_.First();
    itens_.Delete();
  }
}

}  // namespace vel
