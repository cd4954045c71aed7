// TfrmRel_Atendimentos_Detalhes: every encounter sheet of one patient in a period at
// the current unit with its whole clinical content, a page per sheet: the texts of the
// attendance and of the triage, then seven blocks (the responsible's procedures, other
// professionals' production, back-up notes, evolutions, prescriptions, diagnoses and
// medicines handed out). Each block is read once for all the sheets of the print,
// under the same bound conditions, and the sub-reports join it by CD_UNIDADE and NFICHA.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_varios_codigos.h"

namespace vel {

class TfrmRel_Atendimentos_Detalhes final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Atendimentos_Detalhes(TComponent* owner);
  ~TfrmRel_Atendimentos_Detalhes() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TCheckBox chMais{this, "chMais", "Informar mais de uma"};
  TEdit meAux{this, "meAux"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deProf{this, "deProf"};
  TReport repRel{this, "repRel"};

  // The master and its seven details, in the order they are read.
  TClientDataSet cdsFichas{this, "cdsFichas"};
  TClientDataSet cdsProced{this, "cdsProced"};
  TClientDataSet cdsCID{this, "cdsCID"};
  TClientDataSet cdsRetaguarda{this, "cdsRetaguarda"};
  TClientDataSet cdsOutros{this, "cdsOutros"};
  TClientDataSet cdsEvolucao{this, "cdsEvolucao"};
  TClientDataSet cdsPrescricoes{this, "cdsPrescricoes"};
  TClientDataSet cdsMedicamentos{this, "cdsMedicamentos"};

  void btnImprimirClick() override;
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  TClientDataSet& DadosRel() override { return cdsFichas; }
  void AoMostrar() override;

 private:
  // Every detail of the sheets the master statement selects.
  void LeDetalhes(const TCondicoesRel& c);

  TFiltroPeriodo periodo_;
  TVariosCodigos especialidades_;
  report::DataSetPipeline ppFichas{"Fichas", cdsFichas}, ppProced{"ProcedimentosMedico", cdsProced},
      ppOutros{"ProcedimentosOutros", cdsOutros}, ppRetaguarda{"Retaguardas", cdsRetaguarda},
      ppEvolucao{"Evolucoes", cdsEvolucao}, ppPrescricao{"Prescricoes", cdsPrescricoes}, ppCID{"CIDs", cdsCID},
      ppMedicamentos{"Medicamentos", cdsMedicamentos};
};

TfrmRel_Atendimentos_Detalhes& frmRel_Atendimentos_Detalhes();

}  // namespace vel
