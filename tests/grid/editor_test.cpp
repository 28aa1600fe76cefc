// The data grid's cell editor: its style per column, the commit by the column's Format
// with OnUserChanged, the keys that commit, Ctrl+Enter on an ellipsis cell, and the
// quick select in a pick-list cell limited to its list.
#include <vector>

#include "editor_fixture.h"

namespace {

TEST_F(EditorTest, EachLoadTakesTheStyleAndReadOnlyStateOfTheCellsColumn) {
  struct Case {
    const char* What;
    TColumnButtonStyle Style;
    const char* Items;
    bool ReadOnly, LimitToList;
    TEditorButtonKind Kind;
    // Differs from the column's ReadOnly: a cbsAuto column with items and LimitToList also gives a
    // read-only edit, since its text may come only from the list. With cbsEllipsis or cbsNone,
    // LimitToList has no such effect.
    bool EditorReadOnly;
  } cases[] = {
      {"auto with items", cbsAuto, "a,b", false, false, ebkPickList, false},
      {"auto limited to its list", cbsAuto, "a,b", false, true, ebkPickList, true},
      {"auto without items", cbsAuto, "", false, false, ebkNone, false},
      {"auto on a read-only column", cbsAuto, "a,b", true, false, ebkNone, true},
      {"ellipsis", cbsEllipsis, "a,b", false, true, ebkEllipsis, false},
      {"ellipsis on a read-only column", cbsEllipsis, "", true, false, ebkEllipsis, true},
      {"none with items", cbsNone, "a,b", false, true, ebkNone, false},
  };
  for (const Case& c : cases) {
    Column(2)->SetButtonStyle(c.Style);
    Column(2)->PickList()->SetCommaText(c.Items);
    Column(2)->SetReadOnly(c.ReadOnly);
    Column(2)->SetLimitToList(c.LimitToList);
    Open(1, 1);  // a plain cell between, so that the next is a new load
    TDataGridInplaceEdit* e = Open(2, 1);
    ASSERT_NE(e, nullptr) << c.What;
    EXPECT_EQ(e->ButtonKind(), c.Kind) << c.What;
    EXPECT_EQ(e->ReadOnly(), c.EditorReadOnly) << c.What;
    TRect text;
    // EM_GETRECT fills in the rectangle the edit draws its text in. It keeps 2 pixels free at the
    // left, top and right, and gives up the button's width when there is one: an editor 64 wide
    // with a button of 16 has text from 2 to 46.
    e->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const int button = c.Kind == ebkNone ? 0 : e->EditButtonWidth();
    EXPECT_EQ(text, Rect(2, 2, e->Width() - 2 - button, e->Height())) << c.What;
  }
  // Back on a column that was never changed, neither the button nor the read-only state of the
  // cases before may linger.
  EXPECT_EQ(Open(1, 1)->ButtonKind(), ebkNone);
  EXPECT_FALSE(Editor()->ReadOnly());
}

TEST_F(EditorTest, AColumnMaxLengthLimitsTypingAndMinusOneRefusesEveryChange) {
  Column()->SetMaxLength(3);
  Grid->SetCells(1, 1, "");
  Open();
  Type("abcdef");
  // Read while the editor is still open: typed text reaches the cell with each change, before any
  // commit. Of the six letters the first three fit.
  EXPECT_EQ(Grid->Cells(1, 1), "abc");
  Column(2)->SetMaxLength(-1);
  Grid->SetCells(2, 1, "keep");
  Open(2, 1);
  // Typing and deleting are both tried, because a limit on length alone would still let Backspace
  // through.
  Type("x");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Grid->Cells(2, 1), "keep");
}

// Types Text over the whole text of cell (1, 1), which held "7", and leaves by Right.
struct CommitCase {
  const char* What;
  TColumnFormat Format;
  AnsiString Typed;
  // What both the cell and the editor hold after the commit. For a failure it is "7", the text the
  // editor was loaded with.
  AnsiString Stored;
  bool Beeps;
};

