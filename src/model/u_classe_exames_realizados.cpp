/*
 * Serves two linked tables: the exams done for a patient, and their results, several of which can
 * hang on one exam through the shared ID. The first type reads the exams with their lookup names,
 * by key, patient or form, and also joins the results in the kinds that present them under the
 * column names of the laboratory's own exams, such as CD_EXAME and DE_RESULTADO. The second type
 * reads and describes the result rows themselves.
 */
#include "model/u_classe_exames_realizados.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID", .rotulo = "ID", .obrigatorio = true},
    {.campo = "NMATRICULA", .rotulo = "NMATRICULA", .obrigatorio = true},
    {.campo = "CD_LOCAL", .rotulo = "LUGAR", .obrigatorio = true},
    {.campo = "EXAME", .rotulo = "EXAME", .tamanho = 200},
    {.campo = "RESULTADO", .rotulo = "RESULTADO"},
    {.campo = "DATA", .rotulo = "DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "CD_PROCED", .rotulo = "CD_PROCED", .tamanho = 11},
    {.campo = "CD_EXAME", .rotulo = "CD_EXAME"},
};
constexpr std::string_view kChave[] = {"ID"};
constexpr std::string_view kSemFlag[] = {"PACIENTE", "TIPO_EXAME", "PROCED", "LOCAL_NOME", "MEDICO", "DE_SERVICO"};

// TIPO_EXAME is the catalogue's name for the exam; the alias keeps it apart from the row's own
// EXAME text, which R.* already brings. Left joins keep rows that lack a catalogue exam,
// procedure, service or professional.
constexpr std::string_view kBaseExamesRealizados =
    "SELECT R.*, P.NOME AS PACIENTE, E.EXAME AS TIPO_EXAME, PR.NOME AS PROCED, T.LUGAR AS LOCAL_NOME, "
    "M.NOME AS MEDICO, S.DE_SERVICO FROM EXAMES_REALIZADOS R LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA "
    "LEFT JOIN EXAMES E ON E.CD_EXAME = R.CD_EXAME LEFT JOIN CADPROCED PR ON PR.CD_PROCED = R.CD_PROCED "
    "LEFT JOIN TELEFONES_UTEIS T ON T.CONT = R.CD_LOCAL LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
    "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = R.CD_SERVICO ";

constexpr TCampo kCamposResultados[] = {
    {.campo = "ID", .rotulo = "ID", .obrigatorio = true},
    {.campo = "CD_SERVICO", .rotulo = "CD_SERVICO", .obrigatorio = true},
    {.campo = "CD_ITEM", .rotulo = "CD_ITEM", .obrigatorio = true},
    {.campo = "RESULTADO", .rotulo = "RESULTADO", .tamanho = 200},
};
// One exam can have results for several services, and each service several items, so ID alone does
// not identify a result.
constexpr std::string_view kChaveResultados[] = {"ID", "CD_SERVICO", "CD_ITEM"};
constexpr std::string_view kSemFlagResultados[] = {"DE_ITEM", "DE_UNIDADE"};
}  // namespace

TCampos TExames_realizados_T::Campos() const { return kCampos; }
TNomes TExames_realizados_T::Chave() const { return kChave; }
TNomes TExames_realizados_T::SemFlag() const { return kSemFlag; }

