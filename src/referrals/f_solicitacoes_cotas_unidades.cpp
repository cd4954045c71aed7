/*
 * Keeps a grid of limits per requesting unit, where a row sets a quantity and a value limit
 * against the amounts requested and scheduled. The constructor hangs the work on dataset events:
 * fields are prepared before the open, formats and the change handler are set after it, and the
 * available amounts are worked out in the calculation event. The overrides give TfrmCotas_Base
 * what is particular to units, such as the row check, the recount and the carry from another row.
 * Tag, the dataset and the grid are the state they share.
 */
#include "referrals/f_solicitacoes_cotas_unidades.h"

#include "data/u_classe_base.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_enca_cotas_unidade.h"
#include "platform/ui/session.h"

namespace vel {

TfrmSolicitacoes_Cotas_Unidade& frmSolicitacoes_Cotas_Unidade() { return SessionInstance<TfrmSolicitacoes_Cotas_Unidade>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSolicitacoes_Cotas_Unidade",
     .Height = 560,
     .Width = 900,
     .Caption = ".: Controle de Cotas para Encaminhamentos e Solicitações por Unidade Solicitante"},
    {.Name = "btnUnidade", .Parent = "pnBarra", .Bounds = {144, 4, 130, 26}},
};

// The two "available" columns of a kind carry nearly the same title; kVisiveis shows one of them
// at a time, so the title stays unambiguous.
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_UNIDADE", .Title = "Unidade", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "NOMEFANTASIA", .Title = "Nome", .Width = 300},
    {.Field = "QTD_ESTIMADA", .Title = "Limite", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QTD_ABERTA", .Title = "Abertas", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QTD_DISPONIVEL_S", .Title = " Disponíveis", .Width = 90, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendadas", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QTD_DISPONIVEL_A", .Title = "Disponíveis", .Width = 90, .Alignment = taRightJustify},
    {.Field = "VLR_ESTIMADO", .Title = "$ Limite", .Width = 100, .Alignment = taRightJustify},
    {.Field = "VLR_ABERTO", .Title = "$ Aberto", .Width = 100, .Alignment = taRightJustify},
    {.Field = "VLR_DISPONIVEL_S", .Title = "$ Disponível", .Width = 100, .Alignment = taRightJustify},
    {.Field = "VLR_AGENDADO", .Title = "$ Agendado", .Width = 100, .Alignment = taRightJustify},
    {.Field = "VLR_DISPONIVEL_A", .Title = "$ Disponível", .Width = 100, .Alignment = taRightJustify},
};
// The settings that show a column (bit n: Tag n); the rest always show.
struct TVisivel {
  // Must match a Field in kColunas, since MostraColunas finds the column by this name.
  const char* campo;
  unsigned tags;
};
constexpr TVisivel kVisiveis[] = {
    {"QTD_ESTIMADA", 0b0011},     {"QTD_ABERTA", 0b0001},       {"QTD_DISPONIVEL_S", 0b0001}, {"QTD_AGENDADA", 0b0010},
    {"QTD_DISPONIVEL_A", 0b0010}, {"VLR_ESTIMADO", 0b1100},     {"VLR_ABERTO", 0b0100},       {"VLR_DISPONIVEL_S", 0b0100},
    {"VLR_AGENDADO", 0b1000},     {"VLR_DISPONIVEL_A", 0b1000},
};

// Null and blank text both count as missing, but a zero does not: "0" is a value here.
bool SemValor(TDataSet& ds, const char* campo) {
  TField& f = ds.FieldByName(campo);
  return f.IsNull() || Trim(f.AsString()).empty();
}

}  // namespace

TfrmSolicitacoes_Cotas_Unidade::TfrmSolicitacoes_Cotas_Unidade(TComponent* owner)
    : TfrmCotas_Base(owner, "frmSolicitacoes_Cotas_Unidade") {
  ApplyLayout(*this, kLayout);
  cdsEncCotUni.SetProvider(&dmVel().dspEncCotUni);
  Liga(kColunas, {"CD_UNIDADE", "QTD_ESTIMADA", "VLR_ESTIMADO"});
  // The calculated fields must exist before the open, because AfterOpen looks two of them up by
  // name to format them.
  cdsEncCotUni.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "QTD_DISPONIVEL_S", ftInteger, 0);
    TClasse_Base::AddFieldsCalculated(ds, "QTD_DISPONIVEL_A", ftInteger, 0);
    TClasse_Base::AddFieldsCalculated(ds, "VLR_DISPONIVEL_S", ftFloat, 0);
    TClasse_Base::AddFieldsCalculated(ds, "VLR_DISPONIVEL_A", ftFloat, 0);
  };
  cdsEncCotUni.AfterOpen = [](TDataSet& ds) {
    TEnca_cotas_unidade.SetFieldsProperties(ds);
    for (const char* f : {"VLR_ESTIMADO", "VLR_ABERTO", "VLR_AGENDADO", "VLR_DISPONIVEL_S", "VLR_DISPONIVEL_A"})
      ds.FieldByName(f).Props.DisplayFormat = "#,0.00";
    ds.FieldByName("CD_UNIDADE").OnChange = [](TField& f) { TChange_velantrio::CD_UNIDADE_OnChange(f); };
  };
  // A missing used column leaves the whole limit available.
  cdsEncCotUni.OnCalcFields = [](TDataSet& ds) {
    // With a limit of 10 and 4 used, 6 is left; with 12 used the result is -2, as nothing clamps
    // it at zero. A row with a null limit gets no available amount at all, which keeps "no limit"
    // apart from "nothing left".
    auto livre = [&](const char* limite, const char* usado, const char* campo) {
      TField& l = ds.FieldByName(limite);
      TField& u = ds.FieldByName(usado);
      if (!l.IsNull()) ds.FieldByName(campo).SetAsFloat(l.AsFloat() - (u.IsNull() ? 0 : u.AsFloat()));
    };
    // The same limit is measured twice, once against the requested and once against the scheduled
    // amount, so the two results are independent of each other.
    livre("QTD_ESTIMADA", "QTD_ABERTA", "QTD_DISPONIVEL_S");
    livre("QTD_ESTIMADA", "QTD_AGENDADA", "QTD_DISPONIVEL_A");
    livre("VLR_ESTIMADO", "VLR_ABERTO", "VLR_DISPONIVEL_S");
    livre("VLR_ESTIMADO", "VLR_AGENDADO", "VLR_DISPONIVEL_A");
  };
  btnUnidade.OnClick = [this](TComponent&) { EscolheChave(); };
}

