/*
 * Lets the user find patients by a chosen field or by fingerprint, and starts the screens that
 * add, edit or merge them. Searches run through PesquisaPaciente, which checks the content, stores
 * the query in consulta_ and loads cdsLista; the fingerprint path only finds a record number and
 * then searches for it. After another screen closes, the search is repeated so that the list shows
 * what was changed there. The grid, the counter and the returned result all work on cdsLista
 * instead of the base's own dataset.
 */
#include "patients/search/f_pesq_paciente.h"

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "patients/search/u_leitor_digital.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Paciente& frmPesq_Paciente() { return SessionInstance<TfrmPesq_Paciente>(); }

namespace {

constexpr const char* kIconeObito = "imgs/pacientes/obito.svg";
constexpr const char* kIconeGestante = "imgs/pacientes/gestante.svg";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Paciente", .Bounds = {0, 0, 1000, 560}, .Caption = "Localizando Pacientes"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 160, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {176, 24, 330, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {514, 23, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {612, 4, 120, 17}, .Caption = "Opção"},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {612, 24, 130, 24}},
    {.Name = "sbDigital",
     .Parent = "pnPesquisa",
     .Bounds = {750, 22, 30, 28},
     .Caption = "☝",
     .Hint = "Usar Leitor Biométrico para Localizar Paciente"},
    {.Name = "btnnovo", .Parent = "pnBotoes", .Bounds = {8, 8, 120, 26}, .Hint = "Incluir novo paciente"},
    {.Name = "btnNovoFlutuante", .Parent = "pnBotoes", .Bounds = {132, 8, 170, 26}},
    {.Name = "btnFichaCadastral", .Parent = "pnBotoes", .Bounds = {306, 8, 125, 26}},
    {.Name = "btnTrocarProntuario",
     .Parent = "pnBotoes",
     .Bounds = {435, 8, 145, 26},
     .Hint = "Passos para realizar a unificação"},
    {.Name = "pnRecNo", .Parent = "pnBotoes", .Bounds = {590, 12, 120, 17}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {810, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {898, 8, 85, 26}},
};

}  // namespace

TfrmPesq_Paciente::TfrmPesq_Paciente(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Paciente") {
  ApplyLayout(*this, kLayout);
  btnNovo.SetCaption("&Novo Paciente");
  btnNovo.SetVisible(true);
  // The combo follows the order of kCamposPesquisaPaciente, and its index goes straight to the
  // search, the sort and the mask. Reordering the names means reordering the cp constants such as
  // cpMatricula too.
  std::vector<std::string> campos(kCamposPesquisaPaciente, kCamposPesquisaPaciente + cpQuantos);
  cmbCampo.SetItems(campos);
  cmbCampo.SetItemIndex(0);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  Escolhas = {{"FILTRO", &cmbCampo}, {"OPCAO", &cmbOpcao}};
  // Result and data source now point at cdsLista; the destructor has to point them back.
  Resultado = &cdsLista;
  dsPesquisa.SetDataSet(&cdsLista);
  // dgMultiSelect is what lets the user mark the two patients that a merge needs.
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick | dgMultiSelect);
  Colunas({{"OBITO", " ", 40},
           {"NMATRICULA", "Matrícula", 80},
           {"NOME", "Nome", 300},
           {"PRONTUARIO_FISICO", "Prontuário", 100},
           {"DATANASCIMENTO", "Nascimento", 90},
           {"IDADE", "Idade", 50},
           {"NCARTAO", "Cartão SUS", 120},
           {"AREA", "Área", 60},
           {"MICROAREA", "Microárea", 90},
           {"FAMILIA", "Família", 70},
           {"MAE", "Mãe", 300},
           {"PAI", "Pai", 300},
           {"CPF", "CPF", 100},
           {"RG", "RG", 90},
           {"USOMUN", "Uso Municipal", 150},
           {"CELULAR", "Celular", 95},
           {"FONE", "Fone", 95},
           {"FONE2", "Fone Comercial", 100},
           {"ENDERECO", "Endereço", 250},
           {"NUMERO", "Nº End.", 80},
           {"BAIRRO", "Bairro", 200},
           {"MUNICIPIO", "Município", 200},
           {"UF", "UF", 64},
           {"NOMEFANTASIA", "Unidade de Origem", 200}});
  // Colours the row by the first state that applies: deceased, pregnant, ESUS_SITUACAO "M", then
  // floating. A deceased patient who is also floating is therefore red, not yellow.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& Column, TCellAttribs& a) {
    if (cdsLista.Tag == 1) return;
    auto v = [&](const char* c) { return TextoCampo(cdsLista, c); };
    if (v("OBITO") == "T") {
      // Colour constants hold blue in the high byte and red in the low one, the reverse of the web
      // notation beside them.
      a.Color = 0x0000FF;  // #FF0000
      a.FontColor = clWhite;
    } else if (v("GESTANTE") == "T") {
      a.Color = 0x4080FF;  // #FF8040
      a.FontColor = clWhite;
    } else if (v("ESUS_SITUACAO") == "M") {
      a.Color = 0xF0CAA6;  // #A6CAF0
      a.FontColor = clWhite;
    } else if (v("FLG_FLUTUANTE") == "T") {
      a.Color = 0xB0FFFF;  // #FFFFB0
      a.FontColor = clBlack;
    }
    if (Column.FieldName == "OBITO") {
      // Removes the stored letter so that the cell shows the icon alone, or nothing when neither
      // state applies.
      a.Text = std::string();
      if (v("OBITO") == "T") a.ImageUrl = kIconeObito;
      else if (v("GESTANTE") == "T") a.ImageUrl = kIconeGestante;
    }
  };
  dbgLista.OnTitleClick = [this](TColumn& Column) {
    // The OBITO column shows icons and is not sortable; a closed list has nothing to sort.
    if (!cdsLista.Active() || Column.FieldName == "OBITO") return;
    // Clicking NOME sorts ascending, NOME again descending, and then CPF starts ascending. The
    // comparison needs the previous column, so ordem_ is updated after it.
    ordemAsc_ = ordem_ == Column.FieldName ? !ordemAsc_ : true;
    ordem_ = Column.FieldName;
    OrdenaColuna(cdsLista, ordem_, ordemAsc_);
  };
  cdsLista.AfterScroll = [this](TDataSet&) { AtualizaContador(); };
  cmbCampo.OnChange = [this](TComponent&) { AplicaCampo(); };
  cmbOpcao.OnChange = [this](TComponent&) { edConteudo.SetFocus(); };
  btnPesquisa.OnClick = [this](TComponent&) { PesquisaPaciente(); };
  edConteudo.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key != vk::Return) return;
    // Zero marks the key as handled, so Return does not go on to act elsewhere in the form.
    Key = 0;
    PesquisaPaciente();
  };
  btnNovo.OnClick = [this](TComponent&) { btnNovoClick(); };
  btnNovoFlutuante.OnClick = [this](TComponent&) { btnNovoFlutuanteClick(); };
  btnFichaCadastral.OnClick = [this](TComponent&) { btnFichaCadastralClick(); };
  btnTrocarProntuario.OnClick = [this](TComponent&) { btnTrocarProntuarioClick(); };
  sbDigital.OnClick = [this](TComponent&) { sbDigitalClick(); };
  // No reader is driven unless the installation registered one.
  sbDigital.SetVisible(LeitorDigitalRegistrado());
}

