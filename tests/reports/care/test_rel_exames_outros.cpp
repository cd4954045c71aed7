// The exams done at outside laboratories over the demo's March 2025 (a blood count of
// three items and a glucose of one at the São Lucas laboratory, a chest X-ray at the
// regional hospital) and one written by the test without items: one row per item, the
// item's name by its service and item, the names' fallbacks, the filters and the print
// with and without the items.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_exames_outros.h"
#include "support/expressao.h"

using namespace vel;

namespace {

struct SessaoExames {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Exames_Outros* f = nullptr;
  const std::string p = "frmRel_Exames_Outros.";
  SessaoExames() {
    // A glucose brought on 20/03 without its result items nor an exam code.
    test::Executa(m.dbs.main,
                  "INSERT INTO EXAMES_REALIZADOS (ID, NMATRICULA, CD_LOCAL, DATA, CD_SERVICO, CD_MEDICO) "
                  "VALUES (9001, 6, 1, '2025-03-20', 2, '0000002')");
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Exames_Outros", 0}); });
    c->Run([&] { f = &frmRel_Exames_Outros(); });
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
  // "exam:item name=result" of each row, in the report's order.
  std::string Linhas() {
    std::string r;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next())
        r += (r.empty() ? "" : "; ") + f->cdsRel.FieldByName("ID").AsString() + ":" +
             f->cdsRel.FieldByName("TIPO_EXAME").AsString() + "/" + f->cdsRel.FieldByName("TIPO_EXAME_ITEM").AsString() +
             "=" + f->cdsRel.FieldByName("RESULTADO").AsString();
      f->cdsRel.Close();
    });
    return r;
  }
};

}  // namespace

TEST(RelExamesOutros, OneRowPerItemWithItsNamesAndTheFilters) {
  SessaoExames s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Exames_Outros");
  // By service name: the glucose's single item once (item 1 is also the blood count's),
  // the test's glucose without items as "RESULTADO", the X-ray's item 0 unknown to its
  // service.
  EXPECT_EQ(s.Linhas(),
            "2:GLICEMIA DE JEJUM/GLICOSE=98; 9001:GLICEMIA DE JEJUM/RESULTADO=; 1:HEMOGRAMA COMPLETO/HEMÁCIAS=4,8; "
            "1:HEMOGRAMA COMPLETO/HEMOGLOBINA=13,9; 1:HEMOGRAMA COMPLETO/LEUCÓCITOS=7.200; "
            "3:RADIOGRAFIA DE TÓRAX (PA E PERFIL)/RESULTADO=SEM ALTERAÇÕES");
  struct Caso {
    const char *edit, *texto, *exames;
  };
  for (const Caso& k :
       std::vector<Caso>{{"edLaboratorio", "2", "3:"}, {"edPaciente", "6", "9001:"}, {"edMedico", "0000002", "9001:"}}) {
    s.Sai(k.edit, k.texto);
    EXPECT_EQ(s.Msg(), "") << k.edit;
    EXPECT_EQ(s.Linhas().substr(0, std::string(k.exames).size()), k.exames) << k.edit;
    s.Sai(k.edit, "");
  }
  s.Sai("edLaboratorio", "9");
  EXPECT_EQ(s.Msg(), "Laboratório não encontrado");
  s.Sai("edExame", "0000000000");
  EXPECT_EQ(s.Msg(), "Exame não encontrado");
  c.Type(s.p + "edData1", "2025-04-01");
  c.Type(s.p + "edData2", "2025-04-30");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
}

TEST(RelExamesOutros, ThePrintShowsTheItemsOnlyWithTheBox) {
  SessaoExames s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Período de: 01/03/2025 à 31/03/2025")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "HEMOGRAMA COMPLETO\n")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "LABORATÓRIO SÃO LUCAS")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "05/03/2025 +JOÃO BATISTA DOS SANTOS")) << pdf;
  EXPECT_FALSE(test::Procura(pdf, "HEMÁCIAS")) << pdf;
  c.Check(s.p + "chResultado", true);
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "HEMÁCIAS +4,8")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "20/03/2025 +MARIA DA CONCEIÇÃO SOUZA\n +RESULTADO")) << pdf;
}
