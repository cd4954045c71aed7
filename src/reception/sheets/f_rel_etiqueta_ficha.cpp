/*
 * Prints one label for each sheet in a range of numbers of the current unit. Either end can be
 * typed or picked in the search screen, and ConfereFicha shows the patient's name beside it.
 * AbreEtiquetas checks the range, loads cdsRel and picks the layout for both the print and the
 * layout button, which close cdsRel when done. During the print LeAcompanhantes reuses the shared
 * cdsGet_Data for every label, which works because cdsRel already holds its own rows.
 */
#include "reception/sheets/f_rel_etiqueta_ficha.h"

#include "data/u_classe_base.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaacomp.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmRel_Etiqueta_Ficha& frmRel_Etiqueta_Ficha() { return SessionInstance<TfrmRel_Etiqueta_Ficha>(); }

namespace {

constexpr const char* kSecaoRelEtiquetaFicha = "RETIQUETA_FICHA";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRel_Etiqueta_Ficha",
     .Bounds = {0, 0, 620, 250},
     .Caption = ".: Emissão de Etiquetas por Ficha de Atendimento"},
    {.Name = "edFichaDe", .Bounds = {10, 10, 100, 56}},
    {.Name = "btnBusca_Ficha_De", .Bounds = {112, 36, 26, 26}},
    {.Name = "deFichaDe", .Bounds = {142, 10, 450, 56}, .Tag = 1},
    {.Name = "edFichaAte", .Bounds = {10, 70, 100, 56}},
    {.Name = "btnBusca_Ficha_Ate", .Bounds = {112, 96, 26, 26}},
    {.Name = "deFichaAte", .Bounds = {142, 70, 450, 56}, .Tag = 1},
    {.Name = "chDireto", .Bounds = {10, 134, 250, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {300, 7, 95, 28}},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {400, 7, 95, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {500, 7, 95, 28}, .ModalResult = mrCancel},
};

// The left joins keep the label of a sheet that lacks a professional, a risk level or another
// lookup; those fields are just null. BETWEEN includes both ends, so 10 to 12 takes sheets 10, 11
// and 12, while 12 to 10 takes none.
constexpr const char* kEtiquetas =
    "SELECT F.CD_UNIDADE,F.NFICHA,F.NMATRICULA,F.DATA,F.HORA, P.SEXO,P.NOME AS PACIENTE,P.DATANASCIMENTO,"
    "P.CONV_CARTEIRA,P.CONV_CARTEIRA_VALIDADE,P.CPF,P.NCARTAO,E.ESPECIFICACAO,E.CD_CBO,M.NOME AS MEDICO,"
    "C.DE_CARATER_ATEND,CO.NOME AS CONVENIO,R.DE_RISCO,MF.DE_MOTIVO_FALTA,U.NOMEFANTASIA FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN TU_CARATER_ATENDIMENTO C ON C.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
    "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.NFICHA BETWEEN :NFICHA1 AND :NFICHA2) ";

}  // namespace

