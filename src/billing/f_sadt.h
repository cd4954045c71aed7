// TfrmOutros_Atendimentos: ".: Outros Atendimentos (Apoio, Diagnose, Terapia, etc...)",
// the diagnostic and therapeutic services of the working unit entered as production:
// an entry of SADT (TdmVel's cdsSADT, whose defaults, checks, numbering and audit
// apply) with its procedure lines in the screen's own cdsProSADT, saved through
// dspProSADT in the entry's transaction. The list searches by number, requisition or
// period; Importar brings a request form's procedures; the entries of the laboratory
// and X-ray modules and of a closed competence are guarded. A positive Tag is the
// completion mode of the screens that bill exam bookings: an empty entry at once,
// closed by its save (Cancelar closes only above 10).
#pragma once

#include <memory>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"
#include "reports/framework/u_report.h"

namespace vel {

class TEfeitoNaGravacao;

// The list filters as typed (dates 0: empty).
struct TFiltroSADT {
  std::string Ficha{}, Requi{}, ReqRX{};
  TDateTime Data1 = 0, Data2 = 0;
  std::string Paciente{}, Medico{};
};

// What guards Alterar and Excluir of an entry (the row's links and the competence).
struct TGuardaSADT {
  bool Requisicao = false;  // NR_REQUI set
  bool RaioX = false;       // RX_REQ_NUMERO set
  bool Libera = false;      // FLG_LIBERA_SADT 'S'
  bool Fechada = false;     // closed competence with its block on
};
// The refusal of each (empty: allowed); Alterar of a closed competence opens
// read-only, its message in Aviso.
struct TDecisaoSADT {
  std::string Recusa;
  std::string Aviso;
  TMsgDlgType Icone = mtInformation;
};
TDecisaoSADT DecideAlterarSADT(const TGuardaSADT& g);
TDecisaoSADT DecideExcluirSADT(const TGuardaSADT& g);

class TfrmOutros_Atendimentos final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmOutros_Atendimentos(TComponent* owner);
  ~TfrmOutros_Atendimentos() override;

  using TFalhaFiltro = TFalhaFiltroCadastro;
  // The list query of a unit, every typed value bound; a refused filter leaves the
  // SQL empty with its message and the filter to focus.
  static TComandoCadastro Pesquisa(int Unidade, const TFiltroSADT& Filtro, TFalhaFiltro& Falha);

