// Forms and the application: modal runs and their results, closing, the form
// resource before OnCreate, the main form ending Run, placement and the title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <memory>
#include <string>

#include "control_probe.h"
#include "extctrls.h"
#include "stdctrls.h"
#include "streaming.h"
#include "windows.h"

namespace {

// A dialog with a control that runs the actions posted to it, one per message, from
// inside the modal loop.
class ModalTest : public ::testing::Test {
 protected:
  // The probe is created with the dialog as its parent, so messages posted to its handle are
  // dispatched by whichever loop is running, which during ShowModal is the modal one. The message
  // box handler records the text and answers IDOK at once, so no test waits for a user.
  void SetUp() override {
    EnsureApplication();
    Dialog = NewForm<TForm>(nullptr);
    Runner = new TProbe(Dialog);
    Runner->SetParent(Dialog);
    Runner->Swallow = [this](TMessage& m) {
      if (m.Msg != WM_USER + 1) return false;
      // The action is copied out and erased before it runs. It may call Then itself, which can
      // reallocate the vector, and it may throw; in both cases the next message still finds the
      // next action at the front.
      auto action = Actions.front();
      Actions.erase(Actions.begin());
      action();
      return true;
    };
    SetMessageBoxHandler([this](const AnsiString& Text, const AnsiString&, UINT) {
      Boxes.push_back(Text);
      return IDOK;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is removed before the fixture goes away. The dialog
    // was created without an owner and has to be deleted here.
    SetMessageBoxHandler(nullptr);
    delete Dialog;
  }
  // Queues an action for the modal loop.
  void Then(std::function<void()> Action) {
    // One message is posted per action, so the nth message runs the nth action. Posting only
    // queues: actions given before ShowModal wait until its loop dispatches them.
    Actions.push_back(std::move(Action));
    PostMessage(Runner->Handle(), WM_USER + 1, 0, 0);
  }

  TForm* Dialog = nullptr;
  TProbe* Runner = nullptr;
  std::vector<std::function<void()>> Actions;
  std::vector<AnsiString> Boxes;
};

TEST_F(ModalTest, ModalResultEndsTheRunAndIsReturned) {
  bool modal = false;
  QWidget* modalWidget = nullptr;
  // The modal state exists only while ShowModal runs, so it is sampled from inside the loop and
  // compared after the return.
  Then([&] {
    modal = Dialog->Modal();
    modalWidget = QApplication::activeModalWidget();
    Dialog->SetModalResult(mrOk);
  });
  EXPECT_EQ(Dialog->ShowModal(), mrOk);
  EXPECT_TRUE(modal);
  EXPECT_EQ(modalWidget, Dialog->Widget());
  EXPECT_FALSE(Dialog->Visible());
  EXPECT_FALSE(Dialog->Modal());
}

TEST_F(ModalTest, CloseEndsItWithCancelUnlessCloseQuerySaysNo) {
  int queries = 0;
  std::vector<TCloseAction> closes;
  // The first query computes 1 > 1 and refuses; the second computes 2 > 1 and lets the dialog
  // close.
  Dialog->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = ++queries > 1; };
  Dialog->OnClose = [&](TObject*, TCloseAction& Action) { closes.push_back(Action); };
  Then([&] {
    Dialog->Close();  // refused: the dialog stays
    // Queued from inside the first action, this step arrives as a later message. That it runs at
    // all shows the loop survived the refused close.
    Then([&] {
      EXPECT_TRUE(Dialog->Visible());
      Dialog->Widget()->close();  // the window's close button
    });
  });
  EXPECT_EQ(Dialog->ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
  // A single entry for two attempts: the refused one never reached OnClose, and the accepted one
  // proposed caHide.
  EXPECT_EQ(closes, (std::vector<TCloseAction>{caHide}));
}

TEST_F(ModalTest, AnErrorInAHandlerIsShownAndTheDialogStaysOpen) {
  // The exception leaves the message handler and has to be caught within the modal loop, or the
  // second action would never run and end the dialog.
  Then([&] { throw EConvertError("'x' is not a valid integer value"); });
  Then([&] {
    EXPECT_TRUE(Dialog->Visible());
    Dialog->SetModalResult(mrYes);
  });
  EXPECT_EQ(Dialog->ShowModal(), mrYes);
  // The text shown ends in a full stop that the exception's own message does not have.
  EXPECT_EQ(Boxes, (std::vector<AnsiString>{"'x' is not a valid integer value."}));
}

TEST_F(ModalTest, AVisibleFormCannotBeMadeModal) {
  Dialog->Show();
  EXPECT_THROW(Dialog->ShowModal(), EInvalidOperation);
}

// --- The form resource --------------------------------------------------------------------

class TResourceForm : public TForm {
  QUILLET_CLASS(TResourceForm)

 public:
  explicit TResourceForm(TComponent* AOwner) : TForm(AOwner) {}
  void FormCreate(TObject*) {
    // Both values are captured at the moment the event fires, since reading them after
    // construction could not tell whether the resource was applied before or after it. A width of
    // -1 means that Bar was still unset.
    CaptionAtCreate = Caption();
    BarWidthAtCreate = Bar ? Bar->Width() : -1;
  }
  // Nothing in this class assigns the field; it is filled by name through the Field entry in
  // StaticClassInfo.
  TWinControl* Bar = nullptr;
  AnsiString CaptionAtCreate;
  int BarWidthAtCreate = 0;
};

const TClassInfo& TResourceForm::StaticClassInfo() {
  // The names registered here have to match the resource text: the object called Bar fills the
  // field, and the value of OnCreate is looked up among the methods.
  static const TClassInfo info = MakeClassInfo<TResourceForm, TForm>(
      {}, {Field("Bar", &TResourceForm::Bar)},
      {Method("FormCreate", &TResourceForm::FormCreate)});
  return info;
}

TEST(FormResource, OnCreateFiresAfterTheResourceIsApplied) {
  EnsureApplication();
  static const char text[] =
      "object ResourceForm: TResourceForm\n"
      "  Caption = 'From the resource'\n"
      "  ClientWidth = 300\n"
      "  ClientHeight = 200\n"
      "  OnCreate = FormCreate\n"
      "  object Bar: TWinControl\n"
      "    Height = 30\n"
      "    Align = alTop\n"
      "  end\n"
      "end\n";
  // The text is registered under the class name and has to be in place before the form is
  // constructed.
  RegisterFormResource("TResourceForm", text);
  TResourceForm* form = NewForm<TResourceForm>(nullptr);
  EXPECT_EQ(form->CaptionAtCreate, "From the resource");
  // The resource gives the bar only a height, so its 300 pixels come from alTop within the client
  // width of 300. Alignment has therefore already run when OnCreate fires.
  EXPECT_EQ(form->BarWidthAtCreate, 300);
  EXPECT_EQ(form->Name(), "ResourceForm");
  ASSERT_NE(form->Bar, nullptr);
  EXPECT_EQ(form->Bar->Parent(), form);
  EXPECT_EQ(form->Widget()->windowTitle(), QString("From the resource"));
  delete form;
}

// --- The application ---------------------------------------------------------------------------

TEST(ApplicationRun, ClosingTheMainFormEndsTheRun) {
  EnsureApplication();
  TForm* main = nullptr;
  // The form belongs to the application, so the test does not delete it, and the pointer must not
  // be used once Run has returned.
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  bool shownWhileRunning = false;
  // A zero timer fires only when an event loop is running, so this closes the form from inside
  // Run.
  QTimer::singleShot(0, [&] {
    shownWhileRunning = main->Visible() && main->Widget()->isVisible();
    main->Widget()->close();
  });
  QTimer backstop;  // only a loop that never ends waits for it
  backstop.setSingleShot(true);
  QObject::connect(&backstop, &QTimer::timeout, [] {
    ADD_FAILURE() << "Run did not end";
    QCoreApplication::exit(1);
  });
  backstop.start(10000);
  Application->Run();
  // A single-shot timer stays active until it fires, so this shows that the close ended the run
  // and not the ten-second limit.
  EXPECT_TRUE(backstop.isActive());
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_EQ(Application->MainForm(), nullptr);  // the program's forms went with the end
  EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST(ApplicationTitle, IsTheExecutableNameWithOneCapital) {
  // Only the first letter is raised; the one after the underscore stays small.
  EXPECT_EQ(Application->Title(), "Test_platform");  // the binary is test_platform
}

// --- Showing ---------------------------------------------------------------------------------------

TEST(FormShow, OnShowComesBeforeTheWindowAppearsAndCentersOnTheScreen) {
  FormFixture f;
  f.Form->SetBounds(0, 0, 400, 300);
  f.Form->SetPosition(poScreenCenter);
  // Starts as true so that the test also fails if OnShow never fires.
  bool visibleAtShow = true;
  f.Form->OnShow = [&](TObject*) { visibleAtShow = f.Form->Widget()->isVisible(); };
  f.Form->Show();
  EXPECT_FALSE(visibleAtShow);
  EXPECT_TRUE(f.Form->Widget()->isVisible());
  // The centred position replaces the 0, 0 given to SetBounds. On a screen 1024 pixels wide, Left
  // would be (1024 - 400) / 2 = 312.
  EXPECT_EQ(f.Form->Left(), (Screen->Width() - 400) / 2);
  EXPECT_EQ(f.Form->Top(), (Screen->Height() - 300) / 2);
}

// The context menus of the edit and the memo are Qt's own: their texts follow the
// locale, as every other text of the windows does.
TEST(ApplicationInitialize, LoadsTheToolkitsTranslationsForTheLocale) {
  // Fresh widgets and menus are built on each call, so their texts reflect the translation in
  // force at that moment. The caller owns a standard context menu, hence the unique_ptr. Two
  // characters per entry are enough and leave out mnemonics and shortcuts that follow the Chinese
  // words; an English "&Undo" becomes "&U".
  auto menuTexts = [] {
    QLineEdit edit;
    QPlainTextEdit memo;
    std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
    std::vector<std::string> texts;
    for (QMenu* menu : {editMenu.get(), memoMenu.get()})
      for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts.push_back(a->text().left(2).toStdString());
    return texts;
  };
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  Application->Initialize();
  const std::vector<std::string> chinese = menuTexts();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Application->Initialize();
  const std::vector<std::string> english = menuTexts();
  // The default locale and the translations belong to the whole process, so both are put back for
  // the tests that run later.
  QLocale::setDefault(before);
  Application->Initialize();

  // Qt's own Chinese for "Undo" is 撤消, a variant of 撤销.
  const std::vector<std::string> first = {"撤消", "重做", "剪切", "复制", "粘贴"};
  // Checked with ASSERT because the next line forms begin() + 5, which needs at least five
  // entries. Those five come from the line edit, whose menu is read first.
  ASSERT_GE(chinese.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(chinese.begin(), chinese.begin() + 5), first);
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(english[0], "&U");
}

}  // namespace

TEST(FormActiveControl, AControlDestroyedWhileActiveLeavesNoActiveControlBehind) {
  FormFixture f;
  auto* panel = f.Add<TPanel>(0, 0, 200, 100);
  auto* inner = new TEdit(f.Form);
  inner->SetParent(panel);
  auto* edit = f.Add<TEdit>(0, 120, 100, 21);
  if (!f.ShowActive()) GTEST_SKIP() << "the window system gave the form no focus";
  for (TWinControl* gone : {static_cast<TWinControl*>(edit), static_cast<TWinControl*>(panel)}) {
    // For the panel, the focus goes to the edit inside it, so the deletion hits the parent of the
    // active control and not the control itself.
    TWinControl* focus = gone == panel ? inner : gone;
    focus->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(f.Form->ActiveControl(), focus);
    delete gone;
    EXPECT_EQ(f.Form->ActiveControl(), nullptr) << gone;
    // A stale pointer would still be followed here, after the comparison with nullptr has passed.
    QTest::keyClick(f.Form->Widget(), Qt::Key_Tab);  // the form's Tab reads it
  }
}
