/*
 * Builds the SELECT statements for the e-SUS statistics over attendance sheets, collective
 * activities and territorial visits. Static tables describe value items, whose label is an SQL
 * expression, and flag items, which test a column against a fixed value; both point at a kind that
 * fixes the source table and its condition. MontaCondicoesESUS comes first, turning the filters
 * into one condition text per source and recording the bound values. SqlLoteESUS then unites a
 * batch of value items, while SqlMarcasESUS packs a kind's flags into one string per record. Table
 * entries, joins and filters must agree on the aliases that Origem sets.
 */
#include "billing/u_estatisticas_esus.h"

#include <array>
#include <vector>

#include "data/utf8.h"
#include "platform/core/variant.h"
#include "reports/framework/u_condicoes_rel.h"

namespace vel {

// The individual attendance's variants (AI, AIS, AIT) count for its value items and its
// flags alike.
const TFichaESUS kFichaIndividual{"Ficha de Atendimento Individual", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS LIKE 'AI%')"};
// Tested by equality, unlike the LIKE of the individual sheet. 'AOI' does not begin with 'AI', so
// 'AI%' does not pick up dental sheets and the two kinds stay apart.
const TFichaESUS kFichaOdonto{"Ficha de Atendimento Odontologico", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'AOI')"};
const TFichaESUS kFichaVisitaDomiciliar{"Ficha de Visita Domiciliar", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'VD')"};
const TFichaESUS kFichaDomiciliar{"Ficha de Atendimento Domiciliar", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'AD')"};
const TFichaESUS kFichaConsumoAlimentar{"Ficha de Consumo Alimentar", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'MCA')"};
const TFichaESUS kFichaProcedimentos{"Ficha de Procedimentos", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'PRC')"};
// The closing true sets SoSemTipo: SqlMarcasESUS leaves the flags of this kind out as soon as a
// sheet type or a patient is among the filters.
const TFichaESUS kFichaElegibilidade{"Ficha de Avaliação de Elegibilidade", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'AEA')",
                                     true};
// The equality matters here: a LIKE 'V%' would also take the 'VD' sheets of the home visit.
const TFichaESUS kFichaVacinacao{"Ficha de Vacinação", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'V')", true};
// No condition text, because the table COLETIVA holds nothing but this kind; Onde leaves the
// clause out when it is empty.
const TFichaESUS kFichaColetiva{"Ficha de Atividade Coletiva", TFonteESUS::Coletiva, ""};
// The condition applies to value items and flags alike, so a visit without an outcome is absent
// from the whole territorial kind, its reasons for the visit included.
const TFichaESUS kFichaTerritorial{"Ficha de Visita Territorial", TFonteESUS::Territorial, "(F.FLG_DESFECHO IS NOT NULL)"};

