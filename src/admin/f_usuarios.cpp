#include "admin/f_usuarios.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "admin/u_grade_permissoes.h"
#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_registro_telas.h"
#include "messaging/u_kavrendo.h"
#include "model/u_classe_usuario_certificado.h"
#include "model/u_classe_usuario_unidade.h"
#include "model/u_classe_usuarios.h"
#include "platform/crypto/certificado.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"
#include "rel_usuarios_template.h"

namespace vel {

TfrmUsuarios& frmUsuarios() { return SessionInstance<TfrmUsuarios>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmUsuarios", .Caption = ".: Cadastro de Usuários"},
    {.Name = "btnBloquear",
     .Parent = "pnTopo",
     .Bounds = {377, 5, 130, 28},
     .Hint = "Força o usuário a trocar sua senha no próximo login"},
    {.Name = "lblLogin", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edLogin", .Parent = "pnFiltros", .Bounds = {8, 22, 300, 24}, .Tag = 3},
    {.Name = "lblFiltro", .Parent = "pnFiltros", .Bounds = {316, 4, 120, 17}},
    {.Name = "cbFiltro", .Parent = "pnFiltros", .Bounds = {316, 22, 200, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {660, 22, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Align = alTop, .Height = 158},
    {.Name = "lblNOME", .Parent = "gbDados", .Bounds = {10, 4, 200, 17}},
    {.Name = "dbeNOME", .Parent = "gbDados", .Bounds = {10, 22, 200, 24}},
    {.Name = "lblNOMECOMPLETO", .Parent = "gbDados", .Bounds = {220, 4, 300, 17}},
    {.Name = "dbeNOMECOMPLETO", .Parent = "gbDados", .Bounds = {220, 22, 420, 24}},
    {.Name = "lblCD_PERFIL", .Parent = "gbDados", .Bounds = {10, 50, 200, 17}},
    {.Name = "dblCD_PERFIL", .Parent = "gbDados", .Bounds = {10, 68, 250, 24}},
    {.Name = "btnRemoverPerfil", .Parent = "gbDados", .Bounds = {264, 68, 28, 24}, .Hint = "Remover o perfil", .Tag = 55},
    {.Name = "lblDE_CARGO", .Parent = "gbDados", .Bounds = {300, 50, 200, 17}},
    {.Name = "dbeDE_CARGO", .Parent = "gbDados", .Bounds = {300, 68, 340, 24}},
    {.Name = "lblCPF", .Parent = "gbDados", .Bounds = {10, 96, 150, 17}},
    {.Name = "dbeCPF", .Parent = "gbDados", .Bounds = {10, 114, 150, 24}},
    {.Name = "lblEMAIL", .Parent = "gbDados", .Bounds = {170, 96, 200, 17}},
    {.Name = "dbeEMAIL", .Parent = "gbDados", .Bounds = {170, 114, 300, 24}},
    {.Name = "dbxPERMITE_PUBLICAR_REL", .Parent = "gbDados", .Bounds = {480, 114, 400, 24}},
    {.Name = "pgcPermissoes", .Parent = "tsCadastro", .Align = alClient},
    // The search finds a line while browsing too.
    {.Name = "edLocalizarAcao", .Parent = "tsPermissoes", .Align = alTop, .Height = 26, .Tag = 3},
    {.Name = "dbgPermissoes", .Parent = "tsPermissoes", .Align = alClient, .Tag = 9},
    {.Name = "btnTodasAcoes", .Parent = "tsPermissoes", .Align = alBottom, .Height = 26, .Tag = 55},
    {.Name = "btnNenhumaAcao", .Parent = "tsPermissoes", .Align = alBottom, .Height = 26, .Tag = 55},
    {.Name = "lblCD_PROF_RX", .Parent = "tsVinculos", .Bounds = {10, 10, 200, 17}},
    {.Name = "dbeCD_PROF_RX", .Parent = "tsVinculos", .Bounds = {10, 28, 80, 24}},
    {.Name = "btnBusca_Profissional_Rx", .Parent = "tsVinculos", .Bounds = {94, 28, 30, 24}},
    {.Name = "dbePROFISSIONAL_RX", .Parent = "tsVinculos", .Bounds = {128, 28, 400, 24}, .Tag = 1},
    {.Name = "lblCR_NOME_RAZAO", .Parent = "tsCertificado", .Bounds = {10, 10, 300, 17}},
    {.Name = "dbeCR_NOME_RAZAO",
     .Parent = "tsCertificado",
     .Bounds = {10, 28, 460, 24},
     .Tag = 1,
     .FontBold = true,
     .FontColor = clNavy},
    {.Name = "btnLocalizarCertificado",
     .Parent = "tsCertificado",
     .Bounds = {476, 28, 130, 24},
     .Hint = "Selecione o Certificado"},
    {.Name = "btnLimpaCertificado",
     .Parent = "tsCertificado",
     .Bounds = {610, 28, 28, 24},
     .Hint = "Remover o certificado",
     .Tag = 55},
    {.Name = "lblCR_SERIAL", .Parent = "tsCertificado", .Bounds = {10, 56, 200, 17}},
    {.Name = "dbeCR_SERIAL",
     .Parent = "tsCertificado",
     .Bounds = {10, 74, 300, 24},
     .Tag = 1,
     .FontBold = true,
     .FontColor = clNavy},
    {.Name = "lblCR_CPF_CNPJ", .Parent = "tsCertificado", .Bounds = {320, 56, 150, 17}},
    {.Name = "dbeCR_CPF_CNPJ",
     .Parent = "tsCertificado",
     .Bounds = {320, 74, 150, 24},
     .Tag = 1,
     .FontBold = true,
     .FontColor = clNavy},
    {.Name = "lblCR_VENCIMENTO", .Parent = "tsCertificado", .Bounds = {480, 56, 150, 17}},
    {.Name = "dbeCR_VENCIMENTO",
     .Parent = "tsCertificado",
     .Bounds = {480, 74, 158, 24},
     .Tag = 1,
     .FontBold = true,
     .FontColor = clRed},
    {.Name = "lblCR_CERTIFICADORA", .Parent = "tsCertificado", .Bounds = {10, 102, 300, 17}},
    {.Name = "dbeCR_CERTIFICADORA",
     .Parent = "tsCertificado",
     .Bounds = {10, 120, 628, 24},
     .Tag = 1,
     .FontBold = true,
     .FontColor = clNavy},
    {.Name = "gbIntervalo", .Parent = "tsHorario", .Bounds = {10, 8, 300, 64}},
    {.Name = "lblHoraDe", .Parent = "gbIntervalo", .Bounds = {10, 8, 40, 17}},
    {.Name = "dbeHoraDe", .Parent = "gbIntervalo", .Bounds = {10, 26, 80, 24}},
    {.Name = "lblHoraAte", .Parent = "gbIntervalo", .Bounds = {110, 8, 40, 17}},
    {.Name = "dbeHoraAte", .Parent = "gbIntervalo", .Bounds = {110, 26, 80, 24}},
    {.Name = "gbDias", .Parent = "tsHorario", .Bounds = {10, 80, 300, 200}},
    {.Name = "dbxFLG_SEG", .Parent = "gbDias", .Bounds = {10, 8, 200, 22}},
    {.Name = "dbxFLG_TER", .Parent = "gbDias", .Bounds = {10, 32, 200, 22}},
    {.Name = "dbxFLG_QUA", .Parent = "gbDias", .Bounds = {10, 56, 200, 22}},
    {.Name = "dbxFLG_QUI", .Parent = "gbDias", .Bounds = {10, 80, 200, 22}},
    {.Name = "dbxFLG_SEX", .Parent = "gbDias", .Bounds = {10, 104, 200, 22}},
    {.Name = "dbxFLG_SAB", .Parent = "gbDias", .Bounds = {10, 128, 200, 22}},
    {.Name = "dbxFLG_DOM", .Parent = "gbDias", .Bounds = {10, 152, 200, 22}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CODIGO", .Title = "Código", .Width = 75, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "NOME", .Title = "Login", .Width = 150},
    {.Field = "NOMECOMPLETO", .Title = "Nome", .Width = 300},
    {.Field = "PERFIL", .Title = "Perfil", .Width = 160},
    {.Field = "DE_CARGO", .Title = "Cargo", .Width = 150},
};

// cbFiltro's items and what each adds to the rows that reach the module.
constexpr const char* kFiltros[] = {"Todos", "Usuários Ativos", "Usuários", "Perfis"};
constexpr const char* kCondicoesFiltro[] = {"", "AND (COALESCE(U.FLG_PERFIL, 'N') <> 'S') AND (U.SENHA IS NOT NULL) ",
                                            "AND (COALESCE(U.FLG_PERFIL, 'N') <> 'S') ", "AND (U.FLG_PERFIL = 'S') "};

// The file an upload left, read and removed at once whatever happens next.
std::string LeERemove(const std::string& Caminho) {
  std::string bytes;
  {
    std::ifstream in(Caminho, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
  }
  std::error_code ec;
  std::filesystem::remove(Caminho, ec);
  return bytes;
}

// A whole positive number of the service's ids; 0 for anything else.
int64_t IdServico(const std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty() || t.size() > 18) return 0;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  return std::stoll(t);
}

void Abre(TClientDataSet& Cds, int Tipo, const char* Parametro, const Variant& Valor, const TClasse_Base& Classe) {
  Cds.Close();
  Cds.SetCommandText(Classe.Get_SQL(Tipo));
  Cds.Params.ParamByName(Parametro).SetValue(Valor);
  Cds.Open();
}

}  // namespace

TfrmUsuarios::TfrmUsuarios(TComponent* owner) : TForm(owner, "frmUsuarios"), TTelaCadastro(static_cast<TForm&>(*this)) {
  SetBounds(0, 0, 900, 620);
  for (TTabSheet* t : {&tsPermissoes, &tsVinculos, &tsCertificado, &tsHorario}) t->SetPageControl(&pgcPermissoes);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(12);
  cbFiltro.SetItems({std::begin(kFiltros), std::end(kFiltros)});
  cbFiltro.SetStyle(csDropDownList);
  cbFiltro.SetItemIndex(0);
  cbFiltro.OnChange = [this](TComponent&) { cbFiltroChange(); };
  edLogin.SetCharCase(ecLowerCase);
  edLogin.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };

  struct TLigacao {
    TDBEdit* e;
    const char* campo;
    TEditCharCase caixa;
  };
  for (const TLigacao& l : {TLigacao{&dbeNOME, "NOME", ecLowerCase},
                            {&dbeNOMECOMPLETO, "NOMECOMPLETO", ecUpperCase},
                            {&dbeDE_CARGO, "DE_CARGO", ecUpperCase},
                            {&dbeCPF, "CPF", ecUpperCase},
                            {&dbeEMAIL, "EMAIL", ecNormal},
                            {&dbeCD_PROF_RX, "CD_RX_PROF", ecUpperCase},
                            {&dbePROFISSIONAL_RX, "PROFISSIONAL_RX", ecUpperCase},
                            {&dbeHoraDe, "HORA_DE", ecNormal},
                            {&dbeHoraAte, "HORA_ATE", ecNormal}}) {
    l.e->SetDataSource(&dsCadastro);
    l.e->SetDataField(l.campo);
    l.e->SetCharCase(l.caixa);
  }
  dbePROFISSIONAL_RX.SetReadOnly(true);
  dbePROFISSIONAL_RX.SetTabStop(false);
  dbeHoraDe.SetEditMask("!99:99;1;_");
  dbeHoraAte.SetEditMask("!99:99;1;_");
  dblCD_PERFIL.SetDataSource(&dsCadastro);
  dblCD_PERFIL.SetDataField("CD_PERFIL");
  dblCD_PERFIL.SetListSource(&dmLista().dsLisPerf);
  dblCD_PERFIL.KeyField = "CODIGO";
  dblCD_PERFIL.ListField = "NOME";
  dblCD_PERFIL.SetStyle(csDropDownList);
  dblCD_PERFIL.OnChange = [this](TComponent&) { MostraPermissoes(); };
  dblCD_PERFIL.OnExit = [this](TComponent&) { MostraPermissoes(); };
  for (auto [x, campo] : {std::pair<TDBCheckBox*, const char*>{&dbxPERMITE_PUBLICAR_REL, "PERMITE_PUBLICAR_REL"},
                          {&dbxFLG_SEG, "FLG_SEG"},
                          {&dbxFLG_TER, "FLG_TER"},
                          {&dbxFLG_QUA, "FLG_QUA"},
                          {&dbxFLG_QUI, "FLG_QUI"},
                          {&dbxFLG_SEX, "FLG_SEX"},
                          {&dbxFLG_SAB, "FLG_SAB"},
                          {&dbxFLG_DOM, "FLG_DOM"}}) {
    x->SetDataSource(&dsCadastro);
    x->SetDataField(campo);
    x->ValueChecked = "S";
    x->ValueUnchecked = "N";
  }

  dsUserCert.SetDataSet(&dm().cdsUser_Cert);
  dsUserCert.AutoEdit = false;
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCR_NOME_RAZAO, "CR_NOME_RAZAO"},
                          {&dbeCR_SERIAL, "CR_SERIAL"},
                          {&dbeCR_CPF_CNPJ, "CR_CPF_CNPJ"},
                          {&dbeCR_VENCIMENTO, "CR_VENCIMENTO"},
                          {&dbeCR_CERTIFICADORA, "CR_CERTIFICADORA"}}) {
    e->SetDataSource(&dsUserCert);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
    e->SetReadOnly(true);
  }
  btnLocalizarCertificado.SetCaption("Selecione o Certificado");
  btnLocalizarCertificado.SetAccept(".pfx,.p12");
  btnLocalizarCertificado.SetMaxFileSize(1024 * 1024);
  btnLocalizarCertificado.SetTexts("Enviando o certificado ...", "O arquivo é maior que o permitido para um certificado!");
  btnLocalizarCertificado.SetEnabled(false);
  btnLocalizarCertificado.OnCompleted = [this](TFileUpload&, const std::string&, const std::string& Caminho) {
    // The name the browser gave is never used: only the bytes, and the file goes now.
    const std::string pfx = LeERemove(Caminho);
    if (Editando()) CarregaCertificado(pfx);
  };
  btnLocalizarCertificado.OnError = [](TFileUpload&, const std::string& Motivo) {
    LogServidor("Cadastro de usuários, certificado recusado: " + Motivo);
    Mensagem("Erro ao efetuar o upload do certificado.", 1);
  };

