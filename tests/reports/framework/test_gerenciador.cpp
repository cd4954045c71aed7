// The layout manager over a fixture layout table: list, default, original,
// rename, new, copy, delete, and archives out and in.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <tuple>

#include "platform/core/settings.h"
#include "platform/ui/misc_controls.h"
#include "reports/framework/u_cache_layout.h"
#include "reports/framework/u_mm_relatorio.h"
#include "reports/framework/u_report_class.h"
#include "reports/framework/relatorio_teste.h"
#include "support_sessao/sessao.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

// Rows are counted, read and selected through this one path, written as form name, dot, component
// name; the client finds controls by such paths, so a rename in the form must be followed here.
const char* const kGrade = "frmRelatorios.dbgModelos";

// Sets up one test case. The module `m` is declared before the client `c`, so the client is
// destroyed first, while the database it uses is still there. `c` is a pointer because the session
// can be opened only after the constructor has filled the tables.
struct Gerenciador {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // `tela`: the name of the form that opens the manager (a menu action's form
  // brings that action's rights); `antes`: statements run before the session.
  explicit Gerenciador(bool linhas = true, const char* tela = nullptr, const std::vector<std::string>& antes = {}) {
    // A process-wide setting. The archive that a later test builds by hand is locked with the same
    // value, so the two must change together; otherwise that archive would be refused for its
    // password and not for the link inside it.
    Settings::Process().Set("Compactacao", "Senha", "senha-teste");
    {
      // The fixture's rows only, not the demo's layouts.
      TSQLConnection con;
      con.DatabaseName = m.dbs.main;
      con.ExecuteDirect("DELETE FROM RELATORIO");
    }
    if (linhas) {
      // The first argument after the database is the key (NOME), the second the text shown in the
      // grid. The title in each template tells later which layout was loaded. L1 and X1 are both
      // defaults, of different origins, so a change of default that spills over to another origin
      // shows up.
      test::GravaLayout(m.dbs.main, "L1", "MODELO A", "LISTA", test::Modelo("GRAVADO A"), "S");
      test::GravaLayout(m.dbs.main, "L2", "MODELO B", "LISTA", test::Modelo("GRAVADO B"));
      test::GravaLayout(m.dbs.main, "L3", "MODELO C", "LISTA", test::Modelo("GRAVADO C"));
      test::GravaLayout(m.dbs.main, "X1", "OUTRO", "OUTRA_ORIGEM", test::Modelo("OUTRO"), "S");
    }
    // These run after the fixture rows, so they can alter them, and before the session opens, so
    // whatever the session reads on starting already includes them.
    for (const std::string& sql : antes) test::Executa(m.dbs.main, sql);
    c = m.Abre(2);
    c->Run([tela] {
      test::TfrmTesteLista& f = test::frmTesteLista();
      TComponent& raiz = Session::Current().Root();
      // Only the owner differs between the two cases; the report handed over below is the list
      // form's in both. With `tela`, a bare form of that name is created under the session's root.
      TComponent& dono = tela ? static_cast<TComponent&>(raiz.Create<TForm>(tela)) : f;
      // The origin goes in as "lista" while the rows hold "LISTA". The tests expect the rows to be
      // listed all the same, and a new layout to be stored under the upper case form.
      AbreGerenciadorLayout(dono, "lista", "Lista de Pacientes", f.repLista, f.repLista);
    });
  }
  // Reads by the database's path and not through the client, so expectations are about what was
  // stored, not about what the form shows.
  std::string Db(const std::string& sql) { return test::Valor(m.dbs.main, sql); }
  // Keeps the grid's own order, so comparing the result also checks the sorting by description, on
  // which the row numbers used in the tests depend.
  std::vector<std::string> Lista() {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount(kGrade); ++i) r.push_back(c->Cell(kGrade, i, "DESCRICAO"));
    return r;
  }
  void Opcao(const char* item) { c->ClickNode("frmRelatorios.btnOpcoes", item); }
  void Responde(const std::string& texto) {
    // A failed ASSERT leaves this helper but not the test that called it, so later expectations
    // may fail as a consequence; the first failure is the one to read.
    ASSERT_EQ(c->TopForm(), "frmPergunta");
    c->Type("frmPergunta.edResposta", texto);
    c->Click("frmPergunta.btnOK");
  }
  // Closes the information boxes left open; returns their texts.
  std::vector<std::string> Fecha() {
    std::vector<std::string> t;
    // Closing one box may bring up the next, so the loop asks again after each answer. The texts
    // come back in the order the boxes were shown, and an empty vector means that nothing was
    // open.
    while (c->HasMessage()) {
      t.push_back(c->MessageText());
      c->Answer(mrOk);
    }
    return t;
  }
  // With no alert yet this gives an empty string, so a comparison fails with a readable text where
  // back() on an empty list would be undefined.
  std::string UltimoAlerta() { return c->Alerts().empty() ? std::string() : c->Alerts().back().text; }
  // The upload dialog receives `arquivo`, as the browser would send it.
  void Envia(const std::string& arquivo) {
    // Skips the HTTP request: the file is copied into the session's folder and the completion
    // event is fired by hand. Size and extension limits are therefore not exercised here; the
    // upload dialog's own test uses the client's Upload for them.
    ASSERT_EQ(c->TopForm(), "frmUploadLayout");
    c->Run([&] {
      TForm* f = Session::Current().Root().Find<TForm>("frmUploadLayout");
      auto* up = f->Find<TFileUpload>("UniUpload");
      std::string nome = fs::path(arquivo).filename().string();
      std::string destino = Session::Current().CacheFolder() + "up_teste_" + nome;
      // One test sends the same archive twice, and without overwriting the second copy would throw
      // if the first were still in the folder. Copying also leaves the caller's file in place for
      // the next send.
      fs::copy_file(arquivo, destino, fs::copy_options::overwrite_existing);
      up->OnCompleted(*up, nome, destino);
    });
  }
};

}  // namespace

