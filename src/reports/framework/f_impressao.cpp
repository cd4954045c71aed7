#include "reports/framework/f_impressao.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "frame/u_mm.h"
#include "messaging/u_kavrendo.h"
#include "platform/report/rtf_writer.h"
#include "platform/report/xlsx_writer.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "platform/ui/url.h"

namespace vel {

namespace fs = std::filesystem;

namespace {

// The screen mask for the length of a scope.
struct Mascara {
  Mascara(Session& s, std::string texto) : s(s) { s.ShowMask(std::move(texto)); }
  ~Mascara() { s.HideMask(); }
  Session& s;
};

}  // namespace

TfrmImpressao& frmImpressao() { return SessionInstance<TfrmImpressao>(); }

namespace {
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmImpressao", .Caption = "Visualizar Relatório"},
    {.Name = "pnRodape", .Align = alBottom, .Height = 40, .Color = kCinza},
    {.Name = "btnSair", .Parent = "pnRodape", .Align = alRight, .Width = 90, .ModalResult = mrCancel},
    {.Name = "btnFluxo", .Parent = "pnRodape", .Align = alRight, .Width = 140, .Visible = false},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Align = alLeft, .Width = 140},
    {.Name = "fmeRelatorio", .Align = alClient, .Visible = false},
};
}  // namespace

TfrmImpressao::TfrmImpressao(TComponent* owner) : TForm(owner, "frmImpressao") {
  SetWindowState(wsMaximized);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  pnRodape.OnClick = [this](TComponent&) {
    fmeRelatorio.SetURL(fmeRelatorio.URL());
    fmeRelatorio.SetVisible(true);
  };
  btnSair.OnClick = Handler(this, &TfrmImpressao::Close);
  btnFluxo.OnClick = Handler(this, &TfrmImpressao::btnFluxoClick);
  TMenuNode& exportar = btnSalvar.Add(nullptr, "Exportar");
  SalvarparaDOC1 = &btnSalvar.Add(&exportar, ".DOC (Word)");
  SalvarparaDOC1->Name = "SalvarparaDOC1";
  SalvarparaXLS1 = &btnSalvar.Add(&exportar, ".XLS (Excel)");
  SalvarparaXLS1->Name = "SalvarparaXLS1";
  btnSalvar.OnNodeClick = [this](TMenuTree&, TMenuNode& n) {
    if (&n == SalvarparaDOC1) Exporta(true);
    else if (&n == SalvarparaXLS1) Exporta(false);
  };
  OnShow = Handler(this, &TfrmImpressao::UniFormShow);
}

void TfrmImpressao::UniFormShow() {
  bool exporta = Relatorio || Documento;
  SalvarparaDOC1->Visible = exporta;
  SalvarparaXLS1->Visible = exporta;
  btnSalvar.SetVisible(exporta);
  btnSalvar.Changed();
  btnFluxo.SetVisible(uMM()._IntegradoKavrendo);
  fmeRelatorio.SetURL(fmeRelatorio.URL());
  fmeRelatorio.SetVisible(true);
  if (Tag != 1) return;
  // Print mode: a frame of its own, kept out of sight, prints the PDF once it
  // has loaded; the viewer is not shown.
  std::string js =
      "(function(){function printIframe(f){var w=f.contentWindow||f;w.focus();w.print();f.dataset.printed='1';}"
      "document.querySelectorAll('iframe.vel-print-frame').forEach(function(x){x.remove();});"
      "var f=document.createElement('iframe');f.className='vel-print-frame';"
      "f.style.cssText='position:fixed;right:0;bottom:0;width:1px;height:1px;border:0;opacity:0;pointer-events:none';"
      "f.onload=function(){try{printIframe(f);}catch(e){console.error(e);}};"
      "f.src=" +
      nlohmann::json(fmeRelatorio.URL()).dump() + ";document.body.appendChild(f);})();";
  Session::Current().AddJS(js);
  SetVisible(false);
  // Nothing of this print is exported from a hidden viewer.
  Relatorio = nullptr;
  Documento.reset();
}

void TfrmImpressao::Exporta(bool word) {
  if (!Relatorio && !Documento) return;
  Session& s = Session::Current();
  Mascara mascara(s, "Aguarde, Preparando Arquivo....");
  std::string base = fs::path(Arquivo).filename().string();
  if (size_t p = base.find(".pdf"); p != std::string::npos) base.erase(p, 4);
  const char* ext = word ? ".rtf" : ".xlsx";
  std::string alvo = s.CacheFolder() + base + ext;
  std::error_code ec;
  if (!fs::exists(alvo, ec)) {
    if (Documento) word ? report::WriteRtf(*Documento, alvo) : report::WriteXlsx(*Documento, alvo);
    else if (word) Relatorio->ExportRtf(alvo);
    else Relatorio->ExportXlsx(alvo);
  }
  ultima_ = alvo;
  s.Download(alvo, "download-" + base + ext);
}

void TfrmImpressao::btnFluxoClick() {
  // A 16-character identifier: every second hex digit of a new random 128-bit id.
  std::string guid = RandomHex(16), id;
  for (size_t i = 1; i < guid.size(); i += 2) id += guid[i];
  auto cliente = TKavrendo::New();
  IKavrendoFilesContract& files = cliente->Files();
  Mascara mascara(Session::Current(), "Aguarde, Enviando Arquivo....");
  // A refused step stops the send: the inbox is not opened on a folder that does not exist.
  const char* kRecusado = "O serviço de documentos recusou o envio do arquivo.";
  TKavrendoFilesCadastro cad;
  cad.Origem = id;
  cad.Tabela = "doc_fluxo";
  int64_t idCad = files.CriarCadastro(cad);
  if (idCad == 0) throw Exception(kRecusado);
  FIdCadastro = static_cast<int>(idCad & 0xFFFFFFFF);
  TKavrendoFilesPasta pasta;
  pasta.Cadastro = FIdCadastro;
  int64_t idPasta = files.CriarPasta(pasta);
  if (idPasta == 0) throw Exception(kRecusado);
  TKavrendoFilesArquivo arq;
  arq.Arquivo = Arquivo;
  arq.Pasta = idPasta;
  arq.Descricao = Arquivo;
  files.EnviarArquivo(arq);
  std::string url = uMM()._UrlKavrendo;
  while (!url.empty() && url.back() == '/') url.pop_back();
  url += "/credentials/login?sys=" + UrlEncode(kSistemaKavrendo) +
         "&continueTo=" + UrlEncode("inbox/send?folderId=" + std::to_string(idPasta));
  Session::Current().AddJS("window.open(" + nlohmann::json(url).dump() + ",'_blank');");
}

}  // namespace vel
