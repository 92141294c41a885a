#pragma once

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

// The name the file system has for a file, every link followed; nothing when
// it cannot be opened.
inline std::optional<std::wstring> finalPath(const std::filesystem::path &path)
{
    const HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::wstring name(32768, L'\0');
    const DWORD n = GetFinalPathNameByHandleW(h, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    CloseHandle(h);
    if (n == 0 || n >= name.size())
        return std::nullopt;
    name.resize(n);
    return name;
}

// Whether the two names open the same file (compared by the names the file
// system has for them).
inline bool sameFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
    const auto fa = finalPath(a);
    const auto fb = finalPath(b);
    return fa && fb &&
           CompareStringOrdinal(fa->c_str(), static_cast<int>(fa->size()), fb->c_str(), static_cast<int>(fb->size()),
                                TRUE) == CSTR_EQUAL;
}

// The host's name for a path under Wine (kernel32 of Wine exports the
// conversion); empty elsewhere.
inline std::string hostPath(const std::filesystem::path &path)
{
    using Convert = char *(__cdecl *)(const wchar_t *);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert)
        return {};
    char *name = convert(path.c_str());
    std::string result = name ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// Makes `link` a symbolic link to `target` (a relative target counts from the
// link's folder). Wine makes no symbolic links of Windows (CreateSymbolicLinkW
// reports success and makes nothing), so under Wine the link is one of the
// host, made by the host's ln, which Wine starts like any program; Windows
// itself makes them for anyone only in developer mode. Returns why the link
// could not be made, or nothing when it was.
inline std::optional<std::string> makeSymbolicLink(const std::filesystem::path &link,
                                                   const std::filesystem::path &target)
{
    if (!underWine()) {
        if (CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
            return std::nullopt;
        return "Windows made no symbolic link (error " + std::to_string(GetLastError()) +
               "): it makes them only in developer mode or with the privilege to";
    }
    const auto widen = [](const std::string &utf8) {
        std::wstring wide(utf8.size(), L'\0');
        wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                                 wide.data(), static_cast<int>(wide.size()))));
        return wide;
    };
    const std::wstring hostLink = widen(hostPath(link));
    const std::wstring hostTarget = target.is_absolute() ? widen(hostPath(target)) : target.generic_wstring();
    if (hostLink.empty() || hostTarget.empty())
        return std::string("Wine gave no host name for the link or its target");
    std::wstring command = L"ln -s -- \"" + hostTarget + L"\" \"" + hostLink + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\ln", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return "the host's ln did not start (error " + std::to_string(GetLastError()) + ")";
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Wine cannot wait for a host program or learn its exit code (the handle
    // is signalled at once): the link is looked for until it opens.
    for (int look = 0; look < 1000; ++look) {
        if (qc::test::win::exists(link))
            return std::nullopt;
        Sleep(10);
    }
    return std::string("the host's ln made no link in ten seconds");
}

// For one scope, the function this executable calls for a system function it
// imports by name is another, so that a test can make the system answer as it
// rarely does. (The import table of the executable is what the core's calls
// go through: everything is linked into it.)
class ImportPatch {
public:
    ImportPatch(const char *name, const void *replacement)
    {
        auto *base = reinterpret_cast<std::uint8_t *>(GetModuleHandleW(nullptr));
        const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
        const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY &imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (imports.VirtualAddress == 0)
            return;
        for (auto *module = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
             module->Name != 0 && !m_slot; ++module) {
            if (module->OriginalFirstThunk == 0)
                continue; // names already overwritten by addresses
            const auto *names = reinterpret_cast<const IMAGE_THUNK_DATA *>(base + module->OriginalFirstThunk);
            auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + module->FirstThunk);
            for (; names->u1.AddressOfData != 0; ++names, ++slots) {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                    continue;
                const auto *byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char *>(byName->Name), name) == 0) {
                    m_slot = &slots->u1.Function;
                    break;
                }
            }
        }
        if (!m_slot)
            return;
        m_original = *m_slot;
        put(reinterpret_cast<ULONG_PTR>(replacement));
    }
    ~ImportPatch()
    {
        if (m_slot)
            put(m_original);
    }
    ImportPatch(const ImportPatch &) = delete;
    ImportPatch &operator=(const ImportPatch &) = delete;

    bool patched() const { return m_slot != nullptr; }
    // The system's own function.
    template <typename Function>
    Function original() const
    {
        return reinterpret_cast<Function>(m_original);
    }

private:
    void put(ULONG_PTR value)
    {
        DWORD was = 0;
        VirtualProtect(m_slot, sizeof *m_slot, PAGE_READWRITE, &was);
        *m_slot = value;
        VirtualProtect(m_slot, sizeof *m_slot, was, &was);
    }

    ULONG_PTR *m_slot = nullptr;
    ULONG_PTR m_original = 0;
};

} // namespace qc::test::win
