// The individual registration export's search over a territory fixture on the
// embedded database: which patients each filter combination lists, once each,
// with which posting.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "esus/export/atividade_coletiva/u_mapeamento_fac.h"
#include "esus/export/cadastro_domiciliar/u_pesquisa_cdt.h"
#include "esus/export/cadastro_individual/u_pesquisa_ci.h"
#include "esus/export/procedimentos/u_consolidados_fpc.h"
#include "esus/export/procedimentos/u_pesquisa_fpi.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"
#include "esus/export/visitas/u_pesquisa_fvt.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/ui/form.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

struct PesquisaCIF : ::testing::Test {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  TSQLConnection con{nullptr, "Teste"};
  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect("INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '92', '0092')");
    for (const char* v : {"'0000003', '003', '0000000003', NULL, '21'", "'0000004', '001', '0000000004', '0092', '21'",
                          "'0000005', '002', '0000000005', NULL, '22'", "'0000001', '002', NULL, '0099', '21'"})
      con.ExecuteDirect(std::string("INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, "
                                    "MICROAREA) VALUES (1, ") +
                        v + ")");
    auto poe = [&](int mat, const char* nome, const char* seg, const char* micro, const char* microExc,
                   const char* matricula, const char* alterou, const char* envio, const char* flutuante) {
      con.ExecuteDirect(
          "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, SEGMENTO_EXC, AREA_EXC, "
          "MICROAREA_EXC, DATAMATRICULA, DT_ALTEROU, ESUS_DT_ENVIO, FLG_FLUTUANTE) VALUES (" +
          std::to_string(mat) + ", '" + nome + "', '" + seg + "', '0092', '" + micro + "', '92', '0092', " + microExc +
          ", " + matricula + ", " + alterou + ", " + envio + ", " + flutuante + ")");
    };
    poe(99001, "ANA TESTE", "92", "21", "NULL", "'2026-01-05'", "NULL", "NULL", "NULL");
    poe(99002, "BRUNO TESTE", "92", "23", "'22'", "'2026-02-10'", "NULL", "NULL", "'F'");
    poe(99003, "CARLA TESTE", "92", "22", "'21'", "NULL", "'2026-03-01'", "NULL", "NULL");
    poe(99004, "DIEGO TESTE", "92", "21", "NULL", "'2025-06-01'", "'2026-02-20'", "'2026-02-21'", "NULL");
    poe(99005, "ELISA TESTE", "92", "21", "NULL", "'2026-01-05'", "NULL", "NULL", "'T'");   // floating
    poe(99006, "FABIO TESTE", "93", "21", "NULL", "'2026-01-05'", "NULL", "NULL", "NULL");  // not the unit's
    poe(99007, "GABI TESTE", "92", "24", "NULL", "'2026-01-05'", "NULL", "NULL", "NULL");   // no posting
    // The other territory's and the secondary segment of FABIO stay out of the unit's areas.
    con.ExecuteDirect("UPDATE CADSOCIAL SET SEGMENTO_EXC = '93', AREA_EXC = '0093' WHERE NMATRICULA = 99006");
  }
  // "matrícula:professional" of the fixture's patients, in the list's order.
  std::string Lista(TFiltrosPesquisaCI f) {
    f.Unidade = 1;
    std::string r;
    c->Run([&] {
      TClientDataSet l(nullptr, "cdsTeste");
      PesquisaCI(f, l);
      for (l.First(); !l.Eof(); l.Next()) {
        const int mat = l.FieldByName("NMATRICULA").AsInteger();
        if (mat >= 99001 && mat <= 99007) r += std::to_string(mat) + ":" + l.FieldByName("CD_MEDICO").AsString() + " ";
      }
    });
    return r;
  }
};

