#include "send.h"

#include "batchlock.h"
#include "netsendline.h"
#include "sysutils.h"
#include "textfiles.h"
#include "windows.h"

namespace {

constexpr char kBatchFile[] = ".\\send.bat";
// The status bar shows at most this many bytes of the message.
constexpr std::size_t kShownBytes = 50;

AnsiString ShownMessage(const AnsiString& message) {
  if (message.size() <= kShownBytes) return message;
  // Whole characters only: a cut through a double-byte character would show garbage.
  return message.substr(0, CharBoundaryAtOrBefore(message, kShownBytes)) + "...";
}

}  // namespace

void WriteSendBatch(const TStrings& names, const AnsiString& message) {
  TextFile batch;
  AssignFile(batch, kBatchFile);
  Rewrite(batch);
  Writeln(batch, "@echo off");
  for (int i = 0; i < names.Count(); ++i) Writeln(batch, NetSendLine(names.Strings(i), message));
  Writeln(batch, AnsiString(" del ") + kBatchFile);
  CloseFile(batch);
}

void SendToSelected(TSendValues& values) {
  // A line break would end the net send line: the memo goes as one line.
  const AnsiString message = StringReplace(values.MessageText(), "\n", " ", rfReplaceAll);
  const AnsiString recipients = values.RecipientLine();
  if (recipients.empty()) {
    values.SetStatusText(Utf8ToAnsi("刚才发送的无效，因为没有选中要发送的机器！"));
    return;
  }
  if (message.empty()) {
    values.SetStatusText(Utf8ToAnsi("刚才发送的无效，因为发送的文本为空！ "));
    return;
  }
  TStringList names;
  names.SetCommaText(recipients);
  unsigned started;
  {
    // Until our interpreter has read the batch, no other send in this folder writes one.
    TBatchFolderLock handOver(kBatchFile);
    WriteSendBatch(names, message);
    started = WinExec(kBatchFile, SW_HIDE);
  }
  // A batch that did not start sent nothing: say why, and claim no send.
  if (started < 32) throw EInOutError::FromCode(static_cast<int>(started));
  values.SetStatusText(Utf8ToAnsi("刚给 ") + recipients + Utf8ToAnsi(" 发送了消息:") +
                       ShownMessage(message));
}
