// What a control's client widget is asked to repaint, for the tests of what a change
// repaints.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <utility>

#include "qtbridge.h"

class TPaintWatch : public QObject {
 public:
  // Watches Control's client widget from now on, what was invalid already painted.
  void Watch(const TControl* Control) {
    ClientWidgetOf(Control)->installEventFilter(this);
    Repainted();
  }
  // The area repainted since the last call, once what was invalid has been painted.
  QRegion Repainted() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    return std::exchange(FPainted, QRegion());
  }

 protected:
  bool eventFilter(QObject*, QEvent* E) override {
    if (E->type() == QEvent::Paint) FPainted += static_cast<QPaintEvent*>(E)->region();
    return false;
  }

 private:
  QRegion FPainted;
};
