// The display format of an amount field paints as the field itself would
// paint the formatted text, in each alignment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "platform/displayformat.h"

namespace {

TEST(DisplayFormat, PaintsAsAFieldHoldingTheFormattedTextInEveryAlignment) {
    QWidget window;
    auto* amount = new QLineEdit(QStringLiteral("12.5"), &window);
    auto* plain = new QLineEdit(QStringLiteral("12.50"), &window);
    auto* other = new QLineEdit(&window);
    amount->setGeometry(0, 0, 125, 22);
    plain->setGeometry(0, 30, 125, 22);
    other->setGeometry(0, 60, 125, 22);
    platform::setDisplayFormat(amount, QStringLiteral("-####0.00"));
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    for (const Qt::Alignment align : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        amount->setAlignment(align);
        plain->setAlignment(align);
        EXPECT_EQ(amount->grab().toImage(), plain->grab().toImage()) << int(align);
    }
    EXPECT_EQ(amount->text(), "12.5");
}

}  // namespace
