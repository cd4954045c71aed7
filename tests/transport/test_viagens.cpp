// The trip screen: its list query, the save of a new and of a changed trip (seats,
// duplicates, replication onto further dates in one group and one transaction), the
// delete with everything that points at the trip, passengers' occupancy and the
// entries' counter and totals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/utf8.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "data/u_grava_dados.h"
#include "model/u_classe_viagem.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "support/expressao.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"
#include "frame/sessao_faixa.h"
#include "transport/f_viagens.h"
#include "transport/f_pesq_agenda_transporte.h"
#include "transport/f_viagem_acomp.h"
#include "transport/u_embarque_viagem.h"
#include "transport/u_viagens.h"

using namespace vel;

namespace {

// Rows that Tela inserts before a test's own. The vehicles have 10, 0 and 4 seats, where 0 stands
// for no limit. Trips 201, 202 and 204 leave in March 2025 before the test clock's day, 203 in
// February, so the default period of the list leaves it out. Vehicle 101 of trip 203 and drivers 1
// and 2 are not inserted here. The numbers above 200 let a test tell these trips from others in
// the list.
const char* const kFixture[] = {
    "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, PLACA, LOTACAO, FLG_ATIVO) VALUES ('910', 'VAN DEZ LUGARES', 'AAA-1010', 10, "
    "'S')",
    "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, PLACA, LOTACAO, FLG_ATIVO) VALUES ('900', 'ÔNIBUS SEM LIMITE', 'AAA-0000', 0, "
    "'S')",
    "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, PLACA, LOTACAO, FLG_ATIVO) VALUES ('904', 'CARRO QUATRO LUGARES', 'AAA-0404', "
    "4, 'S')",
    "INSERT INTO VIAGEM (CD_VIAGEM, CD_UNIDADE, DT_SAIDA, HR_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, CD_MOTORISTA) VALUES "
    "(201, 1, '2025-03-05', '06:00', 'BELO HORIZONTE', '910', '1')",
    "INSERT INTO VIAGEM (CD_VIAGEM, CD_UNIDADE, DT_SAIDA, HR_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, CD_MOTORISTA) VALUES "
    "(202, 1, '2025-03-18', '05:00', 'MONTES CLAROS', '900', '2')",
    "INSERT INTO VIAGEM (CD_VIAGEM, CD_UNIDADE, DT_SAIDA, HR_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, CD_MOTORISTA) VALUES "
    "(203, 1, '2025-02-27', '05:00', 'BELO HORIZONTE', '101', '1')",
    "INSERT INTO VIAGEM (CD_VIAGEM, CD_UNIDADE, DT_SAIDA, HR_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, CD_MOTORISTA) VALUES "
    "(204, 1, '2025-03-19', '07:00', 'HOSPITAL REGIONAL', '904', '1')",
};

// Builds the insert of a passenger who goes and comes back. The last argument is pasted in as SQL
// text, not quoted: the default NULL makes a passenger added by hand, "601" one who came from
// booking 601. CONT is not set, so the passenger starts without a destination.
std::string Passageiro(int viagem, int paciente, int acomp, const char* extra = "NULL") {
  return "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, QTD_ACOM, FLG_IDA, FLG_VOLTA, CD_AGENDATRANSP) VALUES (" +
         std::to_string(viagem) + ", " + std::to_string(paciente) + ", " + std::to_string(acomp) + ", 'S', 'S', " + extra +
         ")";
}

// One open trip screen with its database, client session and clock. Members are built in the order
// declared and destroyed in reverse, so the client goes before the module it runs on. The client
// is created in the constructor's body, after the clock member exists, so the session already
// starts at the fixed time.
struct Tela {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // Expected dates, times and ages depend on this moment, 20/03/2025 08:30. It is the date and
  // time proposed for a new trip and the end of the list's default period; moving it means
  // recomputing those values across the tests.
  TestClock relogio{EncodeDate(2025, 3, 20) + EncodeTime(8, 30, 0)};
  // Tag 0 opens the screen from the menu, on its list. Another tag opens it as a calling screen
  // would, with a request: the tests use 10 for a new trip and 20 for changing the trip given in
  // viagem. A viagem of 0 leaves CD_VIAGEM out of the request.
  explicit Tela(const std::vector<std::string>& extra = {}, int tag = 0, int viagem = 0) {
    // The fixture goes in first because the extra statements add passengers, entries and
    // companions to its trips. Triggers passed as extra statements also come after it, so they
    // cannot refuse a fixture row. Both loops run before the session opens, which lets the screen
    // find the data on its first read.
    for (const char* sql : kFixture) test::Executa(m.dbs.main, sql);
    for (const std::string& sql : extra) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m);
    if (tag == 0) {
      c->Run([] { MainForm().aclMenu.Find("Cad_Viagens")->Execute(); });
      return;
    }
    c->Run([tag, viagem] {
      // The request carries a date, time, destination, vehicle and driver even when it names a
      // stored trip. They serve a new trip; with tag 20 the stored trip keeps its own data, as the
      // boarding dialog shows by proposing 18/03/2025 for trip 202 instead of the 21st sent here.
      TPedidoTela p{"", "frmViagens", tag};
      if (viagem) p.Com("CD_VIAGEM", Variant(viagem));
      p.Com("DATA", Variant::FromDate(EncodeDate(2025, 3, 21)))
          .Com("HORA", Variant::FromTime(EncodeTime(4, 45, 0)))
          .Com("DESTINO", Variant(std::string("UBERLÂNDIA")))
          .Com("VEICULO", Variant(std::string("910")))
          .Com("MOTORISTA", Variant(std::string("1")));
      AbreTela(p);
    });
  }
  // Um and Lista read the database and not the screen's datasets, which lets a test compare what
  // is stored with what is still only typed.
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  std::vector<std::string> Lista(const std::string& sql) { return test::Coluna(m.dbs.main, sql); }
  // Sets a field straight on the trip's dataset, inside the session. The dataset has to be in
  // insert or edit for this. Capturing by reference works because Run has finished the lambda when
  // it returns; tests rely on the same thing when they read a variable right after a Run.
  void Campo(const char* campo, const std::string& valor) {
    c->Run([&] { dmVel().cdsViagem.FieldByName(campo).SetAsString(valor); });
  }
};

}  // namespace

// Table-driven and without a session: PesquisaViagens only fills a command, so its text and
// parameters can be compared directly.
TEST(Viagens, TheListQueryBindsItsFiltersAndTheCodeOverridesThem) {
  const TDateTime de = EncodeDate(2025, 3, 1), ate = EncodeDate(2025, 3, 20);
  // An empty erro means that the call has to succeed. Conditions are looked for as pieces of the
  // statement, parameters are written as NAME=value, and an empty ordem leaves the ORDER BY
  // unchecked for that case.
  struct Caso {
    TFiltroViagens f;
    std::string erro;
    std::vector<std::string> condicoes, parametros;
    std::string ordem;
  };
  // The code is trimmed (" 17 " binds 17) and makes the period unnecessary. A code or patient that
  // is no number is not an error: the query succeeds with "1 = 0" and finds nothing. With neither
  // date the period is asked for, with one date alone the date is called invalid. Ordem 0 sorts by
  // code descending, 1 by code, 2 by departure descending, 4 by destination; left unset it sorts
  // by departure.
  const Caso casos[] = {
      {{.Codigo = " 17 ", .Destino = "BH"}, "", {"V.CD_VIAGEM = :CD_VIAGEM"}, {"CD_VIAGEM=17"}, "V.DT_SAIDA, V.HR_SAIDA"},
      {{.Codigo = "17; DROP"}, "", {"1 = 0"}, {}, ""},
      {{}, "Informe o perído para pesquisa!", {}, {}, ""},
      {{.De = de}, "Data inválida!", {}, {}, ""},
      {{.Destino = "BELO' OR 1=1", .Veiculo = "101", .Motorista = "2", .Paciente = "33", .De = de, .Ate = ate, .Ordem = 0},
       "",
       {"V.DT_SAIDA BETWEEN :DT_INI AND :DT_FIM", "V.DESTINO_PRINCIPAL LIKE '%' || :DESTINO || '%'",
        "V.CD_VEICULO = :CD_VEICULO", "V.CD_MOTORISTA = :CD_MOTORISTA", "PP.NMATRICULA = :NMATRICULA"},
       {"DESTINO=BELO' OR 1=1", "CD_VEICULO=101", "CD_MOTORISTA=2", "NMATRICULA=33"},
       "V.CD_VIAGEM DESC"},
      {{.Paciente = "X", .De = de, .Ate = ate, .Ordem = 1}, "", {"1 = 0"}, {}, "V.CD_VIAGEM"},
      {{.De = de, .Ate = ate, .Ordem = 2}, "", {}, {}, "V.DT_SAIDA DESC, V.HR_SAIDA DESC"},
      {{.De = de, .Ate = ate, .Ordem = 4}, "", {}, {}, "V.DESTINO_PRINCIPAL"},
      {{.Codigo = "5", .SoUnidade = true, .Unidade = 7},
       "",
       {"V.CD_UNIDADE = :CD_UNIDADE", "V.CD_VIAGEM = :CD_VIAGEM"},
       {"CD_UNIDADE=7", "CD_VIAGEM=5"},
       ""},
  };
  int i = 0;
  for (const Caso& k : casos) {
    TComandoCadastro q;
    std::string erro;
    const bool ok = PesquisaViagens(k.f, q, erro);
    EXPECT_EQ(ok, k.erro.empty()) << i;
    EXPECT_EQ(erro, k.erro) << i;
    for (const std::string& c : k.condicoes) EXPECT_NE(q.SQL.find(c), std::string::npos) << i << " " << c;
    for (const std::string& p : k.parametros) {
      // The name ends at the first equals sign, so a value may hold more of them: "DESTINO=BELO'
      // OR 1=1" gives the name DESTINO and the value "BELO' OR 1=1".
      const std::string nome = p.substr(0, p.find('='));
      ASSERT_NE(q.Params.FindParam(nome), nullptr) << i << " " << nome;
      EXPECT_EQ(nome + "=" + q.Params.ParamByName(nome).AsString(), p) << i;
    }
    // Nothing typed reaches the text of the statement.
    EXPECT_EQ(q.SQL.find("OR 1=1"), std::string::npos) << i;
    EXPECT_EQ(q.SQL.find("DROP"), std::string::npos) << i;
    if (!k.ordem.empty()) {
      // Comparing the end of the text and not just a piece of it tells "V.CD_VIAGEM" from
      // "V.CD_VIAGEM DESC", and shows that nothing follows the ORDER BY.
      EXPECT_TRUE(q.SQL.ends_with("ORDER BY " + k.ordem)) << i << q.SQL;
    }
    ++i;
  }
}

// Calls the helper functions directly, without a screen, to fix the edge cases that the
// replicating save later depends on.
TEST(Viagens, InitialsOccupancyAndReplicationPieces) {
  EXPECT_EQ(IniciaisNome("  MARIA DA SILVA "), "MDS");
  // Two blanks in a row give no empty initial, and an accented letter counts as one character. In
  // UTF-8 it takes two bytes, so taking the first byte of a word would cut it in half.
  EXPECT_EQ(IniciaisNome("ÂNGELA  ÉVORA"), "ÂÉ");
  EXPECT_EQ(IniciaisNome(""), "");
  const TDateTime saida = EncodeDate(2025, 3, 20), hora = EncodeTime(6, 0, 0);
  // For a departure on 20/03 at 06:00 the first entry is the trip itself and is dropped. 22/03
  // stays without a time, 23/03 keeps 14:30 in spite of its leading blank, "99/99/2025" and "abc"
  // are no dates and are skipped, the bare 20/03 is the departure in its other form and goes too,
  // and 24/03 stays. Three copies remain, in the order typed.
  const auto datas = DatasReplicacaoViagem(
      "20/03/2025-06:00:00;22/03/2025; 23/03/2025-14:30:00;99/99/2025;abc;20/03/2025;24/03/2025", saida, hora);
  ASSERT_EQ(datas.size(), 3u);
  EXPECT_EQ(datas[0].Data, EncodeDate(2025, 3, 22));
  EXPECT_FALSE(datas[0].Hora.has_value());
  EXPECT_EQ(datas[1].Data, EncodeDate(2025, 3, 23));
  ASSERT_TRUE(datas[1].Hora.has_value());
  // The time is a fractional number, so it is compared within a tolerance instead of for equality.
  EXPECT_NEAR(*datas[1].Hora, EncodeTime(14, 30, 0), 1e-9);
  EXPECT_EQ(datas[2].Data, EncodeDate(2025, 3, 24));
  // The own departure goes once in each form; the own day at another time, or named
  // again, is another trip.
  struct Caso {
    const char* texto;
    size_t copias;
  };
  // At 15:00 the own day is another trip, so 1 copy. Naming the day twice in the same form drops
  // the first and keeps the second, again 1. The timed form followed by the bare one drops both,
  // which gives 0.
  for (const Caso& k : {Caso{"20/03/2025-15:00:00;", 1}, Caso{"20/03/2025;20/03/2025;", 1},
                        Caso{"20/03/2025-06:00:00;20/03/2025-06:00:00;", 1}, Caso{"20/03/2025-06:00:00;20/03/2025;", 0}})
    EXPECT_EQ(DatasReplicacaoViagem(k.texto, saida, hora).size(), k.copias) << k.texto;
}

