// The standard controls on their widgets: the memo's line breaks, what the user's and
// the code's changes report, the list-box messages, byte limits, and the buttons that
// end a modal form.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include "control_probe.h"
#include "dialogs.h"
#include "stdctrls.h"
#include "test_util.h"

namespace {

// Text as an input method commits it (the way Chinese text is typed).
void Commit(QWidget* W, const QString& Text) {
  // The event carries no preedit text, so the widget takes the commit string at once. sendEvent
  // returns after it has been handled.
  QInputMethodEvent e;
  e.setCommitString(Text);
  QApplication::sendEvent(W, &e);
}

// --- Memo ----------------------------------------------------------------------------------

TEST(MemoTest, TextHoldsCrLfBetweenLinesWhateverTheWidgetHolds) {
  FormFixture f;
  auto* memo = f.Add<TMemo>(10, 10, 200, 100);
  auto* widget = static_cast<QPlainTextEdit*>(memo->Widget());

  memo->SetText("one\r\ntwo\r\n");
  // The widget parts its lines by a single LF. The CR is dropped on the way in and put back by
  // Text.
  EXPECT_EQ(widget->toPlainText(), "one\ntwo\n");
  EXPECT_EQ(memo->Text(), "one\r\ntwo\r\n");

  ASSERT_TRUE(f.ShowActive());
  // Empties the memo, so that the typed text below is not mixed with the two lines set by code.
  memo->SetText("");
  memo->SetFocus();
  QTest::keyClicks(widget, "ab");
  QTest::keyClick(widget, Qt::Key_Return);
  QTest::keyClicks(widget, "c");
  // Return gives one line break in the widget, which the memo reports as CR LF like one set by
  // code.
  EXPECT_EQ(memo->Text(), "ab\r\nc");
  memo->SetSelStart(4);  // after the CR LF: "ab", CR, LF
  QTest::keyClicks(widget, "X");
  // Position 4 in the memo's text is position 3 in the widget, where the break is one character.
  // Without that conversion the X would land behind the 'c'.
  EXPECT_EQ(memo->Text(), "ab\r\nXc");
}

// Ctrl+Enter types a line feed, which a memo takes for a line break, as Enter.
TEST(MemoTest, CtrlEnterBreaksTheLine) {
  FormFixture f;
  auto* memo = f.Add<TMemo>(10, 10, 200, 100);
  auto* widget = static_cast<QPlainTextEdit*>(memo->Widget());
  std::string chars;
  memo->OnKeyPress = [&](TObject*, char& Key) { chars += Key; };
  ASSERT_TRUE(f.ShowActive());
  memo->SetFocus();
  QTest::keyClicks(widget, "a");
  QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(widget, "b");
  // The handler sees the line feed itself and not the carriage return that plain Enter would give.
  // The text still gets a full CR LF.
  EXPECT_EQ(chars, "a\nb");
  EXPECT_EQ(memo->Text(), "a\r\nb");
}

TEST(MemoTest, LinesCountAsTheSystemEditReportsThem) {
  FormFixture f;
  auto* memo = f.Add<TMemo>(10, 10, 200, 100);
  // A break at the end closes its line and opens no further one: "a\r\n" counts 1 and "a\r\n\r\n"
  // counts 2, the second being empty.
  const struct {
    const char* Text;
    int Count;
  } cases[] = {{"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\n\r\n", 2}, {"a\r\nb", 2}};
  for (const auto& c : cases) {
    memo->SetText(c.Text);
    EXPECT_EQ(memo->Lines()->Count(), c.Count) << c.Text;
  }
}

TEST(MemoTest, LinesAddInsertPutAndDeleteEditTheText) {
  FormFixture f;
  auto* memo = f.Add<TMemo>(10, 10, 200, 100);
  TStrings* lines = memo->Lines();
  lines->Add("one");
  lines->Add("two");
  // Add ends its line with a break, so the text closes with CR LF and the next Add begins on a
  // fresh line.
  EXPECT_EQ(memo->Text(), "one\r\ntwo\r\n");
  lines->Insert(1, "half");
  lines->SetStrings(0, "ONE");
  EXPECT_EQ(memo->Text(), "ONE\r\nhalf\r\ntwo\r\n");
  lines->Delete(1);
  EXPECT_EQ(memo->Text(), "ONE\r\ntwo\r\n");
  // Two lines are left, so 1 is the last valid index, although the text ends with a break that
  // might suggest a third line.
  EXPECT_THROW(lines->Strings(2), EStringListError);

  memo->SetText("a");  // no line break at the end: the next line comes after one
  lines->Add("b");
  EXPECT_EQ(memo->Text(), "a\r\nb");
}

// --- Edit ----------------------------------------------------------------------------------

TEST(EditTest, MaxLengthCountsBytesOfTheCodePageInForce) {
  // The limit is 5 bytes in both rows, and the same typing ends differently because a Chinese
  // character takes 2 bytes in GBK and 3 in UTF-8.
  const struct {
    int CodePage;
    const char* Typed;     // UTF-8
    const char* Expected;  // UTF-8
  } cases[] = {
      {CP_GBK, "a中文b", "a中文"},  // 1 + 2 + 2 bytes: the b finds no room
      {CP_UTF8, "a中文b", "a中b"},  // 1 + 3 bytes; 文 would make 7
  };
  for (const auto& c : cases) {
    // Declared before the form, so it is destroyed after it: the form lives and dies under the
    // code page it was made with.
    CodePageScope cp(c.CodePage);
    FormFixture f;
    auto* edit = f.Add<TEdit>(10, 10, 200, 21);
    edit->SetMaxLength(5);
    ASSERT_TRUE(f.ShowActive());
    edit->SetFocus();
    // Each character is committed alone, so each is accepted or refused by itself. In the UTF-8
    // row 文 is refused at 4 bytes, yet the b after it still fits as the fifth.
    for (const QChar ch : QString::fromUtf8(c.Typed)) Commit(edit->Widget(), QString(ch));
    EXPECT_EQ(edit->Text(), A(c.Expected)) << c.CodePage;
  }
}

TEST(EditTest, SelectionPositionsCountBytes) {
  CodePageScope cp(CP_GBK);
  FormFixture f;
  auto* edit = f.Add<TEdit>(10, 10, 200, 21);
  edit->SetText(A("中a文"));
  // The first character takes bytes 0 and 1, so 2 is the place before the 'a'. A length of 3
  // covers the 'a' and the two bytes of the last character.
  edit->SetSelStart(2);
  edit->SetSelLength(3);
  EXPECT_EQ(edit->SelText(), A("a文"));
  DWORD start = 0, end = 0;
  // EM_GETSEL writes both ends through the pointers. The end is a position and not a length: 2 + 3
  // = 5.
  edit->Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 5u);
}

