// The e-SUS return file: its reading and normalisation over hand-written files,
// the key and type of a line, the checks of a whole file, and the marks on the
// embedded database.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_retorno_esus.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/pasta_fontes.h"
#include "support/test_databases.h"

namespace vel::esus {
namespace {

// The lines of retorno_utf8.csv, worked out by hand from the replacements: the
// multi-line rule text joined, commas as full stops, the quotes gone, the empty
// line the first record's split leaves after it and the one after the last "";".
const std::vector<std::string> kLinhas = {
    "10/12/2026 08:15:02;Envio;2765440-0000002344-FDAI-0000-0000-0000000002.esus.xml;118;Ficha de Atendimento "
    "Individual;2765440;2765440-0000002344-FDAI-0000-0000-0000000002;7.2.3;1230;O peso informado. 740 kg. está fora "
    "da faixa.A altura não confere com a idade.;-;-;",
    "",
    "10/12/2026 08:15:03;Envio;2765440-0000002341-FDAI-0000-0000-0000000002.esus.xml;118;Ficha de Atendimento "
    "Individual;2765440;2765440-0000002341-FDAI-0000-0000-0000000002;7.2.3;1230;-;-;-;",
    "10/12/2026 08:15:04;Envio;lote_000118.zip;118;Ficha de Atividade "
    "Coletiva;2765440;2765440-0000000004-FDAC-0000-0000-0000000002;7.2.3;1230;-;Campo obrigatório: tema para "
    "saúde;Profissional sem CBO. lotação inexistente;",
    "10/12/2026 08:15:05;Envio;-;118;Ficha de Atendimento "
    "Odontológico;2765432;2765432-0000000077-FDAO-0000-0000-0000000001;7.2.3;1230;-;-;-;",
    "10/12/2026 08:15:06;Envio;2765440-0000002344-FDAI-0000-0000-0000000002.esus.xml;118;Ficha de Atendimento "
    "Individual;2765440;2765440-0000002344-FDAI-0000-0000-0000000002;7.2.3;1230;-;-;Duplicadas: 1;",
    "",
};

// The same records in UTF-8 (LF), UTF-8 with a byte-order mark, and
// Windows-1252 (CRLF) give the same lines.
TEST(RetornoESUS, NormalisesEveryEncodingAndLineEndAlike) {
  const std::string utf8 = RetornoTesteESUS("retorno_utf8.csv");
  ASSERT_FALSE(utf8.empty());
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, RetornoTesteESUS("retorno_win1252.csv")})
    EXPECT_EQ(NormalizaRetornoESUS(TextoRetornoESUS(bytes)), kLinhas);
  // A Windows-1252 byte is not taken for UTF-8.
  EXPECT_EQ(TextoRetornoESUS("Vers\xE3o"), "Versão");
}

// The replacements one by one, each on a record of its own.
TEST(RetornoESUS, TheReplacements) {
  const std::string c = std::string(kCabecalhoRetornoESUS);
  struct Caso {
    std::string texto;
    std::vector<std::string> linhas;
  } casos[] = {
      // A record's last text in quotes: its "; at the line's end closes it.
      {c + "1;\"a\";\"b\";\"c\";\"d\";\"5\";\"u\";\"v\";8;\"r\";\"o\";\"e\";\r\n2;\"a\";\"b\";\"c\";\"d\";\"5\";\"u\";\"v\";"
           "8;\"r\";\"o\";\"e\";",
       {"1;a;b;c;d;5;u;v;8;r;o;e;", "", "2;a;b;c;d;5;u;v;8;r;o;e;", ""}},
      // Two quotes meeting: a record ends at the first.
      {c + "1;\"a\";\"b\";\"c\";\"d\";\"5\";\"u\";\"v\";\"8\";\"r\";\"o\";\"e\"\n\"2\";\"a\";\"b\";\"c\";\"d\";\"5\";\"u\";\"v\";"
           "\"8\";\"r\";\"o\";\"e\"",
       {"1;a;b;c;d;5;u;v;8;r;o;e", "2;a;b;c;d;5;u;v;8;r;o;e"}},
      // A number and three dashes end a record; a text and a dash before a day too.
      {c + "01/12;\"a\";\"b\";\"c\";\"d\";\"5\";\"u\";\"v\";10;-;-;-\n02/12;\"a\";\"b\";\"c\";\"d\";\"5\";\"u\";\"v\";10;-;"
           "-;-",
       {"01/12;a;b;c;d;5;u;v;10;-;-;-;", "", "02/12;a;b;c;d;5;u;v;10;-;-;-;", ""}},
      // A record cut short stays short (and is refused when read).
      {c + "1;\"a\";\"b\"", {"1;a;b"}},
  };
  for (const Caso& k : casos) EXPECT_EQ(NormalizaRetornoESUS(k.texto), k.linhas) << k.texto;
  EXPECT_TRUE(NormalizaRetornoESUS("").empty());
}

