// cairo's types as cairo itself declares them, for headers that only pass them
// along: a file that reads a rendered document does not compile cairo and pango.
#pragma once

#include <memory>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vel::report {

// Images are shared between the pages that show them (a logo on every page is
// decoded once and embedded once).
using SharedSurface = std::shared_ptr<cairo_surface_t>;

}  // namespace vel::report
