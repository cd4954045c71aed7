// The plan summary written from the consultation's documents, what the plan buttons
// make of it, and which normal values of a laboratory exam apply to a patient.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "consultation/clinical/u_conduta_automatica.h"
#include "consultation/clinical/u_valores_normais.h"
#include "platform/db/clientdataset.h"

using namespace vel;

namespace {

// A list with the named text columns and the rows given.
std::unique_ptr<TClientDataSet> Lista(std::initializer_list<const char*> campos,
                                      std::initializer_list<std::vector<const char*>> linhas) {
  auto d = std::make_unique<TClientDataSet>(nullptr, "cds");
  for (const char* c : campos) d->FieldDefs.push_back(FieldDef(c, ftString, 200));
  d->CreateDataSet();
  for (const auto& l : linhas) {
    d->Append();
    int i = 0;
    for (const char* c : campos) {
      if (l[i]) d->FieldByName(c).SetAsString(l[i]);
      ++i;
    }
    d->Post();
  }
  d->Last();
  return d;
}

}  // namespace

TEST(CondutaAutomatica, EveryBlockInOrderWithItsLines) {
  auto rec = Lista({"MEDICAMENTO", "QTD", "UNIDADE", "POSOLOGIA"},
                   {{"LOSARTANA 50 MG", "60", "CP", "1 a cada 12 horas"}, {"PARACETAMOL 500 MG", "10", "CP", "  "}});
  auto pre = Lista({"DISC1", "QUAN_DOSE", "UNIDADE", "DE_APLICACAO", "OBSERVACAO"},
                   {{"DIPIRONA 500 MG", "1", "CP", "ORAL", "SE DOR"}, {"CURATIVO", "1", nullptr, nullptr, nullptr}});
  auto lme = Lista({"NOME", "QTD"}, {{"ALENDRONATO 70 MG", "4"}});
  auto ate = Lista({"DE_TIPO", "DE_DETALHE"}, {{"COMPARECIMENTO", "08:00 às 09:00"}});
  auto sol = Lista({"PROCEDIMENTO", "LUGAR", "RESUMO"}, {{" HEMOGRAMA ", "LABORATÓRIO MUNICIPAL", "Anemia?"}});
  auto gui = Lista({"DESCRICAO", "DE_CBO", "LUGAR", "SOLICITACAO"}, {{"CONSULTA", "CARDIOLOGISTA", nullptr, nullptr}});
  auto ori = Lista({"DE_TITULO", "DE_TEXTO"}, {{"DIETA", "Pouco sal."}, {"", "Caminhar."}});
  const std::string t = MontaTextoConduta({rec.get(), pre.get(), lme.get(), ate.get(), sol.get(), gui.get(), ori.get()});
  EXPECT_EQ(t,
            "Receitei:\r\n"
            "LOSARTANA 50 MG   60 CP   ( 1 a cada 12 horas )\r\n"
            "PARACETAMOL 500 MG   10 CP   \r\n"
            "\r\n"
            "Prescrevi: \r\n"
            "DIPIRONA 500 MG   (1 CP) - ORAL - SE DOR\r\n"
            "CURATIVO   (1 )\r\n"
            "ALENDRONATO 70 MG   (4)\r\n"
            "\r\n"
            "Concedi atestado: \r\n"
            "COMPARECIMENTO   (08:00 às 09:00)\r\n"
            "\r\n"
            "Solicitei:\r\n"
            "HEMOGRAMA em LABORATÓRIO MUNICIPAL\r\n"
            "Anemia?\r\n"
            "\r\n"
            "Encaminhei:\r\n"
            "CONSULTA   CARDIOLOGISTA\r\n"
            "\r\n"
            "Orientações: \r\n"
            "DIETA\r\n"
            " Pouco sal.\r\n"
            "Caminhar.\r\n");
  // Each list is left on its first row.
  for (TClientDataSet* d : {rec.get(), pre.get(), ori.get()}) EXPECT_EQ(d->RecNo(), 1);
}

