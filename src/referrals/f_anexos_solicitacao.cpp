#include "referrals/f_anexos_solicitacao.h"

#include <vector>

#include "data/u_faixa_inteiro.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_anexos.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_permissoes.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAnexos_Solicitacao& frmAnexos_Solicitacao() { return SessionInstance<TfrmAnexos_Solicitacao>(); }

namespace {

constexpr const char* kPermissao = "Cad_Anexos_Paciente";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAnexos_Solicitacao", .Bounds = {0, 0, 720, 470}, .Caption = "Documentos Anexos"},
    {.Name = "gbGuia", .Bounds = {8, 6, 700, 56}, .Caption = " Guia/SADT: "},
    {.Name = "edGuia", .Parent = "gbGuia", .Bounds = {10, 22, 90, 24}},
    {.Name = "btnBusca_Guia", .Parent = "gbGuia", .Bounds = {102, 22, 24, 24}},
    {.Name = "edNome", .Parent = "gbGuia", .Bounds = {132, 22, 556, 24}},
    {.Name = "pnLista", .Bounds = {8, 68, 700, 30}},
    {.Name = "lbDocumentos", .Parent = "pnLista", .Bounds = {4, 7, 220, 16}, .FontBold = true},
    {.Name = "lbPesquisa", .Parent = "pnLista", .Bounds = {300, 7, 180, 16}},
    {.Name = "edPesquisar", .Parent = "pnLista", .Bounds = {484, 3, 210, 24}},
    {.Name = "dbgLista", .Bounds = {8, 100, 700, 280}},
    {.Name = "btnIncluir", .Bounds = {8, 392, 90, 30}},
    {.Name = "btnAlterar", .Bounds = {102, 392, 90, 30}},
    {.Name = "btnExcluir", .Bounds = {196, 392, 90, 30}},
    {.Name = "btnVisualizar", .Bounds = {290, 392, 90, 30}},
    {.Name = "btnFechar", .Bounds = {618, 392, 90, 30}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "ID_ANEXO", .Title = "Código", .Width = 70},         {.Field = "DT_ANEXOU", .Title = " Data", .Width = 90},
    {.Field = "DE_TIPO_ANEXO", .Title = " Tipo ", .Width = 170},   {.Field = "FLAG_DIGITAL", .Title = " _ ", .Width = 30},
    {.Field = "OBSERVACAO", .Title = " Observação", .Width = 300},
};

// The header and the content of a document into the session's datasets.
void LeDocumento(const Variant& Id) {
  Tdm& d = dm();
  for (auto [c, sql] : {std::pair{&d.cdsAnexo, TDocumento_anexo.Get_SQL(2)}, {&d.cdsImagem, TAnexos.Get_SQL(2)}}) {
    c->Close();
    c->SetCommandText(sql);
    c->Params.ParamByName("ID_ANEXO").SetValue(Id);
    c->Open();
  }
}

void FechaDocumento() {
  Tdm& d = dm();
  for (TClientDataSet* c : {&d.cdsAnexo, &d.cdsImagem}) {
    if (c->Active() && (c->State() == dsEdit || c->State() == dsInsert)) c->Cancel();
    c->Close();
  }
}

}  // namespace

TfrmAnexos_Solicitacao::TfrmAnexos_Solicitacao(TComponent* owner) : TForm(owner, "frmAnexos_Solicitacao") {
  ApplyLayout(*this, kLayout);
  edNome.SetReadOnly(true);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  dbgLista.SetPaging(true);
  dbgLista.SetPagingPageSize(8);
  AddColumns(dbgLista, kColunas);
  // A title sorts by its column, which the search then looks in.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    try {
      if (!cdsLista.Active()) return;
      cdsLista.SetIndexFieldNames(c.FieldName);
      ordem_ = c.FieldName;
      lbPesquisa.SetCaption("Pesquisa por [ " + Trim(c.Title.Caption) + " ]");
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
    }
  };
  dbgLista.OnDblClick = [this](TComponent&) { Abre(true); };
  edGuia.OnClick = [this](TComponent&) {
    edGuia.SetText("");
    edNome.SetText("");
    cdsGuia.Close();
    cdsLista.Close();
  };
  edGuia.OnExit = [this](TComponent&) { SaidaGuia(); };
  edGuia.OnKeyDown = [this](TComponent&, int& k, TShiftState) {
    if (k == vk::Return) SaidaGuia();
  };
  edPesquisar.OnChange = [this](TComponent&) { Procura(); };
  edPesquisar.OnExit = [this](TComponent&) { edPesquisar.SetText(""); };
  btnBusca_Guia.OnClick = [this](TComponent&) { BuscaGuia(); };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { Abre(false); };
  btnVisualizar.OnClick = [this](TComponent&) { Abre(true); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnFechar.OnClick = [this](TComponent&) { Close(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& a) {
    FechaDocumento();
    a = caFree;
  };
}

TfrmAnexos_Solicitacao::~TfrmAnexos_Solicitacao() = default;

void TfrmAnexos_Solicitacao::UniFormShow() {
  const std::string guia = edGuia.Text();
  ConfiguraFormulario(*this, kPermissao);
  AplicaPermissaoBotoes(*this, kPermissao);
  edGuia.SetText(guia);
  if (TemRegistros(cdsGuia)) return Atualiza();
  if (!Trim(edGuia.Text()).empty()) SaidaGuia();
}

void TfrmAnexos_Solicitacao::SaidaGuia() {
  const std::string texto = Trim(edGuia.Text());
  if (texto.empty() || TemRegistros(cdsGuia)) return;
  int64_t n = 0;
  if (!InteiroNaFaixa(texto, n)) throw EConvertError("'" + texto + "' is not a valid integer value");
  const std::vector<std::pair<std::string, Variant>> p = {{"ID_GUIA_ENCA", Variant(n)}};
  dm().cdsGet_Data.OpenSetDataTo(TEncaminhamento.Get_SQL(2), p, cdsGuia);
  if (cdsGuia.IsEmpty()) {
    cdsGuia.Close();
    Mensagem("Solicitação não encontrada!", 0);
    return edGuia.SetFocus();
  }
  edNome.SetText(TextoCampo(cdsGuia, "NOME"));
  Atualiza();
}

void TfrmAnexos_Solicitacao::Atualiza() {
  if (!TemRegistros(cdsGuia)) return;
  const int posicao = GuardaPosicao(cdsLista);
  const std::vector<std::pair<std::string, Variant>> p = {{"ID_GUIA_ENCA", cdsGuia.FieldByName("ID_GUIA_ENCA").Value()}};
  dm().cdsGet_Data.OpenSetDataTo(TDocumento_anexo.Get_SQL(16), p, cdsLista);
  cdsLista.SetIndexFieldNames(ordem_);
  RestauraPosicao(cdsLista, posicao);
}

void TfrmAnexos_Solicitacao::BuscaGuia() {
  cdsGuia.Close();
  edGuia.SetFocus();
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Guia", 0}, "Localizando Guia");
  if (r.ModalResult == mrOk && !r.Valor("ID_GUIA_ENCA").IsNull()) edGuia.SetText(r.Valor("ID_GUIA_ENCA").AsString());
  dbgLista.SetFocus();
  SaidaGuia();
}

// The first row whose sort column starts with the text, whatever its case.
void TfrmAnexos_Solicitacao::Procura() {
  const std::string texto = Utf8Upper(Trim(edPesquisar.Text()));
  if (texto.empty() || !TemRegistros(cdsLista)) return;
  try {
    TField& campo = cdsLista.FieldByName(ordem_);
    const TBookmark antes = cdsLista.GetBookmark();
    for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next())
      if (Utf8Upper(campo.AsString()).rfind(texto, 0) == 0) return;
    cdsLista.GotoBookmark(antes);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Conteúdo inválido para pesquisa!", 2);
  }
}

