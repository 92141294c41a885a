#pragma once

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_ops.h"
#include "forwarding_file_ops.h"

namespace qc::test::win {

// Under Wine the C: drive is the build's own prefix, so a test may write
// where the application would write for a real user.
inline bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

inline std::filesystem::path roamingFolder()
{
    PWSTR path = nullptr;
    const HRESULT hr = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path);
    std::filesystem::path result = SUCCEEDED(hr) && path ? std::filesystem::path(path) : std::filesystem::path();
    CoTaskMemFree(path);
    return result;
}

inline std::filesystem::path ownExecutable()
{
    std::wstring buffer(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    buffer.resize(n);
    return buffer;
}

// Deletes a folder and all it holds with the system's own calls, which cope
// with paths of 260 characters and more (MinGW's std::filesystem does not).
inline void removeTree(const std::filesystem::path &folder)
{
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((folder / L"*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeTree(folder / name);
            else
                DeleteFileW((folder / name).c_str());
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

// The names in a folder, sorted, as UTF-16.
inline std::vector<std::wstring> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((folder / L"*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name != L"." && name != L"..")
                names.push_back(name);
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline bool exists(const std::filesystem::path &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A fresh folder in the user's temporary folder, deleted afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        static std::atomic<int> counter{0};
        wchar_t temp[MAX_PATH + 1];
        const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
        m_path = std::filesystem::path(std::wstring(temp, n)) /
                 (L"qada-win-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter));
        removeTree(m_path);
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
    ~ScratchFolder() { removeTree(m_path); }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Passes every step to the real file system and lets a test watch the
// replacement of the data file from the worker thread (not the copies the
// store keeps in its backups folder).
class WatchedFileOps final : public test::ForwardingFileOps {
public:
    std::function<void()> beforeReplace;
    std::function<void(bool ok)> afterReplace;

    bool replace(const std::filesystem::path &a, const std::filesystem::path &b, std::string &e) override
    {
        const bool dataFile = b.filename() == "preferences.json";
        if (dataFile && beforeReplace)
            beforeReplace();
        const bool ok = ForwardingFileOps::replace(a, b, e);
        if (dataFile && afterReplace)
            afterReplace(ok);
        return ok;
    }
};

} // namespace qc::test::win
