// The panel's stored results: at opening and at every period change each indicator's
// last result is read straight from its ARQUIVOS_PREVINE bytes into its master (no
// file in the session folder), its filter lists are rebuilt from the loaded rows and
// its tile shows the percentage; a damaged result closes only that indicator.
#include <algorithm>
#include <exception>
#include <filesystem>

#include "frame/u_dm.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/f_painel_indicadores_listas.h"
#include "indicators/u_dm_indicadores.h"
#include "model/u_classe_arquivos_previne.h"
#include "platform/db/data_packet_stream.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

constexpr const char* kPassoCarga[] = {"Carregando gestantes", "Carregando gestantes", "Carregando gestantes",
                                       "Carregando mulheres",  "Carregando crianças",  "Carregando hipertensos",
                                       "Carregando diabéticos"};

}  // namespace

std::string TfrmESUS_Painel_Indicadores::PassoCarga(int n) { return kPassoCarga[std::clamp(n, 1, 7) - 1]; }

// The same lists as a computation leaves: sorted, the agents' and professionals'
// codes kept as text beside their names, so a loaded result filters as a computed one.
void TfrmESUS_Painel_Indicadores::CarregaFiltros(int n) { Listas->CarregaFiltros(n); }

bool TfrmESUS_Painel_Indicadores::CarregaUltimaPrevia(int n) {
  const std::string caminho = NomeArquivoCache("I" + std::to_string(n));
  // One read of the stored result: none or empty, nothing to load.
  std::string bytes, data;
  if (!LeCache(caminho, &bytes, &data)) return false;
  TClientDataSet& m = *dmInd().Mestre(n);
  TAbaIndicador& a = Aba(n);
  try {
    // A file left by an older session is never read; the bytes come from the table.
    std::error_code erro;
    std::filesystem::remove(caminho, erro);
    MostraCarregando();
    lblIndicador.SetCaption("I" + std::to_string(n) + ": Carregando última prévia");
    lblProgresso.SetCaption(PassoCarga(n));
    Session::Current().FlushNow();
    a.pnCache.SetVisible(true);
    a.lblCache.SetCaption("     Indicador calculado em " + data);
    LoadDataPacket(m, bytes);
    lblProgresso.SetCaption("Carregando filtros");
    CarregaFiltros(n);
    lblProgresso.SetCaption("Calculando");
    MostraResultado(n);
    return true;
  } catch (const std::exception&) {
    dm().cdsGet_Data.Close();
    m.Close();
    a.pnCache.SetVisible(false);
    tsPainel.SetTabVisible(true);
    pgcDetalhes.SetActivePage(&tsPainel);
    return false;
  }
}

void TfrmESUS_Painel_Indicadores::CarregaUltimasPrevias() {
  for (int n = 7; n >= 1; --n) CarregaUltimaPrevia(n);
}

void TfrmESUS_Painel_Indicadores::MostraIndicadorCache(int n) {
  TClientDataSet* m = dmInd().Mestre(n);
  if (!m || !m->Active() || m->IsEmpty()) return;
  tsPainel.SetTabVisible(false);
  TAbaIndicador& a = Aba(n);
  a.ts.SetTabVisible(true);
  pgcDetalhes.SetActivePage(&a.ts);
  a.dbgMestre.Refresh();
  Session::Current().FlushNow();
}

}  // namespace vel
