/*
 * Lists vaccine doses and records them, either one at a time in a form page or several in a grid
 * page, with both pages editing the same dataset, cdsVac. Opening cdsVac attaches handlers to its
 * fields. A new vaccine reloads the dose list cdsLisDose, and a new dose sets its label and the
 * proposed date of the next one. Code that sets both must therefore set the vaccine before the
 * dose. Verifica checks a record before it is saved, and the BeforePost handler checks each row as
 * it is posted. Tag selects the mode: the values in SomenteInclusao open straight on one record
 * for a calling screen, without the list.
 */
#include "vaccination/f_controle_vacinacao.h"

#include "data/u_campos_obrigatorios.h"
#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_executa_sql.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_teclas_itens.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_cadvacina_doses.h"
#include "model/u_classe_vacina.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "vaccination/u_consultas_vacinacao.h"

namespace vel {

TfrmControle_Vacinacao& frmControle_Vacinacao() { return SessionInstance<TfrmControle_Vacinacao>(); }

namespace {

// Section of the user's preferences. AoMostrar reads and OnClose writes under this same name, so
// changing it makes the stored choices fall back to their defaults.
constexpr const char* kSecao = "VACINACAO";
// Also serves as the ticked box of the FLG_FORA column in the grid of several records.
constexpr const char* kImgAplicada = "imgs/fichas/checked.svg";
constexpr const char* kImgAgendada = "imgs/fichas/agendamento.svg";
constexpr const char* kImgESUS = "imgs/fichas/protocolo.svg";

// Bounds are left, top, width and height inside the parent. The width of 400 given to dbeDE_VACINA
// is repeated in AjustaCampoDose, which switches it with 610, so a change here must be made there
// too.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmControle_Vacinacao", .Bounds = {0, 0, 1010, 600}, .Caption = ".: Controle de Vacinação"},
    {.Name = "btnVacinas", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "btnParametros", .Parent = "pnTopo", .Bounds = {470, 5, 90, 28}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Height = 96},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {8, 22, 110, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {122, 22, 110, 24}, .Tag = 3},
    {.Name = "lblPaciente", .Parent = "pnFiltros", .Bounds = {240, 4, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {240, 22, 90, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {332, 22, 28, 24}},
    {.Name = "lblVacina", .Parent = "pnFiltros", .Bounds = {368, 4, 100, 17}},
    {.Name = "edVacina", .Parent = "pnFiltros", .Bounds = {368, 22, 70, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Vacina", .Parent = "pnFiltros", .Bounds = {440, 22, 28, 24}},
    {.Name = "lblControle", .Parent = "pnFiltros", .Bounds = {476, 4, 100, 17}},
    {.Name = "edControle", .Parent = "pnFiltros", .Bounds = {476, 22, 90, 24}, .Tag = 3},
    {.Name = "lblMostrar", .Parent = "pnFiltros", .Bounds = {8, 56, 60, 17}},
    {.Name = "chAgendadas", .Parent = "pnFiltros", .Bounds = {70, 54, 110, 20}, .Tag = 1},
    {.Name = "chUnidadeAtual", .Parent = "pnFiltros", .Bounds = {190, 54, 200, 20}, .Tag = 1},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {580, 22, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 6, 980, 400}},
    {.Name = "lblDATA", .Parent = "gbDados", .Bounds = {10, 4, 100, 17}},
    {.Name = "dbeDATA", .Parent = "gbDados", .Bounds = {10, 22, 110, 24}},
    {.Name = "lblNMATRICULA", .Parent = "gbDados", .Bounds = {130, 4, 100, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "gbDados", .Bounds = {130, 22, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "gbDados", .Bounds = {212, 22, 28, 24}},
    {.Name = "dbePACIENTE", .Parent = "gbDados", .Bounds = {244, 22, 420, 24}, .Tag = 1},
    {.Name = "lblIDADE", .Parent = "gbDados", .Bounds = {670, 4, 60, 17}},
    {.Name = "dbeIDADE", .Parent = "gbDados", .Bounds = {670, 22, 60, 24}, .Tag = 1},
    {.Name = "pnSituacao", .Parent = "gbDados", .Bounds = {740, 18, 200, 30}, .Visible = false},
    {.Name = "lblSituacao", .Parent = "pnSituacao", .Bounds = {4, 6, 60, 17}},
    {.Name = "dbxFLG_OK", .Parent = "pnSituacao", .Bounds = {66, 4, 120, 20}},
    {.Name = "lblCD_VACINA", .Parent = "gbDados", .Bounds = {10, 52, 100, 17}},
    {.Name = "dbeCD_VACINA", .Parent = "gbDados", .Bounds = {10, 70, 70, 24}},
    {.Name = "btnBusca_Vacina", .Parent = "gbDados", .Bounds = {82, 70, 28, 24}},
    {.Name = "dbeDE_VACINA", .Parent = "gbDados", .Bounds = {114, 70, 400, 24}, .Tag = 1},
    {.Name = "lblDOSE", .Parent = "gbDados", .Bounds = {520, 52, 100, 17}},
    {.Name = "dblDOSE", .Parent = "gbDados", .Bounds = {520, 70, 200, 24}},
    {.Name = "lblProxima", .Parent = "gbDados", .Bounds = {10, 100, 200, 17}},
    {.Name = "chProxima", .Parent = "gbDados", .Bounds = {10, 118, 250, 22}},
    {.Name = "dbePROXIMA_DOSE", .Parent = "gbDados", .Bounds = {262, 118, 110, 24}},
    {.Name = "lblCD_MEDICO", .Parent = "gbDados", .Bounds = {10, 148, 100, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "gbDados", .Bounds = {10, 166, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "gbDados", .Bounds = {92, 166, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "gbDados", .Bounds = {124, 166, 400, 24}, .Tag = 1},
    {.Name = "lblLOTE", .Parent = "gbDados", .Bounds = {540, 148, 200, 17}},
    {.Name = "dbeLOTE", .Parent = "gbDados", .Bounds = {540, 166, 140, 24}},
    {.Name = "btnBusca_Lote", .Parent = "gbDados", .Bounds = {682, 166, 28, 24}},
    {.Name = "dbeLOTE_VALIDADE", .Parent = "gbDados", .Bounds = {714, 166, 110, 24}},
    {.Name = "lblCD_CAMPANHA", .Parent = "gbDados", .Bounds = {10, 196, 100, 17}},
    {.Name = "dbeCD_CAMPANHA", .Parent = "gbDados", .Bounds = {10, 214, 70, 24}},
    {.Name = "btnBusca_Campanha", .Parent = "gbDados", .Bounds = {82, 214, 28, 24}},
    {.Name = "dbeDE_CAMPANHA", .Parent = "gbDados", .Bounds = {114, 214, 400, 24}, .Tag = 1},
    {.Name = "lblOBSERVACAO", .Parent = "gbDados", .Bounds = {10, 244, 100, 17}},
    {.Name = "dbxFLG_FORA", .Parent = "gbDados", .Bounds = {120, 242, 300, 20}},
    {.Name = "dbeOBSERVACAO", .Parent = "gbDados", .Bounds = {10, 264, 814, 24}},
    {.Name = "lblAlerta",
     .Parent = "gbDados",
     .Bounds = {10, 296, 814, 40},
     .Visible = false,
     .FontBold = true,
     .FontColor = clRed},
    {.Name = "lblFichaESUS", .Parent = "gbDados", .Bounds = {10, 340, 900, 40}, .Visible = false, .FontBold = true},
    {.Name = "lblNMATRICULA2", .Parent = "tsVarias", .Bounds = {10, 6, 100, 17}},
    {.Name = "dbeNMATRICULA2", .Parent = "tsVarias", .Bounds = {10, 24, 80, 24}},
    {.Name = "btnBusca_Paciente2", .Parent = "tsVarias", .Bounds = {92, 24, 28, 24}},
    {.Name = "dbePACIENTE2", .Parent = "tsVarias", .Bounds = {124, 24, 420, 24}, .Tag = 1},
    {.Name = "lblIDADE2", .Parent = "tsVarias", .Bounds = {550, 6, 60, 17}},
    {.Name = "dbeIDADE2", .Parent = "tsVarias", .Bounds = {550, 24, 60, 24}, .Tag = 1},
    {.Name = "btnCarteira", .Parent = "tsVarias", .Bounds = {620, 22, 360, 28}, .Tag = 55},
    {.Name = "lblAlerta2",
     .Parent = "tsVarias",
     .Bounds = {10, 54, 970, 34},
     .Visible = false,
     .FontBold = true,
     .FontColor = clRed},
    {.Name = "sbIncluir", .Parent = "tsVarias", .Bounds = {10, 92, 130, 26}, .Tag = 55},
    {.Name = "sbVacina", .Parent = "tsVarias", .Bounds = {144, 92, 120, 26}, .Tag = 55},
    {.Name = "sbExcluir", .Parent = "tsVarias", .Bounds = {268, 92, 130, 26}, .Tag = 55},
    {.Name = "sbLote", .Parent = "tsVarias", .Bounds = {402, 92, 110, 26}, .Tag = 55},
    {.Name = "sbCampanha", .Parent = "tsVarias", .Bounds = {516, 92, 130, 26}, .Tag = 55},
    {.Name = "sbProfissional", .Parent = "tsVarias", .Bounds = {650, 92, 150, 26}, .Tag = 55},
    {.Name = "dbgVarias", .Parent = "tsVarias", .Bounds = {10, 122, 980, 300}, .Tag = 9},
    {.Name = "lblParametros", .Parent = "tsParametros", .Bounds = {10, 8, 300, 20}, .FontBold = true},
    {.Name = "chPerguntaVarias", .Parent = "tsParametros", .Bounds = {10, 36, 600, 22}, .Tag = 1},
    {.Name = "chFocarNao", .Parent = "tsParametros", .Bounds = {30, 62, 580, 22}, .Tag = 1},
    {.Name = "btnVoltar", .Parent = "tsParametros", .Bounds = {10, 96, 90, 28}, .Tag = 88},
};

// FLG_OK has no title because the draw handler replaces its text with an icon. CONTROLE is kept in
// the grid but hidden.
constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_OK", .Title = "", .Width = 28},
    {.Field = "CONTROLE", .Title = "Controle", .Width = 0, .Visible = false},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "NOME", .Title = "Paciente", .Width = 230},
    {.Field = "DATANASCIMENTO", .Title = " Nascimento", .Width = 90},
    {.Field = "DE_VACINA", .Title = "Vacina", .Width = 200},
    {.Field = "ROTULO", .Title = "Dose", .Width = 100},
    {.Field = "LOTE", .Title = "Lote", .Width = 110},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 150},
    {.Field = "NOMEFANTASIA", .Title = "Unidade de Aplicação", .Width = 200},
};

// These field names are compared as plain strings elsewhere: in the constructor's read-only list,
// in the draw and click handlers of the grid, and in dbgVariasKeyDown through colunaVarias_.
// Renaming one means changing it in those places as well.
constexpr TColumnRow kColunasVarias[] = {
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "CD_VACINA", .Title = "Vacina", .Width = 60},
    {.Field = "DE_VACINA", .Title = "Descrição", .Width = 180},
    {.Field = "FLG_FORA", .Title = "Fora?", .Width = 45},
    {.Field = "LOTE", .Title = "Lote", .Width = 100},
    {.Field = "LOTE_VALIDADE", .Title = "Validade", .Width = 90},
    {.Field = "ROTULO", .Title = "Dose", .Width = 90},
    {.Field = "PROXIMA_DOSE", .Title = "Próx. Dose", .Width = 90},
    {.Field = "CD_CAMPANHA", .Title = "Campanha", .Width = 70},
    {.Field = "DE_CAMPANHA", .Title = "Nome/Descrição", .Width = 150},
    {.Field = "CD_MEDICO", .Title = "Profissional", .Width = 80},
    {.Field = "MEDICO", .Title = "Nome", .Width = 160},
    {.Field = "CD_TIPOATEND", .Title = "", .Width = 0, .Visible = false},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 200},
};

constexpr TRegraLookup kRegraProfissional{
    "CD_MEDICO_VACINACAO", "CADMEDICO", "CD_MEDICO", "NOME", "MEDICO", "Código do profissional não encontrado!", "S", "N"};

// True only while the dataset is open and in edit or insert state, the states in which its fields
// can be assigned. Methods that write to cdsVac test this first and return quietly otherwise.
bool EditandoVac(const TClientDataSet& c) { return c.Active() && (c.State() == dsEdit || c.State() == dsInsert); }
// A missing column and a null value both give 0, which AplicaProximaDose takes as no dose or no
// interval.
int InteiroCampoVac(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f && !f->IsNull() ? StrToIntSeguro(Trim(f->AsString())) : 0;
}

}  // namespace

// Wires the controls, dataset events and searches once. The handlers of single fields can't be set
// here, because the fields are available only when cdsVac opens; they are attached in its
// AfterOpen.
TfrmControle_Vacinacao::TfrmControle_Vacinacao(TComponent* owner)
    : TForm(owner, "frmControle_Vacinacao"), TTelaCadastro(static_cast<TForm&>(*this)) {
  tsVarias.SetPageControl(&pgcPrincipal);
  tsParametros.SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  // Adds multiple selection to the options the list already has instead of replacing them.
  dbgLista.SetOptions(dbgLista.Options() | dgMultiSelect);
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    const std::string de = ListaTexto("DE_VACINA"), rotulo = ListaTexto("ROTULO");
    // Runs before the test on the column, so the whole row turns grey and not just the icon cell.
    if (de.find("***") != std::string::npos || rotulo.find("***") != std::string::npos) a.FontColor = clGray;
    if (c.FieldName != "FLG_OK") return;
    const std::string ok = ListaTexto("FLG_OK");
    // The origin is tested before the state: a row from an ESUS sheet shows the sheet icon even
    // when its FLG_OK is S.
    if (ListaTexto("FLG_ORIGEM") == "E") a.ImageUrl = kImgESUS;
    else if (ok == "S") a.ImageUrl = kImgAplicada;
    else if (ok == "N") a.ImageUrl = kImgAgendada;
    // Removes the stored letter so that the cell shows only the icon. A state other than S or N
    // leaves the cell blank.
    a.Text = std::string();
  };

  // The record(s) edited, saved through the data module's provider.
  cdsVac.SetProvider(&dmVel().dspVac);
  LigaIdadeVacinacao(cdsVac);
  // Runs at each opening of cdsVac, so the properties and handlers are set again on the fields of
  // the new result.
  cdsVac.AfterOpen = [this](TDataSet& ds) {
    // Must come first: the lines below relax the required flags, and running it after them could
    // set those flags again.
    TVacina.SetFieldsProperties(ds);
    // Salvar asks for the date, patient and vaccine with the screen's own messages;
    // a grid row is posted before it has them.
    for (const char* campo : {"NMATRICULA", "DATA", "CD_UNIDADE", "CONTROLE"}) ds.FieldByName(campo).Props.Required = false;
    // The order matters. AjustaCampoDose decides from cdsLisDose whether the dose control is
    // shown, so the doses of the new vaccine have to be loaded before it runs.
    ds.FieldByName("CD_VACINA").OnChange = [this](TField& f) {
      ValidaVacinaVacinacao(f);
      CarregaDoses(f.Value());
      AjustaCampoDose();
    };
    // The alert here only informs and the code stays in the field. The refusal comes later, when
    // BeforePost calls ConfereProfissionalVacinacao. An empty code ends before the alert is asked
    // for.
    ds.FieldByName("CD_MEDICO").OnChange = [](TField& f) {
      ValidaCampoLookup(kRegraProfissional, f);
      if (f.IsNull() || Trim(f.AsString()).empty()) return;
      const std::string alerta = AlertaProfissional(f.Value(), UnidadeVacinacao());
      if (!alerta.empty()) Mensagem(alerta, 0);
    };
    ds.FieldByName("NMATRICULA").OnChange = [](TField& f) { TChange_velantrio::NMATRICULA_OnChange(f); };
    ds.FieldByName("CD_CAMPANHA").OnChange = [](TField& f) { TChange_velantrio::CD_CAMPANHA_OnChange(f); };
    // The dose chosen shows its label and proposes the next dose.
    ds.FieldByName("DOSE").OnChange = [this](TField& f) {
      TField& rotulo = cdsVac.FieldByName("ROTULO");
      if (cdsLisDose.Active() && !f.IsNull() && cdsLisDose.Locate("DOSE", f.Value())) {
        const std::string r = cdsLisDose.FieldByName("ROTULO").AsString();
        // Written only when the label differs, so that a label just set by the grid's OnSetText
        // isn't assigned a second time.
        if (rotulo.AsString() != r) rotulo.SetAsString(r);
      }
      // True discards any next date already in the record: a change of dose makes the old proposal
      // obsolete. It runs even when the dose isn't in the list, and then with an interval of 0.
      AplicaProximaDose(true);
    };
    // In the grid the dose is typed: its label or its number.
    ds.FieldByName("ROTULO").Props.ReadOnly = false;
    // Turns typed text into a dose. The text is trimmed and upper-cased, then compared with each
    // label and each number, and the first row that matches wins: typing 2 selects the row whose
    // DOSE is 2. Empty text, or a closed dose list, clears both the label and the dose. Text that
    // matches nothing gives a message and leaves both fields as they were.
    ds.FieldByName("ROTULO").OnSetText = [this](TField& f, const std::string& texto) {
      const std::string t = Utf8Upper(Trim(texto));
      if (t.empty() || !cdsLisDose.Active()) {
        f.Clear();
        cdsVac.FieldByName("DOSE").Clear();
        return;
      }
      bool achou = false;
      for (cdsLisDose.First(); !cdsLisDose.Eof(); cdsLisDose.Next()) {
        if (Utf8Upper(cdsLisDose.FieldByName("ROTULO").AsString()) == t || cdsLisDose.FieldByName("DOSE").AsString() == t) {
          achou = true;
          break;
        }
      }
      if (!achou) {
        Mensagem("Dose não encontrada para a vacina!", 0);
        return;
      }
      f.SetAsString(cdsLisDose.FieldByName("ROTULO").AsString());
      // Set after the label: the OnChange of DOSE then finds the label already equal and goes on
      // to propose the next date.
      cdsVac.FieldByName("DOSE").SetValue(cdsLisDose.FieldByName("DOSE").Value());
    };
  };
  // Defaults of a new record. CONTROLE starts at 0, and Matricula, when above zero, carries the
  // patient from the previous record, so a series of vaccines for one person needs the patient
  // entered once.
  cdsVac.OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("CONTROLE").SetAsInteger(0);
    ds.FieldByName("CD_UNIDADE").SetValue(UnidadeVacinacao());
    ds.FieldByName("FLG_FORA").SetAsString("N");
    if (Matricula > 0) ds.FieldByName("NMATRICULA").SetAsInteger(Matricula);
    ds.FieldByName("DATA").SetValue(Variant::FromDate(Date()));
    ds.FieldByName("FLG_OK").SetAsString("S");
  };
  // The grid edits the rows the dataset holds: a new row of it is posted at once,
  // still without a vaccine, and checked when it is filled.
  cdsVac.AfterInsert = [this](TDataSet&) {
    // Limited to the grid page. On the form page the record has to stay in insert state until the
    // user saves it.
    if (pgcPrincipal.ActivePage() == &tsVarias) PostaLinhaNova();
  };
  // Last gate before a row enters the dataset. Each failed check raises EAbort, which stops the
  // post. The unit is stamped before anything else, so a blank grid row gets it too, and an edited
  // record takes the current unit.
  cdsVac.BeforePost = [this](TDataSet& ds) {
    ds.FieldByName("CD_UNIDADE").SetValue(UnidadeVacinacao());
    // Set only by PostaLinhaNova, for a row that is still blank and couldn't pass the checks
    // below.
    if (linhaNova_) return;
    if (ds.FieldByName("CD_VACINA").IsNull()) throw EAbort();
    const std::string rotulo = Trim(ds.FieldByName("ROTULO").AsString());
    // The label wins over the number when the two disagree: if ROTULO holds the label of dose 2
    // while DOSE is still 1, DOSE becomes 2 before the row is posted. An empty or unknown label
    // changes nothing.
    if (cdsLisDose.Active() && !rotulo.empty() && cdsLisDose.Locate("ROTULO", Variant(rotulo)) &&
        ds.FieldByName("DOSE").AsString() != cdsLisDose.FieldByName("DOSE").AsString())
      ds.FieldByName("DOSE").SetValue(cdsLisDose.FieldByName("DOSE").Value());
    if (!PacienteAtivo(ds.FieldByName("NMATRICULA").AsString())) throw EAbort();
    if (!ConfereProcedimentoVacinacao(ds)) throw EAbort();
    // A professional who may not record here is refused when entered or changed; a
    // stored dose of one who has since left can still be corrected.
    if (!ConfereProfissionalVacinacao(ds, UnidadeVacinacao())) throw EAbort();
    if (!ConfereDoseAplicada(ds)) throw EAbort();
  };
  // Rows of the grid can hold different vaccines, so the dose list has to follow the current row;
  // otherwise a typed dose would be matched against the doses of another vaccine. On the other
  // pages AposRolar does this work.
  cdsVac.AfterScroll = [this](TDataSet&) {
    if (pgcPrincipal.ActivePage() != &tsVarias || !cdsVac.Active()) return;
    CarregaDoses(cdsVac.FieldByName("CD_VACINA").Value());
  };
  dsLisDose.SetDataSet(&cdsLisDose);

