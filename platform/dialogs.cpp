// InputQuery and ShowMessage, made of the platform's own form and controls.
#include "dialogs.h"

#include <algorithm>
#include <memory>

#include "forms.h"
#include "stdctrls.h"

namespace {

constexpr int kMargin = 8;
constexpr int kClientWidth = 280;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kMaxValueBytes = 255;

TButton* NewButton(TForm* Form, const char* Caption, TModalResult Result, int Left, int Top) {
  // The form is both owner and parent, so the button is freed with it and callers need not keep
  // the pointer.
  auto* button = new TButton(Form);
  button->SetParent(Form);
  button->SetCaption(Caption);
  button->SetModalResult(Result);
  button->SetBounds(Left, Top, kButtonWidth, kButtonHeight);
  return button;
}

}  // namespace

bool InputQuery(const AnsiString& Caption, const AnsiString& Prompt, AnsiString& Value) {
  // Without an owner the form belongs to the unique_ptr, which frees it and its controls on each
  // way out, a throw included.
  std::unique_ptr<TForm> form(NewForm<TForm>(nullptr));
  form->SetCaption(Caption);
  form->SetBorderStyle(bsDialog);
  form->SetBorderIcons(1u << biSystemMenu);
  form->SetPosition(poScreenCenter);

  auto* prompt = new TLabel(form.get());
  prompt->SetParent(form.get());
  prompt->SetLeft(kMargin);
  prompt->SetTop(kMargin);
  prompt->SetCaption(Prompt);

  // First in the tab order: the edit has the focus when the dialog shows.
  auto* edit = new TEdit(form.get());
  edit->SetParent(form.get());
  // Placed by the label's height, so the prompt's caption has to be set first. The width is 280 -
  // 16 = 264.
  edit->SetBounds(kMargin, prompt->Top() + prompt->Height() + 4, kClientWidth - 2 * kMargin, 21);
  edit->SetMaxLength(kMaxValueBytes);
  edit->SetText(Value);
  edit->SelectAll();

  const int buttonsTop = edit->Top() + edit->Height() + 12;
  // 140 - 75 - 4 = 61, so OK ends at 136 and Cancel starts at 144, leaving 8 pixels around the
  // centre.
  const int okLeft = kClientWidth / 2 - kButtonWidth - 4;
  NewButton(form.get(), "OK", mrOk, okLeft, buttonsTop)->SetDefault(true);
  NewButton(form.get(), "Cancel", mrCancel, kClientWidth / 2 + 4, buttonsTop)->SetCancel(true);

  // A prompt 400 wide makes the form 416; the edit and buttons keep the places worked out for 280.
  form->SetClientWidth(std::max(kClientWidth, prompt->Width() + 2 * kMargin));
  form->SetClientHeight(buttonsTop + kButtonHeight + kMargin);
  if (form->ShowModal() != mrOk) return false;
  Value = edit->Text();
  return true;
}

void ShowMessage(const AnsiString& Msg) { Application->MessageBox(Msg, Application->Title(), MB_OK); }
