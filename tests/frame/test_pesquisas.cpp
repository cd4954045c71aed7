// The generic search dialog, its openers and the pickers: the SQL they build
// (search values always parameters), a round trip through the test client, the
// "Novo" button and the preferences they keep.
#include <gtest/gtest.h>

#include "frame/f_pesq_cid.h"
#include "frame/f_pesq_lista.h"
#include "frame/f_pesq_lotacao.h"
#include "frame/f_pesq_procedimento_sus.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesq_profissional_generica.h"
#include "frame/f_filtro_avancado.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;
using test::Coluna;

namespace {

// Turns the parameters into one line, name=value joined with semicolons, so a case can state them
// as text. A query without parameters gives an empty string.
std::string Parametros(const TConsultaPesquisa& q) {
  std::string r;
  for (const auto& [n, v] : q.Parametros) r += (r.empty() ? "" : ";") + n + "=" + v.AsString();
  return r;
}

// A dataset of the session with one text field, for the field openers.
TClientDataSet& Destino() {
  // Finds the dataset under the session's root or makes it on the first call, so every opener
  // within one session writes to the same field. It must be called inside Run, where there is a
  // current session.
  TComponent& root = Session::Current().Root();
  if (auto* c = root.Find<TClientDataSet>("cdsDestino")) return *c;
  TClientDataSet& c = root.Create<TClientDataSet>("cdsDestino");
  c.FieldDefs.push_back(FieldDef("CODIGO", ftString, 20));
  c.CreateDataSet();
  // One posted row gives the field a record to hold its value; without it the openers would have
  // no row to write to.
  c.Append();
  c.Post();
  return c;
}

// Reads the field inside the session and brings the text out, so it can be compared between two
// steps of the client.
std::string ValorDestino(TestClient& c) {
  std::string v;
  c.Run([&] { v = Destino().FieldByName("CODIGO").AsString(); });
  return v;
}

}  // namespace

TEST(PesquisaSimples, SqlTextRoutinesAndTheSearchAsATableOfCases) {
  EXPECT_EQ(NomeCampoSemAlias("C.NOME"), "NOME");
  EXPECT_EQ(NomeCampoSemAlias("NOME"), "NOME");
  EXPECT_EQ(ConectorWhere("SELECT * FROM X where A = 1"), " AND ");
  EXPECT_EQ(ConectorWhere("SELECT * FROM X"), " WHERE ");

  // One search: the dialog's settings, the typed text and the match mode (0 begins with, 1
  // contains), followed by the SQL, parameters and grid columns they must give.
  struct Caso {
    const char* tabela;
    const char* codigo;
    const char* nome;
    const char* filtro;
    const char* texto;
    int opcao;
    const char* sql;
    const char* params;
    std::vector<std::string> colunas;
  };
  // With two name columns only the first is searched. An empty text adds no condition. A bare
  // filter is put in brackets after WHERE, while one that brings its own WHERE is used as it
  // stands. The text is trimmed and put in capitals, and its quote stays single because it travels
  // as a parameter.
  const Caso casos[] = {
      {"CADSOCIAL",
       "NMATRICULA",
       "NOME, CPF",
       "",
       "ANA",
       0,
       "SELECT NMATRICULA, NOME, CPF FROM CADSOCIAL WHERE  UPPER(NOME) LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))",
       "PESQUISA_CONTEUDO=ANA%",
       {"NMATRICULA", "NOME", "CPF"}},
      {"CADSOCIAL P",
       "P.NMATRICULA",
       "P.NOME",
       "",
       "",
       0,
       "SELECT P.NMATRICULA, P.NOME FROM CADSOCIAL P",
       "",
       {"NMATRICULA", "NOME"}},
      {"CADSOCIAL",
       "NMATRICULA",
       "NOME",
       "ATIVO = 'T'",
       "ANA",
       1,
       "SELECT NMATRICULA, NOME FROM CADSOCIAL WHERE (ATIVO = 'T')  AND  UPPER(NOME) LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))",
       "PESQUISA_CONTEUDO=%ANA%",
       {"NMATRICULA", "NOME"}},
      {"CADSOCIAL",
       "NMATRICULA",
       "NOME",
       " WHERE ATIVO = 'T'",
       "  d'ávila ",
       0,
       "SELECT NMATRICULA, NOME FROM CADSOCIAL WHERE ATIVO = 'T' AND  UPPER(NOME) LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))",
       "PESQUISA_CONTEUDO=D'ÁVILA%",
       {"NMATRICULA", "NOME"}},
  };
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([&] {
    for (const Caso& k : casos) {
      // A fresh form for each case, so no setting carries over. It is freed at the end of the
      // loop, which also lets the next case use the same name.
      TfrmPesquisa_Simples& f = Session::Current().Root().Create<TfrmPesquisa_Simples>("frmCaso");
      f.Tabela = k.tabela;
      f.Campo_Codigo = k.codigo;
      f.Campo_Nome = k.nome;
      f.Filtro = k.filtro;
      // The columns are made from the code and name fields, so those must be set before this call.
      f.ConfiguraColunas();
      f.edConteudo.SetText(k.texto);
      f.cmbOpcao.SetItemIndex(k.opcao);
      TConsultaPesquisa q = f.MontaSQL();
      EXPECT_EQ(q.SQL, k.sql) << k.nome;
      EXPECT_EQ(Parametros(q), k.params) << k.nome;
      std::vector<std::string> colunas;
      // The grid takes the names without their table alias: P.NOME in the SQL is the column NOME
      // here.
      for (int i = 0; i < f.dbgLista.ColumnCount(); ++i) colunas.push_back(f.dbgLista.Columns(i).FieldName);
      EXPECT_EQ(colunas, k.colunas) << k.nome;
      // Each text runs on the schema.
      EXPECT_NO_THROW(f.Pesquisa()) << k.sql;
      Session::Current().Root().Free(&f);
    }
  });
}

