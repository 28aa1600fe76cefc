// TCustomEdit and TEdit: the edit line, its edit-control messages and its properties.
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include <limits>

#include "qtbridge.h"
#include "stdctrls.h"
#include "stdctrls_qt.h"

namespace {

// Refuses an edit that would take the text past the limit in bytes of the code page in
// force, as the system's edit counts; text set by code is never cut.
class TByteLimit : public QValidator {
 public:
  // The line edit is passed as Parent, so Qt deletes the validator with it. Both places that build
  // one do so only for a Limit above 0.
  TByteLimit(int Limit, QObject* Parent) : QValidator(Parent), FLimit(Limit) {}
  State validate(QString& Input, int&) const override {
    // Invalid makes QLineEdit refuse the edit. With a limit of 5 and a code page that takes two
    // bytes for some characters, two plain letters and two such characters make 6 bytes and are
    // refused, though they are only 4 characters.
    return AnsiLengthOf(Input, static_cast<int>(Input.size())) > FLimit ? Invalid : Acceptable;
  }

 private:
  int FLimit;
};

// The memo's text as the system's edit holds it: CR LF between lines.
QString WithCrLf(const QString& S, bool MultiLine) {
  // S itself stays as it is; the replacement works on a copy. Callers pass FEdit->Plain() for
  // MultiLine, a pointer that is null for the one-line edit.
  return MultiLine ? QString(S).replace(QLatin1Char('\n'), QStringLiteral("\r\n")) : S;
}

}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(csClickEvents | csSetCaption | csDoubleClicks | csFixedHeight);
  BindWidget<QLineEdit>(this);
  // Needs the widget bound just above. A memo runs this constructor first, then binds its own
  // widget and calls EditWidgetBound again.
  EditWidgetBound();
  SetBounds(Left(), Top(), 121, 21);
  SetTabStop(true);
}

// The textChanged handlers capture this, but their connections belong to the widget, so Qt would
// not drop them just because the control is gone.
TCustomEdit::~TCustomEdit() { DisconnectControlSignals(Widget()); }

