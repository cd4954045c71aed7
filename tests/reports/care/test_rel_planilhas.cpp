// The day sheets over sheets of May 2025 written by the test: the professional's day
// sheet (its filters, orders, numbering, ages, padding, openers and options), the
// consultation analysis (its window, durations and their mean) and the attendance
// spreadsheet (its window, filters and the patients' count).
#include <gtest/gtest.h>

#include <tuple>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_atendimentos_consultorio.h"
#include "reports/care/f_rel_planilha_atendimento.h"
#include "reports/care/f_rel_planilha_profissional.h"
#include "reports/care/linhas_rel.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// These patients serve the day sheet tests and both window reports, so changing a name or a birth
// date alters expected ages, orders and initials in several tests below.
struct PacientePlanilha {
  int nmatricula;
  const char *nome, *nascimento;
};
// 95103 turns 15 on 12/05/2025: the band of 15 to 59 (its lower bound), not 5 to 14.
const PacientePlanilha kPacientesPlanilha[] = {
    {95101, "ANA PLANILHA", "1990-05-12"},   {95102, "BRUNO PLANILHA", "2024-11-12"},
    {95103, "CARLA PLANILHA", "2010-05-12"}, {95104, "DANIEL PLANILHA", "1950-01-01"},
    {95105, "ELSA PLANILHA", "1985-01-01"},
};

// risco and falta are pasted into the INSERT as they stand, so that NULL can be given as a word;
// the other text fields get their quotes from InsereFichasPlanilha.
struct FichaPlanilha {
  int unidade, ficha;
  const char *data, *hora;
  int nmatricula;
  const char *medico, *espec, *risco, *falta;
};
// Sheets 95101 to 95105 are of professional 0000001, unit 1, on 12/05/2025. The last three each
// differ in one of these: 95106 in the professional, 95107 in the day, 95108 in the unit. The
// hours sit on the edges of the window 08:00 to 12:00, with 12:00:01 just outside it. Sheet and
// patient numbers overlap without having to match: sheet 95101 is of patient 95104.
const FichaPlanilha kFichasDia[] = {
    {1, 95101, "2025-05-12", "07:30:00", 95104, "0000001", "001", "3", "NULL"},
    {1, 95102, "2025-05-12", "08:00:00", 95102, "0000001", "001", "NULL", "NULL"},
    {1, 95103, "2025-05-12", "09:15:00", 95101, "0000001", "002", "1", "1"},
    {1, 95104, "2025-05-12", "12:00:00", 95103, "0000001", "001", "5", "NULL"},
    {1, 95105, "2025-05-12", "12:00:01", 95105, "0000001", "001", "2", "NULL"},
    {1, 95106, "2025-05-12", "10:00:00", 95101, "0000002", "001", "NULL", "NULL"},
    {1, 95107, "2025-05-13", "10:00:00", 95101, "0000001", "001", "NULL", "NULL"},
    {2, 95108, "2025-05-12", "10:00:00", 95101, "0000001", "001", "NULL", "NULL"},
};

// Sex is fixed to F, which the printed lines checked below expect.
void InserePacientesPlanilha(test::Modulo& m) {
  for (const PacientePlanilha& p : kPacientesPlanilha)
    test::Executa(m.dbs.main, "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, ATIVO) VALUES (" +
                                  std::to_string(p.nmatricula) + ", '" + p.nome + "', 'F', '" + p.nascimento + "', 'T')");
}

void InsereFichasPlanilha(test::Modulo& m, std::span<const FichaPlanilha> fichas) {
  for (const FichaPlanilha& f : fichas)
    test::Executa(m.dbs.main,
                  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
                  "CD_RISCO, CD_MOTIVO_FALTA) VALUES (" +
                      std::to_string(f.unidade) + ", " + std::to_string(f.ficha) + ", '" + f.data + "', '" + f.hora + "', " +
                      std::to_string(f.nmatricula) + ", '" + f.medico + "', '" + f.espec + "', " + f.risco + ", " + f.falta +
                      ")");
}