// Follows one session from the list through a new trip, its refused saves, a replication that
// fails in the database and one that works. The steps build on each other: the fields filled while
// the checks are tried are those the last save stores.
TEST(Viagens, TheMenuListsTheMonthAndANewTripIsCheckedAndReplicatedInOneGroup) {
  // The trigger refuses inserts for 29/03/2025 alone. The trip and its copy for 22/03 are
  // acceptable by themselves, so a failure on the 29th shows whether the rows that would have
  // passed are withdrawn as well.
  Tela t({"CREATE EXCEPTION E_RECUSA_VIAGEM 'Viagem recusada'",
          "CREATE TRIGGER T_RECUSA_VIAGEM FOR VIAGEM BEFORE INSERT AS BEGIN IF (NEW.DT_SAIDA = '2025-03-29') THEN "
          "EXCEPTION E_RECUSA_VIAGEM; END"});
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  EXPECT_EQ(c.Text("frmViagens"), ".: Controle de Viagens");
  // The period proposed runs from the first day of the clock's month to the clock's day.
  EXPECT_EQ(c.Text("edDataIni"), "01/03/2025");
  EXPECT_EQ(c.Text("edDataFim"), "20/03/2025");
  c.Click("btnPesquisa");
  std::vector<std::string> codigos;
  // Only codes above 200 are compared, so trips the database already holds do not disturb the
  // expected list.
  for (int r = 0; r < c.RowCount("dbgLista"); ++r)
    if (std::stoi(c.Cell("dbgLista", r, "CD_VIAGEM")) > 200) codigos.push_back(c.Cell("dbgLista", r, "CD_VIAGEM"));
  // Departure time ascending, February's trip left out.
  EXPECT_EQ(codigos, (std::vector<std::string>{"201", "202", "204"}));
  // The code alone, even without the period.
  c.Type("edDataIni", "");
  c.Type("edDataFim", "");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.MessageText(), "Informe o perído para pesquisa!");
  test::FechaMensagens(c);
  // Trip 203 leaves on 27/02/2025 and both dates are empty at this point, so it can be found
  // through its code alone.
  c.Type("edCodigo", "203");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Cell("dbgLista", 0, "DESTINO_PRINCIPAL"), "BELO HORIZONTE");

  c.Click("btnIncluir");
  EXPECT_EQ(c.Text("dbeDT_SAIDA"), "20/03/2025");
  EXPECT_EQ(c.Text("dbeHR_SAIDA").substr(0, 5), "08:30");
  EXPECT_TRUE(c.Visible("edReplicar"));
  // Starts with the opposite of the expected value, so the expectation below cannot pass unless
  // the Run has really read the page. A new trip hides the passengers page.
  bool paginas = true;
  c.Run([&] { paginas = frmViagens().tsPassageiros.TabVisible(); });
  EXPECT_FALSE(paginas);
  struct Passo {
    const char *campo, *valor, *mensagem;
  };
  // The entries stand in the order in which the save makes its checks. The loop clicks save,
  // expects the message for the first field still missing and then fills that field, so the next
  // click gets one check further. Another order here would meet the wrong message.
  const Passo passos[] = {
      {"DESTINO_PRINCIPAL", "UBERLÂNDIA", "O destino principal da viagem é obrigatório!"},
      {"CD_VEICULO", "910", "O veículo é obrigatório!"},
      {"CD_MOTORISTA", "1", "O motorista é obrigatório!"},
  };
  for (const Passo& p : passos) {
    c.Click("btnSalvar");
    EXPECT_EQ(c.MessageText(), p.mensagem);
    test::FechaMensagens(c);
    t.Campo(p.campo, p.valor);
  }
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM VIAGEM WHERE DESTINO_PRINCIPAL = 'UBERLÂNDIA'"), "0");
  // A failing copy: nothing is written, the error is shown and the trip stays in edit.
  c.Type("edReplicar", "22/03/2025;29/03/2025;");
  c.Click("btnSalvar");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_NE(c.MessageText().find("Ocorreram Problemas"), std::string::npos) << c.MessageText();
  test::FechaMensagens(c);
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM VIAGEM WHERE DESTINO_PRINCIPAL = 'UBERLÂNDIA'"), "0");
  bool editando = false;
  // Either state means that the typed trip is still open for editing; which of the two the failed
  // save leaves is not fixed by the test.
  c.Run([&] { editando = dmVel().cdsViagem.State() == dsInsert || dmVel().cdsViagem.State() == dsEdit; });
  EXPECT_TRUE(editando);
  for (const std::string& m : c.Messages()) EXPECT_NE(m, "Registro salvo com sucesso!");

  // 20/03 is the trip's own day and 31/02 does not exist, so both are dropped. 22/03 and 24/03
  // take the trip's 08:30 while 23/03 has a time of its own. Three copies and the trip make the
  // four rows expected below.
  c.Type("edReplicar", "20/03/2025;22/03/2025;23/03/2025-14:30:00;31/02/2025;24/03/2025");
  // The answer is queued before the click because the question comes up while the save is running.
  // Calling it after the click would be too late.
  c.AnswerNext(mrNo);
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(c);
  // Flattens a trip into day, time to the minute, a group mark and vehicle. The trip typed has no
  // CD_AGRUP and shows "-"; its copies show "G". The IIF is needed because joining a NULL to text
  // makes the whole text NULL.
  EXPECT_EQ(t.Lista("SELECT EXTRACT(DAY FROM DT_SAIDA) || ' ' || SUBSTRING(CAST(HR_SAIDA AS VARCHAR(20)) FROM 1 FOR 5) || "
                    "' ' || IIF(CD_AGRUP IS NULL, '-', 'G') || ' ' || CD_VEICULO FROM VIAGEM WHERE DESTINO_PRINCIPAL = "
                    "'UBERLÂNDIA' ORDER BY DT_SAIDA"),
            (std::vector<std::string>{"20 08:30 - 910", "22 08:30 G 910", "23 14:30 G 910", "24 08:30 G 910"}));
  // COUNT(DISTINCT) leaves NULL out, so the original without a group is not counted and 1 means
  // that the three copies share a single group.
  EXPECT_EQ(t.Um("SELECT COUNT(DISTINCT CD_AGRUP) FROM VIAGEM WHERE DESTINO_PRINCIPAL = 'UBERLÂNDIA'"), "1");
  // The list stands on the saved trip.
  int viagem = 0;
  // The form's current trip has to be the one typed, leaving on 20/03, and not the last copy
  // written.
  c.Run([&] { viagem = frmViagens().Viagem; });
  EXPECT_EQ(t.Um("SELECT DT_SAIDA FROM VIAGEM WHERE CD_VIAGEM = " + std::to_string(viagem)), "20/03/2025");
}

// A replicating save that fails outside its rows, after the trip itself was applied,
// writes nothing: another failure is shown with the trip kept in edit, an
// authentication failure goes on as "Autenticar" with the trip restored as typed.
TEST(Viagens, AReplicatingSaveThatFailsWritesNothingAndKeepsTheTripTyped) {
  Tela t;
  TestClient& c = *t.c;
  c.Click("btnIncluir");
  t.Campo("DESTINO_PRINCIPAL", "UBERLÂNDIA");
  t.Campo("CD_VEICULO", "910");
  t.Campo("CD_MOTORISTA", "1");
  // Counts how often the trip's provider applies changes during one save. It goes back to 0 before
  // each attempt, since the hook below acts on the second apply counted.
  int aplicados = 0;
  std::string falha;
  // The copies are applied after the trip: the second apply of the trip's provider.
  c.Run([&] {
    // The hook captures both variables by reference: giving falha another text changes the error
    // without installing a new hook, and an empty falha lets applies through. Counting comes first
    // in the condition, so applies are counted even when no error is due.
    dmVel().dspViagem.BeforeApplyUpdates = [&](TDataSetProvider&, Variant&) {
      if (++aplicados == 2 && !falha.empty()) throw Exception(falha);
    };
  });
  // The first text is an ordinary failure and is shown as it is. The second is recognised as an
  // authentication failure and reaches the user under another wording. What is stored and what
  // stays typed is expected to be the same for both.
  for (const std::string& erro : {std::string("Conexão perdida com o servidor"), std::string("Falha ao autenticar")}) {
    falha = erro;
    aplicados = 0;
    c.Type("edReplicar", "22/03/2025;23/03/2025");
    c.Click("btnSalvar");
    ASSERT_TRUE(c.HasMessage()) << erro;
    const std::vector<std::string> mensagens = c.Messages();
    // The authentication failure reaches the application's own error message.
    if (erro.starts_with("Falha")) EXPECT_TRUE(mensagens.back().ends_with("Erro:Autenticar")) << mensagens.back();
    else EXPECT_EQ(mensagens.back(), erro);
    for (const std::string& m : mensagens) EXPECT_NE(m, "Registro salvo com sucesso!") << erro;
    test::FechaMensagens(c);
    // Exactly two applies prove that the trip had already been applied when the error came.
    // Without this check a save refused earlier, by a field check for instance, would also leave
    // the table empty and pass.
    EXPECT_EQ(aplicados, 2) << erro;
    EXPECT_EQ(t.Um("SELECT COUNT(*) FROM VIAGEM WHERE DESTINO_PRINCIPAL = 'UBERLÂNDIA'"), "0") << erro;
    c.Run([&] {
      TClientDataSet& v = dmVel().cdsViagem;
      EXPECT_TRUE(v.State() == dsInsert || v.State() == dsEdit) << erro;
      EXPECT_EQ(v.FieldByName("DESTINO_PRINCIPAL").AsString(), "UBERLÂNDIA") << erro;
    });
    EXPECT_EQ(c.Text("edReplicar"), "22/03/2025;23/03/2025") << erro;
  }
  // With no error set the hook does nothing. The two dates are still in edReplicar from the last
  // attempt and are not typed again, so this save stores the trip and two copies: 3 rows, 1 group.
  falha.clear();
  c.AnswerNext(mrNo);
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(c);
  EXPECT_EQ(t.Um("SELECT COUNT(*) || ':' || COUNT(DISTINCT CD_AGRUP) FROM VIAGEM WHERE DESTINO_PRINCIPAL = 'UBERLÂNDIA'"),
            "3:1");
}

