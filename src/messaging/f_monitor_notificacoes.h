// TfrmPaciente_Notificacao ".: Serviço de Mensageria": selects patients by filters
// and sends them one message template by SMS, WhatsApp or the citizens' app through
// the notification service (origin "MP"), one patient or the whole list; and the
// history of the notifications with their status, refreshed on request.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// Forward declarations are enough here because Filtros is only declared and, since C++17,
// std::vector may be named with an incomplete element type. Code that fills, reads or destroys
// filtroAvancado_ needs the full definition of TCondicaoFiltro, and code that calls Filtros needs
// that of TFiltrosNotificacao.
struct TFiltrosNotificacao;
struct TCondicaoFiltro;

// Components are built in declaration order, after the TForm base and before the constructor body,
// and destroyed in reverse. They receive `this` while the form is still under construction, so an
// initializer may rely on TForm but not on a member declared further down.
class TfrmPaciente_Notificacao : public TForm {
 public:
  explicit TfrmPaciente_Notificacao(TComponent* owner);

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsEnvio{this, "tsEnvio", ".: Envio de Mensagens/Notificações ::."};
  TTabSheet tsHistorico{this, "tsHistorico", "  .: Histórico/Retorno  ::."};

  // Send tab: filters.
  TGroupBox gbFiltros{this, "gbFiltros", "Filtros"};
  // From here to chFAMILIA a filter is one check box plus a De and an Até control. A new range
  // needs all three members.
  TCheckBox chNMATRICULA{this, "chNMATRICULA", "Matrícula (De/Até)"};
  // A free text field, unlike the combo boxes used for age, month and first letter: its content
  // can be empty or not a number, so it has to be checked before it is used as a bound.
  TEdit edMatriculaDe{this, "edMatriculaDe"};
  TEdit edMatriculaAte{this, "edMatriculaAte"};
  TCheckBox chIDADE{this, "chIDADE", "Idade (De/Até)"};
  TComboBox cbIdadeDe{this, "cbIdadeDe"};
  TComboBox cbIdadeAte{this, "cbIdadeAte"};
  TCheckBox chMes{this, "chMes", "Mês do Nascimento (De/Até)"};
  TComboBox cbMesDe{this, "cbMesDe"};
  TComboBox cbMesAte{this, "cbMesAte"};
  TCheckBox chLETRA{this, "chLETRA", "Primeira Letra do Nome (De/Até)"};
  TComboBox cbLetraDe{this, "cbLetraDe"};
  TComboBox cbLetraAte{this, "cbLetraAte"};
  TCheckBox chSEGMENTO{this, "chSEGMENTO", "Por Segmento (De/Até)"};
  TEdit edSegmentoDe{this, "edSegmentoDe"};
  TEdit edSegmentoAte{this, "edSegmentoAte"};
  TCheckBox chAREA{this, "chAREA", "Por Área (De/Até)"};
  TEdit edAreaDe{this, "edAreaDe"};
  TEdit edAreaAte{this, "edAreaAte"};
  TCheckBox chMICROAREA{this, "chMICROAREA", "Por Microárea (De/Até)"};
  TEdit edMicroareaDe{this, "edMicroareaDe"};
  TEdit edMicroareaAte{this, "edMicroareaAte"};
  TCheckBox chFAMILIA{this, "chFAMILIA", "Por Família (De/Até)"};
  TEdit edFamiliaDe{this, "edFamiliaDe"};
  TEdit edFamiliaAte{this, "edFamiliaAte"};
  // From here to chUF a filter is a check box with one combo box, a single choice instead of a
  // range.
  TCheckBox chSexo{this, "chSexo", "Por Sexo"};
  TComboBox cbSexo{this, "cbSexo"};
  TCheckBox chSituacao{this, "chSituacao", "Por Situação"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TCheckBox chCadastro{this, "chCadastro", "Por Tipo de Cadastro"};
  TComboBox cbCadastro{this, "cbCadastro"};
  TCheckBox chUF{this, "chUF", "Por UF do Nascimento"};
  TComboBox cbUF{this, "cbUF"};
  // This box and the next three have no value control: the tick is the whole condition.
  TCheckBox chGESTANTE{this, "chGESTANTE", "Gestantes"};
  TCheckBox chDIABETICO{this, "chDIABETICO", "Diabéticos (Oral)"};
  TCheckBox chINSULINA{this, "chINSULINA", "Diabéticos (Insulina)"};
  TCheckBox chHIPERTENSO{this, "chHIPERTENSO", "Hipertensos"};
  TCheckBox chFILTRO_AVANCADO{this, "chFILTRO_AVANCADO", "Filtro Avançado:"};
  // The caption is the same "[...]" that advancedText_ starts with; a change to one placeholder
  // needs the same change to the other.
  TLabel lbFiltro_Avancado{this, "lbFiltro_Avancado", "[...]"};
  TCheckBox chTODOS{this, "chTODOS", "TODOS OS PACIENTES COM CELULAR INFORMADO"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};

  // Send tab: the list, the message and the channels.
  TPanel pnDireita{this, "pnDireita"};
  // The patient list has its own dataset, apart from cdsHistorico, so each tab keeps its own rows
  // and its own current record.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnMensagem{this, "pnMensagem"};
  TLabel lbMensagem{this, "lbMensagem", "Mensagem:"};
  TMemo mmMensagem{this, "mmMensagem"};
  TLabel lbForma{this, "lbForma", "Forma de Envio:"};
  // This caption, the button btnPlanoSMS and the label lbSMSFim read together as one phrase,
  // "Enviar por SMS ( requer Plano )". The parenthesis opened here is closed by the label, so the
  // three must be reworded and placed together; the WhatsApp trio follows the same pattern.
  TCheckBox chSMS{this, "chSMS", "Enviar por SMS ( requer"};
  TButton btnPlanoSMS{this, "btnPlanoSMS", "Plano"};
  TLabel lbSMSFim{this, "lbSMSFim", ")"};
  TCheckBox chWhatsapp{this, "chWhatsapp", "Enviar por WhatsApp ( requer"};
  TButton btnPlanoWhats{this, "btnPlanoWhats", "Plano"};
  TLabel lbWhatsFim{this, "lbWhatsFim", ")"};
  TCheckBox chAplicativo{this, "chAplicativo", "Enviar via Aplicativo Cidadão (Marundel)"};
  TMenuButton btnEnviar{this, "btnEnviar", "Enviar"};
  TButton btnSair{this, "btnSair", "Sair"};

  // History tab.
  TPanel pnHistorico{this, "pnHistorico"};
  TLabel lbEnvio{this, "lbEnvio", "Envio (De/Até)"};
  TDateEdit edDataDe{this, "edDataDe"};
  TDateEdit edDataAte{this, "edDataAte"};
  TLabel lbHora{this, "lbHora", "Hora (De/Até)"};
  // Times are typed as plain text while the dates have TDateEdit, so the hour bounds carry no
  // format guarantee of their own.
  TEdit edHoraDe{this, "edHoraDe"};
  TEdit edHoraAte{this, "edHoraAte"};
  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TComboBox cbTipo{this, "cbTipo"};
  TButton btnPesquisaHistorico{this, "btnPesquisaHistorico", "Pesquisa"};
  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  TDataSource dsHistorico{this, "dsHistorico"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};
  TPanel pnBotoesHistorico{this, "pnBotoesHistorico"};
  TButton btnAtualizaSelecionado{this, "btnAtualizaSelecionado", "Atualiza Situação do Selecionado"};
  TButton btnAtualizaLista{this, "btnAtualizaLista", "Atualiza Situação da Lista"};
  TButton btnSairHistorico{this, "btnSairHistorico", "Sair"};

  // The message of the current patient of the list, its tags replaced.
  std::string MensagemPaciente();
  void PesquisaPacientes();
  void PesquisaHistorico();

 private:
  void UniFormShow();
  void UniFormClose();
  // Takes the box as a parameter so that one handler can serve several filters; chTODOS and
  // chFILTRO_AVANCADO have handlers of their own.
  void FiltroClick(TCheckBox& ch);
  void chTODOSClick();
  void chFILTRO_AVANCADOClick();
  void CanalClick();
  void EnviaSelecionado();
  void EnviaTodos();
  void AtualizaSituacao(bool todos);
  void AbrePlano();
  // Returns the filters by value, so the result does not follow later changes made to the
  // controls.
  TFiltrosNotificacao Filtros();
  std::string advancedText_ = "[...]";
  // Empty at the start, while advancedText_ already holds its placeholder: an empty text is
  // therefore no test for the absence of conditions.
  std::vector<TCondicaoFiltro> filtroAvancado_;
};

// Hands out a reference, not ownership: callers must not delete the form.
TfrmPaciente_Notificacao& frmPaciente_Notificacao();

}  // namespace vel