void TfrmAnexos_Solicitacao::btnIncluirClick() {
  if (!TemRegistros(cdsGuia)) return;
  Tdm& d = dm();
  for (auto [c, sql] : {std::pair{&d.cdsAnexo, TDocumento_anexo.Get_SQL(1)}, {&d.cdsImagem, TAnexos.Get_SQL(1)}}) {
    c->Close();
    c->SetCommandText(sql);
    c->Open();
  }
  d.cdsAnexo.Append();
  d.cdsAnexo.FieldByName("ID_GUIA_ENCA").SetValue(cdsGuia.FieldByName("ID_GUIA_ENCA").Value());
  d.cdsAnexo.FieldByName("NMATRICULA").SetValue(cdsGuia.FieldByName("NMATRICULA").Value());
  AbreTela(TPedidoTela{"", "frmAnexar_Documento", 1}, "Anexar Documento");
  FechaDocumento();
  Atualiza();
}

void TfrmAnexos_Solicitacao::Abre(bool SomenteLeitura) {
  if (!TemRegistros(cdsLista)) return;
  LeDocumento(cdsLista.FieldByName("ID_ANEXO").Value());
  Tdm& d = dm();
  TPedidoTela p{"", "frmAnexar_Documento", 1};
  if (TextoCampo(d.cdsAnexo, "FLAG_DIGITAL") == "P") {
    const TField* anexo = d.cdsImagem.IsEmpty() ? nullptr : d.cdsImagem.FindField("ANEXO");
    // The dialog writes the stored file to a cache file of its own.
    if (!SomenteLeitura) p.Com("PDF", Variant("PDF_File"));
    else if (anexo && !anexo->IsNull() && !anexo->AsString().empty())
      p.Com("PDF", Variant(FormatDateTime("ddmmyyyyhhnnss", Now()) + ".PDF"));
  } else {
    p.Com("CENTRALIZAR", Variant(TextoCampo(d.cdsImagem, "CENTRALIZAR")));
    p.Com("AJUSTAR", Variant(TextoCampo(d.cdsImagem, "AJUSTAR")));
  }
  if (SomenteLeitura) p.Com("SOMENTE_LEITURA", Variant(true));
  if (TemRegistros(d.cdsAnexo)) d.cdsAnexo.Edit();
  AbreTela(std::move(p), "Anexar Documento");
  FechaDocumento();
  Atualiza();
}

void TfrmAnexos_Solicitacao::btnExcluirClick() {
  if (!TemRegistros(cdsLista)) return;
  if (MensagemConfirmacao("Deseja realmente excluir este documento anexado?", mtConfirmation, mbYesNo) != mrYes) return;
  Tdm& d = dm();
  try {
    LeDocumento(cdsLista.FieldByName("ID_ANEXO").Value());
    if (TemRegistros(d.cdsAnexo)) d.cdsAnexo.Delete();
    // A document without its content goes all the same.
    if (TemRegistros(d.cdsImagem)) d.cdsImagem.Delete();
    GravaDados({&d.cdsAnexo, &d.cdsImagem});
    FechaDocumento();
  } catch (const EAbort&) {
    d.cdsAnexo.Close();
    Atualiza();
    throw;
  } catch (const std::exception&) {
    d.cdsAnexo.Close();
    Atualiza();
    throw;
  }
  Atualiza();
}

}  // namespace vel
