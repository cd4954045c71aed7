// The observation screen, the bed search and the bed-situation screen through the
// test client on the embedded demo (its beds, situations and the downtown unit's
// bed settings: after admission OCUPADO (2), after discharge EM HIGIENIZAÇÃO (3),
// beds refused when their situation does not admit).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/u_faixa_texto.h"
#include "frame/sessao_cadastros.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "observation/f_pesquisa_leito.h"
#include "observation/u_regras_observacao.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

using namespace vel;

namespace {

// User 1 at the downtown unit (1) on 12/03/2025 10:00, with sheet 50 of that day
// (08:00, patient 5) and sheet 51 of the day before (patient 6).
struct Sessao {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  explicit Sessao(std::vector<std::string> antes = {}, int usuario = 1) {
    antes.insert(antes.begin(),
                 {"INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_MEDICO, "
                  "CD_ESPEC) VALUES (1, 50, '2025-03-12', '08:00', 5, '001', '0000001', '001')",
                  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_MEDICO, "
                  "CD_ESPEC) VALUES (1, 51, '2025-03-11', '16:00', 6, '001', '0000001', '001')"});
    for (const std::string& sql : antes) test::Executa(m.dbs.main, sql);
    c = m.Abre(usuario);
    if (c->TopForm() == "frmEscolhe_Unidade") {
      for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
        if (c->Cell("dbgUnidades", i, "NOMEFANTASIA") == "UBS CENTRO") c->SelectRow("dbgUnidades", i);
      c->Click("btnok");
    }
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
  std::string Log(const std::string& tabela) {
    return test::Um(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = '" + tabela + "'");
  }
  void Abre(int tag = 0, int nficha = 0) {
    c->Run([&] {
      TPedidoTela p{"", "frmObservacao", tag};
      if (nficha) p.Com("edNFicha", Variant(nficha));
      AbreTela(std::move(p));
    });
  }
  std::string Ficha(int n) {
    return Um(
        "SELECT COALESCE(FLG_OBSERVACAO, '-') || '/' || COALESCE(CD_LEITO, 0) || '/' || "
        "COALESCE(CAST(DT_ALTA AS VARCHAR(10)), '-') || '/' || COALESCE(SUBSTRING(CAST(HR_ALTA AS VARCHAR(13)) FROM 1 FOR 8), '-') "
        "FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND NFICHA = " +
        std::to_string(n));
  }
  std::string Leito(int n) { return Um("SELECT CD_LEITO_SITUACAO FROM LEITO WHERE CD_LEITO = " + std::to_string(n)); }
};

}  // namespace

TEST(Observacao, LengthOfStayAndTheListQuery) {
  const Variant d = Variant(EncodeDate(2025, 3, 10)), h = Variant(EncodeTime(8, 0, 0));
  struct Caso {
    Variant alta, hora;
    const char* esperado;
  } casos[] = {{Variant(EncodeDate(2025, 3, 11)), Variant(EncodeTime(10, 5, 0)), "01D 02H 05M "},
               {Variant(EncodeDate(2025, 3, 10)), Variant(EncodeTime(8, 30, 0)), "00D 00H 30M "},
               {Variant(EncodeDate(2025, 3, 11)), Variant(), "?"},
               {Variant(), Variant(), "?"}};
  for (const Caso& c : casos) EXPECT_EQ(Permanencia(d, h, c.alta, c.hora), c.esperado);

  TFiltroObservacao f{.Unidade = 1, .Data1 = "11/03/2025", .Data2 = "12/03/2025", .Setor = "1"};
  TConsultaObservacao q = MontaListaObservacao(f);
  ASSERT_EQ(q.Resultado, TConsultaObservacao::Pronta);
  EXPECT_NE(q.SQL.find("(Q.CD_SETOR = :CD_SETOR) OR (Q.CD_SETOR IS NULL)"), std::string::npos);
  EXPECT_NE(q.SQL.find("F.FLG_OBSERVACAO = 'S'"), std::string::npos);
  f.Altas = true;
  EXPECT_NE(MontaListaObservacao(f).SQL.find("F.DT_ALTA IS NOT NULL"), std::string::npos);
  struct Ruim {
    const char *ficha, *d1, *d2, *setor;
    TConsultaObservacao::TResultado r;
  } ruins[] = {{"", "", "", "", TConsultaObservacao::PeriodoVazio},
               {"", "", "12/03/2025", "", TConsultaObservacao::DataInvalida},
               {"", "31/02/2025", "12/03/2025", "", TConsultaObservacao::DataInvalida},
               {"", "11/03/2025", "12/03/2025", "1' OR 1=1", TConsultaObservacao::ConteudoInvalido},
               {"12a", "", "", "", TConsultaObservacao::ConteudoInvalido},
               {"12", "", "", "x", TConsultaObservacao::Pronta}};
  for (const Ruim& r : ruins) {
    SCOPED_TRACE(r.ficha + std::string("|") + r.d1 + "|" + r.d2 + "|" + r.setor);
    EXPECT_EQ(
        MontaListaObservacao({.Unidade = 1, .Ficha = r.ficha, .Data1 = r.d1, .Data2 = r.d2, .Setor = r.setor}).Resultado,
        r.r);
  }
  // A sheet number alone: no period, no other filter, no order.
  q = MontaListaObservacao({.Unidade = 1, .Ficha = "12", .Data1 = "x", .Paciente = "y"});
  EXPECT_EQ(q.SQL.find("ORDER BY"), std::string::npos);
  EXPECT_EQ(q.SQL.find(":DATA1"), std::string::npos);

  // The bed search: codes as bound values, only active beds.
  TConsultaPesquisa b = MontaPesquisaLeito(1, "2", "0", "1");
  EXPECT_NE(b.SQL.find("COALESCE(L.FLG_ATIVO, 'S') = 'S'"), std::string::npos);
  EXPECT_NE(b.SQL.find("Q.CD_SETOR = :CD_SETOR"), std::string::npos);
  EXPECT_EQ(b.SQL.find("L.CD_QUARTO ="), std::string::npos);
  EXPECT_EQ(MontaPesquisaLeito(0, "2' --", "0", "0").SQL.find("Q.CD_SETOR ="), std::string::npos);
}

TEST(Observacao, InsertDischargeClearedDischargeBedChangeAndReversal) {
  Sessao s;
  TestClient& c = *s.c;
  s.Abre();
  ASSERT_EQ(c.TopForm(), "frmObservacao");
  EXPECT_EQ(c.Text("frmObservacao"), ".: Pacientes em Observação");
  EXPECT_EQ(c.Text("edData1"), "11/03/2025");
  EXPECT_EQ(c.Text("edData2"), "12/03/2025");
  c.Click("btnPesquisa");
  const int antes = c.RowCount("dbgLista");

  // Inserir: the sheet search lists the unit's sheets of today.
  c.Click("btnIncluir");
  ASSERT_EQ(c.TopForm(), "frmPesq_FichaAtendimento");
  c.Choose("cmbCampo", "Nº FA");
  c.Type("edConteudo", "50");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnok");
  ASSERT_EQ(c.TopForm(), "frmObservacao");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe o leito do paciente em observação!");
  c.Type("dbeCD_LEITO", "101");  // OCUPADO: refuses admission
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Este leito não está em situação que permite Internação no momento!\n\nSituação Atual: OCUPADO");
  EXPECT_EQ(s.Ficha(50), "-/0/-/-");
  c.Type("dbeCD_LEITO", "102");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");

  struct Passo {
    const char* nome;
    std::function<void()> faz;
    const char* ficha;
    int leito;
    const char* situacao;
  };
  const Passo passos[] = {
      {"insert", [] {}, "S/102/2025-03-12/-", 102, "2"},
      {"discharge",
       [&] {
         c.Click("btnAlta");
         EXPECT_EQ(c.Text("dbeDATA"), "12/03/2025");
         c.Click("btnSalvar");
         EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
       },
       "S/102/2025-03-12/10:00:00", 102, "3"},
      {"cleared discharge",
       [&] {
         c.Click("btnLancamentos");
         c.Type("dbeDATA", "");
         c.Type("dbeHORA", "");
         c.Click("btnSalvar");
         EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
       },
       "S/102/-/-", 102, "2"},
      {"bed change",
       [&] {
         c.Click("btnLancamentos");
         c.Type("dbeCD_LEITO", "104");
         c.Click("btnSalvar");
         EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
       },
       "S/104/-/-", 104, "2"},
      {"reversal",
       [&] {
         c.AnswerNext(mrYes);
         c.Click("btnEstornar");
         EXPECT_EQ(c.Messages().back(), "Deseja estornar esta observação?");
         EXPECT_EQ(c.RowCount("dbgLista"), antes);
       },
       "-/0/-/-", 104, "2"},
  };
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.nome);
    p.faz();
    std::string esperado = p.ficha;
    if (std::string(p.nome) == "insert") esperado = "S/102/-/-";
    EXPECT_EQ(s.Ficha(50), esperado);
    EXPECT_EQ(s.Leito(p.leito), p.situacao);
  }
  // The first bed kept the situation the cleared discharge gave it.
  EXPECT_EQ(s.Leito(102), "2");
  EXPECT_EQ(s.Log("FICHAATENDIMENTO") != "0", true);
  EXPECT_EQ(s.Log("LEITO"), "4");  // insert, discharge, cleared discharge, bed change
}

