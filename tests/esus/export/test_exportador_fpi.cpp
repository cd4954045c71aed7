// The individual procedure export through its window on the embedded database, at
// unit 12 (CNES 1234567): the search and the triage attendance's executing
// professional as tables over a fixture, the worked example and a triage sheet
// byte for byte against files written by hand, the structure of every file, a
// sheet without procedure left out with its line, and the history's second pair
// after the zip (a row a home visit made updated with ENVIO + 1); bad input and F2.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/procedimentos/f_esus_xml_fa_procedimentos.h"
#include "esus/export/procedimentos/u_pesquisa_fpi.h"
#include "esus/export/u_dadotransporte.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// The worked example: vitamin A and a rapid HIV test for patient 45 at 09:30 of
// 10/03/2024, by the sheet's own professional.
constexpr const char* kFicha1201 =
    R"(    <uuidDadoSerializado>1234567-0000001201-FDPI-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>7</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaProcedimentoMasterTransport>
        <headerTransport>
            <profissionalCNS>898001160347225</profissionalCNS>
            <cboCodigo_2002>223208</cboCodigo_2002>
            <cnes>1234567</cnes>
            <ine>0001234567</ine>
            <dataAtendimento>1710115200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendProcedimentos>
            <numProntuario>1000045</numProntuario>
            <cnsCidadao>700000000000045</cnsCidadao>
            <dtNascimento>315619200000</dtNascimento>
            <sexo>0</sexo>
            <localAtendimento>1</localAtendimento>
            <turno>1</turno>
            <statusEscutaInicialOrientacao>false</statusEscutaInicialOrientacao>
            <procedimentos>ABPG002</procedimentos>
            <procedimentos>ABPG024</procedimentos>
            <dataHoraInicialAtendimento>1710073800000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1710073800000</dataHoraFinalAtendimento>
        </atendProcedimentos>
        <uuidFicha>1234567-0000001201-FDPI-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
    </ns4:fichaProcedimentoMasterTransport>
)";

// A triage attendance carried out by the nurse: her CNS, her first posting's INE in
// the unit and the nursing CBO; listened, a pressure measurement and a covered code
// that does not go out raw; a woman with only a CPF.
constexpr const char* kFicha1202 =
    R"(    <uuidDadoSerializado>1234567-0000001202-FDPI-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>7</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0000000011</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaProcedimentoMasterTransport>
        <headerTransport>
            <profissionalCNS>700000000000091</profissionalCNS>
            <cboCodigo_2002>223505</cboCodigo_2002>
            <cnes>1234567</cnes>
            <ine>0000000011</ine>
            <dataAtendimento>1710288000000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendProcedimentos>
            <numProntuario>1000046</numProntuario>
            <cpfCidadao>11122233396</cpfCidadao>
            <dtNascimento>643248000000</dtNascimento>
            <sexo>1</sexo>
            <localAtendimento>1</localAtendimento>
            <turno>2</turno>
            <statusEscutaInicialOrientacao>true</statusEscutaInicialOrientacao>
            <procedimentos>0301100039</procedimentos>
            <dataHoraInicialAtendimento>1710262800000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1710262800000</dataHoraFinalAtendimento>
        </atendProcedimentos>
        <uuidFicha>1234567-0000001202-FDPI-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
    </ns4:fichaProcedimentoMasterTransport>
)";

