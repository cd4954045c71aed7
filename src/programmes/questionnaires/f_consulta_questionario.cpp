/*
 * Answers one questionnaire for one encounter sheet: it builds the controls from stored layout
 * texts, binds them to the sheet's row in dmVel().cdsFACus, and saves that row together with the
 * number of answers. On show the header comes first, then the controls, then the values, because
 * the masks and combo lists of the last step go onto controls the second step created. Salvar
 * posts, counts, applies and leaves with mrOk. The answers dataset belongs to dmVel() and not to
 * the form, so leaving by either button closes it.
 */
#include "programmes/questionnaires/f_consulta_questionario.h"

#include <algorithm>
#include <optional>

#include "data/u_executa_sql.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_customizado.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/edit.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/sheets/u_efeito_gravacao.h"
#include "registers/fields/u_controles_desenho.h"
#include "registers/fields/u_texto_desenho.h"

namespace vel {

TfrmConsulta_Questionario& frmConsulta_Questionario() { return SessionInstance<TfrmConsulta_Questionario>(); }

namespace {

// The origin under which layout texts and custom fields are stored. Drawing, masks, combo lists
// and the count's field list all filter by it, so they speak of the same set of fields.
constexpr const char* kOrigem = "FICHAATENDIMENTO_CUSTOMIZADO";

// The 900 x 400 of cpnCostumizar holds until DesenhaControles resizes it to what was drawn;
// sbxGuia around it then scrolls. The text of lblDescricao is not set in this form: whoever opens
// it passes the questionnaire's description.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Questionario", .Caption = ".: Consultório - Questionário"},
    {.Name = "pnCabecalho", .Align = alTop, .Height = 74},
    {.Name = "lblFicha", .Parent = "pnCabecalho", .Bounds = {10, 6, 900, 17}},
    {.Name = "lblPaciente", .Parent = "pnCabecalho", .Bounds = {10, 26, 900, 17}},
    {.Name = "lblDescricao", .Parent = "pnCabecalho", .Bounds = {10, 48, 900, 20}, .FontBold = true, .FontSize = 11},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {10, 7, 100, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {116, 7, 100, 28}},
    {.Name = "sbxGuia", .Align = alClient},
    {.Name = "cpnCostumizar", .Parent = "sbxGuia", .Bounds = {0, 0, 900, 400}},
};

// MATCHING makes unit, sheet and questionnaire the key: a second save of the same questionnaire
// overwrites its count instead of adding a row, so 3 answers followed by 5 leaves one row with 5.
const std::string kContagem =
    "UPDATE OR INSERT INTO FICHAATENDIMENTO_QUESTIONARIO (CD_UNIDADE, NFICHA, CD_QUESTIONARIO, QTD_RESPOSTAS) "
    "VALUES (:CD_UNIDADE, :NFICHA, :CD_QUESTIONARIO, :QTD_RESPOSTAS) MATCHING (CD_UNIDADE, NFICHA, CD_QUESTIONARIO)";

// Trimmed text of a field; a column the query does not return and a null both give an empty
// string, so one reader serves queries with different columns. The const_cast is there because
// FindField is not a const method.
std::string TxtConsultaQuestionario(const TDataSet& ds, const char* c) {
  TField* f = const_cast<TDataSet&>(ds).FindField(c);
  return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

}  // namespace

std::string TfrmConsulta_Questionario::SQLDesenho(bool PorQuestionario) {
  // The :CD_QUESTIONARIO parameter exists in the text only when PorQuestionario is true, so the
  // caller must add that value under the same condition, as DesenhaControles does with Tag != 0.
  return std::string("SELECT * FROM DESENHO_CAMPO_CUSTOMIZADO WHERE ORIGEM = :ORIGEM") +
         (PorQuestionario ? " AND CD_QUESTIONARIO = :CD_QUESTIONARIO" : "") + " ORDER BY COALESCE(TAB_ORDER, 999), CAMPO";
}

// Names are compared without regard to case, and the row's key columns stay out because they are
// not in Campos. With CD_UNIDADE = 1, NFICHA = 50, P1 = "S" and P2 null, Campos {P1, P2} gives 1.
int TfrmConsulta_Questionario::ContaRespostas(const TDataSet& Respostas, const std::vector<std::string>& Campos) {
  int n = 0;
  for (TField* f : Respostas.Fields()) {
    if (f->IsNull()) continue;
    if (std::any_of(Campos.begin(), Campos.end(), [f](const std::string& c) { return SameText(c, f->FieldName()); })) ++n;
  }
  return n;
}

TfrmConsulta_Questionario::TfrmConsulta_Questionario(TComponent* owner) : TForm(owner, "frmConsulta_Questionario") {
  SetWindowState(wsMaximized);
  // Left through "Salvar" or "Cancelar", which drops the answers' row.
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  dsFACus.SetDataSet(&dmVel().cdsFACus);
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) {
    // Closing without applying throws away both the row being typed and any change not yet stored.
    dmVel().cdsFACus.Close();
    SetModalResult(mrCancel);
    Close();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
}

// The number in N_FICHA wins; text that is not a number falls back to the consultation's sheet. "
// 120 " gives 120, an empty text gives the NFICHA of cdsPos, and with cdsPos closed or empty the
// result is null.
Variant TfrmConsulta_Questionario::Ficha() const {
  int64_t n = 0;
  if (TryStrToInt64(Trim(N_FICHA), n)) return Variant(n);
  TClientDataSet& pos = dmVel().cdsPos;
  return pos.Active() && !pos.IsEmpty() ? pos.FieldByName("NFICHA").Value() : Variant::Null();
}

void TfrmConsulta_Questionario::UniFormShow() {
  ConfiguraFormulario(*this);
  Cabecalho();
  DesenhaControles();
  MostraValores();
}

// The sheet named by N_FICHA, else the consultation's.
void TfrmConsulta_Questionario::Cabecalho() {
  // A sheet named by the caller is read into this local dataset, so the consultation's cdsPos
  // keeps its own row and position.
  TClientDataSet ficha(nullptr);
  TClientDataSet* f = &dmVel().cdsPos;
  if (!Trim(N_FICHA).empty()) {
    const std::vector<std::pair<std::string, Variant>> chave{{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                                                             {"NFICHA", Ficha()}};
    dm().cdsGet_Data.OpenSetDataTo(TFichaatendimento.Get_SQL(2), chave, ficha);
    f = &ficha;
  }
  // Without a sheet the captions are emptied, so that texts from an earlier showing do not remain.
  if (!f->Active() || f->IsEmpty()) {
    lblFicha.SetCaption({});
    lblPaciente.SetCaption({});
    return;
  }
  // A sheet with no insurer recorded is shown as SUS, the public health system.
  std::string convenio = TxtConsultaQuestionario(*f, "CONVENIO");
  if (convenio.empty()) convenio = "SUS";
  lblFicha.SetCaption("Ficha: " + TxtConsultaQuestionario(*f, "NFICHA") + "   Data: " + TxtConsultaQuestionario(*f, "DATA") +
                      "   Hora: " + TxtConsultaQuestionario(*f, "HORA") + "   Convênio: " + convenio);
  lblPaciente.SetCaption("Paciente: " + TxtConsultaQuestionario(*f, "PACIENTE"));
}

// Every control of the questionnaire, from its layout text; a text whose place,
// size or order cannot be read leaves its control out and is named once.
void TfrmConsulta_Questionario::DesenhaControles() {
  // Controls of an earlier showing go first, or the new ones would be drawn over them. The loop
  // walks a copy because freeing a control changes the panel's own list.
  for (TControl* c : std::vector<TControl*>(cpnCostumizar.Controls())) Free(c);
  TClientDataSet desenho(nullptr);
  std::vector<std::pair<std::string, Variant>> params{{"ORIGEM", Variant(std::string(kOrigem))}};
  if (Tag != 0) params.emplace_back("CD_QUESTIONARIO", Variant(Tag));
  dm().cdsGet_Data.OpenSetDataTo(SQLDesenho(Tag != 0), params, desenho);
  std::vector<std::string> falhas;
  // The panel is at least 600 x 300 and grows with a margin of 20 past the farthest control: one
  // at Left 580 with Width 100 takes it to 700.
  int largura = 600, altura = 300;
  for (desenho.First(); !desenho.Eof(); desenho.Next()) {
    TControleDesenho c;
    try {
      c = LePropriedades(desenho.FieldByName("PROPRIEDADES").AsString());
    } catch (const std::exception&) {
      falhas.push_back(TxtConsultaQuestionario(desenho, "CAMPO"));
      continue;
    }
    if (c.Tipo == TTipoDesenho::Nenhum) continue;
    TControl& x = CriaControleDesenho(*this, cpnCostumizar, c, &dsFACus);
    // A label whose text gives no usable size still gets 20 x 17, enough to be seen; the other
    // kinds keep the size they were stored with.
    x.SetBounds(c.Left, c.Top, c.Tipo == TTipoDesenho::Label ? std::max(c.Width, 20) : c.Width,
                c.Tipo == TTipoDesenho::Label ? std::max(c.Height, 17) : c.Height);
    if (c.Tipo != TTipoDesenho::Label && c.Tipo != TTipoDesenho::CheckBox) x.SetTabOrder(c.TabOrder);
    largura = std::max(largura, c.Left + c.Width + 20);
    altura = std::max(altura, c.Top + c.Height + 20);
  }
  cpnCostumizar.SetBounds(0, 0, largura, altura);
  // Unreadable fields are gathered during the loop and told in one message, so the rest of the
  // questionnaire is drawn first.
  if (!falhas.empty()) {
    std::string nomes;
    for (const std::string& n : falhas) nomes += (nomes.empty() ? "" : ", ") + n;
    Mensagem("O desenho destes campos não pôde ser lido e eles não serão mostrados: " + nomes + ".", 0);
  }
}

void TfrmConsulta_Questionario::MostraValores() {
  TClientDataSet& r = dmVel().cdsFACus;
  const Variant unidade(UnidadeAtualSessao()), nficha = Ficha();
  r.Close();
  r.SetCommandText(TFichaatendimento_customizado.Get_SQL(2));
  r.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
  r.Params.ParamByName("NFICHA").SetValue(nficha);
  r.Open();
  // A sheet has one row of answers: an existing one is edited, otherwise a new one starts with its
  // keys filled. Either way the row is left open for the bound controls to write into.
  if (!r.IsEmpty()) {
    r.Edit();
  } else {
    r.Append();
    r.FieldByName("CD_UNIDADE").SetValue(unidade);
    r.FieldByName("NFICHA").SetValue(nficha);
  }
  // Date and time edits take their masks.
  TClientDataSet campos(nullptr);
  const std::vector<std::pair<std::string, Variant>> origem{{"ORIGEM", Variant(std::string(kOrigem))}};
  dm().cdsGet_Data.OpenSetDataTo(TCampo_customizado.Get_SQL(14), origem, campos);
  // Masks go to drawn edits with Tag 900 whose field, matched by name, is presented as "E": type
  // "D" takes a date mask and "T" a time mask. Other types stay without one.
  for (TControl* c : cpnCostumizar.Controls()) {
    auto* e = dynamic_cast<TDBEditDesenho*>(c);
    if (!e || c->Tag != 900) continue;
    for (campos.First(); !campos.Eof(); campos.Next()) {
      if (!SameText(TxtConsultaQuestionario(campos, "CAMPO"), e->DataField()) ||
          TxtConsultaQuestionario(campos, "FLAG_APRESENTACAO") != "E")
        continue;
      const std::string tipo = TxtConsultaQuestionario(campos, "FLAG_TIPO");
      if (tipo == "D") e->SetEditMask("99/99/9999");
      else if (tipo == "T") e->SetEditMask("99:99");
    }
  }
  PreencheCombosDesenho(cpnCostumizar, kOrigem);
}

void TfrmConsulta_Questionario::Salvar() {
  TdmVel& v = dmVel();
  TClientDataSet& r = v.cdsFACus;
  if (!r.Active()) return;
  // Posting moves the typed values into the dataset's pending changes, which ChangeCount reads
  // below.
  if (r.State() == dsEdit || r.State() == dsInsert) r.Post();
  TParams contagem;
  bool conta = false;
  // With Tag 0 the controls of all questionnaires are on screen, so there is no single
  // questionnaire to store a count for and the answers are saved alone.
  if (Tag != 0) {
    cdsCampos.Close();
    const std::vector<std::pair<std::string, Variant>> params{{"ORIGEM", Variant(std::string(kOrigem))},
                                                              {"CD_QUESTIONARIO", Variant(Tag)}};
    dm().cdsGet_Data.OpenSetDataTo(TCampo_customizado.Get_SQL(7), params, cdsCampos);
    std::vector<std::string> nomes;
    for (cdsCampos.First(); !cdsCampos.Eof(); cdsCampos.Next()) nomes.push_back(TxtConsultaQuestionario(cdsCampos, "CAMPO"));
    cdsCampos.Close();
    contagem.CreateParam("CD_UNIDADE").SetValue(r.FieldByName("CD_UNIDADE").Value());
    contagem.CreateParam("NFICHA").SetValue(r.FieldByName("NFICHA").Value());
    contagem.CreateParam("CD_QUESTIONARIO").SetValue(Variant(Tag));
    contagem.CreateParam("QTD_RESPOSTAS").SetValue(Variant(ContaRespostas(r, nomes)));
    conta = true;
  }
  if (r.ChangeCount() > 0) {
    // The count goes with the answers: both are stored or neither.
    std::optional<TEfeitoNaGravacao> efeito;
    bool contou = false;
    if (conta)
      efeito.emplace(v.dspFACus, [&](TClientDataSet&, TUpdateKind) {
        // The effect can be called for more than one updated record, while the count has to be
        // written once. The lambda holds contagem and contou by reference, so both must live until
        // GravaDados returns.
        if (contou) return;
        ExecutaSQLComErro(kContagem, contagem);
        contou = true;
      });
    // A result above zero means the save failed: the form stays open and the row returns to edit,
    // so the typed answers can be corrected and saved again.
    if (GravaDados({&r}) > 0) {
      if (r.Active() && !r.IsEmpty() && r.State() == dsBrowse) r.Edit();
      return;
    }
  } else if (conta && !ExecutaSQL(kContagem, contagem)) {
    Mensagem("Não foi possível gravar a contagem de respostas do questionário!", 1);
    return;
  }
  r.Close();
  SetModalResult(mrOk);
  Close();
}

}  // namespace vel
