/*
 * Runs the street register: the list with its filters, the record with a postal code lookup, the
 * merging of two streets and the change of a street's code. The form fills in the hooks of
 * TTelaCadastro, and its edits write through dsCadastro into cdsLogradouro. FLG_SIGEP steers what
 * may be done: "C" bars editing, deleting and merging, and "P" locks the CEP and the municipality
 * while editing. Insertion shows a CEP box where the code otherwise stands, and MostraCodigo
 * brings the code back. Merge and code change are ordered lists of statements in which the old
 * street goes last.
 */
#include "patients/address/f_logradouros.h"

#include <cstdio>

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_texto.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "model/u_classe_ruas.h"
#include "model/u_classe_tipologr.h"
#include "patients/address/f_pesq_bairro.h"
#include "patients/address/u_busca_cep.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmLogradouros& frmLogradouros() { return SessionInstance<TfrmLogradouros>(); }

namespace {

// dbeSIGEP, dbeCEP_Inclusao and dbeCD_LOGRADOURO share one rectangle, so at most one of them may
// be visible. MostraCodigo, AposInserir and BuscaCEP switch between them.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmLogradouros", .Width = 760, .Caption = ".: Cadastro de Logradouros"},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Height = 56},
    {.Name = "lblFCodigo", .Parent = "pnFiltros", .Bounds = {8, 4, 60, 17}},
    {.Name = "edCodigo", .Parent = "pnFiltros", .Bounds = {8, 22, 70, 24}, .Tag = 3},
    {.Name = "lblFNome", .Parent = "pnFiltros", .Bounds = {84, 4, 150, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {84, 22, 200, 24}, .Tag = 3},
    {.Name = "lblFTipo", .Parent = "pnFiltros", .Bounds = {290, 4, 60, 17}},
    {.Name = "edTipo", .Parent = "pnFiltros", .Bounds = {290, 22, 50, 24}, .Tag = 3},
    {.Name = "btnPesq_Tipo", .Parent = "pnFiltros", .Bounds = {342, 22, 24, 24}, .Tag = 88},
    {.Name = "lblFBairro", .Parent = "pnFiltros", .Bounds = {372, 4, 60, 17}},
    {.Name = "edBairro", .Parent = "pnFiltros", .Bounds = {372, 22, 60, 24}, .Tag = 3},
    {.Name = "btnPesq_Bairro", .Parent = "pnFiltros", .Bounds = {434, 22, 24, 24}, .Tag = 88},
    {.Name = "lblFMunicipio", .Parent = "pnFiltros", .Bounds = {464, 4, 80, 17}},
    {.Name = "edMunicipio", .Parent = "pnFiltros", .Bounds = {464, 22, 70, 24}, .Tag = 3},
    {.Name = "btnPesq_Municipio", .Parent = "pnFiltros", .Bounds = {536, 22, 24, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {566, 22, 90, 26}},
    {.Name = "btnTroca", .Parent = "pnTopo", .Bounds = {470, 5, 110, 28}},
    {.Name = "lblCodigo", .Parent = "tsCadastro", .Bounds = {16, 12, 100, 17}},
    {.Name = "dbeSIGEP", .Parent = "tsCadastro", .Bounds = {16, 30, 100, 24}, .Visible = false},
    {.Name = "dbeCEP_Inclusao", .Parent = "tsCadastro", .Bounds = {16, 30, 100, 24}, .Visible = false},
    {.Name = "dbeCD_LOGRADOURO", .Parent = "tsCadastro", .Bounds = {16, 30, 100, 24}, .Tag = 1},
    {.Name = "lblNOME", .Parent = "tsCadastro", .Bounds = {124, 12, 100, 17}},
    {.Name = "dbeNOME", .Parent = "tsCadastro", .Bounds = {124, 30, 380, 24}},
    {.Name = "lblTipo", .Parent = "tsCadastro", .Bounds = {510, 12, 100, 17}},
    {.Name = "dblCD_TIPOLOGR", .Parent = "tsCadastro", .Bounds = {510, 30, 200, 24}},
    {.Name = "lblNR", .Parent = "tsCadastro", .Bounds = {16, 62, 150, 17}},
    {.Name = "dbeNR_INI", .Parent = "tsCadastro", .Bounds = {16, 80, 70, 24}},
    {.Name = "dbeNR_FIM", .Parent = "tsCadastro", .Bounds = {90, 80, 70, 24}},
    {.Name = "lblMunicipio", .Parent = "tsCadastro", .Bounds = {16, 112, 100, 17}},
    {.Name = "dbeCD_MUNICIPIO", .Parent = "tsCadastro", .Bounds = {16, 130, 80, 24}},
    {.Name = "btnBuscaMunicipio", .Parent = "tsCadastro", .Bounds = {98, 130, 24, 24}},
    {.Name = "dbeMUNICIPIO", .Parent = "tsCadastro", .Bounds = {126, 130, 300, 24}, .Tag = 1},
    {.Name = "dbeUF", .Parent = "tsCadastro", .Bounds = {430, 130, 40, 24}, .Tag = 1},
    {.Name = "lblBairro", .Parent = "tsCadastro", .Bounds = {16, 162, 100, 17}},
    {.Name = "dbeCD_BAIRRO", .Parent = "tsCadastro", .Bounds = {16, 180, 80, 24}},
    {.Name = "btnBuscaBairro", .Parent = "tsCadastro", .Bounds = {98, 180, 24, 24}},
    {.Name = "dbeBAIRRO", .Parent = "tsCadastro", .Bounds = {126, 180, 344, 24}, .Tag = 1},
    {.Name = "lblCEP", .Parent = "tsCadastro", .Bounds = {16, 212, 100, 17}},
    {.Name = "dbeCEP", .Parent = "tsCadastro", .Bounds = {16, 230, 100, 24}},
    {.Name = "lblSegmento", .Parent = "tsCadastro", .Bounds = {124, 212, 120, 17}},
    {.Name = "dbeSEGMENTO", .Parent = "tsCadastro", .Bounds = {124, 230, 40, 24}},
    {.Name = "dbeAREA", .Parent = "tsCadastro", .Bounds = {168, 230, 60, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_LOGRADOURO", .Title = "Código", .Width = 75},
    {.Field = "TIPO", .Title = "Tipo", .Width = 70},
    {.Field = "NOME", .Title = "Nome", .Width = 220},
    {.Field = "BAIRRO", .Title = "Bairro", .Width = 140},
    {.Field = "CEP", .Title = "CEP", .Width = 75},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 130},
    {.Field = "UF", .Title = "UF", .Width = 35},
    {.Field = "NR_INI", .Title = "Nº de", .Width = 50},
    {.Field = "NR_FIM", .Title = "Nº até", .Width = 50},
    {.Field = "SEGMENTO", .Title = "Segto.", .Width = 45},
    {.Field = "AREA", .Title = "Área", .Width = 45},
};

// A lone hyphen counts as empty too: it is what remains of a CEP with its separator and no digits.
bool Vazio(const std::string& cep) {
  const std::string t = Trim(cep);
  return t.empty() || t == "-";
}

// Pads a number with zeros to the given width: "7" with 5 digits gives "00007", and "000007" gives
// the same because the value is parsed first. "123456" with 5 digits, a negative number and any
// non-number give an empty text. Blank input gives that as well, so callers test for blank before
// they report an error.
std::string Completa(const std::string& texto, int digitos) {
  int64_t n = 0;
  if (!TryStrToInt64(Trim(texto), n) || n < 0) return {};
  std::string r = std::to_string(n);
  if (static_cast<int>(r.size()) > digitos) return {};
  return std::string(static_cast<size_t>(digitos) - r.size(), '0') + r;
}

}  // namespace

TfrmLogradouros::TfrmLogradouros(TComponent* owner)
    : TForm(owner, "frmLogradouros"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  // Three of the edits are bound to CEP, so whichever is visible works on the same value.
  for (auto [e, campo] : {std::pair{&dbeSIGEP, "CEP"},
                          {&dbeCEP_Inclusao, "CEP"},
                          {&dbeCD_LOGRADOURO, "CD_LOGRADOURO"},
                          {&dbeNOME, "NOME"},
                          {&dbeNR_INI, "NR_INI"},
                          {&dbeNR_FIM, "NR_FIM"},
                          {&dbeCD_MUNICIPIO, "CD_MUNICIPIO"},
                          {&dbeMUNICIPIO, "MUNICIPIO"},
                          {&dbeUF, "UF"},
                          {&dbeCD_BAIRRO, "CD_BAIRRO"},
                          {&dbeBAIRRO, "BAIRRO"},
                          {&dbeCEP, "CEP"},
                          {&dbeSEGMENTO, "SEGMENTO"},
                          {&dbeAREA, "AREA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  // The combo stores the type's code in the record and shows its name; its rows are loaded by
  // AoMostrar.
  dblCD_TIPOLOGR.SetDataSource(&dsCadastro);
  dblCD_TIPOLOGR.SetDataField("CD_TIPOLOGR");
  dblCD_TIPOLOGR.SetListSource(&dmLista().dsLisTipLogr);
  dblCD_TIPOLOGR.KeyField = "CD_TIPOLOGR";
  dblCD_TIPOLOGR.ListField = "TIPO";
  for (TEdit* e : {&edCodigo, &edNome, &edTipo, &edBairro, &edMunicipio}) {
    e->SetCharCase(ecUpperCase);
    e->OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
      if (Key == vk::Return) btnPesquisaClick();
    };
  }
  // A code decides the search alone, so the other filters are blanked to show that they play no
  // part, and the search runs at once.
  edCodigo.OnExit = [this](TComponent&) {
    if (Trim(edCodigo.Text()).empty()) return;
    for (TEdit* e : {&edTipo, &edNome, &edBairro, &edMunicipio}) e->SetText({});
    btnPesquisaClick();
  };
  // Pesquisa compares the district code for equality, so a typed "12" has to become "00012" to
  // match a stored code with leading zeros.
  edBairro.OnExit = [this](TComponent&) {
    if (Trim(edBairro.Text()).empty()) return;
    const std::string c = Completa(edBairro.Text(), 5);
    if (c.empty()) {
      Mensagem("Código Inválido!", 2);
      edBairro.SetText({});
      edBairro.SetFocus();
      return;
    }
    edBairro.SetText(c);
  };
  dbeSIGEP.OnExit = [this](TComponent&) { dbeSIGEPExit(); };
  // Segments take two digits and areas four: "3" becomes "03" in one and "0003" in the other.
  dbeSEGMENTO.OnExit = [this](TComponent&) { CompletaEdit(dbeSEGMENTO, "SEGMENTO", 2, "Código inválido para segmentos!"); };
  dbeAREA.OnExit = [this](TComponent&) { CompletaEdit(dbeAREA, "AREA", 4, "Código inválido para áreas!"); };
  btnTroca.OnClick = [this](TComponent&) { btnTrocaClick(); };
  btnBuscaBairro.OnClick = [this](TComponent&) { btnBuscaBairroClick(); };
  btnBuscaMunicipio.OnClick = [this](TComponent&) { btnBuscaMunicipioClick(); };
  btnPesq_Bairro.OnClick = [this](TComponent&) { btnPesq_BairroClick(); };
  btnPesq_Tipo.OnClick = [this](TComponent&) { btnPesq_TipoClick(); };
  btnPesq_Municipio.OnClick = [this](TComponent&) { btnPesq_MunicipioClick(); };
}

TClientDataSet& TfrmLogradouros::Cadastro() { return dm().cdsLogradouro; }
const TClasse_Base& TfrmLogradouros::Classe() const { return TRuas; }

TTextosCadastro TfrmLogradouros::Textos() const {
  return {
      .Acao = "acCadLogradouro",
      .CampoChave = "CD_LOGRADOURO",
      .CampoNome = "NOME",
      .MsgAlterar = "Impossível alterar registro!",
      .MsgExcluir = "Impossivel excluir este registro!",
      .Layout = "LIS_RUAS",
      .Relatorio = "Listagem_logradouros",
      .Titulo = "Relação de Logradouros",
      .CabecalhoMunicipio = true,
      .Colunas = {{"CD_LOGRADOURO", "Código", 22}, {"NOME", "Nome", 80}, {"BAIRRO", "Bairro", 55}, {"TIPO", "Tipo", 30}}};
}

void TfrmLogradouros::AoMostrar() {
  TdmLista& l = dmLista();
  Tdm& d = dm();
  // cdsGet_Data is shared with btnTrocaClick, so it is closed before its command is replaced and
  // again once the rows are handed over. Loading on every show picks up types registered since the
  // last one.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TTipologr.Get_SQL(0) + " ORDER BY TIPO");
  l.cdsLisTipLogr.Close();
  d.cdsGet_Data.OpenSetDataTo(l.cdsLisTipLogr);
  d.cdsGet_Data.Close();
}

// --- the list ---

TComandoCadastro TfrmLogradouros::Pesquisa(const std::string& Codigo, const std::string& Tipo, const std::string& Nome,
                                           const std::string& Bairro, const std::string& Municipio) {
  // Returning an empty command, with no SQL, is the sign for a code or type that is no valid
  // number; MontaPesquisa tests for it.
  TComandoCadastro q{TRuas.Get_SQL(0)};
  auto inteiro = [](const std::string& t, int64_t& n) { return InteiroNaFaixa(Trim(t), n); };
  int64_t n = 0;
  if (!Trim(Codigo).empty()) {
    if (!inteiro(Codigo, n)) return {};
    q.SQL += " WHERE (R.CD_LOGRADOURO = :CD_LOGRADOURO)";
    q.Params.CreateParam("CD_LOGRADOURO").SetAsLargeInt(n);
    // Returns before the other filters are read: a street code identifies one row, so they are not
    // even checked.
    return q;
  }
  std::string onde;
  // Puts WHERE before the first condition and AND before the later ones. With a type and a name
  // the text becomes " WHERE (type) AND (name)"; with the name alone it is " WHERE (name)".
  auto junta = [&](const std::string& cond) { onde += (onde.empty() ? " WHERE " : " AND ") + cond; };
  if (!Trim(Tipo).empty()) {
    if (!inteiro(Tipo, n)) return {};
    junta("(R.CD_TIPOLOGR = :CD_TIPOLOGR) ");
    q.Params.CreateParam("CD_TIPOLOGR").SetAsLargeInt(n);
  }
  if (!Trim(Nome).empty()) {
    junta("(R.NOME LIKE '%' || :NOME || '%') ");
    // Upper case, because the form's edits store names in upper case and LIKE would otherwise tell
    // the cases apart.
    q.Busca("NOME", Utf8Upper(Trim(Nome)), "RUAS", "NOME");
  }
  // A code longer than its column is bound null: nobody's, an empty list.
  if (!Trim(Bairro).empty()) {
    junta("(R.CD_BAIRRO = :CD_BAIRRO) ");
    q.Params.CreateParam("CD_BAIRRO").SetValue(CodigoNaColuna(Trim(Bairro), kTamBairro));
  }
  if (!Trim(Municipio).empty()) {
    junta("(R.CD_MUNICIPIO = :CD_MUNICIPIO) ");
    q.Params.CreateParam("CD_MUNICIPIO").SetValue(CodigoNaColuna(Trim(Municipio), kTamMunicipio));
  }
  q.SQL += onde;
  return q;
}

TComandoCadastro TfrmLogradouros::MontaPesquisa() {
  TComandoCadastro q = Pesquisa(edCodigo.Text(), edTipo.Text(), edNome.Text(), edBairro.Text(), edMunicipio.Text());
  // Throwing after the message leaves the caller with no command, so an empty SQL is never run.
  if (q.SQL.empty()) {
    Mensagem("Código Inválido!", 2);
    throw EAbort();
  }
  return q;
}

// --- the record ---

void TfrmLogradouros::MostraCodigo() {
  // The layout for an existing street: the code is shown but disabled, since references hang on it
  // and it is changed through btnTrocaClick. Used after scrolling, after entering edit and after a
  // successful save, so it has to undo everything AposInserir and BuscaCEP switched.
  lblCodigo.SetCaption("Código");
  lblCEP.SetVisible(true);
  dbeSIGEP.SetVisible(false);
  dbeCEP_Inclusao.SetVisible(false);
  dbeCD_LOGRADOURO.SetVisible(true);
  dbeCD_LOGRADOURO.SetEnabled(false);
}

void TfrmLogradouros::AposRolar() { MostraCodigo(); }

void TfrmLogradouros::AposInserir() {
  // An earlier lookup or the edit of a "P" street may have disabled these controls, so a new
  // record opens them again.
  for (TControl* c : std::initializer_list<TControl*>{&dbeCD_BAIRRO, &btnBuscaBairro, &dbeCD_MUNICIPIO, &btnBuscaMunicipio})
    c->SetEnabled(true);
  // The label above the shared place is renamed, because the box there now takes the CEP, and the
  // separate CEP label is hidden.
  lblCodigo.SetCaption("CEP");
  dbeSIGEP.SetVisible(true);
  dbeSIGEP.SetEnabled(true);
  lblCEP.SetVisible(false);
  dbeCEP_Inclusao.SetVisible(false);
  dbeCD_LOGRADOURO.SetVisible(false);
}

void TfrmLogradouros::dbeSIGEPExit() {
  if (!Editando()) return;
  const std::string cep = Cadastro().FieldByName("CEP").AsString();
  // A blank CEP skips the lookup, and the user goes on to the name by hand.
  if (!Vazio(cep)) BuscaCEP(cep);
  // The focus moves on whether or not the lookup succeeded, since BuscaCEP catches its failures.
  dbeNOME.SetFocus();
}

void TfrmLogradouros::BuscaCEP(const std::string& CEP) {
  Session* s = Session::CurrentOrNull();
  // Without a current session there is no screen to mask, and the lookup still runs.
  if (s) s->ShowMask("Aguarde... ");
  TClientDataSet& rua = Cadastro();
  try {
    // The answer is fetched and read completely before the record is touched, so a failure in
    // either step leaves the fields as they were.
    const TRespostaCEP r = LeRespostaCEP(ConsultaServicoCEP(CEP));
    PreencheLogradouroCEP(rua, r);
    // Judged on the record after the fill, not on the CEP that was searched: if the field is now
    // blank, dbeCEP_Inclusao takes the place of dbeSIGEP so that one can be typed.
    const bool comCEP = !Vazio(rua.FieldByName("CEP").AsString());
    dbeSIGEP.SetVisible(comCEP);
    dbeCEP_Inclusao.SetVisible(!comCEP);
    dbeCEP_Inclusao.SetEnabled(!comCEP);
    // The district stays open for typing just when the lookup left it blank.
    const bool semBairro = Trim(rua.FieldByName("CD_BAIRRO").AsString()).empty();
    dbeCD_BAIRRO.SetEnabled(semBairro);
    btnBuscaBairro.SetEnabled(semBairro);
    // After a successful lookup the municipality is taken as given by the CEP and closed to
    // changes.
    dbeCD_MUNICIPIO.SetEnabled(false);
    btnBuscaMunicipio.SetEnabled(false);
  } catch (const std::exception& e) {
    // The user completes the street by hand.
    LogServidor(std::string("BuscaCEP: ") + e.what());
    // Opens all four controls, also when an earlier lookup for the same record had closed some of
    // them.
    for (TControl* c :
         std::initializer_list<TControl*>{&dbeCD_BAIRRO, &btnBuscaBairro, &dbeCD_MUNICIPIO, &btnBuscaMunicipio})
      c->SetEnabled(true);
  }
  // Reached after success and after a caught failure alike, because the catch does not return;
  // otherwise the mask would stay on the screen.
  if (s) s->HideMask();
}

bool TfrmLogradouros::PodeAlterar() {
  // The refusal comes before the record is loaded for editing, so a barred street never gets that
  // far.
  if (Valor("FLG_SIGEP") == "C") {
    Mensagem("Este logradouro foi importado via ws dos correios e não pode ser alterado!", 0);
    return false;
  }
  CarregaRegistro();
  return true;
}

void TfrmLogradouros::AposAlterar() {
  // Both outcomes are set explicitly, so the lock of a "P" street does not linger when another
  // street is edited next.
  const bool livre = Valor("FLG_SIGEP") != "P";
  dbeCEP.SetEnabled(livre);
  dbeCEP.SetReadOnly(!livre);
  dbeCD_MUNICIPIO.SetEnabled(livre);
  btnBuscaMunicipio.SetEnabled(livre);
  MostraCodigo();
}

bool TfrmLogradouros::PodeExcluir() {
  // Reads the flag from the selected list row, where PodeAlterar reads it from the record.
  if (ValorLista("FLG_SIGEP") == "C") {
    Mensagem("Este logradouro foi importado via ws dos correios e não pode ser excluído!", 0);
    return false;
  }
  return true;
}

bool TfrmLogradouros::Verifica() {
  // The focus has to go to a visible control: the CEP box of the insertion when it is shown,
  // otherwise the CEP edit of an existing street.
  if (Vazio(Valor("CEP")))
    return Falha("O CEP do logradouro é obrigatório !", dbeSIGEP.Visible() ? static_cast<TControl*>(&dbeSIGEP) : &dbeCEP);
  if (Trim(Valor("NOME")).empty()) return Falha("O nome do logradouro é obrigatório !", &dbeNOME);
  return true;
}

void TfrmLogradouros::AposSalvar(bool salvou) {
  // After a failed save the layout stays as it was, so a new street keeps its CEP box for the
  // correction.
  if (salvou) MostraCodigo();
}

void TfrmLogradouros::CompletaEdit(TDBEdit& Edit, const char* Campo, int Digitos, const char* Erro) {
  // Leaving the edit while merely viewing must not change the record or raise a message.
  if (!Editando()) return;
  TField& f = Cadastro().FieldByName(Campo);
  if (Trim(f.AsString()).empty()) return;
  const std::string c = Completa(f.AsString(), Digitos);
  if (c.empty()) {
    Mensagem(Erro, 0);
    // The field is emptied before the focus returns, so a second exit finds it blank and passes
    // without a message.
    f.Clear();
    Edit.SetFocus();
    return;
  }
  // Assigns just when the padded text differs: "3" is replaced by "03", while "03" is left alone.
  if (c != f.AsString()) f.SetAsString(c);
}

// --- pickers ---

void TfrmLogradouros::btnBuscaBairroClick() {
  dbeCD_BAIRRO.SetFocus();
  TfrmPesq_Bairro& p = frmPesq_Bairro();
  // The district search form is shared with btnPesq_BairroClick, which hides this button, so each
  // caller sets it before showing the form. Registering a new district is offered here and not
  // when filtering.
  p.btnNovo.SetVisible(true);
  // Leaves the record untouched when the search is cancelled or has no row; the edit state is
  // entered further down, once there is a code to write.
  if (p.ShowModal() != 1 || !p.cdsPesquisa.Active() || p.cdsPesquisa.IsEmpty()) return;
  const std::string bairro = p.cdsPesquisa.FieldByName("CD_BAIRRO").AsString();
  TClientDataSet& rua = Cadastro();
  if (!Editando()) rua.Edit();
  rua.FieldByName("CD_BAIRRO").SetAsString(bairro);
}

void TfrmLogradouros::btnBuscaMunicipioClick() {
  // The picker writes straight into the field passed to it, so the record must already be in edit
  // state.
  if (!Editando()) Cadastro().Edit();
  PesquisaCampoNovo("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", Cadastro().FieldByName("CD_MUNICIPIO"),
                    "frmMunicipios");
}

void TfrmLogradouros::btnPesq_BairroClick() {
  TfrmPesq_Bairro& p = frmPesq_Bairro();
  // A filter looks for districts that exist, so the button for a new one is hidden.
  p.btnNovo.SetVisible(false);
  if (p.ShowModal() != 1 || !p.cdsPesquisa.Active() || p.cdsPesquisa.IsEmpty()) return;
  edBairro.SetText(p.cdsPesquisa.FieldByName("CD_BAIRRO").AsString());
  // The district's municipality is filled in as well, so both conditions narrow the next search.
  edMunicipio.SetText(p.cdsPesquisa.FieldByName("CD_MUNICIPIO").AsString());
}

void TfrmLogradouros::btnPesq_TipoClick() { PesquisaEdit("Tipo de Logradouro", "TIPOLOGR", "CD_TIPOLOGR", "TIPO", edTipo); }

void TfrmLogradouros::btnPesq_MunicipioClick() {
  PesquisaEdit("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", edMunicipio);
}

// --- merging and the code change ---

std::string TfrmLogradouros::AjudaUnificar() { return dm().UnificarMontaMensagem("LOGRADOUROS"); }

std::string TfrmLogradouros::RotuloUnificar(const std::string& Codigo) {
  return ValorLista("NOME") + dm().UnificarPegaReferencias("CADSOCIAL", "CD_LOGRADOURO", Codigo);
}

bool TfrmLogradouros::PodeUnificar(const std::string& Removido) {
  // Looks at the current list row, so it has to be called while the list stands on the street to
  // be removed.
  if (ValorLista("FLG_SIGEP") != "C") return true;
  Mensagem("O logradouro " + Removido + " foi importado via ws dos correios! \r\rEle não pode ser unificado!", 1);
  return false;
}

std::vector<TComandoCadastro> TfrmLogradouros::ComandosUnificar(const std::string& Removido, const std::string& Fica) {
  // Name, CEP, district and municipality come from the current list row, so the position of the
  // list decides whose address is copied into the referencing tables. StrToInt64 throws on a code
  // that is not a number.
  return ComandosUnificacao(StrToInt64(Removido), StrToInt64(Fica), ValorLista("NOME"), ValorLista("CEP"),
                            ValorLista("CD_BAIRRO"), ValorLista("CD_MUNICIPIO"));
}

std::vector<TComandoCadastro> TfrmLogradouros::ComandosUnificacao(int64_t Removido, int64_t Fica, const std::string& Nome,
                                                                  const std::string& CEP, const std::string& Bairro,
                                                                  const std::string& Municipio) {
  // Builds the SET part once for the three address updates. The street name is always written; the
  // other columns join when they have a value.
  std::string set = "SET ENDERECO = :ENDERECO";
  TParams valores;
  valores.CreateParam("ENDERECO").SetAsString(Nome);
  for (auto [campo, v] :
       {std::pair<const char*, const std::string&>{"CEP", CEP}, {"CD_BAIRRO", Bairro}, {"CD_MUNICIPIO", Municipio}}) {
    // A value without digits is left out, so the referencing rows keep what they have instead of
    // being blanked. With CEP "-", district "00012" and no municipality, the text is "SET ENDERECO
    // = :ENDERECO, CD_BAIRRO = :CD_BAIRRO".
    if (SomenteNumeros(v).empty()) continue;
    set += std::string(", ") + campo + " = :" + campo;
    valores.CreateParam(campo).SetAsString(v);
  }
  std::vector<TComandoCadastro> r;
  // The addresses are rewritten while the rows still carry the removed code. After the next loop
  // the condition on REMOVIDO would find none of them.
  for (const char* tabela : {"CADSOCIAL", "DOMICILIO", "VS_ESTABELECIMENTO"}) {
    TComandoCadastro c{std::string("UPDATE ") + tabela + " " + set + " WHERE CD_LOGRADOURO = :REMOVIDO", valores};
    c.Params.CreateParam("REMOVIDO").SetAsLargeInt(Removido);
    r.push_back(std::move(c));
  }
  // Now the same tables are pointed at the street that stays. A table added to one of the two
  // loops normally belongs in the other too.
  for (const char* tabela : {"CADSOCIAL", "DOMICILIO", "VS_ESTABELECIMENTO"}) {
    TComandoCadastro c{std::string("UPDATE ") + tabela + " SET CD_LOGRADOURO = :FICA WHERE CD_LOGRADOURO = :REMOVIDO"};
    c.Params.CreateParam("FICA").SetAsLargeInt(Fica);
    c.Params.CreateParam("REMOVIDO").SetAsLargeInt(Removido);
    r.push_back(std::move(c));
  }
  // Comes last, when the three tables no longer refer to the street. The whole list is seven
  // statements: three addresses, three codes and this one.
  TComandoCadastro del{"DELETE FROM RUAS WHERE CD_LOGRADOURO = :REMOVIDO"};
  del.Params.CreateParam("REMOVIDO").SetAsLargeInt(Removido);
  r.push_back(std::move(del));
  return r;
}

void TfrmLogradouros::MensagemUnificado(const std::string& RotRemovido, const std::string& RotFica) {
  Mensagem("Logradouro unificado\r\rLogradouro: " + RotRemovido + "\r\rSubstituído pelo: " + RotFica, 2);
}

void TfrmLogradouros::btnTrocaClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  // Read before the dialog opens, so the change applies to the row that was selected when the
  // button was pressed.
  const int64_t antigo = cdsLista.FieldByName("CD_LOGRADOURO").AsLargeInt();
  const std::string texto = Trim(InputMemo("Informe o novo código do logradouro", "Código"));
  // A blank answer ends the change without a message.
  if (texto.empty()) return;
  int64_t novo = 0;
  // 2147483647 is the largest 32-bit signed integer, the limit of the INTEGER the code is cast to
  // below; zero and negative codes are refused as well.
  if (!TryStrToInt64(texto, novo) || novo <= 0 || novo > 2147483647) {
    Mensagem("Código inválido para logradouros!", 1);
    return;
  }
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRuas.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_LOGRADOURO").SetAsLargeInt(novo);
  d.cdsGet_Data.Open();
  // The change inserts a copy under the new code, which must therefore be free. Typing the
  // street's present code is refused here too, since that row exists.
  const bool existe = !d.cdsGet_Data.IsEmpty();
  d.cdsGet_Data.Close();
  if (existe) {
    Mensagem("Já existe um logradouro com esse código!", 1);
    return;
  }
  TParams p;
  p.CreateParam("NOVO").SetAsLargeInt(novo);
  p.CreateParam("ANTIGO").SetAsLargeInt(antigo);
  // The DELETE names just ANTIGO, so it gets its own parameter list without NOVO.
  TParams q;
  q.CreateParam("ANTIGO").SetAsLargeInt(antigo);
  // Used for both the INSERT columns and the SELECT, which keeps the two in the same order. A
  // column of RUAS that is not named here is not carried over to the new code.
  const char* const colunas = "NOME, CD_TIPOLOGR, CD_BAIRRO, CD_MUNICIPIO, CEP, NR_INI, NR_FIM, FLG_SIGEP, SEGMENTO, AREA";
  // The row is copied first, then the references move, then the old row is deleted. In this order
  // each reference has an existing street to point to at every step, which a foreign key would
  // demand.
  std::vector<TComandoCadastro> c = {{std::string("INSERT INTO RUAS (CD_LOGRADOURO, ") + colunas +
                                          ") SELECT CAST(:NOVO AS INTEGER), " + colunas +
                                          " FROM RUAS WHERE CD_LOGRADOURO = :ANTIGO",
                                      p}};
  for (const char* tabela : {"CADSOCIAL", "DOMICILIO", "VS_ESTABELECIMENTO"})
    c.push_back({std::string("UPDATE ") + tabela + " SET CD_LOGRADOURO = :NOVO WHERE CD_LOGRADOURO = :ANTIGO", p});
  c.push_back({"DELETE FROM RUAS WHERE CD_LOGRADOURO = :ANTIGO", q});
  // The statements go in one call, because a change that stopped halfway would leave the street
  // under both codes.
  ExecutaTransacao(c, "troca de código");
  // Searches again, since the list still holds the old code.
  btnPesquisaClick();
}

}  // namespace vel
