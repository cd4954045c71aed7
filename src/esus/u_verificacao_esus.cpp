#include "esus/u_verificacao_esus.h"

#include <span>

#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/u_consistencia_esus.h"
#include "esus/u_derivacoes_esus.h"
#include "esus/u_tabelas_esus.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "platform/db/clientdataset.h"

namespace vel {

namespace {

using Lista = std::span<const char* const>;

constexpr const char* kProcedimentos[] = {
    "FAI_P_ACUPUNTU", "FAI_P_VITAMINA", "FAI_P_CATEVESI", "FAI_P_CAUTQUIM", "FAI_P_CANTOPLA", "FAI_P_ESTOMAS",
    "FAI_P_CURAESPE", "FAI_P_DRENABCE", "FAI_P_ELETROCA", "FAI_P_EXAMCOLO", "FAI_P_PEDIABET", "FAI_P_EXERESE",
    "FAI_P_FUNDOSCO", "FAI_P_INFILTRA", "FAI_P_CORPAUNA", "FAI_P_CORPCUTA", "FAI_P_RETCERUM", "FAI_P_RETPONTO",
    "FAI_P_SUTURA",   "FAI_P_TRIAOFTA", "FAI_P_TAMPONAM", "FAI_P_TRGRAVID", "FAI_P_TRPROTEI", "FAI_P_TRHIV",
    "FAI_P_TRHEPATI", "FAI_P_TRSIFILI", "FAI_P_AMORAL",   "FAI_P_AMINTRAM", "FAI_P_AMENDOVE", "FAI_P_AMINALAC",
    "FAI_P_AMTOPICA", "FAI_P_AMPENICI", "FAI_P_AMSUBCUT"};
constexpr const char* kCodigosProcedimento[] = {"CD_PROCED1", "CD_PROCED2", "CD_PROCED3",
                                                "CD_PROCED4", "CD_PROCED5", "CD_PROCED6"};
constexpr const char* kVigilanciaBucal[] = {"FLG_VB_ABCESSO",  "FLG_VB_TRAUMATISMO",      "FLG_VB_DOR",  "FLG_VB_FENDA",
                                            "FLG_VB_FLUOROSE", "FLG_VB_ALTERACAO_TECIDO", "FLG_VB_OUTRO"};
constexpr const char* kCondutaOdonto[] = {
    "FLG_COND_AGEN_RET", "FLG_COND_AGE_AB",   "FLG_COND_AGE_NASF", "FLG_COND_AGE_GRUPO", "FLG_COND_TRAT_CONC",
    "FLG_COND_ALTA",     "FLG_ENCA_ESPECIAL", "FLG_ENCA_BMF",      "FLG_ENCA_ENDODONT",  "FLG_ENCA_ESTOMATO",
    "FLG_ENCA_IMPLANTO", "FLG_ENCA_ODONTOPD", "FLG_ENCA_ORTODONT", "FLG_ENCA_PERIODON",  "FLG_ENCA_PROTESE",
    "FLG_ENCA_RADIOLOG", "FLG_ENCA_OUTROS"};
constexpr const char* kMotivosVisita[] = {
    "FLG_VD_CADASTRO",     "FLG_VD_PERIODICA",     "FLG_VD_INTERNACAO",   "FLG_VD_CAMPANHA",    "FLG_VD_PREVENCAO",
    "FLG_VD_OUTRO",        "FLG_VD_CONSULTA",      "FLG_VD_EXAME",        "FLG_VD_VACINACAO",   "FLG_VD_BUSCA_ATIVA",
    "FLG_VD_GESTANTE",     "FLG_VD_PUERPERA",      "FLG_VD_RN",           "FLG_VD_CRIANCA",     "FLG_VD_DESNUTRICAO",
    "FLG_VD_REABILITACAO", "FLG_VD_HIPERTENSAO",   "FLG_VD_DIABETES",     "FLG_VD_ASMA",        "FLG_VD_DPOC",
    "FLG_VD_CANCER",       "FLG_VD_CRONICO",       "FLG_VD_HANSENIASE",   "FLG_VD_TUBERCULOSE", "FLG_VD_SINTOMATICO",
    "FLG_VD_TABAGISTA",    "FLG_VD_ACAMADO",       "FLG_VD_VULNERAVEL",   "FLG_VD_MENTAL",      "FLG_VD_ALCOOL",
    "FLG_VD_DROGA",        "FLG_VD_BOLSA_FAMILIA", "FLG_VT_AC_EDUCATIVA", "FLG_VT_IM_FOCO",     "FLG_VT_AC_MECANICA",
    "FLG_VT_TT_FOCAL"};
constexpr const char* kInelegivel[] = {"FAE_FLG_INSTABILIDADE", "FAE_FLG_PROPEDEUTICA", "FAE_FLG_OUTRO",
                                       "FAE_FLG_SEM_CUIDADOR", "FAE_FLG_SOCIAL"};
constexpr const char* kProblemas[] = {
    "FLG_PROB_PRENATAL",    "FLG_PROB_BERIBERI",    "FLG_PROB_CARDIOPATIA", "FLG_PROB_CATARATA",  "FLG_PROB_PUERPERIO",
    "FLG_PROB_SEXUAL",      "FLG_PROB_PUERIC",      "FLG_PROB_NEFROPATIA",  "FLG_PROB_NEOPLASIA", "FLG_PROB_HIPERTENSAO",
    "FLG_PROB_DIABETES",    "FLG_PROB_OBESIDADE",   "FLG_PROB_DESNUTRICAO", "FLG_PROB_ASMA",      "FLG_PROB_DPOC",
    "FLG_PROB_TABAGISMO",   "FLG_PROB_ALCOOL",      "FLG_PROB_DROGA",       "FLG_PROB_MENTAL",    "FLG_PROB_REAB",
    "FLG_TRAN_TUBERCULOSE", "FLG_PROB_HANSENISASE", "FLG_PROB_DENGUE",      "FLG_PROB_DIARREIA",  "FLG_PROB_HEPATITES",
    "FLG_PROB_IST",         "FLG_PROB_MALARIA",     "FLG_PROB_SIFILIS",     "FLG_PROB_SIND_RESP", "FLG_PROB_TOXOPLASMOSE",
    "FLG_PROB_TRACOMA",     "FLG_PROB_ZICA",        "FLG_RAST_COLO",        "FLG_RAST_MAMA",      "FLG_RAST_CARDIO"};
constexpr const char* kCodigosProblema[] = {"CD_CIAP1", "CD_CIAP2", "CD_CID"};
constexpr const char* kCondutaIndividual[] = {"FLG_COND_RET_AGENDADO", "FLG_COND_RET_CONTINUA",   "FLG_COND_AGE_GRUPO",
                                              "FLG_COND_AGE_NASF",     "FLG_COND_ALTA",           "FLG_ENCA_INTERNO",
                                              "FLG_ENCA_CAPS",         "FLG_ENCA_ESPEC",          "FLG_ENCA_INTERNACAO",
                                              "FLG_ENCA_URGENCIA",     "FLG_ENCA_ATE_DOMICILIAR", "FLG_ENCA_INTER_SETOR"};
constexpr const char* kMarcadoresMenos6[] = {"FLG_LEITE_PEITO", "FLG_MINGAU",  "FLG_AGUA_CHA",
                                             "FLG_LEITE_VACA",  "FLG_FORMULA", "FLG_FRUTA_SUCO",
                                             "FLG_FRUTA",       "FLG_SAL",     "FLG_COMIDA_OUTRA"};
constexpr const char* kMarcadores6a23[] = {"FLG_LEITE_PEITO", "FLG_FRUTA",       "FLG_FRUTA_QTD",  "FLG_SAL",
                                           "FLG_SAL_QTD",     "FLG_SAL_FORMA",   "FLG_LEITE_VACA", "FLG_MINGAU",
                                           "FLG_IOGURTE",     "FLG_LEGUME",      "FLG_ALARANJADO", "FLG_VERDURA",
                                           "FLG_CARNE",       "FLG_FIGADO",      "FLG_FEIJAO",     "FLG_ARROZ_BATATA",
                                           "FLG_EMBUTIDO",    "FLG_BEBIDA_DOCE", "FLG_MACARRAO",   "FLG_BISCOITO"};
constexpr const char* kMarcadoresMais23[] = {"FLG_REFEICAO_TV", "FLG_FEIJAO",      "FLG_FRUTA",    "FLG_VERDURA",
                                             "FLG_EMBUTIDO",    "FLG_BEBIDA_DOCE", "FLG_MACARRAO", "FLG_BISCOITO"};

// The form's own CBO lists of the procedures and the individual rules.
constexpr std::string_view kCbosFormProcedimentos =
    "251605-515305-223505-223565-223530-223545-223550-223555-223560-223405-223415-223430-223445-223425-223650-223605-"
    "223810-225105-225110-225120-225125-225142-225129-225135-225140-225155-225160-225165-225169-225180-225250-225185-"
    "225195-225103-225254-225109-225350-225112-225118-225264-225121-225270-225275-225124-225127-225132-2231F9-225136-"
    "225139-225154-225285-226305-251545-223710-239415-234410-2241E1-251550-251555-251510-251540-251505-251530-239425-"
    "223905-322230-322250-322205-322245-322210-322405-322425-515105-515140-515130-515125-515120-515310";
constexpr std::string_view kCbosFormIndividual =
    "251605-515305-223505-223565-223530-223545-223550-223555-223560-223405-223415-223430-223444-223425-223650-223605-"
    "223810-225105-225110-225119-225125-225142-225130-225135-225140-225155-225160-225165-225170-225180-225250-225185-"
    "225195-225103-225255-225109-225350-225112-225118-225265-225121-225270-225275-225124-225127-225133-2231F9-225136-"
    "225139-225154-225285-226305-251545-223710-239415-234410-2241E1-251550-251555-251510-251540-251505-251530-239425-"
    "223905";

struct TContexto {
  const TDadosVerificacaoESUS& d;
  TField* Campo(TDataSet& ds, const char* c) const { return ds.Active() ? ds.FindField(c) : nullptr; }
  bool Nulo(const char* c) const {
    TField* f = Campo(d.Esus, c);
    return !f || f->IsNull();
  }
  std::string Texto(TDataSet& ds, const char* c) const {
    TField* f = Campo(ds, c);
    return f && !f->IsNull() ? f->AsString() : std::string();
  }
  std::string Texto(const char* c) const { return Texto(d.Esus, c); }
  bool Vazio(const char* c) const { return Texto(c).empty(); }
  bool Marcado(const char* c) const { return Texto(c) == "S"; }
  bool Algum(Lista l) const {
    for (const char* c : l)
      if (Marcado(c)) return true;
    return false;
  }
  bool AlgumCodigo(Lista l) const {
    for (const char* c : l)
      if (!Vazio(c)) return true;
    return false;
  }
  bool Formulario() const { return d.Variante == TVerificacaoESUS::Formulario; }
  bool Gestante() const { return Texto(d.Ficha, "FLG_GESTANTE") == "S"; }
  bool ProcedimentosVazios() const {
    return !Algum(kProcedimentos) && (Formulario() || !Marcado("FLG_FP_ESCUTA")) && !AlgumCodigo(kCodigosProcedimento);
  }
  int Meses() const {
    TField* f = Campo(d.Esus, "IDADE_MESES");
    return f && !f->IsNull() ? f->AsInteger() : 0;
  }
  bool Marcadores(Lista l) const {
    for (const char* c : l)
      if (Vazio(c)) return true;
    return false;
  }
  // The item the conclusion combo shows for the stored value (-1 none).
  int Conclusao() const {
    const std::string v = Texto("FAE_CONCLUSAO");
    TTabelaESUS t = ConclusoesElegibilidade();
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i].Codigo == v) return static_cast<int>(i);
    return -1;
  }
  bool ZikaSemResultado(const char* exame) const {
    return !Nulo((std::string("DT_ZM_") + exame).c_str()) && Vazio((std::string("FLG_RES_") + exame).c_str());
  }
  bool ForaDaFaixa(const char* c, double min, double max) const {
    TField* f = Campo(d.Ficha, c);
    if (!f || f->IsNull() || Trim(f->AsString()).empty()) return false;
    const double v = f->AsFloat();
    return v < min || v > max;
  }
  // The sex rule refuses a field of the complement (and told so).
  bool SexoRecusado(const char* c, bool ciap, bool limpar = false) const {
    TField* f = Campo(d.Esus, c);
    return f && d.ValidaSexo && !d.ValidaSexo(ciap, Trim(Texto(d.Ficha, "SEXO")), *f, limpar);
  }
};

