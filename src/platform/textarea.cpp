#include "platform/textarea.h"

#include <QPlainTextEdit>

namespace platform {

QString textAreaText(const QPlainTextEdit& area) {
    QString text = area.toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

void setTextAreaText(QPlainTextEdit& area, const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    area.setPlainText(plain);
}

}  // namespace platform
