// TfraVacinas_ESUS: the vaccination entries of an encounter's e-SUS sheet, in two
// tabs ("Neste Atendimento*" for doses given now, "Registro Anterior" for doses
// had before) over one list, dmVel.cdsFAVac, which the host saves with the
// encounter. The consultation frame holds it as it is; the attendance form makes
// it with Formulario, which gives it the form's names, captions and checks.
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"

namespace vel {

class TfraVacinas_ESUS final : public TFrame {
 public:
  TfraVacinas_ESUS(TComponent* owner, std::string name, bool Formulario = false);
  ~TfraVacinas_ESUS() override;

  const bool Formulario;

  // The start lists (vaccines, groups, manufacturers, routes, placeholders), the
  // current tab in front.
  void Prepara();

  // Handlers.
  void cbVacinaCloseUp();
  void cbEstrategiaCloseUp();
  void cbViaCloseUp();
  void cmbVacinaAntCloseUp();
  void btnPesquisa_LoteClick();
  void btnIncluirVacinaClick();
  void btnIncluirVacinaAntClick();
  void btnLimparVacinaClick();
  void btnLimparVacinaAntClick();
  void dbgFV_VacinasDblClick();
  void dbgFV_VacinasKeyDown(int& Key);
  void btnBusca_ExcluirVacinaClick();

  TDataSource dsFAVac{this, "dsFAVac"};
  TDataSource dsESUS{this, "dsESUS"};
  TPageControl pgcVacina_Registro{this, "pgcVacina_Registro"};
  TTabSheet tsVacina_Registro_Atual{this, "tsVacina_Registro_Atual", "  Neste Atendimento*  "};
  TTabSheet tsVacina_Registro_Anterior{this, "tsVacina_Registro_Anterior", "  Registro Anterior  "};
  // Current tab (the frame's names; the form renames some).
  TComboBox cbVacina{this, "cbVacina"};
  TComboBox cbEstrategia{this, "cbEstrategia"};
  TComboBox cbDose{this, "cbDose"};
  TEdit edLote{this, "edLote"};
  TButton btnPesquisa_Lote{this, "btnPesquisa_Lote", "..."};
  TComboBox cmbFabricante{this, "cmbFabricante"};
  TComboBox cbGrupo{this, "cbGrupo"};
  TComboBox cbVia{this, "cbVia"};
  TComboBox cbLocal{this, "cbLocal"};
  TDBCheckBox dbxFLG_COM_HANSENISASE{this, "dbxFLG_COM_HANSENISASE", "Comunicante de Hanseníase"};
  TButton btnIncluirVacina{this, "btnIncluirVacina", "Incluir"};
  TButton btnLimparVacina{this, "btnLimparVacina", "Limpar"};
  TButton btnBusca_ExcluirVacina{this, "btnBusca_ExcluirVacina", "[Delete] Excluir"};
  TDBGrid dbgFV_Vacinas{this, "dbgFV_Vacinas"};
  // Previous tab.
  TComboBox cmbVacinaAnt{this, "cmbVacinaAnt"};
  TComboBox cmbDoseAnt{this, "cmbDoseAnt"};
  TDateEdit edDataAnt{this, "edDataAnt"};
  TEdit edLoteAnt{this, "edLoteAnt"};
  TEdit edFabricanteAnt{this, "edFabricanteAnt"};
  TButton btnIncluirVacinaAnt{this, "btnIncluirVacinaAnt", "Incluir"};
  TButton btnLimparVacinaAnt{this, "btnLimparVacinaAnt", "Limpar"};
  TButton btnBusca_ExcluirVacinaAnt{this, "btnBusca_ExcluirVacinaAnt", "[Delete] Excluir"};
  TDBGrid dbgFV_VacinasAnt{this, "dbgFV_VacinasAnt"};

 private:
  void CarregaDoses();
  void Foco(const std::string& Entrada, bool Anterior);
  static void Placeholder(TComboBox& c, const char* texto);
};

}  // namespace vel
