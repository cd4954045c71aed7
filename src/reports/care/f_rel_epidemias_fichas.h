// TfrmRel_Epidemias_Fichas: the notification sheet of each surveillance record of the
// current unit, one page per record, chosen by an optional period, range of record
// numbers, type and CID.
#pragma once

#include <string>

#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Epidemias_Fichas final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Epidemias_Fichas(TComponent* owner);
  ~TfrmRel_Epidemias_Fichas() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edDataDe{this, "edDataDe"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edDataAte{this, "edDataAte"};
  TEdit edCID{this, "edCID"};
  TButton btnPesquisa_CID{this, "btnPesquisa_CID"};
  TEdit deDoenca{this, "deDoenca"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo"};
  TEdit edTipoNome{this, "edTipoNome"};
  TLabel lbContas{this, "lbContas", "Registros/Fichas (De/Até)"};
  TEdit edContasDe{this, "edContasDe"};
  TEdit edContasAte{this, "edContasAte"};
  TReport repFichaNotif{this, "repFichaNotif"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  bool Verifica() override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void AoMostrar() override;
};

TfrmRel_Epidemias_Fichas& frmRel_Epidemias_Fichas();

}  // namespace vel
