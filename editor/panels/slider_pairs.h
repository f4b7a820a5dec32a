#pragma once
// The slider and number box pairs of the text and image panels (opacity,
// rotation, tile spacing): the box has no arrows, and a slider let go draws
// the watermark again at full quality.

#include <QRect>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include <functional>

namespace stampora {

QSlider* AddPairSlider(QWidget& panel, const char* name, QRect place, int low, int high,
                       std::function<void()> released);
QSpinBox* AddPairBox(QWidget& panel, const char* name, QRect place, int high, int step);

}  // namespace stampora
