// The register screen family, once, through a small member of its own over the
// street types: list, row change, Inserir, Alterar, Excluir, Salvar, Cancelar,
// navigation, insert-only mode and a merge that a fault leaves undone; and, on
// three of its members, a save that fails at any step.
#include <gtest/gtest.h>

#include <cctype>

#include "admin/f_agravo.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_main.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_tipologr.h"
#include "data/u_mensagens.h"
#include "platform/db/connection.h"
#include "platform/ui/actions.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/session.h"
#include "registers/f_cadastro.h"
#include "registers/fields/f_campo_customizado.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

class TfrmTiposTeste final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmTiposTeste(TComponent* owner) : TForm(owner, "frmTiposTeste"), TTelaCadastro(static_cast<TForm&>(*this)) {
    edNome.SetParent(&pnFiltros);
    edNome.Tag = 3;  // a filter: editable while browsing
    dbeCD_TIPOLOGR.SetParent(&tsCadastro);
    dbeTIPO.SetParent(&tsCadastro);
    dbeCD_TIPOLOGR.SetDataSource(&dsCadastro);
    dbeCD_TIPOLOGR.SetDataField("CD_TIPOLOGR");
    dbeTIPO.SetDataSource(&dsCadastro);
    dbeTIPO.SetDataField("TIPO");
    dbgLista.AddColumn("CD_TIPOLOGR", "Código");
    dbgLista.AddColumn("TIPO", "Tipo");
  }
  TEdit edNome{this, "edNome"};
  TDBEdit dbeCD_TIPOLOGR{this, "dbeCD_TIPOLOGR"};
  TDBEdit dbeTIPO{this, "dbeTIPO"};

 protected:
  TClientDataSet& Cadastro() override { return dm().cdsTipLogr; }
  const TClasse_Base& Classe() const override { return TTipologr; }
  TTextosCadastro Textos() const override {
    return {.Acao = "Cad_TiposTeste",
            .CampoChave = "CD_TIPOLOGR",
            .CampoNome = "TIPO",
            .Relatorio = "tipos",
            .Titulo = "Tipos",
            .Colunas = {{"TIPO", "Tipo", 80}}};
  }
  TComandoCadastro MontaPesquisa() override {
    TComandoCadastro q{TTipologr.Get_SQL(4) + " ORDER BY CD_TIPOLOGR"};
    q.Params.CreateParam("TIPO").SetAsString("%" + Trim(edNome.Text()) + "%");
    return q;
  }
  bool Verifica() override {
    if (Trim(Valor("TIPO")).empty()) return Falha("O tipo é obrigatório!", &dbeTIPO);
    return true;
  }
  std::string PerguntaExclusao() override { return "Excluir " + Valor("TIPO") + "?"; }
  TControl* CampoCodigo() override { return &dbeCD_TIPOLOGR; }
  TControl* CampoNome() override { return &dbeTIPO; }
  TEdit* FiltroNome() override { return &edNome; }
  bool TemUnificar() const override { return true; }
  std::string AjudaUnificar() override { return "Escolha dois tipos."; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string& Removido, const std::string& Fica) override {
    TParams p;
    p.CreateParam("FICA").SetAsInteger(StrToInt(Fica));
    p.CreateParam("REMOVIDO").SetAsInteger(StrToInt(Removido));
    TParams q;
    q.CreateParam("REMOVIDO").SetAsInteger(StrToInt(Removido));
    return {{"UPDATE RUAS SET CD_TIPOLOGR = :FICA WHERE CD_TIPOLOGR = :REMOVIDO", p},
            {"DELETE FROM TIPOLOGR WHERE CD_TIPOLOGR = :REMOVIDO", q}};
  }
  void MensagemUnificado(const std::string& r, const std::string& f) override {
    Mensagem("Unificado: " + r + " -> " + f, 2);
  }
};

// The message box that opened last, closed with OK.
std::string Fecha(TestClient& c) {
  EXPECT_TRUE(c.HasMessage());
  std::string t = c.HasMessage() ? c.MessageText() : std::string();
  if (c.HasMessage()) c.Answer(mrOk);
  return t;
}

void Abre(TestClient& c, int tag) {
  c.Run([tag] {
    TfrmTiposTeste& f = SessionInstance<TfrmTiposTeste>();
    f.Tag = tag;
    f.ShowModal();
  });
}

}  // namespace