  // The patient's number, name and age are bound twice, once for the form page and once for the
  // grid page. Both sets edit the same record, so nothing has to be copied when the page changes.
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeNMATRICULA, "NMATRICULA"},
                          {&dbePACIENTE, "PACIENTE"},
                          {&dbeIDADE, "IDADE"},
                          {&dbeCD_VACINA, "CD_VACINA"},
                          {&dbeDE_VACINA, "DE_VACINA"},
                          {&dbeCD_MEDICO, "CD_MEDICO"},
                          {&dbeMEDICO, "MEDICO"},
                          {&dbeLOTE, "LOTE"},
                          {&dbeCD_CAMPANHA, "CD_CAMPANHA"},
                          {&dbeDE_CAMPANHA, "DE_CAMPANHA"},
                          {&dbeOBSERVACAO, "OBSERVACAO"},
                          {&dbeNMATRICULA2, "NMATRICULA"},
                          {&dbePACIENTE2, "PACIENTE"},
                          {&dbeIDADE2, "IDADE"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  for (auto [e, campo] : {std::pair<TDBDateEdit*, const char*>{&dbeDATA, "DATA"},
                          {&dbePROXIMA_DOSE, "PROXIMA_DOSE"},
                          {&dbeLOTE_VALIDADE, "LOTE_VALIDADE"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  for (auto [x, campo] : {std::pair<TDBCheckBox*, const char*>{&dbxFLG_OK, "FLG_OK"}, {&dbxFLG_FORA, "FLG_FORA"}}) {
    x->SetDataSource(&dsCadastro);
    x->SetDataField(campo);
    // Both flags are stored as S or N, the same letters the rest of the code compares with.
    x->ValueChecked = "S";
    x->ValueUnchecked = "N";
  }
  dbeOBSERVACAO.SetCharCase(ecUpperCase);
  dbeLOTE.SetCharCase(ecUpperCase);
  // Stores the dose number in the record while showing the label, with its choices taken from
  // cdsLisDose. An outdated dose list would therefore offer doses of the wrong vaccine.
  dblDOSE.SetDataSource(&dsCadastro);
  dblDOSE.SetDataField("DOSE");
  dblDOSE.SetListSource(&dsLisDose);
  dblDOSE.KeyField = "DOSE";
  dblDOSE.ListField = "ROTULO";
  // AposAlterar sets the same caption and colour for a record that has just been opened, so the
  // two places must stay in step.
  dbxFLG_OK.OnClick = [this](TComponent&) {
    const bool aplicada = dbxFLG_OK.Checked();
    dbxFLG_OK.SetCaption(aplicada ? "Aplicada" : "Agendada");
    dbxFLG_OK.SetFontColor(aplicada ? clGreen : clNavy);
  };
  chProxima.OnClick = [this](TComponent&) { MarcaProxima(); };

  // Alerts are shown only while a record is being edited, so entering or leaving edit state is
  // enough to show or hide them.
  dsCadastro.OnStateChange = [this](TDataSource&) { MostraAlertas(); };
  dbeNMATRICULA.OnExit = [this](TComponent&) { SaidaPaciente(); };
  dbeNMATRICULA2.OnExit = [this](TComponent&) { SaidaPaciente(); };
  // Goes to the dose first if its control is visible. AjustaCampoDose then has the last word and
  // sends the focus to the lot when the vaccine has no doses.
  dbeCD_VACINA.OnExit = [this](TComponent&) {
    if (dblDOSE.Visible()) dblDOSE.SetFocus();
    AjustaCampoDose();
  };
  dblDOSE.OnExit = [this](TComponent&) { AplicaProximaDose(true); };

  // The grid of several records.
  dbgVarias.SetDataSource(&dsCadastro);
  dbgVarias.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  dbgVarias.SetReadOnly(false);
  AddColumns(dbgVarias, kColunasVarias);
  // The names come from the codes typed beside them, and FLG_FORA is switched by AlternaFora, so
  // none of the four is typed directly. ROTULO stays editable because the dose is entered through
  // it.
  for (const char* ro : {"DE_VACINA", "FLG_FORA", "DE_CAMPANHA", "MEDICO"})
    if (TColumn* c = dbgVarias.ColumnByField(ro)) c->ReadOnly = true;
  ConfiguraEventosGrid(dbgVarias);
  dbgVarias.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName != "FLG_FORA" || !cdsVac.Active()) return;
    a.ImageUrl = cdsVac.FieldByName("FLG_FORA").AsString() == "S" ? kImgAplicada : "imgs/fichas/unchecked.svg";
    a.Text = std::string();
  };
  dbgVarias.OnCellClick = [this](TColumn& c) {
    // Remembered because the key handler receives only the key: Backspace and Enter act according
    // to the last column clicked.
    colunaVarias_ = c.FieldName;
    if (c.FieldName == "FLG_FORA") AlternaFora();
  };
  dbgVarias.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgVariasKeyDown(Key); };
  sbIncluir.OnClick = [this](TComponent&) {
    // The toolbar button goes through the key handler, so button and key share one set of rules. A
    // local variable is needed because the handler takes the key by reference and may set it to 0.
    int k = vk::Insert;
    dbgVariasKeyDown(k);
  };
  sbExcluir.OnClick = [this](TComponent&) {
    int k = vk::Delete;
    dbgVariasKeyDown(k);
  };
  sbVacina.OnClick = [this](TComponent&) {
    // Puts the row in an editable state first, since the search methods return at once when cdsVac
    // isn't being edited. The three buttons below do the same.
    EditaOuIncluiItem(cdsVac);
    PesquisaVacina(true);
  };
  sbLote.OnClick = [this](TComponent&) {
    EditaOuIncluiItem(cdsVac);
    PesquisaLote();
  };
  sbCampanha.OnClick = [this](TComponent&) {
    EditaOuIncluiItem(cdsVac);
    PesquisaCampanha(true);
  };
  sbProfissional.OnClick = [this](TComponent&) {
    EditaOuIncluiItem(cdsVac);
    PesquisaProfissional();
  };
  btnCarteira.OnClick = [this](TComponent&) { PesquisaCarteira(); };

  // Searches.
  btnBusca_Paciente.OnClick = [this](TComponent&) { PesquisaPaciente(); };
  btnBusca_Paciente2.OnClick = [this](TComponent&) { PesquisaPaciente(); };
  Filtros.AposPaciente = [this] { btnPesquisaClick(); };
  btnBusca_Vacina.OnClick = [this](TComponent&) { PesquisaVacina(false); };
  btnBusca_Medico.OnClick = [this](TComponent&) { PesquisaProfissional(); };
  btnBusca_Lote.OnClick = [this](TComponent&) { PesquisaLote(); };
  btnBusca_Campanha.OnClick = [this](TComponent&) { PesquisaCampanha(false); };

  // Filters.
  Filtros.edControle.OnExit = [this](TComponent&) {
    // A control number is searched alone. The dates, patient and vaccine are cleared so that they
    // can't exclude the record; a date of 0 means no date. Leaving the field empty keeps the other
    // filters.
    if (Trim(Filtros.edControle.Text()).empty()) return;
    Filtros.edData1.SetDate(0);
    Filtros.edData2.SetDate(0);
    Filtros.edPaciente.SetText("");
    Filtros.edVacina.SetText("");
    btnPesquisaClick();
  };
  for (TEdit* e : {&Filtros.edControle, &Filtros.edPaciente, &Filtros.edVacina})
    e->OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
      if (Key == vk::Return) btnPesquisaClick();
    };

