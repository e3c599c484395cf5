#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

// Reads test plates from the program's resources. Plate n is the JPEG resource named
// "JpgImage_" + n; names are matched whatever their letter case.
class PlateLoader {
  public:
    // `root` is the resource folder the plates are stored in (ending with "/"), under
    // upper-case names.
    explicit PlateLoader(QString root);

    static QString ResourceName(int plateNumber);

    // The decoded plate. Throws ResourceNotFoundError or PictureDataError, both naming the
    // resource.
    QImage Load(int plateNumber) const;

  private:
    QString root_;
};

// Where a picture is drawn so that it sits in the middle of a box: half of (box - picture) on
// each axis, truncated toward zero. A picture larger than the box gets a negative offset.
QPoint CentredOffset(QSize box, QSize picture);
