// Where an error that escapes a handler is reported.

#include "Guard.h"

#include <cstdio>

namespace {
void WriteToStandardError(const std::exception &error) { std::fprintf(stderr, "%s\n", error.what()); }

TErrorReporter &Reporter() {
  static TErrorReporter reporter = &WriteToStandardError;
  return reporter;
}
} // namespace

void SetErrorReporter(TErrorReporter reporter) { Reporter() = reporter ? reporter : &WriteToStandardError; }

void ReportError(const std::exception &error) { Reporter()(error); }
