// The referral and request list screen on the demo: opened by the three menu actions
// and by the encounter screens, the list with its colours and Ciente icon, a new
// record filled from the caller's row by Tag and kind, the resolved-record questions,
// duplicates (a regulated one fully, once), the delete of a record with its rows, the
// lock of the unit and status controls and the refused inputs of the record tab.
#include <gtest/gtest.h>

#include <cmath>

#include "data/u_funcoes_data.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "data/utf8.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/actions.h"
#include "platform/ui/palette.h"
#include "referrals/f_solicitacoes.h"
#include "referrals/u_pesquisa_solicitacoes.h"
#include "frame/u_dm.h"
#include "messaging/u_credenciais.h"
#include "messaging/u_dm_notificacao.h"
#include "peer_gateway.h"
#include "platform/core/settings.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Three records of the demo's patient 106 at unit 1: 99401 a free guide with an item
// and a history row, 99402 a booked request, 99403 a regulated guide with texts and
// two items; 99404 a request of sheet 9001 (unit 1), status 3 blocking.
void Fixture(test::Modulo& m, std::vector<std::string> mais = {}) {
  std::vector<std::string> f = {
      "UPDATE ENCA_STATUS SET FLG_BLOQUEAR = 'S' WHERE ID_ENCA_STATUS = 3",
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS, "
      "FLG_PACIENTE_AVISADO) VALUES (99401, 106, 160, CURRENT_DATE, 1, 2, 'S')",
      "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99401, 1, 1)",
      "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, DT_HISTORICO, COMENTARIO) VALUES (99401, 99401, "
      "CURRENT_DATE, 'LIGOU')",
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS) "
      "VALUES (99402, 106, 161, CURRENT_DATE, 1, 1)",
      "INSERT INTO AGENDA (CD_AGENDA, ID_GUIA_ENCA, DATAAGEND, CD_UNIDADE) VALUES (99402, 99402, CURRENT_DATE + 5, 1)",
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS, "
      "FLG_REGULADO, PONTO_REFERENCIA, CD_CBO, FLG_MORBIDADE, HIPOTESE) VALUES (99403, 106, 160, CURRENT_DATE, 1, 1, "
      "'S', 'PERTO DA IGREJA', '225120', '2', 'DOR NO PEITO')",
      "INSERT INTO ENCAMINHAMENTO_BLOB (ID_GUIA_ENCA, RESUMO, CONDUTA) VALUES (99403, 'DOR TORACICA', 'AVALIAR')",
      "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO, OBS_SERVICO) VALUES (99403, 1, 1, 'PRIMEIRO')",
      "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99403, 2, 2)",
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS, "
      "NFICHA) VALUES (99404, 106, 161, CURRENT_DATE - 40, 1, 3, 9001)",
  };
  for (std::string& s : mais) f.push_back(std::move(s));
  for (const std::string& s : f) test::Executa(m.dbs.main, s);
}

// The message shown, every box answered with OK; "" when none.
std::string Msg(TestClient& c) {
  std::string t = c.HasMessage() ? c.MessageText() : std::string();
  while (c.HasMessage()) c.Answer(mrOk);
  return t;
}

int LinhaDe(TestClient& c, const std::string& id) {
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "ID_GUIA_ENCA") == id) return i;
  return -1;
}

// Opens the screen as a caller does, with the values of its request.
void Abre(TestClient& c, int Tag, TValoresTela valores = {}) {
  c.Run([Tag, valores] {
    TPedidoTela p{"", "frmSolicitacoes", Tag};
    p.Valores = valores;
    AbreTela(std::move(p));
  });
}

// Searches one record by its code.
void Mostra(TestClient& c, const std::string& id) {
  c.Type("edID_GUIA_ENCA", id);
  c.Click("btnPesquisa");
  ASSERT_EQ(LinhaDe(c, id), 0) << id;
}

}  // namespace

// Each menu action opens the screen of its kind; every opening starts with both
// kinds unless the action names one; the list paints its status colours and the
// Ciente icon.
TEST(Solicitacoes, MenuActionsKindsColoursAndCiente) {
  test::Modulo m;
  Fixture(m, {"UPDATE ENCA_STATUS SET COR_GRID = NULL WHERE ID_ENCA_STATUS = 1"});
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  struct Caso {
    const char* acao;
    const char* titulo;
    bool novo;
    const char* achados;  // of 99401 (guide) 99402 (request)
  };
  for (const Caso& k :
       {Caso{"Enc_Guias", ".: Guias de Encaminhamento", true, "99401"},
        {"Ate_Guia_Encaminhamento", ".: Guias de Encaminhamento e Solicitações (SADT)", false, "99401 99402"},
        {"Enc_Solicitacoes", ".: Solicitações de Serviços (SADT)", true, "99402"}}) {
    c->Run([&] { MainForm().aclMenu.Find(k.acao)->Execute(); });
    ASSERT_EQ(c->TopForm(), "frmSolicitacoes") << k.acao;
    EXPECT_EQ(c->Text("frmSolicitacoes"), k.titulo);
    EXPECT_EQ(c->Visible("btnNovo"), k.novo) << k.acao;
    EXPECT_EQ(c->Visible("btnIncluir"), !k.novo) << k.acao;
    c->Type("edNMATRICULA", "106");
    c->Click("btnPesquisa");
    std::string achados;
    for (const char* id : {"99401", "99402"})
      if (LinhaDe(*c, id) >= 0) achados += (achados.empty() ? "" : " ") + std::string(id);
    EXPECT_EQ(achados, k.achados) << k.acao;
    c->Click("btnSair");
  }
  Abre(*c, 0);
  EXPECT_EQ(c->Columns("dbgLista").size(), 22u);
  c->Type("edNMATRICULA", "106");
  c->Click("btnPesquisa");
  const int guia = LinhaDe(*c, "99401"), sadt = LinhaDe(*c, "99402");
  ASSERT_GE(guia, 0);
  ASSERT_GE(sadt, 0);
  const int ciente = 15;
  EXPECT_EQ(c->CellRaw("dbgLista", guia, ciente).value("img", ""), "imgs/fichas/checked.svg");
  EXPECT_EQ(c->CellRaw("dbgLista", sadt, ciente).value("img", ""), "imgs/fichas/unchecked.svg");
  EXPECT_EQ(c->CellRaw("dbgLista", guia, 3).value("bg", ""), ColorToCss(0x80FF80));   // status 2
  EXPECT_EQ(c->CellRaw("dbgLista", sadt, 3).value("bg", ""), ColorToCss(clBtnFace));  // no colour
  // A title sorts, again after another search.
  for (int vez = 0; vez < 2; ++vez) {
    c->TitleClick("dbgLista", "ID_GUIA_ENCA");
    c->TitleClick("dbgLista", "ID_GUIA_ENCA");
    EXPECT_EQ(c->Cell("dbgLista", 0, "ID_GUIA_ENCA"), "99403") << vez;
    c->Click("btnPesquisa");
  }
  // Each scroll loads the record: the guide's kind shows the guide tab.
  c->SelectRow("dbgLista", guia);
  EXPECT_EQ(c->Text("dbeNMATRICULA_E"), "106");
  EXPECT_TRUE(c->Get("tsDetalhe_Guia").props.value("tv", true));
  EXPECT_FALSE(c->Get("tsDetalhe_SADT").props.value("tv", true));
  c->Click("btnSair");
}

TEST(Solicitacoes, CodeFilterAndDefaultDates) {
  test::Modulo m;
  Fixture(m);
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  // The default preference is the current month.
  const TDatasSolicitacao d = DatasPadraoSolicitacao(0, Date());
  EXPECT_EQ(c->Text("edDT_GUIA_ENCA_DE"), FormatDateTime("dd/mm/yyyy", d.De));
  EXPECT_EQ(c->Text("edDT_GUIA_ENCA_ATE"), FormatDateTime("dd/mm/yyyy", d.Ate));
  // A code outside the dates is found; one that is no number refused.
  Mostra(*c, "99404");
  c->Type("edID_GUIA_ENCA", "12a");
  c->Click("btnPesquisa");
  EXPECT_EQ(Msg(*c), "Código inválido!");
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
}

