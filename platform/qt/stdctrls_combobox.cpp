// TCustomComboBox and TComboBox: the drop-down list, its items and its choices.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

#include "qtbridge.h"
#include "stdctrls_qt.h"
#include "stdctrls.h"
#include "sysutils.h"

namespace {

// Implements the combo box on a QComboBox, which is the only store of the items, their objects and
// the choice. The string list is a thin view that reaches the widget through its control on each
// call, so it can be used only once the widget is bound. Change runs for the user's choices and
// typing, and not when code sets the index or the text. The style decides whether there is a line
// edit, and with it where the text is read from and written to.
QComboBox* ComboOf(const TCustomComboBox* Combo) { return static_cast<QComboBox*>(Combo->Widget()); }

// The combo box's items, kept in its widget; each item's object rides in its data.
class TComboBoxStrings : public TStrings {
 public:
  explicit TComboBoxStrings(TCustomComboBox* Combo) : FCombo(Combo) {}

  int Count() const override { return Combo()->count(); }

  int Add(const AnsiString& S) override {
    // A sorted list places the new item itself; otherwise it goes to the end.
    const int index = FCombo->Sorted() ? SortedIndex(S) : Count();
    Insert(index, S);
    return index;
  }

  void Insert(int Index, const AnsiString& S) override {
    // Index may equal Count(), which appends. The other methods use CheckIndex, where Count() is
    // already out of range.
    if (Index < 0 || Index > Count()) Error(Index);
    // A drop-down list shows nothing until an item is chosen, as the system's does.
    const int current = Combo()->currentIndex();
    Combo()->insertItem(Index, AnsiToQString(S));
    // Qt chooses the first item put into an empty combo box by itself; this takes that choice
    // back.
    if (current < 0) Combo()->setCurrentIndex(-1);
  }

  // Taking the chosen item away leaves nothing chosen.
  void Delete(int Index) override {
    CheckIndex(Index);
    // Asked before the removal, because Qt then moves the choice to a neighbouring item and the
    // index no longer tells.
    const bool current = Combo()->currentIndex() == Index;
    Combo()->removeItem(Index);
    if (current) Combo()->setCurrentIndex(-1);
  }

  // Goes through the control, which empties the line edit as well as the items.
  void Clear() override { FCombo->Clear(); }

 protected:
  AnsiString Get(int Index) const override {
    CheckIndex(Index);
    return QStringToAnsi(Combo()->itemText(Index));
  }
  void Put(int Index, const AnsiString& S) override {
    CheckIndex(Index);
    Combo()->setItemText(Index, AnsiToQString(S));
  }
  TObject* GetObject(int Index) const override {
    CheckIndex(Index);
    // The pointer is kept as an integer in the item's data. An item without data yields 0 and so a
    // null pointer.
    return reinterpret_cast<TObject*>(Combo()->itemData(Index).value<quintptr>());
  }
  void PutObject(int Index, TObject* O) override {
    CheckIndex(Index);
    // Only the address is stored, so removing an item does not delete its object.
    Combo()->setItemData(Index, QVariant::fromValue(reinterpret_cast<quintptr>(O)));
  }

 private:
  QComboBox* Combo() const { return ComboOf(FCombo); }
  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) Error(Index);
  }

  TCustomComboBox* FCombo;
};

}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TComboBoxStrings>(this)) {
  SetControlStyle(csSetCaption | csDoubleClicks | csFixedHeight);
  QComboBox* combo = BindWidget<QComboBox>(this);
  // Only the user's choices: the mouse, the wheel, the arrow keys.
  QObject::connect(combo, &QComboBox::activated, combo, [this] { Guarded([this] { Change(); }); });
  SetBounds(Left(), Top(), 145, 21);
  SetTabStop(true);
  // A new QComboBox has no line edit, so this call makes it editable and connects the typing.
  SetStyle(csDropDown);
  SetDropDownCount(FDropDownCount);
}

