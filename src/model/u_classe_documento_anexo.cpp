#include "model/u_classe_documento_anexo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_ANEXO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "NMATRICULA", .rotulo = "Matrícula"},
    {.campo = "DT_ANEXOU", .rotulo = "Data", .mascara = "!99/99/9999;1;_"},
    {.campo = "ID_TIPO_ANEXO", .rotulo = "Tipo"},
    {.campo = "OBSERVACAO", .rotulo = "Observação", .tamanho = 200},
    {.campo = "FLAG_DIGITAL", .rotulo = "Arquivo", .tamanho = 1},
    {.campo = "NUMERO", .rotulo = "Número", .tamanho = 20},
    {.campo = "DE_TIPO_ANEXO", .rotulo = "Tipo do Documento"},
};
constexpr std::string_view kChave[] = {"ID_ANEXO"};
constexpr std::string_view kSemFlag[] = {"DE_TIPO_ANEXO", "OBS"};
}  // namespace

TCampos TDocumento_anexo_T::Campos() const { return kCampos; }
TNomes TDocumento_anexo_T::Chave() const { return kChave; }
TNomes TDocumento_anexo_T::SemFlag() const { return kSemFlag; }

std::string TDocumento_anexo_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT DA.*, T.DE_TIPO_ANEXO, DA.OBSERVACAO AS OBS FROM DOCUMENTO_ANEXO DA LEFT JOIN TIPO_ANEXO T ON T.ID_TIPO_ANEXO = DA.ID_TIPO_ANEXO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE DA.ID_ANEXO IS NULL";
    case 2: return base + " WHERE DA.ID_ANEXO = :ID_ANEXO";
    case 3: return base + " WHERE DA.NMATRICULA = :NMATRICULA ORDER BY DA.DT_ANEXOU DESC, DA.ID_ANEXO DESC";
    case 16: return base + " WHERE DA.ID_GUIA_ENCA = :ID_GUIA_ENCA";
    case 7:
      // The patient's attachments for the history: those of a radiology request typed
      // "RADIOLOGIA", their observation after the request's number.
      return "SELECT DA.ID_ANEXO, DA.NMATRICULA, DA.DT_ANEXOU, DA.ID_TIPO_ANEXO, DA.FLAG_DIGITAL, DA.NUMERO, "
             "DA.RX_REQ_NUMERO, CAST(CASE WHEN DA.RX_REQ_NUMERO IS NULL THEN T.DE_TIPO_ANEXO ELSE 'RADIOLOGIA' END "
             "AS VARCHAR(60)) AS DE_TIPO_ANEXO, CAST(CASE WHEN DA.RX_REQ_NUMERO IS NULL THEN DA.OBSERVACAO "
             "ELSE 'Requisição ' || DA.RX_REQ_NUMERO || ' - ' || COALESCE(DA.OBSERVACAO, '') END AS VARCHAR(240)) "
             "AS OBSERVACAO FROM DOCUMENTO_ANEXO DA LEFT JOIN TIPO_ANEXO T ON T.ID_TIPO_ANEXO = DA.ID_TIPO_ANEXO "
             "WHERE DA.NMATRICULA = :NMATRICULA ORDER BY DA.DT_ANEXOU DESC, DA.ID_ANEXO DESC";
    default: return {};
  }
}

}  // namespace vel
