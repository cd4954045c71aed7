// The trip reports over a month of trips written by the test (March 2019): the panels
// of each report, each report's filters (a hidden one applied where its statement
// lists it), the comma list of main destinations, the ages at their rounding edge, the
// calculated fields, a trip without passengers, the counts by destination, the
// booking's columns, the companions, the messages and two prints against fixtures.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "reports/care/f_rel_viagens.h"
#include "reports/framework/f_relatorios.h"

using namespace vel;

namespace {

// Trips 99101 (05/03, "CAMPINAS, SAO PAULO", van VT1, driver DT1, 1000 -> 1300 km):
// Ana (born 10/03/1989: 29.98 years, one companion, her booking 99801) and Bento (missed);
// 99102 (10/03, "SOROCABA", VT2, DT2, odometer typed backwards): Bento with two
// companions; 99103 (20/03, "CAMPINAS", VT1, DT2) without passengers; 99104 in April.
// Entries: 99101 diesel 200.00, toll 15.50, a credit of 50.00; 99102 diesel 100.00.
const char* const kViagens[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, ENDERECO, NUMERO) "
    "VALUES (99901, 'ANA MARIA SOUZA', 'F', '1989-03-10', 'RUA UM', '10')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (99902, 'BENTO ALVES', 'M', '1950-01-01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO) "
    "VALUES (99903, 'CELIA DIAS', 'F', '2000-06-15', '700000000000001')",
    "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR) VALUES (9951, 'CLINICA ALFA')",
    "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR) VALUES (9952, 'HOSPITAL BETA')",
    "INSERT INTO CADFUNC (CD_FUNC, NOME, CARGO, RG) VALUES ('DT1', 'CARLOS TESTE', 'MOTORISTA', 'MG-111')",
    "INSERT INTO CADFUNC (CD_FUNC, NOME, CARGO, RG) VALUES ('DT2', 'BRUNO TESTE', 'MOTORISTA II', 'MG-222')",
    "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, PLACA) VALUES ('VT1', 'VAN TESTE UM', 'TST-0001')",
    "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, PLACA) VALUES ('VT2', 'VAN TESTE DOIS', 'TST-0002')",
    "INSERT INTO VIAGEM (CD_VIAGEM, DT_SAIDA, DT_CHEGADA, KM_SAIDA, KM_CHEGADA, DESTINO_PRINCIPAL, CD_VEICULO, "
    "CD_MOTORISTA) VALUES (99101, '2019-03-05', '2019-03-05', 1000, 1300, 'CAMPINAS, SAO PAULO', 'VT1', 'DT1')",
    "INSERT INTO VIAGEM (CD_VIAGEM, DT_SAIDA, DT_CHEGADA, KM_SAIDA, KM_CHEGADA, DESTINO_PRINCIPAL, CD_VEICULO, "
    "CD_MOTORISTA) VALUES (99102, '2019-03-10', '2019-03-10', 5000, 4900, 'SOROCABA', 'VT2', 'DT2')",
    "INSERT INTO VIAGEM (CD_VIAGEM, DT_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, CD_MOTORISTA) "
    "VALUES (99103, '2019-03-20', 'CAMPINAS', 'VT1', 'DT2')",
    "INSERT INTO VIAGEM (CD_VIAGEM, DT_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, CD_MOTORISTA) "
    "VALUES (99104, '2019-04-02', 'CAMPINAS', 'VT1', 'DT1')",
    "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATAAGEND, DATA, HORA, DATASAIDA, HORASAIDA, "
    "DESTINO, ONDE_BUSCAR) VALUES (99801, 99901, 1, '2019-03-01 08:00', '2019-03-05', '09:00', '2019-03-05', '05:45', "
    "9951, 'PRACA CENTRAL')",
    "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CD_AGENDATRANSP, CONT, QTD_ACOM, FLG_FALTOU) "
    "VALUES (99101, 99901, 99801, 9951, 1, 'N')",
    "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CONT, QTD_ACOM, FLG_FALTOU) "
    "VALUES (99101, 99902, 9952, 0, 'S')",
    "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CONT, QTD_ACOM, FLG_FALTOU) "
    "VALUES (99102, 99902, 9951, 2, 'N')",
    "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE, NMATRICULA_ACOMP, DS_PARENTESCO) "
    "VALUES (99101, 99901, 'CELIA DIAS', 99903, 'Filho(a)')",
    "INSERT INTO VIAGEM_TIPOS_LANCTOS (CD_VIAGEM_TP_LANCTO, DE_VIAGEM_TP_LANCTO, FLG_DEBITO_CREDITO, FLG_COMBUSTIVEL) "
    "VALUES (991, 'DIESEL TESTE', 'D', 'S')",
    "INSERT INTO VIAGEM_TIPOS_LANCTOS (CD_VIAGEM_TP_LANCTO, DE_VIAGEM_TP_LANCTO, FLG_DEBITO_CREDITO, FLG_COMBUSTIVEL) "
    "VALUES (992, 'PEDAGIO TESTE', 'D', 'N')",
    "INSERT INTO VIAGEM_TIPOS_LANCTOS (CD_VIAGEM_TP_LANCTO, DE_VIAGEM_TP_LANCTO, FLG_DEBITO_CREDITO, FLG_COMBUSTIVEL) "
    "VALUES (993, 'DIARIA TESTE', 'C', 'N')",
    "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL, CD_NOTA, DE_FORNECEDOR) "
    "VALUES (99101, 1, 991, 200.00, 'N1', 'POSTO A')",
    "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL, DE_FORNECEDOR) "
    "VALUES (99101, 2, 992, 15.50, 'PEDAGIO X')",
    "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL, DE_FORNECEDOR) "
    "VALUES (99101, 3, 993, 50.00, 'PREFEITURA')",
    "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL, CD_NOTA, DE_FORNECEDOR) "
    "VALUES (99102, 1, 991, 100.00, 'N2', 'POSTO B')",
};

