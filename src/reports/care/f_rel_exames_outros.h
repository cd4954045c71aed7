// TfrmRel_Exames_Outros: the exams patients had done at outside laboratories and that
// were recorded here, per kind of exam, place and date, optionally with each result item.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Exames_Outros final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Exames_Outros(TComponent* owner);
  ~TfrmRel_Exames_Outros() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  // The quoted names are the keys by which kLayout and kCodigosExamesOutros reach the controls, so
  // a rename here has to be made there too.
  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Solicitante{this, "btnBusca_Solicitante"};
  TEdit deMedico{this, "deMedico"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edExame{this, "edExame"};
  TButton btnBusca_Exame{this, "btnBusca_Exame"};
  TEdit deExame{this, "deExame"};
  TEdit edLaboratorio{this, "edLaboratorio"};
  TButton btnBusca_Laboratorio{this, "btnBusca_Laboratorio"};
  TEdit deLaboratorio{this, "deLaboratorio"};
  // Shows or hides the bndDetalhe band only; the query and its rows are the same either way.
  TCheckBox chResultado{this, "chResultado", "Mostrar Resultado do Exame"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;

 private:
  // Declared after edData1 and edData2, which its constructor takes: members are built in
  // declaration order. The base form is given its address through Periodo, so it must stay a
  // member and not become a local.
  TFiltroPeriodo periodo_;
};

TfrmRel_Exames_Outros& frmRel_Exames_Outros();

}  // namespace vel
