#pragma once
// Makes file writes fail for the life of the object: the file size limit is lowered (it binds
// root too) and the signal that would end the process is ignored.
#include <sys/resource.h>

#include <csignal>

namespace quorvin::prova {

class LimiteDimensioneFile {
 public:
  explicit LimiteDimensioneFile(rlim_t byte) {
    getrlimit(RLIMIT_FSIZE, &prima_);
    segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = prima_;
    r.rlim_cur = byte;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteDimensioneFile() {
    setrlimit(RLIMIT_FSIZE, &prima_);
    std::signal(SIGXFSZ, segnale_);
  }
  LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
  LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

 private:
  rlimit prima_{};
  void (*segnale_)(int) = nullptr;
};

}  // namespace quorvin::prova
