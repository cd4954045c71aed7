// The design of a report as the engine reads it: page setup, bands, groups and
// items. Parsed from our JSON format (FORMAT.md); code may change properties of
// items and bands by name before printing (a screen hides a column for one
// model). Lengths are millimetres, font sizes points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/variant.h"

namespace vel::report {

// The format's current version; the parser reads this one and older ones.
constexpr int kTemplateVersion = 5;
// The value of the "format" key that marks a template of ours.
inline constexpr std::string_view kTemplateFormatId = "velantrio-report";

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

struct Font {
  std::string family = "DejaVu Sans";
  double size = 9;  // points
  bool bold = false, italic = false, underline = false;
  Color color;
  bool operator==(const Font&) const = default;
};

enum class PenStyle : uint8_t { Solid, Dash, Dot };
struct Pen {
  double width = 0.2;  // mm
  Color color;
  PenStyle style = PenStyle::Solid;
};

enum class HAlign : uint8_t { Left, Center, Right, Justify };
enum class VAlign : uint8_t { Top, Middle, Bottom };

enum class ItemKind : uint8_t {
  Label,     // fixed text
  Text,      // a field of a pipeline, with display format
  Memo,      // wrapped text that may stretch (and continue on the next page)
  RichText,  // wrapped text with <b>, <i>, <size=N> and <br>
  Image,     // a file of the image folder or a blob field (JPEG, PNG)
  Line,
  Rect,
  System,     // page number, page count, dates
  Variable,   // sum/count/avg/min/max of a field, or a value an OnCalc hook keeps
  Barcode,    // Code 128, Code 39, EAN-13, EAN-8, QR
  Chart,      // bar, line or pie chart over a pipeline
  SubReport,  // bands over a child pipeline, printed in the flow of the band
  Region,     // a group of items that shows, hides and stretches together
  CrossTab,   // rows by a field, columns by one or two, cells summed, with totals (version 4)
};

enum class SystemVar : uint8_t { PageNumber, PageCount, PageNofM, Date, Time, DateTime, PrintDate, PrintDateTime };
enum class Calc : uint8_t { None, Sum, Count, Avg, Min, Max };
enum class ResetScope : uint8_t { Report, Page, Group };
enum class ImageFit : uint8_t { Contain, Stretch, None };
enum class Symbology : uint8_t { Code128, Ean13, Ean8, Qr, Code39 };
enum class ChartKind : uint8_t { Bar, Line, Pie };
enum class LineOrientation : uint8_t { Horizontal, Vertical };

// A field of a pipeline; an empty pipeline means the pipeline of the enclosing
// report or sub-report.
struct DataRef {
  std::string pipeline;
  std::string field;
  bool IsEmpty() const { return field.empty(); }
};

// A declarative print condition ("printWhen"): no code travels in templates.
struct Condition {
  enum class Op : uint8_t { Equals, NotEquals, Empty, NotEmpty, Greater, GreaterEq, Less, LessEq, In, All, Any, Not };
  Op op = Op::NotEmpty;
  DataRef data;
  std::vector<Variant> values;   // one for comparisons, several for In
  std::vector<Condition> terms;  // All, Any, Not
};

struct ChartSeries {
  std::string field;
  std::string title;
  std::optional<Color> color;
  // Version 3: the series's own pipeline, one value per record in its order (the
  // labels stay the chart's).
  std::string pipeline;
};

struct ChartDef {
  ChartKind kind = ChartKind::Bar;
  std::string pipeline;  // empty: the enclosing report's pipeline
  std::vector<std::string> masterKey, detailKey;
  std::string labelField;
  std::vector<ChartSeries> series;
  std::string title;
  std::string valueFormat;  // FormatFloat format of the values shown
  bool showValues = true;
  bool legend = true;
  bool colorEach = false;  // a bar chart of one series: each bar in a colour of its own
  // Version 3: the colour list in place of the palette, and each point's colour
  // read from a field (pie slices, colorEach bars).
  std::vector<Color> colors;
  std::string colorField;
  // Version 5: a pie's slices marked with their values and its legend with the
  // percentages (the other way round by default).
  bool valuesOnSlices = false;
};

// A cross table over a pipeline: one line per value of the row field, one column
// per value of the column field (or of the inner field within each value of the
// outer one, with the outer's subtotal), each cell the sum of the value field, and
// the row, column and grand totals. Printed in the flow of its band; lines continue
// on the next pages under the headers again, and columns that do not fit continue on
// the next pages with the row captions repeated.
struct CrossTabDef {
  std::string pipeline;  // empty: the enclosing report's pipeline
  std::string rowField;
  std::vector<std::string> columnFields;  // one, or outer then inner
  std::string valueField;
  std::string rowCaption, rowFormat;
  std::string valueFormat = "#,0";
  std::string totalCaption = "Total";
  double rowWidth = 25, columnWidth = 18, lineHeight = 5;  // mm
};

struct Body;

struct Item {
  ItemKind kind = ItemKind::Label;
  std::string name;
  double x = 0, y = 0, width = 0, height = 0;
  bool visible = true;
  std::optional<Condition> printWhen;

