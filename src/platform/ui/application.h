// TApplication: what the system plugs into the UI layer, one per process.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace vel {

class Session;
class TForm;

class TApplication {
 public:
  std::string Title = "Velantrio";
  // Runs first in every new session (reads the start parameters ...).
  std::function<void(Session&)> OnSessionStart;
  // The session's main form (usually its accessor); shown after OnSessionStart.
  // Closing it ends the session.
  std::function<TForm&(Session&)> MainForm;
  // An exception that left a handler (EAbort is swallowed before). The default
  // shows its text in an error message box.
  std::function<void(Session&, const std::exception&)> OnException;
  // Style sheets and scripts of the static folder that every page loads, in order
  // ("css/marundel.css?v=...", "js/WSPainel.js").
  std::vector<std::string> CustomFiles;
  // The developer mode: the server also gives out the client's source maps.
  bool DeveloperMode = false;
  // Where sessions keep their temporary files (one folder each).
  std::string TempFolder = "var/temp";

  // Texts the browser shows for the session's end and the lost connection.
  std::string SessionEndedText = "Sessão da Web encerrada.";
  std::string SessionExpiredText = "Sessão inválida... tempo da sessão expirou.";

  // Request time-out of the browser (ms): an event this long without a word
  // from the server makes the browser probe the channel and, when it is dead,
  // open it again.
  int RequestTimeoutMs = 30000;
  // Pages (HTML) the browser shows for an exception the server could not serve
  // (HTTP), an invalid or expired session and the session's end, with the
  // placeholders "[###message###]" (put in as text) and "[###url###]" (the
  // restart address). Empty: a plain box with the message.
  std::string ExceptionPage, InvalidSessionPage, SessionEndedPage;
  // The page with its placeholders filled (the message escaped), for the server.
  static std::string FillPage(const std::string& page, const std::string& message, const std::string& url);

  void HandleException(Session& s, const std::exception& e) const;
};

}  // namespace vel
