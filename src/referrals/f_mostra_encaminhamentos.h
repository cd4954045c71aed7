// TfrmMostra_Encaminhamentos: a patient's referrals without a booking, one at a
// time. The caller fills cdsProcura and shows it when there are rows.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vel {

// The form owns both the dataset and the controls that display it. Closing it by any button frees
// all of them at once.
class TfrmMostra_Encaminhamentos final : public TForm {
 public:
  explicit TfrmMostra_Encaminhamentos(TComponent* owner);
  ~TfrmMostra_Encaminhamentos() override;

  // Public so that the caller can fill it. The rows need each field bound in the constructor, from
  // NMATRICULA to MEDICO_AGENDADO, and NMATRICULA also drives the name lookup.
  TClientDataSet cdsProcura{this, "cdsProcura"};
  // Declared after cdsProcura, so it is destroyed before the dataset it points to; keep this
  // order.
  TDataSource dsProcura{this, "dsProcura"};
  TLabel lbMatricula{this, "lbMatricula", "Matrícula"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TLabel lbNome{this, "lbNome", "Nome do Paciente"};
  // A plain edit and not a bound one: its text comes from a separate query, so moving the cursor
  // does not change it unless Mostra runs.
  TEdit edNOME{this, "edNOME"};
  TLabel lbData{this, "lbData", "Data Guia"};
  TDBDateEdit dbeDT_GUIA_ENCA{this, "dbeDT_GUIA_ENCA"};
  TLabel lbTipo{this, "lbTipo", "Tipo de Encaminhamento"};
  TDBEdit dbeDESCRICAO{this, "dbeDESCRICAO"};
  TLabel lbLocal{this, "lbLocal", "Local"};
  TDBEdit dbeLUGAR{this, "dbeLUGAR"};
  TLabel lbSituacao{this, "lbSituacao", "Situação"};
  TDBEdit dbeDE_ENCA_STATUS{this, "dbeDE_ENCA_STATUS"};
  TLabel lbProcedimento{this, "lbProcedimento", "Procedimento"};
  TDBEdit dbePROCED{this, "dbePROCED"};
  TLabel lbMedico{this, "lbMedico", "Médico"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lbAgendamento{this, "lbAgendamento", "Data/Hora Agendamento"};
  TDBDateEdit dbeDATA_AGENDADA{this, "dbeDATA_AGENDADA"};
  TDBEdit dbeHORA_AGENDADA{this, "dbeHORA_AGENDADA"};
  TLabel lbMedicoAgendado{this, "lbMedicoAgendado", "Médico Agendado"};
  TDBEdit dbeMEDICO_AGENDADO{this, "dbeMEDICO_AGENDADO"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  // The starting text remains until Mostra finds an open dataset.
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TButton btnOK{this, "btnOK", "OK"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

 private:
  // Must follow any change of the current row, or the counter and name would describe the previous
  // one.
  void Mostra();
};

TfrmMostra_Encaminhamentos& frmMostra_Encaminhamentos();

}  // namespace vel