// --- List box ------------------------------------------------------------------------------

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    List = F.Add<TListBox>(10, 10, 150, 120);
    for (const char* s : {"alpha", "beta", "gamma"}) List->Items()->Add(s);
    // Set after the items are in, so that filling the list cannot count as a click.
    List->OnClick = [this](TObject*) { ++Clicks; };
    ASSERT_TRUE(F.ShowActive());
  }
  QListWidget* Widget() const { return static_cast<QListWidget*>(List->Widget()); }
  // The item's rectangle is in the coordinates of the viewport, so the click must go there and not
  // to the list widget around it. Index must name an existing item.
  void ClickItem(int Index, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, Mods,
                      Widget()->visualItemRect(Widget()->item(Index)).center());
  }

  FormFixture F;
  TListBox* List = nullptr;
  int Clicks = 0;
};

TEST_F(ListBoxTest, OnClickReportsTheUsersChangesOnly) {
  List->SetItemIndex(1);
  List->SetSelected(2, true);
  // Deleting and inserting in front of the selection moves it, which must not be reported as a
  // click either.
  List->Items()->Delete(0);
  List->Items()->Insert(0, "alpha");
  EXPECT_EQ(Clicks, 0);

  ClickItem(0);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(List->ItemIndex(), 0);

  List->SetFocus();
  // The arrow key moves the selection from item 0 to item 1. That is a change by the user, so it
  // counts like a mouse click.
  QTest::keyClick(Widget(), Qt::Key_Down);
  EXPECT_EQ(Clicks, 2);
  EXPECT_EQ(List->ItemIndex(), 1);
}

