// TLabel: a line of plain text that sizes itself to its text, growing from its left edge, and
// paints the window's background behind it.
#pragma once

#include "platform/widgets/form_description.h"

#include <QLabel>

#include <string>
#include <string_view>

class TLabel : public QLabel {
    Q_OBJECT

public:
    TLabel(QWidget* owner, const TControlDescription& description);

    std::string Caption() const;
    void SetCaption(std::string_view caption); // UTF-8
};
