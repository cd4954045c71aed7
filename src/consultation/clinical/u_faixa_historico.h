// The strip a SOAP section of a consultation screen browses the patient's earlier
// sheets with: "Ver histórico" and "Limpar dados" in the section's title bar (hidden
// until the screen knows there are earlier sheets), and the hidden strip with the
// previous and next sheet, its date, the position "n/m", "Somente Meus",
// "Confirmar repetição" and "Voltar dados de antes da pesquisa". The screen gives
// the handlers.
#pragma once

#include <span>
#include <string>

namespace vel {

class TButton;
class TClientDataSet;
class TCheckBox;
class TComponent;
class TLabel;
class TPanel;

struct TFaixaHistorico {
  TButton *historico = nullptr, *limpar = nullptr;
  TPanel* painel = nullptr;
  TButton *anterior = nullptr, *proximo = nullptr, *ok = nullptr, *desfazer = nullptr;
  TLabel *data = nullptr, *registro = nullptr;
  TCheckBox* meus = nullptr;
};

// Where the pieces go in the section's title bar.
struct TPosicaoFaixa {
  int botoes = 780;      // left of "Ver histórico"; "Limpar dados" follows
  int esquerda = 210;    // left of the strip
  int largura = 826;     // its width
  std::string desfazer;  // the undo button's name, when not "sb" + section + "_Desfazer"
};

// Named after the section (Nome "Subjetivo": sbSubjetivo_Historico, sbSubjetivo_Limpar,
// pnSubjetivo_Historico, sbSubjetivo_Anterior, lblSubjetivo_Data, lblSubjetivo_Registro,
// sbSubjetivo_Proximo, chSubjetivo_Meus, sbSubjetivo_Ok, sbSubjetivo_Desfazer).
TFaixaHistorico CriaFaixaHistorico(TComponent& Tela, TPanel& Secao, const std::string& Nome, const TPosicaoFaixa& Posicao);

// Browsing, the strip is shown over the section's two buttons; else the buttons are
// there when the patient has earlier sheets (Tem).
void MostraFaixa(TFaixaHistorico& Faixa, bool Navegando, bool Tem);

// The date (dd/mm/yyyy) of the earlier sheet the list stands on and its position
// Contador ("n/m"), in every strip; "..." while the list has no row.
void MostraPosicaoFaixas(std::span<TFaixaHistorico> Faixas, TClientDataSet& Lista, const std::string& Contador);

}  // namespace vel
