// The home and territorial visit exports through their windows on the embedded
// database, at unit 12 (CNES 1234567): each one's visit byte for byte against a
// file written by hand, the structure of every file, the visits left out with the
// run going on, the marks after the zip, the territorial visits' own history (a
// visit and a sheet of one number each keep theirs), and F2 onto the visit screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/janela_teste_esus.h"
#include "esus/export/unidade_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"
#include "esus/export/visitas/f_esus_xml_fa_visita.h"
#include "esus/export/visitas/u_mapeamento_fvd.h"
#include "esus/export/visitas/u_pesquisa_fvt.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// Registration, hypertension and focal treatment ticked, no outcome stored; a
// weight in grams, a temperature of two decimals, a fasting glycaemia.
constexpr const char* kVisita77 =
    R"(    <uuidDadoSerializado>1234567-0000000077-FDVD-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>8</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaVisitaDomiciliarMasterTransport>
        <uuidFicha>1234567-0000000077-FDVD-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <headerTransport>
            <profissionalCNS>898001160347225</profissionalCNS>
            <cboCodigo_2002>223208</cboCodigo_2002>
            <cnes>1234567</cnes>
            <ine>0001234567</ine>
            <dataAtendimento>1710115200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <visitasDomiciliares>
            <turno>1</turno>
            <numProntuario>1004521</numProntuario>
            <cnsCidadao>700000000004521</cnsCidadao>
            <dtNascimento>315705600000</dtNascimento>
            <sexo>1</sexo>
            <statusVisitaCompartilhadaOutroProfissional>true</statusVisitaCompartilhadaOutroProfissional>
            <motivosVisita>1</motivosVisita>
            <motivosVisita>11</motivosVisita>
            <motivosVisita>37</motivosVisita>
            <desfecho>1</desfecho>
            <microArea>03</microArea>
            <stForaArea>false</stForaArea>
            <tipoDeImovel>1</tipoDeImovel>
            <pesoAcompanhamentoNutricional>3.25</pesoAcompanhamentoNutricional>
            <pressaoSistolica>120</pressaoSistolica>
            <pressaoDiastolica>80</pressaoDiastolica>
            <temperatura>36.7</temperatura>
            <glicemia>95</glicemia>
            <tipoGlicemia>0</tipoGlicemia>
        </visitasDomiciliares>
    </ns4:fichaVisitaDomiciliarMasterTransport>
)";

// A home with a periodic visit and a focus found, in the afternoon.
constexpr const char* kTerritorial77 =
    R"(    <uuidDadoSerializado>1234567-0000000077-FDVT-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>8</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaVisitaDomiciliarMasterTransport>
        <uuidFicha>1234567-0000000077-FDVT-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <headerTransport>
            <profissionalCNS>898001160347225</profissionalCNS>
            <cboCodigo_2002>223208</cboCodigo_2002>
            <cnes>1234567</cnes>
            <ine>0001234567</ine>
            <dataAtendimento>1710115200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <visitasDomiciliares>
            <turno>2</turno>
            <statusVisitaCompartilhadaOutroProfissional>false</statusVisitaCompartilhadaOutroProfissional>
            <motivosVisita>29</motivosVisita>
            <motivosVisita>35</motivosVisita>
            <desfecho>1</desfecho>
            <microArea>05</microArea>
            <stForaArea>false</stForaArea>
            <tipoDeImovel>1</tipoDeImovel>
        </visitasDomiciliares>
    </ns4:fichaVisitaDomiciliarMasterTransport>
)";

