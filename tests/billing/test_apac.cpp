// The APAC of an encounter sheet: the check digit as a table, the table class's
// kinds with the dataset's field rules on the demo's sheets, and the screen through
// the test client as Dr. Marina at the family-health unit: opened for a sheet with
// Tag 20 straight on its record, a new and an existing record, continuity needing
// the previous number, the save writing sheet, record and rows together (and none
// of them when the rows' insert fails), rows refused by the procedure rules, and the
// list filters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "billing/f_apac.h"
#include "frame/sessao_cadastros.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fichaatendimento_apac.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/types.h"

using namespace vel;

namespace {

std::string MsgApac(TestClient& c) {
  std::string t = c.Messages().empty() ? std::string() : c.Messages().back();
  while (c.HasMessage()) c.Answer(mrOk);
  return t;
}

void AbreApac(TestClient& c, int Ficha) {
  c.Run([Ficha] {
    TPedidoTela p{"", "frmAPAC", 20};
    AbreTela(p.Com("NFICHA", Variant(Ficha)), "APAC");
  });
}

// A supply row of the sheet under edit.
void LinhaProcedimento(TestClient& c, const char* Proced, const char* Nf) {
  c.Run([Proced, Nf] {
    TClientDataSet& p = frmAPAC().cdsProFic;
    p.Append();
    p.FieldByName("CD_PROCED").SetAsString(Proced);
    p.FieldByName("APAC_CNPJ_FORNEC").SetAsString("61190096000192");
    p.FieldByName("APAC_NF").SetAsString(Nf);
  });
}

// A failure of the rows' insert, for the save that must write nothing.
const std::initializer_list<const char*> kFalha = {
    "CREATE EXCEPTION E_RECUSA_APAC 'Nota fiscal recusada'",
    "CREATE TRIGGER T_RECUSA_APAC FOR PROCEDFICHA BEFORE INSERT AS BEGIN IF (NEW.APAC_NF = 'FALHA') THEN EXCEPTION "
    "E_RECUSA_APAC; END",
};

}  // namespace

TEST(Apac, TheCheckDigit) {
  // Twelve digits whose remainder by 11 is r take the digit r (10: 0).
  const struct {
    const char* numero;
    bool valido;
  } casos[] = {
      {"0000000000000", true},
      {"0000000000011", true},
      {"0000000000022", true},
      {"0000000000033", true},
      {"0000000000044", true},
      {"0000000000055", true},
      {"0000000000066", true},
      {"0000000000077", true},
      {"0000000000088", true},
      {"0000000000099", true},
      {"0000000000100", true},  // remainder 10
      {"0000000000101", false},
      {"3126000012344", true},
      {"3126000012345", false},
      {"3126000048710", true},
      {"3126.0000.4871-0", true},
      {"3126-000048710", true},
      {"312600004871A", false},
      {"3126 000048710", false},
      {"312600004871", false},
      {"31260000487100", false},
      {"", false},
  };
  for (const auto& k : casos) EXPECT_EQ(DigitoApacValido(k.numero), k.valido) << k.numero;
}

