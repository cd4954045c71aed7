// TfrmRel_Prescricoes: the scheduled administrations of the medicines and services
// prescribed on the current unit's encounter sheets, with who prescribed, gave or
// suspended each.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// periodo_ and prof_ are built from the edits above them; keep the controls declared first, since
// C++ initialises members in declaration order.
class TfrmRel_Prescricoes final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Prescricoes(TComponent* owner);
  ~TfrmRel_Prescricoes() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  // An empty patient code lists the patients of the whole unit.
  TEdit edNMATRICULA{this, "edNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit deNomePaciente{this, "deNomePaciente"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deNomeProfissional{this, "deNomeProfissional"};
  // The professional who gave the medicine or did the service, compared with the schedule's
  // confirmation; edCD_MEDICO is compared with the prescription.
  TEdit edCD_MEDICOA{this, "edCD_MEDICOA"};
  TButton btnBusca_ProfissionalA{this, "btnBusca_ProfissionalA"};
  TEdit deNomeProfissionalA{this, "deNomeProfissionalA"};
  TEdit edCADPRO{this, "edCADPRO"};
  TButton btnBusca_Produto{this, "btnBusca_Produto"};
  TEdit edNomeMedicamento{this, "edNomeMedicamento"};
  TEdit edCD_SERVICO{this, "edCD_SERVICO"};
  TButton btnBusca_Servico{this, "btnBusca_Servico"};
  TEdit deNomeServico{this, "deNomeServico"};
  TEdit edCD_APLICACAO{this, "edCD_APLICACAO"};
  TButton btnBusca_Aplicacao{this, "btnBusca_Aplicacao"};
  TEdit edNomeAplicacao{this, "edNomeAplicacao"};
  TEdit edSEGMENTO{this, "edSEGMENTO"};
  TEdit edAREA{this, "edAREA"};
  TEdit edMICROAREA{this, "edMICROAREA"};
  TLabel lbFiltro{this, "lbFiltro", "Considerar"};
  // Chooses medicines, services or both by which code the scheduled item holds. It combines with
  // edCADPRO and edCD_SERVICO, so asking for services and a medicine code together narrows by
  // both.
  TComboBox cbFiltro{this, "cbFiltro"};
  TLabel lbSituacao{this, "lbSituacao", "Situação"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;

 private:
  // Optional period over the scheduled date; both edits may stay empty.
  TFiltroPeriodo periodo_;
  // Bound to the prescriber's row of the lookup table, not to the professional who confirmed.
  TProfissionalUsuario prof_;
};

TfrmRel_Prescricoes& frmRel_Prescricoes();

}  // namespace vel
