// The platform's message queue (private to platform/): what PostMessage posts and the
// character messages the Qt side queues behind a key-down, taken out in order by the
// message loop or by PeekMessage.
#pragma once

#include <functional>
#include <memory>

#include "windows.h"

struct TQueuedMessage {
  TMsg Msg;
  // What the native default of the message needs beyond its parameters (the key
  // event a translated WM_CHAR holds back); dropped with the message.
  std::shared_ptr<void> Native;
};

// Appends a message and makes sure the loop comes round to it.
void QueueMessage(TQueuedMessage Message);
// The first message that passes the filter (PeekMessageA's rules), WM_QUIT after them;
// with Remove it leaves the queue. False when there is none.
bool TakeQueuedMessage(TQueuedMessage& Out, HWND Wnd, UINT Min, UINT Max, bool Remove);
void QueueQuit(int ExitCode);
// Drops what is queued for a window that goes away.
void ForgetQueuedMessages(HWND Wnd);

// Dispatches every queued message, each to its window's path; then, when a quit is
// pending, takes it and hands it to the quit handler. A handler that runs a loop of its
// own (a modal form) goes on taking the later messages from within it.
void DispatchQueuedMessages();
// Makes DispatchQueuedMessages return after the message being dispatched, leaving the
// rest for the loop's next round: a modal run looks at its result between messages.
void InterruptDispatch();
// What meeting WM_QUIT does (the application: end the loop with the code).
void SetQuitHandler(std::function<void(int ExitCode)> Handler);
