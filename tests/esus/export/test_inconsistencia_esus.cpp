// The hub's tab of the e-SUS return file through the test client on the embedded
// demo: the upload and the import at the family-health unit, files refused, the
// upload's name kept out of every path, the double click into the record's screen
// (stub screens in the registry) and the print of the treated return.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/f_esus_xml_fichas.h"
#include "esus/f_atividade_coletiva.h"
#include "esus/u_telas_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// A rejected record of the family-health unit whose file is named after its key.
std::string Rejeitado(int segundo, const std::string& chave, const char* cnes = "2765440") {
  return "10/12/2026 08:15:" + std::string(segundo < 10 ? "0" : "") + std::to_string(segundo) + ";\"Envio\";\"" + chave +
         ".esus.xml\";\"118\";\"Ficha\";\"" + cnes + "\";\"" + chave + "\";\"7.2.3\";1230;\"Erro de " + chave + "\";-;-\n";
}

struct Inconsistencia : ::testing::Test {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "2");
  TSQLConnection con{nullptr, "Teste"};
  TestClock relogio{EncodeDate(2026, 12, 11) + EncodeTime(9, 30, 0)};
  fs::path pasta;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
    c->Run([] { AbreTela({"Exp_ESUS_21Fichas", "frmESUS_XML_Fichas", 0}); });
    ASSERT_EQ(c->TopForm(), "frmESUS_XML_Fichas");
    c->ChooseTab("pgcIntegracao", 1);
  }
  void TearDown() override {
    TFaultInjection::Off();
    RegistraTelasESUS();
  }

  // The file sent through the tab's upload dialog.
  UploadAnswer Envia(const std::string& nome, const std::string& bytes) {
    c->Click("btnArquivo");
    EXPECT_EQ(c->TopForm(), "frmUploadRetorno");
    EXPECT_EQ(c->Get("frmUploadRetorno").props.value("cap", std::string()), "Upload de Arquivos do QUVO");
    return c->Upload("uplAnexo", nome, bytes);
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  std::string Marcas() {
    return Um("SELECT LIST(F.NFICHA || ':' || F.FLG_ESUS, ' ') FROM (SELECT NFICHA, FLG_ESUS FROM FICHAATENDIMENTO "
              "WHERE CD_UNIDADE = 2 AND NFICHA IN (2341, 2344) ORDER BY NFICHA) F") +
           " / " +
           Um("SELECT LIST(C.NCOLETIVA || ':' || COALESCE(C.FLG_GLOSA, '-'), ' ') FROM (SELECT NCOLETIVA, FLG_GLOSA "
              "FROM COLETIVA WHERE CD_UNIDADE = 2 AND NCOLETIVA IN (3, 4) ORDER BY NCOLETIVA) C");
  }
  // The files of the session's folder whose names end in `nome`: where the upload put them.
  std::vector<fs::path> Guardados(const std::string& nome) {
    std::vector<fs::path> r;
    for (const fs::directory_entry& e : fs::directory_iterator(pasta))
      if (e.is_regular_file() && e.path().filename().string().ends_with(nome)) r.push_back(e.path());
    return r;
  }
  std::string FlgOk(int linha) {
    std::string r;
    c->Run([&] {
      TClientDataSet& f = frmESUS_XML_Fichas().Inconsistencia.cdsFichas;
      f.First();
      f.MoveBy(linha);
      r = f.FieldByName("FLG_OK").AsString();
    });
    return r;
  }
};

constexpr const char* kAntes = "2341:S 2344:S / 3:- 4:-";