TEST(Gerenciador, ListsTheOriginsLayoutsAndMarksOneDefaultInOneSave) {
  Gerenciador g;
  ASSERT_EQ(g.c->TopForm(), "frmRelatorios");
  EXPECT_EQ(g.c->Text("frmRelatorios"), ".: Gerenciador de Relatórios");
  EXPECT_EQ(g.Lista(), (std::vector<std::string>{"MODELO A", "MODELO B", "MODELO C"}));
  EXPECT_NE(g.c->CellRaw(kGrade, 0, 1).dump().find("checked.svg"), std::string::npos);
  EXPECT_NE(g.c->CellRaw(kGrade, 1, 1).dump().find("unchecked.svg"), std::string::npos);
  g.c->SelectRow(kGrade, 2);
  g.c->Click("frmRelatorios.btnPadrao");
  // Each row is joined as key plus flag. L1 loses its mark, L3 (row 2 of the grid) gains it, and
  // X1 keeps its own because it belongs to another origin. COALESCE keeps rows with a null origin
  // in the result, since in SQL a null compared with <> is not true.
  EXPECT_EQ(
      g.Db(
          "SELECT LIST(NOME || FLG_PADRAO, ',') FROM (SELECT NOME, FLG_PADRAO FROM RELATORIO WHERE COALESCE(ORIGEM, '') <> 'RECEITAS' ORDER BY NOME)"),
      "L1N,L2N,L3S,X1S");
  // The change must also leave a trace in the separate log database; how many rows it writes is
  // left open.
  EXPECT_NE(test::Valor(g.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'RELATORIO'"), "0");
  // A report form of the origin now prints that layout.
  g.c->Run([] {
    TReport& r = test::frmTesteLista().repLista;
    ASSERT_TRUE(CarregaLayoutPadrao(r, "LISTA"));
    EXPECT_EQ(r.GetTemplate().FindItem("lblTitulo")->text, "GRAVADO C");
  });
}

TEST(Gerenciador, OriginalLeavesTheOriginWithoutDefault) {
  Gerenciador g;
  // The reply has to be queued before the click, because the question comes up while the click is
  // being handled. Answering No must leave L1 as the default.
  g.c->AnswerNext(mrNo);
  g.c->Click("frmRelatorios.btnOriginal");
  EXPECT_EQ(g.Db("SELECT NOME FROM RELATORIO WHERE ORIGEM = 'LISTA' AND FLG_PADRAO = 'S'"), "L1");
  g.c->AnswerNext(mrYes);
  g.c->Click("frmRelatorios.btnOriginal");
  EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE ORIGEM = 'LISTA' AND FLG_PADRAO = 'S'"), "0");
  // The same check as for setting a default: clearing LISTA must not clear the mark of
  // OUTRA_ORIGEM.
  EXPECT_EQ(g.Db("SELECT FLG_PADRAO FROM RELATORIO WHERE NOME = 'X1'"), "S");
  EXPECT_EQ(g.UltimoAlerta(), "Modelo Original restaurado com sucesso!");
  g.c->Run([] {
    TReport& r = test::frmTesteLista().repLista;
    // With no row marked the loader returns false, the counterpart of the true expected after a
    // default has been chosen.
    EXPECT_FALSE(CarregaLayoutPadrao(r, "LISTA"));
  });
}

TEST(Gerenciador, RenameChecksTheNameAsItWillBeStored) {
  Gerenciador g;
  g.Opcao("Renomear");
  EXPECT_EQ(g.c->Text("frmPergunta.edResposta"), "MODELO A");
  // The name is trimmed and put in upper case before it is stored: "  modelo z " becomes "MODELO
  // Z".
  g.Responde("  modelo z ");
  EXPECT_EQ(g.Db("SELECT DESCRICAO FROM RELATORIO WHERE NOME = 'L1'"), "MODELO Z");
  EXPECT_EQ(g.UltimoAlerta(), "Layout renomeado com sucesso.");
  // The renamed row moves from first to last, as the list is sorted by description. That is why
  // row 2 is the one selected next.
  EXPECT_EQ(g.Lista(), (std::vector<std::string>{"MODELO B", "MODELO C", "MODELO Z"}));
  // A name typed in lower case is the same name once stored.
  g.c->SelectRow(kGrade, 2);
  g.Opcao("Renomear");
  g.Responde("modelo b");
  // The comparison is made on the stored form of the name, but the message quotes it as it was
  // typed.
  EXPECT_EQ(g.Fecha(),
            (std::vector<std::string>{"O nome escolhido (modelo b), já foi utilizado, escolha outro nome para o layout."}));
  EXPECT_EQ(g.UltimoAlerta(), "Operação cancelada.");
  EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE DESCRICAO = 'MODELO B'"), "1");
  g.Opcao("Renomear");
  // Blanks alone are trimmed to nothing, so they count as no name.
  g.Responde("   ");
  EXPECT_EQ(g.Fecha(), (std::vector<std::string>{"Nome de relatório inválido."}));
}

TEST(Gerenciador, NewStoresTheReportsTemplateAndCopyTheRowsLayout) {
  Gerenciador g;
  g.Opcao("Novo");
  g.Responde(" ");
  EXPECT_EQ(g.Fecha(), (std::vector<std::string>{"Nome de relatório inválido"}));
  // Novo is not chosen again: after a blank name the question is open once more, and this answer
  // goes to it.
  g.Responde("Relação de Atendimentos do Mês");
  EXPECT_EQ(g.UltimoAlerta(), "Layout criado com sucesso!");
  std::string nome = g.Db("SELECT NOME FROM RELATORIO WHERE DESCRICAO = 'RELAÇÃO DE ATENDIMENTOS DO MÊS'");
  // The key is built from the description, without accents and with underscores for blanks, and is
  // 20 characters long. Only its start is compared, because the rest need not be plain text from
  // the description.
  EXPECT_EQ(nome.size(), 20u);
  EXPECT_EQ(nome.rfind("RELACAO_", 0), 0u) << nome;
  // Origin and flag are read together: "LISTA" followed by "N", so a new layout does not become
  // the default.
  EXPECT_EQ(g.Db("SELECT ORIGEM || FLG_PADRAO FROM RELATORIO WHERE NOME = '" + nome + "'"), "LISTAN");
  // Novo stores the report's own template, whichever row is selected; Copiar, further down, stores
  // the selected row's layout.
  EXPECT_EQ(g.Db("SELECT LAYOUT FROM RELATORIO WHERE NOME = '" + nome + "'"), test::Modelo("MODELO PROPRIO"));
  // The same long name again: a key of its own, not a failed save.
  g.Opcao("Novo");
  // The two descriptions differ only after their 30th character, beyond the length of a key, so a
  // key simply cut from the text would be the same for both.
  g.Responde("Relação de Atendimentos do Mês 2");
  EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE DESCRICAO STARTING WITH 'RELAÇÃO'"), "2");
  // Three fixture rows of the origin plus the two just created; X1 is of another origin and not
  // listed.
  EXPECT_EQ(g.Lista().size(), 5u);

  g.c->SelectRow(kGrade, 1);  // MODELO B
  g.Opcao("Copiar");
  g.Responde("Cópia de B");
  EXPECT_EQ(g.UltimoAlerta(), "Layout copiado com Sucesso!");
  EXPECT_EQ(g.Db("SELECT LAYOUT FROM RELATORIO WHERE DESCRICAO = 'CÓPIA DE B'"), test::Modelo("GRAVADO B"));

  g.Opcao("Novo");
  g.c->Click("frmPergunta.btnCancelar");
  EXPECT_EQ(g.Fecha(), (std::vector<std::string>{"Você clicou em \"Cancelar\". O Relatório não foi Salvo"}));
  // Four fixture rows (X1 counts here), two from Novo and one from Copiar make 7, so the cancelled
  // one added nothing.
  EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE COALESCE(ORIGEM, '') <> 'RECEITAS'"), "7");
}

TEST(Gerenciador, DeleteRemovesTheRowAndItsCacheFile) {
  Gerenciador g;
  std::string arquivo;
  g.c->Run([&] {
    // Loading the layout is what writes its cache file. Without this step there would be no file,
    // and its absence after the deletion would prove nothing. The path is asked for inside Run
    // because the cache belongs to the session.
    CarregaLayoutRelatorio(test::frmTesteLista().repLista, "L3");
    arquivo = TCacheLayout::DaSessao().Arquivo("L3");
  });
  ASSERT_TRUE(fs::exists(arquivo));
  g.c->SelectRow(kGrade, 2);
  g.c->AnswerNext(mrYes);
  g.Opcao("Excluir");
  EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE NOME = 'L3'"), "0");
  EXPECT_EQ(g.UltimoAlerta(), "Modelo removido com sucesso!");
  EXPECT_FALSE(fs::exists(arquivo));
  EXPECT_EQ(g.Lista(), (std::vector<std::string>{"MODELO A", "MODELO B"}));
}

TEST(Gerenciador, AnEmptyListSaysSo) {
  Gerenciador g(false);
  EXPECT_EQ(g.c->RowCount(kGrade), 0);
  std::vector<std::string> msgs;
  // Boxes are closed after each action, so that none is left in the way of the next, and their
  // texts are gathered in order for a single comparison.
  auto junta = [&] {
    for (auto& t : g.Fecha()) msgs.push_back(t);
  };
  g.c->Click("frmRelatorios.btnPadrao");
  junta();
  // With rows present this button asks for confirmation; on an empty list it goes straight to the
  // message, so no answer is queued.
  g.c->Click("frmRelatorios.btnOriginal");
  junta();
  g.Opcao("Renomear");
  junta();
  g.Opcao("Excluir");
  junta();
  EXPECT_EQ(msgs, (std::vector<std::string>{"Nenhum relatório para ser alterado!", "Nenhum relatório para ser alterado!",
                                            "Selecione um relatório.", "Selecione um Relatório"}));
}

TEST(Gerenciador, ArchivesOutAndBackAsNewOrReplacingLayout) {
  Gerenciador g;
  g.c->SelectRow(kGrade, 1);  // MODELO B
  g.Opcao("Salvar em Arquivo");
  ASSERT_EQ(g.c->Downloads().size(), 1u);
  std::string arq;
  g.c->Run([&] { arq = REL().Path + g.c->Downloads()[0].name; });
  // Kept outside the session's folder and under a plain name, so the same archive can be sent
  // twice below.
  fs::path copia = g.m.dbs.dir / "layout.7z";
  fs::copy_file(arq, copia);

  // As a new layout.
  g.Opcao("Carregar de Arquivo");
  ASSERT_EQ(g.c->TopForm(), "frmCarregarLayout");
  g.c->Click("frmCarregarLayout.btnNovo");
  g.Envia(copia.string());
  // The name is asked for after the file has arrived, not before.
  g.Responde("Importado");
  EXPECT_EQ(g.Fecha(), (std::vector<std::string>{"Modelo importado com Sucesso!!!"}));
  EXPECT_EQ(g.Db("SELECT LAYOUT FROM RELATORIO WHERE DESCRICAO = 'IMPORTADO'"), test::Modelo("GRAVADO B"));
  // The live report took the archived design.
  g.c->Run([] { EXPECT_EQ(test::frmTesteLista().repLista.GetTemplate().FindItem("lblTitulo")->text, "GRAVADO B"); });

  // Replacing the selected one, whose cache file goes.
  EXPECT_EQ(g.Lista(), (std::vector<std::string>{"IMPORTADO", "MODELO A", "MODELO B", "MODELO C"}));
  // IMPORTADO now sorts first and pushes MODELO C from row 2 to row 3.
  g.c->SelectRow(kGrade, 3);  // MODELO C
  std::string cache;
  g.c->Run([&] {
    // Puts the current design of L3 in the cache first, so that the last check of the test has a
    // file to see disappear.
    CarregaLayoutRelatorio(test::frmTesteLista().repLista, "L3");
    cache = TCacheLayout::DaSessao().Arquivo("L3");
  });
  ASSERT_TRUE(fs::exists(cache));
  g.Opcao("Carregar de Arquivo");
  g.c->Click("frmCarregarLayout.btnSubstituir");
  g.Envia(copia.string());
  // Replacing asks for no name, as the row keeps its key and description; only its layout changes.
  // If the cached file stayed behind, a later load could still bring the old design.
  EXPECT_EQ(g.Fecha(), (std::vector<std::string>{"Layout importado com sucesso!!!"}));
  EXPECT_EQ(g.Db("SELECT LAYOUT FROM RELATORIO WHERE NOME = 'L3'"), test::Modelo("GRAVADO B"));
  EXPECT_FALSE(fs::exists(cache));
}

TEST(Gerenciador, UploadDialogSaysWhenTheServerRefusesTheFile) {
  Gerenciador g;
  fs::path copia = g.m.dbs.dir / "layout.7z";
  g.c->SelectRow(kGrade, 1);
  g.Opcao("Salvar em Arquivo");
  ASSERT_EQ(g.c->Downloads().size(), 1u);
  g.c->Run([&] { fs::copy_file(REL().Path + g.c->Downloads()[0].name, copia); });
  std::ifstream in(copia, std::ios::binary);
  // Read here so that the same bytes can go through Upload at the end, after the refused files.
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const char* const up = "frmUploadLayout.UniUpload";

  // 5120001 is one byte over the limit of 5120000 and gives 413, content too large. The other two
  // are small but of the wrong type and give 415; "layout.7z.exe" shows that the last extension is
  // the one that counts.
  for (auto [nome, tamanho, status] : std::vector<std::tuple<std::string, size_t, int>>{
           {"layout.7z", 5120001, 413}, {"layout.zip", 100, 415}, {"layout.7z.exe", 100, 415}}) {
    g.Opcao("Carregar de Arquivo");
    g.c->Click("frmCarregarLayout.btnNovo");
    ASSERT_EQ(g.c->TopForm(), "frmUploadLayout");
    EXPECT_EQ(g.c->Text("frmUploadLayout"), "Upload de Layouts do QUVO");
    EXPECT_EQ(g.c->Text("frmUploadLayout.lblArquivo"), "Por favor, selecione um Arquivo");
    EXPECT_EQ(g.c->Text(up), "Procurar...");
    EXPECT_EQ(g.c->Text("frmUploadLayout.btnCancelar"), "Cancelar");
    // value() returns its second argument when the property is missing, so a property that was not
    // sent fails the comparison instead of throwing.
    EXPECT_EQ(g.c->Get(up).props.value("sending", ""), "Efetuando Upload");
    EXPECT_EQ(g.c->Get(up).props.value("big", ""), "File is bigger than maximum allowed size");
    EXPECT_EQ(g.c->Get(up).props.value("max", 0), 5120000);
    EXPECT_EQ(g.c->Get(up).props.value("accept", ""), ".7z");
    UploadAnswer a = g.c->Upload(up, nome, std::string(tamanho, 'x'));
    EXPECT_EQ(a.status, status) << nome;
    // A refusal closes the dialog and leaves one message, so each turn of the loop has to start
    // again from the menu. The count of 4 is the untouched fixture.
    EXPECT_FALSE(g.c->IsShown("frmUploadLayout")) << nome;
    EXPECT_EQ(g.Fecha(), (std::vector<std::string>{"Erro ao efetuar o upload."})) << nome;
    EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE COALESCE(ORIGEM, '') <> 'RECEITAS'"), "4");
  }
  // The archive itself, as the browser sends it, is imported.
  g.Opcao("Carregar de Arquivo");
  g.c->Click("frmCarregarLayout.btnNovo");
  // The name comes with folders in front and in upper case. It is accepted, so the extension is
  // compared without regard to case.
  UploadAnswer a = g.c->Upload(up, "../../LAYOUT.7Z", bytes);
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.text, "ok");
  g.Responde("Importado");
  EXPECT_EQ(g.Fecha(), (std::vector<std::string>{"Modelo importado com Sucesso!!!"}));
  EXPECT_EQ(g.Db("SELECT LAYOUT FROM RELATORIO WHERE DESCRICAO = 'IMPORTADO'"), test::Modelo("GRAVADO B"));
}

TEST(Gerenciador, ArchivesOfOtherReportsOrUnsafeOnesAreRefused) {
  Gerenciador g;
  fs::path outro = g.m.dbs.dir / "outro.7z";
  g.c->Run([&] {
    // A separate owner and report on the stack, gone when the lambda ends. The archive is a proper
    // one, made by the same routine, so its belonging to another report is what gets it refused.
    TComponent dono(nullptr, "frmOutroRelatorio");
    TReport& rel = dono.Create<TReport>("repOutro");
    rel.SetTemplateOriginal(test::Modelo("OUTRO"));
    fs::copy_file(REL().Rel_SalvarLayoutArquivo(dono, rel, "OUTRA_ORIGEM", "Outro"), outro);
  });
  g.Opcao("Carregar de Arquivo");
  g.c->Click("frmCarregarLayout.btnNovo");
  g.Envia(outro.string());
  // The refusal comes before the name is asked for: the box is there without any Responde.
  EXPECT_EQ(g.Fecha(), (std::vector<std::string>{"Layout não pertence a este Relatório!!!"}));

  // An archive with a link in it.
  fs::path pasta = g.m.dbs.dir / "mau";
  fs::create_directories(pasta);
  fs::create_symlink("/etc/passwd", pasta / "CABREL.XML");
  // -snl stores the link itself and not the content it points to. The password goes in through
  // standard input, and ../mau.7z puts the archive one folder up, where Envia picks it up. The
  // command needs 7zz on the path.
  std::string cmd =
      "cd '" + pasta.string() + "' && printf 'senha-teste\\n' | 7zz a -snl -p -y ../mau.7z CABREL.XML >/dev/null 2>&1";
  // If the archiver is missing or fails, the test stops here and does not go on to send a file
  // that was not made.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  g.Opcao("Carregar de Arquivo");
  g.c->Click("frmCarregarLayout.btnNovo");
  g.Envia((g.m.dbs.dir / "mau.7z").string());
  auto msgs = g.Fecha();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].rfind("Erro ao importar o modelo!!!", 0), 0u) << msgs[0];
  EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE COALESCE(ORIGEM, '') <> 'RECEITAS'"), "4");

  // An empty file: the archiver's complaint names the file as the user sent it, never
  // where the server stored it.
  std::string sessao;
  g.c->Run([&] { sessao = Session::Current().CacheFolder(); });
  g.Opcao("Carregar de Arquivo");
  g.c->Click("frmCarregarLayout.btnNovo");
  // An empty file passes the upload's checks, hence the 200; it fails later, when the import tries
  // to open it.
  EXPECT_EQ(g.c->Upload("frmUploadLayout.UniUpload", "vazio.7z", "").status, 200);
  msgs = g.Fecha();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].rfind("Erro ao importar o modelo!!!", 0), 0u) << msgs[0];
  EXPECT_NE(msgs[0].find("vazio.7z"), std::string::npos) << msgs[0];
  EXPECT_EQ(msgs[0].find(sessao), std::string::npos) << msgs[0];
  EXPECT_EQ(msgs[0].find("up_"), std::string::npos) << msgs[0];
}

