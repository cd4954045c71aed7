#include "referrals/u_escolha_cor_grid.h"

#include "frame/u_cores_ficha.h"

namespace vel {

namespace {

struct TCorOferecida {
  const char* nome;
  TColor cor;
};
constexpr TCorOferecida kCores[] = {
    {"Vermelho", clRed}, {"Vermelho claro", 0x8080FF}, {"Laranja", 0x0080FF},     {"Amarelo", clYellow},
    {"Creme", 0xF0FBFF}, {"Verde", 0x008000},          {"Verde claro", 0x80FF80}, {"Verde-limão", 0x00FF00},
    {"Azul", clBlue},    {"Azul claro", 0xFFC080},     {"Azul-céu", 0xF0CAA6},    {"Ciano", 0xFFFF00},
    {"Roxo", 0x800080},  {"Rosa", 0xFF00FF},           {"Cinza", clGray},         {"Prata", clSilver},
};

}  // namespace

TEscolhaCorGrid::TEscolhaCorGrid(TMenuButton& Definir, TButton& Remover, TDBEdit& Cor,
                                 std::function<TClientDataSet&()> Cadastro, std::function<bool()> Editando)
    : definir_(Definir), remover_(Remover), cor_(Cor), cadastro_(std::move(Cadastro)), editando_(std::move(Editando)) {
  for (const TCorOferecida& c : kCores) {
    const TColor cor = c.cor;
    definir_.AddItem(c.nome, [this, cor](TComponent&) { Define(cor); });
  }
  definir_.SetMenuOnClick(true);
  remover_.OnClick = [this](TComponent&) { Remove(); };
  cor_.SetCharCase(ecNormal);
}

const std::vector<TColor>& TEscolhaCorGrid::CoresOferecidas() {
  static const std::vector<TColor> cores = [] {
    std::vector<TColor> v;
    for (const TCorOferecida& c : kCores) v.push_back(c.cor);
    return v;
  }();
  return cores;
}

void TEscolhaCorGrid::Botoes(bool Habilita) {
  definir_.SetEnabled(Habilita);
  remover_.SetEnabled(Habilita);
}

void TEscolhaCorGrid::Pinta() {
  TClientDataSet& cds = cadastro_();
  const bool temLinha = cds.Active() && (cds.State() == dsInsert || !cds.IsEmpty());
  const std::optional<TColor> cor = temLinha ? CorDoTexto(cds.FieldByName("COR_GRID").AsString()) : std::nullopt;
  cor_.SetColor(cor ? *cor : clWhite);
}

void TEscolhaCorGrid::Define(TColor Cor) {
  if (!editando_()) return;
  cadastro_().FieldByName("COR_GRID").SetAsString(TextoDaCor(Cor));
  Pinta();
}

void TEscolhaCorGrid::Remove() {
  if (!editando_()) return;
  cadastro_().FieldByName("COR_GRID").SetAsString(kCorPadrao);
  Pinta();
}

void TEscolhaCorGrid::NovoRegistro() {
  cadastro_().FieldByName("COR_GRID").SetAsString(kCorPadrao);
  Pinta();
  Botoes(true);
}

}  // namespace vel