// Runs once for each widget bound: wraps it in a new TEditWidget, connects its change signal and
// applies the stored length limit and border to it.
void TCustomEdit::EditWidgetBound() {
  FEdit = std::make_unique<TEditWidget>(Widget());
  auto changed = [this] { Guarded([this] { Change(); }); };
  if (QLineEdit* line = FEdit->Line()) {
    QObject::connect(line, &QLineEdit::textChanged, line, changed);
    // The edit's own length limit counts bytes (the validator); Qt's would cut any
    // text past 32,767 characters.
    line->setMaxLength(std::numeric_limits<int>::max());
    if (FMaxLength > 0) line->setValidator(new TByteLimit(FMaxLength, line));
  } else {
    QObject::connect(FEdit->Plain(), &QPlainTextEdit::textChanged, FEdit->Plain(), changed);
  }
  FEdit->SetFrame(FBorderStyle == bsSingle);
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

AnsiString TCustomEdit::GetText() const {
  // In the memo "a", LF, "b" is returned as four bytes, the form in which SelStart and SelLength
  // count.
  return QStringToAnsi(WithCrLf(FEdit->Text(), FEdit->Plain()));
}

void TCustomEdit::RealSetText(const AnsiString& Value) {
  QString text = AnsiToQString(Value);
  // The reverse of GetText: the document holds a bare LF for each break. A lone LF in Value is
  // kept and is read back as CR LF.
  if (FEdit->Plain()) text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  FEdit->SetText(text);
}

bool TCustomEdit::ReadOnly() const { return FEdit->ReadOnly(); }
void TCustomEdit::SetReadOnly(bool Value) { FEdit->SetReadOnly(Value); }
bool TCustomEdit::Modified() const { return FEdit->Modified(); }
void TCustomEdit::SetModified(bool Value) { FEdit->SetModified(Value); }

void TCustomEdit::SetMaxLength(int Value) {
  // Zero stands for no limit, and a negative value is taken as zero.
  if (Value < 0) Value = 0;
  FMaxLength = Value;
  if (QLineEdit* line = FEdit->Line()) {
    // QLineEdit does not delete a validator it is given, so the old one must go here before the
    // new one is set. With no limit in force the pointer is null and the delete does nothing.
    delete line->validator();
    line->setValidator(Value > 0 ? new TByteLimit(Value, line) : nullptr);
  }
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value;
  FEdit->SetFrame(Value == bsSingle);
}

// Positions count bytes, and in the memo each line break as the two bytes CR LF.
int TCustomEdit::SelStart() const {
  // Measures the text before the selection. In a memo holding "ab", LF, "cd", Qt's position 3
  // (before "c") gives "ab" and CR LF, so 4 is returned.
  const QString text = WithCrLf(FEdit->Text().left(FEdit->SelStart()), FEdit->Plain());
  return AnsiLengthOf(text, static_cast<int>(text.size()));
}

// Counts the converted text, so SelStart plus SelLength is the end of the selection in bytes.
int TCustomEdit::SelLength() const { return static_cast<int>(SelText().size()); }

AnsiString TCustomEdit::SelText() const {
  const QString text = FEdit->Text();
  // The slice is cut by Qt's positions first and converted after; CR LF would shift those
  // positions.
  return QStringToAnsi(
      WithCrLf(text.mid(FEdit->SelStart(), FEdit->SelEnd() - FEdit->SelStart()), FEdit->Plain()));
}

namespace {

// The UTF-16 position of a byte position of the text in its CR LF form.
int PositionOfBytes(const QString& Text, bool MultiLine, int Bytes) {
  // Bytes counts in the CR LF form, so the position is looked up there and then brought back to
  // the LF form. For "ab", LF, "cd", byte 4 is position 4 with one CR before it, giving 3; byte 3
  // lies between CR and LF and gives 2.
  const QString full = WithCrLf(Text, MultiLine);
  int pos = QtPositionOf(full, Bytes);
  if (!MultiLine) return pos;
  // Every CR before pos was added; a position between CR and LF stays before the break.
  int added = 0;
  for (int i = 0; i < pos; ++i)
    if (full[i] == QLatin1Char('\r')) ++added;
  return pos - added;
}

}  // namespace

void TCustomEdit::SetSelStart(int Value) {
  int pos = PositionOfBytes(FEdit->Text(), FEdit->Plain(), Value < 0 ? 0 : Value);
  // Leaves a bare caret, so a caller who wants a selection must set SelStart before SelLength.
  FEdit->SetSel(pos, pos);
}

void TCustomEdit::SetSelLength(int Value) {
  int start = SelStart();
  // The end is added up in bytes and only then converted, since the same number of bytes can cover
  // a different number of characters.
  int end = start + (Value < 0 ? 0 : Value);
  const QString text = FEdit->Text();
  FEdit->SetSel(PositionOfBytes(text, FEdit->Plain(), start),
                PositionOfBytes(text, FEdit->Plain(), end));
}

void TCustomEdit::SetSelText(const AnsiString& Value) {
  QString text = AnsiToQString(Value);
  if (FEdit->Plain()) text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  FEdit->ReplaceSel(text);
}

void TCustomEdit::SelectAll() { FEdit->SelectAll(); }

void TCustomEdit::DoEnter() {
  // A press of the mouse places the caret itself.
  if (FAutoSelect && FEdit->Line() && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
    SelectAll();
  // The inherited part runs last, so it finds the selection already made.
  TWinControl::DoEnter();
}

void TCustomEdit::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      // The memo asks for all keys as well, which is how Enter reaches it; TCustomMemo::Dispatch
      // adjusts this answer afterwards.
      Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | (FEdit->Plain() ? DLGC_WANTALLKEYS : 0);
      return;
    case EM_GETSEL: case EM_SETSEL: case EM_GETRECT: case EM_SETRECT: case EM_SETRECTNP:
    case EM_SCROLLCARET: case EM_GETMODIFY: case EM_SETMODIFY: case EM_LIMITTEXT:
    case EM_SETREADONLY:
      EditMessage(Message);
      return;
    default: TWinControl::DefaultHandler(Message);
  }
}

