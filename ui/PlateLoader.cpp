#include "PlateLoader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <utility>

#include "ResourceErrors.h"

PlateLoader::PlateLoader(QString root) : root_(std::move(root)) {}

QString PlateLoader::ResourceName(int plateNumber) {
    return "JpgImage_" + QString::number(plateNumber);
}

QImage PlateLoader::Load(int plateNumber) const {
    const QString name = ResourceName(plateNumber);
    QFile resource(root_ + name.toUpper());
    if (!resource.open(QIODevice::ReadOnly)) {
        throw ResourceNotFoundError(name.toStdString());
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
        throw PictureDataError(name.toStdString());
    }
    return plate;
}

QPoint CentredOffset(QSize box, QSize picture) {
    // Integer division in C++ truncates toward zero, as the placement requires.
    return {(box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2};
}
