// The shared report form through a small form of its own over the patient register
// (registration date as its period, unit of origin as its unit): show defaults,
// period checks, the unit scope under "BLQ", the user's professional, code look-ups
// and padding, the Tag-1 fill, the Layout run over two datasets, and the layout each
// print resolves.
#include <gtest/gtest.h>

#include "frame/f_filtro_avancado.h"
#include "frame/sessao_main.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/session.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/f_relatorios.h"
#include "reports/framework/relatorio_teste.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// The second field must equal the component name given to the `repRel` member, and "VEL_RTESTE" is
// the origin under which the last print test stores its layouts. Renaming either in one place cuts
// the form off from its design or its stored layouts.
constexpr TModeloRel kModelosTeste[] = {{"", "repRel", "VEL_RTESTE", "rpt_teste", "Relatório de Teste"}};

// The strings are component names, so they must match the names passed to the edits and buttons of
// the form below. The professional has to stay first: `profissional_` is built from element 0.
constexpr TFiltroCodigo kCodigosTeste[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "edEspecialidade"),
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnPesquisa_Especialidade", "btnImprimir"),
    FiltroPaciente("edPaciente", "dePaciente", "btnPesquisa_Paciente")};
// The number is the width a code is padded to with leading zeros: "7" in edSegmento becomes "07",
// "3" in edArea becomes "0003", and "12" in edMicroArea is already full.
constexpr TFiltroTerritorio kTerritorioTeste[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroArea", 2}};

// The smallest form that exercises every hook of the base. MontaSQL builds the main statement and
// keeps its conditions, Completa reuses them for the second list, DadosLayout names the two
// datasets a Layout run marks, and Confirma and UltimoSQL leave traces from which a test can tell
// how far a run went.
class TfrmRel_Teste final : public TfrmRel_Base {
 public:
  // The controls are members declared further down, but they are already constructed when this
  // body runs, so taking their addresses here is valid.
  explicit TfrmRel_Teste(TComponent* owner) : TfrmRel_Base(owner, "frmRel_Teste", ".: Relatório de Teste") {
    SetBounds(0, 0, 600, 400);
    int y = 0;
    for (TControl* e : std::initializer_list<TControl*>{&edData1, &edData2, &cbUnidade, &edProfissional, &deProfissional,
                                                        &btnPesquisa_Medico, &edEspecialidade, &deEspecialidade,
                                                        &btnPesquisa_Especialidade, &edPaciente, &dePaciente,
                                                        &btnPesquisa_Paciente, &edSegmento, &edArea, &edMicroArea}) {
      e->SetParent(&UniPanel2);
      // y grows before it is used, so the first control sits at 24 and the fifteenth at 360,
      // within the form's height of 400. A height of 22 leaves two pixels between neighbours.
      e->SetBounds(8, y += 24, 120, 22);
    }
    PreparaRelatorio(repRel, ModeloTeste());
    LigaFiltrosCodigo(*this, kCodigosTeste);
    LigaFiltrosTerritorio(*this, kTerritorioTeste);
    // The base gets plain pointers to private members of this same form, so they stay valid as
    // long as the form does. MontaSQL reads the period and the unit scope back through them.
    Periodo = &periodo_;
    Escopo = &escopo_;
    ProfUsuario = &profissional_;
    LayoutComDados = true;
  }
  // Takes the shared test design and splices a second label in as text, so the print has somewhere
  // to show the period. The words "MODELO EMBUTIDO" are how the tests recognise this design in a
  // PDF.
  static std::string ModeloTeste() {
    std::string m = test::Modelo("MODELO EMBUTIDO", "Rel");
    // The period label beside the title.
    const std::string titulo = R"("x": 0, "y": 0, "width": 150, "height": 6})";
    // The searched text ends with the title's closing brace, so the inserted piece starts with a
    // comma and becomes the next object of the same list. If the shared design's title changed its
    // geometry, find would give npos and replace would throw, failing the form's construction at
    // once.
    m.replace(
        m.find(titulo), titulo.size(),
        titulo +
            R"(, {"type": "label", "name": "ppPeriodo", "text": "PERÍODO: ", "x": 0, "y": 6, "width": 150, "height": 4})");
    return m;
  }

  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TEdit edProfissional{this, "edProfissional"};
  TEdit deProfissional{this, "deProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit edPaciente{this, "edPaciente"};
  TEdit dePaciente{this, "dePaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  // Prints go through this report, and the Layout test expects the manager to point at this very
  // object.
  TReport repRel{this, "repRel"};
  // A second list of the report: the units of the rows.
  TClientDataSet cdsUnidades{this, "cdsUnidades"};

  // Lets a test switch the flag off from outside the form. The datasets then stay open after the
  // manager closes, though their marks are still removed.
  void MantemAposLayout() { FechaAposLayout = false; }
  // Counts the calls of Confirma; zero after a click means the run stopped before the question or
  // skipped it.
  int Perguntas = 0;
  // The last statement built. Cleared before a click and still empty afterwards, it shows that
  // MontaSQL was not reached.
  std::string UltimoSQL;

 protected:
  std::span<const TModeloRel> Modelos() const override { return kModelosTeste; }
  // Answers yes without a dialog, so a print runs through in one click and only the counter shows
  // that it asked.
  bool Confirma() override {
    ++Perguntas;
    return true;
  }
  // The order of the calls fixes the parameter numbers: the period takes :C1 and :C2, the unit
  // :C3, and the literal range none. That range keeps the database's other patients out of the
  // expected rows.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override {
    Periodo->Aplica(c, {"CAST(P.DATAMATRICULA AS DATE)"});
    Escopo->Aplica(c, {"P.CD_UNIDADE_ORIGEM"});
    c.Texto("P.NMATRICULA BETWEEN 9101 AND 9199");
    sql = "SELECT P.NMATRICULA, P.NOME, P.CD_UNIDADE_ORIGEM FROM CADSOCIAL P" + c.Where();
    UltimoSQL = sql;
    // Copied last, after the period, unit and range are in, because Completa needs the same
    // conditions with the same bound values.
    condicoes_ = c;
    return true;
  }
  // The statement has no ORDER BY; the rows are put in name order afterwards, so 9102 (ZACARIAS)
  // comes before 9101 (ZULMIRA).
  std::string OrdemCliente() const override { return "NOME"; }
  void Completa() override {
    // The units of the same filter's rows.
    Consulta(
        "SELECT U.CD_UNIDADE, U.NOMEFANTASIA FROM CADUNI U WHERE U.CD_UNIDADE IN (SELECT P.CD_UNIDADE_ORIGEM "
        "FROM CADSOCIAL P" +
            condicoes_.Where() + ")",
        condicoes_, cdsUnidades);
  }
  // Both datasets must be listed here for the Layout run to mark them with Tag 1 and clear them
  // again. The pointers refer to members and pass no ownership.
  std::vector<TClientDataSet*> DadosLayout() override { return {&cdsRel, &cdsUnidades}; }

 private:
  // Members are built in declaration order, and these helpers take references to the edits and the
  // combo, so they have to stay below those controls.
  TFiltroPeriodo periodo_{edData1, edData2};
  TEscopoUnidade escopo_{cbUnidade};
  TProfissionalUsuario profissional_{*this, kCodigosTeste[0]};
  TCondicoesRel condicoes_;
};

// One form per session. The tests call it from inside the client's Run, where that session is the
// current one.
TfrmRel_Teste& frmRel_Teste() { return SessionInstance<TfrmRel_Teste>(); }

// A module with its own database rows, one signed-in client at unit 1, and helpers that drive the
// form as a user would.
struct SessaoRelBase {
  // Fixes today at 12/03/2025, the date the first test expects in both edits. Declared first, it
  // is in place before the module and the client are built and outlives them.
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // The form and its screen opener are registered first, then the patients are inserted, and the
  // session starts last. The extra statements in `antes` let a test change the database before
  // that session exists.
  explicit SessaoRelBase(const std::vector<std::string>& antes = {}) {
    RegisterForm("frmRel_Teste", []() -> TForm& { return frmRel_Teste(); });
    RegistraTela("frmRel_Teste", [](TPedidoTela& p) { MostraTela(frmRel_Teste(), p); });
    // Three patients registered in March 2025, at units 1, 1 and 2.
    for (const char* sql : {
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, DATAMATRICULA, CD_UNIDADE_ORIGEM) "
             "VALUES (9101, 'ZULMIRA TESTE UM', 'F', '1970-01-01', '2025-03-03 08:00:00', 1)",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, DATAMATRICULA, CD_UNIDADE_ORIGEM) "
             "VALUES (9102, 'ZACARIAS TESTE DOIS', 'M', '1980-01-01', '2025-03-05 08:00:00', 1)",
             "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, DATAMATRICULA, CD_UNIDADE_ORIGEM) "
             "VALUES (9103, 'ZENAIDE TESTE TRES', 'F', '1990-01-01', '2025-03-07 08:00:00', 2)",
         })
      test::Executa(m.dbs.main, sql);
    // Run before sign-in, so that a permission row is already there when the user's session and
    // the form read it.
    for (const std::string& sql : antes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  // Replaces the opener registered by the constructor with an empty one, so the name no longer
  // leads to this form after the fixture is gone.
  ~SessaoRelBase() { RegistraTela("frmRel_Teste", {}); }
  // The form is looked up inside Run, but the reference is handed out, so a test can read plain
  // fields such as Perguntas directly. Changes to controls are still made inside Run.
  TfrmRel_Teste& Form() {
    TfrmRel_Teste* f = nullptr;
    c->Run([&] { f = &frmRel_Teste(); });
    return *f;
  }
  // Goes through the screen registry rather than showing the form directly, so the show defaults,
  // such as today's dates, are applied.
  void Abre() {
    c->Run([] { AbreTela({"", "frmRel_Teste", 0}); });
  }
  // Reads the text before dismissing the dialog. With no message open it returns an empty string,
  // so comparing with "" checks that nothing was said.
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  void Periodo(const char* de, const char* ate) {
    c->Type("frmRel_Teste.edData1", de);
    c->Type("frmRel_Teste.edData2", ate);
  }
  // Rows cdsRel holds after a Tag-1 run (no question, no message, no PDF).
  std::vector<std::string> Preenche() {
    std::vector<std::string> v;
    c->Run([&] {
      TfrmRel_Teste& f = frmRel_Teste();
      // The mark has to be set before the handler is called and taken off after it; left at 1, the
      // next print would merely fill the dataset.
      f.cdsRel.Tag = 1;
      f.btnImprimirClick();
      f.cdsRel.Tag = 0;
      // A run that finds nothing may leave the dataset closed, and then the result is just an
      // empty list.
      if (f.cdsRel.Active())
        for (f.cdsRel.First(); !f.cdsRel.Eof(); f.cdsRel.Next()) v.push_back(f.cdsRel.FieldByName("NMATRICULA").AsString());
    });
    return v;
  }
};

}  // namespace

// Goes from refused periods to an empty one and then to one with rows, so the counts and texts
// checked late also prove that the early runs stopped where they should.
TEST(RelBase, ShowsTodayInBothDatesAndChecksThePeriodBeforeAnyQuery) {
  SessaoRelBase s;
  s.Abre();
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Teste");
  EXPECT_EQ(c.Text("frmRel_Teste"), ".: Relatório de Teste");
  EXPECT_EQ(c.Text("frmRel_Teste.edData1"), "12/03/2025");
  EXPECT_EQ(c.Text("frmRel_Teste.edData2"), "12/03/2025");
  EXPECT_EQ(c.FocusedId(), c.Get("frmRel_Teste.edData1").id);

  struct Caso {
    const char *de, *ate, *mensagem, *foco;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"", "2025-03-31", "Informe um período para a impressão!", "edData1"},
           {"2025-03-01", "", "Informe um período para a impressão!", "edData2"},
           {"2025-03-31", "2025-03-01", "A data final deve ser maior ou igual à inicial!", "edData2"},
       }) {
    s.Periodo(k.de, k.ate);
    // Cleared for each case; otherwise a statement left by an earlier run could hide that this one
    // was stopped in time.
    c.Run([&] { s.Form().UltimoSQL.clear(); });
    c.Click("frmRel_Teste.btnImprimir");
    EXPECT_EQ(s.Msg(), k.mensagem) << k.de << " " << k.ate;
    EXPECT_EQ(c.FocusedId(), c.Get(std::string("frmRel_Teste.") + k.foco).id) << k.de << " " << k.ate;
    EXPECT_TRUE(s.Form().UltimoSQL.empty());
    EXPECT_EQ(s.Form().Perguntas, 0);
  }

  // A period of nothing: "Nada a imprimir" and no viewer.
  s.Periodo("2025-01-01", "2025-01-31");
  c.Click("frmRel_Teste.btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir");
  EXPECT_EQ(test::TextoUltimaImpressao(c), "");
  // The period reaches the statement as parameters only.
  EXPECT_EQ(s.Form().UltimoSQL,
            "SELECT P.NMATRICULA, P.NOME, P.CD_UNIDADE_ORIGEM FROM CADSOCIAL P WHERE (CAST(P.DATAMATRICULA AS DATE) "
            "BETWEEN :C1 AND :C2) AND (P.CD_UNIDADE_ORIGEM = :C3) AND (P.NMATRICULA BETWEEN 9101 AND 9199) ");

  // The days the rows were registered, at the current unit; the print carries the period.
  s.Periodo("2025-03-03", "2025-03-05");
  c.Click("frmRel_Teste.btnImprimir");
  // The empty January print and this one asked once each, so the question comes before the result
  // is known. The three refused periods added nothing.
  EXPECT_EQ(s.Form().Perguntas, 2);
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("MODELO EMBUTIDO"), std::string::npos) << pdf;
  // The design's label holds just "PERÍODO: "; the print replaces it with the typed dates in
  // day/month/year form.
  EXPECT_NE(pdf.find("Período de: 03/03/2025 à 05/03/2025"), std::string::npos) << pdf;
  // Client order by name.
  EXPECT_LT(pdf.find("ZACARIAS TESTE DOIS"), pdf.find("ZULMIRA TESTE UM")) << pdf;
  // ZENAIDE is out on two counts: registered on 7 March, after the period ends, and at unit 2.
  EXPECT_EQ(pdf.find("ZENAIDE"), std::string::npos) << pdf;

  // Shown again, the period is today's once more.
  c.CloseForm("frmRel_Teste");
  s.Abre();
  EXPECT_EQ(c.Text("frmRel_Teste.edData1"), "12/03/2025");
}

