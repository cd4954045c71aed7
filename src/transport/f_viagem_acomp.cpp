#include "transport/f_viagem_acomp.h"

#include "data/u_classe_base.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_transacomp.h"
#include "model/u_classe_viagem_acompanhantes.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "transport/f_viagens.h"

namespace vel {

TfrmViagem_Acomp& frmViagem_Acomp() { return SessionInstance<TfrmViagem_Acomp>(); }

namespace {

constexpr int kF2Acomp = vk::F1 + 1;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmViagem_Acomp", .Bounds = {0, 0, 640, 420}, .Caption = ".: Acompanhantes do Passageiro"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 36},
    {.Name = "sbAco_Incluir", .Parent = "pnBotoes", .Bounds = {5, 4, 140, 28}, .Tag = 55},
    {.Name = "sbAco_Acompanhante", .Parent = "pnBotoes", .Bounds = {150, 4, 170, 28}, .Tag = 55},
    {.Name = "sbAco_Excluir", .Parent = "pnBotoes", .Bounds = {325, 4, 140, 28}, .Tag = 55},
    {.Name = "pnRodape", .Align = alBottom, .Height = 78},
    {.Name = "lblParentesco", .Parent = "pnRodape", .Bounds = {8, 4, 120, 17}},
    {.Name = "dbcDS_PARENTESCO", .Parent = "pnRodape", .Bounds = {8, 22, 220, 24}},
    {.Name = "lblPassageiro", .Parent = "pnRodape", .Bounds = {8, 52, 460, 17}, .FontBold = true},
    {.Name = "btnConfirmar", .Parent = "pnRodape", .Bounds = {530, 40, 96, 30}},
    {.Name = "dbgPasAco", .Align = alClient, .Tag = 9},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NMATRICULA_ACOMP",
     .Title = "Acompanhante",
     .Width = 90,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "NM_ACOMPANHANTE", .Title = "Nome", .Width = 300},
    {.Field = "DS_PARENTESCO", .Title = "Parentesco", .Width = 180},
};

}  // namespace

TfrmViagem_Acomp::TfrmViagem_Acomp(TComponent* owner) : TForm(owner, "frmViagem_Acomp") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // "Confirmar" ends it
  ApplyLayout(*this, kLayout);
  cdsPasAco.SetProvider(&dmVel().dspPasAco);
  dsPasAco.SetDataSet(&cdsPasAco);
  dbgPasAco.SetDataSource(&dsPasAco);
  dbgPasAco.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  AddColumns(dbgPasAco, kColunas);
  dbgPasAco.Columns(2).ReadOnly = true;  // chosen below the grid
  ConfiguraEventosGrid(dbgPasAco);
  dbgPasAco.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgPasAcoKeyDown(Key); };
  dbcDS_PARENTESCO.SetDataSource(&dsPasAco);
  dbcDS_PARENTESCO.SetDataField("DS_PARENTESCO");
  dbcDS_PARENTESCO.SetStyle(csDropDownList);
  dbcDS_PARENTESCO.SetItems(std::vector<std::string>(std::begin(kParentescos), std::end(kParentescos)));

  cdsPasAco.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  cdsPasAco.AfterOpen = [this](TDataSet& ds) {
    if (TField* f = ds.FindField("NMATRICULA_ACOMP"))
      f->OnChange = [this](TField& campo) {
        TChange_velantrio::cdsPasAcoNMATRICULA_OnChange(campo);
        dbgPasAco.Refresh();
      };
  };
  cdsPasAco.OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("CD_VIAGEM").SetAsInteger(viagem_);
    ds.FieldByName("NMATRICULA").SetAsInteger(matricula_);
  };
  cdsPasAco.BeforePost = [](TDataSet& ds) {
    TField& codigo = ds.FieldByName("NMATRICULA_ACOMP");
    TField& nome = ds.FieldByName("NM_ACOMPANHANTE");
    const std::string digitado = Trim(nome.AsString());
    if (Trim(codigo.AsString()).empty() && digitado.empty()) {
      Mensagem("Informe o nome do acompanhante!", 2);
      throw EAbort();
    }
    // A name changed from the registered one makes a companion known by name only.
    if (!Trim(codigo.AsString()).empty() && digitado != Trim(ds.FieldByName("NOME").AsString())) codigo.Clear();
    nome.SetAsString(std::string(Utf8Left(digitado, 40)));
  };

  sbAco_Incluir.OnClick = [this](TComponent&) { Incluir(); };
  sbAco_Acompanhante.OnClick = [this](TComponent&) { Acompanhante(); };
  sbAco_Excluir.OnClick = [this](TComponent&) { Excluir(); };
  btnConfirmar.OnClick = [this](TComponent&) { Confirmar(); };
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [](TForm&, TCloseAction& Action) { Action = caFree; };
}

