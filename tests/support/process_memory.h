#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vok::test {

// A secret to look for in this process's memory. It keeps the secret only masked, so that the
// search holds no plain copy of what it looks for; whoever builds it wipes the text it came from.
class MaskedSecret {
public:
    static constexpr unsigned char kMask = 0xA5;

    // The secret's 8-bit characters (Latin-1, the same as UTF-8 for ASCII), one at a time.
    void append(char c) {
        m_bytes.push_back(char(c ^ kMask));
        m_utf16.push_back(char(c ^ kMask));
        m_utf16.push_back(char(0 ^ kMask));
    }
    const std::string& bytes() const { return m_bytes; }
    const std::string& utf16() const { return m_utf16; } // little-endian, as QString holds it

private:
    std::string m_bytes;
    std::string m_utf16;
};

namespace detail {

inline bool holds_masked(const char* data, std::size_t size, const std::string& masked) {
    if (masked.empty() || size < masked.size())
        return false;
    const char first = char(masked[0] ^ MaskedSecret::kMask);
    const char* end = data + size - masked.size() + 1;
    for (const char* at = data;
         (at = static_cast<const char*>(std::memchr(at, first, std::size_t(end - at)))); ++at) {
        std::size_t i = 1;
        while (i < masked.size() && char(at[i] ^ MaskedSecret::kMask) == masked[i])
            ++i;
        if (i == masked.size())
            return true;
    }
    return false;
}

} // namespace detail

// Whether a readable mapping of this process (/proc/self/maps, read through /proc/self/mem) holds
// the secret as 8-bit text or as UTF-16. Mappings of a GiB and more (sanitizer shadow, reserved
// and never touched) and the scan's own buffer are left out; a region that cannot be read
// ([vvar], guard pages) is skipped.
inline bool process_memory_holds(const MaskedSecret& secret) {
    constexpr std::size_t kChunk = std::size_t(1) << 20;
    constexpr unsigned long kLargest = 1ul << 30;
    const std::size_t overlap = std::max(secret.bytes().size(), secret.utf16().size());
    const std::size_t bufferSize = kChunk + overlap;
    void* mapped = ::mmap(nullptr, bufferSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return true; // a scan that cannot run proves nothing
    char* buffer = static_cast<char*>(mapped);
    const unsigned long ownStart = reinterpret_cast<unsigned long>(buffer);
    const unsigned long ownEnd = ownStart + bufferSize;
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    bool found = mem < 0 || !maps;
    // Each range is read in chunks that overlap by the secret's length.
    const auto scan = [&](unsigned long from, unsigned long to) {
        while (!found && from < to) {
            const std::size_t want = std::size_t(std::min<unsigned long>(to - from, bufferSize));
            const ssize_t got = ::pread(mem, buffer, want, off_t(from));
            if (got <= 0)
                return;
            found = detail::holds_masked(buffer, std::size_t(got), secret.bytes()) ||
                    detail::holds_masked(buffer, std::size_t(got), secret.utf16());
            if (std::size_t(got) < want || from + std::size_t(got) >= to)
                return;
            from += std::size_t(got) - overlap;
        }
    };
    char line[512];
    while (!found && maps && std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0;
        unsigned long end = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &start, &end, perms) != 3 || perms[0] != 'r' ||
            end - start >= kLargest)
            continue;
        scan(start, std::min(end, std::max(start, ownStart)));
        scan(std::max(start, std::min(end, ownEnd)), end);
    }
    if (maps)
        std::fclose(maps);
    if (mem >= 0)
        ::close(mem);
    ::munmap(mapped, bufferSize);
    return found;
}

} // namespace vok::test
