// TfrmLancamento_Vagas: the vacancy posting screen that the consultation and the
// service postings share. It lists the posted blocks by unit, professional, code,
// period, start time and weekday; changes a block's quantity (a service block
// without bookings also moves); deletes one block or every listed block without
// bookings; recounts the bookings of the listed blocks; and posts a request over a
// period ("Inclusão") through the vacancy generator, under the progress mask.
// Each screen gives its table, its code beside the professional (the specialty
// and vacancy type of a consultation, the service of a service) and its messages.
#pragma once

#include <string>

#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "scheduling/u_lancamento_vagas.h"

namespace vel {

class TClasse_Base;

// The names of the controls that differ between the two screens.
struct TNomesLancamento {
  const char* form;
  const char* hora;            // the start-time filter
  const char* codigo;          // the code beside the professional: filter, record, request
  const char* pesqUnidade, *pesqMedico, *pesqCodigo;       // filter searches
  const char* buscaMedico, *buscaCodigo;                   // record searches
  const char* buscaMedico1, *buscaCodigo1;                 // request searches
  const char* descricao;       // the code's name on the record and the request
};

class TfrmLancamento_Vagas : public TForm {
 public:
  TfrmLancamento_Vagas(TComponent* owner, bool Servico, const TNomesLancamento& Nomes);

