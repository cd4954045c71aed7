// The patient's history frame: built anew by "&1 - Histórico" of the consultation,
// with its tabs by the calling screen, the lists read when their tab opens, the
// attachments filtered by type and shown from the session's own cache folder under
// names no other session's files take.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "consultation/clinical/f_consulta_clinica_teste.h"
#include "consultation/clinical/fr_consulta_clinica_historico.h"
#include "consultation/clinical/sessao_consulta.h"
#include "platform/ui/session.h"

using namespace vel;
using vel::test::SessaoConsulta;
using vel::test::TextoPdf;

namespace {

using H = TfraConsulta_Clinica_Historico;

bool ContemHistoricoConsulta(const std::string& t, const std::string& parte) { return t.find(parte) != std::string::npos; }

// The file behind a session cache address.
std::filesystem::path Arquivo(SessaoConsulta& s, const std::string& url) {
  std::filesystem::path p;
  s.c->Run([&] { p = std::filesystem::path(Session::Current().CacheFolder()) / std::filesystem::path(url).filename(); });
  return p;
}

}  // namespace

// Which list tabs each calling screen shows.
TEST(HistoricoConsulta, TabsByTheCallingScreen) {
  SessaoConsulta s;
  s.Abre(960);
  struct Caso {
    const char* chamada;
    std::vector<H::Lista> ocultas;
    bool anexoEmAbas;
  } casos[] = {
      {"", {H::Vacinas, H::Transporte}, true},
      {"Prontuario", {}, true},
      {"Odonto", {H::Vacinas, H::Transporte}, false},
      {"Oftalmo",
       {H::Diagnosticos, H::Antropometria, H::Medicamentos, H::Laboratorio, H::Radiologia, H::Vacinas, H::Transporte},
       true},
  };
  for (const Caso& k : casos)
    s.Run([&] {
      auto& f = frmConsulta_Clinica_Teste().Create<H>("fraTeste");
      f.vNMatricula = 4;
      f.vChamada = k.chamada;
      f.UniFrameReady();
      for (int i = 0; i < H::kListas; ++i) {
        const bool oculta = std::find(k.ocultas.begin(), k.ocultas.end(), i) != k.ocultas.end();
        EXPECT_EQ(f.Aba(static_cast<H::Lista>(i)).TabVisible(), !oculta) << k.chamada << " " << i;
      }
      EXPECT_EQ(f.tsImagem.TabVisible(), k.anexoEmAbas) << k.chamada;
      EXPECT_EQ(f.pgcArquivo.ActivePage(), &f.tsPAtendimentos);
      EXPECT_EQ(f.pgcSinteticos.ActivePage(), &f.Aba(H::Procedimentos));
      frmConsulta_Clinica_Teste().Free(&f);
    });
}