TEST_F(ListBoxTest, SwitchingMultiSelectKeepsTheItemsAndTheSelection) {
  List->SetItemIndex(1);
  // A list for single selection has no count to give and answers -1, even with an item selected.
  EXPECT_EQ(List->SelCount(), -1);

  List->SetMultiSelect(true);
  ASSERT_EQ(List->Items()->Count(), 3);
  EXPECT_TRUE(List->Selected(1));
  EXPECT_EQ(List->SelCount(), 1);
  // Ctrl adds item 2 and leaves item 1 selected. A plain click would have dropped item 1.
  ClickItem(2, Qt::ControlModifier);
  EXPECT_TRUE(List->Selected(1));
  EXPECT_TRUE(List->Selected(2));
  EXPECT_EQ(Clicks, 1);

  // One selection stays: the item with the caret, which the last click put on item 2.
  List->SetMultiSelect(false);
  EXPECT_EQ(List->Items()->Count(), 3);
  EXPECT_EQ(List->ItemIndex(), 2);
  EXPECT_FALSE(List->Selected(1));
  // Still the one Ctrl+click: losing item 1 through the switch is a change by code and is not
  // reported.
  EXPECT_EQ(Clicks, 1);
}

TEST_F(ListBoxTest, FindsAndSelectsStringsWithoutRegardToCaseFromAStartIndex) {
  List->Items()->Clear();
  for (const char* s : {"Alpha", "beta", "alphabet", "Gamma", "BETA2"}) List->Items()->Add(s);
  // 0xFFFF and -1 both ask for a search from the first item, and the table uses each of them.
  const WPARAM all = 0xFFFF;
  // LB_FINDSTRINGEXACT wants the whole text, so "alph" finds nothing. LB_SELECTSTRING is content
  // with a beginning, so "ALP" matches both "Alpha" and "alphabet", and the start index decides
  // between them.
  const struct {
    UINT Msg;
    WPARAM Start;
    const char* Text;
    LRESULT Found;
  } cases[] = {
      {LB_FINDSTRINGEXACT, all, "BETA", 1},
      {LB_FINDSTRINGEXACT, WPARAM(-1), "gamma", 3},
      {LB_FINDSTRINGEXACT, 1, "beta", 1},  // round the end back to the start item
      {LB_FINDSTRINGEXACT, all, "alph", LB_ERR},
      {LB_SELECTSTRING, all, "ALP", 0},
      {LB_SELECTSTRING, 0, "alp", 2},  // the search begins after the start index
      {LB_SELECTSTRING, 2, "alp", 0},  // and wraps
      {LB_SELECTSTRING, 3, "be", 4},
      {LB_SELECTSTRING, all, "zz", LB_ERR},
  };
  for (const auto& c : cases) {
    // Every case begins with item 3 selected, so that a failed LB_SELECTSTRING can be seen to
    // leave the selection where it was.
    List->SetItemIndex(3);
    EXPECT_EQ(List->Perform(c.Msg, c.Start, reinterpret_cast<LPARAM>(c.Text)), c.Found)
        << c.Text << " from " << c.Start;
    if (c.Msg == LB_SELECTSTRING) {
      EXPECT_EQ(List->ItemIndex(), c.Found == LB_ERR ? 3 : c.Found);
    }
  }
  EXPECT_EQ(Clicks, 0);
}

