#include "frame/f_main.h"

#include "data/u_sistema.h"
#include "data/u_trata_erro.h"
#include "frame/u_dm.h"
#include "frame/u_dmconexao.h"
#include "frame/u_mm.h"
#include "frame/u_server_module.h"
#include "platform/ui/application.h"
#include "platform/ui/session.h"

namespace vel {

TMainForm& MainForm() { return SessionInstance<TMainForm>(); }

namespace {
constexpr TColor kVerde = 0x606000;  // #006060 (colours are BGR)
// The version of our own web layer, shown beside the module's.
const char* const kVersaoFramework = "1.0";
const char* const kSemModuloPrincipal =
    "O módulo Velantrio só poderá ser executado pelo módulo principal! Sessão da Web encerrada...";
const char* const kRegistroInvalido = "O módulo Velantrio só poderá ser executado pelo módulo principal.";
const char* const kBancoNaoPermitido =
    "Os bancos de dados indicados pelo módulo principal não estão configurados neste servidor. Sessão da Web encerrada...";
}  // namespace

TMainForm::TMainForm(TComponent* owner) : TForm(owner, "MainForm") {
  SetCaption("Quvo - Módulo Velantrio");
  SetWindowState(wsMaximized);
  SetBorderStyle(bsNone);
  SetEnterAsTab(true);

  pnCabecalho_Modulo.SetParent(this);
  pnCabecalho_Modulo.SetAlign(alTop);
  pnCabecalho_Modulo.SetHeight(41);
  pnCabecalho_Modulo.SetColor(kVerde);
  lblUsuario.SetParent(&pnCabecalho_Modulo);
  lblUsuario.SetAlign(alRight);
  lblUsuario.SetFontColor(0xFFFFFF);
  lblCargo.SetParent(&pnCabecalho_Modulo);
  lblCargo.SetAlign(alRight);
  lblCargo.SetFontColor(0xFFFFFF);

  pnEsquerda.SetParent(this);
  pnEsquerda.SetAlign(alLeft);
  pnEsquerda.SetWidth(240);
  pnEsquerda.SetCaption("Menu de Acesso");
  pnEsquerda.SetCollapsible(true);
  pnUnidade.SetParent(&pnEsquerda);
  pnUnidade.SetAlign(alTop);
  pnUnidade.SetHeight(120);
  lblUnidade_Atual.SetParent(&pnUnidade);
  lblUnidade_Atual.SetAlign(alTop);
  lblUnidade_Atual.SetFontBold(true);
  lblUnidade_Atual.SetAlignment(taCenter);
  lblCNES_Titulo.SetParent(&pnUnidade);
  lblCNES_Titulo.SetBounds(8, 60, 40, 17);
  lblCNES.SetParent(&pnUnidade);
  lblCNES.SetBounds(50, 60, 100, 17);
  btnMudanca_Unidade.SetParent(&pnUnidade);
  btnMudanca_Unidade.SetBounds(190, 56, 32, 32);
  btnMudanca_Unidade.SetHint("Mudar de unidade");
  menuLateral.SetParent(&pnEsquerda);
  menuLateral.SetAlign(alClient);
  lblVersion.SetParent(&pnEsquerda);
  lblVersion.SetAlign(alBottom);

  pnTopo.SetParent(this);
  pnTopo.SetAlign(alTop);
  pnTopo.SetHeight(30);
  pnTopo.SetColor(kVerde);
  lblNomeUnidade.SetParent(&pnTopo);
  lblNomeUnidade.SetAlign(alClient);
  lblNomeUnidade.SetFontBold(true);
  lblNomeUnidade.SetFontColor(0xFFFFFF);
  UniBitBtnSair.SetParent(&pnTopo);
  UniBitBtnSair.SetAlign(alRight);
  UniBitBtnSair.SetWidth(80);
  UniBitBtnSair.OnClick = [this](TComponent&) { UniBitBtnSairClick(); };

  pgcFrame.SetParent(this);
  pgcFrame.SetAlign(alClient);
  tsFrame.SetPageControl(&pgcFrame);
  uniWebSocketMsg.SetParent(this);

  OnCreate = [this](TForm&) { UniFormCreate(); };
  OnDestroy = [this](TForm&) { UniFormDestroy(); };
}

TMainForm::~TMainForm() = default;

bool TMainForm::CarregaUsuario() {
  Session& s = Session::Current();
  TuMM& mm = uMM();
  Tdm& d = dm();
  std::string param = s.UrlParam("user");
  std::string aparado = param;
  aparado.erase(0, aparado.find_first_not_of(" \t\r\n"));
  aparado.erase(aparado.find_last_not_of(" \t\r\n") + 1);
  if (!ModoDesenvolvimento() && aparado.empty()) {
    s.Terminate(kSemModuloPrincipal);
    return false;
  }
  std::string json;
  try {
    json = ModoDesenvolvimento() ? std::string() : d.criptoMarundel.CriptoHexToText(param);
  } catch (const std::exception&) {
    json.clear();
  }
  TdmConexao& con = dmConexao();
  if (!con.CarregaVariaveisGlobais(json)) {
    s.Terminate(kRegistroInvalido);
    return false;
  }
  try {
    mm.US_LOGIN = con.getNOME();
    mm.US_NOME = con.getNOMECOMPLETO();
    mm.US_CARGO = con.getDE_CARGO();
    mm.US_CODIGO = con.getCODIGO();
    mm.US_CODIGO_CRIP = d.criptoGeral.CriptoBinToText(con.getCODIGO_CRIP());
    mm.Us_Usuario_medico = con.getCD_MEDICO();
    mm.CAM_BANCO = con.getCAMINHODB();
    mm.CAM_LOG = con.getCAMINHOLOG();
    mm.CAM_FOTOS = con.getCAMINHOFOTOS();
  } catch (const Exception& e) {
    // A record without one of its keys: the translated message, and no session.
    TrataExcecao(e);
    s.Terminate(kRegistroInvalido);
    return false;
  }
  // The record comes from outside: it may only name databases this server serves.
  if (!LocalBancoPermitido(mm.CAM_BANCO) || !LocalBancoPermitido(mm.CAM_LOG) || !LocalBancoPermitido(mm.CAM_FOTOS)) {
    s.Terminate(kBancoNaoPermitido);
    mm.CAM_BANCO.clear();
    mm.CAM_LOG.clear();
    mm.CAM_FOTOS.clear();
    return false;
  }
  return true;
}

void TMainForm::UniFormCreate() {
  pnCabecalho_Modulo.SetVisible(ModoDesenvolvimento());
  pgcFrame.SetShowTabs(false);
  pgcFrame.SetVisible(false);
  usuario_carregado_ = CarregaUsuario();
  if (!usuario_carregado_) return;  // the session ends; nothing else may touch a database
  lblVersion.SetCaption("Versão: " + VersaoModulo("") + " - Framework: " + kVersaoFramework);
  lblUsuario.SetCaption("Usuário: " + uMM().US_NOME);
  lblCargo.SetCaption("Cargo: " + uMM().US_CARGO);
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT FLG_ADM_CONSORCIO FROM USUARIOS WHERE CODIGO = :CODIGO");
  d.cdsGet_Values.Params.ParamByName("CODIGO").SetAsString(uMM().US_CODIGO);
  d.cdsGet_Values.Open();
  uMM().US_Adm_Consorcio = d.cdsGet_Values.IsEmpty() ? std::string() : d.cdsGet_Values.Field(0).AsString();
  d.cdsGet_Values.Close();
}

void TMainForm::UniFormDestroy() {
  Tdm& d = dm();
  if (!usuario_carregado_ || !d.cdsUA.Active() || d.cdsUA.IsEmpty()) return;
  try {
    d.Log_Logout_Modulo(uMM().US_CODIGO, uMM().US_LOGIN, uMM().QUVO_MODULO, d.cdsUA.FieldByName("CD_UNIDADE").AsString(),
                        d.cdsUA.FieldByName("NOMEFANTASIA").AsString());
  } catch (const std::exception& e) {
    TrataExcecao(e);
  }
}

void TMainForm::UniBitBtnSairClick() {
  if (dm().Conexao.Connected()) dm().Conexao.Close();
  Session::Current().Terminate(Session::Current().Application().SessionEndedText);
}

}  // namespace vel
