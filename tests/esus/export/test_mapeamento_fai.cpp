// An encounter sheet's row turned into the simplified individual attendance
// record: a plain sheet in the file's order, then a table of rows, each changed
// from the plain one, against the elements written and those left out; the
// instants in two time zones; and the rows that leave the sheet out.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/atendimento_individual/u_mapeamento_fai.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;
using FusoHorario = FusoHorarioTeste;

// A plain sheet: woman, card and CPF, scheduled at 08:30 of 10/03/2024, nothing else.
Colunas Simples() {
  // DATA and DATA_ESUS are one day apart because the record uses both: the header's date element
  // comes from the second, the instants of start and end from the first together with HORA. No
  // outcome, condition or exam is ticked, so whatever appears for them in the plain record is a
  // default.
  return {{"NFICHA", "101"},
          {"NMATRICULA", "1234"},
          {"DATA", "2024-03-10"},
          {"DATA_ESUS", "2024-03-11"},
          {"HORA", "08:30:00"},
          {"DATANASCIMENTO_ESUS", "1990-05-11"},
          {"SEXO", "F"},
          {"NCARTAO", "700000000001234"},
          {"CPF", "123.456.789-09"},
          {"MEDICO_CNS", "796030824628194"},
          {"CD_CBO", "225142"},
          {"INE", "0001234567"},
          {"ESUS_LOCAL", "1"},
          {"FLG_TIPO_ORIGEM", "A"}};
}

struct MapeamentoFAI : ::testing::Test {
  // As a member, it is built before SetUp and destroyed after TearDown, so the whole test body
  // runs inside its lifetime. A test that needs another process zone creates a second one of its
  // own within that.
  FusoHorario fuso{"America/Sao_Paulo"};
  // Goes with TearDown below, which writes the setting again, since it is shared by all the tests
  // in the process.
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // Each procedure carries its code and two marks, and the list is passed beside the row because
  // it does not come from the row's columns. The result is read from the document's text, so the
  // writing of numbers and flags is tested along with the mapping.
  static std::vector<std::string> Elementos(const Colunas& p, bool prefereCPF = false,
                                            const std::vector<TProcedimentoFAI>& procs = {}) {
    TDocumentoESUS doc(dadotransporte_FAI());
    PreencheAtendimentoIndividual(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {2765440, 2, "3199999"}, prefereCPF, procs);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaAtendimentoIndividualMasterTransport");
  }
  // Only the attendance item's elements, without their path's first part.
  static std::vector<std::string> Item(const Colunas& p, bool prefereCPF = false,
                                       const std::vector<TProcedimentoFAI>& procs = {}) {
    std::vector<std::string> r;
    // 24 is the length of "atendimentosIndividuais/" with its slash. The number and the text have
    // to change together, or the paths would lose or keep characters.
    for (const std::string& e : Elementos(p, prefereCPF, procs))
      if (e.starts_with("atendimentosIndividuais/")) r.push_back(e.substr(24));
    return r;
  }
};

