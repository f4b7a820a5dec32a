// The main of benchmarks that drive windows: a widget application, headless,
// keeping freed memory as the windowed program does.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "platform/memory/freed_memory.h"

int main(int argc, char** argv) {
  stampora::KeepFreedPictureMemory();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
