// Services done at other entities: the register's checks in their order, the result
// grid of a service with and without items, a save of the record and its results in
// one transaction numbered by the counter (two sessions never collide), results
// changed in place by service and item, a delete that takes the results, an
// inactive patient refused; and the consultation's dialog, which stays open after
// a failed save, as typed whatever step failed.
#include <gtest/gtest.h>

#include "data/u_faixa_texto.h"
#include "frame/sessao_faixa.h"
#include "documents/exams/f_consulta_exames_avaliados.h"
#include "documents/exams/f_exames_outros_laboratorios.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_exames_realizados.h"
#include "model/u_classe_fichaatendimento.h"
#include "data/u_grava_dados.h"
#include "data/u_rotinas_dataset.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

struct Registro {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(10, 0, 0)};
  void Abre() {
    c->Run([] { AbreTela(TPedidoTela{"Ate_Exames_Outros", "frmExames_Realizados", 0}); });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
};

// The consultation's dialog over a new record of the first sheet, as its screen
// opens it.
void AbreDialogoExames(TestClient& c) {
  c.Run([] {
    TdmVel& v = dmVel();
    v.cdsPos.Close();
    v.cdsPos.SetCommandText(TFichaatendimento.Get_SQL(2));
    v.cdsPos.Params.ParamByName("CD_UNIDADE").SetAsInteger(1);
    v.cdsPos.Params.ParamByName("NFICHA").SetAsInteger(1);
    v.cdsPos.Open();
    TClientDataSet& r = v.cdsExaRea;
    r.Close();
    r.SetCommandText(TExames_realizados.Get_SQL(1));
    r.Open();
    r.Append();
    for (const char* campo : {"NMATRICULA", "CD_UNIDADE", "NFICHA", "DATA"})
      r.FieldByName(campo).SetValue(v.cdsPos.FieldByName(campo).Value());
    AbreTela(TPedidoTela{"", "frmConsulta_Exames_Avaliados", 0});
  });
}

// What a failed save must leave as it was: the records, their results, the
// counters and the audit rows.
std::string BasesExamesAvaliados(const Modulo& m) {
  std::string t;
  for (const char* sql : {"SELECT ID || '|' || COALESCE(CD_SERVICO, 0) FROM EXAMES_REALIZADOS ORDER BY 1",
                          "SELECT ID || '|' || CD_SERVICO || '|' || CD_ITEM || '|' || COALESCE(RESULTADO, '') FROM "
                          "EXAMES_REALIZADOS_RESULTADOS ORDER BY 1",
                          "SELECT TABELA || '|' || ID FROM PK ORDER BY 1"})
    for (const std::string& l : Coluna(m.dbs.main, sql)) t += l + "\n";
  return t + Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG").front();
}

}  // namespace

// A patient or service past INTEGER is left out of the list as one that is not a number,
// where the engine stopped the list with its range error.
TEST(ExamesRealizados, ACodePastItsColumnIsLeftOutAsATextThatIsNoNumber) {
  for (int campo = 0; campo < 2; ++campo)
    test::ConfereFaixaInteiro([campo](const std::string& v) {
      const TComandoCadastro q = TfrmExames_Realizados::Pesquisa(0, 0, campo == 0 ? v : "", campo == 1 ? v : "", "");
      return q.Params.FindParam(campo == 0 ? "NMATRICULA" : "CD_SERVICO") ? std::string() : std::string("sem filtro");
    });
}

// A professional longer than the column finds nobody's services, where the engine
// stopped the list with its truncation error.
TEST(ExamesRealizados, AProfessionalPastItsColumnFindsNobodys) {
  Registro k;
  test::ConfereTamanhoTexto(
      [&](const std::string& v) {
        const TComandoCadastro q = TfrmExames_Realizados::Pesquisa(0, 0, "", "", v);
        return test::Executa(*k.c, q.SQL, q.Params);
      },
      kTamMedico);
}

