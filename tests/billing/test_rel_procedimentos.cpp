// The general procedure report over May 2025 at unit 1 written by the test: a procedure
// on two sheets (one without a plan), on a sheet whose professional is unknown (never
// counted), in an other attendance of quantity 2 and in production of 3 without a sheet:
// one line of 7, or under each plan; the code as a whole code or a prefix, the value
// tables and their totals, the plan filter, bad input and both prints.
#include <gtest/gtest.h>

#include "billing/f_rel_procedimentos_faixa_etaria.h"
#include "billing/f_rel_procedimentos_geral.h"
#include "billing/f_rel_procedimentos_lancamentos.h"
#include "billing/f_rel_procedimentos_membros.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "reports/care/linhas_rel.h"
#include "support/expressao.h"

using namespace vel;

namespace {

const char* const kProcedimentos[] = {
    "UPDATE CADPROCED SET VALOR = 2.50, VALOR_PAR = 10.00 WHERE CD_PROCED = '0301100039'",
    "UPDATE CADPROCED SET VALOR = NULL, VALOR_PAR = 5.00 WHERE CD_PROCED = '0214010015'",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 9801, '2025-05-05', '08:00', 6, '0000001', '001')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, VALOR) VALUES (1, 9801, 1, '0301100039', 2.00)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9802, '2025-05-06', '08:00', 7, '0000001', '001', 2)",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9802, 1, '0301100039')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9802, 2, '0214010015')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9803, '2025-05-07', '08:00', 8, '9999999', '001', 1)",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9803, 1, '0301100039')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9804, '2025-05-08', '08:00', 9, '0000002', '002', 1)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (98041, 1, 9804, '0301100039', 2)",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, CD_MEDICO, CD_ESPEC, VALOR) "
    "VALUES (1, 98001, '2025-05-09', 6, '0301100039', 3, '0000001', '001', 2.20)",
};

