// Controls: the class library's TControl / TWinControl on Qt widgets: bounds and Align
// layout, parent and children, visibility, colour and font with their Parent flags,
// focus, mouse capture, cancel mode, popup menus and the message path
//   Qt event -> WndProc -> Dispatch -> DefaultHandler -> the native default
// (the widget's own handling of the original event).
//
// How a widget class binds its Qt widget and receives messages (stdctrls.h / .cpp):
//
//   class TEdit : public TWinControl {
//     QUILLET_CLASS(TEdit)            // published properties: typinfo.h
//    public:
//     explicit TEdit(TComponent* AOwner);
//     TNotifyEvent OnChange;
//    protected:
//     void Dispatch(TMessage& Message) override;
//     AnsiString GetText() const override;             // the text lives in the widget
//     void RealSetText(const AnsiString& Value) override;
//    private:
//     void WMChar(TMessage& Message);
//   };
//
//   // qt/stdctrls.cpp (the Qt side: may include Qt and the private qtbridge.h)
//   TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
//     QLineEdit* e = BindWidget<QLineEdit>(this);     // the control now sits on it
//     SetBounds(Left(), Top(), 121, 21);
//     // Widget signals call the class-library side through Guarded, which shows an
//     // escaping exception the way the application does:
//     QObject::connect(e, &QLineEdit::textEdited, e, [this] { Guarded([this] {
//       if (OnChange) OnChange(this); }); });
//   }
//   void TEdit::Dispatch(TMessage& Message) {        // a per-class message table
//     switch (Message.Msg) {
//       case WM_CHAR: WMChar(Message); return;
//       default: TWinControl::Dispatch(Message);       // the inherited handlers
//     }
//   }
//   void TEdit::WMChar(TMessage& Message) {
//     if (Message.CharCode() == '\t') return;          // swallowed: the edit never sees it
//     TWinControl::Dispatch(Message);                   // inherited: KeyPress, then the
//   }                                                   // QLineEdit inserts the character
//   AnsiString TEdit::GetText() const {
//     return QStringToAnsi(static_cast<QLineEdit*>(Widget())->text()); }
//
// Rules: a handler that does not call the inherited Dispatch stops the message there,
// native default included. WndProc sees every message first (override it to filter).
// Perform/SendMessage take the same path; where such a message reaches the native
// default the platform hands the widget a synthesised Qt event that is not translated
// again. Texts are AnsiString in the code page in force; convert at the Qt boundary.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "classes.h"
#include "graphics.h"
#include "messages.h"
#include "types.h"
#include "typinfo.h"

class QWidget;
class TWinControl;
class TCustomForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
QUILLET_ENUM_INFO(TAlign, "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient")

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// A set of these bits.
enum TShiftStateFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};
using TShiftState = unsigned;

// Input-method modes; only imDisable acts here (input methods off for the control).
enum TImeMode {
  imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata,
  imChinese, imSHanguel, imHanguel,
};
QUILLET_ENUM_INFO(TImeMode, "imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha",
                  "imAlpha", "imHira", "imSKata", "imKata", "imChinese", "imSHanguel",
                  "imHanguel")
using TImeName = AnsiString;

// The border of a window: forms use all, controls with a border bsNone and bsSingle.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
QUILLET_ENUM_INFO(TFormBorderStyle, "bsNone", "bsSingle", "bsSizeable", "bsDialog",
                  "bsToolWindow", "bsSizeToolWin")
using TBorderStyle = TFormBorderStyle;

using TCursor = short;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
// The names of the cursors, for the Cursor property.
extern const TIdentMap CursorIdents;

// What a control class does by default (a set of these bits).
enum TControlStyleFlag : unsigned {
  csAcceptsControls = 1,   // children may be placed on it in a form resource
  csCaptureMouse = 2,      // a left press captures the mouse until the release
  csClickEvents = 4,       // a left press and release inside it is a Click
  csFramed = 8,
  csSetCaption = 16,       // the component's name becomes its caption when named
  csOpaque = 32,
  csDoubleClicks = 64,     // a second press in time is a double click
  csFixedWidth = 128,
  csFixedHeight = 256,
  csNoStdEvents = 512,     // mouse and key messages do not fire the On... events
};
using TControlStyle = unsigned;

// Transient state of a control (a set of these bits).
enum TControlStateFlag : unsigned {
  csLButtonDown = 1,
  csClicked = 2,
  csFocusing = 4,
  csAlignmentNeeded = 8,
  csCreating = 16,
};
using TControlState = unsigned;

using Word = std::uint16_t;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// The menus unit makes popup menus known here, so that this unit needs no menus.
struct TPopupMenuHooks {
  // The menu as a component and back (destruction notices, form resources).
  TComponent* (*AsComponent)(TPopupMenu* Menu) = nullptr;
  TPopupMenu* (*FromComponent)(TComponent* Component) = nullptr;  // null: no menu
  // Opens Menu at a screen point for Control (its PopupComponent); false when the menu
  // does not pop up by itself (AutoPopup off), so the request goes on to the parent.
  bool (*Popup)(TPopupMenu* Menu, TControl* Control, int ScreenX, int ScreenY) = nullptr;
};
void SetPopupMenuHooks(const TPopupMenuHooks& Hooks);
TPopupMenuHooks GetPopupMenuHooks();

