// The program's entry: start-up, the main form, the message loop.

#include "Unit1.h"

int main(int argc, char *argv[]) {
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
