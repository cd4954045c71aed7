/*
 * Reads the national calendar and one patient's vaccinations, turns them into a list of cells, and
 * displays and prints those cells. CarregaCarteira is the centre: it rebuilds celulas_ from one
 * set of reads, places the doses, marks the overdue ones and refills the grid. The grid holds just
 * position numbers; drawing and choosing look the cell up in celulas_ by that number. Imprimir
 * works from the same celulas_, so a print shows the card as last loaded. Whether a patient is
 * already loaded when the form shows decides between browsing and choosing a dose.
 */
#include "vaccination/f_carteira_nacional.h"

#include <algorithm>

#include "data/u_executa_sql.h"
#include "data/u_mensagens.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "platform/db/connection.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"
#include "carteira_nacional_template.h"
#include "vaccination/u_filtros_vacinacao.h"

namespace vel {

TfrmCarteira_Nacional& frmCarteira_Nacional() { return SessionInstance<TfrmCarteira_Nacional>(); }

namespace {

// pnPadrao and pnSelecao share the bottom edge and both start hidden; Mostra shows one of them,
// according to how the form was opened. The modal results on btnSalvar and btnCancelar tell the
// caller whether a dose was chosen.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmCarteira_Nacional", .Bounds = {0, 0, 880, 640}, .Caption = ".: Carteira de Vacinação"},
    {.Name = "pnPaciente", .Align = alTop, .Height = 56},
    {.Name = "btnCarteirinha", .Parent = "pnPaciente", .Bounds = {656, 22, 32, 24}, .Hint = "Carteira por grupo"},
    {.Name = "pnPadrao", .Align = alBottom, .Height = 44, .Visible = false},
    {.Name = "btnRegistrar", .Parent = "pnPadrao", .Bounds = {8, 8, 200, 28}},
    {.Name = "btnImprimir", .Parent = "pnPadrao", .Bounds = {530, 8, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnLayout", .Parent = "pnPadrao", .Bounds = {640, 8, 100, 28}},
    {.Name = "btnSair", .Parent = "pnPadrao", .Bounds = {750, 8, 100, 28}},
    {.Name = "pnSelecao", .Align = alBottom, .Height = 44, .Visible = false},
    {.Name = "btnSalvar", .Parent = "pnSelecao", .Bounds = {640, 8, 100, 28}, .ModalResult = mrOk},
    {.Name = "btnCancelar", .Parent = "pnSelecao", .Bounds = {750, 8, 100, 28}, .ModalResult = mrCancel},
    {.Name = "pgcCarteira", .Align = alClient},
    {.Name = "tsCalendario", .Parent = "pgcCarteira"},
    {.Name = "tsOutras", .Parent = "pgcCarteira"},
    {.Name = "dbgCarteira", .Parent = "tsCalendario", .Align = alClient},
    {.Name = "lblNota", .Parent = "tsOutras", .Align = alTop, .Height = 36, .FontColor = clRed},
    {.Name = "dbgLista", .Parent = "tsOutras", .Align = alClient},
};

// Field names must match the column aliases of kOutras. Its other columns (FLG_ORIGEM, CD_UNIDADE,
// NFICHA) stay out of the grid but are read by OutrasDblClick.
constexpr TColumnRow kColunasOutras[] = {
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "DE_VACINA", .Title = "Vacina", .Width = 280},
    {.Field = "ROTULO", .Title = "Dose", .Width = 110},
    {.Field = "LOTE", .Title = "Lote", .Width = 100},
    {.Field = "NOMEFANTASIA", .Title = "Unidade de Aplicação", .Width = 230},
};

// The calendar table has a row per dose, so DISTINCT folds it to a row per vaccine. The order
// number is part of the comparison: a vaccine stored under two order numbers would come back
// twice.
constexpr const char* kVacinas =
    "SELECT DISTINCT C.CD_VACINA, C.CD_ORDEM_VACINA, V.DE_VACINA, V.SG_VACINA FROM PNI_CARTEIRA C "
    "LEFT JOIN PNI_VACINA V ON V.CD_VACINA = C.CD_VACINA ORDER BY C.CD_ORDEM_VACINA";
// Every calendar dose at once, with the target text and the age band of the sex.
constexpr const char* kDoses =
    "SELECT C.CD_VACINA, C.CD_DOSE, D.DE_DOSE, C.CD_ORDEM_VACINA, C.CD_ORDEM_DOSE, "
    "(SELECT FIRST 1 DE_OBSER FROM PNI_CARTEIRA_DETALHE WHERE (CD_CARTEIRA = C.CD_CARTEIRA) AND (CD_SEXO = :SEXO OR "
    "CD_SEXO = 2) ORDER BY CD_ALVO DESC, DE_OBSER) AS DE_OBSER, "
    "(SELECT FIRST 1 B.CD_FAIXA FROM PNI_CARTEIRA A LEFT JOIN PNI_CARTEIRA_DETALHE B ON B.CD_CARTEIRA = A.CD_CARTEIRA "
    "WHERE A.CD_VACINA = C.CD_VACINA AND A.CD_DOSE = C.CD_DOSE AND (B.CD_SEXO = :SEXO_FAIXA OR B.CD_SEXO = 2)) AS CD_FAIXA "
    "FROM PNI_CARTEIRA C LEFT JOIN PNI_DOSE D ON D.CD_DOSE = C.CD_DOSE ORDER BY C.CD_VACINA, C.CD_ORDEM_DOSE";
// The upper limit of each age band in years, months and days. CarregaCarteira keys them by
// CD_FAIXA, the code that kDoses brings with each dose.
constexpr const char* kFaixas = "SELECT CD_FAIXA, ANOS_ATE, MESES_ATE, DIAS_ATE FROM PNI_FAIXA";
// Sheets first, then the local rows. The sheet is joined inner (its patient filters
// it anyway): the engine then reads the patient's sheets by their index, not every line.
// Then the local rows (read in DATA and CONTROLE order): the later wins a cell.
constexpr const char* kFichas =
    "SELECT A.CD_UNIDADE, A.NFICHA, COALESCE(A.DT_VACINA, B.DATA) AS DATA, A.CD_VACINA, A.CD_DOSE, A.DE_LOTE, "
    "A.DE_FABRICANTE, M.NOME AS PROFISSIONAL, M.TIPCODIGO AS CONSELHO, M.NUMEROCR AS NUMERO FROM FICHAATENDIMENTO_VACINA A "
    "INNER JOIN FICHAATENDIMENTO B ON B.CD_UNIDADE = A.CD_UNIDADE AND B.NFICHA = A.NFICHA LEFT JOIN CADMEDICO M ON "
    "M.CD_MEDICO = B.CD_MEDICO WHERE B.NMATRICULA = :NMATRICULA ORDER BY 3, A.NFICHA";
// The inner joins keep just the rows whose vaccine and dose map to a registered national pair; a
// row without such a mapping is picked up by kOutras instead. NFICHA IS NULL leaves out rows tied
// to a sheet, since kFichas reads the sheets themselves.
constexpr const char* kLocais =
    "SELECT A.CD_UNIDADE, A.CONTROLE, A.DATA, A.FLG_OK, B.CD_PNI_VACINA, D.CD_PNI_DOSE, M.NOME AS PROFISSIONAL, "
    "M.TIPCODIGO AS CONSELHO, M.NUMEROCR AS NUMERO FROM VACINA A LEFT JOIN CADVACINA B ON B.CD_VACINA = A.CD_VACINA "
    "INNER JOIN PNI_VACINA C ON C.CD_VACINA = B.CD_PNI_VACINA LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = A.CD_VACINA "
    "AND D.DOSE = A.DOSE INNER JOIN PNI_VACINA_DOSE E ON E.CD_VACINA = C.CD_VACINA AND E.CD_DOSE = D.CD_PNI_DOSE "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO WHERE (A.FLG_OK = 'S') AND (A.NFICHA IS NULL) AND "
    "A.NMATRICULA = :NMATRICULA ORDER BY A.DATA, A.CONTROLE";
// Two halves, local rows ('V') and sheet rows ('E'), each limited to what the calendar lacks. The
// casts give both halves the same column types for the union. NFICHA means different things:
// CONTROLE in a 'V' row, the sheet number in an 'E' row. ORDER BY 6 is the date, by its place in
// the list, so a column inserted before it changes the sort.
constexpr const char* kOutras =
    "SELECT CAST('V' AS CHAR(1)) AS FLG_ORIGEM, V.CD_UNIDADE, V.CONTROLE AS NFICHA, V.CD_VACINA, "
    "CAST(VA.DE_VACINA AS VARCHAR(100)) AS DE_VACINA, V.DATA, CAST(V.LOTE AS VARCHAR(30)) AS LOTE, V.DOSE, "
    "CAST(D.ROTULO AS VARCHAR(60)) AS ROTULO, CAST(CASE WHEN V.FLG_FORA = 'S' THEN 'OUTRA UNIDADE / MUNICIPIO' ELSE "
    "U.NOMEFANTASIA END AS VARCHAR(100)) AS NOMEFANTASIA FROM VACINA V LEFT JOIN CADVACINA VA ON VA.CD_VACINA = "
    "V.CD_VACINA LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = V.CD_VACINA AND D.DOSE = V.DOSE LEFT JOIN CADUNI U ON "
    "U.CD_UNIDADE = V.CD_UNIDADE WHERE V.NMATRICULA = :NMATRICULA AND V.FLG_OK = 'S' AND V.NFICHA IS NULL "
    "AND ((VA.CD_PNI_VACINA IS NULL OR D.CD_PNI_DOSE IS NULL) OR (NOT EXISTS (SELECT *  FROM PNI_CARTEIRA WHERE "
    "CD_VACINA = VA.CD_PNI_VACINA AND CD_DOSE = D.CD_PNI_DOSE))) "
    "UNION ALL SELECT CAST('E' AS CHAR(1)), FV.CD_UNIDADE, FV.NFICHA, FV.CD_VACINA, CAST(PV.DE_VACINA AS VARCHAR(100)), "
    "COALESCE(FV.DT_VACINA, F.DATA), CAST(FV.DE_LOTE AS VARCHAR(30)), FV.CD_DOSE, CAST(PD.DE_DOSE AS VARCHAR(60)), "
    "CAST(U.NOMEFANTASIA AS VARCHAR(100)) FROM FICHAATENDIMENTO_VACINA FV INNER JOIN FICHAATENDIMENTO F ON "
    "F.CD_UNIDADE = FV.CD_UNIDADE AND F.NFICHA = FV.NFICHA LEFT JOIN PNI_VACINA PV ON PV.CD_VACINA = FV.CD_VACINA "
    "LEFT JOIN PNI_DOSE PD ON PD.CD_DOSE = FV.CD_DOSE LEFT JOIN CADUNI U ON U.CD_UNIDADE = FV.CD_UNIDADE "
    "WHERE F.NMATRICULA = :NMATRICULA_ESUS AND ((NOT EXISTS (SELECT *  FROM PNI_CARTEIRA WHERE CD_VACINA = "
    "FV.CD_VACINA AND CD_DOSE = FV.CD_DOSE))) ORDER BY 6";
// RDB$DATABASE has exactly one row, so this returns a single row of typed nulls. It serves to give
// cdsGrid its fields; the row is deleted after loading.
constexpr const char* kGrade =
    "SELECT CAST(NULL AS INTEGER) AS COL1, CAST(NULL AS INTEGER) AS COL2, CAST(NULL AS INTEGER) AS COL3, "
    "CAST(NULL AS INTEGER) AS COL4, CAST(NULL AS INTEGER) AS COL5, CAST(NULL AS INTEGER) AS COL6 FROM RDB$DATABASE";

// The fields of cdsAux, one per cell attribute written by Imprimir. DATA is text, not a date,
// because a cell may hold "ATRASADA" there.
constexpr const char* kEstruturaDoses =
    "SELECT CAST(NULL AS VARCHAR(50)) AS DE_VACINA, CAST(NULL AS VARCHAR(50)) AS SG_VACINA, CAST(NULL AS INTEGER) AS "
    "CD_VACINA, CAST(NULL AS INTEGER) AS CD_ORDEM_VACINA, CAST(NULL AS INTEGER) AS CD_ORDEM_DOSE, CAST(NULL AS INTEGER) "
    "AS CD_DOSE, CAST(NULL AS VARCHAR(50)) AS DE_DOSE, CAST(NULL AS VARCHAR(20)) AS DATA, CAST(NULL AS VARCHAR(20)) AS "
    "FLG_ORIGEM, CAST(NULL AS VARCHAR(20)) AS FLG_OK, CAST(NULL AS VARCHAR(20)) AS LOTE, CAST(NULL AS VARCHAR(70)) AS "
    "FABRICANTE, CAST(NULL AS VARCHAR(70)) AS PROFISSIONAL, CAST(NULL AS VARCHAR(10)) AS CONSELHO, CAST(NULL AS "
    "VARCHAR(15)) AS NUMERO, CAST(NULL AS INTEGER) AS CD_UNIDADE, CAST(NULL AS INTEGER) AS NFICHA, CAST(NULL AS "
    "VARCHAR(50)) AS DE_OBSER, CAST(NULL AS VARCHAR(5)) AS POSICAO FROM RDB$DATABASE";
// Four fields for each of five cells, told apart by the final digit. Imprimir and the report's
// colour hook build these names from the cell number, so the digits and the count of five must
// agree in all three places.
constexpr const char* kEstruturaLinhas =
    "SELECT CAST(NULL AS VARCHAR(50)) AS SG_VACINA, "
    "CAST(NULL AS VARCHAR(50)) AS DE_DOSE1, CAST(NULL AS VARCHAR(50)) AS DE_OBSER1, CAST(NULL AS VARCHAR(20)) AS DATA1, "
    "CAST(NULL AS VARCHAR(20)) AS FLG1, CAST(NULL AS VARCHAR(50)) AS DE_DOSE2, CAST(NULL AS VARCHAR(50)) AS DE_OBSER2, "
    "CAST(NULL AS VARCHAR(20)) AS DATA2, CAST(NULL AS VARCHAR(20)) AS FLG2, CAST(NULL AS VARCHAR(50)) AS DE_DOSE3, "
    "CAST(NULL AS VARCHAR(50)) AS DE_OBSER3, CAST(NULL AS VARCHAR(20)) AS DATA3, CAST(NULL AS VARCHAR(20)) AS FLG3, "
    "CAST(NULL AS VARCHAR(50)) AS DE_DOSE4, CAST(NULL AS VARCHAR(50)) AS DE_OBSER4, CAST(NULL AS VARCHAR(20)) AS DATA4, "
    "CAST(NULL AS VARCHAR(20)) AS FLG4, CAST(NULL AS VARCHAR(50)) AS DE_DOSE5, CAST(NULL AS VARCHAR(50)) AS DE_OBSER5, "
    "CAST(NULL AS VARCHAR(20)) AS DATA5, CAST(NULL AS VARCHAR(20)) AS FLG5 FROM RDB$DATABASE";

// Runs a query with named values. Each name must be spelled as in the SQL text, without the colon.
TDataPacket Le(const char* sql, std::initializer_list<std::pair<const char*, Variant>> valores) {
  TParams p;
  for (const auto& [n, v] : valores) p.CreateParam(n).SetValue(v);
  return RetornaDadosSQL(sql, p);
}

std::string Texto(const TDataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString(); }

// A null date becomes empty text, so a dose without a date does not show a made-up one.
std::string DataTexto(const TDataSet& ds, const char* campo) {
  const TField& f = ds.FieldByName(campo);
  return f.IsNull() ? std::string() : DateToStr(f.AsDateTime());
}

}  // namespace

// Both sex parameters of kDoses take the same code; detail rows with CD_SEXO 2 match whichever
// code is passed. Without ComFaixas the Faixas packet stays empty, so a caller must use it under
// the same condition it passed here.
TLeiturasCarteira LeCarteiraNacional(int CodigoSexo, int Matricula, bool ComFaixas) {
  // Not mentioned again, but its lifetime matters: it must stay in scope until the last read below
  // to cover them all.
  TReadBatch leituras(SessaoDados().ConexaoBanco());
  TLeiturasCarteira r;
  r.Vacinas = RetornaDadosSQL(kVacinas);
  r.Doses = Le(kDoses, {{"SEXO", Variant(CodigoSexo)}, {"SEXO_FAIXA", Variant(CodigoSexo)}});
  r.Fichas = Le(kFichas, {{"NMATRICULA", Variant(Matricula)}});
  r.Locais = Le(kLocais, {{"NMATRICULA", Variant(Matricula)}});
  if (ComFaixas) r.Faixas = RetornaDadosSQL(kFaixas);
  // The two halves of the union have their own parameter name for the same patient; both must be
  // bound.
  r.Outras = Le(kOutras, {{"NMATRICULA", Variant(Matricula)}, {"NMATRICULA_ESUS", Variant(Matricula)}});
  return r;
}

// The pipelines keep to the datasets given here. The class declares them after cdsAux, cdsLinhas
// and Paciente, so those members already exist when the initialisers run; moving the declarations
// would break that.
TfrmCarteira_Nacional::TfrmCarteira_Nacional(TComponent* owner)
    : TForm(owner, "frmCarteira_Nacional"),
      ppDoses_("Doses", cdsAux),
      ppLinhas_("Linhas", cdsLinhas),
      ppPaciente_("Paciente", Paciente.cdsPaciente) {
  ApplyLayout(*this, kLayout);
  Paciente.Dispoe();
  dsGrid.SetDataSet(&cdsGrid);
  dsGrid.AutoEdit = false;
  dbgCarteira.SetDataSource(&dsGrid);
  dbgCarteira.SetReadOnly(true);
  dbgCarteira.SetOptions(0);
  // Six columns with no title. The names COL1 to COL6 come from kGrade, and the count must match
  // the loop in CarregaCarteira that fills them.
  for (int j = 1; j <= 6; ++j) dbgCarteira.AddColumn("COL" + std::to_string(j), "", 130);
  // The stored value is a position number, which would mean little to the user, so each cell is
  // replaced by a picture.
  dbgCarteira.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& Col, TCellAttribs& a) { DesenhaCelula(Col, a); };
  dbgCarteira.OnCellClick = [this](TColumn& Col) { CelulaClick(Col); };
  dsOutras.SetDataSet(&cdsOutras);
  dsOutras.AutoEdit = false;
  dbgLista.SetDataSource(&dsOutras);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgLista, kColunasOutras);
  dbgLista.OnDblClick = [this](TComponent&) { OutrasDblClick(); };
  lblNota.SetWordWrap(true);
  // Loading a patient through the patient panel builds the card at once, without a separate
  // button.
  Paciente.AoCarregar = [this] { CarregaCarteira(); };
  // Everything drawn from the previous patient goes together. Clearing atual_ makes CelulaAtual
  // give nullptr, and closing cdsGrid makes the next CarregaCarteira read its structure again.
  Paciente.AoRecusar = [this] {
    cdsGrid.Close();
    cdsOutras.Close();
    celulas_.clear();
    atual_.clear();
  };
  // Hands the loaded patient on to the card by group, so the user need not pick the patient again
  // there.
  btnCarteirinha.OnClick = [this](TComponent&) {
    if (!Paciente.Carregado()) return Mensagem("Primeiro informe o paciente!", 0);
    TPedidoTela p{"", "frmCarteirinha_Vacinacao", 0};
    p.Com("NMATRICULA", Variant(Paciente.Matricula()));
    AbreTela(std::move(p), "Carteira de Vacinação por grupo");
  };
  btnRegistrar.OnClick = [this](TComponent&) { Registrar(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  // The layout key must be the one Imprimir passes to CarregaLayoutPadrao; otherwise a layout
  // saved here would not be found when printing.
  btnLayout.OnClick = [this](TComponent&) {
    AbreGerenciadorLayout(*this, "VEL_CART_VACINA_NACIONAL", "Relação de Carteira de Vacina", repCarteira, repCarteira);
  };
  // A layout can draw on all three: every cell, the ready-made lines of five, and the patient.
  for (report::DataSetPipeline* pp : {&ppDoses_, &ppLinhas_, &ppPaciente_}) repCarteira.AddPipeline(*pp);
  repCarteira.SetTemplateOriginal(std::string(carteira_nacional_template()));
  // A date in the colour of its state, as on the card.
  for (int j = 1; j <= 5; ++j)
    repCarteira.OnBeforePrint("txtDATA" + std::to_string(j), [j](report::HookContext& c) {
      // j is captured by value because the hook runs long after the loop has ended. For j = 2 it
      // reads DATA2 and FLG2 of the line being printed.
      const std::string k = std::to_string(j), data = c.Field("DATA" + k).AsString(), flg = c.Field("FLG" + k).AsString();
      // The order of the tests matters: flag S is green whatever the date, then overdue is red,
      // and a remaining N is navy. A cell with neither flag nor "ATRASADA" keeps the layout's own
      // colour.
      if (flg == "S") c.font.color = {0, 128, 0};
      else if (data == "ATRASADA" || (flg == "N" && SituacaoDose("N", data, Date()) == TSituacaoDose::Atrasada))
        c.font.color = {255, 0, 0};
      else if (flg == "N") c.font.color = {0, 0, 128};
    });
  OnShow = [this](TComponent&) { Mostra(); };
}

TfrmCarteira_Nacional::~TfrmCarteira_Nacional() = default;

// Sets up one of two modes. With a patient already loaded the form is for choosing a dose: the
// patient panel is locked, the second tab is hidden and Salvar and Cancelar replace the usual
// buttons. Otherwise it is the ordinary screen, waiting for a patient.
void TfrmCarteira_Nacional::Mostra() {
  // The calendar page is made active before tsOutras may be hidden, so the hidden tab is not left
  // as the current one.
  pgcCarteira.SetActivePage(&tsCalendario);
  const bool selecao = Paciente.Carregado();
  tsOutras.SetTabVisible(!selecao);
  pnSelecao.SetVisible(selecao);
  pnPadrao.SetVisible(!selecao);
  pnPaciente.SetEnabled(!selecao);
  if (selecao) {
    Paciente.edPaciente.SetText(std::to_string(Paciente.Matricula()));
    CarregaCarteira();
  } else {
    Paciente.edPaciente.SetFocus();
  }
}

// The whole refresh, in a fixed order: read, build the cells, place the doses, mark the overdue
// ones, refill the grid. It replaces all earlier state, so it may be called again after any
// change. Without a loaded patient it does nothing.
void TfrmCarteira_Nacional::CarregaCarteira() {
  if (!Paciente.Carregado()) return;
  // Copied once, so the progress message is taken down exactly when it was put up, even if the
  // public flag changes in between.
  const bool mascara = !ChamadaPorOutraTela;
  if (mascara) MostraProgresso(this, true, "Aguarde... Carregando Carteira de Vacinação", 0, 0);
  // The destructor removes the progress message on every way out, including an exception from one
  // of the reads.
  struct Fim {
    TForm* f;
    bool m;
    ~Fim() {
      if (m) MostraProgresso(f, false, {}, 0, 0);
    }
  } fim{this, mascara};
  // The reads and the grid's structure: one attachment and one read-only transaction.
  TReadBatch leituras(SessaoDados().ConexaoBanco());
  const TClientDataSet& pac = Paciente.cdsPaciente;
  const std::string sexo = Texto(pac, "SEXO");
  // Only "M" turns on the male filter and colour, while only "F" gives code 1. With any other
  // value, vaccine 57 stays visible, the card takes the female colour and the doses are read with
  // code 0.
  masculino_ = sexo == "M";
  Cor = masculino_ ? kCorCartaoMasculino : kCorCartaoFeminino;
  const int codigoSexo = sexo == "F" ? 1 : 0;
  const int matricula = Paciente.Matricula();
  // The age bands are requested under the same test that guards their use further down; change
  // both together. The packets are then moved out one by one, so each can be used just once.
  TLeiturasCarteira lidas = LeCarteiraNacional(codigoSexo, matricula, !pac.FieldByName("DATANASCIMENTO").IsNull());

  // The calendar.
  TClientDataSet v{nullptr, "cdsVacinas"}, d{nullptr, "cdsAux1"};
  v.SetData(std::move(lidas.Vacinas));
  d.SetData(std::move(lidas.Doses));
  // Grouped by vaccine. The query sorts by vaccine and dose order, so appending keeps each list in
  // dose order.
  std::map<int, std::vector<TVacinaCalendario::TDose>> doses;
  for (d.First(); !d.Eof(); d.Next())
    doses[d.FieldByName("CD_VACINA").AsInteger()].push_back({d.FieldByName("CD_DOSE").AsInteger(),
                                                             d.FieldByName("CD_ORDEM_DOSE").AsInteger(), Texto(d, "DE_DOSE"),
                                                             Texto(d, "DE_OBSER"), Texto(d, "CD_FAIXA")});
  std::vector<TVacinaCalendario> calendario;
  for (v.First(); !v.Eof(); v.Next()) {
    TVacinaCalendario c;
    c.CdVacina = v.FieldByName("CD_VACINA").AsInteger();
    c.OrdemVacina = v.FieldByName("CD_ORDEM_VACINA").AsInteger();
    c.DeVacina = Texto(v, "DE_VACINA");
    c.SgVacina = Texto(v, "SG_VACINA");
    // A vaccine code with no entry in the map gets an empty dose list here, not an error.
    c.Doses = doses[c.CdVacina];
    calendario.push_back(std::move(c));
  }
  // Replaces the cells of the previous patient. From here on, pointers that Celula or CelulaAtual
  // gave out earlier are no longer valid.
  celulas_ = MontaCelulasCalendario(calendario);

  // The patient's doses: the sheets', then the local rows'.
  std::vector<TAplicacaoNacional> aplicacoes;
  TClientDataSet a{nullptr, "cdsAux1"};
  a.SetData(std::move(lidas.Fichas));
  // The sheet query has no confirmation flag, so the flag is set to "S": a dose on a sheet counts
  // as given.
  for (a.First(); !a.Eof(); a.Next())
    aplicacoes.push_back({'E', a.FieldByName("CD_VACINA").AsInteger(), a.FieldByName("CD_DOSE").AsInteger(),
                          DataTexto(a, "DATA"), "S", Texto(a, "DE_LOTE"), Texto(a, "DE_FABRICANTE"),
                          Texto(a, "PROFISSIONAL"), Texto(a, "CONSELHO"), Texto(a, "NUMERO"),
                          a.FieldByName("CD_UNIDADE").AsInteger(), a.FieldByName("NFICHA").AsInteger()});
  // The same dataset is reused: the sheet rows were already copied into aplicacoes, so replacing
  // them loses nothing.
  a.SetData(std::move(lidas.Locais));
  // Origin 'A' marks a local row here, while kOutras uses 'V' for one. Lot and manufacturer stay
  // empty because kLocais does not select them, and the last field, the sheet number for 'E',
  // carries CONTROLE.
  for (a.First(); !a.Eof(); a.Next())
    aplicacoes.push_back({'A',
                          a.FieldByName("CD_PNI_VACINA").AsInteger(),
                          a.FieldByName("CD_PNI_DOSE").AsInteger(),
                          DataTexto(a, "DATA"),
                          Texto(a, "FLG_OK"),
                          {},
                          {},
                          Texto(a, "PROFISSIONAL"),
                          Texto(a, "CONSELHO"),
                          Texto(a, "NUMERO"),
                          a.FieldByName("CD_UNIDADE").AsInteger(),
                          a.FieldByName("CONTROLE").AsInteger()});
  ColocaAplicacoes(celulas_, aplicacoes);

  // Overdue doses, by the age today (none without a birth date).
  if (!pac.FieldByName("DATANASCIMENTO").IsNull()) {
    // Keyed by the code as text, the same form in which the doses above carry their CD_FAIXA.
    std::map<std::string, TFaixaVacinal, std::less<>> faixas;
    TClientDataSet f{nullptr, "cdsAux1"};
    f.SetData(std::move(lidas.Faixas));
    for (f.First(); !f.Eof(); f.Next())
      faixas[Texto(f, "CD_FAIXA")] = {f.FieldByName("ANOS_ATE").AsInteger(), f.FieldByName("MESES_ATE").AsInteger(),
                                      f.FieldByName("DIAS_ATE").AsInteger()};
    // Comes after ColocaAplicacoes, so the cells it receives already carry the doses the patient
    // has had.
    MarcaAtrasadas(celulas_, IdadeVacinal(pac.FieldByName("DATANASCIMENTO").AsDateTime(), Date()), faixas);
  }

  // The grid: a row per calendar order, as the print has them (a dose recorded on
  // any of them shows on the screen too).
  int ultima = 0;
  // For a male patient vaccine 57 does not count towards the last row. If it has the highest order
  // the grid ends before it; if it lies in the middle its row stays, drawn blank.
  for (const TCelulaNacional& c : celulas_)
    if (!(masculino_ && c.CdVacina == 57)) ultima = std::max(ultima, c.OrdemVacina);
  // Needed on the first load and again after a refused patient closed the dataset. The placeholder
  // row of nulls is deleted so that only the structure remains.
  if (!cdsGrid.Active()) {
    cdsGrid.SetData(RetornaDadosSQL(kGrade));
    cdsGrid.First();
    cdsGrid.Delete();
  }
  // Keeps the grid from following every single insert while the rows are replaced.
  cdsGrid.DisableControls();
  cdsGrid.EmptyDataSet();
  for (int o = 1; o <= ultima; ++o) {
    cdsGrid.Append();
    // The position is the row number followed by the column digit: row 3, column 2 gives 32, and
    // row 12, column 4 gives 124. This stays unambiguous because the column is a single digit. It
    // must equal the cell's Posicao, which Celula compares as text.
    for (int j = 1; j <= 6; ++j)
      cdsGrid.FieldByName("COL" + std::to_string(j)).SetAsInteger(std::stoi(std::to_string(o) + std::to_string(j)));
    cdsGrid.Post();
  }
  cdsGrid.First();
  cdsGrid.EnableControls();
  // The first cell is the default choice. With an empty calendar atual_ stays empty, and
  // CelulaAtual gives nullptr.
  atual_.clear();
  if (!celulas_.empty()) atual_ = celulas_.front().Posicao;
  cdsOutras.SetData(std::move(lidas.Outras));
}

// Finds a cell by position, or nullptr when the calendar has none there. The male filter is
// applied here, so drawing and choosing both treat vaccine 57 as absent. The pointer refers into
// celulas_ and lasts until the next load.
const TCelulaNacional* TfrmCarteira_Nacional::Celula(const std::string& Posicao) const {
  for (const TCelulaNacional& c : celulas_)
    if (c.Posicao == Posicao && !(masculino_ && c.CdVacina == 57)) return &c;
  return nullptr;
}

const TCelulaNacional* TfrmCarteira_Nacional::CelulaAtual() const { return atual_.empty() ? nullptr : Celula(atual_); }

// The current row and the clicked column together give the position. It is stored even where no
// cell exists; CelulaAtual then gives nullptr until another cell is clicked.
void TfrmCarteira_Nacional::CelulaClick(TColumn& Col) {
  if (!cdsGrid.Active() || cdsGrid.IsEmpty()) return;
  atual_ = cdsGrid.FieldByName(Col.FieldName).AsString();
}

// A position without a cell gets a blank 110 by 75 picture. Today's date is passed at drawing
// time.
void TfrmCarteira_Nacional::DesenhaCelula(TColumn& Col, TCellAttribs& a) {
  if (!cdsGrid.Active()) return;
  const TCelulaNacional* c = Celula(cdsGrid.FieldByName(Col.FieldName).AsString());
  a.ImageUrl = UrlFigura(c ? FiguraCelulaNacional(*c, Cor, Date()) : report::Picture(110, 75));
  a.Picture = true;
}

// Opens the record behind a row of the second tab for editing, provided it belongs to the current
// unit. The origin letter decides which screen and which key are used.
void TfrmCarteira_Nacional::OutrasDblClick() {
  if (!cdsOutras.Active() || cdsOutras.IsEmpty()) return;
  if (cdsOutras.FieldByName("CD_UNIDADE").AsString() != UnidadeVacinacao().AsString())
    return Mensagem("Essa aplicação foi realizada em outra unidade! Alteração não permitida na unidade atual...", 2);
  // In a 'V' row NFICHA holds CONTROLE, which is what this screen takes.
  if (Texto(cdsOutras, "FLG_ORIGEM") == "V") {
    TPedidoTela p{"", "frmControle_Vacinacao", 12};
    p.Com("CONTROLE", cdsOutras.FieldByName("NFICHA").Value());
    AbreTela(std::move(p), "Controle de Vacinação");
    return;
  }
  // A sheet is identified by unit and number together, as in the joins above, so both are passed.
  TPedidoTela p{"", "frmESUS_Atendimentos", 3};
  p.Com("CD_UNIDADE", cdsOutras.FieldByName("CD_UNIDADE").Value()).Com("edNFicha", cdsOutras.FieldByName("NFICHA").Value());
  AbreTela(std::move(p), "Atendimento e-SUS");
}

// The card is read again only when AbreLancamentos reports true.
void TfrmCarteira_Nacional::Registrar() {
  if (Paciente.AbreLancamentos(false)) CarregaCarteira();
}

// Fills two datasets from celulas_: cdsAux with one record per cell, and cdsLinhas with lines of
// up to five doses. Both are rebuilt at each print, so nothing of an earlier patient remains.
void TfrmCarteira_Nacional::Imprimir() {
  if (!Paciente.Carregado()) return Mensagem("Primeiro selecione um paciente!", 2);
  cdsAux.Close();
  cdsAux.SetData(RetornaDadosSQL(kEstruturaDoses));
  cdsAux.First();
  cdsAux.Delete();
  // Goes through celulas_ directly, not through Celula, so the male filter does not apply and
  // vaccine 57 is printed too.
  for (const TCelulaNacional& c : celulas_) {
    cdsAux.Append();
    auto t = [this](const char* f, const std::string& v) { cdsAux.FieldByName(f).SetAsString(v); };
    auto n = [this](const char* f, int v) { cdsAux.FieldByName(f).SetAsInteger(v); };
    t("DE_VACINA", c.DeVacina);
    t("SG_VACINA", c.SgVacina);
    n("CD_VACINA", c.CdVacina);
    n("CD_ORDEM_VACINA", c.OrdemVacina);
    n("CD_ORDEM_DOSE", c.OrdemDose);
    // A filler cell has no dose, so its code is left null.
    if (c.Tipo != TCelulaNacional::Preenchimento) n("CD_DOSE", c.CdDose);
    t("DE_DOSE", c.DeDose);
    t("DATA", c.Data);
    t("FLG_ORIGEM", c.FlgOrigem);
    t("FLG_OK", c.FlgOk);
    t("LOTE", c.Lote);
    t("FABRICANTE", c.Fabricante);
    t("PROFISSIONAL", c.Profissional);
    t("CONSELHO", c.Conselho);
    t("NUMERO", c.Numero);
    // Zero stands for no unit or no sheet, and such a field stays null in the print.
    if (c.CdUnidade) n("CD_UNIDADE", c.CdUnidade);
    if (c.NFicha) n("NFICHA", c.NFicha);
    t("DE_OBSER", c.DeObser);
    t("POSICAO", c.Posicao);
    cdsAux.Post();
  }
  cdsAux.SetIndexFieldNames("CD_ORDEM_VACINA;CD_ORDEM_DOSE;");
  cdsAux.First();
  // The built-in layout's rows: the abbreviation, then five cells a line.
  cdsLinhas.Close();
  cdsLinhas.SetData(RetornaDadosSQL(kEstruturaLinhas));
  cdsLinhas.First();
  cdsLinhas.Delete();
  // These values match no real line, so the first cell that is not a header always opens one.
  int ordem = -1, cel = 5;
  for (const TCelulaNacional& c : celulas_) {
    if (c.Tipo == TCelulaNacional::Cabecalho) continue;
    // A line ends when the vaccine changes or five cells are used. A vaccine with seven cells
    // after its header takes two lines, cells 1 to 5 and then 6 and 7; the abbreviation goes on
    // the first line only.
    if (c.OrdemVacina != ordem || cel == 5) {
      // Closes the line before. On the first pass no record is open yet, and the state test skips
      // the post.
      if (cdsLinhas.State() != dsBrowse) cdsLinhas.Post();
      cdsLinhas.Append();
      if (c.OrdemVacina != ordem) cdsLinhas.FieldByName("SG_VACINA").SetAsString(c.SgVacina);
      ordem = c.OrdemVacina;
      cel = 0;
    }
    // Counted before the type is tested, so a filler uses up its place: a dose after two fillers
    // still lands in DE_DOSE3.
    ++cel;
    if (c.Tipo != TCelulaNacional::Dose) continue;
    const std::string k = std::to_string(cel);
    cdsLinhas.FieldByName("DE_DOSE" + k).SetAsString(c.DeDose);
    cdsLinhas.FieldByName("DE_OBSER" + k).SetAsString(c.DeObser);
    cdsLinhas.FieldByName("DATA" + k).SetAsString(c.Data);
    cdsLinhas.FieldByName("FLG" + k).SetAsString(c.FlgOk);
  }
  // The loop posts a line only when the next one starts, so the last is posted here. With no cells
  // there is no open record.
  if (cdsLinhas.State() != dsBrowse) cdsLinhas.Post();
  cdsLinhas.First();
  // The stored layout is preferred; the built-in template is used when none could be loaded.
  if (!CarregaLayoutPadrao(repCarteira, "VEL_CART_VACINA_NACIONAL")) repCarteira.CarregaTemplateOriginal();
  ImprimeRelatorio("rpt_rel_carteira_nacional", repCarteira);
}

}  // namespace vel
