#include "model/u_classe_cadmedico.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MEDICO", .rotulo = "Código", .tamanho = 7, .obrigatorio = true},
    {.campo = "NOME", .rotulo = "Nome do Profissional", .tamanho = 60},
    {.campo = "CARGO", .rotulo = "CARGO", .tamanho = 3},
    {.campo = "ENDERECO", .rotulo = "Endereço", .tamanho = 60},
    {.campo = "CIDADE", .rotulo = "Cidade", .tamanho = 60},
    {.campo = "FONE", .rotulo = "Telefone", .mascara = "!\\(999\\)9999-9999;1;_", .tamanho = 14},
    {.campo = "QTDE", .rotulo = "Qtd.Consultas"},
    {.campo = "TIPCODIGO", .rotulo = "Conselho", .tamanho = 10},
    {.campo = "ABREVIACAO", .rotulo = "Tratamento", .tamanho = 25},
    {.campo = "CNS", .rotulo = "CNS", .tamanho = 15},
    {.campo = "CPF", .rotulo = "CPF", .tamanho = 14},
    {.campo = "NUMEROCR", .rotulo = "Nº Conselho", .tamanho = 15},
    {.campo = "UFCR", .rotulo = "Nº Conselho", .tamanho = 2},
    {.campo = "CD_TIPO_VINCULO", .rotulo = "Tipo Vínculo", .tamanho = 2},
    {.campo = "CD_TIPO_ATO", .rotulo = "Tipo Ato", .tamanho = 2},
    {.campo = "FLG_TIPO",
     .rotulo = "Tipo",
     .tamanho = 1,
     .restricao = "(FLG_TIPO = 'P') OR (FLG_TIPO = 'S') OR (FLG_TIPO = 'O') OR (FLG_TIPO = 'B')",
     .mensagem = "Tipo de Cadastro Inválido!"},
    {.campo = "FLG_CREDOR", .rotulo = "Credor", .tamanho = 1},
    {.campo = "DT_ADMISSAO", .rotulo = "Data Admissão", .mascara = "!99/99/9999;1;_"},
    {.campo = "DT_DEMISSAO", .rotulo = "Data Demissão", .mascara = "!99/99/9999;1;_"},
    {.campo = "FLG_ATIVO",
     .rotulo = "Ativo",
     .tamanho = 1,
     .restricao = "(FLG_ATIVO = 'T') OR (FLG_ATIVO = 'F')",
     .mensagem = "Tipo Inválido!"},
};
constexpr std::string_view kChave[] = {"CD_MEDICO"};
constexpr std::string_view kSemFlag[] = {"ESPECIFICACAO", "DE_TIPO_VINCULO", "DE_TIPO_ATO", "DE_CBO"};
}  // namespace

TCampos TCadmedico_T::Campos() const { return kCampos; }
TNomes TCadmedico_T::Chave() const { return kChave; }
TNomes TCadmedico_T::SemFlag() const { return kSemFlag; }

std::string TCadmedico_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT M.*, C.DE_CBO, E.ESPECIFICACAO, V.DE_TIPO_VINCULO, A.DE_TIPO_ATO FROM CADMEDICO M "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = M.CARGO "
      "LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO "
      "LEFT JOIN TIPO_VINCULO V ON V.CD_TIPO_VINCULO = M.CD_TIPO_VINCULO "
      "LEFT JOIN TIPO_ATO A ON A.CD_TIPO_ATO = M.CD_TIPO_ATO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE M.CD_MEDICO IS NULL ";
    case 2: return base + " WHERE M.CD_MEDICO = :CD_MEDICO ";
    case 3: return base + " WHERE M.CPF = :CPF OR M.CNS = :CNS " + "ORDER BY M.CD_MEDICO DESC";
    case 4: return base + " WHERE M.NOME LIKE :NOME ";
    case 6: return base + " WHERE M.NOME = :NOME ";
    // A code range (compared as text) with one row per posting; the contract's
    // specialty comes from CARGO, the posting's from UNIDADE_PROF_ESPEC.
    case 7:
      return "SELECT M.*, CC.DE_CBO AS CONTRATO_CBO, EC.ESPECIFICACAO AS CONTRATO_ESPECIALIDADE, V.DE_TIPO_VINCULO, "
             "U.NOMEFANTASIA AS LOTACAO_UNIDADE, E.ESPECIFICACAO AS LOTACAO_ESPECIALIDADE,C.DE_CBO AS LOTACAO_CBO "
             "FROM CADMEDICO M "
             "LEFT JOIN ESPECIALIDADES EC ON EC.CD_ESPEC = M.CARGO "
             "LEFT JOIN TU_CBO CC ON CC.CD_CBO = EC.CD_CBO "
             "LEFT JOIN TIPO_VINCULO V ON V.CD_TIPO_VINCULO = M.CD_TIPO_VINCULO "
             "LEFT JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_MEDICO = M.CD_MEDICO "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = UPE.CD_UNIDADE "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC "
             "LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO "
             "WHERE M.CD_MEDICO >= :CD_MEDICO1 AND M.CD_MEDICO <= :CD_MEDICO2 ORDER BY M.CD_MEDICO ";
    default: return {};
  }
}

}  // namespace vel
