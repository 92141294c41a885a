/*
 * Builds Sentence trees and renders them as English. The factory functions set the kind and its
 * matching fields; inEnglish then fills the places depth first. Filled-in text is appended without
 * being scanned again, so a % inside a value stays as it is.
 */
#include "sentence.h"

#include <utility>

#include "numbers.h"

namespace qc {

Sentence Sentence::text(const char *english, std::vector<Sentence> parts)
{
    Sentence sentence;
    sentence.english = english;
    sentence.parts = std::move(parts);
    return sentence;
}

Sentence Sentence::counted(const char *english, const char *englishOne, std::int64_t count, std::vector<Sentence> parts)
{
    Sentence sentence = text(english, std::move(parts));
    sentence.englishOne = englishOne;
    sentence.count = count;
    return sentence;
}

Sentence Sentence::figure(std::string value)
{
    Sentence sentence;
    sentence.kind = Kind::Figure;
    sentence.value = std::move(value);
    return sentence;
}

Sentence Sentence::verbatim(std::string value)
{
    Sentence sentence;
    sentence.kind = Kind::Verbatim;
    sentence.value = std::move(value);
    return sentence;
}

Sentence Sentence::prayer(std::string name)
{
    Sentence sentence = verbatim(std::move(name));
    sentence.kind = Kind::Prayer;
    return sentence;
}

std::string Sentence::inEnglish() const
{
    if (kind != Kind::Text)
        return value;
    // The singular form needs a count of exactly 1 and a non-null englishOne; 0 and -1 take the
    // general form.
    const std::string_view form = count && *count == 1 && englishOne ? englishOne : english;
    std::string out;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '%' && i + 1 < form.size()) {
            const char next = form[i + 1];
            // One digit is read, so "%12" is place 1 followed by a 2. A place without a part, such
            // as %3 with two parts, is left in the text as written.
            if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < parts.size()) {
                out += parts[static_cast<std::size_t>(next - '1')].inEnglish();
                ++i;
                continue;
            }
            if (next == 'n' && count) {
                out += std::to_string(*count);
                ++i;
                continue;
            }
            if (next == 'L' && i + 2 < form.size() && form[i + 2] == 'n' && count) {
                out += formatGrouped(*count);
                i += 2;
                continue;
            }
        }
        // Also reached by a % that matched no place.
        out += form[i];
    }
    return out;
}

} // namespace qc