namespace {

std::string Campo(TestClient& c, const char* ds, const char* campo) {
  std::string r;
  c.Run([&] {
    TClientDataSet& d = std::string(ds) == "enc"    ? dmVel().cdsEnc
                        : std::string(ds) == "blob" ? dmVel().cdsEncBlob
                                                    : frmSolicitacoes().cdsProEnc;
    TField* f = d.Active() ? d.FindField(campo) : nullptr;
    r = f && !f->IsNull() ? Trim(f->AsString()) : std::string();
  });
  return r;
}

// The services of the procedure rows and their numbers, "1:1 2:3".
std::string Itens(TestClient& c) {
  std::string r;
  c.Run([&] {
    TClientDataSet& p = frmSolicitacoes().cdsProEnc;
    if (p.State() == dsInsert)
      return void(r = p.FieldByName("CD_SERVICO").AsString() + ":" + p.FieldByName("ID_ITEM").AsString());
    for (p.First(); !p.Eof(); p.Next())
      r += (r.empty() ? "" : " ") + p.FieldByName("CD_SERVICO").AsString() + ":" + p.FieldByName("ID_ITEM").AsString();
  });
  return r;
}

}  // namespace

// A new record takes the caller's row by Tag and kind: the observation screen gives
// the date too, the encounter sheet only to requests, the reception and the observed
// patients all but the date; the requesting professional is always the user's own.
TEST(Solicitacoes, NewRecordFilledFromTheCallerByTagAndKind) {
  test::Modulo m;
  Fixture(m);
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { uMM().Us_Usuario_medico = "0000003"; });
  std::string ontem;
  c->Run([&] { ontem = FormatDateTime("dd/mm/yyyy", Date() - 3); });
  struct Caso {
    int tag;
    char tipo;
    bool data, linha;
  };
  for (const Caso& k : {Caso{0, 'E', false, false},
                        {2, 'E', true, true},
                        {3, 'E', false, false},
                        {4, 'E', false, true},
                        {5, 'E', false, true},
                        {0, 'S', false, false},
                        {2, 'S', true, true},
                        {3, 'S', true, true},
                        {4, 'S', false, true},
                        {5, 'S', false, true}}) {
    const std::string caso = std::to_string(k.tag) + k.tipo;
    TValoresTela v;
    v["DATA"] = Variant::FromDate(0);
    c->Run([&] { v["DATA"] = Variant::FromDate(Date() - 3); });
    v["NMATRICULA"] = Variant(1);
    v["CD_MEDICO"] = Variant("0000002");
    v["CD_UNIDADE"] = Variant(2);
    v["NFICHA"] = Variant(77);
    if (k.tag > 0) v["edNFICHA"] = Variant("77");
    Abre(*c, k.tag, v);
    ASSERT_EQ(c->TopForm(), "frmSolicitacoes") << caso;
    c->Post("btnIncluir", "item", {{"i", k.tipo == 'E' ? 0 : 1}});
    EXPECT_EQ(Msg(*c), "") << caso;
    EXPECT_EQ(c->Text("lbStatus"), k.tipo == 'E' ? "Incluindo Guia de Encaminhamento" : "Incluindo SADT") << caso;
    EXPECT_EQ(Campo(*c, "enc", "NMATRICULA"), k.linha ? "1" : "") << caso;
    EXPECT_EQ(Campo(*c, "enc", "NFICHA"), k.linha ? "77" : "") << caso;
    EXPECT_EQ(Campo(*c, "enc", "CD_UNIDADE"), k.linha ? "2" : "1") << caso;
    EXPECT_EQ(Campo(*c, "enc", "CD_MEDICO"), "0000003") << caso;
    std::string data;
    c->Run([&] { data = FormatDateTime("dd/mm/yyyy", dmVel().cdsEnc.FieldByName("DT_GUIA_ENCA").AsDateTime()); });
    EXPECT_EQ(data == ontem, k.data) << caso;
    EXPECT_EQ(c->Visible(k.tipo == 'E' ? "pnGuiaHistorico" : "pnSADTHistorico"), true) << caso;
    c->Click("btnCancelar");
    c->Click("btnSair");
  }
  // Without a linked professional the field stays empty.
  c->Run([] { uMM().Us_Usuario_medico.clear(); });
  Abre(*c, 2, {{"CD_MEDICO", Variant("0000002")}});
  c->Post("btnIncluir", "item", {{"i", 0}});
  EXPECT_EQ(Campo(*c, "enc", "CD_MEDICO"), "");
  c->Click("btnCancelar");
  c->Click("btnSair");
}

// Booked or regulated records offer only the summary on "Alterar" ("Não" cancels);
// a blocking status sends "Situação/Histórico" to its question as well.
TEST(Solicitacoes, ResolvedRecordsAskBeforeOpening) {
  EXPECT_FALSE(SolicitacaoResolvida({}, {}, {}, true));
  EXPECT_TRUE(SolicitacaoResolvida(Variant(5), {}, {}, false));
  EXPECT_TRUE(SolicitacaoResolvida({}, Variant("S"), {}, false));
  EXPECT_FALSE(SolicitacaoResolvida({}, {}, Variant("S"), false));
  EXPECT_TRUE(SolicitacaoResolvida({}, {}, Variant("S"), true));
  EXPECT_FALSE(SolicitacaoResolvida({}, {}, Variant("N"), true));

  test::Modulo m;
  Fixture(m);
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99402");
  c->AnswerNext(mrNo);
  c->Click("btnAlterar");
  EXPECT_EQ(c->Messages().back(), "Esta solicitação já foi resolvida. Deseja visualizar o resumo?");
  EXPECT_EQ(c->Text("lbStatus"), "");
  EXPECT_TRUE(c->Enabled("btnAlterar"));
  // A blocking status alone lets the change through, not the status change.
  Mostra(*c, "99404");
  c->Click("btnAlterar");
  EXPECT_EQ(Msg(*c), "");
  EXPECT_EQ(c->Text("lbStatus"), "Alterando SADT 99404");
  c->Click("btnCancelar");
  c->AnswerNext(mrYes);
  c->Click("btnHistorico");
  EXPECT_EQ(c->Messages().back(), "Esta solicitação já foi resolvida. Deseja alterar a situação mesmo assim?");
  EXPECT_EQ(c->Text("lbStatus"), "Alterando SADT 99404");
  EXPECT_FALSE(c->Get("tsDetalhe_SADT").props.value("tv", true));
  EXPECT_TRUE(c->Visible("dbeID_ENCA_STATUS"));
  c->Click("btnCancelar");
  Mostra(*c, "99401");
  c->Click("btnHistorico");
  EXPECT_EQ(Msg(*c), "");
  EXPECT_EQ(c->Text("lbStatus"), "Alterando Guia 99401");
  c->Click("btnCancelar");
}

