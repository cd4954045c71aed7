/*
 * Works on a document and its file in the session's cdsAnexo and cdsImagem, which must be open
 * before the form is shown. An upload or a webcam picture is loaded into those datasets, and the
 * display methods then write the bytes to the session's cache folder and point the image or the
 * frame at the result. FLAG_DIGITAL on the document selects the page, "P" being the PDF. Saving
 * posts both rows and sends them together. Cancelar only sets a modal result, so pending changes
 * are left to the caller.
 */
#include "patients/attachments/f_anexar_documento.h"

#include <filesystem>
#include <fstream>

#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_tipo_anexo.h"
#include "patients/attachments/f_webcam.h"
#include "patients/attachments/u_arquivo_anexo.h"
#include "platform/ui/layout.h"
#include "reports/framework/u_mm_relatorio.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAnexar_Documento& frmAnexar_Documento() { return SessionInstance<TfrmAnexar_Documento>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAnexar_Documento", .Bounds = {0, 0, 720, 560}, .Caption = ".: Anexando documentos"},
    {.Name = "pnTopo", .Align = alTop, .Height = 38},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {5, 5, 150, 28}},
    {.Name = "gbDetalhes", .Align = alTop, .Height = 90, .Caption = "Detalhes do Documento"},
    {.Name = "lblTipo", .Parent = "gbDetalhes", .Bounds = {8, 18, 200, 17}},
    {.Name = "dblID_TIPO_ANEXO", .Parent = "gbDetalhes", .Bounds = {8, 36, 300, 24}},
    {.Name = "btnBusca_Novo_TipoDocumento",
     .Parent = "gbDetalhes",
     .Bounds = {312, 36, 26, 24},
     .Hint = "Adicionar um tipo de documento à lista"},
    {.Name = "lblObservacao", .Parent = "gbDetalhes", .Bounds = {346, 18, 200, 17}},
    {.Name = "dbeOBSERVACAO", .Parent = "gbDetalhes", .Bounds = {346, 36, 356, 24}},
    {.Name = "pnArquivo", .Align = alTop, .Height = 40},
    {.Name = "btnImagem", .Parent = "pnArquivo", .Bounds = {8, 6, 100, 28}},
    {.Name = "btnWebCam", .Parent = "pnArquivo", .Bounds = {112, 6, 90, 28}},
    {.Name = "dbxAJUSTAR", .Parent = "pnArquivo", .Bounds = {214, 10, 90, 20}},
    {.Name = "dbxCENTRALIZAR", .Parent = "pnArquivo", .Bounds = {306, 10, 110, 20}},
    {.Name = "btnLimpar", .Parent = "pnArquivo", .Bounds = {420, 6, 90, 28}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {520, 6, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {614, 6, 90, 28}, .ModalResult = mrCancel},
    {.Name = "pgcArquivo", .Align = alClient},
    {.Name = "tsImagem", .Parent = "pgcArquivo"},
    {.Name = "tsPDF", .Parent = "pgcArquivo"},
    {.Name = "dbiANEXO", .Parent = "tsImagem", .Align = alClient},
    {.Name = "fmeAnexo", .Parent = "tsPDF", .Align = alClient},
};

// Gives the file's bytes, or an empty string alike for a closed dataset, no row and a null field,
// so callers need to test only for empty.
std::string Anexo(const TClientDataSet& arq) {
  if (!arq.Active() || arq.IsEmpty()) return {};
  const TField& f = arq.FieldByName("ANEXO");
  return f.IsNull() ? std::string() : f.AsString();
}

}  // namespace

