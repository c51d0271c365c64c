// TForm1: the fields bound to the controls the description created, and the run on each click.
#include "ui/unit1.h"

#include "estimate/estimate_run.h"
#include "estimate/run_state.h"
#include "platform/runtime/run_errors.h"
#include "platform/widgets/application.h"
#include "ui/form1_description.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

TForm1* Form1 = nullptr;

namespace {

// What a screen reader says of the picture once a run has drawn the square and circle of r and
// then its points: none where n <= 0.
std::string DrawnPicture(std::int32_t r, std::int32_t n) {
    const std::string points = n <= 0   ? "no points"
                               : n == 1 ? "1 point"
                                        : std::to_string(n) + " points";
    return "r " + std::to_string(r) + ", N " + std::to_string(n) + ": the square of side " +
           std::to_string(2 * std::llabs(r)) + " with its inscribed circle and " + points;
}

} // namespace

TForm1::TForm1(TApplication& owner)
    : TForm(owner, Form1Description)
    , Edit1(Control<TEdit>("Edit1"))
    , Edit2(Control<TEdit>("Edit2"))
    , Label1(Control<TLabel>("Label1"))
    , Label2(Control<TLabel>("Label2"))
    , Label3(Control<TLabel>("Label3"))
    , Image1(Control<TImage>("Image1"))
    , Button1(Control<TButton>("Button1"))
    , Label4(Control<TLabel>("Label4"))
    , Label5(Control<TLabel>("Label5"))
    , Label6(Control<TLabel>("Label6")) {
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm1::Button1Click() {
    // A run error leaves this handler at once; TButton hands it through the form to the
    // application. The run first wipes the picture, and draws on it only once it has accepted
    // both texts.
    Image1->SetAccessibleDescription("Blank");
    TRunResults results;
    std::exception_ptr stoppedAtDivision;
    try {
        results = PerformRun(Edit1->Text(), Edit2->Text(), Image1->Canvas());
    } catch (const EInvalidOp&) {
        // N = 0 stops the run at its division, after the square and circle are drawn: the
        // picture is described as drawn before the error goes on.
        stoppedAtDivision = std::current_exception();
    }
    Image1->SetAccessibleDescription(DrawnPicture(Radius, PointCount));
    if (stoppedAtDivision)
        std::rethrow_exception(stoppedAtDivision);
    Label1->SetCaption(results.S);
    Label2->SetCaption(results.Pi);
    // The button has the focus through a run, and screen readers speak a change to the focused
    // control's description; each one set is reported, so a run with the same results as the
    // last is heard too.
    Button1->SetAccessibleDescription(Label3->Caption() + ' ' + results.S + ", " +
                                      Label6->Caption() + ' ' + results.Pi);
}
