/*
 * Lists the unit's consolidated production entries and turns each one it is asked for into a
 * procedure record. PesquisaFPC loads cdsLista, and the identification, the identifier and the
 * record are then taken from the list's row, so the overrides below depend on that row still being
 * the current one. The shared attendance base supplies the window, the row and the unit, while the
 * mapping itself lives in u_consolidados_fpc.
 */
#include "esus/export/procedimentos/f_esus_xml_fa_consolidados.h"

#include "esus/export/procedimentos/u_consolidados_fpc.h"
#include "esus/export/u_plano_esus.h"
#include "frame/u_dm.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Consolidados& frmESUS_XML_FA_Consolidados() { return SessionInstance<TfrmESUS_XML_FA_Consolidados>(); }

// The lambda calls the accessor only when it is invoked, so registering creates no window. The
// name must stay equal to the one given to MembroESUS in Tipo.
void RegistraExportadorConsolidadosESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Consolidados",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Consolidados(); });
}

TfrmESUS_XML_FA_Consolidados::TfrmESUS_XML_FA_Consolidados(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Consolidados",
                               ".: Exportação das \"Fichas de Procedimentos Consolidados\" para o ESUS",
                               "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDPC",
                               {}) {  // the entries are the search's own
  // The entry's columns in place of a sheet's.
  dbgLista.ClearColumns();
  // The search selects the constant 'N' as EXCLUIR, so a fresh search starts every row with the
  // same mark.
  dbgLista.AddColumn("EXCLUIR", "Enviar", 60);
  dbgLista.AddColumn("NPRODUCAO", "Nº Lancto.", 75);
  dbgLista.AddColumn("DATA", "Data", 85);
  dbgLista.AddColumn("MEDICO", "Profissional", 300);
  dbgLista.AddColumn("INE", "INE", 80);
  // The same column PesquisaFPC tests for null when only unsent entries are wanted.
  dbgLista.AddColumn("DATA_ENVIO", "Ult. Envio", 85);
  dbgLista.AddColumn("HORA_ENVIO", "...", 70);
}

TfrmESUS_XML_FA_Consolidados::~TfrmESUS_XML_FA_Consolidados() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Consolidados::Tipo() const {
  // Looked up once, on the first call. Being static, it outlives the reference returned.
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Consolidados"));
  return t;
}

void TfrmESUS_XML_FA_Consolidados::ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) { PesquisaFPC(f, cdsLista); }

std::string TfrmESUS_XML_FA_Consolidados::Identificacao() {
  return "lançamento " + cdsLista.FieldByName("NPRODUCAO").AsString();
}

// The CNES with its seven digits, as every member: the return import reads the
// entry's number from fixed characters.
std::string TfrmESUS_XML_FA_Consolidados::UUID() {
  TClientDataSet& ua = dm().cdsUA;
  // CNES, entry number and unit are also what uuidFicha is built from in
  // PreencheProcedimentosConsolidados, so a change of key belongs in both places.
  return UuidMembroESUS(*Tipo().Membro, ua.FieldByName("CNES").AsInteger(), cdsLista.FieldByName("NPRODUCAO").AsLargeInt(),
                        ua.FieldByName("CD_UNIDADE").AsInteger());
}

void TfrmESUS_XML_FA_Consolidados::Registro(TNoESUS envelope) {
  PreencheProcedimentosConsolidados(envelope, Linha(), Unidade());
}

}  // namespace vel::esus
