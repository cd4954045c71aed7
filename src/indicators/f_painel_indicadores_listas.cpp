/*
 * Puts the filter row, side panels, legends and grid columns on the seven indicator tabs and
 * answers their events. The constructor creates one TListaAba per tab and Monta wires it, with
 * handlers that keep the tab number and look the controls up again when they fire. Most state
 * lives in the master dataset of dmInd(): the value lists, Nao and Recalcular set its filter, the
 * search moves its cursor and a print walks it. CarregaFiltros needs that dataset open, and it
 * fills the lists and code maps that FiltroValorChange reads. The drawing handlers point the
 * shared pnReg_Org and pnReg_Org_Det at the counters of the tab being painted.
 */
#include "indicators/f_painel_indicadores_listas.h"

#include <exception>

#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/u_cores_indicadores.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/text/format.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

namespace {

std::string N(int n) { return std::to_string(n); }

// The customise buttons kept the names they were given one by one.
std::string NomeCustomiza(int n) {
  // n runs from 1 to 7 and is not checked here, so a further tab needs its entry in this table
  // before its TListaAba is built. For n = 6 the index is 5, which gives
  // btnI6_CustomizarImpressao.
  static constexpr const char* kNomes[] = {"btnCustomizaImpressao_I1",
                                           "btnCustomizarImpressa_I2",
                                           "btnCustomizarImpressao_I3",
                                           "btn_CustomizarImpressao_I4",
                                           "btn_CustomizaImpressao_I5",
                                           "btnI6_CustomizarImpressao",
                                           "UniBitBtn1"};
  return kNomes[n - 1];
}

// The result of Find is dereferenced at once, so dmInd() has to hold a report named repI1 to repI7
// for the tab that prints or customises.
TReport& Relatorio(int n) { return *dmInd().Find<TReport>("repI" + N(n)); }

// A width of 0 hides the column whatever visivel says.
void MostraColuna(TColumn& c, int largura, bool visivel) {
  c.Width = largura;
  c.Visible = visivel && largura > 0;
}

// Runs the print with the master's after-scroll handler held off, so that walking
// the rows does not read each patient's sheets; the handler comes back in any case.
template <class F>
void SemRolagem(TClientDataSet& m, F&& f) {
  // Copied before it is cleared, so that both ways out put the same handler back.
  auto handler = m.AfterScroll;
  m.AfterScroll = nullptr;
  try {
    f();
  } catch (...) {
    m.AfterScroll = handler;
    throw;
  }
  m.AfterScroll = handler;
}

}  // namespace

void OrdenaGrade(TDBGrid& Grade, TColumn& Coluna, TClientDataSet& DataSet) {
  try {
    // Only a column backed by a data field changes the index. A click on another kind of column
    // keeps the present order, and the loop below just marks the title of the current index again.
    TField* f = DataSet.FindField(Coluna.FieldName);
    if (f && f->FieldKind() == fkData) DataSet.SetIndexFieldNames(Coluna.FieldName);
    const std::string indice = DataSet.IndexFieldNames();
    if (indice.empty()) return;
    // The comparison is with the whole index string, so an index over several fields leaves the
    // titles plain.
    for (int i = 0; i < Grade.ColumnCount(); ++i) Grade.Columns(i).Title.Italic = Grade.Columns(i).FieldName == indice;
    Grade.Refresh();
  } catch (const EAbort&) {
    // An abort goes on to the caller, while another failure to sort ends here without a message.
    throw;
  } catch (const std::exception&) {
  }
}