// The list goes before the base's data source and counter that point at it.
TfrmPesq_Paciente::~TfrmPesq_Paciente() {
  dsPesquisa.SetDataSet(&cdsPesquisa);
  Resultado = &cdsPesquisa;
}

// Shows all four buttons, then enables each by the user's rights: inserting for the two
// new-patient buttons, changing for the registration sheet, viewing for the merge.
void TfrmPesq_Paciente::BotoesPorPermissao() {
  Tdm& d = dm();
  const int u = UsuarioAtualSessao();
  BotoesVisiveis(true);
  btnNovo.SetEnabled(d.VerificaPermissaoBotao("Cad_Pacientes", u, "INC"));
  btnNovoFlutuante.SetEnabled(d.VerificaPermissaoBotao("Cad_Pacientes_Flutuante", u, "INC"));
  btnFichaCadastral.SetEnabled(d.VerificaPermissaoBotao("Cad_Pacientes", u, "ALT"));
  btnTrocarProntuario.SetEnabled(d.VerificaPermissaoBotao("Cad_Troca_Prontuario", u, "VIS"));
}

void TfrmPesq_Paciente::BotoesVisiveis(bool v) {
  for (TButton* b : {&btnNovo, &btnNovoFlutuante, &btnFichaCadastral, &btnTrocarProntuario}) b->SetVisible(v);
}

// Sets the four together without asking for rights; BotoesPorPermissao is the one that looks at
// them.
void TfrmPesq_Paciente::BotoesHabilitados(bool h) {
  for (TButton* b : {&btnNovo, &btnNovoFlutuante, &btnFichaCadastral, &btnTrocarProntuario}) b->SetEnabled(h);
}

void TfrmPesq_Paciente::AoMostrar() {
  TClientDataSet& ua = dm().cdsUA;
  // Stays 0 when no unit is open. Otherwise a positive CD_UNIDADE_CADASTRO wins over CD_UNIDADE: 3
  // and 7 give 3, while 0 or null and 7 give 7. Every search is built with this value.
  vUnidade = 0;
  if (ua.Active() && !ua.IsEmpty()) {
    TField* cad = ua.FindField("CD_UNIDADE_CADASTRO");
    vUnidade = cad && !cad->IsNull() && cad->AsInteger() > 0 ? cad->AsInteger() : ua.FieldByName("CD_UNIDADE").AsInteger();
  }
  AplicaCampo();
}

