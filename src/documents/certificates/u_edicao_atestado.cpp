/*
 * Builds the shared certificate controls on a host form, binds them to the row in cdsFAAte and
 * keeps the visible page in step with that row's kind. The kind lives only in FLG_TIPO: a change
 * of the combo leads to AplicaTipo, which picks the page and clears the columns of other kinds,
 * and the generate buttons lead to GeraTexto, which passes the row and Ficha to the text
 * functions. Leaving the diagnosis code starts the lookup of its description. The host sets Ficha
 * before a text can be generated, and outside edit state the row's kind columns and text stay as
 * they are.
 */
#include "documents/certificates/u_edicao_atestado.h"

#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/certificates/u_texto_atestado.h"
#include "frame/f_pesq_cid.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cid.h"
#include "platform/ui/layout.h"

namespace vel {

namespace {

// The four DE_TEXTO memos share one position because each sits on its own page and one page shows
// at a time. The parent pnAtestado is not created here, so the host form has to supply it.
// btnModelos starts hidden.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lblCID", .Parent = "pnAtestado", .Bounds = {8, 4, 120, 17}},
    {.Name = "dbeCD_CID", .Parent = "pnAtestado", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnPesquisa_CID", .Parent = "pnAtestado", .Bounds = {90, 22, 28, 24}},
    {.Name = "dbeDE_CID", .Parent = "pnAtestado", .Bounds = {120, 22, 420, 24}, .Tag = 1},
    {.Name = "lblTipo", .Parent = "pnAtestado", .Bounds = {550, 4, 150, 17}},
    {.Name = "dbcFLG_TIPO", .Parent = "pnAtestado", .Bounds = {550, 22, 200, 24}},
    {.Name = "pgcTipo", .Parent = "pnAtestado", .Bounds = {0, 52, 760, 300}},
    {.Name = "lblHorario", .Parent = "tsComparecimento", .Bounds = {8, 6, 140, 17}},
    {.Name = "dbeHR_INICIO", .Parent = "tsComparecimento", .Bounds = {8, 24, 78, 24}},
    {.Name = "dbeHR_FIM", .Parent = "tsComparecimento", .Bounds = {90, 24, 78, 24}},
    {.Name = "btnGerar", .Parent = "tsComparecimento", .Bounds = {176, 22, 170, 28}},
    {.Name = "dbmDE_TEXTO_COMP", .Parent = "tsComparecimento", .Bounds = {8, 56, 740, 230}},
    {.Name = "lblDias", .Parent = "tsAfastamento", .Bounds = {8, 6, 80, 17}},
    {.Name = "dbeQT_DIAS", .Parent = "tsAfastamento", .Bounds = {8, 24, 70, 24}},
    {.Name = "btnGerar2", .Parent = "tsAfastamento", .Bounds = {166, 22, 170, 28}},
    {.Name = "dbmDE_TEXTO_AFAST", .Parent = "tsAfastamento", .Bounds = {8, 56, 740, 230}},
    {.Name = "lblAcompanhante", .Parent = "tsAcompanhante", .Bounds = {8, 6, 200, 17}},
    {.Name = "dbeNM_ACOMPANHANTE", .Parent = "tsAcompanhante", .Bounds = {8, 24, 360, 24}},
    {.Name = "btnGerar3", .Parent = "tsAcompanhante", .Bounds = {376, 22, 170, 28}},
    {.Name = "dbmDE_TEXTO_ACOMP", .Parent = "tsAcompanhante", .Bounds = {8, 56, 740, 230}},
    {.Name = "lblTitulo", .Parent = "tsLivre", .Bounds = {8, 6, 140, 17}},
    {.Name = "dbeDE_TITULO", .Parent = "tsLivre", .Bounds = {8, 24, 460, 24}},
    {.Name = "btnModelos", .Parent = "tsLivre", .Bounds = {476, 22, 180, 28}, .Visible = false},
    {.Name = "dbmDE_TEXTO_LIVRE", .Parent = "tsLivre", .Bounds = {8, 56, 740, 230}},
};

}  // namespace

// The handlers set below capture this, so the object has to stay at its address and outlive the
// events of the form's controls.
TEdicaoAtestado::TEdicaoAtestado(TForm& form)
    : ds(&form, "dsAtestado"),
      lblCID(&form, "lblCID", "CID Principal"),
      dbeCD_CID(&form, "dbeCD_CID"),
      btnPesquisa_CID(&form, "btnPesquisa_CID", "..."),
      dbeDE_CID(&form, "dbeDE_CID"),
      lblTipo(&form, "lblTipo", "Tipo de Atestado"),
      dbcFLG_TIPO(&form, "dbcFLG_TIPO"),
      pgcTipo(&form, "pgcTipo"),
      tsComparecimento(&form, "tsComparecimento", "Comparecimento"),
      tsAfastamento(&form, "tsAfastamento", "Afastamento"),
      tsAcompanhante(&form, "tsAcompanhante", "Acompanhante"),
      tsLivre(&form, "tsLivre", "Livre"),
      lblHorario(&form, "lblHorario", "Horário (De/Até)"),
      dbeHR_INICIO(&form, "dbeHR_INICIO"),
      dbeHR_FIM(&form, "dbeHR_FIM"),
      btnGerar(&form, "btnGerar", "Gerar/Atualizar Texto"),
      dbmDE_TEXTO_COMP(&form, "dbmDE_TEXTO_COMP"),
      lblDias(&form, "lblDias", "Dias"),
      dbeQT_DIAS(&form, "dbeQT_DIAS"),
      btnGerar2(&form, "btnGerar2", "Gerar/Atualizar Texto"),
      dbmDE_TEXTO_AFAST(&form, "dbmDE_TEXTO_AFAST"),
      lblAcompanhante(&form, "lblAcompanhante", "Nome do Acompanhante"),
      dbeNM_ACOMPANHANTE(&form, "dbeNM_ACOMPANHANTE"),
      btnGerar3(&form, "btnGerar3", "Gerar/Atualizar Texto"),
      dbmDE_TEXTO_ACOMP(&form, "dbmDE_TEXTO_ACOMP"),
      dbmDE_TEXTO_LIVRE(&form, "dbmDE_TEXTO_LIVRE"),
      lblTitulo(&form, "lblTitulo", "Título (Opcional)"),
      dbeDE_TITULO(&form, "dbeDE_TITULO"),
      btnModelos(&form, "btnModelos", "Criar/Buscar Modelos"),
      form_(form) {
  // The sheets join the page control before the layout places controls on them. With the tabs
  // hidden, the user changes page through the kind combo.
  for (TTabSheet* t : {&tsComparecimento, &tsAfastamento, &tsAcompanhante, &tsLivre}) t->SetPageControl(&pgcTipo);
  pgcTipo.SetShowTabs(false);
  ApplyLayout(form, kLayout);
  ds.SetDataSet(&dmVel().cdsFAAte);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_CID, "CD_CID"},
                          {&dbeDE_CID, "DE_CID"},
                          {&dbeHR_INICIO, "HR_INICIO"},
                          {&dbeHR_FIM, "HR_FIM"},
                          {&dbeQT_DIAS, "QT_DIAS"},
                          {&dbeNM_ACOMPANHANTE, "NM_ACOMPANHANTE"},
                          {&dbeDE_TITULO, "DE_TITULO"}}) {
    e->SetDataSource(&ds);
    e->SetDataField(campo);
  }
  dbeDE_CID.SetReadOnly(true);
  dbeDE_CID.SetTabStop(false);
  dbeCD_CID.SetCharCase(ecUpperCase);
  dbeNM_ACOMPANHANTE.SetCharCase(ecUpperCase);
  // The four memos edit the same column, so a change of kind keeps the text already written until
  // it is generated again or edited.
  for (TDBMemo* m : {&dbmDE_TEXTO_COMP, &dbmDE_TEXTO_AFAST, &dbmDE_TEXTO_ACOMP, &dbmDE_TEXTO_LIVRE}) {
    m->SetDataSource(&ds);
    m->SetDataField("DE_TEXTO");
  }
  dbcFLG_TIPO.SetDataSource(&ds);
  dbcFLG_TIPO.SetDataField("FLG_TIPO");
  // The flags stand in the order of the indexes 0 to 3 that IndiceTipo returns. The page, focus
  // and memo arrays below rely on that same order.
  for (auto [texto, valor] : {std::pair{"Comparecimento", "C"}, {"Afastamento", "A"}, {"Acompanhante", "P"}, {"Livre", "L"}})
    dbcFLG_TIPO.AddItems(texto, valor);
  // AplicaTipo reads FLG_TIPO from the row and not from the combo, so the field must already hold
  // the new flag when this runs.
  dbcFLG_TIPO.OnChange = [this](TComponent&) { AplicaTipo(); };
  for (TButton* b : {&btnGerar, &btnGerar2, &btnGerar3}) b->OnClick = [this](TComponent&) { GeraTexto(); };
  btnPesquisa_CID.OnClick = [this](TComponent&) { PesquisaCID(); };
  dbeCD_CID.OnExit = [this](TComponent&) { ProcuraCID(); };
  btnModelos.OnClick = [this](TComponent&) {
    if (Modelos) Modelos();
  };
}