TEST_F(ListBoxTest, ATrailByteIsNoLetterToFoldForTheSearch) {
  CodePageScope cp(CP_GBK);
  List->Items()->Clear();
  List->Items()->Add("\x81\x41");  // the trail bytes are 'A' and 'a'
  List->Items()->Add("\x81\x61");
  // Folding byte by byte would turn 81 61 into 81 41 and answer 0, the first item. The pairs are
  // different characters, so the answer must be 1.
  EXPECT_EQ(List->Perform(LB_FINDSTRINGEXACT, 0xFFFF, reinterpret_cast<LPARAM>("\x81\x61")), 1);
  EXPECT_EQ(List->Perform(LB_SELECTSTRING, 0xFFFF, reinterpret_cast<LPARAM>("\x81\x61")), 1);
}

TEST_F(ListBoxTest, AssigningAListTakesItsTextsAndObjectsAndASortedListSortsThem) {
  TStringList source;
  TObject marker;
  source.Add("delta");
  source.AddObject("Charlie", &marker);
  source.Add("bravo");
  List->Items()->Assign(&source);
  // An unsorted list keeps the order of the source.
  EXPECT_EQ(List->Items()->CommaText(), "delta,Charlie,bravo");
  EXPECT_EQ(List->Items()->Objects(1), &marker);
  EXPECT_EQ(List->Items()->Objects(0), nullptr);
  EXPECT_EQ(Widget()->item(2)->text(), QString("bravo"));
  EXPECT_EQ(Clicks, 0);
  List->SetSorted(true);
  // Assigned again with sorting on. The order ignores case: by plain byte values "Charlie" would
  // come before "bravo".
  List->Items()->Assign(&source);
  EXPECT_EQ(List->Items()->CommaText(), "bravo,Charlie,delta");
  // The object has to travel with its text through the sorting. Checking the pointer shows that it
  // still belongs to "Charlie".
  EXPECT_EQ(List->Items()->Objects(1), &marker);
  EXPECT_EQ(Widget()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff)
      << "a long item is cut, as the system's list cuts it";
}

// --- Combo box -----------------------------------------------------------------------------

TEST(ComboBoxTest, ADropDownListReportsEveryChangeByTheArrowKeysAndNoneByCode) {
  FormFixture f;
  auto* combo = f.Add<TComboBox>(10, 10, 150, 21);
  combo->SetStyle(csDropDownList);
  for (const char* s : {"a", "b", "c"}) combo->Items()->Add(s);
  EXPECT_EQ(combo->ItemIndex(), -1);
  std::vector<int> changes;
  // The handler asks for ItemIndex itself, so the test also proves that the new index is in place
  // before OnChange runs.
  combo->OnChange = [&](TObject*) { changes.push_back(combo->ItemIndex()); };
  combo->SetItemIndex(0);
  // Setting the text of a drop-down list selects the item with that text, here item 1, without
  // calling OnChange.
  combo->SetText("b");
  EXPECT_EQ(combo->ItemIndex(), 1);
  ASSERT_TRUE(f.ShowActive());
  // Back to item 0 as the starting point: the keys then lead to 1, to 2, nowhere, and back to 1.
  combo->SetItemIndex(0);
  combo->SetFocus();
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
    QTest::keyClick(combo->Widget(), key);
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));  // no change past the last item
  EXPECT_EQ(combo->Text(), "b");
}

// --- Radio buttons -------------------------------------------------------------------------

