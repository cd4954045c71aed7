// TfrmMostra_Pacientes_Encontrados: the patients already registered that a check
// of the registry screen found, shown read-only one at a time. The caller copies
// the found rows into cdsMostra, sets the caption and shows it modally; for a
// floating patient "Importar" copies its identity, documents, contacts and address
// into the record being typed (the session module's cdsPaciente, in insert or edit).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmMostra_Pacientes_Encontrados : public TForm {
 public:
  explicit TfrmMostra_Pacientes_Encontrados(TComponent* owner);

  TClientDataSet cdsMostra{this, "cdsMostra"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TDataSource dsMostra{this, "dsMostra"};

  TPageControl pgcDados{this, "pgcDados"};
  TTabSheet tsPessoais{this, "tsPessoais"};
  TTabSheet tsDomicilio{this, "tsDomicilio"};
  TTabSheet tsDocumentacao{this, "tsDocumentacao"};
  TTabSheet tsProgramas{this, "tsProgramas"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnImportar{this, "btnImportar", "Importar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  void btnImportarClick();

 private:
  void Conta();
};

TfrmMostra_Pacientes_Encontrados& frmMostra_Pacientes_Encontrados();

// Runs the query; when it finds patients, asks `pergunta` (none: no question) and
// on Yes shows them under `titulo`. Answers whether any was found; `nao` tells
// that the question was answered No. Errors of the query are ignored.
bool MostraPacientesEncontrados(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params,
                                const std::string& titulo, const char* pergunta, bool* nao = nullptr);

// The columns an import copies: who the person is, documents, contacts, address.
extern const char* const kColunasImportacao[];

}  // namespace vel
