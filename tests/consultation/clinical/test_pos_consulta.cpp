// The post-consultation entry through the test client at the family-health unit:
// the list query binds what is typed and lists a sheet once whatever points to it,
// an entry brings the defaults (a plan sheet's on its plan tab, without a warning)
// and each vital-sign row once, the save's checks in their order, the save and the
// reversal each in one transaction (the e-SUS marks cleared with the save, untouched
// by a failed one).
#include <gtest/gtest.h>

#include <tuple>

#include <nlohmann/json.hpp>

#include "data/u_faixa_texto.h"
#include "frame/sessao_faixa.h"
#include "consultation/clinical/f_pos_consulta.h"
#include "consultation/clinical/u_pos_consulta.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support/mensagens.h"

using namespace vel;

namespace {

std::string FichaPosConsulta(int nficha, const std::string& extra_col = "", const std::string& extra_val = "") {
  return "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
         "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA" +
         extra_col + ") VALUES (2, " + std::to_string(nficha) +
         ", '2025-03-12', '09:10', 4, 32, '001', '01', '001', '0000001', 'N'" + extra_val + ")";
}

const char* const kMarcas =
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, DATA2, HORA2) VALUES (2, 970, '2025-03-12', '11:00', "
    "'2025-03-12', '11:30')";
const char* const kSemAPS =
    "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (2, 'FAT_ACOLHIMENTO', 'Sinais_APS', 'FALSE')";

struct SessaoPos : test::SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  explicit SessaoPos(std::vector<std::string> antes = {})
      : SessaoCadastros([&] {
          antes.insert(antes.begin(), {FichaPosConsulta(970), kMarcas, kSemAPS});
          return antes;
        }()) {}
  // Opened by another screen for one sheet.
  void Abre(int nficha, int tag = 1) {
    c->Run([nficha, tag] {
      TPedidoTela p{"", "frmPos_Consulta", tag};
      AbreTela(p.Com("edNFicha", Variant(nficha)));
    });
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  void Sai(const char* campo) { c->Post(campo, "exit", nlohmann::json::object()); }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
  // The diagnosis the default procedure asks for.
  void Cid() {
    Run([] {
      TClientDataSet& p = dmVel().cdsProFic;
      p.First();
      p.Edit();
      p.FieldByName("CD_CID").SetAsString("I10");
      p.Post();
    });
  }
  int Producao(const char* proced) {
    int n = 0;
    c->Run([&] {
      TClientDataSet& e = dmVel().cdsEnf;
      for (int i = 0; i < e.RecordCount(); ++i)
        e.WithRecord(i, [&] { n += e.FieldByName("CD_PROCED").AsString() == proced; });
    });
    return n;
  }
};

const char* const kMarcasDe970 =
    "SELECT COALESCE(CAST(DATA1 AS VARCHAR(10)), '-') || '|' || COALESCE(CAST(HORA2 AS VARCHAR(13)), '-') FROM "
    "HISTORICO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 970";

}  // namespace

TEST(PosConsulta, TheListQueryBindsEveryTypedValue) {
  TFiltroPosConsulta f;
  f.Unidade = 2;
  f.Ficha = "970";
  f.Medico = "0000001";
  f.Data1 = EncodeDate(2025, 3, 1);  // ignored with a number
  f.Situacao = 2;
  TPesquisaFichas p = PesquisaPosConsulta(f);
  EXPECT_EQ(p.SQL.find("F.DATA BETWEEN"), std::string::npos);
  EXPECT_EQ(p.SQL.find("POSCONSULTA = 'S')"), std::string::npos);
  EXPECT_NE(p.SQL.find("(F.CD_MEDICO = :CD_MEDICO)"), std::string::npos);
  EXPECT_EQ(p.SQL.find("ORDER BY"), std::string::npos);

  f.Ficha.clear();
  f.Data2 = EncodeDate(2025, 3, 31);
  f.Paciente = "4";
  f.Especialidade = "001' OR '1' = '1";
  f.Hora1 = "08:00";
  p = PesquisaPosConsulta(f);
  EXPECT_EQ(p.SQL.find("OR '1'"), std::string::npos);
  std::vector<std::string> nomes;
  for (auto& [n, v] : p.Parametros) nomes.push_back(n);
  EXPECT_EQ(nomes,
            (std::vector<std::string>{"CD_UNIDADE", "DATA1", "DATA2", "NMATRICULA", "CD_MEDICO", "CD_ESPEC", "HORA1"}));
  EXPECT_NE(p.SQL.find("AND (F.POSCONSULTA = 'S') ORDER BY F.DATA, F.NFICHA DESC"), std::string::npos);

  // "Somente Extendidas" lists the extended sheets, not every processed one.
  f.Situacao = 1;
  EXPECT_NE(PesquisaExtensao(f).SQL.find("(F.FLG_EXTENSAO = 'S')"), std::string::npos);
}

