// TfrmPesq_Procedimento_Geral: the procedure picker over every price table
// (PROCEDIMENTO), with the modality filter of the unified SUS table, the TUSS/AMB
// equivalence and the compatible OPMs of a procedure.
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Procedimento_Geral : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Procedimento_Geral(TComponent* owner);
  TLabel lbTabela{this, "lbTabela", "Tabela"};
  TComboBox cmbTabela{this, "cmbTabela"};
  TClientDataSet cdsLista{this, "cdsLista"};  // the result callers read (ID_PROCED)
  std::string Tabela, Modalidade;
  // The procedure whose compatible OPMs the entry "OPM" lists (empty: none).
  std::string Procedimento_OPM;
  TConsultaPesquisa MontaSQL() override;
  // The searched-column entries for the selected table, keeping the index.
  void MontaCampos();

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_PROCEDIMENTO_GERAL"; }
  void AoMostrar() override;

 private:
  void FormKeyDown(int& Key, TShiftState Shift);
};

TfrmPesq_Procedimento_Geral& frmPesq_Procedimento_Geral();

}  // namespace vel