namespace {

// Opens user 2 and confirms UBS CENTRO by a double click, leaving the main form on top. The
// dialogs that depend on the session's unit rely on this choice.
std::unique_ptr<TestClient> SessaoPesquisas(test::Modulo& m) {
  auto c = m.Abre(2);
  c->SelectRow("dbgUnidades", 1);  // UBS CENTRO (1)
  c->DblClick("dbgUnidades");
  return c;
}

}  // namespace

TEST(PesquisaSimples, AFieldSearchRoundTripKeepsTheMatchModeOfItsTable) {
  test::Modulo m;
  auto c = SessaoPesquisas(m);
  // Run returns while the dialog is still open. The client then works it step by step, and the
  // field is filled once a row is confirmed.
  c->Run([] { PesquisaCampo("CID", "CID", "CD_CID", "DESCRICAO", Destino().FieldByName("CODIGO")); });
  ASSERT_EQ(c->TopForm(), "frmPesquisa_Simples");
  EXPECT_EQ(c->Text("frmPesquisa_Simples"), ".: Pesquisando CID");
  EXPECT_FALSE(c->Visible("btnnovo"));
  // There is no list yet, so there is nothing to confirm. The button is enabled only while the
  // list has rows.
  EXPECT_FALSE(c->Enabled("btnok"));
  EXPECT_EQ(c->Text("pnRecNo"), "0/0");
  EXPECT_EQ(c->Items("cmbOpcao"), (std::vector<std::string>{"Começando com", "Contendo"}));
  // "Contendo" finds inside the text; a quote is searched as itself.
  c->Choose("cmbOpcao", "Contendo");
  c->Type("edConteudo", "d'x");
  c->Key("edConteudo", vk::Return);
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  EXPECT_FALSE(c->Enabled("btnok"));
  c->Type("edConteudo", "SÃO");
  c->Click("btnPesquisa");
  // The two rows are HIPERTENSÃO and SUPERVISÃO: the text sits inside the word, so "Começando com"
  // would have found neither.
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  EXPECT_EQ(c->Columns("dbgLista"), (std::vector<std::string>{"CD_CID", "DESCRICAO"}));
  EXPECT_EQ(c->Cell("dbgLista", 0, "DESCRICAO"), "HIPERTENSÃO ESSENCIAL (PRIMÁRIA)");  // sorted by the name
  EXPECT_EQ(c->Text("pnRecNo"), "1/2");
  c->SelectRow("dbgLista", 1);
  EXPECT_EQ(c->Text("pnRecNo"), "2/2");
  // Return in the list confirms the selected row, here the second one, just as the button would.
  c->Key("dbgLista", vk::Return);
  EXPECT_EQ(c->TopForm(), "MainForm");
  EXPECT_EQ(ValorDestino(*c), "Z34.9");
  // The match mode is stored per user under PESQ_ and the table's name. The value 1 is the index
  // of "Contendo".
  EXPECT_EQ(Coluna(m.dbs.main, "SELECT TELA || '=' || VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 2"),
            (std::vector<std::string>{"PESQ_CID=1"}));

  // The next search of the same table opens in "Contendo"; another table's in its own mode.
  c->Run([] { PesquisaCampo("CID", "CID", "CD_CID", "DESCRICAO", Destino().FieldByName("CODIGO")); });
  EXPECT_EQ(c->Text("cmbOpcao"), "Contendo");
  c->Click("btncancel");
  EXPECT_EQ(ValorDestino(*c), "Z34.9");  // cancelled: the field as it was, and no message
  EXPECT_TRUE(c->Messages().empty());
  c->Run([] {
    PesquisaCampo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", Destino().FieldByName("CODIGO"));
  });
  // ESPECIALIDADES has no stored mode for this user, so the dialog starts with the first choice
  // and not with the one last used for CID.
  EXPECT_EQ(c->Text("cmbOpcao"), "Começando com");
  c->Click("btnPesquisa");  // an empty text lists every row
  EXPECT_GE(c->RowCount("dbgLista"), 3);
  c->Click("btncancel");

  // An edit opener says when nothing was chosen.
  c->Run([] {
    TEdit& e = Session::Current().Root().Create<TEdit>("edTeste");
    PesquisaEdit("CID", "CID", "CD_CID", "DESCRICAO", e);
  });
  c->Click("btncancel");
  // This is the only message of the whole session: the cancelled field search before it stayed
  // silent, while the one for an edit speaks up.
  EXPECT_EQ(c->Messages(), (std::vector<std::string>{"Nenhum Registro foi Selecionado!"}));
}

