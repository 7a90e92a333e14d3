// The main() of a benchmark with windows: HOME and the XDG folders in a
// temporary folder of its own, the offscreen platform unless another is
// set, the font substitution, the benchmark's own user interface where it
// brings one, then every benchmark of the program.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/menuwindows.h"
#include "platform/fonts.h"
#include "platform/ui.h"
#include "support/temphome.h"

namespace testing_support {

// `ui`, when given, answers every dialog while the benchmarks run; the
// caller keeps it alive until they are done. An argument the benchmark
// library does not know ends the run with 1, no temporary home with 3.
inline int runWindowBenchmarks(int argc, char** argv, platform::UserInterface* ui = nullptr) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zenrech-bench-XXXXXX"));
    if (!home.isValid()) return 3;
    useHome(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    app::installMenuWindows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (ui) platform::setUi(ui);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (ui) platform::setUi(nullptr);
    return 0;
}

}  // namespace testing_support