  // Text items.
  Font font;
  HAlign align = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool autoSize = false;  // the width follows the text (single line)
  bool wordWrap = false;
  bool clip = true;
  bool stretch = false;  // the height follows the text (memo, rich text)
  std::optional<Color> background;
  std::string text;  // label text; memo, rich text and barcode text when no field
  DataRef data;
  std::string format;  // display format: FormatFloat, FormatDateTime or an edit mask

  // Image.
  std::string file;  // relative to the report's image folder
  ImageFit fit = ImageFit::Contain;

  // Line, rectangle, region frame.
  Pen pen;
  bool hasPen = true;  // rectangles and regions may have no frame
  LineOrientation orientation = LineOrientation::Horizontal;
  std::optional<Color> fill;

  // System variable and variable.
  SystemVar var = SystemVar::PageNumber;
  Calc calc = Calc::None;
  ResetScope reset = ResetScope::Report;
  std::string resetGroup;
  bool lookAhead = false;  // in a group header: the value over the whole group (version 2)

  // Barcode.
  Symbology symbology = Symbology::Code128;
  bool showText = true;

  // Chart.
  ChartDef chart;

  // Cross table.
  CrossTabDef cross;

  // Region children; sub-report body (exactly one element) and its keys.
  std::vector<Item> children;
  std::vector<Body> sub;
  bool printEmpty = false;  // sub-report: title and summary even without records
  std::vector<std::string> masterKey, detailKey;

  bool IsTextual() const;
};

enum class BandKind : uint8_t { Title, PageHeader, ColumnHeader, GroupHeader, GroupFooter, Detail, Summary, PageFooter };

struct Band {
  std::string name;
  BandKind kind = BandKind::Detail;
  double height = 0;
  bool visible = true;
  std::optional<Condition> printWhen;
  bool keepTogether = false;  // never split across pages, even with stretching text
  std::vector<Item> items;
};

struct Group {
  std::string name;
  std::vector<std::string> fields;       // the group breaks when any of them changes
  bool newPage = false;                  // every group starts on a new page
  std::optional<Condition> newPageWhen;  // or those whose first record meets it
  bool keepTogether = false;             // a group that fits on a page is not split
  std::optional<Band> header, footer;
};

// The bands of a report or sub-report over one pipeline. Sub-reports use title
// (once before their records), column header (also repeated at the top of each
// page they continue on), groups, detail and summary.
struct Body {
  std::string pipeline;  // empty: the detail prints once, with no record
  std::optional<Band> title, pageHeader, columnHeader, detail, summary, pageFooter;
  std::vector<Group> groups;
};

struct PageSetup {
  std::string paper = "A4";          // A4, A5, Letter, Legal or Custom
  double width = 210, height = 297;  // of the sheet as printed (landscape swapped)
  bool landscape = false;
  double marginTop = 10, marginRight = 10, marginBottom = 10, marginLeft = 10;
  int columns = 1;
  double columnSpacing = 0;
  double ColumnWidth() const;
};

struct Template {
  int version = kTemplateVersion;
  std::string name;
  std::string title;  // PDF title when the caller gives none
  std::string author;
  PageSetup page;
  Font font;
  Body body;

  // By name (case-insensitive), searching sub-reports and regions too.
  Item* FindItem(std::string_view name);
  Band* FindBand(std::string_view name);
  const Item* FindItem(std::string_view name) const;
  const Band* FindBand(std::string_view name) const;
};

const char* BandKindName(BandKind k);

}  // namespace vel::report
