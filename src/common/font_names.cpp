/*
 * Replaces family names inside font data held in a string and repairs the checksums that cover
 * them. renameFamily finds the name and head tables through the font's directory and collects the
 * matching records before it changes a byte, so a refusal leaves the data untouched. New letters
 * overwrite old ones of the same width, so no offset or length moves. The table's checksum is
 * written before the file's, which covers it.
 */
#include "font_names.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qc::font {

namespace {

struct Table {
    std::size_t record;  // where its directory entry starts
    std::size_t offset;
    std::size_t length;
};

std::uint32_t read16(const std::string &data, std::size_t at)
{
    // The caller must have checked that both bytes exist. The cast to an unsigned byte keeps
    // values from 0x80 up from being sign-extended into the upper bits.
    return (std::uint32_t(std::uint8_t(data[at])) << 8) | std::uint8_t(data[at + 1]);
}

std::uint32_t read32(const std::string &data, std::size_t at)
{
    return (read16(data, at) << 16) | read16(data, at + 2);
}

void write32(std::string &data, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + std::size_t(i)] = char(std::uint8_t(value >> (24 - 8 * i)));
}

std::optional<Table> findTable(const std::string &data, std::string_view tag)
{
    if (data.size() < 12)
        return std::nullopt;
    const std::size_t count = read16(data, 4);
    // The directory follows a 12-byte header with 16 bytes per table: tag, checksum, offset and
    // length.
    if (data.size() < 12 + 16 * count)
        return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (std::string_view(data).substr(record, 4) != tag)
            continue;
        const std::size_t offset = read32(data, record + 8);
        const std::size_t length = read32(data, record + 12);
        // Comparing the length with what is left after the offset avoids a sum that could wrap
        // around.
        if (offset > data.size() || length > data.size() - offset)
            return std::nullopt;
        return Table{record, offset, length};
    }
    return std::nullopt;
}

bool isFamilyName(std::uint32_t nameId)
{
    // In the name table these ids are the family, the full and the typographic family name.
    return nameId == 1 || nameId == 4 || nameId == 16;
}

} // namespace

bool renameFamily(std::string &data, std::string_view from, std::string_view to)
{
    if (from.size() != to.size() || from.empty())
        return false;
    const auto name = findTable(data, "name");
    const auto head = findTable(data, "head");
    if (!name || !head || name->length < 6 || head->length < 12)
        return false;

    const std::size_t count = read16(data, name->offset + 2);
    const std::size_t storage = name->offset + read16(data, name->offset + 4);
    if (6 + 12 * count > name->length || storage > name->offset + name->length)
        return false;

    // Where each matching name is written and how wide its characters are.
    std::vector<std::pair<std::size_t, std::size_t>> matches;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = name->offset + 6 + 12 * i;
        const std::uint32_t platform = read16(data, record);
        if (!isFamilyName(read16(data, record + 6)))
            continue;
        const std::size_t width = platform == 1 ? 1 : 2;  // Macintosh: one byte; Unicode, Windows: UTF-16BE
        const std::size_t length = read16(data, record + 8);
        const std::size_t at = storage + read16(data, record + 10);
        // Lengths are in bytes: a five-letter name takes 5 on platform 1 and 10 elsewhere. A
        // record that points past the table is skipped and does not fail the whole call.
        if (length != from.size() * width || at > name->offset + name->length
            || length > name->offset + name->length - at)
            continue;
        bool same = true;
        for (std::size_t c = 0; c < from.size() && same; ++c) {
            const std::size_t unit = at + c * width;
            const std::uint32_t code = width == 1 ? std::uint8_t(data[unit]) : read16(data, unit);
            same = code == std::uint8_t(from[c]);
        }
        if (same)
            matches.emplace_back(at, width);
    }
    if (matches.empty())
        return false;

    // Several records may share one stored string. Matching is over by now, so writing the same
    // letters twice does no harm.
    for (const auto &[at, width] : matches) {
        for (std::size_t c = 0; c < to.size(); ++c) {
            const std::size_t unit = at + c * width;
            if (width == 2)
                data[unit] = '\0';
            data[unit + width - 1] = to[c];
        }
    }
    write32(data, name->record + 4, checksum(std::string_view(data).substr(name->offset, name->length)));
    // The whole file sums to a fixed value once head's adjustment is counted.
    const std::size_t adjustment = head->offset + 8;
    // The adjustment is itself part of the sum, so it has to be zero while the file is summed. The
    // head table's own checksum is defined with this field as zero and needs no update.
    write32(data, adjustment, 0);
    write32(data, adjustment, 0xB1B0AFBAu - checksum(data));
    return true;
}

std::uint32_t checksum(std::string_view data)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < data.size(); i += 4) {
        std::uint32_t word = 0;
        // Bytes past the end count as zero: 00 00 00 01 02 gives the words 1 and 0x02000000, and
        // the sum 0x02000001. Sums wrap at 32 bits, as the format expects.
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < data.size() ? std::uint8_t(data[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

} // namespace qc::font
