/*
 * Counts the surveillance records of a period in one of four statistics and prints the result.
 * btnConsultaClick calls Conta, which checks the filters, has the statement of MontaSQL built and
 * fills the dataset that Dados gives; the matching chart page then comes forward and printing is
 * enabled. btnImprimirClick prints that dataset without counting again, headed by the filter text
 * MontaSQL left in the hidden edFiltro. The TEstatistica value indexes the combo items, layouts,
 * statements, charts and pages, so these must keep one order.
 */
#include "reports/care/f_rel_estatistica_epidemia.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_estatistica_atendimento.h"
#include "reports/care/u_filtros_vigilancia.h"
#include "reports/framework/u_faixas_etarias.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_epidemias_bairro_template.h"
#include "rel_epidemias_cid_template.h"
#include "rel_epidemias_faixa_template.h"
#include "rel_epidemias_tipo_template.h"

namespace vel {

TfrmRel_Estatistica_Epidemia& frmRel_Estatistica_Epidemia() { return SessionInstance<TfrmRel_Estatistica_Epidemia>(); }

namespace {

constexpr char kTituloLayoutEpidemia[] = "Relação de Estatísticas de Epidemias";

// Rows stand in the order of TEstatistica: btnImprimirClick indexes this table with it, and the
// constructor fills cbRelatorio from it. Moving a row here alone would print one statistic with
// the layout of another.
constexpr TModeloRel kModelosEstatEpidemia[] = {
    {"CID", "Rel_CID", "VEL_RESTEPICID", "rpt_rel_CID", kTituloLayoutEpidemia, "Modelos por CID"},
    {"Bairro", "Rel_Bairro", "VEL_RESTEPIBAI", "rpt_rel_Bairro", kTituloLayoutEpidemia, "Modelos por Bairro"},
    {"Tipo de Notificação", "Rel_Tipo", "VEL_RESTEPITIP", "rpt_rel_Tipo", kTituloLayoutEpidemia, "Modelos por Tipo"},
    {"Faixa Etária por Sexo", "Rel_Faixa", "VEL_RESTEPIFXA", "rpt_rel_FaixaEtaria", kTituloLayoutEpidemia,
     "Modelos por Faixa Etária"}};

// The statement of each statistic up to its WHERE, and what closes it.
struct TSqlEstatEpidemia {
  // MontaSQL puts the WHERE text between the two parts with nothing added, which is why each Fim
  // opens with a space.
  const char *Inicio, *Fim;
};
// Indexed by TEstatistica. All four statements name the record V and the patient P, so conditions
// on those aliases fit whichever is chosen, while B exists only in the district statement. The
// first three return finished totals; the last returns one row per record with a QTD of 1, because
// the age band is worked out later in ContaFaixa.
constexpr TSqlEstatEpidemia kSqlEstatEpidemia[] = {
    {"SELECT V.CD_CID, C.DESCRICAO AS CID, COUNT(ID_VIG_EPIDEMIOLOGICA) AS TOTAL FROM VIG_EPIDEMIOLOGICA V "
     "LEFT JOIN CID C ON C.CD_CID = V.CD_CID LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA",
     " GROUP BY V.CD_CID, C.DESCRICAO"},
    {"SELECT COALESCE(V.CD_BAIRRO, P.CD_BAIRRO) AS CD_BAIRRO, B.DESCRICAO AS BAIRRO, COUNT(ID_VIG_EPIDEMIOLOGICA) AS TOTAL "
     "FROM VIG_EPIDEMIOLOGICA V LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA "
     "LEFT JOIN REGIAO B ON B.CD_BAIRRO = COALESCE(V.CD_BAIRRO, P.CD_BAIRRO)",
     " GROUP BY 1, 2"},
    {"SELECT V.CD_VIG_TIPO, T.DE_VIG_TIPO, COUNT(ID_VIG_EPIDEMIOLOGICA) AS TOTAL FROM VIG_EPIDEMIOLOGICA V "
     "LEFT JOIN VIG_TIPO T ON T.CD_VIG_TIPO = V.CD_VIG_TIPO LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA",
     " GROUP BY V.CD_VIG_TIPO, T.DE_VIG_TIPO"},
    {"SELECT V.DATA_LANCTO, V.NMATRICULA, P.DATANASCIMENTO, P.SEXO, CAST(1 AS INTEGER) AS QTD FROM VIG_EPIDEMIOLOGICA V "
     "LEFT JOIN VIG_TIPO T ON T.CD_VIG_TIPO = V.CD_VIG_TIPO LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA",
     " ORDER BY 5 "}};

// The rows of the age-band table, always there.
constexpr const char* kSexosEpidemia[] = {"Ignorado", "Feminino", "Masculino"};

constexpr int kColEpidemia = 12;
// dtIsolado lies over the right end of cbIsolamento: both end at x = 427 (327 + 100 and 12 + 415)
// and at y = 216, so moving one means moving the other. The hidden edAux and edFiltro carry values
// between methods: the code a search found and the filter text of the last statement built.
constexpr TLayoutRow kLayoutEstatEpidemia[] = {
    {.Name = "btnConsulta", .Parent = "UniPanel1", .Bounds = {8, 7, 95, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "cbGrafico", .Parent = "UniPanel1", .Bounds = {300, 12, 150, 20}, .FontBold = true},
    {.Name = "pgcPrincipal", .Parent = "UniPanel2", .Align = alClient},
    {.Name = "lbRelatorio", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 8, 300, 17}},
    {.Name = "cbRelatorio", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 26, 300, 24}},
    {.Name = "lbPeriodo", .Parent = "tsPrincipal", .Bounds = {330, 8, 200, 17}},
    {.Name = "edData1", .Parent = "tsPrincipal", .Bounds = {330, 26, 120, 24}},
    {.Name = "edData2", .Parent = "tsPrincipal", .Bounds = {456, 26, 120, 24}},
    {.Name = "lbTipos", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 58, 500, 17}},
    {.Name = "edTipos", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 76, 534, 24}},
    {.Name = "btnPesquisa_Tipo", .Parent = "tsPrincipal", .Bounds = {550, 75, 26, 26}},
    {.Name = "cbResultado", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 108, 415, 52}},
    {.Name = "cbIsolamento", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 164, 415, 52}},
    {.Name = "dtIsolado", .Parent = "tsPrincipal", .Bounds = {327, 192, 100, 24}, .Visible = false},
    {.Name = "cbSituacao", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 220, 415, 52}},
    {.Name = "lbMunicipios", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 280, 500, 17}},
    {.Name = "edMunicipios", .Parent = "tsPrincipal", .Bounds = {kColEpidemia, 298, 534, 24}},
    {.Name = "btnBusca_Municipios", .Parent = "tsPrincipal", .Bounds = {550, 297, 26, 26}},
    {.Name = "edAux", .Parent = "tsPrincipal", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edFiltro", .Parent = "tsPrincipal", .Bounds = {0, 0, 10, 10}, .Visible = false},
};

