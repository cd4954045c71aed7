/*
 * Builds the SELECT texts for the X-ray exams with the names of their specialty, procedure, class,
 * group and report model. Variants extend one joined base, except the lookup by procedure, which
 * reads the exam table alone.
 */
#include "model/u_classe_rx_exame.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_RX_EXAME", .rotulo = "Cód. Exame", .obrigatorio = true},
    {.campo = "DE_RX_EXAME", .rotulo = "Descriçao Exame", .tamanho = 70},
    {.campo = "RX_RESUL_PADRAO", .rotulo = "Resultado Padrão"},
    {.campo = "VL_RX_EXAME", .rotulo = "Valor do Exame"},
};
constexpr std::string_view kChave[] = {"CD_RX_EXAME"};
constexpr std::string_view kSemFlag[] = {"ESPECIFICACAO", "CD_CBO", "PROCED", "DE_CLASS", "DE_LAUDO_MODELO", "DE_GRUPOEXA"};
}  // namespace

TCampos TRx_exame_T::Campos() const { return kCampos; }
TNomes TRx_exame_T::Chave() const { return kChave; }
TNomes TRx_exame_T::SemFlag() const { return kSemFlag; }

std::string TRx_exame_T::Get_SQL(int TipoSQL) const {
  // The class is matched by service and class code together, so a class code is read within its
  // service. An exam lacking any of these links is still returned, with nulls.
  const std::string base =
      "SELECT RX.*, E.ESPECIFICACAO, E.CD_CBO, C.NOME AS PROCED, SC.DE_CLASS, G.DE_GRUPOEXA, M.DE_LAUDO_MODELO "
      "FROM RX_EXAME RX LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = RX.CD_ESPEC "
      "LEFT JOIN CADPROCED C ON C.CD_PROCED = RX.CD_PROCED LEFT JOIN RX_EXAME_GRUPO G ON G.CD_GRUPOEXA = RX.CD_GRUPOEXA "
      "LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = RX.CD_SERVICO AND SC.CD_CLASS = RX.CD_CLASS "
      "LEFT JOIN RX_LAUDO_MODELO M ON M.CD_LAUDO_MODELO = RX.CD_LAUDO_MODELO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE RX.CD_RX_EXAME IS NULL ";
    case 2: return base + " WHERE RX.CD_RX_EXAME = :CD_RX_EXAME ";
    case 3: return base + " WHERE RX.DE_RX_EXAME LIKE :DE_RX_EXAME ";
    // Returns just a code, and with no order given the database chooses which one when several
    // exams share the procedure.
    case 4: return "SELECT FIRST 1 CD_RX_EXAME FROM RX_EXAME WHERE CD_PROCED = :CD_PROCED ";
    // The X-ray exam's own active mark, named by its table beside the joined ones.
    case 5: return base + " WHERE RX.FLG_ATIVO = 'S' AND RX.CD_RX_EXAME = :CD_RX_EXAME ";
    default: return {};
  }
}

}  // namespace vel
