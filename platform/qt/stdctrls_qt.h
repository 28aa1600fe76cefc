// The Qt side shared by the standard controls and the units built on them (private to
// platform/): buttons that take their accelerator at once, the edit operations of an
// edit's widget, and positions counted in bytes of the code page in force.
#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QString>

#include "codepage.h"

#include <QWidget>

class QLineEdit;

// A Qt button of class B that Alt with the letter behind `&` clicks at once (Qt's own
// handling animates a press first and clicks a tenth of a second later). FocusFirst:
// the button takes the focus before it is clicked, as a radio button does.
template <class B, bool FocusFirst = false>
class TAccelButton : public B {
 public:
  using B::B;

 protected:
  bool event(QEvent* E) override {
    if (E->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(E)->isAmbiguous()) {
      if (FocusFirst && this->focusPolicy() != Qt::NoFocus)
        this->setFocus(Qt::ShortcutFocusReason);
      this->click();
      return true;
    }
    return B::event(E);
  }
};

// A control's widget outlives the control's own part of the object, whose destructor
// calls this: what the widget signals from then on reaches none of the control's code.
inline void DisconnectControlSignals(QWidget* Widget) {
  QObject::disconnect(Widget, nullptr, Widget, nullptr);
}

// The bytes that the first Pos UTF-16 units of Text take in the code page in force.
int AnsiLengthOf(const QString& Text, int Pos);
// The UTF-16 position in Text where its first Bytes bytes in the code page in force end;
// a count that ends inside a character takes the whole character.
int QtPositionOf(const QString& Text, int Bytes);

// The memo's widget, whose text margins can be set as the edit line's can.
class TMemoWidget : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  using QAbstractScrollArea::setViewportMargins;
};

// What the edit controls do with their widget, a QLineEdit or, for the memo, a
// TMemoWidget. Positions are UTF-16 positions of the widget's text.
class TEditWidget {
 public:
  explicit TEditWidget(QWidget* Widget);

  QLineEdit* Line() const { return FLine; }
  TMemoWidget* Plain() const { return FPlain; }

  QString Text() const;
  void SetText(const QString& Text);
  bool ReadOnly() const;
  void SetReadOnly(bool Value);
  bool Modified() const;
  void SetModified(bool Value);
  int SelStart() const;
  int SelEnd() const;
  // Selects Start .. End with the caret at End.
  void SetSel(int Start, int End);
  void ReplaceSel(const QString& Text);
  void SelectAll();
  void ScrollCaret();
  // The space between the widget's border and its text.
  void SetMargins(int Left, int Top, int Right, int Bottom);
  void SetFrame(bool Value);

 private:
  QLineEdit* FLine = nullptr;
  TMemoWidget* FPlain = nullptr;
};
