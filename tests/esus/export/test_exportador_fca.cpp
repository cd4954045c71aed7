// The food-consumption marker export through its window on the embedded database,
// at unit 12 (CNES 1234567): one sheet of each age band byte for byte against files
// written by hand, the structure of every file, a sheet left out with the run going
// on, an unanswered questionnaire without an invented meal, and the marks after the
// zip.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/alimentar/f_esus_xml_fa_alimentar.h"
#include "esus/export/apoio_teste_esus.h"
#include "esus/export/janela_teste_esus.h"
#include "esus/export/unidade_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// The envelope's head of a sheet, then its header and citizen up to the place.
std::string CabecaFCA(const char* ficha, const char* documento, const char* nome, const char* nascimento, const char* sexo,
                      const char* local) {
  // The sheet number goes in as text after eight fixed zeros, so it must have exactly two digits:
  // "77" gives 0000000077. The dates are milliseconds of midnight UTC on the day after the stored
  // one: sheets of 2024-03-15 carry 1710547200000, which is 2024-03-16. The birth date passed in
  // follows the same rule. The transport element opened here is closed by PeFCA, with the Item
  // blocks between the two.
  return std::string("    <uuidDadoSerializado>1234567-00000000") + ficha +
         "-FDCA-0000-0000-0000000012</uuidDadoSerializado>\n"
         "    <tipoDadoSerializado>12</tipoDadoSerializado>\n"
         "    <codIbge>3199999</codIbge>\n"
         "    <cnesDadoSerializado>1234567</cnesDadoSerializado>\n"
         "    <ineDadoSerializado>0001234567</ineDadoSerializado>\n"
         "    <numLote>1</numLote>\n"
         "    <ns4:fichaConsumoAlimentarTransport>\n"
         "        <headerTransport>\n"
         "            <profissionalCNS>898001160347225</profissionalCNS>\n"
         "            <cboCodigo_2002>223208</cboCodigo_2002>\n"
         "            <cnes>1234567</cnes>\n"
         "            <ine>0001234567</ine>\n"
         "            <dataAtendimento>1710547200000</dataAtendimento>\n"
         "            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>\n"
         "        </headerTransport>\n        " +
         documento + "\n        <identificacaoUsuario>" + nome +
         "</identificacaoUsuario>\n"
         "        <dataNascimento>" +
         nascimento + "</dataNascimento>\n        <sexo>" + sexo + "</sexo>\n        <localAtendimento>" + local +
         "</localAtendimento>\n";
}

// Closes a sheet begun by CabecaFCA and repeats its identifier, so both calls must be given the
// same two-digit number.
std::string PeFCA(const char* ficha) {
  return std::string("        <uuidFicha>1234567-00000000") + ficha +
         "-FDCA-0000-0000-0000000012</uuidFicha>\n"
         "        <tpCdsOrigem>3</tpCdsOrigem>\n"
         "    </ns4:fichaConsumoAlimentarTransport>\n";
}

// Builds one question with its answers in the order given. The multipla flag picks the tag for the
// whole question, so single and multiple choice cannot be mixed in one call.
std::string Item(const char* lista, const char* pergunta, std::vector<const char*> respostas, bool multipla = false) {
  std::string r = std::string("        <") + lista + ">\n            <pergunta>" + pergunta + "</pergunta>\n";
  // Each answer gets an element of its own: CAFE_DA_MANHA and JANTAR with multipla set give two
  // respostaMultiplaEscolha lines under one pergunta.
  for (const char* x : respostas)
    r += std::string("            <") + (multipla ? "respostaMultiplaEscolha>" : "respostaUnicaEscolha>") + x +
         (multipla ? "</respostaMultiplaEscolha>\n" : "</respostaUnicaEscolha>\n");
  return r + "        </" + lista + ">\n";
}

// One list element per age band. A sheet is expected to carry questions of its own band only: 78
// has FLG_CAFE_MANHA and 79 has FLG_LEITE_PEITO stored as 'S', yet neither answer appears in the
// expected text.
constexpr const char* kMenos6 = "perguntasQuestionarioCriancasMenoresSeisMeses";
constexpr const char* kDe6a23 = "perguntasQuestionarioCriancasDeSeisVinteTresMeses";
constexpr const char* kMais2 = "perguntasQuestionarioCriancasComMaisDoisAnos";

