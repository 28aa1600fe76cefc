// The standard controls: labels, edits, memos, list boxes, combo boxes, radio buttons
// and push buttons, each on a Qt widget. Texts are AnsiString in the code page in force.
#pragma once

#include <memory>

#include "controls.h"
#include "forms.h"
#include "typinfo.h"

class TEditWidget;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
QUILLET_ENUM_INFO(TAlignment, "taLeftJustify", "taRightJustify", "taCenter")

enum TTextLayout { tlTop, tlCenter, tlBottom };
QUILLET_ENUM_INFO(TTextLayout, "tlTop", "tlCenter", "tlBottom")

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
QUILLET_ENUM_INFO(TScrollStyle, "ssNone", "ssHorizontal", "ssVertical", "ssBoth")

// --- Labels ------------------------------------------------------------------------------

// Text drawn on its parent; `&` underlines the next letter unless ShowAccelChar is off.
class TCustomLabel : public TGraphicControl {
  QUILLET_CLASS(TCustomLabel)

 public:
  explicit TCustomLabel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout Value);
  // Fits the bounds to the caption after each change of text or font.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool Value);
  // Leaves the parent's background visible behind the text.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);

  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void Loaded() override;
  void AdjustBounds();

 private:
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FAutoSize = true;
  bool FShowAccelChar = true;
  bool FTransparent = false;
  bool FWordWrap = false;
};

class TLabel : public TCustomLabel {
  QUILLET_CLASS(TLabel)

 public:
  explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
};

// --- Edits ---------------------------------------------------------------------------------

// One line of text (a QLineEdit), or many for the memo (a QPlainTextEdit). Positions
// and lengths count bytes of the code page in force, as the system's edit does; the
// edit-control messages (EM_GETSEL, EM_SETSEL, EM_SETRECTNP, ...) are its native default.
class TCustomEdit : public TWinControl {
  QUILLET_CLASS(TCustomEdit)

 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  bool ReadOnly() const;
  void SetReadOnly(bool Value);
  // The most bytes the user may enter; 0 for no limit.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);
  bool Modified() const;
  void SetModified(bool Value);
  // Selects all text when the focus comes by the keyboard.
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool Value) { FAutoSelect = Value; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);

  int SelStart() const;
  void SetSelStart(int Value);
  int SelLength() const;
  void SetSelLength(int Value);
  AnsiString SelText() const;
  void SetSelText(const AnsiString& Value);
  void SelectAll();
  void ClearSelection() { SetSelText(""); }
  void Clear() { SetText(""); }

  void DefaultHandler(TMessage& Message) override;

  TNotifyEvent OnChange;

 protected:
  // Fires OnChange; called for every change of the text, by the user or by code.
  virtual void Change();
  AnsiString GetText() const override;
  void RealSetText(const AnsiString& Value) override;
  void DoEnter() override;
  // After a subclass put the control on another edit widget (the memo's, the flat
  // edit's): takes that widget's edit operations and signals.
  void EditWidgetBound();
  TEditWidget* Edit() const { return FEdit.get(); }

 private:
  void EditMessage(TMessage& Message);

  std::unique_ptr<TEditWidget> FEdit;
  int FMaxLength = 0;
  bool FAutoSelect = true;
  TBorderStyle FBorderStyle = bsSingle;
};

class TEdit : public TCustomEdit {
  QUILLET_CLASS(TEdit)

 public:
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};

// Many lines. Text holds CR LF between lines; Lines gives them one by one.
class TCustomMemo : public TCustomEdit {
  QUILLET_CLASS(TCustomMemo)

 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  TStrings* Lines() const { return FLines.get(); }
  void SetLines(TStrings* Value) { FLines->Assign(Value); }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  // Enter inserts a line break; without it only Ctrl+Enter does.
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool Value) { FWantReturns = Value; }
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool Value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);

  void Dispatch(TMessage& Message) override;

 protected:
  void KeyPress(char& Key) override;

 private:
  std::unique_ptr<TStrings> FLines;
  bool FWordWrap = true;
  bool FWantReturns = true;
  bool FWantTabs = false;
  TScrollStyle FScrollBars = ssNone;
  TAlignment FAlignment = taLeftJustify;
};

class TMemo : public TCustomMemo {
  QUILLET_CLASS(TMemo)

 public:
  explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
};

// --- List boxes ------------------------------------------------------------------------------

