/*
 * Adapts the general register screen, TTelaCadastro, to services. The constructor binds the edit
 * controls to the inherited dsCadastro, and the overrides supply the dataset, the model class, the
 * texts, the search statement and the check. Pesquisa uses no form state, so a search can be built
 * without an open screen.
 */
#include "documents/administration/f_servicos.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadservico.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmServicos& frmServicos() { return SessionInstance<TfrmServicos>(); }

namespace {

// The parents pnFiltros and tsCadastro are not members of this class: they come from the base
// screen, as dbgLista does.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmServicos", .Caption = ".: Cadastro de Serviços (Análise, Radiologia, etc...)"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "lblDE_SERVICO", .Parent = "tsCadastro", .Bounds = {12, 10, 200, 17}},
    {.Name = "dbeDE_SERVICO", .Parent = "tsCadastro", .Bounds = {12, 28, 500, 24}},
    {.Name = "lblCD_PROCED", .Parent = "tsCadastro", .Bounds = {12, 58, 120, 17}},
    {.Name = "dbeCD_PROCED", .Parent = "tsCadastro", .Bounds = {12, 76, 120, 24}},
    {.Name = "lblCD_GRUPO_SERVICO", .Parent = "tsCadastro", .Bounds = {140, 58, 80, 17}},
    {.Name = "dbeCD_GRUPO_SERVICO", .Parent = "tsCadastro", .Bounds = {140, 76, 80, 24}},
    {.Name = "chkFLG_ATIVO", .Parent = "tsCadastro", .Bounds = {232, 78, 100, 20}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_SERVICO", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_SERVICO", .Title = "Descrição", .Width = 420},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 110},
};

}  // namespace

TfrmServicos::TfrmServicos(TComponent* owner) : TForm(owner, "frmServicos"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDE_SERVICO, "DE_SERVICO"},
                          {&dbeCD_PROCED, "CD_PROCED"},
                          {&dbeCD_GRUPO_SERVICO, "CD_GRUPO_SERVICO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  // Descriptions are typed in capitals, and Pesquisa raises its text to capitals too, so both
  // sides of the comparison have the same case.
  dbeDE_SERVICO.SetCharCase(ecUpperCase);
  chkFLG_ATIVO.SetDataSource(&dsCadastro);
  chkFLG_ATIVO.SetDataField("FLG_ATIVO");
  // The field holds "S" or "N"; AposInserir writes the same "S", so a new service starts ticked.
  chkFLG_ATIVO.ValueChecked = "S";
  chkFLG_ATIVO.ValueUnchecked = "N";
  edPesquisa.SetCharCase(ecUpperCase);
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmServicos::Cadastro() { return dmVel().cdsServico; }
const TClasse_Base& TfrmServicos::Classe() const { return TCadservico; }

TTextosCadastro TfrmServicos::Textos() const {
  return {.Acao = "Cad_Servico",
          .CampoChave = "CD_SERVICO",
          .CampoNome = "DE_SERVICO",
          .Relatorio = "servicos",
          .Titulo = "Relação de Serviços",
          .Colunas = {{"CD_SERVICO", "Código", 25}, {"DE_SERVICO", "Descrição", 130}, {"CD_PROCED", "Procedimento", 35}}};
}

TComandoCadastro TfrmServicos::Pesquisa(const std::string& Descricao) {
  // Surrounding spaces are dropped before the test, so a search of spaces lists everything.
  // Otherwise " raio x " becomes "%RAIO X%", found anywhere in the description. The text travels
  // as a parameter, never inside the statement. Both statements must name the table S and end
  // where an ORDER BY can follow.
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (texto.empty()) return {TCadservico.Get_SQL(0) + " ORDER BY S.DE_SERVICO", {}};
  TComandoCadastro q{TCadservico.Get_SQL(7) + " ORDER BY S.DE_SERVICO", {}};
  q.Params.CreateParam("DE_SERVICO").SetAsString("%" + texto + "%");
  return q;
}

bool TfrmServicos::Verifica() {
  // Spaces alone count as blank. This is the only check here: procedure and group are not tested.
  if (Trim(Valor("DE_SERVICO")).empty()) return Falha("A descrição do serviço é obrigatória!", &dbeDE_SERVICO);
  return true;
}

void TfrmServicos::AposInserir() {
  TClientDataSet& c = Cadastro();
  // Starting values are written only while a record is being inserted, so an existing service
  // keeps its code and mark.
  if (c.State() == dsInsert) {
    c.FieldByName("CD_SERVICO").SetAsInteger(0);
    c.FieldByName("FLG_ATIVO").SetAsString("S");
  }
}

}  // namespace vel
