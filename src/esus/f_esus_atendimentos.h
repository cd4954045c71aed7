// TfrmESUS_Atendimentos ".: Fichas de Atendimento do ESUS": the working unit's
// encounter sheets whose type takes an e-SUS record, and the complement of one of
// them on the consultation frame's pages (made for the form). "Lançamentos" opens
// the chosen sheet, "Salvar" checks it and writes its seven datasets in one
// transaction, "Estornar" takes its entries back, "Excluir" deletes a sheet
// without entries; "Inserir", "Alterar" and "Falta" open the reception's registers.
//
// Tag 0 from the menu; 1, 2 and 3 open the sheet in edNFicha straight into editing
// (1 only with the right to "Lançamentos") and close on "Salvar" or "Cancelar".
#pragma once

#include <string>

#include "esus/u_atendimentos_esus.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfraConsulta_Clinica_ESUS;

class TfrmESUS_Atendimentos : public TForm {
 public:
  explicit TfrmESUS_Atendimentos(TComponent* owner);
  ~TfrmESUS_Atendimentos() override;

  bool Libera_ESUS = false;  // FLG_LIBERAR_ESUS_TRIAGEM, read at each show
  bool Salvo = false;        // the last editing ended in a save (for callers)

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  TPanel pnTopo{this, "pnTopo"};
  TButton btnAlterar{this, "btnAlterar", "Lançamentos"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnEditar{this, "btnEditar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Estornar"};
  TButton btnFalta{this, "btnFalta", "Falta"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnDeletarFicha{this, "btnDeletarFicha", "Excluir"};
  TPanel pnRodape{this, "pnRodape"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TTimer tmContador{this, "tmContador"};  // reads the rest of a long list for the counter
  TCheckBox chReenviar{this, "chReenviar", "Reenviar ESUS"};
  TCheckBox chProxima{this, "chProxima", "Ir para a Próxima FA ao Salvar"};
  TLabel lblEstado{this, "lblEstado"};  // "INC" or "ALT" while a complement is edited
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};

  // Filters and list.
  TPanel pnFiltros{this, "pnFiltros"};
  TEdit edNFicha{this, "edNFicha"};
  TEdit edData1{this, "edData1"};
  TEdit edData2{this, "edData2"};
  TEdit edHora1{this, "edHora1"};
  TEdit edHora2{this, "edHora2"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TEdit edEspec{this, "edEspec"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade", "..."};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo", "..."};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnPesquisa_Convenio{this, "btnPesquisa_Convenio", "..."};
  TEdit edCarater{this, "edCarater"};
  TButton btnPesquisa_Carater{this, "btnPesquisa_Carater", "..."};
  TComboBox cbSituacao{this, "cbSituacao"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnQuantidades{this, "pnQuantidades"};
  TLabel lblLancadas{this, "lblLancadas", "   Quantidade Lançada:   "};
  TLabel lblFaltas{this, "lblFaltas", "   Quantidade Faltas:   "};

  // The sheet: its header and the pages.
  TPanel pnCabecalho{this, "pnCabecalho"};
  TDBEdit dbeNFICHA{this, "dbeNFICHA"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TDBEdit dbeTIPOFICHA{this, "dbeTIPOFICHA"};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TDBEdit dbeCONVENIO{this, "dbeCONVENIO"};
  TDBEdit dbeIDADE{this, "dbeIDADE"};
  TPanel pnESUS{this, "pnESUS"};
  TfraConsulta_Clinica_ESUS* fraESUS = nullptr;

  void UniFormShow();
  void btnPesquisaClick();
  void cdsListaAfterScroll();
  void btnAlterarClick();  // "Lançamentos"
  void btnIncluirClick();
  void btnEditarClick();
  void btnFaltaClick();
  void btnImprimirClick();
  void btnExcluirClick();  // "Estornar"
  void btnDeletarFichaClick();
  void btnSalvarClick();
  void btnCancelarClick();

 private:
  TFichaESUS Ficha();
  TLinhaAtendimentoESUS Linha();
  int Unidade() const;
  bool Editando() const;
  void CarregaFicha();
  void Navega(int Para);
  void Consulta();
  void TravaProfissional();
  bool Permite_Imprimir = false;
  bool medicoFixo_ = false;
  bool carregando_ = false;
  std::string ordem_;
  bool ordemAsc_ = true;
};

TfrmESUS_Atendimentos& frmESUS_Atendimentos();

}  // namespace vel