// "&1 - Histórico" builds one frame for the sheet's patient each time; the lists
// read on their tab; the attachments filter by type and show from the session's
// cache folder.
TEST(HistoricoConsulta, ConsultationHistoryListsAndAttachments) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnHistorico");
  c.Click("btnConsulta");
  c.Click("btnHistorico");
  int frames = 0;
  s.Run([&] {
    for (TComponent* k : frmConsulta_Clinica_Teste().Components()) frames += dynamic_cast<H*>(k) != nullptr;
    EXPECT_EQ(frmConsulta_Clinica_Teste().fmeHistorico_Consulta->vNMatricula, 6);
  });
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(c.Text("fmeHistorico_Consulta.lbAtendimentos"), "");
  s.Run([] {
    const std::string pdf = frmConsulta_Clinica_Teste().fmeHistorico_Consulta->fmeHistorico.URL();
    EXPECT_NE(pdf.find("Historico-"), std::string::npos) << pdf;  // the printed history
  });
  // Nothing is read before its tab opens.
  s.Run([] { EXPECT_FALSE(frmConsulta_Clinica_Teste().fmeHistorico_Consulta->cdsOut.Active()); });
  c.ChooseTab("fmeHistorico_Consulta.pgcArquivo", 2);
  // Newest first: the production of the day, then the earlier consultation's procedure.
  ASSERT_EQ(c.RowCount("fmeHistorico_Consulta.dbgProcedimentos"), 2);
  EXPECT_EQ(c.Cell("fmeHistorico_Consulta.dbgProcedimentos", 0, "CD_PROCED"), "0214010015");
  EXPECT_EQ(c.Cell("fmeHistorico_Consulta.dbgProcedimentos", 1, "CD_PROCED"), "0301010064");
  EXPECT_FALSE(c.Mask().has_value());  // the "Aguarde..." went off again

  c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Diagnosticos);
  EXPECT_EQ(c.Cell("fmeHistorico_Consulta.dbgDiagnosticos", 0, "CD_CID"), "I10");
  c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Receitas);
  EXPECT_EQ(c.RowCount("fmeHistorico_Consulta.dbgReceitas"), 3);
  c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Administrados);
  // The doses given, not the pending ones.
  s.Run([] {
    TClientDataSet& a = frmConsulta_Clinica_Teste().fmeHistorico_Consulta->cdsAdm;
    for (a.First(); !a.Eof(); a.Next()) EXPECT_EQ(a.FieldByName("FLG_OK").AsString(), "S");
    EXPECT_TRUE(a.Locate("ID_CRONOGRAMA", Variant(10)));
    EXPECT_FALSE(a.Locate("ID_CRONOGRAMA", Variant(11)));
  });
  c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Atestados);
  EXPECT_TRUE(ContemHistoricoConsulta(c.Text("fmeHistorico_Consulta.dbmAtestadoDetalhes"), "MARIA DA CONCEIÇÃO SOUZA"));
  c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Agendamentos);
  ASSERT_GE(c.RowCount("fmeHistorico_Consulta.dbgAgendamentos"), 1);
  EXPECT_EQ(c.Cell("fmeHistorico_Consulta.dbgAgendamentos", 0, "TIPO"), "Consulta");

  c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Anexos);
  ASSERT_EQ(c.RowCount("fmeHistorico_Consulta.dbgAnexos"), 2);
  // The types of all her attachments, the X-ray's image among them; the list without it.
  EXPECT_EQ(c.Items("fmeHistorico_Consulta.cbFiltro"),
            (std::vector<std::string>{"Todos os Anexos", "RESULTADO DE EXAME", "RADIOLOGIA"}));
  EXPECT_EQ(c.Text("fmeHistorico_Consulta.lbAnexo"), "1/2");
  // The newest first: the electrocardiogram's PDF.
  std::string url;
  s.Run([&] { url = frmConsulta_Clinica_Teste().fmeHistorico_Consulta->fmeAnexo.URL(); });
  ASSERT_FALSE(url.empty());
  const std::filesystem::path pdf = Arquivo(s, url);
  EXPECT_EQ(pdf.filename().string().rfind("Anexo-", 0), 0u);
  EXPECT_TRUE(ContemHistoricoConsulta(TextoPdf(pdf.string()), "ELETROCARDIOGRAMA"));
  // The next one, an image: the PDF shown before is removed.
  c.Click("fmeHistorico_Consulta.btnProximo");
  EXPECT_EQ(c.Text("fmeHistorico_Consulta.lbAnexo"), "2/2");
  EXPECT_FALSE(std::filesystem::exists(pdf));
  std::string imagem;
  s.Run([&] { imagem = frmConsulta_Clinica_Teste().fmeHistorico_Consulta->imgAnexo.Url(); });
  EXPECT_EQ(std::filesystem::path(imagem).extension(), ".png");
  EXPECT_TRUE(std::filesystem::exists(Arquivo(s, imagem)));

  // Another session showing the same attachment writes a file of its own name.
  SessaoConsulta outra;
  outra.Abre(4);
  outra.c->Click("btnHistorico");
  outra.c->ChooseTab("fmeHistorico_Consulta.pgcArquivo", 2);
  outra.c->ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Anexos);
  std::string urlOutra;
  outra.Run([&] { urlOutra = frmConsulta_Clinica_Teste().fmeHistorico_Consulta->fmeAnexo.URL(); });
  EXPECT_NE(std::filesystem::path(urlOutra).filename(), std::filesystem::path(url).filename());
  EXPECT_NE(Arquivo(outra, urlOutra).parent_path(), Arquivo(s, imagem).parent_path());

  // The frame's files go with it: opening the history again builds a new one.
  c.Click("btnConsulta");
  c.Click("btnHistorico");
  EXPECT_FALSE(std::filesystem::exists(Arquivo(s, imagem)));
}

