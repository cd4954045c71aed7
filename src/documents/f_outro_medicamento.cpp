/*
 * Runs the register of medicines outside the stock: it builds the list query, checks a record
 * before it is saved and merges two records into one. The constructor binds the edits to a single
 * data source and hangs the events, while the overrides hand TTelaCadastro the dataset, texts,
 * query and checks particular to this screen. Codes are looked up when their field is left and
 * checked again in Verifica. The merge works from the rows selected in the list and reloads the
 * list afterwards.
 */
#include "documents/f_outro_medicamento.h"

#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "documents/u_unifica_medicamento.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadest_outros.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmOutros_Medicamentos& frmOutros_Medicamentos() { return SessionInstance<TfrmOutros_Medicamentos>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmOutros_Medicamentos", .Caption = ".: Cadastro de Outros Medicamentos"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 540, 24}, .Tag = 3},
    {.Name = "lblDados", .Parent = "tsCadastro", .Bounds = {16, 8, 300, 17}, .FontBold = true},
    {.Name = "lblMedicamento", .Parent = "tsCadastro", .Bounds = {16, 34, 200, 17}},
    {.Name = "dbeDISC1", .Parent = "tsCadastro", .Bounds = {16, 52, 620, 24}},
    {.Name = "lblUnidade", .Parent = "tsCadastro", .Bounds = {16, 84, 200, 17}},
    {.Name = "dbeUNID1", .Parent = "tsCadastro", .Bounds = {16, 102, 70, 24}},
    {.Name = "sbUnidade", .Parent = "tsCadastro", .Bounds = {89, 102, 24, 24}, .Hint = "Pesquisar unidades", .Tag = 55},
    {.Name = "dbeUNIDADE", .Parent = "tsCadastro", .Bounds = {116, 102, 300, 24}, .Tag = 1},
    {.Name = "lblAplicacao", .Parent = "tsCadastro", .Bounds = {16, 134, 200, 17}},
    {.Name = "dbeCD_APLICACAO", .Parent = "tsCadastro", .Bounds = {16, 152, 70, 24}},
    {.Name = "sbAplicacao",
     .Parent = "tsCadastro",
     .Bounds = {89, 152, 24, 24},
     .Hint = "Pesquisar tipos de aplicação",
     .Tag = 55},
    {.Name = "dbeDE_APLICACAO", .Parent = "tsCadastro", .Bounds = {116, 152, 300, 24}, .Tag = 1},
    {.Name = "dbcFLG_ATIVO", .Parent = "tsCadastro", .Bounds = {16, 190, 250, 22}, .FontBold = true},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_MEDICAMENTO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DISC1", .Title = "Nome", .Width = 330},
    {.Field = "UNID1", .Title = "Unidade", .Width = 70},
    {.Field = "DE_APLICACAO", .Title = "Aplicação", .Width = 150},
};

const TRegraLookup kUnidade = {"UNID1", "UNIDADE", "UNID1", "UNIDADE", "UNIDADE", "Unidade não encontrada!", "S", "N"};
const TRegraLookup kAplicacao = {"CD_APLICACAO",
                                 "APLICACAO_MEDICACAO",
                                 "CD_APLICACAO",
                                 "DE_APLICACAO",
                                 "DE_APLICACAO",
                                 "Tipo de Aplicação não encontrada!",
                                 "I",
                                 "N"};

// Whether a code of a register exists (a blank code does: it is optional).
bool Existe(const std::string& Sql, const std::string& Codigo) {
  // A blank code is answered before the shared datasets are touched.
  if (Trim(Codigo).empty()) return true;
  // Both datasets belong to the session's data module, so whatever another routine left open in
  // them is replaced here. Callers must not rely on their contents across this call.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(Sql);
  // Each statement passed in must name its parameter :CODIGO. The code is bound trimmed, so " 12 "
  // is looked up as "12".
  d.cdsGet_Data.Params.ParamByName("CODIGO").SetAsString(Trim(Codigo));
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  // The answer has to be taken before Close, which gives up the rows it is read from.
  const bool tem = !d.cdsGet_Values.IsEmpty();
  d.cdsGet_Values.Close();
  return tem;
}

}  // namespace

