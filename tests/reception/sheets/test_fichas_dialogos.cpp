// The sheet search, the companions dialog, the call history and the last
// consultation through the test client, opened by name as their callers open them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "frame/u_registro_telas.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "reception/sheets/f_pesq_fichaatendimento.h"
#include "reception/sheets/sessao_fichas.h"
#include "reports/framework/f_impressao.h"

using namespace vel;
using test::SessaoFichas;
using test::Um;

namespace {

// Returns all that a shell command writes to its standard output. If popen fails, p is null, the
// loop is skipped and the result is empty. pclose runs as the deleter, so the exit status is
// dropped and callers judge by the text alone.
std::string ComandoFichasDialogos(const std::string& cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

// Finds the visible print preview among the session's components and converts its PDF to text.
// With no preview open the path stays empty and pdftotext is not started. Its error output is
// discarded, so a failed conversion shows up as a text in which the caller finds nothing.
std::string PdfAberto(TestClient& c) {
  std::string arquivo;
  c.Run([&] {
    for (TComponent* x : Session::Current().Root().Components())
      if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
  });
  return arquivo.empty() ? std::string() : ComandoFichasDialogos("pdftotext -layout '" + arquivo + "' - 2>/dev/null");
}

// The values go straight into the statement, so data must be an ISO date such as 2025-03-12. Hour,
// professional and specialty are the same for all sheets made here; they differ only by unit,
// number, day and patient.
std::string Ficha(int unidade, int nficha, const char* data, int paciente) {
  return "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) VALUES (" +
         std::to_string(unidade) + ", " + std::to_string(nficha) + ", '" + data + "', '08:00', " + std::to_string(paciente) +
         ", '0000001', '001')";
}

// Reads the numbers from the top row down, so comparing the result with a vector checks the order
// of the list as well as its content.
std::vector<std::string> Numeros(TestClient& c) {
  std::vector<std::string> v;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i) v.push_back(c.Cell("dbgLista", i, "NFICHA"));
  return v;
}

}  // namespace

TEST(PesqFichaAtendimento, BuilderBindsEveryValue) {
  // The content carries a quote and a condition of its own, to tell a bound value from one pasted
  // into the statement.
  TFiltroPesqFicha f{.Unidade = 2,
                     .Hoje = false,
                     .Data1 = EncodeDate(2025, 3, 1),
                     .Campo = 2,
                     .Opcao = 0,
                     .Conteudo = "12' OR 1=1 --",
                     .Observacao = true};
  TConsultaPesquisa q = MontaPesquisaFichaAtendimento(f);
  EXPECT_EQ(q.SQL.find("1=1"), std::string::npos);
  EXPECT_NE(q.SQL.find("F.DATA >= :DATA1"), std::string::npos);
  // Data2 was not given, so the period has a lower bound only and no :DATA2 may appear.
  EXPECT_EQ(q.SQL.find(":DATA2"), std::string::npos);
  EXPECT_NE(q.SQL.find("F.FLG_OBSERVACAO = 'S'"), std::string::npos);
  EXPECT_EQ(q.Indice, "NFICHA");
  // An ASSERT, since the next line reads the same last pair. Opcao 0 searches by prefix: the typed
  // text is kept whole, quote included, and only gains a % at its end.
  ASSERT_EQ(q.Parametros.back().first, "PESQUISA_CONTEUDO");
  EXPECT_EQ(q.Parametros.back().second.AsString(), "12' OR 1=1 --%");
}

