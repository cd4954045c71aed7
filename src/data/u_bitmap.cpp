/*
 * Decodes PNG and JPEG bytes into rows of packed RGB pixels, top row first, and encodes them again
 * as BMP or PNG. LoadFromStream picks the decoder by signature and replaces the image only after a
 * full decode. The BMP is written byte by byte here, while PNG goes through libpng's simplified
 * API in both directions.
 */
#include "data/u_bitmap.h"

#include <png.h>
#include <stdio.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/core/errors.h"
#include "platform/image/jpeg.h"

namespace vel {

namespace {

const char kInvalida[] = "Imagem inválida";

// Writes the lowest byte first whatever the machine's own byte order: 54 in 4 bytes becomes 36 00
// 00 00 in hexadecimal.
void PutLE(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The decoder's error text is dropped; the caller only learns that decoding failed and raises its
// own message.
bool LeJpeg(std::string_view bytes, int& w, int& h, std::vector<TRGB>& px) {
  std::vector<uint8_t> rgb;
  std::string erro;
  if (!DecodeJpegRgb(bytes, w, h, rgb, erro)) return false;
  px.resize(static_cast<size_t>(w) * h);
  std::memcpy(px.data(), rgb.data(), rgb.size());
  return true;
}

bool LePng(std::string_view bytes, int& w, int& h, std::vector<TRGB>& px) {
  png_image img;
  // libpng requires the structure zeroed and its version set before the first call.
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return false;
  // Set between the two read calls, this makes libpng convert grey, palette or 16-bit images to
  // three 8-bit channels.
  img.format = PNG_FORMAT_RGB;
  w = static_cast<int>(img.width);
  h = static_cast<int>(img.height);
  // The buffer must start black: with no background colour passed, libpng blends transparent
  // pixels onto what the buffer already holds.
  px.assign(static_cast<size_t>(w) * h, TRGB{});
  if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  return true;
}

// The decoders fill TRGB arrays as raw bytes and SaveToPNG hands them over the same way, so a
// padded or extended TRGB would break all three.
static_assert(sizeof(TRGB) == 3);

}  // namespace

// Earlier pixels are discarded, not cropped or kept; a negative size throws before anything
// changes.
void TBitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0) throw Exception("Tamanho de imagem inválido");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height, TRGB{});
}

void TBitmap::LoadFromStream(std::string_view bytes) {
  int w = 0, h = 0;
  std::vector<TRGB> px;
  bool ok = false;
  // The signature settles the format: a damaged PNG fails outright and is not tried as JPEG.
  if (bytes.size() > 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n") ok = LePng(bytes, w, h, px);
  else if (bytes.size() > 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") ok = LeJpeg(bytes, w, h, px);
  // Thrown before the members are assigned, so a failed load leaves the previous image intact.
  if (!ok) throw Exception(kInvalida);
  width_ = w;
  height_ = h;
  pixels_ = std::move(px);
}

void TBitmap::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("Não foi possível abrir o arquivo " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  // The temporary string lives until the call returns, and the pixels are decoded copies, so no
  // view outlives it.
  LoadFromStream(ss.str());
}

std::string TBitmap::SaveToBMP() const {
  // Rounds the row up to a multiple of four bytes: width 5 needs 15, stored as 16. With height 2
  // that is 32 bytes of pixels and a file of 86, the headers taking 14 + 40 = 54.
  const uint32_t linha = (static_cast<uint32_t>(width_) * 3 + 3) & ~3u;
  const uint32_t dados = linha * static_cast<uint32_t>(height_);
  std::string s;
  s.reserve(54 + dados);
  s += "BM";
  PutLE(s, 54 + dados, 4);  // file size
  PutLE(s, 0, 4);           // reserved
  PutLE(s, 54, 4);          // offset of the pixels
  PutLE(s, 40, 4);          // BITMAPINFOHEADER
  PutLE(s, static_cast<uint32_t>(width_), 4);
  PutLE(s, static_cast<uint32_t>(height_), 4);  // positive: bottom-up
  PutLE(s, 1, 2);                               // planes
  PutLE(s, 24, 2);                              // bits per pixel
  PutLE(s, 0, 4);                               // no compression
  PutLE(s, dados, 4);
  PutLE(s, 0, 4);  // pixels per metre, x and y: not given
  PutLE(s, 0, 4);
  PutLE(s, 0, 4);  // colours used, important
  PutLE(s, 0, 4);
  // The positive height in the header promises the bottom row first, so rows are written in
  // reverse, each pixel as blue, green, red.
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const TRGB& p = Pixel(x, y);
      s += static_cast<char>(p.B);
      s += static_cast<char>(p.G);
      s += static_cast<char>(p.R);
    }
    // Fills the row up to `linha`: one zero byte at width 5, none at width 4.
    s.append(linha - static_cast<uint32_t>(width_) * 3, '\0');
  }
  return s;
}

std::string TBitmap::SaveToPNG() const {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width_);
  img.height = static_cast<png_uint_32>(height_);
  img.format = PNG_FORMAT_RGB;
  png_alloc_size_t tamanho = 0;
  // This is a macro that takes `img` and `tamanho` by name; it runs the encoder without a buffer
  // to learn the size needed.
  if (!png_image_write_get_memory_size(img, tamanho, 0, pixels_.data(), 0, nullptr))
    throw Exception("Não foi possível gravar a imagem PNG");
  std::string out(tamanho, '\0');
  if (!png_image_write_to_memory(&img, out.data(), &tamanho, 0, pixels_.data(), 0, nullptr))
    throw Exception("Não foi possível gravar a imagem PNG");
  // The second call stores the bytes really written in `tamanho`, and the string is cut to that.
  out.resize(tamanho);
  return out;
}

}  // namespace vel
