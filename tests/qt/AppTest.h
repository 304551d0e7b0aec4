#pragma once
// The QApplication of the Qt tests, made on first use (the tests use GoogleTest's main) and
// destroyed when the tests end, before the program's own exit handlers run.
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

namespace quorvin {

QApplication& AppTest();

// Lets queued refreshes and posted events run.
inline void Elabora() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace quorvin
