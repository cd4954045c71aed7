// The zika and microcephaly export through its window on the embedded database, at
// unit 12 (CNES 1234567): the search of the 'NZM' sheets, a sheet with two
// examinations byte for byte against a file written by hand, one with all six, the
// family responsible's CNS (found, absent, the child itself, without CNS), the CPF
// choice ignored, a sheet without hour left out, and the history and FLG_ESUS after
// the zip.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/zika/f_esus_xml_fa_zika.h"
#include "esus/export/zika/u_mapeamento_fzm.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

// The eye test and an ultrasound without result; the child's blanks trimmed in
// cnsCidadao; the mother, the household's responsible, as the family's CNS.
constexpr const char* kFicha401 =
    R"(    <uuidDadoSerializado>1234567-0000000401-FSZM-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>13</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaComplementarZikaMicrocefaliaTransport>
        <headerTransport>
            <profissionalCNS>898001160347225</profissionalCNS>
            <cboCodigo_2002>223208</cboCodigo_2002>
            <cnes>1234567</cnes>
            <ine>0001234567</ine>
            <dataAtendimento>1710115200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <uuidFicha>1234567-0000000401-FSZM-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <turno>1</turno>
        <cnsCidadao>700000000000601</cnsCidadao>
        <cnsResponsavelFamiliar>700000000000602</cnsResponsavelFamiliar>
        <dataRealizacaoTesteOlhinho>1709337600000</dataRealizacaoTesteOlhinho>
        <coResultadoTesteOlhinho>1</coResultadoTesteOlhinho>
        <dataRealizacaoUSTransfontanela>1709683200000</dataRealizacaoUSTransfontanela>
        <coResultadoUsTransfontanela>0</coResultadoUsTransfontanela>
    </ns4:fichaComplementarZikaMicrocefaliaTransport>
)";

// The child's CNS with trailing blanks: trimmed as the citizen, as stored as the
// family's when no other responsible has one; a result that is no number leaves
// the sheet out.
TEST(MapeamentoFZM, TheTwoCNSAndTheResults) {
  ConfiguracaoTesteESUS configuracao;
  const TUnidadeAtendimentoESUS unidade{1234567, 12, "3199999"};
  // The columns come in by value, so what one case adds doesn't reach the next. The three added
  // here give the sheet its number, hour and date, which leaves the cases below to state just the
  // card, responsible and examination columns they are about.
  const auto elementos = [&](ColunasTesteESUS k) {
    k.emplace("NFICHA", "401");
    k.emplace("HORA", "08:30");
    k.emplace("DATA_ESUS", "2024-03-11");
    TDocumentoESUS doc(dadotransporte_FZM());
    PreencheZikaMicrocefalia(OpenTransportEnvelope(doc), LinhaTesteESUS(k), unidade);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaComplementarZikaMicrocefaliaTransport");
  };
  const std::vector<std::string> semResponsavel = elementos({{"NCARTAO", "7000001  "}});
  EXPECT_TRUE(TemElementoESUS(semResponsavel, "cnsCidadao=7000001"));
  // The same stored value goes out in two forms: cnsCidadao loses the two trailing blanks, while
  // the fallback for the family's responsible keeps them. Trimming both alike would break this
  // check.
  EXPECT_TRUE(TemElementoESUS(semResponsavel, "cnsResponsavelFamiliar=7000001  "));
  const std::vector<std::string> comResponsavel =
      elementos({{"NCARTAO", "7000001  "}, {"CNS_RESPONSAVEL", "700000000000602"}});
  EXPECT_TRUE(TemElementoESUS(comResponsavel, "cnsResponsavelFamiliar=700000000000602"));
  // A date without result sends 0; a result without date nothing.
  const std::vector<std::string> exames =
      elementos({{"DT_ZM_ORELHINHA", "2024-03-01"}, {"DT_ZM_ORELHINHA_ESUS", "2024-03-02"}, {"FLG_RES_TOMOGRAFIA", "2"}});
  // The value sent comes from the DT_ZM_ORELHINHA_ESUS column, 2 March, and not from
  // DT_ZM_ORELHINHA, 1 March: 1709337600000 ms is 19784 days of 86400000 ms after 1970-01-01,
  // which is 2024-03-02 at midnight UTC.
  EXPECT_TRUE(TemElementoESUS(exames, "dataRealizacaoTesteOrelhinha=1709337600000"));
  EXPECT_TRUE(TemElementoESUS(exames, "coResultadoTesteOrelhinha=0"));
  // FLG_RES_TOMOGRAFIA is '2' but no tomography date is given, so the date decides whether the
  // pair is written at all.
  EXPECT_FALSE(TemElementoESUS(exames, "coResultadoTomografiaComputadorizada"));
  // The conversion error leaves PreencheZikaMicrocefalia instead of being turned into 0, so a text
  // that is no number is not mistaken for a missing result.
  EXPECT_THROW(elementos({{"DT_ZM_OLHINHO", "2024-03-01"}, {"FLG_RES_OLHINHO", "x"}}), EConvertError);
}

