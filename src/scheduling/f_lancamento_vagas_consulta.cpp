/*
 * Builds the consultation-vacancy screen and supplies its overrides of TTelaLancamentoVagas.
 * Quantities live in cdsTipos: AposInserir loads the vacancy types, the user types into
 * edQTD_Grid, and Quantidades turns the rows into (type, quantity) pairs for PreencheLinha's Tipo
 * argument. Specialty codes pass through TresDigitos when filtered, looked up or stored, so the
 * same code has one form throughout. PropoeCodigo finds a specialty for the professional and ends
 * in ConfereCodigoPedido, which shows its name or opens the search. The query datasets belong to
 * shared data modules, so they are closed before a new command and again once the result is taken.
 */
#include "scheduling/f_lancamento_vagas_consulta.h"

#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_agenda_vagas.h"
#include "model/u_classe_tipo_vaga.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmLancamento_Vagas_Consulta& frmLancamento_Vagas_Consulta() { return SessionInstance<TfrmLancamento_Vagas_Consulta>(); }

namespace {

// Tells the shared screen which names this variant uses. The exam screen passes its own table,
// with CD_SERVICO where this one has CD_ESPEC, so a control or field renamed here must be renamed
// in the layout or query too.
const TNomesLancamento kNomes{.form = "frmLancamento_Vagas_Consulta",
                              .hora = "edHora",
                              .codigo = "CD_ESPEC",
                              .pesqUnidade = "btnPesquisa_Unidade",
                              .pesqMedico = "btnPesquisa_Medico",
                              .pesqCodigo = "btnPesquisa_Especialidade",
                              .buscaMedico = "btnBusca_Medico",
                              .buscaCodigo = "btnBusca_Especialidade",
                              .buscaMedico1 = "btnBusca_Medico1",
                              .buscaCodigo1 = "btnBusca_Especialidade1",
                              .descricao = "ESPECIFICACAO"};

// Covers the form's caption and the controls this class declares itself. The parents pnFiltros,
// gbCadastro and gbInclui are not declared in this class, so they must exist by the time
// ApplyLayout runs.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmLancamento_Vagas_Consulta", .Caption = ".: Vagas para Agendamento de Consultas ::."},
    {.Name = "lblTipoFiltro", .Parent = "pnFiltros", .Bounds = {682, 4, 100, 17}},
    {.Name = "edCD_TIPO_VAGA", .Parent = "pnFiltros", .Bounds = {682, 22, 60, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Tipo_Vaga", .Parent = "pnFiltros", .Bounds = {744, 22, 28, 24}, .Tag = 88},
    {.Name = "lblCD_TIPO_VAGA", .Parent = "gbCadastro", .Bounds = {10, 148, 120, 17}},
    {.Name = "dbeCD_TIPO_VAGA", .Parent = "gbCadastro", .Bounds = {10, 166, 70, 24}},
    {.Name = "btnBusca_Tipo_Vaga", .Parent = "gbCadastro", .Bounds = {82, 166, 28, 24}, .Tag = 66},
    {.Name = "dbeDE_TIPO_VAGA", .Parent = "gbCadastro", .Bounds = {114, 166, 330, 24}, .Tag = 1},
    {.Name = "lblVagas", .Parent = "gbInclui", .Bounds = {480, 4, 200, 17}},
    {.Name = "dbgTipo", .Parent = "gbInclui", .Bounds = {480, 22, 360, 240}, .Tag = 88},
    {.Name = "lblQtdGrid", .Parent = "gbInclui", .Bounds = {480, 270, 60, 17}},
    {.Name = "edQTD_Grid", .Parent = "gbInclui", .Bounds = {540, 266, 80, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "DIA_SEMANA", .Title = "Dia", .Width = 50},
    {.Field = "DATA", .Title = "Data", .Width = 95},
    {.Field = "DE_TIPO_VAGA", .Title = "Tipo", .Width = 120},
    {.Field = "HR_INI", .Title = "Início", .Width = 80},
    {.Field = "HR_FIM", .Title = "Fim", .Width = 80},
    {.Field = "QTD_VAGAS", .Title = "Vagas", .Width = 60, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendadas", .Width = 90, .Alignment = taRightJustify},
    {.Field = "NOME", .Title = "Profissional", .Width = 250},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 220},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 250},
    {.Field = "USUARIO_INCLUIU", .Title = "Incluída por", .Width = 85},
    {.Field = "USUARIO_ALTEROU", .Title = "Alterada por", .Width = 85},
};

// CD_TIPO_VAGA is not shown in the grid, but cdsTipos must still carry it because Quantidades
// reads it from the same rows.
constexpr TColumnRow kColunasTipo[] = {
    {.Field = "DE_TIPO_VAGA", .Title = "Tipo", .Width = 250},
    {.Field = "QTD", .Title = "Qtde.", .Width = 80, .Alignment = taRightJustify},
};

// A numeric specialty code in three digits ("5" is "005").
std::string TresDigitos(const std::string& texto) {
  const std::string t = Trim(texto);
  int64_t n = 0;
  // Empty, non-numeric and negative texts come back trimmed but otherwise unchanged: " A1 " gives
  // "A1" and "-5" stays "-5".
  if (t.empty() || !TryStrToInt64(t, n) || n < 0) return t;
  // Going through the number drops surplus zeros before padding: "0012" becomes 12 and then "012".
  // A number of four digits or more keeps its length, so "1234" stays "1234".
  std::string r = std::to_string(n);
  while (r.size() < 3) r = "0" + r;
  return r;
}

}  // namespace

// TForm is the first base, so it is already constructed when this object is handed to
// TTelaLancamentoVagas as a TForm.
TfrmLancamento_Vagas_Consulta::TfrmLancamento_Vagas_Consulta(TComponent* owner)
    : TForm(owner, "frmLancamento_Vagas_Consulta"), TTelaLancamentoVagas(static_cast<TForm&>(*this), false, kNomes) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeCD_TIPO_VAGA.SetDataSource(&dsVagas);
  dbeCD_TIPO_VAGA.SetDataField("CD_TIPO_VAGA");
  dbeDE_TIPO_VAGA.SetDataSource(&dsVagas);
  dbeDE_TIPO_VAGA.SetDataField("DE_TIPO_VAGA");
  btnBusca_Codigo.Tag = 66;  // the record's specialty does not change
  dsTipos.SetDataSet(&cdsTipos);
  // The grid and edQTD_Grid share dsTipos, so the edit follows the grid's current row. The grid
  // itself is read-only, which leaves the edit as the place where a quantity is typed.
  dbgTipo.SetDataSource(&dsTipos);
  dbgTipo.SetReadOnly(true);
  dbgTipo.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgTipo, kColunasTipo);
  // The quantity of the type chosen in the grid.
  edQTD_Grid.SetDataSource(&dsTipos);
  edQTD_Grid.SetDataField("QTD");
  // Rewriting the text inside its own change handler settles at once, because TresDigitos returns
  // its own results unchanged: "5" becomes "005", and "005" stays "005".
  edCodigo.OnChange = [this](TComponent&) { edCodigo.SetText(TresDigitos(edCodigo.Text())); };
  btnPesquisa_Codigo.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edCodigo);
    edCD_TIPO_VAGA.SetFocus();
  };
  btnPesquisa_Tipo_Vaga.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipo de Vaga", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", edCD_TIPO_VAGA);
    btnPesquisa.SetFocus();
  };
  // ConfereCodigoPedido clicks this button when the code is unknown, and this handler calls it
  // back, so the two alternate until the code is found or the field is empty.
  btnBusca_Codigo1.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", meCodigo);
    if (!Trim(meCodigo.Text()).empty()) ConfereCodigoPedido();
    meDT_INICIO.SetFocus();
  };
}

