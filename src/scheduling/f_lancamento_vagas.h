// TTelaLancamentoVagas: the vacancy posting screen that the consultation and the
// service postings share. It lists the posted blocks by unit, professional, code,
// period, start time and weekday; changes a block's quantity (a service block
// without bookings also moves); deletes one block or every listed block without
// bookings; recounts the bookings of the listed blocks; and posts a request over a
// period ("Inclusão") through the vacancy generator, under the progress mask.
// The form derives from the form class directly and hands itself to the family,
// which puts its components on it (as the register frame does).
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
  const char* hora;                                   // the start-time filter
  const char* codigo;                                 // the code beside the professional: filter, record, request
  const char *pesqUnidade, *pesqMedico, *pesqCodigo;  // filter searches
  const char *buscaMedico, *buscaCodigo;              // record searches
  const char *buscaMedico1, *buscaCodigo1;            // request searches
  const char* descricao;                              // the code's name on the record and the request
};

class TTelaLancamentoVagas {
 public:
  TTelaLancamentoVagas(TForm& Tela, bool Servico, const TNomesLancamento& Nomes);
  virtual ~TTelaLancamentoVagas();
  TTelaLancamentoVagas(const TTelaLancamentoVagas&) = delete;
  TTelaLancamentoVagas& operator=(const TTelaLancamentoVagas&) = delete;

 private:
  TForm& tela_;  // first: the components below are made on it

