// The indicator lists: the colour rules of the master and detail cells, the filter
// kinds and the filter text, the built-in print templates; on the demo, the filter
// row narrowing the list and the tile, the grid's colours and legends, ordering by a
// title, the search, the printed lists, the layout key, the about panel and the
// recomputation.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/f_painel_indicadores_listas.h"
#include "indicators/u_cores_indicadores.h"
#include "indicators/u_definicoes_listas.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/f_relatorios.h"
#include "reports/framework/relatorio_teste.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

using Linha = std::map<std::string, std::string>;

TfrmESUS_Painel_Indicadores& F() { return frmESUS_Painel_Indicadores(); }

using test::Compacto;

TEST(CoresIndicadores, MasterCellsByVerdictCountColumnSourceAndExport) {
  struct Caso {
    int n;
    const char* coluna;
    Linha linha;
    TColor cor;
  } casos[] = {
      {1, "FLG_OK", {{"FLG_OK", "SIM"}, {"ORIGEM", "F"}}, clGreen},
      {1, "FLG_OK", {{"FLG_OK", "NÃO"}}, clRed},
      {2, "FLG_OK", {{"FLG_OK", "NAO"}}, clRed},
      {7, "FLG_OK", {{"FLG_OK", " SIM "}}, clGreen},
      {1, "NOME", {{"ORIGEM", "F"}, {"ESUS_DT_ENVIO", "01/02/2024"}}, clLavanda},
      {2, "NOME", {{"ORIGEM", "E"}}, clRosa},
      {3, "DUM", {{"ORIGEM", "L"}}, clLaranja},
      {1, "NOME", {{"ORIGEM", "V"}}, clAmareloInfo},
      // An export date missing is yellow whatever the row's colour; a filled one is not.
      {1, "ESUS_DT_ENVIO", {{"ORIGEM", "F"}, {"ESUS_DT_ENVIO", "  "}}, clYellow},
      {5, "ESUS_DT_ENVIO", {{"ORIGEM", "V"}}, clYellow},
      {1, "ESUS_DT_ENVIO", {{"ORIGEM", "F"}, {"ESUS_DT_ENVIO", "01/02/2024"}}, clLavanda},
      // Count columns keep their own background, also the ones without a colour.
      {1, "QTD_CONSULTAS", {{"ORIGEM", "F"}}, clAzulCeu},
      {1, "QTD_ANTES_20", {{"ORIGEM", "E"}}, clVerdeDinheiro},
      {2, "QTD_HIV", {{"ORIGEM", "E"}}, clVerdeDinheiro},
      {4, "QTD_CITOPATOLOGICOS", {{"ORIGEM", "V"}}, clVerdeDinheiro},
      {5, "FLG_3D_POLIO", {{"ORIGEM", "V"}}, clAzulCeu},
      {5, "FLG_3D_HEXA", {{"ORIGEM", "V"}}, clNone},
      {6, "QTD_CONSULTAS", {{"ORIGEM", "F"}}, clNone},
      {6, "QTD_AFERICOES_SEMESTRE2", {{"ORIGEM", "F"}}, clVerdeDinheiro},
      {7, "QTD_SOLICITACOES", {{"ORIGEM", "F"}}, clVerdeDinheiro},
      // The source letters of the other indicators.
      {4, "NOME", {{"ORIGEM", "V"}}, clLavanda},
      {5, "NOME", {{"ORIGEM", "A"}}, clLaranja},
      {4, "NOME", {{"ORIGEM", "F"}}, clAmareloInfo},
      {6, "NOME", {{"ORIGEM", "F"}}, clLaranja},
      {7, "NOME", {{"ORIGEM", "V"}}, clAmareloInfo},
      {8, "NOME", {{"ORIGEM", "F"}}, clNone},
  };
  for (const Caso& c : casos) EXPECT_EQ(CorMestre(c.n, c.coluna, TLinhaMapa(c.linha)), c.cor) << c.n << " " << c.coluna;
}

