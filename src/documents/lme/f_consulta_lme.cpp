/*
 * Runs the modal editor of one high-cost medicine request: the request sits in the shared cdsAC of
 * dmVel, its medicines in the form's own cdsACIt. The constructor binds the controls to both sets,
 * and UniFormShow then fills or loads them according to Tag, which the caller must set before
 * showing the form. Buttons and grid keys lead to the same handlers, and those that leave the
 * current item pass through PostaItem, so a refused item stops the action. Salvar posts the item,
 * then the request, and hands both to GravaDados; Cancelar closes both sets without saving.
 */
#include "documents/lme/f_consulta_lme.h"

#include "data/u_classe_base.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "documents/lme/f_pesquisa_procedimento_ac.h"
#include "documents/lme/f_repetir_lme.h"
#include "documents/lme/u_lme.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_auto_custo_item.h"
#include "model/u_classe_cadproced.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmConsulta_LME& frmConsulta_LME() { return SessionInstance<TfrmConsulta_LME>(); }

namespace {

// ApplyLayout ties these rows to controls by Name, so a renamed control needs its row renamed too.
// Bounds are left, top, width and height, counted from the Parent when there is one: btnIncluir at
// 112 inside pnItens, which starts at 120, lands at 232 on the form.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_LME", .Bounds = {0, 0, 920, 660}, .Caption = ".: Consultório - LMEs"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 30, .Color = kVerde},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 6, 420, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Parent = "pnTitulo", .Bounds = {440, 6, 460, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblDT_INICIO", .Bounds = {10, 38, 140, 17}},
    {.Name = "dbeDT_INICIO_LME", .Bounds = {10, 56, 140, 24}},
    {.Name = "lblDT_FIM", .Bounds = {160, 38, 146, 17}},
    {.Name = "dbeDT_FIM_LME", .Bounds = {160, 56, 140, 24}},
    {.Name = "lblVigencia", .Bounds = {310, 38, 100, 17}},
    {.Name = "cbxTP_VIGENCIA", .Bounds = {310, 56, 110, 24}},
    {.Name = "lblPESO", .Bounds = {430, 38, 70, 17}},
    {.Name = "dbePESO", .Bounds = {430, 56, 70, 24}},
    {.Name = "lblALTURA", .Bounds = {510, 38, 80, 17}},
    {.Name = "dbeALTURA", .Bounds = {510, 56, 70, 24}},
    {.Name = "lblDIAGNOSTICO", .Bounds = {590, 38, 100, 17}},
    {.Name = "dbeDIAGNOSTICO", .Bounds = {590, 56, 310, 24}},
    {.Name = "dbxFLG_CAPAZ_LME", .Bounds = {10, 92, 150, 20}, .Caption = "Paciente Incapaz"},
    {.Name = "lblRESPONSAVEL", .Bounds = {170, 86, 200, 17}},
    {.Name = "dbeRESPONSAVEL", .Bounds = {170, 104, 430, 24}},
    {.Name = "lblANAMNESE", .Bounds = {10, 134, 280, 17}},
    {.Name = "dbmANAMNESE", .Bounds = {10, 152, 290, 70}},
    {.Name = "lblALTERACOES", .Bounds = {310, 134, 290, 17}},
    {.Name = "dbmALTERACOES", .Bounds = {310, 152, 290, 70}},
    {.Name = "lblTRATAMENTOS", .Bounds = {610, 134, 290, 17}},
    {.Name = "dbmTRATAMENTOS", .Bounds = {610, 152, 290, 70}},
    {.Name = "lblItens", .Bounds = {10, 236, 110, 17}, .FontBold = true},
    {.Name = "pnItens", .Bounds = {120, 228, 780, 32}},
    {.Name = "btnIncluir", .Parent = "pnItens", .Bounds = {112, 2, 140, 28}},
    {.Name = "btnMedicamento", .Parent = "pnItens", .Bounds = {256, 2, 160, 28}},
    {.Name = "btnExcluir", .Parent = "pnItens", .Bounds = {420, 2, 140, 28}},
    {.Name = "btnCID1", .Parent = "pnItens", .Bounds = {564, 2, 120, 28}},
    {.Name = "btnCID2", .Parent = "pnItens", .Bounds = {688, 2, 120, 28}},
    {.Name = "dbgItens", .Bounds = {10, 264, 890, 200}},
    {.Name = "lblNOME", .Bounds = {10, 470, 300, 17}},
    {.Name = "dblNOME", .Bounds = {10, 488, 360, 24}},
    {.Name = "lblQTD", .Bounds = {378, 470, 60, 17}},
    {.Name = "dbeQTD", .Bounds = {378, 488, 60, 24}},
    {.Name = "lblQTD2", .Bounds = {444, 470, 60, 17}},
    {.Name = "dbeQTD2", .Bounds = {444, 488, 60, 24}},
    {.Name = "lblQTD3", .Bounds = {510, 470, 60, 17}},
    {.Name = "dbeQTD3", .Bounds = {510, 488, 60, 24}},
    {.Name = "lblQTD4", .Bounds = {576, 470, 60, 17}},
    {.Name = "dbeQTD4", .Bounds = {576, 488, 60, 24}},
    {.Name = "lblQTD5", .Bounds = {642, 470, 60, 17}},
    {.Name = "dbeQTD5", .Bounds = {642, 488, 60, 24}},
    {.Name = "lblQTD6", .Bounds = {708, 470, 60, 17}},
    {.Name = "dbeQTD6", .Bounds = {708, 488, 60, 24}},
    {.Name = "lblCID_1", .Bounds = {774, 470, 60, 17}},
    {.Name = "dbeCID_1", .Bounds = {774, 488, 60, 24}},
    {.Name = "lblCID_2", .Bounds = {840, 470, 60, 17}},
    {.Name = "dbeCID_2", .Bounds = {840, 488, 60, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOpcoes", .Parent = "pnBotoes", .Bounds = {10, 8, 110, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {710, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {810, 8, 90, 28}, .ScreenMask = "Salvando..."},
};

// AplicaVigencia and UniFormShow fetch QTD4, QTD5 and QTD6 through ColumnByField and use the
// result without a null check, so these three rows must stay even though the columns are hidden
// for a three-month validity.
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_PROCED", .Title = "F2 - Medicamento", .Width = 0, .Visible = false},
    {.Field = "NOME", .Title = "Descrição", .Width = 360},
    {.Field = "QTD", .Title = "1º mês", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "QTD2", .Title = "2º mês", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "QTD3", .Title = "3º mês", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "QTD4", .Title = "4º mês", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "QTD5", .Title = "5º mês", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "QTD6", .Title = "6º mês", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CID_1", .Title = "CID1", .Width = 60},
    {.Field = "CID_2", .Title = "CID2", .Width = 60},
    {.Field = "DESC_CID1", .Title = "Descrição do CID Primário", .Width = 0, .Visible = false},
    {.Field = "DESC_CID2", .Title = "Descrição do CID Secundário", .Width = 0, .Visible = false},
};

// Ties a medicine's name to its row in CADPROCED, so that choosing or typing NOME brings the
// matching CD_PROCED into the item. LigaItens attaches it to the field's OnChange.
constexpr TRegraLookup kNomeMedicamento{
    "NOME_AC", "CADPROCED", "NOME", "CD_PROCED", "CD_PROCED", "Código do procedimento não encontrado!", "S", "S"};
// The two CID rules read the same table and differ in their first string and in the description
// field they name, so the primary and secondary diagnoses of an item keep separate descriptions.
constexpr TRegraLookup kCID1{"CID_1_AC", "CID", "CD_CID", "DESCRICAO", "DESC_CID1", "Código do CID não encontrado!",
                             "S",        "S"};
constexpr TRegraLookup kCID2{"CID_2_AC", "CID", "CD_CID", "DESCRICAO", "DESC_CID2", "Código do CID não encontrado!",
                             "S",        "S"};

}  // namespace

// Wiring is done once here; whatever depends on the request being edited is left to UniFormShow.
// The handlers capture this, which is sound because the controls holding them are members of the
// form.
TfrmConsulta_LME::TfrmConsulta_LME(TComponent* owner) : TForm(owner, "frmConsulta_LME") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed only by Cancelar and Salvar
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  // The request's controls must point at the data module's set, since the save, the cancel and the
  // copy made by the history form work directly on that same cdsAC.
  dsAC.SetDataSet(&v.cdsAC);
  dsACIt.SetDataSet(&cdsACIt);
  cdsACIt.SetProvider(&v.dspACIt);
  // Has to come before the first AbreItens: the field rules are installed by BeforeOpen, so a set
  // opened earlier would have neither lookups nor item numbering.
  LigaItens();
  AddColumns(dbgItens, kColunas);
  dbgItens.SetDataSource(&dsACIt);
  dbgItens.SetReadOnly(true);
  // A medicine without a code shows its free name.
  dbgItens.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& Column, TCellAttribs& a) {
    // Only the drawn text changes here; the NOME field stays null, so the substitution never
    // reaches the saved data.
    if (Column.FieldName == "NOME" && cdsACIt.FieldByName("NOME").IsNull())
      a.Text = cdsACIt.FieldByName("DE_MEDICAMENTO").AsString();
  };
  for (auto [c, campo] :
       {std::pair<TDBDateEdit*, const char*>{&dbeDT_INICIO_LME, "DT_INICIO"}, {&dbeDT_FIM_LME, "DT_FIM"}}) {
    c->SetDataSource(&dsAC);
    c->SetDataField(campo);
    // Backspace or Delete empties the date.
    c->OnKeyDown = [c](TComponent&, int& Key, TShiftState) {
      if (Key != vk::Back && Key != vk::Delete) return;
      TField* f = c->Field();
      if (!f) return;
      // The set must be in edit state before a field can be changed, hence EditaRegistro ahead of
      // Clear. Setting Key to 0 afterwards marks the key as used, so it is not handled a second
      // time.
      EditaRegistro(f->DataSet());
      f->Clear();
      Key = 0;
    };
  }
  dbeDT_INICIO_LME.OnExit = [this](TComponent&) { dbeDT_INICIO_LMEExit(); };
  cbxTP_VIGENCIA.SetStyle(csDropDownList);
  // The order of these items is a rule: index 1 is read as six months and index 0 as three, both
  // when the validity is stored and when it is loaded.
  cbxTP_VIGENCIA.SetItems({"3 Meses", "6 Meses"});
  cbxTP_VIGENCIA.OnChange = [this](TComponent&) { cbxTP_VIGENCIAChange(); };
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbePESO, "PESO"},
                          {&dbeALTURA, "ALTURA"},
                          {&dbeDIAGNOSTICO, "DIAGNOSTICO"},
                          {&dbeRESPONSAVEL, "RESPONSAVEL"}}) {
    e->SetDataSource(&dsAC);
    e->SetDataField(campo);
  }
  dbeDIAGNOSTICO.SetCharCase(ecUpperCase);
  dbeRESPONSAVEL.SetCharCase(ecUpperCase);
  dbxFLG_CAPAZ_LME.SetDataSource(&dsAC);
  dbxFLG_CAPAZ_LME.SetDataField("FLG_CAPAZ");
  // Despite the field's name, "S" means the patient is incapable: it is stored when the box
  // captioned "Paciente Incapaz" is ticked, and it is what enables the name of the responsible
  // person.
  dbxFLG_CAPAZ_LME.ValueChecked = "S";
  dbxFLG_CAPAZ_LME.ValueUnchecked = "N";
  dbxFLG_CAPAZ_LME.OnClick = [this](TComponent&) { dbxFLG_CAPAZ_LMEClick(); };
  for (auto [m, campo] : {std::pair<TDBMemo*, const char*>{&dbmANAMNESE, "ANAMNESE"},
                          {&dbmALTERACOES, "ALTERACOES"},
                          {&dbmTRATAMENTOS, "TRATAMENTOS"}}) {
    m->SetDataSource(&dsAC);
    m->SetDataField(campo);
  }
  // The medicine's name from the list of procedures "06", the quantities and CIDs.
  dblNOME.SetDataSource(&dsACIt);
  dblNOME.SetDataField("NOME");
  dblNOME.SetListSource(&dmLista().dsLisAC);
  // Key and display are both the name, so picking an entry writes NOME and not a code. The code
  // follows from the OnChange lookup set in LigaItens.
  dblNOME.KeyField = "NOME";
  dblNOME.ListField = "NOME";
  dmLista().dsLisAC.SetDataSet(&dmLista().cdsLisAC);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeQTD, "QTD"},
                          {&dbeQTD2, "QTD2"},
                          {&dbeQTD3, "QTD3"},
                          {&dbeQTD4, "QTD4"},
                          {&dbeQTD5, "QTD5"},
                          {&dbeQTD6, "QTD6"},
                          {&dbeCID_1, "CID_1"},
                          {&dbeCID_2, "CID_2"}}) {
    e->SetDataSource(&dsACIt);
    e->SetDataField(campo);
  }
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnMedicamento.OnClick = [this](TComponent&) { btnMedicamentoClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnCID1.OnClick = [this](TComponent&) { btnCIDClick(1); };
  btnCID2.OnClick = [this](TComponent&) { btnCIDClick(2); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnOpcoes.AddItem("Histórico", [this](TComponent&) { HistoricoClick(); });
  dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgItensKeyDown(Key); };
  OnShow = [this](TForm&) { UniFormShow(); };
}

