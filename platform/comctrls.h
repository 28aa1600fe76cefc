// The status bar with its panels.
#pragma once

#include <memory>

#include "controls.h"
#include "stdctrls.h"
#include "typinfo.h"

class TStatusBar;

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
QUILLET_ENUM_INFO(TStatusPanelBevel, "pbNone", "pbLowered", "pbRaised")

// One part of a status bar: a text in a box Width pixels wide.
class TStatusPanel : public TCollectionItem {
  QUILLET_CLASS(TStatusPanel)

 public:
  explicit TStatusPanel(TCollection* Collection);

  const AnsiString& Text() const { return FText; }
  void SetText(const AnsiString& Value);
  int Width() const { return FWidth; }
  void SetWidth(int Value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TStatusPanelBevel Bevel() const { return FBevel; }
  void SetBevel(TStatusPanelBevel Value);

  void Assign(TPersistent* Source) override;

 private:
  AnsiString FText;
  int FWidth = 50;
  TAlignment FAlignment = taLeftJustify;
  TStatusPanelBevel FBevel = pbLowered;
};

// The panels of a status bar; a change repaints the bar.
class TStatusPanels : public TCollection {
  QUILLET_CLASS(TStatusPanels)

 public:
  explicit TStatusPanels(TStatusBar* StatusBar);

  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
  TStatusPanel* Items(int Index) const { return static_cast<TStatusPanel*>(TCollection::Items(Index)); }
  TPersistent* GetOwner() const override;

 protected:
  void Update(TCollectionItem* Item) override;

 private:
  TStatusBar* FStatusBar;
};

// A bar along the bottom of its form that shows panels side by side, the last reaching
// to the right edge, or with SimplePanel one text over the whole bar.
class TStatusBar : public TCustomControl {
  QUILLET_CLASS(TStatusBar)

 public:
  explicit TStatusBar(TComponent* AOwner);
  ~TStatusBar() override;

  TStatusPanels* Panels() const { return FPanels.get(); }
  void SetPanels(TStatusPanels* Value) { FPanels->Assign(Value); }
  bool SimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool Value);
  const AnsiString& SimpleText() const { return FSimpleText; }
  void SetSimpleText(const AnsiString& Value);

 protected:
  void Paint() override;

 private:
  void DrawPanel(const TRect& Rect, const AnsiString& Text, TAlignment Alignment,
                 TStatusPanelBevel Bevel);

  std::unique_ptr<TStatusPanels> FPanels;
  bool FSimplePanel = false;
  AnsiString FSimpleText;
};