// The constructor takes the form but leaves the opening to the tests, which pass different
// requests. The clock is three weeks after the main day of the sheets, so a date or age taken from
// today instead of from the sheet shows up as a wrong value.
struct SessaoPlanilha {
  TestClock relogio{EncodeDate(2025, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Planilha_Profissional* f = nullptr;
  const std::string p = "frmRel_Planilha_Profissional.";
  SessaoPlanilha() {
    InserePacientesPlanilha(m);
    InsereFichasPlanilha(m, kFichasDia);
    c = test::SessaoNaUnidade(m, "1");
    // The pointer is taken once and used again after the screen is closed and reopened, so it
    // relies on the session keeping the same form object.
    c->Run([&] { f = &frmRel_Planilha_Profissional(); });
  }
  void Abre(TPedidoTela pedido) {
    // The lambda holds pedido by reference and moves from it, so Run has to finish before Abre
    // returns.
    c->Run([&] { AbreTela(std::move(pedido)); });
  }
  // ORDEM:NFICHA:FAIXAET:IDADE of each line.
  std::string Linhas() {
    return test::LinhasRel(*c, *f, [](TDataSet& d) {
      return d.FieldByName("ORDEM").AsString() + ":" + d.FieldByName("NFICHA").AsString() + ":" +
             d.FieldByName("FAIXAET").AsString() + ":" + d.FieldByName("IDADE").AsString();
    });
  }
  // No sorting is asked of LinhasRel here, so the text compared keeps the query's order; the test
  // of the print orders depends on that.
  std::string Fichas() {
    return test::LinhasRel(*c, *f, [](TDataSet& d) { return d.FieldByName("NFICHA").AsString(); });
  }
};

}  // namespace

TEST(RelPlanilhaProfissional, BlankLinesCompleteTheLastPage) {
  struct CasoPlanilha {
    int n, p, brancos;
  };
  // The expected values follow (p - n % p) % p. With 13 sheets and 10 per page, the last page
  // holds 3 and lacks 7; with 20 the last page is full, so the outer remainder turns 10 into 0. A
  // page size of 0 means no padding and must not be used as a divisor.
  for (const CasoPlanilha& k :
       std::vector<CasoPlanilha>{{7, 10, 3}, {13, 10, 7}, {20, 10, 0}, {10, 10, 0}, {1, 10, 9}, {7, 0, 0}, {13, 0, 0}})
    EXPECT_EQ(TfrmRel_Planilha_Profissional::LinhasEmBranco(k.n, k.p), k.brancos) << k.n << " / " << k.p;
}

TEST(RelPlanilhaProfissional, FiltersOrdersAndAges) {
  SessaoPlanilha s;
  TestClient& c = *s.c;
  s.Abre({"", "frmRel_Planilha_Profissional", 0});
  ASSERT_EQ(c.TopForm(), "frmRel_Planilha_Profissional");
  // Today's date, the professional free.
  EXPECT_EQ(c.Text(s.p + "edData"), "02/06/2025");
  EXPECT_TRUE(s.f->edCD_MEDICO.Enabled());
  // The date already holds today, so the missing professional alone brings the message.
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o profissional e a data de atendimento!");
  c.Type(s.p + "edCD_MEDICO", "0000001");
  // Ages are counted to this date, not to the clock's. Daniel, born 01/01/1950, is 75A 4M 11D on
  // 12/05/2025; counted to 02/06/2025 he would be 75A 5M 1D.
  c.Type(s.p + "edData", "2025-05-12");
  // Numbered in the query's order, the band and detailed age at the sheet's date.
  EXPECT_EQ(s.Linhas(),
            "1:95101:05:75A 4M 11D 2:95102:01:0A 6M 0D 3:95103:04:35A 0M 0D 4:95104:04:15A 0M 0D 5:95105:04:40A 4M 11D");
  struct CasoPlanilha {
    const char *h1, *h2, *espec;
    bool faltas;
    const char* fichas;
  };
  // Both ends of the window are inclusive: 95102 at 08:00:00 and 95104 at 12:00:00 stay, while
  // 95101 at 07:30 and 95105 at 12:00:01 go. Without an end hour 95105 comes back. The specialty
  // case and the absence case both drop 95103, the first because its specialty is 002, the second
  // because it has an absence reason.
  for (const CasoPlanilha& k : std::vector<CasoPlanilha>{
           {"08:00", "12:00", "", false, "95102 95103 95104"},
           {"08:00", "", "", false, "95102 95103 95104 95105"},
           {"99:99", "12:00", "", false, "95101 95102 95103 95104"},  // an invalid time is ignored
           {"", "", "001", false, "95101 95102 95104 95105"},
           {"", "", "", true, "95101 95102 95104 95105"},
       }) {
    // The four filters are set again in each case, so nothing carries over from the one before.
    c.Type(s.p + "edHora1", k.h1);
    c.Type(s.p + "edHora2", k.h2);
    c.Type(s.p + "edCD_ESPEC", k.espec);
    c.Check(s.p + "cbIgnoraFaltas", k.faltas);
    EXPECT_EQ(s.Fichas(), k.fichas) << k.h1 << "-" << k.h2 << " " << k.espec << " " << k.faltas;
  }
  // The last case left the absence option on and the hours blank; with this option off and the
  // specialty cleared, the orders below run over the whole day's five sheets.
  c.Check(s.p + "cbIgnoraFaltas", false);
  c.Type(s.p + "edCD_ESPEC", "");
  // By name the patients run Ana, Bruno, Carla, Daniel, Elsa, and their numbers rise the same way,
  // so "Nome" and "Matrícula" expect the same list. By risk the sheets hold 1, 2, 3, 5 and NULL:
  // 95103, 95105, 95101, 95104, 95102.
  const std::vector<std::pair<const char*, const char*>> ordens = {
      {"Nº da Ficha", "95101 95102 95103 95104 95105"},
      {"Nome", "95103 95102 95104 95101 95105"},
      {"Idade Crescente", "95102 95104 95103 95105 95101"},
      {"Idade Decrescente", "95101 95105 95103 95104 95102"},
      {"Matrícula", "95103 95102 95104 95101 95105"},
      {"Horário da Ficha", "95101 95102 95103 95104 95105"},
      {"Classificação de Risco", "95103 95105 95101 95104 95102"},  // unclassified last
  };
  for (const auto& [ordem, fichas] : ordens) {
    c.Choose(s.p + "cbOrdImp", ordem);
    EXPECT_EQ(s.Fichas(), fichas) << ordem;
  }
}

// The three openers pass what their screens show (as their code does) and lock the
// professional for that opening only; the menu's opening finds it free again.
TEST(RelPlanilhaProfissional, OpenersPresetAndLock) {
  SessaoPlanilha s;
  TestClient& c = *s.c;
  struct CasoPlanilha {
    const char* quem;
    TPedidoTela pedido;
    int tag;
    const char *medico, *nome, *espec, *fichas;
  };
  // The tag is part of the request and must arrive in the form's Tag; the "agendadas" case uses 1,
  // the other two 0.
  const auto pedido = [](int tag) { return TPedidoTela{"", "frmRel_Planilha_Profissional", tag}; };
  std::vector<CasoPlanilha> casos;
  // No name is passed in this request, yet deDE_MEDICO must show it, so the form has to find it
  // from the code. The date travels as dd/mm/yyyy text.
  casos.push_back({"ficha", pedido(0), 0, "0000001", "MARINA ALVES PEREIRA", "", "95102 95103 95104"});
  casos.back().pedido.Com("edData", Variant("12/05/2025")).Com("edCD_MEDICO", Variant("0000001"));
  casos.back().pedido.Com("edHora1", Variant("08:00")).Com("edHora2", Variant("12:00"));
  // This opener names its values differently (CD_MEDICO, DATA_AGENDA) instead of using the edits'
  // names, and it also sets the specialty. It passes no hours, so the whole day counts; 95106 is
  // the one sheet of this professional.
  casos.push_back({"agendadas", pedido(1), 1, "0000002", "JOSÉ ROBERTO NUNES", "001", "95106"});
  casos.back()
      .pedido.Com("CD_MEDICO", Variant("0000002"))
      .Com("MEDICO", Variant("JOSÉ ROBERTO NUNES"))
      .Com("CD_ESPEC", Variant("001"))
      .Com("ESPECIALIDADE", Variant("CLÍNICA GERAL"))
      .Com("DATA_AGENDA", Variant("12/05/2025"));
  // The hours 00:00 to 23:59 take in the whole day, so the five sheets appear, including 95101 and
  // 95105, which the first opener's window leaves out.
  casos.push_back({"consultório", pedido(0), 0, "0000001", "MARINA ALVES PEREIRA", "", "95101 95102 95103 95104 95105"});
  casos.back()
      .pedido.Com("edData", Variant("12/05/2025"))
      .Com("edCD_MEDICO", Variant("0000001"))
      .Com("deDE_MEDICO", Variant("MARINA ALVES PEREIRA"))
      .Com("edHora1", Variant("00:00"))
      .Com("edHora2", Variant("23:59"));
  for (CasoPlanilha& k : casos) {
    s.Abre(k.pedido);
    // Stops the test if the screen did not open, since the checks below read its controls.
    ASSERT_EQ(c.TopForm(), "frmRel_Planilha_Profissional") << k.quem;
    EXPECT_EQ(s.f->Tag, k.tag) << k.quem;
    EXPECT_EQ(c.Text(s.p + "edData"), "12/05/2025") << k.quem;
    EXPECT_EQ(c.Text(s.p + "edCD_MEDICO"), k.medico) << k.quem;
    EXPECT_EQ(c.Text(s.p + "deDE_MEDICO"), k.nome) << k.quem;
    EXPECT_EQ(c.Text(s.p + "edCD_ESPEC"), k.espec) << k.quem;
    EXPECT_FALSE(s.f->edCD_MEDICO.Enabled()) << k.quem;
    EXPECT_FALSE(s.f->btnPesquisa_Medico.Enabled()) << k.quem;
    EXPECT_EQ(s.Fichas(), k.fichas) << k.quem;
    // The screen is closed before the next case, so that each request meets a new opening.
    c.Click(s.p + "btnCancelar");
    ASSERT_NE(c.TopForm(), "frmRel_Planilha_Profissional") << k.quem;
  }
  // A request without values must undo what the openers left: the code is blank, the edit is
  // enabled and the date is the clock's again.
  s.Abre({"", "frmRel_Planilha_Profissional", 0});
  EXPECT_EQ(c.Text(s.p + "edCD_MEDICO"), "");
  EXPECT_TRUE(s.f->edCD_MEDICO.Enabled());
  EXPECT_EQ(c.Text(s.p + "edData"), "02/06/2025");
}

// The print: title, professional and window, the hand-filled columns, the blank lines
// up to "Pacientes por Página"; the four options kept at close.
TEST(RelPlanilhaProfissional, ThePrintAndItsOptions) {
  SessaoPlanilha s;
  TestClient& c = *s.c;
  s.Abre({"", "frmRel_Planilha_Profissional", 0});
  c.Type(s.p + "edCD_MEDICO", "0000001");
  // Leaving the field loads the professional's name, which the printed heading shows beside the
  // code.
  c.Post(s.p + "edCD_MEDICO", "exit", nlohmann::json::object());
  c.Type(s.p + "edData", "2025-05-13");
  // On 13/05 the professional has one sheet, 95107 at 10:00, so a start at 11:00 leaves nothing to
  // print.
  c.Type(s.p + "edHora1", "11:00");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
  c.Type(s.p + "edData", "2025-05-12");
  c.Type(s.p + "edHora1", "08:00");
  c.Type(s.p + "edHora2", "12:00");
  // Seven lines per page against the three sheets of this window, so four blank lines are
  // expected.
  c.Type(s.p + "edQuantidade", "7");
  c.Choose(s.p + "cbOrdImp", "Horário da Ficha");
  c.Click(s.p + "btnImprimir");
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Planilha de Atendimento por Profissional - Data: 12/05/2025")) << pdf;
  // The text searched for is a pattern: " +" accepts any run of spaces, so the check does not
  // depend on the exact gaps between the printed columns.
  EXPECT_TRUE(test::Procura(pdf, "Profissional: 0000001-MARINA ALVES PEREIRA +Horário: 08:00 às 12:00")) << pdf;
  EXPECT_TRUE(
      test::Procura(pdf, "Ordem +Nº Ficha +Nº Matrícula +Nome +Dt. Nascto. +Idade +Sexo +CID +Procedimento +Assinatura"))
      << pdf;
  // The leading line break ties the number 1 to the start of a printed line, so the check covers
  // the numbering as well as the sheet's data.
  EXPECT_TRUE(test::Procura(pdf, "\\n *1 +95102 +95102 +BRUNO PLANILHA +12/11/2024 +0A 6M 0D +F")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "\\n *3 +95104 +95103 +CARLA PLANILHA +12/05/2010 +15A 0M 0D +F")) << pdf;
  // Three sheets and four blank lines numbered on, nothing but the number.
  EXPECT_TRUE(test::Procura(pdf, "\\n *7 *\\n")) << pdf;
  EXPECT_FALSE(test::Procura(pdf, "\\n *8 *\\n")) << pdf;
  // A blank line must not show a zero where the sheet number would be.
  EXPECT_FALSE(test::Procura(pdf, "\\n *4 +0")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Profissional Responsável: _+")) << pdf;
  c.Check(s.p + "cbIgnoraFaltas", true);
  c.Check(s.p + "cbImpDireto", true);
  // The options are read from the table after this click, because closing the screen is what
  // stores them.
  c.Click(s.p + "btnCancelar");
  // ORDEM_IMPRESSAO holds a position counted from 0: in the sequence of orders tried in the
  // earlier test, "Horário da Ficha" is number 5. Moving the list's items would therefore change
  // what stored preferences mean.
  EXPECT_EQ(
      test::Coluna(s.m.dbs.main,
                   "SELECT OPCAO || '=' || VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'RPLANILHA_PROF' ORDER BY OPCAO"),
      (std::vector<std::string>{"DIRETO_IMPRESSORA=TRUE", "IGNORAR_FALTOSOS=TRUE", "ORDEM_IMPRESSAO=5", "QTD_LINHAS=7"}));
  // A plain opening must bring the stored options back, unlike the professional and the date,
  // which start afresh.
  s.Abre({"", "frmRel_Planilha_Profissional", 0});
  EXPECT_EQ(c.Text(s.p + "cbOrdImp"), "Horário da Ficha");
  EXPECT_EQ(c.Text(s.p + "edQuantidade"), "7");
  EXPECT_TRUE(s.f->cbIgnoraFaltas.Checked());
}

namespace {

// Sheets around a night and four days of May 2025, for both windows. Times of the
// consulting room: opened, concluded (timestamps), triage opened.
struct FichaJanela {
  int unidade, ficha;
  const char *data, *hora;
  int nmatricula;
  // Apart from medico, these fields are pasted into the INSERT as they stand, so a value carries
  // its own quotes ("'S'") and NULL is written bare.
  const char *medico, *consultorio, *falta, *triagem, *abriu, *concluiu;
};
// The first five sheets test the night of 22:00 to 06:00: one second before it, on its start,
// inside, on its end and one second after. 96008 at 23:59:59 and 96009 at 00:00:00 do the same for
// the end of 13/05, and 96007 for an end at 12:00.
const FichaJanela kFichasJanela[] = {
    {1, 96001, "2025-05-10", "21:59:59", 95101, "0000001", "'S'", "NULL", "NULL", "NULL", "NULL"},
    {1, 96002, "2025-05-10", "22:00:00", 95102, "0000001", "'S'", "NULL", "NULL", "NULL", "NULL"},
    {1, 96003, "2025-05-11", "03:00:00", 95103, "0000001", "'S'", "NULL", "NULL", "NULL", "NULL"},
    {1, 96004, "2025-05-11", "06:00:00", 95104, "0000001", "'S'", "NULL", "NULL", "NULL", "NULL"},
    {1, 96005, "2025-05-11", "06:00:01", 95105, "0000001", "'S'", "NULL", "NULL", "NULL", "NULL"},
    {1, 96006, "2025-05-12", "08:00:00", 95101, "0000001", "'S'", "NULL", "'08:02:00'", "'2025-05-12 08:05:00'",
     "'2025-05-12 08:15:00'"},
    {1, 96007, "2025-05-12", "12:00:01", 95102, "0000001", "'S'", "NULL", "NULL", "NULL", "NULL"},
    {1, 96008, "2025-05-13", "23:59:59", 95103, "0000001", "'S'", "NULL", "NULL", "NULL", "NULL"},
    {1, 96009, "2025-05-14", "00:00:00", 95104, "0000001", "'S'", "NULL", "NULL", "NULL", "NULL"},
    // The night consultation of 12/05, across midnight: 00:30 from the sheet, 00:25
    // from the triage, 00:20 from the consultation's opening.
    {1, 96010, "2025-05-12", "23:40:00", 95105, "0000001", "'S'", "NULL", "'23:45:00'", "'2025-05-12 23:50:00'",
     "'2025-05-13 00:10:00'"},
    // Dr. José's 10, 20 and 30 minutes: a mean of 20.
    {1, 96011, "2025-05-12", "09:00:00", 95101, "0000002", "'S'", "NULL", "NULL", "'2025-05-12 09:00:00'",
     "'2025-05-12 09:10:00'"},
    {1, 96012, "2025-05-12", "10:00:00", 95102, "0000002", "'S'", "NULL", "NULL", "'2025-05-12 10:00:00'",
     "'2025-05-12 10:20:00'"},
    {1, 96013, "2025-05-12", "11:00:00", 95103, "0000002", "'S'", "NULL", "NULL", "'2025-05-12 11:00:00'",
     "'2025-05-12 11:30:00'"},
    // Left out of the consulting room's analysis: an absence, a sheet not concluded there.
    {1, 96014, "2025-05-12", "09:30:00", 95104, "0000002", "'S'", "2", "NULL", "NULL", "NULL"},
    {1, 96015, "2025-05-12", "09:40:00", 95104, "0000002", "NULL", "NULL", "NULL", "NULL", "NULL"},
    // Another unit.
    {2, 96016, "2025-05-12", "09:50:00", 95104, "0000002", "'S'", "NULL", "NULL", "NULL", "NULL"},
};

void InsereFichasJanela(test::Modulo& m) {
  for (const FichaJanela& f : kFichasJanela)
    test::Executa(m.dbs.main,
                  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
                  "FLG_CONSULTORIO, CD_MOTIVO_FALTA, HR_ABRIU_TRIAGEM, HR_ABRIU_CONSULTA, HR_CONCLUIU_CONSULTA) VALUES (" +
                      std::to_string(f.unidade) + ", " + std::to_string(f.ficha) + ", '" + f.data + "', '" + f.hora + "', " +
                      std::to_string(f.nmatricula) + ", '" + f.medico + "', '001', " + f.consultorio + ", " + f.falta +
                      ", " + f.triagem + ", " + f.abriu + ", " + f.concluiu + ")");
}

struct JanelaPlanilha {
  // A blank hour stands for the edge of its day, 00:00:00 at the start and 23:59:59 at the end.
  const char *d1, *h1, *d2, *h2, *fichas;
};

// A session on the window's sheets with one of the two window reports open.
struct SessaoJanela {
  TestClock relogio{EncodeDate(2025, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // Held through the base class so that one session type serves both reports; a test that needs a
  // report's own controls casts it.
  TfrmRel_Base* f = nullptr;
  // tela is declared before p, and members are initialised in that order whatever the
  // constructor's list says.
  const std::string tela, p;
  SessaoJanela(const char* nome, TfrmRel_Base& (*form)(), const std::vector<std::string>& sql = {})
      : tela(nome), p(std::string(nome) + ".") {
    InserePacientesPlanilha(m);
    InsereFichasJanela(m);
    // The extra statements run last because they update patients and sheets inserted just above,
    // and before the screen opens.
    for (const std::string& x : sql) test::Executa(m.dbs.main, x);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([&] { AbreTela({"", tela, 0}); });
    c->Run([&] { f = &form(); });
  }
  // Sorting is on here, so the tests check which sheets are listed and not the order the report
  // gives them.
  std::string Fichas() {
    return test::LinhasRel(
        *c, *f, [](TDataSet& d) { return d.FieldByName("NFICHA").AsString(); }, true);
  }
  // The four fields are always typed, so a blank hour clears the one left by an earlier window.
  void Janela(const char* d1, const char* h1, const char* d2, const char* h2) {
    c->Type(p + "edData1", d1);
    c->Type(p + "edHora1", h1);
    c->Type(p + "edData2", d2);
    c->Type(p + "edHora2", h2);
  }
};

// A pointer to a function returning the derived form does not convert to one returning
// TfrmRel_Base&, so these two wrappers do the conversion for SessaoJanela.
TfrmRel_Base& FormConsultorio() { return frmRel_Atendimentos_Consultorio(); }
TfrmRel_Base& FormPlanilhaAtendimento() { return frmRel_Planilha_Atendimento(); }

}  // namespace

TEST(RelAtendimentosConsultorio, WindowFiltersAndUnit) {
  SessaoJanela s("frmRel_Atendimentos_Consultorio", &FormConsultorio,
                 {"UPDATE CADSOCIAL SET ALERTA_RISCO = 'ALTO' WHERE NMATRICULA = 95101",
                  "UPDATE CADSOCIAL SET ALERTA_RISCO = 'MUITO ALTO' WHERE NMATRICULA = 95102",
                  "UPDATE CADSOCIAL SET ALERTA_RISCO = '' WHERE NMATRICULA = 95103"});
  TestClient* c = s.c.get();
  const std::string& p = s.p;
  EXPECT_TRUE(static_cast<TfrmRel_Atendimentos_Consultorio*>(s.f)->chUnidadeAtual.Checked());
  // Stored layouts read the current unit through "Cab".
  s.c->Run([&] {
    // The cast gives null both when no pipeline has this name and when it is of another type. A
    // failed ASSERT_NE returns from this lambda alone, which is enough to protect the use of cab
    // below; the test itself goes on.
    const auto* cab = dynamic_cast<const report::DataSetPipeline*>(
        static_cast<TfrmRel_Atendimentos_Consultorio*>(s.f)->ppRelatorio.FindPipeline("Cab"));
    ASSERT_NE(cab, nullptr);
    // The addresses are compared: the pipeline must read the very data set of the current unit,
    // not one with equal contents.
    EXPECT_EQ(&cab->DataSet(), &dm().cdsUA);
  });
  const auto fichas = [&] { return s.Fichas(); };
  const auto janela = [&](const char* d1, const char* h1, const char* d2, const char* h2) { s.Janela(d1, h1, d2, h2); };
  // Date and hour act together as one moment: 96003 at 03:00 is inside the window from 22:00 to
  // 06:00 although its hour is below 22:00. In the four-day window 96008 is the last one in and
  // 96009, a second later, is out. 96014, an absence, and 96015, without the consulting room flag,
  // never appear.
  for (const JanelaPlanilha& k : std::vector<JanelaPlanilha>{
           {"2025-05-10", "22:00", "2025-05-11", "06:00", "96002 96003 96004"},
           {"2025-05-10", "", "2025-05-13", "", "96001 96002 96003 96004 96005 96006 96007 96008 96010 96011 96012 96013"},
           {"2025-05-12", "08:00", "2025-05-12", "12:00", "96006 96011 96012 96013"},
       }) {
    janela(k.d1, k.h1, k.d2, k.h2);
    EXPECT_EQ(fichas(), k.fichas) << k.d1 << " " << k.h1 << " - " << k.d2 << " " << k.h2;
  }
  janela("2025-05-12", "", "2025-05-12", "");
  c->Type(p + "edProfissional", "0000002");
  EXPECT_EQ(fichas(), "96011 96012 96013");
  c->Type(p + "edPaciente", "95102");
  EXPECT_EQ(fichas(), "96012");
  c->Type(p + "edPaciente", "");
  // Without the unit condition, 96016 of unit 2 joins the professional's sheets.
  c->Check(p + "chUnidadeAtual", false);
  EXPECT_EQ(fichas(), "96011 96012 96013 96016");
  c->Type(p + "edProfissional", "");
  c->Check(p + "chUnidadeAtual", true);
  // The alert belongs to the patient: ALTO gives the sheets of 95101, MUITO ALTO those of 95102,
  // and IGNORADO those of 95103, 95104 and 95105. The window runs to 14/05 so that 96009 is
  // included.
  for (const auto& [risco, esperadas] : std::vector<std::pair<const char*, const char*>>{
           {"ALTO", "96006 96011"}, {"MUITO ALTO", "96007 96012"}, {"IGNORADO", "96008 96009 96010 96013"}}) {
    c->Choose(p + "cbRisco", risco);
    janela("2025-05-12", "", "2025-05-14", "");
    EXPECT_EQ(fichas(), esperadas) << risco;
  }
  // Bad input: the message and nothing printed.
  janela("2025-05-12", "25:00", "2025-05-12", "");
  // The lines are asked for first, because that attempt is what raises the message read next.
  EXPECT_EQ(fichas(), "");
  EXPECT_EQ(test::MensagemRel(*c), "'25:00' não é uma hora válida");
  // This report refuses an end before its start, while the attendance spreadsheet below accepts it
  // and lists the end's day.
  janela("2025-05-13", "", "2025-05-12", "");
  EXPECT_EQ(fichas(), "");
  EXPECT_EQ(test::MensagemRel(*c), "A data final deve ser maior ou igual à inicial!");
  // A valid window again, so that the bad risk code is the one thing left to refuse.
  janela("2025-05-12", "", "2025-05-12", "");
  c->Type(p + "edRisco", "X");
  EXPECT_EQ(fichas(), "");
  EXPECT_EQ(test::MensagemRel(*c), "Código inválido");
}

// The durations across midnight from each start, and each professional's mean.
TEST(RelAtendimentosConsultorio, DurationsAndTheirMean) {
  // An end earlier than its start is taken as the next day: 10 minutes to midnight and 10 after
  // make 1200 seconds. Equal hours give 0, not a full day.
  EXPECT_EQ(TfrmRel_Atendimentos_Consultorio::DuracaoSegundos(EncodeTime(23, 50, 0), EncodeTime(0, 10, 0)), 1200);
  EXPECT_EQ(TfrmRel_Atendimentos_Consultorio::DuracaoSegundos(EncodeTime(8, 0, 0), EncodeTime(8, 0, 0)), 0);
  TestClock relogio{EncodeDate(2025, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  InserePacientesPlanilha(m);
  InsereFichasJanela(m);
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { AbreTela({"", "frmRel_Atendimentos_Consultorio", 0}); });
  const std::string p = "frmRel_Atendimentos_Consultorio.";
  c->Type(p + "edData1", "2025-05-12");
  c->Type(p + "edData2", "2025-05-12");
  struct Caso {
    const char *base, *noite, *media;  // Dr. Marina's night consultation, her mean with 08:05-08:15
  };
  // The other consultation, 96006, lasts 10, 13 or 15 minutes from its three starts, and the night
  // one 20, 25 or 30. The means are 30 / 2 = 15, 38 / 2 = 19 and 45 / 2 = 22:30. The third sheet,
  // 96007, has no opening or conclusion: it counts in the total of 3 but not in the mean, which
  // would otherwise be 10 in the first case.
  for (const Caso& k : std::vector<Caso>{{"Abertura da Consulta", "00:20:00", "00:15:00"},
                                         {"Abertura da Triagem", "00:25:00", "00:19:00"},
                                         {"Abertura da Ficha", "00:30:00", "00:22:30"}}) {
    c->Choose(p + "cbDataBase", k.base);
    c->Click(p + "btnImprimir");
    const std::string pdf = test::TextoUltimaImpressao(*c);
    EXPECT_TRUE(test::Procura(pdf, "Análise de Consultas +- Dia: 12/05/2025 das +00:00:00 às 23:59:59")) << pdf;
    // The opening and conclusion printed stay the same whichever start is chosen; the duration in
    // the last column is what changes.
    EXPECT_TRUE(test::Procura(pdf, "95105 +ELSA PLANILHA +001 +UBS CENTRO +23:50:00 +00:10:00 +" + std::string(k.noite)))
        << k.base << pdf;
    EXPECT_TRUE(test::Procura(pdf, "Total de Consultas: +3 +Duração Média: +" + std::string(k.media))) << k.base << pdf;
    // Dr. José's 10, 20 and 30 minutes from the consultation's opening.
    if (std::string(k.base) == "Abertura da Consulta") {
      // Both professionals have a total of 3, so it is the mean that tells this line from Dr.
      // Marina's 00:15:00.
      EXPECT_TRUE(test::Procura(pdf, "Total de Consultas: +3 +Duração Média: +00:20:00")) << pdf;
    }
  }
  // The title of a night and of days apart.
  for (const auto& [d1, h1, d2, h2, titulo] :
       std::vector<std::tuple<const char*, const char*, const char*, const char*, const char*>>{
           {"2025-05-12", "22:00", "2025-05-13", "06:00",
            "Análise de Consultas +- Período de: 12/05/2025 22:00:00 - Período até: 13/05/2025 06:00:00"},
           {"2025-05-10", "", "2025-05-13", "",
            "Análise de Consultas +Período de: 10/05/2025 00:00:00 - Período até: 13/05/2025 23:59:59"}}) {
    // A single day is titled "Dia", as checked above, and two different days "Período de". The
    // second case types blank hours, which clear the night's and are printed as 00:00:00 and
    // 23:59:59.
    c->Type(p + "edData1", d1);
    c->Type(p + "edHora1", h1);
    c->Type(p + "edData2", d2);
    c->Type(p + "edHora2", h2);
    c->Click(p + "btnImprimir");
    const std::string pdf = test::TextoUltimaImpressao(*c);
    EXPECT_TRUE(test::Procura(pdf, titulo)) << pdf;
  }
}

TEST(RelPlanilhaAtendimento, Initials) {
  // Each word gives one letter, "DA" included, and repeated or outer spaces give none. An accented
  // letter must come out whole although it takes two bytes in UTF-8. The result stops at 20
  // letters: the 22 words from A to V end at T.
  for (const auto& [nome, iniciais] : std::vector<std::pair<const char*, const char*>>{
           {"MARIA DA CONCEIÇÃO SOUZA", "MDCS"},
           {"ANA", "A"},
           {"  ÉRICA  LIMA ", "ÉL"},
           {"", ""},
           {"A B C D E F G H I J K L M N O P Q R S T U V", "ABCDEFGHIJKLMNOPQRST"}})
    EXPECT_EQ(TfrmRel_Planilha_Atendimento::Iniciais(nome), iniciais) << nome;
}

TEST(RelPlanilhaAtendimento, WindowFiltersAndPatients) {
  // The segment is given to Ana and Bruno alone, and 96014, which already has absence reason 2,
  // also gets a referral type and another health plan code, so the filters below can single it
  // out.
  SessaoJanela s("frmRel_Planilha_Atendimento", &FormPlanilhaAtendimento,
                 {"UPDATE CADSOCIAL SET SEGMENTO = '07' WHERE NMATRICULA IN (95101, 95102)",
                  "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO) VALUES (9601, 'RETORNO')",
                  "UPDATE FICHAATENDIMENTO SET CD_ENCAM = 9601, CD_CONVENIO = 2 WHERE NFICHA = 96014"});
  TestClient* c = s.c.get();
  TfrmRel_Base* f = s.f;
  const std::string& p = s.p;
  // A plain opening proposes the whole of the clock's day.
  EXPECT_EQ(c->Text(p + "edHora1"), "00:00");
  EXPECT_EQ(c->Text(p + "edHora2"), "23:59");
  EXPECT_EQ(c->Text(p + "edData1"), "02/06/2025");
  const auto fichas = [&] { return s.Fichas(); };
  const auto janela = [&](const char* d1, const char* h1, const char* d2, const char* h2) { s.Janela(d1, h1, d2, h2); };
  // Unlike the consultation analysis, this report also lists 96014, the absence, and 96015,
  // without the consulting room flag. In the last case the start of 13/05 is dropped and 11/05 is
  // listed from its first to its last minute.
  for (const JanelaPlanilha& k : std::vector<JanelaPlanilha>{
           {"2025-05-10", "22:00", "2025-05-11", "06:00", "96002 96003 96004"},
           {"2025-05-10", "", "2025-05-13", "",
            "96001 96002 96003 96004 96005 96006 96007 96008 96010 96011 96012 96013 96014 96015"},
           {"2025-05-12", "08:00", "2025-05-12", "12:00", "96006 96011 96012 96013 96014 96015"},
           // An end before the start: the end's day.
           {"2025-05-13", "", "2025-05-11", "", "96003 96004 96005"},
       }) {
    janela(k.d1, k.h1, k.d2, k.h2);
    EXPECT_EQ(fichas(), k.fichas) << k.d1 << " " << k.h1 << " - " << k.d2 << " " << k.h2;
  }
  janela("2025-05-12", "", "2025-05-12", "");
  // The age band and detailed age at the sheet's date (15 on that day: 15 to 59), the
  // absence reason of the sheet itself, whatever its referral type.
  EXPECT_EQ(test::LinhasRel(*c, *f,
                            [](TDataSet& d) {
                              // Lines other than these two give an empty text, which must leave no
                              // trace in the result. In the expected text, the two colons together
                              // after 96013's age are its blank absence reason.
                              const std::string n = d.FieldByName("NFICHA").AsString();
                              return n == "96013" || n == "96014" ? n + ":" + d.FieldByName("FAIXAET").AsString() + ":" +
                                                                        d.FieldByName("IDADE").AsString() + ":" +
                                                                        d.FieldByName("MOTIVO_FALTA").AsString() + ":" +
                                                                        d.FieldByName("INICIAIS").AsString()
                                                                  : std::string();
                            }),
            "96013:04:15A 0M 0D::CP 96014:05:75A 4M 11D:PACIENTE DESISTIU DO ATENDIMENTO:DP");
  c->Type(p + "edMotivo", "2");
  EXPECT_EQ(fichas(), "96014");
  c->Type(p + "edMotivo", "");
  c->Type(p + "edConvenio", "2");
  EXPECT_EQ(fichas(), "96014");
  c->Type(p + "edConvenio", "");
  // Of the day's eight sheets, only 96014 has an absence reason, so it is the one dropped.
  c->Check(p + "chIgnora_Faltosos", true);
  EXPECT_EQ(fichas(), "96006 96007 96010 96011 96012 96013 96015");
  c->Type(p + "edProfissional", "0000002");
  // The exit loads the name that the printed filter line shows after the code.
  c->Post(p + "edProfissional", "exit", nlohmann::json::object());
  EXPECT_EQ(fichas(), "96011 96012 96013 96015");
  // The patient filters narrow the lines, not the patients' count of the sheet filters.
  c->Type(p + "edSegmento", "07");
  // Segment 07 leaves 96011 of Ana, aged 35, and 96012 of Bruno, aged 6 months; the minimum of 20
  // years then drops Bruno.
  c->Type(p + "edIdadeDe", "20");
  EXPECT_EQ(fichas(), "96011");
  c->Click(p + "btnImprimir");
  std::string pdf = test::TextoUltimaImpressao(*c);
  EXPECT_TRUE(test::Procura(pdf, "96011 +09:00 +95101 +ANA PLANILHA +35A 0M 0D +F +JOSÉ ROBERTO NUNES")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de atendimentos: +1")) << pdf;
  // One line is printed, but the count still covers 96011, 96012, 96013 and 96015, which are of
  // four different patients.
  EXPECT_TRUE(test::Procura(pdf, "Total de Pacientes: +4")) << pdf;
  EXPECT_TRUE(test::Procura(pdf,
                            "Filtro: +Profissional: 0000002-JOSÉ ROBERTO NUNES +Dia: 12/05/2025 das +00:00:00 às "
                            "23:59:59 +Segmento: 07 +Idade >= 20"))
      << pdf;
  // The age has to be a whole number: a decimal is refused with a message and no lines, not
  // rounded.
  c->Type(p + "edIdadeAte", "3,5");
  EXPECT_EQ(fichas(), "");
  EXPECT_EQ(test::MensagemRel(*c), "Código inválido");
  // Cleared so that the next refusal comes from the hour and not from the age.
  c->Type(p + "edIdadeAte", "");
  janela("2025-05-12", "7:6x", "2025-05-12", "");
  EXPECT_EQ(fichas(), "");
  EXPECT_NE(test::MensagemRel(*c).find("não é uma hora válida"), std::string::npos);
  // A valid day without sheets, so the print reports that there is nothing to show instead of
  // refusing the input.
  janela("2025-05-01", "", "2025-05-01", "");
  c->Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(*c), "Nada a imprimir");
}
