#include "dateimerkmal.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vellmark::test {

const int nuranhaengenmerkmal = FS_APPEND_FL;
const int unveraenderlichmerkmal = FS_IMMUTABLE_FL;

bool dateimerkmalsetzen(const std::string& pfad, int merkmale) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  int jetzt = 0;
  bool gesetzt = ::ioctl(fd, FS_IOC_GETFLAGS, &jetzt) == 0;
  if (gesetzt) {
    jetzt = (jetzt & ~(FS_APPEND_FL | FS_IMMUTABLE_FL)) | merkmale;
    gesetzt = ::ioctl(fd, FS_IOC_SETFLAGS, &jetzt) == 0;
  }
  ::close(fd);
  return gesetzt;
}

} // namespace vellmark::test
