/*
 * Holds the constants that tell the exporters apart and derives from them the texts that searches,
 * identifiers and zip names need. MembroESUS finds a row by its window name, and the functions
 * after it take that row and keep no state of their own. The table is built on the first call and
 * is constant from then on, so references to its rows stay valid until the program ends.
 */
#include "esus/export/u_membros_esus.h"

#include "esus/export/u_arquivo_esus.h"
#include "esus/export/u_atendimento_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

using Ed = TEditorESUS;
// MarcaFicha is true on exactly the rows with this table. The FLG_ESUS update runs on
// FICHAATENDIMENTO by NFICHA, so on a row of another table it would flag an unrelated sheet with
// the same number.
constexpr const char* kFicha = "FICHAATENDIMENTO";

}  // namespace

// Rows are filled by position, in the field order of TMembroESUS, so a field added in the middle
// must be added to every row. One row fewer than kMembrosESUS would still compile and leave an
// entry of empty texts. EnviaSemCNS is omitted throughout and keeps its false default.
const std::array<TMembroESUS, kMembrosESUS>& MembrosESUS() {
  static const std::array<TMembroESUS, kMembrosESUS> t{{
      {"FAD", "TfrmESUS_XML_FA_Domiciliar", "frmESUS_XML_FA_Domiciliar", "dadotransporte_FAD", &dadotransporte_FAD,
       "ns4:fichaAtendimentoDomiciliarMasterTransport", "/fichaatendimentodomiciliarmaster", 10, 3, 2, 4, "FDAD",
       "_ATENDIMENTO_DOMICILIAR.zip", " - FAD", kFicha, "NFICHA", "AD", 1, true, false, Ed::Atendimento},
      {"FAC", "TfrmESUS_XML_FA_Coletiva", "frmESUS_XML_FA_Coletiva", "dadotransporte_FAC", nullptr,
       "ns4:fichaAtividadeColetivaTransport", "/fichaatividadecoletiva", 6, 3, 2, 2, "FDAC", "_ATIVIDADE_COLETIVA.zip",
       " - FAC", "COLETIVA", "NCOLETIVA", "", 0, false, true, Ed::Coletiva},
      {"FPI", "TfrmESUS_XML_FA_Procedimentos", "frmESUS_XML_FA_Procedimentos", "dadotransporte_FPI",
       &dadotransporte_FPI, "ns4:fichaProcedimentoMasterTransport", "/fichaprocedimentomaster", 7, 3, 2, 4, "FDPI",
       "_PROCEDIMENTOS_INDIVIDUAIS.zip", " - FPI", kFicha, "NFICHA", "", 2, true, false, Ed::Atendimento},
      {"FPC", "TfrmESUS_XML_FA_Consolidados", "frmESUS_XML_FA_Consolidados", "dadotransporte_FPI",
       &dadotransporte_FPI, "ns4:fichaProcedimentoMasterTransport", "/fichaprocedimentomaster", 7, 3, 2, 2, "FDPC",
       "_PROCEDIMENTOS_CONSOLIDADOS.zip", " - FPC", "PRODUCAO_ESUS", "NPRODUCAO", "", 0, false, true, Ed::Producao},
      {"FVD", "TfrmESUS_XML_FA_Visita_Domiciliar", "frmESUS_XML_FA_Visita_Domiciliar", "dadotransporte_FVD", nullptr,
       "ns4:fichaVisitaDomiciliarMasterTransport", "/fichavisitadomiciliarmaster", 8, 4, 1, 2, "FDVD",
       "_VISITA_DOMICILIAR.zip", " - FVD", kFicha, "NFICHA", "VD", 1, true, false, Ed::Atendimento},
      {"FVT", "TfrmESUS_XML_FA_Visita_Territorial", "frmESUS_XML_FA_Visita_Territorial", "dadotransporte_FVD", nullptr,
       "ns4:fichaVisitaDomiciliarMasterTransport", "/fichavisitadomiciliarmaster", 8, 3, 2, 2, "FDVT",
       "_VISITA_TERRITORIAL.zip", " - FVT", "VISITA_ESUS", "NFICHA", "", 2, false, false, Ed::Visita},
      {"MCA", "TfrmESUS_XML_FA_Alimentar", "frmESUS_XML_FA_Alimentar", "dadotransporte_FCA", nullptr,
       "ns4:fichaConsumoAlimentarTransport", "/fichaconsumoalimentar", 12, 3, 2, 4, "FDCA", "_CONSUMO_ALIMENTAR.zip",
       " - FCA", kFicha, "NFICHA", "MCA", 1, true, false, Ed::Atendimento},
      // Its own batch carries the home visit's suffix, as the national system has
      // always received it.
      {"SZM", "TfrmESUS_XML_FA_Zika", "frmESUS_XML_FA_Zika", "dadotransporte_FZM", nullptr,
       "ns4:fichaComplementarZikaMicrocefaliaTransport", "/fichacomplementarzikamicrocefalia", 13, 3, 2, 2, "FSZM",
       "_ZIKA_MICROCEFALIA.zip", " - FVD", kFicha, "NFICHA", "NZM", 1, true, false, Ed::Atendimento},
      {"FAE", "TfrmESUS_XML_FA_Elegibilidade", "frmESUS_XML_FA_Elegibilidade", "dadotransporte_FAE", nullptr,
       "ns4:fichaAvaliacaoElegibilidadeTransport", "/fichaavaliacaoelegibilidade", 11, 3, 2, 2, "FDAE",
       "_AVALIACAO_ELEGIBILIDADE.zip", " - FAE", kFicha, "NFICHA", "AEA", 1, true, false, Ed::Atendimento},
      {"FV", "TfrmESUS_XML_FA_Vacinacao", "frmESUS_XML_FA_Vacinacao", "dadotransporte_FV", nullptr,
       "ns4:fichaVacinacaoMasterTransport", "/fichavacinacaomaster", 14, 6, 3, 0, "FDVC", "_FICHA_VACINACAO.zip",
       " - FV", kFicha, "NFICHA", "V", 1, true, false, Ed::Atendimento},
  }};
  return t;
}

// Compares the whole name, case included: "frmESUS_XML_FA_Zika" gives the SZM row, while
// "TfrmESUS_XML_FA_Zika", its Classe, throws.
const TMembroESUS& MembroESUS(std::string_view janela) {
  for (const TMembroESUS& m : MembrosESUS())
    if (m.Janela == janela) return m;
  throw Exception("Exportador desconhecido: " + std::string(janela));
}

// The history test needs a query that joins the history as HE: pair 2 gives "HE.DATA2 IS NULL".
// With pair 0, as in FAC, the date tested is the source row's.
std::string NaoEnviadoESUS(const TMembroESUS& m) {
  if (m.ParHistorico > 0) return "HE.DATA" + std::to_string(m.ParHistorico) + " IS NULL";
  return "DATA_ENVIO IS NULL";
}

// The code keeps apart records that share a number: sheet 15 and production 15 of one unit differ
// by FDPI and FDPC.
std::string UuidMembroESUS(const TMembroESUS& m, int cnes, int64_t numero, int unidade) {
  return UuidAtendimentoESUS(cnes, numero, unidade, m.Codigo);
}

std::string ZipMembroESUS(const TMembroESUS& m, int lote, int unidade) { return NomeLoteESUS(lote, unidade, m.FinalZip); }

}  // namespace vel::esus