  // Inactive rows (no password) in grey; the others in their profile's colour.
  dbgLista.OnDrawColumnCell = [](TDBGrid& g, int, TColumn&, TCellAttribs& a) {
    TDataSet* ds = g.DataSet();
    if (!ds) return;
    if (ds->FieldByName("SENHA").AsString().empty()) {
      a.FontColor = clGray;
      return;
    }
    TField* f = ds->FindField("COR_PERFIL");
    const std::optional<TColor> cor = f ? CorDoTexto(f->AsString()) : std::nullopt;
    a.Color = cor ? *cor : clBtnFace;
    a.FontColor = clBlack;
  };

  LigaGradePermissoes(dbgPermissoes, btnTodasAcoes, btnNenhumaAcao, edLocalizarAcao, [this] { return Editando(); });

  btnBloquear.OnClick = Handler(this, &TfrmUsuarios::btnBloquearClick);
  btnRemoverPerfil.OnClick = Handler(this, &TfrmUsuarios::btnRemoverPerfilClick);
  btnBusca_Profissional_Rx.OnClick = Handler(this, &TfrmUsuarios::btnBusca_Profissional_RxClick);
  btnLimpaCertificado.OnClick = Handler(this, &TfrmUsuarios::btnLimpaCertificadoClick);
  btnImprimir.OnClick = Handler(this, &TfrmUsuarios::btnImprimirUsuariosClick);
  dbeCD_PROF_RX.OnExit = [this](TComponent&) {
    TClientDataSet& cds = Cadastro();
    if (Editando() && Trim(dbeCD_PROF_RX.Text()).empty()) cds.FieldByName("CD_RX_PROF").Clear();
  };
}

