// The e-SUS reports over a month of 2020 written by the test (nothing else of the demo
// falls in it): the procedures kept by the complement's slots, its procedure table, its
// flags and quantities and the consolidated sheets; then the records sent per unit and
// kind in an export period.
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "billing/f_rel_esus_fichas.h"
#include "billing/f_rel_esus_procedimentos.h"
#include "billing/u_procedimentos_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/linhas_rel.h"
#include "support/expressao.h"

using namespace vel;

namespace {

const char* const kTipos[] = {
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T91', 'INDIVIDUAL T', 'AI')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T93', 'PROCEDIMENTOS T', 'PRC')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T94', 'ELEGIBILIDADE T', 'AEA')",
};

// Sheet 9901 (unit 1, a procedures sheet): one code in slots 1 and 3, another in slot 2
// and by the fluoride quantity, a special dressing flagged, two glucose tests in its
// table. Sheet 9902 (an individual attendance seen after by professional 2): a slot, and
// a table row that such a sheet never counts. Sheet 9903 at unit 2. A consolidated sheet
// of four glucose tests.
const char* const kFichasProcedimentos[] = {
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA) "
    "VALUES (1, 9901, '2020-03-02', 6, '0000001', '001', 'T93')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_PROCED1, CD_PROCED2, CD_PROCED3, FAI_P_CURAESPE, "
    "FAO_Q_FLUOR) VALUES (1, 9901, '0301100039', '0101020074', '0301100039', 'S', 3)",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED) VALUES (1, 9901, '0214010015', 2)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_MEDICO_POS, CD_ESPEC, "
    "CD_TIPOFICHA) VALUES (1, 9902, '2020-03-03', 7, '0000001', '0000002', '001', 'T91')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_PROCED1, CD_PROCED4, FAI_P_CURAESPE, FAO_Q_FLUOR) "
    "VALUES (1, 9902, '0301100039', '', 'N', 0)",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED) VALUES (1, 9902, '0214010015', 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA) "
    "VALUES (2, 9903, '2020-03-04', 8, '0000002', '002', 'T93')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_PROCED2, FLG_FP_ESCUTA) "
    "VALUES (2, 9903, '0301100039', 'S')",
    "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_GLICEMIA, FP_Q_AFPESO) "
    "VALUES (1, 9801, '2020-03-05', '0000001', '001', 4, 0)",
};