// Sets names and captions only; parents, positions and handlers come from Monta. The names carry
// the tab number, as in cbI4_Filtro, which keeps the controls of the tabs apart under their one
// owner.
TListaAba::TListaAba(TComponent* owner, int n)
    : n(n),
      cbFiltro(owner, "cbI" + N(n) + "_Filtro"),
      lblEspaco(owner, "lblEspaco_I" + N(n)),
      pnPesquisar(owner, n == 1 ? std::string("pnI1_Pequisar") : "pnI" + N(n) + "_Pesquisar"),
      lblPesquisar(owner, "lblI" + N(n) + "_Pesquisar", "Pesquisar:"),
      edPesquisar(owner, "edI" + N(n) + "_Pesquisar"),
      btnImprimir(owner, "btnI" + N(n) + "_Imprimir"),
      btnNao(owner, "btnI" + N(n) + "_Nao", "N"),
      btnCustomiza(owner, NomeCustomiza(n), "C"),
      btnLegenda(owner, "btnI" + N(n) + "_Legenda"),
      pnSobre(owner, "pnI" + N(n) + "_Sobre"),
      lblSobre(owner, "lblI" + N(n) + "_Sobre", TituloSobre(n)),
      mmSobre(owner, "mmI" + N(n) + "_Sobre"),
      pnPlanos(owner, "pnI" + N(n) + "_Planos"),
      lblPlano(owner, "lblI" + N(n) + "_Plano", "Plano para Numerador"),
      lblPlanoDenominador(owner, "lblI" + N(n) + "_Plano_Denominador", "Plano para Denominador"),
      mmPlano(owner, "mmI" + N(n) + "_Plano"),
      mmPlanoDenominador(owner, "mmI" + N(n) + "_Plano_Denominador"),
      pnInferior(owner, "pnI" + N(n) + "_Inferior"),
      pnLegenda(owner, "pnI" + N(n) + "_Legenda"),
      pnLegendaDetalhe(owner, "pnI" + N(n) + "_Legenda_Detalhe"),
      pnRegistro(owner, "pnI" + N(n) + "_Registro"),
      pnRegistro_Detalhe(owner, "pnI" + N(n) + "_Registro_Detalhe") {}
TListaAba::~TListaAba() = default;

TListasIndicadores::TListasIndicadores(TfrmESUS_Painel_Indicadores& Form) : f_(Form) {
  for (int n = 1; n <= 7; ++n) {
    // The TListaAba has to be in place before Monta, which reaches it through Lista(n). Tab 1 sits
    // at index 0 and tab 7 at index 6.
    listas_[static_cast<size_t>(n - 1)] = std::make_unique<TListaAba>(&f_, n);
    Monta(n);
  }
}

TListasIndicadores::~TListasIndicadores() = default;

// The combo boxes belong to the form's TAbaIndicador, not to TListaAba. cbUnidade_FO and
// cbINE_Pred are optional there, so callers test the result before they use it.
TComboBox* TListasIndicadores::ListaDoTipo(int n, TTipoFiltro Tipo) {
  TAbaIndicador& a = f_.Aba(n);
  switch (Tipo) {
    case TTipoFiltro::Unidade: return &a.cbUnidade;
    case TTipoFiltro::UnidadeFA: return &a.cbUnidade_FA;
    case TTipoFiltro::UnidadeFO: return a.cbUnidade_FO ? &*a.cbUnidade_FO : nullptr;
    case TTipoFiltro::Agente: return &a.cbAgente;
    case TTipoFiltro::MedicoFA: return &a.cbMedico_FA;
    case TTipoFiltro::INE: return &a.cbINE;
    case TTipoFiltro::INEFA: return &a.cbINE_FA;
    case TTipoFiltro::INEPred: return a.cbINE_Pred ? &*a.cbINE_Pred : nullptr;
    case TTipoFiltro::Nenhum: return nullptr;
  }
  return nullptr;
}

