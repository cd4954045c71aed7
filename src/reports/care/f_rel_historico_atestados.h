// TfrmRel_Historico_Atestados: the certificates recorded on the encounter sheets of a
// window of attendance dates and times, grouped by professional, with the patient,
// diagnosis, times, days and kind of each.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_janela_rel.h"

namespace vel {

class TfrmRel_Historico_Atestados final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Historico_Atestados(TComponent* owner);
  ~TfrmRel_Historico_Atestados() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período (De / Até)"};
  TDateEdit edData1{this, "edData1"};
  TEdit edHora1{this, "edHora1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edHora2{this, "edHora2"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbTipos{this, "lbTipos", "Tipos de Atestados"};
  TCheckBox chComparecimento{this, "chComparecimento", "Comparecimento"};
  TCheckBox chAfastamento{this, "chAfastamento", "Afastamento"};
  TCheckBox chAcompanhante{this, "chAcompanhante", "Acompanhante"};
  TCheckBox chLivre{this, "chLivre", "Livre"};
  TReport Relatorio{this, "Relatorio"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The window of the dates and times typed (throws EConvertError for a bad time).
  TJanelaRel Janela() const;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string OrdemCliente() const override { return "COD_MEDICO;MEDICO;DATA"; }
  void Legendas(TReport& rep) override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_{cbUnidade};
  TProfissionalUsuario prof_;
};

TfrmRel_Historico_Atestados& frmRel_Historico_Atestados();

}  // namespace vel