struct SessaoViagens {
  TestClock relogio{EncodeDate(2019, 3, 31) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Viagens* f = nullptr;
  const std::string p = "frmRel_Viagens.";
  // `antes`: a statement of the test run before the session opens.
  explicit SessaoViagens(const char* antes = nullptr) {
    for (const char* sql : kViagens) test::Executa(m.dbs.main, sql);
    if (antes) test::Executa(m.dbs.main, antes);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([&] { AbreTela({"Rel_Viagens", "frmRel_Viagens", 0}); });
    c->Run([&] { f = &frmRel_Viagens(); });
    c->Type(p + "edDe", "2019-03-01");
    c->Type(p + "edAte", "2019-03-31");
  }
  void Item(int i) {
    c->Run([&] {
      f->cbEscolha.SetItemIndex(i);
      f->cbEscolhaChange();
    });
  }
  void Texto(TEdit& e, const char* t) {
    c->Run([&] { e.SetText(t); });
  }
  // The rows the print prepares, each as `campos` joined by "|" (the Layout run).
  std::string Linhas(std::initializer_list<const char*> campos, bool indica = false) {
    std::string r;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->cdsIndica.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      f->cdsIndica.Tag = 0;
      TClientDataSet& d = indica ? f->cdsIndica : f->cdsRel;
      if (!d.Active()) return;
      for (d.First(); !d.Eof(); d.Next()) {
        std::string l;
        for (const char* k : campos) l += (l.empty() ? "" : "|") + d.FieldByName(k).AsString();
        r += (r.empty() ? "" : " ") + l;
      }
      f->cdsRel.Close();
      f->cdsIndica.Close();
    });
    return r;
  }
};

}  // namespace

