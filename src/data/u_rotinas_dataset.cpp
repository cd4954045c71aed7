/*
 * Free helpers for datasets and the controls that show them: state tests, tolerant field reads,
 * navigation, sorting, mark columns, and loading from JSON or SQL. They keep no state of their
 * own; what lasts sits in the dataset, control or timer passed in. Some belong together in a fixed
 * order: the number from GuardaPosicao goes to RestauraPosicao after a refresh, LeituraPorPacotes
 * prepares the timer that ContadorPorPacotes starts, and CriaIndicesOrdenacao makes the indexes
 * that OrdenaColuna picks by name. CarregaComboTurno also borrows the session's values dataset and
 * closes it afterwards.
 */
#include "data/u_rotinas_dataset.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/utf8.h"
#include "data/u_sessao_dados.h"
#include "data/u_classe_turno.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/misc_controls.h"

namespace vel {

bool TemRegistros(const TDataSet& DataSet) { return DataSet.Active() && !DataSet.IsEmpty(); }

bool EmEdicao(const TDataSet& DataSet) { return DataSet.State() == dsEdit || DataSet.State() == dsInsert; }

bool TemLinhaAtual(const TDataSet& DataSet) {
  return DataSet.Active() && (DataSet.State() == dsInsert || !DataSet.IsEmpty());
}

std::string TextoCampo(const TDataSet& DataSet, std::string_view Campo) { return Trim(TextoCampoBruto(DataSet, Campo)); }

std::string TextoCampoBruto(const TDataSet& DataSet, std::string_view Campo) {
  // A closed dataset is not asked for the field at all, and FindField gives null for an unknown
  // name, so both cases end in the same empty result.
  const TField* f = DataSet.Active() ? DataSet.FindField(Campo) : nullptr;
  return f && !f->IsNull() ? f->AsString() : std::string();
}

std::string DataCampo(const TDataSet& DataSet, std::string_view Campo) {
  const TField* f = DataSet.Active() ? DataSet.FindField(Campo) : nullptr;
  return f && !f->IsNull() ? FormatDateTime("dd/mm/yyyy", f->AsDateTime()) : std::string();
}

Variant ValorCampo(const TDataSet& DataSet, std::string_view Campo) {
  const TField* f = DataSet.Active() ? DataSet.FindField(Campo) : nullptr;
  return f ? f->Value() : Variant::Null();
}

// Leaves the dataset's state alone: it neither calls Edit nor Post, so that is up to the caller.
void DefineSeHouver(TDataSet& DataSet, std::string_view Campo, const Variant& Valor) {
  if (TField* f = DataSet.FindField(Campo)) f->SetValue(Valor);
}

bool TemAlteracoes(const TClientDataSet& DataSet) { return DataSet.Active() && DataSet.ChangeCount() > 0; }

int GuardaPosicao(TDataSet& DataSet) { return DataSet.Active() ? DataSet.RecNo() : 1; }

// Tolerates a list that shrank by one, as after a deletion: with saved position 5 and only 4
// records left, it goes to 4. When the record reached is neither the saved one nor the one before
// it, or moving throws, the list goes back to its first record.
void RestauraPosicao(TDataSet& DataSet, int Posicao) {
  if (!DataSet.Active() || DataSet.IsEmpty()) return;
  try {
    // The records up to the position are enough (a list reading its answer as it
    // scrolls reads no further).
    int n = DataSet.RecordsFetched(Posicao);
    DataSet.SetRecNo(Posicao <= n ? Posicao : Posicao - 1);
    if (DataSet.RecNo() != Posicao && DataSet.RecNo() != Posicao - 1) DataSet.First();
  } catch (const Exception&) {
    DataSet.First();
  }
}

void ContadorRegistros(TDataSet& DataSet, TLabel& Rotulo) {
  try {
    if (!DataSet.Active()) {
      Rotulo.SetCaption("0/0");
      return;
    }
    // A negative RecNo is shown as 0.
    Rotulo.SetCaption(std::to_string(std::max(DataSet.RecNo(), 0)) + "/" + std::to_string(DataSet.RecordCount()));
  } catch (const Exception&) {
    Rotulo.SetCaption("0/0");
  }
}

// Only prepares the timer and leaves it stopped. The handler keeps references to the list, the
// label and the timer, so all three must live as long as the timer can fire.
void LeituraPorPacotes(TClientDataSet& Lista, TLabel& Rotulo, TTimer& Leitura, TControl& Pai) {
  Lista.PacketRecords = 100;
  Leitura.SetParent(&Pai);
  Leitura.SetInterval(20);
  Leitura.SetEnabled(false);
  Leitura.OnTimer = [&Lista, &Rotulo, &Leitura](TComponent&) {
    // Stopped before counting, so each start by ContadorPorPacotes gives one count and not one
    // every 20 ms.
    Leitura.SetEnabled(false);
    ContadorRegistros(Lista, Rotulo);
  };
}

void ContadorPorPacotes(TDataSet& DataSet, TLabel& Rotulo, TTimer& Leitura) {
  if (!DataSet.Active() || DataSet.AllRecordsFetched()) {
    ContadorRegistros(DataSet, Rotulo);
    return;
  }
  // The total is left open here because asking for it would read the rest of the answer; the timer
  // does that later, after this call has returned.
  Rotulo.SetCaption(std::to_string(std::max(DataSet.RecNo(), 0)) + "/...");
  Leitura.SetEnabled(true);
}

void NavegaRegistro(TDataSet& DataSet, int Para) {
  if (!TemRegistros(DataSet)) return;
  switch (Para) {
    case 0: DataSet.First(); break;
    case 1: DataSet.Prior(); break;
    case 2: DataSet.Next(); break;
    default: DataSet.Last();
  }
}

void LigaNavegacao(TButton& Primeiro, TButton& Anterior, TButton& Proximo, TButton& Ultimo,
                   std::function<void(int)> Navega) {
  int para = 0;
  // Each handler gets its own copy of Navega and its own number. The order of the list decides the
  // numbers, which must agree with the cases of NavegaRegistro.
  for (TButton* b : {&Primeiro, &Anterior, &Proximo, &Ultimo}) b->OnClick = [Navega, p = para++](TComponent&) { Navega(p); };
}

void EditaRegistro(TDataSet& DataSet) {
  if (DataSet.State() != dsEdit && DataSet.State() != dsInsert) DataSet.Edit();
}

void PostaRegistro(TDataSet& DataSet) {
  if (DataSet.State() == dsEdit || DataSet.State() == dsInsert) DataSet.Post();
}

void EditaOuIncluiRegistro(TDataSet& DataSet) {
  // An insert or edit already under way is kept, so calling this twice does not start a second
  // record.
  if (DataSet.State() == dsEdit || DataSet.State() == dsInsert) return;
  if (DataSet.IsEmpty()) DataSet.Append();
  else DataSet.Edit();
}

bool RegistroDuplicado(TClientDataSet& DataSet, const std::string& Campo, const Variant& Valor) {
  // Every record counts, filtered or not, in any order; the current one (the
  // record being inserted has none yet) is left out.
  TDataPacket todos = DataSet.Data();
  // An empty packet answers before the column is looked up, so an unknown field name throws only
  // when there are records.
  if (todos.IsEmpty()) return false;
  int coluna = -1;
  for (size_t i = 0; i < todos->defs.size(); ++i)
    if (SameText(todos->defs[i].Name, Campo)) coluna = static_cast<int>(i);
  if (coluna < 0) throw EDatabaseError(DataSet.Name() + ": Field '" + Campo + "' not found");
  // Converted by the field itself, so that the comparison below is between values of the column's
  // own type.
  Variant procurado = DataSet.FieldByName(Campo).Coerce(Valor);
  // Zero stands for no current record while inserting; otherwise the bookmark id keeps an edited
  // record from matching itself.
  uint32_t atual = DataSet.State() == dsInsert ? 0 : DataSet.GetBookmark().id;
  for (const TRecord& r : todos->records)
    if (r.id != atual && r.v[coluna] == procurado) return true;
  return false;
}

void NaoFazNada() {}

void HabilitaOrdenacaoGrid(TDBGrid& Grade) {
  for (int i = 0; i < Grade.ColumnCount(); ++i) Grade.Columns(i).Sortable = true;
}

void CriaIndicesOrdenacao(TClientDataSet& DataSet) {
  // One existing index definition is enough to skip the whole creation, which makes repeated calls
  // harmless but also means that indexes defined earlier by other code prevent these.
  if (!DataSet.IndexDefs.empty()) return;
  for (TField* f : DataSet.Fields()) {
    if (f->FieldKind() == fkAggregate) continue;
    DataSet.AddIndex(f->FieldName() + "_index_asc", f->FieldName());
    DataSet.AddIndex(f->FieldName() + "_index_des", f->FieldName(), ixDescending);
  }
}

void OrdenaColuna(TClientDataSet& DataSet, const std::string& Campo, bool Ascendente) {
  // The suffixes must stay equal to those in CriaIndicesOrdenacao: NOME ascending selects
  // NOME_index_asc.
  DataSet.SetIndexName(Campo + (Ascendente ? "_index_asc" : "_index_des"));
}

// The first object fixes the columns and every later element is fitted to them: keys it lacks stay
// unset, and keys the first object did not have are dropped. For [{"A":1},{"A":2,"B":3}] the
// result has the single column A with the texts 1 and 2. An element that is no object throws, and
// the partly filled local dataset is discarded.
TDataPacket JSONParaDataSet(const std::string& Lista) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(Lista);
  } catch (const std::exception& e) {
    throw EConvertError(std::string("Texto JSON inválido: ") + e.what());
  }
  if (!j.is_array()) throw EConvertError("O texto JSON não é uma lista de registros.");
  auto texto = [](const nlohmann::json& v) -> std::string {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    // Numbers, booleans and nested values become their JSON text, such as 12.5 or true.
    return v.dump();
  };
  TClientDataSet cds;
  if (!j.empty()) {
    if (!j[0].is_object()) throw EConvertError("O texto JSON não é uma lista de registros.");
    for (auto it = j[0].begin(); it != j[0].end(); ++it) {
      std::string nome = Trim(it.key());
      bool existe = false;
      for (const TFieldDef& d : cds.FieldDefs) existe = existe || d.Name == nome;
      // Trimming can make two keys equal, such as "A" and "A ". They share one column, and the
      // later key in the iteration sets its value.
      if (existe || nome.empty()) continue;
      cds.FieldDefs.push_back(FieldDef(nome, ftString, 256));
    }
  }
  if (cds.FieldDefs.empty()) {
    // Keeps the dataset from being created without columns: [] gives this column and no record,
    // [{}] gives one record with it unset.
    cds.FieldDefs.push_back(FieldDef("VAZIO", ftString, 1));
  }
  cds.CreateDataSet();
  for (const auto& el : j) {
    if (!el.is_object()) throw EConvertError("O texto JSON não é uma lista de registros.");
    cds.Append();
    for (auto it = el.begin(); it != el.end(); ++it) {
      TField* f = cds.FindField(Trim(it.key()));
      if (!f) continue;
      std::string v = Trim(texto(it.value()));
      if (v.empty()) f->Clear();
      else f->SetAsString(v);
    }
    cds.Post();
  }
  // Folds the appended rows into the base data, so that the packet does not present them as
  // pending inserts.
  cds.MergeChangeLog();
  return cds.TakeData();
}

