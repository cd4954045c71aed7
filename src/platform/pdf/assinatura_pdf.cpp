/*
 * Stamps the first page of a PDF, adds a signature field and writes source plus changes to the
 * destination with a CMS signature in a reserved gap. Assinar drives it all: the page's own
 * drawing is isolated before the stamp is painted, the update is written through a signing device,
 * the byte range is settled, and only then are the bytes read back, signed and put in the gap.
 * Results travel as text, "OK" or a message; once the destination has been opened, failures go
 * through Falha, which also deletes the partial file.
 */
#include "platform/pdf/assinatura_pdf.h"

#include <podofo/podofo.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/crypto/certificado.h"

namespace vel::pdf {

namespace {

using namespace PoDoFo;

// The stamp's font is loaded from this fixed path and embedded in the PDF, so the reader's machine
// need not have it.
constexpr const char* kFonte = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Room for the CMS (hexadecimal in /Contents): the signer, a chain of a few
// certificates and the signed attributes fit well inside it.
constexpr size_t kTamanhoAssinatura = 16384;

PdfString Utf8(const std::string& s) { return PdfString(reinterpret_cast<const pdf_utf8*>(s.c_str())); }

// Reads the date as local time: mktime applies the process's time zone, and tm_isdst = -1 makes it
// work out daylight saving itself. The struct counts years from 1900 and months from 0, so 17
// December 2026 becomes 126 and 11.
time_t ParaTime(TDateTime t) {
  const DateParts d = DecodeDate(t);
  const TimeParts h = DecodeTime(t);
  struct tm tm {};
  tm.tm_year = d.year - 1900;
  tm.tm_mon = d.month - 1;
  tm.tm_mday = d.day;
  tm.tm_hour = h.hour;
  tm.tm_min = h.minute;
  tm.tm_sec = h.second;
  tm.tm_isdst = -1;
  return mktime(&tm);
}

// The page's own drawing saved and restored around it, so that what is drawn after
// it starts from the page's coordinates, whatever state the drawing left behind
// (the report engine's pages leave theirs turned top-down).
void IsolaConteudo(PdfMemDocument& doc, PdfPage& pagina) {
  PdfObject* conteudo = pagina.GetContents();
  if (!conteudo) return;
  // /Contents may be one stream or an array of references to streams that readers treat as one
  // run. Both forms end up in this list, in drawing order.
  std::vector<PdfObject*> fluxos;
  if (conteudo->IsArray()) {
    for (const PdfObject& item : conteudo->GetArray())
      if (PdfObject* o = item.IsReference() ? doc.GetObjects().GetObject(item.GetReference()) : nullptr; o && o->HasStream())
        fluxos.push_back(o);
  } else if (conteudo->HasStream()) {
    fluxos.push_back(conteudo);
  }
  if (fluxos.empty()) return;
  auto reescreve = [](PdfObject& o, const std::string& antes, const std::string& depois) {
    char* buf = nullptr;
    pdf_long n = 0;
    // GetFilteredCopy hands over a decoded buffer that the caller must release with podofo_free.
    // The operators can only be added to decoded data.
    o.GetStream()->GetFilteredCopy(&buf, &n);
    std::string dados = antes + std::string(buf ? buf : "", static_cast<size_t>(n)) + depois;
    podofo_free(buf);
    o.GetStream()->Set(dados.data(), static_cast<pdf_long>(dados.size()));
  };
  if (fluxos.size() == 1) {
    // The line break before Q keeps it from joining the last token of the page's drawing.
    reescreve(*fluxos[0], "q\n", "\nQ\n");
  } else {
    // With several streams, q opens in the first and Q closes in the last, so the state is saved
    // and restored once around the whole run.
    reescreve(*fluxos.front(), "q\n", "");
    reescreve(*fluxos.back(), "", "\nQ\n");
  }
}

// Passes the message through after deleting the destination. The error_code form of remove does
// not throw on a filesystem error, so a failed deletion cannot hide the first reason.
std::string Falha(const std::string& Destino, const std::string& texto) {
  std::error_code ec;
  std::filesystem::remove(Destino, ec);
  return texto;
}

}  // namespace

std::string Assinar(const std::string& Origem, const std::string& Destino, const crypto::TCertificadoDigital& Certificado,
                    const TCarimbo& Carimbo, const std::string& NomeCampo, TDateTime Quando) {
  // The destination is truncated when opened below, while the source is still needed for the
  // update. The comparison is of the path text only.
  if (Origem == Destino) return "O PDF assinado precisa de um arquivo próprio.";
  try {
    PdfMemDocument doc;
    // The second argument loads the document for update, which WriteUpdate needs in order to
    // append.
    doc.Load(Origem.c_str(), true);
    if (doc.GetPageCount() < 1) return "O PDF não tem páginas.";
    PdfPage* pagina = doc.GetPage(0);
    const PdfRect caixa = pagina->GetMediaBox();
    // A strip 22 points high along the bottom edge: on a page 595 wide starting at 0 it runs from
    // x = 18 to 577.
    const PdfRect area(caixa.GetLeft() + 18, caixa.GetBottom() + 4, caixa.GetWidth() - 36, 22);
    PdfFont* fonte = doc.CreateFont("DejaVu Sans", false, false, false, PdfEncodingFactory::GlobalWinAnsiEncodingInstance(),
                                    PdfFontCache::eFontCreationFlags_None, true, kFonte);
    if (!fonte) return "Fonte do carimbo indisponível.";
    fonte->SetFontSize(7);
    // Must come before the painter adds the stamp, or the stamp would inherit the coordinates left
    // by the page.
    IsolaConteudo(doc, *pagina);
    {
      PdfPainter p;
      p.SetPage(pagina);
      p.SetFont(fonte);
      p.DrawText(area.GetLeft() + 3, area.GetBottom() + 12, Utf8(Carimbo.Linha1));
      p.DrawText(area.GetLeft() + 3, area.GetBottom() + 3, Utf8(Carimbo.Linha2));
      p.FinishPage();
    }
    PdfAcroForm* form = doc.GetAcroForm(true, ePdfAcroFormDefaultAppearance_None);
    // The value sets both flag bits of the PDF standard: signatures exist (1), and the file may
    // only be changed by appending (2).
    form->GetObject()->GetDictionary().AddKey(PdfName("SigFlags"), PdfObject(static_cast<pdf_int64>(3)));
    form->SetNeedAppearances(false);

    PdfOutputDevice arquivo(Destino.c_str(), true);
    PdfSignOutputDevice saida(&arquivo);
    saida.SetSignatureSize(kTamanhoAssinatura);
    PdfSignatureField campo(pagina, area, &doc);
    campo.SetFieldName(Utf8(NomeCampo));
    campo.SetSignatureReason(Utf8("Documento assinado digitalmente"));
    campo.SetSignatureDate(PdfDate(ParaTime(Quando)));
    // The field's appearance is only a thin frame, in its own coordinates from 0,0. The text was
    // already painted on the page.
    PdfXObject aparencia(PdfRect(0, 0, area.GetWidth(), area.GetHeight()), &doc);
    {
      PdfPainter p;
      p.SetPage(&aparencia);
      p.SetStrokeWidth(0.4);
      p.Rectangle(0.5, 0.5, area.GetWidth() - 1, area.GetHeight() - 1);
      p.Stroke();
      p.FinishPage();
    }
    campo.SetAppearanceStream(&aparencia);
    campo.SetSignature(*saida.GetSignatureBeacon());
    doc.WriteUpdate(&saida, true);
    if (!saida.HasSignaturePosition()) return Falha(Destino, "Não foi possível reservar o lugar da assinatura no PDF.");
    // The byte range is itself part of the signed bytes, so it has to be final before they are
    // read back.
    saida.AdjustByteRange();
    saida.Seek(0);
    std::string dados;
    char buf[65536];
    // ReadForSignature leaves out the reserved gap and returns 0 at the end, so dados holds
    // exactly what the signature covers.
    for (size_t n; (n = saida.ReadForSignature(buf, sizeof buf)) > 0;) dados.append(buf, n);
    const std::string cms = Certificado.AssinaDetached(dados);
    // Each CMS byte takes two hexadecimal characters: 5000 bytes need 10000 characters of the gap.
    if (cms.size() * 2 > saida.GetSignatureBeacon()->data().size())
      return Falha(Destino, "A assinatura não coube no espaço reservado do PDF.");
    saida.SetSignature(PdfData(cms.data(), cms.size()));
    saida.Flush();
    return "OK";
  } catch (const PdfError& e) {
    return Falha(Destino, std::string("Erro ao assinar o PDF: ") + PdfError::ErrorMessage(e.GetError()));
  } catch (const std::exception& e) {
    return Falha(Destino, e.what());
  }
}

}  // namespace vel::pdf