// The medicines' rules: names and codes looked up, at most the form's five rows,
// and item numbers that follow the highest the request holds.
void TfrmConsulta_LME::LigaItens() {
  // Runs at each opening, so the rules are put back whenever AbreItens reopens the set. AddFields
  // comes first because FieldByName needs the fields to exist.
  cdsACIt.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TAuto_custo_item.SetFieldsProperties(ds);
    ds.FieldByName("NOME").OnChange = [](TField& f) { ValidaCampoLookup(kNomeMedicamento, f); };
    // OnSetText works on the text as typed, before it is stored; OnChange then looks up the value
    // that was stored. The lookup therefore sees the code that CorrigeCID has already dealt with.
    ds.FieldByName("CID_1").OnSetText = &TChange_principal::CorrigeCID;
    ds.FieldByName("CID_2").OnSetText = &TChange_principal::CorrigeCID;
    ds.FieldByName("CID_1").OnChange = [](TField& f) { ValidaCampoLookup(kCID1, f); };
    ds.FieldByName("CID_2").OnChange = [](TField& f) { ValidaCampoLookup(kCID2, f); };
  };
  // A request saved earlier keeps its numbers: new items go after the highest.
  cdsACIt.AfterOpen = [this](TDataSet&) { cdsACIt.Tag = MaiorItem(); };
  // Refuses an insert once the form is full: with five rows present the count reaches the limit
  // and the sixth is stopped before it exists. EAbort is the silent way out, as the message has
  // just been shown, so code that appends must be ready to catch it.
  cdsACIt.BeforeInsert = [this](TDataSet& ds) {
    if (ds.RecordCount() >= lme::kLinhasFormulario) {
      MensagemIcone(lme::kMensagemSextoMedicamento, mtInformation);
      throw EAbort();
    }
    // Tag holds the last number given out. Taking the larger of the two means a number is not
    // reused after a deletion: with items 1, 2 and 3, deleting 3 leaves Tag at 3 and the next item
    // becomes 4.
    cdsACIt.Tag = std::max(cdsACIt.Tag, MaiorItem());
  };
  cdsACIt.OnNewRecord = [this](TDataSet& ds) {
    TClientDataSet& ac = dmVel().cdsAC;
    // Links the item to the open request. A closed or empty request, or one whose number is null
    // or not positive, gives 0, which marks an item whose request has no number yet.
    const Variant id = ac.Active() && !ac.IsEmpty() ? ac.FieldByName("ID_AUTO_CUSTO").Value() : Variant::Null();
    ds.FieldByName("ID_AUTO_CUSTO").SetAsInteger(!id.IsNull() && id.AsInt() > 0 ? id.AsInt() : 0);
    cdsACIt.Tag = cdsACIt.Tag + 1;
    ds.FieldByName("ID_ITEM").SetAsInteger(cdsACIt.Tag);
  };
}

