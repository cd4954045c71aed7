/*
 * Keeps the register of districts: it builds the list query from a name and a municipality filter,
 * checks and completes the record, and supplies the statements that merge two districts. The form
 * overrides the hooks of TTelaCadastro, while the edits write through dsCadastro into the fields
 * of cdsBairro. The municipality combo and municipios_ are filled together and must stay in step,
 * since the chosen position is turned back into a code. Codes are text with leading zeros, so they
 * are padded when the field is left and bound as strings.
 */
#include "patients/address/f_bairros.h"

#include <cstdio>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "model/u_classe_regiao.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmBairros& frmBairros() { return SessionInstance<TfrmBairros>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmBairros", .Caption = ".: Cadastro de Bairros"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 300, 24}, .Tag = 3},
    {.Name = "lblPesqMunicipios", .Parent = "pnFiltros", .Bounds = {316, 4, 200, 17}},
    {.Name = "cbPesqMunicipios", .Parent = "pnFiltros", .Bounds = {316, 22, 236, 24}, .Tag = 3},
    {.Name = "lblCD_BAIRRO", .Parent = "tsCadastro", .Bounds = {16, 16, 100, 17}},
    {.Name = "dbeCD_BAIRRO", .Parent = "tsCadastro", .Bounds = {16, 34, 80, 24}},
    {.Name = "lblBAIRRO", .Parent = "tsCadastro", .Bounds = {16, 66, 100, 17}},
    {.Name = "dbeBAIRRO", .Parent = "tsCadastro", .Bounds = {16, 84, 450, 24}},
    {.Name = "lblCD_MUNICIPIO", .Parent = "tsCadastro", .Bounds = {16, 116, 100, 17}},
    {.Name = "dbeCD_MUNICIPIO", .Parent = "tsCadastro", .Bounds = {16, 134, 80, 24}},
    {.Name = "btnBuscaNaturalidade", .Parent = "tsCadastro", .Bounds = {98, 134, 26, 24}, .Hint = "Pesquisar município"},
    {.Name = "dbeMUNICIPIO", .Parent = "tsCadastro", .Bounds = {128, 134, 290, 24}, .Tag = 1},
    {.Name = "dbeUF", .Parent = "tsCadastro", .Bounds = {422, 134, 44, 24}, .Tag = 1},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_BAIRRO", .Title = "Código", .Width = 70},
    {.Field = "DESCRICAO", .Title = "Bairro", .Width = 300},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 200},
    {.Field = "UF", .Title = "UF", .Width = 40},
};

// Positions of the two fixed combo items, which are also the Filtro values of Pesquisa. Positions
// from 2 on are municipalities.
constexpr int kTodos = 0, kNenhum = 1;

}  // namespace

