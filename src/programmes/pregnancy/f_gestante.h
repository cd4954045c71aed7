// TfrmPaciente_Gestante ".: Cadastro de Gestações": the pregnancies of the patients,
// their obstetric history, interruption and conclusion, the SisPreNatal follow-up
// of one ("Acompanhar") and the list of pregnant patients. Tag 0 from the main
// menu; a positive Tag (the pregnancy search's "Novo") inserts a pregnancy for the
// patient of that code; a pregnancy code handed over (CD_GESTACAO) opens that
// pregnancy, in edit with Tag -2 and to be concluded with Tag 3. Opened with a Tag,
// the screen closes after a save that went through, or a cancel.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

// What Salvar checks, in its order, read from the screen.
struct TVerificaGestacao {
  bool PaginaGeral = true, PaginaInterrupcao = false, PaginaConclusao = false;
  std::string Paciente{};
  double Nascimento = 0, Hoje = 0;
  double Dum = 0, PrimeiraConsulta = 0;
  std::string EspecialidadeConsulta{};
  double Interrupcao = 0;
  std::string Motivo{}, Observacao{};
  double Conclusao = 0, Parto = 0;
  int Vivos = 0, Mortos = 0;
};
// The first failing check before the patient's record: the message and the field
// to focus (by name); nothing when all pass. Checks 1 to 5 come before the
// patient's record, 8 to 10 after it (Depois).
struct TFalhaGestacao {
  std::string Mensagem, Campo;
};
std::optional<TFalhaGestacao> FalhaAntesPaciente(const TVerificaGestacao& v);
std::optional<TFalhaGestacao> FalhaDepoisPaciente(const TVerificaGestacao& v);
// The probable delivery: 280 calendar days after the last menstruation.
double DataProvavelParto(double Dum);
// Whole years between the two dates (days / 365.25, rounded down).
int IdadeGestante(double Nascimento, double Hoje);

