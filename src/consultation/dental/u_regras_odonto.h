// Rules of the dental consultation that need no screen: where a professional's
// default procedure goes by its dental rule, who is asked "Está Gestante?", and
// the checks of saving and concluding, in their order.
#pragma once

#include <optional>
#include <string>

#include "consultation/clinical/u_regras_consulta.h"
#include "frame/u_validacao_odonto.h"
#include "platform/core/datetime.h"

namespace vel {

// The places a dental procedure row refers to, in the order the tabs show them.
enum class TLugarProcedimento { Dente, Sextante, Arcada, Boca };

// The flags of a procedure's PREG_ODONTO row (TRegraOdonto); no row: none set.
// A tooth rule wins over a sextant one, a sextant over an arch; anything else is
// the whole mouth.
TLugarProcedimento LugarDoPadrao(const TRegraOdonto& Regra);

// Women of 10 to 55 whole years (of 365.25 days) on the sheet's date.
bool PerguntaGestante(const std::string& Sexo, std::optional<TDateTime> Nascimento, TDateTime Data);

// What the dental checks look at.
struct TEstadoOdonto {
  int Procedimentos = 0;  // tooth, sextant, arch and mouth rows
  bool AvaliacaoVazia = false, PlanoVazio = false;
  bool Bloquear_Anamnese = false, Bloquear_Conduta = false, Bloquear_CID = false, Bloquear_ESUS = false;
  bool TemDiagnostico = false;
  bool ESUSCompleto = false, BotaoESUSVisivel = false, AbaESUSAtiva = false;
  // Triage changes that the conclusion saves (a sheet without a health plan), and
  // whether the triage copy names its professional.
  bool TriagemPendente = false, ProfissionalTriagem = true;
};
// Saving and "FA Preenchida" check the texts; concluding the procedures, the
// texts, the diagnosis, the e-SUS complement and last the triage's professional.
TFalhaConsulta VerificaOdonto(TAcaoConsulta Acao, const TEstadoOdonto& Estado);

}  // namespace vel
