// TTelaCadastro: the register screen that every screen keeping one auxiliary
// table is made of. It holds the list tab (filters, "Pesquisa", the grid over
// cdsLista) and the record tab (the member's data-aware edits over its working
// dataset), the top and bottom bars, the navigation panel and the list report,
// and runs their state machine: Pesquisa, row change, Inserir, Alterar, Excluir,
// Salvar, Cancelar, Imprimir, navigation, Tag 10 (insert only) and "Unificar".
//
// A member gives only what differs, by overriding the hooks below:
//
//   class TfrmPaises : public TForm, public TTelaCadastro {   // TTelaCadastro(*this)
//     TClientDataSet& Cadastro() override { return dmVel().cdsPais; }
//     const TClasse_Base& Classe() const override { return TNacionalidade; }
//     TComandoCadastro MontaPesquisa() override { return {TNacionalidade.Get_SQL(0)}; }
//     bool Verifica() override { ... Falha("...", dbeCD_NACIONALIDADE) ... }
//     TTextosCadastro Textos() const override { return kTextos; }
//   };
//
// The form derives from the form class directly (the screen states and the
// standard set-up act on such forms) and hands itself to the family, which puts
// its components on it. Its edits go on tsCadastro and its filters on pnFiltros;
// the screen is released when it closes.
#pragma once

#include <string>
#include <vector>

#include "data/u_uniclientdataset.h"
#include "platform/db/clientdataset.h"
#include "platform/db/params.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

class TClasse_Base;

// The fixed texts and names of a member.
struct TTextosCadastro {
  std::string Acao{};        // action name of the button permissions ("acCadBairro")
  std::string CampoChave{};  // key column of the list and the working dataset
  std::string CampoNome{};   // the column a saved row is found by in the list
  std::string MsgAlterar = "Impossivel alterar registro!";
  std::string MsgExcluir = "Impossível excluir este registro!";
  std::string Layout{};             // stored default layout of the list report (empty: none)
  std::string Relatorio{};          // report name
  std::string Titulo{};             // report title
  bool CabecalhoMunicipio = false;  // municipal header (else the unit's)
  struct TColuna {
    std::string Campo, Titulo;
    double Largura;  // mm
  };
  std::vector<TColuna> Colunas{};  // report columns
  std::string Legenda{};           // a line under the column titles (the codes a column shows)
  bool Resumo = true;              // the count at the end
};

// The built-in design of a list printed by columns (title, header, the columns and
// their widths, the legend, the count): the registers' list and the monthly grids.
std::string TemplateListaCadastro(const TTextosCadastro& Textos);

// An SQL text with its values bound: the list query, a statement of a merge.
struct TComandoCadastro {
  std::string SQL;
  TParams Params{};
  // Texts the list searches for in text columns of the main database. The statement
  // joins the wildcards to the parameter ("COLUNA LIKE '%' || :P || '%'"), which the
  // engine sizes from the column: a text as long as the column fits (bound as
  // "%TEXTO%" it outgrew it), and the frame runs a longer one, which no row holds,
  // as null: an empty list where the engine would stop the statement.
  struct TBusca {
    std::string Parametro, Tabela, Coluna;
  };
  std::vector<TBusca> Buscas{};
  // Texto, trimmed, bound to Parametro as a text searched in Tabela.Coluna.
  void Busca(const std::string& Parametro, const std::string& Texto, const std::string& Tabela, const std::string& Coluna);
};

// A list filter a member's query builder refused: the message, its kind and the
// name of the filter to focus.
struct TFalhaFiltroCadastro {
  std::string Mensagem;
  TMsgDlgType Icone = mtInformation;
  std::string Campo;
};

// The list query of a description filter: the class's kind Tipo, whose statement
// searches the column Tabela.Coluna for its parameter of the same name
// ("COLUNA LIKE '%' || :COLUNA || '%'"), the text upper-cased and trimmed bound
// to it (TComandoCadastro::Busca); kind 0 when the text is blank.
TComandoCadastro PesquisaContendo(const TClasse_Base& Classe, int Tipo, const std::string& Tabela, const std::string& Coluna,
                                  const std::string& Texto);
