// Byte positions of the code page in force, and the edit operations of the edit widgets.
#include "stdctrls_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "qtbridge.h"

int AnsiLengthOf(const QString& Text, int Pos) {
  return static_cast<int>(QStringToAnsi(Text.left(Pos)).size());
}

int QtPositionOf(const QString& Text, int Bytes) {
  int pos = 0;
  int bytes = 0;
  while (pos < Text.size() && bytes < Bytes) {
    const int units = Text[pos].isHighSurrogate() && pos + 1 < Text.size() ? 2 : 1;
    bytes += AnsiLengthOf(Text.mid(pos, units), units);
    pos += units;
  }
  return pos;
}

TEditWidget::TEditWidget(QWidget* Widget)
    : FLine(qobject_cast<QLineEdit*>(Widget)),
      FPlain(FLine ? nullptr : static_cast<TMemoWidget*>(Widget)) {
  if (FPlain) FPlain->setTabChangesFocus(true);
}

QString TEditWidget::Text() const { return FLine ? FLine->text() : FPlain->toPlainText(); }

void TEditWidget::SetText(const QString& Text) {
  if (FLine) FLine->setText(Text);
  else FPlain->setPlainText(Text);
}

bool TEditWidget::ReadOnly() const { return FLine ? FLine->isReadOnly() : FPlain->isReadOnly(); }

void TEditWidget::SetReadOnly(bool Value) {
  if (FLine) FLine->setReadOnly(Value);
  else FPlain->setReadOnly(Value);
}

bool TEditWidget::Modified() const {
  return FLine ? FLine->isModified() : FPlain->document()->isModified();
}

void TEditWidget::SetModified(bool Value) {
  if (FLine) FLine->setModified(Value);
  else FPlain->document()->setModified(Value);
}

int TEditWidget::SelStart() const {
  if (FLine) return FLine->hasSelectedText() ? FLine->selectionStart() : FLine->cursorPosition();
  return FPlain->textCursor().selectionStart();
}

int TEditWidget::SelEnd() const {
  if (FLine) return FLine->hasSelectedText() ? FLine->selectionEnd() : FLine->cursorPosition();
  return FPlain->textCursor().selectionEnd();
}

void TEditWidget::SetSel(int Start, int End) {
  if (FLine) {
    FLine->setSelection(Start, End - Start);
    if (Start == End) FLine->setCursorPosition(End);
    return;
  }
  QTextCursor c = FPlain->textCursor();
  c.setPosition(Start);
  c.setPosition(End, QTextCursor::KeepAnchor);
  FPlain->setTextCursor(c);
}

void TEditWidget::ReplaceSel(const QString& Text) {
  if (FLine) FLine->insert(Text);
  else FPlain->insertPlainText(Text);
}

void TEditWidget::SelectAll() {
  if (FLine) FLine->selectAll();
  else FPlain->selectAll();
}

void TEditWidget::ScrollCaret() {
  if (FLine) FLine->setCursorPosition(FLine->cursorPosition());
  else FPlain->ensureCursorVisible();
}

void TEditWidget::SetMargins(int Left, int Top, int Right, int Bottom) {
  if (FLine) FLine->setTextMargins(Left, Top, Right, Bottom);
  else FPlain->setViewportMargins(Left, Top, Right, Bottom);
}

void TEditWidget::SetFrame(bool Value) {
  if (FLine) FLine->setFrame(Value);
  else FPlain->setFrameShape(Value ? QFrame::StyledPanel : QFrame::NoFrame);
}

void CopySelection(TEditWidget* Edit) {
  if (QLineEdit* line = Edit->Line())
    line->copy();
  else
    Edit->Plain()->copy();
}

AnsiString ClipboardText() { return QStringToAnsi(QGuiApplication::clipboard()->text()); }

TEditCaret EditCaretOf(const TControl* Control) {
  TEditCaret c;
  if (auto* line = qobject_cast<QLineEdit*>(Control->Widget())) {
    c.Pos = line->cursorPosition();
    c.Length = static_cast<int>(line->text().size());
    c.Start = line->hasSelectedText() ? line->selectionStart() : c.Pos;
    c.End = line->hasSelectedText() ? line->selectionEnd() : c.Pos;
  }
  return c;
}

void AlignEditTextTop(TControl* Control) {
  if (auto* line = qobject_cast<QLineEdit*>(Control->Widget()))
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