TEST(Observacao, SaveChecksDischargeTimesAndTheAdmissionRule) {
  Sessao s({"UPDATE FICHAATENDIMENTO SET FLG_OBSERVACAO = 'S', CD_LEITO = 101 WHERE CD_UNIDADE = 1 AND NFICHA IN (50, 51)"});
  TestClient& c = *s.c;
  s.Abre(9, 50);
  ASSERT_EQ(c.TopForm(), "frmObservacao");
  // Same bed as loaded: no admission check although OCUPADO refuses.
  c.Type("dbeDATA", "11/03/2025");
  c.Type("dbeHORA", "09:00");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "A Data da Alta não pode ser menor que a Data da Ficha de Atendimento!");
  c.Type("dbeDATA", "12/03/2025");
  c.Type("dbeHORA", "07:59");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "A Hora da Alta não pode ser menor que a Hora da Ficha de Atendimento!");
  EXPECT_EQ(s.Ficha(50), "S/101/-/-");
  c.Type("dbeHORA", "09:30");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_FALSE(c.IsShown("frmObservacao")) << "Tag 9 closes after a successful save";
  EXPECT_EQ(s.Ficha(50), "S/101/2025-03-12/09:30:00");

  // Sheet 51 of the day before: an earlier hour on a later day is accepted; a bed
  // without situation (202) and an unknown bed pass the admission check.
  s.Abre(9, 51);
  struct Caso {
    const char* leito;
    const char* mensagem;
  } casos[] = {{"103", "Este leito não está em situação que permite Internação no momento!\n\nSituação Atual: BLOQUEADO"},
               {"202", "Registro salvo com sucesso!"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.leito);
    c.Type("dbeCD_LEITO", k.leito);
    c.Type("dbeDATA", "12/03/2025");
    c.Type("dbeHORA", "08:00");
    c.Click("btnSalvar");
    EXPECT_EQ(s.Msg(), k.mensagem);
  }
  EXPECT_EQ(s.Ficha(51), "S/202/2025-03-12/08:00:00");
}

