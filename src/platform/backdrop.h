// A window's backdrop: a picture behind its controls, from the top left
// corner of the area that holds them.
#pragma once

class QImage;
class QWidget;

namespace platform {

// Paints the picture as the area's background; no picture (nullptr): the
// area keeps its own.
void setBackdrop(QWidget* area, const QImage* picture);

}  // namespace platform