TEST(PesquisaSimples, NovoOpensTheRegisterWithTag10AndSearchesAgain) {
  test::Modulo m;
  int tag = -1;
  // A register stand-in: inserts a CID as the register form would, and closes.
  RegistraTela("frmCadastroTesteCID", [&](TPedidoTela& p) {
    tag = p.Tag;
    test::Executa(m.dbs.main, "INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES ('X99', 'DOENÇA NOVA', 'S')");
    // mrOk tells the dialog that something was registered.
    p.Resultado.ModalResult = mrOk;
  });
  auto c = SessaoPesquisas(m);
  c->Run([] {
    PesquisaCampoNovo("CID", "CID", "CD_CID", "DESCRICAO", Destino().FieldByName("CODIGO"), "frmCadastroTesteCID");
  });
  EXPECT_TRUE(c->Visible("btnnovo"));
  c->Type("edConteudo", "DOENÇA");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  c->Click("btnnovo");
  EXPECT_EQ(tag, 10);
  // Nobody clicked the search button again. The dialog repeated the search with the text still in
  // the box and so found the row just inserted.
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "CD_CID"), "X99");
  c->Click("btnok");
  EXPECT_EQ(ValorDestino(*c), "X99");
  RegistraTela("frmCadastroTesteCID", {});
}

TEST(PesquisaSimples, ASearchFromTheNovoFormGetsADialogOfItsOwn) {
  test::Modulo m;
  // This register form opens a search itself, so a second dialog of the same class comes up while
  // the first is still open.
  RegistraTela("frmCadastroTesteAninhado", [](TPedidoTela&) {
    TClientDataSet& d = Destino();
    PesquisaCampo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", d.FieldByName("CODIGO"));
  });
  auto c = SessaoPesquisas(m);
  c->Run([] {
    PesquisaCampoNovo("CID", "CID", "CD_CID", "DESCRICAO", Destino().FieldByName("CODIGO"), "frmCadastroTesteAninhado");
  });
  c->Type("edConteudo", "MIOPIA");
  c->Click("btnPesquisa");
  c->Click("btnnovo");
  // The inner dialog is on top; the outer keeps its list.
  EXPECT_NE(c->TopForm(), "frmPesquisa_Simples");
  // The inner dialog gets the class name plus a suffix, so the two can be told apart. The suffix
  // itself is not fixed, hence the check on the beginning alone.
  EXPECT_EQ(c->TopForm().rfind("frmPesquisa_Simples_", 0), 0u);
  // Both dialogs have controls of the same names, so the form's name must lead. It is asked for
  // each time, since it is not known beforehand.
  c->Type(c->TopForm() + ".edConteudo", "MEDICINA");
  c->Key(c->TopForm() + ".edConteudo", vk::Return);
  c->Click(c->TopForm() + ".btnok");
  // The inner dialog has written to the field both searches share. Confirming the outer one
  // afterwards replaces the value, so the order of the two checks matters.
  EXPECT_EQ(ValorDestino(*c), "003");
  EXPECT_EQ(c->TopForm(), "frmPesquisa_Simples");
  // The outer list still holds its row, which shows that the two dialogs do not share a result
  // dataset.
  EXPECT_EQ(c->Cell("frmPesquisa_Simples.dbgLista", 0, "CD_CID"), "H52.1");
  c->Click("frmPesquisa_Simples.btnok");
  EXPECT_EQ(ValorDestino(*c), "H52.1");
  RegistraTela("frmCadastroTesteAninhado", {});
}