// Three saves of the same open trip: refused for the seats, refused for the repeated patient, then
// accepted. What was changed for one attempt stays typed for the next.
TEST(Viagens, SeatsAndDuplicatePassengersStopTheSave) {
  std::vector<std::string> extra;
  // 8 passengers carrying 3 companions on 10 seats.
  for (int p = 1; p <= 8; ++p) extra.push_back(Passageiro(201, p, p <= 3 ? 1 : 0));
  // Tag 20 opens trip 201 for a change, with its passengers loaded; a new trip could not have them
  // yet.
  Tela t(extra, 20, 201);
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  bool paginas = false;
  c.Run([&] { paginas = frmViagens().tsPassageiros.TabVisible(); });
  EXPECT_TRUE(paginas);
  // Occupancy counts people and not rows: 8 passengers and their 3 companions give 11.
  EXPECT_EQ(c.Text("lblOcupacao"), "11");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "O veículo escolhido tem capacidade para 10 pessoas, porém foram selecionadas 11! Verifique");
  test::FechaMensagens(c);
  // A vehicle without a limit takes them; a patient twice does not go.
  t.Campo("CD_VEICULO", "900");
  // Patient 4 is already among passengers 1 to 8. The dataset accepts the second row when it is
  // posted, since the repetition is looked for when the trip is saved.
  c.Run([] {
    TClientDataSet& p = frmViagens().cdsViaPas;
    p.Append();
    p.FieldByName("CD_VIAGEM").SetAsInteger(201);
    p.FieldByName("NMATRICULA").SetAsInteger(4);
    p.Post();
  });
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Existe paciente duplicado na lista de passageiros. Verifique!");
  test::FechaMensagens(c);
  c.Run([] {
    TClientDataSet& p = frmViagens().cdsViaPas;
    p.Last();
    p.Delete();
  });
  // Vehicle 900 was typed before the refused save, yet the stored trip still has 910. After the
  // save that follows it has 900 and the original 8 passengers.
  EXPECT_EQ(t.Um("SELECT CD_VEICULO FROM VIAGEM WHERE CD_VIAGEM = 201"), "910");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(c);
  EXPECT_EQ(t.Um("SELECT CD_VEICULO || ':' || (SELECT COUNT(*) FROM VIAGEM_PASSAGEIROS WHERE CD_VIAGEM = 201) FROM VIAGEM "
                 "WHERE CD_VIAGEM = 201"),
            "900:8");
}

// Works on trip 204, whose vehicle has 4 seats. The occupancy is checked here while the passengers
// are being edited, before any save.
TEST(Viagens, OccupancyIsKeptWithinTheSeatsAndAbsenteesFollowBothWays) {
  // 4 seats: 3 passengers and a companion fill them.
  Tela t({Passageiro(204, 1, 1), Passageiro(204, 2, 0), Passageiro(204, 3, 0)}, 20, 204);
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  EXPECT_EQ(c.Text("lblOcupacao"), "4");
  c.Click("sbPas_Incluir");
  EXPECT_EQ(c.MessageText(), "Não existe mais vaga nesse veículo!");
  test::FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmViagens");
  // A companion more is undone.
  c.Run([] {
    // Patient 2 has no companion. Raising the count to 1 would put 5 people on 4 seats, so the
    // post is stopped and the field goes back to 0.
    TClientDataSet& p = frmViagens().cdsViaPas;
    // An ASSERT inside a lambda leaves that lambda and not the test. The code after the Run still
    // executes, though the failure is recorded.
    ASSERT_TRUE(p.Locate("NMATRICULA", Variant(2)));
    p.Edit();
    p.FieldByName("QTD_ACOM").SetAsInteger(1);
    // The post ends in EAbort, which carries no text for the user; the message itself was shown
    // separately and is read once the Run is over.
    EXPECT_THROW(p.Post(), EAbort);
    EXPECT_EQ(p.FieldByName("QTD_ACOM").AsInteger(), 0);
  });
  EXPECT_EQ(c.MessageText(), "Não existem vagas suficientes nesse veículo!");
  test::FechaMensagens(c);
  EXPECT_EQ(c.Text("lblOcupacao"), "4");
  // Neither way: absent, painted red; one way back: present.
  c.Run([] {
    // Patient 3 was inserted with a NULL booking, which is why the place to fetch them can be
    // edited. For a passenger from a booking the same control is read-only.
    ASSERT_TRUE(frmViagens().cdsViaPas.Locate("NMATRICULA", Variant(3)));
    EXPECT_FALSE(frmViagens().dbeONDE_BUSCAR.ReadOnly());  // added by hand
  });
  // Unticking one way is not enough to count as absent. With both unticked FLG_FALTOU becomes "S",
  // and ticking either again sets it back to "N".
  c.Check("dbcFLG_IDA", false);
  c.Check("dbcFLG_VOLTA", false);
  std::string faltou;
  c.Run([&] { faltou = frmViagens().cdsViaPas.FieldByName("FLG_FALTOU").AsString(); });
  EXPECT_EQ(faltou, "S");
  c.Check("dbcFLG_IDA", true);
  c.Run([&] { faltou = frmViagens().cdsViaPas.FieldByName("FLG_FALTOU").AsString(); });
  EXPECT_EQ(faltou, "N");
}

namespace {

// Picks the row of the given code in the open simple search.
void EscolheNaPesquisa(TestClient& c, const std::string& codigo) {
  ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
  c.Click("frmPesquisa_Simples.btnPesquisa");
  int linha = -1;
  // The loop runs to the end without stopping at a match; a code listed twice would select its
  // last row.
  for (int i = 0; i < c.RowCount("frmPesquisa_Simples.dbgLista"); ++i)
    if (c.Cell("frmPesquisa_Simples.dbgLista", i, 0) == codigo) linha = i;
  ASSERT_GE(linha, 0) << codigo;
  c.SelectRow("frmPesquisa_Simples.dbgLista", linha);
  c.Click("frmPesquisa_Simples.btnok");
}

}  // namespace

// A passenger added by hand gathers destinations, one from a booking keeps its own;
// Down past the last passenger opens the patient search; F2 and F7 in the main
// destination write the chosen place or municipality.
TEST(Viagens, DestinationsOfPassengersAndOfTheTripAndTheGridsKeys) {
  // Trip 202 gets one passenger added by hand (patient 1) and one from booking 601 (patient 3), to
  // compare both kinds on one grid. The preference N_DESTINOS with the value 0 is what allows a
  // passenger several destinations and swaps the grid columns checked below.
  Tela t({"INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, CD_VIAGEM) VALUES (601, 3, 1, "
          "'2025-03-18', 202)",
          Passageiro(202, 1, 0), Passageiro(202, 3, 0, "601"),
          "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (1, 'VIAGENS', 'N_DESTINOS', '0')"},
         20, 202);
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  // More than one destination a passenger: their list in place of the current one.
  c.Run([] {
    TDBGrid& g = frmViagens().dbgPassageiros;
    EXPECT_FALSE(g.Columns(5).Visible);
    EXPECT_FALSE(g.Columns(6).Visible);
    EXPECT_TRUE(g.Columns(7).Visible);
  });
  // The names are read from the database by their codes, so the test does not depend on how the
  // places are called.
  const std::string a = t.Um("SELECT LUGAR FROM TELEFONES_UTEIS WHERE CONT = 31"),
                    b = t.Um("SELECT LUGAR FROM TELEFONES_UTEIS WHERE CONT = 32");
  c.Run([] { ASSERT_TRUE(frmViagens().cdsViaPas.Locate("NMATRICULA", Variant(1))); });
  // Each turn opens the search anew and picks one place for the same passenger, 31 first and then
  // 32.
  for (const char* cont : {"31", "32"}) {
    c.Click("sbPas_Destino");
    EscolheNaPesquisa(c, cont);
    ASSERT_EQ(c.TopForm(), "frmViagens");
  }
  // The last choice wins in CONT and LUGAR, while DE_DESTINO collects both names in the order
  // chosen, separated by a comma.
  c.Run([&] {
    TClientDataSet& p = frmViagens().cdsViaPas;
    EXPECT_EQ(p.FieldByName("CONT").AsString(), "32");
    EXPECT_EQ(p.FieldByName("LUGAR").AsString(), b);
    EXPECT_EQ(p.FieldByName("DE_DESTINO").AsString(), a + ", " + b);
    p.Post();
    ASSERT_TRUE(p.Locate("NMATRICULA", Variant(3)));
  });
  c.Click("sbPas_Destino");
  EXPECT_EQ(c.MessageText(), "Essa lançamento veio da agenda de transportes e não pode ser alterado!");
  test::FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmViagens");
  // Down on the last passenger adds one through the search; Up on a row begun on an
  // empty list drops it.
  c.Run([] { frmViagens().cdsViaPas.Last(); });
  // The cursor has to stand on the last passenger: it is going past the end that opens the patient
  // search.
  c.Key("dbgPassageiros", vk::Down);
  ASSERT_EQ(c.TopForm(), "frmPesq_Paciente");
  c.Click("frmPesq_Paciente.btncancel");
  // Clears whatever the cancelled search may have said, so that no old message hides the screen
  // from the next check.
  test::FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmViagens");
  // After the deletes the appended row is the only one and still empty. Up has to cancel it
  // instead of posting it, so the dataset ends in browse without a row.
  c.Run([] {
    TClientDataSet& p = frmViagens().cdsViaPas;
    while (!p.IsEmpty()) p.Delete();
    p.Append();
  });
  c.Key("dbgPassageiros", vk::Up);
  c.Run([] {
    EXPECT_EQ(frmViagens().cdsViaPas.State(), dsBrowse);
    EXPECT_TRUE(frmViagens().cdsViaPas.IsEmpty());
  });

  // Function key codes follow one another, so F1 + 1 is F2, which searches places, and F1 + 6 is
  // F7, which searches municipalities.
  c.Key("dbeDESTINO_PRINCIPAL", vk::F1 + 1);
  EXPECT_EQ(c.Text("frmPesquisa_Simples"), ".: Pesquisando Entidades");
  EscolheNaPesquisa(c, "31");
  EXPECT_EQ(c.Text("dbeDESTINO_PRINCIPAL"), a);
  // The municipality code comes from place 32 and not from 31 just chosen; the destination
  // expected next is the name found under that code.
  const std::string municipio = t.Um("SELECT CD_MUNICIPIO FROM TELEFONES_UTEIS WHERE CONT = 32");
  c.Key("dbeDESTINO_PRINCIPAL", vk::F1 + 6);
  EscolheNaPesquisa(c, municipio);
  EXPECT_EQ(c.Text("dbeDESTINO_PRINCIPAL"), t.Um("SELECT MUNICIPIO FROM CADMUN WHERE CD_MUNICIPIO = '" + municipio + "'"));
}