// The high-cost medication block is written even without administrations, and no
// documents write nothing.
TEST(CondutaAutomatica, PrescreviWithOnlyLMEAndNothingWithoutDocuments) {
  auto lme = Lista({"NOME", "QTD"}, {{"ALENDRONATO 70 MG", "4"}});
  auto vazia = Lista({"DISC1"}, {});
  EXPECT_EQ(MontaTextoConduta({.Prescricoes = vazia.get(), .Laudos = lme.get()}),
            "Prescrevi: \r\nALENDRONATO 70 MG   (4)\r\n");
  EXPECT_EQ(MontaTextoConduta({}), "");
  TClientDataSet fechada(nullptr, "cdsFechada");
  EXPECT_EQ(MontaTextoConduta({.Receitas = &fechada}), "");
}

// The eye screen's summary: the glasses first, in one line, and the administrations
// without their observation; an LME alone still stands under "Prescrevi: ".
TEST(CondutaAutomatica, TheEyeScreensGlassesLineAndShorterAdministrations) {
  auto ocu = Lista({"CODIGO_RECEITA"}, {{"1-2025-3"}, {"1-2025-4"}});
  auto ate = Lista({"DE_TIPO", "DE_DETALHE"}, {{"AFASTAMENTO", "3 DIAS"}});
  EXPECT_EQ(MontaTextoConduta({.Atestados = ate.get(), .Oculos = ocu.get(), .SemObservacao = true}),
            "Receitei Óculos\r\n\r\nConcedi atestado: \r\nAFASTAMENTO   (3 DIAS)\r\n");
  EXPECT_EQ(ocu->RecNo(), 1);
  auto pre = Lista({"DISC1", "QUAN_DOSE", "UNIDADE", "DE_APLICACAO", "OBSERVACAO"},
                   {{"COLÍRIO DE TIMOLOL 0,5%", "1", "GT", "OCULAR", "12/12 h"}});
  auto lme = Lista({"NOME", "QTD"}, {{"LATANOPROSTA 0,005%", "3"}});
  auto gui = Lista({"DESCRICAO", "DE_CBO", "LUGAR", "SOLICITACAO"},
                   {{"CONSULTA", "OFTALMOLOGISTA", "CENTRO DE ESPECIALIDADES", "Retina."}});
  EXPECT_EQ(
      MontaTextoConduta(
          {.Prescricoes = pre.get(), .Laudos = lme.get(), .Guias = gui.get(), .Oculos = ocu.get(), .SemObservacao = true}),
      "Receitei Óculos\r\n\r\n"
      "Prescrevi: \r\n"
      "COLÍRIO DE TIMOLOL 0,5%   (1 GT) - OCULAR\r\n"
      "LATANOPROSTA 0,005%   (3)\r\n"
      "\r\n"
      "Encaminhei:\r\n"
      "CONSULTA   OFTALMOLOGISTA em CENTRO DE ESPECIALIDADES\r\n"
      "Retina.\r\n");
  EXPECT_EQ(MontaTextoConduta({.Laudos = lme.get(), .SemObservacao = true}), "Prescrevi: \r\nLATANOPROSTA 0,005%   (3)\r\n");
}

TEST(CondutaAutomatica, PlanButtons) {
  EXPECT_EQ(AplicaConduta(TUsoConduta::Atribuir, "Antigo", "Novo"), "Novo");
  EXPECT_EQ(AplicaConduta(TUsoConduta::CompletarAbaixo, "Antigo", "Novo"), "Antigo\r\n\r\nNovo");
  EXPECT_EQ(AplicaConduta(TUsoConduta::CompletarAcima, "Antigo", "Novo"), "Novo\r\n\r\nAntigo");
}