 public:
  TPanel pnTopo{&tela_, "pnTopo"};
  TButton btnIncluir{&tela_, "btnIncluir", "Inserir"};
  TButton btnAlterar{&tela_, "btnAlterar", "Alterar"};
  TButton btnExcluir{&tela_, "btnExcluir", "Excluir"};
  TCheckBox cbExcluirTodos{&tela_, "cbExcluirTodos", "Excluir Todos"};
  TButton btnAtualizar{&tela_, "btnAtualizar", "Atualizar Quantidades"};
  TPageControl pgcPrincipal{&tela_, "pgcPrincipal"};
  TTabSheet tsCadastro{&tela_, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{&tela_, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsInclui{&tela_, "tsInclui", "Inclusão"};

  // Filters and list.
  TPanel pnFiltros{&tela_, "pnFiltros"};
  TLabel lblPeriodo{&tela_, "lblPeriodo", "Período (De / Até)"};
  TDateEdit edDT_INICIO{&tela_, "edDT_INICIO"};
  TDateEdit edDT_FIM{&tela_, "edDT_FIM"};
  TLabel lblHorario{&tela_, "lblHorario", "Horário"};
  TEdit edHora;
  TLabel lblUnidadeFiltro{&tela_, "lblUnidadeFiltro", "Unidade"};
  TEdit edCD_UNIDADE{&tela_, "edCD_UNIDADE"};
  TButton btnPesquisa_Unidade;
  TLabel lblMedicoFiltro{&tela_, "lblMedicoFiltro", "Profissional"};
  TEdit edCD_MEDICO{&tela_, "edCD_MEDICO"};
  TButton btnPesquisa_Medico;
  TLabel lblCodigoFiltro;
  TEdit edCodigo;
  TButton btnPesquisa_Codigo;
  TCheckBox chDom{&tela_, "chDom", "Domingo"}, chSeg{&tela_, "chSeg", "Segunda"}, chTer{&tela_, "chTer", "Terça"},
      chQua{&tela_, "chQua", "Quarta"}, chQui{&tela_, "chQui", "Quinta"}, chSex{&tela_, "chSex", "Sexta"},
      chSab{&tela_, "chSab", "Sábado"};
  TButton btnPesquisa{&tela_, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{&tela_, "dbgLista"};
  TClientDataSet cdsLista{&tela_, "cdsLista"};
  TDataSource dsLista{&tela_, "dsLista"};

  // The current block.
  TGroupBox gbCadastro{&tela_, "gbCadastro", "Dados da Vaga"};
  TLabel lblCD_UNIDADE{&tela_, "lblCD_UNIDADE", "Unidade"};
  TDBEdit dbeCD_UNIDADE{&tela_, "dbeCD_UNIDADE"};
  TButton btnBusca_Unidade{&tela_, "btnBusca_Unidade", "..."};
  TDBEdit dbeNOMEFANTASIA{&tela_, "dbeNOMEFANTASIA"};
  TLabel lblCD_MEDICO{&tela_, "lblCD_MEDICO", "Profissional"};
  TDBEdit dbeCD_MEDICO{&tela_, "dbeCD_MEDICO"};
  TButton btnBusca_Medico;
  TDBEdit dbeNOME{&tela_, "dbeNOME"};
  TLabel lblCodigo;
  TDBEdit dbeCodigo;
  TButton btnBusca_Codigo;
  TDBEdit dbeDescricao;
  TLabel lblDATA{&tela_, "lblDATA", "Data"};
  TDBDateEdit dbeDATA{&tela_, "dbeDATA"};
  TLabel lblHR_INI{&tela_, "lblHR_INI", "Hora Inicial"};
  TDBEdit dbeHR_INI{&tela_, "dbeHR_INI"};
  TLabel lblHR_FIM{&tela_, "lblHR_FIM", "Hora Final"};
  TDBEdit dbeHR_FIM{&tela_, "dbeHR_FIM"};
  TLabel lblQTD_VAGAS{&tela_, "lblQTD_VAGAS", "Vagas"};
  TDBEdit dbeQTD_VAGAS{&tela_, "dbeQTD_VAGAS"};
  TDataSource dsVagas{&tela_, "dsVagas"};

  // The posting request.
  TGroupBox gbInclui{&tela_, "gbInclui", "Incluindo Vagas"};
  TLabel lblmeUnidade{&tela_, "lblmeUnidade", "Unidade"};
  TEdit meCD_UNIDADE{&tela_, "meCD_UNIDADE"};
  TButton btnBusca_Unidade1{&tela_, "btnBusca_Unidade1", "..."};
  TEdit meNOMEFANTASIA{&tela_, "meNOMEFANTASIA"};
  TLabel lblmeMedico{&tela_, "lblmeMedico", "Profissional"};
  TEdit meCD_MEDICO{&tela_, "meCD_MEDICO"};
  TButton btnBusca_Medico1;
  TEdit meNOME_MEDICO{&tela_, "meNOME_MEDICO"};
  TLabel lblmeCodigo;
  TEdit meCodigo;
  TButton btnBusca_Codigo1;
  TEdit meDescricao;
  TLabel lblmePeriodo{&tela_, "lblmePeriodo", "Período (De / Até)"};
  TDateEdit meDT_INICIO{&tela_, "meDT_INICIO"};
  TDateEdit meDT_FIM{&tela_, "meDT_FIM"};
  TLabel lblmeHorario{&tela_, "lblmeHorario", "Horário (De / Até)"};
  TEdit meHR_INICIO{&tela_, "meHR_INICIO"};
  TEdit meHR_FIM{&tela_, "meHR_FIM"};
  TLabel lblmeDias{&tela_, "lblmeDias", "Dias da Semana"};
  TCheckBox cbDom{&tela_, "cbDom", "Dom."}, cbSeg{&tela_, "cbSeg", "Seg."}, cbTer{&tela_, "cbTer", "Ter."},
      cbQua{&tela_, "cbQua", "Qua."}, cbQui{&tela_, "cbQui", "Qui."}, cbSex{&tela_, "cbSex", "Sex."},
      cbSab{&tela_, "cbSab", "Sáb."};
  TCheckBox chIntervalo{&tela_, "chIntervalo", "Definir Intervalo entre Consultas"};
  TEdit meIntervalo{&tela_, "meIntervalo"};

  TUniMarundelPanel pnRodape{&tela_, "pnRodape"};
  TPanel pnNavegar{&tela_, "pnNavegar"};
  TButton btnPrimeiro{&tela_, "btnPrimeiro", "<<"};
  TButton btnAnterior{&tela_, "btnAnterior", "<"};
  TButton btnProximo{&tela_, "btnProximo", ">"};
  TButton btnUltimo{&tela_, "btnUltimo", ">>"};
  TLabel lblRegistro{&tela_, "lblRegistro", "0/0"};
  TProgressBar pbProgresso{&tela_, "pbProgresso"};
  TButton btnSalvar{&tela_, "btnSalvar", "Salvar"};
  TButton btnCancelar{&tela_, "btnCancelar", "Cancelar"};
  TButton btnSair{&tela_, "btnSair", "Sair"};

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