// One fixture serves both windows, and the numbers overlap on purpose. Sheets 77 to 82 are rows of
// FICHAATENDIMENTO with their history in HISTORICO_ESUS, and visits 77 to 81 are rows of
// VISITA_ESUS with theirs in HISTORICO_VISITA_ESUS. A query or a mark that reaches the wrong table
// therefore finds a row of the same number and shows up in the tests.
struct ExportadorFVD : ::testing::Test {
  // The module comes first so that it is destroyed after the connection and the client that use
  // its databases. No time zone is pinned, unlike for the vaccinations: the expected visits carry
  // dates and a shift of the day, but no instant.
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  std::unique_ptr<TestClient> c;
  fs::path pasta;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    UnidadeTesteESUS(con);
    // The statements run one by one in this order, patients before the sheets that refer to them.
    // Patient 4521 has both a card and a CPF, and the expected file shows the card alone. Patient
    // 4523 has a blank card and a CPF that is just its mask, '.   .   -', which must count as no
    // document. Visit 78 is marked 'FA' in MICROAREA but 'N' in FLG_FORA, to see which one
    // decides.
    for (const char* s : {
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (4521, 'MARIA DA VISITA', 'F', '1980-01-02', '700000000004521', '123.456.789-09', '95', "
             "'0095', '03', '0001')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (4522, 'NICE SEM NASCIMENTO', 'F', NULL, '700000000004522', NULL, '95', '0095', '03', "
             "'0002')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (4523, 'ANA SEM DOCUMENTO', 'F', '1970-02-01', ' ', '.   .   -', '95', '0095', '03', "
             "'0003')",
             // 77: the hand-written file; 78: no hour, absent, out of the area; 79:
             // no birth date; 80: no document; 81: another kind; 82: sent before.
             "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
             "CD_ESPEC, FLG_ESUS, PESO, PRESSAO1, PRESSAO2, TEMPERATURA, GLICEMIA_CAPILAR, GLICEMIA_TIPO) VALUES (12, 77, "
             "'004', '2024-03-10', '08:30', 4521, '0000006', '005', 'X', 3250, 120, 80, 36.66, 95, 'J')",
             "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
             "CD_ESPEC, FLG_ESUS, PESO, ESTATURA) VALUES (12, 78, '004', '2024-03-11', NULL, 4521, '0000006', '005', 'S', "
             "0, 250.4)",
             "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
             "CD_ESPEC, FLG_ESUS) VALUES (12, 79, '004', '2024-03-12', '09:00', 4522, '0000006', '005', 'S')",
             "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
             "CD_ESPEC, FLG_ESUS) VALUES (12, 80, '004', '2024-03-13', '19:00', 4523, '0000006', '005', 'S')",
             "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
             "CD_ESPEC, FLG_ESUS) VALUES (12, 81, '007', '2024-03-13', '10:00', 4521, '0000006', '005', 'S')",
             "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
             "CD_ESPEC, FLG_ESUS) VALUES (12, 82, '004', '2024-03-14', '10:00', 4521, '0000006', '005', 'S')",
             "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (12, 82, '2024-03-15', '08:00:00')",
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FLG_VD_CADASTRO, FLG_VD_HIPERTENSAO, FLG_VT_TT_FOCAL, "
             "FLG_VD_MICROAREA, FLG_VD_TIPO_IMOVEL, ESUS_VD_COMPART) VALUES (12, 77, 'S', 'S', 'S', '03', '01', 'S')",
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_VD_DESFECHO, FLG_VD_CADASTRO, FLG_VD_MICROAREA, "
             "FLG_VD_TIPO_IMOVEL) VALUES (12, 78, '3', 'S', 'fa', '07')",
             // The territorial visits: 77 (the hand-written file), 78 a shop, 79
             // registration only without hour or property, 80 another unit, 81 sent.
             "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, HORA, CD_MEDICO, CD_ESPEC, FLG_COMPARTILHADO, MICROAREA, "
             "FLG_TIPO_IMOVEL, FLG_PERIODICA, FLG_IM_FOCO) VALUES (12, 77, '2024-03-10', '13:05', '0000006', '005', 'N', "
             "'05', '01', 'S', 'S')",
             "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, HORA, CD_MEDICO, CD_ESPEC, MICROAREA, FLG_TIPO_IMOVEL, "
             "FLG_PERIODICA, FLG_IM_FOCO, FLG_FORA) VALUES (12, 78, '2024-03-11', '07:00', '0000006', '005', 'FA', '02', "
             "'S', 'S', 'N')",
             "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, HORA, CD_MEDICO, CD_ESPEC, FLG_CADASTRO) VALUES (12, 79, "
             "'2024-03-12', NULL, '0000006', '005', 'S')",
             "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC) VALUES (1, 80, '2024-03-12', "
             "'0000006', '005')",
             "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC) VALUES (12, 81, '2024-03-13', "
             "'0000006', '005')",
             "INSERT INTO HISTORICO_VISITA_ESUS (CD_UNIDADE, NFICHA, DATA2, HORA2) VALUES (12, 81, '2024-03-14', "
             "'08:00:00')",
         })
      con.ExecuteDirect(s);
    // The client is opened on unit 12, the unit of the rows to be exported; visit 80 belongs to
    // unit 1 and must stay out of its lists.
    c = test::SessaoNaUnidade(m, "12");
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }

