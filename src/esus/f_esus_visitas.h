// TfrmESUS_Visitas: ".: Cadastro de Visitas Territoriais", the territorial visits
// of the working unit (VISITA_ESUS through dmVel.cdsVisTer) on the register frame.
// Modes (Tag): 0 the menu; 3 one visit for correction (edNumero holds its number):
// it opens in edit and closes after a save that went through or Cancelar.
#pragma once

#include <string>
#include <vector>

#include "frame/u_marundel_controles.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"
#include "reports/framework/u_report.h"

namespace vel {

// TForm comes before TTelaCadastro in the base list, so the form part is built first, then the
// frame, then the controls below in declaration order; that is why each control can take this as
// its owner. The overrides under protected are where the frame asks for what is particular to
// visits: the dataset, the texts, the query, the checks and the steps around saving.
class TfrmESUS_Visitas final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmESUS_Visitas(TComponent* owner);
  ~TfrmESUS_Visitas() override;

  // The list filters, every value bound (Numero alone when given).
  struct TFiltros {
    int Unidade = 0;
    // Held as text, so a number or date that cannot be read comes to light in Pesquisa, which
    // throws, and not while the structure is being filled.
    std::string Numero, Data1, Data2, Medico, Espec;
    int Desfecho = 0;  // entry of cbDesfecho: 0 all, 1-3 the outcome
  };
  // The list query; throws EConvertError for a number or date that is none.
  static TComandoCadastro Pesquisa(const TFiltros& Filtros);
  // The save checks, in order; the number (1-7) of the first that fails, 0 when all pass.
  struct TDadosVisita {
    std::string Data{}, Hora{}, Medico{}, Espec{}, Microarea{}, Tipo{}, Desfecho{};
    bool Fora = false;
    // Holds just the marked flags, so an empty vector means that no reason was chosen.
    std::vector<std::string> Motivos{};  // the reason flags marked "S"
  };
  // Static and fed with plain text, so the checks need neither a form nor an open dataset. One
  // failure is reported at a time: a visit that breaks checks 2 and 5 gives 2, and 5 appears once
  // 2 is put right.
  static int PrimeiraFalha(const TDadosVisita& d);
  // Returns a reference, so the text has to outlive the call; a string built locally inside would
  // dangle. Falha is meant to be a number from PrimeiraFalha other than 0.
  static const std::string& MensagemFalha(int Falha);

