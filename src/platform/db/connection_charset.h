// The character set of the data layer's attachments.
#pragma once

#include <string>

namespace vel {

// The character set the attachments to `location` take: "WIN1252", the database's
// own, for a WIN1252 database (and for one not attached yet), its texts converted
// from and to UTF-8 by the data layer instead of the engine; "UTF8" for a database of
// any other character set. Learnt by the first attachment to it.
std::string ConnectionCharset(const std::string& location);

}  // namespace vel