TEST(Cadastro, BrowsesInsertsAltersDeletesAndCancels) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  Abre(*c, 0);
  ASSERT_EQ(c->TopForm(), "frmTiposTeste");
  // Browsing: the list tab, no navigation until a search has rows, saving off.
  EXPECT_FALSE(c->Visible("pnNavegar"));
  EXPECT_FALSE(c->Enabled("btnSalvar"));
  EXPECT_TRUE(c->Enabled("btnIncluir"));
  EXPECT_TRUE(c->Visible("btnUnificar"));

  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 8);
  EXPECT_TRUE(c->Visible("pnNavegar"));
  EXPECT_EQ(c->Text("lblRegistro"), "1/8");
  EXPECT_EQ(c->Text("dbeTIPO"), "ALAMEDA");
  // A row change reloads the record; the navigation moves the list.
  c->SelectRow("dbgLista", 2);
  EXPECT_EQ(c->Text("lblRegistro"), "3/8");
  EXPECT_EQ(c->Text("dbeTIPO"), c->Cell("dbgLista", 2, "TIPO"));
  c->Click("btnUltimo");
  EXPECT_EQ(c->Text("lblRegistro"), "8/8");
  c->Click("btnPrimeiro");
  EXPECT_EQ(c->Text("dbeTIPO"), "ALAMEDA");

  // Inserir: the record tab in edit; a failed check saves nothing.
  c->Click("btnIncluir");
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  EXPECT_FALSE(c->Enabled("btnIncluir"));
  EXPECT_FALSE(c->Visible("pnNavegar"));
  c->Click("btnSalvar");
  EXPECT_EQ(Fecha(*c), "O tipo é obrigatório!");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR"), "8");
  c->Type("dbeTIPO", "VIELA");
  c->Click("btnSalvar");
  EXPECT_EQ(Fecha(*c), "Registro salvo com sucesso!");
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_TIPOLOGR FROM TIPOLOGR WHERE TIPO = 'VIELA'"), "105");
  EXPECT_EQ(c->Text("dbeTIPO"), "VIELA");  // located in the list
  EXPECT_FALSE(c->Enabled("btnSalvar"));

  // Alterar, then Cancelar: nothing changes and the record shows the list's row.
  c->Click("btnAlterar");
  EXPECT_FALSE(c->Enabled("dbeCD_TIPOLOGR"));
  c->Type("dbeTIPO", "VIELA ESTREITA");
  c->Click("btnCancelar");
  EXPECT_EQ(c->Text("dbeTIPO"), "VIELA");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR WHERE TIPO = 'VIELA'"), "1");
  c->Click("btnAlterar");
  c->Type("dbeTIPO", "VIELA ESTREITA");
  c->Click("btnSalvar");
  EXPECT_EQ(Fecha(*c), "Registro salvo com sucesso!");
  EXPECT_EQ(test::Um(m.dbs, "SELECT TIPO FROM TIPOLOGR WHERE CD_TIPOLOGR = 105"), "VIELA ESTREITA");

  // Excluir: "No" keeps the row, "Yes" deletes it and refreshes the list.
  c->AnswerNext(mrNo);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Excluir VIELA ESTREITA?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR"), "9");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR"), "8");
  EXPECT_EQ(c->RowCount("dbgLista"), 8);

  // An empty list: Alterar and Excluir have nothing to act on.
  c->Type("edNome", "NADA ASSIM");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  c->Click("btnAlterar");
  EXPECT_EQ(Fecha(*c), "Nenhum registro foi selecionado!");
  c->Click("btnSair");
  EXPECT_NE(c->TopForm(), "frmTiposTeste");
}

TEST(Cadastro, InsertOnlyClosesOnlyAfterASuccessfulSave) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // The database refuses the row (a type already named so): the screen stays.
  test::Executa(m.dbs.main, "CREATE UNIQUE INDEX UQ_TIPOLOGR_TIPO ON TIPOLOGR (TIPO)");
  Abre(*c, 10);
  ASSERT_EQ(c->TopForm(), "frmTiposTeste");
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  c->Type("dbeTIPO", "RUA");
  c->Click("btnSalvar");
  while (c->HasMessage()) c->Answer(mrOk);
  EXPECT_EQ(c->TopForm(), "frmTiposTeste");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR WHERE TIPO = 'RUA'"), "1");
  // Mended, it saves and closes.
  c->Type("dbeTIPO", "RUELA");
  c->Click("btnSalvar");
  EXPECT_EQ(Fecha(*c), "Registro salvo com sucesso!");
  EXPECT_NE(c->TopForm(), "frmTiposTeste");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR WHERE TIPO = 'RUELA'"), "1");
  // Cancelar in insert-only mode closes without saving.
  Abre(*c, 10);
  c->Type("dbeTIPO", "OUTRO");
  c->Click("btnCancelar");
  EXPECT_NE(c->TopForm(), "frmTiposTeste");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR WHERE TIPO = 'OUTRO'"), "0");
}