TfrmSolicitacoes_Cotas_Unidade::~TfrmSolicitacoes_Cotas_Unidade() = default;

const TClasse_Base& TfrmSolicitacoes_Cotas_Unidade::Classe() const { return TEnca_cotas_unidade; }

// Shifts the mask right by Tag and tests the lowest bit. With Tag 1, QTD_ESTIMADA (0b0011) gives 1
// and is shown, while QTD_ABERTA (0b0001) gives 0 and is hidden. The range test comes first
// because a shift by a negative count is undefined; a Tag outside 0 to 3 hides every column listed
// in kVisiveis.
void TfrmSolicitacoes_Cotas_Unidade::MostraColunas() {
  for (const TVisivel& v : kVisiveis)
    if (TColumn* c = dbgCotas.ColumnByField(v.campo)) c->Visible = Tag >= 0 && Tag < 4 && (v.tags >> Tag) & 1u;
}

std::vector<const char*> TfrmSolicitacoes_Cotas_Unidade::Usados() const {
  return {"QTD_ABERTA", "QTD_AGENDADA", "VLR_ABERTO", "VLR_AGENDADO"};
}

// The requested and the scheduled counters, each counted as the saves count it.
void TfrmSolicitacoes_Cotas_Unidade::Reconta(TDataSet& linha, TDateTime inicio) {
  // The key is read once, so both recounts run for the same unit. Their codes differ only in case,
  // which must be kept.
  const Variant chave = linha.FieldByName(CampoChave()).Value();
  RecontaCota('U', chave, inicio);
  RecontaCota('u', chave, inicio);
}

// Returns false when the source row has no limit worth carrying. A quantity counts only above
// zero, while a value counts whenever it is not null: quantity 0 with a null value is refused,
// quantity 0 with value 0 is carried.
bool TfrmSolicitacoes_Cotas_Unidade::CopiaAnterior(TDataSet& de, TDataSet& para) {
  TField& qtd = de.FieldByName("QTD_ESTIMADA");
  const bool temQtd = !qtd.IsNull() && qtd.AsInteger() > 0;
  if (!temQtd && de.FieldByName("VLR_ESTIMADO").IsNull()) return false;  // no limit to carry
  if (temQtd) para.FieldByName("QTD_ESTIMADA").SetValue(qtd.Value());
  // Copied even when null, so a source with quantity 20 and no value gives a row limited by
  // quantity alone.
  para.FieldByName("VLR_ESTIMADO").SetValue(de.FieldByName("VLR_ESTIMADO").Value());
  para.FieldByName("QTD_AGENDADA").SetAsInteger(0);
  para.FieldByName("VLR_AGENDADO").SetAsFloat(0);
  return true;
}

// Returns the message to show, or nullptr when the row may be kept. One limit is enough: a
// quantity of 5 with an empty value passes, and so does the reverse.
const char* TfrmSolicitacoes_Cotas_Unidade::ChecaLinha(TDataSet& ds) {
  if (SemValor(ds, "CD_UNIDADE")) return "Informe a unidade ou tecle ESC para cancelar o lançamento!";
  if (SemValor(ds, "QTD_ESTIMADA") && SemValor(ds, "VLR_ESTIMADO"))
    return "Informe o limite disponível ou tecle ESC para cancelar o lançamento!";
  return nullptr;
}

void TfrmSolicitacoes_Cotas_Unidade::Incluir() {
  if (!cdsEncCotUni.Active()) return;
  Botoes(true);
  cdsEncCotUni.Append();
  // The search is handed the code field of the row just appended, so the append has to come first.
  PesquisaCampo("Unidade Saúde", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", cdsEncCotUni.FieldByName("CD_UNIDADE"));
  dbgCotas.SetFocus();
}

void TfrmSolicitacoes_Cotas_Unidade::EscolheChave() {
  if (!cdsEncCotUni.Active()) return;
  Botoes(true);
  // An empty dataset has no row to edit, so one is appended. A row already in insert or edit state
  // is left as it is, which keeps what was typed in it.
  if (cdsEncCotUni.IsEmpty()) cdsEncCotUni.Append();
  else if (cdsEncCotUni.State() == dsBrowse) cdsEncCotUni.Edit();
  PesquisaCampo("Unidade Saúde", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", cdsEncCotUni.FieldByName("CD_UNIDADE"));
  dbgCotas.SetFocus();
}

// Stored at "Salvar".
void TfrmSolicitacoes_Cotas_Unidade::Excluir() {
  // Leaves before Botoes, so the buttons do not change when there is nothing to delete.
  if (!cdsEncCotUni.Active() || cdsEncCotUni.IsEmpty()) return;
  Botoes(true);
  cdsEncCotUni.Delete();
}

}  // namespace vel
