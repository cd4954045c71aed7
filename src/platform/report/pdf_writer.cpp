#include "platform/report/pdf_writer.h"

#include <cairo-pdf.h>

#include "platform/core/datetime.h"
#include "platform/report/errors.h"
#include "platform/core/files.h"
#include "platform/report/output_file.h"
#include "platform/report/painter.h"
#include "platform/text/format.h"
#include "platform/report/gfx.h"
#include "platform/report/text_engine.h"

namespace vel::report {

std::string WritePdf(const Document& doc, const std::string& path, const PdfInfo& info) {
  if (doc.pages.empty()) throw EReportError("O relatório não gerou nenhuma página.");
  std::string target = WithExtension(path, ".pdf");
  WriteFileAtomically(target, [&](const std::string& tmp) {
    SurfacePtr surface(cairo_pdf_surface_create(tmp.c_str(), doc.width, doc.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
      throw EReportError("Não foi possível criar o arquivo PDF \"" + target +
                         "\": " + cairo_status_to_string(cairo_surface_status(surface.get())));
    std::string title = !info.title.empty() ? info.title : !doc.title.empty() ? doc.title : doc.name;
    std::string author = !info.author.empty() ? info.author : doc.author;
    if (!title.empty()) cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    if (!author.empty()) cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, author.c_str());
    if (!info.subject.empty())
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT, info.subject.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Velantrio");
    std::string created = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", Now());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, created.c_str());

    TextEngine text;
    Painter painter(doc, text, true);
    {
      CairoPtr cr(cairo_create(surface.get()));
      for (size_t i = 0; i < doc.pages.size(); ++i) {
        // An opaque white page first: cairo's PDF surface adds every drawing's
        // box to a region of what it may draw natively, and with that region one
        // rectangle from the start each addition is a check; with a region of
        // hundreds of separate cell boxes each addition rebuilt it, which cost
        // more than drawing the page's texts.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        painter.DrawPage(cr.get(), static_cast<int>(i));
        cairo_show_page(cr.get());
      }
      if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw EReportError(std::string("Erro ao desenhar o PDF: ") + cairo_status_to_string(cairo_status(cr.get())));
    }
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
      throw EReportError("Não foi possível gravar o arquivo PDF \"" + target +
                         "\": " + cairo_status_to_string(cairo_surface_status(surface.get())));
  });
  return target;
}

}  // namespace vel::report