// A free record duplicates its header only; a regulated one fully (texts and items
// numbered by the new list, not copied over the row the list opens with), linked to
// its origin, and only once.
TEST(Solicitacoes, DuplicatesRegulatedOnceAndFully) {
  test::Modulo m;
  Fixture(m, {"UPDATE CADSERVICO SET DIAS_VIGENCIA = 0", "UPDATE TIPOENCA SET VIGENCIA = 0",
              "UPDATE TIPOENCA SET FLAG_EXIGE_PROF = 'N', FLAG_EXIGE_CID = 'N', FLAG_EXIGE_DESTINO = 'N' "
              "WHERE CD_ENCAM = 160"});
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99401");
  c->Click("btnDuplicar");
  EXPECT_EQ(c->Text("lbStatus"), "Incluindo Guia de Encaminhamento");
  EXPECT_EQ(Campo(*c, "enc", "NMATRICULA"), "106");
  EXPECT_EQ(Campo(*c, "enc", "ID_GUIA_ANTERIOR"), "");
  EXPECT_EQ(Itens(*c), ":2");
  c->Click("btnCancelar");

  Mostra(*c, "99403");
  c->Click("btnDuplicar");
  EXPECT_EQ(c->Text("lbStatus"), "Duplicando Guia Regulada");
  EXPECT_EQ(Campo(*c, "enc", "ID_GUIA_ANTERIOR"), "99403");
  EXPECT_EQ(Campo(*c, "enc", "PONTO_REFERENCIA"), "PERTO DA IGREJA");
  EXPECT_EQ(Campo(*c, "enc", "FLG_MORBIDADE"), "2");
  EXPECT_EQ(Campo(*c, "blob", "RESUMO"), "DOR TORACICA");
  EXPECT_EQ(Itens(*c), "1:2 2:3");
  c->Click("btnSalvar");
  EXPECT_EQ(Msg(*c), "Registro salvo com sucesso!");
  const std::string copia = test::Um(m.dbs, "SELECT ID_GUIA_ENCA FROM ENCAMINHAMENTO WHERE ID_GUIA_ANTERIOR = 99403");
  ASSERT_NE(copia, "<nada>");
  EXPECT_EQ(test::Um(m.dbs, "SELECT LIST(CD_SERVICO || ':' || OBS_SERVICO) FROM ENCA_PROCED WHERE ID_GUIA_ENCA = " + copia +
                                " AND OBS_SERVICO IS NOT NULL"),
            "1:PRIMEIRO");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(DISTINCT ID_ITEM) FROM ENCA_PROCED WHERE ID_GUIA_ENCA = " + copia), "2");
  EXPECT_EQ(test::Um(m.dbs, "SELECT RESUMO FROM ENCAMINHAMENTO_BLOB WHERE ID_GUIA_ENCA = " + copia), "DOR TORACICA");
  Mostra(*c, "99403");
  c->Click("btnDuplicar");
  EXPECT_EQ(Msg(*c),
            "Essa solicitação já foi duplicada anteriormente [ código " + copia + " ] e não pode ser duplicada novamente!");
  EXPECT_EQ(c->Text("lbStatus"), "");
}

// "Excluir" asks, then removes items, history, texts and the attached documents
// (their contents in the photo database) with the record in one save; a record
// that a booking, a transport booking or an SADT attendance holds stays, and the
// message names what holds it.
TEST(Solicitacoes, DeleteRemovesTheRecordWithItsRowsUnlessHeld) {
  test::Modulo m;
  Fixture(m, {"INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, ID_GUIA_ENCA, NMATRICULA, DT_ANEXOU, ID_TIPO_ANEXO, FLAG_DIGITAL) "
              "VALUES (99511, 99401, 106, CURRENT_DATE, 1, 'I')",
              "INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, ID_GUIA_ENCA, NMATRICULA, DT_ANEXOU, ID_TIPO_ANEXO, FLAG_DIGITAL) "
              "VALUES (99512, 99401, 106, CURRENT_DATE, 1, 'P')",
              "INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, ID_GUIA_ENCA, NMATRICULA, DT_ANEXOU, ID_TIPO_ANEXO, FLAG_DIGITAL) "
              "VALUES (99513, 99403, 106, CURRENT_DATE, 1, 'I')",
              "UPDATE AGENDA SET DATARETORNO = DATE '2031-05-20' WHERE CD_AGENDA = 99402",
              "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATA, ID_GUIA_ENCA) VALUES (99403, 106, "
              "1, DATE '2031-05-21', 99403)",
              "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, ID_GUIA_ENCA) VALUES (1, 99404, DATE '2031-05-22', "
              "106, 99404)"});
  for (const char* id : {"99511", "99512", "99513"})
    test::Executa(m.dbs.fotos, std::string("INSERT INTO ANEXOS (ID_ANEXO, ANEXO) VALUES (") + id + ", 'CONTEUDO')");
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99401");
  c->AnswerNext(mrNo);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o encaminhamento/SADT nº 99401 ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 99401"), "1");
  struct Caso {
    const char* id;
    const char* recusa;  // "" when deleted
  };
  for (const Caso& k :
       {Caso{"99402", "Este encaminhamento possui agendamento em 20/05/2031: exclua o agendamento antes!"},
        Caso{"99403",
             "Este encaminhamento possui agendamento de transporte em 21/05/2031: exclua o agendamento de transporte "
             "antes!"},
        Caso{"99404", "Este encaminhamento possui atendimento SADT nº 99404 em 22/05/2031: exclua o atendimento antes!"},
        Caso{"99401", ""}}) {
    SCOPED_TRACE(k.id);
    Mostra(*c, k.id);
    c->AnswerNext(mrYes);
    c->Click("btnExcluir");
    EXPECT_EQ(Msg(*c), k.recusa);
    const std::string resta = *k.recusa ? "1" : "0";
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = ") + k.id), resta);
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM DOCUMENTO_ANEXO WHERE ID_GUIA_ENCA = ") + k.id),
              std::string(k.id) == "99403" ? "1" : "0");
    if (*k.recusa) continue;
    for (const char* t : {"ENCA_PROCED", "ENCA_HISTORICO", "ENCAMINHAMENTO_BLOB"})
      EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM ") + t + " WHERE ID_GUIA_ENCA = " + k.id), "0") << t;
  }
  EXPECT_EQ(test::Coluna(m.dbs.fotos, "SELECT ID_ANEXO FROM ANEXOS WHERE ID_ANEXO BETWEEN 99511 AND 99513"),
            std::vector<std::string>{"99513"});
  // The booking gone, the record goes.
  test::Executa(m.dbs.main, "DELETE FROM AGENDA WHERE CD_AGENDA = 99402");
  Mostra(*c, "99402");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(Msg(*c), "");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 99402"), "0");
}

// An appointment of the exam agenda holds a request as a consultation's does.
TEST(Solicitacoes, AnExamAppointmentHoldsTheRequest) {
  test::Modulo m;
  Fixture(m, {"INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, NMATRICULA, CD_SERVICO, ID_GUIA_ENCA) VALUES "
              "(99405, 1, DATE '2031-06-02', 106, 1, 99401)"});
  auto c = test::SessaoNaUnidade(m, "1");
  std::string retem;
  c->Run([&] { retem = dmVel().RetencaoEncaminhamento(99401); });
  EXPECT_EQ(retem, "Este encaminhamento possui agendamento em 02/06/2031: exclua o agendamento antes!");
  c->Run([&] { retem = dmVel().RetencaoEncaminhamento(99403); });
  EXPECT_EQ(retem, "");
}

// The regulation switch locks the unit filter, both requesting units and the status
// and scheduling panels: a crafted change is refused by the session. A screen opened
// by an encounter screen keeps the requesting unit of its row.
TEST(Solicitacoes, LockRefusesChanges) {
  test::Modulo m;
  Fixture(m, {"UPDATE DADOSMUNICIPIOS SET FLG_GUIA_REGULACAO = 'S'"});
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  EXPECT_EQ(c->Get("pnFiltro").props.value("h", 0), 105);
  EXPECT_THROW(c->Type("edCD_UNIDADE", "2"), TestClientError);
  c->Post("btnIncluir", "item", {{"i", 0}});
  EXPECT_THROW(c->Type("dbeCD_UNIDADE_E", "2"), TestClientError);
  EXPECT_THROW(c->Type("dbeID_ENCA_STATUS", "2"), TestClientError);
  EXPECT_THROW(c->Type("dbeMEDICO_AGENDADO_H", "X"), TestClientError);
  EXPECT_EQ(Campo(*c, "enc", "CD_UNIDADE"), "1");
  c->Click("btnCancelar");
  c->Click("btnSair");
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_GUIA_REGULACAO = 'N'");
  Abre(*c, 4, {{"NMATRICULA", Variant(1)}, {"CD_UNIDADE", Variant(2)}, {"edNFICHA", Variant("77")}});
  EXPECT_EQ(c->Get("pnFiltro").props.value("h", 0), 55);
  c->Post("btnIncluir", "item", {{"i", 0}});
  EXPECT_THROW(c->Type("dbeCD_UNIDADE_E", "1"), TestClientError);
  c->Type("dbeID_ENCA_STATUS", "2");
  EXPECT_EQ(Campo(*c, "enc", "CD_UNIDADE"), "2");
  c->Click("btnCancelar");
}

