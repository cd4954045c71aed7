// The finders of the agendas: every appointment of one patient, newest first by
// default. TMostraPacienteAgenda is the shape both share (patient code and search,
// "Pesquisa", the grid, "Cancelar"; a double click or Enter on a row confirms it,
// giving back its date); TfrmMostra_Paciente_Consulta lists consultations (future
// ones only when asked, marks for deletion with F8 and deletes them with F5 for
// users allowed to) with the patient's requests not booked yet,
// TfrmMostra_Paciente_Exame service appointments.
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
#include "platform/ui/panel.h"

namespace vel {

class TMostraPacienteAgenda : public TForm {
 public:
  TMostraPacienteAgenda(TComponent* owner, const char* nome, const char* titulo);

  TPanel pnTopo{this, "pnTopo"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TEdit edNomePaciente{this, "edNomePaciente"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgAgendamento{this, "dbgAgendamento"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsProcura{this, "cdsProcura"};
  TDataSource dsProcura{this, "dsProcura"};

  void btnPesquisaClick();

 protected:
  // The query of the patient's appointments and its parameters.
  virtual std::string Consulta(std::vector<std::pair<std::string, Variant>>& Parametros) = 0;
  virtual void AposPesquisa() {}
  void Confirma();
  void edPacienteExit();
};

class TfrmMostra_Paciente_Consulta : public TMostraPacienteAgenda {
 public:
  explicit TfrmMostra_Paciente_Consulta(TComponent* owner);
  TCheckBox cbFuturos{this, "cbFuturos", "Mostrar apenas agendamentos futuros"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TLabel lblExcluir{this, "lblExcluir", "[F8] Seleciona agendamentos a serem excluídos e [F5] Aplica as Exclusões"};
  // The patient's referral guides and requests that no appointment holds yet.
  TPanel pnEncaminhamento{this, "pnEncaminhamento"};
  TLabel lblEncaminhamento{this, "lblEncaminhamento", "Encaminhamentos e Solicitações"};
  TDBGrid dbgEncaminhamento{this, "dbgEncaminhamento"};
  TClientDataSet cdsProcuraEnc{this, "cdsProcuraEnc"};
  TDataSource dsProcuraEnc{this, "dsProcuraEnc"};
  bool PodeExcluir();
  void Marca();
  void AplicaExclusoes();

 protected:
  std::string Consulta(std::vector<std::pair<std::string, Variant>>& Parametros) override;
  void AposPesquisa() override;
};

class TfrmMostra_Paciente_Exame : public TMostraPacienteAgenda {
 public:
  explicit TfrmMostra_Paciente_Exame(TComponent* owner);

 protected:
  std::string Consulta(std::vector<std::pair<std::string, Variant>>& Parametros) override;
};

TfrmMostra_Paciente_Consulta& frmMostra_Paciente_Consulta();
TfrmMostra_Paciente_Exame& frmMostra_Paciente_Exame();

}  // namespace vel