TEST(Apac, TheTableClassAndTheRecordsRules) {
  const std::string base = TFichaatendimento_apac.Get_SQL(0);
  EXPECT_EQ(TFichaatendimento_apac.Get_SQL(9), base);
  EXPECT_EQ(TFichaatendimento_apac.Get_SQL(1), base + " WHERE FA.CD_UNIDADE = -1 AND FA.NFICHA = -1");
  EXPECT_EQ(TFichaatendimento_apac.Get_SQL(2), base + " WHERE FA.CD_UNIDADE = :CD_UNIDADE AND FA.NFICHA = :NFICHA");
  EXPECT_EQ(TFichaatendimento_apac.Get_SQL(5), "");
  test::SessaoUnidade s;
  TestClient& c = *s.c;
  c.Run([] {
    TClientDataSet& a = dmVel().cdsAPAC;
    AbreConsulta(a, TFichaatendimento_apac.Get_SQL(1), {});
    EXPECT_TRUE(a.IsEmpty());
    AbreConsulta(a, TFichaatendimento_apac.Get_SQL(2), {{"CD_UNIDADE", Variant(2)}, {"NFICHA", Variant(2371)}});
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_EQ(a.FieldByName("DE_CID_PRINC").AsString(), "DIABETES MELLITUS INSULINO-DEPENDENTE - SEM COMPLICAÇÕES");
    EXPECT_EQ(a.FieldByName("DE_MOTIVO_COB").AsString(), "PERMANÊNCIA POR CARACTERÍSTICAS PRÓPRIAS DA DOENÇA");
    EXPECT_EQ(a.FieldByName("APAC").Size, 13);
    a.Edit();
    a.FieldByName("CD_MOTIVO_COB").SetAsString("12");
    EXPECT_EQ(a.FieldByName("DE_MOTIVO_COB").AsString(), "ALTA MELHORADO");
    a.FieldByName("CD_CID_SEC").SetAsString("M05.8");
    EXPECT_EQ(a.FieldByName("DE_CID_SEC").AsString(), "OUTRAS ARTRITES REUMATÓIDES SORO-POSITIVAS");
  });
  // Unknown codes are emptied with their lookups' messages.
  const struct {
    const char* campo;
    const char* mensagem;
  } recusas[] = {{"CD_MOTIVO_COB", "Tipo de alta não encontrado!"},
                 {"CD_CID_ASSOC", "Código do CID não encontrado!"},
                 {"CD_CARATER_ATEND", "Código do caráter não encontrado!"}};
  for (const auto& r : recusas) {
    c.Run([&r] { dmVel().cdsAPAC.FieldByName(r.campo).SetAsString("99"); });
    EXPECT_EQ(MsgApac(c), r.mensagem);
    c.Run([&r] { EXPECT_TRUE(dmVel().cdsAPAC.FieldByName(r.campo).IsNull()) << r.campo; });
  }
}