// A rule's condition: a gap when it answers true.
using TTeste = bool (*)(const TContexto&);

enum : uint8_t { I = 1, S = 2, F = 4, IS = I | S, ISF = I | S | F, IF = I | F };

struct TRegra {
  const char* Tipo;  // "V", "PRC", "AOI", "AD", "VD", "MCA", "NZM", "AEA", "IND"
  uint8_t Variantes;
  TTeste Teste;
  const char* Mensagem;  // empty: the rule tells its own
  int Icone;
  const char *Paginas, *Aba, *Foco;              // in the frame
  const char *PaginasForm, *AbaForm, *FocoForm;  // in the form (nullptr: as the frame)
  const char* MensagemForm = nullptr;
  TPerguntaESUS Pergunta = TPerguntaESUS::Nenhuma;
};

#define LOCAL_NULO [](const TContexto& c) { return c.Nulo("ESUS_LOCAL"); }
constexpr const char* kLocal = "O local do atendimento é obrigatório!";
constexpr const char* kDestino = "Informe o destino do paciente!";
constexpr const char *kInd = "pgcIndividual", *kFicha = "tsIndividual_Ficha", *kFrente = "tsIndividual_Frente";
constexpr const char *kOdo = "pgcOdontologica", *kOdoFicha = "tsOdontologica_Ficha", *kOdoF = "pgcOdontologico",
                     *kOdoFrente = "tsOdontologico_Frente";

