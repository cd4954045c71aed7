// The encounter-sheet register through the test client: opening by the menu, the
// list of the user's own sheets, the search filters, and the creation road from
// "Inserir" to the saved sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "frame/f_main.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_fichaatendimento.h"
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
  const int fichas = s.Conta("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2");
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
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2"), fichas);
  c.Type("dbeCD_ESPEC", "001");
  s.Sai("dbeCD_ESPEC");
  c.Click("btnSalvar");
  s.NaoImprime();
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
  // The default choice asks whether to print the new sheet.
  c.Click("btnSalvar");
  ASSERT_EQ(c.TopForm(), "frmImprime_Ficha");
  c.Click("btnNaoImprimir");
  EXPECT_FALSE(c.IsShown("frmFicha_Atendimento"));
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("FichaGerada").AsInt(), 9);
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT FLG_GESTANTE FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9"), "N");
}

namespace {

// The place of a menu button's entry, by its caption (-1 when it is not offered).
int Entrada(TestClient& c, const char* botao, const std::string& texto) {
  const auto& itens = c.Get(botao).props["items"];
  for (size_t i = 0; i < itens.size(); ++i)
    if (itens[i].value("t", "") == texto) return static_cast<int>(i);
  return -1;
}

}  // namespace

namespace {

// A new sheet of the family type (004) for patient 6, of a family of four.
void FichaFamiliar(SessaoFichas& s) {
  TestClient& c = *s.c;
  s.AbreTela();
  c.Click("btnIncluir");
  c.Type("dbeNMATRICULA", "6");
  s.Sai("dbeNMATRICULA");
  c.Type("dbeCD_ESPEC", "001");
  s.Sai("dbeCD_ESPEC");
  // The specialty names its own type: the family type is chosen after it.
  EXPECT_EQ(c.Text("dbeCD_TIPOFICHA"), "001");
  c.Type("dbeCD_TIPOFICHA", "004");
  s.Sai("dbeCD_TIPOFICHA");
}

}  // namespace

TEST(FichaTela, FamilySheetsForTheOtherMembersInOneSave) {
  SessaoFichas s({"UPDATE PERMISSAO SET INC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'",
                  "UPDATE CADUNI SET FLG_EXPORTA_ESUS_CDS = 'N', FLG_AVISO_PSF = 'N'",
                  // One member is inactive: left out and named.
                  "UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 9"});
  TestClient& c = *s.c;
  FichaFamiliar(s);
  c.Click("btnSalvar");
  for (int i = 0; i < 5 && c.HasMessage(); ++i) {
    const std::string t = c.MessageText();
    c.Answer(t.find("Deseja") != std::string::npos ? mrYes : mrOk);
  }
  std::vector<std::string> vistas = c.Messages();
  s.Msg();
  auto viu = [&](const std::string& t) { return std::find(vistas.begin(), vistas.end(), t) != vistas.end(); };
  EXPECT_TRUE(viu("A família desse paciente possui mais 3 membro(s). \nDeseja Gerar FA também para os demais membros?"));
  EXPECT_TRUE(viu("Os seguintes membros estão inativos ou falecidos e não terão FA gerada:\nPEDRO HENRIQUE SOUZA"));
  // The patient's sheet and the two active members', same date, time, professional and specialty.
  EXPECT_EQ(test::Coluna(s.m.dbs.main,
                         "SELECT NFICHA || ' ' || NMATRICULA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 "
                         "AND NFICHA BETWEEN 9 AND 99 ORDER BY NFICHA"),
            (std::vector<std::string>{"9 6", "10 7", "11 8"}));
  EXPECT_EQ(s.Conta("SELECT COUNT(DISTINCT DATA || HORA || CD_MEDICO || CD_ESPEC || CD_TIPOFICHA) FROM FICHAATENDIMENTO "
                    "WHERE CD_UNIDADE = 2 AND NFICHA BETWEEN 9 AND 99"),
            1);
}

