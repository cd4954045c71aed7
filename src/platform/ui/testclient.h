// TestClient: drives a session without a browser, through the same messages the
// browser client exchanges with the server. It keeps what the browser would
// show (the tree of controls and their properties) and acts on it by names:
//
//   vel::TestClient c(app);                  // a new session; its main form opens
//   c.Type("edNome", "MARIA");               // a change event, as the browser sends it
//   c.Click("btnPesquisar");
//   EXPECT_EQ(c.Cell("dbgPacientes", 0, "NOME"), "MARIA DA SILVA");
//   c.AnswerNext(vel::mrYes);                // the next message box gets "Sim"
//   c.Click("btnExcluir");
//
// Names are component names, optionally qualified by the names of their
// containers ("frmEscolhe_Unidade.edNome"); the top-most form is searched first.
// An action that the server refuses throws TestClientError with its reason.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/misc_controls.h"
#include "platform/ui/protocol.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"

namespace vel {

class TApplication;

class TestClientError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TestClient {
 public:
  struct Node {
    uint32_t id = 0;
    uint32_t parent = 0;
    std::string type;
    Json props = Json::object();
    std::vector<uint32_t> children;
    std::string Name() const;
  };
  struct Reply {
    bool refused = false;
    std::string message;
  };
  struct Toast {
    std::string text, kind;
  };
  struct Alert {
    std::string title, text, kind;
    int ms = 0, width = 0;
  };
  struct Download {
    std::string name, url;
    std::string Bytes(const Session& s) const;  // the file's content
  };

  explicit TestClient(TApplication& app, Session::UrlParamMap params = {});
  ~TestClient();
  TestClient(const TestClient&) = delete;
  TestClient& operator=(const TestClient&) = delete;

  Session& session() { return *session_; }
  // Runs fn inside the session, as an event handler (it may open forms, even
  // modally: Run returns when fn ends or waits).
  void Run(const std::function<void()>& fn);
  // Runs the jobs the session's code posted (Session::Post), as the server's
  // executor would after the event; returns how many ran.
  size_t RunPosted();

  // What the browser shows.
  const Node* Find(std::string_view path) const;
  const Node& Get(std::string_view path) const;  // throws when missing
  // Caption of labels, buttons, forms; value of fields (dates dd/mm/yyyy); item of radio groups.
  std::string Text(std::string_view path) const;
  bool Checked(std::string_view path) const;
  bool Enabled(std::string_view path) const;  // with its containers
  bool Visible(std::string_view path) const;  // with its containers
  bool ReadOnly(std::string_view path) const;
  std::vector<std::string> Items(std::string_view path) const;  // combos, radio groups
  // Name of the top-most visible form; empty when none.
  std::string TopForm() const;
  bool IsShown(std::string_view formName) const;

  // Acting.
  void Click(std::string_view path);
  void DblClick(std::string_view path);
  void Type(std::string_view path, std::string_view text);  // edits, memos, numbers, dates, times, combos
  void Check(std::string_view path, bool checked);
  void Choose(std::string_view path, std::string_view item);  // combo, lookup combo, radio group
  // A lookup combo searched on the server: the text typed so far; Items then holds its matches.
  void Query(std::string_view path, std::string_view text);
  void Key(std::string_view path, int key, TShiftState shift = 0);
  void CloseForm(std::string_view formName);  // the close button of its title bar
  void ChooseTab(std::string_view pageControl, int index);
  void ClickNode(std::string_view tree, std::string_view text);         // tree or menu node by its text
  void Post(std::string_view path, std::string_view event, Json args);  // any event; throws on refusal
  Reply TryPost(std::string_view path, std::string_view event, Json args);
  Reply PostRaw(std::string_view message);  // bytes as they come, for bad input
  // A file sent for an upload control, as the browser posts it to /upload/; the
  // server's answer (status 200 "ok", or the refusal and its reason).
  UploadAnswer Upload(std::string_view path, std::string_view fileName, std::string_view data);

