/*
 * Copies label and value pairs out of datasets and hands them to the browser as series to draw.
 * AddSeries only records where the points come from; RefreshData reads them, and Render sends the
 * last copy without touching a dataset. Changes made directly through a TChartSeries reference do
 * not call Changed, so a refresh or a setter has to follow them.
 */
#include "platform/ui/chart.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/protocol.h"

namespace vel {

namespace {
const char* NomeTipo(TChartKind k) {
  switch (k) {
    case TChartKind::Line: return "line";
    case TChartKind::Pie: return "pie";
    case TChartKind::Bar: break;
  }
  return "bar";
}
}  // namespace

const std::vector<std::string>& TChartView::DefaultColors() {
  static const std::vector<std::string> cores{"#0000FF", "#00FF00", "#FF0000", "#00FFFF", "#FFFF00", "#FF00FF"};
  return cores;
}

TChartView::TChartView(TComponent* owner, std::string_view name) : TControl(owner, name), colors_(DefaultColors()) {
  SetBounds(0, 0, 600, 400);
}

void TChartView::SetTitle(std::string title) {
  title_ = std::move(title);
  Changed();
}

void TChartView::SetColors(std::vector<std::string> colors) {
  colors_ = std::move(colors);
  Changed();
}

TChartSeries& TChartView::AddSeries(TChartKind kind, std::string title, TDataSet& data, std::string labelField,
                                    std::string valueField) {
  // A deque keeps references to its elements valid when it grows at the end, so callers may hold
  // on to the one returned.
  TChartSeries& s = series_.emplace_back();
  s.Kind = kind;
  s.Title = std::move(title);
  // Only the address is kept: the dataset must still exist at each RefreshData.
  s.DataSet = &data;
  s.LabelField = std::move(labelField);
  s.ValueField = std::move(valueField);
  Changed();
  return s;
}

void TChartView::SetSeriesColors(size_t i, std::vector<std::string> colors) {
  // An index past the last series throws std::out_of_range.
  series_.at(i).Colors = std::move(colors);
  Changed();
}

void TChartView::ClearData() {
  for (TChartSeries& s : series_) {
    s.Labels.clear();
    s.Values.clear();
  }
  Changed();
}

void TChartView::RefreshData() {
  for (TChartSeries& s : series_) {
    s.Labels.clear();
    s.Values.clear();
    TDataSet* d = s.DataSet;
    // The old points are already gone here, so a closed dataset shows an empty series.
    if (!d || !d->Active()) continue;
    TField& rotulo = d->FieldByName(s.LabelField);
    TField& valor = d->FieldByName(s.ValueField);
    // Bound controls should not follow the cursor through every row.
    d->DisableControls();
    for (d->First(); !d->Eof(); d->Next()) {
      s.Labels.push_back(rotulo.AsString());
      // A null counts as 0, which keeps Values as long as Labels and each pair at the same index.
      s.Values.push_back(valor.IsNull() ? 0.0 : valor.AsFloat());
    }
    d->First();
    d->EnableControls();
  }
  Changed();
}

void TChartView::Render(Props p) const {
  TControl::Render(p);
  p["title"] = title_;
  p["colors"] = colors_;
  Json series = Json::array();
  for (const TChartSeries& s : series_) {
    Json j = {{"k", NomeTipo(s.Kind)}, {"t", s.Title}, {"marks", s.Marks}, {"labels", s.Labels}, {"values", s.Values}};
    if (s.ColorEach) j["each"] = true;
    if (s.MarksInside) j["inside"] = true;
    if (!s.Colors.empty()) j["colors"] = s.Colors;
    series.push_back(std::move(j));
  }
  p["series"] = std::move(series);
}

}  // namespace vel
