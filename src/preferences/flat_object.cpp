#include "flat_object.h"

#include <cstdint>
#include <cstring>

namespace qc::prefs {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text)
        : m_at(text.data())
        , m_end(text.data() + text.size())
    {
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    // Takes `c` if it comes next.
    bool take(char c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    bool atEnd() const { return m_at == m_end; }

    // A text whose opening quote has been taken, up to and with its closing
    // quote: only when every byte between is printable ASCII and not a
    // backslash, so that the bytes are the text itself.
    std::optional<std::string_view> plainText()
    {
        const auto *close = static_cast<const char *>(std::memchr(m_at, '"', static_cast<std::size_t>(m_end - m_at)));
        if (!close)
            return std::nullopt;
        // No early exit and bytes only, so that the loop runs over long texts
        // many bytes at a time: below 0x20 or from 0x7f wraps past 0x5e.
        unsigned char unplain = 0;
        for (const char *p = m_at; p != close; ++p) {
            const auto byte = static_cast<unsigned char>(*p);
            unplain |= static_cast<unsigned char>((static_cast<unsigned char>(byte - 0x20) > 0x5e) | (byte == '\\'));
        }
        if (unplain)
            return std::nullopt;
        const std::string_view text(m_at, static_cast<std::size_t>(close - m_at));
        m_at = close + 1;
        return text;
    }

    // -?(0|[1-9][0-9]*) of at most 18 digits, which any 64-bit integer holds, but not -0,
    // followed by what may end a member: the general parser keeps a negative
    // number as a signed integer and any other as an unsigned one.
    std::optional<nlohmann::ordered_json> wholeNumber()
    {
        const bool negative = take('-');
        const char *digits = m_at;
        std::uint64_t value = 0;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            value = value * 10 + static_cast<std::uint64_t>(*m_at++ - '0');
        const auto count = m_at - digits;
        if (count == 0 || count > 18 || (count > 1 && *digits == '0'))
            return std::nullopt;
        // -0 is not the integer 0 to every reader: it is kept as written, by the general path.
        if (negative && count == 1 && *digits == '0')
            return std::nullopt;
        if (m_at != m_end && *m_at != ',' && *m_at != '}' && *m_at != ' ' && *m_at != '\n' && *m_at != '\r' &&
            *m_at != '\t')
            return std::nullopt;
        if (negative)
            return nlohmann::ordered_json(-static_cast<std::int64_t>(value));
        return nlohmann::ordered_json(value);
    }

private:
    const char *m_at;
    const char *m_end;
};

} // namespace

std::optional<nlohmann::ordered_json> parseFlatObject(std::string_view text)
{
    Reader reader(text);
    reader.skipSpace();
    if (!reader.take('{'))
        return std::nullopt;
    auto object = nlohmann::ordered_json::object();
    reader.skipSpace();
    if (!reader.take('}')) {
        do {
            reader.skipSpace();
            if (!reader.take('"'))
                return std::nullopt;
            const auto name = reader.plainText();
            if (!name)
                return std::nullopt;
            reader.skipSpace();
            if (!reader.take(':'))
                return std::nullopt;
            reader.skipSpace();
            std::optional<nlohmann::ordered_json> value;
            if (reader.take('"')) {
                if (const auto member = reader.plainText())
                    value.emplace(std::string(*member));
            } else {
                value = reader.wholeNumber();
            }
            if (!value)
                return std::nullopt;
            object[std::string(*name)] = std::move(*value);
            reader.skipSpace();
        } while (reader.take(','));
        if (!reader.take('}'))
            return std::nullopt;
    }
    reader.skipSpace();
    if (!reader.atEnd())
        return std::nullopt;
    return object;
}

} // namespace qc::prefs
