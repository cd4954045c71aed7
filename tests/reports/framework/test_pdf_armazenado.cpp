// The stored-PDF tables and the job that stores the PDF of a filled encounter
// sheet after its print module is done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/core/clock.h"
#include "platform/db/provider.h"
#include "platform/db/triplet.h"
#include "platform/report/pdf_writer.h"
#include "reports/framework/u_classe_encaminhamento_pdf.h"
#include "reports/framework/u_classe_fichaatendimento_pdf.h"
#include "reports/framework/u_classe_receita_pdf.h"
#include "reports/framework/u_thread_gerar_pdf.h"
#include "reports/framework/relatorio_teste.h"
#include "support_sessao/sessao.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

// Tests the queries on the three stored-PDF tables and the job that fills the sheets' one.
// LinhasPdfArmazenado runs one text through the session's shared cdsGet_Data and returns the row
// count, plus the field count on request, so one table of cases serves all three classes. For the
// job, TModuloFicha acts as the print module: DefineModulo registers a function that finds it,
// Start queues the work, and RunPosted later runs it in the session, calling DefineFicha before
// GerarPDF. The registration outlives a session, so the job tests set it first and clear it at the
// end.
int LinhasPdfArmazenado(const TClasse_Base& classe, int tipo, const std::vector<std::pair<std::string, Variant>>& ps,
                        int* campos = nullptr) {
  Tdm& d = dm();
  TClientDataSet cds(nullptr, "cdsTeste");
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(classe.Get_SQL(tipo));
  for (auto& [n, v] : ps) d.cdsGet_Data.Params.ParamByName(n).SetValue(v);
  d.cdsGet_Data.OpenSetDataTo(cds);
  if (campos) *campos = cds.FieldCount();
  return cds.RecordCount();
}

}  // namespace

