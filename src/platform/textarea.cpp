#include "platform/textarea.h"

#include <QPlainTextEdit>
#include <QVariant>

namespace platform {

namespace {
constexpr char kSetText[] = "areaSetText";
constexpr char kShownText[] = "areaShownText";
}  // namespace

void setAreaText(QPlainTextEdit* area, const QString& text) {
    area->setPlainText(text);
    area->setProperty(kSetText, text);
    area->setProperty(kShownText, area->toPlainText());
}

QString areaText(const QPlainTextEdit* area) {
    const QString shown = area->toPlainText();
    const QVariant set = area->property(kSetText);
    if (set.isValid() && area->property(kShownText).toString() == shown) return set.toString();
    return shown;
}

}  // namespace platform
