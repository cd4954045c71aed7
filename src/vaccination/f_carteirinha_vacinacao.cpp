/*
 * Shows and prints a patient's vaccinations for one vaccine group on a fixed grid of 16 columns by
 * 5 dose rows. The state lives in slots_, one entry per grid position: MontaGrade names the
 * vaccines there and CarregaVacinas adds the patient's applications. The grid cells hold only
 * position numbers, through which drawing, the detail panel and the double click find their slot.
 * A change of group or patient goes through CarregaVacinas, which rebuilds everything. The group
 * list must be filled before that, because without a chosen group the slots stay blank.
 */
#include "vaccination/f_carteirinha_vacinacao.h"

#include "data/u_executa_sql.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadvacina.h"
#include "model/u_classe_cadvacina_grupo.h"
#include "model/u_classe_vacina.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"
#include "carteira_vacina_template.h"
#include "vaccination/u_carteira_vacinacao.h"

namespace vel {

TfrmCarteirinha_Vacinacao& frmCarteirinha_Vacinacao() { return SessionInstance<TfrmCarteirinha_Vacinacao>(); }

namespace {

// The grid and the detail panel start hidden; CarregaVacinas shows them once a patient is loaded.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmCarteirinha_Vacinacao", .Bounds = {0, 0, 1110, 560}, .Caption = ".: Carteira de Vacinação"},
    {.Name = "pnPaciente", .Align = alTop, .Height = 56},
    {.Name = "lblGRUPO", .Parent = "pnPaciente", .Bounds = {660, 4, 100, 17}},
    {.Name = "cbGRUPO_VACINA", .Parent = "pnPaciente", .Bounds = {660, 22, 250, 24}},
    {.Name = "pnLegenda", .Align = alTop, .Height = 26},
    {.Name = "lblVacinas",
     .Parent = "pnLegenda",
     .Bounds = {8, 4, 200, 17},
     .Hint = "\"duplo clique\" sobre a Dose para lançamento... ",
     .FontBold = true},
    {.Name = "lblAplicada", .Parent = "pnLegenda", .Bounds = {700, 4, 80, 17}, .FontBold = true, .FontColor = clGreen},
    {.Name = "lblAgendada", .Parent = "pnLegenda", .Bounds = {790, 4, 80, 17}, .FontBold = true, .FontColor = clNavy},
    {.Name = "lblAtrasada", .Parent = "pnLegenda", .Bounds = {880, 4, 80, 17}, .FontBold = true, .FontColor = clRed},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnVerLancamentos", .Parent = "pnBotoes", .Bounds = {8, 8, 140, 28}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {760, 8, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {870, 8, 100, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {980, 8, 100, 28}},
    {.Name = "pnDetalhe", .Align = alBottom, .Height = 50, .Visible = false},
    {.Name = "lblDetVacina", .Parent = "pnDetalhe", .Bounds = {8, 4, 520, 17}},
    {.Name = "lblDetLocal", .Parent = "pnDetalhe", .Bounds = {540, 4, 520, 17}},
    {.Name = "lblDetProfissional", .Parent = "pnDetalhe", .Bounds = {8, 26, 520, 17}},
    {.Name = "lblDetCampanha", .Parent = "pnDetalhe", .Bounds = {540, 26, 520, 17}},
    {.Name = "dbgCarteira", .Align = alClient, .Visible = false},
};

// Shorthand for the text of a field.
std::string Campo(const TDataSet& ds, const char* f) { return ds.FieldByName(f).AsString(); }

}  // namespace

