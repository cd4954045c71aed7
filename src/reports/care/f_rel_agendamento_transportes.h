// TfrmRel_Agendamento_Transportes: the listing of the transport bookings of a period
// (".: Relação de Transportes Agendados"), by day of departure, with the patient,
// destination, vacancy type, companions and trip of each; the unit's when a caller
// names one (pCdUnidade), else every unit's.
#pragma once

#include <string>

#include "platform/ui/dateedit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Agendamento_Transportes final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Agendamento_Transportes(TComponent* owner);
  ~TfrmRel_Agendamento_Transportes() override;

  std::string pCdUnidade;
  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbUnidade{this, "lbUnidade", ""};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  TFiltroPeriodo periodo_;
};

TfrmRel_Agendamento_Transportes& frmRel_Agendamento_Transportes();

}  // namespace vel
