#include "admin/f_cid.h"

#include <algorithm>

#include "data/u_faixa_texto.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cid.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmCID& frmCID() { return SessionInstance<TfrmCID>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmCID", .Caption = ".: Cadastro Internacional de Doenças (CID)"},
    {.Name = "lblCodigo", .Parent = "pnFiltros", .Bounds = {8, 4, 100, 17}},
    {.Name = "edCodigo", .Parent = "pnFiltros", .Bounds = {8, 22, 90, 24}, .Tag = 3},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {106, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {106, 22, 440, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 640, 140}},
    {.Name = "lblCD_CID", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeCD_CID", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}},
    {.Name = "lblDESCRICAO", .Parent = "gbDados", .Bounds = {100, 4, 200, 17}},
    {.Name = "dbeDESCRICAO", .Parent = "gbDados", .Bounds = {100, 22, 520, 24}},
    {.Name = "lblSexo", .Parent = "gbDados", .Bounds = {10, 56, 200, 17}},
    {.Name = "dbcSexo", .Parent = "gbDados", .Bounds = {10, 74, 180, 24}},
    {.Name = "chAtivo", .Parent = "gbDados", .Bounds = {210, 76, 100, 20}},
    {.Name = "dbeRESTRICAO", .Parent = "gbDados", .Bounds = {330, 74, 40, 24}, .Visible = false},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_CID", .Title = "Código", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Descrição da Doença", .Width = 540},
};

}  // namespace

TfrmCID::TfrmCID(TComponent* owner) : TForm(owner, "frmCID"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  // About 12,000 subcategories: the list reads them as it scrolls.
  cdsLista.PacketRecords = 100;
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_CID, "CD_CID"},
                          {&dbeDESCRICAO, "DESCRICAO"},
                          {&dbeRESTRICAO, "RESTRICAO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeDESCRICAO.SetCharCase(ecUpperCase);
  dbcSexo.SetDataSource(&dsCadastro);
  dbcSexo.SetDataField("SEXO");
  dbcSexo.SetItems({"Não Possui", "Masculino", "Feminino"});
  dbcSexo.Values = {"A", "M", "F"};
  dbcSexo.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) chAtivo.SetFocus();
  };
  chAtivo.SetDataSource(&dsCadastro);
  chAtivo.SetDataField("FLG_ATIVO");
  chAtivo.ValueChecked = "S";
  chAtivo.ValueUnchecked = "N";
  edNome.SetCharCase(ecUpperCase);
  // Enter searches from the description only.
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) Pesquisar();
  };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisar(); };
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    TField* f = cdsLista.Active() ? cdsLista.FindField("FLG_ATIVO") : nullptr;
    if (f && Trim(f->AsString()) == "N") {
      a.FontColor = clGray;
      a.Color = clWhite;
    } else {
      a.FontColor = clBlack;
      a.Color = clBtnFace;
    }
  };
}

TfrmCID::~TfrmCID() = default;

TClientDataSet& TfrmCID::Cadastro() { return dmVel().cdsCID; }
const TClasse_Base& TfrmCID::Classe() const { return TCid; }

TTextosCadastro TfrmCID::Textos() const {
  return {.Acao = "Cad_CID",
          .CampoChave = "CD_CID",
          .CampoNome = "DESCRICAO",
          .Relatorio = "CID",
          .Titulo = "Relação de Doenças (C.I.D. 10)",
          .Colunas = {{"CD_CID", "Código", 20},
                      {"DESCRICAO", "Descrição", 110},
                      {"RESTRICAO", "Restrição", 18},
                      {"CATEGORIA", "Categoria", 18},
                      {"SUBCATEGORIA", "Subcategoria", 22}}};
}

TComandoCadastro TfrmCID::MontaPesquisa() { return Pesquisa(edCodigo.Text(), edNome.Text()); }

TComandoCadastro TfrmCID::Pesquisa(const std::string& Codigo, const std::string& Descricao) {
  TComandoCadastro q{TCid.Get_SQL(3)};
  // The pattern is bound with the column's size: a whole code ("J45.0") is compared
  // as it is, not as "J45.0%", which the engine refused as longer than the column, and
  // a longer one is no code (null, which matches none).
  if (const std::string c = Utf8Upper(Trim(Codigo)); !c.empty()) {
    const bool inteiro = !TextoNaColuna(c + "%", kTamCid);
    q.SQL += inteiro ? " AND (C.CD_CID = :CD_CID) " : " AND (C.CD_CID LIKE :CD_CID) ";
    q.Params.CreateParam("CD_CID").SetValue(inteiro ? CodigoNaColuna(c, kTamCid) : Variant(c + "%"));
  }
  if (const std::string d = Utf8Upper(Trim(Descricao)); !d.empty()) {
    q.SQL += " AND (C.DESCRICAO LIKE '%' || :DESCRICAO || '%') ";
    q.Busca("DESCRICAO", d, "CID", "DESCRICAO");
  }
  // In the query, not by an index on the list: the list then reads only as far
  // as it shows.
  q.SQL += " ORDER BY C.CD_CID";
  return q;
}

void TfrmCID::Pesquisar() {
  const int posicao = GuardaPosicao(cdsLista);
  btnPesquisaClick();
  if (!cdsLista.Active() || cdsLista.IsEmpty() || cdsLista.RecNo() == posicao) return;
  // Shorter than the row it was on: its last row.
  const int linhas = cdsLista.RecordsFetched(posicao);
  const int alvo = std::max(1, std::min(posicao, linhas));
  if (cdsLista.RecNo() != alvo) cdsLista.SetRecNo(alvo);
}

std::string TfrmCID::PerguntaExclusao() { return "Deseja excluir a doença " + Valor("DESCRICAO") + " ?"; }

}  // namespace vel
