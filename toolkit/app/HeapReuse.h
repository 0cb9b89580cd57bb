#pragma once

namespace toolkit {

// Keeps memory freed at the top of the heap for the next page instead of handing it back to the system.
// A print job builds and frees each page's buffers (a few hundred kilobytes) at the heap's top; by default
// the C library gives them back at every free and the next page faults them in again, page by page, which
// for a table of hundreds of forms costs more than the rest of the job's own work. Called once at start,
// before the first job.
void keepHeapTopForReuse();

} // namespace toolkit