// A control: a rectangle of its parent, drawn by one Qt widget. Controls that are no
// window of their own (labels, bevels) still sit on a widget but never take the focus.
class TControl : public TComponent {
  QUILLET_CLASS(TControl)

 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // Bounds in the parent's client coordinates, pixels at 96 dpi.
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
  // The client area: (0, 0, ClientWidth, ClientHeight).
  virtual TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Right; }
  int ClientHeight() const { return ClientRect().Bottom; }
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);
  virtual void SetClientSize(int AWidth, int AHeight);
  TPoint ClientOrigin() const;  // the screen position of client point (0, 0)
  TPoint ClientToScreen(const TPoint& P) const;
  TPoint ScreenToClient(const TPoint& P) const;

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so are all its parents up to a shown form.
  bool Showing() const;
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);

  // Caption and Text are the same text: the control's window text.
  AnsiString Caption() const { return GetText(); }
  void SetCaption(const AnsiString& Value) { SetText(Value); }
  AnsiString Text() const { return GetText(); }
  void SetText(const AnsiString& Value);
  AnsiString Hint() const { return FHint; }
  void SetHint(const AnsiString& Value) { FHint = Value; }

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TFont* Font() const { return FFont; }
  void SetFont(TFont* Value);  // copies Value
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);

  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);

  // True while this control holds the mouse capture (SetCapture on its widget).
  bool MouseCapture() const;
  void SetMouseCapture(bool Value);

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
  TControlState ControlState() const { return FControlState; }
  void SetControlState(TControlState Value) { FControlState = Value; }

  void Invalidate();  // repaint later
  void Update();      // paint what is invalid now
  void Repaint();     // Invalidate + Update
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  // Sends a message down this control's path and returns its Result.
  LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
  // The first stop of every message; override to see or swallow messages.
  virtual void WndProc(TMessage& Message);
  // The per-class message handlers: a switch over Message.Msg that ends in the
  // inherited Dispatch; TControl's ends in DefaultHandler.
  virtual void Dispatch(TMessage& Message);
  // What no handler took: the native default of the control's widget.
  virtual void DefaultHandler(TMessage& Message);

  // The widget this control sits on (platform .cpp files only).
  QWidget* Widget() const { return FWidget; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // The platform's binding of the widget (qt/qtbridge_widget.cpp); not for use above
  // platform/.
  void AttachWidget(QWidget* W);

 protected:
  virtual void Click();     // fires OnClick
  virtual void DblClick();  // fires OnDblClick
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void Resize();  // after the size changed; fires OnResize
  // The popup menu for a context-menu request: PopupMenu by default.
  virtual TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  // Sends CM_CANCELMODE carrying Sender to the focused control of this control's form.
  void SendCancelMode(TControl* Sender);
  // Where the text lives: a field by default; a control whose widget holds the text
  // reads and writes the widget instead. SetText calls RealSetText, then CM_TEXTCHANGED.
  virtual AnsiString GetText() const { return FText; }
  virtual void RealSetText(const AnsiString& Value);
  // Asks the parent to lay its children out again (after a change of Align or bounds).
  void RequestAlign();
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

  // The message handlers of TControl, for derived handlers to call by name.
  void WMMouse(TMessage& Message);
  void WMContextMenu(TMessage& Message);
  void WMSetText(TMessage& Message);
  void WMGetText(TMessage& Message);
  void WMCancelMode(TMessage& Message);
  void WMSetCursor(TMessage& Message);
  void WMSize(TMessage& Message);
  void WMMove(TMessage& Message);
  void CMParentColorChanged(TMessage& Message);
  void CMParentFontChanged(TMessage& Message);
  void CMColorChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);

  TWinControl* FParent = nullptr;

 private:
  friend class TWinControl;
  void FontChanged(TObject* Sender);
  void ApplyGeometry();
  void ApplyVisibility();
  void ClickOnRelease(const TMessage& Message);

  QWidget* FWidget = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  AnsiString FText;
  AnsiString FHint;
  TColor FColor = clWindow;
  bool FParentColor = false;
  TFont* FFont = nullptr;
  bool FParentFont = true;
  TPopupMenu* FPopupMenu = nullptr;
  TCursor FCursor = crDefault;
  TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  TControlState FControlState = 0;
  bool FInParentFontChange = false;
};

