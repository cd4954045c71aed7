// TfrmServicos: the register of services (CADSERVICO in TdmVel's cdsServico) with
// their items (CADSERVICO_ITENS, the screen's own cdsItServico on TdmVel's
// dspItServico, saved with the service in one transaction under its key): billing
// links, exam links, the PCBO check of procedure and specialty, the merge of two
// services and the imports from the catalogues. Opened by the main menu and, with
// Tag 10, by the service searches' "Novo" to insert one service and close.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"
#include "registers/u_itens_cadastro.h"

namespace vel {

class TfrmServicos final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmServicos(TComponent* owner);
  ~TfrmServicos() override;
  // The list query of the four filters; false (after telling the user) when a
  // code or group typed is no number.
  static bool Pesquisa(const std::string& Codigo, const std::string& Descricao, const std::string& Grupo,
                       const std::string& Procedimento, TComandoCadastro& Comando);
  // The merge's statements: every reference of the removed service moved to the
  // one that stays, then the removed one deleted.
  static std::vector<TComandoCadastro> ComandosUnificacao(const std::string& Removido, const std::string& Fica);
  // The tables whose CD_SERVICO the merge moves, in its order.
  static const std::vector<std::string>& TabelasUnificacao();
  // Whether PCBO pairs the procedure with the occupation (both passed as values).
  static bool ProcedimentoCompativel(const std::string& Procedimento, const std::string& CBO);

