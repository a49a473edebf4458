; The start and end of a mission, and what stands in the way.

; A heartbeat, then the plunge into the vein. It has no key, since any piece may play under it.
@ sfx_mission_opening -17 dB room .35
i "thump"   0    .18  .9   150 50
i "thump"   .19  .22  .7   125 45
i "air"     .15  .75  .6   250 4200 .7 .8
i "charge"  .2   .65  .4   90 520 8 30
i "thump"   .82  .4   1    240 45
i "froth"   .82  .6   .5   450 1300 30

@ sfx_mission_complete -13 dB room .4
i "horn"    0    .13  .7   69 0
i "horn"    .15  .13  .7   74 0
i "horn"    .3   .13  .7   76 0
i "horn"    .45  .28  .7   78 0
i "horn"    .45  .28  .5   62 0
i "horn"    .75  .2   .7   77 0
i "horn"    .75  .2   .5   58 0
i "horn"    .97  .2   .7   79 0
i "horn"    .97  .2   .5   60 0
i "horn"    1.2  1.1  .7   81 0
i "horn"    1.2  1.1  .4   78 0
i "horn"    1.2  1.1  .4   74 0
i "horn"    1.2  1.1  .5   50 0
i "thump"   1.2  .4   .7   147 73
i "air"     1.2  1.2  .2   7000 5000 .8 0
i "chime"   1.2  .9   .5   86
i "chime"   1.32 .9   .4   90
i "chime"   1.44 1.1  .4   93

; The fanfare droops, and the pulse gives out.
@ sfx_mission_fail -14 dB room .4
i "horn"    0    .3   .7   69 0
i "horn"    0    .3   .5   53 0
i "horn"    .33  .3   .7   65 0
i "horn"    .33  .3   .5   50 0
i "horn"    .66  .3   .7   64 0
i "horn"    .66  .3   .5   49 0
i "horn"    1    1.1  .7   62 3
i "horn"    1    1.1  .5   46 3
i "thump"   1    .25  .8   130 45
i "thump"   1.25 .25  .6   110 40
i "thump"   2.05 .45  .5   95 32

@ sfx_obstacle_hit -28 dB room .06
i "thump"   0    .06  .8   420 190
i "crackle" 0    .06  1    1700 1100 700

@ sfx_obstacle_destroyed -17 dB room .22
i "thump"   0    .25  .9   170 48
i "blast"   0    .35  .6   1800 250
i "crackle" 0    .65  1    2100 500 170
i "squelch" .05  .3   .4   700 250 25
