// Sending from the main window: the send button and Ctrl+Enter in the memo, over the
// recipient line, the memo and the status bar.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "mainwindow_fixture.h"
#include "windows.h"

namespace {

// Sends from a folder of the test's own; the interpreter only records that it ran, so
// the batch stays for the test to read.
class WindowSendTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    const std::string fake = Tools.File("cmd");
    WriteFileBytes(fake, "#!/bin/sh\necho started >> \"" + Tools.File("runs") + "\"\n");
    chmod(fake.c_str(), 0755);
    SetCommandInterpreter(fake);
    Open();
  }
  void TearDown() override {
    SetCommandInterpreter("");
    MainWindowTest::TearDown();
  }
  void Type(const char* Text) { QTest::keyClicks(KeyTarget(W->Memo1), Text); }
  AnsiString Status() const { return W->StatusBar1->Panels()->Items(0)->Text(); }
  std::string Batch() const { return ReadFileBytes(Work.File("send.bat")); }
  void ForgetBatch() const { std::filesystem::remove(Work.File("send.bat")); }
  bool BatchWritten() const { return std::filesystem::is_regular_file(Work.File("send.bat")); }

  TempDir Work, Tools;
  ChangeDir Into{Work.Path()};
};

TEST_F(WindowSendTest, TheSendButtonSendsTheMemoToTheRecipientLine) {
  W->txtComputerList->SetText("alpha,beta");
  Type("hi there");
  Click(W->BtnSend, {10, 10});
  EXPECT_EQ(Status(), A("刚给 ") + "alpha,beta" + A(" 发送了消息:") + "hi there");
  EXPECT_EQ(
      Batch(),
      "@echo off\r\nnet send alpha hi there\r\nnet send beta hi there\r\n del .\\send.bat\r\n");
  EXPECT_EQ(W->Memo1->Text(), "hi there");  // the text stays for another send
  EXPECT_EQ(W->txtComputerList->Text(), "alpha,beta");
}

TEST_F(WindowSendTest, EmptyRecipientsOrTextAreRefusedInTheStatusBar) {
  Click(W->BtnSend, {10, 10});
  EXPECT_EQ(Status(), A("刚才发送的无效，因为没有选中要发送的机器！"));
  W->txtComputerList->SetText("alpha");
  Click(W->BtnSend, {10, 10});
  EXPECT_EQ(Status(), A("刚才发送的无效，因为发送的文本为空！ "));
  EXPECT_FALSE(BatchWritten());
}

TEST_F(WindowSendTest, CtrlEnterInTheMemoSendsWhateverElseIsHeld) {
  W->txtComputerList->SetText("alpha");
  const struct {
    Qt::KeyboardModifiers modifiers;
    bool sends;
  } cases[] = {
      {Qt::ControlModifier, true},
      {Qt::ControlModifier | Qt::ShiftModifier, true},
      {Qt::ControlModifier | Qt::AltModifier, true},
      {Qt::ShiftModifier, false},
      {Qt::NoModifier, false},
  };
  for (const auto& c : cases) {
    W->Memo1->Clear();
    ForgetBatch();
    W->StatusBar1->Panels()->Items(0)->SetText("");
    Type("hello");
    Key(W->Memo1, Qt::Key_Return, c.modifiers);
    EXPECT_EQ(BatchWritten(), c.sends) << c.modifiers;
    EXPECT_EQ(Status(), c.sends ? A("刚给 ") + "alpha" + A(" 发送了消息:") + "hello" : "")
        << c.modifiers;
  }
  // Enter alone (the last case) is the memo's: a line break.
  EXPECT_EQ(W->Memo1->Text(), "hello\r\n");
}

TEST_F(WindowSendTest, TheKeyGoesOnToTheMemoAfterTheSend) {
  W->txtComputerList->SetText("alpha");
  W->Memo1->SetText("hello");
  Word key = VK_RETURN;
  W->Memo1KeyDown(W->Memo1, key, ssCtrl);
  EXPECT_TRUE(BatchWritten());
  EXPECT_EQ(key, VK_RETURN);
}

TEST_F(WindowSendTest, ABatchThatCannotBeWrittenShowsTheErrorAndStartsNothing) {
  W->txtComputerList->SetText("alpha");
  Type("hello");
  std::filesystem::create_directory(Work.File("send.bat"));
  W->StatusBar1->Panels()->Items(0)->SetText("before");
  Click(W->BtnSend, {10, 10});
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "File access denied.");
  EXPECT_EQ(Boxes[0].Caption, Application->Title());
  EXPECT_EQ(Status(), "before");
  EXPECT_FALSE(FileExists(Tools.File("runs")));
}

TEST_F(WindowSendTest, ABatchThatCannotBeStartedShowsWhyAndKeepsTheStatus) {
  SetCommandInterpreter(Tools.File("no-cmd"));
  W->txtComputerList->SetText("alpha");
  Type("hello");
  W->StatusBar1->Panels()->Items(0)->SetText("before");
  Click(W->BtnSend, {10, 10});
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "File not found.");
  EXPECT_EQ(Boxes[0].Caption, Application->Title());
  EXPECT_EQ(Status(), "before");
}

}  // namespace
