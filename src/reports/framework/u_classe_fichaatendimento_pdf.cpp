#include "reports/framework/u_classe_fichaatendimento_pdf.h"

namespace vel {

namespace {

constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true}, {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_USUARIO", .obrigatorio = true}, {.campo = "DATA", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "CD_PROTOCOLO", .tamanho = 100},    {.campo = "PDF_ARQUIVO"},
    {.campo = "PDF_CERTIFICADO", .tamanho = 50},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};

}  // namespace

TCampos TFichaatendimento_pdf_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_pdf_T::Chave() const { return kChave; }

std::string TFichaatendimento_pdf_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM FICHAATENDIMENTO_PDF";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE (CD_UNIDADE = -1) " + "AND (NFICHA = -1)";
    case 2: return base + " WHERE (CD_UNIDADE = :CD_UNIDADE) " + "AND (NFICHA = :NFICHA)";
    case 3:
      return "SELECT PDF_ARQUIVO, PDF_CERTIFICADO FROM FICHAATENDIMENTO_PDF WHERE (CD_UNIDADE = :CD_UNIDADE) AND (NFICHA = :NFICHA) AND ((DATA <= CAST(:HOJE AS DATE) - 1) OR (PDF_CERTIFICADO IS NOT NULL)) ";
    case 4: return "SELECT PDF_ARQUIVO, PDF_CERTIFICADO FROM FICHAATENDIMENTO_PDF WHERE (CD_PROTOCOLO = :CD_PROTOCOLO) ";
    default: return {};
  }
}

}  // namespace vel