struct ExportadorFPI : ::testing::Test {
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  FusoHorarioTeste fuso{"America/Sao_Paulo"};
  std::unique_ptr<TestClient> c;
  fs::path pasta;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    for (const char* sql : {
             "INSERT INTO CADUNI (CD_UNIDADE, RAZAOSOCIAL, NOMEFANTASIA, CNES, FLG_ATIVO, CD_MUNICIPIO) VALUES (12, "
             "'FUNDO MUNICIPAL DE SAÚDE', 'UBS MORRO ALTO', 1234567, 'S', '3199999')",
             "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (1, 12)",
             "INSERT INTO CADMEDICO (CD_MEDICO, NOME, CNS) VALUES ('0000091', 'PAULA EXECUTANTE', '700000000000091')",
             "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA) VALUES ('099', 'SEM E-SUS')",
             "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000006', '005', "
             "'0001234567')",
             "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000091', '002', "
             "'0000000022')",
             "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000091', '001', "
             "'0000000011')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (45, 'CARLOS EXEMPLO', 'M', '1980-01-01', '700000000000045', '123.456.789-09', '95', "
             "'0095', '01', '0001')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (46, 'ROSA SO CPF', 'F', '1990-05-20', NULL, '111.222.333-96', '95', '0095', '01', "
             "'0002')",
         })
      con.ExecuteDirect(sql);
    // Sheet, type, date, hour, patient, executing professional and specialty, FLG_ESUS, absence.
    struct Ficha {
      int n;
      const char *tipo, *data, *hora;
      int paciente;
      const char *pos, *especPos, *esus;
      bool falta;
    };
    const Ficha fichas[] = {
        {1201, "003", "2024-03-10", "09:30", 45, "NULL", "NULL", "S", false},        // the worked example
        {1202, "013", "2024-03-12", "14:00", 46, "'0000091'", "'002'", "S", false},  // triage, executed
        {1203, "003", "2024-03-14", "10:00", 45, "NULL", "NULL", "T", false},        // an empty code only
        {1204, "013", "2024-03-15", "10:00", 45, "'0000091'", "NULL", "S", false},   // no executing specialty
        {1205, "020", "2024-03-15", "10:00", 45, "NULL", "NULL", "S", false},        // dental
        {1206, "007", "2024-03-15", "10:00", 45, "NULL", "NULL", "S", false},        // home attendance
        {1207, "099", "2024-03-15", "10:00", 45, "NULL", "NULL", "S", false},        // a type of no kind
        {1208, "003", "2024-03-16", "10:00", 45, "NULL", "NULL", "N", false},        // incomplete
        {1209, "003", "2024-03-17", "10:00", 45, "NULL", "NULL", "S", false},        // no complement
        {1210, "003", "2024-03-18", "10:00", 45, "'0000091'", "'002'", "S", false},  // a home visit sent it
        {1211, "003", "2024-03-05", "10:00", 45, "NULL", "NULL", "S", false},        // sent before
        {1212, "003", "2024-03-19", "10:00", 45, "NULL", "NULL", "S", true},         // absence
        {1213, "003", "2024-03-19", "11:00", 45, "NULL", "NULL", "S", false},        // a covered code only
    };
    for (const Ficha& f : fichas)
      con.ExecuteDirect(
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
          "CD_MEDICO_POS, CD_ESPEC_POS, FLG_ESUS, CD_MOTIVO_FALTA) VALUES (12, " +
          std::to_string(f.n) + ", '" + f.tipo + "', '" + f.data + "', '" + f.hora + "', " + std::to_string(f.paciente) +
          ", '0000006', '005', " + f.pos + ", " + f.especPos + ", '" + f.esus + "', " + (f.falta ? "1" : "NULL") + ")");
    const char* fe = "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ";
    for (const std::string& sql : {
             std::string(fe) + "FAI_P_VITAMINA, FAI_P_TRHIV) VALUES (12, 1201, 'S', 'S')",
             std::string(fe) + "FLG_FP_ESCUTA, CD_PROCED1, CD_PROCED2, ESUS_LOCAL) VALUES (12, 1202, 'S', "
                               "'0301100039', '0214010066', '1')",
             std::string(fe) + "CD_PROCED1) VALUES (12, 1203, '')",
             std::string(fe) + "FAI_P_SUTURA) VALUES (12, 1204, 'S')",
             std::string(fe) + "FAI_P_SUTURA) VALUES (12, 1205, 'S')",
             std::string(fe) + "FAI_P_SUTURA) VALUES (12, 1206, 'S')",
             std::string(fe) + "FAI_P_SUTURA) VALUES (12, 1207, 'S')",
             std::string(fe) + "FAI_P_SUTURA) VALUES (12, 1208, 'S')",
             std::string(fe) + "FAI_P_ELETROCA) VALUES (12, 1210, 'S')",
             std::string(fe) + "FAI_P_ELETROCA) VALUES (12, 1211, 'S')",
             std::string(fe) + "FAI_P_ELETROCA) VALUES (12, 1212, 'S')",
             std::string(fe) + "CD_PROCED1) VALUES (12, 1213, '0214010066')",
             std::string("INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (12, 1210, '2024-03-01', "
                         "'08:00:00')"),
             std::string("INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA2, HORA2) VALUES (12, 1211, '2024-03-06', "
                         "'08:00:00')"),
         })
      con.ExecuteDirect(sql);
    c = test::SessaoNaUnidade(m, "12");
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }

  // "NFICHA" or "NFICHA MEDICO INE CD_CBO" of every row the search gives.
  std::vector<std::string> Pesquisa(const TFiltrosPesquisaAtendimentoESUS& f, bool profissional = false) {
    std::vector<std::string> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaFPI(f, d);
      for (d.First(); !d.Eof(); d.Next()) {
        std::string l = d.FieldByName("NFICHA").AsString();
        if (profissional)
          for (const char* col : {"MEDICO", "INE", "CD_CBO"}) l += " " + d.FieldByName(col).AsString();
        r.push_back(l);
      }
    });
    return r;
  }
  // "DATA1 DATA2 HORA2 ENVIO FLG_ESUS" of the sheet's history and the sheet, "-" for a null.
  std::string Marcas(int ficha) {
    return test::Um(m.dbs,
                    "SELECT COALESCE(CAST(H.DATA1 AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(H.DATA2 AS "
                    "VARCHAR(10)), '-') || ' ' || COALESCE(CAST(H.HORA2 AS VARCHAR(13)), '-') || ' ' || "
                    "COALESCE(CAST(H.ENVIO AS VARCHAR(5)), '-') || ' ' || COALESCE(F.FLG_ESUS, '-') FROM "
                    "FICHAATENDIMENTO F LEFT JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = "
                    "F.NFICHA WHERE F.CD_UNIDADE = 12 AND F.NFICHA = " +
                        std::to_string(ficha));
  }
  // The window on its own over March, its list searched.
  void AbreJanela() {
    c->Run([&] {
      TfrmESUS_XML_FA_Procedimentos& f = frmESUS_XML_FA_Procedimentos();
      f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, true});
      f.ShowModal();
    });
    c->Click("btnPesquisa");
  }
};