TEST(ValoresNormais, AgeAtTheRequestDate) {
  struct Caso {
    TDateTime nascimento, data;
    TIdadeExame idade;
  } casos[] = {
      {EncodeDate(2024, 7, 1), EncodeDate(2025, 3, 12), {254, 8, 0}},
      {EncodeDate(2023, 1, 1), EncodeDate(2025, 3, 12), {801, 26, 2}},
      {EncodeDate(1975, 5, 14), EncodeDate(2025, 3, 12), {18200, 597, 49}},
  };
  for (const Caso& k : casos) {
    const TIdadeExame i = IdadeNaData(k.nascimento, k.data);
    EXPECT_EQ(i.Dias, k.idade.Dias);
    EXPECT_EQ(i.Meses, k.idade.Meses);
    EXPECT_EQ(i.Anos, k.idade.Anos);
  }
  const TIdadeExame sem = IdadeNaData(std::nullopt, EncodeDate(2025, 3, 12));
  EXPECT_EQ(sem.Dias + sem.Meses + sem.Anos, 0);
}

// Which rows apply: sex (blank or 'A' any), bounds (a missing one is no limit on its
// side, for any sex and for one sex alike) and the unit of the band.
TEST(ValoresNormais, DecisionTable) {
  const TIdadeExame oitoMeses{254, 8, 0}, doisAnos{801, 26, 2}, adulta{18200, 597, 49}, setenta{25600, 841, 70}, semData{};
  const auto sem = std::nullopt;
  struct Caso {
    const char* nome;
    TValorNormal v;
    const char* sexo;
    TIdadeExame idade;
    bool aplica;
  } casos[] = {
      {"qualquer sexo, sem faixa", {"", sem, sem, "", "x"}, "F", adulta, true},
      {"'A', sem faixa", {"A", sem, sem, "", "x"}, "M", adulta, true},
      {"0-12 meses aos 8 meses", {"A", 0.0, 12.0, "M", "x"}, "F", oitoMeses, true},
      {"0-12 meses aos 26 meses", {"A", 0.0, 12.0, "M", "x"}, "F", doisAnos, false},
      {"0-12 anos aos 26 meses", {"", 0.0, 12.0, "", "x"}, "F", doisAnos, true},
      {"dias", {"", 0.0, 300.0, "D", "x"}, "M", oitoMeses, true},
      {"dias fora", {"", 0.0, 30.0, "D", "x"}, "M", oitoMeses, false},
      {"feminino até 50 anos aos 49", {"F", sem, 50.0, "A", "x"}, "F", adulta, true},
      {"feminino até 50 anos aos 70", {"F", sem, 50.0, "A", "x"}, "F", setenta, false},
      {"feminino a partir de 60 aos 70", {"F", 60.0, sem, "A", "x"}, "F", setenta, true},
      {"qualquer sexo até 50 anos aos 49", {"", sem, 50.0, "A", "x"}, "M", adulta, true},
      {"qualquer sexo a partir de 60 aos 49", {"A", 60.0, sem, "A", "x"}, "M", adulta, false},
      {"outro sexo", {"M", sem, sem, "", "x"}, "F", adulta, false},
      {"sexo em minúscula", {"f", 18.0, 60.0, "A", "x"}, "F", adulta, true},
      {"sem nascimento: faixa que contém 0", {"", 0.0, 1.0, "A", "x"}, "F", semData, true},
      {"sem nascimento: faixa adulta", {"", 18.0, 60.0, "A", "x"}, "F", semData, false},
  };
  for (const Caso& k : casos) EXPECT_EQ(ValorNormalAplica(k.v, k.sexo, k.idade), k.aplica) << k.nome;
}

TEST(ValoresNormais, TextsOfTheRowsThatApplyInOrder) {
  const std::vector<TValorNormal> v = {{"M", 18.0, 60.0, "A", "13,5 a 17,5 g/dL"},
                                       {"F", 18.0, 60.0, "A", "12,0 a 15,5 g/dL"},
                                       {"", std::nullopt, std::nullopt, "", "Ver laudo"},
                                       {"F", 18.0, 60.0, "A", "12,0 a 15,5 g/dL"}};
  EXPECT_EQ(ValoresNormais(v, "F", {18200, 597, 49}), "12,0 a 15,5 g/dL\rVer laudo\r12,0 a 15,5 g/dL");
  EXPECT_EQ(ValoresNormais({v[0]}, "F", {18200, 597, 49}), "");
}