TEST(Apac, ANewRecordFromTheSheetAndItsSaveOfAllThree) {
  test::SessaoUnidade s(kFalha);
  TestClient& c = *s.c;
  AbreApac(c, 2362);
  ASSERT_EQ(c.TopForm(), "frmAPAC");
  EXPECT_EQ(c.Text("frmAPAC"), ".: APAC");
  // Straight on the sheet's new record.
  EXPECT_EQ(c.Text("dbeNFICHA"), "2362");
  EXPECT_EQ(c.Text("dbePACIENTE"), "CLÁUDIA REGINA MOTA");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_FALSE(c.Visible("pnAPAC_ANTERIOR"));
  c.Run([] { EXPECT_EQ(frmAPAC().pgcPrincipal.ActivePage(), &frmAPAC().tsCadastro); });

  c.Click("btnSalvar");
  EXPECT_EQ(MsgApac(c), "Informe o numero da APAC!");
  // A wrong digit is told when the number is left, and keeps the focus.
  c.Type("dbeAPAC", "3126000012345");
  c.Post("dbeAPAC", "exit", nlohmann::json::object());
  EXPECT_EQ(MsgApac(c), "Digito verificador da APAC inválido!");
  EXPECT_EQ(c.FocusedId(), c.Get("dbeAPAC").id);
  c.Type("dbeAPAC", "3126000012344");
  c.Post("dbeAPAC", "exit", nlohmann::json::object());
  EXPECT_FALSE(c.HasMessage());
  c.Click("btnSalvar");
  EXPECT_EQ(MsgApac(c), "Informe o tipo da APAC !");
  // Continuity asks for the previous number, with its own digit.
  c.Choose("dbcAPAC_CD_TIPO", "Continuidade");
  EXPECT_TRUE(c.Visible("pnAPAC_ANTERIOR"));
  c.Click("btnSalvar");
  EXPECT_EQ(MsgApac(c), "Informe o numero da APAC anterior !");
  c.Type("dbeAPAC_ANTERIOR", "3126000004578");
  c.Type("dbeCD_MEDICO_AUT", "0000001");
  EXPECT_EQ(c.Text("dbeMEDICO_AUTORIZADOR"), s.Um("SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = '0000001'"));
  c.Type("dbeCD_MOTIVO_COB", "21");
  c.Type("dbeCD_CID_PRINC", "e119");  // corrected to the code's form
  EXPECT_EQ(c.Text("dbeCD_CID_PRINC"), "E11.9");
  EXPECT_EQ(c.Text("dbeDE_CID_PRINC"), s.Um("SELECT DESCRICAO FROM CID WHERE CD_CID = 'E11.9'"));
  EXPECT_FALSE(c.HasMessage());

  // A row whose insert fails: nothing of the three is written.
  LinhaProcedimento(c, "0301100039", "FALHA");
  const size_t antes = c.Messages().size();
  c.Click("btnSalvar");
  ASSERT_GT(c.Messages().size(), antes);
  EXPECT_NE(MsgApac(c), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_APAC WHERE NFICHA = 2362"), "0");
  EXPECT_EQ(s.Um("SELECT COALESCE(FLG_APAC, 'N') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 2362"), "N");
  EXPECT_TRUE(c.IsShown("frmAPAC"));

  c.Run([] {
    TClientDataSet& p = frmAPAC().cdsProFic;
    p.Edit();
    p.FieldByName("APAC_NF").SetAsString("000321");
  });
  c.Click("btnSalvar");
  EXPECT_EQ(MsgApac(c), "Registro salvo com sucesso!");
  EXPECT_FALSE(c.IsShown("frmAPAC"));  // opened for one sheet: closed by the save
  EXPECT_EQ(s.Um("SELECT APAC || '|' || APAC_ANTERIOR || '|' || CD_TIPO || '|' || CD_MOTIVO_COB || '|' || CD_CID_PRINC "
                 "FROM FICHAATENDIMENTO_APAC WHERE CD_UNIDADE = 2 AND NFICHA = 2362"),
            "3126000012344|3126000004578|2|21|E11.9");
  EXPECT_EQ(s.Um("SELECT FLG_APAC FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 2362"), "S");
  EXPECT_EQ(s.Um("SELECT CD_PROCED || '|' || APAC_CNPJ_FORNEC || '|' || APAC_NF FROM PROCEDFICHA WHERE CD_UNIDADE = 2 "
                 "AND NFICHA = 2362"),
            "0301100039|61190096000192|000321");
  EXPECT_EQ(test::Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAATENDIMENTO_APAC'"), "1");
}

TEST(Apac, AnExistingRecordItsRowsRulesAndTheList) {
  test::SessaoUnidade s;
  TestClient& c = *s.c;
  AbreApac(c, 2371);
  ASSERT_EQ(c.TopForm(), "frmAPAC");
  // The stored record in edit, continuity with its previous number shown.
  EXPECT_EQ(c.Text("dbeAPAC"), "3126000048710");
  EXPECT_TRUE(c.Visible("pnAPAC_ANTERIOR"));
  EXPECT_EQ(c.Text("dbeAPAC_ANTERIOR"), "3126000004578");
  EXPECT_EQ(c.RowCount("dbgProced"), 1);
  // Insert asks for the procedure at once; cancelled, no row is added.
  c.Key("dbgProced", vk::Insert);
  ASSERT_EQ(c.TopForm(), "frmPesq_Procedimento_SUS");
  c.Click("frmPesq_Procedimento_SUS.btncancel");
  EXPECT_EQ(c.TopForm(), "frmAPAC");
  EXPECT_EQ(c.RowCount("dbgProced"), 1);
  // A row the procedure rules refuse stays in edit, nothing written.
  LinhaProcedimento(c, "0604330019", "1");
  c.Click("btnSalvar");
  EXPECT_EQ(MsgApac(c), "Este procedimento está inativo!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 2371"), "1");
  EXPECT_TRUE(c.IsShown("frmAPAC"));
  c.Key("dbgProced", vk::Delete);  // the refused row dropped
  c.Run([] { EXPECT_EQ(frmAPAC().cdsProFic.State(), dsBrowse); });
  EXPECT_EQ(c.RowCount("dbgProced"), 1);
  // The type changed to single: the previous number is hidden and kept as stored.
  c.Choose("dbcAPAC_CD_TIPO", "Única");
  EXPECT_FALSE(c.Visible("pnAPAC_ANTERIOR"));
  c.Click("btnSalvar");
  EXPECT_EQ(MsgApac(c), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT CD_TIPO || '|' || COALESCE(APAC_ANTERIOR, '-') FROM FICHAATENDIMENTO_APAC WHERE NFICHA = 2371"),
            "3|3126000004578");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_APAC"), "2");

  // From the menu's way in (Tag 0): the list by number, by APAC and by period.
  c.Run([] { AbreTela(TPedidoTela{"", "frmAPAC", 0}, "APAC"); });
  ASSERT_EQ(c.TopForm(), "frmAPAC");
  c.Run([] { EXPECT_EQ(frmAPAC().pgcPrincipal.ActivePage(), &frmAPAC().tsVisualizar); });
  c.Type("edNApac", "3126.0000.1234-4");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "2370");
  EXPECT_EQ(c.CellRaw("dbgLista", 0, 0).dump().find("unchecked"), std::string::npos);
  c.Type("edNApac", "");
  c.Type("edNFicha", "12a");
  c.Click("btnPesquisa");
  EXPECT_EQ(MsgApac(c), "Código inválido!");
  c.Type("edNFicha", "");
  c.Type("edData1", "01/01/2020");
  c.Type("edData2", "02/01/2020");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  c.Click("btnLancamentos");
  EXPECT_EQ(MsgApac(c), "Nenhum registro foi selecionado!");
  c.Click("btnSair");
}