// An empty or unknown flag gives 3, so the result stays within 0 to 3 and can index the four-entry
// arrays without a check.
int TEdicaoAtestado::Indice() const {
  TClientDataSet& a = dmVel().cdsFAAte;
  return IndiceTipo(TextoCampo(a, "FLG_TIPO"));
}

std::string TEdicaoAtestado::Unidade() const { return TextoCampo(dm().cdsUA, "NOMEFANTASIA"); }

// With FLG_TIPO "A" the index is 1: only tsAfastamento stays visible, and on a row in edit the
// times and the companion are cleared and the focus goes to the days.
void TEdicaoAtestado::AplicaTipo() {
  const int i = Indice();
  TTabSheet* paginas[] = {&tsComparecimento, &tsAfastamento, &tsAcompanhante, &tsLivre};
  for (int p = 0; p < 4; ++p) paginas[p]->SetTabVisible(p == i);
  pgcTipo.SetActivePage(paginas[i]);
  // The page has already changed at this point. A failure in clearing or focusing goes to the
  // server log and does not reach the combo's event.
  try {
    TClientDataSet& a = dmVel().cdsFAAte;
    if (!EmEdicao(a)) return;
    // Without an open sheet that has a HORA column this stays null, and an empty HR_INICIO is then
    // left empty.
    Variant hora = Variant::Null();
    if (Ficha && Ficha->Active() && !Ficha->IsEmpty())
      if (TField* f = Ficha->FindField("HORA")) hora = f->Value();
    LimpaOutrosTipos(a, i, hora);
    TControl* foco[] = {&dbeHR_INICIO, &dbeQT_DIAS, &dbeNM_ACOMPANHANTE, &dbmDE_TEXTO_LIVRE};
    foco[i]->SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Tipo do atestado: ") + e.what());
  }
}

