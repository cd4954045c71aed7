/*
 * Exports individual attendance sheets in the simplified layout, as a thin window over the shared
 * attendance exporter. Tipo supplies the fixed settings, and Registro turns one sheet into one
 * record: it loads the sheet's procedures, copies them into plain structs and passes them on with
 * the sheet's row and the unit.
 */
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"

#include "esus/export/atendimento_individual/u_mapeamento_fai.h"
#include "esus/export/atendimento_individual/u_pesquisa_fai.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Individual& frmESUS_XML_FA_Individual() { return SessionInstance<TfrmESUS_XML_FA_Individual>(); }

void RegistraExportadorAtendimentoIndividualESUS() {
  // Only the function is registered here; the session's window is asked for when that function is
  // called.
  RegistraExportadorESUS("frmESUS_XML_FA_Individual", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Individual(); });
}

TfrmESUS_XML_FA_Individual::TfrmESUS_XML_FA_Individual(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Individual",
                               ".: Exportação das \"Fichas de Atendimento Individual\" para o ESUS em XML",
                               "Log da exportação...", "FDAI", kFichasFAI) {}

TfrmESUS_XML_FA_Individual::~TfrmESUS_XML_FA_Individual() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Individual::Tipo() const {
  // Built once, on the first call, and shared by the windows of this class, so it must hold
  // nothing that belongs to one sheet.
  static const TTipoExportacaoESUS t{&dadotransporte_FAI(),
                                     4,
                                     5,
                                     6,
                                     4,
                                     " - FAI",
                                     "_ATENDIMENTO_INDIVIDUAL.zip",
                                     "Nenhuma ficha encontrada de acordo com os filtros informados...",
                                     "Erro ao compactar o lote ",
                                     "",
                                     true};
  return t;
}

void TfrmESUS_XML_FA_Individual::Registro(TNoESUS envelope) {
  // The sheet's e-SUS procedures, sent as exams.
  LeProcedimentos();
  // A flag that is not exactly "S", empty included, becomes false; the procedure is still passed
  // on.
  std::vector<TProcedimentoFAI> procedimentos;
  for (cdsLisProc.First(); !cdsLisProc.Eof(); cdsLisProc.Next())
    procedimentos.push_back({cdsLisProc.FieldByName("CD_PROCED").AsString(),
                             cdsLisProc.FieldByName("FLG_SOLICITADO").AsString() == "S",
                             cdsLisProc.FieldByName("FLG_AVALIADO").AsString() == "S"});
  // The last two parameters keep their defaults: the simplified layout and no extra items.
  PreencheAtendimentoIndividual(envelope, Linha(), Unidade(), PrefereCPF, procedimentos);
}

}  // namespace vel::esus
