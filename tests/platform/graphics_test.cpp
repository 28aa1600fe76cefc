/*
 * Checks fonts, brushes, canvases and bitmaps through their change events, their handles and the
 * pixels they produce. The font tables apply one change to a new font and compare event counts or
 * handles. Canvas tests paint into a bitmap made white first and count pixels inside and outside
 * the expected area, while text widths are held against Qt's measure of the font that ToQFont
 * returns. Bitmaps go through files, Assign and the published Data property, including input that
 * has to be refused.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "canvas_probe.h"
#include "graphics.h"
#include "qtbridge_graphics.h"
#include "test_util.h"
#include "typinfo.h"

namespace {

// --- Fonts -----------------------------------------------------------------------------

struct FontChange {
  const char* Name;
  std::function<void(TFont&)> Apply;
  int Events;  // on a default font
};

// The rows expecting no event also spell out the default font: MS Sans Serif, height -11, no
// style, clWindowText and DEFAULT_CHARSET. Changing a default breaks these rows.
TEST(FontTest, ChangeEventsOnlyForRealChanges) {
  const FontChange cases[] = {
      {"same name", [](TFont& f) { f.SetName("MS Sans Serif"); }, 0},
      {"other name", [](TFont& f) { f.SetName("Arial"); }, 1},
      {"same height", [](TFont& f) { f.SetHeight(-11); }, 0},
      {"size giving the same height", [](TFont& f) { f.SetSize(8); }, 0},
      {"other size", [](TFont& f) { f.SetSize(9); }, 1},
      {"same style", [](TFont& f) { f.SetStyle(0); }, 0},
      {"bold", [](TFont& f) { f.SetStyle(fsBold); }, 1},
      {"same colour", [](TFont& f) { f.SetColor(clWindowText); }, 0},
      {"other colour", [](TFont& f) { f.SetColor(clRed); }, 1},
      {"same charset", [](TFont& f) { f.SetCharset(DEFAULT_CHARSET); }, 0},
      {"other charset", [](TFont& f) { f.SetCharset(GB2312_CHARSET); }, 1},
      {"other pitch", [](TFont& f) { f.SetPitch(fpFixed); }, 1},
  };
  for (const auto& c : cases) {
    // A new font for each case keeps the counts independent of the order of the table.
    TFont font;
    int events = 0;
    font.OnChange = [&](TObject* Sender) {
      EXPECT_EQ(Sender, &font);
      ++events;
    };
    c.Apply(font);
    EXPECT_EQ(events, c.Events) << c.Name;
  }
}

TEST(FontTest, AssignFiresOnceAndOnlyWhenSomethingDiffers) {
  TFont source, target;
  int events = 0;
  target.OnChange = [&](TObject*) { ++events; };
  // Both fonts still have their defaults, so there is nothing to report.
  target.Assign(&source);
  EXPECT_EQ(events, 0);

  source.SetName("Arial");
  source.SetHeight(-20);
  source.SetStyle(fsItalic | fsUnderline);
  source.SetColor(clNavy);
  source.SetCharset(GB2312_CHARSET);
  // Five properties differ, yet the listener hears of it once, after a single Assign and not once
  // per property.
  target.Assign(&source);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(target.Name(), "Arial");
  EXPECT_EQ(target.Height(), -20);
  EXPECT_EQ(target.Style(), fsItalic | fsUnderline);
  EXPECT_EQ(target.Color(), clNavy);
  EXPECT_EQ(target.Charset(), GB2312_CHARSET);
  // Two separate fonts with equal attributes give the same handle.
  EXPECT_EQ(target.Handle(), source.Handle());

  TBrush brush;
  EXPECT_THROW(target.Assign(&brush), EConvertError);
}

TEST(FontTest, SizeIsPointsAtNinetySixPixelsPerInch) {
  // The height is the negated size times 96 / 72, rounded: 8 points give 10.67, so -11, and 11
  // points give 14.67, so -15. The way back rounds too: 13 pixels are 9.75 points, read as 10.
  const struct {
    int Height, Size;
  } cases[] = {{-11, 8}, {-12, 9}, {-13, 10}, {-16, 12}, {-15, 11}};
  for (const auto& c : cases) {
    TFont font;
    font.SetHeight(c.Height);
    EXPECT_EQ(font.Size(), c.Size) << c.Height;
    // Clears the height first; otherwise SetSize would find the wanted height already there and
    // prove nothing.
    font.SetHeight(0);
    font.SetSize(c.Size);
    EXPECT_EQ(font.Height(), c.Height) << c.Size;
  }
}

TEST(FontTest, HandleIgnoresColourAlone) {
  const struct {
    const char* Name;
    std::function<void(TFont&)> Apply;
    bool SameHandle;
  } cases[] = {
      {"colour", [](TFont& f) { f.SetColor(clRed); }, true},
      {"size", [](TFont& f) { f.SetSize(12); }, false},
      {"name", [](TFont& f) { f.SetName("Arial"); }, false},
      {"style", [](TFont& f) { f.SetStyle(fsBold); }, false},
      {"charset", [](TFont& f) { f.SetCharset(GB2312_CHARSET); }, false},
      {"pitch", [](TFont& f) { f.SetPitch(fpFixed); }, false},
  };
  for (const auto& c : cases) {
    // Both fonts start equal, so the handles can differ only through the one change applied.
    // Colour is left out of the handle, which lets fonts that differ in colour alone share one.
    TFont plain, changed;
    c.Apply(changed);
    EXPECT_EQ(plain.Handle() == changed.Handle(), c.SameHandle) << c.Name;
  }
}

// Faces of the other system and missing faces draw in one face with Chinese glyphs.
TEST(FontTest, StandInFaceHasChineseGlyphs) {
  EnsureGuiApp();
  CodePageScope gbk(CP_GBK);
  for (const AnsiString& name : {AnsiString("MS Sans Serif"), AnsiString("SimSun"), A("宋体"),
                                 AnsiString("No Such Face Here")}) {
    TFont font;
    font.SetName(name);
    const QFont& q = ToQFont(font);
    // 0x4E2D is the code point of 中, the first character drawn below. The metrics answer whether
    // the chosen face has the glyph; the pixel count then shows that the canvas really draws with
    // such a font.
    EXPECT_TRUE(QFontMetrics(q).inFontUcs4(0x4E2D)) << QFontInfo(q).family().toStdString();

    TBitmap bitmap;
    MakeWhite(bitmap, 60, 30);
    bitmap.Canvas()->SetFont(&font);
    bitmap.Canvas()->TextOut(2, 2, A("中文"));
    EXPECT_GT(CountOther(bitmap.Canvas(), Rect(0, 0, 60, 30), clWhite), 20) << name;
  }
}

TEST(FontTest, InstalledFaceIsKept) {
  EnsureGuiApp();
  if (!QFontDatabase::hasFamily("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans not installed";
  TFont font;
  font.SetName("DejaVu Sans");
  // QFontInfo reports the face actually in use, whereas the family of a QFont would only repeat
  // the requested name.
  EXPECT_EQ(QFontInfo(ToQFont(font)).family(), "DejaVu Sans");
}

TEST(FontTest, PublishedPropertiesReachTheFont) {
  const TClassInfo& info = TFont::StaticClassInfo();
  TFont font;
  // Properties are set by their published names, without calling the setters directly, and read
  // back through the normal getters.
  info.FindProp("Name")->SetStr(&font, "Arial");
  info.FindProp("Height")->SetOrd(&font, -13);
  info.FindProp("Style")->SetOrd(&font, fsBold | fsStrikeOut);
  info.FindProp("Color")->SetOrd(&font, clBtnFace);
  info.FindProp("Charset")->SetOrd(&font, GB2312_CHARSET);
  EXPECT_EQ(font.Name(), "Arial");
  // Height -13 was set, and 13 * 72 / 96 = 9.75 rounds to 10.
  EXPECT_EQ(info.FindProp("Size")->GetOrd(&font), 10);
  EXPECT_EQ(font.Style(), fsBold | fsStrikeOut);
  EXPECT_EQ(font.Color(), clBtnFace);
  EXPECT_EQ(font.Charset(), GB2312_CHARSET);
  // Size is derived from Height, so storing it as well would record the same fact twice.
  EXPECT_FALSE(info.FindProp("Size")->IsStored(&font));

  long long value = 0;
  ASSERT_TRUE(ColorIdents.ValueOf("clBtnFace", value));
  EXPECT_EQ(value, clBtnFace);
  EXPECT_STREQ(CharsetIdents.NameOf(GB2312_CHARSET), "GB2312_CHARSET");
}

// --- Brushes ---------------------------------------------------------------------------

TEST(BrushTest, ColourMakesAClearBrushSolid) {
  TBrush brush;
  int events = 0;
  brush.OnChange = [&](TObject*) { ++events; };
  // The first of the two events counted below; the second comes from the colour, which makes the
  // brush solid.
  brush.SetStyle(bsClear);
  brush.SetColor(clWhite);  // the colour it had: still a change, since it shows again
  EXPECT_EQ(brush.Style(), bsSolid);
  EXPECT_EQ(events, 2);
  brush.SetColor(clWhite);
  EXPECT_EQ(events, 2);
}

// --- Canvas ----------------------------------------------------------------------------

TEST(CanvasTest, FillRectPaintsTheRectangleInTheBrushColour) {
  TBitmap bitmap;
  MakeWhite(bitmap, 20, 20);
  TCanvas* c = bitmap.Canvas();
  c->Brush()->SetColor(clRed);
  // Right and bottom are exclusive: columns 2 to 9 and rows 3 to 7 are painted.
  c->FillRect(Rect(2, 3, 10, 8));
  EXPECT_EQ(CountOther(c, Rect(2, 3, 10, 8), clRed), 0);
  EXPECT_EQ(CountOtherOutside(c, Rect(0, 0, 20, 20), Rect(2, 3, 10, 8), clWhite), 0);
}

TEST(CanvasTest, TextOutDrawsInItsBoxInTheFontColour) {
  TBitmap bitmap;
  MakeWhite(bitmap, 120, 40);
  TCanvas* c = bitmap.Canvas();
  c->Font()->SetColor(clBlue);
  c->Font()->SetHeight(-16);
  const AnsiString text = "Hello";
  const TRect box = Bounds(10, 5, c->TextWidth(text), c->TextHeight(text));
  c->TextOut(box.Left, box.Top, text);
  EXPECT_GT(CountPixels(c, box, NearlyBlue), 5);
  EXPECT_EQ(CountOtherOutside(c, Rect(0, 0, 120, 40), box, clWhite), 0);
  // The pen ends at the right edge of the text and at its top, so the position can serve as the
  // start of a following text.
  EXPECT_EQ(c->PenPos(), Point(box.Right, box.Top));
}

// The canvas's width of a text is the text engine's measure of the whole text, for
// faces that kern and that have ligatures, in every style and size, whatever the text.
TEST(CanvasTest, TextWidthIsTheMeasureOfTheWholeText) {
  EnsureGuiApp();
  CodePageScope gbk(CP_GBK);
  // Chosen to defeat a sum of single character widths: pairs that kern, ligatures such as ffi,
  // control characters, Chinese mixed with Latin, and a text of 3002 characters.
  const std::vector<AnsiString> texts = {
      "", " ", "A", "Hello", "AVAVA To Wa Ty LT", "office affluent flight ffi",
      "host100000 user 0", "  leading and trailing  ", "1.50", "a\tb", "line\rfeed\n",
      AnsiString("\x7F del"), A("中文"), A("abc 中文 def"), A("fi中fl"), A("，。"),
      std::string(3000, 'W') + "fi"};
  std::vector<AnsiString> all = texts;
  std::string printable;
  // Covers 0x20 to 0x7E; the delete character 0x7F is tried separately in the list above.
  for (char c = 0x20; c < 0x7F; ++c) printable += c;
  all.push_back(printable);
  // The fixed seed gives the same 300 texts on every run, so a failure can be repeated. Lengths
  // run from 0 to 39 and characters from 0x20 to 0x7E.
  std::mt19937 random(12);
  for (int i = 0; i < 300; ++i) {
    std::string t(random() % 40, ' ');
    for (char& c : t) c = static_cast<char>(0x20 + random() % 95);
    all.push_back(t);
  }
  struct Face {
    const char* Name;
    int Height;
    TFontStyles Style;
    TFontPitch Pitch;
  };
  const Face faces[] = {{"MS Sans Serif", -11, {}, fpDefault}, {"MS Sans Serif", -17, fsBold, fpDefault},
                        {"DejaVu Serif", -17, {}, fpDefault},  {"DejaVu Serif", -13, fsItalic, fpDefault},
                        {"DejaVu Sans", 20, fsBold | fsItalic, fpDefault},
                        {"DejaVu Sans Mono", -12, {}, fpFixed}};
  TBitmap bitmap;
  MakeWhite(bitmap, 10, 10);
  TCanvas* c = bitmap.Canvas();
  for (const Face& face : faces) {
    c->Font()->SetName(face.Name);
    c->Font()->SetHeight(face.Height);
    c->Font()->SetStyle(face.Style);
    c->Font()->SetPitch(face.Pitch);
    // Built only after all four font properties are set, because it measures the font as it is at
    // this point.
    const QFontMetrics whole(ToQFont(*c->Font()));
    // The assertion stops at the first mismatch, since one wrong rule could otherwise report
    // hundreds of texts.
    for (const AnsiString& text : all)
      ASSERT_EQ(c->TextWidth(text), whole.horizontalAdvance(AnsiToQString(text)))
          << face.Name << " " << face.Height << " \"" << text << "\"";
  }
}

TEST(CanvasTest, TextRectFillsAndClipsToItsRectangle) {
  TBitmap bitmap;
  MakeWhite(bitmap, 120, 40);
  TCanvas* c = bitmap.Canvas();
  c->Brush()->SetColor(clYellow);
  c->Font()->SetColor(clBlue);
  const TRect cell = Rect(10, 10, 40, 30);
  // The text starts inside the cell and is wider than what remains of it, so both the fill and the
  // clipping are needed for the checks below.
  c->TextRect(cell, 12, 12, "WWWWWWWWWWWW");
  EXPECT_EQ(CountOtherOutside(c, Rect(0, 0, 120, 40), cell, clWhite), 0);
  EXPECT_GT(CountPixels(c, cell, NearlyBlue), 5);
  EXPECT_EQ(c->Pixels(cell.Left, cell.Bottom - 1), clYellow);
}

// A picture of two colours, left half and right half.
void TwoColours(TBitmap& b, TColor left, TColor right) {
  // The picture is 8 by 4: columns 0 to 3 take the left colour and columns 4 to 7 the right one.
  MakeWhite(b, 8, 4);
  b.Canvas()->Brush()->SetColor(left);
  b.Canvas()->FillRect(Rect(0, 0, 4, 4));
  b.Canvas()->Brush()->SetColor(right);
  b.Canvas()->FillRect(Rect(4, 0, 8, 4));
}

TEST(CanvasTest, CopyRectPlainAndInverting) {
  // Three different bytes, so a mix-up of channels shows. Inverting with the source gives 0x0000FF
  // ^ 0x102030 = 0x1020CF on the left; cmDstInvert ignores the source and gives 0xEFDFCF on both
  // sides.
  const TColor back = 0x102030;
  const struct {
    TCopyMode Mode;
    TColor Left, Right;  // what lands on a destination of colour `back`
  } cases[] = {
      {cmSrcCopy, 0x0000FF, 0x00FF00},
      {cmNotSrcCopy, 0xFFFF00, 0xFF00FF},
      {cmSrcInvert, 0x0000FF ^ back, 0x00FF00 ^ back},
      {cmDstInvert, 0xFFFFFF ^ back, 0xFFFFFF ^ back},
  };
  for (const auto& c : cases) {
    TBitmap source, dest;
    TwoColours(source, 0x0000FF, 0x00FF00);
    MakeWhite(dest, 20, 10);
    dest.Canvas()->Brush()->SetColor(back);
    dest.Canvas()->FillRect(Rect(0, 0, 20, 10));
    dest.Canvas()->SetCopyMode(c.Mode);
    // Both rectangles are 6 by 4, so nothing is scaled. Source columns 1 to 3 land on 10 to 12 and
    // columns 4 to 6 on 13 to 15; the pixels tested are the outermost ones and their neighbours
    // just outside.
    dest.Canvas()->CopyRect(Rect(10, 2, 16, 6), source.Canvas(), Rect(1, 0, 7, 4));
    EXPECT_EQ(dest.Canvas()->Pixels(10, 2), c.Left) << c.Mode;
    EXPECT_EQ(dest.Canvas()->Pixels(15, 5), c.Right) << c.Mode;
    EXPECT_EQ(dest.Canvas()->Pixels(9, 2), back) << c.Mode;
    EXPECT_EQ(dest.Canvas()->Pixels(16, 5), back) << c.Mode;
  }
}

TEST(CanvasTest, DrawLeavesOutTheTransparentColour) {
  TBitmap glyph, dest;
  TwoColours(glyph, clFuchsia, clNavy);
  glyph.SetTransparent(true);
  EXPECT_EQ(glyph.TransparentColor(), clFuchsia);  // the bottom-left pixel's
  MakeWhite(dest, 10, 6);
  // Drawn at 1, 1, so destination pixel 2, 2 comes from the fuchsia half and stays white, while 6,
  // 2 comes from glyph pixel 5, 1 in the navy half.
  dest.Canvas()->Draw(1, 1, &glyph);
  EXPECT_EQ(dest.Canvas()->Pixels(2, 2), clWhite);
  EXPECT_EQ(dest.Canvas()->Pixels(6, 2), clNavy);
}

TEST(CanvasTest, LineToLeavesTheEndPointOut) {
  TBitmap bitmap;
  MakeWhite(bitmap, 10, 4);
  TCanvas* c = bitmap.Canvas();
  c->MoveTo(1, 1);
  // The line covers columns 1 to 5; column 6 is the end point and keeps its white.
  c->LineTo(6, 1);
  EXPECT_EQ(CountOther(c, Rect(1, 1, 6, 2), clBlack), 0);
  EXPECT_EQ(CountOtherOutside(c, Rect(0, 0, 10, 4), Rect(1, 1, 6, 2), clWhite), 0);
}

// --- Bitmaps ---------------------------------------------------------------------------

TEST(BitmapTest, LoadsBmpAndPngFiles) {
  EnsureGuiApp();
  TempDir dir;
  // The width and height differ and two opposite corners are marked, so swapped dimensions or a
  // picture loaded upside down would be noticed. BMP files commonly store their rows from the
  // bottom up.
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(QColor(255, 255, 255));
  picture.setPixelColor(0, 0, QColor(255, 0, 0));
  picture.setPixelColor(2, 1, QColor(0, 0, 255));
  for (const char* format : {"BMP", "PNG"}) {
    const std::string file = dir.File(std::string("picture.") + format);
    ASSERT_TRUE(picture.save(QString::fromStdString(file), format));
    TBitmap bitmap;
    bitmap.LoadFromFile(file);
    EXPECT_EQ(bitmap.Width(), 3) << format;
    EXPECT_EQ(bitmap.Height(), 2) << format;
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clRed) << format;
    EXPECT_EQ(bitmap.Canvas()->Pixels(2, 1), clBlue) << format;
  }
}

TEST(BitmapTest, UnreadableFilesFail) {
  TempDir dir;
  // Begins with the BMP signature, so a check of the first two bytes alone would accept it.
  WriteFileBytes(dir.File("junk.bmp"), "BM not really");
  TBitmap bitmap;
  // Gives the bitmap a known size, so the last check can tell that the failed loads left it as it
  // was.
  bitmap.SetSize(2, 2);
  EXPECT_THROW(bitmap.LoadFromFile(dir.File("junk.bmp")), EInvalidGraphic);
  EXPECT_THROW(bitmap.LoadFromFile(dir.File("missing.png")), EInvalidGraphic);
  EXPECT_EQ(bitmap.Width(), 2);
}

TEST(BitmapTest, ResizeKeepsPixelsAndAssignCopies) {
  TBitmap source;
  TwoColours(source, clRed, clBlue);
  // Growing from 8 by 4 to 10 by 5 keeps the old pixels at the top left and makes the added area
  // white.
  source.SetSize(10, 5);
  EXPECT_EQ(source.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(source.Canvas()->Pixels(9, 4), clWhite);

  TBitmap copy;
  copy.Assign(&source);
  // Painting the source after the Assign shows that the copy has pixels of its own.
  source.Canvas()->Brush()->SetColor(clGreen);
  source.Canvas()->FillRect(Rect(0, 0, 10, 5));
  EXPECT_EQ(copy.Width(), 10);
  EXPECT_EQ(copy.Canvas()->Pixels(0, 0), clRed);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
}

TEST(BitmapTest, PublishedDataCarriesThePicture) {
  const TPropInfo* data = TBitmap::StaticClassInfo().FindProp("Data");
  ASSERT_NE(data, nullptr);
  TBitmap source, copy;
  // An empty bitmap has empty data, not a header without a picture.
  EXPECT_EQ(data->GetStr(&source), "");
  TwoColours(source, clRed, clBlue);
  data->SetStr(&copy, data->GetStr(&source));
  EXPECT_EQ(copy.Width(), 8);
  EXPECT_EQ(copy.Canvas()->Pixels(7, 3), clBlue);
  // The length is passed because the data contains zero bytes, at which a plain C string would
  // end.
  EXPECT_THROW(data->SetStr(&copy, AnsiString("\x10\0\0\0BM", 6)), EInvalidGraphic);
}

}  // namespace
