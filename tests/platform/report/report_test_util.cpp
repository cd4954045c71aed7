/*
 * Fills in-memory datasets for the report tests and reads the produced PDFs back as text, page
 * counts and pixels. The PDF readers build a shell command for a poppler tool, pass it to Run and
 * parse what it wrote to standard output. Their error output is discarded, so a tool that fails
 * shows up as empty or missing data rather than as a message.
 */
#include "report_test_util.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vel::report::test {

void Fill(TClientDataSet& cds, const std::vector<TFieldDef>& defs, const std::vector<std::vector<Variant>>& rows) {
  cds.FieldDefs = defs;
  cds.CreateDataSet();
  for (const auto& r : rows) {
    cds.Append();
    // Values go in by position, so a row shorter than defs leaves its last fields unset.
    for (size_t i = 0; i < r.size(); ++i) cds.Field(static_cast<int>(i)).SetValue(r[i]);
    cds.Post();
  }
  // Merging the log makes the rows count as loaded data instead of pending inserts; First then
  // undoes the cursor movement of the appends.
  cds.MergeChangeLog();
  cds.First();
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Fixture(const std::string& name) {
  return ReadFile(std::filesystem::path(VEL_SOURCE_DIR) / "tests/platform/report/fixtures" / name);
}

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("vel_report_" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The overload taking an error_code does not throw on a failed removal, which matters because an
  // exception leaving a destructor ends the program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string Run(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) throw std::runtime_error("cannot run " + cmd);
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

namespace {
std::string Q(const std::string& s) { return "'" + s + "'"; }
}  // namespace

std::string PdfText(const std::string& pdf, int page) {
  // Page 3 gives " -f 3 -l 3", a range of one page; 0 adds no range, and pdftotext then converts
  // the whole document.
  std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  return Run("pdftotext -layout" + range + " " + Q(pdf) + " - 2>/dev/null");
}

std::string PdfInfoText(const std::string& pdf) { return Run("pdfinfo " + Q(pdf) + " 2>/dev/null"); }

int PdfPages(const std::string& pdf) {
  std::string info = PdfInfoText(pdf);
  size_t at = info.find("Pages:");
  if (at == std::string::npos) return -1;
  // Skips the 6 characters of "Pages:"; stoi passes over the padding blanks and stops at the end
  // of the number.
  return std::stoi(info.substr(at + 6));
}

namespace {

// Reads a binary PNM (P5 or P6) that pdftoppm wrote.
std::vector<unsigned char> ReadPnm(const std::string& data, int& w, int& h, int channels) {
  std::istringstream in(data);
  std::string magic;
  int maxv = 0;
  in >> magic >> w >> h >> maxv;
  // Exactly one whitespace byte separates the header from the pixels. Left unread, it would become
  // the first sample and shift all the others by one.
  in.get();
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * channels);
  in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
  return px;
}

}  // namespace

Gray PageImage(const std::string& pdf, int page, int dpi) {
  Gray g;
  std::string data = Run("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                         std::to_string(page) + " " + Q(pdf) + " 2>/dev/null");
  g.px = ReadPnm(data, g.w, g.h, 1);
  return g;
}

Rgb PageImageRgb(const std::string& pdf, int page, int dpi) {
  Rgb g;
  std::string data = Run("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                         std::to_string(page) + " " + Q(pdf) + " 2>/dev/null");
  g.px = ReadPnm(data, g.w, g.h, 3);
  return g;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes after the whole match, so occurrences do not overlap: "aa" is counted once
  // in "aaa" and twice in "aaaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

}  // namespace vel::report::test
