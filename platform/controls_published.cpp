// The published properties of controls and forms, and the names of the cursors.
#include "bridge.h"
#include "controls.h"
#include "forms.h"

// Describes the control classes by property name: one class-info record per class, each naming its
// parent class and listing just what that class adds. A record is a function-local static, built
// on the first call and shared from then on. Properties that need a storing rule or a conversion
// of their own are first made as a TPropInfo, adjusted, and then put in the list. The cursor names
// in this table are attached to the Cursor property through Idents.
const TIdentMap CursorIdents{{
    {"crDefault", crDefault},     {"crNone", crNone},         {"crArrow", crArrow},
    {"crCross", crCross},         {"crIBeam", crIBeam},       {"crSizeNESW", crSizeNESW},
    {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE}, {"crSizeWE", crSizeWE},
    {"crUpArrow", crUpArrow},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
    {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},     {"crVSplit", crVSplit},
    {"crNo", crNo},               {"crAppStart", crAppStart}, {"crHelp", crHelp},
    {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll},
}};

namespace {

// PopupMenuProp keeps the address of this function, so the class is looked up when the property is
// used and not while TControl's record is built. The class has to be findable under this name by
// then, as the result is dereferenced at once.
const TClassInfo& PopupMenuClass() { return *FindClass("TPopupMenu"); }

// controls.h knows the menu class by name only; the menus unit's hooks convert.
TPropInfo PopupMenuProp() {
  TPropInfo p;
  p.Name = "PopupMenu";
  p.Kind = tkComponent;
  p.ValueClass = &PopupMenuClass;
  // The casts from o to TControl hold because this property is listed in TControl's record alone.
  p.GetObject = [](TPersistent* o) -> TPersistent* {
    return PopupMenuComponent(static_cast<TControl*>(o)->PopupMenu());
  };
  p.SetComponent = [](TPersistent* o, TComponent* c) {
    // A null c clears the menu and gives true. A component that does not convert to a menu gives
    // false, and the control keeps the menu it had.
    TPopupMenu* menu = c ? PopupMenuFromComponent(c) : nullptr;
    if (c && !menu) return false;
    static_cast<TControl*>(o)->SetPopupMenu(menu);
    return true;
  };
  return p;
}

// A form's size is its client size; its outer size follows from the frame.
TPropInfo SizeProp(const char* Name, int (TControl::*Get)() const, void (TControl::*Set)(int)) {
  TPropInfo p = Prop(Name, Get, Set);
  // The getter and setter still work on a form; only storing is refused. TCustomForm lists
  // ClientWidth and ClientHeight, which take the place of these two.
  p.IsStored = [](TPersistent* o) { return !dynamic_cast<TCustomForm*>(o); };
  return p;
}

}  // namespace