TEST(Cadastro, MergeNeedsTwoRowsAndRunsAllOrNothing) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  Abre(*c, 0);
  c->Click("btnPesquisa");
  // Rows: 1 ALAMEDA, 8 AVENIDA, 31 ESTRADA, 63 PRAÇA, 81 RUA ...
  for (std::vector<int> rows : {std::vector<int>{1}, std::vector<int>{1, 2, 3}}) {
    c->SelectRows("dbgLista", rows);
    c->Click("btnUnificar");
    EXPECT_EQ(Fecha(*c), "Escolha dois tipos.");
  }
  const std::string avenidas = test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_TIPOLOGR = 8");
  const std::string ruas = test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_TIPOLOGR = 81");

  // A fault between the statements (the delete refused) leaves every row as it was.
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_TESTE 'recusado'");
  test::Executa(m.dbs.main, "CREATE TRIGGER T_TESTE FOR TIPOLOGR BEFORE DELETE AS BEGIN EXCEPTION E_TESTE; END");
  c->SelectRows("dbgLista", {1, 4});  // AVENIDA goes, RUA (clicked last, current) stays
  c->SelectRow("dbgLista", 4);
  c->AnswerNext(mrYes);
  const size_t antes = c->Messages().size();
  c->Click("btnUnificar");
  ASSERT_GT(c->Messages().size(), antes);
  const std::string pergunta = c->Messages()[antes];
  EXPECT_LT(pergunta.find("8-AVENIDA"), pergunta.find("Pelo:")) << pergunta;
  EXPECT_LT(pergunta.find("Pelo:"), pergunta.find("81-RUA")) << pergunta;
  EXPECT_NE(Fecha(*c).find("nada foi alterado"), std::string::npos);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_TIPOLOGR = 8"), avenidas);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR WHERE CD_TIPOLOGR = 8"), "1");
  const std::string auditoria =
      "SELECT COUNT(*) || '|' || COALESCE(LIST(ACAO || ':' || LOG), '') FROM LOG WHERE TABELA = 'TIPOLOGR'";
  EXPECT_EQ(test::Coluna(m.dbs.log, auditoria).front(), "0|");  // undone with the statements

  test::Executa(m.dbs.main, "DROP TRIGGER T_TESTE");
  c->SelectRows("dbgLista", {1, 4});
  c->SelectRow("dbgLista", 4);
  c->AnswerNext(mrYes);
  c->Click("btnUnificar");
  EXPECT_EQ(Fecha(*c), "Unificado: AVENIDA -> RUA");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_TIPOLOGR = 8"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RUAS WHERE CD_TIPOLOGR = 81"),
            std::to_string(StrToInt(avenidas) + StrToInt(ruas)));
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPOLOGR WHERE CD_TIPOLOGR = 8"), "0");
  EXPECT_EQ(c->RowCount("dbgLista"), 7);
  // One audit row naming the table, the code that went and the one that stays.
  EXPECT_EQ(test::Coluna(m.dbs.log, auditoria).front(),
            "1|EXECUTOU:Unificação de TIPOLOGR: 8 unificado em 81, que fica (Web)");
}

