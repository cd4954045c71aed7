// A small HTTP client over libcurl for the outside services: JSON posts and
// multipart uploads, with a timeout and the caller's headers. Every service has
// a configurable base address, so tests point it at a local server.
#pragma once

#include <string>
#include <string_view>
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
  // The answer's header lines, name and value, in order.
  std::vector<std::pair<std::string, std::string>> headers;
  // The first header of that name, compared without case; empty when none.
  std::string Header(std::string_view name) const;
};

struct MultipartPart {
  std::string name = {};
  std::string value = {};     // a text field, or
  std::string filePath = {};  // a file sent with its name and content type
  std::string contentType = {};
  std::string encoding = {};  // Content-Transfer-Encoding of the part ("8bit"); empty: none
};

class HttpClient {
 public:
  std::vector<std::pair<std::string, std::string>> Headers;
  long TimeoutSeconds = 60;

  // Throw EHttpError when there is no answer or the status is not 2xx.
  HttpResponse PostJson(const std::string& url, const std::string& json) const;
  HttpResponse PostMultipart(const std::string& url, const std::vector<MultipartPart>& parts) const;

  // Certificates of the authorities trusted for HTTPS (a PEM file); empty: the system's.
  std::string CaFile;
  // When above 0, the time-out in milliseconds, in place of TimeoutSeconds.
  long TimeoutMs = 0;
  // Time to reach the peer (0: libcurl's default), within the whole time-out.
  long ConnectTimeoutSeconds = 0;
  // A TLS client certificate with its key: PKCS#12 bytes and their password, handed
  // over from memory (never through a file). Empty: none is offered.
  std::string ClientCertificateP12;
  std::string ClientCertificatePassword;
  // Content encodings offered, and decoded in the answer ("gzip, deflate, br"); empty:
  // none offered.
  std::string AcceptEncoding;
  // Any status is an answer: only a missing answer (connection, time-out) throws.
  // A redirect is an answer too: it is never followed.
  // A body goes with its content type; GET and DELETE usually send none.
  HttpResponse Send(const std::string& method, const std::string& url, const std::string& body = {},
                    const std::string& contentType = {}) const;
  HttpResponse Get(const std::string& url) const { return Send("GET", url); }
  HttpResponse Put(const std::string& url, const std::string& json) const {
    return Send("PUT", url, json, "application/json");
  }
  HttpResponse Delete(const std::string& url) const { return Send("DELETE", url); }
};

// The content type of a file sent by its name's extension ("application/octet-stream"
// when unknown).
std::string ContentTypeOfFile(const std::string& path);

// base + "/" + path, with one slash between them.
std::string JoinUrl(const std::string& base, const std::string& path);

}  // namespace vel::net
