// TCustomListBox and TListBox: the items, the selection, the list-box messages.
#include <QFontMetrics>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <vector>

#include "qtbridge.h"
#include "stdctrls_qt.h"
#include "stdctrls.h"
#include "sysutils.h"

namespace {

// The list's widget: margins below the rows keep a partial row out of sight when the
// list shows whole rows only.
class TListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  using QAbstractScrollArea::setViewportMargins;
};

// Every row is as high as the font's characters, as the system's list draws them.
class TRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The height must match ItemHeight, which measures the list's font the same way; UpdateRowMargin
  // counts whole rows with that figure. The width is left to Qt.
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    return {QStyledItemDelegate::sizeHint(Option, Index).width(), QFontMetrics(Option.font).height()};
  }
};

// The cast is unchecked and relies on the constructor having bound a TListWidget.
TListWidget* ListOf(const TCustomListBox* List) { return static_cast<TListWidget*>(List->Widget()); }

}  // namespace

// Selection changes made by code, which OnClick does not report.
class TCustomListBox::TSelectionByCode {
 public:
  // A counter and not a flag, because these objects nest: SetSelected may hold one while another
  // method it calls makes its own. The const_cast lets a const list be given.
  explicit TSelectionByCode(const TCustomListBox* List)
      : FList(const_cast<TCustomListBox*>(List)) { ++FList->FByCode; }
  ~TSelectionByCode() { --FList->FByCode; }
  // A copy would lower the counter a second time.
  TSelectionByCode(const TSelectionByCode&) = delete;
  TSelectionByCode& operator=(const TSelectionByCode&) = delete;

 private:
  TCustomListBox* FList;
};

// The list box's items, kept in its widget; each item's object rides in its data. The
// texts are kept beside as the bytes they were given, so that reading and searching
// them converts nothing.
class TListBoxStrings : public TStrings {
 public:
  // Called while the list box is still being constructed and has no widget yet, so the pointer may
  // only be stored here.
  explicit TListBoxStrings(TCustomListBox* ListBox) : FListBox(ListBox) {}

  // Counts the kept texts, not the widget's rows; each method that changes one must change the
  // other in step.
  int Count() const override { return static_cast<int>(FTexts.size()); }

  int Add(const AnsiString& S) override {
    // A sorted list chooses the place itself, so the index returned need not be the last.
    const int index = FListBox->Sorted() ? SortedIndex(S) : Count();
    Insert(index, S);
    return index;
  }

  void Insert(int Index, const AnsiString& S) override {
    // An Index equal to Count() is valid and appends.
    if (Index < 0 || Index > Count()) Error(Index);
    // The widget may change its selection or current row as rows come and go; the counter keeps
    // that from being reported as a click.
    TCustomListBox::TSelectionByCode byCode(FListBox);
    List()->insertItem(Index, AnsiToQString(S));
    FTexts.insert(FTexts.begin() + Index, S);
  }

  void Delete(int Index) override {
    CheckIndex(Index);
    TCustomListBox::TSelectionByCode byCode(FListBox);
    // takeItem hands the item over to the caller, so it must be deleted here. The object whose
    // pointer rode in the item is not touched.
    delete List()->takeItem(Index);
    FTexts.erase(FTexts.begin() + Index);
  }

  void Clear() override {
    TCustomListBox::TSelectionByCode byCode(FListBox);
    List()->clear();
    FTexts.clear();
  }

