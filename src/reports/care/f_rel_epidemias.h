// TfrmRel_Epidemias: the surveillance records of a period, one line per record
// (analytic) or counted per diagnosis (synthetic), filtered by professional, CID,
// type, result, isolation and the patient's situation in the register.
#pragma once

#include <string>

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Epidemias final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Epidemias(TComponent* owner);
  ~TfrmRel_Epidemias() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edCID{this, "edCID"};
  TButton btnPesquisa_CID{this, "btnPesquisa_CID"};
  TEdit deDoenca{this, "deDoenca"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo"};
  TEdit edTipoNome{this, "edTipoNome"};
  TComboBox cbResultado{this, "cbResultado"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TComboBox cbIsolamento{this, "cbIsolamento"};
  TDateEdit dtIsolado{this, "dtIsolado"};
  TComboBox cbTipo{this, "cbTipo"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TReport Relatorio_A{this, "Relatorio_A"};
  TReport Relatorio_S{this, "Relatorio_S"};

  void cbIsolamentoSelect();
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The title of the last print (ppLabel13 or ppLabel5) and the CID column's header.
  const std::string& Titulo() const { return titulo_; }
  const std::string& CabecalhoCID() const { return cabecalhoCID_; }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return cbTipo.ItemIndex() == 1 ? 1 : 0; }
  bool Verifica() override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  TFiltroPeriodo periodo_;
  std::string titulo_, cabecalhoCID_;
};

TfrmRel_Epidemias& frmRel_Epidemias();

}  // namespace vel