// The members depend on their order: con and the client use the database held by m, so m is
// declared first and destroyed last.
struct ExportadorFCA : ::testing::Test {
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  // Holds the time still, so that the sent marks can be compared as exact text, down to the
  // second.
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  std::unique_ptr<TestClient> c;
  fs::path pasta;

  // Puts the unit, the citizens, the sheets and their answers in place before the session on unit
  // 12 is opened.
  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    UnidadeTesteESUS(con);
    // Each citizen covers a case of the header. 5102 has no card, so the CPF goes out with digits
    // only, and the name loses its accent. 5103 has no sex stored and is expected as 1, the value
    // for 'F', while "B." drops out of the name. 5104 has no birth date, which keeps sheet 80 out
    // of the lot.
    for (const char* s : {
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (5101, 'ALICE DE SOUZA', 'F', '2023-11-10', '700000000005101', NULL, '95', '0095', '01', "
             "'0001')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (5102, 'JOÃO PEDRO LIMA', 'M', '2023-09-14', NULL, '123.456.789-09', '95', '0095', '01', "
             "'0002')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (5103, 'Lívia B. Matos', NULL, '2021-09-15', '700000000005103', NULL, '95', '0095', "
             "'01', '0003')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (5104, 'CAUÃ SEM NASCIMENTO', 'M', NULL, '700000000005104', NULL, '95', '0095', '01', "
             "'0004')",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
             "FAMILIA) VALUES (5105, 'BENTO', 'M', '2021-01-01', '700000000005105', NULL, '95', '0095', '01', '0005')",
         })
      con.ExecuteDirect(s);
    // Under 6 months typed; 6 months by its dates (183 days); 30 months typed; a
    // sheet left out; an unanswered questionnaire of 38 months.
    for (const char* f : {"77, 5101", "78, 5102", "79, 5103", "80, 5104", "81, 5105"})
      con.ExecuteDirect(std::string("INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, CD_TIPOFICHA, DATA, "
                                    "HORA, CD_MEDICO, CD_ESPEC, FLG_ESUS) VALUES (12, ") +
                        f + ", '008', '2024-03-15', '09:00', '0000006', '005', 'S')");
    // Answers are stored as letters: 'S' is expected as SIM, 'N' as NAO, and both 'X' and the
    // blank in FLG_CARNE as NAO_SABE. A column left null gives no question. FLG_SAL_FORMA has its
    // own meaning for 'N', PASSADA_NA_PENEIRA. Where ESUS_LOCAL is not given, the place is
    // expected as 1.
    for (const char* s : {
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, IDADE_MESES, FLG_LEITE_PEITO, FLG_AGUA_CHA, "
             "FLG_FORMULA, FLG_SAL_QTD) VALUES (12, 77, 4, 'S', 'N', 'X', '2')",
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FLG_FRUTA, FLG_FRUTA_QTD, FLG_SAL, FLG_SAL_FORMA, "
             "FLG_CARNE, FLG_CAFE_MANHA) VALUES (12, 78, 'S', '2', 'S', 'N', ' ', 'S')",
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, IDADE_MESES, ESUS_LOCAL, FLG_REFEICAO_TV, "
             "FLG_CAFE_MANHA, FLG_ALMOCO, FLG_JANTAR, FLG_FEIJAO, FLG_BISCOITO, FLG_LEITE_PEITO) VALUES (12, 79, 30, "
             "'4', 'N', 'S', 'N', 'S', 'S', 'X', 'S')",
             "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, IDADE_MESES) VALUES (12, 81, 38)",
         })
      con.ExecuteDirect(s);
    c = test::SessaoNaUnidade(m, "12");
    // The folder belongs to the session, so it is read inside Run, where Session::Current() is the
    // client's.
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }

  void Exporta(bool somenteNaoEnviadas) { ExportaTesteESUS(*c, &frmESUS_XML_FA_Alimentar, somenteNaoEnviadas); }
  // Gives date, hour, resend count and FLG_ESUS as one line, with "-" for what is not set.
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 12, ficha); }
};

