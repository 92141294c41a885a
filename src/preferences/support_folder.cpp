/*
 * Works out the per-user folder in which the application keeps its data, and converts between
 * UTF-8 strings and paths. applicationSupportFolder() finds the base folder and the company and
 * product names in the platform's way, then subfolderPath() cleans the names and joins them.
 * Cleaning decodes the text to code points first, so that characters are replaced, trimmed and
 * counted whole, and encodes it again at the end. Nothing here creates a folder; a lookup that
 * fails says so in its status, and the path is only filled in for Found.
 */
#include "support_folder.h"

#include <cstdlib>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#endif

#include "app_identity.h"
#include "numbers.h"

namespace qc::prefs {

namespace {

// Decodes UTF-8 into code points; malformed bytes stand for themselves so that
// nothing is lost on the way back.
std::vector<char32_t> decode(const std::string &s)
{
    std::vector<char32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes the lead byte announces, or -1 for a byte that cannot
        // start a sequence.
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        // The shift leaves just the payload bits of the lead. For C3 A9, extra is 1 and the mask
        // 1F, giving 3; the next byte adds its six bits: 3 * 64 + 0x29 = 0xE9.
        char32_t cp = extra > 0 ? static_cast<char32_t>(lead & (0x3F >> extra)) : lead;
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (cont & 0xC0) == 0x80;
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Only the lead is consumed, so decoding picks up again at the very next byte and a valid
        // character after a broken one is kept.
        if (!ok) {
            out.push_back(lead);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encode(const std::vector<char32_t> &cps)
{
    std::string out;
    for (const char32_t cp : cps) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

bool isReserved(char32_t c)
{
    switch (c) {
    case '<': case '>': case ':': case '"': case '/': case '\\': case '|': case '?': case '*':
        return true;
    default:
        return false;
    }
}

} // namespace

// A missing result tells subfolderPath() to do without the name, so an unusable name is treated
// just like an absent one.
std::optional<std::string> cleanFolderName(const std::optional<std::string> &raw)
{
    if (!raw)
        return std::nullopt;
    std::vector<char32_t> cps = decode(*raw);
    for (char32_t &c : cps) {
        if (isReserved(c))
            c = U'_';
    }
    // White space goes before dots: "Name. " becomes "Name." and then "Name". The other way round,
    // the space would shield the dot.
    while (!cps.empty() && isUnicodeWhiteSpace(cps.back()))
        cps.pop_back();
    while (!cps.empty() && cps.back() == U'.')
        cps.pop_back();
    // Counts code points, so the cut cannot fall inside a character's bytes; the encoded name may
    // be longer than 255 bytes.
    if (cps.size() > 255)
        cps.resize(255);
    // A name of nothing but dots or white space ends up here.
    if (cps.empty())
        return std::nullopt;
    return encode(cps);
}

// Going through u8string makes the path read the bytes as UTF-8 on every platform; on Windows a
// plain string would be read in the active code page.
std::filesystem::path pathFromUtf8(const std::string &utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string pathToUtf8(const std::filesystem::path &path)
{
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

// The executable's name is used as it is, without cleaning. Company "Acme" without a product and
// executable "app" give Acme/app; product "Notes" without a company gives just Notes.
std::filesystem::path subfolderPath(const std::optional<std::string> &company,
                                    const std::optional<std::string> &product,
                                    const std::string &executableStem)
{
    const auto cleanCompany = cleanFolderName(company);
    const auto cleanProduct = cleanFolderName(product);
    const std::filesystem::path productPart = pathFromUtf8(cleanProduct ? *cleanProduct : executableStem);
    return cleanCompany ? pathFromUtf8(*cleanCompany) / productPart : productPart;
}

std::size_t pathLength(const std::filesystem::path &path)
{
#ifdef _WIN32
    return path.native().size();
#else
    // The native form is bytes here, so they are decoded to count an accented letter of two bytes
    // as one character.
    return decode(path.native()).size();
#endif
}

#ifdef _WIN32

namespace {

std::string narrow(const wchar_t *w, int len = -1)
{
    // The first call only measures. With len at -1 the count includes the terminating null, which
    // is taken off again below.
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, len, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, len, out.data(), n, nullptr, nullptr);
    if (len < 0 && !out.empty() && out.back() == '\0')
        out.pop_back();
    return out;
}

// The first block that has a non-empty entry wins. The value found points into the version block,
// so it is converted before the caller lets the block go.
std::optional<std::string> versionString(const std::vector<BYTE> &block, const wchar_t *name)
{
    for (const wchar_t *codePage : {L"040904e4", L"040904b0"}) {
        const std::wstring query = std::wstring(L"\\StringFileInfo\\") + codePage + L"\\" + name;
        LPVOID value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(block.data(), query.c_str(), &value, &length) && value && length > 0)
            return narrow(static_cast<const wchar_t *>(value));
    }
    return std::nullopt;
}

} // namespace

FolderLookup applicationSupportFolder()
{
    FolderLookup result;
    std::vector<wchar_t> exe(32768);
    const DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    // A result as large as the buffer means the path was cut short, and a truncated path would
    // name the wrong file.
    if (n == 0 || n >= exe.size()) {
        result.status = FolderLookup::Status::Failed;
        return result;
    }
    const std::filesystem::path exePath(std::wstring(exe.data(), n));

    std::optional<std::string> company;
    std::optional<std::string> product;
    DWORD handle = 0;
    // An executable without version information gives size 0. Both names then stay empty and the
    // folder is named after the executable.
    const DWORD size = GetFileVersionInfoSizeW(exePath.c_str(), &handle);
    if (size > 0) {
        std::vector<BYTE> block(size);
        if (GetFileVersionInfoW(exePath.c_str(), 0, size, block.data())) {
            company = versionString(block, L"CompanyName");
            product = versionString(block, L"ProductName");
        }
    }

    PWSTR roaming = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)) || !roaming) {
        // The caller has to free this buffer even when the call failed; freeing null does nothing.
        CoTaskMemFree(roaming);
        result.status = FolderLookup::Status::Undetermined;
        return result;
    }
    const std::filesystem::path base(roaming);
    CoTaskMemFree(roaming);

    result.status = FolderLookup::Status::Found;
    result.path = base / subfolderPath(company, product, pathToUtf8(exePath.stem()));
    return result;
}

#else

FolderLookup applicationSupportFolder()
{
    FolderLookup result;
    std::filesystem::path base;
    // Only an absolute path is accepted. With XDG_DATA_HOME set to "data", the lookup goes on to
    // HOME as if it were unset.
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char *home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        result.status = FolderLookup::Status::Undetermined;
        return result;
    }
    result.status = FolderLookup::Status::Found;
    result.path = base / subfolderPath(std::string(identity::kCompanyName), std::string(identity::kProductName),
                                       std::string(identity::kExecutableName));
    return result;
}

#endif

} // namespace qc::prefs
