// A form of 30 controls made from its text form resource and shown, against the same 30
// widgets built by hand in plain Qt (absolute geometry, no layouts) and shown. Each is
// timed from nothing to the window exposed on the screen (its first paint done), the
// best of kRuns after a warm-up. To tell where the form's time goes, the runs are split
// into phases, and the same form is also built in code through the class library,
// which costs the controls without the reading.
//
// All three windows come from one table of controls, so they hold the same widgets at
// the same places. The hand-written window needs Qt's headers: bench/CMakeLists.txt
// links Qt6::Widgets to this program.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "buttons.h"
#include "comctrls.h"
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"
#include "streaming.h"
#include "streaming_parser.h"

namespace {

using Clock = std::chrono::steady_clock;
// Repeats per timing: the three windows are each made this many times after their warm-up, and the
// tokenizer loop uses the same count.
constexpr int kRuns = 20;

// Converts to fractional milliseconds, so a step of 1,500 microseconds comes back as 1.5 and short
// phases are not rounded to zero.
double MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// --- The controls, once for both windows -------------------------------------------------

enum Kind { kPanel, kSpeed, kCombo, kList, kLabel, kEdit, kRadio, kMemo, kButton, kStatus };

// One row describes one control for all three builders. The Qt window has no alignment and takes
// the bounds as they stand, so for an aligned control they must equal what the alignment gives:
// PnlMain starts at 180, the width of PnlLeft, and 180 + 380 fills the 560 of the client area.
struct Spec {
  Kind kind;
  const char* name;
  // A parent must stand earlier in the table than its children, because the code-built form and
  // the Qt window look it up among the controls already made. CmbGroup has 6, which is PnlLeft.
  int parent;         // index into kSpecs; -1: the form
  TAlign align;       // the bounds are where the alignment puts the control
  int left, top, width, height;
  // For an edit this is its text. Panels, the combo, the list, the memo and the status bar do not
  // use it.
  const char* caption;
  int nth;            // the control's place among those of its kind: the first is checked,
                      // down or default
};

constexpr int kClientWidth = 560;
// The aligned rows must add up to this: 33 for the tools, 348 for the middle and 19 for the status
// bar make 400.
constexpr int kClientHeight = 400;

// The position of a row is its identity, since the parent column holds indexes. Inserting or
// moving a row means renumbering the parents after it, and the nth values must still count from 0
// within each kind.
const std::vector<Spec> kSpecs = {
    {kPanel, "PnlTools", -1, alTop, 0, 0, 560, 33, "", 0},
    {kSpeed, "SpdNew", 0, alNone, 2, 4, 60, 25, "&New", 0},
    {kSpeed, "SpdOpen", 0, alNone, 64, 4, 60, 25, "&Open", 1},
    {kSpeed, "SpdSave", 0, alNone, 126, 4, 60, 25, "&Save", 2},
    {kSpeed, "SpdFind", 0, alNone, 188, 4, 60, 25, "&Find", 3},
    {kSpeed, "SpdHelp", 0, alNone, 250, 4, 60, 25, "&Help", 4},
    {kPanel, "PnlLeft", -1, alLeft, 0, 33, 180, 348, "", 1},
    {kCombo, "CmbGroup", 6, alNone, 4, 4, 172, 21, "", 0},
    {kList, "LstNames", 6, alNone, 4, 30, 172, 314, "", 0},
    {kPanel, "PnlMain", -1, alClient, 180, 33, 380, 348, "", 2},
    {kLabel, "LblName", 9, alNone, 8, 8, 70, 13, "&Name:", 0},
    {kLabel, "LblAddress", 9, alNone, 8, 36, 70, 13, "&Address:", 1},
    {kLabel, "LblGroup", 9, alNone, 8, 64, 70, 13, "&Group:", 2},
    {kLabel, "LblComment", 9, alNone, 8, 92, 70, 13, "Co&mment:", 3},
    {kLabel, "LblTitle", 9, alNone, 8, 120, 70, 13, "&Title:", 4},
    {kEdit, "EdtName", 9, alNone, 84, 4, 180, 21, "ALPHA", 0},
    {kEdit, "EdtAddress", 9, alNone, 84, 32, 180, 21, "10.0.0.1", 1},
    {kEdit, "EdtGroup", 9, alNone, 84, 60, 180, 21, "WORKGROUP", 2},
    {kEdit, "EdtComment", 9, alNone, 84, 88, 180, 21, "first floor", 3},
    {kEdit, "EdtTitle", 9, alNone, 84, 116, 180, 21, "", 4},
    {kLabel, "LblSendTo", 9, alNone, 280, 8, 90, 13, "Send to:", 5},
    {kRadio, "RbtOne", 9, alNone, 280, 26, 90, 17, "&One", 0},
    {kRadio, "RbtSelected", 9, alNone, 280, 48, 90, 17, "S&elected", 1},
    {kRadio, "RbtAll", 9, alNone, 280, 70, 90, 17, "A&ll", 2},
    {kMemo, "MemText", 9, alNone, 8, 144, 364, 160, "", 0},
    {kButton, "BtnSend", 9, alNone, 8, 314, 75, 25, "&Send", 0},
    {kButton, "BtnClear", 9, alNone, 90, 314, 75, 25, "&Clear", 1},
    {kButton, "BtnOptions", 9, alNone, 172, 314, 75, 25, "O&ptions", 2},
    {kButton, "BtnClose", 9, alNone, 254, 314, 75, 25, "Clo&se", 3},
    {kStatus, "StatusBar1", -1, alBottom, 0, 381, 560, 19, "", 0},
};

// These three lists fill the combo, the list box and the memo in every window, so the contents
// cost each builder the same number of items.
const char* const kGroups[] = {"WORKGROUP", "HOME", "OFFICE"};
const char* const kNames[] = {"\\\\ALPHA", "\\\\BETA", "\\\\GAMMA", "\\\\DELTA",
                              "\\\\EPSILON", "\\\\ZETA", "\\\\ETA", "\\\\THETA"};
const char* const kLines[] = {"hello", "world", "a third line of the message"};

// --- The form resource ------------------------------------------------------------------

const char* ClassOf(Kind k) {
  // Every Kind has a case here, so the empty string after the switch is not reached for a row of
  // the table. A new Kind also needs a case in WriteObject, MakeControl and MakeQtWidget.
  switch (k) {
    case kPanel: return "TPanel";
    case kSpeed: return "TSpeedButton";
    case kCombo: return "TComboBox";
    case kList: return "TListBox";
    case kLabel: return "TLabel";
    case kEdit: return "TEdit";
    case kRadio: return "TRadioButton";
    case kMemo: return "TMemo";
    case kButton: return "TButton";
    case kStatus: return "TStatusBar";
  }
  return "";
}

template <std::size_t N>
std::string StringList(const std::string& pad, const char* const (&items)[N]) {
  // Puts each item on its own line, two spaces deeper than pad, with the closing bracket straight
  // after the last one. Items go between apostrophes as they are, so they must not contain an
  // apostrophe themselves.
  std::string s = "(";
  for (const char* item : items) s += "\r\n" + pad + "  '" + item + "'";
  return s + ")";
}

// Writes one control and, by recursion, everything inside it: first its own properties, then its
// children indented two spaces more, then its end line. The text is appended to out, so a whole
// subtree needs no intermediate strings.
void WriteObject(std::string& out, int index, const std::string& pad) {
  const Spec& c = kSpecs[static_cast<std::size_t>(index)];
  const std::string in = pad + "  ";
  auto prop = [&](const char* name, const std::string& value) {
    out += in + name + " = " + value + "\r\n";
  };
  auto quoted = [](const char* s) { return "'" + std::string(s) + "'"; };
  out += pad + "object " + c.name + ": " + ClassOf(c.kind) + "\r\n";
  prop("Left", std::to_string(c.left));
  prop("Top", std::to_string(c.top));
  prop("Width", std::to_string(c.width));
  prop("Height", std::to_string(c.height));
  // The name is picked by c.align; alNone in the call is not the value written. Controls without
  // alignment get no Align line.
  if (c.align != alNone) prop("Align", EnumInfoOf(alNone).Names[c.align]);
  switch (c.kind) {
    case kPanel: break;
    case kSpeed:
      prop("Caption", quoted(c.caption));
      prop("Flat", "True");
      // The first three speed buttons form group 1 and the first of them is down; SpdFind and
      // SpdHelp stay outside the group.
      if (c.nth < 3) prop("GroupIndex", "1");
      if (c.nth == 0) prop("Down", "True");
      break;
    case kCombo:
      prop("Style", "csDropDownList");
      prop("ItemHeight", "13");
      prop("Items.Strings", StringList(in, kGroups));
      break;
    case kList:
      prop("ItemHeight", "13");
      prop("Items.Strings", StringList(in, kNames));
      break;
    case kLabel:
      prop("AutoSize", "False");
      prop("Caption", quoted(c.caption));
      break;
    case kEdit:
      prop("MaxLength", "40");
      prop("Text", quoted(c.caption));
      break;
    case kRadio:
      prop("Caption", quoted(c.caption));
      if (c.nth == 0) prop("Checked", "True");
      break;
    case kMemo:
      prop("Lines.Strings", StringList(in, kLines));
      prop("ScrollBars", "ssVertical");
      break;
    case kButton:
      prop("Caption", quoted(c.caption));
      if (c.nth == 0) prop("Default", "True");
      // This must be the name registered with Method() in TBenchForm::StaticClassInfo, as it
      // refers to the handler by text only.
      prop("OnClick", "ButtonClick");
      break;
    case kStatus:
      // Two panels, written as a collection: the first has a text and a width of 200, the second
      // only a width of 50.
      out += in + "Panels = <\r\n" + in + "  item\r\n" + in + "    Text = 'ready'\r\n" + in +
             "    Width = 200\r\n" + in + "  end\r\n" + in + "  item\r\n" + in +
             "    Width = 50\r\n" + in + "  end>\r\n";
      break;
  }
  // Scans the whole table for rows that name this one as parent, which keeps siblings in table
  // order. The recursion ends because a child's index is always higher than its parent's. The cost
  // does not matter here, as the text is built once before any timing.
  for (std::size_t i = 0; i < kSpecs.size(); ++i)
    if (kSpecs[i].parent == index) WriteObject(out, static_cast<int>(i), in);
  out += pad + "end\r\n";
}

// Builds the text of the whole form: the form's own properties first, then its controls.
std::string FormResource() {
  std::string out =
      "object BenchForm: TBenchForm\r\n"
      "  Left = 100\r\n  Top = 100\r\n  Caption = 'Thirty controls'\r\n"
      "  ClientWidth = " + std::to_string(kClientWidth) + "\r\n"
      "  ClientHeight = " + std::to_string(kClientHeight) + "\r\n"
      "  Color = clBtnFace\r\n  Font.Charset = DEFAULT_CHARSET\r\n"
      "  Font.Color = clWindowText\r\n  Font.Height = -11\r\n"
      "  Font.Name = 'MS Sans Serif'\r\n  Font.Style = []\r\n";
  // Only the four rows with parent -1 start here: the three panels and the status bar. The other
  // 26 are written by WriteObject inside their panels.
  for (std::size_t i = 0; i < kSpecs.size(); ++i)
    if (kSpecs[i].parent == -1) WriteObject(out, static_cast<int>(i), "  ");
  return out + "end\r\n";
}

// The form class the resource is made for, with the fields and the handler it wires.
class TBenchForm : public TForm {
  // StaticClassInfo is declared by this macro and defined below the class, so the two have to stay
  // together.
  QUILLET_CLASS(TBenchForm)

