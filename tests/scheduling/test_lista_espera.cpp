// The waiting list from its menu action and from the agenda's "Espera": the open
// entries only, the filters, and the duplicate rule of a save as a table (none, the
// same professional and specialty, the same specialty, another specialty, an edit
// that changes nothing).
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

void DigitaListaEspera(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

std::unique_ptr<TestClient> NaLista(test::Modulo& m) {
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_ListaEspera")->Execute(); });
  EXPECT_EQ(c->TopForm(), "frmLista_Espera");
  return c;
}

}  // namespace

TEST(ListaEspera, OpenEntriesOnlyByTheFiltersAndFromTheAgenda) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = NaLista(m);
  c->Click("btnPesquisa");
  const std::string abertas = test::Um(m.dbs, "SELECT COUNT(*) FROM ESPERA WHERE FLG_AGENDOU IS NULL");
  EXPECT_EQ(std::to_string(c->RowCount("dbgLista")), abertas);
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) EXPECT_NE(c->Cell("dbgLista", i, "NMATRICULA"), "") << i;
  // The professional's only posting at the session's unit gives the specialty.
  int unidade = 0;
  c->Run([&] { unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(); });
  test::Executa(m.dbs.main, "DELETE FROM UNIDADE_PROF_ESPEC WHERE CD_MEDICO = '0000004'");
  test::Executa(m.dbs.main, "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC) VALUES (" +
                                std::to_string(unidade) + ", '0000004', '002')");
  DigitaListaEspera(*c, "edCd_Medico", "0000004");
  EXPECT_EQ(c->Text("edCd_Espec"), "002");
  DigitaListaEspera(*c, "edCd_Medico", "");
  DigitaListaEspera(*c, "edCd_Espec", "");
  DigitaListaEspera(*c, "edCd_Espec", "1");
  EXPECT_EQ(c->Text("edCd_Espec"), "001");
  c->Click("btnPesquisa");
  EXPECT_EQ(std::to_string(c->RowCount("dbgLista")),
            test::Um(m.dbs, "SELECT COUNT(*) FROM ESPERA WHERE FLG_AGENDOU IS NULL AND CD_ESPEC = '001'"));
  c->CloseForm("frmLista_Espera");

  // "Espera" of the agenda opens it with the agenda's filters, listed at once.
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaListaEspera(*c, "meCD_UNIDADE", "2");
  DigitaListaEspera(*c, "meCD_ESPEC", "003");
  c->Click("btnListaEspera");
  ASSERT_EQ(c->TopForm(), "frmLista_Espera");
  EXPECT_EQ(c->Text("edCd_Espec"), "003");
  EXPECT_EQ(std::to_string(c->RowCount("dbgLista")),
            test::Um(m.dbs, "SELECT COUNT(*) FROM ESPERA WHERE FLG_AGENDOU IS NULL AND CD_ESPEC = '003'"));
}

TEST(ListaEspera, DuplicateRuleAsATable) {
  // Patient 3 waits for specialty 003 with professional 3 (entry 3).
  struct TCaso {
    const char* nome;
    bool altera;  // edit entry 3, else a new entry for patient 3
    const char* espec;
    const char* medico;
    const char* mensagem;  // the message or question shown; empty: saved at once
    bool gravou;           // after answering "Sim"
  };
  const TCaso casos[] = {
      {"no other entry", false, "001", "0000001", "", true},
      {"the same professional and specialty", false, "003", "0000003",
       "Este paciente já está na lista de espera para o mesmo Profissional e Especialidade!", false},
      {"the same specialty", false, "003", "0000001",
       "Este paciente já esta na lista de espera para a mesma Especialidade! Deseja continuar?", true},
      {"another specialty", false, "002", "0000002",
       "Este paciente já esta na lista de espera, porém para \"Outra\" Especialidade! Deseja continuar?", true},
      {"an edit that changes nothing", true, "003", "0000003", "", true},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
    test::Modulo m;
    if (std::string(caso.nome) == "no other entry")
      test::Executa(m.dbs.main, "UPDATE ESPERA SET FLG_AGENDOU = 'S' WHERE NMATRICULA = 3");
    auto c = NaLista(m);
    const std::string antes = test::Um(m.dbs, "SELECT COUNT(*) FROM ESPERA WHERE NMATRICULA = 3");
    c->Click("btnPesquisa");
    if (caso.altera) {
      for (int i = 0; i < c->RowCount("dbgLista"); ++i)
        if (c->Cell("dbgLista", i, "NMATRICULA") == "3") c->SelectRow("dbgLista", i);
      c->Click("btnAlterar");
      c->Type("dbmOBSER", "AGUARDA DESDE DEZEMBRO");
    } else {
      c->Click("btnIncluir");
      DigitaListaEspera(*c, "dbeNMATRICULA", "3");
      DigitaListaEspera(*c, "dbeCD_MEDICO", caso.medico);
      // A professional posted in several specialties asks for one: the case's is typed instead.
      if (c->TopForm() == "frmEspecialidade_Profissional") c->Click("frmEspecialidade_Profissional.btncancel");
      DigitaListaEspera(*c, "dbeCD_ESPEC", caso.espec);
    }
    test::FechaMensagens(*c);
    c->Click("btnSalvar");
    if (*caso.mensagem) {
      ASSERT_TRUE(c->HasMessage());
      EXPECT_EQ(c->MessageText(), caso.mensagem);
      c->Answer(std::string(caso.mensagem).find("Deseja continuar?") != std::string::npos ? mrYes : mrOk);
    }
    if (caso.gravou) {
      ASSERT_TRUE(c->HasMessage());
      EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
    }
    test::FechaMensagens(*c);
    const int esperado = std::stoi(antes) + (caso.gravou && !caso.altera ? 1 : 0);
    EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ESPERA WHERE NMATRICULA = 3"), std::to_string(esperado));
    if (caso.altera) {
      EXPECT_EQ(test::Um(m.dbs, "SELECT OBSER FROM ESPERA WHERE ID_ESPERA = 3"), "AGUARDA DESDE DEZEMBRO");
    }
  }
}
