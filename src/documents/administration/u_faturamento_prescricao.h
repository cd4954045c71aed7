// Billing of administered doses: the unit's settings (preference section
// "FAT_PRESCRICOES", the working unit's code as the user key) and the procedure and
// specialty a dose is billed with.
#pragma once

#include <set>
#include <string>

namespace vel {

struct TParametrosFatPrescricao {
  bool Medicamentos = true;
  std::string ProcMedicamento = "0301100012";
  std::string EspecPadrao = "091";
  bool Servicos = true;
  bool RepetirFicha = true;
  bool RepetirAto = true;
  // Billing applies to a sheet whose health plan is of CIH type 0 (or none).
  bool Aplica(int TipoCih) const { return (Medicamentos || Servicos) && TipoCih == 0; }
};

inline constexpr const char* kSecaoFatPrescricoes = "FAT_PRESCRICOES";
inline constexpr const char* kProcMedicamentoPadrao = "0301100012";

TParametrosFatPrescricao LeParametrosFatPrescricao(int Unidade);

// What one dose bills: Procedimento empty means no production row.
struct TFaturamentoDose {
  std::string Procedimento, Especialidade;
};
// A medicine (Cadpro not blank) while medicines are billed: its own procedure, else
// the unit's default, else "0301100012". Otherwise a service's procedure while services
// are billed. The specialty is the confirmation's (EspecOk), else the unit's default,
// else the service's own.
TFaturamentoDose FaturamentoDose(const TParametrosFatPrescricao& P, const std::string& Cadpro,
                                 const std::string& Procedimento, const std::string& EspecServico,
                                 const std::string& EspecOk);

// Whether a dose's procedure is billed, given those of the sheet's production rows and
// those billed so far in this confirmation.
bool FaturaProcedimento(const TParametrosFatPrescricao& P, const std::string& Procedimento,
                        const std::set<std::string>& DaFicha, const std::set<std::string>& DoAto);

}  // namespace vel
