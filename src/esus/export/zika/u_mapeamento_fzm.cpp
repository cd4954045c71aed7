/*
 * Turns one zika and microcephaly row into its single record under the envelope. The hour, the
 * sheet number and the examination results are converted first, and only then are the header, the
 * identifiers and the collected examinations written.
 */
#include "esus/export/zika/u_mapeamento_fzm.h"

#include <utility>
#include <vector>

#include "esus/export/u_dadotransporte.h"

namespace vel::esus {

namespace {

// Each date column named here needs a twin in kColunasFZM with the suffix "_ESUS", because the
// filler builds that name from this one.
constexpr TExameFZM kExamesFZM[] = {
    {"DT_ZM_OLHINHO", "FLG_RES_OLHINHO", "dataRealizacaoTesteOlhinho", "coResultadoTesteOlhinho"},
    {"DT_ZM_FUNDOSCOPIA", "FLG_RES_FUNDOSCOPIA", "dataRealizacaoExameFundoOlho", "coResultadoExameFundoOlho"},
    {"DT_ZM_ORELHINHA", "FLG_RES_ORELHINHA", "dataRealizacaoTesteOrelhinha", "coResultadoTesteOrelhinha"},
    {"DT_ZM_TRANSFONTE", "FLG_RES_TRANSFONTE", "dataRealizacaoUSTransfontanela", "coResultadoUsTransfontanela"},
    {"DT_ZM_TOMOGRAFIA", "FLG_RES_TOMOGRAFIA", "dataRealizacaoTomografiaComputadorizada",
     "coResultadoTomografiaComputadorizada"},
    {"DT_ZM_RESSONANCIA", "FLG_RES_RESSONANCIA", "dataRealizacaoRessonanciaMagnetica", "coResultadoRessonanciaMagnetica"},
};

// The fragment ends in a comma, so it can only stand before further columns of a select list.
constexpr std::string_view kColunasFZM =
    "FE.DT_ZM_OLHINHO+1 AS DT_ZM_OLHINHO_ESUS, FE.DT_ZM_FUNDOSCOPIA+1 AS DT_ZM_FUNDOSCOPIA_ESUS, "
    "FE.DT_ZM_ORELHINHA+1 AS DT_ZM_ORELHINHA_ESUS, FE.DT_ZM_TRANSFONTE+1 AS DT_ZM_TRANSFONTE_ESUS, "
    "FE.DT_ZM_TOMOGRAFIA+1 AS DT_ZM_TOMOGRAFIA_ESUS, FE.DT_ZM_RESSONANCIA+1 AS DT_ZM_RESSONANCIA_ESUS, "
    "(SELECT FIRST 1 R.NCARTAO FROM DOMICILIO D INNER JOIN CADSOCIAL R ON R.NMATRICULA = D.CD_RESPONSAVEL WHERE "
    "D.SEGMENTO = P.SEGMENTO AND D.AREA = P.AREA AND D.MICROAREA = P.MICROAREA AND D.FAMILIA = P.FAMILIA AND "
    "R.NMATRICULA <> P.NMATRICULA AND TRIM(R.NCARTAO) <> '') AS CNS_RESPONSAVEL, ";

}  // namespace

std::string_view ColunasFZM() { return kColunasFZM; }
std::span<const TExameFZM> ExamesFZM() { return kExamesFZM; }

void PreencheZikaMicrocefalia(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the sheet out before anything is written.
  const int64_t turno = TurnoAtendimentoESUS(c.Bruto("HORA"));
  const int64_t ficha = c.Inteiro("NFICHA");
  // Holds each examination that has a date, with its result already converted. A blank result
  // counts as 0, and an examination without a date is skipped even when its result is filled.
  std::vector<std::pair<const TExameFZM*, int64_t>> exames;
  for (const TExameFZM& e : kExamesFZM)
    if (!c.Vazio(e.Data)) exames.emplace_back(&e, c.Vazio(e.Resultado) ? 0 : c.Inteiro(e.Resultado));

  TNoESUS f = envelope.Filho("fichaComplementarZikaMicrocefalia");
  CabecalhoUnicoESUS(f.Filho("headerTransport"), linha, unidade, c("CD_CBO"));
  f.SetTexto("uuidFicha", UuidAtendimentoESUS(unidade.CNES, ficha, unidade.Unidade, "FSZM"));
  f.SetInt64("tpCdsOrigem", 3);
  f.SetInt64("turno", turno);
  f.SetTexto("cnsCidadao", c("NCARTAO"));
  // Without a responsible's CNS the child's own is repeated, so the element is written in either
  // case.
  f.SetTexto("cnsResponsavelFamiliar", c.Vazio("CNS_RESPONSAVEL") ? c.Bruto("NCARTAO") : c.Bruto("CNS_RESPONSAVEL"));
  for (const auto& [e, resultado] : exames) {
    // The plain column decided that the examination was done; the date sent is its "_ESUS" twin,
    // one day later: the 10th goes out as the 11th.
    f.SetInt64(e->ElementoData, DataESUS(DateOf(linha.Data(std::string(e->Data) + "_ESUS"))));
    f.SetInt64(e->ElementoResultado, resultado);
  }
}

}  // namespace vel::esus
