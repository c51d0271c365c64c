// Unit1: the main window TForm1, its ten controls and the handler that binds the start button to
// the estimate run. The application that owns the form shows the run's errors.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

class TApplication;

class TForm1 : public TForm {
public:
    explicit TForm1(TApplication& owner);

    // The controls, in the order the form declares them; the form owns them.
    TEdit* const Edit1;
    TEdit* const Edit2;
    TLabel* const Label1; // S
    TLabel* const Label2; // the pi estimate
    TLabel* const Label3;
    TImage* const Image1;
    TButton* const Button1;
    TLabel* const Label4;
    TLabel* const Label5;
    TLabel* const Label6;

    // One estimate run from the two boxes onto the picture and the two result labels.
    void Button1Click();
};

extern TForm1* Form1;
