/*
 * Connects the shared export window to the food-consumption mapping: the base class supplies the
 * sheet's row, the unit and the CPF preference, and Registro passes them on to build the record.
 * The registry receives a function that returns the session's window, so registering does not ask
 * for the window itself.
 */
#include "esus/export/alimentar/f_esus_xml_fa_alimentar.h"

#include "esus/export/alimentar/u_mapeamento_fca.h"
#include "esus/export/u_colunas_fichas_esus.h"
#include "esus/export/u_plano_esus.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Alimentar& frmESUS_XML_FA_Alimentar() { return SessionInstance<TfrmESUS_XML_FA_Alimentar>(); }

void RegistraExportadorAlimentarESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Alimentar", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Alimentar(); });
}

TfrmESUS_XML_FA_Alimentar::TfrmESUS_XML_FA_Alimentar(TComponent* owner)
    : TfrmESUS_XML_Atendimento(
          owner, "frmESUS_XML_FA_Alimentar", ".: Exportação das \"Fichas de Consumo Alimentar\" para o ESUS",
          "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDCA", kFichasFCA) {
  ColunasFichasESUS(dbgLista);
}

TfrmESUS_XML_FA_Alimentar::~TfrmESUS_XML_FA_Alimentar() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Alimentar::Tipo() const {
  // Looked up once, on the first call, and kept static because a reference is returned. The name
  // must be the one used at registration.
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Alimentar"));
  return t;
}

void TfrmESUS_XML_FA_Alimentar::Registro(TNoESUS envelope) {
  PreencheConsumoAlimentar(envelope, Linha(), Unidade(), PrefereCPF);
}

}  // namespace vel::esus
