/*
 * Shows a patient's earlier requests one at a time and copies the chosen one into the request
 * being edited. The caller sets Tag to the patient's number and CDS to the set that receives the
 * medicines, then shows the form. FormShow loads the requests, and scrolling among them makes
 * Mostra load the medicines of the current one. Repetir writes the clinical fields to the cdsAC of
 * dmVel and the medicines to CDS, leaving the saving to the editor.
 */
#include "documents/lme/f_repetir_lme.h"

#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_auto_custo_item.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmRepetir_LME& frmRepetir_LME() { return SessionInstance<TfrmRepetir_LME>(); }

// The LEFT JOINs keep a request whose unit, doctor or patient row is missing. EXISTS leaves out
// requests with no medicines, as there would be nothing to repeat, and the order by date and then
// number puts the latest one last.
const char* const TfrmRepetir_LME::kSQLHistorico =
    "SELECT A.*, U.NOMEFANTASIA, M.NOME AS MEDICO, MP.NOME AS MEDICO_PREENCHEU, P.NOME FROM AUTO_CUSTO A "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNI_SOL LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO LEFT JOIN CADMEDICO MP ON MP.CD_MEDICO = "
    "A.CD_MEDICO_PREENCHEU WHERE (A.NMATRICULA = :NMATRICULA) AND EXISTS (SELECT ID_ITEM FROM AUTO_CUSTO_ITEM "
    "WHERE ID_AUTO_CUSTO = A.ID_AUTO_CUSTO) ORDER BY A.DATA, A.ID_AUTO_CUSTO";

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRepetir_LME", .Bounds = {0, 0, 820, 440}, .Caption = ".: Histórico de LMEs do Paciente"},
    {.Name = "lblData", .Bounds = {10, 10, 100, 17}},
    {.Name = "dbeDATA", .Bounds = {10, 28, 110, 24}},
    {.Name = "lblProfissional", .Bounds = {130, 10, 200, 17}},
    {.Name = "dbeMEDICO", .Bounds = {130, 28, 320, 24}},
    {.Name = "lblUnidade", .Bounds = {460, 10, 200, 17}},
    {.Name = "dbeNOMEFANTASIA", .Bounds = {460, 28, 340, 24}},
    {.Name = "dbgItens", .Bounds = {10, 60, 790, 300}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {610, 8, 90, 28}, .ModalResult = mrCancel},
    {.Name = "btnRepetir", .Parent = "pnBotoes", .Bounds = {710, 8, 90, 28}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_PROCED", .Title = "Medicamento", .Width = 105},
    {.Field = "NOME", .Title = "Descrição", .Width = 260},
    {.Field = "QTD", .Title = "1º mês", .Width = 55, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "QTD2", .Title = "2º mês", .Width = 55, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "QTD3", .Title = "3º mês", .Width = 55, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CID_1", .Title = "CID1", .Width = 55},
    {.Field = "DESC_CID1", .Title = "Descrição do CID Primário", .Width = 200},
    {.Field = "CID_2", .Title = "CID2", .Width = 55},
    {.Field = "DESC_CID2", .Title = "Descrição do CID Secundário", .Width = 200},
};

}  // namespace

TfrmRepetir_LME::TfrmRepetir_LME(TComponent* owner) : TForm(owner, "frmRepetir_LME") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  dsAC.SetDataSet(&cdsAC);
  // Keeps the bound controls from putting the history into edit; past requests are only read here.
  dsAC.AutoEdit = false;
  dsACIt.SetDataSet(&cdsACIt);
  for (auto [e, campo] :
       {std::pair<TDBEdit*, const char*>{&dbeDATA, "DATA"}, {&dbeMEDICO, "MEDICO"}, {&dbeNOMEFANTASIA, "NOMEFANTASIA"}}) {
    e->SetDataSource(&dsAC);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  AddColumns(dbgItens, kColunas);
  dbgItens.SetDataSource(&dsACIt);
  dbgItens.SetReadOnly(true);
  // A medicine without a code shows its free name.
  dbgItens.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& Column, TCellAttribs& a) {
    if (Column.FieldName == "NOME" && cdsACIt.FieldByName("NOME").IsNull())
      a.Text = cdsACIt.FieldByName("DE_MEDICAMENTO").AsString();
  };
  // Every move to another request reloads its medicines, so the grid does not show those of the
  // previous one.
  cdsAC.AfterScroll = [this](TDataSet&) { Mostra(); };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) { Navegador.Tecla(Key); };
  btnRepetir.OnClick = [this](TComponent&) { btnRepetirClick(); };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmRepetir_LME::FormShow() {
  ConfiguraFormulario(*this);
  cdsACIt.Close();
  cdsAC.Close();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(kSQLHistorico);
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(Tag);
  d.cdsGet_Data.OpenSetDataTo(cdsAC);
  // Closed before Last, because that scroll runs Mostra, which puts its own query in the same
  // shared set.
  d.cdsGet_Data.Close();
  if (!cdsAC.IsEmpty()) cdsAC.Last();
  // Called directly as well, since an empty history causes no scroll and still needs its counter
  // and grid brought up to date.
  Mostra();
}

