/*
 * Flattens the placed texts of a paginated document into one worksheet. It first collects the
 * texts to keep, then derives the columns from their left edges, sorts them into reading order and
 * writes them row by row. Cells point back into the document for box, style and number, so the
 * document has to stay unchanged until the workbook is closed. The library reports errors by
 * return code; they are gathered and thrown once the workbook has been closed.
 */
#include "platform/report/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/report/errors.h"
#include "platform/core/files.h"
#include "platform/report/output_file.h"

namespace vel::report {

// Literal text is collected and put in double quotes as soon as a format character follows, so a
// spreadsheet does not read its letters as codes: R$ #,0.00 becomes "R$ "#,0.00. An empty format
// becomes General.
std::string SpreadsheetNumberFormat(std::string_view f) {
  if (f.empty()) return "General";
  std::string out, literal;
  auto flush = [&] {
    if (literal.empty()) return;
    out += '"' + literal + '"';
    literal.clear();
  };
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '\'' || c == '"') {
      size_t end = f.find(c, i + 1);
      // An unclosed quote takes the rest of the format as literal text.
      if (end == std::string_view::npos) end = f.size();
      literal += std::string(f.substr(i + 1, end - i - 1));
      i = end;
    } else if (std::string_view("#0,.%;E+-").find(c) != std::string_view::npos) {
      flush();
      out += c;
    } else {
      literal += c;
    }
  }
  flush();
  return out;
}

namespace {

// A text kept for the sheet, with its page variables already resolved. `t` points into the
// document and is not owned.
struct Cell {
  int page;
  double y, x;
  const TextCmd* t;
  std::string text;
};

bool OnlyFirstPage(BandKind k) { return k == BandKind::PageHeader || k == BandKind::ColumnHeader || k == BandKind::Title; }

}  // namespace

