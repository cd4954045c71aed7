/*
 * Renders one command into an off-screen ARGB surface the size of its box and returns the PNG
 * bytes. An empty string also stands for a picture over 40 million pixels or a cairo failure, so
 * callers have one case to skip.
 */
#include "platform/report/raster.h"
#include "platform/report/gfx.h"
#include "platform/report/text_engine.h"

#include <algorithm>
#include <cmath>

namespace vel::report {

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string RasterisePng(Painter& painter, TextEngine& text, const Command& c, const Box& box, int page, double dpi) {
  double scale = dpi / 72.0;
  // Rounded up so no edge is cut: 10 pt at 150 dpi is 20.83, hence 21 pixels.
  int w = std::max(1, static_cast<int>(std::ceil(box.w * scale)));
  int h = std::max(1, static_cast<int>(std::ceil(box.h * scale)));
  if (static_cast<long long>(w) * h > 40LL * 1000 * 1000) return {};
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return {};
  {
    CairoPtr cr(cairo_create(s.get()));
    cairo_scale(cr.get(), scale, scale);
    // Moves the box's corner to the origin, in points because the scale is already set.
    cairo_translate(cr.get(), -box.x, -box.y);
    text.PrepareFor(cr.get());
    painter.Draw(cr.get(), c, page);
  }
  cairo_surface_flush(s.get());
  std::string png;
  if (cairo_surface_write_to_png_stream(s.get(), Append, &png) != CAIRO_STATUS_SUCCESS) return {};
  return png;
}

}  // namespace vel::report
