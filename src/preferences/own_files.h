#pragma once

#include <filesystem>

namespace qc::prefs {

// Whether `target` is `folder` or lies anywhere inside it, however it is
// spelled: through symbolic links, "..", another letter case on a disk that
// ignores case, or a hard link to one of the files inside. A target that does
// not exist yet is judged by the folders it would be created in.
bool liesInFolder(const std::filesystem::path &target, const std::filesystem::path &folder);

// Whether `target` and `file` are the same existing file, by any name.
bool sameFile(const std::filesystem::path &target, const std::filesystem::path &file);

} // namespace qc::prefs
