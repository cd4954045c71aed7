/*
 * Keeps a template, a name-to-pipeline map and hooks, and turns them into a paginated document
 * that is returned or handed to a PDF, RTF or XLSX writer. One mutex covers template loading, the
 * pipeline map and the whole of a render with its file writing, so a template or pipeline cannot
 * be swapped through these methods halfway through an export. A template must be loaded before
 * rendering.
 */
#include "platform/report/report.h"

#include <fstream>
#include <sstream>

#include "platform/core/format_settings.h"
#include "platform/report/errors.h"
#include "platform/report/rtf_writer.h"
#include "platform/report/template_parser.h"
#include "platform/report/text_engine.h"
#include "platform/report/xlsx_writer.h"
#include "platform/text/encoding.h"

namespace vel::report {

Report::~Report() = default;

void Report::LoadTemplate(std::string_view text) {
  // Parsed before the lock and before any member changes, so a parse error leaves the old template
  // and its source text in place.
  Template t = ParseTemplate(text);
  std::lock_guard lock(mu_);
  template_ = std::move(t);
  source_.assign(text);
  loaded_ = true;
}

void Report::LoadTemplateFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ETemplateError("O modelo de relatório \"" + path + "\" não foi encontrado.");
  std::stringstream ss;
  ss << in.rdbuf();
  LoadTemplate(ss.str());
}

void Report::SetTemplate(Template t) {
  std::lock_guard lock(mu_);
  template_ = std::move(t);
  source_.clear();
  loaded_ = true;
}

void Report::AddPipeline(Pipeline& p) {
  std::lock_guard lock(mu_);
  // The key is the upper-cased name; adding a second pipeline under the same name replaces the
  // first in the map.
  pipes_[Utf8Upper(p.Name())] = &p;
}

Pipeline& Report::AddPipeline(std::unique_ptr<Pipeline> p) {
  Pipeline& ref = *p;
  std::lock_guard lock(mu_);
  pipes_[Utf8Upper(ref.Name())] = &ref;
  // Ownership lasts as long as the report: removing or replacing the name only drops the map
  // entry, so the returned reference stays valid.
  owned_.push_back(std::move(p));
  return ref;
}

void Report::RemovePipeline(std::string_view name) {
  std::lock_guard lock(mu_);
  pipes_.erase(Utf8Upper(name));
}

Pipeline* Report::FindPipeline(std::string_view name) const {
  std::lock_guard lock(mu_);
  auto it = pipes_.find(Utf8Upper(name));
  return it == pipes_.end() ? nullptr : it->second;
}

std::vector<Pipeline*> Report::Pipelines() const {
  std::lock_guard lock(mu_);
  std::vector<Pipeline*> out;
  for (auto& [name, p] : pipes_) out.push_back(p);
  return out;
}

// The caller must hold mu_. The mutex is not recursive, so hooks and pipelines running inside a
// render must not call this report's locking methods.
Document Report::RenderLocked() {
  if (!loaded_) throw EReportError("O relatório não tem modelo carregado.");
  RenderOptions opt;
  opt.imageFolder = imageFolder_;
  opt.formats = FormatSettings();
  TextEngine text;
  Document doc = RenderDocument(template_, pipes_, hooks_, opt, text);
  doc.title = template_.title;
  doc.author = template_.author;
  return doc;
}

Document Report::Render() {
  std::lock_guard lock(mu_);
  return RenderLocked();
}

template <class Write>
ExportResult Report::RenderAndWrite(Write write) {
  // Held until the file is written, so exports of one report run one after the other.
  std::lock_guard lock(mu_);
  Document doc = RenderLocked();
  ExportResult r;
  r.path = write(doc);
  r.pages = static_cast<int>(doc.pages.size());
  r.warnings = doc.warnings;
  return r;
}

ExportResult Report::ExportPdf(const std::string& path, const PdfInfo& info) {
  return RenderAndWrite([&](const Document& doc) { return WritePdf(doc, path, info); });
}

ExportResult Report::ExportRtf(const std::string& path) {
  return RenderAndWrite([&](const Document& doc) { return WriteRtf(doc, path); });
}

ExportResult Report::ExportXlsx(const std::string& path) {
  return RenderAndWrite([&](const Document& doc) { return WriteXlsx(doc, path); });
}

}  // namespace vel::report