// A control that is a window of its own: it has children, can take the focus and gets
// the keyboard.
class TWinControl : public TControl {
  QUILLET_CLASS(TWinControl)

 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int Index) const { return FControls.at(static_cast<std::size_t>(Index)); }
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(const TControl* Control) const;  // itself or a descendant
  // The visible child at a client point (the topmost), or nullptr.
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled) const;
  std::vector<TComponent*> GetChildren(TComponent* Root) const override;

  // Focus and the tab order among the windowed siblings.
  int TabOrder() const;
  void SetTabOrder(int Value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  virtual bool CanFocus() const;  // showing and enabled, up to its form
  bool Focused() const;           // has the keyboard focus
  virtual void SetFocus();
  // The windowed children in tab order, nested ones after their parents.
  void GetTabOrderList(std::vector<TWinControl*>& List) const;
  // Moves the focus from CurControl to the next (or previous) control in tab order.
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                               bool CheckParent) const;

  TImeMode ImeMode() const { return FImeMode; }
  void SetImeMode(TImeMode Value);
  TImeName ImeName() const { return FImeName; }
  void SetImeName(const TImeName& Value) { FImeName = Value; }

  // The window handle; asking for it creates the window (CreateWnd) on first use.
  HWND Handle();
  bool HandleAllocated() const { return FHandleAllocated; }
  void HandleNeeded();

  // Lays the aligned children out in the client area (AlignControls).
  void Realign();
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  // Sends Message to every child control.
  void Broadcast(TMessage& Message);
  // Sends Msg to every child (CM_PARENTFONTCHANGED and the like).
  void NotifyControls(UINT Msg);

  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

 protected:
  // Puts the children whose tab order the form resource stored at those places.
  void Loaded() override;
  // Key handlers: each fires its event; Key 0 afterwards stops the key (or character).
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void DoEnter();  // fires OnEnter: the focus came into this control
  virtual void DoExit();   // fires OnExit
  // Lays out the aligned children in Rect, which starts as the adjusted client area.
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // The part of the client area children are aligned in (inside borders and bevels).
  virtual void AdjustClientRect(TRect& Rect) const {}

  // The window's parameters, asked for when the window is made (HandleNeeded).
  struct TCreateParams {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    DWORD WindowClassStyle = 0;
    HWND WndParent = nullptr;
  };
  virtual void CreateParams(TCreateParams& Params);
  // Makes the window: applies CreateParams (a tool window that stays on top for
  // WS_EX_TOOLWINDOW | WS_EX_TOPMOST, ...) to the widget.
  virtual void CreateWnd();

  // Painting: WM_PAINT reaches PaintHandler, which calls PaintWindow with the device
  // context; TWinControl's PaintWindow lets the widget paint itself (native default).
  virtual void PaintWindow(HDC DC);
  void PaintHandler(TMessage& Message);

  // The message handlers of TWinControl, for derived handlers to call by name.
  void WMKeyDown(TMessage& Message);
  void WMKeyUp(TMessage& Message);
  void WMChar(TMessage& Message);
  void WMSetFocus(TMessage& Message);
  void WMKillFocus(TMessage& Message);
  void WMPaint(TMessage& Message) { PaintHandler(Message); }
  void CMEnter(TMessage& Message) { DoEnter(); }
  void CMExit(TMessage& Message) { DoExit(); }
  void CMDialogKey(TMessage& Message) { Broadcast(Message); }
  void CMChildKey(TMessage& Message);

 public:
  // The window procedure that ends in the widget's native default (CallWindowProc).
  static LRESULT DefWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

 private:
  friend class TControl;
  friend class TCustomForm;
  static TShiftState KeyDataToShiftState(LPARAM KeyData);
  // Lays the children out again because AControl changed: among children of one kind
  // that stand level, it comes first.
  void AlignControl(TControl* AControl);
  // Moves the control to that place among its siblings (the end when out of range).
  void UpdateTabOrder(int Value);

  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;  // windowed children in tab order
  // A tab order read from the form resource, applied when the parent has loaded: a
  // later sibling must not squeeze an earlier one out of its place.
  int FLoadedTabOrder = -1;
  bool FTabStop = false;
  TImeMode FImeMode = imDontCare;
  TImeName FImeName;
  bool FHandleAllocated = false;
  int FAlignLevel = 0;
  bool FAligning = false;
};

// The live windowed control of a handle, or nullptr (destroyed, or no window).
TWinControl* FindControl(HWND Handle);

// A control without a window of its own that paints itself on Canvas in Paint.
class TGraphicControl : public TControl {
  QUILLET_CLASS(TGraphicControl)

 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  TCanvas* Canvas() const { return FCanvas; }
  void Dispatch(TMessage& Message) override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas* FCanvas;
};

// A window that paints itself on Canvas in Paint (the grid, the panels).
class TCustomControl : public TWinControl {
  QUILLET_CLASS(TCustomControl)

 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  TCanvas* Canvas() const { return FCanvas; }

 protected:
  virtual void Paint() {}
  void PaintWindow(HDC DC) override;  // Paint on Canvas drawing into DC

 private:
  TCanvas* FCanvas;
};

// The shift state of the keys and mouse buttons held now (from the last input).
TShiftState KeyboardStateToShiftState();