// The system edit's own answers to the edit-control messages.
void TCustomEdit::EditMessage(TMessage& Message) {
  switch (Message.Msg) {
    case EM_GETSEL: {
      const DWORD start = static_cast<DWORD>(SelStart());
      const DWORD end = start + static_cast<DWORD>(SelLength());
      // Either pointer may be null, and then only the packed result carries that position.
      if (Message.WParam) *reinterpret_cast<DWORD*>(Message.WParam) = start;
      if (Message.LParam) *reinterpret_cast<DWORD*>(Message.LParam) = end;
      Message.Result = MAKELPARAM(static_cast<int>(start), static_cast<int>(end));
      return;
    }
    case EM_SETSEL: {
      const int start = static_cast<int>(Message.WParam);
      int end = static_cast<int>(Message.LParam);
      const QString text = FEdit->Text();
      if (start == -1) {  // only takes the selection away
        // The caret ends up where the selection ended.
        FEdit->SetSel(FEdit->SelEnd(), FEdit->SelEnd());
        return;
      }
      // A negative end means the end of the text, measured in CR LF bytes like start, so 0 and -1
      // select everything.
      if (end < 0) end = static_cast<int>(GetText().size());
      // The two ends may come in either order; 5 and 2 select the same range as 2 and 5.
      FEdit->SetSel(PositionOfBytes(text, FEdit->Plain(), std::min(start, end)),
                    PositionOfBytes(text, FEdit->Plain(), std::max(start, end)));
      return;
    }
    case EM_GETRECT: {
      auto* r = reinterpret_cast<TRect*>(Message.LParam);
      if (!r) return;
      const QWidget* w = Widget();
      const QMargins m = FEdit->Line() ? FEdit->Line()->textMargins() : QMargins();
      *r = Rect(m.left(), m.top(), w->width() - m.right(), w->height() - m.bottom());
      return;
    }
    case EM_SETRECT: case EM_SETRECTNP: {
      const auto* r = reinterpret_cast<const TRect*>(Message.LParam);
      const QWidget* w = Widget();
      // The rectangle is turned into distances from the widget's edges: with a width of 100, a
      // Right of 90 gives a right margin of 10. A null rectangle sets all margins to zero.
      if (r) FEdit->SetMargins(r->Left, r->Top, w->width() - r->Right, w->height() - r->Bottom);
      else FEdit->SetMargins(0, 0, 0, 0);
      return;
    }
    case EM_SCROLLCARET: FEdit->ScrollCaret(); Message.Result = 1; return;
    case EM_GETMODIFY: Message.Result = Modified(); return;
    case EM_SETMODIFY: SetModified(Message.WParam != 0); return;
    case EM_LIMITTEXT: SetMaxLength(static_cast<int>(Message.WParam)); return;
    case EM_SETREADONLY: SetReadOnly(Message.WParam != 0); Message.Result = 1; return;
  }
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TCustomEdit::StaticClassInfo() {
  // Built on the first call and shared from then on. The list is empty here because TEdit and
  // TMemo each choose what they publish.
  static const TClassInfo info = MakeClassInfo<TCustomEdit, TWinControl>({});
  return info;
}

const TClassInfo& TEdit::StaticClassInfo() {
  // Where an entry ends in a plain value, that is the property's default. The accessors are those
  // of TCustomEdit, so setting a property from here takes the same path as a call in code.
  static const TClassInfo info = MakeClassInfo<TEdit, TCustomEdit>({
      Prop<TCustomEdit>("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect, true),
      Prop<TCustomEdit>("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle,
                        bsSingle),
      Prop<TCustomEdit>("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0),
      Prop<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false),
      Prop<TCustomEdit>("Text", &TCustomEdit::Text, &TCustomEdit::SetText),
      Prop<TCustomEdit>("OnChange", &TCustomEdit::OnChange),
  });
  return info;
}
