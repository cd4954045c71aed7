// TfrmRelatorios: the layout manager of one report: the layouts stored for its
// origin, the default for printing, back to the built-in template, rename, new,
// copy, delete, and layout archives out and in. Every change is saved at once.
#pragma once

#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/treeview.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmRelatorios : public TForm {
 public:
  explicit TfrmRelatorios(TComponent* owner);

  std::string _Nome;
  std::string _Origem;
  TReport* _Original = nullptr;   // its name identifies the target of an import
  TReport* _Relatorio = nullptr;  // its template is stored by "Novo" and exported
  TComponent* _Componente = nullptr;
  TComponent* _FormRelatorio = nullptr;  // the report's owner
  std::string _Arq7z;
  std::string _DestUpload;
  std::string _DescricaoRelatorio;
  // The menu actions that show the report's form: their rights are the manager's
  // (none: the form has no action of its own and nothing is held back).
  std::vector<std::string> _Opcoes;

  TPanel pnTopo{this, "pnTopo"};
  TButton btnPadrao{this, "btnPadrao", "Padrão"};
  TButton btnOriginal{this, "btnOriginal", "Original"};
  TMenuBar btnOpcoes{this, "btnOpcoes"};
  TPanel pnTitulo{this, "pnTitulo"};
  TDataSource dsRelatorio{this, "dsRelatorio"};
  TDBGrid dbgModelos{this, "dbgModelos"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSair{this, "btnSair", "Sair"};
  TLabel lblDownload{this, "lblDownload", "Clique aqui para fazer o download do Gerenciador de Layout"};

  // The upload limit of "Carregar de Arquivo".
  static constexpr int64_t kMaxUpload = 5120000;

 private:
  void UniFormShow();
  void CarregaModelos();
  std::string GeraNome(const std::string& Name);
  bool Vazio() const;
  bool Grava();
  // The right `tipo` ("INC", "ALT", "EXC") of one of _Opcoes; refused with a message.
  bool Permite(const char* tipo, const std::string& oque);
  // A description a row of the list already has, compared as it is stored.
  bool NomeRepetido(const std::string& resposta);
  void btnPadraoClick();
  void btnOriginalClick();
  void Renomear();
  void Novo();
  void Copiar();
  void Excluir();
  void SalvarEmArquivo();
  void CarregarDeArquivo();
};

TfrmRelatorios& frmRelatorios();

}  // namespace vel
