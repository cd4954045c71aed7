/*
 * Sends HTTP requests through libcurl, with a new easy handle for each call. The public methods
 * put the request's headers and body on an Easy and pass it to Transfer, which sets the options
 * common to every request, runs it and gathers status, headers and body into an HttpResponse.
 * PostJson and PostMultipart go through Perform, which turns a status outside 200 to 299 into
 * EHttpError, while Send calls Transfer directly and returns the status as it came. Only the
 * libcurl initialisation outlives a call, so connections are not reused between requests.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

namespace vel::net {

namespace {

// Runs before an Easy is made. Threads that send their first request together wait here for a
// single curl_global_init.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body may arrive in several pieces, so each is appended. Returning a count other than the one
// received would make libcurl abort the transfer.
size_t Collect(char* data, size_t size, size_t n, void* user) {
  static_cast<std::string*>(user)->append(data, size * n);
  return size * n;
}

std::string TrimHeader(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  // The trailing blanks are gone by now, so a string of blanks only is already empty and substr(0)
  // is still valid.
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// One header line of the answer ("Name: value"); the status line starts them anew.
size_t CollectHeader(char* data, size_t size, size_t n, void* user) {
  auto& h = *static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
  const std::string line(data, size * n);
  if (line.rfind("HTTP/", 0) == 0) h.clear();
  else if (size_t c = line.find(':'); c != std::string::npos)
    h.emplace_back(TrimHeader(line.substr(0, c)), TrimHeader(line.substr(c + 1)));
  return size * n;
}

// Owns the handle and its header list and frees both on every way out, exceptions included.
// libcurl does not copy the list, so the Easy must live until the transfer ends; it is passed by
// reference because its destructor frees both pointers.
struct Easy {
  CURL* h;
  curl_slist* headers = nullptr;
  Easy() : h(curl_easy_init()) {
    if (!h) throw EHttpError("Não foi possível iniciar o cliente HTTP.");
  }
  ~Easy() {
    curl_slist_free_all(headers);
    curl_easy_cleanup(h);
  }
  // curl_slist_append copies the text, so a temporary string may be passed.
  void Header(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }
};

// The answer, whatever its status; throws only when there is none.
HttpResponse Transfer(Easy& e, const std::string& url, const HttpClient& c) {
  HttpResponse r;
  // Starts zeroed, so that after a failure without details err[0] is 0 and the general text of
  // curl_easy_strerror is used instead.
  char err[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(e.h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e.h, CURLOPT_HTTPHEADER, e.headers);
  curl_easy_setopt(e.h, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(e.h, CURLOPT_WRITEDATA, &r.body);
  curl_easy_setopt(e.h, CURLOPT_HEADERFUNCTION, CollectHeader);
  curl_easy_setopt(e.h, CURLOPT_HEADERDATA, &r.headers);
  // A 302 therefore reaches the caller as it is: Send returns it, and Perform throws, since 302 is
  // above 299.
  curl_easy_setopt(e.h, CURLOPT_FOLLOWLOCATION, 0L);
  if (c.ConnectTimeoutSeconds > 0) curl_easy_setopt(e.h, CURLOPT_CONNECTTIMEOUT, c.ConnectTimeoutSeconds);
  // TimeoutMs wins when set: 1500 gives 1.5 seconds even while TimeoutSeconds holds its default of
  // 60.
  if (c.TimeoutMs > 0) curl_easy_setopt(e.h, CURLOPT_TIMEOUT_MS, c.TimeoutMs);
  else curl_easy_setopt(e.h, CURLOPT_TIMEOUT, c.TimeoutSeconds);
  if (!c.CaFile.empty()) curl_easy_setopt(e.h, CURLOPT_CAINFO, c.CaFile.c_str());
  if (!c.ClientCertificateP12.empty()) {
    // CURL_BLOB_COPY makes libcurl keep its own copy of the bytes, so `cert` may go out of scope
    // before the transfer runs.
    curl_blob cert{const_cast<char*>(c.ClientCertificateP12.data()), c.ClientCertificateP12.size(), CURL_BLOB_COPY};
    curl_easy_setopt(e.h, CURLOPT_SSLCERT_BLOB, &cert);
    curl_easy_setopt(e.h, CURLOPT_SSLCERTTYPE, "P12");
    curl_easy_setopt(e.h, CURLOPT_KEYPASSWD, c.ClientCertificatePassword.c_str());
  }
  if (!c.AcceptEncoding.empty()) curl_easy_setopt(e.h, CURLOPT_ACCEPT_ENCODING, c.AcceptEncoding.c_str());
  // Keeps libcurl from using signals for its time-outs, which would disturb a process with several
  // threads.
  curl_easy_setopt(e.h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e.h, CURLOPT_ERRORBUFFER, err);
  curl_easy_setopt(e.h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Certificates and host names are checked (libcurl's defaults, kept explicit) and
  // nothing older than TLS 1.2 is spoken.
  curl_easy_setopt(e.h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e.h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e.h, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
  CURLcode rc = curl_easy_perform(e.h);
  // The exception keeps its default status 0, which callers can tell from the real status that
  // Perform puts in its own.
  if (rc != CURLE_OK)
    throw EHttpError("Falha na comunicação com " + url + ": " + (err[0] ? std::string(err) : curl_easy_strerror(rc)));
  curl_easy_getinfo(e.h, CURLINFO_RESPONSE_CODE, &r.status);
  return r;
}

// A 204 passes; a 404 throws with the status and at most the first 500 bytes of the body, where
// services often explain the refusal.
HttpResponse Perform(Easy& e, const std::string& url, const HttpClient& c) {
  HttpResponse r = Transfer(e, url, c);
  if (r.status < 200 || r.status > 299)
    throw EHttpError("O serviço respondeu " + std::to_string(r.status) + " em " + url + ": " + r.body.substr(0, 500),
                     r.status);
  return r;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
  auto igual = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative values, which a plain char
    // above 127 can be.
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
  };
  for (const auto& [k, v] : headers)
    if (igual(k, name)) return v;
  return {};
}

std::string JoinUrl(const std::string& base, const std::string& path) {
  std::string b = base, p = path;
  while (!b.empty() && b.back() == '/') b.pop_back();
  while (!p.empty() && p.front() == '/') p.erase(0, 1);
  return b + "/" + p;
}

HttpResponse HttpClient::PostJson(const std::string& url, const std::string& json) const {
  GlobalInit();
  Easy e;
  e.Header("Content-Type: application/json; charset=utf-8");
  e.Header("Accept: application/json");
  for (auto& [k, v] : Headers) e.Header(k + ": " + v);
  curl_easy_setopt(e.h, CURLOPT_POST, 1L);
  // libcurl keeps only the pointer, so `json` must stay unchanged until Perform returns. The
  // explicit size on the next line keeps a zero byte from cutting the body short.
  curl_easy_setopt(e.h, CURLOPT_POSTFIELDS, json.c_str());
  curl_easy_setopt(e.h, CURLOPT_POSTFIELDSIZE, static_cast<long>(json.size()));
  return Perform(e, url, *this);
}

HttpResponse HttpClient::PostMultipart(const std::string& url, const std::vector<MultipartPart>& parts) const {
  GlobalInit();
  Easy e;
  e.Header("Accept: application/json");
  for (auto& [k, v] : Headers) e.Header(k + ": " + v);
  // Declared after `e`, so it is freed after the transfer but before the handle it was made for.
  // The multipart Content-Type is not among the headers above because libcurl writes it with the
  // boundary it chooses.
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(e.h), curl_mime_free);
  for (const MultipartPart& p : parts) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_name(part, p.name.c_str());
    // A file path takes precedence over `value`. libcurl reads the file during the transfer and
    // sends its base name as the file name.
    if (!p.filePath.empty()) {
      if (curl_mime_filedata(part, p.filePath.c_str()) != CURLE_OK)
        throw EHttpError("Arquivo não encontrado: " + p.filePath);
    } else {
      curl_mime_data(part, p.value.data(), p.value.size());
    }
    if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
    if (!p.encoding.empty()) curl_mime_encoder(part, p.encoding.c_str());
  }
  curl_easy_setopt(e.h, CURLOPT_MIMEPOST, mime.get());
  return Perform(e, url, *this);
}

HttpResponse HttpClient::Send(const std::string& method, const std::string& url, const std::string& body,
                              const std::string& contentType) const {
  GlobalInit();
  Easy e;
  if (!contentType.empty()) e.Header("Content-Type: " + contentType);
  for (auto& [k, v] : Headers) e.Header(k + ": " + v);
  if (method == "GET") {
    curl_easy_setopt(e.h, CURLOPT_HTTPGET, 1L);
  } else {
    // POSTFIELDS below already makes the request a POST; for another method this replaces the verb
    // alone.
    if (method != "POST") curl_easy_setopt(e.h, CURLOPT_CUSTOMREQUEST, method.c_str());
    // An empty POST or PUT still sets its fields and so announces a length of 0, while a DELETE
    // without a body sends none. For GET a given body is ignored.
    if (!body.empty() || method == "POST" || method == "PUT") {
      curl_easy_setopt(e.h, CURLOPT_POSTFIELDS, body.c_str());
      curl_easy_setopt(e.h, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
  }
  return Transfer(e, url, *this);
}

std::string ContentTypeOfFile(const std::string& path) {
  static const std::pair<const char*, const char*> kTipos[] = {
      {".pdf", "application/pdf"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".txt", "text/plain"},
      {".xml", "application/xml"},
      {".json", "application/json"},
      {".zip", "application/zip"},
      {".rtf", "application/rtf"},
      {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}};
  std::string ext;
  // The dot must come after the last slash: "/a.b/file" has no extension and gets the default
  // type, while "X.PDF" is looked up as ".pdf".
  if (size_t dot = path.rfind('.'); dot != std::string::npos && path.find('/', dot) == std::string::npos)
    for (char ch : path.substr(dot)) ext += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (auto& [e, t] : kTipos)
    if (ext == e) return t;
  return "application/octet-stream";
}

}  // namespace vel::net
