// The results' decimal separator under Wine: the user's, read at start-up (LC_ALL=de_DE.UTF-8
// gives a comma), and read again when the system announces a change of the regional settings.
#include "form1_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const wchar_t* kInternational = L"Control Panel\\International";

// The user's own separator as the registry holds it, put back as it was at the end.
class TSavedDecimalSeparator {
public:
    TSavedDecimalSeparator() {
        wchar_t value[8] = {};
        DWORD size = sizeof value;
        if (RegGetValueW(HKEY_CURRENT_USER, kInternational, L"sDecimal", RRF_RT_REG_SZ, nullptr,
                         value, &size) == ERROR_SUCCESS)
            saved_ = value;
    }
    ~TSavedDecimalSeparator() {
        if (saved_)
            SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_->c_str());
        else // the locale's own, as before
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kInternational, L"sDecimal");
    }

private:
    std::optional<std::wstring> saved_;
};

// A run whose results both have a fraction: 36 k / 10^5 and 4 k / 10^5 are whole only for a k
// that is a multiple of 25000.
std::wstring RunResults() {
    User::SetText(NativeWindow(*Form1->Edit1), L"3");
    User::SetText(NativeWindow(*Form1->Edit2), L"100000");
    HWND label1 = NativeWindow(*Form1->Label1);
    User::SetText(label1, L"");
    User::Click(NativeWindow(*Form1->Button1));
    User::WaitUntil([&] { return !User::Text(label1).empty(); });
    return User::Text(label1) + L" " + User::Text(NativeWindow(*Form1->Label2));
}

} // namespace

TEST(Form1Locale, ResultsTakeTheSeparatorOfTheUsersLocale) {
    // The test's entry names the separator its environment's locale has.
    const char* expected = std::getenv("MCPI_EXPECTED_SEPARATOR");
    const wchar_t separator = expected && *expected == ',' ? L',' : L'.';
    const wchar_t other = separator == L',' ? L'.' : L',';
    TForm1Session session;
    session.Run([&] {
        const std::wstring results = RunResults();
        EXPECT_NE(results.find(separator), std::wstring::npos) << results;
        EXPECT_EQ(results.find(other), std::wstring::npos) << results;
    });
}

TEST(Form1Locale, ANewSeparatorCountsOnceTheChangeIsAnnounced) {
    TSavedDecimalSeparator saved;
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        const std::wstring before = RunResults();
        ASSERT_EQ(before.find(L'_'), std::wstring::npos) << before;

        // Unannounced, the program keeps what it read at start-up.
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"_"));
        EXPECT_EQ(RunResults().find(L'_'), std::wstring::npos);

        // The change's notice, as the regional settings send it to every window.
        SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        const std::wstring after = RunResults();
        EXPECT_NE(after.find(L'_'), std::wstring::npos) << after;
    });
}
