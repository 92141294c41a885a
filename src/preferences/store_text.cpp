// The file's text both ways: the members of a file with the text of each value
// as written there, and the text to write, compact, with foreign values as read.

#include "store_text.h"

#include "numbers.h"

namespace qc::prefs {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

namespace {

// The value of the four hex digits at `at`, or -1.
int hexQuad(std::string_view text, std::size_t at)
{
    if (at + 4 > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const int digit = digitValue(text[i], 16);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

bool isHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

// A backslash stands only inside strings in valid JSON, so escapes are found
// without following the strings; outside one the text is invalid either way.
std::string withLoneSurrogatesReplaced(std::string text)
{
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at)) {
        if (at + 1 >= text.size() || text[at + 1] != 'u') {
            at += 2; // any other escape, \\ included
            continue;
        }
        const int unit = hexQuad(text, at + 2);
        if (isHighSurrogate(unit) && text.compare(at + 6, 2, "\\u") == 0 && isLowSurrogate(hexQuad(text, at + 8))) {
            at += 12; // a pair
            continue;
        }
        if (isHighSurrogate(unit) || isLowSurrogate(unit))
            text.replace(at + 2, 4, "fffd");
        at += 6;
    }
    return text;
}

// Iterative: the nesting is limited before this runs, but not trusted to a
// recursion.
std::vector<MemberText> memberTexts(std::string_view text)
{
    std::vector<MemberText> members;
    std::size_t at = 0;
    const std::size_t end = text.size();
    auto skipSpace = [&] {
        while (at < end && isJsonSpace(text[at]))
            ++at;
    };
    // From an opening quote to just past its closing one.
    auto stringEnd = [&](std::size_t from) {
        std::size_t i = from + 1;
        while (i < end && text[i] != '"')
            i += text[i] == '\\' ? 2 : 1;
        return std::min(i + 1, end);
    };
    auto valueText = [&] {
        std::string value;
        int depth = 0;
        while (at < end) {
            const char c = text[at];
            if (c == '"') {
                const std::size_t close = stringEnd(at);
                value.append(text.substr(at, close - at));
                at = close;
                if (depth == 0)
                    break;
                continue;
            }
            if (depth == 0 && (c == ',' || c == '}' || c == ']' || isJsonSpace(c)))
                break;
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']')
                --depth;
            if (!isJsonSpace(c))
                value.push_back(c);
            ++at;
            if (depth == 0 && (c == '}' || c == ']'))
                break;
        }
        return value;
    };

    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        at = 3; // a byte order mark, which the parser skips as well
    skipSpace();
    if (at >= end || text[at] != '{')
        return members;
    ++at;
    skipSpace();
    while (at < end && text[at] == '"') {
        const std::size_t close = stringEnd(at);
        std::string nameText(text.substr(at, close - at));
        const auto name = nlohmann::ordered_json::parse(withLoneSurrogatesReplaced(nameText), nullptr, false);
        at = close;
        skipSpace();
        if (at < end && text[at] == ':')
            ++at;
        skipSpace();
        std::string value = valueText();
        if (name.is_string())
            members.push_back({name.get<std::string>(), std::move(nameText), std::move(value)});
        skipSpace();
        if (at < end && text[at] == ',')
            ++at;
        skipSpace();
    }
    return members;
}

std::string dumpValue(const nlohmann::ordered_json &value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The file's text: compact, in member order, each value as read where it was
// kept so.
std::string fileText(const nlohmann::ordered_json &data, const PreferencesStore::TextsAsRead &asRead)
{
    if (asRead.empty())
        return dumpValue(data);
    std::string text = "{";
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (text.size() > 1)
            text.push_back(',');
        const auto kept = asRead.find(it.key());
        const bool nameKept = kept != asRead.end() && !kept->second.name.empty();
        const bool valueKept = kept != asRead.end() && !kept->second.value.empty();
        text += nameKept ? kept->second.name : dumpValue(nlohmann::ordered_json(it.key()));
        text.push_back(':');
        text += valueKept ? kept->second.value : dumpValue(*it);
    }
    text.push_back('}');
    return text;
}

} // namespace qc::prefs