// Duplicar follows the right to include; a duplicate takes the list trip's time,
// destination, vehicle and driver and nothing of its passengers.
TEST(Viagens, ADuplicateFollowsTheRightToIncludeAndCopiesTheTripAlone) {
  {
    // This user may change and delete but not include. The surrounding block ends the first
    // session before the second one, which has no such restriction, is opened.
    Tela t(
        {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Cad_Viagens', 'VEL', 'N', 'S', "
         "'S')"});
    TestClient& c = *t.c;
    c.Type("edCodigo", "202");
    c.Click("btnPesquisa");
    ASSERT_EQ(c.RowCount("dbgLista"), 1);
    c.Click("btnDuplicar");
    EXPECT_EQ(c.MessageText(), "Você não tem permissão para incluir registros neste cadastro!");
    test::FechaMensagens(c);
    // A refused duplicate must not have begun a new trip, so the dataset is still in browse.
    c.Run([] { EXPECT_EQ(dmVel().cdsViagem.State(), dsBrowse); });
  }
  // The passenger with a companion and the remark are put on the source trip so that the last
  // query can show that neither reaches the duplicate.
  Tela t({Passageiro(202, 1, 1), "UPDATE VIAGEM SET OBSERVACAO = 'LEVAR EXAMES' WHERE CD_VIAGEM = 202"});
  TestClient& c = *t.c;
  // No search has been made yet, so the list has no trip to duplicate.
  c.Click("btnDuplicar");
  EXPECT_EQ(c.MessageText(), "Selecione primeiramente uma viagem!");
  test::FechaMensagens(c);
  c.Type("edCodigo", "202");
  c.Click("btnPesquisa");
  // The list printed: its title, the trip and the count.
  c.Click("btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  for (const char* texto : {"Relação de Viagens", "MONTES CLAROS"}) EXPECT_NE(pdf.find(texto), std::string::npos) << pdf;
  // The text is matched as a regular expression: a blank followed by a plus sign accepts one or
  // more blanks, as the spacing in the text taken from a PDF may vary.
  EXPECT_TRUE(test::Procura(pdf, "Quantidade: +1")) << pdf;
  c.Click("btnDuplicar");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  // The date is the clock's day, not the 18/03 of the source. Only the time, 05:00, comes from
  // there, as the stored row shows at the end.
  EXPECT_EQ(c.Text("dbeDT_SAIDA"), "20/03/2025");
  EXPECT_EQ(c.Text("lblOcupacao"), "0");
  c.AnswerNext(mrNo);
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(c);
  int viagem = 0;
  c.Run([&] { viagem = frmViagens().Viagem; });
  // If the form still stood on 202, the query below would read the source trip and prove nothing
  // about the duplicate.
  ASSERT_NE(viagem, 202);
  // The row ends in "- 0": no remark and no passengers. COALESCE is needed, because a NULL remark
  // would otherwise turn the whole joined text into NULL.
  EXPECT_EQ(t.Um("SELECT DT_SAIDA || ' ' || HR_SAIDA || ' ' || DESTINO_PRINCIPAL || ' ' || CD_VEICULO || ' ' || "
                 "CD_MOTORISTA || ' ' || COALESCE(OBSERVACAO, '-') || ' ' || (SELECT COUNT(*) FROM "
                 "VIAGEM_PASSAGEIROS P WHERE P.CD_VIAGEM = V.CD_VIAGEM) FROM VIAGEM V WHERE CD_VIAGEM = " +
                 std::to_string(viagem)),
            "2025-03-20 05:00:00.0000 MONTES CLAROS 900 2 - 0");
}

// Item numbers and totals are tested on rows stored out of order, so neither the last row read nor
// the number of rows gives the right next item by chance more than once.
TEST(Viagens, EntriesNumberFromTheHighestItemAndShowTheirTotals) {
  // Stored out of order: 3, then 1, then 2.
  Tela t({"INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 3, 3, 100)",
          "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 1, 4, 30)",
          "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 2, 2, 20)"},
         20, 202);
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  EXPECT_TRUE(c.Enabled("btnComprovante"));  // receipts while the trip is changed
  // Type 4 is a credit, types 3 and 2 are debits: 30 on one side, 100 + 20 = 120 on the other, and
  // 30 - 120 = -90 as the balance.
  EXPECT_EQ(c.Text("lblTotalCredito"), "Total Crédito: 30,00");
  EXPECT_EQ(c.Text("lblTotalDebito"), "Total Débito: 120,00");
  EXPECT_EQ(c.Text("lblSaldo"), "Saldo: -90,00");
  std::vector<std::string> mensagens;
  {
    // Collects the messages shown while the Run below executes, so the three refusals can be
    // compared together and in their order.
    test::Mensagens msgs;
    c.Run([] {
      TClientDataSet& l = frmViagens().cdsViaLan;
      // Reads the number that a new entry would get. Append assigns CD_ITEM at once and Cancel
      // drops the row, so probing leaves nothing behind and uses up no number.
      auto novo = [&l]() {
        l.Append();
        const int item = l.FieldByName("CD_ITEM").AsInteger();
        l.Cancel();
        return item;
      };
      // The highest stored item is 3, so the next is 4, although the row read last is item 2.
      EXPECT_EQ(novo(), 4);
      ASSERT_TRUE(l.Locate("CD_ITEM", Variant(2)));
      l.Delete();  // one in the middle: not reused
      EXPECT_EQ(novo(), 4);
      ASSERT_TRUE(l.Locate("CD_ITEM", Variant(3)));
      l.Delete();  // the last: its number comes back
      l.Append();
      // Items 2 and 3 are gone and only 1 is left, yet the next number is 3 and not 2. The count
      // is not taken again from the rows: deleting item 2 left it at 3, deleting item 3 took it
      // one step back to 2, and the append adds one.
      EXPECT_EQ(l.FieldByName("CD_ITEM").AsInteger(), 3);
      // The checks before the post, in order; fuel gets its litre price.
      EXPECT_THROW(l.Post(), EAbort);
      // Type 1 is fuel, the type that requires litres. A refused post leaves the row open, so the
      // fields are filled one after the other and each new post gets to the next check: type, then
      // value, then litres.
      l.FieldByName("CD_VIAGEM_TP_LANCTO").SetAsInteger(1);
      EXPECT_THROW(l.Post(), EAbort);
      l.FieldByName("VLR_TOTAL").SetAsFloat(300);
      EXPECT_THROW(l.Post(), EAbort);
      l.FieldByName("QTD_LITROS").SetAsFloat(50);
      // 300 divided by 50 litres is 6.0. The price is there before the post, as soon as the litres
      // are set.
      EXPECT_DOUBLE_EQ(l.FieldByName("VLR_UNITARIO").AsFloat(), 6.0);  // shown as the litres are typed
      l.Post();
      EXPECT_DOUBLE_EQ(l.FieldByName("VLR_UNITARIO").AsFloat(), 6.0);
      // Another type loses its litres.
      l.Append();
      l.FieldByName("CD_VIAGEM_TP_LANCTO").SetAsInteger(2);
      l.FieldByName("VLR_TOTAL").SetAsFloat(12);
      l.FieldByName("QTD_LITROS").SetAsFloat(5);
      // The 5 litres are discarded when the field is set, and the second check makes sure that the
      // post does not bring them back.
      EXPECT_TRUE(l.FieldByName("QTD_LITROS").IsNull());
      l.Post();
      EXPECT_TRUE(l.FieldByName("QTD_LITROS").IsNull());
    });
    mensagens = msgs.Tira();
  }
  EXPECT_EQ(mensagens, (std::vector<std::string>{"Informe o tipo de lançamento ou tecle ESC para cancelar o lançamento!",
                                                 "Informe o valor do lançamento ou tecle ESC para cancelar o lançamento!",
                                                 "Informe a quantidade de litros abastecida!"}));
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(c);
  // Item 1 is untouched, 3 is the new fuel entry that took over the freed number and 4 the entry
  // after it. Number 2 stays a gap. Missing litres read as 0.000 through COALESCE.
  EXPECT_EQ(t.Lista("SELECT CD_ITEM || ':' || CD_VIAGEM_TP_LANCTO || ':' || COALESCE(QTD_LITROS, 0) FROM VIAGEM_LANCTOS "
                    "WHERE CD_VIAGEM = 202 ORDER BY CD_ITEM"),
            (std::vector<std::string>{"1:4:0.000", "3:1:50.000", "4:2:0.000"}));
}

// Trip 202 gets rows in every table that the delete has to deal with. Booking 601 is linked
// through its passenger's row as well, 602 through its own CD_VIAGEM alone, and both must be
// freed. Trip 201 has a companion row that must survive.
TEST(Viagens, DeletingATripTakesItsRowsAndFreesBothKindsOfBooking) {
  Tela t(
      {"INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, CD_VIAGEM) VALUES (601, 3, 1, "
       "'2025-03-18', 202)",
       "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, CD_VIAGEM) VALUES (602, 5, 1, "
       "'2025-03-18', 202)",
       Passageiro(202, 3, 1, "601"), Passageiro(202, 4, 0),
       "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE) VALUES (202, 3, 'ROSA MARIA')",
       "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 1, 1, 80)",
       "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, CD_VIAGEM, NMATRICULA) VALUES (1, 98001, 202, 3)",
       "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE) VALUES (201, 3, 'OUTRA VIAGEM')"});
  TestClient& c = *t.c;
  c.Type("edCodigo", "202");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  // "Fat." as a ticked picture while production rows exist.
  EXPECT_EQ(c.CellRaw("dbgLista", 0, 4).value("img", ""), "imgs/relatorios/checked.svg");
  c.Run([] { EXPECT_EQ(frmViagens().cdsLista.FieldByName("NPRODUCAO").AsInteger(), 98001); });
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  EXPECT_EQ(c.Messages().back(), "Deseja excluir a viagem nº 202?");
  // Five counts joined into one text: the trip, its passengers, entries, companions and
  // production. A digit other than 0 shows by its position which table kept rows. RDB$DATABASE is
  // Firebird's one-row system table, used to select expressions alone.
  EXPECT_EQ(t.Um("SELECT (SELECT COUNT(*) FROM VIAGEM WHERE CD_VIAGEM = 202) || (SELECT COUNT(*) FROM VIAGEM_PASSAGEIROS "
                 "WHERE CD_VIAGEM = 202) || (SELECT COUNT(*) FROM VIAGEM_LANCTOS WHERE CD_VIAGEM = 202) || (SELECT "
                 "COUNT(*) FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = 202) || (SELECT COUNT(*) FROM PRODUCAO WHERE "
                 "CD_VIAGEM = 202) FROM RDB$DATABASE"),
            "00000");
  // The bookings themselves remain; only their trip is emptied, which COALESCE shows as 0.
  EXPECT_EQ(t.Um("SELECT LIST(CD_AGENDATRANSP || ':' || COALESCE(CD_VIAGEM, 0)) FROM AGENDATRANSP WHERE CD_AGENDATRANSP > "
                 "600"),
            "601:0,602:0");
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = 201"), "1");
  // The billing rows went through their own provider, each with its audit row.
  EXPECT_EQ(test::Coluna(t.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'PRODUCAO' AND ACAO = 'EXCLUIU'"),
            std::vector<std::string>{"1"});

  // A trip deleted with a production row left behind is refused whole: no billing row
  // is left pointing at nothing, none goes without its audit row.
  test::Executa(t.m.dbs.main,
                "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, CD_VIAGEM, NMATRICULA) VALUES (1, 98002, 201, 3)");
  // From here the screen's own delete is bypassed: the trip's dataset is opened on 201, the row is
  // deleted and applied by itself, without first removing its production as the screen does.
  int erros = 0;
  c.Run([&] {
    TClientDataSet& v = dmVel().cdsViagem;
    v.Close();
    // The query variant 2 takes the trip's code as its parameter, so exactly one trip is loaded;
    // the count below makes sure of it before the delete.
    v.SetCommandText(TViagem.Get_SQL(2));
    v.Params.ParamByName("CD_VIAGEM").SetAsInteger(201);
    v.Open();
    ASSERT_EQ(v.RecordCount(), 1);
    v.Delete();
    try {
      // The refusal may come back as a number of errors or as an exception, and the test accepts
      // both. For an exception it also checks the text, then sets the count to 1 so that one
      // expectation serves both ways.
      erros = GravaDados({&v});
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("A viagem nº 201 possui produção faturada"), std::string::npos) << e.what();
      erros = 1;
    }
  });
  EXPECT_GT(erros, 0);
  // One each of trip, production row and companion: nothing of trip 201 was removed by the refused
  // delete.
  EXPECT_EQ(t.Um("SELECT (SELECT COUNT(*) FROM VIAGEM WHERE CD_VIAGEM = 201) || (SELECT COUNT(*) FROM PRODUCAO WHERE "
                 "CD_VIAGEM = 201) || (SELECT COUNT(*) FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = 201) FROM RDB$DATABASE"),
            "111");
}

TEST(Viagens, ATripStartedByACallerClosesOnlyOnceSavedOrCancelled) {
  {
    // Tag 10 starts a new trip with the data of the request. In this mode the list page and the
    // replication field are hidden, and the date and vehicle shown are those of the request and
    // not the clock's.
    Tela t({}, 10);
    TestClient& c = *t.c;
    ASSERT_EQ(c.TopForm(), "frmViagens");
    bool lista = true;
    c.Run([&] { lista = frmViagens().tsVisualizar.TabVisible(); });
    EXPECT_FALSE(lista);
    EXPECT_FALSE(c.Visible("edReplicar"));
    EXPECT_EQ(c.Text("dbeDT_SAIDA"), "21/03/2025");
    EXPECT_EQ(c.Text("dbeVEICULO"), "VAN DEZ LUGARES");
    // A failed save keeps the typed trip on the screen.
    t.Campo("DESTINO_PRINCIPAL", "");
    c.Click("btnSalvar");
    EXPECT_EQ(c.MessageText(), "O destino principal da viagem é obrigatório!");
    test::FechaMensagens(c);
    EXPECT_EQ(c.TopForm(), "frmViagens");
    t.Campo("DESTINO_PRINCIPAL", "UBERLÂNDIA");
    // No answer is queued here, unlike a save of a new trip in a screen opened from the menu.
    c.Click("btnSalvar");
    // Told, then closed.
    EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(c);
    // The screen closes only after the confirmation has been dismissed, so the form on top is
    // checked after the messages are closed.
    EXPECT_NE(c.TopForm(), "frmViagens");
    // 04:45 and driver 1 were not typed in this test; they came with the request and were stored
    // as given.
    EXPECT_EQ(t.Um("SELECT HR_SAIDA || ' ' || CD_MOTORISTA FROM VIAGEM WHERE DESTINO_PRINCIPAL = 'UBERLÂNDIA'"),
              "04:45:00.0000 1");
  }
  Tela t({}, 10);
  TestClient& c = *t.c;
  c.Click("btnCancelar");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_NE(c.TopForm(), "frmViagens");
  // The first part of this test saved a trip to the same destination. Expecting 0 relies on each
  // Tela having a database of its own.
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM VIAGEM WHERE DESTINO_PRINCIPAL = 'UBERLÂNDIA'"), "0");
}

// The trip report of the list's trip (passengers in the order of the parameters page,
// the entries' balance), the parameters stored for the user, the receipts of one
// and of every passenger, and the layout menu's managers.
TEST(Viagens, TheTripReportReceiptsParametersAndLayouts) {
  // Patient 4 is to be fetched at "A" and patient 1 at "B", which gives the passengers a second
  // order besides the names. Their companions, 2 and 1, give the 3 printed in the report; the
  // entries give 30 of credit against 120 of debit.
  Tela t({Passageiro(202, 4, 2), Passageiro(202, 1, 1),
          "UPDATE VIAGEM_PASSAGEIROS SET ONDE_BUSCAR = 'A' WHERE NMATRICULA = 4",
          "UPDATE VIAGEM_PASSAGEIROS SET ONDE_BUSCAR = 'B' WHERE NMATRICULA = 1",
          "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 1, 4, 30)",
          "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 2, 3, 120)"});
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  c.Click("btnPesquisa");
  int linha = -1;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "CD_VIAGEM") == "202") linha = i;
  ASSERT_GE(linha, 0);
  c.SelectRow("dbgLista", linha);
  // By name first (the default order); by where to fetch them, patient 4 first.
  std::string nomes[2], buscar[2];
  // The expected orders are taken from the dataset itself, by switching its index, so the
  // patients' names need not be known here. The index is set back to the name at the end, since
  // the report and the grid start from it.
  c.Run([&] {
    TClientDataSet& p = frmViagens().cdsViaPas;
    p.SetIndexFieldNames("PACIENTE");
    p.First();
    nomes[0] = p.FieldByName("PACIENTE").AsString();
    p.Next();
    nomes[1] = p.FieldByName("PACIENTE").AsString();
    p.SetIndexFieldNames("ONDE_BUSCAR");
    p.First();
    buscar[0] = p.FieldByName("PACIENTE").AsString();
    p.Next();
    buscar[1] = p.FieldByName("PACIENTE").AsString();
    p.SetIndexFieldNames("PACIENTE");
  });

  c.Click("btnRelatorio");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  std::string pdf = test::TextoUltimaImpressao(c);
  for (const char* texto : {"Relatório de Viagem", "MONTES CLAROS", ".: Pacientes ::..", ".: Lançamentos ::.."})
    EXPECT_NE(pdf.find(texto), std::string::npos) << texto << "\n" << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Pacientes: +2")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Acompanhantes: +3")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Saldo: +-90,00")) << pdf;

  {
    // Both names have to be found before their positions are compared; a name that is missing
    // would give npos, the largest value, and could make the comparison true by accident.
    const size_t a = pdf.find(nomes[0]), b = pdf.find(nomes[1]);
    ASSERT_TRUE(a != std::string::npos && b != std::string::npos) << pdf;
    EXPECT_LT(a, b) << pdf;
  }

  // By where to fetch them, once the parameters page says so.
  c.Click("btnParametros");
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_EQ(c.Text("cbORDEM_PASSAGEIROS"), "Nome do Paciente");
  EXPECT_EQ(c.Text("cbORDEM_GRID"), "Horário Crescente");
  c.Choose("cbORDEM_PASSAGEIROS", "Onde Buscar");
  c.Click("btnOkParametros");
  // The preference stores the position of the choice and not its caption: "Onde Buscar" is stored
  // as 3.
  EXPECT_EQ(t.Um("SELECT VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'VIAGENS' AND OPCAO = 'ORDEM_PASSAGEIROS'"), "3");
  // The billing page's defaults go with them.
  EXPECT_EQ(
      t.Lista("SELECT OPCAO || '=' || COALESCE(VALOR, '') FROM USUARIO_PREFERENCIA WHERE TELA = 'VIAGENS' AND OPCAO "
              "IN ('PROC_PASSAGEIRO', 'PROC_ACOMPANHANTE', 'FATOR_FATURAMENTO') ORDER BY OPCAO"),
      (std::vector<std::string>{"FATOR_FATURAMENTO=50", "PROC_ACOMPANHANTE=0803010109", "PROC_PASSAGEIRO=0803010125"}));
  c.Click("btnRelatorio");
  pdf = test::TextoUltimaImpressao(c);
  const size_t a = pdf.find(buscar[0]), b = pdf.find(buscar[1]);
  ASSERT_NE(a, std::string::npos) << pdf;
  ASSERT_NE(b, std::string::npos) << pdf;
  EXPECT_LT(a, b) << pdf;
  // The report printed the passengers by another order, yet the grid's dataset must keep the order
  // it had.
  c.Run([] { EXPECT_EQ(frmViagens().cdsViaPas.IndexFieldNames(), "PACIENTE"); });

  // The receipt of the passenger on the grid, then of each one.
  c.Run([&] { ASSERT_TRUE(frmViagens().cdsViaPas.Locate("PACIENTE", Variant(nomes[1]))); });
  // Sends the choice of an item in the button's menu by its index, counted from 0.
  c.Post("btnComprovante", "item", {{"i", 1}});  // "Somente para o Selecionado"
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("CONTROLE DE VIAGEM"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find(nomes[1]), std::string::npos) << pdf;
  // The other passenger's name must be missing, which tells the receipt of the selected one from a
  // print of both.
  EXPECT_EQ(pdf.find(nomes[0]), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("MONTES CLAROS"), std::string::npos) << pdf;
  c.Post("btnComprovante", "item", {{"i", 0}});  // "Para todos os Passageiros"
  // One preview is shown per passenger, and reading it makes way for the next. The limit of 5 ends
  // the loop if a preview should stay open, so the test fails on the count instead of hanging.
  std::vector<std::string> recibos;
  while (c.IsShown("frmImpressao") && recibos.size() < 5) recibos.push_back(test::TextoUltimaImpressao(c));
  ASSERT_EQ(recibos.size(), 2u);
  EXPECT_NE(recibos[0].find(nomes[0]), std::string::npos) << recibos[0];
  EXPECT_NE(recibos[1].find(nomes[1]), std::string::npos) << recibos[1];
  // Printing for both passengers walked through the dataset; afterwards the grid is back on the
  // passenger that was selected before.
  c.Run([&] { EXPECT_EQ(frmViagens().cdsViaPas.FieldByName("PACIENTE").AsString(), nomes[1]); });

  c.Run([] {
    std::vector<std::string> itens;
    for (auto& i : frmViagens().btnLayoutViagem.Items()) itens.push_back(i.Caption);
    EXPECT_EQ(itens, (std::vector<std::string>{"Modelos de Lista", "Modelos de Relatório", "Modelos de Comprovante"}));
  });
  // Each menu item has to open the layout manager by itself, so it is closed again before the next
  // item is sent.
  for (int item = 0; item < 3; ++item) {
    c.Post("btnLayoutViagem", "item", {{"i", item}});
    ASSERT_EQ(c.TopForm(), "frmRelatorios") << item;
    c.Click("frmRelatorios.btnSair");
  }
}

