// Server: the one port of the process, HTTP and WebSocket (plain or TLS).
//
//   GET /            the page (a new session unless the cookie names a live one
//                    and the URL has no parameters); the session id travels in
//                    an HttpOnly, SameSite=Strict cookie
//   GET /dist/...    the bundled browser client
//   GET /download/<token>/<name>, GET /cache/<name>   the session's files
//   POST /upload/<control>                             a file for a TFileUpload
//   GET /ws          the event channel of the cookie's session
//   anything else    the static folder (css, js, imgs)
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/ui/server_settings.h"

namespace vel {

class TApplication;

class Server {
 public:
  Server(TApplication& app, ServerSettings settings);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds the port and starts the threads; throws when the port cannot be used.
  void Start();
  // Blocks until Stop() (from another thread or a signal handler's thread).
  void Wait();
  void Stop();
  // "http://127.0.0.1:8080", "http://[::1]:8080" (the port actually bound).
  std::string Url() const;
  int Port() const;
  size_t SessionCount() const;
  // Ends now the sessions that would be idle past their time `ahead` from now
  // (the server does it by itself every few seconds; tests step the time with
  // it). Returns how many ended; they have ended when it returns.
  size_t ExpireIdle(std::chrono::seconds ahead);
  // The same with no step: after moving the test clock.
  void ExpireIdleSessions();
  // Extra file types of the static folder ("rem" -> "text").
  void AddMimeType(std::string extension, std::string type);

  struct Impl;  // the connections' side, in server.cpp

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vel
