#pragma once
// The end of a start-up run for bench/avvio.sh: quits once each watched widget has had its
// first paint event.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace quorvin::banco {

class PrimaPittura : public QObject {
 public:
  void Osserva(QWidget* w) {
    w->installEventFilter(this);
    ++attesi_;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      o->removeEventFilter(this);
      if (--attesi_ == 0) QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
  }

 private:
  int attesi_ = 0;
};

}  // namespace quorvin::banco
