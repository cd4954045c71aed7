#include "admin/f_racas_cores.h"

#include <cstdio>

#include "admin/u_chave_digitada.h"
#include "admin/u_unificacao_admin.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_raca.h"
#include "platform/core/variant.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmRacas_Cores& frmRacas_Cores() { return SessionInstance<TfrmRacas_Cores>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRacas_Cores", .Caption = ".: Cadastro de Raças/Cores"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 540, 80}},
    {.Name = "lblCD_RACA", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeCD_RACA", .Parent = "gbDados", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblRACA", .Parent = "gbDados", .Bounds = {80, 4, 200, 17}},
    {.Name = "dbeRACA", .Parent = "gbDados", .Bounds = {80, 22, 440, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_RACA", .Title = "Código", .Width = 70},
    {.Field = "RACA", .Title = "Raça/Cor", .Width = 480},
};

constexpr TTextosUnificacao kUnificacaoRaca = {
    .Tabela = "CADSOCIAL",
    .Campo = "CD_RACA",
    .Abertura = "Deseja realmente substituir a raça: ",
    .Substituto = "Pela raça: ",
    .Primeira = "Para realizar a unificação de raças, você precisa escolher dois cadastros!",
    .Passo1 = "1) Clique sobre a raça que será excluída do sistema. ",
    .Passo2 = "2) Segure a Tecla CTRL apertada e clique sobre a raça que substituirá a excluída.",
};

}  // namespace

TfrmRacas_Cores::TfrmRacas_Cores(TComponent* owner)
    : TForm(owner, "frmRacas_Cores"), TCadastroUnificavel(static_cast<TForm&>(*this), kUnificacaoRaca) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_RACA, "CD_RACA"}, {&dbeRACA, "RACA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  dbeCD_RACA.OnExit = [this](TComponent&) { dbeCD_RACAExit(); };
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TfrmRacas_Cores::~TfrmRacas_Cores() = default;

TClientDataSet& TfrmRacas_Cores::Cadastro() { return dmVel().cdsRaca; }
const TClasse_Base& TfrmRacas_Cores::Classe() const { return TRaca; }

TTextosCadastro TfrmRacas_Cores::Textos() const {
  return {.Acao = "Cad_Raca",
          .CampoChave = "CD_RACA",
          .CampoNome = "RACA",
          .Relatorio = "raca_cor",
          .Titulo = "Relação de Raças e Cores",
          .Colunas = {{"CD_RACA", "Código", 22}, {"RACA", "Raça/Cor", 160}}};
}

TComandoCadastro TfrmRacas_Cores::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmRacas_Cores::Pesquisa(const std::string& Raca) {
  return PesquisaContendo(TRaca, 3, "RACA", "RACA", Raca);
}

std::string TfrmRacas_Cores::CodigoRaca(const std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string::npos) return {};
  int64_t n = 0;
  if (!TryStrToInt64(t, n)) return {};
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(n));
  return buf;
}

// The national code patients carry: digits only, kept as typed (two digits).
void TfrmRacas_Cores::dbeCD_RACAExit() {
  if (!Editando()) return;
  const std::string texto = Trim(dbeCD_RACA.Text());
  if (texto.empty()) return;
  TField& f = Cadastro().FieldByName("CD_RACA");
  const std::string c = CodigoRaca(texto);
  if (c.empty()) {
    Mensagem("Código inválido para raça/cor!", 2);
    f.Clear();
    dbeCD_RACA.SetFocus();
    return;
  }
  if (c != f.AsString()) f.SetAsString(c);
}

bool TfrmRacas_Cores::Verifica() {
  if (!ChaveDigitada(Valor("CD_RACA"))) return Falha("O código da raça/cor é obrigatória!", &dbeCD_RACA);
  // A code saved without leaving the edit gets the same check.
  const std::string c = CodigoRaca(Valor("CD_RACA"));
  if (c.empty()) {
    Mensagem("Código inválido para raça/cor!", 2);
    Cadastro().FieldByName("CD_RACA").Clear();
    dbeCD_RACA.SetFocus();
    return false;
  }
  if (c != Valor("CD_RACA")) Cadastro().FieldByName("CD_RACA").SetAsString(c);
  if (Trim(Valor("RACA")).empty()) return Falha("A raça/cor é obrigatória!", &dbeRACA);
  return true;
}

std::string TfrmRacas_Cores::PerguntaExclusao() { return "Deseja excluir a raça/cor " + Valor("RACA") + " ?"; }

std::vector<TComandoCadastro> TfrmRacas_Cores::ComandosUnificar(const std::string& Removido, const std::string& Fica) {
  return ComandosUnificacao(Removido, Fica);
}

std::vector<TComandoCadastro> TfrmRacas_Cores::ComandosUnificacao(const std::string& Removido, const std::string& Fica) {
  TComandoCadastro mover{"UPDATE CADSOCIAL SET CD_RACA = :FICA WHERE CD_RACA = :REMOVIDO"};
  mover.Params.CreateParam("FICA").SetAsString(Fica);
  mover.Params.CreateParam("REMOVIDO").SetAsString(Removido);
  TComandoCadastro apagar{"DELETE FROM RACA WHERE CD_RACA = :REMOVIDO"};
  apagar.Params.CreateParam("REMOVIDO").SetAsString(Removido);
  return {std::move(mover), std::move(apagar)};
}

}  // namespace vel