TfrmRel_Etiqueta_Ficha::TfrmRel_Etiqueta_Ficha(TComponent* owner) : TForm(owner, "frmRel_Etiqueta_Ficha") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  edFichaDe.SetFieldLabel("Da Ficha");
  edFichaAte.SetFieldLabel("Até a ficha");
  deFichaDe.SetFieldLabel(" ");
  deFichaAte.SetFieldLabel(" ");
  deFichaDe.SetReadOnly(true);
  deFichaAte.SetReadOnly(true);
  // The check runs when the user leaves the number, and a refusal puts the focus back on it.
  edFichaDe.OnExit = [this](TComponent&) { ConfereFicha(edFichaDe, deFichaDe); };
  edFichaAte.OnExit = [this](TComponent&) { ConfereFicha(edFichaAte, deFichaAte); };
  btnBusca_Ficha_De.OnClick = [this](TComponent&) { BuscaFicha(edFichaDe, deFichaDe); };
  btnBusca_Ficha_Ate.OnClick = [this](TComponent&) { BuscaFicha(edFichaAte, deFichaAte); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) {
    // The layout manager works on the rows of the typed range, so both numbers must be filled in
    // here too. Unlike the print, it also opens when the range holds no sheet.
    if (!AbreEtiquetas()) return;
    cdsRel.Tag = 1;
    AbreGerenciadorLayout(*this, "FICETQ", "Etiqueta Ficha", repEtiqueta, repEtiqueta);
    // The mark on cdsRel lasts only while the layout manager is open; a normal print runs with it
    // at 0.
    cdsRel.Tag = 0;
    cdsRel.Close();
  };
  repEtiqueta.AddPipeline(ppRel);
  // The built-in label uses only ppRel. The companions and the unit header are registered so that
  // a stored layout can use them.
  repEtiqueta.AddPipeline(ppAcomp);
  repEtiqueta.AddPipeline(dm().ppCabUni);
  repEtiqueta.SetTemplateOriginal(TemplateEtiqueta());
  // The companions of the sheet whose label prints.
  repEtiqueta.OnBeforePrint("detail", [this](report::HookContext& c) {
    // Runs as each label is about to print, so a range of 50 sheets makes 50 small queries,
    // besides the one in btnImprimirClick.
    LeAcompanhantes(c.Field("ppRel", "CD_UNIDADE"), c.Field("ppRel", "NFICHA"));
  });
  OnShow = [this](TForm&) {
    Tdm& d = dm();
    d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoRelEtiquetaFicha);
    chDireto.SetChecked(d.GetPreferencia("IMPRIMIR_DIRETO", "FALSE") == "TRUE");
    d.FechaPreferencias();
    btnImprimir.SetFocus();
  };
  OnClose = [this](TForm&, TCloseAction& a) {
    try {
      Tdm& d = dm();
      // OnShow closed the preferences after reading them, so the section is loaded again before
      // the value is set and written.
      d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoRelEtiquetaFicha);
      d.SetPreferencia("IMPRIMIR_DIRETO", BoolParaTexto(chDireto.Checked()), kSecaoRelEtiquetaFicha, UsuarioAtualSessao());
      d.GravaPreferencias();
      d.FechaPreferencias();
    } catch (const std::exception&) {
      // The screen closes even when the choice could not be stored.
    }
    a = caFree;
  };
}

// The patient's name of the typed sheet; a number that is not a sheet of the unit is refused.
bool TfrmRel_Etiqueta_Ficha::ConfereFicha(TEdit& Numero, TEdit& Nome) {
  const std::string t = Trim(Numero.Text());
  // A blank number is accepted and only clears the name, so the user can move freely between the
  // fields; AbreEtiquetas refuses it later.
  if (t.empty()) {
    Nome.SetText({});
    return true;
  }
  int64_t n = 0;
  // Text that is not a number in the accepted range skips the query and ends in the same refusal
  // as an unknown sheet.
  if (InteiroNaFaixa(t, n)) {
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText(
        "SELECT P.NOME FROM FICHAATENDIMENTO F LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
        "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA");
    v.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
    v.Params.ParamByName("NFICHA").SetValue(Variant(n));
    v.Open();
    // Whether the sheet exists is judged by the row, not by the name. The left join returns a row
    // with a null name for a sheet without a patient record, and that sheet is accepted with an
    // empty name. Both values are taken before Close, which discards the row.
    const bool achou = !v.IsEmpty();
    const std::string nome = achou && !v.Field(0).IsNull() ? v.Field(0).AsString() : std::string();
    v.Close();
    if (achou) {
      Nome.SetText(nome);
      return true;
    }
  }
  // Reached both by invalid text and by a sheet that was not found. The old name is cleared so
  // that it does not stand beside a number it does not belong to.
  Nome.SetText({});
  Mensagem("Ficha não encontrada!", 2);
  Numero.SetFocus();
  return false;
}

