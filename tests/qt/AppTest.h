#pragma once
// The QApplication of the Qt tests, made on first use (the tests use GoogleTest's main).
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

namespace quorvin {

inline QApplication& AppTest() {
  static int argc = 1;
  static char nome[] = "test_qt";
  static char* argv[] = {nome, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Lets queued refreshes and posted events run.
inline void Elabora() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace quorvin
