#include "model/u_classe_fichaatendimento_evolucao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_ITEM", .rotulo = "Item", .obrigatorio = true},
    {.campo = "DATA", .rotulo = "Horário do Lançamento"},
    {.campo = "CD_MEDICO", .rotulo = "Profissional"},
    {.campo = "CD_ESPEC", .rotulo = "Especialidade"},
    {.campo = "CD_SITUACAO", .rotulo = "Situação"},
    {.campo = "EVOLUCAO", .rotulo = "Evolução do Paciente"},
    {.campo = "PRESSAO1", .rotulo = "P.A. (mmHg)", .formato = "#,##0"},
    {.campo = "PRESSAO2", .rotulo = "P.A. (mmHg)", .formato = "#,##0"},
    {.campo = "TEMPERATURA", .rotulo = "Temp (°C)", .formato = "#,##0.0"},
    {.campo = "BPM", .rotulo = "Pulso (BPM)", .formato = "#,##0"},
    {.campo = "RPM", .rotulo = "Resp. (RPM)", .formato = "#,##0"},
    {.campo = "GLICEMIA_CAPILAR", .rotulo = "Glic. (mg/dl)", .formato = "#,##0"},
    {.campo = "SATURACAO", .rotulo = "Satur. (%)", .formato = "#,##0.##"},
    {.campo = "SONDA_SNG", .rotulo = "Sonda SNG"},
    {.campo = "SONDA_SVD", .rotulo = "Sonda SVD"},
    {.campo = "DRENO", .rotulo = "Dreno"},
    {.campo = "FRACAO_O2", .rotulo = "Fração Oxigênio"},
    {.campo = "FEZES", .rotulo = "Fezes"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_ITEM"};
constexpr std::string_view kSemFlag[] = {"NOMECOMPLETO", "MEDICO", "ESPEC", "DE_SITUACAO"};
constexpr std::string_view kSemFlagSeHouver[] = {"MEDICO_CONSELHO", "MEDICO_REGISTRO", "MEDICO_CONSELHO_UF"};

const std::string kColunas = "SELECT FE.*, ES.DE_SITUACAO, M.NOME AS MEDICO, E.ESPECIFICACAO AS ESPEC, U.NOMECOMPLETO";
const std::string kConselho =
    ", M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS MEDICO_REGISTRO, M.UFCR AS MEDICO_CONSELHO_UF";
const std::string kJuncoes =
    " FROM FICHAATENDIMENTO_EVOLUCAO FE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FE.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = FE.CD_ESPEC LEFT JOIN USUARIOS U ON U.CODIGO = FE.CD_USUARIO "
    "LEFT JOIN EVOLUCAO_SITUACAO ES ON ES.CD_SITUACAO = FE.CD_SITUACAO ";
const std::string kDaFicha = "WHERE FE.CD_UNIDADE = :CD_UNIDADE AND FE.NFICHA = :NFICHA";
const std::string kNotas = " AND FE.FLG_ANOTACAO = 'S'";
const std::string kEvolucoes = " AND COALESCE(FE.FLG_ANOTACAO, 'N') = 'N'";
const std::string kRecentesFichaatendimentoEvolucao = " ORDER BY FE.DATA DESC, FE.CD_ITEM DESC";
const std::string kCronologica = " ORDER BY FE.DATA, FE.CD_ITEM";
}  // namespace

TCampos TFichaatendimento_evolucao_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_evolucao_T::Chave() const { return kChave; }
TNomes TFichaatendimento_evolucao_T::SemFlag() const { return kSemFlag; }
TNomes TFichaatendimento_evolucao_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TFichaatendimento_evolucao_T::Get_SQL(int TipoSQL) const {
  const std::string base = kColunas + kJuncoes;
  const std::string impressao = kColunas + kConselho + kJuncoes + kDaFicha;
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE FE.CD_UNIDADE IS NULL";
    case 2: return base + kDaFicha + kRecentesFichaatendimentoEvolucao;
    case 3: return base + kDaFicha + " AND FE.CD_ITEM = :CD_ITEM";
    case 4: return impressao + kCronologica;
    case 5:
      // The print columns without the situation.
      return "SELECT FE.*, M.NOME AS MEDICO, E.ESPECIFICACAO AS ESPEC, U.NOMECOMPLETO" + kConselho +
             " FROM FICHAATENDIMENTO_EVOLUCAO FE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FE.CD_MEDICO "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = FE.CD_ESPEC LEFT JOIN USUARIOS U ON U.CODIGO = FE.CD_USUARIO " +
             kDaFicha + kCronologica;
    case 7: return base + kDaFicha + kNotas + kRecentesFichaatendimentoEvolucao;
    case 8: return base + kDaFicha + kEvolucoes + kRecentesFichaatendimentoEvolucao;
    case 10: return impressao + kNotas + kCronologica;
    case 11: return impressao + kEvolucoes + kCronologica;
    // The evolutions of a patient's sheets, in date order.
    case 6:
      return base +
             "WHERE EXISTS (SELECT 1 FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = FE.CD_UNIDADE AND F.NFICHA = FE.NFICHA "
             "AND F.NMATRICULA = :NMATRICULA) ORDER BY FE.DATA, FE.CD_UNIDADE, FE.NFICHA, FE.CD_ITEM";
    case 12: return base + kDaFicha + " ORDER BY FE.CD_ITEM DESC";
    default: return {};
  }
}

}  // namespace vel
