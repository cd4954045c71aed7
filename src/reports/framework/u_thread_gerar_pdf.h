// Thread_Gerar_PDF: the PDF of a filled encounter sheet, made after the print
// module of filled sheets is done with it. It runs as a later event of the same
// session, on the session's own executor: it uses the session's print module and
// data module as any event does, never beside another event of the session.
// A failure is written to the server log; no PDF is stored then.
#pragma once

#include <functional>
#include <string>

namespace vel {

// What the job needs of the session's print module of filled sheets.
class IFichaPreenchidaPdf {
 public:
  virtual ~IFichaPreenchidaPdf() = default;
  virtual void DefineFicha(int Ficha) = 0;
  // Renders the sheet to a PDF and stores it; returns the file's name.
  virtual std::string GerarPDF(const std::string& vFicha) = 0;
};

class Thread_Gerar_PDF {
 public:
  std::string Ficha;  // the sheet number, as text

  // How the running session's module is reached (the print module's library
  // sets it at start); nullptr from it: nothing is done.
  using TObtemModulo = std::function<IFichaPreenchidaPdf*()>;
  static void DefineModulo(TObtemModulo obtem);

  // Posts the job to the running session; it runs after the current event.
  void Start() const;
  // The job itself, inside the session.
  static void Execute(const std::string& Ficha);
};

}  // namespace vel