TfrmAnexar_Documento::TfrmAnexar_Documento(TComponent* owner) : TForm(owner, "frmAnexar_Documento") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  Tdm& d = dm();
  dsAnexo.SetDataSet(&d.cdsAnexo);
  dsImagem.SetDataSet(&d.cdsImagem);
  dblID_TIPO_ANEXO.SetDataSource(&dsAnexo);
  dblID_TIPO_ANEXO.SetDataField("ID_TIPO_ANEXO");
  dblID_TIPO_ANEXO.SetListSource(&dmLista().dsLisTipAnex);
  dblID_TIPO_ANEXO.KeyField = "ID_TIPO_ANEXO";
  dblID_TIPO_ANEXO.ListField = "DE_TIPO_ANEXO";
  dblID_TIPO_ANEXO.SetStyle(csDropDownList);
  dbeOBSERVACAO.SetDataSource(&dsAnexo);
  dbeOBSERVACAO.SetDataField("OBSERVACAO");
  // The tabs are hidden because the code chooses the page from the kind of file.
  pgcArquivo.SetShowTabs(false);
  btnImagem.SetCaption("Arquivo");
  // The size in the message below is plain text and has to be changed together with kMaxAnexo.
  btnImagem.SetMaxFileSize(kMaxAnexo);
  btnImagem.SetAccept(".jpg,.jpeg,.png,.pdf");
  btnImagem.SetTexts("Efetuando Upload", "O arquivo é maior que o permitido (5.120.000 bytes)!");
  btnImagem.OnCompleted = [this](TFileUpload&, const std::string& nome, const std::string& caminho) {
    ArquivoCarregado(nome, caminho);
  };
  btnImagem.OnError = [](TFileUpload&, const std::string& motivo) {
    LogServidor("Anexar documento, upload recusado: " + motivo);
    Mensagem("Erro ao efetuar o upload.", 1);
  };
  // These boxes are not bound to a field: a change only redraws the picture, and btnSalvarClick
  // copies their state to the file row.
  for (TCheckBox* x : {&dbxAJUSTAR, &dbxCENTRALIZAR}) x->OnChange = [this](TComponent&) { MostraImagem(); };
  btnWebCam.OnClick = Handler(this, &TfrmAnexar_Documento::btnWebCamClick);
  btnLimpar.OnClick = Handler(this, &TfrmAnexar_Documento::btnLimparClick);
  btnSalvar.OnClick = Handler(this, &TfrmAnexar_Documento::btnSalvarClick);
  btnBusca_Novo_TipoDocumento.OnClick = Handler(this, &TfrmAnexar_Documento::btnBusca_Novo_TipoDocumentoClick);
  btnImprimir.OnClick = Handler(this, &TfrmAnexar_Documento::btnImprimirClick);
  // The template finds its data by name: "Imagem" has to match this pipeline, and "ANEXO" the
  // field that btnImprimirClick creates in cdsImpressao.
  Relatorio.AddPipeline(ppImagem);
  // One picture in the header band, top left, keeping its aspect.
  Relatorio.SetTemplateOriginal(R"({"format": "velantrio-report", "version": 1, "name": "Relatorio", "title": "Anexos",
  "page": {"paper": "A4", "orientation": "portrait", "margins": {"top": 10, "right": 10, "bottom": 10, "left": 10}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Imagem",
  "bands": {"pageHeader": {"height": 270, "items": [
    {"type": "image", "name": "RBIMAGE", "pipeline": "Imagem", "field": "ANEXO", "x": 0, "y": 0, "width": 190, "height": 270,
     "fit": "contain", "align": "left", "vAlign": "top"}
  ]}}
})");
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

void TfrmAnexar_Documento::UniFormShow() {
  ConfiguraFormulario(*this, {}, false);
  TdmLista& l = dmLista();
  TUniClientDataSet& g = dm().cdsGet_Data;
  // The type list is filled through the shared cdsGet_Data, which is closed before its command
  // changes and again afterwards so that it is free for other screens.
  l.cdsLisTipAnex.Close();
  g.Close();
  g.SetCommandText(TTipo_anexo.Get_SQL(0));
  g.OpenSetDataTo(l.cdsLisTipAnex);
  g.Close();
  // The caller has to set PDF before showing the form. When it is empty, MostraImagem still looks
  // at FLAG_DIGITAL and can turn to the PDF page itself.
  btnImprimir.SetVisible(PDF.empty());
  if (!PDF.empty()) MostrarPDF();
  else MostraImagem();
}

