// TfrmRel_ESUS_Estatisticas_Atendimentos: how often each answer of the e-SUS records
// of a period was informed, by unit or by patient, as counts or with the occurrences;
// an advanced filter over the counted rows narrows what is printed.
#pragma once

#include <string>
#include <vector>

#include "billing/u_estatisticas_esus.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_filtro_estatistica.h"

namespace vel {

// Keeps the counted rows in cdsRel, with cdsAux as a second set that CopiaDados appends to them. A
// single checkbox decides between the two models, and the period, the unit scope and the advanced
// panel hold the choices the statement is narrowed by.
class TfrmRel_ESUS_Estatisticas_Atendimentos final : public TfrmRel_Base {
 public:
  explicit TfrmRel_ESUS_Estatisticas_Atendimentos(TComponent* owner);
  ~TfrmRel_ESUS_Estatisticas_Atendimentos() override;

  // The string handed to a control repeats its member name. The forms of this kind find their
  // controls by that text in layout and filter tables, so a rename has to change both.
  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edDATA_DE{this, "edDATA_DE"};
  TDateEdit edDATA_ATE{this, "edDATA_ATE"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo"};
  TEdit deTipo{this, "deTipo"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEquipe{this, "edEquipe"};
  TButton btnBusca_Equipe{this, "btnBusca_Equipe"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TLabel lbTerritorio{this, "lbTerritorio", "Segmento/Área/Microárea"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TLabel lbModelo{this, "lbModelo", "Modelo"};
  TComboBox cbModelo{this, "cbModelo"};
  TLabel lbOpcionais{this, "lbOpcionais", "Opcionais"};
  TCheckBox cbUnidadeAtual{this, "cbUnidadeAtual", "Apenas Unidade Atual"};
  TCheckBox chPaciente{this, "chPaciente", "Agrupar por Paciente"};
  TCheckBox chAvancado{this, "chAvancado", "Filtros Avançados"};

  // Keeps the list of advanced filters itself; the form reads it through Filtros().
  TPainelFiltroEstatistica avancado;

  TClientDataSet cdsAux{this, "cdsAux"};
  TReport repGeral{this, "repGeral"};
  TReport repPaciente{this, "repPaciente"};

  void btnBusca_EquipeClick();
  // Gives a reference into the panel's own list, not a copy, so it must not outlive the form.
  const std::vector<TFiltroEstatistica>& Filtros() const { return avancado.Filtros(); }

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The rows of cdsAux appended to cdsRel.
  void CopiaDados();

 protected:
  std::span<const TModeloRel> Modelos() const override;
  // Gives index 1 when grouping by patient and 0 otherwise, so the span from Modelos() needs at
  // least two entries, the patient model second.
  size_t ModeloAtual() const override { return chPaciente.Checked() ? 1 : 0; }
  bool Verifica() override;
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Completa() override;
  void Legendas(TReport& rep) override;

 private:
  // Declared after the date edits, which are therefore already built when the constructor's
  // initialiser list reaches it.
  TFiltroPeriodo periodo_;
  // Built from cbUnidadeAtual, so it has to stay below that checkbox: members are initialised in
  // declaration order.
  TEscopoUnidade escopo_{cbUnidadeAtual};
  TCondicoesESUS condicoes_;
  TCondicoesRel valores_;
  void ContaMarcas();
};

TfrmRel_ESUS_Estatisticas_Atendimentos& frmRel_ESUS_Estatisticas_Atendimentos();

}  // namespace vel
