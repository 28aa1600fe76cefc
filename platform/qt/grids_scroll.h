// The Qt side of a grid's window: the scroll area it sits on, whose viewport is its
// client area, and the two scroll bars, which show and move TopRow and LeftCol.
// Private to the grid's sources.
#pragma once

class QAbstractScrollArea;
class QObject;
class TCustomGrid;

class TGridScrollBars {
 public:
  // Puts the grid on its scroll area.
  explicit TGridScrollBars(TCustomGrid* Grid);
  ~TGridScrollBars();
  TGridScrollBars(const TGridScrollBars&) = delete;
  TGridScrollBars& operator=(const TGridScrollBars&) = delete;

  // Ranges, positions and which bars may show, from the grid as it is now.
  void Update();
  // The sunken edge of the grid's window, or none.
  void SetBorder(bool Single);

 private:
  TCustomGrid* FGrid;
  QAbstractScrollArea* FArea;
  QObject* FWatch;  // owned; the bars' connections and the viewport's watch end with it
  bool FUpdating = false;
};
