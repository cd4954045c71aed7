// The rich text of report items: plain UTF-8 with <b>, <i>, <size=N> (points)
// and <br>, their closing tags, and the entities &lt; &gt; &amp;. Anything else
// prints as written, so a stray "<" in a patient's notes is just a character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/report/text_engine.h"

namespace vel::report {

struct RichText {
  std::string text;
  std::vector<TextRun> runs;
};

RichText ParseRichText(std::string_view markup);

}  // namespace vel::report
