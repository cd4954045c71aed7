#include "consultation/eye/f_repetir_receita_oculos.h"

#include "consultation/eye/u_receita_oculos.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_oculos.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmRepetir_Receita_Oculos& frmRepetir_Receita_Oculos() { return SessionInstance<TfrmRepetir_Receita_Oculos>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRepetir_Receita_Oculos",
     .Bounds = {0, 0, 900, 460},
     .Caption = ".: Histórico de Receitas Óculos do Paciente"},
    {.Name = "pnTopo", .Align = alTop, .Height = 58},
    {.Name = "lblData", .Parent = "pnTopo", .Bounds = {10, 6, 100, 17}},
    {.Name = "dbeDATA", .Parent = "pnTopo", .Bounds = {10, 24, 110, 24}},
    {.Name = "lblProfissional", .Parent = "pnTopo", .Bounds = {130, 6, 200, 17}},
    {.Name = "dbeMEDICO", .Parent = "pnTopo", .Bounds = {130, 24, 360, 24}},
    {.Name = "lblUnidade", .Parent = "pnTopo", .Bounds = {500, 6, 200, 17}},
    {.Name = "dbeNOMEFANTASIA", .Parent = "pnTopo", .Bounds = {500, 24, 390, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnRepetir", .Parent = "pnBotoes", .Bounds = {690, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {790, 8, 90, 28}, .ModalResult = mrCancel},
    {.Name = "dbmOBS", .Align = alBottom, .Height = 80},
    {.Name = "dbgReceitas", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CODIGO_RECEITA", .Title = "Receita", .Width = 120},
    {.Field = "VALIDADE", .Title = "Validade", .Width = 90},
    {.Field = "L_OD_ESF", .Title = "Longe Esf.  OD", .Width = 80},
    {.Field = "L_OE_ESF", .Title = "Longe Esf.  OE", .Width = 80},
    {.Field = "L_OD_EIXO", .Title = "Longe Eixo OD", .Width = 80},
    {.Field = "L_OE_EIXO", .Title = "Longe Eixo OE", .Width = 80},
    {.Field = "P_OD_ESF", .Title = "Perto Esf. OD", .Width = 80},
    {.Field = "P_OE_ESF", .Title = "Perto Esf. OE", .Width = 80},
    {.Field = "P_OD_EIXO", .Title = "Perto Eixo OD", .Width = 80},
    {.Field = "P_OE_EIXO", .Title = "Perto Eixo OE", .Width = 80},
};

// The patient's sheets that have an eye record, oldest first.
constexpr const char* kConsultas =
    "SELECT F.DATA, F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, U.NOMEFANTASIA, M.NOME AS MEDICO FROM FICHAATENDIMENTO F "
    "INNER JOIN FICHAATENDIMENTO_OFTALMO FO ON FO.CD_UNIDADE = F.CD_UNIDADE AND FO.NFICHA = F.NFICHA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "WHERE F.NMATRICULA = :NMATRICULA ORDER BY F.DATA, F.HORA, F.CD_UNIDADE, F.NFICHA";

}  // namespace

TfrmRepetir_Receita_Oculos::TfrmRepetir_Receita_Oculos(TComponent* owner) : TForm(owner, "frmRepetir_Receita_Oculos") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  DsFO.SetDataSet(&cdsFO);
  DsFO.AutoEdit = false;
  dsRecOculos.SetDataSet(&cdsRecOcuLos);
  dsRecOculos.AutoEdit = false;
  for (auto [e, campo] :
       {std::pair<TDBEdit*, const char*>{&dbeDATA, "DATA"}, {&dbeMEDICO, "MEDICO"}, {&dbeNOMEFANTASIA, "NOMEFANTASIA"}}) {
    e->SetDataSource(&DsFO);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  dbgReceitas.SetDataSource(&dsRecOculos);
  dbgReceitas.SetReadOnly(true);
  dbgReceitas.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgReceitas, kColunas);
  dbmOBS.SetDataSource(&dsRecOculos);
  dbmOBS.SetDataField("OBS");
  dbmOBS.SetReadOnly(true);
  cdsFO.AfterScroll = [this](TDataSet&) {
    if (!abrindo_) CarregaReceitas();
  };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) { Navegador.Tecla(Key); };
  btnRepetir.OnClick = [this](TComponent&) { btnRepetirClick(); };
  OnShow = [this](TForm&) { UniFormShow(); };
}

void TfrmRepetir_Receita_Oculos::UniFormShow() {
  ConfiguraFormulario(*this);
  Tdm& d = dm();
  cdsRecOcuLos.Close();
  cdsFO.Close();
  abrindo_ = true;
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(kConsultas);
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(Tag);
  d.cdsGet_Data.OpenSetDataTo(cdsFO);
  d.cdsGet_Data.Close();
  cdsFO.Last();
  abrindo_ = false;
  CarregaReceitas();
}

void TfrmRepetir_Receita_Oculos::CarregaReceitas() {
  Navegador.Atualiza();
  cdsRecOcuLos.Close();
  if (!cdsFO.Active() || cdsFO.IsEmpty()) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TOculos.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(cdsFO.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(cdsFO.FieldByName("NFICHA").Value());
  d.cdsGet_Data.OpenSetDataTo(cdsRecOcuLos);
  d.cdsGet_Data.Close();
}

void TfrmRepetir_Receita_Oculos::btnRepetirClick() {
  TClientDataSet& oculos = dmVel().cdsOculos;
  if (cdsRecOcuLos.Active() && !cdsRecOcuLos.IsEmpty() && oculos.Active()) {
    EditaRegistro(oculos);
    RepeteReceita(cdsRecOcuLos, oculos);
  }
  SetModalResult(mrOk);
}

}  // namespace vel