TfrmUsuarios::~TfrmUsuarios() { dsUserCert.SetDataSet(nullptr); }

TClientDataSet& TfrmUsuarios::Cadastro() { return dm().cdsUsuario; }
const TClasse_Base& TfrmUsuarios::Classe() const { return TUsuarios; }

TTextosCadastro TfrmUsuarios::Textos() const {
  return {.Acao = vAction,
          .CampoChave = "CODIGO",
          .CampoNome = "NOME",
          .Layout = "LIS_USUARIOS",
          .Relatorio = "rpt_usuarios",
          .Titulo = "Relação de Usuários",
          .CabecalhoMunicipio = true};
}

TComandoCadastro TfrmUsuarios::MontaPesquisa() { return Pesquisa(cbFiltro.ItemIndex(), edLogin.Text()); }

TComandoCadastro TfrmUsuarios::Pesquisa(int Filtro, const std::string& Login) {
  const char* condicao = kCondicoesFiltro[Filtro >= 0 && Filtro < 4 ? Filtro : 0];
  // The rows that reach the module: a row of its option of their own, a user whose
  // profile holds it, or a user whose permissions hold no row at all (every action
  // is his). The list report's columns come with the list: whether the user is
  // active, his units and the actions of the module he reaches (his profile's when
  // he has one).
  TComandoCadastro q{
      "SELECT L.*, CASE WHEN L.SENHA IS NULL THEN 'N' ELSE 'S' END AS ATIVO, "
      "(SELECT COUNT(*) FROM USUARIO_UNIDADE UU WHERE UU.CODIGO = L.CODIGO) AS QTD_UNIDADES, "
      "(SELECT COUNT(*) FROM PERMISSAO PA WHERE PA.CODIGO = COALESCE(L.CD_PERFIL, L.CODIGO) "
      "AND PA.MODULO = 'VEL' AND PA.OPCAO <> :OPCAO) AS QTD_ACOES FROM (" +
      TUsuarios.Get_SQL(0) + "WHERE (U.NOME LIKE '%' || :NOME || '%') " + condicao +
      "AND (EXISTS (SELECT 1 FROM PERMISSAO P WHERE P.CODIGO = U.CODIGO AND P.OPCAO = :OPCAO) "
      "OR (COALESCE(U.FLG_PERFIL, 'N') <> 'S' AND (EXISTS (SELECT 1 FROM PERMISSAO P WHERE P.CODIGO = U.CD_PERFIL "
      "AND P.OPCAO = :OPCAO) OR NOT EXISTS (SELECT 1 FROM PERMISSAO P WHERE P.CODIGO = COALESCE(U.CD_PERFIL, "
      "U.CODIGO))))) ) L ORDER BY L.NOME"};
  q.Params.CreateParam("OPCAO").SetAsString(kModuloVel);
  q.Busca("NOME", Login, "USUARIOS", "NOME");
  return q;
}

