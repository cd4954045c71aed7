// The transport bookings of a day and the month agenda: the day list's and the
// month's queries with their filters bound, the month's days and holidays, the save's
// checks in order and the replication pieces; on the embedded database the
// replicating save (one group, companions numbered per copy, all or nothing), the
// trip link of the listed bookings, the delete of later bookings, the notices
// through local gateway peers and the screen's preferences.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/utf8.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "messaging/u_credenciais.h"
#include "messaging/u_dm_notificacao.h"
#include "peer_gateway.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/core/settings.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "reports/care/f_rel_agendamento_transportes.h"
#include "support_sessao/sessao.h"
#include "transport/f_agenda_transportes.h"
#include "transport/f_transportes_agendados.h"
#include "transport/u_agenda_transporte.h"
#include "transport/u_viagens.h"

using namespace vel;

namespace {

std::string Parametro(const TComandoCadastro& q, const std::string& nome) {
  const TParam* p = q.Params.FindParam(nome);
  return p ? nome + "=" + p->AsString() : nome + " ausente";
}

}  // namespace

TEST(TransportesAgendados, TheDayListAndTheMonthBindWhatIsTyped) {
  const TDateTime dia = EncodeDate(2025, 3, 10);
  struct Caso {
    TFiltroTransporte f;
    std::vector<std::string> condicoes, parametros;
  };
  const Caso casos[] = {
      {{}, {"A.DATASAIDA = :DATASAIDA"}, {}},
      {{.Unidade = " 1 ", .Destino = "2", .Municipio = "3199999"},
       {"A.CD_UNIDADE = :CD_UNIDADE", "A.DESTINO = :DESTINO", "T.CD_MUNICIPIO = :CD_MUNICIPIO"},
       {"CD_UNIDADE=1", "DESTINO=2", "CD_MUNICIPIO=3199999"}},
      // (a text that fits CD_MUNICIPIO, a VARCHAR(7); a longer one matches nothing)
      {{.Unidade = "1 OR 1=1", .Municipio = "3' OR 1"},
       {"1 = 0", "T.CD_MUNICIPIO = :CD_MUNICIPIO"},
       {"CD_MUNICIPIO=3' OR 1"}},
      {{.Municipio = "31' OR '1'='1"}, {"1 = 0"}, {}},
  };
  int i = 0;
  for (const Caso& k : casos) {
    const TComandoCadastro q = PesquisaDiaTransporte(k.f, dia);
    for (const std::string& c : k.condicoes) EXPECT_NE(q.SQL.find(c), std::string::npos) << i << " " << c;
    for (const std::string& p : k.parametros) EXPECT_EQ(Parametro(q, p.substr(0, p.find('='))), p) << i;
    ASSERT_NE(q.Params.FindParam("DATASAIDA"), nullptr);
    EXPECT_EQ(q.Params.FindParam("DATASAIDA")->Value.AsDateTime(), dia);
    EXPECT_EQ(q.SQL.find("OR 1=1"), std::string::npos) << i;
    EXPECT_EQ(q.SQL.find("'1'='1"), std::string::npos) << i;
    EXPECT_TRUE(q.SQL.ends_with("ORDER BY A.CD_AGENDATRANSP")) << i;
    // The vacancy type is a default of new bookings, not a filter of the day.
    EXPECT_EQ(PesquisaDiaTransporte({.Vaga = "2"}, dia).SQL.find(":CD_AGENDATRANSP_TIPO"), std::string::npos);
    ++i;
  }
  // The month: the unit always, its first and last day, the vacancy type too.
  TComandoCadastro m = ContagemAgendaTransporte({.Unidade = "1", .Vaga = "3"}, EncodeDate(2025, 2, 14));
  EXPECT_NE(m.SQL.find("A.CD_AGENDATRANSP_TIPO = :CD_AGENDATRANSP_TIPO"), std::string::npos);
  EXPECT_EQ(Parametro(m, "CD_AGENDATRANSP_TIPO"), "CD_AGENDATRANSP_TIPO=3");
  EXPECT_EQ(m.Params.ParamByName("DIA_INI").Value.AsDateTime(), EncodeDate(2025, 2, 1));
  EXPECT_EQ(m.Params.ParamByName("DIA_FIM").Value.AsDateTime(), EncodeDate(2025, 2, 28));
  EXPECT_NE(ContagemAgendaTransporte({}, EncodeDate(2025, 2, 14)).SQL.find("1 = 0"), std::string::npos);
}

TEST(TransportesAgendados, TheMonthsDaysTheirHolidaysAndTheDestinationCondition) {
  const std::vector<TFeriadoAgenda> feriados = {
      {EncodeDate(9999, 3, 15), "ANIVERSÁRIO DA CIDADE"},
      {EncodeDate(9999, 3, 20), "TODO ANO"},
      {EncodeDate(2025, 3, 20), "SÓ ESTE ANO"},
      {EncodeDate(2025, 3, 28), "UM NOME DE FERIADO COM MAIS DE TRINTA LETRAS"},
  };
  const std::vector<TContagemTransporte> contagem = {
      {EncodeDate(2025, 3, 10), 1, 2},
      {EncodeDate(2025, 3, 10), 1, 1},
      {EncodeDate(2025, 3, 11), 1, 0},
      {EncodeDate(2025, 4, 1), 1, 0},  // another month: left out
  };
  const std::vector<TDiaTransporte> dias = MontaDiasTransporte(EncodeDate(2025, 3, 18), contagem, feriados);
  ASSERT_EQ(dias.size(), 31u);
  EXPECT_EQ(dias.front().Dia, EncodeDate(2025, 3, 1));
  EXPECT_EQ(dias.back().Dia, EncodeDate(2025, 3, 31));
  struct Caso {
    int dia, qtd, acomp;
    const char *motivo, *texto, *texto2;
  };
  const Caso casos[] = {
      {1, 0, 0, "", "Nenhum", ""},
      {10, 2, 3, "", "5 Pessoas", "2 Pac. 3 Acp."},
      {11, 1, 0, "", "1 Paciente", ""},
      {15, 0, 0, "ANIVERSÁRIO DA CIDADE", "Nenhum", ""},
      {20, 0, 0, "SÓ ESTE ANO", "Nenhum", ""},  // the day's own date before the year 9999
      {28, 0, 0, "UM NOME DE FERIADO COM MAIS DE", "Nenhum", ""},
  };
  for (const Caso& k : casos) {
    const TDiaTransporte& d = dias[k.dia - 1];
    EXPECT_EQ(d.Qtd, k.qtd) << k.dia;
    EXPECT_EQ(d.QtdAcomp, k.acomp) << k.dia;
    EXPECT_EQ(d.Motivo, k.motivo) << k.dia;
    const TTextosDiaAgenda t = TextosDiaAgenda(d.Qtd, d.QtdAcomp);
    EXPECT_EQ(t.Texto, k.texto) << k.dia;
    EXPECT_EQ(t.Texto2, k.texto2) << k.dia;
  }
  EXPECT_EQ(FeriadoTransporte(EncodeDate(2031, 3, 15), feriados), "ANIVERSÁRIO DA CIDADE");
  EXPECT_EQ(FeriadoTransporte(EncodeDate(2031, 3, 16), feriados), "");

  // The typed municipality reaches the destination search as a bound value only.
  struct Filtro {
    const char *municipio, *condicao, *valor;
  };
  const Filtro filtros[] = {{"", "", nullptr},
                            {" 3199999 ", "(CD_MUNICIPIO = :CD_MUNICIPIO)", "3199999"},
                            {"31' OR '1'='1", "(1 = 0)", nullptr},
                            {"31999990", "(1 = 0)", nullptr}};
  for (const Filtro& f : filtros) {
    const TFiltroDestinos d = FiltroDestinosMunicipio(f.municipio);
    EXPECT_EQ(d.Condicao, f.condicao) << f.municipio;
    ASSERT_EQ(d.Parametros.size(), f.valor ? 1u : 0u) << f.municipio;
    if (f.valor) {
      EXPECT_EQ(d.Parametros[0].first, "CD_MUNICIPIO");
      EXPECT_EQ(d.Parametros[0].second.AsString(), f.valor);
    }
  }
}

