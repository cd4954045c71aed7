/*
 * Builds the ESUS sheets of an attendance as pages of one frame and keeps the rules that link
 * their fields. The constructor turns the column tables below into data-bound boxes, combos and
 * edits on cdsESUS and cdsPos, so what the user types goes straight to those datasets. Ajustar
 * then readies the pages for the current record: PreparaFichaESUS decides, Aplica shows the page
 * and replays the field handlers. Event handlers read the dataset field, not the control, and
 * enable, clear or caption other controls. With Formulario set, LigaFormulario replaces some
 * handlers last. Controls are found again by name, so the naming scheme matters.
 */
#include "esus/fr_consulta_clinica_esus.h"

#include <exception>
#include <map>
#include <span>
#include <tuple>

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/u_quadro_esus.h"
#include "esus/u_tabelas_esus.h"
#include "esus/u_verificacao_esus.h"
#include "frame/f_pesq_cid.h"
#include "frame/f_pesq_lotacao.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "platform/core/errors.h"
#include "platform/ui/types.h"

namespace vel {

namespace {

// One check box: the column it is bound to and its caption. The column also forms the component
// name, "dbx" + campo, which Caixa and the list of women-only boxes look up, so renaming a column
// here changes what those lookups find.
struct TCaixaQ {
  const char* campo;
  const char* legenda;
};
// The condition groups of the individual sheet.
constexpr TCaixaQ kQProblemas[] = {
    {"FLG_PROB_ASMA", "Asma"},
    {"FLG_PROB_DESNUTRICAO", "Desnutrição"},
    {"FLG_PROB_DPOC", "DPOC"},
    {"FLG_PROB_OBESIDADE", "Obesidade"},
    {"FLG_PROB_PUERIC", "Puericultura"},
    {"FLG_PROB_PUERPERIO", "Puerpério (até 42 dias)"},
    {"FLG_PROB_SEXUAL", "Saúde Sexual e Reprodutiva"},
    {"FLG_PROB_TABAGISMO", "Tabagismo"},
    {"FLG_PROB_ALCOOL", "Usuário de Álcool"},
    {"FLG_PROB_DROGA", "Usuário de Outras Drogas"},
    {"FLG_PROB_MENTAL", "Saúde Mental"},
    {"FLG_PROB_REAB", "Reabilitação"},
    {"FLG_TRAN_TUBERCULOSE", "Tuberculose"},
    {"FLG_PROB_HANSENISASE", "Hanseníase"},
    {"FLG_PROB_DENGUE", "Dengue"},
    {"FLG_PROB_SIFILIS", "Sífilis"},
    {"FLG_RAST_COLO", "Câncer de Colo Uterino"},
    {"FLG_RAST_MAMA", "Câncer de Mama"},
    {"FLG_RAST_CARDIO", "Risco Cardiovascular"},
    {"FLG_GEST_PLAN", "Gravidez Planejada"},
};
// Conduct boxes, laid out two to a row beside the exam list. FLG_COND_ALTA also appears on the
// dental page, but there as the member dbxFLG_COND_ALTA_FAO, because its enabling depends on the
// consultation type.
constexpr TCaixaQ kQCondutas[] = {
    {"FLG_COND_RET_AGENDADO", "Retorno para consulta agendada"},
    {"FLG_COND_RET_CONTINUA", "Retorno para cuidado continuado"},
    {"FLG_COND_AGE_GRUPO", "Agendamento para grupos"},
    {"FLG_COND_AGE_NASF", "Agendamento para eMulti"},
    {"FLG_COND_ALTA", "Alta do episódio"},
    {"FLG_ENCA_INTERNO", "Encaminhamento interno no dia"},
    {"FLG_ENCA_ESPEC", "Encaminhamento para serviço especializado"},
    {"FLG_ENCA_CAPS", "Encaminhamento para CAPS"},
    {"FLG_ENCA_INTERNACAO", "Encaminhamento para internação hospitalar"},
    {"FLG_ENCA_URGENCIA", "Encaminhamento para urgência"},
    {"FLG_ENCA_ATE_DOMICILIAR", "Encaminhamento para serviço de atenção domiciliar"},
    {"FLG_ENCA_INTER_SETOR", "Encaminhamento intersetorial"},
};
// Boxes of the individual procedures page, four to a row. FAI_P_EXAMCOLO and FAI_P_TRGRAVID are
// enabled for women only, and FAI_P_TRHIV and FAI_P_TRSIFILI turn bold for a pregnant patient;
// these are found by name, so their place in the list is free.
constexpr TCaixaQ kQProcedimentosFAI[] = {
    {"FAI_P_ACUPUNTU", "Acupuntura com inserção de agulhas"},
    {"FAI_P_CATEVESI", "Cateterismo vesical de alívio"},
    {"FAI_P_CURAESPE", "Curativo especial"},
    {"FAI_P_DRENABCE", "Drenagem de abscesso"},
    {"FAI_P_ELETROCA", "Eletrocardiograma"},
    {"FAI_P_EXAMCOLO", "Coleta de Citopatológico de Colo Uterino"},
    {"FAI_P_PEDIABET", "Exame do pé diabético"},
    {"FAI_P_EXERESE", "Exérese/Biópsia/Punção"},
    {"FAI_P_FUNDOSCO", "Fundoscopia"},
    {"FAI_P_INFILTRA", "Infiltração em cavidade sinovial"},
    {"FAI_P_RETCERUM", "Retirada de cerume"},
    {"FAI_P_RETPONTO", "Retirada de pontos"},
    {"FAI_P_SUTURA", "Sutura simples"},
    {"FAI_P_TRIAOFTA", "Triagem oftalmológica"},
    {"FAI_P_TRGRAVID", "Teste rápido de gravidez"},
    {"FAI_P_TRPROTEI", "Teste rápido proteinúria"},
    {"FAI_P_TRHIV", "Teste rápido para HIV"},
    {"FAI_P_TRHEPATI", "Teste rápido para hepatite C"},
    {"FAI_P_TRSIFILI", "Teste rápido para sífilis"},
    {"FAI_P_AMORAL", "Oral"},
    {"FAI_P_AMINTRAM", "Intramuscular"},
    {"FAI_P_AMENDOVE", "Endovenosa"},
    {"FAI_P_AMINALAC", "Inalação/Nebulização"},
    {"FAI_P_AMTOPICA", "Tópica"},
    {"FAI_P_AMSUBCUT", "Subcutânea"},
    {"FAI_P_AMPENICI", "Penicilina para sífilis"},
    {"FLG_FP_ESCUTA", "Escuta Inicial / Orientação"},
};
// Dental boxes without a rule of their own. FLG_COND_ALTA and FLG_COND_TRAT_CONC are left out
// because the consultation type enables and clears them, which needs members to refer to.
constexpr TCaixaQ kQOdonto[] = {
    {"ESUS_PAC_ESPECIAL", "Paciente com necessidades especiais"},
    {"ESUS_PAC_GESTANTE", "Gestante"},
    {"FLG_VB_ABCESSO", "Abscesso dentoalveolar"},
    {"FLG_VB_ALTERACAO_TECIDO", "Alteração em tecidos moles"},
    {"FLG_VB_DOR", "Dor de dente"},
    {"FLG_VB_FENDA", "Fendas ou fissuras lábio palatais"},
    {"FLG_VB_FLUOROSE", "Fluorose dentária"},
    {"FLG_VB_TRAUMATISMO", "Traumatismo dentoalveolar"},
    {"FLG_VB_OUTRO", "Não identificado"},
    {"ESUS_FN_ESCOVA", "Escova dental"},
    {"ESUS_FN_CREME", "Creme dental"},
    {"ESUS_FN_FIO", "Fio dental"},
    {"FLG_COND_AGEN_RET", "Retorno para consulta agendada"},
    {"FLG_ENCA_ESPECIAL", "Atendimento a pacientes especiais"},
    {"FLG_ENCA_ENDODONT", "Endodontia"},
    {"FLG_ENCA_PERIODON", "Periodontia"},
    {"FLG_ENCA_PROTESE", "Prótese dentária"},
    {"FLG_ENCA_OUTROS", "Outros"},
};
// The 36 reasons of a home visit.
constexpr TCaixaQ kQMotivosVisita[] = {
    {"FLG_VD_CADASTRO", "Cadastramento/Atualização"},
    {"FLG_VD_PERIODICA", "Visita periódica"},
    {"FLG_VD_CONSULTA", "Consulta"},
    {"FLG_VD_EXAME", "Exame"},
    {"FLG_VD_VACINACAO", "Vacina"},
    {"FLG_VD_BUSCA_ATIVA", "Condicionalidades do Bolsa Família"},
    {"FLG_VD_GESTANTE", "Gestante"},
    {"FLG_VD_PUERPERA", "Puérpera"},
    {"FLG_VD_RN", "Recém-nascido"},
    {"FLG_VD_CRIANCA", "Criança"},
    {"FLG_VD_DESNUTRICAO", "Pessoa com desnutrição"},
    {"FLG_VD_REABILITACAO", "Reabilitação ou deficiência"},
    {"FLG_VD_HIPERTENSAO", "Hipertensão"},
    {"FLG_VD_DIABETES", "Diabetes"},
    {"FLG_VD_ASMA", "Asma"},
    {"FLG_VD_DPOC", "DPOC/enfisema"},
    {"FLG_VD_CANCER", "Câncer"},
    {"FLG_VD_CRONICO", "Outras doenças crônicas"},
    {"FLG_VD_HANSENIASE", "Hanseníase"},
    {"FLG_VD_TUBERCULOSE", "Tuberculose"},
    {"FLG_VD_SINTOMATICO", "Sintomáticos respiratórios"},
    {"FLG_VD_TABAGISTA", "Tabagista"},
    {"FLG_VD_ACAMADO", "Domiciliados/Acamados"},
    {"FLG_VD_VULNERAVEL", "Condições de vulnerabilidade social"},
    {"FLG_VD_BOLSA_FAMILIA", "Bolsa Família"},
    {"FLG_VD_MENTAL", "Saúde mental"},
    {"FLG_VD_ALCOOL", "Usuário de álcool"},
    {"FLG_VD_DROGA", "Usuário de outras drogas"},
    {"FLG_VD_INTERNACAO", "Egresso de internação"},
    {"FLG_VD_CAMPANHA", "Convite para atividades coletivas"},
    {"FLG_VD_PREVENCAO", "Orientação/Prevenção"},
    {"FLG_VD_OUTRO", "Outros"},
    {"FLG_VT_AC_EDUCATIVA", "Ação educativa"},
    {"FLG_VT_IM_FOCO", "Imóvel com foco"},
    {"FLG_VT_AC_MECANICA", "Ação mecânica"},
    {"FLG_VT_TT_FOCAL", "Tratamento focal"},
};
// Reasons for ineligibility. The boxes made from this table are collected in inelegivel_, so that
// dbrFAE_CONCLUSAOChange can enable them together when the conclusion calls for them.
constexpr TCaixaQ kQInelegivel[] = {
    {"FAE_FLG_INSTABILIDADE", "Instabilidade clínica com necessidade de monitoração contínua"},
    {"FAE_FLG_PROPEDEUTICA",
     "Necessidade de propedêutica complementar, com demanda potencial para realização de vários "
     "procedimentos diagnósticos, com urgência"},
    {"FAE_FLG_SEM_CUIDADOR", "Ausência de cuidador (em casos com necessidade)"},
    {"FAE_FLG_SOCIAL", "Outras condições sociais e/ou familiares impeditivas do cuidado domiciliar"},
    {"FAE_FLG_OUTRO", "Outro motivo clínico"},
};
// The conditions evaluated (the first 24, shared with the eligibility sheet) and the
// procedures performed of the home-care sheet.
constexpr TCaixaQ kQAD[] = {
    {"FLG_AD_COND_ACAMAD", "Acamado"},
    {"FLG_AD_COND_DOMICI", "Domiciliado"},
    {"FLG_AD_COND_ULCERA", "Úlceras/Feridas"},
    {"FLG_AD_COND_NUTRIC", "Acompanhamento Nutricional"},
    {"FLG_AD_COND_SNG", "Uso de Sonda Naso-Gástrica"},
    {"FLG_AD_COND_SNE", "Uso de Sonda Naso-Enteral"},
    {"FLG_AD_COND_GASTRO", "Uso de Gastrostomia"},
    {"FLG_AD_COND_COLOST", "Uso de Colostomia"},
    {"FLG_AD_COND_CISTOS", "Uso de Cistostomia"},
    {"FLG_AD_COND_SVD", "Uso de Sonda Vesical de Demora"},
    {"FLG_AD_COND_PREOPE", "Acompanhamento Pré-Operatório"},
    {"FLG_AD_COND_POSOPE", "Acompanhamento Pós-Operatório"},
    {"FLG_AD_COND_ORTESE", "Adaptação ao Uso de Órtese/Prótese"},
    {"FLG_AD_COND_REABIL", "Reabilitação Domiciliar"},
    {"FLG_AD_COND_ONCOLO", "Cuidados Paliativos Oncológicos"},
    {"FLG_AD_COND_NONCOL", "Cuidados Paliativos Não-Oncológicos"},
    {"FLG_AD_COND_OXIGEN", "Oxigenoterapia Domiciliar"},
    {"FLG_AD_COND_TRAQUE", "Uso de Traqueostomia"},
    {"FLG_AD_COND_ASPIRA", "Uso de Aspirador de Vias Aéreas"},
    {"FLG_AD_COND_CPAP", "Sup. Ventilatório Não Invasivo - CPAP"},
    {"FLG_AD_COND_BIPAP", "Sup. Ventilatório Não Invasivo - BiPAP"},
    {"FLG_AD_COND_DIALIS", "Diálise Peritonial"},
    {"FLG_AD_COND_PARACE", "Paracentese"},
    {"FLG_AD_COND_PARENT", "Medicação Parenteral"},
    {"FLG_AD_PROC_COMUNI", "Acomp. Pac. Reab. em Comunicação Alternativa"},
    {"FLG_AD_PROC_ANTIBI", "Antibioticoterapia Parenteral"},
    {"FLG_AD_PROC_NEUROP", "Atend./Acomp. Pac. Reab. Desenv. Neuropsicomotor"},
    {"FLG_AD_PROC_RESPIR", "Atend. Fisio. Pac. com Transtorno Respiratório"},
    {"FLG_AD_PROC_OBITO", "Atend. Médico com Finalidade de Atestar Óbito"},
    {"FLG_AD_PROC_MULTIP", "Atend./Acomp. Reab. nas Múltiplas Deficiências"},
    {"FLG_AD_PROC_CVA", "Cateterismo Vesical de Alívio"},
    {"FLG_AD_PROC_CVD", "Cateterismo Vesical de Demora"},
    {"FLG_AD_PROC_COLETA", "Coleta Material para Exame Laboratorial"},
    {"FLG_AD_PROC_ESTOMA", "Cuidados com Estomas"},
    {"FLG_AD_PROC_TRAQUE", "Cuidados com Traqueostomia"},
    {"FLG_AD_PROC_ENEMA", "Enema"},
    {"FLG_AD_PROC_OXIGEN", "Oxigenoterapia"},
    {"FLG_AD_PROC_PONTOS", "Retirada de Pontos de Cirurgias Básicas"},
    {"FLG_AD_PROC_SONDA", "Sondagem Gástrica"},
    {"FLG_AD_PROC_RORAL", "Terapia Reidratação Oral"},
    {"FLG_AD_PROC_RPAREN", "Terapia Reidratação Parenteral"},
    {"FLG_AD_PROC_FONOAU", "Terapia Fonoaudiológica Individual"},
    {"FLG_AD_PROC_TRAUMA", "Tratamento de Traumatismos"},
    {"FLG_AD_PROC_REABIL", "Tratamento em Reabilitação"},
};
// Length of the leading part of kQAD that the eligibility page repeats. A condition added among
// the first entries must raise this number, and a procedure must stay after them, or the
// eligibility page would show the wrong rows.
constexpr size_t kQCondicoesAD = 24;
// The food markers asked in each age band, with the band's question; the answers are
// yes / no / does not know unless the column counts times or says how food was offered.
enum class TRespostaQ { SimNao, Vezes, Forma };
// One food question: its column, the text asked and which answer table its combo offers. An entry
// that gives no third value gets the yes/no/does not know answers.
struct TMarcadorQ {
  const char* campo;
  const char* pergunta;
  TRespostaQ resposta = TRespostaQ::SimNao;
};
// Questions for the youngest band. Several columns come back in the later bands with other
// wording, for example FLG_FRUTA in all three, so one stored value can be shown by up to three
// combos on different pages.
constexpr TMarcadorQ kQMarcadoresMenos6[] = {
    {"FLG_LEITE_PEITO", "Tomou leite do peito?"},
    {"FLG_MINGAU", "Consumiu mingau?"},
    {"FLG_AGUA_CHA", "Agua/Chá?"},
    {"FLG_LEITE_VACA", "Leite de vaca?"},
    {"FLG_FORMULA", "Fórmula infantil?"},
    {"FLG_FRUTA_SUCO", "Suco de fruta?"},
    {"FLG_FRUTA", "Fruta?"},
    {"FLG_SAL", "Comida de sal? (de panela, papa ou sopa)"},
    {"FLG_COMIDA_OUTRA", "Outros alimentos/bebidas?"},
};
// Questions for the middle band. FLG_FRUTA_QTD and FLG_SAL_QTD take the table of counts and
// FLG_SAL_FORMA the table of ways of offering; each follows the question it depends on, so that
// they read in sequence across the three columns of the page.
constexpr TMarcadorQ kQMarcadores6a23[] = {
    {"FLG_LEITE_PEITO", "Tomou leite do peito?"},
    {"FLG_FRUTA", "Comeu fruta inteira, em pedaço ou amassada?"},
    {"FLG_FRUTA_QTD", "Quantas vezes?", TRespostaQ::Vezes},
    {"FLG_SAL", "Comida de sal (de panela, papa ou sopa)"},
    {"FLG_SAL_QTD", "Quantas vezes?", TRespostaQ::Vezes},
    {"FLG_SAL_FORMA", "Como foi oferecida?", TRespostaQ::Forma},
    {"FLG_LEITE_VACA", "Consumiu outro leite que não o leite do peito?"},
    {"FLG_MINGAU", "Mingau com leite?"},
    {"FLG_IOGURTE", "Iogurte?"},
    {"FLG_LEGUME", "Legumes? (desconsiderar batata/mandioca/cará...)"},
    {"FLG_ALARANJADO", "Vegetal de cor alaranjada ou folhas verdes escuras?"},
    {"FLG_VERDURA", "Verdura de folhas? (alface, acelga, repolho)"},
    {"FLG_CARNE", "Carne (boi, frango, peixe, porco, outras) ou ovo?"},
    {"FLG_FIGADO", "Fígado?"},
    {"FLG_FEIJAO", "Feijão?"},
    {"FLG_ARROZ_BATATA", "Arroz, batata, inhame, madioca ou macarrão?"},
    {"FLG_EMBUTIDO", "Hamburguer ou embutidos? (presunto, mortadela...)"},
    {"FLG_BEBIDA_DOCE", "Bebidas adoçadas? (refrigerante, suco de caixinha...)"},
    {"FLG_MACARRAO", "Macarrão inst., salgadinhos ou biscoitos salgados?"},
    {"FLG_BISCOITO", "Biscoito recheado, doces ou guloseimas?"},
};
// Questions for the oldest band. Its eight entries fill three rows, and the meal boxes are placed
// under the height that the layout helper returns for them.
constexpr TMarcadorQ kQMarcadoresMais23[] = {
    {"FLG_REFEICAO_TV", "Tem costume de realizar refeições assistindo TV, mexendo no computador/celular?"},
    {"FLG_FEIJAO", "Consumiu feijão?"},
    {"FLG_FRUTA", "Frutas frescas? (não considerar sucos)"},
    {"FLG_VERDURA", "Verduras e/ou legumes? (não considerar batata, mandioca, cará e inhame)"},
    {"FLG_EMBUTIDO", "Hambúrguer e/ou embutidos? (presunto, mortadela, salame, linguiça, salsicha)"},
    {"FLG_BEBIDA_DOCE", "Bebidas adoçadas? (refrigerante, suco de caixinha, suco em pó, xaropes ...)"},
    {"FLG_MACARRAO", "Macarrão instantâneo, salgadinhos de pacote ou biscoitos salgados?"},
    {"FLG_BISCOITO", "Biscoito recheado, doces ou guloseimas? (balas, pirulitos, chiclete, caramelo...)"},
};
// The meals of the day of a child of 24 months or more: check boxes.
constexpr TCaixaQ kQRefeicoes[] = {
    {"FLG_CAFE_MANHA", "Café da Manhã"},
    {"FLG_LANCHE_MANHA", "Lanche da Manhã"},
    {"FLG_ALMOCO", "Almoço"},
    {"FLG_LANCHE_TARDE", "Lanche da Tarde"},
    {"FLG_JANTAR", "Jantar"},
    {"FLG_CEIA", "Ceia"},
};
// Each name serves three ways: as the row's caption, as the end of the result column
// (FLG_RES_OLHINHO) and as the end of the date column (DT_ZM_OLHINHO). An entry needs both columns
// in cdsESUS.
constexpr const char* kQZika[] = {"OLHINHO", "FUNDOSCOPIA", "ORELHINHA", "TRANSFONTE", "TOMOGRAFIA", "RESSONANCIA"};

// The excluded first-CIAP codes of the picker.
constexpr const char* kQFiltroCiap1 =
    " WHERE CHAR_LENGTH(CD_SIA)=3 AND CD_SIA NOT IN ('R96','A77','T91','T90','R95','A78','K86','T82','W78','A98',"
    "'W18','K22','P17','A70','P16','P19')";
// Search filter for the other CIAP fields: codes of exactly three characters with none left out.
// It begins with its own WHERE, so it must be handed over as a whole clause.
constexpr const char* kQFiltroCiap3 = " WHERE CHAR_LENGTH(CD_SIA)=3";

// Index of a stored code in a table (-1 when none).
int IndiceQ(TTabelaESUS t, const std::string& codigo) {
  // A linear search by exact code. The position matters to the callers, which compare it with
  // fixed numbers or pass it to the enabling rules, so reordering a code table changes those
  // rules.
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].Codigo == codigo) return static_cast<int>(i);
  // A blank or unknown code ends here, and callers must allow for -1: in dbrFAE_CONCLUSAOChange,
  // for instance, -1 passes the test i < 3 and so counts as not ineligible.
  return -1;
}

}  // namespace

