// The program's tab panel: pages with a tab each. A page is a plain area that
// covers the whole panel (the tab bar lies over it), so that a control placed
// on a page keeps its window coordinates less the panel's position, whatever
// the font of the tabs. Only the selected page shows; a control's own
// visibility comes on top of that.
#pragma once

#include <QList>
#include <QStringList>
#include <QTabWidget>

namespace platform {

class TabPanel : public QTabWidget {
    Q_OBJECT
public:
    TabPanel(const QStringList& titles, QWidget* parent = nullptr);

    int pageCount() const { return int(pages_.size()); }
    QWidget* page(int index) const { return pages_.value(index); }

    // The selected page, counted from 0.
    int value() const { return currentIndex(); }
    void setValue(int index) { setCurrentIndex(index); }

    // Where a control of a page stands for its position in the panel's
    // parent (the window).
    QPoint pagePosition(QPoint windowPosition) const { return windowPosition - pos(); }

    // The tab bar's area in the coordinates of the panel's parent.
    QRect tabBarRect() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int index);
    QList<QWidget*> pages_;
};

}  // namespace platform
