// The consulting room's guide and request editors on the demo consultation (sheet
// 4 of the family-health unit, MARIA DA CONCEIÇÃO SOUZA): opened from the documents
// tab, the required type and the chosen type's flags in their order, the default
// diagnosis, the pregnancy field's age rule, the unit's vacancies checked by items (a
// stored referral's own counted once), models and repeats numbered by the list's
// counter, a refused save keeping the editor open with everything typed, and the one
// save of guide, texts and items.
#include <gtest/gtest.h>

#include "consultation/clinical/sessao_consulta.h"
#include "data/u_mensagens.h"
#include "consultation/u_dm_consulta.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "referrals/f_consulta_guia.h"
#include "referrals/f_consulta_sadt.h"
#include "referrals/u_edicao_guia.h"
#include "support/mensagens.h"

using namespace vel;
using vel::test::SessaoConsulta;

namespace {

// The message shown (every box answered); "" when none.
std::string Msg(SessaoConsulta& s) {
  std::string t = s.c->HasMessage() ? s.c->MessageText() : std::string();
  while (s.c->HasMessage()) s.c->Answer(mrOk);
  return t;
}

// Services without a validity period (no blocked-procedure warning), a request
// type 9201 and a guide type 9202 without flags; models of three items, the
// request's of the sheet's professional, the guide's of "0".
std::vector<std::string> Fixture(std::vector<std::string> mais = {}) {
  std::vector<std::string> f = {
      "UPDATE CADSERVICO SET DIAS_VIGENCIA = 0",
      "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_ATIVO, VIGENCIA, ALERTA_CONSULTORIO) VALUES (9201, "
      "'ZSOLICITACAO TESTE', 'S', 'S', 0, 'Levar os exames anteriores')",
      "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_ATIVO, VIGENCIA) VALUES (9202, 'ZGUIA TESTE', 'E', 'S', 0)",
      "INSERT INTO ENCA_MODELO (CD_ENCA_MODELO, DE_ENCA_MODELO, CD_ENCAM, CD_MEDICO) SELECT 9301, 'ZMOD TRES SOLIC', "
      "9201, CD_MEDICO FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4",
      "INSERT INTO ENCA_MODELO (CD_ENCA_MODELO, DE_ENCA_MODELO, CD_ENCAM, CD_MEDICO) VALUES (9302, 'ZMOD TRES GUIA', "
      "9202, '0')",
  };
  for (const char* i : {"9301, 1, 1, 1, NULL", "9301, 2, 2, 1, NULL", "9301, 3, 3, 2, NULL", "9302, 1, 1, 1, NULL",
                        "9302, 2, 2, 1, NULL", "9302, 3, 3, 2, '225120'"})
    f.push_back(std::string("INSERT INTO ENCA_MODELO_ITEM (CD_ENCA_MODELO, CD_ITEM, CD_SERVICO, CONT, CD_CBO) VALUES (") +
                i + ")");
  for (std::string& m : mais) f.push_back(std::move(m));
  return f;
}

void EscolheModelo(TestClient& c, const char* nome) {
  c.Post("btnOpcoes", "item", {{"i", 0}});
  ASSERT_EQ(c.TopForm(), "frmPesq_Modelos_Guia");
  c.Type("edConteudo", nome);
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnOk");
}

}  // namespace

// The pregnancy code is offered to women of 10 to 55 whole years (days / 365.25).
TEST(ConsultaGuia, PregnancyCodeAgeRule) {
  const TDateTime hoje = EncodeDate(2025, 3, 12);
  const std::pair<TDateTime, bool> casos[] = {
      {EncodeDate(2015, 3, 13), false},  // 9
      {EncodeDate(2015, 3, 12), true},   // 10
      {EncodeDate(1970, 3, 12), true},   // 55
      {EncodeDate(1969, 3, 12), false},  // 56
  };
  for (auto [nasc, mostra] : casos) EXPECT_EQ(IdadeGestacao(nasc, hoje), mostra) << nasc;
}