// A member the row checks refuse when his sheet is posted (made inactive after
// the family was read) is named and left out; the others' sheets are saved
// together. A refusal of the database saves none of them and says so.
TEST(FichaTela, FamilySheetsGoOnWithoutARefusedMember) {
  for (bool banco : {false, true}) {
    SCOPED_TRACE(banco);
    std::vector<std::string> antes = {"UPDATE PERMISSAO SET INC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'",
                                      "UPDATE CADUNI SET FLG_EXPORTA_ESUS_CDS = 'N', FLG_AVISO_PSF = 'N'"};
    if (banco)
      antes.insert(antes.end(), {"CREATE EXCEPTION E_RECUSA 'Ficha recusada'",
                                 "CREATE TRIGGER T_RECUSA FOR FICHAATENDIMENTO BEFORE INSERT AS BEGIN "
                                 "IF (NEW.NMATRICULA = 9) THEN EXCEPTION E_RECUSA; END"});
    SessaoFichas s(antes);
    TestClient& c = *s.c;
    FichaFamiliar(s);
    c.Click("btnSalvar");
    for (int i = 0; i < 8 && c.HasMessage(); ++i) {
      const std::string t = c.MessageText();
      // Member 7 leaves the register while the question is on screen.
      if (t.rfind("A família", 0) == 0) test::Executa(s.m.dbs.main, "UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 7");
      c.Answer(t.find("Deseja") != std::string::npos ? mrYes : mrOk);
    }
    std::vector<std::string> vistas = c.Messages();
    s.Msg();
    auto viu = [&](const std::string& t) { return std::find(vistas.begin(), vistas.end(), t) != vistas.end(); };
    EXPECT_TRUE(viu("Paciente INATIVO! A operação será cancelada!"));
    EXPECT_TRUE(viu("Os seguintes membros não terão FA gerada:\nJOSÉ CARLOS DE SOUZA")) << vistas.back();
    const std::vector<std::string> fichas = test::Coluna(
        s.m.dbs.main,
        "SELECT NFICHA || ' ' || NMATRICULA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA BETWEEN 9 AND 99 "
        "ORDER BY NFICHA");
    if (banco) {
      EXPECT_TRUE(viu("Não foi possível gravar as FAs dos demais membros da família!"));
      EXPECT_EQ(fichas, (std::vector<std::string>{"9 6"}));
    } else {
      EXPECT_EQ(fichas, (std::vector<std::string>{"9 6", "10 8", "11 9"}));
    }
  }
}

TEST(FichaTela, AFailedSaveKeepsEverythingTypedInEdit) {
  SessaoFichas s({"UPDATE PERMISSAO SET INC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'",
                  "CREATE EXCEPTION SEM_TIPO_ATEND 'Tipo de atendimento exigido pelo faturamento'",
                  "CREATE TRIGGER SEM_TIPO_ATEND FOR FICHAATENDIMENTO BEFORE INSERT AS BEGIN "
                  "IF (NEW.CD_TIPO_ATEND IS NULL) THEN EXCEPTION SEM_TIPO_ATEND; END"});
  TestClient& c = *s.c;
  const int fichas = s.Conta("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2");
  s.AbreTela();
  c.Click("btnIncluir");
  c.Type("dbeCD_TIPOFICHA", "001");
  c.Type("dbeNMATRICULA", "7");
  s.Sai("dbeNMATRICULA");
  c.Type("dbeCD_ESPEC", "001");
  s.Sai("dbeCD_ESPEC");
  c.Click("btnSalvar");
  const size_t depois = c.Messages().size();
  s.Msg();
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2"), fichas);
  for (const std::string& m : c.Messages()) EXPECT_NE(m, "Registro salvo com sucesso!");
  EXPECT_GE(depois, 1u);
  // Still in edit with what was typed; completing it saves.
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_EQ(c.Text("dbeNMATRICULA"), "7");
  EXPECT_EQ(c.Text("dbeCD_ESPEC"), "001");
  c.Type("dbeCD_TIPO_ATEND", "003");
  c.Click("btnSalvar");
  s.NaoImprime();
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT NMATRICULA || ' ' || CD_TIPO_ATEND FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 "
               "AND NFICHA = 9"),
            "7 003");
}

