// TfrmFichas_Unidade: the base of the entries over the working unit's encounter
// sheets, one sheet of a list at a time (the absences, the extension, the
// post-consultation). It holds what they share: the top and bottom panels with
// "Salvar", "Cancelar", "Sair" and the navigation, the list tab with the number,
// period and patient filters, the list read again at its row and sorted by a
// title click, and the sheet's header on the record tab. Each entry keeps its own
// buttons, filters, record and rules.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmFichas_Unidade : public TForm {
 public:
  ~TfrmFichas_Unidade() override;

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  TPanel pnTopo{this, "pnTopo"};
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
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};

  // Record tab: the sheet's header (its professional is the entry's own edit).
  TDBEdit dbeNFICHA{this, "dbeNFICHA"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TDBEdit dbeTIPOFICHA{this, "dbeTIPOFICHA"};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TDBEdit dbeIDADE{this, "dbeIDADE"};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};

 protected:
  // Places the panels, the tabs, the number and period filters and the list, and
  // binds what the entries do alike; the entry's own layout follows in its
  // constructor.
  TfrmFichas_Unidade(TComponent* owner, std::string_view Nome);

  // Buttons side by side on a bar from its left, each with its width, 28 high and 3
  // apart.
  void EnfileiraBotoes(TPanel& Barra, int Topo, std::initializer_list<std::pair<TControl*, int>> Botoes);
  // The header of the sheet open in Ficha, its professional in Medico.
  void LigaCabecalho(TDataSource& Ficha, TDBEdit& Medico);
  // The header in two lines on the record tab from Topo on.
  void PoeCabecalho(TDBEdit& Medico, int Topo);
  // The list tab on show: the screen's action (Acao), the browse state.
  void MostraLista(const char* Acao);
  // The list read again by the query at the row it stood on (Indices: with the
  // title clicks' indexes), the navigation shown when it has rows.
  void Relista(const std::string& Sql, const std::vector<std::pair<std::string, Variant>>& Parametros, bool Indices);
  // The list sorted by the clicked column (a second click turns the order); false
  // when it is closed.
  bool OrdenaLista(const TColumn& Coluna);
  // The browse and edit states of the whole screen by the shared rules (the
  // routines of the same name do nothing on a form one class below the form
  // class; these hide them, so an entry cannot call those by mistake).
  void ModoConsulta();
  void ModoEdicao();

  virtual void Pesquisa() = 0;
  virtual void btnSalvarClick() = 0;
  virtual void btnCancelarClick() = 0;
  // A sheet number typed: the entry's own filters are emptied before the search.
  virtual void LimpaFiltros() = 0;
  // The list's row changed (not while it is read again or sorted).
  virtual void cdsListaAfterScroll() = 0;
  virtual void Navega(int Para);

  bool carregando_ = false;

 private:
  std::string ordem_;
  bool ordemAsc_ = true;
};

}  // namespace vel
