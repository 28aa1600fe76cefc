#include "e2e_text.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

#include "codepage.h"

const char* const kChineseText =
    "億萬東區園林淺水奮鬥：這是一條超過一百二十七個字節的中文消息，用來檢查整條消息按字符"
    "而不是按字節處理，並且完整無缺地到達對方的電腦。謝謝！";

std::string Cp936(const std::string& utf8) { return ConvertCodeset(utf8, "UTF-8", "CP936"); }

std::vector<std::string> TextsInCp936(const ArrivedMessages& arrived) {
  std::vector<std::string> texts;
  for (const ArrivedMessage& m : arrived)
    texts.push_back(ConvertCodeset(m.text, SambaPeer::UnixCharset, "CP936"));
  return texts;
}

std::string LoginName() {
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : "";
}

std::size_t TotalSize(const std::vector<std::string>& pieces) {
  std::size_t n = 0;
  for (const std::string& p : pieces) n += p.size();
  return n;
}

std::vector<std::size_t> Sizes(const std::vector<std::string>& pieces) {
  std::vector<std::size_t> sizes;
  for (const std::string& p : pieces) sizes.push_back(p.size());
  return sizes;
}

bool SomeOrderConcatenatesTo(std::vector<std::string> pieces, const std::string& whole) {
  std::sort(pieces.begin(), pieces.end());
  do {
    std::string joined;
    for (const std::string& p : pieces) joined += p;
    if (joined == whole) return true;
  } while (std::next_permutation(pieces.begin(), pieces.end()));
  return false;
}
