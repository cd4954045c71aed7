/*
 * Shows the custom fields of the open attendance sheet beside a list of documents, and prints the
 * ones the user ticks. UniFormShow loads the list and builds the field controls, bound to
 * dmVel().cdsPos through dsPos. MarcaDocumento flips the FLG_IMP mark, and btnImprimirClick saves
 * the sheet, reads it back and prints every marked layout from that stored data. The document list
 * lives in the session's TdmDocumentosFicha and not in the form, so it outlasts a closed window.
 */
#include "registers/fields/f_consulta_documento.h"

#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_desenho_campo_customizado.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "registers/fields/u_controles_desenho.h"
#include "registers/fields/u_texto_desenho.h"
#include "reports/framework/u_classe_relatorio.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmConsulta_Documento& frmConsulta_Documento() { return SessionInstance<TfrmConsulta_Documento>(); }

namespace {

constexpr const char* kOrigem = "FICHAATENDIMENTO";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Documento", .Height = 560, .Width = 860, .Caption = ".: Consultório"},
    {.Name = "gbInformacoes", .Bounds = {8, 8, 520, 472}},
    {.Name = "sbInformacoes", .Parent = "gbInformacoes", .Align = alClient},
    {.Name = "gbDocumentos", .Bounds = {536, 8, 312, 472}},
    {.Name = "lblDica", .Parent = "gbDocumentos", .Align = alTop, .Height = 20},
    {.Name = "dbgDocumentos", .Parent = "gbDocumentos", .Align = alClient},
    {.Name = "btnCustomizar", .Bounds = {8, 490, 100, 28}},
    {.Name = "btnLayout", .Bounds = {536, 490, 90, 28}},
    {.Name = "btnImprimir", .Bounds = {658, 490, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Bounds = {754, 490, 90, 28}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_IMP", .Title = " ", .Width = 40, .Alignment = taCenter},
    {.Field = "DESCRICAO", .Title = "Documento", .Width = 250},
};

// The sheet as it is, when no stored layout is chosen or found.
constexpr const char* kTemplate = R"({"format": "velantrio-report", "version": 1, "name": "Documento",
  "title": "DESCRICAO DO DOCUMENTO",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": {"top": 12, "right": 12, "bottom": 12, "left": 12}},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "FichaAtendimento",
  "bands": {
    "pageHeader": {"height": 22, "items": [
      {"type": "label", "text": "DESCRICAO DO DOCUMENTO", "x": 0, "y": 0, "width": 190, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "text", "field": "NOMEFANTASIA", "x": 0, "y": 8, "width": 190, "height": 5, "align": "center"},
      {"type": "line", "x": 0, "y": 15, "width": 190, "pen": {"width": 0.4}}
    ]},
    "detail": {"height": 40, "items": [
      {"type": "label", "text": "IDENTIFICAÇÃO DO PACIENTE", "x": 0, "y": 0, "width": 190, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "PACIENTE", "x": 0, "y": 6, "width": 120, "height": 5},
      {"type": "text", "field": "NCARTAO", "x": 125, "y": 6, "width": 65, "height": 5},
      {"type": "label", "text": "IDENTIFICAÇÃO DO ATENDIMENTO", "x": 0, "y": 16, "width": 190, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NFICHA", "x": 0, "y": 22, "width": 30, "height": 5},
      {"type": "text", "field": "MEDICO", "x": 35, "y": 22, "width": 100, "height": 5},
      {"type": "text", "field": "DE_TIPO_ATEND", "x": 140, "y": 22, "width": 50, "height": 5}
    ]}
  }
})";

}  // namespace

