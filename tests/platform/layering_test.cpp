// The layers as the source tree holds them: Qt is included only inside platform/qt/,
// whose headers are private to platform/; the run-time library in platform/runtime/
// includes nothing of the rest; grid/ and app/ reach platform/ only through its public
// headers, and grid/ never includes a header of app/.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
  std::string Name;
  bool Angled;
};

// The #include lines of a file, by the name between the quotes or brackets.
std::vector<Include> IncludesOf(const fs::path& File) {
  std::vector<Include> found;
  std::ifstream in(File);
  for (std::string line; std::getline(in, line);) {
    std::size_t p = line.find_first_not_of(" \t");
    if (p == std::string::npos || line[p] != '#') continue;
    p = line.find_first_not_of(" \t", p + 1);
    if (p == std::string::npos || line.compare(p, 7, "include") != 0) continue;
    p = line.find_first_not_of(" \t", p + 7);
    if (p == std::string::npos || (line[p] != '<' && line[p] != '"')) continue;
    const std::size_t end = line.find(line[p] == '<' ? '>' : '"', p + 1);
    if (end == std::string::npos) continue;
    found.push_back({line.substr(p + 1, end - p - 1), line[p] == '<'});
  }
  return found;
}

bool IsSource(const fs::path& File) {
  static const std::set<std::string> kExtensions = {".h", ".hh", ".hpp", ".c",
                                                    ".cc", ".cpp", ".cxx"};
  return kExtensions.count(File.extension().string()) > 0;
}

// <QWidget>, <QtCore/QString> and the like.
bool IsQtHeader(const std::string& Name) { return !Name.empty() && Name[0] == 'Q'; }

// The include graph of grid/ and app/ down into platform/, walked from every file of
// grid/ and app/; each file reached keeps the shortest chain it was reached by.
class IncludeWalk {
 public:
  explicit IncludeWalk(const fs::path& Root) : FRoot(fs::canonical(Root)) {
    std::vector<std::string> starts;
    for (const char* layer : {"grid", "app"}) {
      if (!fs::is_directory(FRoot / layer)) continue;
      for (const auto& e : fs::recursive_directory_iterator(FRoot / layer)) {
        if (e.is_regular_file() && IsSource(e.path())) starts.push_back(Relative(e.path()));
      }
    }
    std::sort(starts.begin(), starts.end());
    std::deque<std::string> queue;
    for (const std::string& s : starts) {
      FCameFrom[s] = "";
      queue.push_back(s);
    }
    while (!queue.empty()) {
      const std::string file = queue.front();
      queue.pop_front();
      FIncludes[file] = IncludesOf(FRoot / file);
      for (const Include& inc : FIncludes[file]) {
        const std::string target = Resolve(file, inc);
        if (target.empty() || FCameFrom.count(target)) continue;
        FCameFrom[target] = file;
        queue.push_back(target);
      }
    }
  }

  // Every file reached (grid/ and app/ whole among them) with its #include lines, by
  // its path relative to the root.
  const std::map<std::string, std::vector<Include>>& Reached() const { return FIncludes; }
  const fs::path& Root() const { return FRoot; }
  // "app/main.cpp -> platform/forms.h -> platform/controls.h"
  std::string ChainTo(const std::string& File) const {
    std::string chain = File;
    for (std::string f = FCameFrom.at(File); !f.empty(); f = FCameFrom.at(f))
      chain = f + " -> " + chain;
    return chain;
  }
  // The file a directive of File names, relative to the root; empty for one outside
  // the tree (the system's, Qt's).
  std::string Resolve(const std::string& File, const Include& Inc) const {
    std::vector<fs::path> dirs;
    if (!Inc.Angled) dirs.push_back((FRoot / File).parent_path());
    // The include folders of the file's layer as the build gives them; grid/ also looks
    // in app/, so that a header of app/ it names is caught rather than missed.
    const std::string layer = File.substr(0, File.find('/'));
    const std::vector<const char*> order =
        layer == "app"    ? std::vector<const char*>{"app", "platform", "platform/runtime", "grid"}
        : layer == "grid" ? std::vector<const char*>{"grid", "platform", "platform/runtime", "app"}
                          : std::vector<const char*>{"platform", "platform/runtime"};
    for (const char* d : order) dirs.push_back(FRoot / d);
    for (const fs::path& d : dirs) {
      const fs::path p = d / Inc.Name;
      if (fs::is_regular_file(p)) return Relative(p);
    }
    return "";
  }
  static bool In(const std::string& File, const char* Layer) {
    return File.rfind(std::string(Layer) + "/", 0) == 0;
  }

