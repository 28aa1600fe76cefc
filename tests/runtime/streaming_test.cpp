/*
 * Reads and writes form resources, the text form of a component tree, against small classes made
 * for the purpose. Class info drives both directions: names in the text are matched to published
 * properties, fields and methods, and the writer puts out properties in published order. Component
 * references and event handlers are filled in after the whole text is read, and Loaded runs after
 * that. The root object is supplied by the caller, while the classes of nested objects are found
 * by name and so must be registered before a form is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "streaming.h"
#include "sysutils.h"
#include "test_util.h"
#include "typinfo.h"

namespace {

enum TShade { shNone, shLight, shDark };
// The names stand in the order of the enumerators, since a name is matched to its value by
// position: the third name, shDark, has the value 2.
QUILLET_ENUM_INFO(TShade, "shNone", "shLight", "shDark")
enum TFlavor { flSweet, flSour, flBitter, flSalty };
// In a set property each flavor is the bit at its ordinal: flSweet is bit 0 and flBitter bit 2, so
// the two together give 5.
QUILLET_ENUM_INFO(TFlavor, "flSweet", "flSour", "flBitter", "flSalty")

class TTestThing;

// A plain persistent object without a name or owner of its own. Resources reach its properties
// through the property that holds it, as in Title.Caption.
class TTestTitle : public TPersistent {
  QUILLET_CLASS(TTestTitle)

 public:
  AnsiString Caption;
  // Must equal the default given in the class info. The writer leaves out a value equal to that
  // default, so a fresh object has to start with it for the text to read back the same.
  int Height = 10;
};

// Holds a component reference inside a collection item, to show that late references are also
// filled in for objects that are not components.
class TTestItem : public TCollectionItem {
  QUILLET_CLASS(TTestItem)

 public:
  explicit TTestItem(TCollection* Collection) : TCollectionItem(Collection) {}
  AnsiString Caption;
  // The same pairing as for the title: an item read without a Width keeps 64, and an item with 64
  // is written without one.
  int Width = 64;
  TTestThing* Link = nullptr;
};

// Remembers whether every item came while an update was open, and the Updates.
class TTestItems : public TCollection {
 public:
  TTestItems() : TCollection(&TTestItem::StaticClassInfo()) {}
  bool AddedOutsideUpdate = false;
  int Updates = 0;

 protected:
  void Update(TCollectionItem*) override { ++Updates; }
  void Notify(TCollectionItem*, TCollectionNotification Action) override {
    // A zero UpdateCount at the added notice means that the reader put the item in without opening
    // an update around it.
    if (Action == cnAdded && UpdateCount() == 0) AddedOutsideUpdate = true;
  }
};

// Shared by all tests in the process and only ever appended to here, so a test that compares it
// must clear it first.
std::vector<AnsiString> g_loaded;  // "Name:Buddy" in the order Loaded ran

// Publishes properties of many kinds, some through a getter and setter and some straight from a
// field. A few members do nothing but record what can be seen only while loading is under way.
class TTestThing : public TComponent {
  QUILLET_CLASS(TTestThing)

 public:
  explicit TTestThing(TComponent* AOwner) : TComponent(AOwner) {}

  int Count() const { return FCount; }
  void SetCount(int V) {
    FCount = V;
    // Taken at the moment of the call, because csLoading is cleared again by the time a test can
    // look at the component.
    CountSetWhileLoading = (ComponentState() & csLoading) != 0;
  }
  int Level() const { return FLevel; }
  void SetLevel(int V) {
    if (V > 100) throw EConvertError("Level too high");
    FLevel = V;
  }
  // Objects such as this one have a getter but no setter: the reader fills the existing object and
  // never replaces it.
  TStringList* Lines() const { return FLines.get(); }
  TTestTitle* Title() const { return FTitle.get(); }
  TTestItems* Items() const { return FItems.get(); }
  TTestThing* Buddy() const { return FBuddy; }
  void SetBuddy(TTestThing* V) { FBuddy = V; }
  // Asked by the writer through the Stored rule of the Secret property; false leaves the property
  // out even when it has a value.
  bool IsSecretStored() const { return StoreSecret; }
  int ReadOnlyValue() const { return 42; }
  // A setter that fires an event, as a control's Checked or current cell does.
  int Pings() const { return FPings; }
  void SetPings(int V) {
    FPings = V;
    // Calling an empty std::function throws, so the event is tested first. While a form is read
    // the event is still empty and this does nothing.
    if (OnPing) OnPing(this);
  }

  TComponent* GetParentComponent() const override { return FParent; }
  void SetParentComponent(TComponent* V) override { FParent = V; }
  std::vector<TComponent*> GetChildren(TComponent* Root) const override {
    std::vector<TComponent*> out;
    // Searches the components of Root, not those of this object: the form owns every component it
    // reads, while the nesting is kept only in the parent. The result keeps the order in which
    // Root holds them.
    for (int i = 0; i < Root->ComponentCount(); ++i)
      if (Root->Components(i)->GetParentComponent() == this) out.push_back(Root->Components(i));
    return out;
  }
  void Loaded() override {
    // The buddy's name shows whether references were already filled in when Loaded ran; a dash
    // stands for no buddy.
    g_loaded.push_back(Name() + ":" + (FBuddy ? FBuddy->Name() : AnsiString("-")));
    TComponent::Loaded();
  }

  bool Active = false;
  TShade Shade = shNone;
  // One bit for each TFlavor value, at the position of its ordinal.
  unsigned Flavors = 0;
  AnsiString Text;
  double Ratio = 0;
  char Mark = 0;
  AnsiString Data;
  std::vector<int> Widths;
  AnsiString Secret;
  bool StoreSecret = true;
  bool CountSetWhileLoading = false;
  TNotifyEvent OnPing;
  // Its signature differs from that of OnPing, so a method made for one event can be tried on the
  // other.
  std::function<void(int)> OnNumber;

 private:
  int FCount = 0;
  int FLevel = 0;
  int FPings = 0;
  // The sub-objects are made together with the component and owned by it, so the getters never
  // return null.
  std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
  std::unique_ptr<TTestTitle> FTitle = std::make_unique<TTestTitle>();
  std::unique_ptr<TTestItems> FItems = std::make_unique<TTestItems>();
  // Neither pointer owns its target; components created from a resource belong to the form.
  TTestThing* FBuddy = nullptr;
  TComponent* FParent = nullptr;
};

// Registered but unrelated to TTestThing, which makes it the wrong class for a Buddy reference or
// for the Thing1 field.
class TOtherThing : public TComponent {
  QUILLET_CLASS(TOtherThing)

 public:
  explicit TOtherThing(TComponent* AOwner) : TComponent(AOwner) {}
};

// The root class of the resources. It adds published fields and handler methods to what it
// inherits, so references, events and nested objects can be tried on one form.
class TTestForm : public TTestThing {
  QUILLET_CLASS(TTestForm)

 public:
  explicit TTestForm(TComponent* AOwner) : TTestThing(AOwner) {}
  void PingClick(TObject* Sender) { Pinged.push_back(Sender); }
  void NumberSeen(int N) { Numbers.push_back(N); }

  // Set by the reader to the component of the same name. They stay null when the resource has no
  // such component.
  TTestThing* Thing1 = nullptr;
  TTestThing* Thing2 = nullptr;
  std::vector<TObject*> Pinged;
  std::vector<int> Numbers;
};

}  // namespace

const TClassInfo& TTestTitle::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TTestTitle, TPersistent>({
      Prop("Caption", &TTestTitle::Caption),
      Prop("Height", &TTestTitle::Height, nullptr, 10),
  });
  return info;
}

const TClassInfo& TTestItem::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TTestItem, TCollectionItem>({
      Prop("Caption", &TTestItem::Caption),
      Prop("Width", &TTestItem::Width, nullptr, 64),
      Prop("Link", &TTestItem::Link),
  });
  return info;
}

const TClassInfo& TTestThing::StaticClassInfo() {
  // The order here is the order of the written text. A default lets the writer skip an equal
  // value: Count has the default 0 and is left out at 0, while Level has none and is written as
  // \"Level = 0\". Empty strings are left out without a default.
  static const TClassInfo info = MakeClassInfo<TTestThing, TComponent>({
      Prop("Count", &TTestThing::Count, &TTestThing::SetCount, 0),
      Prop("Level", &TTestThing::Level, &TTestThing::SetLevel),
      Prop("Active", &TTestThing::Active, nullptr, false),
      Prop("Shade", &TTestThing::Shade, nullptr, shNone),
      SetProp<TFlavor>("Flavors", &TTestThing::Flavors, nullptr, 0),
      Prop("Text", &TTestThing::Text),
      Prop("Ratio", &TTestThing::Ratio, nullptr, 0.0),
      Prop("Mark", &TTestThing::Mark, nullptr, '\0'),
      BinaryProp("Data", &TTestThing::Data, nullptr),
      Prop("Lines", &TTestThing::Lines),
      Prop("Widths", &TTestThing::Widths),
      Prop("Title", &TTestThing::Title),
      Prop("Items", &TTestThing::Items),
      Prop("Buddy", &TTestThing::Buddy, &TTestThing::SetBuddy),
      Prop("Secret", &TTestThing::Secret).Stored(&TTestThing::IsSecretStored),
      Prop("ReadOnlyValue", &TTestThing::ReadOnlyValue),
      Prop("Pings", &TTestThing::Pings, &TTestThing::SetPings, 0),
      Prop("OnPing", &TTestThing::OnPing),
      Prop("OnNumber", &TTestThing::OnNumber),
  });
  return info;
}
// Makes the class known by name, which a nested object in a resource needs.
QUILLET_REGISTER_CLASS(TTestThing);

const TClassInfo& TOtherThing::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TOtherThing, TComponent>({});
  return info;
}
QUILLET_REGISTER_CLASS(TOtherThing);

// No properties of its own, as those of TTestThing are inherited. The field and method names given
// here are the ones resource text uses, so they must match it. The class is not registered because
// the caller creates the form.
const TClassInfo& TTestForm::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TTestForm, TTestThing>(
      {}, {Field("Thing1", &TTestForm::Thing1), Field("Thing2", &TTestForm::Thing2)},
      {Method("PingClick", &TTestForm::PingClick), Method("NumberSeen", &TTestForm::NumberSeen)});
  return info;
}

namespace {

// Read from the source folder at each call, so the tests need that folder when they run.
std::string Fixture() { return ReadFileBytes(QUILLET_TEST_DIR "/fixtures/streaming_form.dfm"); }

// The reader fills a form that already exists. If reading throws, the unique_ptr frees the
// half-filled form.
std::unique_ptr<TTestForm> ReadForm(std::string_view text) {
  auto form = std::make_unique<TTestForm>(nullptr);
  ReadComponentRes(form.get(), text);
  return form;
}

// A form resource of the root alone, with Body as its lines.
std::string FormWith(const std::string& body) {
  return "object Form1: TTestForm\n" + body + "end\n";
}

}  // namespace

TEST(FormReader, SetsEveryKindOfValue) {
  auto form = ReadForm(Fixture());
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->Level(), 7);
  EXPECT_EQ(form->Text, "Form 'one'");
  // These stop the test on null, because both pointers are dereferenced further down.
  ASSERT_NE(form->Thing1, nullptr);
  ASSERT_NE(form->Thing2, nullptr);
  TTestThing& t = *form->Thing1;
  EXPECT_EQ(t.Name(), "Thing1");
  EXPECT_EQ(t.Owner(), form.get());
  EXPECT_EQ(t.GetParentComponent(), form.get());
  EXPECT_EQ(t.Count(), -12);
  EXPECT_EQ(t.Level(), 31);
  EXPECT_TRUE(t.Active);
  EXPECT_EQ(t.Shade, shDark);
  EXPECT_EQ(t.Flavors, (1u << flSweet) | (1u << flBitter));
  EXPECT_EQ(t.Text, "abcdefghi");
  EXPECT_DOUBLE_EQ(t.Ratio, 1.5);
  EXPECT_EQ(t.Mark, '*');
  // The length is given because the data starts with a zero byte; without it the string would end
  // there and be empty.
  EXPECT_EQ(t.Data, std::string("\x00\xFF\x10\x7F", 4));
  ASSERT_EQ(t.Lines()->Count(), 3);
  EXPECT_EQ(t.Lines()->Strings(1), "sec'ond");
  // An empty string in the list is an item of its own, so the count is 3.
  EXPECT_EQ(t.Lines()->Strings(2), "");
  EXPECT_EQ(t.Widths, (std::vector<int>{25, -76, 74}));
  EXPECT_EQ(t.Title()->Caption, "Head");
  EXPECT_EQ(t.Title()->Height, 31);

  ASSERT_EQ(t.Items()->Count(), 2);
  auto* item0 = static_cast<TTestItem*>(t.Items()->Items(0));
  auto* item1 = static_cast<TTestItem*>(t.Items()->Items(1));
  EXPECT_EQ(item0->Caption, "A");
  EXPECT_EQ(item0->Width, 64);
  EXPECT_EQ(item1->Width, 10);
  EXPECT_FALSE(t.Items()->AddedOutsideUpdate);
  EXPECT_EQ(t.Items()->Updates, 1);  // once, at the EndUpdate

  // References, wherever the component they name stands in the resource.
  EXPECT_EQ(t.Buddy(), form->Thing2);
  EXPECT_EQ(form->Thing2->Buddy(), form->Thing1);
  EXPECT_EQ(item0->Link, form->Thing2);
  auto* inner = dynamic_cast<TTestThing*>(form->FindComponent("Inner"));
  ASSERT_NE(inner, nullptr);
  // Owner and parent differ for a nested component: the form owns Inner, but its parent is Thing1,
  // the object it stands in.
  EXPECT_EQ(inner->Owner(), form.get());
  EXPECT_EQ(inner->GetParentComponent(), &t);
  EXPECT_EQ(inner->Buddy(), form.get());

  ASSERT_TRUE(t.OnPing && t.OnNumber);
  t.OnPing(&t);
  t.OnNumber(5);
  EXPECT_EQ(form->Pinged, (std::vector<TObject*>{&t}));
  EXPECT_EQ(form->Numbers, (std::vector<int>{5}));
}

TEST(FormReader, ComponentsAreLoadingWhileReadAndLoadedInCreationOrderAfterFixups) {
  g_loaded.clear();
  auto form = ReadForm(Fixture());
  EXPECT_TRUE(form->Thing1->CountSetWhileLoading);
  // Inner comes before Thing2 because it is nested in Thing1 and is created on the way. Thing1
  // already knows Thing2, which stands later in the text, so references were complete before the
  // first Loaded.
  EXPECT_EQ(g_loaded, (std::vector<AnsiString>{"Form1:-", "Thing1:Thing2", "Inner:Form1",
                                               "Thing2:Thing1"}));
  for (TComponent* c : {static_cast<TComponent*>(form.get()), form->FindComponent("Inner")})
    EXPECT_EQ(c->ComponentState() & csLoading, 0u) << c->Name();

  TTestThing outside(nullptr);  // not loading: the setter sees no csLoading
  outside.SetCount(1);
  EXPECT_FALSE(outside.CountSetWhileLoading);
}

class FormText : public ::testing::TestWithParam<int> {};

TEST_P(FormText, StringsAreUtf8OrUtf16CodesConvertedToTheCodePage) {
  CodePageScope cp(GetParam());
  struct Case {
    const char* resource;  // the value as the resource writes it
    const char* expected;  // UTF-8; '?' for what GBK cannot hold
    const char* expectedGbk;
  };
  // 55357 and 56832 are D83D and DE00 in hexadecimal, a surrogate pair for U+1F600. GBK has no
  // such character, so a single question mark takes its place, whether the resource gives the pair
  // or the four UTF-8 bytes. Half a pair is no character under either code page. A plus sign
  // carries a string over to the next line.
  const Case cases[] = {
      {"'中文'", "中文", "中文"},
      {"#20013#25991", "中文", "中文"},
      {"'a'#13#10'b'", "a\r\nb", "a\r\nb"},
      {"#$4E2D'x'", "中x", "中x"},
      {"#55357#56832", "😀", "?"},   // a surrogate pair
      {"'😀!'", "😀!", "?!"},        // four bytes of UTF-8
      {"#55357'x'", "?x", "?x"},     // a high surrogate alone
      {"'表' + #21521 +\n  '^'", "表向^", "表向^"},
  };
  for (const Case& c : cases) {
    auto form = ReadForm(FormWith(std::string("  Text = ") + c.resource + "\n"));
    const char* want = GetParam() == CP_GBK ? c.expectedGbk : c.expected;
    EXPECT_EQ(form->Text, A(want)) << c.resource;
  }
}

TEST_P(FormText, WriterWritesNonAsciiAsUtf16CodesThatReadBack) {
  CodePageScope cp(GetParam());
  TTestForm form(nullptr);
  form.SetName("Form1");
  // The emoji is added only under UTF-8; GBK cannot hold it, so it could not come back the same.
  form.Text = A("中'x\t") + (GetParam() == CP_UTF8 ? A("😀") : AnsiString());
  const AnsiString text = WriteComponentRes(&form);
  // Traced: the first character becomes #20013, then a quoted piece holds the doubled quote and
  // the x, and the tab becomes #9. The emoji is written as its two UTF-16 codes.
  const AnsiString expected = GetParam() == CP_UTF8 ? "#20013'''x'#9#55357#56832" : "#20013'''x'#9";
  EXPECT_NE(text.find("  Text = " + expected + "\r\n"), AnsiString::npos) << text;
  EXPECT_EQ(ReadForm(text)->Text, form.Text);
}

INSTANTIATE_TEST_SUITE_P(CodePages, FormText, ::testing::Values(CP_GBK, CP_UTF8));

TEST(FormReader, ErrorsNameWhatIsWrongAndItsLine) {
  struct Case {
    std::string resource;
    std::string message;
    // Tells which of the two exception classes must arrive, besides the message.
    bool classNotFound = false;
  };
  // The path names the object, then sub-objects by dots and items by index, as in Items[0].Width.
  // A bad reference is reported at the line that assigned it, although it is noticed later. A
  // property after a nested object is an error, since only objects or 'end' may follow there.
  // Several numbers are picked so that wrapping would hide the error: 18446744073709551681 is 2^64
  // + 65, which would wrap to the letter A, and 4294967297 would wrap to 1 in 32 bits.
  const Case cases[] = {
      {FormWith("  Level = 1\n  Foo = 1\n"),
       "Error reading Form1.Foo: Property Foo does not exist (line 3)"},
      {FormWith("  Title.Foo = 1\n"),
       "Error reading Form1.Title.Foo: Property Foo does not exist (line 2)"},
      {FormWith("  Level.Foo = 1\n"),
       "Error reading Form1.Level: Property Level has no properties (line 2)"},
      {FormWith("  object Thing1: TTestThing\n  end\n  object X: TNoSuchThing\n  end\n"),
       "Error reading X: Class TNoSuchThing not found (line 4)", true},
      {FormWith("  OnPing = NoSuchClick\n"),
       "Error reading Form1.OnPing: Method NoSuchClick not found (line 2)"},
      {FormWith("  OnPing = NumberSeen\n"),
       "Error reading Form1.OnPing: Method NumberSeen does not fit the event OnPing (line 2)"},
      {FormWith("\n  Buddy = Nobody\n"),
       "Error reading Form1.Buddy: Component Nobody not found (line 3)"},
      {FormWith("  object Other: TOtherThing\n  end\n  Buddy = Other\n"),
       "Error reading Form1: 'end' expected (line 4)"},
      {FormWith("  Buddy = Other\n  object Other: TOtherThing\n  end\n"),
       "Error reading Form1.Buddy: Component Other is a TOtherThing, not a TTestThing (line 2)"},
      {FormWith("  Shade = shPurple\n"),
       "Error reading Form1.Shade: Invalid property value shPurple (line 2)"},
      {FormWith("  Flavors = [flSweet, flUmami]\n"),
       "Error reading Form1.Flavors: Invalid property value flUmami (line 2)"},
      {FormWith("  Count = 'x'\n"), "Error reading Form1.Count: Invalid property value 'x' (line 2)"},
      {FormWith("  Level = 101\n"), "Error reading Form1.Level: Level too high (line 2)"},
      {FormWith("  ReadOnlyValue = 1\n"),
       "Error reading Form1.ReadOnlyValue: Property ReadOnlyValue is read-only (line 2)"},
      {FormWith("  object Thing1: TOtherThing\n  end\n"),
       "Error reading Thing1: Field Thing1 is of class TTestThing, not TOtherThing (line 2)"},
      {FormWith("  Text = 'open\n"), "Error reading Form1.Text: Unterminated string (line 2)"},
      {"object Form1: TTestForm\n  Level = 1\n", "Error reading Form1: 'end' expected but end of file found (line 3)"},
      {"'open", "Error reading TTestForm: Unterminated string (line 1)"},
      {FormWith("  Widths = (1 'x')\n"),
       "Error reading Form1.Widths: Invalid property value 'x' (line 2)"},
      {"object Form1: TOtherThing\nend\n",
       "Error reading Form1: The resource is of class TOtherThing, not TTestForm (line 1)"},
      {FormWith("  Items = <\n    item\n      Width = x\n    end>\n"),
       "Error reading Form1.Items[0].Width: Invalid property value x (line 4)"},
      // Character codes and integers beyond their range.
      {FormWith("  Text = 'x'#18446744073709551681\n"),
       "Error reading Form1.Text: Invalid character code (line 2)"},
      {FormWith("  Text = #$10000000000000041\n"),
       "Error reading Form1.Text: Invalid character code (line 2)"},
      {FormWith("  Count = 2147483648\n"), "Error reading Form1.Count: Integer out of range (line 2)"},
      {FormWith("  Count = -2147483649\n"),
       "Error reading Form1.Count: Integer out of range (line 2)"},
      {FormWith("  Count = -7045631417041842630\n"),
       "Error reading Form1.Count: Integer out of range (line 2)"},
      {FormWith("  Count = $100000000\n"), "Error reading Form1.Count: Integer out of range (line 2)"},
      {FormWith("  Count = 99999999999999999999\n"),
       "Error reading Form1.Count: Integer out of range (line 2)"},
      {FormWith("  Count = -$10000000000000000\n"),
       "Error reading Form1.Count: Integer out of range (line 2)"},
      {FormWith("  Mark = 256\n"), "Error reading Form1.Mark: Integer out of range (line 2)"},
      {FormWith("  Widths = (1 4294967297)\n"),
       "Error reading Form1.Widths: Integer out of range (line 2)"},
  };
  for (const Case& c : cases) {
    // A new form for each case, since a failed read can leave earlier properties set.
    TTestForm form(nullptr);
    try {
      ReadComponentRes(&form, c.resource);
      ADD_FAILURE() << "no error for: " << c.resource;
    } catch (const EClassNotFound& e) {
      EXPECT_TRUE(c.classNotFound) << c.resource;
      EXPECT_EQ(e.Message(), c.message);
    } catch (const EReadError& e) {
      EXPECT_FALSE(c.classNotFound) << c.resource;
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// Events are wired once the whole resource is read: a setter that fires one while the
// form is read runs no handler, and the handler is there afterwards.
TEST(FormReader, NoHandlerRunsWhileTheFormIsRead) {
  // OnPing stands before Pings on purpose: if the event were wired at its own line, setting Pings
  // would already call the handler.
  auto form = ReadForm(FormWith(
      "  OnPing = PingClick\n  Pings = 1\n"
      "  object Thing1: TTestThing\n    OnPing = PingClick\n    Pings = 2\n  end\n"));
  EXPECT_TRUE(form->Pinged.empty());
  form->Thing1->SetPings(3);
  // Only the handler of Thing1 ran, and with Thing1 as the sender; the form's own event was not
  // touched.
  EXPECT_EQ(form->Pinged, (std::vector<TObject*>{form->Thing1}));
}

// A collection read twice frees the items of the first reading, with the references
// they were still to get.
TEST(FormReader, ACollectionReadTwiceForgetsItsFirstItems) {
  // Thing1 stands after both collections, so the first item's link is still waiting when the
  // second reading frees that item. A waiting entry kept for it would later write into freed
  // memory.
  auto form = ReadForm(FormWith(
      "  Items = <\n    item\n      Link = Thing1\n    end>\n"
      "  Items = <\n    item\n      Caption = 'second'\n    end>\n"
      "  object Thing1: TTestThing\n  end\n"));
  ASSERT_EQ(form->Items()->Count(), 1);
  auto* item = static_cast<TTestItem*>(form->Items()->Items(0));
  EXPECT_EQ(item->Caption, "second");
  EXPECT_EQ(item->Link, nullptr);
}

TEST(FormReader, ErrorsNameTheResourceWhenGivenOne) {
  TTestForm form(nullptr);
  try {
    ReadComponentRes(&form, FormWith("  Foo = 1\n"), "main.dfm");
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(),
              "Error reading Form1.Foo: Property Foo does not exist (main.dfm, line 2)");
  }
}

// The writer's text of the fixture: what differs from the defaults, in published order.
const char* const kWrittenFixture =
    "object Form1: TTestForm\r\n"
    "  Level = 7\r\n"
    "  Text = 'Form ''one'''\r\n"
    "  Items = <>\r\n"
    "  object Thing1: TTestThing\r\n"
    "    Count = -12\r\n"
    "    Level = 31\r\n"
    "    Active = True\r\n"
    "    Shade = shDark\r\n"
    "    Flavors = [flSweet, flBitter]\r\n"
    "    Text = 'abcdefghi'\r\n"
    "    Ratio = 1.5\r\n"
    "    Mark = '*'\r\n"
    "    Data = {\r\n"
    "      00FF107F}\r\n"
    "    Lines.Strings = (\r\n"
    "      'first'\r\n"
    "      'sec''ond'\r\n"
    "      '')\r\n"
    "    Widths = (\r\n"
    "      25\r\n"
    "      -76\r\n"
    "      74)\r\n"
    "    Title.Caption = 'Head'\r\n"
    "    Title.Height = 31\r\n"
    "    Items = <\r\n"
    "      item\r\n"
    "        Caption = 'A'\r\n"
    "        Link = Thing2\r\n"
    "      end\r\n"
    "      item\r\n"
    "        Width = 10\r\n"
    "      end>\r\n"
    "    Buddy = Thing2\r\n"
    "    OnPing = PingClick\r\n"
    "    OnNumber = NumberSeen\r\n"
    "    object Inner: TTestThing\r\n"
    "      Level = 0\r\n"
    "      Items = <>\r\n"
    "      Buddy = Form1\r\n"
    "    end\r\n"
    "  end\r\n"
    "  object Thing2: TTestThing\r\n"
    "    Level = 0\r\n"
    "    Items = <>\r\n"
    "    Buddy = Thing1\r\n"
    "  end\r\n"
    "end\r\n";

TEST(FormWriter, WritesWhatDiffersFromTheDefaultsAndReadsBackTheSame) {
  auto form = ReadForm(Fixture());
  const AnsiString text = WriteComponentRes(form.get());
  EXPECT_EQ(text, kWrittenFixture);
  auto again = ReadForm(text);
  // Writing the form that was read back must give the same text again, so nothing is lost or added
  // on a round trip.
  EXPECT_EQ(WriteComponentRes(again.get()), text);
  EXPECT_EQ(again->Thing1->Data, form->Thing1->Data);
  EXPECT_EQ(again->Thing1->Lines()->Text(), form->Thing1->Lines()->Text());
}

TEST(FormWriter, FollowsStoredRulesAndForgetsEventsAssignedInCode) {
  auto form = ReadForm(Fixture());
  TTestThing& t = *form->Thing1;
  t.Secret = "s";
  EXPECT_NE(WriteComponentRes(form.get()).find("Secret = 's'"), AnsiString::npos);
  t.StoreSecret = false;
  EXPECT_EQ(WriteComponentRes(form.get()).find("Secret"), AnsiString::npos);

  // A plain lambda carries no published method, so the writer has no name to write and leaves the
  // event out.
  t.OnPing = [](TObject*) {};
  EXPECT_EQ(WriteComponentRes(form.get()).find("OnPing"), AnsiString::npos);
  // BindMethod ties the handler to the form and one of its published methods, which lets the
  // writer find the name PingClick again.
  t.OnPing = BindMethod(form.get(), &TTestForm::PingClick);
  EXPECT_NE(WriteComponentRes(form.get()).find("    OnPing = PingClick\r\n"), AnsiString::npos);
  // A method of another instance of the form is not this form's.
  TTestForm other(nullptr);
  ReadComponentRes(&other, Fixture());
  // The handler has a published name, but it is bound to the other form. Writing the name would
  // bind it to the wrong instance on reading.
  t.OnNumber = other.Thing1->OnNumber;
  EXPECT_EQ(WriteComponentRes(form.get()).find("OnNumber"), AnsiString::npos);
}

TEST(FormWriter, BreaksLongStringsAndBinaryOverLines) {
  TTestForm form(nullptr);
  form.SetName("F");
  // One character more than the 64 that fit in a written piece, so the last one moves to a second
  // line after a plus sign.
  form.Text = std::string(64, 'a') + "b";
  // One byte more than the 32 of a full row, which leaves a last row with a single 01.
  form.Data = std::string(33, '\x01');
  const AnsiString text = WriteComponentRes(&form);
  EXPECT_NE(text.find("  Text = '" + std::string(64, 'a') + "' +\r\n    'b'\r\n"),
            AnsiString::npos)
      << text;
  std::string row;
  for (int i = 0; i < 32; ++i) row += "01";
  EXPECT_NE(text.find("  Data = {\r\n    " + row + "\r\n    01}\r\n"), AnsiString::npos) << text;
  auto back = ReadForm(text);
  EXPECT_EQ(back->Text, form.Text);
  EXPECT_EQ(back->Data, form.Data);
}

TEST(FormResources, AreFoundByTheClassOfTheirTopObject) {
  // Static, so the text lives on after this test, as the registration does.
  static const std::string text = FormWith("  Level = 3\n");
  RegisterFormResource("TTestForm", text);
  // The lookup ignores case and goes by the class in the first line of the text, not by the
  // object's name.
  ASSERT_NE(FindFormResource("ttestform"), nullptr);
  EXPECT_EQ(FindFormResource("TNoSuchForm"), nullptr);
  TTestForm form(nullptr);
  EXPECT_TRUE(ReadFormResource(&form));
  EXPECT_EQ(form.Level(), 3);
  TTestThing thing(nullptr);
  // A class without a resource gives false and no exception.
  EXPECT_FALSE(ReadFormResource(&thing));
}

TEST(ClassRegistry, FindsRegisteredClassesByName) {
  // Comparing addresses works because each class has one static info object. GetClass answers an
  // unknown name with null, FindClass with an exception.
  EXPECT_EQ(GetClass("ttestthing"), &TTestThing::StaticClassInfo());
  EXPECT_EQ(FindClass("TOtherThing"), &TOtherThing::StaticClassInfo());
  EXPECT_EQ(GetClass("TNoSuchThing"), nullptr);
  try {
    FindClass("TNoSuchThing");
    ADD_FAILURE();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TNoSuchThing not found");
  }
  EXPECT_STREQ(TTestForm(nullptr).ClassName(), "TTestForm");
  // TComponent is two steps up, through TTestThing, so the check has to follow the whole chain of
  // parents.
  EXPECT_TRUE(TTestForm::StaticClassInfo().InheritsFrom(&TComponent::StaticClassInfo()));
  EXPECT_NE(TTestForm::StaticClassInfo().FindProp("tag"), nullptr);  // inherited, any case
}