std::string TfrmUsuarios::FiltroLista(int Filtro) {
  switch (Filtro) {
    case 1: return "(FLG_PERFIL IS NULL OR FLG_PERFIL='N') AND (SENHA IS NOT NULL)";
    case 2: return "FLG_PERFIL IS NULL OR FLG_PERFIL='N'";
    case 3: return "FLG_PERFIL='S'";
    default: return {};
  }
}

bool TfrmUsuarios::HoraValida(const std::string& Texto) {
  std::string digitos;
  for (char c : Texto)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  if (digitos.empty()) return Trim(Texto).find_first_not_of(":_ ") == std::string::npos;
  if (Texto.size() != 5 || Texto[2] != ':' || digitos.size() != 4) return false;
  const int h = std::stoi(digitos.substr(0, 2)), m = std::stoi(digitos.substr(2));
  return h <= 23 && m <= 59;
}

void TfrmUsuarios::AoMostrar() {
  repLista.SetTemplateOriginal(rel_usuarios_template());
  btnIncluir.SetVisible(false);
  btnExcluir.SetVisible(false);
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TUsuario_Unidade.Get_SQL(3));
  d.cdsGet_Data.OpenSetDataTo(dmLista().cdsLisUnid);
  MontaGradePermissoes(dmLista().cdsLisAcao);
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TUsuarios.Get_SQL(6));
  d.cdsGet_Data.OpenSetDataTo(dmLista().cdsLisPerf);
  cbFiltro.SetItemIndex(0);
  // Nothing to insert here: the list comes at once.
  btnPesquisaClick();
}

