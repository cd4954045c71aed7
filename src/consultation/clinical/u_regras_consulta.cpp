/*
 * Decides what a consultation may do and writes the rows and fields that follow from it. Some
 * functions work only on the structures given to them, such as the checks, the tab buttons and the
 * triage rows, and leave messages and focus to the caller. Others change datasets directly.
 * RegraDoPadrao reads from a default row the rule that ProcedimentoNoHorario judges, with EFeriado
 * able to supply its holiday answer. A Tag other than 0 on a procedure list marks rows being
 * brought in by code, and the check in LigaLinhasConvenio then stands aside.
 */
#include "consultation/clinical/u_regras_consulta.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// Takes the time of day as whole seconds, so that 08:00 gives 28800. Rounding removes the small
// errors of a fractional day, which could otherwise push a time just outside a limit. The
// remainder brings a fraction that rounds up to 86400 back to 0.
long Segundos(TDateTime t) {
  const double dia = t - std::floor(t);
  return std::lround(dia * 86400.0) % 86400;
}

}  // namespace

bool ProcedimentoNoHorario(const TRegraHorario& Regra, bool Feriado, bool Domingo, TDateTime Hora) {
  // The holiday is tested first, so a holiday that falls on a Sunday follows the holiday flag. On
  // both kinds of day the window is ignored.
  if (Feriado) return Regra.Feriado;
  if (Domingo) return Regra.Domingo;
  if (!Regra.Inicio || !Regra.Fim) return true;
  const long ini = Segundos(*Regra.Inicio), fim = Segundos(*Regra.Fim), h = Segundos(Hora);
  // A window within one day includes both ends: for 08:00 to 12:00, exactly 12:00:00 still passes.
  if (ini < fim) return ini <= h && h <= fim;
  constexpr long kUltimoMinuto = 23 * 3600 + 59 * 60;
  // From 22:00 to 06:00 the limits are 79200 and 21600: 23:30 (84600) passes by the first half,
  // 03:00 (10800) by the second, and 12:00 (43200) by neither. Equal ends also come here.
  return (ini <= h && h <= kUltimoMinuto) || h <= fim;
}

bool EFeriado(TDateTime Dia) {
  // This query dataset is shared through dm(), so its previous content is lost; a caller must not
  // be reading from it. It is closed again before returning.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT COUNT(*) FROM FERIADO WHERE DT_FERIADO = :DIA OR DT_FERIADO = :DIA_ANUAL");
  // The time is cut off because the comparison is by equality.
  v.Params.ParamByName("DIA").SetAsDateTime(DateOf(Dia));
  v.Params.ParamByName("DIA_ANUAL").SetAsDateTime(DataAno9999(FormatDateTime("dd/mm/yyyy", Dia)));
  v.Open();
  const bool e = !v.IsEmpty() && v.Field(0).AsInteger() > 0;
  v.Close();
  return e;
}

TRegraHorario RegraDoPadrao(TDataSet& Padrao) {
  TRegraHorario r;
  if (!Padrao.FieldByName("HR_INI").IsNull()) r.Inicio = Padrao.FieldByName("HR_INI").AsDateTime();
  if (!Padrao.FieldByName("HR_FIM").IsNull()) r.Fim = Padrao.FieldByName("HR_FIM").AsDateTime();
  // A null flag counts as no, although a fresh TRegraHorario starts with both flags true. Null
  // hours, on the contrary, leave the window open.
  auto sim = [&](const char* c) {
    TField& f = Padrao.FieldByName(c);
    return !f.IsNull() && Trim(f.AsString()) == "S";
  };
  r.Feriado = sim("FLG_FERIADO");
  r.Domingo = sim("FLG_DOMINGO");
  return r;
}

void LancaPadroesSUS(TDataSet& Padroes, TClientDataSet& Procedimentos) {
  Procedimentos.Tag = 1;
  for (Padroes.First(); !Padroes.Eof(); Padroes.Next()) {
    // Each row has its own try, so one refused row does not stop those after it. The unfinished
    // row is cancelled to leave the list ready for the next Append; the state is tested because
    // the failure may come before the row is in edit.
    try {
      Procedimentos.Append();
      for (const char* campo : {"CD_PROCED", "CD_SERVICO", "CD_CLASS"})
        Procedimentos.FieldByName(campo).SetValue(Padroes.FieldByName(campo).Value());
      Procedimentos.Post();
    } catch (const std::exception&) {
      if (Procedimentos.State() == dsInsert || Procedimentos.State() == dsEdit) Procedimentos.Cancel();
    }
  }
  Procedimentos.Tag = 0;
}

