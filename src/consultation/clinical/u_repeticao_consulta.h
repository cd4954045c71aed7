// Repeating an earlier consultation into the one on screen: the patient's earlier
// concluded sheets of the specialties this one may see, each SOAP section copying
// its values from the sheet the list stands on, with what the section held before
// kept so that it can be put back, and the section's "Limpar dados".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/db/clientdataset.h"

namespace vel {

// The sections, as the list's Tag holds them.
enum TSecaoRepeticao { srSubjetivo = 1, srObjetivo = 2, srAvaliacao = 3, srPlano = 4, srTriagem = 5 };

// The earlier sheets (oldest first; one date by hour and number): parameters
// NMATRICULA, NFICHA, CD_ESPEC and, when only the professional's own, CD_MEDICO.
std::string SQLConsultasAnteriores(bool SomenteMeus);

struct TDadosRepeticao {
  TClientDataSet* Ficha = nullptr;  // the sheet in consultation
  TClientDataSet* CIDs = nullptr;   // its ICD-10 list
  TClientDataSet* CIAPs = nullptr;  // its ICPC list
  // The dental screens: the subjective section without the triage values, the
  // objective with the oral-health surveillance marks and the plan with the two
  // outcome marks, both of the sheet's e-SUS row.
  TClientDataSet* ESUS = nullptr;
  bool Odonto = false;
};

class TRepeticaoConsulta {
 public:
  explicit TRepeticaoConsulta(TDadosRepeticao Dados);

  // The earlier sheets, Tag = the section that moved it last.
  TClientDataSet cdsHistorico{nullptr, "cdsHistorico"};
  // Which diagnosis list the screen shows (only that one is copied).
  bool CIDVisivel = true, CIAPVisivel = false;
  // After every copy into the sheet (the screen's date and counter).
  std::function<void()> AposCopia;

  // Opens the list when closed; with rows the list goes to its last sheet and copies
  // it into the section (true); empty, nothing is copied (false).
  bool Abre(TSecaoRepeticao Secao, bool SomenteMeus);
  void Fecha() { cdsHistorico.Close(); }
  // A new consultation: the list closed and nothing kept.
  void Reinicia();
  // One sheet back (-1) or forward (+1), copied into the section.
  void Move(TSecaoRepeticao Secao, int Passo);
  // The current earlier sheet's values of the section into the sheet on screen.
  void Copia(TSecaoRepeticao Secao);
  // Keeps the section's values (the diagnosis lists posted and kept whole).
  void Guarda(TSecaoRepeticao Secao);
  // Writes back what Guarda kept; a section never kept is left as it is.
  void Restaura(TSecaoRepeticao Secao);
  // Clears the section's values (the plan keeps its risk stratification; the
  // assessment loses every diagnosis row).
  void Limpa(TSecaoRepeticao Secao);
  // "n/m" of the list.
  std::string Contador() const;

 private:
  TDadosRepeticao d_;
  bool guardou_[6] = {};
  std::map<std::string, std::optional<std::string>> valores_[6], esus_[6];
  TDataPacket cids_, ciaps_;
  void Edita(TClientDataSet& ds);
};

}  // namespace vel