const TClassInfo& TControl::StaticClassInfo() {
  // The lambda runs once, inside the static's initialisation, so the adjusted properties exist
  // before the list that copies them is made.
  static const TClassInfo info = [] {
    TPropInfo font = Prop("Font", &TControl::Font);
    // With ParentFont true the font is the parent's, so there is nothing of its own to store.
    // Color follows ParentColor in the same way.
    font.IsStored = [](TPersistent* o) { return !static_cast<TControl*>(o)->ParentFont(); };
    TPropInfo color = Prop("Color", &TControl::Color, &TControl::SetColor, clWindow).Idents(&ColorIdents);
    color.IsStored = [](TPersistent* o) { return !static_cast<TControl*>(o)->ParentColor(); };
    return MakeClassInfo<TControl, TComponent>({
        Prop("Left", &TControl::Left, &TControl::SetLeft),
        Prop("Top", &TControl::Top, &TControl::SetTop),
        SizeProp("Width", &TControl::Width, &TControl::SetWidth),
        SizeProp("Height", &TControl::Height, &TControl::SetHeight),
        Prop("Align", &TControl::Align, &TControl::SetAlign, alNone),
        Prop("Caption", &TControl::Caption, &TControl::SetCaption),
        color,
        Prop("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false),
        font,
        Prop("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true),
        Prop("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault).Idents(&CursorIdents),
        Prop("Hint", &TControl::Hint, &TControl::SetHint),
        PopupMenuProp(),
        Prop("Visible", &TControl::Visible, &TControl::SetVisible, true),
        Prop("Enabled", &TControl::Enabled, &TControl::SetEnabled, true),
        Prop("OnClick", &TControl::OnClick),
        Prop("OnDblClick", &TControl::OnDblClick),
        Prop("OnMouseDown", &TControl::OnMouseDown),
        Prop("OnMouseUp", &TControl::OnMouseUp),
        Prop("OnMouseMove", &TControl::OnMouseMove),
        Prop("OnResize", &TControl::OnResize),
    });
  }();
  return info;
}

const TClassInfo& TWinControl::StaticClassInfo() {
  static const TClassInfo info = [] {
    // Not for forms: a form is in no tab order.
    TPropInfo tabOrder = Prop("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder);
    // For a button the cast gives null and the value is stored; for a form it is left out.
    tabOrder.IsStored = [](TPersistent* o) { return !dynamic_cast<TCustomForm*>(o); };
    TPropInfo tabStop = Prop("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
    // This copies the test as it is now, so it has to come after the assignment to
    // tabOrder.IsStored.
    tabStop.IsStored = tabOrder.IsStored;
    return MakeClassInfo<TWinControl, TControl>({
        tabOrder,
        tabStop,
        Prop("ImeMode", &TWinControl::ImeMode, &TWinControl::SetImeMode, imDontCare),
        Prop("ImeName", &TWinControl::ImeName, &TWinControl::SetImeName),
        Prop("OnEnter", &TWinControl::OnEnter),
        Prop("OnExit", &TWinControl::OnExit),
        Prop("OnKeyDown", &TWinControl::OnKeyDown),
        Prop("OnKeyPress", &TWinControl::OnKeyPress),
        Prop("OnKeyUp", &TWinControl::OnKeyUp),
    });
  }();
  return info;
}

const TClassInfo& TGraphicControl::StaticClassInfo() {
  // Adds no property, but descendants such as TBevel name this class as their parent and reach
  // TControl's properties through it.
  static const TClassInfo info = MakeClassInfo<TGraphicControl, TControl>({});
  return info;
}

const TClassInfo& TCustomControl::StaticClassInfo() {
  // The same kind of link for windowed controls: TPanel leads to TCustomPanel, then here, then to
  // TWinControl.
  static const TClassInfo info = MakeClassInfo<TCustomControl, TWinControl>({});
  return info;
}

const TClassInfo& TCustomForm::StaticClassInfo() {
  // ClientWidth and ClientHeight are members of TControl but are listed for forms alone, since a
  // form does not store Width and Height. A set such as BorderIcons is a bit mask with bit 1u << e
  // for element e, so its default is three bits joined by or.
  static const TClassInfo info = MakeClassInfo<TCustomForm, TWinControl>({
      Prop("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth),
      Prop("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight),
      Prop("Position", &TCustomForm::Position, &TCustomForm::SetPosition, poDesigned),
      Prop("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, bsSizeable),
      SetProp<TBorderIcon>("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
                           (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize)),
      Prop("AutoSize", &TCustomForm::AutoSize, &TCustomForm::SetAutoSize, false),
      Prop("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder, false),
      Prop("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview, false),
      Prop("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch),
      Prop("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight),
      Prop("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl),
      Prop("OnCreate", &TCustomForm::OnCreate),
      Prop("OnDestroy", &TCustomForm::OnDestroy),
      Prop("OnShow", &TCustomForm::OnShow),
      Prop("OnHide", &TCustomForm::OnHide),
      Prop("OnClose", &TCustomForm::OnClose),
      Prop("OnCloseQuery", &TCustomForm::OnCloseQuery),
      Prop("OnActivate", &TCustomForm::OnActivate),
      Prop("OnDeactivate", &TCustomForm::OnDeactivate),
  });
  return info;
}

const TClassInfo& TForm::StaticClassInfo() {
  // Everything a form publishes comes from TCustomForm.
  static const TClassInfo info = MakeClassInfo<TForm, TCustomForm>({});
  return info;
}

const TClassInfo& TApplication::StaticClassInfo() {
  // The parent here is TComponent, so none of the control properties apply; the same goes for
  // TScreen.
  static const TClassInfo info = MakeClassInfo<TApplication, TComponent>({});
  return info;
}

const TClassInfo& TScreen::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TScreen, TComponent>({});
  return info;
}