// The unit's vacancies of the scheduled month against the referral's items with
// the one posted: 5 - 3 takes a new referral's second item, not its third; no
// scheduled date or another month is not limited. The three booked being a stored
// referral's own items of that month, they count once: it may hold five, not six;
// scheduled in another month, its items are not among the booked.
TEST(ConsultaGuia, UnitVacanciesByItems) {
  SessaoConsulta s(
      {"INSERT INTO ENCA_VAGAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_VAGAS, QTD_AGENDADA) VALUES ('2025', "
       "'03', 2, 5, 3)",
       "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, DATA_AGENDADA, CD_UNIDADE) "
       "VALUES (99205, 4, 161, '2025-03-12', '2025-03-25', 2)",
       "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, DATA_AGENDADA, CD_UNIDADE) "
       "VALUES (99206, 4, 161, '2025-03-12', '2025-04-02', 2)",
       "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99205, 1, 1)",
       "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99205, 2, 2)",
       "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99205, 3, 3)",
       "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99206, 1, 1)"});
  struct Caso {
    Variant agendada;
    int itens;
    int guia;
    bool ok;
  };
  const Variant marco = Variant(EncodeDate(2025, 3, 20));
  const Caso casos[] = {{marco, 2, 0, true},           {marco, 3, 0, false},
                        {Variant::Null(), 3, 0, true}, {Variant(EncodeDate(2025, 4, 2)), 3, 0, true},
                        {marco, 5, 99205, true},       {marco, 6, 99205, false},
                        {marco, 3, 99206, false}};
  for (const Caso& k : casos) {
    bool ok = false;
    s.c->Run([&] { ok = ConfereVagasUnidade(Variant(2), k.agendada, k.itens, Variant(k.guia)); });
    EXPECT_EQ(ok, k.ok) << k.itens << " " << k.guia;
    EXPECT_EQ(Msg(s), k.ok ? ""
                           : "Não existem vagas suficientes para esta Unidade Solicitante para a competência "
                             "03/2025! Verifique.");
  }
}

// A new guide: the sheet's diagnosis proposed, the type required, then guide, texts
// and one item without a service saved together; the tab lists it and Alterar
// opens it again with its diagnosis kept.
TEST(ConsultaGuia, NewGuideSavedWholeAndChangedAgain) {
  SessaoConsulta s(Fixture());
  TestClient& c = *s.c;
  s.Abre(4);
  s.Run([] {
    TClientDataSet& p = dmVel().cdsProFic;
    for (p.First(); !p.Eof(); p.Next()) {
      p.Edit();
      p.FieldByName("CD_CID").SetAsString("I10");
      p.Post();
    }
  });
  c.Click("btnGuia_Incluir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Guia");
  EXPECT_EQ(c.Text("lblPaciente"), "MARIA DA CONCEIÇÃO SOUZA");
  EXPECT_EQ(c.Text("dbeCD_CID_ENCA"), "I10");
  EXPECT_TRUE(c.Visible("pnHistorico"));
  EXPECT_TRUE(c.Visible("pnUltimaD"));
  c.Click("btnSalvar");
  EXPECT_EQ(Msg(s), "O tipo de encaminhamento é obrigatório!");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Guia");
  c.Type("dbeCD_ENCAM", "9202");
  EXPECT_EQ(Msg(s), "");
  EXPECT_EQ(c.Text("dblCD_ENCAM"), "ZGUIA TESTE");
  EXPECT_FALSE(c.Visible("pnUltimaT"));  // no earlier guide of the type
  c.Type("dbeHIPOTESE", "hipertensão descompensada");
  c.Type("dbmRESUMO", "PA 180x110 em duas medidas.");
  c.Type("dbmEXAMES_COMPLEMENTARES", "ECG de hoje");
  c.Click("btnSalvar");
  ASSERT_EQ(Msg(s), "");
  EXPECT_NE(c.TopForm(), "frmConsulta_Guia");
  const std::string id = s.Um("SELECT MAX(ID_GUIA_ENCA) FROM ENCAMINHAMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4");
  ASSERT_NE(id, "");
  EXPECT_EQ(s.Um("SELECT CD_ENCAM || '|' || CD_CID || '|' || HIPOTESE || '|' || NFICHA || '|' || NMATRICULA FROM "
                 "ENCAMINHAMENTO WHERE ID_GUIA_ENCA = " +
                 id),
            "9202|I10|HIPERTENSÃO DESCOMPENSADA|4|" +
                s.Um("SELECT NMATRICULA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4"));
  EXPECT_EQ(s.Um("SELECT RESUMO FROM ENCAMINHAMENTO_BLOB WHERE ID_GUIA_ENCA = " + id), "PA 180x110 em duas medidas.");
  EXPECT_EQ(s.Um("SELECT COUNT(*) || '|' || MIN(ID_ITEM) || '|' || COALESCE(MIN(CD_SERVICO), -1) FROM ENCA_PROCED "
                 "WHERE ID_GUIA_ENCA = " +
                 id),
            "1|2|-1");
  EXPECT_EQ(c.Text("tsPGuias"), "Guias (1)");
  c.Click("btnGuia_Alterar");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Guia");
  EXPECT_EQ(c.Text("dbeCD_CID_ENCA"), "I10");
  EXPECT_FALSE(c.Visible("pnHistorico"));
  c.Type("dbePONTO_REFERENCIA", "PERTO DA PRAÇA");
  c.Click("btnSalvar");
  ASSERT_EQ(Msg(s), "");
  EXPECT_EQ(s.Um("SELECT PONTO_REFERENCIA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = " + id), "PERTO DA PRAÇA");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCA_PROCED WHERE ID_GUIA_ENCA = " + id), "1");
}

