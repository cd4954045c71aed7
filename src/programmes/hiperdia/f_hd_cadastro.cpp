/*
 * Runs the exam and medicine registers from one template, where K picks the row of kRegistros that
 * supplies table, columns and texts. The constructor binds the controls to that row's columns, and
 * the overrides hand the base screen its dataset, search, checks and delete question. A code is
 * brought to two digits when its field is left and again in Verifica, so a save doesn't depend on
 * the field having been left. PodeExcluir asks the database whether encounters use the code.
 */
#include "programmes/hiperdia/f_hd_cadastro.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_exa_hiperdia.h"
#include "model/u_classe_med_hiperdia.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmHD_Exames& frmHD_Exames() { return SessionInstance<TfrmHD_Exames>(); }
TfrmHD_Medicamentos& frmHD_Medicamentos() { return SessionInstance<TfrmHD_Medicamentos>(); }

namespace {

// What tells the two registers apart.
struct TRegistroHD {
  const char* form;
  const char* caption;
  const char* painel;
  const char* tabela;      // the register
  const char* lancamento;  // the encounter rows that name its codes
  // The same column name must exist in both tabela and lancamento: PodeExcluir uses it to count
  // the encounter rows.
  const char* codigo;
  const char* descricao;
  const char* colunaDescricao;
  const char* acao;
  const char* relatorio;
  const char* titulo;
  // Spliced into sentences worded for a masculine noun ("O código do ...", "Este ... está
  // lançado"), so a feminine name would need other texts.
  const char* nome;  // "exame", "medicamento"
  const char* artigo;
  const TClasse_Base* classe;
};

// Indexed by K, and Cadastro tests K on its own. Swapping the rows would put one register's
// columns and texts over the other's dataset.
const TRegistroHD kRegistros[2] = {
    {"frmHD_Exames", ".: Cadastro de Exames (Hiperdia)", "Dados do Exame (Hiperdia)", "EXA_HIPERDIA", "EXA_FA_HIPERDIA",
     "CD_EXA_HIPERDIA", "DE_EXA_HIPERDIA", "Descrição do Exame", "Cad_HD_Exame", "hd_exames", "Relação de Exames (Hiperdia)",
     "exame", "o", &TExa_hiperdia},
    {"frmHD_Medicamentos", ".: Cadastro de Medicamentos (Hiperdia)", "Dados do Medicamento (Hiperdia)", "MED_HIPERDIA",
     "MED_FA_HIPERDIA", "CD_MED_HIPERDIA", "DE_MED_HIPERDIA", "Descrição do Medicamento", "Cad_HD_Medicamento",
     "hd_medicamentos", "Relação de Medicamentos (Hiperdia)", "medicamento", "o", &TMed_hiperdia},
};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 560, 80}},
    {.Name = "lblCodigo", .Parent = "gbDados", .Bounds = {10, 4, 60, 17}},
    {.Name = "dbeCodigo", .Parent = "gbDados", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblDescricao", .Parent = "gbDados", .Bounds = {80, 4, 200, 17}},
    {.Name = "dbeDescricao", .Parent = "gbDados", .Bounds = {80, 22, 460, 24}},
};

}  // namespace

template <int K>
TfrmHD_Cadastro<K>::TfrmHD_Cadastro(TComponent* owner)
    : TForm(owner, kRegistros[K].form), TTelaCadastro(static_cast<TForm&>(*this)) {
  const TRegistroHD& r = kRegistros[K];
  SetCaption(r.caption);
  ApplyLayout(*this, kLayout);
  gbDados.SetCaption(r.painel);
  const TColumnRow colunas[] = {
      {.Field = r.codigo, .Title = "Código", .Width = 70},
      {.Field = r.descricao, .Title = r.colunaDescricao, .Width = 480},
  };
  AddColumns(dbgLista, colunas);
  dbeCodigo.SetDataSource(&dsCadastro);
  dbeCodigo.SetDataField(r.codigo);
  dbeCodigo.SetCharCase(ecUpperCase);
  dbeDescricao.SetDataSource(&dsCadastro);
  dbeDescricao.SetDataField(r.descricao);
  dbeDescricao.SetCharCase(ecUpperCase);
  edPesquisa.SetCharCase(ecUpperCase);
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  dbeCodigo.OnExit = [this](TComponent&) { AjustaCodigo(); };
}

template <int K>
TClientDataSet& TfrmHD_Cadastro<K>::Cadastro() {
  return K == 0 ? dmVel().cdsHdExa : dmVel().cdsHdMed;
}

