#pragma once
// The one guard round every handler that a user's action starts (a key, a
// click, a timer tick): an error that escapes the handler is reported, and
// the program goes on with its next event. The application object reports
// errors in its error box; until it exists they go to standard error.

#include <exception>

using TErrorReporter = void (*)(const std::exception &error);
void SetErrorReporter(TErrorReporter reporter);
void ReportError(const std::exception &error);

template <class F> void Guard(F &&handler) {
  try {
    handler();
  } catch (const std::exception &error) {
    ReportError(error);
  }
}
