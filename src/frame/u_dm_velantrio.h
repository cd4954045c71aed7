// TdmVel: the module's shared data module. It holds the dataset triplets of the
// tables that the clinical, scheduling, referral, vaccination, transport and
// register screens edit (each subsystem adds its own, named sql/dsp/cds followed by
// the same stem), the switches copied from the municipal settings, and the one-off
// result provider. One per session, reached only through dmVel().
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/db/dataset.h"
#include "platform/ui/form.h"

namespace vel {

class TdmVel : public TDataModule {
 public:
  explicit TdmVel(TComponent* owner);

  // Switches of the municipal settings (DADOSMUNICIPIOS), set by the main form.
  std::string vSenha_Liberacao;
  std::string vBloquear_Municipio_Age;
  std::string vBloquear_Municipio_Fa;
  std::string vTipoHistoricoFA;
  std::string vLocal_Receita;
  std::string vESUS_Vacinacao = "E";
  int VVersaoMajor_Esus = 0;
  int VVersaoMinor_Esus = 0;
  int VVersaoRevision_Esus = 0;
  bool vUsarPainel = false;
  bool vBloquearCompFechada = false;
  bool vValidarLotacao = false;
  bool vVerificarCnsBpi = false;
  bool vAtualizaHoraImpFA = false;
  bool vGerarPdfFap = false;
  bool vLimitarLogado = false;

  // One-off results: a provider without handlers.
  TSQLQuery sqlRet{this, "sqlRet"};
  TDataSetProvider dspRet{this, "dspRet"};
  TClientDataSet cdsRet{this, "cdsRet"};
  // The session's current unit (the session data module's cdsUA).
  TDataSource dsUA{this, "dsUA"};

  // The options most of the module's providers use, wired onto the main connection
  // with LinkTriplet (rows located by key only).
  static constexpr TProviderOptions kOpcoesTriplice = poIncFieldProps | poAutoRefresh | poPropagateChanges | poAllowCommandText;
};

TdmVel& dmVel();

}  // namespace vel
