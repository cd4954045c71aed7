#include "model/u_classe_agendatransp.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_AGENDATRANSP", .rotulo = "Código", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .rotulo = "Unidade"},
    {.campo = "NMATRICULA", .rotulo = "Paciente"},
    {.campo = "DATAAGEND", .rotulo = "Data do Agendamento"},
    {.campo = "DATA", .rotulo = "Data da Consulta", .mascara = "!99/99/9999;1;_"},
    {.campo = "HORA", .rotulo = "Hora da Consulta", .mascara = "!99:99;1;_"},
    {.campo = "DATASAIDA", .rotulo = "Data de Saída", .mascara = "!99/99/9999;1;_"},
    {.campo = "HORASAIDA", .rotulo = "Hora de Saída", .mascara = "!99:99;1;_"},
    {.campo = "DESTINO", .rotulo = "Destino"},
    {.campo = "CD_AGENDATRANSP_TIPO", .rotulo = "Tipo de Vaga"},
    {.campo = "FLG_TIPO_CONSULTA", .rotulo = "Tipo de Consulta", .tamanho = 10},
    {.campo = "CD_ESPEC", .rotulo = "Especialidade", .tamanho = 3},
    {.campo = "OBSERVACAO", .rotulo = "Observação"},
    {.campo = "ONDE_BUSCAR", .rotulo = "Onde Buscar", .tamanho = 200},
    {.campo = "FONE", .rotulo = "Telefone", .mascara = "!\\(99\\)#9999-9999;1;_", .tamanho = 14},
    {.campo = "CD_VEICULO", .rotulo = "Veículo"},
    {.campo = "CD_FUNC", .rotulo = "Motorista"},
    {.campo = "CD_VIAGEM", .rotulo = "Viagem"},
};
constexpr std::string_view kChave[] = {"CD_AGENDATRANSP"};
}  // namespace

TCampos TAgendatransp_T::Campos() const { return kCampos; }
TNomes TAgendatransp_T::Chave() const { return kChave; }

std::string TAgendatransp_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT A.* FROM AGENDATRANSP A ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE A.CD_AGENDATRANSP = :CD_AGENDATRANSP";
    default: return {};
  }
}

}  // namespace vel