// Creates the pages in a fixed order: datasets, layout helpers, page nesting, the content of each
// sheet, the women-only list, the handlers, and last the form's replacements. The helper lambdas
// capture locals by reference and are used during construction only; the event handlers capture
// this and copies, since they run long after the locals are gone.
TfraConsulta_Clinica_ESUS::TfraConsulta_Clinica_ESUS(TComponent* owner, std::string name, bool formulario)
    : TFrame(owner, std::move(name)), Formulario(formulario) {
  // cdsESUS and cdsPos belong to the data module and are shared with whoever opened the record, so
  // edits made here are seen there. cdsProcESUS and cdsEnf are the frame's own datasets and borrow
  // just the providers.
  TdmVel& v = dmVel();
  dsESUS.SetDataSet(&v.cdsESUS);
  dsPos.SetDataSet(&v.cdsPos);
  cdsProcESUS.SetProvider(&v.dspProcESUS);
  cdsEnf.SetProvider(&v.dspEnf);
  dsProcESUS.SetDataSet(&cdsProcESUS);
  LigaRegrasProcESUS(cdsProcESUS, v.cdsPos);

  // Parent first, then bounds: the coordinates are relative to the parent given here.
  auto poe = [](TControl& c, TWinControl& pai, int l, int t, int w, int h) {
    c.SetParent(&pai);
    c.SetBounds(l, t, w, h);
  };
  // Captions get an empty name, because nothing looks them up later; labels that must be found or
  // changed are members or are created with a name.
  auto rotulo = [&](TWinControl& pai, const std::string& texto, int l, int t, int w) {
    auto& r = Create<TLabel>("", texto);
    poe(r, pai, l, t, w, 17);
  };
  auto edit = [&](TDBEdit& e, TDataSource& ds, const char* campo, TWinControl& pai, int l, int t, int w) {
    e.SetDataSource(&ds);
    e.SetDataField(campo);
    poe(e, pai, l, t, w, 24);
  };
  // Puts the caption at t and the edit 18 pixels lower, and names the edit "dbe" plus the column.
  // A column shown twice needs another name, which is why the visit and eligibility pages create
  // their edits themselves.
  auto novoEdit = [&](TDataSource& ds, const char* campo, const std::string& titulo, TWinControl& pai, int l, int t,
                      int w) -> TDBEdit& {
    rotulo(pai, titulo, l, t, w);
    auto& e = Create<TDBEdit>(std::string("dbe") + campo);
    edit(e, ds, campo, pai, l, t + 18, w);
    return e;
  };
  // Ticked stores "S" and unticked "N". The handlers compare with "S", so a null column, never
  // touched by the user, counts as unticked.
  auto caixa = [&](TDBCheckBox& k, const char* campo, TWinControl& pai, int l, int t, int w) {
    k.SetDataSource(&dsESUS);
    k.SetDataField(campo);
    k.ValueChecked = "S";
    k.ValueUnchecked = "N";
    poe(k, pai, l, t, w, 20);
  };
  // Fills a grid row by row and returns the y just below it, rounding the row count up. The 20
  // conditions in 5 columns from y = 96 take (20 + 4) / 5 = 4 rows and give 96 + 4 * 22 = 184. The
  // optional guarda collects the boxes for later enabling as a group.
  auto caixas = [&](std::span<const TCaixaQ> lista, TWinControl& pai, int l, int t, int colunas, int w,
                    std::vector<TDBCheckBox*>* guarda = nullptr) {
    for (size_t i = 0; i < lista.size(); ++i) {
      auto& k = Create<TDBCheckBox>(std::string("dbx") + lista[i].campo, lista[i].legenda);
      caixa(k, lista[i].campo, pai, l + static_cast<int>(i % colunas) * w, t + static_cast<int>(i / colunas) * 22, w - 4);
      if (guarda) guarda->push_back(&k);
    }
    return t + static_cast<int>((lista.size() + colunas - 1) / colunas) * 22;
  };
  // Items holds the captions and Values the stored codes, in the same order: entry n of one
  // belongs to entry n of the other. The drop-down list style keeps the user to the table's
  // entries.
  auto combo = [&](TDBComboBox& c, TDataSource& ds, const char* campo, TTabelaESUS t, TWinControl& pai, int l, int top,
                   int w) {
    std::vector<std::string> itens;
    c.Values.clear();
    for (const TCodigoESUS& x : t) {
      itens.push_back(std::string(x.Legenda));
      c.Values.push_back(std::string(x.Codigo));
    }
    c.SetItems(std::move(itens));
    c.SetStyle(TComboBoxStyle::csDropDownList);
    c.SetDataSource(&ds);
    c.SetDataField(campo);
    poe(c, pai, l, top, w, 24);
  };
  // The page's name is added to the combo's, since ESUS_LOCAL appears on several sheets:
  // dbcESUS_LOCAL_tsVisita_Ficha would differ from dbcESUS_LOCAL_tsIndividual_Ficha. The page
  // therefore needs its final name before this runs, and kQFocos relies on the same pattern.
  auto novoCombo = [&](const char* campo, const std::string& titulo, TTabelaESUS t, TWinControl& pai, int l, int top,
                       int w) -> TDBComboBox& {
    rotulo(pai, titulo, l, top, w);
    auto& c = Create<TDBComboBox>(std::string("dbc") + campo + "_" + pai.Name());
    combo(c, dsESUS, campo, t, pai, l, top + 18, w);
    return c;
  };
  auto pagina = [&](TTabSheet& ts, TPageControl& pc) { ts.SetPageControl(&pc); };
  auto paginas = [&](TPageControl& pc, TWinControl& pai) {
    pc.SetParent(&pai);
    pc.SetAlign(alClient);
  };

  paginas(pgcFichas, *this);
  // The outer tabs are hidden, so the user cannot switch sheets here; the page changes through
  // Aplica, MostraPagina or MostraLacuna.
  pgcFichas.SetShowTabs(false);
  for (TTabSheet* t :
       {&tsIndividual, &tsOdontologica, &tsVisita, &tsDomiciliar, &tsAlimentar, &tsZika, &tsElegibilidade, &tsVacinacao})
    pagina(*t, pgcFichas);
  paginas(pgcIndividual, tsIndividual);
  pagina(tsIndividual_Ficha, pgcIndividual);
  pagina(tsIndividual_Procedimentos, pgcIndividual);
  paginas(pgcOdontologica, tsOdontologica);
  pagina(tsOdontologica_Ficha, pgcOdontologica);
  pagina(tsOdontologica_Procedimentos, pgcOdontologica);
  paginas(pgcVisita, tsVisita);
  pagina(tsVisita_Ficha, pgcVisita);
  paginas(pgcDomiciliar, tsDomiciliar);
  pagina(tsDomiciliar_Ficha, pgcDomiciliar);
  paginas(pgcAlimentar, tsAlimentar);
  pagina(tsAlimentar_Ficha, pgcAlimentar);
  paginas(pgcZika, tsZika);
  pagina(tsZika_Ficha, pgcZika);
  paginas(pgcElegibilidade, tsElegibilidade);
  pagina(tsElegibilidade_Ficha, pgcElegibilidade);
  paginas(pgcVacinacao, tsVacinacao);
  pagina(tsVacinacao_Ficha, pgcVacinacao);

  // ---- individual sheet
  TTabSheet& fi = tsIndividual_Ficha;
  novoCombo("ESUS_LOCAL", "Local de Atendimento*", LocaisAtendimento("AI"), fi, 8, 4, 260);
  rotulo(fi, "Tipo de Atendimento*", 276, 4, 200);
  combo(dbcFLG_TIPO_ORIGEM, dsESUS, "FLG_TIPO_ORIGEM", TiposAtendimento(false), fi, 276, 22, 200);
  novoEdit(dsPos, "PESO", "Peso (kg)", fi, 484, 4, 80);
  novoEdit(dsPos, "ESTATURA", "Altura (cm)", fi, 570, 4, 80);
  novoCombo("ESUS_ALEIT", "Aleitamento Materno", Aleitamentos(), fi, 656, 4, 150);
  poe(pnFAI_Gestante, fi, 812, 0, 320, 48);
  poe(lbESUS_DUM, pnFAI_Gestante, 0, 4, 100, 17);
  dbeESUS_DUM.SetDataSource(&dsESUS);
  dbeESUS_DUM.SetDataField("ESUS_DUM");
  poe(dbeESUS_DUM, pnFAI_Gestante, 0, 22, 110, 24);
  rotulo(pnFAI_Gestante, "Idade Gestacional (sem.)", 116, 4, 160);
  edit(dbeESUS_SEM_GESTACAO, dsESUS, "ESUS_SEM_GESTACAO", pnFAI_Gestante, 116, 22, 60);
  rotulo(fi, "Problema / Condição Avaliada* ", 8, 54, 300);
  // These three boxes are members instead of entries of kQProblemas because each has a handler
  // that counts earlier attendances and refreshes the indicator line. The form adds two more boxes
  // to the right of this row.
  caixa(dbxFLG_PROB_DIABETES, "FLG_PROB_DIABETES", fi, 8, 74, 196);
  caixa(dbxFLG_PROB_HIPERTENSAO, "FLG_PROB_HIPERTENSAO", fi, 208, 74, 196);
  caixa(dbxFLG_PROB_PRENATAL, "FLG_PROB_PRENATAL", fi, 408, 74, 196);
  int y = caixas(kQProblemas, fi, 8, 96, 5, 200);
  rotulo(fi, "CIAP - 1", 8, y + 4, 80);
  edit(dbeCD_SIA1, dsESUS, "CD_SIA1", fi, 8, y + 22, 70);
  poe(btnBusca_CIAP_1, fi, 80, y + 22, 28, 24);
  rotulo(fi, "CIAP - 2", 120, y + 4, 80);
  edit(dbeCD_SIA2, dsESUS, "CD_SIA2", fi, 120, y + 22, 70);
  poe(btnBusca_CIAP_2, fi, 192, y + 22, 28, 24);
  rotulo(fi, "CID - 1", 232, y + 4, 80);
  edit(dbeCD_CID, dsESUS, "CD_CID", fi, 232, y + 22, 80);
  poe(btnBusca_CID1, fi, 314, y + 22, 28, 24);
  rotulo(fi, "CID - 2", 352, y + 4, 80);
  edit(dbeCD_CID2, dsESUS, "CD_CID2", fi, 352, y + 22, 80);
  poe(btnBusca_CID2, fi, 434, y + 22, 28, 24);
  y += 52;
  // The fixed exams' S/A boxes, then the editor and the list of the others.
  poe(lbExames, fi, 8, y, 400, 17);
  y += 20;
  // Each exam: its [S] and [A] boxes and its caption; the newborn tests on a line of
  // their own under "Triagem Neonatal ".
  int i = 0, neonatal = 0;
  constexpr int kPorLinha = 5, kCelula = 232;
  // Rows needed by the ordinary exams, rounded up. The 3 stands for the newborn tests, which get a
  // line of their own: with 23 entries, 20 are ordinary and (20 + 4) / 5 gives 4 rows. It must
  // match the number of entries marked Neonatal, or the newborn line would overlap or leave a gap.
  const int linhas = (static_cast<int>(CaixasExames().size()) - 3 + kPorLinha - 1) / kPorLinha;
  const int yNeonatal = y + linhas * 22;
  poe(lbTriagem_Neonatal, fi, 8, yNeonatal + 2, 130, 17);
  // Two counters run side by side, one for each kind, so a newborn test in the middle of the table
  // leaves no hole among the ordinary ones. Ordinary cells start at x = 8, 240, 472, 704 and 936
  // and then wrap; newborn cells start at 140 and do not wrap.
  for (const TCaixaExame& e : CaixasExames()) {
    const std::string col(e.Coluna);
    const int l = e.Neonatal ? 140 + neonatal * kCelula : 8 + (i % kPorLinha) * kCelula;
    const int t = e.Neonatal ? yNeonatal : y + (i / kPorLinha) * 22;
    (e.Neonatal ? neonatal : i)++;
    // One box for requested and one for evaluated. Position 5 of the prefix is the letter that
    // tells them apart, 'S' in "ESUS_S_" and 'A' in "ESUS_A_", so changing the prefix's length
    // breaks the caption and the placement.
    for (const char* p : {"ESUS_S_", "ESUS_A_"}) {
      const std::string campo = p + col;
      auto& k = Create<TDBCheckBox>("dbx" + campo, p[5] == 'S' ? "S" : "A");
      caixa(k, "", fi, l + (p[5] == 'S' ? 0 : 36), t, 34);
      k.SetDataField(campo);
    }
    auto& r = Create<TLabel>("lbExame_" + col, std::string(e.Legenda));
    poe(r, fi, l + 72, t + 2, kCelula - 76, 17);
  }
  y = yNeonatal + 22 + 6;
  poe(edCD_PROCED_FAI, fi, 8, y, 110, 24);
  poe(btnPesquisa_Exame_FAI, fi, 120, y, 28, 24);
  poe(chSolicitado, fi, 156, y, 90, 22);
  poe(chAvaliado, fi, 250, y, 90, 22);
  poe(btnIncluir_Exame_ESUS, fi, 344, y, 80, 26);
  poe(dbgExames, fi, 8, y + 30, 520, 110);
  // The same cdsProcESUS feeds this list and the dental and home-care grids. The list is
  // read-only: a row is changed by lifting it into the editor above and including it again.
  dbgExames.SetDataSource(&dsProcESUS);
  dbgExames.SetReadOnly(true);
  dbgExames.AddColumn("DE_PROCED", "Exame  [F8] para Excluir", 380);
  dbgExames.AddColumn("FLG_SOLICITADO", "S", 40);
  dbgExames.AddColumn("FLG_AVALIADO", "A", 40);
  rotulo(fi, "Conduta/Desfecho* ", 540, y, 300);
  caixas(kQCondutas, fi, 540, y + 20, 2, 300);
  y += 146;
  rotulo(fi, "Relatos e Observações ", 8, y, 300);
  auto& relatos = Create<TDBMemo>("dbmCONDUTA_TRIAGEM");
  relatos.SetDataSource(&dsPos);
  relatos.SetDataField("CONDUTA_TRIAGEM");
  poe(relatos, fi, 8, y + 18, 700, 60);
  auto& obs = Create<TDBCheckBox>("dbkFLG_OBSERVACAO", "Ficou em Observação");
  obs.SetDataSource(&dsPos);
  obs.SetDataField("FLG_OBSERVACAO");
  obs.ValueChecked = "S";
  obs.ValueUnchecked = "N";
  poe(obs, fi, 720, y + 18, 200, 20);
  poe(pnIndicadores, fi, 8, y + 82, 1180, 24);
  int x = 0;
  // The labels start one pixel wide and without a final position. Mostra_Indicadores spreads them
  // once their captions are known.
  for (TLabel* l : {&LblI1, &lblI2_Sifilis, &lblI2_HIV, &lblI3, &lblI4, &lblI5_Penta, &lblI5_VIP, &lblI6, &lblI7}) {
    poe(*l, pnIndicadores, x, 4, 1, 17);
    l->SetFontColor(clRed);
    x += 130;
  }

  // ---- individual procedures
  TTabSheet& fp = tsIndividual_Procedimentos;
  // A second combo on the same ESUS_LOCAL column as the sheet page, so a choice made on either
  // page is the value of both.
  novoCombo("ESUS_LOCAL", "Local de Atendimento*", LocaisAtendimento("AI"), fp, 8, 4, 260);
  poe(pnExecutante_FP, fp, 276, 0, 700, 48);
  rotulo(pnExecutante_FP, "Profissional Executante ", 0, 4, 300);
  edit(dbeCD_MEDICO_POS, dsPos, "CD_MEDICO_POS", pnExecutante_FP, 0, 22, 80);
  poe(btnBusca_Profissional_Pos, pnExecutante_FP, 82, 22, 28, 24);
  edit(dbeMEDICO_POS, dsPos, "MEDICO_POS", pnExecutante_FP, 114, 22, 320);
  dbeMEDICO_POS.SetReadOnly(true);
  edit(dbeCD_ESPEC_POS, dsPos, "CD_ESPEC_POS", pnExecutante_FP, 440, 22, 60);
  rotulo(fp, "Procedimentos / Pequenas Cirurgias, Testes Rápidos e Administração de Medicamentos", 8, 56, 700);
  y = caixas(kQProcedimentosFAI, fp, 8, 76, 4, 290);
  rotulo(fp, "Outros (SIA)", 8, y + 6, 200);
  // Six free procedure codes, CD_PROCED1 to CD_PROCED6, each with a search button. The handler
  // copies campo, which dies with the loop pass, but refers to the edit, which the frame owns and
  // which lives as long as the button.
  for (int n = 1; n <= 6; ++n) {
    const std::string campo = "CD_PROCED" + std::to_string(n);
    auto& e = Create<TDBEdit>("dbe" + campo);
    edit(e, dsESUS, "", fp, 8 + (n - 1) * 150, y + 26, 110);
    e.SetDataField(campo);
    auto& b = Create<TButton>("btnBusca_Procedimento" + std::to_string(n), "...");
    poe(b, fp, 120 + (n - 1) * 150, y + 26, 28, 24);
    b.OnClick = [this, &e, campo](TComponent&) {
      e.SetFocus();
      PesquisaProcedimento(dmVel().cdsESUS.FieldByName(campo), "");
    };
  }

  // ---- dental sheet
  TTabSheet& fo = tsOdontologica_Ficha;
  novoCombo("ESUS_LOCAL", "Local de Atendimento*", LocaisAtendimento("AOI"), fo, 8, 4, 200);
  rotulo(fo, "Tipo de Atendimento*", 216, 4, 200);
  combo(dbrFLG_TIPO_ORIGEM_ODONTO, dsESUS, "FLG_TIPO_ORIGEM", TiposAtendimento(true), fo, 216, 22, 200);
  poe(lbTipoConsulta, fo, 424, 4, 200, 17);
  combo(dbrFLG_TIPO_CONSULTA_ODONTO, dsESUS, "FLG_TIPO_CONSULTA_ODONTO", TiposConsultaOdonto(), fo, 424, 22, 240);
  y = caixas(kQOdonto, fo, 8, 56, 3, 300);
  // Kept apart from kQOdonto because the dental rules enable, disable and clear these two
  // according to the kind of attendance and consultation.
  caixa(dbxFLG_COND_ALTA_FAO, "FLG_COND_ALTA", fo, 8, y + 4, 200);
  caixa(dbxFLG_COND_TRAT_CONC, "FLG_COND_TRAT_CONC", fo, 212, y + 4, 200);
  TTabSheet& po = tsOdontologica_Procedimentos;
  rotulo(po, "Quantidade Realizada", 8, 4, 300);
  i = 0;
  // Quantities go four to a row, the edit before its caption. Leaving an edit runs QuantidadeSaiu
  // with a copy of the column name, which finds the limit again in the same table.
  for (const TQuantidadeOdonto& q : QuantidadesOdonto()) {
    const std::string col(q.Coluna);
    const int l = 8 + (i % 4) * 290, t = 24 + (i / 4) * 26;
    auto& e = Create<TDBEdit>("dbe" + col);
    edit(e, dsESUS, "", po, l, t, 40);
    e.SetDataField(col);
    auto& r = Create<TLabel>("", std::string(q.Legenda));
    poe(r, po, l + 44, t + 4, 240, 17);
    e.OnExit = [this, col](TComponent&) { QuantidadeSaiu(col); };
    ++i;
  }
  // First free y under the quantities, rounding the rows up: with 10 of them, (10 + 3) / 4 = 3
  // rows and y = 24 + 3 * 26 + 6 = 108.
  y = 24 + ((i + 3) / 4) * 26 + 6;
  poe(dbgFAO_Procs, po, 8, y, 700, 150);
  poe(sbProcedimentos_Incluir, po, 716, y, 160, 26);
  poe(sbProcedimentos_Procedimentos, po, 716, y + 30, 160, 26);
  poe(sbProcedimentos_Excluir, po, 716, y + 60, 160, 26);

  // ---- home visit
  TTabSheet& fv = tsVisita_Ficha;
  rotulo(fv, "Desfecho* ", 8, 4, 200);
  combo(dbcESUS_VD_DESFECHO, dsESUS, "ESUS_VD_DESFECHO", DesfechosVisita(), fv, 8, 22, 200);
  rotulo(fv, "Microárea ", 216, 4, 100);
  edit(dbeFLG_VD_MICROAREA, dsESUS, "FLG_VD_MICROAREA", fv, 216, 22, 60);
  novoCombo("FLG_VD_TIPO_IMOVEL", "Tipo de Imóvel* ", TiposImovel(), fv, 284, 4, 300);
  rotulo(fv, "Motivo da Visita*", 8, 54, 300);
  // The boxes are also kept in motivosVisita_, since dbcESUS_VD_DESFECHOChange enables or disables
  // them together. 36 boxes in 4 columns take 9 rows, so y becomes 74 + 198 = 272.
  y = caixas(kQMotivosVisita, fv, 8, 74, 4, 290, &motivosVisita_);
  int xv = 8;
  for (auto [c, titulo] : {std::pair{"PESO", "Peso (kg)"},
                           {"ESTATURA", "Altura (cm)"},
                           {"TEMPERATURA", "Temperatura (°C)"},
                           {"PRESSAO1", "PA Sistólica"},
                           {"PRESSAO2", "PA Diastólica"},
                           {"GLICEMIA_CAPILAR", "Glicemia Capilar"},
                           {"GLICEMIA_TIPO", "Momento da Coleta"}}) {
    // The prefix "dbeVD_" keeps these edits apart from dbePESO and dbeESTATURA of the individual
    // sheet, which show the same columns of cdsPos.
    auto& e = Create<TDBEdit>(std::string("dbeVD_") + c);
    rotulo(fv, titulo, xv, y + 6, 110);
    edit(e, dsPos, c, fv, xv, y + 24, 100);
    xv += 112;
  }

  // ---- home care
  TTabSheet& fd = tsDomiciliar_Ficha;
  novoCombo("ESUS_LOCAL", "Local de Atendimento *", LocaisAtendimento("AD"), fd, 8, 4, 260);
  novoCombo("ESUS_MODALIDADE_AD", "Modalidade AD *", ModalidadesAtencaoDomiciliar(), fd, 276, 4, 120);
  novoCombo("FLG_AD_TIPO", "Tipo de Atendimento *", TiposAtencaoDomiciliar(), fd, 404, 4, 160);
  novoCombo("FLG_AD_CONDUTA", "Conduta/Desfecho ", CondutasAtencaoDomiciliar(), fd, 572, 4, 260);
  rotulo(fd, "CIAP", 8, 54, 60);
  edit(dbeCD_SIA_AD, dsESUS, "CD_SIA1", fd, 8, 72, 70);
  poe(btnBusca_CIAP_AD, fd, 80, 72, 28, 24);
  rotulo(fd, "CID", 120, 54, 60);
  edit(dbeCD_CID_AD, dsESUS, "CD_CID", fd, 120, 72, 80);
  poe(btnBusca_CID_ESUS_AD, fd, 202, 72, 28, 24);
  y = caixas(kQAD, fd, 8, 104, 6, 190);
  poe(dbgFAD_Procs, fd, 8, y + 6, 700, 130);
  poe(sbProc_Incluir, fd, 716, y + 6, 160, 26);
  poe(sbProc_Proced, fd, 716, y + 36, 160, 26);
  poe(sbProc_Excluir, fd, 716, y + 66, 160, 26);
  // Both grids show cdsProcESUS and differ by the quantity column, which the dental one has. The
  // description cannot be typed; the code column can. The keys of both go through GradeTecla,
  // which needs to know the grid to respect its read-only state.
  for (TDBGrid* g : {&dbgFAO_Procs, &dbgFAD_Procs}) {
    g->SetDataSource(&dsProcESUS);
    g->SetOptions(g->Options() | dgEditing);
    if (g == &dbgFAO_Procs) g->AddColumn("QTD_PROCED", "Qtde.", 50);
    g->AddColumn("CD_PROCED", "Procedimento", 110);
    g->AddColumn("DE_PROCED", "Descrição", 420).ReadOnly = true;
    g->OnKeyDown = [this, g](TComponent&, int& Key, TShiftState) { GradeTecla(*g, Key); };
  }

  // ---- food markers
  TTabSheet& fa = tsAlimentar_Ficha;
  novoCombo("ESUS_LOCAL", "Local de Atendimento*", LocaisAtendimento("MCA"), fa, 8, 4, 260);
  // The three age bands are pages of a nested control with hidden tabs, so that the band is chosen
  // by code and not by the user.
  pgcConsumo_Alimentar.SetParent(&fa);
  pgcConsumo_Alimentar.SetBounds(8, 54, 1100, 420);
  pgcConsumo_Alimentar.SetShowTabs(false);
  // A column asked in an earlier band gets the next suffix: the completeness check
  // focuses dbcFLG_LEITE_PEITO, dbcFLG_LEITE_PEITO_1 or dbcFLG_REFEICAO_TV.
  std::map<std::string, int> vezesPerguntada;
  // Builds one age band, three questions to a row, and returns the y below them. The suffix
  // depends on the order of the calls: FLG_FRUTA becomes dbcFLG_FRUTA, dbcFLG_FRUTA_1 and
  // dbcFLG_FRUTA_2 for the youngest, middle and oldest band. Swapping the calls would give the
  // names to other pages.
  auto marcadores = [&](TTabSheet& ts, std::span<const TMarcadorQ> perguntas) {
    ts.SetPageControl(&pgcConsumo_Alimentar);
    int n = 0;
    for (const TMarcadorQ& q : perguntas) {
      const int vez = vezesPerguntada[q.campo]++;
      auto& cb = Create<TDBComboBox>(std::string("dbc") + q.campo + (vez ? "_" + std::to_string(vez) : ""));
      const int l = 8 + (n % 3) * 360, t = 4 + (n / 3) * 46;
      rotulo(ts, q.pergunta, l, t, 350);
      combo(cb, dsESUS, q.campo,
            q.resposta == TRespostaQ::Vezes   ? VezesMarcador()
            : q.resposta == TRespostaQ::Forma ? FormasMarcador()
                                              : RespostasMarcador(),
            ts, l, t + 18, 200);
      ++n;
    }
    return 4 + ((n + 2) / 3) * 46;
  };
  marcadores(tsMCA_Menos6, kQMarcadoresMenos6);
  marcadores(tsMCA_6a23, kQMarcadores6a23);
  // The questions are placed first, as the inner call supplies the height for the meals: 8
  // questions give 4 + 3 * 46 = 142, so the meal boxes start at y = 146.
  caixas(kQRefeicoes, tsMCA_Mais23, 8, marcadores(tsMCA_Mais23, kQMarcadoresMais23) + 4, 6, 170);

  // ---- zika
  TTabSheet& fz = tsZika_Ficha;
  rotulo(fz, "Resultados de Exames*", 8, 4, 300);
  i = 0;
  // One row for each exam, 50 pixels apart. The result column's name also selects the table of
  // results through ResultadosZika, and the date's exit handler keeps its own std::string copy of
  // the exam name.
  for (const char* ex : kQZika) {
    const std::string res = std::string("FLG_RES_") + ex, dt = std::string("DT_ZM_") + ex;
    rotulo(fz, ex, 8, 28 + i * 50, 140);
    rotulo(fz, "Resultado:", 150, 28 + i * 50, 100);
    auto& c = Create<TDBComboBox>("dbc" + res);
    combo(c, dsESUS, "", ResultadosZika(res), fz, 150, 46 + i * 50, 220);
    c.SetDataField(res);
    rotulo(fz, "Realização:", 380, 28 + i * 50, 100);
    auto& d = Create<TDBDateEdit>("dbe" + dt);
    d.SetDataSource(&dsESUS);
    d.SetDataField(dt);
    poe(d, fz, 380, 46 + i * 50, 120, 24);
    d.OnExit = [this, ex = std::string(ex)](TComponent&) { ZikaDataSaiu(ex); };
    ++i;
  }

  // ---- eligibility
  TTabSheet& fe = tsElegibilidade_Ficha;
  novoCombo("FAE_PROCEDENCIA", "Procedência* ", ProcedenciasElegibilidade(), fe, 8, 4, 260);
  rotulo(fe, "Conclusão*", 276, 4, 200);
  combo(dbrFAE_CONCLUSAO, dsESUS, "FAE_CONCLUSAO", ConclusoesElegibilidade(), fe, 276, 22, 160);
  rotulo(fe, "Destino se Elegível* ", 444, 4, 260);
  combo(dbcFAE_DEST_ELEGIVEL, dsESUS, "FAE_DEST_ELEGIVEL", DestinosElegibilidade(), fe, 444, 22, 300);
  // The group box is a unit for enabling: dbrFAE_CONCLUSAOChange switches the box and the reasons
  // inside it together.
  poe(gbDestino_Inelegivel, fe, 8, 56, 1150, 152);
  gbDestino_Inelegivel.SetCaption("Destino se Inelegível *");
  // One reason a line: the longer ones would wrap over the next row.
  caixas(kQInelegivel, gbDestino_Inelegivel, 8, 20, 1, 1130, &inelegivel_);
  rotulo(fe, "Diagnóstico ", 8, 216, 200);
  // The main and the second diagnosis, each with its search.
  for (auto [titulo, l, w, campo, botao] : {std::tuple{"CID Principal*:", 8, 96, "CD_CID", "btnBusca_CID_ESUS"},
                                            {"CID2:", 232, 40, "CD_CID2", "btnBusca_CID_ESUS2"}}) {
    // The width of the caption sets the rest of the row: the main diagnosis has its edit at 8 + 96
    // + 2 = 106 and its button at 188, the second at 274 and 356. The suffix _FAE separates these
    // edits from those of the individual sheet on the same columns.
    rotulo(fe, titulo, l, 238, w);
    auto& e = Create<TDBEdit>(std::string("dbe") + campo + "_FAE");
    edit(e, dsESUS, campo, fe, l + w + 2, 234, 80);
    auto& b = Create<TButton>(botao, "...");
    poe(b, fe, l + w + 84, 234, 28, 24);
    b.OnClick = [this, campo](TComponent&) { PesquisaCID(dmVel().cdsESUS.FieldByName(campo)); };
  }
  rotulo(fe, "Condição Avaliada ", 8, 270, 200);
  // Shows the shared conditions again on this page, four to a row, bound to the same columns as
  // the home-care sheet. The suffix _FAE keeps the names unique, so Caixa with a plain column name
  // finds the home-care box and not this one.
  for (size_t k = 0; k < kQCondicoesAD; ++k) {
    const TCaixaQ& c = kQAD[k];
    auto& kx = Create<TDBCheckBox>(std::string("dbx") + c.campo + "_FAE", c.legenda);
    caixa(kx, c.campo, fe, 8 + static_cast<int>(k % 4) * 290, 290 + static_cast<int>(k / 4) * 22, 286);
  }

  // ---- vaccination
  TTabSheet& fva = tsVacinacao_Ficha;
  novoCombo("ESUS_LOCAL", "Local de Atendimento *", LocaisAtendimento("V"), fva, 8, 4, 260);
  int xva = 276;
  for (const TCaixaQ& c : {TCaixaQ{"ESUS_PAC_GESTANTE", "Gestante"}, TCaixaQ{"FLG_VD_PUERPERA", "Puérpera"},
                           TCaixaQ{"ESUS_PAC_ESPECIAL", "Viajante"}}) {
    // These columns also have boxes on the dental or visit page, hence the suffix _V. Aplica looks
    // up the first two under that name to enable them by the patient's sex.
    auto& k = Create<TDBCheckBox>(std::string("dbx") + c.campo + "_V", c.legenda);
    caixa(k, c.campo, fva, xva, 24, 100);
    xva += 104;
  }
  poe(btnPesquisa_Carteira_Nacional, fva, 600, 20, 160, 28);
  // The vaccine list is a frame of its own, created with the same Formulario choice. Pagina and
  // MostraLacuna search it too when a name is not found in this frame.
  fraVacinas = &Create<TfraVacinas_ESUS>("fraVacinas", Formulario);
  poe(*fraVacinas, fva, 8, 56, 1100, 360);

  // The women-only entries, once every page is made.
  mulheres_.push_back(&dbxFLG_PROB_PRENATAL);
  for (const char* c :
       {"dbxFLG_PROB_PUERPERIO", "dbxFLG_RAST_COLO", "dbxFLG_GEST_PLAN", "dbxESUS_S_GRAVIDEZ", "dbxESUS_A_GRAVIDEZ",
        "dbxESUS_S_USOBSTET", "dbxESUS_A_USOBSTET", "dbxFAI_P_EXAMCOLO", "dbxFAI_P_TRGRAVID"})
    if (auto* k = Find<TDBCheckBox>(c)) mulheres_.push_back(k);

  // ---- handlers
  btnIncluir_Exame_ESUS.OnClick = [this](TComponent&) { btnIncluir_Exame_ESUSClick(); };
  btnPesquisa_Exame_FAI.OnClick = [this](TComponent&) { PesquisaExame(); };
  dbgExames.OnCellClick = [this](TColumn&) { dbgExamesCellClick(); };
  dbgExames.OnDblClick = [this](TComponent&) { dbgExamesCellClick(); };
  // F8 is reached as F1 + 7, since the function keys have consecutive codes. The check for an
  // empty list matters, as there would be no row to delete.
  dbgExames.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // F8 deletes an exam, as its title says.
    if (Key == vk::F1 + 7 && cdsProcESUS.Active() && !cdsProcESUS.IsEmpty()) cdsProcESUS.Delete();
  };
  dbeESUS_DUM.OnExit = [this](TComponent&) { dbeESUS_DUMExit(); };
  // Escape or Backspace empties the whole date instead of one character. The record is put into
  // edit first, because the field can be changed only in that state.
  dbeESUS_DUM.OnKeyDown = [](TComponent&, int& Key, TShiftState) {
    // Before a sheet is loaded there is no date to clear.
    if ((Key == vk::Escape || Key == vk::Back) && dmVel().cdsESUS.Active()) {
      EditaRegistro(dmVel().cdsESUS);
      dmVel().cdsESUS.FieldByName("ESUS_DUM").Clear();
    }
  };
  dbcFLG_TIPO_ORIGEM.OnExit = [this](TComponent&) { dbcFLG_TIPO_ORIGEMExit(); };
  dbeFLG_VD_MICROAREA.OnExit = [this](TComponent&) { dbeFLG_VD_MICROAREAExit(); };
  dbcESUS_VD_DESFECHO.OnChange = [this](TComponent&) { dbcESUS_VD_DESFECHOChange(); };
  dbrFLG_TIPO_ORIGEM_ODONTO.OnChange = [this](TComponent&) { dbrFLG_TIPO_ORIGEM_ODONTOChange(); };
  dbrFLG_TIPO_CONSULTA_ODONTO.OnChange = [this](TComponent&) { dbrFLG_TIPO_CONSULTA_ODONTOChange(); };
  dbrFAE_CONCLUSAO.OnChange = [this](TComponent&) { dbrFAE_CONCLUSAOChange(); };
  dbxFLG_PROB_DIABETES.OnChange = [this](TComponent&) { dbxFLG_PROB_DIABETESClick(); };
  dbxFLG_PROB_HIPERTENSAO.OnChange = [this](TComponent&) { dbxFLG_PROB_HIPERTENSAOClick(); };
  dbxFLG_PROB_PRENATAL.OnChange = [this](TComponent&) { dbxFLG_PROB_PRENATALClick(); };
  btnBusca_CIAP_1.OnClick = [this](TComponent&) {
    dbeCD_SIA1.SetFocus();
    PesquisaCIAP(dmVel().cdsESUS.FieldByName("CD_SIA1"), true);
  };
  btnBusca_CIAP_2.OnClick = [this](TComponent&) {
    dbeCD_SIA2.SetFocus();
    PesquisaCIAP(dmVel().cdsESUS.FieldByName("CD_SIA2"), false);
  };
  btnBusca_CIAP_AD.OnClick = [this](TComponent&) {
    dbeCD_SIA_AD.SetFocus();
    PesquisaCIAP(dmVel().cdsESUS.FieldByName("CD_SIA1"), false);
  };
  btnBusca_CID1.OnClick = [this](TComponent&) {
    dbeCD_CID.SetFocus();
    PesquisaCID(dmVel().cdsESUS.FieldByName("CD_CID"));
  };
  btnBusca_CID2.OnClick = [this](TComponent&) {
    dbeCD_CID2.SetFocus();
    PesquisaCID(dmVel().cdsESUS.FieldByName("CD_CID2"));
  };
  btnBusca_CID_ESUS_AD.OnClick = [this](TComponent&) {
    EditaRegistro(dmVel().cdsESUS);
    PesquisaCID(dmVel().cdsESUS.FieldByName("CD_CID"));
    dbeCD_SIA_AD.SetFocus();
  };
  btnBusca_Profissional_Pos.OnClick = [this](TComponent&) { PesquisaPosto(); };
  // The dental and home-care pages have their own buttons but work on the same dataset, so each
  // pair shares one action.
  for (TButton* b : {&sbProcedimentos_Incluir, &sbProc_Incluir}) b->OnClick = [this](TComponent&) { IncluiLinha(); };
  for (TButton* b : {&sbProcedimentos_Excluir, &sbProc_Excluir}) b->OnClick = [this](TComponent&) { ExcluiLinha(); };
  // The current row goes into edit before the search, so the code chosen lands in that row. The
  // home-care button below copies this handler, and a later change of one does not reach the
  // other.
  sbProcedimentos_Procedimentos.OnClick = [this](TComponent&) {
    if (!cdsProcESUS.Active()) return;
    EditaRegistro(cdsProcESUS);
    PesquisaProcedimento(cdsProcESUS.FieldByName("CD_PROCED"), "");
  };
  sbProc_Proced.OnClick = sbProcedimentos_Procedimentos.OnClick;
  btnPesquisa_Carteira_Nacional.OnClick = [this](TComponent&) { CarteiraNacional(); };
  btnBusca_Excluir.SetVisible(false);
  // Must stay last: LigaFormulario overwrites handlers assigned above and takes positions from
  // buttons already placed.
  if (Formulario) LigaFormulario();
}