void TfrmAnexar_Documento::btnImprimirClick() {
  Tdm& d = dm();
  // The report holds one picture, so a PDF document is not printed from here. A closed cdsAnexo
  // reads as an empty flag and goes on to the test for bytes.
  if (Trim(d.cdsAnexo.Active() ? d.cdsAnexo.FieldByName("FLAG_DIGITAL").AsString() : std::string()) == "P") return;
  const std::string bytes = Anexo(d.cdsImagem);
  if (bytes.empty()) {
    Mensagem("Não há nada para imprimir!", 0);
    return;
  }
  // The report reads a one-row dataset of its own, built anew for each print, so cdsImagem keeps
  // its state. It is closed first because its field definitions are replaced.
  cdsImpressao.Close();
  cdsImpressao.FieldDefs = {FieldDef("ANEXO", ftBlob, 0)};
  cdsImpressao.CreateDataSet();
  cdsImpressao.Append();
  cdsImpressao.FieldByName("ANEXO").SetAsString(bytes);
  cdsImpressao.Post();
  ImprimeRelatorio("Anexos", Relatorio);
}

// The file of the document, written under a name of its own in the session's folder.
void TfrmAnexar_Documento::MostrarPDF() {
  const std::string bytes = Anexo(dm().cdsImagem);
  pgcArquivo.SetActivePage(&tsPDF);
  btnImprimir.SetEnabled(false);
  // Without bytes the address is cleared, so that the preceding document does not stay in the
  // frame.
  if (bytes.empty()) {
    fmeAnexo.SetURL({});
    return;
  }
  Session& s = Session::Current();
  const std::string nome = NomeAnexoSessao(".pdf");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before its URL reaches the frame. A named stream would have to be closed first. Binary
  // mode keeps the bytes free of newline conversion.
  std::ofstream(std::filesystem::path(s.CacheFolder()) / nome, std::ios::binary) << bytes;
  fmeAnexo.SetVisible(true);
  fmeAnexo.SetURL(s.CacheUrl(nome));
}

void TfrmAnexar_Documento::MostraImagem() {
  Tdm& d = dm();
  // The kind of file comes from the document row and the bytes from the file row, so both must be
  // up to date before this runs.
  if (Trim(d.cdsAnexo.Active() ? d.cdsAnexo.FieldByName("FLAG_DIGITAL").AsString() : std::string()) == "P") {
    MostrarPDF();
    return;
  }
  pgcArquivo.SetActivePage(&tsImagem);
  const std::string bytes = Anexo(d.cdsImagem);
  btnImprimir.SetEnabled(!bytes.empty());
  if (bytes.empty()) {
    dbiANEXO.SetUrl({});
    return;
  }
  Session& s = Session::Current();
  const std::string nome = NomeAnexoSessao(".jpg");
  std::ofstream(std::filesystem::path(s.CacheFolder()) / nome, std::ios::binary) << bytes;
  dbiANEXO.SetUrl(s.CacheUrl(nome));
  // Ajustar controls stretching, and Centralizar controls whether the picture keeps its
  // proportions. Both are applied again on each redraw.
  dbiANEXO.SetStretch(dbxAJUSTAR.Checked());
  dbiANEXO.SetProportional(dbxCENTRALIZAR.Checked());
}

void TfrmAnexar_Documento::ArquivoCarregado(const std::string& Nome, const std::string& Caminho) {
  Tdm& d = dm();
  // A dataset can be empty and still have a new row being inserted, so emptiness alone does not
  // refuse the file; empty and not in edit does.
  if (!d.cdsAnexo.Active() || (d.cdsAnexo.IsEmpty() && !EmEdicao(d.cdsAnexo))) return;
  // The path is cleared before loading, so a refused file does not leave the previous upload's
  // path behind.
  _ArquivoUpload.clear();
  const TTipoArquivoAnexo tipo = CarregaArquivoAnexo(d.cdsAnexo, d.cdsImagem, Nome, Caminho);
  if (tipo != TTipoArquivoAnexo::Imagem && tipo != TTipoArquivoAnexo::Pdf) return;
  _ArquivoUpload = Caminho;
  MostraImagem();
}

