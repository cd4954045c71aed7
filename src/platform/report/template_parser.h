// Reads a template in our JSON format (FORMAT.md) and checks its structure.
#pragma once

#include <string_view>

#include "platform/report/template.h"

namespace vel::report {

// Throws EForeignTemplate for anything that is not a template of ours (binary
// data, XML, JSON without our format mark) and ETemplateError, naming the place,
// for a template of ours that is malformed, of a newer version or inconsistent.
Template ParseTemplate(std::string_view text);

// True when the text carries our format mark: a stored layout of ours, even if
// it will not parse. Used by callers that list layouts.
bool IsOurTemplate(std::string_view text);

}  // namespace vel::report
