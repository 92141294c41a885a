#pragma once

#include <string>
#include <string_view>

namespace qc::font {

// Renames a font family inside TrueType/OpenType data, in place: every family,
// full and typographic family name equal to `from` becomes `to`, which must
// be as long (ASCII, written in each name record's own encoding). The name
// table's checksum and the file's checksum adjustment are brought up to date.
// Returns whether at least one name was renamed; data that is not a complete
// font, or names of other lengths, leave `data` as it was.
bool renameFamily(std::string &data, std::string_view from, std::string_view to);

} // namespace qc::font
