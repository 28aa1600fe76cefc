// The flat-look pack: a panel, buttons and an edit drawn flat, with one-pixel borders.
#pragma once

#include "buttons.h"
#include "extctrls.h"
#include "stdctrls.h"
#include "typinfo.h"

// A panel with a one-pixel border: ColorHighLight on the top and left, ColorShadow on
// the bottom and right; aligned controls stay inside it.
class TFlatPanel : public TCustomPanel {
  QUILLET_CLASS(TFlatPanel)

 public:
  explicit TFlatPanel(TComponent* AOwner);

  TColor ColorHighLight() const { return FColorHighLight; }
  void SetColorHighLight(TColor Value);
  TColor ColorShadow() const { return FColorShadow; }
  void SetColorShadow(TColor Value);

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& Rect) const override;

 private:
  TColor FColorHighLight = clWhite;
  TColor FColorShadow = clBlack;
};

// A push button drawn as a flat face in a one-pixel border, sunken while pressed.
class TFlatButton : public TButton {
  QUILLET_CLASS(TFlatButton)

 public:
  explicit TFlatButton(TComponent* AOwner);
};

// A speed button that is always drawn flat.
class TFlatSpeedButton : public TSpeedButton {
  QUILLET_CLASS(TFlatSpeedButton)

 public:
  explicit TFlatSpeedButton(TComponent* AOwner);

 protected:
  bool DrawsFlat() const override { return true; }
};

// An edit line in a one-pixel border, on ColorFlat while it does not have the focus
// and on ColorFocused while it has.
class TFlatEdit : public TCustomEdit {
  QUILLET_CLASS(TFlatEdit)

 public:
  explicit TFlatEdit(TComponent* AOwner);

  TColor ColorFocused() const { return FColorFocused; }
  void SetColorFocused(TColor Value);
  TColor ColorFlat() const { return FColorFlat; }
  void SetColorFlat(TColor Value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);

  void Dispatch(TMessage& Message) override;

 private:
  void ApplyFlatColor();

  TColor FColorFocused = clWindow;
  TColor FColorFlat = clWindow;
  TAlignment FAlignment = taLeftJustify;
};
