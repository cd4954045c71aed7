// Errors of the report engine. Messages are Portuguese: they reach the user
// through the print routine's error message.
#pragma once

#include "platform/core/errors.h"

namespace vel::report {

// A report that cannot be printed: a pipeline or field the template names is not
// bound, a barcode value the symbology refuses, a file that cannot be written.
class EReportError : public Exception {
 public:
  using Exception::Exception;
};

// A template of ours that is malformed or invalid (the message says where).
class ETemplateError : public EReportError {
 public:
  using EReportError::EReportError;
};

// Something that is not a template of ours at all (an old binary template, an
// XML file, text of another program): the caller falls back to its built-in one.
class EForeignTemplate : public ETemplateError {
 public:
  using ETemplateError::ETemplateError;
};

}  // namespace vel::report