TEST(RelViagens, OpensOnTodayWithThePanelsOfEachReport) {
  SessaoViagens s;
  TestClient& c = *s.c;
  c.Run([&] { s.f->Close(); });
  c.Run([&] { AbreTela({"Rel_Viagens", "frmRel_Viagens", 0}); });
  EXPECT_EQ(c.Text(s.p + "edDe"), "31/03/2019");
  EXPECT_EQ(c.Text(s.p + "edAte"), "31/03/2019");
  EXPECT_EQ(c.Text(s.p + "cbEscolha"), "Relação de Viagens");
  EXPECT_EQ(c.Items(s.p + "cbEscolha").size(), 9u);
  c.Run([&] { s.f = &frmRel_Viagens(); });
  // Principal, Destino, Paciente, Veiculo, Motorista, Ordem, Indicador, Combustivel.
  const char* const paineis[] = {"pnDestino_Principal", "pnDestino", "pnPaciente",  "pnVeiculo",
                                 "pnMotorista",         "pnOrdem",   "pnIndicador", "chCombustivel"};
  const char* const esperado[] = {"11111100", "11111100", "10011100", "10011101", "00001000",
                                  "00000000", "00011010", "00011000", "11111100"};
  for (int i = 0; i < 9; ++i) {
    c.Choose(s.p + "cbEscolha", c.Items(s.p + "cbEscolha")[static_cast<size_t>(i)]);
    std::string v;
    for (const char* n : paineis) v += c.Visible(s.p + n) ? '1' : '0';
    EXPECT_EQ(v, esperado[i]) << i;
  }
  // The summary: the choice, the period and each filter typed, line by line.
  c.Type(s.p + "edPrincipal", "CAMPINAS");
  c.Type(s.p + "edMotorista", "DT1");
  c.Post(s.p + "edMotorista", "exit", nlohmann::json::object());
  c.Type(s.p + "edIdadeDe", "18");
  c.Choose(s.p + "cbSexo", "Feminino");
  c.Type(s.p + "edDe", "2019-03-01");
  c.Choose(s.p + "cbEscolha", "Resumo de Viagens");
  EXPECT_EQ(c.Text(s.p + "mmFiltro"),
            "Resumo de Viagens\r\nPeríodo: 01/03/2019 à 31/03/2019\r\nDestino Principal: CAMPINAS\r\n"
            "Obs.: Somente pacientes do sexo feminino)\r\nObs.: Somente pacientes com idade >= 18 anos\r\n"
            "Motorista: DT1-CARLOS TESTE");
}

TEST(RelViagens, EachReportAppliesItsOwnFilters) {
  SessaoViagens s;
  // Every filter typed: each statement binds the ones it lists, none spliced into its
  // text (the driver's panel is hidden for item 5, whose statement still lists him).
  s.Texto(s.f->edPrincipal, "CAMPINAS");
  s.Texto(s.f->edCodigoDe, "99100");
  s.Texto(s.f->edCodigoAte, "99199");
  s.Texto(s.f->edDestino, "9951");
  s.Texto(s.f->edPaciente, "99901");
  s.Texto(s.f->edIdadeDe, "1");
  s.Texto(s.f->edIdadeAte, "120");
  s.Texto(s.f->edVeiculo, "VT1");
  s.Texto(s.f->edMotorista, "DT1");
  const char* const esperado[] = {"2019-03-01|2019-03-31|%CAMPINAS%|99100|99199|9951|99901|1|120|VT1|DT1",
                                  "2019-03-01|2019-03-31|%CAMPINAS%|9951|99901|1|120|VT1|DT1",
                                  "2019-03-01|2019-03-31|%CAMPINAS%|VT1|DT1",
                                  "2019-03-01|2019-03-31|%CAMPINAS%|VT1|DT1",
                                  "2019-03-01|2019-03-31|VT1|DT1",
                                  "2019-03-01|2019-03-31|VT1|DT1",
                                  "2019-03-01|2019-03-31|VT1|DT1",
                                  "2019-03-01|2019-03-31|VT1|DT1",
                                  "2019-03-01|2019-03-31|%CAMPINAS%|99100|99199|9951|99901|1|120|VT1|DT1"};
  for (int i = 0; i < 9; ++i) {
    s.Item(i);
    std::string valores, sql;
    s.c->Run([&] {
      TCondicoesRel c;
      ASSERT_TRUE(s.f->MontaSQL(sql, c));
      for (const auto& [nome, v] : c.Parametros())
        valores +=
            (valores.empty() ? "" : "|") + (v.IsDateLike() ? FormatDateTime("yyyy-mm-dd", v.AsDateTime()) : v.AsString());
    });
    EXPECT_EQ(valores, esperado[i]) << i;
    for (const char* t : {"CAMPINAS", "VT1", "DT1", "99901"}) EXPECT_EQ(sql.find(t), std::string::npos) << i << " " << t;
  }
  // Item 5 prints the driver typed earlier although his panel is hidden.
  s.Texto(s.f->edVeiculo, "");
  s.Item(5);
  EXPECT_FALSE(s.c->Visible(s.p + "pnMotorista"));
  EXPECT_EQ(s.Linhas({"CD_VIAGEM", "CD_ITEM", "VLR_TOTAL"}), "99101|1|-200 99101|2|-15,5 99101|3|50");
  s.Texto(s.f->edMotorista, "");
  EXPECT_EQ(s.Linhas({"CD_VIAGEM", "CD_ITEM"}), "99101|1 99101|2 99101|3 99102|1");
}

