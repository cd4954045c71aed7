// TfrmPaciente_Historico_Endereco: the address history of a patient (vNmatricula
// above zero) or of a household (vSegmento, vArea, vMicroArea, vFamilia with
// vNmatricula 0), latest change first. Read only; "OK", Enter and Esc close it.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmPaciente_Historico_Endereco final : public TForm {
 public:
  explicit TfrmPaciente_Historico_Endereco(TComponent* owner);

  int vNmatricula = 0;
  std::string vSegmento, vArea, vMicroArea, vFamilia;

  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  TDataSource dsHistorico{this, "dsHistorico"};
  // The patient's current address.
  TPanel pnPaciente{this, "pnPaciente"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblFamiliaPac{this, "lblFamiliaPac", "Família"};
  TDBEdit dbeSETOR_ATUAL_PAC{this, "dbeSETOR_ATUAL_PAC"};
  TLabel lblDesde{this, "lblDesde", "Endereço desde:"};
  TDBEdit dbeDESDE_ATUAL{this, "dbeDESDE_ATUAL"};
  TDBEdit dbeENDERECO_ATUAL_PAC{this, "dbeENDERECO_ATUAL_PAC"};
  TLabel lblBairroPac{this, "lblBairroPac", "Bairro"};
  TDBEdit dbeBAIRRO_ATUAL_PAC{this, "dbeBAIRRO_ATUAL_PAC"};
  // The household's current address.
  TPanel pnFamilia{this, "pnFamilia"};
  TLabel lblFamilia{this, "lblFamilia", "Família"};
  TDBEdit dbeSETOR_ATUAL{this, "dbeSETOR_ATUAL"};
  TLabel lblEnderecoAtual{this, "lblEnderecoAtual", "Endereço Atual"};
  TDBEdit dbeENDERECO_ATUAL{this, "dbeENDERECO_ATUAL"};
  TLabel lblBairro{this, "lblBairro", "Bairro"};
  TDBEdit dbeBAIRRO_ATUAL{this, "dbeBAIRRO_ATUAL"};

  TLabel lblHistorico{this, "lblHistorico", "Histórico (Endereços Anteriores)"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnOK{this, "btnOK", "OK"};

  void UniFormShow();
  void btnOKClick();
};

TfrmPaciente_Historico_Endereco& frmPaciente_Historico_Endereco();

}  // namespace vel
