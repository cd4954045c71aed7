// TfrmFichas_Programa: the base of the programme registers kept per encounter
// sheet of the working unit (HIPERDIA, SisPreNatal). It holds what they share: the
// list tab with its period and patient filters, the list of sheets and its flag
// column, the buttons and the navigation, the filters' events and the list read
// again at its row. Each register keeps its own filters, entry tab and rules.
#pragma once

#include <string>
#include <string_view>

#include "documents/orientation/u_navegador.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "programmes/u_fichas_programa.h"

namespace vel {

class TfrmFichas_Programa : public TForm {
 public:
  ~TfrmFichas_Programa() override;

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};

  // List tab.
  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesqPaciente{this, "btnPesqPaciente", "..."};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};

  // Buttons and navigation.
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnLancamentos{this, "btnLancamentos", "Lançamentos"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};
  TNavegador Navegador{*this, pnNavegar, cdsLista, 0, 2};

  virtual void Pesquisa() = 0;
  virtual void Lancamentos() = 0;
  virtual void Salvar() = 0;
  virtual void Cancelar() = 0;

 protected:
  explicit TfrmFichas_Programa(TComponent* owner, std::string_view Nome);
  // After the screen's layout: the list of Linhas rows a page, its flag column Marca
  // ticked or not, a double click on a row opening the entry tab; the buttons, the
  // filters' events and the patient picker (the focus then on Seguinte).
  void PreparaFichas(const char* Marca, int Linhas, TControl& Seguinte);
  // The list tab on show: the register's rights (Acao), the browse state, today's
  // period.
  void MostraFichas(const char* Acao);
  // The list read again by the query at the row it stood on, and its sheet loaded.
  void Relista(const std::string& Sql, const TParametrosFichas& Parametros);
  // The browse and edit states of the whole screen by the shared rules (the
  // routines of the same name do nothing on a form one class below the form
  // class; these hide them, so a register cannot call those by mistake).
  void ModoConsulta();
  void ModoEdicao();

  virtual TFiltrosFichas Filtros() = 0;
  virtual bool Editando() const = 0;
  virtual void CarregaFicha() = 0;
  virtual void UniFormShow() = 0;

  bool carregando_ = false;
};

}  // namespace vel