  // Grids.
  int RowCount(std::string_view grid) const;
  int CurrentRow(std::string_view grid) const;                    // 0-based, -1 none
  std::vector<std::string> Columns(std::string_view grid) const;  // field names, in order
  std::string Cell(std::string_view grid, int row, std::string_view field);
  std::string Cell(std::string_view grid, int row, int col);
  Json CellRaw(std::string_view grid, int row, int col);  // with colours and icon
  std::vector<std::string> Row(std::string_view grid, int row);
  void SelectRow(std::string_view grid, int row);
  void SelectRows(std::string_view grid, const std::vector<int>& rows);
  void TitleClick(std::string_view grid, std::string_view field);
  void CellClick(std::string_view grid, int row, int col);
  // A right click on a cell (grids with OnCellContextClick); the menu shown is PopupItems.
  void ContextClick(std::string_view grid, int row, int col);
  struct PopupEntry {
    std::string caption;
    bool checked = false;
  };
  std::vector<PopupEntry> PopupItems(std::string_view grid) const;
  void ChoosePopup(std::string_view grid, std::string_view caption);  // throws when missing
  bool Down(std::string_view path) const;                             // a speed button drawn pressed

  // A chart as the browser draws it: its title, colour list and series.
  struct ChartSeriesView {
    std::string kind, title;  // kind "bar", "line" or "pie"
    std::vector<std::string> labels;
    std::vector<double> values;
    std::vector<std::string> colors;  // the series's own point colours (empty: the chart's)
  };
  std::string ChartTitle(std::string_view chart) const;
  std::vector<std::string> ChartColors(std::string_view chart) const;
  std::vector<ChartSeriesView> ChartSeries(std::string_view chart) const;

  // Message boxes.
  bool HasMessage() const;
  std::string MessageText() const;
  // Presses the button of the open message box that gives mr.
  void Answer(int mr);
  // Queues an answer for the next message box that opens.
  void AnswerNext(int mr) { answers_.push_back(mr); }
  // Every message box text seen, in order.
  const std::vector<std::string>& Messages() const { return messages_; }

  // Other output.
  const std::vector<Toast>& Toasts() const { return toasts_; }
  const std::vector<Alert>& Alerts() const { return alerts_; }
  const std::vector<std::string>& Scripts() const { return scripts_; }
  const std::vector<Download>& Downloads() const { return downloads_; }
  std::string DownloadBytes(size_t i) const;
  const std::optional<std::string>& Mask() const { return mask_; }
  uint32_t FocusedId() const { return focused_; }
  bool Ended() const { return ended_; }
  const std::string& EndMessage() const { return end_message_; }
  // Every answer the server sent, as text (last one last).
  const std::vector<std::string>& Received() const { return received_; }
  // Benchmarks: milliseconds the server spent on the last message delivered, from
  // its dispatch to the answer written, without this client's own reading of the
  // answer (its JSON parsed and applied), which is not server work.
  double ServerMs() const { return server_ms_; }

 private:
  void OnMessage(const std::string& text);
  void Apply(const Json& op);
  void Remove(uint32_t id);
  Reply Deliver(const std::string& text);
  void AutoAnswer();
  const Node* FindIn(std::string_view path, bool visibleOnly) const;
  const Node* FormOf(const Node& n) const;
  std::vector<const Node*> FormsByZ() const;
  const Node* TopMessage() const;
  Json& RowsOf(const Node& grid, int row);
  uint32_t Id(std::string_view path) const { return Get(path).id; }

  std::unique_ptr<Session> session_;
  std::map<uint32_t, Node> nodes_;
  struct GridCache {
    uint32_t version = 0;
    std::map<int, Json> rows;
  };
  std::map<uint32_t, GridCache> grids_;
  std::deque<int> answers_;
  std::vector<std::string> messages_;
  std::vector<Toast> toasts_;
  std::vector<Alert> alerts_;
  std::vector<std::string> scripts_;
  std::vector<Download> downloads_;
  std::vector<std::string> received_;
  std::optional<std::string> mask_;
  std::string refused_;
  std::string end_message_;
  uint64_t seq_ = 0;
  int64_t queries_ = 0;  // the searches of lookup combos, numbered as a browser does
  uint32_t focused_ = 0;
  bool ended_ = false;
  bool answering_ = false;
  double server_ms_ = 0, reading_ms_ = 0;
};

}  // namespace vel
