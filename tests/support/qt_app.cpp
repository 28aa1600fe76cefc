#include "qt_app.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

#include <QApplication>

#include <cstdlib>
#include <string>

#include "forms.h"
#include "posixio.h"

namespace {

// Without a display handed out by ctest (ctest run by hand, several tests at once), the
// tests on the one display take turns, as their windows would take the focus from each
// other. The lock goes with the process.
void TakeTurnsOnTheDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (!display || std::getenv("CTEST_RESOURCE_GROUP_COUNT")) return;
  const std::string path = std::string("/tmp/.quillet-tests-display") + display + ".lock";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0) LockFile(fd, LOCK_EX);
}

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
  TakeTurnsOnTheDisplay();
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
