// What the bridge's sources share: the events being translated (for the native
// default), the character messages that hold a key event back, the paint in progress,
// and the keyboard side of the translation. Private to the qtbridge sources.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <memory>

#include "qtbridge.h"

// The bytes one key (or one input-method commit) made, queued as one WM_CHAR each;
// the event goes to the widget when the last reaches the native default unchanged.
struct TCharSequence {
  std::unique_ptr<QEvent> Original;
  AnsiString Bytes;
  AnsiString Reached;  // the bytes that reached the native default, as handlers left them
};

struct TCharPart {
  std::shared_ptr<TCharSequence> Sequence;
  int Index = 0;
};

// A message on its way with the event it was made from.
struct TEventContext {
  TControl* Control = nullptr;
  QtHostBase* Host = nullptr;
  const TMessage* Message = nullptr;
  QEvent* Event = nullptr;             // null for queued messages
  bool Client = false;                 // the event came through the viewport
  bool HoldsBack = false;              // a key-down whose characters come behind it
  bool Delivered = false;
  std::shared_ptr<TCharPart> Chars;    // a queued character of a key
};

class TContextScope {
 public:
  explicit TContextScope(TEventContext& Context);
  ~TContextScope();
  TContextScope(const TContextScope&) = delete;
  TContextScope& operator=(const TContextScope&) = delete;
};

// The context of the message being handled for Control (the innermost), or null.
TEventContext* FindContext(const TControl* Control, const TMessage& Message);

// The paint of one paint event: the control's canvas drawing and, at the point where
// the control lets it, the widget's own painting. A widget that paints itself gets
// what the control drew before that point drawn again on top (recorded meanwhile), so
// that a button the control draws beside an edit's text stays visible.
class TPaintContext {
 public:
  TPaintContext(TControl* Control, QtHostBase* Host, QPaintEvent* Event);
  ~TPaintContext();
  TPaintContext(const TPaintContext&) = delete;
  TPaintContext& operator=(const TPaintContext&) = delete;

  TControl* Control() const { return FControl; }
  HDC DC() { return &FCanvas; }
  void Native();
  void Finish();

 private:
  TControl* FControl;
  QtHostBase* FHost;
  QPaintEvent* FEvent;
  TCanvas FCanvas;
  QPicture FPicture;
  std::unique_ptr<QPainter> FPainter;
  bool FRecording;
  bool FNativeDone = false;
  bool FFinished = false;
};

TPaintContext* FindPaint(const TControl* Control);

// While WM_SETCURSOR is handled: the widget SetCursor shows its cursor on.
class TCursorTargetScope {
 public:
  explicit TCursorTargetScope(QWidget* Target);
  ~TCursorTargetScope();
  TCursorTargetScope(const TCursorTargetScope&) = delete;
  TCursorTargetScope& operator=(const TCursorTargetScope&) = delete;

 private:
  QWidget* FPrevious;
};

// The keyboard: virtual-key codes, key data, the characters a key makes, the state.
int VirtualKeyOf(const QKeyEvent* E);
int QtKeyOf(int VirtKey);
LPARAM KeyDataOf(const QKeyEvent* E, bool Down);
// The bytes (code page in force) of the WM_CHARs a key press makes; empty for none.
AnsiString CharsOf(const QKeyEvent* E);
void NoteKey(const QKeyEvent* E, bool Down);
void NoteMouse(const QMouseEvent* E);
Qt::KeyboardModifiers ModifiersFromKeyState();

// The control that had the focus last (for WM_SETFOCUS's other window).
TControl* LastFocused();
void SetLastFocused(TControl* Control);