TEST(FichaTela, ParametersComeBackAndTheMunicipalityCanForbidPrinting) {
  SessaoFichas s;
  TestClient& c = *s.c;
  s.AbreTela();
  // The master user's entries are not this user's: Receita is offered (no block), the
  // parameters entry always.
  EXPECT_GE(Entrada(c, "btnOutros", "Receita"), 0);
  const int parametros = Entrada(c, "btnOutros", "Parâmetros");
  ASSERT_GE(parametros, 0);
  c.Post("btnOutros", "item", {{"i", parametros}});
  EXPECT_TRUE(c.Visible("cbMostrar_Historico"));
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_EQ(c.Text("cbImprimir"), "Permitir Imprimir FA");
  c.Check("cbMostrar_Historico", true);
  c.Check("cbRepetir_Ultimo", true);
  c.Type("edDias", "30");
  c.Choose("cbOrdem", "Nome do Paciente");
  c.Choose("cbImprimir", "Sempre Imprimir FA");
  c.Click("btnSalvar_Parametros");
  c.Click("btnSair");
  EXPECT_NE(c.TopForm(), "frmFicha_Atendimento");
  s.AbreTela();
  EXPECT_TRUE(c.Checked("cbMostrar_Historico"));
  EXPECT_TRUE(c.Checked("cbRepetir_Ultimo"));
  EXPECT_FALSE(c.Checked("cbMostrar_Faltas"));
  EXPECT_EQ(c.Text("edDias"), "30");
  EXPECT_EQ(c.Text("cbOrdem"), "Nome do Paciente");
  EXPECT_EQ(c.Text("cbImprimir"), "Sempre Imprimir FA");
  // Ordered by name.
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  EXPECT_LE(c.Cell("dbgLista", 0, "NOME"), c.Cell("dbgLista", 1, "NOME"));
  c.Click("btnSair");
  test::Executa(s.m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FA_IMP = 2");
  s.AbreTela();
  EXPECT_EQ(c.Text("cbImprimir"), "Nunca Imprimir FA");
  c.Click("btnSair");
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'FICHA_ATENDIMENTO' AND "
               "OPCAO = 'OPCAO_IMPRIMIR' AND CD_USUARIO = 2"),
            "0");
}

TEST(FichaTela, FollowUpAndAlterationModesOfOtherScreens) {
  SessaoFichas s({"UPDATE PERMISSAO SET INC = 'S', ALT = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'"});
  TestClient& c = *s.c;
  // Mode 10: the consultation's sheet gives patient, plan and character; the caller the specialty.
  TResultadoTela r;
  c.Run([&] {
    TClientDataSet& pos = dmVel().cdsPos;
    pos.Close();
    pos.SetCommandText(TFichaatendimento.Get_SQL(2));
    pos.Params.ParamByName("CD_UNIDADE").SetAsInteger(2);
    pos.Params.ParamByName("NFICHA").SetAsInteger(7);
    pos.Open();
    TPedidoTela p{"", "frmFicha_Atendimento", 10};
    p.Com("edEspec", Variant("002"));
    r = AbreTela(p);
  });
  ASSERT_EQ(c.TopForm(), "frmFicha_Atendimento");
  EXPECT_EQ(c.Text("dbeNMATRICULA"), "14");
  EXPECT_EQ(c.Text("dbeCD_ESPEC"), "002");
  EXPECT_FALSE(c.Enabled("btnBusca_Paciente"));
  c.Click("btnCancelar");
  EXPECT_FALSE(c.IsShown("frmFicha_Atendimento"));
  // Mode 9: the sheet of edNFicha opens for alteration; the save closes the register.
  c.Run([&] {
    TPedidoTela p{"", "frmFicha_Atendimento", 9};
    p.Com("edNFicha", Variant(4));
    r = AbreTela(p);
  });
  ASSERT_EQ(c.TopForm(), "frmFicha_Atendimento");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_EQ(c.Text("dbeNFICHA"), "4");
  EXPECT_TRUE(c.Visible("imgInfo"));
  c.Type("dbeCD_CARATER_ATEND", "02");
  c.Click("btnSalvar");
  s.NaoImprime();
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmFicha_Atendimento"));
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT CD_CARATER_ATEND FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4"), "02");
  // A concluded sheet is not altered by this user.
  c.Run([&] {
    TPedidoTela p{"", "frmFicha_Atendimento", 9};
    p.Com("edNFicha", Variant(1));
    r = AbreTela(p);
  });
  EXPECT_EQ(s.Msg(), "Essa ficha de atendimento já foi Concluída e não pode ser alterada!");
  EXPECT_FALSE(c.Enabled("btnSalvar"));
}