TEST(RetornoESUS, KeyAndTypeOfALine) {
  struct Caso {
    const char* chave;
    const char* nficha;
    const char* tipo;
    const char* descricao;
    const char* menu;
    TMarcaRetornoESUS marca;
  } casos[] = {
      {"00000133-FDCI-0000-0000-2765440.esus.xml", "00000133", "FDCI", "Cadastro Individual",
       "ESUS>Fichas de Cadastro, aba Cadastro Individual", TMarcaRetornoESUS::Nenhuma},
      {"010001010007-FCDT-2765440", "010001010007", "FCDT", "Cadastro Domiciliar e Territorial",
       "ESUS>Fichas de Cadastro, aba Domicílios e Territórios", TMarcaRetornoESUS::Nenhuma},
      {"2765440-0000000004-FDAC-0000-0000-0000000002", "0000000004", "FDAC", "Ficha de Atividade Coletiva",
       "ESUS>Atividades Coletivas", TMarcaRetornoESUS::Coletiva},
      {"000000000031-FDPC-2765440", "000000000031", "FDPC", "Ficha de Procedimentos", "ESUS>Produção Consolidada",
       TMarcaRetornoESUS::Nenhuma},
      {"2765440-0000000012-FDVT-0000", "0000000012", "FDVT", "Ficha de Visita Domiciliar e Territorial",
       "ESUS>Visitas Territoriais", TMarcaRetornoESUS::Nenhuma},
      {"2765440-0000002344-FDAI-0000-0000-0000000002", "0000002344", "FDAI", "Ficha de Atendimento Individual",
       "ESUS>Fichas de Atendimento", TMarcaRetornoESUS::Atendimento},
      {"2765440-0000002401-FDAO-0000-0000-0000000002", "0000002401", "FDAO", "Ficha de Atendimento Odontológico",
       "ESUS>Fichas de Atendimento", TMarcaRetornoESUS::Atendimento},
      {"2765440-0000000009-FSZM-0000", "0000000009", "FSZM", "Síndrome Neurológica por Zika/Microcefalia",
       "ESUS>Fichas de Atendimento", TMarcaRetornoESUS::Atendimento},
      // The first code that occurs decides, wherever it stands.
      {"2765440-0000000005-FDAC-FDCI", "2765440-", "FDCI", "Cadastro Individual",
       "ESUS>Fichas de Cadastro, aba Cadastro Individual", TMarcaRetornoESUS::Nenhuma},
      // No code: the attendance positions, no description.
      {"2765440-0000000077-XXXX-0000", "0000000077", "XXXX", "", "ESUS>Fichas de Atendimento",
       TMarcaRetornoESUS::Atendimento},
      {"abc", "", "", "", "ESUS>Fichas de Atendimento", TMarcaRetornoESUS::Atendimento},
  };
  for (const Caso& k : casos) {
    const TTipoRetornoESUS t = TipoRetornoESUS(k.chave);
    EXPECT_EQ(t.NFICHA, k.nficha) << k.chave;
    EXPECT_EQ(t.TIPO, k.tipo) << k.chave;
    EXPECT_EQ(t.DE_TIPO, k.descricao) << k.chave;
    EXPECT_EQ(t.MENU, k.menu) << k.chave;
    EXPECT_EQ(t.Marca, k.marca) << k.chave;
  }
  // The file name, or the UUID when the name is "-" or a zip.
  auto campos = [](std::string nome) {
    return std::vector<std::string>{"d", "t", nome, "l", "f", "5", "UUID-6", "v", "r", "a", "b", "c"};
  };
  EXPECT_EQ(ChaveRetornoESUS(campos("x-FDAI.esus.xml")), "x-FDAI.esus.xml");
  EXPECT_EQ(ChaveRetornoESUS(campos(" - ")), "UUID-6");
  EXPECT_EQ(ChaveRetornoESUS(campos("LOTE_000118_GERAL.zip")), "UUID-6");
  int n = 0;
  EXPECT_TRUE(NumeroRetornoESUS("0000002344", n));
  EXPECT_EQ(n, 2344);
  for (const char* nao : {"", "2765440-", "00000a0001", "9999999999"}) EXPECT_FALSE(NumeroRetornoESUS(nao, n)) << nao;
}

