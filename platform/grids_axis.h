// One direction of a grid (its columns across, or its rows down) as the grid's sources
// measure it: the fixed lines first, then the scrolled ones from First on. Every walk
// stops at the client edge, so nothing here costs more than the lines on screen.
// Private to the grid's sources.
#pragma once

#include <vector>

struct TGridAxis {
  int Count = 0;
  int Fixed = 0;
  int First = 0;     // the first scrolled line shown (TopRow, LeftCol)
  int Extent = 0;    // the client width or height
  int Line = 0;      // the grid line after each line, 0 when no lines are drawn
  int Default = 0;   // the size of a line without a size of its own
  const std::vector<int>* Sizes = nullptr;

  int Size(int I) const {
    return I < static_cast<int>(Sizes->size()) ? (*Sizes)[static_cast<std::size_t>(I)] : Default;
  }
  int Step(int I) const { return Size(I) + Line; }

  int FixedExtent() const {
    int x = 0;
    for (int i = 0; i < Fixed; ++i) x += Step(i);
    return x;
  }

  // Where line I starts, or -1 when it is not shown (scrolled away or past the edge).
  int Start(int I) const {
    if (I < 0 || I >= Count) return -1;
    int x = 0;
    if (I < Fixed) {
      for (int i = 0; i < I; ++i) x += Step(i);
      return x < Extent ? x : -1;
    }
    if (I < First) return -1;
    x = FixedExtent();
    for (int i = First; i < I && x < Extent; ++i) x += Step(i);
    return x < Extent ? x : -1;
  }

  // The line at a client position (its grid line counts as its own), or -1.
  int Hit(int Pos) const {
    if (Pos < 0) return -1;
    int x = 0;
    for (int i = 0; i < Fixed; ++i) {
      x += Step(i);
      if (Pos < x) return i;
    }
    for (int i = First; i < Count && x < Extent; ++i) {
      x += Step(i);
      if (Pos < x) return i;
    }
    return -1;
  }

  // The last scrolled line wholly shown, or First - 1 when none is.
  int LastFull() const {
    int x = FixedExtent();
    int last = First - 1;
    for (int i = First; i < Count; ++i) {
      x += Size(i);
      if (x > Extent) break;
      last = i;
      x += Line;
    }
    return last;
  }

  // The first line to show so that line I ends in view (as far down as it goes).
  int FirstShowing(int I) const {
    const int room = Extent - FixedExtent();
    int used = Size(I);
    int first = I;
    while (first > Fixed && used + Line + Size(first - 1) <= room) {
      used += Line + Size(first - 1);
      --first;
    }
    return first;
  }

  // The furthest First: the one that shows the last line at the edge.
  int MaxFirst() const { return Count > Fixed ? FirstShowing(Count - 1) : Fixed; }

  // Calls Fn(I, Start) for each line shown, the fixed ones first.
  template <class F>
  void ForEachShown(F Fn) const {
    int x = 0;
    for (int i = 0; i < Fixed && x < Extent; ++i) {
      Fn(i, x);
      x += Step(i);
    }
    for (int i = First; i < Count && x < Extent; ++i) {
      Fn(i, x);
      x += Step(i);
    }
  }

  // Where the lines shown end, the last one's grid line included; at most Extent.
  int ShownEnd() const {
    int end = 0;
    ForEachShown([&](int I, int X) { end = X + Step(I); });
    return end < Extent ? end : Extent;
  }
};
