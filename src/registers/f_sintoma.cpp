/*
 * Supplies the symptom-specific parts of a register screen whose general behaviour comes from
 * TTelaCadastro. The constructor places the controls and binds the description box to DE_SINTOMA
 * through dsCadastro. The overrides then hand the base class its dataset, model class, texts,
 * checks and delete question. For the list, MontaPesquisa passes the filter text to the static
 * Pesquisa, which builds the command without needing a form.
 */
#include "registers/f_sintoma.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_sintoma.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmSintoma& frmSintoma() { return SessionInstance<TfrmSintoma>(); }

namespace {

// Bounds run left, top, width, height: each label starts at 4 and is 17 high, so it ends at 21,
// just above its box at 22.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSintoma", .Caption = ".: Cadastro de Sintomas"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 520, 80}},
    {.Name = "lblDE_SINTOMA", .Parent = "gbDados", .Bounds = {10, 4, 200, 17}},
    {.Name = "dbeDE_SINTOMA", .Parent = "gbDados", .Bounds = {10, 22, 490, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_SINTOMA", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_SINTOMA", .Title = "Descrição", .Width = 480},
};

}  // namespace

// TForm is the first base, so it is fully built when the reference to it reaches TTelaCadastro.
TfrmSintoma::TfrmSintoma(TComponent* owner) : TForm(owner, "frmSintoma"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeDE_SINTOMA.SetDataSource(&dsCadastro);
  dbeDE_SINTOMA.SetDataField("DE_SINTOMA");
  dbeDE_SINTOMA.SetCharCase(ecUpperCase);
  edPesquisa.SetCharCase(ecUpperCase);
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmSintoma::Cadastro() { return dmVel().cdsSintoma; }
const TClasse_Base& TfrmSintoma::Classe() const { return TSintoma; }

TTextosCadastro TfrmSintoma::Textos() const {
  return {.Acao = "Cad_Sintoma",
          .CampoChave = "CD_SINTOMA",
          .CampoNome = "DE_SINTOMA",
          .Layout = "",
          .Relatorio = "sintoma",
          .Titulo = "Relação de Sintomas",
          .Colunas = {{"CD_SINTOMA", "Código", 25}, {"DE_SINTOMA", "Descrição", 160}}};
}

TComandoCadastro TfrmSintoma::MontaPesquisa() { return Pesquisa(edPesquisa.Text()); }

TComandoCadastro TfrmSintoma::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TSintoma, 4, "SINTOMA", "DE_SINTOMA", Descricao);
}

// The value is trimmed before the test, so a description made only of blanks is refused like an
// empty one.
bool TfrmSintoma::Verifica() {
  if (Trim(Valor("DE_SINTOMA")).empty()) return Falha("A descrição do sintoma é obrigatória!", &dbeDE_SINTOMA);
  return true;
}

std::string TfrmSintoma::PerguntaExclusao() { return "Deseja excluir o sintoma " + Valor("DE_SINTOMA") + " ?"; }

}  // namespace vel