// A patient, plan or sheet number past INTEGER is taken as one that is not a number: it
// matches nobody (0) in both lists, and the sheet number is refused.
TEST(PosConsulta, ANumberPastItsColumnIsTakenAsATextThatIsNoNumber) {
  using F = TFiltroPosConsulta;
  const std::pair<std::string F::*, TPesquisaFichas (*)(const F&)> casos[] = {
      {&F::Paciente, &PesquisaPosConsulta}, {&F::Paciente, &PesquisaExtensao}, {&F::Convenio, &PesquisaPosConsulta}};
  for (auto [campo, pesquisa] : casos)
    test::ConfereFaixaInteiro([&](const std::string& v) {
      TFiltroPosConsulta f;
      f.Unidade = 2;
      f.Data1 = EncodeDate(2025, 3, 1);
      f.Data2 = EncodeDate(2025, 3, 31);
      f.*campo = v;
      for (const auto& [nome, valor] : pesquisa(f).Parametros)
        if ((nome == "NMATRICULA" || nome == "CD_CONVENIO") && valor.AsInt64() == 0) return std::string("ninguém");
      return std::string();
    });
  SessaoPos s;
  TestClient& c = *s.c;
  for (auto [acao, tela] : {std::pair{"Ate_Pos_Consulta", "frmPos_Consulta"}, std::pair{"Ate_Extensao", "frmExtensao"}}) {
    c.Run([acao, tela] { AbreTela(TPedidoTela{acao, tela, 0}); });
    ASSERT_EQ(c.TopForm(), tela);
    s.Msg();
    test::ConfereFaixaInteiro(c, tela, "edNFicha", [&] { c.Click("btnPesquisa"); });
    c.Click("btnSair");
  }
}

// A professional, specialty or sheet type longer than its column matches nobody in both
// lists, where the engine stopped them with its truncation error.
TEST(PosConsulta, ATextCodePastItsColumnMatchesNobody) {
  using F = TFiltroPosConsulta;
  const std::tuple<std::string F::*, size_t, TPesquisaFichas (*)(const F&)> casos[] = {
      {&F::Medico, kTamMedico, &PesquisaPosConsulta},
      {&F::Medico, kTamMedico, &PesquisaExtensao},
      {&F::Especialidade, kTamEspecialidade, &PesquisaPosConsulta},
      {&F::Tipo, kTamTipoFicha, &PesquisaPosConsulta}};
  SessaoPos s;
  for (auto [campo, tamanho, pesquisa] : casos)
    test::ConfereTamanhoTexto(
        [&](const std::string& v) {
          F f;
          f.Unidade = 2;
          f.Data1 = EncodeDate(2025, 3, 1);
          f.Data2 = EncodeDate(2025, 3, 31);
          f.*campo = v;
          const TPesquisaFichas p = pesquisa(f);
          return test::Executa(*s.c, p.SQL, p.Parametros);
        },
        tamanho);
  // With the sheet number too.
  test::ConfereTamanhoTexto(
      [&](const std::string& v) {
        F f;
        f.Unidade = 2;
        f.Ficha = "970";
        f.Medico = v;
        const TPesquisaFichas p = PesquisaPosConsulta(f);
        return test::Executa(*s.c, p.SQL, p.Parametros);
      },
      kTamMedico);
}

