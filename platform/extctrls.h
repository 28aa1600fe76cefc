// Panels with bevels, bevels, and the notebook whose pages show one at a time.
#pragma once

#include <memory>
#include <vector>

#include "controls.h"
#include "stdctrls.h"
#include "typinfo.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
QUILLET_ENUM_INFO(TBevelCut, "bvNone", "bvLowered", "bvRaised", "bvSpace")
using TPanelBevel = TBevelCut;

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
QUILLET_ENUM_INFO(TBevelShape, "bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine",
                  "bsRightLine", "bsSpacer")

enum TBevelStyle { bsLowered, bsRaised };
QUILLET_ENUM_INFO(TBevelStyle, "bsLowered", "bsRaised")

// A frame Width pixels wide just inside Rect: TopColor on the top and left edges,
// BottomColor on the bottom and right; Rect shrinks to what lies inside the frame.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);

// A surface for other controls with an outer and an inner bevel and a caption in the
// middle; controls aligned in it stay inside the bevels.
class TCustomPanel : public TCustomControl {
  QUILLET_CLASS(TCustomPanel)

 public:
  explicit TCustomPanel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel Value);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel Value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  // bsSingle: a sunken edge around everything.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);

  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& Rect) const override;
  // The caption in Rect: centred vertically, placed by Alignment, `&` underlining.
  void DrawCaption(const TRect& Rect);
  // Layout and drawing change with a setting: realign and repaint.
  void BordersChanged();

 private:
  TAlignment FAlignment = taCenter;
  TPanelBevel FBevelInner = bvNone;
  TPanelBevel FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
  QUILLET_CLASS(TPanel)

 public:
  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

// Lines or a box with a lowered or raised look; it draws nothing else.
class TBevel : public TGraphicControl {
  QUILLET_CLASS(TBevel)

 public:
  explicit TBevel(TComponent* AOwner);

  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape Value);
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle Value);

 protected:
  void Paint() override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

class TNotebook;

// One page of a notebook; its caption is the page's name in the notebook's Pages.
class TPage : public TCustomControl {
  QUILLET_CLASS(TPage)

 public:
  explicit TPage(TComponent* AOwner);
  ~TPage() override;
  // Read from a form resource inside a notebook: joins that notebook's pages.
  void SetParentComponent(TComponent* Value) override;

 protected:
  void Paint() override;
};

// Pages on top of each other, of which the one at PageIndex shows.
class TNotebook : public TCustomControl {
  QUILLET_CLASS(TNotebook)

 public:
  // Made with one page, "Default".
  explicit TNotebook(TComponent* AOwner);
  ~TNotebook() override;

  // The page names; adding one makes a page, deleting one frees it.
  TStrings* Pages() const { return FPageNames.get(); }
  void SetPages(TStrings* Value) { FPageNames->Assign(Value); }
  int PageIndex() const { return FPageIndex; }
  // An index outside the pages changes nothing.
  void SetPageIndex(int Value);
  // The name of the page showing; setting a name shows the first page of that name.
  AnsiString ActivePage() const;
  void SetActivePage(const AnsiString& Value);
  int PageCount() const { return static_cast<int>(FPages.size()); }
  TPage* Page(int Index) const { return FPages.at(static_cast<std::size_t>(Index)); }

  // The pages, which a form resource holds as `object TPage ... end`.
  std::vector<TComponent*> GetChildren(TComponent* Root) const override;
  // A resource brings its own pages: the ones there were go.
  void Loading() override;

  TNotifyEvent OnPageChanged;

 protected:
  void Loaded() override;

 private:
  friend class TPage;
  friend class TNotebookPages;
  void InsertPage(int Index, TPage* Page);
  void PageGone(TPage* Page);
  void ShowActivePage();

  std::vector<TPage*> FPages;
  std::unique_ptr<TStrings> FPageNames;
  int FPageIndex = 0;
};
