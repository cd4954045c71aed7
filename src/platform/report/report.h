// Report: a template, the pipelines it reads and the hooks of its owner.
//
//   vel::report::Report rep;
//   rep.LoadTemplate(text);                 // EForeignTemplate: use the built-in one
//   rep.AddPipeline(ppLista);               // pipelines by the names templates use
//   rep.OnGetText("lblIdade", [&](HookContext& c) { c.Text = ...; });
//   auto r = rep.ExportPdf(cache + "rpt_lista-101500.123", {"Impressão", author});  // ....123.pdf
//
// One report object renders on one thread at a time (calls are serialised);
// report objects share no state, so sessions print at the same time.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/engine.h"
#include "platform/report/hooks.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/pipeline.h"
#include "platform/report/template.h"

namespace vel::report {

struct ExportResult {
  std::string path;  // the file written, with its true extension
  int pages = 0;
  std::vector<std::string> warnings;  // documented fallbacks that were taken
};

class Report {
 public:
  Report() = default;
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Replaces the template. On an error the report keeps the template it had.
  void LoadTemplate(std::string_view text);
  void LoadTemplateFile(const std::string& path);
  void SetTemplate(Template t);
  bool HasTemplate() const { return loaded_; }
  // The text the template was loaded from (empty after SetTemplate): what a
  // layout store keeps. Changes made through GetTemplate() are not in it.
  const std::string& TemplateText() const { return source_; }
  // For code that changes items before printing (FindItem, FindBand).
  Template& GetTemplate() { return template_; }
  const Template& GetTemplate() const { return template_; }

  // Pipelines are found by Name(), case-insensitive. A pipeline added by
  // reference must outlive the report's renders; an owned one lives with it.
  void AddPipeline(Pipeline& p);
  Pipeline& AddPipeline(std::unique_ptr<Pipeline> p);
  void RemovePipeline(std::string_view name);
  Pipeline* FindPipeline(std::string_view name) const;
  // Every pipeline added, by name.
  std::vector<Pipeline*> Pipelines() const;

  void OnBeforePrint(std::string_view name, Hook h) { hooks_.Set(name, HookEvent::BeforePrint, std::move(h)); }
  void OnGetText(std::string_view name, Hook h) { hooks_.Set(name, HookEvent::GetText, std::move(h)); }
  void OnCalc(std::string_view name, Hook h) { hooks_.Set(name, HookEvent::Calc, std::move(h)); }
  Hooks& GetHooks() { return hooks_; }

  // Where "file" images of the template are looked up.
  void SetImageFolder(std::string folder) { imageFolder_ = std::move(folder); }

  // Paginates with the process's format settings at the time of the call.
  Document Render();
  ExportResult ExportPdf(const std::string& path, const PdfInfo& info = {});
  ExportResult ExportRtf(const std::string& path);
  ExportResult ExportXlsx(const std::string& path);

 private:
  Document RenderLocked();
  template <class Write>
  ExportResult RenderAndWrite(Write write);

  mutable std::mutex mu_;
  Template template_;
  bool loaded_ = false;
  std::string source_;
  PipelineMap pipes_;
  std::vector<std::unique_ptr<Pipeline>> owned_;
  Hooks hooks_;
  std::string imageFolder_;
};

}  // namespace vel::report