TEST(TransportesAgendados, TheSaveChecksComeInTheirOrder) {
  const std::vector<const char*> campos = {"DESTINO",   "NMATRICULA", "DATA",       "HORA",
                                           "DATASAIDA", "HORASAIDA",  "CD_VEICULO", "CD_FUNC"};
  const char* const mensagens[] = {"Informe o local para onde o paciente será transportado!",
                                   "Informe o paciente que será transportado!",
                                   "Informe a data do compromisso do paciente!",
                                   "Informe o horário do compromisso do paciente!",
                                   "Informe a data prevista para saída do veículo!",
                                   "Informe o horário previsto para saída do veículo!",
                                   "Informe o veículo que será utilizado!",
                                   "Informe o motorista que fará o transporte!"};
  // Each field empty in turn, the earlier ones filled: its own message.
  for (size_t vazio = 0; vazio < campos.size(); ++vazio) {
    auto valor = [&](const char* c) {
      for (size_t i = 0; i < campos.size(); ++i)
        if (std::string(campos[i]) == c) return i < vazio ? std::string("1") : std::string("  ");
      return std::string();
    };
    const TFaltaAgendamento f = FaltaAgendamento(valor, true);
    EXPECT_EQ(f.Mensagem, mensagens[vazio]);
    EXPECT_EQ(f.Campo, campos[vazio]);
    EXPECT_EQ(f.AbaSaida, vazio >= 4);
    // Without the departure panel its four are not asked for.
    EXPECT_EQ(FaltaAgendamento(valor, false).Mensagem, vazio < 4 ? mensagens[vazio] : "") << vazio;
  }
  EXPECT_FALSE(FaltaAgendamento([](const char*) { return std::string("x"); }, true));
}

TEST(TransportesAgendados, TheReplicationPiecesOfABooking) {
  const TDateTime saida = EncodeDate(2025, 3, 10), hora = EncodeTime(9, 0, 0);
  struct Caso {
    const char* texto;
    std::vector<std::string> datas;  // "dd/mm hh:mm", the time empty when the booking's own
  };
  const Caso casos[] = {
      {"10/03/2025-09:00:00;", {}},
      {"10/03/2025;", {}},
      {"10/03/2025;11/03/2025;12/03/2025;", {"11/03 ", "12/03 "}},
      {"10/03/2025-08:30;11/03/2025-09:00", {"10/03 08:30", "11/03 09:00"}},
      {"xx/03/2025;13/03/2025;31/02/2025;14/03/2025", {"13/03 ", "14/03 "}},
      {" 15/03/2025 ; ;", {"15/03 "}},
      // Its own day and time go once; with a time in the text its day alone stays.
      {"10/03/2025-09:00:00;10/03/2025;11/03/2025-07:00:00;", {"10/03 ", "11/03 07:00"}},
      {"10/03/2025-09:00:00;10/03/2025-09:00:00;", {"10/03 09:00"}},
      {"10/03/2025;10/03/2025;11/03/2025;", {"10/03 ", "11/03 "}},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> lidas;
    for (const TDataReplicada& d : DatasReplicacaoAgendamento(k.texto, saida, hora)) {
      const DateParts p = DecodeDate(d.Data);
      char b[32];
      std::snprintf(b, sizeof b, "%02d/%02d ", p.day, p.month);
      std::string s = b;
      if (d.Hora) {
        const TimeParts t = DecodeTime(*d.Hora);
        std::snprintf(b, sizeof b, "%02d:%02d", t.hour, t.minute);
        s += b;
      }
      lidas.push_back(s);
    }
    EXPECT_EQ(lidas, k.datas) << k.texto;
  }
}

namespace {

const char* const kAgendamentos[] = {
    "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR, CD_MUNICIPIO) VALUES (77, 'HOSPITAL DA SERRA', '3199998')",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATA, HORA, DATASAIDA, HORASAIDA, DESTINO, "
    "CD_AGENDATRANSP_TIPO, CD_VEICULO, CD_FUNC, FLG_CADEIRANTE) VALUES (901, 15, 1, '2025-03-10', '08:00', "
    "'2025-03-10', '05:30', 2, 1, '101', '1', 'S')",
    "INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NMATRICULA_ACOMP, NM_ACOMPANHANTE, DS_PARENTESCO) VALUES "
    "(901, 1, 16, 'ROSA MARIA ASSUNÇÃO', 'Filho(a)')",
    "INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NMATRICULA_ACOMP, NM_ACOMPANHANTE, DS_PARENTESCO) VALUES "
    "(901, 2, 17, 'BENEDITO GONÇALVES FILHO', 'Pai/Mãe')",
    // On trip 3 through its boarding row.
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATA, HORA, DATASAIDA, HORASAIDA, DESTINO, "
    "CD_AGENDATRANSP_TIPO, CD_VEICULO, CD_FUNC) VALUES (902, 16, 1, '2025-03-10', '10:00', '2025-03-10', '05:30', 77, "
    "2, '101', '1')",
    "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CD_AGENDATRANSP, FLG_IDA, FLG_VOLTA, QTD_ACOM) VALUES "
    "(3, 16, 902, 'S', 'S', 0)",
    // Another unit's; one without a destination.
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATA, HORA, DATASAIDA, DESTINO) VALUES (903, 17, "
    "2, '2025-03-10', '09:00', '2025-03-10', 2)",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATA, HORA, DATASAIDA, HORASAIDA, CD_VEICULO, "
    "CD_FUNC) VALUES (906, 14, 1, '2025-03-10', '11:00', '2025-03-10', '06:00', '102', '2')",
    // The first patient's later bookings: one free, one on trip 3.
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATA, HORA, DATASAIDA, HORASAIDA, DESTINO) "
    "VALUES (904, 15, 1, '2025-03-12', '08:00', '2025-03-12', '05:30', 2)",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATA, HORA, DATASAIDA, HORASAIDA, DESTINO, "
    "CD_VIAGEM) VALUES (905, 15, 1, '2025-03-14', '08:00', '2025-03-14', '05:30', 2, 3)",
    "INSERT INTO FERIADO (DT_FERIADO, DE_FERIADO) VALUES ('9999-03-19', 'DIA DO PADROEIRO')",
    "INSERT INTO FERIADO (DT_FERIADO, DE_FERIADO) VALUES ('9999-03-21', 'FOLGA DA SERRA')",
    "INSERT INTO FERIADO_EXCESSAO (CD_UNIDADE, DT_FERIADO) VALUES (1, '9999-03-21')",
};

