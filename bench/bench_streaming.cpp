// Reads (and writes) a generated form resource of a few MB and prints the rates.
#include <chrono>
#include <cstdio>
#include <memory>

#include "streaming.h"
#include "sysutils.h"
#include "typinfo.h"

namespace {

enum TBenchKind { bkPlain, bkBold, bkFramed };
// The names stand in the order of the enumerators; a new kind goes into both lists at the same
// place.
QUILLET_ENUM_INFO(TBenchKind, "bkPlain", "bkBold", "bkFramed")

class TBenchColumn : public TCollectionItem {
  QUILLET_CLASS(TBenchColumn)

 public:
  explicit TBenchColumn(TCollection* C) : TCollectionItem(C) {}
  AnsiString Caption;
  // Matches the 64 given with the property below; change both together.
  int Width = 64;
};

// One property for each kind of value the generated text holds: numbers, a flag, an enumeration, a
// set, strings, a list, a collection, a reference and an event.
class TBenchWidget : public TComponent {
  QUILLET_CLASS(TBenchWidget)

 public:
  explicit TBenchWidget(TComponent* AOwner) : TComponent(AOwner) {}
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  TBenchKind Kind = bkPlain;
  unsigned Options = 0;
  AnsiString Caption;
  double Ratio = 0;
  TStringList Lines;
  TCollection Columns{&TBenchColumn::StaticClassInfo()};
  // Points to another widget of the same form and is not owned here.
  TBenchWidget* Buddy = nullptr;
  TNotifyEvent OnClick;
};

class TBenchForm : public TComponent {
  QUILLET_CLASS(TBenchForm)

 public:
  explicit TBenchForm(TComponent* AOwner) : TComponent(AOwner) {}
  // Does nothing when called; it gives the text's OnClick lines a method to name.
  void WidgetClick(TObject*) {}
};

}  // namespace

const TClassInfo& TBenchColumn::StaticClassInfo() {
  // Built on the first call and kept, so later calls return the same object.
  static const TClassInfo info = MakeClassInfo<TBenchColumn, TCollectionItem>({
      Prop("Caption", &TBenchColumn::Caption),
      Prop("Width", &TBenchColumn::Width, nullptr, 64),
  });
  return info;
}

const TClassInfo& TBenchWidget::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TBenchWidget, TComponent>({
      Prop("Left", &TBenchWidget::Left),
      Prop("Top", &TBenchWidget::Top),
      Prop("Width", &TBenchWidget::Width),
      Prop("Height", &TBenchWidget::Height),
      Prop("Visible", &TBenchWidget::Visible, nullptr, true),
      Prop("Kind", &TBenchWidget::Kind, nullptr, bkPlain),
      SetProp<TBenchKind>("Options", &TBenchWidget::Options, nullptr, 0),
      Prop("Caption", &TBenchWidget::Caption),
      Prop("Ratio", &TBenchWidget::Ratio, nullptr, 0.0),
      Prop("Lines", &TBenchWidget::Lines),
      Prop("Columns", &TBenchWidget::Columns),
      Prop("Buddy", &TBenchWidget::Buddy),
      Prop("OnClick", &TBenchWidget::OnClick),
  });
  return info;
}
// The text names this class for its child objects. The form needs no such entry here, since
// BestSeconds creates it itself.
QUILLET_REGISTER_CLASS(TBenchWidget);

const TClassInfo& TBenchForm::StaticClassInfo() {
  // The name must be spelled as in the OnClick lines of GenerateResource.
  static const TClassInfo info = MakeClassInfo<TBenchForm, TComponent>(
      {}, {}, {Method("WidgetClick", &TBenchForm::WidgetClick)});
  return info;
}

namespace {

std::string GenerateResource(int widgets) {
  std::string text = "object Form1: TBenchForm\r\n  Tag = 1\r\n";
  for (int i = 0; i < widgets; ++i) {
    // Widget 700 gets Left 60 and Top 220. Buddy names the next widget, which the text has not
    // reached yet, and the last one wraps round to Widget0. The second column gives no Width, so
    // it stays at 64.
    text += Format(
        "  object Widget%d: TBenchWidget\r\n"
        "    Left = %d\r\n    Top = %d\r\n    Width = 121\r\n    Height = $15\r\n"
        "    Visible = False\r\n    Kind = bkFramed\r\n    Options = [bkPlain, bkFramed]\r\n"
        "    Caption = 'Widget number %d with a caption'#13#10'and '#20013#25991' text' +\r\n"
        "      ' joined on the next line'\r\n"
        "    Ratio = 0.25\r\n"
        "    Lines.Strings = (\r\n      'first line'\r\n      'second line')\r\n"
        "    Columns = <\r\n      item\r\n        Caption = 'Name'\r\n        Width = 80\r\n"
        "      end\r\n      item\r\n        Caption = 'Address'\r\n      end>\r\n"
        "    Buddy = Widget%d\r\n    OnClick = WidgetClick\r\n  end\r\n",
        i, i % 640, i % 480, i, (i + 1) % widgets);
  }
  return text + "end\r\n";
}

// The best of a few runs of timed(form), each on a new form that setup prepared; the
// setup and the freeing are not timed.
template <class Setup, class Timed>
double BestSeconds(Setup&& setup, Timed&& timed) {
  // Larger than any real run, so the first run replaces it.
  double best = 1e30;
  for (int run = 0; run < 5; ++run) {
    // Reading into a form that was already filled would add the same widgets again.
    auto form = std::make_unique<TBenchForm>(nullptr);
    setup(*form);
    const auto start = std::chrono::steady_clock::now();
    timed(*form);
    // Taken before the form goes out of scope, which keeps its destruction out of the figure.
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    best = std::min(best, d.count());
  }
  return best;
}

}  // namespace

int main() {
  SetACP(CP_GBK);
  const std::string text = GenerateResource(6000);
  const double mb = static_cast<double>(text.size()) / (1024.0 * 1024.0);
  // Each write run replaces it; the last result gives the size for the write rate.
  AnsiString written;
  auto read = [&](TBenchForm& form) { ReadComponentRes(&form, text); };
  const double readSeconds = BestSeconds([](TBenchForm&) {}, read);
  // Here the read is the untimed setup, so each write starts from a full form.
  const double writeSeconds =
      BestSeconds(read, [&](TBenchForm& form) { written = WriteComponentRes(&form); });
  // The written text may differ in length from the generated one, so the write rate uses its own
  // size.
  const double writtenMb = static_cast<double>(written.size()) / (1024.0 * 1024.0);
  std::printf("form resource: %.2f MB\n", mb);
  std::printf("read:  %.3f s  %.1f MB/s (goal >= 20 MB/s)\n", readSeconds, mb / readSeconds);
  std::printf("write: %.3f s  %.1f MB/s (%.2f MB)\n", writeSeconds, writtenMb / writeSeconds,
              writtenMb);
  // The goal is only printed; a slow run also ends with 0.
  return 0;
}
