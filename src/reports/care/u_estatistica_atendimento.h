// The attendance statistics read from the attendance-count procedure
// (REL_ATENDIMENTOS): one statement per grouping, summing QTD by the grouping's
// key with its description joined, every typed value bound.
//
//   TFiltrosEstatistica f;  f.Unidades = ListaUnidades(edUnidades.Text());  ...
//   std::string sql;  TCondicoesRel c;
//   if (SqlEstatisticaAtendimento(3, f, sql, c)) ...  // cdsGet_Data, then the client order
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "reports/framework/u_condicoes_rel.h"
#include "reports/framework/u_faixas_etarias.h"

namespace vel {

class TClientDataSet;

struct TFiltrosEstatistica {
  std::string Unidades = "0";  // "0" every unit, else codes joined by ","
  TDateTime De = 0, Ate = 0;
  std::string Paciente = "X";  // "X" all, "N" fixed record, "S" floating
  bool Concluidas = false;     // only concluded sheets
  std::string Especialidade, Profissional, TipoAtendimento, TipoFicha, Convenio, Carater;
};

// The groupings the procedure counts: 1, 2, 3, 4, 7, 8, 11, 13 and 14.
bool GrupoDoProcedimento(int agrupamento);

// The statement of a grouping of the procedure with its values in c; false for
// another grouping. A list item of the wrong kind throws EConvertError
// ("Código inválido: " and the item) before anything is queried.
bool SqlEstatisticaAtendimento(int agrupamento, const TFiltrosEstatistica& f, std::string& sql, TCondicoesRel& c);

// The client order of the grouping's dataset ("" keeps the query's).
std::string OrdemEstatisticaAtendimento(int agrupamento);

// The statements of the groupings counted without the attendance procedure, each
// with its values in c (list items of the wrong kind throw EConvertError):
// 5 and 6 the diagnoses of ESTATISTICA_CID above the threshold, largest first;
// 10 the characters of sheets, other attendances and production (walked and summed
// into the characters' table); 12 the CBO by age of the three sources; 15 the
// subjective CIAP of the sheets.
std::string SqlCidEstatistica(int agrupamento, const TFiltrosEstatistica& f, int limite, TCondicoesRel& c);
std::string SqlCaraterEstatistica(const TFiltrosEstatistica& f, TCondicoesRel& c);
std::string SqlCboEstatistica(const TFiltrosEstatistica& f, TCondicoesRel& c);
std::string SqlCiapEstatistica(const TFiltrosEstatistica& f, TCondicoesRel& c);
// Grouping 9: the sheets (absences left out) and, unless an attendance type or
// concluded sheets keep the sheets only, production without a sheet (its quantity)
// and other attendances (one each): unit, date, birth date, sex and quantity.
std::string SqlFaixaSexoEstatistica(const TFiltrosEstatistica& f, TCondicoesRel& c);

// The chart labels of the 21 bands ("Menos de 1", "1 à 2" ... "80 ou mais").
const char* RotuloFaixa(size_t faixa);

// The age-band table of a count by sex: one row per sex (SEXO) with the 21 bands
// (cdsFxEta<band>) and the total (cdsFxEtaTotal).
void EscreveFaixasSexo(TClientDataSet& cds, std::span<const char* const> sexos, std::span<const TFaixasEtarias> faixas);
// The line chart's points of the "Masculino" and "Feminino" rows: per band Ord "01".."21",
// Desc its label, Qtd its count (fields named after the datasets: cdsMOrd ...).
void LinhasFaixasSexo(TClientDataSet& faixas, TClientDataSet& m, TClientDataSet& f);

// A typed unit list: blank "0" (every unit), else its whole numbers joined by ",";
// any other item throws EConvertError ("Código inválido: " and the item).
std::string ListaUnidades(std::string_view texto);

}  // namespace vel
