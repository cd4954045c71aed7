// Repeating an earlier consultation into the one on screen: the patient's earlier
// concluded sheets of the specialties this one may see, each SOAP section copying
// its values from the sheet the list stands on, with what the section held before
// kept so that it can be put back, and the section's "Limpar dados".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"

namespace vel {

// The sections, as the list's Tag holds them (the eye screen's complementary exams
// are its fifth panel, kept apart from the clinical triage).
enum TSecaoRepeticao { srSubjetivo = 1, srObjetivo = 2, srAvaliacao = 3, srPlano = 4, srTriagem = 5, srComplementos = 6 };
inline constexpr int kSecoesRepeticao = 7;

// The earlier sheets (oldest first; one date by hour and number): parameters
// NMATRICULA, CD_UNIDADE, NFICHA, CD_ESPEC and, when only the professional's own,
// CD_MEDICO. Oftalmo: each row also brings its eye record's exams, named O_ + column.
// Antiga: the older eye screen's list, the same specialty only (no table of the
// specialties a specialty may see).
std::string SQLConsultasAnteriores(bool SomenteMeus, bool Oftalmo = false, bool Antiga = false);
// The eye record's columns a section of the eye screen clears and whose editors it
// locks while browsing (the final refraction is in none). Antiga: the older eye
// screen's two sections, the assessment (its " Consulta ") with the final
// refraction and without the retinal mapping, the complements with the HRT.
std::vector<const char*> ColunasLimpasOftalmo(TSecaoRepeticao Secao, bool Antiga = false);

struct TDadosRepeticao {
  TClientDataSet* Ficha = nullptr;  // the sheet in consultation
  TClientDataSet* CIDs = nullptr;   // its ICD-10 list
  TClientDataSet* CIAPs = nullptr;  // its ICPC list
  // The dental screens: the subjective section without the triage values, the
  // objective with the oral-health surveillance marks and the plan with the two
  // outcome marks, both of the sheet's e-SUS row.
  TClientDataSet* ESUS = nullptr;
  bool Odonto = false;
  // The eye screen: its eye record. The subjective and plan take only their texts,
  // the assessment also the eye exams, the complements only eye exams.
  TClientDataSet* Oftalmo = nullptr;
  // The older eye screen (with Oftalmo): the same specialty only; the assessment
  // also takes the final refraction and the free conduct text (CONDUTA_EXTENSAO) and
  // replaces the diagnoses only by an earlier sheet that has some; the complements
  // also take the HRT; clearing the assessment keeps the retinal mapping.
  bool OftalmoAntigo = false;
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
  bool guardou_[kSecoesRepeticao] = {};
  std::map<std::string, std::optional<std::string>> valores_[kSecoesRepeticao], esus_[kSecoesRepeticao],
      oftalmo_[kSecoesRepeticao];
  TDataPacket cids_, ciaps_;
  void Edita(TClientDataSet& ds);
};

}  // namespace vel