TEST_F(Inconsistencia, ImportsTheUnitsLinesAndMarksOnlyTheRejected) {
  EXPECT_EQ(c->Text("lblFichas"), "...");
  EXPECT_EQ(Marcas(), kAntes);
  EXPECT_EQ(Envia("retorno.csv", RetornoTesteESUS("retorno_utf8.csv")).status, 200);
  EXPECT_EQ(c->MessageText(), "1 linha(s) de outra unidade não importada(s).");
  c->Answer(mrOk);
  EXPECT_EQ(c->TopForm(), "frmESUS_XML_Fichas");  // the upload dialog gone
  // The sheet and the activity with problems, not the accepted sheet, the other
  // unit's line or the duplicate.
  EXPECT_EQ(c->Text("lblFichas"), "2");
  EXPECT_EQ(c->Text("lblErros"), "2");
  EXPECT_EQ(c->Text("lblLote"), "...");
  ASSERT_EQ(c->RowCount("dbgFichas"), 2);
  EXPECT_EQ(c->Cell("dbgFichas", 0, "NFICHA"), "0000002344");
  EXPECT_EQ(c->Cell("dbgFichas", 0, "TIPO"), "FDAI");
  EXPECT_EQ(c->Cell("dbgFichas", 1, "NFICHA"), "0000000004");
  EXPECT_EQ(c->Cell("dbgFichas", 1, "TIPO"), "FDAC");
  EXPECT_EQ(c->CellRaw("dbgFichas", 0, 2).value("img", std::string()), "imgs/relatorios/unchecked.svg");
  EXPECT_EQ(c->Cell("dbgFichas", 0, "FLG_OK"), "");
  EXPECT_EQ(Marcas(), "2341:S 2344:X / 3:- 4:S");
  // The memos follow the row.
  EXPECT_EQ(c->Text("dbeERRO1"), "O peso informado. 740 kg. está fora da faixa.A altura não confere com a idade.");
  EXPECT_EQ(c->Text("dbeERRO2"), "");
  c->SelectRow("dbgFichas", 1);
  EXPECT_EQ(c->Text("dbeERRO1"), "");
  EXPECT_EQ(c->Text("dbeERRO2"), "Campo obrigatório: tema para saúde");
  EXPECT_EQ(c->Text("dbeERRO3"), "Profissional sem CBO. lotação inexistente");
  // The page shows the name the user's file had, never where the server keeps it: the
  // file was read in the session's folder.
  EXPECT_EQ(c->Text("edCaminho"), "retorno.csv");
  EXPECT_EQ(Guardados("retorno.csv").size(), 1u);

  // The Windows-1252 copy, named without .csv: imported the same, no path shown.
  EXPECT_EQ(Envia("retorno-1252.txt", RetornoTesteESUS("retorno_win1252.csv")).status, 200);
  c->Answer(mrOk);
  EXPECT_EQ(c->Text("edCaminho"), "");
  EXPECT_EQ(c->Text("lblFichas"), "2");
  EXPECT_EQ(c->Text("dbeERRO2"), "");
  c->SelectRow("dbgFichas", 1);
  EXPECT_EQ(c->Text("dbeERRO2"), "Campo obrigatório: tema para saúde");
}

