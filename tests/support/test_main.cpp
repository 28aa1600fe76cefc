#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A test that uses the display is handed an X server of its own by ctest, as its
// resource group "displays" ("id:93,slots:1" is :93); the programs it starts use it too.
void UseTheDisplayHandedOut() {
  const char* group = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
  if (!group) return;
  const std::string spec = group;
  const std::size_t id = spec.find("id:");
  if (id == std::string::npos) return;
  const std::size_t from = id + 3;
  const std::string display = ":" + spec.substr(from, spec.find(',', from) - from);
  setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  UseTheDisplayHandedOut();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
