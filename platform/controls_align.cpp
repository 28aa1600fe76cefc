// Align layout: the parent places its aligned children in the order top, bottom, left,
// right, client; children of one kind in the order of their place (the topmost top bar
// first, the bottommost bottom bar first, and so on), the one that just changed first
// among those that stand level.
#include <algorithm>

#include "controls.h"

namespace {

// Sorts children of one kind by where they stand, nearest the edge they cling to first.
int EdgeDistance(const TControl* c, TAlign align) {
  switch (align) {
    case alTop: return c->Top();
    case alBottom: return -(c->Top() + c->Height());
    case alLeft: return c->Left();
    case alRight: return -(c->Left() + c->Width());
    default: return 0;
  }
}

void Place(TControl* c, TAlign align, TRect& r) {
  int w = c->Width();
  int h = c->Height();
  switch (align) {
    case alTop:
      c->SetBounds(r.Left, r.Top, r.Width(), h);
      r.Top += c->Height();
      break;
    case alBottom:
      c->SetBounds(r.Left, r.Bottom - h, r.Width(), h);
      r.Bottom -= c->Height();
      break;
    case alLeft:
      c->SetBounds(r.Left, r.Top, w, r.Height());
      r.Left += c->Width();
      break;
    case alRight:
      c->SetBounds(r.Right - w, r.Top, w, r.Height());
      r.Right -= c->Width();
      break;
    case alClient:
      c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
      break;
    case alNone:
      break;
  }
}

}  // namespace

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> kind;
    for (TControl* c : FControls)
      if (c->Align() == align && c->Visible()) kind.push_back(c);
    std::stable_sort(kind.begin(), kind.end(), [=](const TControl* a, const TControl* b) {
      int da = EdgeDistance(a, align), db = EdgeDistance(b, align);
      return da < db || (da == db && a == AControl && b != AControl);
    });
    for (TControl* c : kind) Place(c, align, Rect);
  }
}
