#include "ui/qt/Plates.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <utility>

#include "core/PlateSizes.h"
#include "form/PlateResources.h"
#include "form/ResourceErrors.h"

namespace qt {

PlateLoader::PlateLoader(QString root) : root_(std::move(root)) {}

QImage PlateLoader::Load(int plateNumber) const {
    const std::string name = form::PlateResourceName(plateNumber);
    QFile resource(root_ + QString::fromStdString(name).toUpper());
    if (!resource.open(QIODevice::ReadOnly)) {
        throw form::ResourceNotFoundError(name);
    }
    QByteArray data = resource.readAll();
    QBuffer stream(&data);
    QImageReader reader(&stream, "jpeg");
    // JPEG only: data of another kind is no plate. Without guessing the kind from the content,
    // Qt also goes straight to its JPEG decoder instead of loading every image plugin first.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    QImage plate = reader.read();
    if (plate.isNull()) {
        throw form::PictureDataError(name);
    }
    return plate;
}

PlateView::PlateView(QWidget* parent) : QWidget(parent) {}

void PlateView::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

QPoint PlateView::PictureOffset() const {
    const core::PlateOffset offset =
        core::CentredOffset(width(), height(), picture_.width(), picture_.height());
    return {offset.X, offset.Y};
}

void PlateView::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    // The painter clips to the box, which cuts off what does not fit.
    QPainter painter(this);
    painter.drawImage(PictureOffset(), picture_);
}

}  // namespace qt
