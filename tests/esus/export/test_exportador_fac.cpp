// The collective activity export: its rules by table (weight, height, shift, the
// procedure lists, the themes, public and practices by activity type), then through
// its window on the embedded database at unit 12 (CNES 1234567): the search, a
// type '05' activity and a type '02' meeting byte for byte against files written by
// hand, a participant without birth date left out, the sent marks after the zip,
// a six-digit CNES read back by the return import, and F2.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/atividade_coletiva/f_esus_xml_fa_coletiva.h"
#include "esus/export/atividade_coletiva/u_mapeamento_fac.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_retorno_esus.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

// The three conversions are checked through boundary tables, with the input printed on failure. A
// null expected value means that the element is to be left out of the file, not written as zero.
TEST(MapeamentoFAC, WeightHeightAndShift) {
  // A weight of zero or less gives nothing. Up to 1000 it is taken as kilograms and rounded to a
  // whole number, a half going to the even neighbour: 70.5 gives 70 and 71.5 gives 72. Above 1000
  // it is taken as grams and divided by 1000 without that rounding, so 1001 gives 1.001 and 70500
  // gives 70.5.
  const struct {
    double peso;
    std::optional<double> escrito;
  } pesos[] = {{0, std::nullopt}, {-2, std::nullopt}, {1000, 1000}, {1001, 1.001},
               {70500, 70.5},     {70.4, 70},         {70.5, 70},   {71.5, 72}};
  for (const auto& k : pesos) EXPECT_EQ(PesoFAC(k.peso), k.escrito) << k.peso;
  // Heights from 25 to 250 are kept, both ends included, and anything outside gives nothing. The
  // limit is tested before rounding: 24.9 is refused although it would round to 25. Halves go to
  // the even number here too, so 160.5 gives 160.
  const struct {
    double altura;
    std::optional<double> escrito;
  } alturas[] = {{24, std::nullopt},  {24.9, std::nullopt}, {25, 25},    {250, 250},
                 {251, std::nullopt}, {0, std::nullopt},    {160.5, 160}};
  for (const auto& k : alturas) EXPECT_EQ(AlturaFAC(k.altura), k.escrito) << k.altura;
  // Shift 1 starts at 06:00, shift 2 at 12:00 and shift 3 at 19:00, running past midnight until
  // 05:59. An empty or unreadable hour also gives 3 and raises no error, which is why an activity
  // without a start time can still be exported.
  const struct {
    const char* hora;
    int64_t turno;
  } turnos[] = {{"05:59", 3}, {"06:00", 1}, {"11:59", 1}, {"12:00", 2}, {"18:59", 2}, {"19:00", 3}, {"", 3}, {"xx:00", 3}};
  for (const auto& k : turnos) EXPECT_EQ(TurnoFAC(k.hora), k.turno) << k.hora;
}

// Exact membership: a fragment of a code is no code of the list.
TEST(MapeamentoFAC, TheProcedureListsHoldWholeCodes) {
  // The two lists overlap but neither contains the other: 0101010044 is only in the first and
  // 0101010095 only in the second, so swapping them would fail here. A trailing blank in the
  // column is ignored, while an empty code belongs to neither list.
  const struct {
    const char* codigo;
    bool lista1, lista2;
  } casos[] = {{"0101020082", true, true},  {"0101050011", false, true}, {"0101", false, false},
               {"01010200", false, false},  {"0101020082 ", true, true}, {"", false, false},
               {"0101010095", false, true}, {"0101010044", true, false}};
  for (const auto& k : casos) {
    EXPECT_EQ(ListaContemFAC(ListaProcedimentoFAC(), k.codigo), k.lista1) << k.codigo;
    EXPECT_EQ(ListaContemFAC(ListaPraticaFAC(), k.codigo), k.lista2) << k.codigo;
  }
}

