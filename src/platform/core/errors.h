// Exception classes, one per kind of failure: error translation tells them apart by
// class and by text, so a new kind gets its own class rather than a new text.
#pragma once

#include <stdexcept>
#include <string>

namespace vel {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& msg) : std::runtime_error(msg) {}
  std::string Message() const { return what(); }
};

// Stops an operation silently: handlers raise it after showing their own message,
// the UI layer swallows it.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// A text or number that cannot become the value asked for ("'x' is not a valid date").
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Dataset-layer errors ("Field 'X' not found", "Dataset not in edit or insert mode").
class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
};

// An error of the database server or client library, with Firebird's codes.
class EFirebirdError : public EDatabaseError {
 public:
  EFirebirdError(const std::string& msg, long gdsCode, int sqlCode)
      : EDatabaseError(msg), ErrorCode(gdsCode), SQLCode(sqlCode) {}
  long ErrorCode;  // the first isc_ code of the status vector (e.g. 335544466 foreign key)
  int SQLCode;     // the legacy SQLCODE (e.g. -530)
};

// A record that the provider could not write, handed to OnUpdateError and reconcile.
class EUpdateError : public EDatabaseError {
 public:
  EUpdateError(const std::string& msg, long errorCode = 0, int sqlCode = 0)
      : EDatabaseError(msg), ErrorCode(errorCode), SQLCode(sqlCode) {}
  long ErrorCode;
  int SQLCode;
};

}  // namespace vel
