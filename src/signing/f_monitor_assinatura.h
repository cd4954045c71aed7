// TfrmMonitor_Assinaturas: the finished encounter sheets of the working unit, waiting
// for the signature or signed, and the signing of each chosen sheet's stored PDFs
// with the user's certificate (TdmAssinatura). Callers may put a sheet number in
// edNFicha and set Tag 1 (sign that sheet and close) or 2 (mail that sheet's signed
// documents and close); any other Tag but 0 signs the listed sheets and closes.
#pragma once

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

class TfrmMonitor_Assinaturas final : public TForm {
 public:
  explicit TfrmMonitor_Assinaturas(TComponent* owner);

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsPrincipal{this, "tsPrincipal", "Monitor"};
  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lblNFicha{this, "lblNFicha", "Ficha"};
  TEdit edNFicha{this, "edNFicha"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblHorario{this, "lblHorario", "Horário"};
  TTimeEdit edHora1{this, "edHora1"};
  TTimeEdit edHora2{this, "edHora2"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPaciente{this, "btnPaciente", "..."};
  TEdit edMedico{this, "edMedico"};
  TLabel lblMEDICO_NOME{this, "lblMEDICO_NOME"};
  TLabel lblSituacao{this, "lblSituacao", "Situação"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TPanel pnErros{this, "pnErros"};
  TLabel lblErros{this, "lblErros", "Erros da assinatura"};
  TMemo mmErros{this, "mmErros"};
  TButton btnOcultar{this, "btnOcultar", "Ocultar"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnAssinar{this, "btnAssinar", "Assinar com Certificado"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  // Hidden: ticked by the callers that sign one sheet (Tag 1), whose sheet is then printed.
  TCheckBox chImprimir{this, "chImprimir", "Imprimir Ficha após Assinatura"};
  TButton btnEnviar{this, "btnEnviar", "&Enviar por Email"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  TButton btnSair{this, "btnSair", "Sair"};
  // The e-mail settings of the user (preference section "EMAIL"); the SMTP password is
  // stored enciphered and never shown again.
  TTabSheet tsParametros{this, "tsParametros", "Parâmetros"};
  TLabel lblNome{this, "lblNome", "Nome do Remetente"};
  TEdit edNome{this, "edNome"};
  TLabel lblEmail{this, "lblEmail", "Email"};
  TEdit edEmail{this, "edEmail"};
  TLabel lblSenha{this, "lblSenha", "Senha"};
  TEdit edSenha{this, "edSenha"};
  TLabel lblServidor{this, "lblServidor", "Servidor"};
  TEdit edServidor{this, "edServidor"};
  TLabel lblPorta{this, "lblPorta", "Porta"};
  TEdit edPorta{this, "edPorta"};
  TLabel lblAssunto{this, "lblAssunto", "Assunto"};
  TEdit edAssunto{this, "edAssunto"};
  TLabel lblMensagem{this, "lblMensagem", "Mensagem"};
  TMemo mmMensagem{this, "mmMensagem"};
  TLabel lblTags{
      this, "lblTags",
      "Tags disponíveis: [PACIENTE], [UNIDADE], [PROFISSIONAL] e [ESPECIALIDADE]. Obs.: Tags sempre em MAIÚSCULAS."};
  TCheckBox chFA{this, "chFA", "Ficha Preenchida"};
  TCheckBox chReceitas{this, "chReceitas", "Receitas"};
  TCheckBox chGuias{this, "chGuias", "Guias/SADTs"};
  TCheckBox chAtestados{this, "chAtestados", "Atestados"};
  TButton btnSalvar_SMS{this, "btnSalvar_SMS", "Gravar"};
  TButton btnVoltar{this, "btnVoltar", "Voltar"};

  void Pesquisa();
  void btnAssinarClick();
  void btnSalvar_SMSClick();
  void btnEnviarClick();
  // The current row's sheet through the filled-sheet print (its stored PDF once there is one).
  void btnImprimirClick();

 private:
  void UniFormShow();
  void MostraPosicao();
  // The professional of edMedico: its name beside the filters, and the list searched again.
  void MedicoAlterado();
  void Situacao();
  void CarregaParametros();
};

TfrmMonitor_Assinaturas& frmMonitor_Assinaturas();

}  // namespace vel