TEST(PesqLista, FixedListSplitsAtTheFirstSemicolon) {
  test::Modulo m;
  auto c = SessaoPesquisas(m);
  c->Run([] { PesquisaLista(".: Tipo", {}, Destino().FieldByName("CODIGO")); });
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  EXPECT_FALSE(c->Enabled("btnok"));
  EXPECT_EQ(c->Text("pnRecNo"), "0/0");
  c->Click("btncancel");
  // Only the first semicolon separates code and text, so the second entry keeps the one inside its
  // text. An entry without any has an empty code, and all of it is the text.
  c->Run([] { PesquisaLista(".: Tipo", {"1;UM", "12;DOZE; OU MAIS", "SEM CODIGO"}, Destino().FieldByName("CODIGO")); });
  EXPECT_EQ(c->Text("frmPesq_Lista"), ".: Tipo");
  EXPECT_EQ(c->Row("dbgLista", 1), (std::vector<std::string>{"12", "DOZE; OU MAIS"}));
  EXPECT_EQ(c->Row("dbgLista", 2), (std::vector<std::string>{"", "SEM CODIGO"}));
  c->SelectRow("dbgLista", 1);
  EXPECT_EQ(c->Text("pnRecNo"), "2/3");
  c->DblClick("dbgLista");
  EXPECT_EQ(ValorDestino(*c), "12");
}

