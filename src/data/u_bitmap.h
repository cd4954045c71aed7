// TBitmap: an RGB image in memory, for the images the module shrinks and sends by
// e-mail and to the browser (photos arrive as JPEG or PNG).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

struct TRGB {
  uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TRGB&) const = default;
};

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height) { SetSize(width, height); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);  // new pixels are black
  bool Empty() const { return width_ == 0 || height_ == 0; }

  TRGB& Pixel(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const TRGB& Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // PNG or JPEG, told apart by their signatures; EConvertError-like vel::Exception
  // ("Imagem inválida") on anything else.
  void LoadFromStream(std::string_view bytes);
  void LoadFromFile(const std::string& path);
  // A 24-bit BMP file image (bottom-up rows padded to four bytes).
  std::string SaveToBMP() const;
  std::string SaveToPNG() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TRGB> pixels_;
};

}  // namespace vel
