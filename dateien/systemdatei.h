#pragma once
// Working with files through the system: a descriptor that closes itself,
// and the German reason for a failed system call.
#include <string>
#include <unistd.h>

namespace vellmark {

// The reason for errno value nummer, in German, for the user's messages.
std::string systemgrund(int nummer);

class dateideskriptor {
public:
  explicit dateideskriptor(int fd) : fd_(fd) {}
  dateideskriptor(const dateideskriptor&) = delete;
  dateideskriptor& operator=(const dateideskriptor&) = delete;
  ~dateideskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }
  // Takes over another descriptor, closing the one held so far.
  void ersetzen(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closing can report a failed delayed write; it must be checked.
  bool schliessen() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

private:
  int fd_;
};

} // namespace vellmark
