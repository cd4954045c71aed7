// The SAMU patient list over sheets of March 2019 written by the test: only the current
// unit's SAMU sheets, one row per procedure (one printed line per sheet), "IGNORADO" for what the record leaves
// unset (or a sheet without record), each list's condition, the typed codes, the two
// orders, the professional linked to the user, the messages and the print.
#include <gtest/gtest.h>

#include "data/utf8.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_pacientes_samu.h"
#include "frame/u_mm.h"

using namespace vel;

namespace {

// 99501 (05/03, Ana, two procedures, its record all filled: USA vehicle SA1, green,
// public road, population call, active, destination D1); 99502 (06/03, Bento, the
// professional 9700009, vehicle SA2 of kind "OUT", nothing else in its record);
// 99505 (04/03, Célia) without record; 99503 is no SAMU sheet and 99504 of unit 2.
const char* const kSamu[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (99901, 'ANA MARIA SOUZA', 'F', '1989-03-10')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (99902, 'BENTO ALVES', 'M', '1950-01-01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (99903, 'CELIA DIAS', 'F', '2000-06-15')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('9700009', 'PROFISSIONAL SAMU')",
    "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, FLG_SAMU_VIATURA) VALUES ('SA1', 'AMBULANCIA AVANCADA', 'USA')",
    "INSERT INTO VEIC (CD_VEICULO, DESCRICAO, FLG_SAMU_VIATURA) VALUES ('SA2', 'MOTOLANCIA', 'OUT')",
    "INSERT INTO SAMU_DESTINO (CD_DESTINO, DE_DESTINO) VALUES ('D1', 'HOSPITAL TESTE')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, FLG_SAMU) "
    "VALUES (1, 99501, '2019-03-05', 99901, '0000001', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, FLG_SAMU) "
    "VALUES (1, 99502, '2019-03-06', 99902, '9700009', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, FLG_SAMU) "
    "VALUES (1, 99503, '2019-03-06', 99903, '0000001', 'N')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, FLG_SAMU) "
    "VALUES (2, 99504, '2019-03-06', 99903, '0000001', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, FLG_SAMU) "
    "VALUES (1, 99505, '2019-03-04', 99903, '0000001', 'S')",
    "INSERT INTO FICHAATENDIMENTO_SAMU (CD_UNIDADE, NFICHA, CD_VEICULO, CD_DESTINO, FLG_RISCO, FLG_LOCAL, FLG_ORIGEM, "
    "FLG_STATUS) VALUES (1, 99501, 'SA1', 'D1', 'V', 'VP', 'P', 'A')",
    "INSERT INTO FICHAATENDIMENTO_SAMU (CD_UNIDADE, NFICHA, CD_VEICULO) VALUES (1, 99502, 'SA2')",
    "INSERT INTO FICHAATENDIMENTO_SAMU (CD_UNIDADE, NFICHA, CD_VEICULO, FLG_STATUS) VALUES (2, 99504, 'SA1', 'A')",
    "INSERT INTO PROCEDFICHA (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, VALOR) VALUES (99601, 1, 99501, '0301100039', 0)",
    "INSERT INTO PROCEDFICHA (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, VALOR) VALUES (99602, 1, 99501, '0214010015', 0)",
};

// The clock is declared first and the client last, so the client is destroyed before the module
// and the time stays fixed while either lives.
struct SessaoSamu {
  TestClock relogio{EncodeDate(2019, 3, 31) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Pacientes_SAMU* f = nullptr;
  const std::string p = "frmRel_Pacientes_SAMU.";
  // Order matters: the rows are inserted and the user's professional is set before AbreTela,
  // because the screen must already show and lock that professional when it opens. An empty medico
  // leaves the field free. Both dates are then typed to cover March 2019, so the tests start from
  // a valid period.
  explicit SessaoSamu(const std::string& medico = "") {
    for (const char* sql : kSamu) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([&] { uMM().Us_Usuario_medico = medico; });
    c->Run([&] { AbreTela({"Rel_Pacientes_SAMU", "frmRel_Pacientes_SAMU", 0}); });
    c->Run([&] { f = &frmRel_Pacientes_SAMU(); });
    c->Type(p + "edData1", "2019-03-01");
    c->Type(p + "edData2", "2019-03-31");
  }
  ~SessaoSamu() {
    // The destructor's body runs before the members are destroyed, so c can still reach the user
    // data that the constructor changed.
    c->Run([] { uMM().Us_Usuario_medico.clear(); });
  }
  // Gives the report's lines separated by a space, with the named fields joined by bars. Leave
  // ordena off when the query's own order is what is tested.
  std::string Fichas(std::initializer_list<const char*> campos = {"NFICHA"}, bool ordena = false) {
    return test::LinhasRel(
        *c, *f,
        [&](TClientDataSet& d) {
          std::string l;
          // The bar is added once l has text, so a blank field in the middle keeps its place
          // ("99502|BENTO ALVES||IGNORADO"). A blank first field would leave no bar, so name a
          // filled one first, as NFICHA is.
          for (const char* k : campos) l += (l.empty() ? "" : "|") + Trim(d.FieldByName(k).AsString());
          return l;
        },
        ordena);
  }
};

}  // namespace

TEST(RelPacientesSamu, TheUnitsSamuSheetsOneLinePerProcedureWithTheirDecodes) {
  SessaoSamu s;
  TestClient& c = *s.c;
  EXPECT_EQ(c.Items(s.p + "cbTipo_Veiculo"),
            (std::vector<std::string>{"Todos", "USA", "USB", "190", "193", "199", "Outro"}));
  EXPECT_FALSE(c.ReadOnly(s.p + "edCD_MEDICO"));
  // Sheet 99501 gives two lines for its two procedures; 99502 and 99505 give one line with a blank
  // procedure. Destination and vehicle kind stay blank when unset, unlike the four fields that
  // show IGNORADO. 99503 and 99504 must be absent.
  EXPECT_EQ(s.Fichas({"NFICHA", "NOME", "CD_PROCED", "SAMU_RISCO", "SAMU_LOCAL", "SAMU_ORIGEM", "SAMU_STATUS",
                      "SAMU_DESTINO", "VEICULO_TIPO"},
                     true),
            "99501|ANA MARIA SOUZA|0214010015|VERDE|VIA PUBLICA|POPULACIONAL|ATIVO|HOSPITAL TESTE|USA "
            "99501|ANA MARIA SOUZA|0301100039|VERDE|VIA PUBLICA|POPULACIONAL|ATIVO|HOSPITAL TESTE|USA "
            "99502|BENTO ALVES||IGNORADO|IGNORADO|IGNORADO|IGNORADO||OUT "
            "99505|CELIA DIAS||IGNORADO|IGNORADO|IGNORADO|IGNORADO||");
  c.Choose(s.p + "cbORDEM", "Data de Atendimento");
  EXPECT_EQ(s.Fichas(), "99505 99501 99501 99502");
  c.Choose(s.p + "cbORDEM", "Nome do Paciente");
  // Each list's condition and each typed code.
  struct Caso {
    const char* controle;
    const char* valor;
    const char* fichas;
  };
  // One filter is set at a time. An unset field matches none of the options tried: "Não Informado"
  // returns nothing although 99502 and 99505 have no call origin. "Outro" finds 99502 through the
  // stored 'OUT'. The vehicle text with a quote must give an empty list, not a wider one.
  for (const Caso& k :
       {Caso{"cbTipo_Veiculo", "USA", "99501 99501"}, Caso{"cbTipo_Veiculo", "Outro", "99502"},
        Caso{"cbTipo_Veiculo", "USB", ""}, Caso{"cbRisco", "Verde", "99501 99501"}, Caso{"cbRisco", "Cinza", ""},
        Caso{"cbLocal", "Via Pública", "99501 99501"}, Caso{"cbLocal", "Rodovia", ""},
        Caso{"cbChamado", "Populacional", "99501 99501"}, Caso{"cbChamado", "Não Informado", ""},
        Caso{"cbStatus", "Ativo", "99501 99501"}, Caso{"cbStatus", "Chamado Falso", ""},
        Caso{"edDestino", "D1", "99501 99501"}, Caso{"edVeiculo", "SA2", "99502"}, Caso{"edCD_MEDICO", "9700009", "99502"},
        Caso{"edVeiculo", "' OR 1=1", ""}}) {
    // The first letter tells a combo (cb) from an edit (ed), so a control with any other first
    // letter would be handled as an edit.
    const bool lista = k.controle[0] == 'c';
    // An edit gets its text directly and no exit is posted, since the exit check tested further
    // down clears unknown codes.
    if (lista) c.Choose(s.p + k.controle, k.valor);
    else c.Run([&] { s.f->Find<TEdit>(k.controle)->SetText(k.valor); });
    EXPECT_EQ(s.Fichas(), k.fichas) << k.controle << " " << k.valor;
    // Back to no condition, so that the next case is judged alone.
    if (lista) c.Choose(s.p + k.controle, "Todos");
    else c.Run([&] { s.f->Find<TEdit>(k.controle)->SetText(""); });
  }
  // Unknown codes are cleared with their messages.
  for (auto [edit, mensagem] :
       {std::pair{"edDestino", "Destino não encontrado"}, std::pair{"edVeiculo", "Veículo não encontrado"},
        std::pair{"edCD_MEDICO", "Profissional não encontrado"}}) {
    c.Type(s.p + edit, "ZZ9");
    // The lookup is tied to leaving the field, so the exit is posted explicitly after typing.
    c.Post(s.p + edit, "exit", nlohmann::json::object());
    EXPECT_EQ(test::MensagemRel(c), mensagem);
    EXPECT_EQ(c.Text(s.p + edit), "");
  }
}

// The link fills the code and the name and locks the choice, with the edit read-only and its
// search button disabled, so the list keeps to 99502, the one sheet of 9700009.
TEST(RelPacientesSamu, AProfessionalLinkedToTheUserSeesHisOwnSheets) {
  SessaoSamu s("9700009");
  TestClient& c = *s.c;
  EXPECT_EQ(c.Text(s.p + "edCD_MEDICO"), "9700009");
  EXPECT_EQ(c.Text(s.p + "deMedico"), "PROFISSIONAL SAMU");
  EXPECT_TRUE(c.ReadOnly(s.p + "edCD_MEDICO"));
  EXPECT_FALSE(c.Enabled(s.p + "btnPesquisa_Medico"));
  EXPECT_EQ(s.Fichas(), "99502");
}

TEST(RelPacientesSamu, MessagesLayoutAndThePrint) {
  SessaoSamu s;
  TestClient& c = *s.c;
  // Date 0 stands for an empty date. With one end missing the message is "Data inválida!"; once
  // the second end is emptied too, it asks for the period instead.
  c.Run([&] { s.f->edData1.SetDate(0); });
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Data inválida!");
  c.Run([&] { s.f->edData2.SetDate(0); });
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite o período do atendimento!");
  // A professional's code longer than its column is refused before the statement.
  c.Type(s.p + "edData1", "2019-03-01");
  c.Type(s.p + "edData2", "2019-03-31");
  c.Run([&] { s.f->edCD_MEDICO.SetText("' OR 1=1 --"); });
  c.Click(s.p + "btnImprimir");
  EXPECT_NE(test::MensagemRel(c).find("Código inválido"), std::string::npos);
  // Cleared again, or the layout and the print below would be refused too.
  c.Run([&] { s.f->edCD_MEDICO.SetText(""); });
  c.Click(s.p + "btnLayout");
  EXPECT_EQ(c.TopForm(), "frmRelatorios");
  // Four rows for three sheets, since 99501 has two procedures; the printed total further down is
  // 3.
  c.Run([&] { EXPECT_EQ(s.f->cdsRel.RecordCount(), 4); });
  c.Click("frmRelatorios.btnSair");
  c.Run([&] { EXPECT_FALSE(s.f->cdsRel.Active()); });
  c.Click(s.p + "btnImprimir");
  // Stops the test on a message, as there would then be no new print to read.
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_pacientes_samu.txt"))) << pdf;
  // By date too the sheet of two procedures prints once, and the total counts sheets.
  c.Choose(s.p + "cbORDEM", "Data de Atendimento");
  c.Click(s.p + "btnImprimir");
  const std::string porData = test::TextoUltimaImpressao(c);
  const size_t ana = porData.find("99501");
  // This has to be an assertion: if ana were npos, ana + 1 would wrap to 0 and the next search
  // would start from the top of the text.
  ASSERT_NE(ana, std::string::npos) << porData;
  EXPECT_EQ(porData.find("99501", ana + 1), std::string::npos) << porData;
  EXPECT_LT(porData.find("99505"), ana) << porData;
  EXPECT_NE(porData.find("Total de Lançamentos: 3"), std::string::npos) << porData;
  c.Type(s.p + "edData1", "2018-01-01");
  c.Type(s.p + "edData2", "2018-01-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir");
}
