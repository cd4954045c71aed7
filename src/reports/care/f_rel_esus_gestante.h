// TfrmRel_ESUS_Gestantes: patient by patient, the individual-attendance sheets of a
// period that show a pregnancy in their e-SUS complement (flagged at the opening
// and, as chosen, a last menstrual period informed, prenatal or puerperium marked,
// a pregnancy ICPC or ICD code), to complete the last menstrual period where it is
// missing.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_ESUS_Gestantes final : public TfrmRel_Base {
 public:
  explicit TfrmRel_ESUS_Gestantes(TComponent* owner);
  ~TfrmRel_ESUS_Gestantes() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edDataDe{this, "edDataDe"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edDataAte{this, "edDataAte"};
  TGroupBox gbProfissional{this, "gbProfissional", "Profissinal"};
  TCheckBox chDUM{this, "chDUM", "Data da Última Menstruação informada"};
  TLabel lbProblema{this, "lbProblema", "Problema/Condição Avaliada"};
  TCheckBox chPrenatal{this, "chPrenatal", "Pré Natal"};
  TCheckBox chPuerperio{this, "chPuerperio", "Puerpério"};
  TCheckBox chCIAP{this, "chCIAP", "CIAP de Gestante"};
  TCheckBox chCID{this, "chCID", "CID de Gestante"};
  TGroupBox gbOpcionais{this, "gbOpcionais", "Opcionais"};
  TCheckBox cbUnidadeAtual{this, "cbUnidadeAtual", "Apenas Unidade Atual"};
  TLabel lbObs1{this, "lbObs1", "Obs.: O campo DUM é a base principal dos indicadores do E-Gestor."};
  TLabel lbObs2{this, "lbObs2", "          É recomendado completar quando aparecer em branco no relatório."};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  void Legendas(TReport& rep) override;
  void AoVazio() override { edDataDe.SetFocus(); }

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_{cbUnidadeAtual};
};

TfrmRel_ESUS_Gestantes& frmRel_ESUS_Gestantes();

}  // namespace vel