TEST(PesqFichaAtendimento, TodayAtOnceNumberPrefixUnitsAndChoice) {
  // 12, 120 and 1234 begin with 12, while 312 only contains it; 125 begins with it too but belongs
  // to unit 1. That tells prefix, substring and unit filters apart. Only 120 is marked as under
  // observation.
  SessaoFichas s({Ficha(2, 12, "2025-03-12", 1), Ficha(2, 120, "2025-03-12", 2), Ficha(2, 1234, "2025-03-12", 3),
                  Ficha(2, 312, "2025-03-12", 4), Ficha(1, 125, "2025-03-12", 5),
                  "UPDATE FICHAATENDIMENTO SET FLG_OBSERVACAO = 'S' WHERE CD_UNIDADE = 2 AND NFICHA = 120"});
  TestClient& c = *s.c;
  TResultadoTela r;
  // r is captured by reference and read only after the dialog has closed, so it must outlive the
  // dialog.
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_FichaAtendimento", 2}.Com("vUnidade", Variant(2))); });
  ASSERT_EQ(c.TopForm(), "frmPesq_FichaAtendimento");
  EXPECT_EQ(c.Text("frmPesq_FichaAtendimento"), ".: Pesquisa de Fichas de Atendimento");
  // The caption carries the session's day, the same day given to the sheets above; with another
  // day they would not be listed on opening.
  EXPECT_EQ(c.Text("cxHoje"), "Somente lançadas em 12/03/2025");
  EXPECT_FALSE(c.Visible("deData1"));
  // Today's sheets of unit 2 at once: 7 and 8 of the demo and the four above.
  EXPECT_EQ(c.RowCount("dbgLista"), 6);
  EXPECT_EQ(c.Text("pnRecNo"), "1/6");

  c.Choose("cmbCampo", "Nº FA");
  c.Type("edConteudo", "12");
  c.Click("btnPesquisa");
  EXPECT_EQ(Numeros(c), (std::vector<std::string>{"12", "120", "1234"}));
  c.Choose("cmbOpcao", "Contendo");
  c.Type("edConteudo", "12");
  c.Click("btnPesquisa");
  // 312 joins the list and stands before 1234, so the order is numeric; as text 1234 would come
  // first.
  EXPECT_EQ(Numeros(c), (std::vector<std::string>{"12", "120", "312", "1234"}));
  c.Check("chObservacao", true);
  c.Click("btnPesquisa");
  EXPECT_EQ(Numeros(c), (std::vector<std::string>{"120"}));
  c.Check("chObservacao", false);
  // A period of other days, then nothing: "Ok" stays off.
  c.Check("cxHoje", false);
  EXPECT_TRUE(c.Visible("deData1"));
  // Without clearing it, the 12 typed earlier would still filter the period and leave out sheets
  // 1, 2 and 3.
  c.Type("edConteudo", "");
  c.Type("deData1", "10/03/2025");
  c.Type("deData2", "10/03/2025");
  c.Click("btnPesquisa");
  EXPECT_EQ(Numeros(c), (std::vector<std::string>{"1", "2", "3"}));
  c.Type("edConteudo", "99999");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  EXPECT_FALSE(c.Enabled("btnok"));
  c.Click("btncancel");
  EXPECT_EQ(r.ModalResult, mrCancel);
  EXPECT_TRUE(r.Valores.empty());

  // Every unit without vUnidade; the field and option choices come back.
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_FichaAtendimento", 2}); });
  EXPECT_EQ(c.Text("cmbCampo"), "Nº FA");
  EXPECT_EQ(c.Text("cmbOpcao"), "Contendo");
  c.Type("edConteudo", "12");
  c.Click("btnPesquisa");
  // 125 of unit 1 now appears, in its place between 120 and 312.
  EXPECT_EQ(Numeros(c), (std::vector<std::string>{"12", "120", "125", "312", "1234"}));
  // Rows count from 0, so 2 is sheet 125. Its unit differs from the others', which shows that the
  // returned CD_UNIDADE comes from the chosen row.
  c.SelectRow("dbgLista", 2);
  c.Click("btnok");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("NFICHA").AsInt(), 125);
  EXPECT_EQ(r.Valor("CD_UNIDADE").AsInt(), 1);
  EXPECT_EQ(r.Valor("NMATRICULA").AsInt(), 5);
}

