; The instruments that every effect is made of. A note reads
;
;     i "name" start seconds level ...
;
; where the level (about 0 to 1) only balances the layers of one effect. Pitches are in Hz unless they
; are called notes (MIDI numbers, 60 is middle C).

sr = 44100
ksmps = 8
nchnls = 2
0dbfs = 1
seed $SEED

gaDry init 0

; The first three formants of the vowels 0 "oo", 1 "oh", 2 "ah", 3 "eh" and 4 "ee".
giFormant1 ftgen 0, 0, -6, -2, 320, 480, 780, 560, 300, 300
giFormant2 ftgen 0, 0, -6, -2, 760, 860, 1220, 1820, 2280, 2280
giFormant3 ftgen 0, 0, -6, -2, 2300, 2450, 2600, 2550, 3000, 3000

; Hands a signal to the room under an envelope. The fall runs from 0 (straight) to -8 (a sharp strike).
opcode sound, 0, aii
    aSignal, iAttack, iFall xin
    aEnvelope transeg 0, iAttack, 0, 1, p3 - iAttack, iFall, 0
    gaDry += aSignal * aEnvelope * p4
endop

; A value that moves quickly at first and settles at the end of the note.
opcode settle, k, ii
    iFrom, iTo xin
    kOctave transeg log2(iFrom), p3, -3, log2(iTo)
    xout 2 ^ kOctave
endop

; An energy shot: from, to, modulator ratio (whole is clean, broken is metallic), brightness.
instr zap
    kPitch = settle(p5, p6)
    kIndex expon p8, p3, p8 / 8
    sound foscili:a(0.7, kPitch, 1, p7, kIndex, -1), 0.002, -3
endin

; The body of a blow: from, to.
instr thump
    sound tanh(poscil:a(2, settle(p5, p6))) * 0.8, 0.002, -4
endin

; Moving air: from, to, width of the band (1 is an octave), share of the note spent swelling.
instr air
    kCentre expon p5, p3, p6
    aBand butterbp noise:a(1, 0), kCentre, kCentre * p7
    sound aBand * 60 / sqrt(kCentre * p7), 0.002 + p3 * p8, p8 > 0.1 ? -1.5 : -4
endin

; Something wet giving way: from, to, lumps per second.
instr squelch
    kLump randomi -0.7, 0.7, p7, 3
    kCentre = settle(p5, p6) * 2 ^ kLump
    aSlime = noise:a(0.7, 0) + vco2:a(0.4, kCentre / 9)
    aLow resonz aSlime, kCentre, kCentre / 7, 2
    aHigh resonz aSlime, kCentre * 2.4, kCentre / 3, 2
    sound tanh((aLow + aHigh / 2) * (0.7 + kLump * 0.6)), 0.003, -2.5
endin

; One bubble, whose pitch rises as it bursts: pitch.
instr bubble
    sound poscil:a(0.8, expon:k(p5, p3, p5 * 2.1)), 0.002, -3
endin

; A dwindling stream of bubbles: from, to, bubbles per second.
instr froth
    kDue metro p7 * randomh:k(0.5, 1.5, p7, 3)
    kPitch = expon:k(p5, p3, p6) * random:k(0.7, 1.4)
    schedkwhen kDue, 0, 0, "bubble", 0, random:k(0.03, 0.08), line:k(p4, p3, p4 / 6), kPitch
endin