const TRegra kRegras[] = {
    // ---- vaccination
    {"V", ISF, LOCAL_NULO, kLocal, 0, "", "", "dbcESUS_LOCAL_VACINA", nullptr, nullptr, nullptr},
    {"V", ISF, [](const TContexto& c) { return c.d.Vacinas <= 0; }, "Informe pelo menos uma vacina!", 0, "",
     "", "cbVacina", nullptr, nullptr, nullptr},
    // ---- procedures
    {"PRC", ISF, LOCAL_NULO, kLocal, 0, kInd, "tsIndividual_Procedimentos", "dbcESUS_LOCAL_FP", nullptr, nullptr, nullptr},
    {"PRC", ISF, [](const TContexto& c) { return c.ProcedimentosVazios(); },
     "Informe ao menos \"um\" \"Procedimento/Pequena Cirurgia\"!", 0, kInd, "tsIndividual_Procedimentos",
     "dbxFAI_P_ACUPUNTU", nullptr, nullptr, nullptr},
    // ---- dental
    {"AOI", ISF, LOCAL_NULO, kLocal, 0, kOdo, kOdoFicha, "dbrESUS_LOCAL", kOdoF, kOdoFrente, nullptr},
    {"AOI", ISF, [](const TContexto& c) { return c.Nulo("FLG_TIPO_ORIGEM"); },
     "O tipo de atendimento é obrigatório!", 0, kOdo, kOdoFicha, "dbrFLG_TIPO_ORIGEM_ODONTO", kOdoF, kOdoFrente,
     "dbcFLG_TIPO_ORIGEM_ODONTO"},
    // The consultation type is asked (enabled and starred) for a scheduled consultation only.
    {"AOI", ISF,
     [](const TContexto& c) {
       return c.Nulo("FLG_TIPO_CONSULTA_ODONTO") && c.Texto("FLG_TIPO_ORIGEM") == TiposAtendimento(true)[0].Codigo;
     },
     "O tipo de consulta é obrigatório!", 0, kOdo, kOdoFicha, "dbrFLG_TIPO_CONSULTA_ODONTO", kOdoF, kOdoFrente,
     "dbcFLG_TIPO_CONSULTA_ODONTO"},
    {"AOI", ISF, [](const TContexto& c) { return !c.Algum(kVigilanciaBucal); },
     "Informe ao menos \"uma\" opção de \"Vigilância em Saúde Bucal\"!", 0, kOdo, kOdoFicha, "dbxFLG_VB_ABCESSO", kOdoF,
     kOdoFrente, nullptr},
    {"AOI", ISF, [](const TContexto& c) { return !c.Algum(kCondutaOdonto); },
     "Informe ao menos \"uma\" opção de \"Conduta / Encaminhamento\"!", 0, kOdo, kOdoFicha, "dbxFLG_COND_AGEN_RET", kOdoF,
     "tsOdontologico_Verso", nullptr},
    // ---- home care
    {"AD", ISF, LOCAL_NULO, kLocal, 0, "", "", "dbcESUS_LOCAL", "pgcAD", "tsDomiciliar_Frente", nullptr},
    {"AD", ISF, [](const TContexto& c) { return c.Nulo("ESUS_MODALIDADE_AD"); },
     "A modalidade do atendimento é obrigatória!", 0, "", "", "dbcESUS_MODALIDADE_AD_AD", "pgcAD", "tsDomiciliar_Frente",
     nullptr},
    {"AD", ISF, [](const TContexto& c) { return c.Nulo("FLG_AD_TIPO"); },
     "O tipo de atendimento é obrigatório!", 0, "", "", "dbcFLG_AD_TIPO", "pgcAD", "tsDomiciliar_Frente", nullptr},
    {"AD", I, [](const TContexto& c) { return c.SexoRecusado("CD_CID", false); }, "", 2,
     "pgcDomiciliar", "tsDomiciliar_Ficha", "dbeCD_CID_AD", nullptr, nullptr, nullptr},
    // ---- home visit: a refused visit or an absent household needs no motive
    {"VD", ISF,
     [](const TContexto& c) { return !c.Algum(kMotivosVisita) && c.Texto("ESUS_VD_DESFECHO") == "1"; },
     "Informe ao menos \"um\" \"Motivo da Visita\"!", 0, "", "", "dbxFLG_VD_CADASTRO", nullptr, nullptr, nullptr,
     "Informe ao menos \"um\" \"Motivo da Visita\""},
    {"VD", ISF, [](const TContexto& c) { return c.Nulo("ESUS_VD_DESFECHO"); },
     "O desfecho do atendimento domiciliar é obrigatório!", 0, "", "", "dbcESUS_VD_DESFECHO", nullptr, nullptr, nullptr,
     "O desfecho do atendimento domiciliar é obrigatório"},
    // ---- food markers, by the child's age band
    {"MCA", ISF, LOCAL_NULO, kLocal, 0, "pgcFichas", "tsAlimentar", "dbcESUS_LOCAL_ALIMENTAR", "pgcESUS_CDS",
     "tsAlimentar", nullptr, "O local do atendimento é obrigatório! Verifique."},
    {"MCA", ISF, [](const TContexto& c) { return c.Meses() < 6 && c.Marcadores(kMarcadoresMenos6); },
     "Informe todos os Marcadores de Consumo Alimentar!", 0, "", "", "dbcFLG_LEITE_PEITO", "", "", nullptr},
    {"MCA", ISF,
     [](const TContexto& c) {
       return c.Meses() >= 6 && c.Meses() < 24 && c.Marcadores(kMarcadores6a23);
     },
     "Informe todos os Marcadores de Consumo Alimentar!", 0, "", "", "dbcFLG_LEITE_PEITO_1", "", "", nullptr},
    {"MCA", ISF, [](const TContexto& c) { return c.Meses() >= 24 && c.Marcadores(kMarcadoresMais23); },
     "Informe todos os Marcadores de Consumo Alimentar!", 0, "", "", "dbcFLG_REFEICAO_TV", "", "", nullptr},
    // ---- zika and microcephaly
    {"NZM", ISF,
     [](const TContexto& c) {
       for (const char* e : {"OLHINHO", "FUNDOSCOPIA", "ORELHINHA", "TRANSFONTE", "TOMOGRAFIA", "RESSONANCIA"})
         if (!c.Nulo((std::string("DT_ZM_") + e).c_str())) return false;
       return true;
     },
     "Informe a realização de pelo menos um(1) exame!", 0, "", "", "dbeDT_ZM_OLHINHO", nullptr, nullptr, nullptr},
    {"NZM", ISF, [](const TContexto& c) { return c.ZikaSemResultado("OLHINHO"); },
     "Informe o resultado do teste do Olhinho!", 0, "", "", "dbcFLG_RES_OLHINHO", nullptr, nullptr, nullptr},
    {"NZM", ISF, [](const TContexto& c) { return c.ZikaSemResultado("FUNDOSCOPIA"); },
     "Informe o resultado da Fundoscopia!", 0, "", "", "dbcFLG_RES_FUNDOSCOPIA", nullptr, nullptr, nullptr},
    {"NZM", ISF, [](const TContexto& c) { return c.ZikaSemResultado("ORELHINHA"); },
     "Informe o resultado do teste da Orelhinha!", 0, "", "", "dbcFLG_RES_ORELHINHA", nullptr, nullptr, nullptr},
    {"NZM", ISF, [](const TContexto& c) { return c.ZikaSemResultado("TRANSFONTE"); },
     "Informe o resultado da US Transfontanela!", 0, "", "", "dbcFLG_RES_TRANSFONTE", nullptr, nullptr, nullptr},
    {"NZM", ISF, [](const TContexto& c) { return c.ZikaSemResultado("TOMOGRAFIA"); },
     "Informe o resultado da Tomografia!", 0, "", "", "dbcFLG_RES_TOMOGRAFIA", nullptr, nullptr, nullptr},
    {"NZM", ISF, [](const TContexto& c) { return c.ZikaSemResultado("RESSONANCIA"); },
     "Informe o resultado da Ressonância Magnética!", 0, "", "", "dbcFLG_RES_RESSONANCIA", nullptr, nullptr, nullptr},
    // ---- eligibility: the conclusion as the combo shows the stored value
    {"AEA", ISF, [](const TContexto& c) { return c.Nulo("FAE_PROCEDENCIA"); },
     "Informe a procedência do paciente!", 0, "", "", "dbrFAE_PROCEDENCIA", nullptr, nullptr, nullptr},
    {"AEA", ISF, [](const TContexto& c) { return Trim(c.Texto("CD_CID")).empty(); },
     "Informe o CID Principal do paciente!", 0, "", "", "dbeCD_CID_", nullptr, nullptr, "dbeCD_CID_AEA"},
    {"AEA", ISF, [](const TContexto& c) { return c.Nulo("FAE_CONCLUSAO"); },
     "Informe a conclusão da avaliação!", 0, "", "", "dbrFAE_CONCLUSAO", nullptr, nullptr, "dbcFAE_CONCLUSAO"},
    {"AEA", ISF, [](const TContexto& c) { return c.Conclusao() < 3 && c.Vazio("FAE_DEST_ELEGIVEL"); },
     kDestino, 0, "", "", "dbcFAE_DEST_ELEGIVEL", nullptr, nullptr, "dbrFAE_DEST_ELEGIVEL"},
    {"AEA", ISF, [](const TContexto& c) { return c.Conclusao() == 3 && !c.Algum(kInelegivel); }, kDestino,
     0, "", "", "dbxFAE_FLG_INSTABILIDADE", nullptr, nullptr, nullptr},
    {"AEA", I, [](const TContexto& c) { return c.SexoRecusado("CD_CID", false); }, "", 2, "", "",
     "dbeCD_CID_", nullptr, nullptr, nullptr},
    // ---- individual attendance
    {"IND", ISF, LOCAL_NULO, kLocal, 0, kInd, kFicha, "dbcESUS_LOCAL_INDIVIDUAL", kInd, kFrente, nullptr},
    {"IND", ISF, [](const TContexto& c) { return c.Nulo("FLG_TIPO_ORIGEM"); },
     "O tipo de atendimento é obrigatório!", 0, kInd, kFicha, "dbcFLG_TIPO_ORIGEM", kInd, kFrente, nullptr},
    // The encounter's weight and height hold decimals: the value is compared, not its integer text.
    {"IND", F, [](const TContexto& c) { return c.ForaDaFaixa("PESO", 1, 500); },
     "O peso informado é inválido !", 0, "", "", "", kInd, kFrente, "dbePESO_IND"},
    {"IND", F, [](const TContexto& c) { return c.ForaDaFaixa("ESTATURA", 30, 250); },
     "A altura informada é inválida !", 0, "", "", "", kInd, kFrente, "dbeESTATURA_IND"},
    // The form clears a refused CIAP.
    {"IND", F, [](const TContexto& c) { return c.SexoRecusado("CD_SIA1", true, true); }, "", 2, "", "", "", kInd,
     kFrente, "dbeCD_SIA1"},
    {"IND", I, [](const TContexto& c) { return c.Gestante() && c.Nulo("ESUS_DUM"); },
     "Informe a data da Última Menstruação da Paciente!", 0, kInd, kFicha, "dbeESUS_DUM", nullptr, nullptr, nullptr},
    {"IND", ISF, [](const TContexto& c) { return !c.Algum(kProblemas) && !c.AlgumCodigo(kCodigosProblema); },
     "Informe ao menos \"uma\" opção de \"Problema / Condição Avaliada\"!", 0, kInd, kFicha, "dbxFLG_PROB_ASMA", kInd,
     kFrente, "dbxFLG_PROB_PRENATAL"},
    {"IND", ISF, [](const TContexto& c) { return !c.Algum(kCondutaIndividual); },
     "Informe ao menos \"uma\" opção de \"Conduta\"!", 0, "", "", "dbxFLG_COND_RET_AGENDADO", kInd, "tsIndividual_Verso",
     nullptr, "Informe ao menos \"uma\" opção de \"Conduta\""},
    // A stored zero date passes as a date but tells nothing: asked.
    {"IND", I,
     [](const TContexto& c) {
       TField* f = c.Campo(c.d.Esus, "ESUS_DUM");
       return c.Gestante() && !c.d.DUMConfirmada && f && !f->IsNull() && f->AsDateTime() < 1.0;
     },
     "Esta ficha foi registrada como de gestante, porém a Data da Última Menstruação(DUM) da paciente não foi "
     "informada!\r\rOs indicadores do SISAB poderão ser impactados por isso!\r\rDeseja realmente continuar sem informar?",
     2, kInd, kFicha, "dbeESUS_DUM", nullptr, nullptr, nullptr, nullptr, TPerguntaESUS::DUMVazia},
    {"IND", I, [](const TContexto& c) { return c.SexoRecusado("CD_CID", false); }, "", 2, kInd, kFicha, "dbeCD_CID",
     nullptr, nullptr, nullptr},
    {"IND", I, [](const TContexto& c) { return c.SexoRecusado("CD_CID2", false); }, "", 2, kInd, kFicha, "dbeCD_CID2",
     nullptr, nullptr, nullptr},
};
#undef LOCAL_NULO

