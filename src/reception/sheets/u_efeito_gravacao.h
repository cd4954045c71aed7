// A side effect that must commit with a save: while the object lives, the
// provider's after-update handler runs the provider's own rules and then the
// effect, inside the save's transaction, so that the effect's failure fails the
// save and a failed save undoes the effect.
#pragma once

#include <functional>

#include "platform/db/provider.h"

namespace vel {

class TEfeitoNaGravacao {
 public:
  using TEfeito = std::function<void(TClientDataSet& Delta, TUpdateKind Tipo)>;
  TEfeitoNaGravacao(TDataSetProvider& Provider, TEfeito Efeito) : dsp_(Provider), antes_(Provider.AfterUpdateRecord) {
    dsp_.AfterUpdateRecord = [antes = antes_, efeito = std::move(Efeito)](TDataSetProvider& p, TClientDataSet& s,
                                                                          TClientDataSet& d, TUpdateKind k) {
      if (antes) antes(p, s, d, k);
      efeito(d, k);
    };
  }
  ~TEfeitoNaGravacao() { dsp_.AfterUpdateRecord = antes_; }
  TEfeitoNaGravacao(const TEfeitoNaGravacao&) = delete;
  TEfeitoNaGravacao& operator=(const TEfeitoNaGravacao&) = delete;

 private:
  TDataSetProvider& dsp_;
  decltype(TDataSetProvider::AfterUpdateRecord) antes_;
};

}  // namespace vel
