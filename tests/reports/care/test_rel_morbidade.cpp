// The outpatient morbidity over diagnoses of June 2019 written by the test: chapters by
// sex and age band from sheets, other attendances and production (a production
// diagnosis beside its sheet's counts again), the filters, every chapter with zeros,
// the messages and the print; the two age-band folds as tables.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_morbidade_sexo_fxeta.h"
#include "reports/framework/u_faixas_etarias.h"

using namespace vel;

namespace {

const char* const kMorbidade[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9701, 'A', 'M', '2007-01-01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (9702, 'B', 'F', '1989-06-01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO) VALUES (9703, 'C', '')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (1, 97001, '2019-06-03', 9701)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (1, 97002, '2019-06-04', 9702)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (1, 97003, '2019-06-05', 9703)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (2, 97004, '2019-06-05', 9702)",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97001, 'I10')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97001, 'J06.9')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97002, 'I10')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97003, 'A90.')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 97004, 'I10')",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, QTD, CD_CID, NFICHA) "
    "VALUES (1, 97201, '2019-06-06', 9701, 1, 'I10', 97001)",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (1, 97101, '2019-06-07', 9702)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, QTD, CD_CID) VALUES (97101, 1, 97101, 1, 'E11.9')",
};

const std::string kMorb = "frmRel_Morbidade_Sexo_FxEta.";

struct SessaoMorbidade {
  TestClock relogio{EncodeDate(2019, 7, 10) + EncodeTime(9, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Morbidade_Sexo_FxEta* f = nullptr;
  SessaoMorbidade() {
    for (const char* sql : kMorbidade) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Morbidade_Sexo_FxEta", 0}); });
    c->Run([&] { f = &frmRel_Morbidade_Sexo_FxEta(); });
    c->Type(kMorb + "edData1", "2019-06-01");
    c->Type(kMorb + "edData2", "2019-06-30");
  }
  // "chapter/sex:band=n,..." per row counted, or "msg:" and the message.
  std::string Linhas() {
    std::string r;
    bool ok = false;
    c->Run([&] { ok = f->Conta(); });
    if (c->HasMessage()) {
      r = "msg:" + c->MessageText();
      test::FechaMensagens(*c);
      return r;
    }
    c->Run([&] {
      TClientDataSet& d = f->cdsFxEta;
      for (d.First(); !d.Eof(); d.Next()) {
        std::string l = d.FieldByName("cdsFxEtaCapitulo").AsString() + "/" + d.FieldByName("cdsFxEtaSEXO").AsString();
        for (std::string_view n : TFaixasMorbidade::Nomes)
          if (const int q = d.FieldByName("cdsFxEta" + std::string(n)).AsInteger(); q)
            l += " " + std::string(n) + "=" + std::to_string(q);
        r += (r.empty() ? "" : "; ") + l + " T=" + d.FieldByName("cdsFxEtaTotal").AsString();
      }
    });
    return r;
  }
};

}  // namespace

TEST(FaixasEtarias, TheTwoFoldsAsTables) {
  struct Caso {
    int idade;
    const char *vinteUma, *dezoito;  // the bands that grow ("" none), then the total
  };
  for (const Caso& k :
       {Caso{0, "Menor1ano", "Menor1ano"}, Caso{1, "1a2", "1a4"}, Caso{4, "3a4", "1a4"},
        Caso{12, "10a12 10a14", "10a12 10a14"}, Caso{13, "10a14 13a14", "10a14 13a14"},
        Caso{14, "10a14 13a14", "10a14 13a14"}, Caso{80, "80oumais", "80oumais"}, Caso{-1, "Menor1ano", ""}}) {
    TFaixasEtarias a;
    a.Conta(k.idade, 2);
    TFaixasMorbidade b;
    b.Conta(k.idade);
    std::string va, vb;
    for (size_t i = 0; i < TFaixasEtarias::kFaixas; ++i)
      if (a.Contagem[i]) va += (va.empty() ? "" : " ") + std::string(TFaixasEtarias::Nomes[i]);
    for (size_t i = 0; i < TFaixasMorbidade::kFaixas; ++i)
      if (b.Contagem[i]) vb += (vb.empty() ? "" : " ") + std::string(TFaixasMorbidade::Nomes[i]);
    EXPECT_EQ(va, k.vinteUma) << k.idade;
    EXPECT_EQ(vb, k.dezoito) << k.idade;
    // Sub-bands are counted once in the total.
    EXPECT_EQ(a.Total(), 2) << k.idade;
    EXPECT_EQ(b.Total(), k.idade < 0 ? 0 : 1) << k.idade;
  }
}

TEST(RelMorbidadeSexoFxEta, ChaptersBySexAndBandFromTheThreeSources) {
  SessaoMorbidade s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Morbidade_Sexo_FxEta");
  // The current unit only; the production diagnosis beside its sheet's counts again;
  // no birth date and no sex: under one, "Não Informado".
  EXPECT_EQ(s.Linhas(),
            "1/Não Informado Menor1ano=1 T=1; 4/Feminino 30a34=1 T=1; 9/Feminino 30a34=1 T=1; "
            "9/Masculino 10a12=2 10a14=2 T=2; 10/Masculino 10a12=1 10a14=1 T=1");
  struct Caso {
    const char *edit, *texto, *esperado;
  };
  for (const Caso& k :
       {Caso{"edCID", "I1", "9/Feminino 30a34=1 T=1; 9/Masculino 10a12=2 10a14=2 T=2"},
        Caso{"edCapitulo", "10", "10/Masculino 10a12=1 10a14=1 T=1"},
        Caso{"edAgravo", "1", "1/Não Informado Menor1ano=1 T=1"}, Caso{"edCapitulo", "X", "msg:Capítulo inválido: X"}}) {
    c.Run([&] { s.f->Find<TEdit>(k.edit)->SetText(k.texto); });
    EXPECT_EQ(s.Linhas(), k.esperado) << k.edit;
    c.Run([&] { s.f->Find<TEdit>(k.edit)->SetText({}); });
  }
  // An inverted period runs and finds nothing; an empty one is refused.
  c.Type(kMorb + "edData1", "2019-06-30");
  c.Type(kMorb + "edData2", "2019-06-01");
  EXPECT_EQ(s.Linhas(), "msg:Não há dados no período especificado");
  c.Type(kMorb + "edData2", "");
  EXPECT_EQ(s.Linhas(), "msg:Informe o período desejado!");
  // Every chapter, with both sexes at zero, even without a case.
  c.Type(kMorb + "edData1", "2019-05-01");
  c.Type(kMorb + "edData2", "2019-05-31");
  c.Check(kMorb + "cbTodos", true);
  const std::string todos = s.Linhas();
  EXPECT_EQ(todos.substr(0, 36), "1/Feminino T=0; 1/Masculino T=0; 2/F");
  EXPECT_NE(todos.find("22/Masculino T=0"), std::string::npos) << todos;
}

TEST(RelMorbidadeSexoFxEta, ThePrint) {
  SessaoMorbidade s;
  TestClient& c = *s.c;
  c.Type(kMorb + "edCID", "I10");
  c.Post(kMorb + "edCID", "exit", nlohmann::json::object());
  c.Click(kMorb + "btnImprimir");
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Diagnóstico de Morbidade Ambulatorial por Sexo e Faixa Etária"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Filtro(s): CID: HIPERTENSÃO ESSENCIAL (PRIMÁRIA)"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Período: 01/06/2019 à 30/06/2019"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("DOENÇAS DO APARELHO CIRCULATÓRIO"), std::string::npos) << pdf;
}
