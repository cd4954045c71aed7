// The completeness checks of the e-SUS complement: one table of rules (record
// kind, field or group, condition, message, icon, tab, focus, in which checks it
// counts) run in order by one engine. The engine only judges: it gives the mark of
// the encounter (FLG_ESUS "N", "S" or "T") and the first gap; the screens show the
// gap, bring its tab to the front, focus its control and stop, or ask its question
// and run the check again with the answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

class TDataSet;
class TField;

// The consultation frame's interactive check, its silent check (no pregnancy or
// sex rules, never stops) and the attendance form's check (the CBO last, its own
// lists and extra rules on weight, height, CIAP and repeated dental procedures).
enum class TVerificacaoESUS : uint8_t { Interativa, Silenciosa, Formulario };

// A gap that is a question: answered Yes the check goes on (run it again with the
// answer given), any other answer makes it a gap.
enum class TPerguntaESUS : uint8_t { Nenhuma, DUMVazia, SemProcedimento };

struct TLacunaESUS {
  std::string Mensagem;
  int Icone = 0;             // Mensagem's kind: 0 alert, 2 information
  std::string Paginas, Aba;  // the page control and its tab brought to the front
  std::string Foco;          // the control that takes the focus
  TPerguntaESUS Pergunta = TPerguntaESUS::Nenhuma;
  bool Contada = false;  // the rule told it itself (the sex rules)
};

struct TVereditoESUS {
  std::string Marca;  // the new FLG_ESUS
  std::optional<TLacunaESUS> Lacuna;
};

// The sex rule of a CID or CIAP field of the complement: TdmVel's Validar_Sexo_Cid
// and Validar_Sexo_Ciap, which tell a refusal themselves and clear the field when
// asked to.
using TValidaSexo = std::function<bool(bool Ciap, const std::string& Sexo, TField& Campo, bool Limpar)>;

struct TDadosVerificacaoESUS {
  TVerificacaoESUS Variante = TVerificacaoESUS::Interativa;
  TDataSet& Ficha;                           // the encounter (FLG_ESUS before the check, FLG_FICHA_ESUS, CD_CBO, SEXO ...)
  TDataSet& Esus;                            // its complement
  int Vacinas = 0;                           // rows of the vaccination list
  std::vector<std::string> Procedimentos{};  // the form's PROCEDESUS codes
  bool Triagem = false;                      // the frame prepared for triage
  bool LiberaESUS = false;                   // the form's municipal setting
  TValidaSexo ValidaSexo{};
  bool DUMConfirmada = false, SemProcedimentoConfirmado = false;  // questions answered Yes
};

TVereditoESUS VerificaESUS(const TDadosVerificacaoESUS& Dados);

// The check's CBO step alone: whether the occupation may fill a sheet of the record
// kind (TIPOFICHA.FLG_FICHA_ESUS). The frame's checks read the kind's list; the form
// judges by the rules the sheet falls under (the municipal setting and a rejected
// sheet decide them), with its own lists for the individual and procedure ones.
bool CboAceitoESUS(TVerificacaoESUS Variante, const std::string& Tipo, const std::string& Cbo, bool LiberaESUS = false,
                   bool Rejeitada = false);

// TdmVel's sex rules, as the screens' checks run them.
bool ValidaSexoESUS(bool Ciap, const std::string& Sexo, TField& Campo, bool Limpar);

// The check on dmVel's encounter and complement as a screen runs it: the mark
// written into cdsPos (put in edit), the questions asked. The gap comes back for the
// screen to show (the questions' No included); none when complete.
std::optional<TLacunaESUS> VerificaCamposESUS(TVerificacaoESUS Variante, bool Triagem, bool LiberaESUS,
                                              const std::vector<std::string>& Procedimentos = {});

}  // namespace vel
