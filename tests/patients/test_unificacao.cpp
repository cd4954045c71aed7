// Unifying two patients through the screen: the kept record completed and marked,
// a row of the removed patient in every re-pointed table moved (twins dropped), the
// per-unit records carried with their history, the removed record deleted; a
// failure half way leaves everything as it was, and the removed number then finds
// the kept patient.
#include <gtest/gtest.h>

#include "data/u_fonetica.h"
#include "frame/u_registro_telas.h"
#include "patients/search/u_filtro_pesquisa_paciente.h"
#include "patients/sessao_pacientes.h"

using namespace vel;
using test::Um;

namespace {

// R is the removed patient and K the kept one. The same numbers also stand as literals in several
// statements, in the test trigger and in expected texts below, so changing them here alone would
// break the test.
constexpr int R = 801, K = 802;

// Each re-pointed table with a row of the removed patient (and the twins of the
// kept one where the kept one's row wins), and the column that names the patient.
struct Tabela {
  const char* nome;
  // Usually NMATRICULA, but TRANSACOMP names the patient in NMATRICULA_ACOMP and DOMICILIO in
  // CD_RESPONSAVEL. Onde builds its condition from it.
  const char* coluna;
  std::vector<std::string> linhas;
};

// The one list behind three steps: filling the database, checking that the failed run moved
// nothing, and checking that the good run left nothing behind. An entry therefore needs at least
// one row of R, or the check after the failure would not hold. A table added here is covered by
// both checks without further code.
std::vector<Tabela> Tabelas() {
  const std::string r = std::to_string(R), k = std::to_string(K);
  return {
      {"AGENDA", "NMATRICULA", {"INSERT INTO AGENDA (CD_AGENDA, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"AGENDATRANSP", "NMATRICULA", {"INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"AGENDASERV", "NMATRICULA", {"INSERT INTO AGENDASERV (CD_AGENDA, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"FICHAATENDIMENTO",
       "NMATRICULA",
       {"INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA) VALUES (2, 80101, " + r + ")"}},
      {"AUTO_CUSTO", "NMATRICULA", {"INSERT INTO AUTO_CUSTO (ID_AUTO_CUSTO, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"CADSOCIAL_CONTINUO",
       "NMATRICULA",
       {"INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CADPRO) VALUES (" + r + ", '111', '111')",
        "INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CADPRO) VALUES (" + r + ", '2225', '222')",
        "INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CADPRO, POSOLOGIA) VALUES (" + k +
            ", '111', '111', 'DO MANTIDO')",
        // The same product with another medicine is another item: it moves.
        "INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CADPRO, CD_MEDICAMENTO) VALUES (" + k +
            ", '2227', '222', 7)"}},
      {"PRODUCAO", "NMATRICULA", {"INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NMATRICULA) VALUES (2, 80101, " + r + ")"}},
      {"QX_REQUISICAO",
       "NMATRICULA",
       {"INSERT INTO QX_REQUISICAO (ID_QX_REQUISICAO, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"VACINA", "NMATRICULA", {"INSERT INTO VACINA (CONTROLE, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"EXAMES_REALIZADOS",
       "NMATRICULA",
       {"INSERT INTO EXAMES_REALIZADOS (ID, ID_EXAME, NMATRICULA) VALUES (80101, 80101, " + r + ")"}},
      {"RECEITA",
       "NMATRICULA",
       {"INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NMATRICULA) VALUES (2, 2026, 80101, " + r + ")"}},
      {"INTERNACAO", "NMATRICULA", {"INSERT INTO INTERNACAO (CD_INTERNACAO, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"RX_REQUISICAO",
       "NMATRICULA",
       {"INSERT INTO RX_REQUISICAO (CD_UNIDADE, RX_REQ_NUMERO, NMATRICULA) VALUES (2, '80101', " + r + ")"}},
      {"DIGITAL", "NMATRICULA", {"INSERT INTO DIGITAL (ID_DIGITAL, NMATRICULA, DIGITAL1) VALUES (80101, " + r + ", 'FIR')"}},
      {"SADT", "NMATRICULA", {"INSERT INTO SADT (CD_UNIDADE, NFICHA, NMATRICULA) VALUES (2, 80101, " + r + ")"}},
      {"EX_REQUISICAO",
       "NMATRICULA",
       {"INSERT INTO EX_REQUISICAO (CD_UNIDADE, NR_REQUI, NMATRICULA) VALUES (2, '80101', " + r + ")"}},
      {"REQUISICAO",
       "NMATRICULA",
       {"INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, NMATRICULA) VALUES (2, '80101', " + r + ")"}},
      {"ENCAMINHAMENTO", "NMATRICULA", {"INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"PSF_HISTORICO",
       "NMATRICULA",
       {"INSERT INTO PSF_HISTORICO (ID_PSF_HISTORICO, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"VIG_EPIDEMIOLOGICA",
       "NMATRICULA",
       {"INSERT INTO VIG_EPIDEMIOLOGICA (ID_VIG_EPIDEMIOLOGICA, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"CONTAS", "NMATRICULA", {"INSERT INTO CONTAS (CD_CONTA, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"SPN_GESTACAO", "NMATRICULA", {"INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"QX_DOADOR", "NMATRICULA", {"INSERT INTO QX_DOADOR (ID_DOADOR, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"VIAGEM_PASSAGEIROS",
       "NMATRICULA",
       // Trip 5 carries both patients: the kept one's row stays.
       {"INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CD_AGENDATRANSP) VALUES (5, " + r + ", 71)",
        "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CD_AGENDATRANSP) VALUES (6, " + r + ", 72)",
        "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA) VALUES (5, " + k + ")"}},
      {"JUDICIAL", "NMATRICULA", {"INSERT INTO JUDICIAL (ID_JUDICIAL, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"DOCUMENTO_ANEXO", "NMATRICULA", {"INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, NMATRICULA) VALUES (80101, " + r + ")"}},
      {"TRANSACOMP",
       "NMATRICULA_ACOMP",
       {"INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NMATRICULA_ACOMP) VALUES (80101, 1, " + r + ")"}},
      {"COLETIVA_PACIENTES",
       "NMATRICULA",
       {"INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA) VALUES (2, 5, " + r + ")",
        "INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA) VALUES (2, 6, " + r + ")",
        "INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA) VALUES (2, 5, " + k + ")"}},
      {"ESPERA", "NMATRICULA", {"INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE) VALUES (80101, " + r + ", 2)"}},
      {"DOMICILIO",
       "CD_RESPONSAVEL",
       {"INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, CD_RESPONSAVEL) VALUES ('09', '0909', '09', '0909', " +
        r + ")"}},
      {"CADSOCIAL_ODONTOGRAMA",
       "NMATRICULA",
       {"INSERT INTO CADSOCIAL_ODONTOGRAMA (NMATRICULA, CD_DENTE) VALUES (" + r + ", 11)",
        "INSERT INTO CADSOCIAL_ODONTOGRAMA (NMATRICULA, CD_DENTE) VALUES (" + r + ", 12)",
        "INSERT INTO CADSOCIAL_ODONTOGRAMA (NMATRICULA, CD_DENTE) VALUES (" + k + ", 11)"}},
      // The kept patient has a dated chart: the removed one's are dropped, not moved.
      {"ODONTOGRAMA",
       "NMATRICULA",
       {"INSERT INTO ODONTOGRAMA (CD_ODONTOGRAMA, NMATRICULA, DATA) VALUES (80101, " + r + ", '2026-03-02')",
        "INSERT INTO ODONTOGRAMA (CD_ODONTOGRAMA, NMATRICULA, DATA) VALUES (80102, " + k + ", '2026-04-06')"}},
      {"CADSOCIAL_HISTORICO",
       "NMATRICULA",
       {"INSERT INTO CADSOCIAL_HISTORICO (ID_CADSOCIAL_HISTORICO, NMATRICULA, NMATRICULA_ANTERIOR) VALUES (80101, " + r +
        ", 700)"}},
  };
}

// R is well filled, while K has only a name and a CPF of its own. The card, RG, address and
// marital status can thus be seen arriving in K: SEGMENTO, AREA, MICROAREA and FAMILIA read
// together as 010003020005. The differing CPFs show that a field K already has is not overwritten.
std::vector<std::string> FixtureUnificacao() {
  std::vector<std::string> f = {
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, NCARTAO, CPF, RG, SEGMENTO, AREA, MICROAREA, FAMILIA, "
      "ESTADO_CIVIL, ATIVO) VALUES (" +
          std::to_string(R) + ", 'OTACILIO DUPLICADO', '" + GeraFonetica("OTACILIO DUPLICADO") +
          "', '700000000000801', '111.444.777-35', 'MG801', '01', '0003', '02', '0005', 'Casado', 'T')",
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, CPF, ATIVO) VALUES (" + std::to_string(K) +
          ", 'OTACILIO MANTIDO', '" + GeraFonetica("OTACILIO MANTIDO") + "', '529.982.247-25', 'T')",
      // Physical records at two units; the kept patient has one at unit 2 already.
      "INSERT INTO CADSOCIAL_CADUNI (NMATRICULA, CD_UNIDADE, USOMUN) VALUES (801, 1, 'R-1')",
      "INSERT INTO CADSOCIAL_CADUNI (NMATRICULA, CD_UNIDADE, USOMUN) VALUES (801, 2, 'R-2')",
      "INSERT INTO CADSOCIAL_CADUNI (NMATRICULA, CD_UNIDADE, USOMUN) VALUES (802, 2, 'K-2')",
  };
  // The rows of the dependent tables come after the two patients they refer to.
  for (const Tabela& t : Tabelas()) f.insert(f.end(), t.linhas.begin(), t.linhas.end());
  return f;
}

// A session whose database already holds both patients and the dependent rows, with short helpers
// for the screen and for counting.
struct SessaoUnificacao : test::SessaoPacientes {
  SessaoUnificacao() : SessaoPacientes(FixtureUnificacao()) {}
  void Abre() {
    c->Run([] { vel::AbreTela({"", "frmUnifica_Pacientes", 0}); });
  }
  // Types a number and leaves the edit.
  void Numero(const char* edit, const std::string& texto) {
    c->Type(edit, texto);
    // The number is looked up when the edit is left, so typing alone would neither load the
    // patient nor raise a message.
    c->Post(edit, "exit", Json::object());
  }
  // Um returns its value as text and stoi needs a number, so the statement has to yield one, such
  // as a COUNT.
  int Conta(const std::string& sql) { return std::stoi(Um(m.dbs.main, sql)); }
  // Only builds the statement; Conta runs it.
  std::string Onde(const Tabela& t, int n) {
    return std::string("SELECT COUNT(*) FROM ") + t.nome + " WHERE " + t.coluna + " = " + std::to_string(n);
  }
};

}  // namespace

// A single scenario whose steps build on each other: rejected numbers, a run that fails, the same
// run repeated with success, and a search for the removed number. The screen stays open
// throughout, so what one step leaves in the edits is the input of the next.
TEST(Unificacao, ConfirmMovesEverythingInOneTransaction) {
  SessaoUnificacao s;
  TestClient& c = *s.c;
  s.Abre();
  ASSERT_EQ(c.TopForm(), "frmUnifica_Pacientes");
  // Bad numbers: nothing loaded, nothing changed.
  s.Numero("edDe", "8O1");
  EXPECT_EQ(s.Msg(), "Nº de matrícula/prontuário inválido!");
  s.Numero("edDe", "999999");
  EXPECT_EQ(s.Msg(), "Não existe paciente com esta matrícula!");
  s.Numero("edDe", std::to_string(R));
  s.Numero("edPara", std::to_string(R));
  // Called only to take a message that may be waiting; the next Msg is then the answer to the
  // button.
  s.Msg();
  c.Click("btnConfirmar");
  EXPECT_EQ(s.Msg(), "Os prontuários de origem e destino não podem ser iguais!");
  // Only the destination is typed again, as edDe still holds R. The dbeDe field shows the patient
  // to be removed, and the one without "De" the patient to be kept.
  s.Numero("edPara", std::to_string(K));
  EXPECT_EQ(c.Text("dbeDeNOME"), "OTACILIO DUPLICADO");
  EXPECT_EQ(c.Text("dbeNOME"), "OTACILIO MANTIDO");

  // A failure at the twentieth statement (the address history) undoes the lot.
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE_UNIFICA 'falha de teste'");
  // Fires when the PSF_HISTORICO row of 801 is re-pointed to 802. Statements before that one have
  // already run by then, so the checks below show a real rollback and not a run that never
  // started.
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER T_TESTE_UNIFICA FOR PSF_HISTORICO BEFORE UPDATE AS BEGIN "
                "IF (NEW.NMATRICULA = 802) THEN EXCEPTION E_TESTE_UNIFICA; END");
  c.Click("btnConfirmar");
  // Stops the test if no question came up, since back() on an empty list would be undefined.
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.Messages().back(), "Deseja realmente unificar os registros informados?");
  c.Answer(mrYes);
  // Only the beginning is compared, because the rest is the database's own error text.
  EXPECT_EQ(s.Msg().rfind("Falha ao realizar unificação!\n\nErro: ", 0), 0u);
  EXPECT_EQ(c.TopForm(), "frmUnifica_Pacientes");
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA IN (801, 802)"), 2);
  // K started without a card number, so "-" shows that the completion of its record was undone as
  // well.
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT COALESCE(NCARTAO, '-') FROM CADSOCIAL WHERE NMATRICULA = 802"), "-");
  // At least one and not exactly one, because some tables, such as CADSOCIAL_CONTINUO, hold two
  // rows of R.
  for (const Tabela& t : Tabelas()) EXPECT_GE(s.Conta(s.Onde(t, R)), 1) << t.nome;
  // The fixture's own history row carries 700 as the earlier number, so it does not count here.
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM CADSOCIAL_HISTORICO WHERE NMATRICULA_ANTERIOR = 801"), 0);

  // Run again without the fault: all of it.
  test::Executa(s.m.dbs.main, "DROP TRIGGER T_TESTE_UNIFICA");
  c.Click("btnConfirmar");
  c.Answer(mrYes);
  EXPECT_EQ(s.Msg(), "Unificação realizada com sucesso!");
  EXPECT_EQ(c.Text("edDe"), "");
  EXPECT_EQ(c.Text("edPara"), "");
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA = 801"), 0);
  // Zero holds for moved rows and dropped twins alike; the checks that follow tell the two apart.
  for (const Tabela& t : Tabelas()) EXPECT_EQ(s.Conta(s.Onde(t, R)), 0) << t.nome;
  // Each of these tables had one row of R and none of K, so exactly one must now belong to K.
  for (const char* t : {"AGENDA", "FICHAATENDIMENTO", "PRODUCAO", "DIGITAL", "DOCUMENTO_ANEXO"})
    EXPECT_EQ(s.Conta(std::string("SELECT COUNT(*) FROM ") + t + " WHERE NMATRICULA = 802"), 1) << t;
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM TRANSACOMP WHERE NMATRICULA_ACOMP = 802"), 1);
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM DOMICILIO WHERE CD_RESPONSAVEL = 802"), 1);
  // Twins: the kept patient's row stays, the others move.
  EXPECT_EQ(test::Coluna(s.m.dbs.main,
                         "SELECT CD_ITEM || ':' || COALESCE(POSOLOGIA, '') FROM CADSOCIAL_CONTINUO "
                         "WHERE NMATRICULA = 802 ORDER BY CD_ITEM"),
            (std::vector<std::string>{"111:DO MANTIDO", "2225:", "2227:"}));
  // R was in groups 5 and 6 and K in 5: group 5 keeps K's row and 6 moves, which gives two rows
  // and not three.
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM COLETIVA_PACIENTES WHERE NMATRICULA = 802"), 2);
  // K's row for trip 5 has no CD_AGENDATRANSP and reads 0; a 71 there would mean that R's row had
  // replaced it. Trip 6 arrives with its 72 intact.
  EXPECT_EQ(test::Coluna(s.m.dbs.main,
                         "SELECT CD_VIAGEM || ':' || COALESCE(CD_AGENDATRANSP, 0) FROM VIAGEM_PASSAGEIROS "
                         "WHERE NMATRICULA = 802 ORDER BY CD_VIAGEM"),
            (std::vector<std::string>{"5:0", "6:72"}));
  // Tooth 11 was in both charts and stays once; tooth 12 comes from R.
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM CADSOCIAL_ODONTOGRAMA WHERE NMATRICULA = 802"), 2);
  // The limit of 80000 leaves out rows not made by the fixture. R's chart 80101 is gone although
  // its date differs from that of K's chart, so here one chart of K is enough to drop it.
  EXPECT_EQ(test::Coluna(s.m.dbs.main, "SELECT CD_ODONTOGRAMA FROM ODONTOGRAMA WHERE CD_ODONTOGRAMA > 80000"),
            (std::vector<std::string>{"80102"}));
  // Physical records: unit 1 carried over, unit 2 kept; one history row per unit.
  EXPECT_EQ(test::Coluna(s.m.dbs.main,
                         "SELECT CD_UNIDADE || ':' || USOMUN FROM CADSOCIAL_CADUNI WHERE NMATRICULA = 802 "
                         "ORDER BY CD_UNIDADE"),
            (std::vector<std::string>{"1:R-1", "2:K-2"}));
  // Unit 2 is listed too, although its record was not carried over: the number R-2 now survives
  // only in this history.
  EXPECT_EQ(test::Coluna(s.m.dbs.main,
                         "SELECT CD_UNIDADE || ':' || USOMUN FROM CADSOCIAL_HISTORICO WHERE "
                         "NMATRICULA_ANTERIOR = 801 AND NMATRICULA = 802 ORDER BY CD_UNIDADE"),
            (std::vector<std::string>{"1:R-1", "2:R-2"}));
  // The kept record: empty fields completed, its own CPF kept, the marks.
  EXPECT_EQ(
      Um(s.m.dbs.main,
         "SELECT NCARTAO || '|' || CPF || '|' || RG || '|' || SEGMENTO || AREA || MICROAREA || FAMILIA || '|' || ESTADO_CIVIL || '|' || "
         "FLG_REVISAO || '|' || NMATRICULA_ANT FROM CADSOCIAL WHERE NMATRICULA = 802"),
      "700000000000801|529.982.247-25|MG801|010003020005|Casado|*|801");
  // The log is a separate database. The pattern is open at the end, so it fixes only the start of
  // the entry, and any count other than zero will do.
  EXPECT_NE(Um(s.m.dbs.log,
               "SELECT COUNT(*) FROM LOG WHERE LOG LIKE 'UNIFICOU PACIENTES: 801 - OTACILIO DUPLICADO -> "
               "802 - OTACILIO MANTIDO%'"),
            "0");

  // The removed number finds the kept patient.
  std::vector<int> achados;
  // 802 can now be reached by its NMATRICULA_ANT and by two history rows, one per unit, yet the
  // expected list holds it once: the search must not repeat a patient for each route that matches.
  s.Run([&] {
    TPesquisaPaciente p = MontaPesquisaPaciente(cpMatriculaAnterior, 0, "801", 2);
    TUniClientDataSet& g = dm().cdsGet_Data;
    g.Close();
    g.SetCommandText(p.Consulta.SQL);
    for (auto& [n, v] : p.Consulta.Parametros) g.Params.ParamByName(n).SetValue(v);
    g.Open();
    for (g.First(); !g.Eof(); g.Next()) achados.push_back(g.FieldByName("NMATRICULA").AsInteger());
    g.Close();
  });
  EXPECT_EQ(achados, std::vector<int>{K});
  // Nothing is left of the removed record to unify again.
  s.Numero("edDe", std::to_string(R));
  EXPECT_EQ(s.Msg(), "Não existe paciente com esta matrícula!");
  c.Click("btnCancelar");
}
