#include "vaccination/f_vacina_lotes_esus.h"

#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_pni_lote.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmVacina_Lotes_ESUS& frmVacina_Lotes_ESUS() { return SessionInstance<TfrmVacina_Lotes_ESUS>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmVacina_Lotes_ESUS", .Bounds = {0, 0, 760, 500}, .Caption = ".: Cadastro dos Lotes de Vacinas"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 320, 24}, .Tag = 3},
    {.Name = "lblMostrar", .Parent = "pnFiltros", .Bounds = {340, 4, 100, 17}},
    {.Name = "cmbMostrar", .Parent = "pnFiltros", .Bounds = {340, 22, 180, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "lblStatus", .Parent = "tsCadastro", .Bounds = {12, 6, 400, 20}},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 30, 700, 200}},
    {.Name = "lblCD_VACINA", .Parent = "gbDados", .Bounds = {10, 4, 100, 17}},
    {.Name = "dbeCD_VACINA", .Parent = "gbDados", .Bounds = {10, 22, 70, 24}},
    {.Name = "btnBusca_Vacina", .Parent = "gbDados", .Bounds = {82, 22, 28, 24}},
    {.Name = "dbeDE_PNI_VACINA", .Parent = "gbDados", .Bounds = {114, 22, 460, 24}, .Tag = 1},
    {.Name = "lblCD_FABRICANTE", .Parent = "gbDados", .Bounds = {10, 52, 100, 17}},
    {.Name = "dbeCD_FABRICANTE", .Parent = "gbDados", .Bounds = {10, 70, 70, 24}},
    {.Name = "btnBusca_Fabricante", .Parent = "gbDados", .Bounds = {82, 70, 28, 24}},
    {.Name = "dbeDE_FABRICANTE", .Parent = "gbDados", .Bounds = {114, 70, 460, 24}, .Tag = 1},
    {.Name = "dbeDE_FABRICANTE_ANTERIOR", .Parent = "gbDados", .Bounds = {114, 98, 460, 24}, .Tag = 1},
    {.Name = "lblLOTE", .Parent = "gbDados", .Bounds = {10, 128, 120, 17}},
    {.Name = "dbeLOTE", .Parent = "gbDados", .Bounds = {10, 146, 140, 24}},
    {.Name = "lblVALIDADE", .Parent = "gbDados", .Bounds = {160, 128, 120, 17}},
    {.Name = "dbeVALIDADE", .Parent = "gbDados", .Bounds = {160, 146, 130, 24}},
    {.Name = "dbxFLG_ATIVO", .Parent = "gbDados", .Bounds = {300, 148, 100, 20}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_VACINA", .Title = "Código", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_PNI_VACINA", .Title = "Vacina", .Width = 220},
    {.Field = "SG_VACINA", .Title = "Sigla", .Width = 70},
    {.Field = "LOTE", .Title = "Lote", .Width = 110},
    {.Field = "VALIDADE", .Title = "Validade", .Width = 80},
    {.Field = "DE_FABRICANTE", .Title = "Fabricante", .Width = 150},
    {.Field = "NOMEFANTASIA", .Title = "Unidade Origem", .Width = 140},
};

}  // namespace

