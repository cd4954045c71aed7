// The address history: the table class's patient and household modes on the demo
// seed, and the screen opened from the patient screen and from the household
// screen in one session.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_psf_historico.h"
#include "support/leitura.h"

using namespace vel;

TEST(HistoricoEndereco, PatientAndHouseholdModesGiveOneRowWithoutHistory) {
  auto dbs = test::FreshDatabases();
  test::Leitura l(dbs.main);
  struct Caso {
    int tipo;
    std::vector<std::pair<const char*, Variant>> params;
    int linhas;
    std::string setorAtual;
  };
  const Caso casos[] = {
      {3, {{"NMATRICULA", Variant(83)}}, 2, "01-0001-03-0051"},
      {3, {{"NMATRICULA", Variant(85)}}, 1, "01-0001-03-0052"},  // no history
      {4,
       {{"SEGMENTO", Variant("01")}, {"AREA", Variant("0001")}, {"MICROAREA", Variant("03")}, {"FAMILIA", Variant("0051")}},
       2,
       "01-0001-03-0051"},
      {4,
       {{"SEGMENTO", Variant("01")}, {"AREA", Variant("0001")}, {"MICROAREA", Variant("03")}, {"FAMILIA", Variant("0052")}},
       1,
       "01-0001-03-0052"},
  };
  for (const Caso& c : casos) {
    l.cdsGet_Data.SetCommandText(TPsf_historico.Get_SQL(c.tipo));
    for (TParam& p : l.cdsGet_Data.Params) p.Clear();
    for (auto& [n, v] : c.params) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
    TClientDataSet r(&l, "r");
    l.cdsGet_Data.OpenSetDataTo(r);
    ASSERT_EQ(r.RecordCount(), c.linhas) << c.tipo << " " << c.setorAtual;
    EXPECT_EQ(r.FieldByName("SETOR_ATUAL").AsString(), c.setorAtual);
    if (c.linhas == 1 && c.tipo == 3) {
      EXPECT_TRUE(r.FieldByName("ID_PSF_HISTORICO").IsNull());
      EXPECT_EQ(r.FieldByName("DESDE_ATUAL").AsString(), "02/03/2021");  // the registration date
    }
    if (c.linhas == 1 && c.tipo == 4) {
      EXPECT_TRUE(r.FieldByName("NOME").IsNull());
    }
  }
}

TEST(HistoricoEndereco, ScreenShowsLatestChangeFirstInEitherMode) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { AbreTela(TPedidoTela{"", "frmPaciente_Historico_Endereco", 0}.Com("vNmatricula", Variant(83))); });
  ASSERT_EQ(c->TopForm(), "frmPaciente_Historico_Endereco");
  EXPECT_EQ(c->Text("frmPaciente_Historico_Endereco"), " .: Histórico de Endereços do Paciente");
  ASSERT_EQ(c->RowCount("dbgHistorico"), 2);
  EXPECT_EQ(c->Cell("dbgHistorico", 0, "ENDERECO_DATA"), "RUA SÃO SEBASTIÃO, 210");  // 2025 before 2022
  EXPECT_EQ(c->Cell("dbgHistorico", 1, "ENDERECO_DATA"), "RUA DOUTOR JOSÉ FERREIRA, 88");
  EXPECT_TRUE(c->Visible("pnPaciente"));
  EXPECT_FALSE(c->Visible("pnFamilia"));
  EXPECT_EQ(c->Text("dbeNOME"), "SIMONE TAVARES BRAGA");
  c->Click("btnOK");
  EXPECT_NE(c->TopForm(), "frmPaciente_Historico_Endereco");

  c->Run([] {
    AbreTela(TPedidoTela{"", "frmPaciente_Historico_Endereco", 0}
                 .Com("vNmatricula", Variant(0))
                 .Com("vSegmento", Variant("01"))
                 .Com("vArea", Variant("0001"))
                 .Com("vMicroArea", Variant("03"))
                 .Com("vFamilia", Variant("0051")));
  });
  ASSERT_EQ(c->TopForm(), "frmPaciente_Historico_Endereco");
  EXPECT_EQ(c->Text("frmPaciente_Historico_Endereco"), " .: Histórico de Endereços da Família");
  ASSERT_EQ(c->RowCount("dbgHistorico"), 2);
  EXPECT_EQ(c->Cell("dbgHistorico", 0, "NOME"), "CÍCERO RIBEIRO DUTRA");  // moved in 2026
  EXPECT_EQ(c->Text("dbeSETOR_ATUAL"), "01-0001-03-0051");
  EXPECT_FALSE(c->Visible("pnPaciente"));
}