// Replaces the whole of DE_TEXTO, including what the user typed by hand. Without a sheet or
// outside edit state nothing happens.
void TEdicaoAtestado::GeraTexto() {
  TClientDataSet& a = dmVel().cdsFAAte;
  if (!EmEdicao(a) || !Ficha) return;
  const int i = Indice();
  // The free kind has no generated text, and the memo array below has just three entries.
  if (i > 2) return;
  GeraTextoAtestado(a, i, *Ficha, Unidade());
  TControl* memo[] = {&dbmDE_TEXTO_COMP, &dbmDE_TEXTO_AFAST, &dbmDE_TEXTO_ACOMP};
  memo[i]->SetFocus();
}

void TEdicaoAtestado::ProcuraCID() {
  TClientDataSet& a = dmVel().cdsFAAte;
  const std::string cid = TextoCampo(a, "CD_CID");
  if (cid.empty()) return;
  Tdm& d = dm();
  // The query dataset is shared through dm(), so it is closed before its command changes and again
  // once the rows are in cdsGet_Values.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCid.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_CID").SetAsString(cid);
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  d.cdsGet_Data.Close();
  // The outcome and the description are copied out first, because they can't be read from
  // cdsGet_Values after it closes.
  const bool achou = !d.cdsGet_Values.IsEmpty();
  const std::string descricao = achou ? d.cdsGet_Values.FieldByName("DESCRICAO").AsString() : std::string();
  d.cdsGet_Values.Close();
  if (!achou) {
    MensagemIcone("CID não encontrado!", mtInformation);
    return;
  }
  // An equal description is not written again, so merely leaving the code field does not modify
  // the row.
  if (TextoCampo(a, "DE_CID") == Trim(descricao)) return;
  // The description is shown; the row keeps it only while it is being edited.
  if (EmEdicao(a)) a.FieldByName("DE_CID").SetAsString(descricao);
  else dbeDE_CID.ShowText(descricao);
}

