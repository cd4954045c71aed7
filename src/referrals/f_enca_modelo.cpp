/*
 * Runs two screens: one keeps referral models together with their items, the other edits the list
 * of common services in a grid. On the model screen the search picks a SQL, scrolling loads the
 * items of the current model, and both datasets are handed over together for saving or deleting.
 * The items grid is read-only until a change or an insertion opens it, and contador_ holds the
 * last item number in use. On both screens a code set in a row fires a lookup rule that fills the
 * descriptive fields beside it. The common services screen loads its rows at show, checks each one
 * before it is posted, and sends them to the database only on btnOk.
 */
#include "referrals/f_enca_modelo.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_teclas_itens.h"
#include "model/u_classe_enca_modelo.h"
#include "model/u_classe_enca_modelo_item.h"
#include "model/u_classe_enca_proced_comum.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmEnca_Modelo& frmEnca_Modelo() { return SessionInstance<TfrmEnca_Modelo>(); }
TfrmEnca_Proced_Comum& frmEnca_Proced_Comum() { return SessionInstance<TfrmEnca_Proced_Comum>(); }

namespace {

// Bounds read as left, top, width, height. Inside pnItens, 770 wide, the grid covers 0 to 620 and
// the buttons 628 to 768, so widening one means moving the other. The buttons step by 30 with a
// height of 26, which leaves 4 between them.
constexpr TLayoutRow kLayoutModelo[] = {
    {.Name = "frmEnca_Modelo", .Height = 560, .Width = 820, .Caption = ".: Cadastro de Modelos de Encaminhamentos"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 6, 790, 400}},
    {.Name = "lblDE_ENCA_MODELO", .Parent = "gbDados", .Bounds = {10, 4, 300, 17}},
    {.Name = "dbeDE_ENCA_MODELO", .Parent = "gbDados", .Bounds = {10, 22, 420, 24}},
    {.Name = "lblCD_ENCAM", .Parent = "gbDados", .Bounds = {440, 4, 300, 17}},
    {.Name = "dbeCD_ENCAM", .Parent = "gbDados", .Bounds = {440, 22, 60, 24}},
    {.Name = "btnCD_ENCAM", .Parent = "gbDados", .Bounds = {502, 22, 26, 24}},
    {.Name = "dbeDESCRICAO", .Parent = "gbDados", .Bounds = {532, 22, 240, 24}, .Tag = 1},
    {.Name = "cbPublico", .Parent = "gbDados", .Bounds = {10, 52, 240, 20}, .Tag = 3},
    {.Name = "lblPublico", .Parent = "gbDados", .Bounds = {254, 54, 400, 17}, .FontSize = 8},
    {.Name = "pnItens", .Parent = "gbDados", .Bounds = {10, 78, 770, 300}},
    {.Name = "lblItens", .Parent = "pnItens", .Bounds = {0, 0, 200, 18}, .FontBold = true},
    {.Name = "dbgEncaProced", .Parent = "pnItens", .Bounds = {0, 20, 620, 276}, .Tag = 88},
    {.Name = "btnItIncluir", .Parent = "pnItens", .Bounds = {628, 20, 140, 26}, .Tag = 55},
    {.Name = "btnItServico", .Parent = "pnItens", .Bounds = {628, 50, 140, 26}, .Tag = 55},
    {.Name = "btnItLocal", .Parent = "pnItens", .Bounds = {628, 80, 140, 26}, .Tag = 55},
    {.Name = "btnItCBO", .Parent = "pnItens", .Bounds = {628, 110, 140, 26}, .Tag = 55},
    {.Name = "btnItExcluir", .Parent = "pnItens", .Bounds = {628, 140, 140, 26}, .Tag = 55},
};

constexpr TColumnRow kColunasModelo[] = {
    {.Field = "CD_ENCA_MODELO",
     .Title = "Código",
     .Width = 60,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_ENCA_MODELO", .Title = "Descrição", .Width = 380},
    {.Field = "DESCRICAO", .Title = "Tipo", .Width = 260},
};

// Each code column is followed by the description its lookup fills. The widths add up to 610 and
// the grid is 620 wide, so a wider column has to take its space from another.
constexpr TColumnRow kColunasItens[] = {
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60}, {.Field = "PROCEDIMENTO", .Title = "Descrição", .Width = 180},
    {.Field = "CONT", .Title = "Local", .Width = 50},         {.Field = "LUGAR", .Title = "Descrição", .Width = 150},
    {.Field = "CD_CBO", .Title = "CBO", .Width = 60},         {.Field = "DE_CBO", .Title = "Descrição", .Width = 110},
};