std::string WriteXlsx(const Document& doc, const std::string& path) {
  if (doc.pages.empty()) throw EReportError("O relatório não gerou nenhuma página.");
  std::string target = WithExtension(path, ".xlsx");
  int pages = static_cast<int>(doc.pages.size());

  std::vector<Cell> cells;
  for (int p = 0; p < pages; ++p) {
    for (const Command& c : doc.pages[p].cmds) {
      const auto* t = std::get_if<TextCmd>(&c);
      if (!t) continue;
      if (OnlyFirstPage(t->band) && p != 0) continue;
      if (t->band == BandKind::PageFooter && p != pages - 1) continue;
      // Pages are counted from 0 here and from 1 in the printed text, hence p + 1.
      std::string s = t->pageVar == PageVar::Resolve ? ResolvePageText(t->text, p + 1, pages) : t->text;
      if (s.empty()) continue;
      cells.push_back({p, t->box.y, t->box.x, t, std::move(s)});
    }
  }
  // Columns: the left edges of the record texts (within 2 pt are one column);
  // titles and totals go to the column they start in.
  std::vector<double> lefts;
  for (const Cell& c : cells)
    if (c.t->band == BandKind::Detail) lefts.push_back(c.x);
  // A report without detail texts takes its columns from all the kept texts, so cols is empty only
  // when there are no cells to place.
  if (lefts.empty())
    for (const Cell& c : cells) lefts.push_back(c.x);
  std::sort(lefts.begin(), lefts.end());
  std::vector<double> cols;
  // Each edge is compared with the first edge of the current column, not with its neighbour, so a
  // column cannot creep wider: 10 and 11.5 share a column, and 13 opens a new one.
  for (double x : lefts)
    if (cols.empty() || x - cols.back() > 2.0) cols.push_back(x);
  auto colOf = [&](double x) {
    // Finds the last column starting no more than 2 points right of x. With columns at 10 and 80,
    // x = 79 gives column 1; x = 5 lies before them all and is held at column 0.
    auto it = std::upper_bound(cols.begin(), cols.end(), x + 2.0);
    return static_cast<int>(std::max<std::ptrdiff_t>(0, (it - cols.begin()) - 1));
  };
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    if (a.page != b.page) return a.page < b.page;
    if (std::fabs(a.y - b.y) > 1.5) return a.y < b.y;
    return a.x < b.x;
  });

  WriteFileAtomically(target, [&](const std::string& tmp) {
    lxw_workbook* wb = workbook_new(tmp.c_str());
    if (!wb) throw EReportError("Não foi possível criar a planilha \"" + target + "\".");
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Relatório");
    worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
    // The workbook owns the formats and frees them in workbook_close; this map only holds pointers
    // to reuse, and is not used after that call.
    std::map<std::string, lxw_format*> formats;
    auto format = [&](const Font& f, const std::string& num, bool wrap, HAlign align) {
      std::string key = f.family + (f.bold ? "B" : "") + (f.italic ? "I" : "") + "|" + num + (wrap ? "W" : "") +
                        std::to_string(static_cast<int>(align)) + std::to_string(f.size);
      auto it = formats.find(key);
      if (it != formats.end()) return it->second;
      lxw_format* fmt = workbook_add_format(wb);
      format_set_font_name(fmt, f.family.c_str());
      format_set_font_size(fmt, f.size);
      if (f.bold) format_set_bold(fmt);
      if (f.italic) format_set_italic(fmt);
      // The library takes colours as 0xRRGGBB. The default colour is left unset.
      if (f.color != Color{}) format_set_font_color(fmt, (f.color.r << 16) | (f.color.g << 8) | f.color.b);
      if (!num.empty()) format_set_num_format(fmt, num.c_str());
      if (wrap) format_set_text_wrap(fmt);
      if (align == HAlign::Right) format_set_align(fmt, LXW_ALIGN_RIGHT);
      if (align == HAlign::Center) format_set_align(fmt, LXW_ALIGN_CENTER);
      // Vertical and horizontal alignment are separate properties of a format, so this does not
      // undo the two lines before it.
      format_set_align(fmt, LXW_ALIGN_VERTICAL_TOP);
      formats.emplace(key, fmt);
      return fmt;
    };

    int row = -1;
    int lastPage = -1;
    double lastY = -1e9;
    std::vector<double> colWidth(cols.size(), 0);
    lxw_error err = LXW_NO_ERROR;
    for (const Cell& c : cells) {
      // lastY is the height of the row's first cell and does not follow the later ones: after 100,
      // a text at 101 stays in the row and one at 102 starts the next.
      if (c.page != lastPage || std::fabs(c.y - lastY) > 1.5) {
        ++row;
        lastPage = c.page;
        lastY = c.y;
      }
      int col = colOf(c.x);
      const TextCmd& t = *c.t;
      const Font& f = doc.styles.at(t.style);
      colWidth[col] = std::max(colWidth[col], t.box.w);
      bool wrap = c.text.find('\n') != std::string::npos;
      lxw_error e;
      // A numeric field is stored as its value, so it can be summed in the sheet; its printed text
      // is not used.
      if (t.number) {
        e = worksheet_write_number(ws, row, static_cast<lxw_col_t>(col), *t.number,
                                   format(f, SpreadsheetNumberFormat(t.numberFormat), false, t.align));
      } else {
        std::string s = c.text.size() > 32000 ? c.text.substr(0, 32000) : c.text;
        e = worksheet_write_string(ws, row, static_cast<lxw_col_t>(col), s.c_str(), format(f, "", wrap, t.align));
      }
      // Keeps the first error and goes on, so that workbook_close below is still reached.
      if (e != LXW_NO_ERROR && err == LXW_NO_ERROR) err = e;
    }
    for (size_t i = 0; i < cols.size(); ++i) {
      // A column reaches to the left edge of the next one; the last has no neighbour and takes its
      // widest text box. A span of 106 gives a width of 20, and the clamp keeps narrow and very
      // wide columns usable.
      double span = i + 1 < cols.size() ? cols[i + 1] - cols[i] : colWidth[i];
      worksheet_set_column(ws, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i), std::clamp(span / 5.3, 2.0, 80.0),
                           nullptr);
    }
    // Closing writes the file and frees the workbook even after a failed cell, so it comes before
    // the throw. The message names the target, not the temporary path being written.
    lxw_error closed = workbook_close(wb);
    if (err != LXW_NO_ERROR || closed != LXW_NO_ERROR)
      throw EReportError("Não foi possível gravar a planilha \"" + target +
                         "\": " + lxw_strerror(closed != LXW_NO_ERROR ? closed : err));
  });
  return target;
}

}  // namespace vel::report
