// The rules of the sheet register that need no screen: the list query from the
// filters, the checks of "Salvar" in their order, and the e-SUS sheet kinds, with
// the demo's sheets against them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/utf8.h"
#include "esus/u_verificacao_esus.h"
#include "platform/core/datetime.h"
#include "frame/u_cores_ficha.h"
#include "reception/sheets/u_fichas_esus.h"
#include "reception/sheets/u_pesquisa_fichas.h"
#include "reception/sheets/u_valida_ficha.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

// Looks for the exact name among the bound parameters; the bound value is not examined.
bool TemParametro(const TConsultaFichas& c, const std::string& nome) {
  return std::any_of(c.Parametros.begin(), c.Parametros.end(), [&](auto& p) { return p.first == nome; });
}

// A valid filter to start from: unit 2 and three days, with dates as typed on the screen. Each
// test changes what it needs, so a different result comes from that change.
TFiltroFichas Periodo() {
  TFiltroFichas f;
  f.Unidade = 2;
  f.Data1 = "10/03/2025";
  f.Data2 = "12/03/2025";
  return f;
}

}  // namespace

TEST(PesquisaFichas, ANumberAloneSelectsTheSheetOfTheUnit) {
  TFiltroFichas f = Periodo();
  // The spaces around the number must not make it invalid. Patient and situation are filled as
  // well, to show that a sheet number makes the search ignore them.
  f.Ficha = " 8 ";
  f.Paciente = "1";
  f.Situacao = sfFaltas;
  TConsultaFichas c = MontaPesquisaFichas(f);
  ASSERT_EQ(c.Resultado, TConsultaFichas::Pronta);
  EXPECT_NE(c.SQL.find("(F.NFICHA = :NFICHA)"), std::string::npos);
  // The period set by Periodo() is dropped along with the other filters: no BETWEEN, and no
  // ordering.
  EXPECT_EQ(c.SQL.find("BETWEEN"), std::string::npos);
  EXPECT_EQ(c.SQL.find("ORDER BY"), std::string::npos);
  EXPECT_EQ(c.SQL.find("MOTIVO_FALTA IS NOT NULL"), std::string::npos);
  // A sheet whose plan has no name is listed under SUS.
  EXPECT_NE(c.SQL.find("COALESCE(C.NOME,'SUS') AS CONVENIO"), std::string::npos);
  EXPECT_TRUE(TemParametro(c, "CD_UNIDADE"));
  EXPECT_FALSE(TemParametro(c, "NMATRICULA"));
}

