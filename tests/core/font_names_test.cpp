/*
 * Builds small fonts in memory, has their family renamed in place and reads the result back. The
 * builders turn a list of name records into a two-table font with big-endian fields. The readers
 * then walk the directory and the name records by fixed offsets, so they depend on the layout
 * fontWith writes. A successful rename must change the matching names, keep the size and leave the
 * checksums right; a refused one must leave the bytes alone.
 */
#include "font_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct NameRecord {
    std::uint16_t platform;
    std::uint16_t nameId;
    std::string text;  // ASCII; written as UTF-16BE except on the Macintosh platform
};

// Keeps only the low 16 bits, so a count, length or offset above 65535 would be cut without
// notice.
void put16(std::string &out, std::uint32_t v)
{
    out += char(std::uint8_t(v >> 8));
    out += char(std::uint8_t(v));
}

void put32(std::string &out, std::uint32_t v)
{
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

// The cast to an unsigned byte matters: where char is signed, a byte such as 0xFF would otherwise
// spread ones over the whole word.
std::uint32_t get32(const std::string &data, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | std::uint8_t(data[at + i]);
    return v;
}

// Records and text grow in separate strings because each record holds its text's offset within the
// storage. The storage starts after 6 header bytes and 12 bytes per record: at 90 for the seven
// records of kShipped.
std::string nameTable(const std::vector<NameRecord> &records)
{
    std::string storage;
    std::string table;
    put16(table, 0);
    put16(table, std::uint32_t(records.size()));
    put16(table, std::uint32_t(6 + 12 * records.size()));
    for (const NameRecord &r : records) {
        std::string encoded;
        for (const char c : r.text) {
            if (r.platform != 1)
                encoded += '\0';
            encoded += c;
        }
        put16(table, r.platform);
        put16(table, r.platform == 1 ? 0 : 1);
        put16(table, r.platform == 1 ? 0 : 0x409);
        put16(table, r.nameId);
        put16(table, std::uint32_t(encoded.size()));
        // Taken before the text is appended, so it marks where this text starts: 0, 14 and 42 for
        // the first three records of kShipped.
        put16(table, std::uint32_t(storage.size()));
        storage += encoded;
    }
    return table + storage;
}

// A font file holding only a 'head' and a 'name' table, laid out and
// checksummed as a font file is.
std::string fontWith(const std::vector<NameRecord> &records)
{
    const std::vector<std::pair<std::string, std::string>> tables = {
        {"head", std::string(54, '\x01')},
        {"name", nameTable(records)},
    };
    std::string out;
    put32(out, 0x00010000);
    put16(out, std::uint32_t(tables.size()));
    // This field and the next two follow from the table count of two: 2 * 16 = 32, log2(2) = 1 and
    // 2 * 16 - 32 = 0. A third table would change them.
    put16(out, 32);
    put16(out, 1);
    put16(out, 0);
    std::size_t offset = 12 + 16 * tables.size();
    std::string body;
    for (const auto &[tag, data] : tables) {
        std::string padded = data;
        // Tables start on four-byte boundaries, while the directory keeps the unpadded length. The
        // 54 bytes of 'head' fill 56, so with the directory ending at 44, 'name' starts at 100.
        padded.resize((data.size() + 3) / 4 * 4, '\0');
        out += tag;
        put32(out, qc::font::checksum(padded));
        put32(out, std::uint32_t(offset));
        put32(out, std::uint32_t(data.size()));
        offset += padded.size();
        body += padded;
    }
    return out + body;
}

// Looks through exactly two directory records, at 12 and 28. The optional record receives the
// position of the match, from which callers reach the checksum at +4 and the length at +12; it
// stays unset when the tag is absent.
std::size_t tableOffset(const std::string &font, const std::string &tag, std::size_t *record = nullptr)
{
    for (std::size_t at = 12; at + 16 <= 12 + 16 * 2; at += 16) {
        if (font.compare(at, 4, tag) == 0) {
            if (record)
                *record = at;
            return get32(font, at + 8);
        }
    }
    return std::string::npos;
}

// The names as a reader finds them: ASCII from either encoding.
std::vector<std::string> names(const std::string &font)
{
    const std::size_t table = tableOffset(font, "name");
    const std::uint32_t count = (std::uint8_t(font[table + 2]) << 8) | std::uint8_t(font[table + 3]);
    const std::size_t storage = table + ((std::uint8_t(font[table + 4]) << 8) | std::uint8_t(font[table + 5]));
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t r = table + 6 + 12 * i;
        const bool mac = font[r + 1] == 1;
        const std::size_t length = (std::uint8_t(font[r + 8]) << 8) | std::uint8_t(font[r + 9]);
        const std::size_t at = storage + ((std::uint8_t(font[r + 10]) << 8) | std::uint8_t(font[r + 11]));
        std::string text;
        // UTF-16BE puts a zero byte before each ASCII letter, so reading starts at 1 and steps by
        // 2: 28 bytes give 14 letters.
        for (std::size_t k = mac ? 0 : 1; k < length; k += mac ? 1 : 2)
            text += font[at + k];
        out.push_back(text);
    }
    return out;
}