  btnPesquisa.OnClick = [this](TComponent&) {
    if (!Filtros.Valida()) return;
    btnPesquisaClick();
    dbgLista.SetFocus();
  };
  btnIncluir.OnClick = [this](TComponent&) {
    // Keeps the current patient for the new record, where OnNewRecord picks it up. A patient typed
    // in the filter replaces it afterwards, in AposInserir.
    if (cdsVac.Active() && !cdsVac.IsEmpty() && cdsVac.FieldByName("NMATRICULA").AsInteger() > 0)
      Matricula = cdsVac.FieldByName("NMATRICULA").AsInteger();
    btnIncluirClick();
  };
  btnAlterar.OnClick = [this](TComponent&) { AlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { ExcluirClick(); };
  btnImprimir.OnClick = [](TComponent&) { AbreTela({"", "frmRel_Vacinacao", 0}, "Relação de Vacinas Aplicadas"); };
  btnVacinas.OnClick = [this](TComponent&) {
    if (!cdsLista.Active() || cdsLista.IsEmpty()) return Mensagem("Nenhum registro foi selecionado!", 2);
    TPedidoTela p{"", "frmVacina_Paciente", 0};
    p.Com("vControle_Vacinacao", Variant("S")).Com("vNMatricula", cdsLista.FieldByName("NMATRICULA").Value());
    AbreTela(std::move(p), "Vacinas aplicadas/agendadas por paciente");
  };
  btnParametros.OnClick = [this](TComponent&) { Parametros(); };
  btnVoltar.OnClick = [this](TComponent&) { Voltar(); };
  // On the parameters page no record is being edited, so it only goes back. In the modes without a
  // list the pages aren't rearranged after cancelling.
  btnCancelar.OnClick = [this](TComponent&) {
    if (pgcPrincipal.ActivePage() == &tsParametros) return Voltar();
    btnCancelarClick();
    if (!SomenteInclusao()) VoltaDasAbas();
  };

  // The handler already in place is kept and called last, after the preferences are stored.
  // Dropping that call would skip the closing steps of the base screen.
  auto fecha = OnClose;
  OnClose = [this, fecha](TForm& f, TCloseAction& Action) {
    Tdm& d = dm();
    const int u = UsuarioVacinacao();
    // Loaded again because AoMostrar closed the preferences after reading them. The four values
    // are then set and written together by GravaPreferencias.
    d.CarregaPreferencias(u, kSecao);
    d.SetPreferencia("PERGUNTA_VARIAS", chPerguntaVarias.Checked() ? "TRUE" : "FALSE", kSecao, u);
    d.SetPreferencia("FOCAR_NAO_PERGUNTA", chFocarNao.Checked() ? "TRUE" : "FALSE", kSecao, u);
    d.SetPreferencia("UNIDADE_ATUAL", Filtros.chUnidadeAtual.Checked() ? "TRUE" : "FALSE", kSecao, u);
    d.SetPreferencia("AGENDADAS", chAgendadas.Checked() ? "TRUE" : "FALSE", kSecao, u);
    d.GravaPreferencias();
    cdsLisDose.Close();
    fecha(f, Action);
  };
}

TfrmControle_Vacinacao::~TfrmControle_Vacinacao() = default;

const TClasse_Base& TfrmControle_Vacinacao::Classe() const { return TVacina; }

TTextosCadastro TfrmControle_Vacinacao::Textos() const {
  return {.Acao = "Ate_Controle_Vacinacao",
          .CampoChave = "CONTROLE",
          .CampoNome = "DATA",
          .Relatorio = "controle_vacinacao",
          .Titulo = "Controle de Vacinação",
          .Colunas = {{"DATA", "Data", 22}, {"NOME", "Paciente", 70}, {"DE_VACINA", "Vacina", 60}, {"ROTULO", "Dose", 30}}};
}

std::string TfrmControle_Vacinacao::ListaTexto(const char* campo) { return ValorLista(campo); }

// Modes in which another screen opens this one for a single record. They have no list to return
// to, so VoltaDasAbas keeps its tab hidden. A new mode of this kind has to be added both here and
// in AbreSomenteInclusao.
bool TfrmControle_Vacinacao::SomenteInclusao() const {
  switch (Tag) {
    case 10:
    case 12:
    case 20:
    case 21:
    case 30:
    case 31: return true;
    default: return false;
  }
}

TComandoCadastro TfrmControle_Vacinacao::MontaPesquisa() {
  return PesquisaControleVacinacao(Filtros.Le(chAgendadas.Checked()));
}

// Restores the user's choices, then sets the default period, and only then applies what a calling
// screen asked for, so that the request wins over the stored preference.
void TfrmControle_Vacinacao::AoMostrar() {
  Tdm& d = dm();
  const int u = UsuarioVacinacao();
  d.CarregaPreferencias(u, kSecao);
  // With nothing stored, the question about several vaccines is on and the other three choices are
  // off. Case is ignored in the comparison.
  chPerguntaVarias.SetChecked(Utf8Upper(d.GetPreferencia("PERGUNTA_VARIAS", "TRUE")) == "TRUE");
  chFocarNao.SetChecked(Utf8Upper(d.GetPreferencia("FOCAR_NAO_PERGUNTA", "FALSE")) == "TRUE");
  Filtros.chUnidadeAtual.SetChecked(Utf8Upper(d.GetPreferencia("UNIDADE_ATUAL", "FALSE")) == "TRUE");
  chAgendadas.SetChecked(Utf8Upper(d.GetPreferencia("AGENDADAS", "FALSE")) == "TRUE");
  d.FechaPreferencias();
  // These two pages are never reached by clicking a tab: the code activates them when it needs
  // them.
  tsVarias.SetTabVisible(false);
  tsParametros.SetTabVisible(false);
  const DateParts hoje = DecodeDate(Date());
  // The default period runs from the first day of the month to today: opened on 17 March, it
  // covers 1 to 17 March.
  Filtros.edData1.SetDate(EncodeDate(hoje.year, hoje.month, 1));
  Filtros.edData2.SetDate(Date());
  // A card opens the list of its patient (all dates), with or without the scheduled doses.
  if (!vAgendadas.IsNull()) chAgendadas.SetChecked(vAgendadas.AsString() == "S");
  // Needs all three conditions: the normal mode, a value from the caller and a patient in the
  // filter. The return prevents a second search by the last line.
  if (Tag == 0 && !vAgendadas.IsNull() && !Trim(Filtros.edPaciente.Text()).empty()) {
    Filtros.edData1.SetDate(0);
    Filtros.edData2.SetDate(0);
    btnPesquisaClick();
    return;
  }
  // The list is filled at once only when scheduled doses are to be shown. Otherwise it waits for
  // the user to search.
  if (!SomenteInclusao() && chAgendadas.Checked()) btnPesquisaClick();
}

// --- the modes ---

void TfrmControle_Vacinacao::AbreSomenteInclusao() {
  // Opens an existing record for editing by one of two routes: through the list, searched by
  // control number, or straight into cdsVac. modoAlteracao_ lifts the origin and unit checks of
  // AlterarClick and PodeAlterar, which read the list row, and is turned off again afterwards so
  // that later edits are checked.
  auto abreParaAplicar = [this](bool porLista) {
    modoAlteracao_ = true;
    if (porLista) {
      Filtros.edControle.SetText(vControle.IsNull() ? std::string() : vControle.AsString());
      Filtros.edData1.SetDate(0);
      Filtros.edData2.SetDate(0);
      btnPesquisaClick();
    } else {
      // The order is fixed: the query can be replaced only while the dataset is closed, and the
      // CONTROLE parameter belongs to the new query.
      cdsVac.Close();
      cdsVac.SetCommandText(TVacina.Get_SQL(2));
      cdsVac.Params.ParamByName("CONTROLE").SetValue(vControle);
      cdsVac.Open();
      // Loaded here because this route doesn't go through the list, and AposAlterar needs the
      // doses to decide whether the dose control is shown.
      CarregaDoses(cdsVac.IsEmpty() ? Variant::Null() : cdsVac.FieldByName("CD_VACINA").Value());
    }
    AlterarClick();
    modoAlteracao_ = false;
  };
  switch (Tag) {
    case 10:
    case 30:
    case 31:
      abreParaAplicar(Tag == 10);
      // AlterarClick may have ended without opening the record for editing, and then nothing below
      // may be assigned.
      if (EditandoVac(cdsVac)) {
        cdsVac.FieldByName("FLG_OK").SetAsString("S");
        dbxFLG_OK.SetCaption("Aplicada");
        // A dose applied through modes 30 and 31 is credited to the current unit, not to the one
        // that scheduled it.
        if (Tag != 10) cdsVac.FieldByName("CD_UNIDADE").SetValue(UnidadeVacinacao());
        // Mode 30 fixes the patient and the vaccine; the user can fill in only the rest. Mode 31
        // leaves them open.
        if (Tag == 30)
          for (TControl* c :
               std::initializer_list<TControl*>{&dbeNMATRICULA, &btnBusca_Paciente, &dbeCD_VACINA, &btnBusca_Vacina})
            c->SetEnabled(false);
        chProxima.SetChecked(!cdsVac.FieldByName("PROXIMA_DOSE").IsNull());
        dbePROXIMA_DOSE.SetEnabled(chProxima.Checked());
      }
      break;
    case 12:
      // A number already in the filter takes precedence over the one passed by the caller. With
      // neither, no record is opened.
      if (Trim(Filtros.edControle.Text()).empty() && !vControle.IsNull()) Filtros.edControle.SetText(vControle.AsString());
      if (Trim(Filtros.edControle.Text()).empty()) break;
      modoAlteracao_ = true;
      Filtros.edData1.SetDate(0);
      Filtros.edData2.SetDate(0);
      btnPesquisaClick();
      AlterarClick();
      modoAlteracao_ = false;
      break;
    case 20:
    case 21:
      // Runs AposInserir first, so the values passed by the caller are assigned afterwards and
      // replace its defaults.
      btnIncluirClick();
      if (!EditandoVac(cdsVac)) break;
      if (Matricula > 0) cdsVac.FieldByName("NMATRICULA").SetAsInteger(Matricula);
      cdsVac.FieldByName("FLG_OK").SetAsString("S");
      // Must come before the dose: its OnChange loads the doses and shows the dose control, which
      // the next condition tests.
      if (!vVacina.IsNull() && !vVacina.IsEmpty()) cdsVac.FieldByName("CD_VACINA").SetValue(vVacina);
      if (Tag == 21 && !vDose.IsNull() && !vDose.IsEmpty() && dblDOSE.Visible()) {
        try {
          cdsVac.FieldByName("DOSE").SetValue(vDose);
        } catch (const std::exception&) {
          // a dose the vaccine lacks: left for the user
        }
      }
      // Mode 20 goes to the grid page. SaidaPaciente may cancel the insertion if the patient isn't
      // accepted; PostaLinhaNova then finds no row in insert state and does nothing.
      if (Tag == 20) {
        pgcPrincipal.SetActivePage(&tsVarias);
        SaidaPaciente();
        PostaLinhaNova();
      }
      break;
    default: break;
  }
}

// --- editing ---

void TfrmControle_Vacinacao::AposInserir() {
  // Hides what belonged to the record shown before. The situation panel is for existing records,
  // since a new one starts as applied.
  lblAlerta.SetVisible(false);
  lblAlerta2.SetVisible(false);
  lblFichaESUS.SetVisible(false);
  pnSituacao.SetVisible(false);
  cdsVac.FieldByName("DATA").SetValue(Variant::FromDate(Date()));
  cdsVac.FieldByName("FLG_OK").SetAsString("S");
  // Proposes the patient and vaccine of the filter. FiltroNumerico alone isn't enough, because
  // blank text has to be excluded too. Modes 20 and 21 are left out because their caller supplies
  // both.
  if (FiltroNumerico(Filtros.edPaciente.Text()) && !Trim(Filtros.edPaciente.Text()).empty() && Tag != 20 && Tag != 21)
    cdsVac.FieldByName("NMATRICULA").SetAsInteger(StrToIntSeguro(Trim(Filtros.edPaciente.Text())));
  if (FiltroNumerico(Filtros.edVacina.Text()) && !Trim(Filtros.edVacina.Text()).empty() && Tag != 20 && Tag != 21)
    cdsVac.FieldByName("CD_VACINA").SetAsInteger(StrToIntSeguro(Trim(Filtros.edVacina.Text())));
  pnNavegar.SetVisible(false);
  tsVisualizar.SetTabVisible(false);
  // With the tabs hidden, the user can't change page while the record is being inserted.
  tsCadastro.SetTabVisible(false);
  tsVarias.SetTabVisible(false);
  // The grid page is active while the question is asked. A yes stays on it and posts the first
  // row; a no, or no question at all, moves to the form page.
  pgcPrincipal.SetActivePage(&tsVarias);
  dbeNMATRICULA2.SetFocus();
  const bool pergunta = Tag != 20 && Tag != 21 && chPerguntaVarias.Checked();
  if (pergunta && MensagemConfirmacao("Deseja lançar várias vacinas para o mesmo paciente?", mtConfirmation, mbYesNo,
                                      chFocarNao.Checked()) == mrYes) {
    PostaLinhaNova();
    return;
  }
  pgcPrincipal.SetActivePage(&tsCadastro);
  // Brings the next date in line with its box: unticked, the date is disabled and cleared. It can
  // move the focus to that date, so the initial focus is set after it.
  MarcaProxima();
  if (Tag > 0 && dblDOSE.Visible()) dblDOSE.SetFocus();
  else dbeDATA.SetFocus();
}

void TfrmControle_Vacinacao::AlterarClick() {
  if (!modoAlteracao_ && ListaTexto("FLG_ORIGEM") == "E")
    return Mensagem("Essa aplicação foi registrada via complemento ESUS e não pode ser Alterada por aqui..", 2);
  btnAlterarClick();
}

// Lets only the unit that gave the dose change it. The check is skipped in the modes opened by
// other screens, where applying a dose scheduled elsewhere is expected.
bool TfrmControle_Vacinacao::PodeAlterar() {
  if (!modoAlteracao_ && Tag == 0 && ListaTexto("CD_UNIDADE") != UnidadeVacinacao().AsString()) {
    Mensagem("Essa aplicação foi realizada em outra unidade! Alteração não permitida na unidade atual...", 2);
    return false;
  }
  return true;
}

// Prepares the form for an existing record. The situation panel appears here, so that a scheduled
// dose can be marked as applied.
void TfrmControle_Vacinacao::AposAlterar() {
  pgcPrincipal.SetActivePage(&tsCadastro);
  pnSituacao.SetVisible(true);
  lblFichaESUS.SetVisible(false);
  const bool aplicada = cdsVac.FieldByName("FLG_OK").AsString() == "S";
  dbxFLG_OK.SetCaption(aplicada ? "Aplicada" : "Agendada");
  dbxFLG_OK.SetFontColor(aplicada ? clGreen : clNavy);
  // The box follows the stored date and nothing is calculated, so opening a record doesn't alter
  // its next dose.
  const bool proxima = !cdsVac.FieldByName("PROXIMA_DOSE").IsNull();
  chProxima.SetChecked(proxima);
  dbePROXIMA_DOSE.SetEnabled(proxima);
  AjustaCampoDose();
  if (Tag > 0 && dblDOSE.Visible()) dblDOSE.SetFocus();
  else dbeDATA.SetFocus();
}

// A row from an ESUS sheet has an empty cdsVac behind it (see ChaveRegistro), so the test for a
// selected record doesn't apply to it. PodeExcluir is asked instead, before the common deletion
// starts.
void TfrmControle_Vacinacao::ExcluirClick() {
  const bool linhaESUS = ListaTexto("FLG_ORIGEM") == "E";
  if (!linhaESUS && (!cdsVac.Active() || cdsVac.IsEmpty())) return Mensagem("Nenhum registro foi selecionado!", 2);
  if (linhaESUS && !PodeExcluir()) return;
  btnExcluirClick();
}

// Two refusals, in this order: a dose of another unit, then one tied to an encounter sheet. A
// sheet number blocks the deletion even in the dose's own unit.
bool TfrmControle_Vacinacao::PodeExcluir() {
  if (ListaTexto("CD_UNIDADE") != UnidadeVacinacao().AsString()) {
    Mensagem("Essa Aplicação foi realizada em outra Unidade! Exclusão não permitida na Unidade Atual...", 2);
    return false;
  }
  if (!ListaTexto("NFICHA").empty()) {
    Mensagem(
        "Este lançamento está vinculado a uma ficha de atendimento e não pode ser excluído!\n\nSe necessário, "
        "excluir pela tela \"Pós Consulta\" ou \"Fichas de Atendimento (ESUS)\"",
        2);
    return false;
  }
  return true;
}

std::string TfrmControle_Vacinacao::PerguntaExclusao() {
  return "Deseja excluir a vacinação nº " + Valor("CONTROLE") + " ?";
}

// Posts a row that is still blank, so that the grid has a real row to edit. The flag covers this
// one Post and is also reset when it fails; left on, it would let later rows skip the checks of
// BeforePost. Outside insert state the call does nothing, so it can be repeated.
void TfrmControle_Vacinacao::PostaLinhaNova() {
  if (!cdsVac.Active() || cdsVac.State() != dsInsert) return;
  linhaNova_ = true;
  try {
    cdsVac.Post();
  } catch (...) {
    linhaNova_ = false;
    throw;
  }
  linhaNova_ = false;
}

// Final check before saving. On the grid page it first posts the pending row and drops blank ones;
// the required fields are then tested in the order date, patient, vaccine, dose, stopping at the
// first one missing.
bool TfrmControle_Vacinacao::Verifica() {
  if (!cdsVac.Active()) return false;
  if (pgcPrincipal.ActivePage() == &tsVarias) {
    // The grid's rows left without a vaccine are dropped; the only one is asked for.
    if (EditandoVac(cdsVac)) cdsVac.Post();
    // Delete already moves to another row, so Next is called only when nothing was deleted. The
    // count keeps one row alive: of three blank rows two are deleted, and the third leads to the
    // message about the vaccine. With one filled row and two blank ones, only the filled one
    // remains.
    for (cdsVac.First(); !cdsVac.Eof() && cdsVac.RecordCount() > 1;) {
      if (cdsVac.FieldByName("CD_VACINA").IsNull()) cdsVac.Delete();
      else cdsVac.Next();
    }
    cdsVac.First();
    if (cdsVac.IsEmpty()) return false;
  }
  // Falha gets the control to return to. The grid page has none for a single field, so it receives
  // nullptr.
  if (DataVazia(cdsVac.FieldByName("DATA").AsString()))
    return Falha("A data do lançamento é obrigatória!", pgcPrincipal.ActivePage() == &tsVarias ? nullptr : &dbeDATA);
  if (Trim(cdsVac.FieldByName("NMATRICULA").AsString()).empty()) return Falha("O paciente é obrigatório!", nullptr);
  if (Trim(cdsVac.FieldByName("CD_VACINA").AsString()).empty()) return Falha("A vacina é obrigatória!", nullptr);
  // A dose is demanded only when the vaccine has doses registered. The grid is checked by the
  // label, which is what the user types there, and the form by the number.
  const bool temDoses = cdsLisDose.Active() && !cdsLisDose.IsEmpty();
  if (pgcPrincipal.ActivePage() == &tsVarias) {
    if (temDoses && Trim(cdsVac.FieldByName("ROTULO").AsString()).empty()) return Falha("A dose é obrigatória!", nullptr);
  } else if (dblDOSE.Visible() && temDoses && cdsVac.FieldByName("DOSE").IsNull()) {
    return Falha("A dose é obrigatória!", &dblDOSE);
  }
  // False keeps a next date the user typed. On the grid page the row is already posted, so the
  // call returns at once.
  AplicaProximaDose(false);
  return true;
}

// With an empty list, the period is set to the date of the saved record so that a search can show
// it: a dose dated 10 May gives a filter from 10 May to 10 May. A list with rows keeps its filter.
void TfrmControle_Vacinacao::AposSalvarComSucesso() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    const Variant data = cdsVac.Active() && !cdsVac.IsEmpty() ? cdsVac.FieldByName("DATA").Value() : Variant::Null();
    if (!data.IsNull()) {
      Filtros.edData1.SetDate(data.AsDateTime());
      Filtros.edData2.SetDate(data.AsDateTime());
    }
  }
}

