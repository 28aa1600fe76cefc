// Speed buttons: buttons that never take the focus and can stay down.
#pragma once

#include "controls.h"
#include "typinfo.h"

// A button that never takes the focus. With a GroupIndex it stays down once clicked,
// and the other speed buttons of that GroupIndex under the same parent come up; the
// last one down stays down unless AllowAllUp. GroupIndex 0: a plain push button.
class TSpeedButton : public TGraphicControl {
  QUILLET_CLASS(TSpeedButton)

 public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool Value);
  // Only a button with a GroupIndex stays down; going up is refused to the last one
  // down of its group unless AllowAllUp.
  bool Down() const { return FDown; }
  void SetDown(bool Value);
  // Drawn without a border until the pointer is over it.
  bool Flat() const { return FFlat; }
  void SetFlat(bool Value);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int Value);

  using TGraphicControl::Click;
  void Dispatch(TMessage& Message) override;

 protected:
  AnsiString GetText() const override;
  void RealSetText(const AnsiString& Value) override;
  void Loaded() override;
  // Whether the button draws flat: Flat, or always for the flat-look pack's.
  virtual bool DrawsFlat() const { return FFlat; }
  void ApplyLook();

 private:
  void Clicked();
  void UpdateExclusive();
  void CMButtonPressed(TMessage& Message);

  bool FAllowAllUp = false;
  bool FDown = false;
  bool FFlat = false;
  int FGroupIndex = 0;
};
