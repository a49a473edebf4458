; Menus and pick-ups: bubbles, wood and glass, in the key of the main theme (D major).

@ sfx_menus_ui_button_pressed -22 dB room .06
i "bubble"  0    .055 1    440
i "mallet"  .015 .1   .6   81

@ sfx_menus_ui_window -26 dB room .15
i "air"     0    .26  1    500 2800 .6 .5
i "bubble"  .15  .09  .4   294

@ sfx_menus_ui_character_hint -22 dB room .15
i "mallet"  0    .14  .9   78
i "mallet"  .08  .14  .8   74
i "mallet"  .16  .3   1    83

@ sfx_menus_ui_character_selected -19 dB room .2
i "bubble"  0    .08  .7   294
i "mallet"  .02  .2   1    69
i "chime"   .1   .45  .9   81
i "mallet"  .1   .3   .8   74

@ sfx_menus_ui_new_character_selected -18 dB room .3
i "air"     0    .2   .3   900 4000 .5 .7
i "horn"    .08  .11  .8   69 0
i "horn"    .2   .4   .8   74 0
i "chime"   .2   .7   .7   90

@ sfx_menus_ui_character_unlocked -17 dB room .4
i "clang"   0    .07  .7   740 1.3
i "clang"   .09  .12  .8   494 1.3
i "chime"   .24  .6   .7   74
i "chime"   .34  .6   .7   79
i "chime"   .44  .6   .7   83
i "chime"   .56  1.1  .9   86
i "horn"    .56  .7   .4   62 0
i "horn"    .56  .7   .4   69 0

@ sfx_menus_ui_character_upgraded -16 dB room .35
i "charge"  0    .42  .5   147 587 10 28
i "mallet"  0    .2   .7   62
i "mallet"  .08  .2   .7   66
i "mallet"  .16  .2   .7   69
i "mallet"  .24  .2   .7   74
i "mallet"  .32  .2   .7   78
i "chime"   .42  .9   .8   81
i "chime"   .42  .9   .7   86
i "thump"   .42  .2   .5   220 73

@ sfx_menus_ui_achievement_unlocked -16 dB room .4
i "horn"    0    .1   .6   69 0
i "horn"    .11  .1   .6   74 0
i "horn"    .22  .1   .6   78 0
i "horn"    .33  .6   .6   81 0
i "horn"    .33  .6   .4   74 0
i "chime"   .33  .7   .6   86
i "chime"   .45  .7   .5   90
i "chime"   .57  .9   .4   93

@ sfx_menus_ui_experience_coin -25 dB room .15
i "bubble"  0    .035 .5   880
i "chime"   .015 .24  1    93
i "chime"   .015 .14  .4   86

@ sfx_menus_ui_powerup_bonus -18 dB room .22
{ 4 N
i "zap"     [$N * .06] .14 .8 [294 + $N * 147] [440 + $N * 220] 2 1.5
}
i "chime"   .24  .45  .8   86

@ sfx_menus_ui_superpower_bonus -18 dB room .4
i "air"     0    .35  .3   1500 7000 .3 .6
i "thump"   0    .2   .5   147 294
{ 5 N
i "chime"   [$N * .055] .55 .7 [71 + $N * 5]
}
