// The district and street search dialogs share this: a column choice, the
// content, "Começando"/"Contendo", the list with its "n/m" counter, "Ok",
// "Cancelar" and "Novo" (the register in insert-only mode), and the options kept
// as the user's preferences. Callers read the chosen row from cdsPesquisa after
// a modal result of 1.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/db/params.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

// The search's query: the base text and, when the content is not blank, one
// condition on the column (opcao 0 starts with, 1 contains), its value bound.
struct TConsultaEndereco {
  std::string SQL{};
  TParams Params{};
};
TConsultaEndereco MontaConsultaPesquisa(const std::string& Base, const std::string& Coluna, int Opcao,
                                        const std::string& Conteudo);

class TTelaPesquisaEndereco {
 public:
  struct TColunaPesquisa {
    std::string Titulo, Coluna;  // the choice and the column it searches
  };
  struct TConfig {
    std::string Secao;                    // preference section ("PESQ_BAIRRO")
    std::string Base;                     // base query
    std::vector<TColunaPesquisa> Campos;  // the column choice
    std::string Novo;                     // the register opened by "Novo"
  };
  TTelaPesquisaEndereco(TForm& Tela, TConfig Config);
  virtual ~TTelaPesquisaEndereco() = default;
  TTelaPesquisaEndereco(const TTelaPesquisaEndereco&) = delete;
  TTelaPesquisaEndereco& operator=(const TTelaPesquisaEndereco&) = delete;

 private:
  TForm& tela_;
  TConfig config_;

 public:
  TPanel pnTopo{&tela_, "pnTopo"};
  TLabel lblConteudo{&tela_, "lblConteudo", "Informe o conteúdo a ser pesquisado"};
  TComboBox cmbCampo{&tela_, "cmbCampo"};
  TEdit edConteudo{&tela_, "edConteudo"};
  TButton btnPesquisa{&tela_, "btnPesquisa", "Pesquisa"};
  TLabel lblOpcoes{&tela_, "lblOpcoes", "Opções"};
  TComboBox cmbOpcao{&tela_, "cmbOpcao"};
  TDBGrid dbgLista{&tela_, "dbgLista"};
  TClientDataSet cdsPesquisa{&tela_, "cdsPesquisa"};
  TDataSource dsPesquisa{&tela_, "dsPesquisa"};
  TPanel pnBotoes{&tela_, "pnBotoes"};
  TButton btnOk{&tela_, "btnOk", "Ok"};
  TButton btnCancelar{&tela_, "btnCancelar", "Cancelar"};
  TButton btnNovo{&tela_, "btnNovo", "Novo"};
  TLabel pnRecNo{&tela_, "pnRecNo", "0/0"};

  void btnPesquisaClick();
  void btnNovoClick();

 protected:
  // The list order after a search (the district dialog follows the column choice).
  virtual void Ordena() = 0;
  void cmbCampoChange();

 private:
  void UniFormShow();
  void Conta();
};

}  // namespace vel