TEST(RelBase, ATagOneRunFillsWithoutQuestionMessageOrPrint) {
  SessaoRelBase s;
  s.Abre();
  s.Periodo("2025-03-01", "2025-03-31");
  // Name order again, and 9103 is missing because the combo still says "Atual" and she belongs to
  // unit 2.
  EXPECT_EQ(s.Preenche(), (std::vector<std::string>{"9102", "9101"}));
  EXPECT_EQ(s.Form().Perguntas, 0);
  EXPECT_FALSE(s.c->HasMessage());
  EXPECT_EQ(test::TextoUltimaImpressao(*s.c), "");
  // Nothing found still asks nothing and says nothing.
  s.Periodo("2025-01-01", "2025-01-31");
  EXPECT_TRUE(s.Preenche().empty());
  EXPECT_FALSE(s.c->HasMessage());
}

// The Layout button marks both lists, the print run fills them and prints nothing, the
// manager opens on them, and they close with it (or stay, where the form keeps them).
TEST(RelBase, TheLayoutRunFillsBothDatasetsForTheManagerAndPrintsNothing) {
  SessaoRelBase s;
  s.Abre();
  TestClient& c = *s.c;
  s.Periodo("2025-03-01", "2025-03-31");
  // The closing round must come first: MantemAposLayout changes the session's form and nothing
  // sets the flag back.
  for (bool fecha : {true, false}) {
    if (!fecha) c.Run([&] { s.Form().MantemAposLayout(); });
    c.Click("frmRel_Teste.btnLayout");
    ASSERT_EQ(c.TopForm(), "frmRelatorios");
    EXPECT_FALSE(c.HasMessage());
    c.Run([&] {
      TfrmRel_Teste& f = frmRel_Teste();
      EXPECT_EQ(frmRelatorios()._Origem, "VEL_RTESTE");
      EXPECT_EQ(frmRelatorios()._Nome, "Relatório de Teste");
      EXPECT_EQ(frmRelatorios()._Relatorio, &f.repRel);
      for (TClientDataSet* d : {&f.cdsRel, &f.cdsUnidades}) {
        EXPECT_EQ(d->Tag, 1) << d->Name();
        EXPECT_TRUE(d->Active()) << d->Name();
      }
      // Patients 9101 and 9102, both of unit 1, which is why the list of units below has a single
      // row.
      EXPECT_EQ(f.cdsRel.RecordCount(), 2);
      // Held to the current unit, as the rows are.
      EXPECT_EQ(f.cdsUnidades.RecordCount(), 1);
    });
    c.Click("frmRelatorios.btnSair");
    c.Run([&] {
      TfrmRel_Teste& f = frmRel_Teste();
      for (TClientDataSet* d : {&f.cdsRel, &f.cdsUnidades}) {
        EXPECT_EQ(d->Tag, 0) << d->Name();
        // Closed in the first round, still open in the second; the marks are gone in both.
        EXPECT_EQ(d->Active(), !fecha) << d->Name();
      }
    });
    EXPECT_EQ(s.Form().Perguntas, 0);
    EXPECT_EQ(test::TextoUltimaImpressao(c), "");
  }
  // The marks gone, the next print asks and prints.
  c.Click("frmRel_Teste.btnImprimir");
  EXPECT_EQ(s.Form().Perguntas, 1);
  EXPECT_NE(test::TextoUltimaImpressao(c).find("ZACARIAS TESTE DOIS"), std::string::npos);
}