// The laboratory tab of Maria's consultation: her requisition's exams, the results of
// the chosen one and of its exam group with the ranges of her sex and age (49 at the request; the
// open-ended ranges for any sex taken on their bounded side only), and the print of
// the selected exam with the laboratory's report.
TEST(HistoricoConsulta, LaboratoryResultsWithNormalValuesAndThePrint) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnHistorico");
  c.ChooseTab("fmeHistorico_Consulta.pgcArquivo", 2);
  c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Laboratorio);
  EXPECT_FALSE(c.Mask().has_value());
  const std::string lista = "fmeHistorico_Consulta.dbgLaboratorio";
  ASSERT_EQ(c.RowCount(lista), 3);
  auto linha = [&](const char* exame) {
    for (int i = 0; i < c.RowCount(lista); ++i)
      if (c.Cell(lista, i, "EXAME") == exame) return i;
    ADD_FAILURE() << exame;
    return 0;
  };
  // Each exam's results with the ranges that apply, one a line.
  auto normais = [&] {
    std::vector<std::string> r;
    s.Run([&] {
      TClientDataSet& d = frmConsulta_Clinica_Teste().fmeHistorico_Consulta->cdsReqRes;
      EXPECT_EQ(d.RecNo(), 1);
      for (d.First(); !d.Eof(); d.Next())
        r.push_back(d.FieldByName("EXAME_IT").AsString() + "=" + d.FieldByName("VALORES_NORMAIS").AsString());
      d.First();
    });
    return r;
  };
  struct Caso {
    const char* exame;
    std::vector<std::string> resultados;
  } casos[] = {
      {"HEMOGRAMA", {"HEMÁCIAS=4,0 a 5,4", "HEMOGLOBINA=12,0 a 15,5", "NEUTRÓFILOS=40 a 70 %"}},
      // The lipid panel's two exams are of one group: each shows the group's results.
      {"COLESTEROL TOTAL", {"COLESTEROL TOTAL=Desejável: inferior a 190", "TRIGLICERÍDEOS=Inferior a 150"}},
      {"TRIGLICERÍDEOS", {"COLESTEROL TOTAL=Desejável: inferior a 190", "TRIGLICERÍDEOS=Inferior a 150"}},
  };
  for (const Caso& k : casos) {
    c.SelectRow(lista, linha(k.exame));
    EXPECT_EQ(normais(), k.resultados) << k.exame;
    EXPECT_TRUE(c.Enabled("fmeHistorico_Consulta.btnImprimir_ResEx")) << k.exame;
  }
  EXPECT_EQ(c.Columns("fmeHistorico_Consulta.dbgReqRes"),
            (std::vector<std::string>{"EXAME_IT", "DE_RESULTADO", "DE_ABREVIACAO", "VALORES_NORMAIS", "NM_GRUPOEXA",
                                      "NM_SUBGRUPOEXA"}));

  // The selected exam printed: her ranges, never his.
  c.SelectRow(lista, linha("HEMOGRAMA"));
  c.Click("fmeHistorico_Consulta.btnImprimir_ResEx");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = s.Pdf();
  ASSERT_FALSE(pdf.empty());
  const std::string t = TextoPdf(pdf);
  for (const char* parte :
       {"MARIA DA CONCEIÇÃO SOUZA", "VALORES OBTIDOS", "HEMÁCIAS", "4,61", "4,0 a 5,4", "12,0 a 15,5", "Dra. Helena Prado"})
    EXPECT_TRUE(ContemHistoricoConsulta(t, parte)) << parte << "\n" << t;
  EXPECT_FALSE(ContemHistoricoConsulta(t, "4,5 a 6,1")) << t;
}

