#include "data/u_classe_turno.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TURNO", .rotulo = "Cód.Turno", .obrigatorio = true},
    {.campo = "DESCRICAO", .rotulo = "Turno Atendimento", .tamanho = 60},  // the column's own size (wider than 50)
    {.campo = "HORAINI", .rotulo = "Hora Início", .mascara = "!99:99;1;_"},
    {.campo = "HORAFIM", .rotulo = "Hora Fim", .mascara = "!99:99;1;_"},
};
constexpr std::string_view kChave[] = {"CD_TURNO"};
}  // namespace

TCampos TTurno_T::Campos() const { return kCampos; }
TNomes TTurno_T::Chave() const { return kChave; }

std::string TTurno_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM TURNO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_TURNO IS NULL";
    case 2: return base + " WHERE CD_TURNO = :CD_TURNO";
    case 3: return base + " ORDER BY CD_TURNO ";
    case 4: return base + " WHERE DESCRICAO LIKE '%' || :DESCRICAO || '%' ";
    default: return {};
  }
}

}  // namespace vel