TEST_F(PesquisaCIF, FilterCombinationsListEachPatientOnce) {
  struct Caso {
    const char* nome;
    TFiltrosPesquisaCI filtros;
    const char* lista;
  };
  const Caso casos[] = {
      {"everyone: the main micro-area's lowest code, else the secondary's",
       {0, 0, 0, "", "", false},
       "99001:0000003 99002:0000005 99003:0000005 99004:0000003 "},
      {"not sent", {0, 0, 0, "", "", true}, "99001:0000003 99002:0000005 99003:0000005 "},
      {"the agent's posting, main or secondary",
       {0, 0, 0, "", "0000004", false},
       "99001:0000004 99003:0000004 99004:0000004 "},
      {"an agent posted elsewhere in the territory", {0, 0, 0, "", "0000001", false}, ""},
      {"one matrícula", {0, 0, 0, " 99003 ", "", false}, "99003:0000005 "},
      {"from a date: registered or changed on or after it",
       {0, EncodeDate(2026, 2, 1), 0, "", "", false},
       "99002:0000005 99003:0000005 99004:0000003 "},
      {"up to a date", {0, 0, EncodeDate(2026, 1, 31), "", "", false}, "99001:0000003 99004:0000003 "},
      {"both dates", {0, EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28), "", "", false}, "99002:0000005 99004:0000003 "},
      {"a quote in the agent is a value", {0, 0, 0, "", "0' OR '1'='1", false}, ""},
  };
  for (const Caso& k : casos) EXPECT_EQ(Lista(k.filtros), k.lista) << k.nome;
  c->Run([] {
    TClientDataSet l(nullptr, "cdsTeste");
    try {
      PesquisaCI({1, 0, 0, "12a", "", false}, l);
      ADD_FAILURE() << "a matrícula that is not a number";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Informe uma matrícula numérica!");
    }
  });
}

// A registration past INTEGER is refused as one that is not a number; cut to 32 bits
// it listed nobody, or patient 1 (4294967297).
TEST_F(PesquisaCIF, ARegistrationPastItsColumnIsRefusedAsATextThatIsNoNumber) {
  test::ConfereFaixaInteiro([&](const std::string& v) {
    std::string r;
    c->Run([&] {
      TClientDataSet l(nullptr, "cdsTeste");
      try {
        PesquisaCI({1, 0, 0, v, "", false}, l);
      } catch (const Exception& e) {
        r = e.Message();
      }
    });
    return r;
  });
}

// The exports' searches by a professional (the agent of the registrations): a code
// longer than the text the statement compared it as stopped the list with the
// engine's truncation error; it finds nobody's records, as a code nobody has.
TEST_F(PesquisaCIF, AProfessionalCodePastItsColumnFindsNobodysRecords) {
  const TDateTime d1 = EncodeDate(2020, 1, 1), d2 = EncodeDate(2030, 12, 31);
  static constexpr std::string_view kTipos[] = {"AI"};
  const std::pair<const char*, std::function<void(const std::string&, TClientDataSet&)>> pesquisas[] = {
      {"atendimentos",
       [&](const std::string& v, TClientDataSet& l) {
         PesquisaAtendimentosESUS(
             TFiltrosPesquisaAtendimentoESUS{.Unidade = 1, .DataInicial = d1, .DataFinal = d2, .Medico = v}, kTipos, l);
       }},
      {"visitas",
       [&](const std::string& v, TClientDataSet& l) {
         PesquisaFVT(TFiltrosPesquisaAtendimentoESUS{.Unidade = 1, .DataInicial = d1, .DataFinal = d2, .Medico = v}, l);
       }},
      {"atividades coletivas",
       [&](const std::string& v, TClientDataSet& l) {
         PesquisaFAC(TFiltrosPesquisaAtendimentoESUS{.Unidade = 1, .DataInicial = d1, .DataFinal = d2, .Medico = v}, l);
       }},
      {"procedimentos consolidados",
       [&](const std::string& v, TClientDataSet& l) {
         PesquisaFPC(TFiltrosPesquisaAtendimentoESUS{.Unidade = 1, .DataInicial = d1, .DataFinal = d2, .Medico = v}, l);
       }},
      {"procedimentos individuais",
       [&](const std::string& v, TClientDataSet& l) {
         PesquisaFPI(TFiltrosPesquisaAtendimentoESUS{.Unidade = 1, .DataInicial = d1, .DataFinal = d2, .Medico = v}, l);
       }},
      {"cadastro individual",
       [&](const std::string& v, TClientDataSet& l) {
         PesquisaCI({1, 0, 0, "", v, false}, l);
       }},
      {"cadastro domiciliar",
       [&](const std::string& v, TClientDataSet& l) {
         PesquisaCDT({1, 0, 0, "", v, false}, l);
       }},
  };
  for (const auto& [nome, pesquisa] : pesquisas) {
    auto resposta = [&](const std::string& v) {
      std::string r;
      c->Run([&] {
        TClientDataSet l(nullptr, "cdsTeste");
        try {
          pesquisa(v, l);
          r = std::to_string(l.RecordCount()) + " linhas";
        } catch (const std::exception& e) {
          r = e.what();
        }
      });
      return r;
    };
    const std::string ninguem = resposta("ZZZZZZZ");
    EXPECT_EQ(ninguem, "0 linhas") << nome;
    for (size_t n : {61, 200}) EXPECT_EQ(resposta(std::string(n, 'Z')), ninguem) << nome << " " << n;
  }
}

}  // namespace
}  // namespace vel::esus