// The record tab's refusals: an unknown or other-kind type, an unknown patient, a
// blank history line, a scheduled date before the request; the pregnancy code of
// women from 10 to 55.
TEST(Solicitacoes, RecordTabRefusalsAndPregnancyAges) {
  test::Modulo m;
  Fixture(m);
  auto c = test::SessaoNaUnidade(m, "1");
  std::string hoje;
  c->Run([&] { hoje = FormatDateTime("yyyy-mm-dd", Date()); });
  const std::pair<int, int> idades[] = {{99501, 9}, {99502, 10}, {99503, 55}, {99504, 56}};
  for (auto [id, anos] : idades)
    test::Executa(m.dbs.main, "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (" +
                                  std::to_string(id) + ", 'PACIENTE " + std::to_string(anos) + "', 'F', DATEADD(-" +
                                  std::to_string(static_cast<int>(std::ceil(anos * 365.25))) + " DAY TO DATE '" + hoje +
                                  "'))");
  Abre(*c, 0);
  c->Post("btnIncluir", "item", {{"i", 0}});
  c->Type("dbeCD_ENCAM_E", "161");
  Msg(*c);
  c->Post("dbeCD_ENCAM_E", "exit", Json::object());
  EXPECT_EQ(Msg(*c), "Tipo de Encaminhamento incompatível");
  EXPECT_EQ(Campo(*c, "enc", "CD_ENCAM"), "");
  c->Type("dbeNMATRICULA_E", "999999");
  Msg(*c);
  c->Post("dbeNMATRICULA_E", "exit", Json::object());
  EXPECT_EQ(Msg(*c), "Código do paciente não encontrado!");
  EXPECT_EQ(Campo(*c, "enc", "NMATRICULA"), "");
  for (auto [id, anos] : idades) {
    c->Type("dbeNMATRICULA_E", std::to_string(id));
    Msg(*c);
    c->Post("dbeNMATRICULA_E", "exit", Json::object());
    Msg(*c);
    EXPECT_EQ(c->Visible("dbeCD_GESTACAO_E"), anos == 10 || anos == 55) << anos;
  }
  c->Run([&] {
    TClientDataSet& e = dmVel().cdsEnc;
    e.FieldByName("DATA_AGENDADA").SetAsDateTime(Date() - 1);
  });
  c->Post("dbeDATA_AGENDADA_E", "exit", Json::object());
  EXPECT_EQ(Msg(*c), "A Data Agendada não pode ser menor que a Data da Solicitação!");
  c->Click("btnCancelar");
  // The history line, on a change.
  Mostra(*c, "99401");
  c->Click("btnAlterar");
  c->Run([] { frmSolicitacoes().pgcDetalhe.SetActivePage(&frmSolicitacoes().tsDetalhe_Historico); });
  c->Type("edHistorico", "   ");
  c->Click("btnBusca_Incluir_Historico");
  EXPECT_EQ(Msg(*c), "Informe o conteúdo do Histórico antes de incluir!");
  c->Type("edHistorico", " LIGOU ");
  c->Click("btnBusca_Incluir_Historico");
  ASSERT_EQ(c->RowCount("dbgHistorico"), 2);
  EXPECT_EQ(c->Cell("dbgHistorico", 1, "COMENTARIO"), " LIGOU ");
  EXPECT_EQ(c->Text("edHistorico"), "");
  c->Click("btnCancelar");
  // A guide type typed on a request is refused as of another kind.
  c->Post("btnIncluir", "item", {{"i", 1}});
  c->Type("dbeCD_ENCAM_S", "160");
  Msg(*c);
  c->Post("dbeCD_ENCAM_S", "exit", Json::object());
  EXPECT_EQ(Msg(*c), "Tipo de Encaminhamento incompatível com a natureza do lançamento");
  c->Click("btnCancelar");
}

// Opened by an encounter screen with its sheet, the list shows that sheet's records
// whatever their date; a setting changed on the settings tab is the next opening's
// default; a kind with a single active type starts with it.
TEST(Solicitacoes, SheetOpeningSettingsAndSingleType) {
  test::Modulo m;
  Fixture(m, {"UPDATE TIPOENCA SET FLG_ATIVO = 'N' WHERE FLG_TIPO = 'S' AND CD_ENCAM <> 161"});
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 3, {{"edNFICHA", Variant("9001")}});
  EXPECT_EQ(c->Text("edDT_GUIA_ENCA_DE"), "");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "ID_GUIA_ENCA"), "99404");
  c->Post("btnIncluir", "item", {{"i", 1}});
  EXPECT_EQ(Campo(*c, "enc", "CD_ENCAM"), "161");
  c->Click("btnCancelar");
  c->Click("btnParametros");
  EXPECT_FALSE(c->Enabled("btnSalvar"));
  c->Choose("cbFiltro_Solicitacao", "Hoje");
  c->Click("btnSalvarParametro");
  c->Click("btnSair");
  Abre(*c, 0);
  std::string hoje;
  c->Run([&] { hoje = FormatDateTime("dd/mm/yyyy", Date()); });
  EXPECT_EQ(c->Text("edDT_GUIA_ENCA_DE"), hoje);
  EXPECT_EQ(c->Text("edDT_GUIA_ENCA_ATE"), hoje);
  EXPECT_EQ(c->Text("cbFiltro_Solicitacao"), "Hoje");
  c->Click("btnSair");
}

// What a save writes into the history for each change: a first or removed status
// or vacancy type leaves nothing, a first or cleared schedule does, the time alone
// does not, and only a first "Ciente" is told.
TEST(Solicitacoes, AutomaticHistoryLinesByChange) {
  const Variant n = Variant::Null();
  const Variant dia = Variant::FromDate(EncodeDate(2027, 1, 10)), outro = Variant::FromDate(EncodeDate(2027, 1, 12));
  struct Caso {
    TValoresHistorico gravado, atual;
    std::vector<std::string> linhas;
  };
  auto com = [&](auto&& muda) {
    TValoresHistorico v{n, n, n, n, n, n, n, n};
    muda(v);
    return v;
  };
  const std::vector<Caso> casos = {
      {com([&](auto& v) { v.Status = Variant(1), v.DeStatus = Variant("AGUARDANDO"); }),
       com([&](auto& v) { v.Status = Variant(2), v.DeStatus = Variant("AGENDADO"); }),
       {"Alterou status de AGUARDANDO para AGENDADO"}},
      {com([](auto&) {}), com([&](auto& v) { v.Status = Variant(2), v.DeStatus = Variant("AGENDADO"); }), {}},
      {com([&](auto& v) { v.TipoVaga = Variant("01"), v.DeTipoVaga = Variant("ELETIVA"); }),
       com([&](auto& v) { v.TipoVaga = Variant("02"), v.DeTipoVaga = Variant("URGENTE"); }),
       {"Alterou vaga de ELETIVA para URGENTE"}},
      {com([&](auto& v) { v.TipoVaga = Variant("01"), v.DeTipoVaga = Variant("ELETIVA"); }), com([](auto&) {}), {}},
      {com([&](auto& v) { v.Agendada = dia, v.Hora = Variant("08:00"); }),
       com([&](auto& v) { v.Agendada = dia, v.Hora = Variant("09:30"); }),
       {}},
      {com([](auto&) {}),
       com([&](auto& v) { v.Agendada = dia, v.Hora = Variant("08:00"); }),
       {"Alterou agendamento de   para 10/01/2027 08:00"}},
      {com([&](auto& v) { v.Agendada = dia, v.Hora = Variant("08:00"); }),
       com([](auto&) {}),
       {"Alterou agendamento de 10/01/2027 08:00 para  "}},
      {com([&](auto& v) { v.Agendada = dia, v.MedicoAgendado = Variant("DR ANA"); }),
       com([&](auto& v) { v.Agendada = outro, v.MedicoAgendado = Variant("DR JOSE"); }),
       {"Alterou agendamento de 10/01/2027  para 12/01/2027 ", "Alterou profissional agendado de DR ANA para DR JOSE"}},
      {com([](auto&) {}), com([&](auto& v) { v.Avisado = Variant("S"); }), {"Informou que o paciente está ciente"}},
      {com([&](auto& v) { v.Avisado = Variant("N"); }), com([&](auto& v) { v.Avisado = Variant("S"); }), {}},
      {com([](auto&) {}), com([&](auto& v) { v.Avisado = Variant("N"); }), {}},
  };
  for (size_t i = 0; i < casos.size(); ++i)
    EXPECT_EQ(HistoricoAutomatico(casos[i].gravado, casos[i].atual), casos[i].linhas) << i;
}