struct Agendamentos {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2025, 3, 10) + EncodeTime(10, 0, 0)};
  explicit Agendamentos(const std::vector<std::string>& extra = {}) {
    for (const char* sql : kAgendamentos) test::Executa(m.dbs.main, sql);
    for (const std::string& sql : extra) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  // The day's bookings as the agenda opens them.
  void AbreDia(const std::string& unidade = "1") {
    c->Run([unidade] {
      TPedidoTela p{"", "frmTransportes_Agendados", 0};
      AbreTela(p.Com("DIA", Variant::FromDate(EncodeDate(2025, 3, 10))).Com("CD_UNIDADE", Variant(unidade)));
    });
    ASSERT_EQ(c->TopForm(), "frmTransportes_Agendados");
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  std::vector<std::string> Lista(const std::string& sql) { return test::Coluna(m.dbs.main, sql); }
  // A column of a grid's dataset, every row.
  std::vector<std::string> Coluna(const char* grid, const char* campo) {
    std::vector<std::string> v;
    const std::string g = grid;
    c->Run([&] {
      TfrmTransportes_Agendados& f = frmTransportes_Agendados();
      TClientDataSet& ds = g == "dbgLista" ? f.cdsLista : f.cdsTraAco;
      if (!ds.Active()) return;
      const int marca = ds.RecNo();
      for (int i = 1; i <= ds.RecordCount(); ++i) {
        ds.SetRecNo(i);
        v.push_back(Trim(ds.FieldByName(campo).AsString()));
      }
      if (marca > 0) ds.SetRecNo(marca);
    });
    return v;
  }
  void Campo(const char* campo, const std::string& valor) {
    c->Run([&] { dmVel().cdsAgeTra.FieldByName(campo).SetAsString(valor); });
  }
  void Sai(const char* edit, const std::string& texto) {
    c->Type(edit, texto);
    c->Post(edit, "exit", nlohmann::json::object());
  }
  // Chooses a patient by code in the open patient search.
  void EscolhePaciente(const std::string& codigo) {
    ASSERT_EQ(c->TopForm(), "frmPesq_Paciente");
    c->Choose("cmbCampo", "Matrícula");
    c->Type("edConteudo", codigo);
    c->Click("btnPesquisa");
    c->Click("btnok");
  }
  std::string Mensagem() {
    std::string t;
    try {
      t = c->MessageText();
    } catch (const std::exception&) {
      return "<nenhuma>";
    }
    test::FechaMensagens(*c);
    return t;
  }
  // A new booking of patient 13 (no bookings) to destination 31 at 09:30, departure at 05:00.
  void NovaReserva() {
    c->Click("btnIncluir");
    Sai("dbeNMATRICULA", "13");
    if (c->HasMessage()) c->Answer(mrNo);  // his bookings ahead: not looked at
    Sai("dbeDESTINO", "31");
    Campo("HORA", "09:30");
    Campo("HORASAIDA", "05:00");
  }
};

}  // namespace

TEST(TransportesAgendados, TheDayListsItsBookingsWithTotalsAndTrips) {
  Agendamentos s;
  s.AbreDia();
  EXPECT_EQ(s.Coluna("dbgLista", "CD_AGENDATRANSP"), (std::vector<std::string>{"901", "902", "906"}));
  EXPECT_EQ(s.Coluna("dbgLista", "CD_VIAGEM"), (std::vector<std::string>{"", "3", ""}));
  EXPECT_EQ(s.Coluna("dbgLista", "QTD_ACOMP"), (std::vector<std::string>{"2", "0", "0"}));
  EXPECT_EQ(s.c->Text("lblTotais"), "Pacientes: 3   Acompanhantes: 2   Total: 5   Compareceram: 3/3");
  // The next day is empty; the one after has the patient's later booking.
  s.c->Click("btnDiaSeguinte");
  EXPECT_EQ(s.c->RowCount("dbgLista"), 0);
  s.c->Click("btnDiaSeguinte");
  EXPECT_EQ(s.Coluna("dbgLista", "CD_AGENDATRANSP"), (std::vector<std::string>{"904"}));
}