// Seeds unit 12 in the embedded database, then drives the real export window through a test
// client. The client is declared last, so it is destroyed first, while the database of m still
// exists.
struct ExportadorFZM : ::testing::Test {
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  // The clock stands at 2024-03-20 10:00:05, the moment the history checks expect after the first
  // export.
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  std::unique_ptr<TestClient> c;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    // People and households are tied by SEGMENTO, AREA, MICROAREA and FAMILIA. Family 0001 answers
    // to the mother 602, 0002 to the child 603 itself and 0005 to 607, whose card is blank.
    // Families 0003 and 0004 have no DOMICILIO row, so 604 and 605 have no responsible to find. Of
    // all of them 604 alone has a CPF, which makes its sheet the one that can show whether the CPF
    // choice matters.
    for (const char* sql : {
             "INSERT INTO CADUNI (CD_UNIDADE, RAZAOSOCIAL, NOMEFANTASIA, CNES, FLG_ATIVO, CD_MUNICIPIO) VALUES (12, "
             "'FUNDO MUNICIPAL DE SAÚDE', 'UBS MORRO ALTO', 1234567, 'S', '3199999')",
             "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (1, 12)",
             "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000006', '005', "
             "'0001234567')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (601, 'LUCAS BEBÊ', 'M', '2024-01-10', '700000000000601  ', NULL, '95', '0095', '01', "
             "'0001')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (602, 'JULIA MÃE', 'F', '1998-05-02', '700000000000602', NULL, '95', '0095', '01', "
             "'0001')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (603, 'ALICE RESPONSÁVEL DE SI', 'F', '2023-11-20', '700000000000603', NULL, '95', "
             "'0095', '01', '0002')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (604, 'PEDRO SEM DOMICÍLIO', 'M', '2023-12-01', '700000000000604 ', '123.456.789-09', "
             "'95', '0095', '01', '0003')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (605, 'CAIO SEM HORA', 'M', '2023-12-01', '700000000000605', NULL, '95', '0095', '01', "
             "'0004')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (606, 'LIA SEM CARTÃO', 'F', '2023-12-01', '700000000000606', NULL, '95', '0095', '01', "
             "'0005')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (607, 'AVÔ SEM CARTÃO', 'M', '1950-12-01', '  ', NULL, '95', '0095', '01', '0005')",
             "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, CD_RESPONSAVEL) VALUES ('95', '0095', '01', "
             "'0001', 602)",
             "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, CD_RESPONSAVEL) VALUES ('95', '0095', '01', "
             "'0002', 603)",
             "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, CD_RESPONSAVEL) VALUES ('95', '0095', '01', "
             "'0005', 607)",
         })
      con.ExecuteDirect(sql);
    // Sheet, type, date, hour, patient, FLG_ESUS, absence.
    struct Ficha {
      int n;
      // The hour carries its own SQL quotes, since it is pasted into the INSERT as it stands:
      // "'08:30'" becomes a text and "NULL" a real null. Type and date are quoted by the
      // statement.
      const char *tipo, *data, *hora;
      int paciente;
      const char* esus;
      // Becomes CD_MOTIVO_FALTA 1 when true and NULL when false.
      bool falta;
    };
    // Sheets 401 to 405 are the ones a search for complete sheets must return. The last three
    // differ from them in one respect each, an absence, another type and an incomplete flag, so a
    // wrong result points to the condition that failed.
    const Ficha fichas[] = {
        {401, "009", "2024-03-10", "'08:30'", 601, "S", false},
        {402, "009", "2024-03-11", "'12:00'", 603, "X", false},  // all six, refused once
        {403, "009", "2024-03-12", "'05:30'", 604, "S", false},  // the eye test alone
        {404, "009", "2024-03-12", "NULL", 605, "S", false},     // no hour
        {405, "009", "2024-03-13", "'19:00'", 606, "S", false},  // a responsible without CNS
        {406, "009", "2024-03-13", "'09:00'", 601, "S", true},   // absence
        {407, "007", "2024-03-13", "'09:00'", 601, "S", false},  // another kind
        {408, "009", "2024-03-13", "'09:00'", 601, "N", false},  // incomplete
    };
    for (const Ficha& f : fichas)
      con.ExecuteDirect(
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
          "FLG_ESUS, CD_MOTIVO_FALTA) VALUES (12, " +
          std::to_string(f.n) + ", '" + f.tipo + "', '" + f.data + "', " + f.hora + ", " + std::to_string(f.paciente) +
          ", '0000006', '005', '" + f.esus + "', " + (f.falta ? "1" : "NULL") + ")");
    // Sheets 404 and 405 get no row here and are still expected in the search, so the examinations
    // must not be a condition for listing a sheet. Sheet 401 has a transfontanelle date without
    // result, and 403 a fundoscopy result without date.
    for (const char* sql : {
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, DT_ZM_OLHINHO, FLG_RES_OLHINHO, DT_ZM_TRANSFONTE) "
             "VALUES (12, 401, '2024-03-01', '1', '2024-03-05')",
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, DT_ZM_OLHINHO, FLG_RES_OLHINHO, DT_ZM_FUNDOSCOPIA, "
             "FLG_RES_FUNDOSCOPIA, DT_ZM_ORELHINHA, FLG_RES_ORELHINHA, DT_ZM_TRANSFONTE, FLG_RES_TRANSFONTE, "
             "DT_ZM_TOMOGRAFIA, FLG_RES_TOMOGRAFIA, DT_ZM_RESSONANCIA, FLG_RES_RESSONANCIA) VALUES (12, 402, "
             "'2024-03-01', '1', '2024-03-02', '2', '2024-03-03', '1', '2024-03-04', '3', '2024-03-05', '2', "
             "'2024-03-06', '1')",
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, DT_ZM_OLHINHO, FLG_RES_OLHINHO, "
             "FLG_RES_FUNDOSCOPIA) VALUES (12, 403, '2024-03-08', '2', '1')",
         })
      con.ExecuteDirect(sql);
    // The session is opened after the inserts, so that it enters unit 12 with its data already in
    // place.
    c = test::SessaoNaUnidade(m, "12");
  }

  // Runs the window as the hub does: filters, document choice and Tag first, then ShowModal. The
  // period covers all of March 2024, and with it every seeded sheet. The window is still open when
  // this returns, so a test can read its log and must close it before exporting again.
  void Exporta(bool somenteNaoEnviadas, bool prefereCPF = false) {
    c->Run([&] {
      TfrmESUS_XML_FA_Zika& f = frmESUS_XML_FA_Zika();
      f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", somenteNaoEnviadas, true});
      f.PrefereCPF = prefereCPF;
      f.Tag = 1;
      f.ShowModal();
    });
  }
  // Calls the search alone, without the window, and returns the sheet numbers in the order of the
  // rows, so that the comparisons check the order as well as the content.
  std::vector<int> Pesquisa(const TFiltrosPesquisaAtendimentoESUS& f) {
    std::vector<int> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaAtendimentosESUS(f, kFichasFZM, d, ColunasFZM());
      for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("NFICHA").AsInteger());
    });
    return r;
  }
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 12, ficha); }
};