void CarregaComboDataSet(TComboBox& Combo, TClientDataSet& DataSet, const std::string& CampoCodigo,
                         const std::string& CampoDescricao, bool Limpar, bool IncluiTodos) {
  // Without Limpar the new items go after those already there, and the selection still moves to
  // the first item of the whole box.
  if (Limpar) Combo.Clear();
  if (IncluiTodos) Combo.AddItem("Todos", 0);
  for (DataSet.First(); !DataSet.Eof(); DataSet.Next())
    Combo.AddItem(DataSet.FieldByName(CampoDescricao).AsString(), DataSet.FieldByName(CampoCodigo).AsLargeInt());
  if (!Combo.Items().empty()) Combo.SetItemIndex(0);
  // The dataset is consumed: it comes back closed, also to callers that passed it in open.
  DataSet.Close();
}

void CarregaComboSQL(TComboBox& Combo, TClientDataSet& DataSet, const std::string& SQL, const std::string& CampoCodigo,
                     const std::string& CampoDescricao, bool Limpar, bool IncluiTodos) {
  DataSet.Close();
  DataSet.SetCommandText(SQL);
  DataSet.Open();
  CarregaComboDataSet(Combo, DataSet, CampoCodigo, CampoDescricao, Limpar, IncluiTodos);
}

