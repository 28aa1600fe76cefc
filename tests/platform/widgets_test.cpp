// The other controls: popup menus opened from a parent, speed-button groups, the
// notebook's pages, and a form resource holding one of every control, loaded, shown
// and drawn.
#include <gtest/gtest.h>

#include <QAction>
#include <functional>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "buttons.h"
#include "comctrls.h"
#include "control_probe.h"
#include "extctrls.h"
#include "flatctrls.h"
#include "menus.h"
#include "qtbridge_graphics.h"
#include "stdctrls.h"
#include "streaming.h"
#include "test_util.h"

namespace {

// --- Popup menus ---------------------------------------------------------------------------

class PopupMenuTest : public ::testing::Test {
 protected:
  // Builds a panel within a panel and hangs the menu on the outer one alone, so that a click on
  // the inner panel has to look for its menu in the parent. The caption "-" makes a separator,
  // which gives three entries.
  void SetUp() override {
    Outer = F.Add<TPanel>(0, 0, 300, 200);
    Inner = new TPanel(F.Form);
    Inner->SetParent(Outer);
    Inner->SetBounds(20, 20, 100, 100);
    Menu = new TPopupMenu(F.Form);
    for (const char* caption : {"&First", "-", "Last"}) {
      auto* item = new TMenuItem(F.Form);
      item->SetCaption(caption);
      Menu->Items()->Add(item);
    }
    Outer->SetPopupMenu(Menu);
    ASSERT_TRUE(F.ShowActive());
  }
  void TearDown() override {
    // A popup left open would still be the active one when the next test looks for its menu.
    // Closing it here also covers tests that stopped at a failed ASSERT.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  void RightClick(TControl* Control) {
    QTest::mouseClick(Control->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  }
  // Gives nullptr when no popup is open, and also when the open one is not a menu, so callers
  // check it before use.
  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  FormFixture F;
  TPanel* Outer = nullptr;
  TPanel* Inner = nullptr;
  TPopupMenu* Menu = nullptr;
};

TEST_F(PopupMenuTest, ARightClickOpensTheParentsMenuAfterOnPopup) {
  // Starts as true, so the check after the click also fails if OnPopup was never called.
  bool shownDuringOnPopup = true;
  Menu->OnPopup = [&](TObject*) {
    shownDuringOnPopup = QApplication::activePopupWidget() != nullptr;
    EXPECT_EQ(Menu->PopupComponent(), Outer);  // the control whose menu it is
    // Index 3 and not 2, because the hidden item inserted below at 1 has moved "Last" one place on
    // by the time this runs.
    Menu->Items()->Items(3)->SetCaption("Changed");
  };
  int chosen = 0;
  Menu->Items()->Items(0)->OnClick = [&](TObject*) { ++chosen; };
  // These two lines run before the insertion, so index 2 is still the item "Last".
  Menu->Items()->Items(2)->SetEnabled(false);
  Menu->Items()->Items(2)->SetChecked(true);
  auto* hidden = new TMenuItem(F.Form);
  hidden->SetVisible(false);
  Menu->Items()->Insert(1, hidden);

  RightClick(Inner);
  EXPECT_FALSE(shownDuringOnPopup);
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  // The menu holds four items now, but the hidden one gets no action, which leaves the two
  // captions and the line between them.
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "&First");
  EXPECT_TRUE(actions[1]->isSeparator());
  // The caption set inside OnPopup is already in the menu that opens, so a handler can prepare its
  // entries at the last moment.
  EXPECT_EQ(actions[2]->text(), "Changed");
  EXPECT_FALSE(actions[2]->isEnabled());
  EXPECT_TRUE(actions[2]->isChecked());
  // The menu opens with its corner at the clicked point, taken from the inner panel to the screen,
  // although the menu belongs to the outer one.
  const QPoint expected = Inner->Widget()->mapToGlobal(QPoint(10, 10));
  EXPECT_EQ(menu->pos(), expected);

