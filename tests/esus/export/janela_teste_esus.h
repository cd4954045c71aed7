// Running an exporter window as the exporter tests do: March 2024 at the tests'
// unit, in the test client's session, in its automatic mode (Tag 1), from the hub's
// run and batch when given; and closing it when it is still shown.
#pragma once

#include "esus/export/f_esus_xml_base.h"
#include "platform/core/datetime.h"
#include "platform/ui/testclient.h"

namespace vel::esus {

inline TFiltrosESUS MarcoTesteESUS(bool somenteNaoEnviadas, bool somenteCompletas = true) {
  return {EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", somenteNaoEnviadas, somenteCompletas};
}

template <class Janela>
void ExportaTesteESUS(TestClient& c, Janela& (*janela)(), bool somenteNaoEnviadas, TExportacaoESUS* hub = nullptr,
                      int lote = 0) {
  c.Run([&] {
    Janela& f = janela();
    f.RecebeFiltros(MarcoTesteESUS(somenteNaoEnviadas));
    f.Exportacao = hub;
    f.Lote = lote;
    f.Tag = 1;
    f.ShowModal();
  });
}

inline void FechaTesteESUS(TestClient& c, const char* janela) {
  if (c.IsShown(janela)) c.Post("tmFechar", "timer", Json::object());
}

}  // namespace vel::esus
