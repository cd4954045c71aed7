// TfrmRel_Pacientes: the patient listing in five models (simple, addresses with
// telephone, by district, and two lists of probable duplicates), over check-box
// filters with their ranges, four combos, the programme boxes and the advanced
// filter. Asks before an unfiltered listing; its Layout button fills the data first.
#pragma once

#include <string>
#include <vector>

#include "frame/f_filtro_avancado.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_caixas_rel.h"

namespace vel {

class TfrmRel_Pacientes final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Pacientes(TComponent* owner);
  ~TfrmRel_Pacientes() override;

  TGroupBox gbFiltros{this, "gbFiltros", " Filtros: "};
  TCheckBox cbNMATRICULA{this, "cbNMATRICULA", "Matrícula"};
  TEdit edNMATRICULA_DE{this, "edNMATRICULA_DE"};
  TEdit edNMATRICULA_ATE{this, "edNMATRICULA_ATE"};
  TCheckBox cbIDADE{this, "cbIDADE", "Pacientes com idade"};
  TComboBox cmbIDADE_DE{this, "cmbIDADE_DE"};
  TComboBox cmbIDADE_ATE{this, "cmbIDADE_ATE"};
  TCheckBox cbMES{this, "cbMES", "Pacientes nascidas no mês"};
  TComboBox cmbMES_DE{this, "cmbMES_DE"};
  TComboBox cmbMES_ATE{this, "cmbMES_ATE"};
  TCheckBox cbLETRA{this, "cbLETRA", "Pacientes com nome da letra"};
  TComboBox cmbLETRA_DE{this, "cmbLETRA_DE"};
  TComboBox cmbLETRA_ATE{this, "cmbLETRA_ATE"};
  TCheckBox cbSETOR{this, "cbSETOR", "Pacientes por Setor"};
  TEdit edSEGMENTO_DE{this, "edSEGMENTO_DE"};
  TEdit edSEGMENTO_ATE{this, "edSEGMENTO_ATE"};
  TEdit edAREA_DE{this, "edAREA_DE"};
  TEdit edAREA_ATE{this, "edAREA_ATE"};
  TEdit edMICRO_DE{this, "edMICRO_DE"};
  TEdit edMICRO_ATE{this, "edMICRO_ATE"};
  TComboBox cmbSEXO{this, "cmbSEXO"};
  TComboBox cmbSITUACAO{this, "cmbSITUACAO"};
  TComboBox cmbOBITO{this, "cmbOBITO"};
  TComboBox cmbTIPO{this, "cmbTIPO"};
  TCheckBox cbMENTAL{this, "cbMENTAL", "Transtorno Mental"};
  TCheckBox cbGESTANTE{this, "cbGESTANTE", "Gestantes"};
  TCheckBox cbDIABETICO{this, "cbDIABETICO", "Diabetes"};
  TCheckBox cbINSULINA{this, "cbINSULINA", "Insulinodependente"};
  TCheckBox cbHIPERTENSO{this, "cbHIPERTENSO", "Hipertensos"};
  TCheckBox cbTODOS{this, "cbTODOS", "TODOS OS PACIENTES"};
  TCheckBox cbFILTRO_AVANCADO{this, "cbFILTRO_AVANCADO", "Filtro Avançado:"};
  TLabel lbFiltro_Avancado{this, "lbFiltro_Avancado", "[...]"};
  TComboBox cmbORDEM{this, "cmbORDEM"};
  TComboBox cmbMODELO{this, "cmbMODELO"};

  TReport ppReport1{this, "ppReport1"};
  TReport ppReport2{this, "ppReport2"};
  TReport ppReport5{this, "ppReport5"};
  TReport ppReport4{this, "ppReport4"};

  void cbTODOSClick();
  void cmbMODELOChange();
  void cbFILTRO_AVANCADOClick();
  // The opener's territory: both edits of each range, "Pacientes por Setor" on.
  void MostraSetor(const std::string& segmento, const std::string& area, const std::string& micro);

  // The statement of models 0 to 2 and the filter summaries, as the print builds
  // them (false: a refused value, message shown).
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  const std::vector<std::string>& Resumos() const { return resumos_; }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override;
  bool Confirma() override;
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  bool Duplicados() const { return ModeloAtual() >= 3; }

  TFiltroAvancadoRel avancado_{cbFILTRO_AVANCADO, lbFiltro_Avancado, "CADSOCIAL"};
  std::vector<std::string> resumos_;
};

TfrmRel_Pacientes& frmRel_Pacientes();

}  // namespace vel
