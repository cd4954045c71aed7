// TDBGrid: the records of a dataset in rows, fetched by the browser page by page
// as it scrolls (100,000 rows stay responsive). The current row follows the
// dataset's cursor; choosing a row moves the cursor.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/ui/control.h"

namespace vel {

class TDBGrid;

struct TColumnTitle {
  std::string Caption;
  TAlignment Alignment = taLeftJustify;
  bool Italic = false;  // the title's font style (the column a list is ordered by)
};

class TColumn {
 public:
  std::string FieldName;
  TColumnTitle Title;
  int Width = 64;
  TAlignment Alignment = taLeftJustify;
  bool Visible = true;
  bool Sortable = true;   // the title answers clicks
  bool ReadOnly = false;  // an editing grid leaves this column's cells as they are
  int Tag = 0;
  // The field of the grid's dataset, or nullptr.
  TField* Field() const;
  int Index() const;  // position among the grid's columns
  TDBGrid& Grid() const { return *grid_; }

 private:
  friend class TDBGrid;
  explicit TColumn(TDBGrid& g) : grid_(&g) {}
  TDBGrid* grid_;
};

// What OnDrawColumnCell may change for one cell (the fields read the row drawn).
struct TCellAttribs {
  TColor Color = clNone;  // background
  TColor FontColor = clNone;
  bool Bold = false;
  std::string ImageUrl;  // an icon drawn in the cell
  // ImageUrl is the cell's whole content (a picture drawn by the server, a data
  // URL): shown at its own size, without text; the row grows to its height.
  bool Picture = false;
  std::optional<std::string> Text;  // replaces the field's text
};

enum TGridOption : uint16_t {
  dgTitles = 1,
  dgRowSelect = 2,
  dgMultiSelect = 4,
  dgTitleClick = 8,
  dgColumnMove = 16,
  dgColumnResize = 32,
  dgColumnHide = 64,
  dgRowLines = 128,
  // The cells can be edited in place (with ReadOnly off): a double click, F2 or
  // Enter opens the cell's editor; Enter or Tab writes its text to the field (the
  // record stays in edit until the cursor leaves the row, which posts it); Escape
  // closes the editor, or cancels the record's changes when no editor is open.
  dgEditing = 256,
};
using TGridOptions = uint16_t;

class TDBGrid : public TControl {
 public:
  explicit TDBGrid(TComponent* owner, std::string_view name = {});
  ~TDBGrid() override;
  const char* ClientType() const override { return "grid"; }

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* ds);
  TDataSet* DataSet() const { return link_.DataSet(); }