TEST(FiltroAvancado, LinesFromTheColumnsTypesWithEveryValueQuoted) {
  struct Caso {
    bool primeira;
    const char* condicao;
    const char* campo;
    const char* operador;
    const char* valor;
    const char* linha;
  };
  // The bracketed letter gives the column's type and so the form of the value: texts are quoted
  // with inner quotes doubled, dates turn to month first, numbers go bare and money gets a decimal
  // point. The first line drops its connector, and the word null becomes NULL without quotes.
  const Caso casos[] = {
      {true, "E", "[C]-NOME", "Começando com", "ANA", "  (P.NOME STARTING WITH 'ANA')"},
      {false, "OU", "[C]-NOME", "Contendo", "D'ÁVILA", " OR (P.NOME CONTAINING 'D''ÁVILA')"},
      {false, "E", "[T]-DATANASCIMENTO", "Em branco", "", " AND (P.DATANASCIMENTO IS NULL )"},
      {false, "E", "[D]-DT_NASCIMENTO", ">=", "05/03/1980", " AND (P.DT_NASCIMENTO >= '03/05/1980')"},
      {false, "E", "[N]-NMATRICULA", "=", "42", " AND (P.NMATRICULA = 42)"},
      {false, "E", "[$]-RENDA", ">", "1234,5", " AND (P.RENDA > 1234.50)"},
      {false, "E", "[C]-SEXO", "<>", "null", " AND (P.SEXO <> NULL)"},
      {false, "E", "[C]-AREA", "=", "1) OR (1=1", " AND (P.AREA = '1) OR (1=1')"},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(TfrmFiltro_Avancado::MontaLinha("cadsocial", k.primeira, k.condicao, k.campo, k.operador, k.valor), k.linha)
        << k.campo << " " << k.operador;
  // The alias depends on the table: P for CADSOCIAL, in either letter case, and D for DOMICILIO.
  // Any line for CADMEDICO comes back empty.
  EXPECT_EQ(TfrmFiltro_Avancado::MontaLinha("DOMICILIO", true, "E", "[N]-AREA", "=", "3"), "  (D.AREA = 3)");
  EXPECT_EQ(TfrmFiltro_Avancado::MontaLinha("CADMEDICO", true, "E", "[C]-NOME", "=", "X"), "");
  // A number is written into the SQL without quotes, so whatever does not convert as a whole is
  // refused, the empty text included.
  for (const char* v : {"12a", "1 OR 1=1", ""})
    EXPECT_THROW(TfrmFiltro_Avancado::MontaLinha("CADSOCIAL", true, "E", "[N]-NMATRICULA", "=", v), EConvertError) << v;
  // The date has the right shape but does not exist, so checking the pattern alone would not be
  // enough.
  EXPECT_THROW(TfrmFiltro_Avancado::MontaLinha("CADSOCIAL", true, "E", "[D]-DT_NASCIMENTO", "=", "31/02/2020"),
               EConvertError);
}

TEST(FiltroAvancado, OffersTheTablesRealColumnsAndRefusesTextOperatorsOnNumbers) {
  test::Modulo m;
  auto c = SessaoPesquisas(m);
  c->Run([] {
    // The table is set before ShowModal, because the list of columns offered comes from it.
    frmFiltro_Avancado().Tabela = "CADSOCIAL";
    frmFiltro_Avancado().ShowModal();
  });
  std::vector<std::string> campos = c->Items("cbCampo");
  ASSERT_FALSE(campos.empty());
  EXPECT_NE(std::find(campos.begin(), campos.end(), "[C]-NOME"), campos.end());
  EXPECT_NE(std::find(campos.begin(), campos.end(), "[T]-DATANASCIMENTO"), campos.end());
  EXPECT_NE(std::find(campos.begin(), campos.end(), "[N]-NMATRICULA"), campos.end());
  // The four characters of the type mark, such as "[C]-", are skipped: the order is that of the
  // column names and not of their types.
  EXPECT_TRUE(std::is_sorted(campos.begin(), campos.end(),
                             [](const std::string& a, const std::string& b) { return a.substr(4) < b.substr(4); }));
  c->Choose("cbCampo", "[C]-NOME");
  c->Choose("cbOperador", "Começando com");
  c->Type("edValor", "MARIA");
  c->Click("btnAdicionar");
  c->Choose("cbCampo", "[T]-DATANASCIMENTO");
  // Choosing another column put the operator back to "=", so the text operator of the previous
  // line does not stay on a date.
  EXPECT_EQ(c->Text("cbOperador"), "=");
  c->Choose("cbOperador", "Contendo");
  EXPECT_EQ(c->MessageText(), "Operador inválido para o tipo de campo !!!");
  c->Answer(mrOk);
  EXPECT_EQ(c->Text("cbOperador"), "=");
  c->Type("edValor", "01/02/2000");
  c->Click("btnAdicionar");
  EXPECT_EQ(c->RowCount("lbFiltros"), 2);
  c->Click("btnConfirmar");
  std::vector<std::string> filtros;
  // The dialog is closed by now, but the instance keeps its lines, and the caller collects them
  // from there.
  c->Run([&] { filtros = frmFiltro_Avancado().Filtros(); });
  // The typed 01/02/2000 is the first of February and is written month first, as 02/01/2000.
  EXPECT_EQ(filtros,
            (std::vector<std::string>{"  (P.NOME STARTING WITH 'MARIA')", " AND (P.DATANASCIMENTO = '02/01/2000')"}));
  // The caller's query runs with them.
  EXPECT_NO_THROW(Coluna(m.dbs.main, "SELECT COUNT(*) FROM CADSOCIAL P WHERE 1=1 AND" + filtros[0] + filtros[1]));
}

namespace {

// Lists one field of an open dataset from the first row to the last, in the dataset's order. It
// moves the cursor and leaves it at the end. It stands beside the imported helper of the same
// name, which takes a database and a query instead.
std::vector<std::string> Coluna(TClientDataSet& cds, const char* campo) {
  std::vector<std::string> r;
  for (cds.First(); !cds.Eof(); cds.Next()) r.push_back(cds.FieldByName(campo).AsString());
  return r;
}

}  // namespace

TEST(Pickers, ProfessionalsByUnitFieldModeAndActivity) {
  test::Modulo m;
  auto c = SessaoPesquisas(m);
  // unidade is T for all units, A for the session's unit, or a unit's code. campo, opcao and
  // filtro are positions in the three combo boxes.
  struct Caso {
    const char* unidade;
    int campo, opcao, filtro;
    const char* texto;
    std::vector<std::string> medicos;
  };
  // The expected order counts, as the lists are compared whole. Filter 1 adds 0000005 to the
  // professionals of the session's unit. In field 3 the text 12 is found when contained in the
  // number and not when the number must begin with it.
  const Caso casos[] = {
      // by name, the community agents of both units, the dentist, the ophthalmologist and the
      // orthopaedist among them
      {"T",
       0,
       0,
       0,
       "",
       {"0000006", "0000041", "0000048", "0000002", "0000047", "0000040", "0000001", "0000003", "0000080", "0000046",
        "0000004"}},
      {"A", 0, 0, 1, "", {"0000005", "0000006", "0000048", "0000002", "0000047", "0000001", "0000080"}},
      {"A", 0, 0, 0, "", {"0000006", "0000048", "0000002", "0000047", "0000001", "0000080"}},
      {"1", 0, 0, 0, "ma", {"0000001"}},
      {"T", 3, 1, 0, "12", {"0000002", "0000003"}},
      {"T", 3, 0, 0, "12", {}},
      {"T", 1, 0, 0, "79603", {"0000001"}},
      {"T", 0, 1, 0, "O'B", {}},
  };
  c->Run([&] {
    TfrmPesq_Profissional& f = frmPesq_Profissional();
    for (const Caso& k : casos) {
      f.Unidade = k.unidade;
      // The picker is one instance for the whole session, so a specialty left from another use
      // would narrow every case.
      f.Especialidade.clear();
      f.cmbCampo.SetItemIndex(k.campo);
      f.cmbOpcao.SetItemIndex(k.opcao);
      f.cmbFiltro.SetItemIndex(k.filtro);
      f.edConteudo.SetText(k.texto);
      f.Pesquisa();
      EXPECT_EQ(Coluna(f.cdsPesquisa, "CD_MEDICO"), k.medicos)
          << k.unidade << " " << k.texto << " " << f.MontaSQL().SQL << Parametros(f.MontaSQL());
      EXPECT_EQ(f.btnok.Enabled(), !k.medicos.empty());
    }
    f.Unidade = "X";
    // This picker refuses a unit that is neither T, A nor a number, where the generic one below
    // accepts the same X.
    EXPECT_THROW(f.Pesquisa(), EConvertError);
    // The generic picker takes the session's unit for any value but "T".
    TfrmPesq_Profissional_Generica& g = frmPesq_Profissional_Generica();
    g.Unidade = "X";
    g.Pesquisa();
    // The same six as for A with filter 0 in the table above, since X falls back to the session's
    // unit.
    EXPECT_EQ(Coluna(g.cdsPesquisa, "CD_MEDICO"),
              (std::vector<std::string>{"0000006", "0000048", "0000002", "0000047", "0000001", "0000080"}));
  });
}

TEST(Pickers, ProfessionalWithASpecialtyFiltersAtOnceAndRemembersItsCombos) {
  test::Modulo m;
  auto c = SessaoPesquisas(m);
  c->Run([] {
    TfrmPesq_Profissional& f = frmPesq_Profissional();
    f.Unidade = "A";
    // The specialty must be set before ShowModal. It brings up the filter panel, and the dialog
    // then opens with its list already searched.
    f.Especialidade = "002";
    f.ShowModal();
  });
  EXPECT_EQ(c->Text("frmPesq_Profissional"), "Localizando Profissional");
  EXPECT_TRUE(c->Visible("pnFiltro"));
  EXPECT_EQ(c->Text("chFiltro"), "Mostrar somente profissionais  cadastrados com a especialidade: 002");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "NOME"), "JOSÉ ROBERTO NUNES");
  c->Choose("cmbCampo", "Nº Conselho");
  c->Choose("cmbOpcao", "Contendo");
  c->Click("btnok");
  std::string escolhido;
  // The choice is read after closing: the dataset stays open on the chosen row, and the caller
  // takes the fields it needs from there.
  c->Run([&] { escolhido = frmPesq_Profissional().cdsPesquisa.FieldByName("CD_MEDICO").AsString(); });
  EXPECT_EQ(escolhido, "0000002");
  // The three combos are saved as positions, one row each: 3 for "Nº Conselho" and 1 for
  // "Contendo". FILTRO is stored although it was never touched.
  EXPECT_EQ(Coluna(m.dbs.main,
                   "SELECT OPCAO || '=' || VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'PESQ_PROFISSIONAL' "
                   "ORDER BY OPCAO"),
            (std::vector<std::string>{"CAMPO=3", "FILTRO=0", "OPCAO=1"}));
  // Nobody qualifies: the box ends unchecked.
  c->Run([] {
    // No professional has this specialty, so the picker lifts the filter by itself. The combo
    // still shows the field saved by the previous use.
    frmPesq_Profissional().Especialidade = "999";
    frmPesq_Profissional().ShowModal();
  });
  EXPECT_FALSE(c->Checked("chFiltro"));
  EXPECT_EQ(c->Text("cmbCampo"), "Nº Conselho");
  c->Click("btncancel");
}