// Nothing listed or marked for a file of another unit, a malformed one, one over
// the size, or when the marks fail; the upload's name never leaves the session's
// folder.
TEST_F(Inconsistencia, RefusedFiles) {
  const std::string outra =
      std::string(kCabecalhoRetornoESUS) + Rejeitado(1, "2765432-0000002344-FDAI-0000-0000-0000000001", "2765432");
  std::string curta = RetornoTesteESUS("retorno_utf8.csv");
  curta += "10/12/2026 08:15:07;\"Envio\";\"-\";\"118\";\"Ficha\";\"2765440\"";
  struct Caso {
    const char* nome;
    std::string bytes;
    const char* mensagem;
  } casos[] = {
      {"outra.csv", outra, "O arquivo importado não pertence a unidade atual!"},
      {"curta.csv", curta, "O arquivo de retorno não está no formato esperado (linha 7)."},
      {"foto.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "O arquivo de retorno não está no formato esperado (linha 1)."},
      {"vazio.csv", kCabecalhoRetornoESUS, "O arquivo de retorno não contém fichas."},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(Envia(k.nome, k.bytes).status, 200) << k.nome;
    EXPECT_EQ(c->MessageText(), k.mensagem) << k.nome;
    c->Answer(mrOk);
    EXPECT_EQ(c->Text("lblFichas"), "0") << k.nome;
    EXPECT_EQ(c->RowCount("dbgFichas"), 0) << k.nome;
    EXPECT_EQ(Marcas(), kAntes) << k.nome;
  }

  EXPECT_NE(Envia("grande.csv", std::string(5120001, 'x')).status, 200);
  EXPECT_EQ(c->MessageText(), "Erro ao efetuar o upload.");
  c->Answer(mrOk);
  EXPECT_EQ(c->TopForm(), "frmESUS_XML_Fichas");

  // The marks' transaction fails on its second statement: the message, nothing kept.
  TFaultInjection::FailNth(2, m.dbs.main);
  EXPECT_EQ(Envia("retorno.csv", RetornoTesteESUS("retorno_utf8.csv")).status, 200);
  TFaultInjection::Off();
  EXPECT_TRUE(c->MessageText().starts_with("Não foi possível marcar as fichas rejeitadas; nada foi importado."))
      << c->MessageText();
  c->Answer(mrOk);
  EXPECT_EQ(c->RowCount("dbgFichas"), 0);
  EXPECT_EQ(Marcas(), kAntes);

  // A name that climbs out of the folder lands inside it all the same, and shows as the
  // bare name.
  EXPECT_EQ(Envia("../x.csv", RetornoTesteESUS("retorno_utf8.csv")).status, 200);
  c->Answer(mrOk);
  EXPECT_EQ(c->Text("edCaminho"), "x.csv");
  EXPECT_EQ(Guardados("_x.csv").size(), 1u);
  EXPECT_FALSE(fs::exists(pasta.parent_path() / "x.csv"));
  EXPECT_FALSE(fs::exists(pasta / ".." / "x.csv"));
  EXPECT_EQ(c->Text("lblFichas"), "2");
}

// The screen of each type through the registry, with what it is opened with; the
// row shows as treated when its screen says so.
TEST_F(Inconsistencia, ADoubleClickOpensTheRecordsScreen) {
  std::vector<std::string> vistos;
  int tagCadastro = 0;
  for (const char* tela : {"frmESUS_Cadastro_Individual", "frmESUS_Cadastro_Domiciliar", "frmESUS_Visitas",
                           "frmAtividade_Coletiva", "frmESUS_Atendimentos"})
    RegistraTela(tela, [&vistos, &tagCadastro, tela](TPedidoTela& p) {
      std::string v = std::string(tela) + " " + std::to_string(p.Tag);
      for (const auto& [nome, valor] : p.Valores) v += " " + nome + "=" + valor.AsString();
      TdmVel& d = dmVel();
      if (std::string_view(tela) == "frmAtividade_Coletiva")
        v += " cdsAtvCol=" + d.cdsAtvCol.FieldByName("NCOLETIVA").AsString() +
             " cdsACProf=" + std::to_string(frmAtividade_Coletiva().cdsACProf.Active()) +
             " cdsACPac=" + std::to_string(frmAtividade_Coletiva().cdsACPac.Active()) +
             " cdsProd=" + std::to_string(d.cdsProd.Active());
      if (std::string_view(tela) == "frmESUS_Atendimentos") v += " cdsPos=" + d.cdsPos.FieldByName("NFICHA").AsString();
      vistos.push_back(v);
      p.Resultado.ModalResult = mrCancel;
      p.Devolve("Tag", Variant(tagCadastro));
    });
  std::string arquivo = kCabecalhoRetornoESUS;
  int s = 0;
  for (const char* chave : {"00000133-FDCI-0000-0000-2765440", "010001010007-FCDT-2765440",
                            "2765440-0000000012-FDVT-0000-0000-0000000002", "2765440-0000000004-FDAC-0000-0000-0000000002",
                            "2765440-0000002344-FDAI-0000-0000-0000000002", "2765440-00000000x1-FDAO-0000-0000-0000000002"})
    arquivo += Rejeitado(++s, chave);
  EXPECT_EQ(Envia("retorno.csv", arquivo).status, 200);
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  ASSERT_EQ(c->RowCount("dbgFichas"), 6);
  EXPECT_EQ(c->Text("lblErros"), "6");

  struct Caso {
    int linha;
    int tag;
    const char* visto;
    const char* ok;
  } casos[] = {
      {0, 1, "frmESUS_Cadastro_Individual 0 NMATRICULA=133", "N"},
      {0, 0, "frmESUS_Cadastro_Individual 0 NMATRICULA=133", "X"},
      {1, 1, "frmESUS_Cadastro_Domiciliar 0 edArea=0001 edFamilia=0007 edMicroArea=01 edSegmento=01", "N"},
      {1, 0, "frmESUS_Cadastro_Domiciliar 0 edArea=0001 edFamilia=0007 edMicroArea=01 edSegmento=01", "X"},
      {2, 1, "frmESUS_Visitas 3 NFICHA=12", "X"},
      {3, 1, "frmAtividade_Coletiva 2 NCOLETIVA=4 cdsAtvCol=4 cdsACProf=1 cdsACPac=1 cdsProd=1", "X"},
      {4, 1, "frmESUS_Atendimentos 3 edNFicha=2344 cdsPos=2344", "X"},
  };
  for (const Caso& k : casos) {
    vistos.clear();
    tagCadastro = k.tag;
    c->SelectRow("dbgFichas", k.linha);
    c->DblClick("dbgFichas");
    ASSERT_EQ(vistos.size(), 1u) << k.visto;
    EXPECT_EQ(vistos[0], k.visto);
    EXPECT_EQ(FlgOk(k.linha), k.ok) << k.visto;
    EXPECT_EQ(c->RowCount("dbgFichas"), 6) << k.visto;  // a treated row stays listed
  }
  const Json tratada = c->CellRaw("dbgFichas", 2, 2);  // no picture for "X"
  EXPECT_TRUE(tratada.is_string() || !tratada.contains("img")) << tratada.dump();
  // A key that holds no number opens nothing.
  vistos.clear();
  c->SelectRow("dbgFichas", 5);
  c->DblClick("dbgFichas");
  EXPECT_TRUE(vistos.empty());
  EXPECT_EQ(c->MessageText(), "A ficha \"00000000x1\" não tem um número que este sistema conheça.");
  c->Answer(mrOk);
  EXPECT_EQ(FlgOk(5), "N");
}

TEST_F(Inconsistencia, PrintsTheTreatedReturn) {
  c->Click("btnImprimir");
  EXPECT_EQ(c->MessageText(), "Não há nada para imprimir!");
  c->Answer(mrOk);
  Envia("retorno.csv", RetornoTesteESUS("retorno_utf8.csv"));
  c->Answer(mrOk);
  c->Click("btnImprimir");
  const std::string texto = test::TextoUltimaImpressao(*c);
  for (const char* t : {"ESF VILA NOVA", "Relatório de Inconsistências", "Ficha", "Tipo", "Ok", "Erros", "0000002344",
                        "FDAI", "O peso informado. 740 kg. está fora da faixa.A altura não confere com a idade.",
                        "0000000004", "FDAC", "Campo obrigatório: tema para saúde",
                        "Profissional sem CBO. lotação inexistente", "Impresso em 11/12/2026 09:30:00"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
  // Only the listed rows: not the accepted sheet.
  EXPECT_EQ(texto.find("0000002341"), std::string::npos);
  // The memos one under the other, after the row's line.
  EXPECT_LT(texto.find("0000002344"), texto.find("O peso informado"));
  EXPECT_LT(texto.find("Campo obrigatório"), texto.find("Profissional sem CBO"));
}

}  // namespace
}  // namespace vel::esus
