/*
 * Describes the health-unit table to TClasse_Base and builds its queries. The column, key and
 * joined-name arrays are constants returned by the three short overrides, and Get_SQL picks a
 * query by number. Some variants extend one wide SELECT that resolves the unit's codes into names;
 * the others are narrow lists that skip those joins. Nothing is executed here and no state is
 * kept: parameters stay as named placeholders for the caller to fill, and an unknown number gives
 * an empty string.
 */
#include "model/u_classe_caduni.h"

namespace vel {

namespace {
// Designated initializers must follow the member order of TCampo, so mascara goes before tamanho,
// and tamanho before obrigatorio; members left out take their defaults. A size has to hold the
// value with its mask punctuation if that is stored: the CNPJ mask makes 18 characters, within its
// 20, and the CEP mask makes 9, within its 10. The doubled backslash in a mask is a single one in
// the string, marking the next character as a literal.
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE",
     .rotulo = "Código",
     .obrigatorio = true,
     .restricao = "VALUE IS NOT NULL",
     .mensagem = "O Código da Unidade é obrigatório!"},
    {.campo = "RAZAOSOCIAL", .rotulo = "Razão Social", .tamanho = 80},
    {.campo = "NOMEFANTASIA", .rotulo = "Nome Fantasia", .tamanho = 80},
    {.campo = "ID", .rotulo = "Tipo", .tamanho = 2},
    {.campo = "CGC", .rotulo = "CNPJ", .mascara = "!99.999.999/9999-99;1;_", .tamanho = 20},
    {.campo = "LOGRADOURO", .rotulo = "Endereço", .tamanho = 60},
    {.campo = "NUMERO", .rotulo = "Número", .tamanho = 10},
    {.campo = "COMPLEMENTO", .rotulo = "Complemento", .tamanho = 60},
    {.campo = "BAIRRO", .rotulo = "Bairro", .tamanho = 60},
    {.campo = "TEL", .rotulo = "Telefone", .mascara = "!\\(999\\)9999-9999;1;_", .tamanho = 40},
    {.campo = "CEP", .rotulo = "CEP", .mascara = "99999\\-999;1;_", .tamanho = 10},
    {.campo = "CD_MUNICIPIO", .rotulo = "Cod. Município", .tamanho = 7},
    {.campo = "UF", .rotulo = "UF", .tamanho = 2},
    {.campo = "CD_TIPOPREST", .rotulo = "Tipo Prestador"},
    {.campo = "CD_TIPOUNI", .rotulo = "Tipo Unidade"},
    {.campo = "CD_TURNO", .rotulo = "Turno Atendimento"},
    {.campo = "CD_FLUXO", .rotulo = "Fluxo Clientela"},
    {.campo = "FOLHAS", .rotulo = "Folhas", .tamanho = 4},
    {.campo = "IR", .rotulo = "IR", .tamanho = 1},
    {.campo = "DISTSANITARIO", .rotulo = "Distr.", .tamanho = 4},
    {.campo = "REGIAO", .rotulo = "Região", .tamanho = 4},
    {.campo = "NOMEBANCO", .rotulo = "Banco", .tamanho = 20},
    {.campo = "CONTACORRENTE", .rotulo = "Conta Corrente", .tamanho = 15},
    {.campo = "CONTRATO", .rotulo = "Contrato", .tamanho = 20},
    {.campo = "DATAPUBLICACAO", .rotulo = "Data Publicação", .mascara = "!99/99/9999;1;_"},
    {.campo = "DATAPREENCHIMENTO", .rotulo = "Data Preenchimento", .mascara = "!99/99/9999;1;_"},
    {.campo = "CONSMEDICO", .rotulo = "Consultório Médico", .tamanho = 2},
    {.campo = "EQUIPODONT", .rotulo = "Equipe Odonto", .tamanho = 2},
    {.campo = "SGESSO", .rotulo = "Sala Gesso", .tamanho = 2},
    {.campo = "SPEQCIR", .rotulo = "Sala Pequena Cirurgia", .tamanho = 2},
    {.campo = "SCIRAMB", .rotulo = "Sala Cirurgia Ambulatorial", .tamanho = 2},
    {.campo = "QUANT", .rotulo = "..."},
    {.campo = "HORAS", .rotulo = "...", .tamanho = 5},
    {.campo = "AGENCIA", .rotulo = "Agência", .tamanho = 5},
    {.campo = "PROF", .rotulo = "Profissional Responsável", .tamanho = 50},
    {.campo = "GESTOR", .rotulo = "Gestor", .tamanho = 60},
    {.campo = "DIR", .rotulo = "DIR", .tamanho = 60},
    {.campo = "ENDERECODIR", .rotulo = "Endereço DIR", .tamanho = 60},
    {.campo = "FLG_MATRIZ", .rotulo = "Matriz"},
    {.campo = "FLG_RECEBE_ARQ_MATRIZ", .rotulo = "Recebe Transf. Matriz"},
    {.campo = "CD_MATRIZ", .rotulo = "Código Matriz"},
    // Not required, yet a unit without CNES is refused by the constraint.
    {.campo = "CNES", .rotulo = "CNES", .restricao = "VALUE IS NOT NULL", .mensagem = "O número do CNES é obrigatório!"},
    {.campo = "CPF_PROF", .rotulo = "CPF Profissional", .tamanho = 14},
    {.campo = "CNS_PROF", .rotulo = "CNS Profissional", .tamanho = 15},
    {.campo = "CPF_DIRETOR_CLINICO", .rotulo = "CPF Diretor Clínico", .tamanho = 14},
    {.campo = "CGC_PREST_SERV", .rotulo = "CNPJ Prest.Serviço", .tamanho = 18},
    {.campo = "CGC_MANTENEDORA", .rotulo = "CNPJ Mantenedora", .tamanho = 18},
    {.campo = "FIDESIVE", .rotulo = "FIDES/IVE %"},
    {.campo = "URGEMERG", .rotulo = "Urgência/Emergência %", .obrigatorio = true},
    {.campo = "ORGAOEMISSOR", .rotulo = "Orgão Emissor", .tamanho = 10},
    {.campo = "ORGAOLOCAL", .rotulo = "Orgão Local", .tamanho = 10},
    {.campo = "CD_AUDITOR", .rotulo = "Cód.Auditor", .tamanho = 7},
    {.campo = "CD_LEITO_SITU_APOS_INTER", .rotulo = "Cód.Situação Leito Após Internação"},
    {.campo = "CD_LEITO_SITU_APOS_ALTA", .rotulo = "Cód.Situação Leito Após Alta"},
    {.campo = "FLG_BLOQUEIA_LEITO_INTER", .rotulo = "Bloquear Leito na Internação", .tamanho = 7},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE"};
// Names that base produces through its joins. A renamed alias there has to be renamed here too. UF
// is in both arrays: it has a label in kCampos, and base also selects it from CADMUN.
constexpr std::string_view kSemFlag[] = {"MUNICIPIO",
                                         "UF",
                                         "ESTADO",
                                         "FLUXO",
                                         "PRESTADOR",
                                         "TIPO",
                                         "TURNO",
                                         "AUDITOR",
                                         "DE_LEITO_SITU_APOS_INTER",
                                         "DE_LEITO_SITU_APOS_ALTA",
                                         "DE_UNIDADE_CADASTRO"};
}  // namespace