// Every register with a merge takes the delete right of its option for it: the
// button hidden and the handler refusing (whatever the browser sent) without it,
// offered with it and to a user whose permissions hold no row.
TEST(Cadastro, EveryMergeTakesTheRegistersDeleteRight) {
  const std::pair<const char*, const char*> telas[] = {
      {"frmTipo_Encaminhamento", "Cad_Tipo_Encaminhamento"},
      {"frmVacina", "Ate_Vacinas"},
      {"frmTipo_Falta_Ficha", "Cad_Motivo_Falta"},
      {"frmBairros", "acCadBairro"},
      {"frmLogradouros", "acCadLogradouro"},
      {"frmRacas_Cores", "Cad_Raca"},
      {"frmTipos_Atendimento", "Cad_Tipo_Atendimento"},
      {"frmServicos", "Cad_Servico"},
      {"frmTiposTeste", "Cad_TiposTeste"},
  };
  struct Direito {
    const char* nome;
    const char* exc;  // the flag of the option's row (none: no row at all)
    bool pode;
  } direitos[] = {{"sem linhas", nullptr, true}, {"com EXC", "S", true}, {"sem EXC", "N", false}};
  for (const Direito& d : direitos) {
    SCOPED_TRACE(d.nome);
    test::Modulo m;
    if (d.exc)
      for (const auto& [tela, acao] : telas)
        test::Executa(m.dbs.main, std::string("INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, '") +
                                      acao + "', 'VEL', 'S', 'S', '" + d.exc + "')");
    auto c = test::SessaoNaUnidade(m);
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    for (const auto& [tela, acao] : telas) {
      SCOPED_TRACE(tela);
      if (std::string(tela) == "frmTiposTeste") Abre(*c, 0);
      else c->Run([t = tela] { AbreTela(TPedidoTela{"", t, 0}); });
      test::FechaMensagens(*c);
      ASSERT_EQ(c->TopForm(), tela);
      EXPECT_EQ(c->Visible("btnUnificar"), d.pode);
      if (!d.pode) {
        TTelaCadastro* cadastro = nullptr;
        c->Run([&] {
          for (TComponent* x : Session::Current().Root().Components())
            if (x->Name() == tela) cadastro = dynamic_cast<TTelaCadastro*>(x);
        });
        ASSERT_NE(cadastro, nullptr);
        // The handler waits on its message: the closure holds nothing it reads after.
        c->Run([cadastro] { cadastro->btnUnificarClick(); });
        EXPECT_EQ(Fecha(*c), "Você não tem permissão para unificar registros neste cadastro!");
      }
      c->Click("btnSair");
      test::FechaMensagens(*c);
    }
  }
}

namespace {

// A member of the family on a save of its own: how it is opened and typed, the
// tables a failed save must leave as they were, what the screen must still show
// and what the save writes once it goes through.
struct TelaFalhaCadastro {
  const char* tela;
  void (*digita)(TestClient&);
  TClientDataSet& (*registro)();
  const char* tabelas;  // rows of the register's tables, one text a row
  std::vector<std::pair<const char*, const char*>> campos;
  const char* gravado;  // one value after the retry
  const char* esperado;
  int auditoria;  // audit rows the retry writes
};

const char* const kFalhaAplicacao = "Ocorreram Problemas...\n\nError writing data to the connection.";
const char* const kFalhaConexao = "Falha de conexão!";

void DigitaPaisFalha(TestClient& c) {
  c.Run([] { MainForm().aclMenu.Find("Cad_Nacionalidade")->Execute(); });
  c.Click("btnIncluir");
  c.Type("dbePais", "groenlândia");
  c.Type("dbeDESCRICAO", "groenlandês");
}

void DigitaBairroFalha(TestClient& c) {
  c.Run([] { AbreTela(TPedidoTela{"", "frmBairros", 0}); });
  c.Click("btnPesquisa");  // 00001 CENTRO first
  c.Click("btnAlterar");
  c.Type("dbeBAIRRO", "centro histórico");
}

// A problem with three CIDs, the last one current.
void DigitaAgravoFalha(TestClient& c) {
  c.Run([] { MainForm().aclMenu.Find("Cad_Agravo")->Execute(); });
  c.Click("btnIncluir");
  c.Type("dbeDE_AGRAVO", "arboviroses");
  int linha = 0;
  for (const char* cid : {"a90", "a91", "j069"}) {
    c.Key("dbgCids", vk::Down);
    c.Post("dbgCids", "edit", {{"row", linha++}, {"col", 0}, {"text", cid}});
    c.Key("dbgCids", vk::Up);
  }
}

std::string BasesFalhaCadastro(const test::Modulo& m, const char* tabelas) {
  std::string t;
  for (const std::string& l : test::Coluna(m.dbs.main, tabelas)) t += l + "\n";
  for (const std::string& l : test::Coluna(m.dbs.main, "SELECT TABELA || '|' || ID FROM PK ORDER BY 1")) t += l + "\n";
  return t + test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG").front();
}

}  // namespace

