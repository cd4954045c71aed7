// TfrmConsulta_Questionario ".: Consultório - Questionário": one questionnaire of
// one encounter sheet answered in controls drawn at run time from their stored
// layout texts (DESENHO_CAMPO_CUSTOMIZADO), bound to the sheet's row of answers
// (FICHAATENDIMENTO_CUSTOMIZADO). Saving stores the answers and the number of
// questions answered (FICHAATENDIMENTO_QUESTIONARIO) in one transaction.
// Tag: the questionnaire (0 draws every control of the origin); N_FICHA: the sheet
// (empty: the consultation's sheet, cdsPos).
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsulta_Questionario : public TForm {
 public:
  explicit TfrmConsulta_Questionario(TComponent* owner);

  // The layout rows of the origin, of one questionnaire when PorQuestionario, by
  // TAB_ORDER (none counts as 999) and CAMPO.
  static std::string SQLDesenho(bool PorQuestionario);
  // The answered questions: the fields of Respostas that hold a value and whose name
  // is among Campos (the questionnaire's fields that are not labels).
  static int ContaRespostas(const TDataSet& Respostas, const std::vector<std::string>& Campos);

  std::string N_FICHA;

  TPanel pnCabecalho{this, "pnCabecalho"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblDescricao{this, "lblDescricao"};
  TScrollBox sbxGuia{this, "sbxGuia"};
  TPanel cpnCostumizar{this, "cpnCostumizar"};
  TDataSource dsFACus{this, "dsFACus"};
  TClientDataSet cdsCampos{this, "cdsCampos"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void Salvar();

 private:
  void UniFormShow();
  void Cabecalho();
  void DesenhaControles();
  void MostraValores();
  Variant Ficha() const;
};

TfrmConsulta_Questionario& frmConsulta_Questionario();

}  // namespace vel
