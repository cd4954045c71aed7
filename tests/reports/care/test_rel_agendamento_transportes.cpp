// The transport bookings report over bookings of April 2019 written by the test: the
// person counts whatever the rows' order, the pick-up address texts, the hidden
// observation, each criterion with its required code, the attendance choices, the
// summary with a booking without driver, a Layout entry's empty run, the screen's
// opener and the driver's list against a fixture.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_agendamento_transportes.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Destinations 9901 and 9902 in Monte Claro do Vale, 9903 in Serra do Vale; drivers T91
// and T92, van V91. 99801 (patient 6, picked up at the square, two companions, its
// observation hidden) and 99802 (patient 7, missed) leave on 10/04 at 08:00; 99803
// (patient 6, one companion, attended) on 12/04; 99804 on 12/04 has no driver nor
// vehicle; 99805 of unit 2 leaves on 15/04, booked in May.
const char* const kTransportes[] = {
    "UPDATE CADSOCIAL SET ENDERECO = 'RUA DAS FLORES', NUMERO = '10', COMPLEMENTO = 'CASA', CD_BAIRRO = NULL "
    "WHERE NMATRICULA = 6",
    "UPDATE CADSOCIAL SET ENDERECO = 'RUA DO SOL', NUMERO = '22', COMPLEMENTO = NULL, CD_BAIRRO = NULL "
    "WHERE NMATRICULA = 7",
    "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR, CD_MUNICIPIO) VALUES (9901, 'HOSPITAL REGIONAL DO VALE', '3199998')",
    "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR, CD_MUNICIPIO) VALUES (9902, 'CLÍNICA DO RIM', '3199998')",
    "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR, CD_MUNICIPIO) VALUES (9903, 'POLICLÍNICA DA SERRA', '3199999')",
    "INSERT INTO CADFUNC (CD_FUNC, NOME) VALUES ('T91', 'JOÃO BATISTA RAMOS')",
    "INSERT INTO CADFUNC (CD_FUNC, NOME) VALUES ('T92', 'SÔNIA MARIA CAMPOS')",
    "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, PLACA) VALUES ('V91', 'VAN DO TESTE', 'TST-9A91')",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATAAGEND, DATA, HORA, DATASAIDA, HORASAIDA, "
    "DESTINO, CD_FUNC, CD_VEICULO, BUSCAR, ONDE_BUSCAR, OBSERVACAO, FLG_OCULTAR_OBS, FLG_REALIZOU) VALUES (99801, 6, 1, "
    "'2019-04-01 14:30', '2019-04-10', '10:00', '2019-04-10', '08:00', 9901, 'T91', 'V91', 'T', 'PRAÇA DA MATRIZ', "
    "'SEGREDO', 'S', NULL)",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATAAGEND, DATA, HORA, DATASAIDA, HORASAIDA, "
    "DESTINO, CD_FUNC, CD_VEICULO, BUSCAR, OBSERVACAO, FLG_OCULTAR_OBS, FLG_REALIZOU) VALUES (99802, 7, 1, "
    "'2019-04-02 09:00', '2019-04-10', '11:00', '2019-04-10', '08:00', 9902, 'T91', 'V91', 'F', 'LEVAR EXAMES', 'N', "
    "'N')",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATAAGEND, DATA, HORA, DATASAIDA, HORASAIDA, "
    "DESTINO, CD_FUNC, CD_VEICULO, FLG_REALIZOU) VALUES (99803, 6, 1, '2019-04-02 10:00', '2019-04-12', '09:30', "
    "'2019-04-12', '06:00', 9903, 'T92', 'V91', 'S')",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATAAGEND, DATA, HORA, DATASAIDA, HORASAIDA, "
    "DESTINO) VALUES (99804, 7, 1, '2019-04-03 10:00', '2019-04-12', '09:00', '2019-04-12', '06:00', 9901)",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATAAGEND, DATA, HORA, DATASAIDA, HORASAIDA, "
    "DESTINO, CD_FUNC, CD_VEICULO) VALUES (99805, 7, 2, '2019-05-01 10:00', '2019-04-15', '10:00', '2019-04-15', "
    "'07:00', 9903, 'T92', 'V91')",
    "INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NM_ACOMPANHANTE) VALUES (99801, 1, 'ANA PAULA RIBEIRO')",
    "INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NM_ACOMPANHANTE) VALUES (99801, 2, 'DANIEL RIBEIRO')",
    "INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NM_ACOMPANHANTE) VALUES (99803, 1, 'CARLA DIAS')",
};

