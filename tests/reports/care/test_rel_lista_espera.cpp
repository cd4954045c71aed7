// The waiting-list report over entries of April 2019 written by the test: booked and
// unbooked entries by each date choice, the priority order with an unknown text last,
// the unit, the filters with their description items, the waiting-list screen's
// presets and the print against a fixture.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_lista_espera.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// At unit 1, clinic '001' with Dr. Marina: 99701 patient 6 'Normal'; 99702 patient 7
// 'Urgente', booked on 10/04 for 15/04; 99703 patient 6 of a priority the list does not
// know; 99704 patient 7 'Alta'. 99705 at unit 2 (nursing, José) 'Baixa'. Patient 7
// lives in Monte Claro do Vale.
const char* const kEspera[] = {
    "UPDATE CADSOCIAL SET CD_MUNICIPIO = '3199998' WHERE NMATRICULA = 7",
    "INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE, CD_ESPEC, CD_MEDICO, CD_TIPO_VAGA, DT_LANCTO, "
    "FLG_PRIORIDADE) VALUES (99701, 6, 1, '001', '0000001', 1, '2019-04-02', 'Normal')",
    "INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE, CD_ESPEC, CD_MEDICO, CD_TIPO_VAGA, DT_LANCTO, "
    "FLG_PRIORIDADE) VALUES (99702, 7, 1, '001', '0000001', 2, '2019-04-03', 'Urgente')",
    "INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE, CD_ESPEC, CD_MEDICO, CD_TIPO_VAGA, DT_LANCTO, "
    "FLG_PRIORIDADE) VALUES (99703, 6, 1, '001', '0000001', 1, '2019-04-01', 'Qualquer')",
    "INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE, CD_ESPEC, CD_MEDICO, CD_TIPO_VAGA, DT_LANCTO, "
    "FLG_PRIORIDADE) VALUES (99704, 7, 1, '001', '0000001', 1, '2019-04-05', 'Alta')",
    "INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE, CD_ESPEC, CD_MEDICO, CD_TIPO_VAGA, DT_LANCTO, "
    "FLG_PRIORIDADE) VALUES (99705, 7, 2, '002', '0000002', 1, '2019-04-04', 'Baixa')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATAAGEND, DATARETORNO, "
    "HORA, ID_ESPERA) VALUES (99711, 1, 7, '0000001', '001', 2, '2019-04-10', '2019-04-15', '09:00', 99702)",
};

