// A dental sheet's row turned into the dental attendance record: a plain sheet in
// the file's order; the code tables of outcomes, supplies, surveillance, the
// consultation kind and the procedure quantities as tables; the rows changed from
// the plain one against the elements written and those left out; the instants;
// and the rows that leave the sheet out.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/atendimento_odontologico/u_mapeamento_fao.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

// A plain sheet: sheet 4321 of patient 4321, a woman born on 20/05/1990 with card
// and CPF, booked at 08:30 of 10/03/2024, nothing ticked.
Colunas SimplesFAO() {
  return {{"NFICHA", "4321"},
          {"NMATRICULA", "4321"},
          {"DATA", "2024-03-10"},
          {"DATA_ESUS", "2024-03-11"},
          {"HORA", "08:30"},
          {"DATANASCIMENTO_ESUS", "1990-05-21"},
          {"SEXO", "F"},
          {"NCARTAO", "700000000004321"},
          {"CPF", "123.456.789-09"},
          {"MEDICO_CNS", "898001160347225"},
          {"CD_CBO", "223208"},
          {"INE", "0001234567"},
          {"ESUS_LOCAL", "1"},
          {"FLG_TIPO_ORIGEM", "A"}};
}

struct MapeamentoFAO : ::testing::Test {
  FusoHorarioTeste fuso{"America/Sao_Paulo"};
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  static std::vector<std::string> Elementos(const Colunas& p, bool prefereCPF = false,
                                            const std::vector<TProcedimentoFAO>& procs = {}) {
    TDocumentoESUS doc(dadotransporte_FAO());
    PreencheAtendimentoOdontologico(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {1234567, 12, "3199999"}, prefereCPF,
                                    procs);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaAtendimentoOdontologicoMasterTransport");
  }
  // Only the attendance item's elements, without their path's first part.
  static std::vector<std::string> Item(const Colunas& p, bool prefereCPF = false,
                                       const std::vector<TProcedimentoFAO>& procs = {}) {
    std::vector<std::string> r;
    const std::string_view a = "atendimentosOdontologicos/";
    for (const std::string& e : Elementos(p, prefereCPF, procs))
      if (e.starts_with(a)) r.push_back(e.substr(a.size()));
    return r;
  }
  // The codes of one list of the item, in file order.
  static std::vector<int64_t> Lista(const Colunas& p, const std::string& lista) {
    std::vector<int64_t> r;
    for (const std::string& e : Item(p))
      if (e.starts_with(lista + "=")) r.push_back(std::stoll(e.substr(lista.size() + 1)));
    return r;
  }
};

TEST_F(MapeamentoFAO, APlainSheetInTheFilesOrder) {
  EXPECT_EQ(Elementos(SimplesFAO()),
            (std::vector<std::string>{
                "uuidFicha=1234567-0000004321-FDAO-0000-0000-0000000012", "tpCdsOrigem=3",
                "atendimentosOdontologicos/numProntuario=1004321", "atendimentosOdontologicos/cnsCidadao=700000000004321",
                "atendimentosOdontologicos/dtNascimento=643248000000", "atendimentosOdontologicos/localAtendimento=1",
                "atendimentosOdontologicos/tipoAtendimento=2", "atendimentosOdontologicos/tiposEncamOdonto=16",
                "atendimentosOdontologicos/tiposConsultaOdonto=1", "atendimentosOdontologicos/turno=1",
                "atendimentosOdontologicos/sexo=1", "atendimentosOdontologicos/dataHoraInicialAtendimento=1710070200000",
                "atendimentosOdontologicos/dataHoraFinalAtendimento=1710070200000",
                "headerTransport/lotacaoFormPrincipal/profissionalCNS=898001160347225",
                "headerTransport/lotacaoFormPrincipal/cboCodigo_2002=223208",
                "headerTransport/lotacaoFormPrincipal/cnes=1234567", "headerTransport/lotacaoFormPrincipal/ine=0001234567",
                "headerTransport/dataAtendimento=1710115200000", "headerTransport/codigoIbgeMunicipio=3199999"}));
  EXPECT_EQ(UuidFAO(1234567, 4321, 12), "1234567-0000004321-FDAO-0000-0000-0000000012");
  EXPECT_EQ(UuidFAO(1234567, 4321, 12).size(), 44u);
}