TEST(Acompanhantes, TagOneSavesItselfAndARefusedDocumentKeepsTheDialog) {
  // Gives sheet 4 one companion before the dialog opens; the later counts start from this row.
  SessaoFichas s(
      {"INSERT INTO FICHAACOMP (CD_FICHAACOMP, CD_UNIDADE, NFICHA, NM_ACOMPANHANTE, DS_PARENTESCO) "
       "VALUES (9001, 2, 4, 'JOSÉ CARLOS', 'PAI')"});
  TestClient& c = *s.c;
  TResultadoTela r;
  c.Run([&] {
    r = AbreTela(TPedidoTela{"", "frmAcompanhantes", 1}.Com("CD_UNIDADE", Variant(2)).Com("NFICHA", Variant(4)));
  });
  ASSERT_EQ(c.TopForm(), "frmAcompanhantes");
  EXPECT_EQ(c.Text("frmAcompanhantes"), ".: Lançamento de Acompanhantes");
  EXPECT_FALSE(c.Text("edPaciente").empty());
  ASSERT_EQ(c.RowCount("dbgAcompanhantes"), 1);
  EXPECT_EQ(c.Cell("dbgAcompanhantes", 0, "NM_ACOMPANHANTE"), "JOSÉ CARLOS");

  c.Click("btnIncluir");
  c.Type("dbeNM_ACOMPANHANTE", "maria aparecida");
  c.Type("dbeDS_PARENTESCO", "mãe");
  // Eleven digits are judged as a CPF. Nine ones lead to the check digits 11, and this number ends
  // in 12, so Confirmar must refuse it.
  c.Type("dbeDOCUMENTO", "11111111112");
  c.Click("btnConfirmar");
  EXPECT_EQ(s.Msg(), "CPF inválido! Verifique.");
  ASSERT_EQ(c.TopForm(), "frmAcompanhantes");
  // The refused record stays in the edit boxes, already in capitals, so the user corrects only the
  // document.
  EXPECT_EQ(c.Text("dbeNM_ACOMPANHANTE"), "MARIA APARECIDA");
  // Still the prepared row alone: the refusal wrote nothing.
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM FICHAACOMP WHERE NFICHA = 4"), 1);

  // A CPF that passes, a CNS of 13 digits left as typed on the second.
  c.Type("dbeDOCUMENTO", "52998224725");
  // A second record is begun while the first is still unsaved; the single Confirmar below must
  // write both.
  c.Click("btnIncluir");
  c.Type("dbeNM_ACOMPANHANTE", "pedro");
  c.Type("dbeDOCUMENTO", "1234567890123");
  c.Click("btnConfirmar");
  EXPECT_NE(c.TopForm(), "frmAcompanhantes");
  EXPECT_EQ(r.ModalResult, mrOk);
  // The condition on CD_FICHAACOMP finds the row only if saving gave it a positive key.
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT DS_PARENTESCO || '/' || DOCUMENTO FROM FICHAACOMP WHERE NM_ACOMPANHANTE = "
               "'MARIA APARECIDA' AND CD_UNIDADE = 2 AND NFICHA = 4 AND CD_FICHAACOMP > 0"),
            "MÃE/52998224725");
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT DOCUMENTO FROM FICHAACOMP WHERE NM_ACOMPANHANTE = 'PEDRO'"), "1234567890123");
  // One log entry for each companion included on the screen; the row inserted by the fixture did
  // not pass through it and is not counted.
  EXPECT_EQ(Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAACOMP' AND ACAO = 'INCLUIU'"), "2");

  // Nothing changed: nothing written; Esc confirms as well.
  c.Run([&] {
    r = AbreTela(TPedidoTela{"", "frmAcompanhantes", 1}.Com("CD_UNIDADE", Variant(2)).Com("NFICHA", Variant(4)));
  });
  ASSERT_EQ(c.RowCount("dbgAcompanhantes"), 3);
  c.Key("dbgAcompanhantes", vk::Escape);
  EXPECT_EQ(r.ModalResult, mrOk);
  // No filter on ACAO here, so an entry of another kind would also raise the count above 2.
  EXPECT_EQ(Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAACOMP'"), "2");

  // F8 deletes the current row, saved with Confirmar.
  c.Run([&] {
    r = AbreTela(TPedidoTela{"", "frmAcompanhantes", 1}.Com("CD_UNIDADE", Variant(2)).Com("NFICHA", Variant(4)));
  });
  c.SelectRow("dbgAcompanhantes", 0);
  // 119 is the virtual key code of F8.
  c.Key("dbgAcompanhantes", 119);
  c.Click("btnConfirmar");
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM FICHAACOMP WHERE CD_UNIDADE = 2 AND NFICHA = 4"), 2);
}

TEST(HistoricoChamadas, OriginsColoursOneRowWhenNeverCalledAndThePrint) {
  // Two calls of origin T and one of origin C, inserted from the oldest to the newest. The second
  // has a null FLG_MOSTROU, which must be drawn like a call that was not shown.
  SessaoFichas s(
      {"INSERT INTO CHAMADAS (CD_CHAMADA, CD_UNIDADE, NFICHA, DT_CHAMADA, HR_CHAMADA, FLG_ORIGEM, FLG_MOSTROU) "
       "VALUES (9001, 2, 4, '2025-03-11', '08:10', 'T', 'S')",
       "INSERT INTO CHAMADAS (CD_CHAMADA, CD_UNIDADE, NFICHA, DT_CHAMADA, HR_CHAMADA, FLG_ORIGEM, FLG_MOSTROU) "
       "VALUES (9002, 2, 4, '2025-03-11', '08:30', 'T', NULL)",
       "INSERT INTO CHAMADAS (CD_CHAMADA, CD_UNIDADE, NFICHA, DT_CHAMADA, HR_CHAMADA, FLG_ORIGEM, FLG_MOSTROU) "
       "VALUES (9003, 2, 4, '2025-03-11', '09:00', 'C', 'S')"});
  TestClient& c = *s.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmHistorico_Chamadas", 0}.Com("NFICHA", Variant(4))); });
  ASSERT_EQ(c.TopForm(), "frmHistorico_Chamadas");
  EXPECT_EQ(c.Text("edFicha"), "4");
  ASSERT_EQ(c.RowCount("dbgHistorico"), 3);
  struct Linha {
    const char* hora;
    const char* origem;
    TColor cor;
    bool mostrou;
  };
  // Newest first, the reverse of the insertion. T reads as Triagem and C as Consultório, each
  // origin with its own text colour.
  const Linha esperado[] = {
      {"09:00", "Consultório", 0x800000, true}, {"08:30", "Triagem", 0x808000, false}, {"08:10", "Triagem", 0x808000, true}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Only hour and minute are compared, so seconds in the cell do not matter.
    EXPECT_EQ(c.Cell("dbgHistorico", i, "HR_CHAMADA").substr(0, 5), esperado[i].hora);
    EXPECT_EQ(c.Cell("dbgHistorico", i, "ORIGEM"), esperado[i].origem);
    auto cel = c.CellRaw("dbgHistorico", i, 2);
    EXPECT_EQ(cel.value("fg", ""), ColorToCss(esperado[i].cor)) << cel.dump();
    auto img = c.CellRaw("dbgHistorico", i, 3).dump();
    // The slash is needed: "unchecked.svg" contains "checked.svg", so without it the test for a
    // shown call would also accept the other image.
    EXPECT_NE(img.find(esperado[i].mostrou ? "/checked.svg" : "unchecked.svg"), std::string::npos) << img;
  }
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  // Read before the preview is closed, since PdfAberto looks only at visible ones.
  const std::string texto = PdfAberto(c);
  EXPECT_NE(texto.find("Histórico de Chamadas"), std::string::npos) << texto;
  EXPECT_NE(texto.find("09:00:00"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Emitido em"), std::string::npos) << texto;
  c.Click("frmImpressao.btnSair");
  c.Click("btnOk");

  // Sheet 3 was never called: one row, nothing to print.
  c.Run([] { AbreTela(TPedidoTela{"", "frmHistorico_Chamadas", 0}.Com("NFICHA", Variant(3))); });
  ASSERT_EQ(c.RowCount("dbgHistorico"), 1);
  // The single row stands for the missing calls: it has an origin text but no date, and printing
  // must not take it for a call.
  EXPECT_EQ(c.Cell("dbgHistorico", 0, "ORIGEM"), "Chamado");
  EXPECT_EQ(c.Cell("dbgHistorico", 0, "DT_CHAMADA"), "");
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
  EXPECT_EQ(c.TopForm(), "frmHistorico_Chamadas");
  c.Key("dbgHistorico", vk::Return);
  EXPECT_NE(c.TopForm(), "frmHistorico_Chamadas");
}

TEST(UltimaConsulta, ThePatientsLatestSheetAndAnyKeyCloses) {
  SessaoFichas s;
  TestClient& c = *s.c;
  TResultadoTela r;
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmUltima_Consulta", 0}.Com("NMATRICULA", Variant(7))); });
  ASSERT_EQ(c.TopForm(), "frmUltima_Consulta");
  EXPECT_EQ(c.Text("frmUltima_Consulta"), ".: Última Consulta");
  // The expected day comes from the database, so the test does not depend on a fixed demo date.
  // Hour and number break ties between sheets of one day.
  const std::string data = Um(s.m.dbs.main,
                              "SELECT FIRST 1 EXTRACT(DAY FROM DATA) FROM FICHAATENDIMENTO WHERE NMATRICULA = 7 "
                              "ORDER BY DATA DESC, HORA DESC, NFICHA DESC");
  // Both sides become numbers because the label pads the day and EXTRACT does not: "05" and "5"
  // are equal here.
  EXPECT_EQ(std::stoi(c.Text("lblDataValor").substr(0, 2)), std::stoi(data));
  EXPECT_FALSE(c.Text("lblMedicoValor").empty());
  c.Key("btnOk", 'A');
  EXPECT_EQ(r.ModalResult, mrOk);
  // A patient without sheets: no dialog.
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmUltima_Consulta", 0}.Com("NMATRICULA", Variant(999999))); });
  EXPECT_NE(c.TopForm(), "frmUltima_Consulta");
}
