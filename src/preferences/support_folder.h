#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qc::prefs {

// Cleans a company or product name for use as a folder name: the characters
// < > : " / \ | ? * become "_", trailing white space and then a trailing run of
// dots are removed, and the result is cut to 255 characters. Nothing is left
// when the text is missing or ends up empty.
std::optional<std::string> cleanFolderName(const std::optional<std::string> &raw);

// company/product, product alone without a company, and the executable's file
// name without extension in place of a missing product. UTF-8 in and out.
std::filesystem::path subfolderPath(const std::optional<std::string> &company,
                                    const std::optional<std::string> &product,
                                    const std::string &executableStem);

// Where the application-support folder lies, or why it cannot be had.
struct FolderLookup {
    enum class Status {
        Found,        // path is the folder
        Undetermined, // the system cannot name the roaming folder: writes fail, reads see an empty store
        Failed,       // the executable's own identity cannot be had: the store cannot open
    };
    Status status = Status::Undetermined;
    std::filesystem::path path;
};

// The per-user application-support folder of this executable. On Windows: the
// roaming application-data known folder and the names from the executable's
// version resource. Elsewhere: $XDG_DATA_HOME (or ~/.local/share) and the names
// the build compiled in.
FolderLookup applicationSupportFolder();

// A folder is only created when its full path is at most this many characters.
inline constexpr std::size_t kMaxFolderPathLength = 260;

// Length of a path in characters (UTF-16 units on Windows, code points elsewhere).
std::size_t pathLength(const std::filesystem::path &path);

std::filesystem::path pathFromUtf8(const std::string &utf8);
std::string pathToUtf8(const std::filesystem::path &path);

} // namespace qc::prefs
