// The decisions of an evolution or nursing-note entry that do not need a screen:
// which automatic procedure a left vital-sign box brings, and what follows the
// save of an entry whose situation is death.
#pragma once

#include <string>
#include <vector>

namespace vel {

// The unit's billing defaults of the entries (preference section FAT_EVOLUCOES).
struct TFaturamentoEvolucao {
  bool Procedimentos = true;        // "Procedimentos"
  bool RepetirFicha = true;         // "Repetir_Ficha"
  std::string EspecPadrao = "090";  // "Espec_Padrao"
};
// Reads the section for the working unit (stored under the unit's code).
TFaturamentoEvolucao CarregaFaturamentoEvolucao(int Unidade);

enum class TCampoVital { Glicemia, Pressao };

struct TSinaisEvolucao {
  std::string profissional{};
  bool glicemia = false, pressao1 = false, pressao2 = false;
  int tipoCih = 0;
};

// The procedure the box brings ("" for none). `existentes` are the codes already
// there: the sheet's production read at insert and the entry's own rows for an
// evolution, the note's own rows for a nursing note.
std::string ProcedimentoAutomatico(TCampoVital campo, const TSinaisEvolucao& s, const TFaturamentoEvolucao& f,
                                   const std::vector<std::string>& existentes);

// Whether the situation shown is death.
bool SituacaoObito(const std::string& Situacao);

struct TSeguimentoObito {
  bool perguntaCadastro = false;  // ask to record the death in the patient register
  bool daAlta = false;            // discharge the sheet from observation, in the save
  bool operator==(const TSeguimentoObito&) const = default;
};
TSeguimentoObito SeguimentoObito(bool Anotacao, bool Obito, const std::string& FlgFlutuante,
                                 const std::string& FlgObservacao);

}  // namespace vel
