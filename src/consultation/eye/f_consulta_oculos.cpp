/*
 * Edits one eyeglass prescription held in the shared dataset cdsOculos. Tag tells the form, on
 * showing, whether to append a new prescription or to work on the row already there; the edits are
 * bound to the fields, so typing goes straight into the dataset. Saving posts the row, writes it
 * through GravaDados and closes the dataset, while cancelling drops the edit and closes it. A
 * refused save keeps the form open.
 */
#include "consultation/eye/f_consulta_oculos.h"

#include <string>

#include "consultation/eye/f_repetir_receita_oculos.h"
#include "consultation/eye/u_receita_oculos.h"
#include "consultation/u_dm_consulta.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmConsulta_Oculos& frmConsulta_Oculos() { return SessionInstance<TfrmConsulta_Oculos>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Oculos", .Bounds = {0, 0, 640, 530}, .Caption = ".: Consultório - Receituário, óculos"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 52, .Color = kVerde},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 6, 400, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblConvenio", .Parent = "pnTitulo", .Bounds = {410, 6, 220, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Parent = "pnTitulo", .Bounds = {8, 28, 620, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblCodigo", .Bounds = {10, 60, 120, 17}},
    {.Name = "dbeCODIGO_RECEITA", .Bounds = {10, 78, 150, 24}, .Color = clBtnFace},
    {.Name = "lblValidade", .Bounds = {170, 60, 120, 17}},
    {.Name = "dbeVALIDADE", .Bounds = {170, 78, 110, 24}},
    {.Name = "gbLonge", .Bounds = {10, 108, 620, 96}},
    {.Name = "gbPerto", .Bounds = {10, 210, 620, 96}},
    {.Name = "gbObs", .Bounds = {10, 312, 620, 120}},
    {.Name = "dbmOBS", .Parent = "gbObs", .Align = alClient},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOpcoes", .Parent = "pnBotoes", .Bounds = {10, 8, 110, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {430, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {530, 8, 90, 28}, .ScreenMask = "Salvando..."},
};

// The lens grid of a group: a row per eye, a column per value.
struct TColunaLente {
  const char* titulo;
  const char* prefixo;  // "L_" or "P_"
  const char* valor;    // "ESF", "CIL", "EIXO", "AD"
};
// Order here is the order of the columns on screen.
constexpr TColunaLente kLonge[] = {{"Esférico", "L_", "ESF"}, {"Cilíndrico", "L_", "CIL"}, {"Eixo", "L_", "EIXO"}};
// The addition sits in the near group but is stored with the "L_" prefix, so its fields are
// L_OD_AD and L_OE_AD.
constexpr TColunaLente kPerto[] = {
    {"Esférico", "P_", "ESF"}, {"Adição", "L_", "AD"}, {"Cilíndrico", "P_", "CIL"}, {"Eixo", "P_", "EIXO"}};

// A validity typed through the mask: empty, or a date that exists.
void ValidadeDigitada(TField& f, const std::string& texto) {
  const std::string t = Trim(texto);
  // An untouched mask arrives as "__/__/____", which holds nothing but separators and blanks and
  // so counts as empty.
  if (t.empty() || t.find_first_not_of("/_ ") == std::string::npos) return f.Clear();
  TDateTime d;
  if (!TryStrToDate(t, d)) {
    Mensagem("Data inválida!", 1);
    // Stops before the field is written, so the previous validity stays.
    throw EAbort();
  }
  f.SetAsDateTime(d);
}

}  // namespace

TfrmConsulta_Oculos::TfrmConsulta_Oculos(TComponent* owner) : TForm(owner, "frmConsulta_Oculos") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed only by Cancelar and Salvar
  ApplyLayout(*this, kLayout);
  // Every bound edit shares this one data source, which belongs to the consultation data module
  // and not to the form.
  TDataSource* ds = &dmConsulta().dsOculos;
  auto liga = [ds](auto& c, const char* campo) {
    c.SetDataSource(ds);
    c.SetDataField(campo);
  };
  liga(dbeCODIGO_RECEITA, "CODIGO_RECEITA");
  dbeCODIGO_RECEITA.SetReadOnly(true);
  dbeCODIGO_RECEITA.SetTabStop(false);
  liga(dbeVALIDADE, "VALIDADE");
  // In the mask, the 1 keeps the slashes in the text and the underscore is the blank;
  // ValidadeDigitada relies on both.
  dbeVALIDADE.SetEditMask("!99/99/9999;1;_");
  liga(dbmOBS, "OBS");
  // The two lens groups: captions and one edit per eye and value.
  auto grupo = [&](TGroupBox& g, std::span<const TColunaLente> colunas) {
    // Starts right of the eye labels and moves 140 per column: 44, 184, 324 and, for the fourth
    // near column, 464.
    int x = 44;
    for (const TColunaLente& col : colunas) {
      auto& titulo = Create<TLabel>(std::string("lbl") + g.Name() + col.prefixo + col.valor);
      titulo.SetParent(&g);
      titulo.SetCaption(col.titulo);
      titulo.SetBounds(x, 2, 120, 17);
      int y = 20;
      for (const char* olho : {"OD", "OE"}) {
        // Field names are built from the parts: "L_", "OD" and "ESF" give L_OD_ESF, edited in
        // dbeL_OD_ESF. The tables must therefore match the dataset's field names.
        const std::string campo = std::string(col.prefixo) + olho + "_" + col.valor;
        auto& e = Create<TDBEdit>("dbe" + campo);
        e.SetParent(&g);
        e.SetBounds(x, y, 120, 24);
        e.SetCharCase(ecUpperCase);
        liga(e, campo.c_str());
        y += 26;
      }
      x += 140;
    }
    // The eye labels step by 26 like the edits, 4 lower, to line up with their text.
    int y = 24;
    for (const char* olho : {"OD", "OE"}) {
      // The group's name keeps the labels of the two groups apart, as both have an OD and an OE.
      auto& l = Create<TLabel>(std::string("lbl") + g.Name() + olho);
      l.SetParent(&g);
      l.SetCaption(olho);
      l.SetHint(std::string(olho) == "OD" ? "Olho Direito" : "Olho Esquerdo");
      l.SetBounds(10, y, 30, 17);
      y += 26;
    }
  };
  grupo(gbLonge, kLonge);
  grupo(gbPerto, kPerto);
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnOpcoes.AddItem("Histórico", [this](TComponent&) { mnHistoricoClick(); });
  OnShow = [this](TForm&) { UniFormShow(); };
}