// The attendance form's own rules over the same pages.
void TfraConsulta_Clinica_ESUS::LigaFormulario() {
  // Every CIAP row is offered.
  auto ciap = [this](TDBEdit& edit, const char* titulo, const char* campo, TControl* depois) {
    // Returns the click handler for one CIAP button. The titles and column names are literals and
    // the edits belong to the frame, so what it captures outlives the constructor. depois is the
    // control that gets the focus after the search; null leaves it where it is.
    return [this, &edit, titulo, campo, depois](TComponent&) {
      edit.SetFocus();
      TField& f = dmVel().cdsESUS.FieldByName(campo);
      EditaRegistro(dmVel().cdsESUS);
      PesquisaCampo(titulo, "CADCIAP", "CD_SIA", "DE_CIAP", f);
      if (depois) depois->SetFocus();
    };
  };
  btnBusca_CIAP_1.OnClick = ciap(dbeCD_SIA1, "CIAP - 1", "CD_SIA1", &dbeCD_SIA2);
  btnBusca_CIAP_2.OnClick = ciap(dbeCD_SIA2, "CIAP - 2", "CD_SIA2", &dbeCD_CID);
  btnBusca_CIAP_AD.OnClick = ciap(dbeCD_SIA_AD, "CIAP", "CD_SIA1", nullptr);
  btnBusca_CID1.OnClick = [this](TComponent&) { PesquisaCIDFormulario(dmVel().cdsESUS.FieldByName("CD_CID")); };
  btnBusca_CID2.OnClick = [this](TComponent&) { PesquisaCIDFormulario(dmVel().cdsESUS.FieldByName("CD_CID2")); };
  btnBusca_CID_ESUS_AD.OnClick = [this](TComponent&) {
    dbeCD_CID_AD.SetFocus();
    PesquisaCIDFormulario(dmVel().cdsESUS.FieldByName("CD_CID"));
  };
  for (auto [botao, caixa, campo] :
       {std::tuple{"btnBusca_CID_ESUS", "dbeCD_CID_FAE", "CD_CID"}, {"btnBusca_CID_ESUS2", "dbeCD_CID2_FAE", "CD_CID2"}})
    if (auto* b = Find<TButton>(botao))
      b->OnClick = [this, caixa, campo](TComponent&) {
        if (auto* e = Find<TDBEdit>(caixa)) e->SetFocus();
        PesquisaCIDFormulario(dmVel().cdsESUS.FieldByName(campo));
      };
  // Nefropatia and Neoplasia refresh the hypertension hint.
  int x = 608;
  // Continues the row of the three main conditions, which stand at x = 8, 208 and 408, with boxes
  // at 608 and 808. They are created here, so they exist in the form alone.
  for (const TCaixaQ& c : {TCaixaQ{"FLG_PROB_NEFROPATIA", "Nefropatia"}, TCaixaQ{"FLG_PROB_NEOPLASIA", "Neoplasia"}}) {
    auto& k = Create<TDBCheckBox>(std::string("dbx") + c.campo, c.legenda);
    k.SetDataSource(&dsESUS);
    k.SetDataField(c.campo);
    k.ValueChecked = "S";
    k.ValueUnchecked = "N";
    k.SetParent(&tsIndividual_Ficha);
    k.SetBounds(x, 74, 196, 20);
    k.OnChange = [this](TComponent&) { dbxFLG_PROB_HIPERTENSAOClick(); };
    x += 200;
  }
  // The exam list: Delete and its button take the current row.
  btnBusca_Excluir.SetVisible(true);
  btnBusca_Excluir.SetParent(btnIncluir_Exame_ESUS.Parent());
  btnBusca_Excluir.SetBounds(btnIncluir_Exame_ESUS.Left() + btnIncluir_Exame_ESUS.Width() + 6, btnIncluir_Exame_ESUS.Top(),
                             80, 26);
  // Deletes the current row outright, unlike the double click, which first copies it into the
  // editor. The Delete key below calls this same handler, but only while cdsESUS is being edited.
  btnBusca_Excluir.OnClick = [this](TComponent&) {
    if (cdsProcESUS.Active() && !cdsProcESUS.IsEmpty()) cdsProcESUS.Delete();
  };
  dbgExames.Tag = 9;
  dbgExames.SetHint("[Setas] - Navegar || [Duplo clique] -Editar");
  // A single click now just selects, which makes it possible to move through the list without
  // lifting rows out of it. The double click set by the constructor remains as the way to edit a
  // row.
  dbgExames.OnCellClick = nullptr;
  dbgExames.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // The list never edits its cells (always read-only): Delete acts while the sheet is edited.
    if (Key == vk::Delete && EmEdicao(dmVel().cdsESUS)) btnBusca_Excluir.OnClick(btnBusca_Excluir);
  };
  // The title loses its mention of F8, because the key handler just above replaced the one that
  // answered to that key.
  if (dbgExames.ColumnCount() > 0) dbgExames.Columns(0).Title.Caption = "Exame";
  // Entering the individual sheet fills a blank CID from the procedures: the outer
  // page lets its errors through, the inner one swallows them.
  pgcFichas.OnChanging = [this](TPageControl&, TTabSheet* nova, bool& permite) {
    if (permite && nova == &tsIndividual) PreencheCID();
  };
  // Runs when the user goes back from the procedures page to the sheet, so a CID entered there in
  // the meantime can fill the blank one. Nothing happens if the page change was already refused.
  pgcIndividual.OnChanging = [this](TPageControl&, TTabSheet* nova, bool& permite) {
    if (permite && nova == &tsIndividual_Ficha) ESUS_Verifica_CID();
  };
  // The grids' include buttons open the procedure search for the new row.
  for (TButton* b : {&sbProcedimentos_Incluir, &sbProc_Incluir})
    b->OnClick = [this](TComponent&) {
      // IncluiLinha may do nothing when the dataset is closed, so the state is checked before the
      // search: the code is to be written into a new row and not into an existing one.
      IncluiLinha();
      if (cdsProcESUS.State() == dsInsert) PesquisaProcedimento(cdsProcESUS.FieldByName("CD_PROCED"), "");
    };
}

