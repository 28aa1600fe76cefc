// Colours, fonts, brushes, pens, the canvas that draws with them, and bitmaps.
// A canvas draws on whatever device is bound to it: the image of a bitmap, or the
// painter of a control's paint event (platform sources bind it through
// qt/qtbridge_graphics.h). Text is AnsiString in the code page in force.
#pragma once

#include <cstdint>
#include <memory>

#include "classes.h"
#include "sysutils.h"
#include "types.h"
#include "typinfo.h"

class QImage;
class QPainter;

QUILLET_EXCEPTION_CLASS(EInvalidGraphic, Exception);

// --- Colours -------------------------------------------------------------------------

// 0x00BBGGRR, or a system colour: 0x80000000 | the system's colour index.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = clSilver;
constexpr TColor clDkGray = clGray;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The RGB value of a colour: system colours from the application's palette (fixed
// classic values while there is no application); any other colour as it is.
TColor ColorToRGB(TColor Color);

// The names form resources give colours (clBtnFace, ...) and character sets
// (DEFAULT_CHARSET, ...).
extern const TIdentMap ColorIdents;
extern const TIdentMap CharsetIdents;

// --- Fonts, brushes and pens -----------------------------------------------------------

// Base of the objects a canvas draws with: OnChange fires after each real change.
class TGraphicsObject : public TPersistent {
 public:
  const char* ClassName() const override { return "TGraphicsObject"; }
  TNotifyEvent OnChange;

 protected:
  void Changed();
  // Stores Value and reports a change, unless Field already holds it.
  template <class T>
  void Change(T& Field, const T& Value) {
    if (Field == Value) return;
    Field = Value;
    Changed();
  }
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // TFontStyle bits
QUILLET_ENUM_INFO(TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut");
enum TFontPitch { fpDefault, fpVariable, fpFixed };
QUILLET_ENUM_INFO(TFontPitch, "fpDefault", "fpVariable", "fpFixed");

using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset MAC_CHARSET = 77;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset HANGEUL_CHARSET = 129;
constexpr TFontCharset JOHAB_CHARSET = 130;
constexpr TFontCharset GB2312_CHARSET = 134;
constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
constexpr TFontCharset GREEK_CHARSET = 161;
constexpr TFontCharset TURKISH_CHARSET = 162;
constexpr TFontCharset VIETNAMESE_CHARSET = 163;
constexpr TFontCharset HEBREW_CHARSET = 177;
constexpr TFontCharset ARABIC_CHARSET = 178;
constexpr TFontCharset BALTIC_CHARSET = 186;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr TFontCharset THAI_CHARSET = 222;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;
constexpr TFontCharset OEM_CHARSET = 255;

// A font handle stands for everything of a font but its colour.
struct HFONT__;
using HFONT = const HFONT__*;

// A face the machine lacks, "MS Sans Serif" and "SimSun" (under either name) draw in
// the system's sans-serif face with Chinese glyphs.
// Published: Charset, Color, Height, Name, Pitch, Size (never stored), Style.
class TFont : public TGraphicsObject {
  QUILLET_CLASS(TFont)

 public:
  static constexpr int PixelsPerInch = 96;

  TFont() = default;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  const AnsiString& Name() const { return FName; }
  void SetName(const AnsiString& Value) { ChangeFace(FName, Value); }
  // Negative: the character height in pixels; positive: the cell height.
  int Height() const { return FHeight; }
  void SetHeight(int Value) { ChangeFace(FHeight, Value); }
  // In points: -Height * 72 / 96, rounded.
  int Size() const;
  void SetSize(int Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value) { ChangeFace(FStyle, Value); }
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset Value) { ChangeFace(FCharset, Value); }
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { Change(FColor, Value); }
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch Value) { ChangeFace(FPitch, Value); }

  // Equal for two fonts that differ in colour alone, different otherwise.
  HFONT Handle() const;

  // From another font: everything, colour included; one change event if anything
  // differed, none otherwise.
  void Assign(TPersistent* Source) override;

 private:
  // A change of anything but the colour needs another handle.
  template <class T>
  void ChangeFace(T& Field, const T& Value) {
    if (Field == Value) return;
    Field = Value;
    FHandle = nullptr;
    Changed();
  }

  AnsiString FName = "MS Sans Serif";
  int FHeight = -11;
  TFontStyles FStyle = 0;
  TFontCharset FCharset = DEFAULT_CHARSET;
  TColor FColor = clWindowText;
  TFontPitch FPitch = fpDefault;
  mutable HFONT FHandle = nullptr;  // looked up on demand, forgotten on change
};

enum TBrushStyle {
  bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

class TBrush : public TGraphicsObject {
 public:
  TBrush() = default;
  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush&) = delete;
  const char* ClassName() const override { return "TBrush"; }

  TColor Color() const { return FColor; }
  // A colour makes a clear brush solid, so that the colour shows.
  void SetColor(TColor Value);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value) { Change(FStyle, Value); }

  void Assign(TPersistent* Source) override;

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// How the pen's colour P combines with the colour D already there.
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