// A stored "VIAGEM" layout reads the entries' credit, debit and balance and their
// totals on "Lancamentos" (an entry of no type yet has none of the three), and the
// passengers' companions by name on "Passageiros".
TEST(Viagens, AStoredTripReportReadsTheEntriesTotalsAndTheCompanionsNames) {
  Tela t({Passageiro(202, 4, 1),
          "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE) VALUES (202, 4, 'ROSA MARIA')",
          "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 1, 4, 30)",
          "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 2, 3, 120)",
          "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES (202, 3, NULL, 7)"});
  {
    // Writes the layout over a connection of its own, limited to this block, before the screen
    // prints for the first time. The row's ORIGEM and FLG_PADRAO make it the layout used for the
    // trip report in place of the built-in one.
    TSQLConnection con;
    con.DatabaseName = t.m.dbs.main;
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &con;
    q.SetSQL(
        "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, LAYOUT, FLG_PADRAO) VALUES ('VIAGEM1', 'LANÇAMENTOS', "
        "'VIAGEM', :LAYOUT, 'S')");
    // Gives the JSON of a text item for one field at the horizontal position x. An empty format
    // adds no "format" key, which is how the totals are written; their formatting then has to come
    // from the fields.
    auto texto = [](const char* campo, double x, const char* formato) {
      std::string item = std::string(R"({"type": "text", "field": ")") + campo + R"(", "x": )" + std::to_string(x) +
                         R"(, "y": 0, "width": 30, "height": 5)";
      if (*formato) item += std::string(R"(, "format": ")") + formato + "\"";
      return item + "}";
    };
    // The raw strings and the items built by texto join into one JSON text, so brackets opened in
    // one piece are closed in a later one. The detail band holds two subreports: the entries, with
    // a detail and a summary band, and below them the passengers. The layout goes in as a
    // parameter, which spares quoting it inside the SQL.
    q.ParamByName("LAYOUT").SetValue(Variant::FromBlob(
        R"({"format": "velantrio-report", "version": 1, "name": "rptLanctos", "pipeline": "Viagem", "bands": {)"
        R"("detail": {"height": 20, "items": [{"type": "subreport", "name": "subLanctos", "pipeline": "Lancamentos", )"
        R"("x": 0, "y": 0, "width": 190, "bands": {"detail": {"height": 6, "items": [)" +
        texto("CD_ITEM", 0, "0") + ", " + texto("VLR_CREDITO", 40, "#,0.00") + ", " + texto("VLR_DEBITO", 80, "#,0.00") +
        ", " + texto("VLR_DIFERENCA", 120, "#,0.00;-#,0.00") +
        R"(]}, "summary": {"height": 6, "items": [{"type": "label", "text": "TOTAIS", "x": 0, "y": 0, "width": 30, )"
        R"("height": 5}, )" +
        texto("TOTAL_C", 40, "") + ", " + texto("TOTAL_D", 80, "") + ", " + texto("TOTAL_G", 120, "") +
        R"(]}}}, {"type": "subreport", "name": "subPassag", "pipeline": "Passageiros", "x": 0, "y": 10, "width": 190, )"
        R"("bands": {"detail": {"height": 6, "items": [{"type": "text", "field": "PACIENTE", "x": 0, "y": 0, )"
        R"("width": 80, "height": 5}, {"type": "text", "field": "ACOMPANHANTES", "x": 90, "y": 0, "width": 90, )"
        R"("height": 5}]}}}]}}})"));
    q.ExecSQL();
  }
  TestClient& c = *t.c;
  c.Type("edCodigo", "202");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnRelatorio");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  // The columns are item, credit, debit and difference. Entry 1 is a credit: 30, 0 and 30. Entry 2
  // is a debit: 0, 120 and -120.
  EXPECT_TRUE(test::Procura(pdf, "1 +30,00 +0,00 +30,00")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "2 +0,00 +120,00 +-120,00")) << pdf;
  // Entry 3 has a value of 7 but no type, so its number stands alone on its line. The totals that
  // follow, 30, 120 and -90, show that the 7 is not counted on either side.
  EXPECT_TRUE(test::Procura(pdf, "(^|\\n) *3 *(\\n|$)")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "TOTAIS +30,00 +120,00 +-90,00")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, t.Um("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 4") + " +ROSA MARIA")) << pdf;
}

// --- boarding booked patients, companions and billing ---