// A null service keeps the one in the row, while a null class leaves the class empty, so an old
// class does not stay beside a new service. The row is left in edit for the caller to post.
void AplicaServicoClassificacao(TClientDataSet& Procedimentos, const Variant& Servico, const Variant& Classe) {
  if (Procedimentos.State() != dsInsert && Procedimentos.State() != dsEdit) Procedimentos.Edit();
  Procedimentos.FieldByName("CD_CLASS").Clear();
  if (!Servico.IsNull()) Procedimentos.FieldByName("CD_SERVICO").SetAsString(Servico.AsString());
  if (!Classe.IsNull()) Procedimentos.FieldByName("CD_CLASS").SetAsString(Classe.AsString());
}

void MarcaFichaDevolvida(TClientDataSet& Ficha) {
  if (Ficha.State() != dsInsert && Ficha.State() != dsEdit) Ficha.Edit();
  Ficha.FieldByName("HR_ABRIU_CONSULTA").Clear();
  Ficha.FieldByName("HR_CONCLUIU_CONSULTA").Clear();
  Ficha.FieldByName("POSCONSULTA").SetAsString("N");
  Ficha.FieldByName("FLG_CONSULTORIO").SetAsString("N");
  TField& anterior = Ficha.FieldByName("CD_MEDICO_ANTERIOR");
  // Without a former professional the present one stays. Once restored, the field is cleared, so
  // giving the sheet back again does not repeat the exchange.
  if (!anterior.IsNull() && !Trim(anterior.AsString()).empty()) {
    Ficha.FieldByName("CD_MEDICO").SetAsString(Trim(anterior.AsString()));
    anterior.Clear();
  }
  Ficha.Post();
}

// Assigning the same value might not count as a change, hence the passage through 0. A missing
// field, a null or a value not above 0 is left alone. The dataset must already be in edit, as
// nothing here puts it there.
void ReescreveIMC(TDataSet& Ficha) {
  try {
    if (TField* imc = Ficha.FindField("IMC"); imc && !imc->IsNull() && imc->AsFloat() > 0) {
      const double valor = imc->AsFloat();
      imc->SetAsFloat(0);
      imc->SetAsFloat(valor);
    }
  } catch (const std::exception&) {
  }
}

// Must be called before the list is opened, since the field rules are attached in AfterOpen. The
// handlers outlive this call, so they hold their own copies of FaixaDaFicha and Recusado; Linhas
// is held by reference.
void LigaLinhasConvenio(TClientDataSet& Linhas, bool FaixaDaFicha, std::function<void()> Recusado) {
  Linhas.AfterOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    regras_vel::LigaRegra(ds, "CD_PROCED", &TChange_velantrio::CD_PROCED_OnChange);
    regras_vel::LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
    regras_vel::LigaRegra(ds, "CD_CID", &TChange_velantrio::CD_CID_OnChange);
    regras_vel::LigaRegra(ds, "ID_PROCED", &TChange_velantrio::ID_PROCED_POS_OnChange);
  };
  Linhas.OnNewRecord = [FaixaDaFicha](TDataSet& ds) {
    // The sheet is looked up when the row is created, not when the handlers are attached, so the
    // row takes the keys of the sheet then open. Without an open sheet they are not filled.
    TClientDataSet& pos = dmVel().cdsPos;
    ds.FieldByName("CODIGO").SetAsInteger(0);
    if (pos.Active() && !pos.IsEmpty()) {
      ds.FieldByName("CD_UNIDADE").SetValue(pos.FieldByName("CD_UNIDADE").Value());
      ds.FieldByName("NFICHA").SetValue(pos.FieldByName("NFICHA").Value());
      // The age band is copied only if it was asked for, the sheet has it filled and the rows have
      // a column for it.
      TField* faixa = FaixaDaFicha ? pos.FindField("FAIXAETARIA") : nullptr;
      if (faixa && !faixa->IsNull() && ds.FindField("CD_FXETA")) ds.FieldByName("CD_FXETA").SetValue(faixa->Value());
    }
    if (TField* f = ds.FindField("VALOR")) f->SetAsFloat(0);
  };
  Linhas.BeforePost = [&Linhas, Recusado = std::move(Recusado)](TDataSet& ds) {
    if (Linhas.Tag != 0) return;
    auto vazio = [&](const char* campo) {
      return ds.FieldByName(campo).IsNull() || Trim(ds.FieldByName(campo).AsString()).empty();
    };
    // Only one message is shown, and the missing ID_PROCED comes before the missing CD_PROCED.
    const char* mensagem = vazio("ID_PROCED")   ? "É obrigatório informar um procedimento!"
                           : vazio("CD_PROCED") ? "Informe o procedimento da tabela Unificada que vai pro CIHA!"
                                                : nullptr;
    if (!mensagem) return;
    Mensagem(mensagem, 0);
    if (Recusado) Recusado();
    throw EAbort();
  };
}

