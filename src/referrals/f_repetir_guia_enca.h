// TfrmRepetir_GuiaEnca ".: Histórico de Guias de Encaminhamento do Paciente": the
// patient's (Tag) earlier referrals of the kind TIPO_GUIA, newest first shown;
// "Repetir" copies the one shown into cdsEnc, the item dataset Destino and cdsEncBlob.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

// Browsing the earlier referrals: first, previous, next, last, by button and by
// Home, End, Left and Right.
struct TNavegacaoGuias {
  TNavegacaoGuias(TForm& Tela, TClientDataSet& Dados);
  TButton btnPrimeiro, btnAnterior, btnProximo, btnUltimo;
};

// What both browsers show of an earlier referral: its number among the list, date,
// type, professional, unit, destination, status and appointment.
struct TRotulosGuia {
  explicit TRotulosGuia(TForm& Tela);
  TLabel lblRegistro, lblData, lblTipo, lblMedico, lblUnidade, lblDestino, lblSituacao, lblAgendamento;
  // Prefixo of the counter (" Guia [ "), caption of the professional ("Solicitante: ").
  void Mostra(TClientDataSet& Guias, const std::string& Prefixo, const std::string& Profissional);
};

class TfrmRepetir_GuiaEnca final : public TForm {
 public:
  explicit TfrmRepetir_GuiaEnca(TComponent* owner);
  ~TfrmRepetir_GuiaEnca() override;

  std::string TIPO_GUIA = "E";
  std::string Origem_Chamada;
  TClientDataSet* Destino = nullptr;  // the caller's item dataset

  TClientDataSet cdsGuias{this, "cdsGuias"};
  TClientDataSet cdsServico{this, "cdsServico"};
  TClientDataSet cdsEncBlob{this, "cdsEncBlob"};
  TPanel pnDados{this, "pnDados"};
  TRotulosGuia Rotulos{*this};
  TLabel lblCBO{this, "lblCBO"};
  TLabel lblServico{this, "lblServico"};
  TLabel lblHipotese{this, "lblHipotese"};
  TLabel lblSolicitacao{this, "lblSolicitacao"};
  TLabel lblJustificativa{this, "lblJustificativa"};
  TPanel pnBotoes{this, "pnBotoes"};
  TNavegacaoGuias Navegacao{*this, cdsGuias};
  TButton btnRepetir{this, "btnRepetir", "Repetir"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void btnRepetirClick();

 private:
  void Mostra();
};

TfrmRepetir_GuiaEnca& frmRepetir_GuiaEnca();

}  // namespace vel
