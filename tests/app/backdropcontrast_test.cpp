// Every caption that stands on a window's backdrop picture (a label, a check
// box's caption) is readable: its text colour against each pixel under its
// letters reaches 4.5 : 1, the contrast that body text needs. The windows
// are the real ones under the offscreen platform; what lies under a caption
// is the window rendered with that caption taken away.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/aboutbox.h"
#include "app/apptesting.h"
#include "business/articleeditdialog.h"
#include "business/ordereditdialog.h"
#include "calculator/calculatorwindow.h"
#include "calculator/window_driver.h"
#include "difference/differenzliste.h"
#include "export/setnamedialog.h"
#include "export/setnamedifferenzliste.h"
#include "export/transferfile.h"
#include "platform/screenfit.h"
#include "platform/tabpanel.h"
#include "settings/windoweinstellungen.h"
#include "shell/globals.h"
#include "shell/settingsfile.h"

namespace {

using calc::Role;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Contrast, KnownPairs) {
    struct Case {
        QRgb text, background;
        double ratio;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 21.0},
        {0xFFFFFF, 0xFFFFFF, 1.0},
        {0x000000, 0x474747, 2.26},  // a dark band
        {0x000000, 0x5F5F5F, 3.29},
        {0x000000, 0x777777, 4.69},  // about the darkest grey that black text may stand on
        {0xFFFFFF, 0x767676, 4.54},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(contrast(QColor(c.text), QColor(c.background)), c.ratio, 0.01) << std::hex << c.background;
        EXPECT_DOUBLE_EQ(contrast(QColor(c.text), QColor(c.background)), contrast(QColor(c.background), QColor(c.text)));
    }
}

struct Measured {
    QString label;
    QString text;
    QColor colour;      // the label's text colour
    QRect area;         // in the window, as far as the window shows it
    QColor worst;       // the pixel under its letters that it contrasts least with
    QPoint worstAt;     // in the window
    double ratio = 0;   // 0: no letter of it shows
};

QImage renderRegion(QWidget* window, const QRect& area) {
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    window->render(&image, QPoint(), QRegion(area));
    return image;
}

// A caption drawn on what lies under it: a label or a check box's caption.
QString captionOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<QCheckBox*>(control)) return box->text();
    return {};
}

void setCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (auto* box = qobject_cast<QCheckBox*>(control)) box->setText(text);
}

// The caption's contrast with what lies under its letters: the pixels that
// change when its text is taken away.
Measured measure(QWidget* window, QWidget* control) {
    const QString text = captionOf(control);
    const QRect area = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).intersected(window->rect());
    Measured m{control->objectName(), text, control->palette().color(control->foregroundRole()), area, {}, {}, 0};
    if (area.isEmpty()) return m;
    const QImage shown = renderRegion(window, area);
    setCaption(control, QString());
    const QImage under = renderRegion(window, area);
    setCaption(control, text);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (shown.pixel(x, y) == under.pixel(x, y)) continue;
            const QColor background = under.pixelColor(x, y);
            const double ratio = contrast(m.colour, background);
            if (m.ratio == 0 || ratio < m.ratio) {
                m.ratio = ratio;
                m.worst = background;
                m.worstAt = area.topLeft() + QPoint(x, y);
            }
        }
    }
    return m;
}

// Every visible caption of the window, on every page of its tab panels.
std::vector<Measured> measureLabels(QWidget* window) {
    std::vector<Measured> result;
    const auto measureVisible = [&] {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (captionOf(control).trimmed().isEmpty()) continue;
            if (!control->isVisibleTo(window)) continue;
            const bool seen = std::any_of(result.begin(), result.end(), [&](const Measured& m) {
                return m.label == control->objectName() && m.text == captionOf(control);
            });
            if (!seen) result.push_back(measure(window, control));
        }
    };
    measureVisible();
    for (platform::TabPanel* panel : window->findChildren<platform::TabPanel*>()) {
        const int selected = panel->value();
        for (int page = 0; page < panel->pageCount(); ++page) {
            panel->setValue(page);
            measureVisible();
        }
        panel->setValue(selected);
    }
    return result;
}

