/*
 * Keeps the photo entries in a vector and implements lookup, adding, refreshing, removal and
 * sorting on it. Lookup compares paths with SamePhotoPath and returns the first match. Adding and
 * refreshing leave the decoding to ReadPhotoEntry and RefreshPhotoEntry. Sorting first copies one
 * key per entry into a column, then runs a quicksort that swaps each key together with its row, so
 * key i belongs to entry i throughout the sort.
 */
#include "photolist/photo_list.h"

#include <charconv>
#include <utility>

#include "batch/photo_files.h"
#include "photolist/photo_reading.h"

namespace stampora {
namespace {

// Width × height read back from a size text "width x height"; 0 when it is
// not one.
long long PixelCount(const std::string& sizeText) {
  const std::size_t cross = sizeText.find(" x ");
  if (cross == std::string::npos) return 0;
  long long width = 0, height = 0;
  // Digits before the cross: "1024 x 768" gives 1024 here and 768 below, 786432 in all; text
  // without digits leaves the value at 0.
  std::from_chars(sizeText.data(), sizeText.data() + cross, width);
  std::from_chars(sizeText.data() + cross + 3, sizeText.data() + sizeText.size(), height);
  return width * height;
}

template <class Key>
std::vector<Key> KeysOf(const std::vector<PhotoEntry>& entries, Key (*keyOf)(const PhotoEntry&)) {
  std::vector<Key> keys;
  keys.reserve(entries.size());
  for (const PhotoEntry& entry : entries) keys.push_back(keyOf(entry));
  return keys;
}

// Quicksort on a copy of the key column, the rows swapped along with their
// keys: the pivot is the middle key, two indices move towards each other and
// swap rows while they have not crossed.
template <class Key>
class KeySort {
 public:
  KeySort(std::vector<Key> keys, std::vector<PhotoEntry>& rows, bool ascending)
      : Keys(std::move(keys)), Rows(rows), Ascending(ascending) {}

  void Sort(int low, int high) {
    int i = low, j = high;
    // The pivot is copied because the swaps below move the very key it was read from.
    const Key pivot = Keys[Index(low + (high - low) / 2)];
    do {
      while (Before(Keys[Index(i)], pivot)) ++i;
      while (Before(pivot, Keys[Index(j)])) --j;
      // Keys equal to the pivot stop both scans and are swapped too, which keeps the indices from
      // running past the ends but lets equal keys change places.
      if (i <= j) {
        std::swap(Keys[Index(i)], Keys[Index(j)]);
        std::swap(Rows[Index(i)], Rows[Index(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    // After the loop j is below i, so these two ranges never overlap.
    if (low < j) Sort(low, j);
    if (i < high) Sort(i, high);
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  bool Before(const Key& a, const Key& b) const { return Ascending ? a < b : b < a; }

  std::vector<Key> Keys;
  std::vector<PhotoEntry>& Rows;
  bool Ascending;
};

template <class Key>
void SortBy(std::vector<PhotoEntry>& entries, Key (*keyOf)(const PhotoEntry&), bool ascending) {
  // The high index is size - 1, which is why PhotoList::Sort returns early on fewer than two
  // entries.
  KeySort<Key>(KeysOf(entries, keyOf), entries, ascending).Sort(0, static_cast<int>(entries.size()) - 1);
}

std::string FileNameKey(const PhotoEntry& entry) { return entry.FileName; }
std::string TypeKey(const PhotoEntry& entry) { return entry.TypeText; }
std::string DateKey(const PhotoEntry& entry) { return entry.DateText; }
// Sizes compare by area, so "90 x 90" (8100) sorts before "1000 x 10" (10000) although its text is
// greater byte by byte.
long long SizeKey(const PhotoEntry& entry) { return PixelCount(entry.SizeText); }

}  // namespace

std::optional<int> PhotoList::Find(std::string_view path) const {
  for (std::size_t i = 0; i < Entries.size(); ++i)
    if (SamePhotoPath(Entries[i].FilePath, path)) return static_cast<int>(i);
  return std::nullopt;
}

bool PhotoList::AddPhotoFile(const std::string& path, const std::string& name, const QColor& outerOutline) {
  std::optional<PhotoEntry> entry = ReadPhotoEntry(path, name, outerOutline);
  if (!entry) return false;
  Entries.push_back(std::move(*entry));
  return true;
}

// The index is not checked; it must be below PhotoCount.
bool PhotoList::RefreshEntry(int index) { return RefreshPhotoEntry(Entries[static_cast<std::size_t>(index)]); }

bool PhotoList::RemovePath(std::string_view path) {
  const std::optional<int> row = Find(path);
  if (!row) return false;
  // Only the first entry with a matching path is removed.
  Entries.erase(Entries.begin() + *row);
  return true;
}

void PhotoList::Sort(SortColumn column, bool ascending) {
  // With zero entries the high index would be -1; one entry is already in order.
  if (Entries.size() < 2) return;
  switch (column) {
    case SortColumn::FileName: return SortBy(Entries, FileNameKey, ascending);
    case SortColumn::Type: return SortBy(Entries, TypeKey, ascending);
    case SortColumn::Size: return SortBy(Entries, SizeKey, ascending);
    case SortColumn::DateTime: return SortBy(Entries, DateKey, ascending);
  }
}

}  // namespace stampora
