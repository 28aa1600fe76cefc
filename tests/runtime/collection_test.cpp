/*
 * Checks how a collection and its items keep each other in step: membership, order, IDs, and the
 * notices that a change sends out. The recording collection overrides both notice hooks and
 * appends one log entry per call, so a test can compare the log with the exact sequence it
 * expects. The item class adds a second view, keeping the count its collection reported while its
 * own constructor and destructor bodies ran. Setup work logs too, so the log is cleared before the
 * step under test.
 */
#include <gtest/gtest.h>

#include "classes.h"
#include "sysutils.h"
#include "typinfo.h"

namespace {

// An item that records what its collection counted while its own constructor and
// destructor bodies ran.
class TCountingItem : public TCollectionItem {
  QUILLET_CLASS(TCountingItem)

 public:
  explicit TCountingItem(TCollection* Collection) : TCollectionItem(Collection) {
    // The base constructor has already joined the collection, so the count includes this item: 1
    // for the first, 2 for the second. No collection gives -1, distinct from the initial -2.
    CountInConstructor = Collection ? Collection->Count() : -1;
  }
  ~TCountingItem() override {
    // The base part is destroyed after this body, so the item is still a member here. The count
    // goes out through a pointer because the item's own fields are gone once delete returns.
    if (CountInDestructor) *CountInDestructor = Collection() ? Collection()->Count() : -1;
  }
  void Assign(TPersistent* Source) override {
    if (auto* src = dynamic_cast<TCountingItem*>(Source)) {
      // Value is not listed in the class info, so copying it between items depends on this
      // override.
      Value = src->Value;
      return;
    }
    TCollectionItem::Assign(Source);
  }
  void SetValue(int V) {
    Value = V;
    // False means that only this item changed, so the collection's Update receives the item and
    // not null.
    Changed(false);
  }

  int CountInConstructor = -2;
  int* CountInDestructor = nullptr;
  int Value = 0;
};

// Records every Update and Notify it receives, as "U:<index or all>" and "N:<action>".
class TRecordingCollection : public TCollection {
 public:
  // Items are created from this class info, which is what makes the unchecked casts to
  // TCountingItem valid.
  TRecordingCollection() : TCollection(&TCountingItem::StaticClassInfo()) {}
  TCountingItem* Item(int i) const { return static_cast<TCountingItem*>(Items(i)); }
  std::vector<std::string> Log;

 protected:
  void Update(TCollectionItem* Item) override {
    Log.push_back(Item ? "U:" + std::to_string(Item->Index()) : "U:all");
  }
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override {
    // Indexed by the enum value, so the order of the names must follow the order of the
    // enumerators.
    static const char* names[] = {"added", "extracting", "deleting"};
    Log.push_back(std::string("N:") + names[Action]);
  }
};

std::vector<int> Values(const TRecordingCollection& c) {
  std::vector<int> v;
  for (int i = 0; i < c.Count(); ++i) v.push_back(c.Item(i)->Value);
  return v;
}

void Fill(TRecordingCollection& c, std::initializer_list<int> values) {
  for (int v : values) static_cast<TCountingItem*>(c.Add())->Value = v;
  c.Log.clear();
}

}  // namespace

const TClassInfo& TCountingItem::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCountingItem, TCollectionItem>({});
  return info;
}

TEST(Collection, NewItemIsCountedBeforeItsConstructorBodyAndUntilAfterItsDestructorBody) {
  TRecordingCollection c;
  auto* first = static_cast<TCountingItem*>(c.Add());
  auto* second = static_cast<TCountingItem*>(c.Add());
  EXPECT_EQ(first->CountInConstructor, 1);
  EXPECT_EQ(second->CountInConstructor, 2);
  EXPECT_EQ(second->Collection(), &c);
  EXPECT_EQ(second->Index(), 1);

  int countInDestructor = -3;
  first->CountInDestructor = &countInDestructor;
  delete first;
  EXPECT_EQ(countInDestructor, 2);  // still counted while the derived body ran
  EXPECT_EQ(c.Count(), 1);
  EXPECT_EQ(c.Items(0), second);
}

TEST(Collection, AddAndRemoveNotifyThenUpdate) {
  TRecordingCollection c;
  c.Add();
  EXPECT_EQ(c.Log, (std::vector<std::string>{"N:added", "U:all"}));
  c.Add();
  c.Log.clear();
  // Delete announces the deletion first; freeing the item then sends the extracting notice.
  c.Delete(0);
  EXPECT_EQ(c.Log, (std::vector<std::string>{"N:deleting", "N:extracting", "U:all"}));
  c.Log.clear();
  delete c.Items(0);  // freeing an item takes it out without the deleting notice
  EXPECT_EQ(c.Log, (std::vector<std::string>{"N:extracting", "U:all"}));
}

