// A grid placed by a form resource: its stored columns loaded into it, and the grid
// written back by its stored rules.
#include "grid_fixture.h"
#include "streaming.h"
#include "test_util.h"

// The test form: a grid with stored columns and a popup menu that a column names.
class TGridForm : public TForm {
  QUILLET_CLASS(TGridForm)

 public:
  explicit TGridForm(TComponent* AOwner) : TForm(AOwner) {}
  TPowerStringGrid* GrdComputerList = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
};

// Ties the names in the resource to the members, so that reading an object called
// "GrdComputerList" or "PopupMenu1" sets the pointer. Load relies on this to find the grid.
const TClassInfo& TGridForm::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TGridForm, TForm>(
      {}, {Field("GrdComputerList", &TGridForm::GrdComputerList),
           Field("PopupMenu1", &TGridForm::PopupMenu1)});
  return info;
}

namespace {

std::string Fixture() { return ReadFileBytes(QUILLET_TEST_DIR "/fixtures/gridform.dfm"); }

// The searches and comparisons here expect bare "\n" line ends, so written text passes through
// this first.
std::string WithoutCR(std::string S) {
  std::erase(S, '\r');
  return S;
}

// The grid's lines of a resource, from its "object" line up to its "end".
std::string GridPart(const std::string& Resource) {
  const std::size_t from = Resource.find("  object GrdComputerList");
  // Two spaces of indent mark the grid's own "end", as those of nested parts stand further in. The
  // + 1 below keeps the line break before it and drops the "end" itself. If the grid is not in the
  // text at all, substr throws and the test fails.
  const std::size_t to = Resource.find("\n  end\n", from);
  return Resource.substr(from, to + 1 - from);
}

class FormResourceTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
  void TearDown() override { delete Form; }
  // Replaces the form of an earlier call, so pointers into that form are no longer valid
  // afterwards. Grid is taken from the form's field, which is set only once the resource has been
  // read.
  TGridForm* Load(const std::string& Text) {
    delete Form;
    Form = NewForm<TGridForm>(nullptr);
    ReadComponentRes(Form, Text, "gridform.dfm");
    Grid = Form->GrdComputerList;
    return Form;
  }
  TColumn* Column(int I) const { return Grid->Columns()->Items(I); }

  // Code page 936 is Simplified Chinese, needed for the Chinese caption in the resource. As a
  // member it is in force before the first Load and still when TearDown deletes the form.
  CodePageScope CodePage{936};
  TGridForm* Form = nullptr;
  TPowerStringGrid* Grid = nullptr;
};

TEST_F(FormResourceTest, TheStoredColumnsAreTheGridsColumns) {
  Load(Fixture());
  ASSERT_NE(Grid, nullptr);
  EXPECT_EQ(Grid->ColCount(), 3);
  ASSERT_EQ(Grid->Columns()->Count(), 3);
  EXPECT_EQ(Grid->RowCount(), 4);
  EXPECT_EQ(Grid->DataGridOptions(), (1u << dgoInsertRow) | (1u << dgoDeleteRow));
  EXPECT_EQ(Grid->RowCountMin(), 2);
  EXPECT_EQ(Grid->SelectedIndex(), 1);
  EXPECT_TRUE(Grid->Options() & goRowSelect);

  EXPECT_EQ(Column(0)->Alignment(), taCenter);
  // The resource holds just the menu's name, and reading must turn it into the form's own menu
  // object.
  EXPECT_EQ(Column(0)->PopupMenu(), Form->PopupMenu1);
  EXPECT_EQ(Column(0)->Title()->Caption(), "Mark");
  EXPECT_EQ(Column(0)->Title()->Alignment(), taCenter);
  // Stored because the grid, without goEditing, would make it true.
  EXPECT_FALSE(Column(0)->ReadOnly());
  EXPECT_TRUE(Column(0)->IsSet(cvTitleFont));
  EXPECT_EQ(Column(0)->Title()->Font()->Style(), fsItalic);
  EXPECT_TRUE(Column(2)->ReadOnly());

  EXPECT_EQ(Column(1)->EditMask(), ">LL");
  EXPECT_EQ(Column(1)->MaxLength(), 15);
  // Format is read before the DisplayMask it would empty.
  EXPECT_EQ(Column(1)->Format(), cfNumber);
  EXPECT_EQ(Column(1)->DisplayMask(), "0.00");
  EXPECT_EQ(Column(1)->Color(), clInfoBk);
  EXPECT_TRUE(Column(1)->IsSet(cvFont));
  EXPECT_EQ(Column(1)->Font()->Name(), "SimSun");
  EXPECT_EQ(Column(1)->Title()->Caption(), A("计算机"));

  EXPECT_EQ(Column(2)->ImeMode(), imChinese);
  EXPECT_EQ(Column(2)->ImeName(), "Pinyin");
  EXPECT_TRUE(Column(2)->LimitToList());
  EXPECT_EQ(Column(2)->ButtonStyle(), cbsEllipsis);
  EXPECT_EQ(Column(2)->DropDownRows(), 4u);
  EXPECT_EQ(Column(2)->PickList()->CommaText(), "alice,bob");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Column(i)->InternalCol(), i);
    EXPECT_EQ(Column(i)->OwnerGrid(), Grid);
  }
}

TEST_F(FormResourceTest, WritingBackGivesTheResource) {
  Load(Fixture());
  // A full round trip: apart from carriage returns, each line, its order and its indent must
  // match, so a property stored too much or too little shows up here.
  EXPECT_EQ(WithoutCR(WriteComponentRes(Form)), Fixture());
}

