// The rules of the e-SUS complement frame's entries: the exam list of the
// individual sheet (typed, or imported from the encounter's exam requests), the
// procedure rows of the frame's lists, the dental quantity caps, the last
// menstruation's weeks, the micro-area, the enables of the dental and eligibility
// choices, and the condition hints counted over the patient's earlier encounters.
// They work on dmVel's datasets and the frame's list; messages are shown here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace vel {

class TClientDataSet;
class TDataSet;
class TField;

// The exams with their own S/A columns on the individual sheet (ESUS_S_ / ESUS_A_
// followed by Coluna), in the order of the sheet.
struct TExameFixo {
  std::string_view Codigo, Coluna;
};
std::span<const TExameFixo> ExamesFixos();
// The S/A boxes of the sheet's exams, in the sheet's order, with their captions;
// the newborn screening tests stand under "Triagem Neonatal ".
struct TCaixaExame {
  std::string_view Coluna, Legenda;
  bool Neonatal = false;
};
std::span<const TCaixaExame> CaixasExames();
// The column suffix of a fixed exam's code; empty for another code.
std::string_view ColunaExameFixo(std::string_view Codigo);

// The exam editor's "Incluir": empty code, repeated code, no box ticked, fixed exam
// (each with its message), else a new row of the list. The attendance form words the
// repeated and fixed exams' messages its own way.
enum class TInclusaoExame { Incluido, SemCodigo, Repetido, SemMarca, Fixo, Recusado };
TInclusaoExame IncluiExame(TClientDataSet& Lista, TDataSet& Ficha, const std::string& Codigo, bool Solicitado, bool Avaliado,
                           bool Formulario = false);

// The encounter's exam requests into an empty list: fixed exams tick their
// ESUS_S_ box, other codes become requested rows. Errors end it silently.
void ESUS_Verifica_SADT(TClientDataSet& Lista, TDataSet& Esus, TDataSet& Ficha);

// The rules of the frame's PROCEDESUS list: its fields, the code lookup, the new
// row's defaults and the checks before a post (by the encounter's record kind).
void LigaRegrasProcESUS(TClientDataSet& Lista, TDataSet& Ficha);

// Caps a dental quantity: above the limit it is told and set to the limit.
bool ValidarQuantidade(TField& Campo, int Limite);

// The gestational weeks from the last menstruation (rounded to whole weeks);
// cleared when the date is.
void SaidaDUM(TDataSet& Esus, TDateTime DataFicha);
// The attendance form's exit of the DUM: a DUM after the encounter clears it and the
// weeks; true when the weeks are above 42, for the screen to ask whether to keep it.
bool SaidaDUMFormulario(TDataSet& Esus, TDateTime DataFicha);

// The micro-area as typed: "FA" kept, a number written with two digits; false when
// the text is neither (the caller clears it and tells "Código inválido!").
bool NormalizaMicroarea(std::string& Texto);

// The dental attendance type (0 scheduled, 1 first listening, 2 same day,
// 3 urgency, -1 none) and consultation type (0 first, 1 return, 2 maintenance).
struct THabilitaOdonto {
  bool TipoConsulta = true;      // the consultation-type combo
  int TratamentoConcluido = -1;  // -1 left as it is, 0 disabled, 1 enabled
  std::string RotuloTipoConsulta;
};
THabilitaOdonto HabilitaTipoAtendimentoOdonto(int TipoAtendimento, bool TipoConsultaEscolhido);
struct THabilitaConsultaOdonto {
  bool Alta = true, TratamentoConcluido = true;
};
THabilitaConsultaOdonto HabilitaTipoConsultaOdonto(int TipoConsulta, int TipoAtendimento);

// The condition hints of the individual sheet, on the encounter (cdsPos). Each is a
// count over the patient's encounters joined to their complements, with the
// parameters NMATRICULA, NFICHA (the encounter left out) and the period INICIO-FIM.
enum class TIndicadorESUS : uint8_t { I7Hemoglobinas, I6AfericoesPA, I1PreNatais, I2Sifilis, I2HIV, I3Odontologicas };
std::string SqlIndicador(TIndicadorESUS Indicador);
int ContaHemoglobinas(TDataSet& Ficha);  // I7
int ContaAfericoesPA(TDataSet& Ficha);   // I6
struct TContagemPreNatal {
  int PreNatais = 0, Sifilis = 0, HIV = 0, Odontologicas = 0;  // I1, I2, I2, I3
};
TContagemPreNatal ContaPreNatal(TDataSet& Ficha, TDateTime DUM);

}  // namespace vel
