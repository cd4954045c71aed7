#include "model/u_classe_caduni_psf.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "SEGMENTO", .tamanho = 2, .obrigatorio = true},
    {.campo = "AREA", .tamanho = 4, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "SEGMENTO", "AREA"};
// The unit's name and CNES (and the warning switch of variant 3) come from CADUNI.
constexpr std::string_view kSemFlagSeHouver[] = {"NOMEFANTASIA", "CNES", "FLG_AVISO_PSF"};
}  // namespace

TCampos TCaduni_psf_T::Campos() const { return kCampos; }
TNomes TCaduni_psf_T::Chave() const { return kChave; }
TNomes TCaduni_psf_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TCaduni_psf_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT UP.*, U.NOMEFANTASIA, U.CNES FROM CADUNI_PSF UP LEFT JOIN CADUNI U ON U.CD_UNIDADE = UP.CD_UNIDADE ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE UP.CD_UNIDADE IS NULL";
    case 2: return base + " WHERE UP.CD_UNIDADE = :CD_UNIDADE";
    // The units that cover a segment and area, with each unit's warning switch.
    case 3:
      return "SELECT PSF.*, U.FLG_AVISO_PSF FROM CADUNI_PSF PSF LEFT JOIN CADUNI U ON U.CD_UNIDADE = PSF.CD_UNIDADE "
             "WHERE PSF.SEGMENTO = :SEGMENTO AND PSF.AREA = :AREA ";
    // Areas claimed by more than one unit.
    case 4:
      return base + "WHERE EXISTS(" + "  SELECT * FROM CADUNI_PSF B " + "  WHERE B.SEGMENTO = UP.SEGMENTO " +
             "  AND B.AREA = UP.AREA " + "  AND B.CD_UNIDADE <> UP.CD_UNIDADE) " + "ORDER BY U.NOMEFANTASIA, UP.CD_UNIDADE ";
    default: return {};
  }
}

}  // namespace vel