namespace {

// A request of type 161 and a guide of type 163, both types requiring a vacancy
// type and a CBO; the request has no vacancy type yet. Both with an item.
const std::vector<std::string> kTipoComCBO = {
    "UPDATE TIPOENCA SET FLAG_EXIGE_VAGA = 'S', FLAG_EXIGE_CBO = 'S' WHERE CD_ENCAM IN (161, 163)",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE) "
    "VALUES (99405, 106, 161, CURRENT_DATE, 1)",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99405, 1, 1)",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, CD_ENCA_TIPO_VAGA) "
    "VALUES (99406, 106, 163, CURRENT_DATE, 1, '01')",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99406, 1, 1)",
    "UPDATE CADSERVICO SET DIAS_VIGENCIA = 0",
    "UPDATE TIPOENCA SET VIGENCIA = 0"};

}  // namespace

// The guide-only requirements hold on the guide tab alone; a required schedule
// sends the user to the status tab; a request needs a service, a guide is stored
// with an empty one; a new guide from the menu is told by number and listed alone.
TEST(Solicitacoes, SaveChecksByActiveTab) {
  test::Modulo m;
  Fixture(m, kTipoComCBO);
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99406");
  c->Click("btnAlterar");
  c->Click("btnSalvar");
  EXPECT_EQ(Msg(*c), "A especialidade/CBO é obrigatória para este tipo de encaminhamento!");
  EXPECT_EQ(c->Text("lbStatus"), "Alterando Guia 99406");
  c->Click("btnCancelar");
  Mostra(*c, "99405");
  c->Click("btnAlterar");
  EXPECT_EQ(c->Text("lbStatus"), "Alterando SADT 99405");
  c->Click("btnSalvar");
  EXPECT_EQ(Msg(*c), "O tipo de vaga/prioridade é obrigatório para este tipo de encaminhamento!");
  c->Type("dbeCD_ENCA_TIPO_VAGA_S", "01");
  c->Run([] { frmSolicitacoes().cbObrigar_Agendamento.SetItemIndex(0); });
  c->Click("btnSalvar");
  EXPECT_EQ(Msg(*c), "A data agendada é obrigatória!");
  EXPECT_TRUE(c->Visible("dbeDATA_AGENDADA_H"));
  c->Run([] { frmSolicitacoes().cbObrigar_Agendamento.SetItemIndex(1); });
  c->Click("btnSalvar");
  EXPECT_EQ(Msg(*c), "Registro salvo com sucesso!");
  EXPECT_EQ(c->Text("lbStatus"), "");
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_ENCA_TIPO_VAGA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 99405"), "01");
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "ID_GUIA_ENCA"), "99405");

  // A new request without a service is refused and stores nothing.
  const std::string antes = test::Um(m.dbs, "SELECT COUNT(*) FROM ENCAMINHAMENTO");
  c->Post("btnIncluir", "item", {{"i", 1}});
  c->Type("dbeCD_ENCAM_S", "161");
  c->Type("dbeNMATRICULA_S", "106");
  c->Type("dbeCD_ENCA_TIPO_VAGA_S", "01");
  Msg(*c);
  c->Click("btnSalvar");
  EXPECT_EQ(c->Messages().back(), "Informe pelo menos 1 serviço!");
  Msg(*c);
  EXPECT_EQ(c->Text("lbStatus"), "Incluindo SADT");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCAMINHAMENTO"), antes);
  c->Click("btnCancelar");

  // A new guide of a type that asks nothing more is stored with an empty item.
  test::Executa(m.dbs.main,
                "UPDATE TIPOENCA SET FLAG_EXIGE_PROF = 'N', FLAG_EXIGE_CID = 'N', FLAG_EXIGE_HIPOTESE = 'N', "
                "FLAG_EXIGE_RESUMO = 'N', FLAG_EXIGE_DESTINO = 'N' WHERE CD_ENCAM = 160");
  c->Post("btnIncluir", "item", {{"i", 0}});
  c->Type("dbeCD_ENCAM_E", "160");
  c->Type("dbeNMATRICULA_E", "106");
  Msg(*c);
  c->Click("btnSalvar");
  ASSERT_GE(c->Messages().size(), 2u);
  const std::string incluida = c->Messages()[c->Messages().size() - 2],
                    prefixo = "Guia de encaminhamento incluída com sucesso!\n\nGuia nº ";
  ASSERT_EQ(incluida.substr(0, prefixo.size()), prefixo);
  const std::string nova = incluida.substr(prefixo.size());
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_ENCAM || ':' || NMATRICULA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = " + nova),
            "160:106");
  EXPECT_EQ(c->Messages().back(), "Registro salvo com sucesso!");
  Msg(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) || ':' || COALESCE(MAX(CD_SERVICO), 0) FROM ENCA_PROCED WHERE "
                     "ID_GUIA_ENCA = " +
                         nova),
            "1:0");
  EXPECT_EQ(c->Text("edID_GUIA_ENCA"), nova);
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "ID_GUIA_ENCA"), nova);
}

// A guide's own requirements follow its kind, not the tab in front: saved from the
// status tab, a guide of a type that requires a CBO is refused and its guide tab
// brought to the front.
TEST(Solicitacoes, GuideRequirementsFollowTheKindOnTheStatusTab) {
  test::Modulo m;
  Fixture(m, kTipoComCBO);
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99406");
  c->Click("btnHistorico");
  Msg(*c);
  bool naSituacao = false, naGuia = false;
  c->Run([&] { naSituacao = frmSolicitacoes().pgcDetalhe.ActivePage() == &frmSolicitacoes().tsDetalhe_Historico; });
  ASSERT_TRUE(naSituacao);
  c->Click("btnSalvar");
  EXPECT_EQ(Msg(*c), "A especialidade/CBO é obrigatória para este tipo de encaminhamento!");
  c->Run([&] { naGuia = frmSolicitacoes().pgcDetalhe.ActivePage() == &frmSolicitacoes().tsDetalhe_Guia; });
  EXPECT_TRUE(naGuia);
  EXPECT_EQ(c->Text("lbStatus"), "Alterando Guia 99406");
  c->Click("btnCancelar");
}

// A destination its type requires is asked for whatever tab is in front: saved from
// the status tab, a guide and a request of such types are refused, with the tab of
// their kind brought to the front, and nothing is stored.
TEST(Solicitacoes, TheRequiredDestinationFollowsTheKindOnTheStatusTab) {
  test::Modulo m;
  std::vector<std::string> f = kTipoComCBO;
  f.push_back("UPDATE TIPOENCA SET FLAG_EXIGE_DESTINO = 'S' WHERE CD_ENCAM IN (161, 163)");
  f.push_back("UPDATE ENCAMINHAMENTO SET CD_ENCA_TIPO_VAGA = '01' WHERE ID_GUIA_ENCA = 99405");
  Fixture(m, f);
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  const struct {
    const char* id;
    const char* status;
    bool sadt;
  } casos[] = {{"99406", "Alterando Guia 99406", false}, {"99405", "Alterando SADT 99405", true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.id);
    Mostra(*c, k.id);
    c->Click("btnHistorico");
    Msg(*c);
    c->Click("btnSalvar");
    EXPECT_EQ(Msg(*c), "O destino obrigatório para este tipo de encaminhamento !");
    bool naAba = false;
    c->Run([&] {
      TfrmSolicitacoes& t = frmSolicitacoes();
      naAba = t.pgcDetalhe.ActivePage() == (k.sadt ? &t.tsDetalhe_SADT : &t.tsDetalhe_Guia);
    });
    EXPECT_TRUE(naAba);
    EXPECT_EQ(c->Text("lbStatus"), k.status);
    c->Click("btnCancelar");
    Msg(*c);
  }
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA IN (99405, 99406) AND CD_DESTINO IS "
                     "NOT NULL"),
            "0");
}

