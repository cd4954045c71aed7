// TfrmFeriados: the register of holidays (FERIADO) and, per holiday, the units that
// work on it (FERIADO_EXCESSAO, the "Exceções" tab), kept in TdmVel's cdsFeriado
// and cdsFerExc. A date in the year 9999 holds every year.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

// TForm has to stay the first base, since the constructor hands it to TTelaCadastro as a finished
// object. The overrides tell that shared screen which dataset, class, texts and search to use; the
// private methods add the second level, the exceptions.
class TfrmFeriados final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmFeriados(TComponent* owner);
  // Static, so the search command can be built without a form; MontaPesquisa feeds it the text of
  // edNome.
  static TComandoCadastro Pesquisa(const std::string& Descricao);

  TButton btnExcecoes{this, "btnExcecoes", "Exceções"};
  TLabel lblNome{this, "lblNome", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados do Feriado"};
  TLabel lblDT_FERIADO{this, "lblDT_FERIADO", "Data"};
  TDBDateEdit dbeDT_FERIADO{this, "dbeDT_FERIADO"};
  TLabel lblDE_FERIADO{this, "lblDE_FERIADO", "Descrição"};
  TDBEdit dbeDE_FERIADO{this, "dbeDE_FERIADO"};
  TLabel lblAjuda1{this, "lblAjuda1", "Informe Ano = 9999 para Feriados que não variam Dia e Mês    "};
  TLabel lblAjuda2{this, "lblAjuda2", "Ex: 25/12/9999 - Natal: um lançamento, serve para todos os anos."};
  TLabel lblAjuda3{this, "lblAjuda3", "01/03/2022 - Carnaval: Um lançamento por ano, 2023 será outra data."};
  TTabSheet tsExcecoes{this, "tsExcecoes", "   Exceções   "};
  TGroupBox gbExcecoes{this, "gbExcecoes", "Exceções - Informe as Unidades onde este feriado será IGNORADO"};
  TDBGrid dbgExcessoes{this, "dbgExcessoes"};
  TPanel pnExcecoes{this, "pnExcecoes"};
  TButton sbExc_Incluir{this, "sbExc_Incluir", "[Insert] - Incluir"};
  TButton sbExc_Unidade{this, "sbExc_Unidade", "[F2] - Unidade"};
  TButton sbExc_Excluir{this, "sbExc_Excluir", "[Delete] - Excluir"};
  // Belongs to the form but points at the data module's cdsFerExc, so the rows are not owned here.
  TDataSource dsFerExc{this, "dsFerExc"};

  void btnExcecoesClick();
  void sbExc_IncluirClick();
  void sbExc_UnidadeClick();
  void sbExc_ExcluirClick();
  // Sets Key to 0 for the keys it handles and leaves the others as they came.
  void dbgExcessoesKeyDown(int& Key, TShiftState Shift);

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  void AoMostrar() override;
  void AposRolar() override;
  TControl* CampoNome() override { return &dbeDE_FERIADO; }
  TControl* FocoInclusao() override { return &dbeDT_FERIADO; }
  TEdit* FiltroNome() override { return &edNome; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  // Returns no commands, so this register contributes nothing to run when two records are to be
  // unified.
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void Salvar();
  void Cancelar();
  // Writes only the exceptions; on a failed write the tab and the typed rows stay.
  void SalvaExcecoes();
  void VoltaAoFeriado();
  // Leaves cdsFerExc closed when the list has no row.
  void CarregaExcecoes();
  // What Salvar saves: 0 the holiday, 1 its exceptions (set by the tab shown).
  int alvo_ = 0;
};

TfrmFeriados& frmFeriados();

}  // namespace vel