TEST(PesquisaFichas, FiltersSituationsHoursAndOrdersAreBound) {
  // muda changes one filter, trecho is the condition or ordering it must add, and parametro is the
  // name that must be bound. An empty parametro marks a case that binds no value of its own, such
  // as a situation or an order.
  struct Caso {
    const char* nome;
    std::function<void(TFiltroFichas&)> muda;
    const char* trecho;
    const char* parametro;
  } casos[] = {
      {"paciente", [](TFiltroFichas& f) { f.Paciente = "14"; }, "(F.NMATRICULA = :NMATRICULA)", "NMATRICULA"},
      {"profissional", [](TFiltroFichas& f) { f.Profissional = "1' OR 1"; }, "(F.CD_MEDICO = :CD_MEDICO)", "CD_MEDICO"},
      {"especialidade", [](TFiltroFichas& f) { f.Especialidade = "001"; }, "(F.CD_ESPEC = :CD_ESPEC)", "CD_ESPEC"},
      {"tipo", [](TFiltroFichas& f) { f.Tipo = "003"; }, "(F.CD_TIPOFICHA = :CD_TIPOFICHA)", "CD_TIPOFICHA"},
      {"convenio", [](TFiltroFichas& f) { f.Convenio = "23"; }, "(F.CD_CONVENIO = :CD_CONVENIO)", "CD_CONVENIO"},
      {"carater", [](TFiltroFichas& f) { f.Carater = "02"; }, "(F.CD_CARATER_ATEND = :CD_CARATER_ATEND)",
       "CD_CARATER_ATEND"},
      {"hora1", [](TFiltroFichas& f) { f.Hora1 = "08:00"; }, "(F.HORA >= :HORA1)", "HORA1"},
      {"hora2", [](TFiltroFichas& f) { f.Hora2 = "09:30"; }, "(F.HORA <= :HORA2)", "HORA2"},
      {"abertas", [](TFiltroFichas& f) { f.Situacao = sfAbertas; }, "(COALESCE(F.POSCONSULTA, 'N') = 'N')", ""},
      {"concluidas", [](TFiltroFichas& f) { f.Situacao = sfConcluidas; }, "(F.POSCONSULTA = 'S')", ""},
      {"faltas", [](TFiltroFichas& f) { f.Situacao = sfFaltas; }, "(F.CD_MOTIVO_FALTA IS NOT NULL)", ""},
      {"ficha desc", [](TFiltroFichas& f) { f.Ordem = ofFichaDesc; }, " ORDER BY F.DATA, F.NFICHA DESC", ""},
      {"ficha asc", [](TFiltroFichas& f) { f.Ordem = ofFichaAsc; }, " ORDER BY F.DATA, F.NFICHA", ""},
      {"hora desc", [](TFiltroFichas& f) { f.Ordem = ofHoraDesc; }, " ORDER BY F.DATA, F.HORA DESC", ""},
      {"hora asc", [](TFiltroFichas& f) { f.Ordem = ofHoraAsc; }, " ORDER BY F.DATA, F.HORA", ""},
      {"nome", [](TFiltroFichas& f) { f.Ordem = ofNome; }, " ORDER BY P.NOME", ""},
      {"risco", [](TFiltroFichas& f) { f.Ordem = ofRisco; }, " ORDER BY R.PRIORIDADE", ""},
  };
  for (auto& c : casos) {
    // A fresh filter for each case, so that changes do not pile up from one to the next.
    TFiltroFichas f = Periodo();
    c.muda(f);
    TConsultaFichas q = MontaPesquisaFichas(f);
    ASSERT_EQ(q.Resultado, TConsultaFichas::Pronta) << c.nome;
    EXPECT_NE(q.SQL.find(c.trecho), std::string::npos) << c.nome << ": " << q.SQL;
    if (*c.parametro) {
      EXPECT_TRUE(TemParametro(q, c.parametro)) << c.nome;
    }
    // The period stays bound whatever else is filtered, unlike in the search by number.
    EXPECT_TRUE(TemParametro(q, "DATA1") && TemParametro(q, "DATA2")) << c.nome;
    // Nothing typed reaches the text.
    EXPECT_EQ(q.SQL.find('\''), q.SQL.find("'SUS'")) << c.nome;
    EXPECT_EQ(q.SQL.find("OR 1=1"), std::string::npos);
    // Both dates of the base filter are in 2025, so the year would show up in the text if a date
    // were written there instead of bound.
    EXPECT_EQ(q.SQL.find("2025"), std::string::npos) << c.nome;
  }
}

TEST(PesquisaFichas, BadFiltersStopTheSearch) {
  // campo is the name of the filter at fault, which the query hands back with the kind of refusal.
  struct Caso {
    std::function<void(TFiltroFichas&)> muda;
    TConsultaFichas::TResultado r;
    const char* campo;
  } casos[] = {
      {[](TFiltroFichas& f) { f.Ficha = "12a"; }, TConsultaFichas::ConteudoInvalido, "Ficha"},
      {[](TFiltroFichas& f) { f.Paciente = "1 OR 1=1"; }, TConsultaFichas::ConteudoInvalido, "Paciente"},
      {[](TFiltroFichas& f) { f.Convenio = "x"; }, TConsultaFichas::ConteudoInvalido, "Convenio"},
      {[](TFiltroFichas& f) { f.Data1 = f.Data2 = ""; }, TConsultaFichas::PeriodoVazio, "Data1"},
      {[](TFiltroFichas& f) {
         // A date mask with no digits counts as an empty date, not as an invalid one, so the
         // result is the same as for two empty strings.
         f.Data1 = "  /  /    ";
         f.Data2 = "";
       },
       TConsultaFichas::PeriodoVazio, "Data1"},
      {[](TFiltroFichas& f) { f.Data1 = "31/02/2025"; }, TConsultaFichas::DataInvalida, "Data1"},
      {[](TFiltroFichas& f) { f.Data2 = "xx"; }, TConsultaFichas::DataInvalida, "Data2"},
      {[](TFiltroFichas& f) { f.Hora1 = "25:61"; }, TConsultaFichas::HoraInvalida, "Hora1"},
  };
  for (auto& c : casos) {
    // The base period is valid, so only the changed filter can be refused. 31/02/2025 has the
    // right shape but is no day of the calendar, and a bad Data2 is reported as Data2 although
    // Data1 is good.
    TFiltroFichas f = Periodo();
    c.muda(f);
    TConsultaFichas q = MontaPesquisaFichas(f);
    EXPECT_EQ(q.Resultado, c.r) << c.campo;
    EXPECT_EQ(q.Campo, c.campo);
    // A refusal comes without any statement, so there is no half-built query to run by mistake.
    EXPECT_TRUE(q.SQL.empty());
  }
}

