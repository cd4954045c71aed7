/*
 * Builds the SELECT texts that read stock movements for screens, lists and printing. Most variants
 * are BaseRequisicao with a filter added; printing has its own wide text with one row per item,
 * and the list, the last dispensing and the prescription lookup have narrow ones. The helpers
 * expect fixed table aliases, above all R for the movement and T for its type, so an alias cannot
 * be changed in one fragment alone. Binding the named parameters and running the text are left to
 * the caller.
 */
#include "model/u_classe_requisicao.h"

#include <string>

namespace vel {

namespace {
// Shared by DATAE, DATAS and DT_DOCUM, so that the three dates are edited in the same form; the
// next mask does the same for HORAE and HORAS.
constexpr const char* kDataRequisicao = "!99/99/9999;1;_";
constexpr const char* kHoraRequisicao = "!99:99:99;1;_";
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade", .obrigatorio = true},
    {.campo = "ANO", .rotulo = "Ano", .tamanho = 4, .obrigatorio = true},
    {.campo = "NUMERO", .rotulo = "Número", .tamanho = 7, .obrigatorio = true},
    {.campo = "NMATRICULA", .rotulo = "Nº Matr.Paciente"},
    {.campo = "CODIF", .rotulo = "Cód.Fornecedor"},
    {.campo = "DATAE", .rotulo = "Data Entrada", .mascara = kDataRequisicao},
    {.campo = "HORAE", .rotulo = "Hora Entrada", .mascara = kHoraRequisicao},
    {.campo = "DATAS", .rotulo = "Data Saída", .mascara = kDataRequisicao},
    {.campo = "HORAS", .rotulo = "Hora Saída", .mascara = kHoraRequisicao},
    {.campo = "DOCUM", .rotulo = "Documento", .tamanho = 12},
    {.campo = "DT_DOCUM", .rotulo = "Data NF", .mascara = kDataRequisicao},
    {.campo = "RESPONSAVEL", .rotulo = "Responsável", .tamanho = 50},
    {.campo = "ENTR", .rotulo = "Entrada"},
    {.campo = "SAID", .rotulo = "Saída"},
    {.campo = "TRANSF", .rotulo = "Transferência"},
    {.campo = "TOTALE", .rotulo = "Total Entrada"},
    {.campo = "TOTALS", .rotulo = "Total Saída"},
    {.campo = "MEDICO", .rotulo = "Médico", .tamanho = 60},
    {.campo = "IRE", .rotulo = "IRE"},
    {.campo = "IRS", .rotulo = "IRS"},
    {.campo = "CD_TIPO_LANCTO", .rotulo = "Cód.Tipo Lançto."},
    {.campo = "REQUISICAO", .rotulo = "Nº Requisição", .tamanho = 12},
    {.campo = "ID_INTERNACAO", .rotulo = "ID Internação"},
    {.campo = "CD_INTERNACAO", .rotulo = "Nº Internação"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "ANO", "NUMERO"};
// REQUISICAO, CD_INTERNACAO and MEDICO are also in kCampos, which gives them their label. The
// other names appear only here, and a variant such as 3 or 7 returns few or none of them.
constexpr std::string_view kSemFlagSeHouver[] = {
    "REQUISICAO",      "FORNECEDOR",    "PACIENTE",    "DE_TIPO_LANCTO", "FLAG_TIPO",    "FLAG_PACIENTE", "FLAG_INTERNACAO",
    "FLAG_FORNECEDOR", "FLAG_PROCESSO", "FLAG_MEDICO", "FLAG_FA",        "FLAG_EMPENHO", "FLAG_ATIVO",    "CD_INTERNACAO",
    "USUARIO",         "CD_MUNICIPIO",  "ALERTA",      "FLG_FLUTUANTE",  "NCARTAO",      "NOMEFANTASIA",  "MEDICO"};

// Builds the name shown for one side of a movement. With CODIF and F.NOME the result is the
// inventory text if INVENT is S, the type's description if R.CODIF is null, else F.NOME. The
// inventory test comes first, so it wins even when a supplier is set. Both arguments enter the SQL
// as they stand, so pass column names and not values; the query around it must define R, T and the
// table of the second argument.
std::string Nome(const char* coluna, const char* nome) {
  return std::string("CASE WHEN R.INVENT = 'S' THEN 'INVENTARIO' WHEN R.") + coluna +
         " IS NULL THEN T.DE_TIPO_LANCTO ELSE " + nome + " END";
}

// All joins are left joins, so a movement stays in the result without a patient, supplier,
// prescriber or hospitalisation. MEDICO is the registered professional only; MEDICO_FORA_NOME
// comes along in R.* but is not merged in. NOMEFANTASIA names the unit in CD_UNIDADE_MEDICO, not
// the movement's own unit. The final space lets the variants add their WHERE.
std::string BaseRequisicao() {
  return "SELECT R.*, M.NOME AS MEDICO, T.DE_TIPO_LANCTO, T.FLAG_TIPO, T.FLAG_PACIENTE, T.FLAG_INTERNACAO, "
         "T.FLAG_FORNECEDOR, T.FLAG_PROCESSO, T.FLAG_MEDICO, T.FLAG_FA, T.FLAG_ATIVO, T.FLAG_EMPENHO, I.CD_INTERNACAO, "
         "US.NOME AS USUARIO, PA.CD_MUNICIPIO, PA.ALERTA, PA.FLG_FLUTUANTE, PA.NCARTAO, UM.NOMEFANTASIA, " +
         Nome("CODIF", "F.NOME") + " AS FORNECEDOR, " + Nome("NMATRICULA", "PA.NOME") +
         " AS PACIENTE FROM REQUISICAO R "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
         "LEFT JOIN TIPO_LANCTO_FAR T ON T.CD_TIPO_LANCTO = R.CD_TIPO_LANCTO "
         "LEFT JOIN INTERNACAO I ON I.ID_INTERNACAO = R.ID_INTERNACAO "
         "LEFT JOIN USUARIOS US ON US.CODIGO = R.CD_USUARIO "
         "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = R.NMATRICULA "
         "LEFT JOIN CADUNI UM ON UM.CD_UNIDADE = R.CD_UNIDADE_MEDICO "
         "LEFT JOIN DESFOR F ON F.CODIF = R.CODIF ";
}

// Gives one row per item with the movement's data repeated, and one row with null item columns for
// a movement without items. An unregistered prescriber's name and number come from the MEDICO_FORA
// columns. The subtotal is quantity times the VAUN1 of the unit's stock: 10 at 2.50 gives 25.00,
// and null when there is no stock row. The application is joined twice: AP is the product's own,
// AC the schedule's if it has one, else the product's.
std::string ImpressaoRequisicao() {
  return "SELECT R.*, R.NUMERO||'/'||R.ANO AS REQUI, F.NOME, F.ENDER, F.INSMF, F.CEPCI, T.DE_TIPO_LANCTO, "
         "PA.NOME AS PACIENTE, PA.SEXO, PA.DATANASCIMENTO, PA.MAE, PA.NCARTAO AS CNS, PA.ENDERECO, PA.NUMERO AS NUMERO_END, "
         "PA.CEP, PA.CPF, PA.RG, PA.CELULAR, PA.FONE, RG.DESCRICAO AS BAIRRO, "
         "CAST((CURRENT_DATE - CAST(PA.DATANASCIMENTO AS DATE))/365.25 AS INTEGER) AS IDADE, "
         "CASE WHEN PA.GESTANTE = 'T' THEN 'S' ELSE NULL END AS FLG_GESTANTE, "
         "COALESCE(M.NOME, R.MEDICO_FORA_NOME) AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, "
         "COALESCE(M.NUMEROCR, R.MEDICO_FORA_CRM) AS MEDICO_REGISTRO, I.DOCUM AS CD_RECEITA_ITEM, I.*, "
         "E.VAUN1 AS ULT_COMPRA, I.QUAN2*E.VAUN1 AS SUBTOTAL_ULT_COMPRA, RC.DE_RECURSO, P.DISC1, P.DISCR1, P.UNID1, "
         "AP.DE_APLICACAO AS DE_APLICACAO_PRODUTO, AC.DE_APLICACAO AS DE_APLICACAO_PRESCRICAO, LT.VALIDADE AS VALIDADE_LOTE, "
         "LT.POSOLOGIA AS FAB_MARCA_LABO, CL.LUGAR, US.NOME AS USUARIO, UR.NOMEFANTASIA AS NOMEFANTASIA_RECEITA, "
         "UO.NOMEFANTASIA AS UNIDADE_ORIGEM FROM REQUISICAO R "
         "LEFT JOIN ITENS I ON I.CD_UNIDADE = R.CD_UNIDADE AND I.ANO = R.ANO AND I.NUMERO = R.NUMERO "
         "LEFT JOIN DESFOR F ON F.CODIF = R.CODIF "
         "LEFT JOIN TIPO_LANCTO_FAR T ON T.CD_TIPO_LANCTO = R.CD_TIPO_LANCTO "
         "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = R.NMATRICULA "
         "LEFT JOIN REGIAO RG ON RG.CD_BAIRRO = PA.CD_BAIRRO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
         "LEFT JOIN ESTOQUE E ON E.CD_UNIDADE = I.CD_UNIDADE AND E.CADPRO = I.CADPRO "
         "LEFT JOIN RECURSO RC ON RC.CD_RECURSO = I.CD_RECURSO "
         "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
         "LEFT JOIN APLICACAO_MEDICACAO AP ON AP.CD_APLICACAO = P.CD_APLICACAO "
         "LEFT JOIN FICHAATENDIMENTO_CRONOGRAMA CF ON CF.ID_CRONOGRAMA = I.ID_CRONOGRAMA "
         "LEFT JOIN APLICACAO_MEDICACAO AC ON AC.CD_APLICACAO = COALESCE(CF.CD_APLICACAO, P.CD_APLICACAO) "
         "LEFT JOIN LOTE LT ON LT.CADPRO = I.CADPRO AND LT.LOTE = I.LOTE "
         "LEFT JOIN CADEST_LOCAL CL ON CL.CD_UNIDADE = I.CD_UNIDADE AND CL.CADPRO = I.CADPRO "
         "LEFT JOIN USUARIOS US ON US.CODIGO = R.CD_USUARIO "
         "LEFT JOIN CADUNI UR ON UR.CD_UNIDADE = R.CD_UNIDADE_RECEITA "
         "LEFT JOIN CADUNI UO ON UO.CD_UNIDADE = R.CD_UNIDADE ";
}
}  // namespace

TCampos TRequisicao_T::Campos() const { return kCampos; }
TNomes TRequisicao_T::Chave() const { return kChave; }
TNomes TRequisicao_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TRequisicao_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseRequisicao();
    case 1: return BaseRequisicao() + " WHERE (R.CD_UNIDADE IS NULL)";
    case 2: return BaseRequisicao() + " WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.ANO = :ANO AND R.NUMERO = :NUMERO";
    // Adds up the items that share date, posology and unit, then keeps the latest group. Two items
    // of 10 and 20 with doses 2 and 4 give QUAN2 30 and DOSE_DIARIA 3. A different posology on the
    // same day forms a separate group, and only one group is returned. The date limit includes the
    // day itself, and items with a quantity of zero or less are left out.
    case 3:
      return "SELECT FIRST 1 R.DATAS, I.POSOLOGIA, U.NOMEFANTASIA, SUM(I.QUAN2) AS QUAN2, "
             "AVG(I.DOSE_DIARIA) AS DOSE_DIARIA FROM REQUISICAO R "
             "INNER JOIN ITENS I ON I.CD_UNIDADE = R.CD_UNIDADE AND I.ANO = R.ANO AND I.NUMERO = R.NUMERO "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
             "WHERE (R.NMATRICULA = :NMATRICULA) AND (I.CADPRO = :CADPRO) AND (R.DATAS <= :DATAS) "
             "AND (R.NUMERO <> :NUMERO) AND (I.QUAN2 > 0) GROUP BY R.DATAS, I.POSOLOGIA, U.NOMEFANTASIA "
             "ORDER BY R.DATAS DESC";
    // Carries no filter or order: the caller appends them, using the aliases of the text, or gets
    // every movement.
    case 4: return ImpressaoRequisicao();
    case 5: return BaseRequisicao() + " WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.REQUISICAO = :REQUISICAO";
    case 6: return BaseRequisicao() + " WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.REQUI_COMPRAS = :REQUI_COMPRAS";
    // Returns only the numbers, and there may be several, since more than one movement can point
    // to the same prescription.
    case 7:
      return "SELECT R.NUMERO FROM REQUISICAO R WHERE R.CD_UNIDADE_RECEITA = :CD_UNIDADE_RECEITA "
             "AND R.ANO_RECEITA = :ANO_RECEITA AND R.CD_RECEITA = :CD_RECEITA";
    // CLIFOR is the supplier's name if one is found, else the patient's, and null if neither is.
    // Like the print text, it falls back to MEDICO_FORA_NOME for the prescriber. It ends in a
    // space and without a WHERE, ready for the caller's filter.
    case 10:
      return "SELECT R.CD_UNIDADE, R.ANO, R.NUMERO, R.REQUISICAO, R.CODIF, R.DATAE, R.ENTR, R.SAID, R.TOTALE, "
             "R.TOTALS, R.DOCUM, R.DT_DOCUM, R.NMATRICULA, R.CD_MEDICO, R.DATAS, R.TRANSF, "
             "COALESCE(M.NOME, R.MEDICO_FORA_NOME) AS MEDICO, R.CD_TIPO_LANCTO, T.DE_TIPO_LANCTO, T.FLAG_TIPO, "
             "T.FLAG_PACIENTE, CASE WHEN F.NOME IS NULL THEN P.NOME ELSE F.NOME END AS CLIFOR FROM REQUISICAO R "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
             "LEFT JOIN TIPO_LANCTO_FAR T ON T.CD_TIPO_LANCTO = R.CD_TIPO_LANCTO "
             "LEFT JOIN DESFOR F ON F.CODIF = R.CODIF "
             "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA ";
    case 11: return BaseRequisicao() + " WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.REQUI_NFE = :REQUI_NFE";
    // Without the unit in the filter, this and the next variant search the movements of all units,
    // where 6 and 11 stay within one.
    case 12: return BaseRequisicao() + " WHERE R.REQUI_COMPRAS = :REQUI_COMPRAS";
    case 13: return BaseRequisicao() + " WHERE R.REQUI_NFE = :REQUI_NFE";
    // The numbering has gaps: 8, for instance, ends here and gives an empty text.
    default: return {};
  }
}

}  // namespace vel
