// TCustomMemo and TMemo: many lines of text, and the memo's lines as a string list.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "qtbridge.h"
#include "stdctrls.h"
#include "stdctrls_qt.h"

namespace {

QString LineText(const AnsiString& S) {
  // An LF left in the string is a line break to the document, so one string holding CR LF becomes
  // two lines.
  return AnsiToQString(S).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The memo's lines, read from and written to its document. A last line that is empty
// (the text ends with a line break, or there is no text) does not count, as the
// system's edit reports it.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TCustomMemo* Memo) : FMemo(Memo) {}

  int Count() const override {
    const QTextDocument* doc = Document();
    int n = doc->blockCount();
    // A block's length includes its separator, so an empty block has length 1. "a", LF, "b", LF
    // makes three blocks and counts as 2; an empty document has one block and counts as 0.
    if (doc->lastBlock().length() <= 1) --n;
    return n;
  }

  void Insert(int Index, const AnsiString& S) override {
    if (Index < 0 || Index > Count()) Error(Index);
    QTextDocument* doc = Document();
    QTextCursor c(doc);
    // There can be a block at Index even when Index equals Count(): the empty last one. With "a",
    // LF, inserting "b" at 1 writes in front of that block and gives "a", LF, "b", LF.
    if (Index < doc->blockCount()) {
      c.setPosition(doc->findBlockByNumber(Index).position());
      c.insertText(LineText(S) + QLatin1Char('\n'));
    } else {
      c.movePosition(QTextCursor::End);
      // The last line has no break after it, so the break must come first: "a" becomes "a", LF,
      // "b".
      c.insertText(QLatin1Char('\n') + LineText(S));
    }
  }

  void Delete(int Index) override {
    CheckIndex(Index);
    QTextDocument* doc = Document();
    const QTextBlock block = doc->findBlockByNumber(Index);
    QTextCursor c(doc);
    c.setPosition(block.position());
    const QTextBlock next = block.next();
    c.setPosition(next.isValid() ? next.position() : block.position() + block.length() - 1,
                  QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }

  // The whole text is set through the memo, not the document, so it takes the same path as setting
  // the control's own text.
  void Clear() override { FMemo->SetText(""); }
  void SetText(const AnsiString& Value) override { FMemo->SetText(Value); }

 protected:
  AnsiString Get(int Index) const override {
    CheckIndex(Index);
    return QStringToAnsi(Document()->findBlockByNumber(Index).text());
  }

  void Put(int Index, const AnsiString& S) override {
    CheckIndex(Index);
    const QTextBlock block = Document()->findBlockByNumber(Index);
    QTextCursor c(block);
    // Selects the text of the line without its break, so the insertion replaces the text and the
    // lines after it stay separate. A break inside S adds lines.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(LineText(S));
  }

 private:
  QTextDocument* Document() const {
    // Asked of the widget each time and not kept. The cast relies on the memo's constructor having
    // replaced the line edit of TCustomEdit.
    return static_cast<QPlainTextEdit*>(FMemo->Widget())->document();
  }
  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) Error(Index);
  }

  TCustomMemo* FMemo;
};

}  // namespace

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
  // The inherited constructor has already bound a QLineEdit; this puts the memo's widget in its
  // place.
  BindWidget<TMemoWidget>(this);
  // Must follow the binding, for Edit() still wraps the former widget until then; the setters
  // below go through Edit()->Plain().
  EditWidgetBound();
  SetBounds(Left(), Top(), 185, 89);
  // The inherited constructor set the fixed height, which suits a single line only.
  SetControlStyle(ControlStyle() & ~csFixedHeight);
  SetWordWrap(true);
  SetScrollBars(ssNone);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::SetWordWrap(bool Value) {
  FWordWrap = Value;
  Edit()->Plain()->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetWantTabs(bool Value) {
  FWantTabs = Value;
  // Qt's switch has the opposite sense: Tab moves the focus when the memo does not want it.
  // Dispatch gives the matching answer to WM_GETDLGCODE.
  Edit()->Plain()->setTabChangesFocus(!Value);
}

void TCustomMemo::SetScrollBars(TScrollStyle Value) {
  FScrollBars = Value;
  QPlainTextEdit* p = Edit()->Plain();
  const bool v = Value == ssVertical || Value == ssBoth;
  const bool h = Value == ssHorizontal || Value == ssBoth;
  // Bars are either always there or never, whatever the length of the text.
  p->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  p->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomMemo::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  QTextDocument* doc = Edit()->Plain()->document();
  // Changes a copy of the present option, so that its other settings are kept when it is put back.
  QTextOption option = doc->defaultTextOption();
  option.setAlignment(Value == taCenter       ? Qt::AlignHCenter
                      : Value == taRightJustify ? Qt::AlignRight
                                                : Qt::AlignLeft);
  doc->setDefaultTextOption(option);
}

void TCustomMemo::Dispatch(TMessage& Message) {
  // The inherited call must come first, because it fills in the Result that is adjusted below.
  TCustomEdit::Dispatch(Message);
  if (Message.Msg != WM_GETDLGCODE) return;
  if (FWantTabs) Message.Result |= DLGC_WANTTAB;
  else Message.Result &= ~DLGC_WANTTAB;
  // TCustomEdit claims all keys for a memo; without WantReturns that claim is withdrawn, so Enter
  // can serve the form.
  if (!FWantReturns) Message.Result &= ~DLGC_WANTALLKEYS;
}

void TCustomMemo::KeyPress(char& Key) {
  TCustomEdit::KeyPress(Key);
  // Done after the inherited call, which thus still receives Enter; the zero then marks the key as
  // used up, so no line break is entered.
  if (Key == '\r' && !FWantReturns) Key = 0;
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TCustomMemo::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCustomMemo, TCustomEdit>({});
  return info;
}

const TClassInfo& TMemo::StaticClassInfo() {
  // Entries made with TCustomEdit use the accessors shared with the one-line edit, those with
  // TCustomMemo the memo's own. Lines has only a reader: its strings are changed in place.
  static const TClassInfo info = MakeClassInfo<TMemo, TCustomMemo>({
      Prop<TCustomMemo>("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment,
                        taLeftJustify),
      Prop<TCustomEdit>("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle,
                        bsSingle),
      Prop<TCustomMemo>("Lines", &TCustomMemo::Lines),
      Prop<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false),
      Prop<TCustomMemo>("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars,
                        ssNone),
      Prop<TCustomMemo>("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns,
                        true),
      Prop<TCustomMemo>("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs, false),
      Prop<TCustomMemo>("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap, true),
      Prop<TCustomEdit>("OnChange", &TCustomEdit::OnChange),
  });
  return info;
}