namespace {

// A sheet that passes every step, from which each case takes or changes something. The patient is
// a woman of 37: the cases on sex, age and pregnancy rely on these values when they do not set
// their own.
TDadosFicha Completa() {
  TDadosFicha d;
  d.Tipo = "003";
  d.Paciente = "9171";
  d.Profissional = "0000001";
  d.Especialidade = "170";
  d.TipoAtend = "003";
  d.Carater = "01";
  d.SexoPaciente = "F";
  d.NomePaciente = "ROSÂNGELA";
  d.IdadePaciente = 37;
  return d;
}

// The first step that gives a notice, and the notice.
std::pair<int, TAvisoFicha> Primeiro(const TDadosFicha& d) {
  // Steps count from 1, which leaves 0 free to mean that none gave a notice. The search ends at
  // the first notice, so a question hides the later steps just as a refusal does.
  for (int p = 1; p <= kPassosSalvarFicha; ++p)
    if (auto a = ConfereSalvarFicha(d, p)) return {p, *a};
  return {0, {}};
}

}  // namespace

TEST(SalvarFicha, ChecksInOrder) {
  // If the complete sheet did not pass, the cases below would be measuring something other than
  // their own change.
  EXPECT_EQ(Primeiro(Completa()).first, 0);
  // passo is the step expected to speak, or 0 when the sheet passes. With 0 the type and message
  // are only fillers and are not compared.
  struct Caso {
    const char* nome;
    std::function<void(TDadosFicha&)> muda;
    int passo;
    TAvisoFicha::TTipo tipo;
    std::string mensagem;
  } casos[] = {
      {"tipo",
       [](TDadosFicha& d) {
         // Type and patient are both missing and the type is the one reported, which fixes the
         // order inside step 1. A single space counts as missing.
         d.Tipo = " ";
         d.Paciente = "";
       },
       1, TAvisoFicha::Recusa, "O tipo da ficha é obrigatório!"},
      {"paciente", [](TDadosFicha& d) { d.Paciente = ""; }, 1, TAvisoFicha::Recusa, "O paciente é obrigatório!"},
      {"profissional", [](TDadosFicha& d) { d.Profissional = ""; }, 1, TAvisoFicha::Recusa, "O profissional é obrigatório!"},
      {"especialidade", [](TDadosFicha& d) { d.Especialidade = ""; }, 1, TAvisoFicha::Recusa,
       "A especialidade é obrigatória!"},
      {"tipo atend livre", [](TDadosFicha& d) { d.TipoAtend = ""; }, 0, TAvisoFicha::Recusa, ""},
      {"tipo atend exigido",
       [](TDadosFicha& d) {
         // The same empty field passed in the case before; only ObrigaTA makes it mandatory.
         d.TipoAtend = "";
         d.ObrigaTA = true;
       },
       1, TAvisoFicha::Recusa, "O tipo de atendimento é obrigatório!"},
      {"carater", [](TDadosFicha& d) { d.Carater = ""; }, 1, TAvisoFicha::Recusa,
       "O caráter do atendimento é obrigatório !"},
      {"convenio oculto", [](TDadosFicha& d) { d.ConvenioPaciente = "23"; }, 0, TAvisoFicha::Recusa, ""},
      {"convenio diferente",
       [](TDadosFicha& d) {
         // The patient has plan 23 and the sheet none. The difference is asked about only when
         // PainelConvenio is on; the case before has the same difference without it and passes.
         d.ConvenioPaciente = "23";
         d.PainelConvenio = true;
       },
       2, TAvisoFicha::Pergunta, "Este paciente possui um convênio diferente do informado na ficha! Deseja continuar?"},
      {"convenio igual",
       [](TDadosFicha& d) {
         d.ConvenioPaciente = d.ConvenioFicha = "23";
         d.PainelConvenio = true;
       },
       0, TAvisoFicha::Recusa, ""},
      {"esus sem exportar",
       [](TDadosFicha& d) {
         // VD does not accept this occupation code, yet the sheet passes, because step 3 judges
         // the pair only when ExportaESUS is on.
         d.TipoESUS = "VD";
         d.Cbo = "225125";
       },
       0, TAvisoFicha::Recusa, ""},
      {"esus incompativel",
       [](TDadosFicha& d) {
         // The same pair as in the case before, now refused. The message names the kind by its
         // full title rather than by the code VD.
         d.ExportaESUS = true;
         d.TipoESUS = "VD";
         d.Cbo = "225125";
       },
       3, TAvisoFicha::Recusa,
       "A \"Especialidade\" informada não é compatível com a\r\"Ficha de Visita Domiciliar e Territorial\" \rdo ESUS!"},
      {"esus compativel",
       [](TDadosFicha& d) {
         // The same occupation code with another kind: AI accepts it, so the refusal above came
         // from the pair and not from the code.
         d.ExportaESUS = true;
         d.TipoESUS = "AI";
         d.Cbo = "225125";
       },
       0, TAvisoFicha::Recusa, ""},
      {"flutuante sem nome",
       [](TDadosFicha& d) {
         // The name is required from NomeTela; having one in NomeRegistro does not fill the gap.
         d.Flutuante = true;
         d.NomeRegistro = "X";
       },
       4, TAvisoFicha::Recusa, "O nome do paciente é obrigatório!"},
      {"flutuante sem nascimento",
       [](TDadosFicha& d) {
         // With the name given, step 4 goes on to the birth date: name, birth and card are asked
         // for in that order.
         d.Flutuante = true;
         d.NomeTela = d.NomeRegistro = "X";
       },
       4, TAvisoFicha::Recusa, "A data de nascimento do paciente é obrigatória!"},
      {"flutuante sem cartao",
       [](TDadosFicha& d) {
         // A missing card is a question and not a refusal, and has a type of its own, apart from
         // the plain Pergunta of steps 2 and 5.
         d.Flutuante = true;
         d.NomeTela = d.NomeRegistro = "X";
         d.Nascimento = "01/01/1990";
       },
       4, TAvisoFicha::PerguntaCadastro,
       "O cartão SUS do paciente não foi informado!\rÉ aconselhável que informe!\rDeseja informar agora?"},
      {"flutuante com cartao",
       [](TDadosFicha& d) {
         d.Flutuante = true;
         d.NomeTela = d.NomeRegistro = "X";
         d.Nascimento = "01/01/1990";
         d.Cartao = "7";
       },
       0, TAvisoFicha::Recusa, ""},
      {"fora da area", [](TDadosFicha& d) { d.ForaDaArea = true; }, 5, TAvisoFicha::Pergunta,
       "O Paciente informado não faz parte do Segmento/Área sob responsabilidade desta Unidade!\rDeseja realmente continuar?"},
      {"homem em especialidade F",
       [](TDadosFicha& d) {
         // The message gives both values, the patient's sex and the one required. In the next case
         // the specialty holds "M " and the message shows it without the space.
         d.SexoEspecialidade = "F";
         d.SexoPaciente = "M";
       },
       6, TAvisoFicha::Recusa, "Sexo incompatível com a especialidade da ficha!\r\rSexo do paciente: M\rExigido: F"},
      {"mulher em especialidade M", [](TDadosFicha& d) { d.SexoEspecialidade = "M "; }, 6, TAvisoFicha::Recusa,
       "Sexo incompatível com a especialidade da ficha!\r\rSexo do paciente: F\rExigido: M"},
      {"especialidade A",
       [](TDadosFicha& d) {
         // The value A sets no restriction, so a man passes here although he is refused under F.
         d.SexoEspecialidade = "A";
         d.SexoPaciente = "M";
       },
       0, TAvisoFicha::Recusa, ""},
      {"idade no limite de",
       [](TDadosFicha& d) {
         // Both limits are inclusive: from 12 to 18, a patient of exactly 12 passes, and so does
         // one of 18 in the next case.
         d.IdadeDe = 12;
         d.IdadeAte = 18;
         d.IdadePaciente = 12;
       },
       0, TAvisoFicha::Recusa, ""},
      {"idade no limite ate",
       [](TDadosFicha& d) {
         d.IdadeDe = 12;
         d.IdadeAte = 18;
         d.IdadePaciente = 18;
       },
       0, TAvisoFicha::Recusa, ""},
      {"idade abaixo",
       [](TDadosFicha& d) {
         // Only the lower limit is given. The upper one keeps its default, which must not act as a
         // limit; 11 is below 12 and step 7 refuses.
         d.IdadeDe = 12;
         d.IdadePaciente = 11;
       },
       7, TAvisoFicha::Recusa,
       "Idade incompatível com a especialidade da ficha!\r\rIdade do paciente: 11\rIdade mínima exigida: 12"},
      {"idade acima",
       [](TDadosFicha& d) {
         // The mirror case: only the upper limit is set, 19 exceeds 18, and the message speaks of
         // the maximum instead of the minimum.
         d.IdadeAte = 18;
         d.IdadePaciente = 19;
       },
       7, TAvisoFicha::Recusa,
       "Idade incompatível com a especialidade da ficha!\r\rIdade do paciente: 19\rIdade máxima permitida: 18"},
      {"gestante sem resposta", [](TDadosFicha& d) { d.PerguntaGestante = true; }, 8, TAvisoFicha::Recusa,
       "Informe se a paciente ROSÂNGELA \"está\" ou \"não\" gestante!"},
      {"gestante respondida",
       [](TDadosFicha& d) {
         // The step wants an answer, not a yes: N is enough to pass.
         d.PerguntaGestante = true;
         d.Gestante = "N";
       },
       0, TAvisoFicha::Recusa, ""},
      {"sexo antes da idade",
       [](TDadosFicha& d) {
         // At 37 the patient is also below the minimum of 50, so steps 6 and 7 would both refuse;
         // the notice must be the one about sex.
         d.SexoEspecialidade = "F";
         d.SexoPaciente = "M";
         d.IdadeDe = 50;
       },
       6, TAvisoFicha::Recusa, "Sexo incompatível com a especialidade da ficha!\r\rSexo do paciente: M\rExigido: F"},
  };
  for (auto& c : casos) {
    TDadosFicha d = Completa();
    c.muda(d);
    auto [passo, aviso] = Primeiro(d);
    EXPECT_EQ(passo, c.passo) << c.nome;
    // Without a notice there is nothing more to compare: aviso is the default value returned by
    // Primeiro.
    if (c.passo == 0) continue;
    EXPECT_EQ(aviso.Tipo, c.tipo) << c.nome;
    EXPECT_EQ(aviso.Mensagem, c.mensagem) << c.nome;
    // Each notice must say where the focus goes; the test requires a target without fixing which
    // one.
    EXPECT_FALSE(aviso.Foco.empty()) << c.nome;
  }
}