TEST(ExamesRealizados, TheChecksInOrderThenTheRecordAndItsResultsInOneSave) {
  Registro k;
  k.Abre();
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmExames_Realizados");
  EXPECT_EQ(c.Text("frmExames_Realizados"), "Registro de Serviços Realizados em outras Entidades");
  c.Click("btnIncluir");
  EXPECT_EQ(c.Text("dbdDATA"), "21/03/2025");
  c.Type("dbdDATA", "");
  const struct {
    const char *campo, *valor, *mensagem;
  } passos[] = {{"dbdDATA", "20/03/2025", "A data do lançamento é obrigatória!"},
                {"dbeNMATRICULA", "1", "O paciente é obrigatório!"},
                {"dbeCD_LOCAL", "1", "O local de realização do exame é obrigatório!"},
                {"dbeCD_SERVICO", "1", "O tipo de exame é obrigatório!"}};
  for (const auto& p : passos) {
    c.Click("btnSalvar");
    EXPECT_EQ(c.MessageText(), p.mensagem);
    FechaMensagens(c);
    c.Type(p.campo, p.valor);
    c.Post(p.campo, "exit", Json::object());
  }
  EXPECT_EQ(c.Text("dbePACIENTE"), "JOÃO BATISTA DOS SANTOS");
  EXPECT_EQ(c.Text("dbeLOCAL_NOME"), "LABORATÓRIO SÃO LUCAS");
  // The blood count's three items, to be filled.
  ASSERT_EQ(c.RowCount("dbgResultado"), 3);
  EXPECT_EQ(c.Cell("dbgResultado", 1, "DE_ITEM"), "HEMOGLOBINA");
  c.SelectRow("dbgResultado", 1);
  c.Type("dbeRESULTADO_ITEM", "12,1");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(c);
  // The counter, past the demo's three, numbers it; its result goes with it.
  EXPECT_EQ(k.Um("SELECT ID || '|' || NMATRICULA || '|' || CD_LOCAL || '|' || CD_SERVICO FROM EXAMES_REALIZADOS "
                 "WHERE DATA = '2025-03-20'"),
            "4|1|1|1");
  EXPECT_EQ(Coluna(k.m.dbs.main,
                   "SELECT CD_ITEM || '=' || COALESCE(RESULTADO, '-') FROM EXAMES_REALIZADOS_RESULTADOS "
                   "WHERE ID = 4 ORDER BY CD_ITEM"),
            (std::vector<std::string>{"1=-", "2=12,1", "3=-"}));
}

TEST(ExamesRealizados, ResultsChangeInPlaceADeleteTakesThemAndAnInactivePatientIsRefused) {
  Registro k;
  Executa(k.m.dbs.main, "UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 8");
  k.Abre();
  TestClient& c = *k.c;
  c.Type("edDataIni", "01/03/2025");
  c.Type("edDataFim", "31/03/2025");
  c.Type("edPaciente", "1");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  c.SelectRow("dbgLista", 0);
  EXPECT_EQ(c.RowCount("dbgResultado"), 3);
  EXPECT_EQ(c.Cell("dbgResultado", 1, "RESULTADO"), "13,9");
  c.Click("btnAlterar");
  c.SelectRow("dbgResultado", 1);
  c.Type("dbeRESULTADO_ITEM", "14,2");
  // An inactive patient: refused, the record keeps no patient.
  c.Type("dbeNMATRICULA", "8");
  c.Post("dbeNMATRICULA", "exit", Json::object());
  EXPECT_EQ(c.MessageText(), "Paciente INATIVO !!! Impossível realizar lançamento.");
  FechaMensagens(c);
  EXPECT_EQ(c.Text("dbeNMATRICULA"), "");
  c.Type("dbeNMATRICULA", "1");
  c.Post("dbeNMATRICULA", "exit", Json::object());
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(Coluna(k.m.dbs.main,
                   "SELECT CD_ITEM || '=' || RESULTADO FROM EXAMES_REALIZADOS_RESULTADOS WHERE ID = 1 "
                   "ORDER BY CD_ITEM"),
            (std::vector<std::string>{"1=4,8", "2=14,2", "3=7.200"}));
  // Excluir asks, and the results go with the record.
  c.SelectRow("dbgLista", 0);
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM EXAMES_REALIZADOS WHERE ID = 1"), "0");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM EXAMES_REALIZADOS_RESULTADOS WHERE ID = 1"), "0");
}