TEST_F(MapeamentoFAI, APlainSheetInTheFilesOrder) {
  // Here the uuid closes the record, while in the home attendance it opens it, so the order cannot
  // be carried over from one record to the other. 08:30 of 10 March in São Paulo is 11:30 UTC,
  // which is 1710070200000, and start and end are the same instant. The header's 1710115200000 is
  // 11 March at 00:00 UTC. Outcome 9 is written although nothing is ticked.
  EXPECT_EQ(
      Elementos(Simples()),
      (std::vector<std::string>{
          "headerTransport/lotacaoFormPrincipal/profissionalCNS=796030824628194",
          "headerTransport/lotacaoFormPrincipal/cboCodigo_2002=225142", "headerTransport/lotacaoFormPrincipal/cnes=2765440",
          "headerTransport/lotacaoFormPrincipal/ine=0001234567", "headerTransport/dataAtendimento=1710115200000",
          "headerTransport/codigoIbgeMunicipio=3199999", "atendimentosIndividuais/numeroProntuario=1001234",
          "atendimentosIndividuais/cnsCidadao=700000000001234", "atendimentosIndividuais/dataNascimento=642384000000",
          "atendimentosIndividuais/localDeAtendimento=1", "atendimentosIndividuais/sexo=1",
          "atendimentosIndividuais/turno=1", "atendimentosIndividuais/tipoAtendimento=2",
          "atendimentosIndividuais/condutas=9", "atendimentosIndividuais/dataHoraInicialAtendimento=1710070200000",
          "atendimentosIndividuais/dataHoraFinalAtendimento=1710070200000", "tpCdsOrigem=3",
          "uuidFicha=2765440-0000000101-FDAI-0000-0000-0000000002"}));
  EXPECT_EQ(UuidFAI(2765440, 101, 2), "2765440-0000000101-FDAI-0000-0000-0000000002");
  // Seven digits, ten, three groups of four and ten more make 39 - 5 + 5 hyphens only if the first
  // number has seven digits: 7 + 10 + 12 + 10 = 39, and five hyphens bring it to 44.
  EXPECT_EQ(UuidFAI(2765440, 101, 2).size(), 44u);
}

// Each case: the plain sheet with these columns, the item's elements that must be
// there ("path=value", or "path" with any value) and those that must not.
struct Caso {
  // The paths keep their inner parts here, so a case writes "exame/codigoExame" and not just the
  // last name. Only the prefix of the attendance item is gone.
  const char* nome;
  Colunas colunas;
  std::vector<std::string> tem, naoTem;
};

