#include "patients/attachments/u_arquivo_anexo.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_anexos.h"
#include "model/u_classe_documento_anexo.h"
#include "platform/crypto/digest.h"
#include "platform/db/clientdataset.h"
#include "platform/text/encoding.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

std::string Extensao(std::string_view nome) {
  const size_t p = nome.rfind('.');
  return p == std::string_view::npos ? std::string() : Utf8Upper(nome.substr(p));
}

bool Comeca(std::string_view bytes, std::string_view inicio) { return bytes.substr(0, inicio.size()) == inicio; }

}  // namespace

TTipoArquivoAnexo ClassificaAnexo(std::string_view nome, std::string_view bytes) {
  if (static_cast<int64_t>(bytes.size()) > kMaxAnexo) return TTipoArquivoAnexo::Grande;
  const std::string ext = Extensao(nome);
  if (ext == ".JPG" || ext == ".JPEG")
    return Comeca(bytes, "\xFF\xD8\xFF") ? TTipoArquivoAnexo::Imagem : TTipoArquivoAnexo::NaoSuportado;
  if (ext == ".PNG") return Comeca(bytes, "\x89PNG\r\n\x1A\n") ? TTipoArquivoAnexo::Imagem : TTipoArquivoAnexo::NaoSuportado;
  if (ext == ".PDF") return Comeca(bytes, "%PDF-") ? TTipoArquivoAnexo::Pdf : TTipoArquivoAnexo::NaoSuportado;
  return TTipoArquivoAnexo::NaoSuportado;
}

std::string FlagDigital(TTipoArquivoAnexo t) {
  switch (t) {
    case TTipoArquivoAnexo::Imagem: return "I";
    case TTipoArquivoAnexo::Pdf: return "P";
    default: return {};
  }
}

std::string MensagemAnexoRecusado(TTipoArquivoAnexo t) {
  if (t == TTipoArquivoAnexo::Grande) return "O arquivo é maior que o permitido (5.120.000 bytes)!";
  return "O formato do arquivo escolhido não é suportado! \rEscolha arquivos JPG, JPEG, PNG ou PDF.";
}

std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TTipoArquivoAnexo CarregaArquivoAnexo(TClientDataSet& Documento, TClientDataSet& Arquivo, const std::string& Nome,
                                      const std::string& Caminho) {
  const std::string bytes = LeArquivo(Caminho);
  const TTipoArquivoAnexo tipo = ClassificaAnexo(Nome, bytes);
  if (tipo != TTipoArquivoAnexo::Imagem && tipo != TTipoArquivoAnexo::Pdf) {
    std::error_code ec;
    std::filesystem::remove(Caminho, ec);  // a refused file does not stay in the session's folder
    Mensagem(MensagemAnexoRecusado(tipo), 1);
    return tipo;
  }
  if (!Arquivo.IsEmpty()) {
    if (Arquivo.State() != dsEdit && Arquivo.State() != dsInsert) Arquivo.Edit();
  } else {
    Arquivo.Append();
    Arquivo.FieldByName("ID_ANEXO").SetValue(Documento.FieldByName("ID_ANEXO").Value());
  }
  if (Documento.State() != dsEdit && Documento.State() != dsInsert) Documento.Edit();
  Documento.FieldByName("FLAG_DIGITAL").SetAsString(FlagDigital(tipo));
  Arquivo.FieldByName("ANEXO").SetAsString(bytes);
  Arquivo.Post();
  return tipo;
}

std::string NomeAnexoSessao(std::string_view extensao) {
  static std::atomic<unsigned> n{0};
  return "Anexo-" + std::to_string(++n) + std::string(extensao);
}

