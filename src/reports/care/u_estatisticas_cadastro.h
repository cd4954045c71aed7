// The e-SUS registration statistics: each answer of an individual (CADSOCIAL) or
// household (DOMICILIO) registration of a unit's territory is one row (QTD 1) tagged
// with the record kind (FICHA_ESUS), the question (PARAMETRO) and the answer
// (DESCRICAO). The answer questions are counted by one UNION (identical rows once);
// the yes-flag questions ('S' or 'T') by one statement each.
//
// A person or household counts once per unit; grouped by professional, once per
// professional posted for its micro-area (without grouping the professional columns
// are empty, so the postings of a micro-area do not multiply its people).
#pragma once

#include <span>
#include <string>
#include <string_view>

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

// The answer questions of the kind, joined by UNION; `filtro` closes each WHERE.
std::string SqlCadastrosESUS(TTipoCadastroESUS tipo, bool porProfissional, const std::string& filtro);
// One yes-flag question's statement.
std::string SqlFlagCadastroESUS(const TFlagCadastroESUS& f, bool porProfissional, const std::string& filtro);
// The counts of a statement above: one row per unit, professional, kind, question and
// answer, its people or households in QTD (the synthetic print needs no more).
std::string SqlContagemCadastroESUS(const std::string& linhas);

}  // namespace vel