TEST_F(MapeamentoFAI, EdgeCasesAsATable) {
  // Weights over 500 are divided by 1000 and rounded to three places: 3250.6 gives 3.251. Heights
  // below 3 are metres, 25 to 250 are centimetres, anything between or above is left out, and
  // 162.5 rounds to the even 162. Pregnancy elements need a woman, and counts of zero are not
  // written. A repeated CIAP key or CID is written once. Without any document an empty cpfCidadao
  // is written, unlike in the home attendance, which leaves both out.
  const Caso casos[] = {
      {"05:59 is night", {{"HORA", "05:59:00"}}, {"turno=3"}, {}},
      {"06:00 morning", {{"HORA", "06:00:00"}}, {"turno=1"}, {}},
      {"11:59 morning", {{"HORA", "11:59:00"}}, {"turno=1"}, {}},
      {"12:00 afternoon", {{"HORA", "12:00:00"}}, {"turno=2"}, {}},
      {"18:59 afternoon", {{"HORA", "18:59:00"}}, {"turno=2"}, {}},
      {"19:00 night", {{"HORA", "19:00:00"}}, {"turno=3"}, {}},
      {"urgency", {{"FLG_TIPO_ORIGEM", "U"}}, {"tipoAtendimento=6"}, {}},
      {"same-day consultation", {{"FLG_TIPO_ORIGEM", "C"}}, {"tipoAtendimento=5"}, {}},
      {"no kind", {{"FLG_TIPO_ORIGEM", ""}}, {"tipoAtendimento=5"}, {}},
      {"scheduled, initial listening", {{"FLG_TIPO_ORIGEM", "P"}}, {"tipoAtendimento=1"}, {}},
      {"initial listening", {{"FLG_TIPO_ORIGEM", "E"}}, {"tipoAtendimento=4"}, {}},
      {"man", {{"SEXO", "M"}}, {"sexo=0"}, {}},
      {"unknown sex", {{"SEXO", ""}}, {"sexo=4"}, {}},
      {"place blank", {{"ESUS_LOCAL", " "}}, {"localDeAtendimento=1"}, {}},
      {"place 10", {{"ESUS_LOCAL", "10"}}, {"localDeAtendimento=10"}, {}},
      // Kilograms keep their decimals; above 500 the weight is grams.
      {"70.4 kg", {{"PESO", "70.4"}}, {"pesoAcompanhamentoNutricional=70.4"}, {}},
      {"three decimals", {{"PESO", "70.12345"}}, {"pesoAcompanhamentoNutricional=70.123"}, {}},
      {"500 kg", {{"PESO", "500"}}, {"pesoAcompanhamentoNutricional=500"}, {}},
      {"1000 g", {{"PESO", "1000"}}, {"pesoAcompanhamentoNutricional=1"}, {}},
      {"3250 g", {{"PESO", "3250"}}, {"pesoAcompanhamentoNutricional=3.25"}, {}},
      {"3250.6 g", {{"PESO", "3250.6"}}, {"pesoAcompanhamentoNutricional=3.251"}, {}},
      {"no weight", {{"PESO", "0"}}, {}, {"pesoAcompanhamentoNutricional"}},
      {"1.62 m", {{"ESTATURA", "1.62"}}, {"alturaAcompanhamentoNutricional=162"}, {}},
      {"2.99 m", {{"ESTATURA", "2.99"}}, {"alturaAcompanhamentoNutricional=299"}, {}},
      {"3 is neither", {{"ESTATURA", "3"}}, {}, {"alturaAcompanhamentoNutricional"}},
      {"24.9 cm", {{"ESTATURA", "24.9"}}, {}, {"alturaAcompanhamentoNutricional"}},
      {"25 cm", {{"ESTATURA", "25"}}, {"alturaAcompanhamentoNutricional=25"}, {}},
      {"162.5 cm to even", {{"ESTATURA", "162.5"}}, {"alturaAcompanhamentoNutricional=162"}, {}},
      {"250 cm", {{"ESTATURA", "250"}}, {"alturaAcompanhamentoNutricional=250"}, {}},
      {"250.01 cm", {{"ESTATURA", "250.01"}}, {}, {"alturaAcompanhamentoNutricional"}},
      {"head 24.99", {{"PER_ENCEFALICO", "24.99"}}, {}, {"perimetroCefalico"}},
      {"head 25", {{"PER_ENCEFALICO", "25"}}, {"perimetroCefalico=25"}, {}},
      {"head 34.25", {{"PER_ENCEFALICO", "34.25"}}, {"perimetroCefalico=34.25"}, {}},
      {"head 100", {{"PER_ENCEFALICO", "100"}}, {"perimetroCefalico=100"}, {}},
      {"head 100.01", {{"PER_ENCEFALICO", "100.01"}}, {}, {"perimetroCefalico"}},
      {"breastfeeding", {{"ESUS_ALEIT", "Complementado"}}, {"aleitamentoMaterno=3"}, {}},
      {"other breastfeeding text", {{"ESUS_ALEIT", "exclusivo"}}, {}, {"aleitamentoMaterno"}},
      {"pregnant woman",
       {{"ESUS_DUM", "2024-01-01"},
        {"ESUS_SEM_GESTACAO", "10"},
        {"FLG_GEST_PLAN", "S"},
        {"QTD_GEST_PREV", "2"},
        {"QTD_PART_PREV", "1"}},
       {"dumDaGestante=1704153600000", "idadeGestacional=10", "stGravidezPlanejada=true", "nuGestasPrevias=2", "nuPartos=1"},
       {}},
      {"first pregnancy",
       {{"ESUS_DUM", "2024-01-01"}, {"QTD_GEST_PREV", "0"}, {"QTD_PART_PREV", "0"}},
       {"dumDaGestante", "stGravidezPlanejada=false"},
       {"idadeGestacional", "nuGestasPrevias", "nuPartos"}},
      {"DUM of a man",
       {{"SEXO", "M"},
        {"ESUS_DUM", "2024-01-01"},
        {"ESUS_SEM_GESTACAO", "10"},
        {"FLG_GEST_PLAN", "S"},
        {"QTD_GEST_PREV", "2"}},
       {},
       {"dumDaGestante", "idadeGestacional", "stGravidezPlanejada", "nuGestasPrevias"}},
      {"home-care modality", {{"ESUS_MODALIDADE_AD", "02"}}, {"atencaoDomiciliarModalidade=2"}, {}},
      // Conditions, CIAPs and CIDs.
      {"CIAP W78 is prenatal",
       {{"CD_CIAP1", "5"}, {"CD_SIA1", "W78"}},
       {"problemaCondicaoAvaliada/ciaps=ABP001"},
       {"problemaCondicaoAvaliada/outroCiap1"}},
      {"CIAP A03 of its own", {{"CD_CIAP1", "7"}, {"CD_SIA1", "A03"}}, {"problemaCondicaoAvaliada/outroCiap1=A03"}, {}},
      {"equal CIAP keys",
       {{"CD_CIAP1", "7"}, {"CD_SIA1", "A03"}, {"CD_CIAP2", "7"}, {"CD_SIA2", "A03"}},
       {"problemaCondicaoAvaliada/outroCiap1=A03"},
       {"problemaCondicaoAvaliada/outroCiap2"}},
      {"second CIAP", {{"CD_CIAP2", "8"}, {"CD_SIA2", "K86"}}, {"problemaCondicaoAvaliada/ciaps=ABP005"}, {}},
      {"a CIAP without its code", {{"CD_CIAP1", "9"}}, {"problemaCondicaoAvaliada/outroCiap1="}, {}},
      {"Z34.9",
       {{"CD_CID", "Z34.9"}, {"CD_CID2", "Z34.9"}},
       {"problemaCondicaoAvaliada/cid10=Z349"},
       {"problemaCondicaoAvaliada/cid10_2"}},
      {"second CID", {{"CD_CID2", "I10"}}, {"problemaCondicaoAvaliada/cid10_2=I10"}, {}},
      {"lower-case flag is not set", {{"FLG_PROB_ASMA", "s"}}, {}, {"problemaCondicaoAvaliada"}},
      // Exams and procedures.
      {"assessed-only exam",
       {{"ESUS_A_GLICEMIA", "S"}},
       {"exame/codigoExame=ABEX026", "exame/solicitadoAvaliado=A"},
       {"exame/solicitadoAvaliado=S"}},
      {"vaccination up to date", {{"ESUS_FLG_VACINA_OK", " S"}}, {"vacinaEmDia=true"}, {}},
      {"vaccination not", {{"ESUS_FLG_VACINA_OK", "N"}}, {"vacinaEmDia=false"}, {}},
      {"observation", {{"FLG_OBSERVACAO", "S"}}, {"ficouEmObservacao=true"}, {}},
      {"observation other", {{"FLG_OBSERVACAO", "X"}}, {}, {"ficouEmObservacao"}},
      {"rationality", {{"ESUS_RACIONALIDADE", "06"}}, {"racionalidadeSaude=6"}, {}},
      {"rationality other", {{"ESUS_RACIONALIDADE", "07"}}, {}, {"racionalidadeSaude"}},
      {"discharge alone", {{"FLG_COND_ALTA", "S"}}, {"condutas=9"}, {}},
      // The document.
      {"CPF preferred, empty mask", {{"CPF", ".   .   -"}}, {"cnsCidadao=700000000001234"}, {"cpfCidadao"}},
      {"card preferred, none", {{"NCARTAO", " "}, {"CPF", ".   .   -"}}, {"cpfCidadao="}, {"cnsCidadao"}},
  };
  for (const Caso& k : casos) {
    Colunas p = Simples();
    // Overwrites or adds columns, and an empty value stays in the row as empty text instead of
    // removing the column.
    for (const auto& [col, v] : k.colunas) p[col] = v;
    // The case's name steers the test: a name beginning with "CPF preferred" runs with the CPF
    // first, any other with the card first. Renaming such a case changes what it tests.
    const bool cpf = std::string_view(k.nome).starts_with("CPF preferred");
    // Written once for each case, so all its expectations look at the same record.
    const std::vector<std::string> e = Item(p, cpf);
    for (const std::string& s : k.tem) EXPECT_TRUE(TemElementoESUS(e, s)) << k.nome << ": " << s;
    for (const std::string& s : k.naoTem) EXPECT_FALSE(TemElementoESUS(e, s)) << k.nome << ": " << s;
  }
}

