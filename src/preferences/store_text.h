#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "preferences_store.h"

namespace qc::prefs {

bool isJsonSpace(char c);
// `text` with every escaped lone surrogate (a \uD800 to \uDFFF that is not half
// of a pair, which the parser refuses) spelled \uFFFD, the replacement
// character, instead: the same length, and valid wherever `text` was valid
// but for those. Returned unchanged when it holds none.
std::string withLoneSurrogatesReplaced(std::string text);

struct MemberText {
    std::string name;      // decoded, a lone surrogate in it as U+FFFD
    std::string nameText;  // as written, quotes and escapes included
    std::string valueText; // as written, white space between tokens left out
};
// The members of `text`, which must be a valid JSON object but for lone
// surrogates, in file order.
std::vector<MemberText> memberTexts(std::string_view text);
// One value in the compact form this application writes.
std::string dumpValue(const nlohmann::ordered_json &value);
// The file's text: compact, in member order, each value as read where it was
// kept so.
std::string fileText(const nlohmann::ordered_json &data, const PreferencesStore::TextsAsRead &asRead);

} // namespace qc::prefs
