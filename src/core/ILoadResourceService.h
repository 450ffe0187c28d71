#pragma once
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}  // namespace engine

namespace _DrovikModules {

/// Pictures from the build's resources.
class ILoadResourceService {
public:
    virtual ~ILoadResourceService() = default;
    /// The picture at `path`; nullptr for an empty path or when there is none.
    virtual std::shared_ptr<const engine::Sprite> LoadPicture(const std::string& path) const = 0;
};

/// Pictures by their name in the running world's picture catalogue. Nothing builds it.
class PictureLoadResource : public ILoadResourceService {
public:
    std::shared_ptr<const engine::Sprite> LoadPicture(const std::string& path) const override;
};

/// Picture files under the data folder, read as encoded images: the picture takes the image's
/// size; nullptr when the file is missing or is not a PNG image. Nothing builds it.
class BinaryLoadResource : public ILoadResourceService {
public:
    std::shared_ptr<const engine::Sprite> LoadPicture(const std::string& path) const override;
};

}  // namespace _DrovikModules
