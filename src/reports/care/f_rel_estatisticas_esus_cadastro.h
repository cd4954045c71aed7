// TfrmRel_ESUS_Estatisticas_Cadastros: how many people and households of the units'
// territory gave each answer of the e-SUS registrations, per unit or per professional
// of the micro-area, as counts or with the people behind them; the advanced filter
// narrows the counted rows.
#pragma once

#include <string>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/care/u_estatisticas_cadastro.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_filtro_estatistica.h"

namespace vel {

class TfrmRel_ESUS_Estatisticas_Cadastros final : public TfrmRel_Base {
 public:
  explicit TfrmRel_ESUS_Estatisticas_Cadastros(TComponent* owner);
  ~TfrmRel_ESUS_Estatisticas_Cadastros() override;

  TLabel lbTipo{this, "lbTipo", "Tipo de Cadastro"};
  TComboBox cbTipo{this, "cbTipo"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProfissional{this, "deProfissional"};
  TLabel lbModelo{this, "lbModelo", "Modelo"};
  TComboBox cbModelo{this, "cbModelo"};
  TCheckBox cbUnidadeAtual{this, "cbUnidadeAtual", "Apenas Unidade Atual"};
  TCheckBox cbAgrupar{this, "cbAgrupar", "Agrupar por Profissional"};
  TCheckBox chAvancado{this, "chAvancado", "Filtros Avançados"};

  TPainelFiltroEstatistica avancado;

  TClientDataSet cdsAux{this, "cdsAux"};
  TReport repGeral{this, "repGeral"};
  TReport repProfissional{this, "repProfissional"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // One kind's registrations read once and turned into cdsRel's rows: one per answer
  // and per yes-flag of each person, or counted per answer.
  void AdicionaCadastros(bool domiciliar);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return cbAgrupar.Checked() ? 1 : 0; }
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Completa() override;
  void Legendas(TReport& rep) override;
  void AoMostrar() override { cbTipo.SetFocus(); }

 private:
  TEscopoUnidade escopo_{cbUnidadeAtual};
  TCondicoesRel valores_;
  std::string filtro_;
  TTipoCadastroESUS tipo_ = TTipoCadastroESUS::Ambos;
  bool porProfissional_ = false;
  // Synthetic without advanced lines: counted, no row per person.
  bool contagem_ = false;
};

TfrmRel_ESUS_Estatisticas_Cadastros& frmRel_ESUS_Estatisticas_Cadastros();

}  // namespace vel
