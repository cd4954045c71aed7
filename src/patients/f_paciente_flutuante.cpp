/*
 * Searches, shows and maintains the floating patients. Pesquisa turns the filters into a query and
 * fills cdsLista; moving in that list makes Carrega open the full record in the data module's
 * cdsFlutuante, to which the fields are bound. Include and alter put that dataset in insert or
 * edit, save posts it, sends it with GravaDados and searches again. While a new patient is typed,
 * leaving certain fields looks for people already registered. The flag carregando_ mutes the
 * change and scroll events that the code itself causes, and the form's Tag chooses how the screen
 * starts and ends.
 */
#include "patients/f_paciente_flutuante.h"

#include "data/u_campos_obrigatorios.h"
#include "data/u_estados_tela.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_fonetica.h"
#include "data/u_funcoes_data.h"
#include "data/u_funcoes_texto.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_documentos.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_raca.h"
#include "model/u_classe_ruas.h"
#include "model/u_sql_comum.h"
#include "patients/cadsus/u_cadsus.h"
#include "patients/f_mostra_paciente_encontrado.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPaciente_Flutuante& frmPaciente_Flutuante() { return SessionInstance<TfrmPaciente_Flutuante>(); }

namespace {

// The function key codes are consecutive, so two past F1 is F3, the key that asks for a new number
// in the registration field.
constexpr int kF3 = vk::F1 + 2;

// The names tie each row to its control and to its parent, so a renamed control needs its row and
// its children's Parent changed too. The rows of a parent stand above those placed in it. Buttons
// of 90 pixels step by 93, leaving a gap of 3: 5, 98, 191, 284.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPaciente_Flutuante", .Bounds = {0, 0, 980, 600}, .Caption = ".: Cadastro de População Flutuante"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {98, 6, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {191, 6, 90, 28}},
    {.Name = "btnPaciente", .Parent = "pnTopo", .Bounds = {284, 6, 90, 28}, .Tag = 0},
    {.Name = "btnAnexos", .Parent = "pnTopo", .Bounds = {377, 6, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {470, 6, 100, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {5, 7, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {98, 7, 90, 28}},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {191, 7, 90, 28}},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {660, 4, 310, 34}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 3, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 3, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 3, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 3, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {180, 8, 120, 20}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal", .Caption = "   Cadastro   "},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal", .Caption = "   Visualizar   "},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 64},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {8, 4, 110, 56}, .Tag = 3},
    {.Name = "btnBuscaPaciente",
     .Parent = "pnFiltros",
     .Bounds = {120, 22, 28, 26},
     .Hint = "Pesquisar paciente",
     .Tag = 88},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {156, 4, 380, 56}, .Tag = 3},
    {.Name = "edNascimento", .Parent = "pnFiltros", .Bounds = {542, 4, 120, 56}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {670, 22, 90, 28}, .ScreenMask = "Pesquisando..."},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
};

// The grid reads cdsLista, so each Field here has to be a column returned by the query that
// Pesquisa builds.
constexpr TColumnRow kColunas[] = {
    {.Field = "NMATRICULA", .Title = "Código", .Width = 90},         {.Field = "NOME", .Title = "Nome", .Width = 320},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 95}, {.Field = "RG", .Title = "RG", .Width = 110},
    {.Field = "ENDERECO", .Title = "Endereço", .Width = 250},        {.Field = "NUMERO", .Title = "Número", .Width = 70},
};

// The record's fields left to right: E edit, R shown only, D date, K race list,
// L sex list, M memo, S the active check box; B: a search button after it.
struct TCampoFlutuante {
  char Tipo;
  // The dataset column, and also the tail of the control's name: the handlers find "dbeNOME" or
  // "dbcSEXO" by prefix plus this text, so renaming it cuts those links.
  const char* Campo;
  // An empty label makes the edit a companion of the field before it, such as the street's name
  // beside its code.
  const char* Rotulo;
  // The whole width taken in the row, search button included.
  int Largura;
  // Name of the search button to create; null means the field has none.
  const char* Busca = nullptr;
};

// The order is the position on the screen: CriaCampos places the fields one after another and
// breaks the row when the next does not fit. A code and its description must stay adjacent, and a
// changed width can move the fields after it.
const TCampoFlutuante kCampos[] = {
    {'R', "NMATRICULA", "Matrícula:", 120},
    {'S', "ATIVO", "Ativo", 100},
    {'E', "NOME", "Nome", 430},
    {'L', "SEXO", "Sexo", 110},
    {'D', "DATANASCIMENTO", "Nascimento", 140},
    {'E', "NCARTAO", "Nº Cartão SUS", 170},
    {'E', "RG", "RG (Identidade)", 150},
    {'E', "UFRG", "UF", 50},
    {'E', "CPF", "CPF", 140},
    {'E', "CELULAR", "Fone Celular", 140},
    {'E', "FONE", "Fone Residencial", 140},
    {'K', "CD_RACA", "Raça/Cor", 150},
    {'E', "CD_LOGRADOURO", "Logradouro", 120, "btnBusca_Logradouro"},
    {'E', "ENDERECO", "", 330},
    {'E', "NUMERO", "Número", 80},
    {'E', "COMPLEMENTO", "Complemento", 200},
    {'E', "CD_BAIRRO", "Bairro", 110, "btnBusca_Bairro"},
    {'R', "BAIRRO", "", 220},
    {'E', "CEP", "CEP", 110},
    {'E', "CD_MUNICIPIO", "Município", 120, "btnBusca_Municipio"},
    {'R', "MUNICIPIO", "", 220},
    {'R', "UF", "", 50},
    {'E', "PAI", "Nome do Pai", 420},
    {'E', "MAE", "Nome da Mãe", 420},
    {'E', "PROFISSAO", "Profissão", 250},
    {'E', "EMPRESA", "Empresa", 300},
    {'E', "EMPRESA_FONE", "Telefone/Fax Empresa", 160},
    {'M', "ALERTA", "Observações", 940},
};

