// The shelf and slotted-tube windows with real calculator windows: a tick
// shows in the picture at once, and the counts live on in the calculator
// window when the cabinet changes under them.
#include <QPaintEvent>
#include <QImage>
#include <QPainter>

#include "accessorytesting.h"
#include "platform/ui.h"

namespace {

using accessories::AccessoryWindow;
using accessories_test::gridOf;
using accessories_test::kLeer;
using calc::CalculatorWindow;
using calc::Role;
using testing_support::fakeUi;


class ShelfAndTubeWindow : public accessories_test::AccessoryTest {};

// Counts the paints of the whole picture that a canvas receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRect boxArea;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        // A box that is pressed paints itself, over the canvas beneath it.
        if (!boxArea.contains(static_cast<QPaintEvent*>(event)->rect())) ++paints;
        return false;
    }
};

int pixelsOf(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

QImage pictureOf(AccessoryWindow* a) {
    QImage image(a->canvas()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    a->Canvas1_Paint(painter);
    return image;
}

// Each tick asks for one repaint, and the shelf or the tube is in the next
// picture; the two edges of a cell are four tubes.
TEST_F(ShelfAndTubeWindow, EveryTickRepaintsOnceAndShowsInThePicture) {
    CalculatorWindow* w = calculated(Role::Soll, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    const struct {
        const char* field;
        std::vector<const char*> boxes;
        QColor colour;
        const char* count;
    } cases[] = {
        {"TextFieldAnzahlZwischentablar750_350", {"CheckBox1_1_zt"}, QColor(0, 0, 255), "1"},
        {"TextFieldAnzahlSchlitzrohr750", {"CheckBox1_1_so", "CheckBox1_1_su"}, QColor(0, 255, 0), "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        AccessoryWindow* a = clickField(w, c.field);
        ASSERT_NE(a, nullptr);
        PaintCounter counter;
        a->canvas()->installEventFilter(&counter);
        QCoreApplication::processEvents();
        EXPECT_EQ(pixelsOf(pictureOf(a), c.colour), 0);
        for (const char* name : c.boxes) {
            QCheckBox* box = a->checkBox(QString::fromUtf8(name));
            ASSERT_TRUE(box->isVisible());
            counter.paints = 0;
            counter.boxArea = box->geometry();
            window_driver::click(box, QPoint(7, 7));
            QCoreApplication::processEvents();
            EXPECT_EQ(counter.paints, 1) << name;
        }
        EXPECT_GT(pixelsOf(pictureOf(a), c.colour), 100);
        EXPECT_EQ(w->text(QString::fromUtf8(c.field)), QString::fromUtf8(c.count));
        a->okButton()->click();
    }
    EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join("|").toStdString();
}

// A tube booked on a "750er" column stays booked on its edge when the column
// becomes "500er": the 500 window shows it ticked, and unticking it there
// takes two off the 500 count, while the 750 count keeps its two. The plain
// 750 tubes then go below zero, without a message.
TEST_F(ShelfAndTubeWindow, ATubeOnAColumnThatChangedWidthIsCountedWhereItIsUnticked) {
    CalculatorWindow* w = calculated(Role::Ist, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    AccessoryWindow* tubes750 = clickField(w, "TextFieldAnzahlSchlitzrohr750");
    tubes750->checkBox(QStringLiteral("CheckBox1_1_so"))->click();
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlSchlitzrohr750")), "2");
    tubes750->okButton()->click();
    EXPECT_EQ(w->Schlitzrohre750, 2);

    ASSERT_TRUE(w->chooseEntry(calc::columnSelectorName(1), QStringLiteral("500er")));
    w->Push();
    AccessoryWindow* tubes500 = clickField(w, "TextFieldAnzahlSchlitzrohr500");
    ASSERT_NE(tubes500, nullptr);
    QCheckBox* edge = tubes500->checkBox(QStringLiteral("CheckBox1_1_so"));
    EXPECT_TRUE(edge->isVisible());
    EXPECT_TRUE(edge->isChecked());
    window_driver::click(edge, QPoint(7, 7));
    EXPECT_FALSE(w->flag(*calc::flagFromName(QStringLiteral("Box1_1_so"))));
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlSchlitzrohr500")), "-2");

    tubes500->okButton()->click();
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlSchlitzrohr500")), "0");
    EXPECT_EQ(w->Schlitzrohre500, 0);
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlSchlitzrohr750")), "2");
    EXPECT_LT(w->text(QStringLiteral("LabelAnzahl750er")).toInt(), 0);
    EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join("|").toStdString();
}

// A shelf counted for a "750er" column that is gone: the next calculation
// says so, and the count stays in its field.
TEST_F(ShelfAndTubeWindow, AShelfWithoutItsColumnIsReportedAndKept) {
    CalculatorWindow* w = calculated(Role::Ist2, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    AccessoryWindow* shelves = clickField(w, "TextFieldAnzahlAusziehtablar750_350");
    shelves->checkBox(QStringLiteral("CheckBox1_1_at"))->click();
    shelves->okButton()->click();
    EXPECT_TRUE(fakeUi().messages.isEmpty());

    ASSERT_TRUE(w->chooseEntry(calc::columnSelectorName(1), QStringLiteral("500er")));
    w->Push();
    EXPECT_EQ(fakeUi().messages,
              QStringList{platform::joinMessageLines({" Fehler ", " Keine Ausziehtablare 750x350 möglich. "})});
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlAusziehtablar750_350")), "1");
}

// The 750 and the 500 window of a kind share the flags and keep their own
// counts; a tick in one shows in the other at once.
TEST_F(ShelfAndTubeWindow, TheTwoWidthsShareTheFlagsAndKeepTheirCounts) {
    CalculatorWindow* w = calculated(Role::Soll2, gridOf({"750er", "500er"}, {"350er"}, {{kLeer, kLeer}}));
    AccessoryWindow* wide = clickField(w, "TextFieldAnzahlZwischentablar750_350");
    AccessoryWindow* narrow = clickField(w, "TextFieldAnzahlZwischentablar500_350");
    ASSERT_TRUE(wide && narrow && wide != narrow);
    EXPECT_TRUE(wide->checkBox(QStringLiteral("CheckBox1_1_zt"))->isVisible());
    EXPECT_FALSE(narrow->checkBox(QStringLiteral("CheckBox1_1_zt"))->isVisible());
    EXPECT_TRUE(narrow->checkBox(QStringLiteral("CheckBox2_1_zt"))->isVisible());

    wide->checkBox(QStringLiteral("CheckBox1_1_zt"))->click();
    EXPECT_TRUE(narrow->checkBox(QStringLiteral("CheckBox1_1_zt"))->isChecked());
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlZwischentablar750_350")), "1");
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlZwischentablar500_350")), "0");
}

}  // namespace
