// A text field's display pattern: shown without the focus, the typed text
// kept and shown for editing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "platform/displayformat.h"

namespace {

QString twoDecimals(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? QString::number(value, 'f', 2) : text;
}

TEST(DisplayPattern, ShownWithoutTheFocusTypedTextKept) {
    QWidget window;
    auto* amount = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 30);
    platform::setDisplayPattern(amount, twoDecimals);
    window.show();
    QApplication::setActiveWindow(&window);

    amount->setText(QStringLiteral("12.5"));
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::displayedText(amount), "12.50");
    EXPECT_EQ(amount->text(), "12.5");
    const QImage shown = amount->grab().toImage();

    amount->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::displayedText(amount), "12.5");
    EXPECT_EQ(amount->text(), "12.5");

    // a text the pattern leaves alone is painted by the field itself
    other->setFocus();
    amount->setText(QStringLiteral("auf Anfrage"));
    EXPECT_EQ(platform::displayedText(amount), "auf Anfrage");
    EXPECT_EQ(platform::displayedText(other), other->text());

    // it paints as a field that holds the pattern's text, in each alignment
    auto* plain = new QLineEdit(QStringLiteral("12.50"), &window);
    plain->setGeometry(amount->geometry().translated(0, 60));
    plain->show();
    amount->setText(QStringLiteral("12.5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(amount->grab().toImage(), shown);
    for (const Qt::Alignment align : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        amount->setAlignment(align);
        plain->setAlignment(align);
        EXPECT_EQ(amount->grab().toImage(), plain->grab().toImage()) << int(align);
    }
}

}  // namespace