struct SessaoTransp {
  TestClock relogio{EncodeDate(2019, 4, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Agendamento_Transportes* f = nullptr;
  const std::string p = "frmRel_Agendamento_Transportes.";
  explicit SessaoTransp(TPedidoTela pedido = {"", "frmRel_Agendamento_Transportes", 0},
                        std::initializer_list<const char*> antes = {}) {
    for (const char* sql : kTransportes) test::Executa(m.dbs.main, sql);
    for (const char* sql : antes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([&] { AbreTela(std::move(pedido)); });
    c->Run([&] { f = &frmRel_Agendamento_Transportes(); });
  }
  // The bookings listed (each once, in order), the run as the Layout button's.
  std::string Agendas() {
    std::string ultimo;
    return test::LinhasRel(*c, *f, [&ultimo](TClientDataSet& d) {
      const std::string a = d.FieldByName("CD_AGENDATRANSP").AsString();
      if (a < "99800" || a > "99899" || a == ultimo) return std::string();
      ultimo = a;
      return a;
    });
  }
  // Per booking of the test: persons/patients/companions summed over its rows, after
  // the counts ran over the rows in `ordem`.
  std::map<int, std::string> Contagens(const std::string& ordem) {
    std::map<int, std::string> r;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      f->cdsRel.SetIndexFieldNames(ordem);
      f->ContaPessoas();
      std::map<int, std::array<int, 3>> soma;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next()) {
        const int a = f->cdsRel.FieldByName("CD_AGENDATRANSP").AsInteger();
        if (a < 99800 || a > 99899) continue;
        auto& s = soma[a];
        s[0] += f->cdsRel.FieldByName("TOTPESSOAS").AsInteger();
        s[1] += f->cdsRel.FieldByName("TOTPACIENTES").AsInteger();
        s[2] += f->cdsRel.FieldByName("TOTACOMP").AsInteger();
      }
      for (auto& [a, s] : soma) r[a] = std::to_string(s[0]) + "/" + std::to_string(s[1]) + "/" + std::to_string(s[2]);
      f->cdsRel.Close();
    });
    return r;
  }
  void Periodo(const char* de, const char* ate) {
    c->Type(p + "edData1", de);
    c->Type(p + "edData2", ate);
  }
};

}  // namespace

TEST(RelAgendamentoTransportes, CountsAddressesAndObservationsWhateverTheOrder) {
  SessaoTransp s;
  TestClient& c = *s.c;
  s.Periodo("2019-04-01", "2019-04-30");
  c.Choose(s.p + "cbFiltro", "Data Saída");
  // Two companions give 2 + 1 whichever companion's row comes first; none gives 1. The
  // booking without driver and vehicle is not listed.
  for (const char* ordem : {"NM_ACOMPANHANTE", "NM_ACOMPANHANTE DESC", "DATASAIDA"}) {
    const std::map<int, std::string> esperado = {{99801, "3/1/2"}, {99802, "1/1/0"}, {99803, "2/1/1"}, {99805, "1/1/0"}};
    EXPECT_EQ(s.Contagens(ordem), esperado) << ordem;
  }
  // The pick-up address with and without the patient's own; the hidden observation.
  struct Caso {
    bool endereco;
    const char* e99801;
    const char* e99802;
  };
  for (const Caso& k : {Caso{true, "RUA DAS FLORES, 10 CASA -  *** Buscar em PRAÇA DA MATRIZ", "RUA DO SOL, 22  - "},
                        Caso{false, " *** Buscar em PRAÇA DA MATRIZ", ""}}) {
    c.Check(s.p + "cbEndereco", k.endereco);
    std::map<int, std::string> texto, obs;
    c.Run([&] {
      s.f->cdsRel.Tag = 1;
      s.f->btnImprimirClick();
      s.f->cdsRel.Tag = 0;
      s.f->ContaPessoas();
      for (s.f->cdsRel.First(); !s.f->cdsRel.Eof(); s.f->cdsRel.Next()) {
        const int a = s.f->cdsRel.FieldByName("CD_AGENDATRANSP").AsInteger();
        texto[a] = s.f->cdsRel.FieldByName("ENDERECO_COMPLETO").AsString();
        obs[a] = s.f->cdsRel.FieldByName("OBSERVACAO").AsString();
      }
      s.f->cdsRel.Close();
    });
    EXPECT_EQ(texto[99801], k.e99801);
    EXPECT_EQ(texto[99802], k.e99802);
    EXPECT_EQ(obs[99801], "");
    EXPECT_EQ(obs[99802], "LEVAR EXAMES");
  }
}

