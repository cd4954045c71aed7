/*
 * Takes the dental decisions from plain values alone, keeping no state; VerificaOdonto reuses the
 * general consultation checks by translating its own state into theirs.
 */
#include "consultation/dental/u_regras_odonto.h"

#include <cmath>

namespace vel {

// The order of the tests is the precedence: a rule with both Sextante and Arcada set gives
// Sextante.
TLugarProcedimento LugarDoPadrao(const TRegraOdonto& r) {
  if (r.Permanente || r.Deciduo) return TLugarProcedimento::Dente;
  if (r.Sextante) return TLugarProcedimento::Sextante;
  if (r.Arcada) return TLugarProcedimento::Arcada;
  return TLugarProcedimento::Boca;
}

bool PerguntaGestante(const std::string& Sexo, std::optional<TDateTime> Nascimento, TDateTime Data) {
  if (Sexo != "F" || !Nascimento) return false;
  // DateOf drops the time of day. The average year makes the birthday approximate: 3652 days give
  // 9 and 3653 give 10.
  const int anos = static_cast<int>(std::floor((DateOf(Data) - DateOf(*Nascimento)) / 365.25));
  return anos >= 10 && anos <= 55;
}

TFalhaConsulta VerificaOdonto(TAcaoConsulta Acao, const TEstadoOdonto& e) {
  TEstadoConsulta c;
  // The dental rows count as the procedures the general check looks for.
  c.ProcedimentosSUS = e.Procedimentos;
  c.AvaliacaoVazia = e.AvaliacaoVazia;
  c.PlanoVazio = e.PlanoVazio;
  c.Bloquear_Anamnese = e.Bloquear_Anamnese;
  c.Bloquear_Conduta = e.Bloquear_Conduta;
  c.Bloquear_CID = e.Bloquear_CID;
  c.Bloquear_ESUS = e.Bloquear_ESUS;
  c.TemDiagnostico = e.TemDiagnostico;
  c.ESUSCompleto = e.ESUSCompleto;
  c.BotaoESUSVisivel = e.BotaoESUSVisivel;
  c.AbaESUSAtiva = e.AbaESUSAtiva;
  // The dental save asks for the texts as the filled-sheet print does.
  if (Acao != TAcaoConsulta::Concluir) return VerificaConsulta(TAcaoConsulta::Imprimir, c);
  // Returns the first failure found, so the triage is only looked at once the general checks pass.
  if (TFalhaConsulta f = VerificaConsulta(TAcaoConsulta::Concluir, c)) return f;
  // Concluding closes the screen: a triage it cannot save stops it instead.
  if (e.TriagemPendente && !e.ProfissionalTriagem)
    return {TEtapaConsulta::Triagem, "Informe o profissional responsável pela triagem!", 0};
  return {};
}

}  // namespace vel