void CarregaComboTurno(TComboBox& Combo) {
  // Tag 1 while filling: the screens' change handlers return at once.
  Combo.Tag = 1;
  // The destructor resets the tag on every way out, so a failing query cannot leave the change
  // handlers switched off.
  struct Volta {
    TComboBox& c;
    ~Volta() { c.Tag = 0; }
  } volta{Combo};
  Combo.Clear();
  Combo.AddItem("Todos");
  TClientDataSet& v = SessaoDados().DatasetValores();
  v.Close();
  v.SetCommandText(TTurno.Get_SQL(3));
  v.Open();
  TDateTime agora = Time();
  int escolhido = 0;
  for (; !v.Eof(); v.Next()) {
    TField& ini = v.FieldByName("HORAINI");
    TField& fim = v.FieldByName("HORAFIM");
    // A shift lacking either time is not listed.
    if (ini.IsNull() || fim.IsNull()) continue;
    Combo.AddItem(FormatDateTime("hh:mm", ini.AsDateTime()) + "-" + FormatDateTime("hh:mm", fim.AsDateTime()));
    // Compared in milliseconds of the day: the fractions of a day differ in their
    // last bits, and 13:00 must not count as before 13:00.
    auto ms = [](TDateTime t) { return std::llround(TimeOf(t) * 86400000.0) % 86400000; };
    // The remainder in ms turns a time that rounds up to 24:00 into 0. Both ends are exclusive: at
    // 20:00 (72000000) a shift starting at 19:00 (68400000) and ending at 07:00 holds the time
    // because it is after the start.
    int64_t a = ms(agora), i = ms(ini.AsDateTime()), f = ms(fim.AsDateTime());
    // A shift that ends before it starts runs past midnight (19:00-07:00 holds 02:00).
    bool dentro = f < i ? (a > i || a < f) : (a > i && a < f);
    // The item was just added, so its index is the size less one.
    if (!escolhido && dentro) escolhido = static_cast<int>(Combo.Items().size()) - 1;
  }
  Combo.SetItemIndex(escolhido);
  v.Close();
}

