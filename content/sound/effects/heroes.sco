; The player's side is clean and tuned. Shots repeat all mission long, so they are short and quiet.

;                size growl depth breath
#define HUMRON  #0.9  9     0.1   0.05#
#define PHAGIEN #1.15 17    0.45  0.05#
#define SYRINX  #0.72 12    0.15  0.2#

; Humron: a plucky boy with a pulse gun.
@ sfx_heroes_humron_shot -29 dB room .05
i "zap"     0    .11  1    1320 392 2 1.2
i "thump"   0    .05  .3   330 150

@ sfx_heroes_humron_damaged_bullet -17 dB room .1
i "zap"     0    .08  .6   2200 500 1.41 3
i "cry"     .02  .22  1    $HUMRON 330 400 260 2 0.5

@ sfx_heroes_humron_damaged_monster -20 dB room .08
i "squelch" 0    .1   .6   1100 400 50
i "cry"     .01  .19  1    $HUMRON 290 330 200 3 1

@ sfx_heroes_humron_damaged_obstacle -16 dB room .12
i "thump"   0    .2   1    240 60
i "air"     0    .08  .5   1400 500 1 0
i "cry"     .04  .28  .8   $HUMRON 250 230 150 1 0

; Phagien: a gurgling glutton who spits.
@ sfx_heroes_phagien_shot -29 dB room .05
i "bubble"  0    .07  1    370
i "zap"     .01  .1   .6   740 247 .5 1.5

@ sfx_heroes_phagien_tentacle -24 dB room .1
i "air"     0    .11  .6   700 3400 .6 .7
i "squelch" .09  .16  1    500 1500 35
i "bubble"  .1   .08  .7   260

@ sfx_heroes_phagien_damaged_bullet -17 dB room .1
i "zap"     0    .08  .5   1700 380 1.41 3
i "cry"     .02  .26  1    $PHAGIEN 170 225 140 1 2
i "froth"   .08  .16  .3   500 350 30

@ sfx_heroes_phagien_damaged_monster -20 dB room .08
i "squelch" 0    .14  .7   800 260 40
i "cry"     .01  .21  1    $PHAGIEN 180 160 105 2 0

@ sfx_heroes_phagien_damaged_obstacle -16 dB room .12
i "thump"   0    .24  1    190 50
i "squelch" 0    .2   .6   600 220 25
i "cry"     .05  .32  .8   $PHAGIEN 130 150 85 0 1

; Syrinx: quick, light and needle-sharp.
@ sfx_heroes_syrinx_shot -31 dB room .06
i "zap"     0    .075 1    2640 1047 1 .8
i "air"     0    .05  .35  6000 3000 .5 0

@ sfx_heroes_syrinx_damaged_bullet -18 dB room .1
i "clang"   0    .12  .6   1900 1.1
i "cry"     .02  .18  1    $SYRINX 560 720 520 2 4

@ sfx_heroes_syrinx_damaged_monster -21 dB room .08
i "squelch" 0    .08  .6   1600 600 60
i "cry"     .01  .17  1    $SYRINX 640 600 400 4 2

@ sfx_heroes_syrinx_damaged_obstacle -17 dB room .12
i "thump"   0    .15  .9   300 80
i "clang"   0    .25  .5   1250 1.25
i "cry"     .04  .24  .8   $SYRINX 480 520 310 2 0

; Blastor splits into clones.
@ sfx_heroes_blastor_clone_shot -32 dB room .05
i "zap"     0    .06  1    988 587 3 .7
i "zap"     .03  .06  .5   1175 698 3 .7

@ sfx_heroes_blastor_superpower -17 dB room .3
i "charge"  0    .3   .6   150 600 12 30
{ 4 N
i "bubble"  [.28 + $N * .09] .1 1  [330 + $N * 110]
i "chime"   [.3 + $N * .09]  .4 .5 [72 + $N * 4]
}

; Cid lobs bombs.
@ sfx_heroes_cid_shot -27 dB room .1
i "thump"   0    .14  1    420 130
i "air"     0    .16  .4   900 2200 .4 0

@ sfx_heroes_cid_superpower -15 dB room .3
i "clang"   0    .1   .6   620 1.3
i "clang"   .1   .1   .6   830 1.3
i "thump"   .22  .4   1    280 45
i "blast"   .22  .7   .8   3200 300
i "zap"     .3   .7   .2   2400 1100 1 .1

; Gamma9 locks its sights.
@ sfx_heroes_gamma9_superpower -19 dB room .25
{ 3 N
i "zap"     [$N * .11] .07 .7 1568 1568 2 .8
}
i "charge"  0    .36  .4   400 1200 20 40
i "zap"     .34  .5   1    2093 2093 .5 1.5

; Nero throws lightning.
@ sfx_heroes_nero_shot -25 dB room .15
i "crackle" 0    .22  1    4800 1800 900
i "zap"     0    .18  .45  140 95 7.3 9

@ sfx_heroes_nero_superpower -15 dB room .4
i "charge"  0    .35  .6   80 420 50 60
i "crackle" .3   .8   1    6000 1200 1400
i "blast"   .32  1.1  .8   5000 140

; Sensurian slows time.
@ sfx_heroes_sensurian_superpower -18 dB room .5
i "charge"  0    1.3  .8   660 82 22 2
i "mallet"  0    .15  .7   88
i "mallet"  .12  .2   .7   83
i "mallet"  .32  .3   .7   79
i "mallet"  .64  .4   .7   72
i "mallet"  1.1  .5   .7   64

; Sutura weaves a shield.
@ sfx_heroes_sutura_superpower -18 dB room .45
i "air"     0    .5   .4   600 5000 .3 .7
i "charge"  0    .45  .5   196 392 6 14
i "chime"   .36  .9   .7   67
i "chime"   .4   .9   .6   74
i "chime"   .44  1    .6   83
