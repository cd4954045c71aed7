// The completeness checks of the e-SUS complement as one table of cases: per record
// kind and check (the frame's interactive and silent ones, the attendance form's),
// the mark it gives and the first gap with its message and focus.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "esus/u_verificacao_esus.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm_velantrio.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"

using namespace vel;

namespace {

using Valores = std::vector<std::pair<std::string, std::string>>;

// Derives the field type from the column name, since the case tables hold plain text. The rfind
// test at position 0 is a prefix match, so DT_ZM_TOMOGRAFIA becomes a date and FAO_Q_FLUOR an
// integer. A name matched by none of the tests falls to string, so a new date or numeric column
// used by a case needs an entry here or the checks will meet a text field.
TFieldType Tipo(const std::string& c) {
  if (c == "ESUS_DUM" || c.rfind("DT_ZM_", 0) == 0) return ftDate;
  if (c == "PESO" || c == "ESTATURA") return ftFloat;
  if (c == "IDADE_MESES" || c.rfind("FAO_Q_", 0) == 0) return ftInteger;
  return ftString;
}

// One row holding the values given ("" null; dates as "0" for the zero date or
// "2031-05-01" style).
void Monta(TClientDataSet& ds, const Valores& v) {
  // Later pairs overwrite earlier ones here, which is what lets a case replace a value of its base
  // row. Mais(kAOI, {{"FLG_VB_DOR", "N"}}) carries FLG_VB_DOR twice, S then N, and the dataset
  // gets one column holding N. Without this step the same name would be defined twice.
  std::map<std::string, std::string> ultimo;
  for (auto& [c, x] : v) ultimo[c] = x;
  for (auto& [c, x] : ultimo) {
    TFieldDef d;
    d.Name = c;
    d.DataType = Tipo(c);
    // The size belongs to text alone. 40 characters is enough for the codes and flags in these
    // tables; a longer value in a new case would need more.
    d.Size = d.DataType == ftString ? 40 : 0;
    ds.FieldDefs.push_back(d);
  }
  ds.CreateDataSet();
  ds.Append();
  for (auto& [c, x] : ultimo) {
    // An empty text keeps its column but leaves it unset in the appended row. A case can therefore
    // tell a blank field from a column that its row does not have at all.
    if (x.empty()) continue;
    TField& f = ds.FieldByName(c);
    // The date text is not parsed: "0" stores the zero date and whatever else is not empty stores
    // 1 May 2031. That is why the Zika rows can write just "d" for a filled date.
    if (Tipo(c) == ftDate) f.SetAsDateTime(x == "0" ? 0.0 : EncodeDate(2031, 5, 1));
    else if (Tipo(c) == ftFloat) f.SetAsFloat(std::stod(x));
    else if (Tipo(c) == ftInteger) f.SetAsInteger(std::stoi(x));
    else f.SetAsString(x);
  }
  ds.Post();
}

// A complete individual sheet, from which the cases blank or change one value at a time. The
// suture flag matters to the form: with it blanked, the question about having no procedure
// appears.
const Valores kIND = {
    {"ESUS_LOCAL", "1"}, {"FLG_TIPO_ORIGEM", "C"}, {"FLG_PROB_ASMA", "S"}, {"FLG_COND_ALTA", "S"}, {"FAI_P_SUTURA", "S"}};
// Place and one procedure, with no origin, problem or conduct. This is enough for the procedures
// rules and is also fed to an AI sheet to show that the unreleased form applies those rules
// instead of the individual ones.
const Valores kPRC = {{"ESUS_LOCAL", "1"}, {"FAI_P_SUTURA", "S"}};
// A complete dental sheet whose origin is not the scheduled one, so no consultation type is asked
// for. It has no procedure flag, which makes it incomplete as soon as the interactive check runs
// in screening.
const Valores kAOI = {{"ESUS_LOCAL", "1"}, {"FLG_TIPO_ORIGEM", "E"}, {"FLG_VB_DOR", "S"}, {"FLG_COND_ALTA", "S"}};
// Complete except that its CID, N40, is refused for the female patient the loop sets up. The
// interactive case therefore fails on this base as it stands, while the silent one gives S.
const Valores kAD = {{"ESUS_LOCAL", "4"}, {"ESUS_MODALIDADE_AD", "01"}, {"FLG_AD_TIPO", "P"}, {"CD_CID", "N40"}};
// Outcome 1 with one motive. The cases about a missing motive write their own short rows instead
// of blanking this one.
const Valores kVD = {{"ESUS_VD_DESFECHO", "1"}, {"FLG_VD_PERIODICA", "S"}};
// One exam with both its date and its result. Adding a second date without a result, as the
// Olhinho case does, is what breaks the pair.
const Valores kNZM = {{"DT_ZM_TOMOGRAFIA", "d"}, {"FLG_RES_TOMOGRAFIA", "1"}};
// Conclusion 2 with a destination filled in. The cases switch the conclusion to 4, where a reason
// such as FAE_FLG_SOCIAL takes the destination's place, or to 9, where the destination is still
// required.
const Valores kAEA = {{"FAE_PROCEDENCIA", "1"}, {"CD_CID", "A09.0"}, {"FAE_CONCLUSAO", "2"}, {"FAE_DEST_ELEGIVEL", "1"}};
// Answers S to the listed markers and sets the age in months as text. The age may be "", which
// Monta leaves null; the check then uses the first age band.
Valores Marcadores(std::initializer_list<const char*> l, const char* meses) {
  Valores v = {{"ESUS_LOCAL", "1"}, {"IDADE_MESES", meses}};
  for (const char* c : l) v.push_back({c, "S"});
  return v;
}
// A braced list held by auto is a std::initializer_list, which does not own its elements. At
// namespace scope the array behind it lasts for the whole run, so these lists can be passed around
// freely; one returned from a function could not.
const auto kMenos6 = {"FLG_LEITE_PEITO", "FLG_MINGAU", "FLG_AGUA_CHA", "FLG_LEITE_VACA",  "FLG_FORMULA",
                      "FLG_FRUTA_SUCO",  "FLG_FRUTA",  "FLG_SAL",      "FLG_COMIDA_OUTRA"};
// The middle band. It shares names with the first one but also asks for quantities and the form of
// the salt meal, so the first band's list fails at 6 months while this one passes at 23.
const auto k6a23 = {"FLG_LEITE_PEITO",  "FLG_FRUTA",      "FLG_FRUTA_QTD",   "FLG_SAL",      "FLG_SAL_QTD",
                    "FLG_SAL_FORMA",    "FLG_LEITE_VACA", "FLG_MINGAU",      "FLG_IOGURTE",  "FLG_LEGUME",
                    "FLG_ALARANJADO",   "FLG_VERDURA",    "FLG_CARNE",       "FLG_FIGADO",   "FLG_FEIJAO",
                    "FLG_ARROZ_BATATA", "FLG_EMBUTIDO",   "FLG_BEBIDA_DOCE", "FLG_MACARRAO", "FLG_BISCOITO"};
// The band from 24 months on, the only one of the three lists with FLG_REFEICAO_TV. Blanking that
// marker is how its incomplete case is made.
const auto kMais23 = {"FLG_REFEICAO_TV", "FLG_FEIJAO",      "FLG_FRUTA",    "FLG_VERDURA",
                      "FLG_EMBUTIDO",    "FLG_BEBIDA_DOCE", "FLG_MACARRAO", "FLG_BISCOITO"};

// The base is taken by value, so the shared constants stay as they are. The extra pairs must go
// after the base because Monta lets the last value of a name win.
Valores Mais(Valores base, const Valores& extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

// Short names that keep the table rows readable: the frame's interactive check, the frame's silent
// check and the attendance form's check.
constexpr auto I = TVerificacaoESUS::Interativa, S = TVerificacaoESUS::Silenciosa, F = TVerificacaoESUS::Formulario;

// One row of the table, filled by position, so the order of the members is part of every row. The
// first seven have no default and are written out in each case; a new member belongs at the end
// with a default, or the existing rows would shift.
struct Caso {
  const char* nome;
  TVerificacaoESUS variante;
  const char* tipo;
  const char* cbo;
  Valores esus;
  // Independent of the gap: a row can expect S together with a message, as when the form asks
  // whether to go on without procedures.
  const char* marca;      // the mark given
  const char* mensagem;   // the gap's message (nullptr: none; "": told by the sex rule)
  const char* foco = "";  // its control
  // Pairs laid over the loop's default encounter, so a row names just what differs. {"PESO",
  // "501"} replaces the null weight and leaves the patient female and not pregnant.
  Valores ficha = {};     // more of the encounter (FLG_ESUS, SEXO, PESO ...)
  int vacinas = 0;
  // The last flag stands for a Yes already given, and the loop copies it to both questions, the
  // missing DUM and the missing procedures.
  bool triagem = false, libera = true, confirmado = false;
  std::vector<std::string> procedimentos = {};
  bool limpar = false;  // the sex rule asked to clear the field it refused
};

constexpr const char* kCbo = "A especialidade informada não é compatível com este tipo de Ficha! Verifique.";
// The texts are compared character by character, so the \r breaks count. For a zero date the check
// gives N and this question; once confirmed, the same row gives S and no gap.
constexpr const char* kDum =
    "Esta ficha foi registrada como de gestante, porém a Data da Última Menstruação(DUM) da paciente não foi "
    "informada!\r\rOs indicadores do SISAB poderão ser impactados por isso!\r\rDeseja realmente continuar sem informar?";
// Unlike the DUM question, this one comes with the mark S: the sheet counts as complete while the
// form still has something to ask.
constexpr const char* kSemProc =
    "Não foi informado nenhum procedimento na aba Ficha de Procedimentos!\rDeseja continuar mesmo assim?";

}  // namespace

TEST(VerificacaoESUS, RuleTableByKindAndCheck) {
  // Rows often come in pairs that differ in one value and so pin a limit or a choice of rules.
  // Weight passes at 1 and 500 and fails at 0 and 501; height passes at 250 and fails at 29 and
  // 251; code 226310 passes in the frame and fails in the form for the same PRC sheet. When a rule
  // changes, both rows of its pair need a look.
  const Caso casos[] = {
      // vaccination
      {"V sem vacinas", I, "V", "225125", {{"ESUS_LOCAL", "1"}}, "N", "Informe pelo menos uma vacina!", "cbVacina"},
      {"V sem local",
       I,
       "V",
       "225125",
       {{"ESUS_LOCAL", ""}},
       "N",
       "O local do atendimento é obrigatório!",
       "dbcESUS_LOCAL_VACINA",
       {},
       1},
      {"V completa", I, "V", "225125", {{"ESUS_LOCAL", "1"}}, "S", nullptr, "", {}, 1},
      {"V silenciosa sem vacinas", S, "V", "225125", {{"ESUS_LOCAL", "1"}}, "N", nullptr},
      // the CBO first in the frame
      {"X sem CBO", I, "X", "", kIND, "S", nullptr},
      {"AIS sem CBO", I, "AIS", "", kIND, "N", kCbo},
      {"AIS sem CBO silenciosa", S, "AIS", "", kIND, "N", nullptr},
      // dental: the consultation type only for a scheduled one
      {"AOI escuta inicial", I, "AOI", "223208", kAOI, "S", nullptr},
      {"AOI agendada sem tipo", I, "AOI", "223208", Mais(kAOI, {{"FLG_TIPO_ORIGEM", "A"}}), "N",
       "O tipo de consulta é obrigatório!", "dbrFLG_TIPO_CONSULTA_ODONTO"},
      {"AOI agendada com tipo", I, "AOI", "223208",
       Mais(kAOI, {{"FLG_TIPO_ORIGEM", "A"}, {"FLG_TIPO_CONSULTA_ODONTO", "P"}}), "S", nullptr},
      {"AOI sem vigilância", I, "AOI", "223208", Mais(kAOI, {{"FLG_VB_DOR", "N"}}), "N",
       "Informe ao menos \"uma\" opção de \"Vigilância em Saúde Bucal\"!", "dbxFLG_VB_ABCESSO"},
      {"AOI triagem: procedimentos",
       I,
       "AOI",
       "223208",
       Mais(kAOI, {{"ESUS_LOCAL", "1"}}),
       "N",
       "Informe ao menos \"um\" \"Procedimento/Pequena Cirurgia\"!",
       "dbxFAI_P_ACUPUNTU",
       {},
       0,
       true},
      {"AOI triagem com procedimento",
       I,
       "AOI",
       "223208",
       Mais(kAOI, {{"FAI_P_SUTURA", "S"}}),
       "T",
       nullptr,
       "",
       {},
       0,
       true},
      {"AOI triagem já S",
       I,
       "AOI",
       "223208",
       Mais(kAOI, {{"FAI_P_SUTURA", "S"}}),
       "S",
       nullptr,
       "",
       {{"FLG_ESUS", "S"}},
       0,
       true},
      {"AOI triagem silenciosa: dental", S, "AOI", "223208", kAOI, "S", nullptr, "", {}, 0, true},
      // home care: the CID's sex only in the interactive check
      {"AD CID de homem", I, "AD", "225125", kAD, "N", "", "dbeCD_CID_AD"},
      {"AD CID de homem silenciosa", S, "AD", "225125", kAD, "S", nullptr},
      {"AD sem modalidade", I, "AD", "225125", Mais(kAD, {{"ESUS_MODALIDADE_AD", ""}}), "N",
       "A modalidade do atendimento é obrigatória!", "dbcESUS_MODALIDADE_AD_AD"},
      // home visit: motives only for a visit made
      {"VD recusada sem motivo", I, "VD", "515105", {{"ESUS_VD_DESFECHO", "2"}}, "S", nullptr},
      {"VD realizada sem motivo",
       I,
       "VD",
       "515105",
       {{"ESUS_VD_DESFECHO", "1"}},
       "N",
       "Informe ao menos \"um\" \"Motivo da Visita\"!",
       "dbxFLG_VD_CADASTRO"},
      {"VD sem desfecho",
       I,
       "VD",
       "515105",
       {{"ESUS_VD_DESFECHO", ""}},
       "N",
       "O desfecho do atendimento domiciliar é obrigatório!",
       "dbcESUS_VD_DESFECHO"},
      {"VD sem desfecho no formulário",
       F,
       "VD",
       "515105",
       {{"ESUS_VD_DESFECHO", ""}},
       "N",
       "O desfecho do atendimento domiciliar é obrigatório",
       "dbcESUS_VD_DESFECHO"},
      {"VD completa", I, "VD", "515105", kVD, "S", nullptr},
      // food markers by age band
      {"MCA 5 meses", I, "MCA", "225125", Marcadores(kMenos6, "5"), "S", nullptr},
      {"MCA nula: primeira faixa", I, "MCA", "225125", Marcadores(kMenos6, ""), "S", nullptr},
      {"MCA 5 sem sal", I, "MCA", "225125", Mais(Marcadores(kMenos6, "5"), {{"FLG_SAL", ""}}), "N",
       "Informe todos os Marcadores de Consumo Alimentar!", "dbcFLG_LEITE_PEITO"},
      {"MCA 6 com a primeira faixa", I, "MCA", "225125", Marcadores(kMenos6, "6"), "N",
       "Informe todos os Marcadores de Consumo Alimentar!", "dbcFLG_LEITE_PEITO_1"},
      {"MCA 23", I, "MCA", "225125", Marcadores(k6a23, "23"), "S", nullptr},
      {"MCA 24", I, "MCA", "225125", Marcadores(kMais23, "24"), "S", nullptr},
      {"MCA 24 sem TV", I, "MCA", "225125", Mais(Marcadores(kMais23, "24"), {{"FLG_REFEICAO_TV", ""}}), "N",
       "Informe todos os Marcadores de Consumo Alimentar!", "dbcFLG_REFEICAO_TV"},
      {"MCA sem local no formulário", F, "MCA", "225125", Mais(Marcadores(kMais23, "24"), {{"ESUS_LOCAL", ""}}), "N",
       "O local do atendimento é obrigatório! Verifique.", "dbcESUS_LOCAL_ALIMENTAR"},
      // zika pairs
      {"NZM só tomografia", I, "NZM", "225125", kNZM, "S", nullptr},
      {"NZM sem exames",
       I,
       "NZM",
       "225125",
       {{"DT_ZM_OLHINHO", ""}},
       "N",
       "Informe a realização de pelo menos um(1) exame!",
       "dbeDT_ZM_OLHINHO"},
      {"NZM olhinho sem resultado", I, "NZM", "225125", Mais(kNZM, {{"DT_ZM_OLHINHO", "d"}}), "N",
       "Informe o resultado do teste do Olhinho!", "dbcFLG_RES_OLHINHO"},
      // eligibility: the conclusion as the combo shows it
      {"AEA AD2 com destino", I, "AEA", "225125", kAEA, "S", nullptr},
      {"AEA inelegível sem motivo", I, "AEA", "225125", Mais(kAEA, {{"FAE_CONCLUSAO", "4"}}), "N",
       "Informe o destino do paciente!", "dbxFAE_FLG_INSTABILIDADE"},
      {"AEA inelegível com motivo", I, "AEA", "225125",
       Mais(kAEA, {{"FAE_CONCLUSAO", "4"}, {"FAE_DEST_ELEGIVEL", ""}, {"FAE_FLG_SOCIAL", "S"}}), "S", nullptr},
      {"AEA conclusão desconhecida sem destino", I, "AEA", "225125",
       Mais(kAEA, {{"FAE_CONCLUSAO", "9"}, {"FAE_DEST_ELEGIVEL", ""}}), "N", "Informe o destino do paciente!",
       "dbcFAE_DEST_ELEGIVEL"},
      // individual: pregnancy and sex rules
      {"gestante sem DUM",
       I,
       "AI",
       "225125",
       kIND,
       "N",
       "Informe a data da Última Menstruação da Paciente!",
       "dbeESUS_DUM",
       {{"FLG_GESTANTE", "S"}}},
      {"gestante DUM zero: pergunta",
       I,
       "AI",
       "225125",
       Mais(kIND, {{"ESUS_DUM", "0"}}),
       "N",
       kDum,
       "dbeESUS_DUM",
       {{"FLG_GESTANTE", "S"}}},
      {"gestante DUM zero: Sim",
       I,
       "AI",
       "225125",
       Mais(kIND, {{"ESUS_DUM", "0"}}),
       "S",
       nullptr,
       "",
       {{"FLG_GESTANTE", "S"}},
       0,
       false,
       true,
       true},
      {"gestante sem DUM silenciosa", S, "AI", "225125", kIND, "S", nullptr, "", {{"FLG_GESTANTE", "S"}}},
      {"CID de homem", I, "AI", "225125", Mais(kIND, {{"CD_CID", "N40"}}), "N", "", "dbeCD_CID"},
      {"CID de homem silenciosa", S, "AI", "225125", Mais(kIND, {{"CD_CID", "N40"}}), "S", nullptr},
      {"problema só pelo CID", I, "AI", "225125", Mais(kIND, {{"FLG_PROB_ASMA", "N"}, {"CD_CID", "J45"}}), "S", nullptr},
      {"sem conduta", I, "AI", "225125", Mais(kIND, {{"FLG_COND_ALTA", ""}}), "N",
       "Informe ao menos \"uma\" opção de \"Conduta\"!", "dbxFLG_COND_RET_AGENDADO"},
      // procedures
      {"PRC 226310 no quadro", I, "PRC", "226310", kPRC, "S", nullptr},
      {"PRC 226310 no formulário", F, "PRC", "226310", kPRC, "N", kCbo},
      {"PRC 515105 no formulário", F, "PRC", "515105", kPRC, "S", nullptr},
      {"PRC escuta no quadro", I, "PRC", "225125", {{"ESUS_LOCAL", "1"}, {"FLG_FP_ESCUTA", "S"}}, "S", nullptr},
      {"PRC escuta no formulário",
       F,
       "PRC",
       "225125",
       {{"ESUS_LOCAL", "1"}, {"FLG_FP_ESCUTA", "S"}},
       "N",
       "Informe ao menos \"um\" \"Procedimento/Pequena Cirurgia\"!",
       "dbxFAI_P_ACUPUNTU"},
      // the form's own choice of rules
      {"formulário AI sem liberação", F, "AI", "225125", kPRC, "T", nullptr, "", {}, 0, false, false},
      {"formulário AI sem liberação já S", F, "AI", "225125", kPRC, "S", nullptr, "", {{"FLG_ESUS", "S"}}, 0, false, false},
      {"formulário AI liberado", F, "AI", "225125", kIND, "S", nullptr},
      // a sheet the return rejected is corrected as the individual sheet it was sent as
      {"formulário AI rejeitado sem liberação: individual",
       F,
       "AI",
       "225125",
       Mais(kIND, {{"FAI_P_SUTURA", ""}}),
       "S",
       kSemProc,
       "dbcESUS_LOCAL_FP",
       {{"FLG_ESUS", "X"}},
       0,
       false,
       false},
      {"formulário AI rejeitado sem conduta",
       F,
       "AI",
       "225125",
       Mais(kIND, {{"FLG_COND_ALTA", ""}}),
       "N",
       "Informe ao menos \"uma\" opção de \"Conduta\"",
       "dbxFLG_COND_RET_AGENDADO",
       {{"FLG_ESUS", "X"}},
       0,
       false,
       false},
      {"formulário AIS: individual", F, "AIS", "225125", kIND, "S", nullptr},
      {"formulário AIT sem local", F, "AIT", "225125", Mais(kIND, {{"ESUS_LOCAL", ""}}), "N",
       "O local do atendimento é obrigatório!", "dbcESUS_LOCAL_INDIVIDUAL"},
      {"formulário sem procedimentos: pergunta", F, "AI", "225125", Mais(kIND, {{"FAI_P_SUTURA", ""}}), "S", kSemProc,
       "dbcESUS_LOCAL_FP"},
      {"formulário sem procedimentos: Sim",
       F,
       "AI",
       "225125",
       Mais(kIND, {{"FAI_P_SUTURA", ""}}),
       "S",
       nullptr,
       "",
       {},
       0,
       false,
       true,
       true},
      {"formulário gestante sem DUM", F, "AI", "225125", kIND, "S", nullptr, "", {{"FLG_GESTANTE", "S"}}},
      {"formulário CBO individual", F, "AI", "223208", kIND, "N", kCbo},
      // the form's weight and height, decimals compared as they are
      {"peso 0", F, "AI", "225125", kIND, "N", "O peso informado é inválido !", "dbePESO_IND", {{"PESO", "0"}}},
      {"peso 1", F, "AI", "225125", kIND, "S", nullptr, "", {{"PESO", "1"}}},
      {"peso 500", F, "AI", "225125", kIND, "S", nullptr, "", {{"PESO", "500"}}},
      {"peso 501", F, "AI", "225125", kIND, "N", "O peso informado é inválido !", "dbePESO_IND", {{"PESO", "501"}}},
      {"peso 70,5", F, "AI", "225125", kIND, "S", nullptr, "", {{"PESO", "70.5"}}},
      {"altura 29",
       F,
       "AI",
       "225125",
       kIND,
       "N",
       "A altura informada é inválida !",
       "dbeESTATURA_IND",
       {{"ESTATURA", "29"}}},
      {"altura 250", F, "AI", "225125", kIND, "S", nullptr, "", {{"ESTATURA", "250"}}},
      {"altura 251",
       F,
       "AI",
       "225125",
       kIND,
       "N",
       "A altura informada é inválida !",
       "dbeESTATURA_IND",
       {{"ESTATURA", "251"}}},
      {"CIAP de homem no formulário",
       F,
       "AI",
       "225125",
       Mais(kIND, {{"CD_SIA1", "Y06"}}),
       "N",
       "",
       "dbeCD_SIA1",
       {},
       0,
       false,
       true,
       false,
       {},
       true},
      // the form's repeated dental procedure, after the mark
      {"flúor repetido",
       F,
       "AOI",
       "223208",
       Mais(kAOI, {{"FAO_Q_FLUOR", "1"}}),
       "S",
       "Procedimento repetido ( 0101020074) !",
       "dbgFAO_Procs",
       {},
       0,
       false,
       true,
       false,
       {"0301010153", "0101020074"}},
      {"flúor sem quantidade",
       F,
       "AOI",
       "223208",
       Mais(kAOI, {{"FAO_Q_FLUOR", "0"}}),
       "S",
       nullptr,
       "",
       {},
       0,
       false,
       true,
       false,
       {"0101020074"}},
  };
  for (const Caso& c : casos) {
    // All rows share the same assertion lines, so the row's name in the trace is what tells which
    // one failed.
    SCOPED_TRACE(c.nome);
    // Built anew for every row, because Monta appends field definitions and would otherwise pile
    // the columns of one case on those of the last.
    TClientDataSet ficha, esus;
    // The default encounter is a woman who is not pregnant, not yet marked, with null weight and
    // height. The case's own pairs come last and therefore win, as in {"FLG_ESUS", "X"} for a
    // rejected sheet.
    Monta(ficha, Mais({{"FLG_ESUS", "N"},
                       {"FLG_FICHA_ESUS", c.tipo},
                       {"CD_CBO", c.cbo},
                       {"SEXO", "F"},
                       {"FLG_GESTANTE", "N"},
                       {"PESO", ""},
                       {"ESTATURA", ""}},
                      c.ficha));
    // Gives the complement a CD_CID column even when the case names none; a CID from the case is
    // appended later and replaces the null.
    Monta(esus, Mais({{"CD_CID", ""}}, c.esus));
    TDadosVerificacaoESUS d{.Variante = c.variante, .Ficha = ficha, .Esus = esus};
    d.Vacinas = c.vacinas;
    d.Procedimentos = c.procedimentos;
    d.Triagem = c.triagem;
    d.LiberaESUS = c.libera;
    d.DUMConfirmada = d.SemProcedimentoConfirmado = c.confirmado;
    // The codes for men only; the sex rule itself (TdmVel's) is tested on the database.
    bool limpou = false;
    // Refuses Y06 as a CIAP and N40 as a CID for sex F and accepts the rest, so J45 passes. It
    // returns true for accepted, and notes a request to clear without clearing anything. The note
    // is rewritten on each call, so it tells about the last call made.
    d.ValidaSexo = [&limpou](bool ciap, const std::string& sexo, TField& campo, bool limpar) {
      const bool recusa = sexo == "F" && campo.AsString() == (ciap ? "Y06" : "N40");
      limpou = recusa && limpar;
      return !recusa;
    };
    const TVereditoESUS v = VerificaESUS(d);
    // Compared before looking at the gap, since the mark is expected in every row, with or without
    // a message.
    EXPECT_EQ(v.Marca, c.marca);
    if (!c.mensagem) {
      // The text after << is evaluated only when the expectation fails, that is, when there is a
      // gap to read. An empty one is not dereferenced.
      EXPECT_FALSE(v.Lacuna) << v.Lacuna->Mensagem;
      continue;
    }
    // Must be an ASSERT, as the next lines dereference the gap. It leaves the whole test, so the
    // rows after a failing one are not run.
    ASSERT_TRUE(v.Lacuna);
    EXPECT_EQ(v.Lacuna->Mensagem, c.mensagem);
    EXPECT_EQ(v.Lacuna->Foco, c.foco);
    // An empty expected message marks a refusal the sex rule has already told. Contada must be
    // true exactly then, so that the caller can avoid telling it twice.
    EXPECT_EQ(v.Lacuna->Contada, std::string(c.mensagem).empty());
    // Reached just by rows with a gap. Of these, the CIAP row of the form expects a request to
    // clear; the CID rows expect the field to be left alone.
    EXPECT_EQ(limpou, c.limpar);
  }
}

// The checks' sex rule is the dental one of TdmVel, on the database: a code with a
// rule of its own takes that sex, one found without a rule (the demo's I10) takes
// both, a code the table lacks neither; the refusal is told once, by the rule, and
// the form clears a refused CIAP.
TEST(VerificacaoESUS, TheSexRuleIsTheSharedDataModules) {
  // Adds a CIAP restricted to men, which the last part of the test needs to see a refusal for a
  // woman. The CIDs come from the demo data.
  test::SessaoUnidade s({"INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP, FLG_SEXO) VALUES (9101, 'Y06', 'PROSTATA', 'M')"});
  struct Caso {
    const char* codigo;
    const char* sexo;
    bool aceito;
  };
  // N40 and Z34.9 are tried with both sexes, so an inverted comparison would show. X99.9 is the
  // code missing from the table and is refused.
  const Caso casos[] = {
      {"N40", "F", false},  {"N40", "M", true}, {"Z34.9", "M", false}, {"Z34.9", "F", true},
      {"Z00.0", "M", true}, {"I10", "F", true}, {"I10", "M", true},    {"X99.9", "F", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.codigo) + "/" + k.sexo);
    // The session's messages pile up over the loop, so the count is taken first and only the
    // difference is judged. An accepted code must add none; a refused one adds two, one from the
    // direct call and one from the check.
    const size_t antes = s.c->Messages().size();
    bool rotina = false;
    TVereditoESUS v;
    // The data module is used inside Run, in the session's context. The results are written to
    // variables outside it so that they can be compared afterwards.
    s.c->Run([&] {
      TClientDataSet ficha, esus, sozinho;
      Monta(ficha, {{"FLG_ESUS", "N"}, {"FLG_FICHA_ESUS", "AD"}, {"CD_CBO", "225125"}, {"SEXO", k.sexo}});
      // The rest of kAD is complete, so the CID is the one thing that can decide between S and N.
      Monta(esus, Mais(kAD, {{"CD_CID", k.codigo}}));
      Monta(sozinho, {{"CD_CID", k.codigo}});
      // The rule is also called directly, on a dataset of its own, to give a reference answer that
      // does not pass through the check.
      rotina = dmVel().Validar_Sexo_Cid(k.sexo, sozinho.FieldByName("CD_CID"), false);
      TDadosVerificacaoESUS d{.Variante = I, .Ficha = ficha, .Esus = esus};
      d.ValidaSexo = ValidaSexoESUS;
      v = VerificaESUS(d);
    });
    EXPECT_EQ(rotina, k.aceito);
    EXPECT_EQ(v.Marca, k.aceito ? "S" : "N");
    EXPECT_EQ(v.Lacuna.has_value(), !k.aceito);
    const std::string recusa = std::string("O CID \"") + k.codigo + "\" não é compativel com o Sexo \"" + k.sexo + "\"!";
    // Told by the rule itself, once for the routine and once for the check.
    EXPECT_EQ(s.c->Messages().size() - antes, k.aceito ? 0u : 2u);
    if (!k.aceito) {
      EXPECT_EQ(s.c->Messages().back(), recusa);
    }
    while (s.c->HasMessage()) s.c->Answer(mrOk);
  }
  // The form asks the CIAP's rule to clear what it refuses.
  std::string resta = "?";
  s.c->Run([&] {
    TClientDataSet ficha, esus;
    Monta(ficha, {{"FLG_ESUS", "N"}, {"FLG_FICHA_ESUS", "AI"}, {"CD_CBO", "225125"}, {"SEXO", "F"}});
    Monta(esus, Mais(kIND, {{"CD_SIA1", "Y06"}}));
    TDadosVerificacaoESUS d{.Variante = F, .Ficha = ficha, .Esus = esus};
    // With the release on, an AI sheet is judged by the individual rules, which is where the
    // CIAP's sex is examined. The table shows the unreleased sheet taking the procedures path.
    d.LiberaESUS = true;
    d.ValidaSexo = ValidaSexoESUS;
    const TVereditoESUS v = VerificaESUS(d);
    // The order of the conditions matters: the gap's presence is tested first, so its members are
    // read only when it exists.
    EXPECT_TRUE(v.Lacuna && v.Lacuna->Contada && v.Lacuna->Foco == "dbeCD_SIA1");
    // Read from the same dataset that was handed to the check, which shows that the clearing
    // reached the caller's field.
    resta = esus.FieldByName("CD_SIA1").AsString();
  });
  // The variable began as "?" and the field as Y06, so an empty text proves both that the block
  // ran to its end and that the field was cleared.
  EXPECT_EQ(resta, "");
  EXPECT_EQ(s.c->Messages().back(), "O CIAP \"Y06\" não é compatível com o Sexo \"F\"!");
}
