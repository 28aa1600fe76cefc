// Column and title settings: defaults with and without a grid, the writers and their
// change reports, the stored rules, the font rules, the pick list and popup menu,
// Assign and ResetToDefaults.
#include <functional>
#include <memory>
#include <utility>

#include "grid_fixture.h"

namespace {

// A collection of columns that belongs to no grid and counts the changes reported.
class TCountingCollection : public TCollection {
 public:
  TCountingCollection() : TCollection(&TColumn::StaticClassInfo()) {}
  int Updates = 0;

 protected:
  void Update(TCollectionItem*) override { ++Updates; }
};

class ColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Grid = std::make_unique<TPowerStringGrid>(nullptr);
    Grid->SetColCount(3);
    Col = Grid->Columns()->Items(1);
    Loose = static_cast<TColumn*>(Counting.Add());
  }
  // The change reports of the loose column since the last call.
  int Reports() { return std::exchange(Counting.Updates, 0); }

  std::unique_ptr<TPowerStringGrid> Grid;
  TColumn* Col = nullptr;  // a column of the grid
  TCountingCollection Counting;
  TColumn* Loose = nullptr;  // a column without a grid
};

TEST_F(ColumnTest, UnsetValuesReadTheirDefaults) {
  Grid->SetColor(clYellow);
  Grid->SetImeMode(imChinese);
  Grid->SetImeName("Pinyin");
  Grid->Font()->SetName("Courier New");
  struct Case {
    const char* What;
    long long WithGrid, Expected, WithoutGrid, ExpectedWithout;
  } cases[] = {
      {"Color", Col->Color(), clYellow, Loose->Color(), clWindow},
      {"Alignment", Col->Alignment(), taLeftJustify, Loose->Alignment(), taLeftJustify},
      {"ReadOnly", Col->ReadOnly(), false, Loose->ReadOnly(), true},
      {"ImeMode", Col->ImeMode(), imChinese, Loose->ImeMode(), imDisable},
      {"ButtonStyle", Col->ButtonStyle(), cbsAuto, Loose->ButtonStyle(), cbsAuto},
      {"Format", Col->Format(), cfString, Loose->Format(), cfString},
      {"DropDownRows", Col->DropDownRows(), 7, Loose->DropDownRows(), 7},
      {"MaxLength", Col->MaxLength(), 0, Loose->MaxLength(), 0},
      {"LimitToList", Col->LimitToList(), false, Loose->LimitToList(), false},
      {"Title.Alignment", Col->Title()->Alignment(), taLeftJustify, Loose->Title()->Alignment(),
       taLeftJustify},
      {"ExplicitValues", Col->ExplicitValues(), 0, Loose->ExplicitValues(), 0},
      {"InternalCol", Col->InternalCol(), 1, Loose->InternalCol(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.WithGrid, c.Expected) << c.What;
    EXPECT_EQ(c.WithoutGrid, c.ExpectedWithout) << c.What;
  }
  EXPECT_EQ(Col->ImeName(), "Pinyin");
  EXPECT_EQ(Loose->ImeName(), "");
  EXPECT_EQ(Col->Font()->Name(), "Courier New");
  EXPECT_EQ(Col->Title()->Font()->Name(), "Courier New");
  EXPECT_EQ(Loose->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(Col->Title()->Caption(), "");
  EXPECT_EQ(Col->PopupMenu(), nullptr);
  EXPECT_EQ(Col->EditMask(), "");
  EXPECT_EQ(Col->DisplayMask(), "");
  EXPECT_EQ(Loose->OwnerGrid(), nullptr);
}

TEST_F(ColumnTest, UnsetValuesFollowTheGridWithoutBeingTold) {
  Grid->SetColor(clAqua);
  Grid->SetOptions(Grid->Options() & ~goEditing);
  Grid->SetImeMode(imOpen);
  EXPECT_EQ(Col->Color(), clAqua);
  EXPECT_TRUE(Col->ReadOnly());
  EXPECT_EQ(Col->ImeMode(), imOpen);
}

// A value equal to the default still sets the column: it is then not stored, and it no
// longer follows the grid.
TEST_F(ColumnTest, WritingTheDefaultSetsAValueThatIsNotStored) {
  Col->SetReadOnly(false);
  Col->SetColor(Grid->Color());
  Col->SetAlignment(taLeftJustify);
  EXPECT_EQ(Col->ExplicitValues(),
            (1u << cvReadOnly) | (1u << cvColor) | (1u << cvAlignment));
  EXPECT_FALSE(Col->IsReadOnlyStored());
  EXPECT_FALSE(Col->IsColorStored());
  EXPECT_FALSE(Col->IsAlignmentStored());
  const TColor before = Grid->Color();
  Grid->SetOptions(Grid->Options() & ~goEditing);
  Grid->SetColor(clRed);
  EXPECT_FALSE(Col->ReadOnly());
  EXPECT_EQ(Col->Color(), before);
  // Now that the grid moved on, the same values differ from the defaults.
  EXPECT_TRUE(Col->IsReadOnlyStored());
  EXPECT_TRUE(Col->IsColorStored());
}

TEST_F(ColumnTest, WritersReportAChangeAsTheirRulesSay) {
  struct Case {
    const char* What;
    std::function<void(TColumn*)> Write;
    int Reports;
  } cases[] = {
      {"Color, new", [](TColumn* c) { c->SetColor(clRed); }, 1},
      {"Color, set and equal", [](TColumn* c) { c->SetColor(clRed); }, 0},
      {"Alignment, unset and equal", [](TColumn* c) { c->SetAlignment(taLeftJustify); }, 1},
      {"Alignment, set and equal", [](TColumn* c) { c->SetAlignment(taLeftJustify); }, 0},
      {"ReadOnly, new", [](TColumn* c) { c->SetReadOnly(false); }, 1},
      {"ReadOnly, set and equal", [](TColumn* c) { c->SetReadOnly(false); }, 0},
      {"ImeMode, equal to the default", [](TColumn* c) { c->SetImeMode(imDisable); }, 1},
      {"ImeName, equal to the default", [](TColumn* c) { c->SetImeName(""); }, 1},
      {"ButtonStyle, equal", [](TColumn* c) { c->SetButtonStyle(cbsAuto); }, 0},
      {"ButtonStyle, new", [](TColumn* c) { c->SetButtonStyle(cbsEllipsis); }, 1},
      {"Format, equal", [](TColumn* c) { c->SetFormat(cfString); }, 0},
      {"DisplayMask, equal", [](TColumn* c) { c->SetDisplayMask(""); }, 1},
      {"EditMask", [](TColumn* c) { c->SetEditMask("0"); }, 0},
      {"MaxLength", [](TColumn* c) { c->SetMaxLength(5); }, 0},
      {"PickList", [](TColumn* c) { c->SetPickList(nullptr); }, 0},
      {"Title.Caption, new", [](TColumn* c) { c->Title()->SetCaption("x"); }, 1},
      {"Title.Caption, set and equal", [](TColumn* c) { c->Title()->SetCaption("x"); }, 0},
      {"Title.Alignment, unset and equal",
       [](TColumn* c) { c->Title()->SetAlignment(taLeftJustify); }, 1},
  };
  Reports();
  for (const Case& c : cases) {
    c.Write(Loose);
    EXPECT_EQ(Reports(), c.Reports) << c.What;
  }
}

TEST_F(ColumnTest, ImeValuesEqualToTheDefaultDoNotSetThemselves) {
  Grid->SetImeMode(imChinese);
  Col->SetImeMode(imChinese);
  Col->SetImeName(Grid->ImeName());
  EXPECT_EQ(Col->ExplicitValues(), 0u);
  Col->SetImeMode(imClose);
  EXPECT_TRUE(Col->IsSet(cvImeMode));
  EXPECT_TRUE(Col->IsImeModeStored());
  // Once set, the mode stays set whatever is written.
  Col->SetImeMode(imChinese);
  EXPECT_TRUE(Col->IsSet(cvImeMode));
  EXPECT_FALSE(Col->IsImeModeStored());
  Grid->SetImeMode(imOpen);
  EXPECT_EQ(Col->ImeMode(), imChinese);
  // Without a grid the stored mode is the default.
  Loose->SetImeMode(imOpen);
  EXPECT_EQ(Loose->ImeMode(), imOpen);
  EXPECT_TRUE(Loose->IsSet(cvImeMode));
}

TEST_F(ColumnTest, FormatEmptiesDisplayMaskWhenItChanges) {
  Col->SetFormat(cfNumber);
  Col->SetDisplayMask("#,##0.00");
  EXPECT_EQ(Col->DisplayMask(), "#,##0.00");
  Col->SetFormat(cfNumber);
  EXPECT_EQ(Col->DisplayMask(), "#,##0.00");
  Col->SetFormat(cfDate);
  EXPECT_EQ(Col->DisplayMask(), "");
}

TEST_F(ColumnTest, PickListIsMadeOnReadAndFreedByWritingNothing) {
  TStrings* list = Col->PickList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 0);
  list->Add("one");
  TStringList items;
  items.Add("a");
  items.Add("b");
  Col->SetPickList(&items);
  EXPECT_EQ(Col->PickList(), list);
  EXPECT_EQ(Col->PickList()->CommaText(), "a,b");
  Col->SetPickList(nullptr);
  ASSERT_NE(Col->PickList(), nullptr);
  EXPECT_EQ(Col->PickList()->Count(), 0);
}

TEST_F(ColumnTest, ADestroyedPopupMenuIsForgotten) {
  auto* menu = new TPopupMenu(nullptr);
  auto* other = new TPopupMenu(nullptr);
  Col->SetPopupMenu(menu);
  Loose->SetPopupMenu(menu);
  Grid->Columns()->Items(2)->SetPopupMenu(other);
  Grid->Columns()->Items(2)->SetPopupMenu(menu);
  delete other;  // no longer named: nothing to forget
  EXPECT_EQ(Grid->Columns()->Items(2)->PopupMenu(), menu);
  delete menu;
  EXPECT_EQ(Col->PopupMenu(), nullptr);
  EXPECT_EQ(Loose->PopupMenu(), nullptr);
  EXPECT_EQ(Grid->Columns()->Items(2)->PopupMenu(), nullptr);
}

TEST_F(ColumnTest, StoredRulesOfTheValuesThatFollowADefault) {
  Col->SetAlignment(taRightJustify);
  Col->SetColor(clRed);
  Col->SetReadOnly(true);
  Col->Title()->SetCaption("Name");
  Col->Title()->SetAlignment(taCenter);
  EXPECT_TRUE(Col->IsAlignmentStored());
  EXPECT_TRUE(Col->IsColorStored());
  EXPECT_TRUE(Col->IsReadOnlyStored());
  EXPECT_FALSE(Col->IsFontStored());
  EXPECT_FALSE(Col->IsImeModeStored());
  EXPECT_FALSE(Col->IsImeNameStored());
  EXPECT_TRUE(Col->Title()->IsCaptionStored());
  EXPECT_TRUE(Col->Title()->IsAlignmentStored());
  EXPECT_FALSE(Col->Title()->IsFontStored());
  Col->Title()->SetCaption("");
  EXPECT_TRUE(Col->IsSet(cvTitleCaption));
  EXPECT_FALSE(Col->Title()->IsCaptionStored());
}

// --- Fonts ------------------------------------------------------------------------------------

TEST_F(ColumnTest, AnEqualFontSetsTheColumnFontButNotTheTitleFont) {
  TFont same;
  same.Assign(Grid->Font());
  Col->Title()->SetFont(&same);
  EXPECT_FALSE(Col->IsSet(cvTitleFont));
  Col->SetFont(&same);
  EXPECT_TRUE(Col->IsSet(cvFont));
  EXPECT_TRUE(Col->IsFontStored());
  same.SetSize(14);
  Col->Title()->SetFont(&same);
  EXPECT_TRUE(Col->IsSet(cvTitleFont));
  EXPECT_EQ(Col->Title()->Font()->Size(), 14);
}

TEST_F(ColumnTest, UnsetFontsFollowTheGridFont) {
  const TColor oldColor = Grid->Font()->Color();
  Col->Font();
  Col->Title()->Font();
  Grid->Font()->SetColor(clRed);
  EXPECT_EQ(Col->Font()->Color(), oldColor);
  EXPECT_EQ(Col->Title()->Font()->Color(), clRed);
  Grid->Font()->SetSize(15);
  Grid->Font()->SetName("Courier New");
  EXPECT_EQ(Col->Font()->Size(), 15);
  EXPECT_EQ(Col->Font()->Name(), "Courier New");
  EXPECT_EQ(Col->Font()->Color(), clRed);  // the face changed, so the whole font is copied
  EXPECT_EQ(Col->Title()->Font()->Size(), 15);
  // Following is silent.
  EXPECT_EQ(Col->ExplicitValues(), 0u);
}

TEST_F(ColumnTest, ChangingTheReturnedFontObjectSetsTheFont) {
  Col->Font()->SetColor(clBlue);
  EXPECT_TRUE(Col->IsSet(cvFont));
  Grid->Font()->SetSize(20);
  EXPECT_EQ(Col->Font()->Color(), clBlue);
  EXPECT_NE(Col->Font()->Size(), 20);
  Col->Title()->Font()->SetStyle(fsBold);
  EXPECT_TRUE(Col->IsSet(cvTitleFont));
}

TEST_F(ColumnTest, WithoutAGridTheTitleFontFollowsTheColumnFont) {
  Loose->Font()->SetName("Courier New");
  EXPECT_EQ(Loose->Title()->Font()->Name(), "Courier New");
  EXPECT_FALSE(Loose->IsSet(cvTitleFont));
}

// --- Assign and ResetToDefaults --------------------------------------------------------------

class ColumnCopyTest : public ColumnTest {
 protected:
  void SetUp() override {
    ColumnTest::SetUp();
    Menu = std::make_unique<TPopupMenu>(nullptr);
    Source = Grid->Columns()->Items(0);
    Source->SetColor(clRed);
    Source->Font()->SetSize(16);
    Source->SetAlignment(taCenter);
    Source->SetReadOnly(true);
    Source->SetImeMode(imClose);
    Source->SetImeName("Pinyin");
    Source->Title()->SetCaption("Computer");
    Source->SetDropDownRows(12);
    Source->SetButtonStyle(cbsEllipsis);
    Source->PickList()->SetCommaText("a,b");
    Source->SetPopupMenu(Menu.get());
    Source->SetEditMask("000");
    Source->SetMaxLength(9);
    Source->SetLimitToList(true);
    Source->SetFormat(cfNumber);
    Source->SetDisplayMask("0.0");

    Col->SetEditMask("LL");
    Col->SetMaxLength(3);
    Col->SetFormat(cfDate);
    Col->SetDisplayMask("yyyy");
    Col->Title()->SetAlignment(taRightJustify);
  }
  std::unique_ptr<TPopupMenu> Menu;
  TColumn* Source = nullptr;
};

TEST_F(ColumnCopyTest, AssignCopiesTheSetValuesAndKeepsTheTargetsOwn) {
  Col->Assign(Source);
  EXPECT_EQ(Col->Color(), clRed);
  EXPECT_EQ(Col->Font()->Size(), 16);
  EXPECT_EQ(Col->Alignment(), taCenter);
  EXPECT_TRUE(Col->ReadOnly());
  EXPECT_EQ(Col->Title()->Caption(), "Computer");
  // The title's alignment was forgotten first and the source set none.
  EXPECT_EQ(Col->Title()->Alignment(), taLeftJustify);
  EXPECT_FALSE(Col->IsSet(cvTitleAlignment));
  EXPECT_EQ(Col->DropDownRows(), 12u);
  EXPECT_EQ(Col->ButtonStyle(), cbsEllipsis);
  EXPECT_EQ(Col->PickList()->CommaText(), "a,b");
  EXPECT_NE(Col->PickList(), Source->PickList());
  EXPECT_EQ(Col->PopupMenu(), Menu.get());
  // Not copied.
  EXPECT_EQ(Col->EditMask(), "LL");
  EXPECT_EQ(Col->MaxLength(), 3);
  EXPECT_FALSE(Col->LimitToList());
  EXPECT_EQ(Col->Format(), cfDate);
  EXPECT_EQ(Col->DisplayMask(), "yyyy");
  EXPECT_FALSE(Col->IsSet(cvImeMode));
  EXPECT_FALSE(Col->IsSet(cvImeName));
  Grid->SetImeMode(imOpen);
  EXPECT_EQ(Col->ImeMode(), imOpen);
}

TEST_F(ColumnCopyTest, AssignGivesBothColumnsAPickList) {
  TColumn* empty = Grid->Columns()->Items(2);
  Col->Assign(empty);
  EXPECT_EQ(Col->PickList()->Count(), 0);
  EXPECT_EQ(Col->ButtonStyle(), cbsAuto);
  EXPECT_EQ(Col->ExplicitValues(), 0u);
}

TEST_F(ColumnCopyTest, AssignOfAnotherClassFailsAndChangesNothing) {
  TFont font;
  try {
    Col->Assign(&font);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TFont to a TColumn");
  }
  EXPECT_THROW(Col->Assign(nullptr), EConvertError);
  EXPECT_THROW(Col->Title()->Assign(&font), EConvertError);
  EXPECT_EQ(Col->EditMask(), "LL");
  EXPECT_EQ(Col->Title()->Alignment(), taRightJustify);
}

TEST_F(ColumnCopyTest, AssigningAColumnToItselfKeepsIt) {
  Source->Assign(Source);
  EXPECT_EQ(Source->Color(), clRed);
  EXPECT_EQ(Source->Title()->Caption(), "Computer");
  EXPECT_EQ(Source->PickList()->CommaText(), "a,b");
}

TEST_F(ColumnCopyTest, TitleAssignCopiesOnlyWhatWasSet) {
  Col->Title()->Assign(Source->Title());
  EXPECT_EQ(Col->Title()->Caption(), "Computer");
  EXPECT_EQ(Col->Title()->Alignment(), taRightJustify);
}

TEST_F(ColumnCopyTest, ResetToDefaultsForgetsWhatWasSetAndKeepsThePlainValues) {
  Source->ResetToDefaults();
  EXPECT_EQ(Source->ExplicitValues(), 0u);
  EXPECT_EQ(Source->Color(), Grid->Color());
  EXPECT_EQ(Source->Font()->Size(), Grid->Font()->Size());
  EXPECT_EQ(Source->Alignment(), taLeftJustify);
  EXPECT_FALSE(Source->ReadOnly());
  EXPECT_EQ(Source->Title()->Caption(), "");
  EXPECT_EQ(Source->ButtonStyle(), cbsAuto);
  EXPECT_EQ(Source->PickList()->Count(), 0);
  EXPECT_EQ(Source->EditMask(), "000");
  EXPECT_EQ(Source->MaxLength(), 9);
  EXPECT_TRUE(Source->LimitToList());
  EXPECT_EQ(Source->Format(), cfNumber);
  EXPECT_EQ(Source->DisplayMask(), "0.0");
  EXPECT_EQ(Source->DropDownRows(), 12u);
  EXPECT_EQ(Source->PopupMenu(), Menu.get());
}

TEST_F(ColumnTest, ResetToDefaultsWithoutAGridKeepsFontAndIme) {
  Loose->Font()->SetName("Courier New");
  Loose->SetImeMode(imOpen);
  Loose->SetImeName("Pinyin");
  Loose->SetColor(clRed);
  Loose->SetReadOnly(false);
  Loose->ResetToDefaults();
  EXPECT_EQ(Loose->Font()->Name(), "Courier New");
  EXPECT_EQ(Loose->ImeMode(), imOpen);
  EXPECT_EQ(Loose->ImeName(), "Pinyin");
  EXPECT_EQ(Loose->Color(), clWindow);
  EXPECT_TRUE(Loose->ReadOnly());
  EXPECT_EQ(Loose->ExplicitValues(), 0u);
}

}  // namespace