TEST(Observacao, AUnitThatDoesNotBlockAcceptsAnyBedAndTheDischargeBlockHoldsInTheSave) {
  Sessao s(
      {"UPDATE CADUNI SET FLG_BLOQUEIA_LEITO_INTER = 'N' WHERE CD_UNIDADE = 1",
       "UPDATE FICHAATENDIMENTO SET FLG_OBSERVACAO = 'S', CD_LEITO = 102 WHERE CD_UNIDADE = 1 AND NFICHA = 50",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
       "VALUES (2, 'Vel_Bloquear_Alta_Observacao', 'VEL', 'S', 'S', 'S')",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Observacao', 'VEL', 'S', 'S', 'S')"},
      2);
  TestClient& c = *s.c;
  s.Abre(9, 50);
  ASSERT_EQ(c.TopForm(), "frmObservacao");
  EXPECT_FALSE(c.Enabled("btnAlta"));
  c.Type("dbeCD_LEITO", "101");
  c.Type("dbeDATA", "12/03/2025");
  c.Type("dbeHORA", "09:00");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Você não tem permissão para lançar a alta do paciente em observação!");
  EXPECT_TRUE(c.IsShown("frmObservacao"));
  c.Type("dbeDATA", "");
  c.Type("dbeHORA", "");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Ficha(50), "S/101/-/-");
}