// The top and bottom panels take 38 and 40 of the height and the grid, aligned to the client area,
// gets what remains. That is why only the panels' buttons need bounds.
constexpr TLayoutRow kLayoutComum[] = {
    {.Name = "frmEnca_Proced_Comum",
     .Height = 480,
     .Width = 820,
     .Caption = ".: Lista dos Procedimentos mais Comuns para Encaminhamentos e Solicitações"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 38},
    {.Name = "btnIncluir", .Parent = "pnBotoes", .Bounds = {5, 5, 140, 28}},
    {.Name = "btnServico", .Parent = "pnBotoes", .Bounds = {150, 5, 140, 28}},
    {.Name = "btnLocal", .Parent = "pnBotoes", .Bounds = {295, 5, 140, 28}},
    {.Name = "btnExcluir", .Parent = "pnBotoes", .Bounds = {440, 5, 140, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 40},
    {.Name = "btnOk", .Parent = "pnRodape", .Bounds = {600, 6, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {695, 6, 90, 28}},
    {.Name = "dbgEncaProced", .Align = alClient},
};

// REDUZIDO is the one text column the user types in; PROCEDIMENTO and LUGAR are made read-only in
// the constructor because the lookups fill them.
constexpr TColumnRow kColunasComum[] = {
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60},
    {.Field = "PROCEDIMENTO", .Title = "Descrição", .Width = 230},
    {.Field = "REDUZIDO", .Title = "Nome Reduzido/Apelido", .Width = 200},
    {.Field = "CONT", .Title = "Local", .Width = 50},
    {.Field = "LUGAR", .Title = "Descrição", .Width = 220},
};

// Campo_Lookup and Campo_Recebe pair up by position: the fourth expression, street, number and
// district joined into one text, goes to ENDERECO_DESTINO. The comma inside the quoted ', '
// belongs to that SQL expression and does not start a fifth one. Adding a field means adding it at
// the same place in both lists.
constexpr TRegraLookup kRegraLocal{.Nome = "CONT",
                                   .Tabela = "TELEFONES_UTEIS",
                                   .Campo_PK = "CONT",
                                   .Campo_Lookup = "LUGAR, CD_MUNICIPIO, KM_ORIGEM, ENDERECO||', '||NUMERO||' - '||BAIRRO",
                                   .Campo_Recebe = "LUGAR, CD_MUNICIPIO, KM_ORIGEM, ENDERECO_DESTINO",
                                   .MsgErro = "Código da localidade não encontrado!",
                                   .Tipo_PK = "I",
                                   .Grid = "S"};
// DE_SERVICO is listed twice because one column feeds two fields, DE_SERVICO and PROCEDIMENTO; the
// third entry, VALOR, feeds VALOR.
constexpr TRegraLookup kRegraServicoItem{.Nome = "CD_SERVICO",
                                         .Tabela = "CADSERVICO",
                                         .Campo_PK = "CD_SERVICO",
                                         .Campo_Lookup = "DE_SERVICO, DE_SERVICO, VALOR",
                                         .Campo_Recebe = "DE_SERVICO, PROCEDIMENTO, VALOR",
                                         .MsgErro = "Código do serviço não encontrado!",
                                         .Tipo_PK = "I",
                                         .Grid = "S"};
// Differs from the items' rule by a third DE_SERVICO, which fills PROCED as well. VALOR therefore
// moves to the fourth place in both lists.
constexpr TRegraLookup kRegraServicoComum{.Nome = "CD_SERVICO",
                                          .Tabela = "CADSERVICO",
                                          .Campo_PK = "CD_SERVICO",
                                          .Campo_Lookup = "DE_SERVICO, DE_SERVICO, DE_SERVICO, VALOR",
                                          .Campo_Recebe = "DE_SERVICO, PROCEDIMENTO, PROCED, VALOR",
                                          .MsgErro = "Código do serviço não encontrado!",
                                          .Tipo_PK = "I",
                                          .Grid = "S"};
// The key type is "S" here and "I" in the other rules: CD_CBO is handled as text, as the LIKE
// patterns of kFiltroCBO also do.
constexpr TRegraLookup kRegraCBO{.Nome = "CD_CBO",
                                 .Tabela = "TU_CBO",
                                 .Campo_PK = "CD_CBO",
                                 .Campo_Lookup = "DE_CBO",
                                 .Campo_Recebe = "DE_CBO",
                                 .MsgErro = "Código do CBO não encontrado!",
                                 .Tipo_PK = "S",
                                 .Grid = "S"};

// A row must pass the flag and at least one of the prefixes: a code starting with 2251 fits '22%',
// while one starting with 3515 fits none. In SQL a null FLG_ATIVO does not satisfy <> 'F', so such
// a row is left out too.
constexpr const char* kFiltroCBO =
    "(FLG_ATIVO <> 'F') AND ((CD_CBO LIKE '22%') OR (CD_CBO LIKE '25%') OR (CD_CBO LIKE '322%') OR "
    "(CD_CBO LIKE '3522%')OR (CD_CBO LIKE '515%'))";

// A field without a column in the grid is skipped, so a column can be taken out of the tables
// above without touching the callers.
void ColunasSomenteLeitura(TDBGrid& g, std::initializer_list<const char*> campos) {
  for (const char* f : campos)
    if (TColumn* c = g.ColumnByField(f)) c->ReadOnly = true;
}

}  // namespace

