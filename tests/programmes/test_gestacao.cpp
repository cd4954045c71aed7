// Pregnancies: the key (prefix of municipality and year, then the sequence, moved
// only forward), the patient's pregnancy mark in the save, the register's checks
// and openings, the pregnancy search and the SisPreNatal follow-up of a sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "pdf_impresso.h"
#include "model/u_classe_spn_acompanhamento.h"
#include "model/u_classe_spn_gestacao.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "programmes/pregnancy/f_gestante.h"
#include "programmes/pregnancy/f_pesquisa_gestacao.h"
#include "programmes/pregnancy/f_sisprenatal.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using Sessao = test::SessaoUnidade;
// The register and the follow-up for the demo's doctor.
#define DIREITOS                                                                                                   \
  "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Cad_Gestacao', 'VEL', 'S', 'S', 'S')", \
      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_SisPreNatal', 'VEL', 'S', 'S', 'S')"

TClientDataSet& Gestacoes(const std::string& sql) { return test::AbreCom(dmVel().cdsGestacao, sql); }

TEST(Gestacao, DeliveryDateAgeAndTheSaveChecksInOrder) {
  EXPECT_EQ(DataProvavelParto(EncodeDate(2025, 3, 1)), EncodeDate(2025, 12, 6));
  EXPECT_EQ(DataProvavelParto(EncodeDate(2024, 1, 20)), EncodeDate(2024, 10, 26));  // over 29 February
  const double hoje = EncodeDate(2025, 6, 10);
  // Ages at the bounds: the days since birth over 365.25, rounded down.
  const struct {
    int anos;
    bool recusada;
  } idades[] = {{9, true}, {10, false}, {60, false}, {61, true}};
  for (auto [anos, recusada] : idades) {
    TVerificaGestacao v{.Paciente = "4",
                        .Nascimento = hoje - std::ceil(anos * 365.25),
                        .Hoje = hoje,
                        .Dum = EncodeDate(2025, 3, 1),
                        .PrimeiraConsulta = hoje,
                        .EspecialidadeConsulta = "001"};
    EXPECT_EQ(IdadeGestante(v.Nascimento, hoje), anos);
    auto f = FalhaAntesPaciente(v);
    EXPECT_EQ(f.has_value(), recusada) << anos;
    if (f) {
      EXPECT_EQ(f->Mensagem, "Idade da paciente incompatível com uma gestação!");
    }
  }
  // One day short: a year less.
  EXPECT_EQ(IdadeGestante(hoje - std::ceil(10 * 365.25) + 1, hoje), 9);
  EXPECT_EQ(IdadeGestante(hoje - std::ceil(61 * 365.25) + 1, hoje), 60);

  // Each check in its order: everything missing, then each one mended in turn.
  TVerificaGestacao v{.Nascimento = EncodeDate(1980, 1, 1), .Hoje = hoje};
  const std::pair<const char*, std::function<void()>> ordem[] = {
      {"Informe a paciente!", [&] { v.Paciente = "4"; }},
      {"Informe a data da última menstruação!", [&] { v.Dum = EncodeDate(2025, 3, 1); }},
      {"Idade da paciente incompatível com uma gestação!", [&] { v.Nascimento = EncodeDate(1992, 9, 30); }},
      {"Informe a data da primeira consulta pré-natal!", [&] { v.PrimeiraConsulta = hoje; }},
      {"Informe a especialidade do profissional que realizou a primeira consulta pré-natal!",
       [&] { v.EspecialidadeConsulta = "001"; }},
  };
  v.Nascimento = EncodeDate(1950, 1, 1);
  for (auto& [msg, conserta] : ordem) {
    auto f = FalhaAntesPaciente(v);
    ASSERT_TRUE(f) << msg;
    EXPECT_EQ(f->Mensagem, msg);
    conserta();
  }
  EXPECT_FALSE(FalhaAntesPaciente(v));
  // The general page's checks do not hold on the other pages; the age does.
  TVerificaGestacao outra{.PaginaGeral = false, .Nascimento = EncodeDate(1950, 1, 1), .Hoje = hoje};
  EXPECT_EQ(FalhaAntesPaciente(outra)->Mensagem, "Idade da paciente incompatível com uma gestação!");

  // Interruption and conclusion pages.
  TVerificaGestacao i{.PaginaGeral = false, .PaginaInterrupcao = true, .Motivo = "99"};
  EXPECT_EQ(FalhaDepoisPaciente(i)->Mensagem, "Informe a data da interrupção!");
  i.Interrupcao = hoje;
  EXPECT_EQ(FalhaDepoisPaciente(i)->Mensagem, "Preencha o campo Observações!");
  i.Motivo = "01";
  EXPECT_FALSE(FalhaDepoisPaciente(i));
  TVerificaGestacao c{.PaginaGeral = false, .PaginaConclusao = true};
  EXPECT_EQ(FalhaDepoisPaciente(c)->Mensagem, "Informe a data da conclusão!");
  c.Conclusao = hoje;
  EXPECT_EQ(FalhaDepoisPaciente(c)->Mensagem, "Informe a data do parto!");
  c.Parto = hoje;
  EXPECT_EQ(FalhaDepoisPaciente(c)->Mensagem, "Informe a quantidade de nascidos!");
  c.Mortos = 1;
  EXPECT_FALSE(FalhaDepoisPaciente(c));
}

