#include "forms.h"

#include "buttons.h"
#include "comctrls.h"
#include "controls.h"
#include "extctrls.h"
#include "flatctrls.h"
#include "grids.h"
#include "mask.h"
#include "menus.h"
#include "stdctrls.h"

// One list of the classes form resources may name. Naming each class here also keeps
// the linker from dropping a class that only a form resource mentions.
void RegisterStandardClasses() {
  RegisterClasses({
      &TControl::StaticClassInfo(),        &TWinControl::StaticClassInfo(),
      &TGraphicControl::StaticClassInfo(), &TCustomControl::StaticClassInfo(),
      &TForm::StaticClassInfo(),           &TLabel::StaticClassInfo(),
      &TEdit::StaticClassInfo(),           &TMemo::StaticClassInfo(),
      &TListBox::StaticClassInfo(),        &TComboBox::StaticClassInfo(),
      &TButton::StaticClassInfo(),         &TRadioButton::StaticClassInfo(),
      &TPanel::StaticClassInfo(),          &TBevel::StaticClassInfo(),
      &TNotebook::StaticClassInfo(),       &TPage::StaticClassInfo(),
      &TSpeedButton::StaticClassInfo(),    &TStatusBar::StaticClassInfo(),
      &TMenuItem::StaticClassInfo(),       &TPopupMenu::StaticClassInfo(),
      &TMaskEdit::StaticClassInfo(),       &TFlatPanel::StaticClassInfo(),
      &TFlatButton::StaticClassInfo(),     &TFlatSpeedButton::StaticClassInfo(),
      &TFlatEdit::StaticClassInfo(),       &TStringGrid::StaticClassInfo(),
  });
}