// Outcomes and referrals, supplies and surveillance: the ticked flags in the
// tables' orders.
TEST_F(MapeamentoFAO, TheCodeListsAsTables) {
  struct Caso {
    const char* nome;
    const char* lista;
    std::vector<const char*> flags;
    std::vector<int64_t> codigos;
  };
  const Caso casos[] = {
      {"no outcome", "tiposEncamOdonto", {}, {16}},
      {"return and concluded: 16 before 15", "tiposEncamOdonto", {"FLG_COND_TRAT_CONC", "FLG_COND_AGEN_RET"}, {16, 15}},
      {"concluded alone", "tiposEncamOdonto", {"FLG_COND_TRAT_CONC"}, {15}},
      {"every outcome and referral",
       "tiposEncamOdonto",
       {"FLG_COND_ALTA", "FLG_COND_TRAT_CONC", "FLG_COND_AGEN_RET", "FLG_ENCA_OUTROS", "FLG_ENCA_RADIOLOG",
        "FLG_ENCA_PROTESE", "FLG_ENCA_PERIODON", "FLG_ENCA_ORTODONT", "FLG_ENCA_ODONTOPD", "FLG_ENCA_IMPLANTO",
        "FLG_ENCA_ESTOMATO", "FLG_ENCA_ENDODONT", "FLG_ENCA_BMF", "FLG_ENCA_ESPECIAL", "FLG_COND_AGE_GRUPO",
        "FLG_COND_AGE_NASF", "FLG_COND_AGE_AB"},
       {12, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 15, 17}},
      // The individual attendance's outcome flags are not the dental panel's.
      {"the individual outcomes", "tiposEncamOdonto", {"FLG_COND_RET_AGENDADO", "FLG_ENCA_ESPEC"}, {16}},
      {"no supply", "tiposFornecimOdonto", {}, {}},
      {"every supply", "tiposFornecimOdonto", {"ESUS_FN_FIO", "ESUS_FN_CREME", "ESUS_FN_ESCOVA"}, {1, 2, 3}},
      {"dental floss", "tiposFornecimOdonto", {"ESUS_FN_FIO"}, {3}},
      {"no finding: no default", "tiposVigilanciaSaudeBucal", {}, {}},
      {"every finding",
       "tiposVigilanciaSaudeBucal",
       {"FLG_VB_OUTRO", "FLG_VB_TRAUMATISMO", "FLG_VB_FLUOROSE", "FLG_VB_FENDA", "FLG_VB_DOR", "FLG_VB_ALTERACAO_TECIDO",
        "FLG_VB_ABCESSO"},
       {1, 2, 3, 4, 5, 6, 99}},
      {"not identified", "tiposVigilanciaSaudeBucal", {"FLG_VB_OUTRO"}, {99}},
  };
  for (const Caso& k : casos) {
    Colunas p = SimplesFAO();
    for (const char* f : k.flags) p[f] = "S";
    EXPECT_EQ(Lista(p, k.lista), k.codigos) << k.nome;
  }
  // Only an exact "S" ticks.
  for (const char* v : {"s", " S", "S ", "N", ""}) {
    Colunas p = SimplesFAO();
    p["FLG_COND_TRAT_CONC"] = v;
    p["ESUS_FN_ESCOVA"] = v;
    p["FLG_VB_DOR"] = v;
    EXPECT_EQ(Lista(p, "tiposEncamOdonto"), std::vector<int64_t>{16}) << "[" << v << "]";
    EXPECT_EQ(Lista(p, "tiposFornecimOdonto"), std::vector<int64_t>{}) << "[" << v << "]";
    EXPECT_EQ(Lista(p, "tiposVigilanciaSaudeBucal"), std::vector<int64_t>{}) << "[" << v << "]";
  }
}

