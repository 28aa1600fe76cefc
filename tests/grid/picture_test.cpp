// The background picture, read back from the grid's client area: tiled from the client
// origin under the cells that are not fixed and beyond the cells, inverted under a
// selected cell, put where it was after scrolling; what assigning it repaints; a
// picture without width or height as none; and a picture stored in a form resource.
#include "grid_fixture.h"
#include "grid_look.h"
#include "paint_watch.h"
#include "streaming.h"
#include "test_util.h"

// A form that places one grid, for the stored picture.
class TPictureForm : public TForm {
  QUILLET_CLASS(TPictureForm)

 public:
  explicit TPictureForm(TComponent* AOwner) : TForm(AOwner) {}
  TPowerStringGrid* Grid1 = nullptr;
};

const TClassInfo& TPictureForm::StaticClassInfo() {
  static const TClassInfo info =
      MakeClassInfo<TPictureForm, TForm>({}, {Field("Grid1", &TPictureForm::Grid1)});
  return info;
}

namespace {

constexpr int PictureWidth = 16, PictureHeight = 12;

// A picture whose every pixel differs from the others.
TColor PictureAt(int X, int Y) {
  return static_cast<TColor>(RGB(40 + X * 12, 20 + Y * 18, 200 - X * 5));
}
TColor Tiled(int X, int Y) { return PictureAt(X % PictureWidth, Y % PictureHeight); }
TColor Inverted(int X, int Y) { return Tiled(X, Y) ^ 0xFFFFFF; }

void MakePicture(TBitmap& Picture) {
  Picture.SetSize(PictureWidth, PictureHeight);
  for (int y = 0; y < PictureHeight; ++y)
    for (int x = 0; x < PictureWidth; ++x) Picture.Canvas()->SetPixels(x, y, PictureAt(x, y));
}

// Pixels of Area in a grab that do not show Expected.
int Wrong(const QImage& Shot, const TRect& Area, const TBackground& Expected) {
  int n = 0;
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) n += At(Shot, x, y) != Expected(x, y);
  return n;
}

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid()->SetColCount(3);
    Grid()->SetRowCount(4);
    Grid()->SetFixedColor(clAqua);
    FillNames(Grid());
    MakePicture(Picture);
  }
  TPowerStringGrid* Grid() { return F.Grid; }
  TCellLook Look(const TBackground& Background, TColor TextColor, const AnsiString& Text) {
    return {Background, Grid()->Font(), TextColor, taLeftJustify, Text};
  }
  // The right edge of the cells and the bottom edge, one pixel per line.
  int CellsWidth() {
    int w = 0;
    for (int c = 0; c < Grid()->ColCount(); ++c) w += Grid()->ColWidths(c) + 1;
    return w;
  }
  int CellsHeight() {
    int h = 0;
    for (int r = 0; r < Grid()->RowCount(); ++r) h += Grid()->RowHeights(r) + 1;
    return h;
  }
  void Show() {
    F.Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(F.Form->Widget()));
    Paints.Watch(Grid());
  }
  QRegion Client() { return QRegion(0, 0, Grid()->ClientWidth(), Grid()->ClientHeight()); }

  GridForm<> F;
  TBitmap Picture;
  TPaintWatch Paints;
};

TEST_F(PictureTest, ThePictureLiesTiledUnderTheCellsThatAreNotFixedAndBeyondThem) {
  Grid()->Columns()->Items(2)->SetColor(clYellow);  // the picture covers it
  Grid()->SetCells(2, 2, "");
  Grid()->SetBGImage(&Picture);
  const TColor text = Grid()->Font()->Color();
  // The current cell (1, 1) is selected: inverted, its text in the highlight colour.
  ExpectCells(Grid(), {
      {2, 2, Look(Tiled, text, "")},
      {2, 3, Look(Tiled, text, "2,3")},
      {1, 1, Look(Inverted, clHighlightText, "1,1")},
      {1, 0, Look(Plain(clAqua), text, "1,0")},
      {0, 2, Look(Plain(clAqua), text, "0,2")},
  });
  const QImage shot = Grab(Grid());
  const int w = CellsWidth(), h = CellsHeight();
  const int right = Grid()->ClientWidth(), bottom = Grid()->ClientHeight();
  ASSERT_LT(w + 1, right);
  ASSERT_LT(h, bottom);
  EXPECT_EQ(Wrong(shot, Rect(w, 0, w + 1, h), Plain(Grid()->Color())), 0);
  EXPECT_EQ(Wrong(shot, Rect(w + 1, 0, right, h), Tiled), 0);
  EXPECT_EQ(Wrong(shot, Rect(0, h, right, bottom), Tiled), 0);
}

