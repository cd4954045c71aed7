/*
 * Opens a PKCS#12 file held in memory, describes its certificate and signs bytes with its key.
 * Carrega decodes the bytes, checks the password, lets OpenSSL fill a Dados with key, certificate
 * and chain, and then derives the public fields from the certificate. The object owns that Dados,
 * and AssinaDetached reads the same handles for each signature. OpenSSL's error queue is read or
 * cleared on failure paths so that an old error does not colour a later message.
 */
#include "platform/crypto/certificado.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cctype>
#include <ctime>

namespace vel::crypto {

namespace {

// One overload per OpenSSL type picks the matching free function for Ptr. A further type used with
// Ptr needs its overload here, or it will not compile.
struct Libera {
  void operator()(BIO* p) const { BIO_free(p); }
  void operator()(PKCS12* p) const { PKCS12_free(p); }
  void operator()(CMS_ContentInfo* p) const { CMS_ContentInfo_free(p); }
  void operator()(BIGNUM* p) const { BN_free(p); }
  void operator()(GENERAL_NAMES* p) const { GENERAL_NAMES_free(p); }
};
template <class T>
using Ptr = std::unique_ptr<T, Libera>;

// Takes the oldest error of the calling thread's queue and throws the others away. The result is
// empty when nothing was queued.
std::string ErroOpenSsl() {
  unsigned long e = ERR_get_error();
  char buf[256] = {0};
  if (e) ERR_error_string_n(e, buf, sizeof buf);
  ERR_clear_error();
  return buf;
}

// The first entry of that kind in the name, converted to UTF-8 from whatever ASN.1 string type
// holds it. A missing name, entry or conversion gives an empty string, which Carrega treats as
// "try the next source".
std::string Texto(X509_NAME* nome, int nid) {
  if (!nome) return {};
  int i = X509_NAME_get_index_by_NID(nome, nid, -1);
  if (i < 0) return {};
  ASN1_STRING* s = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i));
  unsigned char* utf8 = nullptr;
  int n = ASN1_STRING_to_UTF8(&utf8, s);
  if (n < 0) return {};
  std::string r(reinterpret_cast<char*>(utf8), static_cast<size_t>(n));
  // ASN1_STRING_to_UTF8 allocated this buffer, so it is freed once r holds a copy.
  OPENSSL_free(utf8);
  return r;
}

// Keeps the decimal digits alone: "12.345/6" gives "123456". The cast matters because isdigit is
// undefined for negative char values.
std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) r += c;
  return r;
}

// The national certificates carry the holder's CPF (person: birth date, then the
// CPF) or the company's CNPJ in otherName fields of the alternative names.
std::string DocumentoDosNomesAlternativos(X509* cert) {
  // The decoded list is a fresh allocation owned here, and null when the certificate has no
  // alternative names.
  Ptr<GENERAL_NAMES> nomes(static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr)));
  if (!nomes) return {};
  std::string cpf, cnpj;
  for (int i = 0; i < sk_GENERAL_NAME_num(nomes.get()); ++i) {
    GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes.get(), i);
    if (g->type != GEN_OTHERNAME) continue;
    char oid[64] = {0};
    // The last argument asks for the dotted number even where OpenSSL knows a name, which the
    // comparisons below rely on.
    OBJ_obj2txt(oid, sizeof oid, g->d.otherName->type_id, 1);
    // The value is a union tagged by type; asn1_string may be read only after the type has proved
    // to be one of these string kinds.
    ASN1_TYPE* v = g->d.otherName->value;
    if (!v || (v->type != V_ASN1_OCTET_STRING && v->type != V_ASN1_UTF8STRING && v->type != V_ASN1_PRINTABLESTRING &&
               v->type != V_ASN1_IA5STRING))
      continue;
    const ASN1_STRING* s = v->value.asn1_string;
    const std::string valor = Digitos(std::string_view(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)),
                                                       static_cast<size_t>(ASN1_STRING_length(s))));
    // In "0101198012345678901" the first 8 digits are the date and the next 11, "12345678901", the
    // CPF, hence the minimum of 19.
    if (std::string_view(oid) == "2.16.76.1.3.1" && valor.size() >= 19) cpf = valor.substr(8, 11);
    else if (std::string_view(oid) == "2.16.76.1.3.3" && valor.size() >= 14) cnpj = valor.substr(0, 14);
  }
  // A CPF wins over a CNPJ. An empty result sends Carrega on to the subject.
  return !cpf.empty() ? cpf : cnpj;
}