namespace {

// This order drives the order of the flat flag list in Marcas and is what FichasESUS hands out. A
// kind missing here would lose its flags silently, since Marcas walks this array and not kGrupos.
constexpr const TFichaESUS* kFichas[] = {
    &kFichaIndividual,    &kFichaOdonto,        &kFichaVisitaDomiciliar, &kFichaDomiciliar, &kFichaConsumoAlimentar,
    &kFichaProcedimentos, &kFichaElegibilidade, &kFichaVacinacao,        &kFichaColetiva,   &kFichaTerritorial};

// Appended straight after the text of Origem, hence the leading blank, and usable only with the
// sheet source because it reads FE. The inner join drops a code that CADCIAP does not know, so
// such a code is not counted.
constexpr const char* kJuncoesCIAP1 = " INNER JOIN CADCIAP C1 ON C1.CD_CIAP = FE.CD_CIAP1";
// The second code goes under the same alias C1, so one label expression serves both items. The two
// joins therefore cannot stand in the same SELECT; each code has an item of its own.
constexpr const char* kJuncoesCIAP2 = " INNER JOIN CADCIAP C1 ON C1.CD_CIAP = FE.CD_CIAP2";
// CID takes the alias C1 as well, which is why an item pairs RotuloCID with one of these joins and
// RotuloCIAP with one of the two above.
constexpr const char* kJuncoesCID1 = " INNER JOIN CID C1 ON C1.CD_CID = FE.CD_CID";
constexpr const char* kJuncoesCID2 = " INNER JOIN CID C1 ON C1.CD_CID = FE.CD_CID2";
// Gives one row per exam line of the sheet. The join does not tell requested from evaluated: the
// item's own condition does, through FLG_SOLICITADO or FLG_AVALIADO. The left join keeps a line
// whose procedure is not registered.
constexpr const char* kJuncoesSolicitados =
    " INNER JOIN PROCEDESUS PE ON PE.CD_UNIDADE = F.CD_UNIDADE AND PE.NFICHA = F.NFICHA LEFT JOIN CADPROCED PR ON "
    "PR.CD_PROCED = PE.CD_PROCED";

// One row per vaccine applied on the sheet, so a sheet with two different vaccines counts under
// both. V is the alias the item's label reads.
constexpr const char* kJuncoesVacina =
    " INNER JOIN FICHAATENDIMENTO_VACINA FV ON FV.CD_UNIDADE = F.CD_UNIDADE AND FV.NFICHA = F.NFICHA LEFT JOIN PNI_VACINA V "
    "ON V.CD_VACINA = FV.CD_VACINA";
// Starts from the same vaccine lines but labels them by group through G. Two vaccines of one group
// on a sheet give identical rows, which the UNION of SqlLoteESUS folds into one.
constexpr const char* kJuncoesGrupo =
    " INNER JOIN FICHAATENDIMENTO_VACINA FV ON FV.CD_UNIDADE = F.CD_UNIDADE AND FV.NFICHA = F.NFICHA INNER JOIN PNI_GRUPO G "
    "ON G.CD_GRUPO = FV.CD_GRUPO";

// Reads the aliases PE and PR, so it goes only with kJuncoesSolicitados. In SQL a null operand
// makes the whole concatenation null, so a line without a registered procedure comes with a null
// label.
std::string RotuloExame() { return "'OUT '||PE.CD_PROCED||'-'||PR.NOME"; }

// A numeric code kept as text ('03' and '3' alike, and no conversion error on a stray letter).
std::string Numero(std::string_view coluna) {
  // The inner TRIM runs first, because a blank in front would stop the zeros from being stripped.
  // Only leading zeros go: '03' becomes '3', while '10' stays '10'.
  return "TRIM(LEADING '0' FROM TRIM(CAST(" + std::string(coluna) + " AS VARCHAR(10))))";
}

// Tests for null alone, so a column holding an empty text still passes as informed. No parentheses
// are added here, as Onde wraps the condition.
std::string NaoNulo(std::string_view coluna) { return std::string(coluna) + " IS NOT NULL"; }

// The value items of every kind in their batches and counting order.
const std::vector<TItemValorESUS>& Valores() {
  // Built once, on the first call, and not changed afterwards; the spans and pointers handed out
  // from it stay valid until the program ends.
  static const std::vector<TItemValorESUS> v = [] {
    // The shift is later paired with comLocal and not with a test on the hour, so place and shift
    // are counted over the same set of sheets: those with a place informed.
    const std::string local = LocalESUS("FE.ESUS_LOCAL"), turno = TurnoESUS("F.HORA"), comLocal = NaoNulo("FE.ESUS_LOCAL");
    const std::string modalidade = ModalidadeESUS("FE.ESUS_MODALIDADE_AD"), comModalidade = NaoNulo("FE.ESUS_MODALIDADE_AD");
    // Both labels read the alias C1; which register stands behind it depends on the join text
    // given in the same item.
    const std::string ciap = RotuloCIAP("C1"), cid = RotuloCID("C1");
    return std::vector<TItemValorESUS>{
        // Individual attendance.
        {1, &kFichaIndividual, "Local do Atendimento", local, comLocal},
        {1, &kFichaIndividual, "Periodo", turno, comLocal},
        {1, &kFichaIndividual, "Tipo do Atendimento",
         ListaESUS("FE.FLG_TIPO_ORIGEM", {{"'P'", "PROGRAMADA/RETORNO"},
                                          {"'A'", "AGENDAMENTO"},
                                          {"'E'", "ESCUTA INICIAL"},
                                          {"'C'", "CONSULTA NO DIA"},
                                          {"'U'", "URGENCIA"}}),
         NaoNulo("FE.FLG_TIPO_ORIGEM")},
        {1, &kFichaIndividual, "Modalidade AD", modalidade, comModalidade},
        {1, &kFichaIndividual, "Racionalidade em Saude",
         ListaESUS("FE.ESUS_RACIONALIDADE", {{"'01'", "MEDICINA TRADICIONAL CHINESA"},
                                             {"'02'", "ANTROFOSIA APLICADA A SAUDE"},
                                             {"'03'", "HOMEOPATIA"},
                                             {"'04'", "FITOTERAPIA"},
                                             {"'05'", "AYURVEDA"},
                                             {"'06'", "OUTRA"}}),
         NaoNulo("FE.ESUS_RACIONALIDADE")},
        {1, &kFichaIndividual, "Aleitamento Materno",
         ListaESUS("FE.ESUS_ALEIT", {{"'Exclusivo'", "EXCLUSIVO"},
                                     {"'Predominante'", "PREDOMINANTE"},
                                     {"'Complementado'", "COMPLEMENTADO"},
                                     {"'Inexistente'", "INEXISTENTE"}}),
         NaoNulo("FE.ESUS_ALEIT")},
        {1, &kFichaIndividual, "Problema/Condicao", ciap, NaoNulo("FE.CD_CIAP1"), kJuncoesCIAP1},
        {1, &kFichaIndividual, "Problema/Condicao", ciap, NaoNulo("FE.CD_CIAP2"), kJuncoesCIAP2},
        {1, &kFichaIndividual, "Problema/Condicao", cid, NaoNulo("FE.CD_CID"), kJuncoesCID1},
        {1, &kFichaIndividual, "Problema/Condicao", cid, NaoNulo("FE.CD_CID2"), kJuncoesCID2},
        {1, &kFichaIndividual, "Exames Solicitados", RotuloExame(), "PE.FLG_SOLICITADO = 'S'", kJuncoesSolicitados},
        {2, &kFichaIndividual, "Exames Avaliados", RotuloExame(), "PE.FLG_AVALIADO = 'S'", kJuncoesSolicitados},
        // Dental attendance.
        {2, &kFichaOdonto, "Local do Atendimento", local, comLocal},
        {2, &kFichaOdonto, "Periodo", turno, comLocal},
        {2, &kFichaOdonto, "Tipo do Atendimento",
         ListaESUS(
             "FE.FLG_TIPO_ORIGEM",
             {{"'A'", "CONSULTA AGENDADA"}, {"'E'", "ESCUTA INICIAL"}, {"'C'", "CONSULTA NO DIA"}, {"'U'", "URGENCIA"}}),
         NaoNulo("FE.FLG_TIPO_ORIGEM")},
        {2, &kFichaOdonto, "Tipo de Consulta",
         ListaESUS(
             "FE.FLG_TIPO_CONSULTA_ODONTO",
             {{"'P'", "PRIMEIRA CONSULTA PROGRAMADA"}, {"'R'", "CONSULTA DE RETORNO"}, {"'M'", "CONSULTA DE MANUTENCAO"}}),
         NaoNulo("FE.FLG_TIPO_CONSULTA_ODONTO")},
        // Home visit.
        {2, &kFichaVisitaDomiciliar, "Tipo de Imovel", TipoImovelESUS("FE.FLG_VD_TIPO_IMOVEL"),
         NaoNulo("FE.FLG_VD_TIPO_IMOVEL")},
        {2, &kFichaVisitaDomiciliar, "Desfecho", DesfechoESUS("FE.ESUS_VD_DESFECHO"), NaoNulo("FE.ESUS_VD_DESFECHO")},
        // Home care: the care type is read with the modality, as the sheet asks them together.
        {2, &kFichaDomiciliar, "Local do Atendimento", local, comLocal},
        {2, &kFichaDomiciliar, "Periodo", turno, comLocal},
        {2, &kFichaDomiciliar, "Modalidade AD", modalidade, comModalidade},
        {2, &kFichaDomiciliar, "Tipo de Atendimento",
         ListaESUS("FE.FLG_AD_TIPO",
                   {{"'7'", "PROGRAMADO"}, {"'P'", "PROGRAMADO"}, {"'8'", "NAO PROGRAMADO"}, {"'9'", "VISITA PÓS ÓBITO"}}),
         comModalidade},
        {2, &kFichaDomiciliar, "Condicao Avaliada", ciap, NaoNulo("FE.CD_CIAP1"), kJuncoesCIAP1},
        {3, &kFichaDomiciliar, "Condicao Avaliada", cid, NaoNulo("FE.CD_CID"), kJuncoesCID1},
        {3, &kFichaDomiciliar, "Conduta/Desfecho",
         ListaESUS(Numero("FE.FLG_AD_CONDUTA"), {{"'7'", "PERMANENCIA"},
                                                 {"'3'", "ALTA ADMINISTRATIVA"},
                                                 {"'1'", "ALTA CLINICA"},
                                                 {"'9'", "OBITO"},
                                                 {"'2'", "ATENCAO BASICA (AD1)"},
                                                 {"'4'", "SERV. URGENCIA/EMERGENCIA"},
                                                 {"'5'", "SERV. INTERNACAO HOSPITALAR"}}),
         NaoNulo("FE.FLG_AD_CONDUTA")},
        // Food consumption and procedures.
        {3, &kFichaConsumoAlimentar, "Local do Atendimento", local, comLocal},
        {3, &kFichaConsumoAlimentar, "Periodo", turno, comLocal},
        {3, &kFichaProcedimentos, "Local do Atendimento", local, comLocal},
        {3, &kFichaProcedimentos, "Periodo", turno, comLocal},
        // Eligibility assessment.
        {3, &kFichaElegibilidade, "Procedência",
         ListaESUS(Numero("FE.FAE_PROCEDENCIA"), {{"'1'", "ATENCAO BASICA"},
                                                  {"'11'", "INTERNACAO HOSPITALAR"},
                                                  {"'12'", "URGENCIA E EMERGENCIA"},
                                                  {"'13'", "CACON / UNACON"},
                                                  {"'16'", "INICIATIVA DO PACIENTE OU TERCEIRO"},
                                                  {"'6'", "OUTROS"}}),
         NaoNulo("FE.FAE_PROCEDENCIA")},
        {3, &kFichaElegibilidade, "Conclusão",
         ListaESUS(Numero("FE.FAE_CONCLUSAO"), {{"'1'", "AD1"}, {"'2'", "AD2"}, {"'3'", "AD3"}, {"'4'", "INELEGIVEL"}}),
         NaoNulo("FE.FAE_CONCLUSAO")},
        {3, &kFichaElegibilidade, "Destino quando Elegível",
         ListaESUS(Numero("FE.FAE_DEST_ELEGIVEL"), {{"'1'", "ADMISSAO NA PROPRIA EMAD"},
                                                    {"'2'", "ENCAMINHADO OUTRA EMAD"},
                                                    {"'3'", "ENCAMINHADO ATENCAO BASICA"},
                                                    {"'4'", "OUTRO ENCAMINHAMENTO"}}),
         NaoNulo("FE.FAE_DEST_ELEGIVEL")},
        {3, &kFichaElegibilidade, "Problema/Condicao", cid, NaoNulo("FE.CD_CID"), kJuncoesCID1},
        {3, &kFichaElegibilidade, "Problema/Condicao", cid, NaoNulo("FE.CD_CID2"), kJuncoesCID2},
        // Vaccination: a vaccine missing from the register still counts, a group only when registered.
        {3, &kFichaVacinacao, "Local do Atendimento", local, comLocal},
        {3, &kFichaVacinacao, "Periodo", turno, comLocal},
        {3, &kFichaVacinacao, "Vacina", "V.DE_VACINA", NaoNulo("FV.CD_VACINA"), kJuncoesVacina},
        {3, &kFichaVacinacao, "Grupo", "G.DE_GRUPO", NaoNulo("FV.CD_VACINA"), kJuncoesGrupo},
        // Collective activities and territorial visits: every visit with an outcome counts once per item.
        {4, &kFichaColetiva, "Atividade",
         ListaESUS("F.FLG_ATIVIDADE", {{"'01'", "REUNIAO EM EQUIPE"},
                                       {"'02'", "REUNIAO OUTRAS EQUIPES"},
                                       {"'03'", "REUNIAO INTERSETORIAL"},
                                       {"'04'", "EDUCACAO EM SAUDE"},
                                       {"'05'", "ATENDIMENTO EM GRUPO"},
                                       {"'06'", "AVALIACAO/PROCEDIMENTO COLETIVO"},
                                       {"'07'", "MOBILIZACAO SOCIAL"}}),
         NaoNulo("F.FLG_ATIVIDADE")},
        {4, &kFichaTerritorial, "Desfecho", DesfechoESUS("F.FLG_DESFECHO"), NaoNulo("F.FLG_DESFECHO")},
        {4, &kFichaTerritorial, "Microárea", "F.MICROAREA", NaoNulo("F.FLG_DESFECHO")},
        {4, &kFichaTerritorial, "Tipo de Imovel", TipoImovelESUS("F.FLG_TIPO_IMOVEL"), NaoNulo("F.FLG_DESFECHO")},
    };
  }();
  return v;
}

// A flag column and its label.
struct TMarca {
  // Views of string literals, which live as long as the program, so the tables can be constexpr
  // and their rows copied without owning the text.
  std::string_view Coluna, Descricao;
};
// A requested exam and its evaluated twin share the label.
struct TExame {
  // A new exam needs both columns, because Exames derives the requested and the evaluated table
  // from the same rows.
  std::string_view Solicitado, Avaliado, Descricao;
};
// One accepted answer of a food question: the stored code and its label.
struct TResposta {
  std::string_view Valor, Descricao;
};

// A one-row table for a yes-or-no flag: only the set flag has an item, so sheets without it appear
// nowhere under this parameter.
constexpr TMarca kVacinaEmDia[] = {
    {"ESUS_FLG_VACINA_OK", "SIM"},
};

// These flags share the parameter text "Problema/Condicao" with the CIAP and CID value items of
// the individual sheet, so a problem can reach that parameter either as a flag or as a code.
constexpr TMarca kProblemas[] = {
    {"FLG_PROB_ASMA", "ASMA"},
    {"FLG_PROB_DESNUTRICAO", "DESNUTRICAO"},
    {"FLG_PROB_DIABETES", "DIABETES"},
    {"FLG_PROB_DPOC", "DPOC"},
    {"FLG_PROB_HIPERTENSAO", "HIPERTENSAO ARTERIAL"},
    {"FLG_PROB_OBESIDADE", "OBESIDADE"},
    {"FLG_PROB_PRENATAL", "PRE-NATAL"},
    {"FLG_PROB_PUERIC", "PUERICULTURA"},
    {"FLG_PROB_PUERPERIO", "PUERPERIO"},
    {"FLG_PROB_SEXUAL", "SAUDE SEXUAL E REPRODUTIVA"},
    {"FLG_PROB_TABAGISMO", "TABAGISMO"},
    {"FLG_PROB_ALCOOL", "ALCOOLISMO"},
    {"FLG_PROB_DROGA", "DEPENDENCIA QUIMICA"},
    {"FLG_PROB_MENTAL", "SAUDE MENTAL"},
    {"FLG_PROB_REAB", "REABILITACAO"},
    {"FLG_TRAN_TUBERCULOSE", "TUBERCULOSE"},
    {"FLG_PROB_HANSENISASE", "HANSENIASE"},
    {"FLG_PROB_DENGUE", "DENGUE"},
    {"FLG_PROB_DST", "DST"},
    {"FLG_RAST_COLO", "RAST. CANCER COLO UTERINO"},
    {"FLG_RAST_MAMA", "RAST. CANCER DE MAMA"},
    {"FLG_RAST_CARDIO", "RAST. RISCO CARDIOVASCULAR"},
};

constexpr TMarca kNasf[] = {
    {"ESUS_NASF_DIAGNOST", "AVALIACAO/DIAGNOSTICO"},
    {"ESUS_NASF_PROC_TER", "PROC. CLINICOS/TERAPEUTICOS"},
    {"ESUS_NASF_PRES_TER", "PRESCRICAO TERAPEUTICA"},
};

// The order of the rows is the order of the items in the flat list. The labels may be reworded
// freely, but the column names go into the SQL as they stand.
constexpr TMarca kCondutaIndividual[] = {
    {"FLG_COND_RET_AGENDADO", "RETORNO AGENDADO"},
    {"FLG_COND_RET_CONTINUA", "RETORNO CONTINUIDADE"},
    {"FLG_COND_AGE_GRUPO", "AGENDAMENTO PARA GRUPOS"},
    {"FLG_COND_AGE_NASF", "AGENDAMENTO PARA NASF"},
    {"FLG_COND_ALTA", "ALTA DO EPISODIO"},
    {"FLG_ENCA_INTERNO", "ENCAM. INTERNO NO DIA"},
    {"FLG_ENCA_ESPEC", "ENCAM. ESPECIALISTA"},
    {"FLG_ENCA_CAPS", "ENCAM. CAPS"},
    {"FLG_ENCA_INTERNACAO", "ENCAM. INTERNACAO"},
    {"FLG_ENCA_URGENCIA", "ENCAM. URGENCIA"},
    {"FLG_ENCA_ATE_DOMICILIAR", "ENCAM. ATEND. DOMICILIAR"},
    {"FLG_ENCA_INTER_SETOR", "ENCAM. INTERSETORIAL"},
};

constexpr TMarca kPacEspecial[] = {
    {"ESUS_PAC_ESPECIAL", "SIM"},
};

constexpr TMarca kPacGestante[] = {
    {"ESUS_PAC_GESTANTE", "SIM"},
};

constexpr TMarca kVigilanciaBucal[] = {
    {"FLG_VB_ABCESSO", "ABCESSO DENTOALVEOLAR"},
    {"FLG_VB_ALTERACAO_TECIDO", "ALTERACAO DE TECIDOS MOLES"},
    {"FLG_VB_DOR", "DOR DE DENTE"},
    {"FLG_VB_FENDA", "FENDAS/FISSURAS LABIOPALATAIS"},
    {"FLG_VB_FLUOROSE", "FLUOROSE DENTARIA"},
    {"FLG_VB_TRAUMATISMO", "TRAUMATISMO DENTOALVEOLAR"},
    {"FLG_VB_OUTRO", "NAO IDENTIFICADO"},
};

constexpr TMarca kFornecimento[] = {
    {"ESUS_FN_ESCOVA", "ESCOVA DENTAL"},
    {"ESUS_FN_CREME", "CREME DENTAL"},
    {"ESUS_FN_FIO", "FIO DENTAL"},
};

// Not interchangeable with the individual table even where labels agree: "RETORNO AGENDADO" is
// FLG_COND_AGEN_RET here and FLG_COND_RET_AGENDADO there.
constexpr TMarca kCondutaOdonto[] = {
    {"FLG_COND_AGEN_RET", "RETORNO AGENDADO"},
    {"FLG_COND_AGE_AB", "AGENDAMENTO PARA AB"},
    {"FLG_COND_AGE_NASF", "AGENDAMENTO PARA NASF"},
    {"FLG_COND_AGE_GRUPO", "AGENDAMENTO PARA GRUPOS"},
    {"FLG_COND_ALTA", "ALTA DO EPISODIO"},
    {"FLG_COND_TRAT_CONC", "TRATAMENTO CONCLUIDO"},
    {"FLG_ENCA_ESPECIAL", "ATENDIMENTO ESPECIAL"},
    {"FLG_ENCA_BMF", "CIRURGIA BMF"},
    {"FLG_ENCA_ENDODONT", "ENDODONTIA"},
    {"FLG_ENCA_ESTOMATO", "ESTOMATOLOGIA"},
    {"FLG_ENCA_IMPLANTO", "IMPLANTODONTIA"},
    {"FLG_ENCA_ODONTOPD", "ODONTOPEDIATRIA"},
    {"FLG_ENCA_ORTODONT", "ORTODONTIA/ORTOPEDIA"},
    {"FLG_ENCA_PERIODON", "PERIODONTIA"},
    {"FLG_ENCA_PROTESE", "PROTESE DENTARIA"},
    {"FLG_ENCA_RADIOLOG", "RADIOLOGIA"},
    {"FLG_ENCA_OUTROS", "OUTROS"},
};

constexpr TMarca kVisitaCompartilhada[] = {
    {"ESUS_VD_COMPART", "SIM"},
};

// Home-visit and vector reasons (the VD and VT columns) sit in one table because they are reported
// under one parameter. A visit with several reasons set counts under each of them.
constexpr TMarca kMotivosVisita[] = {
    {"FLG_VD_CADASTRO", "CADASTRO/ATUALIZACAO"},
    {"FLG_VD_PERIODICA", "VISITA PERIODICA"},
    {"FLG_VD_CONSULTA", "BUSCA ATIVA CONSULTA"},
    {"FLG_VD_EXAME", "BUSCA ATIVA EXAME"},
    {"FLG_VD_VACINACAO", "BUSCA ATIVA VACINA"},
    {"FLG_VD_BUSCA_ATIVA", "BUSCA ATIVA BOLSA FAMILIA"},
    {"FLG_VD_GESTANTE", "ACOMP. GESTANTE"},
    {"FLG_VD_PUERPERA", "ACOMP. PUERPERA"},
    {"FLG_VD_RN", "ACOMP. RECEM NASCIDO"},
    {"FLG_VD_CRIANCA", "ACOMP. CRIANCA"},
    {"FLG_VD_DESNUTRICAO", "ACOMP. PESSOA DESNUTRICAO"},
    {"FLG_VD_REABILITACAO", "ACOMP. PESSOA REABILITACAO"},
    {"FLG_VD_HIPERTENSAO", "ACOMP. PESSOA HIPERTENSAO"},
    {"FLG_VD_DIABETES", "ACOMP. PESSOA DIABETES"},
    {"FLG_VD_ASMA", "ACOMP. PESSOA ASMA"},
    {"FLG_VD_DPOC", "ACOMP. PESSOA DPOC"},
    {"FLG_VD_CANCER", "ACOMP. PESSOA CANCER"},
    {"FLG_VD_CRONICO", "ACOMP. PESSOA DOENCA CRONICA"},
    {"FLG_VD_HANSENIASE", "ACOMP. PESSOA HANSENIASE"},
    {"FLG_VD_TUBERCULOSE", "ACOMP. PESSOA TUBERCULOSE"},
    {"FLG_VD_SINTOMATICO", "ACOMP. PESSOA SINT. RESPIRATORIO"},
    {"FLG_VD_TABAGISTA", "ACOMP. PESSOA TABAGISTA"},
    {"FLG_VD_ACAMADO", "ACOMP. PESSOA ACAMADA"},
    {"FLG_VD_VULNERAVEL", "ACOMP. VULNERABILIDADE SOCIAL"},
    {"FLG_VD_BOLSA_FAMILIA", "CONDIC. BOLSA FAMILIA"},
    {"FLG_VD_MENTAL", "ACOMP. SAUDE MENTAL"},
    {"FLG_VD_ALCOOL", "ACOMP. USUARIO DE ALCOOL"},
    {"FLG_VD_DROGA", "ACOMP. USUARIO DE DROGA"},
    {"FLG_VT_AC_EDUCATIVA", "VETOR - ACAO EDUCATIVA"},
    {"FLG_VT_IM_FOCO", "VETOR - IMOVEL COM FOCO"},
    {"FLG_VT_AC_MECANICA", "VETOR - ACAO MECANICA"},
    {"FLG_VT_TT_FOCAL", "VETOR - TRATAMENTO FOCAL"},
    {"FLG_VD_INTERNACAO", "EGRESSO DE INTERNACAO"},
    {"FLG_VD_CAMPANHA", "CONVITE ATIVIDADE COLETIVA"},
    {"FLG_VD_PREVENCAO", "ORIENTACAO/PREVENCAO"},
    {"FLG_VD_OUTRO", "OUTROS"},
};

// Reasons for a refused eligibility. They are independent flags, so one assessment can show
// several, unlike the coded destination of an eligible patient among the value items.
constexpr TMarca kDestinoInelegivel[] = {
    {"FAE_FLG_INSTABILIDADE", "INSTABILIDADE CLINICA"}, {"FAE_FLG_PROPEDEUTICA", "NECESSIDADE DE PROPEDEUTICA"},
    {"FAE_FLG_OUTRO", "OUTRO MOTIVO CLINICO"},          {"FAE_FLG_SEM_CUIDADOR", "AUSENCIA DE CUIDADOR"},
    {"FAE_FLG_SOCIAL", "OUTRAS CONDICOES SOCIAIS"},
};

// Borrows columns that other kinds use too: ESUS_PAC_GESTANTE is also the dental flag and
// FLG_VD_PUERPERA a home-visit reason. The kind condition keeps the counts apart.
constexpr TMarca kSeFeminino[] = {
    {"ESUS_PAC_GESTANTE", "GESTANTE"},
    {"FLG_VD_PUERPERA", "PUERPERA"},
};

// The same column means special needs on the dental sheet (kPacEspecial) and traveller on the
// vaccination sheet. The label depends on the kind, so the two tables must not be merged.
constexpr TMarca kOrigem[] = {
    {"ESUS_PAC_ESPECIAL", "VIAJANTE"},
};

// Columns of COLETIVA itself: SqlMarcasESUS prefixes them with F and not FE, as for the other
// tables of the collective kind.
constexpr TMarca kTemasReuniao[] = {
    {"FLG_TM_ADMINISTRATIVA", "QUESTOES ADMINISTRATIVAS"},
    {"FLG_TM_TRABALHO", "PROCESSO DE TRABALHO"},
    {"FLG_TM_TERRITORIO", "MONITORAMENTO DO TERRITORIO"},
    {"FLG_TM_PLANEJAMENTO", "MONITORAMENTO DE ACOES"},
    {"FLG_TM_DISCUSSAO", "DISCUSSAO DE CASO"},
    {"FLG_TM_PERMANENTE", "EDUCACAO PERMANENTE"},
    {"FLG_TM_OUTROS", "OUTROS"},
};

constexpr TMarca kPublicoAlvo[] = {
    {"FLG_PA_COMUNIDADE", "COMUNIDADE EM GERAL"},
    {"FLG_PA_0A3ANOS", "CRIANCA DE 0 A 3 ANOS"},
    {"FLG_PA_4A5ANOS", "CRIANCA DE 4 A 5 ANOS"},
    {"FLG_PA_6A11ANOS", "CRIANCA DE 6 A 11 ANOS"},
    {"FLG_PA_ADOLESCENTE", "ADOLESCENTE"},
    {"FLG_PA_MULHER", "MULHER"},
    {"FLG_PA_GESTANTE", "GESTANTE"},
    {"FLG_PA_HOMEM", "HOMEM"},
    {"FLG_PA_FAMILIA", "FAMILIARES"},
    {"FLG_PA_IDOSO", "IDOSO"},
    {"FLG_PA_CRONICO", "DOENTE CRONICO"},
    {"FLG_PA_TABACO", "USUARIO DE TABACO"},
    {"FLG_PA_ALCOOL", "USUARIO DE ALCOOL"},
    {"FLG_PA_DROGA", "USUARIO DE DROGA"},
    {"FLG_PA_MENTAL", "PESSOA TRANST. MENTAL"},
    {"FLG_PA_EDUCADOR", "PROF. DE EDUCACAO"},
    {"FLG_PA_OUTROS", "OUTROS"},
};

constexpr TMarca kTemasSaude[] = {
    {"FLG_PT_AEDES", "COMBATE AEDES AEGYPTI"},
    {"FLG_PT_NEGLIGENCIA", "AGRAVOS NEGLIGENCIADOS"},
    {"FLG_PT_ALIMENTACAO", "ALIMENTACAO SAUDAVEL"},
    {"FLG_PT_AUTOCUIDADO", "AUTOCUIDADE DE CRONICOS"},
    {"FLG_PT_CIDADANIA", "CIDADANIA E DIREITOS HUMANOS"},
    {"FLG_PT_QUIMICO", "DEPENDENCIA QUIMICA"},
    {"FLG_PT_ENVELHECIMENTO", "ENVELHECIMENTO"},
    {"FLG_PT_PLANTA", "FITOTERAPIA"},
    {"FLG_PT_PREVENCAO", "PROMOCAO DA PAZ"},
    {"FLG_PT_AMBIENTE", "SAUDE AMBIENTAL"},
    {"FLG_PT_BUCAL", "SAUDE BUCAL"},
    {"FLG_PT_TRABALHADOR", "SAUDE DO TRABALHADOR"},
    {"FLG_PT_MENTAL", "SAUDE MENTAL"},
    {"FLG_PT_SEXUAL", "SAUDE SEXUAL E REPRODUTIVA"},
    {"FLG_PT_ESCOLA", "SEMANA SAUDE NA ESCOLA"},
    {"FLG_PT_OUTROS", "OUTROS"},
};

// Shares the FLG_PT_ prefix with kTemasSaude, so the prefix does not tell which table a column
// belongs to. Mind the near twins: FLG_PT_OUTROS is a theme, FLG_PT_OUTRAS a practice.
constexpr TMarca kPraticasSaude[] = {
    {"FLG_PT_ANTROPOMETRIA", "ANTROPOMETRIA"},
    {"FLG_PT_FLUOR", "APLICACAO TOPICA FLUOR"},
    {"FLG_PT_LINGUAGEM", "DESENV. LINGUAGEM"},
    {"FLG_PT_ESCOVACAO", "ESCOVACAO SUPERVISIONADA"},
    {"FLG_PT_CP_FISICA", "PRATICAS CORPORAIS"},
    {"FLG_PT_PNCT1", "PNCT1"},
    {"FLG_PT_PNCT2", "PNCT2"},
    {"FLG_PT_PNCT3", "PNCT3"},
    {"FLG_PT_PNCT4", "PNCT4"},
    {"FLG_PT_AUDITIVA", "SAUDE AUDITIVA"},
    {"FLG_PT_ACUIDADE", "SAUDE OCULAR"},
    {"FLG_PT_VACINA", "VERIF. SITUACAO VACINAL"},
    {"FLG_PT_OUTRAS", "OUTRAS"},
    {"FLG_PT_OUTRO_PROC", "OUTRO PROCEDIMENTO COLETIVO"},
};

// Used by two kinds in kGrupos, home care and eligibility assessment. A row added or removed here
// changes the counts of both.
constexpr TMarca kCondicoesAvaliadas[] = {
    {"FLG_AD_COND_ACAMAD", "ACAMADO"},
    {"FLG_AD_COND_DOMICI", "DOMICILIADO"},
    {"FLG_AD_COND_ULCERA", "ULCERAS/FERIDAS"},
    {"FLG_AD_COND_NUTRIC", "ACOMP. NUTRICIONAL"},
    {"FLG_AD_COND_SNG", "USO SONDA NASO GASTRICA"},
    {"FLG_AD_COND_SNE", "USO SONDA NASO ENTERAL"},
    {"FLG_AD_COND_GASTRO", "USO DE GASTROSTOMIA"},
    {"FLG_AD_COND_COLOST", "USO DE COLOSTOMIA"},
    {"FLG_AD_COND_CISTOS", "USO DE SISTOSTOMIA"},
    {"FLG_AD_COND_SVD", "USO DE SONDA VESICAL"},
    {"FLG_AD_COND_PREOPE", "ACOMP. PRE OPERATORIO"},
    {"FLG_AD_COND_POSOPE", "ACOMP. POS OPERATORIO"},
    {"FLG_AD_COND_ORTESE", "USO DE ORTESE/PROTESE"},
    {"FLG_AD_COND_REABIL", "REABILITACAO DOMICILIAR"},
    {"FLG_AD_COND_ONCOLO", "CUID. PALEAT. ONCOLOGICOS"},
    {"FLG_AD_COND_NONCOL", "CUID. PALEAT. NAO ONCOLOGICOS "},
    {"FLG_AD_COND_OXIGEN", "OXIGENOTERAPIA"},
    {"FLG_AD_COND_TRAQUE", "USO DE TRAQUEOSTOMIA"},
    {"FLG_AD_COND_ASPIRA", "USO DE ASPIRADOR VIAS AEREAS"},
    {"FLG_AD_COND_CPAP", "CPAP"},
    {"FLG_AD_COND_BIPAP", "BIPAP"},
    {"FLG_AD_COND_DIALIS", "DIALISE PERITORIAL"},
    {"FLG_AD_COND_PARACE", "PARACENTESE"},
    {"FLG_AD_COND_PARENT", "MEDICACAO PARENTERAL"},
};

// Plain flags of the food sheet. They come before the question answers in the flat list, since
// Marcas adds the groups of a kind first.
constexpr TMarca kRefeicoes[] = {
    {"FLG_CAFE_MANHA", "CAFE DA MANHA"},
    {"FLG_LANCHE_MANHA", "LANCHE DA MANHA"},
    {"FLG_ALMOCO", "ALMOCO"},
    {"FLG_LANCHE_TARDE", "LANCHE DA TARDE"},
    {"FLG_JANTAR", "JANTAR"},
    {"FLG_CEIA", "CEIA"},
};

// Some labels repeat those of kMotivosVisita, but the columns belong to VISITA_ESUS and lack the
// VD and VT prefixes, so the home-visit table cannot be reused.
constexpr TMarca kMotivosTerritorial[] = {
    {"FLG_PERIODICA", "VISITA PERIODICA"},        {"FLG_AC_EDUCATIVA", "VETOR - ACAO EDUCATIVA"},
    {"FLG_IM_FOCO", "VETOR - IMOVEL COM FOCO"},   {"FLG_AC_MECANICA", "VETOR - ACAO MECANICA"},
    {"FLG_TT_FOCAL", "VETOR - TRATAMENTO FOCAL"}, {"FLG_OUTRO", "OUTROS"},
};

// The S column of a row is the requested exam and the A column the evaluated one; swapping them in
// a row would cross the two counts without any error.
constexpr TExame kExames[] = {
    {"ESUS_S_COLESTER", "ESUS_A_COLESTER", "COLESTEROL TOTAL"},
    {"ESUS_S_CREATINI", "ESUS_A_CREATINI", "CREATININA"},
    {"ESUS_S_EAS", "ESUS_A_EAS", "EAS/EQU"},
    {"ESUS_S_ELETROCA", "ESUS_A_ELETROCA", "ELETROCARDIOGRAMA"},
    {"ESUS_S_ELETROFO", "ESUS_A_ELETROFO", "ELETROFORESE HEMOGLOBINA"},
    {"ESUS_S_ESPIROME", "ESUS_A_ESPIROME", "ESPIROMETRIA"},
    {"ESUS_S_ESCARRO", "ESUS_A_ESCARRO", "EXAME DE ESCARRO"},
    {"ESUS_S_GLICEMIA", "ESUS_A_GLICEMIA", "GLICEMIA"},
    {"ESUS_S_HDL", "ESUS_A_HDL", "HDL"},
    {"ESUS_S_HEMOGLOB", "ESUS_A_HEMOGLOB", "HEMOGLOBINA GLICADA"},
    {"ESUS_S_HEMOGRAM", "ESUS_A_HEMOGRAM", "HEMOGRAMA"},
    {"ESUS_S_LDL", "ESUS_A_LDL", "LDL"},
    {"ESUS_S_RETINOGR", "ESUS_A_RETINOGR", "RETINOGRAFIA"},
    {"ESUS_S_SIFILIS", "ESUS_A_SIFILIS", "SOROLOGIA PARA SIFILIS"},
    {"ESUS_S_DENGUE", "ESUS_A_DENGUE", "SOROLOGIA PARA DENGUE"},
    {"ESUS_S_HIV", "ESUS_A_HIV", "SOROLOGIA PARA HIV"},
    {"ESUS_S_TIA", "ESUS_A_TIA", "TESTE INDIRETO ANTIGLOBULINA"},
    {"ESUS_S_ORELHA", "ESUS_A_ORELHA", "TESTE DA ORELHINHA"},
    {"ESUS_S_GRAVIDEZ", "ESUS_A_GRAVIDEZ", "TESDE DE GRAVIDEZ"},
    {"ESUS_S_OLHINHO", "ESUS_A_OLHINHO", "TESTE DO OLHINHO"},
    {"ESUS_S_PEZINHO", "ESUS_A_PEZINHO", "TESTE DO PEZINHO"},
    {"ESUS_S_USOBSTET", "ESUS_A_USOBSTET", "US OBSTETRICA"},
    {"ESUS_S_UROCULTU", "ESUS_A_UROCULTU", "UROCULTURA"},
    {"ESUS_S_CITOPATO", "ESUS_A_CITOPATO", "CITOPATOLOGICO"},
};

// Projects kExames onto one of its two columns, chosen at compile time by the member pointer. The
// label is copied as it is, so a requested exam and its evaluated twin can never be named
// differently.
template <std::string_view TExame::*Coluna>
constexpr std::array<TMarca, std::size(kExames)> Exames() {
  std::array<TMarca, std::size(kExames)> r{};
  // For the first row with Solicitado this gives {"ESUS_S_COLESTER", "COLESTEROL TOTAL"}; with
  // Avaliado, {"ESUS_A_COLESTER", "COLESTEROL TOTAL"}.
  for (size_t i = 0; i < r.size(); ++i) r[i] = {kExames[i].*Coluna, kExames[i].Descricao};
  return r;
}
// Kept as named objects at namespace scope because kGrupos holds spans over them; a span over a
// temporary array would dangle.
constexpr auto kExamesSolicitados = Exames<&TExame::Solicitado>();
constexpr auto kExamesAvaliados = Exames<&TExame::Avaliado>();

// Ties a flag table to a kind and a parameter text. Marcas is a view, so the table must outlive
// the group, as the constexpr tables above do.
struct TGrupoMarcas {
  const TFichaESUS* Ficha;
  std::string_view Parametro;
  std::span<const TMarca> Marcas;
};

// Within a kind the order here is the counting order; between kinds the order of kFichas decides.
// The same table may appear under several kinds, as kCondicoesAvaliadas does.
constexpr TGrupoMarcas kGrupos[] = {
    {&kFichaIndividual, "Vacinacao em Dia", kVacinaEmDia},
    {&kFichaIndividual, "Problema/Condicao", kProblemas},
    {&kFichaIndividual, "Exames Solicitados", kExamesSolicitados},
    {&kFichaIndividual, "Exames Avaliados", kExamesAvaliados},
    {&kFichaIndividual, "NASF/Polo", kNasf},
    {&kFichaIndividual, "Conduta", kCondutaIndividual},
    {&kFichaOdonto, "Pac. Necessidades Especiais", kPacEspecial},
    {&kFichaOdonto, "Pac. Gestantes", kPacGestante},
    {&kFichaOdonto, "Vigilancia em Saude Bucal", kVigilanciaBucal},
    {&kFichaOdonto, "Fornecimento", kFornecimento},
    {&kFichaOdonto, "Conduta/Encaminhamento", kCondutaOdonto},
    {&kFichaVisitaDomiciliar, "Visita Compartilhada", kVisitaCompartilhada},
    {&kFichaVisitaDomiciliar, "Motivo da Visita", kMotivosVisita},
    {&kFichaDomiciliar, "Condicao Avaliada", kCondicoesAvaliadas},
    {&kFichaConsumoAlimentar, "Refeições no dia", kRefeicoes},
    {&kFichaElegibilidade, "Condicao Avaliada", kCondicoesAvaliadas},
    {&kFichaElegibilidade, "Destino quando Inelegivel", kDestinoInelegivel},
    {&kFichaVacinacao, "Se feminino", kSeFeminino},
    {&kFichaVacinacao, "Origem", kOrigem},
    {&kFichaColetiva, "Tema para Reuniao", kTemasReuniao},
    {&kFichaColetiva, "Publico Alvo", kPublicoAlvo},
    {&kFichaColetiva, "Temas para Saude", kTemasSaude},
    {&kFichaColetiva, "Praticas em Saude", kPraticasSaude},
    {&kFichaTerritorial, "Motivo da Visita", kMotivosTerritorial},
};

// The food-consumption questions: each answer is its own item, a value outside the
// question's answers counts nowhere.
constexpr TResposta kSimNao[] = {{"S", "SIM"}, {"N", "NAO"}, {"X", "NAO SABE"}};
// The codes are text, so '2' is matched as a character and never as a number.
constexpr TResposta kVezes[] = {{"1", "UMA"}, {"2", "DUAS"}, {"3", "TRES"}, {"X", "NAO SABE"}};
// The letters have their own meaning here: 'N' is "PENEIRADA", while in kSimNao it is "NAO". A
// code is only readable together with the answer list of its question.
constexpr TResposta kFormasSal[] = {{"P", "PEDACOS"},       {"A", "AMASSADA"}, {"N", "PENEIRADA"},
                                    {"L", "LIQUIDIFICADA"}, {"C", "CALDO"},    {"X", "NAO SABE"}};

// A question reads one column that holds one code, so at most one of its answers can match on a
// given sheet.
struct TPergunta {
  std::string_view Parametro, Coluna;
  std::span<const TResposta> Respostas;
};

// Each question yields as many items as its list has answers: 22 with three, two with four and one
// with six, or 66 + 8 + 6 = 80 items.
constexpr TPergunta kPerguntas[] = {
    {"Tomou Leite no Peito", "FLG_LEITE_PEITO", kSimNao},
    {"Consumiu Mingau", "FLG_MINGAU", kSimNao},
    {"Consumiu Agua/Chá", "FLG_AGUA_CHA", kSimNao},
    {"Consumiu Leite de Vaca", "FLG_LEITE_VACA", kSimNao},
    {"Consumiu Fórmula Infantil", "FLG_FORMULA", kSimNao},
    {"Consumiu Suco de Fruta", "FLG_FRUTA_SUCO", kSimNao},
    {"Consumiu Fruta", "FLG_FRUTA", kSimNao},
    {"Consumiu Comida de Sal", "FLG_SAL", kSimNao},
    {"Consumiu Outros Alimentos/Bebidas", "FLG_COMIDA_OUTRA", kSimNao},
    {"Consumiu Fruta - Vezes", "FLG_FRUTA_QTD", kVezes},
    {"Consumiu Comida de Sal - Vezes", "FLG_SAL_QTD", kVezes},
    {"Consumiu Comida de Sal - Forma", "FLG_SAL_FORMA", kFormasSal},
    {"Consumiu Iogurte", "FLG_IOGURTE", kSimNao},
    {"Consumiu Legumes", "FLG_LEGUME", kSimNao},
    {"Consumiu Vegetais Alaranjados", "FLG_ALARANJADO", kSimNao},
    {"Consumiu Verduras", "FLG_VERDURA", kSimNao},
    {"Consumiu Carne", "FLG_CARNE", kSimNao},
    {"Consumiu Fígado", "FLG_FIGADO", kSimNao},
    {"Consumiu Feijão", "FLG_FEIJAO", kSimNao},
    {"Consumiu Arroz/Batata/Mandioca/Macarrão", "FLG_ARROZ_BATATA", kSimNao},
    {"Consumiu Hamburguer/Embutidos", "FLG_EMBUTIDO", kSimNao},
    {"Consumiu Bebidas Adoçadas", "FLG_BEBIDA_DOCE", kSimNao},
    {"Consumiu Macarrão Inst./Biscoito Salgado", "FLG_MACARRAO", kSimNao},
    {"Consumiu Guloseima/Biscoito Doce", "FLG_BISCOITO", kSimNao},
    {"Costuma Comer vendo TV/Computador/Celular", "FLG_REFEICAO_TV", kSimNao},
};

// The flat list, by kind in counting order: the plain groups, then the food answers
// after the meals.
const std::vector<TItemMarcaESUS>& Marcas() {
  // Flattened once, on the first call. Each item carries its kind and parameter, so the nested
  // tables are no longer needed to read the list.
  static const std::vector<TItemMarcaESUS> v = [] {
    std::vector<TItemMarcaESUS> r;
    // The outer loop over kFichas gathers the items of a kind in one run, whatever the order of
    // kGrupos between kinds.
    for (const TFichaESUS* k : kFichas) {
      for (const TGrupoMarcas& g : kGrupos)
        if (g.Ficha == k)
          for (const TMarca& m : g.Marcas) r.push_back({k, g.Parametro, m.Coluna, m.Descricao});
      // Answers are pushed with their own code as the value to compare, whereas flags leave that
      // field at its default. The food kind ends up with 6 meals + 80 answers = 86 items.
      if (k == &kFichaConsumoAlimentar)
        for (const TPergunta& p : kPerguntas)
          for (const TResposta& a : p.Respostas) r.push_back({k, p.Parametro, p.Coluna, a.Descricao, a.Valor});
    }
    return r;
  }();
  return v;
}

// The record columns of cdsRel, by source.
std::string Registro(TFonteESUS f) {
  // The three lists must keep the same columns, in the same order and with compatible types: batch
  // 4 unites activities and visits in one statement, and a UNION matches columns by position.
  switch (f) {
    case TFonteESUS::Ficha:
      // The only source that reads a real CD_TIPOFICHA; the other two fill that column with a
      // constant.
      return "F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.NFICHA, P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, F.DATA, "
             "F.CD_MEDICO, M.NOME AS MEDICO, F.CD_TIPOFICHA";
    case TFonteESUS::Coletiva:
      // The activity's own number goes out as NFICHA, so a reader finds the record number under
      // one name for every source. The patient columns come back null, as Origem joins no patient.
      return "F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.NCOLETIVA AS NFICHA, P.NMATRICULA, P.NOME, P.SEXO, "
             "P.DATANASCIMENTO, F.DATA, F.CD_MEDICO, M.NOME AS MEDICO, CAST('000' AS VARCHAR(3)) AS CD_TIPOFICHA";
    case TFonteESUS::Territorial:
      return "F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.NFICHA, P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, F.DATA, "
             "F.CD_MEDICO, M.NOME AS MEDICO, CAST('111' AS VARCHAR(3)) AS CD_TIPOFICHA";
  }
  return {};
}

// Activities and visits have no patient: CADSOCIAL joined on none keeps the columns.
// The sheet type is joined inner (every kind condition needs it), so that the kind
// condition prunes the month's sheets before the outer joins run.
std::string Origem(TFonteESUS f) {
  switch (f) {
    case TFonteESUS::Ficha:
      // The inner join on FE keeps sheets without an e-SUS record out of every count. UPE is
      // matched by unit, professional and specialty, and supplies the INE that the team filter
      // tests.
      return " FROM FICHAATENDIMENTO F INNER JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND "
             "FE.NFICHA = F.NFICHA INNER JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN CADUNI U ON "
             "U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO M ON "
             "M.CD_MEDICO = F.CD_MEDICO LEFT JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = F.CD_UNIDADE AND "
             "UPE.CD_MEDICO = F.CD_MEDICO AND UPE.CD_ESPEC = F.CD_ESPEC";
    case TFonteESUS::Coletiva:
      // There is no UPE here and no FE, so a condition for the collective source may name only F,
      // U, P and M.
      return " FROM COLETIVA F LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADSOCIAL P ON P.NMATRICULA "
             "= -1 LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO";
    case TFonteESUS::Territorial:
      return " FROM VISITA_ESUS F LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADSOCIAL P ON "
             "P.NMATRICULA = -1 LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO LEFT JOIN UNIDADE_PROF_ESPEC UPE ON "
             "UPE.CD_UNIDADE = F.CD_UNIDADE AND UPE.CD_MEDICO = F.CD_MEDICO AND UPE.CD_ESPEC = F.CD_ESPEC";
  }
  return {};
}

// Whether the print counts the kind at all, and its condition text.
const std::string* CondicaoDa(const TFichaESUS& k, const TCondicoesESUS& c) {
  // Returns a pointer into c, so c must outlive its use. Null means the kind is left out of the
  // print, which is not the same as an empty condition text.
  switch (k.Fonte) {
    case TFonteESUS::Ficha: return &c.Ficha;
    case TFonteESUS::Coletiva: return c.ComColetiva ? &c.Coletiva : nullptr;
    // Visits need both switches: a chosen type or patient turns them off together with the
    // activities, and an area filter turns off the visits alone.
    case TFonteESUS::Territorial: return c.ComColetiva && c.ComTerritorial ? &c.Territorial : nullptr;
  }
  return nullptr;
}

// Puts the WHERE together in a fixed pattern: the kind, the item's own test, then the filters. The
// filter text already begins with " AND ", so it is added without a separator and would not work
// on its own.
std::string Onde(const TFichaESUS& k, const std::string& informado, const std::string& condicao) {
  std::string w = " WHERE ";
  if (!k.Condicao.empty()) w += std::string(k.Condicao) + " AND ";
  // The parentheses are needed because SqlMarcasESUS passes a chain of ORs. AND binds tighter, so
  // without them the filters would hold for the last flag only.
  return w + "(" + informado + ")" + condicao;
}

// A label as VARCHAR: a CASE of plain literals would pad them to the longest.
std::string Rotulo(std::string_view s) { return "CAST(" + QuotedStr(s) + " AS VARCHAR(200))"; }

// Starts with a comma, as it follows the list of Registro. The fixed casts give the branches of a
// UNION the same column types; a new kind label must fit in 40 characters and a parameter in 50.
// QTD is 1 per row, so a sum counts the rows.
std::string Rotulos(const TFichaESUS& k, std::string_view parametro) {
  return ", CAST(" + QuotedStr(k.Rotulo) + " AS VARCHAR(40)) AS FICHA_ESUS, CAST(1 AS INTEGER) AS QTD, CAST(" +
         QuotedStr(parametro) + " AS VARCHAR(50)) AS PARAMETRO";
}

}  // namespace

