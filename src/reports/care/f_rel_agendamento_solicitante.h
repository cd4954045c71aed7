// TfrmRel_Agendamento_Solicitante: the current unit's consultation appointments of a
// period (by consultation date) counted per requesting professional; appointments
// without one are left out.
#pragma once

#include <string>

#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Agendamento_Solicitante final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Agendamento_Solicitante(TComponent* owner);
  ~TfrmRel_Agendamento_Solicitante() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbMedico{this, "lbMedico", "Profissional Solicitante"};
  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};

  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override { edData1.SetFocus(); }

 private:
  TFiltroPeriodo periodo_;
};

TfrmRel_Agendamento_Solicitante& frmRel_Agendamento_Solicitante();

}  // namespace vel
