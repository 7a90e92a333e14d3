// "TempImage.png" as the opening of a real set name dialog writes it: its
// size, what it shows, the panel boxes on the front, and what a missing price
// list or an unwritable picture does to the export.
#include <QCheckBox>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "calculator/printcommand.h"
#include "calculator/switching.h"
#include "db/database.h"
#include "export/setnamedialog.h"
#include "export/setpicture.h"
#include "export/setpicturedrawing.h"
#include "exportdriver.h"
#include "platform/canvas.h"
#include "platform/page.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace {

using calc::CalculatorWindow;
using calc::Role;
using orderexport::SetNameDialog;
using testing_support::fakeUi;

class SetPictureFile : public export_driver::ExportTest {
protected:
    void TearDown() override {
        dialog.reset();
        ExportTest::TearDown();
    }

    // 750er/750er, 350er/250er: column 1 "Klapptüre $" over "leer", column 2
    // "leer" over "Einschubtüre"; calculated, "mit Preisen".
    CalculatorWindow* cabinet() {
        CalculatorWindow* w = shown(Role::Ist);
        EXPECT_TRUE(w->chooseEntry(calc::columnSelectorName(2), QStringLiteral("750er")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(1, 1), QStringLiteral("leer")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(1, 2), QStringLiteral("Einschubtüre")));
        EXPECT_TRUE(w->chooseEntry(calc::rowSelectorName(2), QStringLiteral("250er")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(2, 1), QStringLiteral("Klapptüre $")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(2, 2), QStringLiteral("leer")));
        EXPECT_TRUE(w->chooseEntry(QStringLiteral("ComboBoxFarbe"), QStringLiteral("Lichtgrau")));
        w->Push();
        fakeUi().clear();
        return w;
    }

    SetNameDialog* open() {
        dialog.reset(SetNameDialog::instance(Role::Ist));
        return dialog.get();
    }

    QPoint inDialog(const QString& name) const {
        return dialog->control(name)->mapTo(dialog.get(), QPoint(0, 0));
    }

    std::unique_ptr<SetNameDialog> dialog;
};

TEST_F(SetPictureFile, OpeningSavesThePictureOfListAndFront) {
    CalculatorWindow* w = cabinet();
    const calc::PartsListInput list = calc::printRequestFor(*w).list;
    const int lines = calc::PartsRows(list.texts, list.MwStProzent).lineCount();
    ASSERT_GT(lines, 10);
    open();
    const int height = 73 + 52 + int(lines / 2.0 * 15) + 134;
    EXPECT_EQ(dialog->Canvas1()->height(), height);

    QImageReader reader(orderexport::setPicturePath());
    EXPECT_EQ(reader.format(), "png");
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(719, height));
    // A white picture with the list's dark blue head at its top left.
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));
    int headerPixels = 0;
    for (int y = 8; y < 22; ++y) {
        for (int x = 30; x < 120; ++x) headerPixels += picture.pixelColor(x, y) == QColor(0, 0, 168) ? 1 : 0;
    }
    EXPECT_GT(headerPixels, 20);
    // The front is drawn below the list: dark pixels in the lower part.
    int frontPixels = 0;
    for (int y = height - 150; y < height; ++y) {
        for (int x = 0; x < 719; ++x) frontPixels += picture.pixelColor(x, y).lightness() < 60 ? 1 : 0;
    }
    EXPECT_GT(frontPixels, 200);
    EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join(" | ").toStdString();
    EXPECT_EQ(shell::globals().ZeichenZusatzY, orderexport::kZeichenZusatzY);
    EXPECT_EQ(shell::globals().SummeBreite, 0);
    EXPECT_EQ(shell::globals().SummeHöhe, 0);
}

