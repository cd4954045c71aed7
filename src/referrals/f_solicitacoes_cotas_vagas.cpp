/*
 * Keeps a grid of value limits per vacancy type, with the amounts requested and scheduled against
 * each. Dataset events set up the fields, formats and change handler around the open and work out
 * what is left of the limit. A new row starts with the placeholder code "0", which the change
 * handler, the row check and the carry all treat as no type chosen. Tag picks whether the
 * requested or the scheduled pair of columns is shown. Excluir saves through GravaDados itself
 * instead of leaving the deletion pending.
 */
#include "referrals/f_solicitacoes_cotas_vagas.h"

#include "data/u_classe_base.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_enca_cotas_vaga.h"
#include "platform/ui/session.h"

namespace vel {

TfrmSolicitacoes_Cotas_Vaga& frmSolicitacoes_Cotas_Vaga() { return SessionInstance<TfrmSolicitacoes_Cotas_Vaga>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSolicitacoes_Cotas_Vaga",
     .Height = 560,
     .Width = 900,
     .Caption = ".: Controle de Cotas para Encaminhamentos e Solicitações por Tipo de Vaga"},
    {.Name = "btnVaga", .Parent = "pnBarra", .Bounds = {144, 4, 130, 26}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_ENCA_TIPO_VAGA", .Title = "Vaga", .Width = 70},
    {.Field = "DE_ENCA_TIPO_VAGA", .Title = "Descrição", .Width = 300},
    {.Field = "VLR_ESTIMADO", .Title = "$ Limite", .Width = 110, .Alignment = taRightJustify},
    {.Field = "VLR_ABERTO", .Title = "$ Abertas", .Width = 110, .Alignment = taRightJustify},
    {.Field = "VLR_DISPONIVEL_S", .Title = "$ Disponível", .Width = 110, .Alignment = taRightJustify},
    {.Field = "VLR_AGENDADO", .Title = "$ Agendadas", .Width = 110, .Alignment = taRightJustify},
    {.Field = "VLR_DISPONIVEL_A", .Title = "$ Disponível", .Width = 110, .Alignment = taRightJustify},
};

// "0", the code of a new row, names no vacancy type.
bool SemTipo(TField& f) {
  const std::string t = f.IsNull() ? std::string() : Trim(f.AsString());
  return t.empty() || t == "0";
}

}  // namespace

TfrmSolicitacoes_Cotas_Vaga::TfrmSolicitacoes_Cotas_Vaga(TComponent* owner)
    : TfrmCotas_Base(owner, "frmSolicitacoes_Cotas_Vaga") {
  ApplyLayout(*this, kLayout);
  cdsEncCotVag.SetProvider(&dmVel().dspEncCotVag);
  Liga(kColunas, {"CD_ENCA_TIPO_VAGA", "VLR_ESTIMADO"});
  // Adds the two available amounts before the open; AfterOpen and OnCalcFields rely on finding
  // them by name.
  cdsEncCotVag.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "VLR_DISPONIVEL_S", ftFloat, 0);
    TClasse_Base::AddFieldsCalculated(ds, "VLR_DISPONIVEL_A", ftFloat, 0);
  };
  cdsEncCotVag.AfterOpen = [](TDataSet& ds) {
    TEnca_cotas_vaga.SetFieldsProperties(ds);
    for (const char* f : {"VLR_ESTIMADO", "VLR_ABERTO", "VLR_AGENDADO", "VLR_DISPONIVEL_S", "VLR_DISPONIVEL_A"})
      ds.FieldByName(f).Props.DisplayFormat = "#,0.00";
    ds.FieldByName("CD_ENCA_TIPO_VAGA").OnChange = [](TField& f) {
      // NovaLinha writes "0" into this field; the test keeps the placeholder from being passed on
      // as a real code.
      if (!SemTipo(f)) TChange_velantrio::CD_ENCA_TIPO_VAGA_OnChange(f);
    };
  };
  cdsEncCotVag.OnCalcFields = [](TDataSet& ds) {
    // A limit of 1000 with 250 used leaves 750, and a null used amount leaves the full 1000. Use
    // beyond the limit gives a negative number; a null limit leaves the result unset.
    auto livre = [&](const char* usado, const char* campo) {
      TField& l = ds.FieldByName("VLR_ESTIMADO");
      TField& u = ds.FieldByName(usado);
      if (!l.IsNull()) ds.FieldByName(campo).SetAsFloat(l.AsFloat() - (u.IsNull() ? 0 : u.AsFloat()));
    };
    livre("VLR_ABERTO", "VLR_DISPONIVEL_S");
    livre("VLR_AGENDADO", "VLR_DISPONIVEL_A");
  };
  btnVaga.OnClick = [this](TComponent&) { EscolheChave(); };
}

TfrmSolicitacoes_Cotas_Vaga::~TfrmSolicitacoes_Cotas_Vaga() = default;

