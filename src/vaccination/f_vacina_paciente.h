// TfrmVacina_Paciente: one patient's doses vaccine by vaccine: the vaccines with
// VACINA rows on the left, a drawn card per row of the chosen one on the right
// (green applied, red scheduled). A double click on a scheduled dose applies it in
// the control screen; "Nova Aplicação" and "Novo Agendamento" open the control and
// scheduling screens for the patient and vaccine (hidden when the control screen
// opened this one).
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"
#include "vaccination/u_paciente_cartao.h"

namespace vel {

class TfrmVacina_Paciente final : public TForm {
 public:
  explicit TfrmVacina_Paciente(TComponent* owner);
  ~TfrmVacina_Paciente() override;

  // Set by the opener: the patient (0 or less: none), 'S' when opened from the control screen.
  int vNMatricula = 0;
  std::string vControle_Vacinacao;
  int vPonteiro = 0;

  TPanel pnPaciente{this, "pnPaciente"};
  TPacienteCartao Paciente{*this};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgVacinas{this, "dbgVacinas"};
  TDBGrid dbgDoses{this, "dbgDoses"};
  TLabel lblDuplo{this, "lblDuplo", "Duplo clique na Dose Agendada para lançar Administração"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnNovaAplicacao{this, "btnNovaAplicacao", "&Nova Aplicação"};
  TButton btnNovoAgendamento{this, "btnNovoAgendamento", "Novo &Agendamento"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TTimer tmVazio{this, "tmVazio"};
  TClientDataSet cdsVacina{this, "cdsVacina"};
  TDataSource dsVacina{this, "dsVacina"};
  TClientDataSet cdsDose{this, "cdsDose"};
  TDataSource dsDose{this, "dsDose"};

 private:
  void Mostra();
  void CarregaDoses();
  void Pesquisa();
  void DosesDblClick();
  void Abre(const char* Tela, int Tag);
  void DesenhaDose(TColumn& Col, TCellAttribs& a);
};

TfrmVacina_Paciente& frmVacina_Paciente();

}  // namespace vel
