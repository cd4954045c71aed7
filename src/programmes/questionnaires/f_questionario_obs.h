// TfrmQuestionario_obs ".: Questionários ::.": the questionnaires of one encounter
// sheet of a patient under observation (those of the sheet's specialty meant for
// encounter sheets, FLG_FA): which are answered, every answer as text, answering
// one in the consultation questionnaire screen, printing one by its layout and
// clearing one's answers. NFICHA: the sheet of the working unit, set before showing.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmQuestionario_obs : public TForm {
 public:
  explicit TfrmQuestionario_obs(TComponent* owner);

  int NFICHA = 0;

  TPanel pnCabecalho{this, "pnCabecalho"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblProfissional{this, "lblProfissional"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnIncluir{this, "btnIncluir", "Responder"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnExcluir{this, "btnExcluir", "Excluir Respostas"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TPanel pnLista{this, "pnLista"};
  TDBGrid dbgQuestionarios{this, "dbgQuestionarios"};
  TLabel lblRespostas{this, "lblRespostas", "Respostas"};
  TMemo mmQuestionarioAuto{this, "mmQuestionarioAuto"};

  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TClientDataSet cdsQuestionarios{this, "cdsQuestionarios"};
  TDataSource dsQuestionarios{this, "dsQuestionarios"};

  void CarregaLista();
  void Responder();
  void Imprimir();
  void ExcluirRespostas();

 private:
  void UniFormShow();
  void Navega(int Para);
};

TfrmQuestionario_obs& frmQuestionario_obs();

}  // namespace vel
