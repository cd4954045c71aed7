// The referral summary over guides of March 2025 written by the test: the filters as a
// table with their description lines, the vacancy type "Não Informado", lists of types
// and statuses (one built with the searches), the service filters of both reports, a
// guide with two appointments once, "Liberação" by either date, and the prints.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/ui/types.h"
#include "reports/care/f_rel_resumo_solicitacoes.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// 9901 cardiology (160, a referral) for patient 6, status 1, vacancy '01', two appointments
// in April; 9902 abdominal ultrasound (161, a request) for 7 without status nor vacancy
// type, regulated on 02/04; 9903 laboratory (162) for 6, status 2, service 1 (blood count);
// 9904 of February.
const char* const kGuias[] = {
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
    "CD_MEDICO, CD_ENCA_TIPO_VAGA, CD_DESTINO) VALUES (9901, 6, 160, '2025-03-10', 1, 1, '0000001', '01', 1)",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, CD_MEDICO, "
    "DT_REGULADO) VALUES (9902, 7, 161, '2025-03-12', 2, '0000002', '2025-04-02')",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
    "CD_MEDICO, CD_ENCA_TIPO_VAGA) VALUES (9903, 6, 162, '2025-03-20', 2, 1, '0000001', '02')",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
    "CD_MEDICO) VALUES (9904, 6, 160, '2025-02-20', 1, 1, '0000001')",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9903, 1, 1)",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9903, 2, 2)",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, ID_GUIA_ENCA, DATAAGEND) VALUES (99901, 1, 6, 9901, "
    "'2025-04-03')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, ID_GUIA_ENCA, DATAAGEND) VALUES (99902, 1, 6, 9901, "
    "'2025-04-10')",
};

struct SessaoResumo {
  TestClock relogio{EncodeDate(2025, 4, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Resumo_Solicitacoes* f = nullptr;
  const std::string p = "frmRel_Resumo_Solicitacoes.";
  SessaoResumo() {
    test::Executa(m.dbs.main, "DELETE FROM AGENDA WHERE ID_GUIA_ENCA IS NOT NULL AND DATAAGEND < '2025-06-01'");
    for (const char* sql : kGuias) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Resumo_Solicitacoes", 0}); });
    c->Run([&] { f = &frmRel_Resumo_Solicitacoes(); });
    c->Type(p + "edDATA_DE", "2025-03-01");
    c->Type(p + "edDATA_ATE", "2025-03-31");
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  void Sai(const std::string& edit, const char* texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // The guides listed (only the test's, 99xx), in order, and the description lines.
  std::string Guias(std::string* linhas = nullptr) {
    std::string r;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next()) {
        const int g = f->cdsRel.FieldByName("ID_GUIA_ENCA").AsInteger();
        if (g >= 9900 && g < 10000) r += (r.empty() ? "" : " ") + std::to_string(g);
      }
      f->cdsRel.Close();
      if (linhas) {
        linhas->clear();
        for (const std::string& l : f->Descricoes()) *linhas += l + "|";
      }
    });
    return r;
  }
};

}  // namespace