// The same flags on each type: themes for a meeting, the public from type 4, fluoride
// and brushing on type 6 only, practice 30 by list 2.
TEST(MapeamentoFAC, TablesAToDByActivityType) {
  // Only a capital S counts as ticked. The lower case 's' of FLG_TM_OUTROS and the leading blank
  // in ' S' of FLG_PT_OUTROS must add no code to the expected lists. The procedure 0101050011 is
  // in list 2 but not in list 1, which is enough for practice 30.
  const ColunasTesteESUS flags = {{"FLG_TM_ADMINISTRATIVA", "S"}, {"FLG_TM_PERMANENTE", "S"},  {"FLG_TM_OUTROS", "s"},
                                  {"FLG_PA_COMUNIDADE", "S"},     {"FLG_PA_CRONICO", "S"},     {"FLG_PA_OUTROS", "S"},
                                  {"FLG_PT_AEDES", "S"},          {"FLG_PT_ALIMENTACAO", "S"}, {"FLG_PT_OUTROS", " S"},
                                  {"FLG_PT_ANTROPOMETRIA", "S"},  {"FLG_PT_FLUOR", "S"},       {"FLG_PT_ESCOVACAO", "S"},
                                  {"FLG_PT_OUTRO_PROC", "S"},     {"CD_PROCED", "0101050011"}};
  const TLinhaAtendimentoESUS linha = LinhaTesteESUS(flags);
  const TLeitorAtendimentoESUS c{linha};
  // One row is read under four types, so differences between the cases come from the type alone.
  // The vectors are compared in order as well: 29 stands before 1 in the health themes, and 2 and
  // 9 stand between 20 and 30 in the practices, as the file will list them.
  const struct {
    int64_t tipo;
    std::vector<int64_t> reuniao, publico, saude, praticas;
  } casos[] = {
      {2, {1, 6}, {}, {29, 1}, {20, 30}},
      {4, {}, {1, 12, 18}, {29, 1}, {20, 30}},
      {5, {}, {1, 12, 18}, {29, 1}, {20, 30}},
      {6, {}, {1, 12, 18}, {29, 1}, {20, 2, 9, 30}},
  };
  for (const auto& k : casos) {
    EXPECT_EQ(TemasReuniaoFAC(c, k.tipo), k.reuniao) << k.tipo;
    EXPECT_EQ(PublicoAlvoFAC(c, k.tipo), k.publico) << k.tipo;
    // The health themes take no activity type, so the same row must give the same themes in each
    // case, the meeting included.
    EXPECT_EQ(TemasSaudeFAC(c), k.saude) << k.tipo;
    EXPECT_EQ(PraticasFAC(c, k.tipo), k.praticas) << k.tipo;
  }
  // The flag FLG_PT_OUTRO_PROC stays ticked and only the code changes to one outside list 2.
  // Practice 30 must then disappear and leave 20 alone, which shows that the flag by itself is not
  // enough.
  ColunasTesteESUS fora = flags;
  fora["CD_PROCED"] = "0101";
  const TLinhaAtendimentoESUS l2 = LinhaTesteESUS(fora);
  EXPECT_EQ(PraticasFAC(TLeitorAtendimentoESUS{l2}, 5), (std::vector<int64_t>{20}));
}