TEST(FichaTela, HistoryOnLeavingThePatientAndTheMenusByPermission) {
  SessaoFichas s(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
       "VALUES (2, 'Ate_Ficha_Atendimento', 'VEL', 'S', 'S', 'N')",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
       "VALUES (2, 'VEL_BLOQUEAR_RECEITA', 'VEL', 'S', 'S', 'S')",
       "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) "
       "VALUES (2, 'FICHA_ATENDIMENTO', 'MOSTRAR_HISTORICO', 'TRUE')"});
  TestClient& c = *s.c;
  s.AbreTela();
  // A blocked prescription and no right on the referrals; the post-consultation by its right.
  EXPECT_LT(Entrada(c, "btnOutros", "Receita"), 0);
  EXPECT_LT(Entrada(c, "btnOutros", "Guia/SADT"), 0);
  EXPECT_GE(Entrada(c, "btnOutros", "Parâmetros"), 0);
  EXPECT_TRUE(c.Checked("cbMostrar_Historico"));
  c.Click("btnIncluir");
  c.Type("dbeNMATRICULA", "7");
  s.Sai("dbeNMATRICULA");
  ASSERT_EQ(c.TopForm(), "frmFichas_Paciente");
  EXPECT_EQ(c.Text("frmFichas_Paciente"), ".: Histórico de Atendimentos por paciente");
  // His two sheets are absences: listed only with "Considerar Faltas", in grey with the reason.
  EXPECT_EQ(c.RowCount("dbgFichas"), 0);
  c.Check("chFaltas", true);
  ASSERT_EQ(c.RowCount("dbgFichas"), 2);
  bool cinza = false;
  for (int i = 0; i < c.RowCount("dbgFichas"); ++i)
    if (c.Cell("dbgFichas", i, "MOTIVO_FALTA") == "PACIENTE NÃO COMPARECEU") {
      auto cols = c.Columns("dbgFichas");
      cinza = c.CellRaw("dbgFichas", i, 1).value("fg", "") == ColorToCss(clGray);
    }
  EXPECT_TRUE(cinza);
  c.Click("frmFichas_Paciente.btnCancelar");
  EXPECT_EQ(c.TopForm(), "frmFicha_Atendimento");
}

