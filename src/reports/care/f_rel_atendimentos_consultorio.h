// TfrmRel_Atendimentos_Consultorio: the consultations concluded in the consulting room
// within a window of dates and times, per professional, with each one's start, end and
// duration (across midnight too) and the professional's count and mean duration.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_janela_rel.h"

namespace vel {

class TfrmRel_Atendimentos_Consultorio final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Atendimentos_Consultorio(TComponent* owner);
  ~TfrmRel_Atendimentos_Consultorio() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TEdit edHora1{this, "edHora1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edHora2{this, "edHora2"};
  TEdit edRisco{this, "edRisco"};
  TButton btnPesquisa_Risco{this, "btnPesquisa_Risco"};
  TEdit deRisco{this, "deRisco"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deProfissional{this, "deProfissional"};
  TCheckBox chUnidadeAtual{this, "chUnidadeAtual", "Apenas Unidade Atual"};
  TLabel lbRisco{this, "lbRisco", "Risco Estratificado (Paciente)"};
  TComboBox cbRisco{this, "cbRisco"};
  TLabel lbDataBase{this, "lbDataBase", "Considerar Horário Inicial (para cálculo da duração da consulta) da:"};
  TComboBox cbDataBase{this, "cbDataBase"};
  TReport ppRelatorio{this, "ppRelatorio"};
  // The current unit by the name the stored layouts of this report read it ("Cab").
  report::DataSetPipeline ppCab;

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  TJanelaRel Janela() const;
  // The seconds from the start to the end, both times of day; a start later than the
  // end crossed midnight.
  static int64_t DuracaoSegundos(TDateTime inicio, TDateTime fim);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  void Legendas(TReport& rep) override;
  void Passes(TReport& rep) override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_{chUnidadeAtual};
  TProfissionalUsuario prof_;
};

TfrmRel_Atendimentos_Consultorio& frmRel_Atendimentos_Consultorio();

}  // namespace vel
