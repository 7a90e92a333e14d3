/*
 * Converts between a multi-line field's text and the program's carriage-return form. An exact
 * original can be kept in dynamic properties of the field itself, so it lives as long as the
 * field.
 */
#include "platform/textarea.h"

#include <QPlainTextEdit>
#include <QVariant>

namespace platform {

namespace {
constexpr char kKeptText[] = "keptAreaText";
constexpr char kShownText[] = "keptAreaShownText";
}  // namespace

QString textAreaText(const QPlainTextEdit& area) {
    QString text = area.toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

void setTextAreaText(QPlainTextEdit& area, const QString& text) {
    QString plain = text;
    // CR LF goes first: otherwise its two characters would become two line feeds and add an empty
    // line.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    area.setPlainText(plain);
}

void keepAreaText(QPlainTextEdit& area, const QString& text) {
    area.setPlainText(text);
    area.setProperty(kKeptText, text);
    // Read back from the field, whose line breaks may differ from those in `text`; comparing with
    // `text` itself could look like an edit.
    area.setProperty(kShownText, area.toPlainText());
}

QString keptAreaText(const QPlainTextEdit& area) {
    const QVariant kept = area.property(kKeptText);
    if (kept.isValid() && area.property(kShownText).toString() == area.toPlainText()) return kept.toString();
    return textAreaText(area);
}

}  // namespace platform