uint8_t Bit(TVerificacaoESUS v) {
  switch (v) {
    case TVerificacaoESUS::Interativa: return I;
    case TVerificacaoESUS::Silenciosa: return S;
    case TVerificacaoESUS::Formulario: return F;
  }
  return I;
}

// The rules' kind of the encounter's record kind, by the check's order.
std::string_view Regras(TVerificacaoESUS variante, bool triagem, bool libera, const std::string& tipo, bool rejeitada) {
  auto propria = [&](std::initializer_list<std::string_view> l) {
    for (std::string_view k : l)
      if (tipo == k) return true;
    return false;
  };
  switch (variante) {
    case TVerificacaoESUS::Interativa:
      if (tipo == "V") return "V";
      if (tipo == "PRC" || triagem) return "PRC";
      if (propria({"AOI", "AD", "VD", "MCA", "NZM", "AEA"})) return tipo;
      return "IND";
    case TVerificacaoESUS::Silenciosa:
      if (propria({"AOI", "AD", "VD", "MCA", "NZM", "AEA", "V"})) return tipo;
      if (tipo == "PRC" || triagem) return "PRC";
      return "IND";
    case TVerificacaoESUS::Formulario:
      if (propria({"AOI", "AD", "VD", "MCA"})) return tipo;
      // A sheet the national system rejected ("X") was sent, and is corrected, as an
      // individual sheet: the procedures part alone would ask for a procedure it
      // never needed.
      if (tipo == "PRC" || (tipo == "AI" && !libera && !rejeitada)) return "PRC";
      if (propria({"NZM", "AEA", "V"})) return tipo;
      // Every other kind ("AIS", "AIT" ...) is judged as an individual sheet, so that
      // correcting a complete one keeps it in the export.
      return "IND";
  }
  return "IND";
}