// The text up to the first space after trimming: "ANA MARIA" gives "ANA", a single word comes back
// whole, and a blank name gives an empty string.
std::string PrimeiroNome(const std::string& nome) {
  std::string t = Trim(nome);
  size_t b = t.find(' ');
  return b == std::string::npos ? t : t.substr(0, b);
}

}  // namespace

TfrmPaciente_Flutuante::TfrmPaciente_Flutuante(TComponent* owner) : TForm(owner, "frmPaciente_Flutuante") {
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  Tdm& d = dm();
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dsFlutuante.SetDataSet(&d.cdsFlutuante);
  // Typing in a bound field does not start an edit; the record enters edit through the code, which
  // also stamps who altered it and switches the screen's mode.
  dsFlutuante.AutoEdit = false;
  edPaciente.SetFieldLabel("Matrícula");
  edNome.SetFieldLabel("Nome");
  edNome.SetCharCase(ecUpperCase);
  edNascimento.SetFieldLabel("Nascimento");
  edNascimento.SetEditMask("99/99/9999");
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  dbgLista.OnDblClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  // Each move in the list, by grid or by buttons, loads the matching record. During a refill the
  // flag holds this back, otherwise every intermediate position would run its own query.
  cdsLista.AfterScroll = [this](TDataSet&) {
    if (!carregando_) Carrega();
  };
  // The record tab is empty until a patient is loaded or being included.
  pgcPrincipal.OnChanging = [](TPageControl&, TTabSheet* novo, bool& permite) {
    if (novo && novo->Name() == "tsCadastro" && !dm().cdsFlutuante.Active()) permite = false;
  };
  CriaCampos();
  lblBairro.SetParent(&tsCadastro);
  btnBuscaPacienteCNS.SetParent(&tsCadastro);
  btnBuscaPacienteCNS.SetHint("Buscar na Base Nacional do Cartão SUS - Requer conexão com internet");
  btnBuscaPacienteCNS.Tag = 55;
  btnBuscaPacienteCNS.OnClick = [this](TComponent&) { ConsultaCadastroNacional(); };

  // A changed filter closes the results, so the list on screen always belongs to the filters
  // shown. Code that fills a filter without wanting this raises carregando_ first.
  for (TEdit* e : {&edPaciente, &edNome, &edNascimento})
    e->OnChange = [this](TComponent&) {
      if (carregando_) return;
      cdsLista.Close();
      pnNavegar.SetVisible(false);
    };
  // The registration number outranks the other filters, so they are emptied before the search. The
  // flag keeps that emptying from closing the list through OnChange.
  edPaciente.OnExit = [this](TComponent&) {
    if (Trim(edPaciente.Text()).empty()) return;
    carregando_ = true;
    edNome.SetText({});
    edNascimento.SetText({});
    carregando_ = false;
    Pesquisa();
  };
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) Pesquisa();
  };
  btnBuscaPaciente.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Paciente", 0};
    p.Com("OCULTA_BOTOES", Variant(true));
    TResultadoTela r = AbreTela(std::move(p), "Localizando Pacientes");
    if (r.ModalResult == 1 && !r.Valor("NMATRICULA").IsNull()) {
      edPaciente.SetText(r.Valor("NMATRICULA").AsString());
      Pesquisa();
    }
  };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnPaciente.OnClick = [this](TComponent&) { btnPacienteClick(); };
  btnAnexos.OnClick = [this](TComponent&) { AbreMenu("Anexos"); };
  btnImprimir.AddItem("Listagem", [this](TComponent&) { AbreMenu("Listagem"); });
  btnImprimir.AddItem("Etiqueta", [this](TComponent&) { AbreMenu("Etiqueta"); });
  LigaNavegacao(btnPrimeiro, btnAnterior, btnProximo, btnUltimo, [this](int Para) { Navega(Para); });
  OnShow = [this](TForm&) { UniFormShow(); };
  // The dataset belongs to the data module and not to the form, so it would stay open after the
  // form is gone.
  OnDestroy = [](TForm&) { dm().cdsFlutuante.Close(); };
}