// Prepares the box for the chosen field. The old text is dropped before the mask changes, as it
// was typed for another format. Callers that want to set a content must do it after this call. No
// choice in the combo counts as the first field.
void TfrmPesq_Paciente::AplicaCampo() {
  const int campo = cmbCampo.ItemIndex() < 0 ? 0 : cmbCampo.ItemIndex();
  edConteudo.SetText({});
  // A closed list is left alone; its sort is not touched until it has been loaded.
  if (cdsLista.Active()) cdsLista.SetIndexFieldNames(IndicePesquisaPaciente(campo));
  AplicaMascaraJS(edConteudo, MascaraPesquisaPaciente(campo));
  edConteudo.SetFocus();
}

// True means that the search ran, even if it found nobody; false means that the content was
// refused, with the message shown and the focus back on the box.
bool TfrmPesq_Paciente::PesquisaPaciente() {
  const int campo = cmbCampo.ItemIndex() < 0 ? 0 : cmbCampo.ItemIndex();
  TPesquisaPaciente p = MontaPesquisaPaciente(campo, cmbOpcao.ItemIndex(), edConteudo.Text(), vUnidade);
  // MontaPesquisaPaciente may return the content in another form; the box then shows what was
  // really searched.
  if (p.Conteudo != edConteudo.Text()) edConteudo.SetText(p.Conteudo);
  switch (p.Resultado) {
    case TPesquisaPaciente::Vazia:
      Mensagem("Informe o parâmetro de pesquisa!", 2);
      edConteudo.SetFocus();
      return false;
    case TPesquisaPaciente::MatriculaInvalida:
      Mensagem(std::string("Conteúdo inválido para o filtro \"") + kCamposPesquisaPaciente[campo] + "\" !!!", 2);
      edConteudo.SetFocus();
      return false;
    case TPesquisaPaciente::DataInvalida:
      Mensagem("Data inválida!", 1);
      edConteudo.SetFocus();
      return false;
    case TPesquisaPaciente::Pronta: break;
  }
  // Pesquisa takes no arguments, so the query must be in place before the call.
  consulta_ = std::move(p.Consulta);
  // Remembered before the search, so that the state can be put back when nothing is found.
  const bool ok = btnok.Enabled();
  Pesquisa();
  // Done after each load, as title clicks sort the rows just read.
  CriaIndicesOrdenacao(cdsLista);
  // Marks from the previous result would otherwise count towards the two patients of a merge.
  dbgLista.ClearSelection();
  if (cdsLista.IsEmpty()) {
    // "Ok" keeps its state: callers check that the list has a current row.
    btnok.SetEnabled(ok);
    Mensagem("Nenhum paciente encontrado !!!", 2);
    edConteudo.SetFocus();
  }
  return true;
}

// An empty box is skipped, so closing another screen does not bring up the message that asks for a
// search content.
void TfrmPesq_Paciente::PesquisaDeNovo() {
  if (!Trim(edConteudo.Text()).empty()) PesquisaPaciente();
}

// AbreTela comes back when the register is done, so the new search can already find the patient
// just saved. The busy state covers only the time the other screen is open.
void TfrmPesq_Paciente::btnNovoClick() {
  Ocupado(true);
  AbreTela({"", "frmPaciente", 1}, ".: Cadastro de Pacientes");
  Ocupado(false);
  PesquisaDeNovo();
}

void TfrmPesq_Paciente::btnNovoFlutuanteClick() {
  Ocupado(true);
  TResultadoTela r = AbreTela({"", "frmPaciente_Flutuante", 1}, "Cadastro de População Flutuante");
  // The floating register gives back the name it saved.
  if (!r.Valor("NOME").IsNull()) edConteudo.SetText(r.Valor("NOME").AsString());
  Ocupado(false);
  PesquisaDeNovo();
}

void TfrmPesq_Paciente::btnFichaCadastralClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  Ocupado(true);
  // Floating patients have a register of their own, so the flag of the current row picks both the
  // screen and its title.
  const bool flutuante = TextoCampo(cdsLista, "FLG_FLUTUANTE") == "T";
  TPedidoTela p{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
  p.Com("NMATRICULA", cdsLista.FieldByName("NMATRICULA").Value());
  AbreTela(std::move(p), flutuante ? "Cadastro de População Flutuante" : ".: Cadastro de Pacientes");
  Ocupado(false);
  PesquisaDeNovo();
}

