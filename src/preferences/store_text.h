#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "preferences_store.h"

namespace qc::prefs {

bool isJsonSpace(char c);
// The members of `text`, which must be a valid JSON object, each with the text
// of its value as written there (white space between tokens left out), in file
// order.
std::vector<std::pair<std::string, std::string>> memberValueTexts(std::string_view text);
// One value in the compact form this application writes.
std::string dumpValue(const nlohmann::ordered_json &value);
// The file's text: compact, in member order, each value as read where it was
// kept so.
std::string fileText(const nlohmann::ordered_json &data, const PreferencesStore::TextsAsRead &asRead);

} // namespace qc::prefs
