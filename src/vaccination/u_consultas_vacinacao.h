// The lists and rules the vaccination control and scheduling screens share: the
// control list (the record's own doses beside the vaccines of the encounter
// sheets), the pending schedules, the default date of the next dose, the dose
// already applied and the professional alerts. Pure where they can be, so that
// tests read them without a screen; every typed value travels as a parameter.
#pragma once

#include <optional>
#include <string>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "registers/f_cadastro.h"

namespace vel {

// The filters of the control list. Codes are the boxes' texts (digits only, empty
// when not given); dates 0 when empty.
struct TFiltrosVacinacao {
  std::string Controle, Paciente, Vacina;
  TDateTime De = 0, Ate = 0;
  bool Agendadas = false;       // the scheduled local doses too
  bool SomenteUnidade = false;  // only the unit given
  Variant Unidade{};
};

// The control list: local doses without an encounter (FLG_ORIGEM 'V') and the
// vaccine lines of the encounter sheets ('E', read-only, their national names
// followed by "***" where no local vaccine or dose maps to them). A control
// number alone: that local dose, no sheet lines.
TComandoCadastro PesquisaControleVacinacao(const TFiltrosVacinacao& F);

// The pending schedules (FLG_OK 'N') by control number alone, or by period,
// patient and vaccine; the unit when asked.
TComandoCadastro PesquisaAgendamentoVacinacao(const TFiltrosVacinacao& F);

// A filter box: empty, or digits only (else the message names the box).
bool FiltroNumerico(const std::string& Texto);

// The next dose of a dose being recorded: scheduled when the dose is below the
// vaccine's number of doses and has an interval, on the date typed or else DATA
// plus the interval; nothing otherwise.
struct TProximaDose {
  bool Agendar = false;
  TDateTime Data = 0;
};
TProximaDose ProximaDose(int Dose, int QtdDoses, int Intervalo, TDateTime Data, TDateTime Digitada);

// The date of an applied dose of the patient's vaccine and dose other than the
// record's own (CONTROLE), if any.
std::optional<TDateTime> DoseJaAplicada(const Variant& Paciente, const Variant& Vacina, const Variant& Dose,
                                        const Variant& Controle);

// The alert for a professional who may not record here: inactive, or linked to
// units none of which is the current one; empty when none.
std::string AlertaProfissional(const Variant& Medico, const Variant& Unidade);

class TClientDataSet;
class TDataSet;
class TField;
// The active doses with a label of the vaccine into the list (closed without one).
void CarregaDosesVacina(TClientDataSet& Lista, const Variant& Vacina);
// The vaccine code's lookup: its name, number of doses and whether it asks for a
// group ("Código da vacina não encontrado!" and the code emptied when unknown).
void ValidaVacinaVacinacao(TField& CD_VACINA);
// False, after the message with the date, when the record's dose (above 0) was
// already applied to the patient in another record.
bool ConfereDoseAplicada(TDataSet& Registro);
// False, after the rule's own message, when the record has a procedure that the
// billing rules refuse for the specialty's CBO, the age and the patient's sex.
bool ConfereProcedimentoVacinacao(TDataSet& Registro);
// False, after AlertaProfissional's message, when the record's professional was
// entered (a new record) or changed and may not record at the unit.
bool ConfereProfissionalVacinacao(TDataSet& Registro, const Variant& Unidade);
// A date as dd/mm/yyyy.
std::string DataTextoVacinacao(TDateTime Data);

}  // namespace vel