TfrmCarteirinha_Vacinacao::TfrmCarteirinha_Vacinacao(TComponent* owner)
    : TForm(owner, "frmCarteirinha_Vacinacao"),
      ppCarteira_("Carteira", cdsCarteira),
      ppPaciente_("Paciente", Paciente.cdsPaciente) {
  ApplyLayout(*this, kLayout);
  Paciente.Dispoe();
  cbGRUPO_VACINA.SetStyle(csDropDownList);
  // Another group means other vaccines and applications, so the slots are rebuilt in full.
  cbGRUPO_VACINA.OnChange = [this](TComponent&) { CarregaVacinas(); };
  dsGrid.SetDataSet(&cdsGrid);
  dsGrid.AutoEdit = false;
  dbgCarteira.SetDataSource(&dsGrid);
  dbgCarteira.SetReadOnly(true);
  dbgCarteira.SetOptions(0);
  // Sixteen untitled columns; the names and the count must match the SQL and the loops in
  // CarregaVacinas.
  for (int c = 1; c <= 16; ++c) dbgCarteira.AddColumn("COL" + std::to_string(c), "", 67);
  dbgCarteira.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& Col, TCellAttribs& a) { DesenhaCelula(Col, a); };
  dbgCarteira.OnCellClick = [this](TColumn& Col) { CelulaClick(Col); };
  dbgCarteira.OnDblClick = [this](TComponent&) { GradeDblClick(); };
  Paciente.AoCarregar = [this] { CarregaVacinas(); };
  // The same call serves a refused patient: it clears the slots and, finding no patient loaded,
  // hides the grid and the detail panel.
  Paciente.AoRecusar = [this] { CarregaVacinas(); };
  btnVerLancamentos.OnClick = [this](TComponent&) { VerLancamentos(); };
  btnCancelar.OnClick = [this](TComponent&) { Close(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  // The key must match the one in Imprimir, or a layout saved here would not be used for the
  // print.
  btnLayout.OnClick = [this](TComponent&) {
    AbreGerenciadorLayout(*this, "VEL_CART_VACINA", "Relação de Carteira de Vacina", repCarteira, repCarteira);
  };
  repCarteira.AddPipeline(ppCarteira_);
  repCarteira.AddPipeline(ppPaciente_);
  repCarteira.SetTemplateOriginal(std::string(carteira_vacina_template()));
  // The groups come first: CarregaVacinas needs a selected item to know which vaccines to place.
  OnShow = [this](TComponent&) {
    CarregaGrupos();
    CarregaVacinas();
  };
}

TfrmCarteirinha_Vacinacao::~TfrmCarteirinha_Vacinacao() = default;

// Fills the combo box and GRUPO side by side, so the item index also finds the group code. It runs
// once: when the form is shown again, the existing items and the user's choice are kept.
void TfrmCarteirinha_Vacinacao::CarregaGrupos() {
  if (!cbGRUPO_VACINA.Items().empty()) return;
  GRUPO.clear();
  TClientDataSet g{nullptr, "cdsAux"};
  g.SetData(RetornaDadosSQL(TCadvacina.Get_SQL(6)));
  // "GERAL" is offered only when the query's total is above zero. Its code "0" is a marker, which
  // MontaGrade and CarregaVacinas turn into a search for vaccines without a group.
  if (g.FieldByName("TOTAL").AsInteger() > 0) {
    cbGRUPO_VACINA.AddItem("GERAL");
    GRUPO.push_back("0");
  }
  g.SetData(RetornaDadosSQL(TCadvacina_grupo.Get_SQL(0)));
  for (g.First(); !g.Eof(); g.Next()) {
    cbGRUPO_VACINA.AddItem(Campo(g, "DE_CADVACINA_GRUPO"));
    GRUPO.push_back(Campo(g, "CD_CADVACINA_GRUPO"));
  }
  if (!GRUPO.empty()) cbGRUPO_VACINA.SetItemIndex(0);
  // With a single group, or none, there is nothing to choose.
  cbGRUPO_VACINA.SetEnabled(GRUPO.size() > 1);
}

// The 80 slots, with the group's vaccines at their positions.
void TfrmCarteirinha_Vacinacao::MontaGrade() {
  // Also drops the patient's data held in the slots, so the applications have to be filled in
  // after this.
  slots_.clear();
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 16; ++j) {
      TSlot s;
      // Column times ten plus dose row: column 3, dose 2 gives 32, and column 16, dose 5 gives
      // 165. The last digit is the dose row. CarregaVacinas fills the grid with the same formula;
      // the two must change together.
      s.Posicao = j * 10 + i;
      slots_.push_back(std::move(s));
    }
  const int item = cbGRUPO_VACINA.ItemIndex();
  // Without a selected group the 80 slots remain, all blank.
  if (item < 0 || item >= static_cast<int>(GRUPO.size())) return;
  TParams p;
  std::string sql = TCadvacina.Get_SQL(5);
  // Vaccines without a group have a null code, which an equality test would never match, hence the
  // separate condition.
  if (GRUPO[static_cast<size_t>(item)] == "0") {
    sql += " WHERE D.ATIVO = 'S' AND V.CD_CADVACINA_GRUPO IS NULL ";
  } else {
    sql += " WHERE D.ATIVO = 'S' AND V.CD_CADVACINA_GRUPO = :CD_CADVACINA_GRUPO";
    p.CreateParam("CD_CADVACINA_GRUPO").SetAsInteger(std::stoi(GRUPO[static_cast<size_t>(item)]));
  }
  TClientDataSet v{nullptr, "cdsAux"};
  v.SetData(RetornaDadosSQL(sql, p));
  for (v.First(); !v.Eof(); v.Next()) {
    // The column is the vaccine's order in its group or, when that is null, the vaccine code
    // itself.
    const int coluna = v.FieldByName("ORDEM_GRUPO").IsNull() ? v.FieldByName("CD_VACINA").AsInteger()
                                                             : v.FieldByName("ORDEM_GRUPO").AsInteger();
    // A vaccine without a registered dose is placed on the first dose row.
    const int dose = v.FieldByName("DOSE").IsNull() ? 1 : v.FieldByName("DOSE").AsInteger();
    const int pos = PosicaoGrupo(coluna, dose);
    // The first vaccine to reach a position keeps it; a later one with the same column and dose is
    // not shown. A position outside the 80 slots matches none, and that vaccine is left out.
    for (TSlot& s : slots_)
      if (s.Posicao == pos && s.Vacina.empty()) {
        s.Vacina = Campo(v, "DE_VACINA");
        s.CdVacina = v.FieldByName("CD_VACINA").AsInteger();
        s.Dose = dose;
      }
  }
}