TEST(RelBase, ABlockedUserIsHeldToTheCurrentUnitWhateverTheComboSays) {
  struct Caso {
    bool bloqueado;
    std::vector<std::string> consolidado;
  };
  // The expected codes are listed loosely and sorted before comparing; the fill itself comes by
  // name, 9102, 9103, 9101.
  for (const Caso& k : {Caso{false, {"9102", "9101", "9103"}}, Caso{true, {"9102", "9101"}}}) {
    SessaoRelBase s(k.bloqueado
                        ? std::vector<std::string>{"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
                                                   "VALUES (1, 'Vel_Bloquear_Rel_Consolidado', 'VEL', 'N', 'N', 'N')"}
                        : std::vector<std::string>{});
    s.Abre();
    TestClient& c = *s.c;
    EXPECT_EQ(c.Items("frmRel_Teste.cbUnidade"), (std::vector<std::string>{"Atual", "Consolidado"}));
    EXPECT_EQ(c.Text("frmRel_Teste.cbUnidade"), "Atual");
    EXPECT_EQ(c.Enabled("frmRel_Teste.cbUnidade"), !k.bloqueado);
    s.Periodo("2025-03-01", "2025-03-31");
    // An opener (or a preference) writes "Consolidado" into the combo.
    c.Run([&] { s.Form().cbUnidade.SetItemIndex(1); });
    std::vector<std::string> v = s.Preenche();
    std::sort(v.begin(), v.end());
    std::vector<std::string> esperado = k.consolidado;
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(v, esperado) << k.bloqueado;
  }
}