// The kinds with records of their own, a type of no kind and an absence are never
// listed; complete means a procedure not covered; the professional is the
// executing one where there is one.
TEST_F(ExportadorFPI, TheSearchByItsFilters) {
  struct Caso {
    const char *nome, *medico, *ficha;
    bool ok, naoEnviadas;
    std::vector<std::string> fichas;
  };
  const Caso casos[] = {
      {"the defaults", "", "", true, true, {"1201", "1203", "1204", "1210", "1202"}},
      {"incomplete too", "", "", false, true, {"1201", "1203", "1204", "1208", "1209", "1210", "1213", "1202"}},
      {"sent too", "", "", true, false, {"1211", "1201", "1203", "1204", "1210", "1202"}},
      {"the sheets' own professional", " 0000006 ", "", true, true, {"1201", "1203"}},
      {"the executing professional", "0000091", "", true, true, {"1204", "1210", "1202"}},
      {"a quote in the professional", "0000006' OR '1'='1", "", true, true, {}},
      {"a sheet", "", "1202", true, true, {"1202"}},
      {"a sheet number that is not a whole number", "", "12x", true, true, {}},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(Pesquisa(FiltrosMarcoTesteESUS(12, k.medico, k.ficha, k.ok, k.naoEnviadas)), k.fichas) << k.nome;
  }
}

// A triage attendance with its executing professional reports that one (her first
// posting in the unit, her specialty's CBO when there is one); any other sheet its own.
TEST_F(ExportadorFPI, TheTriageAttendancesExecutingProfessional) {
  EXPECT_EQ(Pesquisa(FiltrosMarcoTesteESUS(12, "", "", true, true), true),
            (std::vector<std::string>{
                "1201 CAMILA DUARTE FONSECA 0001234567 223208",
                "1203 CAMILA DUARTE FONSECA 0001234567 223208",
                "1204 PAULA EXECUTANTE 0000000011 223208",
                "1210 CAMILA DUARTE FONSECA 0001234567 223208",
                "1202 PAULA EXECUTANTE 0000000011 223505",
            }));
}

