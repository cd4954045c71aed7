// TfrmRel_Familias: the households of the territory, one line each or with their
// members, filtered by location, dwelling, property, risk scores, member and room
// counts, territory ranges and conditions on the members.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_caixas_rel.h"

namespace vel {

class TfrmRel_Familias final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Familias(TComponent* owner);
  ~TfrmRel_Familias() override;

  TGroupBox gbFiltros{this, "gbFiltros", " Filtros Básicos "};
  TCheckBox cbTODOS{this, "cbTODOS", "TODAS AS FAMÍLIAS"};
  TLabel lbLocalizacao{this, "lbLocalizacao", "Localização"};
  TComboBox cbLOCALIZACAO{this, "cbLOCALIZACAO"};
  TLabel lbTipo{this, "lbTipo", "Tipo de domicílio"};
  TComboBox cbTIPO{this, "cbTIPO"};
  TLabel lbImovel{this, "lbImovel", "Tipo de imóvel"};
  TComboBox cbIMOVEL{this, "cbIMOVEL"};
  TCheckBox cbMembros{this, "cbMembros", "por quantidade de Membros"};
  TComboBox cbMEMBROS_DE{this, "cbMEMBROS_DE"};
  TComboBox cbMEMBRO_ATE{this, "cbMEMBRO_ATE"};
  TLabel lbRisco{this, "lbRisco", "Risco Escala de Coelho"};
  TComboBox cbRISCO{this, "cbRISCO"};
  TLabel lbEVFam{this, "lbEVFam", "Risco Escala EVFam"};
  TComboBox cbEVFam{this, "cbEVFam"};
  TCheckBox cbComodos{this, "cbComodos", "por quantidade de Cômodos"};
  TComboBox cbCOMODOS_DE{this, "cbCOMODOS_DE"};
  TComboBox cbCOMODOS_ATE{this, "cbCOMODOS_ATE"};
  TCheckBox cbSetor{this, "cbSetor", "por Setor"};
  TEdit edSEGMENTO_DE{this, "edSEGMENTO_DE"};
  TEdit edSEGMENTO_ATE{this, "edSEGMENTO_ATE"};
  TEdit edAREA_DE{this, "edAREA_DE"};
  TEdit edAREA_ATE{this, "edAREA_ATE"};
  TEdit edMICRO_DE{this, "edMICRO_DE"};
  TEdit edMICRO_ATE{this, "edMICRO_ATE"};
  TEdit edFAMILIA_DE{this, "edFAMILIA_DE"};
  TEdit edFAMILIA_ATE{this, "edFAMILIA_ATE"};
  TCheckBox cbFILTRO_AVANCADO{this, "cbFILTRO_AVANCADO", "Filtro Avançado:"};
  TLabel lbFiltro_Avancado{this, "lbFiltro_Avancado", "[...]"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TLabel lbModelo{this, "lbModelo", "Modelo de Impressão"};
  TComboBox cbMODELO{this, "cbMODELO"};
  TReport repSimples{this, "repSimples"};
  TReport repMembros{this, "repMembros"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  void cbTODOSClick();
  // A household's territory in both edits of each range (the registrations browser).
  void MostraSetor(const std::string& segmento, const std::string& area, const std::string& micro);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return cbMODELO.ItemIndex() == 1 ? 1 : 0; }
  std::string MensagemVazio() const override { return "Nada a imprimir"; }
  void Legendas(TReport& rep) override;
  void Passes(TReport& rep) override;

 private:
  TFiltroAvancadoRel avancado_{cbFILTRO_AVANCADO, lbFiltro_Avancado, "CADSOCIAL"};
  std::vector<std::string> resumos_;
};

TfrmRel_Familias& frmRel_Familias();

}  // namespace vel