// The fault switch fails one step of a member's save: a row (refused, told by the
// provider), an audit row or the coordinator's commit (thrown, told as the
// exception hook tells it). A country included (main database: 1 the row, 4 the
// commit; log: 1 its audit row), a district changed (the same), a problem included
// with its CIDs (main: 9 an item's row, 12 the commit; log: 3 an item's audit
// row). The user is told once, in Portuguese; nothing is written; the record is as
// typed and in edit, on a screen still in edit, the items on the row the user was
// on; once the fault is lifted the same Salvar goes through.
TEST(Cadastro, ASaveFailingAtAnyStepIsToldOnceAndKeepsTheRecordAsTypedInEdit) {
  const TelaFalhaCadastro telas[] = {
      {"frmPaises",
       DigitaPaisFalha,
       []() -> TClientDataSet& { return dmVel().cdsPais; },
       "SELECT CD_NACIONALIDADE || '|' || COALESCE(PAIS, '') || '|' || COALESCE(DESCRICAO, '') FROM NACIONALIDADE "
       "ORDER BY 1",
       {{"dbeCD_NACIONALIDADE", "000"}, {"dbePais", "GROENLÂNDIA"}, {"dbeDESCRICAO", "GROENLANDÊS"}},
       "SELECT PAIS || '|' || DESCRICAO FROM NACIONALIDADE WHERE CD_NACIONALIDADE = '000'",
       "GROENLÂNDIA|GROENLANDÊS",
       1},
      {"frmBairros",
       DigitaBairroFalha,
       []() -> TClientDataSet& { return dm().cdsBairro; },
       "SELECT CD_BAIRRO || '|' || COALESCE(DESCRICAO, '') || '|' || COALESCE(CD_MUNICIPIO, '') FROM REGIAO ORDER BY 1",
       {{"dbeCD_BAIRRO", "00001"}, {"dbeBAIRRO", "CENTRO HISTÓRICO"}},
       "SELECT DESCRICAO FROM REGIAO WHERE CD_BAIRRO = '00001'",
       "CENTRO HISTÓRICO",
       1},
      {"frmAgravo",
       DigitaAgravoFalha,
       []() -> TClientDataSet& { return dmVel().cdsAgravo; },
       "SELECT 'A' || CD_AGRAVO || '|' || DE_AGRAVO FROM AGRAVO UNION ALL "
       "SELECT 'I' || CD_AGRAVO || '|' || CD_CID FROM AGRAVO_ITENS ORDER BY 1",
       {{"dbeDE_AGRAVO", "ARBOVIROSES"}},
       "SELECT LIST(CD_CID, ',') FROM (SELECT I.CD_CID FROM AGRAVO A JOIN AGRAVO_ITENS I ON I.CD_AGRAVO = "
       "A.CD_AGRAVO WHERE A.DE_AGRAVO = 'ARBOVIROSES' ORDER BY I.CD_CID)",
       "A90.,A91.,J06.9",
       4},
  };
  const struct {
    int tela;
    const char* passo;
    bool log;
    int n;
    const char* mensagem;
  } casos[] = {
      {0, "the row", false, 1, kFalhaAplicacao},       {0, "the audit row", true, 1, kFalhaConexao},
      {0, "the commit", false, 4, kFalhaConexao},      {1, "the row", false, 1, kFalhaAplicacao},
      {1, "the audit row", true, 1, kFalhaConexao},    {1, "the commit", false, 4, kFalhaConexao},
      {2, "an item's row", false, 9, kFalhaAplicacao}, {2, "an item's audit row", true, 3, kFalhaConexao},
      {2, "the commit", false, 12, kFalhaConexao},
  };
  test::GravacaoForcada forcada;
  for (const auto& caso : casos) {
    const TelaFalhaCadastro& tela = telas[caso.tela];
    SCOPED_TRACE(std::string(tela.tela) + ": " + caso.passo);
    test::Modulo m;
    auto c = test::SessaoNaUnidade(m);
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    tela.digita(*c);
    test::FechaMensagens(*c);
    ASSERT_EQ(c->TopForm(), tela.tela);
    const std::string antes = BasesFalhaCadastro(m, tela.tabelas);
    const size_t mensagens = c->Messages().size();
    EXPECT_TRUE(test::ClicaComFalha(*c, "btnSalvar", caso.n, caso.log ? m.dbs.log : m.dbs.main));
    ASSERT_EQ(c->Messages().size(), mensagens + 1);
    EXPECT_EQ(c->Messages().back(), caso.mensagem);
    test::FechaMensagens(*c);
    EXPECT_EQ(BasesFalhaCadastro(m, tela.tabelas), antes);
    ASSERT_EQ(c->TopForm(), tela.tela);
    bool editando = false;
    c->Run([&] { editando = EmEdicao(tela.registro()); });
    EXPECT_TRUE(editando);
    EXPECT_TRUE(c->Enabled("btnSalvar"));
    EXPECT_FALSE(c->Enabled("btnIncluir"));
    for (const auto& [campo, texto] : tela.campos) EXPECT_EQ(c->Text(campo), texto) << campo;
    if (caso.tela == 2) {
      std::vector<std::string> cids;
      for (int i = 0; i < c->RowCount("dbgCids"); ++i) cids.push_back(c->Cell("dbgCids", i, "CD_CID"));
      EXPECT_EQ(cids, (std::vector<std::string>{"A90.", "A91.", "J06.9"}));
      int atual = 0;
      c->Run([&] { atual = frmAgravo().cdsItAgravo.RecNo(); });
      EXPECT_EQ(atual, 3);
    }
    // The fault lifted: the same Salvar goes through, with its audit rows.
    c->Click("btnSalvar");
    EXPECT_EQ(c->Messages().back(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
    EXPECT_FALSE(c->Enabled("btnSalvar"));
    EXPECT_EQ(test::Um(m.dbs, tela.gravado), tela.esperado);
    EXPECT_EQ(std::stoi(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG").front()) -
                  std::stoi(antes.substr(antes.rfind('\n') + 1)),
              tela.auditoria);
  }
}

// The description searches of the registers: a text as long as the column finds the
// row that holds it, a longer one (which no row holds) lists nothing and says
// nothing, and a fragment still finds the row. Bound between "%", the whole text
// outgrew the column and the engine stopped the list with its truncation error.
namespace {

struct BuscaDescricao {
  const char* tela;
  const char* edit;
  const char* tabela;
  const char* chave;
  const char* codigo;  // a key no seeded row has, as SQL
  const char* coluna;
  const char* outras = "";         // more columns of the row, each after ", "
  const char* outrosValores = "";  // their values, as SQL
  const char* grade = nullptr;     // the list's column showing it, when named otherwise
  const char* prefixo = "QWZ";     // of the row's text, its fragment; lower case, the text is
  const char* depois = nullptr;    // a statement the list needs beside the row
  void (*abre)() = nullptr;        // the screen's opener, when no name opens it
};

void BuscasDeDescricao(const std::vector<BuscaDescricao>& buscas) {
  test::Modulo m;
  std::vector<std::string> valores;
  for (const BuscaDescricao& b : buscas) {
    const int tamanho = std::stoi(
        test::Um(m.dbs, std::string("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                    "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = '") +
                            b.tabela + "' AND R.RDB$FIELD_NAME = '" + b.coluna + "'"));
    const std::string prefixo = b.prefixo;
    ASSERT_GT(tamanho, static_cast<int>(prefixo.size()) + 1) << b.tabela << "." << b.coluna;
    const char letra = std::islower(static_cast<unsigned char>(prefixo[0])) ? 'k' : 'K';
    valores.push_back(prefixo + std::string(static_cast<size_t>(tamanho) - prefixo.size(), letra));
    test::Executa(m.dbs.main, std::string("INSERT INTO ") + b.tabela + " (" + b.chave + ", " + b.coluna + b.outras +
                                  ") VALUES (" + b.codigo + ", '" + valores.back() + "'" + b.outrosValores + ")");
    if (b.depois) test::Executa(m.dbs.main, b.depois);
  }
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  for (size_t i = 0; i < buscas.size(); ++i) {
    const BuscaDescricao& b = buscas[i];
    const std::string& valor = valores[i];
    SCOPED_TRACE(b.tela);
    if (b.abre) c->Run(b.abre);
    else c->Run([t = b.tela] { AbreTela(TPedidoTela{"", t, 0}); });
    test::FechaMensagens(*c);
    ASSERT_EQ(c->TopForm(), b.tela);
    std::string fragmento = std::string(b.prefixo) + "K";
    for (char& ch : fragmento) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    test::ConfereBuscaDescricao(
        *c, b.tela, b.edit, [&] { c->Click("btnPesquisa"); }, valor, fragmento, "dbgLista", b.grade ? b.grade : b.coluna);
    c->Click("btnSair");
    test::FechaMensagens(*c);
  }
}

}  // namespace

TEST(Cadastro, ADescriptionSearchAsLongAsTheColumnOrLongerIsNoError) {
  BuscasDeDescricao({
      {"frmRacas_Cores", "edNome", "RACA", "CD_RACA", "'97'", "RACA"},
      {"frmEspecialidades", "edNome", "ESPECIALIDADES", "CD_ESPEC", "'997'", "ESPECIFICACAO"},
      {"frmTipo_Ficha", "edNome", "TIPOFICHA", "CD_TIPOFICHA", "'997'", "TIPOFICHA"},
      {"frmClassificacao_Risco", "edNome", "RISCO", "CD_RISCO", "99701", "DE_RISCO"},
      {"frmAgravo", "edNome", "AGRAVO", "CD_AGRAVO", "99701", "DE_AGRAVO"},
      {"frmVigilancia_Tipo", "edNome", "VIG_TIPO", "CD_VIG_TIPO", "'97'", "DE_VIG_TIPO"},
      {"frmGrupo_Servico", "edNome", "CADSERVICO_GRUPO", "CD_GRUPO_SERVICO", "99701", "DE_GRUPO_SERVICO"},
      {"frmTipos_Atendimento", "edNome", "TU_TIPO_ATENDIMENTO", "CD_TIPO_ATEND", "'997'", "DE_TIPO_ATEND"},
      {"frmTipos_Identidade", "edNome", "TIPOIDENTIDADE", "CD_TIPOIDENT", "'97'", "TIPO"},
      {"frmTurnos", "edNome", "TURNO", "CD_TURNO", "99701", "DESCRICAO"},
      {"frmSintoma", "edPesquisa", "SINTOMA", "CD_SINTOMA", "99701", "DE_SINTOMA"},
      {"frmPonto_Agendamento_Transp", "edNome", "AGENDATRANSP_PONTO", "CD_AGENDATRANSP_PONTO", "99701",
       "DE_AGENDATRANSP_PONTO"},
      {"frmTipo_Agendamento_Transp", "edNome", "AGENDATRANSP_TIPO", "CD_AGENDATRANSP_TIPO", "99701", "DE_AGENDATRANSP_TIPO"},
      {"frmVeiculos", "edNome", "VEIC", "CD_VEICULO", "'QWZ97'", "DESCRICAO"},
      {"frmMotoristas", "edNome", "CADFUNC", "CD_FUNC", "'QWZ97'", "NOME"},
      {"frmViagens_Tipos_Lanctos", "edNome", "VIAGEM_TIPOS_LANCTOS", "CD_VIAGEM_TP_LANCTO", "99701", "DE_VIAGEM_TP_LANCTO"},
      {"frmStatus_Encaminhamento", "edNome", "ENCA_STATUS", "ID_ENCA_STATUS", "99701", "DE_ENCA_STATUS"},
      {"frmTipo_Vaga_Encaminhamento", "edNome", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "'QWZ97'", "DE_ENCA_TIPO_VAGA"},
  });
}

// The same of the registers whose list statement is their own.
TEST(Cadastro, ADescriptionSearchOfItsOwnStatementAsLongAsTheColumnOrLongerIsNoError) {
  BuscasDeDescricao({
      {"frmFeriados", "edNome", "FERIADO", "DT_FERIADO", "'2098-12-25'", "DE_FERIADO"},
      {"frmTipo_Vaga", "edNome", "TIPO_VAGA", "CD_TIPO_VAGA", "99701", "DE_TIPO_VAGA"},
      {"frmCID", "edNome", "CID", "CD_CID", "'Q99.7'", "DESCRICAO"},
      {"frmServicos", "edNome", "CADSERVICO", "CD_SERVICO", "99701", "DE_SERVICO"},
      {.tela = "frmPerfis",
       .edit = "edLogin",
       .tabela = "USUARIOS",
       .chave = "CODIGO",
       .codigo = "99701",
       .coluna = "NOME",
       .outras = ", FLG_PERFIL",
       .outrosValores = ", 'S'",
       .depois = "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO) VALUES (99701, 'acModulo_Vel', 'VEL')"},
      // A user of no permission rows reaches every action: he is listed; logins are in
      // lower case.
      {.tela = "frmUsuarios",
       .edit = "edLogin",
       .tabela = "USUARIOS",
       .chave = "CODIGO",
       .codigo = "99702",
       .coluna = "NOME",
       .prefixo = "qwy"},
      {"frmTipo_Anexo", "edNome", "TIPO_ANEXO", "ID_TIPO_ANEXO", "99701", "DE_TIPO_ANEXO"},
      {"frmBairros", "edNome", "REGIAO", "CD_BAIRRO", "'Q9701'", "DESCRICAO"},
      {"frmMunicipios", "edNome", "CADMUN", "CD_MUNICIPIO", "'9999701'", "MUNICIPIO", ", UF", ", 'MG'"},
      {"frmLogradouros", "edNome", "RUAS", "CD_LOGRADOURO", "99701", "NOME"},
      {"frmEnca_Modelo", "edNome", "ENCA_MODELO", "CD_ENCA_MODELO", "99701", "DE_ENCA_MODELO"},
      {"frmEntidades", "edNome", "TELEFONES_UTEIS", "CONT", "99701", "LUGAR"},
      {"frmTipo_Encaminhamento", "edNome", "TIPOENCA", "CD_ENCAM", "99701", "DESCRICAO"},
      {"frmTipo_Falta_Ficha", "edNome", "FICHAATENDIMENTO_MOTIVO_FALTA", "CD_MOTIVO_FALTA", "99701", "DE_MOTIVO_FALTA"},
      {"frmQuestionario", "edPesquisa", "QUESTIONARIO", "CD_QUESTIONARIO", "99701", "DE_QUESTIONARIO"},
      {.tela = "frmCampo_Customizado",
       .edit = "edPesquisa",
       .tabela = "CAMPO_CUSTOMIZADO",
       .chave = "ID_CAMPO",
       .codigo = "99701",
       .coluna = "ROTULO",
       .outras = ", ORIGEM",
       .outrosValores = ", 'FICHAATENDIMENTO'",
       .abre =
           [] {
             TfrmCampo_Customizado& f = frmCampo_Customizado();
             f.vOrigem = "FICHAATENDIMENTO";
             f.vQuestionario.clear();
             f.ShowModal();
           }},
      {.tela = "frmVacina_Lotes_ESUS",
       .edit = "edNome",
       .tabela = "PNI_VACINA",
       .chave = "CD_VACINA",
       .codigo = "99701",
       .coluna = "DE_VACINA",
       .grade = "DE_PNI_VACINA",
       .depois = "INSERT INTO PNI_LOTE (CD_VACINA, LOTE) VALUES (99701, 'QWZ97')"},
      {"frmVacina", "edNome", "CADVACINA", "CD_VACINA", "99701", "DE_VACINA"},
      {"frmGrupo_Vacina", "edNome", "CADVACINA_GRUPO", "CD_CADVACINA_GRUPO", "99701", "DE_CADVACINA_GRUPO"},
      {"frmVacina_Campanha", "edNome", "VACINA_CAMPANHA", "CD_CAMPANHA", "99701", "DE_CAMPANHA"},
      {"frmHD_Exames", "edPesquisa", "EXA_HIPERDIA", "CD_EXA_HIPERDIA", "'Q7'", "DE_EXA_HIPERDIA"},
      {"frmHD_Medicamentos", "edPesquisa", "MED_HIPERDIA", "CD_MED_HIPERDIA", "'Q7'", "DE_MED_HIPERDIA"},
      {"frmPrescricao_Modelo", "edPesquisa", "PRESCRICAO_MODELO", "CD_PRESCRICAO_MODELO", "99701", "DE_PRESCRICAO_MODELO"},
      {"frmReceita_Modelo", "edPesquisa", "RECEITA_MODELO", "CD_RECEITA_MODELO", "99701", "DE_RECEITA_MODELO"},
      {"frmPosologia", "edPesquisa", "POSOLOGIA", "CD_POSOLOGIA", "'Q9701'", "DE_POSOLOGIA"},
      {"frmOutros_Medicamentos", "edPesquisa", "CADEST_OUTROS", "CD_MEDICAMENTO", "99701", "DISC1"},
  });
}