TEST(Gestacao, ProcedureOfEachConsultationType) {
  const std::pair<const char*, const char*> casos[] = {
      {"1", "0301010110"}, {"5", "0301010129"}, {"3", ""}, {"", ""}, {"9", ""}};
  for (auto [tipo, proc] : casos) EXPECT_EQ(ProcedimentoDaConsulta(tipo), proc) << tipo;
}

// The register's list query: each filled filter one bound condition, the patient's
// code alone when given; typed texts never in the text of the query.
TEST(Gestacao, RegisterSearchBindsEveryFilter) {
  using F = TfrmPaciente_Gestante::TFiltros;
  F f{.Nome = "maria' OR 1=1 --",
      .Nascimento = EncodeDate(1995, 5, 7),
      .Situacao = 2,
      .Unidade = 2,
      .Cadastro1 = EncodeDate(2025, 1, 1),
      .Cadastro2 = EncodeDate(2025, 1, 31),
      .Dpp2 = EncodeDate(2025, 12, 31)};
  TComandoCadastro q = TfrmPaciente_Gestante::Pesquisa(f);
  EXPECT_EQ(q.SQL.find("maria"), std::string::npos);
  std::vector<std::string> nomes;
  for (const TParam& p : q.Params) nomes.push_back(p.Name);
  EXPECT_EQ(nomes, (std::vector<std::string>{"CD_UNIDADE", "NOME", "DATANASCIMENTO", "FLG_SITUACAO", "CADASTRO1",
                                             "CADASTRO2", "DPP2"}));
  EXPECT_EQ(q.Params.ParamByName("NOME").AsString(), "MARIA' OR 1=1 --");
  EXPECT_NE(q.SQL.find("P.NOME LIKE :NOME || '%'"), std::string::npos);
  EXPECT_EQ(q.Params.ParamByName("FLG_SITUACAO").AsString(), "I");
  EXPECT_NE(q.SQL.find("ORDER BY P.NOME"), std::string::npos);
  // One registration date alone filters nothing; the patient's code wins over all.
  f.Cadastro2 = 0;
  f.Matricula = "12";
  q = TfrmPaciente_Gestante::Pesquisa(f);
  ASSERT_EQ(q.Params.Count(), 1);
  EXPECT_EQ(q.Params.ParamByName("NMATRICULA").AsString(), "12");
}