// A default TFalhaConsulta has the stage Nenhuma and converts to false, so each step can be tested
// directly and the first failure returned. The order of the tests therefore decides which message
// the user sees.
TFalhaConsulta VerificaConsulta(TAcaoConsulta Acao, const TEstadoConsulta& e) {
  using E = TEtapaConsulta;
  auto falha = [](E etapa, std::string m, int icone = 2) { return TFalhaConsulta{etapa, std::move(m), icone}; };
  const auto sequencia = [&]() -> TFalhaConsulta {
    if (e.Sequencia && e.ProfissionalSeqVazio)
      return falha(E::ProfissionalSequencia, "Informe o profissional pra quem o paciente será encaminhado !");
    if (e.Sequencia && e.FichaSeqVazia)
      return falha(E::FichaSequencia, "Gere uma FA para o profissional para quem o paciente será encaminhado !");
    return {};
  };
  const auto diagnostico = [&]() -> TFalhaConsulta {
    // A diagnosis is demanded only when the unit blocks without it and CIAP is not the principal
    // classification.
    if (!e.TemDiagnostico && e.Bloquear_CID && !e.CiapPrincipal)
      return falha(E::Diagnostico, "Informe ao menos um \"CID\" (Hipótese Diagnóstica). É obrigatório!");
    return {};
  };
  switch (Acao) {
    case TAcaoConsulta::Salvar:
      if (e.AvaliacaoVazia && e.Bloquear_Anamnese)
        return falha(E::Avaliacao, "Informe a \"Descrição da Avaliação\". É obrigatório!");
      if (e.PlanoVazio && e.Bloquear_Conduta) return falha(E::Plano, "Informe a \"Descrição do Plano\". É obrigatório!");
      if (auto f = sequencia()) return f;
      return diagnostico();
    case TAcaoConsulta::Imprimir:
      if (e.AvaliacaoVazia && e.Bloquear_Anamnese)
        return falha(E::Avaliacao, "Informe a \"Descrição do Atendimento\". É obrigatório!");
      if (e.PlanoVazio && e.Bloquear_Conduta) return falha(E::Plano, "Informe a \"Conduta Médica\". É obrigatório!");
      return {};
    case TAcaoConsulta::Concluir:
      // Only the list of the sheet's own kind counts: a health plan sheet with three SUS rows and
      // no plan row is refused. No Bloquear_ setting turns this check off.
      if (e.Convenio ? e.ProcedimentosConvenio == 0 : e.ProcedimentosSUS == 0)
        return falha(E::Procedimentos, "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!",
                     0);
      if (e.AvaliacaoVazia && e.Bloquear_Anamnese) return falha(E::Avaliacao, "Informe a \"Avaliação\". É obrigatório!");
      if (e.PlanoVazio && e.Bloquear_Conduta) return falha(E::Plano, "Informe o \"Plano\". É obrigatório!");
      if (auto f = sequencia()) return f;
      if (e.ObservacaoVazia && e.Perguntar_Observacao)
        return falha(E::Observacao, "Informe se a paciente " + e.Paciente + " \"ficará\" ou \"não\" de observação!", 0);
      if (auto f = diagnostico()) return f;
      // With the e-SUS tab already active the message is empty, but the stage is still ESUS, so
      // the result remains a failure. The caller must test the result and not the text.
      if (!e.ESUSCompleto && e.Bloquear_ESUS && e.BotaoESUSVisivel)
        return falha(E::ESUS, e.AbaESUSAtiva ? std::string() : "Informe a \"Complemento ESUS desse atendimento!");
      return {};
  }
  return {};
}

// The button of the tab just entered is disabled and the other tabs stay enabled. The e-SUS tab
// gives no value for printing and saving, so both keep the state they had.
TBotoesAba BotoesDaAba(TAbaConsulta Aba) {
  TBotoesAba b;
  switch (Aba) {
    case TAbaConsulta::Historico:
      b.Historico = false;
      b.Imprimir = b.Salvar = false;
      break;
    case TAbaConsulta::Triagem:
      b.Triagem = false;
      b.Imprimir = false;
      b.Salvar = true;
      break;
    case TAbaConsulta::Consulta:
      b.Consulta = false;
      b.Imprimir = b.Salvar = true;
      break;
    case TAbaConsulta::ESUS: b.ESUS = false; break;
  }
  return b;
}