  actions[0]->trigger();
  EXPECT_EQ(chosen, 1);
}

TEST_F(PopupMenuTest, AMenuThatDoesNotPopUpByItselfLeavesTheClickToTheParents) {
  auto* own = new TPopupMenu(F.Form);
  // One entry against the three of the outer menu, so the number of actions tells which of the two
  // has opened.
  own->Items()->Add(new TMenuItem(F.Form));
  own->SetAutoPopup(false);
  Inner->SetPopupMenu(own);
  RightClick(Inner);
  ASSERT_NE(OpenMenu(), nullptr);
  EXPECT_EQ(OpenMenu()->actions().size(), 3);  // the outer panel's
  EXPECT_EQ(Menu->PopupComponent(), Outer);
}

// Controls with no menu of their own, the drop-down list among them, leave a right click
// to their parent's menu.
TEST_F(PopupMenuTest, ListsAndDropDownListsOpenTheParentsMenu) {
  auto* list = new TListBox(F.Form);
  list->SetParent(Outer);
  list->SetBounds(150, 20, 100, 60);
  list->Items()->Add("one");
  auto* combo = new TComboBox(F.Form);
  combo->SetParent(Outer);
  combo->SetStyle(csDropDownList);
  combo->SetBounds(150, 100, 100, 21);
  combo->Items()->Add("one");
  // The element type is spelled out because the two pointers differ in type and none could be
  // deduced from them.
  for (TControl* control : std::initializer_list<TControl*>{list, combo}) {
    int opened = 0;
    Menu->OnPopup = [&](TObject*) { ++opened; };
    RightClick(control);
    EXPECT_EQ(opened, 1) << control->ClassName();
    ASSERT_NE(OpenMenu(), nullptr) << control->ClassName();
    EXPECT_EQ(OpenMenu()->actions().size(), 3);
    // Closed before the next round, so that OpenMenu cannot find the menu of the control tested
    // before.
    OpenMenu()->close();
    QApplication::processEvents();
  }
}

// Alt with the letter behind `&` clicks a button at once, radio buttons and speed buttons
// included, wherever the focus is in the form.
TEST(AcceleratorTest, AltWithTheUnderlinedLetterClicksTheControl) {
  FormFixture f;
  auto* edit = f.Add<TEdit>(10, 10, 100, 21);
  auto* button = f.Add<TButton>(10, 40, 75, 25);
  button->SetCaption("&Send");
  auto* radio = f.Add<TRadioButton>(10, 70, 80, 17);
  radio->SetCaption("&Many");
  auto* speed = new TSpeedButton(f.Form);
  speed->SetParent(f.Form);
  speed->SetBounds(10, 100, 60, 25);
  speed->SetCaption("&Quick");
  int sent = 0, many = 0, quick = 0;
  button->OnClick = [&](TObject*) { ++sent; };
  radio->OnClick = [&](TObject*) { ++many; };
  speed->OnClick = [&](TObject*) { ++quick; };
  ASSERT_TRUE(f.ShowActive());
  edit->SetFocus();
  // The keys enter at the window and not at a chosen widget, so they pass through the shortcut
  // handling as real ones do. The native window exists once the form has been shown, so this
  // cannot come earlier.
  QWindow* window = f.Form->Widget()->windowHandle();
  QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(sent, 1);
  QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(quick, 1);
  // The focus has stayed in the edit through Alt+S as well, so neither of the two clicks moved it.
  EXPECT_TRUE(edit->Focused());  // a speed button never takes the focus
  QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(many, 1);
  EXPECT_TRUE(radio->Checked());
  // The edit had the focus when the keys came, and none of the letters may have been typed into
  // it.
  EXPECT_EQ(edit->Text(), "");
}

// --- Speed buttons -------------------------------------------------------------------------

TEST(SpeedButtonTest, AGroupUnderOneParentKeepsOneButtonDown) {
  FormFixture f;
  auto* bar = f.Add<TPanel>(0, 0, 300, 40);
  auto* elsewhere = f.Add<TPanel>(0, 50, 300, 40);
  // Every button gets group 1, so the parent is the one thing that sets the groups apart.
  auto make = [&](TWinControl* Parent, int Left, TSpeedButton* Button) {
    Button->SetParent(Parent);
    Button->SetBounds(Left, 5, 60, 25);
    Button->SetGroupIndex(1);
    return Button;
  };
  TSpeedButton* one = make(bar, 0, new TSpeedButton(f.Form));
  // A flat speed button among plain ones, to show that both kinds share a group.
  TSpeedButton* two = make(bar, 70, new TFlatSpeedButton(f.Form));
  TSpeedButton* other = make(elsewhere, 0, new TSpeedButton(f.Form));
  one->SetDown(true);
  other->SetDown(true);
  int clicks = 0;
  two->OnClick = [&](TObject*) { ++clicks; };
  ASSERT_TRUE(f.ShowActive());
  auto click = [](TSpeedButton* b) { QTest::mouseClick(b->Widget(), Qt::LeftButton); };

  click(two);
  EXPECT_TRUE(two->Down());
  EXPECT_FALSE(one->Down());
  // It has the same group index but another parent, so the click on two does not release it.
  EXPECT_TRUE(other->Down());
  EXPECT_EQ(clicks, 1);

  click(two);  // the last one down stays down, and still reports the click
  EXPECT_TRUE(two->Down());
  EXPECT_EQ(clicks, 2);
  // Code cannot release the last button of the group either while the group does not allow all
  // buttons to be up.
  two->SetDown(false);
  EXPECT_TRUE(two->Down());

  // Set on one and tested on two: the setting spreads to the other buttons with the same parent
  // and index. The next click then releases two, and no other button goes down in its place.
  one->SetAllowAllUp(true);  // for the whole group
  click(two);
  EXPECT_FALSE(two->Down());
  EXPECT_FALSE(one->Down());

  // This button belongs to no group, so it has no down state to keep and SetDown has no effect.
  auto* plain = new TSpeedButton(f.Form);
  plain->SetDown(true);
  EXPECT_FALSE(plain->Down());
}

// --- Notebook ------------------------------------------------------------------------------

TEST(NotebookTest, PagesAreNamedAndOnlyThePageAtPageIndexShows) {
  FormFixture f;
  auto* notebook = f.Add<TNotebook>(0, 0, 200, 150);
  TStrings* pages = notebook->Pages();
  // A new notebook is not empty: it starts with one page, which the test renames instead of adding
  // a first one.
  ASSERT_EQ(pages->Count(), 1);
  EXPECT_EQ(pages->Strings(0), "Default");
  pages->SetStrings(0, "first");
  pages->Add("second");
  pages->Add("third");
  int changes = 0;
  notebook->OnPageChanged = [&](TObject*) { ++changes; };
  ASSERT_TRUE(f.ShowActive());
  // Gives one flag per page in page order, so a single comparison proves both that the right page
  // shows and that the others do not.
  auto showing = [&] {
    std::vector<bool> v;
    for (int i = 0; i < notebook->PageCount(); ++i) v.push_back(notebook->Page(i)->Showing());
    return v;
  };
  EXPECT_EQ(showing(), (std::vector<bool>{true, false, false}));

  notebook->SetPageIndex(2);
  EXPECT_EQ(showing(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(notebook->ActivePage(), "third");
  // The valid indexes are 0 to 2, so this is ignored and calls no OnPageChanged.
  notebook->SetPageIndex(3);
  // The page is found without regard to case. Together with the move to page 2 this makes two
  // changes, and the ignored index adds none.
  notebook->SetActivePage("SECOND");
  EXPECT_EQ(notebook->PageIndex(), 1);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(notebook->Page(1)->Align(), alClient);
  // Pages are aligned to the client area, so each takes the notebook's full width of 200.
  EXPECT_EQ(notebook->Page(1)->Width(), 200);

  pages->Delete(0);  // the page showing stays the one showing
  EXPECT_EQ(notebook->ActivePage(), "second");
  // The page showing had index 1. With the page before it gone, the same page now has index 0.
  EXPECT_EQ(notebook->PageIndex(), 0);
}

// --- A form resource with one of every control -------------------------------------------

class TDemoForm : public TForm {
  QUILLET_CLASS(TDemoForm)

 public:
  explicit TDemoForm(TComponent* AOwner) : TForm(AOwner) {}
  // These members stay null until the reader finds a component of the same name in the resource
  // and fills them through the Field entries below.
  TNotebook* Notebook1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TMemo* Memo1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* N2 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TFlatSpeedButton* SpeedButton2 = nullptr;
  TFlatButton* FlatButton1 = nullptr;
  TFlatEdit* FlatEdit1 = nullptr;
  TRadioButton* RadioButton1 = nullptr;
  TButton* Button1 = nullptr;
  int Sent = 0;
  // Found by name through the Method entry, so the resource can tie an event to it. The counter
  // lets a test see that the tie works.
  void SendClick(TObject*) { ++Sent; }
};

const TClassInfo& TDemoForm::StaticClassInfo() {
  using D = TDemoForm;
  // Built on the first call and shared by all forms of the class. A control added to the resource
  // needs a member and a Field entry here before a test can reach it by pointer.
  static const TClassInfo info = MakeClassInfo<TDemoForm, TForm>(
      {},
      {Field("Notebook1", &D::Notebook1), Field("ListBox1", &D::ListBox1),
       Field("ComboBox1", &D::ComboBox1), Field("Memo1", &D::Memo1),
       Field("StatusBar1", &D::StatusBar1), Field("PopupMenu1", &D::PopupMenu1),
       Field("N2", &D::N2), Field("SpeedButton1", &D::SpeedButton1),
       Field("SpeedButton2", &D::SpeedButton2), Field("FlatButton1", &D::FlatButton1),
       Field("FlatEdit1", &D::FlatEdit1), Field("RadioButton1", &D::RadioButton1),
       Field("Button1", &D::Button1)},
      {Method("SendClick", &D::SendClick)});
  return info;
}

class DemoFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Text = ReadFileBytes(QUILLET_TEST_DIR "/fixtures/demo.dfm");
    Form = Load(Text);
  }
  void TearDown() override { delete Form; }
  // The form is made empty and filled by the reader in a second step. The caller owns the result
  // and deletes it.
  static TDemoForm* Load(const std::string& Resource) {
    TDemoForm* form = NewForm<TDemoForm>(nullptr);
    ReadComponentRes(form, Resource, "demo.dfm");
    return form;
  }
  // The form's client area as drawn now.
  QImage Picture() const { return Form->Widget()->grab().toImage(); }
  // Passing through rgb() leaves a plain opaque RGB colour, the same form that At builds from a
  // pixel, so the two compare equal when their components do.
  static QColor Rgb(TColor Color) { return QColor(ToQColor(Color).rgb()); }
  static QColor At(const QImage& Image, int X, int Y) { return QColor(Image.pixel(X, Y)); }
  // Counts the pixels that satisfy Fits. bottom() and right() of a QRect are its last row and
  // column, so the loops include them. R must lie inside the image.
  static int Count(const QImage& Image, const QRect& R, const std::function<bool(QColor)>& Fits) {
    int n = 0;
    for (int y = R.top(); y <= R.bottom(); ++y)
      for (int x = R.left(); x <= R.right(); ++x) n += Fits(At(Image, x, y));
    return n;
  }
  static int CountColor(const QImage& Image, const QRect& R, const QColor& Color) {
    return Count(Image, R, [&](QColor C) { return C == Color; });
  }

  std::string Text;
  TDemoForm* Form = nullptr;
};

TEST_F(DemoFormTest, EveryControlComesWithItsSettings) {
  EXPECT_EQ(Form->ListBox1->Items()->Count(), 2);
  EXPECT_EQ(Form->ListBox1->Items()->Strings(1), "\\\\BETA");
  EXPECT_EQ(Form->ComboBox1->Style(), csDropDownList);
  EXPECT_EQ(Form->ComboBox1->Items()->Strings(0), "WORKGROUP");
  // The list has entries but none is selected, and a drop-down list without a selection has no
  // text.
  EXPECT_EQ(Form->ComboBox1->Text(), "");
  EXPECT_EQ(Form->Memo1->Text(), "hello\r\nworld\r\n");
  EXPECT_EQ(Form->Memo1->ScrollBars(), ssVertical);
  ASSERT_EQ(Form->StatusBar1->Panels()->Count(), 2);
  EXPECT_EQ(Form->StatusBar1->Panels()->Items(0)->Width(), 200);
  EXPECT_EQ(Form->StatusBar1->Panels()->Items(0)->Text(), "ready");
  EXPECT_EQ(Form->StatusBar1->Align(), alBottom);
  ASSERT_EQ(Form->Notebook1->PageCount(), 2);
  EXPECT_EQ(Form->Notebook1->ActivePage(), "2");
  EXPECT_EQ(Form->Notebook1->PopupMenu(), Form->PopupMenu1);
  ASSERT_EQ(Form->PopupMenu1->Items()->Count(), 3);
  EXPECT_TRUE(Form->N2->IsLine());
  EXPECT_FALSE(Form->PopupMenu1->Items()->Items(2)->Enabled());
  EXPECT_TRUE(Form->SpeedButton1->Down());
  EXPECT_FALSE(Form->SpeedButton2->Down());
  EXPECT_TRUE(Form->RadioButton1->Checked());
  EXPECT_TRUE(Form->Button1->Default());
  EXPECT_EQ(Form->Button1->ModalResult(), mrOk);
  EXPECT_TRUE(Form->FlatEdit1->ReadOnly());
  EXPECT_EQ(Form->FlatEdit1->Text(), "ALPHA");
  // The click goes through the handler named in the resource, which proves that the event was tied
  // to SendClick of this very form.
  Form->FlatButton1->Click();
  EXPECT_EQ(Form->Sent, 1);
}

TEST_F(DemoFormTest, WritingAndReadingBackGivesTheSameForm) {
  const AnsiString written = WriteComponentRes(Form);
  TDemoForm* again = Load(written);
  // Written text is compared with written text and not with the fixture, whose layout may differ
  // from the writer's.
  EXPECT_EQ(WriteComponentRes(again), written);
  // Something the writer leaves out would be missing from both texts, and they would still agree.
  // The counts on the form read back catch such a loss.
  EXPECT_EQ(again->ListBox1->Items()->Count(), 2);
  EXPECT_EQ(again->Notebook1->PageCount(), 2);
  EXPECT_EQ(again->StatusBar1->Panels()->Count(), 2);
  delete again;
}

TEST_F(DemoFormTest, TheShownFormDrawsItsControls) {
  Form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Widget()));
  QImage image = Picture();
  // All points below are fixed pixels of a 500 by 360 picture, so the test stops here if the size
  // differs, for example on a scaled screen.
  ASSERT_EQ(image.width(), 500);
  ASSERT_EQ(image.height(), 360);

  // The flat panel's border: light on the top left, dark on the bottom right.
  EXPECT_EQ(At(image, 0, 0), Rgb(clLime));
  EXPECT_EQ(At(image, 499, 40), Rgb(clBlue));
  // The bevel's left line: shadow, then light.
  EXPECT_EQ(At(image, 190, 15), Rgb(clBtnShadow));
  EXPECT_EQ(At(image, 191, 15), Rgb(clBtnHighlight));
  // The label's caption in its red font.
  EXPECT_GT(CountColor(image, QRect(200, 11, 57, 13), Rgb(clRed)), 5);
  // The status bar's first panel: a lowered box with its text inside.
  EXPECT_EQ(At(image, 0, 343), Rgb(clBtnShadow));
  EXPECT_EQ(At(image, 197, 359), Rgb(clBtnHighlight));
  // Glyph shapes depend on the font at hand, so the test asks for a few dark pixels in the text's
  // area and not for exact positions.
  EXPECT_GT(Count(image, QRect(2, 345, 100, 12), [](QColor C) { return C.lightness() < 100; }), 5);
  // The flat edit on its flat colour in a thin border; the flat button's face.
  EXPECT_EQ(At(image, 370, 17), Rgb(clBtnFace));
  EXPECT_EQ(At(image, 260, 8), Rgb(clBtnShadow));
  EXPECT_EQ(At(image, 480, 23), Rgb(clBtnFace));
  // The memo's white page.
  EXPECT_EQ(At(image, 400, 250), Rgb(clWindow));
  // Page 2 shows; the red panel of page 1 does not.
  EXPECT_EQ(CountColor(image, QRect(0, 41, 185, 270), Rgb(clRed)), 0);

  // The index counts from 0, so this shows the page called 1 above. The picture has to be taken
  // again, as the old one is a copy of the earlier state.
  Form->Notebook1->SetPageIndex(0);
  image = Picture();
  EXPECT_EQ(At(image, 90, 200), Rgb(clRed));
  EXPECT_EQ(At(image, 0, 41), Rgb(clBtnShadow));  // the red panel's lowered bevel
}

}  // namespace