// Both searches over processed sheets: no period is asked for; one date alone, or
// one that does not convert, is an invalid date.
TEST(PosConsulta, ThePeriodOfBothSearches) {
  SessaoPos s;
  TestClient& c = *s.c;
  const struct {
    const char *de, *ate, *mensagem;
    TMsgDlgType icone;
  } casos[] = {{"", "", "Informe o perído para pesquisa!", mtInformation},
               {"12/03/2025", "", "Data inválida!", mtError},
               {"", "12/03/2025", "Data inválida!", mtError},
               {"31/02/2025", "12/03/2025", "Data inválida!", mtError}};
  for (auto [acao, tela] : {std::pair{"Ate_Pos_Consulta", "frmPos_Consulta"}, std::pair{"Ate_Extensao", "frmExtensao"}}) {
    c.Run([acao, tela] { AbreTela(TPedidoTela{acao, tela, 0}); });
    ASSERT_EQ(c.TopForm(), tela);
    s.Msg();
    for (const auto& k : casos) {
      SCOPED_TRACE(std::string(tela) + " " + k.de + "-" + k.ate);
      test::Mensagens msgs;
      c.Type("edData1", k.de);
      c.Type("edData2", k.ate);
      c.Click("btnPesquisa");
      EXPECT_EQ(msgs.TiraComTipo(), (std::vector<std::pair<std::string, TMsgDlgType>>{{k.mensagem, k.icone}}));
      EXPECT_EQ(c.FocusedId(), c.Get("edData1").id);
    }
    c.Click("btnSair");
  }
}

TEST(PosConsulta, PregnancyBoxByAgeAndSex) {
  const TDateTime dia = EncodeDate(2025, 3, 12);
  struct Caso {
    const char* sexo;
    TDateTime nascimento;
    bool mostra;
  } casos[] = {{"F", EncodeDate(2015, 3, 12), true},
               {"F", EncodeDate(2015, 3, 13), false},
               {"F", EncodeDate(1969, 3, 13), true},
               {"F", EncodeDate(1969, 3, 12), false},
               {"M", EncodeDate(1990, 1, 1), false}};
  for (const Caso& c : casos) EXPECT_EQ(MostraGestante(c.sexo, c.nascimento, dia), c.mostra) << c.nascimento;
}

// Two service appointments point to one sheet: it still lists once.
TEST(PosConsulta, ASheetTwoAppointmentsPointToListsOnce) {
  SessaoPos s({"INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, NFICHA, CD_SERVICO) VALUES (9701, 2, 970, 1)",
               "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, NFICHA, CD_SERVICO) VALUES (9702, 2, 970, 2)"});
  TestClient& c = *s.c;
  s.Abre(970, 0);
  c.Type("edNFicha", "970");
  s.Sai("edNFicha");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "970");
}

TEST(PosConsulta, EntryBringsDefaultsVitalRowsOnceAndSavesInOneTransaction) {
  SessaoPos s;
  TestClient& c = *s.c;
  s.Abre(970);
  ASSERT_EQ(c.TopForm(), "frmPos_Consulta");
  EXPECT_EQ(c.Text("frmPos_Consulta"), ".: Lançamento de Pós Consulta [F.A.'s]");
  ASSERT_TRUE(c.Enabled("btnSalvar"));
  // The professional's default of the unit and specialty came in.
  ASSERT_EQ(c.RowCount("dbgProcedimentos_Profissional"), 1);
  EXPECT_EQ(c.Cell("dbgProcedimentos_Profissional", 0, "CD_PROCED"), "0301010064");

  c.Type("dbeCD_MEDICO_TRIAGEM", "0000001");
  c.Type("dbeCD_ESPEC_TRIAGEM", "001");
  c.Type("dbePRESSAO1", "150");
  c.Type("dbePRESSAO2", "95");
  s.Sai("dbePRESSAO1");
  s.Msg();
  s.Sai("dbePRESSAO1");  // leaving it again brings nothing more
  s.Msg();
  EXPECT_EQ(s.Producao("0301100039"), 1);
  s.Cid();
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmPos_Consulta"));  // opened for one sheet: closes after the save
  EXPECT_EQ(s.Um("SELECT POSCONSULTA || '|' || PRESSAO1 FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 970"),
            "S|150");
  EXPECT_EQ(s.Um("SELECT CD_PROCED || '|' || CD_CID FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 970"),
            "0301010064|I10");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 970 AND CD_PROCED = '0301100039'"), "1");
  EXPECT_EQ(s.Um(kMarcasDe970), "-|-");
  EXPECT_NE(test::Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'HISTORICO_ESUS'"), "0");
}

// A blood-pressure row refused for the triage's specialty (one the professional is
// not posted to) is told once: later boxes wait quietly, the next valid specialty
// takes the row at the next box left, and the sheet saves with it.
TEST(PosConsulta, ARefusedAutomaticRowWaitsForTheNextValidSpecialty) {
  SessaoPos s;
  TestClient& c = *s.c;
  s.Abre(970);
  ASSERT_TRUE(c.Enabled("btnSalvar"));
  s.Msg();
  const size_t antes = c.Messages().size();
  c.Type("dbeCD_MEDICO_TRIAGEM", "0000001");
  c.Type("dbeCD_ESPEC_TRIAGEM", "002");  // ENFERMAGEM: Dr. Marina is posted as a general practitioner
  c.Type("dbePRESSAO1", "150");
  c.Type("dbePRESSAO2", "95");
  s.Sai("dbePRESSAO1");
  ASSERT_EQ(c.Messages().size(), antes + 1);
  EXPECT_EQ(s.Msg().rfind("Profissional não está habilitado para esta ESPECIALIDADE!", 0), 0u);
  s.Sai("dbePESO");
  s.Sai("dbeGLICEMIA_CAPILAR");
  EXPECT_EQ(c.Messages().size(), antes + 1) << c.Messages().back();
  c.Type("dbeCD_ESPEC_TRIAGEM", "001");
  s.Sai("dbePRESSAO1");  // the next box left posts it again
  EXPECT_EQ(c.Messages().size(), antes + 1) << c.Messages().back();
  s.Cid();
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmPos_Consulta"));
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 970 AND CD_PROCED = '0301100039' AND "
                 "CD_ESPEC = '001'"),
            "1");
}