struct SessaoProcedimentos {
  TestClock relogio{EncodeDate(2025, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Procedimentos_Geral* f = nullptr;
  const std::string p = "frmRel_Procedimentos_Geral.";
  SessaoProcedimentos() {
    test::Executa(m.dbs.main,
                  "DELETE FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND NFICHA IN (SELECT NFICHA FROM "
                  "FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND DATA BETWEEN '2025-05-01' AND '2025-05-31')");
    test::Executa(m.dbs.main,
                  "DELETE FROM PROCEDSADT WHERE CD_UNIDADE = 1 AND NFICHA IN (SELECT NFICHA FROM SADT WHERE "
                  "CD_UNIDADE = 1 AND DATA BETWEEN '2025-05-01' AND '2025-05-31')");
    for (const char* t : {"FICHAATENDIMENTO", "PRODUCAO", "SADT"})
      test::Executa(m.dbs.main, std::string("DELETE FROM ") + t + " WHERE DATA BETWEEN '2025-05-01' AND '2025-05-31'");
    for (const char* sql : kProcedimentos) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Procedimentos_Geral", 0}); });
    c->Run([&] { f = &frmRel_Procedimentos_Geral(); });
    c->Type(p + "edData1", "2025-05-01");
    c->Type(p + "edData2", "2025-05-31");
  }
  // "[plan:]code=quantity", in the statement's order.
  std::string Linhas() {
    return test::LinhasRel(*c, *f, [](TClientDataSet& d) {
      const TField* plano = d.FindField("CD_CONVENIO");
      return (plano ? plano->AsString() + ":" : std::string()) + d.FieldByName("CD_PROCED").AsString() + "=" +
             d.FieldByName("QTD").AsString();
    });
  }
};

}  // namespace

TEST(RelProcedimentosGeral, TheThreeSourcesCountedAndGrouped) {
  SessaoProcedimentos s;
  TestClient& c = *s.c;
  EXPECT_EQ(c.Text(s.p + "cbValor"), "Valor da tabela do SUS");
  EXPECT_EQ(s.Linhas(), "0214010015=1 0301100039=7");
  c.Check(s.p + "cxAgrupado", true);
  EXPECT_EQ(s.Linhas(), "1:0301100039=6 2:0214010015=1 2:0301100039=1");
  // Plan 1 takes the sheet without a plan and the production without a sheet.
  c.Type(s.p + "edConvenio", "1");
  c.Post(s.p + "edConvenio", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.p + "deConvenio"), "SUS");
  EXPECT_EQ(s.Linhas(), "1:0301100039=6");
  c.Type(s.p + "edConvenio", "77");
  c.Post(s.p + "edConvenio", "exit", nlohmann::json::object());
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(c.Text(s.p + "deConvenio"), "");
  EXPECT_EQ(s.Linhas(), "");
  c.Type(s.p + "edConvenio", "x");
  c.Click(s.p + "btnImprimir");
  EXPECT_NE(test::MensagemRel(c).find("inválido"), std::string::npos);
  c.Type(s.p + "edConvenio", "");
  c.Check(s.p + "cxAgrupado", false);
  // The code: ten characters match whole, fewer as a prefix; a quote is only a character.
  struct Caso {
    const char* codigo;
    const char* linhas;
  };
  for (const Caso& k : {Caso{"0301100039", "0301100039=7"}, Caso{"0301", "0301100039=7"}, Caso{"02", "0214010015=1"},
                        Caso{"030110003", "0301100039=7"}, Caso{"03'", ""}}) {
    c.Type(s.p + "edProced", k.codigo);
    EXPECT_EQ(s.Linhas(), k.linhas) << k.codigo;
  }
  c.Type(s.p + "edProced", "");
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe um período para a impressão!");
  c.Type(s.p + "edData1", "2025-07-01");
  c.Type(s.p + "edData2", "2025-07-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}

TEST(RelProcedimentosGeral, TheValuesTheirTotalsAndThePrints) {
  SessaoProcedimentos s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Procedimentos Realizados - Período: 01/05/2025 à 31/05/2025 - Tabela SUS"))
      << pdf;
  EXPECT_TRUE(test::Procura(pdf, "0301100039 +AFERIÇÃO DE PRESSÃO ARTERIAL.* 2,50 +7 +17,50")) << pdf;
  // No value in the table: an empty unit value, a total of 0,00, the quantity counted.
  EXPECT_TRUE(test::Procura(pdf, "0214010015 +GLICEMIA CAPILAR +1 +0,00")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral: +8 +17,50")) << pdf;
  c.Run([&] {
    ASSERT_TRUE(s.f->cdsRel.Locate("CD_PROCED", Variant("0301100039")));
    EXPECT_DOUBLE_EQ(s.f->cdsRel.FieldByName("TOTAL_SUS").AsFloat(), 17.5);
    EXPECT_DOUBLE_EQ(s.f->cdsRel.FieldByName("TOTAL_PART").AsFloat(), 70.0);
    EXPECT_DOUBLE_EQ(s.f->cdsRel.FieldByName("SOMA_SP").AsFloat(), 87.5);
  });
  c.Choose(s.p + "cbValor", "Valor da tabela Particular");
  c.Check(s.p + "cxAgrupado", true);
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "- Tabela Particular")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "\n *1 +SUS")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "0301100039 .* 10,00 +6 +60,00")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral: +8 +75,00")) << pdf;
}

namespace {

// A member opened on May 2025; its rows as "number:code:quantity:value:current value".
using FormMembro = TfrmRel_Base& (*)();
std::string LinhasMembro(SessaoProcedimentos& s, const char* tela, FormMembro form) {
  s.c->Run([tela] { AbreTela({"", tela, 0}); });
  s.c->Type(std::string(tela) + ".edData1", "2025-05-01");
  s.c->Type(std::string(tela) + ".edData2", "2025-05-31");
  TfrmRel_Base* f = nullptr;
  s.c->Run([&] { f = &form(); });
  const auto valor = [](TClientDataSet& d, const char* campo) {
    const TField* v = d.FindField(campo);
    return !v || v->IsNull() ? std::string("-") : FormatFloat("0.00", v->AsFloat());
  };
  const std::string r = test::LinhasRel(
      *s.c, *f,
      [&](TClientDataSet& d) {
        return d.FieldByName("NFICHA").AsString() + ":" + d.FieldByName("CD_PROCED").AsString().substr(0, 4) + ":" +
               d.FieldByName("QTD").AsString() + ":" + valor(d, "VALOR") + ":" + valor(d, "VALOR_ATUAL");
      },
      true);
  s.c->Click(std::string(tela) + ".btnCancelar");
  return r;
}

}  // namespace