TEST(Gerenciador, HandlersFollowItemNamesIntoAnImportedLayout) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([&] {
    test::TfrmTesteLista& f = test::frmTesteLista();
    // Hooks are tied to an item's name, not to the item, so this one also applies to the lblTitulo
    // of a template loaded afterwards. It puts its text before the template's, giving "DO GANCHO
    // IMPORTADO".
    f.repLista.OnGetText("lblTitulo", [](report::HookContext& h) { h.Text = "DO GANCHO " + h.Text; });
    // No item has this name; the hook must be passed over without stopping the print.
    f.repLista.OnGetText("lblNaoExiste", [](report::HookContext& h) { h.Text = "NUNCA"; });
    std::string arq = Session::Current().CacheFolder() + "importado.json";
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the next lines read it.
    std::ofstream(arq) << test::Modelo("IMPORTADO");
    std::string saida = REL().Rel_AtribuiMetodosLayout(f, arq, f.repLista);
    EXPECT_TRUE(fs::exists(saida));
    ImprimeRelatorio("rpt_gancho", f.repLista);
  });
  std::string pdf;
  c->Run([&] {
    // The session has printed once, so one PDF is expected in its folder; with several, the last
    // one visited would be taken.
    for (auto& e : fs::directory_iterator(Session::Current().CacheFolder()))
      if (e.path().extension() == ".pdf") pdf = e.path().string();
  });
  std::string texto = test::TextoPdf(pdf);
  EXPECT_NE(texto.find("DO GANCHO IMPORTADO"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("NUNCA"), std::string::npos);
}

