#pragma once
// The list of photos the whole program works on. Paths are compared as the
// list has always compared them: whole, without regard to letter case.

#include <QColor>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "photolist/photo_entry.h"
#include "photolist/photo_thumbnail.h"

namespace stampora {

enum class SortColumn { FileName, Type, Size, DateTime };

class PhotoList {
 public:
  int PhotoCount() const { return static_cast<int>(Entries.size()); }
  const PhotoEntry& operator[](int index) const { return Entries[static_cast<std::size_t>(index)]; }

  std::optional<int> Find(std::string_view path) const;
  bool Contains(std::string_view path) const { return Find(path).has_value(); }

  // Reads the photo and appends its entry. False, adding nothing, when the
  // file cannot be decoded.
  bool AddPhotoFile(const std::string& path, const std::string& name, const QColor& outerOutline = ListOutline);

  // Reads the entry's photo again (see RefreshPhotoEntry); false when it
  // cannot be decoded any more, the entry then staying as it was.
  bool RefreshEntry(int index);

  // False when no entry has the path.
  bool RemovePath(std::string_view path);
  void Clear() { Entries.clear(); }

  // Orders the entries by the column: names, types and dates byte by byte,
  // sizes by pixel count. Equal keys may change places.
  void Sort(SortColumn column, bool ascending);

 private:
  std::vector<PhotoEntry> Entries;
};

}  // namespace stampora