// The CID search of the form: the current procedure's compatible CIDs, no sex.
void TfraConsulta_Clinica_ESUS::PesquisaCIDFormulario(TField& Campo) {
  TdmVel& v = dmVel();
  // The record enters edit before the search opens, so it remains in edit even if the user
  // cancels. With no current procedure the search gets an empty code; the sex is cleared because
  // the search form is shared and PesquisaCID sets it.
  EditaRegistro(v.cdsESUS);
  TfrmPesq_CID& p = frmPesq_CID();
  p.Procedimento = v.cdsProFic.Active() && !v.cdsProFic.IsEmpty() ? TextoCampo(v.cdsProFic, "CD_PROCED") : std::string();
  p.Sexo.clear();
  if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
    Campo.SetAsString(TextoCampo(p.cdsPesquisa, "CD_CID"));
}

TfraConsulta_Clinica_ESUS::~TfraConsulta_Clinica_ESUS() = default;

// Creates the frame in the host, which owns it, fills the panel and starts on the individual
// sheet. Since the outer tabs are hidden, a starting page has to be chosen here; Ajustar picks the
// right one once a record is loaded.
TfraConsulta_Clinica_ESUS& TfraConsulta_Clinica_ESUS::Cria(TComponent& host, TWinControl& pnESUS, const std::string& nome,
                                                           bool Formulario) {
  auto& f = host.Create<TfraConsulta_Clinica_ESUS>(nome, Formulario);
  f.SetParent(&pnESUS);
  f.SetAlign(alClient);
  f.pgcFichas.SetActivePage(&f.tsIndividual);
  f.pgcIndividual.SetActivePage(&f.tsIndividual_Ficha);
  return f;
}

