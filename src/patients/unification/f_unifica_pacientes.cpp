/*
 * Merges two records of one patient: the left panel shows the record to remove, the right one the
 * record to keep, which the user may correct first. CarregaRegistro fills either side from its
 * number, whether typed, picked in the search or set by the caller before the form is shown. The
 * removed record is a local copy in cdsDe, while the kept one is edited in the session's shared
 * cdsPaciente, which is closed on show and on close. btnConfirmarClick completes the kept record
 * from the copy, then runs the unification and the save in one transaction.
 */
#include "patients/unification/f_unifica_pacientes.h"

#include <string>

#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "patients/u_lista_pacientes.h"
#include "patients/unification/u_unificacao.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmUnifica_Pacientes& frmUnifica_Pacientes() { return SessionInstance<TfrmUnifica_Pacientes>(); }

namespace {

// Holds the fixed controls only. The constructor adds the patient fields to pnOrigem and pnDestino
// from y 86 on, just under the number edits, which end at 26 + 56 = 82.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmUnifica_Pacientes", .Bounds = {0, 0, 1010, 640}, .Caption = ".: Unificando Pacientes Duplicados ::.."},
    {.Name = "pnRodape", .Align = alBottom, .Height = 44},
    {.Name = "btnConfirmar", .Parent = "pnRodape", .Bounds = {8, 8, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {112, 8, 100, 28}, .ModalResult = 2},
    {.Name = "lblAguarde", .Parent = "pnRodape", .Bounds = {240, 14, 80, 18}, .Visible = false},
    {.Name = "pbProgresso", .Parent = "pnRodape", .Bounds = {324, 14, 660, 17}, .Visible = false},
    {.Name = "pnOrigem", .Bounds = {0, 0, 500, 560}},
    {.Name = "lblOrigem", .Parent = "pnOrigem", .Bounds = {4, 4, 490, 20}, .FontColor = 0x000080},
    {.Name = "edDe", .Parent = "pnOrigem", .Bounds = {8, 26, 150, 56}},
    {.Name = "btnPesqDe", .Parent = "pnOrigem", .Bounds = {160, 44, 28, 26}, .Hint = "Pesquisar paciente", .Tag = 88},
    {.Name = "pnDestino", .Bounds = {502, 0, 500, 560}},
    {.Name = "lblDestino", .Parent = "pnDestino", .Bounds = {4, 4, 490, 20}, .FontColor = 0x008000},
    {.Name = "edPara", .Parent = "pnDestino", .Bounds = {8, 26, 150, 56}},
    {.Name = "btnPesqPara", .Parent = "pnDestino", .Bounds = {160, 44, 28, 26}, .Hint = "Pesquisar paciente", .Tag = 88},
    {.Name = "btnAlternar", .Parent = "pnDestino", .Bounds = {300, 44, 180, 26}},
};

// One field of the panels; Largura includes the search button where there is one.
struct TCampoUnifica {
  const char* Campo;
  const char* Rotulo;
  int Largura;
  bool SoDestino = false;  // the codes with their searches
  bool SoLeitura = false;  // names that follow a code, on the kept record too
};

// Drives both panels, in display order. The names also become control names, and SEGMENTO, AREA,
// MICROAREA and FAMILIA must stay here because the constructor looks their edits up without a null
// check.
const TCampoUnifica kCampos[] = {
    {"NOME", "Nome", 480},
    {"DATANASCIMENTO", "Nascimento", 120},
    {"NCARTAO", "Nº Cartão SUS", 170},
    {"CPF", "CPF", 178},
    {"MAE", "Nome da Mãe", 237},
    {"PAI", "Nome do Pai", 237},
    {"RG", "R.G.", 120},
    {"ESUS_APELIDO", "Nome Social", 200},
    {"FONE", "Telefone Residencial", 148},
    {"CD_LOGRADOURO", "Logradouro", 110, true},
    {"ENDERECO", "Logradouro", 290, false, true},
    {"NUMERO", "Número", 68},
    {"SEGMENTO", "Segmento", 70},
    {"AREA", "Área", 70},
    {"MICROAREA", "Micro Área", 80},
    {"FAMILIA", "Família", 70},
    {"CEP", "CEP", 100},
    {"CD_BAIRRO", "Bairro", 90, true},
    {"BAIRRO", "Bairro", 200, false, true},
    {"FONE2", "Comercial/Celular/Contato", 178},
    {"USOMUN", "Uso Municipal", 130},
    {"CD_MUNICIPIO", "Município", 100, true},
    {"MUNICIPIO", "Município", 180, false, true},
    {"UF", "UF", 50, false, true},
};

// The kept record's empty fields that take the removed record's value, in order.
const char* const kCamposCompletados[] = {"NCARTAO",   "CPF",          "RG",        "SEGMENTO",     "AREA",
                                          "MICROAREA", "FAMILIA",      "CD_RACA",   "ESTADO_CIVIL", "DTEMRG",
                                          "UFRG",      "CD_TIPOIDENT", "MUNNASCTO", "TIPOCERTIDAO", "NCERTIDAO",
                                          "LIVRO",     "FOLHA",        "TERMO",     "DTEMCERTIDAO"};

}  // namespace

