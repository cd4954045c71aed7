#include "model/u_classe_itens.h"

#include <string>

namespace vel {

namespace {
constexpr const char* kZero = "A Quantidade é obrigatória e não pode ser Zero!";
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade", .obrigatorio = true},
    {.campo = "ANO", .rotulo = "Ano", .tamanho = 4, .obrigatorio = true},
    {.campo = "NUMERO", .rotulo = "Número", .tamanho = 7, .obrigatorio = true},
    {.campo = "ITEM", .rotulo = "Item", .obrigatorio = true},
    {.campo = "CADPRO", .rotulo = "Cód.Produto", .mascara = "!999.999.999;1;_", .tamanho = 11, .obrigatorio = true},
    {.campo = "QUAN1", .rotulo = "Qtd. Entrada", .mensagem = kZero},
    {.campo = "VAUN1", .rotulo = "Val.Unit. Entrada"},
    {.campo = "VATO1", .rotulo = "Val.Total Entrada"},
    {.campo = "QUAN2", .rotulo = "Qtd. Saída", .mensagem = kZero},
    {.campo = "VAUN2", .rotulo = "Val.Unit. Saída"},
    {.campo = "VATO2", .rotulo = "Val.Total Saída"},
    {.campo = "LOTE", .rotulo = "Lote", .tamanho = 12},
    {.campo = "VALIDADE", .rotulo = "Validade", .mascara = "!99/99/9999;1;_"},
    {.campo = "POSOLOGIA", .rotulo = "Posologia", .tamanho = 50},
    {.campo = "DOCUM", .rotulo = "Nº Série da Receita", .tamanho = 10},
    {.campo = "QUAN_PRESCRITA", .rotulo = "Qtd.Prescrita"},
    {.campo = "DOSE_DIARIA", .rotulo = "Dose Diária"},
    {.campo = "FLG_MEDMAT_UTILIZACAO", .rotulo = "Uso Sala ou Enfermagem", .tamanho = 2},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "ANO", "NUMERO", "ITEM"};
constexpr std::string_view kSemFlagSeHouver[] = {"DISC1",
                                                 "UNID1",
                                                 "VATO4",
                                                 "TIPOPRO",
                                                 "QUAN3",
                                                 "VATO3",
                                                 "DT_ULT_RETIRADA",
                                                 "DIAS",
                                                 "POSOLOGIA_ANTERIOR",
                                                 "UNIDADE_ANTERIOR",
                                                 "QUAN_ANTERIOR",
                                                 "DOSE_DIARIA_ANTERIOR",
                                                 "DATA_LIBERAR",
                                                 "ID",
                                                 "FLG_DOSE_DIARIA",
                                                 "DESCRICAO",
                                                 "LUGAR",
                                                 "FLG_DOCUM",
                                                 "DE_RECURSO",
                                                 "DE_LAB",
                                                 "QTD_MIN_SAIDA",
                                                 "QTD_MAX_SAIDA",
                                                 "DESBLOQUEADO",
                                                 "FLG_LABORATORIO"};

const std::string kMovimento =
    " INNER JOIN REQUISICAO R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO = I.ANO AND R.NUMERO = I.NUMERO ";

std::string BaseItens() {
  return "SELECT I.*, P.DISC1, P.UNID1, P.TIPOPRO, P.FLG_DOSE_DIARIA, P.FLG_LABORATORIO, P.QTD_MIN_SAIDA, "
         "P.QTD_MAX_SAIDA, P.FLG_DOCUM, E.QUAN3, E.VATO3, E.VATO4, CL.LUGAR, RC.DE_RECURSO, CI.DESCRICAO, "
         "F.NOME AS DE_LAB, CAST(NULL AS DATE) AS DT_ULT_RETIRADA, CAST(NULL AS SMALLINT) AS DIAS, "
         "CAST(NULL AS VARCHAR(50)) AS POSOLOGIA_ANTERIOR, CAST(NULL AS VARCHAR(50)) AS UNIDADE_ANTERIOR, "
         "CAST(NULL AS DOUBLE PRECISION) AS QUAN_ANTERIOR, CAST(NULL AS DOUBLE PRECISION) AS DOSE_DIARIA_ANTERIOR, "
         "CAST(NULL AS DATE) AS DATA_LIBERAR, CAST(NULL AS VARCHAR(1)) AS DESBLOQUEADO, "
         "CAST(NULL AS VARCHAR(13)) AS ID FROM ITENS I "
         "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
         "LEFT JOIN ESTOQUE E ON E.CD_UNIDADE = I.CD_UNIDADE AND E.CADPRO = I.CADPRO "
         "LEFT JOIN CADEST_LOCAL CL ON CL.CD_UNIDADE = I.CD_UNIDADE AND CL.CADPRO = I.CADPRO "
         "LEFT JOIN RECURSO RC ON RC.CD_RECURSO = I.CD_RECURSO "
         "LEFT JOIN CID CI ON CI.CD_CID = I.CD_CID "
         "LEFT JOIN DESFOR F ON F.CODIF = I.CD_LAB ";
}

// The dispensing columns of a sheet's or a type's lines.
const std::string kDispensado =
    "R.DATAS, R.HORAS, I.CD_UNIDADE, I.CADPRO, I.QUAN_PRESCRITA, I.QUAN2, I.POSOLOGIA, I.LOTE, I.VALIDADE, "
    "I.DOSE_DIARIA, P.DISC1, P.UNID1, COALESCE(M.NOME, R.MEDICO_FORA_NOME) AS MEDICO, I.VAUN2, I.VATO2, "
    "U.NOMEFANTASIA, US.NOME AS USUARIO";
const std::string kJuncoesDispensado =
    "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
    "LEFT JOIN USUARIOS US ON US.CODIGO = R.CD_USUARIO ";
const std::string kUltimos =
    "R.DATAS, P.DISC1, I.CD_UNIDADE, I.CADPRO, I.QUAN_PRESCRITA, I.QUAN2, I.POSOLOGIA, I.LOTE, I.VALIDADE, "
    "I.DOSE_DIARIA, U.NOMEFANTASIA, COALESCE(M.NOME, R.MEDICO_FORA_NOME) AS MEDICO, P.UNID1";

std::string Internacao(bool Medicamentos) {
  return "SELECT I.CADPRO, P.DISC1, P.UNID1, R.DATAS, I.POSOLOGIA AS FABRICANTE, E.VAUN1, P.VAUNVEN, "
         "SUM(I.QUAN2) AS QTD_REAL, SUM(I.VAUN2) AS VALOR_UNIT FROM ITENS I" +
         kMovimento +
         "INNER JOIN CADEST P ON P.CADPRO = I.CADPRO "
         "LEFT JOIN ESTOQUE E ON E.CD_UNIDADE = I.CD_UNIDADE AND E.CADPRO = I.CADPRO "
         "WHERE R.ID_INTERNACAO = :ID_INTERNACAO AND P.TIPOPRO " +
         (Medicamentos ? "= 'P'" : "<> 'P'") +
         " GROUP BY I.CADPRO, P.DISC1, P.UNID1, R.DATAS, I.POSOLOGIA, E.VAUN1, P.VAUNVEN ORDER BY P.DISC1, R.DATAS";
}

std::string Totais(const std::string& Onde) {
  return "SELECT I.CADPRO, P.TIPOPRO, I.FLG_MEDMAT_UTILIZACAO, P.VAUNVEN, SUM(I.QUAN2) AS QTD FROM ITENS I" + kMovimento +
         "INNER JOIN CADEST P ON P.CADPRO = I.CADPRO WHERE " + Onde +
         " GROUP BY I.CADPRO, P.TIPOPRO, I.FLG_MEDMAT_UTILIZACAO, P.VAUNVEN";
}
}  // namespace

