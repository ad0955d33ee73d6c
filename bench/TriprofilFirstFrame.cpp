// The program's start-up exactly as its entry runs it, ended after the main
// window's first painted frame.

#include "FirstFrame.h"
#include "Unit1.h"

int main(int argc, char *argv[]) {
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->CreateForm(Form1);
    EndAtFirstFrame(Form1, [] { Application->Terminate(); });
    Application->Run();
  });
}