std::vector<TLinhaTriagem> ProcedimentosDaTriagem(TSaidaTriagem Saida, const TSinaisTriagemConsulta& s,
                                                  const std::vector<std::string>& Existentes) {
  std::vector<TLinhaTriagem> r;
  auto lanca = [&](const char* codigo, const std::string& semEspec) {
    // Looks in the rows already in production and in those added during this call. Altura and Peso
    // can bring the same code, so the caller has to pass the current production for the second
    // exit to add nothing.
    auto tem = [&](const std::string& c) {
      return std::find(Existentes.begin(), Existentes.end(), c) != Existentes.end() ||
             std::any_of(r.begin(), r.end(), [&](const TLinhaTriagem& l) { return l.Procedimento == c; });
    };
    if (tem(codigo)) return;
    // The fallback is used only when the triage has no specialty, and it may itself be empty, as
    // for the rows of Peso.
    r.push_back({codigo, s.EspecTriagem.empty() ? semEspec : s.EspecTriagem});
  };
  switch (Saida) {
    case TSaidaTriagem::Especialidade:
      if (s.Profissional && s.Especialidade && s.Fat_Sinais && s.EscutaExiste) lanca("0301040079", "090");
      break;
    case TSaidaTriagem::Altura:
      if (s.Peso && s.Altura && s.Profissional && s.Especialidade && s.Procedimento) lanca("0101040024", "090");
      break;
    case TSaidaTriagem::Peso:
      // The four tests are independent and one exit may add several rows. With both Fat_ flags on,
      // weight and height filled, no temperature and nothing existing, the result is 0101040024,
      // 0101040075 and 0101040083, in that order.
      if (s.Fat_Sinais && s.Peso && s.Altura) lanca("0101040024", "");
      if (s.Fat_APS && s.Temperatura) lanca("0301100250", "");
      if (s.Fat_APS && s.Altura) lanca("0101040075", "");
      if (s.Fat_APS && s.Peso) lanca("0101040083", "");
      break;
    case TSaidaTriagem::Pressao1:
      // Both pressure exits need the two values and bring the same code, but under different
      // conditions: this one depends on Fat_Sinais, the other on the professional and
      // Procedimento.
      if (s.Pressao1 && s.Pressao2 && s.Fat_Sinais) lanca("0301100039", s.Espec_Padrao);
      break;
    case TSaidaTriagem::Pressao2:
      if (s.Pressao1 && s.Pressao2 && s.Profissional && s.Procedimento) lanca("0301100039", s.Espec_Padrao);
      break;
    case TSaidaTriagem::Glicemia:
      if (s.Glicemia && s.Profissional && s.Fat_Sinais) lanca("0214010015", s.Espec_Padrao);
      break;
  }
  return r;
}

namespace {
using TItensRAAS = std::initializer_list<std::pair<const char*, const char*>>;

constexpr TItensRAAS kOrigemRAAS = {{"01", "DEMANDA ESPONTANEA"}, {"02", "ATENCAO BASICA"}, {"03", "SERIVO DE URGENCIA"},
                                    {"04", "OUTRO CAPS"},         {"05", "HOSPITAL DIA"},   {"06", "HOSPITAL PSIQUIATRICO"}};
constexpr TItensRAAS kDestinoRAAS = {{"00", "PERMANENCIA"},
                                     {"01", "CONTINUIDADE EM OUTR CAPS"},
                                     {"02", "CONTINUIDADE NA ATENCAO BASICA"},
                                     {"03", "ALTA"},
                                     {"04", "OBITO"}};

// Codes are compared as exact text, so "1" is not taken for "01" and gives "INVÁLIDO!".
std::string Descricao(const std::string& codigo, TItensRAAS itens) {
  if (codigo.empty()) return {};
  for (auto [c, d] : itens)
    if (codigo == c) return d;
  return "INVÁLIDO!";
}

// Keeps the order of the table, with entries such as "03;ALTA".
std::vector<std::string> ListaRegrasConsulta(TItensRAAS itens) {
  std::vector<std::string> r;
  for (auto [c, d] : itens) r.push_back(std::string(c) + ";" + d);
  return r;
}
}  // namespace

// Description and search list read the same table, so a code added there appears in both.
std::string DescricaoOrigemRAAS(const std::string& Codigo) { return Descricao(Codigo, kOrigemRAAS); }
std::string DescricaoDestinoRAAS(const std::string& Codigo) { return Descricao(Codigo, kDestinoRAAS); }
std::vector<std::string> ListaOrigemRAAS() { return ListaRegrasConsulta(kOrigemRAAS); }
std::vector<std::string> ListaDestinoRAAS() { return ListaRegrasConsulta(kDestinoRAAS); }

}  // namespace vel