void TfrmUsuarios::cbFiltroChange() {
  if (!cdsLista.Active()) return;
  cdsLista.SetFiltered(false);
  const std::string f = FiltroLista(cbFiltro.ItemIndex());
  cdsLista.SetFilter(f);
  cdsLista.SetFiltered(!f.empty());
  cdsLista.First();
  MostraNavegacao();
  dbgLista.Refresh();
}

void TfrmUsuarios::MostraPermissoes() {
  TClientDataSet& cds = Cadastro();
  const bool semPerfil = !cds.Active() || cds.IsEmpty() || Trim(cds.FieldByName("CD_PERFIL").AsString()).empty();
  tsPermissoes.SetTabVisible(semPerfil);
}

// The record tab always shows the list's row: certificate, units and grid are
// read again on a row change and on Cancelar, so no unsaved change survives.
void TfrmUsuarios::AposRolar() {
  btnLocalizarCertificado.SetEnabled(false);
  Tdm& d = dm();
  TClientDataSet& cds = Cadastro();
  const bool temLinha = cds.Active() && !cds.IsEmpty();
  const Variant codigo = temLinha ? cds.FieldByName("CODIGO").Value() : Variant::Null();
  // Its provider takes no command text: read through the generic one, saved through its own.
  d.cdsUser_Cert.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TUsuario_certificado.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_USUARIO").SetValue(codigo);
  d.cdsGet_Data.OpenSetDataTo(d.cdsUser_Cert);

  TClientDataSet& unidades = dmLista().cdsLisUnid;
  if (unidades.Active()) {
    for (unidades.First(); !unidades.Eof(); unidades.Next()) {
      unidades.Edit();
      unidades.FieldByName("PERMISSAO").SetAsString("N");
      unidades.Post();
    }
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TUsuario_Unidade.Get_SQL(2));
    d.cdsGet_Data.Params.ParamByName("CODIGO").SetValue(codigo);
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    for (d.cdsGet_Values.First(); !d.cdsGet_Values.Eof(); d.cdsGet_Values.Next())
      if (unidades.Locate("CD_UNIDADE", d.cdsGet_Values.FieldByName("CD_UNIDADE").Value())) {
        unidades.Edit();
        unidades.FieldByName("PERMISSAO").SetAsString("S");
        unidades.Post();
      }
    d.cdsGet_Values.Close();
    unidades.First();
  }

  TClientDataSet& grade = dmLista().cdsLisAcao;
  if (!temLinha) {
    CarregaGradePermissoes(grade, -1, vModulo);
  } else {
    const std::string perfil = Trim(cds.FieldByName("CD_PERFIL").AsString());
    CarregaGradePermissoes(grade, perfil.empty() ? cds.FieldByName("CODIGO").AsInteger() : StrToInt(perfil), vModulo);
  }
  dbgPermissoes.Refresh();
  MostraPermissoes();
}

