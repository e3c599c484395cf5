#pragma once

#include <stdexcept>
#include <string>

namespace form {

// A named resource the program looked for is not built into it.
class ResourceNotFoundError : public std::runtime_error {
  public:
    explicit ResourceNotFoundError(const std::string& name)
        : std::runtime_error("Resource " + name + " not found") {}
};

// A resource was found but its picture data cannot be decoded.
class PictureDataError : public std::runtime_error {
  public:
    explicit PictureDataError(const std::string& name)
        : std::runtime_error("Picture data of resource " + name + " cannot be decoded") {}
};

}  // namespace form
