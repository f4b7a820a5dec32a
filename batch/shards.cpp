/*
 * Picks the photos of one shard: a union-find over list indexes joins photos whose outputs collide
 * or replace a listed photo, and each group goes whole to the shard of its lowest index.
 */
#include "batch/shards.h"

#include <map>
#include <numeric>
#include <string>

#include "batch/output_paths.h"

namespace stampora {

namespace {

// Groups of photos, each known by its first photo.
class Groups {
 public:
  explicit Groups(std::size_t count) : first_(count) { std::iota(first_.begin(), first_.end(), 0); }

  // Halves the path as it climbs; since Join always keeps the smaller root, the result is the
  // group's lowest index.
  int FirstOf(int photo) {
    while (first_[photo] != photo) photo = first_[photo] = first_[first_[photo]];
    return photo;
  }

  void Join(int a, int b) {
    a = FirstOf(a), b = FirstOf(b);
    if (a > b) std::swap(a, b);
    first_[b] = a;
  }

 private:
  std::vector<int> first_;
};

}  // namespace

std::vector<int> ShardPhotos(const BatchInput& input, int shard, int shards) {
  const int count = static_cast<int>(input.Photos.size());
  Groups groups(input.Photos.size());
  std::map<std::string, int> byOutput;
  std::map<std::string, int> bySource;
  // emplace keeps the first index of a path that is listed twice.
  for (int i = 0; i < count; ++i) bySource.emplace(input.Photos[i], i);
  for (int i = 0; i < count; ++i) {
    std::string output;
    try {
      output = OutputPathFor(input, i);
    } catch (const std::exception&) {
      continue;  // it fails in whichever shard it lands
    }
    if (const auto [known, added] = byOutput.emplace(output, i); !added) groups.Join(known->second, i);
    if (const auto source = bySource.find(output); source != bySource.end()) groups.Join(source->second, i);
  }
  std::vector<int> photos;
  for (int i = 0; i < count; ++i) {
    const long long first = groups.FirstOf(i);
    // long long keeps first * shards from overflowing. With 10 photos in 3 shards, groups whose
    // first photo is 0-3 go to shard 1, 4-6 to shard 2 and 7-9 to shard 3.
    if (first * shards / count + 1 == shard) photos.push_back(i);
  }
  return photos;
}

}  // namespace stampora
