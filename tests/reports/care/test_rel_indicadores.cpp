// The attendance indicators over sheets of June 2019 written by the test: each
// item's statement with its parameters, the cross tables as printed (pdftotext), the
// unit and title labels, the patient kinds, the specialty list of "Profissional" and
// "Apenas por Data" tested row by row, an empty period, the period checks and the
// period kept between shows.
#include <gtest/gtest.h>

#include <sstream>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "reports/care/f_rel_indicadores_atendimentos.h"

using namespace vel;

namespace {

// Unit 1: 96101 (03/06, type 001, spec 001, MARINA, fixed), 96102 (04/06, 001, 002,
// JOSÉ, fixed), 96103 (04/06, 002, 001, MARINA, floating), an absence 96104 (05/06);
// unit 2: 96105 (05/06, 003, 002, JOSÉ, floating).
const char* const kIndicadores[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO, FLG_FLUTUANTE) VALUES (9611, 'A', '3199999', 'F')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO, FLG_FLUTUANTE) VALUES (9612, 'B', '3199997', 'T')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO) VALUES (1, 96101, '2019-06-03', 9611, '001', '002', '001', '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO) VALUES (1, 96102, '2019-06-04', 9611, '001', '003', '002', '0000002')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO) VALUES (1, 96103, '2019-06-04', 9612, '002', '002', '001', '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO, CD_MOTIVO_FALTA) VALUES (1, 96104, '2019-06-05', 9611, '001', '002', '001', '0000001', 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO) VALUES (2, 96105, '2019-06-05', 9612, '003', '002', '002', '0000002')",
};

const std::string I = "frmRel_Indicadores_Atendimentos.";

