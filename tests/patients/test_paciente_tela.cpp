// The patient registry screen through the test client: opening by the menu and by
// other screens with their Tags, the list search and its colours, the record tabs,
// include, edit, cancel, delete and the entries that need a current patient.
#include <gtest/gtest.h>

#include "data/u_fonetica.h"
#include "frame/f_main.h"
#include "frame/u_registro_telas.h"
#include "patients/sessao_pacientes.h"
#include "platform/db/connection.h"
#include "platform/ui/types.h"

using namespace vel;
using test::Um;

TEST(PacienteTela, MenuOpensTheListSearchesAndColoursTheRows) {
  test::SessaoPacientes s;
  TestClient& c = *s.c;
  s.AbreTela();
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  EXPECT_EQ(c.Text("frmPaciente"), ".: Cadastro de Pacientes");
  EXPECT_FALSE(c.Visible("pnNavegar"));
  // Without any filter nothing is queried.
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Preencha pelo menos um parâmetro para a pesquisa!");
  // A bad date and a bad territory code stop the search on their edit, the rest kept.
  c.Type("edNome", "JOSE");
  c.Type("edNascimento", "31/02/1950");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Data inválida!");
  EXPECT_EQ(c.Text("edNome"), "JOSE");
  c.Type("edNascimento", "");
  c.Type("edSegmento", "X1");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Código inválido");
  EXPECT_EQ(c.Text("edSegmento"), "");
  // The whole Vila Nova area, by name, with the four colours.
  c.Type("edNome", "");
  c.Type("edSegmento", "1");
  c.Type("edArea", "1");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.Text("edArea"), "0001");
  ASSERT_GT(c.RowCount("dbgLista"), 5);
  EXPECT_TRUE(c.Visible("pnNavegar"));
  EXPECT_EQ(c.Text("lblRegistro"), "1/" + std::to_string(c.RowCount("dbgLista")));
  // The patient of the first row is on the record tab.
  EXPECT_EQ(c.Text("dbeNOME"), c.Cell("dbgLista", 0, "NOME"));
  std::vector<std::string> nomes;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i) nomes.push_back(c.Cell("dbgLista", i, "NOME"));
  EXPECT_TRUE(std::is_sorted(nomes.begin(), nomes.end()));
  // Sorting by a title, both ways.
  c.TitleClick("dbgLista", "NMATRICULA");
  int primeiro = std::stoi(s.Celula("dbgLista", 0, "NMATRICULA"));
  c.TitleClick("dbgLista", "NMATRICULA");
  EXPECT_GT(std::stoi(s.Celula("dbgLista", 0, "NMATRICULA")), primeiro);

  // Colours by situation: death first, then pregnancy, moving away, inactivity.
  c.Type("edSegmento", "");
  c.Type("edArea", "");
  struct {
    const char* sql;
    TColor fundo, letra;
  } cores[] = {
      {"SELECT FIRST 1 NOME FROM CADSOCIAL WHERE OBITO = 'T' AND NMATRICULA > 100", clRed, clWhite},
      {"SELECT FIRST 1 NOME FROM CADSOCIAL WHERE GESTANTE = 'T' AND NMATRICULA > 100", 4227327, clWhite},
      {"SELECT FIRST 1 NOME FROM CADSOCIAL WHERE ESUS_SITUACAO = 'M' AND NMATRICULA > 100", 0xF0CAA6, clWhite},
      {"SELECT FIRST 1 NOME FROM CADSOCIAL WHERE ATIVO = 'F' AND NMATRICULA > 100", clWhite, clGray},
  };
  for (auto& cor : cores) {
    std::string nome = Um(s.m.dbs.main, cor.sql);
    c.Type("edPaciente", "");
    c.Type("edNome", nome);
    c.Click("btnPesquisa");
    ASSERT_GE(c.RowCount("dbgLista"), 1) << nome;
    auto cols = c.Columns("dbgLista");
    auto cel = c.CellRaw("dbgLista", 0, static_cast<int>(std::find(cols.begin(), cols.end(), "NOME") - cols.begin()));
    EXPECT_EQ(cel.value("bg", ""), ColorToCss(cor.fundo)) << nome << " " << cel.dump();
    EXPECT_EQ(cel.value("fg", ""), ColorToCss(cor.letra)) << nome;
  }
}

