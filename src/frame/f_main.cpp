#include "frame/f_main.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "model/u_permissoes.h"
#include "data/u_sistema.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/f_escolhe_unidade.h"
#include "frame/u_acoes_menu.h"
#include "frame/u_dm.h"
#include "frame/u_dm_img.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dmconexao.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_server_module.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/settings.h"
#include "platform/core/variant.h"
#include "platform/text/encoding.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "platform/ui/url.h"

namespace vel {

TMainForm& MainForm() { return SessionInstance<TMainForm>(); }

namespace {
// The version of our own web layer, shown beside the module's.
const char* const kVersaoFramework = "1.0";
const char* const kSemModuloPrincipal =
    "O módulo Velantrio só poderá ser executado pelo módulo principal! Sessão da Web encerrada...";
const char* const kRegistroInvalido = "O módulo Velantrio só poderá ser executado pelo módulo principal.";
const char* const kBancoNaoPermitido =
    "Os bancos de dados indicados pelo módulo principal não estão configurados neste servidor. Sessão da Web encerrada...";
const char* const kSemUnidade =
    "Não há unidade de saúde ativa para o seu usuário. Verifique no controle de usuários as unidades a que ele tem "
    "acesso. Sessão da Web encerrada...";
const char* const kUnidadeNaoEscolhida = "Nenhuma unidade de saúde foi escolhida. Sessão da Web encerrada...";
const char* const kModulo = "VEL";

int Inteiro(const std::string& s) {
  int64_t v;
  return TryStrToInt64(Trim(s), v) && v >= 0 && v <= 0x7FFFFFFF ? static_cast<int>(v) : 0;
}

// The side menu: groups and their leaves with their icon indexes and actions.
struct FolhaLateral {
  const char* texto;
  int icone;
  const char* acao;
};
struct GrupoLateral {
  const char* texto;
  std::vector<FolhaLateral> folhas;
};
const std::vector<GrupoLateral>& MenuLateral() {
  static const std::vector<GrupoLateral> m = {
      {"Cadastros", {{"Pacientes", 1, "Cad_Pacientes"}, {"Domicílios", 3, "Cad_Pacientes_Familia"}}},
      {"Agendamento", {{"Consultas", 5, "Age_Agenda_Consulta"}, {"Serviços", 5, "Age_Agenda_Exame"}}},
      {"Atendimento",
       {{"Ficha Atendimento", 21, "Ate_Ficha_Atendimento"},
        {"Recepção", 11, "Ate_Recepcao"},
        {"Acolhimento", 13, "Ate_Acolhimento"},
        {"Consultório", 15, "Cad_Consultorio"},
        {"Pós Consulta", 17, "Ate_Pos_Consulta"},
        {"Extensão", 19, "Ate_Extensao"}}},
      {"Utilitários", {{"Usuários", 7, "acUsuarios_Vel"}}},
  };
  return m;
}

// The position in the action table of each main-menu item's action, in the order
// CriaMenu adds the items (an item, then its items): the same in every session.
std::span<const int> AcoesDosItens() {
  static const std::vector<int> v = [] {
    std::vector<int> r;
    for (const TDefItemMenu& i : ItensMenu()) r.push_back(TabelaAcoesMenu().IndexOf(i.acao.empty() ? i.nome : i.acao));
    return r;
  }();
  return v;
}

// The image type of a stored picture by its first bytes.
std::string ExtensaoImagem(std::string_view b) {
  if (b.starts_with("\x89PNG")) return ".png";
  if (b.starts_with("\xFF\xD8")) return ".jpg";
  if (b.starts_with("GIF8")) return ".gif";
  if (b.starts_with("BM")) return ".bmp";
  return {};
}

constexpr TLayoutRow kLayout[] = {
    {.Name = "MainForm", .Caption = "Quvo - Módulo Velantrio"},
    // Header.
    {.Name = "pnCabecalho_Modulo", .Align = alTop, .Height = 41, .Color = kVerde},
    {.Name = "imgModulo", .Parent = "pnCabecalho_Modulo", .Align = alLeft, .Width = 160},
    {.Name = "pnUsuario", .Parent = "pnCabecalho_Modulo", .Align = alRight, .Width = 320},
    {.Name = "imgUsuario", .Parent = "pnUsuario", .Bounds = {4, 4, 32, 32}},
    {.Name = "lblUsuario", .Parent = "pnUsuario", .Bounds = {42, 3, 276, 17}, .FontColor = clWhite},
    {.Name = "lblCargo", .Parent = "pnUsuario", .Bounds = {42, 21, 276, 17}, .FontColor = clWhite},
    // Left: the unit, the side menu, the version.
    {.Name = "pnEsquerda", .Align = alLeft, .Width = 240, .Caption = "Menu de Acesso", .Hint = "Ocultar menu"},
    {.Name = "pnUnidade", .Parent = "pnEsquerda", .Align = alTop, .Height = 150},
    {.Name = "imgBrasao", .Parent = "pnUnidade", .Bounds = {84, 4, 72, 64}},
    {.Name = "lblUnidade_Atual", .Parent = "pnUnidade", .Bounds = {4, 72, 232, 34}, .FontBold = true},
    {.Name = "lblCNES_Titulo", .Parent = "pnUnidade", .Bounds = {8, 116, 40, 17}},
    {.Name = "lblCNES", .Parent = "pnUnidade", .Bounds = {50, 116, 120, 17}},
    {.Name = "btnMudanca_Unidade",
     .Parent = "pnUnidade",
     .Bounds = {196, 108, 32, 32},
     .Hint = "Mudar de unidade",
     .CssClass = "btn-round",
     .Color = kVerde},
    {.Name = "lblVersion", .Parent = "pnEsquerda", .Align = alBottom},
    {.Name = "menuLateral", .Parent = "pnEsquerda", .Align = alClient},
    // Work area.
    {.Name = "pnTrabalho", .Align = alClient},
    {.Name = "pnTopo", .Parent = "pnTrabalho", .Align = alTop, .Height = 30, .Color = kVerde},
    {.Name = "lblNomeUnidade", .Parent = "pnTopo", .Align = alClient, .FontBold = true, .FontColor = clWhite},
    {.Name = "UniBitBtnSair", .Parent = "pnTopo", .Align = alRight, .Width = 80, .CssClass = "btn-sair"},
    {.Name = "pnMenu", .Parent = "pnTrabalho", .Align = alTop, .Height = 36},
    {.Name = "pmnTopo", .Parent = "pnMenu", .Align = alClient},
    {.Name = "pgcFrame", .Parent = "pnTrabalho", .Align = alClient},
    {.Name = "tsFrame", .Parent = "pgcFrame"},
    {.Name = "frHome", .Parent = "tsFrame", .Align = alClient, .Color = clWhite},
    {.Name = "uniWebSocketMsg"},
};

}  // namespace

TMainForm::TMainForm(TComponent* owner) : TForm(owner, "MainForm") {
  SetWindowState(wsMaximized);
  SetBorderStyle(bsNone);
  SetEnterAsTab(true);
  ApplyLayout(*this, kLayout);

  imgModulo.SetUrl("imgs/velantrio.svg");
  imgModulo.SetProportional(true);
  imgUsuario.SetUrl("imgs/menu24/07.svg");
  imgUsuario.SetProportional(true);
  pnEsquerda.SetCollapsible(true);
  imgBrasao.SetProportional(true);
  lblUnidade_Atual.SetAlignment(taCenter);
  lblUnidade_Atual.SetWordWrap(true);
  btnMudanca_Unidade.OnClick = Handler(this, &TMainForm::actSelecionarEntidadeExecute);
  menuLateral.OnNodeClick = Handler(this, &TMainForm::menuLateralClick);
  // Opening a group in the browser is a click on it: the others close.
  menuLateral.OnNodeExpand = [this](TMenuTree&, TMenuNode& n) {
    if (n.Expanded) menuLateralClick(n);
  };
  UniBitBtnSair.OnClick = Handler(this, &TMainForm::UniBitBtnSairClick);
  pmnTopo.OnNodeClick = Handler(this, &TMainForm::ExecutaItemMenu);

  CriaAcoes();
  CriaMenu();
  // dm is made before the form (its connection serves the start). dmVel, with the
  // triplets of the screens, is made on first use: it takes the municipal switches
  // from this form and, after the first connection, the standard handlers of the
  // providers. The session frees forms before data modules.
  dm();

  OnCreate = Handler(this, &TMainForm::UniFormCreate);
  OnShow = Handler(this, &TMainForm::UniFormShow);
  OnDestroy = Handler(this, &TMainForm::UniFormDestroy);
}

// Where vaccinations are exported ('E' unless set).
constexpr const char* kEsusVacinacao = "COALESCE(FLG_ESUS_VACINACAO, 'E') AS FLG_ESUS_VACINACAO";

struct TMainForm::UnidadesLidas {
  int vinculadas = 0;
  int unidade = 0;  // the only one linked
  std::string nome;
  TDataPacket oferecidas;  // the dialog's list: those linked, or every active one when none is
  bool nenhuma = false;    // none linked and none active
  // Read by the start with the municipal switches, for its show and its first
  // unit: the emblem's bytes and the vaccination export switch.
  std::string brasao;
  std::string esus;
  bool municipio_lido = false;
};

TMainForm::~TMainForm() = default;

// ---------------------------------------------------------------- actions and menus

void TMainForm::CriaAcoes() {
  // The actions are the same in every session: the list reads them from the
  // process's table and keeps only what is the session's (visible, enabled).
  aclMenu.UseTable(TabelaAcoesMenu());
  aclMenu.OnExecute = [this](TComponent& Sender) { ExecutaAcao(Sender.Name()); };
}

void TMainForm::ExecutaAcao(const std::string& nome) {
  if (nome == "Cad_Consultorio") return Cad_ConsultorioExecute();
  if (nome == "Ate_Painel_Chamada") return Ate_Painel_ChamadaExecute();
  if (nome == "Ate_Locais_Vagas") return Ate_Locais_VagasExecute();
  if (nome == "Cad_Pacientes_Familia") return Cad_Pacientes_FamiliaExecute();
  if (nome == "ESUS_Cadastros") return ESUS_CadastrosExecute();
  if (nome == "A_Usuario") return A_UsuarioExecute();
  // The three referral entries share one screen. Each states both the Tag and the
  // kind of request it lists, so the one opened last never inherits the kind of an
  // earlier one: all, guides only "G", service requests only "S".
  if (nome == "Ate_Guia_Encaminhamento" || nome == "Enc_Guias" || nome == "Enc_Solicitacoes") {
    std::string tipo = nome == "Enc_Guias" ? "G" : nome == "Enc_Solicitacoes" ? "S" : "";
    return AbreTela(Pedido(nome).Com("Somente_Guias_SADT", tipo), Titulo(nome));
  }
  // The users and profiles screens work on this module's rows ("VEL"), with the main
  // menu of this form (the screen reaches it through the main form).
  if (nome == "acUsuarios_Vel" || nome == "acPerfil_Vel")
    return AbreTela(Pedido(nome).Com("vModulo", std::string("VEL")), Titulo(nome));
  // The rest show their screen; the attachments take the patient chosen in the
  // patient register, and their opener says "Primeiro selecione um paciente!" when none is.
  AbrePadrao(nome);
}

void TMainForm::CriaMenu() {
  TMenuNode* nivel[3] = {};
  for (const TDefItemMenu& i : ItensMenu()) {
    TMenuNode* pai = i.nivel == 0 ? nullptr : nivel[i.nivel - 1];
    TMenuNode& n = pmnTopo.Add(pai, std::string(i.texto));
    n.Name = std::string(i.acao.empty() ? i.nome : i.acao);
    nivel[i.nivel] = &n;
    if (i.nome == "mnBloqueios") mnBloqueios = &n;
    if (i.nome == "mniESUS_RNDS") mniESUS_RNDS = &n;
    if (i.nome == "mniESUS_RNDS_Campanha") mniESUS_RNDS_Campanha = &n;
  }
}

const std::string& TMainForm::Titulo(const std::string& acao) const {
  static const std::string vazio;
  int i = TabelaAcoesMenu().IndexOf(acao);
  return i < 0 ? vazio : TabelaAcoesMenu()[i].Caption;
}

void TMainForm::ExecutaItemMenu(TMenuNode& Node) {
  // The group "04.08. Integração" runs the export of the records as well.
  std::string nome = Node.Name == "mnIntegracao" ? std::string("Exp_ESUS_21Fichas") : Node.Name;
  if (TAction* a = aclMenu.Find(nome)) a->Execute();
}

void TMainForm::AbreTela(const TPedidoTela& pedido, const std::string& titulo) { vel::AbreTela(pedido, titulo); }

TPedidoTela TMainForm::Pedido(const std::string& acao) const {
  int i = TabelaAcoesMenu().IndexOf(acao);
  return {acao, i < 0 ? std::string() : std::string(AcoesMenu()[static_cast<size_t>(i)].tela), 0};
}

void TMainForm::AbrePadrao(const std::string& acao) { AbreTela(Pedido(acao), Titulo(acao)); }

void TMainForm::MontaMenuLateral() {
  menuLateral.Clear();
  for (const GrupoLateral& g : MenuLateral()) {
    TMenuNode* grupo = nullptr;
    for (const FolhaLateral& f : g.folhas) {
      int a = aclMenu.IndexOf(f.acao);
      if (a < 0 || !aclMenu.VisibleAt(a)) continue;
      if (!grupo) {
        grupo = &menuLateral.Add(nullptr, g.texto);
        grupo->Tag = 0;
        grupo->ImageUrl = dmImg().iml24Menu.Url(0);
      }
      TMenuNode& folha = menuLateral.Add(grupo, f.texto);
      folha.Tag = f.icone;
      folha.Name = f.acao;
      folha.ImageUrl = dmImg().iml24Menu.Url(f.icone);
    }
  }
  menuLateral.Changed();
}

void TMainForm::menuLateralClick(TMenuNode& Node) {
  const auto& raizes = menuLateral.Items();
  bool primeira = !raizes.empty() && raizes.front().get() == &Node;
  if (primeira || Node.Tag == 0) {
    std::function<void(const std::vector<std::unique_ptr<TMenuNode>>&)> fecha = [&](const auto& nos) {
      for (auto& n : nos) {
        n->Expanded = false;
        fecha(n->Items());
      }
    };
    fecha(raizes);
    Node.Expanded = true;
    menuLateral.Changed();
  }
  if (primeira) return;
  // The leaf's action, by the leaf's text.
  std::string texto = Trim(Node.Text());
  for (const GrupoLateral& g : MenuLateral())
    for (const FolhaLateral& f : g.folhas)
      if (texto == f.texto) {
        if (TAction* a = aclMenu.Find(f.acao)) a->Execute();
        return;
      }
}

// ---------------------------------------------------------------- creation and show

bool TMainForm::CarregaUsuario() {
  Session& s = Session::Current();
  TuMM& mm = uMM();
  Tdm& d = dm();
  std::string param = s.UrlParam("user");
  if (!ModoDesenvolvimento() && Trim(param).empty()) {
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
    // The user's code for the permission checks of the screens: left at 0 it would
    // stand for "no user", for whom nothing is checked.
    d.Usuario_Codigo = Inteiro(mm.US_CODIGO);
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
  // The record comes from outside: it may only name databases this server serves,
  // each in its own role, and the session keeps the configured text, not the record's.
  std::string banco = LocalBancoConfigurado(mm.CAM_BANCO, TPapelBanco::Principal);
  std::string log = LocalBancoConfigurado(mm.CAM_LOG, TPapelBanco::Log);
  std::string fotos = LocalBancoConfigurado(mm.CAM_FOTOS, TPapelBanco::Fotos);
  if (banco.empty() || log.empty() || fotos.empty()) {
    LogServidor("Registro de início com bancos não configurados: " + mm.CAM_BANCO + " | " + mm.CAM_LOG + " | " +
                mm.CAM_FOTOS);
    s.Terminate(kBancoNaoPermitido);
    mm.CAM_BANCO.clear();
    mm.CAM_LOG.clear();
    mm.CAM_FOTOS.clear();
    return false;
  }
  mm.CAM_BANCO = banco;
  mm.CAM_LOG = log;
  mm.CAM_FOTOS = fotos;
  return true;
}

void TMainForm::UniFormCreate() {
  pnCabecalho_Modulo.SetVisible(ModoDesenvolvimento());
  // The session's report class (uMM()._REL) is made here by the report framework.
  pgcFrame.SetShowTabs(false);
  pgcFrame.SetVisible(false);
  usuario_carregado_ = CarregaUsuario();
  if (!usuario_carregado_) return;  // the session ends; nothing else may touch a database
  lblVersion.SetCaption("Versão: " + VersaoModulo("") + " - Framework: " + kVersaoFramework);
  btnMudanca_Unidade.SetGlyph(dmImg().iml24Brancos.Url(6));
  lblUsuario.SetCaption("Usuário: " + uMM().US_NOME);
  lblCargo.SetCaption("Cargo: " + uMM().US_CARGO);
  Tdm& d = dm();
  // The start's reads share one attachment and one transaction.
  TReadBatch leituras(d.Conexao);
  const int usuario = Inteiro(uMM().US_CODIGO);
  d.cdsGet_Values.Close();
  // With the user's row, whether any postal code was imported (the permissions'
  // read would ask it on its own).
  d.cdsGet_Values.SetCommandText(
      "SELECT FLG_ADM_CONSORCIO, CD_PERFIL, (SELECT FIRST 1 1 FROM CEP) AS CEP FROM USUARIOS WHERE CODIGO = :CODIGO");
  d.cdsGet_Values.Params.ParamByName("CODIGO").SetAsInteger(usuario);
  d.cdsGet_Values.Open();
  const bool achou = !d.cdsGet_Values.IsEmpty();
  uMM().US_Adm_Consorcio = achou ? d.cdsGet_Values.Field(0).AsString() : std::string();
  const int permissoes = achou ? CodigoPermissoes(usuario, d.cdsGet_Values.Field(1).AsString()) : usuario;
  const int cep = !achou ? -1 : !d.cdsGet_Values.Field(2).IsNull() && d.cdsGet_Values.Field(2).AsInteger() > 0 ? 1 : 0;
  d.cdsGet_Values.Close();
  unidades_inicio_ = std::make_unique<UnidadesLidas>();
  CopiaParametrosMunicipio();
  MostraTodosMenus(pmnTopo);
  AplicaPermissoesMenu(pmnTopo, aclMenu, usuario, kModulo, permissoes, cep, AcoesDosItens());
  // The network export items as the switch read with the others leaves them, so
  // that the unit choice after the show finds the menu as it must be.
  MostraItensRNDS(unidades_inicio_->esus);
  // What the unit choice that follows the show reads.
  LeUnidades(usuario, true, *unidades_inicio_);
  MontaMenuLateral();
  for (auto& n : menuLateral.Items()) n->Expanded = true;
}

void TMainForm::CopiaParametrosPara(TdmVel& v) const {
  const ParametrosMunicipio& p = parametros_;
  if (!p.lidos) return;
  v.vUsarPainel = p.vUsarPainel;
  v.vBloquearCompFechada = p.vBloquearCompFechada;
  v.vValidarLotacao = p.vValidarLotacao;
  v.vLimitarLogado = p.vLimitarLogado;
  v.vVerificarCnsBpi = p.vVerificarCnsBpi;
  v.vAtualizaHoraImpFA = p.vAtualizaHoraImpFA;
  v.vTipoHistoricoFA = p.vTipoHistoricoFA;
  v.vGerarPdfFap = p.vGerarPdfFap;
  if (!p.vESUS_Vacinacao.empty()) v.vESUS_Vacinacao = p.vESUS_Vacinacao;
}

void TMainForm::CopiaParametrosMunicipio() {
  Tdm& d = dm();
  ParametrosMunicipio& v = parametros_;
  d.cdsGet_Values.Close();
  // Only the switches, and at the start the emblem and the vaccination export
  // switch for the show and the first unit: the whole row is read when a print
  // needs it (AbreCliente).
  UnidadesLidas* inicio = unidades_inicio_.get();
  d.cdsGet_Values.SetCommandText(
      std::string("SELECT FLG_USAR_PAINEL, FLG_BLOQUEIO_COMPETENCIA, FLG_VALIDAR_LOTACAO, FLG_LIMITAR_LOGADO, "
                  "FLG_CNS_BPI, FLAG_ATU_HORA_FA, FLG_HISTORICO_FA, FLG_GERA_PDF_FAP") +
      (inicio ? ", BRASAO, " + std::string(kEsusVacinacao) : std::string()) + " FROM DADOSMUNICIPIOS WHERE CONT = 1");
  d.cdsGet_Values.Open();
  if (inicio) {
    inicio->municipio_lido = true;
    if (!d.cdsGet_Values.IsEmpty()) {
      Variant b = d.cdsGet_Values.FieldByName("BRASAO").Value();
      if (b.IsText()) inicio->brasao = std::string(b.View());
      inicio->esus = Trim(d.cdsGet_Values.FieldByName("FLG_ESUS_VACINACAO").AsString());
    } else {
      inicio->esus = "E";
    }
  }
  auto texto = [&](const char* campo) {
    if (d.cdsGet_Values.IsEmpty()) return std::string();
    TField* f = d.cdsGet_Values.FindField(campo);
    return f ? Trim(f->AsString()) : std::string();
  };
  v.vUsarPainel = texto("FLG_USAR_PAINEL") == "S";
  v.vBloquearCompFechada = texto("FLG_BLOQUEIO_COMPETENCIA") == "S";
  v.vValidarLotacao = texto("FLG_VALIDAR_LOTACAO") == "S";
  v.vLimitarLogado = texto("FLG_LIMITAR_LOGADO") == "S";
  v.vVerificarCnsBpi = texto("FLG_CNS_BPI") == "S";
  v.vAtualizaHoraImpFA = texto("FLAG_ATU_HORA_FA") != "N";
  v.vTipoHistoricoFA =
      d.cdsGet_Values.IsEmpty() ? std::string() : d.cdsGet_Values.FieldByName("FLG_HISTORICO_FA").AsString();
  v.vGerarPdfFap = texto("FLG_GERA_PDF_FAP") != "N";
  v.lidos = true;
  d.cdsGet_Values.Close();
  if (TdmVel* m = Session::Current().ExistingInstance<TdmVel>()) CopiaParametrosPara(*m);
}

void TMainForm::UniFormShow() {
  if (!usuario_carregado_) return;
  uMM().QUVO_MODULO = "VELANTRIO";
  MostraBrasao();
  // The blocks are permission keys only: their menu is never offered.
  if (mnBloqueios) mnBloqueios->Visible = false;
  pmnTopo.Changed();
  UniFormAfterShow();
}

void TMainForm::MostraBrasao() {
  // The start read it with the switches; otherwise it is the emblem's own read.
  std::string imagem;
  if (unidades_inicio_ && unidades_inicio_->municipio_lido) {
    imagem = std::move(unidades_inicio_->brasao);
    unidades_inicio_->brasao.clear();
  } else {
    Tdm& d = dm();
    if (!d.cdsLogo.Active()) d.cdsLogo.Open();
    if (!d.cdsLogo.IsEmpty()) {
      Variant v = d.cdsLogo.FieldByName("BRASAO").Value();
      if (v.IsText()) imagem = std::string(v.View());
    }
    d.cdsLogo.Close();
  }
  std::string ext = ExtensaoImagem(imagem);
  if (ext.empty()) {
    imgBrasao.SetUrl("imgs/brasao.svg");
    return;
  }
  Session& s = Session::Current();
  std::string nome = "brasao" + ext;
  std::ofstream out(std::filesystem::path(s.CacheFolder()) / nome, std::ios::binary | std::ios::trunc);
  out.write(imagem.data(), static_cast<std::streamsize>(imagem.size()));
  out.close();
  imgBrasao.SetUrl(out ? s.CacheUrl(nome) : std::string("imgs/brasao.svg"));
}

void TMainForm::UniFormAfterShow() {
  if (!EscolheUnidade(true)) return;
  lblUsuario.SetCaption("Usuário: " + uMM().US_NOME);
  lblCargo.SetCaption("Cargo: " + uMM().US_CARGO);
}

// ---------------------------------------------------------------- the unit

bool TMainForm::EscolheUnidade(bool inicio) {
  Tdm& d = dm();
  TuMM& mm = uMM();
  const int usuario = Inteiro(mm.US_CODIGO);
  const bool tinha = d.cdsUA.Active() && !d.cdsUA.IsEmpty();
  const int anterior = tinha ? d.cdsUA.FieldByName("CD_UNIDADE").AsInteger() : 0;

  UnidadesLidas u;
  if (inicio && unidades_inicio_) {
    u = std::move(*unidades_inicio_);
    u.brasao.clear();
  } else {
    TReadBatch leituras(d.Conexao);
    LeUnidades(usuario, inicio, u);
  }
  unidades_inicio_.reset();
  const int vinculadas = u.vinculadas;
  int unidade = u.unidade;
  const std::string nome = u.nome;

  if (vinculadas == 1) {
    // Taken at once, and audited like a choice in the dialog.
    if (unidade > 0 && unidade != anterior) {
      d.Log_Troca_Unidade(mm.US_CODIGO, mm.US_LOGIN, mm.QUVO_MODULO, tinha ? std::to_string(anterior) : std::string(),
                          tinha ? d.cdsUA.FieldByName("NOMEFANTASIA").AsString() : std::string(), std::to_string(unidade),
                          nome);
    }
  } else {
    // Without a linked unit every active one is offered; with none at all there is nowhere to work.
    if (vinculadas == 0 && inicio && u.nenhuma) {
      Session::Current().Terminate(kSemUnidade);
      return false;
    }
    TfrmEscolhe_Unidade& f = frmEscolhe_Unidade();
    f.vUsuario_Codigo = usuario;
    f.Unidades = std::move(u.oferecidas);
    f.ShowModal();
    unidade = f.UnidadeEscolhida();
    // The dialog and its list go after the choice: the next change of unit makes
    // them again, and an idle session keeps neither.
    Session::Current().FreeInstance(f);
  }

  if (unidade <= 0) {
    // "Cancelar" (or nothing to choose): the session keeps its unit; without one it cannot go on.
    if (tinha) return true;
    Session::Current().Terminate(inicio ? kUnidadeNaoEscolhida : kSemUnidade);
    return false;
  }
  CarregaUnidade(unidade, u.municipio_lido ? &u.esus : nullptr);
  if (d.cdsUA.IsEmpty()) {
    if (tinha && anterior > 0) {
      CarregaUnidade(anterior);
      return true;
    }
    Session::Current().Terminate(kSemUnidade);
    return false;
  }
  return true;
}

void TMainForm::LeUnidades(int usuario, bool inicio, UnidadesLidas& u) {
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TCaduni.Get_SQL(8));
  d.cdsGet_Values.Params.ParamByName("CODIGO").SetAsInteger(usuario);
  d.cdsGet_Values.Open();
  u.vinculadas = d.cdsGet_Values.RecordCount();
  if (u.vinculadas == 1) {
    u.unidade = d.cdsGet_Values.FieldByName("CD_UNIDADE").AsInteger();
    u.nome = d.cdsGet_Values.FieldByName("NOMEFANTASIA").AsString();
  } else if (u.vinculadas > 1) {
    u.oferecidas = d.cdsGet_Values.TakeData();  // moved: the dataset closes next
  }
  d.cdsGet_Values.Close();
  if (u.vinculadas == 0 && inicio) {
    d.cdsGet_Values.SetCommandText(TCaduni.Get_SQL(6));
    d.cdsGet_Values.Open();
    u.nenhuma = d.cdsGet_Values.IsEmpty();
    if (!u.nenhuma) u.oferecidas = d.cdsGet_Values.TakeData();  // moved: the dataset closes next
    d.cdsGet_Values.Close();
  }
}

void TMainForm::CarregaUnidade(int unidade, const std::string* esus) {
  Tdm& d = dm();
  TReadBatch leituras(d.Conexao);
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCaduni.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(unidade);
  d.cdsGet_Data.OpenSetDataTo(d.cdsUA);
  bool tem = d.cdsUA.Active() && !d.cdsUA.IsEmpty();
  lblUnidade_Atual.SetCaption(tem ? d.cdsUA.FieldByName("NOMEFANTASIA").AsString() : std::string());
  lblCNES.SetCaption(tem ? d.cdsUA.FieldByName("CNES").AsString() : std::string());
  lblNomeUnidade.SetCaption(lblUnidade_Atual.Caption());

  d.cdsGet_Data.Close();
  if (esus) {
    parametros_.vESUS_Vacinacao = *esus;
  } else {
    d.cdsGet_Data.SetCommandText(std::string("SELECT ") + kEsusVacinacao + " FROM DADOSMUNICIPIOS WHERE CONT = 1");
    d.cdsGet_Data.Open();
    parametros_.vESUS_Vacinacao =
        d.cdsGet_Data.IsEmpty() ? std::string("E") : Trim(d.cdsGet_Data.FieldByName("FLG_ESUS_VACINACAO").AsString());
    d.cdsGet_Data.Close();
  }
  TdmVel* v = Session::Current().ExistingInstance<TdmVel>();
  if (v) v->vESUS_Vacinacao = parametros_.vESUS_Vacinacao;
  // The menu goes to the browser again only when its items change: at the start
  // they were set before its first show.
  if (MostraItensRNDS(v ? v->vESUS_Vacinacao : parametros_.vESUS_Vacinacao)) pmnTopo.Changed();
}

bool TMainForm::MostraItensRNDS(const std::string& esus) {
  // Shown only where vaccinations go to the national network, and only when allowed.
  const bool rnds = esus == "R";
  bool mudou = false;
  auto mostra = [&](TMenuNode* item, const char* acao) {
    if (!item) return;
    const bool visivel = rnds && aclMenu.VisibleAt(aclMenu.IndexOf(acao));
    mudou = mudou || item->Visible != visivel;
    item->Visible = visivel;
  };
  mostra(mniESUS_RNDS, "Exp_RNDS_Vacinas");
  mostra(mniESUS_RNDS_Campanha, "Exp_RNDS_Campanha");
  return mudou;
}

void TMainForm::AjustaItensRNDS() {
  const TdmVel* v = Session::Current().ExistingInstance<TdmVel>();
  MostraItensRNDS(v ? v->vESUS_Vacinacao : parametros_.vESUS_Vacinacao);
  pmnTopo.Changed();
}

void TMainForm::actSelecionarEntidadeExecute() { EscolheUnidade(false); }

// ---------------------------------------------------------------- actions with rules of their own

void TMainForm::Cad_ConsultorioExecute() {
  if (Trim(uMM().Us_Usuario_medico).empty()) {
    Mensagem(
        "Para acessar o módulo Consultório, é necessário ter \rum profissional vinculado ao seu usuário!\r"
        "Verifique no controle de usuários.",
        2);
    return;
  }
  AbrePadrao("Cad_Consultorio");
}

std::string TMainForm::MontaURLModulo(const std::string& UrlSessao, const std::string& Arquivo) {
  std::string url = Utf8Lower(Trim(UrlSessao));
  size_t p = url.find("velantrio.dll");
  if (p != std::string::npos) url.erase(p);
  if (url.empty() || url.back() != '/') url += '/';
  return url + Arquivo;
}

std::string TMainForm::ScriptPainel(const std::string& UrlSessao, const std::string& Arquivo,
                                    const std::string& ParametroUser) {
  // The parameter comes from the address the session was opened with: encoded, so
  // it stays one value of the new address.
  return "window.open(" + LiteralJS(MontaURLModulo(UrlSessao, Arquivo) + "/?user=" + UrlEncode(ParametroUser)) + ")";
}

void TMainForm::Ate_Painel_ChamadaExecute() {
  if (!dmVel().vUsarPainel) {
    Mensagem(
        "Para usar esse controle, habilite em \rCadastros>Informações da Entidade na aba \r"
        "Parâmetros de Configuração>Gerais na opção \rControle de Chamadas (Painel) ",
        2);
    return;
  }
  // The address users reach this module at (behind a proxy it differs from the
  // server's own); empty: the page's own address.
  Settings& s = Settings::Process();
  std::string url = s.Get("Servidor", "EnderecoPublico");
  std::string arquivo = s.Get("Conexao", "ModuloPainel", "painel");
  Session::Current().AddJS(ScriptPainel(url, arquivo, Session::Current().UrlParam("user")));
}

void TMainForm::Ate_Locais_VagasExecute() {
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(0));
  d.cdsGet_Values.Open();
  d.Cotas_Enca =
      d.cdsGet_Values.IsEmpty() ? std::string() : Trim(d.cdsGet_Values.FieldByName("FLG_ENCA_TIPO_COTA").AsString());
  d.cdsGet_Values.Close();
  const std::string& c = d.Cotas_Enca;
  TPedidoTela p{"Ate_Locais_Vagas", "frmSolicitacoes_Vagas_Destino", 0};
  if (c == "N") {
    Mensagem(
        "Para acessar o Controle de Vagas, é necessário habilitar e definir uma opção de Controle nos Parâmetros "
        "de Comportamento do Quvo!\rVerifique no módulo principal.",
        2);
    return;
  }
  if (c == "Q" || c == "U" || c == "V" || c == "A")
    p = {p.Acao, "frmSolicitacoes_Cotas_Unidade", int(std::string("QUVA").find(c))};
  else if (c == "T" || c == "G") p = {p.Acao, "frmSolicitacoes_Cotas_Vaga", c == "T" ? 0 : 1};
  AbreTela(p, Titulo(p.Acao));
  d.cdsGet_Values.Close();
}