void TfrmConsulta_Oculos::UniFormShow() {
  ConfiguraFormulario(*this);
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  // Gives an empty text when the dataset is closed or empty or lacks the field, so the captions
  // can be built without a sheet.
  auto texto = [&pos](const char* campo) {
    TField* f = pos.Active() && !pos.IsEmpty() ? pos.FindField(campo) : nullptr;
    return f ? f->AsString() : std::string();
  };
  std::string hora;
  // The hour is added only when there is one, with its own leading blank; "nn" stands for minutes,
  // as "mm" is the month.
  if (TField* h = pos.Active() && !pos.IsEmpty() ? pos.FindField("HORA") : nullptr; h && !h->IsNull())
    hora = " " + FormatDateTime("hh:nn", h->AsDateTime());
  lblFicha.SetCaption(".: Ficha: " + texto("NFICHA") + "   Abertura: " + texto("DATA") + hora);
  lblConvenio.SetCaption("Convênio: " + texto("CONVENIO"));
  lblPaciente.SetCaption(texto("PACIENTE"));
  TClientDataSet& oculos = v.cdsOculos;
  // Set at each showing, before any typing, so the mask's text goes through ValidadeDigitada.
  if (TField* f = oculos.FindField("VALIDADE")) f->OnSetText = ValidadeDigitada;
  // Tag 1 asks for a new prescription, started from the refraction of the eye examination when
  // there is one. Otherwise the current row is edited as the caller left it.
  if (Tag == 1) {
    oculos.Append();
    if (v.cdsOftalmo.Active() && !v.cdsOftalmo.IsEmpty()) CopiaRefracao(v.cdsOftalmo, oculos);
  }
  dbeVALIDADE.SetFocus();
}

void TfrmConsulta_Oculos::btnSalvarClick() {
  TClientDataSet& oculos = dmVel().cdsOculos;
  // With no dataset open there is nothing to save, and the form closes as confirmed.
  if (!oculos.Active()) return SetModalResult(mrOk);
  try {
    // Nothing changed: nothing to write (no update, no audit row).
    if (oculos.State() == dsEdit && !oculos.Modified()) oculos.Cancel();
    if (EmEdicao(oculos)) oculos.Post();
  } catch (const EAbort&) {
    // EAbort ends the save quietly, while other errors show their text; both keep the form open.
    return;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return;
  }
  // A refused save (told by the save) keeps the prescription on screen.
  if (oculos.ChangeCount() > 0 && GravaDados({&oculos}) != 0) {
    // Reached only when there were changes and GravaDados returned other than 0. The row goes back
    // into edit for correction; the test is needed because Edit on an empty dataset would start a
    // new row.
    if (!oculos.IsEmpty()) oculos.Edit();
    return;
  }
  // Also reached with no pending changes, in which case GravaDados was not called.
  oculos.Close();
  SetModalResult(mrOk);
}

void TfrmConsulta_Oculos::btnCancelarClick() {
  TClientDataSet& oculos = dmVel().cdsOculos;
  // The open edit is dropped explicitly first, so closing has no unposted row to deal with.
  if (EmEdicao(oculos)) oculos.Cancel();
  oculos.Close();
  SetModalResult(mrCancel);
}

void TfrmConsulta_Oculos::mnHistoricoClick() {
  TClientDataSet& pos = dmVel().cdsPos;
  TfrmRepetir_Receita_Oculos& h = frmRepetir_Receita_Oculos();
  TField* paciente = pos.Active() && !pos.IsEmpty() ? pos.FindField("NMATRICULA") : nullptr;
  // The patient's number travels in the history form's Tag; 0 stands for no patient.
  h.Tag = paciente && !paciente->IsNull() ? paciente->AsInteger() : 0;
  h.ShowModal();
}

}  // namespace vel