TEST(PdfArmazenado, FinalOnlyWhenStoredOnAnEarlierDayOrSigned) {
  test::Modulo m;
  const std::string db = m.dbs.main;
  // Sheet 10 carries a protocol but no certificate and is dated on the day passed as HOJE, so it
  // is not final: a protocol alone does not count.
  test::Executa(db,
                "INSERT INTO FICHAATENDIMENTO_PDF (CD_UNIDADE, NFICHA, CD_USUARIO, DATA, CD_PROTOCOLO) VALUES "
                "(1, 10, 2, '2026-05-10', 'P-HOJE')");
  test::Executa(db,
                "INSERT INTO FICHAATENDIMENTO_PDF (CD_UNIDADE, NFICHA, CD_USUARIO, DATA) VALUES (1, 11, 2, '2026-05-09')");
  // Same day as sheet 10, but with a certificate, which makes it final at once.
  test::Executa(db,
                "INSERT INTO FICHAATENDIMENTO_PDF (CD_UNIDADE, NFICHA, CD_USUARIO, DATA, PDF_CERTIFICADO) VALUES "
                "(1, 12, 2, '2026-05-10', 'CERT-1')");
  // Prescriptions and referrals are dated by the database's CURRENT_DATE because their kind 3
  // receives no day; a fixed date here would turn "today" into an earlier day.
  test::Executa(db,
                "INSERT INTO RECEITA_PDF (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, CD_USUARIO, DATA, CD_PROTOCOLO) "
                "VALUES (1, 2026, 5, 10, 2, CURRENT_DATE, 'R-1')");
  test::Executa(db,
                "INSERT INTO RECEITA_PDF (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_USUARIO, DATA) VALUES "
                "(1, 2026, 6, 2, CURRENT_DATE - 3)");
  test::Executa(db,
                "INSERT INTO ENCAMINHAMENTO_PDF (ID_GUIA_ENCA, CD_UNIDADE, CD_USUARIO, DATA, CD_PROTOCOLO) VALUES "
                "(40, 1, 2, CURRENT_DATE, 'E-1')");
  test::Executa(db,
                "INSERT INTO ENCAMINHAMENTO_PDF (ID_GUIA_ENCA, CD_UNIDADE, CD_USUARIO, DATA, PDF_CERTIFICADO) VALUES "
                "(41, 1, 2, CURRENT_DATE, 'CERT-2')");
  auto c = m.Abre(2);
  c->Run([] {
    // The key alone, for kind 2; only kind 3 of the sheet also gets HOJE.
    auto ficha = [](int n) {
      return std::vector<std::pair<std::string, Variant>>{{"CD_UNIDADE", Variant(1)}, {"NFICHA", Variant(n)}};
    };
    // The sheet's kind 3 takes the day from the caller's clock.
    auto fichaHoje = [&](int n) {
      auto p = ficha(n);
      // Fixed to the date of sheets 10 and 12, so the result does not change with the day the test
      // runs.
      p.push_back({"HOJE", Variant::FromDate(EncodeDate(2026, 5, 10))});
      return p;
    };
    auto receita = [](int n) {
      return std::vector<std::pair<std::string, Variant>>{
          {"CD_UNIDADE", Variant(1)}, {"ANO_RECEITA", Variant(2026)}, {"CD_RECEITA", Variant(n)}};
    };
    auto guia = [](int n) {
      return std::vector<std::pair<std::string, Variant>>{{"ID_GUIA_ENCA", Variant(n)}, {"CD_UNIDADE", Variant(1)}};
    };
    // One query and the rows it must find. Kind 2 looks up by key, 3 finds only final PDFs, and
    // the protocol is kind 4, except for referrals, where it is 5.
    struct Caso {
      const char* nome;
      const TClasse_Base& classe;
      int tipo;
      std::vector<std::pair<std::string, Variant>> ps;
      int linhas;
    } casos[] = {
        {"ficha de hoje", TFichaatendimento_pdf, 3, fichaHoje(10), 0},
        {"ficha de ontem", TFichaatendimento_pdf, 3, fichaHoje(11), 1},
        {"ficha assinada hoje", TFichaatendimento_pdf, 3, fichaHoje(12), 1},
        {"ficha por chave", TFichaatendimento_pdf, 2, ficha(10), 1},
        {"ficha por protocolo", TFichaatendimento_pdf, 4, {{"CD_PROTOCOLO", Variant("P-HOJE")}}, 1},
        {"receita de hoje", TReceita_pdf, 3, receita(5), 0},
        {"receita antiga", TReceita_pdf, 3, receita(6), 1},
        {"receita por chave", TReceita_pdf, 2, receita(5), 1},
        {"receita por protocolo", TReceita_pdf, 4, {{"CD_PROTOCOLO", Variant("R-1")}}, 1},
        {"guia de hoje", TEncaminhamento_pdf, 3, guia(40), 0},
        {"guia assinada", TEncaminhamento_pdf, 3, guia(41), 1},
        {"guia por chave", TEncaminhamento_pdf, 2, guia(40), 1},
        {"guia por protocolo", TEncaminhamento_pdf, 5, {{"CD_PROTOCOLO", Variant("E-1")}}, 1},
    };
    for (const Caso& k : casos) EXPECT_EQ(LinhasPdfArmazenado(k.classe, k.tipo, k.ps), k.linhas) << k.nome;
    for (const TClasse_Base* cl :
         {static_cast<const TClasse_Base*>(&TFichaatendimento_pdf), static_cast<const TClasse_Base*>(&TReceita_pdf),
          static_cast<const TClasse_Base*>(&TEncaminhamento_pdf)}) {
      int campos = 0;
      // Kind 1 returns the columns without rows, although the tables are filled; TModuloFicha
      // opens it to append to. The field count is a minimum, so a new column does not break the
      // test.
      EXPECT_EQ(LinhasPdfArmazenado(*cl, 1, {}, &campos), 0);
      EXPECT_GE(campos, 7);
    }
    // The protocol's kind differs between the classes: 4 has no text for referrals and 5 has none
    // for sheets.
    EXPECT_EQ(TEncaminhamento_pdf.Get_SQL(4), "");
    EXPECT_EQ(TFichaatendimento_pdf.Get_SQL(5), "");
  });
}

