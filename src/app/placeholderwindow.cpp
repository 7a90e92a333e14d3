/*
 * Keeps one plain notice window per object name. placeholderWindow returns the open window or
 * builds a hidden one, and showPlaceholderWindow also brings it to the front.
 */
#include "app/placeholderwindow.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace app {

namespace {
QHash<QString, QPointer<QWidget>>& openPlaceholders() {
    static QHash<QString, QPointer<QWidget>> windows;
    return windows;
}
}  // namespace

QWidget* placeholderWindow(const QString& objectName, const QString& title) {
    // Indexing adds an empty entry for a new name. Closing deletes the window, which clears the
    // QPointer, so the next call builds a fresh one. While a window is open, a different title
    // passed here is ignored.
    QPointer<QWidget>& slot = openPlaceholders()[objectName];
    if (slot) return slot;
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(objectName);
    window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(window);
    auto* note = new QLabel(QStringLiteral("Dieses Fenster ist in dieser Version noch nicht verfügbar."), window);
    note->setObjectName(QStringLiteral("LabelHinweis"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    window->resize(480, 160);
    slot = window;
    return window;
}

QWidget* showPlaceholderWindow(const QString& objectName, const QString& title) {
    QWidget* window = placeholderWindow(objectName, title);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace app