namespace {

// Builds a booking for one way, in a wheelchair, with the same day as appointment and as
// departure. CD_VIAGEM is left out, so the booking is not on a trip yet. The id also goes into the
// remark, and destino is the code of a place, later compared with CONT.
std::string Reserva(int id, int paciente, const char* data, int destino, const char* hora = "09:00") {
  return "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATAAGEND, DATA, HORA, DATASAIDA, DESTINO, "
         "FLG_IDA, FLG_VOLTA, FLG_CADEIRANTE, FLG_MACA, ONDE_BUSCAR, OBSERVACAO) VALUES (" +
         std::to_string(id) + ", " + std::to_string(paciente) + ", 1, '2025-03-10', '" + data + "', '" + hora + "', '" +
         data + "', " + std::to_string(destino) + ", 'S', 'N', 'S', 'N', 'PRAÇA DA MATRIZ', 'RESERVA " + std::to_string(id) +
         "')";
}

// The name is pasted into the statement as it is, so a caller has to double an apostrophe, as in
// "TEREZA D''ÁVILA".
std::string Companheiro(int reserva, int item, const std::string& nome) {
  return "INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NM_ACOMPANHANTE, DS_PARENTESCO) VALUES (" +
         std::to_string(reserva) + ", " + std::to_string(item) + ", '" + nome + "', 'Filho(a)')";
}

// Two bookings of the trip's day (one with two companions, an apostrophe in a
// name), one already boarded and saved on another trip, one of another day.
std::vector<std::string> Reservas() {
  // Patient 5 has a mobile and a fixed telephone and patient 6 a fixed one alone, to show which
  // number is taken over. Booking 703 counts as boarded because a passenger row of trip 201 names
  // it. The companion "ANTIGO", already stored for patient 5 on trip 202, is there to be replaced.
  return {"UPDATE DADOSMUNICIPIOS SET FLG_VIAGEM_NOME_ACOMP = 'S'",
          "UPDATE CADSOCIAL SET CELULAR = '(38)99999-0005', FONE = '(38)3333-0005', DATANASCIMENTO = '1950-01-01' "
          "WHERE NMATRICULA = 5",
          "UPDATE CADSOCIAL SET CELULAR = NULL, FONE = '(38)3333-0006' WHERE NMATRICULA = 6",
          Reserva(701, 5, "2025-03-18", 32),
          Companheiro(701, 1, "TEREZA D''ÁVILA"),
          Companheiro(701, 2, "MARIO"),
          Reserva(702, 6, "2025-03-18", 31, "10:30"),
          Reserva(703, 7, "2025-03-18", 31),
          Passageiro(201, 7, 0, "703"),
          Reserva(704, 9, "2025-03-25", 31),
          "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE) VALUES (202, 5, 'ANTIGO')"};
}

std::vector<std::string> Reservados(TestClient& c) {
  std::vector<std::string> r;
  // Reads the codes from the dialog's dataset in the order listed, whether ticked or not. The
  // dialog has to be open, and its cursor is left at the end.
  c.Run([&] {
    TClientDataSet& p = frmPesq_Agenda_Transporte().cdsPassag;
    for (p.First(); !p.Eof(); p.Next()) r.push_back(p.FieldByName("CD_AGENDATRANSP").AsString());
  });
  return r;
}

}  // namespace

// Checks the rules of boarding and billing by direct calls, without a screen, and then the query
// behind the booking list.
TEST(Viagens, BoardingRulesAndTheBookingQuery) {
  // The quantity a distance gives with the factor, and factors that count as 50.
  for (auto [km, qtd] : {std::pair{0, 1}, {40, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}, {120, 3}})
    EXPECT_EQ(QuantidadeFaturamento(Variant(km), 50), qtd) << km;
  // An unknown distance counts like a distance of 0 and gives 1. Otherwise every started unit
  // counts: with a factor of 50, 100 km give 2 and 101 km give 3.
  EXPECT_EQ(QuantidadeFaturamento(Variant(), 50), 1);
  for (auto [texto, fator] : {std::pair{"0", 50}, {"-5", 50}, {"x", 50}, {"", 50}, {" 40 ", 40}})
    EXPECT_EQ(FatorFaturamento(texto), fator) << texto;
  // Codes may be separated by commas, blanks or both, and a comma at the end adds no empty code.
  EXPECT_EQ(CodigosProcedimento(" 0803010125, 0803010109  0101010010,"),
            (std::vector<std::string>{"0803010125", "0803010109", "0101010010"}));
  // Both limits belong to the range: 18 and 80 are billed, 17 and 81 are not. An unknown age is
  // not billed either.
  for (auto [idade, sim] : {std::pair{17, false}, {18, true}, {80, true}, {81, false}})
    EXPECT_EQ(AcompanhanteFaturado(Variant(idade)), sim) << idade;
  EXPECT_FALSE(AcompanhanteFaturado(Variant()));
  // The seats left against the people ticked.
  for (auto [vagas, pessoas, falta] : {std::tuple{0, 40, false}, {3, 4, true}, {3, 2, false}, {3, 3, false}})
    EXPECT_EQ(VagasInsuficientes(vagas, pessoas), falta) << vagas << " " << pessoas;
  // Age is in full years on the day of the trip. Born on 21/03/2007, a person is still 17 on
  // 20/03/2025, one day before the birthday; born on the 19th, already 18.
  EXPECT_EQ(IdadeViagem(EncodeDate(2007, 3, 21), EncodeDate(2025, 3, 20)), 17);
  EXPECT_EQ(IdadeViagem(EncodeDate(2007, 3, 19), EncodeDate(2025, 3, 20)), 18);

  const TDateTime dia = EncodeDate(2025, 3, 18);
  TComandoCadastro q;
  std::string erro;
  EXPECT_FALSE(PesquisaEmbarque({.De = dia}, q, erro));
  EXPECT_EQ(erro, "Informe o perído para pesquisa!");
  // The text is emptied between calls, so that a message left from one call cannot satisfy the
  // check of the next.
  erro.clear();
  EXPECT_FALSE(PesquisaEmbarque({.De = dia, .Ate = dia, .HoraDe = "25:00"}, q, erro));
  EXPECT_EQ(erro, "Hora inválida!");
  erro.clear();
  // One call covers several rules: an end time left as its empty mask adds no condition, a
  // destination that is no number makes the query find nothing without failing, and the
  // municipality of seven characters with quotes in it is bound as a parameter, not written into
  // the text.
  ASSERT_TRUE(PesquisaEmbarque(
      {.De = dia, .Ate = dia, .HoraDe = "08:00", .HoraAte = "__:__", .Unidade = "1", .Municipio = "3'OR'1'", .Destino = "x"},
      q, erro));
  EXPECT_EQ(q.SQL.find("OR'"), std::string::npos);
  EXPECT_NE(q.SQL.find("A.HORA >= :HORA1"), std::string::npos);
  EXPECT_EQ(q.SQL.find(":HORA2"), std::string::npos);
  EXPECT_NE(q.SQL.find("AND 1 = 0"), std::string::npos);  // a destination that is no number
  EXPECT_EQ(q.Params.ParamByName("CD_MUNICIPIO").AsString(), "3'OR'1'");
  EXPECT_EQ(q.Params.ParamByName("CD_UNIDADE").AsInteger(), 1);
  // A municipality longer than any code finds nothing.
  ASSERT_TRUE(PesquisaEmbarque({.De = dia, .Ate = dia, .Municipio = "31' OR '1'='1"}, q, erro));
  // The same kind of text, but longer, is not even bound: the parameter does not exist and the
  // condition is the one that matches nothing.
  EXPECT_EQ(q.Params.FindParam("CD_MUNICIPIO"), nullptr);
  EXPECT_NE(q.SQL.find("AND 1 = 0"), std::string::npos);
}

// The bookings of the trip's day not on a trip are listed ticked; confirmed, they
// become passengers with the booking's data, and their companions replace the stored
// ones only with the trip's save (a cancel leaves nothing behind).
TEST(Viagens, BookedPatientsBoardWithTheirCompanionsOnlyWithTheTripsSave) {
  // Opening with tag 20 matters here: the trip is already stored, so bookings and companions can
  // be attached to it. The dialog then proposes the trip's own day, 18/03, for both dates.
  Tela t(Reservas(), 20, 202);
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  EXPECT_TRUE(c.Visible("sbPas_Acompanhantes"));
  c.Click("sbPas_Agenda");
  ASSERT_EQ(c.TopForm(), "frmPesq_Agenda_Transporte");
  EXPECT_EQ(c.Text("edData1"), "18/03/2025");
  EXPECT_EQ(c.Text("edData2"), "18/03/2025");
  c.Type("edData2", "");
  c.Click("btnListar");
  EXPECT_EQ(c.MessageText(), "Informe o perído para pesquisa!");
  test::FechaMensagens(c);
  c.Type("edData2", "18/03/2025");
  c.Type("edUnidade", "999");
  // Typing does not leave the field, so its exit handler is called directly; that is where the
  // unit's code is looked up.
  c.Run([] { frmPesq_Agenda_Transporte().edUnidade.OnExit(frmPesq_Agenda_Transporte().edUnidade); });
  ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");  // an unknown unit opens its search
  c.Click("frmPesquisa_Simples.btncancel");
  test::FechaMensagens(c);
  EXPECT_EQ(c.Text("edNomeUnidade"), "Unidade Inválida !");
  // Emptied again, since an unknown unit would otherwise go on filtering the listing made below.
  c.Type("edUnidade", "");
  // The destinations of the municipality typed, its code bound.
  const std::string municipio = t.Um("SELECT CD_MUNICIPIO FROM TELEFONES_UTEIS WHERE CONT = 32");
  // The first value is a real code, the others contain quotes. Those have to end in an empty list:
  // if they were read as part of the statement, the condition would be true for other places.
  for (const std::string& m : {municipio, std::string("3'OR'1'"), std::string("31' OR '1'='1")}) {
    c.Type("edMunicipio", m);
    c.Click("btnDestino");
    ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
    c.Click("frmPesquisa_Simples.btnPesquisa");
    std::vector<std::string> lugares;
    for (int i = 0; i < c.RowCount("frmPesquisa_Simples.dbgLista"); ++i)
      lugares.push_back(c.Cell("frmPesquisa_Simples.dbgLista", i, 0));
    // For the real code the added condition reads 'S' = 'S' and the query gives the places
    // expected. For the others it reads 'N' = 'S', which makes the expected list empty.
    EXPECT_EQ(lugares, t.Lista("SELECT CONT FROM TELEFONES_UTEIS WHERE CD_MUNICIPIO = '" + municipio + "' AND '" +
                               (m == municipio ? "S" : "N") + "' = 'S' ORDER BY LUGAR"))
        << m;
    c.Click("frmPesquisa_Simples.btncancel");
    test::FechaMensagens(c);
  }
  c.Type("edMunicipio", "");
  c.Click("btnListar");
  // Booking 703 is left out because it is on trip 201, and 704 because it is for 25/03.
  EXPECT_EQ(Reservados(c), (std::vector<std::string>{"701", "702"}));
  EXPECT_EQ(c.Text("lblSelecionados"), "4");  // each patient with the companions
  // Row 1 is booking 702, a patient alone, so unticking it takes one person off: from 4 to 3.
  c.CellClick("dbgPassag", 1, 0);
  EXPECT_EQ(c.Text("lblSelecionados"), "3");
  // Clicked twice to show that the button ticks and does not toggle, and that people already
  // ticked are not counted again.
  c.Click("btnTodos");
  c.Click("btnTodos");
  EXPECT_EQ(c.Text("lblSelecionados"), "4");
  c.Click("btnNenhum");
  EXPECT_EQ(c.Text("lblSelecionados"), "0");
  c.Click("btnTodos");
  c.Click("btnConfirmar");
  ASSERT_EQ(c.TopForm(), "frmViagens");
  EXPECT_EQ(c.Text("lblOcupacao"), "4");
  c.Run([] {
    TClientDataSet& p = frmViagens().cdsViaPas;
    ASSERT_TRUE(p.Locate("NMATRICULA", Variant(5)));
    // The booking's code stays on the passenger's row. It links the two, and it is also what makes
    // the booked data read-only on the screen.
    EXPECT_EQ(p.FieldByName("CD_AGENDATRANSP").AsInteger(), 701);
    EXPECT_EQ(p.FieldByName("QTD_ACOM").AsInteger(), 2);
    EXPECT_EQ(p.FieldByName("CONT").AsInteger(), 32);
    // Born on 01/01/1950, the patient is 75 on the day of the trip.
    EXPECT_EQ(p.FieldByName("IDADE").AsInteger(), 75);
    // The mobile number is preferred when there is one; patient 6, without a mobile, gets the
    // fixed number.
    EXPECT_EQ(p.FieldByName("FONE").AsString(), "(38)99999-0005");
    EXPECT_EQ(p.FieldByName("HR_CONSULTA").AsString().substr(0, 5), "09:00");
    EXPECT_EQ(p.FieldByName("ONDE_BUSCAR").AsString(), "PRAÇA DA MATRIZ");
    EXPECT_EQ(p.FieldByName("DATAAGEND").AsString(), "10/03/2025");
    // The names are joined in the order of the booking's items, with the doubled apostrophe of the
    // insert stored as a single one.
    EXPECT_EQ(p.FieldByName("ACOMPANHANTES").AsString(), "TEREZA D'ÁVILA - MARIO");
    // The booking's pick-up, contact and needs are kept as booked.
    EXPECT_TRUE(frmViagens().dbeONDE_BUSCAR.ReadOnly());
    EXPECT_TRUE(frmViagens().dbcFLG_CADEIRANTE.ReadOnly());
    EXPECT_EQ(p.FieldByName("FLG_CADEIRANTE").AsString(), "S");
    ASSERT_TRUE(p.Locate("NMATRICULA", Variant(6)));
    EXPECT_EQ(p.FieldByName("FONE").AsString(), "(38)3333-0006");
  });
  // Not written yet, and still offered by a new search.
  EXPECT_EQ(t.Lista("SELECT NM_ACOMPANHANTE FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = 202 AND NMATRICULA = 5"),
            (std::vector<std::string>{"ANTIGO"}));
  // The new passengers exist only in the screen's dataset. The search reads the database, where
  // the bookings are still on no trip, so it lists them again.
  c.Click("sbPas_Agenda");
  c.Click("btnListar");
  EXPECT_EQ(Reservados(c), (std::vector<std::string>{"701", "702"}));
  // This closes the dialog alone. The passengers confirmed before stay on the trip and go into the
  // save that follows.
  c.Click("btnCancelar");
  ASSERT_EQ(c.TopForm(), "frmViagens");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(c);
  EXPECT_EQ(t.Lista("SELECT NM_ACOMPANHANTE || ':' || COALESCE(DS_PARENTESCO, '') FROM VIAGEM_ACOMPANHANTES WHERE "
                    "CD_VIAGEM = 202 AND NMATRICULA = 5 ORDER BY NM_ACOMPANHANTE"),
            (std::vector<std::string>{"MARIO:Filho(a)", "TEREZA D'ÁVILA:Filho(a)"}));
  EXPECT_EQ(t.Um("SELECT LIST(CD_AGENDATRANSP) FROM VIAGEM_PASSAGEIROS WHERE CD_VIAGEM = 202"), "701,702");

  // Boarded and cancelled: nothing of it stays.
  Tela u(Reservas(), 20, 202);
  // A second screen on a database of its own, where the same bookings are free. Here the button
  // clicked last is the trip's cancel, so the boarded passengers and their companions are dropped
  // and "ANTIGO" is still stored.
  TestClient& d = *u.c;
  d.Click("sbPas_Agenda");
  d.Click("btnListar");
  d.Click("btnConfirmar");
  d.Click("btnCancelar");
  EXPECT_EQ(u.Um("SELECT COUNT(*) FROM VIAGEM_PASSAGEIROS WHERE CD_VIAGEM = 202"), "0");
  EXPECT_EQ(u.Lista("SELECT NM_ACOMPANHANTE FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = 202"),
            (std::vector<std::string>{"ANTIGO"}));
}

