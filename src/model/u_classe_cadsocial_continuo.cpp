/*
 * Supplies the columns, key and queries for patients' continuous-use items, whose description and
 * unit are looked up in either the stock table or the table of other medicines.
 */
#include "model/u_classe_cadsocial_continuo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "NMATRICULA", .rotulo = "Matrícula", .obrigatorio = true},
    {.campo = "CD_ITEM", .rotulo = "Item", .tamanho = 30, .obrigatorio = true},
    {.campo = "CADPRO", .rotulo = "Produto", .tamanho = 11},
    {.campo = "CD_MEDICAMENTO", .rotulo = "Medicamento"},
    {.campo = "DOSE_DIARIA", .rotulo = "Dose Diária"},
    {.campo = "DOSE_RECEITA", .rotulo = "Dose Receita"},
    {.campo = "POSOLOGIA", .rotulo = "Posologia", .tamanho = 200},
    {.campo = "OBSERVACAO", .rotulo = "Observação", .tamanho = 200},
    {.campo = "DISC1", .rotulo = "Descrição"},
    {.campo = "UNID1", .rotulo = "Unidade"},
};
constexpr std::string_view kChave[] = {"CD_ITEM", "NMATRICULA"};
// These come from the joins, not from CADSOCIAL_CONTINUO. PACIENTE has no entry in kCampos, so it
// gets no label here.
constexpr std::string_view kSemFlag[] = {"DISC1", "UNID1", "PACIENTE"};
}  // namespace

TCampos TCadsocial_continuo_T::Campos() const { return kCampos; }
TNomes TCadsocial_continuo_T::Chave() const { return kChave; }
TNomes TCadsocial_continuo_T::SemFlag() const { return kSemFlag; }

std::string TCadsocial_continuo_T::Get_SQL(int TipoSQL) const {
  // COALESCE works column by column and prefers the stock product. An item with only
  // CD_MEDICAMENTO finds no CADEST row, so both values come from CADEST_OUTROS; if CADEST has a
  // description but a null unit, only the unit is taken from there.
  const std::string base =
      "SELECT C.*, COALESCE(E.DISC1, O.DISC1) AS DISC1, COALESCE(E.UNID1, O.UNID1) AS UNID1, P.NOME AS PACIENTE FROM CADSOCIAL_CONTINUO C LEFT JOIN CADEST E ON E.CADPRO = C.CADPRO LEFT JOIN CADEST_OUTROS O ON O.CD_MEDICAMENTO = C.CD_MEDICAMENTO LEFT JOIN CADSOCIAL P ON P.NMATRICULA = C.NMATRICULA";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE C.NMATRICULA = -1";
    case 2: return base + " WHERE C.NMATRICULA = :NMATRICULA";
    default: return {};
  }
}

}  // namespace vel
