// TfrmEspecialidades: the register of the specialties (ESPECIALIDADES, TdmVel's
// cdsEspec) with their two lists edited in place: the specialties whose history a
// professional of this one may see (ESPECIALIDADES_CONSULTORIO, cdsEspCons) and the
// questionnaires it may use (ESPECIALIDADES_QUESTIONARIO, cdsEspQuest), saved with
// the specialty in one transaction. The code is typed once (three digits); the CBO
// and the sheet type are looked up. Opened from the main menu and, with Tag 10, by
// the specialty searches' "Novo".
#pragma once

#include <string>

#include "platform/core/variant.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmEspecialidades final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmEspecialidades(TComponent* owner);
  ~TfrmEspecialidades() override;
  static TComandoCadastro Pesquisa(const std::string& Descricao);
  // A typed code as three digits ("7" -> "007"); empty when it is no number of up to three digits.
  static std::string Codigo3(const std::string& Texto);

  TLabel lblNome{this, "lblNome", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados da Especialidade"};
  TLabel lblCD_ESPEC{this, "lblCD_ESPEC", "Código"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TLabel lblESPECIFICACAO{this, "lblESPECIFICACAO", "Especialidade"};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TLabel lblCD_CBO{this, "lblCD_CBO", "CBO"};
  TDBEdit dbeCD_CBO{this, "dbeCD_CBO"};
  TButton btnBusca_CBO{this, "btnBusca_CBO", "..."};
  TDBEdit dbeDE_CBO{this, "dbeDE_CBO"};
  TLabel lblCD_TIPOFICHA{this, "lblCD_TIPOFICHA", "Tipo de Ficha (Ficha de Atendimento)"};
  TDBEdit dbeCD_TIPOFICHA{this, "dbeCD_TIPOFICHA"};
  TButton btnBusca_Tipo{this, "btnBusca_Tipo", "..."};
  TDBLookupComboBox dblCD_TIPOFICHA{this, "dblCD_TIPOFICHA"};
  TGroupBox gbRequisitos{this, "gbRequisitos", "Requisitos (se houver)"};
  TLabel lblSEXO{this, "lblSEXO", "Sexo"};
  TDBComboBox dbcSEXO{this, "dbcSEXO"};
  TLabel lblIDADE_DE{this, "lblIDADE_DE", "Idade de"};
  TDBNumberEdit dbeIDADE_DE{this, "dbeIDADE_DE"};
  TLabel lblIDADE_ATE{this, "lblIDADE_ATE", "Idade até"};
  TDBNumberEdit dbeIDADE_ATE{this, "dbeIDADE_ATE"};
  TLabel lblVIGENCIA{this, "lblVIGENCIA", "Vigência (dias)"};
  TDBNumberEdit dbeVIGENCIA{this, "dbeVIGENCIA"};
  TDBCheckBox dbxFLG_RESTRITA{this, "dbxFLG_RESTRITA", "Histórico Restrito "};
  TLabel lbCompHist{this, "lbCompHist", "(tela de Consulta)"};
  TGroupBox gbAgendamento{this, "gbAgendamento", "Agendamento"};
  TLabel lblMSG_AGENDA{this, "lblMSG_AGENDA", "Mensagem (Agendamento de Consulta)"};
  TDBEdit dbeMSG_AGENDA{this, "dbeMSG_AGENDA"};

  TGroupBox pnHistorico{this, "pnHistorico", "  Permitido ver Histórico das Especialidades"};
  TButton sbEsp_Incluir{this, "sbEsp_Incluir", "[Insert] - Incluir"};
  TButton sbEsp_Esp{this, "sbEsp_Esp", "[F2] - Espec."};
  TButton sbEsp_Excluir{this, "sbEsp_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};
  TClientDataSet cdsEspCons{this, "cdsEspCons"};
  TDataSource dsEspCons{this, "dsEspCons"};
  TGroupBox pnQuestionario{this, "pnQuestionario", " Questionários Permitidos"};
  TButton sbQuest_Incluir{this, "sbQuest_Incluir", "[Insert] - Incluir"};
  TButton sbQuest_Quest{this, "sbQuest_Quest", " [F3] - Questionário"};
  TButton sbQuest_Excluir{this, "sbQuest_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgQuestionario{this, "dbgQuestionario"};
  TClientDataSet cdsEspQuest{this, "cdsEspQuest"};
  TDataSource dsEspQuest{this, "dsEspQuest"};
  // Other specialties' links to the one deleted, deleted with it.
  TClientDataSet cdsEspLigadas{this, "cdsEspLigadas"};

  // One of the two lists: its include, search and delete buttons.
  void ListaIncluir(int Lista);
  void ListaPesquisar(int Lista);
  void ListaExcluir(int Lista);

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoCodigo() override { return &dbeCD_ESPEC; }
  TControl* CampoNome() override { return &dbeESPECIFICACAO; }
  TControl* FocoInclusao() override { return &dbeCD_ESPEC; }
  TEdit* FiltroNome() override { return &edNome; }
  bool FechaAoCancelarSomenteInclusao() const override { return false; }
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  void AposRolar() override;
  void AposSalvar(bool Salvou) override;
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void CarregaListas(const Variant& Espec);
  void Editavel(bool Sim);
  void dbeCD_ESPECExit();
  void dbeCD_TIPOFICHAExit();
  bool editando_ = false;
};

TfrmEspecialidades& frmEspecialidades();

}  // namespace vel
