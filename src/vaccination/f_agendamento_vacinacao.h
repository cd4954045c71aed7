// TfrmAgendamento_Vacinacao: the doses patients are due to receive (VACINA rows
// with FLG_OK 'N', saved through TdmVel's dspAgeVac): the pending schedules of a
// period, patient, vaccine or control number, their insertion, change and
// deletion, and "Aplicações", which records the current schedule as applied in
// the control screen. Tag 20 schedules one dose of the caller's patient and
// vaccine and closes. Opened by the action Ate_Agendamento_Vacinacao.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"
#include "vaccination/u_filtros_vacinacao.h"

namespace vel {

class TfrmAgendamento_Vacinacao final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmAgendamento_Vacinacao(TComponent* owner);
  ~TfrmAgendamento_Vacinacao() override;

  // Tag 20: the patient and vaccine of the new schedule.
  Variant vPaciente{}, vVacina{};

  TFiltrosTelaVacinacao Filtros{*this};
  TButton btnAplicacoes{this, "btnAplicacoes", "Aplicações"};
  TGroupBox gbDados{this, "gbDados", "Detalhes do Agendamento"};
  TLabel lblDATA{this, "lblDATA", "Data Prevista"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TLabel lblNMATRICULA{this, "lblNMATRICULA", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TLabel lblIDADE{this, "lblIDADE", "Idade"};
  TDBEdit dbeIDADE{this, "dbeIDADE"};
  TLabel lblCD_VACINA{this, "lblCD_VACINA", "Vacina/Dose"};
  TDBEdit dbeCD_VACINA{this, "dbeCD_VACINA"};
  TButton btnBusca_Vacina{this, "btnBusca_Vacina", "..."};
  TDBEdit dbeDE_VACINA{this, "dbeDE_VACINA"};
  TDBLookupComboBox dblDOSE{this, "dblDOSE"};
  TLabel lblCD_GRUPO{this, "lblCD_GRUPO", "Grupo de Atendimento"};
  TDBLookupComboBox dblCD_GRUPO{this, "dblCD_GRUPO"};

  TClientDataSet cdsAgeVac{this, "cdsAgeVac"};
  TClientDataSet cdsLisDose{this, "cdsLisDose"};
  TDataSource dsLisDose{this, "dsLisDose"};
  TClientDataSet cdsLisGru{this, "cdsLisGru"};
  TDataSource dsLisGru{this, "dsLisGru"};

 protected:
  TClientDataSet& Cadastro() override { return cdsAgeVac; }
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* FocoInclusao() override { return &dbeDATA; }
  TControl* CampoNome() override { return &dbeDATA; }
  bool SomenteInclusao() const override { return Tag == 10 || Tag == 20; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  void AbreSomenteInclusao() override;
  void AoMostrar() override;
  void AposInserir() override;
  bool PodeAlterar() override;
  void AposAlterar() override;
  bool PodeExcluir() override;
  void AposSalvarComSucesso() override;
  void AposRolar() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void SaidaVacina();
  void AjustaCampoDose();
  void SaidaPaciente();
};

TfrmAgendamento_Vacinacao& frmAgendamento_Vacinacao();

}  // namespace vel