// Runs once per tab, from the constructor. What differs between tabs comes from the tables read
// with n (filter kinds, legends, columns, texts), so a change to one indicator usually belongs
// there and not here.
void TListasIndicadores::Monta(int n) {
  TAbaIndicador& a = f_.Aba(n);
  TListaAba& l = Lista(n);
  TdmInd& d = dmInd();

  // The title bar's buttons, right-aligned: print, "N", "C", about.
  for (TButton* b : {&l.btnLegenda, &l.btnCustomiza, &l.btnNao, &l.btnImprimir}) {
    b->SetParent(&a.pnTitulo);
    b->SetAlign(alRight);
    b->SetWidth(30);
  }
  l.btnImprimir.SetGlyph("imgs/indicadores/imprimir.svg");
  l.btnImprimir.SetHint("Imprimir a lista");
  l.btnNao.SetHint("Imprimir os pacientes fora do numerador");
  l.btnCustomiza.SetHint("Customizar a impressão");
  l.btnLegenda.SetGlyph("imgs/indicadores/legenda.svg");
  l.btnLegenda.SetHint("Sobre o indicador");
  // The handlers take n by value and find the tab again when they run, so nothing local to Monta
  // is used after it returns. btnRecalcular is the form's button, and its handler relies on this
  // object still being alive.
  l.btnImprimir.OnClick = [this, n](TComponent&) { Imprimir(n); };
  l.btnNao.OnClick = [this, n](TComponent&) { Nao(n); };
  l.btnCustomiza.OnClick = [this, n](TComponent&) { Customiza(n); };
  l.btnLegenda.OnClick = [this, n](TComponent&) { Legenda(n); };
  a.btnRecalcular.OnClick = [this, n](TComponent&) { Recalcular(n); };

  // The filter row: the kind, one value list at a time, the search.
  l.cbFiltro.SetParent(&a.pnFiltro);
  l.cbFiltro.SetStyle(csDropDownList);
  l.cbFiltro.SetBounds(4, 5, 250, 24);
  // The texts keep the order of ItensFiltro(n), because FiltroChange uses the selected index to
  // look the kind up in that same table.
  std::vector<std::string> tipos;
  for (const TItemFiltro& i : ItensFiltro(n)) tipos.push_back(i.Texto);
  l.cbFiltro.SetItems(tipos);
  l.cbFiltro.SetItemIndex(0);
  l.cbFiltro.OnChange = [this, n](TComponent&) { FiltroChange(n); };
  for (const TItemFiltro& i : ItensFiltro(n)) {
    TComboBox* c = ListaDoTipo(n, i.Tipo);
    if (!c) continue;
    // The value lists share one place at x = 260. They start hidden, and FiltroChange shows the
    // one of the selected kind.
    c->SetBounds(260, 5, DadosFiltro(i.Tipo).LarguraLista, 24);
    c->SetVisible(false);
    const TTipoFiltro tipo = i.Tipo;
    c->OnChange = [this, n, tipo](TComponent&) { FiltroValorChange(n, tipo); };
  }
  l.lblEspaco.SetParent(&a.pnFiltro);
  l.lblEspaco.SetBounds(670, 10, 10, 16);
  l.pnPesquisar.SetParent(&a.pnFiltro);
  l.pnPesquisar.SetAlign(alRight);
  l.pnPesquisar.SetWidth(300);
  l.lblPesquisar.SetParent(&l.pnPesquisar);
  l.lblPesquisar.SetBounds(6, 9, 70, 16);
  l.edPesquisar.SetParent(&l.pnPesquisar);
  l.edPesquisar.SetBounds(80, 5, 210, 24);
  l.edPesquisar.OnChange = [this, n](TComponent&) { PesquisarChange(n); };
  l.edPesquisar.OnExit = [this, n](TComponent&) { PesquisarExit(n); };

  // The about panel and the plans beside the grids.
  l.pnSobre.SetParent(&a.ts);
  l.pnSobre.SetAlign(alRight);
  l.pnSobre.SetWidth(320);
  l.pnSobre.SetVisible(false);
  l.lblSobre.SetParent(&l.pnSobre);
  l.lblSobre.SetBounds(8, 6, 300, 20);
  l.lblSobre.SetFontBold(true);
  l.lblSobre.SetFontSize(11);
  l.mmSobre.SetParent(&l.pnSobre);
  l.mmSobre.SetBounds(8, 30, 304, 400);
  l.mmSobre.SetReadOnly(true);
  l.mmSobre.SetLines(TextosSobre(n));
  l.pnPlanos.SetParent(&a.ts);
  l.pnPlanos.SetAlign(alRight);
  l.pnPlanos.SetWidth(260);
  // Both plan memos are bound to this source, so they follow its current row.
  TDataSource* fonte = d.Find<TDataSource>("dsI" + N(n));
  // Each label and memo pair takes 134 pixels: the first label is at 4 with its memo at 22, the
  // second at 138 with its memo at 156.
  int y = 4;
  for (auto [rotulo, memo, campo] : {std::tuple{&l.lblPlano, &l.mmPlano, "DE_PLANO"},
                                     std::tuple{&l.lblPlanoDenominador, &l.mmPlanoDenominador, "DE_PLANO_DENOMINADOR"}}) {
    rotulo->SetParent(&l.pnPlanos);
    rotulo->SetBounds(6, y, 240, 16);
    rotulo->SetFontBold(true);
    memo->SetParent(&l.pnPlanos);
    memo->SetBounds(6, y + 18, 246, 110);
    memo->SetReadOnly(true);
    memo->SetDataSource(fonte);
    memo->SetDataField(campo);
    y += 134;
  }

  // The detail under the master, each with its legend line and record counter.
  l.pnInferior.SetParent(&a.ts);
  l.pnInferior.SetAlign(alBottom);
  l.pnInferior.SetHeight(214);
  l.pnLegendaDetalhe.SetParent(&l.pnInferior);
  l.pnLegendaDetalhe.SetAlign(alBottom);
  l.pnLegendaDetalhe.SetHeight(24);
  // The form's detail grid is moved into pnInferior, where it fills the space its legend line
  // leaves.
  a.dbgDetalhe.SetParent(&l.pnInferior);
  a.dbgDetalhe.SetAlign(alClient);
  l.pnLegenda.SetParent(&a.ts);
  l.pnLegenda.SetAlign(alBottom);
  l.pnLegenda.SetHeight(24);
  for (auto [linha, contador, legendas] : {std::tuple{&l.pnLegenda, &l.pnRegistro, LegendasMestre(n)},
                                           std::tuple{&l.pnLegendaDetalhe, &l.pnRegistro_Detalhe, LegendasDetalhe(n)}}) {
    contador->SetParent(linha);
    contador->SetAlign(alRight);
    contador->SetWidth(90);
    contador->SetCaption("   0/0");
    const std::string base = linha->Name() + "_";
    int i = 0;
    for (const TLegenda& g : legendas) {
      // Named after their line and numbered from 1, as in pnI1_Legenda_1. l.Legendas holds the
      // pointers, so the panels live as long as the TListaAba.
      auto p = std::make_unique<TPanel>(&f_, base + N(++i));
      p->SetParent(linha);
      p->SetAlign(alLeft);
      // The width is estimated at 6 pixels per byte plus 16, so a text of 8 bytes gets 64. An
      // accented letter takes two bytes in UTF-8 and widens the panel a little more.
      p->SetWidth(static_cast<int>(g.Texto ? std::string(g.Texto).size() : 0) * 6 + 16);
      p->SetCaption(g.Texto);
      if (g.Cor != clNone) p->SetColor(g.Cor);
      p->SetFontColor(clBlack);
      p->SetFontSize(8);
      l.Legendas.push_back(std::move(p));
    }
  }

  a.dbgMestre.ClearColumns();
  for (const TColunaLista& c : ColunasMestre(n)) {
    TColumn& col = a.dbgMestre.AddColumn(c.Campo, c.Titulo, c.Largura);
    col.Title.Alignment = c.AlinhamentoTitulo;
    // NOME starts with the italic title that OrdenaGrade later gives to the ordering column.
    col.Title.Italic = std::string_view(c.Campo) == "NOME";
    MostraColuna(col, c.Largura, c.Visivel);
    // FiltroChange hides the optional columns and reads this flag before it shows one again, so a
    // column hidden by the table stays hidden even when its kind is chosen.
    col.Tag = c.Visivel ? 1 : 0;  // designed visible
  }
  a.dbgDetalhe.ClearColumns();
  for (const TColunaLista& c : ColunasDetalhe(n)) a.dbgDetalhe.AddColumn(c.Campo, c.Titulo, c.Largura);
  a.dbgMestre.OnDrawColumnCell = [this, n](TDBGrid&, int, TColumn& c, TCellAttribs& at) { DesenhaMestre(n, c, at); };
  a.dbgDetalhe.OnDrawColumnCell = [this, n](TDBGrid&, int, TColumn& c, TCellAttribs& at) { DesenhaDetalhe(n, c, at); };
  a.dbgMestre.OnTitleClick = [this, n](TColumn& c) { OrdenaGrade(f_.Aba(n).dbgMestre, c, *dmInd().Mestre(n)); };
}

