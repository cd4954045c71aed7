// The document tabs of the consultation's plan: the sheet's prescriptions,
// prescriptions for administration, certificates, SADT's, guides, orientations and
// LME's, each listed with its counter ("Receitas (3)") and driven by one protocol:
// the tab prepares the shared datasets its editor works on and opens the editor
// with Tag 1 (insert) or 2 (edit); deletion removes the document and its child rows
// in one transaction, children first; printing hands the keys to the kind's print
// module. The controls are made on the host screen, inside its plan page control,
// so that they answer by name as the screen's own (tsPReceitas, dbgReceitas,
// btnReceita_Incluir ...).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TClientDataSet;
class TForm;
class TPageControl;

// What a deletion reads: a dataset of the shared module (or the screen's own, with
// its provider) and its query.
struct TLeituraExclusao {
  TClientDataSet* cds = nullptr;
  std::string sql;
  std::vector<std::pair<const char*, Variant>> params;
};
// Reads the document, then its children (whose queries may take the document's own
// key, so they are asked for after it is read; each read tried once more when it
// raises), deletes every row of every child and then the document, and saves them
// in one transaction, children first. Reading or deleting errors reach the caller;
// a refused save is told by the shared error handling and leaves everything as it
// was. The number of refused records.
int ExcluiDocumento(const TLeituraExclusao& Documento, const std::function<std::vector<TLeituraExclusao>()>& Filhos = {});

enum class TTipoDocumento { Receitas, Prescricoes, Atestados, SADTs, Guias, Orientacoes, LMEs };
inline constexpr int kTiposDocumento = 7;

class TAbasDocumentos {
 public:
  // Direto: "Direto para Impressora" of the screen; Mudou runs after every list refresh
  // that an action caused (the plan summary).
  // Sem: kinds the screen does not offer (no tab, never read).
  TAbasDocumentos(TForm& Tela, TPageControl& Paginas, std::function<bool()> Direto, std::function<void()> Mudou,
                  std::vector<TTipoDocumento> Sem = {});
  ~TAbasDocumentos();

  // The refresh of one kind: its list, caption and buttons.
  void Atualiza(TTipoDocumento Tipo);
  // Every kind, in the screen's loading order.
  void AtualizaTodas();
  void Incluir(TTipoDocumento Tipo);
  void Alterar(TTipoDocumento Tipo);
  void Excluir(TTipoDocumento Tipo);
  void Imprimir(TTipoDocumento Tipo);
  void Layout(TTipoDocumento Tipo);
  // The prescriptions for administration with the print menu's choice: 0 "Todas",
  // 1 "Somente Medicamentos", 2 "Somente Serviços".
  void ImprimirPrescricao(int Filtro);

  // The screen's own child datasets of a deletion (saved through the shared module's
  // providers).
  TClientDataSet& cdsItRec();
  TClientDataSet& cdsACIt();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace vel