TEST(CoresIndicadores, DetailCellsBySheetRuleAndExport) {
  TLimitesCor l{13, StrToDate("30/06/2024"), StrToDate("01/07/2024")};
  const std::string x = "02/07/2024";  // exported
  struct Caso {
    int n;
    const char* coluna;
    Linha linha;
    TColor cor;
  } casos[] = {
      // Pregnancy sheets below the week limit, from it, not exported, without DUM or condition.
      {1,
       "DATA",
       {{"ESUS_DUM", "01/01/2024"}, {"ESUS_SEM_GESTACAO", "12"}, {"CD_SIA", "W78"}, {"DATA1", x}},
       clVerdeDinheiro},
      {1, "DATA", {{"ESUS_DUM", "01/01/2024"}, {"ESUS_SEM_GESTACAO", "13"}, {"CD_SIA", "W78"}, {"DATA1", x}}, clAzulCeu},
      {1,
       "CD_CID",
       {{"ESUS_DUM", "01/01/2024"}, {"ESUS_SEM_GESTACAO", "5"}, {"CD_CID", "O26.8"}, {"DATA1", x}},
       clVerdeDinheiro},
      {1, "DATA", {{"ESUS_DUM", "01/01/2024"}, {"ESUS_SEM_GESTACAO", "30"}, {"FLG_PROB_PRENATAL", "S"}}, clYellow},
      {1, "DATA", {{"ESUS_SEM_GESTACAO", "12"}, {"CD_SIA", "W78"}, {"DATA1", x}}, clCinzaClaro},
      {1, "DATA", {{"ESUS_DUM", "01/01/2024"}, {"ESUS_SEM_GESTACAO", "8"}, {"CD_SIA", "A01"}, {"DATA1", x}}, clCinzaClaro},
      // Syphilis and HIV, dental.
      {2, "DATA", {{"ESUS_A_HIV", "S"}, {"DATA1", x}}, clVerdeDinheiro},
      {2, "DATA", {{"PROC_A_SIFILIS", "0202031110"}}, clYellow},
      {2, "DATA", {{"ESUS_A_HIV", "N"}, {"DATA1", x}}, clCinzaClaro},
      {3, "DATA", {{"FLG_ESUS", "S"}, {"DATA1", x}}, clVerdeDinheiro},
      {3, "DATA", {{"FLG_ESUS", "S"}}, clYellow},
      {3, "DATA", {{"FLG_ESUS", "N"}, {"DATA1", x}}, clCinzaClaro},
      // Cytopathology: DATA2 decides, DATA1 does not.
      {4, "DATA", {{"FAI_P_EXAMCOLO", "S"}, {"DATA1", x}}, clYellow},
      {4, "DATA", {{"FAI_P_EXAMCOLO", "S"}, {"DATA2", x}}, clVerdeDinheiro},
      {4, "DATA", {{"CD_PROCED", "0201020033"}, {"DATA2", x}}, clVerdeDinheiro},
      {4, "DATA", {{"FAI_P_EXAMCOLO", "N"}, {"DATA2", x}}, clCinzaClaro},
      // Third doses by vaccine; a second dose; not exported.
      {5, "DE_VACINA", {{"CD_VACINA", "43"}, {"CD_DOSE", "3"}, {"DATA1", x}}, clVerdeDinheiro},
      {5, "DE_VACINA", {{"CD_VACINA", "29"}, {"CD_DOSE", "3"}, {"DATA1", x}}, clCreme},
      {5, "DE_VACINA", {{"CD_VACINA", "9"}, {"CD_DOSE", " 3 "}, {"DATA1", x}}, clCreme},
      {5, "DE_VACINA", {{"CD_VACINA", "22"}, {"CD_DOSE", "3"}, {"DATA1", x}}, clAzulCeu},
      {5, "DE_VACINA", {{"CD_VACINA", "42"}, {"CD_DOSE", "3"}, {"DATA1", x}}, clAzulCeu},
      {5, "DE_VACINA", {{"CD_VACINA", "43"}, {"CD_DOSE", "2"}, {"DATA1", x}}, clCinzaClaro},
      {5, "DE_VACINA", {{"CD_VACINA", "43"}, {"CD_DOSE", "3"}}, clYellow},
      // Blood pressure: exactly on each semester's bound; the condition columns; the rest.
      {6, "CD_PROCED", {{"CD_PROCED", "0301100039"}, {"DATA", "30/06/2024"}, {"DATA1", x}}, clAzulCeu},
      {6, "CD_PROCED", {{"CD_PROCED", "0301100039"}, {"DATA", "01/07/2024"}, {"DATA1", x}}, clVerdeDinheiro},
      {6, "CD_PROCED", {{"CD_PROCED", ""}, {"DATA", "01/07/2024"}, {"DATA1", x}}, clNone},
      {6, "CD_CID", {{"CD_CID", "I10"}, {"DATA1", x}}, clAzulCeu},
      {6, "CD_CIAP", {{"DATA1", x}}, clNone},
      {6, "PRESSAO1", {{"CD_CID", "I10"}, {"DATA1", x}}, clCinzaClaro},
      {6, "CD_CID", {{"CD_CID", "I10"}}, clYellow},
      // Glycated haemoglobin requests.
      {7, "CD_PROCED", {{"CD_PROCED", "0202010503"}, {"ESUS_S_HEMOGLOB", "S"}, {"DATA1", x}}, clVerdeDinheiro},
      {7, "CD_PROCED", {{"CD_PROCED", "0202010503"}, {"DATA1", x}}, clNone},
      {7, "ESUS_S_HEMOGLOB", {{"CD_PROCED", "0202010503"}, {"DATA1", x}}, clVerdeDinheiro},
      {7, "CD_CIAP", {{"FLG_PROB_DIABETES", "S"}, {"DATA1", x}}, clAzulCeu},
      {7, "PROFISSIONAL", {{"FLG_PROB_DIABETES", "S"}, {"DATA1", x}}, clCinzaClaro},
      {7, "PROFISSIONAL", {{"FLG_PROB_DIABETES", "S"}}, clYellow},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CorDetalhe(c.n, c.coluna, TLinhaMapa(c.linha), l), c.cor) << c.n << " " << c.coluna << " " << c.linha.size();
  // Before 2022 the early consultations went up to the 20th week.
  EXPECT_EQ(SemanasIndicador(2021), 21);
  EXPECT_EQ(SemanasIndicador(2022), 13);
  l.Semanas = SemanasIndicador(2021);
  EXPECT_EQ(
      CorDetalhe(1, "DATA",
                 TLinhaMapa({{"ESUS_DUM", "01/01/2021"}, {"ESUS_SEM_GESTACAO", "20"}, {"CD_SIA", "W78"}, {"DATA1", x}}), l),
      clVerdeDinheiro);
}