// After a failed save the page stays as it is, so the user can correct the record.
void TfrmControle_Vacinacao::AposSalvar(bool Salvou) {
  if (Salvou) VoltaDasAbas();
}

// Undoes the page changes made by inserting, editing and the parameters. The form is the page to
// return to in the modes without a list, and the list page in the others.
void TfrmControle_Vacinacao::VoltaDasAbas() {
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(!SomenteInclusao());
  tsVarias.SetTabVisible(false);
  tsParametros.SetTabVisible(false);
  pnSituacao.SetVisible(false);
  pgcPrincipal.SetActivePage(SomenteInclusao() ? &tsCadastro : &tsVisualizar);
}

// A sheet line's number is no control number of the local doses: its record is
// left empty rather than read by that number.
Variant TfrmControle_Vacinacao::ChaveRegistro(const std::string& Chave) {
  return ListaTexto("FLG_ORIGEM") == "E" ? Variant::Null() : TTelaCadastro::ChaveRegistro(Chave);
}

void TfrmControle_Vacinacao::AposRolar() {
  const bool esus = ListaTexto("FLG_ORIGEM") == "E";
  lblFichaESUS.SetVisible(esus);
  if (esus) {
    // The sheet line is the encounter's: shown as it is, no local record behind it
    // (the record was opened empty, see ChaveRegistro).
    lblFichaESUS.SetCaption("Aplicação registrada via complemento ESUS na ficha de atendimento nº " + ListaTexto("NFICHA") +
                            " (" + ListaTexto("NOMEFANTASIA") + "):\n" + ListaTexto("DATA") + " - " + ListaTexto("NOME") +
                            " - " + ListaTexto("DE_VACINA") + " - " + ListaTexto("ROTULO") + " - Lote " +
                            ListaTexto("LOTE"));
    // Closed so that the doses of the previous row don't remain. The methods that use the list
    // test Active first and treat a closed one as no doses.
    cdsLisDose.Close();
    return;
  }
  CarregaDoses(cdsVac.Active() && !cdsVac.IsEmpty() ? cdsVac.FieldByName("CD_VACINA").Value() : Variant::Null());
  AjustaCampoDose();
}