  // The parameter is the function that returns the window, so the compiler deduces the window's
  // type from it and one helper opens either export.
  template <class Janela>
  void Exporta(Janela& (*janela)(), bool somenteNaoEnviadas) {
    ExportaTesteESUS(*c, janela, somenteNaoEnviadas);
  }
  void Fecha(const char* nome) { FechaTesteESUS(*c, nome); }
  // Runs the search behind the territorial window without opening it, and gives the visit numbers
  // in the order of the result, so the tests can check which are still to be sent. The dataset
  // lives inside the lambda, so the numbers are copied to r before it goes.
  std::vector<int> Territoriais(bool somenteNaoEnviadas) {
    std::vector<int> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaFVT(FiltrosMarcoTesteESUS(12, "", "", false, somenteNaoEnviadas), d);
      for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("NFICHA").AsInteger());
    });
    return r;
  }
  // The counterpart for home visits uses the general search of sheets, narrowed by kFichasFVD to
  // their kind; that is what leaves out sheet 81, of kind 007.
  std::vector<int> Domiciliares(bool somenteNaoEnviadas) {
    std::vector<int> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      // The extra column ends in a comma, so it needs another column after it in the query. Its
      // COALESCE gives outcome 1 when none is stored, also for sheets such as 79 and 80, which
      // have no row in FICHAATENDIMENTO_ESUS and must still be listed.
      PesquisaAtendimentosESUS(FiltrosMarcoTesteESUS(12, "", "", true, somenteNaoEnviadas), kFichasFVD, d,
                               "COALESCE(FE.ESUS_VD_DESFECHO,1) AS ESUS_VD_DESFECHO, ");
      for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("NFICHA").AsInteger());
    });
    return r;
  }
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 12, ficha); }
  // Reads date, time and resend count from the visits' own history. Each part has its own COALESCE
  // because joining a NULL with || would make the whole text NULL. The 13 characters of the time
  // hold a value such as 10:00:05.0000. There is no flag at the end, unlike in Marcas.
  std::string HistoricoVisita(int visita) {
    return test::Um(m.dbs,
                    "SELECT COALESCE(CAST(DATA2 AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(HORA2 AS VARCHAR(13)), '-') "
                    "|| ' ' || COALESCE(CAST(ENVIO AS VARCHAR(5)), '-') FROM HISTORICO_VISITA_ESUS WHERE CD_UNIDADE = 12 "
                    "AND NFICHA = " +
                        std::to_string(visita));
  }
};