TEST(PacienteTela, EntriesNeedACurrentPatientAndOpenTheirScreens) {
  test::SessaoPacientes s;
  TestClient& c = *s.c;
  std::vector<TPedidoTela> pedidos;
  RegistraTela("frmRel_Paciente_Ficha_Cadastral", [&](TPedidoTela& p) { pedidos.push_back(p); });
  s.AbreTela();
  // The entries of the two menu buttons, by their place.
  auto item = [&](const char* botao, int i) { c.Post(botao, "item", {{"i", i}}); };
  for (auto [botao, i] : {std::pair{"btnImprimir", 1}, {"btnImprimir", 3}, {"btnHistorico", 0}, {"btnHistorico", 3}}) {
    item(botao, i);
    EXPECT_EQ(s.Msg(), "Primeiro selecione um paciente!") << botao << i;
  }
  c.Click("btnAnexos");
  EXPECT_EQ(s.Msg(), "Primeiro selecione um paciente!");
  c.Type("edPaciente", "1");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  item("btnImprimir", 1);
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Valor("edPacienteDe").AsInt(), 1);
  EXPECT_EQ(pedidos[0].Valor("dePacienteAte").AsString(), "JOÃO BATISTA DOS SANTOS");
  // The address history opens for the listed patient.
  item("btnHistorico", 3);
  EXPECT_EQ(c.TopForm(), "frmPaciente_Historico_Endereco");
  c.Click("btnOK");
  // A patient outside a family has no household sheet.
  c.Type("edPaciente", "5");
  c.Click("btnPesquisa");
  item("btnImprimir", 2);
  EXPECT_EQ(s.Msg(), "O paciente selecionado não está vinculado à uma Microárea/Família!");
  RegistraTela("frmRel_Paciente_Ficha_Cadastral", {});
}

TEST(PacienteTela, IncludeSaveEditCancelAndDelete) {
  test::SessaoPacientes s({"UPDATE DADOSMUNICIPIOS SET FLG_PRONT_FISICO = 'S', FLG_LIBERA_SETOR = 'S'",
                           "UPDATE PERMISSAO SET EXC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Cad_Pacientes'"});
  TestClient& c = *s.c;
  const std::string& db = s.m.dbs.main;
  s.AbreTela();
  c.Click("btnIncluir");
  EXPECT_TRUE(c.Visible("dbeNOME"));
  EXPECT_FALSE(c.Visible("dbeNMATRICULA"));
  EXPECT_TRUE(c.Visible("chRepetir"));
  EXPECT_FALSE(c.Enabled("btnIncluir"));
  // The physical record is drawn at the save: its edit is closed.
  EXPECT_TRUE(c.ReadOnly("dbeFISICO"));
  c.Type("dbeNOME", "HELOÍSA MARQUES PRADO");
  c.Type("dbdDATANASCIMENTO", "12/06/1988");
  c.Choose("dbcSEXO", "Feminino");
  c.Check("chkHIPERTENSO", true);
  c.Check("chkDEF_VISUAL", true);
  c.Check("chkFLG_ACEITA_SMS", true);
  c.Type("dbeENDERECO", "RUA DAS FLORES");
  c.Type("dbeNUMERO", "77");
  c.Type("dbeSEGMENTO", "01");
  c.Type("dbeAREA", "0001");
  c.Type("dbeMICROAREA", "02");
  c.Type("dbeFAMILIA", "0090");
  // The mother's name is recommended: asked, and Yes goes on.
  c.AnswerNext(mrYes);
  c.Click("btnSalvar");
  ASSERT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // Keyed from the registration unit's series, with its physical record and household.
  EXPECT_EQ(Um(db, "SELECT NMATRICULA FROM CADSOCIAL WHERE NOME = 'HELOÍSA MARQUES PRADO'"), "501");
  EXPECT_EQ(Um(db,
               "SELECT HIPERTENSO || DEF_VISUAL || FLG_ACEITA_SMS || SEXO || CD_UNIDADE_ORIGEM FROM CADSOCIAL "
               "WHERE NMATRICULA = 501"),
            "TSNF2");
  EXPECT_EQ(Um(db, "SELECT USOMUN FROM CADSOCIAL_CADUNI WHERE NMATRICULA = 501 AND CD_UNIDADE = 2"), "7001");
  EXPECT_EQ(Um(db, "SELECT ENDERECO FROM DOMICILIO WHERE MICROAREA = '02' AND FAMILIA = '0090'"), "RUA DAS FLORES");
  EXPECT_EQ(Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSOCIAL_CADUNI' AND ACAO = 'INCLUIU'"), "1");
  // Back on the list, on the saved patient.
  EXPECT_TRUE(c.Enabled("btnIncluir"));
  EXPECT_EQ(s.Celula("dbgLista", c.CurrentRow("dbgLista"), "NMATRICULA"), "501");

  // Edit: a new address leaves the old one in the history.
  c.Click("btnAlterar");
  EXPECT_TRUE(c.Visible("dbeNMATRICULA"));
  EXPECT_FALSE(c.Visible("chRepetir"));
  c.Type("dbeENDERECO", "RUA DAS ACÁCIAS");
  c.AnswerNext(mrYes);
  c.Click("btnSalvar");
  ASSERT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(Um(db, "SELECT ENDERECO FROM PSF_HISTORICO WHERE NMATRICULA = 501"), "RUA DAS FLORES");
  EXPECT_EQ(Um(db, "SELECT ENDERECO || FLG_REVISAO FROM CADSOCIAL WHERE NMATRICULA = 501"), "RUA DAS ACÁCIAS*");

  // Cancel leaves the database and reloads the patient.
  c.Click("btnAlterar");
  c.Type("dbeNOME", "OUTRO NOME");
  c.Click("btnCancelar");
  EXPECT_EQ(c.Text("dbeNOME"), "HELOÍSA MARQUES PRADO");
  EXPECT_TRUE(c.Enabled("btnAlterar"));

  // Delete asks by name; No keeps, Yes removes the patient and its links.
  c.AnswerNext(mrNo);
  c.Click("btnExcluir");
  EXPECT_EQ(s.Msg(), "Deseja excluir o paciente HELOÍSA MARQUES PRADO ?");
  EXPECT_EQ(s.Conta(db, "SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA = 501"), 1);
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  EXPECT_EQ(s.Conta(db, "SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA = 501"), 0);
  EXPECT_EQ(s.Conta(db, "SELECT COUNT(*) FROM CADSOCIAL_CADUNI WHERE NMATRICULA = 501"), 0);
}

TEST(PacienteTela, TagsOfTheCallers) {
  test::SessaoPacientes s;
  TestClient& c = *s.c;
  // Tag 2: one patient opened for editing; Cancelar closes the screen.
  c.Run([] { AbreTela(TPedidoTela{"", "frmPaciente", 2}.Com("NMATRICULA", 1)); });
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  EXPECT_EQ(c.Text("dbeNOME"), "JOÃO BATISTA DOS SANTOS");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  c.Click("btnCancelar");
  EXPECT_NE(c.TopForm(), "frmPaciente");
  // Tag 6: the death is recorded on opening.
  c.Run([] { AbreTela(TPedidoTela{"", "frmPaciente", 6}.Com("NMATRICULA", 2)); });
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  EXPECT_EQ(c.Text("dbcESUS_SITUACAO"), "Faleceu");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe a data de óbito do paciente!");
  c.Click("btnCancelar");
  c.Click("btnSair");
  // Tag 1: a new patient at once.
  c.Run([] { AbreTela(TPedidoTela{"", "frmPaciente", 1}); });
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_FALSE(c.Visible("chRepetir"));
  c.Click("btnCancelar");
  c.Click("btnSair");
  // Tag 3: the floating patient is found and becomes regular.
  test::Executa(s.m.dbs.main,
                "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, FLG_FLUTUANTE, ATIVO) "
                "VALUES (1000050, 'VIAJANTE DE PASSAGEM', '1990-01-01', 'T', 'T')");
  c.Run([] { AbreTela(TPedidoTela{"", "frmPaciente", 3}.Com("NMATRICULA", 1000050)); });
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  c.AnswerNext(mrYes);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_NE(c.TopForm(), "frmPaciente");
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT FLG_FLUTUANTE FROM CADSOCIAL WHERE NMATRICULA = 1000050"), "F");
}

TEST(PacienteTela, ButtonsHiddenByPermissionAreRefusedByTheServerToo) {
  test::SessaoPacientes s(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Cad_Pacientes', 'VEL', 'N', "
       "'N', 'N')"});
  TestClient& c = *s.c;
  // Tag 1 without the insert right stays on the list.
  c.Run([] { AbreTela(TPedidoTela{"", "frmPaciente", 1}); });
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  EXPECT_FALSE(c.Visible("btnIncluir"));
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_TRUE(c.TryPost("btnIncluir", "click", Json::object()).refused);
  c.Run([] { frmPaciente().btnIncluirClick(); });
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  c.Click("btnSair");
  // Tag 2 without the edit right shows the patient, read-only.
  c.Run([] { AbreTela(TPedidoTela{"", "frmPaciente", 2}.Com("NMATRICULA", 1)); });
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  EXPECT_EQ(c.Text("dbeNOME"), "JOÃO BATISTA DOS SANTOS");
  EXPECT_TRUE(c.ReadOnly("dbeNOME"));
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  c.Run([] { frmPaciente().btnAlterarClick(); });
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  // Nor is a delete run for a user without that right.
  c.Run([] { frmPaciente().btnExcluirClick(); });
  EXPECT_EQ(s.Conta(s.m.dbs.main, "SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA = 1"), 1);
}