TEST(RelProcedimentosMembros, EachMembersRowsQuantitiesAndValues) {
  SessaoProcedimentos s;
  // Both values are a unit value times the record's quantity, in every member: the sheet's
  // stored value (2,00 on 9801, none on 9802), the SUS table's 2,50 for the other
  // attendance of 2, the entry's 2,20 for production of 3; the current value from the table.
  struct Caso {
    const char* tela;
    FormMembro form;
    const char* linhas;
  };
  const Caso casos[] = {
      // By patient: every source joined to a known patient and specialty; production valued
      // at the table; the unknown professional's sheet counted (no professional joined).
      {"frmRel_Procedimentos_Paciente", +[]() -> TfrmRel_Base& { return frmRel_Procedimentos_Paciente(); },
       "98001:0301:3:7,50:7,50 9801:0301:1:2,00:2,50 9802:0214:1:-:- 9802:0301:1:-:2,50 9803:0301:1:-:2,50 9804:0301:2:5,00:5,00"},
      // By professional: a sheet needs a known professional.
      {"frmRel_Procedimentos_Profissional", +[]() -> TfrmRel_Base& { return frmRel_Procedimentos_Profissional(); },
       "98001:0301:3:6,60:7,50 9801:0301:1:2,00:2,50 9802:0214:1:-:- 9802:0301:1:-:2,50 9804:0301:2:5,00:5,00"},
      {"frmRel_Procedimentos_Medico_Municipio", +[]() -> TfrmRel_Base& { return frmRel_Procedimentos_Medico_Municipio(); },
       "98001:0301:3:6,60:7,50 9801:0301:1:2,00:2,50 9802:0214:1:-:- 9802:0301:1:-:2,50 9804:0301:2:5,00:5,00"},
      // By specialty: the other attendance counts its quantity too.
      {"frmRel_Procedimentos_Especialidade", +[]() -> TfrmRel_Base& { return frmRel_Procedimentos_Especialidade(); },
       "98001:0301:3:6,60:7,50 9801:0301:1:2,00:2,50 9802:0214:1:-:- 9802:0301:1:-:2,50 9803:0301:1:-:2,50 9804:0301:2:5,00:5,00"},
      {"frmRel_Procedimentos_Espec_Prof", +[]() -> TfrmRel_Base& { return frmRel_Procedimentos_Espec_Prof(); },
       "98001:0301:3:-:- 9801:0301:1:-:- 9802:0214:1:-:- 9802:0301:1:-:- 9803:0301:1:-:- 9804:0301:2:-:-"},
  };
  for (const Caso& k : casos) EXPECT_EQ(LinhasMembro(s, k.tela, k.form), k.linhas) << k.tela;
}

