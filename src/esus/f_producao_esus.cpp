/*
 * Keeps the consolidated procedure sheets of the working unit: lists them by number, or by period
 * and professional, and lets one be entered, corrected or deleted. The form supplies the register
 * frame with its dataset, texts, query and checks, and the frame's buttons lead back into these
 * overrides. Editing works on dmVel().cdsProdESUS, while the list is held separately in cdsLista.
 * Tag 1 shows a single sheet, found through edNumero, directly in edit and closes the form after a
 * successful save. The number noted in salvo_ after a save links the saved record to its row in
 * the list.
 */
#include "esus/f_producao_esus.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/u_filtros_registro_esus.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_producao_esus.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "producao_esus_lista_template.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

// One instance per session, so filters, Tag and salvo_ are not shared between users.
TfrmESUS_Producao& frmESUS_Producao() { return SessionInstance<TfrmESUS_Producao>(); }

namespace {

// Rows refer to controls by name, and Parent names the container whose coordinates Bounds uses.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_Producao", .Bounds = {0, 0, 900, 600}, .Caption = ".: Ficha de Procedimentos Consolidados - ESUS"},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 56},
    {.Name = "lblNumero", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edNumero", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {96, 4, 200, 17}},
    {.Name = "edDataDe", .Parent = "pnFiltros", .Bounds = {96, 22, 120, 24}, .Tag = 3},
    {.Name = "edDataAte", .Parent = "pnFiltros", .Bounds = {220, 22, 120, 24}, .Tag = 3},
    {.Name = "lblProfissional", .Parent = "pnFiltros", .Bounds = {348, 4, 100, 17}},
    {.Name = "edProfissional", .Parent = "pnFiltros", .Bounds = {348, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {430, 22, 28, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {470, 22, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "gbFicha", .Parent = "tsCadastro", .Bounds = {10, 6, 860, 120}},
    {.Name = "lblDATA", .Parent = "gbFicha", .Bounds = {10, 20, 120, 17}},
    {.Name = "dbeDATA", .Parent = "gbFicha", .Bounds = {10, 38, 120, 24}},
    {.Name = "lblCD_MEDICO", .Parent = "gbFicha", .Bounds = {140, 20, 200, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "gbFicha", .Bounds = {140, 38, 80, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "gbFicha", .Bounds = {222, 38, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "gbFicha", .Bounds = {254, 38, 340, 24}, .Tag = 1},
    {.Name = "lblCD_ESPEC", .Parent = "gbFicha", .Bounds = {10, 68, 200, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "gbFicha", .Bounds = {10, 86, 50, 24}},
    {.Name = "btnBusca_Especialidade", .Parent = "gbFicha", .Bounds = {62, 86, 28, 24}},
    {.Name = "dblCD_ESPEC", .Parent = "gbFicha", .Bounds = {94, 86, 300, 24}},
    {.Name = "lblCD_CBO", .Parent = "gbFicha", .Bounds = {404, 68, 80, 17}},
    {.Name = "dbeCD_CBO", .Parent = "gbFicha", .Bounds = {404, 86, 90, 24}, .Tag = 1},
    {.Name = "gbQuantidades", .Parent = "tsCadastro", .Bounds = {10, 134, 860, 200}},
    {.Name = "lblFP_Q_AFPA", .Parent = "gbQuantidades", .Bounds = {10, 24, 300, 17}},
    {.Name = "dbeFP_Q_AFPA", .Parent = "gbQuantidades", .Bounds = {320, 22, 70, 24}},
    {.Name = "lblFP_Q_AFTEMP", .Parent = "gbQuantidades", .Bounds = {10, 50, 300, 17}},
    {.Name = "dbeFP_Q_AFTEMP", .Parent = "gbQuantidades", .Bounds = {320, 48, 70, 24}},
    {.Name = "lblFP_Q_CURASIMP", .Parent = "gbQuantidades", .Bounds = {10, 76, 300, 17}},
    {.Name = "dbeFP_Q_CURASIMP", .Parent = "gbQuantidades", .Bounds = {320, 74, 70, 24}},
    {.Name = "lblFP_Q_COLEMATE", .Parent = "gbQuantidades", .Bounds = {10, 102, 300, 17}},
    {.Name = "dbeFP_Q_COLEMATE", .Parent = "gbQuantidades", .Bounds = {320, 100, 70, 24}},
    {.Name = "lblFP_Q_GLICEMIA", .Parent = "gbQuantidades", .Bounds = {420, 24, 300, 17}},
    {.Name = "dbeFP_Q_GLICEMIA", .Parent = "gbQuantidades", .Bounds = {730, 22, 70, 24}},
    {.Name = "lblFP_Q_AFALTURA", .Parent = "gbQuantidades", .Bounds = {420, 50, 300, 17}},
    {.Name = "dbeFP_Q_AFALTURA", .Parent = "gbQuantidades", .Bounds = {730, 48, 70, 24}},
    {.Name = "lblFP_Q_AFPESO", .Parent = "gbQuantidades", .Bounds = {420, 76, 300, 17}},
    {.Name = "dbeFP_Q_AFPESO", .Parent = "gbQuantidades", .Bounds = {730, 74, 70, 24}},
};

// Field has to match a column delivered by the list query, since the grid shows cdsLista.
constexpr TColumnRow kColunas[] = {
    {.Field = "NPRODUCAO", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 85},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 300},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 220},
    {.Field = "CD_CBO", .Title = "CBO", .Width = 80},
};

// Verifica counts these fields to see whether anything was entered. A further quantity needs an
// entry here besides its control, layout row and binding; without it, a sheet holding that
// quantity alone would be refused as empty.
constexpr const char* kQuantidades[] = {"FP_Q_AFPA",     "FP_Q_AFTEMP",   "FP_Q_CURASIMP", "FP_Q_COLEMATE",
                                        "FP_Q_GLICEMIA", "FP_Q_AFALTURA", "FP_Q_AFPESO"};

// One text for saving and one for deleting; the \r breaks the message into two lines.
constexpr const char* kCompetenciaFechadaProd =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse atendimento não poderá "
    "ser alterado!";
constexpr const char* kCompetenciaFechadaExclusao =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse atendimento não poderá "
    "ser excluído!";

}  // namespace

// TTelaCadastro receives this object as its form. The cast picks the TForm base, which is already
// constructed at that point because it comes first in the base list.
TfrmESUS_Producao::TfrmESUS_Producao(TComponent* owner)
    : TForm(owner, "frmESUS_Producao"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeDATA.SetDataSource(&dsCadastro);
  dbeDATA.SetDataField("DATA");
  // Pairs each edit with its field, so the loop below binds them all to dsCadastro in the same
  // way.
  struct {
    TDBEdit* e;
    const char* campo;
  } edits[] = {{&dbeCD_MEDICO, "CD_MEDICO"},         {&dbeMEDICO, "MEDICO"},
               {&dbeCD_ESPEC, "CD_ESPEC"},           {&dbeCD_CBO, "CD_CBO"},
               {&dbeFP_Q_AFPA, "FP_Q_AFPA"},         {&dbeFP_Q_AFTEMP, "FP_Q_AFTEMP"},
               {&dbeFP_Q_CURASIMP, "FP_Q_CURASIMP"}, {&dbeFP_Q_COLEMATE, "FP_Q_COLEMATE"},
               {&dbeFP_Q_GLICEMIA, "FP_Q_GLICEMIA"}, {&dbeFP_Q_AFALTURA, "FP_Q_AFALTURA"},
               {&dbeFP_Q_AFPESO, "FP_Q_AFPESO"}};
  for (auto& e : edits) {
    e.e->SetDataSource(&dsCadastro);
    e.e->SetDataField(e.campo);
  }
  // Name and CBO are shown for information; the user changes the professional and specialty codes
  // instead.
  dbeMEDICO.SetReadOnly(true);
  dbeCD_CBO.SetReadOnly(true);
  // Bound to the same field as dbeCD_ESPEC, so typing the code and choosing from the list change
  // one value. The choices come from dmLista(), whose specialties AoMostrar reloads.
  dblCD_ESPEC.SetDataSource(&dsCadastro);
  dblCD_ESPEC.SetDataField("CD_ESPEC");
  dblCD_ESPEC.SetListSource(&dmLista().dsLisEsp);
  dblCD_ESPEC.KeyField = "CD_ESPEC";
  dblCD_ESPEC.ListField = "ESPECIFICACAO";

  dbeCD_MEDICO.OnExit = [this](TComponent&) { dbeCD_MEDICOExit(); };
  btnBusca_Profissional.OnClick = [this](TComponent&) {
    // Does nothing outside an edit or when the professional's code is locked, so the button cannot
    // get round a read-only field.
    if (!Editando() || dbeCD_MEDICO.ReadOnly()) return;
    dbeCD_MEDICO.SetFocus();
    BuscaProfissionalRegistroESUS(Cadastro());
    // Called by hand because a code filled in by the search must have the same effect as one typed
    // and left with Tab.
    dbeCD_MEDICOExit();
  };
  btnBusca_Especialidade.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_ESPEC.SetFocus();
    // The search is handed the record's own field to fill, so it must not run unless the dataset
    // is being edited.
    PesquisaCampoNovo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", Cadastro().FieldByName("CD_ESPEC"),
                      "frmEspecialidades");
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    EscolheProfissional(edProfissional);
    btnPesquisa.SetFocus();
  };
  for (TEdit* e : {&edNumero, &edProfissional})
    e->OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
      if (Key != vk::Return) return;
      // Zeroing the key consumes Return, so it has no further effect after starting the search.
      Key = 0;
      btnPesquisaClick();
    };
  edDataDe.OnExit = [this](TComponent&) {
    // Completes a one-day period only when the end is blank; an end date already entered is kept.
    if (edDataDe.Date() > 0 && edDataAte.Date() <= 0) edDataAte.SetDate(edDataDe.Date());
  };
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnLayout.OnClick = [this](TComponent&) {
    Tdm& d = dm();
    // The layout manager works on dm()'s copy of the list. Closing it first drops rows left by
    // another use, and it stays closed when this form has no list open.
    d.cdsLista.Close();
    if (cdsLista.Active()) d.cdsLista.SetData(cdsLista.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    AbreGerenciadorLayout(*this, "PROD_ESUS", "Produção ESUS", repLista, repLista);
  };
  // The handler already on the form is kept and runs first; AposMostrar then switches to the
  // single sheet. Assigning OnShow without calling mostra would lose the earlier handler's work.
  auto mostra = OnShow;
  OnShow = [this, mostra](TForm& f) {
    if (mostra) mostra(f);
    AposMostrar();
  };
}

TfrmESUS_Producao::~TfrmESUS_Producao() = default;

// The dataset lives in the data module, so the form must leave it in a usable state when it
// closes.
TClientDataSet& TfrmESUS_Producao::Cadastro() { return dmVel().cdsProdESUS; }
const TClasse_Base& TfrmESUS_Producao::Classe() const { return TProducao_esus; }

// The sheet has no name of its own, so its number serves as both key and name. Layout repeats the
// "PROD_ESUS" that btnLayout passes to the layout manager; the two have to stay equal.
TTextosCadastro TfrmESUS_Producao::Textos() const {
  return {.Acao = "Ate_Producao_ESUS",
          .CampoChave = "NPRODUCAO",
          .CampoNome = "NPRODUCAO",
          .Layout = "PROD_ESUS",
          .Relatorio = "producao_ESUS",
          .Titulo = "Produção ESUS"};
}

void TfrmESUS_Producao::ParametrosRegistro(TClientDataSet& Cds) {
  TClientDataSet& ua = dm().cdsUA;
  // A command without this parameter is left alone. With no working unit the value is null, which
  // an SQL equality never matches, so no unit's sheets are opened by mistake.
  if (TParam* p = Cds.Params.FindParam("CD_UNIDADE"))
    p->SetValue(ua.Active() && !ua.IsEmpty() ? ua.FieldByName("CD_UNIDADE").Value() : Variant::Null());
}

// Appends conditions to the class's base query, which must therefore expose the alias D and have
// no WHERE of its own. A number overrides the other filters: with Numero "12" and a period filled
// in, just the unit and 12 are compared.
TComandoCadastro TfrmESUS_Producao::Pesquisa(const TFiltros& f) {
  TComandoCadastro q{TProducao_esus.Get_SQL(0) + " WHERE D.CD_UNIDADE = :CD_UNIDADE"};
  q.Params.CreateParam("CD_UNIDADE").SetAsInteger(f.Unidade);
  if (!Trim(f.Numero).empty()) {
    NumeroRegistroESUS(q, "D.NPRODUCAO", "NPRODUCAO", f.Numero);
  } else {
    DatasRegistroESUS(q, "D.DATA", f.Data1, f.Data2);
    if (!Trim(f.Medico).empty()) {
      q.SQL += " AND D.CD_MEDICO = :CD_MEDICO";
      // A code that does not fit the column becomes null, and comparing with null gives an empty
      // list instead of dropping the filter.
      q.Params.CreateParam("CD_MEDICO").SetValue(CodigoNaColuna(Trim(f.Medico), kTamMedico));  // null: nobody
    }
  }
  q.SQL += " ORDER BY D.DATA, D.NPRODUCAO";
  return q;
}

TComandoCadastro TfrmESUS_Producao::MontaPesquisa() {
  TFiltros f;
  f.Unidade = UnidadeAtualSessao();
  f.Numero = edNumero.Text();
  // Period and professional are not even read when a number is given, so a bad date left in the
  // filters cannot block a search by number.
  if (Trim(f.Numero).empty()) {
    PeriodoRegistroESUS(edDataDe, edDataAte, f.Data1, f.Data2);
    f.Medico = edProfissional.Text();
  }
  try {
    return Pesquisa(f);
  } catch (const EConvertError& e) {
    // Must not return normally, since no value is returned after it.
    RecusaPesquisaRegistroESUS(e, edNumero);
  }
}

// Prepares the template, the specialty list and the filters on showing. The dates and the
// professional have to be set before btnPesquisaClick, because MontaPesquisa reads them from the
// controls.
void TfrmESUS_Producao::AoMostrar() {
  repLista.SetTemplateOriginal(std::string(producao_esus_lista_template()));
  TdmLista& l = dmLista();
  l.cdsLisEsp.Close();
  l.cdsLisEsp.SetData(RetornaDadosSQL(TEspecialidades.Get_SQL(0), TParams()));
  edDataDe.SetDate(Date());
  edDataAte.SetDate(Date());
  const bool vinculado = ProfissionalRegistroESUS(edProfissional, dbeCD_MEDICO, btnPesquisa_Medico, btnBusca_Profissional);
  // A user tied to a professional sees today's sheets at once; the single-sheet mode skips the
  // list.
  if (Tag != 1 && vinculado) btnPesquisaClick();
}

// The exporter's sheet, in edit without the list.
void TfrmESUS_Producao::AposMostrar() {
  if (Tag != 1) return;
  tsVisualizar.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsCadastro);
  TClientDataSet& c = Cadastro();
  int64_t n = 0;
  // Reloads only when the dataset is closed, empty or on another number. The order matters: the
  // field is read only once the dataset is known to be open and to have a row.
  if (TryStrToInt64(Trim(edNumero.Text()), n) &&
      (!c.Active() || c.IsEmpty() || c.FieldByName("NPRODUCAO").AsInteger() != n)) {
    // Closed before the command changes; both parameters are then filled before Open runs the
    // query.
    c.Close();
    c.SetCommandText(TProducao_esus.Get_SQL(2));
    ParametrosRegistro(c);
    c.Params.ParamByName("NPRODUCAO").SetValue(Variant(static_cast<long long>(n)));
    c.Open();
  }
  btnAlterarClick();
}

void TfrmESUS_Producao::dbeCD_MEDICOExit() {
  // Leaving the control while merely browsing must not touch the record.
  if (!Editando()) return;
  TClientDataSet& c = Cadastro();
  EspecialidadeRegistroESUS(c);
}

void TfrmESUS_Producao::AposInserir() {
  TClientDataSet& c = Cadastro();
  // Forgets the previous save, so its number cannot be taken for this new sheet's.
  salvo_ = 0;
  c.FieldByName("DATA").SetValue(Variant::FromDate(Date()));
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  if (!medico.empty()) {
    c.FieldByName("CD_MEDICO").SetAsString(medico);
    // A value assigned in code does not raise OnExit, so the specialty step is started here.
    dbeCD_MEDICOExit();
  }
  // Needed because AposAlterar may have left the button disabled after a sheet of a closed
  // competence.
  btnSalvar.SetEnabled(true);
}

// Whether the closed-competence lock holds the sheet being shown.
bool TfrmESUS_Producao::CompetenciaFechada() {
  TClientDataSet& c = Cadastro();
  // The switch is tested first, so with the lock turned off no competence is looked up. Unit and
  // date come from the record itself, not from the session or the filters.
  return dmVel().vBloquearCompFechada &&
         dm().Verifica_Competencia_Fechada(TextoCampo(c, "CD_UNIDADE"),
                                           FormatDateTime("dd/mm/yyyy", c.FieldByName("DATA").AsDateTime()));
}

// A sheet of a closed competence opens, but cannot be saved.
void TfrmESUS_Producao::AposAlterar() {
  const bool fechada = CompetenciaFechada();
  if (fechada) Mensagem(kCompetenciaFechadaProd, 2);
  // Set in both cases, so an open competence gives the button back after a closed one took it
  // away.
  btnSalvar.SetEnabled(!fechada);
  dbeDATA.SetFocus();
}

// The same lock keeps the sheet from being deleted.
bool TfrmESUS_Producao::PodeExcluir() {
  if (!CompetenciaFechada()) return true;
  Mensagem(kCompetenciaFechadaExclusao, 2);
  return false;
}

std::string TfrmESUS_Producao::PerguntaExclusao() { return "Deseja excluir a ficha " + Valor("NPRODUCAO") + " ?"; }

// Returns the first failure in the order date, professional, quantities. A sheet with a date but
// neither professional nor quantities gives 2, not 3. Verifica must have a case for each number,
// as its default lets the save through.
int TfrmESUS_Producao::PrimeiraFalha(const TDadosFicha& d) {
  if (DataVazia(d.Data)) return 1;
  if (Trim(d.Medico).empty()) return 2;
  if (d.Quantidades == 0) return 3;
  return 0;
}

bool TfrmESUS_Producao::Verifica() {
  TClientDataSet& c = Cadastro();
  TDadosFicha d;
  d.Data = TextoCampo(c, "DATA");
  d.Medico = TextoCampo(c, "CD_MEDICO");
  for (const char* q : kQuantidades)
    if (!c.FieldByName(q).IsNull()) ++d.Quantidades;
  switch (PrimeiraFalha(d)) {
    case 1: return Falha("A data do lançamento é obrigatória!", &dbeDATA);
    case 2: return Falha("O profissional é obrigatório!", &dbeCD_MEDICO);
    case 3: return Falha("Informe pelo menos 1 procedimento realizado!", &dbeCD_MEDICO);
    default: return true;
  }
}

void TfrmESUS_Producao::AposSalvarComSucesso() {
  TClientDataSet& c = Cadastro();
  salvo_ = c.Active() && !c.IsEmpty() ? c.FieldByName("NPRODUCAO").AsInteger() : 0;
  // With no list to show the sheet in, its number goes into the filter, so the next search finds
  // it whatever the period says.
  if (salvo_ > 0 && (!cdsLista.Active() || cdsLista.IsEmpty())) edNumero.SetText(std::to_string(salvo_));
}

// Relies on AposSalvarComSucesso having noted the number first. A failed save returns at once,
// leaving the form open with the user's entries.
void TfrmESUS_Producao::AposSalvar(bool Salvou) {
  if (!Salvou) return;
  // Moves the list to the saved sheet; if it falls outside the current filters, Locate simply
  // finds nothing.
  if (salvo_ > 0 && cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Locate("NPRODUCAO", Variant(salvo_));
  // The exporter's correction is done, only once it was saved.
  if (Tag > 0) Fecha(mrOk);
}

// In the modes other than the menu, cancelling ends the form. The pending edit is dropped before
// the shared dataset is closed, and mrCancel tells the caller that nothing was saved; with Tag 0
// the frame's ordinary cancel applies.
void TfrmESUS_Producao::Cancelar() {
  TClientDataSet& c = Cadastro();
  if (Tag != 0) {
    if (Editando()) c.Cancel();
    c.Close();
    Fecha(mrCancel);
    return;
  }
  btnCancelarClick();
}

}  // namespace vel