// A comma list of codes of a column of `tamanho` characters, bound as texts: one code is
// an equality, several an IN; an item longer than the column throws EConvertError.
void ListaVig(TCondicoesRel& c, const char* coluna, const std::string& texto, size_t tamanho) {
  TListaCodigos lista;
  // The exception leaves MontaSQL before it stores the new filter text, so edFiltro keeps that of
  // the last statement built. With a width of 2, an item of three characters ends here. Callers
  // skip blank lists, so a blank field sets no condition.
  if (!lista.LeTextos(texto, tamanho)) throw EConvertError("Código inválido: " + lista.Invalido());
  if (lista.Valores().size() == 1) c.Igual({coluna}, lista.Valores()[0]);
  else c.Em({coluna}, lista);
}

}  // namespace

// The combo defaults are set before the handlers are attached, so building the form cannot run
// cbRelatorioChange or cbIsolamentoSelect; AoMostrar calls both once the form is shown.
TfrmRel_Estatistica_Epidemia::TfrmRel_Estatistica_Epidemia(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Estatistica_Epidemia", ".: Estatísticas de Epidemias por Período"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}) {
  SetBounds(0, 0, 640, 470);
  for (TTabSheet* t : {&tsPrincipal, &tsCID, &tsBairro, &tsTipo, &tsFaixa}) t->SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayoutEstatEpidemia);
  btnImprimir.SetEnabled(false);
  cbGrafico.SetChecked(true);
  cbRelatorio.SetStyle(csDropDownList);
  std::vector<std::string> itens;
  // Taking the items from the layout table makes the combo index equal to the table row, which
  // Estatistica then casts to the enum.
  for (const TModeloRel& m : kModelosEstatEpidemia) itens.emplace_back(m.Item);
  cbRelatorio.SetItems(itens);
  cbRelatorio.SetItemIndex(0);
  cbResultado.SetFieldLabel("Resultado");
  cbIsolamento.SetFieldLabel("Isolamento");
  cbSituacao.SetFieldLabel("Situação do paciente (no cadastro)");
  ItensResultadoVig(cbResultado);
  ItensIsolamentoVig(cbIsolamento);
  ItensSituacaoVig(cbSituacao);

  // The charts: one per hidden page, the page whole; the bars' counts inside them.
  struct TGrafico {
    TTabSheet& Pagina;
    TChartView& Grafico;
    const char* Titulo;
    TClientDataSet& Dados;
    const char* Rotulo;
  };
  // The three plain statistics share one shape, a label column and TOTAL, and the names must match
  // the aliases in kSqlEstatEpidemia. The diagnosis chart labels its bars with the code, the other
  // two with the description.
  for (const TGrafico& g : {TGrafico{tsCID, grfCID, "Estatística por C.I.D (Doenças) ", cdsCID, "CD_CID"},
                            TGrafico{tsBairro, grfBairro, "Estatística por Bairro", cdsBai, "BAIRRO"},
                            TGrafico{tsTipo, grfTipo, "Estatística por Tipo de Notificação", cdsTipo, "DE_VIG_TIPO"}}) {
    g.Grafico.SetParent(&g.Pagina);
    g.Grafico.SetAlign(alClient);
    g.Grafico.SetTitle(g.Titulo);
    TChartSeries& s = g.Grafico.AddSeries(TChartKind::Bar, "Quantidade", g.Dados, g.Rotulo, "TOTAL");
    s.ColorEach = true;
    s.MarksInside = true;
  }
  // The age chart does not read cdsFaixa: its two lines come from cdsM and cdsF, which ContaFaixa
  // derives from that table. There is no series for \"Ignorado\", so those records are to be
  // looked for in the table and not in the chart.
  grfFaixa.SetParent(&tsFaixa);
  grfFaixa.SetAlign(alClient);
  grfFaixa.SetTitle("Estatística por Faixa Etária");
  grfFaixa.AddSeries(TChartKind::Line, "Masculino", cdsM, "cdsMDesc", "cdsMQtd");
  grfFaixa.AddSeries(TChartKind::Line, "Feminino", cdsF, "cdsFDesc", "cdsFQtd");
  // With their tabs hidden, the chart pages are brought forward by btnConsultaClick through
  // SetActivePage.
  for (TTabSheet* t : {&tsCID, &tsBairro, &tsTipo, &tsFaixa}) t->SetTabVisible(false);

  cbRelatorio.OnChange = [this](TComponent&) { cbRelatorioChange(); };
  edData1.OnChange = [this](TComponent&) { edData1Change(); };
  cbIsolamento.OnChange = [this](TComponent&) { cbIsolamentoSelect(); };
  btnConsulta.OnClick = [this](TComponent&) { btnConsultaClick(); };
  // A search appends the code it found to its list.
  const auto busca = [this](const char* tabela, const char* chave, const char* nome, TEdit& lista) {
    // Emptied first, so that a search ending without a choice cannot add the code of the previous
    // search again; a blank edAux leaves the list as it was.
    edAux.SetText({});
    PesquisaEdit(tabela, tabela, chave, nome, edAux);
    if (const std::string codigo = Trim(edAux.Text()); !codigo.empty()) AdicionaItemEdit(lista, codigo);
    lista.SetFocus();
  };
  btnPesquisa_Tipo.OnClick = [busca, this](TComponent&) { busca("VIG_TIPO", "CD_VIG_TIPO", "DE_VIG_TIPO", edTipos); };
  btnBusca_Municipios.OnClick = [busca, this](TComponent&) { busca("CADMUN", "CD_MUNICIPIO", "MUNICIPIO", edMunicipios); };

  PreparaRelatorio(Rel_CID, rel_epidemias_cid_template());
  PreparaRelatorio(Rel_Bairro, rel_epidemias_bairro_template());
  PreparaRelatorio(Rel_Tipo, rel_epidemias_tipo_template());
  PreparaRelatorio(Rel_Faixa, rel_epidemias_faixa_template());
  // Each report reads one dataset under the name of its pipeline. cdsM and cdsF have no pipeline
  // because they feed the screen chart alone.
  Rel_CID.AddPipeline(ppCID);
  Rel_Bairro.AddPipeline(ppBairro);
  Rel_Tipo.AddPipeline(ppTipo);
  Rel_Faixa.AddPipeline(ppFaixa);
  LayoutEmMenu();
}

