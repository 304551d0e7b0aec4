#include "AppTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvin {

namespace {

std::unique_ptr<QApplication>& App() {
  static std::unique_ptr<QApplication> app;
  return app;
}

// Qt's own statics are gone by the time static objects of the program are destroyed.
class FineApp : public ::testing::Environment {
 public:
  void TearDown() override { App().reset(); }
};

const auto* const fine = ::testing::AddGlobalTestEnvironment(new FineApp);

}  // namespace

QApplication& AppTest() {
  static int argc = 1;
  static char nome[] = "test_qt";
  static char* argv[] = {nome, nullptr};
  if (!App()) App() = std::make_unique<QApplication>(argc, argv);
  return *App();
}

}  // namespace quorvin
