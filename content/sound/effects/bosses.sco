; Every boss has a throat and a material of its own, heard in all that it does.

;                size growl depth breath
#define XODUS   #1.5  27    0.8   0.3#
#define AGMON   #1.1  58    0.8   0.05#
#define RAOS    #2    11    0.55  0.9#
#define LEOSFOD #1.2  36    0.95  0.55#
#define STEOR   #1.75 15    1     0.1#
#define PRIOMO  #0.8  21    0.6   0.4#
#define KAYLUS  #1.6  41    0.7   0.25#

; The chain of bursts in which every boss goes, and the last great one.
#define COLLAPSE #
{ 4 N
i "blast"   [$N * .27] .5 .6 [2200 + $N * 500] 250
i "thump"   [$N * .27] .2 .5 [150 + $N * 20] 50
}
i "blast"   1.25 1.6  1    5000 80
i "thump"   1.25 .9   1    130 28
#

; Xodus: a bellowing brute in a shell.
@ sfx_bosses_xodus_roar -13 dB room .4
i "cry"     0    1.35 1    $XODUS 70 118 62 0 2.4
i "cry"     .04  1.2  .5   $XODUS 106 176 90 1 2
i "clang"   0    .5   .5   110 1.4

@ sfx_bosses_xodus_shot -22 dB room .18
i "thump"   0    .18  1    310 75
i "zap"     0    .22  .7   480 120 1.5 4

@ sfx_bosses_xodus_bulltestorm_shot -26 dB room .12
i "zap"     0    .11  1    760 250 1.5 3
i "squelch" 0    .08  .5   1500 800 60

@ sfx_bosses_xodus_damaged -23 dB room .12
i "cry"     0    .2   1    $XODUS 115 135 88 2 1
i "clang"   0    .09  .5   260 1.4

@ sfx_bosses_xodus_death -12 dB room .45
$COLLAPSE
i "cry"     0    1.9  1.1  $XODUS 105 150 34 2.4 0
i "clang"   1.25 1.1  .7   98 1.55

; Agmon: a droning core with three moons.
@ sfx_bosses_agmon_roar -14 dB room .45
i "cry"     0    1.1  1    $AGMON 110 196 147 0 4
i "cry"     0    1.1  .6   $AGMON 156 277 208 4 1
i "charge"  0    1.2  .5   110 55 14 5

@ sfx_bosses_agmon_shot -24 dB room .2
i "zap"     0    .24  1    1150 230 .707 5

@ sfx_bosses_agmon_bulletstorm -21 dB room .25
{ 6 N
i "zap"     [$N * .05] .14 [1 - $N * .1] [700 + $N * 140] 300 .707 4
}

@ sfx_bosses_agmon_damaged -24 dB room .15
i "cry"     0    .16  1    $AGMON 210 250 170 4 2
i "crackle" 0    .08  .5   3500 2000 600

@ sfx_bosses_agmon_satellite_death -15 dB room .35
i "blast"   0    .6   .9   4800 300
i "clang"   0    .7   .7   466 1.2
i "charge"  0    .7   .6   930 90 34 6

@ sfx_bosses_agmon_death -12 dB room .5
$COLLAPSE
i "cry"     0    1.5  1    $AGMON 196 370 49 4 0
i "charge"  1.2  1.5  .7   880 40 40 3

; Raos: a wall of flesh that breathes like a gale.
@ sfx_bosses_raos_roar -13 dB room .55
i "air"     0    .5   .5   300 1300 .7 .85
i "cry"     .35  1.6  1    $RAOS 48 72 41 1 3
i "air"     .35  1.6  .4   1500 300 1 .15

@ sfx_bosses_raos_bulletstorm1 -21 dB room .25
i "air"     0    .5   .7   2400 450 .8 .12
{ 5 N
i "thump"   [$N * .07] .1 [.9 - $N * .12] [460 - $N * 35] 140
}

@ sfx_bosses_raos_bulletstorm2 -21 dB room .25
i "air"     0    .6   .7   400 3000 .6 .5
i "froth"   0    .6   .9   220 620 30

@ sfx_bosses_raos_damaged -23 dB room .15
i "cry"     0    .25  1    $RAOS 80 88 58 3 1
i "air"     0    .12  .4   1100 500 1 0

@ sfx_bosses_raos_death -12 dB room .55
$COLLAPSE
i "cry"     0    2.2  1.1  $RAOS 70 92 26 3 0
i "air"     1.3  1.9  .5   3200 180 .6 .1

; Leosfod: a snarling cat bristling with spikes.
@ sfx_bosses_leosfod_roar -13 dB room .38
i "cry"     0    .3   .8   $LEOSFOD 120 170 140 3 2
i "cry"     .28  1.1  1    $LEOSFOD 140 250 85 3 1
i "cry"     .28  1    .5   $LEOSFOD 70 124 48 2 0

