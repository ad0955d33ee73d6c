// Start-up benchmark: the time from process start to the main window's first
// painted frame, and the peak resident memory, of the program against a bare
// Qt window, run alternately on the offscreen platform.
//
//   bench_startup [runs]      (default 30 runs of each, after 3 warm-ups)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {
struct Run {
  double milliseconds = 0;
  double peakMiB = 0;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Starts the program, reads the time of its first frame from its output and
// its peak resident memory from the kernel once it has ended.
Run RunOnce(const char *program) {
  int out[2];
  if (pipe(out) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  const long long started = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(program, program, static_cast<char *>(nullptr));
    std::perror(program);
    _exit(127);
  }
  close(out[1]);
  std::string output;
  char buffer[256];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, std::size_t(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  long long painted = 0;
  const std::size_t at = output.find("first-frame ");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
      std::sscanf(output.c_str() + at, "first-frame %lld", &painted) != 1) {
    std::fprintf(stderr, "%s did not end after its first frame (status %d)\n", program, status);
    std::exit(2);
  }
  return {double(painted - started) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Min(const std::vector<double> &values) { return *std::min_element(values.begin(), values.end()); }
} // namespace

int main(int argc, char *argv[]) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  // Qt wants a private runtime folder; one of our own, removed at the end.
  char runtime[] = "/tmp/bench-startup-XXXXXX";
  const bool ownRuntime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
  if (ownRuntime)
    setenv("XDG_RUNTIME_DIR", runtime, 1);

  const char *programs[2] = {BARE_FIRST_FRAME, TRIPROFIL_FIRST_FRAME};
  const char *names[2] = {"bare Qt window", "triprofil"};
  for (int i = 0; i < 3; ++i)
    for (const char *program : programs)
      RunOnce(program);

  std::vector<double> time[2], memory[2];
  for (int i = 0; i < runs; ++i)
    for (int p = 0; p < 2; ++p) {
      // Alternate which goes first, so neither always follows the other.
      const int which = (i % 2) ? 1 - p : p;
      const Run run = RunOnce(programs[which]);
      time[which].push_back(run.milliseconds);
      memory[which].push_back(run.peakMiB);
    }

  std::printf("Start-up to the first painted frame, offscreen, %d alternated runs each\n", runs);
  std::printf("  %-16s %10s %10s %14s\n", "", "median ms", "min ms", "peak RSS MiB");
  for (int p = 0; p < 2; ++p)
    std::printf("  %-16s %10.1f %10.1f %14.1f\n", names[p], Median(time[p]), Min(time[p]), Median(memory[p]));
  const double timeRatio = Median(time[1]) / Median(time[0]);
  const double memoryRatio = Median(memory[1]) / Median(memory[0]);
  std::printf("  ratio triprofil / bare: time %.2f, peak memory %.2f (target at most 1.30 each)\n", timeRatio,
              memoryRatio);
  if (ownRuntime)
    rmdir(runtime);
  return 0;
}
