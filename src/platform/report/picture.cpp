/*
 * Draws shapes and text on an in-memory cairo image surface, then encodes or samples its pixels. A
 * picture starts as a white surface or a decoded PNG. Each drawing call opens its own short-lived
 * context on that surface, so only the pixels carry over from call to call and later calls paint
 * over earlier ones. Encoding goes through cairo, or through a direct zlib path that assembles the
 * PNG chunks itself and falls back on cairo when compression fails.
 */
#include "platform/report/picture.h"

#include <cairo.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace vel::report {

// Sole owner of the cairo surface, so a constructor or FromPng that throws after creating one
// still releases it.
struct Picture::Impl {
  cairo_surface_t* surface = nullptr;
  ~Impl() {
    if (surface) cairo_surface_destroy(surface);
  }
};

namespace {

// Read cursor over PNG bytes it does not own; they must stay alive until cairo has finished
// reading.
struct Leitura {
  std::string_view bytes;
  size_t pos = 0;
};

// cairo asks for exact amounts, so a request past the end fails as a whole instead of returning
// fewer bytes. A truncated PNG therefore ends in FromPng's exception.
cairo_status_t Le(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Leitura*>(closure);
  if (r->pos + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t Escreve(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void Cor(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// A fresh context for each drawing call: colour, line width, dash and rotation set by one call end
// with it and cannot affect the next.
class Contexto {
 public:
  explicit Contexto(cairo_surface_t* s) : cr_(cairo_create(s)) {}
  ~Contexto() { cairo_destroy(cr_); }
  operator cairo_t*() const { return cr_; }

 private:
  cairo_t* cr_;
};

}  // namespace

Picture::Picture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Picture::Picture(int width, int height) : impl_(std::make_unique<Impl>()) {
  // A width or height of zero or less is raised to 1. RGB24 has no alpha, so everything painted
  // here ends up opaque.
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
  if (cairo_surface_status(impl_->surface) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("picture too large");
  // cairo clears a new surface to zeros, which is black in RGB24, so the white must be painted.
  FillRect(0, 0, width, height, {255, 255, 255});
}

Picture Picture::FromPng(std::string_view png) {
  Leitura r{png};
  auto impl = std::make_unique<Impl>();
  impl->surface = cairo_image_surface_create_from_png_stream(Le, &r);
  // On failure cairo returns a surface in an error state, not null, so the status is what tells
  // whether the bytes were decoded.
  if (cairo_surface_status(impl->surface) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("not a PNG picture");
  return Picture(std::move(impl));
}

// The moves and the destructor are defined here because Impl is incomplete in the header. A
// moved-from picture has no surface and may only be assigned to or destroyed.
Picture::Picture(Picture&&) noexcept = default;
Picture& Picture::operator=(Picture&&) noexcept = default;
Picture::~Picture() = default;

int Picture::Width() const { return cairo_image_surface_get_width(impl_->surface); }
int Picture::Height() const { return cairo_image_surface_get_height(impl_->surface); }

void Picture::FillRect(double x, double y, double w, double h, Color c) {
  Contexto cr(impl_->surface);
  Cor(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void Picture::StrokeRect(double x, double y, double w, double h, Color c, double width) {
  Contexto cr(impl_->surface);
  Cor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_rectangle(cr, x, y, w, h);
  cairo_stroke(cr);
}

void Picture::Line(double x1, double y1, double x2, double y2, Color c, double width, bool dashed) {
  Contexto cr(impl_->surface);
  Cor(cr, c);
  cairo_set_line_width(cr, width);
  if (dashed) {
    // 4 pixels drawn, 3 skipped.
    const double traco[] = {4, 3};
    cairo_set_dash(cr, traco, 2, 0);
  }
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

void Picture::Polyline(const std::vector<std::pair<double, double>>& points, Color c, double width) {
  if (points.size() < 2) return;
  Contexto cr(impl_->surface);
  Cor(cr, c);
  cairo_set_line_width(cr, width);
  // Round joins keep sharp peaks of a series from growing the long spikes that mitred corners
  // give.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, points.front().first, points.front().second);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
  cairo_stroke(cr);
}

void Picture::Dot(double x, double y, double w, double h, Color fill, Color ring) {
  Contexto cr(impl_->surface);
  const double r = std::min(w, h) / 2;
  // The 1-pixel ring is centred on the path, so the radius gives up half a pixel to stay inside
  // the box: in a 10 x 10 box the path has radius 4.5 and the ring covers 4 to 5.
  cairo_arc(cr, x + w / 2, y + h / 2, r - 0.5, 0, 2 * M_PI);
  Cor(cr, fill);
  // Preserve keeps the circle as the current path for the ring's stroke; a plain fill would clear
  // it.
  cairo_fill_preserve(cr);
  Cor(cr, ring);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// (x, y) is a point on the baseline, not a corner of the text; the alignment says whether the text
// starts, is centred or ends there.
void Picture::Text(double x, double y, std::string_view utf8, double size, Color c, bool bold, Align a, bool vertical) {
  Contexto cr(impl_->surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  const std::string t(utf8);
  cairo_text_extents_t e;
  cairo_text_extents(cr, t.c_str(), &e);
  // With an advance of 40, Center starts at -20 and Right at -40. The shift is applied after the
  // rotation, so for vertical text, which reads upwards, it runs along the text and not across the
  // picture.
  double dx = a == Align::Center ? -e.x_advance / 2 : a == Align::Right ? -e.x_advance : 0;
  Cor(cr, c);
  cairo_translate(cr, x, y);
  if (vertical) cairo_rotate(cr, -M_PI / 2);
  cairo_move_to(cr, dx, 0);
  cairo_show_text(cr, t.c_str());
}

void Picture::Draw(const Picture& other, double x, double y) {
  Contexto cr(impl_->surface);
  cairo_set_source_surface(cr, other.impl_->surface, x, y);
  cairo_paint(cr);
}

std::string Picture::Png() const {
  cairo_surface_flush(impl_->surface);
  std::string png;
  // A failed encoding gives an empty string, not an exception.
  if (cairo_surface_write_to_png_stream(impl_->surface, Escreve, &png) != CAIRO_STATUS_SUCCESS) return {};
  return png;
}

namespace {
// Appends one PNG chunk: big-endian data length, four-letter type, data, CRC. The CRC covers type
// and data but not the length, which is why inicio is taken after the length is written. An empty
// IEND takes 12 bytes.
void Bloco(std::string& png, const char* tipo, const std::string& dados) {
  auto be32 = [&png](uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<char>((v >> s) & 0xff));
  };
  be32(static_cast<uint32_t>(dados.size()));
  const size_t inicio = png.size();
  png.append(tipo, 4);
  png += dados;
  be32(static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(png.data() + inicio), static_cast<uInt>(png.size() - inicio))));
}
}  // namespace

std::string Picture::PngRapido() const {
  cairo_surface_flush(impl_->surface);
  const int w = Width(), h = Height();
  const unsigned char* d = cairo_image_surface_get_data(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  // Rows of RGB, each after its filter byte (0: none); the surface is opaque (white at first).
  std::string cru;
  // One filter byte and three colour bytes per pixel in each row: a 2 x 2 picture takes 2 * (1 +
  // 6) = 14 bytes.
  cru.reserve(static_cast<size_t>(h) * (1 + 3 * static_cast<size_t>(w)));
  for (int y = 0; y < h; ++y) {
    cru.push_back(0);
    for (int x = 0; x < w; ++x) {
      uint32_t px;
      // cairo stores a pixel as a native-endian 32-bit word with red in bits 16 to 23, so reading
      // the word and shifting works on either byte order. Rows are stride bytes apart, which may
      // be more than 4 * w.
      std::memcpy(&px, d + y * stride + x * 4, 4);
      cru.push_back(static_cast<char>((px >> 16) & 0xff));
      cru.push_back(static_cast<char>((px >> 8) & 0xff));
      cru.push_back(static_cast<char>(px & 0xff));
    }
  }
  uLongf tamanho = compressBound(static_cast<uLong>(cru.size()));
  std::string z(tamanho, '\0');
  if (compress2(reinterpret_cast<Bytef*>(z.data()), &tamanho, reinterpret_cast<const Bytef*>(cru.data()),
                static_cast<uLong>(cru.size()), Z_BEST_SPEED) != Z_OK)
    return Png();
  // compress2 has replaced the upper bound in tamanho with the real length; the unused tail must
  // not get into the IDAT chunk.
  z.resize(tamanho);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)})
    for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<char>((v >> s) & 0xff));
  // The explicit length is needed because the string holds zero bytes.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter method, no interlace
  Bloco(png, "IHDR", ihdr);
  Bloco(png, "IDAT", z);
  Bloco(png, "IEND", {});
  return png;
}

Color Picture::PixelAt(int x, int y) const {
  // Outside the picture the answer is a default Color.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return {};
  cairo_surface_flush(impl_->surface);
  const unsigned char* d = cairo_image_surface_get_data(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  uint32_t px;
  std::memcpy(&px, d + y * stride + x * 4, 4);
  return {static_cast<uint8_t>((px >> 16) & 0xff), static_cast<uint8_t>((px >> 8) & 0xff), static_cast<uint8_t>(px & 0xff)};
}

}  // namespace vel::report
