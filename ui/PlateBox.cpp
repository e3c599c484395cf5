#include "PlateBox.h"

#include <QPainter>

#include "PlateLoader.h"

PlateBox::PlateBox(QWidget* parent) : QWidget(parent) {}

void PlateBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

QPoint PlateBox::PictureOffset() const {
    return CentredOffset(size(), picture_.size());
}

void PlateBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    // The painter clips to the box, which cuts off what does not fit.
    QPainter painter(this);
    painter.drawImage(PictureOffset(), picture_);
}
