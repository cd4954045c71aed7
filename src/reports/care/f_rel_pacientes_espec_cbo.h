// TfrmRel_Pacientes_Espec_CBO: the attendance lines of a period by unit and by the
// occupation code (CBO) of the specialty they were given in, with lines and persons.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// The text name of each control is its link to the layout and code filter tables in the .cpp, so
// member and text must be changed together.
class TfrmRel_Pacientes_Espec_CBO final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Pacientes_Espec_CBO(TComponent* owner);
  ~TfrmRel_Pacientes_Espec_CBO() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edProcedimento{this, "edProcedimento"};
  TButton btnBusca_Procedimento{this, "btnBusca_Procedimento"};
  TEdit deProcedimento{this, "deProcedimento"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TEdit edCBO{this, "edCBO"};
  TButton btnBusca_CBO{this, "btnBusca_CBO"};
  TEdit deCBO{this, "deCBO"};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio"};
  TEdit deConvenio{this, "deConvenio"};
  TLabel lbTudo{this, "lbTudo", "Opções"};
  TComboBox cbTudo{this, "cbTudo"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão:"};
  TComboBox cbOrdemImp{this, "cbOrdemImp"};
  TReport repRel{this, "repRel"};

  // Reads the controls as they stand and returns true in every case; date checking is left to
  // Verifica, so a direct caller must have valid dates in place.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // Zero until Legendas has run, then the count of the latest listing.
  int Pessoas() const { return pessoas_; }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  bool Verifica() override;
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir"; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  // Declared after cbUnidade because it is built from that combo, and members are constructed in
  // declaration order.
  TEscopoUnidade escopo_{cbUnidade};
  // Set at the first showing and not cleared again, so that later showings keep the dates.
  bool mostrado_ = false;
  int pessoas_ = 0;
};

TfrmRel_Pacientes_Espec_CBO& frmRel_Pacientes_Espec_CBO();

}  // namespace vel
