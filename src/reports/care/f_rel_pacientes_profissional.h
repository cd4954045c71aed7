// TfrmRel_Pacientes_Profissional: every attendance line of one professional in a period
// (the sheets' procedures and, on request, production and other attendances), with the
// patient's data, by unit and professional, with the lines and the persons counted.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// The base form drives the report through the overrides: Modelos names the layouts, Verifica can
// refuse the print, MontaSQL writes the query and its conditions, OrdemCliente gives the sort keys
// and Legendas fills in the printed captions. The controls are public members that take this form
// as their owner, so they live exactly as long as it does.
class TfrmRel_Pacientes_Profissional final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Pacientes_Profissional(TComponent* owner);
  ~TfrmRel_Pacientes_Profissional() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo"};
  TEdit deTipo{this, "deTipo"};
  TEdit edProcedimento{this, "edProcedimento"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento"};
  TEdit deProcedimento{this, "deProcedimento"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbTudo{this, "lbTudo", "Opções"};
  TComboBox cbTudo{this, "cbTudo"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdemImp{this, "cbOrdemImp"};
  TReport repRel{this, "repRel"};

  // The text goes out through sql and the conditions through c, so both belong to the caller; the
  // bool tells it whether there is a query to run.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The persons of the last print.
  int Pessoas() const { return pessoas_; }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  bool Verifica() override;
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir"; }
  void Legendas(TReport& rep) override;

 private:
  TFiltroPeriodo periodo_;
  // Built over cbUnidade, which must stay declared above: members are initialised in declaration
  // order, whatever order a constructor lists them in.
  TEscopoUnidade escopo_{cbUnidade};
  TProfissionalUsuario prof_;
  // Starts at 0, so Pessoas() answers 0 on a form that has not yet stored a count.
  int pessoas_ = 0;
};

TfrmRel_Pacientes_Profissional& frmRel_Pacientes_Profissional();

}  // namespace vel
