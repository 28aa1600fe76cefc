// TNotebook and its pages.
#include <algorithm>

#include "bridge.h"
#include "extctrls.h"

// The notebook's page names; each item's object is its page.
class TNotebookPages : public TStrings {
 public:
  // Called while the notebook is still being constructed, so it only keeps the pointer.
  explicit TNotebookPages(TNotebook* Notebook) : FNotebook(Notebook) {}

  int Count() const override { return FNotebook->PageCount(); }

  void Insert(int Index, const AnsiString& S) override {
    // An Index equal to Count() is allowed and appends.
    if (Index < 0 || Index > Count()) Error(Index);
    auto* page = new TPage(FNotebook);
    page->SetCaption(S);
    FNotebook->InsertPage(Index, page);
  }

  void Delete(int Index) override {
    CheckIndex(Index);
    // The page's destructor calls PageGone, which takes it out of FPages, so nothing is erased
    // here. Clear counts on this for its loop to end.
    delete FNotebook->Page(Index);
  }

  void Clear() override {
    while (Count() > 0) Delete(Count() - 1);
  }

 protected:
  AnsiString Get(int Index) const override {
    CheckIndex(Index);
    return FNotebook->Page(Index)->Caption();
  }
  void Put(int Index, const AnsiString& S) override {
    CheckIndex(Index);
    FNotebook->Page(Index)->SetCaption(S);
  }
  TObject* GetObject(int Index) const override {
    CheckIndex(Index);
    return FNotebook->Page(Index);
  }

 private:
  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) Error(Index);
  }

  TNotebook* FNotebook;
};

TPage::TPage(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() | csAcceptsControls);
  SetVisible(false);
  SetAlign(alClient);
  SetParentColor(true);
}

TPage::~TPage() {
  // When the notebook itself is being destroyed, the page has been removed from it first, so
  // Parent() is no notebook and nothing is reported.
  if (auto* notebook = dynamic_cast<TNotebook*>(Parent())) notebook->PageGone(this);
}

void TPage::SetParentComponent(TComponent* Value) {
  // The base class is not called for a notebook, as InsertPage sets the parent itself. Pages join
  // at the end and so keep the order in which they are read.
  if (auto* notebook = dynamic_cast<TNotebook*>(Value))
    notebook->InsertPage(notebook->PageCount(), this);
  else
    TCustomControl::SetParentComponent(Value);
}

void TPage::Paint() {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(ClientRect());
}

TNotebook::TNotebook(TComponent* AOwner)
    : TCustomControl(AOwner), FPageNames(std::make_unique<TNotebookPages>(this)) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetBounds(Left(), Top(), 150, 150);
  SetParentColor(true);
  FPageNames->Add("Default");
}

// The pages go with the notebook's other children; they need not tell it.
TNotebook::~TNotebook() { FPages.clear(); }

void TNotebook::Loading() {
  // Only the first call clears the pages; once csLoading is set, pages already read have to stay.
  if (!(ComponentState() & csLoading)) {
    // Each deletion erases from FPages through PageGone, so the loop needs a copy.
    std::vector<TPage*> old = FPages;
    for (TPage* page : old) delete page;
    FPageIndex = 0;
  }
  TCustomControl::Loading();
}

void TNotebook::Loaded() {
  TCustomControl::Loaded();
  // SetPageIndex takes an index unchecked during loading, so one that is too high is caught here:
  // 5 with three pages becomes 0.
  if (FPageIndex >= PageCount()) FPageIndex = 0;
  ShowActivePage();
}

void TNotebook::InsertPage(int Index, TPage* Page) {
  // Index must lie from 0 to PageCount(). With page 1 of two showing, an insertion at 0 moves
  // FPageIndex to 2; the very first page leaves it at 0.
  FPages.insert(FPages.begin() + Index, Page);
  Page->SetParent(this);
  // The page showing stays the same page.
  if (!(ComponentState() & csLoading) && Index <= FPageIndex && PageCount() > 1) ++FPageIndex;
  ShowActivePage();
}

void TNotebook::PageGone(TPage* Page) {
  auto it = std::find(FPages.begin(), FPages.end(), Page);
  if (it == FPages.end()) return;
  const int index = static_cast<int>(it - FPages.begin());
  FPages.erase(it);
  // Of three pages with 1 showing, removing page 0 gives 0 and the same page stays. Removing page
  // 1 keeps the index, so the next page shows. Removing the last page while it shows steps back
  // from 2 to 1.
  if (index < FPageIndex || FPageIndex >= PageCount()) FPageIndex = std::max(0, FPageIndex - 1);
  ShowActivePage();
}

void TNotebook::ShowActivePage() {
  // The pages may not all be there yet; Loaded calls this again when they are.
  if (ComponentState() & csLoading) return;
  for (int i = 0; i < PageCount(); ++i)
    if (i != FPageIndex) FPages[i]->SetVisible(false);
  if (FPageIndex < PageCount()) {
    TPage* page = FPages[FPageIndex];
    page->SetVisible(true);
    page->BringToFront();
  }
}

void TNotebook::SetPageIndex(int Value) {
  if (ComponentState() & csLoading) {
    // The index can arrive before the pages, so it is kept without a range check.
    FPageIndex = Value;
    return;
  }
  if (Value == FPageIndex || Value < 0 || Value >= PageCount()) return;
  FPageIndex = Value;
  ShowActivePage();
  // Raised only here: a shift of the index by InsertPage or PageGone does not raise it.
  if (OnPageChanged) OnPageChanged(this);
}

AnsiString TNotebook::ActivePage() const {
  return FPageIndex < PageCount() ? FPages[FPageIndex]->Caption() : AnsiString();
}

void TNotebook::SetActivePage(const AnsiString& Value) {
  const int index = FPageNames->IndexOf(Value);
  if (index >= 0) SetPageIndex(index);
}

std::vector<TComponent*> TNotebook::GetChildren(TComponent*) const {
  // Gives all pages in page order, whoever owns them, where the base class picks by owner.
  return {FPages.begin(), FPages.end()};
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TPage::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TPage, TCustomControl>({
  });
  return info;
}

const TClassInfo& TNotebook::StaticClassInfo() {
  using N = TNotebook;
  // Pages and ActivePage are not stored, since the page objects carry the names and PageIndex
  // tells which one shows.
  static const TClassInfo info = MakeClassInfo<TNotebook, TCustomControl>({
      Prop("ActivePage", &N::ActivePage, &N::SetActivePage).Stored(false),
      Prop("PageIndex", &N::PageIndex, &N::SetPageIndex, 0),
      Prop("Pages", &N::Pages).Stored(false),
      Prop("OnPageChanged", &N::OnPageChanged),
  });
  return info;
}