// A view of the static list: nothing is copied, and the addresses of the items stay stable for the
// whole run.
std::span<const TItemValorESUS> ItensValorESUS() { return Valores(); }
// SqlMarcasESUS takes pointers to items such as these, so a caller can pick a subset by address
// without copying.
std::span<const TItemMarcaESUS> ItensMarcaESUS() { return Marcas(); }
std::span<const TFichaESUS* const> FichasESUS() { return kFichas; }

// Builds a simple CASE over the column expression. There is no ELSE, so a value outside the list
// gives a null label; the row itself still comes if the item's condition holds.
std::string ListaESUS(std::string_view coluna, std::initializer_list<std::pair<std::string_view, std::string_view>> itens) {
  std::string r = "CASE " + std::string(coluna);
  // The code goes into the SQL exactly as passed, so callers write its quotes themselves, as in
  // "'P'". The label is quoted and cast by Rotulo and must come bare.
  for (const auto& [codigo, rotulo] : itens) r += " WHEN " + std::string(codigo) + " THEN " + Rotulo(rotulo);
  return r + " END";
}

// The place is kept as text: '01' and '1' are the same place.
std::string LocalESUS(std::string_view coluna) {
  // Codes in the list are written without their leading zero, since the zeros are stripped before
  // the comparison; an entry "'01'" would never match. '10' keeps its zero, which is not a leading
  // one.
  return ListaESUS("TRIM(LEADING '0' FROM TRIM(" + std::string(coluna) + "))", {{"'1'", "UBS"},
                                                                                {"'2'", "UNIDADE MOVEL"},
                                                                                {"'3'", "RUA"},
                                                                                {"'4'", "DOMICILIO"},
                                                                                {"'5'", "ESCOLA/CRECHE"},
                                                                                {"'6'", "OUTROS"},
                                                                                {"'7'", "ACADEMIA DA SAUDE"},
                                                                                {"'8'", "INSTITUICAO/ABRIGO"},
                                                                                {"'9'", "UNIDADE PRISIONAL OU CONGENERES"},
                                                                                {"'10'", "UNIDADE SOCIOEDUCATIVA"},
                                                                                {"'11'", "HOSPITAL"},
                                                                                {"'12'", "UNIDADE DE PRONTO ATENDIMENTO"},
                                                                                {"'13'", "CACON/UNACON"},
                                                                                {"'14'", "HOSPITAL EMERGENCIA"},
                                                                                {"'15'", "HOSPITAL DEMAIS SETORES"}});
}

