// Owning handles for the C objects of cairo, pango and glib.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

#include "platform/report/gfx_fwd.h"

namespace vel::report {

// These overloads drop one reference of a context or surface, while font options are not counted
// and are freed outright.
struct CairoDeleter {
  void operator()(cairo_t* p) const { cairo_destroy(p); }
  void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
  void operator()(cairo_font_options_t* p) const { cairo_font_options_destroy(p); }
};
// Only the attribute list is counted here. An attribute inserted in a list belongs to that list,
// so release it from its handle first.
struct PangoDeleter {
  void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
  void operator()(PangoAttrList* p) const { pango_attr_list_unref(p); }
  void operator()(PangoLayoutIter* p) const { pango_layout_iter_free(p); }
  void operator()(PangoAttribute* p) const { pango_attribute_destroy(p); }
};
// Takes void* because layouts, contexts and font maps are all GObjects; a borrowed one needs
// g_object_ref before it goes into a handle.
struct GObjectDeleter {
  void operator()(void* p) const { g_object_unref(p); }
};

using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using FontOptionsPtr = std::unique_ptr<cairo_font_options_t, CairoDeleter>;
using FontDescPtr = std::unique_ptr<PangoFontDescription, PangoDeleter>;
using AttrListPtr = std::unique_ptr<PangoAttrList, PangoDeleter>;
using LayoutIterPtr = std::unique_ptr<PangoLayoutIter, PangoDeleter>;
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;
using PangoContextPtr = std::unique_ptr<PangoContext, GObjectDeleter>;
using FontMapPtr = std::unique_ptr<PangoFontMap, GObjectDeleter>;

// Takes over the caller's reference without adding one, so pass a pointer released from its
// SurfacePtr.
inline SharedSurface ShareSurface(cairo_surface_t* s) { return SharedSurface(s, cairo_surface_destroy); }

// Template coordinates are millimetres; cairo works in points.
constexpr double kPtPerMm = 72.0 / 25.4;
// For example, 210 mm give about 595.28 pt.
inline double MmToPt(double mm) { return mm * kPtPerMm; }

}  // namespace vel::report
