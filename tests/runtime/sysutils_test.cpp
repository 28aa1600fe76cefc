#include <gtest/gtest.h>

#include "sysutils.h"
#include "test_util.h"

namespace {

TEST(SysUtils, CaseMappingNeverTouchesDoubleByteCharacters) {
  CodePageScope cp(936);
  // 0xC1 0x61 and 0xB0 0x41: GBK characters whose trail bytes look like 'a' and 'A'.
  const AnsiString mixed = "Ab\xC1\x61Z\xB0\x41";
  EXPECT_EQ(LowerCase(mixed), "ab\xC1\x61z\xB0\x41");
  EXPECT_EQ(UpperCase(mixed), "AB\xC1\x61Z\xB0\x41");
  EXPECT_TRUE(SameText("ALPHA", "alpha"));
  EXPECT_FALSE(SameText("\xB0\x41", "\xB0\x61"));
}

TEST(SysUtils, StringReplaceAll) {
  EXPECT_EQ(StringReplace("a\r\nb\nc", "\n", " ", rfReplaceAll), "a\r b c");
  EXPECT_EQ(StringReplace("aXa", "a", "b", 0), "bXa");
  EXPECT_EQ(StringReplace("aXA", "a", "b", rfReplaceAll | rfIgnoreCase), "bXb");
}

TEST(SysUtils, IntegerConversions) {
  struct { const char* s; int want; } cases[] = {
      {"12", 12}, {" -3 ", -3}, {"$1F", 31}, {"0x10", 16}, {"0X10", 16},
      {"", 2}, {"x", 2}, {"1.5", 2}, {"99999999999", 2}, {"$", 2}, {"0x", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToIntDef(c.s, 2), c.want) << c.s;
  EXPECT_THROW(StrToInt("abc"), EConvertError);
  EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(SysUtils, FileNameParts) {
  EXPECT_EQ(ExtractFileDir("/opt/quillet/quillet"), "/opt/quillet");
  EXPECT_EQ(ExtractFileDir("C:\\x\\y.exe"), "C:\\x");
  EXPECT_EQ(ExtractFileDir("/quillet"), "/");
  EXPECT_EQ(NativeFileName(".\\send.bat"), "./send.bat");
  CodePageScope cp(936);
  // 0x81 0x5C is one character: its trail byte is no separator.
  EXPECT_EQ(NativeFileName("a\\\x81\x5C"), "a/\x81\x5C");
  EXPECT_EQ(ExtractFileName("d\\\x81\x5C"), "\x81\x5C");
}

TEST(SysUtils, ParamStrZeroIsTheRunningExecutable) {
  const AnsiString self = ParamStr(0);
  ASSERT_FALSE(self.empty());
  EXPECT_EQ(self[0], '/');
  EXPECT_TRUE(FileExists(self));
}

TEST(SysUtils, InOutErrorTexts) {
  EXPECT_EQ(EInOutError::FromCode(2).Message(), "File not found");
  EXPECT_EQ(EInOutError::FromCode(3).Message(), "Invalid filename");
  EXPECT_EQ(EInOutError::FromCode(4).Message(), "Too many open files");
  EXPECT_EQ(EInOutError::FromCode(5).Message(), "File access denied");
  EXPECT_EQ(EInOutError::FromCode(32).Message(), "I/O error 32");
}

TEST(CodePage, WalksAndConvertsByTheCodePageInForce) {
  {
    CodePageScope cp(936);
    const AnsiString gbk = ConvertCodeset("億a", "UTF-8", "CP936");
    ASSERT_EQ(gbk, "\x83\x7C" "a");
    EXPECT_EQ(CharLength(gbk, 0), 2u);
    EXPECT_EQ(CharBoundaryAtOrBefore(gbk, 1), 0u);
    EXPECT_EQ(AnsiToUtf8(gbk), "億a");
    EXPECT_EQ(Utf8ToAnsi("億a"), gbk);
    EXPECT_EQ(Utf8ToAnsi("€"), "\x80");       // CP936 holds the euro sign at 0x80
    EXPECT_EQ(Utf8ToAnsi("\xF0\x9F\x98\x80"), "?");  // no emoji in GBK
    EXPECT_EQ(AnsiToUtf16(gbk), u"億a");
  }
  {
    CodePageScope cp(65001);
    EXPECT_EQ(CharLength("\xE4\xB8\x80", 0), 3u);
    EXPECT_EQ(CharLength("\xE4\x41", 0), 1u);  // a broken sequence is one byte at a time
    EXPECT_EQ(Utf16ToAnsi(u"√"), "\xE2\x88\x9A");
  }
}

}  // namespace