// Absences and other kinds are never listed; the complete box keeps 'S' and 'X'.
TEST_F(ExportadorFZM, TheSearchOfTheNZMSheets) {
  EXPECT_EQ(Pesquisa(FiltrosMarcoTesteESUS(12, "", "", true, true)), (std::vector<int>{401, 402, 403, 404, 405}));
  // Switching off the fourth argument adds 408 and nothing else. It comes next to 401, of the same
  // patient 601, although its date, 13 March, is later than that of 402, 11 March: the list
  // follows neither the date nor the sheet number.
  EXPECT_EQ(Pesquisa(FiltrosMarcoTesteESUS(12, "", "", false, true)), (std::vector<int>{401, 408, 402, 403, 404, 405}));
}

// With the CPF preferred, still the CNS.
TEST_F(ExportadorFZM, SheetsByteForByteTheResponsibleAndTheMarks) {
  Exporta(true, true);
  // Sheet 404 is refused between the creation of the batch and its packing, and the batch goes on
  // without it. One bad sheet costs a log line and not the whole export.
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: ficha 404 (CAIO SEM HORA) - hora inválida: ''\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_ZIKA_MICROCEFALIA.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  // Five sheets are listed and 404 drops out, so the indexes used below are 0 for 401, 1 for 402,
  // 2 for 403 and 3 for 405.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].first, "1234567-0000000401-FSZM-0000-0000-0000000012.esus.xml");
  // The sheet is dated 2024-03-10, and the expected dataAtendimento 1710115200000 is 2024-03-11 at
  // midnight UTC. The examination dates move by a day in the same way: 1 March goes out as 2 March
  // and 5 March as 6 March.
  EXPECT_EQ(e[0].second, ArquivoTesteESUS(InicioTesteESUS("/fichacomplementarzikamicrocefalia") + kFicha401 +
                                          FimTesteESUS(" - FZM", 3, 2, 2)));
  for (const auto& [nome, texto] : e)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FZM(), texto), std::vector<std::string>{}) << nome;

  const auto el = [&](size_t i) {
    return ElementosTesteESUS(e[i].second, "ns4:fichaComplementarZikaMicrocefaliaTransport");
  };
  // All six, in the layout's order, each date the day after.
  const std::vector<std::string> seis = el(1);
  std::vector<std::string> exames;
  // Keeps the dates and results in their original order. The comparison below therefore also fails
  // on a swapped pair or an extra examination, which separate presence checks would miss.
  for (const std::string& s : seis)
    if (s.rfind("dataRealizacao", 0) == 0 || s.rfind("coResultado", 0) == 0) exames.push_back(s);
  // The stored dates run from 1 to 6 March and go out as 2 to 7 March, so each date value is
  // 86400000 ms above the one before it.
  EXPECT_EQ(exames, (std::vector<std::string>{
                        "dataRealizacaoTesteOlhinho=1709337600000", "coResultadoTesteOlhinho=1",
                        "dataRealizacaoExameFundoOlho=1709424000000", "coResultadoExameFundoOlho=2",
                        "dataRealizacaoTesteOrelhinha=1709510400000", "coResultadoTesteOrelhinha=1",
                        "dataRealizacaoUSTransfontanela=1709596800000", "coResultadoUsTransfontanela=3",
                        "dataRealizacaoTomografiaComputadorizada=1709683200000", "coResultadoTomografiaComputadorizada=2",
                        "dataRealizacaoRessonanciaMagnetica=1709769600000", "coResultadoRessonanciaMagnetica=1"}));
  // The hour 12:00 already counts as the second shift, while 08:30 in sheet 401 is the first.
  EXPECT_TRUE(TemElementoESUS(seis, "turno=2"));
  // The child is its household's responsible: its own CNS.
  EXPECT_TRUE(TemElementoESUS(seis, "cnsResponsavelFamiliar=700000000000603"));
  // The eye test alone (a result without its date is not sent); no household: the
  // child's CNS as stored; the CPF preferred, still the CNS.
  const std::vector<std::string> olho = el(2);
  // The hour 05:30 falls in the third shift, as 19:00 does in sheet 405: the early hours belong
  // with the night and not with the morning.
  EXPECT_TRUE(TemElementoESUS(olho, "turno=3"));
  EXPECT_TRUE(TemElementoESUS(olho, "cnsCidadao=700000000000604"));
  // Patient 604 has a CPF on record and the export ran with the CPF preferred, so its absence
  // shows that the choice is ignored, not that there was nothing to send.
  EXPECT_FALSE(TemElementoESUS(olho, "cpfCidadao"));
  EXPECT_TRUE(TemElementoESUS(olho, "cnsResponsavelFamiliar=700000000000604"));
  EXPECT_FALSE(TemElementoESUS(olho, "coResultadoExameFundoOlho"));
  // The one element counted is the eye test's result. The header's codigoIbgeMunicipio begins with
  // the same two letters and would raise the count if the list held the header's children.
  EXPECT_EQ(std::count_if(olho.begin(), olho.end(), [](const std::string& s) { return s.rfind("co", 0) == 0; }), 1);
  // A responsible without CNS: the child's.
  EXPECT_TRUE(TemElementoESUS(el(3), "cnsResponsavelFamiliar=700000000000606"));
  EXPECT_TRUE(TemElementoESUS(el(3), "turno=3"));

  // The date and hour of the export come first, then a field still empty, shown as "-", and last
  // FLG_ESUS. For 402 the flag passes from 'X' to 'S', so a refused sheet that is sent again
  // counts as sent.
  EXPECT_EQ(Marcas(401), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(402), "2024-03-20 10:00:05.0000 - S");
  // The 'S' here is the seeded one. The sheet left out gets no history, so nothing records it as
  // exported.
  EXPECT_EQ(Marcas(404), "- - - S");
  c->Post("tmFechar", "timer", Json::object());

  // Again over the sent ones: the same names, the history updated.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  // Without the not-sent filter the sheets exported a moment ago are taken again.
  Exporta(false);
  const auto e2 = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(e2.size(), 4u);
  // The name is made of the CNES, the sheet and the unit, with no batch number or time in it, so
  // sending a sheet again repeats its identifier.
  EXPECT_EQ(e2[0].first, e[0].first);
  // The history shows the new moment, and its third field, "-" after the first export, is now 1.
  EXPECT_EQ(Marcas(401), "2024-03-21 07:30:00.0000 1 S");
}

}  // namespace
}  // namespace vel::esus
