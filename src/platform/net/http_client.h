// A small HTTP client over libcurl for the outside services: GETs, JSON posts and
// multipart uploads, with connect and total time-outs and the caller's headers.
// Peers and host names are always checked, over TLS 1.2 or later; CAFile names
// the authorities to trust in place of the system's (a setting of the service). Every service has
// a configurable base address, so tests point it at a local server.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/errors.h"

namespace vel::net {

class EHttpError : public Exception {
 public:
  EHttpError(const std::string& msg, long status = 0) : Exception(msg), Status(status) {}
  long Status;  // 0: no answer (connection, timeout)
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

struct MultipartPart {
  std::string name = {};
  std::string value = {};     // a text field, or
  std::string filePath = {};  // a file sent with its name and content type
  std::string contentType = {};
};

class HttpClient {
 public:
  std::vector<std::pair<std::string, std::string>> Headers;
  long TimeoutSeconds = 60;        // the whole exchange
  long ConnectTimeoutSeconds = 10;  // reaching the peer
  std::string CAFile;               // PEM file of trusted authorities; empty: the system's

  // The answer of any status; EHttpError only when there is none (refused,
  // time-out, TLS failure).
  HttpResponse Get(const std::string& url) const;
  // Throw EHttpError when there is no answer or the status is not 2xx.
  HttpResponse PostJson(const std::string& url, const std::string& json) const;
  HttpResponse PostMultipart(const std::string& url, const std::vector<MultipartPart>& parts) const;
};

// base + "/" + path, with one slash between them.
std::string JoinUrl(const std::string& base, const std::string& path);

}  // namespace vel::net
