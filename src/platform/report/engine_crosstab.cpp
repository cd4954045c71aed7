// The cross table: the pipeline's records summed into a grid of row values by column
// values, printed as lines of labels through the engine's own bands, so pages, columns
// and band kinds behave as for any band. Lines that reach the foot of the page go on
// under the headers again; column slices that do not fit beside the row captions
// print one after the other, each from a new page, each with the row captions.
#include "platform/report/engine_internal.h"
#include "platform/report/gfx.h"

namespace vel::report::detail {

namespace {

// The distinct values of one field in their order: numbers and dates by value,
// texts by their text; nulls first.
struct Eixo {
  std::vector<Variant> valores;
  std::unordered_map<std::string, int> indice;

  int Indice(const Variant& v) {
    auto [it, novo] = indice.emplace(KeyPart(v), static_cast<int>(valores.size()));
    if (novo) valores.push_back(v);
    return it->second;
  }
  // The order of the values; `posicao[i]` is where value i prints.
  std::vector<int> Ordena() const {
    std::vector<int> ordem(valores.size());
    for (size_t i = 0; i < ordem.size(); ++i) ordem[i] = static_cast<int>(i);
    auto menor = [&](int a, int b) {
      const Variant &x = valores[a], &y = valores[b];
      if (x.IsNull() || y.IsNull()) return x.IsNull() && !y.IsNull();
      if ((x.IsNumber() || x.IsDateLike()) && (y.IsNumber() || y.IsDateLike())) return x.AsDouble() < y.AsDouble();
      return KeyPart(x) < KeyPart(y);
    };
    std::sort(ordem.begin(), ordem.end(), menor);
    return ordem;
  }
};

// A printed column: a value of the (inner) column field, the subtotal of an outer
// value, or the grand total.
struct Coluna {
  int externo = -1, interno = -1;  // indices into the axes; -1 interno: the outer's subtotal
  bool total = false;              // the rows' total
};

std::string Caption(const Variant& v, const TFormatSettings& fs) {
  if (v.IsNull()) return {};
  return v.IsText() ? KeyPart(v) : FormatValue(v, {}, fs);
}

}  // namespace

void Engine::RunCrossTab(const Item& it, BodyCtx& parent) {
  const CrossTabDef& d = it.cross;
  Pipeline* p = d.pipeline.empty() ? parent.pipe : Find(d.pipeline);
  if (!p) throw EReportError("Item \"" + it.name + "\": a tabela cruzada não tem pipeline.");
  const int fRow = FieldOf(p, d.rowField), fVal = FieldOf(p, d.valueField);
  const int fOut = FieldOf(p, d.columnFields[0]);
  const bool aninhada = d.columnFields.size() > 1;
  const int fIn = aninhada ? FieldOf(p, d.columnFields[1]) : -1;

  // The sums: cell (row, outer, inner), subtotals (row, outer), row totals, column
  // totals and the grand total.
  Eixo linhas, externos, internos;
  std::map<std::tuple<int, int, int>, double> celulas;
  std::map<std::pair<int, int>, double> subtotais;
  std::map<int, double> totalLinha;
  std::map<std::pair<int, int>, double> totalColuna;  // (outer, inner or -1)
  std::set<std::pair<int, int>> pares;                // the (outer, inner) pairs met
  double geral = 0;
  const int n = p->RecordCount();
  for (int r = 0; r < n; ++r)
    p->WithRecord(r, [&] {
      const int l = linhas.Indice(p->Value(fRow));
      const int e = externos.Indice(p->Value(fOut));
      const int i = aninhada ? internos.Indice(p->Value(fIn)) : -1;
      const Variant v = p->Value(fVal);
      const double q = v.IsNull() ? 0 : v.AsDouble();
      pares.emplace(e, i);
      celulas[{l, e, i}] += q;
      totalColuna[{e, i}] += q;
      if (aninhada) {
        subtotais[{l, e}] += q;
        totalColuna[{e, -1}] += q;
      }
      totalLinha[l] += q;
      geral += q;
    });

  // The printed columns in order: each outer value's inner values (and its
  // subtotal when nested), then the rows' total.
  std::vector<Coluna> colunas;
  const std::vector<int> ordemExt = externos.Ordena(), ordemInt = internos.Ordena();
  for (int e : ordemExt) {
    if (!aninhada) {
      colunas.push_back({e, -1, false});
      continue;
    }
    for (int i : ordemInt)
      if (pares.count({e, i})) colunas.push_back({e, i, false});
    colunas.push_back({e, -1, false});
  }
  colunas.push_back({-1, -1, true});

  const double largura = it.width > 0 ? it.width : (parent.width > 0 ? parent.width : colW_) / kPtPerMm - it.x;
  const size_t porFatia = std::max<size_t>(1, static_cast<size_t>((largura - d.rowWidth + 0.001) / d.columnWidth));
  const double h = d.lineHeight;
  Font negrito = it.font;
  negrito.bold = true;

  auto rotulo = [&](std::string texto, double x, double w, const Font& f, HAlign a, double y = 0) {
    Item l;
    l.kind = ItemKind::Label;
    l.text = std::move(texto);
    l.x = x;
    l.y = y;
    l.width = w;
    l.height = h;
    l.font = f;
    l.align = a;
    l.vAlign = VAlign::Middle;
    return l;
  };
  auto regua = [&](double x, double w, double y) {
    Item r;
    r.kind = ItemKind::Line;
    r.x = x;
    r.y = y;
    r.width = w;
    r.pen.width = 0.2;
    return r;
  };
  auto numero = [&](double q) { return FormatValue(Variant(q), d.valueFormat, fs_); };
  auto imprime = [&](Band& b) { PrintBand(b, parent, fullWidth_); };

  for (size_t ini = 0; ini < colunas.size(); ini += porFatia) {
    const size_t fim = std::min(colunas.size(), ini + porFatia);
    if (ini > 0 && !AtTop()) NewPage();
    const double larguraFatia = d.rowWidth + static_cast<double>(fim - ini) * d.columnWidth;
    // The headers: the row caption, then the columns (nested: the outer value over
    // its columns, the inner values under it).
    Band cab;
    cab.kind = BandKind::ColumnHeader;
    cab.height = h * (aninhada ? 2 : 1) + 0.6;
    cab.items.push_back(rotulo(d.rowCaption, it.x, d.rowWidth, negrito, HAlign::Left, aninhada ? h : 0));
    for (size_t c = ini; c < fim;) {
      const Coluna& k = colunas[c];
      const double x = it.x + d.rowWidth + static_cast<double>(c - ini) * d.columnWidth;
      if (k.total) {
        cab.items.push_back(rotulo(d.totalCaption, x, d.columnWidth, negrito, HAlign::Right, aninhada ? h : 0));
        ++c;
        continue;
      }
      if (!aninhada) {
        cab.items.push_back(rotulo(Caption(externos.valores[k.externo], fs_), x, d.columnWidth, negrito, HAlign::Right));
        ++c;
        continue;
      }
      size_t ate = c;
      while (ate < fim && !colunas[ate].total && colunas[ate].externo == k.externo) ++ate;
      const double w = static_cast<double>(ate - c) * d.columnWidth;
      cab.items.push_back(rotulo(Caption(externos.valores[k.externo], fs_), x, w, negrito, HAlign::Center));
      for (size_t j = c; j < ate; ++j) {
        const Coluna& m = colunas[j];
        const double xj = it.x + d.rowWidth + static_cast<double>(j - ini) * d.columnWidth;
        cab.items.push_back(rotulo(m.interno < 0 ? d.totalCaption : Caption(internos.valores[m.interno], fs_), xj,
                                   d.columnWidth, m.interno < 0 ? negrito : it.font, HAlign::Right, h));
      }
      c = ate;
    }
    cab.items.push_back(regua(it.x, larguraFatia, cab.height - 0.3));
    imprime(cab);

    auto celula = [&](int l, const Coluna& k) -> std::optional<double> {
      if (k.total) return totalLinha[l];
      if (k.interno < 0 && aninhada) {
        auto s = subtotais.find({l, k.externo});
        return s == subtotais.end() ? std::optional<double>() : s->second;
      }
      auto s = celulas.find({l, k.externo, k.interno});
      return s == celulas.end() ? std::optional<double>() : s->second;
    };
    for (int l : linhas.Ordena()) {
      // A line that no longer fits goes on the next page, under the headers again.
      if (y_ + MmToPt(h) > limit_ + kEps && !AtTop()) {
        Advance();
        imprime(cab);
      }
      Band linha;
      linha.height = h;
      const Variant& v = linhas.valores[l];
      linha.items.push_back(
          rotulo(v.IsNull() ? std::string() : FormatValue(v, d.rowFormat, fs_), it.x, d.rowWidth, it.font, HAlign::Left));
      for (size_t c = ini; c < fim; ++c) {
        const Coluna& k = colunas[c];
        const std::optional<double> q = celula(l, k);
        if (!q) continue;
        linha.items.push_back(rotulo(numero(*q), it.x + d.rowWidth + static_cast<double>(c - ini) * d.columnWidth,
                                     d.columnWidth, k.total || (k.interno < 0 && aninhada) ? negrito : it.font,
                                     HAlign::Right));
      }
      imprime(linha);
    }
    // The columns' totals, the grand total under the rows' total.
    Band totais;
    totais.height = h + 0.6;
    totais.items.push_back(regua(it.x, larguraFatia, 0.3));
    totais.items.push_back(rotulo(d.totalCaption, it.x, d.rowWidth, negrito, HAlign::Left, 0.6));
    for (size_t c = ini; c < fim; ++c) {
      const Coluna& k = colunas[c];
      const double q = k.total ? geral : totalColuna[{k.externo, k.interno}];
      totais.items.push_back(rotulo(numero(q), it.x + d.rowWidth + static_cast<double>(c - ini) * d.columnWidth,
                                    d.columnWidth, negrito, HAlign::Right, 0.6));
    }
    imprime(totais);
  }
}

}  // namespace vel::report::detail
