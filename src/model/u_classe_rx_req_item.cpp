#include "model/u_classe_rx_req_item.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade", .obrigatorio = true},
    {.campo = "RX_REQ_NUMERO", .rotulo = "Nº Requisição", .tamanho = 12, .obrigatorio = true},
    {.campo = "CD_RX_ITEM", .rotulo = "Ítem", .obrigatorio = true},
    {.campo = "CD_RX_EXAME", .rotulo = "Cód.Exame"},
    {.campo = "RX_RESULTADO", .rotulo = "Resultado"},
    {.campo = "FLG_STATUS",
     .rotulo = "Status",
     .restricao = "(FLG_STATUS ='N') OR (FLG_STATUS='R')",
     .mensagem = "O Status deve ser igual a [N] para \"Não realizado\" ou [R] para \"Realizado\" !"},
    {.campo = "VL_RX_EXAME", .rotulo = "Valor do Exame"},
    {.campo = "DE_RX_EXAME", .rotulo = "Exame"},
    {.campo = "RX_RESUL_PADRAO", .rotulo = "Resultado padrão"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "RX_REQ_NUMERO", "CD_RX_ITEM"};
constexpr std::string_view kSemFlag[] = {"DE_RX_EXAME", "OBS_RX_EXAME", "CD_LAUDO_MODELO", "FLG_STATUS_PADRAO",
                                         "RX_RESUL_PADRAO"};
constexpr const char* kExame = "X.DE_RX_EXAME, X.OBS_RX_EXAME, X.CD_LAUDO_MODELO, X.FLG_STATUS_PADRAO, X.RX_RESUL_PADRAO";
constexpr const char* kBaseRxReqItem = "FROM RX_REQ_ITEM I LEFT JOIN RX_EXAME X ON X.CD_RX_EXAME = I.CD_RX_EXAME ";
}  // namespace

TCampos TRx_req_item_T::Campos() const { return kCampos; }
TNomes TRx_req_item_T::Chave() const { return kChave; }
TNomes TRx_req_item_T::SemFlag() const { return kSemFlag; }

std::string TRx_req_item_T::Get_SQL(int TipoSQL) const {
  const std::string base = std::string("SELECT I.*, ") + kExame + " " + kBaseRxReqItem;
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE I.CD_UNIDADE IS NULL";
    case 2: return base + "WHERE (I.CD_UNIDADE = :CD_UNIDADE) AND (I.RX_REQ_NUMERO = :RX_REQ_NUMERO)";
    case 3:
      return std::string("SELECT I.*, ") + kExame +
             ", R.DT_REQ, R.HR_REQ, R.DT_ENTREGA, R.NMATRICULA, R.CD_SETOR_RX, R.CD_RX_PROF, R.FLG_CHAMOU_PAINEL, "
             "P.NOME, P.DATANASCIMENTO, P.SEXO, P.CPF, P.NCARTAO, P.FONE, P.FONE2, P.CELULAR, MU.MUNICIPIO, "
             "M.NOME AS SOLICITANTE, R.CD_CONVENIO, C.NOME AS CONVENIO " +
             kBaseRxReqItem +
             "INNER JOIN RX_REQUISICAO R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.RX_REQ_NUMERO = I.RX_REQ_NUMERO "
             "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = "
             "P.CD_MUNICIPIO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO_SOLIC LEFT JOIN CONVENIOS C ON "
             "C.CD_CONVENIO = R.CD_CONVENIO ";
    case 4:
    case 5:
      return std::string("SELECT I.*, X.DE_RX_EXAME, R.DT_REQ, R.HR_REQ, R.NMATRICULA") +
             (TipoSQL == 5 ? ", U.NOMEFANTASIA " : " ") +
             "FROM RX_REQUISICAO R INNER JOIN RX_REQ_ITEM I ON I.CD_UNIDADE = R.CD_UNIDADE AND I.RX_REQ_NUMERO = "
             "R.RX_REQ_NUMERO LEFT JOIN RX_EXAME X ON X.CD_RX_EXAME = I.CD_RX_EXAME " +
             (TipoSQL == 5 ? "LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE " : "") +
             "WHERE (R.NMATRICULA = :NMATRICULA)" + (TipoSQL == 5 ? " ORDER BY R.DT_REQ DESC, R.HR_REQ DESC" : "");
    default: return {};
  }
}

}  // namespace vel
