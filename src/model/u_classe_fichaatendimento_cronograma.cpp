/*
 * Assembles the Firebird SELECTs that read the schedule of doses and services of encounter sheets,
 * some joined by UNION to the hospitalisation schedule. Get_SQL picks a builder by number, and the
 * builder strings together column sets, a block of joins, a filter and an order. The fragments fit
 * through shared aliases, such as FP for the prescription, FC for the schedule row, P for the
 * product, S for the service and F for the sheet, so renaming one means changing every fragment
 * that uses it. Nothing is run here: values stay as named placeholders. Two free functions adapt
 * these texts for callers that need their own condition or order.
 */
#include "model/u_classe_fichaatendimento_cronograma.h"

#include "platform/core/errors.h"

namespace vel {

namespace {
constexpr std::string_view kDataFichaatendimentoCronograma = "!99/99/9999;1;_";
constexpr std::string_view kHoraFichaatendimentoCronograma = "!99:99;1;_";
// The required columns are the same four as in kChave. The rest may stay empty, among them CADPRO
// and CD_SERVICO, since a row can name a product or a service.
constexpr TCampo kCampos[] = {
    {.campo = "ID_CRONOGRAMA", .obrigatorio = true},
    {.campo = "ID_PRESCRICAO", .obrigatorio = true},
    {.campo = "ID_PRESCRICAO_GRUPO"},
    {.campo = "DATA", .mascara = kDataFichaatendimentoCronograma, .obrigatorio = true},
    {.campo = "HORA", .mascara = kHoraFichaatendimentoCronograma, .obrigatorio = true},
    {.campo = "CADPRO", .tamanho = 11},
    {.campo = "CD_SERVICO"},
    {.campo = "QUAN_DOSE"},
    {.campo = "UNIDADE", .tamanho = 10},
    {.campo = "CD_APLICACAO"},
    {.campo = "OBSERVACAO"},
    {.campo = "FLG_CONDICIONAL"},
    {.campo = "CONDICAO", .tamanho = 200},
    {.campo = "FLG_OK", .tamanho = 1},
    {.campo = "DATA_OK", .mascara = kDataFichaatendimentoCronograma},
    {.campo = "HORA_OK", .mascara = kHoraFichaatendimentoCronograma},
    {.campo = "CD_MEDICO_OK", .tamanho = 7},
    {.campo = "CD_ESPEC_OK"},
    {.campo = "OBSERVACAO_OK", .tamanho = 512},
    {.campo = "DATA_SUSP", .mascara = kDataFichaatendimentoCronograma},
    {.campo = "HORA_SUSP", .mascara = kHoraFichaatendimentoCronograma},
    {.campo = "CD_MEDICO_SUSP", .tamanho = 7},
    {.campo = "OBSERVACAO_SUSP", .tamanho = 512},
    {.campo = "DESCRICAO", .tamanho = 100},
};
// Date and hour belong to the key, so moving a dose to another time changes its key. Kind 5 finds
// one row by these same four columns.
constexpr std::string_view kChave[] = {"ID_CRONOGRAMA", "DATA", "HORA", "ID_PRESCRICAO"};
constexpr std::string_view kSemFlag[] = {"DISC1", "UNID1"};
// Joined columns: none is ever written, whichever variant brought them.
constexpr std::string_view kSemFlagSeHouver[] = {"CD_LABO",
                                                 "CD_RAIOX",
                                                 "NPRODUCAO",
                                                 "MEDICO",
                                                 "MEDICO_OK",
                                                 "MEDICO_SUSP",
                                                 "PACIENTE",
                                                 "DE_APLICACAO",
                                                 "MEDICO_CONSELHO",
                                                 "MEDICO_CONSELHO_NUMERO",
                                                 "MEDICO_OK_CONSELHO",
                                                 "MEDICO_OK_CONSELHO_NUMERO",
                                                 "MEDICO_SUSP_CONSELHO",
                                                 "MEDICO_SUSP_CONSELHO_NUMERO",
                                                 "CD_LEITO",
                                                 "DATA_PREV",
                                                 "HORA_PREV",
                                                 "DATANASCIMENTO",
                                                 "SEXO",
                                                 "CPF",
                                                 "NCARTAO",
                                                 "CD_UNIDADE",
                                                 "NFICHA",
                                                 "NMATRICULA",
                                                 "CD_PROCED",
                                                 "CD_ESPEC",
                                                 "BPA_SERVICO",
                                                 "BPA_CLASS",
                                                 "COR_GRID",
                                                 "CD_PROCED_FAT",
                                                 "DE_PROCED_FAT",
                                                 "FLG_SEL",
                                                 "NOME_SOCIAL",
                                                 "FLG_OBSERVACAO",
                                                 "FLG_DOSE_DIARIA",
                                                 "REQ_NUMERO",
                                                 "REQ_HORA",
                                                 "FLG_TIPO",
                                                 "REPETIR",
                                                 "INTERVALO",
                                                 "TIPO_INTERVALO",
                                                 "FLG_REPETIR",
                                                 "NOMEFANTASIA"};

// The columns every schedule list shows (set A), with the way of application given.
std::string ConjuntoA() {
  // Opens with FC.* and no comma, so it has to come straight after SELECT. DISC1 is the product's
  // name when the row has no service code and the service's name otherwise; the CAST gives both
  // the same type. M is the prescriber, MO comes from CD_MEDICO_OK and MS from CD_MEDICO_SUSP.
  return "FC.*, CAST(CASE WHEN FC.CD_SERVICO IS NULL THEN P.DISC1 ELSE S.DE_SERVICO END AS VARCHAR(150)) AS DISC1, "
         "P.UNID1, M.NOME AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS MEDICO_CONSELHO_NUMERO, "
         "MO.NOME AS MEDICO_OK, MO.TIPCODIGO AS MEDICO_OK_CONSELHO, MO.NUMEROCR AS MEDICO_OK_CONSELHO_NUMERO, "
         "MS.NOME AS MEDICO_SUSP, MS.TIPCODIGO AS MEDICO_SUSP_CONSELHO, MS.NUMEROCR AS MEDICO_SUSP_CONSELHO_NUMERO, "
         "C.NOME AS PACIENTE, F.CD_LEITO, A.DE_APLICACAO";
}

// What the monitor and the billing read besides (set B), over the joins of TabelasDia.
// The billed procedure, its name and the production number come from one row, the
// dose's first production row (see kPrimeiraProducao).
std::string ConjuntoB() {
  // Opens with a comma, as it follows set A. It reads PD and PR, which TabelasDia joins and
  // Tabelas does not. The service's procedure goes before the product's, and FLG_SEL starts as N
  // on each row.
  return ", C.DATANASCIMENTO, C.SEXO, C.CPF, C.NCARTAO, F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, "
         "COALESCE(S.CD_PROCED, P.CD_PROCED) AS CD_PROCED, S.CD_ESPEC, S.BPA_SERVICO, S.BPA_CLASS, R.COR_GRID, "
         "PD.CD_PROCED AS CD_PROCED_FAT, PR.NOME AS DE_PROCED_FAT, PD.NPRODUCAO, "
         "CAST('N' AS CHAR(1)) AS FLG_SEL";
}

// A dose's first production row (the lowest number), joined by its record key so that a
// dose with several rows still shows once, and every column shown comes from that row.
constexpr std::string_view kPrimeiraProducao =
    " LEFT JOIN PRODUCAO PD ON PD.RDB$DB_KEY = (SELECT FIRST 1 X.RDB$DB_KEY FROM PRODUCAO X "
    "WHERE X.ID_CRONOGRAMA = FC.ID_CRONOGRAMA ORDER BY X.NPRODUCAO, X.CD_UNIDADE) "
    "LEFT JOIN CADPROCED PR ON PR.CD_PROCED = PD.CD_PROCED ";

// A conditional dose has no planned moment, so both columns are null for it, while DATA and HORA
// still come through FC.*. A null FLG_CONDICIONAL falls into the ELSE and keeps its date and hour.
constexpr std::string_view kPrevisto =
    ", CASE WHEN FC.FLG_CONDICIONAL = 'S' THEN NULL ELSE FC.DATA END AS DATA_PREV"
    ", CASE WHEN FC.FLG_CONDICIONAL = 'S' THEN NULL ELSE FC.HORA END AS HORA_PREV";
// FIRST 1 holds the subquery to a single value; a dose with two production rows would otherwise
// make the statement fail. Not to be combined with ConjuntoB, which already gives an NPRODUCAO.
constexpr std::string_view kProducao =
    ", (SELECT FIRST 1 NPRODUCAO FROM PRODUCAO WHERE ID_CRONOGRAMA = FC.ID_CRONOGRAMA) AS NPRODUCAO";

// The joins of sets A and B; `comProduto`/`comServico` make the item's table an inner join.
std::string Tabelas(bool coalesceAplicacao, const char* produto = "LEFT", const char* servico = "LEFT") {
  // The first literal is wrapped in std::string because two character pointers cannot be added.
  // With produto INNER the rows without a product drop out, and servico does the same for
  // services. When coalesceAplicacao is true, a dose without its own way of application takes the
  // product's, which is why P is joined before A. The text ends in a space and has no WHERE, so
  // callers can add more joins before their filter.
  return std::string(
             " FROM FICHAATENDIMENTO_PRESCRICAO FP "
             "INNER JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_PRESCRICAO = FP.ID_PRESCRICAO ") +
         produto + " JOIN CADEST P ON P.CADPRO = FC.CADPRO " + servico +
         " JOIN CADSERVICO S ON S.CD_SERVICO = FC.CD_SERVICO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO "
         "LEFT JOIN CADMEDICO MO ON MO.CD_MEDICO = FC.CD_MEDICO_OK "
         "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = FC.CD_MEDICO_SUSP "
         "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FP.CD_UNIDADE AND F.NFICHA = FP.NFICHA "
         "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
         "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = " +
         (coalesceAplicacao ? "COALESCE(FC.CD_APLICACAO, P.CD_APLICACAO) " : "FC.CD_APLICACAO ");
}

// The joins of sets A and B for a unit's day: the sheet, its patient and risk and the
// prescriber are read once per prescription, before its doses (the same rows as
// Tabelas, without a lookup of each per dose). `produto`/`servico` as in Tabelas;
// `ficha` INNER where the filter needs the sheet anyway, so that it drops the other
// sheets' prescriptions before their doses are read.
std::string TabelasDia(bool coalesceAplicacao, const char* produto = "LEFT", const char* servico = "LEFT",
                       const char* ficha = "LEFT") {
  // Already ends with kPrimeiraProducao, so a caller that added it again would declare PD and PR
  // twice. Kind 27 is built on Tabelas and adds it for itself.
  return std::string(" FROM FICHAATENDIMENTO_PRESCRICAO FP ") + ficha +
         " JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FP.CD_UNIDADE AND F.NFICHA = FP.NFICHA "
         "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO "
         "INNER JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_PRESCRICAO = FP.ID_PRESCRICAO " +
         produto + " JOIN CADEST P ON P.CADPRO = FC.CADPRO " + servico +
         " JOIN CADSERVICO S ON S.CD_SERVICO = FC.CD_SERVICO "
         "LEFT JOIN CADMEDICO MO ON MO.CD_MEDICO = FC.CD_MEDICO_OK "
         "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = FC.CD_MEDICO_SUSP "
         "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = " +
         (coalesceAplicacao ? "COALESCE(FC.CD_APLICACAO, P.CD_APLICACAO) " : "FC.CD_APLICACAO ") +
         std::string(kPrimeiraProducao);
}

// Like kDia, this opens the WHERE: joins have to come before it, and further conditions after it
// begin with AND.
constexpr std::string_view kFicha = " WHERE FP.CD_UNIDADE = :CD_UNIDADE AND FP.NFICHA = :NFICHA ";
// The unit is the prescription's and the day is the dose's, so both FP and FC must be joined.
constexpr std::string_view kDia = " WHERE FP.CD_UNIDADE = :CD_UNIDADE AND FC.DATA = :DATA ";
// CronogramaDiaSemOrdem looks for exactly this text at the end of a statement, so a kind meant for
// it must append nothing after it, not even a space.
constexpr std::string_view kOrdemFichaatendimentoCronograma = " ORDER BY FC.DATA, FC.HORA";
// Without the COALESCE a null flag compared with S would be unknown, and the dose would be lost
// from the list.
constexpr std::string_view kSemCondicional = " AND (COALESCE(FC.FLG_CONDICIONAL, 'N') <> 'S') ";

std::string BaseFichaatendimentoCronograma() {
  // Stops after the joins, so kinds 1, 2, 5, 19 and 20 add their own WHERE. Kind 0 uses it bare
  // and reads the schedule of every sheet.
  return "SELECT " + ConjuntoA() + ", S.CD_LABO, S.CD_RAIOX" + std::string(kProducao) + Tabelas(true);
}

// The monitor's day (kinds 7, 10, 11).
std::string DiaMonitor(std::string_view filtro) {
  // filtro is empty or begins with AND, because kDia has already opened the WHERE. Since
  // kSemCondicional removes the conditional doses, DATA_PREV and HORA_PREV equal DATA and HORA in
  // these kinds.
  return "SELECT " + ConjuntoA() + ConjuntoB() + std::string(kPrevisto) + TabelasDia(false) + std::string(kDia) +
         std::string(kSemCondicional) + std::string(filtro) + std::string(kOrdemFichaatendimentoCronograma);
}

// The observation list's day (kinds 23, 24, 25).
std::string DiaObservacao(const char* produto, const char* servico) {
  // Only sheets in observation: the sheet is an inner join (the same rows, filtered
  // before the doses instead of after them).
  return "SELECT " + ConjuntoA() + ConjuntoB() + ", C.ESUS_APELIDO AS NOME_SOCIAL" +
         TabelasDia(true, produto, servico, "INNER") + std::string(kDia) + " AND (F.FLG_OBSERVACAO = 'S') " +
         std::string(kSemCondicional) + std::string(kOrdemFichaatendimentoCronograma);
}

// A sheet by moment (kinds 4, 9, 17, 18).
std::string FichaPorMomento(const char* produto, const char* servico) {
  // Conditional doses stay in this list with an empty DATA_PREV, though they are still sorted by
  // their stored date and hour. Kind 17 passes INNER for the product and so lists products; kind
  // 18 does the same for services.
  return "SELECT " + ConjuntoA() + std::string(kPrevisto) + ", S.CD_LABO, S.CD_RAIOX" + std::string(kProducao) +
         Tabelas(false, produto, servico) + std::string(kFicha) + std::string(kOrdemFichaatendimentoCronograma);
}

// The repeat browser's columns (kinds 30 to 34).
std::string Repeticao(std::string_view primeiros, std::string_view filtro, std::string_view ordem) {
  // primeiros goes directly after SELECT, where Firebird expects FIRST, and needs its own trailing
  // space. filtro must bring the WHERE; ordem may be empty. FLG_REPETIR is N for a suspended row
  // (FLG_OK X) and S for the others, a null FLG_OK included. An item whose product and service are
  // both missing is shown as OUTRO.
  return std::string("SELECT ") + std::string(primeiros) +
         "FC.*, FP.FLG_TIPO, FP.REPETIR, FP.INTERVALO, FP.TIPO_INTERVALO, "
         "CAST(CASE WHEN FC.FLG_OK = 'X' THEN 'N' ELSE 'S' END AS CHAR(1)) AS FLG_REPETIR, "
         "CAST(COALESCE(P.DISC1, S.DE_SERVICO, 'OUTRO') AS VARCHAR(150)) AS DISC1, P.UNID1, M.NOME AS MEDICO "
         "FROM FICHAATENDIMENTO_PRESCRICAO FP "
         "INNER JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_PRESCRICAO = FP.ID_PRESCRICAO "
         "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FP.CD_UNIDADE AND F.NFICHA = FP.NFICHA "
         "LEFT JOIN CADEST P ON P.CADPRO = FC.CADPRO LEFT JOIN CADSERVICO S ON S.CD_SERVICO = FC.CD_SERVICO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO " +
         std::string(filtro) + std::string(ordem);
}

// The last 27 hours compare the whole moment, so that the window never wraps at midnight.
constexpr std::string_view k27Horas = " AND (FC.DATA + FC.HORA >= DATEADD(HOUR, -27, CAST(:MOMENTO AS TIMESTAMP))) ";
// Compares dates, not moments: for the 10th at 14:00 the window opens on the 3rd and takes in that
// whole day. The inner CAST gives the parameter a type, which it would lack inside DATEADD.
constexpr std::string_view kSemana = " AND (FC.DATA >= CAST(DATEADD(DAY, -7, CAST(:MOMENTO AS TIMESTAMP)) AS DATE)) ";
// Has no unit condition, so it reaches the patient's sheets in every unit.
constexpr std::string_view kPaciente = " WHERE F.NMATRICULA = :NMATRICULA ";
// In kind 34 this order also decides which 20 rows FIRST keeps, not just how they are shown.
constexpr std::string_view kRecentes = " ORDER BY FC.DATA DESC, FC.HORA DESC";

// The history of a sheet (3) or of a unit's day (6): one heading per prescription, then
// its rows. A heading shows the group's earliest moment of prescription.
std::string HistoricoFichaatendimentoCronograma(bool dia) {
  // A prescription without a group counts as its own group: 41 and 42 with group 40 both give 40,
  // and 50 with no group gives 50.
  const std::string grupo = "COALESCE(FP.ID_PRESCRICAO_GRUPO, FP.ID_PRESCRICAO)";
  // The whole moment is compared, with a missing hour taken as midnight; a null hour would make
  // the sum null and MIN would pass over that prescription. As it depends on the group alone, its
  // prescriptions share one heading moment, and their headings can merge in the UNION when the
  // prescriber is the same.
  const std::string inicio =
      "(SELECT MIN(G.DT_PRESCRICAO + COALESCE(G.HR_PRESCRICAO, TIME '00:00:00')) FROM FICHAATENDIMENTO_PRESCRICAO G "
      "WHERE G.CD_UNIDADE = FP.CD_UNIDADE AND G.NFICHA = FP.NFICHA AND COALESCE(G.ID_PRESCRICAO_GRUPO, "
      "G.ID_PRESCRICAO) = " +
      grupo + ")";
  // Both halves of the UNION start with this key, and the sort on column 1 uses it to bring a
  // heading and its rows together.
  const std::string chave = dia ? "FP.ID_PRESCRICAO" : grupo;
  const std::string onde = dia ? std::string(kDia) : std::string(kFicha);
  // The UNION takes its column names and order from this half, so a column added here needs a
  // partner at the same position in itens: nine for a day, fifteen for a sheet. The NULLs are cast
  // to give the item columns their types. A day's heading joins the schedule because kDia filters
  // on FC.DATA; a sheet's heading needs just an EXISTS, which skips prescriptions without any
  // dose.
  const std::string cabecalho =
      "SELECT " + chave + " AS ID_PRESCRICAO, " +
      (dia ? std::string("FP.DT_PRESCRICAO, FP.HR_PRESCRICAO, ")
           : "CAST(" + inicio + " AS DATE) AS DT_PRESCRICAO, CAST(" + inicio + " AS TIME) AS HR_PRESCRICAO, ") +
      "CAST(COALESCE(M.NOME, 'MEDICO NÃO INFORMADO')||' prescreveu:' AS VARCHAR(100)) AS DESCRICAO, "
      "CAST(NULL AS DATE) AS DATA, CAST(NULL AS TIME) AS HORA, CAST(NULL AS NUMERIC(15,4)) AS QUAN_DOSE, "
      "CAST(NULL AS VARCHAR(10)) AS UNIDADE, CAST(NULL AS CHAR(1)) AS FLG_OK" +
      (dia ? std::string()
           : ", CAST(NULL AS VARCHAR(200)) AS CONDICAO, CAST(NULL AS VARCHAR(500)) AS OBSERVACAO, "
             "CAST(NULL AS INTEGER) AS REPETIR, CAST(NULL AS VARCHAR(9)) AS VEZES, CAST(NULL AS INTEGER) AS INTERVALO, "
             "CAST(NULL AS CHAR(1)) AS TIPO_INTERVALO") +
      " FROM FICHAATENDIMENTO_PRESCRICAO FP LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO " +
      (dia ? "INNER JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_PRESCRICAO = FP.ID_PRESCRICAO" + onde
           : onde + " AND EXISTS (SELECT 1 FROM FICHAATENDIMENTO_CRONOGRAMA X WHERE X.ID_PRESCRICAO = FP.ID_PRESCRICAO) ");
  // A null or 1 means no repetition, and the four repeat columns are then null. With REPETIR 3
  // they carry 3, the text vez(es), the interval and its type.
  const std::string repete = "COALESCE(FP.REPETIR, 1) <> 1";
  // Leaves the prescription date and hour null, which marks these rows as items and places them
  // below the heading. The name is indented by three blanks and cut at 95, so with one name
  // present it takes at most 98 of the 100 characters.
  const std::string itens =
      "SELECT " + chave +
      ", CAST(NULL AS DATE), CAST(NULL AS TIME), "
      "CAST('   '||COALESCE(LEFT(P.DISC1, 95), '')||COALESCE(LEFT(S.DE_SERVICO, 95), '') AS VARCHAR(100)), "
      "FC.DATA, FC.HORA, FC.QUAN_DOSE, FC.UNIDADE, FC.FLG_OK" +
      (dia ? std::string()
           : ", FC.CONDICAO, FP.OBSERVACAO, CASE WHEN " + repete + " THEN FP.REPETIR END, CASE WHEN " + repete +
                 " THEN ' vez(es) ' END, CASE WHEN " + repete + " THEN FP.INTERVALO END, CASE WHEN " + repete +
                 " THEN FP.TIPO_INTERVALO END") +
      " FROM FICHAATENDIMENTO_PRESCRICAO FP "
      "INNER JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_PRESCRICAO = FP.ID_PRESCRICAO "
      "LEFT JOIN CADEST P ON P.CADPRO = FC.CADPRO LEFT JOIN CADSERVICO S ON S.CD_SERVICO = FC.CD_SERVICO" +
      onde;
  // Plain UNION removes duplicates, which the day's heading relies on: its join to the schedule
  // yields it once per dose. Firebird sorts nulls last in a descending order, so within a key the
  // dated heading comes before its items. The sort goes by position, as a UNION requires.
  return cabecalho + " UNION " + itens + " ORDER BY 1, 2 DESC";
}

// The stock columns (set C) of a unit's day of medicines, with the hospitalisation
// schedule's rows after a UNION when `internacao`.
std::string DiaEstoque(bool internacao) {
  const std::string dispensa =
      "FROM ITENS I INNER JOIN REQUISICAO RQ ON RQ.CD_UNIDADE = I.CD_UNIDADE AND RQ.ANO = I.ANO AND RQ.NUMERO = "
      "I.NUMERO WHERE I.";
  auto requisicao = [&](const char* coluna, const char* chave) {
    return "(SELECT FIRST 1 RQ." + std::string(coluna) + " " + dispensa + chave + ")";
  };
  // The schedule alone can use FC.*, having no second half to match. It ends in the common order,
  // so CronogramaDiaSemOrdem accepts kind 8 but not 13.
  if (!internacao)
    return "SELECT FC.*, P.DISC1, P.UNID1, P.FLG_DOSE_DIARIA, M.NOME AS MEDICO, MO.NOME AS MEDICO_OK, "
           "MS.NOME AS MEDICO_SUSP, C.NOME AS PACIENTE, C.DATANASCIMENTO, F.CD_LEITO, F.CD_UNIDADE, F.NFICHA, "
           "F.NMATRICULA, CAST('N' AS CHAR(1)) AS FLG_SEL, " +
           requisicao("NUMERO", "ID_CRONOGRAMA = FC.ID_CRONOGRAMA") + " AS REQ_NUMERO, " +
           requisicao("HORAS", "ID_CRONOGRAMA = FC.ID_CRONOGRAMA") + " AS REQ_HORA" + Tabelas(false, "INNER") +
           std::string(kDia) + std::string(kOrdemFichaatendimentoCronograma);
  // Both halves of the UNION are made from this one list, which keeps their columns aligned. DATA
  // and HORA stand first because the final ORDER BY 1, 2 sorts by them. The names must be
  // separated by exactly a comma and one blank, since prefixo splits on that.
  const std::string colunas =
      "DATA, HORA, ID_PRESCRICAO, CADPRO, QUAN_DOSE, UNIDADE, CD_APLICACAO, FLG_OK, DATA_OK, HORA_OK, CD_MEDICO_OK, "
      "OBSERVACAO_OK, DATA_SUSP, HORA_SUSP, CD_MEDICO_SUSP, OBSERVACAO_SUSP, ID_CRONOGRAMA";
  // Puts the alias before each name and replaces the two identifiers, whose columns differ between
  // the tables. For IC, DATA becomes IC.DATA, while ID_CRONOGRAMA becomes IC.ID_INTER_CRONOGRAMA
  // AS ID_CRONOGRAMA.
  auto prefixo = [&](const char* alias, const char* chave, const char* prescricao) {
    std::string r;
    size_t i = 0;
    const std::string c = colunas;
    while (i < c.size()) {
      size_t j = c.find(", ", i);
      std::string nome = c.substr(i, j == std::string::npos ? std::string::npos : j - i);
      if (nome == "ID_PRESCRICAO") nome = std::string(prescricao) + " AS ID_PRESCRICAO";
      else if (nome == "ID_CRONOGRAMA") nome = std::string(alias) + "." + chave + " AS ID_CRONOGRAMA";
      else nome = std::string(alias) + "." + nome;
      r += (r.empty() ? "" : ", ") + nome;
      // The last name has no separator after it. Without this exit, npos + 2 would wrap round to 1
      // and the loop would start again inside the first name.
      if (j == std::string::npos) break;
      i = j + 2;
    }
    return r;
  };
  // Names just P, M, MO, MS and C, which both halves define with the same meaning, so one text
  // serves the two.
  const std::string resto =
      ", P.DISC1, P.UNID1, P.FLG_DOSE_DIARIA, M.NOME AS MEDICO, MO.NOME AS MEDICO_OK, MS.NOME AS MEDICO_SUSP, "
      "C.NOME AS PACIENTE, C.DATANASCIMENTO, ";
  return "SELECT " + prefixo("FC", "ID_CRONOGRAMA", "FC.ID_PRESCRICAO") + resto +
         "F.CD_LEITO, F.CD_UNIDADE, F.NMATRICULA, CAST('N' AS CHAR(1)) AS FLG_SEL, " +
         requisicao("NUMERO", "ID_CRONOGRAMA = FC.ID_CRONOGRAMA") + " AS REQ_NUMERO, " +
         requisicao("HORAS", "ID_CRONOGRAMA = FC.ID_CRONOGRAMA") +
         " AS REQ_HORA, CAST('F' AS CHAR(1)) AS TIPO, F.NFICHA AS CODIGO" + Tabelas(false, "INNER") + std::string(kDia) +
         " UNION SELECT " + prefixo("IC", "ID_INTER_CRONOGRAMA", "IC.ID_INTER_PRESCRICAO") + resto +
         "I.CD_LEITO, I.CD_UNIDADE, I.NMATRICULA, CAST('N' AS CHAR(1)), " +
         requisicao("NUMERO", "ID_INTER_CRONOGRAMA = IC.ID_INTER_CRONOGRAMA") + ", " +
         requisicao("HORAS", "ID_INTER_CRONOGRAMA = IC.ID_INTER_CRONOGRAMA") +
         ", CAST('I' AS CHAR(1)), I.ID_INTERNACAO "
         "FROM INTER_CRONOGRAMA IC INNER JOIN INTER_PRESCRICAO IP ON IP.ID_INTER_PRESCRICAO = IC.ID_INTER_PRESCRICAO "
         "INNER JOIN INTERNACAO I ON I.CD_INTERNACAO = IP.CD_INTERNACAO INNER JOIN CADEST P ON P.CADPRO = IC.CADPRO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = IP.CD_MEDICO LEFT JOIN CADMEDICO MO ON MO.CD_MEDICO = "
         "IC.CD_MEDICO_OK LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = IC.CD_MEDICO_SUSP "
         "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = I.NMATRICULA "
         "WHERE I.CD_UNIDADE = :CD_UNIDADE AND IC.DATA = :DATA ORDER BY 1, 2";
}

// Medicines of a period across units (15) or of one unit (16), with the hospitalisation
// schedule's rows. IGNORAR leaves out one state; suspended rows never show.
std::string Periodo(bool unidade) {
  // The percent sign stands for the alias and is filled in by com. A null FLG_OK counts as N, so
  // IGNORAR N also leaves out the rows with no state. IGNORAR must not be null: the comparison
  // would be unknown and no row would show.
  const std::string estado = "(COALESCE(%.FLG_OK, 'N') <> 'X') AND (COALESCE(%.FLG_OK, 'N') <> :IGNORAR)";
  // Replaces every mark, two in this text. The loop ends because the aliases passed in contain no
  // percent sign.
  auto com = [&](const char* alias) {
    std::string r = estado;
    for (size_t p; (p = r.find('%')) != std::string::npos;) r.replace(p, 1, alias);
    return r;
  };
  const std::string requisicao =
      "FROM ITENS I2 INNER JOIN REQUISICAO RQ ON RQ.CD_UNIDADE = I2.CD_UNIDADE AND RQ.ANO = I2.ANO AND RQ.NUMERO = "
      "I2.NUMERO WHERE I2.";
  // Both halves list the same 31 columns in the same order, and DE_SETOR is a typed null for
  // sheets, which take no sector here. DATA_FA holds the sheet's date or the stay's DT_INTERNA.
  // Bed, room and sector are LEFT joins, so a stay without a bed still shows. :CD_UNIDADE exists
  // in the text only when unidade is true, so kind 15 has no such parameter to bind. Rows are
  // sorted by group and then by date.
  return "SELECT FC.ID_PRESCRICAO_GRUPO AS GRUPO, FC.DATA, FC.HORA, FC.ID_CRONOGRAMA, FC.ID_PRESCRICAO, FC.CADPRO, "
         "FC.QUAN_DOSE, FC.UNIDADE, FC.FLG_OK, FC.DATA_OK, FC.HORA_OK, FC.OBSERVACAO, P.DISC1, P.UNID1, "
         "P.FLG_DOSE_DIARIA, M.NOME AS MEDICO, MO.NOME AS MEDICO_OK, MS.NOME AS MEDICO_SUSP, U.NOMEFANTASIA, "
         "C.NOME AS PACIENTE, C.DATANASCIMENTO, F.CD_LEITO, CAST(NULL AS VARCHAR(60)) AS DE_SETOR, FP.CD_UNIDADE, "
         "CAST('F' AS CHAR(1)) AS TIPO, F.NFICHA AS CODIGO, F.NMATRICULA, F.DATA AS DATA_FA, "
         "CAST('N' AS CHAR(1)) AS FLG_SEL, (SELECT FIRST 1 RQ.NUMERO " +
         requisicao + "ID_CRONOGRAMA = FC.ID_CRONOGRAMA) AS REQ_NUMERO, (SELECT FIRST 1 RQ.HORAS " + requisicao +
         "ID_CRONOGRAMA = FC.ID_CRONOGRAMA) AS REQ_HORA" + Tabelas(false, "INNER") +
         " LEFT JOIN CADUNI U ON U.CD_UNIDADE = FP.CD_UNIDADE WHERE (FC.DATA BETWEEN :DATA1 AND :DATA2) AND " + com("FC") +
         (unidade ? " AND FP.CD_UNIDADE = :CD_UNIDADE" : "") +
         " UNION SELECT IC.ID_INTER_PRESCRICAO, IC.DATA, IC.HORA, IC.ID_INTER_CRONOGRAMA, IC.ID_INTER_PRESCRICAO, "
         "IC.CADPRO, IC.QUAN_DOSE, IC.UNIDADE, IC.FLG_OK, IC.DATA_OK, IC.HORA_OK, IC.OBSERVACAO, P.DISC1, P.UNID1, "
         "P.FLG_DOSE_DIARIA, M.NOME, MO.NOME, MS.NOME, U.NOMEFANTASIA, C.NOME, C.DATANASCIMENTO, I.CD_LEITO, "
         "ST.DE_SETOR, I.CD_UNIDADE, CAST('I' AS CHAR(1)), I.CD_INTERNACAO, I.NMATRICULA, I.DT_INTERNA, "
         "CAST('N' AS CHAR(1)), (SELECT FIRST 1 RQ.NUMERO " +
         requisicao + "ID_INTER_CRONOGRAMA = IC.ID_INTER_CRONOGRAMA), (SELECT FIRST 1 RQ.HORAS " + requisicao +
         "ID_INTER_CRONOGRAMA = IC.ID_INTER_CRONOGRAMA) "
         "FROM INTER_CRONOGRAMA IC INNER JOIN INTER_PRESCRICAO IP ON IP.ID_INTER_PRESCRICAO = IC.ID_INTER_PRESCRICAO "
         "INNER JOIN INTERNACAO I ON I.CD_INTERNACAO = IP.CD_INTERNACAO INNER JOIN CADEST P ON P.CADPRO = IC.CADPRO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = IP.CD_MEDICO LEFT JOIN CADMEDICO MO ON MO.CD_MEDICO = "
         "IC.CD_MEDICO_OK LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = IC.CD_MEDICO_SUSP "
         "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = I.NMATRICULA LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN LEITO L ON L.CD_LEITO = I.CD_LEITO LEFT JOIN QUARTO_APTO Q ON Q.CD_QUARTO = L.CD_QUARTO "
         "LEFT JOIN SETOR ST ON ST.CD_UNIDADE = I.CD_UNIDADE AND ST.CD_SETOR = Q.CD_SETOR "
         "WHERE (IC.DATA BETWEEN :DATA1 AND :DATA2) AND " +
         com("IC") + (unidade ? " AND I.CD_UNIDADE = :CD_UNIDADE" : "") + " ORDER BY 1, 2";
}

// The day's imaging (21) or laboratory (22) services of a unit, or of every unit with
// CD_UNIDADE 0, not suspended, with the first request whose item carries the dose.
std::string ServicosExames(bool laboratorio) {
  // Used after INNER JOIN, so it also filters: a service whose CD_LABO (or CD_RAIOX for imaging)
  // matches no exam drops out of the list.
  const char* exame = laboratorio ? "EXAMES E ON E.CD_EXAME = S.CD_LABO" : "RX_EXAME E ON E.CD_RX_EXAME = S.CD_RAIOX";
  // The request item is matched to its request by unit and number together. chave is the item's
  // column and dose the outer row's, so the same text serves both schedules.
  auto requisicao = [&](const char* coluna, const char* chave, const char* dose) {
    return laboratorio ? "(SELECT FIRST 1 RQ." + std::string(coluna) +
                             " FROM EX_REQ_ITENS RI INNER JOIN EX_REQUISICAO RQ ON RQ.CD_UNIDADE = RI.CD_UNIDADE AND "
                             "RQ.NR_REQUI = RI.NR_REQUI WHERE RI." +
                             chave + " = " + dose + ")"
                       : "(SELECT FIRST 1 RQ." + std::string(coluna) +
                             " FROM RX_REQ_ITEM RI INNER JOIN RX_REQUISICAO RQ ON RQ.CD_UNIDADE = RI.CD_UNIDADE AND "
                             "RQ.RX_REQ_NUMERO = RI.RX_REQ_NUMERO WHERE RI." +
                             chave + " = " + dose + ")";
  };
  // Begins with a comma and adds three columns. nomes is true for the first half alone, as a UNION
  // takes its names from there. The names depend on the kind: NR_REQUI and REQ_HORA for the
  // laboratory, RX_REQ_NUMERO and RX_REQ_HORA for imaging.
  auto pedido = [&](const char* chave, const char* dose, bool nomes) {
    const char* numero = laboratorio ? "NR_REQUI" : "RX_REQ_NUMERO";
    const char* hora = laboratorio ? "HORA_REQUER" : "HR_REQ";
    return ", " + requisicao("FLG_CHAMOU_PAINEL", chave, dose) + (nomes ? " AS FLG_CHAMOU_PAINEL, " : ", ") +
           requisicao(numero, chave, dose) + (nomes ? std::string(" AS ") + numero + ", " : ", ") +
           requisicao(hora, chave, dose) + (nomes ? (laboratorio ? " AS REQ_HORA" : " AS RX_REQ_HORA") : "");
  };
  // The note column changes its name with the kind, so a reader of these lists has to ask for
  // OBSERVACAO_OK in 22 and OBSERVACAO in 21.
  const char* obs = laboratorio ? "OBSERVACAO_OK" : "OBSERVACAO";
  const char* codigo = laboratorio ? "CD_LABO" : "CD_RAIOX";
  const std::string estado = "(COALESCE(%.FLG_OK, 'N') <> 'X')";
  // This condition holds a single mark, so one replacement is enough, unlike in Periodo.
  auto com = [&](const char* alias) {
    std::string r = estado;
    r.replace(r.find('%'), 1, alias);
    return r;
  };
  // With CD_UNIDADE 7 just that unit's rows pass; with 0 the second test is true for every row.
  // The CAST is needed because a parameter compared with a bare constant has no column to take its
  // type from. Sheet rows are filtered by the prescription's unit and hospital rows by the stay's.
  // DATA_FA is null for hospital rows.
  return "SELECT FC.ID_PRESCRICAO_GRUPO AS GRUPO, FC.DATA, FC.HORA, FC.ID_CRONOGRAMA, FC.ID_PRESCRICAO, FC.CD_SERVICO, "
         "FC.QUAN_DOSE, FC.UNIDADE, FC.FLG_OK, FC.DATA_OK, FC.HORA_OK, FC." +
         std::string(obs) + ", FP.CD_UNIDADE, FP.CD_MEDICO, S.DE_SERVICO, S." + codigo +
         ", M.NOME AS MEDICO, MO.NOME AS MEDICO_OK, MS.NOME AS MEDICO_SUSP, U.NOMEFANTASIA, C.NOME AS PACIENTE, "
         "C.DATANASCIMENTO, F.CD_LEITO, CAST('F' AS CHAR(1)) AS TIPO, F.NFICHA AS CODIGO, F.NMATRICULA, "
         "F.DATA AS DATA_FA, CAST('N' AS CHAR(1)) AS FLG_SEL" +
         pedido("ID_CRONOGRAMA", "FC.ID_CRONOGRAMA", true) +
         " FROM FICHAATENDIMENTO_PRESCRICAO FP "
         "INNER JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_PRESCRICAO = FP.ID_PRESCRICAO "
         "INNER JOIN CADSERVICO S ON S.CD_SERVICO = FC.CD_SERVICO INNER JOIN " +
         exame +
         " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO LEFT JOIN CADMEDICO MO ON MO.CD_MEDICO = FC.CD_MEDICO_OK "
         "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = FC.CD_MEDICO_SUSP "
         "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FP.CD_UNIDADE AND F.NFICHA = FP.NFICHA "
         "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA LEFT JOIN CADUNI U ON U.CD_UNIDADE = FP.CD_UNIDADE "
         "WHERE (FC.DATA = :DATA) AND ((FP.CD_UNIDADE = :CD_UNIDADE) OR (CAST(:CD_UNIDADE AS INTEGER) = 0)) AND " +
         com("FC") +
         " UNION SELECT IC.ID_INTER_PRESCRICAO, IC.DATA, IC.HORA, IC.ID_INTER_CRONOGRAMA, IC.ID_INTER_PRESCRICAO, "
         "IC.CD_SERVICO, IC.QUAN_DOSE, IC.UNIDADE, IC.FLG_OK, IC.DATA_OK, IC.HORA_OK, IC." +
         obs + ", I.CD_UNIDADE, IP.CD_MEDICO, S.DE_SERVICO, S." + codigo +
         ", M.NOME, MO.NOME, MS.NOME, U.NOMEFANTASIA, C.NOME, C.DATANASCIMENTO, I.CD_LEITO, CAST('I' AS CHAR(1)), "
         "I.CD_INTERNACAO, I.NMATRICULA, CAST(NULL AS DATE), CAST('N' AS CHAR(1))" +
         pedido("ID_INTER_CRONOGRAMA", "IC.ID_INTER_CRONOGRAMA", false) +
         " FROM INTER_CRONOGRAMA IC INNER JOIN INTER_PRESCRICAO IP ON IP.ID_INTER_PRESCRICAO = IC.ID_INTER_PRESCRICAO "
         "INNER JOIN INTERNACAO I ON I.CD_INTERNACAO = IP.CD_INTERNACAO "
         "INNER JOIN CADSERVICO S ON S.CD_SERVICO = IC.CD_SERVICO INNER JOIN " +
         exame +
         " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = IP.CD_MEDICO LEFT JOIN CADMEDICO MO ON MO.CD_MEDICO = IC.CD_MEDICO_OK "
         "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = IC.CD_MEDICO_SUSP "
         "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = I.NMATRICULA LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
         "WHERE (IC.DATA = :DATA) AND ((I.CD_UNIDADE = :CD_UNIDADE) OR (CAST(:CD_UNIDADE AS INTEGER) = 0)) AND " +
         com("IC") + " ORDER BY 1, 2";
}
}  // namespace

// Condicao is placed in the text unchanged, so it must be empty or begin with AND, and may use the
// aliases that Repeticao joins. The caller binds :CD_UNIDADE, :NFICHA and :FLG_TIPO, plus whatever
// parameters the condition names.
std::string CronogramaRepeticaoFicha(const std::string& Condicao) {
  return Repeticao("", std::string(kFicha) + " AND (FP.FLG_TIPO = :FLG_TIPO) " + Condicao, " ORDER BY FC.DATA, FC.HORA");
}

TCampos TFichaatendimento_cronograma_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_cronograma_T::Chave() const { return kChave; }
TNomes TFichaatendimento_cronograma_T::SemFlag() const { return kSemFlag; }
TNomes TFichaatendimento_cronograma_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TFichaatendimento_cronograma_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0: return BaseFichaatendimentoCronograma();
    // The joins match on ID_PRESCRICAO, so a null one cannot occur and the result has columns but
    // no rows.
    case 1: return BaseFichaatendimentoCronograma() + " WHERE FC.ID_PRESCRICAO IS NULL";
    case 2: return BaseFichaatendimentoCronograma() + " WHERE FC.ID_PRESCRICAO = :ID_PRESCRICAO";
    case 3: return HistoricoFichaatendimentoCronograma(false);
    case 4:
    case 9: return FichaPorMomento("LEFT", "LEFT");
    case 5:
      return BaseFichaatendimentoCronograma() +
             " WHERE FC.ID_PRESCRICAO = :ID_PRESCRICAO AND FC.DATA = :DATA AND FC.HORA = :HORA AND FC.ID_CRONOGRAMA = "
             ":ID_CRONOGRAMA";
    case 6: return HistoricoFichaatendimentoCronograma(true);
    case 7: return DiaMonitor("");
    case 8: return DiaEstoque(false);
    case 10: return DiaMonitor(" AND (FC.CADPRO IS NOT NULL) ");
    case 11: return DiaMonitor(" AND (FC.CD_SERVICO IS NOT NULL) ");
    // Lists a sheet without an ORDER BY, so the sequence of its rows is not fixed.
    case 12:
      return "SELECT FC.*, P.UNID1, M.NOME AS MEDICO, MO.NOME AS MEDICO_OK, MS.NOME AS MEDICO_SUSP, C.NOME AS "
             "PACIENTE, F.CD_LEITO, CAST(CASE WHEN FC.CD_SERVICO IS NULL THEN P.DISC1 ELSE S.DE_SERVICO END AS "
             "VARCHAR(150)) AS DISC1" +
             Tabelas(false) + std::string(kFicha);
    case 13: return DiaEstoque(true);
    // A patient's rows with FLG_OK S over every unit, in the order of DATA_OK and HORA_OK. When
    // the prescription has no service of its own, MEDICO is the sheet's professional (MF);
    // otherwise it is the prescriber (M).
    case 14:
      return "SELECT FC.*, CAST(CASE WHEN FC.CD_SERVICO IS NULL THEN P.DISC1 ELSE S.DE_SERVICO END AS VARCHAR(150)) "
             "AS DISC1, CASE WHEN FP.CD_SERVICO IS NULL THEN MF.NOME ELSE M.NOME END AS MEDICO, P.UNID1, "
             "MO.NOME AS MEDICO_OK, F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, U.NOMEFANTASIA, A.DE_APLICACAO" +
             Tabelas(false) +
             " LEFT JOIN CADMEDICO MF ON MF.CD_MEDICO = F.CD_MEDICO LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
             "WHERE F.NMATRICULA = :NMATRICULA AND FC.FLG_OK = 'S' ORDER BY FC.DATA_OK, FC.HORA_OK";
    case 15: return Periodo(false);
    case 16: return Periodo(true);
    case 17: return FichaPorMomento("INNER", "LEFT");
    case 18: return FichaPorMomento("LEFT", "INNER");
    // :ID_PRESCRICAO takes the group's number here: 40 brings the doses of each prescription in
    // group 40, and an ungrouped prescription is found by its own number.
    case 19:
      return BaseFichaatendimentoCronograma() + " WHERE COALESCE(FC.ID_PRESCRICAO_GRUPO, FC.ID_PRESCRICAO) = :ID_PRESCRICAO";
    case 20:
      return BaseFichaatendimentoCronograma() + std::string(kDia) + " AND (F.DT_ALTA IS NULL) " +
             std::string(kOrdemFichaatendimentoCronograma);
    case 21: return ServicosExames(false);
    case 22: return ServicosExames(true);
    case 23: return DiaObservacao("LEFT", "LEFT");
    case 24: return DiaObservacao("LEFT", "INNER");
    case 25: return DiaObservacao("INNER", "LEFT");
    // The counterpart of kind 23 for sheets that are not in observation, where a null flag counts
    // as N. Conditional doses are kept, so here an empty DATA_PREV does occur.
    case 26:
      return "SELECT " + ConjuntoA() + ConjuntoB() + std::string(kPrevisto) +
             ", C.ESUS_APELIDO AS NOME_SOCIAL, F.FLG_OBSERVACAO" + TabelasDia(true) + std::string(kDia) +
             " AND (COALESCE(F.FLG_OBSERVACAO, 'N') = 'N') " + std::string(kOrdemFichaatendimentoCronograma);
    // PD and PR are not part of Tabelas, so kPrimeiraProducao is added after it and before kFicha,
    // since a join cannot follow the WHERE.
    case 27:
      return "SELECT " + ConjuntoA() + std::string(kPrevisto) + ", S.CD_LABO, S.CD_RAIOX, PD.NPRODUCAO" +
             ", COALESCE(S.CD_PROCED, P.CD_PROCED) AS CD_PROCED, F.NMATRICULA, C.ESUS_APELIDO AS NOME_SOCIAL, "
             "S.CD_ESPEC, S.BPA_SERVICO, S.BPA_CLASS, R.COR_GRID, CAST('N' AS CHAR(1)) AS FLG_SEL, "
             "PR.NOME AS DE_PROCED_FAT, FP.NFICHA" +
             Tabelas(true) + std::string(kPrimeiraProducao) + std::string(kFicha) +
             std::string(kOrdemFichaatendimentoCronograma);
    case 30: return Repeticao("", std::string(kFicha) + std::string(k27Horas), "");
    case 31: return Repeticao("", std::string(kFicha) + std::string(kSemana), kRecentes);
    case 32: return Repeticao("", std::string(kPaciente) + std::string(k27Horas), "");
    case 33: return Repeticao("", std::string(kPaciente) + std::string(kSemana), kRecentes);
    case 34: return Repeticao("FIRST 20 ", kPaciente, kRecentes);
    // Numbers without a case, such as 28 and 29, give an empty text.
    default: return {};
  }
}

// Returns a kind's text open at its WHERE, so that the caller can add conditions and an order of
// its own. Kinds that end in another order, such as 13 or 31, or in none, such as 12, raise
// EDatabaseError.
std::string CronogramaDiaSemOrdem(int TipoSQL) {
  std::string sql = TFichaatendimento_cronograma.Get_SQL(TipoSQL);
  const std::string_view ordem = kOrdemFichaatendimentoCronograma;
  // The length is tested first because an unknown kind gives an empty text: 0 minus the length of
  // the order would wrap to a huge position and substr would throw out_of_range instead of the
  // message below.
  if (sql.size() < ordem.size() || std::string_view(sql).substr(sql.size() - ordem.size()) != ordem)
    throw EDatabaseError("Cronograma: a lista " + std::to_string(TipoSQL) + " não termina pela ordem do dia");
  sql.resize(sql.size() - ordem.size());
  return sql;
}

}  // namespace vel