// The caller's pointer is emptied before the frame is freed, so code that runs during the
// destruction finds null and not a half-destroyed frame. A second call does nothing.
void TfraConsulta_Clinica_ESUS::Libera(TComponent& host, TfraConsulta_Clinica_ESUS*& frame) {
  if (!frame) return;
  TfraConsulta_Clinica_ESUS* f = frame;
  frame = nullptr;
  host.Free(f);
}

// Both lookups depend on the names given by the constructor and return null for a column without a
// control, so callers test the result.
TDBCheckBox* TfraConsulta_Clinica_ESUS::Caixa(const std::string& Coluna) const { return Find<TDBCheckBox>("dbx" + Coluna); }
TDBEdit* TfraConsulta_Clinica_ESUS::Quantidade(const std::string& Coluna) const { return Find<TDBEdit>("dbe" + Coluna); }

// Turns a page name into a page: form names are translated first, then this frame is searched,
// then the vaccine frame. "tsIndividual_Frente" and "tsIndividual_Verso" both give
// tsIndividual_Ficha. An empty or unknown name gives null, which callers take as no change of
// page.
TTabSheet* TfraConsulta_Clinica_ESUS::Pagina(const std::string& nome) {
  if (nome.empty()) return nullptr;
  // The form's front and back pages are this frame's one page of each sheet.
  static constexpr struct {
    const char *Formulario, *Quadro;
  } kPaginasFormulario[] = {
      {"tsIndividual_Frente", "tsIndividual_Ficha"},       {"tsIndividual_Verso", "tsIndividual_Ficha"},
      {"tsOdontologico_Frente", "tsOdontologica_Ficha"},   {"tsOdontologico_Verso", "tsOdontologica_Ficha"},
      {"tsProced_Odonto", "tsOdontologica_Procedimentos"}, {"tsDomiciliar_Frente", "tsDomiciliar_Ficha"},
      {"tsDomiciliar_Verso", "tsDomiciliar_Ficha"}};
  std::string n = nome;
  for (const auto& p : kPaginasFormulario)
    if (n == p.Formulario) n = p.Quadro;
  TTabSheet* t = Find<TTabSheet>(n);
  return t ? t : fraVacinas->Find<TTabSheet>(n);
}