const std::vector<NameRecord> kShipped = {
    {1, 1, "Material Icons"},       // Macintosh family
    {3, 1, "Material Icons"},       // Windows family
    {3, 2, "Regular"},              // style: not a family name
    {3, 4, "Material Icons"},       // full name
    {3, 6, "MaterialIcons-Regular"},  // PostScript name: left alone
    {3, 16, "Material Icons"},      // typographic family
    {3, 5, "Material Icons"},       // version string that happens to match: left alone
};

TEST(FontNamesTest, ChecksumsAddBigEndianWordsPaddedWithZeros)
{
    EXPECT_EQ(qc::font::checksum(""), 0u);
    // The length is passed because the literal holds zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(qc::font::checksum(std::string("\x00\x00\x01\x02", 4)), 0x0102u);
    EXPECT_EQ(qc::font::checksum(std::string("\x01\x00\x00\x00\x02", 5)), 0x03000000u);
    EXPECT_EQ(qc::font::checksum(std::string(8, '\xFF')), 0xFFFFFFFEu); // wraps around
}

TEST(FontNamesTest, RenamesEveryFamilyNameAndKeepsTheFileValid)
{
    std::string font = fontWith(kShipped);
    const std::size_t size = font.size();
    // Both names have 14 letters, so the new text fits the old place in either encoding and no
    // offset has to move.
    ASSERT_TRUE(qc::font::renameFamily(font, "Material Icons", "Qada Icon Font"));

    EXPECT_EQ(font.size(), size);
    EXPECT_EQ(names(font), (std::vector<std::string>{"Qada Icon Font", "Qada Icon Font", "Regular",
                                                      "Qada Icon Font", "MaterialIcons-Regular",
                                                      "Qada Icon Font", "Material Icons"}));
    // The name table's recorded checksum is its own; the whole file sums to
    // the fixed value the format asks for.
    std::size_t record = 0;
    const std::size_t name = tableOffset(font, "name", &record);
    const std::string_view nameTableBytes = std::string_view(font).substr(name, get32(font, record + 12));
    EXPECT_EQ(get32(font, record + 4), qc::font::checksum(nameTableBytes));
    EXPECT_EQ(qc::font::checksum(font), 0xB1B0AFBAu);
}

TEST(FontNamesTest, LeavesDataItCannotRenameAsItWas)
{
    const std::string shipped = fontWith(kShipped);
    const std::string otherFamily = fontWith({{3, 1, "Roboto Regular"}});
    struct Case {
        const char *what;
        std::string data;
        const char *from;
        const char *to;
    };
    // The new name of 10 letters cannot replace one of 14. The shipped font has 372 bytes: without
    // its last 20, 'name' runs past the end, and the first 30 bytes stop two bytes into the second
    // directory record.
    const std::vector<Case> cases = {
        {"names of another length", shipped, "Material Icons", "Qada Icons"},
        {"no such family", otherFamily, "Material Icons", "Qada Icon Font"},
        {"empty", "", "Material Icons", "Qada Icon Font"},
        {"not a font", std::string(400, 'x'), "Material Icons", "Qada Icon Font"},
        {"cut inside the tables", shipped.substr(0, shipped.size() - 20), "Material Icons", "Qada Icon Font"},
        {"cut inside the directory", shipped.substr(0, 30), "Material Icons", "Qada Icon Font"},
    };
    for (const Case &c : cases) {
        std::string data = c.data;
        EXPECT_FALSE(qc::font::renameFamily(data, c.from, c.to)) << c.what;
        EXPECT_EQ(data, c.data) << c.what;
    }
}

} // namespace
