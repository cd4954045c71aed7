// TfrmUso_Continuo: the patient's continuous-use medicines (vCDS, the session's
// cdsPacUso over CADSOCIAL_CONTINUO): kept, printed ("USO_CONTINUO", layout
// "USOCONPAC") and, when vCDSItens is given, assigned to the prescription being
// edited (a double click one, F4 all; a medicine already prescribed is left alone).
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmUso_Continuo final : public TForm {
 public:
  explicit TfrmUso_Continuo(TComponent* owner);
  int vMatricula = 0;
  TClientDataSet* vCDS = nullptr;
  TClientDataSet* vCDSItens = nullptr;
  bool vConsultaReceita = false;
  bool vFARMACIA = false;

  TLabel lblPaciente{this, "lblPaciente", "PACIENTE"};
  TPanel pnBarra{this, "pnBarra"};
  TLabel lblRelacao{this, "lblRelacao", " .: Relação de Medicamentos"};
  TButton btnIncluir{this, "btnIncluir", "[Insert] - Incluir"};
  TButton btnExcluir{this, "btnExcluir", "[Delete] - Excluir"};
  TButton btnPesquisar{this, "btnPesquisar", "[F2] - Pesquisar Medicamento"};
  TDBGrid dbgItens{this, "dbgItens"};
  TDataSource dsUso{this, "dsUso"};
  TLabel lblDose{this, "lblDose", "Dose Diária"};
  TDBEdit dbeDOSE_DIARIA{this, "dbeDOSE_DIARIA"};
  TLabel lblReceita{this, "lblReceita", "Q. Receita"};
  TDBEdit dbeDOSE_RECEITA{this, "dbeDOSE_RECEITA"};
  TLabel lblPosologia{this, "lblPosologia", "Posologia"};
  TDBEdit dbePOSOLOGIA{this, "dbePOSOLOGIA"};
  TLabel lblObservacao{this, "lblObservacao", "Observação"};
  TDBEdit dbeOBSERVACAO{this, "dbeOBSERVACAO"};
  TLabel lblInstrucao{
      this, "lblInstrucao",
      "Dê um duplo clique sobre o produto para atribuí-lo à requisição/receita ou tecle [F4] para atribuir todos "};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", ""};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TReport repUso{this, "repUso"};

  void btnIncluirClick();
  void btnPesquisarClick();
  void btnExcluirClick();
  void btnSalvarClick();
  void btnImprimirClick();
  // The current row (or every row) into the prescription.
  void Atribui(bool Todos);

 private:
  void FormShow();
  void Carrega();
  void AtribuiLinha();
  bool Editando() const;
};

TfrmUso_Continuo& frmUso_Continuo();

}  // namespace vel