// The list's row checks in its own words: an inactive service told as information;
// under every quota kind a service whose vacancies of the month at the destination
// are all booked is refused as an alert; the unit's vacancies, which limit the
// consulting room's editors, do not limit the list.
TEST(Solicitacoes, RowChecksInTheListsWordsUnderEveryKind) {
  test::Modulo m;
  Fixture(m, {"UPDATE CADSERVICO SET DIAS_VIGENCIA = 0",
              "INSERT INTO ENCA_PROCED_VAGAS (ANO, MES, CONT, CD_SERVICO, CD_ENCA_TIPO_VAGA, QTD_VAGAS, QTD_AGENDADA) "
              "VALUES ('2031', '05', 2, 1, '01', 3, 3)",
              "INSERT INTO ENCA_VAGAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_VAGAS, QTD_AGENDADA) VALUES ('2031', '05', 1, "
              "1, 2)"});
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  for (const char* kind : {"N", "Q", "D"}) {
    SCOPED_TRACE(kind);
    c->Post("btnIncluir", "item", {{"i", 1}});
    c->Type("dbeCD_ENCAM_S", "161");
    c->Type("dbeNMATRICULA_S", "106");
    Msg(*c);
    test::Mensagens msgs;
    std::vector<bool> postados;
    c->Run([&] {
      dm().Cotas_Enca = kind;
      TClientDataSet& e = dmVel().cdsEnc;
      e.FieldByName("CD_DESTINO").SetAsInteger(2);
      e.FieldByName("CD_ENCA_TIPO_VAGA").SetAsString("01");
      e.FieldByName("DATA_AGENDADA").SetAsDateTime(EncodeDate(2031, 5, 20));
      for (int servico : {22, 1, 2}) postados.push_back(frmSolicitacoes().Edicao.NovoItem(Variant(servico)));
    });
    EXPECT_EQ(postados, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(msgs.TiraComTipo(), (std::vector<std::pair<std::string, TMsgDlgType>>{
                                      {"Procedimento Inativo!", mtInformation},
                                      {"Não existem mais vagas para o procedimento \"HEMOGRAMA COMPLETO\" no tipo de "
                                       "vaga informado para a competência 05/2031! Verifique.",
                                       mtWarning}}));
    c->Click("btnCancelar");
  }
}

// A status change and a first "Ciente" become history rows saved with the record;
// a save the database refuses keeps the form as typed, stores nothing and takes
// its history rows back, so the next try writes them once.
TEST(Solicitacoes, StatusChangeHistoryAndAFailedSave) {
  test::Modulo m;
  Fixture(m, {"UPDATE ENCAMINHAMENTO SET FLG_PACIENTE_AVISADO = NULL WHERE ID_GUIA_ENCA = 99401",
              "UPDATE TIPOENCA SET FLAG_EXIGE_PROF = 'N', FLAG_EXIGE_CID = 'N', FLAG_EXIGE_HIPOTESE = 'N', "
              "FLAG_EXIGE_RESUMO = 'N', FLAG_EXIGE_DESTINO = 'N' WHERE CD_ENCAM = 160",
              "CREATE EXCEPTION E_RECUSA 'Guia bloqueada para alteração'",
              "CREATE TRIGGER T_RECUSA FOR ENCAMINHAMENTO BEFORE UPDATE AS BEGIN "
              "IF (NEW.OBS_PACIENTE_AVISO = 'FALHA') THEN EXCEPTION E_RECUSA; END"});
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99401");
  c->Click("btnHistorico");
  EXPECT_EQ(Msg(*c), "");
  c->Type("dbeID_ENCA_STATUS", "1");
  c->Check("dbxFLG_PACIENTE_AVISADO", true);
  c->Type("dbeOBS_PACIENTE_AVISO", "FALHA");
  c->Click("btnSalvar");
  EXPECT_NE(Msg(*c), "Registro salvo com sucesso!");
  EXPECT_EQ(c->Text("lbStatus"), "Alterando Guia 99401");
  EXPECT_EQ(Campo(*c, "enc", "ID_ENCA_STATUS"), "1");
  EXPECT_EQ(test::Um(m.dbs, "SELECT ID_ENCA_STATUS FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 99401"), "2");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCA_HISTORICO WHERE ID_GUIA_ENCA = 99401"), "1");
  c->Type("dbeOBS_PACIENTE_AVISO", "POR TELEFONE");
  c->Click("btnSalvar");
  EXPECT_EQ(Msg(*c), "Registro salvo com sucesso!");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT LIST(COMENTARIO, '|') FROM (SELECT COMENTARIO FROM ENCA_HISTORICO WHERE "
                     "ID_GUIA_ENCA = 99401 AND COMENTARIO <> 'LIGOU' ORDER BY ID_ENCA_HISTORICO)"),
            "Alterou status de AGENDADO para AGUARDANDO AGENDAMENTO|Informou que o paciente está ciente");
  EXPECT_EQ(test::Um(m.dbs, "SELECT ID_ENCA_STATUS || OBS_PACIENTE_AVISO FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 99401"),
            "1POR TELEFONE");
}

// "Alterar" on a booked record shows its summary with its items and history; the
// notice is the one thing it changes: a first "Ciente" takes today's date and is
// told in the history.
TEST(Solicitacoes, SummaryOfAResolvedRecordSavesTheNotice) {
  test::Modulo m;
  Fixture(m, {"INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99402, 1, 1)",
              "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, DT_HISTORICO, COMENTARIO) VALUES (99402, "
              "99402, CURRENT_DATE, 'AGENDADO NA CENTRAL')"});
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99402");
  c->AnswerNext(mrYes);
  c->Click("btnAlterar");
  EXPECT_TRUE(c->Visible("pgcResumo"));
  EXPECT_EQ(c->RowCount("dbgProc"), 1);
  EXPECT_EQ(c->Cell("dbgHist", 0, "COMENTARIO"), "AGENDADO NA CENTRAL");
  EXPECT_TRUE(c->ReadOnly("dbeNOME_R"));
  EXPECT_FALSE(c->ReadOnly("dbeOBS_PACIENTE_AVISO_R"));
  c->Check("dbxFLG_PACIENTE_AVISADO_RESUMO", true);
  std::string hoje;
  c->Run([&] { hoje = FormatDateTime("dd/mm/yyyy", Date()); });
  EXPECT_EQ(c->Text("dbeDT_PACIENTE_AVISO_R"), hoje);
  c->Type("dbeOBS_PACIENTE_AVISO_R", "AVISADO NA RECEPCAO");
  c->Click("btnSalvar");
  EXPECT_EQ(Msg(*c), "Registro salvo com sucesso!");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT FLG_PACIENTE_AVISADO || OBS_PACIENTE_AVISO FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = "
                     "99402"),
            "SAVISADO NA RECEPCAO");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) FROM ENCA_HISTORICO WHERE ID_GUIA_ENCA = 99402 AND COMENTARIO = "
                     "'Informou que o paciente está ciente'"),
            "1");
}

