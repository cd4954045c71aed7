// Pictures of reports: JPEG and PNG bytes decoded into cairo surfaces. A JPEG
// keeps its bytes on the surface so that the PDF embeds it as it is.
#pragma once

#include <string>
#include <string_view>

#include "platform/report/gfx.h"

namespace vel::report {

// nullptr with *error set (Portuguese) when the bytes are not a JPEG or PNG
// image or are damaged.
SharedSurface DecodeImage(std::string_view bytes, std::string* error);

}  // namespace vel::report