// Half-open ranges, so a time with fractions of a second after 12:00:00 is still
// the afternoon's and no time falls between two shifts.
std::string TurnoESUS(std::string_view coluna) {
  // Traced at the edges: 07:00:00 and 12:00:00 are "MANHA", 12:00:01 is "TARDE", 18:00:01 is
  // "NOITE", and 22:00:01 falls to the ELSE as "MADRUGADA", like 06:59:59.
  const std::string h(coluna);
  return "CASE WHEN " + h + " >= '07:00:00' AND " + h + " < '12:00:01' THEN " + Rotulo("MANHA") + " WHEN " + h +
         " >= '12:00:01' AND " + h + " < '18:00:01' THEN " + Rotulo("TARDE") + " WHEN " + h + " >= '18:00:01' AND " + h +
         " < '22:00:01' THEN " + Rotulo("NOITE") + " ELSE " + Rotulo("MADRUGADA") + " END";
}

std::string TipoImovelESUS(std::string_view coluna) {
  // Compared as two-digit text with no stripping of zeros, unlike the place: '01' matches and '1'
  // does not.
  return ListaESUS(coluna, {{"'01'", "DOMICILIO"},
                            {"'02'", "COMERCIO"},
                            {"'03'", "TERRENO BALDIO"},
                            {"'04'", "PONTO ESTRATEGICO"},
                            {"'05'", "ESCOLA"},
                            {"'06'", "CRECHE"},
                            {"'07'", "ABRIGO"},
                            {"'08'", "INSTITUICAO PARA IDOSOS"},
                            {"'09'", "UNIDADE PRISIONAL"},
                            {"'10'", "UNIDADE SOCIO EDUCATIVA"},
                            {"'11'", "DELEGACIA"},
                            {"'12'", "ESTABELECIMENTO RELIGIOSO"},
                            {"'99'", "OUTROS"}});
}