// --- models ---

TfrmEnca_Modelo::TfrmEnca_Modelo(TComponent* owner)
    : TForm(owner, "frmEnca_Modelo"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayoutModelo);
  AddColumns(dbgLista, kColunasModelo);
  dbgLista.SetPageSize(8);
  // Clears only the title click option and keeps the others the list already had.
  dbgLista.SetOptions(dbgLista.Options() & ~dgTitleClick);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  for (auto [e, campo] :
       {std::pair{&dbeDE_ENCA_MODELO, "DE_ENCA_MODELO"}, {&dbeCD_ENCAM, "CD_ENCAM"}, {&dbeDESCRICAO, "DESCRICAO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  btnCD_ENCAM.OnClick = [this](TComponent&) {
    // Outside the edit state the click does nothing, since the search is given the record's own
    // CD_ENCAM field to fill.
    if (!Editando()) return;
    PesquisaCampoFiltroNovo("Tipo de Encaminhamento", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "FLG_ATIVO='S'",
                            Cadastro().FieldByName("CD_ENCAM"), "frmTipo_Encaminhamento");
    dbgEncaProced.SetFocus();
  };

  // Item rows travel from dmVel()'s provider to cdsItMEnc, then through dsItMEnc to the grid.
  // Changes stay in cdsItMEnc until the save.
  cdsItMEnc.SetProvider(&dmVel().dspItMEnc);
  dsItMEnc.SetDataSet(&cdsItMEnc);
  dbgEncaProced.SetDataSource(&dsItMEnc);
  dbgEncaProced.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  // The items show while browsing too; they take edits in the edit state only.
  dbgEncaProced.SetReadOnly(true);
  AddColumns(dbgEncaProced, kColunasItens);
  ColunasSomenteLeitura(dbgEncaProced, {"PROCEDIMENTO", "LUGAR", "DE_CBO"});
  ConfiguraEventosGrid(dbgEncaProced);
  cdsItMEnc.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  // Runs at each opening, so the field handlers and the counter are set up again every time
  // CarregaItens reopens the items. Setting CONT, CD_SERVICO or CD_CBO, by typing or by a search,
  // then runs the matching lookup rule.
  cdsItMEnc.AfterOpen = [this](TDataSet& ds) {
    TEnca_modelo_item.SetFieldsProperties(ds);
    ds.FieldByName("CONT").OnChange = [](TField& f) { ValidaCampoLookup(kRegraLocal, f); };
    ds.FieldByName("CD_SERVICO").OnChange = [](TField& f) { ValidaCampoLookup(kRegraServicoItem, f); };
    ds.FieldByName("CD_CBO").OnChange = [](TField& f) { ValidaCampoLookup(kRegraCBO, f); };
    // The last row's number is taken as the highest, which relies on the rows arriving in CD_ITEM
    // order. With items 1, 2 and 3 the counter becomes 3; with no rows it stays 0. First() then
    // puts the grid back at the top.
    contador_ = 0;
    if (!cdsItMEnc.IsEmpty()) {
      cdsItMEnc.Last();
      contador_ = cdsItMEnc.FieldByName("CD_ITEM").AsInteger();
      cdsItMEnc.First();
    }
  };
  cdsItMEnc.OnNewRecord = [this](TDataSet& ds) {
    TClientDataSet& m = Cadastro();
    // A model being inserted counts even when the dataset holds no other record, hence the test of
    // the state before IsEmpty. Without a model the item gets 0 as its model code.
    const bool temModelo = m.Active() && (m.State() == dsInsert || !m.IsEmpty());
    ds.FieldByName("CD_ENCA_MODELO").SetValue(temModelo ? m.FieldByName("CD_ENCA_MODELO").Value() : Variant(0));
    // Zero is a placeholder until the row is posted and numbered.
    ds.FieldByName("CD_ITEM").SetAsInteger(0);
  };
  // Numbered when posted, so a cancelled new row leaves no gap.
  cdsItMEnc.BeforePost = [this](TDataSet& ds) {
    // With the counter at 3 a new row is posted as 4. Editing an existing item goes through here
    // too, and the state test keeps its number.
    if (ds.State() == dsInsert) ds.FieldByName("CD_ITEM").SetAsInteger(++contador_);
  };
  cdsItMEnc.BeforeDelete = [this](TDataSet& ds) {
    // Deleting the highest item gives its number back: with the counter at 4, removing item 4
    // makes the next new one 4 again. Removing item 2 leaves the counter at 4, so a number still
    // in use is not handed out twice.
    if (ds.State() != dsInsert && ds.FieldByName("CD_ITEM").AsInteger() == contador_) --contador_;
  };
  dbgEncaProced.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // The keys reach the same methods as the buttons, but only while the model is being edited.
    if (!Editando()) return;
    TeclaItens(cdsItMEnc, Key,
               {.Incluir = [this] { btnItIncluirClick(); },
                .Excluir = [this] { btnItExcluirClick(); },
                .F2 = [this] { btnItServicoClick(); },
                .F4 = [this] { btnItLocalClick(); },
                .F8 = [this] { btnItCBOClick(); }});
  };
  btnItIncluir.OnClick = [this](TComponent&) { btnItIncluirClick(); };
  btnItServico.OnClick = [this](TComponent&) { btnItServicoClick(); };
  btnItLocal.OnClick = [this](TComponent&) { btnItLocalClick(); };
  btnItCBO.OnClick = [this](TComponent&) { btnItCBOClick(); };
  btnItExcluir.OnClick = [this](TComponent&) { btnItExcluirClick(); };
}

