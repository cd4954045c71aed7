// The laboratory's tables as the clinical screens read them (the patient lists with
// the exams done elsewhere, restricted and unreleased exams, newborns, the normal
// values in force on a date, the imaging status rule) and the results report: its
// line rules as pure functions and its PDF read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include "data/u_criptografa.h"
#include "data/utf8.h"
#include "documents/exams/u_dm_planilha.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_ex_req_exames.h"
#include "model/u_classe_ex_req_resul.h"
#include "model/u_classe_ex_requisicao.h"
#include "model/u_classe_ex_val_normais.h"
#include "model/u_classe_rx_req_item.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;
namespace fs = std::filesystem;

namespace {

// Runs a shell command and returns what it wrote to standard output; the exit status is not looked
// at. The PDF checks use it to read a report back with the external pdftotext and pdfimages, which
// must be installed where the tests run.
std::string Saida(const std::string& comando) {
  std::string saida;
  // The deleter closes the pipe on every way out. A unique_ptr does not call it for a null
  // pointer, so a failed popen just gives an empty text.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) saida.append(buf, n);
  return saida;
}

// Rows of a text of a class, one line each: the columns named, separated by '|'.
std::vector<std::string> LinhasLaboratorio(const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> ps,
                                           std::initializer_list<const char*> colunas) {
  // Has to be called inside a client's Run, as its callers do, because dm() is reached from there.
  // The shared cdsGet_Data is closed before it takes the new text, and the parameters are set only
  // after the text that declares them.
  Tdm& d = dm();
  TClientDataSet cds(nullptr, "cdsLinhas");
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  for (auto& [n, v] : ps) d.cdsGet_Data.Params.ParamByName(n).SetValue(v);
  // The rows are walked in a local set, so the shared one is not moved while they are read.
  d.cdsGet_Data.OpenSetDataTo(cds);
  std::vector<std::string> r;
  for (cds.First(); !cds.Eof(); cds.Next()) {
    std::string l;
    // The separator is added only once the line has some text. An empty column in the middle still
    // shows as "||", but an empty first column leaves no leading '|': "" and "x" give "x".
    for (const char* c : colunas) l += (l.empty() ? "" : "|") + cds.FieldByName(c).AsString();
    r.push_back(l);
  }
  return r;
}

}  // namespace

// No session and no database are needed here: the rules take plain values and return the texts
// that the report prints.
TEST(ResultadoExame, LineRules) {
  using namespace resultado;
  const TDateTime req = EncodeDate(2025, 3, 10);
  struct Idade {
    // A Variant so that a missing birth date can be passed: it gives empty texts and age 0 instead
    // of an error.
    Variant nascimento;
    std::string descricao, tipo;
    int idade;
  } idades[] = {
      {Variant::FromDate(req - 45), "1 meses", "M", 1},
      {Variant::FromDate(req - 10), "10 dias", "D", 10},
      {Variant::FromDate(req - 29), "29 dias", "D", 29},
      {Variant::FromDate(req - 31), "1 meses", "M", 1},
      {Variant::FromDate(req - 365), "11 meses", "M", 11},
      {Variant::FromDate(EncodeDate(1958, 7, 21)), "66 anos", "A", 66},
      {Variant::Null(), "", "", 0},
  };
  for (const Idade& i : idades) {
    // The unit changes with the span: 29 days are still counted in days, 31 are "1 meses", with
    // the plural kept. 365 days back from 10/03/2025 is 10/03/2024 and still reads "11 meses".
    // Someone born on 21/07/1958 is 66, since the birthday of 2025 has not come by March.
    const TIdade r = IdadeNaRequisicao(i.nascimento, Variant::FromDate(req));
    EXPECT_EQ(r.Descricao, i.descricao);
    EXPECT_EQ(r.Tipo, i.tipo) << i.descricao;
    EXPECT_EQ(r.Idade, i.idade) << i.descricao;
  }
  // With both results filled, the second is the main value and the first its percentage: "45" and
  // "3200" print 3200 and 45%. With only one filled, whichever it is, that one is the main value
  // and there is no percentage; a second result of blanks counts as empty. The highlight mark is
  // appended to the main value.
  struct Valor {
    std::string r1, r2;
    Variant destacar;
    std::string principal, percentual;
  } valores[] = {
      {"45", "3200", Variant::Null(), "3200", "45%"},
      {"104", "", Variant(" (*)"), "104 (*)", ""},
      {"NÃO REAGENTE", "  ", Variant::Null(), "NÃO REAGENTE", ""},
      {"", "12", Variant::Null(), "12", ""},
  };
  for (const Valor& v : valores) {
    const TValores r = Valores(v.r1, v.r2, v.destacar);
    EXPECT_EQ(r.Principal, v.principal) << v.r1;
    EXPECT_EQ(r.Percentual, v.percentual) << v.r1;
  }
  // The height is 15 for each line, and lines are split by '\r': two separators make three lines,
  // 45. An empty text still takes one line.
  EXPECT_EQ(AlturaValorNormal(""), 15);
  EXPECT_EQ(AlturaValorNormal("4,5 a 6,1\r4,0 a 5,4\r3,8 a 5,0"), 45);
  // The first professional wins and the second is used only when the first is null; with neither
  // the answer stays null, not zero.
  EXPECT_EQ(ProfissionalAssinatura(Variant(7), Variant(1)).AsInt(), 7);
  EXPECT_EQ(ProfissionalAssinatura(Variant::Null(), Variant(1)).AsInt(), 1);
  EXPECT_TRUE(ProfissionalAssinatura(Variant::Null(), Variant::Null()).IsNull());
}

