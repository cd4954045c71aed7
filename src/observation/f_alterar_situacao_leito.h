// TfrmAlterar_Situacao_Leito: the beds of the working unit and the change of one
// bed's situation, with a reason when the situation asks for one.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

// Every control is held by value and built with `this` as its owner, so it lives as long as the
// form and is destroyed before the TForm base. The click and exit handlers take no sender, so an
// event that passes one needs a small wrapper around them.
class TfrmAlterar_Situacao_Leito final : public TForm {
 public:
  explicit TfrmAlterar_Situacao_Leito(TComponent* owner);
  ~TfrmAlterar_Situacao_Leito() override;

  TPanel pnFerramentas{this, "pnFerramentas"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TPanel pnFiltros{this, "pnFiltros"};
  TEdit edCD_LEITO{this, "edCD_LEITO"};
  TButton btnPesquisa_Leito{this, "btnPesquisa_Leito", "..."};
  TEdit edNome{this, "edNome"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  // Stands ahead of ppLista_, which receives this dataset in its initializer. Members are built in
  // declaration order, so moving it below would hand the pipeline an object not yet constructed.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};
  TLabel lblDados{this, "lblDados", "Dados da Situação do Leito"};
  TDataSource dsLei{this, "dsLei"};
  TDBEdit dbeDE_LEITO{this, "dbeDE_LEITO"};
  TDBEdit dbeDE_QUARTO{this, "dbeDE_QUARTO"};
  TDBEdit dbeDE_SETOR{this, "dbeDE_SETOR"};
  TDBEdit dbeDE_CATEGORIA{this, "dbeDE_CATEGORIA"};
  TDBEdit dbeDE_LEITO_SITUACAO{this, "dbeDE_LEITO_SITUACAO"};
  TDBEdit dbeDE_SITUACAO_MOTIVO{this, "dbeDE_SITUACAO_MOTIVO"};
  TLabel lblNovaSituacao{this, "lblNovaSituacao", "Nova Situação "};
  // A plain edit, unlike the data-bound fields above: text typed here reaches a dataset only when
  // code copies it there, so the bed's stored situation can stay on view beside the new one.
  TEdit edCD_SITUACAO{this, "edCD_SITUACAO"};
  TButton btnBusca_Situacao{this, "btnBusca_Situacao", "..."};
  TEdit edDE_SITUACAO{this, "edDE_SITUACAO"};
  TLabel lblMotivo{this, "lblMotivo", "Motivo"};
  TEdit edCD_MOTIVO{this, "edCD_MOTIVO"};
  TButton btnBusca_Motivo{this, "btnBusca_Motivo", "..."};
  TEdit edDE_MOTIVO{this, "edDE_MOTIVO"};
  TPanel pnBotoes{this, "pnBotoes"};
  TLabel lblRegistro{this, "lblRegistro"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TReport repLista{this, "repLista"};

  void btnPesquisaClick();
  void btnAlterarClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void edCD_SITUACAOExit();
  void edCD_MOTIVOExit();

 private:
  // "Lista" is the name under which a report reaches these rows. Being declared later, the
  // pipeline is also destroyed before cdsLista.
  report::DataSetPipeline ppLista_{"Lista", cdsLista};
  void CarregaLinha();
  void MostraMotivo(bool Mostra);
  void LimpaNovaSituacao();
};

TfrmAlterar_Situacao_Leito& frmAlterar_Situacao_Leito();

}  // namespace vel
