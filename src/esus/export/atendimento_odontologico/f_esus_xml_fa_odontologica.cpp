/*
 * Exports dental attendance sheets by giving the shared attendance window its titles, its "FDAO"
 * mark, its sheet kinds and its record builder. For a sheet, Registro loads the procedures, copies
 * them into plain values and passes them with the current row and unit to the mapping function,
 * which writes the record.
 */
#include "esus/export/atendimento_odontologico/f_esus_xml_fa_odontologica.h"

#include "esus/export/atendimento_odontologico/u_mapeamento_fao.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Odontologico& frmESUS_XML_FA_Odontologico() { return SessionInstance<TfrmESUS_XML_FA_Odontologico>(); }

void RegistraExportadorOdontologicoESUS() {
  // The registry receives a function, not a window, so the session's instance is looked up when
  // the function is called.
  RegistraExportadorESUS("frmESUS_XML_FA_Odontologico",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Odontologico(); });
}

TfrmESUS_XML_FA_Odontologico::TfrmESUS_XML_FA_Odontologico(TComponent* owner)
    : TfrmESUS_XML_Atendimento(
          owner, "frmESUS_XML_FA_Odontologico", ".: Exportação das \"Fichas de Atendimento Odontológico\" para o ESUS",
          "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDAO", kFichasFAO) {}

TfrmESUS_XML_FA_Odontologico::~TfrmESUS_XML_FA_Odontologico() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Odontologico::Tipo() const {
  // Built at the first call and shared by all instances, so it must not depend on a particular
  // window or session.
  static const TTipoExportacaoESUS t{&dadotransporte_FAO(),
                                     5,
                                     3,
                                     2,
                                     4,
                                     " - FAO",
                                     "_ATENDIMENTO_ODONTOLOGICO.zip",
                                     "Nenhuma ficha encontrada de acordo com os filtros informados...",
                                     "Erro ao compactar o lote",
                                     "Erro ao gerar arquivo!",
                                     true};
  return t;
}

void TfrmESUS_XML_FA_Odontologico::Registro(TNoESUS envelope) {
  // Must run before the loop, which walks the procedures of the current sheet in cdsLisProc.
  LeProcedimentos();
  std::vector<TProcedimentoFAO> procedimentos;
  for (cdsLisProc.First(); !cdsLisProc.Eof(); cdsLisProc.Next()) {
    // A null quantity is passed on as 0, which the mapping then writes as 1.
    TField& q = cdsLisProc.FieldByName("QTD_PROCED");
    procedimentos.push_back({cdsLisProc.FieldByName("CD_PROCED").AsString(), q.IsNull() ? 0 : q.AsInteger()});
  }
  PreencheAtendimentoOdontologico(envelope, Linha(), Unidade(), PrefereCPF, procedimentos);
}

}  // namespace vel::esus
