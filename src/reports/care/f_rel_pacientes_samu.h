// TfrmRel_Pacientes_SAMU: the patients the mobile emergency service attended at the
// current unit in a period, one row per procedure of each SAMU sheet (the built-in
// layout prints each sheet once and counts sheets), with the vehicle, risk class,
// place, kind of call, status and final destination of its record; a professional
// linked to the user sees only his own sheets.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Pacientes_SAMU final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Pacientes_SAMU(TComponent* owner);
  ~TfrmRel_Pacientes_SAMU() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbProfissional{this, "lbProfissional", "Profissional"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deMedico{this, "deMedico"};
  TLabel lbDestino{this, "lbDestino", "Destino"};
  TEdit edDestino{this, "edDestino"};
  TButton btnPesquisa_Destino{this, "btnPesquisa_Destino"};
  TEdit deDestino{this, "deDestino"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem"};
  TComboBox cbORDEM{this, "cbORDEM"};
  TGroupBox gbVeiculo{this, "gbVeiculo", "Veículo"};
  TLabel lbVeiculo{this, "lbVeiculo", "Código"};
  TEdit edVeiculo{this, "edVeiculo"};
  TButton btnPesquisa_Veiculo{this, "btnPesquisa_Veiculo"};
  TEdit deVeiculo{this, "deVeiculo"};
  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TComboBox cbTipo_Veiculo{this, "cbTipo_Veiculo"};
  TGroupBox gbSistematizacao{this, "gbSistematizacao", "Sistematização "};
  TLabel lbRisco{this, "lbRisco", "Classe de Risco"};
  TComboBox cbRisco{this, "cbRisco"};
  TLabel lbLocal{this, "lbLocal", "Local da Ocorrência"};
  TComboBox cbLocal{this, "cbLocal"};
  TLabel lbChamado{this, "lbChamado", "Tipo de Chamado"};
  TComboBox cbChamado{this, "cbChamado"};
  TLabel lbStatus{this, "lbStatus", "Status"};
  TComboBox cbStatus{this, "cbStatus"};

  TReport Relatorio{this, "Relatorio"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  bool Verifica() override;
  std::string OrdemCliente() const override;
  void AoMostrar() override;
  void Legendas(TReport& rep) override;
  void Passes(TReport& rep) override;

 private:
  TProfissionalUsuario prof_;
  // The sheets the print has counted (unit, number).
  std::set<std::pair<std::string, std::string>> fichas_;
};

TfrmRel_Pacientes_SAMU& frmRel_Pacientes_SAMU();

}  // namespace vel