void TfrmPesq_Paciente::btnTrocarProntuarioClick() {
  const auto& sel = dbgLista.SelectedRows();
  // Exactly two marked rows are needed: one to remove and one to keep.
  if (!cdsLista.Active() || sel.size() != 2) {
    Mensagem(
        "Para realizar a unificação, você precisa escolher dois pacientes!\r\r\rSiga os seguintes passos para "
        "realizar a troca de Prontuário: \r\r1) Clique sobre o paciente que será excluído do sistema. \r\r2) "
        "Segure a Tecla CTRL apertada e clique sobre o paciente que será mantido.\r\r3) Clique no botão "
        "Unificar Cadastros.",
        2);
    return;
  }
  // The current row is the one clicked last, which the steps above name as the patient to keep.
  // Clicking 100 and then 205 with CTRL keeps 205 and removes 100.
  const int mantido = cdsLista.FieldByName("NMATRICULA").AsInteger();
  // The loop below moves the cursor to read each marked row, so the position is saved here and
  // restored after it.
  TBookmark atual = cdsLista.GetBookmark();
  int removido = 0;
  for (const TBookmark& b : sel) {
    if (!cdsLista.BookmarkValid(b)) continue;
    cdsLista.GotoBookmark(b);
    removido = cdsLista.FieldByName("NMATRICULA").AsInteger();
    // The order of the marks does not matter: if 205 comes first it equals mantido and the loop
    // goes on to 100.
    if (removido != mantido) break;
  }
  cdsLista.GotoBookmark(atual);
  Ocupado(true);
  TPedidoTela p{"", "frmUnifica_Pacientes", 9};
  p.Com("edDe", Variant(removido)).Com("edPara", Variant(mantido));
  AbreTela(std::move(p), ".: Unificando Pacientes Duplicados ::..");
  Ocupado(false);
  // The kept record, searched by its number.
  cmbCampo.SetItemIndex(cpMatricula);
  // Empties the box, so the number is filled in afterwards.
  AplicaCampo();
  edConteudo.SetText(std::to_string(mantido));
  if (PesquisaPaciente()) cdsLista.Locate("NMATRICULA", Variant(mantido));
}

// Loads the stored fingerprints into the reader's base, captures one finger, matches it and
// searches for the patient found. Each failure shows its own message and ends the attempt, except
// a template that cannot be added: that one is reported and loading goes on.
void TfrmPesq_Paciente::sbDigitalClick() {
  // Owned here, so the reader object is destroyed on every return.
  std::unique_ptr<TLeitorDigital> leitor = CriaLeitorDigital();
  if (!leitor) {
    Mensagem("Falha ao iniciar sistema de biometria!", 1);
    return;
  }
  Tdm& d = dm();
  // Cleared first, so that matching works only on the templates added below.
  leitor->LimpaBase();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT NMATRICULA, DIGITAL1 FROM DIGITAL");
  d.cdsGet_Values.Open();
  for (d.cdsGet_Values.First(); !d.cdsGet_Values.Eof(); d.cdsGet_Values.Next()) {
    std::string modelo = TextoCampo(d.cdsGet_Values, "DIGITAL1");
    // Rows without a stored template have nothing to match and are skipped.
    if (modelo.empty()) continue;
    if (!leitor->AdicionaModelo(modelo, d.cdsGet_Values.FieldByName("NMATRICULA").AsInteger()))
      Mensagem("Erro ao ler dados", 1);
  }
  // The same shared dataset runs the lookup by number further down, so it is released here.
  d.cdsGet_Values.Close();
  if (!leitor->AbreDispositivo()) {
    Mensagem("Falha ao carregar leitor biométrico!", 2);
    return;
  }
  std::string capturado;
  int paciente = 0;
  if (!leitor->Captura(capturado)) {
    Mensagem("Falha na extração da biometria!", 0);
  } else {
    // Matching uses the captured template and no longer needs the device, which is therefore
    // closed before any message waits for the user.
    leitor->FechaDispositivo();
    if (!leitor->Identifica(capturado, 5, paciente)) {
      Mensagem("Paciente não identificado!", 2);
    } else {
      // A fingerprint row may name a patient who is not in CADSOCIAL, so the number is checked
      // before the search.
      d.cdsGet_Values.SetCommandText("SELECT NMATRICULA, NOME FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
      d.cdsGet_Values.Params.ParamByName("NMATRICULA").SetAsInteger(paciente);
      d.cdsGet_Values.Open();
      const bool achou = !d.cdsGet_Values.IsEmpty();
      d.cdsGet_Values.Close();
      if (!achou) {
        Mensagem("Paciente não localizado no banco de dados", 2);
      } else {
        // The field changes without its sort and mask.
        cmbCampo.SetItemIndex(cpMatricula);
        edConteudo.SetText(std::to_string(paciente));
        PesquisaPaciente();
      }
    }
  }
  // Also covers a failed capture, which gets here with the device still open.
  leitor->FechaDispositivo();
}

}  // namespace vel