namespace {

// The print module of filled sheets, as the tests see it: it renders the test
// form's report and stores the PDF through a provider of its own.
class TModuloFicha : public TDataModule, public IFichaPreenchidaPdf {
 public:
  // Must run inside a session, as it links to the connection of that session's dm(). The
  // components declared below are already built when this body runs.
  explicit TModuloFicha(TComponent* owner) : TDataModule(owner, "dmiTesteFicha") {
    LinkTriplet(sqlFicPDF, dspFicPDF, &cdsFicPDF, dm().Conexao, poAllowCommandText);
    sqlFicPDF.SetSQL(TFichaatendimento_pdf.Get_SQL(1));
    // Sets the flags on the delta before each record is applied.
    dspFicPDF.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      TFichaatendimento_pdf.SetProviderFlags(delta);
    };
  }
  TSQLQuery sqlFicPDF{this, "sqlFicPDF"};
  TDataSetProvider dspFicPDF{this, "dspFicPDF"};
  TClientDataSet cdsFicPDF{this, "cdsFicPDF"};
  int Ficha = 0;
  // The argument of each call, in order; a call that then fails is recorded too.
  std::vector<std::string> chamadas;
  Session* sessao = nullptr;
  bool falha = false;

  void DefineFicha(int f) override { Ficha = f; }
  // Takes the sheet's number from Ficha, so DefineFicha must come first; vFicha is only recorded.
  // Returns the path of the PDF after storing its bytes.
  std::string GerarPDF(const std::string& vFicha) override {
    chamadas.push_back(vFicha);
    sessao = Session::CurrentOrNull();
    // Fails before any file or row is written, which is why the failure test finds no record for
    // its sheet.
    if (falha) throw Exception("impressora de teste sem papel");
    std::string arq = Session::Current().CacheFolder() + "FICHA_1-" + std::to_string(Ficha) + ".pdf";
    report::WritePdf(test::frmTesteLista().repLista.Render(), arq);
    // Read in binary so the bytes stored in PDF_ARQUIVO are those of the file.
    std::ifstream in(arq, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), {});
    // Reopening drops the rows of an earlier call, so only the new record is sent.
    cdsFicPDF.Close();
    cdsFicPDF.Open();
    TFichaatendimento_pdf.SetFieldsProperties(cdsFicPDF);
    cdsFicPDF.Append();
    cdsFicPDF.FieldByName("CD_UNIDADE").SetAsInteger(1);
    cdsFicPDF.FieldByName("NFICHA").SetAsInteger(Ficha);
    cdsFicPDF.FieldByName("CD_USUARIO").SetAsString(uMM().US_CODIGO);
    cdsFicPDF.FieldByName("DATA").SetAsDateTime(Date());
    cdsFicPDF.FieldByName("PDF_ARQUIVO").SetAsString(pdf);
    cdsFicPDF.Post();
    // GravaDados reports a failure by its result; it becomes an exception so that the caller
    // learns of it.
    if (GravaDados({&cdsFicPDF}) != 0) throw Exception("não gravou");
    return arq;
  }
};

// One instance per session: the falha a test sets and the chamadas it reads belong to the same
// object the job uses.
TModuloFicha& dmiTesteFicha() { return SessionInstance<TModuloFicha>(); }

}  // namespace

