// TfrmDomicilio: the family maintenance screen. Finds the households of the
// working unit's segment and area, registers and edits them with their members,
// moves a household to another key, deletes it, keeps its risk scales (Coelho and
// EVFam) and prints its record. The household row is the session's cdsFamilia; a
// save writes the household and every member's patient record in one transaction.
// Opened from its menu action, or with edSegmento, edArea, edMicroArea, edFamilia
// filled (the patient screen's "Família"), which lists that household at once.
#pragma once

#include <array>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

// Holds the household screen's widgets, datasets and helpers as by-value members, the components
// among them built with this form as owner and their own name as text. C++ constructs them in the
// order written here and destroys them in reverse, so a member that receives another by reference
// must stand below it. Handlers are public and the shared steps private; they meet in the
// datasets, the edits and the few state fields near the end. The member list and the search
// results belong to the form, while the household row is shared through the session.
class TfrmDomicilio final : public TForm {
 public:
  explicit TfrmDomicilio(TComponent* owner);

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  // A working list: membros_domicilio keeps its marks in the columns EXCLUIR, CONTAR and
  // ESUS_RESP_FAMILIA of such a dataset. Its Grava reads them and applies changes to the household
  // and patient datasets, not to the list, so a mark alone changes nothing in the database.
  TClientDataSet cdsMembros{this, "cdsMembros"};
  TDataSource dsMembros{this, "dsMembros"};
  // Has no dataset member beside it because the household row is the session's.
  // TfrmRel_Ficha_Familiar closes and reopens that same cdsFamilia with its own key when it
  // prints, so do not count on a loaded row surviving that.
  TDataSource dsFamilia{this, "dsFamilia"};
  // A pipeline needs a dataset when it is constructed, and cdsMembros is one already built at this
  // point. Until the constructor points it at the household row, "Familia" would deliver member
  // rows.
  report::DataSetPipeline ppFamilia{"Familia", cdsMembros};  // on the session's cdsFamilia (constructor)
  // Stays on the form's own list, so cdsMembros must remain declared above it.
  report::DataSetPipeline ppMembros{"Membros", cdsMembros};
  // Declared after both pipelines, so it is destroyed before them and cannot outlive the data it
  // reads.
  TReport repProntuario{this, "repProntuario"};