void TfrmUsuarios::AposAlterar() {
  dbeNOME.SetEnabled(false);
  btnLocalizarCertificado.SetEnabled(true);
}

void TfrmUsuarios::AposSalvar(bool salvou) { btnLocalizarCertificado.SetEnabled(!salvou); }

void TfrmUsuarios::btnRemoverPerfilClick() {
  if (!Editando()) return;
  Cadastro().FieldByName("CD_PERFIL").Clear();
  MostraPermissoes();
}

void TfrmUsuarios::btnBusca_Profissional_RxClick() {
  if (!Editando()) return;
  PesquisaCampo("Profissionais de radiologia", "RX_PROFISSIONAL", "CD_RX_PROF", "DE_RX_PROF",
                Cadastro().FieldByName("CD_RX_PROF"));
}

bool TfrmUsuarios::CarregaCertificado(const std::string& Pfx) {
  TResultadoTela r = AbreTela(TPedidoTela{"", "frmInputSenhaCertificado", 0}, "Senha do Certificado");
  std::string senha = r.ModalResult == mrOk ? r.Valor("SENHA").AsString() : std::string();
  if (senha.empty()) {
    Mensagem("Senha inválida, operação cancelada!", 1);
    return false;
  }
  std::optional<crypto::TCertificadoDigital> cert;
  try {
    cert.emplace(crypto::TCertificadoDigital::Carrega(Pfx, senha));
  } catch (const std::exception&) {
    senha.assign(senha.size(), '\0');
    Mensagem("Arquivo do certificado está inválido ou a senha não está correta, tente novamente.", 1);
    return false;
  }
  senha.assign(senha.size(), '\0');
  TClientDataSet& c = dm().cdsUser_Cert;
  if (c.IsEmpty()) {
    c.Append();
  } else if (c.State() == dsBrowse) {
    c.Edit();
  }
  if (c.FieldByName("CD_USUARIO").IsNull()) c.FieldByName("CD_USUARIO").SetValue(Cadastro().FieldByName("CODIGO").Value());
  c.FieldByName("CR_TIPO").SetAsString(std::to_string(static_cast<int>(cert->Tipo)));
  c.FieldByName("CR_ID").SetAsString(cert->Thumbprint);
  c.FieldByName("CR_CERTIFICADORA").SetAsString(cert->Certificadora);
  c.FieldByName("CR_VENCIMENTO").SetAsString(FormatDateTime("dd/mm/yyyy hh:nn:ss", cert->Validade));
  c.FieldByName("CR_SERIAL").SetAsString(cert->Serial);
  c.FieldByName("CR_NOME_RAZAO").SetAsString(cert->NomeRazao);
  c.FieldByName("CR_CPF_CNPJ").SetAsString(cert->CpfCnpj);
  // The PKCS#12 as it came, protected by its own password, which is not kept.
  c.FieldByName("CR_ARQUIVO").SetAsString(Pfx);
  c.Post();
  return true;
}