TEST_F(EditorTest, ACommitConvertsTheCellByItsFormatAndAFailureBeepsAndRestores) {
  FormatRules rules;
  // Must come after the rules are set, since DateToStr writes the date in the short format in
  // force at the call.
  const AnsiString today = DateToStr(Now());
  const std::vector<CommitCase> cases = {
      {"number with a trailing zero", cfNumber, "1.50", "1.5", false},
      {"number with an exponent", cfNumber, "1e3", "1000", false},
      {"no number", cfNumber, "abc", "7", true},
      {"date letter n", cfDate, "n", today, false},
      {"date letter T and more", cfDate, "Tomorrow", today, false},
      {"date letter h", cfDate, "h", today, false},
      {"a month name with J", cfDate, "June 3", today, false},
      {"a month name with D", cfDate, "dec", today, false},
      {"a date in the short format", cfDate, "3.4.2021", "03.04.2021", false},
      {"a day no month has", cfDate, "31.02.2021", "7", true},
      {"no date", cfDate, "xyz", "7", true},
      {"a string as typed", cfString, " 1.50 ", " 1.50 ", false},
  };
  std::vector<TObject*> senders;
  Grid->OnUserChanged = [&senders](TObject* Sender) { senders.push_back(Sender); };
  for (const CommitCase& c : cases) {
    Column()->SetFormat(c.Format);
    Grid->SetCells(1, 1, "7");
    TDataGridInplaceEdit* e = Open();
    // Cleared after the opening, so that only calls made by this commit are counted.
    senders.clear();
    // Without the selection the typed text would be added to the "7" instead of replacing it.
    e->SelectAll();
    Type(c.Typed.c_str());
    ASSERT_TRUE(e->Modified()) << c.What;
    // The counter runs on through the whole program, so a test compares two readings and never the
    // bare value.
    const unsigned beeps = MessageBeepCount();
    // Right commits although the editor stays on its cell, which lets the checks below look at the
    // same editor.
    Key(Qt::Key_Right);
    EXPECT_EQ(Grid->Cells(1, 1), c.Stored) << c.What;
    EXPECT_EQ(e->Text(), c.Stored) << c.What << ": the editor shows the stored text";
    EXPECT_FALSE(e->Modified()) << c.What;
    EXPECT_EQ(MessageBeepCount() - beeps, c.Beeps ? 1u : 0u) << c.What;
    // The event also comes once when the conversion failed and the old text was restored, so a
    // handler can't take it as a sign of success.
    EXPECT_EQ(senders, std::vector<TObject*>{e}) << c.What << ": once, with the editor";
    // Leaves the cell, so that the next case sets the format and the "7" while the editor is
    // elsewhere and then gets a fresh load.
    Open(2, 1);
  }
}

TEST_F(EditorTest, AFailedCommitUnderAMaskRestoresTheShownTextWithItsLiterals) {
  FormatRules rules;
  // The 1 in the second field of the mask keeps its literals in the text, so the stored "1234" is
  // shown as "12-34".
  Column()->SetEditMask("99-99;1;_");
  Column()->SetFormat(cfNumber);
  Grid->SetCells(1, 1, "1234");
  TDataGridInplaceEdit* e = Open();
  ASSERT_EQ(e->EditText(), "12-34");
  Key(Qt::Key_Home);
  // Overwrites the digits to "56-78", which cfNumber can't convert because of the dash.
  Type("5678");
  const unsigned beeps = MessageBeepCount();
  Key(Qt::Key_Left);
  EXPECT_EQ(MessageBeepCount() - beeps, 1u);
  // The cell does not go back to "1234" but takes the text as it was shown at the load, literal
  // included.
  EXPECT_EQ(Grid->Cells(1, 1), "12-34");
  EXPECT_EQ(e->EditText(), "12-34");
  EXPECT_FALSE(e->Modified());
}

