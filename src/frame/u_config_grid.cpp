/*
 * Keeps one USUARIO_GRID row in a private dataset, keyed by user, screen and component, and offers
 * it as a layout that can be read, replaced or deleted. The setters close the dataset, and the
 * readers and the writer go through Abre, which queries only when it is closed. A change is posted
 * to the dataset first and then saved by GravaDados.
 */
#include "frame/u_config_grid.h"

#include "data/u_grava_dados.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/db/triplet.h"

namespace vel {

TConfigGrid::TConfigGrid(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {
  LinkTriplet(sql_, dsp_, &cds_, dm().Conexao, poIncFieldProps | poAutoRefresh | poPropagateChanges | poAllowCommandText);
  cds_.ProviderName = dsp_.Name();
  // Only the key columns enter the WHERE of an update, so the row is found by its key and not by
  // the old content of STREAM.
  dsp_.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    for (TField* f : delta.Fields()) {
      const std::string& n = f->FieldName();
      bool chave = n == "CD_USUARIO" || n == "TELA" || n == "COMPONENTE";
      f->SetProviderFlags(chave ? (pfInUpdate | pfInWhere | pfInKey) : pfInUpdate);
    }
  };
  dsp_.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    dm().Log(uMM().US_LOGIN, "USUARIO_GRID", delta, k);
  };
  dm().AtribuiEventosProvider(*this);
  dm().AtribuiEventosCDS(*this);
}

void TConfigGrid::SetUsuario(std::string v) {
  usuario_ = std::move(v);
  cds_.Close();
}
void TConfigGrid::SetTela(std::string v) {
  tela_ = std::move(v);
  cds_.Close();
}
void TConfigGrid::SetComponente(std::string v) {
  componente_ = std::move(v);
  cds_.Close();
}

void TConfigGrid::Abre() {
  if (cds_.Active()) return;
  cds_.SetCommandText(
      "SELECT * FROM USUARIO_GRID WHERE CD_USUARIO = :CD_USUARIO AND TELA = :TELA "
      "AND COMPONENTE = :COMPONENTE");
  cds_.Params.ParamByName("CD_USUARIO").SetAsString(usuario_);
  cds_.Params.ParamByName("TELA").SetAsString(tela_);
  cds_.Params.ParamByName("COMPONENTE").SetAsString(componente_);
  cds_.Open();
}

bool TConfigGrid::TemColunasPersonalizadas() {
  Abre();
  return !cds_.IsEmpty() && !cds_.FieldByName("STREAM").IsNull();
}

std::optional<std::string> TConfigGrid::ColunasPersonalizadas() {
  Abre();
  // A row whose STREAM is null still yields a value here, while TemColunasPersonalizadas answers
  // false for it.
  if (cds_.IsEmpty()) return std::nullopt;
  return cds_.FieldByName("STREAM").AsString();
}

bool TConfigGrid::SetColunasPersonalizadas(const std::optional<std::string>& Layout) {
  Abre();
  if (Layout) {
    if (cds_.IsEmpty()) {
      cds_.Append();
      cds_.FieldByName("CD_USUARIO").SetAsString(usuario_);
      cds_.FieldByName("TELA").SetAsString(tela_);
      cds_.FieldByName("COMPONENTE").SetAsString(componente_);
    } else {
      cds_.Edit();
    }
    cds_.FieldByName("STREAM").SetAsString(*Layout);
    cds_.Post();
  } else if (!cds_.IsEmpty()) {
    cds_.Delete();
  }
  // Deleting a layout that was never stored leaves nothing pending and counts as success.
  if (cds_.ChangeCount() == 0) return true;
  // A positive result means failure: the pending change is dropped, so a later call does not send
  // it again.
  if (GravaDados({&cds_}) > 0) {
    cds_.CancelUpdates();
    return false;
  }
  return true;
}

}  // namespace vel
