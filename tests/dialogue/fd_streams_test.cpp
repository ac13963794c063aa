// Tests of the streams over descriptors: retries, interrupted calls, errors.

#include "dialogue/fd_streams.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "common/fatal_error.h"
#include "support/counting_text.h"

namespace sl {
namespace {

class Pipe {
 public:
  Pipe() {
    if (pipe(ends_) != 0) throw std::runtime_error("pipe");
  }
  ~Pipe() {
    close(ends_[0]);
    closeWriter();
  }
  void closeWriter() {
    if (ends_[1] >= 0) close(ends_[1]);
    ends_[1] = -1;
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int reader() const { return ends_[0]; }
  int writer() const { return ends_[1]; }
  static void makeNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

 private:
  int ends_[2];
};

// SIGALRM every `micros` microseconds, for as long as it lives, delivered to
// the thread that made it: it interrupts that thread's system calls, which
// do not restart. Threads started meanwhile must go through startThread()
// so that they never take the signal.
class Alarm {
 public:
  explicit Alarm(long micros) {
    struct sigaction onAlarm {};
    onAlarm.sa_handler = [](int) {};
    sigaction(SIGALRM, &onAlarm, &before_);
    const itimerval every{{0, micros}, {0, micros}};
    setitimer(ITIMER_REAL, &every, nullptr);
  }
  ~Alarm() {
    const itimerval stop{};
    setitimer(ITIMER_REAL, &stop, nullptr);
    sigaction(SIGALRM, &before_, nullptr);
  }
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  // A thread that starts with SIGALRM blocked, as it inherits the mask.
  template <typename Work>
  static std::thread startThread(Work work) {
    sigset_t alarm;
    sigset_t before;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, &before);
    std::thread thread(std::move(work));
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return thread;
  }

 private:
  struct sigaction before_ {};
};

// What one read of up to 16 bytes through an FdSource on `fd` gives, or
// "!" + the message of its failure.
std::string readOnce(int fd) {
  FdSource source(fd, "standard input");
  char bytes[16];
  try {
    return std::string(bytes, source.read(bytes, sizeof bytes));
  } catch (const FatalError& e) {
    return "!" + e.message();
  }
}

// A descriptor handed over non-blocking still gives blocking reads: the
// read waits for data instead of failing with "Resource temporarily
// unavailable".
TEST(FdStreams, NonBlockingInputIsWaitedFor) {
  Pipe pipe;
  Pipe::makeNonBlocking(pipe.reader());
  std::thread typist([&pipe] {
    // Gives the read the chance to find the pipe empty; the outcome does
    // not depend on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(::write(pipe.writer(), "x", 1), 1);
  });
  const std::string got = readOnce(pipe.reader());
  typist.join();
  EXPECT_EQ(got, "x");
}

// A signal that interrupts the wait for a non-blocking descriptor to be
// ready does not end it.
TEST(FdStreams, InterruptedWaitGoesOn) {
  Pipe pipe;
  Pipe::makeNonBlocking(pipe.reader());
  std::thread typist = Alarm::startThread([&pipe] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(::write(pipe.writer(), "y", 1), 1);
  });
  std::string got;
  {
    Alarm alarm(5000);
    got = readOnce(pipe.reader());
  }
  typist.join();
  EXPECT_EQ(got, "y");
}

TEST(FdStreams, NonBlockingOutputIsWaitedFor) {
  Pipe pipe;
  Pipe::makeNonBlocking(pipe.writer());
  std::size_t filled = 0;
  while (::write(pipe.writer(), "f", 1) == 1) ++filled;  // the pipe is now full
  // Text that never repeats: a write resumed from the wrong place shows.
  const std::string text = testing::countingText(100'000);
  std::string received;
  std::thread reader([&] {
    char buffer[4096];
    while (received.size() < filled + text.size()) {
      const ssize_t got = ::read(pipe.reader(), buffer, sizeof buffer);
      if (got <= 0) break;
      received.append(buffer, static_cast<std::size_t>(got));
    }
  });
  FdSink sink(pipe.writer(), "standard output");
  std::string failure;
  try {
    sink.write(text.data(), text.size());
  } catch (const FatalError& e) {
    failure = e.message();
  }
  pipe.closeWriter();  // the reader stops at the end even if the write failed
  reader.join();
  EXPECT_EQ(failure, "");
  ASSERT_EQ(received.size(), filled + text.size());
  EXPECT_TRUE(received == std::string(filled, 'f') + text);
}

// Everything from `fd` until its writer closes, read a little at a time with
// pauses, so that writes into it are taken in part.
std::string drainSlowly(int fd) {
  std::string received;
  char buffer[1000];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return received;
    received.append(buffer, static_cast<std::size_t>(got));
    if (received.size() % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

// A blocking write that a signal interrupts is cut short: after part of the
// bytes, or before any with EINTR. Either way the sink goes on from where
// the system stopped, and every byte arrives once and in order.
TEST(FdStreams, InterruptedWritesResumeWhereTheyStopped) {
  const std::string text = testing::countingText(2'000'000);
  Pipe pipe;
  std::string received;
  std::thread reader = Alarm::startThread([&] { received = drainSlowly(pipe.reader()); });
  FdSink sink(pipe.writer(), "standard output");
  std::string failure;
  {
    Alarm alarm(200);
    try {
      sink.write(text.data(), text.size());
    } catch (const FatalError& e) {
      failure = e.message();
    }
  }
  pipe.closeWriter();
  reader.join();
  EXPECT_EQ(failure, "");
  ASSERT_EQ(received.size(), text.size());
  EXPECT_TRUE(received == text);
}

}  // namespace
}  // namespace sl
