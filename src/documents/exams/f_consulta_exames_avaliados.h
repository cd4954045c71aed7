// TfrmConsulta_Exames_Avaliados: the exams evaluated in an encounter, done at other
// entities. The consultation opens TdmVel's cdsExaRea (kind 1 with a row appended
// for its encounter, or kind 6 of the chosen record with Tag 1) and shows it
// modally; the dialog saves the record and its results in one transaction.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsulta_Exames_Avaliados final : public TForm {
 public:
  explicit TfrmConsulta_Exames_Avaliados(TComponent* owner);

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblConvenio{this, "lblConvenio"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblServico{this, "lblServico", "Exame avaliado"};
  TDBEdit dbeCD_SERVICO{this, "dbeCD_SERVICO"};
  TButton btnServico{this, "btnServico", "..."};
  TDBEdit dbeDE_SERVICO{this, "dbeDE_SERVICO"};
  TLabel lblData{this, "lblData", "Data da realização"};
  TDBDateEdit dbdDATA{this, "dbdDATA"};
  TLabel lblLocal{this, "lblLocal", "Local"};
  TDBEdit dbeCD_LOCAL{this, "dbeCD_LOCAL"};
  TButton btnLocal{this, "btnLocal", "..."};
  TDBEdit dbeLOCAL_NOME{this, "dbeLOCAL_NOME"};
  TLabel lblObservacao{this, "lblObservacao", "Observações"};
  TDBMemo dbmRESULTADO{this, "dbmRESULTADO"};
  TLabel lblResultados{this, "lblResultados", "Resultados"};
  TDBGrid dbgResultado{this, "dbgResultado"};
  TLabel lblValor{this, "lblValor", "Resultado do item"};
  TDBEdit dbeRESULTADO_ITEM{this, "dbeRESULTADO_ITEM"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};

  TDataSource dsExaRea{this, "dsExaRea"};
  TClientDataSet cdsResultado{this, "cdsResultado"};
  TDataSource dsResultado{this, "dsResultado"};

  void btnSalvarClick();
  void btnCancelarClick();
  // The service's items into the result grid (leaving the service field).
  void dbeCD_SERVICOExit();

 private:
  void FormShow();
};

TfrmConsulta_Exames_Avaliados& frmConsulta_Exames_Avaliados();

}  // namespace vel
