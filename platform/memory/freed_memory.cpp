/*
 * Raises glibc's malloc thresholds so large freed blocks stay reusable.
 */
#include "platform/memory/freed_memory.h"

#include <malloc.h>

namespace stampora {

void KeepFreedPictureMemory() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

}  // namespace stampora
