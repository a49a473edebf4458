#pragma once

#include <string_view>

namespace korvath {

/// A bullet's trail and the burst where it hits: particle configurations and their textures.
struct BulletEffects {
    std::string_view tailPs;  ///< empty for no trail
    std::string_view tailTex = "mc_particle_tex";
    std::string_view hitPs = "par_bullet_hit_default";
    std::string_view hitPsTex = "par_tex_round";
    double hitPsTime = 0.05;  ///< s that the burst emits
};

/// One projectile.
struct BulletRow {
    enum class AlignH { Left, Center, Right };
    enum class AlignV { Top, Center, Bottom };

    std::string_view id = "default";
    std::string_view model = "mc_bullet_5";  ///< an image of the game library
    double hp = 2;                           ///< damage: a monster's hit points or the hero's seconds
    double splashRadius = 0;                 ///< px; above 0 a player's bullet blasts on first contact
    AlignH alignH = AlignH::Right;           ///< where the pivot lies on the picture
    BulletEffects effects;
    AlignV alignV = AlignV::Center;
};

}  // namespace korvath