TEST_F(ExportadorFPI, TwoSheetsByteForByteThenTheSecondPair) {
  c->Run([&] {
    TfrmESUS_XML_FA_Procedimentos& f = frmESUS_XML_FA_Procedimentos();
    f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, true});
    f.Tag = 1;
    f.ShowModal();
  });
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Nenhum procedimento informado na ficha: 1203\r\nCompactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_PROCEDIMENTOS_INDIVIDUAIS.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 4u);
  const char* nomes[] = {"1201", "1204", "1210", "1202"};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(e[i].first, std::string("1234567-000000") + nomes[i] + "-FDPI-0000-0000-0000000012.esus.xml");
  const std::pair<size_t, const char*> esperados[] = {{0, kFicha1201}, {3, kFicha1202}};
  for (const auto& [i, corpo] : esperados) {
    EXPECT_EQ(e[i].second,
              ArquivoTesteESUS(InicioTesteESUS("/fichaprocedimentomaster") + corpo + FimTesteESUS(" - FPI", 3, 2, 4)))
        << e[i].first;
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
  }
  for (const auto& [nome, texto] : e)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FPI(), texto), std::vector<std::string>{}) << nome;
  EXPECT_EQ(Marcas(1201), "- 2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(1210), "2024-03-01 2024-03-20 10:00:05.0000 1 S");  // the home visit's row, counted
  EXPECT_EQ(Marcas(1203), "- - - - T");                                // left out, unmarked
  EXPECT_EQ(Marcas(1211), "- 2024-03-06 08:00:00.0000 - S");
}

// No period, a sheet number that is no whole number and a unit without municipality:
// nothing found, nothing written, nothing marked.
TEST_F(ExportadorFPI, BadInputWritesNothing) {
  AbreJanela();
  EXPECT_EQ(c->Text("lbTotal"), "5 Ficha(s) de Atendimento Encontrada(s)");
  c->Type("edFicha", "12x");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("lbTotal"), "0 Ficha(s) de Atendimento Encontrada(s)");
  c->Type("edFicha", "");
  c->Type("edDataFinal", "");
  c->AnswerNext(mrOk);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Messages().back(), "Informe o período para pesquisa!");
  EXPECT_EQ(c->Text("lbTotal"), "0 Ficha(s) de Atendimento Encontrada(s)");
  c->CloseForm("frmESUS_XML_FA_Procedimentos");

  con.ExecuteDirect("UPDATE CADUNI SET CD_MUNICIPIO = NULL WHERE CD_UNIDADE = 12");
  c = test::SessaoNaUnidade(m, "12");
  c->Run([&] { pasta = Session::Current().CacheFolder(); });
  c->AnswerNext(mrOk);
  c->Run([&] {
    TfrmESUS_XML_FA_Procedimentos& f = frmESUS_XML_FA_Procedimentos();
    f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, true});
    f.Tag = 1;
    f.ShowModal();
  });
  EXPECT_EQ(c->Messages().back(),
            "Não foi informado o código do município no cadastro da Unidade Atual! \nVerifique no cadastro de Unidades "
            "(Módulo Principal).");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_FALSE(fs::exists(pasta / "1234567-0000001201-FDPI-0000-0000-0000000012.esus.xml"));
  EXPECT_EQ(Marcas(1201), "- - - - S");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PK WHERE TABELA = 'ESUS_LOTE'"), "0");
}

// F2 opens the sheet in the e-SUS attendance screen and searches again once it closes.
TEST_F(ExportadorFPI, F2OntoTheAttendanceScreen) {
  AbreJanela();
  ASSERT_EQ(c->Cell("dbgLista", 4, "NFICHA"), "1202");
  c->SelectRow("dbgLista", 4);
  // What the screen would save: only a covered code left, so no longer complete.
  con.ExecuteDirect(
      "UPDATE FICHAATENDIMENTO_ESUS SET FLG_FP_ESCUTA = 'N', CD_PROCED1 = '0214010066', CD_PROCED2 = NULL "
      "WHERE CD_UNIDADE = 12 AND NFICHA = 1202");
  c->Key("dbgLista", vk::F1 + 1);
  ASSERT_EQ(c->TopForm(), "frmESUS_Atendimentos");
  EXPECT_EQ(c->Text("edNFicha"), "1202");
  c->CloseForm("frmESUS_Atendimentos");
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Procedimentos");
  EXPECT_EQ(c->Text("lbTotal"), "4 Ficha(s) de Atendimento Encontrada(s)");
}

}  // namespace
}  // namespace vel::esus