TEST(Collection, SetIndexMovesTheItemAndReportsAllItemsChanged) {
  TRecordingCollection c;
  Fill(c, {10, 20, 30});
  TCountingItem* moved = c.Item(0);
  // The index is the final position: moving 10 from 0 to 2 shifts 20 and 30 down by one.
  moved->SetIndex(2);
  EXPECT_EQ(Values(c), (std::vector<int>{20, 30, 10}));
  EXPECT_EQ(moved->Index(), 2);
  EXPECT_EQ(c.Log, (std::vector<std::string>{"U:all"}));

  c.Log.clear();
  moved->SetIndex(2);  // already there
  EXPECT_TRUE(c.Log.empty());
  // Three items have the indexes 0 to 2, so 3 is just out of range.
  EXPECT_THROW(moved->SetIndex(3), EListError);
}

TEST(Collection, ItemChangeUpdatesThatItemUnlessUpdating) {
  TRecordingCollection c;
  Fill(c, {1, 2});
  c.Item(1)->SetValue(5);
  EXPECT_EQ(c.Log, (std::vector<std::string>{"U:1"}));

  c.Log.clear();
  c.BeginUpdate();
  c.BeginUpdate();
  c.Item(0)->SetValue(7);
  c.Add();
  c.Item(0)->SetIndex(1);
  EXPECT_EQ(c.Log, (std::vector<std::string>{"N:added"}));  // Update waits
  c.EndUpdate();
  // The inner EndUpdate only lowers the count from 2 to 1; the held Update comes when it reaches
  // 0.
  EXPECT_EQ(c.UpdateCount(), 1);
  EXPECT_EQ(c.Log.size(), 1u);
  c.EndUpdate();
  EXPECT_EQ(c.Log, (std::vector<std::string>{"N:added", "U:all"}));
  c.EndUpdate();  // an unmatched EndUpdate changes nothing
  EXPECT_EQ(c.UpdateCount(), 0);
  EXPECT_EQ(c.Log.size(), 2u);
}

TEST(Collection, ItemsOutsideTheRangeFailWithTheListError) {
  TRecordingCollection c;
  Fill(c, {1, 2});
  for (int bad : {-1, 2, 100}) {
    try {
      c.Items(bad);
      ADD_FAILURE() << bad;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), Format("List index out of bounds (%d)", bad));
    }
  }
}

TEST(Collection, InsertClearFindItemID) {
  TRecordingCollection c;
  Fill(c, {1, 2});
  auto* inserted = static_cast<TCountingItem*>(c.Insert(1));
  inserted->Value = 9;
  EXPECT_EQ(Values(c), (std::vector<int>{1, 9, 2}));
  EXPECT_EQ(c.Log, (std::vector<std::string>{"N:added", "U:all"}));  // one Update in all
  EXPECT_EQ(c.FindItemID(inserted->ID()), inserted);
  // The two filled items took IDs 0 and 1. The ID stays apart from the position, which is 1 here.
  EXPECT_EQ(inserted->ID(), 2);  // IDs go on counting
  EXPECT_EQ(c.FindItemID(99), nullptr);

  c.Log.clear();
  c.Clear();
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(c.Log.back(), "U:all");
  EXPECT_EQ(std::count(c.Log.begin(), c.Log.end(), "U:all"), 1);
}

TEST(Collection, AssignReplacesItemsInsideOneUpdate) {
  TRecordingCollection source, target;
  Fill(source, {4, 5, 6});
  Fill(target, {1});
  target.Assign(&source);
  EXPECT_EQ(Values(target), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(std::count(target.Log.begin(), target.Log.end(), "U:all"), 1);
  EXPECT_EQ(target.Log.back(), "U:all");

  TStringList notACollection;
  EXPECT_THROW(target.Assign(&notACollection), EConvertError);
}

TEST(Collection, ItemsOutsideACollectionAndOwners) {
  TCountingItem loose(nullptr);
  EXPECT_EQ(loose.Collection(), nullptr);
  EXPECT_EQ(loose.Index(), -1);
  loose.SetValue(1);  // no collection to tell

  TRecordingCollection c;
  loose.SetCollection(&c);
  EXPECT_EQ(c.Count(), 1);
  EXPECT_EQ(loose.GetOwner(), &c);
  // The item lives on the stack, so it leaves while c is alive and c holds no claim on it when it
  // is destroyed.
  loose.SetCollection(nullptr);
  EXPECT_EQ(c.Count(), 0);

  TComponent owner(nullptr);
  TOwnedCollection owned(&owner, &TCountingItem::StaticClassInfo());
  EXPECT_EQ(owned.GetOwner(), &owner);
  EXPECT_EQ(c.GetOwner(), nullptr);
}