struct SessaoIndicadores {
  TestClock relogio{EncodeDate(2019, 7, 10) + EncodeTime(9, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Indicadores_Atendimentos* f = nullptr;
  SessaoIndicadores() {
    for (const char* sql : kIndicadores) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    Abre();
  }
  void Abre() {
    c->Run([] { AbreTela({"", "frmRel_Indicadores_Atendimentos", 0}); });
    c->Run([&] { f = &frmRel_Indicadores_Atendimentos(); });
  }
  std::string Inicio() {
    std::string r;
    c->Run([&] { r = DateToStr(f->edData1.Date()); });
    return r;
  }
  void Junho() {
    c->Type(I + "edData1", "2019-06-01");
    c->Type(I + "edData2", "2019-06-30");
  }
  // The print's lines from the title down, blanks made one; or "msg:" and the message.
  std::vector<std::string> Imprime() {
    c->Click(I + "btnImprimir");
    if (c->HasMessage()) {
      std::vector<std::string> r{"msg:" + c->MessageText()};
      test::FechaMensagens(*c);
      return r;
    }
    std::vector<std::string> r;
    std::istringstream in(test::TextoUltimaImpressao(*c));
    for (std::string l; std::getline(in, l);) {
      std::string s;
      for (char ch : l)
        if (ch != ' ' || (!s.empty() && s.back() != ' ')) s += ch;
      while (!s.empty() && (s.back() == ' ' || s.back() == '\f')) s.pop_back();
      if (!s.empty() && s[0] == '\f') s.erase(0, 1);
      if (!s.empty() && s.rfind("Velantrio", 0) != 0) r.push_back(s);
    }
    return r;
  }
};

}  // namespace

TEST(RelIndicadoresAtendimentos, EachItemsStatementWithItsParameters) {
  struct Caso {
    int item;
    const char *select, *grupo;
  };
  for (const Caso& k :
       {Caso{0, "DATA, TIPOFICHA", "GROUP BY 1,2 "}, Caso{1, "DATA, DE_TIPO_ATEND", "GROUP BY DATA, DE_TIPO_ATEND "},
        Caso{2, "DATA, ESPEC, MEDICO", "GROUP BY DATA, ESPEC, MEDICO "}, Caso{3, "DATA, ESPEC", "GROUP BY DATA, ESPEC "},
        Caso{4, "DATA, MUNICIPIO", "GROUP BY DATA, MUNICIPIO "},
        Caso{5, "DATA, MEDICO, TIPOFICHA", "GROUP BY DATA, MEDICO, TIPOFICHA "},
        Caso{6, "DATA, CD_CBO AS CBO", "GROUP BY 1,2 "},
        Caso{7, "DATA, ESPEC, CAST('TOTAL' AS VARCHAR(6)) AS TOTAL", "GROUP BY 1,2,3 "}}) {
    TCondicoesRel c;
    const std::string sql =
        TfrmRel_Indicadores_Atendimentos::SqlIndicador(k.item, "0", EncodeDate(2019, 6, 1), EncodeDate(2019, 6, 30), "S", c);
    EXPECT_EQ(sql, std::string("SELECT ") + k.select +
                       ", SUM(QTD) AS QUANTIDADE FROM REL_ATENDIMENTOS(:UNIDADES, :DT_INICIAL, :DT_FINAL, "
                       ":TIPO_PACIENTE) " +
                       k.grupo);
  }
  // Typed specialties: trimmed, "1" finds "001", no text ever reaches a filter expression.
  EXPECT_EQ(TfrmRel_Indicadores_Atendimentos::ListaEspecialidades(" 1, 002 ,,x') OR (1=1"),
            (std::set<std::string>{"1", "2", "x') OR (1=1"}));
}

TEST(RelIndicadoresAtendimentos, TheCrossTablesAsPrinted) {
  SessaoIndicadores s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Indicadores_Atendimentos");
  // The design's date on the first show, the specialty panel enabled.
  EXPECT_EQ(s.Inicio(), "19/09/2018");
  EXPECT_TRUE(c.Enabled(I + "edEspecialidade"));
  s.Junho();
  // The current unit: dates by sheet type, absences left out.
  EXPECT_EQ(s.Imprime(),
            (std::vector<std::string>{"Unidade: 1-UBS CENTRO Página 1 de 1",
                                      "Atendimentos por Tipo de Ficha - Período: 01/06/2019 à 30/06/2019",
                                      "Data 001 002 Total", "03/06/2019 1 1", "04/06/2019 1 1 2", "Total 2 1 3"}));
  // Every unit, floating patients only.
  c.Choose(I + "cbUnidade", "Consolidado");
  c.Choose(I + "cbPaciente", "Só Flutuantes");
  EXPECT_EQ(s.Imprime(),
            (std::vector<std::string>{"Consolidação de Todas as Unidades Página 1 de 1",
                                      "Atendimentos por Tipo de Ficha - Período: 01/06/2019 à 30/06/2019 Apenas Pacientes "
                                      "Flutuantes",
                                      "Data 002 003 Total", "04/06/2019 1 1", "05/06/2019 1 1", "Total 1 1 2"}));
  c.Choose(I + "cbPaciente", "Todos");
  // Professionals of specialty 1 only (typed without its zeros).
  c.Choose(I + "cbTipo", "Profissional");
  c.Type(I + "edEspecialidade", "1");
  std::vector<std::string> l = s.Imprime();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.end()),
            (std::vector<std::string>{"Data 0000001 Total", "03/06/2019 1 1", "04/06/2019 1 1", "Total 2 2"}));
  // The single total column, every specialty.
  c.Choose(I + "cbTipo", "Apenas por Data");
  c.Type(I + "edEspecialidade", "");
  l = s.Imprime();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(
      std::vector<std::string>(l.begin() + 2, l.end()),
      (std::vector<std::string>{"Data TOTAL Total", "03/06/2019 1 1", "04/06/2019 2 2", "05/06/2019 1 1", "Total 4 4"}));
  // Another item empties the specialty list and disables it.
  c.Type(I + "edEspecialidade", "2");
  c.Choose(I + "cbTipo", "Tipos de Ficha");
  EXPECT_EQ(c.Text(I + "edEspecialidade"), "");
  EXPECT_FALSE(c.Enabled(I + "edEspecialidade"));
  // A period without attendances: the headers and an empty table, no message.
  c.Type(I + "edData1", "2019-05-01");
  c.Type(I + "edData2", "2019-05-31");
  l = s.Imprime();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.end()), (std::vector<std::string>{"Data Total", "Total 0"}));
  // The period checks, nothing queried.
  c.Type(I + "edData1", "2019-06-30");
  c.Type(I + "edData2", "2019-06-01");
  EXPECT_EQ(s.Imprime(), (std::vector<std::string>{"msg:A data final deve ser maior ou igual à inicial!"}));
  c.Type(I + "edData2", "");
  EXPECT_EQ(s.Imprime(), (std::vector<std::string>{"msg:Informe a data final!"}));
  c.Type(I + "edData2", "2019-06-30");
  // Shown again, the form keeps its period.
  c.Click(I + "btnCancelar");
  s.Abre();
  EXPECT_EQ(s.Inicio(), "30/06/2019");
}

TEST(RelIndicadoresAtendimentos, TheLayoutMenuOpensItsManagers) {
  SessaoIndicadores s;
  TestClient& c = *s.c;
  c.Run([&] {
    std::vector<std::string> itens;
    for (const auto& i : s.f->btnLayoutMenu.Items()) itens.push_back(i.Caption);
    EXPECT_EQ(itens, (std::vector<std::string>{"Modelos por Tipo de Ficha", "Modelos por Tipo de Atendimento",
                                               "Modelos por Profissional", "Modelos por Especialidade",
                                               "Modelos por Município", "Modelos por Profissional e Tipo de Ficha",
                                               "Modelos por CBO", "Modelos apenas por Data"}));
  });
  c.Run([&] { s.f->btnLayoutMenu.Items()[5].OnClick(s.f->btnLayoutMenu); });
  EXPECT_NE(c.TopForm(), "frmRel_Indicadores_Atendimentos");
}
