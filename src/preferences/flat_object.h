#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qc::prefs {

// Reads the shape of text this application writes, one object whose members
// are texts of printable ASCII without escapes and whole numbers, in one pass
// that copies each text whole instead of character by character.
//
// Returns nothing for any other text (another shape, an escape, a byte
// outside printable ASCII, a fraction, anything invalid), which is then for
// the general parser to read. Whatever it does return is what the general
// parser gives for the same text: the same members in the same order, each of
// the same type and value, a repeated name keeping its first place and its
// last value.
std::optional<nlohmann::ordered_json> parseFlatObject(std::string_view text);

} // namespace qc::prefs