TEST(FichasESUS, TitlesAndCboLists) {
  // For AI the code must match exactly: 225125 passes, while 22512, one digit short, and 2251255,
  // one too many, are refused, and so is an empty code. A kind that is not in the lists accepts
  // whatever comes: XYZ takes 000000, and lower-case ai takes even an empty code, so the case of
  // the kind matters.
  struct Caso {
    const char* tipo;
    const char* cbo;
    bool aceito;
  } casos[] = {
      {"AI", "225125", true},  {"AIS", "225125", true}, {"AIT", "2231F9", true},  {"AIT", "2231f9", true},
      {"AI", "515105", false}, {"AOI", "223208", true}, {"AOI", "225125", false}, {"VD", "515105", true},
      {"VD", "2235", false},   {"AI", "05-22", false},  {"AI", "22512", false},   {"AI", "2251255", false},
      {"AI", "", false},       {"V", "", false},        {"PRC", "515120", true},  {"MCA", "515305", true},
      {"ai", "", true},        {"XYZ", "000000", true}, {"", "225125", true},     {"NZM", "251605", true},
      {"AEA", "251605", true}, {"AD", "322425", true},  {"V", "515110", true},    {"AI", "251605-", false},
  };
  for (auto& c : casos) EXPECT_EQ(CBO_Compativel_Ficha_ESUS(c.cbo, c.tipo), c.aceito) << c.tipo << " " << c.cbo;
  EXPECT_EQ(Titulo_Ficha_ESUS("AI"), "Ficha de Atendimento Individual");
  EXPECT_EQ(Titulo_Ficha_ESUS("NZM"), "Ficha de Síndrome Neurológica por Zica/Microcefalia");
  EXPECT_EQ(Titulo_Ficha_ESUS("AEA"), "Ficha de Avaliação de Elegebilidade e Admissão");
  // These codes give an empty title and no error. Lower-case ai has none although AI has, so
  // titles are also looked up with the case as written.
  for (const char* sem : {"AIS", "AIT", "ai", "vd", "X"}) EXPECT_EQ(Titulo_Ficha_ESUS(sem), "") << sem;
  // The variable starts with text in it to show that this overload clears it for an unknown kind
  // instead of leaving the old value.
  std::string t = "resto";
  Titulo_Ficha_ESUS("ZZ", t);
  EXPECT_EQ(t, "");
}