const TClasse_Base& TfrmSolicitacoes_Cotas_Vaga::Classe() const { return TEnca_cotas_vaga; }

// New rows start at code 0 and a limit of 0.
void TfrmSolicitacoes_Cotas_Vaga::NovaLinha(TDataSet& ds) {
  ds.FieldByName("CD_ENCA_TIPO_VAGA").SetAsString("0");
  ds.FieldByName("VLR_ESTIMADO").SetAsFloat(0);
}

// The limit column is not touched and stays visible. A Tag other than 0 or 1 hides both pairs.
void TfrmSolicitacoes_Cotas_Vaga::MostraColunas() {
  for (const char* f : {"VLR_ABERTO", "VLR_DISPONIVEL_S"}) dbgCotas.ColumnByField(f)->Visible = Tag == 0;
  for (const char* f : {"VLR_AGENDADO", "VLR_DISPONIVEL_A"}) dbgCotas.ColumnByField(f)->Visible = Tag == 1;
}

std::vector<const char*> TfrmSolicitacoes_Cotas_Vaga::Usados() const { return {"VLR_ABERTO", "VLR_AGENDADO"}; }

// Runs both recounts on one reading of the key; the upper and lower case codes are distinct.
void TfrmSolicitacoes_Cotas_Vaga::Reconta(TDataSet& linha, TDateTime inicio) {
  const Variant chave = linha.FieldByName(CampoChave()).Value();
  RecontaCota('T', chave, inicio);
  RecontaCota('t', chave, inicio);
}

// Skips a source row without a real type or with a null limit; a limit of 0 is still carried. Only
// the limit is written here, not the type code.
bool TfrmSolicitacoes_Cotas_Vaga::CopiaAnterior(TDataSet& de, TDataSet& para) {
  if (SemTipo(de.FieldByName("CD_ENCA_TIPO_VAGA")) || de.FieldByName("VLR_ESTIMADO").IsNull()) return false;
  para.FieldByName("VLR_ESTIMADO").SetValue(de.FieldByName("VLR_ESTIMADO").Value());
  return true;
}

// The type is checked before the value, so a row lacking both reports the type first. A limit of 0
// is accepted.
const char* TfrmSolicitacoes_Cotas_Vaga::ChecaLinha(TDataSet& ds) {
  if (SemTipo(ds.FieldByName("CD_ENCA_TIPO_VAGA"))) return "Informe o tipo de vaga ou tecle ESC para cancelar o lançamento!";
  if (ds.FieldByName("VLR_ESTIMADO").IsNull()) return "Informe o valor disponível ou tecle ESC para cancelar o lançamento!";
  return nullptr;
}

void TfrmSolicitacoes_Cotas_Vaga::Incluir() {
  if (!cdsEncCotVag.Active()) return;
  // Appends only from browse state; a row already being entered is reused, and the search works on
  // its code field.
  if (cdsEncCotVag.State() == dsBrowse) cdsEncCotVag.Append();
  PesquisaCampoNovo("Tipo de Vaga/Prioridade", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA",
                    cdsEncCotVag.FieldByName("CD_ENCA_TIPO_VAGA"), "frmTipo_Vaga_Encaminhamento");
  dbgCotas.SetFocus();
}

void TfrmSolicitacoes_Cotas_Vaga::EscolheChave() {
  if (!cdsEncCotVag.Active()) return;
  // Makes sure there is a row open for change before the search gets its field: a new one if the
  // grid is empty, otherwise the current one.
  if (cdsEncCotVag.IsEmpty()) cdsEncCotVag.Append();
  else if (cdsEncCotVag.State() == dsBrowse) cdsEncCotVag.Edit();
  PesquisaCampoNovo("Tipo de Vaga/Prioridade", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA",
                    cdsEncCotVag.FieldByName("CD_ENCA_TIPO_VAGA"), "frmTipo_Vaga_Encaminhamento");
  dbgCotas.SetFocus();
}

// Asked, then stored at once.
void TfrmSolicitacoes_Cotas_Vaga::Excluir() {
  if (!cdsEncCotVag.Active() || cdsEncCotVag.IsEmpty()) return;
  if (MensagemConfirmacao("Tem certeza que deseja excluir essa cota?", mtConfirmation, mbYesNo) != mrYes) return;
  // A row still being inserted was never posted, so cancelling removes it and there is nothing to
  // save.
  if (cdsEncCotVag.State() == dsInsert) return cdsEncCotVag.Cancel();
  // Drops the pending changes first, so the deletion starts from the row as it was last posted.
  if (cdsEncCotVag.State() == dsEdit) cdsEncCotVag.Cancel();
  cdsEncCotVag.Delete();
  // Zero means the save went through, and only then does btnAbrirClick run; any other result ends
  // the method here.
  if (GravaDados({&cdsEncCotVag}) != 0) return;
  btnAbrirClick();
}

}  // namespace vel