TfrmVacina_Lotes_ESUS::TfrmVacina_Lotes_ESUS(TComponent* owner)
    : TForm(owner, "frmVacina_Lotes_ESUS"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(10);
  dbgLista.SetOptions(dbgLista.Options() | dgMultiSelect);
  cdsLista.SetIndexFieldNames("DE_PNI_VACINA;LOTE");
  for (auto [e, campo] : {std::pair<TDBControl<TEdit>*, const char*>{&dbeCD_VACINA, "CD_VACINA"},
                          {&dbeDE_PNI_VACINA, "DE_PNI_VACINA"},
                          {&dbeCD_FABRICANTE, "CD_FABRICANTE"},
                          {&dbeDE_FABRICANTE, "DE_FABRICANTE"},
                          {&dbeDE_FABRICANTE_ANTERIOR, "DE_FABRICANTE_ANTERIOR"},
                          {&dbeLOTE, "LOTE"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  for (TDBEdit* e : {&dbeDE_PNI_VACINA, &dbeDE_FABRICANTE, &dbeDE_FABRICANTE_ANTERIOR}) e->SetReadOnly(true);
  dbeDE_FABRICANTE.SetCharCase(ecUpperCase);
  dbeLOTE.SetCharCase(ecUpperCase);
  dbeVALIDADE.SetDataSource(&dsCadastro);
  dbeVALIDADE.SetDataField("VALIDADE");
  dbxFLG_ATIVO.SetDataSource(&dsCadastro);
  dbxFLG_ATIVO.SetDataField("FLG_ATIVO");
  dbxFLG_ATIVO.ValueChecked = "S";
  dbxFLG_ATIVO.ValueUnchecked = "N";
  cmbMostrar.SetStyle(csDropDownList);
  cmbMostrar.SetItems({"Somente Lotes Ativos", "Todos os Lotes"});
  cmbMostrar.SetItemIndex(0);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  btnBusca_Vacina.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_VACINA.SetFocus();
    PesquisaCampoNovo("Vacina", "PNI_VACINA", "CD_VACINA", "SG_VACINA", Cadastro().FieldByName("CD_VACINA"), "TfrmVacina");
  };
  btnBusca_Fabricante.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_FABRICANTE.SetFocus();
    PesquisaCampoRetorno("Fabricante", "PNI_FABRICANTE", "CD_FABRICANTE", "DE_FABRICANTE", "CD_FABRICANTE",
                         Cadastro().FieldByName("CD_FABRICANTE"));
  };
}

TClientDataSet& TfrmVacina_Lotes_ESUS::Cadastro() { return dmVel().cdsPniLote; }
const TClasse_Base& TfrmVacina_Lotes_ESUS::Classe() const { return TPni_lote; }

TTextosCadastro TfrmVacina_Lotes_ESUS::Textos() const {
  return {.Acao = "Vac_Lotes_ESUS",
          .CampoChave = "CD_VACINA",
          .CampoNome = "DE_PNI_VACINA",
          .Layout = "",
          .Relatorio = "lotes_vacinas",
          .Titulo = "Relação dos Lotes de Vacinas",
          .Colunas = {{"CD_VACINA", "Código", 20},
                      {"DE_PNI_VACINA", "Descrição da Vacina", 110},
                      {"LOTE", "Lote", 34},
                      {"VALIDADE", "Validade", 24}}};
}

TComandoCadastro TfrmVacina_Lotes_ESUS::MontaPesquisa() { return Pesquisa(edNome.Text(), cmbMostrar.ItemIndex() == 0); }

TComandoCadastro TfrmVacina_Lotes_ESUS::Pesquisa(const std::string& Vacina, bool Ativos) {
  const std::string texto = Utf8Upper(Trim(Vacina));
  TComandoCadastro q{TPni_lote.Get_SQL(Ativos ? 3 : 0), {}};
  if (texto.empty()) return q;
  // Measured against the description, the longer column; cast, a text longer than
  // the abbreviation's column is no error.
  q.SQL += std::string(Ativos ? " AND " : " WHERE ") +
           "(V.DE_VACINA LIKE '%' || :VACINA || '%' OR UPPER(V.SG_VACINA) LIKE '%' || CAST(:VACINA AS VARCHAR(250)) || '%')";
  q.Busca("VACINA", texto, "PNI_VACINA", "DE_VACINA");
  return q;
}

// The lot's second key column, beside the vaccine the frame gives.
void TfrmVacina_Lotes_ESUS::ParametrosRegistro(TClientDataSet& Cds) {
  if (TParam* lote = Cds.Params.FindParam("LOTE"))
    lote->SetValue(cdsLista.Active() && !cdsLista.IsEmpty() ? cdsLista.FieldByName("LOTE").Value() : Variant::Null());
}

void TfrmVacina_Lotes_ESUS::Chave(bool Editavel) {
  for (TControl* c : std::initializer_list<TControl*>{&dbeCD_VACINA, &btnBusca_Vacina, &dbeLOTE}) c->SetEnabled(Editavel);
}

void TfrmVacina_Lotes_ESUS::AposInserir() {
  lblStatus.SetCaption("Incluindo lote");
  Chave(true);
}

void TfrmVacina_Lotes_ESUS::AposAlterar() {
  lblStatus.SetCaption("Alterando lote");
  Chave(false);
  dbeVALIDADE.SetFocus();
}

bool TfrmVacina_Lotes_ESUS::Verifica() {
  if (Trim(Valor("CD_VACINA")).empty()) return Falha("O tipo de vacina é obrigatório!", &dbeCD_VACINA);
  if (Trim(Valor("LOTE")).empty()) return Falha("A descrição do lote é obrigatória!", &dbeLOTE);
  if (Trim(Valor("CD_FABRICANTE")).empty()) return Falha("O fabricante é obrigatório !", &dbeCD_FABRICANTE);
  // The former free-text manufacturer goes once a manufacturer code is saved.
  Cadastro().FieldByName("DE_FABRICANTE_ANTERIOR").Clear();
  return true;
}

std::string TfrmVacina_Lotes_ESUS::PerguntaExclusao() {
  return "Deseja realmente excluir este lote " + Valor("LOTE") + " ?";
}

}  // namespace vel
