// TdmiFichaPreenchida: the filled encounter sheet of the session's unit (patient,
// attendance, triage, the SOAP texts, diagnoses, procedures and every document of
// the encounter), printed with the layout of its sheet type (TIPOFICHA.
// LAYOUT_PREENCHIDO) or the one a caller names, and kept as a PDF in the
// stored-PDF folder (FICHA_<unit>-<sheet>.pdf) and in FICHAATENDIMENTO_PDF for the
// signature. One per session; the caller's fields keep their values between prints:
//
//   TdmiFichaPreenchida& m = dmiFichaPreenchida();
//   m.Ficha = 89; m.Layout = ""; m.DiretoImpressora = false;
//   m.Imprimir();
//
// Pipelines (the names layouts bind): FichaAtendimento, Procedimentos, CIDs,
// Enfermagem, Cab, Receitas, Prescricoes, Atestados, SADTs, Guias, LMEs, Vacinas,
// Evolucoes, Customizados, Oftalmo.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"
#include "reports/framework/u_thread_gerar_pdf.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

class TdmiFichaPreenchida : public TDataModule, public IFichaPreenchidaPdf {
 public:
  explicit TdmiFichaPreenchida(TComponent* owner);
  ~TdmiFichaPreenchida() override;

  int Ficha = 0;
  std::string Layout;  // overrides the sheet type's layout when not blank
  bool DiretoImpressora = false;
  std::string Arquivo, ArquivoCache;  // the stored PDF last shown

  // The sheet printed, or its stored PDF shown once it is final (stored on an
  // earlier day, or signed).
  void Imprimir();
  // Renders the sheet with its type's layout into the stored-PDF folder and keeps
  // it in FICHAATENDIMENTO_PDF; the file's full name. Empty, after telling why,
  // when nothing was written or stored. A signed sheet is not made again.
  std::string GerarPDF();
  // Every dataset opened empty, so that the layout manager knows all fields.
  void CarregarCampos();
  // The layout manager of "FA_PREENCHIDA" on the module's report.
  void AbreLayout(const std::string& Titulo);
  // At the session's end: the sheet's PDF is stored (when the municipality asks it).
  void DoDestroy();

  // The job of the PDF at the session's end.
  void DefineFicha(int f) override { Ficha = f; }
  std::string GerarPDF(const std::string&) override { return GerarPDF(); }

  // The built-in design.
  static std::string_view TemplateFichaPreenchida();
  // Where the sheet's PDF is kept (signed: ending in "_cert.pdf").
  static std::string ArquivoPdf(const std::string& Unidade, int Ficha, bool Assinado);

  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TClientDataSet cdsProFic{this, "cdsProFic"};
  TClientDataSet cdsCIDFic{this, "cdsCIDFic"};
  TClientDataSet cdsEnf{this, "cdsEnf"};
  TClientDataSet cdsRecFic{this, "cdsRecFic"};
  TClientDataSet cdsPreFic{this, "cdsPreFic"};
  TClientDataSet cdsAteFic{this, "cdsAteFic"};
  TClientDataSet cdsExaFic{this, "cdsExaFic"};
  TClientDataSet cdsGuiaFic{this, "cdsGuiaFic"};
  TClientDataSet cdsLMEFic{this, "cdsLMEFic"};
  TClientDataSet cdsVacFic{this, "cdsVacFic"};
  TClientDataSet cdsEvoFic{this, "cdsEvoFic"};
  TClientDataSet cdsCustFic{this, "cdsCustFic"};
  TClientDataSet cdsOftFic{this, "cdsOftFic"};
  TReport FichaPreenchida{this, "FichaPreenchida"};

 private:
  enum class TUso { Imprimir, GerarPDF, Campos };
  void AbreDados(TUso uso);
  void Fecha();
  // The named layout over the built-in design (a name no row bears, or a layout
  // that does not load, prints the built-in one).
  void CarregaLayout(const std::string& nome);
  // A message, or the server log while the session ends.
  void Avisa(const std::string& texto);
  std::string SemLayout() const;
  std::vector<std::unique_ptr<report::DataSetPipeline>> pipelines_;
  bool terminando_ = false;
};

TdmiFichaPreenchida& dmiFichaPreenchida();

}  // namespace vel
