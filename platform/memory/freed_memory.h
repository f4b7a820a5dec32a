#pragma once
// How the windowed program keeps memory it frees.

namespace stampora {

// Pictures are large blocks that each render frees and takes again at once.
// glibc gives blocks above 128 KiB straight back to the system, so every new
// one pays a page fault per 4 KiB (a 3 MB logo about 10 ms per copy). This
// keeps freed blocks up to 32 MiB, and up to 128 MiB of free memory, in the
// process for the next render.
void KeepFreedPictureMemory();

}  // namespace stampora