// Runs for each cell drawn. The colour is read from the master's current row, so it depends on the
// dataset standing on the row being painted; clNone keeps the grid's own colours.
void TListasIndicadores::DesenhaMestre(int n, TColumn& Coluna, TCellAttribs& Atributos) {
  TdmInd& d = dmInd();
  const TColor cor = CorMestre(n, Coluna.FieldName, TLinhaDataSet(*d.Mestre(n)));
  if (cor != clNone) {
    Atributos.Color = cor;
    Atributos.FontColor = clBlack;
  }
  Atributos.Bold = true;
  // The counters follow the grid drawn.
  if (d.pnReg_Org != &Lista(n).pnRegistro) {
    d.pnReg_Org = &Lista(n).pnRegistro;
    d.Atualiza_PainelReg(n);
  }
}

void TListasIndicadores::DesenhaDetalhe(int n, TColumn& Coluna, TCellAttribs& Atributos) {
  TdmInd& d = dmInd();
  TLimitesCor limites;
  // A week count of 0 or less in the data module falls back to the one worked out for the year.
  limites.Semanas = d.Semanas > 0 ? d.Semanas : SemanasIndicador(d.Ano);
  TDateTime data = 0;
  // A text that is not a date leaves the default limit of TLimitesCor in place.
  if (TryStrToDate(d.Semestre1, data)) limites.Semestre1 = data;
  if (TryStrToDate(d.Semestre2, data)) limites.Semestre2 = data;
  const TColor cor = CorDetalhe(n, Coluna.FieldName, TLinhaDataSet(*d.Detalhe(n)), limites);
  if (cor != clNone) {
    Atributos.Color = cor;
    Atributos.FontColor = clBlack;
  }
  if (n >= 2) Atributos.Bold = true;
  if (d.pnReg_Org_Det != &Lista(n).pnRegistro_Detalhe) {
    d.pnReg_Org_Det = &Lista(n).pnRegistro_Detalhe;
    d.Atualiza_PainelReg(n);
  }
}