// Builds the record tab from kCampos, with control names made of a prefix for the kind and the
// column: dbe for edits, dbd for the date, chk for the check box, dbc for lists, dbm for the memo.
// FocaCampo and the exit handlers below rely on these names.
void TfrmPaciente_Flutuante::CriaCampos() {
  TdmLista& l = dmLista();
  int x = 8, y = 8;
  for (const TCampoFlutuante& c : kCampos) {
    int altura = c.Tipo == 'M' ? 90 : 56;
    // Row break at 950 pixels. The first row runs 8, 134, 240, 676, 792; the birth date ends at
    // 932 and fits, then the card number would start at 938 and end at 1108, so it opens the next
    // row at x = 8.
    if (x + c.Largura > 950) {
      x = 8;
      y += 58;
    }
    TControl* ctl = nullptr;
    // A field with a search button gives up 30 pixels: 2 of gap and 28 of button. The street code,
    // 120 wide, becomes an edit of 90 with its button from x + 92 to x + 120.
    int largura = c.Busca ? c.Largura - 30 : c.Largura;
    int topo = y;
    switch (c.Tipo) {
      case 'E':
      case 'R': {
        auto& e = Create<TDBEdit>(std::string("dbe") + c.Campo);
        e.SetDataSource(&dsFlutuante);
        e.SetDataField(c.Campo);
        if (*c.Rotulo) e.SetFieldLabel(c.Rotulo);
        else {
          // Without a label above it the edit is lowered and made shorter, to sit level with the
          // input part of its labelled neighbours.
          topo = y + 19;
          altura = 24;
        }
        if (c.Tipo == 'R') {
          e.Tag = 1;
          e.SetTabStop(false);
        }
        if (std::string(c.Campo) == "NOME" || std::string(c.Campo) == "PAI" || std::string(c.Campo) == "MAE")
          e.SetCharCase(ecUpperCase);
        if (std::string(c.Campo) == "CPF") e.SetEditMask("999.999.999-99");
        if (std::string(c.Campo) == "CEP") e.SetEditMask("99999-999");
        ctl = &e;
        break;
      }
      case 'D': {
        auto& e = Create<TDBDateEdit>(std::string("dbd") + c.Campo);
        e.SetDataSource(&dsFlutuante);
        e.SetDataField(c.Campo);
        e.SetFieldLabel(c.Rotulo);
        ctl = &e;
        break;
      }
      case 'S': {
        auto& e = Create<TDBCheckBox>(std::string("chk") + c.Campo);
        e.SetDataSource(&dsFlutuante);
        e.SetDataField(c.Campo);
        e.SetCaption(c.Rotulo);
        // The column holds the letters T and F, so the box has to be told which letter stands for
        // each state.
        e.ValueChecked = "T";
        e.ValueUnchecked = "F";
        topo = y + 26;
        altura = 26;
        ctl = &e;
        break;
      }
      case 'K':
      case 'L': {
        auto& e = Create<TDBLookupComboBox>(std::string("dbc") + c.Campo);
        e.SetDataSource(&dsFlutuante);
        e.SetDataField(c.Campo);
        e.SetFieldLabel(c.Rotulo);
        e.SetStyle(csDropDownList);
        if (c.Tipo == 'K') {
          e.SetListSource(&l.dsLisRaca);
          e.KeyField = "CD_RACA";
          e.ListField = "RACA";
        } else {
          // The sexes are a fixed list in memory, with no query: the record stores M or F and the
          // box shows the word. Both components have fixed names, so kCampos can hold a single 'L'
          // row.
          auto& lista = Create<TClientDataSet>("cdsLstSEXO");
          auto& fonte = Create<TDataSource>("dsLstSEXO");
          lista.FieldDefs = {FieldDef("CODIGO", ftString, 1), FieldDef("DESCRICAO", ftString, 20)};
          lista.CreateDataSet();
          for (auto [k, t] : {std::pair{"M", "Masculino"}, {"F", "Feminino"}}) {
            lista.Append();
            lista.FieldByName("CODIGO").SetAsString(k);
            lista.FieldByName("DESCRICAO").SetAsString(t);
            lista.Post();
          }
          // Turns the two appended rows into original data, so the list carries no pending
          // changes.
          lista.MergeChangeLog();
          fonte.SetDataSet(&lista);
          e.SetListSource(&fonte);
          e.KeyField = "CODIGO";
          e.ListField = "DESCRICAO";
        }
        ctl = &e;
        break;
      }
      default: {
        auto& e = Create<TDBMemo>(std::string("dbm") + c.Campo);
        e.SetDataSource(&dsFlutuante);
        e.SetDataField(c.Campo);
        e.SetFieldLabel(c.Rotulo);
        ctl = &e;
      }
    }
    ctl->SetParent(&tsCadastro);
    ctl->SetBounds(x, topo, largura, altura);
    if (c.Busca) {
      auto& b = Create<TButton>(c.Busca);
      b.SetParent(&tsCadastro);
      b.SetBounds(x + largura + 2, y + 18, 28, 26);
      b.SetCaption("...");
      std::string campo = c.Campo;
      b.OnClick = [this, campo](TComponent&) { Busca(campo); };
    }
    x += c.Largura + 6;
    // The memo ends its row: the next field would start at the left, 94 pixels lower (90 of height
    // and 4 of gap).
    if (c.Tipo == 'M') {
      x = 8;
      y += altura + 4;
    }
  }
  lblBairro.SetBounds(8, y + 100, 400, 20);
  // The national registry lookup beside the parents' names.
  if (auto* mae = Find<TControl>("dbeMAE"))
    btnBuscaPacienteCNS.SetBounds(mae->Left() + mae->Width() + 6, mae->Top() + 18, 110, 26);
  if (auto* c = Find<TControl>("dbeNMATRICULA")) {
    c->OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
      if (Key == kF3) GeraMatricula();
    };
  }
  // Attaches an exit handler by control name. A name that is not found is skipped in silence, so a
  // column renamed in kCampos would lose its check without any error.
  auto sai = [this](const char* nome, std::function<void()> fn) {
    if (auto* c = Find<TControl>(nome)) c->OnExit = [fn = std::move(fn)](TComponent&) { fn(); };
  };
  sai("dbeNOME", [this] { dbeNOMEExit(); });
  sai("dbdDATANASCIMENTO", [this] { dbdDATANASCIMENTOExit(); });
  sai("dbeMAE", [this] { dbeMAEExit(); });
  sai("dbeCD_LOGRADOURO", [this] { dbeCD_LOGRADOUROExit(); });
  sai("dbeNUMERO", [this] { dbeNUMEROExit(); });
  // The card number is checked by its digits alone and may stay empty; an invalid one brings the
  // focus back to the field. Outside insert and edit nothing is checked.
  sai("dbeNCARTAO", [this] {
    TClientDataSet& f = dm().cdsFlutuante;
    std::string cns = SomenteNumeros(TextoCampo(f, "NCARTAO"));
    if (EmEdicao(f) && !cns.empty() && !ValidaCNS(cns, true)) FocaCampo("dbeNCARTAO");
  });
  // A telephone with 1 to 7 digits is taken as incomplete and cleared. Punctuation does not count:
  // "123-4567" has 7 digits and goes, "3333-4444" has 8 and stays.
  for (const char* fone : {"CELULAR", "FONE"})
    sai((std::string("dbe") + fone).c_str(), [fone] {
      TClientDataSet& f = dm().cdsFlutuante;
      const size_t n = SomenteNumeros(TextoCampo(f, fone)).size();
      if (EmEdicao(f) && n >= 1 && n <= 7) f.FieldByName(fone).Clear();
    });
}

