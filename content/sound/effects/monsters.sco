; Little monsters are wet and rude; the turrets and the mine are shell and gristle.

;                 size growl depth breath
#define SHAGGO   #0.6  31    0.35  0.1#
#define BUFARO   #1.45 22    0.9   0.05#
#define HYLOCUST #0.5  70    0.9   0.35#
#define LEGAT    #0.95 13    0.3   0.8#
#define ZALL     #1.25 7     0.6   0.1#
#define HELUS    #0.68 16    0.7   0.25#
#define SAYRIX   #0.85 44    0.5   0#

; Shaggo: a squeaking pest.
@ sfx_little_monsters_shago_shot -27 dB room .08
i "squelch" 0    .09  1    1000 2300 60
i "zap"     0    .09  .5   820 460 1.5 2

@ sfx_little_monsters_shago_damaged -26 dB room .05
i "cry"     0    .09  1    $SHAGGO 700 880 640 4 3
i "bubble"  0    .04  .5   600

@ sfx_little_monsters_shago_death -20 dB room .12
i "bubble"  0    .06  1    320
i "cry"     0    .24  .7   $SHAGGO 820 1050 380 4 1
i "squelch" .02  .22  .8   1900 500 45

; Bufaro: a bloated toad.
@ sfx_little_monsters_buffaro_shot -22 dB room .12
i "cry"     0    .16  .8   $BUFARO 85 120 150 0 2
i "thump"   .08  .16  1    300 90
i "air"     .08  .14  .4   1200 500 .8 0

@ sfx_little_monsters_buffaro_damaged -25 dB room .06
i "cry"     0    .14  1    $BUFARO 120 140 95 1 2
i "thump"   0    .07  .5   220 110

@ sfx_little_monsters_buffaro_death -17 dB room .18
i "cry"     0    .55  1    $BUFARO 115 150 48 2 0
i "thump"   0    .22  .8   180 50
i "squelch" .03  .45  .7   800 180 22
i "froth"   .2   .4   .4   300 170 20

; Hylocust: a chittering insect.
@ sfx_little_monsters_hylocust_damaged -27 dB room .05
i "cry"     0    .1   .8   $HYLOCUST 420 520 460 3 4
i "crackle" 0    .05  .8   3200 2400 500

@ sfx_little_monsters_hylocust_death -20 dB room .12
i "crackle" 0    .18  1    2800 1100 700
i "cry"     0    .42  .7   $HYLOCUST 560 600 130 4 2
i "squelch" .04  .16  .5   1400 700 70

; Legat: a hissing marksman.
@ sfx_little_monsters_legat_shot -25 dB room .12
i "air"     0    .15  .7   4200 1300 .4 0
i "zap"     0    .17  .8   620 190 2.7 3

@ sfx_little_monsters_legat_damaged -26 dB room .06
i "cry"     0    .12  1    $LEGAT 230 270 190 3 2
i "air"     0    .07  .4   5000 3500 .5 0

@ sfx_little_monsters_legat_death -19 dB room .2
i "squelch" 0    .2   .9   1300 350 35
i "cry"     .02  .48  .9   $LEGAT 300 340 100 3 1
i "air"     .15  .5   .3   5500 1500 .4 .2

; Zall: a moaning brood mother.
@ sfx_little_monsters_zall_breed_shaggos -20 dB room .18
i "cry"     0    .35  .7   $ZALL 130 160 220 0 3
i "squelch" .15  .3   .7   300 1100 20
{ 3 N
i "bubble"  [.3 + $N * .11]  .06 .9 [300 + $N * 70]
i "cry"     [.33 + $N * .11] .08 .4 $SHAGGO 800 [950 + $N * 90] 1100 3 4
}

@ sfx_little_monsters_zall_damaged -25 dB room .07
i "cry"     0    .16  1    $ZALL 200 185 150 0 1
i "bubble"  0    .07  .6   210

@ sfx_little_monsters_zall_death -17 dB room .22
i "cry"     0    .7   .9   $ZALL 210 260 75 1 0
i "squelch" 0    .35  .9   1000 220 28
i "froth"   .08  .65  .6   750 260 34

; Helus: a cackling living bomb.
@ sfx_little_monsters_Helus_damaged -26 dB room .05
i "cry"     0    .05  1    $HELUS 480 540 500 3 3
i "cry"     .065 .06  .8   $HELUS 540 600 520 3 4

@ sfx_little_monsters_Helus_death -20 dB room .14
i "thump"   0    .08  .8   500 160
i "cry"     0    .36  .7   $HELUS 520 700 1250 2 4
i "air"     .02  .42  .5   1800 6000 .5 0

@ sfx_little_monsters_Helus_kamikaze_explosion -14 dB room .28
i "cry"     0    .1   .6   $HELUS 700 950 1200 2 4
i "blast"   .05  .65  1    4200 220
i "thump"   .05  .3   .9   190 42
i "squelch" .08  .4   .6   1600 300 40

; Sayrix: a twanging weaver of strands.
@ sfx_little_monsters_Sayrix_opened -23 dB room .2
i "squelch" 0    .55  .7   350 1700 16
i "crackle" 0    .5   .5   900 2400 70
i "cry"     .1   .45  .5   $SAYRIX 160 210 420 0 4

@ sfx_little_monsters_Sayrix_damaged -26 dB room .06
i "cry"     0    .12  1    $SAYRIX 310 390 350 0 3
i "zap"     0    .1   .4   260 300 3 4

@ sfx_little_monsters_Sayrix_death -19 dB room .18
i "crackle" 0    .05  1    2600 1800 1500
i "zap"     0    .4   .6   420 85 3 6
i "cry"     .02  .42  .8   $SAYRIX 460 400 140 4 0
i "squelch" .04  .25  .6   1200 400 30

; The mine fizzles out when shot and goes off when touched.
@ sfx_little_monsters_mine_destroyed -19 dB room .18
i "clang"   0    .22  .8   540 1.45
i "blast"   0    .28  .7   2600 500
i "charge"  .03  .35  .4   700 140 30 9

@ sfx_little_monsters_mine_exploded -13 dB room .32
i "clang"   0    .05  .6   2100 1.1
i "blast"   .04  .95  1    5500 130
i "thump"   .04  .45  1    150 34
i "crackle" .12  .7   .35  3000 900 90

; The cannon is a heavy, hollow mortar.
@ sfx_little_monsters_cannon_shot -21 dB room .2
i "thump"   0    .24  1    230 55
i "blast"   0    .26  .6   1900 280
i "clang"   0    .18  .3   196 1.1

@ sfx_little_monsters_cannon_hit -26 dB room .08
i "clang"   0    .16  1    330 1.35
i "air"     0    .03  .5   1800 1200 1 0

@ sfx_little_monsters_cannon_death -16 dB room .25
i "blast"   0    .7   1    2800 160
i "clang"   0    .6   .8   174 1.5
i "clang"   .2   .3   .4   277 1.4
i "clang"   .36  .3   .25  233 1.4

; The gun is light and rattles.
@ sfx_little_monsters_gun_shot -26 dB room .1
i "air"     0    .06  .9   2600 900 1.2 0
i "zap"     0    .09  .8   700 210 1.41 4

@ sfx_little_monsters_gun_hit -28 dB room .08
i "clang"   0    .1   1    910 1.3
i "crackle" 0    .025 .6   4000 3000 1500

@ sfx_little_monsters_gun_death -18 dB room .2
i "blast"   0    .4   .9   4200 400
i "crackle" .03  .45  .5   4500 2200 160
{ 4 N
i "clang"   [$N * .085] .16 [.7 - $N * .14] [1050 - $N * 130] 1.35
}