std::string DesfechoESUS(std::string_view coluna) {
  // The cast and the trim let the same list serve a numeric or a blank-padded column; it is used
  // for both FE.ESUS_VD_DESFECHO and F.FLG_DESFECHO.
  return ListaESUS("TRIM(CAST(" + std::string(coluna) + " AS VARCHAR(10)))",
                   {{"'1'", "VISITA REALIZADA"}, {"'2'", "VISITA RECUSADA"}, {"'3'", "AUSENTE"}});
}

std::string ModalidadeESUS(std::string_view coluna) {
  // Expects two-digit codes as stored; a value other than the three gives a null label.
  return ListaESUS(coluna, {{"'01'", "AD 01"}, {"'02'", "AD 02"}, {"'03'", "AD 03"}});
}

std::string RotuloCIAP(std::string_view a) {
  const std::string s(a);
  // The label shows CD_SIA, although the joins go through CD_CIAP, so the printed code need not be
  // the one stored on the sheet.
  return "'CIAP '||" + s + ".CD_SIA||'-'||" + s + ".DE_CIAP";
}

std::string RotuloCID(std::string_view a) {
  const std::string s(a);
  // The prefix keeps CID and CIAP entries apart where both are listed under the same parameter.
  return "'CID '||" + s + ".CD_CID||'-'||" + s + ".DESCRICAO";
}

