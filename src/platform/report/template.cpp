/*
 * Answers questions about a parsed report design: which items are text, how wide a column is, and
 * which item or band carries a given name. The name search goes depth first from a body to its
 * bands, from a band to its items, and from an item to its region children and its sub-report
 * body, where it starts again. It stops at the first match and yields a pointer into the template
 * itself, so a change made through it alters the design, and a reallocation of the holding vector
 * invalidates it.
 */
#include "platform/report/template.h"

#include "platform/core/component.h"

namespace vel::report {

bool Item::IsTextual() const {
  switch (kind) {
    case ItemKind::Label:
    case ItemKind::Text:
    case ItemKind::Memo:
    case ItemKind::RichText:
    case ItemKind::System:
    case ItemKind::Variable: return true;
    default: return false;
  }
}

// A count below 1 is taken as 1, which keeps the division valid. A4 with 10 mm margins, 2 columns
// and 5 mm spacing gives (190 - 5) / 2 = 92.5.
double PageSetup::ColumnWidth() const {
  double usable = width - marginLeft - marginRight;
  int n = columns < 1 ? 1 : columns;
  return (usable - columnSpacing * (n - 1)) / n;
}

namespace {

template <class ItemT, class BandT, class BodyT>
struct Finder {
  static ItemT* InItems(std::vector<ItemT>& items, std::string_view name) {
    for (auto& it : items) {
      // Unnamed items are passed over, so an empty search name finds no item. A region is tested
      // before its own children.
      if (!it.name.empty() && SameText(it.name, name)) return &it;
      if (ItemT* r = InItems(it.children, name)) return r;
      for (auto& b : it.sub)
        if (ItemT* r = InBody(b, name)) return r;
    }
    return nullptr;
  }
  static ItemT* InBand(std::optional<BandT>& b, std::string_view name) { return b ? InItems(b->items, name) : nullptr; }
  static ItemT* InBody(BodyT& body, std::string_view name) {
    for (auto* b : {&body.title, &body.pageHeader, &body.columnHeader, &body.detail, &body.summary, &body.pageFooter})
      if (ItemT* r = InBand(*b, name)) return r;
    for (auto& g : body.groups) {
      if (ItemT* r = InBand(g.header, name)) return r;
      if (ItemT* r = InBand(g.footer, name)) return r;
    }
    return nullptr;
  }
  static BandT* BandIn(BodyT& body, std::string_view name);
  static BandT* BandInItems(std::vector<ItemT>& items, std::string_view name) {
    for (auto& it : items) {
      if (BandT* r = BandInItems(it.children, name)) return r;
      for (auto& b : it.sub)
        if (BandT* r = BandIn(b, name)) return r;
    }
    return nullptr;
  }
  // The band's own name wins over those of sub-report bands nested in its items.
  static BandT* Check(std::optional<BandT>& b, std::string_view name) {
    if (!b) return nullptr;
    if (SameText(b->name, name)) return &*b;
    return BandInItems(b->items, name);
  }
};

template <class ItemT, class BandT, class BodyT>
BandT* Finder<ItemT, BandT, BodyT>::BandIn(BodyT& body, std::string_view name) {
  for (auto* b : {&body.title, &body.pageHeader, &body.columnHeader, &body.detail, &body.summary, &body.pageFooter})
    if (BandT* r = Check(*b, name)) return r;
  for (auto& g : body.groups) {
    if (BandT* r = Check(g.header, name)) return r;
    if (BandT* r = Check(g.footer, name)) return r;
  }
  return nullptr;
}

using F = Finder<Item, Band, Body>;

}  // namespace

Item* Template::FindItem(std::string_view n) { return F::InBody(body, n); }
Band* Template::FindBand(std::string_view n) { return F::BandIn(body, n); }
// The search writes nothing, so the const overloads can borrow the mutable one and return its
// result as const.
const Item* Template::FindItem(std::string_view n) const { return const_cast<Template*>(this)->FindItem(n); }
const Band* Template::FindBand(std::string_view n) const { return const_cast<Template*>(this)->FindBand(n); }

const char* BandKindName(BandKind k) {
  switch (k) {
    case BandKind::Title: return "title";
    case BandKind::PageHeader: return "pageHeader";
    case BandKind::ColumnHeader: return "columnHeader";
    case BandKind::GroupHeader: return "groupHeader";
    case BandKind::GroupFooter: return "groupFooter";
    case BandKind::Detail: return "detail";
    case BandKind::Summary: return "summary";
    case BandKind::PageFooter: return "pageFooter";
  }
  return "band";
}

}  // namespace vel::report
