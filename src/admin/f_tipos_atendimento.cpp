#include "admin/f_tipos_atendimento.h"

#include <cstdio>

#include "admin/u_chave_digitada.h"
#include "admin/u_unificacao_admin.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_tu_tipo_atendimento.h"
#include "platform/core/variant.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmTipos_Atendimento& frmTipos_Atendimento() { return SessionInstance<TfrmTipos_Atendimento>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTipos_Atendimento", .Caption = ".: Cadastro de Tipos de Atendimento"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 600, 130}},
    {.Name = "lblCD_TIPOATEND", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeCD_TIPOATEND", .Parent = "gbDados", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblDE_TIPOATEND", .Parent = "gbDados", .Bounds = {80, 4, 200, 17}},
    {.Name = "dbeDE_TIPOATEND", .Parent = "gbDados", .Bounds = {80, 22, 500, 24}},
    {.Name = "lblTIPOATEND", .Parent = "gbDados", .Bounds = {10, 56, 200, 17}},
    {.Name = "dbeTIPOATEND", .Parent = "gbDados", .Bounds = {10, 74, 300, 24}},
    {.Name = "lblFLG_TIPO_ESUS", .Parent = "gbDados", .Bounds = {320, 56, 200, 17}},
    {.Name = "dbcFLG_TIPO_ESUS", .Parent = "gbDados", .Bounds = {320, 74, 260, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_TIPO_ATEND", .Title = "Código", .Width = 70},
    {.Field = "DE_TIPO_ATEND", .Title = "Tipo de Atendimento", .Width = 480},
};

constexpr TTextosUnificacao kUnificacaoTipo = {
    .Tabela = "FICHAATENDIMENTO",
    .Campo = "CD_TIPO_ATEND",
    .Abertura = "Deseja realmente substituir o tipo de atendimento: ",
    .Substituto = "Pelo tipo: ",
    .Primeira = "Para realizar a unificação de cadastros, você precisa escolher dois tipos de atendimento!",
    .Passo1 = "1) Clique sobre o tipo que será excluído do sistema. ",
    .Passo2 = "2) Segure a Tecla CTRL apertada e clique sobre o tipo que substituirá o excluído.",
};

}  // namespace

TfrmTipos_Atendimento::TfrmTipos_Atendimento(TComponent* owner)
    : TForm(owner, "frmTipos_Atendimento"), TCadastroUnificavel(static_cast<TForm&>(*this), kUnificacaoTipo) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_TIPOATEND, "CD_TIPO_ATEND"},
                          {&dbeDE_TIPOATEND, "DE_TIPO_ATEND"},
                          {&dbeTIPOATEND, "DS_TIPO_ATEND"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  dbcFLG_TIPO_ESUS.SetDataSource(&dsCadastro);
  dbcFLG_TIPO_ESUS.SetDataField("FLG_TIPO_ESUS");
  dbcFLG_TIPO_ESUS.SetItems({"Programada/Retorno", "Agendamento", "Escuta Inicial", "Consulta no Dia", "Urgência"});
  dbcFLG_TIPO_ESUS.Values = {"P", "A", "E", "C", "U"};
  dbeCD_TIPOATEND.OnExit = [this](TComponent&) { dbeCD_TIPOATENDExit(); };
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TfrmTipos_Atendimento::~TfrmTipos_Atendimento() = default;

TClientDataSet& TfrmTipos_Atendimento::Cadastro() { return dmVel().cdsTipAtend; }
const TClasse_Base& TfrmTipos_Atendimento::Classe() const { return TTu_tipo_atendimento; }

TTextosCadastro TfrmTipos_Atendimento::Textos() const {
  return {.Acao = "Cad_Tipo_Atendimento",
          .CampoChave = "CD_TIPO_ATEND",
          .CampoNome = "DE_TIPO_ATEND",
          .Relatorio = "tipo_atendimento",
          .Titulo = "Relação de Tipos de Atendimentos",
          .Colunas = {{"CD_TIPO_ATEND", "Código", 22}, {"DE_TIPO_ATEND", "Descrição", 160}}};
}

TComandoCadastro TfrmTipos_Atendimento::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmTipos_Atendimento::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TTu_tipo_atendimento, 3, "TU_TIPO_ATENDIMENTO", "DE_TIPO_ATEND", Descricao);
}

std::string TfrmTipos_Atendimento::CodigoTipo(const std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return {};
  int64_t n = 0;
  if (!TryStrToInt64(t, n) || n < 0 || n > 999) return {};
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(n));
  return buf;
}

void TfrmTipos_Atendimento::dbeCD_TIPOATENDExit() {
  if (!Editando()) return;
  const std::string texto = Trim(dbeCD_TIPOATEND.Text());
  if (texto.empty()) return;
  TField& f = Cadastro().FieldByName("CD_TIPO_ATEND");
  const std::string c = CodigoTipo(texto);
  if (c.empty()) {
    Mensagem("Código inválido para tipo de atendimento !", 2);
    f.Clear();
    dbeCD_TIPOATEND.SetFocus();
    return;
  }
  if (c != f.AsString()) f.SetAsString(c);
}

bool TfrmTipos_Atendimento::Verifica() {
  if (!ChaveDigitada(Valor("CD_TIPO_ATEND"))) return Falha("O código do tipo é obrigatório!", &dbeCD_TIPOATEND);
  const std::string c = CodigoTipo(Valor("CD_TIPO_ATEND"));
  if (c.empty()) {
    Mensagem("Código inválido para tipo de atendimento !", 2);
    Cadastro().FieldByName("CD_TIPO_ATEND").Clear();
    dbeCD_TIPOATEND.SetFocus();
    return false;
  }
  if (c != Valor("CD_TIPO_ATEND")) Cadastro().FieldByName("CD_TIPO_ATEND").SetAsString(c);
  if (Trim(Valor("DE_TIPO_ATEND")).empty()) return Falha("A descrição do tipo é obrigatória!", &dbeDE_TIPOATEND);
  return true;
}

std::string TfrmTipos_Atendimento::PerguntaExclusao() { return "Deseja excluir o tipo " + Valor("DE_TIPO_ATEND") + " ?"; }

std::vector<TComandoCadastro> TfrmTipos_Atendimento::ComandosUnificar(const std::string& Removido, const std::string& Fica) {
  return ComandosUnificacao(Removido, Fica);
}

// The removed type's procedure links are dropped, not moved.
std::vector<TComandoCadastro> TfrmTipos_Atendimento::ComandosUnificacao(const std::string& Removido,
                                                                        const std::string& Fica) {
  std::vector<TComandoCadastro> r;
  auto comando = [&](const char* sql, bool comFica) {
    TComandoCadastro c{sql};
    if (comFica) c.Params.CreateParam("FICA").SetAsString(Fica);
    c.Params.CreateParam("REMOVIDO").SetAsString(Removido);
    r.push_back(std::move(c));
  };
  comando("UPDATE FICHAATENDIMENTO SET CD_TIPO_ATEND = :FICA WHERE CD_TIPO_ATEND = :REMOVIDO", true);
  comando("DELETE FROM PT WHERE CD_TIPO_ATEND = :REMOVIDO", false);
  comando("UPDATE TIPO_VAGA SET CD_TIPO_ATEND = :FICA WHERE CD_TIPO_ATEND = :REMOVIDO", true);
  comando("DELETE FROM TU_TIPO_ATENDIMENTO WHERE CD_TIPO_ATEND = :REMOVIDO", false);
  return r;
}

}  // namespace vel
