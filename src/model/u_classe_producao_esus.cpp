/*
 * Builds the queries over PRODUCAO_ESUS from a single base that adds the specialty and the
 * professional to each sheet. Get_SQL appends at most one filter to it and gives an empty string
 * for an unknown variant.
 */
#include "model/u_classe_producao_esus.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NPRODUCAO", .obrigatorio = true},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_ESPEC", .tamanho = 3},
    {.campo = "NFICHA"},
    {.campo = "FP_Q_AFPA"},
    {.campo = "FP_Q_AFTEMP"},
    {.campo = "FP_Q_CURASIMP"},
    {.campo = "FP_Q_COLEMATE"},
    {.campo = "FP_Q_GLICEMIA"},
    {.campo = "FP_Q_AFALTURA"},
    {.campo = "FP_Q_AFPESO"},
};
// Number first and unit second, the reverse of TProducao's key, which matters to code that reads
// the key by position.
constexpr std::string_view kChave[] = {"NPRODUCAO", "CD_UNIDADE"};
constexpr std::string_view kSemFlag[] = {"ESPECIFICACAO", "CD_CBO", "MEDICO", "CNS_MEDICO"};
}  // namespace

TCampos TProducao_esus_T::Campos() const { return kCampos; }
TNomes TProducao_esus_T::Chave() const { return kChave; }
TNomes TProducao_esus_T::SemFlag() const { return kSemFlag; }

std::string TProducao_esus_T::Get_SQL(int TipoSQL) const {
  // Left joins keep a sheet whose professional or specialty is not found; the four added columns,
  // those of kSemFlag, are then null.
  const std::string base =
      "SELECT D.*, E.ESPECIFICACAO, E.CD_CBO, M.NOME AS MEDICO, M.CNS AS CNS_MEDICO FROM PRODUCAO_ESUS D LEFT JOIN "
      "CADMEDICO M ON M.CD_MEDICO = D.CD_MEDICO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = D.CD_ESPEC ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // CD_UNIDADE is a required field, so this matches no stored sheet and leaves the column
    // layout.
    case 1: return base + " WHERE D.CD_UNIDADE IS NULL";
    case 2: return base + " WHERE D.CD_UNIDADE = :CD_UNIDADE AND D.NPRODUCAO = :NPRODUCAO";
    default: return {};
  }
}

}  // namespace vel