// Scans all rows for the highest ID_ITEM, skipping nulls. Items 1, 2 and 5 give 5, so the next one
// is 6; a closed set, an empty one or one without the field gives 0, so numbering starts at 1.
int TfrmConsulta_LME::MaiorItem() {
  int maior = 0;
  if (!cdsACIt.Active()) return 0;
  TField* f = cdsACIt.FindField("ID_ITEM");
  for (int i = 0; f && i < cdsACIt.RecordCount(); ++i)
    cdsACIt.WithRecord(i, [&] {
      if (!f->IsNull()) maior = std::max(maior, f->AsInteger());
    });
  return maior;
}

// Loads the medicines of one request. The command and its parameter can only be replaced on a
// closed set, so Close comes first; it also drops unsaved items. A null request number is bound as
// 0.
void TfrmConsulta_LME::AbreItens(const Variant& Pedido) {
  cdsACIt.Close();
  cdsACIt.SetCommandText(TAuto_custo_item.Get_SQL(2));
  cdsACIt.Params.ParamByName("ID_AUTO_CUSTO").SetValue(Pedido.IsNull() ? Variant(0) : Pedido);
  cdsACIt.Open();
}

// Prepares the form at each showing. Tag 1 appends a request and fills it from the sheet in
// cdsPos; Tag 2 puts the request already current in cdsAC into edit. With another Tag neither
// branch runs and no items are opened.
void TfrmConsulta_LME::UniFormShow() {
  ConfiguraFormulario(*this);
  Session::Current().AddJS(FuncaoFocusJS());
  TdmVel& v = dmVel();
  Tdm& d = dm();
  TdmLista& l = dmLista();
  // cdsGet_Data is a working set shared with other forms. It is closed before its command changes
  // and again once the rows have been passed to cdsLisAC, which feeds the name list of dblNOME.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadproced.Get_SQL(11));
  d.cdsGet_Data.OpenSetDataTo(l.cdsLisAC);
  d.cdsGet_Data.Close();
  l.cdsLisAC.SetIndexFieldNames("NOME");
  TClientDataSet& ac = v.cdsAC;
  lblFicha.SetCaption(".: Ficha: " + ValorCampo(dmVel().cdsPos, "NFICHA").AsString() +
                      "  Abertura: " + ValorCampo(dmVel().cdsPos, "DATA").AsString());
  lblPaciente.SetCaption(ValorCampo(dmVel().cdsPos, "PACIENTE").IsNull()
                             ? ValorCampo(dmVel().cdsPos, "NOME").AsString()
                             : ValorCampo(dmVel().cdsPos, "PACIENTE").AsString());
  if (Tag == 1) {
    ac.Append();
    const Variant data = ValorCampo(dmVel().cdsPos, "DATA");
    ac.FieldByName("DATA").SetValue(data);
    ac.FieldByName("DT_INICIO").SetValue(data);
    // The end date is worked out with a validity of "3", while TP_VIGENCIA itself is written only
    // when the user picks an item in the combo.
    if (!data.IsNull()) ac.FieldByName("DT_FIM").SetAsDateTime(lme::FimVigencia(data.AsDateTime(), "3"));
    ac.FieldByName("CD_UNI_SOL").SetValue(ValorCampo(dmVel().cdsPos, "CD_UNIDADE"));
    ac.FieldByName("NFICHA").SetValue(ValorCampo(dmVel().cdsPos, "NFICHA"));
    ac.FieldByName("NMATRICULA").SetValue(ValorCampo(dmVel().cdsPos, "NMATRICULA"));
    ac.FieldByName("CD_MEDICO").SetValue(ValorCampo(dmVel().cdsPos, "CD_MEDICO"));
    ac.FieldByName("CD_MEDICO_PREENCHEU").SetValue(ValorCampo(dmVel().cdsPos, "CD_MEDICO"));
    ac.FieldByName("CD_ESPEC").SetValue(ValorCampo(dmVel().cdsPos, "CD_ESPEC"));
    ac.FieldByName("FLG_CAPAZ").SetAsString("N");
    // Weight and height as the form prints them: whole numbers when they are.
    for (auto [destino, origem] : {std::pair<const char*, const char*>{"PESO", "PESO"}, {"ALTURA", "ESTATURA"}}) {
      const Variant x = ValorCampo(dmVel().cdsPos, origem);
      if (x.IsNull()) continue;
      std::string t = x.AsString();
      // Zeros are stripped only after a decimal separator was found, otherwise 100 would turn into
      // 1. So "70.50" becomes "70.5", "70.00" loses its zeros and then the point to become "70",
      // and "100" is left alone.
      if (t.find_first_of(".,") != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && (t.back() == '.' || t.back() == ',')) t.pop_back();
      }
      ac.FieldByName(destino).SetAsString(t);
    }
    // No validity is chosen yet, so all six months are shown. This is done by hand because
    // AplicaVigencia would take the index -1 as "not six" and hide months 4 to 6.
    cbxTP_VIGENCIA.SetItemIndex(-1);
    for (const char* c : {"QTD4", "QTD5", "QTD6"}) dbgItens.ColumnByField(c)->Visible = true;
    for (TControl* c : std::initializer_list<TControl*>{&lblQTD4, &dbeQTD4, &lblQTD5, &dbeQTD5, &lblQTD6, &dbeQTD6})
      c->SetVisible(true);
    dbgItens.Refresh();
    AbreItens(ac.FieldByName("ID_AUTO_CUSTO").Value());
  } else if (Tag == 2) {
    // Trim lets a value padded with blanks still match. Anything other than "6" or "3" leaves the
    // combo unselected, and AplicaVigencia, which must run after the index is set, then hides the
    // last three months.
    const std::string vig = Trim(ac.FieldByName("TP_VIGENCIA").AsString());
    cbxTP_VIGENCIA.SetItemIndex(vig == "6" ? 1 : vig == "3" ? 0 : -1);
    AplicaVigencia();
    ac.Edit();
    AbreItens(ac.FieldByName("ID_AUTO_CUSTO").Value());
    // A request stored without medicines opens with a blank item ready to fill in. If it stays
    // blank, btnSalvarClick throws it away.
    if (cdsACIt.IsEmpty()) cdsACIt.Append();
  }
  // Setting the flag in code is not relied on to run the click handler, so the state of the field
  // is brought in line here for both kinds of opening.
  dbeRESPONSAVEL.SetEnabled(Trim(ac.FieldByName("FLG_CAPAZ").AsString()) == "S");
  dbeDT_INICIO_LME.SetFocus();
}

