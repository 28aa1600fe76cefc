/*
 * Keeps posted messages in one queue, with a pending quit as a flag beside it, and empties it from
 * Qt's event loop. Posting either starts a zero timer whose callback dispatches what has gathered,
 * while TakeQueuedMessage can take messages from the same queue earlier. Nothing locks this shared
 * state, so calls belong on one thread.
 */
#include "msgqueue.h"

#include <QCoreApplication>
#include <QTimer>
#include <deque>

#include "qtbridge.h"

namespace {

struct TQueue {
  std::deque<TQueuedMessage> Messages;
  bool QuitPending = false;
  int QuitCode = 0;
  bool WakeUpPending = false;
  bool Interrupted = false;
  std::function<void(int)> QuitHandler;
};

TQueue& Queue() {
  static TQueue q;
  return q;
}

bool Passes(const TMsg& M, HWND Wnd, UINT Min, UINT Max) {
  if (Wnd && M.hwnd != Wnd) return false;
  if (Min == 0 && Max == 0) return true;
  return M.message >= Min && M.message <= Max;
}

// The loop comes round to the queue through a zero timer: messages posted outside
// any translated event (a timer, another window's handler) are not left waiting.
void WakeUp() {
  TQueue& q = Queue();
  // One timer serves any number of posts. Before the application object exists, messages simply
  // wait in the queue.
  if (q.WakeUpPending || !QCoreApplication::instance()) return;
  q.WakeUpPending = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    // Cleared before dispatching, so that a handler running its own loop can have a new timer
    // started.
    Queue().WakeUpPending = false;
    DispatchQueuedMessages();
  });
}

}  // namespace

void QueueMessage(TQueuedMessage Message) {
  Queue().Messages.push_back(std::move(Message));
  WakeUp();
}

bool TakeQueuedMessage(TQueuedMessage& Out, HWND Wnd, UINT Min, UINT Max, bool Remove) {
  TQueue& q = Queue();
  for (auto it = q.Messages.begin(); it != q.Messages.end(); ++it) {
    if (!Passes(it->Msg, Wnd, Min, Max)) continue;
    Out = *it;
    if (Remove) q.Messages.erase(it);
    return true;
  }
  if (!q.QuitPending) return false;
  // The quit message is returned whatever the filter says.
  Out = TQueuedMessage{};
  Out.Msg.message = WM_QUIT;
  Out.Msg.wParam = static_cast<WPARAM>(q.QuitCode);
  if (Remove) q.QuitPending = false;
  return true;
}

void QueueQuit(int ExitCode) {
  TQueue& q = Queue();
  q.QuitPending = true;
  q.QuitCode = ExitCode;
  WakeUp();
}

void ForgetQueuedMessages(HWND Wnd) {
  auto& m = Queue().Messages;
  std::erase_if(m, [Wnd](const TQueuedMessage& e) { return e.Msg.hwnd == Wnd; });
}

void DispatchQueuedMessages() {
  TQueue& q = Queue();
  q.Interrupted = false;
  while (!q.Messages.empty()) {
    TQueuedMessage m = std::move(q.Messages.front());
    // Off the queue before its handler runs, since that handler may dispatch or drop messages
    // itself.
    q.Messages.pop_front();
    DispatchQueuedMessage(m);
    if (q.Interrupted) {
      q.Interrupted = false;
      // The timer that led here is spent, so the remainder needs a new one.
      if (!q.Messages.empty() || q.QuitPending) WakeUp();
      return;
    }
  }
  if (q.QuitPending) {
    q.QuitPending = false;
    if (q.QuitHandler) q.QuitHandler(q.QuitCode);
  }
}

void InterruptDispatch() { Queue().Interrupted = true; }

void SetQuitHandler(std::function<void(int ExitCode)> Handler) {
  Queue().QuitHandler = std::move(Handler);
}
