#pragma once
// Splitting one batch run over several machines or processes: each runs the
// whole list with the same settings and processes one shard of it, so that
// together they write exactly the files one run writes.

#include <vector>

#include "batch/batch_input.h"

namespace stampora {

// The photos of shard `shard` (1 to shards) of the run's list, by index, in
// list order: the list cut into `shards` runs of consecutive photos. Photos
// whose outputs meet (the same output path, or an output that replaces
// another photo of the list) stay together in the shard of the first of
// them, so that they are handled in list order as in one run.
std::vector<int> ShardPhotos(const BatchInput& input, int shard, int shards);

}  // namespace stampora