TfrmEnca_Modelo::~TfrmEnca_Modelo() = default;

TClientDataSet& TfrmEnca_Modelo::Cadastro() { return dmVel().cdsMEnc; }
const TClasse_Base& TfrmEnca_Modelo::Classe() const { return TEnca_modelo; }

TTextosCadastro TfrmEnca_Modelo::Textos() const {
  return {.Acao = "",
          .CampoChave = "CD_ENCA_MODELO",
          .CampoNome = "DE_ENCA_MODELO",
          .Relatorio = "EncaModelo",
          .Titulo = "Relação de Modelos de Encaminhamento",
          .Colunas = {{"CD_ENCA_MODELO", "Código", 25}, {"DE_ENCA_MODELO", "Descrição", 160}}};
}

// The given model code counts only with Tag 20, and even then a name typed in edNome comes first.
TComandoCadastro TfrmEnca_Modelo::MontaPesquisa() { return Pesquisa(edNome.Text(), Tag == 20 ? vCD_ENCA_MODELO : ""); }

// Chooses among three searches. Text in Descricao, trimmed and in upper case, so " raio x "
// becomes "RAIO X", uses SQL 3 with a search on the name. Without it a numeric Modelo such as "12"
// uses SQL 2 with 12 as parameter. Anything else falls through to SQL 0, which gets no parameter.
TComandoCadastro TfrmEnca_Modelo::Pesquisa(const std::string& Descricao, const std::string& Modelo) {
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (!texto.empty()) {
    TComandoCadastro q{TEnca_modelo.Get_SQL(3), {}};
    q.Busca("DE_ENCA_MODELO", texto, "ENCA_MODELO", "DE_ENCA_MODELO");
    return q;
  }
  int64_t codigo = 0;
  if (TryStrToInt64(Trim(Modelo), codigo)) {
    TComandoCadastro q{TEnca_modelo.Get_SQL(2), {}};
    q.Params.CreateParam("CD_ENCA_MODELO").SetAsInteger(static_cast<int>(codigo));
    return q;
  }
  return {TEnca_modelo.Get_SQL(0), {}};
}