// The tab comes to the front first, since a control on a hidden page cannot take the focus. With
// an unknown name only the page changes.
void TfrmPaciente_Flutuante::FocaCampo(const std::string& campo) {
  pgcPrincipal.SetActivePage(&tsCadastro);
  if (auto* c = Find<TControl>(campo)) c->SetFocus();
}

void TfrmPaciente_Flutuante::UniFormShow() {
  ConfiguraFormulario(*this, "Cad_Pacientes_Flutuante");
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  // This dataset is shared by many queries of the session, so it is closed before its command
  // changes and again once the races have been copied to their own list.
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TRaca.Get_SQL(0));
  g.OpenSetDataTo(dmLista().cdsLisRaca);
  g.Close();
  ModoConsulta(*this);
  // Mode 1 starts a new patient. Modes 2 and 3 search with the filters already filled in and open
  // the first patient found for editing. Any other value waits at the registration filter. The
  // visibility tests keep a hidden button's action from starting this way.
  switch (Tag) {
    case 1:
      if (btnIncluir.Visible()) btnIncluirClick();
      break;
    case 2:
    case 3:
      btnPesquisa.Tag = 1;
      if (Pesquisa() && cdsLista.Active() && !cdsLista.IsEmpty() && btnAlterar.Visible()) btnAlterarClick();
      break;
    default: edPaciente.SetFocus();
  }
}

// Answers whether the query ran, not whether it found anybody: an empty result is also true, so
// callers test cdsLista too. A missing or invalid filter gives false and leaves the current list
// as it was.
bool TfrmPaciente_Flutuante::Pesquisa() {
  // The button's Tag is a request for one silent search, set by code just before the call. It is
  // read and cleared at once, so an early return cannot leave the next search by the user without
  // its message.
  const bool silenciosa = btnPesquisa.Tag != 0;
  btnPesquisa.Tag = 0;
  std::vector<std::string> condicoes;
  std::vector<std::pair<std::string, Variant>> params;
  if (std::string n = Trim(edPaciente.Text()); !n.empty()) {
    int64_t v = 0;
    if (!InteiroNaFaixa(n, v)) {
      Mensagem("Código inválido", 2);
      edPaciente.SetFocus();
      return false;
    }
    condicoes.push_back("P.NMATRICULA = :NMATRICULA");
    params.emplace_back("NMATRICULA", Variant(static_cast<long long>(v)));
  } else {
    // The name is a prefix in capitals: "ana" searches "ANA%".
    if (std::string nome = Utf8Upper(Trim(edNome.Text())); !nome.empty()) {
      condicoes.push_back(sql::LikePrefixo("P.NOME", "NOME"));
      params.emplace_back("NOME", Variant(nome + "%"));
    }
    // The edit mask can leave its slashes in an empty field, so the test is on digits: "  /  /
    // " has none and counts as not filled.
    if (std::string nasc = Trim(edNascimento.Text()); !SomenteNumeros(nasc).empty()) {
      TDateTime d;
      if (!TryStrToDate(nasc, d)) {
        Mensagem("Data inválida!", 1);
        edNascimento.SetFocus();
        return false;
      }
      // The cast drops any time of day, which would otherwise make the comparison with a plain
      // date fail.
      condicoes.push_back("CAST(P.DATANASCIMENTO AS DATE) = :DATANASCIMENTO");
      params.emplace_back("DATANASCIMENTO", Variant::FromDate(d));
    }
  }
  if (condicoes.empty()) {
    if (!silenciosa) Mensagem("Preencha pelo menos um parâmetro para a pesquisa!", 2);
    edPaciente.SetFocus();
    return false;
  }
  // Mode 3 opens a record of the full register, floating or not.
  if (Tag != 3) condicoes.push_back("P.FLG_FLUTUANTE = 'T'");
  std::string sql = TCadsocial.Get_SQL(0);
  // The first condition takes WHERE and the others AND, so the base query must not bring a WHERE
  // of its own. A name and a date in the usual mode give three conditions: WHERE name AND date AND
  // the floating flag.
  for (size_t i = 0; i < condicoes.size(); ++i) sql += (i == 0 ? " WHERE " : " AND ") + condicoes[i];
  sql += " ORDER BY P.NOME || ''";
  // The position is noted before the close, which would lose it, and restored after the refill
  // once the sort indexes exist.
  int posicao = GuardaPosicao(cdsLista);
  carregando_ = true;
  cdsLista.Close();
  try {
    dm().cdsGet_Data.OpenSetDataTo(sql, params, cdsLista);
  } catch (...) {
    // The flag must come down on failure too; left up, the form would ignore later scrolling and
    // filter changes.
    carregando_ = false;
    throw;
  }
  CriaIndicesOrdenacao(cdsLista);
  RestauraPosicao(cdsLista, posicao);
  carregando_ = false;
  pnNavegar.SetVisible(!cdsLista.IsEmpty());
  pgcPrincipal.SetActivePage(&tsVisualizar);
  // The scroll events were muted during the refill, so the record is loaded here by hand. With no
  // rows the previous record is closed and the counter, which Carrega would have updated, is
  // refreshed directly.
  if (!cdsLista.IsEmpty()) Carrega();
  else {
    dm().cdsFlutuante.Close();
    ContadorRegistros(cdsLista, lblRegistro);
  }
  return true;
}