// The first block links the user to a professional and then removes the link; the second starts a
// fresh session with no link and runs the look-ups case by case.
TEST(RelBase, TheUsersProfessionalIsFixedAndCodesAreLookedUpAndPadded) {
  {
    SessaoRelBase s;
    const std::string medico = test::Um(s.m.dbs, "SELECT FIRST 1 CD_MEDICO FROM CADMEDICO ORDER BY CD_MEDICO");
    const std::string nome = test::Um(s.m.dbs, "SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = '" + medico + "'");
    // Set before the form is shown, because the show is what fixes the filter. Removing the link
    // likewise takes effect at the next show, hence the close and reopen.
    s.c->Run([&] { uMM().Us_Usuario_medico = medico; });
    s.Abre();
    TestClient& c = *s.c;
    EXPECT_EQ(c.Text("frmRel_Teste.edProfissional"), medico);
    EXPECT_EQ(c.Text("frmRel_Teste.deProfissional"), nome);
    EXPECT_TRUE(c.ReadOnly("frmRel_Teste.edProfissional"));
    EXPECT_FALSE(c.Enabled("frmRel_Teste.btnPesquisa_Medico"));
    EXPECT_TRUE(c.ReadOnly("frmRel_Teste.deProfissional"));
    // Without a link the filter is free again.
    c.CloseForm("frmRel_Teste");
    c.Run([&] { uMM().Us_Usuario_medico.clear(); });
    s.Abre();
    EXPECT_EQ(c.Text("frmRel_Teste.edProfissional"), "");
    EXPECT_FALSE(c.ReadOnly("frmRel_Teste.edProfissional"));
    EXPECT_TRUE(c.Enabled("frmRel_Teste.btnPesquisa_Medico"));
  }
  SessaoRelBase s;
  s.Abre();
  TestClient& c = *s.c;
  const std::string espec = test::Um(s.m.dbs, "SELECT FIRST 1 CD_ESPEC FROM ESPECIALIDADES ORDER BY CD_ESPEC");
  const std::string nomeEspec =
      test::Um(s.m.dbs, "SELECT ESPECIFICACAO FROM ESPECIALIDADES WHERE CD_ESPEC = '" + espec + "'");
  struct Caso {
    const char* edit;
    std::string digitado, codigo, descricao, mensagem;
  };
  // The refused "A1" must stay last: the check after the loop expects the focus still on edArea.
  for (const Caso& k : std::vector<Caso>{
           {"edEspecialidade", espec, espec, nomeEspec, ""},
           {"edEspecialidade", "ZZZ9", "", "", "Especialidade não encontrada"},
           {"edEspecialidade", "", "", "", ""},
           {"edPaciente", "9101", "9101", "ZULMIRA TESTE UM", ""},
           {"edPaciente", "8888888", "", "", "Paciente não encontrado"},
           {"edProfissional", "XYZ-NENHUM", "", "", "Profissional não encontrado"},
           {"edSegmento", "7", "07", "", ""},
           {"edArea", "3", "0003", "", ""},
           {"edMicroArea", "12", "12", "", ""},
           {"edArea", "A1", "", "", "Código inválido"},
       }) {
    const std::string e = std::string("frmRel_Teste.") + k.edit;
    c.Type(e, k.digitado);
    c.Post(e, "exit", nlohmann::json::object());
    EXPECT_EQ(s.Msg(), k.mensagem) << k.edit << " " << k.digitado;
    EXPECT_EQ(c.Text(e), k.codigo) << k.edit << " " << k.digitado;
    const std::string ed = k.edit;
    // Only these three edits have a description beside them. Its name swaps the leading "ed" for
    // "de", so edPaciente gives dePaciente.
    if (ed == "edEspecialidade" || ed == "edPaciente" || ed == "edProfissional") {
      EXPECT_EQ(c.Text("frmRel_Teste.de" + std::string(k.edit).substr(2)), k.descricao) << k.edit << " " << k.digitado;
    }
  }
  // A refused territorial code keeps the focus on its edit.
  EXPECT_EQ(c.FocusedId(), c.Get("frmRel_Teste.edArea").id);
}

