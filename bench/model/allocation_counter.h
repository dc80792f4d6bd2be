#pragma once

#include <cstddef>

namespace vok::bench {

// The number of calls of the global operator new so far (this program replaces it).
std::size_t allocation_count();

} // namespace vok::bench