// Transport wants a scheduled record not yet given one; a receipt wants a default
// layout; printing wants a row.
TEST(Solicitacoes, TransportAndPrintRefusals) {
  test::Modulo m;
  Fixture(m, {"UPDATE ENCAMINHAMENTO SET DATA_AGENDADA = CURRENT_DATE + 3 WHERE ID_GUIA_ENCA = 99403",
              "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, ID_GUIA_ENCA, CD_AGENDATRANSP_TIPO) VALUES (99403, 99403, 1)",
              "UPDATE RELATORIO SET FLG_PADRAO = 'N' WHERE ORIGEM = 'GUIAS_COMP'"});
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99401");
  c->Click("btnViagem");
  EXPECT_EQ(Msg(*c), "Selecione primeiramente uma guia/solicitação agendada!");
  Mostra(*c, "99403");
  c->Click("btnViagem");
  EXPECT_EQ(Msg(*c), "Já foi agendado transporte para esta guia/solicitação anteriormente!");
  c->Post("btnImprimir", "item", {{"i", 1}});
  EXPECT_EQ(Msg(*c),
            "Não foi configurado um modelo padrão para Comprovantes!\n\nConfigure usando o botão Layout.\n\nEsse "
            "comprovante não será impresso!");
  c->Type("edID_GUIA_ENCA", "98765432");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 0);
  c->Post("btnImprimir", "item", {{"i", 0}});
  EXPECT_EQ(Msg(*c), "Não há nada para imprimir!");
}

// A patient's guides and requests, one line per service; "only scheduled" keeps the
// items booked; an unknown patient is told.
TEST(Solicitacoes, PatientGuidesByServiceAndScheduled) {
  test::Modulo m;
  Fixture(m, {"INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99401, 2, 2)",
              "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99401, 3, 3)",
              "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO, DT_AGENDADA) VALUES (99403, 3, 3, "
              "CURRENT_DATE + 2)",
              "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99402, 1, 1)",
              "UPDATE ENCAMINHAMENTO SET NMATRICULA = 107 WHERE NMATRICULA = 106 AND ID_GUIA_ENCA < 99401"});
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { AbreTela(TPedidoTela{"", "frmMostra_Paciente_Guias", 0}.Com("edPaciente", Variant("106"))); });
  ASSERT_EQ(c->TopForm(), "frmMostra_Paciente_Guias");
  EXPECT_NE(c->Text("edNomePaciente"), "");
  EXPECT_EQ(c->RowCount("dbgGUIA"), 6);
  EXPECT_EQ(c->RowCount("dbgSADT"), 2);
  c->Check("chAgendados", true);
  ASSERT_EQ(c->RowCount("dbgGUIA"), 1);
  EXPECT_EQ(c->Cell("dbgGUIA", 0, "ID_GUIA_ENCA"), "99403");
  EXPECT_EQ(c->RowCount("dbgSADT"), 0);
  c->Type("edPaciente", "");
  c->Click("btnPesquisa");
  EXPECT_EQ(Msg(*c), "Informe o código do paciente!");
  c->Click("btnCancelar");
}

// The record's documents from "Anexos": its patient and documents at once, a title
// sort with the search by its column, a look at an image as stored, and a document
// without content deleted all the same; an unknown number is told.
TEST(Solicitacoes, AttachmentsOfARecord) {
  test::Modulo m;
  Fixture(m, {"INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, ID_GUIA_ENCA, NMATRICULA, DT_ANEXOU, ID_TIPO_ANEXO, "
              "FLAG_DIGITAL, OBSERVACAO) VALUES (99501, 99403, 106, CURRENT_DATE, 1, 'I', 'RAIO X DO TORAX')",
              "INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, ID_GUIA_ENCA, NMATRICULA, DT_ANEXOU, ID_TIPO_ANEXO, "
              "FLAG_DIGITAL, OBSERVACAO) VALUES (99502, 99403, 106, CURRENT_DATE - 1, 1, 'P', 'LAUDO')"});
  test::Executa(m.dbs.fotos,
                "INSERT INTO ANEXOS (ID_ANEXO, ANEXO, AJUSTAR, CENTRALIZAR) VALUES (99501, 'IMAGEM', 'N', 'S')");
  auto c = test::SessaoNaUnidade(m, "1");
  Abre(*c, 0);
  Mostra(*c, "99403");
  c->Click("btnBusca_Incluir_Anexos");
  ASSERT_EQ(c->TopForm(), "frmAnexos_Solicitacao");
  EXPECT_EQ(c->Text("edNome"), test::Um(m.dbs, "SELECT TRIM(NOME) FROM CADSOCIAL WHERE NMATRICULA = 106"));
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  EXPECT_EQ(c->Cell("dbgLista", 0, "ID_ANEXO"), "99502");  // by date
  c->TitleClick("dbgLista", "OBSERVACAO");
  EXPECT_EQ(c->Text("lbPesquisa"), "Pesquisa por [ Observação ]");
  c->Type("edPesquisar", "ra");
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "ID_ANEXO"), "99501");
  c->Click("btnVisualizar");
  ASSERT_EQ(c->TopForm(), "frmAnexar_Documento");
  EXPECT_EQ(c->Text("frmAnexar_Documento"), ".: Documento anexo");
  EXPECT_FALSE(c->Visible("btnSalvar"));
  EXPECT_TRUE(c->Checked("dbxCENTRALIZAR"));
  EXPECT_FALSE(c->Checked("dbxAJUSTAR"));
  c->CloseForm("frmAnexar_Documento");
  ASSERT_EQ(c->TopForm(), "frmAnexos_Solicitacao");
  c->Type("edPesquisar", "la");
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "ID_ANEXO"), "99502");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja realmente excluir este documento anexado?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM DOCUMENTO_ANEXO WHERE ID_ANEXO = 99502"), "0");
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("edGuia");
  c->Type("edGuia", "98765432");
  c->Key("edGuia", vk::Return);
  EXPECT_EQ(Msg(*c), "Solicitação não encontrada!");
  c->Click("btnFechar");
}

// The tags of a notice: each upper-case tag by its value, trimmed; the
// municipality with its own " em ", nothing without one; lower case stays.
TEST(Solicitacoes, NoticeTagsAndTextByKind) {
  const TValoresAviso v{" MARIA ", "ESF CENTRO", "CARDIOLOGIA", "10/01/2027", "08:30", "DR ANA", Variant("SALINAS")};
  TValoresAviso semMunicipio = v;
  semMunicipio.Municipio = Variant::Null();
  const struct {
    const char* texto;
    const TValoresAviso& valores;
    const char* esperado;
  } casos[] = {
      {"[PACIENTE], favor comparecer na [UNIDADE] para retirada do comprovante de agendamento do tipo [TIPO]", v,
       "MARIA, favor comparecer na ESF CENTRO para retirada do comprovante de agendamento do tipo CARDIOLOGIA"},
      {"Consulta em [MUNICIPIO] dia [DATA_AGENDADA] [HORA_AGENDADA] com [MEDICO_AGENDADO]", v,
       "Consulta em  em SALINAS dia 10/01/2027 08:30 com DR ANA"},
      {"Atendimento[MUNICIPIO].", v, "Atendimento em SALINAS."},
      {"Atendimento[MUNICIPIO].", semMunicipio, "Atendimento."},
      {"[paciente] [PACIENTE][PACIENTE]", v, "[paciente] MARIAMARIA"},
  };
  for (const auto& c : casos) EXPECT_EQ(SubstituiTags(c.texto, c.valores), c.esperado) << c.texto;
  EXPECT_EQ(TextoAviso("E", "guia", "sadt"), "guia");
  EXPECT_EQ(TextoAviso("S", "guia", "sadt"), "sadt");
  EXPECT_EQ(TextoAviso("X", "guia", "sadt"), "");
  EXPECT_EQ(TextoAviso("", "guia", "sadt"), "");
}