  TMenuButton btnImportar{this, "btnImportar", "Importar"};
  TLabel lblCodigo{this, "lblCodigo", "Código:"};
  TEdit edCodigo{this, "edCodigo"};
  TLabel lblNome{this, "lblNome", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TLabel lblGrupo{this, "lblGrupo", "Grupo:"};
  TEdit edGrupo{this, "edGrupo"};
  TButton btnFiltroGrupo{this, "btnFiltroGrupo", "..."};
  TLabel lblProced{this, "lblProced", "Procedimento:"};
  TEdit edProced{this, "edProced"};
  TButton btnFiltroProced{this, "btnFiltroProced", "..."};

  TPageControl pgcServico{this, "pgcServico"};
  TTabSheet tsIdentificacao{this, "tsIdentificacao", ".: Identificação ::."};
  TTabSheet tsComposicao{this, "tsComposicao", ".: Composição ::."};

  TLabel lblCD_SERVICO{this, "lblCD_SERVICO", "Código"};
  TDBEdit dbeCD_SERVICO{this, "dbeCD_SERVICO"};
  TLabel lblDE_SERVICO{this, "lblDE_SERVICO", "Descrição"};
  TDBEdit dbeDE_SERVICO{this, "dbeDE_SERVICO"};
  TDBCheckBox chkFLG_ATIVO{this, "chkFLG_ATIVO", "Ativo"};
  TLabel lblCD_GRUPO_SERVICO{this, "lblCD_GRUPO_SERVICO", "Grupo"};
  TDBEdit dbeCD_GRUPO_SERVICO{this, "dbeCD_GRUPO_SERVICO"};
  TButton btnBuscaGrupo{this, "btnBuscaGrupo", "..."};
  TDBEdit dbeDE_GRUPO_SERVICO{this, "dbeDE_GRUPO_SERVICO"};

  TGroupBox gbFaturamento{this, "gbFaturamento", "Faturamento"};
  TLabel lblCD_ESPEC{this, "lblCD_ESPEC", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBuscaEspec{this, "btnBuscaEspec", "..."};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TDBEdit dbeCD_CBO{this, "dbeCD_CBO"};
  TLabel lblCD_PROCED{this, "lblCD_PROCED", "Tabela Unificada (SUS)"};
  TDBEdit dbeCD_PROCED{this, "dbeCD_PROCED"};
  TButton btnBuscaProced{this, "btnBuscaProced", "..."};
  TDBEdit dbeDE_PROCED{this, "dbeDE_PROCED"};
  TLabel lblBPA_SERVICO{this, "lblBPA_SERVICO", "Serviço/Classificação"};
  TDBEdit dbeBPA_SERVICO{this, "dbeBPA_SERVICO"};
  TDBEdit dbeBPA_CLASS{this, "dbeBPA_CLASS"};
  TButton btnBuscaClass{this, "btnBuscaClass", "..."};
  TDBEdit dbeDE_CLASS{this, "dbeDE_CLASS"};

  TGroupBox gbCompatibilidades{this, "gbCompatibilidades", "Compatibilidades"};
  TLabel lblCD_LABO{this, "lblCD_LABO", "Exame (Laboratório)"};
  TDBEdit dbeCD_LABO{this, "dbeCD_LABO"};
  TButton btnBuscaLabo{this, "btnBuscaLabo", "..."};
  TDBEdit dbeDE_LABO{this, "dbeDE_LABO"};
  TLabel lblCD_RAIOX{this, "lblCD_RAIOX", "Exame (Radiologia)"};
  TDBEdit dbeCD_RAIOX{this, "dbeCD_RAIOX"};
  TButton btnBuscaRaiox{this, "btnBuscaRaiox", "..."};
  TDBEdit dbeDE_RAIOX{this, "dbeDE_RAIOX"};
  TLabel lblCD_ENCAM_EXCLUSIVO{this, "lblCD_ENCAM_EXCLUSIVO", "Tipo de SADT (Quando Exclusivo)"};
  TDBEdit dbeCD_ENCAM_EXCLUSIVO{this, "dbeCD_ENCAM_EXCLUSIVO"};
  TButton btnBuscaEncam{this, "btnBuscaEncam", "..."};
  TDBEdit dbeDE_ENCAM_EXCLUSIVO{this, "dbeDE_ENCAM_EXCLUSIVO"};
  TLabel lblDIAS_VIGENCIA{this, "lblDIAS_VIGENCIA", "Vigência (Dias)"};
  TDBEdit dbeDIAS_VIGENCIA{this, "dbeDIAS_VIGENCIA"};
  TLabel lblVALOR{this, "lblVALOR", "Valor"};
  TDBEdit dbeVALOR{this, "dbeVALOR"};

  TPanel pnItens{this, "pnItens"};
  TLabel lblItens{this, "lblItens", "     Itens (se houver)"};
  TButton sbItem_Incluir{this, "sbItem_Incluir", "[Insert] - Incluir"};
  TButton sbItem_Excluir{this, "sbItem_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgItens{this, "dbgItens"};
  TClientDataSet cdsItServico{this, "cdsItServico"};
  TDataSource dsItServico{this, "dsItServico"};

  void sbItem_IncluirClick();
  void sbItem_ExcluirClick();
  void btnBuscaGrupoClick();
  void btnBuscaEspecClick();
  void btnBuscaProcedClick();
  void btnBuscaClassClick();
  void btnBuscaLaboClick();
  void btnBuscaRaioxClick();
  void btnBuscaEncamClick();
  // "Importar": 0 the SUS procedures, 1 the laboratory exams, 2 the X-ray exams.
  void Importa(int Origem);

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoCodigo() override { return &dbeCD_SERVICO; }
  TControl* CampoNome() override { return &dbeDE_SERVICO; }
  TEdit* FiltroNome() override { return &edNome; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  TTabSheet& PaginaAposCancelar() override { return tsVisualizar; }
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  void AposRolar() override;
  void AposSalvar(bool Salvou) override;

  bool TemUnificar() const override { return true; }
  std::string AjudaUnificar() override;
  std::string RotuloUnificar(const std::string& Codigo) override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string& Removido, const std::string& Fica) override;

 private:
  void EditaServico();
  void MenorItem();
  TItensCadastro itens_;
  int menorItem_ = 1;  // the lowest CD_ITEM of the list (1: none yet)
};

TfrmServicos& frmServicos();

}  // namespace vel
