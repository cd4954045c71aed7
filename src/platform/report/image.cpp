/*
 * Chooses a decoder by the leading signature bytes and gives back a shared cairo surface, or null
 * with a message. For PNG, cairo pulls the bytes through a read callback. JPEG is first decoded to
 * packed RGB, then copied row by row into a surface that also carries the compressed stream.
 */
#include "platform/report/image.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/image/jpeg.h"
#include "platform/report/gfx.h"

namespace vel::report {

namespace {

struct PngReader {
  std::string_view data;
  size_t pos = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  // pos stays within the data, so the subtraction cannot wrap. A short read fails as a whole,
  // which makes cairo report a truncated file.
  if (r->data.size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data.data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

SharedSurface DecodePng(std::string_view bytes, std::string* error) {
  PngReader r{bytes};
  SurfacePtr s(cairo_image_surface_create_from_png_stream(ReadPng, &r));
  // On failure cairo returns an error surface rather than null, so the status has to be tested.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    *error = "imagem PNG danificada";
    return nullptr;
  }
  return ShareSurface(s.release());
}

SharedSurface DecodeJpeg(std::string_view bytes, std::string* error) {
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  std::string err;
  if (!DecodeJpegRgb(bytes, w, h, rgb, err)) {
    *error = "imagem JPEG danificada" + (err.empty() ? std::string() : " (" + err + ")");
    return nullptr;
  }
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    *error = "imagem grande demais";
    return nullptr;
  }
  cairo_surface_flush(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = rgb.data() + static_cast<size_t>(y) * w * 3;
    // Rows start at multiples of the stride, which may exceed w * 4. Each pixel is one native
    // 32-bit word: 255, 128, 0 becomes 0xFF8000.
    auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) dst[x] = (uint32_t(src[3 * x]) << 16) | (uint32_t(src[3 * x + 1]) << 8) | src[3 * x + 2];
  }
  cairo_surface_mark_dirty(s.get());
  // The PDF takes the original JPEG stream instead of re-encoding the pixels.
  auto* copy = static_cast<unsigned char*>(std::malloc(bytes.size()));
  // Allocated with malloc to match std::free, which cairo calls when it lets go of the data.
  // Without the copy the picture still prints from its pixels.
  if (copy) {
    std::memcpy(copy, bytes.data(), bytes.size());
    cairo_surface_set_mime_data(s.get(), CAIRO_MIME_TYPE_JPEG, copy, bytes.size(), std::free, copy);
  }
  return ShareSurface(s.release());
}

}  // namespace

SharedSurface DecodeImage(std::string_view bytes, std::string* error) {
  if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return DecodePng(bytes, error);
  if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
    return DecodeJpeg(bytes, error);
  *error = bytes.empty() ? "imagem vazia" : "formato de imagem não suportado (use JPEG ou PNG)";
  return nullptr;
}

}  // namespace vel::report