@ sfx_bosses_leosfod_shot -23 dB room .15
i "cry"     0    .13  .8   $LEOSFOD 220 190 130 3 2
i "air"     .02  .2   .8   3200 700 .7 0

@ sfx_bosses_leosfod_spikes -23 dB room .2
{ 3 N
i "air"     [$N * .045] .1  .7 3000 7500 .3 .3
i "clang"   [$N * .045] .17 .6 [1500 + $N * 270] 1.15
}

@ sfx_bosses_leosfod_damaged -23 dB room .12
i "cry"     0    .18  1    $LEOSFOD 210 280 165 3.5 2

@ sfx_bosses_leosfod_death -12 dB room .45
$COLLAPSE
i "cry"     0    .6   1    $LEOSFOD 200 330 210 4 2
i "cry"     .6   1.4  1.1  $LEOSFOD 260 290 52 2.5 0
i "crackle" 1.25 1.3  .5   5000 2000 80

; Steor: a stomach that belches.
@ sfx_bosses_steoris_roar -13 dB room .35
i "froth"   0    .5   .6   130 300 26
i "cry"     .2   1.2  1    $STEOR 52 68 84 0 2.6
i "squelch" .25  1.1  .45  250 650 14

@ sfx_bosses_steoris_shot -22 dB room .15
i "squelch" 0    .24  1    320 1300 30
i "bubble"  .03  .13  .9   140

@ sfx_bosses_steoris_devouring_monster -16 dB room .18
{ 2 N
i "crackle" [$N * .2] .12 .9 1700 700 600
i "squelch" [$N * .2] .17 .8 900 280 35
i "thump"   [$N * .2] .1  .7 190 70
}
i "zap"     .46  .13  .9   380 110 1 .6
i "bubble"  .57  .15  1    120

@ sfx_bosses_steoris_damaged -23 dB room .1
i "cry"     0    .2   1    $STEOR 78 98 70 0 2
i "bubble"  0    .1   .6   170

@ sfx_bosses_steoris_death -12 dB room .4
$COLLAPSE
i "cry"     0    1.7  1.1  $STEOR 88 76 30 2.5 0
i "squelch" 1.25 1.2  .8   1100 130 18
i "froth"   1.3  1.6  .6   520 120 28

; Priomo: a shrieking thing of crystal.
@ sfx_bosses_priomo_roar -15 dB room .5
i "cry"     0    1.15 1    $PRIOMO 290 560 370 2 4
i "cry"     .05  1.1  .6   $PRIOMO 98 140 92 1 3
i "crackle" 0    1.1  .3   5500 3500 120

@ sfx_bosses_priomo_shot -24 dB room .25
i "zap"     0    .2   .9   1700 520 3.3 2
i "clang"   0    .24  .5   1245 1.08

@ sfx_bosses_priomo_damaged -24 dB room .15
i "cry"     0    .15  1    $PRIOMO 430 520 360 4 3
i "clang"   0    .11  .5   1660 1.2

@ sfx_bosses_priomo_death -13 dB room .5
$COLLAPSE
i "cry"     0    1.6  .9   $PRIOMO 440 720 95 4 1
{ 8 N
i "clang"   [1.25 + $N * .11] .4 [.5 - $N * .05] [2300 - $N * 190] 1.17
}

; Kaylus: the last one, three voices over a heartbeat.
@ sfx_bosses_kaylus_roar -12 dB room .55
i "thump"   0    .2   1    130 45
i "thump"   .2   .25  .8   110 40
i "cry"     .35  1.6  1    $KAYLUS 55 82 52 1 2.5
i "cry"     .4   1.5  .6   $KAYLUS 78 116 73 0 3
i "cry"     .5   1.4  .45  $KAYLUS 220 349 196 2 4

@ sfx_bosses_kaylus_bullet_shot -25 dB room .18
i "zap"     0    .15  1    920 170 2.5 5
i "zap"     0    .15  .5   650 120 2.5 3

@ sfx_bosses_kaylus_bomb_shot -20 dB room .28
i "thump"   0    .3   1    200 42
i "blast"   0    .2   .5   1300 300
i "charge"  .03  .5   .5   370 130 18 9

@ sfx_bosses_kaylus_damaged -23 dB room .18
i "cry"     0    .22  1    $KAYLUS 98 116 73 2 3
i "cry"     0    .18  .5   $KAYLUS 277 330 208 3 2

@ sfx_bosses_kaylus_death -11 dB room .6
$COLLAPSE
i "cry"     0    2.3  1    $KAYLUS 82 124 27 2.5 0
i "cry"     .1   2    .6   $KAYLUS 294 466 65 4 1
i "thump"   2.6  .25  .8   120 40
i "thump"   2.85 .35  .6   100 34
i "thump"   3.6  .5   .45  90 30