TClientDataSet& TfrmLancamento_Vagas_Consulta::Vagas() { return dmVel().cdsAgeVag; }
const TClasse_Base& TfrmLancamento_Vagas_Consulta::ClasseVagas() const { return TAgenda_vagas; }

// Normalizes the typed specialty so that a filter of "5" is compared as "005", the form
// PreencheLinha stores. The vacancy type is passed on as text.
void TfrmLancamento_Vagas_Consulta::CompletaFiltro(TFiltroVagas& f) {
  f.Codigo = TresDigitos(f.Codigo);
  f.Tipo = edCD_TIPO_VAGA.Text();
}

// Returns false after showing a message; Tipos may then be partly filled and must not be used.
// With quantities null, 3 and 0 for types 1, 2 and 3, the result is the single pair (2, 3).
bool TfrmLancamento_Vagas_Consulta::Quantidades(std::vector<std::pair<int, int>>& Tipos) {
  // Posts a quantity still being typed, so the loop below reads it like the other rows.
  if (cdsTipos.Active() && (cdsTipos.State() == dsEdit || cdsTipos.State() == dsInsert)) cdsTipos.Post();
  Tipos.clear();
  int total = 0;
  if (cdsTipos.Active())
    for (cdsTipos.First(); !cdsTipos.Eof(); cdsTipos.Next()) {
      TField& q = cdsTipos.FieldByName("QTD");
      if (q.IsNull()) continue;
      // Returning here leaves the cursor on the offending row, so the focused edit shows the
      // negative quantity.
      if (q.AsInteger() < 0) {
        Mensagem("A quantidade de vagas não pode ser negativa!", 2);
        edQTD_Grid.SetFocus();
        return false;
      }
      total += q.AsInteger();
      if (q.AsInteger() > 0) Tipos.emplace_back(cdsTipos.FieldByName("CD_TIPO_VAGA").AsInteger(), q.AsInteger());
    }
  // Negative values have already returned, so a zero total means that no row holds a positive
  // quantity or that cdsTipos is closed.
  if (total == 0) {
    Mensagem("Informe a quantidade de vagas para pelo menos 1 tipo de vaga!", 2);
    dbgTipo.SetFocus();
    return false;
  }
  return true;
}