// The flags of the type chosen, in their order, whatever row the type list stands
// on; each stops the save with the focus on its field and nothing stored.
TEST(ConsultaGuia, FlagsOfTheChosenTypeInOrder) {
  SessaoConsulta s(
      Fixture({"UPDATE TIPOENCA SET FLAG_EXIGE_CBO = 'S', FLAG_EXIGE_CID = 'S', FLAG_EXIGE_JUSTIF = 'S' "
               "WHERE CD_ENCAM = 9202"}));
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnGuia_Incluir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Guia");
  c.Type("dbeCD_ENCAM", "9202");
  s.Run([] { dmConsulta().cdsLisTipEnc.First(); });
  const std::pair<const char*, const char*> passos[] = {
      {"dbeCD_CBO", "A especialidade/CBO é obrigatória para este tipo de encaminhamento!"},
      {"dbeCD_CID_ENCA", "O CID é obrigatório para este tipo de encaminhamento!"},
      {"dbmJUSTIFICATIVA", "A justificativa é obrigatória para este tipo de encaminhamento!"},
  };
  const char* valores[] = {"225120", "I10", "Avaliação especializada."};
  int i = 0;
  for (auto [campo, mensagem] : passos) {
    ASSERT_EQ(c.TopForm(), "frmConsulta_Guia") << campo << c.MessageText();
    c.Click("btnSalvar");
    EXPECT_EQ(Msg(s), mensagem);
    EXPECT_EQ(c.FocusedId(), c.Get(campo).id) << campo;
    EXPECT_EQ(c.TopForm(), "frmConsulta_Guia");
    // The code as the CID search writes it.
    if (std::string(campo) == "dbeCD_CID_ENCA") s.Run([] { dmVel().cdsEnc.FieldByName("CD_CID").SetAsString("I10"); });
    else c.Type(campo, valores[i]);
    ++i;
  }
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE CD_ENCAM = 9202"), "0");
  c.Click("btnSalvar");
  EXPECT_EQ(Msg(s), "");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE CD_ENCAM = 9202"), "1");
}