void AdicionaItemEdit(TCustomEdit& Edit, const std::string& Valor) {
  std::string t = Edit.Text();
  bool vazio = t.find_first_not_of(' ') == std::string::npos;
  // Text of spaces alone is replaced; otherwise "1" and "2" give "1,2".
  Edit.SetText(vazio ? Valor : t + "," + Valor);
}

void MarcaTodos(TClientDataSet& DataSet, const std::string& Campo, const std::string& Valor, TDBGrid* Grade) {
  if (!DataSet.Active()) return;
  TField& f = DataSet.FieldByName(Campo);
  // Mark columns may be read-only to the user. The flag is cleared before writing and stays
  // cleared afterwards.
  f.Props.ReadOnly = false;
  DataSet.DisableControls();
  for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
    DataSet.Edit();
    f.SetAsString(Valor);
    DataSet.Post();
  }
  DataSet.First();
  DataSet.EnableControls();
  if (Grade) Grade->Refresh();
}

void AlternaMarca(TClientDataSet& DataSet, const std::string& Campo, const std::string& Marcado,
                  const std::string& Desmarcado, TDBGrid* Grade) {
  if (!DataSet.Active() || DataSet.IsEmpty()) return;
  TField& f = DataSet.FieldByName(Campo);
  f.Props.ReadOnly = false;
  DataSet.Edit();
  // Any text other than Marcado, an empty one included, turns into Marcado.
  f.SetAsString(f.AsString() == Marcado ? Desmarcado : Marcado);
  DataSet.Post();
  if (Grade) Grade->Refresh();
}

}  // namespace vel
