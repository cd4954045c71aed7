// The entries over the unit's sheets (post-consultation, extension, absences) in
// their edit and browse states through the test client: a listed sheet opened for
// its entry turns the top bar's actions and "Sair" off and "Salvar" and "Cancelar"
// on, the sheet's header stays read-only; "Cancelar" brings the reverse back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/sessao_cadastros.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

using namespace vel;

namespace {

// Sheet 975 processed (the extension lists it), 976 not yet (an absence may be
// recorded on it).
std::string Ficha(int nficha, const char* posconsulta) {
  return "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
         "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA) VALUES (2, " +
         std::to_string(nficha) + ", '2025-03-12', '09:10', 4, 32, '001', '01', '001', '0000001', '" + posconsulta + "')";
}

struct Entrada {
  const char* form;
  int nficha;
  const char* abre;  // the bar's button that opens the listed sheet's entry
  std::vector<const char*> barra;
  const char* medico;  // the header's professional, the entry's own edit
};

}  // namespace

TEST(FichasEstados, TheEntryTurnsTheBarsOffAndCancelTurnsThemBack) {
  const Entrada entradas[] = {
      {"frmPos_Consulta",
       976,
       "btnLancamentos",
       {"btnLancamentos", "btnImprimir", "btnEstornar", "btnFalta", "btnLayout", "btnESUS", "btnReceita", "btnComplementos"},
       "dbeMEDICO_FICHA"},
      {"frmExtensao", 975, "btnLancamentos", {"btnLancamentos", "btnExcluir", "btnImprimir"}, "dbeMEDICO"},
      {"frmFalta_Ficha",
       976,
       "btnAlterar",
       {"btnIncluir", "btnAlterar", "btnExcluir", "btnImprimir", "btnLayout"},
       "dbeMEDICO"},
  };
  for (const Entrada& e : entradas) {
    SCOPED_TRACE(e.form);
    const std::string form = e.form;
    std::vector<std::string> antes = {Ficha(975, "S"), Ficha(976, "N")};
    if (form == "frmFalta_Ficha")
      antes.push_back(
          "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Faltas', 'VEL', 'S', 'S', 'S')");
    test::SessaoCadastros s(antes);
    TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
    TestClient& c = *s.c;
    c.Run([&form] { AbreTela(TPedidoTela{"", form, 0}); });
    ASSERT_EQ(c.TopForm(), form) << c.MessageText();
    c.Type("edNFicha", std::to_string(e.nficha));
    c.Post("edNFicha", "exit", nlohmann::json::object());
    ASSERT_EQ(c.RowCount("dbgLista"), 1);
    std::vector<std::string> cabecalho = {"dbeNFICHA",   "dbeDATA",  "dbeHORA", "dbeTIPOFICHA",
                                          "dbePACIENTE", "dbeIDADE", e.medico,  "dbeESPECIFICACAO"};
    // Edit: only saving and cancelling.
    auto estado = [&](bool edicao, const char* quando) {
      SCOPED_TRACE(quando);
      ASSERT_FALSE(c.HasMessage()) << c.MessageText();
      for (const char* b : e.barra) EXPECT_EQ(c.Enabled(form + "." + b), !edicao) << b;
      EXPECT_EQ(c.Enabled(form + ".btnSair"), !edicao);
      EXPECT_EQ(c.Enabled(form + ".btnSalvar"), edicao);
      EXPECT_EQ(c.Enabled(form + ".btnCancelar"), edicao);
      for (const std::string& h : cabecalho) EXPECT_TRUE(c.ReadOnly(form + "." + h)) << h;
    };
    estado(false, "listed");
    c.Click(form + "." + e.abre);
    estado(true, "entry");
    EXPECT_EQ(c.Text(form + ".dbeNFICHA"), std::to_string(e.nficha));
    c.Click(form + ".btnCancelar");
    estado(false, "cancelled");
    EXPECT_TRUE(c.IsShown(form));
  }
}
