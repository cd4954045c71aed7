// TfrmIndicadores_Motivo: why a patient is in an indicator's denominator. One page
// per indicator group, without tabs; the panel fills the page's dataset with the
// patient's rows (TIndicadores::Motivo), shows that page and the dialog.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// A page with the patient over the rows of its denominator's reasons.
struct TPaginaMotivo {
  TPaginaMotivo(TComponent* owner, int n, const char* rodape);
  ~TPaginaMotivo();
  TPanel pnPaciente;
  TLabel lblPaciente, lblCNS, lblCPF;
  TDBEdit edPaciente, edCNS, edCPF;
  TDBGrid dbgMotivo;
  TLabel lblRodape;
};

class TfrmIndicadores_Motivo : public TForm {
 public:
  explicit TfrmIndicadores_Motivo(TComponent* owner);
  ~TfrmIndicadores_Motivo() override;

  TPageControl pgcIndicador{this, "pgcIndicador"};
  TTabSheet tsI123{this, "tsI123"}, tsI4{this, "tsI4"}, tsI5{this, "tsI5"}, tsI6{this, "tsI6"}, tsI7{this, "tsI7"};
  TClientDataSet cdsI123{this, "cdsI123"}, cdsI4{this, "cdsI4"}, cdsI5{this, "cdsI5"}, cdsI6{this, "cdsI6"},
      cdsI7{this, "cdsI7"};
  TDataSource dsI123{this, "dsI123"}, dsI4{this, "dsI4"}, dsI5{this, "dsI5"}, dsI6{this, "dsI6"}, dsI7{this, "dsI7"};
  TPaginaMotivo I6{this, 6,
                   "   Denominador = Pacientes Atendidos com CIAP/CID referentes à Hipertensão Arterial dentro do "
                   "Último Ano."},
      I7{this, 7, "   Denominador = Pacientes Atendidos com CIAP/CID referentes à Diabetes dentro do Último Ano."};

 private:
  void UniFormCreate();
};

TfrmIndicadores_Motivo& frmIndicadores_Motivo();

}  // namespace vel
