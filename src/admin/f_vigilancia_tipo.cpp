#include "admin/f_vigilancia_tipo.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_vig_tipo.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_relatorio.h"

namespace vel {

TfrmVigilancia_Tipo& frmVigilancia_Tipo() { return SessionInstance<TfrmVigilancia_Tipo>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmVigilancia_Tipo", .Caption = ".: Cadastro de Tipos de Notificação (Vig. Epidemiológica)"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 620, 170}},
    {.Name = "lblCD_VIG_TIPO", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeCD_VIG_TIPO", .Parent = "gbDados", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblDE_VIG_TIPO", .Parent = "gbDados", .Bounds = {80, 4, 200, 17}},
    {.Name = "dbeDE_VIG_TIPO", .Parent = "gbDados", .Bounds = {80, 22, 400, 24}},
    {.Name = "chFLG_SINAM", .Parent = "gbDados", .Bounds = {10, 56, 140, 20}},
    {.Name = "chFLG_ENDERECO_LOCAL", .Parent = "gbDados", .Bounds = {160, 56, 230, 20}},
    {.Name = "chFLG_ISOLAMENTO", .Parent = "gbDados", .Bounds = {400, 56, 160, 20}},
    {.Name = "lblLAYOUT", .Parent = "gbDados", .Bounds = {10, 86, 200, 17}},
    {.Name = "dblLAYOUT", .Parent = "gbDados", .Bounds = {10, 104, 470, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_VIG_TIPO", .Title = "Código", .Width = 70},
    {.Field = "DE_VIG_TIPO", .Title = "Tipo de Notificação", .Width = 480},
};

}  // namespace

TfrmVigilancia_Tipo::TfrmVigilancia_Tipo(TComponent* owner)
    : TForm(owner, "frmVigilancia_Tipo"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  cdsLista.SetIndexFieldNames("DE_VIG_TIPO");
  for (auto [e, campo] :
       {std::pair<TDBEdit*, const char*>{&dbeCD_VIG_TIPO, "CD_VIG_TIPO"}, {&dbeDE_VIG_TIPO, "DE_VIG_TIPO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  for (auto [ch, campo] : {std::pair<TDBCheckBox*, const char*>{&chFLG_SINAM, "FLG_SINAM"},
                           {&chFLG_ENDERECO_LOCAL, "FLG_ENDERECO_LOCAL"},
                           {&chFLG_ISOLAMENTO, "FLG_ISOLAMENTO"}}) {
    ch->SetDataSource(&dsCadastro);
    ch->SetDataField(campo);
    ch->ValueChecked = "S";
    ch->ValueUnchecked = "N";
  }
  dsModimp.SetDataSet(&dmVel().cdsModimp);
  dblLAYOUT.SetDataSource(&dsCadastro);
  dblLAYOUT.SetDataField("LAYOUT");
  dblLAYOUT.SetListSource(&dsModimp);
  dblLAYOUT.KeyField = "NOME";
  dblLAYOUT.ListField = "DESCRICAO";
  dbeCD_VIG_TIPO.OnExit = [this](TComponent&) { dbeCD_VIG_TIPOExit(); };
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TfrmVigilancia_Tipo::~TfrmVigilancia_Tipo() { dsModimp.SetDataSet(nullptr); }

TClientDataSet& TfrmVigilancia_Tipo::Cadastro() { return dmVel().cdsTipVig; }
const TClasse_Base& TfrmVigilancia_Tipo::Classe() const { return TVig_tipo; }

TTextosCadastro TfrmVigilancia_Tipo::Textos() const {
  return {.Acao = "Cad_Vig_Tipo",
          .CampoChave = "CD_VIG_TIPO",
          .CampoNome = "DE_VIG_TIPO",
          .Relatorio = "VIG_TIPO",
          .Titulo = "Relação de Tipos de Notificação",
          .Colunas = {{"CD_VIG_TIPO", "Código", 22}, {"DE_VIG_TIPO", "Descrição", 160}}};
}

// The notification-sheet layouts the combo offers.
void TfrmVigilancia_Tipo::AoMostrar() {
  TdmVel& v = dmVel();
  TClientDataSet& m = v.cdsModimp;
  m.Close();
  // The provider takes no text from its client: the query is its own.
  v.sqlModimp.SetSQL(TRelatorio.Get_SQL(3));
  if (!m.Params.FindParam("ORIGEM")) m.Params.CreateParam("ORIGEM");
  m.Params.ParamByName("ORIGEM").SetAsString("FICNOT");
  m.Open();
}

TComandoCadastro TfrmVigilancia_Tipo::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmVigilancia_Tipo::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TVig_tipo, 3, "VIG_TIPO", "DE_VIG_TIPO", Descricao);
}

// A code already used, told on leaving the edit of a new type (the database
// refuses it on saving anyway).
void TfrmVigilancia_Tipo::dbeCD_VIG_TIPOExit() {
  TClientDataSet& cds = Cadastro();
  const std::string codigo = Trim(dbeCD_VIG_TIPO.Text());
  if (codigo.empty() || !cds.Active() || cds.State() != dsInsert) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText("SELECT CD_VIG_TIPO FROM VIG_TIPO WHERE CD_VIG_TIPO = :CD_VIG_TIPO");
  d.cdsGet_Data.Params.ParamByName("CD_VIG_TIPO").SetAsString(codigo);
  d.cdsGet_Data.Open();
  const bool existe = !d.cdsGet_Data.IsEmpty();
  d.cdsGet_Data.Close();
  if (!existe) return;
  Mensagem("Já existe Tipo de Notificação com esse Código!", 2);
  dbeCD_VIG_TIPO.SetFocus();
}

bool TfrmVigilancia_Tipo::Verifica() {
  if (Trim(Valor("CD_VIG_TIPO")).empty()) return Falha("O código do tipo é obrigatório!", &dbeCD_VIG_TIPO);
  if (Trim(Valor("DE_VIG_TIPO")).empty()) return Falha("A descrição do tipo é obrigatória!", &dbeDE_VIG_TIPO);
  return true;
}

std::string TfrmVigilancia_Tipo::PerguntaExclusao() { return "Deseja excluir o tipo " + Valor("DE_VIG_TIPO") + " ?"; }

}  // namespace vel
