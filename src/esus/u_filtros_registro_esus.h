// What the e-SUS record screens (collective activities, territorial visits,
// consolidated sheets) share in their list filters: the unit, the sheet number, the
// period of two dates and the user's linked professional.
#pragma once

#include <string>

#include "registers/f_cadastro.h"

namespace vel {

class TButton;
class TClientDataSet;
class TCustomEdit;
class TDateEdit;
class TEdit;

// The period of the two date filters as dd/mm/yyyy; with both empty or one empty the
// message, the focus on the first date and EAbort.
void PeriodoRegistroESUS(TDateEdit& De, TDateEdit& Ate, std::string& Data1, std::string& Data2);
// Appends " AND <Coluna> = :<Param>" with the number bound; a text that is no whole
// number throws EConvertError("Conteúdo inválido para pesquisa!").
void NumeroRegistroESUS(TComandoCadastro& q, const std::string& Coluna, const std::string& Param, const std::string& Texto);
// Appends " AND <Coluna> BETWEEN :DATA1 AND :DATA2" with the two dates bound.
void DatasRegistroESUS(TComandoCadastro& q, const std::string& Coluna, const std::string& Data1, const std::string& Data2);
// The user's linked professional into the filter: with one, the filter and the
// record's professional code read-only and both search buttons off. True when linked.
bool ProfissionalRegistroESUS(TEdit& Filtro, TCustomEdit& Codigo, TButton& BuscaFiltro, TButton& BuscaCodigo);
// The record's professional (CD_MEDICO) from the search of the unit's postings
// (with the municipal posting check on: CD_ESPEC too) or of its professionals;
// false when nothing was chosen.
bool BuscaProfissionalRegistroESUS(TClientDataSet& Registro);
// The specialty (CD_ESPEC) by the professional's postings in the record's unit: one
// is taken, several offer the picker, none leaves it as it was.
void EspecialidadeRegistroESUS(TClientDataSet& Registro);
// A search whose values were refused: the message, the focus on the number, EAbort.
[[noreturn]] void RecusaPesquisaRegistroESUS(const std::exception& e, TEdit& Numero);

}  // namespace vel