// The certificate's time is UTC: timegm reads it as such and localtime_r moves it to the process's
// zone, so the day can change (02:00 UTC is 23:00 of the day before at UTC-3). Returns 0 for a
// missing or unreadable time.
TDateTime DataLocal(const ASN1_TIME* t) {
  struct tm tm {};
  if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return 0;
  const time_t utc = timegm(&tm);
  struct tm local {};
  localtime_r(&utc, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

// Certificates issued as A1 files are often protected with the older PKCS#12
// ciphers (RC2, triple DES), which the library only reads with its legacy
// provider. It is loaded once, beside the default one, for this process: the
// TLS connections that present such a file need it as well, and their cipher
// suites stay the library's defaults. Both are unloaded when the process ends,
// before the library's own cleanup (registered when the library started, before
// this object, so run after it), which frees what a provider still loaded keeps.
void PermiteCifrasAntigas() {
  struct Provedores {
    // Loading a provider explicitly turns off OpenSSL's automatic loading of the default one, so
    // both are loaded here.
    OSSL_PROVIDER* padrao = OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER* antigo = OSSL_PROVIDER_load(nullptr, "legacy");
    // The members are loaded before this body runs. A legacy provider that is not installed is
    // tolerated, and the error it queued is cleared.
    Provedores() { ERR_clear_error(); }
    Provedores(const Provedores&) = delete;
    Provedores& operator=(const Provedores&) = delete;
    ~Provedores() {
      if (antigo) OSSL_PROVIDER_unload(antigo);
      if (padrao) OSSL_PROVIDER_unload(padrao);
    }
  };
  // A function-local static is built on the first call, once, even with several threads arriving
  // together.
  static Provedores carregados;
}

}  // namespace

// Owns the three handles that PKCS12_parse fills. The free functions accept null, so a parse that
// stopped halfway or a file without a chain is released the same way.
struct TCertificadoDigital::Dados {
  EVP_PKEY* chave = nullptr;
  X509* certificado = nullptr;
  STACK_OF(X509) * cadeia = nullptr;
  ~Dados() {
    EVP_PKEY_free(chave);
    X509_free(certificado);
    sk_X509_pop_free(cadeia, X509_free);
  }
};

TCertificadoDigital::TCertificadoDigital(std::unique_ptr<Dados> d) : d_(std::move(d)) {}
// The moves and the destructor are defined here because unique_ptr needs the complete Dados, which
// the header only declares. A moved-from object has no Dados and must not sign.
TCertificadoDigital::TCertificadoDigital(TCertificadoDigital&&) noexcept = default;
TCertificadoDigital& TCertificadoDigital::operator=(TCertificadoDigital&&) noexcept = default;
TCertificadoDigital::~TCertificadoDigital() = default;

TCertificadoDigital TCertificadoDigital::Carrega(std::string_view Pfx, std::string_view Senha) {
  // The BIO reads Pfx in place without copying, so the bytes must outlive it.
  Ptr<BIO> bio(BIO_new_mem_buf(Pfx.data(), static_cast<int>(Pfx.size())));
  Ptr<PKCS12> p12(bio ? d2i_PKCS12_bio(bio.get(), nullptr) : nullptr);
  if (!p12) {
    ERR_clear_error();
    throw Exception("O arquivo do certificado não é um PKCS#12 válido.");
  }
  // PKCS12_parse takes the password without a length, so it needs a NUL-terminated copy.
  const std::string senha(Senha);
  // The MAC is checked apart from the parse so that a wrong password gets its own exception type.
  if (!PKCS12_verify_mac(p12.get(), senha.c_str(), static_cast<int>(senha.size()))) {
    ERR_clear_error();
    throw ESenhaCertificado("Senha inválida para o certificado!");
  }
  auto d = std::make_unique<Dados>();
  // Must come before the parse, which is where the key and certificates are deciphered.
  PermiteCifrasAntigas();
  if (!PKCS12_parse(p12.get(), senha.c_str(), &d->chave, &d->certificado, &d->cadeia))
    throw Exception("Não foi possível ler o certificado: " + ErroOpenSsl());
  // The parse can succeed on a file that lacks one of the two.
  if (!d->chave || !d->certificado) throw Exception("O arquivo do certificado não traz a chave e o certificado.");
  TCertificadoDigital c(std::move(d));
  X509* x = c.d_->certificado;
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  X509_digest(x, EVP_sha1(), md, &n);
  static const char* kHex = "0123456789ABCDEF";
  for (unsigned int i = 0; i < n; ++i) {
    c.Thumbprint += kHex[md[i] >> 4];
    c.Thumbprint += kHex[md[i] & 15];
  }
  const std::string cn = Texto(X509_get_subject_name(x), NID_commonName);
  // "EMPRESA EXEMPLO:12345678000195" gives the name before the colon and, if the alternative names
  // held no document, the digits after it. Without a colon the whole text is the name. The
  // subject's serialNumber is the last resort.
  const size_t doisPontos = cn.find(':');
  c.NomeRazao = cn.substr(0, doisPontos);
  c.CpfCnpj = DocumentoDosNomesAlternativos(x);
  if (c.CpfCnpj.empty() && doisPontos != std::string::npos) c.CpfCnpj = Digitos(cn.substr(doisPontos + 1));
  if (c.CpfCnpj.empty()) c.CpfCnpj = Digitos(Texto(X509_get_subject_name(x), NID_serialNumber));
  c.Certificadora = Texto(X509_get_issuer_name(x), NID_commonName);
  // A serial number may be longer than any built-in integer, so it goes through a BIGNUM.
  // BN_bn2hex allocates the text, freed after the copy.
  Ptr<BIGNUM> serial(ASN1_INTEGER_to_BN(X509_get0_serialNumber(x), nullptr));
  if (serial) {
    char* h = BN_bn2hex(serial.get());
    c.Serial = h ? h : "";
    OPENSSL_free(h);
  }
  c.Validade = DataLocal(X509_get0_notAfter(x));
  c.Inicio = DataLocal(X509_get0_notBefore(x));
  return c;
}

std::string TCertificadoDigital::AssinaDetached(std::string_view Dados) const {
  Ptr<BIO> dados(BIO_new_mem_buf(Dados.data(), static_cast<int>(Dados.size())));
  // CMS_PARTIAL leaves the structure open so that the signer and the chain can be added before
  // CMS_final. CMS_BINARY keeps line ends as they are, so the signature covers the exact bytes.
  constexpr unsigned flags = CMS_DETACHED | CMS_BINARY | CMS_PARTIAL;
  Ptr<CMS_ContentInfo> cms(CMS_sign(nullptr, nullptr, nullptr, nullptr, flags));
  if (!cms || !CMS_add1_signer(cms.get(), d_->certificado, d_->chave, EVP_sha256(), CMS_BINARY))
    throw Exception("Não foi possível assinar: " + ErroOpenSsl());
  for (int i = 0; d_->cadeia && i < sk_X509_num(d_->cadeia); ++i) CMS_add1_cert(cms.get(), sk_X509_value(d_->cadeia, i));
  // The content is digested and signed here, so certificates have to be added before this call.
  if (!CMS_final(cms.get(), dados.get(), nullptr, CMS_DETACHED | CMS_BINARY))
    throw Exception("Não foi possível assinar: " + ErroOpenSsl());
  Ptr<BIO> saida(BIO_new(BIO_s_mem()));
  if (!i2d_CMS_bio(saida.get(), cms.get())) throw Exception("Não foi possível gravar a assinatura: " + ErroOpenSsl());
  char* p = nullptr;
  const long n = BIO_get_mem_data(saida.get(), &p);
  // p points into the BIO's own memory; the string copies it before saida is freed.
  return std::string(p, static_cast<size_t>(n));
}

std::string BytesAleatorios(size_t n) {
  std::string r(n, '\0');
  // Zero bytes asks nothing of the generator and returns an empty string.
  if (n && RAND_bytes(reinterpret_cast<unsigned char*>(r.data()), static_cast<int>(n)) != 1)
    throw Exception("Gerador de números aleatórios indisponível.");
  return r;
}

}  // namespace vel::crypto