TEST(FichaTela, MenuEntriesHandTheListedSheetToTheirScreens) {
  SessaoFichas s({"UPDATE DADOSMUNICIPIOS SET FA_IMP = 2"});
  TestClient& c = *s.c;
  std::vector<TPedidoTela> pedidos;
  for (const char* tela : {"dmiFichaAtendimento", "frmPos_Consulta", "frmReceita"})
    RegistraTela(tela, [&](TPedidoTela& p) { pedidos.push_back(p); });
  s.AbreTela();
  s.Lista(7);
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Text("cbImprimir"), "Nunca Imprimir FA");
  // "Ficha de Atendimento" prints the sheet directly even when printing after saving is off.
  c.Post("btnImprimir", "item", {{"i", Entrada(c, "btnImprimir", "Ficha de Atendimento")}});
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Valor("Fichas").AsString(), "7");
  EXPECT_TRUE(pedidos[0].Valor("DiretoImpressora").AsBool());
  // The label screen for the listed sheet.
  c.Post("btnImprimir", "item", {{"i", Entrada(c, "btnImprimir", "Etiqueta do Atendimento")}});
  ASSERT_EQ(c.TopForm(), "frmRel_Etiqueta_Ficha");
  EXPECT_EQ(c.Text("edFichaDe"), "7");
  EXPECT_EQ(c.Text("edFichaAte"), "7");
  EXPECT_EQ(c.Text("deFichaDe"), c.Cell("frmFicha_Atendimento.dbgLista", 0, "NOME"));
  c.CloseForm("frmRel_Etiqueta_Ficha");
  // Post-consultation: the sheet read into the consultation view, Tag 1; the prescription with Tag 3.
  const int pos = Entrada(c, "btnOutros", "Pós Consulta");
  if (pos >= 0) {
    c.Post("btnOutros", "item", {{"i", pos}});
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[1].Tag, 1);
    EXPECT_EQ(pedidos[1].Valor("edNFicha").AsInt(), 7);
    c.Run([] { EXPECT_EQ(dmVel().cdsPos.FieldByName("NFICHA").AsInteger(), 7); });
  }
  c.Post("btnOutros", "item", {{"i", Entrada(c, "btnOutros", "Receita")}});
  EXPECT_EQ(pedidos.back().Tag, 3);
  EXPECT_EQ(pedidos.back().Valor("NFICHA").AsInt(), 7);
  for (const char* tela : {"dmiFichaAtendimento", "frmPos_Consulta", "frmReceita"}) RegistraTela(tela, {});
}

TEST(FichaTela, CompanionsOfANewSheetSaveItFirstAndKeepItInEdit) {
  SessaoFichas s({"UPDATE PERMISSAO SET INC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'"});
  TestClient& c = *s.c;
  std::vector<TPedidoTela> pedidos;
  RegistraTela("frmAcompanhantes", [&](TPedidoTela& p) { pedidos.push_back(p); });
  s.AbreTela();
  c.Click("btnIncluir");
  c.Type("dbeCD_TIPOFICHA", "001");
  c.Type("dbeNMATRICULA", "3");
  s.Sai("dbeNMATRICULA");
  c.Click("btnBusca_Acompanhantes");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Tag, 1);
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT NMATRICULA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9"), "3");
  EXPECT_EQ(c.Text("dbeNFICHA"), "9");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  c.Run([] { EXPECT_EQ(dmVel().cdsFicAco.Active(), true); });
  RegistraTela("frmAcompanhantes", {});
}

TEST(FichaTela, DuplicateAndAClosedCompetenceOpenedForReading) {
  SessaoFichas s({"UPDATE PERMISSAO SET INC = 'S', ALT = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'",
                  "INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2025, 3, '2025-03-01', '2025-03-31')",
                  "INSERT INTO FATURA_BPA_TU (ANO, MES, CD_UNIDADE) VALUES (2025, 3, 2)"});
  TestClient& c = *s.c;
  c.Run([] { dmVel().vBloquearCompFechada = true; });
  s.AbreTela();
  // Sheet 4 of the 11th lies in the closed March: shown, not saved.
  s.Lista(4);
  c.Click("btnAlterar");
  EXPECT_EQ(s.Msg(),
            "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\nEsse atendimento não "
            "poderá ser alterado!");
  EXPECT_EQ(c.Text("dbeNFICHA"), "4");
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  c.Click("btnCancelar");
  // Duplicating takes the listed fields only; the copy is a new sheet of today's database date.
  c.Run([] { dmVel().vBloquearCompFechada = false; });
  c.Click("btnDuplicar");
  EXPECT_EQ(c.Text("dbeNFICHA"), "0");
  EXPECT_EQ(c.Text("dbeNMATRICULA"), "6");
  EXPECT_EQ(c.Text("dbeCD_ESPEC"), "001");
  EXPECT_FALSE(c.Visible("imgInfo"));
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT TRIM(NMATRICULA || ' ' || COALESCE(AGENDA, 0) || ' ' || COALESCE(FLG_TRIAGEM, '-') || ' ' || "
               "IIF(DATA = CURRENT_DATE, 'hoje', 'outro')) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9"),
            "6 0 N hoje");
}