// Values set to what their defaults are now are set but not stored; the grid's
// always-stored settings are written also when they hold their defaults.
TEST_F(FormResourceTest, ValuesEqualToTheirDefaultsAreNotWrittenBack) {
  std::string text = Fixture();
  const std::string from =
      "        Alignment = taCenter\n        PopupMenu = PopupMenu1\n        ReadOnly = False\n";
  // Changes the first column only, as find stops at the first match. If the fixture no longer has
  // these three lines, replace throws instead of testing an unchanged text.
  text.replace(text.find(from), from.size(),
               "        ReadOnly = True\n"
               "        Color = clWindow\n"
               "        Alignment = taLeftJustify\n"
               "        ImeMode = imDontCare\n");
  Load(text);
  // The three values equal their defaults but still count as set. ReadOnly = True is the default
  // here because the grid has no goEditing.
  EXPECT_EQ(Column(0)->ExplicitValues() & ((1u << cvReadOnly) | (1u << cvColor) |
                                           (1u << cvAlignment)),
            (1u << cvReadOnly) | (1u << cvColor) | (1u << cvAlignment));
  const std::string written = WithoutCR(WriteComponentRes(Form));
  // 120 characters reach over the start of the first item only. A search through the whole text
  // would hit the ReadOnly and Color lines of the later columns.
  const std::string firstItem = written.substr(written.find("      item"), 120);
  EXPECT_EQ(firstItem.find("ReadOnly"), std::string::npos) << firstItem;
  EXPECT_EQ(firstItem.find("Color"), std::string::npos) << firstItem;
  EXPECT_EQ(firstItem.find("Alignment = taLeftJustify"), std::string::npos) << firstItem;
  EXPECT_EQ(firstItem.find("ImeMode"), std::string::npos) << firstItem;

  Grid->SetRowCountMin(0);
  const std::string grid = GridPart(WithoutCR(WriteComponentRes(Form)));
  EXPECT_NE(grid.find("    RowCountMin = 0\n"), std::string::npos) << grid;
  EXPECT_EQ(grid.find("BGImage"), std::string::npos) << grid;
  // A picture is stored once it holds an image.
  TBitmap picture;
  picture.SetSize(2, 2);
  Grid->SetBGImage(&picture);
  EXPECT_NE(WriteComponentRes(Form).find("    BGImage.Data = {"), std::string::npos);
}

TEST_F(FormResourceTest, AFreshGridStoresWhatItsConstructorSet) {
  Load(Fixture());
  delete Grid;
  // The form's field would otherwise go on pointing at the deleted grid. The fixture's Grid does
  // so from here on, so the rest of the test uses the new grid alone.
  Form->GrdComputerList = nullptr;
  auto* fresh = new TPowerStringGrid(Form);
  // GridPart looks for the object by this name, so the new grid has to take over the old one's.
  fresh->SetName("GrdComputerList");
  fresh->SetParent(Form);
  const std::string grid = GridPart(WithoutCR(WriteComponentRes(Form)));
  // Indent and line end are part of each text, so a line must match as a whole: "RowCountMin = 0"
  // can't be found inside a longer name or number.
  for (const char* line :
       {"    DefaultRowHeight = 20\n",
        "    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, "
        "goEditing]\n",
        "    RowCountMin = 0\n", "    SelectedIndex = 1\n", "    Version = '2.0'\n"})
    EXPECT_NE(grid.find(line), std::string::npos) << line << grid;
  EXPECT_EQ(grid.find("DataGridOptions"), std::string::npos) << grid;
  EXPECT_EQ(grid.find("ColCount"), std::string::npos) << grid;
  std::size_t items = 0;
  for (std::size_t at = grid.find("      item\n"); at != std::string::npos;
       at = grid.find("      item\n", at + 1))
    ++items;
  // Without a resource the grid starts with five columns. All are written as items although
  // ColCount, being at its default, is not.
  EXPECT_EQ(items, 5u);
}

TEST_F(FormResourceTest, StoredCountsStandUntilTheNextCountChange) {
  std::string text = Fixture();
  const std::string from = "    ColCount = 3\n";
  text.replace(text.find(from), from.size(), "    ColCount = 4\n");
  Load(text);
  // Loading takes both numbers as stored, even though 4 grid columns and 3 column objects don't
  // agree.
  EXPECT_EQ(Grid->ColCount(), 4);
  EXPECT_EQ(Grid->Columns()->Count(), 3);
  // A change of the row count is enough to bring the column objects up to ColCount. The missing
  // fourth is added, and the stored ones keep their settings.
  Grid->SetRowCount(5);
  EXPECT_EQ(Grid->Columns()->Count(), 4);
  EXPECT_EQ(Column(2)->Title()->Caption(), "User");
}

TEST_F(FormResourceTest, TheLoadedGridKeepsItsMinimumRows) {
  Load(Fixture());
  FillNames(Grid);
  // The grid loads with 4 rows and a minimum of 2, so two deletions really remove rows. The old
  // row 3 has then moved up to row 1.
  Grid->DeleteRow(1);
  Grid->DeleteRow(1);
  EXPECT_EQ(Grid->RowCount(), 2);
  Grid->DeleteRow(1);
  EXPECT_EQ(Grid->RowCount(), 2);
  // At the minimum the third deletion empties the row instead of removing it: "0,3|1,3|2,3"
  // becomes "0,3||", with the text of column 0 kept.
  EXPECT_EQ(RowText(Grid, 1), "0,3||");
}

}  // namespace
