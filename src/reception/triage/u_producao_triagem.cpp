/*
 * Decides which billing procedures a triage entry gains when a box is left or the entry is saved,
 * and appends them to its production dataset. ProcedimentosAutomaticos holds the rule;
 * TLancamentoAutomatico wraps it in a callback and does the appending. Lanca and AntesDeGravar
 * both end in Segue, which posts an open row and then asks the rules for rows, one trigger at a
 * time. When a new row is refused, the object remembers the professional, the specialty and the
 * triggers still due, so the same instance has to serve an entry throughout its editing.
 */
#include "reception/triage/u_producao_triagem.h"

#include <algorithm>

#include "data/u_faixa_texto.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"

namespace vel {

std::vector<TLinhaAutomatica> ProcedimentosAutomaticos(TGatilhoProducao gatilho, const TSinaisTriagem& s,
                                                       const TParametrosProducao& p,
                                                       const std::vector<std::string>& existentes) {
  std::vector<TLinhaAutomatica> r;
  std::vector<std::string> ja = existentes;
  auto poe = [&](const std::string& codigo, const std::string& espec) {
    // ja starts from the entry's codes and grows with this call's rows, so a code two rules share
    // comes out once; a blank code or specialty drops the row.
    if (Trim(codigo).empty() || Trim(espec).empty() || std::find(ja.begin(), ja.end(), codigo) != ja.end()) return;
    ja.push_back(codigo);
    r.push_back({codigo, espec});
  };
  const bool prof = !Trim(s.profissional).empty(), espec = !Trim(s.especialidade).empty();
  const std::string especOuPadrao = espec ? Trim(s.especialidade) : p.EspecPadrao;
  const bool semPlano = s.tipoCih == 0;
  // A save repeats the three vital-sign groups, but neither the specialty row nor the risk row.
  const bool todos = gatilho == TGatilhoProducao::Salvar;

  // With weight and height filled, no temperature and both options on, this gives 0101040024,
  // 0101040075 and 0101040083, in that order. Unlike pressure and glycaemia, these rows need a
  // typed specialty and do not fall back to the default.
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

TSinaisTriagem SinaisTriagem(TDataSet& t) {
  auto tem = [&](const char* c) { return !TextoCampo(t, c).empty(); };
  TSinaisTriagem s;
  s.peso = tem("PESO");
  s.altura = tem("ESTATURA");
  s.temperatura = tem("TEMPERATURA");
  s.pressao1 = tem("PRESSAO1");
  s.pressao2 = tem("PRESSAO2");
  s.glicemia = tem("GLICEMIA_CAPILAR");
  s.risco = tem("CD_RISCO");
  s.profissional = TextoCampo(t, "CD_MEDICO_TRIAGEM");
  s.especialidade = TextoCampo(t, "CD_ESPEC_TRIAGEM");
  // A dataset without this column, or a null in it, gives 0, which the rules take as no plan and
  // so allow the vital-sign rows.
  TField* cih = t.FindField("TIPO_CIH");
  s.tipoCih = cih && !cih->IsNull() ? static_cast<int>(cih->AsFloat()) : 0;
  return s;
}

bool EspecialidadeCadastrada(const std::string& codigo) {
  if (Trim(codigo).empty()) return false;
  // This dataset is shared, so whatever was open in it is lost by this check.
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText("SELECT 1 FROM ESPECIALIDADES WHERE CD_ESPEC = :CD_ESPEC");
  g.Params.ParamByName("CD_ESPEC").SetValue(CodigoNaColuna(Trim(codigo), kTamEspecialidade));  // null: none
  g.Open();
  const bool r = !g.IsEmpty();
  g.Close();
  return r;
}

// Brings the open row in line with the triage and stores both values, against which Lanca later
// detects a change. An empty triage specialty leaves the row's own in place, while an empty
// professional is written.
void TLancamentoAutomatico::Acompanha(TClientDataSet& enf, const TSinaisTriagem& s) {
  profissional_ = s.profissional;
  especialidade_ = s.especialidade;
  if (TextoCampo(enf, "CD_MEDICO") != s.profissional) enf.FieldByName("CD_MEDICO").SetAsString(s.profissional);
  if (!s.especialidade.empty() && TextoCampo(enf, "CD_ESPEC") != s.especialidade)
    enf.FieldByName("CD_ESPEC").SetAsString(s.especialidade);
}

namespace {

// The unit's rules; a default specialty missing from the register leaves the row
// without one, so that its post says what is missing, once.
TLancamentoAutomatico::TRegras RegrasDaUnidade(const TSinaisTriagem& s, const TParametrosProducao& p) {
  // The callback holds references to s and p, so it must be used within the call that received
  // them and not be stored.
  return [&s, &p](int gatilho, const std::vector<std::string>& existentes) {
    std::vector<TLinhaAutomatica> r = ProcedimentosAutomaticos(static_cast<TGatilhoProducao>(gatilho), s, p, existentes);
    // Cleared after the rules have run, because they would drop a row whose specialty is blank.
    for (TLinhaAutomatica& l : r)
      if (l.especialidade == p.EspecPadrao && !p.EspecPadraoCadastrada) l.especialidade.clear();
    return r;
  };
}

}  // namespace

bool TLancamentoAutomatico::AntesDeGravar(TClientDataSet& enf, const TSinaisTriagem& s, const TParametrosProducao& p) {
  return AntesDeGravar(enf, s, RegrasDaUnidade(s, p));
}

bool TLancamentoAutomatico::Lanca(TClientDataSet& enf, TGatilhoProducao gatilho, const TSinaisTriagem& s,
                                  const TParametrosProducao& p) {
  return Lanca(enf, static_cast<int>(gatilho), gatilho == TGatilhoProducao::Salvar, s, RegrasDaUnidade(s, p));
}

bool TLancamentoAutomatico::AntesDeGravar(TClientDataSet& enf, const TSinaisTriagem& s, const TRegras& regras) {
  // Without a refused automatic row nothing is posted here: a row typed by hand is left to the
  // save itself.
  if (!enf.Active() || !EmEdicao(enf) || !recusada_) {
    recusada_ = false;
    adiados_.clear();
    return true;
  }
  Acompanha(enf, s);
  std::vector<int> gatilhos;
  gatilhos.swap(adiados_);
  return Segue(enf, std::move(gatilhos), s, regras);
}

bool TLancamentoAutomatico::Lanca(TClientDataSet& enf, int gatilho, bool salvar, const TSinaisTriagem& s,
                                  const TRegras& regras) {
  if (!enf.Active()) return false;
  const bool aberta = EmEdicao(enf);
  // With no row open, the refused one was posted or cancelled elsewhere, so the boxes that waited
  // for it are dropped too.
  if (!aberta) {
    recusada_ = false;
    adiados_.clear();
  }
  std::vector<int> gatilhos;
  gatilhos.swap(adiados_);
  if (std::find(gatilhos.begin(), gatilhos.end(), gatilho) == gatilhos.end()) gatilhos.push_back(gatilho);
  if (aberta && recusada_) {
    // Say a row was refused without a specialty: leaving the pressure box then only queues that
    // box. Once a specialty is typed, the next trigger posts the row and serves the whole queue.
    // Erasing the specialty does not count as a change.
    const bool mudou = s.profissional != profissional_ || (!s.especialidade.empty() && s.especialidade != especialidade_);
    if (!mudou && !salvar) {
      adiados_ = std::move(gatilhos);  // their rows come once the refused one goes through
      return false;
    }
    Acompanha(enf, s);
  }
  return Segue(enf, std::move(gatilhos), s, regras);
}

bool TLancamentoAutomatico::Segue(TClientDataSet& enf, std::vector<int> gatilhos, const TSinaisTriagem& s,
                                  const TRegras& regras) {
  if (EmEdicao(enf)) {
    adiados_ = gatilhos;  // kept while the post below is refused again
    enf.Post();           // a refusal shows its message and stops here
  }
  recusada_ = false;
  adiados_.clear();
  for (size_t k = 0; k < gatilhos.size(); ++k) {
    // Read again for each trigger, so that a queued Pressao followed by Salvar does not bring the
    // pressure code twice.
    std::vector<std::string> existentes;
    for (int i = 0; i < enf.RecordCount(); ++i)
      enf.WithRecord(i, [&] { existentes.push_back(TextoCampo(enf, "CD_PROCED")); });
    for (const TLinhaAutomatica& l : regras(gatilhos[k], existentes)) {
      // The counter at 2 keeps the professional's default procedures out of this row.
      enf.Tag = 2;
      enf.Append();
      enf.FieldByName("CD_MEDICO").SetAsString(s.profissional);
      if (l.especialidade.empty()) enf.FieldByName("CD_ESPEC").Clear();
      else enf.FieldByName("CD_ESPEC").SetAsString(l.especialidade);
      enf.FieldByName("CD_PROCED").SetAsString(l.procedimento);
      try {
        enf.Post();
      } catch (const Exception&) {
        // A refused row stays open with its message; the rest waits for it.
        enf.Tag = 0;
        recusada_ = true;
        profissional_ = s.profissional;
        especialidade_ = s.especialidade;
        // The refused trigger itself stays in the list, since it may have had more rows to give;
        // codes already posted are left out when it runs again. With three triggers and a refusal
        // at k = 1, the last two wait.
        adiados_.assign(gatilhos.begin() + static_cast<std::ptrdiff_t>(k), gatilhos.end());
        return false;
      }
      enf.Tag = 0;
    }
  }
  return true;
}

bool AlertaHiperdia(double pressao1, double glicemia) {
  // A pressure of 15 or 150 raises the question, 14 or 120 does not; a glycaemia of 101 raises it
  // whatever the pressure.
  return (pressao1 > 14 && pressao1 < 100) || (pressao1 > 140 && pressao1 < 999) || glicemia > 100;
}

}  // namespace vel