// Hides or shows the grid columns and the matching edits together, so they never disagree. Only
// the display changes: quantities already typed for months 4 to 6 stay in the items.
void TfrmConsulta_LME::AplicaVigencia() {
  const bool seis = cbxTP_VIGENCIA.ItemIndex() == 1;
  for (const char* c : {"QTD4", "QTD5", "QTD6"}) dbgItens.ColumnByField(c)->Visible = seis;
  for (TControl* c : std::initializer_list<TControl*>{&lblQTD4, &dbeQTD4, &lblQTD5, &dbeQTD5, &lblQTD6, &dbeQTD6})
    c->SetVisible(seis);
  dbgItens.Refresh();
}

// Stores the choice as "6" or "3" and redraws the months. With nothing selected the stored
// validity is kept as it was.
void TfrmConsulta_LME::cbxTP_VIGENCIAChange() {
  TClientDataSet& ac = dmVel().cdsAC;
  if (ac.Active()) {
    EditaRegistro(ac);
    const int i = cbxTP_VIGENCIA.ItemIndex();
    if (i >= 0) ac.FieldByName("TP_VIGENCIA").SetAsString(i == 1 ? "6" : "3");
  }
  AplicaVigencia();
}

// Leaving the start date with no end date: the end follows the validity.
void TfrmConsulta_LME::dbeDT_INICIO_LMEExit() {
  TClientDataSet& ac = dmVel().cdsAC;
  if (!ac.Active() || (ac.State() == dsBrowse && ac.IsEmpty())) return;
  TField& ini = ac.FieldByName("DT_INICIO");
  TField& fim = ac.FieldByName("DT_FIM");
  // A filled end date is never overwritten. To have it worked out again, the user empties it with
  // Delete or Backspace and then leaves the start date.
  if (ini.IsNull() || !fim.IsNull()) return;
  EditaRegistro(ac);
  fim.SetAsDateTime(lme::FimVigencia(ini.AsDateTime(), ac.FieldByName("TP_VIGENCIA").AsString()));
}

