#pragma once

namespace benchsupport {

// A resident size of this process from /proc/self/status ("VmHWM:" the peak, "VmRSS:" the current one), in
// bytes. The peak is this program's own: unlike getrusage's, it does not carry over the size of the process
// that started it. Throws std::runtime_error when the field cannot be read.
double statusBytes(const char* field);

} // namespace benchsupport
