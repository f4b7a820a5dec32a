#pragma once
// The skin's real pictures for window tests, drawn once per test program
// (after the application exists), and what each window takes of them.

#include "shell/skin/skin.h"
#include "shell/skin/window_pictures.h"

namespace stampora::test {

inline const skin::Skin& TheSkin() {
  static const skin::Skin skin = skin::Skin::Draw();
  return skin;
}

}  // namespace stampora::test
