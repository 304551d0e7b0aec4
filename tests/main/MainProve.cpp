// The tests' main. The C library's locale comes from the environment, as QApplication takes it
// when the program starts; "--locale=NAME" first puts NAME there (LC_ALL), so that the suites
// also run under the Italian locale of the users' desktops. A locale the system cannot set
// fails every test instead of quietly leaving them under "C".
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  constexpr const char* opzione = "--locale=";
  int n = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], opzione, std::strlen(opzione)) == 0)
      setenv("LC_ALL", argv[i] + std::strlen(opzione), 1);
    else
      argv[n++] = argv[i];
  }
  argc = n;
  argv[argc] = nullptr;
  if (!std::setlocale(LC_ALL, "")) {
    const char* chiesta = std::getenv("LC_ALL");
    std::fprintf(stderr, "The locale %s cannot be set: scripts/install-deps.sh generates it.\n",
                 chiesta && *chiesta ? chiesta : "of the environment");
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