class TTelaCadastro;
// Whether the session's user holds the delete right of Acao, which a merge needs.
bool TemDireitoUnificar(const std::string& Acao);
// A search edit in upper case whose Enter runs the register's Pesquisa.
void LigaEditPesquisa(TEdit& Edit, TTelaCadastro& Tela);

class TTelaCadastro {
 public:
  explicit TTelaCadastro(TForm& Tela);
  virtual ~TTelaCadastro();
  TTelaCadastro(const TTelaCadastro&) = delete;
  TTelaCadastro& operator=(const TTelaCadastro&) = delete;

 private:
  TForm& tela_;  // first: the components below are made on it

 public:
  TPanel pnTopo{&tela_, "pnTopo"};
  TButton btnIncluir{&tela_, "btnIncluir", "Inserir"};
  TButton btnAlterar{&tela_, "btnAlterar", "Alterar"};
  TButton btnExcluir{&tela_, "btnExcluir", "Excluir"};
  TButton btnImprimir{&tela_, "btnImprimir", "Imprimir"};
  TButton btnUnificar{&tela_, "btnUnificar", "Unificar"};
  TPageControl pgcPrincipal{&tela_, "pgcPrincipal"};
  TTabSheet tsVisualizar{&tela_, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsCadastro{&tela_, "tsCadastro", "   Cadastro   "};
  TPanel pnFiltros{&tela_, "pnFiltros"};
  TButton btnPesquisa{&tela_, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{&tela_, "dbgLista"};
  TClientDataSet cdsLista{&tela_, "cdsLista"};
  TDataSource dsLista{&tela_, "dsLista"};
  TDataSource dsCadastro{&tela_, "dsCadastro"};
  TPanel pnRodape{&tela_, "pnRodape"};
  TButton btnSalvar{&tela_, "btnSalvar", "Salvar"};
  TButton btnCancelar{&tela_, "btnCancelar", "Cancelar"};
  TButton btnSair{&tela_, "btnSair", "Sair"};
  TPanel pnNavegar{&tela_, "pnNavegar"};
  TButton btnPrimeiro{&tela_, "btnPrimeiro", "<<"};
  TButton btnAnterior{&tela_, "btnAnterior", "<"};
  TButton btnProximo{&tela_, "btnProximo", ">"};
  TButton btnUltimo{&tela_, "btnUltimo", ">>"};
  TLabel lblRegistro{&tela_, "lblRegistro", "0/0"};
  TReport repLista{&tela_, "repLista"};
  // A list read in packets (cdsLista.PacketRecords) shows "n/..." until its
  // answer is all in; this writes the count then.
  TTimer tmContador{&tela_, "tmContador"};

  // The handlers, public so that callers and tests reach the same paths.
  void btnPesquisaClick();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnExcluirClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnImprimirClick();
  void btnUnificarClick();

  // Insert-only mode (Tag 10; the municipality and district screens: any Tag but 0).
  virtual bool SomenteInclusao() const { return tela_.Tag == 10; }
  // What the last Salvar did (true: saved).
  bool Salvou() const { return salvou_; }

 protected:
  // --- what a member gives ---
  virtual TClientDataSet& Cadastro() = 0;
  virtual const TClasse_Base& Classe() const = 0;
  virtual TTextosCadastro Textos() const = 0;
  // The list query (text and bound values).
  virtual TComandoCadastro MontaPesquisa() = 0;
  // Salvar's checks in order; the first that fails calls Falha and returns false.
  virtual bool Verifica() { return true; }
  virtual std::string PerguntaExclusao() = 0;
  virtual TControl* CampoCodigo() { return nullptr; }
  virtual TControl* CampoNome() { return nullptr; }
  // Where Inserir puts the focus (the name unless a member says otherwise).
  virtual TControl* FocoInclusao() { return CampoNome(); }
  // The name filter a saved row's name is copied into when the list is empty.
  virtual TEdit* FiltroNome() { return nullptr; }
  // What an insert-only screen does once shown: an insert (a member may open a
  // given record instead).
  virtual void AbreSomenteInclusao() { btnIncluirClick(); }
  // Tag 10 also hides the list tab (countries, streets, reasons).
  virtual bool EscondeListaSomenteInclusao() const { return false; }
  // Insert-only screens that close at once after a save (municipalities,
  // districts); the others show the success message and refresh first.
  virtual bool FechaDiretoAposSalvar() const { return false; }
  // Insert-only screens that stay open on Cancelar (the specialties), back on the list.
  virtual bool FechaAoCancelarSomenteInclusao() const { return true; }
  // The tab Cancelar shows (the record; the services go back to the list).
  virtual TTabSheet& PaginaAposCancelar() { return tsCadastro; }

  // Values the member's record queries need beside the key (Get_SQL 1 and 2).
  virtual void ParametrosRegistro(TClientDataSet& /*Cds*/) {}
  // The key (field Chave) of the record the list's current row shows (Null: a row
  // with no record of the table behind it, the record opened empty).
  virtual Variant ChaveRegistro(const std::string& Chave);
  // The datasets Salvar saves in one transaction, the working dataset first
  // (members with detail rows add theirs, posting a pending edit).
  virtual std::vector<TClientDataSet*> DatasetsGravacao() { return {&Cadastro()}; }
  // Excluir, after the question: deletes the rows and names the datasets to
  // save in one transaction; false when there is nothing to save (the member
  // told the user why).
  virtual bool Exclui(std::vector<TClientDataSet*>& Gravar);

  // Steps around the family's own (each may do nothing).
  virtual void AoMostrar() {}
  virtual void AposInserir() {}
  virtual bool PodeAlterar() { return true; }  // false: the member told the user
  virtual void AposAlterar() {}
  virtual bool PodeExcluir() { return true; }
  virtual void AposSalvar(bool /*salvou*/) {}
  virtual void AposSalvarComSucesso() {}
  virtual void AposRolar() {}

  // Merging two rows ("Unificar"); the member lists the statements, which run in
  // one transaction of the main connection.
  virtual bool TemUnificar() const { return false; }
  virtual std::string AjudaUnificar();
  // The row's label in the question and the summary (its name and reference count).
  virtual std::string RotuloUnificar(const std::string& Codigo);
  // False (after telling the user) when the removed row may not be merged away
  // (the delete right of Textos().Acao is asked before, for every register).
  virtual bool PodeUnificar(const std::string& /*Removido*/) { return true; }
  virtual std::string PerguntaUnificar(const std::string& CodRemovido, const std::string& RotRemovido,
                                       const std::string& CodFica, const std::string& RotFica);
  virtual std::vector<TComandoCadastro> ComandosUnificar(const std::string& Removido, const std::string& Fica) = 0;
  virtual void MensagemUnificado(const std::string& RotRemovido, const std::string& RotFica);

  // --- services for members ---
  // The check message (alert) with the focus on the field; returns false.
  bool Falha(const std::string& Mensagem, TControl* Campo);
  // The list query when built (SQL not empty); else the refusal is shown, its
  // filter focused and the search stopped (EAbort).
  TComandoCadastro ConfirmaPesquisa(TComandoCadastro Q, const TFalhaFiltroCadastro& Falha);
  // Runs the statements in one transaction, with the audit row of Tabela when
  // Auditoria is given; on an error rolls all back and says so. True when all ran.
  bool ExecutaTransacao(const std::vector<TComandoCadastro>& Comandos, const std::string& Operacao,
                        const std::string& Tabela = {}, const std::string& Auditoria = {});
  // The working dataset with the list's current row (Get_SQL 2).
  void CarregaRegistro();
  // The value of a column of the working dataset / the list's current row.
  std::string Valor(const std::string& Campo);
  std::string ValorLista(const std::string& Campo);
  void MostraNavegacao();
  bool Editando();
  // Closes the screen (insert-only screens and Sair).
  void Fecha(int Resultado);
  // A hidden tab of the screen's options ("Parâmetros") in place of the list and the
  // record: shown alone, in the edit state with only Sair on; then back on the list.
  void MostraAbaParametros(TTabSheet& Aba);
  void FechaAbaParametros(TTabSheet& Aba);
  TForm& Tela() { return tela_; }
  const TForm& Tela() const { return tela_; }

 private:
  void UniFormShow();
  void cdsListaAfterOpen();
  void cdsListaAfterScroll();
  void dbgListaTitleClick(TColumn& Coluna);
  void Contador();
  std::string TemplateLista() const;

  bool salvou_ = false;
  bool carregando_ = false;
};

}  // namespace vel