TEST(TransportesAgendados, AReplicatingSaveWritesOneGroupWithItsCompanionsOrNothing) {
  // A replica on the 13th is refused by the database: the whole save goes back.
  Agendamentos s({"CREATE EXCEPTION E_RECUSA_AGENDA 'Agendamento recusado'",
                  "CREATE TRIGGER T_RECUSA_AGENDA FOR AGENDATRANSP BEFORE INSERT AS BEGIN IF (NEW.DATASAIDA = "
                  "'2025-03-13') THEN EXCEPTION E_RECUSA_AGENDA; END"});
  s.AbreDia();
  s.NovaReserva();
  EXPECT_EQ(s.c->Text("dbePACIENTE"), "GERALDO PHILIPE QUEIROZ");
  EXPECT_EQ(s.c->Text("dbeCD_VEICULO"), "101");  // the municipality's default vehicle and driver
  EXPECT_EQ(s.c->Text("dbeCD_FUNC"), "1");
  ASSERT_TRUE(s.c->Visible("pnReplicar"));
  for (const char* acompanhante : {"16", "17"}) {
    s.c->Click("sbAco_Incluir");
    s.EscolhePaciente(acompanhante);
  }
  EXPECT_EQ(s.Coluna("dbgAcompanhantes", "NM_ACOMPANHANTE"),
            (std::vector<std::string>{"ROSA MARIA ASSUNÇÃO", "BENEDITO GONÇALVES FILHO"}));
  s.c->Type("edReplicar", "10/03/2025-09:30:00;11/03/2025;xx;13/03/2025-07:15");
  s.c->Click("btnSalvar");
  ASSERT_TRUE(s.c->HasMessage());
  EXPECT_EQ(s.c->MessageText().find("Registro salvo"), std::string::npos);
  test::FechaMensagens(*s.c);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDATRANSP WHERE NMATRICULA = 13"), "0");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM TRANSACOMP WHERE NMATRICULA_ACOMP IN (16, 17) AND CD_AGENDATRANSP <> 901"), "0");
  // Still in edit, the replication as typed: without the refused day it goes through.
  EXPECT_TRUE(s.c->Enabled("btnSalvar"));
  EXPECT_EQ(s.c->Text("edReplicar"), "10/03/2025-09:30:00;11/03/2025;xx;13/03/2025-07:15");
  s.c->Type("edReplicar", "10/03/2025-09:30:00;11/03/2025;xx;12/03/2025-07:15");
  s.c->AnswerNext(mrNo);  // no notice
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Registro salvo com sucesso!");
  const std::vector<std::string> reservas = s.Lista(
      "SELECT CD_AGENDATRANSP || ' ' || DATASAIDA || ' ' || HORA || ' ' || COALESCE(CD_AGRUP, 0) || ' ' || "
      "HORASAIDA || ' ' || CD_VEICULO FROM AGENDATRANSP WHERE NMATRICULA = 13 "
      "ORDER BY DATASAIDA");
  ASSERT_EQ(reservas.size(), 3u);
  int grupo = 0;
  s.c->Run([&] { grupo = frmTransportes_Agendados().Grupo; });
  ASSERT_GT(grupo, 0);
  const std::string g = std::to_string(grupo);
  EXPECT_NE(reservas[0].find(" 2025-03-10 09:30:00.0000 0 05:00:00.0000 101"), std::string::npos) << reservas[0];
  EXPECT_NE(reservas[1].find(" 2025-03-11 09:30:00.0000 " + g + " 05:00:00.0000 101"), std::string::npos) << reservas[1];
  EXPECT_NE(reservas[2].find(" 2025-03-12 07:15:00.0000 " + g + " 05:00:00.0000 101"), std::string::npos) << reservas[2];
  // Every booking of the save has the two companions, numbered 1 and 2.
  EXPECT_EQ(s.Lista("SELECT A.DATASAIDA || ' ' || T.CD_TRANSACOMP || ' ' || T.NMATRICULA_ACOMP "
                    "FROM TRANSACOMP T JOIN AGENDATRANSP A ON A.CD_AGENDATRANSP = T.CD_AGENDATRANSP WHERE A.NMATRICULA "
                    "= 13 ORDER BY A.DATASAIDA, T.CD_TRANSACOMP"),
            (std::vector<std::string>{"2025-03-10 1 16", "2025-03-10 2 17", "2025-03-11 1 16", "2025-03-11 2 17",
                                      "2025-03-12 1 16", "2025-03-12 2 17"}));
  // The list is back with the new booking.
  EXPECT_EQ(s.Coluna("dbgLista", "NMATRICULA"), (std::vector<std::string>{"13", "15", "16", "14"}));

  // A second replicating save of the opening draws a group of its own.
  s.NovaReserva();
  s.c->Type("edReplicar", "17/03/2025");
  s.c->AnswerNext(mrNo);
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT COUNT(DISTINCT CD_AGRUP) FROM AGENDATRANSP WHERE NMATRICULA = 13 AND CD_AGRUP IS NOT NULL"), "2");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM TRANSACOMP T JOIN AGENDATRANSP A ON A.CD_AGENDATRANSP = T.CD_AGENDATRANSP "
                 "WHERE A.DATASAIDA = '2025-03-17'"),
            "0");
}

TEST(TransportesAgendados, TheChecksAndAnUnknownPatientStopTheSave) {
  Agendamentos s;
  s.AbreDia();
  s.c->Click("btnIncluir");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Informe o local para onde o paciente será transportado!");
  s.Sai("dbeDESTINO", "2");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Informe o paciente que será transportado!");
  s.Sai("dbeNMATRICULA", "987654");
  EXPECT_EQ(s.c->Messages().back(), "Código de paciente inválido!");
  EXPECT_EQ(s.c->TopForm(), "frmPesq_Paciente");
  s.c->Click("btncancel");
  test::FechaMensagens(*s.c);
  EXPECT_EQ(s.c->Text("dbeNMATRICULA"), "");
  s.Sai("dbeNMATRICULA", "13");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Informe o horário do compromisso do paciente!");
  s.Campo("HORA", "09:00");
  s.Campo("HORASAIDA", "");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Informe o horário previsto para saída do veículo!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDATRANSP WHERE NMATRICULA = 13"), "0");
  // Without the departure panel those are not asked for.
  test::Executa(s.m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_AGETRANSP_TIPO = 'S'");
  s.c->Click("btnCancelar");
  s.c->Click("btnSair");
  s.AbreDia();
  EXPECT_FALSE(s.c->Visible("pnSaida"));
  EXPECT_EQ(s.c->Text("tsViagemAco"), "Acompanhantes");
  s.NovaReserva();
  s.Campo("HORASAIDA", "");
  s.Campo("CD_FUNC", "");
  s.c->AnswerNext(mrNo);
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDATRANSP WHERE NMATRICULA = 13 AND DESTINO = 31"), "1");
  // An inactive patient stops the save at the post: nothing written, still in edit.
  test::Executa(s.m.dbs.main, "UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 12");
  s.c->Click("btnIncluir");
  s.Sai("dbeNMATRICULA", "12");
  if (s.c->HasMessage()) s.c->Answer(mrNo);
  s.Sai("dbeDESTINO", "31");
  s.Campo("HORA", "09:30");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Paciente INATIVO! A operação será cancelada!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDATRANSP WHERE NMATRICULA = 12 AND DESTINO = 31"), "0");
  EXPECT_TRUE(s.c->Enabled("btnSalvar"));
}

TEST(TransportesAgendados, ViagemPutsTheListedFreeBookingsOnTheTripInOneSave) {
  Agendamentos s({"CREATE EXCEPTION E_RECUSA_VINCULO 'Vínculo recusado'",
                  "CREATE TRIGGER T_RECUSA_VINCULO FOR AGENDATRANSP BEFORE UPDATE AS BEGIN IF (NEW.CD_AGENDATRANSP = 906 "
                  "AND NEW.CD_VIAGEM = 3) THEN EXCEPTION E_RECUSA_VINCULO; END"});
  s.AbreDia();
  // From a booking of no trip: a new trip from its values; its save links the free ones.
  s.c->SelectRow("dbgLista", 0);
  s.c->Click("btnViagem");
  ASSERT_EQ(s.c->TopForm(), "frmViagens");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Registro salvo com sucesso!");  // told before the trip screen closes
  ASSERT_EQ(s.c->TopForm(), "frmTransportes_Agendados");
  test::FechaMensagens(*s.c);
  const std::string nova = s.Um("SELECT MAX(CD_VIAGEM) FROM VIAGEM");
  EXPECT_EQ(s.Lista("SELECT CD_AGENDATRANSP || ' ' || COALESCE(CD_VIAGEM, 0) FROM AGENDATRANSP WHERE DATASAIDA = "
                    "'2025-03-10' ORDER BY 1"),
            (std::vector<std::string>{"901 " + nova, "902 0", "903 0", "906 " + nova}));
  EXPECT_EQ(s.Coluna("dbgLista", "CD_VIAGEM"), (std::vector<std::string>{nova, "3", nova}));

  // Onto trip 3 (the second row's): one refusal and nothing is linked, the user told.
  test::Executa(s.m.dbs.main, "UPDATE AGENDATRANSP SET CD_VIAGEM = NULL WHERE CD_AGENDATRANSP IN (901, 906)");
  s.c->Click("btnPesquisa");
  s.c->SelectRow("dbgLista", 1);
  s.c->Click("btnViagem");
  ASSERT_EQ(s.c->TopForm(), "frmViagens");
  EXPECT_EQ(s.c->Text("edCodigo"), "3");
  // The trip changed and saved; its screen left with Sair.
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Mensagem(), "Registro salvo com sucesso!");
  s.c->Click("btnSair");
  std::vector<std::string> mensagens;
  while (s.c->HasMessage()) {
    mensagens.push_back(s.c->MessageText());
    s.c->Answer(mrOk);
  }
  ASSERT_EQ(s.c->TopForm(), "frmTransportes_Agendados");
  EXPECT_NE(std::find(mensagens.begin(), mensagens.end(), "Os agendamentos não foram vinculados à viagem 3!"),
            mensagens.end());
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDATRANSP WHERE DATASAIDA = '2025-03-10' AND CD_VIAGEM = 3"), "0");
}

