// TfrmObservacao: the patients the working unit holds in observation. A sheet is put
// in observation with a bed, discharged and saved with its companions and the bed's
// new situation in one transaction; a reversal takes it out again. Tags: 0 menu,
// 5 insert through the sheet search, 7 discharge the sheet of edNFicha, 9 edit it;
// with a Tag the screen closes after a successful save and on "Cancelar".
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

// Each component is a member held by value, built with the form as owner and a string name equal
// to its identifier. Keep the two alike when renaming, because another screen can address a
// component by that string, as happens with edNFicha below.
class TfrmObservacao final : public TForm {
 public:
  explicit TfrmObservacao(TComponent* owner);
  ~TfrmObservacao() override;

  TPanel pnFerramentas{this, "pnFerramentas"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnLancamentos{this, "btnLancamentos", "Lançamentos"};
  TButton btnAlta{this, "btnAlta", "Alta"};
  TButton btnEstornar{this, "btnEstornar", "Estornar"};
  TButton btnPrescricao{this, "btnPrescricao", "Prescrição"};
  TButton btnEvolucao{this, "btnEvolucao", "Evolução"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TMenuButton btnOpcoes{this, "btnOpcoes", "Opções"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};

  // Filters and list.
  TPanel pnFiltros{this, "pnFiltros"};
  // The monitoring screen sends its current sheet number under the key "edNFicha" when it opens
  // this form with Tag 7, so this name is an agreement between the two screens and changes in both
  // or in neither.
  TEdit edNFicha{this, "edNFicha"};
  // Both ends of the period are plain text edits, unlike dbeDATA, so what the user types arrives
  // as text and has to be converted before it can serve as a date.
  TEdit edData1{this, "edData1"};
  TEdit edData2{this, "edData2"};
  TEdit edSetor{this, "edSetor"};
  TButton btnPesquisa_Setor{this, "btnPesquisa_Setor", "..."};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TCheckBox chALTA{this, "chALTA", "Mostrar Altas"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};

  // The sheet.
  TLabel lblStatus{this, "lblStatus"};
  TLabel lblPacienteLinha{this, "lblPacienteLinha"};
  // No dataset named after dsFicAte or dsFicAco is declared in this class, while dsLista and
  // dsLisEnc have theirs beside them. Whatever these two are bound to is not owned here.
  TDataSource dsFicAte{this, "dsFicAte"};
  TDataSource dsFicAco{this, "dsFicAco"};
  TDataSource dsLisEnc{this, "dsLisEnc"};
  TClientDataSet cdsLisEnc{this, "cdsLisEnc"};
  TDBEdit dbeCD_LEITO{this, "dbeCD_LEITO"};
  TButton btnBusca_Leito{this, "btnBusca_Leito", "..."};
  TDBEdit dbeDE_LEITO{this, "dbeDE_LEITO"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TDBLookupComboBox dblCD_ENCAM{this, "dblCD_ENCAM"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};
  TDBMemo dbmDESCEXCLI{this, "dbmDESCEXCLI"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};
  TDBMemo dbeALERTA{this, "dbeALERTA"};
  TPanel pnAcompanhantes{this, "pnAcompanhantes"};
  TDBGrid dbgAcompanhantes{this, "dbgAcompanhantes"};
  TButton sbAcomp_Incluir{this, "sbAcomp_Incluir", "[Insert] - Incluir"};
  TButton sbAcomp_Excluir{this, "sbAcomp_Excluir", "[Delete] - Excluir"};
  TDBEdit dbeNM_ACOMPANHANTE{this, "dbeNM_ACOMPANHANTE"};
  TDBEdit dbeDS_PARENTESCO{this, "dbeDS_PARENTESCO"};
  TDBEdit dbeFONE{this, "dbeFONE"};
  TDBEdit dbeCPF{this, "dbeCPF"};

  TPanel pnBotoes{this, "pnBotoes"};
  TLabel lblRegistro{this, "lblRegistro"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};

  TReport repLista{this, "repLista"};

  void btnPesquisaClick();
  void btnIncluirClick();
  void btnLancamentosClick();
  void btnAltaClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnEstornarClick();
  // True when the last "Salvar" wrote the sheet.
  bool Salvou() const { return salvou_; }

 private:
  // Built over cdsLista, so it has to stay declared after it: members are destroyed in reverse
  // order, and the pipeline then goes before the dataset it reads.
  report::DataSetPipeline ppLista_{"Lista", cdsLista};
  // Text, whereas CarregaFicha takes a Variant parameter of the same name. Inside that method the
  // bare name means the parameter, and this member needs this->NFicha.
  std::string NFicha;
  // Variants can hold null, so a missing bed, date or time stays distinct from an empty text or a
  // zero.
  Variant leitoCarregado_, altaCarregada_, horaAltaCarregada_;
  // Both start false, so Salvou() answers false until a save has set it.
  bool bloqueiaAlta_ = false, salvou_ = false;

  void FormShow();
  bool Pesquisa(bool mensagens = true);
  void CarregaFicha(const Variant& NFicha);
  void CarregaLinha();
  void Insere();
  void Edita();
  void Fecha();
  bool TemLinha() const;
  void Listagem();
  void BuscaLeito();
};

TfrmObservacao& frmObservacao();

}  // namespace vel
