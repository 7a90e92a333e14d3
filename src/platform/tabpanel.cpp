/*
 * Keeps two widgets per tab: an empty one that the tab widget manages, and a page of its own that
 * holds the controls and is laid over the whole panel. Construction, resizing and changing tabs
 * each end by raising the tab bar, which the pages would otherwise cover.
 */
#include "platform/tabpanel.h"

#include <QTabBar>

namespace platform {

TabPanel::TabPanel(const QStringList& titles, QWidget* parent) : QTabWidget(parent) {
    for (const QString& title : titles) {
        // The tab widget's own page stays empty; the page that holds the
        // controls covers the whole panel.
        addTab(new QWidget(this), title);
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(pages_.size()));
        page->setGeometry(rect());
        pages_.append(page);
    }
    tabBar()->raise();
    connect(this, &QTabWidget::currentChanged, this, &TabPanel::showPage);
    // Connected only after the tabs were added, the signal has not reported the first selection,
    // so it is applied here.
    showPage(currentIndex());
}

QRect TabPanel::tabBarRect() const { return QRect(mapToParent(tabBar()->pos()), tabBar()->size()); }

void TabPanel::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    for (QWidget* page : pages_) page->setGeometry(rect());
    tabBar()->raise();
}

void TabPanel::showPage(int index) {
    for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
    tabBar()->raise();
}

}  // namespace platform