// --- rules of the record ---

void TfrmControle_Vacinacao::CarregaDoses(const Variant& Vacina) { CarregaDosesVacina(cdsLisDose, Vacina); }

// Shows the dose control only for vaccines with doses and lets the vaccine's name take its place
// otherwise. The name starts at 114: with 400 it ends at 514, just before the dose control at 520,
// and with 610 it ends at 724, past that control's right edge at 720. With the dose list closed
// nothing changes.
void TfrmControle_Vacinacao::AjustaCampoDose() {
  if (!cdsLisDose.Active()) return;
  const bool temDoses = !cdsLisDose.IsEmpty();
  dblDOSE.SetVisible(temDoses);
  lblDOSE.SetVisible(temDoses);
  dbeDE_VACINA.SetWidth(temDoses ? 400 : 610);
  if (!temDoses) {
    // A dose left from the previous vaccine would not exist in the new one. The test for null
    // avoids changing a record that has no dose.
    if (EditandoVac(cdsVac) && !cdsVac.FieldByName("DOSE").IsNull()) cdsVac.FieldByName("DOSE").Clear();
    dbeLOTE.SetFocus();
  } else {
    dblDOSE.SetFocus();
  }
}

// Gathers the dose, number of doses, interval and date, and lets ProximaDose decide whether a next
// dose is due and when. For dose 1 of 3 with an interval of 60, it receives 1, 3, 60 and the date
// of the record. Sobrescreve says whether a next date already present is ignored or passed on as
// typed.
void TfrmControle_Vacinacao::AplicaProximaDose(bool Sobrescreve) {
  if (!EditandoVac(cdsVac)) return;
  int intervalo = 0;
  const int dose = InteiroCampoVac(cdsVac, "DOSE");
  if (cdsLisDose.Active() && dose > 0 && cdsLisDose.Locate("DOSE", Variant(dose)))
    intervalo = InteiroCampoVac(cdsLisDose, "INTERVALO");
  TField& prox = cdsVac.FieldByName("PROXIMA_DOSE");
  // 0 stands for no date, here and for the date of the dose below.
  const TDateTime digitada = Sobrescreve || prox.IsNull() ? 0 : prox.AsDateTime();
  const TDateTime data = cdsVac.FieldByName("DATA").IsNull() ? 0 : cdsVac.FieldByName("DATA").AsDateTime();
  const TProximaDose p = ProximaDose(dose, InteiroCampoVac(cdsVac, "QTD_DOSES"), intervalo, data, digitada);
  chProxima.SetChecked(p.Agendar);
  dbePROXIMA_DOSE.SetEnabled(p.Agendar);
  // Three outcomes: no next dose clears the date; a calculated date is stored only if it differs;
  // a next dose without a date leaves the field alone with its box ticked, for the user to fill
  // in.
  if (!p.Agendar) {
    if (!prox.IsNull()) prox.Clear();
  } else if (p.Data > 0 && (prox.IsNull() || prox.AsDateTime() != p.Data)) {
    prox.SetValue(Variant::FromDate(p.Data));
  }
}