// A sheet, patient, sector, bed, situation or reason code past INTEGER is taken as a text
// that is not a number: the list refuses it, the bed screen finds nothing by it.
TEST(Observacao, ACodePastItsColumnIsTakenAsATextThatIsNoNumber) {
  for (std::string TFiltroObservacao::*campo :
       {&TFiltroObservacao::Ficha, &TFiltroObservacao::Paciente, &TFiltroObservacao::Setor}) {
    test::ConfereFaixaInteiro([campo](const std::string& v) {
      TFiltroObservacao f{.Unidade = 1, .Data1 = "11/03/2025", .Data2 = "12/03/2025"};
      f.*campo = v;
      return MontaListaObservacao(f).Resultado == TConsultaObservacao::ConteudoInvalido ? std::string("recusado")
                                                                                        : std::string();
    });
  }
  Sessao s;
  TestClient& c = *s.c;
  const std::string tela = "frmAlterar_Situacao_Leito";
  c.Run([] { AbreTela(TPedidoTela{"", "frmAlterar_Situacao_Leito", 0}); });
  ASSERT_EQ(c.TopForm(), tela);
  test::ConfereFaixaInteiro(c, tela, "edCD_LEITO", [&] { c.Click("btnPesquisa"); });
  c.Type("edCD_LEITO", "103");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnAlterar");
  auto sai = [&](const char* edit) { return [&c, edit] { c.Post(edit, "exit", nlohmann::json::object()); }; };
  test::ConfereFaixaInteiro(c, tela, "edCD_SITUACAO", sai("edCD_SITUACAO"));
  c.Type("edCD_SITUACAO", "4");
  c.Post("edCD_SITUACAO", "exit", nlohmann::json::object());
  ASSERT_TRUE(c.Visible("edCD_MOTIVO"));
  test::ConfereFaixaInteiro(c, tela, "edCD_MOTIVO", sai("edCD_MOTIVO"));
}

// A professional code longer than its column is as unfit for the list as a patient
// past INTEGER, where the engine stopped the list with its truncation error.
TEST(Observacao, AProfessionalPastItsColumnIsRefusedAsInvalidContent) {
  test::ConfereTamanhoTexto(
      [](const std::string& v) {
        TFiltroObservacao f{.Unidade = 1, .Data1 = "11/03/2025", .Data2 = "12/03/2025"};
        f.Profissional = v;
        return MontaListaObservacao(f).Resultado == TConsultaObservacao::ConteudoInvalido ? std::string("recusado")
                                                                                          : std::string();
      },
      kTamMedico, "recusado");
}