TEST(Apac, TheListQueryBindsWhatIsTyped) {
  const TDateTime d1 = EncodeDate(2025, 5, 1), d2 = EncodeDate(2025, 5, 9);
  const struct {
    TFiltroApac filtro;
    const char* mensagem;
    const char* condicao;
  } casos[] = {
      {{.Ficha = "12", .Apac = "3126000012344", .Data1 = d1, .Data2 = d2}, "", "F.NFICHA = :NFICHA"},
      {{.Ficha = "1 2"}, "Código inválido!", ""},
      {{.Apac = "3126-000012344", .Data1 = d1, .Data2 = d2}, "", "FA.APAC = :APAC"},
      {{.Apac = "31260000x2344"}, "Código inválido!", ""},
      {{}, "Informe o perído para pesquisa!", ""},
      {{.Data2 = d2}, "Data inválida!", ""},
      {{.Data1 = d1, .Data2 = d2, .Paciente = "7x"}, "Código inválido!", ""},
      // (a text that fits CD_MEDICO, a VARCHAR(7); a longer one is refused)
      {{.Data1 = d1, .Data2 = d2, .Paciente = "7", .Medico = "1' OR 1"}, "", "F.CD_MEDICO = :CD_MEDICO"},
      {{.Data1 = d1, .Data2 = d2, .Paciente = "7", .Medico = "0000001' OR '1'='1"}, "Código inválido!", ""},
  };
  for (const auto& k : casos) {
    TfrmAPAC::TPesquisaApac q = TfrmAPAC::Pesquisa(2, k.filtro);
    SCOPED_TRACE(k.filtro.Ficha + "|" + k.filtro.Apac + "|" + k.filtro.Paciente);
    EXPECT_EQ(q.SQL.empty() ? q.Mensagem : std::string(), k.mensagem);
    if (q.SQL.empty()) continue;
    EXPECT_NE(q.SQL.find(k.condicao), std::string::npos);
    EXPECT_EQ(q.SQL.find("F.DATA BETWEEN") != std::string::npos, k.filtro.Ficha.empty() && k.filtro.Apac.empty());
    EXPECT_EQ(q.SQL.find("0000001"), std::string::npos);
    if (!k.filtro.Apac.empty() && k.filtro.Ficha.empty()) {
      EXPECT_EQ(q.Params.ParamByName("APAC").AsString(), "3126000012344");
    }
  }
  EXPECT_EQ(TfrmAPAC::Pesquisa(2, {.Data2 = d2}).Tipo, 1);
}