TLacunaESUS Lacuna(const TRegra& r, bool form) {
  TLacunaESUS l;
  l.Mensagem = form && r.MensagemForm ? r.MensagemForm : r.Mensagem;
  l.Contada = l.Mensagem.empty();
  l.Icone = r.Icone;
  l.Paginas = form && r.PaginasForm ? r.PaginasForm : r.Paginas;
  l.Aba = form && r.AbaForm ? r.AbaForm : r.Aba;
  l.Foco = form && r.FocoForm ? r.FocoForm : r.Foco;
  l.Pergunta = r.Pergunta;
  return l;
}

// The form's CBO step, by the rules the sheet falls under: its own lists for the
// procedures and the individual rules, the kind's list for the others.
bool CboDasRegras(std::string_view regras, const std::string& cbo) {
  if (regras == "PRC") return CodigoNaLista(kCbosFormProcedimentos, cbo);
  if (regras == "IND") return CodigoNaLista(kCbosFormIndividual, cbo);
  return ESUS_Validar_Ficha_CBO(std::string(regras), cbo);
}

TLacunaESUS Cbo() {
  TLacunaESUS l;
  l.Mensagem = "A especialidade informada não é compatível com este tipo de Ficha! Verifique.";
  l.Icone = 2;
  return l;
}

}  // namespace