// Ticking only enables the date and moves to it, without proposing one. Unticking clears it, so
// that a hidden intention to schedule isn't saved.
void TfrmControle_Vacinacao::MarcaProxima() {
  const bool marcado = chProxima.Checked();
  dbePROXIMA_DOSE.SetEnabled(marcado);
  if (marcado) {
    dbePROXIMA_DOSE.SetFocus();
  } else if (EditandoVac(cdsVac) && !cdsVac.FieldByName("PROXIMA_DOSE").IsNull()) {
    cdsVac.FieldByName("PROXIMA_DOSE").Clear();
  }
}

// Fills the labels of both pages together, so it doesn't matter which one is showing. Outside
// editing, or without an alert, both are hidden and emptied.
void TfrmControle_Vacinacao::MostraAlertas() {
  const bool mostra = EditandoVac(cdsVac) && !Trim(cdsVac.FieldByName("ALERTA").AsString()).empty();
  const std::string texto = mostra ? "Alertas / Informações Importantes: " + cdsVac.FieldByName("ALERTA").AsString() : "";
  lblAlerta.SetVisible(mostra);
  lblAlerta2.SetVisible(mostra);
  lblAlerta.SetCaption(texto);
  lblAlerta2.SetCaption(texto);
}

void TfrmControle_Vacinacao::SaidaPaciente() {
  if (!EditandoVac(cdsVac)) return;
  if (!SaidaPacienteVacinacao(cdsVac)) {
    // Goes through the button rather than just cancelling the dataset, so that the pages are
    // restored as well.
    btnCancelar.Click();
    return;
  }
  MostraAlertas();
}