// The single refresh of the screen: slots, applications, grid, detail panel. Without a patient or
// a group it still rebuilds the slots, but reads no applications.
void TfrmCarteirinha_Vacinacao::CarregaVacinas() {
  MontaGrade();
  const int item = cbGRUPO_VACINA.ItemIndex();
  if (Paciente.Carregado() && item >= 0 && item < static_cast<int>(GRUPO.size())) {
    TParams p;
    p.CreateParam("NMATRICULA").SetAsInteger(Paciente.Matricula());
    std::string sql = TVacina.Get_SQL(6);
    // The same two cases as in MontaGrade, so the applications belong to the group whose vaccines
    // were placed.
    if (GRUPO[static_cast<size_t>(item)] == "0") {
      sql += " AND (V.CD_CADVACINA_GRUPO IS NULL) ";
    } else {
      sql += " AND (V.CD_CADVACINA_GRUPO = :CD_CADVACINA_GRUPO)";
      p.CreateParam("CD_CADVACINA_GRUPO").SetAsInteger(std::stoi(GRUPO[static_cast<size_t>(item)]));
    }
    // In date and number order: the earliest dose fills a slot two rows share.
    sql += " ORDER BY AV.DATA, AV.CONTROLE";
    TClientDataSet a{nullptr, "cdsAux"};
    a.SetData(RetornaDadosSQL(sql, p));
    // Marks taken slots, in step with slots_. The date cannot serve for this: a row with a null
    // date leaves Data empty and yet holds the slot.
    std::vector<bool> cheio(slots_.size());
    for (a.First(); !a.Eof(); a.Next()) {
      // Text that is not a number gives 0, and since positions start at 11 such a row fills no
      // slot.
      const int pos = std::atoi(Campo(a, "POSICAO").c_str());
      for (size_t k = 0; k < slots_.size(); ++k) {
        TSlot& s = slots_[k];
        if (s.Posicao != pos || cheio[k]) continue;
        cheio[k] = true;
        s.Data = a.FieldByName("DATA").IsNull() ? std::string() : DateToStr(a.FieldByName("DATA").AsDateTime());
        s.Lote = Campo(a, "LOTE");
        s.FlgOk = Campo(a, "FLG_OK");
        // Kept so that a double click can open this very record.
        s.Controle = a.FieldByName("CONTROLE").AsInteger();
        s.Local = Campo(a, "NOMEFANTASIA");
        s.Medico = Campo(a, "MEDICO");
        s.Campanha = Campo(a, "DE_CAMPANHA");
        s.NumeroCr = Campo(a, "NUMEROCR");
      }
    }
  }
  // Done once, because the cells hold positions and not data: the numbers are the same for all
  // groups and patients. The row of nulls only supplies the fields and is deleted.
  if (!cdsGrid.Active()) {
    std::string sql = "SELECT ";
    for (int c = 1; c <= 16; ++c) sql += std::string(c > 1 ? ", " : "") + "CAST(NULL AS INTEGER) AS COL" + std::to_string(c);
    cdsGrid.SetData(RetornaDadosSQL(sql + " FROM RDB$DATABASE"));
    cdsGrid.First();
    cdsGrid.Delete();
    for (int r = 1; r <= 5; ++r) {
      cdsGrid.Append();
      for (int c = 1; c <= 16; ++c) cdsGrid.FieldByName("COL" + std::to_string(c)).SetAsInteger(c * 10 + r);
      cdsGrid.Post();
    }
  }
  // The grid's data did not change, only slots_ did, so a redraw has to be asked for.
  dbgCarteira.Refresh();
  cdsGrid.First();
  // Position 11 is the first column and first dose, in line with the move to the first record.
  atual_ = 11;
  dbgCarteira.SetVisible(Paciente.Carregado());
  pnDetalhe.SetVisible(Paciente.Carregado());
  MostraDetalhe();
}