// Members are destroyed in reverse order, so the client goes before the module it was opened on,
// and the fixed clock goes last. f is null until the constructor has opened the screen.
struct SessaoEspera {
  TestClock relogio{EncodeDate(2019, 4, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Lista_Espera* f = nullptr;
  const std::string p = "frmRel_Lista_Espera.";
  // The entries go in before the session opens, and ESPERA before AGENDA, because booking 99711
  // refers to entry 99702. A request with presets is passed on as it is; the period is typed after
  // the opening and so holds whatever was preset.
  explicit SessaoEspera(TPedidoTela pedido = {"", "frmRel_Lista_Espera", 0}) {
    for (const char* sql : kEspera) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([&] { AbreTela(std::move(pedido)); });
    c->Run([&] { f = &frmRel_Lista_Espera(); });
    c->Type(p + "edData1", "2019-04-01");
    c->Type(p + "edData2", "2019-04-30");
  }
  // Typing alone does not leave the edit, so the exit event is posted too. The filter cases rely
  // on it for the name beside the code, and the unknown-code case for its message.
  void Sai(const std::string& edit, const char* texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // Gives the listed entries as numbers in row order. Rows outside 99700 to 99799 yield an empty
  // text, which keeps entries the test did not write out of the expected strings.
  std::string Espera() {
    return test::LinhasRel(*c, *f, [](TClientDataSet& d) {
      const int e = d.FieldByName("ID_ESPERA").AsInteger();
      return e >= 99700 && e < 99800 ? std::to_string(e) : std::string();
    });
  }
  std::string Descricao() {
    std::string d;
    c->Run([&] { d = f->Descricao(); });
    return d;
  }
};

}  // namespace

TEST(RelListaEspera, BookedAndUnbookedEntriesAndThePriorityOrder) {
  SessaoEspera s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Lista_Espera");
  // Inclusion: the entries not yet booked, by date.
  EXPECT_EQ(s.Espera(), "99703 99701 99704");
  // 99702 is booked and 99705 belongs to unit 2, so neither was listed; the description names both
  // the date choice and the unit restriction.
  EXPECT_EQ(s.Descricao(), "[Data de Inclusão entre 01/04/2019 e 30/04/2019] [Solicitadas pela Unidade Atual] ");
  c.Check(s.p + "chAgendados", true);
  // The box adds the booked 99702 to the others instead of replacing them, at its own date of
  // 03/04 between 99701 and 99704.
  EXPECT_EQ(s.Espera(), "99703 99701 99702 99704");
  c.Choose(s.p + "cbOrdem", "Prioridade");
  // Urgente, Alta, Normal, then the unknown 'Qualquer': 99703 has the earliest date and still goes
  // last.
  EXPECT_EQ(s.Espera(), "99702 99704 99701 99703");
  c.Choose(s.p + "cbOrdem", "Inclusão");
  // The booking's and the consultation's dates see booked entries only.
  c.Choose(s.p + "cbData", "Agendamento");
  // An entry without a booking has neither of these dates, so the choice ticks the box and locks
  // it.
  EXPECT_FALSE(c.Enabled(s.p + "chAgendados"));
  EXPECT_TRUE(c.Checked(s.p + "chAgendados"));
  EXPECT_EQ(s.Espera(), "99702");
  c.Choose(s.p + "cbData", "Consulta");
  EXPECT_EQ(s.Espera(), "99702");
  EXPECT_NE(s.Descricao().find("[Data da Consulta entre "), std::string::npos);
  // One day before the consultation of 15/04 but after the booking of 10/04: the empty list shows
  // that the consultation's date is the one compared.
  c.Type(s.p + "edData2", "2019-04-14");
  EXPECT_EQ(s.Espera(), "");
  c.Type(s.p + "edData2", "2019-04-30");
  c.Choose(s.p + "cbData", "Inclusão");
  EXPECT_TRUE(c.Enabled(s.p + "chAgendados"));
  // Going back to the inclusion date frees the box and also clears it, although the test had
  // ticked it earlier. 99702 is therefore out of the lists that follow.
  EXPECT_FALSE(c.Checked(s.p + "chAgendados"));
  // Every unit's entries.
  c.Check(s.p + "chUnidadeAtual", false);
  // 99705 is dated 04/04 and still follows 99704 of 05/04, so the date is not the only key: unit
  // 1's entries stand before unit 2's.
  EXPECT_EQ(s.Espera(), "99703 99701 99704 99705");
  EXPECT_NE(s.Descricao().find("[Independente da Unidade Solicitante] "), std::string::npos);
  c.Check(s.p + "chUnidadeAtual", true);
  struct Caso {
    const char *edit, *texto, *espera, *item;
  };
  // One filter at a time, with booked entries still out: patient 7 gives 99704 without 99702.
  // Specialty 002 occurs only at unit 2, so its list is empty, yet the description must name it.
  for (const Caso& k : std::vector<Caso>{
           {"edPaciente", "7", "99704", "[Paciente=7-JOSÉ CARLOS DE SOUZA] "},
           {"edMedico", "0000001", "99703 99701 99704", "[Profissional=0000001-MARINA ALVES PEREIRA] "},
           {"edEspec", "002", "", "[Especialidade=002-ENFERMAGEM] "},
           {"edVaga", "1", "99703 99701 99704", "[Vaga=1-CONSULTA] "},
           {"edMunicipio", "3199998", "99704", "[Município=3199998-MONTE CLARO DO VALE] "},
       }) {
    s.Sai(k.edit, k.texto);
    EXPECT_EQ(test::MensagemRel(c), "") << k.edit;
    EXPECT_EQ(s.Espera(), k.espera) << k.edit;
    EXPECT_NE(s.Descricao().find(k.item), std::string::npos) << s.Descricao();
    // Emptied through the exit as well, so that neither the code nor its name reaches the next
    // case.
    s.Sai(k.edit, "");
  }
  c.Choose(s.p + "cbPrioridade", "Alta");
  EXPECT_EQ(s.Espera(), "99704");
  EXPECT_NE(s.Descricao().find("[Prioridade=Alta] "), std::string::npos);
  // An unknown code clears code and name.
  s.Sai("edEspec", "999");
  EXPECT_EQ(test::MensagemRel(c), "Especialidade não encontrada");
  EXPECT_EQ(c.Text(s.p + "edEspec"), "");
  // With only the start date missing the print is already refused.
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o período para a impressão!");
}

// Presets arrive as pairs of control name and value, with code and name given separately.
TEST(RelListaEspera, TheWaitingListsPresetsAndThePrint) {
  SessaoEspera s(TPedidoTela{"", "frmRel_Lista_Espera", 0}
                     .Com("edMedico", Variant("0000001"))
                     .Com("deMedico", Variant("MARINA ALVES PEREIRA"))
                     .Com("edEspec", Variant("001"))
                     .Com("deEspec", Variant("CLÍNICO GERAL"))
                     .Com("cbPrioridade", Variant(0)));
  TestClient& c = *s.c;
  // The name is on the screen although no exit event was posted for the specialty edit.
  EXPECT_EQ(c.Text(s.p + "deEspec"), "CLÍNICO GERAL");
  c.Check(s.p + "chAgendados", true);
  c.Choose(s.p + "cbOrdem", "Prioridade");
  c.Click(s.p + "btnImprimir");
  // Stops here on a message, since the text read next would not be that of this print.
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_lista_espera.txt"))) << pdf;
  // The print closes its dataset when it is done.
  EXPECT_FALSE(s.f->cdsRel.Active());
  // The test's entries are all of April 2019, so this period leaves them out and the report must
  // answer with a message instead of an empty print.
  c.Type(s.p + "edData1", "2018-01-01");
  c.Type(s.p + "edData2", "2018-01-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}