// Every demo sheet's specialty may fill its e-SUS kind, where each screen judges it:
// the consulting room's e-SUS tab ("A especialidade informada não é compatível com este
// tipo de Ficha!"), the e-SUS attendance form (its own lists, by the municipal
// setting and a rejected sheet) and the sheet register's save at a unit that exports.
TEST(FichasESUS, EveryDemoSheetsSpecialtyMayFillItsKind) {
  // Declared before the reader that uses them, so the databases are destroyed after it.
  test::Databases dbs = test::FreshDatabases();
  test::Leitura l(dbs.main);
  // The left joins keep sheets whose specialty or unit is not registered; they arrive with an
  // empty code and are judged too, instead of vanishing from the check. The municipal setting is
  // the same for the whole base and is simply repeated on each row.
  auto ds = l.Abre(
      "SELECT F.CD_UNIDADE, F.NFICHA, F.CD_ESPEC, TF.FLG_FICHA_ESUS, E.CD_CBO, F.FLG_ESUS, U.FLG_EXPORTA_ESUS_CDS, "
      "(SELECT FIRST 1 M.FLG_LIBERAR_ESUS_TRIAGEM FROM DADOSMUNICIPIOS M) AS LIBERA FROM FICHAATENDIMENTO F "
      "JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE ORDER BY F.CD_UNIDADE, F.NFICHA");
  int lidas = 0;
  std::vector<std::string> recusadas;
  for (ds->First(); !ds->Eof(); ds->Next(), ++lidas) {
    // Trimmed so that padding in the columns does not spoil the comparisons with "S" and "X"
    // below, nor the lookup of kind and code.
    auto texto = [&](const char* c) { return Trim(ds->FieldByName(c).AsString()); };
    const std::string tipo = texto("FLG_FICHA_ESUS"), cbo = texto("CD_CBO");
    // Identifies the sheet in a failure as unit/number, kind and specialty/code.
    const std::string ficha = texto("CD_UNIDADE") + "/" + texto("NFICHA") + " " + tipo + " " + texto("CD_ESPEC") + "/" + cbo;
    // Three independent judgements, so one sheet can add up to three entries, each ending with the
    // screen that refused it. The first looks at kind and code alone; the second also takes the
    // municipal setting and the sheet's X mark; the third counts only where the unit exports.
    if (!CboAceitoESUS(TVerificacaoESUS::Interativa, tipo, cbo)) recusadas.push_back(ficha + " consultório");
    if (!CboAceitoESUS(TVerificacaoESUS::Formulario, tipo, cbo, texto("LIBERA") == "S", texto("FLG_ESUS") == "X"))
      recusadas.push_back(ficha + " atendimentos e-SUS");
    if (texto("FLG_EXPORTA_ESUS_CDS") == "S" && !CBO_Compativel_Ficha_ESUS(cbo, tipo)) recusadas.push_back(ficha + " ficha");
  }
  // Guards against a query that returns few rows or none, with which the empty list below would
  // prove nothing.
  EXPECT_GT(lidas, 400);
  // Compared with an empty vector rather than by size, so that a failure prints the refused
  // sheets.
  EXPECT_EQ(recusadas, std::vector<std::string>{});
}