// The radiology tab: her X-ray request with the image attached to it, enlarged on
// its own page and back.
TEST(HistoricoConsulta, RadiologyRequestsWithTheirImages) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnHistorico");
  c.ChooseTab("fmeHistorico_Consulta.pgcArquivo", 2);
  c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", H::Radiologia);
  ASSERT_EQ(c.RowCount("fmeHistorico_Consulta.dbgRadiologia"), 1);
  EXPECT_EQ(c.Cell("fmeHistorico_Consulta.dbgRadiologia", 0, "RX_REQ_NUMERO"), "250306000011");
  EXPECT_TRUE(c.Visible("fmeHistorico_Consulta.pnRX"));
  EXPECT_EQ(c.Text("fmeHistorico_Consulta.lbRX"), "1/1");
  std::string imagem;
  s.Run([&] { imagem = frmConsulta_Clinica_Teste().fmeHistorico_Consulta->imgRX.Url(); });
  EXPECT_EQ(std::filesystem::path(imagem).extension(), ".png") << imagem;
  EXPECT_TRUE(std::filesystem::exists(Arquivo(s, imagem)));
  c.Click("fmeHistorico_Consulta.btnVisualizaIMG_RX");
  s.Run([&] {
    auto& f = *frmConsulta_Clinica_Teste().fmeHistorico_Consulta;
    EXPECT_EQ(f.pgcArquivo.ActivePage(), &f.tsPAnexo);
    EXPECT_EQ(f.imgRXGrande.Url(), imagem);
  });
  c.Click("fmeHistorico_Consulta.btnOK_RX");
  s.Run([&] {
    auto& f = *frmConsulta_Clinica_Teste().fmeHistorico_Consulta;
    EXPECT_EQ(f.pgcSinteticos.ActivePage(), &f.Aba(H::Radiologia));
    EXPECT_FALSE(f.tsPAnexo.TabVisible());
  });
}

// Referral guides and exam requests: the patient's requested services by the kind of
// their request type, newest first, the place an appointment's unit when the request
// has one. A type of no kind and another patient's request are in neither list.
TEST(HistoricoConsulta, ReferralGuidesAndExamRequestsByKind) {
  const std::string guia =
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
      "CD_MEDICO, CD_DESTINO) VALUES ";
  const std::string item = "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES ";
  SessaoConsulta s({
      "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_ATIVO) VALUES (9301, 'AVALIAÇÃO SEM CLASSIFICAÇÃO', 'S')",
      guia + "(9301, 6, 9301, '2025-03-11', 1, 2, '0000001', 1)",
      item + "(9301, 1, 1)",
      guia + "(9302, 1, 162, '2025-03-11', 1, 2, '0000001', 1)",
      item + "(9302, 1, 2)",
      guia + "(9303, 6, 160, '2025-03-10', 2, 2, '0000001', 2)",
      item + "(9303, 1, 3)",
      "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, NMATRICULA, DATAAGEND, DATARETORNO, HORA, "
      "CD_TIPO_VAGA, ID_GUIA_ENCA) VALUES (9303, 2, '0000001', '001', 6, '2025-03-10', '2025-03-20', '08:00', 1, 9303)",
  });
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnHistorico");
  c.ChooseTab("fmeHistorico_Consulta.pgcArquivo", 2);
  struct Caso {
    H::Lista lista;
    const char* grade;
    std::vector<std::string> linhas;  // the grid's rows, columns joined by "|"
  } casos[] = {
      {H::Encaminhamentos,
       "dbgEncaminhamentos",
       {"10/03/2025|CONSULTA EM CARDIOLOGIA|ESF VILA NOVA||MARINA ALVES PEREIRA||||AGENDADO",
        "20/02/2025|CONSULTA EM CARDIOLOGIA|HOSPITAL REGIONAL DO VALE|MÉDICO CLÍNICO|MARINA ALVES PEREIRA|08/04/2025|"
        "08:30:00|PAULO HENRIQUE CASTRO|AGENDADO"}},
      {H::SADT,
       "dbgSADT",
       {"05/03/2025|EXAMES LABORATORIAIS|HEMOGRAMA COMPLETO|LABORATÓRIO SÃO LUCAS|MARINA ALVES PEREIRA||||AGUARDANDO "
        "AGENDAMENTO",
        "05/03/2025|EXAMES LABORATORIAIS|GLICEMIA DE JEJUM|LABORATÓRIO SÃO LUCAS|MARINA ALVES PEREIRA||||AGUARDANDO "
        "AGENDAMENTO"}},
  };
  for (const Caso& k : casos) {
    c.ChooseTab("fmeHistorico_Consulta.pgcSinteticos", k.lista);
    EXPECT_FALSE(c.Mask().has_value());
    const std::string g = std::string("fmeHistorico_Consulta.") + k.grade;
    std::vector<std::string> linhas;
    for (int i = 0; i < c.RowCount(g); ++i) {
      const std::vector<std::string> r = c.Row(g, i);
      std::string l;
      for (size_t j = 0; j < r.size(); ++j) l += (j ? "|" : "") + r[j];
      linhas.push_back(l);
    }
    EXPECT_EQ(linhas, k.linhas) << k.grade;
  }
}
