/*
 * Connects the shared export window to the home-attendance mapping. For each record it gathers the
 * sheet's procedure codes from a dataset and passes them, with the row, the unit and the CPF
 * preference, to PreencheAtendimentoDomiciliar.
 */
#include "esus/export/atendimento_domiciliar/f_esus_xml_fa_domiciliar.h"

#include "esus/export/atendimento_domiciliar/u_mapeamento_fad.h"
#include "esus/export/u_colunas_fichas_esus.h"
#include "esus/export/u_plano_esus.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Domiciliar& frmESUS_XML_FA_Domiciliar() { return SessionInstance<TfrmESUS_XML_FA_Domiciliar>(); }

void RegistraExportadorAtendimentoDomiciliarESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Domiciliar", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Domiciliar(); });
}

TfrmESUS_XML_FA_Domiciliar::TfrmESUS_XML_FA_Domiciliar(TComponent* owner)
    : TfrmESUS_XML_Atendimento(
          owner, "frmESUS_XML_FA_Domiciliar", ".: Exportação das \"Fichas de Atendimento Domiciliar\" para o ESUS",
          "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDAD", kFichasFAD) {
  ColunasFichasESUS(dbgLista);
}

TfrmESUS_XML_FA_Domiciliar::~TfrmESUS_XML_FA_Domiciliar() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Domiciliar::Tipo() const {
  // Looked up on the first call and kept for later ones; the member name must match the registered
  // one.
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Domiciliar"));
  return t;
}

// The CIAP-2 code of the first CIAP under the record's own name.
std::string_view TfrmESUS_XML_FA_Domiciliar::ColunasCalculadas() const { return "C1.CD_SIA AS CD_SIA, "; }

void TfrmESUS_XML_FA_Domiciliar::Registro(TNoESUS envelope) {
  // Has to run before the loop, which walks cdsLisProc. The codes are gathered for every sheet,
  // even one of type 9, for which the mapping then leaves them out.
  LeProcedimentos();
  std::vector<std::string> procedimentos;
  for (cdsLisProc.First(); !cdsLisProc.Eof(); cdsLisProc.Next())
    procedimentos.push_back(cdsLisProc.FieldByName("CD_PROCED").AsString());
  PreencheAtendimentoDomiciliar(envelope, Linha(), Unidade(), PrefereCPF, procedimentos);
}

}  // namespace vel::esus