TEST(Laboratorio, PatientListsRequisitionsAndNormalValues) {
  // Declared before the session, so it is destroyed after it and the databases outlast the client
  // that uses them.
  Modulo m;
  auto c = SessaoNaUnidade(m);
  // The same parameter and columns serve both list kinds, so their results can be compared line by
  // line. The updates further down stay in the database for later calls, so the counts depend on
  // the order of the steps.
  auto lista = [&](int tipo) {
    std::vector<std::string> r;
    c->Run([&] {
      r = LinhasLaboratorio(TEx_requisicao.Get_SQL(tipo), {{"NMATRICULA", Variant(1)}},
                            {"CD_UNIDADE", "NR_REQUI", "CD_EXAME"});
    });
    return r;
  };
  // Kind 6 by state, descending (the exams done elsewhere have none: last); the
  // restricted exam never shows.
  std::vector<std::string> porEstado = lista(6);
  // An ASSERT, not an EXPECT, because the lines below index into the list.
  ASSERT_EQ(porEstado.size(), 5u);
  // The first two items share a state and may come in either order, so they are compared as a set;
  // the same goes for the two exams done elsewhere, which carry unit 0.
  EXPECT_EQ(std::set<std::string>(porEstado.begin(), porEstado.begin() + 2),
            (std::set<std::string>{"1|250310000101|1", "1|250310000101|2"}));
  EXPECT_EQ(porEstado[2], "1|250315000102|2");
  EXPECT_EQ(std::set<std::string>(porEstado.begin() + 3, porEstado.end()), (std::set<std::string>{"0|1|1", "0|2|2"}));
  // Kind 24 newest first.
  std::vector<std::string> recentes = lista(24);
  ASSERT_EQ(recentes.size(), 5u);
  EXPECT_EQ(recentes.front(), "1|250315000102|2");
  // Only released items once the municipality asks for it.
  Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_SOMENTE_CONFERIDO = 'S'");
  // The item of request 250315000102 is the one that drops out, taking the list from five to four.
  EXPECT_EQ(lista(6).size(), 4u);
  // Only the start of the line is compared, since either exam of the older request may now come
  // first.
  EXPECT_EQ(lista(24).front().rfind("1|250310000101|", 0), 0u);
  std::vector<std::string> exames;
  c->Run([&] { exames = LinhasLaboratorio(TEx_requisicao.Get_SQL(5), {{"NMATRICULA", Variant(1)}}, {"EXAME"}); });
  EXPECT_EQ(std::count(exames.begin(), exames.end(), "ANTI-HIV 1 E 2"), 0);
  EXPECT_EQ(exames.size(), 3u);

  // A newborn's requisition: "RN DE " and the requisition date as birth date.
  Executa(m.dbs.main, "UPDATE EX_REQUISICAO SET FLG_RN = 'S' WHERE NR_REQUI = '250310000101'");
  c->Run([&] {
    const auto r = LinhasLaboratorio(TEx_requisicao.Get_SQL(26),
                                     {{"CD_UNIDADE", Variant(1)},
                                      {"NR_REQUI", Variant("250310000101")},
                                      {"CD_EXAME", Variant(1)},
                                      {"CD_GRUPOEXA", Variant(1)},
                                      {"DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 10))}},
                                     {"NOME", "DATANASCIMENTO", "EXAME"});
    // Inside the lambda an ASSERT leaves only the lambda, which is enough to keep r[0] from being
    // read on an empty list.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].rfind("RN DE JOÃO BATISTA DOS SANTOS|", 0), 0u) << r[0];
    EXPECT_NE(r[0].find("10/03/2025"), std::string::npos) << r[0];
  });

  // The normal values in force on a date: before the change of 12/03 the earlier range.
  auto normais = [&](TDateTime dia) {
    std::vector<std::string> r;
    c->Run([&] {
      r = LinhasLaboratorio(TEx_val_normais.Get_SQL(5), {{"CD_EXAME", Variant(2)}, {"DATA", Variant::FromDateTime(dia)}},
                            {"DE_VAL_NORMAL"});
    });
    return r;
  };
  // The same exam gives one range for each date, never both: the 10th falls before the change and
  // the 20th after it.
  EXPECT_EQ(normais(EncodeDate(2025, 3, 10)), (std::vector<std::string>{"70 a 110"}));
  EXPECT_EQ(normais(EncodeDate(2025, 3, 20)), (std::vector<std::string>{"70 a 99"}));

  // Results merged by requisition exam, and an imaging status only N or R.
  c->Run([&] {
    const auto r = LinhasLaboratorio(TEx_req_resul.Get_SQL(3),
                                     {{"CD_UNIDADE", Variant(1)},
                                      {"NR_REQUI", Variant("250310000101")},
                                      {"CD_EXAME", Variant(1)},
                                      {"CD_GRUPOEXA", Variant(-1)}},
                                     {"EXAME_IT", "DE_RESULTADO"});
    EXPECT_EQ(r, (std::vector<std::string>{"HEMÁCIAS|5,02", "HEMOGLOBINA|14,8", "NEUTRÓFILOS|58"}));
    // The shared set is used directly this time because the row has to be edited, not just read.
    TClientDataSet& g = dm().cdsGet_Data;
    g.Close();
    g.SetCommandText(TRx_req_item.Get_SQL(2));
    g.Params.ParamByName("CD_UNIDADE").SetAsInteger(1);
    g.Params.ParamByName("RX_REQ_NUMERO").SetAsString("250311000007");
    g.Open();
    // Installs the status rule on the open set; it is what makes the Post below refuse the value.
    TRx_req_item.SetFieldsProperties(g);
    ASSERT_EQ(g.RecordCount(), 1);
    g.Edit();
    // Assigning "X" is outside the try: the rule is expected to act when the row is posted, not
    // when the field is set.
    g.FieldByName("FLG_STATUS").SetAsString("X");
    try {
      g.Post();
      ADD_FAILURE() << "status X accepted";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), "O Status deve ser igual a [N] para \"Não realizado\" ou [R] para \"Realizado\" !");
    }
    // The refused Post leaves the row in edit, so the change is dropped before the shared set is
    // closed.
    g.Cancel();
    g.Close();
  });
}

