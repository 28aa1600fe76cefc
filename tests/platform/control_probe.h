// Controls for the tests of the message path: windowed controls on a plain widget or
// on a QLineEdit that record every message their WndProc sees and may swallow some,
// and a form shown and active on the window system.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "controls.h"
#include "forms.h"
#include "qt_app.h"
#include "qtbridge.h"

class TProbe : public TWinControl {
 public:
  explicit TProbe(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

  // Answers true for a message it swallows (no handler, no native default).
  std::function<bool(TMessage&)> Swallow;
  std::vector<TMessage> Seen;

  int Count(UINT Msg) const {
    return static_cast<int>(std::count_if(Seen.begin(), Seen.end(),
                                          [Msg](const TMessage& m) { return m.Msg == Msg; }));
  }
  const TMessage* Last(UINT Msg) const {
    for (auto it = Seen.rbegin(); it != Seen.rend(); ++it)
      if (it->Msg == Msg) return &*it;
    return nullptr;
  }
  void WndProc(TMessage& Message) override {
    Seen.push_back(Message);
    if (Swallow && Swallow(Message)) return;
    TWinControl::WndProc(Message);
  }
};

// A windowed control on a QLineEdit that takes the focus when clicked.
class TEditProbe : public TProbe {
 public:
  explicit TEditProbe(TComponent* AOwner) : TProbe(AOwner) {
    FEdit = BindWidget<QLineEdit>(this);
    SetBounds(Left(), Top(), 120, 22);
  }
  QLineEdit* Edit() const { return FEdit; }
  AnsiString EditText() const { return QStringToAnsi(FEdit->text()); }

 private:
  QLineEdit* FEdit;
};

// A form of its own for one test: shown, active and gone with the test.
class FormFixture {
 public:
  FormFixture() {
    EnsureApplication();
    Form = NewForm<TForm>(nullptr);
    Form->SetClientSize(500, 400);
  }
  ~FormFixture() { delete Form; }
  FormFixture(const FormFixture&) = delete;
  FormFixture& operator=(const FormFixture&) = delete;

  template <class C>
  C* Add(int Left, int Top, int Width, int Height) {
    C* c = new C(Form);
    c->SetParent(Form);
    c->SetBounds(Left, Top, Width, Height);
    return c;
  }
  // Shows the form and waits until the window system made it the active window.
  bool ShowActive() {
    Form->Show();
    Form->Widget()->activateWindow();
    return QTest::qWaitForWindowActive(Form->Widget());
  }

  TForm* Form = nullptr;
};
