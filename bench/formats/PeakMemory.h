#pragma once

#include <functional>

namespace Bench {

// The largest resident size of a child process that does `work`, in MB; what the parent holds when
// it forks (the document, already made) counts in it. -1 when the child could not be made.
double peakMegabytesOf(const std::function<void()>& work);

} // namespace Bench