// Opens the full record of the list's current row. It does nothing while a record is being typed,
// so a scroll of the list cannot throw that work away.
void TfrmPaciente_Flutuante::Carrega() {
  Tdm& d = dm();
  if (!cdsLista.Active() || cdsLista.IsEmpty() || EmEdicao(d.cdsFlutuante)) return;
  ContadorRegistros(cdsLista, lblRegistro);
  d.cdsFlutuante.Close();
  d.cdsFlutuante.SetCommandText(TCadsocial.Get_SQL(2));
  d.cdsFlutuante.Params.ParamByName("NMATRICULA").SetValue(cdsLista.FieldByName("NMATRICULA").Value());
  d.cdsFlutuante.Open();
}

// Moves the list cursor only; the record follows through AfterScroll.
void TfrmPaciente_Flutuante::Navega(int para) { NavegaRegistro(cdsLista, para); }

void TfrmPaciente_Flutuante::btnIncluirClick() {
  // The screen's start also calls this method, so the button's visibility is tested here and not
  // left to the click.
  if (!btnIncluir.Visible()) return;
  TClientDataSet& f = dm().cdsFlutuante;
  try {
    f.Close();
    f.SetCommandText(TCadsocial.Get_SQL(1));
    f.Open();
    f.Append();
    ModoEdicao(*this);
    lblBairro.SetCaption({});
    btnBuscaPacienteCNS.SetEnabled(true);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    FocaCampo("dbeNOME");
  } catch (const EAbort&) {
    // A deliberate abort is passed on as it is, without the failure message given for other
    // errors.
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível incluir registro!", 0);
  }
}