TfrmUnifica_Pacientes::TfrmUnifica_Pacientes(TComponent* owner) : TForm(owner, "frmUnifica_Pacientes") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  dsDe.SetDataSet(&cdsDe);
  dsDe.AutoEdit = false;
  dsPaciente.SetDataSet(&dm().cdsPaciente);
  edDe.SetFieldLabel("Matrícula/Prontuário:");
  edPara.SetFieldLabel("Matrícula/Prontuário:");
  btnCancelar.SetCancel(true);
  // The scale for the step numbers that ExecutaUnificacao reports; if its steps change, this
  // maximum has to follow.
  pbProgresso.SetMax(40);
  // The same loop builds both panels. The origin panel skips the code fields, so its rows break at
  // other places than those of the destination.
  for (bool destino : {false, true}) {
    TPanel& pn = destino ? pnDestino : pnOrigem;
    int x = 8, y = 86;
    for (const TCampoUnifica& c : kCampos) {
      if (c.SoDestino && !destino) continue;
      // A code field shares its width with the button: for 110 the edit takes 80, then a gap of 2
      // and a button of 28.
      int largura = c.SoDestino ? c.Largura - 30 : c.Largura;
      // A field that would pass 494 starts a new row. NOME ends at 8 + 480 = 488 and fits; the
      // next field would start at 494, so it wraps to x 8, y 142.
      if (x + c.Largura > 494) {
        x = 8;
        y += 56;
      }
      TControl* ctl;
      // The prefixes keep the two panels' names apart. CompletaCampo and the exit handlers below
      // find the destination edits as "dbe" plus the field name.
      std::string nome = std::string(destino ? "dbe" : "dbeDe") + c.Campo;
      if (destino && std::string(c.Campo) == "DATANASCIMENTO") {
        auto& e = Create<TDBDateEdit>("dbd" + std::string(c.Campo));
        e.SetDataSource(&dsPaciente);
        e.SetDataField(c.Campo);
        e.SetFieldLabel(c.Rotulo);
        ctl = &e;
      } else {
        auto& e = Create<TDBEdit>(nome);
        e.SetDataSource(destino ? &dsPaciente : &dsDe);
        e.SetDataField(c.Campo);
        e.SetFieldLabel(c.Rotulo);
        e.SetReadOnly(!destino || c.SoLeitura);
        if (destino && !c.SoLeitura) e.SetCharCase(ecUpperCase);
        ctl = &e;
      }
      ctl->SetParent(&pn);
      ctl->SetBounds(x, y, largura, 56);
      if (c.SoDestino) {
        auto& b = Create<TButton>("btnBusca_" + std::string(c.Campo));
        b.SetParent(&pn);
        b.SetBounds(x + largura + 2, y + 18, 28, 26);
        b.SetCaption("...");
        std::string campo = c.Campo;
        b.OnClick = [this, campo](TComponent&) {
          // Looked up at the click, since the dataset is closed until a kept record has been
          // loaded.
          TClientDataSet& p = dm().cdsPaciente;
          if (!p.Active()) return;
          if (campo == "CD_LOGRADOURO") PesquisaCampo("Logradouros", "RUAS", "CD_LOGRADOURO", "NOME", p.FieldByName(campo));
          else if (campo == "CD_BAIRRO") PesquisaCampo("Bairros", "REGIAO", "CD_BAIRRO", "DESCRICAO", p.FieldByName(campo));
          else PesquisaCampo("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", p.FieldByName(campo));
        };
      }
      x += c.Largura + 6;
    }
  }
  // The digits are the stored lengths of the territory codes, the same lengths the search cuts
  // from its masks for area, micro-area and family.
  for (auto [campo, digitos] : {std::pair{"SEGMENTO", 2}, {"AREA", 4}, {"MICROAREA", 2}, {"FAMILIA", 4}}) {
    std::string c = campo;
    int d = digitos;
    Find<TControl>("dbe" + c)->OnExit = [this, c, d](TComponent&) { CompletaCampo(c.c_str(), d); };
  }
  // An empty number may be left without a message. When the load fails, CarregaRegistro has
  // already put the focus back, so the focus moves on only after a success.
  edDe.OnExit = [this](TComponent&) {
    if (!Trim(edDe.Text()).empty() && CarregaRegistro(true)) edPara.SetFocus();
  };
  edPara.OnExit = [this](TComponent&) {
    if (!Trim(edPara.Text()).empty() && CarregaRegistro(false)) btnConfirmar.SetFocus();
  };
  btnPesqDe.OnClick = [this](TComponent&) { PesquisaNumero(true); };
  btnPesqPara.OnClick = [this](TComponent&) { PesquisaNumero(false); };
  btnAlternar.OnClick = [this](TComponent&) { btnAlternarClick(); };
  btnConfirmar.OnClick = [this](TComponent&) { btnConfirmarClick(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  // The dataset outlives this form, so it is closed here, and corrections not yet saved are
  // dropped with it.
  OnClose = [](TForm&, TCloseAction&) { dm().cdsPaciente.Close(); };
}

// Starts by closing whatever another screen left in the shared dataset. Numbers set before the
// showing are then loaded as if typed, and with both valid the focus ends on btnConfirmar.
void TfrmUnifica_Pacientes::UniFormShow() {
  dm().cdsPaciente.Close();
  edDe.SetFocus();
  if (!Trim(edDe.Text()).empty() && CarregaRegistro(true)) edPara.SetFocus();
  if (!Trim(edPara.Text()).empty() && CarregaRegistro(false)) btnConfirmar.SetFocus();
}

// Loads one side and returns false, with the message given and the focus on the number, when it
// cannot. An invalid number leaves the side's record as it was; an unknown one closes it, so no
// patient stays on view under a number that is not theirs.
bool TfrmUnifica_Pacientes::CarregaRegistro(bool origem) {
  TEdit& ed = origem ? edDe : edPara;
  int64_t n = 0;
  // The upper bound is the largest 32-bit integer, because the number is cast to int for the
  // parameters below.
  if (!TryStrToInt64(Trim(ed.Text()), n) || n <= 0 || n > 2147483647) {
    Mensagem("Nº de matrícula/prontuário inválido!", 2);
    ed.SetFocus();
    return false;
  }
  Tdm& d = dm();
  TUniClientDataSet& g = d.cdsGet_Data;
  g.Close();
  g.SetCommandText(TCadsocial.Get_SQL(2));
  g.Params.ParamByName("NMATRICULA").SetAsInteger(static_cast<int>(n));
  // Read into a temporary first, so the existence of the record is known before the dataset on
  // screen is replaced.
  TClientDataSet lido(nullptr, "cdsLido");
  g.OpenSetDataTo(lido);
  g.Close();
  if (lido.IsEmpty()) {
    Mensagem(origem ? "Não existe paciente com esta matrícula!" : "Não existe paciente com esta matrícula!!", 1);
    (origem ? cdsDe : d.cdsPaciente).Close();
    ed.SetFocus();
    return false;
  }
  // The origin needs only the data: cdsDe keeps a detached copy that stays readable after the
  // record has been deleted.
  if (origem) {
    cdsDe.Close();
    cdsDe.SetData(lido.TakeData());
    return true;
  }
  // The kept record is opened by its own command and put in edit, because the user corrects it and
  // btnConfirmarClick saves its changes. Loading again discards corrections still pending.
  TClientDataSet& p = d.cdsPaciente;
  p.Close();
  p.SetCommandText(TCadsocial.Get_SQL(2));
  p.Params.ParamByName("NMATRICULA").SetAsInteger(static_cast<int>(n));
  p.Open();
  p.Edit();
  return true;
}

// Opens the patient search by its registered name. Its register buttons are hidden, so no second
// unification can be started from inside this one.
void TfrmUnifica_Pacientes::PesquisaNumero(bool origem) {
  TPedidoTela pedido{"", "frmPesq_Paciente", 0};
  pedido.Com("OCULTA_BOTOES", Variant(true));
  TResultadoTela r = AbreTela(std::move(pedido), "Localizando Pacientes");
  // The search returns columns only when a row was chosen, so a null number also means that
  // nothing was picked.
  if (r.ModalResult != 1 || r.Valor("NMATRICULA").IsNull()) return;
  TEdit& ed = origem ? edDe : edPara;
  ed.SetText(r.Valor("NMATRICULA").AsString());
  if (!CarregaRegistro(origem)) return;
  if (origem) edPara.SetFocus();
  else btnConfirmar.SetFocus();
}

// Pads a territory code of the kept record when its edit is left: AREA "3" becomes "0003", and
// MICROAREA also accepts "fa", stored as "FA". A text that is no code is cleared and the focus
// returns to its edit.
void TfrmUnifica_Pacientes::CompletaCampo(const char* campo, int digitos) {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active()) return;
  std::string t = TextoCampo(p, campo);
  if (t.empty()) return;
  if (!CompletaTerritorio(t, digitos, std::string(campo) == "MICROAREA")) {
    Mensagem("Código inválido", 2);
    if (p.State() != dsEdit && p.State() != dsInsert) p.Edit();
    p.FieldByName(campo).Clear();
    if (auto* e = Find<TControl>(std::string("dbe") + campo)) e->SetFocus();
    return;
  }
  // Written only when the padding changed something, so passing through a field does not mark the
  // record as modified.
  if (t != p.FieldByName(campo).AsString()) {
    if (p.State() != dsEdit && p.State() != dsInsert) p.Edit();
    p.FieldByName(campo).SetAsString(t);
  }
}