TfrmConsulta_Documento::TfrmConsulta_Documento(TComponent* owner)
    : TForm(owner, "frmConsulta_Documento"),
      ppCIDs_("CIDs", dmVel().cdsCIDFic),
      ppProcedimentos_("Procedimentos", dmVel().cdsProFic) {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  TdmDocumentosFicha& docs = SessionInstance<TdmDocumentosFicha>();
  dsModelos.SetDataSet(&docs.cdsModelos);
  // The list is changed by MarcaDocumento and not by typing, so the source must not enter edit
  // mode by itself.
  dsModelos.AutoEdit = false;
  dsPos.SetDataSet(&dmVel().cdsPos);
  dbgDocumentos.SetDataSource(&dsModelos);
  dbgDocumentos.SetReadOnly(true);
  dbgDocumentos.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgDocumentos, kColunas);
  // Draws the mark as an image and clears the text, so the stored letter does not show next to it.
  // Anything other than "S" appears unticked.
  dbgDocumentos.OnDrawColumnCell = [](TDBGrid& g, int, TColumn& col, TCellAttribs& a) {
    if (col.FieldName != "FLG_IMP" || !g.DataSet()) return;
    TField* f = g.DataSet()->FindField("FLG_IMP");
    a.ImageUrl = f && f->AsString() == "S" ? "imgs/relatorios/checked.svg" : "imgs/relatorios/unchecked.svg";
    a.Text = std::string();
  };
  dbgDocumentos.OnDblClick = [this](TComponent&) { MarcaDocumento(); };
  dbgDocumentos.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) MarcaDocumento();
  };
  // A layout can draw on the sheet's own row and on the CIDs and procedures, which come from
  // dmVel()'s datasets.
  Documento.AddPipeline(ppFicha_);
  Documento.AddPipeline(ppCIDs_);
  Documento.AddPipeline(ppProcedimentos_);
  Documento.SetTemplateOriginal(kTemplate);
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) {
    AbreGerenciadorLayout(*this, "DOCUMENTOS", "Documentos da Ficha de  Atendimento", Documento, Documento);
  };
  // The custom controls are freed before the designer opens, and this window then closes, because
  // its fields may no longer match the design. Showing it again builds them anew. The loop walks a
  // copy of the control list, as freeing a control changes the original.
  btnCustomizar.OnClick = [this](TComponent&) {
    for (TControl* c : std::vector<TControl*>(sbInformacoes.Controls()))
      if (c->Tag == 900) Free(c);
    AbreTela(TPedidoTela{"", "frmCustomizar", 0}.Com("ORIGEM", Variant(kOrigem)), "Customização de Formulário");
    SetModalResult(mrCancel);
  };
  btnCancelar.OnClick = [this](TComponent&) { SetModalResult(mrCancel); };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& Action) { Action = caFree; };
}

void TfrmConsulta_Documento::UniFormShow() {
  Tdm& d = dm();
  TClientDataSet& modelos = SessionInstance<TdmDocumentosFicha>().cdsModelos;
  // Loaded only while the dataset is closed, so marks made earlier in the session are kept when
  // the window is shown again.
  if (!modelos.Active()) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(3));
    d.cdsGet_Data.Params.ParamByName("ORIGEM").SetAsString("DOCUMENTOS");
    d.cdsGet_Data.OpenSetDataTo(modelos);
    d.cdsGet_Data.Close();
    modelos.SetIndexFieldNames("DESCRICAO");
    modelos.First();
  }
  // Only the administrator (user 0) changes the sheet's screen.
  btnCustomizar.SetVisible(Trim(uMM().US_CODIGO) == "0");
  // The sheet's custom fields, bound to the sheet; a text that cannot be read is
  // left out.
  for (TControl* c : std::vector<TControl*>(sbInformacoes.Controls()))
    if (c->Tag == 900) Free(c);
  // cdsAux is shared, so the designs are first copied into a vector and the dataset is closed
  // before the first control is built.
  d.cdsAux.Close();
  d.cdsAux.SetCommandText(TDesenho_campo_customizado.Get_SQL(3));
  d.cdsAux.Params.ParamByName("ORIGEM").SetAsString(kOrigem);
  d.cdsAux.Open();
  std::vector<TControleDesenho> controles;
  for (d.cdsAux.First(); !d.cdsAux.Eof(); d.cdsAux.Next()) {
    // The try block covers one row, so an unreadable design is logged and the rows after it still
    // load.
    try {
      TControleDesenho c = LePropriedades(d.cdsAux.FieldByName("PROPRIEDADES").AsString());
      if (c.Tipo == TTipoDesenho::Nenhum) continue;
      // A design without a name of its own takes the name of its column.
      if (c.Nome.empty()) c.Nome = Trim(d.cdsAux.FieldByName("CAMPO").AsString());
      controles.push_back(std::move(c));
    } catch (const std::exception& e) {
      LogServidor(std::string("Desenho da ficha: ") + e.what());
    }
  }
  d.cdsAux.Close();
  for (const TControleDesenho& c : controles) CriaControleDesenho(*this, sbInformacoes, c, &dsPos);
  // Runs after the loop because the combo boxes must exist before they can be filled.
  PreencheCombosDesenho(sbInformacoes, kOrigem);
}