// Walks the master once for all kinds, gathering name and code pairs, then rebuilds each list from
// its map, whose key order does the sorting. With the master closed, the lists stay as they were.
void TListasIndicadores::CarregaFiltros(int n) {
  TClientDataSet& m = *dmInd().Mestre(n);
  if (!m.Active()) return;
  TListaAba& l = Lista(n);
  struct TColeta {
    TTipoFiltro Tipo;
    TComboBox* Lista;
    TField *Codigo, *Nome;
    std::map<std::string, std::string> Itens;  // name -> code
  };
  std::vector<TColeta> coletas;
  for (const TItemFiltro& i : ItensFiltro(n)) {
    TComboBox* c = ListaDoTipo(n, i.Tipo);
    const TDadosFiltro& k = DadosFiltro(i.Tipo);
    TField* codigo = c ? m.FindField(k.Coluna) : nullptr;
    TField* nome = c ? m.FindField(k.ColunaNome) : nullptr;
    // A kind takes part only when the tab has its combo box and the dataset has both columns. The
    // field pointers are fetched once and give the values of whichever row is current during the
    // walk.
    if (codigo && nome) coletas.push_back({i.Tipo, c, codigo, nome, {}});
  }
  SemRolagem(m, [&] {
    // Keeps the grids from following the cursor row by row. Each way out of the walk has to reach
    // an EnableControls, which is why the catch repeats it.
    m.DisableControls();
    try {
      for (m.First(); !m.Eof(); m.Next())
        for (TColeta& c : coletas) {
          const std::string codigo = Trim(c.Codigo->AsString());
          // Rows whose code has no digit, blank codes included, add nothing to the list.
          if (SomenteNumeros(codigo).empty()) continue;
          // The first code seen for a name wins: if one name comes with 12 and later with 15, the
          // list shows it once, with 12.
          c.Itens.try_emplace(c.Nome->AsString(), codigo);
        }
    } catch (...) {
      m.EnableControls();
      throw;
    }
    m.EnableControls();
  });
  for (TColeta& c : coletas) {
    // Item 0 is " Independente", so only a choice after it is remembered. It is kept as text
    // because the positions change with the rebuild, and put back below if the name is still
    // there.
    const std::string escolhido = c.Lista->ItemIndex() > 0 ? c.Lista->Text() : std::string();
    const bool inteiro = DadosFiltro(c.Tipo).Inteiro;
    c.Lista->Clear();
    c.Lista->AddItem(" Independente");
    for (const auto& [nome, codigo] : c.Itens) {
      int64_t v = 0;
      // An integer kind carries its code in the item, made of the digits alone ("12-3" gives 123),
      // for FiltroValorChange to read with ItemObject. The other kinds find theirs in Codigos.
      if (inteiro && TryStrToInt64(SomenteNumeros(codigo), v)) c.Lista->AddItem(nome, v);
      else c.Lista->AddItem(nome);
    }
    c.Lista->SetItemIndex(0);
    if (!escolhido.empty() && c.Itens.count(escolhido)) c.Lista->SetText(escolhido);
    // The move empties c.Itens, so it has to come after the search for the earlier choice.
    l.Codigos[c.Tipo] = std::move(c.Itens);
  }
  // Done after SemRolagem has put the scroll handler back, so that this move can reach it, unlike
  // those of the walk.
  m.First();
}

