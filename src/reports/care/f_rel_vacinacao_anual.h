// TfrmRel_Vacinacao_Anual: for a calendar year, the applications of each vaccine in each
// month, from the vaccination control and from the e-SUS vaccination sheets, a line per
// vaccine and source.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// The controls are plain members that take the form itself as owner, so they are built after the
// TfrmRel_Base part, in the order they stand here, and before the constructor's body runs; they
// are destroyed in the reverse order.
class TfrmRel_Vacinacao_Anual final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Vacinacao_Anual(TComponent* owner);
  ~TfrmRel_Vacinacao_Anual() override;

  TEdit edAno{this, "edAno"};
  TEdit edVacina{this, "edVacina"};
  TButton btnBusca_Vacina{this, "btnBusca_Vacina"};
  TEdit deVacina{this, "deVacina"};
  TComboBox cbDose{this, "cbDose"};
  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TEdit edCampanha{this, "edCampanha"};
  TButton btnBusca_Campanha{this, "btnBusca_Campanha"};
  TEdit deCampanha{this, "deCampanha"};
  TEdit edLote{this, "edLote"};
  TButton btnBusca_Lote{this, "btnBusca_Lote"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade de Atendimento"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbGrupo{this, "lbGrupo", "Grupo de Atendimento"};
  TComboBox cmbGrupo{this, "cmbGrupo"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edIdadeDe{this, "edIdadeDe"};
  TEdit edIdadeAte{this, "edIdadeAte"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  TLabel lbOrigem{this, "lbOrigem", "Origem dos Lançamentos de Vacinas"};
  TComboBox cbOrigemVac{this, "cbOrigemVac"};
  TReport repResumo{this, "repResumo"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  void edVacinaExit();
  void btnBusca_LoteClick();

 protected:
  // A span only views its elements, so the array behind it has to outlive the call; a local array
  // of the override would not do.
  std::span<const TModeloRel> Modelos() const override;
  bool Verifica() override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Passes(TReport& rep) override;
  void AoMostrar() override;

 private:
  TEscopoUnidade escopo_;
  // It keeps its text between calls, so it describes the last statement built and not what the
  // controls hold at the moment.
  std::string filtro_;  // the caption of the filters, built with the statement
};

// Hands out a reference: the caller doesn't own the form and must not delete it.
TfrmRel_Vacinacao_Anual& frmRel_Vacinacao_Anual();

}  // namespace vel
