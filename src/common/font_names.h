#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qc::font {

// The sum of big-endian 32-bit words over `data`, the last word padded with
// zeros: the checksum of a font table, and of a whole font file.
std::uint32_t checksum(std::string_view data);

// Renames a font family inside TrueType/OpenType data, in place: every family,
// full and typographic family name equal to `from` becomes `to`, which must
// be as long (ASCII, written in each name record's own encoding). The name
// table's checksum and the file's checksum adjustment are brought up to date.
// Returns whether at least one name was renamed; data that is not a complete
// font, or names of other lengths, leave `data` as it was.
bool renameFamily(std::string &data, std::string_view from, std::string_view to);

} // namespace qc::font