// A guide model of three items: three item rows numbered 2, 3, 4 by the counter, the
// header left with the last item's destination and occupation; Histórico copies the
// earlier guide's fields and texts but the complementary exams.
TEST(ConsultaGuia, ModelOfThreeItemsAndTheRepeat) {
  SessaoConsulta s(Fixture());
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnGuia_Incluir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Guia");
  EscolheModelo(c, "ZMOD TRES GUIA");
  ASSERT_EQ(Msg(s), "");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Guia");
  std::string itens, cabeca;
  s.Run([&] {
    TClientDataSet& p = frmConsulta_Guia().cdsProEnc;
    for (p.First(); !p.Eof(); p.Next())
      itens += p.FieldByName("ID_ITEM").AsString() + ":" + p.FieldByName("CD_SERVICO").AsString() + " ";
    TClientDataSet& e = dmVel().cdsEnc;
    cabeca = e.FieldByName("CD_ENCAM").AsString() + "|" + e.FieldByName("CD_DESTINO").AsString() + "|" +
             e.FieldByName("CD_CBO").AsString();
  });
  EXPECT_EQ(itens, "2:1 3:2 4:3 ");
  EXPECT_EQ(cabeca, "9202|2|225120");
  c.Click("btnSalvar");
  ASSERT_EQ(Msg(s), "");
  const std::string id = s.Um("SELECT MAX(ID_GUIA_ENCA) FROM ENCAMINHAMENTO WHERE CD_ENCAM = 9202");
  EXPECT_EQ(s.Um("SELECT LIST(ID_ITEM, ',') FROM (SELECT ID_ITEM FROM ENCA_PROCED WHERE ID_GUIA_ENCA = " + id +
                 " ORDER BY ID_ITEM)"),
            "2,3,4");
  // The repeat of that guide into a new one.
  c.Click("btnGuia_Incluir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Guia");
  s.Run([] {
    TClientDataSet& b = dmVel().cdsEncBlob;
    b.Edit();
    b.FieldByName("EXAMES_COMPLEMENTARES").SetAsString("HOJE");
    b.Post();
  });
  (void)id;
  c.Post("btnOpcoes", "item", {{"i", 1}});
  ASSERT_EQ(c.TopForm(), "frmRepetir_GuiaEnca");
  EXPECT_NE(c.Text("lblRegistro").find("/"), std::string::npos);
  EXPECT_EQ(c.Text("lblTipo"), "Tipo: ZGUIA TESTE");
  c.Click("btnRepetir");
  ASSERT_EQ(Msg(s), "");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Guia");
  EXPECT_EQ(c.Text("dbeCD_ENCAM"), "9202");
  EXPECT_EQ(c.Text("dbeCD_CBO"), "225120");
  EXPECT_EQ(c.Text("dbmEXAMES_COMPLEMENTARES"), "HOJE");
  c.Click("btnCancelar");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE CD_ENCAM = 9202"), "1");
}

// A save the database refuses keeps the editor open with the guide and its item as
// typed; nothing is stored.
TEST(ConsultaGuia, RefusedSaveKeepsTheEditorAndItsRows) {
  SessaoConsulta s(Fixture({"CREATE EXCEPTION E_ITEM_RECUSADO 'Item recusado'",
                            "CREATE TRIGGER T_ITEM_RECUSADO FOR ENCA_PROCED BEFORE INSERT AS BEGIN EXCEPTION "
                            "E_ITEM_RECUSADO; END"}));
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnGuia_Incluir");
  c.Type("dbeCD_ENCAM", "9202");
  c.Type("dbeCD_SERVICO", "1");
  ASSERT_EQ(Msg(s), "");
  c.Click("btnSalvar");
  EXPECT_NE(Msg(s), "");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Guia");
  EXPECT_EQ(c.Text("dbeCD_ENCAM"), "9202");
  EXPECT_EQ(c.Text("dbeCD_SERVICO"), "1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE CD_ENCAM = 9202"), "0");
  c.Click("btnCancelar");
}

