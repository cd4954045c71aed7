/*
 * Sets up the export window for the zika and microcephaly sheets: the constructor gives the shared
 * base its texts, sheet kinds and grid columns, and the overrides supply the export type, the
 * computed search columns and the record of the current row.
 */
#include "esus/export/zika/f_esus_xml_fa_zika.h"

#include "esus/export/u_plano_esus.h"
#include "esus/export/zika/u_mapeamento_fzm.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Zika& frmESUS_XML_FA_Zika() { return SessionInstance<TfrmESUS_XML_FA_Zika>(); }

void RegistraExportadorZikaESUS() {
  // The lambda asks for the window at each call instead of keeping a reference, so it gets the
  // instance of the session that is calling.
  RegistraExportadorESUS("frmESUS_XML_FA_Zika", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Zika(); });
}

TfrmESUS_XML_FA_Zika::TfrmESUS_XML_FA_Zika(TComponent* owner)
    : TfrmESUS_XML_Atendimento(
          owner, "frmESUS_XML_FA_Zika", ".: Exportação das \"Fichas de Síndrome por Zika/Microcefalia\" para o ESUS",
          "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FSZM", kFichasFZM) {
  dbgLista.ClearColumns();
  dbgLista.AddColumn("EXCLUIR", "Enviar", 60);
  dbgLista.AddColumn("NFICHA", "Nº FA", 60);
  dbgLista.AddColumn("CD_TIPOFICHA", "Tipo", 50);
  dbgLista.AddColumn("DATA", "Data", 85);
  dbgLista.AddColumn("NOME", "Paciente", 300);
  dbgLista.AddColumn("FLG_ESUS", "Ok", 45);
  dbgLista.AddColumn("MEDICO", "Profissional", 200);
  dbgLista.AddColumn("INE", "INE", 80);
  dbgLista.AddColumn("DATA1", "Ult. Envio", 85);
  dbgLista.AddColumn("HORA1", "...", 70);
}

TfrmESUS_XML_FA_Zika::~TfrmESUS_XML_FA_Zika() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Zika::Tipo() const {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Zika"));
  return t;
}

std::string_view TfrmESUS_XML_FA_Zika::ColunasCalculadas() const { return ColunasFZM(); }

// Always the CNS: PrefereCPF is not read.
void TfrmESUS_XML_FA_Zika::Registro(TNoESUS envelope) { PreencheZikaMicrocefalia(envelope, Linha(), Unidade()); }

}  // namespace vel::esus