void TfrmUnifica_Pacientes::btnAlternarClick() {
  if (Trim(edDe.Text()).empty()) {
    Mensagem("Informe o prontuário de origem antes de alternar!", 2);
    edDe.SetFocus();
    return;
  }
  if (Trim(edPara.Text()).empty()) {
    Mensagem("Informe o prontuário de destino antes de alternar!", 2);
    edPara.SetFocus();
    return;
  }
  std::string de = edDe.Text();
  edDe.SetText(edPara.Text());
  edPara.SetText(de);
  // Both sides are read again under their new numbers, and corrections typed on the former kept
  // record are not carried over. If the first load fails, the second is not tried.
  if (CarregaRegistro(true)) CarregaRegistro(false);
}

// Checks the two numbers, reloads a side whose record does not match its number, asks for
// confirmation and then unifies. Each check that fails returns at once and leaves the form open.
void TfrmUnifica_Pacientes::btnConfirmarClick() {
  const std::string de = Trim(edDe.Text()), para = Trim(edPara.Text());
  if (de.empty()) {
    Mensagem("Informe o prontuário de origem!", 2);
    edDe.SetFocus();
    return;
  }
  if (para.empty()) {
    Mensagem("Informe o prontuário de destino!", 2);
    edPara.SetFocus();
    return;
  }
  if (de == para) {
    Mensagem("Os prontuários de origem e destino não podem ser iguais!", 2);
    edPara.SetFocus();
    return;
  }
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  // Both records as the numbers now say (a number typed without leaving its edit).
  if (!cdsDe.Active() || TextoCampo(cdsDe, "NMATRICULA") != de) {
    if (!CarregaRegistro(true)) return;
  }
  if (!p.Active() || TextoCampo(p, "NMATRICULA") != para) {
    if (!CarregaRegistro(false)) return;
  }
  if (MensagemConfirmacao("Deseja realmente unificar os registros informados?", mtConfirmation, mbYesNo) == mrYes) {
    // Taken from the loaded records and not from the edits, so the numbers unified are those of
    // the patients on view.
    const int mantido = p.FieldByName("NMATRICULA").AsInteger();
    const int removido = cdsDe.FieldByName("NMATRICULA").AsInteger();
    lblAguarde.SetVisible(true);
    pbProgresso.SetPosition(0);
    pbProgresso.SetVisible(true);
    TSQLConnection& con = d.Conexao;
    bool ok = false;
    try {
      if (p.State() != dsEdit && p.State() != dsInsert) p.Edit();
      // Fills gaps only: an empty CPF takes the removed record's value, while an RG already filled
      // is kept. Some of these fields, such as CD_RACA and LIVRO, are not on the panels, so they
      // are completed without being shown. A field absent from either dataset is passed over.
      for (const char* c : kCamposCompletados) {
        TField* f = p.FindField(c);
        TField* origem = cdsDe.FindField(c);
        if (f && origem && TextoCampo(p, c).empty() && !TextoCampo(cdsDe, c).empty()) f->SetValue(origem->Value());
      }
      p.FieldByName("FLG_REVISAO").SetAsString("*");
      // The patient search by earlier number compares this column, so the removed number still
      // leads to the kept record.
      p.FieldByName("NMATRICULA_ANT").SetAsInteger(removido);
      p.FieldByName("NOME_UNIFICOU").SetAsString(TextoCampo(cdsDe, "NOME"));
      p.FieldByName("DT_ALTEROU").SetValue(Variant::FromDate(Date()));
      // Post only records the change locally; GravaDados sends it to the database, inside the
      // transaction below.
      p.Post();
      // The moves, the carry-over, both deletes and the kept record: one transaction.
      con.StartTransaction();
      ExecutaUnificacao(con, mantido, removido, [this](int n) { pbProgresso.SetPosition(n); });
      // A save that fails must undo the moves as well, so its result is turned into an exception
      // that reaches the rollback.
      if (p.ChangeCount() > 0 && GravaDados({&p}) != 0) throw EAbort();
      con.Commit();
      ok = true;
    } catch (const std::exception& e) {
      // The error may come from the edit or the Post, before the transaction was started, and then
      // there is nothing to roll back.
      if (con.InTransaction()) con.Rollback();
      lblAguarde.SetVisible(false);
      pbProgresso.SetVisible(false);
      // A failed save of the kept record was reported by the save itself.
      if (!dynamic_cast<const EAbort*>(&e)) {
        LogServidor(std::string("Unificação de pacientes: ") + e.what());
        MensagemIcone(std::string("Falha ao realizar unificação!\r\rErro: ") + e.what(), mtError);
      }
      // The kept record shows what is stored, with the user's corrections still pending.
      if (p.Active() && p.State() != dsEdit && p.State() != dsInsert) p.Edit();
    }
    // After a failure both numbers and records stay on the form for another try, and the form
    // stays open even with Tag 9.
    if (!ok) return;
    lblAguarde.SetVisible(false);
    pbProgresso.SetVisible(false);
    Mensagem("Unificação realizada com sucesso!", 2);
    // Both sides are emptied so that the next pair can be typed at once.
    cdsDe.Close();
    p.Close();
    edDe.SetText({});
    edPara.SetText({});
    edDe.SetFocus();
  }
  // Reached after a No as well as after a success, so mrOk does not tell the caller that the
  // records were unified.
  if (Tag == 9) {
    SetModalResult(mrOk);
    Close();
  }
}

}  // namespace vel
