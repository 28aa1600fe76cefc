// What form resources read and write of fonts and bitmaps, and the names they give
// colours and character sets.
#include "graphics.h"

// Ties names and accessors to the values form resources carry: two name tables serve the font's
// Color and Charset, and two class descriptions list the published properties of fonts and
// bitmaps. System colours stay symbolic here, so clBtnFace is 0x8000000F and becomes an RGB value
// only in ColorToRGB. Each value is listed once; clLtGray and clDkGray are left out because they
// equal clSilver and clGray.
const TIdentMap ColorIdents{{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clNone", clNone},
    {"clDefault", clDefault},
}};

// Every value is distinct and fits the 8-bit TFontCharset, from 0 to 255.
const TIdentMap CharsetIdents{{
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SYMBOL_CHARSET", SYMBOL_CHARSET},
    {"MAC_CHARSET", MAC_CHARSET},
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"HANGEUL_CHARSET", HANGEUL_CHARSET},
    {"JOHAB_CHARSET", JOHAB_CHARSET},
    {"GB2312_CHARSET", GB2312_CHARSET},
    {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
    {"GREEK_CHARSET", GREEK_CHARSET},
    {"TURKISH_CHARSET", TURKISH_CHARSET},
    {"VIETNAMESE_CHARSET", VIETNAMESE_CHARSET},
    {"HEBREW_CHARSET", HEBREW_CHARSET},
    {"ARABIC_CHARSET", ARABIC_CHARSET},
    {"BALTIC_CHARSET", BALTIC_CHARSET},
    {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    {"THAI_CHARSET", THAI_CHARSET},
    {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
    {"OEM_CHARSET", OEM_CHARSET},
}};

// Names TPersistent as the ancestor because TGraphicsObject, the direct C++ base, declares no
// class info of its own. Size is not stored since it is derived from Height: the initial -11 gives
// 11 * 72 / 96 = 8.25, rounded to 8, so Height is the exact value. The default given for Pitch
// must match FPitch's initial value.
const TClassInfo& TFont::StaticClassInfo() {
  // Style has no default: resources carry `Font.Style = []` as well.
  static const TClassInfo info = MakeClassInfo<TFont, TPersistent>({
      Prop("Charset", &TFont::Charset, &TFont::SetCharset).Idents(&CharsetIdents),
      Prop("Color", &TFont::Color, &TFont::SetColor).Idents(&ColorIdents),
      Prop("Height", &TFont::Height, &TFont::SetHeight),
      Prop("Name", &TFont::Name, &TFont::SetName),
      Prop("Pitch", &TFont::Pitch, &TFont::SetPitch, fpDefault),
      Prop("Size", &TFont::Size, &TFont::SetSize).Stored(false),
      SetProp<TFontStyle>("Style", &TFont::Style, &TFont::SetStyle),
  });
  return info;
}

// Data and SetData are private, and can be named here because this is a member of TBitmap.
// Transparent and TransparentColor are not listed, so this description covers the picture alone.
const TClassInfo& TBitmap::StaticClassInfo() {
  // Built on the first call and shared by later ones, so the returned reference stays valid until
  // the program exits.
  static const TClassInfo info = MakeClassInfo<TBitmap, TPersistent>({
      BinaryProp("Data", &TBitmap::Data, &TBitmap::SetData),
  });
  return info;
}
