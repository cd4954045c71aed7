/*
 * Describes the entries of the waiting list and builds the queries that read them with patient,
 * unit, specialty, procedure, professional and vacancy type. One base query does the joins and
 * keeps the entries with a null FLG_AGENDOU; the variants narrow it further. A number without a
 * case gives an empty string.
 */
#include "model/u_classe_espera.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_ESPERA", .rotulo = "ID", .obrigatorio = true},
    {.campo = "NMATRICULA", .rotulo = "Nº Matrícula", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade", .obrigatorio = true},
    {.campo = "CD_ESPEC", .rotulo = "Cód.Especialidade", .tamanho = 3},
    {.campo = "ID_PROCED", .rotulo = "ID Procedimento"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_TIPO_VAGA"},
    {.campo = "DT_LANCTO", .rotulo = "Data Lançamento", .mascara = "!99/99/9999;1;_"},
    {.campo = "FLG_PRIORIDADE",
     .rotulo = "Prioridade",
     .restricao = "(FLG_PRIORIDADE='Urgente') OR (FLG_PRIORIDADE='Alta') OR (FLG_PRIORIDADE='Normal') OR "
                  "(FLG_PRIORIDADE='Baixa')"},
    {.campo = "OBSER", .rotulo = "Observação", .tamanho = 50},
    {.campo = "FLG_CONSULTA"},
    {.campo = "FLG_AGENDOU"},
};
constexpr std::string_view kChave[] = {"ID_ESPERA"};
// These columns come from the joined tables and not from ESPERA, so the list has to follow the
// column list of Get_SQL.
constexpr std::string_view kSemFlag[] = {"PACIENTE",          "SEXO",      "DATANASCIMENTO", "CELULAR",       "FONE",
                                         "ENDERECO_COMPLETO", "BAIRRO",    "NOMEFANTASIA",   "ESPECIFICACAO", "CD_CBO",
                                         "CD_PROCED",         "DE_PROCED", "MEDICO",         "DE_TIPO_VAGA"};
}  // namespace

TCampos TEspera_T::Campos() const { return kCampos; }
TNomes TEspera_T::Chave() const { return kChave; }
TNomes TEspera_T::SemFlag() const { return kSemFlag; }

std::string TEspera_T::Get_SQL(int TipoSQL) const {
  // The base already holds its WHERE, so a variant must continue with AND. The left joins keep an
  // entry without a professional or procedure. ENDERECO_COMPLETO is null when either the street or
  // the number is null.
  const std::string base =
      "SELECT E.*, P.NOME AS PACIENTE, P.SEXO, P.DATANASCIMENTO, P.CELULAR, P.FONE, "
      "P.ENDERECO||' '||P.NUMERO AS ENDERECO_COMPLETO, B.DESCRICAO AS BAIRRO, U.NOMEFANTASIA, C.ESPECIFICACAO, "
      "C.CD_CBO, PR.CD_PROCED, PR.DE_PROCED, M.NOME AS MEDICO, V.DE_TIPO_VAGA FROM ESPERA E "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA "
      "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE "
      "LEFT JOIN ESPECIALIDADES C ON C.CD_ESPEC = E.CD_ESPEC "
      "LEFT JOIN PROCEDIMENTO PR ON PR.ID_PROCED = E.ID_PROCED "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO "
      "LEFT JOIN TIPO_VAGA V ON V.CD_TIPO_VAGA = E.CD_TIPO_VAGA "
      "WHERE (E.FLG_AGENDOU IS NULL) ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // An id that no entry is expected to have, so the query returns the columns without rows.
    case 1: return base + " AND (E.ID_ESPERA = -1) ";
    case 2: return base + " AND (E.ID_ESPERA = :ID_ESPERA) ";
    case 3: return base + " AND (E.NMATRICULA = :NMATRICULA) ";
    default: return {};
  }
}

}  // namespace vel