// The lists: conditions in the table's order (beriberi as malnutrition once), the
// exam pairs then the procedures, support and outcomes in their orders.
TEST_F(MapeamentoFAI, ListsInTheirOrders) {
  Colunas p = Simples();
  // Malnutrition and beriberi are ticked together because they share one code, which may come out
  // only once. Cholesterol is ticked as requested and as assessed, TIA only as requested.
  for (const char* f :
       {"FLG_PROB_DESNUTRICAO", "FLG_PROB_BERIBERI", "FLG_RAST_MAMA", "ESUS_S_COLESTER", "ESUS_A_COLESTER", "ESUS_S_TIA",
        "ESUS_NASF_PRES_TER", "ESUS_NASF_DIAGNOST", "FLG_ENCA_INTER_SETOR", "FLG_COND_RET_AGENDADO", "FLG_COND_ALTA"})
    p[f] = "S";
  // The diagnosis adds a condition too: T90 has to become ABP006 and stand ahead of the ticked
  // ones, not appear as a CIAP of its own.
  p["CD_CIAP1"] = "3";
  p["CD_SIA1"] = "T90";
  // The first mark makes an S follow the code. With both marks off, the second procedure is
  // written as a bare code, with no solicitadoAvaliado after it.
  const std::vector<std::string> e = Item(p, false, {{"0202010317", true, false}, {"0214010015", false, false}});
  // An exam that was both requested and assessed is one entry with its code once and then S and A,
  // as ABEX002 shows. The exams from the flags come before the sheet's procedures, and outcome 9
  // stands between 1 and 10.
  const std::vector<std::string> esperados{"problemaCondicaoAvaliada/ciaps=ABP006",
                                           "problemaCondicaoAvaliada/ciaps=ABP008",
                                           "problemaCondicaoAvaliada/ciaps=ABP023",
                                           "exame/codigoExame=ABEX002",
                                           "exame/solicitadoAvaliado=S",
                                           "exame/solicitadoAvaliado=A",
                                           "exame/codigoExame=ABEX031",
                                           "exame/solicitadoAvaliado=S",
                                           "exame/codigoExame=0202010317",
                                           "exame/solicitadoAvaliado=S",
                                           "exame/codigoExame=0214010015",
                                           "emultis=1",
                                           "emultis=3",
                                           "condutas=1",
                                           "condutas=9",
                                           "condutas=10"};
  std::vector<std::string> listas;
  // Filters by the start of the path but keeps the order found, so the comparison covers the order
  // of the lists among themselves as well as the order within each.
  for (const std::string& x : e)
    if (x.starts_with("problema") || x.starts_with("exame") || x.starts_with("emultis") || x.starts_with("condutas"))
      listas.push_back(x);
  EXPECT_EQ(listas, esperados);

  // Beriberi without malnutrition comes after asthma.
  Colunas b = Simples();
  b["FLG_PROB_BERIBERI"] = "S";
  b["FLG_PROB_ASMA"] = "S";
  const std::vector<std::string> eb = Item(b);
  // Seven elements come before the conditions in this row: record number, card, birth date, place,
  // sex, shift and type. Positions 7 and 8 are therefore the two conditions. If the plain row
  // gained an element ahead of them, such as a weight, these offsets would have to move.
  EXPECT_EQ(std::vector<std::string>(eb.begin() + 7, eb.begin() + 9),
            (std::vector<std::string>{"problemaCondicaoAvaliada/ciaps=ABP009", "problemaCondicaoAvaliada/ciaps=ABP008"}));
}