TEST(RelProcedimentosMembros, OrdersSyntheticBandsTitlesAndKeptOptions) {
  SessaoProcedimentos s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Procedimentos_Profissional.";
  c.Run([] { AbreTela({"", "frmRel_Procedimentos_Profissional", 0}); });
  TfrmRel_Procedimentos_Profissional* f = nullptr;
  c.Run([&] { f = &frmRel_Procedimentos_Profissional(); });
  c.Type(p + "edData1", "2025-05-01");
  c.Type(p + "edData2", "2025-05-31");
  // Each order as its caption reads.
  c.Choose(p + "cbOrdem", "Data/Proced./Profissional");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  std::string pdf = test::TextoUltimaImpressao(c);
  c.Run([&] { EXPECT_EQ(f->cdsRel.IndexFieldNames(), "DATA;CD_PROCED;CD_MEDICO;"); });
  EXPECT_TRUE(test::Procura(pdf,
                            "Relação de Procedimentos por Profissional - Período: 01/05/2025 à 31/05/2025 - "
                            "Analítico - Tabela SUS"))
      << pdf;
  // The subtotals on the header lines: the professional's, the procedure's quantity.
  EXPECT_TRUE(test::Procura(pdf, "Profissional: +0000001 +MARINA ALVES PEREIRA +[0-9,]+ +[0-9,]+")) << pdf;
  c.Choose(p + "cbOrdem", "Data/Profissional/Proced.");
  c.Choose(p + "cbTipo", "Sintético");
  c.Choose(p + "cbValor", "Valor da tabela Particular");
  c.Click(p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  c.Run([&] { EXPECT_EQ(f->cdsRel.IndexFieldNames(), "DATA;CD_MEDICO;CD_PROCED;"); });
  EXPECT_TRUE(test::Procura(pdf, "- Sintético - Tabela Particular")) << pdf;
  // Kept for the user at close, read at the next opening.
  c.Click(p + "btnCancelar");
  c.Run([&] {
    f->cbOrdem.SetItemIndex(0);
    f->cbTipo.SetItemIndex(0);
    f->cbValor.SetItemIndex(0);
  });
  c.Run([] { AbreTela({"", "frmRel_Procedimentos_Profissional", 0}); });
  EXPECT_EQ(c.Text(p + "cbOrdem"), "Data/Profissional/Proced.");
  EXPECT_EQ(c.Text(p + "cbTipo"), "Sintético");
  EXPECT_EQ(c.Text(p + "cbValor"), "Valor da tabela Particular");
  c.Click(p + "btnCancelar");
  // A municipality names itself in the header of the members that have it.
  c.Run([] { AbreTela({"", "frmRel_Procedimentos_Especialidade", 0}); });
  const std::string e = "frmRel_Procedimentos_Especialidade.";
  c.Type(e + "edData1", "2025-05-01");
  c.Type(e + "edData2", "2025-05-31");
  c.Type(e + "edMunicipio", "3199999");
  c.Post(e + "edMunicipio", "exit", nlohmann::json::object());
  c.Click(e + "btnImprimir");
  const std::string msg = test::MensagemRel(c);
  pdf = test::TextoUltimaImpressao(c);
  if (msg.empty()) EXPECT_TRUE(test::Procura(pdf, "Apenas Município de SERRA DO VALE")) << pdf;
  else EXPECT_EQ(msg, "Nada a imprimir!");
}

TEST(RelProcedimentosFaixa, EachRecordInTheBandOfItsOwnDate) {
  SessaoProcedimentos s;
  TestClient& c = *s.c;
  // Patient 6 is 80 on the sheet and on the production of 3; 7 is 11; 8 turns five on the
  // sheet's date; 9 has no birth date (the other attendance of 2).
  for (const char* sql : {"UPDATE CADSOCIAL SET DATANASCIMENTO = '1945-05-01' WHERE NMATRICULA = 6",
                          "UPDATE CADSOCIAL SET DATANASCIMENTO = '2014-05-06' WHERE NMATRICULA = 7",
                          "UPDATE CADSOCIAL SET DATANASCIMENTO = '2020-05-07' WHERE NMATRICULA = 8",
                          "UPDATE CADSOCIAL SET DATANASCIMENTO = NULL WHERE NMATRICULA = 9"})
    test::Executa(s.m.dbs.main, sql);
  const std::string p = "frmRel_Procedimentos_Faixa.";
  c.Run([] { AbreTela({"", "frmRel_Procedimentos_Faixa", 0}); });
  TfrmRel_Procedimentos_Faixa* f = nullptr;
  c.Run([&] { f = &frmRel_Procedimentos_Faixa(); });
  c.Type(p + "edData1", "2025-05-01");
  c.Type(p + "edData2", "2025-05-31");
  const auto faixas = [&] {
    std::string r;
    c.Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      for (f->cdsFxEta.First(); !f->cdsFxEta.Eof(); f->cdsFxEta.Next()) {
        r += (r.empty() ? "" : " ") + f->cdsFxEta.FieldByName("cdsFxEtaProced").AsString() + ":";
        for (const char* b : {"Menor1ano", "5a9", "10a12", "10a14", "80oumais", "Total"})
          r += std::string(b) + "=" + f->cdsFxEta.FieldByName(std::string("cdsFxEta") + b).AsString() + ",";
      }
    });
    return r;
  };
  // The hidden 10-12 band grows with 10-14; the total counts the record once.
  EXPECT_EQ(faixas(),
            "0214010015:Menor1ano=0,5a9=0,10a12=1,10a14=1,80oumais=0,Total=1, "
            "0301100039:Menor1ano=2,5a9=1,10a12=1,10a14=1,80oumais=4,Total=8,");
  c.Type(p + "edProcedimento", "0214");
  EXPECT_EQ(faixas(), "0214010015:Menor1ano=0,5a9=0,10a12=1,10a14=1,80oumais=0,Total=1,");
  c.Type(p + "edEspecialidade", "001");
  c.Post(p + "edEspecialidade", "exit", nlohmann::json::object());
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Estatística de Procedimentos Por Faixa Etária")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Período: 01/05/2025 à 31/05/2025\n *Especialidade: [A-Z]+.*\n *Procedimento: 0214"))
      << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Totais( +[0-9]+)+ +1\n")) << pdf;
  c.Type(p + "edData1", "2025-07-01");
  c.Type(p + "edData2", "2025-07-31");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
  c.Type(p + "edData1", "");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o período para a impressão!");
}