 public:
  explicit TBenchForm(TComponent* AOwner) : TForm(AOwner) {}
  // The fields start as null and are matched to controls by the names listed in StaticClassInfo.
  // Only eight of the thirty controls have one.
  TComboBox* CmbGroup = nullptr;
  TListBox* LstNames = nullptr;
  TEdit* EdtName = nullptr;
  TEdit* EdtAddress = nullptr;
  TMemo* MemText = nullptr;
  TRadioButton* RbtOne = nullptr;
  TButton* BtnSend = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  int Clicks = 0;
  void ButtonClick(TObject*) { ++Clicks; }
};

const TClassInfo& TBenchForm::StaticClassInfo() {
  using F = TBenchForm;
  // A local static, so the table is built on the first call and the same object is returned
  // afterwards. The strings must equal the control names in kSpecs and the handler name in the
  // resource; a renamed row needs its entry here changed too.
  static const TClassInfo info = MakeClassInfo<TBenchForm, TForm>(
      {},
      {Field("CmbGroup", &F::CmbGroup), Field("LstNames", &F::LstNames),
       Field("EdtName", &F::EdtName), Field("EdtAddress", &F::EdtAddress),
       Field("MemText", &F::MemText), Field("RbtOne", &F::RbtOne),
       Field("BtnSend", &F::BtnSend), Field("StatusBar1", &F::StatusBar1)},
      {Method("ButtonClick", &F::ButtonClick)});
  return info;
}

// --- The same form built in code through the class library -------------------------------
// Without the resource: what the controls themselves cost, apart from reading.

int gCodeClicks = 0;

// Creates one control and gives it the settings that WriteObject writes as properties. The two
// must be changed together, or the code-built form no longer measures the same controls as the
// resource.
TControl* MakeControl(const Spec& c, TComponent* owner, TWinControl* parent) {
  TControl* made = nullptr;
  switch (c.kind) {
    case kPanel: made = new TPanel(owner); break;
    case kSpeed: made = new TSpeedButton(owner); break;
    case kCombo: made = new TComboBox(owner); break;
    case kList: made = new TListBox(owner); break;
    case kLabel: made = new TLabel(owner); break;
    case kEdit: made = new TEdit(owner); break;
    case kRadio: made = new TRadioButton(owner); break;
    case kMemo: made = new TMemo(owner); break;
    case kButton: made = new TButton(owner); break;
    case kStatus: made = new TStatusBar(owner); break;
  }
  made->SetParent(parent);  // first: a speed button's group is its siblings
  made->SetBounds(c.left, c.top, c.width, c.height);
  made->SetAlign(c.align);
  // The casts below are unchecked: they hold only because the first switch made the matching class
  // for the same kind.
  switch (c.kind) {
    case kPanel: break;
    case kSpeed: {
      auto* b = static_cast<TSpeedButton*>(made);
      b->SetCaption(c.caption);
      b->SetFlat(true);
      if (c.nth < 3) b->SetGroupIndex(1);
      if (c.nth == 0) b->SetDown(true);
      break;
    }
    case kCombo: {
      auto* b = static_cast<TComboBox*>(made);
      b->SetStyle(csDropDownList);
      for (const char* g : kGroups) b->Items()->Add(g);
      break;
    }
    case kList: {
      auto* b = static_cast<TListBox*>(made);
      b->SetItemHeight(13);
      for (const char* n : kNames) b->Items()->Add(n);
      break;
    }
    case kLabel:
      static_cast<TLabel*>(made)->SetAutoSize(false);
      made->SetCaption(c.caption);
      break;
    case kEdit:
      static_cast<TEdit*>(made)->SetMaxLength(40);
      made->SetText(c.caption);
      break;
    case kRadio:
      made->SetCaption(c.caption);
      if (c.nth == 0) static_cast<TRadioButton*>(made)->SetChecked(true);
      break;
    case kMemo: {
      auto* m = static_cast<TMemo*>(made);
      for (const char* l : kLines) m->Lines()->Add(l);
      m->SetScrollBars(ssVertical);
      break;
    }
    case kButton: {
      auto* b = static_cast<TButton*>(made);
      b->SetCaption(c.caption);
      if (c.nth == 0) b->SetDefault(true);
      // Counts in a global, since this form is a plain TForm without a ButtonClick method of its
      // own.
      b->OnClick = [](TObject*) { ++gCodeClicks; };
      break;
    }
    case kStatus: {
      TStatusPanels* panels = static_cast<TStatusBar*>(made)->Panels();
      TStatusPanel* first = panels->Add();
      first->SetText("ready");
      first->SetWidth(200);
      // The second panel keeps the width it is created with, where the resource states 50.
      panels->Add();
      break;
    }
  }
  return made;
}

// Builds the form in the order the resource has it: the form's own properties and font first, then
// the controls row by row. The caller gets the form and must delete it, which RunForm does through
// Dispose.
TForm* MakeCodeForm() {
  TForm* form = NewForm<TForm>(nullptr);
  // Passing the current width and height back moves the form without resizing it; the size follows
  // from SetClientSize.
  form->SetBounds(100, 100, form->Width(), form->Height());
  form->SetCaption("Thirty controls");
  form->SetClientSize(kClientWidth, kClientHeight);
  form->SetColor(clBtnFace);
  form->Font()->SetName("MS Sans Serif");
  form->Font()->SetHeight(-11);
  // Runs parallel to kSpecs, so a row's parent index is also the index here. The cast to
  // TWinControl needs every parent to be a control that can hold others; in the table they are all
  // panels.
  std::vector<TControl*> made;
  for (const Spec& c : kSpecs) {
    TWinControl* parent =
        c.parent < 0 ? form : static_cast<TWinControl*>(made[static_cast<std::size_t>(c.parent)]);
    made.push_back(MakeControl(c, form, parent));
  }
  return form;
}

// --- The hand-written Qt window ------------------------------------------------------------

int gQtClicks = 0;  // what the buttons' handler does, as ButtonClick does for the form

// Makes the Qt counterpart of one row. The widget belongs to its parent, which deletes it, and its
// geometry is left to MakeQtWindow.
QWidget* MakeQtWidget(const Spec& c, QWidget* parent) {
  switch (c.kind) {
    case kPanel: {
      auto* w = new QFrame(parent);
      w->setFrameStyle(QFrame::Panel | QFrame::Raised);
      return w;
    }
    case kSpeed: {
      auto* w = new QToolButton(parent);
      w->setText(QString::fromUtf8(c.caption));
      w->setAutoRaise(true);
      // setCheckable comes first, because setChecked has no effect on a button that is not
      // checkable. Auto-exclusive works among siblings, so these three act as one group like
      // GroupIndex 1, while the other two remain plain buttons.
      if (c.nth < 3) {
        w->setCheckable(true);
        w->setAutoExclusive(true);
        w->setChecked(c.nth == 0);
      }
      return w;
    }
    case kCombo: {
      auto* w = new QComboBox(parent);
      for (const char* g : kGroups) w->addItem(QString::fromUtf8(g));
      // Adding the first item to an empty QComboBox selects it; -1 undoes that, as neither form
      // selects an item.
      w->setCurrentIndex(-1);
      return w;
    }
    case kList: {
      auto* w = new QListWidget(parent);
      for (const char* n : kNames) w->addItem(QString::fromUtf8(n));
      return w;
    }
    case kLabel: return new QLabel(QString::fromUtf8(c.caption), parent);
    case kEdit: {
      auto* w = new QLineEdit(QString::fromUtf8(c.caption), parent);
      w->setMaxLength(40);
      return w;
    }
    case kRadio: {
      auto* w = new QRadioButton(QString::fromUtf8(c.caption), parent);
      w->setChecked(c.nth == 0);
      return w;
    }
    case kMemo: {
      auto* w = new QPlainTextEdit(parent);
      QString text;
      // Each line gets a newline, the last one too, so the three lines are followed by an empty
      // block.
      for (const char* l : kLines) text += QString::fromUtf8(l) + '\n';
      w->setPlainText(text);
      w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      return w;
    }
    case kButton: {
      auto* w = new QPushButton(QString::fromUtf8(c.caption), parent);
      w->setDefault(c.nth == 0);
      QObject::connect(w, &QPushButton::clicked, [] { ++gQtClicks; });
      return w;
    }
    case kStatus: {
      auto* w = new QStatusBar(parent);
      w->setSizeGripEnabled(false);
      // Without a timeout the message stays. It stands in for the text of the first status panel.
      w->showMessage("ready");
      return w;
    }
  }
  return nullptr;
}

QWidget* MakeQtWindow() {
  auto* window = new QWidget;
  window->setWindowTitle("Thirty controls");
  window->move(100, 100);
  window->resize(kClientWidth, kClientHeight);
  // Indexed like kSpecs, as in MakeCodeForm, so that a child finds its parent widget.
  std::vector<QWidget*> made;
  // Labels and edits are paired by position: LblName with EdtName, and so on to LblTitle with
  // EdtTitle. There are six labels and five edits, so the shorter list ends the pairing and
  // LblSendTo gets no buddy.
  std::vector<QLabel*> labels;
  std::vector<QWidget*> edits;
  for (const Spec& c : kSpecs) {
    QWidget* parent = c.parent < 0 ? window : made[static_cast<std::size_t>(c.parent)];
    QWidget* w = MakeQtWidget(c, parent);
    w->setGeometry(c.left, c.top, c.width, c.height);
    made.push_back(w);
    if (c.kind == kLabel) labels.push_back(static_cast<QLabel*>(w));
    if (c.kind == kEdit) edits.push_back(w);
  }
  // A label shows its `&` letter underlined, as the form's do, only with a buddy.
  for (std::size_t i = 0; i < std::min(labels.size(), edits.size()); ++i)
    labels[i]->setBuddy(edits[i]);
  return window;
}

// --- Measuring -----------------------------------------------------------------------------

void WaitExposed(QWidget* w) {
  // The native window may not exist yet, so the handle is tested before it is used. The loop polls
  // with no time limit, and it ends only when the window system reports the window exposed.
  while (!w->windowHandle() || !w->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Lets the window go and handles what its going left, so the next run starts clean.
template <class W>
void Dispose(W* w) {
  delete w;
  // Objects released with deleteLater() wait for a DeferredDelete event, which a plain
  // processEvents() at this level can leave pending; asking for that type delivers them now
  // instead of during a later timed run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The phases of one run, in milliseconds; total is from nothing to exposed.
struct Phases {
  // The huge start values make the first Keep replace all four. Each minimum is kept on its own,
  // so the phases may come from different runs and need not add up: runs of 4 + 1 + 5 = 10 and 5 +
  // 2 + 2 = 9 leave 4, 1 and 2 beside a total of 9.
  double make = 1e300, show = 1e300, exposed = 1e300, total = 1e300;
  void Keep(Clock::time_point t0, Clock::time_point t1, Clock::time_point t2,
            Clock::time_point t3) {
    make = std::min(make, MsBetween(t0, t1));
    show = std::min(show, MsBetween(t1, t2));
    exposed = std::min(exposed, MsBetween(t2, t3));
    total = std::min(total, MsBetween(t0, t3));
  }
};

template <class MakeForm>
void RunForm(MakeForm make, Phases* best) {
  // Times one form from the call that makes it until it is exposed. A null best runs the same
  // steps without recording, for the warm-up. Disposal comes after the last time stamp and is not
  // counted.
  const auto t0 = Clock::now();
  TForm* form = make();
  const auto t1 = Clock::now();
  form->Show();
  const auto t2 = Clock::now();
  WaitExposed(form->Widget());
  const auto t3 = Clock::now();
  if (best) best->Keep(t0, t1, t2, t3);
  Dispose(form);
}

void RunQt(Phases* best) {
  const auto t0 = Clock::now();
  QWidget* window = MakeQtWindow();
  const auto t1 = Clock::now();
  window->show();
  // Raising and activating fall before t2, so they count in the show phase.
  window->raise();
  window->activateWindow();
  const auto t2 = Clock::now();
  WaitExposed(window);
  const auto t3 = Clock::now();
  if (best) best->Keep(t0, t1, t2, t3);
  Dispose(window);
}

// The tokens of the resource alone: the share of the parse in the form's making.
double BestTokenizeMs(const std::string& text) {
  double best = 1e300;
  for (int r = 0; r < kRuns; ++r) {
    const auto t0 = Clock::now();
    // The parser is constructed inside the timed part. The loop fetches every token up to the end
    // and discards it, so no control is created.
    TFormParser parser(text);
    for (parser.Next(); parser.Token() != tokEOF; parser.Next()) {
    }
    best = std::min(best, MsBetween(t0, Clock::now()));
  }
  return best;
}

}  // namespace

int main() {
  // The last argument 0 keeps a platform already chosen in the environment. This has to happen
  // before Qt starts, as the platform plugin is selected then.
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  SetACP(CP_GBK);
  static const std::string resource = FormResource();  // registered: lives to the end
  // Registered under the class name that the resource's first line and TBenchForm share, ahead of
  // the first NewForm<TBenchForm>.
  RegisterFormResource("TBenchForm", resource);
  Application->Initialize();

  auto fromResource = [] { return NewForm<TBenchForm>(nullptr); };
  // Warm-up: fonts, styles and the X connection's first round trips.
  RunForm(fromResource, nullptr);
  RunForm(MakeCodeForm, nullptr);
  RunQt(nullptr);
  Phases form, code, qt;
  for (int r = 0; r < kRuns; ++r) {  // interleaved, so that all see the same machine
    RunForm(fromResource, &form);
    RunForm(MakeCodeForm, &code);
    RunQt(&qt);
  }
  // Taken after the interleaved runs, on the same text that was registered.
  const double tokenize = BestTokenizeMs(resource);

  std::printf("window system: %s (%s), %zu controls, best of %d runs\n",
              qPrintable(QGuiApplication::platformName()),
              std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "no display", kSpecs.size(),
              kRuns);
  std::printf("%-52s %8.3f ms  (goal: under 30 ms)\n",
              "form from its resource, created and shown", form.total);
  std::printf("%-52s %8.3f ms\n", "the same widgets by hand in Qt, built and shown", qt.total);
  // 12 ms against 10 ms prints 1.20. The goals are only printed beside the figures; the exit code
  // is 0 either way.
  std::printf("%-52s %8.2f    (goal: within 1.5 times the hand-written Qt window)\n",
              "ratio form / hand-written", form.total / qt.total);
  std::printf("%-52s %8.3f ms  ratio %.2f to the hand-written\n",
              "the same form built in code, shown", code.total, code.total / qt.total);
  std::printf("phases, best of each (ms)          resource form  form in code  Qt by hand\n");
  // The token time is part of the resource form's "made" figure below it, not a further phase,
  // which is why it has a single column.
  std::printf("  %-32s %13.3f\n", "tokens of the resource alone", tokenize);
  std::printf("  %-32s %13.3f %13.3f %11.3f\n", "made (read + create / build)", form.make,
              code.make, qt.make);
  std::printf("  %-32s %13.3f %13.3f %11.3f\n", "Show()", form.show, code.show, qt.show);
  std::printf("  %-32s %13.3f %13.3f %11.3f\n", "until exposed (first paint)", form.exposed,
              code.exposed, qt.exposed);
  std::printf("resource: %zu bytes\n", resource.size());
  return 0;
}
