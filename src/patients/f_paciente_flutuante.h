// TfrmPaciente_Flutuante (".: Cadastro de População Flutuante"): the short register
// of people attended in the municipality who do not live in its territory. They
// are CADSOCIAL rows with FLG_FLUTUANTE 'T' numbered above 1,000,000, edited through
// the session module's cdsFlutuante. Opened by Tag: 0 browse, 1 new record, 2 edit
// the record whose number the caller put into edPaciente, 3 edit a record of the
// full register (closes after Salvar or Cancelar).
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmPaciente_Flutuante : public TForm {
 public:
  explicit TfrmPaciente_Flutuante(TComponent* owner);

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDataSource dsFlutuante{this, "dsFlutuante"};

  TPanel pnTopo{this, "pnTopo"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnPaciente{this, "btnPaciente", "&Paciente"};
  TButton btnAnexos{this, "btnAnexos", "Ane&xos"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro"};
  TTabSheet tsVisualizar{this, "tsVisualizar"};
  TButton btnBuscaPacienteCNS{this, "btnBuscaPacienteCNS", "Cartão SUS"};
  TLabel lblBairro{this, "lblBairro"};

  TPanel pnFiltros{this, "pnFiltros"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBuscaPaciente{this, "btnBuscaPaciente", "..."};
  TEdit edNome{this, "edNome"};
  TEdit edNascimento{this, "edNascimento"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};

  // "Pesquisa": false when it stopped on a filter.
  bool Pesquisa();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnExcluirClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnPacienteClick();

 private:
  void UniFormShow();
  void CriaCampos();
  void Carrega();
  void Navega(int para);
  void dbeNOMEExit();
  void dbdDATANASCIMENTOExit();
  void dbeMAEExit();
  void dbeCD_LOGRADOUROExit();
  void dbeNUMEROExit();
  void Busca(const std::string& campo);
  void GeraMatricula();
  void ConsultaCadastroNacional();
  void AbreMenu(const std::string& entrada);
  void FocaCampo(const std::string& campo);
  int vNumInicial = 0, vNumFinal = 99999;
  bool carregando_ = false;
};

TfrmPaciente_Flutuante& frmPaciente_Flutuante();

}  // namespace vel
