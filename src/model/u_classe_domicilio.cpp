#include "model/u_classe_domicilio.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "SEGMENTO", .rotulo = "Segmento", .tamanho = 2, .obrigatorio = true},
    {.campo = "AREA", .rotulo = "Área", .tamanho = 4, .obrigatorio = true},
    {.campo = "MICROAREA", .rotulo = "Micro Área", .tamanho = 2, .obrigatorio = true},
    {.campo = "FAMILIA", .rotulo = "Família", .tamanho = 4, .obrigatorio = true},
    {.campo = "ENDERECO", .rotulo = "Endereço", .tamanho = 50},
    {.campo = "NUMERO", .rotulo = "Número", .tamanho = 7},
    {.campo = "COMPLEMENTO", .rotulo = "Complemento", .tamanho = 15},
    {.campo = "CEP", .tamanho = 10},
    {.campo = "FONE", .rotulo = "Telefone", .tamanho = 14},
    {.campo = "FONE2", .rotulo = "Telefone 2", .tamanho = 14},
    {.campo = "DT_ATUALIZACAO", .rotulo = "Atualização", .mascara = "!99/99/9999;1;_"},
    {.campo = "CD_DOMICILIO", .tamanho = 10},
    {.campo = "CD_BAIRRO", .tamanho = 5},
    {.campo = "CD_MUNICIPIO", .tamanho = 7},
    {.campo = "TP_DOMICILIO", .tamanho = 20},
    {.campo = "TP_POSSE_TERRA", .tamanho = 20},
    {.campo = "TP_CONSTRUCAO", .tamanho = 30},
    {.campo = "TP_ENERGIA", .tamanho = 30},
    {.campo = "TP_AGUA_ABASTECIMENTO", .tamanho = 30},
    {.campo = "TP_AGUA_TRATAMENTO", .tamanho = 30},
    {.campo = "TP_ESCOAMENTO", .tamanho = 30},
    {.campo = "TP_LIXO", .tamanho = 30},
    {.campo = "FLG_RENDA", .tamanho = 3},
    {.campo = "MES_RESIDE", .tamanho = 2},
    {.campo = "ESUS_DT_ENVIO", .mascara = "!99/99/9999;1;_"},
    {.campo = "ESUS_HR_ENVIO", .mascara = "!99:99;1;_"},
};
constexpr std::string_view kChave[] = {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"};
constexpr std::string_view kSemFlag[] = {"BAIRRO", "MUNICIPIO", "UF", "PACIENTE", "NCARTAO", "DATANASCIMENTO", "NMATRICULA"};
}  // namespace

TCampos TDomicilio_T::Campos() const { return kCampos; }
TNomes TDomicilio_T::Chave() const { return kChave; }
TNomes TDomicilio_T::SemFlag() const { return kSemFlag; }

std::string TDomicilio_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT D.*, B.DESCRICAO AS BAIRRO, M.MUNICIPIO, M.UF, P.NOME AS PACIENTE, P.NCARTAO,P.DATANASCIMENTO, P.NMATRICULA FROM DOMICILIO D LEFT JOIN REGIAO B ON B.CD_BAIRRO = D.CD_BAIRRO LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = D.CD_MUNICIPIO LEFT JOIN CADSOCIAL P ON P.NMATRICULA = D.CD_RESPONSAVEL ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE D.SEGMENTO = 'XX'";
    case 2:
      return base +
             " WHERE D.SEGMENTO = :SEGMENTO AND D.AREA = :AREA AND D.MICROAREA = :MICROAREA AND D.FAMILIA = :FAMILIA ";
    default: return {};
  }
}

}  // namespace vel
