#include "patients/attachments/u_arquivo_anexo.h"

#include <fstream>
#include <iterator>

#include "platform/text/encoding.h"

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
  if (ext == ".PNG")
    return Comeca(bytes, "\x89PNG\r\n\x1A\n") ? TTipoArquivoAnexo::Imagem : TTipoArquivoAnexo::NaoSuportado;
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

}  // namespace vel
