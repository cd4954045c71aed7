// TfrmCarteira_Nacional: a patient's vaccination card on the complete national
// calendar: a row per calendar vaccine (its header cell, then its doses with the
// date the patient received each, from the e-SUS sheets and the local rows mapped to
// national codes, or "ATRASADA" past the dose's age band) and a tab of the
// applications outside the calendar. From the menu the user picks the patient; a
// caller that loads the patient first opens it to pick a dose ("Salvar").
#pragma once

#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "platform/report/dataset_pipeline.h"
#include "reports/framework/u_report.h"
#include "vaccination/u_carteira_vacinacao.h"
#include "vaccination/u_paciente_cartao.h"

namespace vel {

// What the card reads of the calendar and of one patient, in one attachment and one
// read-only transaction: the calendar's vaccines and the doses of the sex's code (1
// female, 0 otherwise), the patient's e-SUS and local doses, the age bands (only
// with a birth date) and the applications outside the calendar.
struct TLeiturasCarteira {
  TDataPacket Vacinas, Doses, Fichas, Locais, Faixas, Outras;
};
TLeiturasCarteira LeCarteiraNacional(int CodigoSexo, int Matricula, bool ComFaixas);

class TfrmCarteira_Nacional final : public TForm {
 public:
  explicit TfrmCarteira_Nacional(TComponent* owner);
  ~TfrmCarteira_Nacional() override;

  // True: no progress mask while the card builds (the e-SUS frame shows its own).
  bool ChamadaPorOutraTela = false;
  unsigned Cor = kCorCartaoFeminino;

  TPanel pnPaciente{this, "pnPaciente"};
  TPacienteCartao Paciente{*this};
  TButton btnCarteirinha{this, "btnCarteirinha", "..."};
  TPageControl pgcCarteira{this, "pgcCarteira"};
  TTabSheet tsCalendario{this, "tsCalendario", "  Calendário Nacional Completo  "};
  TTabSheet tsOutras{this, "tsOutras", "  Outras Vacinas  "};
  TDBGrid dbgCarteira{this, "dbgCarteira"};
  TDBGrid dbgLista{this, "dbgLista"};
  TLabel lblNota{this, "lblNota",
                 "Esta aba mostra somente as vacinas fora do Calendário Nacional Completo ou cujo mapeamento de vacina e "
                 "dose do e-SUS não está configurado no cadastro de vacinas."};
  TPanel pnPadrao{this, "pnPadrao"};
  TButton btnRegistrar{this, "btnRegistrar", "Registrar Doses Anteriores"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnSelecao{this, "pnSelecao"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsGrid{this, "cdsGrid"};
  TDataSource dsGrid{this, "dsGrid"};
  TClientDataSet cdsOutras{this, "cdsOutras"};
  TDataSource dsOutras{this, "dsOutras"};
  // The print: every cell (the sex's filter and the grid's omitted rows aside) and,
  // for the built-in layout, the calendar's rows of up to five doses.
  TClientDataSet cdsAux{this, "cdsAux"};
  TClientDataSet cdsLinhas{this, "cdsLinhas"};
  TReport repCarteira{this, "repCarteira"};

  // The card's cells (cdsDoses): every calendar cell, the male filter aside.
  const std::vector<TCelulaNacional>& Celulas() const { return celulas_; }
  // The chosen cell (none: nullptr), as "Salvar" gives it back.
  const TCelulaNacional* CelulaAtual() const;
  // Builds the card of the loaded patient.
  void CarregaCarteira();

 private:
  void Mostra();
  void CelulaClick(TColumn& Col);
  void DesenhaCelula(TColumn& Col, TCellAttribs& a);
  void OutrasDblClick();
  void Registrar();
  void Imprimir();
  const TCelulaNacional* Celula(const std::string& Posicao) const;
  std::vector<TCelulaNacional> celulas_;
  std::string atual_;  // the position of the chosen cell
  bool masculino_ = false;
  report::DataSetPipeline ppDoses_, ppLinhas_, ppPaciente_;
};

TfrmCarteira_Nacional& frmCarteira_Nacional();

}  // namespace vel
