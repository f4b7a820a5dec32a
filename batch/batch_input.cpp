/*
 * Gives the indices of the photos a run processes: the shard's own list, else every photo.
 */
#include "batch/batch_input.h"

#include <numeric>

namespace stampora {

std::vector<int> RunIndices(const BatchInput& input) {
  if (input.Shard) return *input.Shard;
  std::vector<int> all(input.Photos.size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

}  // namespace stampora