// Uses trip 204, whose vehicle has a limit; on trip 202 the bus without one would take everybody.
TEST(Viagens, TheBoardingDialogKeepsToTheSeatsLeft) {
  // 4 seats, one taken: 3 left against 4 ticked, then 1.
  std::vector<std::string> extra = Reservas();
  extra.push_back(Passageiro(204, 1, 0));
  Tela t(extra, 20, 204);
  TestClient& c = *t.c;
  c.Click("sbPas_Agenda");
  ASSERT_EQ(c.TopForm(), "frmPesq_Agenda_Transporte");
  // The trip leaves on 19/03 while the bookings are for the 18th, so the dates proposed have to be
  // replaced to list them.
  c.Type("edData1", "18/03/2025");
  c.Type("edData2", "18/03/2025");
  c.Click("btnListar");
  EXPECT_EQ(c.Text("lblSelecionados"), "4");
  c.Click("btnConfirmar");
  EXPECT_EQ(c.MessageText(), "Existe(m) apenas 3 vaga(s) nessa viagem !");
  test::FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmPesq_Agenda_Transporte");
  // Row 0 is booking 701, three people with the companions. Without it one person is left, which
  // fits into the 3 free seats and makes the occupancy 1 + 1 = 2.
  c.CellClick("dbgPassag", 0, 0);
  EXPECT_EQ(c.Text("lblSelecionados"), "1");
  c.Click("btnConfirmar");
  ASSERT_EQ(c.TopForm(), "frmViagens");
  EXPECT_EQ(c.Text("lblOcupacao"), "2");
}

// The companion dialog saves its own rows: two patients, one renamed to a name only,
// a refused save keeping it open, and none at all; QTD_ACOM counts what was stored.
TEST(Viagens, TheCompanionDialogStoresItsRowsAndCountsThem) {
  // The trigger refuses one particular companion's name, which lets the test fail a save of the
  // dialog in the database after the dialog's own checks have passed.
  Tela t({"UPDATE DADOSMUNICIPIOS SET FLG_VIAGEM_NOME_ACOMP = 'S'", Passageiro(202, 4, 0),
          "CREATE EXCEPTION E_RECUSA_ACOMP 'Acompanhante recusado'",
          "CREATE TRIGGER T_RECUSA_ACOMP FOR VIAGEM_ACOMPANHANTES BEFORE INSERT AS BEGIN IF (NEW.NM_ACOMPANHANTE = "
          "'RECUSADO') THEN EXCEPTION E_RECUSA_ACOMP; END"},
         20, 202);
  TestClient& c = *t.c;
  const std::string nome3 = t.Um("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 3");
  c.Click("sbPas_Acompanhantes");
  ASSERT_EQ(c.TopForm(), "frmViagem_Acomp");
  EXPECT_NE(c.Text("lblPassageiro").find(t.Um("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 4")), std::string::npos);
  std::vector<std::string> mensagens;
  {
    test::Mensagens msgs;
    c.Run([] {
      TClientDataSet& a = frmViagem_Acomp().cdsPasAco;
      // Only the patient's code and the relationship are set. The name is filled in from the
      // register, as the rows stored later show.
      for (int p : {1, 3, 6}) {
        a.Append();
        a.FieldByName("NMATRICULA_ACOMP").SetAsInteger(p);
        a.FieldByName("DS_PARENTESCO").SetAsString("Filho(a)");
        a.Post();
      }
      // The cursor is still on the row added last, patient 6. Typing another name over the
      // registered one removes the code, so the row is stored as "NOME TROCADO" with no patient: a
      // name never stands beside the code of somebody else.
      a.Edit();
      a.FieldByName("NM_ACOMPANHANTE").SetAsString("NOME TROCADO");
      a.Post();
      a.Append();
      EXPECT_THROW(a.Post(), EAbort);
      a.Cancel();
    });
    mensagens = msgs.Tira();
  }
  EXPECT_EQ(mensagens, (std::vector<std::string>{"Informe o nome do acompanhante!"}));
  c.Click("btnConfirmar");
  ASSERT_EQ(c.TopForm(), "frmViagens");
  // The companions are already stored when the dialog closes, without a save of the trip, unlike
  // those that arrive with a booking. The order of the result depends on patient 1's name sorting
  // before patient 3's.
  EXPECT_EQ(t.Lista("SELECT NM_ACOMPANHANTE || ':' || COALESCE(NMATRICULA_ACOMP, 0) FROM VIAGEM_ACOMPANHANTES WHERE "
                    "CD_VIAGEM = 202 AND NMATRICULA = 4 ORDER BY NM_ACOMPANHANTE"),
            (std::vector<std::string>{t.Um("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 1") + ":1", nome3 + ":3",
                                      "NOME TROCADO:0"}));
  c.Run([] { EXPECT_EQ(frmViagens().cdsViaPas.FieldByName("QTD_ACOM").AsInteger(), 3); });
  // One passenger and three companions make 4, so the occupancy follows the count that the dialog
  // has just set.
  EXPECT_EQ(c.Text("lblOcupacao"), "4");

  // A row the database refuses: the dialog stays with the error, the count as it was.
  c.Click("sbPas_Acompanhantes");
  c.Run([] {
    TClientDataSet& a = frmViagem_Acomp().cdsPasAco;
    a.Append();
    a.FieldByName("NM_ACOMPANHANTE").SetAsString("RECUSADO");
    a.Post();
  });
  c.Click("btnConfirmar");
  ASSERT_TRUE(c.HasMessage());
  test::FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmViagem_Acomp");
  // The three rows of the first save are still there: the refused row did not take the others with
  // it.
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = 202"), "3");
  c.Run([] { EXPECT_EQ(frmViagens().cdsViaPas.FieldByName("QTD_ACOM").AsInteger(), 3); });
  // None left: 0.
  c.Run([] {
    // The dialog is still open with the refused row in it, so that row is deleted together with
    // the stored ones and the confirmation goes through.
    TClientDataSet& a = frmViagem_Acomp().cdsPasAco;
    while (!a.IsEmpty()) a.Delete();
  });
  c.Click("btnConfirmar");
  ASSERT_EQ(c.TopForm(), "frmViagens");
  c.Run([] { EXPECT_EQ(frmViagens().cdsViaPas.FieldByName("QTD_ACOM").AsInteger(), 0); });
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = 202"), "0");

  // "[Insert] - Incluir" shows the chosen companion in the grid at once; a search left
  // without a choice adds no row.
  c.Key("dbgPassageiros", vk::F1 + 6);  // F7
  ASSERT_EQ(c.TopForm(), "frmViagem_Acomp");
  c.Click("sbAco_Incluir");
  ASSERT_EQ(c.TopForm(), "frmPesq_Paciente");
  // The search is narrowed to patient 3 by register number, so the first result can be confirmed
  // without selecting a row.
  c.Choose("cmbCampo", "Matrícula");
  c.Type("edConteudo", "3");
  c.Click("btnPesquisa");
  c.Click("btnok");
  ASSERT_EQ(c.TopForm(), "frmViagem_Acomp");
  ASSERT_EQ(c.RowCount("dbgPasAco"), 1);
  EXPECT_EQ(c.Cell("dbgPasAco", 0, "NM_ACOMPANHANTE"), nome3);
  c.Click("sbAco_Incluir");
  ASSERT_EQ(c.TopForm(), "frmPesq_Paciente");
  c.Click("btncancel");
  test::FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmViagem_Acomp");
  EXPECT_EQ(c.RowCount("dbgPasAco"), 1);
  c.Click("btnConfirmar");
  ASSERT_EQ(c.TopForm(), "frmViagens");
  EXPECT_EQ(c.Cell("dbgPassageiros", 0, "QTD_ACOM"), "1");
}

