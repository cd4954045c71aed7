// TfrmUsuarios: the register of the suite's users and profiles that reach this
// module (a permission row of the module option, their own or their profile's, or
// no permission row at all), edited in the session's
// cdsUsuario: full name, job, profile, CPF, e-mail, report publication, the
// radiology professional, the digital certificate (cdsUser_Cert), the working
// hours and, for a user without a profile, his permission grid. Users are neither
// created nor deleted here and no password is typed; "Bloquear Senha" makes the
// user change his password at the next login, and a save puts the stored password
// of a user linked to the document-flow service into the service.
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmUsuarios final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmUsuarios(TComponent* owner);
  ~TfrmUsuarios() override;
  // The list query: "Todos" 0, "Usuários Ativos" 1, "Usuários" 2, "Perfis" 3, by login,
  // with the columns the list report prints.
  static TComandoCadastro Pesquisa(int Filtro, const std::string& Login);
  // The in-memory filter of cbFiltro's item.
  static std::string FiltroLista(int Filtro);
  // "HH:MM" of a time of day, or blank; false for anything else.
  static bool HoraValida(const std::string& Texto);

  std::string vModulo = "VEL";
  std::string vAction = "A_Usuario";

  TButton btnBloquear{this, "btnBloquear", "Bloquear Senha"};
  TLabel lblLogin{this, "lblLogin", "Login"};
  TEdit edLogin{this, "edLogin"};
  TLabel lblFiltro{this, "lblFiltro", "Mostrar"};
  TComboBox cbFiltro{this, "cbFiltro"};

  TGroupBox gbDados{this, "gbDados", "Dados do Usuário"};
  TLabel lblNOME{this, "lblNOME", "Login"};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblNOMECOMPLETO{this, "lblNOMECOMPLETO", "Nome"};
  TDBEdit dbeNOMECOMPLETO{this, "dbeNOMECOMPLETO"};
  TLabel lblCD_PERFIL{this, "lblCD_PERFIL", "Perfil (Opcional)"};
  TDBLookupComboBox dblCD_PERFIL{this, "dblCD_PERFIL"};
  TButton btnRemoverPerfil{this, "btnRemoverPerfil", "X"};
  TLabel lblDE_CARGO{this, "lblDE_CARGO", "Cargo/Observação"};
  TDBEdit dbeDE_CARGO{this, "dbeDE_CARGO"};
  TLabel lblCPF{this, "lblCPF", "CPF"};
  TDBEdit dbeCPF{this, "dbeCPF"};
  TLabel lblEMAIL{this, "lblEMAIL", "Email"};
  TDBEdit dbeEMAIL{this, "dbeEMAIL"};
  TDBCheckBox dbxPERMITE_PUBLICAR_REL{this, "dbxPERMITE_PUBLICAR_REL",
                                      "Habilitar publicação de relatórios para o Controle Interno"};

  TPageControl pgcPermissoes{this, "pgcPermissoes"};
  TTabSheet tsPermissoes{this, "tsPermissoes", " Permissões "};
  TEdit edLocalizarAcao{this, "edLocalizarAcao"};
  TDBGrid dbgPermissoes{this, "dbgPermissoes"};
  TButton btnTodasAcoes{this, "btnTodasAcoes", "Todas"};
  TButton btnNenhumaAcao{this, "btnNenhumaAcao", "Nenhuma"};

  TTabSheet tsVinculos{this, "tsVinculos", "Vínculos"};
  TLabel lblCD_PROF_RX{this, "lblCD_PROF_RX", "Profissional Radiologia"};
  TDBEdit dbeCD_PROF_RX{this, "dbeCD_PROF_RX"};
  TButton btnBusca_Profissional_Rx{this, "btnBusca_Profissional_Rx", "..."};
  TDBEdit dbePROFISSIONAL_RX{this, "dbePROFISSIONAL_RX"};

  TTabSheet tsCertificado{this, "tsCertificado", "Certificação Digital (AI)"};
  TDataSource dsUserCert{this, "dsUserCert"};
  TLabel lblCR_NOME_RAZAO{this, "lblCR_NOME_RAZAO", "Titular"};
  TDBEdit dbeCR_NOME_RAZAO{this, "dbeCR_NOME_RAZAO"};
  TLabel lblCR_SERIAL{this, "lblCR_SERIAL", "Serial"};
  TDBEdit dbeCR_SERIAL{this, "dbeCR_SERIAL"};
  TLabel lblCR_CPF_CNPJ{this, "lblCR_CPF_CNPJ", "CPF/CNPJ"};
  TDBEdit dbeCR_CPF_CNPJ{this, "dbeCR_CPF_CNPJ"};
  TLabel lblCR_VENCIMENTO{this, "lblCR_VENCIMENTO", "Validade"};
  TDBEdit dbeCR_VENCIMENTO{this, "dbeCR_VENCIMENTO"};
  TLabel lblCR_CERTIFICADORA{this, "lblCR_CERTIFICADORA", "Certificadora"};
  TDBEdit dbeCR_CERTIFICADORA{this, "dbeCR_CERTIFICADORA"};
  // The browser sends the chosen file itself: the upload is the locate button.
  TFileUpload btnLocalizarCertificado{this, "btnLocalizarCertificado"};
  TButton btnLimpaCertificado{this, "btnLimpaCertificado", "X"};

  TTabSheet tsHorario{this, "tsHorario", "Horário de Trabalho"};
  TGroupBox gbIntervalo{this, "gbIntervalo", "Intervalo de Horário de Trabalho "};
  TLabel lblHoraDe{this, "lblHoraDe", "De: "};
  TDBEdit dbeHoraDe{this, "dbeHoraDe"};
  TLabel lblHoraAte{this, "lblHoraAte", "Até: "};
  TDBEdit dbeHoraAte{this, "dbeHoraAte"};
  TGroupBox gbDias{this, "gbDias", "Dias da Semana "};
  TDBCheckBox dbxFLG_SEG{this, "dbxFLG_SEG", "Segunda-Feira"};
  TDBCheckBox dbxFLG_TER{this, "dbxFLG_TER", "Terça-Feira"};
  TDBCheckBox dbxFLG_QUA{this, "dbxFLG_QUA", "Quarta-Feira"};
  TDBCheckBox dbxFLG_QUI{this, "dbxFLG_QUI", "Quinta-Feira"};
  TDBCheckBox dbxFLG_SEX{this, "dbxFLG_SEX", "Sexta-Feira"};
  TDBCheckBox dbxFLG_SAB{this, "dbxFLG_SAB", "Sábado"};
  TDBCheckBox dbxFLG_DOM{this, "dbxFLG_DOM", "Domingo"};

  void btnBloquearClick();
  void cbFiltroChange();
  void btnRemoverPerfilClick();
  void btnBusca_Profissional_RxClick();
  void btnLimpaCertificadoClick();
  // The uploaded PFX's bytes (the file is already gone): asks its password, reads
  // it and fills the certificate row. False when nothing changed.
  bool CarregaCertificado(const std::string& Pfx);
  void btnImprimirUsuariosClick();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override { return {}; }
  TControl* CampoNome() override { return &dbeNOMECOMPLETO; }
  TEdit* FiltroNome() override { return &edLogin; }
  bool SomenteInclusao() const override { return false; }
  void AoMostrar() override;
  void AposRolar() override;
  void AposAlterar() override;
  void AposSalvar(bool salvou) override;
  void AposSalvarComSucesso() override;
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void MostraPermissoes();
  void AtualizaSenhaServico();
};

TfrmUsuarios& frmUsuarios();

}  // namespace vel
