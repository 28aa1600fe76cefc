// The grid's scroll area and scroll bars.
#include "grids_scroll.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <functional>

#include "grids.h"
#include "grids_axis.h"
#include "qtbridge.h"

namespace {

// Tells the grid when its client area changed size: scroll bars that come and go
// resize the viewport without resizing the grid's window.
class TViewportWatch : public QObject {
 public:
  explicit TViewportWatch(std::function<void()> Resized) : FResized(std::move(Resized)) {}

 protected:
  bool eventFilter(QObject*, QEvent* E) override {
    if (E->type() == QEvent::Resize) FResized();
    return false;
  }

 private:
  std::function<void()> FResized;
};

Qt::ScrollBarPolicy PolicyOf(bool Allowed) {
  return Allowed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

}  // namespace

TGridScrollBars::TGridScrollBars(TCustomGrid* Grid)
    : FGrid(Grid), FArea(BindWidget<QAbstractScrollArea>(Grid)) {
  // The grid paints every pixel of its client area itself.
  FArea->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  FArea->setFocusPolicy(Qt::StrongFocus);
  auto* watch = new TViewportWatch([this] { Guarded([this] { FGrid->LayoutChanged(); }); });
  FWatch = watch;
  FArea->viewport()->installEventFilter(watch);
  QObject::connect(FArea->verticalScrollBar(), &QScrollBar::valueChanged, watch, [this](int v) {
    if (!FUpdating) Guarded([this, v] { FGrid->SetTopRow(v); });
  });
  QObject::connect(FArea->horizontalScrollBar(), &QScrollBar::valueChanged, watch, [this](int v) {
    if (!FUpdating) Guarded([this, v] { FGrid->SetLeftCol(v); });
  });
}

TGridScrollBars::~TGridScrollBars() { delete FWatch; }

// The bars take their values without signals: the area would hear of every range in a
// queued call of its own, one for each row a loop deletes. It is told once, when a bar
// comes or goes by its range, or when a policy changes.
void TGridScrollBars::Update() {
  FUpdating = true;
  const TGridAxis h = FGrid->Horz(), v = FGrid->Vert();
  const bool tracking = FGrid->Options() & goThumbTracking;
  bool relayout = false;
  auto set = [tracking, &relayout](QScrollBar* Bar, const TGridAxis& A) {
    const bool needed = Bar->minimum() < Bar->maximum();
    const QSignalBlocker quiet(Bar);
    Bar->setRange(A.Fixed, std::max(A.Fixed, A.MaxFirst()));
    Bar->setPageStep(std::max(1, A.LastFull() - A.First + 1));
    Bar->setSingleStep(1);
    Bar->setValue(A.First);
    Bar->setTracking(tracking);
    relayout = relayout || needed != (Bar->minimum() < Bar->maximum());
  };
  set(FArea->verticalScrollBar(), v);
  set(FArea->horizontalScrollBar(), h);
  const TScrollStyle bars = FGrid->ScrollBars();
  const Qt::ScrollBarPolicy vertical = PolicyOf(bars == ssVertical || bars == ssBoth);
  const Qt::ScrollBarPolicy horizontal = PolicyOf(bars == ssHorizontal || bars == ssBoth);
  // Setting a policy lays the area out, whether the policy changes or not.
  if (relayout || FArea->verticalScrollBarPolicy() != vertical)
    FArea->setVerticalScrollBarPolicy(vertical);
  if (FArea->horizontalScrollBarPolicy() != horizontal)
    FArea->setHorizontalScrollBarPolicy(horizontal);
  FUpdating = false;
}

void TGridScrollBars::SetBorder(bool Single) {
  FArea->setFrameStyle(Single ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  FArea->setLineWidth(2);
}
