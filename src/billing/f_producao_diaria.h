// TfrmProducao_Diaria: the daily production of a unit (".: Produção Diária"):
// lists, enters, changes, deletes and prints production rows without a sheet of
// their own, kept in TdmVel's cdsProd (whose defaults, checks, numbering and audit
// apply). Tag 1 is direct entry: a new row at once, closed by its save or cancel,
// with the date, patient and professional the opener passes.
#pragma once

#include <string>

#include "platform/core/variant.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

// The list filters as typed.
struct TFiltroProducao {
  std::string Numero{};
  TDateTime Data1 = 0, Data2 = 0;  // 0: empty
  std::string Paciente{}, Medico{}, Especialidade{}, Procedimento{};
};

// What the last save keeps for the next entry (empty or 0: none).
struct TRepeticaoProducao {
  TDateTime Data = 0;
  int NMatricula = 0, Idade = 0;
  std::string Paciente, Cd_Medico, Medico, Cd_Espec, Cd_Proced, Cd_Carater_Atend, Cd_CID, Sexo, Cd_Servico, Cd_Classificacao;
};

class TfrmProducao_Diaria final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmProducao_Diaria(TComponent* owner);
  ~TfrmProducao_Diaria() override;

  // The list query of a unit; a failure leaves the SQL empty with its message
  // (Icone: the message's kind) and the filter to focus.
  using TFalhaFiltro = TFalhaFiltroCadastro;
  static TComandoCadastro Pesquisa(int Unidade, const TFiltroProducao& Filtro, TFalhaFiltro& Falha);
  // The sex a procedure's rule gives a row with none chosen; empty: leave it.
  static std::string SexoDoProcedimento(const std::string& SexoProcedimento);

  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TTabSheet tsParametros{this, "tsParametros", "   Parâmetros   "};
  // Record.
  TGroupBox gbDados{this, "gbDados", "Detalhes da Produção Diária"};
  TLabel lblNMATRICULA{this, "lblNMATRICULA", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TLabel lblNFICHA{this, "lblNFICHA", "F.A."};
  TDBEdit dbeNFICHA{this, "dbeNFICHA"};
  TLabel lblDATA{this, "lblDATA", "Data"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblCD_ESPEC{this, "lblCD_ESPEC", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBusca_Espec{this, "btnBusca_Espec", "..."};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TLabel lblCD_PROCED{this, "lblCD_PROCED", "Procedimento"};
  TDBEdit dbeCD_PROCED{this, "dbeCD_PROCED"};
  TButton btnBusca_Procedimento{this, "btnBusca_Procedimento", "..."};
  TDBEdit dbePROCED{this, "dbePROCED"};
  TLabel lblCD_CID{this, "lblCD_CID", "CID - Hipótese Diagnóstica"};
  TDBEdit dbeCD_CID{this, "dbeCD_CID"};
  TButton btnBusca_CID{this, "btnBusca_CID", "..."};
  TDBEdit dbeDESCRICAO{this, "dbeDESCRICAO"};
  TLabel lblCD_CARATER_ATEND{this, "lblCD_CARATER_ATEND", "Caráter do Atendimento"};
  TDBEdit dbeCD_CARATER_ATEND{this, "dbeCD_CARATER_ATEND"};
  TButton btnBusca_Carater{this, "btnBusca_Carater", "..."};
  TDBEdit dbeDE_CARATER_ATEND{this, "dbeDE_CARATER_ATEND"};
  TLabel lblSEXO{this, "lblSEXO", "Sexo"};
  TDBComboBox dbcSEXO{this, "dbcSEXO"};
  TLabel lblIdade{this, "lblIdade", "Idade"};
  TDBEdit dbeIDADE{this, "dbeIDADE"};
  TLabel lblQTD{this, "lblQTD", "Quantidade"};
  TDBEdit dbeQTD{this, "dbeQTD"};
  TLabel lblJUSTIFICATIVA{this, "lblJUSTIFICATIVA", "Observação/Justificativa"};
  TDBEdit dbeJUSTIFICATIVA{this, "dbeJUSTIFICATIVA"};
  TLabel lblCD_SERVICO{this, "lblCD_SERVICO", "Serviço/Classificação"};
  TDBEdit dbeCD_SERVICO{this, "dbeCD_SERVICO"};
  TDBEdit dbeCD_CLASS{this, "dbeCD_CLASS"};
  TButton btnBusca_ServClass{this, "btnBusca_ServClass", "..."};
  TDBEdit dbeDE_CLASS{this, "dbeDE_CLASS"};
  // List filters.
  TLabel lblNumero{this, "lblNumero", "Ficha"};
  TEdit edNumero{this, "edNumero"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TLabel lblEspec{this, "lblEspec", "Especialidade"};
  TEdit edEspec{this, "edEspec"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade", "..."};
  TLabel lblProced{this, "lblProced", "Procedimento"};
  TEdit edProced{this, "edProced"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento", "..."};
  // Parameters.
  TGroupBox gbParametros{this, "gbParametros", "Parâmetros de Configuração e Comportamento do Sistema"};
  TCheckBox cbRepetir_Lancamento{this, "cbRepetir_Lancamento", "Repetir último lançamento ao incluir"};
  TLabel lblProcPadrao{this, "lblProcPadrao", "Procedimento Padrão"};
  TEdit meProcedimento{this, "meProcedimento"};
  TButton btnBusca_Proc_Padrao{this, "btnBusca_Proc_Padrao", "..."};
  TButton btnSalvar_Parametros{this, "btnSalvar_Parametros", "OK"};

  // Direct entry: what the opener passes for the new row (null: none).
  Variant EntradaData, EntradaPaciente, EntradaMedico;
  TRepeticaoProducao Repeticao;

  void btnParametrosClick();
  void btnSalvar_ParametrosClick();
  void btnLayoutClick();
  void edNumeroClick();
  void dbeCD_MEDICOExit();
  void dbeCD_PROCEDExit();
  void dbeIDADEExit();
  void dbeCD_CARATER_ATENDExit();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  bool SomenteInclusao() const override { return Tag == 1; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  bool FechaDiretoAposSalvar() const override { return true; }
  void ParametrosRegistro(TClientDataSet& Cds) override;
  TControl* CampoNome() override { return &dbeNMATRICULA; }
  TControl* FocoInclusao() override { return &dbeNMATRICULA; }
  TEdit* FiltroNome() override { return &edNumero; }
  void AoMostrar() override;
  void AposInserir() override;
  bool PodeAlterar() override;
  void AposAlterar() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  void AposSalvarComSucesso() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  bool CompetenciaFechada();
  void TravaProfissional();
  void Fechando();
  bool somenteLeitura_ = false;
};

TfrmProducao_Diaria& frmProducao_Diaria();

}  // namespace vel