TCampos TItens_T::Campos() const { return kCampos; }
TNomes TItens_T::Chave() const { return kChave; }
TNomes TItens_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TItens_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseItens();
    case 1: return BaseItens() + " WHERE I.CD_UNIDADE IS NULL";
    case 2: return BaseItens() + " WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.ANO = :ANO AND I.NUMERO = :NUMERO ORDER BY I.ITEM";
    case 3:
      return "SELECT R.DATAS, R.HORAS, R.OBSERVACAO, I.CD_UNIDADE, I.CADPRO, I.QUAN_PRESCRITA, I.QUAN2, I.POSOLOGIA, "
             "I.LOTE, I.VALIDADE, I.DOSE_DIARIA, P.DISC1, P.UNID1, PA.NOME AS NOME_PACIENTE, PA.DATANASCIMENTO, PA.CPF, "
             "COALESCE(M.NOME, R.MEDICO_FORA_NOME) AS MEDICO, I.VAUN2, I.VATO2, I.OBSERVACAO AS OBSERVACAO_ITEM, "
             "U.NOMEFANTASIA, US.NOME AS USUARIO FROM ITENS I" +
             kMovimento +
             "INNER JOIN CADEST P ON P.CADPRO = I.CADPRO "
             "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = R.NMATRICULA "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
             "LEFT JOIN USUARIOS US ON US.CODIGO = R.CD_USUARIO "
             "WHERE R.NMATRICULA = :NMATRICULA ORDER BY R.DATAS DESC, R.HORAS DESC, P.DISC1";
    case 4:
      return "SELECT R.DATAS, I.CADPRO, P.TIPOPRO, I.FLG_MEDMAT_UTILIZACAO, SUM(I.QUAN2) AS QTD FROM ITENS I" + kMovimento +
             "INNER JOIN CADEST P ON P.CADPRO = I.CADPRO WHERE R.ID_INTERNACAO = :ID_INTERNACAO "
             "GROUP BY R.DATAS, I.CADPRO, P.TIPOPRO, I.FLG_MEDMAT_UTILIZACAO "
             "ORDER BY R.DATAS, P.TIPOPRO, I.CADPRO, I.FLG_MEDMAT_UTILIZACAO";
    case 5:
      return "SELECT SUM(I.QUAN2) AS QTD FROM ITENS I" + kMovimento +
             "WHERE R.ID_INTERNACAO = :ID_INTERNACAO AND I.CADPRO = :CADPRO";
    case 6: return Internacao(true);
    case 7: return Internacao(false);
    case 8:
      return "SELECT FIRST(5) " + kUltimos + " FROM ITENS I" + kMovimento + kJuncoesDispensado +
             "WHERE R.NMATRICULA = :NMATRICULA ORDER BY R.DATAS DESC, P.DISC1";
    case 10: return "SELECT " + kUltimos + " FROM ITENS I" + kMovimento + kJuncoesDispensado + "WHERE R.CD_UNIDADE = -1";
    case 11:
      return "SELECT " + kDispensado + " FROM ITENS I" + kMovimento + kJuncoesDispensado +
             "WHERE R.CD_UNIDADE_FA = :CD_UNIDADE AND R.NFICHA = :NFICHA ORDER BY R.DATAS DESC, R.HORAS DESC";
    case 12:
      return "SELECT DISTINCT I.CD_UNIDADE, I.CADPRO FROM ITENS I WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.QUAN1 > 0 "
             "AND NOT EXISTS (SELECT 1 FROM ESTOQUE E WHERE E.CD_UNIDADE = I.CD_UNIDADE AND E.CADPRO = I.CADPRO)";
    case 13:
      return "SELECT DISTINCT I.CD_UNIDADE, I.CADPRO, I.LOTE, I.VALIDADE FROM ITENS I WHERE I.CD_UNIDADE = :CD_UNIDADE "
             "AND I.LOTE IS NOT NULL AND NOT EXISTS (SELECT 1 FROM LOTE_UNIDADE L WHERE L.CD_UNIDADE = I.CD_UNIDADE "
             "AND L.CADPRO = I.CADPRO AND L.LOTE = I.LOTE)";
    case 14:
      return Totais(
          "R.NMATRICULA = :NMATRICULA AND R.DATAS = :DATA AND R.CD_UNIDADE = :CD_UNIDADE_ESTOQUE "
          "AND R.NFICHA IS NULL");
    case 15: return Totais("R.CD_UNIDADE_FA = :CD_UNIDADE_FA AND R.NFICHA = :NFICHA");
    case 16:
      return "SELECT FIRST 100 R.REQUISICAO, PA.NOME, " + kDispensado + " FROM ITENS I" + kMovimento + kJuncoesDispensado +
             "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = R.NMATRICULA WHERE R.CD_TIPO_LANCTO = :CD_TIPO_LANCTO "
             "ORDER BY R.DATAS DESC, R.HORAS DESC";
    default: return {};
  }
}

}  // namespace vel