TEST(TransportesAgendados, ExcluirTakesTheLaterFreeBookingsAndLeavesThoseOnATrip) {
  Agendamentos s;
  s.AbreDia();
  // A booking on a trip is refused without a question.
  s.c->SelectRow("dbgLista", 1);
  s.c->Click("btnExcluir");
  EXPECT_EQ(s.Mensagem(),
            "Este paciente já foi vinculado à viagem 3 e não pode ser excluído da Agenda! Verifique no cadastro de "
            "Viagens.");
  s.c->SelectRow("dbgLista", 0);
  s.c->AnswerNext(mrYes);  // delete 901
  s.c->AnswerNext(mrYes);  // and the later ones
  s.c->Click("btnExcluir");
  EXPECT_EQ(s.Mensagem(),
            "1 agendamento(s) posterior(es) já vinculado(s) a uma viagem não foi(ram) excluído(s). Verifique no "
            "cadastro de Viagens.");
  EXPECT_EQ(s.Lista("SELECT CD_AGENDATRANSP FROM AGENDATRANSP WHERE NMATRICULA = 15 ORDER BY 1"),
            (std::vector<std::string>{"905"}));
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM TRANSACOMP WHERE CD_AGENDATRANSP = 901"), "0");
  EXPECT_EQ(s.Coluna("dbgLista", "CD_AGENDATRANSP"), (std::vector<std::string>{"902", "906"}));
}

TEST(TransportesAgendados, DeclineTheLaterOnesAndOnlyTheCurrentGoes) {
  Agendamentos s;
  s.AbreDia();
  s.c->SelectRow("dbgLista", 0);
  s.c->AnswerNext(mrYes);
  s.c->AnswerNext(mrNo);
  s.c->Click("btnExcluir");
  EXPECT_FALSE(s.c->HasMessage());
  EXPECT_EQ(s.Lista("SELECT CD_AGENDATRANSP FROM AGENDATRANSP WHERE NMATRICULA = 15 ORDER BY 1"),
            (std::vector<std::string>{"904", "905"}));
}

TEST(TransportesAgendados, NoticesKeepTheirKeysCountTheRefusalAndRestoreTheMode) {
  // The SMS gateway refuses one number; WhatsApp takes every one.
  test::GatewaysAviso gateways("38911112222");
  test::PeerGateway &sms = gateways.sms, &whats = gateways.whats;
  Agendamentos s({"UPDATE CADSOCIAL SET CELULAR = '(38)99812-4410' WHERE NMATRICULA IN (15, 16)",
                  "UPDATE CADSOCIAL SET CELULAR = '(38)91111-2222' WHERE NMATRICULA = 14"});
  TestClient& c = *s.c;
  test::PreferenciasAviso(c);
  s.AbreDia();
  // The options as shipped: SMS only, the built-in template; WhatsApp ticked here.
  EXPECT_TRUE(c.Checked("chSMS"));
  EXPECT_FALSE(c.Checked("chWhatsapp"));
  EXPECT_EQ(c.Text("mmMensagem"),
            "[PACIENTE], viagem marcada para [DATA_AGENDADA] as [HORA_AGENDADA] com destino a [DESTINO].");
  c.Click("btnParametros");
  EXPECT_TRUE(c.Visible("tsParametros"));
  c.Check("chWhatsapp", true);
  c.Type("mmMensagem", "[PACIENTE]: saída [DATA_AGENDADA] [HORA_AGENDADA] para [DESTINO] em [EMBARQUE]");
  c.Click("btnOkParametros");

  // The selected booking: a key per channel on it, origin "AT".
  c.SelectRow("dbgLista", 0);
  c.Post("btnNotificacao", "item", {{"i", 0}});
  test::FechaMensagens(c);
  ASSERT_EQ(sms.Pedidos().size(), 1u);
  EXPECT_NE(sms.Pedidos()[0].corpo.find("LUIZ FELIPE YAMAMOTO: saida 10/03/2025 05:30 para HOSPITAL REGIONAL DO VALE em"),
            std::string::npos)
      << sms.Pedidos()[0].corpo;
  const std::string chaveSMS = s.Um("SELECT CD_NOTIFICACAO_SMS FROM AGENDATRANSP WHERE CD_AGENDATRANSP = 901");
  ASSERT_NE(chaveSMS, "<nada>");
  EXPECT_NE(s.Um("SELECT CD_NOTIFICACAO_WHATS FROM AGENDATRANSP WHERE CD_AGENDATRANSP = 901"), "<nada>");
  EXPECT_EQ(s.Um("SELECT FLG_ORIGEM FROM NOTIFICACAO WHERE CD_NOTIFICACAO = " + chaveSMS), "AT");
  EXPECT_EQ(s.Coluna("dbgLista", "FLG_SMS"), (std::vector<std::string>{"S", "N", "N"}));

  // Everybody listed: the refused SMS counted, not announced as a success; the
  // service's silent mode given back.
  c.Post("btnNotificacao", "item", {{"i", 1}});
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "Envio concluído com falhas.\n\nNotificações enviadas: 5\nNão enviadas: 1");
  test::FechaMensagens(c);
  int modo = -1;
  c.Run([&] { modo = dmNotifica().Tag; });
  EXPECT_EQ(modo, 0);
  // The refused send is logged and its key kept on the booking like any other.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDATRANSP WHERE DATASAIDA = '2025-03-10' AND CD_UNIDADE = 1 AND "
                 "CD_NOTIFICACAO_SMS IS NOT NULL AND CD_NOTIFICACAO_WHATS IS NOT NULL"),
            "3");

  // The status of a booking with both keys asks the SMS gateway only.
  const size_t antesWhats = whats.Pedidos().size();
  c.SelectRow("dbgLista", 0);
  c.Post("btnNotificacao", "item", {{"i", 2}});
  test::FechaMensagens(c);
  EXPECT_EQ(sms.Pedidos().back().caminho.rfind("/api/v2/detailedreporting", 0), 0u);
  EXPECT_EQ(whats.Pedidos().size(), antesWhats);

  // Closing stores the shared channels and template (user 0) and the user's own choices.
  c.Click("btnParametros");
  c.Choose("cbComprovante", "Nunca");
  c.Click("btnOkParametros");
  c.Click("btnSair");
  auto preferencia = [&](int usuario, const char* opcao) {
    return s.Um("SELECT VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = " + std::to_string(usuario) +
                " AND TELA = 'AGENDA_TRANSPORTE' AND OPCAO = '" + opcao + "'");
  };
  EXPECT_EQ(preferencia(0, "ENVIAR_WHATS"), "TRUE");
  EXPECT_EQ(preferencia(0, "TRANSP_MENSAGEM"),
            "[PACIENTE]: saída [DATA_AGENDADA] [HORA_AGENDADA] para [DESTINO] em [EMBARQUE]");
  EXPECT_EQ(preferencia(1, "COMPROVANTE"), "1");
  EXPECT_EQ(preferencia(1, "MOSTRA_HISTORICO"), "1");
  EXPECT_EQ(preferencia(1, "ENVIAR_WHATS"), "<nada>");
  // Read back on the next opening.
  s.AbreDia();
  EXPECT_TRUE(c.Checked("chWhatsapp"));
  EXPECT_EQ(c.Text("cbComprovante"), "Nunca");
}