  // An unsorted list takes another list's items in one go.
  void Assign(TPersistent* Source) override {
    auto* src = dynamic_cast<TStrings*>(Source);
    // The general way serves a source that is no string list and a sorted list, whose items must
    // each find their place. Assigning the list to itself must not get further either: Clear would
    // empty the source before it is read.
    if (!src || src == this || FListBox->Sorted()) {
      TStrings::Assign(Source);
      return;
    }
    BeginUpdate();
    Clear();
    const int n = src->Count();
    QStringList texts;
    texts.reserve(n);
    FTexts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      // Each text is kept as the source gave it and converted once for the widget.
      FTexts.push_back(src->Strings(i));
      texts.push_back(AnsiToQString(FTexts.back()));
    }
    {
      TCustomListBox::TSelectionByCode byCode(FListBox);
      // One call adds all rows. It has to precede the loop below, since PutObject writes into rows
      // that must exist.
      List()->addItems(texts);
    }
    // Null objects are skipped: a new row has no data and reads back as null anyway.
    for (int i = 0; i < n; ++i)
      if (TObject* o = src->Objects(i)) PutObject(i, o);
    EndUpdate();
  }

  // After the widget reordered its items.
  void Resync() {
    // The texts are read back from the widget in its new order. The objects need no such step, as
    // they moved with their items.
    FTexts.clear();
    for (int i = 0; i < List()->count(); ++i) FTexts.push_back(QStringToAnsi(List()->item(i)->text()));
  }

  // Does not check Index; FindString, which uses it for speed, stays within Count().
  const AnsiString& Text(int Index) const { return FTexts[static_cast<std::size_t>(Index)]; }

 protected:
  AnsiString Get(int Index) const override {
    CheckIndex(Index);
    return FTexts[static_cast<std::size_t>(Index)];
  }
  void Put(int Index, const AnsiString& S) override {
    CheckIndex(Index);
    List()->item(Index)->setText(AnsiToQString(S));
    // Both copies change together, or the list would show one text and searches would find
    // another.
    FTexts[static_cast<std::size_t>(Index)] = S;
  }
  TObject* GetObject(int Index) const override {
    CheckIndex(Index);
    // The pointer is stored as an integer of the same size. A row without data gives 0, hence
    // null.
    return reinterpret_cast<TObject*>(List()->item(Index)->data(Qt::UserRole).value<quintptr>());
  }
  void PutObject(int Index, TObject* O) override {
    CheckIndex(Index);
    List()->item(Index)->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(O)));
  }
  // Painting is held back while an update runs, so a long series of changes is drawn once at the
  // end.
  void SetUpdateState(bool Updating) override { List()->setUpdatesEnabled(!Updating); }

 private:
  TListWidget* List() const { return ListOf(FListBox); }
  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) Error(Index);
  }

  TCustomListBox* FListBox;
  // The text at an index belongs to the widget's row of the same number.
  std::vector<AnsiString> FTexts;
};

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TListBoxStrings>(this)) {
  SetControlStyle(csSetCaption | csDoubleClicks | csOpaque);
  TListWidget* list = BindWidget<TListWidget>(this);
  // The delegate's parent is the list, which deletes it.
  list->setItemDelegate(new TRowDelegate(list));
  // Lets Qt measure one row and take the others to be alike, which holds because the delegate
  // gives every row the font's height.
  list->setUniformItemSizes(true);
  // The system's list scrolls up and down only; a text wider than the list is cut.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] { SelectionChanged(); });
  SetBounds(Left(), Top(), 121, 97);
  SetTabStop(true);
  // This call and the next work on the widget, so they must follow BindWidget.
  ApplySelectionMode();
  ApplyFrame();
}

// The selection handler captures this, so it is cut off before the control's members go.
TCustomListBox::~TCustomListBox() { DisconnectControlSignals(Widget()); }

void TCustomListBox::SelectionChanged() {
  // A click is reported only for a change the user made: not while a TSelectionByCode exists, nor
  // while the control is being loaded or destroyed.
  if (FByCode == 0 && !(ComponentState() & (csLoading | csDestroying))) Guarded([this] { Click(); });
}

