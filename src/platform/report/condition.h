// Evaluation of the declarative print conditions ("printWhen").
#pragma once

#include <functional>

#include "platform/report/template.h"

namespace vel::report {

// `read` gives the current value of a field reference.
bool EvalCondition(const Condition& c, const std::function<Variant(const DataRef&)>& read);

}  // namespace vel::report
