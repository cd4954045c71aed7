// Helpers of the report tests: in-memory datasets, fixture templates, a
// temporary folder, and poppler's tools to read the PDFs back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"

namespace vel::report::test {

// Creates the dataset from defs and appends the rows (values in field order).
void Fill(TClientDataSet& cds, const std::vector<TFieldDef>& defs, const std::vector<std::vector<Variant>>& rows);

std::string Fixture(const std::string& name);  // tests/platform/report/fixtures/<name>
std::string ReadFile(const std::filesystem::path& p);

class TempDir {
 public:
  TempDir();
  ~TempDir();
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Standard output of a command (our own fixed commands over our temp files).
std::string Run(const std::string& cmd);
// pdftotext -layout of one page (1-based) or of all pages (0).
std::string PdfText(const std::string& pdf, int page = 0);
int PdfPages(const std::string& pdf);
std::string PdfInfoText(const std::string& pdf);
// The n-th page as a gray PNG-decoded image (pdftoppm) at dpi: rows of 0..255.
struct Gray {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  unsigned char at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};
Gray PageImage(const std::string& pdf, int page, int dpi);
// The page as RGB: for colour checks of charts.
struct Rgb {
  int w = 0, h = 0;
  std::vector<unsigned char> px;  // r, g, b
};
Rgb PageImageRgb(const std::string& pdf, int page, int dpi);

// Occurrences of `what` in `text`.
int Count(const std::string& text, const std::string& what);

}  // namespace vel::report::test
