/*
 * Creates the controls of one section's strip and afterwards changes only their captions and
 * visibility, through the pointers kept in TFaixaHistorico. Buttons and strip start hidden, so the
 * section shows none of them until MostraFaixa is called. MostraFaixa needs a strip that
 * CriaFaixaHistorico has filled, while MostraPosicaoFaixas passes over empty ones.
 */
#include "consultation/clinical/u_faixa_historico.h"

#include <utility>

#include "data/u_rotinas_dataset.h"
#include "frame/u_leitura_dados.h"
#include "platform/db/clientdataset.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

TFaixaHistorico CriaFaixaHistorico(TComponent& Tela, TPanel& Secao, const std::string& n, const TPosicaoFaixa& p) {
  TFaixaHistorico f;
  f.historico = &Tela.Create<TButton>("sb" + n + "_Historico", "Ver histórico");
  f.limpar = &Tela.Create<TButton>("sb" + n + "_Limpar", "Limpar dados");
  // The second button starts 126 to the right of the first: 120 of width and a gap of 6.
  for (auto [b, esq] : {std::pair{f.historico, p.botoes}, std::pair{f.limpar, p.botoes + 126}}) {
    b->SetParent(&Secao);
    b->SetBounds(esq, 2, 120, 26);
    b->SetVisible(false);
  }
  f.painel = &Tela.Create<TPanel>("pn" + n + "_Historico");
  f.painel->SetParent(&Secao);
  f.painel->SetBounds(p.esquerda, 0, p.largura, 30);
  f.painel->SetVisible(false);
  f.anterior = &Tela.Create<TButton>("sb" + n + "_Anterior", "<");
  f.data = &Tela.Create<TLabel>("lbl" + n + "_Data");
  f.registro = &Tela.Create<TLabel>("lbl" + n + "_Registro", "...");
  f.proximo = &Tela.Create<TButton>("sb" + n + "_Proximo", ">");
  f.meus = &Tela.Create<TCheckBox>("ch" + n + "_Meus", "Somente Meus");
  f.ok = &Tela.Create<TButton>("sb" + n + "_Ok", "Confirmar repetição");
  f.desfazer =
      &Tela.Create<TButton>(p.desfazer.empty() ? "sb" + n + "_Desfazer" : p.desfazer, "Voltar dados de antes da pesquisa");
  // x is the left edge of the next control, which moves on by each width plus 4: the date starts
  // at 36, the position at 120 and the undo button at 514. That last one ends at 774, inside the
  // default strip width of 826.
  int x = 4;
  for (auto [w, largura] : {std::pair<TControl*, int>{f.anterior, 28},
                            {f.data, 80},
                            {f.registro, 50},
                            {f.proximo, 28},
                            {f.meus, 130},
                            {f.ok, 170},
                            {f.desfazer, 260}}) {
    w->SetParent(f.painel);
    w->SetBounds(x, 3, largura, 24);
    x += largura + 4;
  }
  f.anterior->SetHint("Consulta anterior");
  f.proximo->SetHint("Próxima consulta");
  f.ok->SetHint("Confirmar repetição");
  f.desfazer->SetHint("Voltar dados de antes da pesquisa");
  return f;
}

void MostraPosicaoFaixas(std::span<TFaixaHistorico> Faixas, TClientDataSet& h, const std::string& Contador) {
  const bool tem = TemRegistros(h);
  // A row with a null DATA gives an empty date, yet its position is still shown.
  const std::string data = tem && !h.FieldByName("DATA").IsNull()
                               ? FormatDateTime("dd/mm/yyyy", h.FieldByName("DATA").AsDateTime())
                               : std::string();
  for (TFaixaHistorico& f : Faixas) {
    // A strip never created has null pointers and is skipped, so the array may have unused places.
    if (!f.data) continue;
    f.data->SetCaption(data);
    f.registro->SetCaption(tem ? Contador : std::string("..."));
  }
}

// With Navegando false and Tem false, neither the strip nor the buttons are visible.
void MostraFaixa(TFaixaHistorico& f, bool Navegando, bool Tem) {
  f.painel->SetVisible(Navegando);
  f.historico->SetVisible(!Navegando && Tem);
  f.limpar->SetVisible(!Navegando && Tem);
}

}  // namespace vel
