#include "reception/triage/u_producao_triagem.h"

#include <algorithm>

#include "data/utf8.h"

namespace vel {

std::vector<TLinhaAutomatica> ProcedimentosAutomaticos(TGatilhoProducao gatilho, const TSinaisTriagem& s,
                                                       const TParametrosProducao& p,
                                                       const std::vector<std::string>& existentes) {
  std::vector<TLinhaAutomatica> r;
  std::vector<std::string> ja = existentes;
  auto poe = [&](const std::string& codigo, const std::string& espec) {
    if (Trim(codigo).empty() || Trim(espec).empty() || std::find(ja.begin(), ja.end(), codigo) != ja.end()) return;
    ja.push_back(codigo);
    r.push_back({codigo, espec});
  };
  const bool prof = !Trim(s.profissional).empty(), espec = !Trim(s.especialidade).empty();
  const std::string especOuPadrao = espec ? Trim(s.especialidade) : p.EspecPadrao;
  const bool semPlano = s.tipoCih == 0;
  const bool todos = gatilho == TGatilhoProducao::Salvar;

  if ((todos || gatilho == TGatilhoProducao::Medidas) && semPlano && prof && espec) {
    if (p.Sinais && s.peso && s.altura) poe("0101040024", s.especialidade);
    if (p.APS && s.temperatura) poe("0301100250", s.especialidade);
    if (p.APS && s.altura) poe("0101040075", s.especialidade);
    if (p.APS && s.peso) poe("0101040083", s.especialidade);
  }
  if ((todos || gatilho == TGatilhoProducao::Pressao) && semPlano && prof && p.Sinais && s.pressao1 && s.pressao2)
    poe("0301100039", especOuPadrao);
  if ((todos || gatilho == TGatilhoProducao::Glicemia) && semPlano && prof && p.Sinais && s.glicemia)
    poe("0214010015", especOuPadrao);
  if (gatilho == TGatilhoProducao::Especialidade && semPlano && prof && espec && p.EscutaComNome)
    poe(p.ProcEscuta, especOuPadrao);
  // The risk row does not look at the plan.
  if (gatilho == TGatilhoProducao::Risco && s.risco && p.LancaClassificacao && prof &&
      (espec || !p.RiscoExigeEspecialidade) && p.ProcAutomatico && p.ProcClassificacao)
    poe(p.ProcRisco, especOuPadrao);
  return r;
}

bool AlertaHiperdia(double pressao1, double glicemia) {
  return (pressao1 > 14 && pressao1 < 100) || (pressao1 > 140 && pressao1 < 999) || glicemia > 100;
}

}  // namespace vel
