// The file's text both ways: the members of a file with the text of each value
// as written there, and the text to write, compact, with foreign values as read.

#include "store_text.h"

namespace qc::prefs {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The members of `text`, which must be a valid JSON object, each with the text
// of its value as written there (white space between tokens left out), in
// file order. Iterative: the nesting is limited before this runs, but not
// trusted to a recursion.
std::vector<std::pair<std::string, std::string>> memberValueTexts(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> members;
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
        const auto name = nlohmann::ordered_json::parse(text.substr(at, close - at), nullptr, false);
        at = close;
        skipSpace();
        if (at < end && text[at] == ':')
            ++at;
        skipSpace();
        std::string value = valueText();
        if (name.is_string())
            members.emplace_back(name.get<std::string>(), std::move(value));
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
        text += dumpValue(nlohmann::ordered_json(it.key()));
        text.push_back(':');
        const auto kept = asRead.find(it.key());
        text += kept != asRead.end() ? kept->second : dumpValue(*it);
    }
    text.push_back('}');
    return text;
}

} // namespace qc::prefs