// Fills three texts in step, one per source, and records each value once under its parameter name.
// The name then recurs in every SELECT that uses the text, so a statement of many branches still
// needs a single value per filter.
TCondicoesESUS MontaCondicoesESUS(const TFiltrosESUS& f, TCondicoesRel& valores) {
  TCondicoesESUS c;
  // One bit per source, so a filter names its targets by OR. For example kF | kT is 5, and 5 & kC
  // is 0, which leaves the collective text untouched.
  enum : unsigned { kF = 1, kC = 2, kT = 4 };
  auto fragmento = [&](unsigned partes, const std::string& texto) {
    // The " AND " always goes in front, even for the first fragment, because Onde puts the item's
    // test before this text.
    if (partes & kF) c.Ficha += " AND " + texto;
    if (partes & kC) c.Coletiva += " AND " + texto;
    if (partes & kT) c.Territorial += " AND " + texto;
  };
  auto valor = [&](unsigned partes, const char* coluna, const char* nome, const std::string& v) {
    // An empty filter adds neither the fragment nor the value, so the parameter and its value
    // always appear together.
    if (v.empty()) return;
    fragmento(partes, std::string("(") + coluna + " = :" + nome + ")");
    valores.Valor(nome, Variant(v));
  };
  // The period is always present, so none of the three texts is ever empty. BETWEEN includes both
  // end dates.
  fragmento(kF | kC | kT, "(F.DATA BETWEEN :DATA_DE AND :DATA_ATE)");
  valores.Valor("DATA_DE", Variant::FromDate(f.De));
  valores.Valor("DATA_ATE", Variant::FromDate(f.Ate));
  // Unit 0 means no restriction: the records of all units are counted.
  if (f.Unidade) {
    fragmento(kF | kC | kT, "(F.CD_UNIDADE = :UNIDADE)");
    valores.Valor("UNIDADE", Variant(f.Unidade));
  }
  valor(kF | kC | kT, "F.CD_MEDICO", "MEDICO", f.Medico);
  // The collective source is left out, as its rows are not filtered by specialty.
  valor(kF | kT, "F.CD_ESPEC", "ESPECIALIDADE", f.Especialidade);
  // The area filters read the patient's register, which only sheets have. On a left-joined P the
  // equality also drops sheets whose patient is not found.
  valor(kF, "P.SEGMENTO", "SEGMENTO", f.Segmento);
  valor(kF, "P.AREA", "AREA", f.Area);
  valor(kF, "P.MICROAREA", "MICROAREA", f.MicroArea);
  valor(kF | kT, "F.CD_TIPOFICHA", "TIPO", f.Tipo);
  // Tested for presence and not for zero: once a patient is given, the filter applies whatever the
  // number is.
  if (f.Paciente) {
    fragmento(kF, "(F.NMATRICULA = :PACIENTE)");
    valores.Valor("PACIENTE", Variant(*f.Paciente));
  }
  // Reads the team through UPE, so a sheet whose professional has no matching link in
  // UNIDADE_PROF_ESPEC drops out when a team is chosen.
  valor(kF, "UPE.INE", "EQUIPE", f.Equipe);
  // Only sheets flagged for e-SUS count; this holds for the sheet source alone and needs no bound
  // value.
  fragmento(kF, "(F.FLG_ESUS = 'S')");
  // Activities have neither a patient nor a sheet type to compare, so such a filter removes them
  // altogether instead of letting them through unfiltered. SqlMarcasESUS reuses this switch for
  // the kinds marked SoSemTipo.
  c.ComColetiva = f.Tipo.empty() && !f.Paciente;
  // Visits join no patient and receive none of the area fragments, so with an area filter they
  // would all be counted; the switch takes them out.
  c.ComTerritorial = f.Segmento.empty() && f.Area.empty() && f.MicroArea.empty();
  return c;
}