 private:
  std::string Relative(const fs::path& P) const {
    return fs::canonical(P).lexically_relative(FRoot).generic_string();
  }

  fs::path FRoot;
  std::map<std::string, std::string> FCameFrom;  // "" for the files the walk starts at
  std::map<std::string, std::vector<Include>> FIncludes;
};

// QUILLET_TEST_DIR is tests/platform: the repository is two folders up.
fs::path RepositoryRoot() { return fs::path(QUILLET_TEST_DIR).parent_path().parent_path(); }

TEST(Layering, QtIsIncludedOnlyInsidePlatformQt) {
  const fs::path root = fs::canonical(RepositoryRoot());
  const fs::path qt = root / "platform" / "qt";
  ASSERT_TRUE(fs::is_directory(qt)) << "no platform/qt/ under " << root;
  std::string problems;
  std::size_t seen = 0;
  for (const char* layer : {"platform", "grid", "app"}) {
    if (!fs::is_directory(root / layer)) continue;
    for (auto it = fs::recursive_directory_iterator(root / layer);
         it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_directory() && it->path() == qt) {
        it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file() || !IsSource(it->path())) continue;
      ++seen;
      for (const Include& inc : IncludesOf(it->path())) {
        if (IsQtHeader(inc.Name))
          problems += it->path().lexically_relative(root).generic_string() + " -> <" +
                      inc.Name + ">\n";
      }
    }
  }
  ASSERT_GT(seen, 0u) << "no sources found under " << root;
  EXPECT_TRUE(problems.empty()) << "Qt included outside platform/qt/:\n" << problems;
}

TEST(Layering, TheRunTimeLibraryIncludesOnlyItsOwnHeaders) {
  const fs::path runtime = fs::canonical(RepositoryRoot()) / "platform" / "runtime";
  ASSERT_TRUE(fs::is_directory(runtime)) << "no " << runtime;
  std::string problems;
  for (const auto& e : fs::directory_iterator(runtime)) {
    if (!e.is_regular_file() || !IsSource(e.path())) continue;
    for (const Include& inc : IncludesOf(e.path())) {
      if (IsQtHeader(inc.Name) || (!inc.Angled && !fs::is_regular_file(runtime / inc.Name)))
        problems += "platform/runtime/" + e.path().filename().string() + " -> " + inc.Name + "\n";
    }
  }
  EXPECT_TRUE(problems.empty()) << "the run-time library reaches outside itself:\n" << problems;
}

TEST(Layering, GridAndAppReachNoQtAndGridNeverIncludesApp) {
  const IncludeWalk walk(RepositoryRoot());
  const auto& reached = walk.Reached();
  ASSERT_TRUE(std::any_of(reached.begin(), reached.end(),
                          [](const auto& f) { return IncludeWalk::In(f.first, "platform"); }))
      << "the walk from grid/ and app/ found no header of platform/: wrong root?";

  std::string problems;
  for (const auto& [file, includes] : reached) {
    std::string qt;
    for (const Include& inc : includes) {
      if (IsQtHeader(inc.Name)) {
        qt += (qt.empty() ? "<" : ", <") + inc.Name + ">";
        continue;
      }
      const std::string target = walk.Resolve(file, inc);
      if (target.empty() && fs::is_regular_file(walk.Root() / "platform/qt" / inc.Name)) {
        problems += walk.ChainTo(file) + " -> platform/qt/" + inc.Name +
                    "  (a private header of the platform's Qt side)\n";
      } else if (IncludeWalk::In(file, "grid")) {
        if (IncludeWalk::In(target, "app"))
          problems += file + " -> " + target + "  (grid/ includes app/)\n";
      }
    }
    if (qt.empty()) continue;
    const bool upper = IncludeWalk::In(file, "grid") || IncludeWalk::In(file, "app");
    problems += walk.ChainTo(file) + " -> " + qt +
                (upper ? "  (Qt in grid/ or app/)\n"
                       : "  (a platform header that grid/ or app/ reaches includes Qt)\n");
  }
  EXPECT_TRUE(problems.empty()) << problems;
}

}  // namespace