TEST(RelAgendamentoTransportes, EachCriterionItsCodeAndTheAttendance) {
  SessaoTransp s;
  TestClient& c = *s.c;
  // The show: the first of the month to today, "Paciente" with its panel alone.
  EXPECT_EQ(c.Text(s.p + "edData1"), "01/04/2019");
  EXPECT_EQ(c.Text(s.p + "edData2"), "20/04/2019");
  EXPECT_TRUE(c.Visible(s.p + "pnPaciente"));
  EXPECT_FALSE(c.Visible(s.p + "pnDestino"));
  s.Periodo("2019-04-01", "2019-04-30");
  struct Caso {
    const char* filtro;
    std::vector<std::pair<const char*, const char*>> edits;
    const char* considerar;
    const char* agendas;
  };
  const Caso casos[] = {
      {"Paciente", {{"edNMATRICULA", "6"}}, "Todos os Pacientes Agendados", "99801 99803"},
      {"Destino", {{"edCD_MUNICIPIO", "3199998"}}, "Todos os Pacientes Agendados", "99801 99802"},
      {"Destino", {{"edCD_MUNICIPIO", ""}, {"edCD_DESTINO", "9903"}}, "Todos os Pacientes Agendados", "99803 99805"},
      {"Motorista", {{"edCD_MOTORISTA", "T92"}}, "Todos os Pacientes Agendados", "99803 99805"},
      {"Veículo", {{"edCD_VEICULO", "V91"}}, "Somente Pacientes que Compareceram", "99801 99803 99805"},
      {"Data Agendamento", {}, "Todos os Pacientes Agendados", "99801 99802 99803"},
      {"Data Saída", {}, "Somente Pacientes Faltosos", "99802"},
      {"Data Saída", {{"edHora", "08:00:00"}}, "Todos os Pacientes Agendados", "99801 99802"},
  };
  for (const Caso& k : casos) {
    c.Choose(s.p + "cbFiltro", k.filtro);
    c.Choose(s.p + "cbCompareceu", k.considerar);
    for (auto [e, t] : k.edits) c.Run([&] { s.f->Find<TEdit>(e)->SetText(t); });
    EXPECT_EQ(s.Agendas(), k.agendas) << k.filtro << " " << k.considerar;
    EXPECT_EQ(test::MensagemRel(c), "") << k.filtro;
  }
  c.Run([&] { s.f->edHora.SetText(""); });
  // The required codes, each with its own message; an invalid time is refused.
  struct Exigido {
    const char* filtro;
    const char* edit;
    const char* mensagem;
  };
  for (const Exigido& k : {Exigido{"Paciente", "edNMATRICULA", "Informe a matrícula do paciente!"},
                           Exigido{"Destino", "edCD_DESTINO", "Informe o município ou o destino a pesquisar"},
                           Exigido{"Motorista", "edCD_MOTORISTA", "Informe o código do motorista"},
                           Exigido{"Veículo", "edCD_VEICULO", "Informe o código do veículo"}}) {
    c.Choose(s.p + "cbFiltro", k.filtro);
    c.Run([&] { s.f->Find<TEdit>(k.edit)->SetText(""); });
    c.Click(s.p + "btnImprimir");
    EXPECT_EQ(test::MensagemRel(c), k.mensagem);
  }
  c.Choose(s.p + "cbFiltro", "Data Saída");
  c.Run([&] { s.f->edHora.SetText("25:99:00"); });
  c.Click(s.p + "btnImprimir");
  EXPECT_NE(test::MensagemRel(c).find("Horário inválido"), std::string::npos);
  c.Run([&] {
    s.f->edHora.SetText("");
    s.f->edData1.SetDate(0);
  });
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o período para o relatório!");
  // Unknown codes clear code and name.
  c.Choose(s.p + "cbFiltro", "Motorista");
  c.Type(s.p + "edCD_MOTORISTA", "ZZ9");
  c.Post(s.p + "edCD_MOTORISTA", "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Motorista não encontrado");
  EXPECT_EQ(c.Text(s.p + "edCD_MOTORISTA"), "");
  c.Type(s.p + "edCD_MOTORISTA", "T91");
  c.Post(s.p + "edCD_MOTORISTA", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.p + "edNOME_MOTORISTA"), "JOÃO BATISTA RAMOS");
  EXPECT_TRUE(c.Visible(s.p + "pnMotorista"));
  EXPECT_FALSE(c.Visible(s.p + "pnPaciente"));
}

TEST(RelAgendamentoTransportes, TheSummaryKeepsABookingWithoutDriver) {
  SessaoTransp s;
  TestClient& c = *s.c;
  s.Periodo("2019-04-12", "2019-04-12");
  c.Choose(s.p + "cbFiltro", "Resumo");
  EXPECT_EQ(test::LinhasRel(c, *s.f,
                            [](TClientDataSet& d) {
                              const std::string l = d.FieldByName("LUGAR").AsString();
                              if (l != "HOSPITAL REGIONAL DO VALE" && l != "POLICLÍNICA DA SERRA") return std::string();
                              return d.FieldByName("MUNICIPIO").AsString() + "|" + l + "|" +
                                     d.FieldByName("MOTORISTA").AsString() + "|" + d.FieldByName("TOTAL").AsString();
                            }),
            "MONTE CLARO DO VALE|HOSPITAL REGIONAL DO VALE||1 SERRA DO VALE|POLICLÍNICA DA SERRA|SÔNIA MARIA CAMPOS|1");
}