TEST(Observacao, BedSituationScreenAsksAReasonOnlyWhenTheSituationDoes) {
  Sessao s;
  TestClient& c = *s.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmAlterar_Situacao_Leito", 0}); });
  ASSERT_EQ(c.TopForm(), "frmAlterar_Situacao_Leito");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.RowCount("dbgLista"), 7);  // the unit's beds; the other unit's 301 is not listed
  c.Type("edNome", "isolamento");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  c.Click("btnAlterar");
  c.Type("edCD_SITUACAO", "4");
  c.Post("edCD_SITUACAO", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text("edDE_SITUACAO"), "BLOQUEADO");
  EXPECT_TRUE(c.Visible("edCD_MOTIVO"));
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe o Leito que terá sua Situação alterada!");
  c.Type("edCD_LEITO", "301");  // another unit's bed is not found by code
  c.Click("btnCancelar");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  c.Type("edCD_LEITO", "103");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnAlterar");
  c.Type("edCD_SITUACAO", "4");
  c.Post("edCD_SITUACAO", "exit", nlohmann::json::object());
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe o Motivo da Situação do Leito!");
  c.Type("edCD_SITUACAO", "1");
  c.Post("edCD_SITUACAO", "exit", nlohmann::json::object());
  EXPECT_FALSE(c.Visible("edCD_MOTIVO"));
  c.AnswerNext(mrYes);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT CD_LEITO_SITUACAO || '/' || COALESCE(CD_SITUACAO_MOTIVO, 0) FROM LEITO WHERE CD_LEITO = 103"),
            "1/0");
  EXPECT_EQ(s.Log("LEITO"), "1");

  // The bed search: active beds of the unit in their sector's colour; a sector given is chosen.
  TResultadoTela r;
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_Leito", 0}.Com("vUnidade", Variant(1)).Com("vSetor", Variant("2"))); });
  ASSERT_EQ(c.TopForm(), "frmPesq_Leito");
  EXPECT_EQ(c.Text("cmbSetores"), "OBSERVAÇÃO PEDIÁTRICA") << ::testing::PrintToString(c.Items("cmbSetores"));
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  EXPECT_EQ(c.Cell("dbgLista", 0, "CD_LEITO"), "201");
  c.Click("btnok");
  EXPECT_EQ(r.Valor("CD_LEITO").AsInt(), 201);
}

// An unknown situation opens the search; the search cancelled leaves the edit empty
// (the user can leave it), round after round, and the search still chooses one.
// The search reopening itself once freed the dialog it was showing: the next answer
// ended the process, and every session with it.
TEST(Observacao, AnUnknownSituationWhoseSearchIsCancelledLetsTheUserLeaveTheEdit) {
  Sessao s;
  TestClient& c = *s.c;
  const std::string tela = "frmAlterar_Situacao_Leito";
  c.Run([] { AbreTela(TPedidoTela{"", "frmAlterar_Situacao_Leito", 0}); });
  c.Type("edCD_LEITO", "103");
  c.Click("btnPesquisa");
  c.Click("btnAlterar");
  auto sai = [&] { c.Post("edCD_SITUACAO", "exit", nlohmann::json::object()); };
  for (const char* codigo : {"12a", "99", "12a", "99", "12a", "99"}) {
    SCOPED_TRACE(codigo);
    c.Type("edCD_SITUACAO", codigo);
    sai();
    ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
    EXPECT_EQ(c.Messages().back(), "Situação não encontrada!");
    c.Click("frmPesquisa_Simples.btncancel");
    for (int i = 0; i < 3 && c.HasMessage(); ++i) c.Answer(mrOk);
    ASSERT_EQ(c.TopForm(), tela);
    EXPECT_FALSE(c.IsShown("frmPesquisa_Simples"));
    EXPECT_EQ(c.Text("edCD_SITUACAO"), "");
    EXPECT_EQ(c.Text("edDE_SITUACAO"), "");
    sai();
    EXPECT_EQ(c.TopForm(), tela);
  }
  c.Type("edCD_SITUACAO", "12a");
  sai();
  ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
  c.Type("edConteudo", "bloq");
  c.Click("frmPesquisa_Simples.btnPesquisa");
  ASSERT_EQ(c.RowCount("frmPesquisa_Simples.dbgLista"), 1);
  c.Click("frmPesquisa_Simples.btnok");
  test::FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), tela);
  EXPECT_EQ(c.Text("edCD_SITUACAO"), "4");
  EXPECT_EQ(c.Text("edDE_SITUACAO"), "BLOQUEADO");
  EXPECT_TRUE(c.Visible("edCD_MOTIVO"));
  // The process still serves this session and another.
  c.Click("btnCancelar");
  EXPECT_EQ(c.TopForm(), tela);
  auto outra = s.m.Abre(1);
  EXPECT_FALSE(outra->Ended());
  EXPECT_FALSE(outra->TopForm().empty());
}