  // Columns: made by code, or, when none are, one per visible field.
  TColumn& AddColumn(std::string fieldName, std::string title = {}, int width = 64);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn& Columns(int i) const { return *columns_.at(static_cast<size_t>(i)); }
  TColumn* ColumnByField(std::string_view fieldName) const;
  void ClearColumns();
  void MoveColumn(int from, int to);

  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions o) {
    options_ = o;
    Changed();
  }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool r) {
    read_only_ = r;
    Changed();
  }
  // The cells take edits: dgEditing on and the grid not read-only.
  bool Editable() const { return (options_ & dgEditing) && !read_only_; }
  // Typing a letter, a digit, a key of the numeric pad, space, ';', '-' or Insert on a
  // cell opens its editor (with the key typed, or the cell's text chosen for Insert).
  bool EditOnKeys() const { return edit_on_keys_; }
  void SetEditOnKeys(bool e) {
    edit_on_keys_ = e;
    Changed();
  }
  // Text shown while the browser waits for rows ("Carregando...").
  const std::string& LoadMask() const { return load_mask_; }
  void SetLoadMask(std::string t) {
    load_mask_ = std::move(t);
    Changed();
  }
  // Rows sent to the browser per request; with Paging, the rows of one page.
  int PageSize() const { return page_size_; }
  void SetPageSize(int n) {
    page_size_ = n;
    Changed();
  }
  // Rows shown a page at a time with a paging bar (first, previous, next, last and
  // refresh, which reloads the rows), in place of scrolling through all of them.
  bool Paging() const { return paging_; }
  void SetPaging(bool p) {
    paging_ = p;
    Changed();
  }
  bool PagingBarVisible() const { return paging_bar_; }
  void SetPagingBarVisible(bool v) {
    if (v != paging_bar_) {
      paging_bar_ = v;
      Changed();
    }
  }
  // The page size of the paging bar when the grid pages its rows.
  int PagingPageSize() const { return paging_page_size_; }
  void SetPagingPageSize(int n) { paging_page_size_ = n; }
  // The height the grid was designed with (its page size fits that height); 0: its height.
  int DesignHeight() const { return design_height_ > 0 ? design_height_ : Height(); }
  void SetDesignHeight(int h) { design_height_ = h; }

  // Rows chosen with multi-selection (bookmarks of the dataset).
  const std::vector<TBookmark>& SelectedRows() const { return selected_; }
  void ClearSelection() {
    selected_.clear();
    shown_sel_.clear();
    ++sel_version_;
    Changed();
  }
  // Adds the rows at these positions (0-based) to the selection, and the browser
  // shows them selected (positions outside the rows are passed by).
  void SelectRowsAt(const std::vector<int>& Rows);
  // Asks the browser to fetch the rows again (after a handler recoloured them).
  void Refresh() {
    ++version_;
    Changed();
  }

  // The menu a right click on the rows opens at the pointer (a pixel to the right
  // and two below it); each command runs its handler; a checked one shows a mark.
  struct TPopupItem {
    std::string Caption;
    TNotifyEvent OnClick;
    bool Checked = false;
  };
  void AddPopupItem(std::string caption, TNotifyEvent onClick, bool checked = false) {
    popup_.push_back({std::move(caption), std::move(onClick), checked});
    Changed();
  }
  void ClearPopupItems() {
    popup_.clear();
    Changed();
  }
  const std::vector<TPopupItem>& PopupItems() const { return popup_; }
  // With OnCellContextClick the right click on a cell goes to the server first: the
  // handler gets the row (0-based; the cursor stays where it was) and the column, may
  // rebuild the menu for that cell, and opens it at the pointer with Popup(). Without
  // Popup() no menu opens.
  std::function<void(int Row, TColumn& Column)> OnCellContextClick;
  void Popup() {
    ++popup_version_;
    Changed();
  }

  std::function<void(TColumn& Column)> OnTitleClick;
  std::function<void(TColumn& Column)> OnCellClick;
  std::function<void(TDBGrid& Sender, int Row, TColumn& Column, TCellAttribs& Attribs)> OnDrawColumnCell;
  std::function<void(TColumn& Column, int FromIndex, int ToIndex)> OnColumnMove;
  std::function<void(TColumn& Column, int NewWidth)> OnColumnResize;
  std::function<void(TColumn& Column, bool Hidden)> OnColumnHide;
  TNotifyEvent OnSelectionChange;

  // The rows [start, start+count) as the browser gets them (also for tests).
  Json Rows(int start, int count);

 protected:
  void ClientEvents(TClientEvents& ev) const override;

 private:
  struct Link : TDataLink {
    explicit Link(TDBGrid& g) : grid(g) {}
    TDBGrid& grid;
    void ActiveChanged() override { grid.DataChanged(true); }
    void DataSetChanged() override { grid.DataChanged(true); }
    void DataSetScrolled() override { grid.Changed(); }
    void RecordChanged(TField*) override { grid.DataChanged(false); }
    void EditingChanged() override { grid.Changed(); }
  };
  void DataChanged(bool reload);
  // The rows the browser may ask for: all of them, or a page more than the dataset
  // holds while it still reads its answer.
  int RowsKnown() const;
  // A dataset still reading its answer reads the rest in steps between the
  // session's next events, so that a list left on screen holds no attachment.
  void FetchRestLater() const;
  // The columns drawn: the grid's own, or one per visible field.
  std::vector<TColumn*> ShownColumns() const;
  void DefaultColumns() const;
  Json Cell(int row, TColumn& col);
  TColumn* ShownColumn(const Json& args) const;
  // The field a cell edit of the column writes, or nullptr when the cell takes none.
  TField* EditableField(const TColumn& col) const;

  Link link_{*this};
  std::vector<TPopupItem> popup_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  mutable std::vector<std::unique_ptr<TColumn>> default_columns_;
  std::vector<TBookmark> selected_;
  std::vector<int> shown_sel_;  // positions the server selected, for the browser
  uint32_t sel_version_ = 0;
  uint32_t popup_version_ = 0;
  std::string load_mask_ = "Carregando...";
  uint32_t version_ = 1;
  int page_size_ = 100;
  int paging_page_size_ = 25;
  int design_height_ = 0;
  bool paging_ = false;
  bool paging_bar_ = true;
  TGridOptions options_ = dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgColumnMove | dgRowLines;
  bool read_only_ = true;
  bool edit_on_keys_ = false;
  mutable bool fetch_posted_ = false;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
  bool AcceptsUnderModal(const std::string& event) const override { return event == "rows"; }
  bool AcceptsWhileHidden(const std::string& event) const override { return event == "rows"; }
  bool AcceptsWhileDisabled(const std::string& event) const override { return event == "rows"; }
};

}  // namespace vel