// Gives nullptr for an unknown position. The pointer refers into slots_ and is no longer valid
// after MontaGrade runs.
const TfrmCarteirinha_Vacinacao::TSlot* TfrmCarteirinha_Vacinacao::Slot(int Posicao) const {
  for (const TSlot& s : slots_)
    if (s.Posicao == Posicao) return &s;
  return nullptr;
}

// With no slot at the position, the labels keep their titles with no text after them.
void TfrmCarteirinha_Vacinacao::MostraDetalhe() {
  const TSlot* s = Slot(atual_);
  lblDetVacina.SetCaption("Vacina: " + (s ? s->Vacina : std::string()));
  lblDetLocal.SetCaption("Local: " + (s ? s->Local : std::string()));
  lblDetProfissional.SetCaption("Profissional: " + (s ? s->Medico : std::string()));
  lblDetCampanha.SetCaption("Campanha: " + (s ? s->Campanha : std::string()));
}

// The current record gives the row and the clicked column the rest; their cell holds the position.
void TfrmCarteirinha_Vacinacao::CelulaClick(TColumn& Col) {
  if (!cdsGrid.Active() || cdsGrid.IsEmpty()) return;
  atual_ = cdsGrid.FieldByName(Col.FieldName).AsInteger();
  MostraDetalhe();
}

void TfrmCarteirinha_Vacinacao::DesenhaCelula(TColumn& Col, TCellAttribs& a) {
  if (!cdsGrid.Active()) return;
  // Grey without a patient; otherwise the female colour for "F" and the male colour for any other
  // value.
  const unsigned fundo = !Paciente.Carregado()                                        ? 0xC0C0C0u
                         : Paciente.cdsPaciente.FieldByName("SEXO").AsString() == "F" ? kCorCartaoFeminino
                                                                                      : kCorCartaoMasculino;
  const TSlot* s = Slot(cdsGrid.FieldByName(Col.FieldName).AsInteger());
  a.ImageUrl =
      UrlFigura(s ? FiguraSlotGrupo({s->Vacina, s->Data, s->Lote, s->FlgOk}, fundo, Date()) : report::Picture(65, 60));
  a.Picture = true;
}

// What happens depends on the slot: a scheduled dose opens its record, an empty one starts an
// entry for that vaccine and dose, and one already applied does nothing.
void TfrmCarteirinha_Vacinacao::GradeDblClick() {
  // The text is tested as well: if the user cleared the field, the patient still loaded behind it
  // is not used.
  if (Trim(Paciente.edPaciente.Text()).empty() || !Paciente.Carregado())
    return Mensagem("Primeiro selecione um paciente!", 2);
  const TSlot* s = Slot(atual_);
  // A position without a vaccine in this group has nothing to enter.
  if (!s || s->Vacina.empty()) return;
  if (!s->Data.empty() && DoseAgendada(s->FlgOk)) {
    TPedidoTela p{"", "frmControle_Vacinacao", 31};
    p.Com("CONTROLE", Variant(s->Controle));
    AbreTela(std::move(p), "Controle de Vacinação");
  } else if (s->Data.empty()) {
    // The vaccine and the dose go as two numbers (a code of several digits stays whole).
    TPedidoTela p{"", "frmControle_Vacinacao", 21};
    p.Com("NMATRICULA", Variant(Paciente.Matricula())).Com("CD_VACINA", Variant(s->CdVacina)).Com("DOSE", Variant(s->Dose));
    AbreTela(std::move(p), "Controle de Vacinação");
  } else {
    // Leaves without a refresh, since no screen was opened and nothing can have changed.
    return;
  }
  // Rebuilds slots_, so s must not be used after this call.
  CarregaVacinas();
}

