// The event channel's JSON type, declared only: the headers that forms include
// pass it by reference, and only the layer's own sources (through protocol.h)
// read or write it, so that no form compiles the JSON library.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vel {

using Json = nlohmann::json;

}  // namespace vel
