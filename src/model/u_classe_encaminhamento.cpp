/*
 * Builds the SQL that reads referral guides and exam requests and describes the columns of
 * ENCAMINHAMENTO to the base class. Get_SQL turns a kind number into a statement: small builders
 * in the unnamed namespace supply the select lists and joins that several kinds share, and the
 * switch adds the conditions. Nothing runs here; the result is text with named parameters for the
 * caller to bind. The column arrays and the base select list depend on each other, so a column
 * joined into the base also belongs in kSemFlag.
 */
#include "model/u_classe_encaminhamento.h"

#include "model/u_especialidades_cbo_esus.h"

namespace vel {

namespace {
// One mask for the three date fields, so that they change together; the time field carries its
// own.
constexpr const char* kData = "!99/99/9999;1;_";
// Only the key is mandatory, so a request may lack its dates, type or destination; the queries
// allow for that by using outer joins.
constexpr TCampo kCampos[] = {
    {.campo = "ID_GUIA_ENCA", .obrigatorio = true},
    {.campo = "DT_GUIA_ENCA", .mascara = kData},
    {.campo = "DATA_AGENDADA", .mascara = kData},
    {.campo = "DT_PACIENTE_AVISO", .mascara = kData},
    {.campo = "HORA_AGENDADA", .mascara = "!99:99;1;_"},
    {.campo = "NMATRICULA"},
    {.campo = "CD_ENCAM"},
    {.campo = "CD_UNIDADE"},
    {.campo = "CONT"},
    {.campo = "ID_ENCA_STATUS"},
    {.campo = "CD_ENCA_TIPO_VAGA"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "MEDICO_AGENDADO", .tamanho = 40},
    {.campo = "PONTO_REFERENCIA", .tamanho = 60},
    {.campo = "ACOMPANHANTE", .tamanho = 60},
    {.campo = "HIPOTESE", .tamanho = 200},
};
// A single column identifies a request, and the items, texts and appointments are joined on that
// same ID_GUIA_ENCA.
constexpr std::string_view kChave[] = {"ID_GUIA_ENCA"};
// Every column the base query joins, in its order: read, never written. A dataset
// saved through the referral provider must carry them all.
constexpr std::string_view kSemFlag[] = {"NOME",
                                         "DATANASCIMENTO",
                                         "PAI",
                                         "MAE",
                                         "RG",
                                         "NCARTAO",
                                         "SEXO",
                                         "ESTADO_CIVIL",
                                         "PROFISSAO",
                                         "PAISORIGEM",
                                         "CD_RACA",
                                         "CD_CONVENIO",
                                         "ENDERECO",
                                         "NUMERO",
                                         "COMPLEMENTO",
                                         "CD_BAIRRO",
                                         "CEP",
                                         "CPF",
                                         "DTEMRG",
                                         "UFRG",
                                         "RELIGIAO",
                                         "CELULAR",
                                         "FONE",
                                         "FONE2",
                                         "EMPRESA_FONE",
                                         "NOME_SOCIAL",
                                         "CONJUGE",
                                         "USOMUN",
                                         "MICROAREA",
                                         "FAMILIA",
                                         "NCERTIDAO",
                                         "LIVRO",
                                         "FOLHA",
                                         "TERMO",
                                         "RACA",
                                         "DE_ETNIA",
                                         "BAIRRO",
                                         "ORGAORG",
                                         "USUARIO",
                                         "LAYOUT",
                                         "DESCRICAO",
                                         "FLAG_EXIGE_HIPOTESE",
                                         "FLG_TIPO",
                                         "MUNICIPIO_P",
                                         "DE_TIPOESC",
                                         "NOMEFANTASIA",
                                         "CGC",
                                         "GESTOR",
                                         "DIR",
                                         "CNES",
                                         "CD_MUNICIPIO",
                                         "FONE_UNIDADE",
                                         "ENDERECO_UNIDADE",
                                         "NUMERO_UNIDADE",
                                         "BAIRRO_UNIDADE",
                                         "MUNICIPIO",
                                         "UF",
                                         "MEDICO",
                                         "TIPCODIGO",
                                         "CNS_MEDICO",
                                         "CPF_MEDICO",
                                         "CR_MEDICO",
                                         "DE_ENCA_STATUS",
                                         "COR_GRID",
                                         "DE_ENCA_TIPO_VAGA",
                                         "DE_CBO",
                                         "LUGAR",
                                         "CNES_ENTIDADE",
                                         "ENDERECO_ENTIDADE",
                                         "MUNICIPIO_ENTIDADE",
                                         "BAIRRO_ENTIDADE",
                                         "NUMERO_ENTIDADE",
                                         "TIPO_LOGRADOURO",
                                         "ESPECIFICACAO",
                                         "DE_ESPECIALIDADE_FA",
                                         "CD_ESPECIALIDADE_CONTRATO",
                                         "DE_ESPECIALIDADE_CONTRATO",
                                         "CD_CBO_CONTRATO",
                                         "DE_CBO_CONTRATO",
                                         "DE_CID",
                                         "PRONTUARIO_FISICO",
                                         "NATURALIDADE",
                                         "MUNICIPIO_RESIDENCIA",
                                         "SPN_ULT_MENSTRUACAO",
                                         "SPN_PARTO",
                                         "SPN_INTERRUPCAO",
                                         "SPN_SITUACAO",
                                         "SPN_SEMANAS"};
// What only the print query brings besides them.
constexpr std::string_view kSemFlagSeHouver[] = {"NACIONALIDADE",   "USUARIO_NOME",    "NOMECOMPLETO",
                                                 "MEDICO_CONSELHO", "MEDICO_REGISTRO", "MEDICO_CONSELHO_UF"};

// The base query's select list after E.*, with or without the type's kind.
std::string CamposBase(bool ComFlgTipo) {
  // The aliases used here (P, N, R, ET, B, TI, US, T) are defined in JuncoesBase, so the two
  // functions only work as a pair. Names that would clash are renamed: both P and T have a
  // DESCRICAO-like text beside them, hence BAIRRO for B.DESCRICAO and USUARIO for US.NOME.
  std::string s =
      "SELECT E.*, P.NOME, P.DATANASCIMENTO, P.PAI, P.MAE, P.RG, P.NCARTAO, P.SEXO, P.ESTADO_CIVIL, P.PROFISSAO, "
      "COALESCE(N.PAIS, N.DESCRICAO) AS PAISORIGEM, P.CD_RACA, P.CD_CONVENIO, P.ENDERECO, P.NUMERO, P.COMPLEMENTO, "
      "P.CD_BAIRRO, P.CEP, P.CPF, P.DTEMRG, P.UFRG, P.RELIGIAO, P.CELULAR, P.FONE, P.FONE2, P.EMPRESA_FONE, "
      "P.ESUS_APELIDO AS NOME_SOCIAL, P.CONJUGE, P.USOMUN, P.MICROAREA, P.FAMILIA, P.NCERTIDAO, P.LIVRO, P.FOLHA, "
      "P.TERMO, R.RACA, ET.DE_ETNIA, B.DESCRICAO AS BAIRRO, TI.TIPO AS ORGAORG, US.NOME AS USUARIO, T.LAYOUT, "
      "T.DESCRICAO, T.FLAG_EXIGE_HIPOTESE, ";
  // The piece ends in a comma and a space because the list goes on below. Only the print (kind 12)
  // leaves the column out; its rows therefore lack a name that kSemFlag lists.
  if (ComFlgTipo) s += "T.FLG_TIPO, ";
  // The text ends without comma or space, so a caller can go on with ", EB.*" or directly with the
  // joins. SPN_SEMANAS is the days from the last menstruation to the request's date, divided by 7:
  // 70 days give 10. It is null when no pregnancy is joined. Some values appear under two names,
  // such as MP.MUNICIPIO as MUNICIPIO_P and MUNICIPIO_RESIDENCIA.
  s += "MP.MUNICIPIO AS MUNICIPIO_P, TE.DE_TIPOESC, U.NOMEFANTASIA, U.CGC, U.GESTOR, U.DIR, U.CNES, U.CD_MUNICIPIO, "
       "U.TEL AS FONE_UNIDADE, U.LOGRADOURO AS ENDERECO_UNIDADE, U.NUMERO AS NUMERO_UNIDADE, "
       "U.BAIRRO AS BAIRRO_UNIDADE, MU.MUNICIPIO, MU.UF, M.NOME AS MEDICO, M.TIPCODIGO, M.CNS AS CNS_MEDICO, "
       "M.CPF AS CPF_MEDICO, M.NUMEROCR AS CR_MEDICO, ST.DE_ENCA_STATUS, ST.COR_GRID, V.DE_ENCA_TIPO_VAGA, CB.DE_CBO, "
       "L.LUGAR, L.CNES AS CNES_ENTIDADE, L.ENDERECO AS ENDERECO_ENTIDADE, ML.MUNICIPIO AS MUNICIPIO_ENTIDADE, "
       "L.BAIRRO AS BAIRRO_ENTIDADE, L.NUMERO AS NUMERO_ENTIDADE, TL.TIPO AS TIPO_LOGRADOURO, ES.ESPECIFICACAO, "
       "ES.ESPECIFICACAO AS DE_ESPECIALIDADE_FA, M.CARGO AS CD_ESPECIALIDADE_CONTRATO, "
       "EM.ESPECIFICACAO AS DE_ESPECIALIDADE_CONTRATO, EM.CD_CBO AS CD_CBO_CONTRATO, CM.DE_CBO AS DE_CBO_CONTRATO, "
       "C.DESCRICAO AS DE_CID, CC.USOMUN AS PRONTUARIO_FISICO, MN.MUNICIPIO AS NATURALIDADE, "
       "MP.MUNICIPIO AS MUNICIPIO_RESIDENCIA, G.DT_ULTIMA_MENSTRUACAO AS SPN_ULT_MENSTRUACAO, "
       "G.DT_PREV_PARTO AS SPN_PARTO, G.DT_INTERRUPCAO AS SPN_INTERRUPCAO, G.FLG_SITUACAO AS SPN_SITUACAO, "
       "(E.DT_GUIA_ENCA - G.DT_ULTIMA_MENSTRUACAO)/7 AS SPN_SEMANAS";
  return s;
}

// The base query's joins; Blob joins the request's texts right after the request.
std::string JuncoesBase(bool Blob) {
  // The leading space separates FROM from the select list, which ends without one.
  std::string s = " FROM ENCAMINHAMENTO E";
  // The alias EB exists only with Blob set, so a select list that names EB.* needs
  // JuncoesBase(true).
  if (Blob) s += " LEFT JOIN ENCAMINHAMENTO_BLOB EB ON EB.ID_GUIA_ENCA = E.ID_GUIA_ENCA";
  // Outer joins keep a request whose patient, unit or type is missing; its columns then come back
  // null. Order matters, since a join may use only aliases already introduced: M precedes EM and
  // EM precedes CM, and F precedes both ES and G. CADMUN is joined four times: MP for the
  // patient's residence, MU for the unit, MN for the birthplace and ML for the destination. G
  // takes the request's own pregnancy first and the sheet's only when the request has none.
  s += " LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA"
       " LEFT JOIN NACIONALIDADE N ON N.CD_NACIONALIDADE = P.CD_NACIONALIDADE"
       " LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = E.NMATRICULA AND CC.CD_UNIDADE = E.CD_UNIDADE"
       " LEFT JOIN CADMUN MP ON MP.CD_MUNICIPIO = P.CD_MUNICIPIO"
       " LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA"
       " LEFT JOIN ETNIAS_INDIGENAS ET ON ET.CD_ETNIA = P.CD_ETNIA"
       " LEFT JOIN RUAS LG ON LG.CD_LOGRADOURO = P.CD_LOGRADOURO"
       " LEFT JOIN TIPOLOGR TL ON TL.CD_TIPOLOGR = LG.CD_TIPOLOGR"
       " LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO"
       " LEFT JOIN TIPOIDENTIDADE TI ON TI.CD_TIPOIDENT = P.CD_TIPOIDENT"
       " LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE"
       " LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE"
       " LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = U.CD_MUNICIPIO"
       " LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = P.MUNNASCTO"
       " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO"
       " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
       " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
       " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
       " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
       " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
       " LEFT JOIN CADMUN ML ON ML.CD_MUNICIPIO = L.CD_MUNICIPIO"
       " LEFT JOIN USUARIOS US ON US.CODIGO = E.CD_USUARIO"
       " LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = E.CD_UNIDADE AND F.NFICHA = E.NFICHA"
       " LEFT JOIN ESPECIALIDADES ES ON ES.CD_ESPEC = F.CD_ESPEC"
       " LEFT JOIN ESPECIALIDADES EM ON EM.CD_ESPEC = M.CARGO"
       " LEFT JOIN TU_CBO CM ON CM.CD_CBO = EM.CD_CBO"
       " LEFT JOIN CID C ON C.CD_CID = E.CD_CID"
       " LEFT JOIN SPN_GESTACAO G ON G.CD_GESTACAO = COALESCE(E.CD_GESTACAO, F.CD_GESTACAO)";
  return s;
}

// The text ends right after the last join, so a condition added to it must begin with a space, as
// " WHERE" does in the kinds below.
std::string Base() { return CamposBase(true) + JuncoesBase(false); }

// The patient's requests that no appointment holds, one row per requested service.
std::string PorServico(bool Comum) {
  // The columns are named one by one instead of E.*, and CD_SERVICO comes from the item, so a
  // request for three services gives three rows that differ in CD_SERVICO and PROCED.
  std::string s =
      "SELECT E.ID_GUIA_ENCA, E.DT_GUIA_ENCA, E.NMATRICULA, E.CD_ENCAM, E.CD_UNIDADE, E.ID_ENCA_STATUS, E.CD_MEDICO, "
      "E.CD_DESTINO, E.CD_CBO, E.DATA_AGENDADA, E.HORA_AGENDADA, E.MEDICO_AGENDADO, EP.CD_SERVICO, "
      "E.CD_ENCA_TIPO_VAGA, U.NOMEFANTASIA, M.NOME AS MEDICO, L.LUGAR, T.DESCRICAO, ST.DE_ENCA_STATUS, ST.COR_GRID, "
      "V.DE_ENCA_TIPO_VAGA, CB.DE_CBO, ";
  // The common procedure's short name wins when the EPC join finds one; otherwise the service's
  // own name is used. The EPC alias is joined only for Comum, so this choice and the join below
  // must follow the same flag.
  s += Comum ? "CASE WHEN EPC.REDUZIDO IS NOT NULL THEN EPC.REDUZIDO ELSE S.DE_SERVICO END AS PROCED "
             : "S.DE_SERVICO AS PROCED ";
  // The items are outer joined: a request without items still gives one row, with CD_SERVICO and
  // PROCED null.
  s += "FROM ENCAMINHAMENTO E"
       " LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
       " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO";
  // COALESCE makes a null ID_COMUM equal to 0 on both sides. A plain comparison of two nulls would
  // not match, and an item without a common number would lose its short name.
  if (Comum)
    s += " LEFT JOIN ENCA_PROCED_COMUM EPC ON EPC.CD_SERVICO = EP.CD_SERVICO AND COALESCE(EPC.ID_COMUM,0) = "
         "COALESCE(EP.ID_COMUM,0)";
  // The AGENDA join with the IS NULL test in the WHERE clause keeps just the requests that have no
  // appointment row. The test is on AGENDA alone: a request whose own DATA_AGENDADA is filled
  // still appears if AGENDA does not hold it.
  s += " LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE"
       " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO"
       " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
       " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
       " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
       " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
       " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
       " LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA "
       "WHERE E.NMATRICULA = :NMATRICULA AND A.ID_GUIA_ENCA IS NULL ORDER BY E.DT_GUIA_ENCA";
  // DESC binds to DT_GUIA_ENCA, the last column written so far, so it must be added before the
  // tie-breakers.
  s += Comum ? " DESC" : "";
  // Request and item number stay ascending in both kinds. With request 7 on day 10 and requests 8
  // and 9 on day 12, kind 3 gives 8, 9, 7 and kind 4 gives 7, 8, 9.
  return s + ", E.ID_GUIA_ENCA, EP.ID_ITEM";
}

// The place of an item: the unit of its appointment when it has one, else the
// request's destination.
constexpr std::string_view kLugar = "CASE WHEN A.CD_UNIDADE IS NULL THEN L.LUGAR ELSE U.NOMEFANTASIA END AS LUGAR";

// The items of one request with their scheduling (8, and 25 for the service agenda).
std::string Itens(bool Agenda) {
  // In this query P is the item (ENCA_PROCED) and PA the patient, whereas in the base query P is
  // the patient; check the alias before moving a column from one to the other.
  std::string s = "SELECT P.ID_GUIA_ENCA, P.ID_ITEM, P.CD_SERVICO, E.CD_DESTINO AS CONT, E.CD_ENCA_TIPO_VAGA, ";
  // The service agenda gets the patient's and requester's codes, the other list the request's
  // date. Later branches test the same flag.
  s += Agenda ? "E.NMATRICULA, E.CD_MEDICO, " : "E.DT_GUIA_ENCA, ";
  s += "E.DATA_AGENDADA, E.HORA_AGENDADA, E.MEDICO_AGENDADO, E.CD_CBO, ";
  // PA.NOME needs the CADSOCIAL join added further down under the same condition.
  if (!Agenda) s += "E.FLG_CONFIRMADO, PA.NOME, ";
  // kLugar refers to A, L and U, so those three joins must stay. It is turned into a std::string
  // because a literal and a string_view cannot be joined with +. DATAAGEND is the appointment's
  // date, while DATA_AGENDADA is the one kept on the request.
  s += "CB.DE_CBO, S.DE_SERVICO AS PROCEDIMENTO, V.DE_ENCA_TIPO_VAGA, A.DATAAGEND, " + std::string(kLugar) +
       " FROM ENCA_PROCED P"
       " INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = P.ID_GUIA_ENCA";
  if (!Agenda) s += " LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = E.NMATRICULA";
  // The appointment is joined by request, not by item, so the items of one request show the same
  // appointment and LUGAR. An item without one has A.CD_UNIDADE null and falls back to L.LUGAR.
  // The text ends in a space, ready for a further condition.
  s += " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO"
       " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
       " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
       " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
       " LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = P.ID_GUIA_ENCA"
       " LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
       "WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA ";
  return s;
}

// The referral list: a unit's requests with their billing, attachments, bookings
// and kind; the caller appends its conditions and order.
std::string Lista() {
  // There is no WHERE clause, and the text ends in a space so that the caller can start one
  // directly. The attachments are counted in a subquery, because joining them would repeat the
  // request per attachment. AGENDA, AGENDATRANSP and SADT are joined, so a request with two rows
  // in one of them is listed twice. FLG_FATURADO is 'S' when the joined SADT row has an NFICHA,
  // and a type other than 'S', or none, shows as 'GUIA'.
  return "SELECT E.*, P.NOME, P.DATANASCIMENTO, P.PAI, P.MAE, P.RG, P.NCARTAO, P.FONE AS FONE1, P.FONE2, P.CELULAR, "
         "P.CPF, U.NOMEFANTASIA, MU.MUNICIPIO, M.NOME AS MEDICO, T.DESCRICAO, T.FLG_TIPO, T.LAYOUT, L.LUGAR, "
         "CB.DE_CBO, ST.DE_ENCA_STATUS, ST.COR_GRID, ST.FLG_BLOQUEAR, V.DE_ENCA_TIPO_VAGA, A.CD_AGENDA, "
         "TR.CD_AGENDATRANSP, F.DATA AS DT_FATURA, "
         "(SELECT COUNT(*) FROM DOCUMENTO_ANEXO DA WHERE DA.ID_GUIA_ENCA = E.ID_GUIA_ENCA) AS QTDE_ANEXOS, "
         "CASE WHEN F.NFICHA IS NULL THEN 'N' ELSE 'S' END AS FLG_FATURADO, "
         "CASE WHEN T.FLG_TIPO = 'S' THEN 'SADT' ELSE 'GUIA' END AS TIPO, "
         "CASE WHEN E.CD_GESTACAO IS NULL THEN 'N' ELSE 'S' END AS GESTANTE "
         "FROM ENCAMINHAMENTO E"
         " LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA"
         " LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE"
         " LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = U.CD_MUNICIPIO"
         " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO"
         " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
         " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
         " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
         " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
         " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
         " LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
         " LEFT JOIN AGENDATRANSP TR ON TR.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
         " LEFT JOIN SADT F ON F.ID_GUIA_ENCA = E.ID_GUIA_ENCA ";
}

// The short name of a requested service: the common procedure's when there is one.
constexpr std::string_view kReduzido =
    "CASE WHEN EPC.REDUZIDO IS NOT NULL THEN EPC.REDUZIDO ELSE S.DE_SERVICO END AS PROCEDIMENTO";

// The guides (19) or requests (20) of an encounter sheet with their texts, one row
// per item.
std::string DaFichaComTextos(bool Sadt) {
  // E.* and EB.* both bring ID_GUIA_ENCA, and EB's is null for a request that has no texts.
  std::string s = "SELECT E.*, EB.*, T.LAYOUT, T.DESCRICAO, ";
  // FLG_CONDUTA_ESUS is selected for the guides alone.
  if (!Sadt) s += "T.FLG_CONDUTA_ESUS, ";
  s += "V.DE_ENCA_TIPO_VAGA, C.DESCRICAO AS DE_CID, L.LUGAR, CB.DE_CBO";
  // These columns use S and EPC, which are joined only when Sadt is set.
  if (Sadt) s += ", EP.CD_SERVICO, S.CD_PROCED, " + std::string(kReduzido);
  // The item join stays for the guides too, although none of its columns is selected for them: a
  // guide with three items gives three equal rows, and one without items gives one.
  s += " FROM ENCAMINHAMENTO E"
       " LEFT JOIN ENCAMINHAMENTO_BLOB EB ON EB.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
       " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
       " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
       " LEFT JOIN CID C ON C.CD_CID = E.CD_CID"
       " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
       " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
       " LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA";
  // Null and 0 count as the same ID_COMUM, as in PorServico.
  if (Sadt)
    s += " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO"
         " LEFT JOIN ENCA_PROCED_COMUM EPC ON EPC.CD_SERVICO = EP.CD_SERVICO AND COALESCE(EPC.ID_COMUM,0) = "
         "COALESCE(EP.ID_COMUM,0)";
  // The test on T undoes its outer join: a request whose type is missing has FLG_TIPO null and
  // drops out of both kinds.
  s += Sadt ? " WHERE (T.FLG_TIPO='S')" : " WHERE (T.FLG_TIPO='E')";
  return s + " AND (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NFICHA = :NFICHA) ";
}

// The e-SUS guides' columns (kinds 30 and 31) from `origem` (ENCAMINHAMENTO E).
std::string GuiasESUS(const std::string& origem) {
  // `origem` must define E and end in a space, since LEFT JOIN follows it directly. The defaults
  // 'XX' and 'X' stand for an unset flag, so readers of these rows get a value instead of null.
  return "SELECT E.*, COALESCE(T.FLG_TIPO_ESUS, 'XX') AS FLG_TIPO_ESUS, COALESCE(V.FLG_RISCO_ESUS, 'X') AS "
         "FLG_RISCO_ESUS " +
         origem +
         "LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO LEFT JOIN CID C "
         "ON C.CD_CID = E.CD_CID LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA ";
}
// Needs the aliases T and E, which GuiasESUS and its `origem` provide. The type must be a guide,
// and then either of two tests suffices: a guide whose type has no e-SUS flag still qualifies
// through its CBO, and arrives with FLG_TIPO_ESUS 'XX'.
std::string CondicaoGuiasESUS() {
  // The code list is pasted into the text, not bound, so CbosEspecialidadeESUS() has to return a
  // non-empty, comma-separated list of SQL values; IN () is a syntax error. The inner parentheses
  // keep the OR from escaping the 'E' test.
  return "(T.FLG_TIPO = 'E') AND ((COALESCE(T.FLG_TIPO_ESUS, 'XX') <> 'XX') OR (E.CD_CBO IN (" + CbosEspecialidadeESUS() +
         ")))";
}

}  // namespace

// The four overrides expose the namespace-scope arrays, which live as long as the program.
TCampos TEncaminhamento_T::Campos() const { return kCampos; }
TNomes TEncaminhamento_T::Chave() const { return kChave; }
TNomes TEncaminhamento_T::SemFlag() const { return kSemFlag; }
TNomes TEncaminhamento_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

// The kind numbers are a contract with the callers, so a number must keep its meaning, parameters
// and column names. A kind without a case returns an empty string, which the caller has to tell
// from a statement.
std::string TEncaminhamento_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return Base();
    // The key is mandatory, so the null test matches no row and the result still has the base's
    // columns.
    case 1: return Base() + " WHERE E.ID_GUIA_ENCA IS NULL";
    case 2: return Base() + " WHERE E.ID_GUIA_ENCA = :ID_GUIA_ENCA";
    case 3: return PorServico(true);
    case 4: return PorServico(false);
    // A service qualifies when it was requested within DATA1 to DATA2 or booked within DATA3 to
    // DATA4. The two counts never overlap, as the first needs DATA_AGENDADA null: a request made
    // in the first period but booked outside the second counts in neither. VAGAS covers all
    // periods and is null, not 0, without vacancy rows. LANCADO and AGENDADO start at 0 as
    // doubles. A service requested under two CBOs gives two rows with equal counts.
    case 5:
      return "SELECT DISTINCT EP.CD_SERVICO, S.VALOR, S.DE_SERVICO AS PROCED, CB.DE_CBO, "
             "(SELECT COUNT(*) FROM ENCA_PROCED P1 INNER JOIN ENCAMINHAMENTO E1 ON E1.ID_GUIA_ENCA = P1.ID_GUIA_ENCA "
             "WHERE P1.CD_SERVICO = EP.CD_SERVICO AND E1.CD_DESTINO = :LOCAL AND E1.DT_GUIA_ENCA BETWEEN :DATA1 AND "
             ":DATA2 AND E1.DATA_AGENDADA IS NULL) AS QTD_LANCADA, "
             "(SELECT COUNT(*) FROM ENCA_PROCED P2 INNER JOIN ENCAMINHAMENTO E2 ON E2.ID_GUIA_ENCA = P2.ID_GUIA_ENCA "
             "WHERE P2.CD_SERVICO = EP.CD_SERVICO AND E2.CD_DESTINO = :LOCAL AND E2.DATA_AGENDADA BETWEEN :DATA3 AND "
             ":DATA4) AS QTD_AGENDADA, "
             "(SELECT SUM(V.QTD_VAGAS) FROM ENCA_PROCED_VAGAS V WHERE V.CD_SERVICO = EP.CD_SERVICO AND V.CONT = "
             ":LOCAL) AS VAGAS, "
             "CAST(0 AS DOUBLE PRECISION) AS LANCADO, CAST(0 AS DOUBLE PRECISION) AS AGENDADO "
             "FROM ENCAMINHAMENTO E"
             " INNER JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
             " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO"
             " LEFT JOIN TU_CBO CB ON CB.CD_CBO = EP.CD_CBO "
             "WHERE (E.CD_DESTINO = :LOCAL) AND ((E.DT_GUIA_ENCA BETWEEN :DATA1 AND :DATA2) OR (E.DATA_AGENDADA "
             "BETWEEN :DATA3 AND :DATA4)) AND (NOT EP.CD_SERVICO IS NULL) ORDER BY EP.CD_SERVICO";
    case 6: return Base() + " WHERE E.CD_UNIDADE = :CD_UNIDADE AND E.NFICHA = :NFICHA ";
    // A light form of kind 6 for the same sheet, with four joined tables instead of the whole
    // base.
    case 7:
      return "SELECT E.ID_GUIA_ENCA, T.DESCRICAO, ST.DE_ENCA_STATUS, V.DE_ENCA_TIPO_VAGA FROM ENCAMINHAMENTO E"
             " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
             " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
             " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA "
             "WHERE E.CD_UNIDADE = :CD_UNIDADE AND E.NFICHA = :NFICHA ";
    case 8: return Itens(false);
    case 10: return Lista();
    case 11: return Base() + " WHERE (T.FLG_TIPO='E') AND (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NFICHA = :NFICHA) ";
    case 12:
      // The print: the request with its texts, the patient's nationality and the
      // user's full name; the council columns of the built-in layout come along.
      return CamposBase(false) +
             ", EB.*, CASE WHEN P.FLG_NACIONALIDADE = 1 THEN 'BRASILEIRO' WHEN P.FLG_NACIONALIDADE = 2 THEN "
             "'NATURALIZADO' WHEN P.FLG_NACIONALIDADE = 3 THEN 'ESTRANGEIRO' END AS NACIONALIDADE, "
             "US.NOMECOMPLETO AS USUARIO_NOME, US.NOMECOMPLETO, M.TIPCODIGO AS MEDICO_CONSELHO, "
             "M.NUMEROCR AS MEDICO_REGISTRO, M.UFCR AS MEDICO_CONSELHO_UF" +
             JuncoesBase(true) + " WHERE E.ID_GUIA_ENCA = :ID_GUIA_ENCA";
    case 13: return Base() + " WHERE (T.FLG_TIPO='S') AND (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NFICHA = :NFICHA) ";
    // With FIRST 1 a patient without requests gives no row at all, where MAX would give one row
    // holding null.
    case 14:
      return "SELECT FIRST 1 DT_GUIA_ENCA FROM ENCAMINHAMENTO WHERE (NMATRICULA = :NMATRICULA) ORDER BY "
             "DT_GUIA_ENCA DESC ";
    case 15:
      return "SELECT FIRST 1 DT_GUIA_ENCA FROM ENCAMINHAMENTO WHERE (NMATRICULA = :NMATRICULA) AND (CD_ENCAM = "
             ":CD_ENCAM) ORDER BY DT_GUIA_ENCA DESC ";
    // The texts are outer joined, so a guide without them is still listed, with SOLICITACAO null.
    case 16:
      return "SELECT E.ID_GUIA_ENCA, TE.DESCRICAO, L.LUGAR, EB.SOLICITACAO FROM ENCAMINHAMENTO E"
             " LEFT JOIN TIPOENCA TE ON TE.CD_ENCAM = E.CD_ENCAM"
             " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
             " LEFT JOIN ENCAMINHAMENTO_BLOB EB ON EB.ID_GUIA_ENCA = E.ID_GUIA_ENCA "
             "WHERE (TE.FLG_TIPO = 'E') AND (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NFICHA = :NFICHA) ";
    // kReduzido expects the service as S and the common procedure as EPC, so both joins must keep
    // these aliases.
    case 17:
      return "SELECT E.ID_GUIA_ENCA, TE.DESCRICAO, EB.RESUMO, L.LUGAR, " + std::string(kReduzido) +
             " FROM ENCAMINHAMENTO E"
             " LEFT JOIN TIPOENCA TE ON TE.CD_ENCAM = E.CD_ENCAM"
             " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
             " LEFT JOIN ENCAMINHAMENTO_BLOB EB ON EB.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
             " LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
             " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO"
             " LEFT JOIN ENCA_PROCED_COMUM EPC ON EPC.CD_SERVICO = EP.CD_SERVICO AND COALESCE(EPC.ID_COMUM,0) = "
             "COALESCE(EP.ID_COMUM,0) "
             "WHERE (TE.FLG_TIPO = 'S') AND (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NFICHA = :NFICHA) ";
    // 18 grouped by the billing columns but summed a column of a table its text never
    // joined; no screen asks for it, so it stays undefined.
    case 19: return DaFichaComTextos(false);
    case 20: return DaFichaComTextos(true);
    case 21:
      return "SELECT FIRST 1 E.DT_GUIA_ENCA FROM ENCAMINHAMENTO E LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM "
             "WHERE (E.NMATRICULA = :NMATRICULA) AND (T.FLG_TIPO='E') ORDER BY E.DT_GUIA_ENCA DESC";
    // One is summed per item row, grouped by the first two columns: two items of service A and one
    // of B under the same CBO give 2 and 1. Items without a service are left out, and a request
    // without items gives no row.
    case 22:
      return "SELECT EP.CD_SERVICO, EP.CD_CBO, SUM(CAST(1 AS INTEGER)) AS QTD FROM ENCAMINHAMENTO E"
             " INNER JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA "
             "WHERE (E.ID_GUIA_ENCA = :ID_GUIA_ENCA) AND (NOT EP.CD_SERVICO IS NULL) GROUP BY 1,2";
    // GROUP BY goes by position, so a column added before QTD also needs its number there. COUNT
    // skips nulls: items without a service form a group with QTD 0.
    case 23:
      return "SELECT S.CD_PROCED, S.CD_ESPEC, S.BPA_SERVICO, S.BPA_CLASS, E.CD_MEDICO, COUNT(EP.CD_SERVICO) AS QTD "
             "FROM ENCAMINHAMENTO E"
             " INNER JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
             " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO "
             "WHERE (E.ID_GUIA_ENCA = :ID_GUIA_ENCA) GROUP BY 1,2,3,4,5";
    // Both tables are selected whole, so ID_GUIA_ENCA comes twice; the item's copy is null when
    // the request has no items.
    case 24:
      return "SELECT * FROM ENCAMINHAMENTO E LEFT JOIN ENCA_PROCED P ON P.ID_GUIA_ENCA = E.ID_GUIA_ENCA WHERE "
             "E.ID_GUIA_ENCA = :ID_GUIA_ENCA ";
    case 25: return Itens(true);
    case 26: return Base() + " WHERE (T.FLG_TIPO = 'S') AND (E.ID_INTERNACAO = :ID_INTERNACAO) ";
    // CD_CONVENIO comes from the encounter sheet here, while the base query takes the patient's,
    // so the two can differ for one request.
    case 28:
      return "SELECT E.*, P.NOME, P.DATANASCIMENTO, P.PAI, P.MAE, P.RG, P.CPF, P.NCARTAO, P.SEXO, T.LAYOUT, "
             "T.DESCRICAO, U.NOMEFANTASIA, M.NOME AS MEDICO, M.TIPCODIGO, M.CNS AS CNS_MEDICO, M.CPF AS CPF_MEDICO, "
             "M.NUMEROCR AS CR_MEDICO, ST.DE_ENCA_STATUS, ST.COR_GRID, V.DE_ENCA_TIPO_VAGA, CB.DE_CBO, L.LUGAR, "
             "F.CD_CONVENIO, C.DESCRICAO AS DE_CID FROM ENCAMINHAMENTO E"
             " LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA"
             " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
             " LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE"
             " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO"
             " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
             " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
             " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
             " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
             " LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = E.CD_UNIDADE AND F.NFICHA = E.NFICHA"
             " LEFT JOIN CID C ON C.CD_CID = E.CD_CID "
             "WHERE E.ID_GUIA_ENCA = :ID_GUIA_ENCA";
    case 29: return Base() + " WHERE (T.FLG_TIPO = 'E') AND (E.ID_INTERNACAO = :ID_INTERNACAO) ";
    case 30:
      // The guides the e-SUS record reports: a type with an e-SUS specialty, or an
      // occupation of the specialty table.
      return GuiasESUS("FROM ENCAMINHAMENTO E ") + "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NFICHA = :NFICHA) AND " +
             CondicaoGuiasESUS();
    // Starting from the sheets lets the period apply to the sheet's date, not to the request's.
    // BETWEEN includes both ends. The rows have no set order, so a reader must match them by
    // NFICHA instead of expecting a sheet's guides together.
    case 31:
      // Kind 30 of every sheet of the unit in a period, read once (the rows carry NFICHA).
      return GuiasESUS(
                 "FROM FICHAATENDIMENTO F INNER JOIN ENCAMINHAMENTO E ON E.CD_UNIDADE = F.CD_UNIDADE AND "
                 "E.NFICHA = F.NFICHA ") +
             "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL) AND " +
             CondicaoGuiasESUS();
    default: return {};
  }
}

}  // namespace vel