TfrmRel_Estatistica_Epidemia::~TfrmRel_Estatistica_Epidemia() = default;

std::span<const TModeloRel> TfrmRel_Estatistica_Epidemia::Modelos() const { return kModelosEstatEpidemia; }

TfrmRel_Estatistica_Epidemia::TEstatistica TfrmRel_Estatistica_Epidemia::Estatistica() const {
  const int i = cbRelatorio.ItemIndex();
  // Keeps the result fit for indexing the four-entry tables: with nothing selected the index is -1
  // and the answer is eCID, as it would be for 4 or more.
  return i >= 0 && i <= eFaixa ? static_cast<TEstatistica>(i) : eCID;
}

TClientDataSet& TfrmRel_Estatistica_Epidemia::Dados(TEstatistica e) {
  switch (e) {
    case eBairro: return cdsBai;
    case eTipo: return cdsTipo;
    case eFaixa: return cdsFaixa;
    default: return cdsCID;
  }
}

// cbGrafico is placed 10 pixels to the left of the print button from that button's present
// position. The closing cbRelatorioChange drops counts left from an earlier showing, sets the
// municipality controls to suit the statistic and puts the focus on the start date.
void TfrmRel_Estatistica_Epidemia::AoMostrar() {
  cbGrafico.SetLeft(btnImprimir.Left() - cbGrafico.Width() - 10);
  periodo_.Mostra();
  dtIsolado.SetDate(Date());
  cbIsolamentoSelect();
  Pronto();
  cbRelatorioChange();
}