// The outer page is chosen before the inner one. The inner page is activated in whatever page
// control holds it, so the caller need not know which that is. FichaVisivel counts only for the
// individual sheet.
void TfraConsulta_Clinica_ESUS::MostraPagina(const std::string& Nome, const std::string& Interna, bool FichaVisivel) {
  if (TTabSheet* p = Pagina(Nome)) pgcFichas.SetActivePage(p);
  if (Nome == "tsIndividual") tsIndividual_Ficha.SetTabVisible(FichaVisivel);
  if (TTabSheet* p = Pagina(Interna))
    if (p->PageControl()) p->PageControl()->SetActivePage(p);
}

// To be called with cdsPos on the record to show, as the sheet's kind and number are read from it.
// The indicator captions are emptied first, because Aplica and the handlers do not write each of
// them every time and text of the previous patient would remain.
void TfraConsulta_Clinica_ESUS::Ajustar(bool Triagem, TOrigem Origem) {
  _Triagem = Triagem;
  _Origem = Origem;
  TdmVel& v = dmVel();
  for (TLabel* l : {&LblI1, &lblI2_Sifilis, &lblI2_HIV, &lblI3, &lblI4, &lblI5_Penta, &lblI5_VIP, &lblI6, &lblI7})
    l->SetCaption("");
  const std::pair<int, int> ficha{v.cdsPos.FieldByName("CD_UNIDADE").AsInteger(),
                                  v.cdsPos.FieldByName("NFICHA").AsInteger()};
  // The dental count is kept between calls for the same unit and sheet number and dropped when
  // either changes. Going from (3, 120) to (3, 121) resets it; calling again for (3, 120) keeps
  // it.
  if (ficha != fichaContagem_) {
    contagemOdonto_.reset();
    fichaContagem_ = ficha;
  }
  // Bundles the datasets and the two values the preparation needs. contagemOdonto_ goes by address
  // so that the count can be kept for the next call. The form uses the same Quadro variant; its
  // differences are handled in Aplica.
  TDadosPreparacao d{v.cdsPos,
                     v.cdsESUS,
                     cdsProcESUS,
                     cdsEnf,
                     v.cdsFAVac,
                     &v.cdsProFic,
                     &v.cdsCIAPFic,
                     v.cdsPos.FieldByName("CD_UNIDADE").AsInteger(),
                     dm().Usuario_Medico,
                     CodigosOdonto,
                     &contagemOdonto_};
  Aplica(PreparaFichaESUS(TVarianteESUS::Quadro, d));
}

// Carries out the decisions of the preparation in a fixed order: pages, enabling, bold and
// captions, then the handlers as if the user had acted. The handlers come last because they read
// the fields and the active page; the dental one gives up unless its page is already showing.
void TfraConsulta_Clinica_ESUS::Aplica(const TFichaPreparada& r) {
  if (TTabSheet* p = Pagina(r.Pagina)) pgcFichas.SetActivePage(p);
  const bool individual = r.Pagina == "tsIndividual";
  if (individual && Formulario) {
    // The form's procedures page stays; a kind the form does not prepare keeps the
    // pages its list row showed.
    tsIndividual_Procedimentos.SetTabVisible(true);
    // An empty inner page means the preparation had nothing to say about this kind of sheet, so
    // the tab keeps the state that MostraPagina gave it.
    if (!r.PaginaInterna.empty()) tsIndividual_Ficha.SetTabVisible(r.FichaVisivel);
  } else if (individual) {
    tsIndividual_Ficha.SetTabVisible(r.FichaVisivel);
    tsIndividual_Procedimentos.SetTabVisible(r.ProcedimentosVisivel);
  }
  if (r.Pagina == "tsVacinacao") fraVacinas->Prepara();
  if (TTabSheet* p = Pagina(r.PaginaInterna)) {
    if (p->PageControl()) p->PageControl()->SetActivePage(p);
  }
  // The form leaves the performing professional's panel as it is.
  if (!Formulario) {
    pnExecutante_FP.SetEnabled(r.ExecutanteHabilitado);
    btnBusca_Profissional_Pos.SetEnabled(r.ExecutanteHabilitado);
  }
  // Outside the vaccination sheet both boxes are enabled; on it they follow the patient's sex as
  // the preparation decided.
  for (const char* c : {"dbxESUS_PAC_GESTANTE_V", "dbxFLG_VD_PUERPERA_V"})
    if (auto* k = Find<TDBCheckBox>(c)) k->SetEnabled(r.Pagina != "tsVacinacao" || r.FemininoHabilitado);
  dbxFLG_PROB_HIPERTENSAO.SetFontBold(r.NegritoHipertensao);
  dbxFLG_PROB_DIABETES.SetFontBold(r.NegritoDiabetes);
  if (auto* k = Caixa("FAI_P_EXAMCOLO")) k->SetFontBold(r.NegritoCitopatologico);
  lblI4.SetCaption(r.I4);
  lblI5_Penta.SetCaption(r.I5Penta);
  lblI5_VIP.SetCaption(r.I5VIP);
  if (r.DestacarGestante) DestacarGestante();
  // The DUM rules run before the replayed clicks, because the prenatal click reads ESUS_DUM to
  // decide whether there is something to count.
  if (r.SaidaDUM) dbeESUS_DUMExit();
  for (const std::string& c : r.Cliques) {
    if (c == "dbxFLG_PROB_PRENATAL") dbxFLG_PROB_PRENATALClick();
    else if (c == "dbxFLG_PROB_DIABETES") dbxFLG_PROB_DIABETESClick();
    else if (c == "dbxFLG_PROB_HIPERTENSAO") dbxFLG_PROB_HIPERTENSAOClick();
  }
  if (r.VerificaSADT) ESUS_Verifica_SADT(cdsProcESUS, dmVel().cdsESUS, dmVel().cdsPos);
  if (individual) ESUS_Verifica_CID();
  // Spreads the labels again after the captions of I4 and I5 were set directly above, without
  // passing through a handler that does so.
  if (r.MostraIndicadores) Mostra_Indicadores();
  if (r.Pagina == "tsOdontologica") {
    // The attendance type comes first, as it may clear the consultation type that the second call
    // reads.
    dbrFLG_TIPO_ORIGEM_ODONTOChange();
    dbrFLG_TIPO_CONSULTA_ODONTOChange();
  }
  if (r.Pagina == "tsVisita") dbcESUS_VD_DESFECHOChange();
  if (r.Pagina == "tsElegibilidade") dbrFAE_CONCLUSAOChange();
}

// Takes a snapshot of the host's procedures for the clinical and eye-care origins; later changes
// in the host do not reach it until the next call. In the other cases the dataset stays closed.
// Ajustar must have set _Origem before.
void TfraConsulta_Clinica_ESUS::UniFrameReady(TClientDataSet* ProcedimentosHost) {
  cdsProFic.Close();
  if ((_Origem == TOrigem::orClinica || _Origem == TOrigem::orOftalmo) && ProcedimentosHost && ProcedimentosHost->Active())
    cdsProFic.SetData(ProcedimentosHost->Data());
}

// ---------------------------------------------------------------- completeness

namespace {
// The checks' control names that this frame names by their page.
struct TFocoQ {
  // Regra is the name the check reports and Controle the name of the matching control in this
  // frame.
  const char *Regra, *Controle;
};
// Translation of the checks' names. A name without an entry is searched as it stands. Plain
// "dbcESUS_LOCAL" means the home-care combo, while the other sheets report a name of their own,
// such as "dbcESUS_LOCAL_VACINA" for vaccination.
constexpr TFocoQ kQFocos[] = {
    {"dbcESUS_LOCAL_VACINA", "dbcESUS_LOCAL_tsVacinacao_Ficha"},
    {"dbcESUS_LOCAL_FP", "dbcESUS_LOCAL_tsIndividual_Procedimentos"},
    {"dbrESUS_LOCAL", "dbcESUS_LOCAL_tsOdontologica_Ficha"},
    {"dbcESUS_LOCAL", "dbcESUS_LOCAL_tsDomiciliar_Ficha"},
    {"dbcESUS_MODALIDADE_AD_AD", "dbcESUS_MODALIDADE_AD_tsDomiciliar_Ficha"},
    {"dbcFLG_AD_TIPO", "dbcFLG_AD_TIPO_tsDomiciliar_Ficha"},
    {"dbcESUS_LOCAL_ALIMENTAR", "dbcESUS_LOCAL_tsAlimentar_Ficha"},
    {"dbcFLG_LEITE_PEITO", "dbcFLG_LEITE_PEITO_tsMCA_Menos6"},
    {"dbcFLG_LEITE_PEITO_1", "dbcFLG_LEITE_PEITO_tsMCA_6a23"},
    {"dbcFLG_REFEICAO_TV", "dbcFLG_REFEICAO_TV_tsMCA_Mais23"},
    {"dbrFAE_PROCEDENCIA", "dbcFAE_PROCEDENCIA_tsElegibilidade_Ficha"},
    {"dbeCD_CID_", "dbeCD_CID_FAE"},
    {"dbcESUS_LOCAL_INDIVIDUAL", "dbcESUS_LOCAL_tsIndividual_Ficha"},
    // The attendance form's names of the same controls.
    {"dbcFLG_TIPO_ORIGEM_ODONTO", "dbrFLG_TIPO_ORIGEM_ODONTO"},
    {"dbcFLG_TIPO_CONSULTA_ODONTO", "dbrFLG_TIPO_CONSULTA_ODONTO"},
    {"dbeCD_CID_AEA", "dbeCD_CID_FAE"},
    {"dbcFAE_CONCLUSAO", "dbrFAE_CONCLUSAO"},
    {"dbrFAE_DEST_ELEGIVEL", "dbcFAE_DEST_ELEGIVEL"},
    {"dbePESO_IND", "dbePESO"},
    {"dbeESTATURA_IND", "dbeESTATURA"},
};
// The attendance form's page controls, this frame's.
constexpr TFocoQ kQPaginas[] = {
    {"pgcOdontologico", "pgcOdontologica"},
    {"pgcAD", "pgcDomiciliar"},
    {"pgcESUS_CDS", "pgcFichas"},
};
}  // namespace