// Null stands for a public model, and AposRolar reads it back that way. Dono(false, " 42 ") gives
// "42"; Dono(true, "42") and Dono(false, "0") both give Null, so without a doctor's code the model
// is public whatever the box says.
Variant TfrmEnca_Modelo::Dono(bool Publico, const std::string& Medico) {
  const std::string m = Trim(Medico);
  if (Publico || m.empty() || m == "0") return Variant::Null();
  return Variant(m);
}

void TfrmEnca_Modelo::AoMostrar() { cbPublico.SetChecked(false); }

// With Tag 20 the screen opens to change the given model: the search has to come first, as the
// change needs a record to work on. With other tags it goes straight to a new model.
void TfrmEnca_Modelo::AbreSomenteInclusao() {
  pgcPrincipal.SetActivePage(&tsCadastro);
  if (Tag == 20) {
    btnPesquisaClick();
    btnAlterarClick();
    return;
  }
  btnIncluirClick();
}

void TfrmEnca_Modelo::ParametrosRegistro(TClientDataSet& Cds) {
  // A change asked for by the model search reads the given model.
  if (Tag == 20 && Cds.Params.FindParam("CD_ENCA_MODELO") && !cdsLista.Active()) {
    // Text that is not a number leaves the parameter as it was.
    int64_t codigo = 0;
    if (TryStrToInt64(Trim(vCD_ENCA_MODELO), codigo))
      Cds.Params.ParamByName("CD_ENCA_MODELO").SetAsInteger(static_cast<int>(codigo));
  }
}

// Null means a new model and opens SQL 1, which takes no parameter; a code opens SQL 2 for that
// model. The same text goes to the query in dmVel() and to the client dataset, so both must change
// together. Opening fires AfterOpen, which resets the counter.
void TfrmEnca_Modelo::CarregaItens(const Variant& Modelo) {
  cdsItMEnc.Close();
  const std::string sql = Modelo.IsNull() ? TEnca_modelo_item.Get_SQL(1) : TEnca_modelo_item.Get_SQL(2);
  dmVel().sqlItMEnc.SetSQL(sql);
  cdsItMEnc.SetCommandText(sql);
  if (!Modelo.IsNull()) cdsItMEnc.Params.ParamByName("CD_ENCA_MODELO").SetValue(Modelo);
  cdsItMEnc.Open();
}

void TfrmEnca_Modelo::AposRolar() {
  TClientDataSet& m = Cadastro();
  const bool tem = m.Active() && !m.IsEmpty();
  // With no model the value is -1 and not Null, because Null would make CarregaItens choose the
  // SQL for a new model.
  CarregaItens(tem ? m.FieldByName("CD_ENCA_MODELO").Value() : Variant(-1));
  // The box tells whether the model shown is public.
  if (tem) cbPublico.SetChecked(m.FieldByName("CD_MEDICO").IsNull());
  // Every move to another record locks the items again; AposAlterar and AposInserir are what
  // unlock them.
  dbgEncaProced.SetReadOnly(true);
}

void TfrmEnca_Modelo::AposAlterar() { dbgEncaProced.SetReadOnly(false); }