// The lambdas on the widget's signals hold this pointer, so they are cut before the control is
// gone.
TCustomComboBox::~TCustomComboBox() { DisconnectControlSignals(Widget()); }

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
  FStyle = Value;
  QComboBox* combo = ComboOf(this);
  const bool editable = Value != csDropDownList;
  // Styles that differ only in look need no change to the widget. Returning here also keeps the
  // present line edit from being connected twice, which would call Change twice for each edit.
  if (combo->isEditable() == editable) return;
  const int current = combo->currentIndex();
  combo->setEditable(editable);
  if (editable) {
    // Otherwise Qt would add the typed text to the items when the user presses Enter.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // textEdited comes only from the user's typing, not from setText, so RealSetText does not lead
    // to Change. Each switch to an editable style makes a new line edit, which needs its own
    // connection.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                     [this] { Guarded([this] { Change(); }); });
  }
  combo->setCurrentIndex(current);
}

int TCustomComboBox::ItemIndex() const { return ComboOf(this)->currentIndex(); }

void TCustomComboBox::SetItemIndex(int Value) {
  QComboBox* combo = ComboOf(this);
  // An index out of range clears the choice: with three items, 3 becomes -1. No activated signal
  // follows, so Change is not called.
  combo->setCurrentIndex(Value >= 0 && Value < combo->count() ? Value : -1);
}

void TCustomComboBox::SetDropDownCount(int Value) {
  FDropDownCount = Value;
  // The property keeps the value as given, but the widget shows at least one row: 0 becomes 1.
  ComboOf(this)->setMaxVisibleItems(Value > 0 ? Value : 1);
}

int TCustomComboBox::ItemHeight() const { return QFontMetrics(ComboOf(this)->font()).height(); }

void TCustomComboBox::SetSorted(bool Value) {
  if (FSorted == Value) return;
  FSorted = Value;
  // Sorts the items already there; an item's object moves with it, being part of its data.
  // Switching the property off leaves the order as it is.
  if (Value) ComboOf(this)->model()->sort(0);
}

bool TCustomComboBox::DroppedDown() const { return ComboOf(this)->view()->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool Value) {
  if (Value) ComboOf(this)->showPopup();
  else ComboOf(this)->hidePopup();
}

void TCustomComboBox::Clear() {
  ComboOf(this)->clear();
  // A drop-down list has no line edit, and the pointer is then null.
  if (QLineEdit* edit = ComboOf(this)->lineEdit()) edit->clear();
}

AnsiString TCustomComboBox::GetText() const {
  QComboBox* combo = ComboOf(this);
  // The text of an editable box may be none of its items, so it is read from the line edit.
  return QStringToAnsi(combo->isEditable() ? combo->lineEdit()->text() : combo->currentText());
}

// A drop-down list can only show one of its items: the first equal to the text.
void TCustomComboBox::RealSetText(const AnsiString& Value) {
  QComboBox* combo = ComboOf(this);
  if (combo->isEditable()) {
    combo->lineEdit()->setText(AnsiToQString(Value));
    return;
  }
  const int index = FItems->IndexOf(Value);
  // A text that matches no item leaves the choice unchanged.
  if (index >= 0) combo->setCurrentIndex(index);
}

void TCustomComboBox::DefaultHandler(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    // While the list is open the combo box also asks for all keys, so that Enter and Esc can act
    // on the list and not on the form's buttons. The general answer for combo boxes does not look
    // at the list, hence the case of its own.
    Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (DroppedDown() ? DLGC_WANTALLKEYS : 0);
    return;
  }
  TWinControl::DefaultHandler(Message);
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TCustomComboBox::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCustomComboBox, TWinControl>({});
  return info;
}

const TClassInfo& TComboBox::StaticClassInfo() {
  using C = TCustomComboBox;
  // Built once, on the first call. The accessors belong to TCustomComboBox, so Prop names that
  // class.
  static const TClassInfo info = MakeClassInfo<TComboBox, TCustomComboBox>({
      Prop<C>("Style", &C::Style, &C::SetStyle, csDropDown),
      Prop<C>("DropDownCount", &C::DropDownCount, &C::SetDropDownCount, 8),
      Prop<C>("ItemHeight", &C::ItemHeight, &C::SetItemHeight, 16),
      Prop<C>("Sorted", &C::Sorted, &C::SetSorted, false),
      Prop<C>("Text", &C::Text, &C::SetText),
      Prop<C>("Items", &C::Items),
      Prop<C>("OnChange", &C::OnChange),
  });
  return info;
}
