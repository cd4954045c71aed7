/*
 * Settles what an evolution or nursing note brings with it: a unit's billing preferences are read
 * into a plain struct that feeds the choice of automatic procedure, while the death rules work
 * only on the strings and flags given to them.
 */
#include "programmes/records/u_regras_evolucao.h"

#include <algorithm>

#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_dm.h"

namespace vel {

TFaturamentoEvolucao CarregaFaturamentoEvolucao(int Unidade) {
  Tdm& d = dm();
  d.CarregaPreferencias(Unidade, "FAT_EVOLUCOES");
  TFaturamentoEvolucao f;
  f.Procedimentos = Utf8Upper(d.GetPreferencia("Procedimentos", "TRUE")) == "TRUE";
  f.RepetirFicha = Utf8Upper(d.GetPreferencia("Repetir_Ficha", "TRUE")) == "TRUE";
  f.EspecPadrao = Trim(d.GetPreferencia("Espec_Padrao", "090"));
  d.FechaPreferencias();
  return f;
}

std::string ProcedimentoAutomatico(TCampoVital campo, const TSinaisEvolucao& s, const TFaturamentoEvolucao& f,
                                   const std::vector<std::string>& existentes) {
  if (Trim(s.profissional).empty() || !f.Procedimentos || s.tipoCih != 0) return {};
  std::string proced;
  if (campo == TCampoVital::Glicemia && s.glicemia) proced = "0214010015";
  // Pressure needs both readings; one alone brings no procedure.
  if (campo == TCampoVital::Pressao && s.pressao1 && s.pressao2) proced = "0301100039";
  if (proced.empty()) return {};
  // With RepetirFicha off, a code already in existentes is not brought again: if 0301100039 is
  // there, another pressure reading returns an empty string.
  if (!f.RepetirFicha && std::find(existentes.begin(), existentes.end(), proced) != existentes.end()) return {};
  return proced;
}

bool SituacaoObito(const std::string& Situacao) { return Utf8Upper(Trim(Situacao)) == "ÓBITO"; }

TSeguimentoObito SeguimentoObito(bool Anotacao, bool Obito, const std::string& FlgFlutuante,
                                 const std::string& FlgObservacao) {
  TSeguimentoObito r;
  if (!Obito) return r;
  r.perguntaCadastro = Trim(FlgFlutuante) != "T";
  r.daAlta = !Anotacao && Trim(FlgObservacao) == "S";
  return r;
}

}  // namespace vel