// After a failed save the grid stays open to edits, so the user can correct the items and try
// again.
void TfrmEnca_Modelo::AposSalvar(bool Salvou) {
  if (Salvou) dbgEncaProced.SetReadOnly(true);
}

// The items are reloaded before anything is typed, so those of the model shown before do not
// remain in the grid. The counter goes to 0 and the first item posted becomes number 1.
void TfrmEnca_Modelo::AposInserir() {
  CarregaItens(Variant::Null());
  contador_ = 0;
  cbPublico.SetChecked(false);
  dbgEncaProced.SetReadOnly(false);
  dbeDE_ENCA_MODELO.SetFocus();
}

// Checks the model, then settles what is still pending: the owner is written to the record and the
// item being typed is posted or dropped. The required fields are tested first, so a refusal there
// leaves owner and items as they were.
bool TfrmEnca_Modelo::Verifica() {
  TClientDataSet& m = Cadastro();
  if (!m.Active()) return false;
  if (Trim(Valor("DE_ENCA_MODELO")).empty()) return Falha("A descrição do modelo é obrigatória!", &dbeDE_ENCA_MODELO);
  if (Trim(Valor("CD_ENCAM")).empty()) return Falha("O tipo de encaminhamento é obrigatório !", &dbeCD_ENCAM);
  if (EmEdicao(m)) {
    const Variant dono = Dono(cbPublico.Checked(), vCD_MEDICO);
    TField& f = m.FieldByName("CD_MEDICO");
    // The field is written only when the owner really differs: "42" over "42" assigns nothing,
    // while ticking the public box on that model clears it. The null tests come first so that a
    // null owner is not compared as text.
    if (dono.IsNull() != f.IsNull() || (!dono.IsNull() && dono.AsString() != f.AsString())) {
      if (dono.IsNull()) f.Clear();
      else f.SetValue(dono);
    }
  }
  // An item still in edit is not yet among the dataset's posted changes, so it has to be posted
  // before the datasets are saved. Posting a new one also gives it its number.
  if (EmEdicao(cdsItMEnc)) {
    // A new row left without anything typed is no item.
    if (cdsItMEnc.State() == dsInsert && cdsItMEnc.FieldByName("CD_SERVICO").IsNull() &&
        cdsItMEnc.FieldByName("CONT").IsNull() && cdsItMEnc.FieldByName("CD_CBO").IsNull())
      cdsItMEnc.Cancel();
    else cdsItMEnc.Post();
  }
  return true;
}

// The model is listed before its items, the reverse of the order Exclui uses.
std::vector<TClientDataSet*> TfrmEnca_Modelo::DatasetsGravacao() { return {&Cadastro(), &cdsItMEnc}; }

bool TfrmEnca_Modelo::Exclui(std::vector<TClientDataSet*>& Gravar) {
  // Items that were not loaded could not be deleted along with their model, so they are fetched
  // first.
  if (!cdsItMEnc.Active()) AposRolar();
  // Each pass removes the first row, and the loop ends when none is left. BeforeDelete runs for
  // each row here as well.
  while (!cdsItMEnc.IsEmpty()) {
    cdsItMEnc.First();
    cdsItMEnc.Delete();
  }
  Cadastro().Delete();
  // The items go ahead of the model, so that details are removed before the record they belong to.
  Gravar = {&cdsItMEnc, &Cadastro()};
  return true;
}

std::string TfrmEnca_Modelo::PerguntaExclusao() { return "Deseja excluir o modelo " + Valor("DE_ENCA_MODELO") + " ?"; }

void TfrmEnca_Modelo::btnItIncluirClick() {
  if (!Editando() || !cdsItMEnc.Active()) return;
  // The row in progress is posted first and so takes its number before the new one is started.
  if (EmEdicao(cdsItMEnc)) cdsItMEnc.Post();
  cdsItMEnc.Append();
}

