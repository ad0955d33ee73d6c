// The global main form, and the quit command.

#include "Unit1.h"

TForm1 *Form1 = nullptr;

void TForm1::Quitter1Click(TObject *) { Application->Terminate(); }
