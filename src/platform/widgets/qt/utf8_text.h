// The program's texts are UTF-8 std::string; Qt's are QString. These convert at the boundary.
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}