void TfrmEnca_Modelo::btnItServicoClick() {
  if (!Editando() || !cdsItMEnc.Active()) return;
  // The row must be in edit or insert state before the search, because a dataset in browse state
  // does not accept a value in its fields. The code chosen then fires OnChange, which fills the
  // description.
  EditaOuIncluiItem(cdsItMEnc);
  PesquisaCampoFiltroNovo("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                          cdsItMEnc.FieldByName("CD_SERVICO"), "frmServicos");
}

void TfrmEnca_Modelo::btnItLocalClick() {
  if (!Editando() || !cdsItMEnc.Active()) return;
  EditaOuIncluiItem(cdsItMEnc);
  PesquisaCampoNovo("Locais", "TELEFONES_UTEIS", "CONT", "LUGAR", cdsItMEnc.FieldByName("CONT"), "frmEntidades");
}

void TfrmEnca_Modelo::btnItCBOClick() {
  if (!Editando() || !cdsItMEnc.Active()) return;
  EditaOuIncluiItem(cdsItMEnc);
  PesquisaCampoFiltro("CBO", "TU_CBO", "CD_CBO", "DE_CBO", kFiltroCBO, cdsItMEnc.FieldByName("CD_CBO"));
}

void TfrmEnca_Modelo::btnItExcluirClick() {
  if (!Editando() || !cdsItMEnc.Active()) return;
  // A row still being inserted was not posted and has no number, so cancelling is enough and the
  // counter stays. A posted row goes through Delete and BeforeDelete.
  if (cdsItMEnc.State() == dsInsert) cdsItMEnc.Cancel();
  else if (!cdsItMEnc.IsEmpty()) cdsItMEnc.Delete();
  dbgEncaProced.Refresh();
}

// --- most common services ---

TfrmEnca_Proced_Comum::TfrmEnca_Proced_Comum(TComponent* owner) : TForm(owner, "frmEnca_Proced_Comum") {
  ApplyLayout(*this, kLayoutComum);
  SetBorderStyle(bsDialog);
  cdsPComum.SetProvider(&dmVel().dspPComum);
  dsPComum.SetDataSet(&cdsPComum);
  dbgEncaProced.SetDataSource(&dsPComum);
  dbgEncaProced.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  AddColumns(dbgEncaProced, kColunasComum);
  ColunasSomenteLeitura(dbgEncaProced, {"PROCEDIMENTO", "LUGAR"});
  ConfiguraEventosGrid(dbgEncaProced);
  cdsPComum.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TEnca_proced_comum.SetFieldsProperties(ds);
  };
  cdsPComum.AfterOpen = [this](TDataSet& ds) {
    // The rule also fills other fields of the row, LUGAR among them, so the grid is redrawn to
    // show them and takes the focus back for further typing.
    ds.FieldByName("CONT").OnChange = [this](TField& f) {
      ValidaCampoLookup(kRegraLocal, f);
      dbgEncaProced.Refresh();
      dbgEncaProced.SetFocus();
    };
    ds.FieldByName("CD_SERVICO").OnChange = [this](TField& f) {
      ValidaCampoLookup(kRegraServicoComum, f);
      dbgEncaProced.Refresh();
      dbgEncaProced.SetFocus();
    };
  };
  cdsPComum.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("ID_COMUM").SetAsInteger(0); };
  // Hooked to the dataset and not to a button, so the checks cover every post, including the one a
  // dataset makes by itself when the user moves to another row.
  cdsPComum.BeforePost = [this](TDataSet&) { cdsPComumBeforePost(); };
  dbgEncaProced.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    TeclaItens(cdsPComum, Key,
               {.Incluir = [this] { btnIncluirClick(); },
                .Excluir = [this] { btnExcluirClick(); },
                .F2 = [this] { btnServicoClick(); },
                .F4 = [this] { btnLocalClick(); },
                .F8 = {}});
  };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnServico.OnClick = [this](TComponent&) { btnServicoClick(); };
  btnLocal.OnClick = [this](TComponent&) { btnLocalClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnOk.OnClick = [this](TComponent&) { btnOkClick(); };
  btnCancelar.OnClick = [this](TComponent&) {
    // Only the row in progress is cancelled here. Rows posted earlier are dropped as well, since
    // GravaDados is not called and the dataset goes away with the form.
    if (EmEdicao(cdsPComum)) cdsPComum.Cancel();
    if (Modal()) SetModalResult(mrCancel);
    else Close();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  // Closing frees the form, so a reference to it must not be used afterwards.
  OnClose = [](TForm&, TCloseAction& Action) { Action = caFree; };
}

TfrmEnca_Proced_Comum::~TfrmEnca_Proced_Comum() = default;

// Reloads the list at each show and leaves a row ready for typing: a new one when the list is
// empty, otherwise the first. The dataset is thus already in edit or insert state when the user
// reaches the buttons.
void TfrmEnca_Proced_Comum::UniFormShow() {
  ConfiguraFormulario(*this);
  cdsPComum.Close();
  const std::string sql = TEnca_proced_comum.Get_SQL(0);
  dmVel().sqlPComum.SetSQL(sql);
  cdsPComum.SetCommandText(sql);
  cdsPComum.Open();
  if (cdsPComum.IsEmpty()) cdsPComum.Append();
  else {
    cdsPComum.First();
    cdsPComum.Edit();
  }
}

// Refuses a row without a place or without a service, in that order. EAbort stops the post without
// an error message of its own and leaves the row in edit, so what was typed is kept.
void TfrmEnca_Proced_Comum::cdsPComumBeforePost() {
  TClientDataSet& c = cdsPComum;
  if (c.FieldByName("CONT").IsNull()) {
    Mensagem("Informe o local onde será realizado o procedimento!", 2);
    throw EAbort();
  }
  if (c.FieldByName("CD_SERVICO").IsNull()) {
    Mensagem("Informe o serviço!", 2);
    throw EAbort();
  }
  // The question appears only when the short name is blank. On yes, the first 50 characters of
  // PROCEDIMENTO are copied and the post is stopped; the next post finds REDUZIDO filled and goes
  // through. On no, the row is posted with the short name blank.
  if (Trim(c.FieldByName("REDUZIDO").AsString()).empty() &&
      MensagemConfirmacao("Não foi informado um nome reduzido (apelido) para o serviço?\rDeseja replicar a descrição do "
                          "serviço no nome reduzido?",
                          mtConfirmation, mbYesNo) == mrYes) {
    // The short name is shown for a look before the row goes.
    c.FieldByName("REDUZIDO").SetAsString(std::string(Utf8Left(c.FieldByName("PROCEDIMENTO").AsString(), 50)));
    throw EAbort();
  }
}

// Goes on to the service search at once, so a new row starts with its service.
void TfrmEnca_Proced_Comum::btnIncluirClick() {
  if (EmEdicao(cdsPComum)) cdsPComum.Post();
  cdsPComum.Append();
  btnServicoClick();
}

void TfrmEnca_Proced_Comum::btnServicoClick() {
  EditaOuIncluiItem(cdsPComum);
  PesquisaCampoFiltroNovo("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                          cdsPComum.FieldByName("CD_SERVICO"), "frmServicos");
}

void TfrmEnca_Proced_Comum::btnLocalClick() {
  EditaOuIncluiItem(cdsPComum);
  PesquisaCampoNovo("Local", "TELEFONES_UTEIS", "CONT", "LUGAR", cdsPComum.FieldByName("CONT"), "frmEntidades");
}

void TfrmEnca_Proced_Comum::btnExcluirClick() {
  if (cdsPComum.State() == dsInsert) cdsPComum.Cancel();
  else if (!cdsPComum.IsEmpty()) cdsPComum.Delete();
  dbgEncaProced.Refresh();
}

// Three steps in a fixed order: drop a blank new row, post the one in progress, then save. Without
// the first, an empty list, which opens with a new row, could not be confirmed because the post
// would ask for a place.
void TfrmEnca_Proced_Comum::btnOkClick() {
  // A blank new row is no row.
  if (cdsPComum.State() == dsInsert && cdsPComum.FieldByName("CD_SERVICO").IsNull() &&
      cdsPComum.FieldByName("CONT").IsNull())
    cdsPComum.Cancel();
  if (EmEdicao(cdsPComum)) {
    cdsPComum.Post();
    if (EmEdicao(cdsPComum)) return;  // held back: the short name is shown for a look
  }
  // With no changes the save is skipped and the form just closes. A result other than 0 from
  // GravaDados keeps the form open with its rows.
  if (cdsPComum.ChangeCount() > 0 && GravaDados({&cdsPComum}) != 0) return;
  if (Modal()) SetModalResult(mrOk);
  else Close();
}

}  // namespace vel
