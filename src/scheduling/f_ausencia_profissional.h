// TfrmAusencia_Profissionais: the register of professionals' absences
// (AUSENCIA_PROF), kept in TdmVel's cdsAusen. Saving warns when the period already
// holds booked consultations or services; a professional-user sees and records
// only his own absences.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

// Joins a window with the shared register screen: TTelaCadastro holds the common flow and reaches
// this register through the protected overrides below. Being final, the class cannot be extended
// further.
class TfrmAusencia_Profissionais final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmAusencia_Profissionais(TComponent* owner);

  // Plain values, so the list query can be built without an open form. Blank text in Profissional
  // or Unidade also means not filtered.
  struct TFiltros {
    TDateTime InicioDe = 0, InicioAte = 0, FimDe = 0, FimAte = 0;  // 0: not filtered
    std::string Profissional, Unidade;
  };
  // The list query of the filters, every value bound.
  static TComandoCadastro Pesquisa(const TFiltros& Filtros);
  // The period's booked consultations (Servicos: services) in blocks that share
  // hours with the absence.
  static int AgendadosNoPeriodo(bool Servicos, const Variant& Unidade, const Variant& Medico, const Variant& DtInicial,
                                const Variant& DtFinal, const Variant& HrInicial, const Variant& HrFinal);

  // Filter controls, read by MontaPesquisa. The name passed to each one is what ties it to its row
  // in the layout table, so both must change together.
  TLabel lblInicio{this, "lblInicio", "Início (De/Até)"};
  TDateEdit edInicioDe{this, "edInicioDe"};
  TDateEdit edInicioAte{this, "edInicioAte"};
  TLabel lblFim{this, "lblFim", "Fim (De/Até)"};
  TDateEdit edFimDe{this, "edFimDe"};
  TDateEdit edFimAte{this, "edFimAte"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TLabel lblUnidade{this, "lblUnidade", "Unidade"};
  TEdit edUnidade{this, "edUnidade"};
  TButton btnPesquisa_Unidade{this, "btnPesquisa_Unidade", "..."};

  // From here on come the controls of a single record, bound in the constructor to fields of
  // cdsAusen through dsCadastro.
  TGroupBox gbDados{this, "gbDados", "Detalhes da Ausência"};
  TLabel lblCD_UNIDADE{this, "lblCD_UNIDADE", "Unidade"};
  TDBEdit dbeCD_UNIDADE{this, "dbeCD_UNIDADE"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblDT_INICIAL{this, "lblDT_INICIAL", "Período De"};
  TDBDateEdit dbeDT_INICIAL{this, "dbeDT_INICIAL"};
  TLabel lblDT_FINAL{this, "lblDT_FINAL", "Até"};
  TDBDateEdit dbeDT_FINAL{this, "dbeDT_FINAL"};
  TLabel lblHR_INICIAL{this, "lblHR_INICIAL", "Horário"};
  TDBEdit dbeHR_INICIAL{this, "dbeHR_INICIAL"};
  TLabel lblHR_FINAL{this, "lblHR_FINAL", "Horário"};
  TDBEdit dbeHR_FINAL{this, "dbeHR_FINAL"};
  TLabel lblFLAG_MOTIVO{this, "lblFLAG_MOTIVO", "Motivo"};
  TDBComboBox dbcFLAG_MOTIVO{this, "dbcFLAG_MOTIVO"};
  TLabel lblMOTIVO_OBSERVACAO{this, "lblMOTIVO_OBSERVACAO", "Observação/Complemento"};
  TDBEdit dbeMOTIVO_OBSERVACAO{this, "dbeMOTIVO_OBSERVACAO"};
  // Holds "S" or "N" in the record; clicking it shows or hides the substitute controls.
  TDBCheckBox dbxFLAG_SUBSTITUTO{this, "dbxFLAG_SUBSTITUTO"};
  TLabel lblSubstituto{this, "lblSubstituto", "Substituto (Se tiver)"};
  TDBEdit dbeCD_MEDICO_SUBSTITUTO{this, "dbeCD_MEDICO_SUBSTITUTO"};
  TButton btnBusca_Substituto{this, "btnBusca_Substituto", "..."};
  TDBEdit dbeSUBSTITUTO{this, "dbeSUBSTITUTO"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  void AoMostrar() override;
  void AposInserir() override;
  void AposRolar() override;
  // Returns the unit's control, although the CampoNome text in Textos names the professional's
  // code; the two are separate settings.
  TControl* CampoNome() override { return &dbeCD_UNIDADE; }
  // The edit that AoMostrar fills with the linked professional's code, when there is one.
  TEdit* FiltroNome() override { return &edProfissional; }
  bool SomenteInclusao() const override { return false; }
  // Returns an empty list whatever the arguments, so this register provides no commands for
  // unifying two records.
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void MostraSubstituto(bool v);
  // Each caller gives one target and null for the other: a field for the record's searches, an
  // edit for the filter's.
  void EscolheProfissional(TField* Campo, TEdit* Edit);
};

TfrmAusencia_Profissionais& frmAusencia_Profissionais();

}  // namespace vel