// The single send and the single status query ask for the ALT right on the agenda,
// as the list's do, whatever the menu shows: as events of the test client, for a
// user with the right, without it, and of a profile with no rows (every right).
TEST(TransportesAgendados, TheSingleNoticeAndItsStatusCheckTheRightToChangeBookings) {
  struct Caso {
    const char* nome;
    std::vector<std::string> permissoes;
    bool pode;
  };
  const Caso casos[] = {
      {"the right",
       {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Age_Agenda_Transporte', 'VEL', 'N', "
        "'S', 'N')"},
       true},
      {"without it",
       {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Age_Agenda_Transporte', 'VEL', 'S', "
        "'N', 'S')"},
       false},
      {"a profile with no rows",
       {"INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, FLG_PERFIL) VALUES (50, 'VAZIO', 'PERFIL SEM LINHAS', 'S')",
        "UPDATE USUARIOS SET CD_PERFIL = 50 WHERE CODIGO = 1"},
       true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    test::GatewaysAviso gateways("38900000000");
    Agendamentos s(k.permissoes);
    TestClient& c = *s.c;
    test::PreferenciasAviso(c);
    test::Executa(s.m.dbs.main, "UPDATE CADSOCIAL SET CELULAR = '(38)99812-4410' WHERE NMATRICULA = 15");
    s.AbreDia();
    c.SelectRow("dbgLista", 0);
    c.Post("btnNotificacao", "item", {{"i", 0}});
    const std::string envio = s.Mensagem();
    const size_t pedidos = gateways.sms.Pedidos().size();
    const std::string chave = s.Um("SELECT COALESCE(CD_NOTIFICACAO_SMS, '-') FROM AGENDATRANSP WHERE CD_AGENDATRANSP = 901");
    if (k.pode) {
      EXPECT_NE(envio, "Você não tem permissão para notificar agendamentos de transporte!");
      EXPECT_EQ(pedidos, 1u);
      EXPECT_NE(chave, "-");
    } else {
      EXPECT_EQ(envio, "Você não tem permissão para notificar agendamentos de transporte!");
      EXPECT_EQ(pedidos, 0u);
      EXPECT_EQ(chave, "-");
      // A key of an earlier send, so that only the right can stop the query.
      test::Executa(s.m.dbs.main, "UPDATE AGENDATRANSP SET CD_NOTIFICACAO_SMS = '1' WHERE CD_AGENDATRANSP = 901");
      c.Click("btnPesquisa");
      c.SelectRow("dbgLista", 0);
    }
    c.Post("btnNotificacao", "item", {{"i", 2}});
    const std::string consulta = s.Mensagem();
    if (k.pode) {
      EXPECT_NE(consulta, "Você não tem permissão para consultar agendamentos de transporte!");
      EXPECT_GT(gateways.sms.Pedidos().size(), pedidos);
    } else {
      EXPECT_EQ(consulta, "Você não tem permissão para consultar agendamentos de transporte!");
      EXPECT_EQ(gateways.sms.Pedidos().size(), 0u);
    }
    EXPECT_EQ(c.TopForm(), "frmTransportes_Agendados");
  }
}

TEST(TransportesAgendados, TheNoticeOfASavedBookingNamesItsCompanions) {
  Agendamentos s;
  s.AbreDia();
  s.NovaReserva();
  s.c->Click("sbAco_Incluir");
  s.EscolhePaciente("16");
  s.c->AnswerNext(mrYes);  // the notice
  s.c->Click("btnSalvar");
  const std::string texto = test::TextoUltimaImpressao(*s.c);
  for (const char* t : {"CONTROLE DE VIAGEM", "Viagem marcada para:", "10/03/2025", "05:00", "Consulta marcada para:",
                        "09:30", "GERALDO PHILIPE QUEIROZ", "CLÍNICA DE ESPECIALIDADES DO VALE", "ROSA MARIA ASSUNÇÃO"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
  EXPECT_EQ(s.Mensagem(), "Registro salvo com sucesso!");
}

TEST(TransportesAgendados, AGuideOfTheReferralScreenBecomesANewBooking) {
  Agendamentos s(
      {"INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, CD_UNIDADE, CD_DESTINO, DATA_AGENDADA, "
       "HORA_AGENDADA) VALUES (7001, 13, 1, 1, 32, '2025-03-18', '14:20')",
       "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, CD_UNIDADE, CD_DESTINO) VALUES (7002, "
       "12, 1, 1, 2)",
       "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, ID_GUIA_ENCA) VALUES "
       "(950, 12, 1, '2025-02-01', 7002)"});
  s.c->Run([] { AbreTela({"", "frmTransportes_Agendados", 7001}); });
  ASSERT_EQ(s.c->TopForm(), "frmTransportes_Agendados");
  EXPECT_EQ(s.c->Text("dbeNMATRICULA"), "13");
  EXPECT_EQ(s.c->Text("dbePACIENTE"), "GERALDO PHILIPE QUEIROZ");
  EXPECT_EQ(s.c->Text("dbeDATA"), "18/03/2025");
  EXPECT_EQ(s.c->Text("dbeDATASAIDA"), "18/03/2025");
  EXPECT_EQ(s.c->Text("dbeLUGAR"), "CENTRO DE DIAGNÓSTICO POR IMAGEM");
  s.c->Click("btnCancelar");
  s.c->Click("btnSair");
  // A guide already used asks first; without a scheduled date the day stays.
  s.c->Run([] { AbreTela({"", "frmTransportes_Agendados", 7002}); });
  ASSERT_TRUE(s.c->HasMessage());
  EXPECT_EQ(s.c->MessageText(), "Essa solicitação já foi usada no agendamento 950, deseja continuar?");
  s.c->Answer(mrYes);
  if (s.c->HasMessage()) s.c->Answer(mrNo);  // the patient's bookings ahead
  EXPECT_EQ(s.c->Text("dbeNMATRICULA"), "12");
  EXPECT_EQ(s.c->Text("dbeDATA"), "10/03/2025");
}

TEST(TransportesAgendados, TheMonthAgendaCountsTheUnitsBookingsAndHolidays) {
  Agendamentos s;
  TestClient& c = *s.c;
  c.Run([] { MainForm().aclMenu.Find("Age_Agenda_Transporte")->Execute(); });
  ASSERT_EQ(c.TopForm(), "frmAgenda_Transportes");
  EXPECT_EQ(c.Text("edCD_UNIDADE"), "1");
  EXPECT_FALSE(c.Visible("cdpAgenda"));
  auto eventos = [&](int dia) {
    std::vector<std::string> v;
    c.Run([&] {
      for (const TCalendarEvent* e : frmAgenda_Transportes().cdpAgenda.EventsOf(EncodeDate(2025, 3, dia)))
        v.push_back(std::to_string(e->CalendarId) + " " + e->Title);
    });
    return v;
  };
  // Before the first count "Agendar" counts; F4 counts again.
  c.Click("btnAgendar");
  EXPECT_FALSE(c.HasMessage());
  ASSERT_TRUE(c.Visible("cdpAgenda"));
  test::Executa(s.m.dbs.main, "DELETE FROM AGENDATRANSP WHERE CD_AGENDATRANSP = 904");
  EXPECT_EQ(eventos(12), (std::vector<std::string>{"3 1 Paciente"}));
  c.Key("edCD_MUNICIPIO", vk::F1 + 3);
  EXPECT_EQ(eventos(12), (std::vector<std::string>{"2 Nenhum"}));
  test::Executa(s.m.dbs.main,
                "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, DESTINO) VALUES (904, 15, 1, "
                "'2025-03-12', 2)");
  c.Click("btnCalendario");
  EXPECT_EQ(eventos(10), (std::vector<std::string>{"3 5 Pessoas", "4 3 Pac. 2 Acp."}));
  EXPECT_EQ(eventos(12), (std::vector<std::string>{"3 1 Paciente"}));
  EXPECT_EQ(eventos(11), (std::vector<std::string>{"2 Nenhum"}));
  EXPECT_EQ(eventos(19), (std::vector<std::string>{"1 DIA DO PADROEIRO", "2 Nenhum"}));
  EXPECT_EQ(eventos(21), (std::vector<std::string>{"2 Nenhum"}));  // the unit works that day
  c.Click("btnAgendar");
  EXPECT_EQ(s.Mensagem(), "Clique sobre o dia no calendário para agendar!");
  // A municipality: the destinations of it only; one without a destination is not counted.
  s.Sai("edCD_MUNICIPIO", "3199998");
  c.Click("btnBusca_Destino");
  ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
  c.Click("frmPesquisa_Simples.btnPesquisa");
  ASSERT_EQ(c.RowCount("frmPesquisa_Simples.dbgLista"), 1);
  EXPECT_EQ(c.Cell("frmPesquisa_Simples.dbgLista", 0, "LUGAR"), "HOSPITAL DA SERRA");
  c.Click("frmPesquisa_Simples.btncancel");
  test::FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmAgenda_Transportes");
  s.Sai("edCD_DESTINO", "55555");
  EXPECT_EQ(s.Mensagem(), "Destino Inválido!");
  c.Click("btnCalendario");
  EXPECT_EQ(eventos(10), (std::vector<std::string>{"3 1 Paciente"}));
  s.Sai("edCD_MUNICIPIO", "");
  c.Click("btnCalendario");

  // A day clicked opens its bookings with the filters; counted again on return.
  c.Post("cdpAgenda", "day", {{"v", "2025-03-10"}});
  ASSERT_EQ(c.TopForm(), "frmTransportes_Agendados");
  EXPECT_NE(c.Text("mmFiltros").find("Unidade: 1-"), std::string::npos) << c.Text("mmFiltros");
  EXPECT_EQ(c.RowCount("dbgLista"), 3);
  s.NovaReserva();
  s.c->AnswerNext(mrNo);
  c.Click("btnSalvar");
  test::FechaMensagens(c);
  c.Click("btnSair");
  ASSERT_EQ(c.TopForm(), "frmAgenda_Transportes");
  EXPECT_EQ(eventos(10), (std::vector<std::string>{"3 6 Pessoas", "4 4 Pac. 2 Acp."}));
}

TEST(TransportesAgendados, TheHandlersFollowTheUsersRightsOnTheAgenda) {
  Agendamentos s(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Age_Agenda_Transporte', "
       "'VEL', 'N', 'N', 'N')"});
  s.AbreDia();
  TestClient& c = *s.c;
  c.SelectRow("dbgLista", 0);
  struct Caso {
    void (TfrmTransportes_Agendados::*acao)();
    const char* mensagem;
  };
  const Caso casos[] = {
      {&TfrmTransportes_Agendados::Inserir, "Você não tem permissão para incluir agendamentos de transporte!"},
      {&TfrmTransportes_Agendados::Alterar, "Você não tem permissão para alterar agendamentos de transporte!"},
      {&TfrmTransportes_Agendados::Duplicar, "Você não tem permissão para duplicar agendamentos de transporte!"},
      {&TfrmTransportes_Agendados::Excluir, "Você não tem permissão para excluir agendamentos de transporte!"},
      {&TfrmTransportes_Agendados::Viagem, "Você não tem permissão para alterar agendamentos de transporte!"},
      {&TfrmTransportes_Agendados::EnviaTodos, "Você não tem permissão para notificar agendamentos de transporte!"},
  };
  for (const Caso& k : casos) {
    c.Run([&] { (frmTransportes_Agendados().*k.acao)(); });
    EXPECT_EQ(s.Mensagem(), k.mensagem);
    EXPECT_EQ(c.TopForm(), "frmTransportes_Agendados");
    bool editando = true;
    c.Run([&] { editando = dmVel().cdsAgeTra.State() != dsBrowse; });
    EXPECT_FALSE(editando) << k.mensagem;
  }
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDATRANSP WHERE CD_AGENDATRANSP = 901"), "1");
  // Whoever may not change bookings does not change the shared template either.
  c.Run([] { frmTransportes_Agendados().mmMensagem.SetText("OUTRA"); });
  c.Click("btnSair");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 0 AND TELA = 'AGENDA_TRANSPORTE'"), "0");
  EXPECT_EQ(s.Um("SELECT VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 1 AND TELA = 'AGENDA_TRANSPORTE' AND OPCAO = "
                 "'COMPROVANTE'"),
            "0");
}

TEST(TransportesAgendados, TheListingPrintsTheUnitsBookingsOfThePeriod) {
  Agendamentos s;
  TestClient& c = *s.c;
  // The agenda's Imprimir opens the listing without presets: every unit's.
  c.Run([] { MainForm().aclMenu.Find("Age_Agenda_Transporte")->Execute(); });
  ASSERT_EQ(c.TopForm(), "frmAgenda_Transportes");
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmRel_Agendamento_Transportes") << (c.HasMessage() ? c.MessageText() : "");
  c.Run([] { EXPECT_EQ(frmRel_Agendamento_Transportes().pCdUnidade, ""); });
  c.CloseForm("frmRel_Agendamento_Transportes");
  c.CloseForm("frmAgenda_Transportes");
  c.Run([] {
    TPedidoTela p{"", "frmRel_Agendamento_Transportes", 0};
    const Variant dia = Variant::FromDate(EncodeDate(2025, 3, 10));
    AbreTela(p.Com("CD_UNIDADE", Variant(std::string("1"))).Com("DATA1", dia).Com("DATA2", dia));
  });
  ASSERT_EQ(c.TopForm(), "frmRel_Agendamento_Transportes") << (c.HasMessage() ? c.MessageText() : "");
  // The listing shows the month so far whatever day was written; the unit stays.
  EXPECT_EQ(c.Text("edData1"), "01/03/2025");
  EXPECT_EQ(c.Text("edData2"), "10/03/2025");
  c.Run([] { EXPECT_EQ(frmRel_Agendamento_Transportes().pCdUnidade, "1"); });
  c.Choose("cbFiltro", "Data Saída");
  c.Type("edData1", "2025-03-10");
  c.Click("btnImprimir");
  const std::string texto = test::TextoUltimaImpressao(c);
  for (const char* t : {"Relação de Viagens agendadas", "LUIZ FELIPE YAMAMOTO", "ROSA MARIA ASSUNÇÃO", "HOSPITAL DA SERRA",
                        "Período de: 10/03/2025 até 10/03/2025"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
}

TEST(TransportesAgendados, TheAgendasDefaultsThePatientsWindowsAndTheCompanionKeys) {
  Agendamentos s({"UPDATE CADSOCIAL SET CELULAR = '(38)99777-1234' WHERE NMATRICULA = 13",
                  "UPDATE AGENDATRANSP_TIPO SET COR_GRID = 'clYellow' WHERE CD_AGENDATRANSP_TIPO = 2"});
  TestClient& c = *s.c;
  c.Run([] {
    TPedidoTela p{"", "frmTransportes_Agendados", 0};
    AbreTela(p.Com("DIA", Variant::FromDate(EncodeDate(2025, 3, 10)))
                 .Com("CD_UNIDADE", Variant(std::string("1")))
                 .Com("CD_DESTINO", Variant(std::string("77")))
                 .Com("CD_VAGA", Variant(std::string("2"))));
  });
  ASSERT_EQ(c.TopForm(), "frmTransportes_Agendados");
  // The list of the destination only, its row in its vacancy type's colour, the needs as boxes.
  EXPECT_EQ(s.Coluna("dbgLista", "CD_AGENDATRANSP"), (std::vector<std::string>{"902"}));
  EXPECT_NE(c.CellRaw("dbgLista", 0, 1).dump().find("\"bg\":\"#FFFF00\""), std::string::npos)
      << c.CellRaw("dbgLista", 0, 1).dump();
  // The agenda's destination and vacancy type go into a new booking.
  c.Click("btnParametros");
  c.Choose("cbFaltas", "Sim");
  c.Choose("cbHistorico", "Sim");
  c.Click("btnOkParametros");
  c.Click("btnIncluir");
  EXPECT_EQ(c.Text("dbeDESTINO"), "77");
  EXPECT_EQ(c.Text("dbeCD_AGENDATRANSP_TIPO"), "2");
  EXPECT_FALSE(c.Visible("dbcFLG_REALIZOU"));
  // Leaving the patient: his no-shows, then his history, then the phone from his mobile.
  s.Sai("dbeNMATRICULA", "13");
  EXPECT_EQ(c.TopForm(), "frmFaltas_Transporte");
  c.CloseForm("frmFaltas_Transporte");
  EXPECT_EQ(c.TopForm(), "frmMostra_Paciente_Transporte");
  c.CloseForm("frmMostra_Paciente_Transporte");
  ASSERT_EQ(c.TopForm(), "frmTransportes_Agendados");
  EXPECT_EQ(c.Text("dbeFONE"), "(38)99777-1234");
  // The companions' keys: Insert adds (the search), F2 changes, Delete removes.
  c.Key("dbgAcompanhantes", vk::Insert);
  s.EscolhePaciente("16");
  c.Key("dbgAcompanhantes", vk::Insert);
  s.EscolhePaciente("17");
  EXPECT_EQ(s.Coluna("dbgAcompanhantes", "NMATRICULA_ACOMP"), (std::vector<std::string>{"16", "17"}));
  c.Key("dbgAcompanhantes", vk::F1 + 1);
  s.EscolhePaciente("12");
  EXPECT_EQ(s.Coluna("dbgAcompanhantes", "NM_ACOMPANHANTE"),
            (std::vector<std::string>{"ROSA MARIA ASSUNÇÃO", "CECÍLIA MENDES ROCHA"}));
  c.Key("dbgAcompanhantes", vk::Delete);
  EXPECT_EQ(s.Coluna("dbgAcompanhantes", "NMATRICULA_ACOMP"), (std::vector<std::string>{"16"}));
  // Cancelled: nothing written, the list's booking back.
  c.Click("btnCancelar");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDATRANSP WHERE NMATRICULA = 13"), "0");
  EXPECT_EQ(c.Text("dbeNMATRICULA"), "16");
}