TEST_F(EditorTest, AnEmptyCellIsNotConvertedAndAnUnmodifiedOneNotCommitted) {
  FormatRules rules;
  int changed = 0;
  Grid->OnUserChanged = [&changed](TObject*) { ++changed; };
  Column()->SetFormat(cfNumber);
  Grid->SetCells(1, 1, "7");
  Open();
  Key(Qt::Key_Backspace);  // the whole text was selected
  const unsigned beeps = MessageBeepCount();
  Key(Qt::Key_Left);
  // An empty text is no number, but it is stored as it is without a beep, and OnUserChanged still
  // comes once.
  EXPECT_EQ(Grid->Cells(1, 1), "");
  EXPECT_EQ(MessageBeepCount(), beeps);
  EXPECT_EQ(changed, 1);
  // Going to another cell and back loads the editor again, which leaves it unmodified. The count
  // is reset only after that, so it covers just the two caret keys.
  Open(2, 1);
  Open();
  changed = 0;
  Key(Qt::Key_Left);
  Key(Qt::Key_End);
  EXPECT_EQ(changed, 0) << "nothing modified since the load";
}

TEST_F(EditorTest, CaretKeysCommitInsideTheCellAndEnterCommitsByClosingTheEditor) {
  FormatRules rules;
  int changed = 0;
  Grid->OnUserChanged = [&changed](TObject*) { ++changed; };
  Column()->SetFormat(cfNumber);
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
    changed = 0;
    Grid->SetCells(1, 1, "2.50");
    TDataGridInplaceEdit* e = Open();
    Key(Qt::Key_End);
    // "2.50" becomes "2.500", which the number format stores as "2.5". The extra zero is there to
    // make the editor modified, as an untouched "2.50" would not be committed.
    Type("0");
    Key(key);
    EXPECT_EQ(Grid->Cells(1, 1), "2.5") << key;
    EXPECT_EQ(changed, 1) << key;
    EXPECT_TRUE(e->Visible()) << key << ": the editor stays on its cell";
    EXPECT_EQ(Grid->Col(), 1) << key;
  }
  Grid->SetCells(1, 1, "3.0");
  Open();
  Key(Qt::Key_End);
  Type("0");
  changed = 0;
  Key(Qt::Key_Return);
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_EQ(Grid->Cells(1, 1), "3") << "committed when the editor lost the focus";
  EXPECT_EQ(changed, 1);
}

TEST_F(EditorTest, TabInTheLastCellCommitsBeforeTheGridAppendsARow) {
  FormatRules rules;
  // dgoAppendRow is a bit number, not a mask, hence the shift.
  Grid->SetDataGridOptions(1u << dgoAppendRow);
  Column(3)->SetFormat(cfNumber);
  Grid->SetCells(3, 4, "1.0");
  Open(3, 4);
  Key(Qt::Key_End);
  Type("0");
  // Cell (3, 4) is the last of 4 columns and 5 rows, so Tab adds a sixth row. The "1.00" must be
  // converted in the old row before the selection moves on.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Grid->RowCount(), 6);
  EXPECT_EQ(Grid->Cells(3, 4), "1");
}

TEST_F(EditorTest, CtrlEnterOnAnEllipsisCellClicksTheButtonOnceAndTypesNothing) {
  struct Case {
    const char* What;
    TColumnButtonStyle Style;
    // Only Ctrl by itself counts: with Shift or Alt added the button is not clicked.
    Qt::KeyboardModifiers Mods;
    int Clicks;
  } cases[] = {
      {"Ctrl+Enter", cbsEllipsis, Qt::ControlModifier, 1},
      {"Ctrl+Shift+Enter", cbsEllipsis, Qt::ControlModifier | Qt::ShiftModifier, 0},
      {"Ctrl+Alt+Enter", cbsEllipsis, Qt::ControlModifier | Qt::AltModifier, 0},
      {"Ctrl+Enter without a button", cbsNone, Qt::ControlModifier, 0},
  };
  int clicks = 0;
  TObject* sender = nullptr;
  Grid->OnEditButtonClick = [&](TObject* Sender) {
    ++clicks;
    sender = Sender;
  };
  for (const Case& c : cases) {
    Column()->SetButtonStyle(c.Style);
    Grid->SetCells(1, 1, "text");
    // A new load is needed for the editor to take the new button style and the reset text.
    Open(2, 1);
    TDataGridInplaceEdit* e = Open();
    Key(Qt::Key_End);
    // Makes the editor modified, so that the checks below can tell that the click neither commits
    // nor reloads the text.
    Type("s");
    clicks = 0;
    Key(Qt::Key_Return, c.Mods);
    // Lets a character that might follow the key press arrive before the text is checked.
    QApplication::processEvents();
    EXPECT_EQ(clicks, c.Clicks) << c.What;
    if (c.Clicks == 0) continue;
    // The button's event names the grid as sender, whereas OnUserChanged names the editor.
    EXPECT_EQ(sender, Grid) << c.What;
    EXPECT_EQ(e->Text(), "texts") << c.What;
    EXPECT_TRUE(e->Modified()) << c.What;
  }
  // On a read-only column the shortcut still clicks.
  Column()->SetButtonStyle(cbsEllipsis);
  Column()->SetReadOnly(true);
  Open(2, 1);
  Open();
  clicks = 0;
  Key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks, 1);
}