// The attendance's instant is the sheet's date and hour in the zone of the setting
// (São Paulo when it is empty), whatever the server process's zone; the date
// elements stay the day after at 00:00 UTC.
TEST_F(MapeamentoFAI, TheInstantsInTheSettingsZoneUnderAnyProcessZone) {
  // The instants are milliseconds since 1970 in UTC. The second hour, 23:59:59, is there because
  // it falls on the next day in UTC for zones west of it, where an error of date would show.
  struct Caso {
    const char *processo, *ajuste;
    int64_t manha, noite;  // 10/03/2024 08:30:00 and 23:59:59
  };
  // Only the setting may move the result. The first two rows differ in process zone and agree in
  // value. Manaus is one hour behind São Paulo, so its instants are 3600000 higher, and UTC is
  // three hours ahead, so they are 10800000 lower. The blanks round " America/Sao_Paulo " have to
  // be ignored.
  const Caso casos[] = {
      {"UTC", "", 1710070200000, 1710125999000},
      {"America/Manaus", "", 1710070200000, 1710125999000},
      {"America/Sao_Paulo", " America/Sao_Paulo ", 1710070200000, 1710125999000},
      {"UTC", "America/Manaus", 1710073800000, 1710129599000},
      {"America/Sao_Paulo", "UTC", 1710059400000, 1710115199000},
  };
  for (const Caso& k : casos) {
    // Lives for one turn of the loop, so each case ends its process zone before the next one sets
    // its own.
    FusoHorario processo(k.processo);
    // This setting is not touched by the fixture's TearDown, so the test has to write it again
    // itself at the end.
    Settings::Process().Set("ESUS", "FusoHorario", k.ajuste);
    EXPECT_EQ(InstanteAtendimentoESUS(EncodeDate(2024, 3, 10), "08:30:00"), k.manha) << k.processo << " " << k.ajuste;
    EXPECT_EQ(InstanteAtendimentoESUS(EncodeDate(2024, 3, 10), "23:59:59"), k.noite) << k.processo << " " << k.ajuste;
    // Runs the whole mapping under the same zones, to show that the record uses the same instant
    // as the direct calls above.
    const std::vector<std::string> e = Elementos(Simples());
    EXPECT_TRUE(TemElementoESUS(e, "atendimentosIndividuais/dataHoraInicialAtendimento=" + std::to_string(k.manha)));
    EXPECT_TRUE(TemElementoESUS(e, "atendimentosIndividuais/dataHoraFinalAtendimento=" + std::to_string(k.manha)));
    // The date elements must not follow the zone: they are equal in all the cases, while the
    // instants above change with the setting.
    EXPECT_TRUE(TemElementoESUS(e, "headerTransport/dataAtendimento=1710115200000"));
    EXPECT_TRUE(TemElementoESUS(e, "atendimentosIndividuais/dataNascimento=642384000000"));
  }
  // A zone the system does not know leaves the sheet out.
  Settings::Process().Set("ESUS", "FusoHorario", "America/Atlantida");
  // An unknown zone is an error and not a silent return to São Paulo, which would write a wrong
  // instant without notice.
  EXPECT_THROW(InstanteAtendimentoESUS(EncodeDate(2024, 3, 10), "08:30:00"), EConvertError);
  Settings::Process().Set("ESUS", "FusoHorario", "");
}

// An hour that does not begin with a number, no birth date, a coded column that is
// not a number: the sheet is left out.
TEST_F(MapeamentoFAI, RowsThatLeaveTheSheetOut) {
  // The hour needs two digits: "8:30" is refused while "08:30:00" is accepted. A blank place falls
  // back to 1 in the table of edge cases, but a letter is an error. "0X" is refused as a whole,
  // although "02" is read as 2.
  const std::pair<const char*, const char*> casos[] = {{"HORA", ""},        {"HORA", "8:30"},
                                                       {"HORA", "xx:30"},   {"DATANASCIMENTO_ESUS", ""},
                                                       {"ESUS_LOCAL", "A"}, {"ESUS_MODALIDADE_AD", "0X"}};
  for (auto [col, v] : casos) {
    Colunas p = Simples();
    p[col] = v;
    // Elementos runs the mapping to the end, and any exception derived from Exception counts.
    // Neither the message nor the state of the envelope is checked here.
    EXPECT_THROW(Elementos(p), Exception) << col << "=" << v;
  }
  // The hour alone is enough to find the shift, so minutes and seconds may be missing.
  EXPECT_EQ(TurnoAtendimentoESUS("07"), 1);
}

}  // namespace
}  // namespace vel::esus