TEST(RadioButtonTest, OnClickFiresWhenTheButtonTurnsOnOnly) {
  FormFixture f;
  auto* one = f.Add<TRadioButton>(10, 10, 80, 17);
  auto* two = f.Add<TRadioButton>(10, 30, 80, 17);
  // A second parent within the same form. Its radio button must not share a group with the two
  // that sit on the form.
  auto* panel = f.Add<TCustomControl>(100, 10, 100, 40);
  auto* other = new TRadioButton(f.Form);
  other->SetParent(panel);
  one->SetChecked(true);
  other->SetChecked(true);
  int clicksOne = 0, clicksTwo = 0;
  one->OnClick = [&](TObject*) { ++clicksOne; };
  two->OnClick = [&](TObject*) { ++clicksTwo; };
  ASSERT_TRUE(f.ShowActive());
  // The point lies near the left edge at half the height, on the round mark, so the hit does not
  // depend on how wide the caption is.
  auto click = [](TRadioButton* r) {
    QTest::mouseClick(r->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, r->Height() / 2));
  };

  click(two);
  EXPECT_EQ(clicksTwo, 1);
  EXPECT_TRUE(two->Checked());
  EXPECT_FALSE(one->Checked());
  EXPECT_TRUE(other->Checked());  // another parent, another group
  // The button is already on, so a second click changes nothing and is not reported.
  click(two);
  EXPECT_EQ(clicksTwo, 1);
  // Button one was turned off by its neighbour, and going off does not fire OnClick.
  EXPECT_EQ(clicksOne, 0);

  // Code may leave the whole group off. Turning one off does not turn another on.
  two->SetChecked(false);
  EXPECT_FALSE(one->Checked());
  EXPECT_FALSE(two->Checked());
  // Turning a radio button on by code does fire OnClick, unlike a selection made by code in the
  // list box.
  one->SetChecked(true);
  EXPECT_EQ(clicksOne, 1);
  EXPECT_EQ(clicksTwo, 1);
}

// --- Buttons and the modal form ------------------------------------------------------------

TEST(ButtonTest, EnterAndEscClickTheDefaultTheFocusedAndTheCancelButton) {
  const struct {
    Qt::Key Key;
    bool FocusCancel;
    TModalResult Result;
  } cases[] = {
      {Qt::Key_Return, false, mrOk},     // the default button, the focus on the edit
      {Qt::Key_Escape, false, mrCancel},
      {Qt::Key_Return, true, mrCancel},  // the button with the focus takes Enter
  };
  for (const auto& c : cases) {
    FormFixture f;
    auto* edit = f.Add<TEdit>(10, 10, 100, 21);
    auto* ok = f.Add<TButton>(10, 40, 75, 25);
    auto* cancel = f.Add<TButton>(90, 40, 75, 25);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    int okClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    // ShowModal does not return until the form closes, so the key press is queued beforehand and
    // runs inside the modal loop.
    QTimer::singleShot(0, [&] {
      if (!QTest::qWaitForWindowActive(f.Form->Widget())) {
        // If the window never becomes active, this closes the form with a result that no case
        // expects, so the test fails instead of hanging.
        f.Form->SetModalResult(mrAbort);
        return;
      }
      // The cast gives both branches a common type, as TButton and TEdit pointers do not convert
      // to each other.
      TWinControl* focus = c.FocusCancel ? static_cast<TWinControl*>(cancel) : edit;
      focus->SetFocus();
      QTest::keyClick(focus->Widget(), c.Key);
    });
    EXPECT_EQ(f.Form->ShowModal(), c.Result) << c.Key;
    // In the last case Enter must click the focused button alone. A click on the default button as
    // well would show in this count.
    EXPECT_EQ(okClicks, c.Result == mrOk ? 1 : 0);
  }
}

// --- Label ---------------------------------------------------------------------------------