// A list of text items (a QListWidget). OnClick reports the selection changes the user
// makes with the mouse or the keyboard, never those made by code. Its native default
// answers the list-box messages (LB_SELECTSTRING, LB_FINDSTRINGEXACT, ...).
class TCustomListBox : public TWinControl {
  QUILLET_CLASS(TCustomListBox)

 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* Value) { FItems->Assign(Value); }
  // The selected item (single selection) or the item with the caret (multiple); -1: none.
  int ItemIndex() const;
  void SetItemIndex(int Value);
  bool Selected(int Index) const;
  void SetSelected(int Index, bool Value);
  // The number of selected items; -1 for a single-selection list, as the system says.
  int SelCount() const;
  int TopIndex() const;
  void SetTopIndex(int Value);
  // Several items at once; with ExtendedSelect by Shift and Ctrl clicks, else each click
  // toggles. Switching keeps the items and, as far as the new mode allows, the selection.
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool Value);
  bool ExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool Value);
  // The height of an item row as the list draws it: it follows the font, and a height
  // set (which only lists drawn by their owner would take) changes nothing.
  int ItemHeight() const;
  void SetItemHeight(int Value);
  // Shows whole item rows only: the bounds stay as set, and what lies below the last
  // whole row shows no part of the next.
  bool IntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool Value);
  // Keeps the items sorted without regard to case.
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  void Clear() { FItems->Clear(); }
  // The item at a client point, or -1 (none there when Existing).
  int ItemAtPos(const TPoint& Pos, bool Existing) const;
  TRect ItemRect(int Index) const;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  // The system list's parameters: scroll bars, and the sunken edge for bsSingle. The
  // border the parameters ask for (the edge, a thin line, none) is the widget's frame.
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  friend class TListBoxStrings;
  class TSelectionByCode;
  void ApplySelectionMode();
  void ApplyFrame();
  void UpdateRowMargin();
  void ListMessage(TMessage& Message);
  int FindString(const AnsiString& S, WPARAM Start, bool Exact) const;
  void SelectionChanged();

  std::unique_ptr<TStrings> FItems;
  bool FMultiSelect = false;
  bool FExtendedSelect = true;
  bool FIntegralHeight = false;
  bool FSorted = false;
  TBorderStyle FBorderStyle = bsSingle;
  int FByCode = 0;  // selection changes under way that code made
};

class TListBox : public TCustomListBox {
  QUILLET_CLASS(TListBox)

 public:
  explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
};

// --- Combo boxes -------------------------------------------------------------------------------

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
QUILLET_ENUM_INFO(TComboBoxStyle, "csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                  "csOwnerDrawVariable")

// An edit line with a drop-down list (a QComboBox); csDropDownList has no edit line and
// shows the chosen item. OnChange fires for every choice the user makes, by the mouse,
// the wheel or the arrow keys, and for every edit of the edit line; not for code.
class TCustomComboBox : public TWinControl {
  QUILLET_CLASS(TCustomComboBox)

 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle Value);
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* Value) { FItems->Assign(Value); }
  int ItemIndex() const;
  void SetItemIndex(int Value);
  // The rows the drop-down list shows before it scrolls.
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int Value);
  // The height of a row of the list, which follows the font; a height set changes nothing.
  int ItemHeight() const;
  void SetItemHeight(int) {}
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  bool DroppedDown() const;
  void SetDroppedDown(bool Value);
  void Clear();

  void DefaultHandler(TMessage& Message) override;

  TNotifyEvent OnChange;

 protected:
  virtual void Change();
  AnsiString GetText() const override;
  void RealSetText(const AnsiString& Value) override;

 private:
  std::unique_ptr<TStrings> FItems;
  TComboBoxStyle FStyle = csDropDown;
  int FDropDownCount = 8;
  bool FSorted = false;
};

class TComboBox : public TCustomComboBox {
  QUILLET_CLASS(TComboBox)

 public:
  explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
};

// --- Buttons -----------------------------------------------------------------------------------

// A button of the system's (a QAbstractButton): the caption is the button's text, and
// Alt with the letter behind `&` clicks it at once.
class TButtonControl : public TWinControl {
  QUILLET_CLASS(TButtonControl)

 public:
  explicit TButtonControl(TComponent* AOwner);
  ~TButtonControl() override;

 protected:
  AnsiString GetText() const override;
  void RealSetText(const AnsiString& Value) override;
};

// A push button. Default: Enter in its form clicks it (unless another button has the
// focus); Cancel: Esc clicks it. A click hands ModalResult to the form, which ends its
// modal run when that is not 0.
class TButton : public TButtonControl {
  QUILLET_CLASS(TButton)

 public:
  explicit TButton(TComponent* AOwner);

  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }

  void Click() override;
  void Dispatch(TMessage& Message) override;

 protected:
  // After a subclass put the button on another widget (the flat-look button's).
  void ButtonWidgetBound();

 private:
  void CMDialogKey(TMessage& Message);

  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
};

// One of a set of choices: turning it on turns off the other radio buttons of its
// parent. OnClick fires when it turns on, by the user or by code, never when it turns
// off or is clicked while on.
class TRadioButton : public TButtonControl {
  QUILLET_CLASS(TRadioButton)

 public:
  explicit TRadioButton(TComponent* AOwner);

  bool Checked() const;
  void SetChecked(bool Value);
  // taRightJustify: the caption right of the button.
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);

 private:
  TAlignment FAlignment = taRightJustify;
};