void TfrmPaciente_Flutuante::btnAlterarClick() {
  if (!btnAlterar.Visible()) return;
  TClientDataSet& f = dm().cdsFlutuante;
  if (!f.Active() || f.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    // The edit must start before the stamps below, because fields can only be written in insert or
    // edit.
    f.Edit();
    f.FieldByName("DT_ALTEROU").SetValue(Variant::FromDate(Date()));
    int64_t usuario = 0;
    // The user code is text; when it is not a positive number the stamp already in the record is
    // kept. The unit below follows the same rule.
    if (TryStrToInt64(Trim(uMM().US_CODIGO), usuario) && usuario > 0)
      f.FieldByName("USUARIO_ALTEROU").SetAsInteger(static_cast<int>(usuario));
    if (int u = UnidadeAtualSessao(); u > 0) f.FieldByName("CD_UNIDADE_ALTEROU").SetAsInteger(u);
    ModoEdicao(*this);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    if (Tag != 2) FocaCampo("dbeNOME");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmPaciente_Flutuante::btnExcluirClick() {
  if (!btnExcluir.Visible()) return;
  TClientDataSet& f = dm().cdsFlutuante;
  if (!f.Active() || f.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir o paciente " + TextoCampo(f, "NOME") + " ?", mtConfirmation, mbYesNo) != mrYes)
    return;
  // Starts as a failure, so that an exception leaves it at 1 and only GravaDados can bring it to
  // 0.
  int erros = 1;
  try {
    f.Delete();
    erros = GravaDados({&f});
  } catch (const EAbort&) {
    erros = 1;
  } catch (const std::exception&) {
    Mensagem("Impossível excluir este registro!", 0);
  }
  if (erros == 0) {
    btnPesquisa.Tag = 1;
    Pesquisa();
  } else {
    // The delete is still pending in the local dataset. Loading the record again drops it and
    // shows the patient as the database has it.
    Carrega();
  }
}

void TfrmPaciente_Flutuante::btnSalvarClick() {
  TClientDataSet& f = dm().cdsFlutuante;
  if (!f.Active() || !EmEdicao(f)) return;
  // The order decides which missing field is reported first, one per attempt. The control names
  // are those CriaCampos builds.
  struct {
    const char *campo, *controle, *mensagem;
  } obrigatorios[] = {
      {"NOME", "dbeNOME", "O nome do paciente é obrigatório!"},
      {"SEXO", "dbcSEXO", "O sexo do paciente é obrigatório!"},
      {"DATANASCIMENTO", "dbdDATANASCIMENTO", "A data de nascimento do paciente é obrigatória!"},
  };
  for (auto& o : obrigatorios)
    if (TextoCampo(f, o.campo).empty()) {
      Mensagem(o.mensagem, 0);
      FocaCampo(o.controle);
      return;
    }
  if (!ValidaObrigatoriosPaciente(f, "FLG_FLUTUANTE")) return;
  // A race not in the list is no race.
  if (!TextoCampo(f, "CD_RACA").empty()) {
    TClientDataSet& r = dmLista().cdsLisRaca;
    if (!r.Active() || !r.Locate("CD_RACA", f.FieldByName("CD_RACA").Value())) f.FieldByName("CD_RACA").Clear();
  }
  // A new patient gets the unit of origin, an altered one the unit that altered it. This has to
  // come before Post, after which the state no longer tells the two apart.
  if (int u = UnidadeAtualSessao(); u > 0)
    f.FieldByName(f.State() == dsInsert ? "CD_UNIDADE_ORIGEM" : "CD_UNIDADE_ALTEROU").SetAsInteger(u);
  try {
    f.Post();
  } catch (const EAbort&) {
    return;
  }
  if (GravaDados({&f}) != 0) {
    // The save failed: the record goes back to edit with what was typed. ModoConsulta has not run
    // yet, so the screen is still in editing mode and the user can correct and try again.
    if (!EmEdicao(f)) f.Edit();
    return;
  }
  ModoConsulta(*this);
  // Kept in a variable because the search below reloads the record.
  const std::string nome = TextoCampo(f, "NOME");
  // With no list to return to, the name becomes the filter, so that the search below can find the
  // patient just saved. Otherwise the user's own filters stay.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    carregando_ = true;
    edPaciente.SetText({});
    edNome.SetText(nome);
    carregando_ = false;
  }
  Mensagem("Registro salvo com sucesso!", 2);
  // In mode 3 the screen was opened for this one record, so it closes and tells the caller by mrOk
  // that the save was done.
  if (Tag == 3) {
    SetModalResult(mrOk);
    Close();
    return;
  }
  btnPesquisa.Tag = 1;
  if (Pesquisa() && cdsLista.Active()) cdsLista.Locate("NOME", Variant(nome));
}

void TfrmPaciente_Flutuante::btnCancelarClick() {
  // Closing discards what was typed. It has to come first, because Carrega refuses to work while
  // the dataset is in insert or edit.
  dm().cdsFlutuante.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  if (Tag == 3) {
    Close();
    return;
  }
  if (cdsLista.Active()) {
    pnNavegar.SetVisible(!cdsLista.IsEmpty());
    Carrega();
  }
  // With no record loaded the record tab would be empty, as after cancelling an inclusion made
  // before any search, so the list tab is shown.
  if (!dm().cdsFlutuante.Active()) pgcPrincipal.SetActivePage(&tsVisualizar);
}

void TfrmPaciente_Flutuante::btnPacienteClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Primeiro selecione um paciente!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja remanejar esse paciente flutuante para o cadastro de pacientes do sistema?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  // The number is read before anything closes, and the record is released before the other screen
  // opens the same patient.
  Variant n = cdsLista.FieldByName("NMATRICULA").Value();
  dm().cdsFlutuante.Close();
  TPedidoTela p{"", "frmPaciente", 3};
  p.Com("NMATRICULA", n);
  AbreTela(std::move(p), ".: Cadastro de Pacientes");
  // A patient whose floating flag the other screen has cleared no longer meets the search
  // condition and leaves the list here.
  btnPesquisa.Tag = 1;
  Pesquisa();
}

void TfrmPaciente_Flutuante::AbreMenu(const std::string& entrada) {
  // The listing needs no patient, so it is handled before the test for a selected one. Any entry
  // other than this and "Anexos" is treated as the label.
  if (entrada == "Listagem") {
    TPedidoTela p{"", "frmRel_Pacientes", 0};
    p.Com("TIPO_PACIENTE", Variant(std::string("Flutuante")));
    AbreTela(std::move(p), "Relatório de Pacientes");
    return;
  }
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Primeiro selecione um paciente!", 2);
    return;
  }
  Variant n = cdsLista.FieldByName("NMATRICULA").Value(), nome = cdsLista.FieldByName("NOME").Value();
  if (entrada == "Anexos") {
    TPedidoTela p{"", "frmAnexos_Paciente", 1};
    p.Com("edPaciente", n).Com("edNome", nome);
    AbreTela(std::move(p), "Anexos do Paciente");
  } else {
    TPedidoTela p{"", "frmRel_Paciente_Etiqueta", 0};
    // The label screen takes a range; the same patient at both ends limits it to one.
    p.Com("edPacienteDe", n).Com("edPacienteAte", n).Com("dePacienteDe", nome).Com("dePacienteAte", nome);
    AbreTela(std::move(p), "Etiqueta");
  }
}