TfrmBairros::TfrmBairros(TComponent* owner) : TForm(owner, "frmBairros"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] : {std::pair{&dbeCD_BAIRRO, "CD_BAIRRO"},
                          {&dbeBAIRRO, "DESCRICAO"},
                          {&dbeCD_MUNICIPIO, "CD_MUNICIPIO"},
                          {&dbeMUNICIPIO, "MUNICIPIO"},
                          {&dbeUF, "UF"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  cbPesqMunicipios.SetStyle(csDropDownList);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  // Choosing a municipality searches at once; the name waits for Enter or the search button.
  cbPesqMunicipios.OnChange = [this](TComponent&) { btnPesquisaClick(); };
  dbeCD_BAIRRO.OnExit = [this](TComponent&) { dbeCD_BAIRROExit(); };
  btnBuscaNaturalidade.OnClick = [this](TComponent&) { btnBuscaNaturalidadeClick(); };
}

TClientDataSet& TfrmBairros::Cadastro() { return dm().cdsBairro; }
const TClasse_Base& TfrmBairros::Classe() const { return TRegiao; }

TTextosCadastro TfrmBairros::Textos() const {
  return {.Acao = "acCadBairro",
          .CampoChave = "CD_BAIRRO",
          .CampoNome = "DESCRICAO",
          .MsgAlterar = "Impossivel alterar registro!",
          .MsgExcluir = "Impossível excluir este registro!",
          .Layout = "LIS_BAIRROS",
          .Relatorio = "Listagem_bairros",
          .Titulo = "Relação de Bairros",
          .CabecalhoMunicipio = true,
          .Colunas = {
              {"CD_BAIRRO", "Código", 20}, {"DESCRICAO", "Bairro", 90}, {"MUNICIPIO", "Município", 60}, {"UF", "UF", 12}}};
}

void TfrmBairros::CarregaMunicipios() {
  // Combo and codes are emptied together, because item i belongs to municipios_[i - 2]: the first
  // municipality is item 2 and its code is element 0.
  cbPesqMunicipios.Clear();
  municipios_.clear();
  cbPesqMunicipios.AddItem("Todos");
  cbPesqMunicipios.AddItem("Nenhum");
  Tdm& d = dm();
  d.cdsAux.Close();
  // Lists just the municipalities that have a district. It runs again after a successful save, so
  // a municipality that gained its first district shows up.
  d.cdsAux.SetCommandText(
      "SELECT * FROM CADMUN M WHERE EXISTS(SELECT * FROM REGIAO WHERE CD_MUNICIPIO = M.CD_MUNICIPIO) ORDER BY MUNICIPIO");
  d.cdsAux.Open();
  for (d.cdsAux.First(); !d.cdsAux.Eof(); d.cdsAux.Next()) {
    cbPesqMunicipios.AddItem(d.cdsAux.FieldByName("MUNICIPIO").AsString());
    municipios_.push_back(d.cdsAux.FieldByName("CD_MUNICIPIO").AsString());
  }
  d.cdsAux.Close();
  // The reload drops the earlier choice and goes back to all municipalities.
  cbPesqMunicipios.SetItemIndex(kTodos);
}

TComandoCadastro TfrmBairros::MontaPesquisa() {
  const int i = cbPesqMunicipios.ItemIndex();
  // The upper bound guards against a position that has no code behind it.
  const std::string mun = i >= 2 && i - 2 < static_cast<int>(municipios_.size()) ? municipios_[i - 2] : std::string();
  // Folds the position into three cases: -1 (nothing chosen) becomes 0, 0 and 1 stay, and 5
  // becomes 2 with the code in municipios_[3].
  return Pesquisa(edNome.Text(), i < 0 ? kTodos : (i >= 2 ? 2 : i), mun);
}

// Filtro: 0 all municipalities, 1 none, 2 the one given.
TComandoCadastro TfrmBairros::Pesquisa(const std::string& Nome, int Filtro, const std::string& Municipio) {
  TComandoCadastro q{TRegiao.Get_SQL(0)};
  std::string onde;
  if (!Trim(Nome).empty()) {
    onde = " WHERE (B.DESCRICAO LIKE '%' || :DESCRICAO || '%') ";
    q.Busca("DESCRICAO", Nome, "REGIAO", "DESCRICAO");
  }
  // Fixed before the municipality condition is added: " WHERE " when there is no name filter, "
  // AND " when there is one.
  const std::string con = onde.empty() ? " WHERE " : " AND ";
  // Any other Filtro value adds no condition, so districts of all municipalities are listed.
  if (Filtro == kNenhum) {
    onde += con + " (B.CD_MUNICIPIO IS NULL) ";
  } else if (Filtro == 2) {
    onde += con + " (B.CD_MUNICIPIO = :CD_MUNICIPIO) ";
    q.Params.CreateParam("CD_MUNICIPIO").SetAsString(Municipio);
  }
  q.SQL += onde;
  return q;
}

std::string TfrmBairros::CompletaCodigo(const std::string& Codigo) {
  int64_t n = 0;
  // "12" gives "00012" and "0" gives "00000"; "A1", "-1" and "100000" give an empty text, which
  // the caller reads as invalid.
  if (!TryStrToInt64(Trim(Codigo), n) || n < 0 || n > 99999) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05lld", static_cast<long long>(n));
  return buf;
}

void TfrmBairros::dbeCD_BAIRROExit() {
  if (!Editando()) return;
  TField& f = Cadastro().FieldByName("CD_BAIRRO");
  // A blank code is let through here; Verifica refuses it when saving.
  if (Trim(f.AsString()).empty()) return;
  const std::string c = CompletaCodigo(f.AsString());
  if (c.empty()) {
    Mensagem("Código inválido para bairros!", 0);
    // Cleared before the focus returns, so that leaving the edit again meets a blank code and does
    // not repeat the message.
    f.Clear();
    dbeCD_BAIRRO.SetFocus();
    return;
  }
  // Writes just when the padding changed something, so a complete code is not assigned again.
  if (c != f.AsString()) f.SetAsString(c);
}

bool TfrmBairros::Verifica() {
  // The checks stop at the first blank field, so the user gets one message at a time, with the
  // control to correct.
  if (Trim(Valor("CD_BAIRRO")).empty()) return Falha("O código do bairro é obrigatório!", &dbeCD_BAIRRO);
  if (Trim(Valor("DESCRICAO")).empty()) return Falha("O nome do bairro é obrigatório!", &dbeBAIRRO);
  if (Trim(Valor("CD_MUNICIPIO")).empty()) return Falha("O município do bairro é obrigatório!", &dbeCD_MUNICIPIO);
  return true;
}

std::string TfrmBairros::AjudaUnificar() { return dm().UnificarMontaMensagem("BAIRROS"); }

std::string TfrmBairros::RotuloUnificar(const std::string& Codigo) {
  return ValorLista("DESCRICAO") + dm().UnificarPegaReferencias("CADSOCIAL", "CD_BAIRRO", Codigo);
}

std::vector<TComandoCadastro> TfrmBairros::ComandosUnificar(const std::string& Removido, const std::string& Fica) {
  return ComandosUnificacao(Removido, Fica);
}

std::vector<TComandoCadastro> TfrmBairros::ComandosUnificacao(const std::string& Removido, const std::string& Fica) {
  // The order matters: the tables that hold the code are moved to Fica first, and the district is
  // deleted last, when none of them points to it. A further table that stores CD_BAIRRO has to
  // join this list, or its rows would keep the removed code.
  std::vector<TComandoCadastro> r;
  for (const char* tabela :
       {"CADSOCIAL", "DOMICILIO", "QX_DOADOR", "VS_ESTABELECIMENTO", "ZOONOSE", "VIG_EPIDEMIOLOGICA", "RUAS"}) {
    TComandoCadastro c{std::string("UPDATE ") + tabela + " SET CD_BAIRRO = :FICA WHERE CD_BAIRRO = :REMOVIDO"};
    c.Params.CreateParam("FICA").SetAsString(Fica);
    c.Params.CreateParam("REMOVIDO").SetAsString(Removido);
    r.push_back(std::move(c));
  }
  TComandoCadastro del{"DELETE FROM REGIAO WHERE CD_BAIRRO = :REMOVIDO"};
  del.Params.CreateParam("REMOVIDO").SetAsString(Removido);
  r.push_back(std::move(del));
  return r;
}

void TfrmBairros::MensagemUnificado(const std::string& RotRemovido, const std::string& RotFica) {
  Mensagem("Bairro unificado\r\rBairro: " + RotRemovido + "\r\rSubstituído pelo: " + RotFica, 2);
}

}  // namespace vel

namespace vel {

void TfrmBairros::btnBuscaNaturalidadeClick() {
  dbeCD_MUNICIPIO.SetFocus();
  // The picker is given the field to write to, so the record must be in edit state before it
  // opens.
  if (!Editando()) Cadastro().Edit();
  PesquisaCampoNovo("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", Cadastro().FieldByName("CD_MUNICIPIO"),
                    "frmMunicipios");
}

}  // namespace vel
