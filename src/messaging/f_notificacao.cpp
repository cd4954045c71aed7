/*
 * Edits the SMS and WhatsApp settings shared by the whole installation, stored as preferences of
 * user 0 in the sections "SMS" and "WHATSAPP". Showing the form loads one section at a time
 * through the data module, fills the fields and closes it before the next. Stored credentials are
 * not put back on screen; a hint tells that one exists. Saving first checks the user's permission,
 * then writes the SMS section and after it the WhatsApp one, enciphering the credentials on the
 * way.
 */
#include "messaging/f_notificacao.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "messaging/u_credenciais.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmNotificacao& frmNotificacao() { return SessionInstance<TfrmNotificacao>(); }

namespace {

// Bounds are left, top, width and height: gbSMS starts at 6 and is 186 high, so it ends at 192,
// and gbWhats begins at 198. Enlarging a box means moving those below it.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmNotificacao", .Bounds = {0, 0, 420, 440}, .Caption = ".: Controle de Notificações"},
    {.Name = "gbSMS", .Bounds = {8, 6, 396, 186}},
    {.Name = "lbPlataforma", .Parent = "gbSMS", .Bounds = {12, 8, 120, 17}},
    {.Name = "cmbPlataforma", .Parent = "gbSMS", .Bounds = {12, 26, 200, 24}},
    {.Name = "pgcPlanos", .Parent = "gbSMS", .Bounds = {8, 56, 378, 110}},
    {.Name = "tsZenvia", .Parent = "pgcPlanos"},
    {.Name = "tsComtele", .Parent = "pgcPlanos"},
    {.Name = "lbConta", .Parent = "tsZenvia", .Bounds = {4, 4, 160, 17}},
    {.Name = "edConta", .Parent = "tsZenvia", .Bounds = {4, 22, 360, 24}},
    {.Name = "lbCodigo", .Parent = "tsZenvia", .Bounds = {4, 50, 160, 17}},
    {.Name = "edCodigo", .Parent = "tsZenvia", .Bounds = {4, 68, 360, 24}},
    {.Name = "lbChave", .Parent = "tsComtele", .Bounds = {4, 4, 200, 17}},
    {.Name = "edChave", .Parent = "tsComtele", .Bounds = {4, 22, 360, 24}},
    {.Name = "gbWhats", .Bounds = {8, 198, 396, 140}},
    {.Name = "lbPlataformaWhats", .Parent = "gbWhats", .Bounds = {12, 8, 120, 17}},
    {.Name = "cmbPlataformaWhats", .Parent = "gbWhats", .Bounds = {12, 26, 200, 24}},
    {.Name = "lbPalavra", .Parent = "gbWhats", .Bounds = {12, 54, 160, 17}},
    {.Name = "edPalavra", .Parent = "gbWhats", .Bounds = {12, 72, 170, 24}},
    {.Name = "lbToken", .Parent = "gbWhats", .Bounds = {190, 54, 160, 17}},
    {.Name = "edToken", .Parent = "gbWhats", .Bounds = {190, 72, 190, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {222, 7, 90, 28}, .ScreenMask = "Gravando..."},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {318, 7, 90, 28}, .ModalResult = mrCancel},
};

constexpr char kGuardada[] = "(gravada: deixe em branco para manter)";

// Turns a stored platform into a combo index. Empty, non-numeric or overflowing text makes
// std::stoi throw and gives 0, the first platform. The range is not checked here: "1" gives 1, but
// "7" also gives 7.
int Indice(const std::string& texto) {
  try {
    return std::stoi(Trim(texto));
  } catch (...) {
    return 0;
  }
}

}  // namespace

TfrmNotificacao::TfrmNotificacao(TComponent* owner) : TForm(owner, "frmNotificacao") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  cmbPlataforma.SetStyle(csDropDownList);
  // The item order must match the page order of pgcPlanos, because cmbPlataformaChange uses the
  // item index as page index: 1 is Comtele and opens the second page.
  cmbPlataforma.SetItems({"Zenvia/Iagente", "Comtele"});
  cmbPlataformaWhats.SetStyle(csDropDownList);
  cmbPlataformaWhats.SetItems({"Zenvia"});
  pgcPlanos.SetShowTabs(false);
  // Only the secrets are masked; the account and the keyword are shown as stored.
  for (TEdit* e : {&edCodigo, &edChave, &edToken}) e->SetPassword(true);
  cmbPlataforma.OnChange = [this](TComponent&) { cmbPlataformaChange(); };
  btnSalvar.OnClick = Handler(this, &TfrmNotificacao::btnSalvarClick);
  // Values are loaded on each show, not in the constructor, so a reopened form drops entries that
  // were typed but not saved.
  OnShow = Handler(this, &TfrmNotificacao::UniFormShow);
}

