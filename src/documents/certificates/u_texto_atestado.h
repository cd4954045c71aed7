// The texts of a medical certificate, shared by the consulting room's editor and a
// sheet's certificates: the four kinds (combo items 0 Comparecimento, 1 Afastamento,
// 2 Acompanhante, 3 Livre), the phrases that follow the patient's sex ("F" the
// feminine, anything else the masculine), the tags of a free model, and what a change
// of kind clears.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"

namespace vel {

class TDataSet;

std::string SenhorSenhora(std::string_view Sexo);
std::string PortadorPortadora(std::string_view Sexo);
std::string AtendidoAtendida(std::string_view Sexo);
std::string AfastadoAfastada(std::string_view Sexo);

// The patient and the sheet, as the text writes them.
struct TPacienteAtestado {
  std::string Paciente, Sexo, Cns;
  std::string Data;  // the sheet's date, dd/mm/yyyy
};
// What the kinds' columns give: times "hh:mm" (empty: not given), days as text.
struct TDadosAtestado {
  std::string HrInicio, HrFim, Dias, Acompanhante;
};

// The generated text of kinds 0 to 2 ("às" is Agora, hh:mm); the free kind and
// any other index give nothing.
std::string TextoAtestado(int Indice, const TPacienteAtestado& Paciente, std::string_view Unidade,
                          const TDadosAtestado& Dados, TDateTime Agora);

// The index of a kind flag (C A P L) and back; an unknown flag is the free kind.
int IndiceTipo(std::string_view Flag);
const char* FlagTipo(int Indice);

// A free model's text with [DATA], [PACIENTE], [SEXO], [CNS] and [UNIDADE] replaced,
// each wherever it stands, in that order; tags in another case stay as written.
std::string AplicaTagsModelo(std::string Texto, const TPacienteAtestado& Paciente, std::string_view Unidade);

// Read from datasets: the patient of a sheet view (PACIENTE or NOME, SEXO, NCARTAO,
// DATA) and the kind columns of a certificate row.
TPacienteAtestado PacienteDe(TDataSet& Ficha);
TDadosAtestado DadosDe(TDataSet& Atestado);

// The change of kind on a certificate being edited: the other kinds' columns
// cleared; the attendance kind fills an empty start with HoraFicha and an empty end
// with the clock's time.
void LimpaOutrosTipos(TDataSet& Atestado, int Indice, const Variant& HoraFicha);

// Writes the generated text of the kind into DE_TEXTO (the free kind: nothing).
void GeraTextoAtestado(TDataSet& Atestado, int Indice, TDataSet& Ficha, std::string_view Unidade);

}  // namespace vel