// Closing matters beyond freeing rows: btnImprimirClick refuses a dataset that is not active, so
// nothing can be printed from a count dropped here.
void TfrmRel_Estatistica_Epidemia::Fecha() {
  for (TClientDataSet* d : {&cdsCID, &cdsBai, &cdsTipo, &cdsFaixa, &cdsM, &cdsF}) d->Close();
}

// Leaves the datasets open. Callers whose change makes the counts stale call Fecha first; after a
// print or an empty result just the button and the page go back.
void TfrmRel_Estatistica_Epidemia::Pronto() {
  btnImprimir.SetEnabled(false);
  pgcPrincipal.SetActivePage(&tsPrincipal);
}

void TfrmRel_Estatistica_Epidemia::cbRelatorioChange() {
  Fecha();
  Pronto();
  // The municipality list is shown for the district statistic alone, the one case in which
  // MontaSQL reads it.
  const bool bairro = Estatistica() == eBairro;
  for (TControl* c : std::initializer_list<TControl*>{&lbMunicipios, &edMunicipios, &btnBusca_Municipios})
    c->SetVisible(bairro);
  edData1.SetFocus();
}

void TfrmRel_Estatistica_Epidemia::edData1Change() {
  Fecha();
  Pronto();
}

void TfrmRel_Estatistica_Epidemia::cbIsolamentoSelect() { MostraIsolamentoVig(cbIsolamento, dtIsolado); }

// Builds the conditions and their readable text side by side, the values travelling in c to be
// bound when the query runs. For the type list, \"1\" adds \" | Tipo: 1\" and \"1,2\" adds \" |
// Tipos: 1,2\".
bool TfrmRel_Estatistica_Epidemia::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const TEstatistica e = Estatistica();
  std::string filtro = "Período: " + DateToStr(periodo_.Inicio()) + " à " + DateToStr(periodo_.Fim());
  periodo_.Aplica(c, {"V.DATA_LANCTO"});
  if (const std::string tipos = Trim(edTipos.Text()); !tipos.empty()) {
    ListaVig(c, "V.CD_VIG_TIPO", tipos, 2);
    filtro += (tipos.find(',') != std::string::npos ? " | Tipos: " : " | Tipo: ") + tipos;
  }
  // Guarded by the statistic because the alias B belongs to the district statement; in the others
  // this condition would name an unknown table. Text left in the hidden field after changing
  // statistic is therefore ignored.
  if (const std::string municipios = Trim(edMunicipios.Text()); e == eBairro && !municipios.empty())
    ListaVig(c, "B.CD_MUNICIPIO", municipios, 7);
  AplicaFiltrosVig(c, filtro, cbResultado, cbIsolamento, dtIsolado, cbSituacao,
                   {.Resultado = " | Resultado: ", .IgualComEspacos = e == eTipo || e == eFaixa});
  // Kept at the time of the count, so the print describes the filters that produced the numbers
  // even if the fields were edited afterwards.
  edFiltro.SetText(filtro);
  sql = kSqlEstatEpidemia[e].Inicio + c.Where() + kSqlEstatEpidemia[e].Fim;
  return true;
}

