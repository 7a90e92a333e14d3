// The about box "Über Orvik Zenrech 350 leicht": the start-up picture, the
// version and what the computer is. Escape or a click closes it.
#pragma once

#include <QWidget>

#include "platform/sysinfo.h"

class QLabel;

namespace app {

inline const QString kVersionText = QStringLiteral("Version 7.1.1  30.11.2024");

// The five lines of the system information, joined by carriage returns:
// user; host " / " domain; operating system; processor, blank, count
// " logische Prozessoren"; available MB " MB / " physical GB " GB RAM".
QString systemInformationText(const platform::SystemInformation& info);

class Windowueber : public QWidget {
    Q_OBJECT
public:
    // The open about box, or a new one (not shown).
    static Windowueber* instance();
    // The open about box, or nullptr.
    static Windowueber* existing();

    QLabel* Version1CPU() const { return version1Cpu_; }
    QLabel* Version() const { return version_; }
    QWidget* ImageWell1() const { return imageWell_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Windowueber();
    void Version1CPU_Open();

    QLabel* version1Cpu_ = nullptr;
    QWidget* imageWell_ = nullptr;
    QLabel* version_ = nullptr;
};

}  // namespace app