TEST(Gestacao, KeyIsPrefixAndSequenceMovedOnlyForwardInTheSave) {
  Sessao s({"UPDATE PK SET ID = 20 WHERE TABELA = 'SPN_GESTACAO'"});
  TestClock relogio(EncodeDate(2025, 12, 31) + EncodeTime(23, 59, 0, 0));
  bool completo = false;
  s.c->Run([&] {
    TClientDataSet& g = Gestacoes(TSpn_gestacao.Get_SQL(1));
    g.Append();
    EXPECT_EQ(g.FieldByName("CD_GESTACAO").AsString(), "3125");
    g.FieldByName("NMATRICULA").SetAsInteger(16);
    g.FieldByName("FLG_SITUACAO").SetAsString("A");
    g.Post();
    // Saved after midnight: the year of the day the row was made.
    relogio.Set(EncodeDate(2026, 1, 1) + EncodeTime(0, 1, 0, 0));
    ASSERT_EQ(GravaDados({&g}), 0);
    EXPECT_EQ(s.Um("SELECT MAX(CD_GESTACAO) FROM SPN_GESTACAO WHERE NMATRICULA = 16"), "312521");

    // A next number asked for moves the sequence up to it, in the save.
    struct Caso {
      int pedido;
      const char* chave;
    } casos[] = {{150, "3126150"}, {100, "3126151"}, {0, "3126152"}};
    for (const Caso& k : casos) {
      Gestacoes(TSpn_gestacao.Get_SQL(1)).Append();
      g.FieldByName("NMATRICULA").SetAsInteger(16);
      g.FieldByName("FLG_SITUACAO").SetAsString("C");
      g.Post();
      dmVel().ProximaGestacao = k.pedido;
      ASSERT_EQ(GravaDados({&g}), 0);
      dmVel().ProximaGestacao = 0;
      EXPECT_EQ(s.Um("SELECT COUNT(*) FROM SPN_GESTACAO WHERE CD_GESTACAO = '" + std::string(k.chave) + "'"), "1")
          << k.pedido;
    }
    EXPECT_EQ(s.Um("SELECT ID FROM PK WHERE TABELA = 'SPN_GESTACAO'"), "152");
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

// The mark is "T" exactly while the patient has an active pregnancy, whichever of
// hers is changed or deleted.
TEST(Gestacao, PatientMarkFollowsHerActivePregnancies) {
  Sessao s(
      {"INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA, FLG_SITUACAO, DT_ULTIMA_MENSTRUACAO) "
       "VALUES ('9001', 16, 'C', '2020-01-10')",
       "INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA, FLG_SITUACAO, DT_ULTIMA_MENSTRUACAO) "
       "VALUES ('9002', 16, 'A', '2025-04-01')",
       "UPDATE CADSOCIAL SET GESTANTE = 'T' WHERE NMATRICULA = 16"});
  bool completo = false;
  const std::string marca = "SELECT GESTANTE FROM CADSOCIAL WHERE NMATRICULA = 16";
  s.c->Run([&] {
    auto abre = [](const char* chave) -> TClientDataSet& {
      TClientDataSet& g = dmVel().cdsGestacao;
      g.Close();
      g.SetCommandText(TSpn_gestacao.Get_SQL(2));
      g.Params.ParamByName("CD_GESTACAO").SetAsString(chave);
      g.Open();
      return g;
    };
    // Changing the old one leaves her pregnant.
    TClientDataSet& g = abre("9001");
    g.Edit();
    g.FieldByName("QTD_VIVOS").SetAsInteger(1);
    g.Post();
    ASSERT_EQ(GravaDados({&g}), 0);
    EXPECT_EQ(s.Um(marca), "T");
    // Concluding the active one: no longer.
    abre("9002").Edit();
    g.FieldByName("FLG_SITUACAO").SetAsString("C");
    g.Post();
    ASSERT_EQ(GravaDados({&g}), 0);
    EXPECT_EQ(s.Um(marca), "F");
    // Deleting the old one while another is active keeps her pregnant.
    test::Executa(s.m.dbs.main, "UPDATE SPN_GESTACAO SET FLG_SITUACAO = 'A' WHERE CD_GESTACAO = '9002'");
    abre("9001").Delete();
    ASSERT_EQ(GravaDados({&g}), 0);
    EXPECT_EQ(s.Um(marca), "T");
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(Gestacao, CurrentPregnancyIsActiveWithin250Days) {
  Sessao s(
      {"INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA, FLG_SITUACAO, DT_ULTIMA_MENSTRUACAO) "
       "VALUES ('9003', 16, 'A', '2025-01-01')"});
  bool completo = false;
  s.c->Run([&] {
    TClientDataSet& g = dmVel().cdsGestacao;
    const struct {
      double data;
      int linhas;
    } casos[] = {{EncodeDate(2025, 9, 8), 1}, {EncodeDate(2025, 9, 9), 0}};  // 250 and 251 days
    for (auto [data, linhas] : casos) {
      g.Close();
      g.SetCommandText(TSpn_gestacao.Get_SQL(3));
      g.Params.ParamByName("NMATRICULA").SetAsInteger(16);
      g.Params.ParamByName("DATA").SetValue(Variant::FromDateTime(data));
      g.Open();
      EXPECT_EQ(g.RecordCount(), linhas);
    }
    g.Close();
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

// --- the screens ---

TEST(Gestacao, RegisterRefusesMenAndUnknownCodesThenInsertsForAWoman) {
  Sessao s({DIREITOS});
  TestClock relogio(EncodeDate(2025, 6, 10) + EncodeTime(10, 0, 0, 0));
  TestClient& c = *s.c;
  c.Run([] { AbreTela({"", "frmPaciente_Gestante", 0}, "Gestações"); });
  ASSERT_EQ(c.TopForm(), "frmPaciente_Gestante");
  EXPECT_EQ(c.Text("frmPaciente_Gestante"), ".: Cadastro de Gestações");
  c.Click("btnIncluir");
  EXPECT_EQ(c.Text("dbeCD_GESTACAO"), "3125");
  // A man is refused by the register; an unknown code already by the field's rule.
  const std::pair<const char*, const char*> recusas[] = {
      {"1", "A paciente deve ser do sexo \"Feminino\" para ser gestante!"}, {"99999", "Código do paciente não encontrado!"}};
  for (auto [codigo, msg] : recusas) {
    const size_t antes = c.Messages().size();
    c.Type("dbeNMATRICULA", codigo);
    test::FechaMensagens(c);
    c.Post("dbeNMATRICULA", "exit", Json::object());
    test::FechaMensagens(c);
    ASSERT_GT(c.Messages().size(), antes) << codigo;
    EXPECT_EQ(c.Messages().back(), msg);
    EXPECT_EQ(c.Text("dbeNMATRICULA"), "");
  }
  c.Type("dbeNMATRICULA", "16");
  c.Post("dbeNMATRICULA", "exit", Json::object());
  test::FechaMensagens(c);
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Informe a data da última menstruação!");
  test::FechaMensagens(c);
  c.Type("dbeDT_ULTIMA_MENSTRUACAO", "01/03/2025");
  c.Post("dbeDT_ULTIMA_MENSTRUACAO", "exit", Json::object());
  EXPECT_EQ(c.Text("dbeDT_PREV_PARTO"), "06/12/2025");
  c.Type("dbeDT_PRIMEIRA_CONSULTA", "02/04/2025");
  c.Type("dbeCD_ESPEC_CONSULTA", "001");
  EXPECT_EQ(c.Text("dblCD_ESPEC_CONSULTA"), s.Um("SELECT ESPECIFICACAO FROM ESPECIALIDADES WHERE CD_ESPEC = '001'"));
  c.Click("btnSalvar");
  test::FechaMensagens(c);
  EXPECT_EQ(s.Um("SELECT FLG_SITUACAO || ' ' || DT_PREV_PARTO FROM SPN_GESTACAO WHERE NMATRICULA = 16"), "A 2025-12-06");
  EXPECT_EQ(s.Um("SELECT GESTANTE FROM CADSOCIAL WHERE NMATRICULA = 16"), "T");
}

// A second active pregnancy is offered through the search; cancelling it keeps
// the entry, choosing it loads that pregnancy instead.
TEST(Gestacao, SecondActivePregnancyIsOfferedThroughTheSearch) {
  Sessao s({DIREITOS});
  TestClient& c = *s.c;
  c.Run([] { AbreTela({"", "frmPaciente_Gestante", 0}, "Gestações"); });
  c.Click("btnIncluir");
  c.Type("dbeNMATRICULA", "12");
  c.Post("dbeNMATRICULA", "exit", Json::object());
  test::FechaMensagens(c);
  c.Type("dbeDT_ULTIMA_MENSTRUACAO", "10/05/2025");
  c.Post("dbeDT_ULTIMA_MENSTRUACAO", "exit", Json::object());
  EXPECT_EQ(c.MessageText(), "Já existe(m) gestação(ões) gravada(s) para essa paciente!");
  c.Answer(mrOk);
  ASSERT_EQ(c.TopForm(), "frmPesq_Gestacao");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Cell("dbgLista", 0, "CD_GESTACAO"), "31255");
  EXPECT_FALSE(c.Enabled("chFiltro"));
  c.Click("btnok");
  ASSERT_EQ(c.TopForm(), "frmPaciente_Gestante");
  EXPECT_EQ(c.Text("dbeCD_GESTACAO"), "31255");
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM SPN_GESTACAO WHERE NMATRICULA = 12"), "1");
}

// The search's "&Editar Cadastro" (Tag -2) and the follow-up's conclusion offer
// (Tag 3) open the register on the pregnancy they pass.
TEST(Gestacao, OpeningsLandOnThePregnancyPassed) {
  Sessao s({DIREITOS,
            "INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA, FLG_SITUACAO, DT_ULTIMA_MENSTRUACAO, DT_PREV_PARTO) "
            "VALUES ('9010', 3, 'A', '2025-01-01', '2025-10-08')"});
  TestClock relogio(EncodeDate(2025, 10, 9) + EncodeTime(9, 0, 0, 0));
  TestClient& c = *s.c;
  c.Run([] {
    TPedidoTela p{"", "frmPaciente_Gestante", -2};
    AbreTela(p.Com("CD_GESTACAO", Variant("31255")), "Gestações");
  });
  ASSERT_EQ(c.TopForm(), "frmPaciente_Gestante");
  EXPECT_EQ(c.Text("dbeCD_GESTACAO"), "31255");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  c.Click("btnCancelar");
  EXPECT_FALSE(c.IsShown("frmPaciente_Gestante"));

  c.Run([] {
    TPedidoTela p{"", "frmPaciente_Gestante", 3};
    AbreTela(p.Com("CD_GESTACAO", Variant("31255")), "Gestações");
  });
  ASSERT_EQ(c.TopForm(), "frmPaciente_Gestante");
  EXPECT_EQ(c.Text("dbeCD_GESTACAO"), "31255");
  EXPECT_TRUE(c.Visible("dbeDT_CONCLUSAO"));
  EXPECT_EQ(c.Text("dbeDT_PARTO"), "22/10/2025");
  EXPECT_EQ(c.Text("dbeDT_CONCLUSAO"), "09/10/2025");
  // No births: refused, the screen stays.
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Informe a quantidade de nascidos!");
  test::FechaMensagens(c);
  ASSERT_TRUE(c.IsShown("frmPaciente_Gestante"));
  c.Type("dbeQTD_VIVOS", "1");
  c.AnswerNext(mrYes);  // "Concluir" esta gestação?
  c.Click("btnSalvar");
  test::FechaMensagens(c);
  EXPECT_FALSE(c.IsShown("frmPaciente_Gestante"));
  EXPECT_EQ(s.Um("SELECT FLG_SITUACAO || QTD_VIVOS FROM SPN_GESTACAO WHERE CD_GESTACAO = '31255'"), "C1");
  EXPECT_EQ(s.Um("SELECT GESTANTE FROM CADSOCIAL WHERE NMATRICULA = 12"), "F");
  // Patient 3's pregnancy was never touched, nor one inserted for her.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM SPN_GESTACAO WHERE NMATRICULA = 3"), "1");
}

TEST(Gestacao, SearchByPatientOrNameKeepsItsOptions) {
  Sessao s({DIREITOS});
  TestClient& c = *s.c;
  auto abre = [&c](int tag) { c.Run([tag] { AbreTela({"", "frmPesq_Gestacao", tag}, "Gestações"); }); };
  abre(16);  // no pregnancy
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  EXPECT_FALSE(c.Enabled("btnok"));
  c.Click("btncancel");
  abre(4);
  EXPECT_EQ(c.RowCount("dbgLista"), 2);
  c.Check("chFiltro", true);
  EXPECT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btncancel");
  abre(0);
  EXPECT_TRUE(c.Checked("chFiltro"));  // kept for the user
  c.Type("edConteudo", "fernanda");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Cell("dbgLista", 0, "SITUACAO"), "ANDAMENTO");
  c.Click("btnok");
}

// The follow-up of a sheet: the checks, the procedure offer and one save of sheet,
// procedure and follow-up. The demo's catalogue holds the prenatal consultation, so
// the offer answered "Sim" saves it with them; a code the catalogue lacks is refused by
// the procedure's rules, and the sheet and follow-up are saved without it.
TEST(Gestacao, FollowUpSavesSheetProcedureAndFollowUpOrThemWithoutARefusedProcedure) {
  struct Caso {
    const char* quando;
    const char* antes;                   // run on the database after the session opens
    std::vector<std::string> mensagens;  // after the offer answered "Sim"
    const char* procedimentos;
  };
  const Caso casos[] = {
      {"the demo's catalogue", nullptr, {"Registro salvo com sucesso!"}, "1"},
      {"the code out of the catalogue",
       "DELETE FROM CADPROCED WHERE CD_PROCED = '0301010110'",
       {"Código do procedimento não encontrado!", "Procedimento não é compatível com a modalidade do lançamento!",
        "Registro salvo com sucesso!"},
       "0"},
  };
  for (const Caso& k : casos) {
    Sessao s({DIREITOS, "UPDATE FICHAATENDIMENTO SET FLG_SPN = NULL, CD_GESTACAO = NULL WHERE CD_UNIDADE = 2 AND NFICHA = 2",
              "DELETE FROM SPN_ACOMPANHAMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 2"});
    if (k.antes) test::Executa(s.m.dbs.main, k.antes);
    TestClient& c = *s.c;
    c.Run([] {
      TPedidoTela p{"", "frmSisPreNatal", 20};
      AbreTela(p.Com("NFICHA", Variant(2)), "SisPreNatal");
    });
    ASSERT_EQ(c.TopForm(), "frmSisPreNatal");
    EXPECT_EQ(c.Text("frmSisPreNatal"), ".: Acompanhamento de Gestantes \"SisPreNatal\"");
    ASSERT_TRUE(c.Enabled("btnSalvar"));
    // The entry's state: saving and cancelling, and "Sair" (Tag 88) left on.
    EXPECT_TRUE(c.Enabled("btnCancelar"));
    EXPECT_FALSE(c.Enabled("btnLancamentos"));
    EXPECT_TRUE(c.Enabled("btnSair"));
    EXPECT_EQ(c.Text("dbeCD_GESTACAO"), "");
    c.Click("btnSalvar");
    EXPECT_EQ(c.MessageText(), "Informe o código da gestante!");
    test::FechaMensagens(c);
    c.Type("dbeCD_GESTACAO", "31241");
    c.Click("btnSalvar");
    EXPECT_EQ(c.MessageText(), "Informe o tipo de consulta!");
    test::FechaMensagens(c);
    c.Choose("cbFLG_TIPO_CONSULTA", "Pré-Natal");
    EXPECT_TRUE(c.Visible("cbFLG_ANTI_TETANICA"));
    c.Choose("cbFLG_RISCO", "Baixo");
    c.Check("dbkFLG_EX_VDRL", true);
    c.Click("btnSalvar");
    ASSERT_TRUE(c.HasMessage());
    EXPECT_EQ(c.Messages().back(),
              "O procedimento 0301010110 (CONSULTA PRE-NATAL) \ncomum para esse tipo de consulta ainda não foi "
              "lançado!\nDeseja lançá-lo agora?");
    const size_t pergunta = c.Messages().size();
    c.Answer(mrYes);
    test::FechaMensagens(c);
    EXPECT_EQ(std::vector<std::string>(c.Messages().begin() + pergunta, c.Messages().end()), k.mensagens) << k.quando;
    EXPECT_FALSE(c.IsShown("frmSisPreNatal")) << k.quando;
    EXPECT_EQ(s.Um("SELECT FLG_SPN || CD_GESTACAO FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 2"), "S31241");
    EXPECT_EQ(s.Um("SELECT FLG_TIPO_CONSULTA || FLG_RISCO || FLG_EX_VDRL FROM SPN_ACOMPANHAMENTO "
                   "WHERE CD_UNIDADE = 2 AND NFICHA = 2"),
              "1201");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 2 AND CD_PROCED = '0301010110'"),
              k.procedimentos)
        << k.quando;
    EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'SPN_ACOMPANHAMENTO'").front(), "1");
  }
}

// A delivery follow-up brings no procedure and offers to conclude the pregnancy:
// the register opens on it, to be concluded.
TEST(Gestacao, DeliveryFollowUpOffersToConcludeItsPregnancy) {
  Sessao s({DIREITOS, "DELETE FROM SPN_ACOMPANHAMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 2"});
  TestClock relogio(EncodeDate(2025, 7, 28) + EncodeTime(9, 0, 0, 0));
  TestClient& c = *s.c;
  c.Run([] {
    TPedidoTela p{"", "frmSisPreNatal", 20};
    AbreTela(p.Com("NFICHA", Variant(2)), "SisPreNatal");
  });
  ASSERT_EQ(c.TopForm(), "frmSisPreNatal");
  EXPECT_EQ(c.Text("dbeCD_GESTACAO"), "31241");  // the sheet's own pregnancy
  c.Choose("cbFLG_TIPO_CONSULTA", "Parto");
  EXPECT_FALSE(c.Visible("cbFLG_ANTI_TETANICA"));
  EXPECT_TRUE(c.Enabled("cbFLG_TIPO_PARTO"));
  c.Choose("cbFLG_TIPO_PARTO", "Normal");
  const size_t antes = c.Messages().size();
  c.Click("btnSalvar");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "Deseja concluir esta gestação?");
  EXPECT_EQ(c.Messages().size(), antes + 1);  // no procedure asked for
  c.Answer(mrYes);
  ASSERT_EQ(c.TopForm(), "frmPaciente_Gestante");
  EXPECT_EQ(c.Text("dbeCD_GESTACAO"), "31241");
  EXPECT_EQ(c.Text("dbeDT_PARTO"), "28/07/2025");
  c.Click("btnCancelar");
  test::FechaMensagens(c);
  EXPECT_FALSE(c.IsShown("frmSisPreNatal"));
  EXPECT_EQ(s.Um("SELECT FLG_TIPO_CONSULTA || FLG_TIPO_PARTO FROM SPN_ACOMPANHAMENTO WHERE CD_GESTACAO = '31241'"), "330");
  EXPECT_EQ(s.Um("SELECT FLG_SITUACAO FROM SPN_GESTACAO WHERE CD_GESTACAO = '31241'"), "A");
}

}  // namespace

// The list print carries the legend of the situation codes.
TEST(Gestacao, TheListPrintCarriesTheSituationsLegend) {
  Sessao s({DIREITOS,
            "INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA, FLG_SITUACAO, DT_ULTIMA_MENSTRUACAO) "
            "VALUES ('9003', 16, 'A', '2025-04-01')"});
  TestClient& c = *s.c;
  c.Run([] { AbreTela({"", "frmPaciente_Gestante", 0}, "Gestações"); });
  ASSERT_EQ(c.TopForm(), "frmPaciente_Gestante");
  c.Click("btnPesquisa");
  ASSERT_GT(c.RowCount("dbgLista"), 0);
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao") << c.MessageText();
  const std::string texto = test::TextoImpresso(c);
  EXPECT_NE(texto.find("[A] Em andamento [ I ] Interrompida [C] Conluída"), std::string::npos) << texto;
}

// A name as long as its column finds the pregnancy; longer, which no patient has,
// lists nothing and says nothing, where the engine stopped the list with its
// truncation error; the name's start still finds it.
TEST(Gestacao, ANameAsLongAsItsColumnOrLongerIsNoError) {
  Sessao s(
      {DIREITOS,
       "UPDATE CADSOCIAL SET NOME = 'QWZKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK' WHERE NMATRICULA = 2",
       "INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA, FLG_SITUACAO) VALUES ('99701', 2, 'A')"});
  TestClock relogio(EncodeDate(2025, 6, 10) + EncodeTime(10, 0, 0, 0));
  TestClient& c = *s.c;
  c.Run([] { AbreTela({"", "frmPaciente_Gestante", 0}, "Gestações"); });
  ASSERT_EQ(c.TopForm(), "frmPaciente_Gestante");
  c.Run([] { frmPaciente_Gestante().chkUnidade.SetChecked(false); });
  test::ConfereBuscaDescricao(
      c, "frmPaciente_Gestante", "edNome", [&] { c.Click("btnPesquisa"); },
      "QWZKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "QWZK");
}
