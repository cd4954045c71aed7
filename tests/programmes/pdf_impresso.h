// The text of the print the viewer shows (pdftotext of its PDF), the viewer then closed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/ui/session.h"
#include "platform/ui/testclient.h"
#include "reports/framework/f_impressao.h"

namespace vel::test {

inline std::string Comando(const std::string& cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

inline std::string TextoDoPdf(const std::string& arquivo) {
  return Comando("pdftotext -layout '" + arquivo + "' - 2>/dev/null");
}

// Empty when no viewer is open.
inline std::string TextoImpresso(TestClient& c) {
  if (c.TopForm() != "frmImpressao") return {};
  std::string arquivo;
  c.Run([&] {
    for (TComponent* x : Session::Current().Root().Components())
      if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
  });
  c.Click("frmImpressao.btnSair");
  return arquivo.empty() ? std::string() : TextoDoPdf(arquivo);
}

}  // namespace vel::test