// A request: the only active request type chosen, at least one exam, a model of
// three exams, the last-request panel of the current exam, a repeat of three exams
// renumbered by the counter, and a row over the unit's vacancies stopping the save.
TEST(ConsultaSADT, TypeExamsModelPanelRepeat) {
  SessaoConsulta s(Fixture({"UPDATE TIPOENCA SET FLG_ATIVO = 'N' WHERE FLG_TIPO = 'S' AND CD_ENCAM <> 9201"}));
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnSADT_Incluir");
  ASSERT_EQ(Msg(s), "");
  ASSERT_EQ(c.TopForm(), "frmConsulta_SADT");
  EXPECT_EQ(c.Text("dbeCD_ENCAM"), "9201");
  EXPECT_EQ(c.Text("lblAlerta"), "Levar os exames anteriores");
  c.Click("btnSalvar");
  EXPECT_EQ(Msg(s), "Informe pelo menos 1 exame/procedimento!");
  EXPECT_EQ(c.TopForm(), "frmConsulta_SADT");
  EscolheModelo(c, "ZMOD TRES SOLIC");
  ASSERT_EQ(Msg(s), "");
  ASSERT_EQ(c.RowCount("dbgSADT_Exames"), 3);
  c.Click("btnSalvar");
  ASSERT_EQ(Msg(s), "");
  EXPECT_NE(c.TopForm(), "frmConsulta_SADT");
  const std::string id = s.Um("SELECT MAX(ID_GUIA_ENCA) FROM ENCAMINHAMENTO WHERE CD_ENCAM = 9201");
  EXPECT_EQ(s.Um("SELECT CD_DESTINO FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = " + id), "2");
  EXPECT_EQ(s.Um("SELECT LIST(ID_ITEM || ':' || CD_SERVICO, ',') FROM (SELECT ID_ITEM, CD_SERVICO FROM ENCA_PROCED "
                 "WHERE ID_GUIA_ENCA = " +
                 id + " ORDER BY ID_ITEM)"),
            "2:1,3:2,4:3");
  EXPECT_EQ(c.Text("tsPSADTs"), "SADT's (3)");

  // A second request: the panel tells the earlier one of the exam; Histórico
  // appends its three exams after the one typed, numbered on.
  c.Click("btnSADT_Incluir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_SADT");
  c.Click("btnServico");
  ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
  c.Click("frmPesquisa_Simples.btncancel");
  s.Run([] { dmVel().cdsEnc.FieldByName("DT_GUIA_ENCA").SetAsDateTime(EncodeDate(2025, 3, 20)); });
  s.Run([] { frmConsulta_SADT().cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(1); });
  ASSERT_EQ(Msg(s), "");
  EXPECT_TRUE(c.Visible("pnUltima"));
  EXPECT_EQ(c.Text("lblID_ANTERIOR"), id);
  c.Post("btnOpcoes", "item", {{"i", 2}});
  ASSERT_EQ(c.TopForm(), "frmRepetir_Guia");
  EXPECT_EQ(c.RowCount("dbgProced"), 3);
  c.Click("btnRepetir");
  ASSERT_EQ(Msg(s), "");
  ASSERT_EQ(c.TopForm(), "frmConsulta_SADT");
  std::string itens;
  s.Run([&] {
    TClientDataSet& p = frmConsulta_SADT().cdsProEnc;
    for (p.First(); !p.Eof(); p.Next()) itens += p.FieldByName("ID_ITEM").AsString() + " ";
  });
  EXPECT_EQ(itens, "2 3 4 5 ");
  c.Click("btnCancelar");
}

// A stored request scheduled in a month whose unit vacancies (5, 3 booked) hold its
// own three items: they count once, so a fourth and a fifth exam go in; a sixth is
// refused and stops the save with that message; dropped, the five are stored.
TEST(ConsultaSADT, RowOverTheUnitVacanciesStopsTheSave) {
  SessaoConsulta s(Fixture({
      "INSERT INTO ENCA_VAGAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_VAGAS, QTD_AGENDADA) VALUES ('2025', '03', 2, 5, 3)",
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, DATA_AGENDADA, "
      "ID_ENCA_STATUS, CD_UNIDADE, NFICHA, CD_MEDICO) SELECT 99201, NMATRICULA, 9201, '2025-03-12', "
      "'2025-03-25', 1, 2, 4, '0000001' FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4",
      "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99201, 1, 1)",
      "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99201, 2, 2)",
      "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99201, 3, 3)",
  }));
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnSADT_Alterar");
  ASSERT_EQ(Msg(s), "");
  ASSERT_EQ(c.TopForm(), "frmConsulta_SADT");
  std::vector<bool> postados;
  s.Run([&] {
    for (int servico : {1, 2}) postados.push_back(frmConsulta_SADT().Edicao.NovoItem(Variant(servico)));
  });
  EXPECT_EQ(postados, (std::vector<bool>{true, true}));
  EXPECT_EQ(Msg(s), "");
  c.Key("dbgSADT_Exames", 45);  // Insert
  ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
  c.Click("frmPesquisa_Simples.btncancel");
  s.Run([] { frmConsulta_SADT().cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(3); });
  c.Click("btnSalvar");
  EXPECT_EQ(Msg(s), "Não existem vagas suficientes para esta Unidade Solicitante para a competência 03/2025! Verifique.");
  EXPECT_EQ(c.TopForm(), "frmConsulta_SADT");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCA_PROCED WHERE ID_GUIA_ENCA = 99201"), "3");
  c.Key("dbgSADT_Exames", 46);  // Delete: the sixth goes
  c.Click("btnSalvar");
  EXPECT_EQ(Msg(s), "");
  EXPECT_NE(c.TopForm(), "frmConsulta_SADT");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCA_PROCED WHERE ID_GUIA_ENCA = 99201"), "5");
}