void TfrmPaciente_Flutuante::Busca(const std::string& campo) {
  TClientDataSet& f = dm().cdsFlutuante;
  if (!f.Active() || !EmEdicao(f)) return;
  if (campo == "CD_MUNICIPIO") {
    PesquisaCampoNovo("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", f.FieldByName("CD_MUNICIPIO"), "frmMunicipios");
    return;
  }
  if (campo == "CD_LOGRADOURO") FocaCampo("dbeCD_LOGRADOURO");
  const bool rua = campo == "CD_LOGRADOURO";
  TResultadoTela r = AbreTela({"", rua ? "frmPesq_Logradouro" : "frmPesq_Bairro", 0},
                              rua ? "Localizando Logradouros" : "Localizando Bairros");
  // Cancelling, or a choice without a code, leaves the field as it was.
  if (r.ModalResult != 1 || r.Valor(campo).IsNull()) return;
  if (!EmEdicao(f)) f.Edit();
  f.FieldByName(campo).SetValue(r.Valor(campo));
  // The chosen street goes through the same path as a typed code, to fill in the address. That
  // method calls Busca again when the code is not found, so the two alternate until a valid street
  // is chosen or the search is cancelled.
  if (rua) dbeCD_LOGRADOUROExit();
}

void TfrmPaciente_Flutuante::dbeNOMEExit() {
  TClientDataSet& f = dm().cdsFlutuante;
  if (!EmEdicao(f)) return;
  const std::string nome = TextoCampo(f, "NOME");
  if (nome.empty()) return;
  if (nome != f.FieldByName("NOME").AsString()) f.FieldByName("NOME").SetAsString(nome);
  // Only a new patient is compared with the register; one being altered is already there and would
  // find itself.
  if (f.State() != dsInsert) return;
  MostraPacientesEncontrados(TCadsocial.Get_SQL(6), {{"NOME_FONETICO", Variant(GeraFonetica(nome))}},
                             "Paciente(s) encontrado(s) com o mesmo Nome", nullptr);
}

void TfrmPaciente_Flutuante::dbdDATANASCIMENTOExit() {
  TClientDataSet& f = dm().cdsFlutuante;
  if (!EmEdicao(f) || f.FieldByName("DATANASCIMENTO").IsNull()) return;
  const TDateTime nasc = f.FieldByName("DATANASCIMENTO").AsDateTime();
  const int idade = CalculaIdade(DateToStr(Date()), DateToStr(nasc));
  // A date after today or an age over 100 gives a warning and skips the duplicate search, but does
  // not hold the user: 100 passes, 101 warns. The casts compare whole days, so a birth today is
  // accepted.
  if (static_cast<int>(nasc) > static_cast<int>(Date()) || idade < 0 || idade > 100) {
    Mensagem("Verifique a data de nascimento do paciente! Idade: " + std::to_string(idade) + " anos", 2);
    return;
  }
  const std::string nome = TextoCampo(f, "NOME");
  if (f.State() != dsInsert || nome.empty()) return;
  bool nao = false;
  // Compares by the sound of the first name and the exact day: "MARIA DA SILVA" enters the
  // phonetic coding as "MARIA%". Similar names are common, so the user is asked before the list
  // opens.
  MostraPacientesEncontrados(
      TCadsocial.Get_SQL(0) + " WHERE " + sql::LikePrefixo("P.NOME_FONETICO", "NOME_FONETICO") +
          " AND CAST(P.DATANASCIMENTO AS DATE) = :DATANASCIMENTO",
      {{"NOME_FONETICO", Variant(GeraFonetica(PrimeiroNome(nome) + "%", true))},
       {"DATANASCIMENTO", Variant::FromDate(nasc)}},
      "Paciente(s) encontrado(s) com nome parecido e a mesma data de nascimento",
      "Já existe(m) paciente(s) cadastrada(s) com nome parecido e a mesma data de nascimento, deseja visualizar?", &nao);
  // The answer No means going on with the new patient, so the focus moves to the field that
  // follows the birth date.
  if (nao) FocaCampo("dbeNCARTAO");
}

void TfrmPaciente_Flutuante::dbeMAEExit() {
  TClientDataSet& f = dm().cdsFlutuante;
  if (f.State() != dsInsert) return;
  const std::string nome = TextoCampo(f, "NOME"), mae = TextoCampo(f, "MAE");
  // All three facts are required, since the search combines them; with one missing there is
  // nothing to compare yet.
  if (nome.empty() || mae.empty() || f.FieldByName("DATANASCIMENTO").IsNull()) return;
  MostraPacientesEncontrados(TCadsocial.Get_SQL(0) + " WHERE " + sql::LikePrefixo("P.NOME_FONETICO", "NOME_FONETICO") +
                                 " AND CAST(P.DATANASCIMENTO AS DATE) = :DATANASCIMENTO AND P.MAE STARTING WITH :MAE",
                             {{"NOME_FONETICO", Variant(GeraFonetica(PrimeiroNome(nome) + "%", true))},
                              {"DATANASCIMENTO", Variant::FromDate(f.FieldByName("DATANASCIMENTO").AsDateTime())},
                              {"MAE", Variant(PrimeiroNome(mae))}},
                             "Paciente(s) encontrado(s) com as mesmas características (1º Nome, 1º Nome da Mãe e Dt.Nascto)",
                             nullptr);
}