TCampos TCaduni_T::Campos() const { return kCampos; }
TNomes TCaduni_T::Chave() const { return kChave; }
TNomes TCaduni_T::SemFlag() const { return kSemFlag; }

std::string TCaduni_T::Get_SQL(int TipoSQL) const {
  // Left joins keep a unit in the result when one of its codes is empty or unknown; only the
  // matching name is null. LEITO_SITUACAO is joined twice because a unit holds two bed situations,
  // one for after admission and one for after discharge. CADUNI is joined to itself to name the
  // unit in CD_UNIDADE_CADASTRO.
  const std::string base =
      "SELECT U.*, M.MUNICIPIO, M.UF AS ESTADO, M.UF, F.DESCRICAO AS FLUXO, P.DESCRICAO AS PRESTADOR, "
      "T.DESCRICAO AS TIPO, R.DESCRICAO AS TURNO, A.NOME AS AUDITOR, "
      "LI.DE_LEITO_SITUACAO AS DE_LEITO_SITU_APOS_INTER, LA.DE_LEITO_SITUACAO AS DE_LEITO_SITU_APOS_ALTA, "
      "UC.NOMEFANTASIA AS DE_UNIDADE_CADASTRO "
      "FROM CADUNI U "
      "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = U.CD_MUNICIPIO "
      "LEFT JOIN FLUXO F ON F.CD_FLUXO = U.CD_FLUXO "
      "LEFT JOIN TIPOPRESTADOR P ON P.CD_TIPOPREST = U.CD_TIPOPREST "
      "LEFT JOIN TIPOUNI T ON T.CD_TIPOUNI = U.CD_TIPOUNI "
      "LEFT JOIN TURNO R ON R.CD_TURNO = U.CD_TURNO "
      "LEFT JOIN CADMEDICO A ON A.CD_MEDICO = U.CD_AUDITOR "
      "LEFT JOIN LEITO_SITUACAO LI ON LI.CD_LEITO_SITUACAO = U.CD_LEITO_SITU_APOS_INTER "
      "LEFT JOIN LEITO_SITUACAO LA ON LA.CD_LEITO_SITUACAO = U.CD_LEITO_SITU_APOS_ALTA "
      "LEFT JOIN CADUNI UC ON UC.CD_UNIDADE = U.CD_UNIDADE_CADASTRO ";
  switch (TipoSQL) {
    case 0: return base;
    case 1: return base + " WHERE U.CD_UNIDADE = -1";
    case 2: return base + " WHERE U.CD_UNIDADE = :CD_UNIDADE";
    // One value against both the code and the CNES; the highest code first.
    case 3: return base + " WHERE U.CD_UNIDADE = :CNES OR U.CNES = :CNES ORDER BY U.CD_UNIDADE DESC";
    // The caller puts the wildcards in the parameter: CENTRO% finds names that begin with CENTRO,
    // while CENTRO alone does not.
    case 4: return base + " WHERE U.NOMEFANTASIA LIKE :NOMEFANTASIA";
    // The print list, by the unit's number of exam requisitions (ninth column).
    case 5:
      // ORDER BY 9 is a position, so a column added before the count would silently change the
      // sort. Units without requisitions count 0 and stay in the list, at its end.
      return "SELECT A.CD_UNIDADE, A.NOMEFANTASIA, A.CGC, A.LOGRADOURO||' '||A.NUMERO AS ENDERECO, A.COMPLEMENTO, "
             "A.BAIRRO||'   CEP: '||A.CEP AS BAIRRO, A.TEL AS TELEFONE, A.CNES, "
             "(SELECT COUNT(*) FROM EX_REQUISICAO WHERE CD_UNIDADE = A.CD_UNIDADE) FROM CADUNI A ORDER BY 9 DESC ";
    // Active units: here and in 8 a unit without FLG_ATIVO counts as inactive.
    case 6:
      // The text ends inside its WHERE clause, so a further condition must be joined with AND.
      // There is no ordering.
      return "SELECT CD_UNIDADE, RAZAOSOCIAL,NOMEFANTASIA, CNES, CD_UNIDADE_CADASTRO FROM CADUNI WHERE (FLG_ATIVO='S') ";
    case 7: return "SELECT CD_AUDITOR, CD_UNIDADE_CADASTRO FROM CADUNI WHERE CD_UNIDADE = :CD_UNIDADE";
    case 8:
      // The inner join keeps only units linked to the user in CODIGO; a user without links gets an
      // empty list.
      return "SELECT U.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, U.CD_UNIDADE_CADASTRO FROM CADUNI U "
             "INNER JOIN USUARIO_UNIDADE UU ON UU.CD_UNIDADE = U.CD_UNIDADE "
             "WHERE (UU.CODIGO = :CODIGO) AND (U.FLG_ATIVO='S') ORDER BY U.NOMEFANTASIA ";
    // Unlike 0, this reads CADUNI alone and returns inactive units too, with FLG_ATIVO to tell
    // them apart.
    case 9: return "SELECT CD_UNIDADE, RAZAOSOCIAL, NOMEFANTASIA, CNES, CD_UNIDADE_CADASTRO, FLG_ATIVO FROM CADUNI";
    case 10:
      // The comparison is strict: CNES 9999 is left out and 10000 is kept. A null CNES also drops
      // out, because the test is then not true. CHK is a constant S in each row, not a stored
      // column.
      return "SELECT DISTINCT CD_UNIDADE, NOMEFANTASIA, CNES, CAST('S' AS CHAR(1)) AS CHK FROM CADUNI WHERE CNES > 9999";
    case 11: return base + " WHERE U.CNES = :CNES";
    // As 10, but active only, and here a unit without FLG_ATIVO counts as active.
    case 12:
      return "SELECT CD_UNIDADE, NOMEFANTASIA, CNES, CAST('S' AS CHAR(1)) AS CHK FROM CADUNI "
             "WHERE (CNES > 9999) AND (COALESCE(FLG_ATIVO, 'S') = 'S') ORDER BY NOMEFANTASIA ";
    default: return {};
  }
}

}  // namespace vel