struct SessaoRelESUS {
  TestClock relogio{EncodeDate(2020, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  explicit SessaoRelESUS(std::span<const char* const> dados) {
    for (const char* sql : kTipos) test::Executa(m.dbs.main, sql);
    for (const char* sql : dados) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
};

struct SessaoProcedimentosESUS : SessaoRelESUS {
  TfrmRel_ESUS_Procedimentos* f = nullptr;
  const std::string p = "frmRel_ESUS_Procedimentos.";
  SessaoProcedimentosESUS() : SessaoRelESUS(kFichasProcedimentos) {
    c->Run([] { AbreTela({"", "frmRel_ESUS_Procedimentos", 0}); });
    c->Run([&] { f = &frmRel_ESUS_Procedimentos(); });
    c->Type(p + "edData1", "2020-03-01");
    c->Type(p + "edData2", "2020-03-31");
  }
  // "unit:code=quantity@sheet[/professional]", sorted.
  std::string Linhas(bool profissional = false) {
    return test::LinhasRel(
        *c, *f,
        [&](TClientDataSet& d) {
          return d.FieldByName("CD_UNIDADE").AsString() + ":" + d.FieldByName("CD_PROCED").AsString() + "=" +
                 d.FieldByName("QTD").AsString() + "@" + d.FieldByName("NFICHA").AsString() +
                 (profissional ? "/" + d.FieldByName("CD_MEDICO").AsString() : std::string());
        },
        true);
  }
  void Codigo(const std::string& edit, const std::string& codigo) {
    c->Type(p + edit, codigo);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
};

}  // namespace

// Every column of the table is a column of its table, in the families' counts.
TEST(RelESUSProcedimentos, TheFlagTableNamesColumnsOfTheSchema) {
  test::Modulo m;
  auto colunas = [&](const char* tabela) {
    const std::vector<std::string> v = test::Coluna(
        m.dbs.main,
        std::string("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '") + tabela + "'");
    return std::set<std::string>(v.begin(), v.end());
  };
  const std::set<std::string> complemento = colunas("FICHAATENDIMENTO_ESUS"), consolidado = colunas("PRODUCAO_ESUS");
  int s = 0, qt = 0, cons = 0;
  for (const TProcedimentoMarcado& p : kProcedimentosMarcados) {
    EXPECT_TRUE((p.Familia == 'C' ? consolidado : complemento).contains(p.Coluna)) << p.Coluna;
    EXPECT_TRUE(std::string(p.Codigo).size() == 10 || std::string(p.Codigo).starts_with("ABPG")) << p.Codigo;
    (p.Familia == 'S' ? s : p.Familia == 'Q' ? qt : cons) += 1;
  }
  EXPECT_EQ(s, 55);
  EXPECT_EQ(qt, 27);
  EXPECT_EQ(cons, 7);
}

TEST(RelESUSProcedimentos, SlotsTableFlagsAndConsolidatedSheetsWithTheirFilters) {
  SessaoProcedimentosESUS s;
  TestClient& c = *s.c;
  EXPECT_TRUE(c.Checked(s.p + "cbUnidadeAtual"));
  // A code in two slots of a sheet is one line; in a slot and by a flag, two.
  EXPECT_EQ(s.Linhas(),
            "1:0101020074=1@9901 1:0101020074=3@9901 1:0214010015=2@9901 1:0214010015=4@9801 "
            "1:0301100039=1@9901 1:0301100039=1@9902 1:ABPG007=1@9901");
  c.Check(s.p + "cbUnidadeAtual", false);
  EXPECT_EQ(s.Linhas(),
            "1:0101020074=1@9901 1:0101020074=3@9901 1:0214010015=2@9901 1:0214010015=4@9801 "
            "1:0301100039=1@9901 1:0301100039=1@9902 1:ABPG007=1@9901 2:0301040079=1@9903 2:0301100039=1@9903");
  c.Check(s.p + "cbUnidadeAtual", true);

  // The code: ten characters in the statement, any other length here; a quote is a character.
  struct Caso {
    const char* codigo;
    const char* linhas;
  };
  for (const Caso& k : {Caso{"ABPG007", "1:ABPG007=1@9901"}, Caso{"0101020074", "1:0101020074=1@9901 1:0101020074=3@9901"},
                        Caso{"0214010015", "1:0214010015=2@9901 1:0214010015=4@9801"}, Caso{"0301", ""}, Caso{"03'", ""}}) {
    c.Type(s.p + "edProcedimento", k.codigo);
    EXPECT_EQ(s.Linhas(), k.linhas) << k.codigo;
  }
  c.Type(s.p + "edProcedimento", "");

  // A sheet type leaves the consolidated sheet out.
  s.Codigo("edTipo", "T93");
  EXPECT_EQ(c.Text(s.p + "deTipo"), "PROCEDIMENTOS T");
  EXPECT_EQ(s.Linhas(), "1:0101020074=1@9901 1:0101020074=3@9901 1:0214010015=2@9901 1:0301100039=1@9901 1:ABPG007=1@9901");
  s.Codigo("edTipo", "ZZZ");
  EXPECT_EQ(test::MensagemRel(c), "Tipo de Ficha não encontrado");
  EXPECT_EQ(c.Text(s.p + "edTipo"), "");
  EXPECT_EQ(c.Text(s.p + "deTipo"), "");

  // The professional: after the consultation on an individual attendance, the sheet's
  // own elsewhere (and on the consolidated sheet).
  s.Codigo("edProfissional", "0000002");
  EXPECT_EQ(s.Linhas(true), "1:0301100039=1@9902/0000002");
  s.Codigo("edProfissional", "0000001");
  EXPECT_EQ(s.Linhas(true),
            "1:0101020074=1@9901/0000001 1:0101020074=3@9901/0000001 1:0214010015=2@9901/0000001 "
            "1:0214010015=4@9801/0000001 1:0301100039=1@9901/0000001 1:ABPG007=1@9901/0000001");
  s.Codigo("edProfissional", "");
  s.Codigo("edEspecialidade", "002");
  EXPECT_EQ(s.Linhas(), "");

  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite o período do atendimento!");
  c.Type(s.p + "edData1", "2020-03-01");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}

TEST(RelESUSProcedimentos, SyntheticAndAnalyticPrintsByProcedureOrProfessional) {
  SessaoProcedimentosESUS s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Procedimentos do complemento ESUS - Período: 01/03/2020 à 31/03/2020")) << pdf;
  // Each procedure's sum on its own line; no sheet lines in the synthetic model.
  EXPECT_TRUE(test::Procura(pdf, "0214010015 +GLICEMIA CAPILAR +6")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "0101020074 .* 4")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral: +13")) << pdf;
  EXPECT_FALSE(test::Procura(pdf, "9902")) << pdf;

  c.Choose(s.p + "cbModelo", "Analítico");
  c.Check(s.p + "cbAgrupar", true);
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Profissional")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "03/03/2020 +9902")) << pdf;
  // The consolidated sheet has no patient: its line prints without a name.
  EXPECT_TRUE(test::Procura(pdf, "05/03/2020 +9801 +4")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral: +13")) << pdf;
}

namespace {

// Sheets of unit 1 sent in April 2020: an individual attendance (and its procedures) of
// 20 March, a sheet of a type without an e-SUS kind, an eligibility assessment, a sheet
// sent in May; a territorial visit, a collective activity and a consolidated sheet. Two
// patients and a household of a family-health area of unit 2, where two postings cover
// their micro-area, and a patient whose area is no family-health area.
const char* const kFichas[] = {
    "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (2, '09', '0099')",
    "UPDATE OR INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA) "
    "VALUES (2, '0000002', '001', '0099', '77') MATCHING (CD_UNIDADE, CD_MEDICO, CD_ESPEC)",
    "UPDATE OR INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA) "
    "VALUES (2, '0000002', '002', NULL, '77') MATCHING (CD_UNIDADE, CD_MEDICO, CD_ESPEC)",
    "UPDATE CADSOCIAL SET SEGMENTO = '09', AREA = '0099', MICROAREA = '77', ESUS_DT_ENVIO = '2020-04-10' "
    "WHERE NMATRICULA IN (6, 7)",
    "UPDATE CADSOCIAL SET SEGMENTO = '09', AREA = '0098', MICROAREA = '77', ESUS_DT_ENVIO = '2020-04-10' "
    "WHERE NMATRICULA = 8",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ESUS_DT_ENVIO) VALUES ('09', '0099', '77', '0001', "
    "'2020-04-11')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA) "
    "VALUES (1, 9911, '2020-03-20', 6, 'T91')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, DATA2) VALUES (1, 9911, '2020-04-02', '2020-04-02')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA) "
    "VALUES (1, 9912, '2020-04-05', 7, 'T93')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1) VALUES (1, 9912, '2020-04-06')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA) "
    "VALUES (1, 9913, '2020-04-14', 8, 'T94')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1) VALUES (1, 9913, '2020-04-15')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA) "
    "VALUES (1, 9917, '2020-04-20', 8, 'T91')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1) VALUES (1, 9917, '2020-05-02')",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA) VALUES (1, 9914, '2020-03-28')",
    "INSERT INTO HISTORICO_VISITA_ESUS (CD_UNIDADE, NFICHA, DATA2) VALUES (1, 9914, '2020-04-03')",
    "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, DATA_ENVIO) VALUES (1, 9915, '2020-04-01', '2020-04-04')",
    "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, DATA_ENVIO) VALUES (1, 9916, '2020-04-02', '2020-04-20')",
};

struct SessaoFichas : SessaoRelESUS {
  TfrmRel_ESUS_Fichas* f = nullptr;
  const std::string p = "frmRel_ESUS_Fichas.";
  SessaoFichas() : SessaoRelESUS(kFichas) {
    c->Run([] { AbreTela({"", "frmRel_ESUS_Fichas", 0}); });
    c->Run([&] { f = &frmRel_ESUS_Fichas(); });
    c->Type(p + "edDataExp1", "2020-04-01");
    c->Type(p + "edDataExp2", "2020-04-30");
  }
  // "unit:kind=total" in the list's order, after a print (the unit scope applies).
  std::string Linhas() {
    c->Click(p + "btnImprimir");
    std::string t;
    c->Run([&] {
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next())
        t += (t.empty() ? "" : " | ") + f->cdsRel.FieldByName("CD_UNIDADE").AsString() + ":" +
             f->cdsRel.FieldByName("TIPO").AsString() + "=" + f->cdsRel.FieldByName("TOTAL").AsString();
    });
    test::TextoUltimaImpressao(*c);  // closes the print window
    return t;
  }
};

}  // namespace

TEST(RelESUSFichas, KindsPerUnitWithTheAttendancePeriodAndTheUnitScope) {
  SessaoFichas s;
  TestClient& c = *s.c;
  EXPECT_TRUE(c.Checked(s.p + "chUnidadeAtual"));
  EXPECT_EQ(c.Text(s.p + "edDataAte1"), "");
  const std::string unidade1 =
      "1:=1 | 1:Ficha de Atendimento Individual=1 | 1:Ficha de Atividade Coletiva=1 | "
      "1:Ficha de Avaliação de Elegebilidade e Admissão=1 | 1:Ficha de Procedimentos=1 | "
      "1:Ficha de Procedimentos-Consolidados=1 | 1:Ficha de Visita Territorial=1";
  EXPECT_EQ(s.Linhas(), unidade1);
  // Every unit: the registrations at the unit whose postings cover them, each once.
  c.Check(s.p + "chUnidadeAtual", false);
  EXPECT_EQ(s.Linhas(), unidade1 + " | 2:Ficha de  Cadastro Domiciliar=1 | 2:Ficha de  Cadastro Individual=2");

  // Either end of the attendance period alone; the registrations never follow it.
  c.Type(s.p + "edDataAte1", "2020-04-01");
  EXPECT_EQ(s.Linhas(),
            "1:=1 | 1:Ficha de Atividade Coletiva=1 | 1:Ficha de Avaliação de Elegebilidade e Admissão=1 | "
            "1:Ficha de Procedimentos-Consolidados=1 | 2:Ficha de  Cadastro Domiciliar=1 | "
            "2:Ficha de  Cadastro Individual=2");
  c.Type(s.p + "edDataAte1", "");
  c.Type(s.p + "edDataAte2", "2020-03-31");
  EXPECT_EQ(s.Linhas(),
            "1:Ficha de Atendimento Individual=1 | 1:Ficha de Procedimentos=1 | 1:Ficha de Visita Territorial=1 | "
            "2:Ficha de  Cadastro Domiciliar=1 | 2:Ficha de  Cadastro Individual=2");
  c.Type(s.p + "edDataAte2", "");

  c.Type(s.p + "edDataExp2", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o período de exportação!");
  c.Type(s.p + "edDataExp1", "2020-07-01");
  c.Type(s.p + "edDataExp2", "2020-07-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}

// A death sent from the territory the patient left (his main territory emptied by
// the registration, the left one kept in the _EXC columns) counts where it was sent.
TEST(RelESUSFichas, AnExitSentCountsThroughTheTerritoryItLeft) {
  SessaoFichas s;
  test::Executa(s.m.dbs.main,
                "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO_EXC, AREA_EXC, MICROAREA_EXC, FAMILIA_EXC, "
                "ESUS_SITUACAO, OBITO, ESUS_DT_ENVIO) VALUES (99701, 'GERALDO OBITO', '09', '0099', '77', '0002', 'O', "
                "'T', '2020-04-12')");
  s.c->Check(s.p + "chUnidadeAtual", false);
  EXPECT_NE(s.Linhas().find("2:Ficha de  Cadastro Individual=3"), std::string::npos);
}

TEST(RelESUSFichas, ThePrintWithUnitAndGrandTotals) {
  SessaoFichas s;
  TestClient& c = *s.c;
  c.Check(s.p + "chUnidadeAtual", false);
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Fichas de Atendimento Exportadas ESUS-PEC de 01/04/2020 até 30/04/2020\\."))
      << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Ficha de Avaliação de Elegebilidade e Admissão +1")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total na Unidade +7")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total na Unidade +3")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral: +10")) << pdf;
}
