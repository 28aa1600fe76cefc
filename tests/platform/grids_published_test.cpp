// The string grid's published properties: a form resource stores what differs from
// the class library's defaults (24 for the row height, the five default options) and
// reads back the same grid.
#include <gtest/gtest.h>

#include "grids.h"
#include "qt_app.h"
#include "streaming.h"

namespace {

// The search is for the bare name anywhere in the text, so a longer property name that contains
// one of these would fail the test too.
TEST(GridPublished, ADefaultGridStoresNoneOfItsGridSettings) {
  EnsureGuiApp();
  TStringGrid grid(nullptr);
  const AnsiString text = WriteComponentRes(&grid);
  for (const char* name : {"ColCount", "RowCount", "FixedCols", "FixedRows", "Options",
                           "DefaultRowHeight", "DefaultColWidth", "ColWidths", "RowHeights",
                           "ScrollBars", "GridLineWidth", "FixedColor", "DefaultDrawing"})
    EXPECT_EQ(text.find(name), AnsiString::npos) << name << " in\n" << text;
}

TEST(GridPublished, ChangedSettingsAreStoredAndReadBack) {
  EnsureGuiApp();
  TStringGrid grid(nullptr);
  grid.SetName("Grid1");
  grid.SetColCount(3);
  grid.SetDefaultRowHeight(20);
  grid.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing |
                  goEditing);
  grid.SetColWidths(1, 100);
  const AnsiString text = WriteComponentRes(&grid);
  EXPECT_NE(text.find("DefaultRowHeight = 20"), AnsiString::npos) << text;
  // The set is matched whole, all six options in this order on one line, not just those that
  // differ from the default.
  EXPECT_NE(text.find("Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, "
                      "goColSizing, goEditing]"),
            AnsiString::npos)
      << text;
  TStringGrid copy(nullptr);
  // The copy starts at the class's defaults, so a setting left out of the text keeps its default
  // here.
  ReadComponentRes(&copy, text);
  EXPECT_EQ(copy.ColCount(), 3);
  EXPECT_EQ(copy.DefaultRowHeight(), 20);
  EXPECT_EQ(copy.Options(), grid.Options());
  // Only column 1 was resized, so column 0 must still be 64; widths read back one column off would
  // fail here.
  EXPECT_EQ(copy.ColWidths(0), 64);
  EXPECT_EQ(copy.ColWidths(1), 100);
  // Writing the copy again also covers stored settings not compared one by one above.
  EXPECT_EQ(WriteComponentRes(&copy), text);
}

}  // namespace