void TEdicaoAtestado::PesquisaCID() {
  TClientDataSet& a = dmVel().cdsFAAte;
  if (!a.Active()) return;
  dbeCD_CID.SetFocus();
  // This runs before the search opens, so its effect on the row remains when the user cancels the
  // search.
  EditaRegistro(a);
  TfrmPesq_CID& f = frmPesq_CID();
  // The patient's sex goes to the search form, and is emptied without a sheet so that an earlier
  // patient's value does not linger there.
  f.Sexo = Ficha ? TextoCampo(*Ficha, "SEXO") : std::string();
  if (f.ShowModal() != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
  a.FieldByName("CD_CID").SetValue(f.cdsPesquisa.FieldByName("CD_CID").Value());
  a.FieldByName("DE_CID").SetValue(f.cdsPesquisa.FieldByName("DESCRICAO").Value());
}

// Fills the code only; DE_CID needs a later ProcuraCID. The cursors of Cids and Procedimentos
// move. If the first row of Cids has no code and the procedures hold "", "J00" and "K30", the code
// becomes "J00", and Procedimentos ends on the row after it.
void TEdicaoAtestado::PropoeCID(TDataSet& Cids, TDataSet& Procedimentos, TDataSet& Esus) {
  TClientDataSet& a = dmVel().cdsFAAte;
  if (!EmEdicao(a) || !TextoCampo(a, "CD_CID").empty()) return;
  // Refuses an empty code and never replaces one already set, so the sources can be tried in turn.
  auto define = [&](const std::string& cid) {
    if (!cid.empty() && TextoCampo(a, "CD_CID").empty()) a.FieldByName("CD_CID").SetAsString(cid);
  };
  // Only the first diagnosis counts. When its code is empty the later ones are not tried, and the
  // procedures come next.
  if (Cids.Active() && !Cids.IsEmpty()) {
    Cids.First();
    define(TextoCampo(Cids, "CD_CID"));
  }
  if (TextoCampo(a, "CD_CID").empty() && Procedimentos.Active() && !Procedimentos.IsEmpty())
    for (Procedimentos.First(); !Procedimentos.Eof() && TextoCampo(a, "CD_CID").empty(); Procedimentos.Next())
      define(TextoCampo(Procedimentos, "CD_CID"));
  if (TextoCampo(a, "CD_CID").empty() && Esus.Active() && !Esus.IsEmpty()) define(TextoCampo(Esus, "CD_CID"));
}

// The order matters: AplicaTipo fills empty attendance times, and GeraTexto then reads them. The
// other way round, the text would say "00:00" for times that the row receives a moment later.
void TEdicaoAtestado::DepoisDoHistorico(bool ProcuraDescricao) {
  if (ProcuraDescricao) ProcuraCID();
  AplicaTipo();
  GeraTexto();
}

}  // namespace vel