void TfrmAnexar_Documento::btnWebCamClick() {
  Tdm& d = dm();
  if (!d.cdsAnexo.Active() || (d.cdsAnexo.IsEmpty() && !EmEdicao(d.cdsAnexo))) return;
  TPedidoTela p{"", "frmWebCam", 0};
  if (AbreTela(std::move(p), "WebCam").ModalResult != 1) return;
  // The picture is passed through a file: the webcam screen has to leave it in the session's
  // folder under exactly this name before returning 1.
  const std::string caminho = (std::filesystem::path(Session::Current().CacheFolder()) / "webcam.jpg").string();
  CarregaArquivoAnexo(d.cdsAnexo, d.cdsImagem, "webcam.jpg", caminho);
  if (EmEdicao(d.cdsAnexo)) d.cdsAnexo.Post();
  MostraImagem();
}

void TfrmAnexar_Documento::btnLimparClick() {
  TClientDataSet& arq = dm().cdsImagem;
  // The file is emptied whatever state its row is in.
  if (arq.Active() && !arq.IsEmpty()) {
    if (!EmEdicao(arq)) arq.Edit();
    // Only the content is nulled and the row stays. If no other file is loaded, btnSalvarClick
    // finds no bytes and deletes both the file row and the document.
    arq.FieldByName("ANEXO").Clear();
    arq.Post();
  }
  // The frame is hidden here, and MostrarPDF makes it visible again once there are bytes to show.
  fmeAnexo.SetVisible(false);
  MostraImagem();
}

void TfrmAnexar_Documento::btnSalvarClick() {
  Tdm& d = dm();
  TClientDataSet& doc = d.cdsAnexo;
  TClientDataSet& arq = d.cdsImagem;
  // The type is checked ahead of the posts, so a refusal leaves both rows in the state they were
  // in.
  if (EmEdicao(doc) && Trim(doc.FieldByName("ID_TIPO_ANEXO").AsString()).empty()) {
    Mensagem("Informe o tipo do documento anexo!", 2);
    dblID_TIPO_ANEXO.SetFocus();
    return;
  }
  // Posting only ends the edit in the client datasets; the database sees the rows when GravaDados
  // sends them. It also settles the file row before its content is tested.
  if (EmEdicao(doc)) doc.Post();
  if (EmEdicao(arq)) arq.Post();
  if (Anexo(arq).empty()) {
    // No file: no document either (a new one is not stored, an existing one goes).
    if (arq.Active() && !arq.IsEmpty()) arq.Delete();
    if (doc.Active() && !doc.IsEmpty()) doc.Delete();
  } else {
    // The display options belong to the file row, so they are written only when there is a file:
    // "S" for checked, "N" for unchecked.
    arq.Edit();
    arq.FieldByName("CENTRALIZAR").SetAsString(dbxCENTRALIZAR.Checked() ? "S" : "N");
    arq.FieldByName("AJUSTAR").SetAsString(dbxAJUSTAR.Checked() ? "S" : "N");
    arq.Post();
  }
  // The dialog stays open when the save failed, with what was typed.
  if (GravaDados({&doc, &arq}) != 0) {
    // The post above ended the edit, so the document is reopened for another try. When it was
    // deleted for want of a file, there may be no row to edit.
    if (doc.Active() && !doc.IsEmpty()) doc.Edit();
    return;
  }
  SetModalResult(mrOk);
}

void TfrmAnexar_Documento::btnBusca_Novo_TipoDocumentoClick() {
  // The list is loaded again whatever the type register returned, so a type added there can be
  // chosen without reopening this dialog.
  AbreTela(TPedidoTela{"", "frmTipo_Anexo", 10}, "Tipos de Documento Anexo");
  TdmLista& l = dmLista();
  TUniClientDataSet& g = dm().cdsGet_Data;
  l.cdsLisTipAnex.Close();
  g.Close();
  g.SetCommandText(TTipo_anexo.Get_SQL(0));
  g.OpenSetDataTo(l.cdsLisTipAnex);
  g.Close();
}

}  // namespace vel
