// TMainForm: the page that fills the browser for the whole session. Its creation
// turns the start-up parameter into the session's user, copies the municipal
// switches into dmVel, applies the user's menu permissions for the module "VEL"
// and builds the side menu; after it is shown the user chooses the working unit.
// Every screen of the module is opened through its action list aclMenu (the
// actions' names are the permission keys); its exit button ends the session; its
// destruction writes the logout audit row.
#pragma once

#include <memory>
#include <string>

#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "platform/ui/treeview.h"

namespace vel {

class TdmVel;

class TMainForm : public TForm {
 public:
  explicit TMainForm(TComponent* owner);
  ~TMainForm() override;

  // Header (developer mode only): the module's picture, the user and his job title.
  TPanel pnCabecalho_Modulo{this, "pnCabecalho_Modulo"};
  TImage imgModulo{this, "imgModulo"};
  TPanel pnUsuario{this, "pnUsuario"};
  TImage imgUsuario{this, "imgUsuario"};
  TLabel lblUsuario{this, "lblUsuario"};
  TLabel lblCargo{this, "lblCargo"};
  // Left: the unit (coat of arms, name, CNES, change button), the side menu, the version.
  TPanel pnEsquerda{this, "pnEsquerda"};
  TPanel pnUnidade{this, "pnUnidade"};
  TImage imgBrasao{this, "imgBrasao"};
  TLabel lblUnidade_Atual{this, "lblUnidade_Atual"};
  TLabel lblCNES_Titulo{this, "lblCNES_Titulo", "CNES:"};
  TLabel lblCNES{this, "lblCNES"};
  TButton btnMudanca_Unidade{this, "btnMudanca_Unidade"};
  TTreeView menuLateral{this, "menuLateral"};
  TLabel lblVersion{this, "lblVersion"};
  // Work area: the unit's band, the main menu, the page control.
  TPanel pnTrabalho{this, "pnTrabalho"};
  TPanel pnTopo{this, "pnTopo"};
  TLabel lblNomeUnidade{this, "lblNomeUnidade"};
  TButton UniBitBtnSair{this, "UniBitBtnSair", "Sair"};
  TPanel pnMenu{this, "pnMenu"};
  TMenuBar pmnTopo{this, "pmnTopo"};
  TPageControl pgcFrame{this, "pgcFrame"};
  TTabSheet tsFrame{this, "tsFrame"};
  TPanel frHome{this, "frHome"};
  // Target of the call-panel script's events (websocket_onopen, _onmessage ...).
  TEventReceiver uniWebSocketMsg{this, "uniWebSocketMsg"};

  TActionList aclMenu{this, "aclMenu"};
  // Named items of the main menu.
  TMenuNode* mnBloqueios = nullptr;
  TMenuNode* mniESUS_RNDS = nullptr;
  TMenuNode* mniESUS_RNDS_Campanha = nullptr;

  // True when the start-up record loaded a user whose databases this server serves.
  bool UsuarioCarregado() const { return usuario_carregado_; }
  // The municipal switches read at the start, into the session's TdmVel (made on
  // first use, so it takes them then).
  void CopiaParametrosPara(TdmVel& v) const;

  // Builds the side menu from the visible actions.
  void MontaMenuLateral();
  // The address of a module of the suite beside this one ("painel" -> ".../painel").
  static std::string MontaURLModulo(const std::string& UrlSessao, const std::string& Arquivo);
  // The script that opens the call panel in a new window.
  static std::string ScriptPainel(const std::string& UrlSessao, const std::string& Arquivo,
                                  const std::string& ParametroUser);

  // Handlers.
  void actSelecionarEntidadeExecute();
  void menuLateralClick(TMenuNode& Node);
  void UniBitBtnSairClick();

 private:
  void UniFormCreate();
  void UniFormShow();
  void UniFormAfterShow();
  void UniFormDestroy();
  bool CarregaUsuario();
  void CriaAcoes();
  void CriaMenu();
  void CopiaParametrosMunicipio();
  void MostraBrasao();
  // The unit choice; true when the session has a unit afterwards.
  bool EscolheUnidade(bool inicio);
  // Reads the unit's row, and the vaccination export switch unless the caller
  // brings it (the start read it with the municipal switches).
  void CarregaUnidade(int unidade, const std::string* esus = nullptr);
  void AjustaItensRNDS();
  // The network export items for this vaccination export switch; whether either changed.
  bool MostraItensRNDS(const std::string& esus);
  void ExecutaItemMenu(TMenuNode& Node);
  // Opens an action's screen through the registry, or says it is not available.
  void AbreTela(const TPedidoTela& pedido, const std::string& titulo);
  // The request of an action for its screen (Tag 0, no values).
  TPedidoTela Pedido(const std::string& acao) const;
  void AbrePadrao(const std::string& acao);
  // What the list's actions run: the action's rule, else its screen.
  void ExecutaAcao(const std::string& nome);
  const std::string& Titulo(const std::string& acao) const;

  // Actions with rules of their own.
  void Cad_ConsultorioExecute();
  void Ate_Painel_ChamadaExecute();
  void Ate_Locais_VagasExecute();
  void Cad_Pacientes_FamiliaExecute();
  void ESUS_CadastrosExecute();
  void A_UsuarioExecute();
  bool UnidadeTemAreas();

  bool usuario_carregado_ = false;
  // The units the user may work in, as the unit choice needs them; the start reads
  // them with its other reads, and the first choice takes them from here.
  struct UnidadesLidas;
  std::unique_ptr<UnidadesLidas> unidades_inicio_;
  void LeUnidades(int usuario, bool inicio, UnidadesLidas& u);
  // What CopiaParametrosMunicipio and the unit's load read, kept for TdmVel.
  struct ParametrosMunicipio {
    bool lidos = false;
    bool vUsarPainel = false, vBloquearCompFechada = false, vValidarLotacao = false, vLimitarLogado = false;
    bool vVerificarCnsBpi = false, vAtualizaHoraImpFA = false, vGerarPdfFap = false;
    std::string vTipoHistoricoFA;
    std::string vESUS_Vacinacao;  // empty until a unit is loaded
  } parametros_;
};

TMainForm& MainForm();

}  // namespace vel
