// The e-SUS registration statistics: each answer of an individual (CADSOCIAL) or
// household (DOMICILIO) registration of a unit's territory is one row (QTD 1) tagged
// with the record kind (FICHA_ESUS), the question (PARAMETRO) and the answer
// (DESCRICAO), or, counted, one row per answer with its people in QTD. Each kind's
// registrations are read once, every answer and flag as a column of their row; the
// form turns them into rows or counts. A yes-flag ('S' or 'T') counts; no row counts a
// "no".
//
// A person or household counts once per unit; grouped by professional, once per
// professional posted for its micro-area (without grouping the professional columns
// are empty, so the postings of a micro-area do not multiply its people).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

class TCondicoesRel;

enum class TTipoCadastroESUS { Individual, Domiciliar, Ambos };

// A stored value and the answer printed for it.
struct TRespostaCadastroESUS {
  std::string_view Valor, Resposta;
};

// What an empty registration answers: "NAO INFORMADO" for null or an empty text, for
// null only, or (a looked-up description) what the expression says.
enum class TVazioCadastroESUS { NuloOuVazio, SoNulo };

// An answer question: its column and its table of answers without an ELSE (a value
// not listed answers empty), or a looked-up description with its join.
struct TPerguntaCadastroESUS {
  bool Domiciliar;
  std::string_view Parametro, Coluna;
  std::span<const TRespostaCadastroESUS> Respostas{};
  TVazioCadastroESUS Vazio = TVazioCadastroESUS::NuloOuVazio;
  bool Numerica = false;  // an integer column: values unquoted
  std::string_view Expressao{}, Juncao{};
};

// A yes-flag question: the column and the answer counted for 'S' or 'T'.
struct TFlagCadastroESUS {
  bool Domiciliar;
  std::string_view Parametro, Coluna, Descricao;
};

std::span<const TPerguntaCadastroESUS> PerguntasCadastroESUS();
std::span<const TFlagCadastroESUS> FlagsCadastroESUS();

// DESCRICAO of a question, before its cast.
std::string RespostaCadastroESUS(const TPerguntaCadastroESUS& p);

// The filters of a print: 0 for every unit, the professional's code (empty: any).
struct TFiltrosCadastroESUS {
  int Unidade = 0;
  std::string Medico;
  bool PorProfissional = false;
};
// The filter's conditions, values bound (UPE.CD_UNIDADE, UPE.CD_MEDICO).
void CondicoesCadastroESUS(const TFiltrosCadastroESUS& f, TCondicoesRel& c);

// The questions and the yes-flag questions of one kind, in the tables' order.
std::vector<const TPerguntaCadastroESUS*> PerguntasCadastroESUS(bool domiciliar);
std::vector<const TFlagCadastroESUS*> FlagsCadastroESUS(bool domiciliar);
// The report's columns, no row.
std::string SqlColunasCadastroESUS();
// One pass over a kind's registrations: a row per person or household, once per unit
// (grouped, once per posting of the micro-area: a professional posted with two
// specialties twice), with each answer as R0, R1 ... and each yes-flag as F0, F1 ...
// (1 for 'S' or 'T'); `filtro` (on UPE) closes the WHERE.
std::string SqlRegistrosCadastroESUS(bool domiciliar, bool porProfissional, const std::string& filtro);

}  // namespace vel