// The hint goes in as empty text, not as content, because saving takes any content as a newly
// typed credential. Only the presence of the stored value is tested, so it need not be deciphered.
void TfrmNotificacao::MarcaGuardada(TEdit& ed, const std::string& armazenado) {
  ed.SetText({});
  ed.SetEmptyText(Trim(armazenado).empty() ? std::string() : kGuardada);
}

void TfrmNotificacao::UniFormShow() {
  Tdm& d = dm();
  d.CarregaPreferencias(0, "SMS");
  edConta.SetText(d.GetPreferencia("Conta", ""));
  MarcaGuardada(edCodigo, d.GetPreferencia("Codigo", ""));
  MarcaGuardada(edChave, d.GetPreferencia("ChaveSMS", ""));
  cmbPlataforma.SetItemIndex(Indice(d.GetPreferencia("Plataforma_EnvioSMS", "0")));
  d.FechaPreferencias();
  d.CarregaPreferencias(0, "WHATSAPP");
  cmbPlataformaWhats.SetItemIndex(Indice(d.GetPreferencia("Plataforma_EnvioWhats", "0")));
  edPalavra.SetText(d.GetPreferencia("PalavraChave", ""));
  MarcaGuardada(edToken, d.GetPreferencia("Token", ""));
  d.FechaPreferencias();
  // Called directly so that the visible page matches the loaded platform without relying on
  // SetItemIndex to raise OnChange.
  cmbPlataformaChange();
}

void TfrmNotificacao::cmbPlataformaChange() {
  const int i = cmbPlataforma.ItemIndex();
  // An index of -1 (nothing selected) or one beyond the pages leaves the current page as it is.
  if (i >= 0 && i < pgcPlanos.PageCount()) pgcPlanos.SetActivePageIndex(i);
}

void TfrmNotificacao::btnSalvarClick() {
  Tdm& d = dm();
  // The settings serve every user of the installation: the server checks the right.
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  // A code of zero or below is refused before the permission is even looked up.
  if (usuario <= 0 || !d.VerificaPermissaoBotao("Util_Notificacoes", static_cast<int>(usuario), "ALT")) {
    Mensagem("Você não tem permissão para alterar as configurações de notificação.", 0);
    return;
  }
  // A credential typed anew is enciphered; one left blank keeps what is stored, and a
  // value stored in clear before is enciphered now.
  auto credencial = [&](TEdit& ed, const char* secao, const char* chave) {
    const std::string digitado = Trim(ed.Text());
    // GetPreferencia gets no section, so the section named in secao must be the one loaded at this
    // moment. The same section and key go to both cipher calls and have to stay paired.
    const std::string valor = digitado.empty() ? LeCredencial(d.GetPreferencia(chave, ""), secao, chave) : digitado;
    d.SetPreferencia(chave, CifraCredencial(valor, secao, chave), secao, 0);
  };
  try {
    d.CarregaPreferencias(0, "SMS");
    // With nothing selected the index is -1 and "0" is stored, which loads back as the first
    // platform.
    d.SetPreferencia("Plataforma_EnvioSMS", std::to_string(std::max(0, cmbPlataforma.ItemIndex())), "SMS", 0);
    d.SetPreferencia("Conta", Trim(edConta.Text()), "SMS", 0);
    // Both SMS credentials are saved whatever platform is selected, so switching platform does not
    // lose the other's.
    credencial(edCodigo, "SMS", "Codigo");
    credencial(edChave, "SMS", "ChaveSMS");
    // A failed save returns with the form still open and the typed values in place. WHATSAPP is
    // not loaded until SMS has been saved.
    if (!d.GravaPreferencias()) return;
    d.CarregaPreferencias(0, "WHATSAPP");
    d.SetPreferencia("Plataforma_EnvioWhats", std::to_string(std::max(0, cmbPlataformaWhats.ItemIndex())), "WHATSAPP", 0);
    d.SetPreferencia("PalavraChave", Trim(edPalavra.Text()), "WHATSAPP", 0);
    credencial(edToken, "WHATSAPP", "Token");
    if (!d.GravaPreferencias()) return;
  } catch (const Exception& e) {
    d.FechaPreferencias();
    Mensagem(e.Message(), 1);
    return;
  }
  // Reached only when both sections were saved.
  Close();
}

}  // namespace vel
