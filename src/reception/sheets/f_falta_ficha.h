// TfrmFalta_Ficha: the absences of the working unit's encounter sheets. Records the
// reason a patient did not come (CD_MOTIVO_FALTA and the observation CONDUTA of
// TdmVel's cdsFicAte), frees or deletes the appointment of the sheet in the same
// transaction, lists a period's absences, undoes an absence and prints the list
// ("faltas", stored layout "FA_FALTOSOS" or the built-in one).
//
// Opened with Tag 0 from the menu; with Tag 2 and a sheet number in edNFicha by the
// screens that pass one sheet: it opens that sheet for editing at once and closes
// after a successful save or a cancel.
#pragma once

#include "platform/db/clientdataset.h"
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

class TfrmFalta_Ficha : public TForm {
 public:
  explicit TfrmFalta_Ficha(TComponent* owner);

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDataSource dsFicAte{this, "dsFicAte"};
  TReport repFaltas{this, "repFaltas"};

  TPanel pnTopo{this, "pnTopo"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Estornar"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar"};
  TTabSheet tsCadastro{this, "tsCadastro"};

  // List tab.
  TPanel pnFiltros{this, "pnFiltros"};
  TEdit edNFicha{this, "edNFicha"};
  TEdit edData1{this, "edData1"};
  TEdit edData2{this, "edData2"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};

  // Detail tab.
  TLabel lblDetalhes{this, "lblDetalhes"};
  TDBEdit dbeNFICHA{this, "dbeNFICHA"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TDBEdit dbeTIPOFICHA{this, "dbeTIPOFICHA"};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TDBEdit dbeIDADE{this, "dbeIDADE"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TDBLookupComboBox dblCD_MOTIVO_FALTA{this, "dblCD_MOTIVO_FALTA"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};
  TButton btnDesfazer{this, "btnDesfazer", "Desfazer lançamento de Falta"};

  bool btnPesquisaClick();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnExcluirClick();
  void btnDesfazerClick();
  void btnImprimirClick();

 private:
  void UniFormShow();
  void AbreFicha(const Variant& NFicha);
  void cdsListaAfterScroll();
  void Navega(int para);
  bool Grava(bool Estorno);
  void Estorna();
  bool PodeAgir(TButton& b) const { return b.Visible() && b.Enabled(); }
  std::string TemplateFaltas() const;

  bool ExcluirAgendamento = false;
  bool carregando_ = false;
  bool estornando_ = false;
  std::string ordem_;
  bool ordemAsc_ = true;
};

TfrmFalta_Ficha& frmFalta_Ficha();

}  // namespace vel