TEST(RelViagens, TheTripListSplitsItsDestinationsAndRoundsTheAge) {
  SessaoViagens s;
  s.Item(0);
  // Every trip of the month, the one without passengers too (0 patients); the
  // booking's columns of the passenger who had one.
  EXPECT_EQ(s.Linhas({"CD_VIAGEM", "NMATRICULA", "QTD_PACIENTE", "HORASAIDA", "ONDE_BUSCAR", "LUGAR"}),
            "99101|99901|1|05:45:00|PRACA CENTRAL|CLINICA ALFA 99101|99902|1|||HOSPITAL BETA "
            "99102|99902|1|||CLINICA ALFA 99103||0|||");
  struct Caso {
    int item;
    const char* principal;
    const char* viagens;
  };
  // Item 0 splits at commas (a doubled one counts once); item 2 takes the text whole.
  for (const Caso& k : {Caso{0, "SOROCABA,,SAO PAULO", "99101 99102"}, Caso{0, "CAMPINAS", "99101 99103"},
                        Caso{0, " SOROCABA , CAMPINAS ,", "99101 99102 99103"}, Caso{0, "SAO_PAULO", ""},
                        Caso{2, "SOROCABA,CAMPINAS", ""}, Caso{2, "CAMPINAS, SAO", "99101"}}) {
    s.Item(k.item);
    s.Texto(s.f->edPrincipal, k.principal);
    std::string viagens, ultima;
    for (const std::string& v : {s.Linhas({"CD_VIAGEM"})}) viagens = v;
    // One trip per passenger row: keep each trip once.
    std::string r;
    size_t pos = 0;
    while (pos < viagens.size()) {
      size_t e = viagens.find(' ', pos);
      if (e == std::string::npos) e = viagens.size();
      const std::string v = viagens.substr(pos, e - pos);
      if (v != ultima) r += (r.empty() ? "" : " ") + v;
      ultima = v;
      pos = e + 1;
    }
    EXPECT_EQ(r, k.viagens) << k.item << " " << k.principal;
  }
  s.Texto(s.f->edPrincipal, "");
  // Ana is 29.98 on 05/03/2019: 30 for items 0 and 1, 29 for item 8.
  struct Idade {
    int item;
    const char* de;
    const char* ate;
    const char* pacientes;
  };
  for (const Idade& k : {Idade{0, "30", "30", "99901"}, Idade{1, "30", "", "99901 99902 99902"}, Idade{1, "", "29", ""},
                         Idade{8, "30", "30", ""}, Idade{8, "29", "29", "99901"}, Idade{8, "60", "", "99902 99902"}}) {
    s.Item(k.item);
    s.Texto(s.f->edIdadeDe, k.de);
    s.Texto(s.f->edIdadeAte, k.ate);
    EXPECT_EQ(s.Linhas({"NMATRICULA"}), k.pacientes) << k.item << " " << k.de << "-" << k.ate;
  }
}

