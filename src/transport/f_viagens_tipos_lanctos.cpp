#include "transport/f_viagens_tipos_lanctos.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_viagem_tipos_lanctos.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmViagens_Tipos_Lanctos& frmViagens_Tipos_Lanctos() { return SessionInstance<TfrmViagens_Tipos_Lanctos>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmViagens_Tipos_Lanctos", .Caption = ".: Cadastro de Tipos de Lançamentos (Viagens)"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 640, 160}},
    {.Name = "lblCD_VIAGEM_TP_LANCTO", .Parent = "gbDados", .Bounds = {10, 4, 100, 17}},
    {.Name = "dbeCD_VIAGEM_TP_LANCTO", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}, .Tag = 1},
    {.Name = "lblDE_VIAGEM_TP_LANCTO", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeDE_VIAGEM_TP_LANCTO", .Parent = "gbDados", .Bounds = {10, 70, 610, 24}},
    {.Name = "lblFLG_DEBITO_CREDITO", .Parent = "gbDados", .Bounds = {10, 100, 100, 17}},
    {.Name = "dbcFLG_DEBITO_CREDITO", .Parent = "gbDados", .Bounds = {10, 118, 140, 24}},
    {.Name = "lblFLG_COMBUSTIVEL", .Parent = "gbDados", .Bounds = {160, 100, 120, 17}},
    {.Name = "dbcFLG_COMBUSTIVEL", .Parent = "gbDados", .Bounds = {160, 118, 110, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_VIAGEM_TP_LANCTO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_VIAGEM_TP_LANCTO", .Title = "Descrição", .Width = 400},
    {.Field = "FLG_DEBITO_CREDITO", .Title = "Tipo (C/D)", .Width = 90},
};

}  // namespace

TfrmViagens_Tipos_Lanctos::TfrmViagens_Tipos_Lanctos(TComponent* owner)
    : TForm(owner, "frmViagens_Tipos_Lanctos"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(10);
  LigaEditPesquisa(edNome, *this);
  for (auto [e, campo] :
       {std::pair{&dbeCD_VIAGEM_TP_LANCTO, "CD_VIAGEM_TP_LANCTO"}, {&dbeDE_VIAGEM_TP_LANCTO, "DE_VIAGEM_TP_LANCTO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  dbcFLG_DEBITO_CREDITO.SetDataSource(&dsCadastro);
  dbcFLG_DEBITO_CREDITO.SetDataField("FLG_DEBITO_CREDITO");
  dbcFLG_DEBITO_CREDITO.SetStyle(csDropDownList);
  dbcFLG_DEBITO_CREDITO.SetItems({"Crédito", "Débito"});
  dbcFLG_DEBITO_CREDITO.Values = {"C", "D"};
  dbcFLG_COMBUSTIVEL.SetDataSource(&dsCadastro);
  dbcFLG_COMBUSTIVEL.SetDataField("FLG_COMBUSTIVEL");
  dbcFLG_COMBUSTIVEL.SetStyle(csDropDownList);
  dbcFLG_COMBUSTIVEL.SetItems({"Sim", "Não"});
  dbcFLG_COMBUSTIVEL.Values = {"S", "N"};
}

TfrmViagens_Tipos_Lanctos::~TfrmViagens_Tipos_Lanctos() = default;

TClientDataSet& TfrmViagens_Tipos_Lanctos::Cadastro() { return dmVel().cdsTipLan; }
const TClasse_Base& TfrmViagens_Tipos_Lanctos::Classe() const { return TViagem_tipos_lanctos; }

TTextosCadastro TfrmViagens_Tipos_Lanctos::Textos() const {
  return {.Acao = "Cad_Viagem_Tipo_Lancto",
          .CampoChave = "CD_VIAGEM_TP_LANCTO",
          .CampoNome = "DE_VIAGEM_TP_LANCTO",
          .Relatorio = "viagens_tipo_lancto",
          .Titulo = "Relação de Tipos de Lançamentos em Viagens",
          .Colunas = {{"CD_VIAGEM_TP_LANCTO", "Código", 25},
                      {"DE_VIAGEM_TP_LANCTO", "Descrição", 130},
                      {"FLG_DEBITO_CREDITO", "Tipo", 20}},
          .Legenda = "Tipo: C = Crédito, D = Débito"};
}

TComandoCadastro TfrmViagens_Tipos_Lanctos::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmViagens_Tipos_Lanctos::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TViagem_tipos_lanctos, 3, "VIAGEM_TIPOS_LANCTOS", "DE_VIAGEM_TP_LANCTO", Descricao);
}

// A new type is an expense, not fuel.
void TfrmViagens_Tipos_Lanctos::AposInserir() {
  Cadastro().FieldByName("FLG_DEBITO_CREDITO").SetAsString("D");
  Cadastro().FieldByName("FLG_COMBUSTIVEL").SetAsString("N");
}

bool TfrmViagens_Tipos_Lanctos::Verifica() {
  if (!Cadastro().Active()) return false;
  if (Trim(Valor("DE_VIAGEM_TP_LANCTO")).empty())
    return Falha("Informe a descrição do tipo de lançamento!", &dbeDE_VIAGEM_TP_LANCTO);
  return true;
}

std::string TfrmViagens_Tipos_Lanctos::PerguntaExclusao() {
  return "Deseja excluir o tipo de lançamento " + Valor("DE_VIAGEM_TP_LANCTO") + " ?";
}

}  // namespace vel