// "Lançamentos" on a health-plan sheet opens the entry on its plan tab with the
// professional's plan default of the sheet's hour, quietly: the row takes the plan
// procedure and the unified code PROCED_AMB links it to (none for the day visit,
// which the user types before saving), never the plan's own code as a unified one.
TEST(PosConsulta, APlanSheetsEntryOpensWithItsPlanDefault) {
  struct Caso {
    const char* hora;
    const char* codigo;
    const char* sus;
  } casos[] = {{"09:10", "10101012", ""}, {"20:30", "00010014", "0301010064"}};
  for (const Caso& k : casos) {
    SessaoPos s({FichaPosConsulta(973, ", CD_CONVENIO", ", 2"),
                 std::string("UPDATE FICHAATENDIMENTO SET HORA = '") + k.hora + "' WHERE CD_UNIDADE = 2 AND NFICHA = 973"});
    TestClient& c = *s.c;
    s.Abre(973, 0);
    c.Type("edNFicha", "973");
    s.Sai("edNFicha");
    ASSERT_EQ(c.RowCount("dbgLista"), 1) << k.hora;
    c.Click("btnLancamentos");
    EXPECT_TRUE(c.Messages().empty()) << k.hora << ": " << c.Messages().front();
    s.Msg();
    bool cadastro = false, convenio = false;
    c.Run([&] {
      TfrmPos_Consulta& f = frmPos_Consulta();
      cadastro = f.pgcPrincipal.ActivePage() == &f.tsCadastro;
      convenio = f.pgcCadastro.ActivePage() == &f.tsConvenio;
    });
    EXPECT_TRUE(cadastro) << k.hora;
    EXPECT_TRUE(convenio) << k.hora;
    EXPECT_TRUE(c.Enabled("btnSalvar")) << k.hora;
    ASSERT_EQ(c.RowCount("dbgProcedimentos_Convenio"), 1) << k.hora;
    EXPECT_EQ(c.Cell("dbgProcedimentos_Convenio", 0, "COD_SUS"), k.codigo) << k.hora;
    EXPECT_EQ(c.Cell("dbgProcedimentos_Convenio", 0, "CD_PROCED"), k.sus) << k.hora;
  }
}

TEST(PosConsulta, AFailedSaveLeavesEverythingAndTheMarks) {
  SessaoPos s({"CREATE EXCEPTION E_RECUSA 'Produção bloqueada'",
               "CREATE TRIGGER T_RECUSA FOR PRODUCAO BEFORE INSERT AS BEGIN EXCEPTION E_RECUSA; END"});
  TestClient& c = *s.c;
  s.Abre(970);
  c.Type("dbeCD_MEDICO_TRIAGEM", "0000001");
  c.Type("dbeCD_ESPEC_TRIAGEM", "001");
  c.Type("dbePRESSAO1", "150");
  c.Type("dbePRESSAO2", "95");
  s.Sai("dbePRESSAO1");
  s.Msg();
  s.Cid();
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  EXPECT_TRUE(c.IsShown("frmPos_Consulta"));
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_EQ(s.Um("SELECT COALESCE(POSCONSULTA, '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 970"), "N");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 970"), "0");
  EXPECT_EQ(s.Um(kMarcasDe970), "2025-03-12|11:30:00.0000");
  EXPECT_EQ(c.RowCount("dbgProcedimentos_Profissional"), 1);
}