class TPen : public TGraphicsObject {
 public:
  TPen() = default;
  TPen(const TPen&) = delete;
  TPen& operator=(const TPen&) = delete;
  const char* ClassName() const override { return "TPen"; }

  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { Change(FColor, Value); }
  int Width() const { return FWidth; }
  void SetWidth(int Value) { Change(FWidth, Value < 1 ? 1 : Value); }
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle Value) { Change(FStyle, Value); }
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode Value) { Change(FMode, Value); }

  void Assign(TPersistent* Source) override;

 private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
};

// --- Canvas ------------------------------------------------------------------------------

// How CopyRect and Draw combine source and destination: the system's raster
// operations. cmNotSrcCopy is the inverting copy (every colour bit of the source
// inverted).
using TCopyMode = std::int32_t;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmMergePaint = 0x00BB0226;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

class TBitmap;

// Draws with Font, Brush and Pen as they are when it draws. Without a device bound
// (a control's canvas outside its paint) the drawing calls draw nothing. Text, its
// measures included, needs the application.
class TCanvas : public TPersistent {
 public:
  TCanvas();
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  const char* ClassName() const override { return "TCanvas"; }

  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* Value) { FFont->Assign(Value); }
  TBrush* Brush() const { return FBrush.get(); }
  void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
  TPen* Pen() const { return FPen.get(); }
  void SetPen(TPen* Value) { FPen->Assign(Value); }
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(const TPoint& Value) { FPenPos = Value; }

  void MoveTo(int X, int Y) { FPenPos = {X, Y}; }
  // A line in the pen from PenPos up to, not including, (X, Y).
  void LineTo(int X, int Y);
  // Outlined with the pen, filled with the brush; right and bottom edges outside.
  void Rectangle(const TRect& Rect);
  void FillRect(const TRect& Rect);
  void FrameRect(const TRect& Rect);  // a one-pixel border in the brush colour
  // A dotted border that a second call on the same rectangle takes away again.
  void DrawFocusRect(const TRect& Rect);

  // The text's top left at (X, Y), in the font's colour; behind it the brush colour
  // unless the brush is clear. PenPos moves to the text's end.
  void TextOut(int X, int Y, const AnsiString& Text);
  // As TextOut, clipped to Rect, which is first filled unless the brush is clear.
  void TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text);
  int TextWidth(const AnsiString& Text) const;
  int TextHeight(const AnsiString& Text) const;

  // Source of Canvas onto Dest (stretched when the sizes differ) by CopyMode.
  void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
  // The bitmap at (X, Y) by CopyMode; a transparent bitmap leaves its
  // TransparentColor pixels out.
  void Draw(int X, int Y, TBitmap* Graphic);

  // The colour at a point, or -1 when the device cannot tell or the point is outside.
  TColor Pixels(int X, int Y);
  void SetPixels(int X, int Y, TColor Value);
  // Where drawing can reach, in the canvas's coordinates.
  TRect ClipRect();

  // The canvas as the device context of the drawing calls in windows.h, with the
  // text colour, background colour and mode brought in line with Font and Brush.
  HDC Handle();
  bool HandleAllocated() const { return FPainter != nullptr; }
  void Lock() {}
  void Unlock() {}

 protected:
  // Asked when drawing needs a device and none is bound: a canvas that owns its
  // device (a bitmap's) binds it here.
  virtual void CreateHandle() {}

 private:
  friend struct TCanvasDevice;  // the device side, for platform sources

  // The device context's own colours, which the text calls draw with. Handle and
  // every drawing call refresh them from Font and Brush when those changed;
  // SetTextColor/SetBkColor/SetBkMode change them until then.
  struct TDeviceState {
    TColor TextColor = clBlack;
    TColor BkColor = clWhite;
    int BkMode = 2;  // OPAQUE
  };
  QPainter* RequiredState();

  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TPen> FPen;
  TCopyMode FCopyMode = cmSrcCopy;
  TPoint FPenPos;
  QPainter* FPainter = nullptr;
  TDeviceState FState;
  bool FFontValid = false;
  bool FBrushValid = false;
};

// --- Bitmaps -------------------------------------------------------------------------------

// A picture in memory, 24-bit colour; new pixels are white. Form resources store it
// as its published Data: the length (4 bytes, least significant first) and a BMP file.
class TBitmap : public TPersistent {
  QUILLET_CLASS(TBitmap)

 public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const;
  int Height() const;
  void SetWidth(int Value) { SetSize(Value, Height()); }
  void SetHeight(int Value) { SetSize(Width(), Value); }
  // Keeps the pixels that stay inside.
  void SetSize(int AWidth, int AHeight);
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  TCanvas* Canvas();

  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { FTransparent = Value; }
  // clDefault (the default) takes the colour of the bottom-left pixel.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor Value) { FTransparentColor = Value; }

  // Reads a BMP or PNG file; EInvalidGraphic when it cannot.
  void LoadFromFile(const AnsiString& FileName);
  // A copy of another bitmap's picture and transparency; nil empties.
  void Assign(TPersistent* Source) override;

 private:
  friend QImage& BitmapImage(TBitmap& Bitmap);
  AnsiString Data() const;  // empty for an empty bitmap
  void SetData(const AnsiString& Value);

  std::unique_ptr<QImage> FImage;
  std::unique_ptr<TCanvas> FCanvas;  // made on first use; goes before FImage
  bool FTransparent = false;
  TColor FTransparentColor = clDefault;
  void ReleaseCanvas();
};
