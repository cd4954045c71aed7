// Patients by reason of encounter over sheets of March 2025 written by the test: only
// sheets with a known reason, once per sheet; the filters (reason, professional, ages
// on the statement's days / 365, district padded and offered the search, unit scope),
// the orders, and the print grouped by reason with the age in calendar years.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/ui/messagebox.h"
#include "reports/care/f_rel_paciente_ciap.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Ana (born 1980) at unit 1: 9201 and 9206 for hypertension (K86), 9202 without a
// reason, 9203 with a reason missing from the table, 9204 at unit 2. Bia, born
// 2000-03-20, on 2025-03-19: 9130 days (25 by days / 365), 24 calendar years.
const char* const kFichasCiap[] = {
    "DELETE FROM FICHAATENDIMENTO WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9401, 'ANA TESTE MOTIVO', 'F', '1980-03-20', 'ANATESTEMOTIVO')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, CD_BAIRRO) "
    "VALUES (9402, 'BIA TESTE MOTIVO', 'F', '2000-03-20', 'BIATESTEMOTIVO', '00004')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CIAP_S) "
    "VALUES (1, 9201, '2025-03-10', '08:00', 9401, '0000001', '001', 2)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 9202, '2025-03-15', '08:00', 9401, '0000001', '001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CIAP_S) "
    "VALUES (1, 9203, '2025-03-16', '08:00', 9401, '0000001', '001', 999)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CIAP_S) "
    "VALUES (2, 9204, '2025-03-12', '08:00', 9401, '0000001', '001', 2)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CIAP_S) "
    "VALUES (1, 9205, '2025-03-19', '09:00', 9402, '0000002', '002', 4)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CIAP_S) "
    "VALUES (1, 9206, '2025-03-20', '08:00', 9401, '0000001', '001', 2)",
};

struct SessaoCiap {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Paciente_CIAP* f = nullptr;
  const std::string p = "frmRel_Paciente_CIAP.";
  SessaoCiap() {
    for (const char* sql : kFichasCiap) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Paciente_CIAP", 0}); });
    c->Run([&] { f = &frmRel_Paciente_CIAP(); });
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  void Sai(const char* edit, const char* texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // The sheets the print would list, as "NFICHA:IDADE".
  std::string Fichas() {
    std::string r;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next())
        r += (r.empty() ? "" : " ") + f->cdsRel.FieldByName("NFICHA").AsString() + ":" +
             f->cdsRel.FieldByName("IDADE").AsString();
    });
    return r;
  }
};

}  // namespace

TEST(RelPacienteCiap, OnlySheetsWithAKnownReasonAndTheFilters) {
  SessaoCiap s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Paciente_CIAP");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Somente a Atual");
  EXPECT_EQ(c.Text(s.p + "cbOrdem"), "Paciente e Data");
  // Grouped by reason (K86 before R74), a patient once per sheet.
  EXPECT_EQ(s.Fichas(), "9201:45 9206:45 9205:25");

  struct Caso {
    const char *edit, *texto, *fichas;
  };
  for (const Caso& k : std::vector<Caso>{{"dbeCD_SIA_S", "k86", "9201:45 9206:45"},
                                         {"edProfissional", "0000002", "9205:25"},
                                         {"edEspec", "001", "9201:45 9206:45"},
                                         {"edIdadeAte", "30", "9205:25"},
                                         {"edIdadeDe", "25", "9201:45 9206:45 9205:25"},
                                         {"edIdadeDe", "26", "9201:45 9206:45"},
                                         {"edMicroArea", "3", ""}}) {
    s.Sai(k.edit, k.texto);
    EXPECT_EQ(s.Msg(), "") << k.edit;
    EXPECT_EQ(s.Fichas(), k.fichas) << k.edit << "=" << k.texto;
    s.Sai(k.edit, "");
  }
  EXPECT_EQ(c.Text(s.p + "lblCD_SIA_S"), "");

  // A district is padded and named; unknown, it offers the search and No stays on it.
  s.Sai("edBairro", "4");
  EXPECT_EQ(c.Text(s.p + "edBairro"), "00004");
  EXPECT_EQ(c.Text(s.p + "deBairro"), "JARDIM AMÉRICA");
  EXPECT_EQ(s.Fichas(), "9205:25");
  c.AnswerNext(mrNo);
  s.Sai("edBairro", "77");
  EXPECT_EQ(c.Messages().back(), "Cadastro de bairro não existe!\nDeseja consultar?");
  EXPECT_EQ(c.Text(s.p + "edBairro"), "00077");
  EXPECT_EQ(c.Text(s.p + "deBairro"), "");
  s.Sai("edBairro", "");

  // An unknown reason warns and keeps the code; the unknown kind of attendance asks.
  s.Sai("dbeCD_SIA_S", "Z99");
  EXPECT_EQ(s.Msg(), "CIAP não encontrado!");
  EXPECT_EQ(c.Text(s.p + "dbeCD_SIA_S"), "Z99");
  s.Sai("dbeCD_SIA_S", "");
  c.AnswerNext(mrNo);
  s.Sai("edTipoAtend", "99");
  EXPECT_EQ(c.Messages().back(), "Código do tipo de atendimento não encontrado\nDeseja consultar ?");
  s.Sai("edTipoAtend", "");

  // Every unit, in date order.
  c.Choose(s.p + "cbUnidade", "Todas");
  c.Choose(s.p + "cbOrdem", "Data e Paciente");
  EXPECT_EQ(s.Fichas(), "9201:45 9204:45 9206:45 9205:25");
}

TEST(RelPacienteCiap, PrintGroupsByReasonWithCalendarAges) {
  SessaoCiap s;
  TestClient& c = *s.c;
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe a data inicial!");
  c.Type(s.p + "edData1", "2025-03-31");
  c.Type(s.p + "edData2", "2025-03-01");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "A data final deve ser maior ou igual à inicial!");
  c.Type(s.p + "edData1", "2025-03-01");
  c.Type(s.p + "edData2", "2025-03-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage());
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Diagnóstico de Morbidade por Paciente - Período: 01/03/2025 à 31/03/2025"), std::string::npos) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "CIAP: +K86 +HIPERTENSÃO SEM COMPLICAÇÕES")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Casos: +2")) << pdf;
  // Bia is 25 by the statement's days / 365 but 24 in calendar years.
  EXPECT_TRUE(test::Procura(pdf, "9402 +19/03/2025 +BIA TESTE MOTIVO +24 ")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral de Pacientes: +3")) << pdf;
}
