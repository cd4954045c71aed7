// TfrmPaciente: the patient registry screen. Searches the register, shows one
// patient on seven record tabs and includes, edits, saves and deletes patients.
// Opened by Tag: 0 plain, 1 new patient at once, 2 one patient for editing (closes
// after Salvar or Cancelar), 3 a floating patient made regular (as 2), 6 recording
// a death. For Tags 2, 3 and 6 the caller writes the patient's number into
// edPaciente before showing it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"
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
#include "patients/attachments/u_arquivo_anexo.h"

namespace vel {

class TfrmPaciente : public TForm {
 public:
  explicit TfrmPaciente(TComponent* owner);

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDataSource dsPaciente{this, "dsPaciente"};
  TDataSource dsPacUni{this, "dsPacUni"};
  TDataSource dsPacUso{this, "dsPacUso"};
  TDataSource dsProntPac{this, "dsProntPac"};
  TDataSource dsProntPacExc{this, "dsProntPacExc"};
  // The code lists of the record's combo boxes that store a code for a text.
  TClientDataSet cdsSituacao{this, "cdsSituacao"};
  TDataSource dsSituacao{this, "dsSituacao"};

  TPanel pnTopo{this, "pnTopo"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TMenuButton btnHistorico{this, "btnHistorico", "Historico"};
  TButton btnAnexos{this, "btnAnexos", "Anexos"};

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
  // The list reads its answer as it scrolls: the counter's total is written by the
  // event this timer asks for right after the first rows are shown.
  TTimer tmContador{this, "tmContador"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro"};
  TTabSheet tsVisualizar{this, "tsVisualizar"};

  // Record tab.
  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblNMATRICULA{this, "lblNMATRICULA"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TDBLookupComboBox dbcESUS_SITUACAO{this, "dbcESUS_SITUACAO"};
  TPageControl pgcCadastro{this, "pgcCadastro"};
  TTabSheet tsDadosPessoais{this, "tsDadosPessoais"};
  TTabSheet tsDadosDomicilio{this, "tsDadosDomicilio"};
  TTabSheet tsDocumentacao{this, "tsDocumentacao"};
  TTabSheet tsProgramas{this, "tsProgramas"};
  TTabSheet tsMedicamentos{this, "tsMedicamentos"};
  TTabSheet tsFoto{this, "tsFoto"};
  TTabSheet tsProntuario{this, "tsProntuario"};
  TDBEdit dbeFISICO{this, "dbeFISICO"};
  TDBLookupComboBox dbcCD_PLANO{this, "dbcCD_PLANO"};
  TLabel lblPlano{this, "lblPlano"};
  TLabel lblBairro{this, "lblBairro"};
  TCheckBox chRepetir{this, "chRepetir"};
  // Continuous-use tab: its buttons and grid work only while the patient is edited.
  TPanel pnUsoContinuo{this, "pnUsoContinuo"};
  TButton btnIncluirUso{this, "btnIncluirUso", "[Insert] - Incluir"};
  TButton btnMedicamentoUso{this, "btnMedicamentoUso", "[F2] - Medicamento"};
  TButton btnExcluirUso{this, "btnExcluirUso", "[Delete] - Excluir  "};
  TDBGrid dbgPacUso{this, "dbgPacUso"};
  // Pictures tab: the identification picture (1) and the "3 x 4" (2).
  TDataSource dsPacFot{this, "dsPacFot"};
  TLabel lblFoto1{this, "lblFoto1", "Imagem para Identificação"};
  TImage imgFoto1{this, "imgFoto1"};
  TFileUpload uplFoto1{this, "uplFoto1"};
  TButton btnWebcam1{this, "btnWebcam1", "Webcam"};
  TButton btnExcluirFoto1{this, "btnExcluirFoto1", "Excluir"};
  TDBCheckBox dbxCENTER1{this, "dbxCENTER1", "Centralizar"};
  TDBCheckBox dbxAJUSTAR1{this, "dbxAJUSTAR1", "Ajustar"};
  TLabel lblFoto2{this, "lblFoto2", "3 x 4"};
  TImage imgFoto2{this, "imgFoto2"};
  TFileUpload uplFoto2{this, "uplFoto2"};
  TButton btnWebcam2{this, "btnWebcam2", "Webcam"};
  TButton btnExcluirFoto2{this, "btnExcluirFoto2", "&Excluir Imagem"};
  TDBCheckBox dbxCENTER2{this, "dbxCENTER2", "Centralizar"};
  TDBCheckBox dbxAJUSTAR2{this, "dbxAJUSTAR2", "Ajustar"};
  TLabel lblObsFoto2{this, "lblObsFoto2", "Obs.: Esta foto é a que aparece na ficha cadastral"};
  TLabel lblUnidadeCadastro{this, "lblUnidadeCadastro"};
  TDBGrid dbgProntPac{this, "dbgProntPac"};
  TLabel lblProntPacExc{this, "lblProntPacExc"};
  // The occupation code chosen by the occupation search, before it is copied.
  TEdit meAuxProf{this, "meAuxProf"};
  TDBGrid dbgProntPacExc{this, "dbgProntPacExc"};

  // List tab.
  TPanel pnFiltros{this, "pnFiltros"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBuscaPaciente{this, "btnBuscaPaciente"};
  TEdit edNome{this, "edNome"};
  TEdit edMae{this, "edMae"};
  TEdit edNascimento{this, "edNascimento"};
  TEdit edMunicipal{this, "edMunicipal"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  TEdit edFamilia{this, "edFamilia"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};

  // The registration unit: the unit whose numbering and physical records the
  // current unit uses.
  int UnidadeCadastro() const;

  // The list search ("Pesquisa"): false when it stopped on a filter.
  bool Pesquisa();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnExcluirClick();
  void btnSalvarClick();
  void btnCancelarClick();
  // The pictures tab: "Carregar" (the file the upload left in the session's folder),
  // "Webcam", the delete buttons, and a picture shown as its row asks.
  void FotoCarregada(int n, const std::string& Nome, const std::string& Caminho);
  void btnWebcamClick(int n);
  void btnExcluirFotoClick(int n);
  void MostraFoto(int n, bool posiciona = true);
  // The continuous-use tab: Insert, F2 (the product search) and Delete.
  void btnIncluirUsoClick();
  bool btnMedicamentoUsoClick();  // true when a product or medicine was chosen
  void btnExcluirUsoClick();

 private:
  void UniFormShow();
  void CriaCamposCadastro();
  void ListaFixa(TClientDataSet& cds, std::initializer_list<std::pair<const char*, const char*>> itens);
  void CarregaPaciente(bool completo);
  void FechaPaciente();
  void AjustaPlano();
  void MudaFiltro();
  void edPacienteExit();
  void CompletaFiltro(TEdit& ed, int digitos, bool fa);
  void btnBuscaPacienteClick();
  void cdsListaAfterScroll();
  void dbgListaDrawColumnCell(int Row, TColumn& Column, TCellAttribs& Attribs);
  void dbgListaTitleClick(TColumn& Column);
  void Navega(int para);
  void MostraPaginaNavegacao();
  // "n/m" of the list; while the list still reads its answer, "n/..." until the timer's event.
  void Contador();
  bool ValidaConvenio();
  bool ValidaEPosta();    // steps up to posting the record; false when a check stopped
  void SalvaPendentes();  // the links, items and pictures, and the two databases
  void AbreMenu(const std::string& entrada);
  void CriaBotaoBusca(const std::string& campo, TControl& edit);
  void Busca(const std::string& campo);
  void CarregaProfissao();
  void CarregaPlanos();
  // The checks for patients already registered, on leaving their edits.
  void dbeNOMEExit();
  void dbdDATANASCIMENTOExit();
  void dbeMAEExit();
  void dbeCPFExit(bool documentacao);
  void dbeNCARTAOExit();
  // Asks and shows the found patients; `salta`: a registered patient ends the
  // include or edit and the screen shows that patient.
  // The entry rules (f_pacientes_regras.cpp).
  void LigaRegras();
  void Habilita(const char* controle, bool sim);
  void AjustaSituacao(bool aplica);
  void AjustaNacionalidade();
  void dbdDTOBITOExit();
  void TelefoneExit(const char* campo);
  void dbePISExit();
  void dbeCD_LOGRADOUROExit();
  void dbeNUMEROExit();
  void PosicaoExit(const char* campo, int digitos);
  void dbeNCERTIDAOExit();
  void GeraProntuarioFisico();
  void GeraMatricula();
  // The national patient registry: the lookup dialog of the installation's variant,
  // and the import of the person chosen there (its row's columns by name).
  void ConsultaCadastroNacional();
  void ImportaDadosCadsus(const std::map<std::string, Variant, std::less<>>& Linha);
  int vNumInicial = 0, vNumFinal = 99999;  // the number range of the street last entered
  void ProcuraDuplicados(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params,
                         const char* pergunta, const char* titulo, bool salta);
  void FocaCampo(TTabSheet& aba, const std::string& campo);
  bool PermiteBotao(TButton& b) const;
  // What the edit state opens beyond ModoEdicao: the uploads and the item grid's cells.
  void EstadoEdicao(bool edicao);
  bool EditandoUso() const;
  void PostaUso();
  void NovoUso();
  TArquivoSessao arqFoto_[2];

  std::string vAceita_Acentos, vProntuario, vSetor;
  std::string Paci_Endereco, Paci_Logradouro, Paci_Numero, Paci_Bairro, Paci_Municipio;
  bool lembraEndereco_ = false;
  bool carregando_ = false;
  std::string ordem_;
  bool ordemAsc_ = true;
};

TfrmPaciente& frmPaciente();

}  // namespace vel
