// The consulting room's rules that need no screen: its waiting list built from
// the filters (every value a bound parameter), whether a concluded consultation
// may be opened again, which consultation screen a sheet type opens, and the
// take-over of a generic professional's sheet.
#pragma once

#include <string>

#include "platform/core/datetime.h"
#include "reception/desk/u_consulta_recepcao.h"

namespace vel {

// The unit whose professionals see every generic professional's sheets, and whose
// eye sheets open the older eye screen.
inline constexpr int kUnidade176745 = 176745;

inline constexpr const char* kOrdensConsultorio[] = {
    "Chegada",           "Horário Abertura", "Horário Triagem",        "Gestantes + Chegada", "Gestantes + Horário",
    "Idade Decrescente", "Idade Crescente",  "Classificação de Risco", "Tipo de Atendimento",
};
inline constexpr int kOrdemRisco = 7, kOrdemTipoAtendimento = 8;

// Medico: the user's professional; Ordem: the index of kOrdensConsultorio.
struct TFiltroConsultorio : TFiltroSala {
  std::string Cargo;  // the professional's job title: generic sheets of that title are listed too
  bool OcultarAtendidos = false, OcultarObservados = false, SomenteTriados = false, SomenteMeus = false;
};

// The list's query; `Condicao` gets its WHERE part alone (with the same values),
// which the type-of-attendance list reads too.
TConsultaRecepcao ConsultaConsultorio(const TFiltroConsultorio& f, TConsultaRecepcao* Condicao = nullptr);

// The refusal text for opening a concluded sheet again, or empty when it opens.
// `Reabrir` is the municipal setting: "I" never, "N" within 2 hours, "4" within 4
// hours of the conclusion (and on the same day), anything else always. A signed
// sheet never opens again.
std::string RecusaReabertura(const std::string& Reabrir, bool Assinada, bool TemConclusao, TDateTime Concluiu,
                             TDateTime Agora);

// The consultation screen of a sheet type's FLG_TIPO_CONSULTORIO.
std::string TelaConsulta(const std::string& TipoConsultorio, int Unidade);

// Takes a generic professional's sheet for `Medico` in one statement that holds
// only while the sheet's professional is still generic (`GuardaAnterior` keeps
// the generic one in CD_MEDICO_ANTERIOR). False when another professional took it
// first; `Quem` then gets that professional's name.
bool AssumeFichaGenerica(int Unidade, int NFicha, const std::string& Medico, bool GuardaAnterior, std::string& Quem);

}  // namespace vel