// Returns an empty text when the batch has nothing to count, so callers must test it before
// opening a query. With a patient chosen, batch 4 is such a case: its activities and visits are
// both switched off.
std::string SqlLoteESUS(int lote, const TCondicoesESUS& c) {
  std::string sql;
  for (const TItemValorESUS& i : Valores()) {
    if (i.Lote != lote) continue;
    const std::string* condicao = CondicaoDa(*i.Ficha, c);
    if (!condicao) continue;
    // A plain UNION removes equal rows: a sheet with the same code in CD_CIAP1 and CD_CIAP2 gives
    // two identical rows and counts once. UNION ALL would count it twice. Rows are only compared
    // within a batch, so items that may overlap belong in the same one.
    sql += (sql.empty() ? "SELECT " : "   UNION SELECT ") + Registro(i.Ficha->Fonte) + Rotulos(*i.Ficha, i.Parametro) +
           ", CAST(" + i.Descricao + " AS VARCHAR(200)) AS DESCRICAO" + Origem(i.Ficha->Fonte) + std::string(i.Juncoes) +
           Onde(*i.Ficha, i.Informado, *condicao);
  }
  return sql;
}

// Answers for a whole list of flags in one pass over the records, instead of one SELECT per flag.
// The items passed should belong to ficha, because its source decides the alias and the FROM for
// all of them.
std::string SqlMarcasESUS(const TFichaESUS& ficha, std::span<const TItemMarcaESUS* const> itens, const TCondicoesESUS& c) {
  const std::string* condicao = CondicaoDa(ficha, c);
  // The test for an empty list also keeps the SQL valid, as no items would mean VARCHAR(0) and a
  // WHERE with empty parentheses.
  if (!condicao || itens.empty() || (ficha.SoSemTipo && !c.ComColetiva)) return {};
  // The flags of a sheet live in its e-SUS record, FE; activities and visits keep them in their
  // own table, F.
  const char* alias = ficha.Fonte == TFonteESUS::Ficha ? "FE." : "F.";
  std::string marcas, alguma;
  for (const TItemMarcaESUS* i : itens) {
    const std::string teste = alias + std::string(i->Coluna) + " = " + QuotedStr(i->Valor);
    // One character per item, in the order of itens: the answers of FLG_FRUTA_QTD with the stored
    // value '2' give "-S--". A null column fails the test and gives '-', so the string never
    // becomes null and the positions never shift.
    marcas += (marcas.empty() ? "" : " || ") + ("IIF(" + teste + ", 'S', '-')");
    // The same tests joined by OR keep out records with no flag set, so a returned string holds at
    // least one 'S'.
    alguma += (alguma.empty() ? "" : " OR ") + ("(" + teste + ")");
  }
  // The result carries no parameter or label: a reader finds them by position, which requires the
  // same list in the same order as the one passed here.
  return "SELECT " + Registro(ficha.Fonte) + ", CAST(" + marcas + " AS VARCHAR(" + std::to_string(itens.size()) +
         ")) AS MARCAS" + Origem(ficha.Fonte) + Onde(ficha, alguma, *condicao);
}

}  // namespace vel