bool TMainForm::UnidadeTemAreas() {
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TCaduni_psf.Get_SQL(2));
  d.cdsGet_Values.Params.ParamByName("CD_UNIDADE")
      .SetAsInteger(d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? d.cdsUA.FieldByName("CD_UNIDADE").AsInteger() : 0);
  d.cdsGet_Values.Open();
  return !d.cdsGet_Values.IsEmpty();
}

void TMainForm::Cad_Pacientes_FamiliaExecute() {
  if (!UnidadeTemAreas()) {
    dm().cdsGet_Values.Close();
    Mensagem(
        "Para uso dessa tela, será necessário vincular \ras áreas abrangidas por essa unidade no seu cadastro!\r"
        "Verifique no cadastro de Unidades de Saúde.",
        2);
    return;
  }
  AbrePadrao("Cad_Pacientes_Familia");
}

void TMainForm::ESUS_CadastrosExecute() {
  Tdm& d = dm();
  bool areas = UnidadeTemAreas();
  d.cdsGet_Values.Close();
  if (!areas) {
    Mensagem(
        "Para uso do módulo ACS, é necessário vincular \ras áreas abrangidas por essa unidade no seu cadastro!\r"
        "Verifique no cadastro de Unidades de Saúde.",
        2);
    return;
  }
  std::string medico = Trim(uMM().Us_Usuario_medico);
  if (!medico.empty()) {
    d.cdsGet_Values.SetCommandText(TUnidade_prof_espec.Get_SQL(3));
    d.cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetAsInteger(d.cdsUA.FieldByName("CD_UNIDADE").AsInteger());
    d.cdsGet_Values.Params.ParamByName("CD_MEDICO").SetAsString(medico);
    d.cdsGet_Values.Open();
    bool lotado = !d.cdsGet_Values.IsEmpty();
    std::string microarea = lotado ? Trim(d.cdsGet_Values.FieldByName("MICROAREA").AsString()) : std::string();
    d.cdsGet_Values.Close();
    if (!lotado) {
      Mensagem("O profissional logado não tem lotação definida! \rVerifique no cadastro de Profissionais e Prestadores.", 2);
      return;
    }
    if (microarea.empty()) {
      Mensagem(
          "Não foi definida a Microárea da lotação do profissional logado! \r"
          "Verifique no cadastro de Profissionais e Prestadores.",
          2);
      return;
    }
  }
  AbrePadrao("ESUS_Cadastros");
}

void TMainForm::A_UsuarioExecute() {
  AbreTela(Pedido("A_Usuario").Com("vModulo", std::string("VEL")), Titulo("A_Usuario"));
  if (mnBloqueios) mnBloqueios->Visible = false;
  AjustaItensRNDS();
}

// ---------------------------------------------------------------- exit and end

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