bool CboAceitoESUS(TVerificacaoESUS Variante, const std::string& Tipo, const std::string& Cbo, bool LiberaESUS,
                   bool Rejeitada) {
  if (Variante != TVerificacaoESUS::Formulario) return ESUS_Validar_Ficha_CBO(Tipo, Cbo);
  return CboDasRegras(Regras(Variante, false, LiberaESUS, Tipo, Rejeitada), Cbo);
}

bool ValidaSexoESUS(bool Ciap, const std::string& Sexo, TField& Campo, bool Limpar) {
  TdmVel& v = dmVel();
  return Ciap ? v.Validar_Sexo_Ciap(Sexo, Campo, Limpar) : v.Validar_Sexo_Cid(Sexo, Campo, Limpar);
}

TVereditoESUS VerificaESUS(const TDadosVerificacaoESUS& d) {
  const TContexto c{d};
  const bool form = d.Variante == TVerificacaoESUS::Formulario;
  const std::string tipo = c.Texto(d.Ficha, "FLG_FICHA_ESUS");
  const bool eraS = c.Texto(d.Ficha, "FLG_ESUS") == "S";
  TVereditoESUS v{"N", std::nullopt};
  const std::string cbo = c.Texto(d.Ficha, "CD_CBO");
  if (!form && !CboAceitoESUS(d.Variante, tipo, cbo)) {
    if (d.Variante == TVerificacaoESUS::Interativa) v.Lacuna = Cbo();
    return v;
  }
  const std::string_view regras = Regras(d.Variante, d.Triagem, d.LiberaESUS, tipo, c.Texto(d.Ficha, "FLG_ESUS") == "X");
  const uint8_t bit = Bit(d.Variante);
  for (const TRegra& r : kRegras) {
    if (regras != r.Tipo || !(r.Variantes & bit)) continue;
    if (!r.Teste(c)) continue;
    if (d.Variante != TVerificacaoESUS::Silenciosa) v.Lacuna = Lacuna(r, form);
    return v;
  }
  if (form) {
    if (!CboDasRegras(regras, cbo)) {
      v.Lacuna = Cbo();
      return v;
    }
  }
  v.Marca = regras == "PRC" && (form ? tipo == "AI" : d.Triagem) && !eraS ? "T" : "S";
  if (!form) return v;
  // After the mark: a dental procedure listed again beside its quantity, and an
  // individual sheet without procedures.
  if (regras == "AOI") {
    for (const std::string& p : d.Procedimentos) {
      const std::string campo(QuantidadeOdontologica(p));
      TField* f = campo.empty() ? nullptr : c.Campo(d.Esus, campo.c_str());
      if (f && !f->IsNull() && f->AsInteger() > 0) {
        v.Lacuna = TLacunaESUS{"Procedimento repetido ( " + p + ") !",
                               0,
                               "pgcOdontologico",
                               "tsProced_Odonto",
                               "dbgFAO_Procs",
                               TPerguntaESUS::Nenhuma,
                               {}};
        return v;
      }
    }
  }
  if (regras == "IND" && c.ProcedimentosVazios() && !d.SemProcedimentoConfirmado) {
    v.Lacuna =
        TLacunaESUS{"Não foi informado nenhum procedimento na aba Ficha de Procedimentos!\rDeseja continuar mesmo assim?",
                    3,
                    kInd,
                    "tsIndividual_Procedimentos",
                    "dbcESUS_LOCAL_FP",
                    TPerguntaESUS::SemProcedimento,
                    {}};
  }
  return v;
}

