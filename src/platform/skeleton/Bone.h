#pragma once

#include <memory>
#include <string>

namespace platform {

class Image;
class Sprite;

/// One part of an armature. It is shared, and stays safe to use after its armature is disposed.
///
/// The armature moves and fades a holder around the bone's image, so the image's own alpha and visibility are the
/// caller's to change. To learn where a part is shown, ask the image for its bounds or its matrix in some space.
class Bone {
public:
    Bone(std::string name, std::shared_ptr<Sprite> holder, std::shared_ptr<Image> display);

    const std::string& name() const { return name_; }

    /// Hiding a bone does not hide those that hang from it.
    bool visible() const;
    void setVisible(bool visible);

    /// Never null. Its pivot is the joint.
    const std::shared_ptr<Image>& display() const { return display_; }
    /// Shows another image, and disposes the one before.
    void setDisplay(std::shared_ptr<Image> display);

private:
    std::string name_;
    std::shared_ptr<Sprite> holder_;
    std::shared_ptr<Image> display_;
};

}  // namespace platform