TEST_F(SetPictureFile, BoxesOfTheEmptyCompartmentsGoOntoTheFrontHidden) {
    cabinet();
    open();
    // The front's columns start where the summary leaves the list; the
    // drawing on a page says where that is.
    const calc::PartsListInput list = calc::printRequestFor(*CalculatorWindow::existing(Role::Ist)).list;
    platform::RecordingPage page(QSizeF(739, 1022));
    drawing::RunningExtents extents;
    calc::RowPrices anyPrice([](int) { return std::optional<double>(1.0); });
    const std::int64_t top = orderexport::drawSetPicture(page, list, {}, &anyPrice, extents.ref()).cabinetTop;
    struct Case {
        const char* box;
        QPoint at;
    };
    const Case placed[] = {
        {"CheckBox1_1_m", {128, int(top + 51 + 177)}},
        {"CheckBox1_1_u", {128, int(top + 51 + 214)}},
        {"CheckBox2_2_o", {155 + 128, int(top + 141)}},
        {"CheckBox2_1_m", {155 + 128, int(top + 51 + 177)}},
    };
    for (const Case& c : placed) {
        EXPECT_EQ(inDialog(c.box), c.at) << c.box;
        EXPECT_FALSE(dialog->control(c.box)->isVisibleTo(dialog.get())) << c.box;
    }
    // Not placed, they keep their stored places: the o box of an empty
    // compartment under a door, the m box of a 250 compartment.
    const Case kept[] = {{"CheckBox1_1_o", {66, 793}}, {"CheckBox2_2_m", {216, 749}}};
    for (const Case& c : kept) EXPECT_EQ(inDialog(c.box), c.at) << c.box;
}

TEST_F(SetPictureFile, MissingPriceListIsToldOnceAndThePictureHasOnlyTheFront) {
    cabinet();
    QFile::remove(shell::globals().PreislistePfad);
    open();
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_TRUE(fakeUi().messages[0].startsWith("Datenbankfehler: ")) << fakeUi().messages[0].toStdString();
    const QImage picture(orderexport::setPicturePath());
    ASSERT_FALSE(picture.isNull());
    // no list head: the top rows are white
    int coloured = 0;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 400; ++x) coloured += picture.pixelColor(x, y) == QColor(0, 0, 168) ? 1 : 0;
    }
    EXPECT_EQ(coloured, 0);
    // painting the canvas again on the screen says nothing more
    dialog->Canvas1()->repaint();
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fakeUi().messages.size(), 1);
    dialog->hide();
}

TEST_F(SetPictureFile, ArticleMissingFromThePriceListIsNamed) {
    cabinet();
    {
        db::Database database = db::Database::openExisting(shell::globals().PreislistePfad);
        database.exec(QStringLiteral("DELETE FROM Preisliste WHERE Artikelnummer = '14262'"));
    }
    fakeUi().clear();
    open();
    EXPECT_EQ(fakeUi().messages, QStringList{"Datenbankfehler: Diese Artikelnummern fehlen in der Preisliste: 14262"});
}

TEST_F(SetPictureFile, PictureThatCannotBeWrittenEndsTheExportBeforeTheDialog) {
    CalculatorWindow* w = cabinet();
    // a folder in the picture's place
    ASSERT_TRUE(QDir().mkpath(orderexport::setPicturePath()));
    exportFrom(w, [](SetNameDialog& d) { d.PushButtonOK()->click(); });
    EXPECT_EQ(script.shown(), 0);
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_EQ(fakeUi().messages[0], " Fehler \r Das Bild kann nicht unter „" + orderexport::setPicturePath()
                                        + "“ gespeichert werden. ");
    EXPECT_EQ(export_driver::contentOf(counterFile), "42\n") << "no number reserved";
    EXPECT_FALSE(QFile::exists(transferFile));
    EXPECT_EQ(SetNameDialog::existing(Role::Ist), nullptr);
    EXPECT_FALSE(shell::globals().SetNameBildAktiv);
    EXPECT_EQ(w->text("TextFieldAnzahlMöbel"), "1");
}

}  // namespace