  // The string repeats the member's name. Layout tables such as those of the sibling forms address
  // controls by that string, so a rename has to cover both.
  TLabel lblFicha{this, "lblFicha", "Nº Ficha"};
  TEdit edNumero{this, "edNumero"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TLabel lblEspec{this, "lblEspec", "Especialidade"};
  TEdit edEspec{this, "edEspec"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade", "..."};
  TLabel lblDesfecho{this, "lblDesfecho", "Desfecho"};
  TComboBox cbDesfecho{this, "cbDesfecho"};

  TButton btnDuplicar{this, "btnDuplicar", "Duplicar"};
  TButton btnFicha{this, "btnFicha", "Ficha"};
  TMenuButton btnLayout{this, "btnLayout", "Layout"};

  // From here on the TDB controls edit the visit itself, while the plain edits and the combo box
  // above only feed TFiltros. The pairs are easy to mix up: edMedico filters and dbeCD_MEDICO
  // belongs to the record, as do cbDesfecho and dbcFLG_DESFECHO.
  TLabel lblDATA{this, "lblDATA", "Data"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TLabel lblHORA{this, "lblHORA", "Hora"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Profissional Responsável"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblCD_ESPEC{this, "lblCD_ESPEC", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBusca_Espec{this, "btnBusca_Espec", "..."};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TDBCheckBox dbxFLG_COMPARTILHADO{this, "dbxFLG_COMPARTILHADO", "Visita Compartilhada com Outro Profissional"};
  TGroupBox gbImovel{this, "gbImovel", "Imóvel"};
  TDBCheckBox dbxFLG_FORA{this, "dbxFLG_FORA", "Fora de Área"};
  TLabel lblSEGMENTO{this, "lblSEGMENTO", "Seg."};
  TDBEdit dbeSEGMENTO{this, "dbeSEGMENTO"};
  TLabel lblAREA{this, "lblAREA", "Área"};
  TDBEdit dbeAREA{this, "dbeAREA"};
  TLabel lblMICROAREA{this, "lblMICROAREA", "Microárea"};
  TDBEdit dbeMICROAREA{this, "dbeMICROAREA"};
  TLabel lblFAMILIA{this, "lblFAMILIA", "Família"};
  TDBEdit dbeFAMILIA{this, "dbeFAMILIA"};
  TButton btnBusca_Domicilio{this, "btnBusca_Domicilio", "..."};
  TLabel lblFLG_TIPO_IMOVEL{this, "lblFLG_TIPO_IMOVEL", "Tipo de Imóvel"};
  TUniMarundelDBComboBox dbcFLG_TIPO_IMOVEL{this, "dbcFLG_TIPO_IMOVEL"};
  TLabel lblENDERECO{this, "lblENDERECO", "Endereço"};
  TDBEdit dbeENDERECO{this, "dbeENDERECO"};
  TLabel lblNUMERO{this, "lblNUMERO", "Número"};
  TDBEdit dbeNUMERO{this, "dbeNUMERO"};
  TLabel lblFLG_DESFECHO{this, "lblFLG_DESFECHO", "Desfecho"};
  TUniMarundelDBComboBox dbcFLG_DESFECHO{this, "dbcFLG_DESFECHO"};
  TGroupBox gbMotivos{this, "gbMotivos", "Motivo da Visita"};
  // The nine reasons, down to dbxFLG_OUTRO, are independent check boxes, so one visit can carry
  // several; the marked ones are what TDadosVisita::Motivos lists.
  TDBCheckBox dbxFLG_CADASTRO{this, "dbxFLG_CADASTRO", "Cadastro/Atualização"};
  TDBCheckBox dbxFLG_PERIODICA{this, "dbxFLG_PERIODICA", "Visita Periódica"};
  TDBCheckBox dbxFLG_AC_EDUCATIVA{this, "dbxFLG_AC_EDUCATIVA", "Ação Educativa"};
  TDBCheckBox dbxFLG_IM_FOCO{this, "dbxFLG_IM_FOCO", "Imóvel com Foco"};
  TDBCheckBox dbxFLG_AC_MECANICA{this, "dbxFLG_AC_MECANICA", "Ação Mecânica"};
  TDBCheckBox dbxFLG_TT_FOCAL{this, "dbxFLG_TT_FOCAL", "Tratamento Focal"};
  TDBCheckBox dbxFLG_CAMPANHA{this, "dbxFLG_CAMPANHA", "Convite p/ Atividades Coletivas"};
  TDBCheckBox dbxFLG_PREVENCAO{this, "dbxFLG_PREVENCAO", "Orientação/Prevenção"};
  TDBCheckBox dbxFLG_OUTRO{this, "dbxFLG_OUTRO", "Outros"};
  TLabel lblOBSERVACAO{this, "lblOBSERVACAO", "Relatos e Observações"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};

  TReport repFicha{this, "repFicha"};
  TClientDataSet cdsFicha{this, "cdsFicha"};
  // Built over cdsFicha and therefore declared after it: members are constructed in declaration
  // order and destroyed in reverse, so the dataset exists for the pipeline's whole life.
  report::DataSetPipeline ppFicha_{"Ficha", cdsFicha};

  // The handlers callers and tests reach.
  void btnDuplicarClick();
  void btnFichaClick();
  void dbxFLG_FORAClick();
  void btnBusca_DomicilioClick();
  void dbeCD_MEDICOExit();
  void RegrasCampos();  // family, property type and outcome enables

 protected:
  // Returned by reference because the dataset belongs to the data module and not to the form; its
  // state can outlast a showing of the form.
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  void AposSalvarComSucesso() override;
  void AposSalvar(bool Salvou) override;
  void ParametrosRegistro(TClientDataSet& Cds) override;
  // The date control stands in for a name field and is also where a new visit starts.
  TControl* CampoNome() override { return &dbeDATA; }
  TControl* FocoInclusao() override { return &dbeDATA; }
  bool SomenteInclusao() const override { return false; }
  // The empty list offers the frame no command for unifying two visits; both arguments are
  // ignored.
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void AposMostrar();
  void Cancelar();
  bool Editavel();
  void HabilitaEndereco(bool v);
  int salvo_ = 0;
};

TfrmESUS_Visitas& frmESUS_Visitas();

}  // namespace vel