  TPanel pnTopo{this, "pnTopo"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnRemanejar{this, "btnRemanejar", "Remanejar"};
  TButton btnHistorico{this, "btnHistorico", "Endereços"};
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
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsRemanejamento{this, "tsRemanejamento", "Remanejamento"};
  TPageControl pgcCadastro{this, "pgcCadastro"};
  TTabSheet tsFamilia{this, "tsFamilia", ".: Identificação ::."};
  TTabSheet tsMoradia{this, "tsMoradia", ".: Domicílio ::."};
  TTabSheet tsMembros{this, "tsMembros", ".: Integrantes ::."};
  TTabSheet tsEscalas{this, "tsEscalas", "  .: Escalas ::."};

  // Identification.
  TLabel lblSEGMENTO{this, "lblSEGMENTO", "Segmento"};
  // SEGMENTO, AREA, MICROAREA and FAMILIA together are the household's key.
  // membros_domicilio::Grava copies all four from the household row into the patient record of
  // each kept member, so changing one here also changes where the members belong once saved.
  TDBEdit dbeSEGMENTO{this, "dbeSEGMENTO"};
  TLabel lblAREA{this, "lblAREA", "Área"};
  TDBEdit dbeAREA{this, "dbeAREA"};
  TLabel lblMICROAREA{this, "lblMICROAREA", "Microárea"};
  TDBEdit dbeMICROAREA{this, "dbeMICROAREA"};
  TLabel lblFAMILIA{this, "lblFAMILIA", "Família"};
  TDBEdit dbeFAMILIA{this, "dbeFAMILIA"};
  TLabel lblTP_LOCALIZACAO{this, "lblTP_LOCALIZACAO", "Localização"};
  TDBLookupComboBox dbcTP_LOCALIZACAO{this, "dbcTP_LOCALIZACAO"};
  TLabel lblTP_ACESSO{this, "lblTP_ACESSO", "Acesso"};
  TDBLookupComboBox dbcTP_ACESSO{this, "dbcTP_ACESSO"};
  TLabel lblCD_LOGRADOURO{this, "lblCD_LOGRADOURO", "Cód. Logradouro"};
  // Street code, address, number, district and city are copied by Grava to the kept members even
  // when empty. Clearing one of them for the household therefore clears it in those patients'
  // records too.
  TDBEdit dbeCD_LOGRADOURO{this, "dbeCD_LOGRADOURO"};
  TButton btnBusca_Logradouro{this, "btnBusca_Logradouro", "..."};
  TLabel lblENDERECO{this, "lblENDERECO", "Endereço"};
  TDBEdit dbeENDERECO{this, "dbeENDERECO"};
  TLabel lblNUMERO{this, "lblNUMERO", "Número"};
  TDBEdit dbeNUMERO{this, "dbeNUMERO"};
  TLabel lblCD_BAIRRO{this, "lblCD_BAIRRO", "Bairro"};
  TDBEdit dbeCD_BAIRRO{this, "dbeCD_BAIRRO"};
  TButton btnBusca_Bairro{this, "btnBusca_Bairro", "..."};
  TDBEdit dbeBAIRRO{this, "dbeBAIRRO"};
  TLabel lblCOMPLEMENTO{this, "lblCOMPLEMENTO", "Complemento"};
  TDBEdit dbeCOMPLEMENTO{this, "dbeCOMPLEMENTO"};
  TLabel lblCEP{this, "lblCEP", "CEP"};
  // Grava copies CEP to the members only when it is filled, so an empty box leaves each member's
  // own postal code alone. FONE follows the same rule.
  TDBEdit dbeCEP{this, "dbeCEP"};
  TLabel lblCD_MUNICIPIO{this, "lblCD_MUNICIPIO", "Município"};
  TDBEdit dbeCD_MUNICIPIO{this, "dbeCD_MUNICIPIO"};
  TButton btnBusca_Municipio{this, "btnBusca_Municipio", "..."};
  TDBEdit dbeMUNICIPIO{this, "dbeMUNICIPIO"};
  TLabel lblUF{this, "lblUF", "UF"};
  TDBEdit dbeUF{this, "dbeUF"};
  TLabel lblFONE{this, "lblFONE", "Fone Residencial"};
  TDBEdit dbeFONE{this, "dbeFONE"};
  TLabel lblREFERENCIA{this, "lblREFERENCIA", "Referência"};
  TDBEdit dbeREFERENCIA{this, "dbeREFERENCIA"};
  TLabel lblCD_DOMICILIO{this, "lblCD_DOMICILIO", "Cód. Domicílio"};
  TDBEdit dbeCD_DOMICILIO{this, "dbeCD_DOMICILIO"};

  // Dwelling.
  TLabel lblTP_DOMICILIO{this, "lblTP_DOMICILIO", "Tipo de Domicílio"};
  TDBLookupComboBox dbcTP_DOMICILIO{this, "dbcTP_DOMICILIO"};
  TLabel lblST_MORADIA{this, "lblST_MORADIA", "Situação de Moradia"};
  TDBLookupComboBox dbcST_MORADIA{this, "dbcST_MORADIA"};
  TLabel lblTP_POSSE_TERRA{this, "lblTP_POSSE_TERRA", "Posse da Terra"};
  TDBLookupComboBox dbcTP_POSSE_TERRA{this, "dbcTP_POSSE_TERRA"};
  TLabel lblTP_CONSTRUCAO{this, "lblTP_CONSTRUCAO", "Tipo de Construção"};
  TDBLookupComboBox dbcTP_CONSTRUCAO{this, "dbcTP_CONSTRUCAO"};
  TLabel lblTP_ENERGIA{this, "lblTP_ENERGIA", "Energia Elétrica"};
  TDBLookupComboBox dbcTP_ENERGIA{this, "dbcTP_ENERGIA"};
  TLabel lblTP_AGUA_ABASTECIMENTO{this, "lblTP_AGUA_ABASTECIMENTO", "Abastecimento de Água"};
  TDBLookupComboBox dbcTP_AGUA_ABASTECIMENTO{this, "dbcTP_AGUA_ABASTECIMENTO"};
  TLabel lblTP_AGUA_TRATAMENTO{this, "lblTP_AGUA_TRATAMENTO", "Tratamento da Água"};
  TDBLookupComboBox dbcTP_AGUA_TRATAMENTO{this, "dbcTP_AGUA_TRATAMENTO"};
  TLabel lblTP_ESCOAMENTO{this, "lblTP_ESCOAMENTO", "Escoamento Sanitário"};
  TDBLookupComboBox dbcTP_ESCOAMENTO{this, "dbcTP_ESCOAMENTO"};
  TLabel lblTP_LIXO{this, "lblTP_LIXO", "Destino do Lixo"};
  TDBLookupComboBox dbcTP_LIXO{this, "dbcTP_LIXO"};
  TLabel lblQT_COMODOS{this, "lblQT_COMODOS", "Cômodos"};
  TDBEdit dbeQT_COMODOS{this, "dbeQT_COMODOS"};
  TLabel lblQT_HABITANTES{this, "lblQT_HABITANTES", "Habitantes"};
  TDBEdit dbeQT_HABITANTES{this, "dbeQT_HABITANTES"};
  TLabel lblQT_GATOS{this, "lblQT_GATOS", "Gatos"};
  TDBEdit dbeQT_GATOS{this, "dbeQT_GATOS"};
  TLabel lblQT_CACHORROS{this, "lblQT_CACHORROS", "Cachorros"};
  TDBEdit dbeQT_CACHORROS{this, "dbeQT_CACHORROS"};
  TLabel lblQT_PASSAROS{this, "lblQT_PASSAROS", "Pássaros"};
  TDBEdit dbeQT_PASSAROS{this, "dbeQT_PASSAROS"};
  TLabel lblQT_CRIACAO{this, "lblQT_CRIACAO", "Criação"};
  TDBEdit dbeQT_CRIACAO{this, "dbeQT_CRIACAO"};
  TLabel lblQT_OUTROS{this, "lblQT_OUTROS", "Outros"};
  TDBEdit dbeQT_OUTROS{this, "dbeQT_OUTROS"};
  TLabel lblQT_ANIMAIS{this, "lblQT_ANIMAIS", "Total de Animais"};
  TDBEdit dbeQT_ANIMAIS{this, "dbeQT_ANIMAIS"};
  TDBCheckBox dbxFLG_COB_PACS{this, "dbxFLG_COB_PACS"};
  TDBCheckBox dbxFLG_COB_PSF{this, "dbxFLG_COB_PSF"};
  TDBCheckBox dbxFLG_COB_SIMILAR_PSF{this, "dbxFLG_COB_SIMILAR_PSF"};
  TDBCheckBox dbxFLG_COB_OUTRO{this, "dbxFLG_COB_OUTRO"};

  // Members.
  TDBGrid dbgMembros{this, "dbgMembros"};
  TPanel pnMembros{this, "pnMembros"};
  TButton sbMembros_Incluir{this, "sbMembros_Incluir", "[Insert] - Incluir"};
  // AlternaResponsavel leaves at most one row marked. Choosing another member moves the mark, and
  // choosing the marked one again removes it, so a household may have no responsible member.
  TButton sbMembros_Resp{this, "sbMembros_Resp", "[F4] - Responsável"};
  // AlternaExclusao does not delete the row: it sets EXCLUIR to "S" and CONTAR to 0, and a second
  // use on the same row restores it. The patient leaves the household only when Grava runs.
  TButton sbMembros_Excluir{this, "sbMembros_Excluir", "[Delete] - Excluir"};
  // Starts at "0" and is plain text, not bound to a field, so it has to be rewritten whenever a
  // member is added, excluded or restored.
  TLabel lblQTD{this, "lblQTD", "0"};

  // Scales.
  TPageControl pgcEscalas{this, "pgcEscalas"};
  TTabSheet tsCoelho{this, "tsCoelho", "  .: Coelho ::."};
  TTabSheet tsEVFam{this, "tsEVFam", "  .: EVFam ::."};
  TGroupBox gbQuantitativo{this, "gbQuantitativo"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar"};
  TGroupBox gbQualitativo{this, "gbQualitativo"};
  TDBCheckBox dbxFLG_DOM_SAN_RUIM{this, "dbxFLG_DOM_SAN_RUIM"};
  TLabel lblFatorTitulo{this, "lblFatorTitulo", "Fator Habitante/Cômodo: "};
  TLabel lblFator{this, "lblFator", "Indefinido"};
  TDBLookupComboBox dbrFLG_DOM_PAC_COMODO{this, "dbrFLG_DOM_PAC_COMODO"};
  TGroupBox gbResultado{this, "gbResultado"};
  TLabel lblScoreTitulo{this, "lblScoreTitulo", "Score:"};
  TLabel lblScore{this, "lblScore", "0"};
  TLabel lblRiscoTitulo{this, "lblRiscoTitulo", "Risco:"};
  TLabel lblRisco{this, "lblRisco", "Nenhum"};
  TLabel lblScoreEVFAMTitulo{this, "lblScoreEVFAMTitulo", "Score:"};
  TLabel lblScoreEVFAM{this, "lblScoreEVFAM", "-"};
  TLabel lblRiscoEVFamTitulo{this, "lblRiscoEVFamTitulo", "Vulnerabilidade:"};
  TLabel lblRiscoEVFam{this, "lblRiscoEVFam", "Nenhuma "};
  // The eleven count fields (dbsQT_PAC_ACAMADO ...) and the fourteen EVFam groups
  // (dbrFLG_PAC_DIF_FINANCEIRA ..., Tag = the question's number), made with the form.
  std::array<TDBEdit*, 11> dbsContagens{};
  // Both arrays start with null pointers, so code that walks them must run after the controls are
  // created. Their sizes are fixed here: adding a count field or a question means changing the
  // array size too.
  std::array<TRadioGroup*, 14> dbrEVFam{};

  // The list.
  TPanel pnPesquisa{this, "pnPesquisa"};
  TLabel lblPesq_Segmento{this, "lblPesq_Segmento", "Segmento"};
  // The four key edits are public so that the opening screen can fill them before the form shows.
  // Screens may also be given values by component name, as BuscaPaciente does with
  // "btnNovo.Enabled", so treat these names as part of the interface.
  TEdit edSegmento{this, "edSegmento"};
  TLabel lblPesq_Area{this, "lblPesq_Area", "Área"};
  TEdit edArea{this, "edArea"};
  TLabel lblPesq_MicroArea{this, "lblPesq_MicroArea", "Microárea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TLabel lblPesq_Familia{this, "lblPesq_Familia", "Família"};
  TEdit edFamilia{this, "edFamilia"};
  TLabel lblPesq_Endereco{this, "lblPesq_Endereco", "Endereço/Logradouro"};
  TEdit edEndereco{this, "edEndereco"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};

  // Moving.
  TLabel lblRemanejando{this, "lblRemanejando", "Remanejando família para:"};
  TLabel lblSegmentoNovo{this, "lblSegmentoNovo", "Segmento"};
  // The new key is typed into plain edits rather than bound ones, so typing it does not alter the
  // household row. The row changes only when a handler copies the values over.
  TEdit edSegmentoNovo{this, "edSegmentoNovo"};
  TLabel lblAreaNovo{this, "lblAreaNovo", "Área"};
  TEdit edAreaNovo{this, "edAreaNovo"};
  TLabel lblMicroAreaNovo{this, "lblMicroAreaNovo", "Microárea"};
  TEdit edMicroAreaNovo{this, "edMicroAreaNovo"};
  TLabel lblFamiliaNovo{this, "lblFamiliaNovo", "Família"};
  TEdit edFamiliaNovo{this, "edFamiliaNovo"};

  // Handlers.
  void UniFormShow();
  void btnPesquisaClick();
  void cdsListaAfterScroll();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnExcluirClick();
  void btnRemanejarClick();
  void btnHistoricoClick();
  void btnImprimirClick();
  void btnLayoutClick();
  void dbeCD_LOGRADOUROExit();
  void dbeNUMEROExit();
  void btnBusca_LogradouroClick();
  void btnBusca_BairroClick();
  void btnBusca_MunicipioClick();
  void dbcTP_LOCALIZACAOChange();
  void dbeQT_GATOSChange();
  void sbMembros_IncluirClick();
  void sbMembros_RespClick();
  void sbMembros_ExcluirClick();
  // Key comes by reference, so the handler can change it. By the usual VCL convention, setting it
  // to 0 stops the grid from also acting on a key already handled here.
  void dbgMembrosKeyDown(int& Key, TShiftState Shift);
  void dbsQT_PAC_ACAMADOChange();
  void dbrFLG_DOM_PAC_COMODOChange();
  void btnAtualizarClick();
  // Receives the group that was clicked, so one handler can serve several questions and tell them
  // apart by Tag.
  void dbrFLG_PAC_DIF_FINANCEIRAClick(TRadioGroup& grupo);

  // The number of kept members (QTD).
  int QTD() const;
  // Runs the household and member save of "Salvar" (and of the update button):
  // one transaction; true when it committed.
  bool GravaFamilia();

 private:
  void CriaEscalas();
  void CriaListasCombos();
  // The base-class reference lets the same exit logic run for plain and data-bound edits. campo is
  // a pointer, so a caller can pass null where an edit has no field behind it.
  void ChaveExit(TCustomEdit& edit, int digitos, bool aceitaFA, TField* campo);
  // The key travels as four separate texts, which keeps leading zeros: "01" stays "01" and is not
  // the same key as "1".
  void AbreFamilia(const std::string& seg, const std::string& area, const std::string& micro, const std::string& fam);
  // Must be given the same four values as AbreFamilia. Otherwise the list shows one household's
  // members under another's row, and saving would move them there.
  void AbreMembros(const std::string& seg, const std::string& area, const std::string& micro, const std::string& fam);
  void FamiliaVazia();
  void Estado(bool edicao);
  void RestauraAbas();
  void MostraCampo(TTabSheet& aba, TControl& campo);
  // Takes the tab together with the control because a control on a page that is not active cannot
  // receive the focus until that page is shown.
  bool Recusa(const std::string& texto, TTabSheet& aba, TControl& campo);
  void ClassificaEVFam();
  bool RecontaEVFam();
  void PreparaEVFam();
  void MostraEVFam();
  void ClasseHabitanteComodo();
  void ContaMembros();
  bool Editando() const;
  void MostraNavegador();

  int Numero_Inicio = 0, Numero_Fim = 99999;
  // The household's key as "Remanejar" found it: a failed save leaves the new key
  // in the record, and a retry is compared with this one.
  std::string vChaveOrigem[4];
  // The street search opened by the street-code exit does not open another.
  bool vBuscandoLogradouro = false;
  int Contador = 0;
  bool Verificando = false;
  // The in-class initial values of these state fields hold before the constructor body runs, so an
  // event fired while the controls are being set up already reads defined values.
  bool carregando_ = false;
  std::string ordem_;
  bool ordemAsc_ = true;
  TEdit edPacienteEscolhido{this, "edPacienteEscolhido"};
};

// The counterpart in f_rel_ficha_familiar.cpp returns the session's own instance, not one global
// form. Call the function each time instead of keeping the reference.
TfrmDomicilio& frmDomicilio();

}  // namespace vel
