#pragma once

#include "ui/Controls.h"

namespace korvath {

struct User;

/// A row of a top list: a person's picture, rank, name and score. Build its symbol into it, then call `init`.
///
/// The picture is only borrowed from the person, so one that is still loading appears by itself.
class UITopItem : public platform::Sprite {
public:
    /// Without a person, the row shows a stand-in.
    virtual void init(std::shared_ptr<User> person, int rank);

protected:
    void onDispose() override;

    std::shared_ptr<User> user;
    TextFieldPtr tfName;
    TextFieldPtr tfScores;
    platform::SpritePtr userPic;
    double userPicSize = 55;  ///< px
};

}  // namespace korvath
