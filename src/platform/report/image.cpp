#include "platform/report/image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace vel::report {

namespace {

struct PngReader {
  std::string_view data;
  size_t pos = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  if (r->data.size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data.data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

SharedSurface DecodePng(std::string_view bytes, std::string* error) {
  PngReader r{bytes};
  SurfacePtr s(cairo_image_surface_create_from_png_stream(ReadPng, &r));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    *error = "imagem PNG danificada";
    return nullptr;
  }
  return ShareSurface(s.release());
}

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegExit(j_common_ptr cinfo) {
  auto* e = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, e->message);
  std::longjmp(e->jump, 1);
}

// Decodes into `pixels` (cairo RGB24 rows). No C++ object with a destructor lives
// between setjmp and the calls that may jump back to it.
bool DecodeJpegInto(std::string_view bytes, std::vector<uint32_t>& pixels, int& w, int& h, std::string& err) {
  jpeg_decompress_struct cinfo;
  JpegError jerr;
  cinfo.err = jpeg_std_error(&jerr.mgr);
  jerr.mgr.error_exit = JpegExit;
  jerr.message[0] = 0;
  // volatile: its value must survive the jump back.
  JSAMPLE* volatile row = nullptr;
  if (setjmp(jerr.jump)) {
    jpeg_destroy_decompress(&cinfo);
    std::free(row);
    err = jerr.message;
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  w = static_cast<int>(cinfo.output_width);
  h = static_cast<int>(cinfo.output_height);
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > 64LL * 1024 * 1024) {
    jpeg_destroy_decompress(&cinfo);
    err = "dimensões inválidas";
    return false;
  }
  pixels.resize(static_cast<size_t>(w) * h);
  row = static_cast<JSAMPLE*>(std::malloc(static_cast<size_t>(w) * 3));
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPLE* rows[1] = {row};
    int y = static_cast<int>(cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, rows, 1);
    uint32_t* dst = pixels.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x)
      dst[x] = (uint32_t(row[3 * x]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x + 2];
  }
  std::free(row);
  row = nullptr;
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

SharedSurface DecodeJpeg(std::string_view bytes, std::string* error) {
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  std::string err;
  if (!DecodeJpegInto(bytes, pixels, w, h, err)) {
    *error = "imagem JPEG danificada" + (err.empty() ? std::string() : " (" + err + ")");
    return nullptr;
  }
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    *error = "imagem grande demais";
    return nullptr;
  }
  cairo_surface_flush(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < h; ++y) std::memcpy(data + y * stride, pixels.data() + static_cast<size_t>(y) * w, w * 4u);
  cairo_surface_mark_dirty(s.get());
  // The PDF takes the original JPEG stream instead of re-encoding the pixels.
  auto* copy = static_cast<unsigned char*>(std::malloc(bytes.size()));
  if (copy) {
    std::memcpy(copy, bytes.data(), bytes.size());
    cairo_surface_set_mime_data(s.get(), CAIRO_MIME_TYPE_JPEG, copy, bytes.size(), std::free, copy);
  }
  return ShareSurface(s.release());
}

}  // namespace

SharedSurface DecodeImage(std::string_view bytes, std::string* error) {
  if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return DecodePng(bytes, error);
  if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
    return DecodeJpeg(bytes, error);
  *error = bytes.empty() ? "imagem vazia" : "formato de imagem não suportado (use JPEG ou PNG)";
  return nullptr;
}

}  // namespace vel::report