struct WindowCase {
    const char* name;
    std::function<QWidget*()> open;
};

// Every window that shows a backdrop picture under its controls. The
// accessory windows draw theirs under the cabinet front, where only boxes
// without captions stand.
const WindowCase kWindows[] = {
    {"Orvik_Zenrech_350", [] { return calc::CalculatorWindow::instance(Role::Ist); }},
    {"Orvik_Zenrech_350Soll", [] { return calc::CalculatorWindow::instance(Role::Soll); }},
    {"Orvik_Zenrech_350Ist2", [] { return calc::CalculatorWindow::instance(Role::Ist2); }},
    {"Orvik_Zenrech_350Soll2", [] { return calc::CalculatorWindow::instance(Role::Soll2); }},
    {"WindowSetName", [] { return orderexport::SetNameDialog::instance(Role::Ist); }},
    {"WindowSetNameSoll", [] { return orderexport::SetNameDialog::instance(Role::Soll); }},
    {"WindowSetNameIst2", [] { return orderexport::SetNameDialog::instance(Role::Ist2); }},
    {"WindowSetNameSoll2", [] { return orderexport::SetNameDialog::instance(Role::Soll2); }},
    {"Differenzliste", [] { return diff::Differenzliste::instance(); }},
    {"WindowSetNameDifferenzliste",
     [] { return orderexport::WindowSetNameDifferenzliste::instance(diff::Differenzliste::instance()); }},
    {"Windowueber", [] { return app::Windowueber::instance(); }},
    {"WindowEinstellungen", [] { return settings::WindowEinstellungen::Instanz(); }},
    {"WindowArtikel", [] { return business::WindowArtikel::Instanz(); }},
    {"WindowAuftragsverwaltung", [] { return business::WindowAuftragsverwaltung::Instanz(); }},
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class BackdropContrast : public window_driver::WindowTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A desktop screen: every window shows whole, none needs to scroll.
        platform::setAvailableScreenAreaForTesting(QRect(0, 0, 1920, 1200));
        ASSERT_TRUE(shell::settingsStartUp(shell::settingsFolder(), shell::documentsFolderDefault()).ok);
        ASSERT_TRUE(QDir().mkpath(orderexport::orderProgramFolder()));
    }
    void TearDown() override {
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->parentWidget() && !qobject_cast<calc::CalculatorWindow*>(w)) windows.emplace_back(w);
        }
        for (const QPointer<QWidget>& w : windows) delete w.data();
        QDir(orderexport::orderProgramFolder()).removeRecursively();
        platform::setAvailableScreenAreaForTesting(QRect());
        WindowTest::TearDown();
    }
};

TEST_P(BackdropContrast, EveryCaptionReadsAtLeastFourAndAHalfToOne) {
    const WindowCase& c = GetParam();
    QWidget* window = c.open();
    ASSERT_NE(window, nullptr);
    window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->objectName(), QString::fromUtf8(c.name));
    apptesting::render(window, QString::fromUtf8(c.name));

    const std::vector<Measured> captions = measureLabels(window);
    int inside = 0;
    for (const Measured& m : captions) {
        if (m.area.isEmpty()) continue;  // below or beside the window's visible area
        ++inside;
        const std::string what = QStringLiteral("%1 \"%2\" (%3)").arg(m.label, m.text.left(40), m.colour.name()).toStdString();
        ASSERT_GT(m.ratio, 0) << what << ": no letter of it shows";
        EXPECT_GE(m.ratio, 4.5) << what << " on " << m.worst.name().toStdString() << " at " << m.worstAt.x() << ","
                                << m.worstAt.y();
    }
    EXPECT_GT(inside, 0) << "no caption measured";
    if (auto* main = qobject_cast<QMainWindow*>(window))
        EXPECT_EQ(platform::screenFitScrollArea(*main), nullptr) << "part of the window hidden in a scroll area";
}

INSTANTIATE_TEST_SUITE_P(Windows, BackdropContrast, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
