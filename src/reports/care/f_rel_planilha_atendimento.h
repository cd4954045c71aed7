// TfrmRel_Planilha_Atendimento: the encounter sheets of the current unit within a
// window of dates and times, one line each with the patient's detailed age, and the
// number of distinct patients the sheet filters select.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_janela_rel.h"

namespace vel {

class TfrmRel_Planilha_Atendimento final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Planilha_Atendimento(TComponent* owner);
  ~TfrmRel_Planilha_Atendimento() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período (De / Até)"};
  TDateEdit edData1{this, "edData1"};
  TEdit edHora1{this, "edHora1"};
  TDateEdit edData2{this, "edData2"};
  TEdit edHora2{this, "edHora2"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnPesquisa_Convenio{this, "btnPesquisa_Convenio"};
  TEdit deConvenio{this, "deConvenio"};
  TEdit edMotivo{this, "edMotivo"};
  TButton btnPesquisa_Motivo{this, "btnPesquisa_Motivo"};
  TEdit deMotivo{this, "deMotivo"};
  TGroupBox gbPacientes{this, "gbPacientes", "Filtrar Pacientes"};
  TLabel lbIdade{this, "lbIdade", "Idade (De/Até)"};
  TEdit edIdadeDe{this, "edIdadeDe"};
  TEdit edIdadeAte{this, "edIdadeAte"};
  TLabel lbTerritorio{this, "lbTerritorio", "Segto./Area/Microárea"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TCheckBox chIgnora_Faltosos{this, "chIgnora_Faltosos", "Ignorar Faltas"};
  TLabel lbOrdImp{this, "lbOrdImp", "Ordem de Impressão"};
  TComboBox cbOrdImp{this, "cbOrdImp"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The first letter of the name and each one after a blank, at most 20.
  static std::string Iniciais(std::string_view nome);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  void AoMostrar() override;
  void Completa() override;
  std::string OrdemCliente() const override { return "ORDEM"; }
  void Legendas(TReport& rep) override;
  void Passes(TReport& rep) override;

 private:
  // The conditions on the sheet alone (what the patients' count shares).
  void CondicoesFicha(TCondicoesRel& c, std::string* filtro) const;
  TJanelaRel Janela() const;

  TFiltroPeriodo periodo_;
  TCondicoesRel contagem_;
  std::string filtro_;
};

TfrmRel_Planilha_Atendimento& frmRel_Planilha_Atendimento();

}  // namespace vel
