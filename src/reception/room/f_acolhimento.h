// TfrmAcolhimento: the triage queue of the working unit. The day's sheets that
// still need triage, the call to triage on the panel, the opening of the triage
// screen (short or full), the complements nursing records outside the consulting
// room, the absence and the prints of the sheet. Settings per user under
// "ACOLHIMENTO".
#pragma once

#include "reception/room/f_sala_espera.h"
#include "reception/room/u_consulta_acolhimento.h"

namespace vel {

class TfrmAcolhimento final : public TfrmSala_Atendimento {
 public:
  explicit TfrmAcolhimento(TComponent* owner);

  TButton btnBusca_Medico{this, "btnBusca_Medico"};
  TButton btnTriagem{this, "btnTriagem", "Triagem"};
  TMenuButton btnComplementos{this, "btnComplementos", "Complementos"};
  TButton btnExtensao{this, "btnExtensao", "Extensão"};
  TButton btnNovaFA{this, "btnNovaFA", "Nova FA"};
  TMenuButton btnFA{this, "btnFA", "F.A"};
  TMenuButton btnAgendar{this, "btnAgendar", "Agendar"};

  void btnAtualizarClick() override;
  void btnPainelClick() override;
  void btnTriagemClick();
  void btnFaltaClick() override;
  void btnAssinarFichaClick() override;
  void btnExtensaoClick();
  void PsConsulta1Click();
  void ESUS1Click();
  void PrNatal1Click();
  void EvoluoClnica1Click();
  void mnPrescreverClick();
  void Rectas1Click();
  void GuiaSADT1Click();
  void mnpNormalClick();
  void mnpPreenchidaClick();
  void edMedicoExit();

  bool Permite_Abrir_Confirmada = false;
  bool Permite_Imprimir = false;
  // The list's filters as they stand; the filter menu's items (Item) are "Ocultar
  // Triados", "Ocultar Atendidos", "Ocultar Extendidos", "Ocultar Observados", "Usar
  // tela de Lançamento Resumido".
  TFiltroAcolhimento Filtro() const;

 private:
  void UniFormShow() override;
  void UniFormClose() override;
  void AbreLista() override;
  void AplicaFiltroTipo() override;
  void AbreFicha() override;
  bool Concluida() const;
  bool ComProfissional() const;
  void Reabre();
};

TfrmAcolhimento& frmAcolhimento();

}  // namespace vel