TConteudoAnexo LeConteudoAnexo(const Variant& IdAnexo) {
  TClientDataSet& img = dm().cdsImagem;
  img.Close();
  img.SetCommandText(TAnexos.Get_SQL(2));
  img.Params.ParamByName("ID_ANEXO").SetValue(IdAnexo);
  img.Open();
  TConteudoAnexo c;
  if (img.IsEmpty()) return c;
  auto sim = [&](const char* campo) {
    TField* f = img.FindField(campo);
    return f && !f->IsNull() && Trim(f->AsString()) == "S";
  };
  if (!img.FieldByName("ANEXO").IsNull()) c.Bytes = img.FieldByName("ANEXO").AsString();
  c.Ajustar = sim("AJUSTAR");
  c.Centralizar = sim("CENTRALIZAR");
  return c;
}

TArquivoSessao::~TArquivoSessao() { Remove(); }

void TArquivoSessao::Remove() {
  if (caminho_.empty()) return;
  std::error_code ec;
  std::filesystem::remove(caminho_, ec);
  caminho_.clear();
}

std::string_view TArquivoSessao::ExtensaoImagem(std::string_view Bytes) {
  return Comeca(Bytes, "\x89PNG\r\n\x1A\n") ? ".png" : ".jpg";
}

std::string TArquivoSessao::Publica(const std::string& Bytes, std::string_view Extensao) {
  Remove();
  if (Bytes.empty()) return {};
  Session& s = Session::Current();
  const std::string nome = NomeAnexoSessao(Extensao);
  const std::filesystem::path caminho = std::filesystem::path(s.CacheFolder()) / nome;
  std::ofstream(caminho, std::ios::binary) << Bytes;
  caminho_ = caminho.string();
  return s.CacheUrl(nome);
}

TAnexoPublicado PublicaAnexo(TArquivoSessao& Arquivo, TClientDataSet& Lista) {
  TAnexoPublicado a;
  TField* flag = Lista.FindField("FLAG_DIGITAL");
  a.Pdf = flag && !flag->IsNull() && Trim(flag->AsString()) == "P";
  const TConteudoAnexo c = LeConteudoAnexo(Lista.FieldByName("ID_ANEXO").Value());
  a.Ajustar = c.Ajustar;
  a.Centralizar = c.Centralizar;
  a.Url = Arquivo.Publica(c.Bytes, a.Pdf ? ".pdf" : TArquivoSessao::ExtensaoImagem(c.Bytes));
  return a;
}

void AnexaDocumentoPaciente(int64_t Paciente) {
  Tdm& d = dm();
  for (auto [cds, sql] : {std::pair{&d.cdsAnexo, TDocumento_anexo.Get_SQL(1)}, {&d.cdsImagem, TAnexos.Get_SQL(1)}}) {
    cds->Close();
    cds->SetCommandText(sql);
    cds->Open();
  }
  d.cdsAnexo.Append();
  d.cdsAnexo.FieldByName("NMATRICULA").SetAsLargeInt(Paciente);
  AbreTela(TPedidoTela{"", "frmAnexar_Documento", 1}, "Anexar Documento");
  for (TClientDataSet* c : {&d.cdsAnexo, &d.cdsImagem}) {
    if (c->Active() && (c->State() == dsEdit || c->State() == dsInsert)) c->Cancel();
    c->Close();
  }
}

bool GravaWebCam(std::string_view Base64, const std::string& Pasta) {
  // Base64 grows a third: a text this long cannot hold a picture within the limit.
  if (Base64.size() > kMaxWebCam / 3 * 4 + 4) return false;
  std::string bytes;
  try {
    bytes = crypto::Base64Decode(Base64);
  } catch (const std::exception&) {
    return false;
  }
  return GravaFotoWebCam(bytes, Pasta);
}

bool GravaFotoWebCam(std::string_view Bytes, const std::string& Pasta) {
  if (Bytes.size() > kMaxWebCam || Bytes.substr(0, 3) != "\xFF\xD8\xFF") return false;
  std::ofstream out(std::filesystem::path(Pasta) / "webcam.jpg", std::ios::binary | std::ios::trunc);
  out << Bytes;
  return static_cast<bool>(out);
}

}  // namespace vel
