// The layout engine: walks the bands of a template over its pipelines and
// produces the pages of a Document.
#pragma once

#include <map>
#include <string>

#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"
#include "platform/report/document.h"
#include "platform/report/hooks.h"
#include "platform/report/pipeline.h"
#include "platform/report/template.h"

namespace vel::report {

// Pipelines by upper-case name.
using PipelineMap = std::map<std::string, Pipeline*>;

struct RenderOptions {
  std::string imageFolder;  // where "file" images live; empty: file images print blank
  TDateTime now = 0;        // print date and time (0: the clock)
  TFormatSettings formats;  // number and date formats of the print
};

// Throws EReportError naming every pipeline or field the template needs and
// the bound pipelines lack; nothing is rendered then.
void CheckBindings(const Template& t, const PipelineMap& pipes);

Document RenderDocument(const Template& t, const PipelineMap& pipes, const Hooks& hooks, const RenderOptions& opt,
                        TextEngine& text);

}  // namespace vel::report
