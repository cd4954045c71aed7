// TfrmLogradouros: the register of streets (RUAS), kept in the session data
// module's cdsLogradouro. A new street is typed by its postal code, which the
// public postal service completes (a missing district is created); streets
// filled from the service are protected. Two streets can be merged and a street
// can take another code.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmLogradouros final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmLogradouros(TComponent* owner);
  // The list query: the code alone, else type, name (contains), district and
  // municipality, each only when given. An empty SQL: the code is no number.
  static TComandoCadastro Pesquisa(const std::string& Codigo, const std::string& Tipo, const std::string& Nome,
                                   const std::string& Bairro, const std::string& Municipio);

  // The merge's statements: the addresses of Removido take the staying street's
  // name and, where they have digits, its postal code, district and municipality;
  // the references move to Fica; Removido goes.
  static std::vector<TComandoCadastro> ComandosUnificacao(int64_t Removido, int64_t Fica, const std::string& Nome,
                                                          const std::string& CEP, const std::string& Bairro,
                                                          const std::string& Municipio);

  TLabel lblFCodigo{this, "lblFCodigo", "Código"};
  TEdit edCodigo{this, "edCodigo"};
  TLabel lblFNome{this, "lblFNome", "Nome (Contendo)"};
  TEdit edNome{this, "edNome"};
  TLabel lblFTipo{this, "lblFTipo", "Tipo"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesq_Tipo{this, "btnPesq_Tipo"};
  TLabel lblFBairro{this, "lblFBairro", "Bairro"};
  TEdit edBairro{this, "edBairro"};
  TButton btnPesq_Bairro{this, "btnPesq_Bairro"};
  TLabel lblFMunicipio{this, "lblFMunicipio", "Município"};
  TEdit edMunicipio{this, "edMunicipio"};
  TButton btnPesq_Municipio{this, "btnPesq_Municipio"};
  TButton btnTroca{this, "btnTroca", "Trocar Código"};

  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TDBEdit dbeSIGEP{this, "dbeSIGEP"};
  TDBEdit dbeCEP_Inclusao{this, "dbeCEP_Inclusao"};
  TDBEdit dbeCD_LOGRADOURO{this, "dbeCD_LOGRADOURO"};
  TLabel lblNOME{this, "lblNOME", "Nome"};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblTipo{this, "lblTipo", "Tipo"};
  TDBLookupComboBox dblCD_TIPOLOGR{this, "dblCD_TIPOLOGR"};
  TLabel lblNR{this, "lblNR", "Nº De / Nº Até"};
  TDBEdit dbeNR_INI{this, "dbeNR_INI"};
  TDBEdit dbeNR_FIM{this, "dbeNR_FIM"};
  TLabel lblMunicipio{this, "lblMunicipio", "Município"};
  TDBEdit dbeCD_MUNICIPIO{this, "dbeCD_MUNICIPIO"};
  TButton btnBuscaMunicipio{this, "btnBuscaMunicipio"};
  TDBEdit dbeMUNICIPIO{this, "dbeMUNICIPIO"};
  TDBEdit dbeUF{this, "dbeUF"};
  TLabel lblBairro{this, "lblBairro", "Bairro"};
  TDBEdit dbeCD_BAIRRO{this, "dbeCD_BAIRRO"};
  TButton btnBuscaBairro{this, "btnBuscaBairro"};
  TDBEdit dbeBAIRRO{this, "dbeBAIRRO"};
  TLabel lblCEP{this, "lblCEP", "CEP"};
  TDBEdit dbeCEP{this, "dbeCEP"};
  TLabel lblSegmento{this, "lblSegmento", "Segmento/Área"};
  TDBEdit dbeSEGMENTO{this, "dbeSEGMENTO"};
  TDBEdit dbeAREA{this, "dbeAREA"};

  void BuscaCEP(const std::string& CEP);
  void dbeSIGEPExit();
  void btnTrocaClick();
  void btnBuscaBairroClick();
  void btnBuscaMunicipioClick();
  void btnPesq_BairroClick();
  void btnPesq_TipoClick();
  void btnPesq_MunicipioClick();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override { return "Deseja excluir o logradouro " + Valor("NOME") + " ?"; }
  TControl* CampoCodigo() override { return &dbeCD_LOGRADOURO; }
  TControl* CampoNome() override { return &dbeNOME; }
  TControl* FocoInclusao() override { return &dbeSIGEP; }
  TEdit* FiltroNome() override { return &edNome; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  void AoMostrar() override;
  void AposInserir() override;
  bool PodeAlterar() override;
  void AposAlterar() override;
  bool PodeExcluir() override;
  void AposSalvar(bool salvou) override;
  void AposRolar() override;

  bool TemUnificar() const override { return true; }
  std::string AjudaUnificar() override;
  std::string RotuloUnificar(const std::string& Codigo) override;
  bool PodeUnificar(const std::string& Removido) override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string& Removido, const std::string& Fica) override;
  void MensagemUnificado(const std::string& RotRemovido, const std::string& RotFica) override;

 private:
  void MostraCodigo();  // the read-only code in the code area
  void CompletaEdit(TDBEdit& Edit, const char* Campo, int Digitos, const char* Erro);
};

TfrmLogradouros& frmLogradouros();

}  // namespace vel
