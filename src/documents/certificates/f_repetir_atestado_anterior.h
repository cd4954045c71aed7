// TfrmRepetir_Atestado: the patient's earlier certificates (the Tag is the patient's
// NMATRICULA), newest sheet first, one at a time; "Repetir" copies the shown one's
// kind, diagnosis, times, days, companion and title (and, for a free certificate,
// its text) into TdmVel's cdsFAAte and closes with 1. With nothing to repeat it
// closes with 2, so the opener changes nothing.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmRepetir_Atestado final : public TForm {
 public:
  explicit TfrmRepetir_Atestado(TComponent* owner);

  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  TDataSource dsHistorico{this, "dsHistorico"};
  TLabel lblData{this, "lblData", "Data"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade "};
  TDBEdit dbeUNIDADE{this, "dbeUNIDADE"};
  TLabel lblTipo{this, "lblTipo", "Tipo"};
  TDBEdit dbeDE_TIPO{this, "dbeDE_TIPO"};
  TLabel lblCID{this, "lblCID", "CID Principal"};
  TDBEdit dbeCD_CID{this, "dbeCD_CID"};
  TDBEdit dbeCID{this, "dbeCID"};
  TPanel pnHorario{this, "pnHorario"};
  TLabel lblHorario{this, "lblHorario", "Horário (De/Até)"};
  TDBEdit dbeHR_INICIO{this, "dbeHR_INICIO"};
  TDBEdit dbeHR_FIM{this, "dbeHR_FIM"};
  TPanel pnDias{this, "pnDias"};
  TLabel lblDias{this, "lblDias", "Dias"};
  TDBEdit dbeQT_DIAS{this, "dbeQT_DIAS"};
  TPanel pnAcompanhante{this, "pnAcompanhante"};
  TLabel lblAcompanhante{this, "lblAcompanhante", "Acompanhante"};
  TDBEdit dbeNM_ACOMPANHANTE{this, "dbeNM_ACOMPANHANTE"};
  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblTitulo{this, "lblTitulo", "Título"};
  TDBEdit dbeDE_TITULO{this, "dbeDE_TITULO"};
  TLabel lblConteudo{this, "lblConteudo", "Conteúdo"};
  TDBMemo dbmDE_TEXTO{this, "dbmDE_TEXTO"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnRepetir{this, "btnRepetir", "Repetir"};

  void btnRepetirClick();

 private:
  void FormShow();
  void Mostra();
};

TfrmRepetir_Atestado& frmRepetir_Atestado();

}  // namespace vel
