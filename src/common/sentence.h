#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Mark a sentence's English for the translations (Qt's tools find the
// sentences by these names); without Qt they are the English itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, text) text
#endif

namespace qc {

// A sentence for the person, kept translatable: its English with numbered
// places (%1, %2, ...) and what fills them, each a figure (a number, a date,
// a time: written in the person's digits), a text kept as it is (a path, a
// system's reason), a prayer's stored name (shown as the screens name it) or
// a sentence of its own. A sentence about a count says it
// with %n (%Ln: grouped in threes) and has an English form for one.
struct Sentence {
    enum class Kind { Text, Figure, Verbatim, Prayer };

    Kind kind = Kind::Text;
    // Text: the English, a string literal marked for the translations.
    const char *english = "";
    // Text about a count: the English for one, and the count.
    const char *englishOne = nullptr;
    std::optional<std::int64_t> count;
    // Figure, Verbatim and Prayer: the text itself.
    std::string value;
    // What fills %1, %2, ...
    std::vector<Sentence> parts;

    static Sentence text(const char *english, std::vector<Sentence> parts = {});
    static Sentence counted(
        const char *english, const char *englishOne, std::int64_t count, std::vector<Sentence> parts = {});
    static Sentence figure(std::string value);
    static Sentence verbatim(std::string value);
    static Sentence prayer(std::string name);

    bool empty() const { return kind == Kind::Text ? english[0] == '\0' : value.empty(); }
    bool operator==(const Sentence &other) const
    {
        auto same = [](const char *a, const char *b) { return a == b || (a && b && std::string_view(a) == b); };
        return kind == other.kind && same(english, other.english) && same(englishOne, other.englishOne) &&
               count == other.count && value == other.value && parts == other.parts;
    }
    // The whole sentence in English.
    std::string inEnglish() const;
};

// The translations' context of the sentences.
inline constexpr const char *kSentenceContext = "Sentence";

} // namespace qc
