// TfrmRel_Agendamento_Exames: the current unit's booked exams and other services of a
// period (by exam or booking date, an exact time optional) for a patient, a
// professional or by service, with attendance and municipality filters.
#pragma once

#include <string>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// Holds the filter controls, three reports and the overrides through which TfrmRel_Base drives a
// print. The active tab of pgcFiltro links them: its position picks the report and tells the
// validation, query and caption steps which code matters. The controls are the only filter state,
// read afresh at each step, so changing one between steps changes the outcome.
class TfrmRel_Agendamento_Exames final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Agendamento_Exames(TComponent* owner);
  ~TfrmRel_Agendamento_Exames() override;

  // The quoted names are lookup keys for the layout and code tables in the .cpp; rename a member
  // and its string there together.
  TLabel lbPeriodo{this, "lbPeriodo", "Período (De / Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbHora{this, "lbHora", "Hora"};
  TEdit edHora{this, "edHora"};
  TLabel lbData{this, "lbData", "Opção de Data"};
  TComboBox cbData{this, "cbData"};
  TPageControl pgcFiltro{this, "pgcFiltro"};
  TTabSheet tsPaciente{this, "tsPaciente", "Paciente"};
  TTabSheet tsMedico{this, "tsMedico", "Profissional"};
  TTabSheet tsExame{this, "tsExame", "Exame"};
  TEdit edMatricula{this, "edMatricula"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TEdit edCD_SERVICO{this, "edCD_SERVICO"};
  TButton btnBusca_Exame{this, "btnBusca_Exame"};
  TEdit deEspec{this, "deEspec"};
  TLabel lbMunicipio{this, "lbMunicipio", "Município"};
  TEdit edMunicipio{this, "edMunicipio"};
  TButton btnBusca_Municipio{this, "btnBusca_Municipio"};
  TEdit deMunicipio{this, "deMunicipio"};
  TLabel lbFiltro{this, "lbFiltro", "Considerar pacientes"};
  TComboBox cbFiltro{this, "cbFiltro"};
  TCheckBox chImprimir{this, "chImprimir", "Imprimir Descrição do Serviço"};

  TReport Rel_Paciente{this, "Rel_Paciente"};
  TReport Rel_Profissional{this, "Rel_Profissional"};
  TReport Rel_Exame{this, "Rel_Exame"};

  // Reads the controls directly and expects Verifica to have accepted them.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  bool Verifica() override;
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  // Wording that follows cbData, padded with blanks for use inside a caption.
  std::string Tipo() const;
  // Must stay below edData1 and edData2: the constructor passes them to it, and members are built
  // in declaration order.
  TFiltroPeriodo periodo_;
};

TfrmRel_Agendamento_Exames& frmRel_Agendamento_Exames();

}  // namespace vel
