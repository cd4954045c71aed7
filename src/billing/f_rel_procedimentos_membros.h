// The procedure reports by patient, professional, professional and municipality,
// specialty, and professional and specialty: one form driven by its member's row (the
// filters it shows, its columns, orders, hidden bands and titles), one record of the three
// sources per line, ordered on the client, the subtotals on each group's header.
#pragma once

#include <string_view>

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// Only declared here: the row's members stay in the .cpp, and this header needs no more than a
// reference.
struct TMembroProcedimentos;

// Declares the controls of the whole family, and the constructor hides those its row does not use.
// The derived classes add no state or overrides; they only choose a row.
class TfrmRel_Procedimentos_Membro : public TfrmRel_Base {
 public:
  // membro is kept by reference and must live as long as the form.
  TfrmRel_Procedimentos_Membro(TComponent* owner, const TMembroProcedimentos& membro);
  ~TfrmRel_Procedimentos_Membro() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TEdit edProcedimento{this, "edProcedimento"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento"};
  TEdit deProcedimento{this, "deProcedimento"};
  TEdit edMunicipio{this, "edMunicipio"};
  TButton btnPesquisa_Municipio{this, "btnPesquisa_Municipio"};
  TEdit deMunicipio{this, "deMunicipio"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TLabel lbTipo{this, "lbTipo", "Analítico/Sintético"};
  TComboBox cbTipo{this, "cbTipo"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TLabel lbValor{this, "lbValor", "Mostrar no Relatório"};
  TComboBox cbValor{this, "cbValor"};
  TReport repRel{this, "repRel"};

  // Builds the statement from the fields on screen and returns true in every case: an empty filter
  // widens the result instead of stopping the report.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  // Field list of the selected order, needed because the SQL itself leaves the rows unordered.
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  // Fits the template of rep to the current choices: hidden bands, title and municipality line.
  void Legendas(TReport& rep) override;
  // Restores the saved combo positions; does nothing for a member without a preferences key.
  void AoMostrar() override;

 private:
  // Counterpart of AoMostrar, run from OnClose and only for a member with a preferences key.
  void Fechando();

  const TMembroProcedimentos& membro_;
  // Must stay declared after edData1 and edData2, from which it is built, since members are
  // initialised in declaration order.
  TFiltroPeriodo periodo_;
  // Built for each member, but assigned to ProfUsuario only where the row sets profUsuario.
  TProfissionalUsuario prof_;
};

// A type of its own, though without added behaviour, lets SessionInstance tell this form from its
// siblings.
class TfrmRel_Procedimentos_Paciente final : public TfrmRel_Procedimentos_Membro {
 public:
  explicit TfrmRel_Procedimentos_Paciente(TComponent* owner);
};
class TfrmRel_Procedimentos_Profissional final : public TfrmRel_Procedimentos_Membro {
 public:
  explicit TfrmRel_Procedimentos_Profissional(TComponent* owner);
};
class TfrmRel_Procedimentos_Medico_Municipio final : public TfrmRel_Procedimentos_Membro {
 public:
  explicit TfrmRel_Procedimentos_Medico_Municipio(TComponent* owner);
};
class TfrmRel_Procedimentos_Especialidade final : public TfrmRel_Procedimentos_Membro {
 public:
  explicit TfrmRel_Procedimentos_Especialidade(TComponent* owner);
};
class TfrmRel_Procedimentos_Espec_Prof final : public TfrmRel_Procedimentos_Membro {
 public:
  explicit TfrmRel_Procedimentos_Espec_Prof(TComponent* owner);
};

TfrmRel_Procedimentos_Paciente& frmRel_Procedimentos_Paciente();
TfrmRel_Procedimentos_Profissional& frmRel_Procedimentos_Profissional();
TfrmRel_Procedimentos_Medico_Municipio& frmRel_Procedimentos_Medico_Municipio();
TfrmRel_Procedimentos_Especialidade& frmRel_Procedimentos_Especialidade();
TfrmRel_Procedimentos_Espec_Prof& frmRel_Procedimentos_Espec_Prof();

}  // namespace vel