// The place: INEP wins over CNES, CNES alone, neither gives the free text; an INEP
// whose digits do not fit a number, and a participant without birth date, leave the
// activity out; the procedure only with its flag and in list 1.
TEST(MapeamentoFAC, ThePlaceTheProcedureAndWhatLeavesTheActivityOut) {
  ConfiguracaoTesteESUS configuracao;
  // The CNES is a number, so a leading zero is lost in it. With 123456 the last case can check
  // that the text is padded back to 0123456.
  const TUnidadeAtendimentoESUS unidade{123456, 12, "3199999"};
  // Builds one activity in memory, without window or database, and returns the elements found
  // under its sheet. The columns arrive by value, and emplace adds the number, type and date only
  // where the case has not set them, so a case may override these defaults.
  const auto elementos = [&](ColunasTesteESUS k, std::span<const TParticipanteFAC> p = {}) {
    k.emplace("NCOLETIVA", "5");
    k.emplace("FLG_ATIVIDADE", "05");
    k.emplace("DATA_ESUS", "2024-03-11");
    TDocumentoESUS doc(dadotransporte_FAC());
    PreencheAtividadeColetiva(OpenTransportEnvelope(doc), LinhaTesteESUS(k), unidade, {}, p);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaAtividadeColetivaTransport");
  };
  // The expected elements are written as name=value, with a slash for nesting, and the absent ones
  // by name alone. The place cases follow the order of precedence: a blank INEP counts as none,
  // and with neither code outraLocalidade is written even when its text is empty.
  const struct {
    const char* nome;
    ColunasTesteESUS colunas;
    std::vector<std::string> tem, naoTem;
  } casos[] = {
      {"both codes",
       {{"CD_INEP_LOCAL", "35012345"}, {"CD_CNES_LOCAL", "7654321"}, {"DE_LOCAL", "ESCOLA"}},
       {"inep=35012345"},
       {"outraLocalidade", "cnesLocalAtividade"}},
      {"CNES only",
       {{"CD_INEP_LOCAL", "  "}, {"CD_CNES_LOCAL", "7654321"}, {"DE_LOCAL", "UBS"}},
       {"cnesLocalAtividade=7654321"},
       {"outraLocalidade", "inep"}},
      {"neither", {{"DE_LOCAL", "PRAÇA"}}, {"outraLocalidade=PRAÇA"}, {"inep", "cnesLocalAtividade"}},
      {"neither, no text", {}, {"outraLocalidade="}, {"inep"}},
      {"procedure in list 1",
       {{"FLG_PT_OUTRO_PROC", "S"}, {"CD_PROCED", "0101020082"}},
       {"procedimento=0101020082", "praticasEmSaude=30"},
       {}},
      {"procedure of list 2 only",
       {{"FLG_PT_OUTRO_PROC", "S"}, {"CD_PROCED", "0101050011"}},
       {"praticasEmSaude=30"},
       {"procedimento"}},
      {"procedure without its flag",
       {{"FLG_PT_OUTRO_PROC", "N"}, {"CD_PROCED", "0101020082"}},
       {},
       {"procedimento", "praticasEmSaude"}},
      {"the identifier's CNES with seven digits",
       {},
       {"uuidFicha=0123456-0000000005-FDAC-0000-0000-0000000012", "headerTransport/cnes=0123456"},
       {}},
  };
  for (const auto& k : casos) {
    const std::vector<std::string> e = elementos(k.colunas);
    for (const std::string& t : k.tem) EXPECT_TRUE(TemElementoESUS(e, t)) << k.nome << ": " << t;
    for (const std::string& t : k.naoTem) EXPECT_FALSE(TemElementoESUS(e, t)) << k.nome << ": " << t;
  }
  // Eleven nines are more than a 32-bit integer can hold (2147483647), unlike the 35012345 used
  // above. The exception must reach the caller, as it is what keeps the whole activity out of the
  // batch.
  EXPECT_THROW(elementos({{"CD_INEP_LOCAL", "99999999999"}}), EConvertError);
  // The CNS is filled in on purpose, so that the missing birth date is the only reason for the
  // exception.
  TParticipanteFAC semNascimento[1];
  semNascimento[0].CNS = "700000000000001";
  EXPECT_THROW(elementos({}, semNascimento), EConvertError);
}