// --- searches ---

void TfrmControle_Vacinacao::PesquisaPaciente() {
  if (!EditandoVac(cdsVac)) return;
  // Called directly because choosing another patient doesn't change the dataset's state, and the
  // OnStateChange handler wouldn't run.
  if (EscolhePacienteVacinacao(cdsVac)) MostraAlertas();
}

// Assigning the code runs the OnChange of CD_VACINA, which loads the doses. The form page also
// allows opening the vaccine screen from the search and then adjusts the dose control.
void TfrmControle_Vacinacao::PesquisaVacina(bool Grade) {
  if (!EditandoVac(cdsVac)) return;
  if (Grade) {
    PesquisaCampo("Vacinas", "CADVACINA", "CD_VACINA", "DE_VACINA", cdsVac.FieldByName("CD_VACINA"));
  } else {
    dbeCD_VACINA.SetFocus();
    PesquisaCampoNovo("Vacinas", "CADVACINA", "CD_VACINA", "DE_VACINA", cdsVac.FieldByName("CD_VACINA"), "TfrmVacina");
    AjustaCampoDose();
  }
}

void TfrmControle_Vacinacao::PesquisaLote() {
  if (!EditandoVac(cdsVac)) return;
  TPedidoTela p{"", "frmPesq_Lote_Vacina", 0};
  p.Com("VACINA", Variant(Trim(cdsVac.FieldByName("CD_VACINA").AsString())));
  TResultadoTela r = AbreTela(std::move(p), "Localizando Lotes");
  if (r.ModalResult != mrOk) return;
  // The vaccine is assigned only if the lot belongs to another one, because the assignment reloads
  // the doses and moves the focus. Lot and validity follow.
  if (!r.Valor("CD_VACINA").IsNull() && cdsVac.FieldByName("CD_VACINA").AsString() != r.Valor("CD_VACINA").AsString())
    cdsVac.FieldByName("CD_VACINA").SetValue(r.Valor("CD_VACINA"));
  cdsVac.FieldByName("LOTE").SetValue(r.Valor("LOTE"));
  cdsVac.FieldByName("LOTE_VALIDADE").SetValue(r.Valor("VALIDADE"));
}

