// Small routines around client datasets, grids and combo boxes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/db/clientdataset.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"

namespace vel {

class TButton;
class TTimer;

// The few questions every screen asks of a dataset. Before writing one of these again
// in a file of its own, use these.
// Open and holding at least one record.
bool TemRegistros(const TDataSet& DataSet);
// Inserting or editing a record.
bool EmEdicao(const TDataSet& DataSet);
// Open with a current record to act on: one being inserted counts (a grid's new row),
// where IsEmpty counts the posted ones only.
bool TemLinhaAtual(const TDataSet& DataSet);
// The current record's field as trimmed text: "" when the dataset is closed, has no
// such field or the field is null.
std::string TextoCampo(const TDataSet& DataSet, std::string_view Campo);
// The same text untrimmed, as the field holds it.
std::string TextoCampoBruto(const TDataSet& DataSet, std::string_view Campo);
// The current record's date field as "dd/mm/yyyy": "" when the dataset is closed, has
// no such field or the field is null.
std::string DataCampo(const TDataSet& DataSet, std::string_view Campo);
// The current record's field value; null when the dataset is closed or has no such field.
Variant ValorCampo(const TDataSet& DataSet, std::string_view Campo);
// Sets the field when the dataset has it (a query that may leave the column out).
void DefineSeHouver(TDataSet& DataSet, std::string_view Campo, const Variant& Valor);
// Open and holding changes not yet applied.
bool TemAlteracoes(const TClientDataSet& DataSet);

// Record position across a refresh.
int GuardaPosicao(TDataSet& DataSet);  // 1 when closed
void RestauraPosicao(TDataSet& DataSet, int Posicao);
// "n/m" on a label; "0/0" when closed or on any error.
void ContadorRegistros(TDataSet& DataSet, TLabel& Rotulo);
// A list that shows its first 100 rows at once while the grid and the counter read
// the rest: the list reads by packets and the timer (on Pai, idle until the counter
// calls it) reads the rest for the counter's total.
void LeituraPorPacotes(TClientDataSet& Lista, TLabel& Rotulo, TTimer& Leitura, TControl& Pai);
// Its counter: while the answer is still being read "n/..." with the timer started,
// else "n/m" at once.
void ContadorPorPacotes(TDataSet& DataSet, TLabel& Rotulo, TTimer& Leitura);
// A list moved by its navigation buttons: 0 to the first record, 1 to the previous,
// 2 to the next, any other to the last; nothing when it holds no record.
void NavegaRegistro(TDataSet& DataSet, int Para);
// The navigation buttons bound to Navega with 0 (first), 1, 2 and 3 (last).
void LigaNavegacao(TButton& Primeiro, TButton& Anterior, TButton& Proximo, TButton& Ultimo, std::function<void(int)> Navega);
void EditaRegistro(TDataSet& DataSet);
void PostaRegistro(TDataSet& DataSet);
void EditaOuIncluiRegistro(TDataSet& DataSet);
// Another record than the current one has Valor in Campo.
bool RegistroDuplicado(TClientDataSet& DataSet, const std::string& Campo, const Variant& Valor);
void NaoFazNada();
// A mark column of a list: Valor written on every record with the grid's display
// frozen, back at the first record; or the current record's mark turned between
// two values and posted. The grid (when given) draws again.
void MarcaTodos(TClientDataSet& DataSet, const std::string& Campo, const std::string& Valor, TDBGrid* Grade = nullptr);
void AlternaMarca(TClientDataSet& DataSet, const std::string& Campo, const std::string& Marcado,
                  const std::string& Desmarcado, TDBGrid* Grade = nullptr);

// Sortable grid titles and the index pairs they choose between.
void HabilitaOrdenacaoGrid(TDBGrid& Grade);
void CriaIndicesOrdenacao(TClientDataSet& DataSet);
void OrdenaColuna(TClientDataSet& DataSet, const std::string& Campo, bool Ascendente);

// A JSON array of flat objects as a data packet: one 256-character text field per key
// of the first object (trimmed), one record per element, empty values null.
// Throws EConvertError when the text is not an array of objects.
TDataPacket JSONParaDataSet(const std::string& Lista);

// Combo boxes filled from a dataset: the description as the text, the integer code
// kept beside it (ItemObject); "Todos" with code 0 first when IncluiTodos.
void CarregaComboDataSet(TComboBox& Combo, TClientDataSet& DataSet, const std::string& CampoCodigo,
                         const std::string& CampoDescricao, bool Limpar, bool IncluiTodos);
void CarregaComboSQL(TComboBox& Combo, TClientDataSet& DataSet, const std::string& SQL, const std::string& CampoCodigo,
                     const std::string& CampoDescricao, bool Limpar, bool IncluiTodos);
// The shifts "hh:mm-hh:mm", the one now running selected ("Todos" outside all).
void CarregaComboTurno(TComboBox& Combo);
void AdicionaItemEdit(TCustomEdit& Edit, const std::string& Valor);

}  // namespace vel