TEST(Pickers, SusProceduresCidsAndPostings) {
  test::Modulo m;
  // Two procedures the demo lacks: one of group 06, and below it one whose only modality is 02.
  // Each is left out of the plain list for a different reason.
  test::Executa(
      m.dbs.main,
      "INSERT INTO CADPROCED (CD_PROCED, NOME, ATIVO, TIPO_TABELA) VALUES ('0604010010', 'MEDICAMENTO X', 'S', 'UNIFICADA')");
  test::Executa(m.dbs.main, "INSERT INTO PM (CD_PROCED, CD_MODALIDADE) VALUES ('0604010010', '01')");
  test::Executa(m.dbs.main, "INSERT INTO PCBO (CD_PROCED, CD_CBO) VALUES ('0604010010', '225125')");
  test::Executa(
      m.dbs.main,
      "INSERT INTO CADPROCED (CD_PROCED, NOME, ATIVO, TIPO_TABELA) VALUES ('0303010010', 'INTERNAÇÃO Y', 'S', 'UNIFICADA')");
  test::Executa(m.dbs.main, "INSERT INTO PM (CD_PROCED, CD_MODALIDADE) VALUES ('0303010010', '02')");
  // Counted before the searches so that the last line can show that a search text made of SQL left
  // the table alone.
  const std::vector<std::string> antes = Coluna(m.dbs.main, "SELECT COUNT(*) FROM CID");
  auto c = SessaoPesquisas(m);
  c->Run([] {
    TfrmPesq_Procedimento_SUS& p = frmPesq_Procedimento_SUS();
    p.Pesquisa();
    std::vector<std::string> todos = Coluna(p.cdsPesquisa, "CD_PROCED");
    EXPECT_EQ(std::count(todos.begin(), todos.end(), "0604010010"), 0);  // group 06 left out
    EXPECT_EQ(std::count(todos.begin(), todos.end(), "0303010010"), 0);  // hospital only
    // the dentist's fourteen, the eye consultation with its sixteen exams, the collective activity's,
    // the two of patient transport, the prenatal and puerperal consultations SisPreNatal proposes and
    // the twenty-four the demo's sheets and e-SUS marks name
    EXPECT_EQ(todos.size(), 75u);
    // The hospital setting lets the inserted 0303010010 in and nothing else, hence 75 + 1 = 76.
    p.Hospitalar = "S";
    p.Pesquisa();
    EXPECT_EQ(p.cdsPesquisa.RecordCount(), 76);
    p.Hospitalar.clear();
    // With an occupation given, its linked procedures are listed and the one of group 06 is among
    // them, so that group is left out only when there is no occupation.
    p.CBO = "225125";
    p.Pesquisa();
    EXPECT_EQ(Coluna(p.cdsPesquisa, "CD_PROCED"),
              (std::vector<std::string>{"0301060118", "0301100039", "0101010010", "0301010064", "0301010110", "0301010129",
                                        "0214010015", "0604010010"}));
    p.CBO.clear();
    p.cmbCampo.SetItemIndex(1);
    p.edConteudo.SetText("0301");
    p.Pesquisa();
    EXPECT_EQ(p.cdsPesquisa.RecordCount(), 19);
    // The whole text is the value searched for, so it matches no procedure and the list is simply
    // empty.
    p.edConteudo.SetText("'; DROP TABLE CID; --");
    p.Pesquisa();
    EXPECT_TRUE(p.cdsPesquisa.IsEmpty());

    TfrmPesq_CID& cid = frmPesq_CID();
    // Sets all three inputs on each call, so no case inherits the sex or room of the one before.
    // The match mode is not among them and stays as last set.
    auto cids = [&](const char* sexo, TConsultorio sala, const char* texto) {
      cid.Sexo = sexo;
      cid.Consultorio = sala;
      cid.edConteudo.SetText(texto);
      cid.Pesquisa();
      return Coluna(cid.cdsPesquisa, "CD_CID");
    };
    std::vector<std::string> homens = cids("m", coClinica, "");
    EXPECT_NE(std::find(homens.begin(), homens.end(), "N40"), homens.end());
    EXPECT_EQ(std::find(homens.begin(), homens.end(), "Z34.9"), homens.end());
    std::vector<std::string> i = cids("I", coClinica, "");
    EXPECT_NE(std::find(i.begin(), i.end(), "Z34.9"), i.end());
    // With no text typed, the kind of consulting room limits the list to its own chapter: one code
    // for the dentist and one for the ophthalmologist.
    EXPECT_EQ(cids("", coOdonto, ""), (std::vector<std::string>{"K02.1"}));
    EXPECT_EQ(cids("", coOftalmo, ""), (std::vector<std::string>{"H52.1"}));
    // Typed text lifts the chapter filter.
    EXPECT_EQ(cids("", coOftalmo, "DENGUE"), (std::vector<std::string>{"A90", "A90.", "A91."}));
    EXPECT_EQ(cids("", coOftalmo, "CLÁSSICO").size(), 0u);
    cid.cmbOpcao.SetItemIndex(1);
    // The same text found nothing a moment ago under "begins with"; now it is found inside the
    // descriptions. The mode is changed last because it would alter the earlier cases.
    EXPECT_EQ(cids("", coOftalmo, "CLÁSSICO"), (std::vector<std::string>{"A90", "A90."}));

    // Postings: one row per posting; the inactive only under "Todos".
    TfrmPesq_Lotacao& l = frmPesq_Lotacao();
    l.Unidade = "T";
    l.cmbFiltro.SetItemIndex(1);
    l.Pesquisa();
    // The full count is kept, as the list with the active postings alone must come out shorter. A
    // demo without any inactive posting would fail the comparison.
    int postings = l.cdsPesquisa.RecordCount();
    l.cmbFiltro.SetItemIndex(0);
    l.Pesquisa();
    EXPECT_LT(l.cdsPesquisa.RecordCount(), postings);
    l.Unidade = "A";
    l.Pesquisa();
    // Checks only that nobody from outside the unit appears. A list lacking some of these
    // professionals, or an empty one, would pass.
    for (const std::string& u : Coluna(l.cdsPesquisa, "CD_MEDICO"))
      EXPECT_TRUE(u == "0000001" || u == "0000002" || u == "0000006" || u == "0000080" || u == "0000046" || u == "0000047" ||
                  u == "0000048")
          << u;
  });
  EXPECT_EQ(Coluna(m.dbs.main, "SELECT COUNT(*) FROM CID"), antes);
}

