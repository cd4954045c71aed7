// TfrmRel_ESUS_Fichas: how many records of each e-SUS kind each unit sent in an export
// period (registrations, encounter sheets by kind, procedures, territorial visits,
// collective activities, consolidated sheets), optionally of attendances of a period.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_ESUS_Fichas final : public TfrmRel_Base {
 public:
  explicit TfrmRel_ESUS_Fichas(TComponent* owner);
  ~TfrmRel_ESUS_Fichas() override;

  TLabel lbExportacao{this, "lbExportacao", "Período de Exportação: (Data da Exportação)*"};
  TDateEdit edDataExp1{this, "edDataExp1"};
  TLabel lbExpA{this, "lbExpA", "à"};
  TDateEdit edDataExp2{this, "edDataExp2"};
  TPanel pnAtendimento{this, "pnAtendimento"};
  TLabel lbAtendimento{this, "lbAtendimento", "Período do Atendimento:  (Data da Ficha)"};
  TDateEdit edDataAte1{this, "edDataAte1"};
  TLabel lbAteA{this, "lbAteA", "à"};
  TDateEdit edDataAte2{this, "edDataAte2"};
  TCheckBox chUnidadeAtual{this, "chUnidadeAtual", "Somente Unidade Atual"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_{chUnidadeAtual};
  int unidade_ = 0;  // the unit the list keeps, 0 for every unit
};

TfrmRel_ESUS_Fichas& frmRel_ESUS_Fichas();

}  // namespace vel
