#include "qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "forms.h"

namespace {

// Ends the application when the tests are over, before the program exits, so that Qt
// and the font libraries under it clean up.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { delete QCoreApplication::instance(); }
};

}  // namespace

void EnsureGuiApp() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "quillet-tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
}

void EnsureApplication() {
  EnsureGuiApp();
  Application->Initialize();
}

bool HasWindowSystem() {
  EnsureGuiApp();
  return QGuiApplication::platformName() == "xcb";
}
