// Prints what a Windows file's properties show of it: the sizes of its first icon, which the
// shell shows for it, and the values of its version information, one "name=value" line each, so
// that the package test can check the installer's. Written on the system's C interface,
// <windows.h>.
// Usage: file_version FILE
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

// The icon group's layout in a file's resources, which no header declares.
#pragma pack(push, 2)
struct IconEntry {
    BYTE width; // 0 for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
struct IconGroup {
    WORD reserved;
    WORD type;
    WORD count;
    IconEntry entries[1];
};
#pragma pack(pop)

// The widths of the first icon group's images, largest first as the file lists them, or "".
std::wstring iconSizes(const wchar_t* file) {
    HMODULE module =
        LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return L"";
    }
    LPWSTR first = nullptr;
    EnumResourceNamesW(
        module, RT_GROUP_ICON,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR into) {
            *reinterpret_cast<LPWSTR*>(into) = name;
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&first));
    std::wstring sizes;
    HRSRC resource = first ? FindResourceW(module, first, RT_GROUP_ICON) : nullptr;
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    if (const auto* group =
            static_cast<const IconGroup*>(loaded ? LockResource(loaded) : nullptr)) {
        for (WORD i = 0; i < group->count; ++i) {
            const unsigned width = group->entries[i].width == 0 ? 256u : group->entries[i].width;
            sizes += (sizes.empty() ? L"" : L",") + std::to_wstring(width);
        }
    }
    FreeLibrary(module);
    return sizes;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputws(L"usage: file_version FILE\n", stderr);
        return 2;
    }
    const wchar_t* file = argv[1];
    std::wprintf(L"IconSizes=%ls\n", iconSizes(file).c_str());

    std::vector<char> information(GetFileVersionInfoSizeW(file, nullptr));
    if (information.empty() ||
        !GetFileVersionInfoW(file, 0, static_cast<DWORD>(information.size()), information.data())) {
        std::fwprintf(stderr, L"%ls has no version information\n", file);
        return 1;
    }
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(information.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &size) ||
        size < sizeof(Translation)) {
        std::fwprintf(stderr, L"%ls names no language for its version information\n", file);
        return 1;
    }
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion",
                                L"FileDescription", L"CompanyName", L"LegalCopyright"}) {
        wchar_t path[128];
        std::swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
                      translations->codePage, name);
        wchar_t* value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(information.data(), path, reinterpret_cast<void**>(&value), &length) &&
            length > 0) {
            std::wprintf(L"%ls=%ls\n", name, value);
        }
    }
    return 0;
}
