// The encounter-sheet register through the test client: opening by the menu, the
// list of the user's own sheets, the search filters, and the creation road from
// "Inserir" to the saved sheet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/f_main.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reception/sheets/f_ficha_atendimento.h"
#include "reception/sheets/sessao_fichas.h"

using namespace vel;
using test::SessaoFichas;
using test::Um;


TEST(FichaTela, MenuOpensTheUsersSheetsOfTodayAndSearches) {
  SessaoFichas s;
  TestClient& c = *s.c;
  s.AbreTela();
  ASSERT_EQ(c.TopForm(), "frmFicha_Atendimento");
  EXPECT_EQ(c.Text("frmFicha_Atendimento"), ".: Fichas de Atendimento");
  // User 2 is Dr. Marina (0000001): her sheets of today at once, the filter locked.
  EXPECT_EQ(c.Text("edProfissional"), "0000001");
  EXPECT_TRUE(c.ReadOnly("edProfissional") || !c.Enabled("edProfissional"));
  EXPECT_EQ(c.Text("edData1"), "12/03/2025");
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  EXPECT_TRUE(c.Visible("pnNavegar"));
  EXPECT_EQ(c.Text("lblRegistro"), "1/2");
  // Ficha Decrescente: the day's highest number on top.
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "8");
  EXPECT_EQ(c.Cell("dbgLista", 0, "CONVENIO"), "SUS");
  // The "Pós" column shows its picture, the text hidden.
  auto cols = c.Columns("dbgLista");
  auto pos = c.CellRaw("dbgLista", 0, 0);
  EXPECT_NE(pos.dump().find("checked.svg"), std::string::npos) << pos.dump();
  // The selected sheet is on the register tab.
  EXPECT_EQ(c.Text("dbeNFICHA"), "8");
  EXPECT_EQ(c.Text("dbePACIENTE"), c.Cell("dbgLista", 0, "NOME"));

  // A number alone lists that sheet whatever its date; the other filters are cleared.
  c.Type("edNFicha", "5");
  s.Sai("edNFicha");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Cell("dbgLista", 0, "DE_MOTIVO_FALTA"), "PACIENTE NÃO COMPARECEU");
  EXPECT_EQ(c.Text("edData1"), "");
  EXPECT_EQ(c.Text("edProfissional"), "0000001");
  // An absent sheet without risk level is grey.
  auto cel = c.CellRaw("dbgLista", 0, 4);
  EXPECT_EQ(cel.value("fg", ""), ColorToCss(clGray)) << cel.dump();

  // Bad input stops the search and keeps the list.
  c.Type("edNFicha", "5x");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Conteúdo inválido para pesquisa!");
  EXPECT_EQ(c.RowCount("dbgLista"), 1);
  c.Type("edNFicha", "");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Informe o perído para pesquisa!");
  c.Type("edData1", "31/02/2025");
  c.Type("edData2", "31/02/2025");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Data inválida!");
  c.Type("edData1", "10/03/2025");
  c.Type("edData2", "");
  s.Sai("edData1");
  EXPECT_EQ(c.Text("edData2"), "10/03/2025");
  c.Type("edPaciente", "abc");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Conteúdo inválido para pesquisa!");
  c.Type("edPaciente", "");
  c.Choose("cbSituacao", "Somente Concluídas");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.RowCount("dbgLista"), 3);
  // Sorting by a title.
  c.TitleClick("dbgLista", "NOME");
  EXPECT_LE(c.Cell("dbgLista", 0, "NOME"), c.Cell("dbgLista", 1, "NOME"));
}

TEST(FichaTela, InsertSavesTheSheetAndThePatientTogether) {
  SessaoFichas s({"UPDATE PERMISSAO SET INC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'"});
  TestClient& c = *s.c;
  s.AbreTela();
  c.Click("btnIncluir");
  ASSERT_TRUE(c.Visible("dbeCD_TIPOFICHA"));
  EXPECT_EQ(c.Text("dbeCD_MEDICO"), "0000001");
  EXPECT_EQ(c.Text("dbcFLG_GESTANTE"), "NÃO SE APLICA");
  // Required fields in order.
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O tipo da ficha é obrigatório!");
  c.Type("dbeCD_TIPOFICHA", "1");
  EXPECT_EQ(c.Text("dbeCD_TIPOFICHA"), "001");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O paciente é obrigatório!");
  c.Type("dbeNMATRICULA", "7");
  s.Sai("dbeNMATRICULA");
  EXPECT_EQ(c.Text("dbePACIENTE"), "JOSÉ CARLOS DE SOUZA");
  // A specialty for women refuses him; an unknown one is cleared.
  c.Type("dbeCD_ESPEC", "999");
  EXPECT_EQ(s.Msg(), "Código da Especialidade não encontrado!");
  EXPECT_EQ(c.Text("dbeCD_ESPEC"), "");
  c.Type("dbeCD_ESPEC", "170");
  s.Sai("dbeCD_ESPEC");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Sexo incompatível com a especialidade da ficha!\n\nSexo do paciente: M\nExigido: F");
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2"), 8);
  c.Type("dbeCD_ESPEC", "001");
  s.Sai("dbeCD_ESPEC");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT NMATRICULA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9"), "7");
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT USUARIO_ALTEROU FROM CADSOCIAL WHERE NMATRICULA = 7"), "2");
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT CD_UNIDADE_ALTEROU FROM CADSOCIAL WHERE NMATRICULA = 7"), "2");
}

TEST(FichaTela, CallerModeSavesClosesAndGivesTheNumberBack) {
  SessaoFichas s({"UPDATE PERMISSAO SET INC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'",
                  "UPDATE DADOSMUNICIPIOS SET FLG_BLOQUEAR_GESTANTE = 'S'",
                  // New sheets take the database's date: her age is thirty whatever day it is.
                  "UPDATE CADSOCIAL SET DATANASCIMENTO = DATEADD(-30 YEAR TO CURRENT_DATE) WHERE NMATRICULA = 6"});
  TestClient& c = *s.c;
  TResultadoTela r;
  c.Run([&] {
    TPedidoTela p{"", "frmFicha_Atendimento", 1};
    r = AbreTela(p);
  });
  ASSERT_EQ(c.TopForm(), "frmFicha_Atendimento");
  c.Type("dbeCD_TIPOFICHA", "001");
  c.Type("dbeNMATRICULA", "6");
  s.Sai("dbeNMATRICULA");
  c.Type("dbeCD_ESPEC", "001");
  s.Sai("dbeCD_ESPEC");
  // A woman of thirty: the pregnancy question is asked.
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe se a paciente MARIA DA CONCEIÇÃO SOUZA \"está\" ou \"não\" gestante!");
  c.Choose("dbcFLG_GESTANTE", "Não");
  // The print dialog of the default choice is another area's screen.
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "A tela \"Impressão de Ficha de Atendimento\" ainda não está disponível nesta versão.");
  EXPECT_FALSE(c.IsShown("frmFicha_Atendimento"));
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("FichaGerada").AsInt(), 9);
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT FLG_GESTANTE FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9"), "N");
}