TEST(DefinicoesListas, FilterTextQuotesTextsAndKeepsNumbers) {
  EXPECT_EQ(FiltroIgual("CD_UNIDADE", "125", true), "CD_UNIDADE=125");
  EXPECT_EQ(FiltroIgual("CD_AGENTE", "0001234", false), "CD_AGENTE='0001234'");
  EXPECT_EQ(FiltroIgual("NM_AGENTE", "JOANA D'ARC", false), "NM_AGENTE='JOANA D''ARC'");
  // The client dataset reads the quoted text back as the value it was.
  TClientDataSet cds(nullptr, "cds");
  TFieldDef nome;
  nome.Name = "NM_AGENTE";
  nome.DataType = ftString;
  nome.Size = 40;
  cds.FieldDefs = {nome};
  cds.CreateDataSet();
  for (const char* v : {"JOANA D'ARC", "JOANA D", "ARC"}) {
    cds.Append();
    cds.FieldByName("NM_AGENTE").SetAsString(v);
    cds.Post();
  }
  for (const char* v : {"JOANA D'ARC", "' OR 1=1 OR NM_AGENTE='"}) {
    cds.SetFilter(FiltroIgual("NM_AGENTE", v, false));
    cds.SetFiltered(true);
    EXPECT_EQ(cds.RecordCount(), std::string(v) == "JOANA D'ARC" ? 1 : 0) << v;
  }
}

TEST(DefinicoesListas, KindsColumnsAndTemplatesOfEachIndicator) {
  auto textos = [](int n) {
    std::vector<std::string> r;
    for (const TItemFiltro& i : ItensFiltro(n)) r.push_back(i.Texto);
    return r;
  };
  EXPECT_EQ(textos(3), (std::vector<std::string>{"Nenhum", "Unidade Domicílio (Microárea)", "Unidade Último Pré Natal",
                                                 "Unidade Último Odontológico", "Agente Responsável (ACS)",
                                                 "Profissional Último Pré Natal", "INE Agente",
                                                 "INE Profissional Último Pré Natal", "INE Predominante (e-Gestor)"}));
  EXPECT_EQ(textos(5), (std::vector<std::string>{"Nenhum", "Unidade Domicílio (Microárea)", "Unidade Última Vacina",
                                                 "Agente Responsável (ACS)", "Profissional Última Vacina", "INE Agente",
                                                 "INE Profissional Última Vacina"}));
  EXPECT_EQ(textos(6).size(), 7u);
  EXPECT_EQ(NomeRelatorioIndicador(2), "rpt_indicadores_esus_E2");
  EXPECT_EQ(NomeRelatorioIndicador(7), "rpt_indicadores_esus_I7");
  for (int n = 1; n <= 7; ++n) {
    report::Report r;
    ASSERT_NO_THROW(r.LoadTemplate(ModeloIndicador(n))) << n;
    const report::Item* titulo = r.GetTemplate().FindItem("ppTitulo");
    ASSERT_TRUE(titulo) << n;
    EXPECT_EQ(titulo->text.substr(0, 4), std::to_string(n) + " - ") << n;
  }
  report::Report r6;
  r6.LoadTemplate(ModeloIndicador(6));
  EXPECT_EQ(r6.GetTemplate().FindItem("ppSemestre1")->text, "Semestre 1");
  EXPECT_EQ(r6.GetTemplate().FindItem("ppSemestre")->text, "Semestre 2");
}