TEST(RelAgendamentoTransportes, TheScreensOpenerALayoutEntryAndTheDriversList) {
  // The transport-bookings screen's unit stays for the session; its day gives way to the
  // month so far.
  SessaoTransp s(TPedidoTela{"", "frmRel_Agendamento_Transportes", 0}
                     .Com("CD_UNIDADE", Variant("1"))
                     .Com("DATA1", Variant::FromDate(EncodeDate(2019, 4, 15)))
                     .Com("DATA2", Variant::FromDate(EncodeDate(2019, 4, 15))));
  TestClient& c = *s.c;
  EXPECT_EQ(c.Text(s.p + "edData1"), "01/04/2019");
  EXPECT_EQ(c.Text(s.p + "edData2"), "20/04/2019");
  s.Periodo("2019-04-01", "2019-04-30");
  c.Choose(s.p + "cbFiltro", "Motorista");
  c.Run([&] { s.f->edCD_MOTORISTA.SetText("T92"); });
  EXPECT_EQ(s.Agendas(), "99803");  // 99805 is of unit 2
  // A Layout entry prepares the columns without rows: the driver's code becomes "0".
  c.Run([&] { s.f->LayoutDoMenu(2); });
  EXPECT_EQ(c.TopForm(), "frmRelatorios");
  c.Click("frmRelatorios.btnSair");
  EXPECT_EQ(c.Text(s.p + "edCD_MOTORISTA"), "0");
  c.Run([&] {
    s.f->cdsRel.Tag = 1;
    s.f->btnImprimirClick();
    EXPECT_TRUE(s.f->cdsRel.Active());
    EXPECT_TRUE(s.f->cdsRel.IsEmpty());
    EXPECT_NE(s.f->cdsRel.FindField("TOTPESSOAS"), nullptr);
    s.f->cdsRel.Tag = 0;
    s.f->cdsRel.Close();
  });
  // The driver's list printed, with the observations typed.
  c.Type(s.p + "edCD_MOTORISTA", "T91");
  c.Post(s.p + "edCD_MOTORISTA", "exit", nlohmann::json::object());
  c.Run([&] { s.f->mmOBSERVACAO.SetLines({"Saída em frente à unidade.", "Levar documento."}); });
  c.Click(s.p + "btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_transp_motorista.txt"))) << pdf;
  c.Type(s.p + "edData1", "2018-01-01");
  c.Type(s.p + "edData2", "2018-01-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir");
}

// Opened from the menu, the report lists every unit's bookings, in the lists and the
// summary, except for a user blocked from consolidated reports: his unit's only
// (99805 is of unit 2; 99804, without driver nor vehicle, is never listed).
TEST(RelAgendamentoTransportes, ABlockedUserListsOnlyTheCurrentUnit) {
  struct Caso {
    const char* nome;
    std::initializer_list<const char*> permissoes;
    const char* agendas;
    const char* policlinica;  // the summary's count of the destination of unit 2's booking
  } casos[] = {
      {"sem linhas", {}, "99801 99802 99803 99805", "2"},
      {"com o relatório",
       {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Rel_Agendamento_Transporte', 'VEL', "
        "'N', 'N', 'N')"},
       "99801 99802 99803 99805",
       "2"},
      {"bloqueado",
       {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Rel_Agendamento_Transporte', 'VEL', "
        "'N', 'N', 'N')",
        "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Vel_Bloquear_Rel_Consolidado', 'VEL', "
        "'N', 'N', 'N')"},
       "99801 99802 99803",
       "1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    SessaoTransp s({"", "frmRel_Agendamento_Transportes", 0}, k.permissoes);
    TestClient& c = *s.c;
    s.Periodo("2019-04-01", "2019-04-30");
    c.Choose(s.p + "cbFiltro", "Data Saída");
    EXPECT_EQ(s.Agendas(), k.agendas);
    c.Choose(s.p + "cbFiltro", "Resumo");
    EXPECT_EQ(test::LinhasRel(c, *s.f,
                              [](TClientDataSet& d) {
                                if (d.FieldByName("LUGAR").AsString() != "POLICLÍNICA DA SERRA") return std::string();
                                return d.FieldByName("TOTAL").AsString();
                              }),
              k.policlinica);
  }
}
