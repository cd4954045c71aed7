// The panel's stored results: at opening and at every period change each indicator's
// last result is read straight from its ARQUIVOS_PREVINE bytes into its master (no
// file in the session folder), its filter lists are rebuilt from the loaded rows and
// its tile shows the percentage; a damaged result closes only that indicator.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include "data/u_funcoes_texto.h"
#include "frame/u_dm.h"
#include "indicators/f_painel_indicadores.h"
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

void TfrmESUS_Painel_Indicadores::CarregaFiltros(int n) {
  TAbaIndicador& a = Aba(n);
  // Code column (it must hold a digit), item column, list, whether the code is the value.
  struct TParAba {
    const char *Codigo, *Nome;
    TComboBox* Lista;
    bool Valor;
  };
  std::vector<TParAba> pares = {{"CD_UNIDADE_FA", "NM_UNIDADE_FA", &a.cbUnidade_FA, true},
                                {"CD_MEDICO_FA", "NM_MEDICO_FA", &a.cbMedico_FA, true},
                                {"INE_MEDICO_FA", "INE_MEDICO_FA", &a.cbINE_FA, false}};
  if (a.cbINE_Pred) pares.push_back({"INE_PREDOMINANTE", "INE_PREDOMINANTE", &*a.cbINE_Pred, false});
  pares.push_back({"CD_UNIDADE", "NM_UNIDADE", &a.cbUnidade, true});
  pares.push_back({"CD_AGENTE", "NM_AGENTE", &a.cbAgente, true});
  pares.push_back({"INE_AGENTE", "INE_AGENTE", &a.cbINE, false});
  if (a.cbUnidade_FO) pares.push_back({"CD_UNIDADE_FO", "NM_UNIDADE_FO", &*a.cbUnidade_FO, true});

  TClientDataSet& m = *dmInd().Mestre(n);
  struct TCampos {
    TField *Codigo, *Nome;
    TComboBox* Lista;
    bool Valor;
    std::unordered_set<std::string> Itens;
  };
  std::vector<TCampos> campos;
  for (const TParAba& p : pares) {
    TField* c = m.FindField(p.Codigo);
    TField* nome = m.FindField(p.Nome);
    if (!c || !nome) continue;  // a result stored before the column existed
    TCampos k{c, nome, p.Lista, p.Valor, {}};
    for (const std::string& i : p.Lista->Items()) k.Itens.insert(i);
    campos.push_back(std::move(k));
  }
  // Walking the rows must not reload the detail at every one.
  auto rolagem = std::move(m.AfterScroll);
  m.AfterScroll = nullptr;
  try {
    m.DisableControls();
    for (m.First(); !m.Eof(); m.Next()) {
      for (TCampos& k : campos) {
        const std::string digitos = SomenteNumeros(k.Codigo->AsString());
        if (digitos.empty()) continue;
        std::string item = k.Nome->AsString();
        if (!k.Itens.insert(item).second) continue;
        int64_t valor = 0;
        if (k.Valor && !TryStrToInt64(digitos, valor)) valor = 0;
        k.Lista->AddItem(std::move(item), valor);
      }
    }
    m.EnableControls();
  } catch (...) {
    m.EnableControls();
    m.AfterScroll = std::move(rolagem);
    throw;
  }
  m.AfterScroll = std::move(rolagem);
  m.First();
}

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
