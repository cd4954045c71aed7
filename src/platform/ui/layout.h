// Layouts as data: a form's members placed by a table of rows keyed by the
// member's name, applied in one call from the constructor, in place of a run of
// SetParent/SetAlign/SetBounds/SetCaption lines per member:
//
//   constexpr TLayoutRow kLayout[] = {
//       {.Name = "frmEscolhe_Unidade", .Bounds = {0, 0, 593, 367}, .Caption = ".: Escolha uma Unidade de Saúde"},
//       {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
//       {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {400, 8, 80, 26}, .ScreenMask = "Aguarde...",
//        .ModalResult = mrOk},
//   };
//   ApplyLayout(*this, kLayout);
//   btnok.OnClick = Handler(this, &TfrmEscolhe_Unidade::btnokClick);
//
// A row naming the form applies to the form itself. A row without a parent puts
// the member on the form (a tab sheet's parent is its page control). A name the
// form does not hold, or a property the member has not, throws at once, so every
// misspelt row fails the first time the form is built. What the row has no column
// for (a picture, a glyph, a data source) stays code after the call.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/db/field.h"
#include "platform/ui/types.h"

namespace vel {

class TDBGrid;
class TForm;

inline constexpr int kLayoutKeep = -0x7FFFFFFF;

struct TLayoutBounds {
  int Left = kLayoutKeep, Top = kLayoutKeep, Width = kLayoutKeep, Height = kLayoutKeep;
};

struct TLayoutRow {
  std::string_view Name{};    // the member (or the form)
  std::string_view Parent{};  // the container by name; empty: the form
  std::optional<TAlign> Align{};
  TLayoutBounds Bounds{};
  std::optional<int> Height{}, Width{};
  std::optional<std::string_view> Caption{};
  std::optional<std::string_view> EmptyText{};   // edits
  std::optional<std::string_view> ScreenMask{};  // buttons: the mask shown while the click runs
  std::optional<std::string_view> Hint{};
  std::optional<std::string_view> CssClass{};  // buttons and panels
  std::optional<int> ModalResult{};            // buttons
  std::optional<int> Tag{};
  std::optional<bool> Visible{}, Enabled{};
  std::optional<bool> FontBold{};
  std::optional<int> FontSize{};
  std::optional<TColor> FontColor{}, Color{};
};

// A grid's column as a row: field, title, width, alignments.
struct TColumnRow {
  std::string_view Field{};
  std::string_view Title{};
  int Width = 64;
  TAlignment TitleAlignment = taLeftJustify;
  TAlignment Alignment = taLeftJustify;
  bool Visible = true;
};

// Applies the rows in order; throws Exception naming the form and the row.
void ApplyLayout(TForm& form, std::span<const TLayoutRow> rows);
// Adds the columns to the grid, in order.
void AddColumns(TDBGrid& grid, std::span<const TColumnRow> columns);

namespace detail {
template <class S, class M, class Tuple, std::size_t... I>
void CallTail(S* self, M method, Tuple&& args, std::index_sequence<I...>) {
  constexpr std::size_t skip = std::tuple_size_v<std::remove_reference_t<Tuple>> - sizeof...(I);
  (self->*method)(std::get<skip + I>(std::forward<Tuple>(args))...);
}
}  // namespace detail

// An event handler that calls a method of the form with the event's last
// arguments only, leaving out the Sender the method has no use for:
//   btnok.OnClick = Handler(this, &TfrmX::btnokClick);              // void btnokClick()
//   dbg.OnKeyDown = Handler(this, &TfrmX::dbgKeyDown);              // void dbgKeyDown(int& Key, TShiftState)
//   tree.OnNodeClick = Handler(this, &TfrmX::menuClick);            // void menuClick(TMenuNode& Node)
template <class S, class T, class R, class... P>
requires std::is_base_of_v<T, S>
auto Handler(S* self, R (T::*method)(P...)) {
  return [self, method](auto&&... args) {
    static_assert(sizeof...(args) >= sizeof...(P), "the handler takes more arguments than the event gives");
    detail::CallTail(self, method, std::forward_as_tuple(std::forward<decltype(args)>(args)...),
                     std::index_sequence_for<P...>{});
  };
}

}  // namespace vel