  TMenuButton btnImprimirMenu{this, "btnImprimirMenu", "Imprimir"};
  TMenuButton btnLayout{this, "btnLayout", "Layout"};
  // List filters.
  TLabel lblFicha{this, "lblFicha", "Ficha"};
  TEdit edNFicha{this, "edNFicha"};
  TLabel lblRequi{this, "lblRequi", "Laboratório"};
  TEdit edRequi{this, "edRequi"};
  TLabel lblReqRX{this, "lblReqRX", "Radiologia"};
  TEdit edReqRX{this, "edReqRX"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período (De / Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  // The entry.
  TGroupBox gbDados{this, "gbDados", "Dados do Atendimento"};
  TLabel lblNFICHA{this, "lblNFICHA", "Nº Ficha"};
  TDBEdit dbeNFICHA{this, "dbeNFICHA"};
  TLabel lblDATA{this, "lblDATA", "Data"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TLabel lblHORA{this, "lblHORA", "Hora"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TLabel lblGuia{this, "lblGuia", "Guia/SADT"};
  TDBEdit dbeID_GUIA_ENCA{this, "dbeID_GUIA_ENCA"};
  TMenuButton btnImportar{this, "btnImportar", "Importar"};
  TButton btnDesfazer{this, "btnDesfazer", "X"};
  TLabel lblNMATRICULA{this, "lblNMATRICULA", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblCD_ESPEC{this, "lblCD_ESPEC", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBusca_Espec{this, "btnBusca_Espec", "..."};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TPanel pnCarater{this, "pnCarater"};
  TLabel lblCD_CARATER_ATEND{this, "lblCD_CARATER_ATEND", "Caráter de Atendimento"};
  TDBEdit dbeCD_CARATER_ATEND{this, "dbeCD_CARATER_ATEND"};
  TButton btnBusca_Carater{this, "btnBusca_Carater", "..."};
  TDBLookupComboBox dblCD_CARATER_ATEND{this, "dblCD_CARATER_ATEND"};
  TPanel pnConvenio{this, "pnConvenio"};
  TLabel lblCD_CONVENIO{this, "lblCD_CONVENIO", "Convênio"};
  TDBEdit dbeCD_CONVENIO{this, "dbeCD_CONVENIO"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio", "..."};
  TDBLookupComboBox dblCD_CONVENIO{this, "dblCD_CONVENIO"};
  TLabel lblDESCEXCLI{this, "lblDESCEXCLI", "Descrição do Exame Clínico/Observações"};
  TDBMemo dbmDESCEXCLI{this, "dbmDESCEXCLI"};
  TCheckBox chImprimir{this, "chImprimir", "Imprimir Ficha ao Salvar"};
  // The procedure lines.
  TPanel pnProcedimentos{this, "pnProcedimentos"};
  TButton sbProc_Incluir{this, "sbProc_Incluir", "[Insert] - Incluir"};
  TButton sbProc_Proc{this, "sbProc_Proc", "[F2] - Procedimento"};
  TButton sbProc_CID{this, "sbProc_CID", "[F4] - CID"};
  TButton sbProc_ServClass{this, "sbProc_ServClass", "[F7] - Serv./Class."};
  TButton sbProc_Excluir{this, "sbProc_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgProcedSADT{this, "dbgProcedSADT"};
  TClientDataSet cdsProSADT{this, "cdsProSADT"};
  TDataSource dsProSADT{this, "dsProSADT"};
  TClientDataSet cdsProPad{this, "cdsProPad"};
  TClientDataSet cdsProEnc{this, "cdsProEnc"};
  // The sheet print.
  TReport FichaSADT{this, "FichaSADT"};
  TClientDataSet cdsFicha{this, "cdsFicha"};
  TClientDataSet cdsProced{this, "cdsProced"};

  // Entries of the laboratory or X-ray modules may be changed here (FLG_LIBERA_SADT).
  bool Libera_Alteracao = false;

  // The handlers callers and tests reach.
  void sbProc_IncluirClick();
  void sbProc_ProcClick();
  void sbProc_CIDClick();
  void sbProc_CIDSecClick();
  void sbProc_ServClassClick();
  void sbProc_ExcluirClick();
  void dbeCD_MEDICOExit();
  void dbeCD_ESPECExit();
  void pmnGuiaClick();
  void btnDesfazerClick();
  void ImprimirLista1Click();
  void ImprimirFicha1Click();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override { return "Deseja realmente excluir este lançamento?"; }
  bool SomenteInclusao() const override { return Tag > 0; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  bool FechaAoCancelarSomenteInclusao() const override { return Tag > 10; }
  void ParametrosRegistro(TClientDataSet& Cds) override;
  TControl* CampoNome() override { return &dbeDATA; }
  TControl* FocoInclusao() override { return &dbeDATA; }
  void AoMostrar() override;
  void AposInserir() override;
  bool PodeAlterar() override;
  void AposAlterar() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  void AposSalvar(bool Salvou) override;
  void AposSalvarComSucesso() override;
  void AposRolar() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  TGuardaSADT Guarda();
  void CarregaLinhas();
  void Editavel(bool Sim);
  void LigaImportacao();
  void MostraGuia();
  bool LinhasEditaveis();
  void PostaLinha();
  void AdicionaLinhas(TClientDataSet& Origem, bool ServicoClasse);
  void ProcuraProcedimento(bool Nova);
  void ProcuraCID(const char* Campo);
  report::DataSetPipeline ppFicha_{"Ficha", cdsFicha};
  report::DataSetPipeline ppProced_{"Proced", cdsProced};
  bool somenteLeitura_ = false;
  bool linhasEditaveis_ = false;
  bool moverRequisicao_ = false;  // the requisition's date follows the entry's in this save
  TDateTime dataOriginal_ = 0;    // the entry's date when Alterar opened it
  std::unique_ptr<TEfeitoNaGravacao> efeitoEntrada_, efeitoLinhas_;
};

TfrmOutros_Atendimentos& frmOutros_Atendimentos();

}  // namespace vel
