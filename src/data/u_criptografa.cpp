#include "data/u_criptografa.h"

#include <chrono>
#include <random>

#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/text/encoding.h"

namespace vel {

namespace {

constexpr char kSecao[] = "Criptografia";
constexpr char kPadrao[] = "criptoGeral";
constexpr char kHex[] = "0123456789ABCDEF";

using Bytes = std::string;  // one WIN1252 character per byte

unsigned char Code(char c) { return static_cast<unsigned char>(c); }

Bytes InverteTexto(std::string_view s) { return Bytes(s.rbegin(), s.rend()); }

// ASCII reads the same in both encodings: the start-up record (hex digits in, a
// JSON text out) mostly is, and the conversions walk it character by character.
bool SoAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}
Bytes ParaWin1252(std::string_view s) { return SoAscii(s) ? Bytes(s) : Utf8ToWin1252(s); }
std::string DeWin1252(Bytes b) { return SoAscii(b) ? b : Win1252ToUtf8(b); }

// Position i (from 1) takes key character (i mod L) + 1: the second one first.
unsigned char Mascara(const Bytes& key, size_t i) {
  return static_cast<unsigned char>((Code(key[i % key.size()]) + i) % 256);
}

void ExigeChave(const Bytes& key, std::string_view texto) {
  if (key.empty() && !texto.empty())
    throw Exception("Chave de criptografia não configurada (seção [Criptografia] das configurações).");
}

Bytes Xor(std::string_view s, const Bytes& key) {
  Bytes r(s);
  for (size_t i = 1; i <= r.size(); ++i) r[i - 1] = static_cast<char>(Code(r[i - 1]) ^ Mascara(key, i));
  return r;
}

Bytes CifraBin(std::string_view texto, const Bytes& key) {
  ExigeChave(key, texto);
  return Xor(InverteTexto(texto), key);
}

Bytes DecifraBin(std::string_view cifra, const Bytes& key) {
  ExigeChave(key, cifra);
  return InverteTexto(Xor(cifra, key));
}

std::string ByteParaHex(unsigned char b) { return {kHex[b >> 4], kHex[b & 15]}; }

int HexDigito(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  for (int k = 0; k < 16; ++k)
    if (kHex[k] == c) return k;
  return -1;
}

// Digits outside the alphabet count as -1: stored keys were made that way.
unsigned char HexParaByte(char a, char b) {
  return static_cast<unsigned char>(((16 * HexDigito(a) + HexDigito(b)) % 256 + 256) % 256);
}

bool VazioAposTrim(std::string_view s) {
  for (char c : s)
    if (Code(c) > ' ') return false;
  return true;
}

// A pair of the 128 form: one or two hex digits (upper or lower case).
int ValorHex(std::string_view par) {
  if (par.empty()) throw EConvertError("'' is not a valid integer value");
  int v = 0;
  for (char c : par) {
    int d = HexDigito(c);
    if (d < 0) throw EConvertError("'" + std::string(par) + "' is not a valid integer value");
    v = v * 16 + d;
  }
  return v;
}

std::string Hex2(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X", v);
  return buf;
}

int Aleatorio256() {
  thread_local std::mt19937 gen(
      static_cast<unsigned>(std::chrono::high_resolution_clock::now().time_since_epoch().count() ^ std::random_device{}()));
  return std::uniform_int_distribution<int>(0, 255)(gen);
}

}  // namespace

TEvCriptografa::TEvCriptografa(TComponent* owner, std::string name, std::string_view configuracao)
    : TComponent(owner, std::move(name)) {
  std::string_view cfg = configuracao.empty() ? std::string_view(Name()) : configuracao;
  const Settings& s = Settings::Process();
  key_ = (!cfg.empty() && s.Has(kSecao, cfg)) ? s.Get(kSecao, cfg) : s.Get(kSecao, kPadrao);
}

std::string TEvCriptografa::ChaveConfigurada(std::string_view componente) {
  return Settings::Process().Get(kSecao, componente);
}

std::string TEvCriptografa::KeyBytes() const { return Utf8ToWin1252(key_); }

std::string TEvCriptografa::TextToCriptoBin(std::string_view texto) const {
  return Win1252ToUtf8(CifraBin(Utf8ToWin1252(texto), KeyBytes()));
}

std::string TEvCriptografa::CriptoBinToText(std::string_view texto) const {
  return Win1252ToUtf8(DecifraBin(Utf8ToWin1252(texto), KeyBytes()));
}

std::string TEvCriptografa::TextToCriptoHex(std::string_view texto) const {
  Bytes b = CifraBin(Utf8ToWin1252(texto), KeyBytes());
  std::string r;
  r.reserve(2 * b.size());
  for (char c : b) r += ByteParaHex(Code(c));
  return r;
}

std::string TEvCriptografa::CriptoHexToText(std::string_view texto) const {
  Bytes h = ParaWin1252(texto), b;
  b.reserve(h.size() / 2);
  for (size_t k = 0; k + 1 < h.size(); k += 2) b += static_cast<char>(HexParaByte(h[k], h[k + 1]));
  return DeWin1252(DecifraBin(b, KeyBytes()));
}

std::string TEvCriptografa::TextToCripto128(std::string_view texto) const {
  Bytes t = Utf8ToWin1252(texto), key = KeyBytes();
  if (VazioAposTrim(t) || VazioAposTrim(key)) return {};
  int v = Aleatorio256();
  std::string r = Hex2(v);
  size_t k = 0;
  for (char c : t) {
    int soma = (Code(c) + v) % 255;
    k = k < key.size() ? k + 1 : 1;
    v = soma ^ Code(key[k - 1]);
    r += Hex2(v);
  }
  return r;
}

std::string TEvCriptografa::Cripto128ToText(std::string_view hex) const {
  Bytes texto = Utf8ToWin1252(hex), key = KeyBytes();
  if (VazioAposTrim(texto) || VazioAposTrim(key)) return {};
  auto par = [&](size_t p) { return p - 1 < texto.size() ? std::string_view(texto).substr(p - 1, 2) : std::string_view(); };
  int anterior = ValorHex(par(1));
  Bytes r;
  size_t k = 0, p = 3;
  do {
    int atual = ValorHex(par(p));
    k = k < key.size() ? k + 1 : 1;
    int t = Code(key[k - 1]) ^ atual;
    int c = t <= anterior ? t + 255 - anterior : t - anterior;
    r += static_cast<char>(c & 0xFF);
    anterior = atual;
    p += 2;
  } while (p < texto.size());
  return Win1252ToUtf8(r);
}

void TEvCriptografa::SetKey(const std::string& value) {
  if (value == key_) return;
  key_ = value;
  text_.clear();
  bin_.clear();
  hex_.clear();
}

// The new values are computed before any is stored, so a failure (no key) leaves
// the component as it was.
void TEvCriptografa::SetText(const std::string& value) {
  if (value == text_) return;
  std::string bin = TextToCriptoBin(value), hex = TextToCriptoHex(value);
  text_ = value;
  bin_ = std::move(bin);
  hex_ = std::move(hex);
}

void TEvCriptografa::SetCriptoBin(const std::string& value) {
  if (value == bin_) return;
  std::string text = CriptoBinToText(value);
  std::string hex = TextToCriptoHex(text);
  bin_ = value;
  text_ = std::move(text);
  hex_ = std::move(hex);
}

void TEvCriptografa::SetCriptoHex(const std::string& value) {
  if (value == hex_) return;
  std::string text = CriptoHexToText(value);
  std::string bin = TextToCriptoBin(text);
  hex_ = value;
  text_ = std::move(text);
  bin_ = std::move(bin);
}

}  // namespace vel
