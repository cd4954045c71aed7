// TfrmRel_Etiqueta_Ficha: one 100 x 50 mm label per existing encounter sheet of a
// range of the working unit ("rpt_etiqueta_ficha", stored layout "FICETQ" or the
// built-in one). Callers may preset edFichaDe/edFichaAte and deFichaDe/deFichaAte.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmRel_Etiqueta_Ficha final : public TForm {
 public:
  explicit TfrmRel_Etiqueta_Ficha(TComponent* owner);

  TClientDataSet cdsRel{this, "cdsRel"};
  TClientDataSet cdsAcomp{this, "cdsAcomp"};
  report::DataSetPipeline ppRel{"ppRel", cdsRel};
  report::DataSetPipeline ppAcomp{"Acomp", cdsAcomp};
  TReport repEtiqueta{this, "repEtiqueta"};

  TEdit edFichaDe{this, "edFichaDe"};
  TButton btnBusca_Ficha_De{this, "btnBusca_Ficha_De", "..."};
  TEdit deFichaDe{this, "deFichaDe"};
  TEdit edFichaAte{this, "edFichaAte"};
  TButton btnBusca_Ficha_Ate{this, "btnBusca_Ficha_Ate", "..."};
  TEdit deFichaAte{this, "deFichaAte"};
  TCheckBox chDireto{this, "chDireto", "Direto na Impressora"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void btnImprimirClick();

 private:
  bool ConfereFicha(TEdit& Numero, TEdit& Nome);
  void BuscaFicha(TEdit& Numero, TEdit& Nome);
  bool AbreEtiquetas();
  void LeAcompanhantes(const Variant& Unidade, const Variant& NFicha);
  std::string TemplateEtiqueta() const;
};

TfrmRel_Etiqueta_Ficha& frmRel_Etiqueta_Ficha();

}  // namespace vel