TEST(RetornoESUS, ReadsTheUnitsLinesAndRefusesAMalformedFile) {
  const TRetornoESUS r = LeRetornoESUS(kLinhas, 2765440);
  EXPECT_EQ(r.Erro, "");
  ASSERT_EQ(r.Linhas.size(), 3u);  // the other unit's line and the duplicate left out
  EXPECT_EQ(r.OutraUnidade, 1);
  EXPECT_EQ(r.Problemas, 2);
  EXPECT_EQ(r.Linhas[0].Tipo.NFICHA, "0000002344");
  EXPECT_TRUE(r.Linhas[0].Problema);
  EXPECT_EQ(r.Linhas[0].ERRO1, "O peso informado. 740 kg. está fora da faixa.A altura não confere com a idade.");
  EXPECT_EQ(r.Linhas[0].ERRO2 + r.Linhas[0].ERRO3, "");
  EXPECT_FALSE(r.Linhas[1].Problema);
  EXPECT_EQ(r.Linhas[2].Tipo.TIPO, "FDAC");
  EXPECT_EQ(r.Linhas[2].ERRO1, "");
  EXPECT_EQ(r.Linhas[2].ERRO2, "Campo obrigatório: tema para saúde");
  EXPECT_EQ(r.Linhas[2].ERRO3, "Profissional sem CBO. lotação inexistente");
  EXPECT_EQ(r.Linhas[2].CNES, 2765440);

  struct Caso {
    std::vector<std::string> linhas;
    const char* erro;
  } casos[] = {
      {{}, "O arquivo de retorno não contém fichas."},
      {{"", "  "}, "O arquivo de retorno não contém fichas."},
      {{kLinhas[0], "1;a;b"}, "O arquivo de retorno não está no formato esperado (linha 2)."},
      {{"1;a;b;c;d;27654X0;u;v;8;r;o;e"}, "O arquivo de retorno não está no formato esperado (linha 1)."},
      // A bad line after good ones still keeps the whole file out.
      {{kLinhas[0], kLinhas[2], kLinhas[3], "PK\x03\x04\x14"},
       "O arquivo de retorno não está no formato esperado (linha 4)."},
      {{kLinhas[4], kLinhas[0]}, "O arquivo importado não pertence a unidade atual!"},
  };
  for (const Caso& k : casos) {
    const TRetornoESUS e = LeRetornoESUS(k.linhas, 2765440);
    EXPECT_EQ(e.Erro, k.erro);
    EXPECT_TRUE(e.Linhas.empty());
  }
}

// The demo's return file matches the demo's exports of the family-health unit.
TEST(RetornoESUS, TheDemosReturnFile) {
  const std::string bytes =
      LeArquivo(std::filesystem::path(test::SourceDir()) / "db/seed/arquivos/retorno_esus_vila_nova.csv");
  const TRetornoESUS r = LeRetornoESUS(NormalizaRetornoESUS(TextoRetornoESUS(bytes)), 2765440);
  ASSERT_EQ(r.Erro, "");
  std::string linhas;
  for (const TLinhaRetornoESUS& l : r.Linhas) linhas += l.Tipo.TIPO + " " + l.Tipo.NFICHA + (l.Problema ? " N, " : " S, ");
  EXPECT_EQ(linhas, "FDAI 0000002344 N, FDAI 0000002341 S, FDAC 0000000004 N, ");
  EXPECT_EQ(r.OutraUnidade, 0);
}

