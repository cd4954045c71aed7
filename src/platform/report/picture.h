// A picture drawn in memory with cairo (lines, dots, texts, other pictures) and
// written as PNG: the charts that screens draw themselves and print.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/report/template.h"

namespace vel::report {

class Picture {
 public:
  // White, width x height pixels.
  Picture(int width, int height);
  // A PNG picture; throws std::runtime_error when the bytes are not one.
  static Picture FromPng(std::string_view png);
  Picture(Picture&&) noexcept;
  Picture& operator=(Picture&&) noexcept;
  ~Picture();

  int Width() const;
  int Height() const;

  void FillRect(double x, double y, double w, double h, Color c);
  void StrokeRect(double x, double y, double w, double h, Color c, double width = 1);
  void Line(double x1, double y1, double x2, double y2, Color c, double width = 1, bool dashed = false);
  void Polyline(const std::vector<std::pair<double, double>>& points, Color c, double width = 1.5);
  // A filled dot in the box (x, y, w, h), with a darker ring.
  void Dot(double x, double y, double w, double h, Color fill, Color ring);
  enum class Align { Left, Center, Right };
  void Text(double x, double y, std::string_view utf8, double size, Color c, bool bold = false, Align a = Align::Left,
            bool vertical = false);
  // Paints another picture with its top-left corner at (x, y).
  void Draw(const Picture& other, double x, double y);

  std::string Png() const;
  // The same picture written quickly (no row filters, the fastest compression,
  // its colours without alpha): small pictures drawn for each request, where the
  // encoding would cost more than the drawing.
  std::string PngRapido() const;
  Color PixelAt(int x, int y) const;

 private:
  struct Impl;
  explicit Picture(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vel::report
