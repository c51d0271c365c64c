// TForm1: the fields bound to the controls the description created, and the run on each click.
#include "ui/unit1.h"

#include "estimate/estimate_run.h"
#include "ui/form1_description.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : TForm(Form1Description)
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
    // A run error leaves this handler at once; TButton hands it to the application.
    const RunResults results = PerformRun(Edit1->Text(), Edit2->Text(), Image1->Canvas());
    Label1->SetCaption(results.S);
    Label2->SetCaption(results.Pi);
}
