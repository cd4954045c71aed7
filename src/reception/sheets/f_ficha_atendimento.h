// TfrmFicha_Atendimento: the register of encounter sheets of the working unit. The
// list tab searches the unit's sheets; the register tab shows the selected sheet
// (TdmVel's cdsFicAte) and its patient (the session's cdsPaciente); the parameters
// tab holds the user's preferences of the screen ("FICHA_ATENDIMENTO").
//
// Opened by Tag: 0 from the menu; 9 searches the sheet in edNFicha and opens it for
// alteration; any other above 0 starts a new sheet at once (1 and 5 plain, 2 from
// the reception's appointment, 4 from triage, 10 a follow-up of the consultation)
// and closes after a successful save with the number in FichaGerada.
#pragma once

#include <string>

#include "frame/u_registro_telas.h"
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

struct TDadosFicha;

class TfrmFicha_Atendimento : public TForm {
 public:
  explicit TfrmFicha_Atendimento(TComponent* owner);

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDataSource dsFicAte{this, "dsFicAte"};
  TDataSource dsPac{this, "dsPac"};
  // The rows a deletion removes with the sheet that live on the form.
  TClientDataSet cdsProcESUS{this, "cdsProcESUS"};
  TClientDataSet cdsEnf{this, "cdsEnf"};