  TPanel pnTopo{this, "pnTopo"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TCheckBox cbExcluirTodos{this, "cbExcluirTodos", "Excluir Todos"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar Quantidades"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsInclui{this, "tsInclui", "Inclusão"};

  // Filters and list.
  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período (De / Até)"};
  TDateEdit edDT_INICIO{this, "edDT_INICIO"};
  TDateEdit edDT_FIM{this, "edDT_FIM"};
  TLabel lblHorario{this, "lblHorario", "Horário"};
  TEdit edHora;
  TLabel lblUnidadeFiltro{this, "lblUnidadeFiltro", "Unidade"};
  TEdit edCD_UNIDADE{this, "edCD_UNIDADE"};
  TButton btnPesquisa_Unidade;
  TLabel lblMedicoFiltro{this, "lblMedicoFiltro", "Profissional"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnPesquisa_Medico;
  TLabel lblCodigoFiltro;
  TEdit edCodigo;
  TButton btnPesquisa_Codigo;
  TCheckBox chDom{this, "chDom", "Domingo"}, chSeg{this, "chSeg", "Segunda"}, chTer{this, "chTer", "Terça"},
      chQua{this, "chQua", "Quarta"}, chQui{this, "chQui", "Quinta"}, chSex{this, "chSex", "Sexta"},
      chSab{this, "chSab", "Sábado"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  // The current block.
  TGroupBox gbCadastro{this, "gbCadastro", "Dados da Vaga"};
  TLabel lblCD_UNIDADE{this, "lblCD_UNIDADE", "Unidade"};
  TDBEdit dbeCD_UNIDADE{this, "dbeCD_UNIDADE"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico;
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblCodigo;
  TDBEdit dbeCodigo;
  TButton btnBusca_Codigo;
  TDBEdit dbeDescricao;
  TLabel lblDATA{this, "lblDATA", "Data"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TLabel lblHR_INI{this, "lblHR_INI", "Hora Inicial"};
  TDBEdit dbeHR_INI{this, "dbeHR_INI"};
  TLabel lblHR_FIM{this, "lblHR_FIM", "Hora Final"};
  TDBEdit dbeHR_FIM{this, "dbeHR_FIM"};
  TLabel lblQTD_VAGAS{this, "lblQTD_VAGAS", "Vagas"};
  TDBEdit dbeQTD_VAGAS{this, "dbeQTD_VAGAS"};
  TDataSource dsVagas{this, "dsVagas"};

  // The posting request.
  TGroupBox gbInclui{this, "gbInclui", "Incluindo Vagas"};
  TLabel lblmeUnidade{this, "lblmeUnidade", "Unidade"};
  TEdit meCD_UNIDADE{this, "meCD_UNIDADE"};
  TButton btnBusca_Unidade1{this, "btnBusca_Unidade1", "..."};
  TEdit meNOMEFANTASIA{this, "meNOMEFANTASIA"};
  TLabel lblmeMedico{this, "lblmeMedico", "Profissional"};
  TEdit meCD_MEDICO{this, "meCD_MEDICO"};
  TButton btnBusca_Medico1;
  TEdit meNOME_MEDICO{this, "meNOME_MEDICO"};
  TLabel lblmeCodigo;
  TEdit meCodigo;
  TButton btnBusca_Codigo1;
  TEdit meDescricao;
  TLabel lblmePeriodo{this, "lblmePeriodo", "Período (De / Até)"};
  TDateEdit meDT_INICIO{this, "meDT_INICIO"};
  TDateEdit meDT_FIM{this, "meDT_FIM"};
  TLabel lblmeHorario{this, "lblmeHorario", "Horário (De / Até)"};
  TEdit meHR_INICIO{this, "meHR_INICIO"};
  TEdit meHR_FIM{this, "meHR_FIM"};
  TLabel lblmeDias{this, "lblmeDias", "Dias da Semana"};
  TCheckBox cbDom{this, "cbDom", "Dom."}, cbSeg{this, "cbSeg", "Seg."}, cbTer{this, "cbTer", "Ter."},
      cbQua{this, "cbQua", "Qua."}, cbQui{this, "cbQui", "Qui."}, cbSex{this, "cbSex", "Sex."},
      cbSab{this, "cbSab", "Sáb."};
  TCheckBox chIntervalo{this, "chIntervalo", "Definir Intervalo entre Consultas"};
  TEdit meIntervalo{this, "meIntervalo"};

  TUniMarundelPanel pnRodape{this, "pnRodape"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TProgressBar pbProgresso{this, "pbProgresso"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};

  void btnPesquisaClick();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnExcluirClick();
  void btnAtualizarClick();

  // The request as typed (dates, hours, weekdays, interval); false after the
  // message of the first check that fails.
  bool LePedido(TPedidoVagas& Pedido);

 protected:
  virtual TClientDataSet& Vagas() = 0;
  virtual const TClasse_Base& ClasseVagas() const = 0;
  virtual std::string Opcao() const = 0;
  // The list's filters beyond the shared ones.
  virtual void CompletaFiltro(TFiltroVagas&) {}
  // The request's quantities: (type, quantity) rows; false after its message.
  virtual bool Quantidades(std::vector<std::pair<int, int>>& Tipos) = 0;
  // A generated row's own columns (the specialty and type, or the service).
  virtual void PreencheLinha(TClientDataSet& Vaga, int Tipo) = 0;
  // The block of the request for a type, of the current list row.
  TBlocoVagas BlocoPedido(int Tipo);
  TBlocoVagas BlocoLinha();
  virtual void AposInserir() {}
  virtual void AposMostrar() {}
  // The code's lookup on the request (the specialty's or the service's).
  virtual void ConfereCodigoPedido() = 0;
  // The professional's specialty on the request (consultations only).
  virtual void PropoeCodigo() {}
  const bool servico_;

 private:
  void UniFormShow();
  void cdsListaAfterScroll();
  void CarregaVaga();
  void MostraAbasInclusao(bool Inclusao);
  void SalvaAlteracao();
  void SalvaInclusao();
  void ExcluiTodos();
  void ConfereUnidadePedido();
  void ConfereMedicoPedido();
  void EscolheProfissional(TEdit* Edit, TField* Campo);
  bool Falha(const std::string& Texto, TControl* Foco);
  std::string FiltroDias() const;
  bool carregando_ = false;
  std::string flagOutraUnidade_;
  TFiltroVagas ultimoFiltro_;
};

}  // namespace vel