// Leads the user to a field that a check found missing. The three names are translated and looked
// up, and a name that finds nothing skips its step. The page is turned before the focus is set, so
// that the control is on the visible page when it receives it.
void TfraConsulta_Clinica_ESUS::MostraLacuna(const std::string& Paginas, const std::string& Aba, const std::string& Foco) {
  std::string paginas = Paginas;
  for (const TFocoQ& p : kQPaginas)
    if (Paginas == p.Regra) paginas = p.Controle;
  if (auto* pc = paginas.empty() ? nullptr : Find<TPageControl>(paginas)) {
    if (TTabSheet* t = Pagina(Aba)) pc->SetActivePage(t);
  }
  std::string nome = Foco;
  for (const TFocoQ& f : kQFocos)
    if (Foco == f.Regra) nome = f.Controle;
  TControl* c = nome.empty() ? nullptr : Find<TControl>(nome);
  // Vaccination controls belong to the inner frame, so that is searched second. If the control is
  // found there, its current-record page is opened before the focus moves.
  if (!c && fraVacinas) c = fraVacinas->Find<TControl>(nome);
  if (c) {
    // The vaccination block's own pages hold the vaccine list.
    if (fraVacinas && c->Owner() == fraVacinas)
      fraVacinas->pgcVacina_Registro.SetActivePage(&fraVacinas->tsVacina_Registro_Atual);
    c->SetFocus();
  }
}

// Stops the caller's save when something is missing: the user is taken to the field and EAbort is
// thrown, so code after this call runs only for a complete sheet. A caller must let the exception
// through or treat it as a refusal.
void TfraConsulta_Clinica_ESUS::VerificaCamposESUS() {
  const std::optional<TLacunaESUS> l = vel::VerificaCamposESUS(TVerificacaoESUS::Interativa, _Triagem, false);
  if (!l) return;
  MostraLacuna(l->Paginas, l->Aba, l->Foco);
  throw EAbort();
}

// Runs the same check in its silent mode and drops the result, so a gap neither moves the focus
// nor raises EAbort from here.
void TfraConsulta_Clinica_ESUS::VerificaCamposESUS_Silencio() {
  vel::VerificaCamposESUS(TVerificacaoESUS::Silenciosa, _Triagem, false);
}

// ---------------------------------------------------------------- exams

void TfraConsulta_Clinica_ESUS::btnIncluir_Exame_ESUSClick() {
  TdmVel& v = dmVel();
  if (!cdsProcESUS.Active()) return;
  // IncluiExame decides and its answer tells how much of the editor to reset. A repeated exam, or
  // one that has fixed boxes, clears the code but keeps the S and A ticks for the next one;
  // success clears all three. Any other answer leaves the entry for correction, and the focus
  // returns to the code in every case.
  const TInclusaoExame r =
      IncluiExame(cdsProcESUS, v.cdsPos, edCD_PROCED_FAI.Text(), chSolicitado.Checked(), chAvaliado.Checked(), Formulario);
  if (r == TInclusaoExame::Repetido || r == TInclusaoExame::Fixo) edCD_PROCED_FAI.SetText("");
  if (r == TInclusaoExame::Incluido) {
    edCD_PROCED_FAI.SetText("");
    chSolicitado.SetChecked(false);
    chAvaliado.SetChecked(false);
  }
  edCD_PROCED_FAI.SetFocus();
}

// Lifts the row into the editor and deletes it from the list. The row comes back only through the
// include button, so a user who clicks and then leaves has removed the exam. A pending edit is
// cancelled first, so the values copied are the stored ones.
void TfraConsulta_Clinica_ESUS::dbgExamesCellClick() {
  if (!cdsProcESUS.Active() || cdsProcESUS.IsEmpty()) return;
  if (EmEdicao(cdsProcESUS)) cdsProcESUS.Cancel();
  edCD_PROCED_FAI.SetText(TextoCampo(cdsProcESUS, "CD_PROCED"));
  chSolicitado.SetChecked(TextoCampo(cdsProcESUS, "FLG_SOLICITADO") == "S");
  chAvaliado.SetChecked(TextoCampo(cdsProcESUS, "FLG_AVALIADO") == "S");
  cdsProcESUS.Delete();
}

void TfraConsulta_Clinica_ESUS::ESUS_Verifica_CID() {
  // Used where filling the CID is a convenience: PreencheCID may post the procedures, and a
  // refused post must not stop the page from opening. The form's outer page change calls
  // PreencheCID directly to let such an error out.
  try {
    PreencheCID();
  } catch (const std::exception&) {
  }
}

// A blank CID of the complement takes the first filled one of the sheet's procedures.
void TfraConsulta_Clinica_ESUS::PreencheCID() {
  TdmVel& v = dmVel();
  // Nothing is written unless cdsESUS is already in edit, so merely viewing a record does not
  // change it.
  if (!EmEdicao(v.cdsESUS)) return;
  // Posts the procedure still being typed, so that its CID takes part in the search. The post
  // comes before the test for a filled CID and therefore happens even when nothing is copied.
  if (EmEdicao(v.cdsProFic)) v.cdsProFic.Post();
  if (!TextoCampo(v.cdsESUS, "CD_CID").empty() || !v.cdsProFic.Active() || v.cdsProFic.IsEmpty()) return;
  // The first filled CID in row order wins: with rows blank, "J45", "I10" the sheet gets "J45".
  // The loop moves the dataset's cursor, which stays on the row found, or at the end when none has
  // a CID.
  for (v.cdsProFic.First(); !v.cdsProFic.Eof(); v.cdsProFic.Next()) {
    const std::string cid = TextoCampo(v.cdsProFic, "CD_CID");
    if (cid.empty()) continue;
    v.cdsESUS.FieldByName("CD_CID").SetAsString(cid);
    break;
  }
}

// ---------------------------------------------------------------- highlights and hints

void TfraConsulta_Clinica_ESUS::DestacarGestante() {
  const bool g = TextoCampo(dmVel().cdsPos, "FLG_GESTANTE") == "S";
  lbESUS_DUM.SetFontBold(g);
  dbxFLG_PROB_PRENATAL.SetFontBold(g);
  for (const char* c : {"ESUS_S_SIFILIS", "ESUS_A_SIFILIS", "ESUS_S_HIV", "ESUS_A_HIV", "FAI_P_TRHIV", "FAI_P_TRSIFILI"})
    if (auto* k = Caixa(c)) k->SetFontBold(g);
  ValidarSexo();
}

// Only "F" enables; a blank or other value disables the pregnancy panel and the women-only boxes.
// Their stored values are left as they are.
void TfraConsulta_Clinica_ESUS::ValidarSexo() {
  const bool f = TextoCampo(dmVel().cdsPos, "SEXO") == "F";
  pnFAI_Gestante.SetEnabled(f);
  for (TDBCheckBox* k : mulheres_) k->SetEnabled(f);
}

void TfraConsulta_Clinica_ESUS::Mostra_Indicadores() {
  struct L {
    TLabel* l;
    int w;
  } ls[] = {{&LblI1, 105},       {&lblI2_Sifilis, 127}, {&lblI2_HIV, 120}, {&lblI3, 110}, {&lblI4, 197},
            {&lblI5_Penta, 114}, {&lblI5_VIP, 114},     {&lblI6, 174},     {&lblI7, 192}};
  int x = 0;
  // Places the labels side by side so that empty ones take almost no room: 1 pixel plus a gap of
  // 4. With only I6 filled, the seven labels before it use 7 * 5 = 35, so I6 stands at x = 35 and
  // I7 at 35 + 174 + 4 = 213. Call it after any caption changes.
  for (const L& i : ls) {
    const int w = Trim(i.l->Caption()).empty() ? 1 : i.w;
    i.l->SetBounds(x, 4, w, 17);
    x += w + 4;
  }
}

// Emphasises the two glycated haemoglobin boxes and shows how many were requested. The count is
// made only when the condition is ticked; unticking empties the caption, which lets
// Mostra_Indicadores close the gap.
void TfraConsulta_Clinica_ESUS::dbxFLG_PROB_DIABETESClick() {
  TdmVel& v = dmVel();
  const bool s = TextoCampo(v.cdsESUS, "FLG_PROB_DIABETES") == "S";
  for (const char* c : {"ESUS_S_HEMOGLOB", "ESUS_A_HEMOGLOB"})
    if (auto* k = Caixa(c)) k->SetFontBold(s);
  lblI7.SetCaption(s ? "I7: " + std::to_string(ContaHemoglobinas(v.cdsPos)) + " HG solicitadas no último semestre " : "");
  Mostra_Indicadores();
}

// Shows the count of blood pressure readings while hypertension is ticked. In the form, the
// Nefropatia and Neoplasia boxes call this too, but the caption still depends on
// FLG_PROB_HIPERTENSAO alone.
void TfraConsulta_Clinica_ESUS::dbxFLG_PROB_HIPERTENSAOClick() {
  TdmVel& v = dmVel();
  const bool s = TextoCampo(v.cdsESUS, "FLG_PROB_HIPERTENSAO") == "S";
  lblI6.SetCaption(s ? "I6: " + std::to_string(ContaAfericoesPA(v.cdsPos)) + " Aferições de PA no semestre " : "");
  Mostra_Indicadores();
}

void TfraConsulta_Clinica_ESUS::dbxFLG_PROB_PRENATALClick() {
  TdmVel& v = dmVel();
  const bool s = TextoCampo(v.cdsESUS, "FLG_PROB_PRENATAL") == "S";
  TField& dum = v.cdsESUS.FieldByName("ESUS_DUM");
  // The counts start from the DUM, so both the tick and the date are needed. If either is missing,
  // the four captions are emptied together, which avoids showing counts that belong to an earlier
  // date.
  if (s && !dum.IsNull()) {
    const TContagemPreNatal c = ContaPreNatal(v.cdsPos, dum.AsDateTime());
    LblI1.SetCaption("I1: " + std::to_string(c.PreNatais) + " PNs anteriores ");
    lblI2_Sifilis.SetCaption("I2: " + std::to_string(c.Sifilis) + " Ex. Sífilis anteriores ");
    lblI2_HIV.SetCaption("I2: " + std::to_string(c.HIV) + " Ex. HIV anteriores ");
    lblI3.SetCaption("I3: " + std::to_string(c.Odontologicas) + " FAOs anteriores ");
  } else {
    for (TLabel* l : {&LblI1, &lblI2_Sifilis, &lblI2_HIV, &lblI3}) l->SetCaption("");
  }
  Mostra_Indicadores();
}

// ---------------------------------------------------------------- field rules

void TfraConsulta_Clinica_ESUS::dbeESUS_DUMExit() {
  TdmVel& v = dmVel();
  if (!v.cdsESUS.Active() || !v.cdsPos.Active()) return;
  // Outside the form the rule is applied and nothing is asked. The form goes on below with a
  // question and a refresh of the prenatal counts.
  if (!Formulario) {
    SaidaDUM(v.cdsESUS, v.cdsPos.FieldByName("DATA").AsDateTime());
    return;
  }
  // SaidaDUMFormulario returns true for a date that looks wrong, and only then is the user asked.
  // Anything but Yes clears the date and returns to the field. The refresh after it runs either
  // way, so the counts match the date kept or vanish with the one cleared.
  if (SaidaDUMFormulario(v.cdsESUS, v.cdsPos.FieldByName("DATA").AsDateTime()) &&
      MensagemConfirmacao("A DUM informada parece estar errada!\r\rOs indicadores do SISAB poderão ser impactados por "
                          "isso!\r\rDeseja continuar mesmo assim?",
                          mtConfirmation, mbYesNo) != mrYes) {
    v.cdsESUS.FieldByName("ESUS_DUM").Clear();
    dbeESUS_DUM.SetFocus();
  }
  dbxFLG_PROB_PRENATALClick();
}

// Copies the type of attendance to the record's type of consultation: "C" becomes "D" and "U"
// stays "U". Other types return before the record is put into edit, so they leave it untouched.
void TfraConsulta_Clinica_ESUS::dbcFLG_TIPO_ORIGEMExit() {
  TdmVel& v = dmVel();
  const std::string t = TextoCampo(v.cdsESUS, "FLG_TIPO_ORIGEM");
  if (t != "C" && t != "U") return;
  EditaRegistro(v.cdsPos);
  v.cdsPos.FieldByName("FLG_TIPO_CONSULTA").SetAsString(t == "C" ? "D" : "U");
}

