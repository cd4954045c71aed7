// TChartView: a bar, line or pie chart drawn by the browser (SVG), each series over
// the label and value fields of a dataset. RefreshData reads the datasets again
// (from their first row, which stays current) and the browser redraws.
//
//   TChartView chtProf{this, "chtProf"};
//   chtProf.SetTitle("Estatística - Pacientes por Profissional");
//   chtProf.AddSeries(TChartKind::Bar, "Profissionais", cdsProf, "MEDICO", "QUANTIDADE");
//   ...  cdsProf filled  ...  chtProf.RefreshData();
//
// Bars and lines take the chart's colour list (series n the n-th colour, or each bar
// its own with ColorEach); pie slices go round the list unless the series has colours
// of its own, point by point (SetSeriesColors).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"

namespace vel {

class TDataSet;

enum class TChartKind : uint8_t { Bar, Line, Pie };

struct TChartSeries {
  TChartKind Kind = TChartKind::Bar;
  std::string Title;
  TDataSet* DataSet = nullptr;
  std::string LabelField, ValueField;
  bool Marks = true;                // the value written at each point
  bool MarksInside = false;         // a bar's value inside it, at its foot
  bool ColorEach = false;           // bars of one series, each in the next colour of the list
  std::vector<std::string> Colors;  // "#RRGGBB" per point; empty: the chart's list
  // The points of the last RefreshData.
  std::vector<std::string> Labels;
  std::vector<double> Values;
};

class TChartView : public TControl {
 public:
  explicit TChartView(TComponent* owner, std::string_view name = {});
  const char* ClientType() const override { return "chart"; }

  // "#0000FF", "#00FF00", "#FF0000", "#00FFFF", "#FFFF00", "#FF00FF".
  static const std::vector<std::string>& DefaultColors();

  void SetTitle(std::string title);
  const std::string& Title() const { return title_; }
  void SetColors(std::vector<std::string> colors);
  const std::vector<std::string>& Colors() const { return colors_; }

  TChartSeries& AddSeries(TChartKind kind, std::string title, TDataSet& data, std::string labelField,
                          std::string valueField);
  const std::deque<TChartSeries>& Series() const { return series_; }
  TChartSeries& SeriesAt(size_t i) { return series_.at(i); }
  // The point colours of one series (the risk pie's colours from its rows).
  void SetSeriesColors(size_t i, std::vector<std::string> colors);

  // Reads every series's dataset again; a closed dataset gives no points.
  void RefreshData();
  // No points in any series.
  void ClearData();

 protected:
  void Render(Props p) const override;

 private:
  std::string title_;
  std::vector<std::string> colors_;
  std::deque<TChartSeries> series_;
};

}  // namespace vel