std::optional<TLacunaESUS> VerificaCamposESUS(TVerificacaoESUS Variante, bool Triagem, bool LiberaESUS,
                                              const std::vector<std::string>& Procedimentos) {
  TdmVel& vel = dmVel();
  TClientDataSet& pos = vel.cdsPos;
  TDadosVerificacaoESUS d{.Variante = Variante, .Ficha = pos, .Esus = vel.cdsESUS};
  d.Vacinas = vel.cdsFAVac.Active() ? vel.cdsFAVac.RecordCount() : 0;
  d.Procedimentos = Procedimentos;
  d.Triagem = Triagem;
  d.LiberaESUS = LiberaESUS;
  d.ValidaSexo = ValidaSexoESUS;
  // The mark before the check decides between "S" and "T".
  const std::string antes = pos.FieldByName("FLG_ESUS").IsNull() ? "" : pos.FieldByName("FLG_ESUS").AsString();
  for (;;) {
    EditaRegistro(pos);
    pos.FieldByName("FLG_ESUS").SetAsString(antes);
    TVereditoESUS r = VerificaESUS(d);
    pos.FieldByName("FLG_ESUS").SetAsString(r.Marca);
    if (!r.Lacuna) {
      if (Variante == TVerificacaoESUS::Interativa)
        Mensagem("Todos os campos obrigatórios do complemento ESUS foram devidamente preenchidos!", 2);
      return std::nullopt;
    }
    TLacunaESUS& l = *r.Lacuna;
    if (l.Pergunta != TPerguntaESUS::Nenhuma) {
      const bool dum = l.Pergunta == TPerguntaESUS::DUMVazia;
      const int resposta = MensagemConfirmacao(l.Mensagem, dum ? mtInformation : mtConfirmation, mbYesNo);
      if (resposta == mrYes) {
        (dum ? d.DUMConfirmada : d.SemProcedimentoConfirmado) = true;
        continue;
      }
      l.Mensagem.clear();  // asked already
      return l;
    }
    if (!l.Contada) Mensagem(l.Mensagem, l.Icone);
    return l;
  }
}

}  // namespace vel