  // Tool bar.
  TPanel pnTopo{this, "pnTopo"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnDuplicar{this, "btnDuplicar", "Duplicar"};
  TButton btnFalta{this, "btnFalta", "Falta"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TMenuButton btnOutros{this, "btnOutros", "Outros"};
  TButton btnLayout{this, "btnLayout", "Layout"};

  // Bottom bar.
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSair{this, "btnSair", "Sair"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro"};
  TTabSheet tsVisualizar{this, "tsVisualizar"};
  TTabSheet tsParametros{this, "tsParametros"};

  // Register tab.
  TPanel pnDetalhes{this, "pnDetalhes"};
  TLabel lblDetalhes{this, "lblDetalhes"};
  TImage imgInfo{this, "imgInfo"};
  TDBEdit dbeNFICHA{this, "dbeNFICHA"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TDBDateEdit dbeDATANASCIMENTO{this, "dbeDATANASCIMENTO"};
  TButton btnBusca_DadosPaciente{this, "btnBusca_DadosPaciente"};
  TButton btnBusca_Acompanhantes{this, "btnBusca_Acompanhantes", "Acompanhantes"};
  TLabel lblAlerta{this, "lblAlerta"};
  TPanel pnConvenio{this, "pnConvenio"};
  TDBEdit dbeCD_CONVENIO{this, "dbeCD_CONVENIO"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio"};
  TDBLookupComboBox dblCD_CONVENIO{this, "dblCD_CONVENIO"};
  TDBEdit dbeCD_AUTORIZACAO{this, "dbeCD_AUTORIZACAO"};
  TPanel pnProfissional{this, "pnProfissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TPanel pnEspecialidade{this, "pnEspecialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBusca_Espec{this, "btnBusca_Espec"};
  TDBLookupComboBox dblCD_ESPEC{this, "dblCD_ESPEC"};
  TComboBox dbcFLG_COMPARTILHADO{this, "dbcFLG_COMPARTILHADO"};
  TPanel pnSegundo{this, "pnSegundo"};
  TDBEdit dbeCD_MEDICO_COMP{this, "dbeCD_MEDICO_COMP"};
  TButton btnBusca_Medico_Comp{this, "btnBusca_Medico_Comp"};
  TDBEdit dbeMEDICO_COMP{this, "dbeMEDICO_COMP"};
  TPanel pnCarater{this, "pnCarater"};
  TDBEdit dbeCD_CARATER_ATEND{this, "dbeCD_CARATER_ATEND"};
  TButton btnBusca_Carater{this, "btnBusca_Carater"};
  TDBLookupComboBox dblCD_CARATER_ATEND{this, "dblCD_CARATER_ATEND"};
  TComboBox dbcFLG_GESTANTE{this, "dbcFLG_GESTANTE"};
  TPanel pnTipoAtend{this, "pnTipoAtend"};
  TDBEdit dbeCD_TIPO_ATEND{this, "dbeCD_TIPO_ATEND"};
  TButton btnBusca_Atend{this, "btnBusca_Atend"};
  TDBLookupComboBox dblCD_TIPO_ATEND{this, "dblCD_TIPO_ATEND"};
  TPanel pnTipo{this, "pnTipo"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TDBEdit dbeCD_TIPOFICHA{this, "dbeCD_TIPOFICHA"};
  TButton btnBusca_Tipo{this, "btnBusca_Tipo"};
  TDBLookupComboBox dblCD_TIPOFICHA{this, "dblCD_TIPOFICHA"};

  // List tab.
  TPanel pnFiltros{this, "pnFiltros"};
  TEdit edNFicha{this, "edNFicha"};
  TEdit edData1{this, "edData1"};
  TEdit edData2{this, "edData2"};
  TEdit edHora1{this, "edHora1"};
  TEdit edHora2{this, "edHora2"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit edEspec{this, "edEspec"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo"};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnPesquisa_Convenio{this, "btnPesquisa_Convenio"};
  TEdit edCarater{this, "edCarater"};
  TButton btnPesquisa_Carater{this, "btnPesquisa_Carater"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};

  // Parameters tab.
  TLabel lblParametros{this, "lblParametros"};
  TPanel gbPaciente{this, "gbPaciente"};
  TLabel lblgbPaciente{this, "lblgbPaciente"};
  TLabel lblgbSalvar{this, "lblgbSalvar"};
  TLabel lblgbIncluir{this, "lblgbIncluir"};
  TLabel lblgbPesquisar{this, "lblgbPesquisar"};
  TCheckBox cbMostrar_Ultima{this, "cbMostrar_Ultima"};
  TCheckBox cbAtualizar_Cadastro{this, "cbAtualizar_Cadastro"};
  TEdit edDias{this, "edDias"};
  TLabel lblDias{this, "lblDias"};
  TCheckBox cbMostrar_Historico{this, "cbMostrar_Historico"};
  TCheckBox cbMostrar_Faltas{this, "cbMostrar_Faltas"};
  TPanel gbSalvar{this, "gbSalvar"};
  TCheckBox cbLancar_Triagem{this, "cbLancar_Triagem"};
  TCheckBox cbLancar_ESUS{this, "cbLancar_ESUS"};
  TCheckBox cbLancar_Pos{this, "cbLancar_Pos"};
  TCheckBox cbImprimir_Direto{this, "cbImprimir_Direto"};
  TComboBox cbImprimir{this, "cbImprimir"};
  TPanel gbIncluir{this, "gbIncluir"};
  TCheckBox cbRepetir_Ultimo{this, "cbRepetir_Ultimo"};
  TPanel gbPesquisar{this, "gbPesquisar"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TButton btnSalvar_Parametros{this, "btnSalvar_Parametros", "OK"};

  // The number of the sheet created when another screen opened the register.
  int FichaGerada = 0;
  // What the caller gives a new sheet in mode 2 (the reception's appointment row:
  // NMATRICULA, CD_TIPOFICHA, PACIENTE, CD_MEDICO, MEDICO, CD_ESPEC, CD_TIPO_ATEND,
  // CD_TIPO_ATEND_ESP, CD_AGENDA, FLG_GESTANTE, CD_CONVENIO).
  TValoresTela Preset;

  // The list search ("Pesquisa"): false when a filter stopped it.
  bool btnPesquisaClick();
  void btnIncluirClick();
  void btnSalvarClick();
  void btnAlterarClick();
  void btnDuplicarClick();
  void btnExcluirClick();
  void btnFaltaClick();
  void btnCancelarClick();

 private:
  void UniFormShow();
  void UniFormClose();
  void CarregaListas();
  void CarregaPreferencias();
  void GravaPreferencias();
  void edNFichaExit();
  void edData1Exit();
  void cdsListaAfterScroll();
  void dbgListaDrawColumnCell(int Row, TColumn& Column, TCellAttribs& Attribs);
  void dbgListaTitleClick(TColumn& Column);
  void Navega(int para);
  void MostraNavegacao();
  void CarregaFicha(const Variant& Unidade, const Variant& NFicha);
  void mnParmetrosClick();
  void MontaMenus(bool Receita, bool Pos, bool Guia);
  void mnFicha_AtendimentoClick();
  void EtiquetadoAtendimento1Click();
  void mnPlanilhaClick();
  void mnPacienteClick(const char* Tela, const char* Titulo);
  void mnPosConsultaClick();
  void mnReceitaClick();
  void mnGuiaSADTClick();
  void btnLayoutClick();
  void btnSalvar_ParametrosClick();
  void PesquisaCodigo(TEdit& Edit, const char* Titulo, const char* Tabela, const char* Codigo, const char* Nome);
  void btnPesquisa_PacienteClick();
  void btnPesquisa_MedicoClick();

  // The creation road.
  void AjustaGestante(bool Novo);
  void AjustaCompartilhado();
  void PosicionarPaineis();
  void dbeCD_TIPOFICHAExit();
  void dbeNMATRICULAExit();
  void dbeDATANASCIMENTOExit();
  void dbeCD_MEDICOExit();
  void dbeCD_ESPECExit();
  void dbeCodigoListaExit(TDBEdit& Edit, TClientDataSet& Lista, const char* Campo, const char* Mensagem);
  void btnBusca_PacienteClick();
  void btnBusca_MedicoClick(const char* Campo);
  void btnBusca_DadosPacienteClick();
  void btnBusca_AcompanhantesClick();
  void BuscaCodigo(TDBEdit& Edit, const char* Titulo, const char* Tabela, const char* Codigo, const char* Nome,
                   const char* NovoRegistro);
  TDadosFicha DadosFicha();
  bool SalvarFicha(const std::string& Modo);
  void FichasFamiliares();
  void AposSalvar();
  void Imprime(int NFicha, bool Dialogo);
  void LocalizaFicha(int NFicha);
  void VoltaEdicao();
  bool Editando() const;
  static bool Concluida(TDataSet& ds);
  static bool CompetenciaFechada(TDataSet& ds);
  void CarregaDependentes(const Variant& Unidade, const Variant& NFicha);
  void PresetDoChamador();
  void AbreCadastroPaciente();
  std::string ConsultaRetorno(const std::string& Paciente_, const std::string& Medico_, double Data,
                              const std::string& Espec);
  int UsuarioCodigo() const;

  // The municipal switches read at show.
  bool ObrigaTA = false, ObrigaGestante = false, Bloqueia_Hora_FA = false, ImprimeFA = true;
  int Recuo = 0;
  bool menuReceita_ = true, menuPos_ = true, menuGuia_ = true;
  bool carregando_ = false;
  bool competenciaFechada_ = false;  // the sheet altered lies in a closed competence: read only
  std::string ordem_;
  bool ordemAsc_ = true;
  // Remembered from the last saved sheet ("Repetir Último Lançamento").
  std::string Cd_TipoFicha, Paciente, Cd_Medico, Medico, Cd_Espec, Cd_Carater_Atend, Cd_Tipo_Atend, Sexo;
  int NMatricula = 0, Idade = 0;
  int NFICHA = 0, NFICHA_AUX = 0;
};

TfrmFicha_Atendimento& frmFicha_Atendimento();

}  // namespace vel
