// The two registers of the HIPERDIA follow-up, one screen over two tables: the exams
// (TfrmHD_Exames, ".: Cadastro de Exames (Hiperdia)", EXA_HIPERDIA in TdmVel's
// cdsHdExa) and the medicines (TfrmHD_Medicamentos, MED_HIPERDIA in cdsHdMed). Codes
// are two digits ("7" is kept as "07"); a code still named by an encounter is not
// deleted. With Tag 10 (the follow-up's checklists) the screen inserts one row and
// closes once it is saved or cancelled.
#pragma once

#include <string>

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

// Which register: 0 exams, 1 medicines.
template <int K>
class TfrmHD_Cadastro final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmHD_Cadastro(TComponent* owner);
  // The list query for the description filter (contains, upper-cased).
  static TComandoCadastro Pesquisa(const std::string& Descricao);
  // The code as stored: two digits; empty when the text is no code from 0 to 99.
  static std::string CodigoNormalizado(const std::string& Texto);

  TLabel lblPesquisa{this, "lblPesquisa", "Descrição:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TGroupBox gbDados{this, "gbDados"};
  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TDBEdit dbeCodigo{this, "dbeCodigo"};
  TLabel lblDescricao{this, "lblDescricao", "Descrição"};
  TDBEdit dbeDescricao{this, "dbeDescricao"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override { return Pesquisa(edPesquisa.Text()); }
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  bool PodeExcluir() override;
  TControl* CampoCodigo() override { return &dbeCodigo; }
  TControl* CampoNome() override { return &dbeDescricao; }
  TControl* FocoInclusao() override { return &dbeCodigo; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  // Leaving the code: kept in two digits, or refused and cleared.
  bool AjustaCodigo();
};

using TfrmHD_Exames = TfrmHD_Cadastro<0>;
using TfrmHD_Medicamentos = TfrmHD_Cadastro<1>;
extern template class TfrmHD_Cadastro<0>;
extern template class TfrmHD_Cadastro<1>;

TfrmHD_Exames& frmHD_Exames();
TfrmHD_Medicamentos& frmHD_Medicamentos();

}  // namespace vel