// Reads the raw rows through the data module's cdsGet_Data, which other code can reach too, hence
// the Close before the new command and again after the loop. Nothing may use that dataset for
// another query while the loop runs.
void TfrmRel_Estatistica_Epidemia::ContaFaixa(const std::string& sql, const TCondicoesRel& c) {
  TFaixasEtarias faixas[std::size(kSexosEpidemia)];
  TClientDataSet& q = dm().cdsGet_Data;
  q.Close();
  q.SetCommandText(sql);
  c.Vincula(q.Params);
  q.Open();
  // Looked up once after Open, when the result's columns exist, and reused for each row instead of
  // searching by name inside the loop.
  TField &data = q.FieldByName("DATA_LANCTO"), &nascimento = q.FieldByName("DATANASCIMENTO"), &sexo = q.FieldByName("SEXO"),
         &qtd = q.FieldByName("QTD");
  for (q.First(); !q.Eof(); q.Next()) {
    const std::string s = sexo.AsString();
    // The index must follow kSexosEpidemia: \"M\" gives 2, \"F\" gives 1, and a blank or other
    // value falls to 0, \"Ignorado\". The age is then taken at the record's own date and not
    // today, so repeating an old period gives the same bands.
    const size_t i = s == "M" ? 2 : s == "F" ? 1 : 0;
    // Without a birth date the record counts under 1.
    const int idade = nascimento.IsNull() ? 0 : CalculaIdade(data.AsDateTime(), nascimento.AsDateTime());
    faixas[i].Conta(idade, qtd.AsInteger());
  }
  q.Close();
  EscreveFaixasSexo(cdsFaixa, kSexosEpidemia, faixas);
  cdsFaixa.SetIndexFieldNames("cdsFxEtaSEXO");
  // Must follow EscreveFaixasSexo, since the two chart datasets are drawn from the finished table.
  LinhasFaixasSexo(cdsFaixa, cdsM, cdsF);
}

bool TfrmRel_Estatistica_Epidemia::Conta() {
  // The period is tested first and a failure stops there, so one click does not bring up the
  // messages of both checks.
  if (!periodo_.Confere() || !ConfereIsolamentoVig(cbIsolamento, dtIsolado)) return false;
  std::string sql;
  TCondicoesRel c;
  if (!MontaComMensagem(sql, c)) return false;
  const TEstatistica e = Estatistica();
  // Age bands need the client-side count; the other statistics are opened straight into their
  // dataset, already grouped by the database.
  if (e == eFaixa) ContaFaixa(sql, c);
  else Consulta(sql, c, Dados(e));
  Dados(e).First();
  return true;
}

void TfrmRel_Estatistica_Epidemia::btnConsultaClick() {
  if (!Conta()) return;
  const TEstatistica e = Estatistica();
  // Both arrays follow the order of TEstatistica, as e indexes them directly.
  TChartView* const graficos[] = {&grfCID, &grfBairro, &grfTipo, &grfFaixa};
  TTabSheet* const paginas[] = {&tsCID, &tsBairro, &tsTipo, &tsFaixa};
  graficos[e]->RefreshData();
  // The age table is exempt because its three sex rows are written even when no record was found,
  // so IsEmpty would say nothing about the period; its chart is shown regardless.
  if (e != eFaixa && Dados(e).IsEmpty()) {
    // No chart of an earlier consultation stays in front.
    Pronto();
    Mensagem("Não há dados no período especificado", 2);
    edData1.SetFocus();
    return;
  }
  pgcPrincipal.SetActivePage(paginas[e]);
  btnImprimir.SetEnabled(true);
  btnImprimir.SetFocus();
}

void TfrmRel_Estatistica_Epidemia::btnImprimirClick() {
  // Both guards come before volta exists, so a refused call leaves the page and the button
  // untouched.
  if (!btnImprimir.Enabled()) return;
  const TEstatistica e = Estatistica();
  TClientDataSet& dados = Dados(e);
  if (!dados.Active()) return;
  // Every print needs a new consultation; the parameters come back even when it fails.
  struct Volta {
    TfrmRel_Estatistica_Epidemia& f;
    ~Volta() { f.Pronto(); }
  } volta{*this};
  const TModeloRel& m = kModelosEstatEpidemia[e];
  TReport& rep = ResolveLayout(m);
  report::Template& t = rep.GetTemplate();
  // The layouts number this label from 1 while the enum starts at 0: eCID looks for lblPeriodo1
  // and eFaixa for lblPeriodo4. A layout without the label or the chart item is still printed, as
  // a null result is skipped.
  const std::string periodo = "lblPeriodo" + std::to_string(static_cast<int>(e) + 1);
  if (report::Item* i = t.FindItem(periodo)) i->text = edFiltro.Text();
  if (report::Item* g = t.FindItem("chtGrafico")) g->visible = cbGrafico.Checked();
  // Back to the first row, since the cursor may have been moved since the consultation.
  dados.First();
  ImprimeRelatorio(std::string(m.Impressao), rep);
}

}  // namespace vel