void TfrmRel_Etiqueta_Ficha::BuscaFicha(TEdit& Numero, TEdit& Nome) {
  TPedidoTela p{"", "frmPesq_FichaAtendimento", 2};
  // The search is held to the current unit because ConfereFicha looks the number up only there.
  // The observation filter starts off so that it does not hide sheets.
  p.Com("vUnidade", Variant(UnidadeAtualSessao())).Com("chObservacao", Variant(false));
  TResultadoTela r = AbreTela(p, "Pesquisa de Fichas de Atendimento");
  // Cancelling, or a result without a number, leaves both fields as they were.
  if (r.ModalResult == mrOk && !r.Valor("NFICHA").IsNull()) {
    Numero.SetText(r.Valor("NFICHA").AsString());
    // The number was set by code, so the name is looked up here without waiting for the user to
    // leave the field.
    ConfereFicha(Numero, Nome);
  }
}

// Replaces the contents of cdsAcomp with the companions of one sheet; a sheet without companions
// leaves it empty, so none carry over from the label before. The shared cdsGet_Data is closed
// before and after, ready for its next user.
void TfrmRel_Etiqueta_Ficha::LeAcompanhantes(const Variant& Unidade, const Variant& NFicha) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaacomp.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(Unidade);
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(NFicha);
  cdsAcomp.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsAcomp);
  d.cdsGet_Data.Close();
}

// The label rows of the range and the layout; false (with its message) when the
// range is incomplete.
bool TfrmRel_Etiqueta_Ficha::AbreEtiquetas() {
  // Blank fields are tested before invalid numbers, and the first problem found gets the message
  // and the focus: "10" with an empty end stops at "Informe o código final!". The two numbers are
  // not compared, so a reversed range passes and simply loads no rows.
  int64_t de = 0, ate = 0;
  if (Trim(edFichaDe.Text()).empty()) {
    Mensagem("Informe o código inicial!", 2);
    edFichaDe.SetFocus();
    return false;
  }
  if (Trim(edFichaAte.Text()).empty()) {
    Mensagem("Informe o código final!", 2);
    edFichaAte.SetFocus();
    return false;
  }
  if (!InteiroNaFaixa(Trim(edFichaDe.Text()), de)) {
    Mensagem("Ficha não encontrada!", 2);
    edFichaDe.SetFocus();
    return false;
  }
  if (!InteiroNaFaixa(Trim(edFichaAte.Text()), ate)) {
    Mensagem("Ficha não encontrada!", 2);
    edFichaAte.SetFocus();
    return false;
  }
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(kEtiquetas);
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
  d.cdsGet_Data.Params.ParamByName("NFICHA1").SetValue(Variant(de));
  d.cdsGet_Data.Params.ParamByName("NFICHA2").SetValue(Variant(ate));
  cdsRel.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsRel);
  d.cdsGet_Data.Close();
  TClasse_Base::AddFields_DBPipeline(ppRel);
  // "FICETQ" is also the key given to the layout manager, which ties the label edited there to the
  // one loaded here. Without a stored layout the built-in template is used.
  if (!CarregaLayoutPadrao(repEtiqueta, "FICETQ")) repEtiqueta.CarregaTemplateOriginal();
  // True means that the range was valid, not that it has sheets; the caller must test cdsRel for
  // rows.
  return true;
}

