/*
 * Supplies the posology-specific parts of a register screen built on TTelaCadastro: the dataset,
 * the table class, the texts, the list query and the check of a record. The edit controls are
 * bound to dsCadastro, while the records sit in dmVel().cdsPosol, which belongs to the data module
 * and not to this form. The Enter key in the search box does the same as the search button, and
 * the text typed there reaches the SQL through MontaPesquisa.
 */
#include "documents/f_posologia.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_posologia.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPosologia& frmPosologia() { return SessionInstance<TfrmPosologia>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPosologia", .Caption = ".: Cadastro de Posologias"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 540, 24}, .Tag = 3},
    {.Name = "lblCodigo", .Parent = "tsCadastro", .Bounds = {16, 16, 100, 17}},
    {.Name = "dbeCD_POSOLOGIA", .Parent = "tsCadastro", .Bounds = {16, 34, 80, 24}, .Tag = 1},
    {.Name = "lblDescricao", .Parent = "tsCadastro", .Bounds = {16, 66, 300, 17}},
    {.Name = "dbeDE_POSOLOGIA", .Parent = "tsCadastro", .Bounds = {16, 84, 620, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_POSOLOGIA", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_POSOLOGIA", .Title = "Descrição / Posologia", .Width = 540},
};

}  // namespace

// TForm has to come first among the bases, because TTelaCadastro is given a reference to the form
// while it is being built.
TfrmPosologia::TfrmPosologia(TComponent* owner) : TForm(owner, "frmPosologia"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeCD_POSOLOGIA.SetDataSource(&dsCadastro);
  dbeCD_POSOLOGIA.SetDataField("CD_POSOLOGIA");
  dbeDE_POSOLOGIA.SetDataSource(&dsCadastro);
  dbeDE_POSOLOGIA.SetDataField("DE_POSOLOGIA");
  // Typed in upper case, as Pesquisa upper-cases the text it looks for.
  dbeDE_POSOLOGIA.SetCharCase(ecUpperCase);
  edPesquisa.SetCharCase(ecUpperCase);
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmPosologia::Cadastro() { return dmVel().cdsPosol; }
const TClasse_Base& TfrmPosologia::Classe() const { return TPosologia; }

TTextosCadastro TfrmPosologia::Textos() const {
  return {.Acao = "Cad_Posologia",
          .CampoChave = "CD_POSOLOGIA",
          .CampoNome = "DE_POSOLOGIA",
          .Relatorio = "posologia",
          .Titulo = "Tabela de Posologias",
          .Colunas = {{"CD_POSOLOGIA", "Código", 25}, {"DE_POSOLOGIA", "Descrição / Posologia", 160}}};
}

TComandoCadastro TfrmPosologia::MontaPesquisa() { return Pesquisa(edPesquisa.Text()); }

TComandoCadastro TfrmPosologia::Pesquisa(const std::string& Texto) {
  const std::string t = Utf8Upper(Trim(Texto));
  // A blank text lists through SQL 0. Otherwise " 8 em 8 horas " is looked up as "8 EM 8 HORAS",
  // through SQL 3 and the condition added by Busca.
  if (t.empty()) return {TPosologia.Get_SQL(0)};
  TComandoCadastro q{TPosologia.Get_SQL(3)};
  q.Busca("DE_POSOLOGIA", t, "POSOLOGIA", "DE_POSOLOGIA");
  return q;
}

bool TfrmPosologia::Verifica() {
  // Spaces alone count as blank. The control goes along with the message, to point at the field
  // concerned.
  if (Trim(Valor("DE_POSOLOGIA")).empty()) return Falha("A descrição da posologia é obrigatória!", &dbeDE_POSOLOGIA);
  return true;
}

std::string TfrmPosologia::PerguntaExclusao() { return "Deseja excluir a posologia " + Valor("DE_POSOLOGIA") + " ?"; }

}  // namespace vel
