// TfrmESUS_XML_FA_Vacinacao: the vaccination export. The unit's vaccination sheets
// in the period with their count of vaccines, one record per sheet that holds any,
// with one item per vaccine, and the sheet's send history and FLG_ESUS once the
// batch is packed.
#pragma once

#include <vector>

#include "esus/export/f_esus_xml_atendimento.h"
#include "esus/export/vacinacao/u_mapeamento_fv.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Vacinacao final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Vacinacao(TComponent* owner);
  ~TfrmESUS_XML_FA_Vacinacao() override;

  TClientDataSet cdsVacinas{this, "cdsVacinas"};

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  bool Exporta() override;
  void Registro(TNoESUS envelope) override;
  std::string_view ColunasCalculadas() const override;

 private:
  std::vector<TVacinaFV> LeVacinas();
  bool TemBCG();
};

TfrmESUS_XML_FA_Vacinacao& frmESUS_XML_FA_Vacinacao();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorVacinacaoESUS();

}  // namespace vel::esus