// Expects v to be in insert or edit state already. Tipo is the first half of a pair produced by
// Quantidades.
void TfrmLancamento_Vagas_Consulta::PreencheLinha(TClientDataSet& v, int Tipo) {
  v.FieldByName("CD_ESPEC").SetAsString(TresDigitos(meCodigo.Text()));
  v.FieldByName("CD_TIPO_VAGA").SetAsInteger(Tipo);
}

// Every vacancy type with no quantity yet.
void TfrmLancamento_Vagas_Consulta::AposInserir() {
  Tdm& d = dm();
  // Closing drops the quantities left from the previous posting.
  cdsTipos.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TTipo_vaga.Get_SQL(3));
  // cdsTipos receives its own data, which is why the shared query can be closed right after.
  d.cdsGet_Data.OpenSetDataTo(cdsTipos);
  d.cdsGet_Data.Close();
  cdsTipos.First();
}

void TfrmLancamento_Vagas_Consulta::ConfereCodigoPedido() {
  const std::string codigo = TresDigitos(meCodigo.Text());
  if (codigo.empty()) {
    meDescricao.SetText({});
    return;
  }
  meCodigo.SetText(codigo);
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT ESPECIFICACAO FROM ESPECIALIDADES WHERE CD_ESPEC = :CD_ESPEC");
  d.cdsGet_Values.Params.ParamByName("CD_ESPEC").SetValue(CodigoNaColuna(codigo, kTamEspecialidade));
  d.cdsGet_Values.Open();
  // The message doubles as the not-found flag: the test two lines below looks for "Inválida" in
  // the displayed text, so both wordings must change together.
  meDescricao.SetText(d.cdsGet_Values.IsEmpty() ? "Especialidade Inválida !" : d.cdsGet_Values.Field(0).AsString());
  // Closed before the click, because the search handler can run this method again on the same
  // shared dataset.
  d.cdsGet_Values.Close();
  if (meDescricao.Text().find("Inválida") != std::string::npos) btnBusca_Codigo1.Click();
}

// The professional's specialty at the working unit: his one posting, the one he
// picks among several, or his main specialty.
void TfrmLancamento_Vagas_Consulta::PropoeCodigo() {
  Tdm& d = dm();
  TClientDataSet& lista = dmVel().cdsMedEsp;
  lista.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TUnidade_prof_espec.Get_SQL(3));
  // With no working unit open the parameter is set to null, so no value from an earlier query
  // stays in it.
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE")
      .SetValue(d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? d.cdsUA.FieldByName("CD_UNIDADE").Value() : Variant::Null());
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetValue(CodigoNaColuna(Trim(meCD_MEDICO.Text()), kTamMedico));
  d.cdsGet_Data.OpenSetDataTo(lista);
  d.cdsGet_Data.Close();
  std::string espec;
  // One posting is taken directly. With several, the row left current by the choice is read, and a
  // refused choice leaves espec empty. With none, CARGO from the professional's register is used.
  if (lista.RecordCount() == 1) {
    espec = lista.FieldByName("CD_ESPEC").AsString();
  } else if (lista.RecordCount() > 1) {
    if (EscolheEspecialidade(lista)) espec = lista.FieldByName("CD_ESPEC").AsString();
  } else {
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText("SELECT CARGO FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
    d.cdsGet_Values.Params.ParamByName("CD_MEDICO").SetAsString(Trim(meCD_MEDICO.Text()));
    d.cdsGet_Values.Open();
    if (!d.cdsGet_Values.IsEmpty()) espec = d.cdsGet_Values.Field(0).AsString();
    d.cdsGet_Values.Close();
  }
  lista.Close();
  // An empty espec clears the code, and ConfereCodigoPedido then clears the description as well.
  meCodigo.SetText(Trim(espec));
  ConfereCodigoPedido();
}

}  // namespace vel