TfrmViagem_Acomp::~TfrmViagem_Acomp() = default;

void TfrmViagem_Acomp::FormShow() {
  TfrmViagens& v = frmViagens();
  TClientDataSet& p = v.cdsViaPas;
  viagem_ = p.FieldByName("CD_VIAGEM").AsInteger();
  matricula_ = p.FieldByName("NMATRICULA").AsInteger();
  lblPassageiro.SetCaption("Passageiro: " + p.FieldByName("PACIENTE").AsString());
  AbreConsulta(cdsPasAco, TViagem_acompanhantes.Get_SQL(2),
               {{"CD_VIAGEM", Variant(viagem_)}, {"NMATRICULA", Variant(matricula_)}});
  // The companions a boarded booking brought, not yet saved with the trip, replace
  // the stored ones here as they would there.
  if (const auto* embarcados = v.AcompanhantesEmbarcados(matricula_)) {
    while (!cdsPasAco.IsEmpty()) cdsPasAco.Delete();
    for (const TAcompanhanteEmbarcado& a : *embarcados) {
      cdsPasAco.Append();
      cdsPasAco.FieldByName("NM_ACOMPANHANTE").SetAsString(a.Nome);
      if (!a.Parentesco.empty()) cdsPasAco.FieldByName("DS_PARENTESCO").SetAsString(a.Parentesco);
      cdsPasAco.Post();
    }
    cdsPasAco.First();
  }
  dbgPasAco.SetFocus();
}

// The grid shows the rows the list holds: a companion chosen goes in posted, so that
// it shows at once (a search left without a choice adds nothing).
void TfrmViagem_Acomp::Incluir() {
  if (!cdsPasAco.Active()) return;
  if (EmEdicao(cdsPasAco)) cdsPasAco.Post();
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  cdsPasAco.Append();
  cdsPasAco.FieldByName("NMATRICULA_ACOMP").SetValue(r.Valor("NMATRICULA"));
  cdsPasAco.Post();
  dbgPasAco.Refresh();
}

void TfrmViagem_Acomp::Acompanhante() {
  if (!cdsPasAco.Active() || (cdsPasAco.IsEmpty() && cdsPasAco.State() != dsInsert)) return;
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  if (cdsPasAco.State() == dsBrowse) cdsPasAco.Edit();
  cdsPasAco.FieldByName("NMATRICULA_ACOMP").SetValue(r.Valor("NMATRICULA"));
  cdsPasAco.Post();
  dbgPasAco.Refresh();
}

void TfrmViagem_Acomp::Excluir() {
  if (!cdsPasAco.Active()) return;
  if (cdsPasAco.State() == dsInsert) cdsPasAco.Cancel();
  else if (!cdsPasAco.IsEmpty()) cdsPasAco.Delete();
  dbgPasAco.Refresh();
}

void TfrmViagem_Acomp::dbgPasAcoKeyDown(int& Key) {
  if (dbgPasAco.ReadOnly() || !cdsPasAco.Active()) return;
  switch (Key) {
    case vk::Delete:
      if (!TemLinhaAtual(cdsPasAco)) return;
      Excluir();
      break;
    case vk::Insert: Incluir(); break;
    case kF2Acomp: Acompanhante(); break;
    case vk::Up:
      if (EmEdicao(cdsPasAco)) cdsPasAco.Post();
      return;
    case vk::Down:
      if (EmEdicao(cdsPasAco)) cdsPasAco.Post();
      if (cdsPasAco.State() == dsBrowse && (cdsPasAco.IsEmpty() || cdsPasAco.RecNo() == cdsPasAco.RecordCount())) Incluir();
      return;
    default: return;
  }
  Key = 0;
}

void TfrmViagem_Acomp::Confirmar() {
  if (EmEdicao(cdsPasAco)) cdsPasAco.Post();
  int erros = 0;
  GravaDadosRetorno({&cdsPasAco}, true, &erros);
  // A refused row keeps the dialog open with what was typed.
  if (erros != 0) return;
  TClientDataSet& n = LeConsulta(
      "SELECT COUNT(*) AS N FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = :CD_VIAGEM "
      "AND NMATRICULA = :NMATRICULA",
      {{"CD_VIAGEM", Variant(viagem_)}, {"NMATRICULA", Variant(matricula_)}});
  const int guardados = n.FieldByName("N").AsInteger();
  n.Close();
  TfrmViagens& v = frmViagens();
  v.EsqueceEmbarcados(matricula_);
  TClientDataSet& p = v.cdsViaPas;
  if (p.State() == dsBrowse) p.Edit();
  p.FieldByName("QTD_ACOM").SetAsInteger(guardados);
  cdsPasAco.Close();
  SetModalResult(mrOk);
}

}  // namespace vel
