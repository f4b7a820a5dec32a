#pragma once
// The ordered list of selected rows of the photo list. Its last element is
// the current photo: the one the preview shows, the EXIF dialog and the text
// watermarks describe, and the editor opens.

#include <vector>

namespace stampora {

class PhotoSelection {
 public:
  const std::vector<int>& Indices() const { return Rows; }
  bool Empty() const { return Rows.empty(); }
  int Size() const { return static_cast<int>(Rows.size()); }
  // The current photo's row; -1 when nothing is selected.
  int Current() const { return Rows.empty() ? -1 : Rows.back(); }
  // The row at a position of the selection, -1 meaning the last.
  int At(int position) const;
  bool Contains(int row) const;

  void Clear() { Rows.clear(); }
  void SelectOnly(int row) { Rows.assign(1, row); }
  // Rows 0 .. count - 1 in that order.
  void SelectAll(int count);
  // Appends the row when it is not selected, else takes it out.
  void Toggle(int row);
  // Appends the rows from `from` to `to` inclusive, walking from `from`
  // towards `to`, that are below count and not selected yet.
  void AddWalk(int from, int to, int count);

  // The row of the last plain click, where Shift+click ranges start.
  int SelectionAnchor = 0;

 private:
  std::vector<int> Rows;
};

}  // namespace stampora