TEST(Pickers, ARoundTripByNameGivesBackTheChosenRow) {
  test::Modulo m;
  auto c = SessaoPesquisas(m);
  // The call inside Run writes to r, which is read only once the picker has closed. It therefore
  // has to be declared out here and outlive the whole exchange.
  TResultadoTela r;
  // The screen is asked for by name, with its inputs as named values. An empty procedure counts as
  // none given, so the filter panel stays hidden.
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_CID", 0}.Com("SEXO", "f").Com("PROCEDIMENTO", "")); });
  ASSERT_EQ(c->TopForm(), "frmPesq_CID");
  EXPECT_EQ(c->Text("frmPesq_CID"), "Localizando CIDs");
  EXPECT_FALSE(c->Visible("pnFiltro"));
  c->Choose("cmbOpcao", "Contendo");
  c->Type("edConteudo", "gravidez");
  c->Key("edConteudo", vk::Return);
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->DblClick("dbgLista");
  EXPECT_EQ(r.ModalResult, mrOk);
  // The result carries fields of the chosen row by column name, so the caller needs no access to
  // the picker's dataset.
  EXPECT_EQ(r.Valor("CD_CID").AsString(), "Z34.9");
  EXPECT_EQ(r.Valor("DESCRICAO").AsString(), "SUPERVISÃO DE GRAVIDEZ NORMAL, NÃO ESPECIFICADA");
  // Origins of a procedure, by name too.
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_SUS", 0}.Com("ORIGEM", "0301010064")); });
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 2);
  c->Click("btncancel");
  EXPECT_EQ(r.ModalResult, mrCancel);
  // After a cancel the row's values are null, so a caller can tell this apart from a chosen row
  // even without looking at ModalResult.
  EXPECT_TRUE(r.Valor("CD_PROCED").IsNull());
}

