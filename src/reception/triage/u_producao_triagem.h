// The automatic production rows of a triage entry, built once for the screens that
// record vital signs (the triage screen, the embracement screen): which procedures
// a left box brings, each once, by the unit's billing defaults (FAT_ACOLHIMENTO)
// and the screen's options, and how they are appended to the entry's production
// dataset. What differs between the screens is a parameter.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vel {

class TClientDataSet;
class TDataSet;

// The unit's billing defaults and the existence checks made when the screen opens.
struct TParametrosProducao {
  bool Sinais = true;  // Sinais_Vitais
  bool APS = true;     // Sinais_APS and procedure 0301100250 exists
  std::string ProcEscuta = "0301040079";
  std::string ProcRisco = "0301060118";
  std::string EspecPadrao = "090";
  bool EspecPadraoCadastrada = true;  // EspecPadrao exists in ESPECIALIDADES
  bool LancaClassificacao = true;     // procedure 0301060118 exists
  bool ProcAutomatico = true;         // "Lançar à partir da informação dos Dados Vitais"
  bool ProcClassificacao = true;      // "Acolhimento com Classificação de Risco"
  bool EscutaComNome = true;          // ProcEscuta exists in CADPROCED with a name
  // The risk row asks for the triage specialty (a screen that does not falls back
  // to EspecPadrao).
  bool RiscoExigeEspecialidade = true;
};

// Which box was left (or the save, which runs the vital-sign boxes again).
enum class TGatilhoProducao { Medidas, Pressao, Glicemia, Especialidade, Risco, Salvar };

// What the sheet shows: "filled" means the box is not empty.
struct TSinaisTriagem {
  bool peso = false, altura = false, temperatura = false, pressao1 = false, pressao2 = false, glicemia = false;
  bool risco = false;
  std::string profissional, especialidade;
  int tipoCih = 0;  // the plan's hospital-communication type (0 without plan)
};

struct TLinhaAutomatica {
  std::string procedimento, especialidade;
  bool operator==(const TLinhaAutomatica&) const = default;
};

// The rows to append, in order, leaving out the codes the sheet already has.
std::vector<TLinhaAutomatica> ProcedimentosAutomaticos(TGatilhoProducao gatilho, const TSinaisTriagem& s,
                                                       const TParametrosProducao& p,
                                                       const std::vector<std::string>& existentes);

// What the triage's sheet row (cdsTri) shows.
TSinaisTriagem SinaisTriagem(TDataSet& t);

// Whether the specialty is in the register (ESPECIALIDADES).
bool EspecialidadeCadastrada(const std::string& codigo);

// Appends the automatic rows to an entry's production dataset, each posted at once.
// A refused row stays open with its message and follows the triage's professional
// and specialty: it is posted again once either changes, or by a save, and waits
// quietly meanwhile instead of repeating its refusal on every box; the boxes left
// meanwhile bring their rows once it goes through.
class TLancamentoAutomatico {
 public:
  // The rows to append for one box, leaving out the codes the entry already has; a
  // row without specialty is posted without one (its post says what is missing).
  using TRegras = std::function<std::vector<TLinhaAutomatica>(int gatilho, const std::vector<std::string>& existentes)>;

  // The rows the box brings; false while a refused row waits or was refused again.
  // The save's trigger posts the open row whatever changed (its refusal throws).
  bool Lanca(TClientDataSet& enf, TGatilhoProducao gatilho, const TSinaisTriagem& s, const TParametrosProducao& p);
  // Before a save posts the open row: a refused automatic one takes the triage's
  // professional and specialty and is posted (its refusal throws), with the rows of
  // the boxes that waited; false when one of those is refused.
  bool AntesDeGravar(TClientDataSet& enf, const TSinaisTriagem& s, const TParametrosProducao& p);

  // The same for a screen with rules of its own, its boxes numbered by the screen;
  // `salvar` posts the open row whatever changed.
  bool Lanca(TClientDataSet& enf, int gatilho, bool salvar, const TSinaisTriagem& s, const TRegras& regras);
  bool AntesDeGravar(TClientDataSet& enf, const TSinaisTriagem& s, const TRegras& regras);

 private:
  void Acompanha(TClientDataSet& enf, const TSinaisTriagem& s);
  bool Segue(TClientDataSet& enf, std::vector<int> gatilhos, const TSinaisTriagem& s, const TRegras& regras);
  bool recusada_ = false;                     // the open row is an automatic one its post refused
  std::string profissional_, especialidade_;  // the triage's when it was refused
  std::vector<int> adiados_;                  // boxes left while it waited
};

// The HIPERDIA question after a save: the systolic pressure typed in cmHg (above 14
// and below 100) or in mmHg (above 140 and below 999), or capillary glycaemia above 100.
bool AlertaHiperdia(double pressao1, double glicemia);

}  // namespace vel
