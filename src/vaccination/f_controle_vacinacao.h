// TfrmControle_Vacinacao: the doses patients receive (VACINA, saved through
// TdmVel's dspVac): the list of a period, unit, patient or vaccine beside the
// vaccines of the encounter sheets (read-only), one dose on the record tab or
// several of one patient in a grid, the application of a scheduled dose and the
// modes other screens open it in (Tag: 10 a schedule applied, 12 a dose by its
// number, 20 and 21 a new dose of a patient, 30 and 31 a scheduled dose applied).
// Opened by the action Ate_Controle_Vacinacao.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"
#include "vaccination/u_filtros_vacinacao.h"

namespace vel {

class TfrmControle_Vacinacao final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmControle_Vacinacao(TComponent* owner);
  ~TfrmControle_Vacinacao() override;

  // What the caller passes before showing (by mode): the patient, the vaccine and
  // dose of a new record, the record (CONTROLE) to open.
  int Matricula = 0;
  Variant vVacina{}, vDose{}, vControle{};
  // 'S' or 'N': the list shows the scheduled doses or not, whatever the preference.
  Variant vAgendadas{};

  TFiltrosTelaVacinacao Filtros{*this};
  TButton btnVacinas{this, "btnVacinas", "Vacinas"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  TTabSheet tsVarias{this, "tsVarias", "Lançamento de Vacinas"};
  TTabSheet tsParametros{this, "tsParametros", "Parâmetros"};
  TLabel lblMostrar{this, "lblMostrar", "Mostrar"};
  TCheckBox chAgendadas{this, "chAgendadas", "Agendadas"};
  // One record.
  TGroupBox gbDados{this, "gbDados", "Detalhes da Vacinação"};
  TLabel lblDATA{this, "lblDATA", "Data"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TLabel lblNMATRICULA{this, "lblNMATRICULA", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TLabel lblIDADE{this, "lblIDADE", "Idade"};
  TDBEdit dbeIDADE{this, "dbeIDADE"};
  TPanel pnSituacao{this, "pnSituacao"};
  TLabel lblSituacao{this, "lblSituacao", "Situação:"};
  TDBCheckBox dbxFLG_OK{this, "dbxFLG_OK", "Aplicada"};
  TLabel lblCD_VACINA{this, "lblCD_VACINA", "Vacina"};
  TDBEdit dbeCD_VACINA{this, "dbeCD_VACINA"};
  TButton btnBusca_Vacina{this, "btnBusca_Vacina", "..."};
  TDBEdit dbeDE_VACINA{this, "dbeDE_VACINA"};
  TLabel lblDOSE{this, "lblDOSE", "Dose"};
  TDBLookupComboBox dblDOSE{this, "dblDOSE"};
  TLabel lblProxima{this, "lblProxima", "Próxima Dose"};
  TCheckBox chProxima{this, "chProxima", "Agendar a próxima dose para o dia: "};
  TDBDateEdit dbePROXIMA_DOSE{this, "dbePROXIMA_DOSE"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblLOTE{this, "lblLOTE", "Lote e Validade do Lote"};
  TDBEdit dbeLOTE{this, "dbeLOTE"};
  TButton btnBusca_Lote{this, "btnBusca_Lote", "..."};
  TDBDateEdit dbeLOTE_VALIDADE{this, "dbeLOTE_VALIDADE"};
  TLabel lblCD_CAMPANHA{this, "lblCD_CAMPANHA", "Campanha"};
  TDBEdit dbeCD_CAMPANHA{this, "dbeCD_CAMPANHA"};
  TButton btnBusca_Campanha{this, "btnBusca_Campanha", "..."};
  TDBEdit dbeDE_CAMPANHA{this, "dbeDE_CAMPANHA"};
  TLabel lblOBSERVACAO{this, "lblOBSERVACAO", "Observação"};
  TDBCheckBox dbxFLG_FORA{this, "dbxFLG_FORA", "Tomou em outra Unidade/Município"};
  TDBEdit dbeOBSERVACAO{this, "dbeOBSERVACAO"};
  TLabel lblAlerta{this, "lblAlerta"};
  TLabel lblFichaESUS{this, "lblFichaESUS"};
  // Several records of one patient.
  TLabel lblNMATRICULA2{this, "lblNMATRICULA2", "Paciente"};
  TDBEdit dbeNMATRICULA2{this, "dbeNMATRICULA2"};
  TButton btnBusca_Paciente2{this, "btnBusca_Paciente2", "..."};
  TDBEdit dbePACIENTE2{this, "dbePACIENTE2"};
  TLabel lblIDADE2{this, "lblIDADE2", "Idade"};
  TDBEdit dbeIDADE2{this, "dbeIDADE2"};
  TButton btnCarteira{this, "btnCarteira", "F3 - Pesquisa na Carteira de Vacinação do Paciente"};
  TLabel lblAlerta2{this, "lblAlerta2"};
  TButton sbIncluir{this, "sbIncluir", "[Insert] - Incluir"};
  TButton sbVacina{this, "sbVacina", "[F2] - Vacina"};
  TButton sbExcluir{this, "sbExcluir", "[Delete] - Excluir"};
  TButton sbLote{this, "sbLote", "[F4] - Lote"};
  TButton sbCampanha{this, "sbCampanha", "[F7] - Campanha"};
  TButton sbProfissional{this, "sbProfissional", "[F8] - Profissional"};
  TDBGrid dbgVarias{this, "dbgVarias"};
  // Parameters.
  TLabel lblParametros{this, "lblParametros", "Parâmetros"};
  TCheckBox chPerguntaVarias{this, "chPerguntaVarias", "Perguntar se deseja lançar várias vacinas para o mesmo paciente"};
  TCheckBox chFocarNao{this, "chFocarNao", "Focar o \"Não\" na pergunta acima"};
  TButton btnVoltar{this, "btnVoltar", "Voltar"};

  TClientDataSet cdsVac{this, "cdsVac"};
  TClientDataSet cdsLisDose{this, "cdsLisDose"};
  TDataSource dsLisDose{this, "dsLisDose"};

  // The grid's keys (also reached by its buttons).
  void dbgVariasKeyDown(int& Key);
  void AlternaFora();

 protected:
  TClientDataSet& Cadastro() override { return cdsVac; }
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* FocoInclusao() override { return &dbeNMATRICULA2; }
  TControl* CampoNome() override { return &dbeDATA; }
  bool SomenteInclusao() const override;
  bool EscondeListaSomenteInclusao() const override { return true; }
  void AbreSomenteInclusao() override;
  void AoMostrar() override;
  void AposInserir() override;
  bool PodeAlterar() override;
  void AposAlterar() override;
  bool PodeExcluir() override;
  void AposSalvar(bool Salvou) override;
  void AposSalvarComSucesso() override;
  void AposRolar() override;
  Variant ChaveRegistro(const std::string& Chave) override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void CarregaDoses(const Variant& Vacina);
  void AjustaCampoDose();
  void AplicaProximaDose(bool Sobrescreve);
  void MarcaProxima();
  void SaidaPaciente();
  void PesquisaPaciente();
  void PesquisaLote();
  void PesquisaCampanha(bool Grade);
  void PesquisaProfissional();
  void PesquisaVacina(bool Grade);
  void PesquisaCarteira();
  void MostraAlertas();
  void VoltaDasAbas();
  void Parametros();
  void Voltar();
  void AlterarClick();
  void PostaLinhaNova();
  void ExcluirClick();
  std::string ListaTexto(const char* campo);
  std::string colunaVarias_;  // the grid column last clicked
  bool modoAlteracao_ = false;
  bool linhaNova_ = false;  // a grid row posted before it has a vaccine  // Alterar from a mode: no list checks
};

TfrmControle_Vacinacao& frmControle_Vacinacao();

}  // namespace vel