TEST(PdfArmazenado, TheSheetJobRunsLaterInsideTheSessionAndStoresThePdf) {
  // Date() yields 2026-05-10, the day the query below expects. Declared before the module, the
  // clock is destroyed after it.
  TestClock relogio(EncodeDate(2026, 5, 10) + EncodeTime(23, 59, 0));
  test::Modulo m;
  // A function is registered rather than a pointer, so the module is looked up when the job needs
  // it, in the session then current.
  Thread_Gerar_PDF::DefineModulo([]() -> IFichaPreenchidaPdf* { return &dmiTesteFicha(); });
  auto c = m.Abre(2);
  c->Run([] {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    // Puts unit 1 in cdsUA; the argument expected below, "1-123", is that unit's number and the
    // sheet's.
    d.cdsGet_Data.SetCommandText("SELECT * FROM CADUNI WHERE CD_UNIDADE = 1");
    d.cdsGet_Data.OpenSetDataTo(d.cdsUA);
    // t goes out of scope with this block while the job runs later, so what is queued has to carry
    // the sheet's number itself.
    Thread_Gerar_PDF t;
    t.Ficha = "123";
    t.Start();
    EXPECT_TRUE(dmiTesteFicha().chamadas.empty());  // not inside the event that started it
  });
  // A further event does not run the job either; it waits for RunPosted.
  c->Run([] { EXPECT_TRUE(dmiTesteFicha().chamadas.empty()); });
  EXPECT_EQ(c->RunPosted(), 1u);
  // The job ran once and did not queue itself again.
  EXPECT_EQ(c->RunPosted(), 0u);
  c->Run([&] {
    TModuloFicha& f = dmiTesteFicha();
    ASSERT_EQ(f.chamadas, (std::vector<std::string>{"1-123"}));
    EXPECT_EQ(f.Ficha, 123);
    EXPECT_EQ(f.sessao, &Session::Current());
  });
  // User 2 and the clock's day. The date is compared in SQL, so the result does not depend on how
  // a date is turned into text.
  EXPECT_EQ(
      test::Valor(
          m.dbs.main,
          "SELECT CD_USUARIO || '|' || CASE WHEN DATA = DATE '2026-05-10' THEN 'S' ELSE 'N' END FROM FICHAATENDIMENTO_PDF "
          "WHERE CD_UNIDADE = 1 AND NFICHA = 123"),
      "2|S");
  std::string pdf = test::Valor(m.dbs.main, "SELECT PDF_ARQUIVO FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 123");
  // With start position 0, rfind matches only at the beginning, so this tests the prefix.
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  Thread_Gerar_PDF::DefineModulo(nullptr);
}

TEST(PdfArmazenado, AFailureOfTheJobIsLoggedAndShowsNothing) {
  test::Modulo m;
  std::string log = (m.dbs.dir / "servidor.log").string();
  DefineArquivoLogServidor(log);
  Thread_Gerar_PDF::DefineModulo([]() -> IFichaPreenchidaPdf* { return &dmiTesteFicha(); });
  auto c = m.Abre(2);
  c->Run([] {
    // Set on this session's instance before the job is queued, so the later run finds it.
    dmiTesteFicha().falha = true;
    Thread_Gerar_PDF t;
    t.Ficha = "124";
    t.Start();
  });
  // A job that fails still counts as run: its exception stays inside and does not reach this call.
  EXPECT_EQ(c->RunPosted(), 1u);
  EXPECT_FALSE(c->HasMessage());
  std::ifstream in(log);
  std::string texto((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(texto.find("PDF da ficha 124 não gerado: impressora de teste sem papel"), std::string::npos) << texto;
  EXPECT_EQ(test::Valor(m.dbs.main, "SELECT COUNT(*) FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 124"), "0");
  // With no print module to reach, the job does nothing.
  Thread_Gerar_PDF::DefineModulo([]() -> IFichaPreenchidaPdf* { return nullptr; });
  c->Run([] {
    Thread_Gerar_PDF t;
    t.Ficha = "125";
    t.Start();
  });
  // The job is queued even without a module; the null pointer is met only when it runs, and no
  // message results.
  EXPECT_EQ(c->RunPosted(), 1u);
  EXPECT_FALSE(c->HasMessage());
  Thread_Gerar_PDF::DefineModulo(nullptr);
  DefineArquivoLogServidor("");
}