TEST(FichasCores, RiskColoursAsStored) {
  // Three spellings are read: a colour name, whatever its case and surrounding spaces, a
  // hexadecimal number after $, and a plain decimal.
  EXPECT_EQ(CorDoTexto("clRed"), clRed);
  EXPECT_EQ(CorDoTexto(" clyellow "), clYellow);
  EXPECT_EQ(CorDoTexto("$000080FF"), 0x0080FFu);
  EXPECT_EQ(CorDoTexto("255"), 255u);
  // An unknown name, bad hexadecimal digits and an empty text all give no value, so the caller can
  // tell them from a real colour such as black.
  EXPECT_FALSE(CorDoTexto("azul").has_value());
  EXPECT_FALSE(CorDoTexto("$GG").has_value());
  EXPECT_FALSE(CorDoTexto("").has_value());
}

TEST(AcoesFicha, AlterDeleteAndAbsenceDecisions) {
  using A = TAlteracaoFicha;
  using E = TExclusaoFicha;
  // For a concluded sheet, user 2 is refused, while 0 and -1 may alter it in an open period. A
  // closed period leaves read-only whoever was not refused, user 0 included.
  struct Caso {
    bool concluida;
    int usuario;
    bool fechada;
    A altera;
    E exclui;
  } casos[] = {
      {false, 2, false, A::Liberada, E::Liberada},  {false, 2, true, A::SomenteLeitura, E::CompetenciaFechada},
      {true, 2, false, A::Recusada, E::Concluida},  {true, 2, true, A::Recusada, E::Concluida},
      {true, 0, false, A::Liberada, E::Concluida},  {true, 0, true, A::SomenteLeitura, E::Concluida},
      {true, -1, false, A::Liberada, E::Concluida}, {false, 0, true, A::SomenteLeitura, E::CompetenciaFechada},
  };
  for (auto& c : casos) {
    EXPECT_EQ(PodeAlterarFicha(c.concluida, c.usuario, c.fechada), c.altera) << c.concluida << c.usuario << c.fechada;
    // Deletion does not take the user: a concluded sheet is kept from everyone, and that reason is
    // given even when the period is closed too.
    EXPECT_EQ(PodeExcluirFicha(c.concluida, c.fechada), c.exclui) << c.concluida << c.fechada;
  }
  // Absence: refused only for a processed sheet without a reason yet.
  EXPECT_FALSE(PodeLancarFalta("S", ""));
  // Padding is ignored on both sides: "S " still means processed, and a lone space is still no
  // reason.
  EXPECT_FALSE(PodeLancarFalta("S ", " "));
  EXPECT_TRUE(PodeLancarFalta("S", "1"));
  EXPECT_TRUE(PodeLancarFalta("N", ""));
  EXPECT_TRUE(PodeLancarFalta("", ""));
}

TEST(SalvarFicha, PregnancyQuestionFromTenToFiftyFive) {
  // The reference day is passed in, so the ages do not move with the clock. Born on 12/03/2015 the
  // patient turns 10 that very day and is asked; born on 20/03/2015 she is still 9 and is not.
  // Likewise 55 is the last age included: born on 12/03/1970 she is asked, and born on 01/03/1969,
  // at 56, no longer.
  const double dia = EncodeDate(2025, 3, 12);
  struct Caso {
    const char* sexo;
    TDateTime nascimento;
    bool pergunta;
  } casos[] = {
      {"F", EncodeDate(2015, 3, 12), true}, {"F", EncodeDate(2015, 3, 20), false}, {"F", EncodeDate(1970, 3, 12), true},
      {"F", EncodeDate(1969, 3, 1), false}, {"M", EncodeDate(1990, 1, 1), false},  {" F", EncodeDate(1990, 1, 1), true},
      {"", EncodeDate(1990, 1, 1), false},
  };
  // The sex is read without its padding, so " F" is asked as well, while an empty one is not taken
  // for a woman.
  for (auto& c : casos) EXPECT_EQ(PerguntaGestante(c.sexo, c.nascimento, dia), c.pergunta) << c.sexo << c.nascimento;
}
