// Bitmaps: a QImage and a canvas that paints into it.
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "graphics.h"
#include "qtbridge_graphics.h"

namespace {

// SetSize and Decode both produce this format, so the bitmap's pictures share it. It has no alpha
// channel, so transparency in a loaded PNG is not kept.
constexpr QImage::Format kFormat = QImage::Format_RGB32;

// Starts painting on the image when drawing first needs it; the bitmap stops it before
// it changes or hands out the image.
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(QImage& Image) : FImage(Image) {}
  ~TBitmapCanvas() override { Release(); }
  // Unbinds the canvas before the painter is destroyed, so the canvas is not left with a dangling
  // pointer. The canvas object stays usable.
  void Release() {
    if (!FOwnPainter) return;
    TCanvasDevice::Bind(*this, nullptr);
    FOwnPainter.reset();
  }

 protected:
  void CreateHandle() override {
    // QPainter cannot begin on a null image, so an empty bitmap leaves its canvas without a
    // painter.
    if (FImage.isNull()) return;
    FOwnPainter = std::make_unique<QPainter>(&FImage);
    TCanvasDevice::Bind(*this, FOwnPainter.get());
  }

 private:
  // Refers to the QImage owned by the bitmap. TBitmap assigns new pictures into that same object
  // and never replaces it, or this reference would dangle.
  QImage& FImage;
  std::unique_ptr<QPainter> FOwnPainter;
};

[[noreturn]] void NotValid() { throw EInvalidGraphic("Bitmap image is not valid"); }

// Tries BMP, then PNG, and throws when neither fits. Callers decode before they touch their own
// image, so a bad file or stream leaves the old picture in place.
QImage Decode(const char* data, std::size_t size) {
  QImage picture;
  const auto* bytes = reinterpret_cast<const uchar*>(data);
  const int length = static_cast<int>(size);
  if (!picture.loadFromData(bytes, length, "BMP") && !picture.loadFromData(bytes, length, "PNG"))
    NotValid();
  return picture.convertToFormat(kFormat);
}

}  // namespace

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()) {}

TBitmap::~TBitmap() = default;

// Ends any painting first, so the caller gets the image without a painter active on it. The
// reference belongs to the bitmap and lasts no longer.
QImage& BitmapImage(TBitmap& Bitmap) {
  Bitmap.ReleaseCanvas();
  return *Bitmap.FImage;
}

void TBitmap::ReleaseCanvas() {
  // The static cast holds because Canvas creates no other class.
  if (FCanvas) static_cast<TBitmapCanvas*>(FCanvas.get())->Release();
}

int TBitmap::Width() const { return FImage->width(); }

int TBitmap::Height() const { return FImage->height(); }

// Keeps the old picture at the top left, cuts what no longer fits and fills new area with white.
// Going from 10 by 10 to 20 by 5 keeps the upper five rows and adds ten white columns. Negative
// sizes count as zero, and a zero on either side empties the bitmap.
void TBitmap::SetSize(int AWidth, int AHeight) {
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  if (AWidth == Width() && AHeight == Height()) return;
  ReleaseCanvas();
  if (AWidth == 0 || AHeight == 0) {
    *FImage = QImage();
    return;
  }
  QImage resized(AWidth, AHeight, kFormat);
  resized.fill(Qt::white);
  // The painter is a temporary that ends with this statement, so nothing paints on the new image
  // when it is handed over.
  if (!FImage->isNull()) QPainter(&resized).drawImage(0, 0, *FImage);
  *FImage = resized;
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(*FImage);
  return FCanvas.get();
}

TColor TBitmap::TransparentColor() const {
  // With clDefault the bottom left pixel decides. An empty bitmap has no such pixel and returns
  // clDefault itself.
  if (FTransparentColor != clDefault || Empty()) return FTransparentColor;
  return FromQColor(QColor(FImage->pixel(0, Height() - 1)));
}

void TBitmap::LoadFromFile(const AnsiString& FileName) {
  std::ifstream file(NativeFileName(FileName), std::ios::binary);
  if (!file) throw EInvalidGraphic(Format("Cannot open file \"%s\"", FileName.c_str()));
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  QImage picture = Decode(bytes.data(), bytes.size());
  ReleaseCanvas();
  *FImage = std::move(picture);
}

// Writes the length of the BMP file in four bytes, lowest first, then the file. For 310 bytes,
// 0x136, the prefix is 36 01 00 00 in hex. SetData reads the same layout.
AnsiString TBitmap::Data() const {
  if (Empty()) return {};
  QByteArray file;
  QBuffer buffer(&file);
  buffer.open(QIODevice::WriteOnly);
  FImage->save(&buffer, "BMP");
  const auto size = static_cast<std::uint32_t>(file.size());
  AnsiString data;
  for (int shift = 0; shift < 32; shift += 8) data += static_cast<char>((size >> shift) & 0xFF);
  data.append(file.constData(), file.size());
  return data;
}

void TBitmap::SetData(const AnsiString& Value) {
  if (Value.empty()) return SetSize(0, 0);
  if (Value.size() < 4) NotValid();
  std::uint32_t size = 0;
  // Goes from the last length byte to the first, as the highest comes last.
  for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(Value[i]);
  // The size was found to be at least 4 above, so the subtraction cannot wrap. Bytes after the
  // stated length are ignored.
  if (size > Value.size() - 4) NotValid();
  QImage picture = Decode(Value.data() + 4, size);
  ReleaseCanvas();
  *FImage = std::move(picture);
}

void TBitmap::Assign(TPersistent* Source) {
  // A null source empties the picture but leaves the transparency settings as they were.
  if (!Source) return SetSize(0, 0);
  auto* bitmap = dynamic_cast<TBitmap*>(Source);
  if (!bitmap) return TPersistent::Assign(Source);
  if (bitmap == this) return;
  ReleaseCanvas();
  // A picture of its own: the source's canvas may go on drawing into the source's.
  *FImage = bitmap->FImage->copy();
  FTransparent = bitmap->FTransparent;
  FTransparentColor = bitmap->FTransparentColor;
}
