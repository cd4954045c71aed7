// TfrmTipo_Falta_Ficha: the register of the reasons of an absence
// (FICHAATENDIMENTO_MOTIVO_FALTA), kept in TdmVel's cdsMotFalta; code 0 asks for
// a generated code. Two reasons can be merged.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

// TForm must stay the first base: bases are built in declaration order, and the constructor passes
// the finished TForm part to TTelaCadastro. The controls below are built after both bases, so
// TTelaCadastro's constructor must not use them.
class TfrmTipo_Falta_Ficha final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmTipo_Falta_Ficha(TComponent* owner);
  // The list query for the description filter.
  static TComandoCadastro Pesquisa(const std::string& Nome);

  // The name string given to each control is the key that kLayout uses to place it; renaming one
  // means changing both.
  TLabel lblNome{this, "lblNome", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TDBEdit dbeCD_MOTIVO_FALTA{this, "dbeCD_MOTIVO_FALTA"};
  TLabel lblDica{this, "lblDica", "(0 = código automático)"};
  TLabel lblMotivo{this, "lblMotivo", "Motivo para Falta"};
  TDBEdit dbeDE_MOTIVO_FALTA{this, "dbeDE_MOTIVO_FALTA"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoCodigo() override { return &dbeCD_MOTIVO_FALTA; }
  TControl* CampoNome() override { return &dbeDE_MOTIVO_FALTA; }
  // Unlike the check in Verifica, which points at the description, a new record starts on the
  // code, where the user may leave 0.
  TControl* FocoInclusao() override { return &dbeCD_MOTIVO_FALTA; }
  TEdit* FiltroNome() override { return &edNome; }
  bool EscondeListaSomenteInclusao() const override { return true; }

  // Turning merging on goes together with the five overrides below, which supply its help, labels,
  // question, statements and closing message.
  bool TemUnificar() const override { return true; }
  std::string AjudaUnificar() override;
  std::string RotuloUnificar(const std::string& Codigo) override;
  std::string PerguntaUnificar(const std::string& CodRemovido, const std::string& RotRemovido, const std::string& CodFica,
                               const std::string& RotFica) override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string& Removido, const std::string& Fica) override;
  void MensagemUnificado(const std::string& RotRemovido, const std::string& RotFica) override;
};

TfrmTipo_Falta_Ficha& frmTipo_Falta_Ficha();

}  // namespace vel
