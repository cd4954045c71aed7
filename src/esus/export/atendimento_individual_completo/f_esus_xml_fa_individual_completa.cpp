#include "esus/export/atendimento_individual_completo/f_esus_xml_fa_individual_completa.h"

#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "esus/export/atendimento_individual/u_pesquisa_fai.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Individual_Completa& frmESUS_XML_FA_Individual_Completa() {
  return SessionInstance<TfrmESUS_XML_FA_Individual_Completa>();
}

void RegistraExportadorAtendimentoIndividualCompletoESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Individual_Completa",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Individual_Completa(); });
}

TfrmESUS_XML_FA_Individual_Completa::TfrmESUS_XML_FA_Individual_Completa(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Individual_Completa",
                               ".: Exportação das \"Fichas de Atendimento Individual\" para o ESUS 3.0 ou superior em XML",
                               "Log da exportação...", "FDAI", kFichasFAI) {
  if (TColumn* n = dbgLista.ColumnByField("NFICHA")) n->Title.Caption = "Nº FA";
}

TfrmESUS_XML_FA_Individual_Completa::~TfrmESUS_XML_FA_Individual_Completa() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Individual_Completa::Tipo() const {
  static const TTipoExportacaoESUS t{&dadotransporte_FAIC(),
                                     4,
                                     5,
                                     5,
                                     0,
                                     " - FAI",
                                     "_ATENDIMENTO_INDIVIDUAL.zip",
                                     "Nenhuma ficha encontrada de acordo com os filtros informados...",
                                     "Erro ao compactar o lote ",
                                     "",
                                     true};
  return t;
}

// The last menstruation a day on, read under its own name (the complement's
// column becomes ESUS_DUM_1).
std::string_view TfrmESUS_XML_FA_Individual_Completa::ColunasCalculadas() const {
  return "CASE WHEN FE.ESUS_DUM IS NULL THEN FE.ESUS_DUM ELSE FE.ESUS_DUM+1 END AS ESUS_DUM, ";
}

void TfrmESUS_XML_FA_Individual_Completa::Registro(TNoESUS envelope) {
  LeProcedimentos();
  PreencheAtendimentoIndividual(envelope, Linha(), Unidade(), PrefereCPF, ProcedimentosFAI(cdsLisProc),
                                TLeiauteFAI::Completo);
}

}  // namespace vel::esus