template <int K>
const TClasse_Base& TfrmHD_Cadastro<K>::Classe() const {
  return *kRegistros[K].classe;
}

template <int K>
TTextosCadastro TfrmHD_Cadastro<K>::Textos() const {
  const TRegistroHD& r = kRegistros[K];
  return {.Acao = r.acao,
          .CampoChave = r.codigo,
          .CampoNome = r.descricao,
          .Layout = "",
          .Relatorio = r.relatorio,
          .Titulo = r.titulo,
          .Colunas = {{r.codigo, "Código", 25}, {r.descricao, "Descrição", 160}}};
}

template <int K>
TComandoCadastro TfrmHD_Cadastro<K>::Pesquisa(const std::string& Descricao) {
  const TRegistroHD& r = kRegistros[K];
  // Upper-cased because the description field is typed in upper case as well. Blank text takes the
  // plain list with no parameters.
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (texto.empty()) return {r.classe->Get_SQL(0), {}};
  TComandoCadastro q{r.classe->Get_SQL(4), {}};
  q.Busca(r.descricao, texto, r.tabela, r.descricao);
  return q;
}

template <int K>
std::string TfrmHD_Cadastro<K>::CodigoNormalizado(const std::string& Texto) {
  int64_t n = -1;
  // Text that isn't a number, a negative one and anything above 99 all end as an empty string,
  // which AjustaCodigo reads as refused. 0 is accepted and becomes "00".
  if (!TryStrToInt64(Trim(Texto), n) || n < 0 || n > 99) return {};
  return (n < 10 ? "0" : "") + std::to_string(n);
}

template <int K>
bool TfrmHD_Cadastro<K>::AjustaCodigo() {
  TClientDataSet& cds = Cadastro();
  if (!Editando()) return true;
  TField& f = cds.FieldByName(kRegistros[K].codigo);
  const std::string texto = Trim(f.AsString());
  // An empty code passes here, so the user can leave the field; Verifica is the one that demands
  // it.
  if (texto.empty()) return true;
  const std::string codigo = CodigoNormalizado(texto);
  if (codigo.empty()) {
    Mensagem(std::string("Código inválido para ") + kRegistros[K].nome + "!", 2);
    // The refused code is cleared and the cursor sent back, so the bad text can't be saved by a
    // later attempt.
    f.Clear();
    dbeCodigo.SetFocus();
    return false;
  }
  if (codigo != texto) f.SetAsString(codigo);
  return true;
}

template <int K>
bool TfrmHD_Cadastro<K>::Verifica() {
  const TRegistroHD& r = kRegistros[K];
  const std::string nome = r.nome;
  // Emptiness is tested first because AjustaCodigo accepts an empty code. That method shows its
  // own message, so its refusal is passed on silently.
  if (Trim(Valor(r.codigo)).empty()) return Falha("O código do " + nome + " é obrigatório!", &dbeCodigo);
  if (!AjustaCodigo()) return false;
  if (Trim(Valor(r.descricao)).empty())
    return Falha(std::string("A descrição do ") + nome + " é obrigatória!", &dbeDescricao);
  return true;
}

template <int K>
std::string TfrmHD_Cadastro<K>::PerguntaExclusao() {
  return std::string("Deseja excluir o ") + kRegistros[K].nome + " " + Valor(kRegistros[K].descricao) + " ?";
}

// A code that stored encounters still name stays: deleting it would leave rows that
// name nothing.
template <int K>
bool TfrmHD_Cadastro<K>::PodeExcluir() {
  const TRegistroHD& r = kRegistros[K];
  // cdsGet_Data is a shared work dataset: it is closed before use and again once the count is
  // read, leaving no result open for the next user.
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  // Table and column names come from the constant table above, while the code itself goes in as a
  // parameter. There is no condition on the unit, so encounters of every unit count.
  g.SetCommandText(std::string("SELECT COUNT(*) AS QTD FROM ") + r.lancamento + " WHERE " + r.codigo + " = :CODIGO");
  g.Params.ParamByName("CODIGO").SetAsString(Valor(r.codigo));
  g.Open();
  const int64_t usados = g.FieldByName("QTD").AsInteger();
  g.Close();
  if (usados == 0) return true;
  Mensagem(std::string("Este ") + r.nome + " está lançado em " + std::to_string(usados) +
               " atendimento(s) e não pode ser excluído!",
           0);
  return false;
}

// The template bodies live in this source, and the header declares both instances extern. Without
// these two lines the program would not link.
template class TfrmHD_Cadastro<0>;
template class TfrmHD_Cadastro<1>;

}  // namespace vel
