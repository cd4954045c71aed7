// The result list of the patient registry: the query the filters give, on a small
// fixture of the demo database, and the padding of the territory filters.
#include <gtest/gtest.h>

#include "data/u_fonetica.h"
#include "patients/sessao_pacientes.h"
#include "patients/u_lista_pacientes.h"
#include "platform/core/clock.h"
#include "platform/text/format.h"

using namespace vel;

namespace {

// A namesake whose stored key differs from its name, a patient without a key, a
// floating patient and a patient of the Vila Nova family 02/0007.
std::vector<std::string> FixtureListaPacientes() {
  return {
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, DATANASCIMENTO, MAE, FLG_FLUTUANTE, ATIVO) "
      "VALUES (901, 'ZENAIDE PRATES', '" +
          GeraFonetica("ZENAIDE PRATES") + "', '1971-03-04', 'ODETE PRATES', 'F', 'T')",
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, DATANASCIMENTO, FLG_FLUTUANTE, ATIVO) "
      "VALUES (902, 'ZAQUEU MOURA', NULL, '1980-01-01', NULL, 'T')",
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, DATANASCIMENTO, FLG_FLUTUANTE, ATIVO) "
      "VALUES (903, 'ZULMIRA VIAJANTE', '" +
          GeraFonetica("ZULMIRA VIAJANTE") + "', '1990-05-05', 'T', 'T')",
      "INSERT INTO CADSOCIAL_CADUNI (NMATRICULA, CD_UNIDADE, USOMUN) VALUES (901, 2, 'PF-901')",
  };
}

struct Caso {
  const char* nome;
  TFiltroPacientes filtro;
  TConsultaPacientes::TResultado resultado;
  std::vector<std::string> matriculas;  // in the list's order
};

}  // namespace

TEST(ListaPacientes, FiltersGiveTheirRowsAndStopOnBadInput) {
  test::SessaoPacientes s(FixtureListaPacientes());
  TestClock relogio(EncodeDate(2026, 1, 10));
  const Caso casos[] = {
      // A code ignores every other filter, floating or not only by the Tag.
      {"código", {.Matricula = "901", .Nome = "JOÃO", .Mae = "MARIA"}, TConsultaPacientes::Pronta, {"901"}},
      {"código de flutuante", {.Matricula = "903"}, TConsultaPacientes::Pronta, {}},
      {"código de flutuante, Tag 3", {.Matricula = "903", .Flutuantes = true}, TConsultaPacientes::Pronta, {"903"}},
      {"código não numérico", {.Matricula = "9O1"}, TConsultaPacientes::CodigoInvalido, {}},
      // One character of key: the name itself, so the patient without a key is found too.
      {"uma letra", {.Nome = "z"}, TConsultaPacientes::Pronta, {"902", "901"}},
      {"chave fonética", {.Nome = "zenayde prat"}, TConsultaPacientes::Pronta, {"901"}},
      {"chave de quem não tem", {.Nome = "zaqueu"}, TConsultaPacientes::Pronta, {}},
      {"flutuante pelo nome", {.Nome = "zulmira"}, TConsultaPacientes::Pronta, {}},
      {"flutuante pelo nome, Tag 3", {.Nome = "zulmira", .Flutuantes = true}, TConsultaPacientes::Pronta, {"903"}},
      {"nome e mãe", {.Nome = "z", .Mae = "odete"}, TConsultaPacientes::Pronta, {"901"}},
      {"nascimento", {.Nome = "z", .Nascimento = "01/01/1980"}, TConsultaPacientes::Pronta, {"902"}},
      {"nascimento inválido", {.Nome = "z", .Nascimento = "31/02/1980"}, TConsultaPacientes::DataInvalida, {}},
      {"território",
       {.Segmento = "01", .Area = "0001", .Microarea = "02", .Familia = "0007"},
       TConsultaPacientes::Pronta,
       {"4", "3"}},
      {"sem filtro", {.Flutuantes = true}, TConsultaPacientes::SemFiltro, {}},
      // User text is a parameter, never SQL.
      {"injeção", {.Nome = "Z' OR 1=1 --"}, TConsultaPacientes::Pronta, {}},
  };
  for (const Caso& caso : casos) {
    std::vector<std::string> achados;
    std::string prontuario, idade;
    TConsultaPacientes q;
    s.Run([&] {
      TFiltroPacientes f = caso.filtro;
      f.UnidadeCadastro = 2;
      q = MontaConsultaPacientes(f);
      if (q.Resultado != TConsultaPacientes::Pronta) return;
      TUniClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText(q.SQL);
      for (auto& [n, v] : q.Parametros) g.Params.ParamByName(n).SetValue(v);
      g.Open();
      for (g.First(); !g.Eof(); g.Next()) {
        achados.push_back(g.FieldByName("NMATRICULA").AsString());
        if (g.FieldByName("NMATRICULA").AsInteger() == 901) {
          prontuario = g.FieldByName("PRONTUARIO_FISICO").AsString();
          idade = g.FieldByName("IDADE").AsString();
        }
      }
      g.Close();
    });
    EXPECT_EQ(q.Resultado, caso.resultado) << caso.nome;
    EXPECT_EQ(achados, caso.matriculas) << caso.nome;
    if (!prontuario.empty()) {
      // The registration unit's physical record; whole years by days over 365.
      EXPECT_EQ(prontuario, "PF-901");
      EXPECT_EQ(idade, "54");
    }
  }
}

TEST(ListaPacientes, TerritoryCodesArePaddedAndNonNumbersRefused) {
  struct {
    const char* texto;
    int digitos;
    bool fa;
    bool aceito;
    const char* fica;
  } casos[] = {
      {"1", 2, false, true, "01"}, {" 7 ", 4, false, true, "0007"}, {"0001", 4, false, true, "0001"},
      {"", 4, false, true, ""},    {"12345", 4, false, false, ""},  {"a1", 2, false, false, ""},
      {"fa", 2, true, true, "FA"}, {"fa", 2, false, false, ""},     {"-1", 2, false, false, ""},
  };
  for (auto& c : casos) {
    std::string t = c.texto;
    EXPECT_EQ(CompletaTerritorio(t, c.digitos, c.fa), c.aceito) << c.texto;
    if (c.aceito) {
      EXPECT_EQ(t, c.fica) << c.texto;
    }
  }
}