// The current request's medicines and the counter.
void TfrmRepetir_LME::Mostra() {
  Navegador.Atualiza();
  if (!cdsAC.Active() || cdsAC.IsEmpty()) {
    // Without a current request the old medicines are removed, which also makes btnRepetirClick
    // return early.
    cdsACIt.Close();
    return;
  }
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TAuto_custo_item.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("ID_AUTO_CUSTO").SetValue(cdsAC.FieldByName("ID_AUTO_CUSTO").Value());
  d.cdsGet_Data.OpenSetDataTo(cdsACIt);
  d.cdsGet_Data.Close();
}

void TfrmRepetir_LME::btnRepetirClick() {
  // Nothing is touched unless there are medicines to copy and a set to receive them.
  if (!cdsACIt.Active() || cdsACIt.IsEmpty() || !CDS) return;
  TClientDataSet& ac = dmVel().cdsAC;
  // These fields replace what the editor held, including nulls. Dates, doctor and unit are not in
  // the list, so the new request keeps its own.
  EditaRegistro(ac);
  for (const char* c : {"FLG_CAPAZ", "PESO", "ALTURA", "DIAGNOSTICO", "ANAMNESE", "ALTERACOES", "TRATAMENTOS"})
    ac.FieldByName(c).SetValue(cdsAC.FieldByName(c).Value());
  TClientDataSet& destino = *CDS;
  // A row left in edit is posted first, so that it takes part in the comparison below.
  if (destino.State() == dsEdit || destino.State() == dsInsert) destino.Post();
  for (int i = 0; i < cdsACIt.RecordCount(); ++i) {
    // The values are taken out while record i is being read and written only afterwards, so
    // reading the source and appending to the target stay separate.
    Variant proc, nome, livre, q1, q2, q3, c1, c2;
    cdsACIt.WithRecord(i, [&] {
      proc = cdsACIt.FieldByName("CD_PROCED").Value();
      nome = cdsACIt.FieldByName("NOME").Value();
      livre = cdsACIt.FieldByName("DE_MEDICAMENTO").Value();
      q1 = cdsACIt.FieldByName("QTD").Value();
      q2 = cdsACIt.FieldByName("QTD2").Value();
      q3 = cdsACIt.FieldByName("QTD3").Value();
      c1 = cdsACIt.FieldByName("CID_1").Value();
      c2 = cdsACIt.FieldByName("CID_2").Value();
    });
    // A medicine already listed is not listed twice.
    bool ja = false;
    for (int j = 0; j < destino.RecordCount() && !ja; ++j)
      destino.WithRecord(j, [&] { ja = !proc.IsNull() && destino.FieldByName("CD_PROCED").AsString() == proc.AsString(); });
    if (ja) continue;
    try {
      destino.Append();
    } catch (const EAbort&) {
      // Rows already added remain: with four in the target and three new ones, the first fits, the
      // second is refused and the third is not tried.
      break;  // the form's five rows are full
    }
    destino.FieldByName("CD_PROCED").SetValue(proc);
    // The target's own OnChange handlers react to the name and CID writes, as they do to typing.
    destino.FieldByName("NOME").SetValue(nome);
    destino.FieldByName("DE_MEDICAMENTO").SetValue(livre);
    destino.FieldByName("QTD").SetValue(q1);
    destino.FieldByName("QTD2").SetValue(q2);
    destino.FieldByName("QTD3").SetValue(q3);
    destino.FieldByName("CID_1").SetValue(c1);
    destino.FieldByName("CID_2").SetValue(c2);
    // Posted inside the loop so that the next pass counts this row and compares against it.
    destino.Post();
  }
  SetModalResult(mrOk);
}

}  // namespace vel