TEST(Laboratorio, ResultsReportReadsAsTheLaboratorysSheet) {
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(10, 0, 0)};
  Modulo m;
  auto c = SessaoNaUnidade(m);
  // Each report is written to this same path, so the checks on the file always concern the last
  // one generated.
  const fs::path pdf = fs::path(m.dbs.dir) / "resultado.pdf";
  auto gera = [&](int exame, int grupo) {
    std::string texto;
    c->Run([&] {
      TdmPlanilha& p = dmPlanilha();
      // Prepara loads the data of one exam and tells whether there is a result to print; the
      // export has to come between it and Fecha.
      ASSERT_TRUE(p.Prepara({1, "250310000101", exame, grupo, EncodeDate(2025, 3, 10), false}));
      p.ppRequisicao.ExportPdf(pdf.string());
      p.Fecha();
    });
    // The -layout option keeps a table row's columns on one line of text, and "-" sends the text
    // to standard output, where Saida picks it up.
    return Saida("pdftotext -layout '" + pdf.string() + "' -");
  };
  const std::string t = gera(1, 1);
  std::string chave;
  c->Run([&] {
    TEvCriptografa crip(nullptr, "cripTeste", "criptoWeb");
    // The code expected on the sheet is computed from the request number without its first two
    // digits: 250310000101 gives 0310000101.
    chave = crip.TextToCriptoHex("0310000101");
  });
  const std::string municipio = Um(m.dbs, "SELECT MUNICIPIO FROM DADOSMUNICIPIOS WHERE CONT = 1");
  std::string localData;
  c->Run([&] { localData = resultado::LocalData(municipio, Date()); });
  // 21/03/2025 is a Friday. Only the beginning is checked here; the full text, month included, is
  // then looked for in the PDF.
  EXPECT_EQ(localData.rfind(municipio + ", sexta-feira, 21 de ", 0), 0u) << localData;
  const std::string unidade = Um(m.dbs, "SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = 1");
  // The names of the unit and the municipality are read from the database, so the check follows
  // the data. 4176 and 58% are the two results of the neutrophils, split as Valores does: the
  // second is the main value, the first the percentage. The range 4,5 a 6,1 is the one for men.
  for (const std::string& s : {unidade,
                               std::string("CNPJ:"),
                               std::string("JOÃO BATISTA DOS SANTOS"),
                               std::string("66 anos"),
                               std::string("DESCRIÇÃO DO EXAME"),
                               std::string("VALORES OBTIDOS"),
                               std::string("VALORES NORMAIS"),
                               std::string("HEMATOLOGIA"),
                               std::string("ERITROGRAMA"),
                               std::string("HEMÁCIAS"),
                               std::string("5,02"),
                               std::string("4,5 a 6,1"),
                               std::string("13,5 a 17,5"),
                               std::string("4176"),
                               std::string("58%"),
                               std::string("Dra. Helena Prado"),
                               std::string("LIBERADO ELETRONICAMENTE POR"),
                               chave,
                               localData,
                               std::string("Método:"),
                               std::string("CITOMETRIA")})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // Female ranges and the receipt never print for him.
  EXPECT_EQ(t.find("4,0 a 5,4"), std::string::npos) << t;
  EXPECT_EQ(t.find("COMPROVANTE PARA RETIRADA"), std::string::npos) << t;
  // Glucose: the range of the request's day, the highlighted value.
  const std::string g = gera(2, 2);
  // The clock stands at 21/03, when 70 a 99 is already in force; the earlier range shows that the
  // request's date, 10/03, decides.
  EXPECT_NE(g.find("70 a 110"), std::string::npos) << g;
  EXPECT_NE(g.find("104 (*)"), std::string::npos) << g;
  // The signature: a picture for the releasing professional; none for a corrupt
  // one or a requisition without anyone, never the picture of the line before.
  auto imagens = [&] {
    // The listing starts with two heading lines, so counting from the third gives one line per
    // picture, and 0 for a PDF without pictures.
    const std::string l = Saida("pdfimages -list '" + pdf.string() + "' 2>/dev/null | tail -n +3 | wc -l");
    return std::stoi(l);
  };
  // The file on disk is now the glucose report, the last one generated.
  EXPECT_EQ(imagens(), 1);
  Executa(m.dbs.main, "UPDATE EX_PROFISSIONAIS SET ASSINATURA = 'sem imagem' WHERE CD_PROF = 1");
  gera(2, 2);
  EXPECT_EQ(imagens(), 0);
  // Both professionals have to be cleared: the one who released the item comes first and the one
  // on the request is the fallback, as ProfissionalAssinatura is tested above.
  Executa(m.dbs.main, "UPDATE EX_REQ_ITENS SET CD_PROF_LIBEROU = NULL WHERE NR_REQUI = '250310000101'");
  Executa(m.dbs.main, "UPDATE EX_REQUISICAO SET CD_PROF = NULL WHERE NR_REQUI = '250310000101'");
  Executa(m.dbs.main, "UPDATE EX_PROFISSIONAIS SET ASSINATURA = NULL WHERE CD_PROF = 1");
  gera(2, 2);
  EXPECT_EQ(imagens(), 0);
}

