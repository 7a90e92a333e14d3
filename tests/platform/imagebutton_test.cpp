/*
 * Drives image buttons with synthetic Qt events and checks which picture they choose, what they
 * paint and which signals they emit. The helpers hand enter, leave and mouse events straight to
 * the widget through sendEvent(), which delivers them before it returns, so a test can check the
 * result on the next line without an event loop or a shown window. Pictures of one solid colour
 * let a single pixel tell which one is in use.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include "platform/imagebutton.h"

namespace {

using State = platform::ImageButton::State;

QImage filled(const QColor& c, int size = 22) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

void enter(platform::ImageButton& b) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&b, &event);
}

// The point (10, 10) has to lie inside the button, 20 by 20 in the test below, because
// QAbstractButton emits clicked only when the release falls within it.
void click(platform::ImageButton& b) {
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, b.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, b.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&b, &press);
    QCoreApplication::sendEvent(&b, &release);
}

void leave(platform::ImageButton& b) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &event);
}

TEST(ImageButton, EachStateShowsItsPictureAndFallsBackToTheNormalOne) {
    platform::ImageButton full;
    full.setImageNormal(filled(Qt::red));
    full.setImageMouseOver(filled(Qt::green));
    full.setImagePressed(filled(Qt::blue));
    full.setImagePressedMouseOver(filled(Qt::yellow));
    platform::ImageButton partial;  // only normal and pressed, as the export button has
    partial.setImageNormal(filled(Qt::red));
    partial.setImagePressed(filled(Qt::blue));

    struct Step {
        const char* what;
        bool over;
        bool down;
        State state;
        QColor full;
        QColor partial;
    };
    // Without a picture of its own, mouse over falls back to normal (red), but pressed with mouse
    // over falls back to pressed (blue).
    const Step steps[] = {
        {"normal", false, false, State::Normal, Qt::red, Qt::red},
        {"mouse over", true, false, State::MouseOver, Qt::green, Qt::red},
        {"pressed with mouse over", true, true, State::PressedMouseOver, Qt::yellow, Qt::blue},
        {"pressed", false, true, State::Pressed, Qt::blue, Qt::blue},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        for (platform::ImageButton* b : {&full, &partial}) {
            s.over ? enter(*b) : leave(*b);
            b->setDown(s.down);
            EXPECT_EQ(b->state(), s.state);
        }
        EXPECT_EQ(full.currentImage().pixelColor(0, 0), s.full);
        EXPECT_EQ(partial.currentImage().pixelColor(0, 0), s.partial);
    }
}

TEST(ImageButton, DrawsThePictureCentredAndReportsClicksAndThePointer) {
    platform::ImageButton button;
    button.resize(20, 20);
    button.setImages(filled(Qt::blue, 16));
    int clicked = 0;
    int entered = 0;
    int exited = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicked; });
    QObject::connect(&button, &platform::ImageButton::mouseEntered, [&] { ++entered; });
    QObject::connect(&button, &platform::ImageButton::mouseExited, [&] { ++exited; });

    const QImage shot = button.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::blue));
    // The margin is (20 - 16) / 2 = 2 px on each side, so (0, 0) lies outside the picture and (10,
    // 10) inside it.
    EXPECT_NE(shot.pixelColor(0, 0), QColor(Qt::blue));  // 16 px centred in 20 px

    click(button);
    EXPECT_EQ(clicked, 1);
    enter(button);
    leave(button);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);

    button.setEnabled(false);
    // A disabled widget ignores mouse events, so the count stays at the 1 from the first click.
    click(button);
    EXPECT_EQ(clicked, 1);
    EXPECT_NE(button.grab().toImage().pixelColor(10, 10), QColor(Qt::blue));  // drawn faded

    // a larger picture is scaled down into the button
    button.setEnabled(true);
    button.setImages(filled(Qt::red, 44));
    const QImage scaled = button.grab().toImage();
    // Opposite corners are both red because the square picture fills the square button without a
    // margin.
    EXPECT_EQ(scaled.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(scaled.pixelColor(19, 19), QColor(Qt::red));
}

}  // namespace