TEST(PosConsulta, TheSavesChecksInOrder) {
  SessaoPos s(
      {"INSERT INTO CADMEDICO (CD_MEDICO, NOME, CARGO, FLG_ATIVO, FLG_GENERICO) VALUES ('0000091', "
       "'MÉDICO PLANTONISTA', '001', 'T', 'S')",
       "INSERT INTO CADMEDICO (CD_MEDICO, NOME, CARGO, FLG_ATIVO, FLG_GENERICO) VALUES ('0000092', "
       "'ENFERMAGEM PLANTÃO', '002', 'T', 'S')",
       FichaPosConsulta(971), "UPDATE FICHAATENDIMENTO SET CD_MEDICO = '0000091' WHERE CD_UNIDADE = 2 AND NFICHA = 971"});
  TestClient& c = *s.c;
  s.Abre(971);
  ASSERT_TRUE(c.Visible("pnPedeProfissional"));
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe o profissional que realizou o atendimento!");
  c.Type("dbeCD_MEDICO", "0000092");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O profissional não pode ser um genérico! Verifique.");
  c.Type("dbeCD_MEDICO", "0000001");
  // No default for a generic sheet's professional: nothing to bill yet.
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "É obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!");
  EXPECT_EQ(s.Um("SELECT COALESCE(POSCONSULTA, '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 971"), "N");
}

TEST(PosConsulta, ReversalTakesEverythingBackInOneTransaction) {
  const std::vector<std::string> lancada = {
      FichaPosConsulta(972, ", FLG_ESUS, FLG_RAAS", ", 'S', 'S'"),
      "UPDATE FICHAATENDIMENTO SET POSCONSULTA = 'S' WHERE CD_UNIDADE = 2 AND NFICHA = 972",
      "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (2, 972, 9721, '0301010064', 'I10')",
      "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 972, 'I10')",
      "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NFICHA, CD_MEDICO, CD_ESPEC, CD_PROCED, QTD) VALUES (2, 9721, 972, "
      "'0000001', '001', '0301100039', 1)"};
  const char* const kEstado =
      "SELECT (SELECT POSCONSULTA || FLG_ESUS || FLG_RAAS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 972) "
      "|| '|' || (SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 972) || (SELECT COUNT(*) FROM "
      "CIDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 972) || (SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA "
      "= 972) FROM RDB$DATABASE";
  for (bool falha : {true, false}) {
    std::vector<std::string> antes = lancada;
    if (falha) {
      antes.push_back("CREATE EXCEPTION E_RECUSA 'Ficha bloqueada'");
      antes.push_back("CREATE TRIGGER T_RECUSA FOR FICHAATENDIMENTO BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END");
    }
    SessaoPos s(antes);
    TestClient& c = *s.c;
    s.Abre(972, 0);
    c.Type("edNFicha", "972");
    s.Sai("edNFicha");
    ASSERT_EQ(c.RowCount("dbgLista"), 1);
    c.AnswerNext(mrYes);
    c.Click("btnEstornar");
    s.Msg();
    EXPECT_EQ(s.Um(kEstado), falha ? "SSS|111" : "NNN|000") << falha;
  }
}

// A triage professional posted twice at the unit chooses his specialty in the
// picker; the chosen one is stored with the entry.
TEST(PosConsulta, ATriageProfessionalWithTwoPostingsChoosesTheSpecialty) {
  SessaoPos s;
  TestClient& c = *s.c;
  s.Abre(970);
  c.Type("dbeCD_MEDICO_TRIAGEM", "0000003");
  s.Sai("dbeCD_MEDICO_TRIAGEM");
  ASSERT_EQ(c.TopForm(), "frmEspecialidade_Profissional");
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  int linha = -1;
  for (int i = 0; i < 2; ++i)
    if (c.Cell("dbgLista", i, "CD_ESPEC") == "003") linha = i;
  ASSERT_GE(linha, 0);
  c.SelectRow("dbgLista", linha);
  c.Click("frmEspecialidade_Profissional.btnok");
  ASSERT_EQ(c.TopForm(), "frmPos_Consulta");
  EXPECT_EQ(c.Text("dbeCD_ESPEC_TRIAGEM"), "003");
  s.Msg();
  s.Cid();
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmPos_Consulta"));
  EXPECT_EQ(s.Um("SELECT CD_MEDICO_TRIAGEM || '|' || CD_ESPEC_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND "
                 "NFICHA = 970"),
            "0000003|003");
}