std::string TExames_realizados_T::Get_SQL(int TipoSQL) const {
  const std::string base(kBaseExamesRealizados);
  // Shared by the kinds that read one form. It needs EXAMES_REALIZADOS aliased as R and no earlier
  // WHERE, and any further condition must follow with AND.
  const std::string ficha = " WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.NFICHA = :NFICHA";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE R.ID IS NULL";
    case 2: return base + " WHERE R.ID = :ID";
    case 3: return base + " WHERE R.NMATRICULA = :NMATRICULA ORDER BY R.DATA, R.ID";
    case 4:
      // Fills the places that a laboratory requisition would have: the unit and result codes are a
      // constant 0, and NR_REQUI is the ID as text, so 57 becomes '57'. The service group stands
      // for both group and subgroup. EXAME_IT falls back to the service's name when the item is
      // not described in CADSERVICO_ITENS.
      return "SELECT 0 AS CD_UNIDADE, CAST(R.ID AS VARCHAR(12)) AS NR_REQUI, RR.CD_ITEM, RR.CD_SERVICO AS CD_EXAME, "
             "0 AS CD_RESUL, RR.RESULTADO AS DE_RESULTADO, G.DE_GRUPO_SERVICO AS NM_GRUPOEXA, G.DE_GRUPO_SERVICO AS "
             "NM_SUBGRUPOEXA, S.DE_SERVICO AS EXAME, COALESCE(SI.DE_ITEM, S.DE_SERVICO) AS EXAME_IT, SI.DE_UNIDADE AS "
             "DE_ABREVIACAO FROM EXAMES_REALIZADOS R INNER JOIN EXAMES_REALIZADOS_RESULTADOS RR ON RR.ID = R.ID "
             "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = RR.CD_SERVICO LEFT JOIN CADSERVICO_GRUPO G ON "
             "G.CD_GRUPO_SERVICO = S.CD_GRUPO_SERVICO LEFT JOIN CADSERVICO_ITENS SI ON SI.CD_SERVICO = RR.CD_SERVICO "
             "AND SI.CD_ITEM = RR.CD_ITEM WHERE R.ID = :ID AND RR.CD_SERVICO = :CD_SERVICO ORDER BY RR.CD_ITEM";
    case 5: return base + ficha + " ORDER BY R.DATA, R.ID";
    // Unlike kind 2, it finds the exam only if it belongs to the given form.
    case 6: return base + ficha + " AND R.ID = :ID";
    case 7:
      // There is no DISTINCT, so two exams of the same service give its procedure twice. Services
      // without a procedure are left out.
      return "SELECT S.CD_PROCED FROM EXAMES_REALIZADOS R INNER JOIN CADSERVICO S ON S.CD_SERVICO = R.CD_SERVICO" + ficha +
             " AND S.CD_PROCED IS NOT NULL";
    case 8:
      // The inner join gives one row per result, so an exam with no result recorded does not
      // appear.
      return "SELECT R.CD_UNIDADE, R.NFICHA, RR.CD_ITEM, RR.CD_SERVICO AS CD_EXAME, RR.RESULTADO AS DE_RESULTADO, "
             "R.DATA FROM EXAMES_REALIZADOS R INNER JOIN EXAMES_REALIZADOS_RESULTADOS RR ON RR.ID = R.ID" +
             ficha;
    default: return {};
  }
}

TCampos TExames_realizados_resultados_T::Campos() const { return kCamposResultados; }
TNomes TExames_realizados_resultados_T::Chave() const { return kChaveResultados; }
// Only kind 3 brings these names, from CADSERVICO_ITENS; the other kinds select from the results
// table alone.
TNomes TExames_realizados_resultados_T::SemFlagSeHouver() const { return kSemFlagResultados; }

std::string TExames_realizados_resultados_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM EXAMES_REALIZADOS_RESULTADOS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE ID IS NULL";
    // Returns all the results of one exam, across its services, because it filters by ID only.
    case 2: return base + " WHERE ID = :ID";
    case 3:
      // A result whose item is not in CADSERVICO_ITENS is still listed, labelled 'RESULTADO:' and
      // without a unit; a null item number is shown as 0. Item 4 without a description keeps its 4
      // but takes that label.
      return "SELECT R.ID, R.CD_SERVICO, COALESCE(R.CD_ITEM, 0) AS CD_ITEM, COALESCE(I.DE_ITEM, 'RESULTADO:') AS "
             "DE_ITEM, I.DE_UNIDADE, R.RESULTADO FROM EXAMES_REALIZADOS_RESULTADOS R LEFT JOIN CADSERVICO_ITENS I ON "
             "I.CD_SERVICO = R.CD_SERVICO AND I.CD_ITEM = R.CD_ITEM WHERE R.ID = :ID AND R.CD_SERVICO = :CD_SERVICO "
             "ORDER BY R.CD_ITEM";
    default: return {};
  }
}

}  // namespace vel