// Acts only while the request is being edited, so a record in browse is not altered. Unticking
// clears the name as well as disabling it, so no responsible person is left on a capable patient's
// request.
void TfrmConsulta_LME::dbxFLG_CAPAZ_LMEClick() {
  TClientDataSet& ac = dmVel().cdsAC;
  if (!EmEdicao(ac)) return;
  const bool incapaz = dbxFLG_CAPAZ_LME.Checked();
  dbeRESPONSAVEL.SetEnabled(incapaz);
  if (!incapaz) ac.FieldByName("RESPONSAVEL").Clear();
}

void TfrmConsulta_LME::btnIncluirClick() {
  // The current item is posted first; when that is refused the cursor stays on it and no new row
  // is started.
  if (!cdsACIt.Active() || !PostaItem()) return;
  try {
    cdsACIt.Append();
  } catch (const EAbort&) {
    return;
  }
  dblNOME.SetFocus();
}

void TfrmConsulta_LME::btnMedicamentoClick() {
  if (!cdsACIt.Active()) return;
  TfrmPesq_Medicamento_AC& f = frmPesq_Medicamento_AC();
  f.Tabela = "TABUNIF";
  if (f.ShowModal() != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
  try {
    // An empty list gets a new row; otherwise the pick replaces the medicine of the current item,
    // keeping its quantities and CIDs. Append can raise EAbort from the row limit, which ends the
    // action quietly.
    if (cdsACIt.State() == dsBrowse && cdsACIt.IsEmpty()) cdsACIt.Append();
    EditaRegistro(cdsACIt);
  } catch (const EAbort&) {
    return;
  }
  // The code goes in before the name because writing NOME fires the lookup, which then runs with
  // the chosen code already in the row.
  cdsACIt.FieldByName("CD_PROCED").SetAsString(f.cdsPesquisa.FieldByName("CD_PROCED").AsString());
  cdsACIt.FieldByName("NOME").SetAsString(f.cdsPesquisa.FieldByName("NOME").AsString());
  dbgItens.Refresh();
}

void TfrmConsulta_LME::btnExcluirClick() {
  if (!cdsACIt.Active()) return;
  // A row still being inserted is not yet among the records, so it is cancelled; deleting applies
  // to posted rows.
  if (cdsACIt.State() == dsInsert) cdsACIt.Cancel();
  else if (!cdsACIt.IsEmpty()) cdsACIt.Delete();
  dbgItens.Refresh();
}

// The diagnosis picker, restricted to the codes compatible with the medicine.
void TfrmConsulta_LME::btnCIDClick(int Qual) {
  // A new item not yet posted is accepted even when the set is otherwise empty, since the chosen
  // code can be written into it.
  if (!cdsACIt.Active() || (cdsACIt.State() == dsBrowse && cdsACIt.IsEmpty())) return;
  TPedidoTela p{"", "frmPesq_CID", 0};
  p.Com("PROCEDIMENTO", Trim(cdsACIt.FieldByName("CD_PROCED").AsString()));
  p.Com("SEXO", ValorCampo(dmVel().cdsPos, "SEXO").IsNull() ? Variant(std::string()) : ValorCampo(dmVel().cdsPos, "SEXO"));
  TResultadoTela r = AbreTela(p);
  if (r.ModalResult != mrOk || r.Valor("CD_CID").IsNull()) return;
  EditaRegistro(cdsACIt);
  cdsACIt.FieldByName(Qual == 1 ? "CID_1" : "CID_2").SetAsString(r.Valor("CD_CID").AsString());
  dbgItens.Refresh();
}

void TfrmConsulta_LME::dbgItensKeyDown(int& Key) {
  // Counts on the function keys having consecutive codes: F4 is F1 + 3 and F8 is F1 + 7.
  constexpr int kF2 = vk::F1 + 1, kF4 = vk::F1 + 3, kF8 = vk::F1 + 7;
  switch (Key) {
    case kF2:
      Key = 0;
      btnMedicamentoClick();
      break;
    case kF4:
      Key = 0;
      btnCIDClick(1);
      break;
    case kF8:
      Key = 0;
      btnCIDClick(2);
      break;
    case vk::Insert:
      Key = 0;
      btnIncluirClick();
      break;
    case vk::Delete:
      Key = 0;
      if (TemLinhaAtual(cdsACIt)) btnExcluirClick();
      break;
    case vk::Down: {
      // Remembered before PostaItem changes the state. Down on an edited row thus only posts it
      // and lets the grid move; a new item is started only when the row was not being edited and
      // is the last, such as RecNo 3 of 3.
      const bool editando = EmEdicao(cdsACIt);
      if (editando && !PostaItem()) break;
      if (!editando && cdsACIt.Active() && !cdsACIt.IsEmpty() && cdsACIt.RecNo() == cdsACIt.RecordCount()) {
        Key = 0;
        btnIncluirClick();
      }
      break;
    }
    case vk::Up:
      if (EmEdicao(cdsACIt)) PostaItem();
      break;
    default: break;
  }
}

// Posts the item being edited; false (the item kept in edit) when refused.
bool TfrmConsulta_LME::PostaItem() {
  // Nothing in edit counts as success, so callers can use this as a plain guard.
  if (!EmEdicao(cdsACIt)) return true;
  try {
    cdsACIt.Post();
    return true;
  } catch (const EAbort&) {
    // EAbort comes from code that has already informed the user, so it adds no second message;
    // other errors are shown here.
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
}

void TfrmConsulta_LME::btnSalvarClick() {
  TClientDataSet& ac = dmVel().cdsAC;
  if (!ac.Active()) return;
  // An empty row the editor started is no medicine.
  if (cdsACIt.Active() && cdsACIt.State() == dsInsert && cdsACIt.FieldByName("CD_PROCED").IsNull() &&
      cdsACIt.FieldByName("NOME").IsNull() && cdsACIt.FieldByName("DE_MEDICAMENTO").IsNull())
    cdsACIt.Cancel();
  if (!PostaItem()) return;
  try {
    // The items were settled above, so a refused request leaves them posted in memory and the form
    // open. Both sets must be out of edit before GravaDados receives them.
    if (EmEdicao(ac)) ac.Post();
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return;
  }
  // The request first: new items take its new number. A failed save keeps the
  // editor open with what was typed.
  if (GravaDados({&ac, &cdsACIt}) != 0) return;
  cdsACIt.Close();
  ac.Close();
  SetModalResult(mrOk);
}

void TfrmConsulta_LME::btnCancelarClick() {
  // Closing the client sets drops the changes held in memory, so nothing typed reaches the
  // database.
  cdsACIt.Close();
  dmVel().cdsAC.Close();
  SetModalResult(mrCancel);
}

void TfrmConsulta_LME::HistoricoClick() {
  TClientDataSet& ac = dmVel().cdsAC;
  // The item in edit is posted before the history opens, because btnRepetirClick compares and
  // counts the rows of this same set.
  if (!ac.Active() || !PostaItem()) return;
  TfrmRepetir_LME& h = frmRepetir_LME();
  h.Tag = ac.FieldByName("NMATRICULA").AsInteger();
  // Lends the form's own set to the history form, which appends the repeated medicines straight
  // into it. The item rules therefore apply to them too, including numbering and the row limit.
  h.CDS = &cdsACIt;
  h.ShowModal();
  dbgItens.Refresh();
}

}  // namespace vel