// Flips the mark of the current row. A blank mark counts as unticked, so the first use sets "S"
// and the next sets "N".
void TfrmConsulta_Documento::MarcaDocumento() {
  TClientDataSet& m = SessionInstance<TdmDocumentosFicha>().cdsModelos;
  if (!m.Active() || m.IsEmpty()) return;
  const bool marcado = m.FieldByName("FLG_IMP").AsString() == "S";
  m.Edit();
  m.FieldByName("FLG_IMP").SetAsString(marcado ? "N" : "S");
  m.Post();
  dbgDocumentos.Refresh();
}

// The sheet is saved first; a failed save prints nothing.
bool TfrmConsulta_Documento::btnImprimirClick() {
  // Cleared before any check, so a refused or failed print leaves no names from an earlier run.
  impressos_.clear();
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  if (!pos.Active() || pos.IsEmpty()) {
    Mensagem("Nenhuma ficha de atendimento foi aberta!", 2);
    return false;
  }
  // The key is copied now because pos is closed further down, and both queries that follow need
  // it.
  const Variant unidade = pos.FieldByName("CD_UNIDADE").Value(), ficha = pos.FieldByName("NFICHA").Value();
  // Pending input is posted first so that the save includes what is still being typed into the
  // record.
  if (pos.State() == dsEdit || pos.State() == dsInsert) pos.Post();
  // A result other than 0 means the save failed. The sheet goes back into edit mode so that the
  // user can go on, and nothing is printed.
  if (GravaDados({&pos}) != 0) {
    if (pos.Active() && pos.State() == dsBrowse) pos.Edit();
    return false;
  }
  // The sheet is read back by its key and put into edit again, so the bound fields show the stored
  // values and stay usable after printing.
  pos.Close();
  pos.SetCommandText(TFichaatendimento.Get_SQL(2));
  pos.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
  pos.Params.ParamByName("NFICHA").SetValue(ficha);
  pos.Open();
  if (!pos.IsEmpty()) pos.Edit();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento.Get_SQL(18));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(ficha);
  // The print data comes from a separate query on the same key, and so reflects the sheet as just
  // saved.
  cdsFicAte.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsFicAte);
  d.cdsGet_Data.Close();
  TClientDataSet& m = SessionInstance<TdmDocumentosFicha>().cdsModelos;
  // With no list loaded there is nothing to print, but the save succeeded, so the result is still
  // true.
  if (!m.Active()) return true;
  // The names are collected before printing, so the walk through the list does not depend on what
  // loading or printing does to the cursor.
  std::vector<std::string> nomes;
  for (m.First(); !m.Eof(); m.Next())
    if (m.FieldByName("FLG_IMP").AsString() == "S") nomes.push_back(m.FieldByName("NOME").AsString());
  m.First();
  for (const std::string& nome : nomes) {
    cdsFicAte.First();
    // Documento is reused for all the documents. Starting from the built-in design keeps one
    // layout from carrying over into the next.
    Documento.CarregaTemplateOriginal();
    try {
      CarregaLayoutRelatorio(Documento, nome);
    } catch (const EAbort&) {
      // An abort is not treated as a bad layout: it leaves the method and ends the whole run,
      // including the documents still waiting.
      throw;
    } catch (const std::exception& e) {
      // A stored layout that does not load: the sheet prints with the built-in design.
      LogServidor("Layout " + nome + ": " + e.what());
      // The failed load may have changed part of the design, so the built-in one is loaded again.
      Documento.CarregaTemplateOriginal();
    }
    // Recorded before printing, so the list also holds a document whose printing raises an error.
    impressos_.push_back(nome);
    ImprimeRelatorio("rpt_ficha_atendimento", Documento);
  }
  return true;
}

}  // namespace vel
