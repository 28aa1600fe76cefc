// TControl: bounds, parent, visibility, text, colour and font, and the message path.
#include "controls.h"

#include <algorithm>

#include "bridge.h"
#include "forms.h"

namespace {

TPopupMenuHooks& PopupHooks() {
  static TPopupMenuHooks hooks;
  return hooks;
}

}  // namespace

void SetPopupMenuHooks(const TPopupMenuHooks& Hooks) { PopupHooks() = Hooks; }
TPopupMenuHooks GetPopupMenuHooks() { return PopupHooks(); }

TComponent* PopupMenuComponent(TPopupMenu* Menu) {
  return Menu && PopupHooks().AsComponent ? PopupHooks().AsComponent(Menu) : nullptr;
}

TPopupMenu* PopupMenuFromComponent(TComponent* Component) {
  return Component && PopupHooks().FromComponent ? PopupHooks().FromComponent(Component) : nullptr;
}

// The system cancels the modes (a capture) before a menu takes the pointer.
bool PopupMenuAt(TPopupMenu* Menu, TControl* Control, int ScreenX, int ScreenY) {
  if (!Menu || !PopupHooks().Popup) return false;
  CancelModes();
  return PopupHooks().Popup(Menu, Control, ScreenX, ScreenY);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(new TFont) {
  Application->Initialize();  // widgets need the Qt application
  FFont->OnChange = [this](TObject* Sender) { FontChanged(Sender); };
  BindPlainWidget(this);
}

TControl::~TControl() {
  SetComponentStateFlag(csDestroying, true);
  DetachWidget(this);
  ForgetControl(this);
  if (FPopupMenu) SetPopupMenu(nullptr);
  if (FParent) FParent->RemoveControl(this);
  ReleaseWidget(this);
  delete FFont;
}

// --- Bounds ------------------------------------------------------------------------

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // No window is larger than the toolkit's largest, nor further away: so that every
  // sum of a position and a size stays an int, whatever a form resource stores.
  constexpr int kLargest = (1 << 24) - 1;
  ALeft = std::clamp(ALeft, -kLargest, kLargest);
  ATop = std::clamp(ATop, -kLargest, kLargest);
  AWidth = std::clamp(AWidth, 0, kLargest);
  AHeight = std::clamp(AHeight, 0, kLargest);
  bool moved = ALeft != FLeft || ATop != FTop;
  bool sized = AWidth != FWidth || AHeight != FHeight;
  if (!moved && !sized) return;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  ApplyGeometry();
  if (sized) {
    if (auto* win = dynamic_cast<TWinControl*>(this)) win->Realign();
    if (!(ComponentState() & csLoading)) Resize();
  }
  RequestAlign();
}

void TControl::ApplyGeometry() { ApplyWidgetGeometry(this, FLeft, FTop, FWidth, FHeight); }

TRect TControl::ClientRect() const {
  TPoint size = WidgetClientSize(this);
  return Rect(0, 0, size.X, size.Y);
}

void TControl::SetClientWidth(int Value) { SetClientSize(Value, ClientHeight()); }
void TControl::SetClientHeight(int Value) { SetClientSize(ClientWidth(), Value); }

void TControl::SetClientSize(int AWidth, int AHeight) {
  TRect client = ClientRect();
  SetBounds(FLeft, FTop, FWidth - client.Right + AWidth, FHeight - client.Bottom + AHeight);
}

TPoint TControl::ClientOrigin() const { return WidgetClientOrigin(this); }

