// TfrmAtestado_Modelo: the register of free certificate models (ATESTADO_LIVRE_MODELO),
// one model at a time beside the list of models. "Escolher" (or a double click on
// the list) closes it with 1 and the caller reads the current row of cdsAteMod.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAtestado_Modelo final : public TForm {
 public:
  explicit TfrmAtestado_Modelo(TComponent* owner);

  TClientDataSet cdsAteMod{this, "cdsAteMod"};
  TDataSource dsAteMod{this, "dsAteMod"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnEscolher{this, "btnEscolher", "Escolher"};
  TButton btnSair{this, "btnSair", "Sair"};
  TDBGrid dbgModelos{this, "dbgModelos"};
  TLabel lblDados{this, "lblDados", "Dados do Modelo"};
  TLabel lblModelo{this, "lblModelo", "Modelo"};
  TDBEdit dbeDE_MODELO{this, "dbeDE_MODELO"};
  TLabel lblTitulo{this, "lblTitulo", "Título"};
  TDBEdit dbeDE_TITULO{this, "dbeDE_TITULO"};
  TLabel lblTexto{this, "lblTexto", "Texto"};
  TDBMemo dbmTEXTO{this, "dbmTEXTO"};
  TLabel lblTags{this, "lblTags", "[DATA] [PACIENTE] [SEXO] [CNS] [UNIDADE]"};
  TPanel pnRodape{this, "pnRodape"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void btnIncluirClick();
  void btnAlterarClick();
  void btnExcluirClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnEscolherClick();

 private:
  void UniFormShow();
  void Abre(int Tipo);
  bool Grava();
  void Estado();
};

TfrmAtestado_Modelo& frmAtestado_Modelo();

}  // namespace vel
