/*
 * Supplies what is particular to the eligibility assessment export on top of the shared attendance
 * window: titles, sheet kinds, extra query columns and the mapping of a row to its record. The
 * inherited code drives the work and calls back through the overrides, and Registro hands the
 * current row and unit to PreencheAvaliacaoElegibilidade.
 */
#include "esus/export/avaliacao_elegibilidade/f_esus_xml_fa_elegibilidade.h"

#include "esus/export/avaliacao_elegibilidade/u_mapeamento_fae.h"
#include "esus/export/u_colunas_fichas_esus.h"
#include "esus/export/u_plano_esus.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Elegibilidade& frmESUS_XML_FA_Elegibilidade() { return SessionInstance<TfrmESUS_XML_FA_Elegibilidade>(); }

// Registers a function rather than a window, so the session's instance is looked up only when the
// function is called.
void RegistraExportadorElegibilidadeESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Elegibilidade",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Elegibilidade(); });
}

TfrmESUS_XML_FA_Elegibilidade::TfrmESUS_XML_FA_Elegibilidade(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Elegibilidade",
                               ".: Exportação das \"Fichas de Avaliação de Elegibilidade e Admissão\" para o ESUS",
                               "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDAE",
                               kFichasFAE) {
  ColunasFichasESUS(dbgLista);
}

TfrmESUS_XML_FA_Elegibilidade::~TfrmESUS_XML_FA_Elegibilidade() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Elegibilidade::Tipo() const {
  // Built on the first call and kept, which is why a reference can be returned.
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Elegibilidade"));
  return t;
}

// The patient's register and address (street type, district name, state) and the
// first CIAP's code, read before the complement's columns.
std::string_view TfrmESUS_XML_FA_Elegibilidade::ColunasCalculadas() const {
  // The text is spliced into a column list, so the closing comma and space are required. The
  // lookups are subselects: an address code without a match gives null and does not drop the
  // sheet.
  return "P.CD_RACA, P.PAI, P.MAE, P.ESUS_APELIDO, P.MUNNASCTO, P.EMAIL, P.ENDERECO, P.NUMERO, P.COMPLEMENTO, P.CEP, "
         "P.CELULAR, P.FONE, P.ESUS_CUIDADOR, (SELECT L.CD_TIPOLOGR FROM RUAS L WHERE L.CD_LOGRADOURO = "
         "P.CD_LOGRADOURO) AS CD_TIPOLOGR, (SELECT B.DESCRICAO FROM REGIAO B WHERE B.CD_BAIRRO = P.CD_BAIRRO) AS "
         "BAIRRO, (SELECT MN.UF FROM CADMUN MN WHERE MN.CD_MUNICIPIO = P.CD_MUNICIPIO) AS UF, C1.CD_SIA AS CD_SIA, ";
}

void TfrmESUS_XML_FA_Elegibilidade::Registro(TNoESUS envelope) {
  PreencheAvaliacaoElegibilidade(envelope, Linha(), Unidade());
}

}  // namespace vel::esus
