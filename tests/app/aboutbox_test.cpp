/*
 * Checks the system information from the raw text of Linux system files up to the label in the
 * about box, and the life of that box. The parsers get fixed strings and the text builder a
 * filled-in structure, so only the reading of the real machine depends on where the tests run. The
 * box is a single instance that is created on request and deletes itself when it closes. Each test
 * therefore has to delete a box that it leaves open, or the next one would receive it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "app/aboutbox.h"
#include "apptesting.h"
#include "platform/sysinfo.h"

namespace {

// Kept as double, like the byte counts in the cases, so that fractions such as 7.5 GiB can be
// written.
constexpr double MiB = 1024.0 * 1024.0;
constexpr double GiB = 1024.0 * MiB;

TEST(SystemInformation, FiveLinesWithMemoryInWholeMegaAndGigabytes) {
    struct Case {
        double available;
        double physical;
        const char* memoryLine;
    };
    // Both figures are rounded separately: 512.5 MiB gives 513, 7.5 GiB gives 8 and 15.49 GiB
    // gives 15. Less than half a megabyte shows as 0, the same as an unknown size.
    const Case cases[] = {
        {512 * MiB, 8 * GiB, "512 MB / 8 GB RAM"},
        {512.5 * MiB, 7.5 * GiB, "513 MB / 8 GB RAM"},  // rounded, an exact half away from zero
        {0.4 * MiB, 15.49 * GiB, "0 MB / 15 GB RAM"},
        {0, 0, "0 MB / 0 GB RAM"},  // the system could not tell
    };
    for (const Case& c : cases) {
        platform::SystemInformation info;
        info.userName = "anna";
        info.hostName = "werkstatt";
        info.osVersion = "Debian GNU/Linux 12 (bookworm), linux 6.1.0";
        info.cpuBrand = "Intel(R) Core(TM) i5";
        info.logicalProcessors = 8;
        info.availableRamBytes = c.available;
        info.physicalRamBytes = c.physical;
        // The parts are separated by carriage returns here, while the label in the box is split at
        // line feeds further down, so the text is converted on its way into the window.
        EXPECT_EQ(app::systemInformationText(info),
                  QString("anna\rwerkstatt / \rDebian GNU/Linux 12 (bookworm), linux 6.1.0\r"
                          "Intel(R) Core(TM) i5 8 logische Prozessoren\r") +
                      c.memoryLine);
    }
}

TEST(SystemInformation, ReadsTheLinuxSystemFiles) {
    const QByteArray meminfo = "MemTotal:        8388608 kB\nMemFree:  100 kB\nMemAvailable:     524288 kB\n";
    // The file counts in units of 1024 bytes: 8388608 kB * 1024 is 8 GiB.
    EXPECT_EQ(platform::memInfoBytes(meminfo, "MemTotal"), 8 * GiB);
    EXPECT_EQ(platform::memInfoBytes(meminfo, "MemAvailable"), 512 * MiB);
    EXPECT_EQ(platform::memInfoBytes(meminfo, "SwapTotal"), 0);
    // The name has to match up to the colon; a longer name that merely begins with it does not
    // count, and the result is 0 as for a missing entry.
    EXPECT_EQ(platform::memInfoBytes("MemTotalX: 5 kB\n", "MemTotal"), 0);

    // The first model wins when several processors are listed, and the numbered "processor" lines
    // are not mistaken for a name.
    EXPECT_EQ(platform::cpuModelName("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) CPU\n"
                                     "processor\t: 1\nmodel name\t: anderer\n"),
              "Intel(R) Xeon(R) CPU");
    // Without a "model name" line the capitalized "Processor" line supplies the name, so upper and
    // lower case matter.
    EXPECT_EQ(platform::cpuModelName("Processor\t: ARMv7 rev 4 (v7l)\nHardware\t: BCM2835\n"), "ARMv7 rev 4 (v7l)");
    EXPECT_EQ(platform::cpuModelName(""), "");

    // The quotes are removed, and the NAME line in front must not be taken for PRETTY_NAME.
    EXPECT_EQ(platform::osReleasePrettyName("NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(platform::osReleasePrettyName("PRETTY_NAME=Alpine\n"), "Alpine");

    // Reads the machine the test runs on, so only conditions that hold on any working Linux system
    // are checked.
    const platform::SystemInformation here = platform::readSystemInformation();
    EXPECT_FALSE(here.hostName.isEmpty());
    EXPECT_GT(here.logicalProcessors, 0);
    EXPECT_GT(here.physicalRamBytes, 0);
    EXPECT_LE(here.availableRamBytes, here.physicalRamBytes);
}

TEST(AboutBox, OneWindowWithVersionAndSystemInformation) {
    app::Windowueber* box = app::Windowueber::instance();
    EXPECT_EQ(app::Windowueber::instance(), box);
    box->show();
    EXPECT_EQ(box->windowTitle(), "Über Orvik Zenrech 350 leicht");
    EXPECT_EQ(box->size(), QSize(654, 408));
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_EQ(box->Version()->text(), "Version 7.1.1  30.11.2024");
    EXPECT_EQ(box->Version()->geometry(), QRect(20, 368, 167, 20));
    EXPECT_EQ(box->Version1CPU()->geometry(), QRect(20, 244, 614, 98));
    EXPECT_EQ(box->ImageWell1()->geometry(), QRect(40, 48, 273, 150));
    // Five lines are required before the checks index into the list; ASSERT stops the test where
    // EXPECT would go on and read past the end.
    const QStringList lines = box->Version1CPU()->text().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[3].endsWith(" logische Prozessoren"));
    EXPECT_TRUE(lines[4].contains(" MB / ") && lines[4].endsWith(" GB RAM"));
    apptesting::render(box, "aboutbox");
    delete box;
}

TEST(AboutBox, EscapeOrAClickClosesItOtherKeysDoNot) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> act;
        bool closes;
    };
    // Builds an action for one key. The key is captured by value, because the returned function
    // outlives this call.
    auto key = [](int k) {
        return [k](QWidget* w) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &press);
        };
    };
    // Sends the press without a release: the press alone has to close the box.
    auto click = [](QWidget* target, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &press);
    };
    const Case cases[] = {
        {"Escape", key(Qt::Key_Escape), true},
        {"Return", key(Qt::Key_Return), false},
        {"letter", key(Qt::Key_A), false},
        {"click on the background", [&](QWidget* w) { click(w, QPoint(600, 20)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<app::Windowueber> box = app::Windowueber::instance();
        box->show();
        c.act(box);
        // Closing only posts the deletion, so it is carried out here before the pointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(box.isNull(), c.closes);
        EXPECT_EQ(app::Windowueber::existing() == nullptr, c.closes);
        // Does nothing when the box has closed, as the pointer is null then; otherwise it clears
        // the way for a fresh instance in the next case.
        delete box.data();
    }
    // a click on the system information text reaches the window too
    QPointer<app::Windowueber> box = app::Windowueber::instance();
    box->show();
    QLabel* label = box->Version1CPU();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), label->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                      Qt::LeftButton, {});
    // Delivered to the label, which has to let the press through to the window around it; a label
    // that kept it would leave a large area where clicks do nothing.
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
    // the next request builds a new box
    EXPECT_NE(app::Windowueber::instance(), nullptr);
    delete app::Windowueber::existing();
}

}  // namespace