TEST_F(ExportadorFCA, OneSheetOfEachBandByteForByteThenTheMarks) {
  Exporta(true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Alimentar");
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: ficha 80 (CAUÃ SEM NASCIMENTO) - sem data de nascimento\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  // A fatal check, because the lines below index the first download.
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_CONSUMO_ALIMENTAR.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  // Five sheets went in and sheet 80 was left out. The loop below indexes these four entries.
  ASSERT_EQ(e.size(), 4u);
  // Same order as the entries in the zip, since the two are compared by index.
  const std::string esperados[] = {
      CabecaFCA("77", "<cnsCidadao>700000000005101</cnsCidadao>", "ALICE DE SOUZA", "1699660800000", "1", "1") +
          Item(kMenos6, "A_CRIANCA_ONTEM_TOMOU_LEITE_DO_PEITO", {"SIM"}) + Item(kMenos6, "AGUA_CHA", {"NAO"}) +
          Item(kMenos6, "FORMULA_INFANTIL", {"NAO_SABE"}) + PeFCA("77"),
      CabecaFCA("78", "<cpfCidadao>12345678909</cpfCidadao>", "JOAO PEDRO LIMA", "1694736000000", "0", "1") +
          Item(kDe6a23, "ONTEM_A_CRIANCA_COMEU_FRUTA_INTEIRA_PEDACO_AMASSADO", {"SIM"}) +
          Item(kDe6a23, "SE_SIM_QUANTAS_VEZES", {"DUAS_VEZES"}) +
          Item(kDe6a23, "ONTEM_A_CRIANCA_COMEU_COMIDA_DE_SAL", {"SIM"}) +
          Item(kDe6a23, "SE_SIM_ESSA_COMIDA_FOI_OFERECIDA", {"PASSADA_NA_PENEIRA"}) + Item(kDe6a23, "CARNE", {"NAO_SABE"}) +
          PeFCA("78"),
      CabecaFCA("79", "<cnsCidadao>700000000005103</cnsCidadao>", "Livia Matos", "1631750400000", "1", "4") +
          Item(kMais2, "VOCE_TEM_COSTUME_DE_REALIZAR_AS_REFEICOES_ASSISTINDO_TV_MEXENDO_NO_COMPUTADOR_E_OU_CELULAR",
               {"NAO"}) +
          Item(kMais2, "QUAIS_REFEICOES_VOCE_FAZ_AO_LONGO_DO_DIA", {"CAFE_DA_MANHA", "JANTAR"}, true) +
          Item(kMais2, "FEIJAO", {"SIM"}) + Item(kMais2, "BISCOITO_RECHEADO_DOCES_OU_GULOSEIMAS", {"NAO_SABE"}) +
          PeFCA("79"),
      // One word: no name; nothing answered: no question at all.
      CabecaFCA("81", "<cnsCidadao>700000000005105</cnsCidadao>", "", "1609545600000", "0", "1") + PeFCA("81"),
  };
  for (size_t i = 0; i < std::size(esperados); ++i) {
    std::string corpo = esperados[i];
    // Index 3 is sheet 81, the only one with an empty name. CabecaFCA writes an opening and a
    // closing tag even then, so the pair is swapped for the short form.
    if (i == 3) {  // an empty element is written closed
      const std::string vazio = "<identificacaoUsuario></identificacaoUsuario>";
      corpo.replace(corpo.find(vazio), vazio.size(), "<identificacaoUsuario/>");
    }
    EXPECT_EQ(e[i].second,
              ArquivoTesteESUS(InicioTesteESUS("/fichaconsumoalimentar") + corpo + FimTesteESUS(" - FCA", 3, 2, 4)))
        << e[i].first;
    // The file must still be in the session's folder after the zip is made, with the same bytes as
    // its entry.
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FCA(), e[i].second), std::vector<std::string>{}) << e[i].first;
  }
  EXPECT_EQ(Marcas(77), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(81), "2024-03-20 10:00:05.0000 - S");
  // The sheet left out stays unmarked, so a later export of unsent sheets can find it again.
  EXPECT_EQ(Marcas(80), "- - - S");
  // The window is still open after the run, so its timer is fired by hand before the second
  // export.
  c->Post("tmFechar", "timer", Json::object());

  // A different day and hour make the second mark distinguishable from the first.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  // Sheet 77 is already marked as sent, so it is listed again only with the unsent filter off.
  Exporta(false);
  ASSERT_EQ(c->Downloads().size(), 2u);
  // The new date and hour replace the old ones, and the count, unset after the first export,
  // becomes 1.
  EXPECT_EQ(Marcas(77), "2024-03-21 07:30:00.0000 1 S");
}

}  // namespace
}  // namespace vel::esus
