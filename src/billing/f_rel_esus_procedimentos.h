// TfrmRel_ESUS_Procedimentos: the procedures of a period kept by the e-SUS complement
// (its six procedure slots and its procedure table, its flags and quantities) and by
// the consolidated sheets, by unit and procedure or by unit, professional and
// procedure, as totals or one line per sheet.
#pragma once

#include <string>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_ESUS_Procedimentos final : public TfrmRel_Base {
 public:
  explicit TfrmRel_ESUS_Procedimentos(TComponent* owner);
  ~TfrmRel_ESUS_Procedimentos() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo"};
  TEdit deTipo{this, "deTipo"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TEdit edProcedimento{this, "edProcedimento"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento"};
  TEdit deProcedimento{this, "deProcedimento"};
  TLabel lbModelo{this, "lbModelo", "Modelo"};
  TComboBox cbModelo{this, "cbModelo"};
  TLabel lbOpcionais{this, "lbOpcionais", "Opcionais"};
  TCheckBox cbUnidadeAtual{this, "cbUnidadeAtual", "Apenas Unidade Atual"};
  TCheckBox cbAgrupar{this, "cbAgrupar", "Agrupar por Profissional"};
  TReport repProfissional{this, "repProfissional"};
  TReport repProcedimento{this, "repProcedimento"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  TClientDataSet cdsMarcas{this, "cdsMarcas"};

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return cbAgrupar.Checked() ? 0 : 1; }
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void Completa() override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_{cbUnidadeAtual};
  void Condicoes(TCondicoesRel& c, bool consolidado);
  std::string codigo_;  // the typed procedure, kept by the client (any length)
};

TfrmRel_ESUS_Procedimentos& frmRel_ESUS_Procedimentos();

}  // namespace vel