void TfrmControle_Vacinacao::PesquisaCampanha(bool Grade) {
  if (!EditandoVac(cdsVac)) return;
  if (Grade) {
    PesquisaCampoNovo("Campanha", "VACINA_CAMPANHA", "CD_CAMPANHA", "DE_CAMPANHA", cdsVac.FieldByName("CD_CAMPANHA"),
                      "TfrmVacina_Campanha");
  } else {
    PesquisaCampoNovo("Campanha de Vacinas", "VACINA_CAMPANHA", "CD_CAMPANHA", "DE_CAMPANHA",
                      cdsVac.FieldByName("CD_CAMPANHA"), "TfrmVacina_Campanha");
  }
}

void TfrmControle_Vacinacao::PesquisaProfissional() {
  if (!EditandoVac(cdsVac)) return;
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  p.Com("UNIDADE", Variant("A"));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
  // The assignment runs the same lookup and alert as a typed code.
  if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
    cdsVac.FieldByName("CD_MEDICO").SetValue(r.Valor("CD_MEDICO"));
}

// Takes a dose chosen on the national card and translates it to the local tables: first the
// vaccine by its CD_PNI_VACINA, then the dose by its CD_PNI_DOSE within that vaccine. It also
// works on a row that isn't being edited yet, provided it has a patient.
void TfrmControle_Vacinacao::PesquisaCarteira() {
  if (!EditandoVac(cdsVac) && !(cdsVac.Active() && !cdsVac.IsEmpty())) return;
  const std::string paciente = Trim(cdsVac.FieldByName("NMATRICULA").AsString());
  if (paciente.empty()) return Mensagem("Primeiro informe o paciente!", 2);
  TPedidoTela p{"", "frmCarteira_Nacional", 1};
  p.Com("NMATRICULA", Variant(StrToIntSeguro(paciente)));
  TResultadoTela r = AbreTela(std::move(p), "Carteira de Vacinação");
  // A cancelled screen, or a choice without a dose, ends without a message and without touching
  // the record.
  if (r.ModalResult != mrOk || r.Valor("DE_DOSE").IsNull() || Trim(r.Valor("DE_DOSE").AsString()).empty()) return;
  TParams q;
  q.CreateParam("CD_PNI_VACINA").SetValue(r.Valor("CD_VACINA"));
  TClientDataSet v{nullptr, "cdsVacinaCompativel"};
  // Several local vaccines can share one national code, and the lowest local code is taken: of 12
  // and 40, it is 12.
  v.SetData(
      RetornaDadosSQL("SELECT FIRST 1 CD_VACINA FROM CADVACINA WHERE CD_PNI_VACINA = :CD_PNI_VACINA ORDER BY CD_VACINA", q));
  if (!v.Active() || v.IsEmpty()) return Mensagem("Não foi encontrada vacina compatível!", 2);
  // Editing starts only once a vaccine was found, so an unsuccessful search leaves the row
  // unchanged.
  EditaOuIncluiItem(cdsVac);
  // Comes before the dose because it reloads cdsLisDose, where the dose is looked up below. If no
  // dose matches, the vaccine stays and the dose is left to the user.
  cdsVac.FieldByName("CD_VACINA").SetValue(v.FieldByName("CD_VACINA").Value());
  TParams d;
  d.CreateParam("CD_VACINA").SetValue(v.FieldByName("CD_VACINA").Value());
  d.CreateParam("CD_PNI_DOSE").SetValue(r.Valor("CD_DOSE"));
  TClientDataSet dose{nullptr, "cdsDoseCompativel"};
  dose.SetData(
      RetornaDadosSQL("SELECT FIRST 1 DOSE FROM CADVACINA_DOSES WHERE CD_VACINA = :CD_VACINA AND CD_PNI_DOSE = "
                      ":CD_PNI_DOSE ORDER BY DOSE",
                      d));
  if (dose.Active() && !dose.IsEmpty() && cdsLisDose.Active() && cdsLisDose.Locate("DOSE", dose.FieldByName("DOSE").Value()))
    cdsVac.FieldByName("DOSE").SetValue(dose.FieldByName("DOSE").Value());
}

// --- the grid of several records ---

void TfrmControle_Vacinacao::AlternaFora() {
  if (!cdsVac.Active() || pgcPrincipal.ActivePage() != &tsVarias) return;
  EditaOuIncluiItem(cdsVac);
  TField& f = cdsVac.FieldByName("FLG_FORA");
  // Anything other than S, an empty value included, becomes S.
  f.SetAsString(f.AsString() == "S" ? "N" : "S");
}

// Handles the keys special to this grid first and hands the others to TeclaItens. Key is set to 0
// once used, so that it isn't processed again.
void TfrmControle_Vacinacao::dbgVariasKeyDown(int& Key) {
  if (!cdsVac.Active() || pgcPrincipal.ActivePage() != &tsVarias) return;
  if (Key == vk::F1 + 2) {  // F3
    PesquisaCarteira();
    Key = 0;
    return;
  }
  if (Key == vk::F1 + 6) {  // F7
    EditaOuIncluiItem(cdsVac);
    PesquisaCampanha(true);
    Key = 0;
    return;
  }
  // Backspace empties the whole cell, but only in these three optional columns. In the others the
  // key is left alone for normal editing.
  if (Key == vk::Back) {
    const std::string& c = colunaVarias_;
    if (c == "PROXIMA_DOSE" || c == "CD_MEDICO" || c == "CD_CAMPANHA") {
      EditaOuIncluiItem(cdsVac);
      cdsVac.FieldByName(c).Clear();
      Key = 0;
    }
    return;
  }
  if (Key == vk::Return) {
    if (colunaVarias_ == "FLG_FORA") {
      AlternaFora();
      Key = 0;
    }
    return;
  }
  TeclaItens(cdsVac, Key,
             {.Incluir =
                  [this] {
                    // Goes through BeforePost: a row being edited without a vaccine aborts here,
                    // and no new row is added below it.
                    if (EditandoVac(cdsVac)) cdsVac.Post();
                    if (!cdsVac.IsEmpty() && cdsVac.FieldByName("NMATRICULA").AsInteger() > 0)
                      Matricula = cdsVac.FieldByName("NMATRICULA").AsInteger();
                    // The AfterInsert handler posts the new row at once, with the patient taken
                    // from Matricula.
                    cdsVac.Append();
                  },
              .Excluir =
                  [this] {
                    // The last row is emptied instead of deleted, so the grid keeps one row with
                    // its patient and date to go on from.
                    if (cdsVac.RecordCount() >= 2) {
                      cdsVac.Delete();
                      return;
                    }
                    EditaOuIncluiItem(cdsVac);
                    for (const char* campo : {"CD_VACINA", "CD_CAMPANHA", "CD_MEDICO", "ROTULO", "DOSE", "PROXIMA_DOSE"})
                      cdsVac.FieldByName(campo).Clear();
                  },
              .F2 =
                  [this] {
                    EditaOuIncluiItem(cdsVac);
                    PesquisaVacina(true);
                  },
              .F4 =
                  [this] {
                    EditaOuIncluiItem(cdsVac);
                    PesquisaLote();
                  },
              .F8 =
                  [this] {
                    EditaOuIncluiItem(cdsVac);
                    PesquisaProfissional();
                  }});
}

// --- parameters ---

void TfrmControle_Vacinacao::Parametros() {
  tsVisualizar.SetTabVisible(false);
  tsCadastro.SetTabVisible(false);
  tsVarias.SetTabVisible(false);
  tsParametros.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsParametros);
  pnNavegar.SetVisible(false);
  // Called before the buttons are set, so that the states chosen below are the ones that remain.
  // Save and Cancel have no use here: the choices are stored when the screen closes.
  ModoEdicao(*this);
  btnSalvar.SetEnabled(false);
  btnCancelar.SetEnabled(false);
  btnSair.SetEnabled(true);
}

// Restores the pages before returning to browsing mode. The parameters aren't written at this
// point; they stay in the check boxes until OnClose.
void TfrmControle_Vacinacao::Voltar() {
  VoltaDasAbas();
  ModoConsulta(*this);
  MostraNavegacao();
}

}  // namespace vel