// TForm is the first base, so it is already built when TTelaCadastro receives the reference to it.
// The controls are members and come to life after both bases, which is why they are set up in the
// body.
TfrmOutros_Medicamentos::TfrmOutros_Medicamentos(TComponent* owner)
    : TForm(owner, "frmOutros_Medicamentos"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  // The first pair spells out its type because the braced entries after it cannot be deduced on
  // their own.
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDISC1, "DISC1"},
                          {&dbeUNID1, "UNID1"},
                          {&dbeUNIDADE, "UNIDADE"},
                          {&dbeCD_APLICACAO, "CD_APLICACAO"},
                          {&dbeDE_APLICACAO, "DE_APLICACAO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeDISC1.SetCharCase(ecUpperCase);
  dbeUNID1.SetCharCase(ecUpperCase);
  // The two descriptions are for display: the user changes the code beside them, so they refuse
  // typing and are skipped by Tab.
  dbeUNIDADE.SetReadOnly(true);
  dbeDE_APLICACAO.SetReadOnly(true);
  dbeUNIDADE.SetTabStop(false);
  dbeDE_APLICACAO.SetTabStop(false);
  dbcFLG_ATIVO.SetDataSource(&dsCadastro);
  dbcFLG_ATIVO.SetDataField("FLG_ATIVO");
  dbcFLG_ATIVO.ValueChecked = "S";
  dbcFLG_ATIVO.ValueUnchecked = "N";
  dbcFLG_ATIVO.OnChange = [this](TComponent&) { AtualizaAtivo(); };
  dbeUNID1.OnExit = [this](TComponent&) { dbeUNID1Exit(); };
  dbeCD_APLICACAO.OnExit = [this](TComponent&) { dbeCD_APLICACAOExit(); };
  sbUnidade.OnClick = [this](TComponent&) { sbUnidadeClick(); };
  sbAplicacao.OnClick = [this](TComponent&) { sbAplicacaoClick(); };
  // The merge moves every reference in one save with its audit rows.
  btnUnificar.OnClick = [this](TComponent&) { btnUnificarOutrosClick(); };
  edPesquisa.SetCharCase(ecUpperCase);
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmOutros_Medicamentos::Cadastro() { return dm().cdsOutMed; }
const TClasse_Base& TfrmOutros_Medicamentos::Classe() const { return TCadest_outros; }

TTextosCadastro TfrmOutros_Medicamentos::Textos() const {
  return {.Acao = "Cad_Outros_Medicamentos",
          .CampoChave = "CD_MEDICAMENTO",
          .CampoNome = "DISC1",
          .Relatorio = "outro_medicamento",
          .Titulo = "Tabela de Outros Medicamentos",
          .Colunas = {{"CD_MEDICAMENTO", "Código", 20},
                      {"DISC1", "Nome", 110},
                      {"UNID1", "Unidade", 20},
                      {"DE_APLICACAO", "Aplicação", 38}}};
}

// Reading the box here keeps Pesquisa static, so the same query can be built from any text without
// a form.
TComandoCadastro TfrmOutros_Medicamentos::MontaPesquisa() { return Pesquisa(edPesquisa.Text()); }

// A blank filter takes statement 0 with no name condition; otherwise statement 3 is used and Busca
// receives the name, so " dipi " searches for "DIPI". Both statements must keep the alias OP,
// since the ordering appended here refers to it.
TComandoCadastro TfrmOutros_Medicamentos::Pesquisa(const std::string& Texto) {
  const std::string t = Utf8Upper(Trim(Texto));
  if (t.empty()) return {TCadest_outros.Get_SQL(0) + " ORDER BY OP.DISC1"};
  TComandoCadastro q{TCadest_outros.Get_SQL(3) + " ORDER BY OP.DISC1"};
  q.Busca("DISC1", t, "CADEST_OUTROS", "DISC1");
  return q;
}

// The checks stop at the first failure, so one message is shown at a time, with the control
// concerned passed along. A name made of spaces counts as missing, while blank unit and
// application codes pass.
bool TfrmOutros_Medicamentos::Verifica() {
  if (Trim(Valor("DISC1")).empty()) return Falha("O nome do medicamento é obrigatório!", &dbeDISC1);
  // A code typed and not left still has to exist.
  if (!Existe("SELECT UNID1 FROM UNIDADE WHERE UNID1 = :CODIGO", Valor("UNID1")))
    return Falha("Unidade não encontrada!", &dbeUNID1);
  // Existe binds the code as text, so the key is cast to text to be compared: "7" finds key 7, but
  // "07" would not.
  if (!Existe("SELECT CD_APLICACAO FROM APLICACAO_MEDICACAO WHERE CAST(CD_APLICACAO AS VARCHAR(20)) = :CODIGO",
              Valor("CD_APLICACAO")))
    return Falha("Tipo de Aplicação não encontrada!", &dbeCD_APLICACAO);
  return true;
}

std::string TfrmOutros_Medicamentos::PerguntaExclusao() { return "Deseja excluir o medicamento " + Valor("DISC1") + " ?"; }

// The flag is written only while the dataset is open, but the caption is refreshed in both cases,
// because it may still show the state of the previous record.
void TfrmOutros_Medicamentos::AposInserir() {
  TClientDataSet& cds = Cadastro();
  if (cds.Active()) cds.FieldByName("FLG_ATIVO").SetAsString("S");
  AtualizaAtivo();
}

// The state is read from the box and not from the dataset, so the caption follows a click before
// the record is saved. Inserting, changing and scrolling call it too.
void TfrmOutros_Medicamentos::AtualizaAtivo() {
  const bool ativo = dbcFLG_ATIVO.Checked();
  dbcFLG_ATIVO.SetCaption(ativo ? "Medicamento Ativo" : "Medicamento Inativo");
  dbcFLG_ATIVO.SetFontColor(ativo ? clGreen : clRed);
}

// Leaving the field while merely browsing must not start a lookup, hence the test for editing. The
// button's handler also calls this one.
void TfrmOutros_Medicamentos::dbeUNID1Exit() {
  TClientDataSet& cds = Cadastro();
  if (Editando()) ValidaCampoLookup(kUnidade, cds.FieldByName("UNID1"));
}

void TfrmOutros_Medicamentos::dbeCD_APLICACAOExit() {
  TClientDataSet& cds = Cadastro();
  if (Editando()) ValidaCampoLookup(kAplicacao, cds.FieldByName("CD_APLICACAO"));
}

// The exit handler is called by hand so that a picked code passes through the same lookup as a
// typed one. It runs whatever the search did, so after a search without a choice the code already
// there is simply checked again.
void TfrmOutros_Medicamentos::sbUnidadeClick() {
  if (!Editando()) return;
  PesquisaCampo("Unidades", "UNIDADE", "UNID1", "UNIDADE", Cadastro().FieldByName("UNID1"));
  dbeUNID1Exit();
}

void TfrmOutros_Medicamentos::sbAplicacaoClick() {
  if (!Editando()) return;
  PesquisaCampo("Tipos de Aplicações", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO",
                Cadastro().FieldByName("CD_APLICACAO"));
  dbeCD_APLICACAOExit();
}

std::string TfrmOutros_Medicamentos::AjudaUnificar() {
  return "Para realizar a unificação de medicamentos, você precisa escolher dois medicamentos!\r\r\r"
         "Siga os seguintes passos para realizar a operação: \r\r"
         "1) Clique sobre o medicamento que será excluído do sistema. \r\r"
         "2) Segure a Tecla CTRL apertada e clique sobre o medicamento que substituirá o medicamento excluído.\r\r"
         "3) Clique no botão Unificar.";
}

// Merges the two selected rows after checking the selection and the permission and asking for
// confirmation. The work is done by UnificaOutrosMedicamentos, which is why ComandosUnificar
// returns an empty list in this class.
void TfrmOutros_Medicamentos::btnUnificarOutrosClick() {
  if (!cdsLista.Active()) return;
  const std::vector<TBookmark> sel = dbgLista.SelectedRows();
  if (sel.size() != 2) {
    Mensagem(AjudaUnificar(), 2);
    return;
  }
  if (!PodeExcluirOutrosMedicamentos()) {
    Mensagem("Você não tem permissão para unificar medicamentos!", 1);
    return;
  }
  // The current row (clicked last) stays; the other selected one goes.
  struct TLinha {
    int codigo;
    std::string nome;
  };
  // Returns a copy of the row under the cursor, so the values survive the moves that follow.
  auto atual = [&] {
    return TLinha{cdsLista.FieldByName("CD_MEDICAMENTO").AsInteger(), cdsLista.FieldByName("DISC1").AsString()};
  };
  // The row that stays must be read before the cursor moves, and the bookmark brings the user back
  // to it.
  const TLinha fica = atual();
  const TBookmark volta = cdsLista.GetBookmark();
  // The cursor visits the selected rows just to read them; with the controls disabled the grid
  // does not follow. EnableControls has to match this call.
  cdsLista.DisableControls();
  cdsLista.GotoBookmark(sel[0]);
  // The order of the selection is not relied on. With 12 and 40 selected and 40 current, sel[0] is
  // taken if it is 12; if it is 40, the cursor goes on to sel[1], and 12 is removed either way.
  if (atual().codigo == fica.codigo) cdsLista.GotoBookmark(sel[1]);
  const TLinha removido = atual();
  cdsLista.GotoBookmark(volta);
  cdsLista.EnableControls();
  // Equal codes mean there is no second medicine, and a code cannot be replaced by itself.
  if (removido.codigo == fica.codigo) return;
  // Gives, for instance, "12-DIPIRONA com 3 referência(s)". The references are counted while the
  // question is built, so the user sees how much will move before answering.
  auto rotulo = [](const TLinha& l) {
    return std::to_string(l.codigo) + "-" + l.nome + " com " + std::to_string(ReferenciasMedicamento(l.codigo)) +
           " referência(s)";
  };
  const std::string pergunta = "Deseja realmente substituir o medicamento: \r\r" + rotulo(removido) +
                               "\r\rPelo medicamento: \r\r" + rotulo(fica) +
                               "\r\r\rAtenção, pois esta alteração não terá como ser desfeita!\r\rConfirma mesmo assim? ?";
  if (MensagemConfirmacao(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
  // The result is kept so that the list is reloaded on success and failure alike, with the message
  // last. The selection is cleared first because its bookmarks refer to the rows about to be
  // replaced.
  const bool ok = UnificaOutrosMedicamentos(removido.codigo, fica.codigo);
  dbgLista.ClearSelection();
  btnPesquisaClick();
  if (ok) Mensagem("Unificação realizada com sucesso!", 2);
}

}  // namespace vel
