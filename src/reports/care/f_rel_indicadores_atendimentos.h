// TfrmRel_Indicadores_Atendimentos: the attendances of a period from the
// attendance-count procedure as a cross table, one line per date and one column
// per value of the chosen key (sheet type, attendance type, professional,
// specialty, municipality, professional and sheet type, CBO, or one total column).
// Every print queries anew; an empty period prints an empty table.
#pragma once

#include <set>
#include <string>

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Indicadores_Atendimentos final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Indicadores_Atendimentos(TComponent* owner);
  ~TfrmRel_Indicadores_Atendimentos() override;

  TLabel lbTipo{this, "lbTipo", "Relatórios por"};
  TComboBox cbTipo{this, "cbTipo"};
  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbUnidade{this, "lbUnidade", "Opção"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbPaciente{this, "lbPaciente", "Filtro Pacientes"};
  TComboBox cbPaciente{this, "cbPaciente"};
  TPanel pnEspecialidades{this, "pnEspecialidades"};
  TLabel lbEspecialidade{this, "lbEspecialidade", "Especialidade(s): ( Separar por vírgula se desejar mais de uma )"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};

  TClientDataSet cdsTipoFicha{this, "cdsTipoFicha"}, cdsTipoAtend{this, "cdsTipoAtend"}, cdsProf{this, "cdsProf"},
      cdsEspec{this, "cdsEspec"}, cdsMun{this, "cdsMun"}, cdsProfFicha{this, "cdsProfFicha"}, cdsCBO{this, "cdsCBO"},
      cdsData{this, "cdsData"};
  TReport ppRel_TipoFicha{this, "ppRel_TipoFicha"}, ppRel_TipoAtend{this, "ppRel_TipoAtend"}, ppRel_Prof{this, "ppRel_Prof"},
      ppRel_Espec{this, "ppRel_Espec"}, ppRel_Mun{this, "ppRel_Mun"}, ppRel_ProfFicha{this, "ppRel_ProfFicha"},
      ppRel_CBO{this, "ppRel_CBO"}, ppRel_Data{this, "ppRel_Data"};

  // The chosen item's query into its dataset, the labels, the specialty filter and the print.
  void btnImprimirClick() override;
  // The item's dataset (0 to 7).
  TClientDataSet& Dados(int item);
  // The statement of an item with its values in c (the units "0" or the current unit's code).
  static std::string SqlIndicador(int item, const std::string& unidades, TDateTime de, TDateTime ate,
                                  const std::string& paciente, TCondicoesRel& c);
  // A typed specialty list as the set the filter tests (items trimmed; whole
  // numbers without their leading zeros, so "1" finds "001").
  static std::set<std::string> ListaEspecialidades(std::string_view texto);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return static_cast<size_t>(std::max(0, cbTipo.ItemIndex())); }
  bool MontaSQL(std::string&, TCondicoesRel&) override { return false; }

 private:
  void cbTipoChange();

  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  std::set<std::string> especialidades_;  // the last print's filter of cdsProf and cdsData
  report::DataSetPipeline ppTipoFicha{"TipoFicha", cdsTipoFicha}, ppTipoAtend{"TipoAtend", cdsTipoAtend},
      ppProf{"Prof", cdsProf}, ppEspec{"Espec", cdsEspec}, ppMun{"Mun", cdsMun}, ppProfFicha{"ProfFicha", cdsProfFicha},
      ppCBO{"Espec1", cdsCBO}, ppData{"Data", cdsData};
};

TfrmRel_Indicadores_Atendimentos& frmRel_Indicadores_Atendimentos();

}  // namespace vel