// A type '05' activity at a health unit: the responsible's highest INE, one
// professional without CNS left out, a baby's weight in grams, practice 30 without
// the procedure, fluoride not written on this type.
constexpr const char* kAtividade5 =
    R"(    <uuidDadoSerializado>1234567-0000000005-FDAC-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>6</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0009999999</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtividadeColetivaTransport>
        <uuidFicha>1234567-0000000005-FDAC-0000-0000-0000000012</uuidFicha>
        <numParticipantes>2</numParticipantes>
        <numAvaliacoesAlteradas>1</numAvaliacoesAlteradas>
        <profissionais>
            <cnsProfissional>898001160347225</cnsProfissional>
            <codigoCbo2002>223208</codigoCbo2002>
        </profissionais>
        <atividadeTipo>5</atividadeTipo>
        <publicoAlvo>1</publicoAlvo>
        <publicoAlvo>12</publicoAlvo>
        <participantes>
            <cnsParticipante>700000000000001</cnsParticipante>
            <dataNascimento>1394409600000</dataNascimento>
            <avaliacaoAlterada>true</avaliacaoAlterada>
            <peso>3.5</peso>
            <altura>52</altura>
            <cessouHabitoFumar>false</cessouHabitoFumar>
            <abandonouGrupo>false</abandonouGrupo>
            <sexo>0</sexo>
        </participantes>
        <participantes>
            <cnsParticipante/>
            <dataNascimento>-631065600000</dataNascimento>
            <avaliacaoAlterada>false</avaliacaoAlterada>
            <peso>70</peso>
            <altura>160</altura>
            <cessouHabitoFumar>true</cessouHabitoFumar>
            <abandonouGrupo>false</abandonouGrupo>
            <sexo>1</sexo>
        </participantes>
        <tbCdsOrigem>1</tbCdsOrigem>
        <cnesLocalAtividade>7654321</cnesLocalAtividade>
        <turno>1</turno>
        <pseEducacao>false</pseEducacao>
        <pseSaude>true</pseSaude>
        <headerTransport>
            <profissionalCNS>898001160347225</profissionalCNS>
            <cboCodigo_2002>223208</cboCodigo_2002>
            <cnes>1234567</cnes>
            <ine>0009999999</ine>
            <dataAtendimento>1710115200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <temasParaSaude>29</temasParaSaude>
        <temasParaSaude>1</temasParaSaude>
        <praticasEmSaude>20</praticasEmSaude>
        <praticasEmSaude>30</praticasEmSaude>
    </ns4:fichaAtividadeColetivaTransport>
)";

// A type '02' meeting without start time nor place codes, its responsible without
// CNS nor posting: the free-text place, shift 3, the themes, no public.
constexpr const char* kAtividade6 =
    R"(    <uuidDadoSerializado>1234567-0000000006-FDAC-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>6</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtividadeColetivaTransport>
        <uuidFicha>1234567-0000000006-FDAC-0000-0000-0000000012</uuidFicha>
        <outraLocalidade>SALA DE REUNIÕES</outraLocalidade>
        <numParticipantes>0</numParticipantes>
        <numAvaliacoesAlteradas>0</numAvaliacoesAlteradas>
        <atividadeTipo>2</atividadeTipo>
        <temasParaReuniao>1</temasParaReuniao>
        <temasParaReuniao>6</temasParaReuniao>
        <tbCdsOrigem>1</tbCdsOrigem>
        <turno>3</turno>
        <pseEducacao>false</pseEducacao>
        <pseSaude>false</pseSaude>
        <headerTransport>
            <profissionalCNS/>
            <cboCodigo_2002>515105</cboCodigo_2002>
            <cnes>1234567</cnes>
            <dataAtendimento>1710288000000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
    </ns4:fichaAtividadeColetivaTransport>
)";

// Shared state of the window tests: a database of their own, a fixed clock and a client logged in
// at unit 12. Members are destroyed in reverse order, so the client goes first, while the clock,
// the connection and the database module still exist. Keep that order when adding a member.
struct ExportadorFAC : ::testing::Test {
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  // The clock is fixed because the export stamps the sent marks with it: this instant comes back
  // from Envio as 2024-03-20 10:00:05.0000.
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  std::unique_ptr<TestClient> c;

