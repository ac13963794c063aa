// Runs one command with its standard input and output bound to files and
// prints "SECONDS PEAK_BYTES EXIT_STATUS PAGE_FAULTS": the wall time from
// spawn to exit, the command's peak resident memory, how it ended, and how
// many page faults it took (each fresh page touched costs one).
//
//   measure_run INPUT OUTPUT COMMAND [ARGUMENT...]
//
// bench/run measures through this small process rather than spawning from
// Python: a child's peak memory starts at that of the process it was cloned
// from, which for a Python interpreter is tens of megabytes.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: measure_run INPUT OUTPUT COMMAND [ARGUMENT...]\n", stderr);
    return 2;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, argv[1], O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[3], &actions, nullptr, argv + 3, environ) != 0) {
    std::perror(argv[3]);
    return 2;
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    std::perror("wait4");
    return 2;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);

  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // ru_maxrss counts kilobytes.
  std::printf("%.6f %ld %d %ld\n", elapsed.count(), usage.ru_maxrss * 1024L, exitStatus,
              usage.ru_minflt + usage.ru_majflt);
  return 0;
}