void TfrmUsuarios::btnLimpaCertificadoClick() {
  TClientDataSet& c = dm().cdsUser_Cert;
  if (!Editando() || !c.Active()) return;
  if (c.State() == dsEdit || c.State() == dsInsert) c.Cancel();
  if (!c.IsEmpty()) c.Delete();
}

bool TfrmUsuarios::Verifica() {
  if (Trim(Valor("NOME")).empty()) return Falha("O Login do usuário é obrigatório!", &dbeNOME);
  if (Trim(Valor("NOMECOMPLETO")).empty()) return Falha("O Nome do usuário é obrigatório!", &dbeNOMECOMPLETO);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeHoraDe, "HORA_DE"}, {&dbeHoraAte, "HORA_ATE"}}) {
    const std::string h = Valor(campo);
    if (!HoraValida(h)) {
      pgcPermissoes.SetActivePage(&tsHorario);
      return Falha("Horário de trabalho inválido! Informe as horas entre 00:00 e 23:59.", e);
    }
    // A blank mask is no hour.
    if (!h.empty() && Trim(h).find_first_not_of(":_ ") == std::string::npos) Cadastro().FieldByName(campo).Clear();
  }
  // FLG_VERIFICAR_SENHA is not touched: a forced change of password ("Bloquear
  // Senha") stands until the user changes it.
  return true;
}

