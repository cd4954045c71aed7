// TfrmImporta_Servicos: the form every service import is made of. It lists the
// source rows of a catalogue of the same database (cdsLista, by the source code)
// and, on "Iniciar", walks them once: for each the service its link column finds
// (or a new one) is written in TdmVel's cdsServico and saved with GravaDados, one
// row per transaction, with the "( n de m )" counter pushed as rows go. A row the
// database refuses, or one without a name, is counted, written to the server log
// with its source code, and the run goes on; the end tells how many were imported
// and how many failed. An unexpected error stops the run ("Impossível inserir
// registros!") with the form open for another "Iniciar", which updates what the
// first run wrote.
//
// A member gives its caption, source query, code and name columns, the lookup of
// the service and the columns it writes; the laboratory import also its items.
#pragma once

#include <string>
#include <string_view>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmImporta_Servicos : public TForm {
 public:
  TfrmImporta_Servicos(TComponent* owner, std::string_view Nome);
  ~TfrmImporta_Servicos() override;

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnIniciar{this, "btnIniciar", "Iniciar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TDBGrid dbgLista{this, "dbgLista"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  // The items written under a new service (only the laboratory import has any).
  TClientDataSet cdsItServico{this, "cdsItServico"};

  void btnIniciarClick();
  // What the last run did.
  int Importados() const { return importados_; }
  int Falhas() const { return falhas_; }

 protected:
  virtual std::string SQLLista() const = 0;
  virtual std::string CampoCodigo() const = 0;     // the source code (the list's index)
  virtual std::string CampoDescricao() const = 0;  // the source name
  // Opens Servico on the service the source row (cdsLista's current one) is linked to.
  virtual void AbreServico(TClientDataSet& Servico) = 0;
  // Writes the source row's columns into the service being edited (Novo: inserted).
  virtual void PreencheServico(TClientDataSet& Servico, bool Novo) = 0;
  // The items of a new service, appended to cdsItServico (open and empty).
  virtual void PreencheItens(bool /*Novo*/) {}
  virtual bool TemItens() const { return false; }

 private:
  void UniFormShow();
  // One source row: true when it was saved.
  bool ImportaLinha();

  int importados_ = 0;
  int falhas_ = 0;
};

}  // namespace vel