TEST(RelBase, EachPrintResolvesTheStoredDefaultElseTheBuiltInDesign) {
  SessaoRelBase s;
  s.Abre();
  TestClient& c = *s.c;
  s.Periodo("2025-03-01", "2025-03-31");
  c.Click("frmRel_Teste.btnImprimir");
  EXPECT_NE(test::TextoUltimaImpressao(c).find("MODELO EMBUTIDO"), std::string::npos);

  // A default stored meanwhile prints at the next print, without reopening the form.
  test::GravaLayout(s.m.dbs.main, "RTESTE_NOSSO", "Nosso", "VEL_RTESTE", test::Modelo("MODELO ARMAZENADO", "Rel"), "S");
  c.Click("frmRel_Teste.btnImprimir");
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("MODELO ARMAZENADO"), std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("MODELO EMBUTIDO"), std::string::npos) << pdf;

  // An old designer's layout is not ours: the built-in design prints, not the last one loaded.
  test::Executa(s.m.dbs.main, "DELETE FROM RELATORIO WHERE NOME = 'RTESTE_NOSSO'");
  // Stored as a default of the same origin, so it is a candidate the print must pass over. The
  // literal is split because an escape like \x0b followed directly by the D of the next piece
  // would take that D as a further hex digit.
  test::GravaLayout(s.m.dbs.main, "RTESTE_ANTIGO", "Antigo", "VEL_RTESTE",
                    "TPF0\x0b"
                    "TppReport\x07"
                    "ppRel\x0b"
                    "DataPipeline\x07\x05"
                    "ppRel",
                    "S");
  c.Click("frmRel_Teste.btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("MODELO EMBUTIDO"), std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("MODELO ARMAZENADO"), std::string::npos) << pdf;
}