TEST_F(ExportadorFVD, TheHomeVisitByteForByteThenItsMarks) {
  Exporta(&frmESUS_XML_FA_Visita_Domiciliar, true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Visita_Domiciliar");
  // Sheet 79 is the one refusal. A missing hour (78) or a missing document (80) does not stop a
  // home visit, whereas a missing hour does stop a vaccination sheet.
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: ficha 79 (NICE SEM NASCIMENTO) - sem data de nascimento\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_VISITA_DOMICILIAR.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  // The entries follow the sheet numbers, 77, 78 and 80, and the indexes below rely on that order.
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].first, "1234567-0000000077-FDVD-0000-0000-0000000012.esus.xml");
  // From the row of sheet 77, weight 3250 gives 3.25, temperature 36.66 is rounded to 36.7 and
  // glycaemia kind 'J' becomes 0. Property '01' loses its zero and becomes 1, but microarea '03'
  // keeps it. The visit of 10/03 goes out as 1710115200000, midnight UTC of the 11th.
  EXPECT_EQ(e[0].second,
            ArquivoTesteESUS(InicioTesteESUS("/fichavisitadomiciliarmaster") + kVisita77 + FimTesteESUS(" - FVD", 4, 1, 2)));
  EXPECT_EQ(e[0].second, LeArquivo(pasta / e[0].first));
  // Just one file is compared with a text written by hand; the structure check covers the other
  // two as well, and names the file that fails.
  for (const auto& [nome, texto] : e)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FVD(), texto), std::vector<std::string>{}) << nome;
  // No hour: the morning; absent: no reason; 'fa': out of the area; the weight 0
  // and the height above 250 not written.
  const std::vector<std::string> v78 = ElementosTesteESUS(e[1].second, "ns4:fichaVisitaDomiciliarMasterTransport");
  // Elements are listed as path=value. A path with a value asks for exactly that value, and the
  // bare paths further down ask whether the element is there at all.
  for (const char* t : {"visitasDomiciliares/turno=1", "visitasDomiciliares/desfecho=3",
                        "visitasDomiciliares/stForaArea=true", "visitasDomiciliares/tipoDeImovel=7"})
    EXPECT_TRUE(TemElementoESUS(v78, t)) << t;
  for (const char* t :
       {"visitasDomiciliares/motivosVisita", "visitasDomiciliares/microArea",
        "visitasDomiciliares/pesoAcompanhamentoNutricional", "visitasDomiciliares/alturaAcompanhamentoNutricional"})
    EXPECT_FALSE(TemElementoESUS(v78, t)) << t;
  // No document at all: neither element, never an empty one.
  const std::vector<std::string> v80 = ElementosTesteESUS(e[2].second, "ns4:fichaVisitaDomiciliarMasterTransport");
  EXPECT_FALSE(TemElementoESUS(v80, "visitasDomiciliares/cpfCidadao"));
  EXPECT_FALSE(TemElementoESUS(v80, "visitasDomiciliares/cnsCidadao"));
  // After the zip: the history inserted, the refused sheet complete again; the one
  // left out untouched.
  EXPECT_EQ(Marcas(77), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(78), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(79), "- - - S");
  // Of the four sheets that were waiting, only the refused one is still in the list of those to
  // send.
  EXPECT_EQ(Domiciliares(true), (std::vector<int>{79}));
  // The territorial visit of the same number keeps its own history.
  EXPECT_EQ(Territoriais(true), (std::vector<int>{77, 78, 79}));
  // Exporting sheet 77 must not create a history row for visit 77, or that visit would drop out of
  // its own list without having been sent.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM HISTORICO_VISITA_ESUS WHERE NFICHA = 77"), "0");
}

TEST_F(ExportadorFVD, TheTerritorialVisitByteForByteWithItsOwnHistory) {
  // Sheet 77's procedures sent (its second pair): visit 77 is still not sent.
  con.ExecuteDirect("INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA2, HORA2) VALUES (12, 77, '2024-03-16', '09:00')");
  EXPECT_EQ(Territoriais(true), (std::vector<int>{77, 78, 79}));
  // Lifting the filter adds 81, which has history. Visit 80 stays out both times because of its
  // unit.
  EXPECT_EQ(Territoriais(false), (std::vector<int>{77, 78, 79, 81}));

  Exporta(&frmESUS_XML_FA_Visita_Territorial, true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Visita_Territorial");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_VISITA_TERRITORIAL.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  // All three visits go out, even 79 without hour or property, because missing values get defaults
  // here instead of a refusal.
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].first, "1234567-0000000077-FDVT-0000-0000-0000000012.esus.xml");
  // The root and the record are those of the home visit, and so is the kind, 8. What separates
  // visit 77 from sheet 77 is the identifier, with FDVT in place of FDVD, and the suffix at the
  // end.
  EXPECT_EQ(e[0].second, ArquivoTesteESUS(InicioTesteESUS("/fichavisitadomiciliarmaster") + kTerritorial77 +
                                          FimTesteESUS(" - FVT", 3, 2, 2)));
  for (const auto& [nome, texto] : e)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FVD(), texto), std::vector<std::string>{}) << nome;
  const std::vector<std::string> v78 = ElementosTesteESUS(e[1].second, "ns4:fichaVisitaDomiciliarMasterTransport");
  // The area shows that 'FA' in MICROAREA wins over the 'N' in FLG_FORA. At 07:00 the shift is 1,
  // where the 13:05 of visit 77 gave 2.
  for (const char* t : {"visitasDomiciliares/turno=1", "visitasDomiciliares/motivosVisita=35",
                        "visitasDomiciliares/stForaArea=true", "visitasDomiciliares/tipoDeImovel=2"})
    EXPECT_TRUE(TemElementoESUS(v78, t)) << t;
  // Visits 77 and 78 have the same two ticks. The home gets reasons 29 and 35, but the shop must
  // get 35 alone, so the kind of property decides whether 29 is written.
  EXPECT_FALSE(TemElementoESUS(v78, "visitasDomiciliares/motivosVisita=29"));
  const std::vector<std::string> v79 = ElementosTesteESUS(e[2].second, "ns4:fichaVisitaDomiciliarMasterTransport");
  // Visit 79 has neither hour nor property: the shift falls back to 1 and the property to 2.
  for (const char* t : {"visitasDomiciliares/turno=1", "visitasDomiciliares/tipoDeImovel=2"})
    EXPECT_TRUE(TemElementoESUS(v79, t)) << t;
  // The registration tick alone writes no reason for a territorial visit.
  EXPECT_FALSE(TemElementoESUS(v79, "visitasDomiciliares/motivosVisita"));

  // The visits' own rows; sheet 77's history and the home visit's list untouched.
  EXPECT_EQ(HistoricoVisita(77), "2024-03-20 10:00:05.0000 -");
  EXPECT_EQ(HistoricoVisita(79), "2024-03-20 10:00:05.0000 -");
  // Sheet 77 keeps the date set at the start of the test. Had the marks gone to the sheets'
  // history, it would read 2024-03-20.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT CAST(DATA2 AS VARCHAR(10)) || ' ' || COALESCE(CAST(ENVIO AS VARCHAR(5)), '-') FROM "
                     "HISTORICO_ESUS WHERE CD_UNIDADE = 12 AND NFICHA = 77"),
            "2024-03-16 -");
  // Sheet 77 is still waiting although it has a history row: that row fills the second pair of
  // date and time, and a home visit counts as sent by the first, as sheet 82 does.
  EXPECT_EQ(Domiciliares(true), (std::vector<int>{77, 78, 79, 80}));
  EXPECT_EQ(Territoriais(true), (std::vector<int>{}));
  // The window is closed before the next export opens it again.
  Fecha("frmESUS_XML_FA_Visita_Territorial");

  // Again over the sent ones: updated, counted.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  Exporta(&frmESUS_XML_FA_Visita_Territorial, false);
  ASSERT_EQ(c->Downloads().size(), 2u);
  // Visit 77 was sent by this test and 81 by the seeded row, both with a NULL count. Each goes to
  // 1 at its first resend and takes the new date and time.
  EXPECT_EQ(HistoricoVisita(77), "2024-03-21 07:30:00.0000 1");
  EXPECT_EQ(HistoricoVisita(81), "2024-03-21 07:30:00.0000 1");
}