// Notices to every listed row through a gateway that refuses one number: the
// settings kept for everybody, each kind's text, the keys in the records (the
// refused one too), the counts told, the service's messages back on afterwards.
TEST(Solicitacoes, NoticesToTheListWithARefusedNumber) {
  Settings& s = Settings::Process();
  s.Set("Credenciais", "Chave", "8f1c2a0e5b7d4c3f9a1e6b2d0c4f8a7e3b5d9c1f2e6a0b4d8c7f3e1a5b9d2c60");
  s.Set("Notificacao", "ArquivoCA", test::PeerGateway::CAFile());
  s.Set("Notificacao", "TempoLimiteMs", "3000");
  test::PeerGateway sms([](const test::PeerGateway::Pedido& p) {
    if (p.caminho.rfind("/api/v2/detailedreporting", 0) == 0)
      return test::PeerGateway::Resposta{200, R"({"Success":true,"Object":[{"SystemMessage":"entregue"}]})"};
    if (p.corpo.find("38911112222") != std::string::npos)
      return test::PeerGateway::Resposta{200, R"({"Success":false,"Message":"recusado"})"};
    return test::PeerGateway::Resposta{200, R"({"Success":true,"Object":{"requestUniqueId":"rq-1"}})"};
  });
  s.Set("Notificacao", "SmsJson", sms.Base() + "/api/v2/");
  test::Modulo m;
  Fixture(m, {"INSERT INTO ENCA_TIPO_VAGA (CD_ENCA_TIPO_VAGA, DE_ENCA_TIPO_VAGA) VALUES ('99', 'TESTE')",
              "UPDATE ENCAMINHAMENTO SET CD_ENCA_TIPO_VAGA = '99' WHERE ID_GUIA_ENCA IN (99401, 99402, 99403)",
              "UPDATE ENCAMINHAMENTO SET NMATRICULA = 107 WHERE ID_GUIA_ENCA = 99403",
              "UPDATE CADSOCIAL SET CELULAR = '(38)99812-4410' WHERE NMATRICULA = 106",
              "UPDATE CADSOCIAL SET CELULAR = '(38)91111-2222' WHERE NMATRICULA = 107"});
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] {
    Tdm& d = dm();
    d.CarregaPreferencias(0, "SMS");
    d.SetPreferencia("Plataforma_EnvioSMS", "1", "SMS", 0);
    d.SetPreferencia("ChaveSMS", CifraCredencial("chave-json", "SMS", "ChaveSMS"), "SMS", 0);
    d.GravaPreferencias();
  });
  Abre(*c, 0);
  c->Post("btnNotificacao", "item", {{"i", 0}});
  EXPECT_TRUE(c->Visible("mmMensagemSADT"));
  EXPECT_TRUE(c->Checked("chSMS"));
  c->Type("mmMensagemSADT", "SADT de [PACIENTE] pronta[MUNICIPIO]");
  c->Click("btnSalvar_SMS");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 0 AND TELA = 'ENCAMINHAMENTOS' "
                     "AND OPCAO = 'ENC_MENSAGEM_SADT'"),
            "SADT de [PACIENTE] pronta[MUNICIPIO]");
  c->Type("edCD_ENCAM_TIPO_VAGA", "99");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 3);
  c->Post("btnNotificacao", "item", {{"i", 2}});
  EXPECT_EQ(Msg(*c), "Envio concluído com falhas.\n\nNotificações enviadas: 2\nRecusadas: 1\nFalhas de comunicação: 0");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) FROM ENCAMINHAMENTO E JOIN NOTIFICACAO N ON N.CD_NOTIFICACAO = "
                     "E.CD_NOTIFICACAO_SMS WHERE E.ID_GUIA_ENCA IN (99401, 99402, 99403) AND N.FLG_ORIGEM = 'EC'"),
            "3");
  bool sadt = false;
  for (const auto& p : sms.Pedidos()) sadt = sadt || p.corpo.find("SADT de ") != std::string::npos;
  EXPECT_TRUE(sadt);
  int tag = -1;
  c->Run([&] { tag = dmNotifica().Tag; });
  EXPECT_EQ(tag, 0);
  // The delivery of every row asks the gateway of its key.
  const size_t antes = sms.Pedidos().size();
  c->Post("btnNotificacao", "item", {{"i", 4}});
  EXPECT_EQ(Msg(*c), "Consulta realizada com sucesso!");
  EXPECT_EQ(sms.Pedidos().size(), antes + 3);
  c->Run([&] { tag = dmNotifica().Tag; });
  EXPECT_EQ(tag, 0);
}

// A service of 30 days' validity asked for again 10 days after the last request:
// the warning when it is chosen; without a release password the row is refused
// and the save stops; a wrong password is an alert that keeps the row; typed right
// the row passes and is saved.
TEST(Solicitacoes, ReleaseDateOfARepeatedService) {
  test::Modulo m;
  Fixture(m, {"UPDATE CADSERVICO SET DIAS_VIGENCIA = 30 WHERE CD_SERVICO = 1",
              "UPDATE ENCAMINHAMENTO SET DT_GUIA_ENCA = CURRENT_DATE - 10 WHERE ID_GUIA_ENCA IN (99401, 99403)",
              "UPDATE TIPOENCA SET VIGENCIA = 0"});
  auto c = test::SessaoNaUnidade(m, "1");
  std::string liberar;
  c->Run([&] { liberar = FormatDateTime("dd/mm/yyyy", Date() + 20); });
  // No release password, a wrong one, the right one.
  for (const char* senha : {"", "1111", "4321"}) {
    SCOPED_TRACE(senha);
    const bool comSenha = *senha != '\0';
    c->Run([&] {
      TParams p;
      p.CreateParam("S").SetValue(comSenha ? Variant(dm().criptoSaude.TextToCriptoBin("4321")) : Variant::Null());
      dm().Conexao.Execute("UPDATE DADOSMUNICIPIOS SET SENHA_LIBERAR_ENCA = :S", p);
    });
    Abre(*c, 0);
    c->Post("btnIncluir", "item", {{"i", 1}});
    c->Type("dbeCD_ENCAM_S", "161");
    c->Type("dbeNMATRICULA_S", "106");
    Msg(*c);
    c->Run([] { frmSolicitacoes().cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(1); });
    ASSERT_EQ(c->TopForm(), "frmProcedimento_Bloqueado");
    c->CloseForm("frmProcedimento_Bloqueado");
    EXPECT_EQ(Campo(*c, "pro", "DIAS"), "10");
    EXPECT_EQ(Campo(*c, "pro", "DT_LIBERAR"), liberar);
    c->Key("dbgServicos", vk::Up);
    if (!comSenha) {
      EXPECT_EQ(Msg(*c), "Procedimento Bloqueado até " + liberar + "!");
      c->Click("btnSalvar");
      EXPECT_EQ(Msg(*c), "Procedimento Bloqueado até " + liberar + "!");
      EXPECT_EQ(c->Text("lbStatus"), "Incluindo SADT");
      c->Click("btnCancelar");
    } else if (std::string(senha) != "4321") {
      // Told as an alert; the item waits, unposted.
      ASSERT_EQ(c->TopForm(), "frmProcedimento_Bloqueado");
      test::Mensagens msgs;
      c->Type("edSenha", senha);
      c->Click("btnConfirmar");
      EXPECT_EQ(msgs.TiraComTipo(), (std::vector<std::pair<std::string, TMsgDlgType>>{{"Senha Inválida!", mtWarning}}));
      c->Run([] { EXPECT_EQ(frmSolicitacoes().cdsProEnc.State(), dsInsert); });
      EXPECT_EQ(c->Text("lbStatus"), "Incluindo SADT");
      c->Click("btnCancelar");
    } else {
      ASSERT_EQ(c->TopForm(), "frmProcedimento_Bloqueado");
      c->Type("edSenha", senha);
      c->Click("btnConfirmar");
      EXPECT_EQ(Msg(*c), "");
      c->Click("btnSalvar");
      Msg(*c);
      EXPECT_EQ(c->Messages().back(), "Registro salvo com sucesso!");
      EXPECT_EQ(test::Um(m.dbs,
                         "SELECT COUNT(*) FROM ENCAMINHAMENTO E JOIN ENCA_PROCED P ON P.ID_GUIA_ENCA = "
                         "E.ID_GUIA_ENCA WHERE E.NMATRICULA = 106 AND E.CD_ENCAM = 161 AND P.CD_SERVICO = 1 AND "
                         "E.DT_GUIA_ENCA = CURRENT_DATE AND E.ID_GUIA_ENCA < 99000"),
                "1");
    }
    c->Click("btnSair");
  }
}
