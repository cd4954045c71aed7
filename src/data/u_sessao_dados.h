// ISessaoDados: what the data routines use of the session they run in (its
// connections, its scratch datasets, the save in progress and its audit rows).
// The session data module implements it; the frame names the implementation once
// per process, so this layer never includes the frame's modules.
#pragma once

#include <cstddef>
#include <string>

#include "data/u_uniclientdataset.h"
#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"

namespace vel {

// The save in progress of a session (uMM.TD): the transaction that the outermost
// save began and the number of saves nested in it under savepoints.
struct TGravacaoSessao {
  TTransaction* TD = nullptr;
  int TD_Nivel = 0;
};

class ISessaoDados {
 public:
  // The session's connections to the main, log and photo databases.
  virtual TSQLConnection& ConexaoBanco() = 0;
  virtual TSQLConnection& ConexaoLog() = 0;
  virtual TSQLConnection& ConexaoFotos() = 0;
  // Scratch datasets (cdsAux, cdsGet_Values, cdsGet_Data, cdsPermissoes): close,
  // set the command text and parameters, open, close again.
  virtual TClientDataSet& DatasetAux() = 0;
  virtual TClientDataSet& DatasetValores() = 0;
  virtual TUniClientDataSet& DatasetDados() = 0;
  virtual TClientDataSet& DatasetPermissoes() = 0;
  // The field rules' lookup dataset (cdsValidacao) and the patient fields each
  // registering screen requires (cdsPacFields, read once and kept open).
  virtual TClientDataSet& DatasetValidacao() = 0;
  virtual TClientDataSet& DatasetCamposPaciente() = 0;
  virtual TGravacaoSessao& Gravacao() = 0;
  // Audit rows of the save in progress: kept until it commits, dropped when it
  // rolls back (all of them, or those after a nested save began).
  virtual size_t LogsPendentes() const = 0;
  virtual void GravaLogsPendentes() = 0;
  virtual void DescartaLogsPendentes() = 0;
  virtual void DescartaLogsPendentesDesde(size_t n) = 0;
  // The code of the session's user (uMM.US_CODIGO).
  virtual std::string CodigoUsuario() = 0;
  // Whether the postal-code table holds rows (read with the menu permissions).
  virtual void DefineImportouCEP(bool importou) = 0;

 protected:
  ~ISessaoDados() = default;
};

// The current session's implementation; throws when none was named.
ISessaoDados& SessaoDados();
// Names the function that gives the current session's implementation (once, at
// the server's start, before any session).
void DefineSessaoDados(ISessaoDados& (*atual)());

}  // namespace vel
