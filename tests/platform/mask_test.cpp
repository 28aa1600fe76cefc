// Edit masks: the texts a mask builds from what is typed or set, and the masked edit
// driven by real keys: overwriting, literals stepped over, Modified, MaxLength, the
// selection messages and the validation when the edit is left.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include "control_probe.h"
#include "mask.h"
#include "stdctrls.h"
#include "test_util.h"

namespace {

const char* const kInvalidInput = "Invalid input value.  Use escape key to abandon changes";

// --- The mask alone ------------------------------------------------------------------------

enum TFill { fType, fSetText, fSetEditText };

struct MaskCase {
  const char* Name;
  const char* Mask;
  TFill Fill;
  const char* Input;
  const char* EditText;
  const char* Text;
  int Missing;  // the first empty required position, -1 for none
};

// Types Keys character by character from the start, as the caret moves.
void TypeInto(TMaskedText& M, const AnsiString& Keys) {
  int caret = 0;
  for (std::size_t i = 0; i < Keys.size(); i = NextCharIndex(Keys, i)) {
    const int next = M.Input(caret, Keys.substr(i, CharLength(Keys, i)));
    if (next >= 0) caret = next;
  }
}

const MaskCase kMaskCases[] = {
    {"LiteralsStayInPlace", "!999-9999;1;_", fType, "5551234", "555-1234", "555-1234", -1},
    {"OptionalPositionsMayStayEmpty", "!999-9999;1;_", fType, "555", "555-____", "555-    ", -1},
    {"RequiredPositionLeftEmpty", "000-0000;1;_", fType, "555", "555-____", "555-    ", 4},
    {"Field0DropsLiteralsFromText", "000-0000;0;_", fType, "5551234", "555-1234", "5551234", -1},
    {"Field0TrimsTheEnd", "000-0000;0;_", fType, "55", "55_-____", "55", 2},
    {"BangTrimsTheStart", "!999;0;_", fSetText, "12", "_12", "12", -1},
    {"BangRightAlignsAShortText", "!999-9999;1;_", fSetText, "1234", "___-1234", "   -1234", -1},
    {"SetTextTakesTheLiteralsItHas", "999-9999;1;_", fSetText, "555-1234", "555-1234", "555-1234", -1},
    {"SetTextWithoutLiterals", "999-9999;1;_", fSetText, "5551234", "555-1234", "555-1234", -1},
    // The shown form, literals in place, is taken as it is shown, literals kept or not.
    {"SetTextTakesTheShownFormUnderField0", "999-9999;0;_", fSetText, "555-1234", "555-1234",
     "5551234", -1},
    {"SetEditTextGoesByPosition", "000-0000;0;*", fSetEditText, "12*-x4", "12*-*4**", "12  4", 2},
    {"UpperThenLowerCase", ">LL<ll;1;_", fType, "abCD", "ABcd", "ABcd", -1},
    {"NoCaseChangeAfterBothSigns", ">L<>l;1;_", fType, "ab", "Ab", "Ab", -1},
    {"BackslashMakesMaskCharactersLiteral", "\\0\\L00;1;*", fType, "12", "0L12", "0L12", -1},
    {"OwnBlankCharacter", "\\0\\L00;1;*", fType, "", "0L**", "0L  ", 2},
    {"WrongCharactersAreRefused", "00;1;_", fType, "a1x", "1_", "1 ", 1},
    {"SignAndDigits", "#99;1;_", fType, "-12", "-12", "-12", -1},
    {"LettersAndDigits", "Aa;1;_", fType, "1b", "1b", "1b", -1},
    {"LetterPositionRefusesDigits", "L;1;_", fType, "1", "_", " ", 0},
    {"AnyCharacter", "cC;1;_", fType, " %", " %", " %", -1},
    {"TypedSeparatorStepsOn", "99/99;1;_", fType, "12/3", "12/3_", "12/3 ", -1},
    {"TimeSeparator", "00:00;1;_", fType, "1230", "12:30", "12:30", -1},
    {"SpaceAsBlank", "00/00/0000;1; ", fType, "", "  /  /    ", "  /  /    ", 0},
    {"NoBlankFieldMeansUnderscore", "00;0", fType, "", "__", "", 0},
};

class MaskFormatTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskFormatTest, BuildsEditTextTextAndValidity) {
  const MaskCase& c = GetParam();
  TMaskedText m(c.Mask);
  ASSERT_TRUE(m.IsMasked());
  switch (c.Fill) {
    case fType: TypeInto(m, c.Input); break;
    case fSetText: m.SetText(c.Input); break;
    case fSetEditText: m.SetEditText(c.Input); break;
  }
  EXPECT_EQ(m.EditText(), c.EditText);
  EXPECT_EQ(m.Text(), c.Text);
  EXPECT_EQ(m.FirstMissing(), c.Missing);
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskFormatTest, ::testing::ValuesIn(kMaskCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Text read back and set again gives the same shown text, whatever the literal field
// and the side blanks are trimmed from.
TEST(MaskFormat, TextRoundTrips) {
  for (const char* mask : {"!999-9999;1;_", "999-9999;0;_", "!999-9999;0;_", "cc-cc;0;_"}) {
    TMaskedText m(mask);
    m.SetEditText("_5_-1__2");
    TMaskedText back(mask);
    back.SetText(m.Text());
    EXPECT_EQ(back.EditText(), m.EditText()) << mask;
  }
}

TEST(MaskFormat, EmptyMaskMasksNothing) {
  EXPECT_FALSE(TMaskedText("").IsMasked());
  EXPECT_FALSE(TMaskedText(";0;_").IsMasked());
  EXPECT_FALSE(TMaskedText("!>").IsMasked());
}

// A double-byte character fills one position, and a literal whose trail byte is a
// backslash stays one literal, never an escape.
TEST(MaskFormat, DoubleByteCharactersAreWholePositions) {
  CodePageScope gbk(CP_GBK);
  const AnsiString literal = "\x81\x5C";  // trail byte '\'
  TMaskedText m("C" + literal + "C;0;_");
  ASSERT_EQ(m.Length(), 3);
  EXPECT_TRUE(m.IsLiteral(1));
  TypeInto(m, A("中a"));
  EXPECT_EQ(m.EditText(), A("中") + literal + "a");
  EXPECT_EQ(m.Text(), A("中") + "a");
  TMaskedText letters("LL;1;_");
  TypeInto(letters, A("文x"));
  EXPECT_EQ(letters.EditText(), A("文x"));
}

TEST(MaskFormat, CaretStepsOverLiteralsBothWays) {
  TMaskedText m("(999) 999;1;_");
  EXPECT_EQ(m.NextEditable(0), 1);
  EXPECT_EQ(m.Input(0, "5"), 2);
  EXPECT_EQ(m.Input(3, "6"), 6);  // past ") "
  EXPECT_EQ(m.PrevEditable(6), 3);
  EXPECT_EQ(m.Input(9, "7"), -1);  // no position left
}

// --- The control ---------------------------------------------------------------------------

class MaskEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Edit = F.Add<TMaskEdit>(10, 10, 200, 22);
    Other = F.Add<TEdit>(10, 50, 200, 22);
    ASSERT_TRUE(F.ShowActive());
    Edit->SetFocus();
    ASSERT_TRUE(Edit->Focused());
    Application->OnException = [this](TObject*, Exception& E) { Errors.push_back(E.Message()); };
  }
  void TearDown() override {
    Edit->SetModified(false);  // nothing left to validate while the form goes
    Application->OnException = nullptr;
  }

