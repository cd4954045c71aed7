// The odontogram of the dental screens' tab "3 - Odontograma": the chart grid of
// the patient's teeth drawn on the server, the procedures of the chosen tooth and
// the tooth menu of characteristics (a right click). The first screen stores a
// characteristic per tooth at once and has the whole-mouth switches; the second
// keeps dated odontograms: the dates newest first (only the newest editable), the
// header's switches, a tooth's conditions under their rules, its faces and notes,
// and duplication for the attendance. The controls are made on the screen, inside
// its panel pnOdonto, so that they answer by name as the screen's own.
#pragma once

#include <memory>
#include <vector>

namespace vel {

class TClientDataSet;
class TForm;
class TPanel;

class TAbaOdontograma {
 public:
  TAbaOdontograma(TForm& Tela, TPanel& Painel, bool Datado);
  ~TAbaOdontograma();

  // The consultation loaded (the shared cdsPos on the sheet): the patient's chart,
  // and the dated odontograms (the first one stored when the patient has none).
  void Carrega();
  // The chart read again (after the consultation's save or print).
  void MontaOdontograma();
  // The dated odontogram's pending tooth row and header, posted, for the
  // consultation's own save (none on the first screen).
  std::vector<TClientDataSet*> Pendentes();
  // The consultation saved them: the dates and the chart as stored.
  void AposGravar();
  // The focus target of the tab.
  void Foca();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace vel