TEST(ExamesRealizados, TwoSessionsInsertingGetDistinctNumbers) {
  Registro k;
  auto outra = SessaoNaUnidade(k.m);
  // Both open their empty sets before either saves.
  auto abre = [](TestClient& c) {
    c.Run([] {
      TClientDataSet& r = dmVel().cdsExaRea;
      r.Close();
      r.SetCommandText(TExames_realizados.Get_SQL(1));
      r.Open();
      r.Append();
      r.FieldByName("NMATRICULA").SetAsInteger(1);
      r.FieldByName("CD_LOCAL").SetAsInteger(2);
      r.FieldByName("CD_SERVICO").SetAsInteger(3);
      r.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 19));
    });
  };
  abre(*k.c);
  abre(*outra);
  for (TestClient* c : {k.c.get(), outra.get()}) {
    c->Run([] {
      TClientDataSet& r = dmVel().cdsExaRea;
      r.Post();
      EXPECT_EQ(GravaDados({&r}), 0);
    });
    FechaMensagens(*c);
  }
  EXPECT_EQ(Coluna(k.m.dbs.main, "SELECT ID FROM EXAMES_REALIZADOS WHERE DATA = '2025-03-19' ORDER BY ID"),
            (std::vector<std::string>{"4", "5"}));
}

TEST(ExamesRealizados, TheConsultationDialogAddsAServiceWithoutItemsAndStaysOpenAfterAFailedSave) {
  Registro k;
  TestClient& c = *k.c;
  c.Run([] {
    TdmVel& v = dmVel();
    v.cdsPos.Close();
    v.cdsPos.SetCommandText(TFichaatendimento.Get_SQL(2));
    v.cdsPos.Params.ParamByName("CD_UNIDADE").SetAsInteger(1);
    v.cdsPos.Params.ParamByName("NFICHA").SetAsInteger(1);
    v.cdsPos.Open();
    TClientDataSet& r = v.cdsExaRea;
    r.Close();
    r.SetCommandText(TExames_realizados.Get_SQL(1));
    r.Open();
    r.Append();
    for (const char* campo : {"NMATRICULA", "CD_UNIDADE", "NFICHA", "DATA"})
      r.FieldByName(campo).SetValue(v.cdsPos.FieldByName(campo).Value());
    AbreTela(TPedidoTela{"", "frmConsulta_Exames_Avaliados", 0});
  });
  ASSERT_EQ(c.TopForm(), "frmConsulta_Exames_Avaliados");
  c.Type("dbeCD_SERVICO", "3");
  c.Post("dbeCD_SERVICO", "exit", Json::object());
  ASSERT_EQ(c.RowCount("dbgResultado"), 1);
  EXPECT_EQ(c.Cell("dbgResultado", 0, "DE_ITEM"), "RESULTADO:");
  c.Type("dbeRESULTADO_ITEM", "CONSOLIDAÇÃO EM BASE DIREITA");
  c.Type("dbeCD_LOCAL", "2");
  // The database refuses the save (its audit row cannot be written).
  TFaultInjection::FailNth(1, k.m.dbs.log);
  c.Click("btnSalvar");
  EXPECT_TRUE(c.HasMessage());
  FechaMensagens(c);
  EXPECT_TRUE(TFaultInjection::Fired());
  TFaultInjection::Off();
  EXPECT_EQ(c.TopForm(), "frmConsulta_Exames_Avaliados");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM EXAMES_REALIZADOS WHERE NFICHA = 1 AND CD_UNIDADE = 1"), "1");
  Executa(k.m.dbs.main, "UPDATE PK SET ID = 10 WHERE TABELA = 'EXAMES_REALIZADOS'");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Exames_Avaliados");
  EXPECT_EQ(k.Um("SELECT R.ID || '|' || RR.CD_ITEM || '|' || RR.RESULTADO FROM EXAMES_REALIZADOS R JOIN "
                 "EXAMES_REALIZADOS_RESULTADOS RR ON RR.ID = R.ID WHERE R.ID = 11"),
            "11|0|CONSOLIDAÇÃO EM BASE DIREITA");
}