TEST(RelViagens, CalculatedFieldsCountsAndCompanions) {
  SessaoViagens s;
  // KM_RODADO never below 0 (99102 typed backwards, 99103 without odometer), QTD_PASS,
  // the initials.
  s.Item(0);
  EXPECT_EQ(s.Linhas({"CD_VIAGEM", "KM_RODADO", "QTD_PASS", "INICIAIS"}),
            "99101|300|2|AMS 99101|300|1|BA 99102|0|3|BA 99103|0|1|");
  // The difference of credits and debits is the same whether the debits come positive
  // (item 2) or negative (items 3 to 5).
  s.Item(2);
  EXPECT_EQ(s.Linhas({"CD_VIAGEM", "TOTAL_CREDITO", "TOTAL_DEBITO", "TOTAL_DIFERENCA"}),
            "99101|50|215,5|-165,5 99102||100|-100 99103|||0");
  s.Item(3);
  EXPECT_EQ(s.Linhas({"CD_VIAGEM", "VLR_TOTAL", "TOTAL_DEBITO", "TOTAL_DIFERENCA"}),
            "99102|-100|-100|-100 99101|-200|-215,5|-165,5 99101|-15,5|-215,5|-165,5 99101|50|-215,5|-165,5");
  s.c->Check(s.p + "chCombustivel", true);
  EXPECT_EQ(s.Linhas({"CD_VIAGEM", "DE_VIAGEM_TP_LANCTO"}), "99102|DIESEL TESTE 99101|DIESEL TESTE");
  // Item 4 by driver's name.
  s.Item(4);
  EXPECT_EQ(s.Linhas({"MOTORISTA", "CD_ITEM"}), "BRUNO TESTE|1 CARLOS TESTE|1 CARLOS TESTE|2 CARLOS TESTE|3");
  // Item 6 by each of its four criteria.
  s.Item(6);
  struct Indicador {
    const char* por;
    const char* linhas;
  };
  for (const Indicador& k :
       {Indicador{"Dest. Principal", "CAMPINAS|1 CAMPINAS, SAO PAULO|1 SOROCABA|1"},
        Indicador{"Motorista", "BRUNO TESTE|2 CARLOS TESTE|1"}, Indicador{"Veículo", "VAN TESTE DOIS|1 VAN TESTE UM|2"},
        Indicador{"Dest. Paciente", "CLINICA ALFA|2 HOSPITAL BETA|1"}}) {
    s.c->Choose(s.p + "cbIndicador", k.por);
    EXPECT_EQ(s.Linhas({"PARAMETRO", "QUANTIDADE"}, true), k.linhas) << k.por;
  }
  // Item 7: the trips of each destination beside its passengers, under the same
  // vehicle and driver.
  s.Item(7);
  EXPECT_EQ(s.Linhas({"PARAMETRO", "QUANTIDADE", "PASSAGEIROS", "ACOMPANHANTES"}, true),
            "CAMPINAS|1|0| CAMPINAS, SAO PAULO|1|2|1 SOROCABA|1|1|2");
  s.Texto(s.f->edMotorista, "DT2");
  EXPECT_EQ(s.Linhas({"PARAMETRO", "QUANTIDADE", "PASSAGEIROS"}, true), "CAMPINAS|1|0 SOROCABA|1|1");
  s.Texto(s.f->edMotorista, "");
  // Item 8: each passenger with his companions, in the patient's order.
  s.Item(8);
  EXPECT_EQ(s.Linhas({"PACIENTE", "ACOMPANHANTE_NOME", "ACOMPANHANTE_CNS", "INICIAIS"}),
            "ANA MARIA SOUZA|CELIA DIAS|700000000000001|AMS BENTO ALVES|||BA BENTO ALVES|||BA");
}

