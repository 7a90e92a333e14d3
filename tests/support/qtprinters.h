// Readable Qt values in test failure messages. Every test file gets this
// header first (forced include), so that GoogleTest finds the printers.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& list, std::ostream* os);
void PrintTo(const QPoint& point, std::ostream* os);
void PrintTo(const QSize& size, std::ostream* os);
void PrintTo(const QRect& rect, std::ostream* os);
