// JPEG decoding shared by the report engine and the module's image routines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

// The largest image decoded, in pixels; anything larger is refused rather than
// allocated.
constexpr long long kMaxJpegPixels = 64LL * 1024 * 1024;

// Decodes JPEG bytes into `rgb`: rows top to bottom, three bytes (R, G, B) a pixel.
// False with `error` set (libjpeg's message, or "dimensões inválidas" for an
// empty image or one over kMaxJpegPixels) when the bytes cannot be decoded.
bool DecodeJpegRgb(std::string_view bytes, int& width, int& height, std::vector<uint8_t>& rgb, std::string& error);

}  // namespace vel