// The visit window's list, its one box, and F2 onto the visit screen.
TEST_F(ExportadorFVD, TheTerritorialListAndF2) {
  // The window is opened by hand because Exporta would go on to generate a lot, and here the list
  // is what matters. The filters are handed over before ShowModal, and the window is still open
  // when Run comes back.
  c->Run([&] {
    TfrmESUS_XML_FA_Visita_Territorial& f = frmESUS_XML_FA_Visita_Territorial();
    f.RecebeFiltros(MarcoTesteESUS(true));
    f.ShowModal();
  });
  EXPECT_EQ(c->Text("cbSomenteNaoEnviadas"), "Somente Cadastros Não Enviados");
  EXPECT_FALSE(c->Visible("cbSomenteOk"));
  c->Click("btnPesquisa");
  // The three are 77, 78 and 79: visit 81 has already been sent and 80 is of another unit.
  EXPECT_EQ(c->Text("lbTotal"), "3 Ficha(s) de Atendimento Encontrada(s)");
  EXPECT_EQ(c->Cell("dbgLista", 0, "IMOVEL"), "DOMICILIO");
  EXPECT_EQ(c->Cell("dbgLista", 1, "IMOVEL"), "COMERCIO");
  // The list shows the stored value, so a visit without property has an empty cell, even though
  // its file carries property 2.
  EXPECT_EQ(c->Cell("dbgLista", 2, "IMOVEL"), "");
  // Rows count from 0, so row 1 is visit 78, the shop; the number checked on the visit screen
  // depends on this choice.
  c->SelectRow("dbgLista", 1);
  // The codes of the function keys are consecutive, so F1 plus one is F2.
  c->Key("dbgLista", vk::F1 + 1);
  ASSERT_EQ(c->TopForm(), "frmESUS_Visitas");
  EXPECT_EQ(c->Text("edNumero"), "78");
  // Closing the visit screen must bring back the export window beneath it, not close both.
  c->CloseForm("frmESUS_Visitas");
  EXPECT_EQ(c->TopForm(), "frmESUS_XML_FA_Visita_Territorial");
}

}  // namespace
}  // namespace vel::esus
