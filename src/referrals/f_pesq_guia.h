// TfrmPesq_Guia: the search of referral guides and requests alike, by patient,
// number, date, type, requester, unit, status or patient number, requested today
// or in a period, of the working unit only or of all; each row in its status's
// colour. The caller reads ID_GUIA_ENCA of the current row of cdsPesquisa on 1.
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Guia final : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Guia(TComponent* owner);
  TCheckBox cxHoje{this, "cxHoje"};
  TCheckBox cxSomenteUnidadeA{this, "cxSomenteUnidadeA", "Somente Unidade Atual"};
  TLabel lbPeriodo{this, "lbPeriodo", "Solicitadas no período (de/até):"};
  TEdit edData1{this, "edData1"};
  TEdit edData2{this, "edData2"};
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_GUIA_SADT"; }
  void AoMostrar() override;
  void FalhaPesquisa() override;

 private:
  void cmbCampoChange();
  void cxHojeChange();
  void Desenha(TDBGrid&, int, TColumn&, TCellAttribs& Attribs);
};

TfrmPesq_Guia& frmPesq_Guia();

}  // namespace vel
