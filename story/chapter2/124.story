@1 back_street dusk | kano shock | close tilt | shock
[wait 0.5] [music 10]
@2 | kano evasive scratch
kano: ……「わたくし」って言いかけて、\n舌をかんだの。続きは心の中で言ったの。
@3 | ore serious point | close
ore: じゃあ、どうして裏口なんだ。\n面接なら、ふつうは表だろ。
@4 | kano dark clasp | close
kano: ここが裏だなんて、存じませんでした。\n着いてみたら、この扉しかなかったので。\n初めてですから。
@5 | kano dark | face | focus
[timed 2]
* 電話で「裏から\n入る」と言った [hit] -> 126
* 道に迷うの\n得意だもんな -> 125
timeout -> 134
