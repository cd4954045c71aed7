// TfrmRel_Lista_Espera: the consultation waiting list of a period (by inclusion, booking
// or consultation date) grouped by specialty and professional, with the booking of each
// entry that has one, filtered by patient, professional, specialty, vacancy type,
// municipality and priority.
#pragma once

#include <string>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// Supplies the parts of a print that are particular to this list through overrides: the statement
// and its conditions, the client-side sort, the model table and the filter text. Legendas prints
// what MontaSQL left in descricao_, so a caller that wants the current text must have the
// statement built first.
class TfrmRel_Lista_Espera final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Lista_Espera(TComponent* owner);
  ~TfrmRel_Lista_Espera() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbData{this, "lbData", "Opção de Data"};
  TComboBox cbData{this, "cbData"};
  // Counts in the query only with the inclusion date; cbDataChange ticks and disables it for the
  // other two.
  TCheckBox chAgendados{this, "chAgendados", "Mostrar Agendados"};
  TCheckBox chUnidadeAtual{this, "chUnidadeAtual", "Somente da Unidade Atual"};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TLabel lbMedico{this, "lbMedico", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TLabel lbEspec{this, "lbEspec", "Especialidade"};
  TEdit edEspec{this, "edEspec"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit deEspec{this, "deEspec"};
  TLabel lbVaga{this, "lbVaga", "Tipo de Vaga"};
  TEdit edVaga{this, "edVaga"};
  TButton btnBusca_Vaga{this, "btnBusca_Vaga"};
  TEdit deVaga{this, "deVaga"};
  TLabel lbMunicipio{this, "lbMunicipio", "Município"};
  TEdit edMunicipio{this, "edMunicipio"};
  // Has its own click handler, unlike the other search buttons, which are attached through the
  // code filter table.
  TButton btnBusca_Municipio{this, "btnBusca_Municipio"};
  TEdit deMunicipio{this, "deMunicipio"};
  TLabel lbPrioridade{this, "lbPrioridade", "Prioridade"};
  TComboBox cbPrioridade{this, "cbPrioridade"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};

  TReport repRel{this, "repRel"};

  // Keeps chAgendados in step with the chosen date; MontaSQL relies on the box only in the
  // inclusion case.
  void cbDataChange();
  // Reads the controls at the moment of the call and replaces descricao_ on success. Throws
  // EConvertError for a patient or vacancy code that is not a valid integer.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // Returns field names of the result set separated by semicolons, so each must be a column of the
  // select, PRIORIDADE included.
  std::string OrdemCliente() const override;
  // The bracketed filter items of the last statement.
  const std::string& Descricao() const { return descricao_; }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  // Must stay below the controls: it is constructed with edData1 and edData2, and escopo_ with
  // chUnidadeAtual.
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  // Empty until the first statement has been built.
  std::string descricao_;
};

TfrmRel_Lista_Espera& frmRel_Lista_Espera();

}  // namespace vel
