/*
 * Edits the selection as a plain vector of rows; membership is a linear search.
 */
#include "photolist/photo_selection.h"

#include <algorithm>

namespace stampora {

int PhotoSelection::At(int position) const {
  // Positions from 0 up are not range-checked.
  return position < 0 ? Current() : Rows[static_cast<std::size_t>(position)];
}

bool PhotoSelection::Contains(int row) const { return std::find(Rows.begin(), Rows.end(), row) != Rows.end(); }

void PhotoSelection::SelectAll(int count) {
  Rows.clear();
  for (int row = 0; row < count; ++row) Rows.push_back(row);
}

void PhotoSelection::Toggle(int row) {
  const auto at = std::find(Rows.begin(), Rows.end(), row);
  if (at == Rows.end())
    Rows.push_back(row);
  else
    Rows.erase(at);
}

void PhotoSelection::AddWalk(int from, int to, int count) {
  const int step = from <= to ? 1 : -1;
  for (int row = from;; row += step) {
    // Rows outside 0 to count - 1 are skipped, but the walk still ends at to: AddWalk(3, 1, 5)
    // with row 2 already selected appends 3, then 1.
    if (row >= 0 && row < count && !Contains(row)) Rows.push_back(row);
    if (row == to) break;
  }
}

}  // namespace stampora