namespace {

// A stored request 99203 of the sheet, requested 12/03/2025 and scheduled
// 25/03/2025 at the hospital (2) in the vacancy type 01; the hospital's three
// vacancies of the blood count that month all booked.
std::vector<std::string> FixtureVagasDestino() {
  return Fixture({
      "INSERT INTO ENCA_PROCED_VAGAS (ANO, MES, CONT, CD_SERVICO, CD_ENCA_TIPO_VAGA, QTD_VAGAS, QTD_AGENDADA) VALUES "
      "('2025', '03', 2, 1, '01', 3, 3)",
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, DATA_AGENDADA, ID_ENCA_STATUS, "
      "CD_UNIDADE, NFICHA, CD_MEDICO, CD_DESTINO, CD_ENCA_TIPO_VAGA) SELECT 99203, NMATRICULA, 9201, '2025-03-12', "
      "'2025-03-25', 1, 2, 4, '0000001', 2, '01' FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4",
      "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99203, 1, 2)",
  });
}

}  // namespace

// Under every quota kind a fourth blood count at a destination whose three
// vacancies of the month are booked is refused, with the editor's words and the
// error icon; a service without vacancy rows is not limited.
TEST(ConsultaSADT, DestinationVacanciesUnderEveryQuotaKind) {
  SessaoConsulta s(FixtureVagasDestino());
  TestClient& c = *s.c;
  s.Abre(4);
  for (const char* kind : {"N", "Q", "D"}) {
    SCOPED_TRACE(kind);
    c.Click("btnSADT_Alterar");
    ASSERT_EQ(c.TopForm(), "frmConsulta_SADT");
    test::Mensagens msgs;
    bool hemograma = true, glicemia = false;
    s.Run([&] {
      dm().Cotas_Enca = kind;
      TEdicaoGuia& e = frmConsulta_SADT().Edicao;
      hemograma = e.NovoItem(Variant(1));
      glicemia = e.NovoItem(Variant(2));
    });
    EXPECT_FALSE(hemograma);
    EXPECT_TRUE(glicemia);
    EXPECT_EQ(msgs.TiraComTipo(), (std::vector<std::pair<std::string, TMsgDlgType>>{
                                      {"Não existem mais vagas para o procedimento \"HEMOGRAMA COMPLETO\" no tipo de "
                                       "vaga informado para a competência 03/2025! Verifique.",
                                       mtError}}));
    c.Click("btnCancelar");
  }
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCA_PROCED WHERE ID_GUIA_ENCA = 99203"), "1");
}