TEST(Gerenciador, EachChangeNeedsItsRightOnTheReportsMenuAction) {
  // The listing of patients is the form of the action "Rel_Pacientes"; user 2 holds
  // rows of the module, so a missing row or a right marked "N" holds the change back.
  struct Caso {
    const char* oque;
    const char* direitos;  // INC, ALT, EXC of user 2's row; nullptr: no row
    bool permite;
  } casos[] = {
      {"Padrão", "NSN", true},     {"Padrão", "SNS", false},     {"Original", "NSN", true}, {"Original", nullptr, false},
      {"Renomear", "NSN", true},   {"Renomear", "SNS", false},   {"Novo", "SNN", true},     {"Novo", "NSS", false},
      {"Copiar", "SNN", true},     {"Copiar", "NSS", false},     {"Excluir", "NNS", true},  {"Excluir", "SSN", false},
      {"Substituir", "NSN", true}, {"Substituir", "SNS", false}, {"Carregar", "SNN", true}, {"Carregar", "NSS", false},
  };
  // The verb names the right that each action needs and also fills the refusal message. Replacing
  // a layout counts as a change, while loading one as new counts as an inclusion.
  const std::map<std::string, std::string> verbo = {
      {"Padrão", "alterar"}, {"Original", "alterar"}, {"Renomear", "alterar"}, {"Substituir", "alterar"},
      {"Novo", "incluir"},   {"Copiar", "incluir"},   {"Carregar", "incluir"}, {"Excluir", "excluir"}};
  for (const Caso& k : casos) {
    // Her demo grants: rows of other options, so that one without this option's row has none of its rights.
    std::vector<std::string> antes = test::ConcessoesDemo();
    if (k.direitos) {
      const std::string d = k.direitos;
      // The three letters become the three columns: "NSN" gives INC N, ALT S, EXC N, so she may
      // change but not include or delete. The option is the form's name without its "frm".
      antes.push_back("INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Rel_Pacientes', 'VEL', '" +
                      d.substr(0, 1) + "', '" + d.substr(1, 1) + "', '" + d.substr(2, 1) + "')");
    }
    Gerenciador g(true, "frmRel_Pacientes", antes);
    TestClient& c = *g.c;
    ASSERT_EQ(c.TopForm(), "frmRelatorios");
    // Row 1 is not the default. With row 0, already marked, the permitted "Padrão" would change
    // nothing and the comparison of before and after would fail.
    c.SelectRow(kGrade, 1);
    const std::string oque = k.oque;
    const std::string antesPadrao =
        g.Db("SELECT LIST(NOME || FLG_PADRAO, ',') FROM (SELECT NOME, FLG_PADRAO FROM RELATORIO ORDER BY NOME)");
    if (oque == "Padrão") c.Click("frmRelatorios.btnPadrao");
    else if (oque == "Original") c.Click("frmRelatorios.btnOriginal");
    else if (oque == "Substituir" || oque == "Carregar") {
      g.Opcao("Carregar de Arquivo");
      // The choice between new and replace opens even without the right, since which right is
      // needed depends on the button pressed there.
      ASSERT_EQ(c.TopForm(), "frmCarregarLayout");
      c.Click(oque == "Substituir" ? "frmCarregarLayout.btnSubstituir" : "frmCarregarLayout.btnNovo");
    } else {
      g.Opcao(k.oque);
    }
    const std::string recusa = "Você não tem permissão para " + verbo.at(oque) + " os layouts deste relatório!";
    if (!k.permite) {
      // The refusal is the single box shown, and the manager is on top again: no question, name
      // prompt or upload dialog was opened.
      EXPECT_EQ(g.Fecha(), (std::vector<std::string>{recusa})) << k.oque;
      EXPECT_EQ(c.TopForm(), "frmRelatorios") << k.oque;
    } else if (oque == "Padrão") {
      EXPECT_EQ(g.Fecha(), std::vector<std::string>{}) << k.oque;
      EXPECT_NE(g.Db("SELECT LIST(NOME || FLG_PADRAO, ',') FROM (SELECT NOME, FLG_PADRAO FROM RELATORIO ORDER BY NOME)"),
                antesPadrao);
    } else if (oque == "Original" || oque == "Excluir") {
      // Its question is asked.
      ASSERT_TRUE(c.HasMessage()) << k.oque;
      EXPECT_NE(c.MessageText().find("Deseja realmente"), std::string::npos) << k.oque;
      // Being asked is proof enough that the right was accepted; No ends the case without touching
      // the rows.
      c.Answer(mrNo);
    } else if (oque == "Substituir" || oque == "Carregar") {
      EXPECT_EQ(c.TopForm(), "frmUploadLayout") << k.oque;
    } else {
      EXPECT_EQ(c.TopForm(), "frmPergunta") << k.oque;
    }
  }
}

TEST(Gerenciador, ACopyTakesANameNoOtherLayoutHas) {
  Gerenciador g;
  g.c->SelectRow(kGrade, 1);  // MODELO B
  g.Opcao("Copiar");
  // Trimmed and in upper case this is "MODELO C", which L3 already has. The message quotes it with
  // its blanks.
  g.Responde(" modelo c ");
  EXPECT_EQ(
      g.Fecha(),
      (std::vector<std::string>{"O nome escolhido ( modelo c ), já foi utilizado!, escolha outro nome para este modelo"}));
  EXPECT_EQ(g.UltimoAlerta(), "Operação cancelada!");
  EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE DESCRICAO = 'MODELO C'"), "1");
  // Still the three fixture rows of the origin, so the refused copy left nothing behind.
  EXPECT_EQ(g.Db("SELECT COUNT(*) FROM RELATORIO WHERE ORIGEM = 'LISTA'"), "3");
  // The row chosen is still the one copied.
  g.Opcao("Copiar");
  g.Responde("modelo d");
  EXPECT_EQ(g.Db("SELECT LAYOUT FROM RELATORIO WHERE DESCRICAO = 'MODELO D'"), test::Modelo("GRAVADO B"));
}
