// TfrmPesquisa_Base: the one shape of every lookup dialog (the generic search and
// the pickers): a search text in upper case, an optional searched-column combo,
// the match mode "Começando com"/"Contendo", an optional additional-filter panel,
// a read-only grid over cdsPesquisa with the "%d/%d" counter, and "Ok" (enabled
// only while the list holds rows) and "Cancelar". A dialog gives its SQL with
// the search values as parameters, its preference section and the combos kept in
// it; the combos are restored on show and stored on close.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

// A query with its values: the text names them as :NAME. A search text is
// compared as CAST(:PESQUISA_CONTEUDO AS VARCHAR(250)), so a text longer than the
// column is no error.
struct TConsultaPesquisa {
  std::string SQL;
  std::vector<std::pair<std::string, Variant>> Parametros;
  std::string Indice;  // the client-side sort ("NOME", "NOME;ESPECIFICACAO")
  void Param(std::string nome, Variant valor) { Parametros.emplace_back(std::move(nome), std::move(valor)); }
};

// Conditions joined by " WHERE " before the first and " AND " before the others.
struct TCondicoes {
  std::vector<std::string> Itens;
  void Add(std::string c) { Itens.push_back(std::move(c)); }
  std::string Texto() const;
};

class TfrmPesquisa_Base : public TForm {
 public:
  TfrmPesquisa_Base(TComponent* owner, std::string_view name);
  ~TfrmPesquisa_Base() override;

  TPanel pnPesquisa{this, "pnPesquisa"};
  TLabel lbConteudo{this, "lbConteudo", "Descrição:"};
  TComboBox cmbCampo{this, "cmbCampo"};
  TEdit edConteudo{this, "edConteudo"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TLabel lbOpcao{this, "lbOpcao", "Opções"};
  TComboBox cmbOpcao{this, "cmbOpcao"};
  TPanel pnFiltro{this, "pnFiltro"};
  TCheckBox chFiltro{this, "chFiltro"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnnovo{this, "btnnovo", "Novo"};
  TLabel pnRecNo{this, "pnRecNo", "0/0"};
  TButton btnok{this, "btnok", "Ok"};
  TButton btncancel{this, "btncancel", "Cancelar"};
  TClientDataSet cdsPesquisa{this, "cdsPesquisa"};
  TDataSource dsPesquisa{this, "dsPesquisa"};

  // Runs the dialog's query into cdsPesquisa (a failed query leaves the list as it
  // was); the first row current, "Ok" enabled with rows, the grid focused.
  void Pesquisa();
  void AtualizaContador();

 protected:
  virtual TConsultaPesquisa MontaSQL() = 0;
  virtual std::string SecaoPreferencia() const = 0;
  // The combos kept as preferences (option name, combo): the item index as text.
  std::vector<std::pair<std::string, TComboBox*>> Escolhas;
  // Further options a dialog keeps; called with the section loaded.
  virtual void CarregaOutrasEscolhas() {}
  virtual void GravaOutrasEscolhas() {}
  // A query that failed: rethrown unless the dialog tells the user its own way.
  virtual void FalhaPesquisa() { throw; }
  // What the dialog does on show after its choices were restored.
  virtual void AoMostrar() { edConteudo.SetFocus(); }
  // The trimmed search text as a LIKE pattern of the match mode.
  std::string Padrao() const;
  std::string Conteudo() const;
  // The caller's columns go into the grid after a search.
  void Colunas(const std::vector<std::tuple<std::string, std::string, int>>& colunas);
  bool EnterPesquisa = true;
  // The list the search fills and the callers read (cdsPesquisa unless a dialog
  // names another).
  TClientDataSet* Resultado = &cdsPesquisa;  // Enter in the text searches (else focuses "Pesquisa")

 private:
  void FormShow();
  void FormClose();
  void edConteudoKeyDown(int& Key);
  void dbgListaKeyDown(int& Key);
  void dbgListaDblClick();
};

}  // namespace vel
