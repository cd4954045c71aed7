/*
 * Exports individual procedure sheets, one record for each sheet that has something to report.
 * PesquisaFPI fills the list, Exporta turns away a sheet without procedures and logs its number,
 * and Registro hands the row to the mapping in u_mapeamento_fpi. The constructor adapts the grid
 * inherited from the attendance base instead of building a new one, since its columns need only
 * other titles, widths and, for the last send, other fields.
 */
#include "esus/export/procedimentos/f_esus_xml_fa_procedimentos.h"

#include "esus/export/procedimentos/u_mapeamento_fpi.h"
#include "esus/export/procedimentos/u_pesquisa_fpi.h"
#include "esus/export/u_plano_esus.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Procedimentos& frmESUS_XML_FA_Procedimentos() { return SessionInstance<TfrmESUS_XML_FA_Procedimentos>(); }

// Registration stores only a way to reach the window; the window itself is obtained when the
// lambda runs.
void RegistraExportadorProcedimentosESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Procedimentos",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Procedimentos(); });
}

TfrmESUS_XML_FA_Procedimentos::TfrmESUS_XML_FA_Procedimentos(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Procedimentos",
                               ".: Exportação das \"Fichas de Procedimentos Individuais\" para o ESUS",
                               "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDPI",
                               {}) {  // the kinds are the search's own
  // No completeness column; the last send is the second pair's.
  if (TColumn* ok = dbgLista.ColumnByField("FLG_ESUS")) ok->Visible = false;
  // campo finds the inherited column and novo is the field it shows afterwards; the two differ
  // only for the send date and hour.
  struct Coluna {
    const char *campo, *novo, *titulo;
    int largura;
  };
  for (const Coluna& k : {Coluna{"NFICHA", "NFICHA", "Nº FA", 65},
                          {"CD_TIPOFICHA", "CD_TIPOFICHA", "Tipo", 55},
                          {"DATA", "DATA", "Data", 85},
                          {"NOME", "NOME", "Paciente", 300},
                          {"INE", "INE", "INE", 80},
                          {"DATA1", "DATA2", "Ult. Envio", 85},
                          {"HORA1", "HORA2", "...", 50}})
    if (TColumn* col = dbgLista.ColumnByField(k.campo)) {
      // The lookup used the old field name, so the rebinding comes after it: the column found as
      // DATA1 shows DATA2 from here on, the field the "not sent" filter of PesquisaFPI tests. A
      // field without a column in the grid is passed over.
      col->FieldName = k.novo;
      col->Title.Caption = k.titulo;
      col->Width = k.largura;
    }
}

TfrmESUS_XML_FA_Procedimentos::~TfrmESUS_XML_FA_Procedimentos() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Procedimentos::Tipo() const {
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Procedimentos"));
  return t;
}

void TfrmESUS_XML_FA_Procedimentos::ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) { PesquisaFPI(f, cdsLista); }

bool TfrmESUS_XML_FA_Procedimentos::Exporta() {
  // Needed even after a filtered search, because without SomenteOk PesquisaFPI also returns sheets
  // with no procedure at all.
  const TLinhaAtendimentoESUS l = Linha();
  if (TemProcedimentoFPI(TLeitorAtendimentoESUS{l})) return true;
  Log("Nenhum procedimento informado na ficha: " + cdsLista.FieldByName("NFICHA").AsString());
  return false;
}

void TfrmESUS_XML_FA_Procedimentos::Registro(TNoESUS envelope) {
  // PrefereCPF passes through to the choice of the patient's document.
  PreencheProcedimentoIndividual(envelope, Linha(), Unidade(), PrefereCPF);
}

}  // namespace vel::esus