class TfrmPaciente_Gestante final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmPaciente_Gestante(TComponent* owner);
  ~TfrmPaciente_Gestante() override;

  // The pregnancy an opener hands over (Tag -2 edits it, Tag 3 concludes it).
  std::string GestacaoAberta;

  TButton btnInterromper{this, "btnInterromper", "Interromper"};
  TButton btnConcluir{this, "btnConcluir", "Concluir"};
  TButton btnAcompanhar{this, "btnAcompanhar", "Acompanhar"};
  TButton btnLayout{this, "btnLayout", "Layout"};

  // List tab.
  TLabel lblNome{this, "lblNome", "Nome da Paciente"};
  TEdit edNome{this, "edNome"};
  TLabel lblPacienteFiltro{this, "lblPacienteFiltro", "Matrícula"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesqPaciente{this, "btnPesqPaciente", "..."};
  TLabel lblDtNascto{this, "lblDtNascto", "Nascimento"};
  TDateEdit edDtNascto{this, "edDtNascto"};
  TLabel lblSituacao{this, "lblSituacao", "Situação da Gestação"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TCheckBox chkUnidade{this, "chkUnidade", "Somente da Unidade Atual"};
  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TEdit edCodigo{this, "edCodigo"};
  TLabel lblCadastro{this, "lblCadastro", "Cadastro(De / Até )"};
  TDateEdit edDtContratoIni{this, "edDtContratoIni"};
  TDateEdit edDtContratoFim{this, "edDtContratoFim"};
  TLabel lblDPP{this, "lblDPP", "Previsão Parto (De/Até)"};
  TDateEdit edDPP1{this, "edDPP1"};
  TDateEdit edDPP2{this, "edDPP2"};

  // Entry tab.
  TGroupBox gbDados{this, "gbDados", "Dados da Gestante"};
  TPageControl pgcDados{this, "pgcDados"};
  TTabSheet tsGestacao{this, "tsGestacao", " .: Gestação ::."};
  TTabSheet tsInterrupcao{this, "tsInterrupcao", ".: Interrupção ::."};
  TTabSheet tsConclusao{this, "tsConclusao", ".: Conclusão ::."};
  TLabel lblCD_GESTACAO{this, "lblCD_GESTACAO", "Código (SPN)"};
  TDBEdit dbeCD_GESTACAO{this, "dbeCD_GESTACAO"};
  TLabel lblFLG_SITUACAO{this, "lblFLG_SITUACAO", "Situação"};
  TComboBox cbFLG_SITUACAO{this, "cbFLG_SITUACAO"};
  TLabel lblNMATRICULA{this, "lblNMATRICULA", "Paciente Gestante"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBuscaPaciente{this, "btnBuscaPaciente", "..."};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblDATANASCIMENTO{this, "lblDATANASCIMENTO", "Nascimento"};
  TDBEdit dbeDATANASCIMENTO{this, "dbeDATANASCIMENTO"};
  TButton btnVisualizaPaciente{this, "btnVisualizaPaciente", "+"};
  TLabel lblDT_PRIMEIRA_CONSULTA{this, "lblDT_PRIMEIRA_CONSULTA", "Primeira Consulta"};
  TDBDateEdit dbeDT_PRIMEIRA_CONSULTA{this, "dbeDT_PRIMEIRA_CONSULTA"};
  TLabel lblCD_MEDICO_CONSULTA{this, "lblCD_MEDICO_CONSULTA", "Médico Responsável "};
  TDBEdit dbeCD_MEDICO_CONSULTA{this, "dbeCD_MEDICO_CONSULTA"};
  TButton btnBuscaMedicoConsulta{this, "btnBuscaMedicoConsulta", "..."};
  TDBEdit dbeMEDICO_CONSULTA{this, "dbeMEDICO_CONSULTA"};
  TLabel lblCD_ESPEC_CONSULTA{this, "lblCD_ESPEC_CONSULTA", "Especialidade"};
  TDBEdit dbeCD_ESPEC_CONSULTA{this, "dbeCD_ESPEC_CONSULTA"};
  TButton btnBuscaEspecConsulta{this, "btnBuscaEspecConsulta", "..."};
  TDBLookupComboBox dblCD_ESPEC_CONSULTA{this, "dblCD_ESPEC_CONSULTA"};
  TLabel lblDT_ULTIMA_MENSTRUACAO{this, "lblDT_ULTIMA_MENSTRUACAO", "Últ. Menstruação "};
  TDBDateEdit dbeDT_ULTIMA_MENSTRUACAO{this, "dbeDT_ULTIMA_MENSTRUACAO"};
  TLabel lblDT_PREV_PARTO{this, "lblDT_PREV_PARTO", "Previsão Parto "};
  TDBDateEdit dbeDT_PREV_PARTO{this, "dbeDT_PREV_PARTO"};
  TLabel lblCD_UNIDADE_ORIGEM{this, "lblCD_UNIDADE_ORIGEM", "Unidade de Origem"};
  TDBEdit dbeCD_UNIDADE_ORIGEM{this, "dbeCD_UNIDADE_ORIGEM"};
  TButton btnBuscaUnidade{this, "btnBuscaUnidade", "..."};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  TGroupBox gbHistorico{this, "gbHistorico", "Histórico Obstétrico (Quantitativo) "};
  TLabel lblQTD_GESTACOES{this, "lblQTD_GESTACOES", "Gestações"};
  TDBEdit dbeQTD_GESTACOES{this, "dbeQTD_GESTACOES"};
  TLabel lblQTD_ABORTOS{this, "lblQTD_ABORTOS", "Abortos"};
  TDBEdit dbeQTD_ABORTOS{this, "dbeQTD_ABORTOS"};
  TLabel lblQTD_NORMAIS{this, "lblQTD_NORMAIS", "Partos Normais"};
  TDBEdit dbeQTD_NORMAIS{this, "dbeQTD_NORMAIS"};
  TLabel lblQTD_CESAREAS{this, "lblQTD_CESAREAS", "Partos Cesáreos"};
  TDBEdit dbeQTD_CESAREAS{this, "dbeQTD_CESAREAS"};
  TLabel lblQTD_PARTOS{this, "lblQTD_PARTOS", "Total Partos"};
  TDBEdit dbeQTD_PARTOS{this, "dbeQTD_PARTOS"};
  TDBCheckBox dbkFLG_PLANEJADA{this, "dbkFLG_PLANEJADA", "Gravidez Planejada"};
  TLabel lblOBSERVACAO{this, "lblOBSERVACAO", "Observação"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  // Interruption page.
  TLabel lblDT_INTERRUPCAO{this, "lblDT_INTERRUPCAO", "Interrupção"};
  TDBDateEdit dbeDT_INTERRUPCAO{this, "dbeDT_INTERRUPCAO"};
  TLabel lblCD_MEDICO_INTERRUPCAO{this, "lblCD_MEDICO_INTERRUPCAO", "Médico Responsável"};
  TDBEdit dbeCD_MEDICO_INTERRUPCAO{this, "dbeCD_MEDICO_INTERRUPCAO"};
  TButton btnBuscaMedicoInterrupcao{this, "btnBuscaMedicoInterrupcao", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblCD_ESPEC_INTERRUPCAO{this, "lblCD_ESPEC_INTERRUPCAO", "Especialidade"};
  TDBEdit dbeCD_ESPEC_INTERRUPCAO{this, "dbeCD_ESPEC_INTERRUPCAO"};
  TButton btnBuscaEspecInterrupcao{this, "btnBuscaEspecInterrupcao", "..."};
  TLabel lblFLG_MOTIVO_INTERRUPCAO{this, "lblFLG_MOTIVO_INTERRUPCAO", "Motivo"};
  TComboBox cbFLG_MOTIVO_INTERRUPCAO{this, "cbFLG_MOTIVO_INTERRUPCAO"};
  TLabel lblOBSERVACAO_I{this, "lblOBSERVACAO_I", "Observações"};
  TDBMemo dbmOBSERVACAO_I{this, "dbmOBSERVACAO_I"};
  // Conclusion page.
  TLabel lblDT_CONCLUSAO{this, "lblDT_CONCLUSAO", "Conclusão"};
  TDBDateEdit dbeDT_CONCLUSAO{this, "dbeDT_CONCLUSAO"};
  TLabel lblDT_PARTO{this, "lblDT_PARTO", "Parto"};
  TDBDateEdit dbeDT_PARTO{this, "dbeDT_PARTO"};
  TLabel lblNascidos{this, "lblNascidos", "Nascidos Vivos/Mortos"};
  TDBEdit dbeQTD_VIVOS{this, "dbeQTD_VIVOS"};
  TDBEdit dbeQTD_MORTOS{this, "dbeQTD_MORTOS"};
  TLabel lblOBSERVACAO_C{this, "lblOBSERVACAO_C", "Observações"};
  TDBMemo dbmOBSERVACAO_C{this, "dbmOBSERVACAO_C"};

  // The list query for the filters as they stand (every value bound); "Data
  // inválida!" is the caller's when Nascimento does not read.
  struct TFiltros {
    std::string Nome{}, Matricula{};
    double Nascimento = 0;
    int Situacao = 0;  // 0 every one, 1 A, 2 I, 3 C
    int Unidade = 0;   // the working unit, when "Somente da Unidade Atual"
    double Cadastro1 = 0, Cadastro2 = 0, Dpp1 = 0, Dpp2 = 0;
    std::string Codigo{};  // one pregnancy (an opener's)
  };
  static TComandoCadastro Pesquisa(const TFiltros& f);

  void Interromper();
  void Concluir();
  void Acompanhar();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoCodigo() override { return &dbeCD_GESTACAO; }
  TControl* CampoNome() override { return &dbeNMATRICULA; }
  TEdit* FiltroNome() override { return &edPaciente; }
  bool SomenteInclusao() const override { return Tag > 0 || Tag == -2; }
  void AbreSomenteInclusao() override;
  bool EscondeListaSomenteInclusao() const override { return true; }
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  void AposSalvar(bool salvou) override;
  void AposRolar() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void MostraPaginas();
  void ConferePaciente();
  bool PacienteFeminino(const Variant& matricula);
  void SaiDum();
  void SaiCodigo();
  void SaiProfissional(const char* campoMedico, const char* campoEspec);
  void PesquisaProfissional(const char* campoMedico, const char* campoEspec);
  void VisualizaPaciente();
  bool VerificaPaciente();
  bool Ativa();
  int proxima_ = 0;  // the next number typed into "Código (SPN)"
};

TfrmPaciente_Gestante& frmPaciente_Gestante();

}  // namespace vel
