// TfrmConsultas_Agendadas: the consultations booked for one day at a unit, with
// the filters of the agenda that opened it and one hour block or all. From the
// list the staff book, change, move and delete appointments, mark attendance or
// absence, open encounter sheets, print the receipt and send notices; the
// "Cadastro" tab edits the shared appointment dataset cdsAgeCon of TdmVel.
#pragma once

#include <string>
#include <vector>

#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "scheduling/u_agenda_consultas.h"

namespace vel {

class TfrmConsultas_Agendadas : public TForm {
 public:
  explicit TfrmConsultas_Agendadas(TComponent* owner);

  // Tool bar.
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TMenuButton btnPlanilha{this, "btnPlanilha", "Imprimir"};
  TButton btnGeraFA{this, "btnGeraFA", "Gerar Fichas"};
  TCheckBox cbkTodas{this, "cbkTodas", "Reimprimir"};
  TMenuButton btnNotificacao{this, "btnNotificacao", "Notificação"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegacao{this, "pnNavegacao"};
  TButton btnPrimeiro{this, "btnPrimeiro", "|<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">|"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsParametros{this, "tsParametros", "   Parâmetros   "};

  // The day and its filters (filled by the agenda).
  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblData{this, "lblData", "Data"};
  TButton btnAnterior_Data{this, "btnAnterior_Data", "<"};
  TEdit edData{this, "edData"};
  TButton btnProximo_Data{this, "btnProximo_Data", ">"};
  TLabel lblHora{this, "lblHora", "Horário"};
  TComboBox cbHora{this, "cbHora"};
  TLabel lblFiltroUnidade{this, "lblFiltroUnidade", "Unidade"};
  TEdit edCd_Unidade{this, "edCd_Unidade"};
  TEdit edNomeFantasia{this, "edNomeFantasia"};
  TLabel lblFiltroMedico{this, "lblFiltroMedico", "Profissional"};
  TEdit edCd_Medico{this, "edCd_Medico"};
  TEdit edMedico{this, "edMedico"};
  TLabel lblFiltroEspec{this, "lblFiltroEspec", "Especialidade"};
  TEdit edCd_Espec{this, "edCd_Espec"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TLabel lblFiltroTipo{this, "lblFiltroTipo", "Tipo de Vaga"};
  TEdit edCd_Tipo_vaga{this, "edCd_Tipo_vaga"};
  TEdit edTipo_Vaga{this, "edTipo_Vaga"};
  TMenuButton pmnGrid{this, "pmnGrid", "Agendamento"};
  TDBGrid dbgLista{this, "dbgLista"};

  // The appointment (cdsAgeCon of TdmVel) and its patient (cdsPaciente of Tdm).
  TPanel pnCadastro{this, "pnCadastro"};
  TLabel lblDATARETORNO{this, "lblDATARETORNO", "Data e Hora da Consulta"};
  TDBDateEdit dbeDATARETORNO{this, "dbeDATARETORNO"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TComboBox dblHORA{this, "dblHORA"};
  TButton btnReagendar{this, "btnReagendar", "Reagendar"};
  TDBCheckBox dbxFLG_REALIZOU{this, "dbxFLG_REALIZOU", "Compareceu para Consulta Agendada"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TButton btnPaciente{this, "btnPaciente", "Cadastro"};
  TLabel lblNascimento{this, "lblNascimento", "Nascimento"};
  TDBEdit dbeDATANASCIMENTO{this, "dbeDATANASCIMENTO"};
  TLabel lblEndereco{this, "lblEndereco", "Endereço"};
  TDBEdit dbeENDERECO{this, "dbeENDERECO"};
  TDBEdit dbeNUMERO{this, "dbeNUMERO"};
  TDBEdit dbeBAIRRO_END{this, "dbeBAIRRO_END"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblEspecialidade{this, "lblEspecialidade", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade", "..."};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TLabel lblTipo_Vaga{this, "lblTipo_Vaga", "Tipo de Vaga"};
  TDBEdit dbeCD_TIPO_VAGA{this, "dbeCD_TIPO_VAGA"};
  TButton btnBusca_Tipo_Vaga{this, "btnBusca_Tipo_Vaga", "..."};
  TDBEdit dbeDE_TIPO_VAGA{this, "dbeDE_TIPO_VAGA"};
  TLabel lblGestante{this, "lblGestante", "Está Gestante?"};
  TComboBox dbcGESTANTE{this, "dbcGESTANTE"};
  TLabel lblNaoSeAplica{this, "lblNaoSeAplica", "NÃO SE APLICA"};
  TLabel lblSolicitante{this, "lblSolicitante", "Profissional Solicitante"};
  TDBEdit dbeCD_MEDICO_SOLICITANTE{this, "dbeCD_MEDICO_SOLICITANTE"};
  TButton btnBusca_Solicitante{this, "btnBusca_Solicitante", "..."};
  TDBEdit dbeMEDICO_SOLICITANTE{this, "dbeMEDICO_SOLICITANTE"};
  TLabel lblOBS{this, "lblOBS", "Observação"};
  TDBEdit dbeOBS{this, "dbeOBS"};
  TLabel lblConvenio{this, "lblConvenio", "Convênio"};
  TDBEdit dbeCD_CONVENIO{this, "dbeCD_CONVENIO"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio", "..."};
  TDBEdit dbeCONVENIO{this, "dbeCONVENIO"};
  TLabel lblLigacoes{this, "lblLigacoes", "Guia/FA/Espera (quando importado)"};
  TDBEdit dbeID_GUIA_ENCA{this, "dbeID_GUIA_ENCA"};
  TDBEdit dbeNFICHA{this, "dbeNFICHA"};
  TDBEdit dbeID_ESPERA{this, "dbeID_ESPERA"};
  TMenuButton btnImportar{this, "btnImportar", "Importar"};
  TButton btnDesfazer{this, "btnDesfazer", "Desfazer"};

  // Parameters.
  TLabel lblParametros{this, "lblParametros", "Parâmetros de Comportamento"};
  TCheckBox cbHistorico{this, "cbHistorico", "Mostrar Histórico de Agendamentos"};
  TCheckBox cbFaltas{this, "cbFaltas", "Mostrar as Faltas do Paciente"};
  TCheckBox cbAtualizar_Cadastro{this, "cbAtualizar_Cadastro", "Abrir Cadastro do Paciente"};
  TLabel lblDias{this, "lblDias", "Atualizado a mais de "};
  TEdit edDias{this, "edDias"};
  TLabel lblDias2{this, "lblDias2", "dias"};
  TCheckBox cbSim{this, "cbSim", "Focar botão \"SIM\" na Pergunta"};
  TCheckBox cbImpressora{this, "cbImpressora", "Comprovante Direto Impressora"};
  TCheckBox cbMostrar_Ficha{this, "cbMostrar_Ficha", "Mostrar Ficha Gerada"};
  TLabel lblNotificacao{this, "lblNotificacao", "Notificação (para todos os usuários)"};
  TCheckBox chSMS{this, "chSMS", "Enviar por SMS ( requer"};
  TButton btnPlanoSMS{this, "btnPlanoSMS", "Plano"};
  TLabel lblSMS2{this, "lblSMS2", ")"};
  TCheckBox chWhatsapp{this, "chWhatsapp", "Enviar por WhatsApp ( requer"};
  TButton btnPlanoWhats{this, "btnPlanoWhats", "Plano"};
  TLabel lblWhats2{this, "lblWhats2", ")"};
  TCheckBox chAplicativo{this, "chAplicativo", "Enviar via Aplicativo Cidadão (Marundel)"};
  TLabel lblMensagem{this, "lblMensagem", "Mensagem"};
  TMemo mmMensagem{this, "mmMensagem"};
  TLabel lblTags{this, "lblTags",
                 "Tags disponíveis: [PACIENTE], [UNIDADE], [DATA_AGENDADA], [HORA_AGENDADA], [MEDICO_AGENDADO] e "
                 "[ESPECIALIDADE]. Obs.: Tags sempre em MAIÚSCULAS. "};
  TButton btnSalvar_SMS{this, "btnSalvar_SMS", "Voltar"};

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TClientDataSet cdsVagas{this, "cdsVagas"};
  TDataSource dsAgeCon{this, "dsAgeCon"};
  TDataSource dsPac{this, "dsPac"};
  // Sheet numbers of the last manual run, for printing.
  std::vector<std::string> Fichas;

  // Set by the opener / read at show.
  std::string Flag_Agenda_Tipo_Hora, Flag_Agenda_FA;
  std::string Duplicidade, Futuros, Vigencia;
  // A rescheduling is under way (the duplicate-booking check is skipped).
  bool Reagendando = false;

  // The day shown; false when edData holds no date.
  bool DataDoDia(TDateTime& Data) const;
  TFiltroAgenda Filtro() const;
  void CarregaHorarios();
  void AtualizaLista();
  void CarregaVagas(TDateTime Data);

  // Operations on the list's current row.
  void Compareceu();
  void NaoCompareceu();
  void btnExcluirClick();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void ReagendarDaLista();
  void btnReagendarClick();
  void btnGeraFAClick();
  void GerarFAdesteAgendamento();
  void EnviaSelecionado();
  void EnviaTodos();
  void ConsultaSelecionado();
  void ConsultaTodos();

 private:
  void UniFormShow();
  void UniFormClose();
  void LinhaMudou();
  void MudaDia(int Dias);
  void MostraParametros(bool Mostra);
  // The list row's appointment into cdsAgeCon (TAgenda query 2).
  void CarregaAgendamento(const Variant& Chave);
  // Marks the row's appointment attended ("S") or missed ("N") through cdsAgeCon.
  void Marca(const char* Valor);
  // The appointment entry (f_consultas_agendadas_cadastro.cpp).
  void MontaCadastro();
  void HabilitaGuia(bool h);
  void HabilitaPaciente(bool h);
  void HabilitaSolicitante(bool h);
  void AjustaGestante();
  void EditaAgendamento();
  void LigacoesMudaram();
  void btnDesfazerClick();
  void ImportaEspera();
  void ImportaFicha();
  void ImportaGuia();
  void dbeNMATRICULAExit();
  void dbeCD_MEDICOExit();
  void btnBusca_PacienteClick();
  void btnBusca_MedicoClick();
  void btnBusca_SolicitanteClick();
  void btnBusca_EspecialidadeClick();
  void btnBusca_Tipo_VagaClick();
  void btnBusca_ConvenioClick();
  void AbreCadastroPaciente();
  void dblHORAChange();
  bool VerificaGravacao();
  // Sheets and notices (f_consultas_agendadas_fichas.cpp).
  void PreencheFicha(TClientDataSet& Ficha, const std::string& TipoAtend, bool DaLista);
  bool CriaFichaDaLinha(const std::string& TipoAtend);
  void ImprimeFichas();
  void EnviaLinha(int& Enviados, int& Falhas);
  void ConsultaLinha();
  // Prints.
  void ImprimeComprovante();
  void LayoutComprovante();
  void Planilhas();
  void RelatorioAgendamento();
  // The shared channels and message as last read, to write only what changed.
  std::string SMSLido, WhatsLido, AplicativoLido, MensagemLida;
  bool CarregandoHoras = false;
  // Unit, professional, specialty, type, date and hour of the appointment when its change began.
  std::vector<std::string> LugarAntes;  // cbHora is being filled: its changes are not the user's
};

TfrmConsultas_Agendadas& frmConsultas_Agendadas();

}  // namespace vel