  // The rows go in before the session is opened, because the login needs unit 12 and the user's
  // link to it to exist already.
  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    // Activities 5, 6 and 7 are the unsent ones of unit 12 in March. Number 8 already has its
    // marks, 9 belongs to unit 1 and 10 falls in April. Number 7 is found by the search but fails
    // in conversion, its participant having no birth date. The values also feed the hand-written
    // files: 3500 becomes 3.5 and 70.4 becomes 70 in weight, 52.4 becomes 52 in height, and 'S '
    // with a trailing blank counts as ticked.
    for (const char* sql : {
             "INSERT INTO CADUNI (CD_UNIDADE, RAZAOSOCIAL, NOMEFANTASIA, CNES, FLG_ATIVO, CD_MUNICIPIO) VALUES (12, "
             "'FUNDO MUNICIPAL DE SAÚDE', 'UBS MORRO ALTO', 1234567, 'S', '3199999')",
             "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (1, 12)",
             "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000090', 'BRUNO SEM CARTAO')",
             "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000006', '005', "
             "'0001234567')",
             "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000006', '006', "
             "'0009999999')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO) VALUES (9001, 'DAVI BEBÊ', 'M', "
             "'2014-03-10', '700000000000001')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9002, 'ROSA SEM CARTÃO', 'F', "
             "'1950-01-02')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO) VALUES (9003, 'SEM NASCIMENTO', 'F')",
             "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, HR_INICIO, CD_MEDICO, CD_CBO, QTD_PARTICIPANTES, "
             "FLG_ATIVIDADE, CD_CNES_LOCAL, DE_LOCAL, FLG_TM_ADMINISTRATIVA, FLG_PA_COMUNIDADE, FLG_PA_CRONICO, "
             "FLG_PT_AEDES, FLG_PT_ALIMENTACAO, FLG_PT_ANTROPOMETRIA, FLG_PT_FLUOR, FLG_PT_OUTRO_PROC, CD_PROCED, "
             "FLG_SE_ESCOLA, FLG_SE_SAUDE) VALUES (12, 5, '2024-03-10', '08:30', '0000006', '223208', 2, '05', "
             "'7654321', 'UBS VIZINHA', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', '0101050011', 'N', 'S ')",
             "INSERT INTO COLETIVA_PROF (CD_UNIDADE, NCOLETIVA, CD_MEDICO, CD_CBO) VALUES (12, 5, '0000006', '223208')",
             "INSERT INTO COLETIVA_PROF (CD_UNIDADE, NCOLETIVA, CD_MEDICO, CD_CBO) VALUES (12, 5, '0000090', '515105')",
             "INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA, PESO, ESTATURA, FLG_ALTERACAO, "
             "FLG_PAROU_FUMAR, FLG_PAROU_GRUPO) VALUES (12, 5, 9001, 3500, 52.4, 'S', 'N', 'N')",
             "INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA, PESO, ESTATURA, FLG_ALTERACAO, "
             "FLG_PAROU_FUMAR, FLG_PAROU_GRUPO) VALUES (12, 5, 9002, 70.4, 160, 'N', 'S', NULL)",
             "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, CD_CBO, QTD_PARTICIPANTES, FLG_ATIVIDADE, "
             "DE_LOCAL, FLG_TM_ADMINISTRATIVA, FLG_TM_PERMANENTE, FLG_PA_CRONICO, FLG_PT_OUTRO_PROC, CD_PROCED) "
             "VALUES (12, 6, '2024-03-12', '0000090', '515105', 0, '02', 'SALA DE REUNIÕES', 'S', 'S', 'S', 'N', "
             "'0101020082')",
             "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, HR_INICIO, CD_MEDICO, QTD_PARTICIPANTES, "
             "FLG_ATIVIDADE, CD_INEP_LOCAL, CD_CNES_LOCAL) VALUES (12, 7, '2024-03-15', '14:00', '0000006', 1, '04', "
             "'35012345', '7654321')",
             "INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA) VALUES (12, 7, 9003)",
             "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, FLG_ATIVIDADE, DATA_ENVIO, HORA_ENVIO) "
             "VALUES (12, 8, '2024-03-05', '0000006', '05', '2024-03-06', '08:00:00')",
             "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, FLG_ATIVIDADE) VALUES (1, 9, '2024-03-10', "
             "'0000006', '05')",
             "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, FLG_ATIVIDADE) VALUES (12, 10, "
             "'2024-04-01', '0000006', '05')",
         })
      con.ExecuteDirect(sql);
    // Opened last, once the rows above are in place. A test that changes the unit's own record
    // opens another session after its update.
    c = test::SessaoNaUnidade(m, "12");
  }

  // Runs a whole export over March. Setting Tag to 1 before ShowModal makes the window start the
  // export by itself, with no click, and it stays open afterwards so that its log can be read.
  void Exporta(bool somenteNaoEnviadas) {
    c->Run([&] {
      TfrmESUS_XML_FA_Coletiva& f = frmESUS_XML_FA_Coletiva();
      f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", somenteNaoEnviadas, false});
      f.Tag = 1;
      f.ShowModal();
    });
  }
  // Calls the search directly, without the window, but inside the client's session. The numbers
  // are returned in the order of the result set, so the tests check the sorting too.
  std::vector<int> Pesquisa(const TFiltrosPesquisaAtendimentoESUS& f) {
    std::vector<int> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaFAC(f, d);
      for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("NCOLETIVA").AsInteger());
    });
    return r;
  }
  // Returns the date and time of sending of one activity of unit 12, with a dash for each null: '-
  // -' means never sent. The time takes exactly 13 characters, as in 10:00:05.0000.
  std::string Envio(int n) {
    return test::Um(m.dbs,
                    "SELECT COALESCE(CAST(DATA_ENVIO AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(HORA_ENVIO AS "
                    "VARCHAR(13)), '-') FROM COLETIVA WHERE CD_UNIDADE = 12 AND NCOLETIVA = " +
                        std::to_string(n));
  }
  // Opens the window with Tag left alone, so nothing is exported and the list has to be filled by
  // clicking the search button.
  void AbreJanela() {
    c->Run([&] {
      TfrmESUS_XML_FA_Coletiva& f = frmESUS_XML_FA_Coletiva();
      f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, false});
      f.ShowModal();
    });
    c->Click("btnPesquisa");
  }
};

