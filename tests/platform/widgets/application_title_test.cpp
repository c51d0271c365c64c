// The application title: the executable's file name up to its first full stop, every letter
// after the first in lower case, in UTF-8.
#include "platform/widgets/application_title.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

struct TTitleCase {
    const char* What;
    std::string FileName;
    std::string Title;
};

// ctest lists each case by its file name.
void PrintTo(const TTitleCase& c, std::ostream* out) {
    *out << '"' << c.FileName << '"';
}

class ApplicationTitleTest : public testing::TestWithParam<TTitleCase> {};

TEST_P(ApplicationTitleTest, FromFileName) {
    EXPECT_EQ(ApplicationTitle(GetParam().FileName), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationTitleTest,
    testing::Values(TTitleCase{"our executable", "montecarlo-pi", "montecarlo-pi"},
                    TTitleCase{"extension cut", "Project1.exe", "Project1"},
                    TTitleCase{"later letters lowered", "PROJECT1.EXE", "Project1"},
                    TTitleCase{"first letter kept lower", "mONTE", "monte"},
                    TTitleCase{"cut at the first full stop", "Monte.Carlo.tar.gz", "Monte"},
                    TTitleCase{"Cyrillic lowered", "ПУСК.bin", "Пуск"},
                    TTitleCase{"first Cyrillic letter kept", "пУСК", "пуск"},
                    TTitleCase{"Cyrillic beyond the basic capitals", "ЁЖЇҐӘ", "Ёжїґә"},
                    TTitleCase{"Latin-1 and Latin Extended-A", "ÀÉÑÖØÞŁŒŸ", "Àéñöøþłœÿ"},
                    TTitleCase{"Greek with tonos", "ΆΈΣΩΏ", "Άέσωώ"},
                    TTitleCase{"multiplication sign is no letter", "A×B", "A×b"},
                    TTitleCase{"other scripts kept", "Aאב中😀Z", "Aאב中😀z"},
                    TTitleCase{"digits and signs kept", "A-1_B", "A-1_b"},
                    TTitleCase{"a broken byte is kept", "A\xC3Z", "A\xC3z"},
                    TTitleCase{"leading full stop", ".hidden", ""}, TTitleCase{"empty", "", ""}),
    [](const testing::TestParamInfo<TTitleCase>& info) {
        std::string name = info.param.What;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
