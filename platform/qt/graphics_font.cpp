// Fonts: one shared handle per face, height, style, character set and pitch, and the
// Qt font each handle draws with.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <bitset>
#include <climits>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "graphics.h"
#include "qtbridge_graphics.h"

struct HFONT__ {
  std::u16string Name;
  int Height;
  TFontStyles Style;
  TFontCharset Charset;
  TFontPitch Pitch;
  mutable std::optional<QFont> Font;  // made on first drawing: needs the application
  // The printable ASCII characters' advances in 1/64 pixel, each measured when first
  // needed.
  mutable std::array<int, 95> AsciiAdvances{};
  mutable std::bitset<95> AsciiMeasured;
};

namespace {

// Rounded to the nearest, halves away from zero, as the system's MulDiv; -1 when the
// result is no int that can be negated.
int MulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  const long long q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
  return q > INT_MAX || q <= INT_MIN ? -1 : static_cast<int>(q);
}

using FontKey = std::tuple<std::u16string, int, TFontStyles, TFontCharset, TFontPitch>;

HFONT InternFont(FontKey key) {
  static std::mutex lock;
  // Never destroyed: handles are compared and drawn with up to the program's exit.
  static auto& handles = *new std::map<FontKey, std::unique_ptr<HFONT__>>;
  std::lock_guard<std::mutex> guard(lock);
  auto& slot = handles[key];
  if (!slot) {
    auto& [name, height, style, charset, pitch] = key;
    slot.reset(new HFONT__{std::move(name), height, style, charset, pitch, std::nullopt, {}, {}});
  }
  return slot.get();
}

// Faces of the other system that forms name: here the sans-serif face with Chinese
// glyphs stands in for them, as for any face the machine lacks.
bool NeedsStandIn(const QString& family) {
  for (const char16_t* face : {u"MS Sans Serif", u"SimSun", u"宋体"})
    if (family.compare(QStringView(face), Qt::CaseInsensitive) == 0) return true;
  return family.isEmpty() || !QFontDatabase::hasFamily(family);
}

const QString& StandInFamily() {
  static const QString family = [] {
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    auto sans = [](const QString& f) {
      return f.contains(u"Sans", Qt::CaseInsensitive) || f.contains(u"Hei", Qt::CaseInsensitive);
    };
    for (const QString& f : chinese)
      if (sans(f) && !QFontDatabase::isFixedPitch(f)) return f;
    for (const QString& f : chinese)
      if (!QFontDatabase::isFixedPitch(f)) return f;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return family;
}

// A negative height is the character height itself; a positive one the cell height,
// which is the face's ascent plus descent.
int PixelSize(const QFont& font, int height) {
  constexpr int kDefaultCharHeight = 11;
  // Any height a resource may store stays a size the font engine can draw.
  constexpr qreal kLargest = 0x7FFF;
  if (height < 0) return static_cast<int>(std::min<qreal>(-static_cast<qreal>(height), kLargest));
  if (height == 0) return kDefaultCharHeight;
  QFont probe(font);
  probe.setPixelSize(100);
  const QFontMetricsF metrics(probe);
  const qreal cell = metrics.ascent() + metrics.descent();
  const qreal size = cell > 0 ? height * qreal(100) / cell : height;
  return static_cast<int>(std::clamp<qreal>(std::round(size), 1, kLargest));
}

QFont MakeQFont(const HFONT__& h) {
  QString family = QString::fromStdU16String(h.Name);
  if (NeedsStandIn(family)) family = StandInFamily();
  QFont font(family);
  font.setStyleHint(h.Pitch == fpFixed ? QFont::TypeWriter : QFont::SansSerif);
  font.setFixedPitch(h.Pitch == fpFixed);
  font.setBold(h.Style & fsBold);
  font.setItalic(h.Style & fsItalic);
  font.setUnderline(h.Style & fsUnderline);
  font.setStrikeOut(h.Style & fsStrikeOut);
  font.setPixelSize(PixelSize(font, h.Height));
  // Text is drawn and measured as the system draws it: without kerning pairs and,
  // where the script allows, without ligatures or other shaping. A text's width is
  // then the sum of its characters' advances.
  font.setKerning(false);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferDefault | QFont::PreferNoShaping));
  return font;
}

// In 1/64 pixel, the text engine's own unit, so that sums round as its measure does.
int AsciiAdvance(HFONT Font, unsigned char c) {
  const HFONT__& h = *Font;
  const std::size_t i = c - 0x20;
  if (!h.AsciiMeasured[i]) {
    const qreal advance = QFontMetricsF(ToQFont(Font)).horizontalAdvance(QString(QChar(c)));
    h.AsciiAdvances[i] = static_cast<int>(std::lround(advance * 64));
    h.AsciiMeasured[i] = true;
  }
  return h.AsciiAdvances[i];
}

}  // namespace

const QFont& ToQFont(HFONT Font) {
  if (!Font->Font) Font->Font = MakeQFont(*Font);
  return *Font->Font;
}

// Printable ASCII neither kerns nor shapes, so its width is summed from the characters'
// advances; any other text is measured whole.
int TextWidthOf(HFONT Font, const AnsiString& Text) {
  const std::u16string text = AnsiToUtf16(Text);
  long long sum = 0;
  for (const char16_t c : text) {
    if (c < 0x20 || c > 0x7E)
      return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdU16String(text));
    sum += AsciiAdvance(Font, static_cast<unsigned char>(c));
  }
  return static_cast<int>((sum + 32) >> 6);  // to the nearest pixel, halves up
}

// --- TFont --------------------------------------------------------------------------------

HFONT TFont::Handle() const {
  if (!FHandle) FHandle = InternFont({AnsiToUtf16(FName), FHeight, FStyle, FCharset, FPitch});
  return FHandle;
}

int TFont::Size() const { return -MulDiv(FHeight, 72, PixelsPerInch); }

void TFont::SetSize(int Value) { SetHeight(-MulDiv(Value, PixelsPerInch, 72)); }

void TFont::Assign(TPersistent* Source) {
  auto* font = dynamic_cast<TFont*>(Source);
  if (!font) return TPersistent::Assign(Source);
  if (FName == font->FName && FHeight == font->FHeight && FStyle == font->FStyle &&
      FCharset == font->FCharset && FColor == font->FColor && FPitch == font->FPitch)
    return;
  FName = font->FName;
  FHeight = font->FHeight;
  FStyle = font->FStyle;
  FCharset = font->FCharset;
  FColor = font->FColor;
  FPitch = font->FPitch;
  FHandle = nullptr;
  Changed();
}