// The unit's quota of the request's month in both editors: with two referrals
// left, a new referral's first two rows are posted and the third is refused (the
// rows plus the one posted against what is left); the stored request 99204 of the
// month is among those requested already and is not counted twice.
TEST(ConsultaGuia, UnitQuotaLimitsTheRowsInBothEditors) {
  SessaoConsulta s(
      Fixture({"INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA) VALUES "
               "('2025', '03', 2, 7, 5)",
               "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, "
               "NFICHA, CD_MEDICO) SELECT 99204, NMATRICULA, 9201, '2025-03-12', 2, 4, '0000001' FROM "
               "FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4",
               "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99204, 1, 1)"}));
  TestClient& c = *s.c;
  s.Abre(4);
  const std::string recusa =
      "Não existem cotas suficientes para esta Unidade Solicitante para a competência 03/2025! Verifique.";
  struct Caso {
    const char* botao;
    std::vector<int> servicos;
    std::vector<bool> postados;
  };
  for (const Caso& k :
       {Caso{"btnGuia_Incluir", {1, 2, 3}, {true, true, false}}, Caso{"btnSADT_Incluir", {1, 2, 3}, {true, true, false}},
        Caso{"btnSADT_Alterar", {2, 3, 1}, {true, true, false}}}) {
    SCOPED_TRACE(k.botao);
    c.Click(k.botao);
    ASSERT_NE(c.TopForm(), "frmConsulta_Clinica_Teste");
    test::Mensagens msgs;
    std::vector<bool> postados;
    s.Run([&] {
      TEdicaoGuia& e = std::string(k.botao) == "btnGuia_Incluir" ? frmConsulta_Guia().Edicao : frmConsulta_SADT().Edicao;
      for (int servico : k.servicos) postados.push_back(e.NovoItem(Variant(servico)));
    });
    EXPECT_EQ(postados, k.postados);
    EXPECT_EQ(msgs.TiraComTipo(), (std::vector<std::pair<std::string, TMsgDlgType>>{{recusa, mtError}}));
    c.Click("btnCancelar");
  }
}

// A value quota counts a new request's own rows: 4,11 + 9,50 over what the unit
// has left (10,00) stops the save with the quota's message, nothing stored; the
// blood count alone fits.
TEST(ConsultaSADT, ValueQuotaCountsTheEditorsRows) {
  SessaoConsulta s(
      Fixture({"INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA, "
               "VLR_ESTIMADO, VLR_ABERTO) VALUES ('2025', '03', 2, 0, 0, 30, 20)",
               "UPDATE TIPOENCA SET FLG_ATIVO = 'N' WHERE FLG_TIPO = 'S' AND CD_ENCAM <> 9201"}));
  TestClient& c = *s.c;
  s.Abre(4);
  const std::string antes = s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO");
  c.Click("btnSADT_Incluir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_SADT");
  s.Run([] {
    dm().Cotas_Enca = "V";
    frmConsulta_SADT().Edicao.NovoItem(Variant(1));
    frmConsulta_SADT().Edicao.NovoItem(Variant(3));
  });
  ASSERT_EQ(Msg(s), "");
  c.Click("btnSalvar");
  EXPECT_EQ(Msg(s),
            "O valor dessa solicitação estrapola a cota prevista para esta Unidade Solicitante na competência 03/2025! "
            "Verifique");
  EXPECT_EQ(c.TopForm(), "frmConsulta_SADT");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO"), antes);
  s.Run([] {
    TClientDataSet& p = frmConsulta_SADT().cdsProEnc;
    p.Last();
    p.Delete();
  });
  c.Click("btnSalvar");
  EXPECT_EQ(Msg(s), "");
  EXPECT_NE(c.TopForm(), "frmConsulta_SADT");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO"), std::to_string(std::stoi(antes) + 1));
}

// A typed CID is found in the form the CID table keeps it, as its search finds it:
// with or without the dot of a three-character code and before the fourth one.
TEST(ConsultaGuia, TypedCIDFoundAsTheTableKeepsIt) {
  SessaoConsulta s(Fixture());
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnGuia_Incluir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Guia");
  struct Caso {
    const char* digitado;
    const char* gravado;  // "" when refused
  };
  for (const Caso& k : {Caso{"i10", "I10"}, Caso{"I10.", "I10"}, Caso{"e119", "E11.9"}, Caso{"E11.9", "E11.9"},
                        Caso{"a90", "A90."}, Caso{"z999", ""}}) {
    SCOPED_TRACE(k.digitado);
    c.Type("dbeCD_CID_ENCA", k.digitado);
    std::string cid, descricao;
    s.Run([&] {
      cid = dmVel().cdsEnc.FieldByName("CD_CID").AsString();
      descricao = dmVel().cdsEnc.FieldByName("DE_CID").AsString();
    });
    EXPECT_EQ(Msg(s), *k.gravado ? "" : "Código do CID não encontrado!");
    EXPECT_EQ(cid, k.gravado);
    EXPECT_EQ(descricao.empty(), !*k.gravado);
  }
  c.Click("btnCancelar");
}
