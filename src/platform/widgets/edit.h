// TEdit: a one-line input box.
#pragma once

#include "platform/widgets/form_description.h"

#include <QLineEdit>

#include <string>
#include <string_view>

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    TEdit(QWidget* owner, const TControlDescription& description);

    std::string Text() const; // UTF-8
    void SetText(std::string_view text);
};