TEST(Laboratorio, AnUnreleasedExamIsNotFoundAndThePrintOpensTheViewer) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  c->Run([] {
    TPedidoTela p{"", "dmPlanilha", 0};
    // The screen is opened by name, as a caller would, with the key of the exam passed as named
    // parameters instead of the structure given to Prepara.
    AbreTela(p.Com("CD_UNIDADE", Variant(1))
                 .Com("NR_REQUI", Variant("250315000102"))
                 .Com("CD_EXAME", Variant(2))
                 .Com("CD_GRUPOEXA", Variant(2))
                 .Com("DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 15))));
  });
  ASSERT_TRUE(c->HasMessage());
  EXPECT_EQ(c->MessageText(), "Resultado do exame não encontrado ou ainda não liberado!");
  // The message must be dismissed before the second attempt, or the check that no message is open
  // would find this one.
  FechaMensagens(*c);
  c->Run([] {
    TPedidoTela p{"", "dmPlanilha", 0};
    AbreTela(p.Com("CD_UNIDADE", Variant(1))
                 .Com("NR_REQUI", Variant("250310000101"))
                 .Com("CD_EXAME", Variant(1))
                 .Com("CD_GRUPOEXA", Variant(1))
                 .Com("DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 10))));
  });
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  // A released exam ends in the print viewer, without any message.
  EXPECT_EQ(c->TopForm(), "frmImpressao");
}

// The billing lines and the analysers' lists of a requisition: only done items with a
// procedure, grouped, the quantity per exam (1 without one), the professional chosen
// from the item, the laboratory's professional or the requisition, the procedure's
// first diagnosis, and the health plan's own procedure for a hospitalisation.
TEST(Laboratorio, BillingLinesAndTheAnalysersLists) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  // The values are spread so that each choice shows. Only exam 1 has a quantity, so exam 2 counts
  // 1; only exam 2 has analyser codes, so it alone appears in kinds 17 and 19. Item 2 has its own
  // professional and speciality, item 1 falls back to others. E11 is inserted after R73 and is
  // still the diagnosis expected, so insertion order does not decide.
  for (const char* sql : {
           "UPDATE EXAMES SET CD_SERVICO = '145', CD_CLASS = '001', CD_ESPEC = '010', QTD_PROCED_BPA = 2 "
           "WHERE CD_EXAME = 1",
           "UPDATE EXAMES SET CD_SERVICO = '145', CD_CLASS = '002', METROLAB = 'GLI', LABMAX = 'GL1' WHERE CD_EXAME = 2",
           "UPDATE EX_PROFISSIONAIS SET CD_MEDICO = '0000002', CD_MEDICO_AIH = '0000003' WHERE CD_PROF = 1",
           "UPDATE EX_REQ_ITENS SET CD_MEDICO = '0000004', CD_ESPEC = '020', ID_CRONOGRAMA = 77 "
           "WHERE NR_REQUI = '250310000101' AND CD_ITEM = 2",
           "INSERT INTO PC (CD_PROCED, CD_CID) VALUES ('0202010473', 'R73')",
           "INSERT INTO PC (CD_PROCED, CD_CID) VALUES ('0202010473', 'E11')",
           "UPDATE EX_REQUISICAO SET ID_INTERNACAO = 900, CD_CONVENIO = 2, FLG_AIH = 'S' "
           "WHERE NR_REQUI = '250310000101'",
           "INSERT INTO PROCEDIMENTO (ID_PROCED, CD_PROCED, CD_TABELA, DE_PROCED, CD_UNIFICADA) "
           "VALUES (9001, '28.04.008-0', 'AMB92', 'GLICOSE', '0202010473')",
           "UPDATE EX_REQ_ITENS SET FLAG_SITUACAO = 'C' WHERE NR_REQUI = '250315000102'",
       })
    Executa(m.dbs.main, sql);
  const Variant req("250310000101");
  // One list to check: its kind, its parameters, the columns read and the lines expected. Kinds 12
  // and 13 treat the same glucose differently: 12 bills it under 0000002 with no speciality, 13
  // under the item's own 0000004 and 020. In kind 27 only the glucose has a plan procedure, so the
  // blood count's last two columns are empty.
  struct Caso {
    int tipo;
    std::vector<std::pair<const char*, Variant>> ps;
    std::vector<const char*> colunas;
    std::vector<std::string> linhas;
  } casos[] = {
      {12,
       {{"CD_UNIDADE", Variant(1)}, {"NR_REQUI", req}},
       {"CD_PROCED", "CD_ESPEC", "CD_SERVICO", "CD_CLASS", "CD_MEDICO", "QTD"},
       {"0202010473||145|002|0000002|1", "0202020380|010|145|001|0000002|2"}},
      {13,
       {{"CD_UNIDADE", Variant(1)}, {"NR_REQUI", req}},
       {"CD_MEDICO", "CD_ESPEC", "CD_PROCED", "CD_CID", "CD_CONVENIO", "ID_CRONOGRAMA", "QTD"},
       {"0000002|002|0202020380||2||2", "0000004|020|0202010473|E11|2|77|1"}},
      {14,
       {{"CD_UNIDADE", Variant(1)}, {"NR_REQUI", req}},
       {"MEDICO_SA", "TIPCODIGO_SA", "NUMEROCR_SA", "UFCR_SA"},
       {"MARINA ALVES PEREIRA|CRM|54321|MG"}},
      // A collected item not yet done is not billed.
      {12, {{"CD_UNIDADE", Variant(1)}, {"NR_REQUI", Variant("250315000102")}}, {"CD_PROCED"}, {}},
      {17,
       {{"CD_UNIDADE", Variant(1)}, {"DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 10))}},
       {"NR_REQUI", "CD_EXAME", "NOME", "SEXO", "METROLAB"},
       {"250310000101|2|JOÃO BATISTA DOS SANTOS|M|GLI"}},
      {19,
       {{"CD_UNIDADE", Variant(1)}, {"DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 10))}},
       {"CD_EXAME", "LABMAX", "MEDICO"},
       {"2|GL1|" + Um(m.dbs, "SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = '0000001'")}},
      {20,
       {{"CD_UNIDADE", Variant(1)}, {"DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 10))}},
       {"CD_ITEM", "GRUPO", "EXAME", "NMATRICULA"},
       {"1|1|HEMOGRAMA|1", "2|2|GLICOSE|1", "3|6|ANTI-HIV 1 E 2|1"}},
      {27,
       {{"ID_INTERNACAO", Variant(900)}},
       {"NR_REQUI", "CD_MEDICO", "FLG_AIH", "CD_PROCED", "CD_TAB_SADT", "ID_PROCED_1", "CD_PROCED_1"},
       {"250310000101|0000003|S|0202020380|AMB92||", "250310000101|0000003|S|0202010473|AMB92|9001|28.04.008-0"}},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> r;
    c->Run([&] {
      Tdm& d = dm();
      TClientDataSet cds(nullptr, "cdsFaturamento");
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(TEx_requisicao.Get_SQL(k.tipo));
      for (auto& [n, v] : k.ps) d.cdsGet_Data.Params.ParamByName(n).SetValue(v);
      d.cdsGet_Data.OpenSetDataTo(cds);
      for (cds.First(); !cds.Eof(); cds.Next()) {
        std::string l;
        // Values are trimmed so that the padding of fixed-length columns does not enter the
        // comparison. As in LinhasLaboratorio, an empty first column would leave no separator.
        for (const char* col : k.colunas) l += (l.empty() ? "" : "|") + Trim(cds.FieldByName(col).AsString());
        r.push_back(l);
      }
    });
    // Kinds 13, 20 and 27 are compared in the order the query gives. The others are sorted first,
    // so their expected lines must be written in text order.
    if (k.tipo != 13 && k.tipo != 27 && k.tipo != 20) std::sort(r.begin(), r.end());
    EXPECT_EQ(r, k.linhas) << "kind " << k.tipo;
  }
}

// The laboratory's other designs over what the caller copies in: the bench
// worksheet with the exams and their ranges to fill in by hand, the receipt in two
// copies side by side, and the work map with a page per bench.
TEST(Laboratorio, TheWorksheetReceiptAndWorkMapDesigns) {
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(10, 0, 0)};
  Modulo m;
  auto c = SessaoNaUnidade(m);
  for (const char* sql : {"INSERT INTO EX_BANCADA (CD_BANCADA, DE_BANCADA) VALUES (1, 'BANCADA DE HEMATOLOGIA')",
                          "INSERT INTO EX_BANCADA (CD_BANCADA, DE_BANCADA) VALUES (2, 'BANCADA DE BIOQUÍMICA')",
                          "UPDATE EXAMES SET CD_BANCADA = 1, MAPA_TXT = 'HEMÁC | HB | NEUT' WHERE CD_EXAME = 1",
                          "UPDATE EXAMES SET CD_BANCADA = 2, MAPA_TXT = 'GLI EM JEJUM' WHERE CD_EXAME = 2"})
    Executa(m.dbs.main, sql);
  const fs::path dir(m.dbs.dir);
  c->Run([&] {
    TdmPlanilha& p = dmPlanilha();
    // Prepara loads the exam for the worksheet; the items and the exam list that the other designs
    // need are copied in afterwards by the test.
    ASSERT_TRUE(p.Prepara({1, "250310000101", 1, 1, EncodeDate(2025, 3, 10), false}));
    auto copia = [](TClientDataSet& destino, const std::string& sql) {
      Tdm& d = dm();
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(sql);
      d.cdsGet_Data.OpenSetDataTo(destino);
    };
    // The tail shared by both queries; its final blank lets an ORDER BY follow. A null restriction
    // flag counts as not restricted, and the outer join keeps an exam that has no bench.
    const std::string itens =
        "FROM EX_REQ_ITENS IT INNER JOIN EXAMES E ON E.CD_EXAME = IT.CD_EXAME LEFT JOIN EX_BANCADA B ON "
        "B.CD_BANCADA = E.CD_BANCADA WHERE IT.CD_UNIDADE = 1 AND IT.NR_REQUI = '250310000101' AND "
        "COALESCE(E.FLAG_RESTRITO, 'N') = 'N' ";
    // The bench comes first in the order so that its items stand together, as the page per bench
    // requires.
    copia(p.cdsItensReq, "SELECT IT.*, E.CD_BANCADA, E.MAPA_TXT, E.EXAME, E.CD_GRUPOEXA, B.DE_BANCADA " + itens +
                             "ORDER BY E.CD_BANCADA, IT.CD_ITEM");
    // DISTINCT gives each exam one line on the receipt, however many items name it.
    copia(p.cdsLisEx, "SELECT DISTINCT E.EXAME, E.NOME_REDUZIDO " + itens);
    for (auto [r, nome] : {std::pair<TReport*, const char*>{&p.ppPlanilha, "planilha"},
                           {&p.ppComprovante, "comprovante"},
                           {&p.ppMapa, "mapa"}}) {
      r->CarregaTemplateOriginal();
      r->ExportPdf((dir / (std::string(nome) + ".pdf")).string());
    }
    p.Fecha();
    // These two sets were filled by the test, so it closes them itself after Fecha.
    p.cdsItensReq.Close();
    p.cdsLisEx.Close();
  });
  auto texto = [&](const char* nome) { return Saida("pdftotext -layout '" + (dir / nome).string() + "' -"); };
  // Counts the occurrences, restarting one position after each match, so overlapping ones count
  // too.
  auto conta = [](const std::string& t, const std::string& parte) {
    int n = 0;
    for (size_t i = t.find(parte); i != std::string::npos; i = t.find(parte, i + 1)) ++n;
    return n;
  };
  const std::string planilha = texto("planilha.pdf");
  for (const char* s : {"JOÃO BATISTA DOS SANTOS", "HEMATOLOGIA", "ERITROGRAMA", "HEMÁCIAS", "4,5 a 6,1",
                        "Material:", "SANGUE TOTAL", "Método:", "CITOMETRIA"})
    EXPECT_NE(planilha.find(s), std::string::npos) << s << "\n" << planilha;
  // The worksheet shows the range 4,5 a 6,1 but not the 5,02 already stored for that item.
  EXPECT_EQ(planilha.find("5,02"), std::string::npos) << "no results on the worksheet";
  const std::string recibo = texto("comprovante.pdf");
  // Every text is expected exactly twice, once for each copy; a missing copy or a repeated line
  // would change the count.
  for (const char* s :
       {"COMPROVANTE PARA RETIRADA DE RESULTADO", "HEMOGRAMA", "GLICOSE", "Retirar em:", "13/03/2025", "Matrícula:"})
    EXPECT_EQ(conta(recibo, s), 2) << s << "\n" << recibo;
  // The restricted exam belongs to this request too, but the shared query tail leaves it out.
  EXPECT_EQ(conta(recibo, "ANTI-HIV"), 0) << recibo;
  const std::string mapa = texto("mapa.pdf");
  for (const char* s : {"BANCADA DE HEMATOLOGIA", "BANCADA DE BIOQUÍMICA", "HEMÁC | HB | NEUT", "GLI EM JEJUM", "HEMOG"})
    EXPECT_NE(mapa.find(s), std::string::npos) << s << "\n" << mapa;
  // pdftotext ends each page with a form feed, so two of them mean two pages, one for each of the
  // two benches inserted.
  EXPECT_EQ(conta(mapa, "\f"), 2) << "a page per bench";
}
