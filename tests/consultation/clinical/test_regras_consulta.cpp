// The rules of the consultation that need no screen: the time rule of the default
// plan procedures and the order and texts of the button line's checks.
#include <gtest/gtest.h>

#include "consultation/clinical/u_regras_consulta.h"

using namespace vel;

namespace {

// Seconds default to zero; the cases that pass them probe a moment just outside a limit, such as
// 19:00:01 for a window that ends at 19:00.
TDateTime H(int h, int m, int s = 0) { return EncodeTime(h, m, s); }

}  // namespace

// The cases fix an order of precedence: the holiday flag decides first, then the Sunday flag, and
// the hours count only on an ordinary day. A holiday on a Sunday at 12:00 is refused by dia
// although its Sunday flag is true, and a plain Sunday at 03:00 is accepted although the window
// opens at 07:00.
TEST(RegrasConsulta, PlanDefaultsByHolidaySundayAndWindow) {
  // The start is inclusive: 07:00:00 passes and 06:59:59 does not. At the other end 19:00:01 is
  // already out.
  TRegraHorario dia{.Inicio = H(7, 0), .Fim = H(19, 0), .Feriado = false, .Domingo = true};
  // A start later than the end means a window across midnight, so 23:30 and 05:00 pass and 12:00
  // does not. The evening part stops before the last minute of the day is over: 23:59:30 is
  // refused, while 00:00 is accepted again. On a holiday the true flag admits even 12:00.
  TRegraHorario noite{.Inicio = H(19, 0), .Fim = H(7, 0), .Feriado = true, .Domingo = false};
  TRegraHorario semRegra{};  // no time rule: any day, any time
  struct Caso {
    // A pointer lets many cases share one rule; the rules are declared before the table so that
    // their addresses can be taken.
    const TRegraHorario* regra;
    bool feriado, domingo;
    TDateTime hora;
    bool importa;
  } casos[] = {
      {&dia, false, false, H(12, 0), true},      {&dia, false, false, H(7, 0), true},
      {&dia, false, false, H(19, 0, 1), false},  {&dia, false, false, H(6, 59, 59), false},
      {&dia, true, false, H(12, 0), false},      {&dia, true, true, H(12, 0), false},  // a holiday on a Sunday
      {&dia, false, true, H(3, 0), true},        {&noite, false, false, H(23, 30), true},
      {&noite, false, false, H(5, 0), true},     {&noite, false, false, H(12, 0), false},
      {&noite, false, false, H(0, 0), true},     {&noite, false, false, H(23, 59, 30), false},
      {&noite, false, false, H(7, 0, 1), false}, {&noite, true, false, H(12, 0), true},
      {&noite, false, true, H(23, 30), false},   {&semRegra, false, false, H(3, 0), true},
      {&semRegra, true, true, H(3, 0), true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ProcedimentoNoHorario(*c.regra, c.feriado, c.domingo, c.hora), c.importa)
        << c.hora << " feriado " << c.feriado << " domingo " << c.domingo;
  // One end missing: any time.
  TRegraHorario aberta{.Inicio = H(8, 0), .Feriado = false, .Domingo = false};
  // 02:00 lies before the 08:00 start and still passes, because a window without an end is not
  // applied at all, not even on the side that is set.
  EXPECT_TRUE(ProcedimentoNoHorario(aberta, false, false, H(2, 0)));
}

// Each case breaks a state that passes, so the stage reported can come only from what the case
// changed. A missing item blocks only when its setting demands it: an empty assessment without
// Bloquear_Anamnese goes through.
TEST(RegrasConsulta, ConcludeStopsAtTheFirstFailingCheck) {
  // This baseline must pass every check of Concluir, or the first case fails and the others no
  // longer isolate their own change. Fields not set here keep their defaults, and some cases rely
  // on them: Sequencia alone already fails for want of a professional.
  TEstadoConsulta ok;
  ok.ProcedimentosSUS = 1;
  ok.TemDiagnostico = true;
  ok.ESUSCompleto = true;
  using E = TEtapaConsulta;
  struct Caso {
    const char* nome;
    // A plain function pointer is enough because the lambdas capture nothing; a capturing lambda
    // would not convert to it.
    void (*muda)(TEstadoConsulta&);
    E etapa;
    // An empty text does not mean success: with the e-SUS tab active the stage is ESUS and the
    // message is empty. Callers have to tell failure by the stage.
    std::string mensagem;
  } casos[] = {
      {"tudo certo", [](TEstadoConsulta&) {}, E::Nenhuma, ""},
      {"sem procedimento", [](TEstadoConsulta& e) { e.ProcedimentosSUS = 0; }, E::Procedimentos,
       "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!"},
      // A health-plan sheet needs plan procedures, whatever the SUS list holds.
      {"convênio sem procedimento do convênio", [](TEstadoConsulta& e) { e.Convenio = true; }, E::Procedimentos,
       "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!"},
      {"avaliação", [](TEstadoConsulta& e) { e.AvaliacaoVazia = e.Bloquear_Anamnese = true; }, E::Avaliacao,
       "Informe a \"Avaliação\". É obrigatório!"},
      {"avaliação livre", [](TEstadoConsulta& e) { e.AvaliacaoVazia = true; }, E::Nenhuma, ""},
      {"plano antes do texto automático", [](TEstadoConsulta& e) { e.PlanoVazio = e.Bloquear_Conduta = true; }, E::Plano,
       "Informe o \"Plano\". É obrigatório!"},
      {"encaminhamento sem profissional", [](TEstadoConsulta& e) { e.Sequencia = true; }, E::ProfissionalSequencia,
       "Informe o profissional pra quem o paciente será encaminhado !"},
      {"encaminhamento sem FA",
       [](TEstadoConsulta& e) {
         e.Sequencia = true;
         // With the professional filled in, the check moves on to the next demand of a referral,
         // the FA, which the default state lacks.
         e.ProfissionalSeqVazio = false;
       },
       E::FichaSequencia, "Gere uma FA para o profissional para quem o paciente será encaminhado !"},
      {"observação",
       [](TEstadoConsulta& e) {
         e.ObservacaoVazia = e.Perguntar_Observacao = true;
         // The patient's name is set because the expected message contains it.
         e.Paciente = "ANA";
       },
       E::Observacao, "Informe se a paciente ANA \"ficará\" ou \"não\" de observação!"},
      {"diagnóstico",
       [](TEstadoConsulta& e) {
         e.TemDiagnostico = false;
         e.Bloquear_CID = true;
       },
       E::Diagnostico, "Informe ao menos um \"CID\" (Hipótese Diagnóstica). É obrigatório!"},
      {"diagnóstico por CIAP",
       [](TEstadoConsulta& e) {
         e.TemDiagnostico = false;
         // CiapPrincipal lifts the demand for a CID even while Bloquear_CID is on.
         e.Bloquear_CID = e.CiapPrincipal = true;
       },
       E::Nenhuma, ""},
      {"e-SUS fora da aba",
       [](TEstadoConsulta& e) {
         e.ESUSCompleto = false;
         // Both flags are needed for the block: with Bloquear_ESUS alone and no button visible,
         // the incomplete e-SUS data is let through.
         e.Bloquear_ESUS = e.BotaoESUSVisivel = true;
       },
       E::ESUS, "Informe a \"Complemento ESUS desse atendimento!"},
      {"e-SUS na aba: a validação da aba fala",
       [](TEstadoConsulta& e) {
         e.ESUSCompleto = false;
         e.Bloquear_ESUS = e.BotaoESUSVisivel = e.AbaESUSAtiva = true;
       },
       E::ESUS, ""},
      {"e-SUS sem o botão", [](TEstadoConsulta& e) { e.ESUSCompleto = false, e.Bloquear_ESUS = true; }, E::Nenhuma, ""},
      // Two failures: the first in order wins.
      {"procedimento antes do plano",
       [](TEstadoConsulta& e) {
         e.ProcedimentosSUS = 0;
         e.PlanoVazio = e.Bloquear_Conduta = true;
       },
       E::Procedimentos, "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!"},
  };
  for (const Caso& c : casos) {
    // A fresh copy for each case keeps one case's changes from leaking into the next.
    TEstadoConsulta e = ok;
    c.muda(e);
    TFalhaConsulta f = VerificaConsulta(TAcaoConsulta::Concluir, e);
    EXPECT_EQ(f.Etapa, c.etapa) << c.nome;
    EXPECT_EQ(f.Mensagem, c.mensagem) << c.nome;
  }
}

// The same missing field gives a different text for each action, so the wording depends on the
// action as well as on the stage.
TEST(RegrasConsulta, SaveAndPrintSayItTheirWay) {
  TEstadoConsulta e;
  e.AvaliacaoVazia = e.Bloquear_Anamnese = true;
  EXPECT_EQ(VerificaConsulta(TAcaoConsulta::Salvar, e).Mensagem, "Informe a \"Descrição da Avaliação\". É obrigatório!");
  EXPECT_EQ(VerificaConsulta(TAcaoConsulta::Imprimir, e).Mensagem, "Informe a \"Descrição do Atendimento\". É obrigatório!");
  // The assessment is cleared before the plan is broken, so that one failure at a time is present
  // and the message read is the plan's.
  e.AvaliacaoVazia = false;
  e.PlanoVazio = e.Bloquear_Conduta = true;
  EXPECT_EQ(VerificaConsulta(TAcaoConsulta::Salvar, e).Mensagem, "Informe a \"Descrição do Plano\". É obrigatório!");
  EXPECT_EQ(VerificaConsulta(TAcaoConsulta::Imprimir, e).Mensagem, "Informe a \"Conduta Médica\". É obrigatório!");
  // Saving needs no procedure; it checks the diagnosis, printing does not.
  e = {};
  // The reset state has no diagnosis, so turning on the setting is all it takes to make saving
  // fail.
  e.Bloquear_CID = true;
  EXPECT_EQ(VerificaConsulta(TAcaoConsulta::Salvar, e).Etapa, TEtapaConsulta::Diagnostico);
  EXPECT_FALSE(VerificaConsulta(TAcaoConsulta::Imprimir, e));
}

// In each row the button of the tab on show is false and those of the other three tabs are true.
TEST(RegrasConsulta, ButtonLineByTab) {
  struct Caso {
    TAbaConsulta aba;
    bool hist, tri, cons, esus;
    // Three outcomes are kept apart: true, false and no value. The e-SUS tab must give no value
    // for both buttons; returning false there would fail the comparison.
    std::optional<bool> imprimir, salvar;
  } casos[] = {
      {TAbaConsulta::Historico, false, true, true, true, false, false},
      {TAbaConsulta::Triagem, true, false, true, true, false, true},
      {TAbaConsulta::Consulta, true, true, false, true, true, true},
      {TAbaConsulta::ESUS, true, true, true, false, std::nullopt, std::nullopt},
  };
  for (const Caso& c : casos) {
    TBotoesAba b = BotoesDaAba(c.aba);
    EXPECT_EQ(b.Historico, c.hist);
    EXPECT_EQ(b.Triagem, c.tri);
    EXPECT_EQ(b.Consulta, c.cons);
    EXPECT_EQ(b.ESUS, c.esus);
    EXPECT_EQ(b.Imprimir, c.imprimir);
    EXPECT_EQ(b.Salvar, c.salvar);
  }
}

// The result depends on the field being left, the signs and settings, and the codes already
// listed, which are not brought again. Rows are compared as vectors, so their order matters too.
TEST(RegrasConsulta, TriageExitsBringTheirProceduresOnce) {
  using S = TSaidaTriagem;
  using L = std::vector<TLinhaTriagem>;
  // Procedimento, Fat_Sinais and Fat_APS are left at their defaults, which must be on: the cases
  // below switch them off one by one to see rows disappear.
  TSinaisTriagemConsulta todos;
  todos.Profissional = todos.Especialidade = todos.Peso = todos.Altura = todos.Temperatura = true;
  todos.Pressao1 = todos.Pressao2 = todos.Glicemia = todos.EscutaExiste = true;
  // Weight with height, temperature and both billing settings: four rows at most,
  // without a triage specialty left blank.
  EXPECT_EQ(ProcedimentosDaTriagem(S::Peso, todos, {}),
            (L{{"0101040024", ""}, {"0301100250", ""}, {"0101040075", ""}, {"0101040083", ""}}));
  // Leaving it again brings none.
  EXPECT_EQ(ProcedimentosDaTriagem(S::Peso, todos, {"0101040024", "0301100250", "0101040075", "0101040083"}), L{});
  // The specialty of the triage wins over the fallbacks.
  TSinaisTriagemConsulta comEspec = todos;
  // With the triage specialty blank, the height exit gives "090"; here it must give "001". The
  // weight exit differs, leaving the specialty blank in that situation.
  comEspec.EspecTriagem = "001";
  EXPECT_EQ(ProcedimentosDaTriagem(S::Altura, comEspec, {}), (L{{"0101040024", "001"}}));
  struct Caso {
    const char* nome;
    S saida;
    void (*muda)(TSinaisTriagemConsulta&);
    L linhas;
  } casos[] = {
      {"escuta", S::Especialidade, [](TSinaisTriagemConsulta&) {}, {{"0301040079", "090"}}},
      {"escuta sem o procedimento no cadastro",
       S::Especialidade,
       [](TSinaisTriagemConsulta& s) { s.EscutaExiste = false; },
       {}},
      {"altura", S::Altura, [](TSinaisTriagemConsulta&) {}, {{"0101040024", "090"}}},
      {"altura sem a caixa", S::Altura, [](TSinaisTriagemConsulta& s) { s.Procedimento = false; }, {}},
      {"peso sem sinais: só APS",
       S::Peso,
       [](TSinaisTriagemConsulta& s) { s.Fat_Sinais = false; },
       {{"0301100250", ""}, {"0101040075", ""}, {"0101040083", ""}}},
      {"peso sem APS", S::Peso, [](TSinaisTriagemConsulta& s) { s.Fat_APS = false; }, {{"0101040024", ""}}},
      {"pressão com a especialidade padrão",
       S::Pressao1,
       [](TSinaisTriagemConsulta& s) { s.Espec_Padrao = "125"; },
       {{"0301100039", "125"}}},
      {"só uma pressão", S::Pressao2, [](TSinaisTriagemConsulta& s) { s.Pressao1 = false; }, {}},
      {"glicemia sem profissional", S::Glicemia, [](TSinaisTriagemConsulta& s) { s.Profissional = false; }, {}},
      {"glicemia", S::Glicemia, [](TSinaisTriagemConsulta&) {}, {{"0214010015", "090"}}},
  };
  for (const Caso& c : casos) {
    // Starting from all signs present, each case removes or sets one thing. The list of existing
    // codes is empty here, so a missing row is due to the signs and not to a duplicate.
    TSinaisTriagemConsulta s = todos;
    c.muda(s);
    EXPECT_EQ(ProcedimentosDaTriagem(c.saida, s, {}), c.linhas) << c.nome;
  }
  // The second pressure after the first brought its row adds nothing.
  EXPECT_EQ(ProcedimentosDaTriagem(S::Pressao2, todos, {"0301100039"}), L{});
}

// Codes just past the last accepted one, "07" for the origin and "05" for the destination, give
// the invalid text. An empty origin is not an error and gives an empty description.
TEST(RegrasConsulta, RAASCodes) {
  EXPECT_EQ(DescricaoOrigemRAAS("01"), "DEMANDA ESPONTANEA");
  EXPECT_EQ(DescricaoOrigemRAAS("06"), "HOSPITAL PSIQUIATRICO");
  EXPECT_EQ(DescricaoOrigemRAAS("07"), "INVÁLIDO!");
  EXPECT_EQ(DescricaoOrigemRAAS(""), "");
  EXPECT_EQ(DescricaoDestinoRAAS("00"), "PERMANENCIA");
  EXPECT_EQ(DescricaoDestinoRAAS("04"), "OBITO");
  EXPECT_EQ(DescricaoDestinoRAAS("05"), "INVÁLIDO!");
}
