#include "own_files.h"

namespace qc::prefs {

bool sameFile(const std::filesystem::path &target, const std::filesystem::path &file)
{
    std::error_code ec;
    return std::filesystem::equivalent(target, file, ec) && !ec;
}

bool liesInFolder(const std::filesystem::path &target, const std::filesystem::path &folder)
{
    std::error_code ec;
    if (target.empty() || folder.empty() || !std::filesystem::is_directory(folder, ec))
        return false;
    // Links and ".." resolved wherever the path exists; the part that does
    // not exist yet is taken as written.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(target, ec), ec);
    if (ec)
        resolved = std::filesystem::absolute(target, ec).lexically_normal();
    // The folders are compared as files (device and number), which is what
    // a disk that ignores case or a second name for the folder agree on.
    for (auto at = resolved;; at = at.parent_path()) {
        if (sameFile(at, folder))
            return true;
        if (at == at.parent_path() || at.empty())
            break;
    }
    // A hard link elsewhere to a file inside: a regular file outside the
    // folder that is one of its files. The folder holds a few dozen.
    if (!std::filesystem::is_regular_file(resolved, ec))
        return false;
    for (auto it = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && sameFile(resolved, it->path()))
            return true;
    }
    return false;
}

} // namespace qc::prefs
