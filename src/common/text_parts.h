#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace qc {

// Calls fn with each piece of text between separators, empty pieces included.
template <typename Fn>
void forEachPart(std::string_view text, char separator, Fn &&fn)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

inline void appendDecimal(std::string &out, std::int64_t value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

} // namespace qc