TEST(RelViagens, MessagesAndRefusedInput) {
  SessaoViagens s;
  TestClient& c = *s.c;
  c.Run([&] { s.f->cbEscolha.SetItemIndex(-1); });
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Selecione o Tipo de Relatório!");
  c.Click(s.p + "btnLayout");
  EXPECT_EQ(test::MensagemRel(c), "Primeiro escolha um relatório para alterar o layout!");
  s.Item(0);
  c.Run([&] { s.f->edAte.SetDate(0); });
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o período para o relatório!");
  c.Type(s.p + "edAte", "2019-03-31");
  // A trip number, age or code that is no whole number is refused before any statement.
  struct Recusa {
    TEdit* e;
    const char* texto;
    const char* mensagem;
  };
  for (const Recusa& k :
       {Recusa{&s.f->edCodigoDe, "12a", "Código inválido"}, Recusa{&s.f->edIdadeAte, "dez", "Idade inválida"},
        Recusa{&s.f->edPaciente, "1.5", "Código inválido"}}) {
    s.Texto(*k.e, k.texto);
    c.Click(s.p + "btnImprimir");
    EXPECT_NE(test::MensagemRel(c).find(k.mensagem), std::string::npos) << k.texto;
    s.Texto(*k.e, "");
  }
  // Unknown codes are cleared with their messages.
  struct Codigo {
    const char* edit;
    const char* descricao;
    const char* mensagem;
  };
  for (const Codigo& k : {Codigo{"edDestino", "deDestino", "Destino não encontrado"},
                          Codigo{"edMotorista", "deMotorista", "Motorista não encontrado"},
                          Codigo{"edPaciente", "dePaciente", "Paciente não encontrado"},
                          Codigo{"edVeiculo", "deVeiculo", "Veículo não encontrado"}}) {
    c.Type(s.p + k.edit, "987654");
    c.Post(s.p + k.edit, "exit", nlohmann::json::object());
    EXPECT_EQ(test::MensagemRel(c), k.mensagem);
    EXPECT_EQ(c.Text(s.p + k.edit), "");
    EXPECT_EQ(c.Text(s.p + k.descricao), "");
  }
  c.Type(s.p + "edVeiculo", "VT2");
  c.Post(s.p + "edVeiculo", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.p + "deVeiculo"), "VAN TESTE DOIS");
  // Nothing in the period.
  c.Type(s.p + "edDe", "2018-01-01");
  c.Type(s.p + "edAte", "2018-01-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
  // The Layout button marks both datasets, the chosen item's is filled for the manager
  // (the counts in cdsIndica, the trips in cdsRel), nothing prints, and both close.
  c.Type(s.p + "edDe", "2019-03-01");
  c.Type(s.p + "edAte", "2019-03-31");
  c.Type(s.p + "edVeiculo", "");
  for (int item : {7, 0}) {
    s.Item(item);
    c.Click(s.p + "btnLayout");
    ASSERT_EQ(c.TopForm(), "frmRelatorios") << item;
    c.Run([&] {
      EXPECT_EQ(frmRelatorios()._Origem, item == 7 ? "RELVIAGEM7" : "RELVIAGEM0");
      EXPECT_EQ(frmRelatorios()._Relatorio, item == 7 ? &s.f->repDestino : &s.f->repViagens);
      EXPECT_EQ(s.f->cdsRel.Tag + s.f->cdsIndica.Tag, 2) << item;
      TClientDataSet& cheio = item == 7 ? s.f->cdsIndica : s.f->cdsRel;
      EXPECT_TRUE(cheio.Active() && !cheio.IsEmpty()) << item;
    });
    c.Click("frmRelatorios.btnSair");
    c.Run([&] {
      for (TClientDataSet* d : {&s.f->cdsRel, &s.f->cdsIndica}) {
        EXPECT_FALSE(d->Active()) << item << d->Name();
        EXPECT_EQ(d->Tag, 0) << item << d->Name();
      }
    });
    EXPECT_FALSE(c.HasMessage());
  }
  EXPECT_EQ(test::TextoUltimaImpressao(c), "");
}

TEST(RelViagens, PrintsTheTripListAndTheAccountsPerDriver) {
  SessaoViagens s;
  TestClient& c = *s.c;
  s.Item(0);
  c.Click(s.p + "btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_viagens.txt"))) << pdf;
  s.Item(4);
  c.Click(s.p + "btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_viagens_contas.txt"))) << pdf;
  // "Sem Acompanhante" where a passenger travelled alone.
  s.Item(8);
  c.Click(s.p + "btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Sem Acompanhante"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("CELIA DIAS"), std::string::npos) << pdf;
}

TEST(RelViagens, AnErrorReadingTheCompanionsIsShownAndNothingPrints) {
  SessaoViagens s("ALTER TABLE VIAGEM_ACOMPANHANTES DROP NMATRICULA_ACOMP");
  TestClient& c = *s.c;
  s.Item(8);
  const size_t antes = c.Downloads().size();
  c.Click(s.p + "btnImprimir");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_NE(test::MensagemRel(c).find("NMATRICULA_ACOMP"), std::string::npos);
  EXPECT_EQ(c.Downloads().size(), antes);
  EXPECT_EQ(c.TopForm(), "frmRel_Viagens");
}