void TfraConsulta_Clinica_ESUS::dbeFLG_VD_MICROAREAExit() {
  TDataSet& e = dmVel().cdsESUS;
  if (!e.Active()) return;
  std::string t = TextoCampo(e, "FLG_VD_MICROAREA");
  if (t.empty()) return;
  EditaRegistro(e);
  // NormalizaMicroarea may rewrite t, so the dataset still holds the typed text and t the normal
  // form. A refused code is cleared and the focus goes back; a blank one was accepted earlier
  // without a check.
  if (!NormalizaMicroarea(t)) {
    Mensagem("Código inválido!", 2);
    e.FieldByName("FLG_VD_MICROAREA").Clear();
    dbeFLG_VD_MICROAREA.SetFocus();
    return;
  }
  // Written back only when normalising changed something, which spares the field a needless
  // change.
  if (t != TextoCampo(e, "FLG_VD_MICROAREA")) e.FieldByName("FLG_VD_MICROAREA").SetAsString(t);
}

// The reasons can be ticked only when the outcome is "1"; any other outcome, blank included,
// disables them. Ticks already stored are not removed. An error while reading the field leaves the
// boxes as they were.
void TfraConsulta_Clinica_ESUS::dbcESUS_VD_DESFECHOChange() {
  try {
    const bool realizada = TextoCampo(dmVel().cdsESUS, "ESUS_VD_DESFECHO") == "1";
    for (TDBCheckBox* k : motivosVisita_) k->SetEnabled(realizada);
  } catch (const std::exception&) {
  }
}

void TfraConsulta_Clinica_ESUS::dbrFLG_TIPO_ORIGEM_ODONTOChange() {
  try {
    TdmVel& v = dmVel();
    // The individual sheet has a combo on the same FLG_TIPO_ORIGEM column with another table of
    // types, so this rule is limited to the dental page and to a record in edit, where clearing a
    // field is possible.
    if (!EmEdicao(v.cdsESUS) || pgcFichas.ActivePage() != &tsOdontologica) return;
    const int ta = IndiceQ(TiposAtendimento(true), TextoCampo(v.cdsESUS, "FLG_TIPO_ORIGEM"));
    const THabilitaOdonto h = HabilitaTipoAtendimentoOdonto(ta, !TextoCampo(v.cdsESUS, "FLG_TIPO_CONSULTA_ODONTO").empty());
    dbrFLG_TIPO_CONSULTA_ODONTO.SetEnabled(h.TipoConsulta);
    // TratamentoConcluido has three states: negative leaves the box as it is, 1 enables it and 0
    // disables it.
    if (h.TratamentoConcluido >= 0) dbxFLG_COND_TRAT_CONC.SetEnabled(h.TratamentoConcluido == 1);
    // A consultation type that no longer applies is cleared, but only on a record marked "AOI", so
    // that other kinds of sheet do not lose a stored value.
    if (!h.TipoConsulta && TextoCampo(v.cdsPos, "FLG_FICHA_ESUS") == "AOI")
      v.cdsESUS.FieldByName("FLG_TIPO_CONSULTA_ODONTO").Clear();
    lbTipoConsulta.SetCaption(h.RotuloTipoConsulta);
  } catch (const std::exception&) {
  }
}

void TfraConsulta_Clinica_ESUS::dbrFLG_TIPO_CONSULTA_ODONTOChange() {
  TdmVel& v = dmVel();
  if (Formulario) {
    // Whatever the page and state: by the consultation type alone.
    const int i = IndiceQ(TiposConsultaOdonto(), TextoCampo(v.cdsESUS, "FLG_TIPO_CONSULTA_ODONTO"));
    // Positions 0 and 1 rule out discharge and position 2 rules out concluded treatment. With
    // position 1, discharge is disabled and concluded treatment enabled; with no type chosen the
    // index is -1 and both stay enabled.
    const bool alta = i != 0 && i != 1, concluido = i != 2;
    dbxFLG_COND_ALTA_FAO.SetEnabled(alta);
    dbxFLG_COND_TRAT_CONC.SetEnabled(concluido);
    // The boxes are enabled or disabled whatever the state, but a stored value is cleared only
    // while the record is in edit, since a field cannot be changed otherwise.
    if (EmEdicao(v.cdsESUS)) {
      if (!alta) v.cdsESUS.FieldByName("FLG_COND_ALTA").Clear();
      if (!concluido) v.cdsESUS.FieldByName("FLG_COND_TRAT_CONC").Clear();
    }
    return;
  }
  if (!EmEdicao(v.cdsESUS) || pgcFichas.ActivePage() != &tsOdontologica) return;
  const THabilitaConsultaOdonto h =
      HabilitaTipoConsultaOdonto(IndiceQ(TiposConsultaOdonto(), TextoCampo(v.cdsESUS, "FLG_TIPO_CONSULTA_ODONTO")),
                                 IndiceQ(TiposAtendimento(true), TextoCampo(v.cdsESUS, "FLG_TIPO_ORIGEM")));
  dbxFLG_COND_ALTA_FAO.SetEnabled(h.Alta);
  // A box the user can no longer reach must not keep its tick, so the column is cleared along with
  // disabling it.
  if (!h.Alta) v.cdsESUS.FieldByName("FLG_COND_ALTA").Clear();
  dbxFLG_COND_TRAT_CONC.SetEnabled(h.TratamentoConcluido);
  if (!h.TratamentoConcluido) v.cdsESUS.FieldByName("FLG_COND_TRAT_CONC").Clear();
}

// The fourth conclusion, index 3, opens the ineligibility reasons and closes the eligible
// destination; the first three do the opposite. With nothing chosen the index is -1, which leaves
// the destination open and the reasons closed.
void TfraConsulta_Clinica_ESUS::dbrFAE_CONCLUSAOChange() {
  const int i = IndiceQ(ConclusoesElegibilidade(), TextoCampo(dmVel().cdsESUS, "FAE_CONCLUSAO"));
  dbcFAE_DEST_ELEGIVEL.SetEnabled(i < 3);
  gbDestino_Inelegivel.SetEnabled(i == 3);
  for (TDBCheckBox* k : inelegivel_) k->SetEnabled(i == 3);
}

// Finds the column's limit and validates the field when the edit is left. The record is put into
// edit beforehand only if the value exceeds the limit, so leaving an empty or acceptable quantity
// does not start an edit: with a limit of 4, a 5 does and a 4 does not.
void TfraConsulta_Clinica_ESUS::QuantidadeSaiu(const std::string& Coluna) {
  for (const TQuantidadeOdonto& q : QuantidadesOdonto())
    if (q.Coluna == Coluna) {
      TDataSet& e = dmVel().cdsESUS;
      TField& f = e.FieldByName(Coluna);
      if (!f.IsNull() && f.AsInteger() > q.Limite) EditaRegistro(e);
      ValidarQuantidade(f, q.Limite);
    }
}

// Erasing an exam's date clears its result with it.
void TfraConsulta_Clinica_ESUS::ZikaDataSaiu(const std::string& Exame) {
  TDataSet& e = dmVel().cdsESUS;
  // Acts only when the date is empty and a result is still there. Leaving a field that was empty
  // all along therefore does not put the record into edit.
  if (!e.Active() || !e.FieldByName("DT_ZM_" + Exame).IsNull() || e.FieldByName("FLG_RES_" + Exame).IsNull()) return;
  EditaRegistro(e);
  e.FieldByName("FLG_RES_" + Exame).Clear();
}

// ---------------------------------------------------------------- procedure grids

void TfraConsulta_Clinica_ESUS::IncluiLinha() {
  if (!cdsProcESUS.Active()) return;
  if (EmEdicao(cdsProcESUS)) cdsProcESUS.Post();
  cdsProcESUS.Append();
}

void TfraConsulta_Clinica_ESUS::ExcluiLinha() {
  if (!cdsProcESUS.Active() || cdsProcESUS.IsEmpty()) return;
  // A row never posted is undone with Cancel, as it is not stored yet; a posted one, even if being
  // edited, is deleted.
  if (cdsProcESUS.State() == dsInsert) cdsProcESUS.Cancel();
  else cdsProcESUS.Delete();
}

// Keyboard work for both procedure grids. F2, reached as F1 + 1, opens the search for the current
// row, Insert adds a row and Delete removes one. An EAbort from a refused post ends the key
// quietly, while other errors reach the caller, except those caught for the Up key.
void TfraConsulta_Clinica_ESUS::GradeTecla(TDBGrid& Grade, int& Key) {
  if (Grade.ReadOnly() || !cdsProcESUS.Active()) return;
  try {
    if (Key == vk::F1 + 1) {
      EditaRegistro(cdsProcESUS);
      PesquisaProcedimento(cdsProcESUS.FieldByName("CD_PROCED"), "");
    } else if (Key == vk::Insert) {
      IncluiLinha();
      // The form's new row opens the procedure search at once.
      if (Formulario && cdsProcESUS.State() == dsInsert) PesquisaProcedimento(cdsProcESUS.FieldByName("CD_PROCED"), "");
    } else if (Key == vk::Down) {
      // Down first posts a row in edit; only when nothing is pending does it append, and then just
      // from the last row or an empty list. On a last row being typed, the first press stores it
      // and the second opens a new one.
      if (EmEdicao(cdsProcESUS)) cdsProcESUS.Post();
      else if (cdsProcESUS.IsEmpty() || cdsProcESUS.RecNo() == cdsProcESUS.RecordCount()) cdsProcESUS.Append();
    } else if (Key == vk::Up) {
      // Moving up from a row that cannot be stored discards it, which rids the grid of a new row
      // left blank. The error is swallowed here, whatever its kind.
      if (EmEdicao(cdsProcESUS)) {
        try {
          cdsProcESUS.Post();
        } catch (const std::exception&) {
          // The form keeps the refused row for correction.
          if (!Formulario && EmEdicao(cdsProcESUS)) cdsProcESUS.Cancel();
        }
      }
    } else if (Key == vk::Delete) {
      ExcluiLinha();
    }
  } catch (const EAbort&) {
    // the check told why
  }
}

// ---------------------------------------------------------------- pickers

void TfraConsulta_Clinica_ESUS::PesquisaProcedimento(TField& Campo, const std::string& Condicao) {
  TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
  if (!Condicao.empty()) p.Com("CONDICAO", Variant(Condicao));
  const TResultadoTela r = AbreTela(p, "Procedimentos");
  if (r.ModalResult != mrOk || r.Valor("CD_PROCED").IsNull()) return;
  EditaRegistro(Campo.DataSet());
  Campo.SetAsString(r.Valor("CD_PROCED").AsString());
}

void TfraConsulta_Clinica_ESUS::PesquisaExame() {
  TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
  // Limits the search to procedure codes beginning with 02. The choice goes to the editor's code
  // box, not to the list; the user still has to tick S or A and include it. The focus returns to
  // the box even after a cancel.
  p.Com("CONDICAO", Variant("P.CD_PROCED LIKE '02%'"));
  const TResultadoTela r = AbreTela(p, "Procedimentos");
  if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) edCD_PROCED_FAI.SetText(r.Valor("CD_PROCED").AsString());
  edCD_PROCED_FAI.SetFocus();
}

void TfraConsulta_Clinica_ESUS::PesquisaCID(TField& Campo) {
  TfrmPesq_CID& p = frmPesq_CID();
  // The search form is shared between calls, so a procedure left by PesquisaCIDFormulario has to
  // be cleared, or it would narrow this search too. The patient's sex is given as the filter
  // instead.
  p.Procedimento.clear();
  p.Sexo = TextoCampo(dmVel().cdsPos, "SEXO");
  if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty()) {
    EditaRegistro(Campo.DataSet());
    Campo.SetAsString(TextoCampo(p.cdsPesquisa, "CD_CID"));
  }
}

void TfraConsulta_Clinica_ESUS::PesquisaCIAP(TField& Campo, bool SemExcluidos) {
  // The dataset goes into edit before the search, because PesquisaCampoFiltro receives the field
  // itself to fill. SemExcluidos selects the filter that leaves out the codes not accepted as the
  // first CIAP.
  EditaRegistro(Campo.DataSet());
  PesquisaCampoFiltro("CIAP", "CADCIAP", "CD_SIA", "DE_CIAP", SemExcluidos ? kQFiltroCiap1 : kQFiltroCiap3, Campo);
}

void TfraConsulta_Clinica_ESUS::PesquisaPosto() {
  TdmVel& v = dmVel();
  TPedidoTela p{"", "frmPesq_Lotacao", 0};
  p.Com("UNIDADE", Variant("A"));
  const TResultadoTela r = AbreTela(p, "Lotações");
  if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return;
  EditaRegistro(v.cdsPos);
  // Professional and specialty are taken from the same chosen row and written together, so that
  // the pair stays consistent. Without a professional in the result neither is touched.
  v.cdsPos.FieldByName("CD_MEDICO_POS").SetValue(r.Valor("CD_MEDICO"));
  v.cdsPos.FieldByName("CD_ESPEC_POS").SetValue(r.Valor("CD_ESPEC"));
}

// Opens the national vaccination card for the patient's NMATRICULA. The first parameter tells that
// screen it was called from another one; its result is not used.
void TfraConsulta_Clinica_ESUS::CarteiraNacional() {
  TPedidoTela p{"", "frmCarteira_Nacional", 1};
  p.Com("ChamadaPorOutraTela", Variant(true)).Com("NMATRICULA", dmVel().cdsPos.FieldByName("NMATRICULA").Value());
  AbreTela(p, "Carteira Nacional de Vacinação");
}

}  // namespace vel