int TCustomListBox::ItemIndex() const {
  TListWidget* list = ListOf(this);
  // With multiple selection this is the row with the caret, selected or not. Otherwise it is the
  // selected row, and -1 when none is, even if the widget still has a current row.
  if (FMultiSelect) return list->currentRow();
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

void TCustomListBox::SetItemIndex(int Value) {
  TListWidget* list = ListOf(this);
  TSelectionByCode byCode(this);
  if (Value < 0 || Value >= list->count()) {
    // An index outside the list, such as -1, takes away a single selection but leaves a multiple
    // one as it is.
    if (!FMultiSelect) list->clearSelection();
    return;
  }
  if (FMultiSelect) {
    // NoUpdate moves the caret alone; the selected rows stay selected.
    list->setCurrentRow(Value, QItemSelectionModel::NoUpdate);
  } else {
    list->setCurrentRow(Value, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(Value));
  }
}

bool TCustomListBox::Selected(int Index) const {
  TListWidget* list = ListOf(this);
  if (Index < 0 || Index >= list->count())
    throw EListError(Format("List index out of bounds (%d)", Index));
  return list->item(Index)->isSelected();
}

void TCustomListBox::SetSelected(int Index, bool Value) {
  TListWidget* list = ListOf(this);
  if (Index < 0 || Index >= list->count())
    throw EListError(Format("List index out of bounds (%d)", Index));
  if (FMultiSelect) {
    TSelectionByCode byCode(this);
    list->item(Index)->setSelected(Value);
  } else if (Value) {
    SetItemIndex(Index);
  } else if (ItemIndex() == Index) {
    // Reached only when Index is the selected row; clearing any other row in a single-selection
    // list changes nothing.
    SetItemIndex(-1);
  }
}

int TCustomListBox::SelCount() const {
  // A single-selection list has no count to give and answers -1, even with a row selected.
  return FMultiSelect ? static_cast<int>(ListOf(this)->selectedItems().size()) : -1;
}

int TCustomListBox::TopIndex() const {
  // Takes the row under a point just inside the top left corner of the viewport. An empty list has
  // none there and gives 0.
  const QModelIndex top = ListOf(this)->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : 0;
}

void TCustomListBox::SetTopIndex(int Value) {
  TListWidget* list = ListOf(this);
  // item() returns null for a row that does not exist, so an index out of range scrolls nothing.
  if (QListWidgetItem* item = list->item(Value))
    list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void TCustomListBox::SetMultiSelect(bool Value) {
  if (FMultiSelect == Value) return;
  FMultiSelect = Value;
  ApplySelectionMode();
}

void TCustomListBox::SetExtendedSelect(bool Value) {
  if (FExtendedSelect == Value) return;
  FExtendedSelect = Value;
  ApplySelectionMode();
}

// A single-selection list keeps one of the selected items: the one with the caret when
// it is selected, else the first.
void TCustomListBox::ApplySelectionMode() {
  TListWidget* list = ListOf(this);
  TSelectionByCode byCode(this);
  list->setSelectionMode(!FMultiSelect   ? QAbstractItemView::SingleSelection
                         : FExtendedSelect ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::MultiSelection);
  // Several rows may stay selected here; only a change to single selection has to reduce them.
  if (FMultiSelect) return;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.size() <= 1) return;
  // With rows 1, 3 and 5 selected and the caret on 3, row 3 stays. With the caret on row 2, which
  // is not selected, the first entry of the selection stays.
  QListWidgetItem* keep = list->currentItem() && list->currentItem()->isSelected()
                              ? list->currentItem()
                              : selected.first();
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i) == keep) {
      list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
      break;
    }
  }
}

int TCustomListBox::ItemHeight() const { return QFontMetrics(ListOf(this)->font()).height(); }

// Rows take their height from the font, so a value given here changes nothing.
void TCustomListBox::SetItemHeight(int) {}

void TCustomListBox::SetIntegralHeight(bool Value) {
  FIntegralHeight = Value;
  UpdateRowMargin();
}

void TCustomListBox::SetSorted(bool Value) {
  if (FSorted == Value) return;
  FSorted = Value;
  // Turning sorting off leaves the rows in the order they have.
  if (!Value) return;
  TSelectionByCode byCode(this);
  ListOf(this)->sortItems();
  // sortItems moved only the widget's rows. Without this step an index would name one text in the
  // widget and another in the kept texts.
  static_cast<TListBoxStrings*>(FItems.get())->Resync();
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value;
  ApplyFrame();
}

void TCustomListBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style |= WS_HSCROLL | WS_VSCROLL;
  // ApplyFrame reads this bit back, so the border style reaches the widget through the window
  // styles, and a descendant that changes them changes the frame too.
  if (FBorderStyle == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::CreateWnd() {
  TWinControl::CreateWnd();
  // The constructor's own call could not reach a descendant's CreateParams, so the frame is worked
  // out again here.
  ApplyFrame();
}

// The sunken edge of the system's list, a thin line for a plain border, or nothing.
void TCustomListBox::ApplyFrame() {
  // These parameters serve only to learn the styles; no window is made from them.
  TCreateParams params;
  CreateParams(params);
  TListWidget* list = ListOf(this);
  if (params.ExStyle & WS_EX_CLIENTEDGE) {
    list->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  } else if (params.Style & WS_BORDER) {
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setLineWidth(1);
  } else {
    list->setFrameStyle(QFrame::NoFrame);
  }
  // Another frame width leaves another height for the rows.
  UpdateRowMargin();
}

void TCustomListBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  UpdateRowMargin();
}

// The bounds stay as set; with IntegralHeight the part of a row below the last whole
// one is kept out of sight.
void TCustomListBox::UpdateRowMargin() {
  TListWidget* list = ListOf(this);
  // With a height of 97, a frame of 2 and rows of 16, 93 remain: five whole rows and 13 over,
  // which become the bottom margin. A list lower than its frame counts as 0.
  const int rows = std::max(0, Height() - 2 * list->frameWidth());
  const int row = ItemHeight();
  // The test of row comes first so that the remainder is never taken by zero.
  list->setViewportMargins(0, 0, 0, FIntegralHeight && row > 0 ? rows % row : 0);
}

void TCustomListBox::Dispatch(TMessage& Message) {
  // The inherited handling goes first, so that the row height is measured after the control has
  // dealt with the change of font.
  TWinControl::Dispatch(Message);
  if (Message.Msg == CM_FONTCHANGED) UpdateRowMargin();
}

int TCustomListBox::ItemAtPos(const TPoint& Pos, bool Existing) const {
  TListWidget* list = ListOf(this);
  const QModelIndex index = list->indexAt(QPoint(Pos.X, Pos.Y));
  if (index.isValid()) return index.row();
  // Below the last row the caller gets -1, or, when it accepts a place that holds no item, the
  // index at which a new one would be appended.
  return Existing ? -1 : list->count();
}

TRect TCustomListBox::ItemRect(int Index) const {
  TListWidget* list = ListOf(this);
  QListWidgetItem* item = list->item(Index);
  if (!item) return {};
  const QRect r = list->visualItemRect(item);
  // QRect's right and bottom are the last pixels inside, while TRect's lie just past them: a row
  // 100 wide from 0 has a right of 99 and gives 100.
  return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void TCustomListBox::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case LB_ADDSTRING: case LB_DELETESTRING: case LB_RESETCONTENT: case LB_SETCURSEL:
    case LB_GETCURSEL: case LB_GETCOUNT: case LB_SELECTSTRING: case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: case LB_GETITEMHEIGHT:
      ListMessage(Message);
      return;
    default: TWinControl::DefaultHandler(Message);
  }
}

