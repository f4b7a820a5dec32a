// The smallest case of a dialog the screen left black: a window shown over
// another window of the same program once that one is on the screen. The
// second is green, the first red, each with a white and a black mark so that
// neither is one flat colour.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "widgets/screen_colormap.h"

namespace {

class Filled : public QWidget {
 public:
  Filled(QColor colour, Qt::WindowFlags flags) : QWidget(nullptr, flags), Colour(colour) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Colour);
    painter.fillRect(12, 12, 30, 20, Qt::white);
    painter.fillRect(12, 40, 30, 20, Qt::black);
  }

 private:
  QColor Colour;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  new stampora::ScreenColormap(application);
  Filled first(Qt::red, Qt::Window | Qt::FramelessWindowHint);
  first.setGeometry(50, 50, 300, 200);
  first.show();
  Filled second(Qt::green, Qt::Dialog | Qt::FramelessWindowHint);
  second.setGeometry(100, 80, 200, 150);
  QTimer::singleShot(300, &second, &QWidget::show);
  return application.exec();
}