// A search of more patients than the list's first packet: the first rows at once,
// the rest read by the next events, and the counter's total once it is read.
TEST(PacienteTela, AListOfManyPatientsShowsItsFirstRowsAndReadsTheRestAfter) {
  const std::string fon = GeraFonetica("PACOTE TESTE");
  test::SessaoPacientes s(
      {"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 250) DO BEGIN "
       "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO, ATIVO) "
       "VALUES (90000 + :I, 'PACOTE TESTE ' || LPAD(:I, 3, '0'), '" +
       fon + "', 'F', DATE '1980-01-01', 'T'); I = I + 1; END END"});
  TestClient& c = *s.c;
  s.AbreTela();
  s.Procura("PACOTE TESTE");
  EXPECT_EQ(c.Text("lblRegistro"), "1/...");
  EXPECT_EQ(c.Cell("dbgLista", 0, "NOME"), "PACOTE TESTE 000");
  EXPECT_EQ(c.Cell("dbgLista", 110, "NOME"), "PACOTE TESTE 110");  // past the first packet
  c.Post("tmContador", "timer", Json::object());
  EXPECT_EQ(c.Text("lblRegistro"), "1/250");
  c.RunPosted();
  EXPECT_EQ(c.RowCount("dbgLista"), 250);
  EXPECT_EQ(c.Cell("dbgLista", 249, "NOME"), "PACOTE TESTE 249");
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
}
