// Emscripten's C library declares the extended attributes but has none: its
// file systems, the real one under Node included, say they do not support
// them, which the file writer already takes as "nothing to carry over".
#include <sys/xattr.h>

#include <cerrno>

extern "C" {

ssize_t listxattr(const char*, char*, size_t) {
  errno = ENOTSUP;
  return -1;
}

ssize_t getxattr(const char*, const char*, void*, size_t) {
  errno = ENOTSUP;
  return -1;
}

int fsetxattr(int, const char*, const void*, size_t, int) {
  errno = ENOTSUP;
  return -1;
}

int fremovexattr(int, const char*) {
  errno = ENOTSUP;
  return -1;
}

int setxattr(const char*, const char*, const void*, size_t, int) {
  errno = ENOTSUP;
  return -1;
}

int removexattr(const char*, const char*) {
  errno = ENOTSUP;
  return -1;
}
}
