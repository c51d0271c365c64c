// The program's file as the shell and the system read it: the icon the shell shows, the version
// information of the file's properties, and the manifest that declares the program aware of each
// monitor's density and asks for the themed controls.
#include "program_path.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class TProgramFile : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_TRUE(module_) << GetLastError();
    }
    void TearDown() override {
        if (module_)
            FreeLibrary(module_);
    }

    std::string Resource(const wchar_t* type, int id) const {
        HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
        if (!found)
            return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return std::string(data, SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

} // namespace

TEST_F(TProgramFile, CarriesItsIconInEverySizeTheShellShows) {
    const std::string group = Resource(RT_GROUP_ICON, 1);
    ASSERT_GE(group.size(), 6u);
    // The icon directory: reserved, type 1, the number of images, then 14 bytes for each.
    const auto images = static_cast<unsigned char>(group[4]);
    ASSERT_EQ(group.size(), 6u + 14u * images);
    std::vector<int> sizes;
    for (unsigned i = 0; i < images; ++i)
        sizes.push_back(static_cast<unsigned char>(group[6 + 14 * i]));
    EXPECT_EQ(sizes, (std::vector<int>{64, 48, 32, 24, 16}));
    // And the window's class takes it.
    EXPECT_TRUE(LoadImageW(module_, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
}

TEST_F(TProgramFile, DeclaresItsDensityAwarenessAndThemedControls) {
    const std::string manifest = Resource(RT_MANIFEST, 1);
    EXPECT_NE(manifest.find("<dpiAwareness"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(manifest.find("Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("asInvoker"), std::string::npos);
}

// Every value the file's properties and the task manager show, the name the task manager lists
// the program by among them.
TEST_F(TProgramFile, SaysItsNameVersionPublisherAndCopyright) {
    const std::wstring path = ProgramPath();
    std::vector<char> information(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ASSERT_FALSE(information.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(information.size()),
                                    information.data()));
    const auto read = [&](const wchar_t* name) {
        wchar_t* value = nullptr;
        UINT length = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        if (!VerQueryValueW(information.data(), key.c_str(), reinterpret_cast<void**>(&value),
                            &length))
            return std::wstring(L"(none)");
        return std::wstring(value);
    };
    const std::pair<const wchar_t*, std::wstring> expected[] = {
        {L"CompanyName", L"The montecarlo-pi developers"},
        {L"FileDescription", L"montecarlo-pi"},
        {L"ProductName", L"montecarlo-pi"},
        {L"FileVersion", MCPI_VERSION},
        {L"ProductVersion", MCPI_VERSION},
        {L"LegalCopyright", std::wstring(L"Copyright (c) ") + MCPI_COPYRIGHT},
        {L"OriginalFilename", L"montecarlo-pi.exe"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(read(name), value) << name;

    // And the numbers of the fixed part, which the file's properties show as its version.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(information.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const auto version = [](DWORD high, DWORD low) {
        return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
               std::to_wstring(HIWORD(low)) + L"." + std::to_wstring(LOWORD(low));
    };
    EXPECT_EQ(version(fixed->dwFileVersionMS, fixed->dwFileVersionLS),
              std::wstring(MCPI_VERSION) + L".0");
    EXPECT_EQ(version(fixed->dwProductVersionMS, fixed->dwProductVersionLS),
              std::wstring(MCPI_VERSION) + L".0");
}