// The street: what the register knows of it; an eight-character code is a postal code.
void TfrmPaciente_Flutuante::dbeCD_LOGRADOUROExit() {
  Tdm& d = dm();
  TClientDataSet& f = d.cdsFlutuante;
  if (!EmEdicao(f)) return;
  const std::string codigo = TextoCampo(f, "CD_LOGRADOURO");
  if (codigo.empty()) return;
  // The range of the previous street is dropped before the lookup. A start of 0 makes
  // dbeNUMEROExit accept any number, so a street without a range has no check.
  vNumInicial = 0;
  vNumFinal = 99999;
  int64_t n = 0;
  bool achou = false;
  // The parameter is a 32-bit integer, so larger codes, zero, negatives and text count as not
  // found without a query.
  if (TryStrToInt64(codigo, n) && n > 0 && n <= 2147483647) {
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText(TRuas.Get_SQL(2));
    d.cdsGet_Values.Params.ParamByName("CD_LOGRADOURO").SetAsInteger(static_cast<int>(n));
    d.cdsGet_Values.Open();
    achou = !d.cdsGet_Values.IsEmpty();
  }
  if (!achou) {
    d.cdsGet_Values.Close();
    Mensagem("Código de logradouro inválido!", 0);
    Busca("CD_LOGRADOURO");
    return;
  }
  TClientDataSet& r = d.cdsGet_Values;
  for (auto [de, para] : {std::pair{"NOME", "ENDERECO"},
                          {"CD_BAIRRO", "CD_BAIRRO"},
                          {"BAIRRO", "BAIRRO"},
                          {"CEP", "CEP"},
                          {"CD_MUNICIPIO", "CD_MUNICIPIO"},
                          {"MUNICIPIO", "MUNICIPIO"},
                          {"UF", "UF"}}) {
    // What the register leaves blank does not erase what was typed, and an equal value is not
    // written again.
    const std::string v = TextoCampo(r, de);
    if (!v.empty() && f.FindField(para) && v != TextoCampo(f, para)) f.FieldByName(para).SetAsString(v);
  }
  if (!r.FieldByName("NR_INI").IsNull()) vNumInicial = r.FieldByName("NR_INI").AsInteger();
  if (!r.FieldByName("NR_FIM").IsNull()) vNumFinal = r.FieldByName("NR_FIM").AsInteger();
  r.Close();
  // Runs after the copy above, so the typed code overrides the register's postal code: "12345678"
  // becomes "12345-678".
  if (codigo.size() == 8) f.FieldByName("CEP").SetAsString(codigo.substr(0, 5) + "-" + codigo.substr(5, 3));
}

void TfrmPaciente_Flutuante::dbeNUMEROExit() {
  TClientDataSet& f = dm().cdsFlutuante;
  if (!EmEdicao(f) || vNumInicial <= 0) return;
  int64_t n = 0;
  // Text that is not a number, such as "S/N", is accepted. Both ends belong to the range: for 100
  // to 200, 100 and 200 pass and 99 is refused.
  if (!TryStrToInt64(TextoCampo(f, "NUMERO"), n) || (n >= vNumInicial && n <= vNumFinal)) return;
  Mensagem("Número está fora da faixa permitida para esse logradouro!\r\rFaixa: " + std::to_string(vNumInicial) + " à " +
               std::to_string(vNumFinal),
           2);
  FocaCampo("dbeNUMERO");
}

// The lookup in the national registry: the certificate variant whenever a valid
// certificate is on record; the chosen person is copied into the record.
void TfrmPaciente_Flutuante::ConsultaCadastroNacional() {
  TClientDataSet& f = dm().cdsFlutuante;
  if (!f.Active() || !EmEdicao(f)) return;
  TResultadoTela r = AbreConsultaCadsus(f, false);
  // The state is tested again because another screen was open in between.
  if (r.ModalResult == 1 && !r.Valores.empty() && EmEdicao(f)) ImportaCadsus(f, r.Valores, lblBairro);
}

// A new floating number, drawn from the counter so that no later patient gets it too.
void TfrmPaciente_Flutuante::GeraMatricula() {
  TClientDataSet& f = dm().cdsFlutuante;
  if (!f.Active() || f.IsEmpty()) return;
  if (MensagemConfirmacao("Deseja atualizar número do prontuário do paciente?", mtConfirmation, mbYesNo) != mrYes) return;
  try {
    // Floating numbers start above one million: a counter at 57 gives 1000057. The number is drawn
    // before the record enters edit, so a failure of the counter leaves the record untouched.
    const int n = GeraID("CADSOCIAL2") + 1000000;
    if (!EmEdicao(f)) f.Edit();
    f.FieldByName("NMATRICULA").SetAsInteger(n);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
}

}  // namespace vel