// The fault switch fails one step of the dialog's save of a blood count with two
// results typed, the second one current (main database: 3 the reading of the
// stored results, 10 a result's row, 15 the coordinator's commit; log: 1 the
// record's audit row). The user is told once; nothing is written; the dialog stays
// with the record and the second result in edit, as typed; once the fault is
// lifted the same Salvar saves them.
TEST(ExamesRealizados, TheConsultationDialogKeepsWhatWasTypedWhateverStepOfTheSaveFails) {
  const struct {
    const char* passo;
    bool log;
    int n;
    const char* mensagem;
  } casos[] = {
      {"the stored results' reading", false, 3, "Falha de conexão!"},
      {"a result's row", false, 10, "Ocorreram Problemas...\n\nError writing data to the connection."},
      {"the record's audit row", true, 1, "Falha de conexão!"},
      {"the commit", false, 15, "Falha de conexão!"},
  };
  GravacaoForcada forcada;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.passo);
    Registro k;
    TestClient& c = *k.c;
    AbreDialogoExames(c);
    ASSERT_EQ(c.TopForm(), "frmConsulta_Exames_Avaliados");
    c.Type("dbeCD_SERVICO", "1");
    c.Post("dbeCD_SERVICO", "exit", Json::object());
    ASSERT_EQ(c.RowCount("dbgResultado"), 3);
    c.Type("dbeCD_LOCAL", "2");
    c.Type("dbmRESULTADO", "Colhido em jejum.");
    c.Type("dbeRESULTADO_ITEM", "4,8");
    c.SelectRow("dbgResultado", 1);
    c.Type("dbeRESULTADO_ITEM", "13,5");
    FechaMensagens(c);
    const std::string antes = BasesExamesAvaliados(k.m);
    const size_t mensagens = c.Messages().size();
    EXPECT_TRUE(test::ClicaComFalha(c, "btnSalvar", caso.n, caso.log ? k.m.dbs.log : k.m.dbs.main));
    ASSERT_EQ(c.Messages().size(), mensagens + 1);
    EXPECT_EQ(c.Messages().back(), caso.mensagem);
    FechaMensagens(c);
    EXPECT_EQ(BasesExamesAvaliados(k.m), antes);
    ASSERT_EQ(c.TopForm(), "frmConsulta_Exames_Avaliados");
    bool registro = false, resultado = false;
    int linha = 0;
    c.Run([&] {
      registro = EmEdicao(dmVel().cdsExaRea);
      resultado = EmEdicao(frmConsulta_Exames_Avaliados().cdsResultado);
      linha = frmConsulta_Exames_Avaliados().cdsResultado.RecNo();
    });
    EXPECT_TRUE(registro);
    EXPECT_TRUE(resultado);
    EXPECT_EQ(linha, 2);
    EXPECT_EQ(c.Text("dbmRESULTADO"), "Colhido em jejum.");
    EXPECT_EQ(c.Text("dbeRESULTADO_ITEM"), "13,5");
    EXPECT_EQ(c.Cell("dbgResultado", 0, "RESULTADO"), "4,8");
    // The fault lifted: the same Salvar saves the record and its results.
    c.Click("btnSalvar");
    FechaMensagens(c);
    EXPECT_NE(c.TopForm(), "frmConsulta_Exames_Avaliados");
    EXPECT_EQ(k.Um("SELECT R.RESULTADO || ':' || LIST(RR.CD_ITEM || '=' || COALESCE(RR.RESULTADO, ''), ',') FROM "
                   "EXAMES_REALIZADOS R JOIN (SELECT * FROM EXAMES_REALIZADOS_RESULTADOS ORDER BY CD_ITEM) RR ON "
                   "RR.ID = R.ID WHERE R.ID = (SELECT MAX(ID) FROM EXAMES_REALIZADOS) GROUP BY R.RESULTADO"),
              "Colhido em jejum.:1=4,8,2=13,5,3=");
  }
}