  QWidget* W() const { return Edit->Widget(); }
  void Type(const char* Keys) { QTest::keyClicks(W(), Keys); }
  void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) { QTest::keyClick(W(), K, M); }

  FormFixture F;
  TMaskEdit* Edit = nullptr;
  TEdit* Other = nullptr;
  std::vector<AnsiString> Errors;
};

TEST_F(MaskEditTest, TypingOverwritesPositionsAndStepsOverLiterals) {
  Edit->SetEditMask("!999-9999;1;_");
  EXPECT_EQ(Edit->EditText(), "___-____");
  Type("5551234");
  EXPECT_EQ(Edit->EditText(), "555-1234");
  EXPECT_EQ(Edit->Text(), "555-1234");
  Key(Qt::Key_Home);
  Type("9x");  // x suits no digit position
  EXPECT_EQ(Edit->EditText(), "955-1234");
  EXPECT_EQ(Edit->SelStart(), 1);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);  // after the '-'
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Edit->EditText(), "95_-1234");
  EXPECT_EQ(Edit->SelStart(), 2);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Right);
  Key(Qt::Key_Delete);  // on the literal: the next position empties
  EXPECT_EQ(Edit->EditText(), "95_-_234");
  EXPECT_TRUE(Edit->Modified());
}

TEST_F(MaskEditTest, TypingReplacesTheSelectionAndRespectsReadOnly) {
  Edit->SetEditMask(">LLL;1;_");
  Type("abc");
  Edit->SelectAll();
  Type("x");
  EXPECT_EQ(Edit->EditText(), "X__");
  Edit->SetReadOnly(true);
  Type("yz");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Edit->EditText(), "X__");
}

TEST_F(MaskEditTest, PasteTypesTheClipboardIntoThePositions) {
  Edit->SetEditMask("999-9999;0;_");
  QGuiApplication::clipboard()->setText("55a5123");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Edit->EditText(), "555-123_");
  EXPECT_EQ(Edit->Text(), "555123");
}