TEST_F(PictureTest, ScrolledCellsShowTheTilesWhereTheyWereAndTheWholeAreaRepaints) {
  Grid()->SetRowCount(60);
  for (int r = 1; r < 60; ++r) Grid()->SetCells(2, r, "");
  Grid()->SetBGImage(&Picture);
  Show();
  for (int top : {2, 7, 3}) {
    Grid()->SetTopRow(top);
    EXPECT_EQ(Paints.Repainted(), Client()) << top;
    ExpectCells(Grid(), {{2, top, Look(Tiled, 0, "")}, {2, top + 4, Look(Tiled, 0, "")},
                         {2, top + 1, Look(Tiled, 0, "")}});
  }
}

TEST_F(PictureTest, APictureWithoutWidthOrHeightIsNone) {
  const TColor text = Grid()->Font()->Color(), window = Grid()->Color();
  for (TPoint size : {TPoint{0, 12}, TPoint{16, 0}}) {
    Picture.SetSize(size.X, size.Y);
    Grid()->SetBGImage(&Picture);
    // The current cell, selected without the focus, in the column's own colours.
    ExpectCells(Grid(), {{2, 2, Look(Plain(window), text, "2,2")},
                         {1, 1, Look(Plain(window), text, "1,1")}});
    EXPECT_EQ(Wrong(Grab(Grid()), Rect(CellsWidth() + 1, 0, Grid()->ClientWidth(), 20),
                    Plain(window)),
              0);
  }
}

TEST_F(PictureTest, AssigningThePictureRepaintsTheGridAndCopiesIt) {
  Show();
  Grid()->SetBGImage(&Picture);
  EXPECT_EQ(Paints.Repainted(), Client());
  // The caller keeps its own bitmap.
  Picture.Canvas()->SetPixels(0, 0, clBlack);
  EXPECT_EQ(Grid()->BGImage()->Canvas()->Pixels(0, 0), PictureAt(0, 0));
  // Drawing on the grid's own picture repaints nothing.
  Grid()->BGImage()->Canvas()->SetPixels(1, 1, clBlack);
  EXPECT_TRUE(Paints.Repainted().isEmpty());
  Grid()->SetBGImage(nullptr);
  EXPECT_TRUE(Grid()->BGImage()->Empty());
  EXPECT_EQ(Paints.Repainted(), Client());
}

TEST(StoredPictureTest, APictureStoredWithTheFormLoadsAndIsWrittenBack) {
  EnsureApplication();
  auto load = [](const std::string& Text) {
    auto* form = NewForm<TPictureForm>(nullptr);
    ReadComponentRes(form, Text, "pictureform.dfm");
    return form;
  };
  TPictureForm* form = load(ReadFileBytes(QUILLET_TEST_DIR "/fixtures/pictureform.dfm"));
  TBitmap* picture = form->Grid1->BGImage();
  ASSERT_EQ(picture->Width(), 3);
  ASSERT_EQ(picture->Height(), 2);
  const TColor pixels[2][3] = {{clRed, clLime, clBlue},
                               {clWhite, clBlack, static_cast<TColor>(RGB(0x20, 0x40, 0x80))}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(picture->Canvas()->Pixels(x, y), pixels[y][x]);

  const std::string written = WriteComponentRes(form);
  EXPECT_NE(written.find("    BGImage.Data = {"), std::string::npos) << written;
  TPictureForm* again = load(written);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(again->Grid1->BGImage()->Canvas()->Pixels(x, y), pixels[y][x]);
  EXPECT_EQ(WriteComponentRes(again), written);
  delete again;
  delete form;
}

}  // namespace