// Drops the filter of the previous kind, hides the optional columns, then shows the column and
// value list of the new kind, with that list back on its first item. The rows stay unfiltered
// until a value is chosen.
void TListasIndicadores::FiltroChange(int n) {
  TAbaIndicador& a = f_.Aba(n);
  TListaAba& l = Lista(n);
  TClientDataSet& m = *dmInd().Mestre(n);
  m.SetFilter("");
  m.SetFiltered(false);
  l.lblEspaco.SetVisible(false);
  l.pnPesquisar.SetVisible(false);
  for (int i = 0; i < a.dbgMestre.ColumnCount(); ++i)
    if (ColunaOpcional(a.dbgMestre.Columns(i).FieldName)) MostraColuna(a.dbgMestre.Columns(i), 0, false);
  const int indice = l.cbFiltro.ItemIndex();
  const auto& itens = ItensFiltro(n);
  // An index of -1, or one past the table, counts as Nenhum, which shows no value list.
  const TTipoFiltro tipo = indice >= 0 && indice < static_cast<int>(itens.size()) ? itens[indice].Tipo : TTipoFiltro::Nenhum;
  for (const TItemFiltro& i : itens)
    if (TComboBox* c = ListaDoTipo(n, i.Tipo)) c->SetVisible(i.Tipo == tipo);
  if (tipo != TTipoFiltro::Nenhum) {
    const TDadosFiltro& k = DadosFiltro(tipo);
    if (TColumn* c = a.dbgMestre.ColumnByField(k.ColunaMostrada)) MostraColuna(*c, k.LarguraColuna, c->Tag == 1);
    if (TComboBox* c = ListaDoTipo(n, tipo)) {
      c->SetItemIndex(0);
      c->SetWidth(k.LarguraLista);
    }
  }
  a.dbgMestre.Refresh();
  if (m.Active()) f_.MostraResultado(n);
  Contadores(n);
  l.lblEspaco.SetVisible(true);
  l.pnPesquisar.SetVisible(true);
}

void TListasIndicadores::FiltroValorChange(int n, TTipoFiltro Tipo) {
  TComboBox* c = ListaDoTipo(n, Tipo);
  if (!c) return;
  TClientDataSet& m = *dmInd().Mestre(n);
  const TDadosFiltro& k = DadosFiltro(Tipo);
  const int i = c->ItemIndex();
  std::string filtro;
  // Item 0 leaves the filter text empty, which means no restriction.
  if (i > 0) {
    std::string valor = c->Text();
    if (k.Inteiro) {
      valor = std::to_string(c->ItemObject(i));
    } else {
      const auto& codigos = Lista(n).Codigos[Tipo];
      // Turns the name shown into its code through the map CarregaFiltros left; a name missing
      // from the map is used as the value itself.
      if (auto it = codigos.find(valor); it != codigos.end()) valor = it->second;
    }
    filtro = FiltroIgual(k.Coluna, valor, k.Inteiro);
  }
  m.SetFilter(filtro);
  // Switched off and on again so that the new text is applied even when a filter was already
  // active.
  m.SetFiltered(false);
  m.SetFiltered(true);
  if (m.Active()) f_.MostraResultado(n);
  Contadores(n);
}