TPoint TControl::ClientToScreen(const TPoint& P) const {
  TPoint o = ClientOrigin();
  return {P.X + o.X, P.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& P) const {
  TPoint o = ClientOrigin();
  return {P.X - o.X, P.Y - o.Y};
}

void TControl::SetAlign(TAlign Value) {
  if (FAlign == Value) return;
  FAlign = Value;
  RequestAlign();
}

void TControl::RequestAlign() {
  if (FParent && (FAlign != alNone || !FVisible)) FParent->AlignControl(this);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

// --- Parent and visibility -----------------------------------------------------------

void TControl::SetParent(TWinControl* AParent) {
  if (FParent == AParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (FParent) FParent->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
  if (auto* win = dynamic_cast<TWinControl*>(Value)) SetParent(win);
}

void TControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  Perform(CM_SHOWINGCHANGED, Value, 0);  // a form's OnShow comes before it appears
  ApplyVisibility();
  Perform(CM_VISIBLECHANGED, Value, 0);
  if (FParent) FParent->AlignControl(this);
}

void TControl::ApplyVisibility() { ApplyWidgetVisibility(this, FVisible); }

bool TControl::Showing() const { return WidgetShowing(this); }

void TControl::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  ApplyEnabled(this, Value);
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

// --- Text, colour, font, cursor --------------------------------------------------------

void TControl::SetText(const AnsiString& Value) {
  if (GetText() == Value) return;
  RealSetText(Value);
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::RealSetText(const AnsiString& Value) {
  FText = Value;
  ApplyWindowTitle(this, Value);
}

void TControl::SetColor(TColor Value) {
  if (FColor == Value && !FParentColor) return;
  FColor = Value;
  FParentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value) {
  if (FParentColor == Value) return;
  FParentColor = Value;
  if (Value && FParent) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::SetFont(TFont* Value) { FFont->Assign(Value); }

void TControl::SetParentFont(bool Value) {
  if (FParentFont == Value) return;
  FParentFont = Value;
  if (Value && FParent) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::FontChanged(TObject*) {
  if (!FInParentFontChange) FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::CMColorChanged(TMessage&) {
  ApplyColor(this);
  Invalidate();
}

void TControl::CMFontChanged(TMessage&) {
  ApplyFont(this);
  Invalidate();
}

void TControl::CMParentColorChanged(TMessage&) {
  if (!FParentColor || !FParent) return;
  FColor = FParent->Color();
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::CMParentFontChanged(TMessage&) {
  if (!FParentFont || !FParent) return;
  FInParentFontChange = true;
  FFont->Assign(FParent->Font());
  FInParentFontChange = false;
}

void TControl::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  ApplyCursor(this, Value);
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
  if (FPopupMenu == Value) return;
  if (TComponent* old = PopupMenuComponent(FPopupMenu)) RemoveFreeNotification(old);
  FPopupMenu = Value;
  if (TComponent* menu = PopupMenuComponent(Value)) FreeNotification(menu);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && FPopupMenu && AComponent == PopupMenuComponent(FPopupMenu))
    FPopupMenu = nullptr;
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (FParent) {
    if (FParentColor) Perform(CM_PARENTCOLORCHANGED, 0, 0);
    if (FParentFont) Perform(CM_PARENTFONTCHANGED, 0, 0);
  }
  RequestAlign();
}

// --- Painting -----------------------------------------------------------------------------

void TControl::Invalidate() { InvalidateWidget(this, false); }

void TControl::Update() { InvalidateWidget(this, true); }

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() { RestackWidget(this, true); }

void TControl::SendToBack() { RestackWidget(this, false); }

// --- The message path -----------------------------------------------------------------

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m = MakeMessage(Msg, WParam, LParam);
  WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& Message) {
  // A control without double clicks sees the second press as a press.
  if (!(FControlStyle & csDoubleClicks)) {
    if (Message.Msg == WM_LBUTTONDBLCLK) Message.Msg = WM_LBUTTONDOWN;
    else if (Message.Msg == WM_RBUTTONDBLCLK) Message.Msg = WM_RBUTTONDOWN;
    else if (Message.Msg == WM_MBUTTONDBLCLK) Message.Msg = WM_MBUTTONDOWN;
  }
  Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
    case WM_MOUSEMOVE:
      WMMouse(Message);
      return;
    case WM_CONTEXTMENU: WMContextMenu(Message); return;
    case WM_SETTEXT: WMSetText(Message); return;
    case WM_GETTEXT: WMGetText(Message); return;
    case WM_GETTEXTLENGTH: Message.Result = static_cast<LRESULT>(GetText().size()); return;
    case WM_CANCELMODE: WMCancelMode(Message); return;
    case WM_SETCURSOR: WMSetCursor(Message); return;
    case WM_SIZE: WMSize(Message); return;
    case WM_MOVE: WMMove(Message); return;
    case CM_COLORCHANGED: CMColorChanged(Message); return;
    case CM_FONTCHANGED: CMFontChanged(Message); return;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(Message); return;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); return;
    default: DefaultHandler(Message);
  }
}

void TControl::DefaultHandler(TMessage& Message) { NativeDefault(this, Message); }

void TControl::WMSetText(TMessage& Message) {
  const char* text = reinterpret_cast<const char*>(Message.LParam);
  AnsiString value = text ? text : "";
  if (GetText() != value) {
    RealSetText(value);
    Perform(CM_TEXTCHANGED, 0, 0);
  }
  Message.Result = 1;
}

void TControl::WMGetText(TMessage& Message) {
  char* buffer = reinterpret_cast<char*>(Message.LParam);
  std::size_t size = Message.WParam;
  if (!buffer || size == 0) {
    Message.Result = 0;
    return;
  }
  AnsiString text = GetText();
  std::size_t n = CharBoundaryAtOrBefore(text, size - 1);
  text.copy(buffer, n);
  buffer[n] = '\0';
  Message.Result = static_cast<LRESULT>(n);
}

void TControl::WMSetCursor(TMessage& Message) {
  if (FCursor != crDefault) {
    ApplyCursor(this, FCursor);
    Message.Result = 1;
    return;
  }
  DefaultHandler(Message);
}

// The widget changed size or place by itself (the user sized the window).
void TControl::WMSize(TMessage& Message) {
  DefaultHandler(Message);
  TPoint outer = WidgetOuterSize(this);
  if (outer.X == FWidth && outer.Y == FHeight) return;
  FWidth = outer.X;
  FHeight = outer.Y;
  if (auto* win = dynamic_cast<TWinControl*>(this)) win->Realign();
  if (!(ComponentState() & csLoading)) Resize();
}

void TControl::WMMove(TMessage& Message) {
  DefaultHandler(Message);
  TPoint pos = WidgetPosition(this);
  FLeft = pos.X;
  FTop = pos.Y;
}

// --- TGraphicControl, TCustomControl ----------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(new TCanvas) {}

TGraphicControl::~TGraphicControl() { delete FCanvas; }

void TGraphicControl::Dispatch(TMessage& Message) {
  if (Message.Msg != WM_PAINT) {
    TControl::Dispatch(Message);
    return;
  }
  HDC dc = Message.WParam ? reinterpret_cast<HDC>(Message.WParam) : PaintDC(this);
  if (!dc) return;
  if (dc == FCanvas) {
    Paint();
    return;
  }
  PaintOnDC(*FCanvas, dc, [this] { Paint(); });
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(new TCanvas) {}

TCustomControl::~TCustomControl() { delete FCanvas; }

void TCustomControl::PaintWindow(HDC DC) {
  if (DC) PaintOnDC(*FCanvas, DC, [this] { Paint(); });
}
