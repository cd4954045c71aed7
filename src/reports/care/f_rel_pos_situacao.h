// TfrmRel_Pos_Situacao: the encounter sheets of a period by the state of their
// post-consultation entry (not entered, entered, absences), with the complements
// filled, the patient's kind, age and sex, appointments and the health plan.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// Members are constructed in the order declared here, and the date edits and cbUnidades have to
// stay above periodo_ and escopo_, which are built from them.
class TfrmRel_Pos_Situacao final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Pos_Situacao(TComponent* owner);
  ~TfrmRel_Pos_Situacao() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edDATA_DE{this, "edDATA_DE"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edDATA_ATE{this, "edDATA_ATE"};
  TLabel lbLancadas{this, "lbLancadas", "Situação"};
  TComboBox cbLancadas{this, "cbLancadas"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Espec{this, "btnBusca_Espec"};
  TEdit deEspec{this, "deEspec"};
  // Every ticked box adds its own condition on a flag of the sheet; an unticked one leaves that
  // flag unfiltered and does not ask for its absence.
  TGroupBox gbComplementos{this, "gbComplementos", "[ Complementos (Considerar Apenas) ]"};
  TCheckBox chTriagem{this, "chTriagem", "Triagem Ok"};
  TCheckBox chConsultorio{this, "chConsultorio", "Consultório Ok"};
  TCheckBox chESUS{this, "chESUS", "ESUS Ok"};
  TCheckBox chHiperdia{this, "chHiperdia", "Hiperdia Ok"};
  TCheckBox chSPN{this, "chSPN", "SisPreNatal Ok"};
  // Matches a null flag as well as 'N', so it is the complement of chESUS only for sheets holding
  // 'S', 'N' or nothing.
  TCheckBox chESUS_N{this, "chESUS_N", "ESUS não Informado"};
  TLabel lbTipoPaciente{this, "lbTipoPaciente", "Filtro Pacientes"};
  TComboBox cbTIPO_PACIENTE{this, "cbTIPO_PACIENTE"};
  TGroupBox gbIdade{this, "gbIdade", "[ Idade (De/Até) e Sexo do Paciente ] "};
  TEdit edIDADE_DE{this, "edIDADE_DE"};
  TEdit edIDADE_ATE{this, "edIDADE_ATE"};
  TComboBox cbSEXO{this, "cbSEXO"};
  // Shown only while cbSEXO is on "Feminino"; its tick is ignored when hidden.
  TCheckBox chGestante{this, "chGestante", "Somente Gestantes"};
  TLabel lbAgendamento{this, "lbAgendamento", "Filtro Atendimentos"};
  TComboBox cbAgendamento{this, "cbAgendamento"};
  TLabel lbUnidades{this, "lbUnidades", "Filtro Unidades"};
  TComboBox cbUnidades{this, "cbUnidades"};
  TEdit edCD_CONVENIO{this, "edCD_CONVENIO"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio"};
  TEdit deConvenio{this, "deConvenio"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TReport repRel{this, "repRel"};

  // Writes the whole statement into sql and the bound values into c; the two belong together, as
  // the text refers to what c holds.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  void cbSEXOChange();

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir"; }
  // With nothing to print, the focus returns to the start date, the first filter on the screen.
  void AoVazio() override { edDATA_DE.SetFocus(); }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  TFiltroPeriodo periodo_;
  // Turns the choice in cbUnidades into the condition on F.CD_UNIDADE.
  TEscopoUnidade escopo_{cbUnidades};
  // Set on the first showing and never reset, so today's date is filled in once and later openings
  // keep the period typed before.
  bool mostrado_ = false;
};

TfrmRel_Pos_Situacao& frmRel_Pos_Situacao();

}  // namespace vel
