// The main() of a benchmark with windows: HOME and the XDG folders in a
// temporary folder of its own, the offscreen platform unless another is
// set, the font substitution, then every benchmark of the program.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/fonts.h"
#include "support/temphome.h"

namespace testing_support {

inline int runWindowBenchmarks(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zenrech-bench-XXXXXX"));
    useHome(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace testing_support
