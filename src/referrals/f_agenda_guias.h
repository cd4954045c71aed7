// TfrmAgenda_Guias: books a waiting referral of the regulation queue into a free
// consultation vacancy: unit, professional, specialty and vacancy type chosen, the
// free vacancies from today listed (no absence of the professional, no holiday),
// the patient's checks, a confirmation, the appointment (with its encounter sheet
// when the municipality opens one) saved in one transaction, which marks the
// referral scheduled, and the booking notice. F2 shows the patient's appointments.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAgenda_Guias final : public TForm {
 public:
  explicit TfrmAgenda_Guias(TComponent* owner);
  ~TfrmAgenda_Guias() override;

  TGroupBox gbDetalhes{this, "gbDetalhes", "Detalhes da Solicitação"};
  TLabel lbGuia{this, "lbGuia", "Guia"};
  TEdit edGuia{this, "edGuia"};
  TEdit edMatricula{this, "edMatricula"};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TEdit edCD_MED_SOLICITANTE{this, "edCD_MED_SOLICITANTE"};
  TLabel lbMed_Solicitante{this, "lbMed_Solicitante", "Médico Solicitante"};
  TEdit edMed_Solicitante{this, "edMed_Solicitante"};
  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TEdit edTipo{this, "edTipo"};
  TLabel lbVagaPrioridade{this, "lbVagaPrioridade", "Vaga/Prioridade"};
  TEdit edVagaPrioridade{this, "edVagaPrioridade"};

  TGroupBox gbVaga{this, "gbVaga", "Vaga"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade"};
  TEdit edCd_Unidade{this, "edCd_Unidade"};
  TSpeedButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TEdit edNomeFantasia{this, "edNomeFantasia"};
  TLabel lbEspecialidade{this, "lbEspecialidade", "Especialidade"};
  TEdit edCd_Espec{this, "edCd_Espec"};
  TSpeedButton btnBusca_Especialidade{this, "btnBusca_Especialidade", "..."};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TLabel lbMedico{this, "lbMedico", "Profissional"};
  TEdit edCd_Medico{this, "edCd_Medico"};
  TSpeedButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TEdit edMedico{this, "edMedico"};
  TLabel lbTipo_Vaga{this, "lbTipo_Vaga", "Tipo de Vaga"};
  TEdit edCd_Tipo_Vaga{this, "edCd_Tipo_Vaga"};
  TSpeedButton btnBusca_Tipo_Vaga{this, "btnBusca_Tipo_Vaga", "..."};
  TEdit edTipo_Vaga{this, "edTipo_Vaga"};
  TLabel lbHora{this, "lbHora", "Horário"};
  TEdit edHora{this, "edHora"};
  TComboBox cbHora{this, "cbHora"};
  TButton btnListar{this, "btnListar", "Listar Vagas"};
  TButton btnFechar{this, "btnFechar", "Cancelar"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsBranco{this, "tsBranco"};
  TTabSheet tsVagas{this, "tsVagas"};
  TPanel pnVagas{this, "pnVagas"};
  TDBGrid dbgVagas{this, "dbgVagas"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TCheckBox cbImpressora{this, "cbImpressora", "Direto para Impressora"};
  TCheckBox cbSim{this, "cbSim", "Focar \"SIM\" no Comprovante"};

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  void btnListarClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void edCd_UnidadeExit();
  void edCd_EspecExit();
  void edCd_MedicoExit();
  void edCd_Tipo_VagaExit();

 private:
  void UniFormShow();
  void UniFormClose();
  void FechaLista();
  void Filtros(bool Habilita);
  void Periodos();
  std::string TipoHora, FlagAgendaFA, OutraUnidade, Duplicidade, Futuro, Falta;
  TDateTime Hoje = 0;
  bool mudandoPeriodo_ = false;
  bool buscandoMedico_ = false;  // the professional search runs the leaving rule
};

TfrmAgenda_Guias& frmAgenda_Guias();

}  // namespace vel