// The system list's own answers to the list-box messages.
void TCustomListBox::ListMessage(TMessage& Message) {
  // Both parameters are read ahead for all messages, but text has a meaning only for those that
  // carry a string.
  const char* text = reinterpret_cast<const char*>(Message.LParam);
  const int index = static_cast<int>(Message.WParam);
  switch (Message.Msg) {
    // The result is where the item went, which in a sorted list depends on its text.
    case LB_ADDSTRING: Message.Result = FItems->Add(text ? text : ""); return;
    case LB_DELETESTRING:
      if (index < 0 || index >= FItems->Count()) {
        Message.Result = LB_ERR;
        return;
      }
      FItems->Delete(index);
      // Answers with the number of items left.
      Message.Result = FItems->Count();
      return;
    case LB_RESETCONTENT: FItems->Clear(); return;
    case LB_SETCURSEL:
      if (FMultiSelect) {
        Message.Result = LB_ERR;
        return;
      }
      SetItemIndex(index);
      // An index of -1 clears the selection and still answers LB_ERR, as the system's list does.
      Message.Result = index >= 0 && index < FItems->Count() ? index : LB_ERR;
      return;
    case LB_GETCURSEL: Message.Result = ItemIndex(); return;
    case LB_GETCOUNT: Message.Result = FItems->Count(); return;
    case LB_GETITEMHEIGHT: Message.Result = ItemHeight(); return;
    case LB_FINDSTRING: case LB_FINDSTRINGEXACT:
      // Start is passed on unconverted, because FindString must tell -1 from a real index by
      // itself.
      Message.Result = FindString(text ? text : "", Message.WParam, Message.Msg == LB_FINDSTRINGEXACT);
      return;
    case LB_SELECTSTRING: {
      const int found = FindString(text ? text : "", Message.WParam, false);
      if (found >= 0) {
        // Selects the item found without a click being reported.
        TSelectionByCode byCode(this);
        TListWidget* list = ListOf(this);
        list->setCurrentRow(found, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(found));
      }
      Message.Result = found;
      return;
    }
  }
}

// The first item after Start that begins with S (or equals it, when Exact), letter case
// ignored, going on from the top up to Start itself. A Start outside the items (-1, or
// its 16-bit form 0xFFFF) searches the whole list from the first item.
int TCustomListBox::FindString(const AnsiString& S, WPARAM Start, bool Exact) const {
  const auto* items = static_cast<const TListBoxStrings*>(FItems.get());
  const int count = items->Count();
  // The signed step keeps a -1 negative instead of turning it into a huge index.
  const auto start = static_cast<long long>(static_cast<std::intptr_t>(Start));
  // With five items and a Start of 1 the search visits 2, 3, 4, 0 and 1. A Start of 4 gives a
  // first of 5, which the remainder below brings back to 0.
  const int first = start < 0 || start >= count ? 0 : static_cast<int>(start) + 1;
  const AnsiString upper = AnsiUpperCase(S);
  for (int k = 0; k < count; ++k) {
    const int i = (first + k) % count;
    const AnsiString& item = items->Text(i);
    // Compares lengths in bytes before any conversion of case, which spares the work for items
    // that cannot match and ensures that the part taken below has its full length.
    if (Exact ? item.size() != S.size() : item.size() < S.size()) continue;
    if (AnsiUpperCase(item.substr(0, S.size())) == upper) return i;
  }
  return static_cast<int>(LB_ERR);
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TCustomListBox::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCustomListBox, TWinControl>({});
  return info;
}

const TClassInfo& TListBox::StaticClassInfo() {
  using L = TCustomListBox;
  // Items has a reader and no writer here: the list it returns is filled in place.
  static const TClassInfo info = MakeClassInfo<TListBox, TCustomListBox>({
      Prop<L>("BorderStyle", &L::BorderStyle, &L::SetBorderStyle, bsSingle),
      Prop<L>("ExtendedSelect", &L::ExtendedSelect, &L::SetExtendedSelect, true),
      Prop<L>("IntegralHeight", &L::IntegralHeight, &L::SetIntegralHeight, false),
      Prop<L>("ItemHeight", &L::ItemHeight, &L::SetItemHeight, 16),
      Prop<L>("Items", &L::Items),
      Prop<L>("MultiSelect", &L::MultiSelect, &L::SetMultiSelect, false),
      Prop<L>("Sorted", &L::Sorted, &L::SetSorted, false),
  });
  return info;
}