// The kind of consultation: the whole matrix of origin by consultation.
TEST_F(MapeamentoFAO, TheConsultationKindByOriginAndKind) {
  const char* origens[] = {"A", "U", "C", "P", "E", ""};
  const char* consultas[] = {"P", "R", "M", "", "X"};
  // Rows: the origins; columns: the consultations; 0 none.
  const int64_t esperado[6][5] = {
      {1, 2, 4, 1, 1}, {1, 0, 4, 0, 0}, {1, 2, 4, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
  };
  for (size_t o = 0; o < 6; ++o)
    for (size_t k = 0; k < 5; ++k) {
      Colunas p = SimplesFAO();
      p["FLG_TIPO_ORIGEM"] = origens[o];
      p["FLG_TIPO_CONSULTA_ODONTO"] = consultas[k];
      const std::vector<int64_t> e = esperado[o][k] ? std::vector<int64_t>{esperado[o][k]} : std::vector<int64_t>{};
      EXPECT_EQ(Lista(p, "tiposConsultaOdonto"), e) << "[" << origens[o] << "] [" << consultas[k] << "]";
      EXPECT_EQ(ConsultaFAO(origens[o], consultas[k]), e);
    }
}

// The quantities: above 0 only, each capped at its maximum, in the table's order,
// then the sheet's procedure rows (1 when no quantity).
TEST_F(MapeamentoFAO, TheProcedureQuantities) {
  struct Caso {
    const char *coluna, *valor;
    std::vector<std::string> itens;  // "code=quantity"
  };
  const Caso casos[] = {
      {"FAO_Q_ACESSO", "40", {"ABPO001=32"}},
      {"FAO_Q_ACESSO", "32", {"ABPO001=32"}},
      {"FAO_Q_ACESSO", "1", {"ABPO001=1"}},
      {"FAO_Q_RASPSUPR", "10", {"ABPO019=6"}},
      {"FAO_Q_RASPSUBG", "5", {"ABPO020=5"}},
      {"FAO_Q_FLUOR", "3", {"ABPO005=1"}},
      {"FAO_Q_FLUOR", "0", {}},
      {"FAO_Q_SELANTE", "-2", {}},
      {"FAO_Q_PERIAPICA", "2", {"0204010225=2"}},
      {"FAO_Q_INTERPROX", "33", {"0204010217=32"}},
      {"FAO_Q_DRENABCE", "2", {"ABPG008=1"}},
      {"FAO_Q_RETPONT", "4", {"ABPG018=1"}},
      {"FAO_Q_RESTDECI", "3", {}},  // not among the layout's procedures
  };
  auto itens = [](const std::vector<std::string>& e) {
    std::vector<std::string> r;
    for (size_t i = 0; i + 1 < e.size(); ++i)
      if (e[i].starts_with("procedimentosRealizados/coMsProcedimento="))
        r.push_back(e[i].substr(41) + "=" + e[i + 1].substr(e[i + 1].find('=') + 1));
    return r;
  };
  for (const Caso& k : casos) {
    Colunas p = SimplesFAO();
    p[k.coluna] = k.valor;
    EXPECT_EQ(itens(Item(p)), k.itens) << k.coluna << "=" << k.valor;
  }
  // Every column above every maximum: the table's codes and maxima in its order.
  const char* colunas[] = {"FAO_Q_ULOTOMIA", "FAO_Q_ALVEOLIT", "FAO_Q_SELAPROV", "FAO_Q_RETPONT",   "FAO_Q_RESTPOST",
                           "FAO_Q_RESTANTE", "FAO_Q_RASPSUBG", "FAO_Q_RASPSUPR", "FAO_Q_INTERPROX", "FAO_Q_PERIAPICA",
                           "FAO_Q_PULPOTOM", "FAO_Q_PROFILAX", "FAO_Q_HIGBUCAL", "FAO_Q_MOLDPROT",  "FAO_Q_INSTPROT",
                           "FAO_Q_EXODPERM", "FAO_Q_EXODDECI", "FAO_Q_EVIDPLAC", "FAO_Q_DRENABCE",  "FAO_Q_CURATIVO",
                           "FAO_Q_CIMEPROT", "FAO_Q_CAPEAMEN", "FAO_Q_FLUOR",    "FAO_Q_SELANTE",   "FAO_Q_CARIOSTA",
                           "FAO_Q_ADAPPROT", "FAO_Q_ACESSO"};
  Colunas p = SimplesFAO();
  for (const char* c : colunas) p[c] = "100";
  EXPECT_EQ(
      itens(Item(p, false, {{"0301010153", 2}, {"0307010031", 0}})),
      (std::vector<std::string>{"ABPO001=32",    "ABPO002=32", "ABPO003=32", "ABPO004=32",   "ABPO005=1",   "ABPO006=32",
                                "ABPO007=32",    "ABPO008=32", "ABPG008=1",  "ABPO010=1",    "ABPO011=32",  "ABPO012=32",
                                "ABPO013=32",    "ABPO014=32", "ABPO015=1",  "ABPO016=1",    "ABPO017=32",  "0204010225=32",
                                "0204010217=32", "ABPO019=6",  "ABPO020=6",  "ABPO022=32",   "ABPO023=32",  "ABPG018=1",
                                "ABPO025=32",    "ABPO026=32", "ABPO027=32", "0301010153=2", "0307010031=1"}));
  // The procedure items stand together between the lists and the shift.
  const std::vector<std::string> e = Item(SimplesFAO(), false, {{"0301010153", 0}});
  EXPECT_EQ(std::vector<std::string>(e.begin() + 6, e.begin() + 10),
            (std::vector<std::string>{"tiposConsultaOdonto=1", "procedimentosRealizados/coMsProcedimento=0301010153",
                                      "procedimentosRealizados/quantidade=1", "turno=1"}));
}

// Each case: the plain sheet with these columns (the CPF preferred where the name
// says so), the item's elements that must be there ("path=value", or "path" with
// any value) and those that must not.
struct CasoFAO {
  const char* nome;
  Colunas colunas;
  std::vector<std::string> tem, naoTem;
};

TEST_F(MapeamentoFAO, EdgeCasesAsATable) {
  const CasoFAO casos[] = {
      // The document, four ways.
      {"card and CPF", {{"NCARTAO", " 700000000004321"}}, {"cnsCidadao= 700000000004321"}, {"cpfCidadao"}},
      {"CPF preferred, card and CPF", {}, {"cpfCidadao=12345678909"}, {"cnsCidadao"}},
      {"CPF preferred, empty mask",
       {{"NCARTAO", " 700000000004321 "}, {"CPF", ".   .   -"}},
       {"cnsCidadao=700000000004321"},
       {"cpfCidadao"}},
      {"CPF preferred, neither", {{"NCARTAO", ""}, {"CPF", ""}}, {}, {"cnsCidadao", "cpfCidadao"}},
      {"card preferred, neither", {{"NCARTAO", " "}, {"CPF", ".   .   -"}}, {"cpfCidadao="}, {"cnsCidadao"}},
      // Pregnancy and special needs.
      {"pregnant woman", {{"ESUS_PAC_GESTANTE", "S"}}, {"gestante=true"}, {}},
      {"pregnant man", {{"ESUS_PAC_GESTANTE", "S"}, {"SEXO", "M"}}, {"sexo=0"}, {"gestante"}},
      {"not pregnant", {{"ESUS_PAC_GESTANTE", "N"}}, {}, {"gestante"}},
      {"special needs", {{"ESUS_PAC_ESPECIAL", "S"}}, {"necessidadesEspeciais=true"}, {}},
      {"no special needs, between blanks", {{"ESUS_PAC_ESPECIAL", " N "}}, {"necessidadesEspeciais=false"}, {}},
      {"special needs empty", {{"ESUS_PAC_ESPECIAL", ""}}, {}, {"necessidadesEspeciais"}},
      {"special needs other", {{"ESUS_PAC_ESPECIAL", "X"}}, {}, {"necessidadesEspeciais"}},
      // The shift at its bounds.
      {"05:59 is night", {{"HORA", "05:59"}}, {"turno=3"}, {}},
      {"06:00 morning", {{"HORA", "06:00"}}, {"turno=1"}, {}},
      {"12:00 afternoon", {{"HORA", "12:00"}}, {"turno=2"}, {}},
      {"18:59 afternoon", {{"HORA", "18:59"}}, {"turno=2"}, {}},
      {"19:00 night", {{"HORA", "19:00"}}, {"turno=3"}, {}},
      // Sex, place and kind.
      {"man", {{"SEXO", "M"}}, {"sexo=0"}, {}},
      {"unknown sex", {{"SEXO", ""}}, {"sexo=4"}, {}},
      {"other sex text", {{"SEXO", "I"}}, {"sexo=4"}, {}},
      {"place blank", {{"ESUS_LOCAL", " "}}, {"localAtendimento=1"}, {}},
      {"place 10", {{"ESUS_LOCAL", "10"}}, {"localAtendimento=10"}, {}},
      {"scheduled", {{"FLG_TIPO_ORIGEM", "P"}}, {"tipoAtendimento=1"}, {"tiposConsultaOdonto"}},
      {"initial listening", {{"FLG_TIPO_ORIGEM", "E"}}, {"tipoAtendimento=4"}, {}},
      {"same-day", {{"FLG_TIPO_ORIGEM", "C"}}, {"tipoAtendimento=5"}, {}},
      {"urgency", {{"FLG_TIPO_ORIGEM", "U"}}, {"tipoAtendimento=6"}, {}},
      {"no origin", {{"FLG_TIPO_ORIGEM", ""}}, {"tipoAtendimento=5"}, {}},
      // Without the professional's CNS and INE.
      {"no CNS, no INE", {{"MEDICO_CNS", ""}, {"INE", " "}}, {}, {}},
  };
  for (const CasoFAO& k : casos) {
    Colunas p = SimplesFAO();
    for (const auto& [col, v] : k.colunas) p[col] = v;
    const bool cpf = std::string_view(k.nome).starts_with("CPF preferred");
    const std::vector<std::string> e = Item(p, cpf);
    for (const std::string& s : k.tem) EXPECT_TRUE(TemElementoESUS(e, s)) << k.nome << ": " << s;
    for (const std::string& s : k.naoTem) EXPECT_FALSE(TemElementoESUS(e, s)) << k.nome << ": " << s;
  }
  // The header keeps an empty CNS and leaves the INE out.
  Colunas p = SimplesFAO();
  p["MEDICO_CNS"] = "";
  p["INE"] = " ";
  const std::vector<std::string> e = Elementos(p);
  EXPECT_TRUE(TemElementoESUS(e, "headerTransport/lotacaoFormPrincipal/profissionalCNS="));
  EXPECT_FALSE(TemElementoESUS(e, "headerTransport/lotacaoFormPrincipal/ine"));
}

// The attendance's instant is the sheet's date and hour on São Paulo's clock (10/03/2024
// 08:30), whatever the process's zone; the date elements stay the day after at
// 00:00 UTC.
TEST_F(MapeamentoFAO, TheInstantsUnderTwoProcessZones) {
  for (const char* processo : {"UTC", "America/Manaus"}) {
    FusoHorarioTeste zona(processo);
    const std::vector<std::string> e = Elementos(SimplesFAO());
    EXPECT_TRUE(TemElementoESUS(e, "atendimentosOdontologicos/dataHoraInicialAtendimento=1710070200000")) << processo;
    EXPECT_TRUE(TemElementoESUS(e, "atendimentosOdontologicos/dataHoraFinalAtendimento=1710070200000")) << processo;
    EXPECT_TRUE(TemElementoESUS(e, "headerTransport/dataAtendimento=1710115200000")) << processo;
    EXPECT_TRUE(TemElementoESUS(e, "atendimentosOdontologicos/dtNascimento=643248000000")) << processo;
  }
}

// No birth date, an hour that does not begin with a number, a place that is not
// a number: the sheet is left out.
TEST_F(MapeamentoFAO, RowsThatLeaveTheSheetOut) {
  const std::pair<const char*, const char*> casos[] = {{"HORA", ""},        {"HORA", "8:30"},
                                                       {"HORA", "xx:30"},   {"DATANASCIMENTO_ESUS", ""},
                                                       {"ESUS_LOCAL", "A"}, {"ESUS_LOCAL", "1 0"}};
  for (auto [col, v] : casos) {
    Colunas p = SimplesFAO();
    p[col] = v;
    EXPECT_THROW(Elementos(p), Exception) << col << "=" << v;
  }
}

}  // namespace
}  // namespace vel::esus
