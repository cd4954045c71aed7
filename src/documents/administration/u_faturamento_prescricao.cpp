/*
 * Settles in three steps what an administered dose bills: the unit's settings are read, the dose
 * is given a procedure and a specialty, and a repeated procedure may be held back. Only the first
 * step touches the preferences.
 */
#include "documents/administration/u_faturamento_prescricao.h"

#include "data/utf8.h"
#include "frame/u_dm.h"

namespace vel {

TParametrosFatPrescricao LeParametrosFatPrescricao(int Unidade) {
  Tdm& d = dm();
  TParametrosFatPrescricao p;
  d.CarregaPreferencias(Unidade, kSecaoFatPrescricoes);
  // Only TRUE, in upper or lower case, switches an option on; TRUE is also the default passed for
  // the reading.
  auto sim = [&](const char* chave) { return UpperCase(d.GetPreferencia(chave, "TRUE")) == "TRUE"; };
  p.Medicamentos = sim("Medicamentos");
  p.ProcMedicamento = Trim(d.GetPreferencia("Med_Proc_Padrao", kProcMedicamentoPadrao));
  p.EspecPadrao = Trim(d.GetPreferencia("Espec_Padrao", "091"));
  p.Servicos = sim("Servicos");
  p.RepetirFicha = sim("Repetir_Ficha");
  p.RepetirAto = sim("Repetir_Ato");
  d.FechaPreferencias();
  return p;
}

TFaturamentoDose FaturamentoDose(const TParametrosFatPrescricao& P, const std::string& Cadpro,
                                 const std::string& Procedimento, const std::string& EspecServico,
                                 const std::string& EspecOk) {
  TFaturamentoDose r;
  r.Especialidade = Trim(EspecOk).empty() ? Trim(P.EspecPadrao) : Trim(EspecOk);
  const std::string proc = Trim(Procedimento);
  if (!Trim(Cadpro).empty() && P.Medicamentos) {
    r.Procedimento = !proc.empty()                      ? proc
                     : !Trim(P.ProcMedicamento).empty() ? Trim(P.ProcMedicamento)
                                                        : kProcMedicamentoPadrao;
  } else if (!proc.empty() && P.Servicos) {
    r.Procedimento = proc;
    // Reached only when the confirmation and the unit both leave the specialty blank; with 091 as
    // the unit's default, the service's own is not used.
    if (r.Especialidade.empty()) r.Especialidade = Trim(EspecServico);
  }
  return r;
}

bool FaturaProcedimento(const TParametrosFatPrescricao& P, const std::string& Procedimento,
                        const std::set<std::string>& DaFicha, const std::set<std::string>& DoAto) {
  if (Procedimento.empty()) return false;
  // With RepetirFicha off and 0301100012 already in DaFicha, that procedure is refused. Both sets
  // are only read, so the caller keeps them up to date.
  if (!P.RepetirFicha && DaFicha.count(Procedimento)) return false;
  if (!P.RepetirAto && DoAto.count(Procedimento)) return false;
  return true;
}

}  // namespace vel