namespace {

// A trip to a destination of 215 km with a passenger carrying four registered
// companions (17, 18, 80 and 81 years old at departure) and one known by name, a
// passenger going 12 km and an absent one.
std::vector<std::string> Faturamento() {
  // Patient 4 goes to place 32 with a count of 5 companions: one known by name and the four
  // registered ones added below. Patient 1 goes to place 2 alone. Patient 2 is absent and has the
  // registered companion 6, who must not be billed without the passenger.
  std::vector<std::string> v = {
      "UPDATE DADOSMUNICIPIOS SET FLG_VIAGEM_NOME_ACOMP = 'S'",
      "UPDATE CADSOCIAL SET SEXO = 'F', DATANASCIMENTO = '1990-01-01' WHERE NMATRICULA = 4",
      "UPDATE CADSOCIAL SET SEXO = 'M', DATANASCIMENTO = '1960-01-01' WHERE NMATRICULA = 1",
      "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, QTD_ACOM, CONT, FLG_IDA, FLG_VOLTA, FLG_FALTOU) VALUES "
      "(202, 4, 5, 32, 'S', 'S', 'N')",
      "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, QTD_ACOM, CONT, FLG_IDA, FLG_VOLTA, FLG_FALTOU) VALUES "
      "(202, 1, 0, 2, 'S', 'S', 'N')",
      "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, QTD_ACOM, CONT, FLG_IDA, FLG_VOLTA, FLG_FALTOU) VALUES "
      "(202, 2, 1, 31, 'N', 'N', 'S')",
      "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE) VALUES (202, 4, 'SO O NOME')",
      "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE, NMATRICULA_ACOMP) VALUES (202, 2, 'X', 6)",
  };
  // The register number ends in the age the person has at departure on 18/03/2025. With birthdays
  // on 1 January the age is the difference of the years, for example 2025 - 2007 = 18. The four
  // stand just inside and just outside the billed range of 18 to 80.
  const std::pair<int, const char*> idades[] = {
      {9017, "2008-01-01"}, {9018, "2007-01-01"}, {9080, "1945-01-01"}, {9081, "1944-01-01"}};
  for (auto [n, nasc] : idades) {
    v.push_back("INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, ATIVO) VALUES (" + std::to_string(n) +
                ", 'ACOMPANHANTE " + std::to_string(n) + "', 'M', '" + nasc + "', 'T')");
    v.push_back(
        "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE, NMATRICULA_ACOMP) VALUES (202, 4, "
        "'ACOMPANHANTE " +
        std::to_string(n) + "', " + std::to_string(n) + ")");
  }
  return v;
}

// Gives the billing grid as text, one item per row: patient, procedure, quantity, age and sex. An
// empty field leaves nothing between the colons, so a stored row without age and sex ends in "::".
std::vector<std::string> Linhas(TestClient& c) {
  std::vector<std::string> r;
  c.Run([&] {
    TClientDataSet& f = frmViagens().cdsFatura;
    for (f.First(); !f.Eof(); f.Next())
      r.push_back(f.FieldByName("NMATRICULA").AsString() + ":" + f.FieldByName("CD_PROCED").AsString() + ":" +
                  f.FieldByName("QTD").AsString() + ":" + f.FieldByName("IDADE").AsString() + ":" +
                  f.FieldByName("SEXO").AsString());
  });
  return r;
}

}  // namespace

// The billing page builds a row per person who travelled and code, the save stores
// them as the trip's production with age, sex and the unit's numbering, in the trip's
// own transaction: a row refused there or a failing write keeps the stored rows.
TEST(Viagens, TheBillingRowsAreBuiltAndStoredWithTheTrip) {
  std::vector<std::string> extra = Faturamento();
  // A production row already stored for the trip, with a quantity of 9 that the build does not
  // give. As long as number 98001 is in the table, no later save has replaced the trip's billing.
  extra.push_back(
      "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, CD_VIAGEM, NMATRICULA, CD_PROCED, QTD) VALUES (1, 98001, 202, "
      "4, '0803010125', 9)");
  extra.push_back("CREATE EXCEPTION E_RECUSA_PRODUCAO 'Produção recusada'");
  // Refuses a quantity of 77 in the database, past the screen's own checks, to provoke a failure
  // while the billing rows are being written.
  extra.push_back(
      "CREATE TRIGGER T_RECUSA_PRODUCAO FOR PRODUCAO BEFORE INSERT AS BEGIN IF (NEW.QTD = 77) THEN EXCEPTION "
      "E_RECUSA_PRODUCAO; END");
  Tela t(extra, 20, 202);
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  bool aba = false;
  c.Run([&] { aba = frmViagens().tsFaturamento.TabVisible(); });
  EXPECT_TRUE(aba);
  EXPECT_EQ(Linhas(c), (std::vector<std::string>{"4:0803010125:9::"}));  // the stored row
  EXPECT_EQ(c.Text("edProcPassageiro"), "0803010125");
  EXPECT_EQ(c.Text("edProcAcompanhante"), "0803010109");
  // The checks stop the build before the grid changes.
  struct Passo {
    const char *edit, *valor, *mensagem;
  };
  // The three fields are emptied so that the checks stop the build one after the other. The loop
  // fills a field after its message, which makes the order of its entries the order of the checks.
  c.Type("edProcPassageiro", "");
  c.Type("edProcAcompanhante", "");
  c.Type("edEspecialidade", "");
  for (const Passo& p : {Passo{"edProcPassageiro", "0803010125", "Informe um procedimento SUS para os passageiros!"},
                         Passo{"edProcAcompanhante", "0803010109", "Informe um procedimento SUS para os acompanhantes!"},
                         Passo{"edEspecialidade", "001", "Informe uma especialidade padrão!"}}) {
    c.Click("btnGerarFatura");
    EXPECT_EQ(c.MessageText(), p.mensagem);
    test::FechaMensagens(c);
    EXPECT_EQ(Linhas(c).size(), 1u);
    c.Type(p.edit, p.valor);
  }
  // An empty factor is replaced by 50 in the field itself when the rows are built.
  c.Type("edFator", "");
  // The additional procedure gives a second row to each passenger but none to the companions. Four
  // people billed, two of them passengers, make 6 rows.
  c.Type("edProcAdicional", "0301010080");
  c.Click("btnGerarFatura");
  EXPECT_EQ(c.Text("edFator"), "50");
  // 215 km in units of 50: 5; the absent passenger and companions under 18 or over 80
  // and the one known by name give nothing.
  EXPECT_EQ(Linhas(c), (std::vector<std::string>{"4:0803010125:5:35:F", "4:0301010080:5:35:F", "9018:0803010109:5:18:M",
                                                 "9080:0803010109:5:80:M", "1:0803010125:1:65:M", "1:0301010080:1:65:M"}));
  c.Type("edFator", "0");  // taken as 50, not a division by zero
  c.Type("edProcAdicional", "");
  c.Click("btnGerarFatura");
  EXPECT_EQ(Linhas(c), (std::vector<std::string>{"4:0803010125:5:35:F", "9018:0803010109:5:18:M", "9080:0803010109:5:80:M",
                                                 "1:0803010125:1:65:M"}));
  // A factor of 0 counts as 50, which the unchanged quantities show, but the field keeps what was
  // typed; only an empty one is filled in.
  EXPECT_EQ(c.Text("edFator"), "0");

  // A failing write, then a row the production checks refuse: the stored row and
  // the trip stay as they were.
  t.Campo("OBSERVACAO", "FATURADA");
  // Sets the quantity of the last row, so the rows before it are good and the failure comes at the
  // end of the list.
  auto ultima = [&c](int qtd) {
    c.Run([qtd] {
      TClientDataSet& f = frmViagens().cdsFatura;
      f.Last();
      f.Edit();
      f.FieldByName("QTD").SetAsInteger(qtd);
      f.Post();
    });
  };
  // 77 fails in the database through the trigger, 0 in the production checks with a message of its
  // own. For the first the wording is left open, so an empty text in the pair means "anything but
  // success".
  for (auto [qtd, mensagem] :
       {std::pair<int, std::string>{77, ""}, {0, "A quantidade de procedimentos realizados não pode ser 0 (zero)!"}}) {
    ultima(qtd);
    c.Click("btnSalvar");
    ASSERT_TRUE(c.HasMessage()) << qtd;
    if (mensagem.empty()) EXPECT_NE(c.MessageText(), "Registro salvo com sucesso!");
    else EXPECT_EQ(c.MessageText(), mensagem);
    test::FechaMensagens(c);
    // The old number is still the only one, so neither the removal of the old row nor the
    // insertion of the new ones has lasted.
    EXPECT_EQ(t.Um("SELECT LIST(NPRODUCAO) FROM PRODUCAO WHERE CD_VIAGEM = 202"), "98001") << qtd;
    EXPECT_EQ(t.Um("SELECT COALESCE(OBSERVACAO, '-') FROM VIAGEM WHERE CD_VIAGEM = 202"), "-") << qtd;
  }
  ultima(1);
  std::string unidade;
  c.Run([&] { unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
  // PK keeps the last number given out for each table and unit. It is read after the failed saves
  // and right before the good one, so numbers those may have used do not matter for the four
  // expected next.
  const int antes = std::stoi(t.Um("SELECT COALESCE(MAX(ID), 0) FROM PK WHERE TABELA = 'PRODUCAO-000000" + unidade + "'"));
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(c);
  EXPECT_EQ(t.Lista("SELECT NMATRICULA || ':' || CD_PROCED || ':' || QTD || ':' || IDADE || ':' || SEXO || ':' || CD_ESPEC "
                    "|| ':' || CD_UNIDADE FROM PRODUCAO WHERE CD_VIAGEM = 202 ORDER BY NPRODUCAO"),
            (std::vector<std::string>{"4:0803010125:5:35:F:001:" + unidade, "9018:0803010109:5:18:M:001:" + unidade,
                                      "9080:0803010109:5:80:M:001:" + unidade, "1:0803010125:1:65:M:001:" + unidade}));
  // The numbers follow the order of the grid without a gap, and the old 98001 is gone: the save
  // replaces the trip's rows instead of adding to them.
  EXPECT_EQ(t.Lista("SELECT NPRODUCAO FROM PRODUCAO WHERE CD_VIAGEM = 202 ORDER BY NPRODUCAO"),
            (std::vector<std::string>{std::to_string(antes + 1), std::to_string(antes + 2), std::to_string(antes + 3),
                                      std::to_string(antes + 4)}));
  // Changed again with one row less: the save rewrites them.
  c.Type("edCodigo", "202");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.CellRaw("dbgLista", 0, 4).value("img", ""), "imgs/relatorios/checked.svg");
  c.Click("btnAlterar");
  c.Run([] {
    TClientDataSet& f = frmViagens().cdsFatura;
    f.First();
    f.Delete();
  });
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(c);
  // Three of the four rows remain. They are not kept under their numbers but written anew, and
  // since the first save used up to antes + 4, the lowest is now antes + 5.
  EXPECT_EQ(t.Um("SELECT COUNT(*) || ':' || MIN(NPRODUCAO) FROM PRODUCAO WHERE CD_VIAGEM = 202"),
            "3:" + std::to_string(antes + 5));
}

// A row's register opens for a change only with the right to change it.
TEST(Viagens, TheBillingRowsRegisterOpensByTheRightToChangeIt) {
  std::vector<std::string> extra = Faturamento();
  // The user may change floating patients but not ordinary ones, and patient 1 is marked as
  // floating. With two different rights on one grid, the test shows that the right is chosen by
  // the patient of the row and not by the trip screen.
  for (const char* sql : {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Cad_Viagens', 'VEL', "
                          "'S', 'S', 'S')",
                          "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Cad_Pacientes', 'VEL', "
                          "'S', 'N', 'S')",
                          "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, "
                          "'Cad_Pacientes_Flutuante', 'VEL', 'S', 'S', 'S')",
                          "UPDATE CADSOCIAL SET FLG_FLUTUANTE = 'T' WHERE NMATRICULA = 1"})
    extra.emplace_back(sql);
  Tela t(extra, 20, 202);
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  c.Type("edEspecialidade", "001");
  c.Click("btnGerarFatura");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  // Patient 4 is an ordinary one, for whom changes are not allowed, so the register is not opened.
  c.Run([] { ASSERT_TRUE(frmViagens().cdsFatura.Locate("NMATRICULA", Variant(4))); });
  c.Click("sbFat_Editar");
  EXPECT_EQ(c.MessageText(), "Impossivel alterar registro!");
  test::FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmViagens");
  // Patient 1 is a floating one, so the other right applies and a different form opens.
  c.Run([] { ASSERT_TRUE(frmViagens().cdsFatura.Locate("NMATRICULA", Variant(1))); });
  c.Click("sbFat_Editar");
  EXPECT_EQ(c.TopForm(), "frmPaciente_Flutuante");
}

// A destination as long as its column finds its trip; longer, which no trip holds,
// lists nothing and says nothing, where the engine stopped the list with its
// truncation error; a fragment still finds it.
TEST(Viagens, ADestinationAsLongAsItsColumnOrLongerIsNoError) {
  // The trip leaves on 10/03/2025, inside the period that the list proposes, so a search by
  // destination needs no other filter. Its text begins with letters that no destination in
  // kFixture has, which keeps the short fragment from finding those trips.
  Tela t(
      {"INSERT INTO VIAGEM (CD_VIAGEM, CD_UNIDADE, DT_SAIDA, HR_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, CD_MOTORISTA) "
       "VALUES (205, 1, '2025-03-10', '06:00', 'QWZKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK', '910', '1')"});
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmViagens");
  // The shared helper gets the form, the field to type into, the way to start the search, the full
  // text and a fragment of it. The lambda is needed because each screen starts its search by its
  // own button.
  test::ConfereBuscaDescricao(
      c, "frmViagens", "edDestino", [&] { c.Click("btnPesquisa"); },
      "QWZKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "QWZK");
}