// Text the widget inserts by itself (code's SelText, a paste from its menu) is fitted
// to the positions; each change is reported once.
TEST_F(MaskEditTest, NativeEditsAreFittedToTheMaskAndReportedOnce) {
  Edit->SetEditMask("999-9999;1;_");
  int changes = 0;
  Edit->OnChange = [&](TObject*) { ++changes; };
  Type("55");
  EXPECT_EQ(changes, 2);
  Edit->SetSelStart(0);
  Edit->SetSelText("12");
  EXPECT_EQ(Edit->EditText(), "125-____");
  EXPECT_EQ(changes, 3);
}

TEST_F(MaskEditTest, ADoubleByteCharacterTypedByteByByteFillsOnePosition) {
  CodePageScope gbk(CP_GBK);
  Edit->SetEditMask("CC;1;_");
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("中"));
  QCoreApplication::sendEvent(W(), &commit);
  Application->ProcessMessages();
  EXPECT_EQ(Edit->EditText(), A("中") + "_");
}

TEST_F(MaskEditTest, AssigningTextClearsModified) {
  Type("ab");
  EXPECT_TRUE(Edit->Modified());
  Edit->SetText("plain");
  EXPECT_FALSE(Edit->Modified());
  EXPECT_EQ(Edit->Text(), "plain");

  Edit->SetEditMask("999-9999;1;_");
  Type("1");
  EXPECT_TRUE(Edit->Modified());
  Edit->SetText("5551234");
  EXPECT_FALSE(Edit->Modified());
  EXPECT_EQ(Edit->EditText(), "555-1234");
}

TEST_F(MaskEditTest, MaxLengthLimitsPlainTextAndGivesWayToTheMask) {
  Edit->SetMaxLength(3);
  Type("abcde");
  EXPECT_EQ(Edit->Text(), "abc");
  Edit->SetEditMask("cccccc;1;_");
  EXPECT_EQ(Edit->MaxLength(), 6);
  Edit->SetSelStart(3);
  Type("xyz");
  EXPECT_EQ(Edit->EditText(), "abcxyz");
  Edit->SetMaxLength(2);
  EXPECT_EQ(Edit->MaxLength(), 6);
  Edit->SetEditMask("");
  EXPECT_EQ(Edit->MaxLength(), 2);
  Edit->SetText("");
  Type("123");
  EXPECT_EQ(Edit->Text(), "12");
  Edit->SetMaxLength(-1);  // reads back as set, limits nothing
  EXPECT_EQ(Edit->MaxLength(), -1);
  Type("345");
  EXPECT_EQ(Edit->Text(), "12345");
}

TEST_F(MaskEditTest, GetSelAfterSelectAllSpansTheShownText) {
  Edit->SetEditMask("!999-9999;1;_");
  Type("12");
  Edit->SelectAll();
  DWORD start = 99, end = 0;
  const LRESULT r = Edit->Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                  reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 8u);
  EXPECT_EQ(Edit->GetTextLen(), 8);
  EXPECT_EQ(r, MAKELPARAM(0, 8));
  Edit->Deselect();
  EXPECT_EQ(Edit->SelLength(), 0);
  EXPECT_EQ(Edit->SelStart(), 8);
}

TEST_F(MaskEditTest, ValidateEditRaisesOnAnEmptyRequiredPosition) {
  Edit->SetEditMask("000;1;_");
  Edit->ValidateEdit();  // unchanged by the user: nothing to check
  Type("1");
  try {
    Edit->ValidateEdit();
    FAIL() << "no error";
  } catch (const EDBEditError& E) {
    EXPECT_EQ(E.Message(), kInvalidInput);
  }
  EXPECT_EQ(Edit->SelStart(), 1);
}

// Leaving with a required position empty shows the error and keeps the focus; Esc
// abandons the changes and then the edit may be left.
TEST_F(MaskEditTest, LeavingAnIncompleteTextKeepsTheFocusUntilEscAbandonsIt) {
  Edit->SetEditMask("000;1;_");
  Edit->SetText("789");
  Edit->SetFocus();
  Key(Qt::Key_End);
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Edit->EditText(), "7__");
  Other->SetFocus();
  Application->ProcessMessages();
  ASSERT_EQ(Errors, std::vector<AnsiString>{kInvalidInput});
  EXPECT_TRUE(Edit->Focused());
  EXPECT_EQ(Edit->SelStart(), 1);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Edit->EditText(), "789");
  EXPECT_FALSE(Edit->Modified());
  Other->SetFocus();
  EXPECT_TRUE(Other->Focused());
  EXPECT_EQ(Errors.size(), 1u);
}

}  // namespace
