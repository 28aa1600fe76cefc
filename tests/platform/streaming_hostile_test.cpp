// Form resources that the fuzz targets found to break the reader or the controls it
// fills: each reads into a plain form, or fails with the reader's own error, and the
// form is freed either way. (The sanitizer build turns any overflow or bad access
// here into a failure.)
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "forms.h"
#include "qt_app.h"
#include "stdctrls.h"
#include "streaming.h"

namespace {

struct HostileCase {
  const char* what;
  std::string resource;
  const char* error;  // the reader's message, or nullptr when the resource reads
};

std::string FormWith(const std::string& body) { return "object Form1: TForm\n" + body + "end\n"; }

TEST(HostileFormResource, ReadsOrFailsWithTheReadersError) {
  EnsureApplication();
  const HostileCase cases[] = {
      {"a size past any window's",
       FormWith("  object L: TListBox\n    Left = 23\n    Width = 2147483647\n"
                "    Height = -2147483648\n  end\n"),
       nullptr},
  };
  for (const HostileCase& c : cases) {
    auto* form = new TForm(nullptr);
    try {
      ReadComponentRes(form, c.resource);
      EXPECT_EQ(c.error, nullptr) << c.what;
    } catch (const EReadError& e) {
      ASSERT_NE(c.error, nullptr) << c.what << ": " << e.Message();
      EXPECT_EQ(e.Message(), c.error) << c.what;
    }
    delete form;
  }
}

// Bounds stay within what a window can have, so that a position plus a size is an int.
TEST(HostileFormResource, BoundsKeepToTheLargestWindow) {
  EnsureApplication();
  TForm form(nullptr);
  auto* list = new TListBox(&form);
  list->SetParent(&form);
  list->SetBounds(INT_MAX, INT_MIN, INT_MAX, -5);
  EXPECT_EQ(list->Left(), (1 << 24) - 1);
  EXPECT_EQ(list->Top(), -((1 << 24) - 1));
  EXPECT_EQ(list->Width(), (1 << 24) - 1);
  EXPECT_EQ(list->Height(), 0);
}

}  // namespace