std::vector<TClientDataSet*> TfrmUsuarios::DatasetsGravacao() {
  Tdm& d = dm();
  const Variant codigo = d.cdsUsuario.FieldByName("CODIGO").Value();
  const bool perfilado = !Trim(d.cdsUsuario.FieldByName("CD_PERFIL").AsString()).empty();
  EscreveGradePermissoes(dmLista().cdsLisAcao, d.cdsUsuPerm, codigo.AsInt(), vModulo, perfilado);
  // The units cannot be edited here: read as they are, so the save leaves them so.
  Abre(d.cdsUsuUnid, 2, "CODIGO", codigo, TUsuario_Unidade);
  if (d.cdsUser_Cert.Active() && (d.cdsUser_Cert.State() == dsEdit || d.cdsUser_Cert.State() == dsInsert))
    d.cdsUser_Cert.Post();
  return {&d.cdsUsuario, &d.cdsUsuUnid, &d.cdsUsuPerm, &d.cdsUser_Cert};
}

void TfrmUsuarios::AposSalvarComSucesso() { AtualizaSenhaServico(); }

// A user linked to the document-flow service keeps the same password there. Only
// after a save that went through; the password is deciphered in memory and never
// written anywhere; a failure is told and the save stands.
void TfrmUsuarios::AtualizaSenhaServico() {
  TClientDataSet& cds = Cadastro();
  if (!cds.Active() || cds.IsEmpty()) return;
  // The row as stored now.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TUsuarios.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CODIGO").SetValue(cds.FieldByName("CODIGO").Value());
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  const bool achou = !d.cdsGet_Values.IsEmpty();
  const std::string id = achou ? Trim(d.cdsGet_Values.FieldByName("ID_KAVRENDO").AsString()) : std::string();
  std::string cifrada = achou ? d.cdsGet_Values.FieldByName("SENHA").AsString() : std::string();
  d.cdsGet_Values.Close();
  if (id.empty() || cifrada.empty()) return;
  const int64_t usuario = IdServico(id);
  if (usuario <= 0) {
    Mensagem(
        "O código do usuário no serviço de fluxo de documentos não é um número válido: a senha não foi enviada ao "
        "serviço.",
        0);
    return;
  }
  std::string senha;
  bool ok = false;
  try {
    senha = dm().criptoSaude.CriptoBinToText(cifrada);
    ok = !senha.empty() && TKavrendo::New()->AlterarSenha(usuario, senha);
  } catch (const std::exception& e) {
    LogServidor(std::string("Senha do usuário no serviço de fluxo de documentos: ") + e.what());
  }
  senha.assign(senha.size(), '\0');
  if (!ok)
    Mensagem("O cadastro foi salvo, mas não foi possível atualizar a senha do usuário no serviço de fluxo de documentos.",
             0);
}

void TfrmUsuarios::btnBloquearClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  if (ValorLista("FLG_PERFIL") != "S" && cdsLista.FieldByName("SENHA").IsNull()) {
    Mensagem("Este usuário encontra-se inativo. Não será possível alterar suas permissões!", 0);
    return;
  }
  if (MensagemConfirmacao("Deseja realmente forçar a troca de senha desse usuário?", mtConfirmation, mbYesNo) != mrYes)
    return;
  CarregaRegistro();
  TClientDataSet& cds = Cadastro();
  if (cds.IsEmpty()) return;
  cds.Edit();
  cds.FieldByName("FLG_VERIFICAR_SENHA").SetAsString("T");
  cds.Post();
  GravaDados({&cds});
}

void TfrmUsuarios::btnImprimirUsuariosClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Nada a imprimir", 2);
    return;
  }
  btnImprimirClick();
}

}  // namespace vel
