// montecarlo-pi: estimates pi and the area of a circle by throwing random points, and shows
// every point it throws. Start-up: the application (which reads the user's number settings),
// then the main window, then the message loop until the window is closed.
#include "platform/widgets/application.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
