#include "toolkit/app/HeapReuse.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace toolkit {

void keepHeapTopForReuse()
{
#if defined(__GLIBC__)
    // Room for several pages' buffers; memory never touched above the top costs nothing resident.
    constexpr int KeptAboveTop = 8 * 1024 * 1024;
    mallopt(M_TOP_PAD, KeptAboveTop);
#endif
}

} // namespace toolkit