// The panel on the demo with indicator 1 computed: the dozen pregnancies of ESF VILA
// NOVA, five in the numerator; one (6229) has no household unit.
struct Listas : test::SessaoUnidade {
  std::unique_ptr<TestClock> relogio;
  Listas() {
    Settings::Process().Set("Compactacao", "Senha", "senha-teste");
    relogio = std::make_unique<TestClock>(StrToDate(Um("SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
    c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
    c->Check("chSomenteExportados", false);
    c->Click("pnl1");
  }
  std::vector<std::string> Nomes(const char* grade = "dbgI1_Mestre") {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount(grade); ++i) r.push_back(c->Cell(grade, i, "NOME"));
    return r;
  }
  int Linha(const std::string& nome) {
    for (int i = 0; i < c->RowCount("dbgI1_Mestre"); ++i)
      if (c->Cell("dbgI1_Mestre", i, "NOME") == nome) return i;
    return -1;
  }
  int Coluna(const char* grade, const std::string& campo) {
    auto cs = c->Columns(grade);
    return static_cast<int>(std::find(cs.begin(), cs.end(), campo) - cs.begin());
  }
  std::string Fundo(const std::string& nome, const std::string& campo) {
    nlohmann::json j = c->CellRaw("dbgI1_Mestre", Linha(nome), Coluna("dbgI1_Mestre", campo));
    return j.is_object() ? j.value("bg", "") + "/" + j.value("fg", "") + (j.value("b", false) ? "/b" : "") : "-";
  }
  std::string Visiveis() {
    std::string r;
    c->Run([&] {
      for (TComboBox* l : F().Aba(1).Listas())
        if (l->Visible()) r += l->Name() + ":" + std::to_string(l->Width()) + ":" + l->Text();
    });
    return r;
  }
  std::string Opcionais() {
    std::string r;
    c->Run([&] {
      TDBGrid& g = F().Aba(1).dbgMestre;
      for (int i = 0; i < g.ColumnCount(); ++i)
        if (ColunaOpcional(g.Columns(i).FieldName) && g.Columns(i).Visible)
          r += g.Columns(i).FieldName + ":" + std::to_string(g.Columns(i).Width);
    });
    return r;
  }
  std::string Quadro() { return c->Text("pnl1") + " N" + c->Text("edI1_Numerador") + " D" + c->Text("edI1_Denominador"); }
  TColor Cor() {
    TColor cor = 0;
    c->Run([&] { cor = F().Quadro(1).pnl.Color(); });
    return cor;
  }
  // The text of the last print of that name.
  std::string Pdf(const std::string& nome) {
    std::string pdf;
    fs::file_time_type quando = fs::file_time_type::min();
    c->Run([&] {
      for (auto& e : fs::directory_iterator(Session::Current().CacheFolder()))
        if (e.path().extension() == ".pdf" && e.path().filename().string().find(nome) != std::string::npos &&
            e.last_write_time() >= quando) {
          quando = e.last_write_time();
          pdf = e.path().string();
        }
    });
    return pdf.empty() ? std::string() : test::TextoPdf(pdf);
  }
  void ApagaPdfs() {
    c->Run([] {
      for (auto& e : fs::directory_iterator(Session::Current().CacheFolder()))
        if (e.path().extension() == ".pdf") fs::remove(e.path());
    });
  }
  // A master of rows written by a query (indicators not computed on this panel yet).
  void Mestre(int n, const std::string& sql) {
    c->Run([&] {
      Tdm& d = dm();
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(sql);
      d.cdsGet_Data.OpenSetDataTo(*dmInd().Mestre(n));
    });
  }
};

TEST(ListasIndicadores, EachKindShowsItsValueListAndColumnAndClearsTheFilter) {
  Listas s;
  EXPECT_EQ(s.c->Items("cbI1_Filtro"),
            (std::vector<std::string>{"Nenhum", "Unidade Domicílio (Microárea)", "Unidade Último Pré Natal",
                                      "Agente Responsável (ACS)", "Profissional Último Pré Natal", "INE Agente",
                                      "INE Profissional Último Pré Natal", "INE Predominante (e-Gestor)"}));
  EXPECT_EQ(s.Visiveis(), "");
  struct Caso {
    const char* tipo;
    const char* lista;
    const char* coluna;
  } casos[] = {
      {"Unidade Domicílio (Microárea)", "cbI1_FIltro_Unidade:400: Independente", "NM_UNIDADE:300"},
      {"Unidade Último Pré Natal", "cbI1_Filtro_Unidade_FA:400: Independente", "NM_UNIDADE_FA:300"},
      {"Agente Responsável (ACS)", "cbI1_Filtro_Agente:400: Independente", "NM_AGENTE:300"},
      {"Profissional Último Pré Natal", "cbI1_Filtro_Medico_FA:400: Independente", "NM_MEDICO_FA:300"},
      {"INE Agente", "cbI1_Filtro_INE:100: Independente", "INE_AGENTE:90"},
      {"INE Profissional Último Pré Natal", "cbI1_Filtro_INE_FA:100: Independente", "INE_MEDICO_FA:90"},
      {"INE Predominante (e-Gestor)", "cbI1_Filtro_INE_Pred:100: Independente", "INE_PREDOMINANTE:90"},
      {"Nenhum", "", ""},
  };
  for (const Caso& k : casos) {
    // A filter of the kind before, which the change drops.
    s.c->Run([] {
      dmInd().cdsI1.SetFilter("FLG_OK='SIM'");
      dmInd().cdsI1.SetFiltered(true);
    });
    s.c->Choose("cbI1_Filtro", k.tipo);
    EXPECT_EQ(s.Visiveis(), k.lista) << k.tipo;
    EXPECT_EQ(s.Opcionais(), k.coluna) << k.tipo;
    EXPECT_EQ(s.c->RowCount("dbgI1_Mestre"), 14) << k.tipo;
    EXPECT_EQ(s.Quadro(), "42,86 N6 D14") << k.tipo;
    EXPECT_TRUE(s.c->Visible("pnI1_Pequisar"));
  }
  // The lists hold each value once, sorted, after " Independente".
  EXPECT_EQ(s.c->Items("cbI1_Filtro_Medico_FA"), (std::vector<std::string>{" Independente", "ADRIANA FIGUEIREDO LUZ",
                                                                           "JOSÉ ROBERTO NUNES", "PAULO HENRIQUE CASTRO"}));
}

// Indicator 1 computed, then the panel opened again on its stored result: the agent
// and professional lists, and the rows, totals and tile each of their values leaves,
// as on the computed list.
TEST(ListasIndicadores, AStoredResultOpenedAgainFiltersByAgentAndProfessionalAsTheComputedOne) {
  Listas s;
  auto junta = [](const std::vector<std::string>& v) {
    std::string r;
    for (const std::string& t : v) r += t + ";";
    return r;
  };
  auto colhe = [&] {
    std::map<std::string, std::string> r;
    for (auto [tipo, lista] : {std::pair{"Agente Responsável (ACS)", "cbI1_Filtro_Agente"},
                               std::pair{"Profissional Último Pré Natal", "cbI1_Filtro_Medico_FA"}}) {
      s.c->Choose("cbI1_Filtro", tipo);
      const std::vector<std::string> itens = s.c->Items(lista);
      r[lista] = junta(itens);
      for (size_t i = 1; i < itens.size(); ++i) {
        s.c->Choose(lista, itens[i]);
        std::string filtro;
        s.c->Run([&] { filtro = dmInd().cdsI1.Filter(); });
        r[lista + (":" + itens[i])] = filtro + " | " + junta(s.Nomes()) + " | " + s.Quadro();
      }
    }
    s.c->Choose("cbI1_Filtro", "Nenhum");
    return r;
  };
  const std::map<std::string, std::string> calculado = colhe();
  ASSERT_GE(calculado.size(), 6u);  // two agents and three professionals at least
  s.c->CloseForm("frmESUS_Painel_Indicadores");
  s.c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
  EXPECT_TRUE(s.c->Visible("pnI1_Cache"));
  EXPECT_EQ(colhe(), calculado);
}

TEST(ListasIndicadores, AValueNarrowsTheListTotalsAndTileAndIndependentRestoresThem) {
  Listas s;
  EXPECT_EQ(s.Cor(), clGreen);
  s.c->Choose("cbI1_Filtro", "Unidade Domicílio (Microárea)");
  s.c->Choose("cbI1_FIltro_Unidade", "ESF VILA NOVA");
  EXPECT_EQ(s.c->RowCount("dbgI1_Mestre"), 11);
  EXPECT_EQ(s.Quadro(), "45,45 N5 D11");
  EXPECT_EQ(s.Cor(), clBlue);
  s.c->Choose("cbI1_FIltro_Unidade", "UBS CENTRO");
  EXPECT_EQ(s.Nomes(), (std::vector<std::string>{"VIVIANE CASTILHO REIS", "YASMIN MOURA TAVARES"}));
  EXPECT_EQ(s.Quadro(), "50,00 N1 D2");
  s.c->Choose("cbI1_FIltro_Unidade", " Independente");
  EXPECT_EQ(s.c->RowCount("dbgI1_Mestre"), 14);
  EXPECT_EQ(s.Quadro(), "42,86 N6 D14");
  // A professional by the code behind the name, leading zeros kept.
  s.c->Choose("cbI1_Filtro", "Profissional Último Pré Natal");
  s.c->Choose("cbI1_Filtro_Medico_FA", "JOSÉ ROBERTO NUNES");
  EXPECT_EQ(s.c->RowCount("dbgI1_Mestre"), 9);
  EXPECT_EQ(s.Quadro(), "55,56 N5 D9");
  std::string filtro;
  s.c->Run([&] { filtro = dmInd().cdsI1.Filter(); });
  EXPECT_EQ(filtro, "CD_MEDICO_FA='0000002'");
  // An agent whose name and code hold a quote.
  s.c->Choose("cbI1_Filtro", "Nenhum");
  s.c->Run([] {
    TClientDataSet& m = dmInd().cdsI1;
    for (m.First(); m.FieldByName("NMATRICULA").AsInteger() != 6228; m.Next()) ASSERT_FALSE(m.Eof());
    m.Edit();
    m.FieldByName("CD_AGENTE").SetAsString("00'9");
    m.FieldByName("NM_AGENTE").SetAsString("JOANA D'ARC");
    m.Post();
    F().Listas->CarregaFiltros(1);
  });
  s.c->Choose("cbI1_Filtro", "Agente Responsável (ACS)");
  s.c->Choose("cbI1_Filtro_Agente", "JOANA D'ARC");
  EXPECT_EQ(s.Nomes(), (std::vector<std::string>{"PRISCILA AMARAL MACEDO"}));
  EXPECT_EQ(s.Quadro(), "0,00 N0 D1");
  // A unit no row holds: an empty list.
  s.c->Run([] { F().Aba(1).cbUnidade.AddItem("UNIDADE SEM GESTANTES", 999); });
  s.c->Choose("cbI1_Filtro", "Unidade Domicílio (Microárea)");
  s.c->Choose("cbI1_FIltro_Unidade", "UNIDADE SEM GESTANTES");
  EXPECT_EQ(s.c->RowCount("dbgI1_Mestre"), 0);
  EXPECT_EQ(s.c->Text("pnl1"), "0,00");
  s.c->Choose("cbI1_Filtro", "Nenhum");
  EXPECT_EQ(s.c->RowCount("dbgI1_Mestre"), 14);
}

TEST(ListasIndicadores, TheGridsColoursLegendsOrderAndSearch) {
  Listas s;
  EXPECT_EQ(s.Fundo("LARISSA MONTEIRO CARVALHO", "FLG_OK"), "#008000/#000000/b");
  EXPECT_EQ(s.Fundo("JESSICA RIBAS TAVARES", "FLG_OK"), "#FF0000/#000000/b");
  EXPECT_EQ(s.Fundo("JESSICA RIBAS TAVARES", "NOME"), "#FFC4E1/#000000/b");  // expired by her DPP
  EXPECT_EQ(s.Fundo("GABRIELA SOARES QUEIROZ", "ESUS_DT_ENVIO"), "#FFFF00/#000000/b");
  EXPECT_EQ(s.Fundo("JESSICA RIBAS TAVARES", "ESUS_DT_ENVIO"), "#FFC4E1/#000000/b");
  EXPECT_EQ(s.Fundo("JESSICA RIBAS TAVARES", "QTD_CONSULTAS"), "#A6CAF0/#000000/b");
  EXPECT_EQ(s.c->Text("pnI1_Registro"), "   1/14");
  EXPECT_EQ(s.c->Text("pnI1_Legenda_1"), "Gestações Finalizadas (ESUS - CIAP, CID ou Puerpério) ");
  EXPECT_EQ(s.c->Text("pnI1_Legenda_Detalhe_1"), "Ficha realizada até a 20ª semana");
  EXPECT_EQ(s.c->Text("pnI1_Legenda_Detalhe_3"), "Exportar p/ ESUS");
  TColor legenda = 0;
  s.c->Run([&] { legenda = F().Find<TPanel>("pnI1_Legenda_2")->Color(); });
  EXPECT_EQ(legenda, clRosa);
  // The detail's cells are coloured by its rules, in black.
  ASSERT_GT(s.c->RowCount("dbgI1_Detalhe"), 0);
  nlohmann::json d = s.c->CellRaw("dbgI1_Detalhe", 0, 0);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d.value("fg", ""), "#000000");
  EXPECT_NE(std::string("#C0DCC0#A6CAF0#FFFF00#F0F0F0").find(d.value("bg", "?")), std::string::npos) << d.dump();

  // Ordered by a title: the italic follows the order.
  auto italicos = [&] {
    std::string r;
    s.c->Run([&] {
      TDBGrid& g = F().Aba(1).dbgMestre;
      for (int i = 0; i < g.ColumnCount(); ++i)
        if (g.Columns(i).Title.Italic) r += g.Columns(i).FieldName;
    });
    return r;
  };
  EXPECT_EQ(italicos(), "NOME");
  s.c->TitleClick("dbgI1_Mestre", "FLG_OK");
  EXPECT_EQ(italicos(), "FLG_OK");
  EXPECT_EQ(s.c->Cell("dbgI1_Mestre", 0, "FLG_OK"), "NÃO");
  EXPECT_EQ(s.c->Cell("dbgI1_Mestre", 11, "FLG_OK"), "SIM");
  s.c->TitleClick("dbgI1_Mestre", "DATANASCIMENTO");
  EXPECT_EQ(italicos(), "DATANASCIMENTO");
  EXPECT_EQ(s.c->Cell("dbgI1_Mestre", 0, "NOME"), "MARINA COSTA RESENDE");  // the eldest

  // The search goes to the first name beginning with the text, in the order shown.
  s.c->TitleClick("dbgI1_Mestre", "NOME");
  s.c->Type("edI1_Pesquisar", "mar");
  EXPECT_EQ(s.c->Cell("dbgI1_Mestre", s.c->CurrentRow("dbgI1_Mestre"), "NOME"), "MARINA COSTA RESENDE");
  s.c->Type("edI1_Pesquisar", "amaral");  // inside a name only: the position stays
  EXPECT_EQ(s.c->Cell("dbgI1_Mestre", s.c->CurrentRow("dbgI1_Mestre"), "NOME"), "MARINA COSTA RESENDE");
  EXPECT_FALSE(s.c->HasMessage());
  s.c->Run([] { F().Listas->PesquisarExit(1); });
  EXPECT_EQ(s.c->Text("edI1_Pesquisar"), "");
  // On a list not computed the locate fails: told, nothing else changes.
  s.c->Run([] { F().Aba(2).ts.SetTabVisible(true); });
  s.c->Type("edI2_Pesquisar", "ana");
  ASSERT_TRUE(s.c->HasMessage());
  EXPECT_EQ(s.c->MessageText(), "Conteúdo inválido para pesquisa!");
  test::FechaMensagens(*s.c);
}

TEST(ListasIndicadores, ThePrintShowsTheListAsFilteredAndNPrintsOnlyThoseOutside) {
  Listas s;
  s.ApagaPdfs();
  s.c->Choose("cbI1_Filtro", "Profissional Último Pré Natal");
  s.c->Choose("cbI1_Filtro_Medico_FA", "JOSÉ ROBERTO NUNES");
  s.c->Click("btnI1_Imprimir");
  ASSERT_EQ(s.c->TopForm(), "frmImpressao") << testing::PrintToString(s.c->Messages());
  std::string t = Compacto(s.Pdf("rpt_indicadores_esus_I1"));
  EXPECT_NE(t.find("1 - Proporção de Gestantes com pelo menos 6 consultas (PN) realizadas"), std::string::npos) << t;
  EXPECT_NE(t.find("Matrícula Gestante CNS Área MA Consultas Até 12 Sem. Numerador"), std::string::npos) << t;
  EXPECT_NE(t.find("6221 LARISSA MONTEIRO CARVALHO 700000000006221 0001 02"), std::string::npos) << t;
  for (const char* fora : {"ALINE CORREIA BARROS", "DEBORA LACERDA FONTES", "PRISCILA AMARAL MACEDO"})
    EXPECT_EQ(t.find(fora), std::string::npos) << fora;
  // Her last prenatal sheets are his at both units.
  for (const char* dentro :
       {"BRUNA TEIXEIRA CAMPOS", "JESSICA RIBAS TAVARES", "NATALIA VIEIRA BRANDAO", "MARINA COSTA RESENDE",
        "TATIANE MOURA SIQUEIRA", "VANESSA PIRES DANTAS", "6271 YASMIN MOURA TAVARES 700000000006271 0003 06 6 1 SIM"})
    EXPECT_NE(t.find(dentro), std::string::npos) << dentro;
  EXPECT_NE(t.find("Numerador: 5 Denominador: 9"), std::string::npos) << t;
  EXPECT_NE(t.find("Emitido em " + FormatDateTime("dd/mm/yyyy hh:nn", Now())), std::string::npos) << t;
  // The master walks its detail again once the print is done.
  s.c->Click("frmImpressao.btnSair");
  bool ligado = false;
  s.c->Run([&] { ligado = static_cast<bool>(dmInd().cdsI1.AfterScroll); });
  EXPECT_TRUE(ligado);

  // "N": only those outside the numerator, then everyone again; the tile and the
  // filter row as they were.
  s.ApagaPdfs();
  s.c->Click("btnI1_Nao");
  t = Compacto(s.Pdf("rpt_indicadores_esus_I1"));
  for (const char* dentro :
       {"JESSICA RIBAS TAVARES", "GABRIELA SOARES QUEIROZ", "PRISCILA AMARAL MACEDO", "VIVIANE CASTILHO REIS"})
    EXPECT_NE(t.find(dentro), std::string::npos) << dentro;
  for (const char* fora :
       {"LARISSA MONTEIRO CARVALHO", "ALINE CORREIA BARROS", "VANESSA PIRES DANTAS", "YASMIN MOURA TAVARES"})
    EXPECT_EQ(t.find(fora), std::string::npos) << fora;
  EXPECT_NE(t.find("Numerador: 0 Denominador: 8"), std::string::npos) << t;
  s.c->Click("frmImpressao.btnSair");
  EXPECT_EQ(s.c->RowCount("dbgI1_Mestre"), 14);
  EXPECT_EQ(s.c->Text("pnl1"), "55,56");
  EXPECT_EQ(s.c->Text("cbI1_Filtro"), "Profissional Último Pré Natal");
  EXPECT_EQ(s.c->Text("cbI1_Filtro_Medico_FA"), "JOSÉ ROBERTO NUNES");
}

TEST(ListasIndicadores, Report6RenamesItsColumnAndAnEmptyListPrintsWithoutLines) {
  Listas s;
  const std::string sql =
      "SELECT CAST('F' AS CHAR(1)) AS ORIGEM, 6211 AS NMATRICULA, CAST('HELENA HIPERTENSA' AS VARCHAR(60)) AS NOME, "
      "'700000000006211' AS NCARTAO, '0001' AS AREA, '02' AS MICROAREA, 2 AS QTD_AFERICOES_SEMESTRE1, "
      "1 AS QTD_AFERICOES_SEMESTRE2, 1 AS QTD_CONTAR, 1 AS QTD_HIPERTENSOS, CAST('SIM' AS VARCHAR(3)) AS FLG_OK "
      "FROM RDB$DATABASE UNION ALL SELECT 'F', 6212, 'OSVALDO PRESSAO', '700000000006212', '0001', '03', 0, 0, 0, 1, "
      "'NÃO' FROM RDB$DATABASE";
  s.Mestre(6, sql);
  s.c->Run([] { F().Aba(6).ts.SetTabVisible(true); });
  s.c->Click("btnI6_Imprimir");
  std::string t = Compacto(s.Pdf("rpt_indicadores_esus_I6"));
  EXPECT_NE(t.find("6 - Proporção de pacientes Hipertensos com Pressão Arterial aferida por Semestre"), std::string::npos);
  EXPECT_NE(t.find("MA Aferições Numerador"), std::string::npos) << t;
  EXPECT_EQ(t.find("Semestre 1"), std::string::npos) << t;
  EXPECT_EQ(t.find("Semestre 2"), std::string::npos) << t;
  EXPECT_NE(t.find("6211 HELENA HIPERTENSA 700000000006211 0001 02 2 1 SIM"), std::string::npos) << t;
  EXPECT_NE(t.find("Numerador: 1 Denominador: 2"), std::string::npos) << t;
  s.c->Click("frmImpressao.btnSair");
  // No one outside the numerator among a list of one in it: a print without lines.
  s.Mestre(6, "SELECT * FROM (" + sql + ") WHERE QTD_CONTAR > 0");
  s.ApagaPdfs();
  s.c->Click("btnI6_Nao");
  t = Compacto(s.Pdf("rpt_indicadores_esus_I6"));
  EXPECT_NE(t.find("MA Aferições Numerador Numerador: Denominador:"), std::string::npos) << t;
  EXPECT_EQ(t.find("HELENA"), std::string::npos) << t;
}

TEST(ListasIndicadores, AStoredDefaultForI7PrintsUntilRemovedThenTheBuiltIn) {
  Listas s;
  std::string modelo = ModeloIndicador(7);
  const std::string titulo = "7 - Proporção de pacientes Diabéticos com solicitação de Hemoglobina Glicada";
  modelo.replace(modelo.find(titulo), titulo.size(), "MODELO GRAVADO");
  test::GravaLayout(s.m.dbs.main, "IND7", "INDICADOR 7 DA CASA", "ESUS_I7", modelo, "S");
  s.Mestre(
      7,
      "SELECT CAST('F' AS CHAR(1)) AS ORIGEM, 6213 AS NMATRICULA, CAST('DIRCEU DIABETICO' AS VARCHAR(60)) AS NOME, "
      "'700000000006213' AS NCARTAO, '0001' AS AREA, '04' AS MICROAREA, 1 AS QTD_SOLICITACOES, 1 AS QTD_CONTAR, 1 AS QTD_DIABETICOS, CAST('SIM' AS VARCHAR(3)) AS FLG_OK "
      "FROM RDB$DATABASE");
  s.c->Run([] { F().Aba(7).ts.SetTabVisible(true); });
  s.c->Click("btnI7_Imprimir");
  ASSERT_EQ(s.c->TopForm(), "frmImpressao") << testing::PrintToString(s.c->Messages());
  std::string t = Compacto(s.Pdf("rpt_indicadores_esus_I7"));
  EXPECT_NE(t.find("MODELO GRAVADO"), std::string::npos) << t;
  s.c->Click("frmImpressao.btnSair");

  // "C" opens the manager on the tab's key and its layouts.
  s.c->Click("UniBitBtn1");
  ASSERT_EQ(s.c->TopForm(), "frmRelatorios");
  s.c->Run([] {
    EXPECT_EQ(frmRelatorios()._Origem, "ESUS_I7");
    EXPECT_EQ(frmRelatorios()._DescricaoRelatorio, "Relação de Indicadores - ESUS");
  });
  EXPECT_EQ(s.c->Cell("frmRelatorios.dbgModelos", 0, "DESCRICAO"), "INDICADOR 7 DA CASA");
  s.c->Click("frmRelatorios.btnSair");
  // Removed (as the manager does for a user with the right).
  test::Executa(s.m.dbs.main, "DELETE FROM RELATORIO WHERE ORIGEM = 'ESUS_I7'");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM RELATORIO WHERE ORIGEM = 'ESUS_I7'"), "0");
  s.ApagaPdfs();
  s.c->Click("btnI7_Imprimir");
  t = Compacto(s.Pdf("rpt_indicadores_esus_I7"));
  EXPECT_EQ(t.find("MODELO GRAVADO"), std::string::npos) << t;
  EXPECT_NE(t.find("7 - Proporção de pacientes Diabéticos com solicitação de Hemoglobina Glicada"), std::string::npos) << t;
  EXPECT_NE(t.find("6213 DIRCEU DIABETICO"), std::string::npos) << t;
}

TEST(ListasIndicadores, AboutPanelTogglesAndRecalculationComputesAgain) {
  Listas s;
  EXPECT_FALSE(s.c->Visible("pnI1_Sobre"));
  s.c->Click("btnI1_Legenda");
  EXPECT_TRUE(s.c->Visible("pnI1_Sobre"));
  EXPECT_EQ(s.c->Text("lblI1_Sobre"), "Indicador 1");
  EXPECT_EQ(s.c->Text("mmI1_Sobre").rfind("Identifica Gestantes Atendidas* com a DUM + 294 (Fim)", 0), 0u);
  s.c->Click("btnI1_Legenda");
  EXPECT_FALSE(s.c->Visible("pnI1_Sobre"));

  // As restored from a stored result: the banner, the filter row hidden, a filter on.
  s.c->Choose("cbI1_Filtro", "Unidade Domicílio (Microárea)");
  s.c->Choose("cbI1_FIltro_Unidade", "ESF VILA NOVA");
  s.c->Run([] {
    F().Aba(1).pnCache.SetVisible(true);
    F().Aba(1).pnFiltro.SetVisible(false);
  });
  auto log = [&] {
    return std::stoi(
        test::Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE LOG CONTAINING 'ATUALIZOU O INDICADOR 1'").at(0));
  };
  const int antes = log();
  s.c->Click("btnI1_Recalcular");
  EXPECT_FALSE(s.c->Visible("pnI1_Cache"));
  EXPECT_TRUE(s.c->Visible("pnI1_Filtro"));
  EXPECT_EQ(s.c->RowCount("dbgI1_Mestre"), 14);
  EXPECT_EQ(s.Quadro(), "42,86 N6 D14");
  EXPECT_EQ(log(), antes + 1);
}

}  // namespace

// Indicators 4 to 7 computed on the demo: each tab's filter kinds, the verdict
// column's colours, and the print carrying the tab's own counts.
TEST(ListasIndicadores, TheListsOfFourToSevenOnTheirComputedRows) {
  Listas s;
  for (int n = 4; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const std::string i = "I" + std::to_string(n);
    s.c->Click("pnl" + std::to_string(n));
    const std::string mestre = "dbg" + i + "_Mestre";
    ASSERT_GT(s.c->RowCount(mestre), 0);
    EXPECT_GT(s.c->Items("cb" + i + "_Filtro").size(), 1u);
    EXPECT_EQ(s.c->Items("cb" + i + "_Filtro")[0], "Nenhum");
    // The verdict cell: green for "SIM", red otherwise, text black.
    const int coluna = s.Coluna(mestre.c_str(), "FLG_OK");
    ASSERT_GE(coluna, 0);
    int sim = 0, nao = 0;
    for (int r = 0; r < s.c->RowCount(mestre); ++r) {
      const nlohmann::json j = s.c->CellRaw(mestre, r, coluna);
      ASSERT_TRUE(j.is_object()) << r;
      const std::string bg = j.value("bg", "");
      (s.c->Cell(mestre, r, "FLG_OK") == "SIM" ? sim : nao)++;
      EXPECT_EQ(bg, s.c->Cell(mestre, r, "FLG_OK") == "SIM" ? "#008000" : "#FF0000") << r;
      EXPECT_EQ(j.value("fg", ""), "#000000") << r;
    }
    EXPECT_EQ(sim + nao, s.c->RowCount(mestre));
    // The first filter kind shows one value list, " Independente" first; its second
    // value narrows the list, " Independente" gives every row back.
    const int todas = s.c->RowCount(mestre);
    s.c->Choose("cb" + i + "_Filtro", s.c->Items("cb" + i + "_Filtro")[1]);
    std::string lista;
    s.c->Run([&] {
      for (TComboBox* l : F().Aba(n).Listas())
        if (l->Visible()) lista = l->Name();
    });
    ASSERT_FALSE(lista.empty());
    const std::vector<std::string> valores = s.c->Items(lista);
    ASSERT_GE(valores.size(), 2u);
    EXPECT_EQ(valores[0], " Independente");
    s.c->Choose(lista, valores[1]);
    EXPECT_GT(s.c->RowCount(mestre), 0);
    EXPECT_LE(s.c->RowCount(mestre), todas);
    s.c->Choose(lista, " Independente");
    EXPECT_EQ(s.c->RowCount(mestre), todas);
    s.ApagaPdfs();
    s.c->Click("btn" + i + "_Imprimir");
    ASSERT_EQ(s.c->TopForm(), "frmImpressao") << testing::PrintToString(s.c->Messages());
    const std::string t = Compacto(s.Pdf("rpt_indicadores_esus_" + i));
    EXPECT_NE(t.find(std::to_string(n) + " - "), std::string::npos) << t;
    EXPECT_NE(
        t.find("Numerador: " + s.c->Text("ed" + i + "_Numerador") + " Denominador: " + s.c->Text("ed" + i + "_Denominador")),
        std::string::npos)
        << t;
    s.c->Click("frmImpressao.btnSair");
  }
}