; A cry. The throat comes first, as a macro for each creature: size (1 is human), growls per second,
; depth of the growl, breath. Then the pitch at the start, the peak and the end, and two vowels.
instr cry
    iSize, iGrowlRate, iGrowlDepth, iBreath passign 5
    kPitch expseg p9, p3 * 0.3, p10, p3 * 0.7, p11
    kGrowl poscil iGrowlDepth, iGrowlRate * randomi:k(0.85, 1.15, 7, 3)
    kPitch *= 1 + kGrowl * 0.07 + randomi:k(-0.025, 0.025, 24, 3)
    aCords = vco2:a(0.6, kPitch) + vco2:a(0.4 * iGrowlDepth, kPitch * 0.503) + noise:a(iBreath, 0.3)
    aCords *= 1 + a(kGrowl)

    kVowel line p12, p3, p13
    kFirst = tablei:k(kVowel, giFormant1) / iSize
    kSecond = tablei:k(kVowel, giFormant2) / iSize
    kThird = tablei:k(kVowel, giFormant3) / iSize
    aMouth = butterbp(aCords, kFirst, kFirst / 4) + butterbp(aCords, kSecond, kSecond / 7) * 1.2
    aMouth += butterbp(aCords, kThird, kThird / 9) + butterlp(aCords, kFirst / 2) * 0.2
    sound butterlp(tanh(aMouth * 4), 6500), 0.004 + p3 * 0.07, 1.5
endin

; An explosion: the brightness at its start and at its end.
instr blast
    aRubble = noise:a(1, 0.6) * (1 + randomi:a(-0.6, 0.6, 45))
    kCutoff = settle(p5, p6)
    sound butterlp(tanh(butterlp(aRubble, kCutoff) * 110 / sqrt(kCutoff)), kCutoff * 3), 0.002, -3.5
endin

; Sparks, or splinters when it is low: from, to, cracks per second.
instr crackle
    kCentre expon p5, p3, p6
    aCracks resonz dust2:a(1, p7), kCentre, kCentre / 2, 2
    sound tanh(aCracks * 7), 0.002, -2
endin

; Struck shell or metal: pitch, spread of the overtones (1 is a pipe, 1.6 a plate).
instr clang
    aRing = poscil:a(0.4, p5) + poscil:a(expon:k(0.35, p3, 0.08), p5 * 2.02 ^ p6)
    aRing += poscil:a(expon:k(0.3, p3, 0.01), p5 * 2.97 ^ p6) + poscil:a(expon:k(0.2, p3, 0.001), p5 * 4.1 ^ p6)
    sound aRing, 0.001, -6
endin

; Power building or draining: from, to, pulses per second at the start and at the end.
instr charge
    kPitch expon p5, p3, p6
    aSaws = vco2:a(0.5, kPitch) + vco2:a(0.5, kPitch * 1.012)
    kPulse poscil 0.4, expon:k(p7, p3, p8)
    sound moogladder(aSaws, kPitch * (5 + kPulse * 6), 0.5) * (1.2 + a(kPulse) * 2), p3 * (p6 > p5 ? 0.8 : 0.05), -1
endin

; A glassy bell: note.
instr chime
    iPitch = cpsmidinn(p5)
    aBell = poscil:a(0.5, iPitch) + poscil:a(0.15, iPitch * 2.004)
    sound aBell + poscil:a(expon:k(0.2, p3, 0.001), iPitch * 4.01), 0.002, -5
endin

; A soft wooden bar: note.
instr mallet
    iPitch = cpsmidinn(p5)
    sound poscil:a(0.7, iPitch) + poscil:a(expon:k(0.4, p3, 0.0005), iPitch * 3.93), 0.002, -5
endin

; A fanfare voice: note, semitones by which it sags at the end.
instr horn
    kBend transeg 0, p3, 3, -p6
    kPitch = cpsmidinn(p5 + kBend + poscil:k(line:k(0, p3, 0.2), 5.5))
    aSection = vco2:a(0.4, kPitch) + vco2:a(0.3, kPitch * 1.005) + vco2:a(0.3, kPitch * 0.996)
    kLips expseg 1.5, 0.04, 7, p3, 2.5
    sound butterlp(aSection, kPitch * kLips), 0.015, 2
endin

; The space around an effect, which the renderer adds to each: how much of it is heard, 0 to 1.
instr room
    aDry butterhp gaDry, 35
    aSend butterhp aDry, 200
    aLeft, aRight reverbsc aSend, aSend, 0.55 + p4 * 0.5, 7000
    outs (aDry + aLeft * p4) / 8, (aDry + aRight * p4) / 8
    clear gaDry
endin
