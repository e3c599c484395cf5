/*
 * Reports whether the Qt resources are linked in, by finding a marker entry.
 */
#include "ResourcePaths.h"

#include <QFile>

namespace ResourcePaths {

bool ResourcesLinked() {
    return QFile::exists(":/quenvoria/resources-linked");
}

}  // namespace ResourcePaths