// An empty column leaves its part without the condition; a part with none has no WHERE.
TEST(CondicoesRel, AnEmptyColumnLeavesThePartOut) {
  TCondicoesRel c;
  // One value with a column per part of a statement; the position in the list is the part's
  // number.
  c.Igual({"F.CD_ESPEC", "", ""}, Variant("001"));
  c.Igual({"F.CD_TIPO_ATEND", ""}, Variant("002"));
  EXPECT_EQ(c.Where(0), " WHERE (F.CD_ESPEC = :C1) AND (F.CD_TIPO_ATEND = :C2) ");
  EXPECT_EQ(c.Where(1), "");
  EXPECT_EQ(c.E(2), "");
  c.Igual({"F.CD_MEDICO", "S.CD_MEDICO", "CF.CD_MEDICO"}, Variant("0000001"));
  // Parameter numbers run over the whole object, not per part, so the sole condition of part 2 is
  // :C3.
  EXPECT_EQ(c.Where(2), " WHERE (CF.CD_MEDICO = :C3) ");
}

TEST(CondicoesRel, EachPartNamesItsColumnAndEveryValueIsBound) {
  TListaCodigos lista;
  // Blanks around an item are trimmed and the empty item between the two commas is skipped,
  // leaving 5, 7 and 9.
  ASSERT_TRUE(lista.LeNumeros(" 5, 7 ,,9"));
  EXPECT_EQ(lista.Valores().size(), 3u);
  TListaCodigos ruim;
  EXPECT_FALSE(ruim.LeNumeros("5, 7x, 9"));
  EXPECT_EQ(ruim.Invalido(), "7x");
  // One bad item empties the list, even though the 5 before it was read well.
  EXPECT_TRUE(ruim.Vazia());
  TListaCodigos textos;
  // The limit is ten characters: the first code fits exactly, the second has eleven and is the one
  // reported.
  EXPECT_FALSE(textos.LeTextos("0301010072, 03010100720", 10));
  EXPECT_EQ(textos.Invalido(), "03010100720");

  TCondicoesRel c;
  c.Entre({"F.DATA", "S.DATA"}, Variant::FromDateTime(EncodeDate(2025, 3, 1)),
          Variant::FromDateTime(EncodeDate(2025, 3, 31)));
  // "0301" is shorter than the full width of 10, so it becomes a STARTING WITH; the ten-digit code
  // on the next line becomes an equality.
  c.CodigoOuPrefixo({"PF.CD_PROCED", "S.CD_PROCED"}, "0301", 10);
  c.CodigoOuPrefixo({"PF.CD_PROCED", "S.CD_PROCED"}, "0301010072", 10);
  c.Em({"F.CD_MEDICO", "S.CD_MEDICO"}, lista);
  // The value's own %, _ and backslash get a backslash before them, and a % is put at both ends.
  // The quote stays as it is, since the value is bound.
  c.Contem({"P.NOME"}, "50%_O'B\\");
  c.Texto("(F.FLG_CANCELADO IS NULL)");
  c.Ou({"P.HIPERTENSO = 'T'", "P.GESTANTE = 'T'"});
  EXPECT_EQ(c.Where(0),
            " WHERE (F.DATA BETWEEN :C1 AND :C2) AND (PF.CD_PROCED STARTING WITH :C3) AND (PF.CD_PROCED = :C4) AND "
            "(F.CD_MEDICO IN (:C5, :C6, :C7)) AND (P.NOME LIKE :C8 ESCAPE '\\') AND ((F.FLG_CANCELADO IS NULL)) AND "
            "(P.HIPERTENSO = 'T' OR P.GESTANTE = 'T') ");
  // Same parameters, other columns: the two parts can share one statement without binding a value
  // twice. A column given once, such as P.NOME, serves both.
  EXPECT_EQ(c.Where(1),
            " WHERE (S.DATA BETWEEN :C1 AND :C2) AND (S.CD_PROCED STARTING WITH :C3) AND (S.CD_PROCED = :C4) AND "
            "(S.CD_MEDICO IN (:C5, :C6, :C7)) AND (P.NOME LIKE :C8 ESCAPE '\\') AND ((F.FLG_CANCELADO IS NULL)) AND "
            "(P.HIPERTENSO = 'T' OR P.GESTANTE = 'T') ");
  // E continues an existing WHERE, so it starts with AND. The 32 characters end just before the
  // first closing parenthesis.
  EXPECT_EQ(c.E(1).substr(0, 32), " AND (S.DATA BETWEEN :C1 AND :C2");
  ASSERT_EQ(c.Parametros().size(), 8u);
  EXPECT_EQ(c.Parametros()[2].second.AsString(), "0301");
  EXPECT_EQ(c.Parametros()[7].second.AsString(), "%50\\%\\_O'B\\\\%");

  // The advanced filter's lines: bound values, a checked column, the caller's group.
  std::vector<TCondicaoFiltro> av = {{"", "NOME", "STARTING WITH", 'C', "O'BRIEN%"}, {"OR", "NMATRICULA", ">=", 'N', "10"}};
  TCondicoesRel a;
  a.Igual({"P.SEXO"}, Variant("F")).Avancado("P", av);
  // With another condition beside it, the filter's OR lines are wrapped in a group of their own;
  // otherwise AND would bind tighter and the second line would escape the P.SEXO condition. Alone,
  // below, they need no wrapping.
  EXPECT_EQ(a.Where(), " WHERE ((P.SEXO = :C1)) AND ((P.NOME STARTING WITH :C2) OR (P.NMATRICULA >= :C3)) ");
  EXPECT_EQ(a.Parametros()[1].second.AsString(), "O'BRIEN%");
  TCondicoesRel so;
  so.Avancado("P", av);
  EXPECT_EQ(so.Where(), " WHERE (P.NOME STARTING WITH :C1) OR (P.NMATRICULA >= :C2) ");
  // A column name and an operator cannot be bound as parameters, so both are checked and a bad one
  // throws instead of reaching the statement.
  for (const TCondicaoFiltro& ruimAv :
       {TCondicaoFiltro{"", "NOME; DROP", "=", 'C', "X"}, TCondicaoFiltro{"", "NOME", "= 1 OR 1 =", 'C', "X"}}) {
    TCondicoesRel r;
    EXPECT_THROW(r.Avancado("P", {ruimAv}), Exception) << ruimAv.Campo << ruimAv.Operador;
  }
  TCondicoesRel n;
  // Type 'N' converts the text to a number before binding, and "dez" is not one.
  EXPECT_THROW(n.Avancado("P", {{"", "NMATRICULA", "=", 'N', "dez"}}), EConvertError);
  EXPECT_EQ(TCondicoesRel().Where(), "");
}
