#pragma once
// The processor cores Stampora's work may spread over.

namespace stampora {

// The cores the calling thread may run on: those of its affinity mask, which a
// cluster job's share, taskset or a container's CPU set narrow down from the
// machine's. At least 1.
int UsableCores();

}  // namespace stampora