TEST(RelProcedimentosLancamentos, TheFourListsOfOneExactCode) {
  SessaoProcedimentos s;
  TestClient& c = *s.c;
  for (const char* sql :
       {"INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, CD_MEDICO, CD_ESPEC) "
        "VALUES (1, 98002, '2025-05-10', 7, '0301100039', 2, '0000001', '001')",
        "DELETE FROM VACINA WHERE DATA BETWEEN '2025-05-01' AND '2025-05-31'",
        // Applied here, pending here, applied at unit 2: the first alone is an entry.
        "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_PROCED) "
        "VALUES (98101, 6, 1, '2025-05-12', 4, 1, 'S', '0301100039')",
        "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_PROCED) "
        "VALUES (98102, 6, 1, '2025-05-20', 4, 2, 'N', '0301100039')",
        "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_PROCED) "
        "VALUES (98103, 7, 2, '2025-05-12', 4, 1, 'S', '0301100039')"})
    test::Executa(s.m.dbs.main, sql);
  const std::string p = "frmRel_Procedimentos_Lancamentos.";
  c.Run([] { AbreTela({"", "frmRel_Procedimentos_Lancamentos", 0}); });
  TfrmRel_Procedimentos_Lancamentos* f = nullptr;
  c.Run([&] { f = &frmRel_Procedimentos_Lancamentos(); });
  c.Type(p + "edData1", "2025-05-01");
  c.Type(p + "edData2", "2025-05-31");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o procedimento!");
  const auto listas = [&] {
    std::string r;
    c.Run([&] {
      f->cdsFA.Tag = 1;
      f->btnImprimirClick();
      f->cdsFA.Tag = 0;
      for (TClientDataSet* d : {&f->cdsFA, &f->cdsProd, &f->cdsSadt, &f->cdsVac})
        r += std::to_string(d->Active() ? d->RecordCount() : -1) + " ";
      r += "= " + std::to_string(f->TotalGeral());
    });
    return r;
  };
  c.Type(p + "edProcedimento", "0301100039");
  // Two productions of 3 and 2 add 5; the pending dose and unit 2's never.
  EXPECT_EQ(listas(), "3 2 1 1 = 10");
  // Every order clause runs on the database.
  for (const char* ordem : {"Paciente", "Família", "Data "}) {
    c.Choose(p + "cbOrdem", ordem);
    EXPECT_EQ(listas(), "3 2 1 1 = 10") << ordem;
  }
  c.Type(p + "edProcedimento", "030110003");
  EXPECT_EQ(listas(), "0 0 0 0 = 0");
  c.Type(p + "edProcedimento", "0301100039");
  c.Post(p + "edProcedimento", "exit", nlohmann::json::object());
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Lançamentos por Procedimento no Período: 01/05/2025 à 31/05/2025")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Procedimento: 0301100039-AFERIÇÃO DE PRESSÃO ARTERIAL")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Lançamentos em Produção Diária: +5")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Lançamentos em Vacinação: +1")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total geral de lançamentos: +10")) << pdf;
  // A period without entries prints the four empty sections and 0.
  c.Type(p + "edData1", "2025-07-01");
  c.Type(p + "edData2", "2025-07-31");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Total geral de lançamentos: +0")) << pdf;
}
