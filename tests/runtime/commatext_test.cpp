#include <gtest/gtest.h>

#include "classes.h"
#include "sysutils.h"
#include "test_util.h"

namespace {

std::vector<AnsiString> Items(const TStrings& list) {
  std::vector<AnsiString> v;
  for (int i = 0; i < list.Count(); ++i) v.push_back(list.Strings(i));
  return v;
}

struct ReadCase {
  const char* text;  // UTF-8, converted to the code page in force
  std::vector<const char*> items;
};

class CommaTextRead : public ::testing::TestWithParam<int> {};

TEST_P(CommaTextRead, SplitsByTheListRules) {
  CodePageScope cp(GetParam());
  const ReadCase cases[] = {
      {"", {}},
      {"   ", {}},
      {"a", {"a"}},
      {"a,b", {"a", "b"}},
      {"a b", {"a", "b"}},                       // a blank ends an unquoted item
      {"\"a b\"", {"a b"}},                      // quotes keep the blank
      {"\"a\"\"b\"", {"a\"b"}},                  // a doubled quote stands for one
      {"a,,b", {"a", "", "b"}},                  // two commas: an empty item
      {"a, ,b", {"a", "", "b"}},                 // blanks between commas aside
      {"a,", {"a", ""}},                         // a trailing comma: a last empty item
      {",", {"", ""}},
      {"a,  ", {"a"}},                           // the comma is not the last character
      {"  \t a ,  b", {"a", "b"}},               // leading blanks and controls skipped
      {"\" \",alpha", {" ", "alpha"}},
      {"\"\"", {""}},
      {"\"a\"b", {"a", "b"}},
      {"\"unclosed, x", {"unclosed, x"}},
      {"甲,乙 丙", {"甲", "乙", "丙"}},
      {"\"张 三\",李四", {"张 三", "李四"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.SetCommaText(A(c.text));
    std::vector<AnsiString> want;
    for (const char* i : c.items) want.push_back(A(i));
    EXPECT_EQ(Items(list), want) << "text: " << c.text;
    EXPECT_EQ(SplitCommaText(A(c.text)), want) << "text: " << c.text;
    EXPECT_EQ(CommaTextCount(A(c.text)), static_cast<int>(want.size())) << "text: " << c.text;
  }
}

// Long unquoted items are passed several bytes at a time: an item must end at its
// separator, and keep a double-byte character, wherever in the run they fall.
TEST_P(CommaTextRead, LongItemsEndWhereverTheirSeparatorFalls) {
  CodePageScope cp(GetParam());
  const AnsiString letters = "abcdefghijklmnopqrstuvwxyz\"!#~";
  const AnsiString wide = A("甲");
  for (std::size_t length = 1; length <= letters.size(); ++length) {
    const AnsiString item = letters.substr(0, length);
    for (const char* separator : {",", " ", "\t", "\x01", ", \r\n"}) {
      const AnsiString text = item + separator + "tail" + separator + item;
      const std::vector<AnsiString> want{item, "tail", item};
      EXPECT_EQ(SplitCommaText(text), want) << text;
      EXPECT_EQ(CommaTextCount(text), 3) << text;
    }
    for (std::size_t at = 0; at <= length; ++at) {
      const AnsiString withWide = item.substr(0, at) + wide + item.substr(at);
      const std::vector<AnsiString> want{withWide, withWide};
      EXPECT_EQ(SplitCommaText(withWide + "," + withWide), want) << at;
    }
    // The text ends at its first NUL byte, wherever it falls.
    AnsiString cut = item + "," + item;
    cut.insert(length / 2 + 1, 1, '\0');
    EXPECT_EQ(CommaTextCount(cut), 1) << length;
    EXPECT_EQ(SplitCommaText(cut).front(), item.substr(0, length / 2 + 1)) << length;
  }
}

TEST_P(CommaTextRead, NeverTakesATrailByteForASeparator) {
  CodePageScope cp(GetParam());
  // Under 936 these characters carry trail bytes 0x7C ('|') and 0x5C ('\\'); no
  // double-byte character of either code page holds a comma or a blank as a byte.
  TStringList list;
  list.SetCommaText(A("億,琝\xe4\xb8\x80"));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Strings(0), A("億"));
}

// A lead byte without its trail byte before a separator or a quote stays one byte: no
// byte below 0x40 is a trail byte, so the comma or the quote still counts.
TEST(CommaTextRead936, ALoneLeadByteLeavesTheSeparatorAfterIt) {
  CodePageScope cp(936);
  const ReadCase cases[] = {
      {"x\xB2,b", {"x\xB2", "b"}},
      {"\"x \xB2\",b", {"x \xB2", "b"}},
      {"\xB2 b", {"\xB2", "b"}},
      {"\xB2", {"\xB2"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.SetCommaText(c.text);
    std::vector<AnsiString> want(c.items.begin(), c.items.end());
    EXPECT_EQ(Items(list), want) << "text: " << c.text;
  }
  // Written and read back, two such items stay two.
  TStringList list;
  list.Add("x\xB2");
  list.Add("b");
  TStringList back;
  back.SetCommaText(list.CommaText());
  EXPECT_EQ(Items(back), Items(list));
}

INSTANTIATE_TEST_SUITE_P(CodePages, CommaTextRead, ::testing::Values(936, 65001));

struct WriteCase {
  std::vector<const char*> items;
  const char* text;
};

class CommaTextWrite : public ::testing::TestWithParam<int> {};

TEST_P(CommaTextWrite, QuotesWhatTheReaderWouldSplit) {
  CodePageScope cp(GetParam());
  const WriteCase cases[] = {
      {{}, ""},
      {{""}, "\"\""},                 // a single empty item
      {{"", ""}, ","},
      {{" ", "alpha"}, "\" \",alpha"},
      {{"a b"}, "\"a b\""},
      {{"a,b"}, "\"a,b\""},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"tab\there"}, "\"tab\there\""},
      {{"alpha", "", "beta"}, "alpha,,beta"},
      {{"张三", "李 四"}, "张三,\"李 四\""},
  };
  for (const auto& c : cases) {
    TStringList list;
    for (const char* i : c.items) list.Add(A(i));
    EXPECT_EQ(list.CommaText(), A(c.text));
    // What is written reads back as the same items, except a single empty item.
    TStringList back;
    back.SetCommaText(list.CommaText());
    if (!(c.items.size() == 1 && !*c.items[0])) {
      EXPECT_EQ(Items(back), Items(list)) << c.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, CommaTextWrite, ::testing::Values(936, 65001));

TEST(StringList, IndexErrorsNameTheIndex) {
  TStringList list;
  list.Add("a");
  try {
    list.Strings(3);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (3)");
  }
}

// An operation that fails halfway ends the update it began: the list reports its
// changes again afterwards.
TEST(StringList, AFailedOperationEndsItsUpdate) {
  const std::vector<std::pair<const char*, void (*)(TStringList&)>> cases = {
      {"Move", [](TStringList& l) { l.Move(5, 0); }},
      {"Exchange", [](TStringList& l) { l.Exchange(0, 7); }},
  };
  for (const auto& [name, fail] : cases) {
    SCOPED_TRACE(name);
    TStringList list;
    list.SetCommaText("a,b");
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    EXPECT_THROW(fail(list), EStringListError);
    EXPECT_EQ(list.UpdateCount(), 0);
    changes = 0;
    list.Add("c");
    EXPECT_EQ(changes, 1);
  }
}

TEST(StringList, TextEndsEveryLineWithCrLf) {
  TStringList list;
  list.SetText("a\r\nb\nc\rd");
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\n");
}

TEST(Persistent, AssignOfUnrelatedClassesNamesBoth) {
  TStringList list;
  try {
    list.Assign(nullptr);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TStringList");
  }
}

}  // namespace
