@1 back_street dusk | ore fluster cover | close pan-left
[wait 0.5] [music 12 fade]
@2 | ore cry | wide pan-left
にゃあ、と俺は言った。二十二歳だった。\nすると三階の窓から、なーお、と\n本物が発音を直してきた。
@3 | kano sad | close pan-right
彼女はたっぷり十秒、こっちを待っていた。\nそれから、「猫なら、しかたないね」。\nそうつぶやいて、扉の中へ消えた。
@4 back_street night | ore away | wide
やがて、三階の窓に明かりがともった。\n猫を名乗った以上、インターホンは押せない。\n俺は足がしびれるまで、それを見あげていた。
@5 back_street night | pan-up
[tap]
[fade]
-> 133