TEST(RemovePendingMessageTest, AQuitMessageTakenWithTheCharacterIsPostedAgain) {
  EnsureApplication();
  std::unique_ptr<TForm> form(NewForm<TForm>(nullptr));
  HWND wnd = form->Handle();
  TMsg m;
  // Empties the queue first, so that the messages seen later are those posted here.
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {}
  PostMessage(wnd, WM_CHAR, 'x', 0);
  PostQuitMessage(3);
  // PeekMessage returns WM_QUIT whatever message range is asked for, so a loop that removes
  // characters can swallow the quit as well. If it did, the program's message loop would never
  // end.
  RemovePendingMessage(wnd, WM_CHAR);
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT) << "the character went, the quit stays";
  PostQuitMessage(4);
  RemovePendingMessage(wnd, WM_CHAR);  // takes the quit, as no character waits
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  // The quit posted again must carry its exit code, and the empty queue after it shows that it was
  // posted just once.
  EXPECT_EQ(m.wParam, 4u);
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(EditorTest, ATypedLetterChoosesTheFirstItemItBeginsInACellLimitedToItsList) {
  Column()->PickList()->SetCommaText("Beta,bravo");
  Column()->SetLimitToList(true);
  struct Case {
    const char* Typed;
    AnsiString Text;
    bool Modified;
  } cases[] = {{"b", "Beta", true}, {"B", "Beta", true}, {"x", "old", false}};
  // Both items begin with b, so "Beta" wins by its place in the list, and case plays no part. An x
  // matches nothing and leaves the text and the modified state alone.
  for (const Case& c : cases) {
    Grid->SetCells(1, 1, "old");
    Open(2, 1);
    TDataGridInplaceEdit* e = Open();
    // Read-only stops ordinary typing, yet a quick select still changes the text, stores it in the
    // cell and marks the editor modified.
    ASSERT_TRUE(e->ReadOnly());
    Type(c.Typed);
    EXPECT_EQ(e->Text(), c.Text) << c.Typed;
    EXPECT_EQ(Grid->Cells(1, 1), c.Text) << c.Typed;
    EXPECT_EQ(e->Modified(), c.Modified) << c.Typed;
  }
}

TEST_F(EditorTest, TheGridsOnKeyPressSeesACharacterTwiceAndAfterAQuickSelectAsNul) {
  Column()->PickList()->SetCommaText("Beta,bravo");
  std::vector<int> seen;
  // The key is passed by reference and can be changed between the two calls. The cast keeps
  // characters above 127 from turning negative where char is signed.
  Grid->OnKeyPress = [&seen](TObject*, char& Key) { seen.push_back(static_cast<unsigned char>(Key)); };
  Open();
  Type("q");
  EXPECT_EQ(seen, (std::vector<int>{'q', 'q'}));
  Column()->SetLimitToList(true);
  Open(2, 1);
  Open();
  seen.clear();
  Type("b");
  // The first call sees the letter itself. The quick select then uses it up and leaves 0 for the
  // second call.
  EXPECT_EQ(seen, (std::vector<int>{'b', 0}));
}

}  // namespace