void TfrmRel_Etiqueta_Ficha::btnImprimirClick() {
  if (!AbreEtiquetas()) return;
  if (cdsRel.IsEmpty()) {
    cdsRel.Close();
    Mensagem("Não há dados para impressão!", 2);
    return;
  }
  cdsRel.First();
  // The companions of the first sheet are loaded ahead of the print so that cdsAcomp is open with
  // its columns when the fields of ppAcomp are set up. The detail hook then reloads it for each
  // label.
  LeAcompanhantes(cdsRel.FieldByName("CD_UNIDADE").Value(), cdsRel.FieldByName("NFICHA").Value());
  TClasse_Base::AddFields_DBPipeline(ppAcomp);
  // "Direto na Impressora": the browser's print dialog at once.
  repEtiqueta.DeviceType = chDireto.Checked() ? "Printer" : "Screen";
  ImprimeRelatorio("rpt_etiqueta_ficha", repEtiqueta);
  // Closed only after ImprimeRelatorio, since both the labels and the companion hook read its
  // rows.
  cdsRel.Close();
}

// One label fills one page. The width of 100 less margins of 4 and 3 leaves 93, where the
// rightmost fields end (11 + 82, 60 + 33, 19 + 74). The height of 50 less 3 and 3 leaves 44,
// exactly the detail band, so a taller band or a wider field no longer fits.
std::string TfrmRel_Etiqueta_Ficha::TemplateEtiqueta() const {
  return R"({"format": "velantrio-report", "version": 1, "name": "repEtiqueta", "title": "Etiqueta Ficha",
  "page": {"paper": "Custom", "width": 100, "height": 50, "orientation": "portrait",
           "margins": {"top": 3, "right": 3, "bottom": 3, "left": 4}},
  "font": {"family": "DejaVu Sans", "size": 7},
  "pipeline": "ppRel",
  "bands": {
    "detail": {"height": 44, "items": [
      {"type": "label", "text": "Nome: ", "x": 0, "y": 0, "width": 11, "height": 4, "font": {"bold": true}},
      {"type": "text", "field": "PACIENTE", "x": 11, "y": 0, "width": 82, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Nascimento: ", "x": 0, "y": 5, "width": 18, "height": 4},
      {"type": "text", "field": "DATANASCIMENTO", "format": "dd/mm/yyyy", "x": 18, "y": 5, "width": 22, "height": 4},
      {"type": "label", "text": "Matrícula: ", "x": 44, "y": 5, "width": 16, "height": 4},
      {"type": "text", "field": "NMATRICULA", "x": 60, "y": 5, "width": 33, "height": 4},
      {"type": "label", "text": "CNS: ", "x": 0, "y": 10, "width": 8, "height": 4},
      {"type": "text", "field": "NCARTAO", "x": 8, "y": 10, "width": 36, "height": 4},
      {"type": "label", "text": "Sexo: ", "x": 44, "y": 10, "width": 10, "height": 4},
      {"type": "text", "field": "SEXO", "x": 54, "y": 10, "width": 6, "height": 4},
      {"type": "label", "text": "CPF: ", "x": 60, "y": 10, "width": 8, "height": 4},
      {"type": "text", "field": "CPF", "x": 68, "y": 10, "width": 25, "height": 4},
      {"type": "label", "text": "Profissional: ", "x": 0, "y": 15, "width": 19, "height": 4},
      {"type": "text", "field": "MEDICO", "x": 19, "y": 15, "width": 74, "height": 4},
      {"type": "label", "text": "Ficha: ", "x": 0, "y": 20, "width": 10, "height": 4, "font": {"bold": true}},
      {"type": "text", "field": "NFICHA", "x": 10, "y": 20, "width": 20, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Especialidade: ", "x": 32, "y": 20, "width": 22, "height": 4},
      {"type": "text", "field": "ESPECIFICACAO", "x": 54, "y": 20, "width": 39, "height": 4},
      {"type": "label", "text": "Data: ", "x": 0, "y": 25, "width": 9, "height": 4},
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "x": 9, "y": 25, "width": 22, "height": 4},
      {"type": "label", "text": "Caráter: ", "x": 32, "y": 25, "width": 13, "height": 4},
      {"type": "text", "field": "DE_CARATER_ATEND", "x": 45, "y": 25, "width": 48, "height": 4}
    ]}
  }
})";
}

}  // namespace vel