// The health-plan procedure picker opens again in the session after a search and a
// choice: its result list kept the search's index, which the table entries it reads
// first lack ("cdsLista: Field 'CD_PROCED' not found" on every later opening). And
// the session ends with its list open: the list, destroyed before the picker's
// base, was read half destroyed by the base's counter (a pure virtual call: the
// server aborted).
TEST(Pickers, ThePlanProcedurePickerOpensAgainAfterAChoice) {
  test::Modulo m;
  auto c = SessaoPesquisas(m);
  // Both rounds run in one session, so the second opening meets whatever the first left behind.
  // Two separate sessions would not test this.
  for (int vez = 0; vez < 2; ++vez) {
    // Adds the round's number to any failure message, which tells a failing first opening from a
    // failing second one.
    SCOPED_TRACE(vez);
    TResultadoTela r;
    c->Run([&] {
      r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_Geral", 0}.Com("TABELA", "CBHPM").Com("MODALIDADE", "A"));
    });
    // An error on opening appears as a message box. Stopping here prints its text, where the later
    // checks would only report a missing form.
    ASSERT_FALSE(c->HasMessage()) << c->MessageText();
    ASSERT_EQ(c->TopForm(), "frmPesq_Procedimento_Geral");
    EXPECT_EQ(c->Text("cmbTabela"), "CBHPM");
    c->Click("btnPesquisa");
    ASSERT_GT(c->RowCount("dbgLista"), 0);
    c->SelectRow("dbgLista", 0);
    c->DblClick("dbgLista");
    EXPECT_EQ(r.ModalResult, mrOk);
    EXPECT_FALSE(r.Valor("ID_PROCED").IsNull());
  }
}
