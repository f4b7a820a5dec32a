/*
 * Creates one slider or one number box as a child of the panel, with its name, place and range.
 * The slider calls the given function only when the user lets it go.
 */
#include "editor/panels/slider_pairs.h"

namespace stampora {

QSlider* AddPairSlider(QWidget& panel, const char* name, QRect place, int low, int high,
                       std::function<void()> released) {
  auto* slider = new QSlider(Qt::Horizontal, &panel);
  slider->setObjectName(name);
  slider->setGeometry(place);
  slider->setRange(low, high);
  QObject::connect(slider, &QSlider::sliderReleased, &panel, std::move(released));
  return slider;
}

QSpinBox* AddPairBox(QWidget& panel, const char* name, QRect place, int high, int step) {
  auto* box = new QSpinBox(&panel);
  box->setObjectName(name);
  box->setGeometry(place);
  box->setRange(0, high);
  box->setSingleStep(step);
  box->setButtonSymbols(QAbstractSpinBox::NoButtons);
  return box;
}

}  // namespace stampora
