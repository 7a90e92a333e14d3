/*
 * Builds and shows the program's about box as a window that exists at most once. instance()
 * creates it on demand and keeps it in a guarded pointer; closing it by key or click also deletes
 * it, which empties that pointer. The constructor lays out the child widgets at fixed places and
 * then fills in the system information.
 */
#include "app/aboutbox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "core/numbers.h"
#include "platform/fonts.h"
#include "shell/pictures.h"

namespace app {

namespace {

// A QPointer turns null by itself when the window is destroyed, so after a close the next
// instance() builds a new box instead of returning a dangling pointer.
QPointer<Windowueber>& openBox() {
    static QPointer<Windowueber> box;
    return box;
}

// The picture view: the start-up picture, fitted into the view.
class PictureView : public QWidget {
public:
    // Mouse events pass through the picture to the window below, so a click on it closes the box
    // too.
    explicit PictureView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage* picture = shell::pictures::StartUp();
        if (!picture) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSize size = picture->size();
        // The picture keeps its proportions and is centred: 400 x 300 in a view of 273 x 150
        // becomes 200 x 150, drawn 36 from the left.
        size.scale(this->size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), *picture);
    }
};

// The information text separates its lines with carriage returns, whereas a QLabel breaks plain
// text at line feeds.
QString forLabel(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

QString systemInformationText(const platform::SystemInformation& info) {
    // The 1024.0 divisors keep the fraction until Format rounds it away; 8589934592 bytes give 8
    // GB.
    const double megabytes = info.availableRamBytes / 1024.0 / 1024.0;
    const double gigabytes = info.physicalRamBytes / 1024.0 / 1024.0 / 1024.0;
    QString text = info.userName + QLatin1Char('\r');
    text += info.hostName + QStringLiteral(" / ") + info.domainName + QLatin1Char('\r');
    text += info.osVersion + QLatin1Char('\r');
    text += info.cpuBrand + QLatin1Char(' ') + QString::number(info.logicalProcessors) +
            QStringLiteral(" logische Prozessoren") + QLatin1Char('\r');
    text += core::Format(megabytes, QStringLiteral("0")) + QStringLiteral(" MB / ") +
            core::Format(gigabytes, QStringLiteral("0")) + QStringLiteral(" GB RAM");
    return text;
}

Windowueber* Windowueber::instance() {
    if (!openBox()) openBox() = new Windowueber();
    return openBox();
}

Windowueber* Windowueber::existing() { return openBox(); }

Windowueber::Windowueber() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // Closing deletes the window, so pointers to it or its labels must not be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Windowueber"));
    setWindowTitle(QStringLiteral("Über Orvik Zenrech 350 leicht"));
    setFixedSize(654, 408);

    const QFont font = platform::makeFont(platform::kDefaultFontName, 0, false);

    version1Cpu_ = new QLabel(this);
    version1Cpu_->setObjectName(QStringLiteral("Version1CPU"));
    version1Cpu_->setGeometry(20, 244, 614, 98);
    version1Cpu_->setAlignment(Qt::AlignCenter);
    version1Cpu_->setWordWrap(false);
    version1Cpu_->setFont(font);
    // A grey that still reads at 4.5 : 1 on white (#808080 gives 3.9 : 1).
    version1Cpu_->setStyleSheet(QStringLiteral("color: #707070; background: transparent;"));

    imageWell_ = new PictureView(this);
    imageWell_->setObjectName(QStringLiteral("ImageWell1"));
    imageWell_->setGeometry(40, 48, 273, 150);

    version_ = new QLabel(kVersionText, this);
    version_->setObjectName(QStringLiteral("Version"));
    version_->setGeometry(20, 368, 167, 20);
    version_->setFont(font);
    version_->setStyleSheet(QStringLiteral("color: #000000; background: transparent;"));

    // Must come after version1Cpu_ is made, since it writes into that label. The system is read
    // once per box, so a newly built one shows fresh memory figures.
    Version1CPU_Open();
}

void Windowueber::Version1CPU_Open() {
    version1Cpu_->setText(forLabel(systemInformationText(platform::readSystemInformation())));
}

void Windowueber::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xE9, 0xE9, 0xE9));
    // Without a backdrop picture the grey fill stays as the background.
    if (const QImage* backdrop = shell::pictures::Backdrop_Black2White()) painter.drawImage(QPoint(0, 0), *backdrop);
}

void Windowueber::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Windowueber::mousePressEvent(QMouseEvent*) { close(); }

}  // namespace app