// Another unit and another month are never listed; the complete box changes nothing.
TEST_F(ExportadorFAC, TheSearchByItsFilters) {
  struct Caso {
    const char *nome, *medico, *numero;
    bool ok, naoEnviadas;
    std::vector<int> atividades;
  };
  // The result follows the activity date, not the number: 8, of 5 March, comes before 5, of 10
  // March. Blanks around the professional and the number are trimmed. A quote is compared as plain
  // text and matches nobody, and '5x' gives an empty list, neither an error nor the list without
  // that filter.
  const Caso casos[] = {
      {"the defaults", "", "", true, true, {5, 6, 7}},
      {"the complete box cleared", "", "", false, true, {5, 6, 7}},
      {"sent too", "", "", true, false, {8, 5, 6, 7}},
      {"a professional", " 0000090 ", "", true, true, {6}},
      {"a quote in the professional", "0000006' OR '1'='1", "", true, true, {}},
      {"an activity", "", " 6 ", true, true, {6}},
      {"a number that is not a whole number", "", "5x", true, true, {}},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(Pesquisa(FiltrosMarcoTesteESUS(12, k.medico, k.numero, k.ok, k.naoEnviadas)), k.atividades) << k.nome;
}

// Activity 7 is refused during the run, so the log must name it and the batch must still be
// finished with the other two. The second half exports again a day later, to show that marks are
// overwritten.
TEST_F(ExportadorFAC, TwoActivitiesByteForByteThenTheirSentMarks) {
  Exporta(true);
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: atividade 7 - participante sem data de nascimento\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  // A fatal check, as the lines below index the first download; the size of the zip is checked in
  // the same way before its entries are read.
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_ATIVIDADE_COLETIVA.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].first, "1234567-0000000005-FDAC-0000-0000-0000000012.esus.xml");
  // The date of the activity is expected one day after its DATA column: 2024-03-10 is written as
  // 1710115200000, midnight UTC of 11 March. Birth dates keep their own day, so 2014-03-10 is
  // written as 1394409600000. The professional without CNS is dropped from this list, while as the
  // responsible of activity 6 the same person is kept with an empty CNS.
  EXPECT_EQ(e[0].second,
            ArquivoTesteESUS(InicioTesteESUS("/fichaatividadecoletiva") + kAtividade5 + FimTesteESUS(" - FAC", 3, 2, 2)));
  EXPECT_EQ(e[1].second,
            ArquivoTesteESUS(InicioTesteESUS("/fichaatividadecoletiva") + kAtividade6 + FimTesteESUS(" - FAC", 3, 2, 2)));
  // Checks each file against the structure of the transport document, apart from the byte
  // comparison, so a mistake made both in the code and in the hand-written text can still show up.
  for (const auto& [nome, texto] : e)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAC(), texto), std::vector<std::string>{}) << nome;
  EXPECT_EQ(Envio(5), "2024-03-20 10:00:05.0000");
  EXPECT_EQ(Envio(6), "2024-03-20 10:00:05.0000");
  // An activity left out gets no mark, so the next run over the unsent ones will list it again.
  // Number 8 was not selected and keeps its earlier mark.
  EXPECT_EQ(Envio(7), "- -");
  EXPECT_EQ(Envio(8), "2024-03-06 08:00:00.0000");
  // Activities carry their marks in COLETIVA itself; the history table must stay empty for the
  // unit.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM HISTORICO_ESUS WHERE CD_UNIDADE = 12"), "0");
  // The first window is still open at this point. Its tmFechar timer is fired by hand before the
  // next run opens the window again.
  c->Post("tmFechar", "timer", Json::object());

  // Sent again: the same file names, the marks replaced.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  // With the sent ones included the zip holds 8, 5 and 6 in date order, and 7 is refused once
  // more. Activity 5 is therefore the second entry here, where it was the first one before.
  Exporta(false);
  const auto e2 = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(e2.size(), 3u);
  EXPECT_EQ(e2[1].first, e[0].first);
  EXPECT_EQ(Envio(5), "2024-03-21 07:30:00.0000");
  EXPECT_EQ(Envio(8), "2024-03-21 07:30:00.0000");
}