struct MarcasRetorno : ::testing::Test {
  test::Databases dbs = test::FreshDatabases();
  TSQLConnection con{nullptr, "Conexao"};

  void SetUp() override {
    con.DatabaseName = dbs.main;
    for (int unidade : {1, 2})
      for (int n : {2341, 2344, 4}) {
        const std::string chave = std::to_string(unidade) + ", " + std::to_string(n);
        con.ExecuteDirect("UPDATE OR INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, FLG_ESUS) VALUES (" + chave +
                          ", 'S') MATCHING (CD_UNIDADE, NFICHA)");
        con.ExecuteDirect("UPDATE OR INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, FLG_GLOSA) VALUES (" + chave +
                          ", 'N') MATCHING (CD_UNIDADE, NCOLETIVA)");
      }
  }
  void TearDown() override { TFaultInjection::Off(); }

  // "unit/number:FLG_ESUS/FLG_GLOSA" of every row.
  std::string Estado() {
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &con;
    q.SetSQL(
        "SELECT F.CD_UNIDADE, F.NFICHA, F.FLG_ESUS, C.FLG_GLOSA FROM FICHAATENDIMENTO F JOIN COLETIVA C ON "
        "C.CD_UNIDADE = F.CD_UNIDADE AND C.NCOLETIVA = F.NFICHA WHERE F.NFICHA IN (4, 2341, 2344) ORDER BY "
        "F.CD_UNIDADE, F.NFICHA");
    std::string r;
    for (q.Open(); !q.Eof(); q.Next())
      r += q.Field(0).AsString() + "/" + q.Field(1).AsString() + ":" + q.Field(2).AsString() + q.Field(3).AsString() + " ";
    return r;
  }
};

constexpr const char* kIntocado = "1/4:SN 1/2341:SN 1/2344:SN 2/4:SN 2/2341:SN 2/2344:SN ";

// Only problem lines mark, each on its own table, in the unit given; a key that
// holds no number and the types without a mark mark nothing.
TEST_F(MarcasRetorno, OnlyTheUnitsRejectedRecords) {
  std::vector<TLinhaRetornoESUS> linhas = LeRetornoESUS(kLinhas, 2765440).Linhas;
  for (const char* chave : {"2765440-00000000x4-FDAI-0000", "00000004-FDCI-0000", "2765440-0000000004-FDVT-0000"}) {
    TLinhaRetornoESUS l;
    l.Tipo = TipoRetornoESUS(chave);
    l.Problema = true;
    linhas.push_back(l);
  }
  EXPECT_EQ(MarcaRetornoESUS(con, 2, linhas), 2u);
  EXPECT_EQ(Estado(), "1/4:SN 1/2341:SN 1/2344:SN 2/4:SS 2/2341:SN 2/2344:XN ");
}

// A statement that fails on the way leaves nothing marked, and says so.
TEST_F(MarcasRetorno, AFailureMarksNothing) {
  const std::vector<TLinhaRetornoESUS> linhas = LeRetornoESUS(kLinhas, 2765440).Linhas;
  TFaultInjection::FailNth(2, dbs.main);
  EXPECT_ANY_THROW(MarcaRetornoESUS(con, 2, linhas));
  EXPECT_TRUE(TFaultInjection::Fired());
  TFaultInjection::Off();
  EXPECT_EQ(Estado(), kIntocado);
  // A trigger refusing the activity's mark: the sheet's mark goes back too.
  con.ExecuteDirect("CREATE EXCEPTION E_TESTE_RECUSA 'Atividade recusada.'");
  con.ExecuteDirect(
      "CREATE TRIGGER TESTE_RECUSA FOR COLETIVA BEFORE UPDATE AS BEGIN IF (NEW.FLG_GLOSA = 'S') THEN "
      "EXCEPTION E_TESTE_RECUSA; END");
  EXPECT_ANY_THROW(MarcaRetornoESUS(con, 2, linhas));
  EXPECT_EQ(Estado(), kIntocado);
}

}  // namespace
}  // namespace vel::esus