// Acts only while the shared counter pointer is on this tab. Otherwise DesenhaMestre brings the
// counters up to date when the tab is next drawn.
void TListasIndicadores::Contadores(int n) {
  TdmInd& d = dmInd();
  if (d.pnReg_Org == &Lista(n).pnRegistro && d.Mestre(n)->Active()) d.Atualiza_PainelReg(n);
}

void TListasIndicadores::PesquisarChange(int n) {
  const std::string texto = Trim(Lista(n).edPesquisar.Text());
  // An empty box leaves the cursor where it is, so clearing the text in PesquisarExit does not
  // move the list.
  if (texto.empty()) return;
  try {
    // Matches the start of the name without regard to case: "mar" goes to a row such as "Maria".
    // The result is not used, so a text that matches no name gives no message.
    dmInd().Mestre(n)->Locate("NOME", Variant(texto), loCaseInsensitive | loPartialKey);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    MensagemIcone("Conteúdo inválido para pesquisa!", mtInformation);
  }
}

void TListasIndicadores::PesquisarExit(int n) { Lista(n).edPesquisar.SetText(""); }

void TListasIndicadores::Imprimir(int n) {
  TListaAba& l = Lista(n);
  TReport& rep = Relatorio(n);
  // Kept once per tab and loaded again whenever CarregaLayoutPadrao returns false, so that a
  // layout loaded for an earlier print does not stay in the report.
  if (!l.Padrao) l.Padrao = rep.TemplateOriginal();
  if (!CarregaLayoutPadrao(rep, ChaveLayoutIndicador(n))) rep.LoadTemplate(*l.Padrao);
  report::Template& t = rep.GetTemplate();
  // These changes come after the loading, which replaces the template's items. Each item is tested
  // because a customised layout may not have it.
  if (n == 1) {
    if (report::Item* i = t.FindItem("ppSemanas")) i->text = "Até 12 Sem.";
  } else if (n == 6) {
    if (report::Item* i = t.FindItem("ppSemestre1")) i->visible = false;
    if (report::Item* i = t.FindItem("ppSemestre")) i->text = "Aferições";
  }
  TClientDataSet& m = *dmInd().Mestre(n);
  SemRolagem(m, [&] { ImprimeRelatorio(NomeRelatorioIndicador(n), rep); });
}

void TListasIndicadores::Nao(int n) {
  TClientDataSet& m = *dmInd().Mestre(n);
  m.SetFiltered(false);
  // Takes the place of the filter set from the filter row instead of being combined with it.
  m.SetFilter("QTD_CONTAR=0");
  m.SetFiltered(true);
  try {
    Imprimir(n);
  } catch (...) {
    // Without this a failed print would leave the grid restricted to the rows outside the
    // numerator.
    m.SetFiltered(false);
    throw;
  }
  m.SetFiltered(false);
}

void TListasIndicadores::Customiza(int n) {
  // Uses the key that Imprimir passes to CarregaLayoutPadrao; the two have to stay the same for a
  // saved layout to be found when printing.
  AbreGerenciadorLayout(f_, ChaveLayoutIndicador(n), kDescricaoLayoutIndicadores, Relatorio(n), Relatorio(n));
}

void TListasIndicadores::Legenda(int n) {
  TPanel& p = Lista(n).pnSobre;
  p.SetVisible(!p.Visible());
}

// Puts the tab back to its state before a result and ends in pnlClick, which has to come last,
// with the filter cleared and the master closed. RecalculaPaciente also comes here when the open
// result lacks a column the evaluation needs.
void TListasIndicadores::Recalcular(int n) {
  TAbaIndicador& a = f_.Aba(n);
  a.pnCache.SetVisible(false);
  a.pnFiltro.SetVisible(true);
  TClientDataSet& m = *dmInd().Mestre(n);
  m.SetFilter("");
  m.SetFiltered(false);
  m.Close();
  f_.Quadro(n).pnl.SetCaption("Calcular     ");
  f_.Quadro(n).pnl.SetColor(clWhite);
  f_.pnlClick(n);
}

}  // namespace vel
