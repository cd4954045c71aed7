/*
 * Supplies the column tables and the SELECT texts for the certificates of an encounter sheet.
 * Get_SQL turns a statement number into a text: some numbers add a WHERE to one shared SELECT, the
 * others bring a SELECT of their own. The protected overrides hand constant tables to the base
 * class, so no state is kept between calls. Parameters stay in the text as named placeholders such
 * as :NFICHA, to be bound by whoever opens the query.
 */
#include "model/u_classe_fichaatendimento_atestado.h"

namespace vel {

namespace {
// The three required columns are the same three as in kChave, so a change of key has to be made in
// both tables.
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_ATESTADO", .obrigatorio = true},
    {.campo = "FLG_TIPO", .tamanho = 1},
    {.campo = "CD_CID", .tamanho = 5},
    {.campo = "HR_INICIO", .mascara = "!99:99;1;_"},
    {.campo = "HR_FIM", .mascara = "!99:99;1;_"},
    {.campo = "QT_DIAS"},
    {.campo = "NM_ACOMPANHANTE"},
    {.campo = "DE_TITULO"},
    {.campo = "DE_TEXTO", .tamanho = 1024},
    {.campo = "DE_COMPLEMENTO", .tamanho = 256},
    {.campo = "CD_MEDICO"},
    {.campo = "FLG_IMPRIMIU", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_ATESTADO"};
constexpr std::string_view kSemFlag[] = {"DE_CID", "MEDICO"};
// Columns that just some kinds bring: DE_DETALHE comes with 3, the MEDICO_ trio with 6, UNIDADE,
// CID and ESPECIALIDADE with 4 and 5.
constexpr std::string_view kSemFlagSeHouver[] = {"DE_TIPO",         "DE_DETALHE",         "DATA",    "MEDICO_CONSELHO",
                                                 "MEDICO_REGISTRO", "MEDICO_CONSELHO_UF", "UNIDADE", "CID",
                                                 "CD_ESPEC",        "ESPECIALIDADE"};

// The sheet is joined to supply its CD_MEDICO when the certificate has none: with A.CD_MEDICO null
// and FA.CD_MEDICO 12, MEDICO is the name of 12. LEFT joins keep a certificate that has no
// professional or no CID.
const std::string kBaseFichaatendimentoAtestado =
    "SELECT A.*, M.NOME AS MEDICO, C.DESCRICAO AS DE_CID FROM FICHAATENDIMENTO_ATESTADO A "
    "LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = A.CD_UNIDADE AND FA.NFICHA = A.NFICHA "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(A.CD_MEDICO, FA.CD_MEDICO) "
    "LEFT JOIN CID C ON C.CD_CID = A.CD_CID ";

// Relies on the alias A for the certificate, which kinds 2 and 6 both give it.
const std::string kUmFichaatendimentoAtestado =
    " WHERE A.CD_UNIDADE = :CD_UNIDADE AND A.NFICHA = :NFICHA AND A.CD_ATESTADO = :CD_ATESTADO ";

// The list of a sheet. The grid's "Data" and "Médico" read the sheet's date and
// the issuer's name, which the kind's own columns do not give.
std::string ListaDaFicha() {
  // Trimmed: the literals make a CHAR of the longest, which the plan summary would
  // write padded before its three blanks.
  return "SELECT A.*, "
         "TRIM(CASE WHEN A.FLG_TIPO = 'C' THEN 'COMPARECIMENTO'      WHEN A.FLG_TIPO = 'A' THEN 'AFASTAMENTO'      "
         "WHEN A.FLG_TIPO = 'P' THEN 'ACOMPANHANTE'      ELSE 'LIVRE' END) AS DE_TIPO, "
         "CASE WHEN A.FLG_TIPO = 'C' THEN SUBSTRING(A.HR_INICIO FROM 1 FOR 5)||' ATÉ '||SUBSTRING(A.HR_FIM FROM 1 FOR 5) "
         "WHEN A.FLG_TIPO = 'A' THEN A.QT_DIAS||' DIAS' WHEN A.FLG_TIPO = 'P' THEN A.NM_ACOMPANHANTE END AS DE_DETALHE, "
         "(SELECT F.DATA FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = A.CD_UNIDADE AND F.NFICHA = A.NFICHA) AS DATA, "
         "(SELECT M.NOME FROM FICHAATENDIMENTO F JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(A.CD_MEDICO, F.CD_MEDICO) "
         "WHERE F.CD_UNIDADE = A.CD_UNIDADE AND F.NFICHA = A.NFICHA) AS MEDICO "
         "FROM FICHAATENDIMENTO_ATESTADO A WHERE A.CD_UNIDADE = :CD_UNIDADE AND A.NFICHA = :NFICHA ORDER BY A.CD_ATESTADO";
}

// The patient's certificates over every unit, newest sheet first; the professional
// is the sheet's (history) or the certificate's own first (clinical history frame).
std::string DoPacienteFichaatendimentoAtestado(bool proprioPrimeiro) {
  // One expression serves the CD_MEDICO column and the join to CADMEDICO, so code and name stay
  // those of the same person. With 5 on the certificate and 9 on the sheet, false gives 9 and true
  // gives 5. FA is the certificate here, while in the base SELECT it is the sheet.
  const std::string medico = proprioPrimeiro ? "COALESCE(FA.CD_MEDICO, F.CD_MEDICO)" : "F.CD_MEDICO";
  // The sheet is an inner join because the patient filter reads it. The CASE has no ELSE, so a
  // type outside its four codes gives a null DE_TIPO, where kind 3 would show LIVRE.
  return "SELECT FA.CD_UNIDADE, FA.NFICHA, FA.CD_ATESTADO, FA.FLG_TIPO, FA.CD_CID, FA.HR_INICIO, FA.HR_FIM, FA.QT_DIAS, "
         "FA.NM_ACOMPANHANTE, FA.DE_TITULO, FA.DE_TEXTO, FA.DE_COMPLEMENTO, FA.FLG_IMPRIMIU, F.DATA, "
         "U.NOMEFANTASIA AS UNIDADE, " +
         medico +
         " AS CD_MEDICO, M.NOME AS MEDICO, C.DESCRICAO AS CID, F.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE, "
         "CASE FA.FLG_TIPO WHEN 'C' THEN 'COMPARECIMENTO' WHEN 'A' THEN 'AFASTAMENTO' WHEN 'P' THEN 'ACOMPANHANTE' "
         "WHEN 'L' THEN 'LIVRE' END AS DE_TIPO "
         "FROM FICHAATENDIMENTO_ATESTADO FA "
         "JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FA.CD_UNIDADE AND F.NFICHA = FA.NFICHA "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = " +
         medico +
         " LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
         "LEFT JOIN CID C ON C.CD_CID = FA.CD_CID "
         "WHERE F.NMATRICULA = :NMATRICULA ORDER BY F.DATA DESC ";
}
}  // namespace

TCampos TFichaatendimento_atestado_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_atestado_T::Chave() const { return kChave; }
TNomes TFichaatendimento_atestado_T::SemFlag() const { return kSemFlag; }
TNomes TFichaatendimento_atestado_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TFichaatendimento_atestado_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return kBaseFichaatendimentoAtestado;
    // A required key column is asked to be null, which gives the columns with no rows.
    case 1: return kBaseFichaatendimentoAtestado + " WHERE A.CD_UNIDADE IS NULL";
    case 2: return kBaseFichaatendimentoAtestado + kUmFichaatendimentoAtestado;
    case 3: return ListaDaFicha();
    case 4: return DoPacienteFichaatendimentoAtestado(false);
    case 5: return DoPacienteFichaatendimentoAtestado(true);
    case 6:
      return "SELECT A.*, M.NOME AS MEDICO, C.DESCRICAO AS DE_CID, M.TIPCODIGO AS MEDICO_CONSELHO, "
             "M.NUMEROCR AS MEDICO_REGISTRO, M.UFCR AS MEDICO_CONSELHO_UF FROM FICHAATENDIMENTO_ATESTADO A "
             "LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = A.CD_UNIDADE AND FA.NFICHA = A.NFICHA "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(A.CD_MEDICO, FA.CD_MEDICO) "
             "LEFT JOIN CID C ON C.CD_CID = A.CD_CID " +
             kUmFichaatendimentoAtestado;
    case 7: return kBaseFichaatendimentoAtestado + " WHERE (A.CD_UNIDADE = :CD_UNIDADE) AND (A.NFICHA = :NFICHA) ";
    // An unknown number gives an empty text, not an error.
    default: return {};
  }
}

}  // namespace vel
