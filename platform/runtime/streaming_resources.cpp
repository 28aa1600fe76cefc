// The form resources the build embeds, by the class name of their top object.
#include <map>

#include "streaming.h"
#include "sysutils.h"
#include "typinfo.h"

namespace {

// Built on first use, so a registration made during static initialization finds the map ready.
std::map<AnsiString, std::string_view>& Resources() {
  static std::map<AnsiString, std::string_view> resources;
  return resources;
}

}  // namespace

void RegisterFormResource(const AnsiString& ClassName, std::string_view Text) {
  // Only the view is stored, so the text must outlive the map. Registering a class again replaces
  // its text.
  Resources()[UpperCase(ClassName)] = Text;
}

const std::string_view* FindFormResource(const AnsiString& ClassName) {
  const auto it = Resources().find(UpperCase(ClassName));
  return it == Resources().end() ? nullptr : &it->second;
}

bool ReadFormResource(TComponent* Root) {
  const AnsiString& name = Root->ClassType()->Name;
  const std::string_view* text = FindFormResource(name);
  // No resource is reported as false, not as an error.
  if (!text) return false;
  ReadComponentRes(Root, *text, name);
  return true;
}