TEST(LabelTest, AutoSizeFitsTheCaptionWithoutItsAmpersands) {
  FormFixture f;
  auto* label = f.Add<TLabel>(10, 10, 10, 10);
  auto* plain = f.Add<TLabel>(10, 40, 10, 10);
  label->SetCaption("&Name");
  plain->SetCaption("Name");
  // "&Name" has to measure like "Name", because the ampersand marks the accelerator and takes no
  // room.
  EXPECT_EQ(label->Width(), plain->Width());
  EXPECT_GT(label->Height(), 0);
  label->SetShowAccelChar(false);  // the & is shown and takes room
  EXPECT_GT(label->Width(), plain->Width());
  const int width = plain->Width();
  plain->SetAutoSize(false);
  plain->SetCaption("Name, and much more");
  // With AutoSize off the width stays, although the new caption is much longer.
  EXPECT_EQ(plain->Width(), width);
}

// --- A list box made as another window ---------------------------------------------------

// Replaces the sunken edge by a thin border, as a list that floats over the form does.
class TThinList : public TCustomListBox {
 public:
  using TCustomListBox::TCustomListBox;

 protected:
  // The base class fills Params first. Style is then extended by one bit, while ExStyle is
  // replaced as a whole, which drops the sunken edge the base class asked for.
  void CreateParams(TCreateParams& Params) override {
    TCustomListBox::CreateParams(Params);
    Params.Style |= WS_BORDER;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  }
};

TEST(ListBoxFrameTest, TheWindowParametersChooseTheBorderAndRowsStayWhole) {
  FormFixture f;
  auto* list = f.Add<TThinList>(10, 10, 100, 50);
  auto* widget = static_cast<QListWidget*>(list->Widget());
  EXPECT_EQ(widget->frameWidth(), 2);  // the sunken edge
  // Creating the handle brings CreateParams into effect. Before it the widget still shows the
  // frame of an ordinary list.
  list->HandleNeeded();
  EXPECT_EQ(widget->frameWidth(), 1);
  for (int i = 0; i < 10; ++i) list->Items()->Add("item");
  list->SetIntegralHeight(true);
  // The thin border uses two of the four extra pixels. The other two must not show a slice of a
  // fourth row, so the viewport is expected to be exactly three rows high.
  list->SetHeight(list->ItemHeight() * 3 + 4);
  EXPECT_EQ(list->Height(), list->ItemHeight() * 3 + 4);
  ASSERT_TRUE(f.ShowActive());
  EXPECT_EQ(widget->viewport()->height(), list->ItemHeight() * 3);
}

// --- InputQuery ----------------------------------------------------------------------------

// Types into the edit of the modal dialog once it is up, then presses Key.
void AnswerDialog(const QString& Typed, Qt::Key Key) {
  // Queued before the caller enters InputQuery, which blocks until the dialog closes. The captures
  // are copies because this function has returned by the time the timer fires.
  QTimer::singleShot(0, [=] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !QTest::qWaitForWindowActive(dialog)) return;
    auto* edit = dialog->findChild<QLineEdit*>();
    QTest::keyClicks(edit, Typed);
    QTest::keyClick(edit, Key);
  });
}

TEST(InputQueryTest, OkGivesTheEditedTextAndCancelKeepsTheValue) {
  // No FormFixture is used here, so the test makes sure of the application itself before it sets a
  // timer.
  EnsureApplication();
  AnsiString value = "start";
  AnswerDialog("X", Qt::Key_Return);  // the old text is selected: typing replaces it
  EXPECT_TRUE(InputQuery("Caption", "Prompt", value));
  EXPECT_EQ(value, "X");

  AnswerDialog("Y", Qt::Key_Escape);
  // The typed "Y" must not reach value. It keeps the "X" of the first dialog.
  EXPECT_FALSE(InputQuery("Caption", "Prompt", value));
  EXPECT_EQ(value, "X");

  value.clear();
  // 300 characters are typed and 255 come back, so the dialog's edit cuts the input at that length
  // without refusing it.
  AnswerDialog(QString(300, QLatin1Char('z')), Qt::Key_Return);
  EXPECT_TRUE(InputQuery("Caption", "Prompt", value));
  EXPECT_EQ(value, AnsiString(255, 'z'));
}

}  // namespace