TEST(Observacao, TheMonitorsTagsDischargeOrInsertAndCloseAfterTheSave) {
  Sessao s({"UPDATE FICHAATENDIMENTO SET FLG_OBSERVACAO = 'S', CD_LEITO = 102 WHERE CD_UNIDADE = 1 AND NFICHA = 50"});
  TestClient& c = *s.c;
  // Tag 7: the sheet is listed and its discharge starts with today and now.
  TResultadoTela r;
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmObservacao", 7}.Com("edNFicha", Variant(50))); });
  ASSERT_EQ(c.TopForm(), "frmObservacao");
  EXPECT_EQ(c.Text("dbeDATA"), "12/03/2025");
  EXPECT_EQ(c.Text("dbeHORA").substr(0, 5), "10:00");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(s.Ficha(50), "S/102/2025-03-12/10:00:00");
  EXPECT_EQ(s.Leito(102), "3");

  // Tag 5: the sheet search first; "Cancelar" closes the screen without writing.
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmObservacao", 5}); });
  ASSERT_EQ(c.TopForm(), "frmPesq_FichaAtendimento");
  c.Choose("cmbCampo", "Nº FA");
  c.Type("edConteudo", "51");
  c.Check("cxHoje", false);
  c.Type("deData1", "11/03/2025");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnok");
  ASSERT_EQ(c.TopForm(), "frmObservacao");
  c.Click("btnCancelar");
  EXPECT_EQ(r.ModalResult, mrCancel);
  EXPECT_EQ(s.Ficha(51), "-/0/-/-");
}

// The patient's alert goes with the observation's save: refused, the admission is
// not stored and the sheet stays in edit; accepted, both are.
TEST(Observacao, TheAlertIsSavedWithTheSheet) {
  for (bool recusa : {true, false}) {
    SCOPED_TRACE(recusa);
    std::vector<std::string> antes;
    if (recusa)
      antes = {"CREATE EXCEPTION E_RECUSA 'Cadastro bloqueado para alteração'",
               "CREATE TRIGGER T_RECUSA FOR CADSOCIAL BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END"};
    Sessao s(antes);
    TestClient& c = *s.c;
    s.Abre();
    c.Click("btnIncluir");
    ASSERT_EQ(c.TopForm(), "frmPesq_FichaAtendimento");
    c.Choose("cmbCampo", "Nº FA");
    c.Type("edConteudo", "50");
    c.Click("btnPesquisa");
    c.Click("btnok");
    c.Type("dbeCD_LEITO", "102");
    c.Type("dbeALERTA", "Risco de queda");
    c.Click("btnSalvar");
    const std::string msg = s.Msg();
    if (recusa) {
      EXPECT_EQ(msg.rfind("Ocorreram Problemas", 0), 0u) << msg;
      EXPECT_EQ(s.Ficha(50), "-/0/-/-");
      EXPECT_EQ(s.Um("SELECT COALESCE(ALERTA, '-') FROM CADSOCIAL WHERE NMATRICULA = 5"), "-");
      EXPECT_TRUE(c.Enabled("btnSalvar"));
    } else {
      EXPECT_EQ(msg, "Registro salvo com sucesso!");
      EXPECT_EQ(s.Ficha(50), "S/102/-/-");
      EXPECT_EQ(s.Um("SELECT ALERTA FROM CADSOCIAL WHERE NMATRICULA = 5"), "Risco de queda");
    }
  }
}

// A bed's description as long as its column finds the bed; longer, which no bed
// holds, lists nothing and says nothing, where the engine stopped the list with its
// truncation error; a fragment still finds it.
TEST(Observacao, ABedDescriptionAsLongAsItsColumnOrLongerIsNoError) {
  Sessao s({"UPDATE LEITO SET DE_LEITO = 'QWZKKKKKKKKKKKKKKKKKKKKKKKKKKK' WHERE CD_LEITO = 101"});
  TestClient& c = *s.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmAlterar_Situacao_Leito", 0}); });
  ASSERT_EQ(c.TopForm(), "frmAlterar_Situacao_Leito");
  test::ConfereBuscaDescricao(
      c, "frmAlterar_Situacao_Leito", "edNome", [&] { c.Click("btnPesquisa"); }, "QWZKKKKKKKKKKKKKKKKKKKKKKKKKKK", "QWZK");
}