void TfrmCarteirinha_Vacinacao::VerLancamentos() {
  // The slots are read again only when AbreLancamentos returns true.
  if (Paciente.AbreLancamentos(true)) CarregaVacinas();
}

// The print: a row per dose (1st to 3rd, two boosters), a column per slot's vaccine.
void TfrmCarteirinha_Vacinacao::Imprimir() {
  if (!Paciente.Carregado()) return Mensagem("Primeiro selecione um paciente!", 2);
  std::string sql =
      "SELECT CAST(NULL AS INTEGER) AS LINHA, CAST(NULL AS VARCHAR(10)) AS DOSE, CAST(NULL AS VARCHAR(40)) AS TIPO";
  // Six fields per column, for twenty columns. The grid has sixteen, so the last four have no slot
  // behind them and stay null.
  for (int n = 1; n <= 20; ++n) {
    const std::string k = std::to_string(n);
    sql += ", CAST(NULL AS VARCHAR(40)) AS COL" + k + ", CAST(NULL AS DATE) AS DAT" + k +
           ", CAST(NULL AS VARCHAR(40)) AS LOT" + k + ", CAST(NULL AS VARCHAR(10)) AS SIT" + k +
           ", CAST(NULL AS VARCHAR(40)) AS PROF" + k + ", CAST(NULL AS VARCHAR(40)) AS CRM" + k;
  }
  cdsCarteira.Close();
  cdsCarteira.SetData(RetornaDadosSQL(sql + " FROM RDB$DATABASE"));
  cdsCarteira.First();
  cdsCarteira.Delete();
  // In the order of LINHA 1 to 5, so doses[l - 1] is the label of row l.
  const char* doses[] = {"1ª Dose", "2ª Dose", "3ª Dose", "1º Reforço", "2º Reforço"};
  // The five rows are created first, because the slots below are written by finding and editing an
  // existing row.
  for (int l = 1; l <= 5; ++l) {
    cdsCarteira.Append();
    cdsCarteira.FieldByName("LINHA").SetAsInteger(l);
    cdsCarteira.FieldByName("DOSE").SetAsString(doses[l - 1]);
    cdsCarteira.FieldByName("TIPO").SetAsString(cbGRUPO_VACINA.Text());
    cdsCarteira.Post();
  }
  for (const TSlot& s : slots_) {
    const TColunaDose cd = ColunaDoseDaPosicao(s.Posicao);
    // A slot whose column does not fit the print, or whose dose has no row, is skipped.
    if (cd.Coluna < 1 || cd.Coluna > 20 || !cdsCarteira.Locate("LINHA", Variant(cd.Dose))) continue;
    const std::string k = std::to_string(cd.Coluna);
    cdsCarteira.Edit();
    cdsCarteira.FieldByName("COL" + k).SetAsString(s.Vacina);
    // Turns back the text that DateToStr made in CarregaVacinas; without a date the field stays
    // null.
    if (!s.Data.empty()) cdsCarteira.FieldByName("DAT" + k).SetAsDateTime(StrToDate(s.Data));
    cdsCarteira.FieldByName("LOT" + k).SetAsString(s.Lote);
    cdsCarteira.FieldByName("PROF" + k).SetAsString(s.Medico);
    cdsCarteira.FieldByName("CRM" + k).SetAsString(s.NumeroCr);
    // The situation is worked out with today's date, so the same dose may print differently on
    // another day.
    cdsCarteira.FieldByName("SIT" + k).SetAsString(TextoSituacao(SituacaoDose(s.FlgOk, s.Data, Date())));
    cdsCarteira.Post();
  }
  cdsCarteira.First();
  // The built-in template is the fallback when no stored layout is loaded.
  if (!CarregaLayoutPadrao(repCarteira, "VEL_CART_VACINA")) repCarteira.CarregaTemplateOriginal();
  ImprimeRelatorio("carteira_vacina", repCarteira);
}

}  // namespace vel