// A unit whose CNES has six digits: seven in every identifier, so that the return
// import reads the activity's number back from its fixed characters.
TEST_F(ExportadorFAC, ASixDigitCNESIsReadBackByTheReturnImport) {
  // The session opened by SetUp began with the seven-digit CNES, so after the update a new one is
  // opened for the export to work with 123456.
  con.ExecuteDirect("UPDATE CADUNI SET CNES = 123456 WHERE CD_UNIDADE = 12");
  c = test::SessaoNaUnidade(m, "12");
  Exporta(true);
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_FALSE(e.empty());
  // The return import finds the number by position: seven characters of CNES, a hyphen, then ten
  // digits. With an unpadded 123456 the digits would start one place early and the wrong
  // characters would be read.
  const std::string uuid = "0123456-0000000005-FDAC-0000-0000-0000000012";
  EXPECT_EQ(e[0].first, uuid + ".esus.xml");
  const std::vector<std::string> el = ElementosTesteESUS(e[0].second, "ns4:fichaAtividadeColetivaTransport");
  EXPECT_TRUE(TemElementoESUS(el, "uuidFicha=" + uuid));
  EXPECT_TRUE(TemElementoESUS(el, "headerTransport/cnes=0123456"));
  // The CNES is written twice, in the envelope and in the sheet's header, and both must carry the
  // leading zero.
  EXPECT_NE(e[0].second.find("<cnesDadoSerializado>0123456</cnesDadoSerializado>"), std::string::npos);
  // The round trip uses the import's own functions: the type must come back as FDAC and the padded
  // 0000000005 as the whole number 5. The conversion reports failure by its return value, so that
  // is checked before the number.
  const TTipoRetornoESUS t = TipoRetornoESUS(uuid);
  EXPECT_EQ(t.TIPO, "FDAC");
  int numero = 0;
  ASSERT_TRUE(NumeroRetornoESUS(t.NFICHA, numero));
  EXPECT_EQ(numero, 5);
}

// The list's header and INE, then F2 onto the activities screen on that activity.
TEST_F(ExportadorFAC, TheListAndF2OntoTheActivitiesScreen) {
  AbreJanela();
  // Activity 7 is counted here although it cannot be exported, since the missing birth date is
  // only noticed when the file is built.
  EXPECT_EQ(c->Text("lbTotal"), "3 Ficha(s) de Atividade encontrada(s)");
  EXPECT_EQ(c->Cell("dbgLista", 0, "NCOLETIVA"), "5");
  // The responsible has two postings at the unit, with INE 0001234567 and 0009999999. The list
  // must show the highest, the same one written to the file.
  EXPECT_EQ(c->Cell("dbgLista", 0, "INE"), "0009999999");
  // The virtual key codes of the function keys are consecutive, so F1 + 1 is F2. No row is
  // selected beforehand, so the key acts on the first one, activity 5.
  c->Key("dbgLista", vk::F1 + 1);
  ASSERT_EQ(c->TopForm(), "frmAtividade_Coletiva");
  EXPECT_EQ(c->Text("edNumero"), "5");
}

}  // namespace
}  // namespace vel::esus