TEST(RelResumoSolicitacoes, TheFiltersAndTheirLines) {
  SessaoResumo s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Resumo_Solicitacoes");
  std::string linhas;
  // " NÃO INFORMADO" sorts first; then by the status's name.
  EXPECT_EQ(s.Guias(&linhas), "9902 9903 9901");
  EXPECT_EQ(linhas, "Período de 01/03/2025 até 31/03/2025|");
  struct Caso {
    const char *edit, *texto, *guias, *linha;
  };
  for (const Caso& k : std::vector<Caso>{
           {"edPACIENTE", "7", "9902", "Paciente: 7 - "},
           {"edTIPOS_ENCA", "160", "9901", "Tipo de Encaminhamento: 160 - CONSULTA EM CARDIOLOGIA"},
           {"edTIPOS_ENCA", "160,162", "9903 9901", "Tipos de Encaminhamento: 160,162"},
           {"edSTATUS", "2", "9903", "Status: 2 - AGENDADO"},
           {"edTIPO_VAGA", "01", "9901", "Tipo Vaga: 01 - "},
           {"edUNID_SOLIC", "2", "9902", "Unidade Solicitante: 2 - ESF VILA NOVA"},
           {"edProfissional", "0000002", "9902", "Médico Solicitante: 0000002 - JOSÉ ROBERTO NUNES"},
           // The status report has no service join: the guide's items are looked into.
           {"edSERVICO", "1", "9903", "Serviço: 1 - HEMOGRAMA COMPLETO"},
       }) {
    s.Sai(k.edit, k.texto);
    EXPECT_EQ(s.Msg(), "") << k.edit;
    EXPECT_EQ(s.Guias(&linhas), k.guias) << k.edit << "=" << k.texto;
    EXPECT_NE(linhas.find(k.linha), std::string::npos) << linhas;
    s.Sai(k.edit, "");
  }
  // "Não Informado" keeps the guides without vacancy type, unless a type is typed.
  c.Check(s.p + "chNulo", true);
  EXPECT_EQ(s.Guias(&linhas), "9902");
  EXPECT_NE(linhas.find("Tipo Vaga: Ignorado"), std::string::npos);
  s.Sai("edTIPO_VAGA", "02");
  EXPECT_EQ(s.Guias(), "9903");
  s.Sai("edTIPO_VAGA", "");
  c.Check(s.p + "chNulo", false);
  c.Choose(s.p + "cbNatureza", "Solicitações (SADT)");
  EXPECT_EQ(s.Guias(), "9902 9903");
  c.Choose(s.p + "cbNatureza", "Ambas");
  // A list with an unknown code names it; a code that is no number stops the print.
  s.Sai("edSTATUS", "1,77");
  EXPECT_EQ(s.Msg(), "Status/Situação não encontrado: 77");
  c.Type(s.p + "edSTATUS", "1,x");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Status/Situação inválido: x");
  c.Type(s.p + "edSTATUS", "");
  s.Sai("edMICROAREA", "fa");
  EXPECT_EQ(c.Text(s.p + "edMICROAREA"), "fa");
  s.Sai("edMICROAREA", "3");
  EXPECT_EQ(c.Text(s.p + "edMICROAREA"), "03");
  s.Sai("edMICROAREA", "");
  c.Type(s.p + "edDATA_DE", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o período para a emissão.");
}

TEST(RelResumoSolicitacoes, DatesOfTheAppointmentAndTheServiceReport) {
  SessaoResumo s;
  TestClient& c = *s.c;
  // "Liberação": an appointment or the regulation in April; the guide of two
  // appointments once.
  c.Type(s.p + "edDATA_DE", "2025-04-01");
  c.Type(s.p + "edDATA_ATE", "2025-04-30");
  c.Choose(s.p + "cbData", "Liberação");
  EXPECT_EQ(s.Guias(), "9902 9901");
  c.Choose(s.p + "cbData", "Solicitação");
  EXPECT_EQ(s.Guias(), "");
  // The service report: a guide per service of its items.
  c.Type(s.p + "edDATA_DE", "2025-03-01");
  c.Type(s.p + "edDATA_ATE", "2025-03-31");
  c.Choose(s.p + "cbMODELO", "Resumo por Status e Serviço");
  EXPECT_EQ(s.Guias(), "9902 9903 9903 9901");
  s.Sai("edSERVICO", "2");
  EXPECT_EQ(s.Guias(), "9903");
  s.Sai("edSERVICO", "");
  // A list of three statuses built with the search.
  c.Check(s.p + "chMaisStatus", true);
  for (const char* nome : {"AGUARDANDO AGENDAMENTO", "AGENDADO", "RESULTADO DISP"}) {
    c.Click(s.p + "sbBusca_Status");
    ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
    c.Type("edConteudo", nome);
    c.Click("btnPesquisa");
    ASSERT_EQ(c.RowCount("dbgLista"), 1) << nome;
    c.Key("dbgLista", vk::Return);
  }
  EXPECT_EQ(c.Text(s.p + "edSTATUS"), "1,2,3");
}

TEST(RelResumoSolicitacoes, ThePrintsByStatusAndByService) {
  SessaoResumo s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Resumo de Encaminhamentos e Solicitações")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Período de 01/03/2025 até 31/03/2025")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "NÃO INFORMADO")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "9901 +10/03/2025 +MARIA DA CONCEIÇÃO SOUZA +CONSULTA EM CARDIOLOGIA")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Solicitções")) << pdf;
  c.Choose(s.p + "cbMODELO", "Resumo por Status e Serviço");
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "HEMOGRAMA COMPLETO +0202020380")) << pdf;
  c.Type(s.p + "edDATA_DE", "2020-01-01");
  c.Type(s.p + "edDATA_ATE", "2020-01-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir...");
}
