#pragma once
// The program's icon: the product's mark on a clear square, for the windows
// and for the desktop's icon theme.

#include <QIcon>
#include <QImage>

#include <array>

namespace stampora::skin {

// The sizes the desktop's icon theme asks for, smallest first.
inline constexpr std::array<int, 8> ProgramIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The mark drawn at one size, with a transparent margin of about a sixteenth
// so that it sits beside other programs' icons.
QImage DrawProgramIcon(int size);

// Every size of ProgramIconSizes in one icon, each drawn at its own size so
// that small ones stay sharp.
QIcon ProgramIcon();

}  // namespace stampora::skin
